/*
 * Ties source files in a project to the editor panel: the document keeps path, language, file time
 * and at times the text, while the view creates the panel and moves text in and out of it.
 * Activation reads the file straight into the editor, and closing writes it back. If that write
 * fails, the text moves into the document with its encoding and waits for the next activation or
 * save. The document being both modified and loaded is the sign of such waiting text, so code that
 * changes either state has to respect the other. The file time recorded at reads and writes shows
 * when something else has changed the file. Source encodings and the marking of configurations go
 * through a services object that can be exchanged.
 */
#include "codeeditor/sourceeditor.h"

#include <wx/app.h>
#include <wx/ffile.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/textctrl.h>
#include <wx/txtstrm.h>

#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/editorproperties.h"
#include "codeeditor/editorsettings.h"
#include "codeeditor/sourcecodewindow.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "framework/viewcontainer.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSourceEditorDocument, pmDocument);
wxIMPLEMENT_DYNAMIC_CLASS(wbSourceEditorView, pmView);

wxBEGIN_EVENT_TABLE(wbSourceEditorView, pmView)
    EVT_MENU(wxID_UNDO, wbSourceEditorView::OnUndo)
    EVT_MENU(wxID_REDO, wbSourceEditorView::OnRedo)
    EVT_UPDATE_UI(wxID_UNDO, wbSourceEditorView::OnUpdateUndo)
    EVT_UPDATE_UI(wxID_REDO, wbSourceEditorView::OnUpdateRedo)
    EVT_STC_MODIFIED(wxID_ANY, wbSourceEditorView::OnEditorModified)
wxEND_EVENT_TABLE()

const wxChar* const wbSourceEditorDocument::sm_typeName = wxT("source-editor-document");

namespace
{
// The name under which the language is stored with the document's properties. Under another name,
// languages stored earlier would be read as unknown values and would not take effect.
const wxChar* const kLanguageValue = wxT("language");

wbSourceEditorServices g_defaultServices;
// Null stands for the default services, so code can ask for the services before a set has been
// installed.
wbSourceEditorServices* g_services = nullptr;

// The file's modification time, read without a message for a file that is
// missing or locked; invalid when it cannot be read.
wxDateTime FileTime(const wxString& path)
{
    // Silences the toolkit's log messages until the function returns.
    wxLogNull quiet;
    wxDateTime modified;
    if (path.empty() || !wxFileName(path).GetTimes(nullptr, &modified, nullptr))
        return wxDateTime();
    return modified;
}

// The names the framework's documents read and write themselves.
bool IsDocumentValueName(const wxString& name)
{
    // ReadProperties asks this so that such a value does not land among the unknown ones, from
    // where it would be written a second time beside the framework's own.
    for (const wxString* known :
         {&pmDocument::sm_valueTitle, &pmDocument::sm_valueType, &pmDocument::sm_valueFilename,
          &pmDocument::sm_valueIconName, &pmDocument::sm_valueIsTransient,
          &pmDocument::sm_valueOwnsFile, &pmDocument::sm_valueTitleMode,
          &pmDocument::sm_valueParent, &pmDocument::sm_valueLocked,
          &pmDocument::sm_valueCreated, &pmDocument::sm_valueId})
        if (name == *known)
            return true;
    return false;
}

wxWindow* TopWindow()
{
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}

bool ReadFileText(const wxString& path, const wxString& encoding, wxString& text)
{
    wxFFile file;
    {
        // The silence ends with this block, so messages from the size check and the decoding still
        // get through.
        wxLogNull quiet;
        if (!file.Open(path, wxT("rb")))
            return false;
    }
    std::string bytes;
    const wxFileOffset length = file.Length();
    // Checked before memory is set aside for the content, so a file over the limit is refused
    // without being read.
    if (!CheckFileSizeForReading(path, wbSOURCE_FILE_LIMIT, length))
        return false;
    if (length > 0)
    {
        bytes.resize(size_t(length));
        // Sized for the whole file first, then cut to what was really read: if the length is 1000
        // and the read delivers 600 bytes, 600 are decoded and no zero bytes follow them.
        bytes.resize(file.Read(&bytes[0], bytes.size()));
    }
    DecodeTextWithFallback(bytes.data(), bytes.size(), encoding, text, path);
    return true;
}
}  // namespace

// ---------------------------------------------------------------------------
// Services

