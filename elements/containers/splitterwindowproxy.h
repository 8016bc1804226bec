// The design element of a splitter window: one or two panes side by side or
// one above the other. The element makes its panes itself, on the design
// surface and in generated code, from its first two window children.
#pragma once

#include "elements/containers/panelfamily.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbSplitterWindowProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSplitterWindowProxy();
    wbSplitterWindowProxy(const wbSplitterWindowProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbSplitterWindowProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return (wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL) | wbTRAIT_SPLITTER;
    }
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    bool RemoveLiveChild(wbProxy* child) override;
    bool OnChildRecreated(wbProxy* child) override;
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
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    void LayoutLiveWindow() override;
    wxString GetEventClassName() override { return wxT("wxSplitterEvent"); }
    wxString GetWindowKind() override { return wxT("wxSplitterWindow"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SPLITTER_SASH_POS_CHANGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    bool UsesDynamicClass() override { return true; }
    wxString GetIconName() override { return wxT("splitter"); }
    wxString GetPaletteCategory() override { return wxT("Containers"); }

    // Gives the live splitter its panes from the first two children,
    // making their live windows first (in design mode when the flag is set).
    void UpdateLiveSplit(bool designHandlers);

    // The pane elements: the first and the second child, each only when it
    // is a window element.
    wbProxy* GetPane(int index) const;

    // The integrity check this element reports.
    enum
    {
        BadChildCountCheck = 4
    };

private:
    // Whether children are to be built for the design surface rather than a
    // test window.
    bool IsOnDesignSurface() const;
    // Appends the statements that make the panes and split (or initialise)
    // the splitter named by variable.
    void GeneratePaneCode(wxString& code, const wxString& variable, const wxString& sashPosition, int flags);

    wxDECLARE_DYNAMIC_CLASS(wbSplitterWindowProxy);
};
