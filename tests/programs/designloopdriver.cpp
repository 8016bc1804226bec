// The designer through the loop a user runs all day: edit, see, build and
// test. The whole program, started as the real one starts, makes a new
// project with the standard GCC configurations and a dialog (the wizard's
// and the new-dialog dialog's answers given in code), then plays the user's
// part with real input: every click and key of the step under test goes
// through the X server (xdotool). The test that starts this program
// (tests/app/designloop_test.cpp) reads the report it writes and checks the
// files it leaves.
//
// The environment says what to do:
//   FW_LOOP=build       Generate Makefile from the Build menu and Build
//                       Project (F8) on the new project, the tool bar left
//                       as it starts;
//   FW_LOOP=surface     the new dialog's size and properties, a button from
//                       the palette, a longer label and a wider border seen
//                       on the surface, Refresh Window (F7);
//   FW_LOOP=paste       a check box with a member variable copied and
//                       pasted with Ctrl+C and Ctrl+V, then Regenerate All;
//   FW_LOOP=keys        a text control on the surface holds the keyboard:
//                       Undo and Copy, Alt+2, F11, F5 and Delete;
//   FW_LOOP=testwindow  the test window (F5) left by OK, Cancel and Escape,
//                       the design's name after it and in the saved
//                       project, and a tall design tested with XRC (F6);
//   FW_LOOP=buttonrow   the test window (F5) of a design whose OK and
//                       Cancel sit in a standard dialog button sizer, left
//                       by each of them: the designer's selection stays;
//                       each test window between "test window by <way>
//                       begins" and "... ends";
//   FW_LOOP=gridbag     a grid-bag sizer's highlighted cell moved with
//                       Alt+Down after the design was undocked and docked
//                       in multi-document mode;
//   FW_LOOP=altdown     Alt+Down (Next Document) with a control on the
//                       surface holding the keyboard, in the single and
//                       the multi-document mode: the tree, the grid and
//                       the surface all go to the next control;
//   FW_LOOP=altdelete   a button deleted with Alt+Delete (Delete
//                       Document), which asks first;
//   FW_LOOP=treemove    a button dragged before another in the project
//                       tree and the move undone with Ctrl+Z: its
//                       identifier value stays;
//   FW_LOOP=multidoc    in multi-document mode a changed design keeps its
//                       "*" in the frame's title and its tab while another
//                       design is opened, and View > Close Document asks
//                       about the changes;
//   FW_LOOP=undock      in multi-document mode the design undocked with
//                       View > Undock Window, saved and changed in its
//                       frame's property grid (the main window's title
//                       marks the change), and docked again with
//                       View > Dock Window in its own frame, then F1; the error
//                       output between the two lines "undock begins" and
//                       "undock ends" holds what the toolkit said;
//   FW_LOOP=frametools  a frame design given a tool bar and two tools
//                       from the palette: the surface shows them;
//   FW_LOOP=undoadd     a project without a design: Element > Add Dialog
//                       names the dialog the application's main window in
//                       the same step, which Ctrl+Z does not part;
//   FW_LOOP=stocklabel  a button's own label, then a stock identifier
//                       typed as its Id name: the label that goes is
//                       named in the Output pane, and Ctrl+Z brings it
//                       back;
//   FW_LOOP=search      the project searched from the Search page, typed
//                       as a user types, for the designs' class and
//                       identifier names: the rows and their dates; a hit
//                       clicked between "search hit begins" and "search
//                       hit ends", then the other design's tree item
//                       between "tree click begins" and "tree click ends";
//   FW_LOOP=small       on a small display: the property grid
//                       shows a useful number of rows and every tool of
//                       the main tool bar is within reach; F1 between
//                       "F1 begins" and "F1 ends";
//   FW_LOOP=debugger    with the compiler in a folder of its own, which
//                       holds no gdb: Build > Debug Project, a program put
//                       where the designer looks for it, Debug Project
//                       again: gdb runs, and its
//                       console gets the page's height but the tool
//                       strip's; the error output between "debugger page
//                       begins" and "debugger page ends" holds what the
//                       toolkit said; "quit" typed ends gdb;
//   FW_LOOP=settingsgrids  the settings dialog (Ctrl+T), its pages with
//                       a grid clicked in its tree: each row's name shows
//                       whole;
//   FW_LOOP=room        View > Multi-Document Mode on (between
//                       "multi-document mode on begins" and "... ends"),
//                       the design undocked and docked (the dock between
//                       "dock begins" and "dock ends"), a second design
//                       added, the mode off:
//                       the design surface keeps its room; then File > Exit, which saves the
//                       settings as a user's exit does;
//   FW_LOOP=restore     the surface measured at the start, squeezed by a
//                       drag of its sash, and given its room again by
//                       View > Restore Default Layout (between "restore
//                       begins" and "restore ends");
//   FW_LOOP=outputpane  the Output pane hidden with Shift+Ctrl+O, then
//                       Build > Clean Project (with a make that takes its
//                       time): the pane comes at the height kept for it and
//                       keeps its height when the end of the clean hides it;
//   FW_LOOP=firstbuild  Build Project (F8) on the new project, which writes
//                       its makefile and adds it to Sources: the Output
//                       pane says so once; F12 while make runs stops it
//                       and the pane says so; a second F8 adds nothing;
//   FW_LOOP=recent      the new dialog's top sizer selected in the tree
//                       and the property editor alike after Add Dialog;
//                       the project saved and picked again from File > 1,
//                       then an XRC file of its name: each said to be in
//                       use, the project left open as it was;
//   FW_LOOP=textheight  a text control inserted from the palette, as high
//                       as in a program, then more controls after it
//                       (among them a choice, a combo box and a spin
//                       control): each keeps its height on the surface;
//   FW_LOOP=popup       the main tool bar's Element tool clicked: its popup
//                       of top-level elements and its labels, and "p" typed
//                       in it adds a panel design;
//   FW_LOOP=analysis    a design with ten empty sizers analysed from the
//                       Analysis tab's Analyze Now, at the start and after
//                       View > Restore Default Layout: the findings list
//                       shows rows enough to read them; then each page of
//                       the low pane clicked in turn; all of it between
//                       "analysis begins" and "analysis ends";
//   FW_LOOP=analysislink a design with an empty sizer analysed while a
//                       second design is shown; the finding's link
//                       ("Click here to see this element") clicked on the
//                       Analysis page, in the single and the
//                       multi-document mode: the element's design comes
//                       into the main view with the element selected; each
//                       click between "analysis link <mode> begins" and
//                       "... ends";
//   FW_LOOP=redock      in multi-document mode the design undocked with
//                       View > Undock Window and docked again with the
//                       keys of View > Dock Window in its own frame, twice:
//                       the frame undocked after a dock takes the keys too;
//   FW_LOOP=analyzeproject  a design with ten empty sizers analysed by
//                       Tasks > Analyze Project, at the start and after
//                       View > Restore Default Layout: the Analysis page
//                       opens with six rows and the description whole;
//   FW_LOOP=front       in multi-document mode the design undocked, then
//                       F8, F5 and Ctrl+F9 pressed in its frame: the frame
//                       stays over the main window with the keyboard; then
//                       a click in the main window's Search field takes
//                       the keys;
//   FW_LOOP=bookfocus   two notebooks and a book of every other kind, with a
//                       page each, put on the surface from the palette,
//                       then View > Multi-Document Mode on and off, between
//                       "book focus begins" and "book focus ends";
//   FW_LOOP=modeswitch  an XRC file imported into a project of the XRC
//                       working mode, then the project switched to C++ on
//                       the settings dialog's XRC Generation page (Ctrl+T,
//                       the page's tree item clicked, the mode picked from
//                       its box by a click, Up, Up and Return, OK
//                       clicked): identifiers named as the file names its
//                       objects are renamed, and the Output pane says
//                       which;
//   FW_LOOP=imported    a project with a global XRC file: File > Import
//                       Dialog from RC, F6 on that design; File > Import
//                       Dialog from XRC of a dialog with a command link,
//                       its stand-in clicked on the surface, File > Export
//                       XRC, F6; then a control of the first design clicked
//                       in the tree; that design's code page read to its
//                       end and left for the Editor page, then View >
//                       Multi-Document Mode; each step given seconds to
//                       settle, all between "imported designs begins" and
//                       "... ends";
//   FW_LOOP=escape      every modal window met as a user meets it and
//                       left by Escape: the test windows (F5, F6) of a
//                       design of every top-level kind, then each command
//                       of the main window's menus that opens one, each
//                       window between "modal windows begin" and "... end";
//   FW_LOOP=previews    an imported frame laid out by an AUI manager, an
//                       imported MDI parent frame with a child frame and a
//                       dialog design taller than the display, each tested
//                       with XRC (F6), between "previews begin" and
//                       "previews end";
//   FW_LOOP=sheetpage   Element > Add Property Sheet Dialog, then a panel
//                       from the palette as its page, between "sheet page
//                       begins" and "sheet page ends";
//   FW_LOOP_FOLDER      where the new project goes;
//   FW_LOOP_REPORT      the report: one line per step, "ok" or "FAILED".
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/cmdproc.h>
#include <wx/combobox.h>
#include <wx/evtloop.h>
#include <wx/eventfilter.h>
#include <wx/dir.h>
#include <wx/display.h>
#include <wx/sizer.h>
#include <wx/splitter.h>
#include <wx/ffile.h>
#include <wx/filehistory.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/html/htmlcell.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/notebook.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/toolbar.h>
#include <wx/weakref.h>
#include <wx/treectrl.h>
#include <wx/mdi.h>
#include <wx/xrc/xh_aui.h>
#include <wx/xrc/xmlres.h>

#include <algorithm>
#include <functional>
#include <map>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <unistd.h>
#include <utility>
#include <vector>

#include "app/app.h"
#include "app/appmenuids.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/dialogmodule.h"
#include "app/window/maintoolbar.h"
#include "codeeditor/codeeditorctrl.h"
#include "app/buildandrun/configchoice.h"
#include "app/buildandrun/outputwindow.h"
#include "app/debug/debuggerwindow.h"
#include "editor/propertyeditorctrl.h"
#include "app/settings/configurationsettingspage.h"
#include "app/settings/pathsettingspage.h"
#include "app/settings/globaldefaultspage.h"
#include "widgets/besttoolbar.h"
#include "app/commands/elementcommands.h"
#include "app/commands/newprojectcommand.h"
#include "app/commands/openfiles.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/buildandrun/standardconfigurationsdialog.h"
#include "app/importers/xrcopen.h"
#include "app/importers/xrcpreview.h"
#include "app/settings/xrcsettingspage.h"
#include "app/project/projecthooks.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codegen/xrcimport.h"
#include "dialogs/addfunctiondialog.h"
#include "dialogs/newprojectwizard.h"
#include "editor/codetabs.h"
#include "editor/designcanvas.h"
#include "editor/dialogview.h"
#include "editor/editorwindow.h"
#include "editor/elementbrowser.h"
#include "editor/elementpropertyeditor.h"
#include "editor/elementtree.h"
#include "elements/containers/testrundialog.h"
#include "elements/window/gridbagsizerproxy.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/searchpage.h"
#include "framework/settingsdialog.h"
#include "framework/panes/tabctrl.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/programs/windowtree.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "support/xinput.h"

using namespace fwtest;

namespace
{
wxString Env(const char* name)
{
    const char* value = std::getenv(name);
    return value ? wxString::FromUTF8(value) : wxString();
}

// The report, written line by line so that a run that dies still says how
// far it came.
class Report
{
public:
    explicit Report(const wxString& path) : m_file(path, wxT("w")) {}
    void Line(const wxString& text)
    {
        if (m_file.IsOpened())
        {
            m_file.Write(text + wxT("\n"), wxConvUTF8);
            m_file.Flush();
        }
        std::fprintf(stderr, "loop: %s\n", (const char*)text.utf8_str());
    }
    bool Step(const wxString& name, bool ok, const wxString& detail = wxString())
    {
        Line(name + (ok ? wxT(" ok") : wxT(" FAILED")) + (detail.empty() ? wxString() : wxT(" ") + detail));
        m_failed = m_failed || !ok;
        return ok;
    }
    bool Failed() const { return m_failed; }

private:
    wxFFile m_file;
    bool m_failed = false;
};

Report* g_report = nullptr;

// A toolkit assertion fails the run, and says where.
void RecordAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    if (g_report)
        g_report->Step(wxT("assertion"), false,
                       wxString::Format(wxT("%s(%d): assert \"%s\" failed in %s(): %s"), file, line, condition,
                                        function, message));
}

// Answers what the designer asks as a user would: yes, OK. Each question
// goes into the report.
class UserAnswers : public wbMessageAnswerer
{
public:
    explicit UserAnswers(Report& report) : m_report(report) {}
    int Answer(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        m_lastMessage = message;
        wxString oneLine = message;
        oneLine.Replace(wxT("\n"), wxT(" "));
        m_report.Line(wxT("asked ") + caption + wxT(": ") + oneLine);
        return (style & wxYES_NO) ? wxYES : wxOK;
    }

    const wxString& LastMessage() const { return m_lastMessage; }

    // The file the next file dialog picks; none picks nothing.
    void NextFile(const wxString& path) { m_nextFile = path; }
    wxString ChooseFile(const wxString& message, const wxString&, const wxString&, const wxString&) override
    {
        m_report.Line(wxT("file asked: ") + message + wxT(": ") + m_nextFile);
        return std::exchange(m_nextFile, wxString());
    }

private:
    Report& m_report;
    wxString m_lastMessage;
    wxString m_nextFile;
};

// The first design is the dialog Prefs; those after it get names of their
// own, and a frame is a frame.
bool AnswerNewDialog(int kind, const wxString&, const wxString&, wxWindow*, wbNewElementAnswers& answers)
{
    static int made = 0;
    const wxString suffix = made++ ? wxString::Format(wxT("%d"), made) : wxString();
    const bool frame = kind == wbKIND_FRAME;
    answers.m_title = (frame ? wxT("Main") : wxT("Preferences")) + suffix;
    answers.m_className = (frame ? wxT("MainFrame") : wxT("Prefs")) + suffix;
    answers.m_implementationFilename = answers.m_className.Lower() + wxT(".cpp");
    answers.m_headerFilename = answers.m_className.Lower() + wxT(".h");
    answers.m_baseClass = frame ? wxT("wxFrame") : wxT("wxDialog");
    return true;
}

// A design of any top-level kind, named after its kind's number, with the
// base class its kind starts from.
bool AnswerTopLevelKind(int kind, const wxString&, const wxString&, wxWindow*, wbNewElementAnswers& answers)
{
    answers.m_title = wxString::Format(wxT("Kind%d"), kind);
    answers.m_className = answers.m_title;
    answers.m_implementationFilename = answers.m_className.Lower() + wxT(".cpp");
    answers.m_headerFilename = answers.m_className.Lower() + wxT(".h");
    answers.m_baseClass = wbGetNewElementBaseClass(kind);
    return true;
}

pmDocument* FindChildTitled(pmDocument* parent, const wxString& title)
{
    if (!parent)
        return nullptr;
    for (pmDocument* child : parent->GetChildren())
        if (child->GetTitle() == title)
            return child;
    return nullptr;
}

// The project's first dialog design.
wbDialogDocument* FirstDialog(pmProject* project)
{
    pmDocument* windows = project ? FindChildTitled(project->GetRootDocument(), wxT("Windows")) : nullptr;
    if (!windows)
        return nullptr;
    for (pmDocument* child : windows->GetChildren())
        if (auto* design = wxDynamicCast(child, wbDialogDocument))
            if (design->GetElement() &&
                wxString(design->GetElement()->GetClassInfo()->GetClassName()) == wxT("wbDialogProxy"))
                return design;
    return nullptr;
}

wbDialogView* ViewOf(pmDocument* document)
{
    return document ? wxDynamicCast(document->GetView(), wbDialogView) : nullptr;
}

wbProxy* ShownInGrid(pmDocument* design)
{
    wbDialogView* view = ViewOf(design);
    wbPropertyEditor* editor = view ? view->GetPropertyEditor() : nullptr;
    return editor ? editor->GetElement() : nullptr;
}

// Brings the workspace page that holds the window to the front.
void ShowWorkspacePageOf(pmProjectManager* manager, wxWindow* window)
{
    auto* book = wxDynamicCast(manager->GetLayout().GetWorkspace(), wxAuiNotebook);
    for (wxWindow* page = window; book && page && page->GetParent(); page = page->GetParent())
    {
        const int index = book->GetPageIndex(page);
        if (index != wxNOT_FOUND)
        {
            book->SetSelection(index);
            break;
        }
    }
    RunEventsUntil([window] { return window->IsShownOnScreen(); }, 2000);
}

// Selects the document's item in the project tree with a click.
bool SelectInTree(pmProjectManager* manager, pmDocument* document)
{
    wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
    if (!tree || !document || !document->GetTreeItem().IsOk())
        return false;
    if (manager->GetSelectedObject() == document)
        return true;
    ShowWorkspacePageOf(manager, tree);
    tree->EnsureVisible(document->GetTreeItem());
    XSettle(40, 200);
    wxRect rect;
    if (!tree->GetBoundingRect(document->GetTreeItem(), rect, true))
        return false;
    return XClick(tree, [manager, document] { return manager->GetSelectedObject() == document; },
                  wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
}

// Picks the kind in the Elements palette and presses "Insert as child"
// with the parent selected; the element that appeared under the parent, or
// under the element named as where it lands (an element that cannot hold
// it puts it in its own parent).
wbProxy* InsertFromPalette(pmProjectManager* manager, wbProxy* parent, const wxString& kindName,
                           wbProxy* landsIn = nullptr)
{
    wbElementSelectionPanel* palette = wbElementSelectionPanel::Get();
    if (!palette || !SelectInTree(manager, parent->GetOwnDocument()))
        return nullptr;
    ShowWorkspacePageOf(manager, palette);
    wbElementCtrl* tree = palette->GetTree();
    const wxTreeItemId item = tree->FindItem(tree->GetRootItem(), kindName);
    if (!item.IsOk())
        return nullptr;
    tree->EnsureVisible(item);
    XSettle(40, 200);
    wxRect rect;
    if (!tree->GetBoundingRect(item, rect, true) ||
        !XClick(tree, [tree, kindName] { return tree->GetSelectedName() == kindName; },
                wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)))
        return nullptr;
    auto* button = wxDynamicCast(palette->FindWindow(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD), wxButton);
    if (!button)
        return nullptr;
    RunEventsUntil([button] { return button->IsShownOnScreen() && button->IsEnabled(); }, 3000);
    wbProxy* holder = landsIn ? landsIn : parent;
    const std::vector<wbProxy*> before = holder->GetChildren();
    XClick(button, [holder, before] { return holder->GetChildCount() > before.size(); });
    for (wbProxy* child : holder->GetChildren())
        if (std::find(before.begin(), before.end(), child) == before.end())
            return child;
    return nullptr;
}

// Types the text into the property grid's row of that label: a click on the
// row's value, the keys, Enter.
bool TypeIntoProperty(wbPropertyEditor* editor, wbProxy* element, const wxString& label, const wxString& text)
{
    wxPropertyGrid* grid = editor ? editor->GetGrid() : nullptr;
    if (!grid)
        return false;
    // The row may be on another page of the grid: that page is shown, as
    // its tab shows it.
    if (wxPropertyGridManager* pages = editor->GetGridManager())
        for (unsigned page = 0; page < pages->GetPageCount(); ++page)
            if (pages->GetPage(page)->GetPropertyByLabel(label))
            {
                if (int(page) != pages->GetSelectedPage())
                    pages->SelectPage(int(page));
                break;
            }
    XSettle(40, 200);
    RunEventsUntil([grid, label] { return grid->GetPropertyByLabel(label) != nullptr; }, 2000);
    wxPGProperty* row = grid->GetPropertyByLabel(label);
    if (!row)
    {
        wxString labels;
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_ALL); !it.AtEnd(); ++it)
            labels += wxT("|") + (*it)->GetLabel() + wxT("=") + (*it)->GetName();
        std::fprintf(stderr, "loop: no row %s in %s\n", (const char*)label.utf8_str(), (const char*)labels.utf8_str());
        return false;
    }
    grid->EnsureVisible(row);
    XSettle(40, 200);
    const wxRect rect = grid->GetPropertyRect(row, row);
    int x = 0, y = 0;
    grid->CalcScrolledPosition(rect.x, rect.y, &x, &y);
    const wxPoint value(grid->GetSplitterPosition() + 20, y + rect.height / 2);
    wxWindow* surface = grid->GetPanel() ? static_cast<wxWindow*>(grid->GetPanel()) : grid;
    if (!XClick(surface, [grid, row] { return grid->GetSelection() == row && grid->GetEditorControl(); }, value))
    {
        std::fprintf(stderr, "loop: row %s not opened at %d,%d\n", (const char*)label.utf8_str(), value.x, value.y);
        return false;
    }
    grid->GetEditorControl()->SetFocus();
    RunEventsFor(100);
    XDo(wxT("key ctrl+a"));
    XType(text);
    XDo(wxT("key Return"));
    const bool typed =
        RunEventsUntil([element, label, text] { return element->GetPropertyString(label) == text; }, 3000);
    if (!typed)
        std::fprintf(stderr, "loop: row %s holds %s\n", (const char*)label.utf8_str(),
                     (const char*)element->GetPropertyString(label).utf8_str());
    return typed;
}

bool NoTestWindowOpen()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (wxDynamicCast(window, wbTestingDialog) || wxDynamicCast(window, wbXRCTestDialog))
            return false;
    return true;
}