void wbSourceEditorServices::SetConfigurationsDirty(pmProject* project)
{
    // By default the project itself is marked, so the change is saved with it. A null project is
    // accepted and ignored.
    if (project)
        project->SetModified(true);
}

wbSourceEditorServices& wbGetSourceEditorServices()
{
    return g_services ? *g_services : g_defaultServices;
}

wbSourceEditorServices* wbSetSourceEditorServices(wbSourceEditorServices* services)
{
    // The caller gets the former services back and can restore them later. The object is not owned
    // here: it has to live as long as it is installed, and passing null returns to the defaults.
    wbSourceEditorServices* previous = g_services;
    g_services = services;
    return previous;
}

// ---------------------------------------------------------------------------
// wbSourceEditorDocument

wbSourceEditorDocument::wbSourceEditorDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("source-editor"));
    SetOwnsFile(false);
    SetTemplateFlag(true);
    SetTitleMode(1);
}

wxString wbSourceEditorDocument::GetSourceEncoding() const
{
    return wbGetSourceEditorServices().GetSourceEncoding(GetProject());
}

void wbSourceEditorDocument::MarkConfigurationsDirty(pmProject* project)
{
    wbGetSourceEditorServices().SetConfigurationsDirty(project);
}

void wbSourceEditorDocument::RecordFileTime()
{
    const wxDateTime time = FileTime(GetFullPath());
    // A time that cannot be read keeps the previous one, so a file that is locked or missing for a
    // moment does not lose its point of comparison.
    if (time.IsValid())
        m_fileTime = time;
}

bool wbSourceEditorDocument::OnNewDocument()
{
    const wxString folder = GetProject() ? GetProject()->GetDataFolder() : wxString();
    const wxString message = _("Choose a new or existing filename");
    const wxString wildcard =
        wxT("C/C++ files (*.cpp;*.c;*.cc;*.cxx;*.c++)|*.cpp;*.c;*.cc;*.cxx;*.c++|Header files "
            "(*.h;*.hpp;*.hxx;*.h++)|*.h;*.hpp;*.hxx;*.h++|All files (*)|*");
    wxString chosen;
    // Tests and batch runs choose through the answerer, as for every
    // question.
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        chosen = answerer->ChooseFile(message, folder, wxEmptyString, wildcard);
    else
    {
        // The save style allows a name that does not exist yet. There is no overwrite prompt,
        // which fits because AttachFile opens an existing file and creates just a missing one.
        wxFileDialog dialog(TopWindow(), message, folder, wxEmptyString, wildcard, wxFD_SAVE,
                            wxDefaultPosition, wxDefaultSize, wxT("filedlg"));
        if (dialog.ShowModal() == wxID_OK)
            chosen = dialog.GetPath();
    }
    // An empty name means nothing was chosen, and the new document is given up.
    if (chosen.empty())
        return false;
    wxFileName name(chosen);
    // A file in the project's folder is stored relative to it, so the project can be moved: with
    // the folder /work/app, /work/app/src/a.cpp becomes src/a.cpp. A path that cannot be made
    // relative, such as one on another Windows drive, stays as chosen.
    if (!folder.empty() && name.MakeRelativeTo(folder))
        chosen = name.GetFullPath();
    return AttachFile(chosen);
}

bool wbSourceEditorDocument::AttachFile(const wxString& path)
{
    SetCreated(wxDateTime::Now());
    if (path != GetFilename())
        SetFilename(path);
    if (GetProject())
    {
        GetProject()->SetModified(true);
        GetProject()->RemoveDiscardedFile(GetFullPath());
    }
    if (IsModified())
        SetModified(false);
    const wxString fullPath = GetFullPath();
    // A missing file is created empty; an existing one is not written to.
    if (!wxFileName::FileExists(fullPath))
        SaveTextFileWithRetry(fullPath, wxEmptyString, GetProject(), wxEmptyString, false);
    // Tested again because creating the file may have failed. The document is attached all the
    // same, but there is nothing to read.
    if (wxFileName::FileExists(fullPath))
        Load();
    SetLoaded(true);
    return true;
}

bool wbSourceEditorDocument::DestroyDocument(int flags)
{
    // The project is asked for before the base class acts, since the document may not lead to it
    // afterwards.
    MarkConfigurationsDirty(GetProject());
    return pmDocument::DestroyDocument(flags);
}

