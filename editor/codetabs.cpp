/*
 * Runs the pages on which an element's code files are shown and edited. The editor marks the
 * page's document and the element documents above it modified when the user changes text; the page
 * carries out saving, reloading, copying, regenerating and renaming. It works on the file named in
 * its text field, with the encoding from the design data, and looks up its view through the
 * top-level document. After a write it can have the view refill its pages, and then lets the other
 * shown elements check their files. Without a document set, marking, refreshing and regenerating
 * do nothing.
 */
#include "editor/codetabs.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "base/ui/messages.h"
#include "dialogs/regeneratedialog.h"
#include "editor/dialogview.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
bool GetSetting(pmProjectManager* manager, const wxString& key, bool defaultValue)
{
    // Without a project manager the caller's default applies, so callers need no check of their
    // own.
    return manager ? manager->GetConfigBool(key, defaultValue) : defaultValue;
}

wxWindow* MainFrame(pmProjectManager* manager)
{
    return manager ? manager->FindTopLevelFrame() : nullptr;
}

// Every element document that an element view shows, in the projects' tree
// order.
void CollectShownElements(pmDocument* document, std::vector<wbDialogDocument*>& shown)
{
    if (!document)
        return;
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    // A view counts only if it points back to this document; one that now shows another document
    // does not. A parent is listed before its children.
    if (elementDocument && document->GetView() && document->GetView()->GetDocument() == document)
        shown.push_back(elementDocument);
    for (pmDocument* child : document->GetChildren())
        CollectShownElements(child, shown);
}

// After a page wrote a file, the other shown elements look whether their
// own pages show a file that changed on disk.
void TellOthersFilesWereSaved(wbDialogDocument* origin)
{
    pmProjectManager* manager = pmManagerOf(origin);
    if (!manager)
        return;
    // The list is complete before the first check, so the walk through the document trees is over
    // when CheckForModifiedFiles runs. The origin is skipped because its own page wrote the file.
    std::vector<wbDialogDocument*> shown;
    for (pmProject* project : manager->GetOpenProjects().GetProjects())
        CollectShownElements(project->GetRootDocument(), shown);
    for (wbDialogDocument* document : shown)
        if (document != origin && document->GetElement())
            document->GetElement()->CheckForModifiedFiles(false);
}

// The refresh flags a page asks its view for: the XRC page alone for an
// XRC-only design, else all pages.
int PageRefreshFlags(wbDialogDocument* document)
{
    auto* top = document ? wxDynamicCast(document->GetTopLevelDocument(), wbDialogDocument) : nullptr;
    int flags = wbREFRESH_XRC_TAB | wbREFRESH_FILL | wbREFRESH_SAVE_EDITS;
    // Mode 3 is the XRC-only design. When no top-level element document is found, the source pages
    // are included as well.
    if (!top || top->GetWorkingMode() != 3)
        flags |= wbREFRESH_SOURCE_TABS;
    return flags;
}
}  // namespace

// --- the editor -------------------------------------------------------------

wxIMPLEMENT_CLASS(wbDialogCodeEditorCtrl, wbCodeEditorCtrl);

wxBEGIN_EVENT_TABLE(wbDialogCodeEditorCtrl, wbCodeEditorCtrl)
    EVT_KEY_DOWN(wbDialogCodeEditorCtrl::OnKeyDown)
    EVT_MENU(wxID_CUT, wbDialogCodeEditorCtrl::OnCut)
    EVT_MENU(wxID_COPY, wbDialogCodeEditorCtrl::OnCopy)
    EVT_MENU(wxID_PASTE, wbDialogCodeEditorCtrl::OnPaste)
    EVT_MENU(wxID_UNDO, wbDialogCodeEditorCtrl::OnUndo)
    EVT_MENU(wxID_REDO, wbDialogCodeEditorCtrl::OnRedo)
wxEND_EVENT_TABLE()

wbDialogCodeEditorCtrl::wbDialogCodeEditorCtrl(wxWindow* parent, wxWindowID id, const wxString& language,
                                               const wxPoint& pos, const wxSize& size, long style)
    : wbCodeEditorCtrl(parent, id, language, pos, size, style)
{
}

