// The design element of a collapsible pane: a container whose children
// live in the pane, opened and closed by its button on the design surface.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbCollapsiblePaneProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbCollapsiblePaneProxy();
    wbCollapsiblePaneProxy(const wbCollapsiblePaneProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbCollapsiblePaneProxy(*this); }
    // Its children are made under its pane window.
    std::uint64_t GetKindTraits() const override
    {
        return wbControlProxy::GetKindTraits() | wbTRAIT_COLLAPSIBLE_PANE;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxCollapsiblePane"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_COLLAPSIBLEPANE_CHANGED"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetMainPropertyName() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("panel"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wxWindow* GetLiveClientWindow() const override;
    // The handlers go on the button, the line and the inner pane, not on the
    // pane control: a click on the button reaches it and toggles the pane.
    void PushDesignHandler(bool designHandlers) override { PushChildDesignHandlers(designHandlers); }
    void PopDesignHandler() override { PopChildDesignHandlers(); }
    bool WantsMouseEvents() override { return true; }
    // Reads the label and state, then the children inside the pane window.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

private:
    wxDECLARE_DYNAMIC_CLASS(wbCollapsiblePaneProxy);
};
