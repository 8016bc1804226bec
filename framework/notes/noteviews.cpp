/*
 * Shows notes in windows and carries their content between document and controls, for HTML pages,
 * text notes, text folders and shortcuts. CreateWindows builds a container with the control or
 * form inside; Activate shows it, loads the document and fills the control; TransferToDocument
 * takes edits back; Close saves a modified document and hides the window when asked. Edit controls
 * find their document through the windows above them and mark it modified, which is what makes
 * Close save. In the page and text views, m_unread records content that could not be loaded, so
 * that the transfer back leaves the document alone.
 */
#include "framework/notes/noteviews.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

#include "base/files/fileops.h"
#include "base/graphics/displayscale.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/folderdocument.h"
#include "framework/folderview.h"
#include "framework/frame.h"
#include "framework/fwutils.h"
#include "framework/notes/notedocuments.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"

// The class information declared here is what wxDynamicCast works with, as in the search for a
// shortcut's panel, and it lets the classes be created by name at run time.
wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLView, pmView);
wxIMPLEMENT_DYNAMIC_CLASS(pmTextNoteCtrl, wxTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(pmTextNoteView, pmView);
wxIMPLEMENT_DYNAMIC_CLASS(pmTextFolderView, pmTextNoteView);
wxIMPLEMENT_DYNAMIC_CLASS(pmShortcutTextCtrl, wxTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(pmShortcutDescriptionTextCtrl, pmShortcutTextCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(pmShortcutPanel, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(pmShortcutView, pmView);

namespace
{
wxFont DefaultFont(pmProjectManager* manager)
{
    return manager ? manager->GetDefaultFont() : *wxNORMAL_FONT;
}

// Marks a document modified, unless it already is (which would only
// update its titles again).
void MarkModified(pmDocument* document)
{
    if (document && !document->IsModified())
        document->SetModified(true);
}

void MarkProjectModified(pmDocument* document)
{
    if (document && document->GetProject())
        document->GetProject()->SetModified(true);
}

// Takes a note's state back when its view closes. A save that was
// cancelled, or let pass without the file, leaves the document modified
// with its content in memory, so that a later save still writes it.
void SaveOnClose(pmDocument* document)
{
    if (!document || !document->IsModified())
        return;
    bool saved = document->Save();
    if (saved && document->IsModified() && !document->HasUnsavedContent())
        document->SetModified(false);
}

// Hides the view's window when asked; every note view ends its Close so.
void HideWhenAsked(pmView& view, bool hide)
{
    if (hide && view.GetViewWindow())
        view.GetViewWindow()->Hide();
}

// Destroys the view's window (with everything in it).
void DestroyViewWindow(pmView& view)
{
    if (view.GetViewWindow())
        view.GetViewWindow()->Destroy();
    // The controls inside go with the window, so every DestroyWindows must also clear its own
    // pointer to them; the other methods test that pointer before use.
    view.SetViewWindow(nullptr);
}

// Shows the view's container with the document's title in its header.
pmViewContainerWindow* ShowContainer(pmView& view)
{
    // A null result covers a missing window, a window of another class and a view without a
    // document. After a non-null result the Activate methods can therefore use GetDocument()
    // without a test of their own.
    auto* container = wxDynamicCast(view.GetViewWindow(), pmViewContainerWindow);
    if (!container || !view.GetDocument())
        return nullptr;
    container->Show();
    container->ShowHeader(view.GetDocument()->GetDisplayTitle());
    return container;
}

// A new view container under the slot, knowing its view.
pmViewContainerWindow* NewContainer(pmView& view, wxWindow* parent, const wxPoint& pos,
                                    const wxSize& size, long style)
{
    // The view is set on the container because text controls look upwards for a container and ask
    // it for the view. The caller still has to add the content window.
    auto* container = new pmViewContainerWindow(parent, wxID_ANY, pos, size, style);
    container->SetView(&view);
    view.SetViewWindow(container);
    return container;
}
}  // namespace

// ---------------------------------------------------------------------------
// pmHTMLView

bool pmHTMLView::CreateWindows(wxWindow* parent)
{
    pmViewContainerWindow* container = NewContainer(*this, parent, wxDefaultPosition,
                                                    wxSize(200, 100),
                                                    wxBORDER_NONE | wxCLIP_CHILDREN);
    m_htmlWindow = new wxHtmlWindow(container, wxID_ANY, wxDefaultPosition, wxSize(200, 100),
                                    wxHW_SCROLLBAR_AUTO | pmGetDefaultBorderStyle(),
                                    wxT("htmlWindow"));
    container->SetContentWindow(m_htmlWindow);
    return true;
}

bool pmHTMLView::DestroyWindows(wxWindow* parent)
{
    DestroyViewWindow(*this);
    m_htmlWindow = nullptr;
    return true;
}

bool pmHTMLView::Activate()
{
    pmViewContainerWindow* container = ShowContainer(*this);
    if (!container)
        return false;
    pmDocument* document = GetDocument();
    // True just when this call did the loading. A document that was loaded before, such as a page
    // made from the clipboard, keeps its modified flag below, since that flag may stand for
    // content not yet saved.
    bool loadedHere = !document->IsLoaded() && document->Load();
    m_unread = !document->IsLoaded();
    if (loadedHere && document->IsModified())
        document->SetModified(false);
    TransferFromDocument(document);
    if (m_htmlWindow)
        m_htmlWindow->Show();
    return true;
}

bool pmHTMLView::Close(bool hide)
{
    // A page that is not loaded is not saved, even if it is marked modified.
    pmDocument* document = GetDocument();
    if (document && document->IsLoaded())
        SaveOnClose(document);
    HideWhenAsked(*this, hide);
    return true;
}

bool pmHTMLView::TransferToDocument(pmDocument* document)
{
    // The page is not edited here: only the loaded state goes back.
    if (document && !m_unread)
        document->SetLoaded(true);
    return true;
}

bool pmHTMLView::TransferFromDocument(pmDocument* document)
{
    auto* page = wxDynamicCast(document, pmHTMLDocument);
    if (!page || !m_htmlWindow)
        return true;
    // The base folder is set before SetPage, because the page is parsed there and relative paths
    // in it need the folder by then. A folder that no longer exists is replaced by an empty
    // string.
    const wxString& folder = page->GetBaseFolder();
    pmSetHtmlBaseFolder(m_htmlWindow,
                        !folder.empty() && wxFileName::DirExists(folder) ? folder : wxString());
    m_htmlWindow->SetPage(page->GetText());
    return true;
}

void pmHTMLView::SetFocus()
{
    if (m_htmlWindow)
        m_htmlWindow->SetFocus();
}

// ---------------------------------------------------------------------------
// pmTextNoteCtrl

wxBEGIN_EVENT_TABLE(pmTextNoteCtrl, wxTextCtrl)
    EVT_CHAR(pmTextNoteCtrl::OnChar)
    EVT_MENU(wxID_CUT, pmTextNoteCtrl::OnCut)
    EVT_MENU(wxID_PASTE, pmTextNoteCtrl::OnPaste)
    EVT_TEXT(wxID_ANY, pmTextNoteCtrl::OnText)
wxEND_EVENT_TABLE()

pmDocument* pmTextNoteCtrl::GetNoteDocument() const
{
    // The search goes up through all parents, so the control need not sit directly in the
    // container. The nearest container decides: if it has no view, the result is null and nothing
    // gets marked.
    for (wxWindow* window = GetParent(); window; window = window->GetParent())
        if (auto* container = wxDynamicCast(window, pmViewContainerWindow))
            return container->GetView() ? container->GetView()->GetDocument() : nullptr;
    return nullptr;
}

// The leading colons select the helper function at the top of the file; without them the name
// would mean this method, which takes no argument.
void pmTextNoteCtrl::MarkModified()
{
    ::MarkModified(GetNoteDocument());
}

void pmTextNoteCtrl::OnChar(wxKeyEvent& event)
{
    MarkModified();
    // Skip passes the key on to the text control; without it the typed character would not appear.
    event.Skip();
}

void pmTextNoteCtrl::OnCut(wxCommandEvent& event)
{
    // With nothing to cut, the note is not marked. The event is not skipped, so the control's own
    // handler does not cut a second time; OnPaste works the same way.
    if (!CanCut())
        return;
    Cut();
    MarkModified();
}

void pmTextNoteCtrl::OnPaste(wxCommandEvent& event)
{
    if (!CanPaste())
        return;
    Paste();
    MarkModified();
}

// Catches changes that come without a key press. SetValue also leads here, while ChangeValue sends
// no text event, which is why the view fills and empties the control with ChangeValue.
void pmTextNoteCtrl::OnText(wxCommandEvent& event)
{
    MarkModified();
    event.Skip();
}

// ---------------------------------------------------------------------------
// pmTextNoteView and pmTextFolderView

bool pmTextNoteView::CreateWindows(wxWindow* parent)
{
    // At (-10, -10) with a size of 6 by 6 the window ends at -4, wholly outside the parent's
    // visible area, so it cannot flash up before it is hidden.
    pmViewContainerWindow* container = NewContainer(*this, parent, wxPoint(-10, -10),
                                                    wxSize(6, 6),
                                                    wxBORDER_NONE | wxCLIP_CHILDREN);
    // The framework places and shows it.
    container->Hide();
    m_textCtrl = new pmTextNoteCtrl(container, ID_TEXT, wxEmptyString, wxDefaultPosition,
                                    wxSize(100, 100), wxTE_MULTILINE | wxTE_RICH2);
    m_textCtrl->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    m_textCtrl->SetToolTip(_("Type text into this control."));
    container->SetContentWindow(m_textCtrl);
    return true;
}

bool pmTextNoteView::DestroyWindows(wxWindow* parent)
{
    // The toolbar window is destroyed by itself, apart from the container, and its pointer is
    // cleared so that a second call finds nothing to destroy.
    if (GetToolBarWindow())
        GetToolBarWindow()->Destroy();
    SetToolBarWindow(nullptr);
    DestroyViewWindow(*this);
    m_textCtrl = nullptr;
    return true;
}

bool pmTextNoteView::Activate()
{
    pmViewContainerWindow* container = ShowContainer(*this);
    if (!container || !m_textCtrl)
        return false;
    pmDocument* document = GetDocument();
    m_textCtrl->SetFont(DefaultFont(pmManagerOfDocumentIn(GetDocument(), GetContainer())));
    bool loadedHere = !document->IsLoaded() && document->Load();
    // True when a file exists but its content did not load. The control is then read-only and
    // TransferToDocument skips it, so the empty text on screen does not replace the document's. A
    // new note without a file name, or one whose file is gone, gives false and can be edited.
    m_unread = !document->IsLoaded() && !document->GetFilename().empty() &&
               wxFileName::FileExists(document->GetFullPath());
    m_textCtrl->SetEditable(!m_unread);
    TransferFromDocument(document);
    // Filling the control must not count as an edit. The flag is cleared just after a fresh load,
    // so changes still waiting from an earlier session of the view stay marked.
    if (loadedHere && document->IsModified())
        document->SetModified(false);
    m_textCtrl->Refresh();
    return true;
}

bool pmTextNoteView::Close(bool hide)
{
    // The caret position has to be read before the control is emptied below, which would move it
    // to 0.
    pmDocument* document = GetDocument();
    if (document && m_textCtrl)
        StoreInsertionPoint(document, m_textCtrl->GetInsertionPoint());
    // Saving comes before the control is emptied: a transfer to the document after that point
    // would store an empty text.
    SaveOnClose(document);
    // The text leaves the control; the document (or its file) has it.
    if (m_textCtrl)
        m_textCtrl->ChangeValue(wxEmptyString);
    HideWhenAsked(*this, hide);
    return true;
}

bool pmTextNoteView::TransferToDocument(pmDocument* document)
{
    // The order of the tests matters: an unread note stops before WriteDocumentText, so its
    // document is not touched. It counts as loaded once text of the right kind of document has
    // been written.
    if (m_textCtrl && !m_unread && WriteDocumentText(document, m_textCtrl->GetValue()))
        document->SetLoaded(true);
    return true;
}

bool pmTextNoteView::TransferFromDocument(pmDocument* document)
{
    wxString text;
    // The first read also tests the document: null or another class gives false, so the code below
    // has a valid document.
    if (!m_textCtrl || !ReadDocumentText(document, text))
        return true;
    // Text read before the load is out of date, so it is read again afterwards. If the load fails,
    // the control shows whatever the document holds.
    if (LoadsOnTransfer() && !document->IsLoaded())
    {
        document->Load();
        ReadDocumentText(document, text);
    }
    m_textCtrl->ChangeValue(text);
    // The stored position may no longer fit the text, for instance after the file became shorter.
    // With 50 characters, a stored 120 becomes 50 and a stored -1 becomes 0.
    long position = std::max(0L, std::min(GetStoredInsertionPoint(document),
                                          m_textCtrl->GetLastPosition()));
    m_textCtrl->SetInsertionPoint(position);
    return true;
}

void pmTextNoteView::SetFocus()
{
    if (m_textCtrl)
        m_textCtrl->SetFocus();
}

// The font is asked for again, so an open note takes on a changed default font without being
// reactivated.
void pmTextNoteView::RefreshView()
{
    pmView::RefreshView();
    if (m_textCtrl)
        m_textCtrl->SetFont(DefaultFont(pmManagerOfDocumentIn(GetDocument(), GetContainer())));
}

// Replaces the text in the control; the document gets it with the next TransferToDocument. A
// cancelled dialog, a missing file or one over the size limit returns false before anything is
// marked or replaced.
bool pmTextNoteView::Import(wxWindow* parent)
{
    const wxString path = ChooseFileToOpen(_("Import text file"), wxEmptyString, wxEmptyString,
                                           _("Text files (*.txt)|*.txt|All files (*)|*"), parent);
    if (path.empty() || !wxFileName::FileExists(path) || !m_textCtrl ||
        !CheckFileSizeForReading(path, wbNOTE_FILE_LIMIT))
        return false;
    MarkModified(GetDocument());
    return m_textCtrl->LoadFile(path);
}

// The text kinds have no common base; each view reads and writes its own.
template <class Document>
static bool ReadText(pmDocument* document, wxString& text)
{
    // The cast gives null for a null document as well as for one of another class; text then keeps
    // its old value and the result is false.
    auto* typed = wxDynamicCast(document, Document);
    if (typed)
        text = typed->GetText();
    return typed != nullptr;
}

template <class Document>
static bool WriteText(pmDocument* document, const wxString& text)
{
    auto* typed = wxDynamicCast(document, Document);
    if (typed)
        typed->SetText(text);
    return typed != nullptr;
}

bool pmTextNoteView::ReadDocumentText(pmDocument* document, wxString& text)
{
    return ReadText<pmTextNoteDocument>(document, text);
}

bool pmTextNoteView::WriteDocumentText(pmDocument* document, const wxString& text)
{
    return WriteText<pmTextNoteDocument>(document, text);
}

// A document that is not a text note has no stored position here and gives 0, which puts the caret
// at the start of the text.
long pmTextNoteView::GetStoredInsertionPoint(pmDocument* document)
{
    auto* note = wxDynamicCast(document, pmTextNoteDocument);
    return note ? note->GetInsertionPoint() : 0;
}

void pmTextNoteView::StoreInsertionPoint(pmDocument* document, long position)
{
    if (auto* note = wxDynamicCast(document, pmTextNoteDocument))
        note->SetInsertionPoint(position);
}

bool pmTextFolderView::ReadDocumentText(pmDocument* document, wxString& text)
{
    return ReadText<pmTextFolderDocument>(document, text);
}

bool pmTextFolderView::WriteDocumentText(pmDocument* document, const wxString& text)
{
    return WriteText<pmTextFolderDocument>(document, text);
}

// ---------------------------------------------------------------------------
// The shortcut's form

wxBEGIN_EVENT_TABLE(pmShortcutTextCtrl, wxTextCtrl)
    EVT_CHAR(pmShortcutTextCtrl::OnChar)
    EVT_TEXT(wxID_ANY, pmShortcutTextCtrl::OnText)
wxEND_EVENT_TABLE()

pmDocument* pmShortcutTextCtrl::GetShortcut() const
{
    // Looks at the direct parent alone, unlike the text note's search, so these controls must be
    // immediate children of the panel. Before the panel knows its view the result is null, which
    // the marking helpers accept.
    auto* panel = wxDynamicCast(GetParent(), pmShortcutPanel);
    pmView* view = panel ? panel->GetView() : nullptr;
    return view ? view->GetDocument() : nullptr;
}

// A key press marks the project as well as the shortcut, whereas OnText marks the shortcut alone.
void pmShortcutTextCtrl::OnChar(wxKeyEvent& event)
{
    pmDocument* shortcut = GetShortcut();
    MarkModified(shortcut);
    MarkProjectModified(shortcut);
    event.Skip();
}

void pmShortcutTextCtrl::OnText(wxCommandEvent& event)
{
    // Text events travel up from child windows, so the sender is compared to make sure the change
    // happened in this control.
    if (event.GetEventObject() == this)
        MarkModified(GetShortcut());
    event.Skip();
}

bool pmShortCutTarget::OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files)
{
    if (m_panel)
        m_panel->DropFiles(files);
    return true;
}

wxString ResolveShellLink(const wxString& path)
{
    // Shell link files are a Windows shell's; elsewhere nothing resolves
    // them, and the dropped file itself is kept.
    return wxString();
}

wxBEGIN_EVENT_TABLE(pmShortcutPanel, wxPanel)
    EVT_BUTTON(pmShortcutPanel::ID_LAUNCH, pmShortcutPanel::OnLaunch)
    EVT_UPDATE_UI(pmShortcutPanel::ID_LAUNCH, pmShortcutPanel::OnUpdateLaunch)
    EVT_BUTTON(pmShortcutPanel::ID_BROWSE, pmShortcutPanel::OnBrowse)
wxEND_EVENT_TABLE()

bool pmShortcutPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                             const wxSize& size, long style)
{
    // Both pointers are cleared first, so that after a failed base Create the other methods find
    // null and do nothing.
    m_locationCtrl = nullptr;
    m_descriptionCtrl = nullptr;
    if (!wxPanel::Create(parent, id, pos, size, style, wxT("panel")))
        return false;
    CreateControls();
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void pmShortcutPanel::CreateControls()
{
    const int border = ScaleByDisplay(5);
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* column = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 1, wxEXPAND | wxALL, border);

    auto* intro = new wxStaticText(this, wxID_STATIC,
                                   _("A program or document to launch.") +
                                       _("\nYou can drag files from Windows Explorer."),
                                   wxDefaultPosition, wxDefaultSize, 0, wxT("staticText"));
    column->Add(intro, 0, wxALL, border);

    auto setTip = [](wxWindow* window, const wxString& tip) {
        window->SetToolTip(tip);
        window->SetHelpText(tip);
    };
    auto* launch = new wxButton(this, ID_LAUNCH, _("&Launch"), wxDefaultPosition, wxDefaultSize,
                                0, wxDefaultValidator, wxT("button"));
    setTip(launch, _("Click to launch the application or document"));
    column->Add(launch, 0, wxEXPAND | wxALL, border);

    column->Add(new wxStaticLine(this, wxID_STATIC, wxDefaultPosition, wxDefaultSize,
                                 wxLI_HORIZONTAL, wxT("staticLine")),
                0, wxEXPAND | wxALL, border);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Location:")), 0,
                wxLEFT | wxRIGHT | wxTOP, border);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxEXPAND);
    m_locationCtrl = new pmShortcutTextCtrl(this, ID_LOCATION);
    m_locationCtrl->SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    setTip(m_locationCtrl, _("The location of the application or document."));
    row->Add(m_locationCtrl, 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* browse = new wxButton(this, ID_BROWSE, _("&Browse..."));
    setTip(browse, _("Click to browse for an application or document."));
    row->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Description:")), 0,
                wxLEFT | wxRIGHT | wxTOP, border);
    m_descriptionCtrl = new pmShortcutDescriptionTextCtrl(
        this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition,
        ScaleSizeByDisplay(wxSize(400, 80)), wxTE_MULTILINE);
    // The description uses the project manager's default font, while the location keeps the
    // system's; RefreshView later updates the description alone.
    m_descriptionCtrl->SetFont(DefaultFont(pmManagerOfWindow(this)));
    setTip(m_descriptionCtrl, _("An optional description."));
    // With proportion 1, against 0 for everything above it, the description takes all the spare
    // height when the panel grows.
    column->Add(m_descriptionCtrl, 1, wxEXPAND | wxALL, border);

    SetToolTip(_("Store a shortcut to an application or document in this note."));
}