void wbDialogCodeEditorCtrl::MarkDocumentModified()
{
    // The page must be the editor's direct parent; under any other window nothing is marked.
    auto* page = wxDynamicCast(GetParent(), wbDialogEditorCodeWindow);
    pmDocument* document = page ? page->GetDocument() : nullptr;
    // The element's code is part of every class above it that is
    // generated with it, so those count as changed too.
    while (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
    {
        // The walk goes on past a document that is already modified, because one above it may not
        // be. It ends at the first ancestor that is no element document.
        if (!elementDocument->IsModified())
            elementDocument->SetModified(true);
        document = elementDocument->GetParent();
    }
}

void wbDialogCodeEditorCtrl::OnTextEdited()
{
    // While the editor reports that its text is being replaced, the change is not the user's edit
    // and must not mark the documents.
    if (!IsReplacingText())
        MarkDocumentModified();
}

void wbDialogCodeEditorCtrl::OnKeyDown(wxKeyEvent& event)
{
    // Without Skip the key would stop here and the editor would never act on it.
    event.Skip();
    // Deleting adds no character, so the typing hook does not see it.
    const int key = event.GetKeyCode();
    if ((key == WXK_DELETE || key == WXK_BACK) && !GetReadOnly())
        MarkDocumentModified();
}

void wbDialogCodeEditorCtrl::OnCut(wxCommandEvent&)
{
    // With an empty selection no text goes away, so the documents must not be marked.
    if (GetSelectionStart() == GetSelectionEnd())
        return;
    Cut();
    MarkDocumentModified();
}

void wbDialogCodeEditorCtrl::OnCopy(wxCommandEvent&)
{
    Copy();
}

void wbDialogCodeEditorCtrl::OnPaste(wxCommandEvent&)
{
    // A paste that cannot happen returns before the marking, like a cut without a selection.
    if (!CanPaste())
        return;
    Paste();
    MarkDocumentModified();
}

void wbDialogCodeEditorCtrl::OnUndo(wxCommandEvent&)
{
    // Undoing alters the text as typing does, so it counts as an edit even when it leads back to
    // the saved text.
    MarkDocumentModified();
    Undo();
}

void wbDialogCodeEditorCtrl::OnRedo(wxCommandEvent&)
{
    MarkDocumentModified();
    Redo();
}

// --- the page ---------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogEditorCodeWindow, wxPanel);

// Command events climb from a child window to its parent, so the buttons' clicks arrive here, as
// do Find and Replace when the editor leaves them unhandled.
wxBEGIN_EVENT_TABLE(wbDialogEditorCodeWindow, wxPanel)
    EVT_BUTTON(ID_COPY, wbDialogEditorCodeWindow::OnCopy)
    EVT_BUTTON(ID_RELOAD, wbDialogEditorCodeWindow::OnReload)
    EVT_BUTTON(ID_SAVE, wbDialogEditorCodeWindow::OnSave)
    EVT_BUTTON(ID_REGENERATE, wbDialogEditorCodeWindow::OnRegenerate)
    EVT_UPDATE_UI(ID_SAVE, wbDialogEditorCodeWindow::OnUpdateSave)
    EVT_BUTTON(ID_FILENAME, wbDialogEditorCodeWindow::OnChooseFilename)
    EVT_UPDATE_UI(ID_FILENAME, wbDialogEditorCodeWindow::OnUpdateChooseFilename)
    EVT_MENU(wbID_FIND, wbDialogEditorCodeWindow::OnFind)
    EVT_MENU(wbID_REPLACE, wbDialogEditorCodeWindow::OnReplace)
    EVT_UPDATE_UI(wbID_FIND, wbDialogEditorCodeWindow::OnUpdateFind)
    EVT_UPDATE_UI(wbID_REPLACE, wbDialogEditorCodeWindow::OnUpdateReplace)
wxEND_EVENT_TABLE()

wbDialogEditorCodeWindow::wbDialogEditorCodeWindow(const wxString& language, wxWindow* parent, wxWindowID id,
                                                   const wxPoint& pos, const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    // Only this constructor builds the controls. A page made by the default constructor has a null
    // editor and a null filename field, which is why the methods below test for them.
    CreateControls(language);
}

void wbDialogEditorCodeWindow::CreateControls(const wxString& language)
{
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    column->Add(row, 0, wxEXPAND);

    const int sides = wxLEFT | wxRIGHT | wxBOTTOM;
    // Each call appends to the row, so the order of the calls is the order on screen. The caller's
    // border flags say which sides get the 5-pixel gap.
    auto addButton = [&](int id, const wxString& label, const wxString& tip, int border) {
        auto* button = new wxButton(this, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                    wxT("button"));
        button->SetToolTip(tip);
        row->Add(button, 0, wxALIGN_CENTER_VERTICAL | border, 5);
    };
    addButton(ID_SAVE, _("&Save"), _("Saves any changes you made in this editor."), wxALL);
    addButton(ID_RELOAD, _("&Reload"), _("Reloads the file."), sides);
    addButton(ID_COPY, _("&Copy"), _("Copies the selection or whole file to the clipboard."), sides);
    addButton(ID_REGENERATE, _("Re&generate"),
              _("Regenerates the code, with the option to regenerate completely from scratch."), sides);
    // The field takes what the buttons leave, but never less than the
    // toolkit needs to draw an entry: a page laid out narrow (a page the
    // notebook has not shown yet) still gets a field it can draw.
    m_filenameCtrl = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, FromDIP(wxSize(60, -1)),
                                    wxTE_READONLY | wxBORDER_SUNKEN, wxDefaultValidator, wxT("text"));
    m_filenameCtrl->SetToolTip(_("Shows the filename where the code is being saved."));
    row->Add(m_filenameCtrl, 1, wxALIGN_CENTER_VERTICAL | sides, 5);
    addButton(ID_FILENAME, wxT("..."), _("Changes the current filename."), sides);

    // Room for its two scroll bars from the start.
    m_editor = new wbDialogCodeEditorCtrl(this, wxID_ANY, language, wxDefaultPosition, FromDIP(wxSize(200, 100)),
                                          wxBORDER_SUNKEN);
    column->Add(m_editor, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 5);
    SetSizer(column);
}

