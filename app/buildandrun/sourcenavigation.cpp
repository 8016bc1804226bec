// From a compiler message in the Output pane to the source line it names,
// the word a code page offers for help and adding source files.
#include "app/buildandrun/codemodule.h"
#include "app/appmenuids.h"
#include "app/dialogmodule.h"
#include "app/appmodule.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <vector>

#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codeeditor/codeeditorctrl.h"
#include "codeeditor/sourcecodewindow.h"
#include "codeeditor/sourceeditor.h"
#include "codegen/projectfiles.h"
#include "codegen/projectsymbols.h"
#include "widgets/htmlhelpenh.h"
#include "editor/codetabs.h"
#include "editor/dialogview.h"
#include "editor/elementviews.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

namespace
{
// Puts the caret on the 1-based line, scrolls it to the top when it lies
// above the view, and selects the whole line.
void ShowLine(wbCodeEditorCtrl* editor, int line)
{
    // Does nothing without an editor, so callers can pass GetEditor()'s result straight in. A line
    // below 1 skips the move, and the line the caret is already on gets focus and is selected.
    if (!editor)
        return;
    if (line >= 1)
    {
        editor->GotoLine(line - 1);
        if (editor->GetFirstVisibleLine() > line - 1 || editor->GetFirstVisibleLine() + editor->LinesOnScreen() <= line - 1)
            editor->SetFirstVisibleLine(line - 1);
    }
    editor->SetFocus();
    // The line is read back from the caret, not computed from the argument, because the editor
    // clamps a number past the end to the last line. The selection stops before the line ending.
    const int current = editor->GetCurrentLine();
    editor->SetSelection(editor->PositionFromLine(current), editor->GetLineEndPosition(current));
}
}  // namespace

void wbCodeModule::OnGoToSourceLine(wxCommandEvent&)
{
    // Each step tests the one before, so a null manager, runner or output window ends here
    // quietly. A hidden output pane also ends it, since the line under its caret is what gets
    // followed.
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    wbProcessRunner* runner = wbGetProcessRunner();
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    if (!project || !output || !output->IsShownOnScreen())
        return;
    const wxString configuration = runner->GetProcessConfigurationName();
    // Only the messages of the current project's own build lead anywhere.
    if (configuration.empty() || runner->GetProcessProject() != project)
        return;
    const wxString line = output->GetCurrentLineText();
    if (!line.empty())
        GoToErrorLocation(line, project, configuration);
}

// The message format depends on the compiler, so the configuration's document leads to its
// template, and that template splits the line into file, line and column. False means that the
// configuration or template was not found, the line names no location, or GoToFileLine found no
// match.
bool wbCodeModule::GoToErrorLocation(const wxString& line, pmProject* project,
                                       const wxString& configurationName)
{
    wbConfigDataDocument* configuration = FindConfigDataDocument(project, configurationName);
    wbConfigDataTemplate* kind =
        configuration ? wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName()) : nullptr;
    if (!kind)
        return false;
    wxString file;
    int lineNumber = 0;
    int column = 0;
    if (!kind->ParseErrorLocation(line, file, lineNumber, column))
        return false;
    return GoToFileLine(project, file, lineNumber, column);
}

