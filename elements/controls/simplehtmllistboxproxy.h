// The design element of an HTML list that holds its items itself, filled
// from a list of strings.
#pragma once

#include "elements/controls/htmllistboxproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;

class wbSimpleHtmlListBoxProxy : public wbHtmlListBoxProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSimpleHtmlListBoxProxy();
    wbSimpleHtmlListBoxProxy(const wbSimpleHtmlListBoxProxy& other) : wbHtmlListBoxProxy(other) {}

    wbProxy* Clone() const override { return new wbSimpleHtmlListBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool HasVirtualCallbacks() override { return false; }
    wxString GenerateVirtualCallbackDeclarations(int) override { return wxString(); }
    wxString GenerateVirtualCallbackDefinitions(const wxString&, int) override { return wxString(); }
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetWxClassName() override { return wxT("wxSimpleHtmlListBox"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetMainPropertyName() override { return wbPROP_STRINGS; }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbSimpleHtmlListBoxProxy);
};