// With a code window the editor's text is the current one and is written through the window.
// Without a window, the text that counts is the one Close left in m_text.
bool wbSourceEditorDocument::Save()
{
    auto* view = wxDynamicCast(GetView(), wbSourceEditorView);
    wbSourceEditorCodeWindow* window = view ? view->GetCodeWindow() : nullptr;
    if (!window)
    {
        // Edits kept from a view that could not write them are written now.
        if (!IsModified() || !IsLoaded())
            return true;
        // The held encoding is the one the editor had for the file. Writing in the project's
        // encoding instead could change the file's bytes beyond the user's edits, so that serves
        // merely when none is held.
        const wxString encoding =
            m_heldEncoding.empty() ? GetSourceEncoding() : m_heldEncoding;
        if (!SaveTextFileAsIsWithRetry(GetFullPath(), m_text, GetProject(), encoding))
            return false;
        SetModified(false);
        RecordFileTime();
        return true;
    }
    // Nothing to write. The loaded state is still dropped, because while a window is open the
    // editor and not m_text has the current text.
    if (!window->GetEditor()->IsModified())
    {
        SetLoaded(false);
        return true;
    }
    const wxString path = GetFullPath();
    // The window's Save also clears the document's modified mark; on failure the mark and the
    // edits remain.
    if (path.empty() || !window->Save(path))
        return false;
    SetLoaded(false);
    RecordFileTime();
    return true;
}

bool wbSourceEditorDocument::Load()
{
    const wxString path = GetFullPath();
    if (path.empty() || !wxFileName::FileExists(path))
    {
        // A missing file counts as an empty text and not as an error, but the document is not
        // marked as loaded, so a later call looks at the disk again.
        m_text.clear();
        return true;
    }
    wxString text;
    // Read into a local string so that a failure leaves m_text as it was.
    if (!ReadFileText(path, GetSourceEncoding(), text))
        return false;
    m_text = text;
    // The text now comes from the file, so an encoding kept for unsaved edits no longer applies.
    m_heldEncoding.clear();
    if (IsModified())
        SetModified(false);
    SetLoaded(true);
    RecordFileTime();
    return true;
}

pmDocument* wbSourceEditorDocument::Clone() const
{
    auto* copy = new wbSourceEditorDocument(GetTitle());
    copy->m_language = m_language;
    copy->m_otherValues = m_otherValues;
    copy->CopyFrom(*this);
    // Two documents of one file would overwrite each other's edits: a copy
    // starts without a file.
    if (!copy->GetFilename().empty())
        copy->SetFilename(wxEmptyString);
    return copy;
}

bool wbSourceEditorDocument::WriteProperties(pmVariantArray& values)
{
    pmDocument::WriteProperties(values);
    values.Add(wxVariant(m_language, kLanguageValue));
    // Values that this class and the framework did not recognise on reading are written back in
    // the order they came, so loading and saving a project does not lose them.
    for (const wxVariant& value : m_otherValues)
        values.Add(value);
    return true;
}

bool wbSourceEditorDocument::ReadProperties(const wxVariant& value)
{
    const bool language = value.GetName() == kLanguageValue;
    if (language)
        m_language = value.GetString();
    // The base class is asked first and thus sees the language value too. The list of names
    // catches framework values that the base class does not report as taken; what is left over is
    // kept for WriteProperties.
    if (pmDocument::ReadProperties(value) || language || IsDocumentValueName(value.GetName()))
        return true;
    m_otherValues.push_back(value);
    return true;
}

int wbSourceEditorDocument::FindText(const wxString& text, int start, int flags)
{
    const bool ignoreCase = (flags & pmSEARCH_IGNORE_CASE) != 0;
    if (!IsLoaded())
        Load();
    // Without regard to case, lowered copies are compared and m_text keeps its spelling. The
    // result is the position of the first match, or wxNOT_FOUND.
    const int found = ignoreCase ? m_text.Lower().Find(text.Lower()) : m_text.Find(text);
    if (!HasView())
    {
        m_text.clear();
        SetLoaded(false);
    }
    return found;
}

bool wbSourceEditorDocument::Cut()
{
    MarkConfigurationsDirty(GetProject());
    return pmDocument::Cut();
}

bool wbSourceEditorDocument::Delete()
{
    MarkConfigurationsDirty(GetProject());
    return pmDocument::Delete();
}

