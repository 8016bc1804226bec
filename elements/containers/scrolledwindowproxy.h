// The design element of a scrolled window: a panel whose content may be
// larger than the window and is reached with scrollbars. It writes the
// creation code of its children itself, with its scroll rate and the lines
// that fit the scrolled area to the content.
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbScrolledWindowProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbScrolledWindowProxy();
    wbScrolledWindowProxy(const wbScrolledWindowProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbScrolledWindowProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return (wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL) | wbTRAIT_SCROLLED_WINDOW;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void ApplyNewLiveWindowProperties(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    bool GeneratesChildCode() override { return true; }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetEventClassName() override { return wxT("wxScrollWinEvent"); }
    wxString GetWindowKind() override { return wxT("wxScrolledWindow"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SCROLLWIN"); }
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("scrolledwindow"); }

private:
    // The scroll rate, the children and the fitting lines, written for the
    // window's variable or for "this" inside its own class.
    wxString GenerateContentCode(const wxString& variable, int flags);
    // Gives a live window the scroll rate of the properties, back at the
    // top-left corner.
    void ApplyScrollbars(wxWindow* window);

    wxDECLARE_DYNAMIC_CLASS(wbScrolledWindowProxy);
};
