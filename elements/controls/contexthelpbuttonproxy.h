// The design element of the small question-mark button that puts the
// program into context-help mode.
#pragma once

#include "elements/controls/bitmapbuttonproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;

class wbContextHelpButtonProxy : public wbBitmapButtonProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbContextHelpButtonProxy();
    wbContextHelpButtonProxy(const wbContextHelpButtonProxy& other) : wbBitmapButtonProxy(other) {}

    wbProxy* Clone() const override { return new wbContextHelpButtonProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbBitmapButtonProxy::GetKindTraits() | wbTRAIT_CONTEXT_HELP_BUTTON;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // The resource holds a bitmap button showing the question mark.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetWxClassName() override { return wxT("wxContextHelpButton"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_BUTTON"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_PLATFORM; }
    wxString GetIconName() override { return wxT("contexthelpbutton"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbContextHelpButtonProxy);
};