// The test windows the designer shows, met as a user meets them: each is
// left in the way the list says ("ok", "cancel", "escape"; "look" for an
// XRC test, which is measured and closed), and the report tells whether it
// went. A window still open after its way is closed, so the run goes on.
class TestWindowUser : public wxModalDialogHook
{
public:
    explicit TestWindowUser(Report& report) : m_report(report) { Register(); }
    ~TestWindowUser() override { Unregister(); }
    void Next(const wxString& way) { m_way = way; }
    int Seen() const { return m_seen; }
    // Looks at each test window once it is shown, before it is left.
    void WhileShown(std::function<void(wxDialog*)> look) { m_look = std::move(look); }
    // Where the last test window showed its content on the screen, and
    // where the designer's main window stood meanwhile.
    const wxRect& LastPlace() const { return m_place; }
    const wxRect& DesignerPlace() const { return m_designer; }

protected:
    int Enter(wxDialog* dialog) override
    {
        // "aside": another user meets the test windows.
        if (m_way != wxT("aside") && (wxDynamicCast(dialog, wbTestingDialog) || wxDynamicCast(dialog, wbXRCTestDialog)))
            dialog->CallAfter([this, dialog] { Leave(dialog); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Leave(wxDialog* dialog)
    {
        ++m_seen;
        auto closed = [dialog] { return !dialog->IsModal(); };
        RunEventsUntil([dialog] { return dialog->IsShownOnScreen(); }, 3000);
        RunEventsFor(300);
        m_place = wxRect(dialog->ClientToScreen(wxPoint(0, 0)), dialog->GetClientSize());
        if (wxWindow* designer = wxTheApp->GetTopWindow())
            m_designer = designer->GetScreenRect();
        if (m_look)
            m_look(dialog);
        // Without a window manager nobody hands the new window the keyboard:
        // the dialog asks for it, and the pointer rests on it.
        dialog->Raise();
        dialog->SetFocus();
        XMove(dialog, wxPoint(dialog->GetClientSize().x / 2, 5));
        if (wxDynamicCast(dialog, wbXRCTestDialog))
        {
            const wxRect area = wxDisplay(dialog).GetClientArea();
            const wxRect rect = dialog->GetScreenRect();
            m_report.Step(wxT("XRC test window within the display"), area.Contains(rect),
                          wxString::Format(wxT("(display %dx%d, window %d,%d %dx%d)"), area.width, area.height,
                                           rect.x, rect.y, rect.width, rect.height));
            // Over the designer's middle, as the test run's own window
            // comes; the title bar moves the content's middle down.
            const wxPoint off(m_place.x + m_place.width / 2 - m_designer.x - m_designer.width / 2,
                              m_place.y + m_place.height / 2 - m_designer.y - m_designer.height / 2);
            m_report.Step(wxT("XRC test window centred on the designer"), std::abs(off.x) <= 4 && std::abs(off.y) <= 40,
                          wxString::Format(wxT("(content at %d,%d %dx%d, %+d,%+d from the designer's middle)"),
                                           m_place.x, m_place.y, m_place.width, m_place.height, off.x, off.y));
            dialog->Close();
        }
        else if (m_way == wxT("ok") || m_way == wxT("cancel"))
        {
            wxWindow* button = dialog->FindWindow(m_way == wxT("ok") ? wxID_OK : wxID_CANCEL);
            m_report.Step(wxT("test window ") + m_way + wxT(" button"), button && button->IsShownOnScreen());
            if (button)
                XClick(button, closed);
        }
        else if (m_way == wxT("escape"))
            XKeys(dialog, wxT("Escape"));
        else
            RunEventsFor(500);
        const bool left = RunEventsUntil(closed, 3000);
        if (!wxDynamicCast(dialog, wbXRCTestDialog))
            m_report.Step(wxT("test window left by ") + m_way, left);
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }

    Report& m_report;
    wxString m_way;
    int m_seen = 0;
    std::function<void(wxDialog*)> m_look;
    wxRect m_place, m_designer;
};

// A dialog of one kind met as a user meets it, once its own event loop
// runs (the keys that opened it came while the main loop was yielding, and
// a yield inside that one would handle nothing the user sends): the play
// does the user's part. A dialog the play leaves open is cancelled, so that
// the run goes on. A dialog that a played one opens is met after it. The
// keyboard is handed to the dialog first unless the user meets it without
// that help (without a window manager the window under the pointer takes
// the keys).
class DialogUser : public wxModalDialogHook
{
public:
    DialogUser(wxClassInfo* kind, std::function<void(wxDialog*)> play, bool handKeyboard = true)
        : m_kind(kind), m_play(std::move(play)), m_handKeyboard(handKeyboard)
    {
        m_timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Start(); });
        Register();
    }
    ~DialogUser() override { Unregister(); }
    int Seen() const { return m_seen; }
    // The dialogs the play has ended.
    int Played() const { return m_played; }

protected:
    int Enter(wxDialog* dialog) override
    {
        if (dialog->IsKindOf(m_kind) && !m_dialog)
        {
            m_dialog = dialog;
            m_timer.StartOnce(100);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    void Start()
    {
        wxEventLoopBase* loop = wxEventLoopBase::GetActive();
        if (loop && loop->IsYielding())
        {
            m_timer.StartOnce(100);
            return;
        }
        wxWeakRef<wxDialog> dialog(m_dialog);
        ++m_seen;
        RunEventsUntil([dialog] { return !dialog || dialog->IsShownOnScreen(); }, 3000);
        RunEventsFor(300);
        if (dialog && m_handKeyboard)
        {
            dialog->Raise();
            dialog->SetFocus();
        }
        if (dialog)
            m_play(dialog);
        if (dialog && dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        ++m_played;
        m_dialog = nullptr;
    }

    wxClassInfo* m_kind;
    std::function<void(wxDialog*)> m_play;
    bool m_handKeyboard;
    wxDialog* m_dialog = nullptr;
    wxTimer m_timer;
    int m_seen = 0;
    int m_played = 0;
};

// Leaves the dialog by Escape alone, pressed with the pointer resting on
// it; the report names the window, where it came from, and whether Escape
// closed it.
void LeaveByEscape(Report& report, wxDialog* shown, const wxString& from)
{
    wxWeakRef<wxDialog> dialog(shown);
    const wxString name =
        wxString::Format(wxT("%s \"%s\""), dialog->GetClassInfo()->GetClassName(), dialog->GetTitle());
    report.Line(wxT("modal window ") + name + wxT(" from ") + from);
    const wxRect rect = dialog->GetScreenRect();
    XKeys(dialog, wxT("Escape"));
    const wxString keys = XWindowName(XKeyboardWindow());
    const bool closed = RunEventsUntil([dialog] { return !dialog || !dialog->IsModal(); }, 3000);
    report.Step(wxT("Escape closes ") + name + wxT(" from ") + from, closed,
                closed ? wxString()
                       : wxString::Format(wxT("(at %d,%d %dx%d; the keys went to %s)"), rect.x, rect.y, rect.width,
                                          rect.height, keys));
}

namespace
{
// The settings tree's item of the label, at any depth.
wxTreeItemId FindSettingsItem(wxTreeCtrl* tree, const wxTreeItemId& under, const wxString& label)
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(under, cookie); child.IsOk();
         child = tree->GetNextChild(under, cookie))
    {
        if (tree->GetItemText(child) == label)
            return child;
        const wxTreeItemId below = FindSettingsItem(tree, child, label);
        if (below.IsOk())
            return below;
    }
    return wxTreeItemId();
}

// The settings dialog met as a user meets it, the play of a DialogUser: the
// project's working mode set to C++ on the XRC Generation page with the
// pointer and the keys, and OK clicked. Each step is in the report.
void ChooseCppInSettings(Report& report, wxDialog* shown)
{
    auto* dialog = wxDynamicCast(shown, pmSettingsDialog);
    if (!dialog)
        return;
    auto closed = [dialog] { return !dialog->IsModal(); };
    wxTreeCtrl* tree = dialog->GetTree();
    const wxTreeItemId item = FindSettingsItem(tree, tree->GetRootItem(), wxT("XRC Generation"));
    wxComboBox* mode = nullptr;
    for (wxWindow* child : dialog->GetPageArea()->GetChildren())
        if (auto* page = wxDynamicCast(child, wbXRCCodeGenerationSettingsPage))
            mode = wxDynamicCast(page->FindWindow(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE), wxComboBox);
    wxRect rect;
    if (report.Step(wxT("the XRC Generation page in the tree"),
                    item.IsOk() && mode && tree->GetBoundingRect(item, rect, true)))
    {
        tree->ScrollTo(item);
        tree->GetBoundingRect(item, rect, true);
        report.Step(wxT("a click shows the page"),
                    XClick(tree, [mode] { return mode->IsShownOnScreen(); },
                           wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2)));
        // A click opens the box's list at its mode, the last; the keys
        // go up to the first.
        XMove(mode, wxPoint(mode->GetClientSize().x / 2, mode->GetClientSize().y / 2));
        XDo(wxT("click 1"));
        RunEventsFor(700);
        XDo(wxT("key --delay 80 Up Up Return"));
        const bool picked =
            RunEventsUntil([mode] { return mode->GetValue() == wxT("Generate for C++"); }, 3000);
        report.Step(wxT("Up, Up and Return pick Generate for C++"), picked, mode->GetValue());
        if (wxWindow* ok = dialog->FindWindow(wxID_OK))
            report.Step(wxT("OK closes the settings"), XClick(ok, closed));
    }
}
// The pages of the settings dialog whose rows stand in a grid, each clicked
// in the tree: every row's name shows whole in the grid's name column.
void CheckSettingsGrids(Report& report, wxDialog* shown)
{
    auto* dialog = wxDynamicCast(shown, pmSettingsDialog);
    if (!dialog)
        return;
    wxTreeCtrl* tree = dialog->GetTree();
    const struct
    {
        const wxChar* title;
        std::function<wxPropertyEditorCtrl*(wxWindow*)> editor;
    } pages[] = {
        {wxT("Global Defaults"),
         [](wxWindow* w) { auto* p = wxDynamicCast(w, wbGlobalDefaultsSettingsPage); return p ? p->GetEditor() : nullptr; }},
        {wxT("Configurations"),
         [](wxWindow* w) { auto* p = wxDynamicCast(w, wbConfigurationSettingsPage); return p ? p->GetEditor() : nullptr; }},
        {wxT("Paths"),
         [](wxWindow* w) { auto* p = wxDynamicCast(w, wbPathSettingsPage); return p ? p->GetEditor() : nullptr; }},
    };
    // The name column the user sees is the one each grid last painted.
    std::map<wxPropertyGrid*, int> painted;
    for (wxWindow* child : dialog->GetPageArea()->GetChildren())
        for (const auto& page : pages)
            if (wxPropertyEditorCtrl* editor = page.editor(child))
            {
                wxPropertyGrid* grid = editor->GetGrid();
                grid->Bind(wxEVT_PAINT, [&painted, grid](wxPaintEvent& event) {
                    painted[grid] = grid->GetSplitterPosition();
                    event.Skip();
                });
            }
    // The last page first, as End in the tree shows it.
    XKeys(dialog, wxT("End"));
    RunEventsFor(800);
    for (const auto& page : pages)
    {
        wxPropertyEditorCtrl* editor = nullptr;
        for (wxWindow* child : dialog->GetPageArea()->GetChildren())
            if (!editor)
                editor = page.editor(child);
        const wxTreeItemId item = FindSettingsItem(tree, tree->GetRootItem(), page.title);
        wxRect rect;
        if (!report.Step(wxString(page.title) + wxT(" page in the tree"),
                         editor && item.IsOk() && tree->GetBoundingRect(item, rect, true)))
            continue;
        wxPropertyGrid* grid = editor->GetGrid();
        if (!grid->IsShownOnScreen())
        {
            tree->ScrollTo(item);
            tree->GetBoundingRect(item, rect, true);
            XClick(tree, [grid] { return grid->IsShownOnScreen(); },
                   wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            RunEventsFor(500);
        }
        wxString cut;
        int rows = 0;
        for (wxPropertyGridIterator it = grid->GetIterator(wxPG_ITERATE_VISIBLE); !it.AtEnd(); ++it)
        {
            if ((*it)->IsCategory())
                continue;
            ++rows;
            if (grid->GetMarginWidth() + grid->GetTextExtent((*it)->GetLabel()).x > painted[grid])
                cut << wxT(" \"") << (*it)->GetLabel() << wxT("\"");
        }
        report.Step(wxString(page.title) + wxT(" shows its names whole"), rows > 0 && cut.empty(),
                    wxString::Format(wxT("(%d rows, name column %d painted at %d of %d)"), rows,
                                     grid->GetSplitterPosition(), painted[grid], grid->GetClientSize().x) +
                        cut);
    }
    if (wxWindow* cancel = dialog->FindWindow(wxID_CANCEL))
        report.Step(wxT("Cancel closes the settings"), XClick(cancel, [dialog] { return !dialog->IsModal(); }));
}
}  // namespace

class LoopApp : public wbApp
{
public:
    bool OnInit() override
    {
        m_report.reset(new Report(Env("FW_LOOP_REPORT")));
        g_report = m_report.get();
        m_answers.reset(new UserAnswers(*m_report));
        SetMessageAnswerer(m_answers.get());
        const wxString folder = Env("FW_LOOP_FOLDER");
        // The wizard's answers, with the standard configurations of the
        // compiler here, as its configuration page's Standard button adds
        // them.
        wbSetNewProjectWizardAnswerer([folder](wbNewProjectWizard& wizard) {
            wizard.m_projectFolder = folder;
            wizard.m_projectFilename = wxT("Loop");
            wizard.m_userName = wxT("A User");
            wizard.m_workingMode = 0;
            // The imported designs go to a project with a global XRC file.
            if (Env("FW_LOOP") == wxT("imported"))
                wizard.m_xrcFilename = wxT("loop.xrc");
            wizard.m_generateAppClass = true;
            wizard.m_appClassName = wxT("LoopApp");
            wizard.m_appHeaderFilename = wxT("loopapp.h");
            wizard.m_appImplementationFilename = wxT("loopapp.cpp");
            wizard.m_useTemplate = false;
            wbStandardConfigurationsDialog standard(wizard.GetTemporaryProject(), nullptr, nullptr);
            wxStaticCast(standard.FindWindow(wbStandardConfigurationsDialog::ID_COMPILER), wxChoice)
                ->SetStringSelection(wxT("GCC"));
            standard.AddStandardConfigurations();
            return true;
        });
        if (!wbApp::OnInit())
            return false;
        // After start-up, which registers the real new-dialog dialog.
        wbSetNewElementAsker(&AnswerNewDialog);
        wxSetAssertHandler(RecordAssert);
        m_testWindows.reset(new TestWindowUser(*m_report));
        CallAfter(&LoopApp::Drive);
        return true;
    }

private:
    void Drive()
    {
        Report& report = *m_report;
        // The start's windows mapped and drawn before the first step.
        XSettle(100, 500);
        const wxString mode = Env("FW_LOOP");
        if (mode == wxT("undoadd"))
        {
            if (MakeProject(report))
                UndoAddDialog(report);
        }
        else if (MakeProjectWithDialog(report))
        {
            if (mode == wxT("build"))
                Build(report);
            else if (mode == wxT("surface"))
                Surface(report);
            else if (mode == wxT("paste"))
                Paste(report);
            else if (mode == wxT("keys"))
                Keys(report);
            else if (mode == wxT("testwindow"))
                TestWindows(report);
            else if (mode == wxT("buttonrow"))
                ButtonRow(report);
            else if (mode == wxT("gridbag"))
                GridBag(report);
            else if (mode == wxT("altdown"))
                AltDown(report);
            else if (mode == wxT("altdelete"))
                AltDelete(report);
            else if (mode == wxT("treemove"))
                TreeMove(report);
            else if (mode == wxT("multidoc"))
                MultiDocument(report);
            else if (mode == wxT("undock"))
                Undock(report);
            else if (mode == wxT("frametools"))
                FrameTools(report);
            else if (mode == wxT("small"))
                SmallDisplay(report);
            else if (mode == wxT("stocklabel"))
                StockLabel(report);
            else if (mode == wxT("search"))
                SearchDesigns(report);
            else if (mode == wxT("debugger"))
                DebuggerPage(report);
            else if (mode == wxT("settingsgrids"))
                SettingsGrids(report);
            else if (mode == wxT("room"))
                RoomAcrossModes(report);
            else if (mode == wxT("restore"))
                RestoreDefaultLayout(report);
            else if (mode == wxT("outputpane"))
                OutputPaneHeight(report);
            else if (mode == wxT("popup"))
                TopLevelPopup(report);
            else if (mode == wxT("firstbuild"))
                FirstBuild(report);
            else if (mode == wxT("recent"))
                RecentProject(report);
            else if (mode == wxT("textheight"))
                TextHeight(report);
            else if (mode == wxT("analysis"))
                AnalysisPage(report);
            else if (mode == wxT("analysislink"))
                AnalysisLink(report);
            else if (mode == wxT("redock"))
                UndockTwice(report);
            else if (mode == wxT("analyzeproject"))
                AnalyzeProject(report);
            else if (mode == wxT("front"))
                UndockedFrameInFront(report);
            else if (mode == wxT("bookfocus"))
                BookFocus(report);
            else if (mode == wxT("modeswitch"))
                SwitchToCppMode(report);
            else if (mode == wxT("imported"))
                ImportedDesigns(report);
            else if (mode == wxT("keptname"))
                TestWindowOfAKeptName(report);
            else if (mode == wxT("escape"))
                EveryModalWindowLeavesByEscape(report);
            else if (mode == wxT("previews"))
                PreviewsAsTheLoaderBuildsThem(report);
            else if (mode == wxT("sheetpage"))
                SheetPage(report);
            else
                report.Step(wxT("mode ") + mode, false);
        }
        report.Line(report.Failed() ? wxT("end FAILED") : wxT("end ok"));
        // A user's exit ends the program its own way: the settings are
        // written on the way out.
        if (m_exiting)
            return;
        SetMessageAnswerer(nullptr);
        // The process ends here, so that no closing question waits for a
        // user.
        std::fflush(nullptr);
        _exit(report.Failed() ? 1 : 0);
    }

    wxFrame* Frame() { return wxDynamicCast(GetTopWindow(), wxFrame); }

    // File > New Project and Element > Add Dialog, posted as their menu
    // items post them; the design opened in its editor.
    bool MakeProject(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, 5002));
        if (!report.Step(wxT("new project"),
                         RunEventsUntil([manager] { return manager->GetCurrentProject() != nullptr; }, 10000)))
            return false;
        m_project = manager->GetCurrentProject();
        return true;
    }

