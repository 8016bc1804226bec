// The find and replace dialog that all code editors share.
#pragma once

#include <wx/fdrepdlg.h>

class wbCodeEditorCtrl;

// The toolkit's find dialog, or its find-and-replace kind, working on the
// editor it is bound to. One lives at a time (see wbCodeEditorCtrl::
// ShowFindDialog); all share one set of find data, so the last text
// searched is offered in whichever editor searches next.
class wbFindReplaceDialog : public wxFindReplaceDialog
{
public:
    wbFindReplaceDialog(wxWindow* parent, wxFindReplaceData* data, const wxString& title,
                        int style);

    bool IsReplaceDialog() const { return m_replace; }
    wbCodeEditorCtrl* GetEditor() const { return m_editor; }
    void SetEditor(wbCodeEditorCtrl* editor) { m_editor = editor; }

    // The live dialog, or null.
    static wbFindReplaceDialog* GetShared();
    static void SetShared(wbFindReplaceDialog* dialog);
    static wxFindReplaceData& GetSharedData();
    // An editor going away: the dialog bound to it, or any dialog once no
    // editor is left, closes.
    static void ForgetEditor(wbCodeEditorCtrl* editor, bool noEditorLeft);

    void OnFind(wxFindDialogEvent& event);
    void OnReplace(wxFindDialogEvent& event);
    void OnReplaceAll(wxFindDialogEvent& event);
    void OnClose(wxFindDialogEvent& event);

private:
    // The event's whole-word and match-case bits, and regular expressions
    // when the settings ask for them; also stores the two choices.
    int TakeSearchFlags(const wxFindDialogEvent& event);
    // False, after telling the user, when there is no text to search.
    bool CheckFindText(const wxString& text);
    // Finds the next match and selects it; false, after telling the user
    // under the caption, when there is none.
    bool FindAndSelect(const wxFindDialogEvent& event, int flags, const wxString& caption);

    bool m_replace = false;
    wbCodeEditorCtrl* m_editor = nullptr;

    wxDECLARE_EVENT_TABLE();
};
