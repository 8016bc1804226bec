// The design element of a top-level frame: a user class derived from
// wxFrame or one of the MDI, document/view and AUI MDI frame classes. Its
// children are the frame's bars (menu bar, tool bars, status bar) and one
// client child that fills the client area. It shows as a frame emulator on
// the design surface and as a real frame in its test run.
#pragma once

// The toolkit's weak reference uses the standard type traits without
// including them.
#include <type_traits>

#include <wx/weakref.h>
#include <wx/window.h>

#include "elements/containers/dialogproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbFrameProxy : public wbDialogProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbFrameProxy();
    // A copy has no live window and no test run.
    wbFrameProxy(const wbFrameProxy& other) : wbDialogProxy(other) {}
    ~wbFrameProxy() override;

    wbProxy* Clone() const override { return new wbFrameProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbDialogProxy::GetKindTraits() | wbTRAIT_FRAME; }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // Opens a test run; false when one of this frame is open already or
    // nothing could be shown. The arguments are not used.
    bool RunPreview(bool unused, bool unused2) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    void WriteXRCTitleTags(wbXRCExporter& exporter, int level) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    bool HasSizer() override;
    void LayoutLiveWindow() override;
    void RelayoutLiveWindow() override;
    wxString GetWxClassName() override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    bool UsesDynamicClass() override { return false; }
    wxString GetIconName() override { return wxT("frame"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wxWindow* GetLiveClientWindow() const override;
    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;

    // The first child that is not a bar; null when there is none.
    virtual wbProxy* GetClientChild() const;

    // The first menu bar child; null when there is none.
    wbProxy* FindMenuBarProxy() const;
    // Whether a child is one of the frame's bars.
    static bool IsBarChild(const wbProxy* child);
    // The statement that makes the frame the application's main window.
    wxString GenerateMainWindowCreation(const wxString& variable, const wxString& parent);

    // The header that declares a frame base class ("wx/frame.h" for any
    // class it does not know).
    static wxString GetBaseClassHeader(const wxString& baseClass);

    // The real frame of this element's open test run; null when none is open.
    wxWindow* GetPreviewFrame() const { return m_previewFrame.get(); }

protected:
    // The base class's constructor takes its arguments in the initialiser
    // list, and the class has no default constructor.
    bool UsesDirectBaseConstruction();
    // The leading parameters (with their types) and arguments that the
    // base class's constructor takes before the identifier.
    void GetParentParameters(wxString& parameters, wxString& arguments);

    // Cleared by the window itself when it goes.
    wxWeakRef<wxWindow> m_previewFrame;

private:
    wxDECLARE_DYNAMIC_CLASS(wbFrameProxy);
};