// Keeps a plain pointer and does not take ownership. The view sets it in Activate and clears it in
// Close; while it is null, both transfer methods return true without doing anything.
void pmShortcutPanel::SetDocument(pmShortcutDocument* document)
{
    m_document = document;
}

bool pmShortcutPanel::TransferDataToWindow()
{
    if (!m_document || !m_locationCtrl || !m_descriptionCtrl)
        return true;
    // ChangeValue sends no text event, so filling the form does not mark the shortcut as modified.
    m_locationCtrl->ChangeValue(m_document->GetFilename());
    m_descriptionCtrl->ChangeValue(m_document->GetDescription());
    return true;
}

// The location box holds the document's own file name: for a shortcut, that name is the target.
bool pmShortcutPanel::TransferDataFromWindow()
{
    if (!m_document || !m_locationCtrl || !m_descriptionCtrl)
        return true;
    m_document->SetFilenameIfChanged(m_locationCtrl->GetValue());
    m_document->SetDescription(m_descriptionCtrl->GetValue());
    return true;
}

void pmShortcutPanel::OnUpdateLaunch(wxUpdateUIEvent& event)
{
    event.Enable(m_locationCtrl && !m_locationCtrl->IsEmpty());
}

// Launches what the box holds at this moment, so a target just typed works before it has been
// transferred to the document. An empty box does nothing, matching the disabled button.
void pmShortcutPanel::Launch()
{
    if (!m_locationCtrl || m_locationCtrl->IsEmpty())
        return;
    const wxString target = m_locationCtrl->GetValue();
    // What the box holds is one path, whatever characters it has: it is
    // never read as a command line.
    if (m_document)
        m_document->Launch(target);
    else
        pmShellOpenDocument(target);
}