bool wbDialogEditorCodeWindow::IsXRCPage() const
{
    // The language given at creation decides the kind of page; without an editor it counts as a
    // source page.
    return m_editor && m_editor->GetLanguage() == wxT("XRC");
}

wxString wbDialogEditorCodeWindow::GetFilename() const
{
    return m_filenameCtrl ? m_filenameCtrl->GetValue() : wxString();
}

void wbDialogEditorCodeWindow::SetFilename(const wxString& filename)
{
    if (m_filenameCtrl)
        m_filenameCtrl->ChangeValue(filename);
}

wbDialogView* wbDialogEditorCodeWindow::GetView() const
{
    // Looked up on each call, not stored. The result is null when there is no document, no view or
    // a view of another kind, so callers must test it.
    pmDocument* top = m_document ? m_document->GetTopLevelDocument() : nullptr;
    return top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
}

wxString wbDialogEditorCodeWindow::GetFileEncoding(bool xrc) const
{
    if (!m_document)
        return wxString();
    // The caller's flag picks the encoding, not the page's language; SaveFile and Reload pass
    // IsXRCPage to keep the two in step.
    const wbDialogModuleClientData& data = wbGetDesignData(m_document->GetElement());
    return xrc ? data.m_xrcEncoding : data.m_sourceEncoding;
}

void wbDialogEditorCodeWindow::SetTextKeepingPosition(const wxString& text, bool discardUndo)
{
    if (!m_editor)
        return;
    // Read before the text changes, because replacing the text can scroll the editor.
    const int firstLine = m_editor->GetFirstVisibleLine();
    if (m_editor->GetAllText() != text)
    {
        const bool readOnly = m_editor->GetReadOnly();
        // The lock is lifted so that the new text can go in, then put back as it was: a read-only
        // page stays read-only.
        m_editor->SetReadOnly(false);
        m_editor->SetText(text);
        m_editor->SetReadOnly(readOnly);
        // With the history emptied, an undo cannot bring back the former text, and the save point
        // makes the new text count as unmodified.
        m_editor->EmptyUndoBuffer();
        m_editor->SetSavePoint();
    }
    else if (discardUndo)
        m_editor->EmptyUndoBuffer();
    m_editor->SetFirstVisibleLine(firstLine);
}

bool wbDialogEditorCodeWindow::LoadFile(const wxString& filename, bool xrcEncoding)
{
    // A name passed in serves this load alone; the filename field is not changed.
    const wxString name = filename.empty() ? GetFilename() : filename;
    if (name.empty() || !m_editor)
        return false;
    return m_editor->LoadFromFile(name, GetFileEncoding(xrcEncoding));
}

bool wbDialogEditorCodeWindow::SaveFile(const wxString& filename, bool refreshTabs)
{
    // Having nothing to write counts as success, so true does not prove that a file was written.
    if (!m_editor || !m_editor->IsModified())
        return true;
    const wxString name = filename.empty() ? GetFilename() : filename;
    if (name.empty())
        return false;
    // A file that could not be written keeps the edits in the editor and
    // tells no one of a save that did not happen.
    if (!m_editor->SaveToFile(name, GetFileEncoding(IsXRCPage())))
        return false;
    if (GetSetting(pmManagerOf(m_document), wxT("General/ClearUndoOnSave"), false))
        m_editor->EmptyUndoBuffer();
    // This view refreshes first, then the other elements look at the disk. SaveIfModified and
    // Regenerate pass false for refreshTabs; Regenerate asks for its own refresh later.
    if (refreshTabs && m_document)
        RefreshView(0);
    if (m_document)
        TellOthersFilesWereSaved(m_document);
    return true;
}

