// The design element of a status bar: its number of fields, their first
// texts and their widths. Under a frame it is the frame's status bar (the
// emulator's on the design surface, the real frame's in a test run);
// elsewhere it is placed like any window.
#pragma once

#include <wx/arrstr.h>

#include <vector>

#include "elements/window/windowproxy.h"

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbStatusBarProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStatusBarProxy();
    wbStatusBarProxy(const wbStatusBarProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbStatusBarProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbWindowProxy::GetKindTraits() | wbTRAIT_STATUS_BAR; }
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy*) override { return true; }
    void OnChildRemoved(wbProxy*, bool) override {}
    void MakeChildVisible(wbProxy*) override {}
    bool OnChildRecreated(wbProxy*) override { return true; }
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool GeneratesChildCode() override { return false; }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxStatusBar"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("statusbar"); }
    wxArrayString GetCustomConstructorTemplate() override;
    bool WantsMouseEvents() override { return false; }

    // The pieces of a list of field widths, cut at "|" and ",", each
    // trimmed; an empty text gives none, a separator at the end gives no
    // piece after it.
    static bool SplitFieldList(const wxString& text, wxArrayString& pieces);
    // The pieces of a list of field texts: cut at "|" only, so that a text
    // may hold a comma.
    static bool SplitFieldTexts(const wxString& text, wxArrayString& pieces);
    // The widths as numbers: digits after an optional sign, 0 for none.
    static bool ParseFieldWidths(const wxString& text, std::vector<int>& widths);

    // The number of fields a status bar is made with: at least one, which
    // the toolkit insists on.
    int GetFieldCount();

private:
    // The frame emulator or test-run frame that takes the live status bar
    // as its own; none when the element is not a frame's bar.
    bool FindFrameHost(wxWindow*& emulator, wxWindow*& previewFrame);

    wxDECLARE_DYNAMIC_CLASS(wbStatusBarProxy);
};
