// The element view's code pages: the element's header, implementation and
// XRC files in an editor, with buttons to save, reload, copy and regenerate
// them and to give the element another file name.
#pragma once

#include <wx/panel.h>

#include "codeeditor/codeeditorctrl.h"

class wxTextCtrl;
class wxUpdateUIEvent;
class wbDialogDocument;
class wbDialogView;

// The editor of a code page. What the user types changes the element's file,
// so the element document (and every element document above it) counts as
// modified from the first change on.
class wbDialogCodeEditorCtrl : public wbCodeEditorCtrl
{
public:
    wbDialogCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                           const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                           long style = 0);

    // Marks the page's element document and its element-document ancestors
    // modified; nothing when the page shows no element document.
    void MarkDocumentModified();

protected:
    void OnTextEdited() override;

private:
    void OnKeyDown(wxKeyEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);

    wxDECLARE_CLASS(wbDialogCodeEditorCtrl);
    wxDECLARE_EVENT_TABLE();
};

// One code page: a row of buttons and the file's name above the editor.
class wbDialogEditorCodeWindow : public wxPanel
{
public:
    // The button identifiers.
    enum
    {
        ID_COPY = 4000,
        ID_RELOAD = 4001,
        ID_SAVE = 4002,
        ID_REGENERATE = 4003,
        ID_FILENAME = 4004
    };

    wbDialogEditorCodeWindow() = default;
    // language: "C++" for the header and implementation pages, "XRC" for
    // the resource page.
    wbDialogEditorCodeWindow(const wxString& language, wxWindow* parent, wxWindowID id = wxID_ANY,
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                             long style = wxTAB_TRAVERSAL);

    wbDialogCodeEditorCtrl* GetEditor() const { return m_editor; }
    wxTextCtrl* GetFilenameCtrl() const { return m_filenameCtrl; }
    wbDialogDocument* GetDocument() const { return m_document; }
    void SetDocument(wbDialogDocument* document) { m_document = document; }
    bool IsXRCPage() const;

    // The full path the page shows; empty when none.
    wxString GetFilename() const;
    void SetFilename(const wxString& filename);

    // Replaces the text when it differs (without an undo step), keeping the
    // first visible line; the same text leaves the undo history alone
    // unless discardUndo.
    void SetTextKeepingPosition(const wxString& text, bool discardUndo);
    // Loads the file (empty: the page's file) in the project's XRC encoding
    // or its source encoding; false when there is no name or no file.
    bool LoadFile(const wxString& filename, bool xrcEncoding);
    // Writes unsaved edits to the file (empty: the page's file); with
    // refreshTabs the view fills its pages again afterwards. False when the
    // file could not be written: the edits stay unsaved and no one is told.
    bool SaveFile(const wxString& filename, bool refreshTabs);
    // Saves unsaved edits, asking first when ask; false only when the user
    // cancelled.
    bool SaveIfModified(bool ask, bool allowCancel);

    // The commands of the buttons, for the buttons and for callers alike.
    void Save();
    void Reload();
    void CopyToClipboard();
    void Regenerate();
    void ChooseFilename();
    bool CanChooseFilename() const;

private:
    void CreateControls(const wxString& language);
    // The view of the page's document's top-level document, when it is an
    // element view.
    wbDialogView* GetView() const;
    // The encoding the page's file is written in.
    wxString GetFileEncoding(bool xrc) const;
    // The view fills its pages for this page's document again; add: extra
    // refresh flags.
    void RefreshView(int add);

    void OnCopy(wxCommandEvent&) { CopyToClipboard(); }
    void OnReload(wxCommandEvent&) { Reload(); }
    void OnSave(wxCommandEvent&) { Save(); }
    void OnRegenerate(wxCommandEvent&) { Regenerate(); }
    void OnChooseFilename(wxCommandEvent&) { ChooseFilename(); }
    void OnUpdateSave(wxUpdateUIEvent& event);
    void OnUpdateChooseFilename(wxUpdateUIEvent& event);
    // The Edit menu's Find and Replace, while the focus is in the page.
    void OnFind(wxCommandEvent&);
    void OnReplace(wxCommandEvent&);
    void OnUpdateFind(wxUpdateUIEvent& event) { event.Enable(true); }
    void OnUpdateReplace(wxUpdateUIEvent& event) { event.Enable(true); }

    wbDialogCodeEditorCtrl* m_editor = nullptr;
    wxTextCtrl* m_filenameCtrl = nullptr;
    wbDialogDocument* m_document = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbDialogEditorCodeWindow);
    wxDECLARE_EVENT_TABLE();
};