    bool MakeProjectWithDialog(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        if (!MakeProject(report))
            return false;
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_DIALOG));
        pmProject* project = m_project;
        if (!report.Step(wxT("add dialog"), RunEventsUntil([project] { return FirstDialog(project); }, 5000)))
            return false;
        m_design = FirstDialog(project);
        wbDialogDocument* design = m_design;
        if (!ViewOf(design))
            manager->OpenDocument(design, true);
        if (!report.Step(wxT("dialog editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return false;
        m_dialog = design->GetElement();
        m_holder = design->GetRootSizer() ? design->GetRootSizer() : m_dialog;
        report.Line(wxT("opened ") + design->GetTitle());
        return true;
    }

    // A menu command as the user picks it: Alt and the menu's letter, then
    // the item's letter.
    bool PickMenu(const wxString& menuKey, const wxString& itemKey, wxFrame* frame = nullptr)
    {
        return fwtest::XPickMenu(frame ? frame : Frame(), menuKey, itemKey);
    }

    // The command of the main window's menus with that identifier, picked
    // by the keys of its menu and item.
    bool PickCommand(int id)
    {
        wxMenuBar* bar = Frame()->GetMenuBar();
        for (size_t m = 0; bar && m < bar->GetMenuCount(); ++m)
            if (wxMenuItem* item = bar->GetMenu(m)->FindItem(id))
                return XPickMenuItem(Frame(), MenuMnemonicOf(bar->GetMenuLabel(m)), item);
        return false;
    }

    bool Asked(const wxString& part)
    {
        wxFFile file(Env("FW_LOOP_REPORT"));
        wxString text;
        return file.IsOpened() && file.ReadAll(&text) && text.Contains(wxT("asked ")) &&
               text.Contains(part);
    }

    // --- build ------------------------------------------------------------------------------------

    void Build(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        const wxString folder = m_project->GetDataFolder();
        auto makefileWritten = [folder] {
            wxArrayString files;
            return wxDir::GetAllFiles(folder, &files, wxT("*akefile*"), wxDIR_FILES) > 0;
        };
        report.Step(wxT("no makefile yet"), !makefileWritten());
        report.Step(wxT("Build > Generate Makefile"), PickMenu(wxT("b"), wxT("m")));
        report.Step(wxT("makefile written"), RunEventsUntil(makefileWritten, 5000));
        // Build Project by its key: a build starts, without a word about
        // the tool bar.
        wbProcessRunner* runner = wbGetProcessRunner();
        SelectInTree(manager, m_design);
        XKeys(Frame(), wxT("F8"));
        const bool started = RunEventsUntil([runner] { return runner && runner->GetCurrentProcess(); }, 10000);
        report.Step(wxT("F8 starts a build"), started,
                    runner ? runner->GetProcessConfigurationName() : wxString());
        if (started)
            runner->StopProcess(false);
        RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 10000);
        report.Step(wxT("nothing asked about a configuration"), !Asked(wxT("a suitable configuration")));
    }

    // --- the first build: the makefile's addition said, F12 ------------------------------------

    // The Output page's lines, one a line.
    static wxString OutputText(wbOutputWindow* output)
    {
        wxString text;
        for (int i = 0; output && i < output->GetLineCount(); ++i)
            text += output->GetLineText(i).BeforeLast(wxT('\n')) + wxT("\n");
        return text;
    }

    // Makes make take its time, so that what happens while it runs can be
    // looked at: the project's configurations name a make that waits first,
    // as a user may name a make of their own; undone by the returned
    // restore.
    std::function<void()> SlowMake(int seconds)
    {
        const wxString tools = Env("FW_LOOP_FOLDER") + wxT("/slowtools");
        wxFileName::Mkdir(tools, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        {
            wxFFile make(tools + wxT("/make"), wxT("w"));
            make.Write(wxString::Format(wxT("#!/bin/sh\nsleep %d\nexec make \"$@\"\n"), seconds));
        }
        wxExecute(wxT("chmod +x ") + tools + wxT("/make"), wxEXEC_SYNC);
        std::vector<wbConfigDataDocument*> configurations;
        GetConfigDataDocuments(m_project, configurations);
        std::vector<std::pair<wbConfigDataDocument*, wxString>> kept;
        for (wbConfigDataDocument* configuration : configurations)
        {
            kept.emplace_back(configuration, configuration->GetPropertyValue(wxT("Make command")));
            configuration->SetPropertyValue(wxT("Make command"), tools + wxT("/make"));
        }
        return [kept] {
            for (const auto& each : kept)
                each.first->SetPropertyValue(wxT("Make command"), each.second);
        };
    }

    // Where a key pressed while it lives reached the program: the window
    // that had it first, for a report when a key seems to be lost.
    class KeySeen : public wxEventFilter
    {
    public:
        explicit KeySeen(int code) : m_code(code) { wxEvtHandler::AddFilter(this); }
        ~KeySeen() override { wxEvtHandler::RemoveFilter(this); }
        int FilterEvent(wxEvent& event) override
        {
            if (m_where.empty() && event.GetEventType() == wxEVT_KEY_DOWN &&
                static_cast<wxKeyEvent&>(event).GetKeyCode() == m_code)
                if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
                    m_where = window->GetClassInfo()->GetClassName();
            return Event_Skip;
        }
        wxString Where() const { return m_where.empty() ? wxString(wxT("not the program")) : m_where; }

    private:
        int m_code;
        wxString m_where;
    };

    // The state letter the kernel gives the process ("Z": ended, not yet
    // waited for), or "gone".
    static wxString ProcessState(long pid)
    {
        wxFFile stat(wxString::Format(wxT("/proc/%ld/stat"), pid), wxT("r"));
        wxString text;
        if (pid <= 0 || !stat.IsOpened() || !stat.ReadAll(&text))
            return wxT("gone");
        return text.AfterLast(wxT(')')).Trim(false).Left(1);
    }

    void FirstBuild(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        auto* output = wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        wbProcessRunner* runner = wbGetProcessRunner();
        if (!report.Step(wxT("output pane"), output && runner))
            return;
        const std::function<void()> restore = SlowMake(30);
        const wxString added = wxT("was added to the project's Sources folder");
        auto times = [output](const wxString& text) {
            const wxString all = OutputText(output);
            size_t count = 0;
            for (size_t at = all.find(text); at != wxString::npos; at = all.find(text, at + 1))
                ++count;
            return count;
        };
        SelectInTree(manager, m_design);
        XKeys(Frame(), wxT("F8"));
        bool started = RunEventsUntil([runner] { return runner->GetCurrentProcess() != nullptr; }, 10000);
        report.Step(wxT("F8 starts a build"), started);
        report.Step(wxT("the makefile's addition said once"), times(added) == 1, OutputText(output));
        // Stop Current Task by its key while make runs.
        const long pid = runner->GetCurrentProcess() ? runner->GetCurrentProcess()->GetPid() : 0;
        const wxString offered = wxString(CommandState(Frame(), wbID_STOP_CURRENT_TASK));
        const wxString keyboard = XWindowName(XKeyboardWindow());
        KeySeen f12(WXK_F12);
        XKeys(Frame(), wxT("F12"));
        const bool stopped = RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 10000);
        report.Step(wxT("F12 stops make"), stopped,
                    stopped ? wxString()
                            : wxString::Format(wxT("(Stop Current Task %s; the keys reached %s; F12 reached %s; "
                                                   "make's process %s)"),
                                               offered, keyboard, f12.Where(), ProcessState(pid)));
        report.Step(wxT("the stop said in the Output pane"),
                    RunEventsUntil([output] { return OutputText(output).Contains(wxT("*** Aborted.")); }, 3000),
                    OutputText(output));
        // The makefile is in the project now: a second build says nothing
        // of it.
        XKeys(Frame(), wxT("F8"));
        started = RunEventsUntil([runner] { return runner->GetCurrentProcess() != nullptr; }, 10000);
        report.Step(wxT("F8 builds again"), started);
        report.Step(wxT("nothing added the second time"), times(added) == 0, OutputText(output));
        const long second = started && runner->GetCurrentProcess() ? runner->GetCurrentProcess()->GetPid() : 0;
        if (started)
            runner->StopProcess(false);
        if (!RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 10000))
            report.Line(wxT("the second make not stopped by Stop Current Task's own call: its process ") +
                        ProcessState(second));
        restore();
    }

    // --- a text control's height as controls follow it -----------------------------------------

    void TextHeight(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* text = InsertFromPalette(manager, m_holder, wxT("wxTextCtrl (single-line)"));
        if (!report.Step(wxT("insert wxTextCtrl"), text && text->GetLiveWindow()))
            return;
        RunEventsFor(500);
        // The height a program gives the same control in a sizer of its own.
        int plain = -1;
        {
            auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("plain"));
            auto* sizer = new wxBoxSizer(wxVERTICAL);
            auto* control = new wxTextCtrl(frame, wxID_ANY);
            sizer->Add(control, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
            sizer->Add(new wxButton(frame, wxID_ANY, wxT("Button")), 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
            frame->SetSizerAndFit(sizer);
            frame->Show();
            RunEventsFor(300);
            plain = control->GetSize().y;
            frame->Destroy();
        }
        // Each control is held to the height it had once placed, as the
        // controls after it come.
        struct Placed
        {
            wxString name;
            wbProxy* element;
            int height;
        };
        std::vector<Placed> placed{{wxT("text control"), text, text->GetLiveWindow()->GetSize().y}};
        report.Step(wxT("the text control as high as in a program"), placed[0].height == plain,
                    wxString::Format(wxT("(%d, in a program %d)"), placed[0].height, plain));
        for (const wxString& kind : {wxString(wxT("wxButton")), wxString(wxT("wxCheckBox")),
                                     wxString(wxT("wxTextCtrl (single-line)")), wxString(wxT("wxChoice")),
                                     wxString(wxT("wxComboBox")), wxString(wxT("wxSpinCtrl"))})
        {
            wbProxy* next = InsertFromPalette(manager, m_holder, kind);
            if (!report.Step(wxT("insert ") + kind, next && next->GetLiveWindow()))
                return;
            RunEventsFor(500);
            for (const Placed& earlier : placed)
            {
                wxWindow* live = earlier.element->GetLiveWindow();
                const int height = live ? live->GetSize().y : -1;
                report.Step(wxT("the ") + earlier.name + wxT(" keeps its height after a ") + kind,
                            height == earlier.height, wxString::Format(wxT("(%d, at first %d)"), height, earlier.height));
            }
            placed.push_back({kind, next, next->GetLiveWindow()->GetSize().y});
        }
    }

    // --- books on the surface across multi-document mode ----------------------------------------

    void BookFocus(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        report.Line(wxT("book focus begins"));
        // Two notebooks, and a book of every other kind the palette offers.
        for (const wxChar* kind : {wxT("wxNotebook"), wxT("wxNotebook"), wxT("wxListbook"), wxT("wxChoicebook"),
                                   wxT("wxTreebook"), wxT("wxToolbook"), wxT("wxAuiNotebook")})
        {
            wbProxy* book = InsertFromPalette(manager, m_holder, kind);
            if (!report.Step(wxT("insert ") + wxString(kind), book != nullptr))
                return;
            if (book->GetChildCount() == 0)
                InsertFromPalette(manager, book, wxT("wxPanel"));
            if (!report.Step(wxT("a page in it"), book->GetChildCount() > 0))
                return;
        }
        SelectInTree(manager, m_design);
        RunEventsFor(500);
        wxWindow* surface = m_dialog->GetLiveWindow();
        if (!report.Step(wxT("the surface shown"), surface && surface->IsShownOnScreen()))
            return;
        report.Step(wxT("View > Multi-Document Mode on"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        SelectInTree(manager, m_design);
        RunEventsFor(800);
        report.Step(wxT("View > Multi-Document Mode off"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return !manager->GetViews().GetMultiDocumentMode(); }, 3000));
        RunEventsFor(800);
        report.Line(wxT("book focus ends"));
    }

    // --- Add Dialog's selection, File > 1 on the open project ----------------------------------

    void RecentProject(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbDialogDocument* design = m_design;
        wbProxy* sizer = design->GetRootSizer();
        if (!report.Step(wxT("the dialog has its top sizer"), sizer && sizer->GetDocument()))
            return;
        pmDocument* sizerDocument = sizer->GetDocument();
        report.Step(wxT("Add Dialog selects the top sizer in the tree"),
                    RunEventsUntil([manager, sizerDocument] { return manager->GetSelectedObject() == sizerDocument; },
                                   3000),
                    manager->GetSelectedObject() ? manager->GetSelectedObject()->GetTitle() : wxString());
        report.Step(wxT("and in the property editor"),
                    RunEventsUntil([design, sizer] { return ShownInGrid(design) == sizer; }, 3000));
        wbPropertyEditor* editor = ViewOf(design) ? ViewOf(design)->GetPropertyEditor() : nullptr;
        report.Step(wxT("the element box names the sizer"),
                    editor && editor->GetTitleCtrl()->GetValue().StartsWith(sizer->GetWxClassName()),
                    editor ? editor->GetTitleCtrl()->GetValue() : wxString());
        XKeys(Frame(), wxT("ctrl+s"));
        pmProject* project = m_project;
        if (!report.Step(wxT("saved"), RunEventsUntil([project] { return !project->IsModified(); }, 5000)))
            return;
        report.Step(wxT("the project in the file history"),
                    manager->GetFileHistory().GetCount() > 0 &&
                        pmSamePath(manager->GetFileHistory().GetHistoryFile(0), project->GetFilename()));
        const wxString projectFile = project->GetFilename();
        const wxString kept = ReadText(projectFile);
        // The project's entry, then an XRC file's whose project this is: each
        // is refused as in use, and the project stays open as it was.
        const int before = CountAsked();
        report.Step(wxT("File > 1"), PickMenu(wxT("f"), wxT("1")));
        report.Step(wxT("File > 1 says the project is in use"),
                    RunEventsUntil([this, before] { return CountAsked() > before; }, 3000) &&
                        Asked(wxT("Sorry, this project is already in use.")));
        const wxString xrc = wbProjectPathForFile(projectFile, wxT("xrc"));
        wxFFile(xrc, wxT("w")).Write(wxT("<?xml version=\"1.0\"?>\n<resource/>\n"));
        manager->AddToFileHistory(xrc);
        report.Step(wxT("File > 1 on the project's XRC file"), PickMenu(wxT("f"), wxT("1")));
        report.Step(wxT("File > 1 says that project is in use too"),
                    RunEventsUntil([this, before] { return CountAsked() > before + 1; }, 3000),
                    wxString::Format(wxT("(%d asked)"), CountAsked() - before));
        report.Step(wxT("still the one project, open"),
                    manager->GetOpenProjects().GetProjects().size() == 1 && manager->GetCurrentProject() == project &&
                        !project->IsModified());
        report.Step(wxT("its file as it was"),
                    ReadText(projectFile) == kept && !wxFileExists(projectFile + wxT(".old")));
    }

    static wxString ReadText(const wxString& path)
    {
        wxFFile file(path);
        wxString text;
        return file.IsOpened() && file.ReadAll(&text) ? text : wxString();
    }

    // --- the Output pane's height across a clean -------------------------------------------------

    void OutputPaneHeight(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        auto* output = wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        wxAuiManager& panes = manager->GetLayout().GetAuiManager();
        if (!report.Step(wxT("output pane"), output && manager->GetConfig()))
            return;
        auto paneShown = [&panes, output] {
            const wxAuiPaneInfo& pane = panes.GetPane(output);
            return pane.IsOk() && pane.IsShown();
        };
        const wxString folder = m_project->GetDataFolder();
        auto makefileWritten = [folder] {
            wxArrayString files;
            return wxDir::GetAllFiles(folder, &files, wxT("*akefile*"), wxDIR_FILES) > 0;
        };
        report.Step(wxT("Build > Generate Makefile"), PickMenu(wxT("b"), wxT("m")));
        report.Step(wxT("makefile written"), RunEventsUntil(makefileWritten, 5000));

        // The user hides the pane; the next start would bring it back at the
        // height kept for it, here taller than it was.
        XKeys(Frame(), wxT("shift+ctrl+o"));
        if (!report.Step(wxT("shift+ctrl+o hides the Output pane"),
                         RunEventsUntil([&paneShown] { return !paneShown(); }, 3000)))
            return;
        const int before = output->GetSize().y;
        const int kept = before + 120;
        manager->WriteConfigInt(wxT("Misc/OutputWindowY"), kept);
        manager->WriteConfigBool(wxT("General/ShowOutputWindowDuringBuild"), true);
        manager->WriteConfigBool(wxT("General/HideOutputWindowAfterBuild"), true);

        // A make that takes its time, so that the pane can be looked at
        // while the clean runs.
        const std::function<void()> restore = SlowMake(2);

        wbProcessRunner* runner = wbGetProcessRunner();
        SelectInTree(manager, m_design);
        // The clean is looked at from a timer of the event loop, not between
        // the driver's turns of it: on a busy machine one turn may last as
        // long as the whole clean, whose process then comes and goes unseen.
        int during = 0;
        bool shownDuring = false;
        bool started = false;
        wxTimer look;
        look.Bind(wxEVT_TIMER, [&](wxTimerEvent&) {
            if (started || !runner->GetCurrentProcess())
                return;
            started = true;
            // Looked at while the clean runs; what is kept now must give
            // way to the height the pane has when it goes.
            during = output->GetSize().y;
            shownDuring = paneShown();
            manager->WriteConfigInt(wxT("Misc/OutputWindowY"), 77);
        });
        look.Start(20);
        report.Step(wxT("Build > Clean Project"), PickMenu(wxT("b"), wxT("c")));
        RunEventsUntil([&started] { return started; }, 10000);
        look.Stop();
        // A clean that came and went unseen has left its lines.
        if (!report.Step(wxT("the clean runs"), started, started ? wxString() : OutputText(output)))
            return;
        report.Step(wxT("the clean shows the pane at the height kept for it"),
                    shownDuring && during > before + 60 && during <= kept,
                    wxString::Format(wxT("(hidden at %d, kept %d, shown at %d)"), before, kept, during));
        const bool ended = RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 20000);
        report.Step(wxT("the clean ends"), ended);
        RunEventsFor(300);
        report.Step(wxT("its end hides the pane"), !paneShown());
        const int stored = manager->GetConfigInt(wxT("Misc/OutputWindowY"), -1);
        report.Step(wxT("and keeps the height it had"), stored == during,
                    wxString::Format(wxT("(kept %d, it had %d)"), stored, during));
        restore();
        BuildOutputFollowedToItsEnd(report, output);
    }

    // A build (F8) whose output, compiler lines longer than the pane is
    // wide, fills more than the pane: with the pane left shown after the
    // build, its last lines ("Done." and the count of errors and warnings)
    // are in view at the end, without scrolling.
    void BuildOutputFollowedToItsEnd(Report& report, wbOutputWindow* output)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProcessRunner* runner = wbGetProcessRunner();
        manager->WriteConfigBool(wxT("General/HideOutputWindowAfterBuild"), false);
        SelectInTree(manager, m_design);
        XKeys(Frame(), wxT("F8"));
        const bool started = RunEventsUntil([runner] { return runner->GetCurrentProcess() != nullptr; }, 10000);
        const bool ended = started && RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 180000);
        report.Step(wxT("a build with long output runs to its end"), ended, ended ? wxString() : OutputText(output));
        wbCodeEditorCtrl* text = output->GetOutputCtrl();
        RunEventsUntil([text] { return text->IsShownOnScreen(); }, 3000);
        RunEventsFor(500);
        // The line that counts the errors and warnings, the last with text.
        int counted = text->GetLineCount() - 1;
        while (counted > 0 && text->GetLineText(counted).Trim().empty())
            --counted;
        const wxPoint at = text->PointFromPosition(text->PositionFromLine(counted));
        const int height = text->TextHeight(counted);
        int rows = 0;
        for (int line = 0; line < text->GetLineCount(); ++line)
            rows += text->WrapCount(line);
        report.Step(wxT("the build's output is longer than the pane"), rows > text->LinesOnScreen(),
                    wxString::Format(wxT("(%d lines in %d rows, %d rows on the screen)"), text->GetLineCount(), rows,
                                     text->LinesOnScreen()));
        report.Step(wxT("the pane shows the build's last line at its end"),
                    text->GetLineText(counted).Contains(wxT("errors")) && at.y >= 0 &&
                        at.y + height <= text->GetClientSize().y,
                    wxString::Format(wxT("(\"%s\" at %d, %d high, in a pane %d high)"), text->GetLineText(counted),
                                     at.y, height, text->GetClientSize().y));
    }

    // --- the main tool bar's popup of top-level elements -----------------------------------------

    void TopLevelPopup(Report& report)
    {
        wxFrame* frame = Frame();
        wxToolBar* bar = frame->GetToolBar();
        if (!report.Step(wxT("main tool bar"), bar && bar->IsShownOnScreen()))
            return;
        // The span of the bar's middle row where the Element tool is, found
        // as a user finds it: the pointer moved along the bar until the
        // tool says it is under it.
        int first = -1, last = -1, hovered = wxID_NONE;
        auto entered = [&hovered](wxCommandEvent& event) {
            hovered = event.GetInt();
            event.Skip();
        };
        bar->Bind(wxEVT_TOOL_ENTER, entered);
        const int y = bar->GetClientSize().y / 2;
        for (int x = 2; x < bar->GetClientSize().x; x += 6)
        {
            XMove(bar, wxPoint(x, y));
            RunEventsFor(30);
            if (hovered == wbID_SHOW_ADD_TOP_LEVEL_MENU)
            {
                if (first < 0)
                    first = x;
                last = x;
            }
            else if (first >= 0)
                break;
        }
        bar->Unbind(wxEVT_TOOL_ENTER, entered);
        if (!report.Step(wxT("the Element tool"), first >= 0, wxString::Format(wxT("(%d to %d)"), first, last)))
            return;
        // The popup is shown as the toolkit shows it; what it holds is
        // noted, and a moment after it opens the user types "p".
        wxString labels;
        bool shown = false;
        wxTimer typing;
        typing.Bind(wxEVT_TIMER, [](wxTimerEvent&) { XDo(wxT("key p")); });
        wbSetPopupMenuShower([&](wxWindow* window, wxMenu* menu, const wxPoint& position) {
            shown = true;
            for (wxMenuItem* item : menu->GetMenuItems())
                if (!item->IsSeparator())
                    labels += wxString::Format(wxT("|%d %s"), item->GetId(), item->GetItemLabel());
            typing.StartOnce(700);
            window->PopupMenu(menu, position);
        });
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        const size_t designs = windows ? windows->GetChildren().size() : 0;
        XClick(bar, [&shown] { return shown; }, wxPoint((first + last) / 2, y));
        wbSetPopupMenuShower(nullptr);
        if (!report.Step(wxT("the Element tool shows the popup"), shown))
            return;
        report.Step(wxT("the popup names a panel and a window shortly"),
                    labels.Contains(wxT("|1390 Add &Panel|")) && labels.Contains(wxT("|1352 Add W&indow|")), labels);
        report.Step(wxT("p in the popup adds a panel design"),
                    RunEventsUntil([windows, designs] { return windows && windows->GetChildren().size() > designs; },
                                   5000));
    }

    // --- the surface ------------------------------------------------------------------------------

    void Surface(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbDialogDocument* design = m_design;
        wbProxy* dialog = m_dialog;
        wbProxy* holder = m_holder;
        report.Step(wxT("new dialog's top sizer in the property grid"),
                    RunEventsUntil([design, holder] { return ShownInGrid(design) == holder; }, 3000));
        wxWindow* live = dialog->GetLiveWindow();
        const wxSize size = live ? live->GetSize() : wxSize();
        report.Step(wxT("new dialog has a usable size"), size.x >= 100 && size.y >= 60,
                    wxString::Format(wxT("%dx%d"), size.x, size.y));

        wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        if (!report.Step(wxT("insert wxButton"), button != nullptr))
            return;
        report.Step(wxT("inserted button in the property grid"),
                    RunEventsUntil([design, button] { return ShownInGrid(design) == button; }, 3000));
        auto keeps = [&](const wxString& after) {
            report.Step(wxT("selection kept after ") + after,
                        manager->GetSelectedObject() == button->GetOwnDocument() && ShownInGrid(design) == button);
        };

        // A longer label: the button grows to show it, and the dialog with it.
        wbPropertyEditor* editor = ViewOf(design)->GetPropertyEditor();
        const wxString label = wxT("A label far longer than any button starts with");
        report.Step(wxT("type label"), TypeIntoProperty(editor, button, wbPROP_LABEL, label));
        RunEventsFor(500);
        wxWindow* face = button->GetLiveWindow();
        live = dialog->GetLiveWindow();
        if (!report.Step(wxT("live button"), face && live))
            return;
        const wxRect inDialog(live->ScreenToClient(face->GetScreenPosition()), face->GetSize());
        report.Step(wxT("longer label shown whole"),
                    face->GetSize().x >= face->GetBestSize().x && inDialog.GetRight() < live->GetClientSize().x,
                    wxString::Format(wxT("(button %d wide of %d needed, right edge %d, dialog %d)"),
                                     face->GetSize().x, face->GetBestSize().x, inDialog.GetRight(),
                                     live->GetClientSize().x));
        keeps(wxT("label"));

        // A wider border moves the button away from the dialog's edges.
        report.Step(wxT("type border"), TypeIntoProperty(editor, button, wbPROP_BORDER, wxT("40")));
        RunEventsFor(500);
        const wxPoint at = live->ScreenToClient(face->GetScreenPosition());
        report.Step(wxT("border moves the button"), at.y >= 40 && at.x >= 40,
                    wxString::Format(wxT("(at %d,%d)"), at.x, at.y));
        keeps(wxT("border"));

        // Refresh Window (F7) makes the surface anew and keeps the grid.
        XKeys(Frame(), wxT("F7"));
        RunEventsFor(1000);
        keeps(wxT("F7"));
    }

    // --- copy and paste ---------------------------------------------------------------------------

    void Paste(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* box = InsertFromPalette(manager, m_holder, wxT("wxCheckBox"));
        if (!report.Step(wxT("insert wxCheckBox"), box != nullptr))
            return;
        wbPropertyEditor* editor = ViewOf(m_design)->GetPropertyEditor();
        RunEventsUntil([this, box] { return ShownInGrid(m_design) == box; }, 3000);
        report.Step(wxT("type member variable"),
                    TypeIntoProperty(editor, box, wbPROP_MEMBER_VARIABLE_NAME, wxT("m_auto")));
        // Ctrl+C and Ctrl+V on its item in the project tree.
        report.Step(wxT("select check box"), SelectInTree(manager, box->GetOwnDocument()));
        wxWindow* tree = manager->GetOpenProjects().GetProjectTree();
        XKeys(tree, wxT("ctrl+c"));
        const size_t before = m_holder->GetChildCount();
        wbProxy* holder = m_holder;
        XKeys(tree, wxT("ctrl+v"));
        if (!report.Step(wxT("pasted"),
                         RunEventsUntil([holder, before] { return holder->GetChildCount() > before; }, 3000)))
            return;
        wxString members;
        for (wbProxy* child : m_holder->GetChildren())
            members += wxT(" ") + child->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME);
        report.Line(wxT("members") + members);
        // Element > Regenerate All writes the dialog's files; then the
        // project is saved.
        const wxString header = m_project->GetDataFolder() + wxT("/prefs.h");
        report.Step(wxT("Element > Regenerate All"), PickMenu(wxT("l"), wxT("g")));
        report.Step(wxT("generated"), RunEventsUntil([header] { return wxFileExists(header); }, 10000));
        report.Step(wxT("saved"), manager->SaveAll());
        AddFunctionWithParameters(report);
    }

    // Clicks the field of the dialog until it holds the keyboard, then
    // types the text into it.
    static bool TypeIntoField(wxDialog* dialog, int id, const wxString& text)
    {
        wxWindow* field = dialog->FindWindow(id);
        if (!field)
            return false;
        auto focused = [field] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == field || field->IsDescendant(focus));
        };
        if (!XClick(field, focused, wxPoint(std::min(20, field->GetClientSize().x / 2), field->GetClientSize().y / 2)))
            return false;
        XDo(wxT("key ctrl+a"));
        XType(text);
        RunEventsFor(200);
        return true;
    }

    static wxString FieldText(wxDialog* dialog, int id)
    {
        wxWindow* field = dialog->FindWindow(id);
        if (auto* combo = wxDynamicCast(field, wxComboBox))
            return combo->GetValue();
        auto* text = wxDynamicCast(field, wxTextCtrl);
        return text ? text->GetValue() : wxString();
    }

    // Tasks > Add Function on the design, its parts typed into the dialog
    // as a user types them, the parameters with a default value: the
    // definition takes them without it, and OK writes both into the
    // class's files (which the test compiles).
    void AddFunctionWithParameters(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        SelectInTree(manager, m_design);
        wxString definition;
        bool closed = false;
        DialogUser user(wxCLASSINFO(wbAddFunctionDialog), [&definition, &closed](wxDialog* dialog) {
            TypeIntoField(dialog, wbAddFunctionDialog::ID_RETURN_TYPE, wxT("int"));
            TypeIntoField(dialog, wbAddFunctionDialog::ID_FUNCTION_NAME, wxT("Sum"));
            TypeIntoField(dialog, wbAddFunctionDialog::ID_DECLARATION_ARGUMENTS, wxT("int n = 1"));
            TypeIntoField(dialog, wbAddFunctionDialog::ID_BODY, wxT("return n + 1;"));
            definition = FieldText(dialog, wbAddFunctionDialog::ID_DEFINITION_ARGUMENTS);
            if (wxWindow* ok = dialog->FindWindow(wxID_OK))
                closed = XClick(ok, [dialog] { return !dialog->IsModal(); });
        });
        const bool picked = PickMenuItem(wxT("Tasks"), wbID_ADD_FUNCTION);
        report.Step(wxT("Tasks > Add Function"), picked && RunEventsUntil([&user] { return user.Seen() > 0; }, 5000));
        RunEventsUntil([&closed] { return closed; }, 10000);
        report.Step(wxT("the definition takes the declaration's parameters without the default"),
                    definition == wxT("int n"), definition);
        report.Step(wxT("OK closes the dialog"), closed);
        const wxString folder = m_project->GetDataFolder();
        auto holds = [](const wxString& path, const wxString& text) {
            wxString all;
            wxFFile file(path);
            return file.IsOpened() && file.ReadAll(&all) && all.Contains(text);
        };
        report.Step(wxT("the header declares Sum"),
                    RunEventsUntil([&] { return holds(folder + wxT("/prefs.h"), wxT("int Sum(int n = 1);")); }, 3000));
        report.Step(wxT("the implementation defines Sum with the parameter"),
                    holds(folder + wxT("/prefs.cpp"), wxT("int Prefs::Sum(int n)")));
    }

    // --- the designer's keys with a live control holding the keyboard -----------------------------

    // Clicks the live window on the surface until it holds the keyboard.
    bool FocusOnSurface(wbProxy* element)
    {
        wxWindow* face = element->GetLiveWindow();
        if (!face)
            return false;
        ShowWorkspacePageOf(GetProjectManager(), face);
        return XClick(face, [face] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == face || face->IsDescendant(focus));
        });
    }

    // The state the menu bar's update gives the item, as the frame's menu
    // updates ask it.
    wxString MenuState(int id)
    {
        wxMenuBar* bar = Frame()->GetMenuBar();
        wxUpdateUIEvent update(id);
        update.SetEventObject(bar->GetMenu(0));
        Frame()->GetEventHandler()->ProcessEvent(update);
        return !update.GetSetEnabled() ? wxString(wxT("untouched"))
                                       : update.GetEnabled() ? wxString(wxT("enabled")) : wxString(wxT("disabled"));
    }

    void Keys(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* text = InsertFromPalette(manager, m_holder, wxT("wxTextCtrl (single-line)"));
        if (!report.Step(wxT("insert wxTextCtrl"), text != nullptr))
            return;
        wbDialogView* view = ViewOf(m_design);
        if (!report.Step(wxT("text control holds the keyboard"), FocusOnSurface(text)))
            return;
        report.Step(wxT("undo enabled"), MenuState(wxID_UNDO) == wxT("enabled"), MenuState(wxID_UNDO));
        report.Step(wxT("copy enabled"), MenuState(wxID_COPY) == wxT("enabled"), MenuState(wxID_COPY));

        // Alt+2 shows the header's code.
        wxBookCtrlBase* book = view->GetBook().GetBookCtrl();
        wxWindow* headerPage = view->GetHeaderTab();
        XKeys(text->GetLiveWindow(), wxT("alt+2"));
        report.Step(wxT("alt+2 shows the header"),
                    RunEventsUntil([book, headerPage] {
                        return book && headerPage && book->GetSelection() != wxNOT_FOUND &&
                               (book->GetPage(size_t(book->GetSelection())) == headerPage ||
                                book->GetPage(size_t(book->GetSelection()))->IsDescendant(headerPage));
                    }, 3000));
        XKeys(Frame(), wxT("alt+1"));
        RunEventsFor(300);

        // F11 shows the designer full screen, and back.
        if (report.Step(wxT("text control holds the keyboard again"), FocusOnSurface(text)))
        {
            wxFrame* frame = Frame();
            XKeys(text->GetLiveWindow(), wxT("F11"));
            report.Step(wxT("F11 full screen"), RunEventsUntil([frame] { return frame->IsFullScreen(); }, 3000));
            RunEventsFor(500);
            // The whole frame on the display, its top left corner on the
            // display's.
            const wxRect display = wxDisplay(frame).GetGeometry();
            report.Step(wxT("full screen on the display"),
                        RunEventsUntil([frame, display] { return frame->GetScreenPosition() == display.GetTopLeft(); },
                                       2000),
                        wxString::Format(wxT("(frame at %d,%d)"), frame->GetScreenPosition().x,
                                         frame->GetScreenPosition().y));
            FocusOnSurface(text);
            XKeys(text->GetLiveWindow(), wxT("F11"));
            report.Step(wxT("F11 back"), RunEventsUntil([frame] { return !frame->IsFullScreen(); }, 3000));
            RunEventsFor(500);
        }

        // F5 tests the window.
        if (FocusOnSurface(text))
        {
            m_testWindows->Next(wxT("escape"));
            const int seen = m_testWindows->Seen();
            XKeys(text->GetLiveWindow(), wxT("F5"));
            TestWindowUser* user = m_testWindows.get();
            report.Step(wxT("F5 tests the window"),
                        RunEventsUntil([user, seen] { return user->Seen() > seen; }, 5000) &&
                            RunEventsUntil(NoTestWindowOpen, 5000));
        }

        // Delete deletes the element, asking first.
        if (report.Step(wxT("text control holds the keyboard for Delete"), FocusOnSurface(text)))
        {
            wbProxy* holder = m_holder;
            XKeys(text->GetLiveWindow(), wxT("Delete"));
            report.Step(wxT("delete on the surface"),
                        RunEventsUntil([holder, text] {
                            for (wbProxy* child : holder->GetChildren())
                                if (child == text)
                                    return false;
                            return true;
                        }, 3000));
            report.Step(wxT("delete asked first"), Asked(wxT("delete")));
        }
    }

    // --- the test windows -------------------------------------------------------------------------

    void TestWindows(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbPropertyEditor* editor = ViewOf(m_design)->GetPropertyEditor();
        for (const wxChar* id : {wxT("wxID_OK"), wxT("wxID_CANCEL")})
        {
            wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
            if (!report.Step(wxT("insert wxButton"), button != nullptr))
                return;
            RunEventsUntil([this, button] { return ShownInGrid(m_design) == button; }, 3000);
            report.Step(wxString(wxT("type id name ")) + id, TypeIntoProperty(editor, button, wxT("Id name"), id));
        }
        const wxString title = m_design->GetTitle();
        wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
        const wxString treeText = tree->GetItemText(m_design->GetTreeItem());
        report.Line(wxT("design ") + title + wxT(" tree ") + treeText);

        TestWindowUser* user = m_testWindows.get();
        for (const wxChar* way : {wxT("ok"), wxT("cancel"), wxT("escape")})
            TestTheDesign(report, way);
        report.Step(wxT("design keeps its name"), m_design->GetTitle() == title, m_design->GetTitle());
        report.Step(wxT("tree keeps the name"), tree->GetItemText(m_design->GetTreeItem()) == treeText,
                    tree->GetItemText(m_design->GetTreeItem()));
        report.Step(wxT("saved"), manager->SaveAll());

        // A design taller than the display, tested with XRC (F6).
        wbProxy* tall = m_holder->GetChild(0);
        SelectInTree(manager, tall->GetOwnDocument());
        RunEventsUntil([this, tall] { return ShownInGrid(m_design) == tall; }, 3000);
        report.Step(wxT("type height"), TypeIntoProperty(editor, tall, wbPROP_HEIGHT, wxT("1400")));
        SelectInTree(manager, m_design);
        const int seen = user->Seen();
        XKeys(Frame(), wxT("F6"));
        report.Step(wxT("F6 shows the XRC test window"),
                    RunEventsUntil([user, seen] { return user->Seen() > seen; }, 10000));
        RunEventsUntil(NoTestWindowOpen, 5000);
    }

    // Tools > Test Window (F5) with the design selected in the tree, the
    // test window left in that way (see TestWindowUser).
    void TestTheDesign(Report& report, const wxString& way)
    {
        SelectInTree(GetProjectManager(), m_design);
        m_testWindows->Next(way);
        TestWindowUser* user = m_testWindows.get();
        const int seen = user->Seen();
        XKeys(Frame(), wxT("F5"));
        report.Step(wxT("F5 shows the test window for ") + way,
                    RunEventsUntil([user, seen] { return user->Seen() > seen; }, 5000));
        RunEventsUntil(NoTestWindowOpen, 5000);
    }

    // The OK and Cancel of a standard button row end the test window as
    // plain buttons do; the click stays in the test window.
    void ButtonRow(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* row = InsertFromPalette(manager, m_holder, wxT("wxStdDialogButtonSizer"));
        if (!report.Step(wxT("insert wxStdDialogButtonSizer"), row != nullptr && row->GetChildCount() >= 2))
            return;
        std::vector<wxRect> places;
        for (const wxChar* way : {wxT("ok"), wxT("cancel")})
        {
            report.Line(wxString(wxT("test window by ")) + way + wxT(" begins"));
            TestTheDesign(report, way);
            RunEventsFor(300);
            report.Line(wxString(wxT("test window by ")) + way + wxT(" ends"));
            // The test window's content on the screen, and how far its
            // middle lies from the designer's.
            const wxRect place = m_testWindows->LastPlace();
            const wxRect designer = m_testWindows->DesignerPlace();
            const wxPoint off(place.x + place.width / 2 - designer.x - designer.width / 2,
                              place.y + place.height / 2 - designer.y - designer.height / 2);
            const wxString where = wxString::Format(wxT("(content at %d,%d %dx%d, %+d,%+d from the designer's middle)"),
                                                    place.x, place.y, place.width, place.height, off.x, off.y);
            // The title bar above the content moves its middle down by
            // half the bar's height.
            report.Step(wxString(wxT("the test window is centred on the designer by ")) + way,
                        std::abs(off.x) <= 4 && std::abs(off.y) <= 40, where);
            if (!places.empty())
                report.Step(wxT("the test window comes at the same place and size each time"), place == places[0],
                            where);
            places.push_back(place);
            pmDocument* selected = manager->GetSelectedObject();
            report.Step(wxString(wxT("selection stays after ")) + way, selected == m_design,
                        selected ? selected->GetTitle() : wxString(wxT("(nothing)")));
            report.Step(wxString(wxT("grid stays after ")) + way, ShownInGrid(m_design) == m_dialog);
        }
    }

    // --- a grid-bag sizer after undocking and docking ---------------------------------------------

    void GridBag(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* sizer = InsertFromPalette(manager, m_holder, wxT("wxGridBagSizer"));
        if (!report.Step(wxT("insert wxGridBagSizer"), sizer != nullptr))
            return;
        wbProxy* text = InsertFromPalette(manager, sizer, wxT("wxTextCtrl (single-line)"));
        if (!report.Step(wxT("insert wxTextCtrl into it"), text != nullptr))
            return;
        // A click on the control highlights its cell.
        report.Step(wxT("click the control"), FocusOnSurface(text));
        auto* gridBag = dynamic_cast<wbGridBagSizerProxy*>(sizer);
        report.Step(wxT("cell highlighted"), gridBag && gridBag->GetHighlightedCell().GetRow() >= 0);
        // Multi-document mode, the design undocked and docked again.
        wxCommandEvent multi(wxEVT_MENU, pmID_MULTI_DOCUMENT_MODE);
        Frame()->GetEventHandler()->ProcessEvent(multi);
        RunEventsFor(500);
        for (int pass = 0; pass < 2; ++pass)
        {
            SelectInTree(manager, m_design);
            // Undocked, the design's own frame docks it again.
            wbDialogView* view = ViewOf(m_design);
            wxFrame* frame = view && !view->IsDocked() && view->GetUndockedFrame() ? view->GetUndockedFrame()
                                                                                   : Frame();
            wxCommandEvent dock(wxEVT_MENU, pmID_DOCK_WINDOW);
            dock.SetEventObject(frame);
            frame->GetEventHandler()->ProcessEvent(dock);
            RunEventsFor(800);
            report.Line(wxString::Format(wxT("docked %d"), ViewOf(m_design) && ViewOf(m_design)->IsDocked()));
        }
        text = sizer->GetChildCount() ? sizer->GetChild(0) : nullptr;
        if (!report.Step(wxT("control again"), text && FocusOnSurface(text)))
            return;
        XKeys(text->GetLiveWindow(), wxT("alt+Down"));
        XKeys(text->GetLiveWindow(), wxT("alt+Down"));
        RunEventsFor(500);
        report.Line(wxString::Format(wxT("cell %d,%d"), gridBag->GetHighlightedCell().GetRow(),
                                     gridBag->GetHighlightedCell().GetCol()));
    }

    // --- Alt+Down from the surface ------------------------------------------------------------------

    void AltDown(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        for (const wxChar* mode : {wxT("single"), wxT("multi")})
        {
            if (wxString(mode) == wxT("multi"))
            {
                report.Step(wxT("View > Multi-Document Mode"), PickMenu(wxT("v"), wxT("m")));
                report.Step(wxT("multi-document mode"),
                            RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
                SelectInTree(manager, m_design);
                RunEventsFor(500);
            }
            wbProxy* first = InsertFromPalette(manager, m_holder, wxT("wxTextCtrl (single-line)"));
            wbProxy* second = InsertFromPalette(manager, m_holder, wxT("wxTextCtrl (single-line)"));
            if (!report.Step(wxString(wxT("two controls in ")) + mode, first && second))
                return;
            pmDocument* next = second->GetOwnDocument();
            if (!report.Step(wxString(wxT("first control holds the keyboard in ")) + mode, FocusOnSurface(first)))
                return;
            RunEventsUntil([this, first] { return ShownInGrid(m_design) == first; }, 3000);
            XKeys(first->GetLiveWindow(), wxT("alt+Down"));
            const bool moved = RunEventsUntil([manager, next] { return manager->GetSelectedObject() == next; }, 3000);
            pmDocument* selected = manager->GetSelectedObject();
            report.Step(wxString(wxT("tree goes on in ")) + mode, moved,
                        selected ? selected->GetTitle() : wxString(wxT("(nothing)")));
            RunEventsFor(500);
            wbProxy* shown = ShownInGrid(m_design);
            report.Step(wxString(wxT("grid goes on in ")) + mode, shown == second,
                        shown ? shown->GetPropertyString(wbPROP_ID_NAME) : wxString(wxT("(nothing)")));
            wbDialogView* view = ViewOf(m_design);
            wxWindow* surface = view ? view->GetDesignSurface() : nullptr;
            report.Step(wxString(wxT("surface shown in ")) + mode, surface && surface->IsShownOnScreen());
        }
    }

    // --- Alt+Delete ---------------------------------------------------------------------------------

    bool Holds(wbProxy* parent, wbProxy* element)
    {
        for (wbProxy* child : parent->GetChildren())
            if (child == element)
                return true;
        return false;
    }

    void AltDelete(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        if (!report.Step(wxT("insert wxButton"), button != nullptr))
            return;
        if (!report.Step(wxT("select button"), SelectInTree(manager, button->GetOwnDocument())))
            return;
        wbProxy* holder = m_holder;
        XKeys(manager->GetOpenProjects().GetProjectTree(), wxT("alt+Delete"));
        report.Step(wxT("alt+delete deletes"),
                    RunEventsUntil([this, holder, button] { return !Holds(holder, button); }, 3000));
        report.Step(wxT("alt+delete asked first"), Asked(wxT("Delete Document")));

        // The whole design, selected in the tree: one deletion, one
        // question.
        wbDialogDocument* design = m_design;
        pmProject* project = m_project;
        if (!report.Step(wxT("select design"), SelectInTree(manager, design)))
            return;
        RunEventsFor(300);
        const int before = CountAsked();
        XKeys(manager->GetOpenProjects().GetProjectTree(), wxT("alt+Delete"));
        report.Step(wxT("alt+delete deletes the design"),
                    RunEventsUntil([project] { return !FirstDialog(project); }, 3000));
        RunEventsFor(300);
        report.Step(wxT("one question for the design"), CountAsked() - before == 1,
                    wxString::Format(wxT("(%d asked)"), CountAsked() - before));
    }

    // The questions asked so far.
    int CountAsked()
    {
        wxFFile file(Env("FW_LOOP_REPORT"));
        wxString text;
        if (!file.IsOpened() || !file.ReadAll(&text))
            return -1;
        int count = 0;
        for (size_t at = text.find(wxT("\nasked ")); at != wxString::npos; at = text.find(wxT("\nasked "), at + 1))
            ++count;
        return count;
    }

    // --- a move in the project tree ----------------------------------------------------------------

    // Drags the item of one document onto the item of another, as a user
    // drags with the pointer.
    bool DragInTree(pmProjectManager* manager, pmDocument* from, pmDocument* to)
    {
        wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
        // The palette may have the tree's place in the workspace.
        ShowWorkspacePageOf(manager, tree);
        tree->EnsureVisible(from->GetTreeItem());
        tree->EnsureVisible(to->GetTreeItem());
        RunEventsFor(300);
        wxRect source, target;
        if (!tree->GetBoundingRect(from->GetTreeItem(), source, true) ||
            !tree->GetBoundingRect(to->GetTreeItem(), target, true))
            return false;
        const wxPoint start(source.x + source.width / 2, source.y + source.height / 2);
        const wxPoint end(target.x + target.width / 2, target.y + target.height / 2);
        int began = 0, ended = 0, motions = 0;
        auto begin = [&began](wxTreeEvent& event) { ++began; event.Skip(); };
        auto end_ = [&ended](wxTreeEvent& event) { ++ended; event.Skip(); };
        int downs = 0;
        auto motion = [&motions](wxMouseEvent& event) { motions += 1 + 100 * event.Dragging(); event.Skip(); };
        auto down = [&downs](wxMouseEvent& event) { ++downs; event.Skip(); };
        tree->Bind(wxEVT_LEFT_DOWN, down);
        tree->Bind(wxEVT_TREE_BEGIN_DRAG, begin);
        tree->Bind(wxEVT_TREE_END_DRAG, end_);
        tree->Bind(wxEVT_MOTION, motion);
        XMove(tree, start);
        XDo(wxT("mousedown 1"));
        RunEventsFor(200);
        for (int step = 1; step <= 8; ++step)
            XMove(tree, wxPoint(start.x + (end.x - start.x) * step / 8, start.y + (end.y - start.y) * step / 8));
        RunEventsFor(300);
        XDo(wxT("mouseup 1"));
        RunEventsFor(800);
        tree->Unbind(wxEVT_TREE_BEGIN_DRAG, begin);
        tree->Unbind(wxEVT_TREE_END_DRAG, end_);
        tree->Unbind(wxEVT_MOTION, motion);
        tree->Unbind(wxEVT_LEFT_DOWN, down);
        std::fprintf(stderr, "loop: drag from %d,%d to %d,%d: %d downs %d motions, began %d, ended %d\n", start.x,
                     start.y, end.x, end.y, downs, motions, began, ended);
        return true;
    }

    void TreeMove(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* first = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        wbProxy* second = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        if (!report.Step(wxT("insert two buttons"), first && second))
            return;
        // The two buttons are one command: the second takes the first's
        // identifier name.
        RunEventsUntil([this, second] { return ShownInGrid(m_design) == second; }, 3000);
        report.Step(wxT("type the first's id name"),
                    TypeIntoProperty(ViewOf(m_design)->GetPropertyEditor(), second, wbPROP_ID_NAME,
                                     first->GetPropertyString(wbPROP_ID_NAME)));
        const long value = second->GetPropertyLong(wbPROP_ID_VALUE);
        const wxString name = second->GetPropertyString(wbPROP_ID_NAME);
        report.Line(wxString::Format(wxT("second %s %ld"), name, value));
        wbProxy* holder = m_holder;
        auto before = [holder, first, second] {
            return holder->GetChildIndex(second) >= 0 && holder->GetChildIndex(second) < holder->GetChildIndex(first);
        };
        SelectInTree(manager, second->GetOwnDocument());
        report.Step(wxT("drag"), DragInTree(manager, second->GetOwnDocument(), first->GetOwnDocument()));
        report.Step(wxT("moved before the first"), RunEventsUntil(before, 3000),
                    wxString::Format(wxT("(first at %d, second at %d)"), holder->GetChildIndex(first),
                                     holder->GetChildIndex(second)));
        report.Step(wxT("id value kept on the move"), second->GetPropertyLong(wbPROP_ID_VALUE) == value,
                    wxString::Format(wxT("%ld"), second->GetPropertyLong(wbPROP_ID_VALUE)));
        report.Step(wxT("id name kept on the move"), second->GetPropertyString(wbPROP_ID_NAME) == name,
                    second->GetPropertyString(wbPROP_ID_NAME));
        SelectInTree(manager, second->GetOwnDocument());
        XKeys(manager->GetOpenProjects().GetProjectTree(), wxT("ctrl+z"));
        report.Step(wxT("move undone"), RunEventsUntil([&before] { return !before(); }, 3000));
        report.Step(wxT("id value kept on undo"), second->GetPropertyLong(wbPROP_ID_VALUE) == value,
                    wxString::Format(wxT("%ld"), second->GetPropertyLong(wbPROP_ID_VALUE)));
        report.Step(wxT("id name kept on undo"), second->GetPropertyString(wbPROP_ID_NAME) == name,
                    second->GetPropertyString(wbPROP_ID_NAME));
    }

    // --- multi-document mode -----------------------------------------------------------------------

    wxString TabTexts()
    {
        wxString texts;
        pmMultiDocumentContainerWindow* area = pmFindClientArea(m_design && ViewOf(m_design)
                                                                    ? ViewOf(m_design)->GetViewWindow()
                                                                    : nullptr);
        pmDocumentTabCtrl* tabs = area && area->GetNavigationBar() ? area->GetNavigationBar()->GetTabCtrl() : nullptr;
        for (int i = 0; tabs && i < tabs->GetTabCount(); ++i)
            texts += wxT("|") + tabs->GetTabText(i);
        return texts;
    }

    void MultiDocument(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        if (!manager->GetViews().GetMultiDocumentMode())
        {
            wxCommandEvent multi(wxEVT_MENU, pmID_MULTI_DOCUMENT_MODE);
            Frame()->GetEventHandler()->ProcessEvent(multi);
            RunEventsFor(500);
        }
        report.Step(wxT("multi-document mode"), manager->GetViews().GetMultiDocumentMode());
        // The design is changed: a button from the palette.
        wbDialogDocument* design = m_design;
        wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        report.Step(wxT("insert wxButton"), button != nullptr);
        manager->SaveAll();
        RunEventsFor(300);
        wbProxy* again = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        report.Step(wxT("changed after the save"), again != nullptr && design->IsModified());
        const wxString title = design->GetTitle();
        wxFrame* frame = Frame();
        report.Step(wxT("title has the star"), frame->GetTitle().Contains(title + wxT("*")), frame->GetTitle());

        // A second design, opened beside it in a tab of its own, and the
        // changed one shown again by its tab.
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_DIALOG));
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        const size_t designs = windows ? windows->GetChildren().size() : 0;
        report.Step(wxT("second design"), windows && RunEventsUntil([windows, designs] {
                                              return windows->GetChildren().size() > designs;
                                          }, 5000));
        RunEventsFor(800);
        report.Line(wxT("tabs ") + TabTexts() + wxT(" title ") + frame->GetTitle());
        report.Step(wxT("tab has the star"), TabTexts().Contains(wxT("|") + title + wxT("*")), TabTexts());
        SelectInTree(manager, design);
        RunEventsFor(500);
        report.Step(wxT("title keeps the star"), frame->GetTitle().Contains(title + wxT("*")), frame->GetTitle());

        // View > Close Document on the changed design asks; the answer Yes
        // saves it.
        report.Step(wxT("View > Close Document"), PickMenu(wxT("v"), wxT("c")));
        RunEventsFor(500);
        report.Step(wxT("close document asked"), Asked(wxT("save changes")));
        // The project still holds the second, new design, unsaved.
        report.Step(wxT("saved on yes"), !design->IsModified(),
                    wxString::Format(wxT("(design %d project %d)"), design->IsModified(), m_project->IsModified()));
    }

    // --- undocking in multi-document mode ----------------------------------------------------------

    void Undock(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        report.Step(wxT("View > Multi-Document Mode"), PickMenu(wxT("v"), wxT("m")));
        report.Step(wxT("multi-document mode"),
                    RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        wbDialogDocument* design = m_design;
        SelectInTree(manager, design);
        RunEventsFor(800);
        auto undocked = [design] { return ViewOf(design) && !ViewOf(design)->IsDocked() &&
                                          ViewOf(design)->GetUndockedFrame(); };
        report.Line(wxT("undock begins"));
        report.Step(wxT("View > Undock Window"), PickMenu(wxT("v"), wxT("u")));
        if (!report.Step(wxT("undocked"), RunEventsUntil(undocked, 5000)))
            return;
        wxWeakRef<wxFrame> placed(ViewOf(design)->GetUndockedFrame());
        RunEventsUntil([placed] { return !placed || placed->IsShownOnScreen(); }, 3000);
        RunEventsFor(1000);
        // Placed by the window manager, the frame is the user's until the
        // user drags it back.
        if (!report.Step(wxT("stays undocked"), placed && undocked() && ViewOf(design)->GetUndockedFrame() == placed))
            return;
        wxFrame* own = placed.get();
        // Its tool bar names the configuration and the platform the main
        // frame's names.
        wxToolBar* ownBar = own->GetToolBar();
        auto* configuration = ownBar ? wxDynamicCast(ownBar->FindWindow(wbID_CONFIGURATION_CHOICE), wxChoice) : nullptr;
        auto* platform = ownBar ? wxDynamicCast(ownBar->FindWindow(wbID_PLATFORM_COMBO), wxComboBox) : nullptr;
        report.Step(wxT("the undocked frame names the configuration"),
                    configuration && configuration->GetStringSelection() != wxT("<None>") &&
                        !configuration->GetStringSelection().empty(),
                    configuration ? configuration->GetStringSelection() : wxString(wxT("(no choice)")));
        report.Step(wxT("the undocked frame names the platform"), platform && !platform->GetValue().empty(),
                    platform ? platform->GetValue() : wxString(wxT("(no box)")));
        // The design's editor fills its frame, the palette and the surface
        // with room to show.
        wbDialogView* view = ViewOf(design);
        wxWindow* editor = view->GetEditorWindow();
        wxWindow* surface = view->GetDesignSurface();
        const wxSize client = own->GetClientSize();
        const wxRect shown = editor ? editor->GetScreenRect() : wxRect();
        report.Step(wxT("the undocked editor has room"),
                    editor && editor->IsShownOnScreen() && surface && surface->GetSize().x >= 100 &&
                        surface->GetSize().y >= 100 &&
                        own->GetScreenRect().Contains(shown),
                    wxString::Format(wxT("(frame %dx%d, client %dx%d, editor %dx%d, surface %dx%d)"),
                                     own->GetSize().x, own->GetSize().y, client.x, client.y, shown.width,
                                     shown.height, surface ? surface->GetSize().x : 0,
                                     surface ? surface->GetSize().y : 0));
        // Saved, then changed in its own frame (its title typed into the
        // property grid there): the main window's title marks the change as
        // the frame's does.
        manager->SaveAll();
        RunEventsFor(300);
        report.Step(wxT("saved while undocked"),
                    RunEventsUntil([this] { return !m_project->IsModified(); }, 5000) &&
                        !Frame()->GetTitle().Contains(wxT("*")),
                    wxString::Format(wxT("(project %d design %d) "), m_project->IsModified(), design->IsModified()) +
                        Frame()->GetTitle());
        const bool typed = TypeIntoProperty(view->GetPropertyEditor(), design->GetElement(), wxT("Title"),
                                            wxT("Changed while undocked"));
        RunEventsFor(500);
        report.Step(wxT("changed while undocked"), typed && design->IsModified() && own->GetTitle().Contains(wxT("*")),
                    wxString::Format(wxT("(typed %d design %d project %d) "), typed, design->IsModified(),
                                     m_project->IsModified()) +
                        own->GetTitle());
        report.Step(wxT("the main window's title marks the change"), Frame()->GetTitle().Contains(wxT("*")),
                    Frame()->GetTitle());
        report.Step(wxT("View > Dock Window"), PickMenu(wxT("v"), wxT("d"), own));
        report.Step(wxT("docked"),
                    RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->IsDocked(); }, 5000));
        RunEventsFor(800);
        report.Line(wxT("undock ends"));
        // The first F1 after the dock shows the Bookshelf.
        wxAuiManager& panes = manager->GetLayout().GetAuiManager();
        XKeys(Frame(), wxT("F1"));
        report.Step(wxT("F1 after the dock shows the Bookshelf"), RunEventsUntil([&panes] {
                        const wxAuiPaneInfo& pane = panes.GetPane(wxT("Bookshelf"));
                        return pane.IsOk() && pane.IsShown() && pane.window && pane.window->IsShownOnScreen();
                    }, 5000),
                    XWindowName(XKeyboardWindow()));
    }

    // The design undocked and docked by the View menus' keys, twice: the
    // dock gives the main window the keyboard, and the frame undocked next
    // must take it as any new window does, also without a window manager.
    // View > Multi-Document Mode picked, and the design selected in the tree.
    void MultiDocumentModeWithTheDesign(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        report.Step(wxT("View > Multi-Document Mode"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        SelectInTree(manager, m_design);
        RunEventsFor(800);
    }

    // View > Undock Window picked: the design's own frame, once shown.
    wxFrame* UndockTheDesign(Report& report, const wxString& step)
    {
        wbDialogDocument* design = m_design;
        report.Step(step, PickMenu(wxT("v"), wxT("u")) && RunEventsUntil([design] {
                              return ViewOf(design) && !ViewOf(design)->IsDocked() &&
                                     ViewOf(design)->GetUndockedFrame() &&
                                     ViewOf(design)->GetUndockedFrame()->IsShownOnScreen();
                          }, 5000));
        return ViewOf(design) && !ViewOf(design)->IsDocked() ? ViewOf(design)->GetUndockedFrame() : nullptr;
    }

    void UndockTwice(Report& report)
    {
        MultiDocumentModeWithTheDesign(report);
        wbDialogDocument* design = m_design;
        for (const wxString round : {wxT("first"), wxT("second")})
        {
            wxFrame* own = UndockTheDesign(report, wxT("View > Undock Window, ") + round);
            if (!own)
                return;
            RunEventsFor(800);
            report.Step(wxT("the undocked frame's View > Dock Window by its keys, ") + round,
                        PickMenu(wxT("v"), wxT("d"), own) &&
                            RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->IsDocked(); }, 5000));
            RunEventsFor(800);
        }
    }

    // --- the undocked frame keeps the front ---------------------------------------------------------

    // Whether the undocked frame stands over the main window and takes the
    // keys, once what was done in it has settled.
    void InFront(Report& report, wxFrame* own, const wxString& after)
    {
        RunEventsFor(1000);
        const wxString detail = wxString::Format(wxT("(keyboard %s, active %s)"), XWindowName(XKeyboardWindow()),
                                                 XWindowName(XActiveWindow()));
        report.Step(wxT("the undocked frame stays over the main window after ") + after,
                    XStackedAbove(own, Frame()), detail);
        report.Step(wxT("the undocked frame keeps the keyboard after ") + after, XKeyboardWindow() == own, detail);
    }

    // A build, a test window and a run started by their keys in the
    // design's undocked frame leave the frame in front of the main window
    // and with the keyboard; a click in a field of the main window then
    // gives that field the keyboard.
    void UndockedFrameInFront(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        // OK and Cancel to leave the test window by.
        report.Step(wxT("insert wxStdDialogButtonSizer"),
                    InsertFromPalette(manager, m_holder, wxT("wxStdDialogButtonSizer")) != nullptr);
        MultiDocumentModeWithTheDesign(report);
        wbDialogDocument* design = m_design;
        wxFrame* own = UndockTheDesign(report, wxT("View > Undock Window"));
        if (!own)
            return;
        // The Search page shown, and the frame, undocked over the main
        // window's left, moved right of its field, its top still over the
        // main window's menu bar, where it does not dock.
        wxFrame* main = Frame();
        auto* text = wxDynamicCast(main->FindWindow(pmID_SEARCH_TEXT), wxTextCtrl);
        if (!report.Step(wxT("search field"), text != nullptr))
            return;
        ShowWorkspacePageOf(manager, text);
        own->Move(text->GetScreenRect().GetRight() + 20, own->GetPosition().y);
        own->Raise();
        RunEventsFor(800);
        InFront(report, own, wxT("the undock"));

        wbProcessRunner* runner = wbGetProcessRunner();
        XKeys(own, wxT("F8"));
        report.Step(wxT("F8 in the undocked frame builds"),
                    RunEventsUntil([runner] { return runner && runner->GetCurrentProcess(); }, 20000));
        InFront(report, own, wxT("F8"));
        if (!report.Step(wxT("the build ends"),
                         RunEventsUntil([runner] { return runner && !runner->GetCurrentProcess(); }, 300000)))
            return;
        InFront(report, own, wxT("the build"));

        // The test window comes over the frame it was asked for in.
        bool overOwn = false, ownOverMain = false;
        m_testWindows->WhileShown([&overOwn, &ownOverMain, own, main](wxDialog* dialog) {
            RunEventsFor(500);
            overOwn = XStackedAbove(dialog, own);
            ownOverMain = XStackedAbove(own, main);
        });
        m_testWindows->Next(wxT("ok"));
        TestWindowUser* user = m_testWindows.get();
        const int seen = user->Seen();
        XKeys(own, wxT("F5"));
        report.Step(wxT("F5 in the undocked frame shows the test window"),
                    RunEventsUntil([user, seen] { return user->Seen() > seen; }, 5000));
        RunEventsUntil(NoTestWindowOpen, 5000);
        m_testWindows->WhileShown(nullptr);
        report.Step(wxT("the test window comes over the undocked frame"), overOwn);
        report.Step(wxT("the undocked frame stays over the main window under the test window"), ownOverMain);
        InFront(report, own, wxT("the test window"));

        XKeys(own, wxT("ctrl+F9"));
        const bool runs = RunEventsUntil([runner] { return runner && runner->HasStartedPrograms(); }, 120000);
        report.Step(wxT("Ctrl+F9 in the undocked frame runs the program"), runs);
        RunEventsFor(1500);
        report.Step(wxT("the undocked frame stays over the main window while the program runs"),
                    XStackedAbove(own, main));
        if (runs)
            runner->StopStartedPrograms();
        RunEventsUntil([runner] { return !runner->HasStartedPrograms(); }, 20000);
        // The program's window gone, a window manager chooses who gets the
        // keyboard; on a busy machine, where the end comes late, it has
        // chosen the main window: that choice made here. Without one the
        // keys go where the pointer is.
        RunEventsUntil([] { return XKeyboardWindow() != nullptr; }, 5000);
        if (XActiveWindow())
        {
            bool mainActivated = false;
            auto activated = [&mainActivated](wxActivateEvent& event) {
                mainActivated = mainActivated || event.GetActive();
                event.Skip();
            };
            main->Bind(wxEVT_ACTIVATE, activated);
            XHandKeyboardTo(main);
            report.Step(wxT("the window manager hands the main window the keyboard as the program ends"),
                        RunEventsUntil([&mainActivated] { return mainActivated; }, 5000));
            main->Unbind(wxEVT_ACTIVATE, activated);
        }
        InFront(report, own, wxT("the run"));

        // The frame holds the keyboard: a click in the main window's Search
        // field takes the keys there, and the design's code stays as it was.
        wbCodeEditorCtrl* header = ViewOf(design)->GetHeaderTab() ? ViewOf(design)->GetHeaderTab()->GetEditor() : nullptr;
        if (!report.Step(wxT("header page"), header != nullptr))
            return;
        const wxString code = header->GetText();
        XClick(text, [text, main] { return text->HasFocus() && XKeyboardWindow() == main; });
        const bool focused = text->HasFocus() && XKeyboardWindow() == main;
        XDo(wxT("key ctrl+a"));
        XType(wxT("prefs"));
        report.Step(wxT("a click in the main window's Search field takes the keys"),
                    focused && RunEventsUntil([text] { return text->GetValue() == wxT("prefs"); }, 2000),
                    wxString::Format(wxT("(%s; keyboard %s)"), text->GetValue(), XWindowName(XKeyboardWindow())));
        report.Step(wxT("the design's code is left as it was"), header->GetText() == code);
        DoubleClickBringsTheFrameBack(report, own);
    }

    // The main window over the undocked frame (the click in its Search
    // field raised it): a double-click on the design in the project tree
    // brings the frame back in front, with the keyboard.
    void DoubleClickBringsTheFrameBack(Report& report, wxFrame* own)
    {
        pmProjectManager* manager = GetProjectManager();
        wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
        const wxTreeItemId item = m_design->GetTreeItem();
        if (!report.Step(wxT("the project tree"), tree && item.IsOk()))
            return;
        ShowWorkspacePageOf(manager, tree);
        tree->EnsureVisible(item);
        RunEventsFor(500);
        report.Step(wxT("the main window is over the undocked frame"), XStackedAbove(Frame(), own));
        wxRect rect;
        tree->GetBoundingRect(item, rect, true);
        XMove(tree, wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
        XDo(wxT("click --repeat 2 --delay 60 1"));
        RunEventsUntil([own, this] { return XStackedAbove(own, Frame()) && XKeyboardWindow() == own; }, 3000);
        InFront(report, own, wxT("a double-click on the design in the tree"));
    }

    // --- undo after Add Dialog -------------------------------------------------------------------------

    void UndoAddDialog(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = m_project;
        wbProxy* app = FindAppProxy(project);
        wbDialogDocument* appDesign = app ? GetElementDocument(app) : nullptr;
        if (!report.Step(wxT("application element"), appDesign != nullptr))
            return;
        auto mainWindow = [app] { return app->GetPropertyString(wxT("Main window")); };
        report.Step(wxT("no main window yet"), mainWindow().empty(), mainWindow());
        report.Step(wxT("Element > Add Dialog"), PickMenu(wxT("l"), wxT("d")));
        if (!report.Step(wxT("dialog added"), RunEventsUntil([project] { return FirstDialog(project); }, 5000)))
            return;
        wbDialogDocument* design = FirstDialog(project);
        const wxString idName = design->GetElement()->GetPropertyString(wbPROP_ID_NAME);
        RunEventsFor(800);
        report.Step(wxT("the dialog is the main window"), !idName.empty() && mainWindow() == idName,
                    idName + wxT(" / ") + mainWindow());
        // The addition and its choice are one: Ctrl+Z and Ctrl+Y in the new
        // design and in the application's design leave both as they are.
        XKeys(Frame(), wxT("ctrl+z"));
        XKeys(Frame(), wxT("ctrl+y"));
        RunEventsFor(800);
        const wxString state = wxString::Format(wxT("(dialog %s, main window '%s')"),
                                                FirstDialog(project) ? "kept" : "gone", mainWindow());
        report.Step(wxT("undo in the new design keeps both"), FirstDialog(project) && mainWindow() == idName, state);
        const bool opened = SelectInTree(manager, appDesign) &&
                            RunEventsUntil([appDesign] { return ViewOf(appDesign); }, 5000);
        report.Step(wxT("open the application's design"), opened);
        const wxString undoLabel = appDesign->GetOrCreateHistory()->GetUndoMenuLabel();
        report.Step(wxT("no undo step of its own"), !undoLabel.Contains(wxT("Main window")), undoLabel);
        XKeys(Frame(), wxT("ctrl+z"));
        RunEventsFor(800);
        report.Step(wxT("undo in the application keeps the main window"), mainWindow() == idName, mainWindow());
    }

    // --- an imported resource switched to the C++ working mode ------------------------------------

    void SwitchToCppMode(Report& report)
    {
        const wxString xrc = Env("FW_LOOP_FOLDER") + wxT("/names.xrc");
        wxFFile file(xrc, wxT("w"));
        file.Write(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">\n"
                       "  <object class=\"wxDialog\" name=\"names\"><title>Names</title>\n"
                       "    <object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
                       "      <object class=\"sizeritem\"><object class=\"wxTextCtrl\" name=\"first\"/></object>\n"
                       "      <object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"size\">"
                       "<label>Size</label></object></object>\n"
                       "      <object class=\"sizeritem\"><object class=\"unknown\" name=\"ID_SLOT\"/></object>\n"
                       "    </object>\n  </object>\n</resource>\n"));
        file.Close();
        // The project works with resources, as one opened from an XRC
        // file does; the file imported as File > Import XRC imports it.
        wbDialogModuleClientData* data = FindDialogModuleClientData(m_project);
        if (!report.Step(wxT("project data"), data && data->m_windowsFolder))
            return;
        data->m_workingMode = wbWORKING_MODE_XRC;
        const wxString beforeImport = OutputText();
        wbXRCImporter importer(Frame(), false);
        const bool imported = wbImportXRCResources(importer, data->m_windowsFolder, xrc);
        auto* design = importer.GetImportedDocuments().empty()
                           ? nullptr
                           : wxDynamicCast(importer.GetImportedDocuments().front(), wbDialogDocument);
        wbProxy* root = design ? design->GetElement() : nullptr;
        wbProxy* first = root ? root->FindProxyByIdName(wxT("first")) : nullptr;
        if (!report.Step(wxT("imported with its names"), imported && first))
            return;
        // The design's own identifier is declared in these modes too.
        const wxString toldOnImport = OutputText().Mid(beforeImport.length());
        report.Step(wxT("the Output pane names what the import renamed"),
                    toldOnImport.Contains(wxT(": names -> ID_NAMES.")) && toldOnImport.Freq(wxT('\n')) <= 1,
                    toldOnImport);
        RunEventsFor(500);
        // Generated in the resource mode, the code loads the resource and
        // attaches a window to the loader's placeholder.
        root->SetPropertyString(wxT("Header filename"), wxT("names.h"));
        root->SetPropertyString(wxT("Implementation filename"), wxT("names.cpp"));
        const wxString source = root->GetImplementationFilename(false);
        auto code = [source] {
            wxString text;
            wxFFile file(source, wxT("r"));
            return file.IsOpened() && file.ReadAll(&text) ? text : wxString();
        };
        report.Step(wxT("Element > Regenerate All in the resource mode"),
                    PickMenu(wxT("l"), wxT("g")) &&
                        RunEventsUntil([&code] { return code().Contains(wxT("AttachUnknownControl")); }, 10000),
                    source);
        design->SetModified(false);
        const wxString before = OutputText();
        DialogUser user(wxCLASSINFO(pmSettingsDialog),
                        [&report](wxDialog* dialog) { ChooseCppInSettings(report, dialog); });
        XKeys(Frame(), wxT("ctrl+t"));
        if (!report.Step(wxT("Ctrl+T opens the settings"), RunEventsUntil([&user] { return user.Played() > 0; }, 30000)))
            return;
        RunEventsFor(300);
        report.Step(wxT("the project works in C++"), data->m_workingMode == wbWORKING_MODE_CPP,
                    wxString::Format(wxT("%ld"), data->m_workingMode));
        report.Step(wxT("the identifier renamed"), first->GetPropertyString(wbPROP_ID_NAME) == wxT("ID_FIRST"),
                    first->GetPropertyString(wbPROP_ID_NAME));
        report.Step(wxT("the design marked modified"), design->IsModified());
        const wxString said = OutputText().Mid(before.length());
        report.Step(wxT("the Output pane names the renamed identifiers"),
                    said.Contains(wxT("first -> ID_FIRST, size -> ID_SIZE.")), said);
        // Generated again, the code is the C++ mode's: it makes the windows
        // and nothing of the resource mode's is left in the file.
        report.Step(wxT("Element > Regenerate All in C++"),
                    PickMenu(wxT("l"), wxT("g")) && RunEventsUntil([&code] {
                        return code().Contains(wxT("new wxTextCtrl")) && !code().Contains(wxT("wxXmlResource"));
                    }, 10000),
                    code());
        report.Line(wxT("generated ") + source);
    }

    // --- the settings dialog's grids -----------------------------------------------------------------

    void SettingsGrids(Report& report)
    {
        DialogUser user(wxCLASSINFO(pmSettingsDialog), [&report](wxDialog* dialog) { CheckSettingsGrids(report, dialog); });
        XKeys(Frame(), wxT("ctrl+t"));
        report.Step(wxT("Ctrl+T opens the settings"), RunEventsUntil([&user] { return user.Played() > 0; }, 30000));
        RunEventsFor(300);
    }

    // --- a stock identifier on a labelled button ---------------------------------------------------

    static wxString OutputText()
    {
        wbProcessRunner* runner = wbGetProcessRunner();
        wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
        return output && output->GetOutputCtrl() ? output->GetOutputCtrl()->GetText() : wxString();
    }

    void StockLabel(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        if (!report.Step(wxT("insert wxButton"), button != nullptr))
            return;
        wbDialogDocument* design = m_design;
        RunEventsUntil([design, button] { return ShownInGrid(design) == button; }, 3000);
        wbPropertyEditor* editor = ViewOf(design)->GetPropertyEditor();
        const wxString own = wxT("Keep these settings");
        report.Step(wxT("type label"), TypeIntoProperty(editor, button, wbPROP_LABEL, own));
        const wxString before = OutputText();
        report.Step(wxT("type id name"), TypeIntoProperty(editor, button, wbPROP_ID_NAME, wxT("wxID_SAVE")));
        RunEventsFor(500);
        report.Step(wxT("stock label taken"), button->GetPropertyString(wbPROP_LABEL) == wxT("&Save"),
                    button->GetPropertyString(wbPROP_LABEL));
        const wxString said = OutputText().Mid(before.length());
        const int times = said.Freq(wxT('\n'));
        report.Step(wxT("the replaced label is named once in the Output pane"),
                    said.Contains(wxT("\"") + own + wxT("\"")) && said.Contains(wxT("wxID_SAVE")) && times == 1,
                    said);
        const wxString status = Frame()->GetStatusBar() ? Frame()->GetStatusBar()->GetStatusText(0) : wxString();
        report.Step(wxT("and in the status bar"), status.Contains(own), status);
        // The text field the grid leaves open would take the keys: the
        // user clicks the button's item in the tree first.
        wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
        ShowWorkspacePageOf(manager, tree);
        wxRect item;
        if (tree->GetBoundingRect(button->GetOwnDocument()->GetTreeItem(), item, true))
            XClick(tree, [tree] { return tree->HasFocus(); }, wxPoint(item.x + item.width / 2, item.y + item.height / 2));
        XKeys(Frame(), wxT("ctrl+z"));
        report.Step(wxT("ctrl+z brings the label back"),
                    RunEventsUntil([button, own] { return button->GetPropertyString(wbPROP_LABEL) == own; }, 3000),
                    button->GetPropertyString(wbPROP_LABEL));
        XKeys(Frame(), wxT("ctrl+y"));
        report.Step(wxT("ctrl+y takes the stock label again"),
                    RunEventsUntil([button] { return button->GetPropertyString(wbPROP_LABEL) == wxT("&Save"); },
                                   3000),
                    button->GetPropertyString(wbPROP_LABEL) + wxT(" / ") + button->GetPropertyString(wbPROP_ID_NAME));
        report.Step(wxT("nothing more said on undo and redo"), OutputText().Mid(before.length()) == said,
                    OutputText().Mid(before.length()));
    }

    // --- searching the project ----------------------------------------------------------------------

    void SearchDesigns(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        // A second design, undated as one saved before designs were dated.
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_DIALOG));
        pmProject* project = m_project;
        wbDialogDocument* first = m_design;
        auto second = [project, first] { return DialogOtherThan(project, first); };
        if (!report.Step(wxT("second dialog"), RunEventsUntil([&second] { return second() != nullptr; }, 5000)))
            return;
        wbDialogDocument* undated = second();
        undated->SetCreated(wxDateTime());
        report.Step(wxT("the new design is dated"), first->GetCreated().IsValid());

        auto* text = wxDynamicCast(Frame()->FindWindow(pmID_SEARCH_TEXT), wxTextCtrl);
        auto* rows = wxDynamicCast(manager->GetSearch().GetReport(), wxListCtrl);
        if (!report.Step(wxT("search page"), text && rows))
            return;
        ShowWorkspacePageOf(manager, text);
        struct Case
        {
            const wxChar* step;
            wxString typed;
            std::vector<wbDialogDocument*> found;
        };
        const Case cases[] = {
            {wxT("found by the class names"), wxT("prefs"), {first, undated}},
            {wxT("found by the identifier"), undated->GetElement()->GetPropertyString(wbPROP_ID_NAME), {undated}},
        };
        for (const Case& c : cases)
        {
            XClick(text, [text] { return text->HasFocus(); });
            XDo(wxT("key ctrl+a"));
            XType(c.typed);
            XDo(wxT("key Return"));
            const size_t wanted = c.found.size();
            RunEventsUntil([rows, wanted] { return size_t(rows->GetItemCount()) == wanted; }, 3000);
            wxString seen;
            for (long row = 0; row < rows->GetItemCount(); ++row)
                seen += wxT("|") + rows->GetItemText(row, 0) + wxT(" @") + rows->GetItemText(row, 1);
            bool same = size_t(rows->GetItemCount()) == wanted;
            for (size_t i = 0; same && i < wanted; ++i)
                same = rows->GetItemText(long(i), 0) == c.found[i]->GetTitle();
            report.Step(c.step, same, c.typed + wxT(": ") + seen);
        }
        // The rows of the first search: the new design's date, the undated
        // one's "??".
        XClick(text, [text] { return text->HasFocus(); });
        XDo(wxT("key ctrl+a"));
        XType(wxT("prefs"));
        XDo(wxT("key Return"));
        RunEventsUntil([rows] { return rows->GetItemCount() == 2; }, 3000);
        const wxString today = wxDateTime::Today().Format(wxT("%x"));
        report.Step(wxT("the design's creation date"), rows->GetItemCount() == 2 && rows->GetItemText(0, 1) == today,
                    rows->GetItemCount() ? rows->GetItemText(0, 1) : wxString());
        report.Step(wxT("an undated design's date is ??"), rows->GetItemCount() == 2 && rows->GetItemText(1, 1) == wxT("??"),
                    rows->GetItemCount() == 2 ? rows->GetItemText(1, 1) : wxString());

        // A hit clicked: its design, not the one shown, comes into the
        // main view.
        report.Line(wxT("search hit begins"));
        wxRect hit;
        const bool clicked =
            rows->GetItemCount() == 2 && rows->GetItemText(0, 0) == first->GetTitle() && rows->GetItemRect(0, hit) &&
            XClick(rows, [manager, first] { return manager->GetSelectedObject() == first; },
                   wxPoint(hit.x + 20, hit.y + hit.height / 2));
        report.Step(wxT("a search hit shows its design"),
                    clicked && RunEventsUntil([first] { return ViewOf(first) && ViewOf(first)->GetViewWindow() &&
                                                               ViewOf(first)->GetViewWindow()->IsShownOnScreen(); },
                                              3000));
        RunEventsFor(800);
        report.Line(wxT("search hit ends"));

        // A click on the other design's item in the project tree switches
        // the main view to it.
        report.Line(wxT("tree click begins"));
        report.Step(wxT("a tree click shows the other design"),
                    SelectInTree(manager, undated) &&
                        RunEventsUntil([undated] { return ViewOf(undated) && ViewOf(undated)->GetViewWindow() &&
                                                          ViewOf(undated)->GetViewWindow()->IsShownOnScreen(); },
                                       3000));
        RunEventsFor(800);
        report.Line(wxT("tree click ends"));
    }

    // --- a small display ---------------------------------------------------------------------------

    void SmallDisplay(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wxFrame* frame = Frame();
        const wxRect display = wxDisplay(frame).GetGeometry();
        report.Line(wxString::Format(wxT("display %dx%d frame %d,%d %dx%d"), display.width, display.height,
                                     frame->GetScreenRect().x, frame->GetScreenRect().y, frame->GetSize().x,
                                     frame->GetSize().y));
        wbProxy* button = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        report.Step(wxT("insert wxButton"), button != nullptr);
        SelectInTree(manager, m_dialog->GetOwnDocument());
        RunEventsFor(800);
        wbPropertyEditor* editor = ViewOf(m_design)->GetPropertyEditor();
        ShowWorkspacePageOf(manager, editor);
        RunEventsFor(500);
        wxPropertyGrid* grid = editor->GetGrid();
        const wxRect shown = grid->GetScreenRect().Intersect(display);
        const int rows = grid->GetRowHeight() > 0 ? shown.height / grid->GetRowHeight() : 0;
        const wxString gridShown =
            wxString::Format(wxT("(%d rows of %d px, grid %d,%d %dx%d)"), rows, grid->GetRowHeight(),
                             grid->GetScreenRect().x, grid->GetScreenRect().y, grid->GetSize().x, grid->GetSize().y);
        report.Step(wxT("the grid shows a useful number of rows"), rows >= 8, gridShown);
        wxToolBar* bar = frame->GetToolBar();
        if (!report.Step(wxT("main tool bar"), bar && bar->IsShownOnScreen()))
            return;
        const wxRect barRect = bar->GetScreenRect();
        report.Step(wxT("every tool within reach"),
                    display.Contains(barRect) && bar->GetBestSize().x <= bar->GetSize().x,
                    wxString::Format(wxT("(bar %d,%d %dx%d, needs %d)"), barRect.x, barRect.y, barRect.width,
                                     barRect.height, bar->GetBestSize().x));
        report.Step(wxT("the Settings tool is on the bar"), bar->FindById(751) != nullptr);

        // F1 shows the Bookshelf with room to read it, and leaves the
        // design's surface room to work on.
        wxAuiManager& panes = manager->GetLayout().GetAuiManager();
        report.Line(wxT("F1 begins"));
        XKeys(frame, wxT("F1"));
        const bool help = RunEventsUntil([&panes] {
            const wxAuiPaneInfo& pane = panes.GetPane(wxT("Bookshelf"));
            return pane.IsOk() && pane.IsShown() && pane.window && pane.window->IsShownOnScreen();
        }, 5000);
        if (!report.Step(wxT("F1 shows the Bookshelf"), help))
            return;
        RunEventsFor(800);
        report.Line(wxT("F1 ends"));
        wxWindow* books = panes.GetPane(wxT("Bookshelf")).window;
        wxWindow* surface = ViewOf(m_design)->GetDesignSurface();
        report.Step(wxT("the Bookshelf and the surface both have room"),
                    books->GetSize().x >= 300 && surface && surface->GetSize().x >= 300,
                    wxString::Format(wxT("(Bookshelf %dx%d, surface %dx%d)"), books->GetSize().x,
                                     books->GetSize().y, surface ? surface->GetSize().x : 0,
                                     surface ? surface->GetSize().y : 0));
    }

    // --- the debugger page of the output pane ---------------------------------------------------------

    void DebuggerPage(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        auto* output = wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        wbDebuggerWindow* debugger = output ? output->GetDebuggerWindow() : nullptr;
        if (!report.Step(wxT("debugger page"), debugger != nullptr))
            return;
        // The compiler lies in a folder of its own, which holds no gdb:
        // gdb is found where the system keeps it.
        const wxString compiler = Env("FW_LOOP_FOLDER") + wxT("/compiler/bin");
        wxFileName::Mkdir(compiler, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        std::vector<wbConfigDataDocument*> configurations;
        GetConfigDataDocuments(m_project, configurations);
        for (wbConfigDataDocument* configuration : configurations)
            configuration->SetPropertyValue(wxT("Compiler bin path"), compiler);
        // Nothing is built yet: the designer names the program it looks
        // for, and a real one is put there.
        SelectInTree(manager, m_design);
        report.Line(wxT("debugger page begins"));
        report.Step(wxT("Build > Debug Project"), PickMenu(wxT("b"), wxT("d")));
        RunEventsFor(500);
        const wxString missing = m_answers->LastMessage().AfterLast(wxT('\n'));
        if (!report.Step(wxT("the program looked for"), wxIsAbsolutePath(missing), missing))
            return;
        wxFileName::Mkdir(wxPathOnly(missing), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        if (!report.Step(wxT("a program put there"),
                         wxCopyFile(wxT("/bin/true"), missing) && wxExecute(wxT("chmod +x ") + missing, wxEXEC_SYNC) == 0))
            return;
        report.Step(wxT("Build > Debug Project again"), PickMenu(wxT("b"), wxT("d")));
        if (!report.Step(wxT("gdb runs"), RunEventsUntil([debugger] { return debugger->IsRunning(); }, 10000)))
            return;
        // gdb's greeting fills the console.
        wbDebuggerConsoleCtrl* console = debugger->GetConsole();
        const bool greeted =
            RunEventsUntil([console] { return console->GetText().Contains(wxT("(gdb)")); }, 20000);
        report.Step(wxT("gdb's output shown"), greeted,
                    wxString::Format(wxT("(%d lines)"), console->GetLineCount()));
        RunEventsFor(1000);
        report.Line(wxT("debugger page ends"));
        wxWindow* bar = debugger->GetToolBar();
        const int page = debugger->GetClientSize().y;
        const int line = console->TextHeight(0);
        const wxString sizes = wxString::Format(
            wxT("(page %d, tool strip %d of its natural %d, console %d at %d, text line %d)"), page,
            bar->GetSize().y, bar->GetBestSize().y, console->GetSize().y, console->GetPosition().y, line);
        report.Step(wxT("the tool strip keeps its natural height"), bar->GetSize().y == bar->GetBestSize().y, sizes);
        report.Step(wxT("the console takes the rest of the page"),
                    console->GetPosition().y == bar->GetSize().y &&
                        console->GetSize().y == page - bar->GetSize().y,
                    sizes);
        report.Step(wxT("the console shows lines of output"), line > 0 && console->GetSize().y >= 3 * line, sizes);
        // "quit" typed into the console ends gdb.
        XClick(console, [console] { return console->HasFocus(); });
        XDo(wxT("key ctrl+End"));
        XType(wxT("quit"));
        XDo(wxT("key Return"));
        report.Step(wxT("gdb quit"), RunEventsUntil([debugger] { return !debugger->IsRunning(); }, 10000));
    }

    // --- the design surface's room ------------------------------------------------------------------

    // Whether the surface has the room the editor gives it: all of the
    // splitter but the property editor's usual column (and the sash); and
    // the property editor that column, not a sliver of it.
    wxString SurfaceRoom(bool& roomy)
    {
        wbDialogView* view = ViewOf(m_design);
        wbDialogEditorContainerWindow* editor = view ? view->GetEditorWindow() : nullptr;
        wxWindow* surface = view ? view->GetDesignSurface() : nullptr;
        wxWindow* properties = view ? view->GetPropertyEditor() : nullptr;
        roomy = false;
        if (!editor || !surface || !properties || !surface->IsShownOnScreen())
            return wxT("(no surface shown)");
        const int splitter = editor->GetSplitter()->GetSize().x;
        const int column = editor->FromDIP(320);
        const int slack = editor->FromDIP(20);
        roomy = surface->GetSize().x >= splitter - column - slack && properties->GetSize().x >= column - slack;
        return wxString::Format(wxT("(surface %d of the splitter's %d, property editor %d)"), surface->GetSize().x,
                                splitter, properties->GetSize().x);
    }

    bool SurfaceShown(Report& report, const wxString& when)
    {
        SelectInTree(GetProjectManager(), m_design);
        RunEventsUntil([this] { return ViewOf(m_design) && ViewOf(m_design)->GetDesignSurface() &&
                                       ViewOf(m_design)->GetDesignSurface()->IsShownOnScreen(); }, 5000);
        RunEventsFor(800);
        bool roomy = false;
        const wxString sizes = SurfaceRoom(roomy);
        return report.Step(wxT("the surface has its room ") + when, roomy, sizes);
    }

    void RoomAcrossModes(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        SurfaceShown(report, wxT("at the start"));
        report.Line(wxT("multi-document mode on begins"));
        report.Step(wxT("View > Multi-Document Mode on"), PickMenu(wxT("v"), wxT("m")));
        report.Step(wxT("multi-document mode"),
                    RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        RunEventsFor(800);
        report.Line(wxT("multi-document mode on ends"));
        SurfaceShown(report, wxT("in multi-document mode"));
        // Undocked and docked again in that mode.
        wbDialogDocument* design = m_design;
        report.Step(wxT("View > Undock Window"), PickMenu(wxT("v"), wxT("u")));
        RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->GetUndockedFrame(); }, 5000);
        wxFrame* own = ViewOf(design) ? ViewOf(design)->GetUndockedFrame() : nullptr;
        if (report.Step(wxT("undocked"), own != nullptr))
        {
            RunEventsUntil([own] { return own->IsShownOnScreen(); }, 3000);
            RunEventsFor(800);
            report.Line(wxT("dock begins"));
            report.Step(wxT("View > Dock Window"), PickMenu(wxT("v"), wxT("d"), own));
            report.Step(wxT("docked"),
                        RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->IsDocked(); }, 5000));
            RunEventsFor(800);
            report.Line(wxT("dock ends"));
            SurfaceShown(report, wxT("docked again"));
        }
        // A second design, in a tab of its own, then the first again.
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        const size_t designs = windows ? windows->GetChildren().size() : 0;
        report.Step(wxT("Element > Add Dialog"), PickMenu(wxT("l"), wxT("d")));
        report.Step(wxT("second design"), windows && RunEventsUntil([windows, designs] {
                                              return windows->GetChildren().size() > designs;
                                          }, 5000));
        RunEventsFor(800);
        SurfaceShown(report, wxT("beside a second design"));
        report.Step(wxT("View > Multi-Document Mode off"), PickMenu(wxT("v"), wxT("m")));
        report.Step(wxT("single-document mode"),
                    RunEventsUntil([manager] { return !manager->GetViews().GetMultiDocumentMode(); }, 3000));
        SurfaceShown(report, wxT("after multi-document mode"));
        manager->SaveAll();
        // File > Exit: the program ends as a user ends it and keeps the
        // layout for the next start.
        wxWeakRef<wxFrame> frame(Frame());
        m_exiting = true;
        report.Step(wxT("File > Exit"), PickMenu(wxT("f"), wxT("x")) &&
                                           RunEventsUntil([frame] { return !frame; }, 10000));
    }

    void RestoreDefaultLayout(Report& report)
    {
        SurfaceShown(report, wxT("at the start"));
        // The user drags the sash far to the left.
        wxSplitterWindow* splitter = ViewOf(m_design)->GetEditorWindow()->GetSplitter();
        const int middle = splitter->GetSize().y / 2;
        const int sash = splitter->GetSashPosition() + splitter->GetSashSize() / 2;
        XMove(splitter, wxPoint(sash, middle));
        XDo(wxT("mousedown 1"));
        for (int x = sash - 40; x > 120; x -= 40)
        {
            XMove(splitter, wxPoint(x, middle));
            RunEventsFor(50);
        }
        XMove(splitter, wxPoint(120, middle));
        XDo(wxT("mouseup 1"));
        RunEventsFor(500);
        wxWindow* surface = ViewOf(m_design)->GetDesignSurface();
        report.Step(wxT("the sash dragged"), surface->GetSize().x < 200,
                    wxString::Format(wxT("(surface %d)"), surface->GetSize().x));
        report.Line(wxT("restore begins"));
        report.Step(wxT("View > Restore Default Layout"), PickMenu(wxT("v"), wxT("r")));
        RunEventsFor(800);
        report.Line(wxT("restore ends"));
        bool roomy = false;
        const wxString sizes = SurfaceRoom(roomy);
        report.Step(wxT("the surface has its room after Restore Default Layout"), roomy, sizes);
    }

    // --- the Analysis page of the output pane --------------------------------------------------------

    // Clicks the output pane's tab of the page, as its tab strip draws it.
    bool ClickOutputTab(wbOutputWindow* output, wxWindow* page)
    {
        wxAuiTabCtrl* strip = nullptr;
        wxRect tab;
        for (wxWindow* child : output->GetChildren())
            if (auto* tabs = dynamic_cast<wxAuiTabCtrl*>(child))
                for (size_t i = 0; i < tabs->GetPageCount(); ++i)
                    if (tabs->GetPage(i).window == page)
                    {
                        strip = tabs;
                        tab = tabs->GetPage(i).rect;
                    }
        return strip && XClick(strip, [page] { return page->IsShownOnScreen(); },
                               wxPoint(tab.x + tab.width / 2, tab.y + tab.height / 2));
    }

    // The Analysis tab clicked, Analyze Now pressed: the list shows the
    // findings, five of them at least (all when fewer) in full rows.
    void AnalyseAndCountRows(Report& report, wbOutputWindow* output, wbIntegrityCheckerPanel* panel,
                             const wxString& when)
    {
        if (!output->IsShownOnScreen())
            XKeys(Frame(), wxT("shift+ctrl+o"));
        RunEventsUntil([output] { return output->IsShownOnScreen(); }, 5000);
        report.Step(wxT("Analysis tab clicked ") + when, ClickOutputTab(output, panel));
        wxListCtrl* list = panel->GetList();
        list->DeleteAllItems();
        wxWindow* analyze = panel->FindWindow(wbIntegrityCheckerPanel::ID_ANALYZE);
        report.Step(wxT("Analyze Now ") + when,
                    analyze && XClick(analyze, [list] { return list->GetItemCount() >= 10; }));
        const int wanted = std::min(list->GetItemCount(), 5);
        RunEventsUntil([list, wanted] { return list->IsShownOnScreen() && list->GetCountPerPage() >= wanted; },
                       5000);
        wxRect row;
        list->GetItemRect(0, row);
        report.Step(wxT("the findings list shows rows enough ") + when, list->GetCountPerPage() >= wanted,
                    wxString::Format(wxT("(%d findings, %d rows shown of %d wanted, list %d high, row %d, pane %d)"),
                                     list->GetItemCount(), list->GetCountPerPage(), wanted,
                                     list->GetClientSize().y, row.height, output->GetSize().y));
    }

    // The design whose top element has that identifier name, once there is one.
    static wbDialogDocument* DesignNamed(pmProject* project, const wxString& idName)
    {
        pmDocument* windows = FindChildTitled(project->GetRootDocument(), wxT("Windows"));
        for (pmDocument* child : windows ? windows->GetChildren() : std::vector<pmDocument*>())
            if (auto* design = wxDynamicCast(child, wbDialogDocument))
                if (design->GetElement() && design->GetElement()->GetPropertyString(wbPROP_ID_NAME) == idName)
                    return design;
        return nullptr;
    }

    // The element under the top one with that identifier name.
    static wbProxy* ElementNamed(wbProxy* top, const wxString& idName)
    {
        if (!top)
            return nullptr;
        if (top->GetPropertyString(wbPROP_ID_NAME) == idName)
            return top;
        for (size_t i = 0; i < top->GetChildCount(); ++i)
            if (wbProxy* found = ElementNamed(top->GetChild(i), idName))
                return found;
        return nullptr;
    }

    // File > Import Dialog from RC or XRC (the item's key) of the file: the
    // design it made, of that identifier name.
    wbDialogDocument* ImportDesign(Report& report, const wxString& file, const wxString& itemKey,
                                   const wxString& format, const wxString& idName)
    {
        pmProject* project = m_project;
        m_answers->NextFile(file);
        PickMenu(wxT("f"), itemKey);
        report.Step(wxT("File > Import Dialog from ") + format,
                    RunEventsUntil([project, idName] { return DesignNamed(project, idName); }, 5000));
        return DesignNamed(project, idName);
    }

    // F6 on the design, its test window closed.
    bool TestWithXRC(Report& report, wbDialogDocument* design)
    {
        SelectInTree(GetProjectManager(), design);
        TestWindowUser* user = m_testWindows.get();
        const int seen = user->Seen();
        XKeys(Frame(), wxT("F6"));
        const bool shown = RunEventsUntil([user, seen] { return user->Seen() > seen; }, 10000);
        RunEventsUntil(NoTestWindowOpen, 5000);
        return report.Step(wxT("F6 on ") + design->GetTitle(), shown);
    }

    // A dialog from an RC script and one with a command link from an XRC
    // file, each tested with XRC, the command link's stand-in clicked on the
    // surface and the project exported, then a control of the first design
    // clicked in the tree; that design's code page read to its end and left,
    // then Multi-Document Mode turned on. A window a timer shows or fades
    // after it is gone makes the toolkit complain seconds later: each step is
    // given the time.
    void ImportedDesigns(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        const wxString folder = Env("FW_LOOP_FOLDER");
        const wxString rc = folder + wxT("/about.rc");
        const wxString xrc = folder + wxT("/links.xrc");
        wxFFile(rc, wxT("w")).Write(wxT("IDD_ABOUT DIALOG 0, 0, 200, 120\nCAPTION \"About\"\nBEGIN\n"
                                        "    LTEXT \"Name\",IDC_NAME,7,7,50,10\n"
                                        "    EDITTEXT IDC_NOTES,7,20,180,40,ES_MULTILINE | WS_VSCROLL\n"
                                        "    LISTBOX IDC_LIST,7,65,100,40\n"
                                        "    DEFPUSHBUTTON \"OK\",IDOK,140,100,50,14\nEND\n"));
        wxFFile(xrc, wxT("w")).Write(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
                                         "  <object class=\"wxDialog\" name=\"ID_LINKS\">\n"
                                         "    <title>Links</title>\n"
                                         "    <object class=\"wxBoxSizer\">\n"
                                         "      <orient>wxVERTICAL</orient>\n"
                                         "      <object class=\"sizeritem\">\n"
                                         "        <flag>wxALL|wxEXPAND</flag>\n"
                                         "        <border>5</border>\n"
                                         "        <object class=\"wxCommandLinkButton\" name=\"ID_LINK\">\n"
                                         "          <label>Go on</label>\n"
                                         "          <note>To the next page</note>\n"
                                         "        </object>\n"
                                         "      </object>\n"
                                         "    </object>\n"
                                         "  </object>\n"
                                         "</resource>\n"));
        report.Line(wxT("imported designs begins"));
        wbDialogDocument* about = ImportDesign(report, rc, wxT("p"), wxT("RC"), wxT("IDD_ABOUT"));
        if (!about)
            return;
        TestWithXRC(report, about);
        RunEventsFor(3000);

        wbDialogDocument* links = ImportDesign(report, xrc, wxT("i"), wxT("XRC"), wxT("ID_LINKS"));
        if (!links)
            return;
        if (!ViewOf(links))
            manager->OpenDocument(links, true);
        SelectInTree(manager, links);
        RunEventsUntil([links] { return ViewOf(links) && ViewOf(links)->GetViewWindow() &&
                                        ViewOf(links)->GetViewWindow()->IsShownOnScreen(); }, 3000);
        wbProxy* link = ElementNamed(links->GetElement(), wxT("ID_LINK"));
        wxWindow* face = link ? link->GetLiveWindow() : nullptr;
        report.Step(wxT("the command link's stand-in clicked on the surface"),
                    face && face->IsShownOnScreen() &&
                        XClick(face, [manager, link] { return manager->GetSelectedObject() == link->GetOwnDocument(); }));
        RunEventsFor(3000);
        InsertBesideTheCommandLink(report, link);
        const wxString exported = folder + wxT("/exported.xrc");
        m_answers->NextFile(exported);
        PickMenu(wxT("f"), wxT("r"));
        report.Step(wxT("File > Export XRC"), RunEventsUntil([exported] { return wxFileExists(exported); }, 5000));
        RunEventsFor(3000);
        TestWithXRC(report, links);
        RunEventsFor(3000);
        AddFunctionWithoutFiles(report, links);

        wbProxy* notes = ElementNamed(about->GetElement(), wxT("IDC_NOTES"));
        report.Step(wxT("a tree click on a control of the other design"),
                    notes && SelectInTree(manager, notes->GetOwnDocument()) &&
                        RunEventsUntil([about] { return ViewOf(about) && ViewOf(about)->GetViewWindow() &&
                                                        ViewOf(about)->GetViewWindow()->IsShownOnScreen(); },
                                       3000));
        RunEventsFor(4000);

        // The code page looked at and read to its end, the Editor page
        // again, then View > Multi-Document Mode: the design's view is made
        // afresh in a tab of its own and the code page, not shown, gets its
        // place back.
        wbDialogView* view = ViewOf(about);
        wbDialogEditorCodeWindow* code = view ? view->GetImplementationTab() : nullptr;
        auto* book = code ? wxDynamicCast(code->GetParent(), wxNotebook) : nullptr;
        if (report.Step(wxT("the design's code page"), book != nullptr))
        {
            wbDialogCodeEditorCtrl* editor = code->GetEditor();
            report.Step(wxT("the code page shown by its tab"), ClickPageTab(book, book->FindPage(code)));
            XClick(editor, [editor] { return editor->HasFocus(); });
            XKeys(editor, wxT("ctrl+End"));
            report.Step(wxT("the code read to its end"),
                        RunEventsUntil([editor] { return editor->GetFirstVisibleLine() > 0; }, 3000));
            report.Step(wxT("the Editor page shown by its tab"), ClickPageTab(book, 0));
            RunEventsFor(1000);
            PickMenu(wxT("v"), wxT("m"));
            report.Step(wxT("View > Multi-Document Mode"),
                        RunEventsUntil([about, view] { return ViewOf(about) && ViewOf(about) != view; }, 5000));
            RunEventsFor(4000);
        }
        report.Line(wxT("imported designs ends"));
    }

    // A button from the palette's "Insert as child" while the command link
    // is selected: a command link holds no child, so the button goes after
    // it, in its sizer, and the surface and the test window show it there.
    void InsertBesideTheCommandLink(Report& report, wbProxy* link)
    {
        wbProxy* sizer = link ? link->GetParent() : nullptr;
        if (!report.Step(wxT("the command link in a sizer"), sizer != nullptr))
            return;
        wbProxy* button = InsertFromPalette(GetProjectManager(), link, wxT("wxButton"), sizer);
        const int place = button ? sizer->GetChildIndex(button) : -1;
        report.Step(wxT("a button inserted with the command link selected goes after it"),
                    button && link->GetChildCount() == 0 && place == sizer->GetChildIndex(link) + 1,
                    wxString::Format(wxT("(children of the link: %d, of the sizer: %d)"), int(link->GetChildCount()),
                                     sizer ? int(sizer->GetChildCount()) : 0));
        wxWindow* face = button ? button->GetLiveWindow() : nullptr;
        report.Step(wxT("the surface shows the button beside the command link"),
                    face && link->GetLiveWindow() && face->GetParent() != link->GetLiveWindow());
        RunEventsFor(1000);
    }

    // Tasks > Add Function on an imported design, which names no class
    // files: the designer says there is nowhere to put the function, and
    // the design keeps its changes unsaved.
    void AddFunctionWithoutFiles(Report& report, wbDialogDocument* design)
    {
        pmProjectManager* manager = GetProjectManager();
        SelectInTree(manager, design);
        design->SetModified(true);
        // Were the dialog to come, the user would type a function and OK it.
        DialogUser user(wxCLASSINFO(wbAddFunctionDialog), [](wxDialog* dialog) {
            TypeIntoField(dialog, wbAddFunctionDialog::ID_RETURN_TYPE, wxT("void"));
            TypeIntoField(dialog, wbAddFunctionDialog::ID_FUNCTION_NAME, wxT("Ring"));
            if (wxWindow* ok = dialog->FindWindow(wxID_OK))
                XClick(ok, [dialog] { return !dialog->IsModal(); });
        });
        const wxString said = wxT("has no header and implementation file");
        const bool picked = PickMenuItem(wxT("Tasks"), wbID_ADD_FUNCTION);
        report.Step(wxT("Tasks > Add Function on the imported design says why not"),
                    picked && RunEventsUntil([this, said] { return m_answers->LastMessage().Contains(said); }, 5000),
                    m_answers->LastMessage());
        RunEventsFor(500);
        report.Step(wxT("no Add Function dialog for a design without files"), user.Seen() == 0);
        report.Step(wxT("the imported design keeps its modified mark"), design->IsModified());
    }

    // A hand-written XRC file names its dialog as its program loads it,
    // "HandDialog", and its controls with names only XRC allows: the import
    // gives the dialog an identifier C++ can declare, and F6 still shows
    // the dialog, loaded by the file's names, and closes it.
    void TestWindowOfAKeptName(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        const wxString xrc = Env("FW_LOOP_FOLDER") + wxT("/hand.xrc");
        wxFFile(xrc, wxT("w")).Write(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
                                         "  <object class=\"wxDialog\" name=\"HandDialog\">\n"
                                         "    <title>Hand</title>\n"
                                         "    <object class=\"wxBoxSizer\">\n"
                                         "      <orient>wxVERTICAL</orient>\n"
                                         "      <object class=\"sizeritem\">\n"
                                         "        <object class=\"wxTextCtrl\" name=\"user-name\"/>\n"
                                         "      </object>\n"
                                         "      <object class=\"sizeritem\">\n"
                                         "        <object class=\"wxButton\" name=\"ok-button\">\n"
                                         "          <label>OK</label>\n"
                                         "        </object>\n"
                                         "      </object>\n"
                                         "    </object>\n"
                                         "  </object>\n"
                                         "</resource>\n"),
                                     wxConvUTF8);
        report.Line(wxT("kept name begins"));
        wbDialogDocument* hand = ImportDesign(report, xrc, wxT("i"), wxT("XRC"), wxT("ID_HANDDIALOG"));
        if (!hand)
            return;
        if (!ViewOf(hand))
            manager->OpenDocument(hand, true);
        RunEventsUntil([hand] { return ViewOf(hand) && ViewOf(hand)->GetViewWindow() &&
                                       ViewOf(hand)->GetViewWindow()->IsShownOnScreen(); }, 3000);
        bool controls = false;
        m_testWindows->WhileShown([&controls](wxDialog* dialog) {
            controls = dialog->FindWindow(wxXmlResource::GetXRCID(wxT("ok-button"))) &&
                       dialog->FindWindow(wxXmlResource::GetXRCID(wxT("user-name")));
        });
        const bool shown = TestWithXRC(report, hand);
        m_testWindows->WhileShown(nullptr);
        report.Step(wxT("F6 shows the imported dialog"), shown);
        report.Step(wxT("the test window holds the file's controls"), controls);
        report.Step(wxT("the test window closed"), NoTestWindowOpen());
        report.Line(wxT("kept name ends"));
    }

    // Clicks the tab of the notebook's page; whether the page came.
    static bool ClickPageTab(wxNotebook* book, int page)
    {
        if (page == wxNOT_FOUND)
            return false;
        // The tabs lie along the top; the point over this one is found by
        // asking the book.
        for (int y = 2; y < 40; y += 4)
            for (int x = 2; x < book->GetSize().x; x += 4)
                if (book->HitTest(wxPoint(x, y)) == page)
                    return XClick(book, [book, page] { return book->GetSelection() == page; },
                                  wxPoint(x + 4, y + 2));
        return false;
    }

    // A dialog design of the project other than the one given, once there is one.
    static wbDialogDocument* DialogOtherThan(pmProject* project, wbDialogDocument* first)
    {
        pmDocument* windows = FindChildTitled(project->GetRootDocument(), wxT("Windows"));
        for (pmDocument* child : windows ? windows->GetChildren() : std::vector<pmDocument*>())
            if (auto* design = wxDynamicCast(child, wbDialogDocument))
                if (design != first && design->GetElement() && design->GetElement()->HasTrait(wbTRAIT_DIALOG))
                    return design;
        return nullptr;
    }

    // The low pane, and its Analysis page.
    static wbIntegrityCheckerPanel* AnalysisPanel(pmProjectManager* manager, wbOutputWindow*& output)
    {
        output = wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        return output ? wxDynamicCast(output->GetPage(wbOutputWindow::PAGE_ANALYSIS), wbIntegrityCheckerPanel)
                      : nullptr;
    }

    // Ten empty sizers in the design: ten findings for the analyser to list.
    bool AddTenEmptySizers(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbDialogModule* module = wbDialogModule::Find();
        for (int i = 0; module && i < 10; ++i)
        {
            SelectInTree(manager, m_holder->GetOwnDocument());
            module->AddElement(wbKIND_VERTICAL_BOX_SIZER, wbADD_AS_CHILD, true);
        }
        return report.Step(wxT("ten empty sizers"), m_holder->GetChildCount() >= 10);
    }

    void AnalysisPage(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbOutputWindow* output = nullptr;
        wbIntegrityCheckerPanel* panel = AnalysisPanel(manager, output);
        if (!report.Step(wxT("analysis page"), panel) || !AddTenEmptySizers(report))
            return;
        report.Line(wxT("analysis begins"));
        AnalyseAndCountRows(report, output, panel, wxT("at the start"));
        report.Step(wxT("View > Restore Default Layout"), PickMenu(wxT("v"), wxT("r")));
        RunEventsFor(500);
        AnalyseAndCountRows(report, output, panel, wxT("after Restore Default Layout"));
        // Each page of the low pane in turn, and back to the findings.
        for (size_t page = 0; page < output->GetPageCount(); ++page)
            report.Step(wxT("low pane page ") + output->GetPageText(page), ClickOutputTab(output, output->GetPage(page)));
        report.Step(wxT("low pane page Analysis again"), ClickOutputTab(output, panel));
        RunEventsFor(500);
        report.Line(wxT("analysis ends"));
    }

    // Opens the menu bar with F10, walks right to the menu of the title and
    // down it until the item of the id is highlighted, then picks it with
    // Return, as a user picks an item without a key letter (the menu's own
    // letter may belong to a button of a page as well).
    bool PickMenuItem(const wxString& title, int id)
    {
        wxFrame* frame = Frame();
        wxMenuBar* bar = frame->GetMenuBar();
        const int index = bar ? bar->FindMenu(title) : wxNOT_FOUND;
        if (index == wxNOT_FOUND)
            return false;
        const wxMenu* wanted = bar->GetMenu(size_t(index));
        const wxMenu* open = nullptr;
        int highlighted = wxID_NONE;
        auto opened = [&open](wxMenuEvent& event) {
            open = event.GetMenu();
            event.Skip();
        };
        auto seen = [&highlighted](wxMenuEvent& event) {
            highlighted = event.GetMenuId();
            event.Skip();
        };
        frame->Bind(wxEVT_MENU_OPEN, opened);
        frame->Bind(wxEVT_MENU_HIGHLIGHT, seen);
        XKeys(frame, wxT("F10"));
        RunEventsFor(500);
        for (int step = 0; step < 12 && open != wanted; ++step)
        {
            XDo(wxT("key Right"));
            RunEventsFor(200);
        }
        for (int step = 0; step < 20 && open == wanted && highlighted != id; ++step)
        {
            XDo(wxT("key Down"));
            RunEventsFor(150);
        }
        const bool found = open == wanted && highlighted == id;
        XDo(found ? wxT("key Return") : wxT("key Escape"));
        RunEventsFor(300);
        frame->Unbind(wxEVT_MENU_OPEN, opened);
        frame->Unbind(wxEVT_MENU_HIGHLIGHT, seen);
        return found;
    }

    // Tasks > Analyze Project picked: the Analysis page opens with its
    // findings in six full rows and the first finding's description whole.
    void AnalyzeProjectAndLook(Report& report, wbOutputWindow* output, wbIntegrityCheckerPanel* panel,
                               const wxString& when)
    {
        wxListCtrl* list = panel->GetList();
        list->DeleteAllItems();
        const bool picked = PickMenuItem(wxT("Tasks"), wbID_ANALYZE_PROJECT);
        const bool listed =
            RunEventsUntil([list, panel] { return list->GetItemCount() >= 10 && panel->IsShownOnScreen(); }, 5000);
        report.Step(wxT("Tasks > Analyze Project ") + when, picked && listed,
                    wxString::Format(wxT("(picked: %d, %d findings, page shown: %d)"), picked, list->GetItemCount(),
                                     panel->IsShownOnScreen()));
        RunEventsFor(1000);
        LookAtTheAnalysisPage(report, output, panel, when);
    }

    // The Analysis page shows its findings in six full rows and the first
    // one's description whole.
    void LookAtTheAnalysisPage(Report& report, wbOutputWindow* output, wbIntegrityCheckerPanel* panel,
                               const wxString& when)
    {
        wxListCtrl* list = panel->GetList();
        const int wanted = std::min(list->GetItemCount(), 6);
        wxRect row;
        if (list->GetItemCount() > 0)
            list->GetItemRect(0, row);
        report.Step(wxT("the Analysis page opens with six rows ") + when, list->GetCountPerPage() >= wanted,
                    wxString::Format(wxT("(%d findings, %d rows shown, list %d high, row %d, pane %d)"),
                                     list->GetItemCount(), list->GetCountPerPage(), list->GetClientSize().y,
                                     row.height, output->GetSize().y));
        wbIntegrityCheckerHtmlWindow* page = panel->GetReport();
        const wxHtmlContainerCell* content = page->GetInternalRepresentation();
        report.Step(wxT("the Analysis page opens with the description whole ") + when,
                    content && content->GetHeight() <= page->GetClientSize().y,
                    wxString::Format(wxT("(description %d high on a page %d high)"),
                                     content ? content->GetHeight() : -1, page->GetClientSize().y));
    }

    // The Analysis page opened by Tasks > Analyze Project, at the start and
    // after View > Restore Default Layout.
    void AnalyzeProject(Report& report)
    {
        wbOutputWindow* output = nullptr;
        wbIntegrityCheckerPanel* panel = AnalysisPanel(GetProjectManager(), output);
        if (!report.Step(wxT("analysis page"), panel) || !AddTenEmptySizers(report))
            return;
        AnalyzeProjectAndLook(report, output, panel, wxT("at the start"));
        report.Step(wxT("View > Restore Default Layout"), PickMenu(wxT("v"), wxT("r")));
        RunEventsFor(1000);
        // The findings listed before are read at once, without another
        // analysis.
        LookAtTheAnalysisPage(report, output, panel, wxT("as Restore Default Layout leaves it"));
        AnalyzeProjectAndLook(report, output, panel, wxT("after Restore Default Layout"));
    }

    // --- the link of a finding on the Analysis page -------------------------------------------------

    // The finding's row clicked, then the link in its description that
    // shows its element: the element's design comes into the main view with
    // the element selected.
    bool FollowFindingLink(Report& report, wbIntegrityCheckerPanel* panel, wbProxy* element, wbDialogDocument* other,
                           const wxString& when)
    {
        pmProjectManager* manager = GetProjectManager();
        wxListCtrl* list = panel->GetList();
        long row = wxNOT_FOUND;
        for (long i = 0; i < list->GetItemCount() && row == wxNOT_FOUND; ++i)
            if (list->GetItemText(i).StartsWith(wxT("Empty sizer")))
                row = i;
        wxRect rect;
        if (!report.Step(wxT("the finding listed ") + when, row != wxNOT_FOUND && list->GetItemRect(row, rect)))
            return false;
        // The other design is the one shown when the link is followed.
        report.Step(wxT("the other design shown ") + when,
                    SelectInTree(manager, other) && RunEventsUntil([other] {
                        return ViewOf(other) && ViewOf(other)->GetViewWindow() &&
                               ViewOf(other)->GetViewWindow()->IsShownOnScreen();
                    }, 3000));
        auto* output = wxDynamicCast(manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        ClickOutputTab(output, panel);
        list->GetItemRect(row, rect);
        const bool described = XClick(list, [panel] { return panel->GetReportPage().Contains(wxT("proxy:")); },
                                      wxPoint(rect.x + 30, rect.y + rect.height / 2));
        if (!report.Step(wxT("the finding described ") + when, described))
            return false;
        RunEventsFor(300);
        // The link's place on the page: the cell that carries it.
        wbIntegrityCheckerHtmlWindow* page = panel->GetReport();
        wxPoint at = wxDefaultPosition;
        if (wxHtmlContainerCell* root = page->GetInternalRepresentation())
            for (wxHtmlTerminalCellsInterator cell(root->GetFirstTerminal(), root->GetLastTerminal());
                 cell && at == wxDefaultPosition; ++cell)
                if (cell->GetLink() && cell->GetLink()->GetHref().StartsWith(wxT("proxy:")))
                    at = cell->GetAbsPos() + wxPoint(cell->GetWidth() / 2, cell->GetHeight() / 2);
        // The page grows to show the description whole, its link with it.
        const wxRect within(page->GetClientSize());
        wxPoint link = page->CalcScrolledPosition(at);
        report.Step(wxT("the link shown without scrolling ") + when, at != wxDefaultPosition && within.Contains(link),
                    wxString::Format(wxT("(%d,%d on a page of %dx%d)"), link.x, link.y, within.width, within.height));
        // Where the frame has no room, it is scrolled to with the mouse wheel.
        for (int turn = 0; turn < 10 && at != wxDefaultPosition && !within.Contains(link); ++turn)
        {
            XMove(page, wxPoint(within.width / 2, within.height / 2));
            XDo(link.y < 0 ? wxT("click 4") : wxT("click 5"));
            RunEventsFor(200);
            link = page->CalcScrolledPosition(at);
        }
        if (!report.Step(wxT("the link on the page ") + when, at != wxDefaultPosition && within.Contains(link),
                         wxString::Format(wxT("(%d,%d on a page of %dx%d)"), link.x, link.y, within.width,
                                          within.height)))
            return false;
        pmDocument* wanted = element->GetOwnDocument();
        report.Line(wxT("analysis link ") + when + wxT(" begins"));
        const bool followed = XClick(page, [manager, wanted] { return manager->GetSelectedObject() == wanted; }, link);
        const bool shown = followed && RunEventsUntil([this] {
            return ViewOf(m_design) && ViewOf(m_design)->GetViewWindow() &&
                   ViewOf(m_design)->GetViewWindow()->IsShownOnScreen();
        }, 3000);
        RunEventsFor(800);
        report.Line(wxT("analysis link ") + when + wxT(" ends"));
        pmDocument* selected = manager->GetSelectedObject();
        wbProxy* inGrid = ShownInGrid(m_design);
        return report.Step(wxT("the link shows the element in its design ") + when,
                           shown && inGrid == element,
                           wxString::Format(wxT("(selected: %s; in the grid: %s)"),
                                            selected ? selected->GetTitle() : wxString(wxT("nothing")),
                                            inGrid ? inGrid->GetOwnDocument()->GetTitle() : wxString(wxT("nothing"))));
    }

    void AnalysisLink(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbOutputWindow* output = nullptr;
        wbIntegrityCheckerPanel* panel = AnalysisPanel(manager, output);
        wbDialogModule* module = wbDialogModule::Find();
        if (!report.Step(wxT("analysis page"), panel && module))
            return;
        // An empty sizer in the first design: a finding with a link.
        SelectInTree(manager, m_holder->GetOwnDocument());
        const size_t before = m_holder->GetChildCount();
        module->AddElement(wbKIND_VERTICAL_BOX_SIZER, wbADD_AS_CHILD, true);
        if (!report.Step(wxT("an empty sizer"), m_holder->GetChildCount() == before + 1))
            return;
        wbProxy* sizer = m_holder->GetChild(m_holder->GetChildCount() - 1);
        // A second design, shown in the main view.
        pmProject* project = m_project;
        wbDialogDocument* first = m_design;
        auto second = [project, first] { return DialogOtherThan(project, first); };
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_DIALOG));
        if (!report.Step(wxT("second dialog"), RunEventsUntil([&second] { return second() != nullptr; }, 5000)))
            return;
        wbDialogDocument* other = second();
        if (!output->IsShownOnScreen())
            XKeys(Frame(), wxT("shift+ctrl+o"));
        RunEventsUntil([output] { return output->IsShownOnScreen(); }, 5000);
        report.Step(wxT("Analysis tab clicked"), ClickOutputTab(output, panel));
        wxListCtrl* list = panel->GetList();
        wxWindow* analyze = panel->FindWindow(wbIntegrityCheckerPanel::ID_ANALYZE);
        const bool analysed = analyze && XClick(analyze, [list] { return list->GetItemCount() >= 1; });
        if (!report.Step(wxT("Analyze Now"), analysed, wxString::Format(wxT("(%d findings)"), list->GetItemCount())))
            return;
        FollowFindingLink(report, panel, sizer, other, wxT("in single-document mode"));
        report.Step(wxT("View > Multi-Document Mode on"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        RunEventsFor(500);
        FollowFindingLink(report, panel, sizer, other, wxT("in multi-document mode"));
    }

    // --- XRC tests (F6) of frames and of a tall dialog ------------------------------------------

    // The frame the F6 of the design shows, found among the windows that
    // opened since; null when none opened.
    wxFrame* FrameShownByF6(Report& report, wbDialogDocument* design)
    {
        SelectInTree(GetProjectManager(), design);
        const wxWindowList before = wxTopLevelWindows;
        wxFrame* shown = nullptr;
        auto opened = [&before, &shown] {
            for (wxWindow* window : wxTopLevelWindows)
                if (!before.Find(window) && window->IsShownOnScreen() && wxDynamicCast(window, wxFrame))
                    shown = wxStaticCast(window, wxFrame);
            return shown != nullptr;
        };
        XKeys(Frame(), wxT("F6"));
        report.Step(wxT("F6 on ") + design->GetTitle() + wxT(" shows a frame"), RunEventsUntil(opened, 10000),
                    m_answers->LastMessage());
        // A window manager places and frames it as it maps it.
        RunEventsFor(1500);
        return shown;
    }

    // The frame's place: within the display and in its middle.
    void ExpectOnTheDisplay(Report& report, wxFrame* frame, const wxString& what)
    {
        const wxRect area = wxDisplay(frame).GetClientArea();
        const wxRect rect = frame->GetScreenRect();
        const wxString where = wxString::Format(wxT("(display %d,%d %dx%d, window %d,%d %dx%d)"), area.x, area.y,
                                                area.width, area.height, rect.x, rect.y, rect.width, rect.height);
        report.Step(what + wxT(" within the display"), area.Contains(rect), where);
        const wxPoint off(rect.x + rect.width / 2 - area.x - area.width / 2,
                          rect.y + rect.height / 2 - area.y - area.height / 2);
        report.Step(what + wxT(" in the middle of the display"), std::abs(off.x) <= 40 && std::abs(off.y) <= 40,
                    where);
    }

    // The lines of a description of a window tree that name the panes of
    // an AUI manager and the classes of the windows, without names.
    static std::string PanesAndClasses(const std::string& description)
    {
        std::string out;
        std::istringstream lines(description);
        for (std::string line; std::getline(lines, line);)
        {
            const size_t pane = line.find(" pane ");
            if (pane != std::string::npos)
                out += line.substr(pane, line.find(" window=") - pane) + line.substr(line.find(" caption=")) + "\n";
            else if (line.find(" name=") != std::string::npos)
                out += line.substr(0, line.find(" name=")) + "\n";
        }
        return out;
    }

    // An imported frame laid out by an AUI manager, an imported MDI parent
    // frame with a child frame and a dialog design taller than the display,
    // each tested with XRC (F6): each frame is the class its file names,
    // with the windows and panes the loader gives it, within the display and
    // in its middle;
    // the dialog comes over the designer's middle, within the display.
    void PreviewsAsTheLoaderBuildsThem(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        const wxString folder = Env("FW_LOOP_FOLDER");
        // The hand-written files of the import tests, as a user's own.
        const wxString files = SourceDir() + wxT("/tests/app/importers/data/handwritten/");
        const wxString xrc = folder + wxT("/auimanaged.xrc");
        const wxString mdiFile = folder + wxT("/mdi.xrc");
        wxCopyFile(files + wxT("auimanaged.xrc"), xrc);
        wxCopyFile(files + wxT("mdi.xrc"), mdiFile);
        report.Line(wxT("previews begin"));
        wbDialogDocument* managed = ImportDesign(report, xrc, wxT("i"), wxT("XRC"), wxT("ID_MANAGED_FRAME"));
        if (managed)
        {
            if (!ViewOf(managed))
                manager->OpenDocument(managed, true);
            RunEventsUntil([managed] { return ViewOf(managed); }, 5000);
            wxFrame* frame = FrameShownByF6(report, managed);
            if (frame)
            {
                // The loader's own frame of the file, with the AUI handler.
                wxXmlResource loader(wxXRC_USE_LOCALE);
                loader.InitAllHandlers();
                loader.AddHandler(new wxAuiXmlHandler);
                wxFrame own;
                std::string expected;
                if (loader.Load(xrc) && loader.LoadFrame(&own, nullptr, wxT("ID_MANAGED_FRAME")))
                {
                    expected = PanesAndClasses(fwtree::DescribeTree(&own));
                    if (wxAuiManager* ownManager = wxAuiManager::GetManager(&own))
                    {
                        ownManager->UnInit();
                        delete ownManager;
                    }
                }
                const std::string shown = PanesAndClasses(fwtree::DescribeTree(frame));
                report.Step(wxT("the AUI frame has the loader's panes"),
                            !expected.empty() && shown == expected && shown.find(" pane ") != std::string::npos,
                            wxString::FromUTF8(("(shown:\n" + shown + "loader's:\n" + expected + ")").c_str()));
                ExpectOnTheDisplay(report, frame, wxT("the AUI frame"));
                frame->Close(true);
                RunEventsFor(500);
            }
        }

        wbDialogDocument* documents = ImportDesign(report, mdiFile, wxT("i"), wxT("XRC"), wxT("ID_MDI_PARENT"));
        if (documents)
        {
            if (!ViewOf(documents))
                manager->OpenDocument(documents, true);
            RunEventsUntil([documents] { return ViewOf(documents); }, 5000);
            if (wxFrame* frame = FrameShownByF6(report, documents))
            {
                wxXmlResource loader(wxXRC_USE_LOCALE);
                loader.InitAllHandlers();
                std::string expected;
                if (loader.Load(mdiFile))
                    if (auto* own = wxDynamicCast(loader.LoadObject(nullptr, wxT("ID_MDI_PARENT"), wxT("wxMDIParentFrame")),
                                                  wxWindow))
                    {
                        expected = PanesAndClasses(fwtree::DescribeTree(own));
                        own->Destroy();
                    }
                const std::string shown = PanesAndClasses(fwtree::DescribeTree(frame));
                report.Step(wxT("the MDI parent frame is the loader's"),
                            wxDynamicCast(frame, wxMDIParentFrame) && !expected.empty() && shown == expected,
                            wxString::FromUTF8(("(shown:\n" + shown + "loader's:\n" + expected + ")").c_str()));
                ExpectOnTheDisplay(report, frame, wxT("the MDI parent frame"));
                frame->Close(true);
                RunEventsFor(500);
            }
        }

        // A dialog taller than the display.
        wbProxy* tall = InsertFromPalette(manager, m_holder, wxT("wxButton"));
        wbPropertyEditor* editor = ViewOf(m_design)->GetPropertyEditor();
        if (report.Step(wxT("insert wxButton"), tall != nullptr))
        {
            RunEventsUntil([this, tall] { return ShownInGrid(m_design) == tall; }, 3000);
            report.Step(wxT("type height"), TypeIntoProperty(editor, tall, wbPROP_HEIGHT, wxT("1400")));
            SelectInTree(manager, m_design);
            TestWindowUser* user = m_testWindows.get();
            const int seen = user->Seen();
            XKeys(Frame(), wxT("F6"));
            report.Step(wxT("F6 shows the XRC test window"),
                        RunEventsUntil([user, seen] { return user->Seen() > seen; }, 10000));
            RunEventsUntil(NoTestWindowOpen, 5000);
        }
        report.Line(wxT("previews end"));
    }

    // --- a property sheet's empty page --------------------------------------------------------

    // Element > Add Property Sheet Dialog, then a panel from the palette as
    // its page: the page shows with the room of an empty design.
    void SheetPage(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        const size_t count = windows ? windows->GetChildren().size() : 0;
        wbSetNewElementAsker(&AnswerTopLevelKind);
        report.Step(wxT("Element > Add Property Sheet Dialog"),
                    PickCommand(wbKIND_PROPERTY_SHEET) && windows &&
                        RunEventsUntil([windows, count] { return windows->GetChildren().size() > count; }, 5000));
        wbSetNewElementAsker(&AnswerNewDialog);
        auto* design = windows && windows->GetChildren().size() > count
                           ? wxDynamicCast(windows->GetChildren().back(), wbDialogDocument)
                           : nullptr;
        wbProxy* sheet = design ? design->GetElement() : nullptr;
        if (!report.Step(wxT("a property sheet design"), sheet && sheet->HasTrait(wbTRAIT_PROPERTY_SHEET)))
            return;
        if (!ViewOf(design))
            manager->OpenDocument(design, true);
        RunEventsUntil([design] { return ViewOf(design); }, 5000);
        report.Line(wxT("sheet page begins"));
        wbProxy* page = InsertFromPalette(manager, sheet, wxT("wxPanel"));
        RunEventsFor(1500);
        report.Line(wxT("sheet page ends"));
        wxWindow* live = page ? page->GetLiveWindow() : nullptr;
        if (!report.Step(wxT("insert wxPanel"), live != nullptr))
            return;
        ShowWorkspacePageOf(manager, ViewOf(design)->GetViewWindow());
        RunEventsUntil([live] { return live->IsShownOnScreen(); }, 3000);
        const wxSize size = live->GetSize();
        report.Step(wxT("the page has the room of an empty design"), size.x >= 200 && size.y >= 150,
                    wxString::Format(wxT("(%dx%d)"), size.x, size.y));
    }

    // --- every modal window left by Escape -------------------------------------------------------

    // A design of every top-level kind that shows a window of its own,
    // added by the Element menu's command of the kind as the catalogue
    // lists them.
    std::vector<wbDialogDocument*> AddEveryTopLevelKind(Report& report)
    {
        std::vector<wbDialogDocument*> designs{m_design};
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        wbSetNewElementAsker(&AnswerTopLevelKind);
        for (const wbElementKind& kind : wbGetElementKinds())
        {
            if (!kind.GetNewDesign().ofItsClass || !*kind.GetNewDesign().baseClasses || kind.GetId() == wbKIND_DIALOG)
                continue;
            const size_t count = windows ? windows->GetChildren().size() : 0;
            Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, kind.GetId()));
            const bool added = windows && RunEventsUntil([windows, count] {
                return windows->GetChildren().size() > count;
            }, 5000);
            if (report.Step(wxString::Format(wxT("add a design of kind %d (%s)"), kind.GetId(), kind.GetName()),
                            added))
                designs.push_back(wxDynamicCast(windows->GetChildren().back(), wbDialogDocument));
        }
        wbSetNewElementAsker(&AnswerNewDialog);
        return designs;
    }

    // The top-level windows that are not the designer's own and that
    // opened since: test frames, which live on, are closed.
    static void CloseNewFrames(const wxWindowList& before)
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (!before.Find(window) && window->IsShown() && wxDynamicCast(window, wxFrame))
                window->Close(true);
        RunEventsFor(300);
    }

    // Each of the designer's modal windows met as a user meets them, without
    // a window manager, and left by Escape: the test windows (F5) and XRC
    // test windows (F6) of a design of every top-level kind, then every
    // command of the main window's menus that opens one, picked by its keys
    // (commands that only change the project, the session or the layout,
    // start a build, or go to a browser are left out; they open no
    // window). Each window between "modal windows begin" and "... end".
    void EveryModalWindowLeavesByEscape(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        // A button that is no OK or Cancel: Escape is all the design gives.
        InsertFromPalette(manager, m_holder, wxT("wxButton"));
        std::vector<wbDialogDocument*> designs = AddEveryTopLevelKind(report);
        m_testWindows->Next(wxT("aside"));
        wxString from;
        DialogUser user(
            wxCLASSINFO(wxDialog), [&report, &from](wxDialog* dialog) { LeaveByEscape(report, dialog, from); },
            false);
        report.Line(wxT("modal windows begin"));
        for (wbDialogDocument* design : designs)
        {
            if (!design)
                continue;
            if (!ViewOf(design))
                manager->OpenDocument(design, true);
            RunEventsUntil([design] { return ViewOf(design); }, 5000);
            for (const wxChar* key : {wxT("F5"), wxT("F6")})
            {
                SelectInTree(manager, design);
                const wxWindowList before = wxTopLevelWindows;
                from = wxString(key) + wxT(" on ") + design->GetTitle();
                const int seen = user.Seen();
                const int left = user.Played();
                XKeys(Frame(), key);
                const bool modal = RunEventsUntil([&user, seen] { return user.Seen() > seen; }, 4000);
                if (modal)
                    RunEventsUntil([&user, left] { return user.Played() > left; }, 15000);
                report.Line(wxString(key) + wxT(" on ") + design->GetTitle() +
                            (modal ? wxT(" showed a modal window") : wxT(" showed no modal window")));
                CloseNewFrames(before);
                RunEventsUntil(NoTestWindowOpen, 5000);
            }
        }
        SelectInTree(manager, m_design);

        // The menus' commands, with the designer's own dialogs: the
        // new-project wizard and the new-design dialog as the user meets
        // them.
        wbSetNewProjectWizardAnswerer(wbNewProjectWizardAnswerer());
        wbSetNewElementAsker(&wbRunNewElementDialog);
        const std::set<int> leftOut = {
            wxID_CLOSE, pmID_CLOSE_ALL_PROJECTS, wxID_SAVE, pmID_CLOSE_WINDOW, wxID_EXIT,
            wxID_UNDO, wxID_REDO, pmID_DELETE_DOCUMENT, pmID_EDIT_TITLE, wxID_CUT, wxID_COPY, wxID_PASTE,
            wbID_PASTE_PRESERVING_IDS, wbID_PASTE_NEW_IMAGE,
            wbID_GENERATE_MAKEFILE, wbID_BUILD_PROJECT, wbID_REBUILD_PROJECT, wbID_CLEAN_PROJECT,
            wbID_GO_TO_SOURCE_LINE, wbID_RUN_PROJECT, wbID_BUILD_AND_RUN_PROJECT, wbID_DEBUG_PROJECT,
            wbID_BUILD_WXWIDGETS, wbID_CLEAN_WXWIDGETS, wbID_STOP_CURRENT_TASK,
            pmID_PREVIOUS_DOCUMENT, pmID_NEXT_DOCUMENT, pmID_DOCK_WINDOW, wbID_RESTORE_DEFAULT_LAYOUT,
            pmID_CLOSE_DOCUMENT, wbID_SHOW_DIALOG_EDITOR, wbID_SHOW_HEADER_SOURCE,
            wbID_SHOW_IMPLEMENTATION_SOURCE, wbID_SHOW_XRC_SOURCE,
            wxID_HELP, wxID_CONTEXT_HELP, wbID_SUPPORT, wbID_HELP_ON_CLASS, wbID_WEB_SITE,
            wbID_TEST_WINDOW, wbID_TEST_WITH_XRC};
        wxMenuBar* bar = Frame()->GetMenuBar();
        for (size_t m = 0; bar && m < bar->GetMenuCount(); ++m)
        {
            const wxString menuLabel = wxMenuItem::GetLabelText(bar->GetMenuLabel(m));
            const wxString menuKey = MenuMnemonicOf(bar->GetMenuLabel(m));
            // The menu's items as it holds them now: a command may remake it.
            std::vector<std::pair<int, wxString>> items;
            for (wxMenuItem* item : bar->GetMenu(m)->GetMenuItems())
                if (!item->IsSeparator() && !item->IsSubMenu() && !item->IsCheckable() &&
                    !leftOut.count(item->GetId()))
                    items.emplace_back(item->GetId(), item->GetItemLabelText());
            for (const auto& entry : items)
            {
                wxMenuItem* item = bar->FindItem(entry.first);
                const wxString where = menuLabel + wxT(" > ") + entry.second;
                if (!item || !item->IsEnabled())
                {
                    report.Line(where + wxT(" is disabled"));
                    continue;
                }
                const wxWindowList before = wxTopLevelWindows;
                from = where;
                const int seen = user.Seen();
                const int left = user.Played();
                if (!XPickMenuItem(Frame(), menuKey, item))
                {
                    report.Line(where + wxT(" not picked by its keys"));
                    continue;
                }
                const bool modal = RunEventsUntil([&user, seen] { return user.Seen() > seen; }, 2500);
                if (modal)
                    RunEventsUntil([&user, left] { return user.Played() > left; }, 15000);
                report.Line(where + (modal ? wxT(" showed a modal window") : wxT(" showed no modal window")));
                CloseNewFrames(before);
            }
        }
        report.Line(wxT("modal windows end"));
        report.Step(wxT("modal windows met"), user.Seen() > 0, wxString::Format(wxT("(%d)"), user.Seen()));
        wbSetNewElementAsker(&AnswerNewDialog);
    }

    // --- a frame's tool bar on the surface ----------------------------------------------------------

    void FrameTools(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmDocument* windows = FindChildTitled(m_project->GetRootDocument(), wxT("Windows"));
        const size_t designs = windows ? windows->GetChildren().size() : 0;
        Frame()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_FRAME));
        if (!report.Step(wxT("add frame"), windows && RunEventsUntil([windows, designs] {
                                                return windows->GetChildren().size() > designs;
                                            }, 5000)))
            return;
        auto* design = wxDynamicCast(windows->GetChildren().back(), wbDialogDocument);
        wbProxy* frame = design ? design->GetElement() : nullptr;
        if (!report.Step(wxT("frame design"), frame && frame->HasTrait(wbTRAIT_FRAME)))
            return;
        if (!ViewOf(design))
            manager->OpenDocument(design, true);
        if (!report.Step(wxT("frame editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return;
        wbProxy* toolBar = InsertFromPalette(manager, frame, wxT("wxToolBar"));
        if (!report.Step(wxT("insert wxToolBar"), toolBar != nullptr))
            return;
        for (int i = 0; i < 2; ++i)
            report.Step(wxT("insert a tool"), InsertFromPalette(manager, toolBar, wxT("wxToolBar button")) != nullptr);
        RunEventsFor(800);
        ShowWorkspacePageOf(manager, ViewOf(design)->GetViewWindow());
        auto* live = wxDynamicCast(toolBar->GetLiveWindow(), wxToolBar);
        wxWindow* surface = frame->GetLiveWindow();
        if (!report.Step(wxT("live tool bar"), live && surface && live->IsShownOnScreen()))
            return;
        const wxSize size = live->GetSize();
        const wxSize tool = live->GetToolBitmapSize();
        const wxRect inFrame(surface->ScreenToClient(live->GetScreenPosition()), size);
        const wxString measured =
            wxString::Format(wxT("(tools %d, bar %dx%d at %d,%d, best %dx%d, tool %dx%d, frame %dx%d)"),
                             int(live->GetToolsCount()), size.x, size.y, inFrame.x, inFrame.y, live->GetBestSize().x,
                             live->GetBestSize().y, tool.x, tool.y, surface->GetClientSize().x,
                             surface->GetClientSize().y);
        report.Step(wxT("two tools on the bar"), live->GetToolsCount() == 2, measured);
        report.Step(wxT("the bar is tall enough for its tools"),
                    size.y >= tool.y && size.y >= live->GetBestSize().y, measured);
        report.Step(wxT("the bar is wide enough for its tools"), size.x >= 2 * tool.x, measured);
        report.Step(wxT("the bar lies within the frame"),
                    wxRect(wxPoint(0, 0), surface->GetClientSize()).Contains(inFrame), measured);
    }

    std::unique_ptr<Report> m_report;
    std::unique_ptr<UserAnswers> m_answers;
    std::unique_ptr<TestWindowUser> m_testWindows;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_design = nullptr;
    wbProxy* m_dialog = nullptr;
    wbProxy* m_holder = nullptr;
    bool m_exiting = false;
};
}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new LoopApp);
    return wxEntry(argc, argv);
}
