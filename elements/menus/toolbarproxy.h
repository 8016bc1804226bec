// The design element of a toolbar: a wxToolBar in a frame (made with the
// frame's CreateToolBar), placed like any control, or a class of its own.
// Its children are tool buttons, separators and controls; the toolbar builds
// its live window and writes its code from them.
#pragma once

#include <vector>

#include "elements/controls/controlhelpers.h"
#include "elements/window/controlproxy.h"
#include "widgets/besttoolbar.h"

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxBitmap;
class wxToolBar;
class wbFrameEmulator;

class wbToolBarProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbToolBarProxy();
    wbToolBarProxy(const wbToolBarProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbToolBarProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbControlProxy::GetKindTraits() | wbTRAIT_TOOL_BAR; }
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    bool RemoveLiveChild(wbProxy* child) override;
    void MakeChildVisible(wbProxy*) override {}
    bool OnChildRecreated(wbProxy* child) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // A space an import kept ("space"), stretchable as the loader makes it.
    wxString GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    bool GeneratesChildCode() override { return !HasOwnClass(); }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetWxClassName() override { return wxT("wxToolBar"); }
    wxString GetDefaultEventMacro() override { return wxEmptyString; }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("toolbar"); }
    wxString GetPaletteCategory() override { return wxT("Toolbar"); }
    bool EnableAuiManagement(bool) override { return true; }
    bool AttachLiveAuiPane(bool attach) override;
    bool WantsMouseEvents() override { return false; }

    // The tool button whose live tool carries the identifier; null when no
    // tool of the latest fill does.
    virtual wbProxy* FindToolProxy(int toolId);

    // Empties the live toolbar and adds every child's tool again; recreate:
    // the controls among the children get new live windows.
    void RefillLiveToolBar(bool recreate, bool designHandlers);
    // The toolbar's setting statements, its children's code and the
    // realising statement, for the toolbar held in `variable`.
    wxString GenerateToolsCode(int flags, const wxString& variable);

    // The emulator of the frame this toolbar is the tool bar of on the
    // design surface; null in any other place.
    wbFrameEmulator* GetFrameEmulator();
    // Whether the toolbar is its frame's bar: under a frame element and not
    // one of the frame's AUI panes.
    bool IsFrameBar();

protected:
    // The properties of a toolbar of the class, in their stored order: the
    // margins default to `margin`, the separation's description ends with
    // `note`, and the class's own style flags come first under "Styles".
    void DefineToolBarProperties(wbProxy* parent, const wxChar* toolbarClass, long margin, const wxString& note,
                                 const std::vector<wbStyleFlag>& flags);
    // The toolkit call behind the refill, shared with the AUI toolbar:
    // controls go first, by their own elements, so that none is destroyed
    // twice or left behind.
    void RefillTools(wxWindow* toolbar, bool recreate, bool designHandlers);
    // Lets go of the frame's tool bar slots that hold this toolbar.
    void DetachFromFrame();
    // Rebuilds the live windows after a change of the six settings; answers
    // whether the property was one of them.
    bool RecreateForSetting(wbProperty* property, bool interactive);

private:
    wxDECLARE_DYNAMIC_CLASS(wbToolBarProxy);
};

// The live toolbar on the design surface: a click on a tool selects the
// tool's element.
class wbToolBar : public wxBestToolBar
{
public:
    wbToolBar(wbToolBarProxy* element, wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              long style);

    wbToolBarProxy* GetElement() const { return m_element; }

private:
    void OnToolClicked(wxCommandEvent& event);

    wbToolBarProxy* m_element;

    wxDECLARE_CLASS(wbToolBar);
    wxDECLARE_EVENT_TABLE();
};

// The picture of a tool whose own is missing: a red question mark of 16 by
// 15 pixels.
wxBitmap wbDefaultToolBitmap();
// The identifiers of the tools of the live toolbars on the design surface:
// one counter for the whole program, advanced for every tool added, so that
// no two fills share an identifier. The first is 10001.
int wbNextDesignToolId();
// Shows the document of the element whose tool was clicked on a design
// toolbar: the tool's own, else the toolbar's.
void wbSelectClickedTool(wbProxy* toolbar, wbProxy* tool);
