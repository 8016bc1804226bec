// The views of the note documents: an HTML page shown read-only, the text
// editor of text notes and text folders, and the form of a shortcut. Each
// builds a view container with its content window below the title header.
#pragma once

#include <wx/dnd.h>
#include <wx/panel.h>
#include <wx/textctrl.h>

#include "framework/view.h"

class wxHtmlWindow;
class pmViewContainerWindow;
class pmShortcutDocument;

// An HTML information page, shown read-only.
class pmHTMLView : public pmView
{
public:
    pmHTMLView() : pmView(wxT("HTML View")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override;
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    bool CanImport() override { return false; }
    bool Import(wxWindow* parent) override { return false; }

    wxHtmlWindow* GetHtmlWindow() const { return m_htmlWindow; }

private:
    wxHtmlWindow* m_htmlWindow = nullptr;
    // The shown page's file could not be read (it is too large, say): the
    // page is not taken as loaded, so that no save writes over the file.
    bool m_unread = false;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLView);
};

// The text editor of a note: every key, cut and paste marks the document
// it shows modified.
class pmTextNoteCtrl : public wxTextCtrl
{
public:
    pmTextNoteCtrl() = default;
    pmTextNoteCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0, const wxValidator& validator = wxDefaultValidator,
                   const wxString& name = wxT("text"))
        : wxTextCtrl(parent, id, value, pos, size, style, validator, name)
    {
    }

private:
    // The document of the view whose container holds this control, or null.
    pmDocument* GetNoteDocument() const;
    void MarkModified();

    void OnChar(wxKeyEvent& event);
    void OnCut(wxCommandEvent& event);
    void OnPaste(wxCommandEvent& event);
    void OnText(wxCommandEvent& event);

    wxDECLARE_DYNAMIC_CLASS(pmTextNoteCtrl);
    wxDECLARE_EVENT_TABLE();
};

// A text note in a text editor; the caret comes back where it was.
class pmTextNoteView : public pmView
{
public:
    enum { ID_TEXT = 602 };

    pmTextNoteView() : pmView(wxT("Notes")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override;
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    void RefreshView() override;
    bool CanImport() override { return true; }
    // Replaces the text with a file's that the user chooses.
    bool Import(wxWindow* parent) override;

    pmTextNoteCtrl* GetTextCtrl() const { return m_textCtrl; }

protected:
    // The shown document's text; false when it is of another kind.
    virtual bool ReadDocumentText(pmDocument* document, wxString& text);
    virtual bool WriteDocumentText(pmDocument* document, const wxString& text);
    // Where the caret goes when the text is shown, and where it is kept.
    virtual long GetStoredInsertionPoint(pmDocument* document);
    virtual void StoreInsertionPoint(pmDocument* document, long position);
    // Whether filling the control may load the document itself.
    virtual bool LoadsOnTransfer() const { return true; }

private:
    pmTextNoteCtrl* m_textCtrl = nullptr;
    // The shown note's file could not be read (it is too large, say): the
    // text is shown empty and read-only, and never taken for the note's,
    // so that no save writes over the file.
    bool m_unread = false;

    wxDECLARE_DYNAMIC_CLASS(pmTextNoteView);
};

// A text folder's own text, edited as a text note's; it keeps no caret.
class pmTextFolderView : public pmTextNoteView
{
protected:
    bool ReadDocumentText(pmDocument* document, wxString& text) override;
    bool WriteDocumentText(pmDocument* document, const wxString& text) override;
    long GetStoredInsertionPoint(pmDocument* document) override { return 0; }
    void StoreInsertionPoint(pmDocument* document, long position) override {}
    bool LoadsOnTransfer() const override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(pmTextFolderView);
};

class pmShortcutPanel;

// The location box of a shortcut's form.
class pmShortcutTextCtrl : public wxTextCtrl
{
public:
    pmShortcutTextCtrl() = default;
    pmShortcutTextCtrl(wxWindow* parent, wxWindowID id, const wxString& value = wxEmptyString,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = 0)
        : wxTextCtrl(parent, id, value, pos, size, style | wxTE_RICH, wxDefaultValidator,
                     wxT("text"))
    {
    }

protected:
    // The shortcut the form shows, or null.
    pmDocument* GetShortcut() const;
    void OnChar(wxKeyEvent& event);
    void OnText(wxCommandEvent& event);

private:
    wxDECLARE_DYNAMIC_CLASS(pmShortcutTextCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The description box of a shortcut's form; it marks the shortcut
// modified as the location box does.
class pmShortcutDescriptionTextCtrl : public pmShortcutTextCtrl
{
public:
    pmShortcutDescriptionTextCtrl() = default;
    pmShortcutDescriptionTextCtrl(wxWindow* parent, wxWindowID id,
                                  const wxString& value = wxEmptyString,
                                  const wxPoint& pos = wxDefaultPosition,
                                  const wxSize& size = wxDefaultSize, long style = 0)
        : pmShortcutTextCtrl(parent, id, value, pos, size, style)
    {
    }

private:
    wxDECLARE_DYNAMIC_CLASS(pmShortcutDescriptionTextCtrl);
};

// Files dropped on a shortcut's form: the first one becomes the location.
class pmShortCutTarget : public wxFileDropTarget
{
public:
    explicit pmShortCutTarget(pmShortcutPanel* panel) : m_panel(panel) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    pmShortcutPanel* m_panel;
};

// The form of a shortcut: Launch, the location with Browse, and the
// description.
class pmShortcutPanel : public wxPanel
{
public:
    enum { ID_LAUNCH = 14501, ID_LOCATION = 14502, ID_BROWSE = 14503, ID_DESCRIPTION = 14504 };

    pmShortcutPanel() = default;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTAB_TRAVERSAL);
    void CreateControls();
    // Binds the boxes to a shortcut (null: to nothing, so that the form may
    // outlive the document).
    void SetDocument(pmShortcutDocument* document);
    pmShortcutDocument* GetDocument() const { return m_document; }

    // The boxes take the document's target and description, and give
    // them back.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // Opens what the location names, as one path (relative names lie in
    // the data folder).
    void Launch();
    // Lets the user choose the target; a shortcut still titled "Untitled",
    // or after its old target, takes the new target's name.
    void Browse();
    // Puts a file (the first of those dropped) into the location.
    void DropFiles(const wxArrayString& files);

    pmShortcutTextCtrl* GetLocationCtrl() const { return m_locationCtrl; }
    pmShortcutDescriptionTextCtrl* GetDescriptionCtrl() const { return m_descriptionCtrl; }
    pmView* GetView() const { return m_view; }
    void SetView(pmView* view) { m_view = view; }

private:
    void OnLaunch(wxCommandEvent& event) { Launch(); }
    void OnUpdateLaunch(wxUpdateUIEvent& event);
    void OnBrowse(wxCommandEvent& event) { Browse(); }

    pmShortcutTextCtrl* m_locationCtrl = nullptr;
    pmShortcutDescriptionTextCtrl* m_descriptionCtrl = nullptr;
    pmView* m_view = nullptr;
    pmShortcutDocument* m_document = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmShortcutPanel);
    wxDECLARE_EVENT_TABLE();
};

// A shortcut's form in a view container.
class pmShortcutView : public pmView
{
public:
    pmShortcutView() : pmView(wxT("Shortcut")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override;
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override {}
    void RefreshView() override;

    pmShortcutPanel* GetPanel() const { return m_panel; }

private:
    pmShortcutPanel* m_panel = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmShortcutView);
};

// Resolves a Windows shortcut file to its target and arguments; empty where
// that cannot be done (always, on platforms without such links).
wxString ResolveShellLink(const wxString& path);