bool wbSourceEditorDocument::PasteAt(pmDocument* newParent, pmDocument* sibling)
{
    // The project comes from the new parent and not from this document, since that is where the
    // document will belong. Without a parent there is no project to mark.
    pmProject* project = newParent ? newParent->GetProject() : nullptr;
    if (project)
        project->SetModified(true);
    MarkConfigurationsDirty(project);
    return pmDocument::PasteAt(newParent, sibling);
}

pmView* wbSourceEditorDocument::CreateView()
{
    return new wbSourceEditorView;
}

bool wbSourceEditorDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    if (!IsLoaded())
        Load();
    pmWriteTextAsHTML(stream, m_text);
    if (!HasView())
    {
        m_text.clear();
        SetLoaded(false);
    }
    return true;
}

// True means the caller should reload. Besides answering, this moves the recorded time forward, so
// a change is reported once; a caller that ignores the answer will not hear of that change again.
bool wbSourceEditorDocument::CheckExternalModification()
{
    const wxString path = GetFullPath();
    if (path.empty() || !wxFileName::FileExists(path))
        return false;
    const wxDateTime time = FileTime(path);
    if (!m_fileTime.IsValid())
    {
        // The first check only records where things stand.
        if (time.IsValid())
            m_fileTime = time;
        return false;
    }
    // A file counts as changed when it is strictly newer. With 10:00:00 recorded, 10:00:05 is a
    // change, while an equal or earlier time is not.
    if (!time.IsValid() || time.GetValue() <= m_fileTime.GetValue())
        return false;
    // Recorded before the user is asked, so that after a No the same change does not bring the
    // question up again at the next check.
    m_fileTime = time;
    if (!IsModified())
        return true;
    pmProjectManager* manager = pmManagerOfDocumentIn(this, GetView() ? GetView()->GetContainer() : nullptr);
    // With the prompt turned off in the configuration, the file wins over the edits without a
    // question. Without a manager the question is asked.
    if (manager && !manager->GetConfigBool(wxT("General/PromptForReload"), true))
        return true;
    const wxString message = wxString::Format(
        _("%s has been modified externally. Reload from external file? This will overwrite "
          "your edits."),
        wxFileNameFromPath(path));
    return AskUser(message, _("Updated file"), wxYES_NO | wxICON_QUESTION, TopWindow()) == wxYES;
}

bool wbSourceEditorDocument::ReloadIfChangedOnDisk()
{
    auto* view = wxDynamicCast(GetView(), wbSourceEditorView);
    wbSourceEditorCodeWindow* window = view ? view->GetCodeWindow() : nullptr;
    // The window is tested first on purpose: the check records the new time, and without a window
    // to reload into the change would then go unnoticed.
    if (!window || !CheckExternalModification())
        return false;
    SetLoaded(false);
    if (IsModified())
        SetModified(false);
    wbSourceEditorCtrl* editor = window->GetEditor();
    const int firstLine = editor->GetFirstVisibleLine();
    const int caret = editor->GetCurrentPos();
    window->LoadFile(GetFullPath());
    editor->ScrollToLine(firstLine);
    // The new text may be shorter than the old one, so the caret is limited to its end.
    editor->GotoPos(std::min(caret, editor->GetLength()));
    RecordFileTime();
    // Both states are set again after the load, so the document ends as unmodified and not loaded
    // whatever the load did to them.
    SetLoaded(false);
    if (IsModified())
        SetModified(false);
    return true;
}

// ---------------------------------------------------------------------------
// wbSourceEditorView

bool wbSourceEditorView::CreateWindows(wxWindow* parent)
{
    auto* container = new pmViewContainerWindow(parent, wxID_ANY, wxPoint(-100, -100),
                                                wxSize(100, 100),
                                                wxCLIP_CHILDREN | wxBORDER_NONE);
    container->SetView(this);
    // The framework places and shows it.
    container->Hide();
    SetViewWindow(container);
    // Activate tests the same limit of 600 before it shows the header, so the two have to be
    // changed together.
    if (IsSmallDisplay(600))
        container->HideHeader();
    // The language is a starting value; ReloadFromFile and TransferFromDocument replace it with
    // the one that suits the document.
    m_codeWindow = new wbSourceEditorCodeWindow(wxT("C++"), container, wxID_ANY,
                                                wxDefaultPosition, wxSize(200, 100),
                                                wxBORDER_NONE);
    container->SetContentWindow(m_codeWindow);
    return true;
}