void pmShortcutPanel::Browse()
{
    if (!m_locationCtrl)
        return;
    // The old text is kept because the title check further down still needs it after the box has
    // received the new target.
    const wxString before = m_locationCtrl->GetValue();
    wxString folder, file;
    if (!before.empty())
    {
        // Opens the dialog at the present target: "/opt/tools/edit" gives the folder "/opt/tools"
        // and the file "edit". An empty box starts in the project's data folder, or with no folder
        // when there is no project.
        wxFileName full(m_document ? m_document->GetTargetPath(before) : before);
        folder = full.GetPath();
        file = full.GetFullName();
    }
    else if (m_document && m_document->GetProject())
        folder = m_document->GetProject()->GetDataFolder();
    const wxString chosen =
        ChooseFileToOpen(_("Choose an application or document"), folder, file,
                         _("Program files (*.exe)|*.exe|All files (*)|*"), this);
    if (chosen.empty())
        return;
    wxString stored = chosen;
    if (m_document)
        stored = m_document->MakeStoredTarget(chosen);
    // The target is kept with forward slashes: "C:\Tools\edit.exe" becomes "C:/Tools/edit.exe".
    stored.Replace(wxT("\\"), wxT("/"));
    // SetValue sends a text event, and OnText marks the shortcut for it but not the project, which
    // is why the project is marked separately below.
    m_locationCtrl->SetValue(stored);
    MarkModified(m_document);
    MarkProjectModified(m_document);

    // A title the user gave stays; one that is still the default, or that
    // followed the old target, follows the new one.
    pmDocument* document = m_view ? m_view->GetDocument() : nullptr;
    if (!document)
        return;
    const wxString title = document->GetTitle();
    // With an old target "C:/Tools/edit.exe", the title "edit.exe" changes to "draw.exe" when that
    // file is chosen, while "My editor" stays. The default title is compared in the user's
    // language, as it goes through the translation.
    if (title != _("Untitled") && title != wxFileName(before).GetFullName())
        return;
    const wxString newTitle = wxFileName(chosen).GetFullName();
    if (newTitle == title)
        return;
    document->SetTitle(newTitle, true);
    m_view->UpdateTabTitle();
    m_view->UpdateTitle();
}