bool wbDialogEditorCodeWindow::SaveIfModified(bool ask, bool allowCancel)
{
    const wxString name = GetFilename();
    // A page without a file name has nowhere to save to, so it lets the caller go on without a
    // question.
    if (!m_editor || !m_editor->IsModified() || name.empty())
        return true;
    if (!ask)
    {
        SaveFile(name, false);
        return true;
    }
    long style = wxYES_NO | wxICON_QUESTION;
    if (allowCancel)
        style |= wxCANCEL;
    const int answer = AskUser(wxString::Format(_("Save edits to %s?"), name), _("Save File"), style,
                               MainFrame(pmManagerOf(m_document)));
    // Cancel is offered only with allowCancel. After No the edits stay unsaved in the editor and
    // the caller still goes on.
    if (answer == wxCANCEL)
        return false;
    if (answer == wxYES)
        SaveFile(name, false);
    return true;
}

void wbDialogEditorCodeWindow::RefreshView(int add)
{
    // The extra flags are combined with the standard ones by bits: 0 asks for the usual refresh,
    // while wbREFRESH_OVERWRITE comes on top of it.
    if (wbDialogView* view = GetView())
        view->RefreshCodeTabs(m_document, PageRefreshFlags(m_document) | add);
}

void wbDialogEditorCodeWindow::Save()
{
    if (m_editor && m_editor->IsModified())
        SaveFile(wxEmptyString, true);
}

void wbDialogEditorCodeWindow::Reload()
{
    if (!m_editor)
        return;
    const int firstLine = m_editor->GetFirstVisibleLine();
    const wxString name = GetFilename();
    if (name.empty())
        return;
    const bool modified = m_editor->IsModified();
    // The tests run from left to right, so the question appears only when there are edits and
    // prompting is on. With General/PromptForReload off, edits are dropped without asking.
    if (modified && GetSetting(pmManagerOf(m_document), wxT("General/PromptForReload"), true) &&
        AskUser(_("Discard edits?"), _("Reload source"), wxYES_NO | wxICON_QUESTION,
                MainFrame(pmManagerOf(m_document))) != wxYES)
        return;
    if (modified)
        m_editor->EmptyUndoBuffer();
    LoadFile(name, IsXRCPage());
    m_editor->SetFirstVisibleLine(firstLine);
}

void wbDialogEditorCodeWindow::CopyToClipboard()
{
    if (!m_editor)
        return;
    // A selection is copied by the editor itself; the code below handles the whole text when
    // nothing is selected.
    if (m_editor->GetSelectionStart() != m_editor->GetSelectionEnd())
    {
        m_editor->Copy();
        return;
    }
    if (!wxTheClipboard->Open())
    {
        AskUser(_("Sorry, could not open the clipboard."), _("Clipboard problem"), wxOK | wxICON_WARNING,
                MainFrame(pmManagerOf(m_document)));
        return;
    }
    // Line feeds are this platform's line ends, whatever the file used.
    wxString text = m_editor->GetAllText();
    // The pair has to be replaced before the single carriage return. In the other order one CR LF
    // would become two line feeds, and the copy would gain an empty line after each line.
    text.Replace(wxT("\r\n"), wxT("\n"));
    text.Replace(wxT("\r"), wxT("\n"));
    // The clipboard takes ownership of the data object, so it must not be deleted here.
    const bool copied = wxTheClipboard->SetData(new wxTextDataObject(text));
    // Closed before any failure message, so the clipboard is not held open while the user reads
    // it.
    wxTheClipboard->Close();
    if (!copied)
        AskUser(_("Sorry, could not copy to the clipboard."), _("Clipboard problem"), wxOK | wxICON_WARNING,
                MainFrame(pmManagerOf(m_document)));
}

