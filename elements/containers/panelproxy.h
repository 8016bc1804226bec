// The design element of a panel placed inside another window: a container
// whose children are laid out by a sizer of its own. It is also the base of
// the scrolled, splitter, sash and sash layout windows and of the grid.
#pragma once

#include "elements/window/windowproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbPanelProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbPanelProxy();
    wbPanelProxy(const wbPanelProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbPanelProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbWindowProxy::GetKindTraits() | wbTRAIT_PANEL | wbTRAIT_PLAIN_PANEL;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void ApplyNewLiveWindowProperties(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWindowKind() override { return wxT("wxPanel"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    bool UsesDynamicClass() override { return true; }
    wxString GetIconName() override { return wxT("panel"); }
    wxArrayString GetCustomConstructorTemplate() override;

protected:
    // The size argument of the creation statement; a scrolled window weighs
    // its scroll rates and "Fit to content" against the target version.
    wxString GenerateCreationSizeCode(const wxString& parentExpression);
    // Sets the style flags that every new panel-like window starts with.
    void SetPanelStyleDefaults();

private:
    wxDECLARE_DYNAMIC_CLASS(wbPanelProxy);
};