// Takes the first dropped file and ignores the rest, since a shortcut has one target.
void pmShortcutPanel::DropFiles(const wxArrayString& files)
{
    if (files.empty() || !m_locationCtrl)
        return;
    wxString name = files[0];
    // The extension is compared in lower case, so "LNK" matches too. If the link cannot be
    // resolved, the path of the link file itself becomes the target.
    if (wxFileName(name).GetExt().Lower() == wxT("lnk"))
    {
        const wxString resolved = ResolveShellLink(name);
        if (!resolved.empty())
            name = resolved;
    }
    // SetValue is used for its text event, through which OnText marks the shortcut as modified.
    m_locationCtrl->SetValue(name);
}

// ---------------------------------------------------------------------------
// pmShortcutView

bool pmShortcutView::CreateWindows(wxWindow* parent)
{
    pmViewContainerWindow* container = NewContainer(*this, parent, wxPoint(0, 0), wxDefaultSize,
                                                    wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    m_panel = new pmShortcutPanel;
    m_panel->Create(container, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                    wxCLIP_CHILDREN | wxTAB_TRAVERSAL);
    // A drop goes to the window under the pointer, so both text boxes need a target besides the
    // panel. Each gets an object of its own, because a window owns its drop target and deletes it;
    // a shared one would be deleted more than once.
    for (wxWindow* window : {static_cast<wxWindow*>(m_panel),
                             static_cast<wxWindow*>(m_panel->GetLocationCtrl()),
                             static_cast<wxWindow*>(m_panel->GetDescriptionCtrl())})
        window->SetDropTarget(new pmShortCutTarget(m_panel));
    container->SetContentWindow(m_panel);
    // The text boxes reach the document through the panel's view; without this call, typing would
    // mark nothing.
    m_panel->SetView(this);
    return true;
}

bool pmShortcutView::DestroyWindows(wxWindow* parent)
{
    DestroyViewWindow(*this);
    m_panel = nullptr;
    return true;
}

bool pmShortcutView::Activate()
{
    pmViewContainerWindow* container = ShowContainer(*this);
    if (!container || !m_panel)
        return false;
    pmDocument* document = GetDocument();
    document->Load();
    // The document must be set before the transfer, which does nothing while the panel has none. A
    // document of another class casts to null and leaves the form as it was.
    m_panel->SetDocument(wxDynamicCast(document, pmShortcutDocument));
    m_panel->TransferDataToWindow();
    if (document->IsModified())
        document->SetModified(false);
    return true;
}

bool pmShortcutView::Close(bool hide)
{
    // Saving comes first, while the panel still has its document; once that is cleared,
    // TransferDataFromWindow no longer copies anything.
    SaveOnClose(GetDocument());
    // The form may outlive the document: it lets go of it here.
    if (m_panel)
        m_panel->SetDocument(nullptr);
    HideWhenAsked(*this, hide);
    return true;
}

// The form writes to the document it was given in Activate, not to the argument, so after Close
// this has no effect.
bool pmShortcutView::TransferToDocument(pmDocument* document)
{
    if (m_panel)
        m_panel->TransferDataFromWindow();
    return true;
}

bool pmShortcutView::TransferFromDocument(pmDocument* document)
{
    if (m_panel)
        m_panel->TransferDataToWindow();
    return true;
}

// The description box alone is updated, as it is the one that shows the manager's default font.
void pmShortcutView::RefreshView()
{
    pmView::RefreshView();
    if (m_panel && m_panel->GetDescriptionCtrl())
        m_panel->GetDescriptionCtrl()->SetFont(DefaultFont(pmManagerOfDocumentIn(GetDocument(), GetContainer())));
}