void wbDialogEditorCodeWindow::Regenerate()
{
    if (!m_document || !m_editor)
        return;
    const int firstLine = m_editor->GetFirstVisibleLine();
    const wxString name = GetFilename();
    if (m_editor->IsModified() && !name.empty())
    {
        // Cancel ends the whole command, while No goes on without saving here. Edits saved at this
        // point stay saved even if a later question is cancelled.
        const int answer = AskUser(_("Save edits before regenerating?"), _("Regenerate source"),
                                   wxYES_NO | wxCANCEL | wxICON_QUESTION, MainFrame(pmManagerOf(m_document)));
        if (answer == wxCANCEL)
            return;
        if (answer == wxYES)
            SaveFile(name, false);
    }
    // Merging is the starting choice. Only when merge comes back false does the second question
    // follow, since overwriting loses the user's changes.
    bool merge = true;
    if (AskRegenerationMode(this, merge) != wxID_OK)
        return;
    if (!merge &&
        AskUser(_("Really overwrite the source code for this dialog? You will lose any changes you have made to them."),
                _("Regenerate source"), wxOK | wxCANCEL | wxICON_QUESTION, MainFrame(pmManagerOf(m_document))) != wxOK)
        return;
    // Set only after the last question, so backing out of one does not mark the document here.
    if (!m_document->IsModified())
        m_document->SetModified(true);
    RefreshView(merge ? 0 : wbREFRESH_OVERWRITE);
    m_editor->SetFirstVisibleLine(firstLine);
}

namespace
{
// Pairs the property that holds a page's file name with the filter for choosing such a file. Both
// are plain pointers, so the strings must outlive the struct, as literals do.
struct FileProperty
{
    const wxChar* name;
    const wxChar* wildcard;
};
}  // namespace

void wbDialogEditorCodeWindow::ChooseFilename()
{
    wbDialogView* view = GetView();
    // The element to change comes from the view's current code document, not from the page's
    // m_document.
    wbDialogDocument* codeDocument = view ? view->GetCurrentCodeDocument() : nullptr;
    wbProxy* element = codeDocument ? codeDocument->GetElement() : nullptr;
    if (!element)
        return;
    FileProperty property;
    // The page learns which file it stands for by comparing itself with the view's tabs; if it is
    // neither of the first two, it is treated as the XRC page.
    if (this == view->GetImplementationTab())
        property = {wbPROP_IMPLEMENTATION_FILENAME, wxT("C++ files (*.cpp)|*.cpp|All files (*.*)|*.*")};
    else if (this == view->GetHeaderTab())
        property = {wbPROP_HEADER_FILENAME, wxT("Header files (*.h)|*.h|All files (*.*)|*.*")};
    else
        property = {wbPROP_XRC_FILENAME, wxT("XRC files (*.xrc)|*.xrc|All files (*.*)|*.*")};
    if (!element->HasProperty(property.name))
        return;
    pmProject* project = codeDocument->GetProject();
    const wxString folder = project ? project->GetDataFolder() : wxString();
    const wxString present = element->GetPropertyString(property.name);
    // Only the bare name is proposed in the chooser: src/main.cpp gives main.cpp.
    const wxString file = present.empty() ? wxString() : wxFileName(present).GetFullName();
    const wxString chosen = ChooseFileToOpen(_("Choose a filename"), folder, file, property.wildcard,
                                             wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    if (chosen.empty())
        return;
    if (AskUser(_("This will change the name of the file for this element. Continue?"), _("Change Filename"),
                wxYES_NO | wxICON_QUESTION, wxTheApp ? wxTheApp->GetTopWindow() : nullptr) != wxYES)
        return;
    wxFileName path(chosen);
    // Stored relative to the project's data folder: with the folder /work/app, the choice
    // /work/app/src/main.cpp becomes src/main.cpp. Without a project the full path is kept.
    if (!folder.empty())
        path.MakeRelativeTo(folder);
    ChangeElementPropertyValue(element, property.name, path.GetFullPath());
}

bool wbDialogEditorCodeWindow::CanChooseFilename() const
{
    wbDialogView* view = GetView();
    wbDialogDocument* codeDocument = view ? view->GetCurrentCodeDocument() : nullptr;
    wbProxy* element = codeDocument ? codeDocument->GetElement() : nullptr;
    if (!element)
        return false;
    // Only the XRC page depends on the property here; ChooseFilename tests the property for
    // whichever page it runs on.
    return !IsXRCPage() || element->HasProperty(wbPROP_XRC_FILENAME);
}

void wbDialogEditorCodeWindow::OnUpdateSave(wxUpdateUIEvent& event)
{
    event.Enable(m_editor && m_editor->IsModified());
}

void wbDialogEditorCodeWindow::OnUpdateChooseFilename(wxUpdateUIEvent& event)
{
    event.Enable(CanChooseFilename());
}

void wbDialogEditorCodeWindow::OnFind(wxCommandEvent&)
{
    // Both commands use the same call: false asks for finding, true for replacing.
    if (m_editor)
        m_editor->ShowFindDialog(false);
}

void wbDialogEditorCodeWindow::OnReplace(wxCommandEvent&)
{
    if (m_editor)
        m_editor->ShowFindDialog(true);
}