bool wbSourceEditorView::DestroyWindows(wxWindow*)
{
    // The code window is a child of this container and is destroyed with it, so its pointer is
    // just cleared below.
    if (GetViewWindow())
        GetViewWindow()->Destroy();
    SetViewWindow(nullptr);
    m_codeWindow = nullptr;
    return true;
}

wxString wbSourceEditorView::ChooseLanguage(wbSourceEditorDocument* document) const
{
    // A language the user chose for the document wins over the one its
    // file name suggests.
    if (!document->GetLanguage().empty())
        return document->GetLanguage();
    return wbGetEditorSettings().GetLanguageNameForFile(document->GetFullPath());
}

void wbSourceEditorView::ShowDocumentPlace(wbSourceEditorDocument* document)
{
    wbSourceEditorCtrl* editor = m_codeWindow->GetEditor();
    // Scrolled first, then the caret, which GotoPos brings into view if it lies elsewhere. The
    // stored place may be from a longer text: a caret at 900 goes to 700 when the text ends there.
    editor->ScrollToLine(document->GetFirstVisibleLine());
    editor->GotoPos(std::min(document->GetCaretPosition(), editor->GetLength()));
    m_codeWindow->Show();
}

bool wbSourceEditorView::Activate()
{
    auto* document = wxDynamicCast(GetDocument(), wbSourceEditorDocument);
    auto* container = wxDynamicCast(GetViewWindow(), pmViewContainerWindow);
    if (!document || !container || !m_codeWindow)
        return false;
    container->Show();
    if (!IsSmallDisplay(600))
        container->ShowHeader(document->GetTitle());
    // Has to come before the load, which finds the encoding and records the file time through this
    // pointer.
    m_codeWindow->SetDocument(document);
    // Edits that could not be written when the view closed come back over
    // the file's text, as one step to undo, still to be saved.
    const bool heldEdits = document->IsModified() && document->IsLoaded();
    // Taken, like the flag above, before ReloadFromFile, because loading clears the document's
    // modified mark.
    const wxString held = document->GetText();
    document->SetLoaded(false);
    if (wxFileName::FileExists(document->GetFullPath()))
        ReloadFromFile(document);
    if (heldEdits)
    {
        m_codeWindow->GetEditor()->SetText(held);
        // From here on the editor has the text, and the document's copy would merely grow stale.
        document->SetText(wxEmptyString);
        if (!document->IsModified())
            document->SetModified(true);
        // Shown again because the file's text may have been shorter than the held one. With the
        // caret stored at 900, a file of 700 and a held text of 1000, the reload stopped at 700
        // and this puts the caret back at 900.
        ShowDocumentPlace(document);
    }
    m_codeWindow->GetEditor()->ScrollToColumn(0);
    return true;
}

bool wbSourceEditorView::ReloadFromFile(pmDocument* pmDoc)
{
    auto* document = wxDynamicCast(pmDoc, wbSourceEditorDocument);
    if (!m_codeWindow || !document)
        return false;
    const wxString path = document->GetFullPath();
    // ChangeValue sets the field without sending a text event. It comes before LoadFile because
    // the file time is recorded when the field and the document's path agree.
    m_codeWindow->GetFilenameCtrl()->ChangeValue(path);
    m_codeWindow->GetEditor()->SetLanguage(ChooseLanguage(document), true);
    m_codeWindow->LoadFile(path);
    document->RecordFileTime();
    ShowDocumentPlace(document);
    return true;
}

bool wbSourceEditorView::TransferFromDocument(pmDocument* pmDoc)
{
    auto* document = wxDynamicCast(pmDoc, wbSourceEditorDocument);
    if (!m_codeWindow || !document)
        return true;
    m_codeWindow->GetFilenameCtrl()->ChangeValue(document->GetFullPath());
    wbSourceEditorCtrl* editor = m_codeWindow->GetEditor();
    editor->SetLanguage(ChooseLanguage(document), true);
    // The document's text becomes the starting point and not an edit, so undo cannot go back to
    // what the editor showed before.
    editor->SetTextWithoutUndo(document->GetText());
    ShowDocumentPlace(document);
    return true;
}

bool wbSourceEditorView::TransferToDocument(pmDocument* pmDoc)
{
    auto* document = wxDynamicCast(pmDoc, wbSourceEditorDocument);
    if (m_codeWindow && document)
    {
        document->SetText(m_codeWindow->GetEditor()->GetAllText());
        // Kept with the text so that a save without a window writes the encoding the editor was
        // using.
        document->SetHeldEncoding(m_codeWindow->GetEditor()->GetFileEncoding());
        document->SetLoaded(true);
    }
    return true;
}