// Walks the project's implementation documents in collected order and stops at the first match.
// Design documents are tried through their generated files, source documents through their own
// filename. The resource file comes last.
bool wbCodeModule::GoToFileLine(pmProject* project, const wxString& filename, int line, int column)
{
    // Only the last path component is compared, so "../src/main.cpp" and "main.cpp" both look for
    // "main.cpp". Of two documents with the same file name in different folders, the first one
    // collected is taken.
    const wxString name = wxFileName(filename).GetFullName();
    std::vector<pmDocument*> documents;
    CollectImplementationDocuments(project, documents);
    pmProjectManager* manager = pmGetProjectManager();
    for (pmDocument* document : documents)
    {
        if (wxDynamicCast(document, wbDialogDocument))
        {
            // A design document is finished with here whether it matched or not, because the
            // source document test below cannot apply to it.
            if (GoToElementFileLine(document, name, line, column))
                return true;
            continue;
        }
        if (!wxDynamicCast(document, wbSourceEditorDocument) ||
            wxFileName(document->GetFilename()).GetFullName() != name || !manager)
            continue;
        // The document has to be opened before GetView() is asked for its code window. If there is
        // still no source view or window, the search goes on with the next document.
        manager->OpenDocument(document);
        auto* view = wxDynamicCast(document->GetView(), wbSourceEditorView);
        if (!view || !view->GetCodeWindow())
            continue;
        ShowLine(view->GetCodeWindow()->GetEditor(), line);
        return true;
    }
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    wxArrayString resource;
    // Here the filename is compared as it was given, not by its last component. A match is
    // reported as found without opening a page.
    if (data && AddResourceImplementationFile(resource, data, project->GetDataFolder(), false) &&
        resource.Index(filename) != wxNOT_FOUND)
        return true;
    return false;
}

// Works on the top-level design, since its element holds the two filename properties. The
// implementation name is tested before the header name, so it wins if both are equal. False lets
// GoToFileLine try the next document.
bool wbCodeModule::GoToElementFileLine(pmDocument* document, const wxString& filename, int line, int)
{
    auto* design = wxDynamicCast(document, wbDialogDocument);
    wbDialogDocument* top = design ? design->GetTopDialogDocument() : nullptr;
    wbProxy* element = top ? top->GetElement() : nullptr;
    if (!element)
        return false;
    const wxString name = wxFileName(filename).GetFullName();
    int page;
    if (wxFileName(element->GetPropertyString(wxT("Implementation filename"))).GetFullName() == name)
        page = wbDialogView::PAGE_IMPLEMENTATION;
    else if (wxFileName(element->GetPropertyString(wxT("Header filename"))).GetFullName() == name)
        page = wbDialogView::PAGE_HEADER;
    else
        return false;
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return false;
    // The whole design is opened, and the nested document is passed along only when the message
    // was traced through one. The view is looked up afterwards, so that a design just opened has
    // one to find.
    manager->OpenDocument(top, true, document != top ? document : nullptr);
    if (wbDialogView* view = wbElementViews::FindView(top))
        view->GoToSourceLine(page == wbDialogView::PAGE_IMPLEMENTATION, line - 1);
    return true;
}

// Returns the editor of the code page now in front of the selected design. Null means no design,
// no view, no book, or a page without source text such as the designer itself, so callers must
// check.
wbCodeEditorCtrl* wbCodeModule::GetCurrentCodeEditor()
{
    pmProjectManager* manager = pmGetProjectManager();
    auto* design = manager ? wxDynamicCast(manager->GetSelectedObject(1), wbDialogDocument) : nullptr;
    wbDialogView* view = design ? wbElementViews::FindView(design) : nullptr;
    wxBookCtrlBase* book = view ? view->GetBook().GetBookCtrl() : nullptr;
    if (!book)
        return nullptr;
    wbDialogEditorCodeWindow* tab = nullptr;
    switch (book->GetSelection())
    {
    case wbDialogView::PAGE_IMPLEMENTATION:
        tab = view->GetImplementationTab();
        break;
    case wbDialogView::PAGE_HEADER:
        tab = view->GetHeaderTab();
        break;
    case wbDialogView::PAGE_XRC:
        tab = view->GetXRCTab();
        break;
    // Pages other than the three code pages leave the tab null, which the return below turns into
    // a null editor.
    default:
        break;
    }
    return tab ? tab->GetEditor() : nullptr;
}

// Accepts a selection of up to 39 characters without a space or line break. "wxButton" is returned
// as it stands, while "wx Button" or a selection across two lines gives an empty string. No editor
// gives an empty string too, which ShowClassHelp takes as no word.
wxString wbCodeModule::GetSelectedWordForHelp()
{
    wbCodeEditorCtrl* editor = GetCurrentCodeEditor();
    const wxString word = editor ? editor->GetSelectedText() : wxString();
    if (word.length() >= 40 || word.find_first_of(wxT(" \r\n")) != wxString::npos)
        return wxString();
    return word;
}

