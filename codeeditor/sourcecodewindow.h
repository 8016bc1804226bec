// The panel a source document is edited in: Save, Reload and Copy buttons
// and the file's path above the editor.
#pragma once

#include <wx/panel.h>

#include "codeeditor/codeeditorctrl.h"

class pmDocument;
class wxTextCtrl;

// The code editor of source documents: every edit the user makes marks the
// document modified at once, so the framework shows and saves it.
class wbSourceEditorCtrl : public wbCodeEditorCtrl
{
public:
    wbSourceEditorCtrl(const wxString& language, wxWindow* parent, wxWindowID id,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = 0)
        : wbCodeEditorCtrl(parent, id, language, pos, size, style)
    {
    }

    // Marks the document of the enclosing code window modified, when it
    // has an open view and is not modified yet.
    void MarkDocumentModified();

private:
    // The document of the enclosing code window, or null.
    pmDocument* FindDocument() const;

    void OnChar(wxKeyEvent& event);
    void OnKeyDown(wxKeyEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnCopy(wxCommandEvent& event);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnIdle(wxIdleEvent& event);

    wxDECLARE_CLASS(wbSourceEditorCtrl);
    wxDECLARE_EVENT_TABLE();
};

class wbSourceEditorCodeWindow : public wxPanel
{
public:
    enum
    {
        ID_COPY = 4000,
        ID_RELOAD = 4001,
        ID_SAVE = 4002
    };

    wbSourceEditorCodeWindow(const wxString& language, wxWindow* parent, wxWindowID id,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize, long style = 0);

    void CreateControls(const wxString& language);

    // Writes the editor's text to the path (the shown path when empty) in
    // the encoding that read the file. True when there was nothing to write
    // or the file was written; false, the editor and document still
    // modified, when it was not.
    bool Save(const wxString& path);
    // Reads the path (the shown path when empty) into the editor, without
    // undo history; false when there is no path or no such file.
    bool LoadFile(const wxString& path);

    wbSourceEditorCtrl* GetEditor() const { return m_editor; }
    wxTextCtrl* GetFilenameCtrl() const { return m_filenameCtrl; }
    pmDocument* GetDocument() const { return m_document; }
    void SetDocument(pmDocument* document) { m_document = document; }

    void OnCopy(wxCommandEvent& event);
    void OnReload(wxCommandEvent& event);
    void OnSave(wxCommandEvent& event);
    void OnUpdateSave(wxUpdateUIEvent& event);

private:
    // The project's encoding of source files; empty without a document.
    wxString DocumentEncoding() const;
    // Takes the file's time on the document after a read or write of it.
    void RecordDocumentFileTime();

    wbSourceEditorCtrl* m_editor = nullptr;
    wxTextCtrl* m_filenameCtrl = nullptr;
    pmDocument* m_document = nullptr;

    wxDECLARE_CLASS(wbSourceEditorCodeWindow);
    wxDECLARE_EVENT_TABLE();
};