bool wbSourceEditorView::Close(bool hide)
{
    auto* document = wxDynamicCast(GetDocument(), wbSourceEditorDocument);
    bool keepEdits = false;
    if (m_codeWindow && document)
    {
        wbSourceEditorCtrl* editor = m_codeWindow->GetEditor();
        // Stored first and whether or not the save succeeds; ShowDocumentPlace uses it at the next
        // activation.
        document->SetEditorPlace(editor->GetFirstVisibleLine(), editor->GetCurrentPos());
        // An edit not yet marked on the document counts as well.
        const bool modified = document->IsModified() || editor->IsModified();
        // A failed save matters when the editor still has changes. In the other case a leftover
        // mark is cleared: pressing Delete at the end of the text marks the document but changes
        // nothing, Save then returns true without touching the mark, and the branch below removes
        // it.
        if (modified && !document->Save() && editor->IsModified())
        {
            // The write failed and the user gave up: the document keeps the
            // edits, still modified, for the next activation or save.
            TransferToDocument(document);
            if (!document->IsModified())
                document->SetModified(true);
            keepEdits = true;
        }
        else if (document->IsModified())
            document->SetModified(false);
    }
    // Held edits keep the loaded state, since Activate looks for modified and loaded together.
    // Otherwise the document's text is out of date and is read again when needed.
    if (document && !keepEdits)
        document->SetLoaded(false);
    // Comes after the save, which needs the document. From now on the editor's handlers find no
    // document and cannot mark one that is closed.
    if (m_codeWindow)
        m_codeWindow->SetDocument(nullptr);
    if (hide && GetViewWindow())
        GetViewWindow()->Hide();
    return true;
}

void wbSourceEditorView::SetFocus()
{
    if (m_codeWindow)
        m_codeWindow->GetEditor()->SetFocus();
}

bool wbSourceEditorView::ShowProperties(wxWindow* parent)
{
    auto* document = wxDynamicCast(GetDocument(), wbSourceEditorDocument);
    if (!document || !m_codeWindow)
        return false;
    wbSourceEditorCtrl* editor = m_codeWindow->GetEditor();
    // The caret's line is counted from zero and shown from one. The data is constant so that it
    // can be compared with the dialog's answer below.
    const wbCodeEditorData data(document->GetFullPath(), editor->GetLanguage(),
                                editor->GetNumberOfLines(),
                                editor->LineFromPosition(editor->GetCurrentPos()) + 1);
    wbCodeEditorPropertiesDialog dialog(data, parent, 4400, _("Document properties"),
                                        wxDefaultPosition, wxSize(400, 300),
                                        wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER |
                                            wxTAB_TRAVERSAL);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxString language = dialog.GetData().m_language;
    if (language != data.m_language)
    {
        // Stored on the document, where ChooseLanguage prefers it to the file name at later
        // activations.
        document->SetLanguage(language);
        editor->SetLanguage(language, true);
        if (!document->IsModified())
            document->SetModified(true);
        // The language is written by WriteProperties and is not part of the source file, so the
        // project has to be saved for the choice to last.
        if (document->GetProject())
            document->GetProject()->SetModified(true);
    }
    return true;
}

void wbSourceEditorView::OnUndo(wxCommandEvent&)
{
    // Calls the editor directly and not through wbSourceEditorCtrl::OnUndo, which would mark the
    // document first. The editor's idle check can still mark it once the text differs from the
    // saved one.
    if (m_codeWindow)
        m_codeWindow->GetEditor()->Undo();
}

void wbSourceEditorView::OnRedo(wxCommandEvent&)
{
    if (m_codeWindow)
        m_codeWindow->GetEditor()->Redo();
}

void wbSourceEditorView::OnUpdateUndo(wxUpdateUIEvent& event)
{
    // Without a code window the event is left alone, neither enabling nor disabling the command.
    if (m_codeWindow)
        event.Enable(m_codeWindow->GetEditor()->CanUndo());
}

void wbSourceEditorView::OnUpdateRedo(wxUpdateUIEvent& event)
{
    if (m_codeWindow)
        event.Enable(m_codeWindow->GetEditor()->CanRedo());
}