void wbCodeModule::OnAddSourceFiles(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    pmDocument* folder = manager ? manager->GetSelectedObject(2) : nullptr;
    // Climbs from the selection to the nearest document that can hold children, so selecting a
    // file adds beside it. Running out of parents leaves null, and nothing is added.
    while (folder && !folder->CanHaveChildren())
        folder = folder->GetParent();
    if (!project || !folder)
        return;
    wxString chosenFolder;
    const wxArrayString files = ChooseFilesToOpen(
        _("Choose new or existing filenames"), _("Choose new or existing filenames"), project->GetDataFolder(),
        _("C/C++ files (.cpp;.c;.cc;.cxx;.c++;.h;.hpp;.hxx;.h++)|*.cpp;*.c;*.cc;*.cxx;*.c++;*.h;*.hpp;*.hxx;*.h++|"
          "All files (*)|*"),
        wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &chosenFolder);
    for (size_t i = 0; i < files.size(); ++i)
    {
        // A relative result keeps only its file name and is placed in the chosen folder:
        // "sub/a.cpp" becomes the chosen folder plus "/a.cpp". Absolute paths are used unchanged.
        const wxString path =
            wxIsAbsolutePath(files[i]) ? files[i] : chosenFolder + wxT("/") + wxFileName(files[i]).GetFullName();
        // The fourth argument is true for the last file alone: three files pass false, false,
        // true.
        AddSourceFileDocument(project, path, folder, i + 1 == files.size(), false);
    }
}

void wbCodeModule::ShowClassHelp()
{
    pmProjectManager* manager = pmGetProjectManager();
    auto* document = manager ? wxDynamicCast(manager->GetSelectedObject(2), wbDialogDocument) : nullptr;
    wbAppModule* shell = wbAppModule::Find();
    if (!document || !document->GetElement() || !shell)
        return;
    // Books are loaded before the bookshelf is shown, because the test below gives up when the
    // help data lists none.
    shell->LoadHelpBooks();
    wxHtmlHelpControllerEnh* help = shell->ShowBookshelf();
    if (!help || help->GetHelpData()->GetBookRecArray().empty())
        return;
    // A word selected on a code page wins over the class's own help page, which is the fallback
    // when nothing usable is selected.
    wxString topic = GetSelectedWordForHelp();
    if (topic.empty())
        topic = document->GetElement()->GetClassHelpPage();
    // A topic no book knows would make the help window search and say so
    // in a message box of its own: the contents stand in for it.
    if (!topic.empty() && !help->GetHelpData()->FindPageByName(topic).empty())
        help->Display(topic);
    else
        help->DisplayContents();
}

void wbCodeModule::OnHelpOnClass(wxCommandEvent&)
{
    ShowClassHelp();
}

wxIMPLEMENT_DYNAMIC_CLASS(wbCodeModule, pmModule);

// The cast gives null when the lookup yields nothing or a module of another class, so callers must
// check the result.
wbCodeModule* wbCodeModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbCodeModule)), wbCodeModule);
}

// Connects three commands to their handlers. The enabling of the last two is bound separately in
// BindCodeCommands, so both methods have to run for those items to work fully.
void wbCodeModule::BindNavigationCommands()
{
    Bind(wxEVT_MENU, &wbCodeModule::OnHelpOnClass, this, wbID_HELP_ON_CLASS);
    // The lambda captures nothing and asks for the current selection each time. It repeats the
    // document and element test of ShowClassHelp, so the item is grey where that method would
    // return at once.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) {
        pmProjectManager* manager = pmGetProjectManager();
        auto* document = manager ? wxDynamicCast(manager->GetSelectedObject(2), wbDialogDocument) : nullptr;
        event.Enable(document && document->GetElement());
    }, wbID_HELP_ON_CLASS);
    Bind(wxEVT_MENU, &wbCodeModule::OnGoToSourceLine, this, wbID_GO_TO_SOURCE_LINE);
    Bind(wxEVT_MENU, &wbCodeModule::OnAddSourceFiles, this, wbID_ADD_SOURCE_FILES);
}
