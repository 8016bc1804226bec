// The designer as a new user drives it: the whole program, started as the
// real one starts, with a script that plays the user's part once start-up
// is over. The script clicks and types with the toolkit's input simulator
// wherever the window system lets simulated input through; the steps a
// native menu or dialog would take are posted or called as the menu would.
// The test that starts this program (tests/app/newuser_test.cpp) reads the
// report it writes and checks the files it leaves.
//
// Every run starts with no settings, so the setup wizard comes first: the
// new user goes through it to Finish, the other answered runs cancel it and
// answer No to seeing it again, the real-input runs click Next to the end.
//
// The environment says what to do:
//   FW_DRIVE=new     make a project with a dialog holding a button "Go";
//   FW_DRIVE=look    look at the project given on the command line;
//   FW_DRIVE=xuser   as "new", with every click and key sent through the X
//                    server by xdotool (no answerers: the real welcome
//                    dialog, wizard, new-dialog dialog, menus and keys), and
//                    on to a static text, a text control, labels and names,
//                    a click handler, undo and redo, save, close, reopen
//                    and generate;
//   FW_DRIVE=welcome only the first start's welcome dialog, left with Cancel;
//   FW_DRIVE=small   as "xuser" up to the new dialog, on a display too low
//                    for what follows: the wizard and a dialog with a tall
//                    button are checked to fit, and the test run's OK is
//                    reached with Tab;
//   FW_DRIVE=xbuild  as "xuser" up to the new dialog, the wizard left as
//                    it comes (Next on every page); then Build Project and
//                    Run Project by their keys, and the program's window
//                    looked for on the display;
//   FW_DRIVE=xundock as "xbuild", with the new dialog left empty and
//                    shown in a frame of its own (multi-document mode,
//                    Undock Window), where F8 and F9 build and run it;
//                    Stop Current Task ends the program;
//   FW_DRIVE=long    as "xuser", then on through the rest of a day's
//                    work: Settings left with OK, an image imported, a
//                    hand-written RC file imported, XRC exported and
//                    imported again, a property sheet given a page, the
//                    analyser, the Bookshelf (F1) and Restore Default
//                    Layout, Build Project with g++
//                    and Run, the debugger started and quit, the design
//                    undocked and docked, multi-document mode on and off,
//                    and the Elements sample opened and looked around in
//                    as in "views" (FW_DRIVE_IMAGE,
//                    FW_DRIVE_RC, FW_DRIVE_XRC and FW_DRIVE_SAMPLE name the
//                    files); a toolkit assertion is a failed step;
//   FW_DRIVE=views   with the project given on the command line and the
//                    settings past the setup wizard: the views of "long"'s
//                    sample (the Debugger tab, the designs shown in turn,
//                    undocked and docked, the custom definition dialogs,
//                    then Analyze Now before and after View > Restore
//                    Default Layout and each page of the low pane, between
//                    "sample analysis begins" and "sample analysis ends"),
//                    by real input;
//   FW_DRIVE=testruns with the project given on the command line and the
//                    settings past the setup wizard: its first dialog
//                    test-run three times by F5, each window's place on
//                    the display checked, each left with Escape;
//   FW_DRIVE_CHECK_ACTIVE  report whether the welcome dialog is the active
//                    window (under a window manager);
//   FW_DRIVE_FOLDER  where the new project goes;
//   FW_DRIVE_REPORT  the report: one line per step, "ok" or "FAILED";
//   FW_DRIVE_SCREENSHOT  a PNG of the main window, written when looking.
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/ffile.h>
#include <wx/config.h>
#include <wx/filedlg.h>
#include <wx/listctrl.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/checklst.h>
#include <wx/choice.h>
#include <wx/toolbar.h>
#include <wx/display.h>
#include <wx/notebook.h>
#include <wx/bookctrl.h>
#include <wx/wizard.h>
#include <wx/propgrid/manager.h>
#include <wx/propgrid/propgrid.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/timer.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>
#include <wx/weakref.h>
#include <wx/arrstr.h>

#include <cstdio>
#include <cstdlib>
#include <utility>
#include <memory>
#include <vector>
#include <unistd.h>

#include "app/app.h"
#include "app/importers/xrcpreview.h"
#include "app/project/projecthooks.h"
#include "app/settings/configurationsettingspage.h"
#include "app/settings/customcommandsettingspage.h"
#include "app/settings/customcontrolsettingspage.h"
#include "app/custom/customcommanddialog.h"
#include "app/custom/customcontroldialog.h"
#include "app/buildandrun/standardconfigurationsdialog.h"
#include "framework/images/imageimportdialog.h"
#include "app/debug/debuggerwindow.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/appmenuids.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "app/dialogmodule.h"
#include "app/commands/newprojectcommand.h"
#include "app/setup/setupwizard.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/configdocument.h"
#include "dialogs/newprojectwizard.h"
#include "dialogs/welcomedialog.h"
#include "editor/designcanvas.h"
#include "editor/dialogview.h"
#include "editor/editorwindow.h"
#include "editor/elementbrowser.h"
#include "editor/elementpropertyeditor.h"
#include "editor/elementtree.h"
#include "editor/eventhandlereditor.h"
#include "dialogs/newwindowdialog.h"
#include "editor/paletteswitcher.h"
#include "elements/containers/testrundialog.h"
#include "elements/wizards/propertysheetproxy.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/settingsdialog.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/timelimit.h"
#include "support/uisupport.h"
#include "support/xinput.h"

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
        std::fprintf(stderr, "driver: %s\n", (const char*)text.utf8_str());
    }
    bool Step(const wxString& name, bool ok, const wxString& detail = wxString())
    {
        Line(name + (ok ? wxT(" ok") : wxT(" FAILED")) + (detail.empty() ? wxString() : wxT(" ") + detail));
        if (!ok)
            m_failed = true;
        return ok;
    }
    bool Failed() const { return m_failed; }

private:
    wxFFile m_file;
    bool m_failed = false;
};

using fwtest::RunEventsFor;
using fwtest::RunEventsUntil;

// Answers the questions a new user would answer: yes to making what is
// asked for, OK to what is said; whether the setup wizard should come
// back at the next start as given. Each question goes into the report.
class UserAnswers : public wbMessageAnswerer
{
public:
    UserAnswers(Report& report, bool wizardNextTime) : m_report(report), m_wizardNextTime(wizardNextTime) {}
    int Answer(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        wxString oneLine = message;
        oneLine.Replace(wxT("\n"), wxT(" "));
        m_report.Line(wxT("asked ") + caption + wxT(": ") + oneLine);
        if (message == wxT("Do you want to run the Setup Wizard next time Formwrighter starts?"))
            return m_wizardNextTime ? wxYES : wxNO;
        return (style & wxYES_NO) ? wxYES : wxOK;
    }

private:
    Report& m_report;
    bool m_wizardNextTime;
};

// The class names of the wizard's pages, as the report names them.
wxString PageName(wbGettingStartedWizard* wizard, wxWizardPage* page)
{
    if (!page)
        return wxT("none");
    if (page == static_cast<wxWizardPage*>(wizard->GetAuthorPage()))
        return wxT("author");
    if (page == static_cast<wxWizardPage*>(wizard->GetFinalPage()))
        return wxT("final");
    return page->GetClassInfo() ? wxString(page->GetClassInfo()->GetClassName()) : wxString(wxT("page"));
}

// The setup wizard a first start shows, answered by posted button presses
// as the user's clicks would post them: Next through every page to Finish,
// or Cancel at once.
class SetupWizardAnswer : public wxModalDialogHook
{
public:
    SetupWizardAnswer(Report& report, bool finish) : m_report(report), m_finish(finish) { Register(); }
    ~SetupWizardAnswer() override { Unregister(); }
    bool Seen() const { return m_seen; }

protected:
    int Enter(wxDialog* dialog) override
    {
        auto* wizard = dynamic_cast<wbGettingStartedWizard*>(dialog);
        if (!wizard || m_seen)
            return wxID_NONE;
        m_seen = true;
        dialog->CallAfter([this, wizard] { Answer(wizard); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    static void Press(wxWindow* wizard, int id)
    {
        wxWindow* button = wizard->FindWindow(id);
        if (!button)
            return;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        wxPostEvent(button, click);
    }
    void Answer(wbGettingStartedWizard* wizard)
    {
        auto closed = [wizard] { return !wizard->IsModal(); };
        // The wizard shows its first page before its modal loop starts.
        RunEventsUntil([wizard] { return wizard->IsModal(); }, 5000);
        m_report.Line(wxT("setup title ") + wizard->GetTitle());
        if (!m_finish)
        {
            Press(wizard, wxID_CANCEL);
            m_report.Step(wxT("setup Cancel"), RunEventsUntil(closed, 5000));
            return;
        }
        wxString pages;
        for (int page = 0; page < 10 && wizard->IsModal(); ++page)
        {
            wxWizardPage* current = wizard->GetCurrentPage();
            pages += (pages.empty() ? wxT("") : wxT(", ")) + PageName(wizard, current);
            Press(wizard, wxID_FORWARD);
            RunEventsUntil([wizard, current] { return !wizard->IsModal() || wizard->GetCurrentPage() != current; },
                           5000);
        }
        m_report.Step(wxT("setup Finish"), RunEventsUntil(closed, 5000), wxT("(") + pages + wxT(")"));
    }

    Report& m_report;
    bool m_finish;
    bool m_seen = false;
};

// The new dialog's names, as the user types them into the new-window
// dialog.
bool AnswerNewDialog(int kindId, const wxString&, const wxString&, wxWindow*, wbNewElementAnswers& answers)
{
    answers.m_title = wxT("Go Dialog");
    answers.m_className = wxT("GoDialog");
    answers.m_implementationFilename = wxT("godialog.cpp");
    answers.m_headerFilename = wxT("godialog.h");
    answers.m_baseClass = wxT("wxDialog");
    return true;
}

// Clicks at the window's point (its centre by default) with the real
// pointer, until the condition holds.
// Whether every click and key goes through xdotool.
bool g_realInput = false;

std::string ShellWord(const wxString& text)
{
    std::string quoted = "'";
    for (char c : std::string(text.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The start of an xdotool command that waits until a window of the title
// (the pattern that follows) is shown, for a slow display too.
std::string SearchByTitle()
{
    return "timeout " + std::to_string(static_cast<int>(fwtest::TimeLimit(10))) +
           " xdotool search --sync --onlyvisible --name ";
}

// Input sent to the X server by xdotool, as a user's devices send it; the
// program reads it from its event loop as any other.
bool XDo(const wxString& arguments)
{
    return fwtest::XDo(arguments);
}

void XMove(wxWindow* window, const wxPoint& point)
{
    const wxPoint screen = window->ClientToScreen(point);
    XDo(wxString::Format(wxT("mousemove %d %d"), screen.x, screen.y));
    fwtest::XSettle(0, 150);
}

// Keys for the window: the pointer rests on it first, as a window without
// a window manager takes the keys of the window under the pointer.
void XKeys(wxWindow* window, const wxString& keys)
{
    if (window)
        XMove(window, wxPoint(window->GetClientSize().x / 2, 5));
    XDo(wxT("key --delay ") + fwtest::XKeyDelay(keys) + wxT(" ") + keys);
    fwtest::XSettle(50, 300);
}

void XType(const wxString& text)
{
    XDo(wxT("type --delay 40 ") + wxString::FromUTF8(ShellWord(text).c_str()));
    fwtest::XSettle(50, 200);
}

bool Click(wxWindow* window, const std::function<bool()>& arrived, wxPoint point = wxDefaultPosition,
           bool twice = false)
{
    if (point == wxDefaultPosition)
        point = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
    if (g_realInput)
    {
        for (int attempt = 0; attempt < 3 && !arrived(); ++attempt)
        {
            XMove(window, point);
            XDo(twice ? wxT("click --repeat 2 --delay 80 1") : wxT("click 1"));
            RunEventsUntil(arrived, 2500);
        }
        return arrived();
    }
    wxUIActionSimulator simulator;
    for (int attempt = 0; attempt < 5 && !arrived(); ++attempt)
    {
        if (wxWindow* top = wxGetTopLevelParent(window))
            top->Raise();
        RunEventsFor(100);
        simulator.MouseMove(window->ClientToScreen(point));
        RunEventsFor(50);
        if (twice)
            simulator.MouseDblClick();
        else
            simulator.MouseClick();
        RunEventsUntil(arrived, 1500);
    }
    return arrived();
}

// Clicks the middle of the notebook's tab of that index.
bool ClickNotebookTab(wxNotebook* book, int index)
{
    for (int y = 4; y < 48; y += 4)
    {
        int first = -1, last = -1;
        for (int x = 2; x < book->GetClientSize().x; x += 2)
            if (book->HitTest(wxPoint(x, y)) == index)
            {
                if (first < 0)
                    first = x;
                last = x;
            }
        if (first >= 0)
            return Click(book, [book, index] { return book->GetSelection() == index; },
                         wxPoint((first + last) / 2, y));
    }
    return false;
}

// Types the text into the field as a user does: a click into it, all of
// it selected, the keys; again when a busy display lost a key on the way.
bool TypeInto(wxTextEntry* entry, wxWindow* field, const wxString& text)
{
    for (int attempt = 0; attempt < 3; ++attempt)
    {
        Click(field, [field] {
            wxWindow* focus = wxWindow::FindFocus();
            return focus && (focus == field || focus->GetParent() == field);
        }, wxPoint(20, field->GetClientSize().y / 2));
        XDo(wxT("key ctrl+a"));
        XType(text);
        if (RunEventsUntil([entry, text] { return entry->GetValue() == text; }, 2000))
            return true;
    }
    return false;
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

// The project's first dialog design (not the application's).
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

bool SelectInProjectTree(pmProjectManager* manager, pmDocument* document);

// Selects the button in the project tree unless it is selected, and waits
// for the design's property editor to show it; null (and the step failed)
// when it does not.
wbDialogView* ShowInPropertyEditor(pmProjectManager* manager, pmDocument* design, wbProxy* button,
                                   Report& report)
{
    pmDocument* buttonDocument = button->GetOwnDocument();
    if (buttonDocument && manager->GetSelectedObject() != buttonDocument)
        SelectInProjectTree(manager, buttonDocument);
    wbDialogView* view = ViewOf(design);
    RunEventsUntil([view, button] { return view->GetPropertyEditor()->GetElement() == button; }, 3000);
    if (!report.Step(wxT("button in property editor"), view->GetPropertyEditor()->GetElement() == button))
        return nullptr;
    return view;
}

// Brings the workspace page that holds the window to the front, as a click
// on its tab does.
void ShowWorkspacePageOf(pmProjectManager* manager, wxWindow* window)
{
    auto* book = wxDynamicCast(manager->GetLayout().GetWorkspace(), wxAuiNotebook);
    while (book && window && window->GetParent())
    {
        const int page = book->GetPageIndex(window);
        if (page != wxNOT_FOUND)
        {
            book->SetSelection(page);
            break;
        }
        window = window->GetParent();
    }
    RunEventsUntil([window] { return window && window->IsShownOnScreen(); }, 2000);
}

// Selects the project tree's item of the document with a click, as the user
// picks what to add to.
bool SelectInProjectTree(pmProjectManager* manager, pmDocument* document)
{
    wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
    if (!tree || !document->GetTreeItem().IsOk())
    {
        std::fprintf(stderr, "driver: %s has no tree item\n", (const char*)document->GetTitle().utf8_str());
        return false;
    }
    ShowWorkspacePageOf(manager, tree);
    tree->EnsureVisible(document->GetTreeItem());
    fwtest::XSettle(40, 200);
    wxRect rect;
    if (!tree->GetBoundingRect(document->GetTreeItem(), rect, true))
        return false;
    const bool selected = Click(tree, [manager, document] { return manager->GetSelectedObject() == document; },
                                wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    if (!selected)
    {
        pmDocument* now = manager->GetSelectedObject();
        const wxTreeItemId treeSelection = tree->GetFocusedItem();
        std::fprintf(stderr, "driver: wanted %s at %d,%d, selected %s, tree at %s, shown %d\n",
                     (const char*)document->GetTitle().utf8_str(), rect.x, rect.y,
                     now ? (const char*)now->GetTitle().utf8_str() : "nothing",
                     treeSelection.IsOk() ? (const char*)tree->GetItemText(treeSelection).utf8_str() : "none",
                     int(tree->IsShownOnScreen()));
    }
    return selected;
}

// Picks the kind in the Elements palette and presses "Insert as child";
// the answer is the element that appeared under the parent.
wbProxy* InsertFromPalette(pmProjectManager* manager, wbProxy* parent, const wxString& kindName, Report& report)
{
    wbElementSelectionPanel* palette = wbElementSelectionPanel::Get();
    if (!palette)
        return nullptr;
    ShowWorkspacePageOf(manager, palette);
    fwtest::XSettle(40, 200);
    wbElementCtrl* tree = palette->GetTree();
    const wxTreeItemId item = tree->FindItem(tree->GetRootItem(), kindName);
    if (!item.IsOk())
        return nullptr;
    tree->EnsureVisible(item);
    fwtest::XSettle(40, 200);
    wxRect rect;
    if (!tree->GetBoundingRect(item, rect, true))
        return nullptr;
    const bool picked = Click(tree, [tree, kindName] { return tree->GetSelectedName() == kindName; },
                              wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
    report.Step(wxT("pick ") + kindName, picked);
    if (!picked)
        return nullptr;

    auto* button = wxDynamicCast(palette->FindWindow(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD), wxButton);
    if (!button)
        return nullptr;
    RunEventsUntil([button] { return button->IsShownOnScreen() && button->IsEnabled(); }, 3000);
    const size_t before = parent->GetChildCount();
    Click(button, [parent, before] { return parent->GetChildCount() > before; });
    return parent->GetChildCount() > before ? parent->GetChild(parent->GetChildCount() - 1) : nullptr;
}

// Types the text into the property editor's row of that label: a click on
// the row's value, the keys, Enter.
bool TypeIntoProperty(wbPropertyEditor* editor, wbProxy* element, const wxString& label, const wxString& text)
{
    wxPropertyGrid* grid = editor ? editor->GetGrid() : nullptr;
    wxPGProperty* row = grid ? grid->GetPropertyByLabel(label) : nullptr;
    if (!row)
        return false;
    grid->EnsureVisible(row);
    fwtest::XSettle(40, 200);
    wxRect rect = grid->GetPropertyRect(row, row);
    // The rectangle is in the grid's scrolled coordinates.
    int x = 0, y = 0;
    grid->CalcScrolledPosition(rect.x, rect.y, &x, &y);
    const wxPoint value(grid->GetSplitterPosition() + 20, y + rect.height / 2);
    wxWindow* surface = grid->GetPanel() ? static_cast<wxWindow*>(grid->GetPanel()) : grid;
    if (!Click(surface, [grid, row] { return grid->GetSelection() == row && grid->GetEditorControl(); }, value))
        return false;
    wxWindow* control = grid->GetEditorControl();
    control->SetFocus();
    RunEventsFor(100);
    if (g_realInput)
    {
        XDo(wxT("key ctrl+a"));
        XType(text);
        XDo(wxT("key Return"));
        return RunEventsUntil([element, label, text] { return element->GetPropertyString(label) == text; }, 3000);
    }
    wxUIActionSimulator simulator;
    // Whatever the row held goes first.
    simulator.Char('A', wxMOD_CONTROL);
    RunEventsFor(50);
    simulator.Text(text.utf8_str());
    RunEventsFor(100);
    simulator.Char(WXK_RETURN);
    return RunEventsUntil([element, label, text] { return element->GetPropertyString(label) == text; }, 3000);
}

// The frame as it is on the screen, written as a PNG.
bool WriteScreenshot(wxWindow* frame, const wxString& path)
{
    frame->Raise();
    frame->Update();
    RunEventsFor(500);
    const wxRect rect = frame->GetScreenRect();
    wxBitmap bitmap(rect.width, rect.height, 24);
    {
        wxScreenDC screen;
        wxMemoryDC memory(bitmap);
        memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
    }
    wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return bitmap.ConvertToImage().SaveFile(path, wxBITMAP_TYPE_PNG);
}

// The name of the window the window manager has made active, as the X
// server tells it (xdotool); empty when there is none.
wxString ActiveWindowName()
{
    wxArrayString output, errors;
    if (wxExecute(wxT("xdotool getactivewindow getwindowname"), output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0)
        return wxString();
    return output.empty() ? wxString() : output[0];
}

// The place of the shown window of that title on the display, as the X
// server has it; empty when none is shown.
wxRect XWindowRect(const wxString& title)
{
    wxArrayString output, errors;
    wxRect rect;
    if (wxExecute(wxT("xdotool search --onlyvisible --name ") + wxString::FromUTF8(ShellWord(wxT("^") + title + wxT("$")).c_str()) +
                      wxT(" getwindowgeometry --shell"),
                  output, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0)
        return rect;
    for (const wxString& line : output)
    {
        long value = 0;
        if (line.StartsWith(wxT("X=")) && line.Mid(2).ToLong(&value))
            rect.x = int(value);
        else if (line.StartsWith(wxT("Y=")) && line.Mid(2).ToLong(&value))
            rect.y = int(value);
        else if (line.StartsWith(wxT("WIDTH=")) && line.Mid(6).ToLong(&value))
            rect.width = int(value);
        else if (line.StartsWith(wxT("HEIGHT=")) && line.Mid(7).ToLong(&value))
            rect.height = int(value);
    }
    return rect;
}

// The welcome dialog a first start shows: the user presses the button of
// that id.
class WelcomeAnswer : public wxModalDialogHook
{
public:
    WelcomeAnswer(Report& report, int button) : m_report(report), m_button(button) { Register(); }
    ~WelcomeAnswer() override { Unregister(); }
    bool Seen() const { return m_seen; }

protected:
    int Enter(wxDialog* dialog) override
    {
        // The dialog has no class information of its own: the language tells
        // it from the setup wizard shown before it.
        if (!dynamic_cast<wbWelcomeDialog*>(dialog) || m_seen)
            return wxID_NONE;
        m_seen = true;
        dialog->CallAfter([this, dialog] {
            auto* button = wxDynamicCast(dialog->FindWindow(m_button), wxButton);
            if (!button)
            {
                m_report.Step(wxT("welcome button"), false);
                dialog->EndModal(wxID_CANCEL);
                return;
            }
            RunEventsUntil([button] { return button->IsShownOnScreen(); }, 3000);
            if (!Env("FW_DRIVE_CHECK_ACTIVE").empty())
            {
                // Under a window manager the dialog must be the active
                // window, above the main window, before anything raises it.
                const wxString title = dialog->GetTitle();
                wxString active;
                RunEventsUntil([&] { return (active = ActiveWindowName()) == title; }, 5000);
                m_report.Step(wxT("welcome active"), active == title, wxT("(active: ") + active + wxT(")"));
            }
            const bool clicked = Click(button, [dialog] { return !dialog->IsModal(); });
            m_report.Step(wxT("welcome ") + button->GetLabel(), clicked);
            if (!clicked)
                dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    Report& m_report;
    int m_button;
    bool m_seen = false;
};

// The dialogs a new user meets, answered with the pointer and the keys
// through the X server: the welcome dialog's new-project button, the
// wizard's name and folder then Next to the end, the new dialog's OK, and
// Return to any message.
wxWindow* NearestWithId(wxWindow* top, int id);

class RealDialogs : public wxModalDialogHook
{
public:
    RealDialogs(Report& report, const wxString& folder) : m_report(report), m_folder(folder) { Register(); }
    ~RealDialogs() override { Unregister(); }

protected:
    int Enter(wxDialog* dialog) override
    {
        dialog->CallAfter([this, dialog] { Answer(dialog); });
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    static bool Shown(wxWindow* window)
    {
        return RunEventsUntil([window] { return window && window->IsShownOnScreen(); }, 3000);
    }
    void Answer(wxDialog* dialog)
    {
        // The toolkit's own file chooser: the user types the path into its
        // location field.
        if (auto* chooser = dynamic_cast<wxFileDialog*>(dialog))
        {
            AnswerFileChooser(chooser);
            return;
        }
        // The toolkit's own message box runs a loop of its own, in which
        // the dialog does not count as modal.
        auto* message = dynamic_cast<wxMessageDialog*>(dialog);
        if (!dialog->IsModal() && !message)
            return;
        // The dialog mapped and drawn before it is answered.
        fwtest::XSettle(100, 300);
        auto closed = [dialog] { return !dialog->IsModal(); };
        // The dialogs' own classes have no class information of their own:
        // the language tells them apart.
        if (auto* setup = dynamic_cast<wbGettingStartedWizard*>(dialog))
            AnswerSetupWizard(setup);
        else if (dynamic_cast<wbWelcomeDialog*>(dialog))
        {
            auto* button = wxDynamicCast(dialog->FindWindow(wbID_WELCOME_NEW_PROJECT), wxButton);
            const bool clicked = button && Shown(button) && Click(button, closed);
            m_report.Step(wxT("welcome ") + (button ? button->GetLabel() : wxString()), clicked);
        }
        else if (auto* wizard = dynamic_cast<wbNewProjectWizard*>(dialog))
            AnswerWizard(wizard);
        else if (dynamic_cast<wbStandardConfigurationsDialog*>(dialog))
        {
            // The compiler here is the one offered first; its standard
            // configurations, all ticked, are added with OK.
            auto* compiler =
                wxDynamicCast(dialog->FindWindow(wbStandardConfigurationsDialog::ID_COMPILER), wxChoice);
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            const bool clicked = ok && Shown(ok) && Click(ok, closed);
            m_report.Step(wxT("standard configurations OK"), clicked,
                          compiler ? compiler->GetStringSelection() : wxString());
            m_standardAdded = true;
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        }
        else if (auto* images = dynamic_cast<ixImportImageDialog*>(dialog))
        {
            // The folder the user browsed last: all its pictures, OK.
            wxWindow* all = dialog->FindWindow(ixImportImageDialog::ID_ADD_ALL);
            const bool listed =
                all && Shown(all) && Click(all, [images] { return !images->GetListedFiles().empty(); });
            m_report.Step(wxT("images listed"), listed, wxString::Format(wxT("%zu"), images->GetListedFiles().size()));
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            m_report.Step(wxT("images OK"), ok && Shown(ok) && Click(ok, closed));
            if (dialog->IsModal())
                dialog->EndModal(wxID_CANCEL);
        }
        else if (dynamic_cast<wbCustomControlDialog*>(dialog) || dynamic_cast<wbCustomCommandDialog*>(dialog))
            AnswerCustomDefinition(dialog);
        else if (auto* settings = dynamic_cast<pmSettingsDialog*>(dialog))
        {
            // Settings looked at and left with OK: the dialog's own, not a
            // page's.
            wxWindow* ok = NearestWithId(dialog, wxID_OK);
            const bool shown = ok && Shown(ok);
            RunEventsFor(500);
            const wxString where = DescribeFit(dialog, ok);
            // The click is made from the dialog's own loop, once this
            // answer has returned; again while the dialog stays open.
            m_report.Step(wxT("settings OK shown"), shown, where);
            if (shown)
            {
                m_settingsOk = ok;
                m_settingsTries = 0;
                m_settingsTimer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
                    wxWindow* button = m_settingsOk.get();
                    if (!button || ++m_settingsTries > 5)
                        return;
                    XMove(button, wxPoint(button->GetClientSize().x / 2, button->GetClientSize().y / 2));
                    XDo(wxT("click 1"));
                    m_settingsTimer.StartOnce(1500);
                });
                if (m_customDefinitions)
                {
                    // The definitions' pages first, once the dialog is on
                    // the screen: clicks made before would go to the window
                    // under it.
                    m_customDefinitions = false;
                    m_customTimer.Bind(wxEVT_TIMER, [this, settings](wxTimerEvent&) {
                        AnswerCustomDefinitions(settings);
                        m_settingsTimer.StartOnce(500);
                    });
                    m_customTimer.StartOnce(1000);
                }
                else
                    m_settingsTimer.StartOnce(500);
            }
        }
        else if (auto* testRun = wxDynamicCast(dialog, wbTestingDialog))
            AnswerTestRun(testRun);
        else if (auto* xrcTest = wxDynamicCast(dialog, wbXRCTestDialog))
        {
            // The design as its XRC loads: the user reads it and leaves it
            // by its close box, whose event is sent here (there may be no
            // window manager to draw one; the dialog has no Cancel button
            // for Escape).
            wxString labels;
            for (wxWindowList::compatibility_iterator node = xrcTest->GetChildren().GetFirst(); node;
                 node = node->GetNext())
                if (!node->GetData()->GetLabel().empty())
                    labels += wxT(" ") + node->GetData()->GetLabel();
            m_report.Step(wxT("XRC test shown"), Shown(xrcTest), labels);
            xrcTest->Close();
            m_report.Step(wxT("XRC test closed"), RunEventsUntil(closed, 3000));
            if (xrcTest->IsModal())
                xrcTest->EndModal(wxID_CANCEL);
        }
        else if (dialog->FindWindow(wbNewDialog::ID_CLASS_NAME))
        {
            // The names the user gives the new dialog, field by field; a
            // property sheet's files are its own.
            const int ids[] = {wbNewDialog::ID_TITLE, wbNewDialog::ID_CLASS_NAME, wbNewDialog::ID_IMPLEMENTATION,
                               wbNewDialog::ID_HEADER};
            const wxChar* const names[][4] = {
                {wxT("Greeting"), wxT("GreetDialog"), wxT("greetdialog.cpp"), wxT("greetdialog.h")},
                {wxT("Preferences"), wxT("PrefsSheet"), wxT("prefssheet.cpp"), wxT("prefssheet.h")}};
            auto* base = wxDynamicCast(dialog->FindWindow(wbNewDialog::ID_BASE_CLASS), wxChoice);
            const bool sheet = base && base->FindString(wxT("wxPropertySheetDialog")) != wxNOT_FOUND;
            const auto& given = names[sheet ? 1 : 0];
            bool typed = true;
            wxString values;
            for (size_t field = 0; field < WXSIZEOF(ids); ++field)
            {
                auto* text = wxDynamicCast(dialog->FindWindow(ids[field]), wxTextCtrl);
                typed = text && Shown(text) && TypeInto(text, text, given[field]) && typed;
                values += (text ? text->GetValue() : wxString(wxT("?"))) + wxT(" ");
            }
            m_report.Step(wxT("new dialog names"), typed, values);
            wxWindow* ok = dialog->FindWindow(wxID_OK);
            m_report.Step(wxT("new dialog OK"), ok && Shown(ok) && Click(ok, closed));
        }
        else if (message)
        {
            m_report.Line(wxT("asked ") + dialog->GetTitle() + wxT(": ") + message->GetMessage().BeforeFirst('\n'));
            // Found on the display by its title, given the keyboard, and
            // answered with Return (its default button).
            const std::string command = SearchByTitle() +
                                        ShellWord(wxT("^") + dialog->GetTitle() + wxT("$")) +
                                        " windowfocus --sync key Return";
            std::system(command.c_str());
            RunEventsFor(300);
        }
        else
        {
            m_report.Line(wxT("asked ") + dialog->GetTitle());
            XKeys(dialog, wxT("Return"));
            if (!RunEventsUntil(closed, 3000))
            {
                XKeys(dialog, wxT("Escape"));
                RunEventsUntil(closed, 3000);
            }
        }
    }
    // The dialog lies within its display's work area, and so does the
    // button.
    static bool FitsTheDisplay(wxWindow* dialog, wxWindow* button)
    {
        const wxRect area = wxDisplay(dialog).GetClientArea();
        return area.Contains(dialog->GetScreenRect()) && area.Contains(button->GetScreenRect()) &&
               button->IsShownOnScreen();
    }
    static wxString DescribeFit(wxWindow* dialog, wxWindow* button)
    {
        const wxRect area = wxDisplay(dialog).GetClientArea();
        const wxRect d = dialog->GetScreenRect();
        const wxRect b = button ? button->GetScreenRect() : wxRect();
        return wxString::Format(wxT("area %dx%d dialog %d,%d %dx%d button %d,%d %dx%d"), area.width, area.height,
                                d.x, d.y, d.width, d.height, b.x, b.y, b.width, b.height);
    }
    // A test run of a dialog taller than the display: it fits, OK is on the
    // screen and Tab reaches it.
    void AnswerTestRun(wbTestingDialog* dialog)
    {
        auto closed = [dialog] { return !dialog->IsModal(); };
        if (m_lookAtTestRuns)
        {
            LookAtTestRun(dialog);
            return;
        }
        wxWindow* ok = dialog->FindWindow(wxID_OK);
        const bool shown = ok && Shown(ok);
        RunEventsFor(300);
        m_report.Step(wxT("test run fits"), shown && FitsTheDisplay(dialog, ok), DescribeFit(dialog, ok));
        // The user clicks into the dialog (its tall button), then tabs on.
        wxWindow* tall = nullptr;
        for (wxWindow* window = ok; window && !tall; window = window->GetPrevSibling())
            if (!window->GetChildren().IsEmpty())
                for (wxWindow* child : window->GetChildren())
                    if (wxDynamicCast(child, wxButton) && child != ok)
                        tall = child;
        if (!tall)
            for (wxWindow* child : dialog->GetChildren())
                if (child->IsKindOf(wxCLASSINFO(wxScrolledWindow)))
                    for (wxWindow* grandChild : child->GetChildren())
                        if (wxDynamicCast(grandChild, wxButton))
                            tall = grandChild;
        // Without a window manager nobody hands the new window the keyboard
        // (the main window may hold it from its last edit): the dialog asks
        // for it as a window manager would give it, and the pointer comes in
        // from outside.
        dialog->Raise();
        XDo(wxT("mousemove 1 1"));
        RunEventsFor(300);
        m_report.Step(wxT("click into the dialog"),
                      tall && Click(tall, [tall] { return wxWindow::FindFocus() == tall; }, wxPoint(20, 20)));
        bool reached = false;
        wxString path;
        for (int tab = 0; shown && tab < 8 && !reached; ++tab)
        {
            XKeys(dialog, wxT("Tab"));
            wxWindow* focus = wxWindow::FindFocus();
            path += wxT(" ") + (focus ? focus->GetClassInfo()->GetClassName() + wxString::Format(wxT(":%d"), focus->GetId()) : wxString(wxT("none")));
            reached = focus == ok;
        }
        m_report.Step(wxT("Tab reaches OK"), reached, path);
        // A click in a test window runs only what the design asked for; the
        // user leaves it by its close box, whose event is sent here (there
        // is no window manager to draw one).
        dialog->Close();
        m_report.Step(wxT("test run closed"), RunEventsUntil(closed, 3000));
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }
    // A test run only looked at: where it shows once the window manager
    // has placed it (its place no longer changes), noted beside the main
    // window's; then Escape, as the user leaves it.
    void LookAtTestRun(wbTestingDialog* dialog)
    {
        auto closed = [dialog] { return !dialog->IsModal(); };
        Shown(dialog);
        wxRect place = dialog->GetScreenRect();
        wxStopWatch still;
        RunEventsUntil([dialog, &place, &still] {
            const wxRect now = dialog->GetScreenRect();
            if (now != place)
                still.Start();
            place = now;
            return still.Time() >= 400;
        }, 5000);
        // Where the X server has the windows, which is what the user sees
        // (the toolkit's own idea may lag behind the window manager).
        auto* main = wxDynamicCast(wxTheApp->GetTopWindow(), wxTopLevelWindow);
        const wxRect shown = XWindowRect(dialog->GetTitle());
        const wxRect mainShown = main ? XWindowRect(main->GetTitle()) : wxRect();
        m_testRunPlaces.push_back(std::make_pair(shown.IsEmpty() ? place : shown,
                                                 mainShown.IsEmpty() && main ? main->GetScreenRect() : mainShown));
        XKeys(dialog, wxT("Escape"));
        m_report.Step(wxT("test run left with Escape"), RunEventsUntil(closed, 3000));
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
    }

    // The setup wizard of the first start: on a low display its long texts
    // stay hidden and it fits; Next to the end with the pointer.
    void AnswerSetupWizard(wbGettingStartedWizard* wizard)
    {
        auto closed = [wizard] { return !wizard->IsModal(); };
        wxWindow* next = wizard->FindWindow(wxID_FORWARD);
        const bool shown = next && Shown(next);
        m_report.Step(wxT("setup fits"), shown && FitsTheDisplay(wizard, next), DescribeFit(wizard, next));
        if (IsSmallDisplay(600))
        {
            // The page's content may have moved into a scrolled window: the
            // texts themselves say whether they are shown.
            wbGettingStartedWizardAuthorPage* page = wizard->GetAuthorPage();
            m_report.Step(wxT("setup long texts hidden"),
                          page && !page->m_wizardText->IsShown() && !page->m_authorText->IsShown() &&
                              !page->m_projectsText->IsShown());
        }
        wxString pages;
        for (int page = 0; next && page < 10 && wizard->IsModal(); ++page)
        {
            wxWizardPage* current = wizard->GetCurrentPage();
            pages += (pages.empty() ? wxT("") : wxT(", ")) + PageName(wizard, current);
            Click(next, [wizard, current] { return !wizard->IsModal() || wizard->GetCurrentPage() != current; });
        }
        m_report.Step(wxT("setup Finish"), RunEventsUntil(closed, 3000), wxT("(") + pages + wxT(")"));
    }
    void AnswerWizard(wbNewProjectWizard* wizard)
    {
        auto closed = [wizard] { return !wizard->IsModal(); };
        auto* name = wxDynamicCast(wizard->FindWindow(wbID_NEW_PROJECT_NAME), wxTextCtrl);
        wxWindow* folder = wizard->FindWindow(wbID_NEW_PROJECT_FOLDER);
        auto* folderEntry = dynamic_cast<wxTextEntry*>(folder);
        bool typed = name && folderEntry && Shown(name) && TypeInto(name, name, wxT("Hello")) &&
                     TypeInto(folderEntry, folder, m_folder);
        m_report.Step(wxT("wizard name and folder"), typed, name ? name->GetValue() : wxString());
        wxWindow* next = wizard->FindWindow(wxID_FORWARD);
        m_report.Step(wxT("wizard fits"), next && FitsTheDisplay(wizard, next), DescribeFit(wizard, next));
        for (int page = 0; next && page < 10 && wizard->IsModal(); ++page)
        {
            wxWizardPage* current = wizard->GetCurrentPage();
            // The configurations page's "Standard..." adds the compiler's
            // standard configurations, when the user wants to build.
            wxWindow* standard = current ? current->FindWindow(wbConfigurationSettingsPage::ID_STANDARD) : nullptr;
            if (m_standardConfigurations && !m_standardAdded && standard && standard->IsShownOnScreen())
            {
                const bool added = Click(standard, [this] { return m_standardAdded; });
                m_report.Step(wxT("wizard Standard configurations"), added);
            }
            Click(next, [wizard, current] { return !wizard->IsModal() || wizard->GetCurrentPage() != current; });
        }
        m_report.Step(wxT("wizard finished"), RunEventsUntil(closed, 3000));
    }

    // The custom controls' and custom commands' pages: each page's node
    // clicked in the tree, then its Add button; the definition dialog is
    // answered by AnswerCustomDefinition.
    void AnswerCustomDefinitions(pmSettingsDialog* settings)
    {
        const std::string command = SearchByTitle() +
                                    ShellWord(wxT("^") + settings->GetTitle() + wxT("$")) + " windowactivate --sync";
        std::system(command.c_str());
        RunEventsFor(300);
        const struct
        {
            const wxChar* node;
            int add;
            const wxChar* step;
        } pages[] = {{wxT("Custom Controls"), wbCustomControlSettingsPage::ID_ADD, wxT("custom control dialog")},
                     {wxT("Custom Commands"), wbCustomCommandSettingsPage::ID_ADD, wxT("custom command dialog")}};
        for (const auto& page : pages)
        {
            wxTreeCtrl* tree = settings->GetTree();
            const wxTreeItemId item = settings->FindChild(tree->GetRootItem(), page.node);
            // The button of the page shown (the page area may hold others).
            auto button = [settings, &page]() -> wxWindow* {
                wxWindow* shownPage = settings->GetCurrentPage();
                wxWindow* found = shownPage ? shownPage->FindWindow(page.add) : nullptr;
                return found && found->IsShownOnScreen() ? found : nullptr;
            };
            bool shown = false;
            if (item.IsOk() && Shown(tree))
            {
                tree->EnsureVisible(item);
                RunEventsFor(200);
                wxRect rect;
                if (tree->GetBoundingRect(item, rect, true))
                    shown = Click(tree, [&button] { return button() != nullptr; },
                                  wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2));
            }
            wxWindow* add = button();
            const int before = m_customAnswered;
            m_report.Step(wxString(page.step) + wxT(" opened and closed"),
                          shown && add && Click(add, [this, before] { return m_customAnswered > before; }),
                          wxString::Format(wxT("(page %s)"), shown ? wxT("shown") : wxT("not shown")));
        }
    }
    // A new custom definition: every page of its book looked at, then
    // Cancel.
    void AnswerCustomDefinition(wxDialog* dialog)
    {
        auto closed = [dialog] { return !dialog->IsModal(); };
        wxString pages;
        if (auto* book = wxDynamicCast(dialog->FindWindow(wbCustomControlDialog::ID_NOTEBOOK), wxNotebook))
            for (size_t page = 1; page < book->GetPageCount(); ++page)
                if (Shown(book) && ClickNotebookTab(book, int(page)))
                    pages += wxT(" ") + book->GetPageText(page);
        RunEventsFor(300);
        wxWindow* cancel = dialog->FindWindow(wxID_CANCEL);
        m_report.Step(wxT("custom definition cancelled"), cancel && Shown(cancel) && Click(cancel, closed),
                      dialog->GetTitle() + wxT(":") + pages);
        if (dialog->IsModal())
            dialog->EndModal(wxID_CANCEL);
        ++m_customAnswered;
    }

    // The path typed into the chooser's location field (Ctrl+L), then
    // Return; the chooser is found on the display by its title.
    void AnswerFileChooser(wxFileDialog* chooser)
    {
        m_report.Line(wxT("chooser ") + chooser->GetMessage());
        const std::string command = SearchByTitle() +
                                    ShellWord(wxT("^") + chooser->GetMessage() + wxT("$")) +
                                    " windowactivate --sync";
        const bool found = std::system(command.c_str()) == 0;
        RunEventsFor(500);
        XDo(wxT("key ctrl+l"));
        RunEventsFor(300);
        XType(m_chooserPath);
        RunEventsFor(300);
        XDo(wxT("key Return"));
        // The chooser closes once this answer has returned.
        m_report.Step(wxT("chooser found"), found);
    }

public:
    // The settings dialog is closed: nothing more is clicked in it.
    void ForgetSettings()
    {
        m_settingsTimer.Stop();
        m_settingsOk = nullptr;
    }
    // Whether the new project's wizard adds the standard configurations.
    void AddStandardConfigurations() { m_standardConfigurations = true; }
    // What the user types into the next file chooser.
    void SetChooserPath(const wxString& path) { m_chooserPath = path; }
    // The next settings dialog opens a new custom control and a new custom
    // command before it is left with OK.
    void LookAtCustomDefinitions() { m_customDefinitions = true; }
    // Test runs are only looked at from now on: where each showed (beside
    // where the main window was), then Escape.
    void LookAtTestRuns() { m_lookAtTestRuns = true; }
    const std::vector<std::pair<wxRect, wxRect>>& TestRunPlaces() const { return m_testRunPlaces; }

private:
    Report& m_report;
    wxString m_folder;
    wxString m_chooserPath;
    wxWeakRef<wxWindow> m_settingsOk;
    wxTimer m_settingsTimer;
    wxTimer m_customTimer;
    int m_settingsTries = 0;
    bool m_standardConfigurations = false;
    bool m_standardAdded = false;
    bool m_customDefinitions = false;
    int m_customAnswered = 0;
    bool m_lookAtTestRuns = false;
    std::vector<std::pair<wxRect, wxRect>> m_testRunPlaces;
};

// The files the user picks in the designer's own file questions, in turn;
// what it says or asks meanwhile is answered as Return answers it (the
// default button) and written into the report.
class FileChoices : public wbMessageAnswerer
{
public:
    FileChoices(Report& report, const wxArrayString& files) : m_report(report), m_files(files)
    {
        m_previous = SetMessageAnswerer(this);
    }
    ~FileChoices() override { SetMessageAnswerer(m_previous); }
    int Answer(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        wxString oneLine = message;
        oneLine.Replace(wxT("\n"), wxT(" "));
        m_report.Line(wxT("asked ") + caption + wxT(": ") + oneLine);
        if (style & wxYES_NO)
            return (style & wxNO_DEFAULT) ? wxNO : wxYES;
        return wxOK;
    }
    wxString ChooseFile(const wxString& message, const wxString&, const wxString&, const wxString&) override
    {
        const wxString file = m_next < m_files.size() ? m_files[m_next++] : wxString();
        m_report.Line(wxT("chose for ") + message + wxT(": ") + file);
        return file;
    }

private:
    Report& m_report;
    wxArrayString m_files;
    size_t m_next = 0;
    wbMessageAnswerer* m_previous = nullptr;
};

// The window of the id nearest to the top of the window's tree.
wxWindow* NearestWithId(wxWindow* top, int id)
{
    std::vector<wxWindow*> level(1, top);
    while (!level.empty())
    {
        std::vector<wxWindow*> next;
        for (wxWindow* window : level)
            for (wxWindow* child : window->GetChildren())
            {
                if (child->GetId() == id)
                    return child;
                next.push_back(child);
            }
        level.swap(next);
    }
    return nullptr;
}

wxArrayString OneFile(const wxString& path)
{
    wxArrayString files;
    files.Add(path);
    return files;
}

int CountDocuments(pmDocument* document)
{
    int count = 1;
    for (pmDocument* child : document->GetChildren())
        count += CountDocuments(child);
    return count;
}

// A toolkit assertion, met anywhere in the long session, fails it and is
// named on the error output.
Report* g_assertReport = nullptr;
void RecordAssert(const wxString& file, int line, const wxString& function, const wxString& condition,
                  const wxString& message)
{
    const wxString where = wxString::Format(wxT("%s(%d): assert \"%s\" failed in %s(): %s"), file, line, condition,
                                            function, message);
    if (g_assertReport)
        g_assertReport->Step(wxT("assertion"), false, where);
}

class DrivenApp : public wbApp
{
public:
    bool OnInit() override
    {
        // Whatever start-up asks or shows is answered as the user would.
        m_report.reset(new Report(Env("FW_DRIVE_REPORT")));
        const wxString folder = Env("FW_DRIVE_FOLDER");
        if (Env("FW_DRIVE") == wxT("xuser") || Env("FW_DRIVE") == wxT("small") || Env("FW_DRIVE") == wxT("long") ||
            Env("FW_DRIVE") == wxT("xbuild") || Env("FW_DRIVE") == wxT("xundock") || Env("FW_DRIVE") == wxT("views") ||
            Env("FW_DRIVE") == wxT("testruns"))
        {
            // The user's own pointer and keys answer everything.
            g_realInput = true;
            m_realDialogs.reset(new RealDialogs(*m_report, folder));
            if (Env("FW_DRIVE") == wxT("long"))
                m_realDialogs->AddStandardConfigurations();
            if (Env("FW_DRIVE") == wxT("long") || Env("FW_DRIVE") == wxT("views"))
            {
                g_assertReport = m_report.get();
                wxSetAssertHandler(RecordAssert);
            }
            if (!wbApp::OnInit())
                return false;
            CallAfter(&DrivenApp::Drive);
            return true;
        }
        // A new user goes through the setup wizard; one who only looks
        // (or only meets the welcome) cancels it and does not want it back.
        const bool newUser = Env("FW_DRIVE") == wxT("new");
        m_answers.reset(new UserAnswers(*m_report, false));
        SetMessageAnswerer(m_answers.get());
        SetupWizardAnswer setup(*m_report, newUser);
        // The wizard's answers, as the user fills its pages.
        wbSetNewProjectWizardAnswerer([folder](wbNewProjectWizard& wizard) {
            wizard.m_projectFolder = folder;
            wizard.m_projectFilename = wxT("Hello");
            wizard.m_userName = wxT("A New User");
            wizard.m_workingMode = 0;
            wizard.m_generateAppClass = true;
            wizard.m_appClassName = wxT("HelloApp");
            wizard.m_appHeaderFilename = wxT("helloapp.h");
            wizard.m_appImplementationFilename = wxT("helloapp.cpp");
            wizard.m_useTemplate = false;
            return true;
        });
        // A first start greets the user; a new user makes a project.
        WelcomeAnswer welcome(*m_report, Env("FW_DRIVE") == wxT("new") ? int(wbID_WELCOME_NEW_PROJECT)
                                                                          : int(wxID_CANCEL));
        if (!wbApp::OnInit())
            return false;
        m_report->Line(setup.Seen() ? wxT("setup shown") : wxT("setup not shown"));
        m_report->Line(welcome.Seen() ? wxT("welcome shown") : wxT("welcome not shown"));
        CallAfter(&DrivenApp::Drive);
        return true;
    }

private:
    void Drive()
    {
        Report& report = *m_report;
        // The start's windows mapped and drawn before the first step.
        fwtest::XSettle(100, 500);
        const wxString mode = Env("FW_DRIVE");
        if (mode == wxT("new"))
            MakeNewProject(report);
        else if (mode == wxT("look"))
            LookAtProject(report);
        else if (mode == wxT("xuser"))
            WorkAsUser(report);
        else if (mode == wxT("small"))
            TryOnASmallDisplay(report);
        else if (mode == wxT("xbuild"))
            BuildAndRunAFreshProject(report);
        else if (mode == wxT("xundock"))
            BuildAndRunFromAnUndockedDesign(report);
        else if (mode == wxT("long"))
        {
            WorkAsUser(report);
            WorkOn(report);
        }
        else if (mode == wxT("views"))
        {
            pmProjectManager* manager = GetProjectManager();
            if (report.Step(wxT("project open"),
                            RunEventsUntil([manager] { return manager->GetCurrentProject() != nullptr; }, 20000)))
                LookAround(report, wbGetProcessRunner() ? wbGetProcessRunner()->GetOutputWindow() : nullptr);
        }
        else if (mode == wxT("testruns"))
        {
            pmProjectManager* manager = GetProjectManager();
            if (report.Step(wxT("project open"),
                            RunEventsUntil([manager] { return manager->GetCurrentProject() != nullptr; }, 20000)))
            {
                wbDialogDocument* design = FirstDialog(manager->GetCurrentProject());
                if (report.Step(wxT("dialog design"), design && SelectInProjectTree(manager, design)))
                    TestRunsCentred(report, design, 3);
            }
        }
        else if (mode == wxT("welcome"))
            report.Line(wxT("welcome seen"));
        else
            report.Step(wxT("mode ") + mode, false);
        report.Line(report.Failed() ? wxT("end FAILED") : wxT("end ok"));
        // Left open a while for whoever looks into a failed run.
        long linger = 0;
        if (Env("FW_DRIVE_LINGER").ToLong(&linger) && linger > 0)
            RunEventsFor(int(linger) * 1000);
        SetMessageAnswerer(nullptr);
        // The work is saved (or the run failed): the process ends here, so
        // that no closing question waits for a user.
        std::fflush(nullptr);
        _exit(report.Failed() ? 1 : 0);
    }

    std::unique_ptr<Report> m_report;
    std::unique_ptr<UserAnswers> m_answers;
    std::unique_ptr<RealDialogs> m_realDialogs;

    // The main window as it is when a step fails, for the one who reads the
    // report ("FW_DRIVE_SHOTS" names the folder).
    void Shot(const wxString& step)
    {
        const wxString folder = Env("FW_DRIVE_SHOTS");
        if (!folder.empty())
            WriteScreenshot(GetTopWindow(), folder + wxT("/") + step + wxT(".png"));
    }

    // A menu command as the user picks it: Alt and the menu's letter, then
    // the item's letter.
    bool PickMenu(const wxString& menuKey, const wxString& itemKey)
    {
        return fwtest::XPickMenu(wxDynamicCast(GetTopWindow(), wxFrame), menuKey, itemKey);
    }

    // Selects the parent in the tree and inserts the kind from the palette.
    wbProxy* AddFromPalette(pmProjectManager* manager, wbProxy* parent, const wxString& kind, Report& report)
    {
        pmDocument* document = parent->GetOwnDocument();
        if (!document || (manager->GetSelectedObject() != document &&
                          !report.Step(wxT("select ") + parent->GetLabel(), SelectInProjectTree(manager, document))))
            return nullptr;
        wbProxy* added = InsertFromPalette(manager, parent, kind, report);
        report.Step(wxT("insert ") + kind, added != nullptr);
        return added;
    }

    // Ticks the button's click handler on the design's "Event handlers"
    // page: its tab, then the check box of the click event's row.
    bool TickClickHandler(wbDialogView* view, Report& report)
    {
        wbEventHandlerEditor* page = view->GetEventHandlersPage();
        // With the compact palette (a low display's choice) the pages are
        // an AUI notebook's.
        if (wxAuiNotebook* pages = view->GetBook().m_auiNotebook)
        {
            if (!report.Step(wxT("event handlers tab"), page && ClickTab(pages, page)))
                return false;
            return TickClickRow(page, report);
        }
        auto* book = wxDynamicCast(view->GetBook().GetBookCtrl(), wxNotebook);
        if (!book || !page)
            return false;
        const int index = book->FindPage(page);
        wxPoint tab = wxDefaultPosition;
        for (int y = 4; y < 40 && tab == wxDefaultPosition; y += 4)
            for (int x = 2; x < book->GetClientSize().x; x += 4)
                if (book->HitTest(wxPoint(x, y)) == index)
                {
                    tab = wxPoint(x + 8, y);
                    break;
                }
        if (!report.Step(wxT("event handlers tab"), tab != wxDefaultPosition &&
                                                        Click(book, [page] { return page->IsShownOnScreen(); }, tab)))
            return false;
        return TickClickRow(page, report);
    }

    // Ticks the click event's row on the shown "Event handlers" page.
    bool TickClickRow(wbEventHandlerEditor* page, Report& report)
    {
        auto* list = wxDynamicCast(page->FindWindow(wbEventHandlerEditor::ID_HANDLER_LIST), wxCheckListBox);
        if (!list)
            return false;
        int row = wxNOT_FOUND;
        for (unsigned i = 0; i < list->GetCount() && row == wxNOT_FOUND; ++i)
            if (list->GetString(i).Contains(wxT("BUTTON_CLICKED")))
                row = int(i);
        if (!report.Step(wxT("click event row"), row != wxNOT_FOUND))
            return false;
        list->EnsureVisible(row);
        RunEventsFor(200);
        const int height = list->GetItemHeight() > 0 ? list->GetItemHeight() : 24;
        const int y = (row - wxMax(0, list->GetTopItem())) * height + height / 2;
        return Click(list, [list, row] { return list->IsChecked(row); }, wxPoint(12, y));
    }

    // The project the new-project wizard made, once it is current.
    pmProject* WaitForNewProject(Report& report, pmProjectManager* manager)
    {
        const bool made = RunEventsUntil([manager] { return manager->GetCurrentProject() != nullptr; }, 20000);
        return report.Step(wxT("new project"), made) ? manager->GetCurrentProject() : nullptr;
    }

    // Element > Add Dialog, with the keys: the project's first dialog.
    wbDialogDocument* AddDialogByMenu(Report& report, pmProject* project)
    {
        report.Step(wxT("Element menu"), PickMenu(wxT("l"), wxT("d")));
        const bool added = RunEventsUntil([project] { return FirstDialog(project); }, 10000);
        return report.Step(wxT("add dialog"), added) ? FirstDialog(project) : nullptr;
    }

    // A project made with Next through every page of the wizard, and one
    // dialog: Build Project (F8) builds it with the configuration the
    // project starts with, and Run Project (F9) shows the dialog, the
    // project's only window, as the program's main window.
    void BuildAndRunAFreshProject(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = WaitForNewProject(report, manager);
        if (!project)
            return;
        std::vector<wbConfigDataDocument*> configurations;
        GetConfigDataDocuments(project, configurations);
        wxString names;
        for (wbConfigDataDocument* configuration : configurations)
            names += wxT(" ") + configuration->GetTitle();
        report.Step(wxT("the project has configurations"), !configurations.empty(), names);
        wbDialogDocument* design = AddDialogByMenu(report, project);
        if (!design)
            return;
        wbProxy* app = FindAppProxy(project);
        report.Step(wxT("the dialog is the main window"),
                    app && app->GetPropertyString(wxT("Main window")) ==
                               design->GetElement()->GetPropertyString(wbPROP_ID_NAME),
                    app ? app->GetPropertyString(wxT("Main window")) : wxString(wxT("(no application)")));
        RunEventsUntil(NoDialogOpen, 5000);

        wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame);
        SelectInProjectTree(manager, design);
        BuildAndRunTheEmptyDialog(report, frame, frame, design, wxT("F8 builds"), true,
                                  wxT("F9 shows the program's window"));
    }

    // F8 typed in the window given builds the project without an error;
    // then F9 there runs it: the dialog is still empty, and the program
    // shows it at the size the design surface shows it, and Build > Stop
    // Current Task ends it.
    void BuildAndRunTheEmptyDialog(Report& report, wxFrame* keys, wxFrame* frame, wbDialogDocument* design,
                                   const wxString& builds, bool nothingAsked, const wxString& runs)
    {
        wbProcessRunner* runner = wbGetProcessRunner();
        wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
        XKeys(keys, wxT("F8"));
        const bool building = RunEventsUntil([runner] { return runner && runner->GetCurrentProcess(); }, 20000);
        report.Step(builds, building);
        const bool built = building && RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 300000);
        const wxString outcome = LastOutput(output, 3);
        report.Step(wxT("build ended"), built && outcome.Contains(wxT("0 error")), outcome);
        if (nothingAsked)
            report.Step(wxT("nothing asked about a configuration"), !Asked(report, wxT("a suitable configuration")));
        RunEventsUntil(NoDialogOpen, 5000);
        if (!built)
            return;
        XKeys(keys, wxT("F9"));
        const wxString title = design->GetElement()->GetPropertyString(wbPROP_TITLE);
        const wxArrayString windows = FindProgramWindows(title, 30000);
        report.Step(runs, !windows.empty(), title);
        if (windows.empty())
            return;
        const wxSize size = WindowSize(windows[0]);
        report.Step(wxT("the empty dialog shows at a usable size"), size.x >= 150 && size.y >= 100,
                    wxString::Format(wxT("(%dx%d)"), size.x, size.y));
        StopTheRunProgram(report, frame, title);
    }

    // Build > Stop Current Task, picked by its keys in the main window,
    // ends the program Run started: its window goes from the display.
    void StopTheRunProgram(Report& report, wxFrame* frame, const wxString& title)
    {
        wbProcessRunner* runner = wbGetProcessRunner();
        // Under a window manager the program's window has the keyboard: the
        // user clicks the main window's status bar first.
        if (!frame->IsActive() && frame->GetStatusBar())
            Click(frame->GetStatusBar(), [frame] { return frame->IsActive(); }, wxPoint(10, 5));
        report.Step(wxT("Build > Stop Current Task"), PickMenuIn(frame, wxT("b"), wxT("t")));
        const bool ended = RunEventsUntil([runner] { return runner && !runner->HasStartedPrograms(); }, 20000);
        report.Step(wxT("Stop Current Task ends the program"), ended && FindProgramWindows(title, 0).empty());
        // Whatever stayed goes, so that nothing outlives the run.
        for (const wxString& window : FindProgramWindows(title, 0))
            XDo(wxT("windowkill ") + window);
    }

    // The windows shown on the display under the title, looked for while
    // the designer's events go on, until one comes or the time is up.
    wxArrayString FindProgramWindows(const wxString& title, int milliseconds)
    {
        const wxString search = wxT("xdotool search --onlyvisible --name ") +
                                wxString::FromUTF8(ShellWord(wxT("^") + title + wxT("$")).c_str());
        wxArrayString found;
        for (wxStopWatch watch; found.empty();)
        {
            wxArrayString errors;
            if (wxExecute(search, found, errors, wxEXEC_SYNC | wxEXEC_NODISABLE) != 0)
                found.clear();
            if (!found.empty() || watch.Time() >= milliseconds)
                break;
            RunEventsFor(500);
        }
        return found;
    }

    // The size of the X window as the X server has it.
    static wxSize WindowSize(const wxString& window)
    {
        wxArrayString output, errors;
        wxSize size;
        if (wxExecute(wxT("xdotool getwindowgeometry --shell ") + window, output, errors,
                      wxEXEC_SYNC | wxEXEC_NODISABLE) != 0)
            return size;
        for (const wxString& line : output)
        {
            long value = 0;
            if (line.StartsWith(wxT("WIDTH=")) && line.Mid(6).ToLong(&value))
                size.x = int(value);
            else if (line.StartsWith(wxT("HEIGHT=")) && line.Mid(7).ToLong(&value))
                size.y = int(value);
        }
        return size;
    }

    // The window of the program the designer ran, found on the display by
    // its title while the designer's events go on, then closed as the
    // window system closes it; false when none came within half a minute.
    bool CloseProgramWindow(const wxString& title)
    {
        const wxArrayString found = FindProgramWindows(title, 30000);
        for (const wxString& window : found)
            XDo(wxT("windowkill ") + window);
        RunEventsFor(1000);
        return !found.empty();
    }

    // A fresh project's empty dialog shown in a frame of its own (View >
    // Undock Window in multi-document mode), on a low display: the frame's
    // tool bar shows the configuration chooser whole, and the Build keys
    // work there: F8 builds, F9 runs the program, which Build > Stop
    // Current Task in the main window ends.
    void BuildAndRunFromAnUndockedDesign(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = WaitForNewProject(report, manager);
        if (!project)
            return;
        wbDialogDocument* design = AddDialogByMenu(report, project);
        if (!design)
            return;
        RunEventsUntil(NoDialogOpen, 5000);
        wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame);
        report.Step(wxT("View > Multi-Document Mode on"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        SelectInProjectTree(manager, design);
        RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->GetViewWindow() &&
                                         ViewOf(design)->GetViewWindow()->IsShownOnScreen(); }, 5000);
        report.Step(wxT("View > Undock Window"), PickMenu(wxT("v"), wxT("u")));
        const bool undocked = RunEventsUntil([design] {
            return ViewOf(design) && !ViewOf(design)->IsDocked() && ViewOf(design)->GetUndockedFrame() &&
                   ViewOf(design)->GetUndockedFrame()->IsShownOnScreen();
        }, 5000);
        if (!report.Step(wxT("undocked"), undocked))
            return;
        wxFrame* own = ViewOf(design)->GetUndockedFrame();
        wxToolBar* bar = own->GetToolBar();
        auto* chooser = bar ? wxDynamicCast(bar->FindWindow(wbID_CONFIGURATION_CHOICE), wxChoice) : nullptr;
        wxSize chooserSize;
        // Its whole width lies on the visible bar, not past the frame's edge.
        const bool whole = chooser && RunEventsUntil([chooser, bar, &chooserSize] {
            chooserSize = chooser->GetSize();
            return chooser->IsShownOnScreen() && chooserSize.x >= 150 &&
                   chooser->GetPosition().x + chooserSize.x <= bar->GetClientSize().x;
        }, 5000);
        report.Step(wxT("the undocked frame shows the configuration chooser whole"), whole,
                    wxString::Format(wxT("(%dx%d in a frame %d wide, its tool bar %d wide, asking for %d)"),
                                     chooserSize.x, chooserSize.y, own->GetSize().x, bar ? bar->GetSize().x : 0,
                                     bar ? bar->GetBestSize().x : 0));

        // F8 in the design's own frame builds the project, and F9 there runs it.
        BuildAndRunTheEmptyDialog(report, own, frame, design, wxT("F8 in the undocked frame builds"), false,
                                  wxT("F9 in the undocked frame runs the program"));
    }

    // A dialog with a button taller than the display, and OK under it,
    // made with the palette and the property grid, then test-run.
    void TryOnASmallDisplay(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = WaitForNewProject(report, manager);
        if (!project)
            return;
        wbDialogDocument* design = AddDialogByMenu(report, project);
        if (!design)
            return;
        if (!report.Step(wxT("dialog editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return;
        wbProxy* root = design->GetRootSizer();
        if (!report.Step(wxT("dialog sizer"), root != nullptr))
            return;
        wbProxy* column = AddFromPalette(manager, root, wxT("wxBoxSizer (vertical)"), report);
        if (!column || !AddFromPalette(manager, column, wxT("wxButton"), report) ||
            !AddFromPalette(manager, column, wxT("wxButton"), report))
            return;
        wbProxy* tall = column->GetChildren().front();
        wbProxy* ok = column->GetChildren().back();
        wbDialogView* view = ShowInPropertyEditor(manager, design, tall, report);
        if (!view)
            return;
        // The height is on the grid's "Size" page: its tab is chosen as
        // the tab's click chooses it.
        wbPropertyEditor* editor = view->GetPropertyEditor();
        wxPropertyGridManager* pages = editor->GetGridManager();
        const int firstPage = pages ? pages->GetSelectedPage() : -1;
        if (pages && pages->GetPageByName(wxT("Size")) != wxNOT_FOUND)
            pages->SelectPage(pages->GetPageByName(wxT("Size")));
        RunEventsFor(200);
        bool typed = TypeIntoProperty(editor, tall, wbPROP_HEIGHT, wxT("1200"));
        if (!report.Step(wxT("type height"), typed, tall->GetPropertyString(wbPROP_HEIGHT)))
            return;
        if (pages && firstPage != -1)
            pages->SelectPage(firstPage);
        if (!ShowInPropertyEditor(manager, design, ok, report))
            return;
        typed = TypeIntoProperty(view->GetPropertyEditor(), ok, wbPROP_ID_NAME, wxT("wxID_OK"));
        if (!report.Step(wxT("type id name"), typed, ok->GetPropertyString(wbPROP_ID_NAME)))
            return;
        // Tools > Test, as the menu item does; the test run answers itself
        // (see RealDialogs).
        GetTopWindow()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbID_TEST_WINDOW));
        RunEventsFor(500);
        report.Step(wxT("test run ended"), RunEventsUntil([] {
            for (wxWindow* window : wxTopLevelWindows)
                if (wxDynamicCast(window, wbTestingDialog))
                    return false;
            return true;
        }, 20000));
    }

    void WorkAsUser(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = WaitForNewProject(report, manager);
        if (!project)
            return;
        const wxString projectFile = project->GetFilename();
        report.Line(wxT("project ") + projectFile);

        // Element > Add Dialog, with the keys.
        wbDialogDocument* design = AddDialogByMenu(report, project);
        if (!design)
            return;
        if (!report.Step(wxT("dialog editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return;
        wbProxy* root = design->GetRootSizer();
        if (!report.Step(wxT("dialog sizer"), root != nullptr))
            return;

        // From the palette: a vertical box sizer in the dialog's sizer, and
        // a static text, a text control and a button in that one.
        wbProxy* column = AddFromPalette(manager, root, wxT("wxBoxSizer (vertical)"), report);
        if (!column)
            return;
        for (const wxChar* kind : {wxT("wxStaticText"), wxT("wxTextCtrl (single-line)"), wxT("wxButton")})
            if (!AddFromPalette(manager, column, kind, report))
                return;
        wbProxy* button = column->GetChildren().back();
        // With the dialog itself selected, a control from the palette goes
        // into the sizer that lays the dialog out, not over its corner.
        if (report.Step(wxT("select the dialog to insert into"), SelectInProjectTree(manager, design)))
            report.Step(wxT("insert into the dialog lands in its sizer"),
                        InsertFromPalette(manager, root, wxT("wxCheckBox"), report) != nullptr,
                        wxString::Format(wxT("(dialog holds %zu)"), design->GetElement()->GetChildCount()));

        // The button's label and Id name, typed into the property grid.
        wbDialogView* view = ShowInPropertyEditor(manager, design, button, report);
        if (!view)
            return;
        bool typed = TypeIntoProperty(view->GetPropertyEditor(), button, wbPROP_LABEL, wxT("Greet"));
        if (!report.Step(wxT("type label"), typed, button->GetPropertyString(wbPROP_LABEL)))
            return;
        const wxString idBefore = button->GetPropertyString(wbPROP_ID_NAME);
        typed = TypeIntoProperty(view->GetPropertyEditor(), button, wbPROP_ID_NAME, wxT("ID_GREET"));
        if (!report.Step(wxT("type id name"), typed, button->GetPropertyString(wbPROP_ID_NAME)))
            return;

        // Edit > Undo takes the name back; Redo, by its keys, brings it
        // again.
        PickMenu(wxT("e"), wxT("u"));
        bool done = RunEventsUntil([button, idBefore] { return button->GetPropertyString(wbPROP_ID_NAME) == idBefore; },
                                   3000);
        report.Step(wxT("undo"), done, button->GetPropertyString(wbPROP_ID_NAME));
        // The text field that Undo left in the property grid would take
        // the keys for itself: the user clicks the button's tree item first.
        wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
        wxRect item;
        pmDocument* buttonDocument = button->GetOwnDocument();
        if (buttonDocument)
        {
            // The tree shares its place with the palette, and on a low
            // display the item may lie below the tree's view.
            ShowWorkspacePageOf(manager, tree);
            tree->EnsureVisible(buttonDocument->GetTreeItem());
            RunEventsFor(200);
        }
        if (buttonDocument && tree->GetBoundingRect(buttonDocument->GetTreeItem(), item, true))
            Click(tree, [tree] { return tree->HasFocus(); },
                  wxPoint(item.x + item.width / 2, item.y + item.height / 2));
        XKeys(GetTopWindow(), wxT("ctrl+y"));
        done = RunEventsUntil([button] { return button->GetPropertyString(wbPROP_ID_NAME) == wxT("ID_GREET"); },
                              3000);
        if (!report.Step(wxT("redo"), done, button->GetPropertyString(wbPROP_ID_NAME)))
            Shot(wxT("redo"));

        report.Step(wxT("click handler"), TickClickHandler(view, report));

        // The static text deleted with Edit > Delete Document, and the
        // delete undone with Edit > Undo.
        wbProxy* text = column->GetChildren().front();
        const size_t count = column->GetChildren().size();
        if (report.Step(wxT("select static text"), SelectInProjectTree(manager, text->GetOwnDocument())))
        {
            report.Step(wxT("delete menu"), PickMenu(wxT("e"), wxT("d")));
            report.Step(wxT("delete"), RunEventsUntil([column, count] { return column->GetChildren().size() < count; },
                                                      3000));
            // The event page puts the keys into its function name, whose
            // own undo the Edit menu would offer: the user clicks the
            // sizer in the tree first.
            report.Step(wxT("select sizer"), SelectInProjectTree(manager, column->GetOwnDocument()));
            if (!report.Step(wxT("undo menu"), PickMenu(wxT("e"), wxT("u"))))
                Shot(wxT("undo-delete"));
            report.Step(wxT("delete undone"),
                        RunEventsUntil([column, count] { return column->GetChildren().size() == count; }, 3000));
        }

        // File > Save Project, File > Close Project, then the project again
        // from the File menu's list of recent projects.
        const time_t unsaved = wxFileModificationTime(projectFile);
        report.Step(wxT("modified before save"), project->IsModified());
        // Saved by its key, Ctrl+S; the window's title still names the
        // project and the document the user works on.
        XKeys(GetTopWindow(), wxT("ctrl+s"));
        report.Step(wxT("save"), RunEventsUntil([project, projectFile, unsaved] {
                        return !project->IsModified() && wxFileModificationTime(projectFile) != unsaved;
                    }, 5000));
        ReportTitleAfterSave(report, project, design);
        PickMenu(wxT("f"), wxT("c"));
        if (!report.Step(wxT("close"), RunEventsUntil([manager] { return !manager->GetCurrentProject(); }, 5000)))
        {
            Shot(wxT("close"));
            return;
        }
        PickMenu(wxT("f"), wxT("1"));
        if (!report.Step(wxT("reopen"), RunEventsUntil([manager] { return manager->GetCurrentProject(); }, 10000)))
            return;
        project = manager->GetCurrentProject();
        report.Step(wxT("same project"), project->GetFilename() == projectFile, project->GetFilename());
        design = FirstDialog(project);
        if (!report.Step(wxT("dialog kept"), design != nullptr))
            return;
        report.Line(wxT("class ") + design->GetElement()->GetPropertyString(wbPROP_CLASS));
        report.Line(wxT("header ") + design->GetElement()->GetPropertyString(wxT("Header filename")));
        report.Line(wxT("implementation ") + design->GetElement()->GetPropertyString(wxT("Implementation filename")));

        // Element > Regenerate All writes the dialog's files.
        const wxString header = wxFileName(wxPathOnly(projectFile),
                                           design->GetElement()->GetPropertyString(wxT("Header filename")))
                                    .GetFullPath();
        if (wxFileExists(header))
            wxRemoveFile(header);
        PickMenu(wxT("l"), wxT("g"));
        report.Step(wxT("generate"), RunEventsUntil([header] { return wxFileExists(header); }, 10000), header);

        // Element > Test XRC Window by its key (F6), with the dialog picked
        // in the tree: the real dialogs' hook reports what it shows.
        if (report.Step(wxT("select dialog"), SelectInProjectTree(manager, design)))
            XKeys(GetTopWindow(), wxT("F6"));
        RunEventsUntil(NoDialogOpen, 10000);

        // Element > Test Window by its key (F5), twice: each time the test
        // window shows in the middle of the main window.
        TestRunsCentred(report, design, 2);
    }

    wxString MainTitle()
    {
        auto* top = wxDynamicCast(GetTopWindow(), wxTopLevelWindow);
        return top ? top->GetTitle() : wxString();
    }

    // After a save the main window's title names the saved project, with
    // no star, and the design the user works on (a part of it may be
    // selected).
    void ReportTitleAfterSave(Report& report, pmProject* project, pmDocument* design)
    {
        const wxString start = project->GetName() + wxT(" - ");
        const wxString end = wxT("[") + design->GetDisplayTitle() + wxT("]");
        wxString title;
        const bool named = RunEventsUntil([&] {
            title = MainTitle();
            return title.StartsWith(start) && !title.Contains(wxT("*")) && title.EndsWith(end);
        }, 5000);
        report.Step(wxT("title after save"), named, wxT("(") + title + wxT(")"));
    }

    // Element > Test Window by its key (F5) with the design selected, the
    // times given: each time the test window shows in the middle of the
    // main window, and Escape leaves it.
    void TestRunsCentred(Report& report, pmDocument* design, int runs)
    {
        pmProjectManager* manager = GetProjectManager();
        m_realDialogs->LookAtTestRuns();
        for (int run = 0; run < runs; ++run)
        {
            SelectInProjectTree(manager, design);
            const size_t before = m_realDialogs->TestRunPlaces().size();
            XKeys(GetTopWindow(), wxT("F5"));
            RunEventsUntil([this, before] { return m_realDialogs->TestRunPlaces().size() > before && NoDialogOpen(); },
                           10000);
            if (m_realDialogs->TestRunPlaces().size() <= before)
            {
                report.Step(wxString::Format(wxT("F5 test run %d shown"), run + 1), false);
                continue;
            }
            // In the middle of the main window, as far as the display lets
            // a window of its size be there.
            const wxRect place = m_realDialogs->TestRunPlaces().back().first;
            const wxRect main = m_realDialogs->TestRunPlaces().back().second;
            const wxRect area = wxDisplay(GetTopWindow()).GetClientArea();
            wxRect expected = place.CentreIn(main);
            expected.x = wxMax(area.x, wxMin(expected.x, area.GetRight() - expected.width));
            expected.y = wxMax(area.y, wxMin(expected.y, area.GetBottom() - expected.height));
            const wxPoint offset = place.GetTopLeft() - expected.GetTopLeft();
            report.Step(wxString::Format(wxT("F5 test run %d centred"), run + 1),
                        std::abs(offset.x) <= 60 && std::abs(offset.y) <= 60,
                        wxString::Format(wxT("(window %d,%d %dx%d, main window %d,%d %dx%d)"), place.x, place.y,
                                         place.width, place.height, main.x, main.y, main.width, main.height));
        }
    }

    // A menu command picked in the frame (the main one or an undocked
    // design's): Alt and the menu's letter, then the item's letter.
    bool PickMenuIn(wxFrame* frame, const wxString& menuKey, const wxString& itemKey)
    {
        return fwtest::XPickMenu(frame, menuKey, itemKey);
    }

    // Clicks the tab of the output pane's page.
    bool ShowOutputPage(wbOutputWindow* output, wxWindow* page)
    {
        if (!output->IsShownOnScreen())
        {
            XKeys(GetTopWindow(), wxT("shift+ctrl+o"));
            RunEventsUntil([output] { return output->IsShownOnScreen(); }, 3000);
        }
        return ClickTab(output, page);
    }

    // Clicks the tab of the AUI notebook's page.
    static bool ClickTab(wxAuiNotebook* output, wxWindow* page)
    {
        wxAuiTabCtrl* tabs = nullptr;
        int index = 0;
        if (!output->FindTab(page, &tabs, &index) || !tabs)
            return false;
        for (int y = 2; y < tabs->GetClientSize().y; y += 4)
            for (int x = 2; x < tabs->GetClientSize().x; x += 4)
            {
                wxWindow* hit = nullptr;
                if (tabs->TabHitTest(x, y, &hit) && hit == page)
                    return Click(tabs, [page] { return page->IsShownOnScreen(); }, wxPoint(x + 6, y + 2));
            }
        return false;
    }

    // The output pane's last lines, for the report.
    static wxString LastOutput(wbOutputWindow* output, int lines)
    {
        wxString text;
        const int count = output ? output->GetLineCount() : 0;
        for (int line = wxMax(0, count - lines); line < count; ++line)
            text += wxT(" | ") + output->GetLineText(line).Strip(wxString::both);
        return text;
    }

    static bool NoDialogOpen()
    {
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* dialog = wxDynamicCast(window, wxDialog))
                if (dialog->IsModal())
                    return false;
        return true;
    }

    // The rest of a day's work, after the new user's first dialog: each
    // step through the menus, keys and pointer, as the user does it.
    void WorkOn(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        RunEventsUntil(NoDialogOpen, 10000);
        pmProject* project = manager->GetCurrentProject();
        wbDialogDocument* design = FirstDialog(project);
        if (!report.Step(wxT("session goes on"), project && design))
            return;
        wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame);
        auto documents = [manager] {
            pmProject* current = manager->GetCurrentProject();
            return current ? CountDocuments(current->GetRootDocument()) : 0;
        };

        // View > Settings by its key, with the tree holding the keyboard,
        // and left with OK (see RealDialogs).
        SelectInProjectTree(manager, design);
        XKeys(frame, wxT("ctrl+t"));
        report.Step(wxT("settings OK"), Asked(report, wxT("settings OK shown ok")) && NoDialogOpen());
        m_realDialogs->ForgetSettings();

        // File > Import Images, from the folder the user browsed last.
        {
            if (wxConfigBase* config = manager->GetConfig())
                config->Write(wxT("General/LastImageDir"), wxPathOnly(Env("FW_DRIVE_IMAGE")));
            FileChoices files(report, OneFile(Env("FW_DRIVE_IMAGE")));
            const int before = documents();
            report.Step(wxT("File > Import Images"), PickMenu(wxT("f"), wxT("g")));
            report.Step(wxT("image imported"), RunEventsUntil([&] { return documents() > before; }, 5000));
            RunEventsUntil(NoDialogOpen, 5000);
        }

        // File > Import Dialog from RC, all its dialogs.
        {
            SelectInProjectTree(manager, design);
            FileChoices files(report, OneFile(Env("FW_DRIVE_RC")));
            const int before = documents();
            report.Step(wxT("File > Import Dialog from RC"), PickMenu(wxT("f"), wxT("p")));
            report.Step(wxT("RC dialog imported"), RunEventsUntil([&] { return documents() > before; }, 10000));
            RunEventsUntil(NoDialogOpen, 5000);
        }

        // File > Export XRC to a file of the user's, then that file
        // imported again.
        const wxString xrc = Env("FW_DRIVE_XRC");
        {
            FileChoices files(report, OneFile(xrc));
            SelectInProjectTree(manager, design);
            report.Step(wxT("File > Export XRC"), PickMenu(wxT("f"), wxT("r")));
            report.Step(wxT("XRC exported"), RunEventsUntil([xrc] { return wxFileExists(xrc); }, 10000));
            RunEventsUntil(NoDialogOpen, 5000);
        }
        {
            FileChoices files(report, OneFile(xrc));
            const int before = documents();
            report.Step(wxT("File > Import Dialog from XRC"), PickMenu(wxT("f"), wxT("i")));
            report.Step(wxT("XRC imported"), RunEventsUntil([&] { return documents() > before; }, 10000));
            RunEventsUntil(NoDialogOpen, 5000);
        }

        // Element > Add Property Sheet Dialog, then a page for it: a panel
        // from the palette, which the sheet's book shows as its tab.
        {
            pmDocument* windows = FindChildTitled(project->GetRootDocument(), wxT("Windows"));
            SelectInProjectTree(manager, design);
            report.Step(wxT("Element > Add Property Sheet Dialog"), PickMenu(wxT("l"), wxT("r")));
            RunEventsUntil(NoDialogOpen, 10000);
            auto* added = windows && !windows->GetChildren().empty()
                              ? wxDynamicCast(windows->GetChildren().back(), wbDialogDocument)
                              : nullptr;
            auto* sheet = added ? wxDynamicCast(added->GetElement(), wbPropertySheetDialogProxy) : nullptr;
            if (report.Step(wxT("property sheet added"),
                            sheet && RunEventsUntil([sheet] { return ViewOf(sheet->GetDocument()) &&
                                                                     sheet->GetLiveBookCtrl(); }, 5000)))
            {
                RunEventsFor(500);
                wbProxy* page = AddFromPalette(manager, sheet, wxT("wxPanel"), report);
                wxBookCtrlBase* book = sheet->GetLiveBookCtrl();
                report.Step(wxT("property sheet page added"),
                            page && RunEventsUntil([book] { return book->GetPageCount() == 1; }, 3000) &&
                                book->GetPage(0) == page->GetLiveWindow(),
                            book ? wxString::Format(wxT("(%zu pages)"), book->GetPageCount()) : wxString());
                RunEventsFor(500);
            }
        }

        // The analyser: its page of the output pane, Analyze Now.
        wbProcessRunner* runner = wbGetProcessRunner();
        wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
        if (report.Step(wxT("output pane"), output != nullptr))
        {
            wxWindow* analysis = output->GetPage(wbOutputWindow::PAGE_ANALYSIS);
            auto* panel = wxDynamicCast(analysis, wbIntegrityCheckerPanel);
            report.Step(wxT("analysis tab"), panel && ShowOutputPage(output, panel));
            wxWindow* analyze = panel ? panel->FindWindow(wbIntegrityCheckerPanel::ID_ANALYZE) : nullptr;
            const wxString before = panel ? panel->GetReportPage() : wxString();
            report.Step(wxT("Analyze Now"),
                        analyze && Click(analyze, [panel, before] { return panel->GetReportPage() != before; }),
                        panel ? wxString::Format(wxT("(%d listed)"), panel->GetList()->GetItemCount()) : wxString());
            RunEventsUntil(NoDialogOpen, 5000);
            // With the Analysis page in the output pane, the Bookshelf and
            // the default layout.
            BookshelfAndDefaultLayout(report, design);
        }

        // Build Project (F8) with g++, then Run Project (F9).
        SelectInProjectTree(manager, design);
        XKeys(frame, wxT("F8"));
        const bool building = RunEventsUntil([runner] { return runner && runner->GetCurrentProcess(); }, 20000);
        report.Step(wxT("F8 builds"), building);
        const bool built = building && RunEventsUntil([runner] { return !runner->GetCurrentProcess(); }, 300000);
        const wxString outcome = LastOutput(output, 3);
        report.Step(wxT("build ended"), built && outcome.Contains(wxT("0 error")), outcome);
        RunEventsUntil(NoDialogOpen, 5000);
        if (built)
        {
            // The program starts on its own and shows the design, its
            // main window; the designer finds and starts it without a
            // complaint. The user closes the program's window.
            XKeys(frame, wxT("F9"));
            RunEventsUntil(NoDialogOpen, 5000);
            const bool shown = CloseProgramWindow(design->GetElement()->GetPropertyString(wbPROP_TITLE));
            report.Step(wxT("F9 runs the program"),
                        shown && !Asked(report, wxT("Sorry, could not run")) &&
                            !Asked(report, wxT("could not find the command for running")));

            // Build > Debug Project starts gdb on the program; "quit" typed
            // into its console ends it.
            wbDebuggerWindow* debugger = output ? output->GetDebuggerWindow() : nullptr;
            report.Step(wxT("Build > Debug Project"), PickMenu(wxT("b"), wxT("d")));
            const bool debugging =
                debugger && RunEventsUntil([debugger] { return debugger->IsRunning(); }, 10000);
            report.Step(wxT("debugger runs"), debugging);
            if (debugging)
            {
                RunEventsFor(2000);
                wxWindow* console = debugger->GetConsole();
                Click(console, [console] { return console->HasFocus(); });
                XDo(wxT("key ctrl+End"));
                XType(wxT("quit"));
                XDo(wxT("key Return"));
                report.Step(wxT("debugger quit"),
                            RunEventsUntil([debugger] { return !debugger->IsRunning(); }, 10000));
            }
            RunEventsUntil(NoDialogOpen, 5000);
        }

        // View > Multi-Document Mode on; the design undocked and docked in it;
        // the mode off again.
        report.Step(wxT("View > Multi-Document Mode on"), PickMenu(wxT("v"), wxT("m")));
        report.Step(wxT("multi-document mode on"),
                    RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        // View > Undock Window with the design shown, then Dock Window in
        // the design's own frame.
        SelectInProjectTree(manager, design);
        wbDialogView* view = ViewOf(design);
        if (view)
        {
            report.Step(wxT("View > Undock Window"), PickMenu(wxT("v"), wxT("u")));
            const bool undocked =
                RunEventsUntil([design] { return ViewOf(design) && !ViewOf(design)->IsDocked() &&
                                                 ViewOf(design)->GetUndockedFrame(); }, 5000);
            report.Step(wxT("undocked"), undocked);
            if (undocked)
            {
                wxFrame* own = ViewOf(design)->GetUndockedFrame();
                RunEventsUntil([own] { return own->IsShownOnScreen(); }, 3000);
                RunEventsFor(500);
                report.Step(wxT("View > Dock Window"), PickMenuIn(own, wxT("v"), wxT("d")));
                report.Step(wxT("docked"),
                            RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->IsDocked(); }, 5000));
            }
        }

        SelectInProjectTree(manager, design);
        RunEventsFor(500);
        report.Step(wxT("View > Multi-Document Mode off"), PickMenu(wxT("v"), wxT("m")));
        report.Step(wxT("multi-document mode off"),
                    RunEventsUntil([manager] { return !manager->GetViews().GetMultiDocumentMode(); }, 3000));

        // Saved, then File > Open Project: the Elements sample, typed into
        // the toolkit's file chooser; its first dialog opened.
        PickMenu(wxT("f"), wxT("s"));
        report.Step(wxT("saved"), RunEventsUntil([project] { return !project->IsModified(); }, 5000));
        ReportTitleAfterSave(report, project, design);
        const wxString sample = Env("FW_DRIVE_SAMPLE");
        m_realDialogs->SetChooserPath(sample);
        XKeys(frame, wxT("ctrl+o"));
        const bool opened = RunEventsUntil([manager, sample] {
            return manager->GetCurrentProject() && manager->GetCurrentProject()->GetFilename() == sample;
        }, 20000);
        report.Step(wxT("Elements sample open"), opened);
        if (opened)
        {
            wbDialogDocument* elements = FirstDialog(manager->GetCurrentProject());
            if (report.Step(wxT("sample dialog"), elements && SelectInProjectTree(manager, elements)))
            {
                if (!ViewOf(elements))
                    XKeys(manager->GetOpenProjects().GetProjectTree(), wxT("Return"));
                report.Step(wxT("sample dialog shown"),
                            RunEventsUntil([elements] { return ViewOf(elements) &&
                                                               ViewOf(elements)->GetPropertyEditor(); }, 10000),
                            elements->GetTitle());
            }
            RunEventsFor(1000);
            if (elements)
                ShowAgainAndAgain(report, elements, output);
            LookAround(report, output);
        }
        RunEventsUntil(NoDialogOpen, 5000);
    }

    // The sample's dialog holds a canvas, for which the toolkit has no
    // resource handler: the note is said once, in the Output pane, however
    // often the design is shown again (a change of mode, an undock, a
    // dock), and asks nothing.
    void ShowAgainAndAgain(Report& report, wbDialogDocument* design, wbOutputWindow* output)
    {
        pmProjectManager* manager = GetProjectManager();
        report.Step(wxT("sample: Multi-Document Mode on"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
        SelectInProjectTree(manager, design);
        RunEventsFor(500);
        report.Step(wxT("sample: View > Undock Window"), PickMenu(wxT("v"), wxT("u")));
        const bool undocked = RunEventsUntil([design] {
            return ViewOf(design) && !ViewOf(design)->IsDocked() && ViewOf(design)->GetUndockedFrame();
        }, 5000);
        if (report.Step(wxT("sample undocked"), undocked))
        {
            wxFrame* own = ViewOf(design)->GetUndockedFrame();
            RunEventsUntil([own] { return own->IsShownOnScreen(); }, 3000);
            RunEventsFor(500);
            report.Step(wxT("sample: View > Dock Window"), PickMenuIn(own, wxT("v"), wxT("d")));
            report.Step(wxT("sample docked"),
                        RunEventsUntil([design] { return ViewOf(design) && ViewOf(design)->IsDocked(); }, 5000));
        }
        SelectInProjectTree(manager, design);
        RunEventsFor(500);
        report.Step(wxT("sample: Multi-Document Mode off"),
                    PickMenu(wxT("v"), wxT("m")) &&
                        RunEventsUntil([manager] { return !manager->GetViews().GetMultiDocumentMode(); }, 3000));
        RunEventsUntil(NoDialogOpen, 5000);
        int notes = 0;
        for (int line = 0; output && line < output->GetLineCount(); ++line)
            if (output->GetLineText(line).Contains(wxT("no XRC handler for wxGLCanvas")))
                ++notes;
        report.Step(wxT("the canvas note said once in the Output pane"), notes == 1,
                    wxString::Format(wxT("(%d times)"), notes));
        report.Step(wxT("the canvas note asks nothing"), !Asked(report, wxT("no XRC handler")));
    }

    // The views of a project of several designs: the output pane's
    // Debugger tab; each design shown in the main view in turn, in both
    // modes, and in multi-document mode undocked and docked by the View
    // menu; a new custom control and a new custom command opened from the
    // settings.
    void LookAround(Report& report, wbOutputWindow* output)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = manager->GetCurrentProject();
        wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame);
        pmDocument* windows = project ? FindChildTitled(project->GetRootDocument(), wxT("Windows")) : nullptr;
        if (!report.Step(wxT("views: project"), frame && windows))
            return;
        // The keys go to the main window once it has the keyboard, as a
        // user waits for a window that has just come up.
        RunEventsUntil([frame] { return fwtest::XKeyboardWindow() == frame; }, 5000);
        if (output)
        {
            const wxString keyboard = fwtest::XWindowName(fwtest::XKeyboardWindow());
            const bool shown = ShowOutputPage(output, output->GetPage(wbOutputWindow::PAGE_DEBUGGER));
            report.Step(wxT("Debugger tab"), shown,
                        shown ? wxString()
                              : wxString::Format(wxT("(the keyboard was %s's; the Output pane %s)"), keyboard,
                                                 output->IsShownOnScreen() ? wxT("shown") : wxT("hidden")));
        }
        std::vector<pmDocument*> designs;
        for (pmDocument* child : windows->GetChildren())
            if (wxDynamicCast(child, wbDialogDocument))
                designs.push_back(child);
        if (!report.Step(wxT("designs to switch between"), designs.size() >= 2,
                         wxString::Format(wxT("(%zu)"), designs.size())))
            return;
        for (bool multi : {false, true})
        {
            const wxString mode = multi ? wxT(" in multi-document mode") : wxT("");
            if (multi)
                report.Step(wxT("views: Multi-Document Mode on"),
                            PickMenu(wxT("v"), wxT("m")) &&
                                RunEventsUntil([manager] { return manager->GetViews().GetMultiDocumentMode(); }, 3000));
            for (pmDocument* design : designs)
            {
                const bool shown = SelectInProjectTree(manager, design) && RunEventsUntil([design] {
                    pmView* view = design->GetView();
                    return view && view->GetViewWindow() && view->GetViewWindow()->IsShownOnScreen();
                }, 5000);
                report.Step(wxT("main view shows ") + design->GetTitle() + mode, shown);
                RunEventsFor(500);
                // Looking at a design changes nothing of it: no star, and
                // nothing to save at Close or Exit.
                report.Step(wxT("showing ") + design->GetTitle() + mode + wxT(" leaves the project unmodified"),
                            !project->IsModified() && !MainTitle().Contains(wxT("*")),
                            wxT("(") + MainTitle() + wxT(")"));
                if (multi && shown)
                    UndockAndDock(report, design);
            }
            if (multi)
            {
                SelectInProjectTree(manager, designs.front());
                RunEventsFor(500);
                report.Step(wxT("views: Multi-Document Mode off"),
                            PickMenu(wxT("v"), wxT("m")) &&
                                RunEventsUntil([manager] { return !manager->GetViews().GetMultiDocumentMode(); }, 3000));
            }
        }

        // View > Settings: a new custom control and a new custom command
        // looked at and cancelled (see RealDialogs), then OK.
        m_realDialogs->LookAtCustomDefinitions();
        SelectInProjectTree(manager, designs.front());
        XKeys(frame, wxT("ctrl+t"));
        RunEventsUntil(NoDialogOpen, 30000);
        m_realDialogs->ForgetSettings();
        report.Step(wxT("custom definitions looked at"),
                    Asked(report, wxT("custom control dialog opened and closed ok")) &&
                        Asked(report, wxT("custom command dialog opened and closed ok")));

        RunEventsUntil(NoDialogOpen, 5000);
        AnalyseTheSample(report, output);
    }

    // The sample analysed from the low pane's Analysis page, at the layout
    // it has and again after View > Restore Default Layout, then each page
    // of the low pane clicked in turn: all of it between "sample analysis
    // begins" and "sample analysis ends".
    void AnalyseTheSample(Report& report, wbOutputWindow* output)
    {
        auto* panel =
            output ? wxDynamicCast(output->GetPage(wbOutputWindow::PAGE_ANALYSIS), wbIntegrityCheckerPanel) : nullptr;
        wxWindow* analyze = panel ? panel->FindWindow(wbIntegrityCheckerPanel::ID_ANALYZE) : nullptr;
        if (!report.Step(wxT("sample analysis page"), analyze != nullptr))
            return;
        wxListCtrl* list = panel->GetList();
        report.Line(wxT("sample analysis begins"));
        for (const wxString& when : {wxString(), wxString(wxT(" after Restore Default Layout"))})
        {
            if (!when.empty())
            {
                report.Step(wxT("sample: View > Restore Default Layout"), PickMenu(wxT("v"), wxT("r")));
                RunEventsFor(800);
            }
            report.Step(wxT("sample: Analysis tab") + when, ShowOutputPage(output, panel));
            list->DeleteAllItems();
            const bool listed = Click(analyze, [list] { return list->GetItemCount() > 0; });
            report.Step(wxT("sample: Analyze Now") + when, listed,
                        wxString::Format(wxT("(%d listed)"), list->GetItemCount()));
            RunEventsUntil(NoDialogOpen, 5000);
        }
        for (size_t page = 0; page < output->GetPageCount(); ++page)
            report.Step(wxT("sample: low pane page ") + output->GetPageText(page),
                        ShowOutputPage(output, output->GetPage(page)));
        RunEventsFor(500);
        report.Line(wxT("sample analysis ends"));
    }

    // F1 shows the Bookshelf; View > Restore Default Layout puts the panes
    // back as they came, the Bookshelf hidden.
    void BookshelfAndDefaultLayout(Report& report, pmDocument* design)
    {
        pmProjectManager* manager = GetProjectManager();
        wxFrame* frame = wxDynamicCast(GetTopWindow(), wxFrame);
        wxAuiManager& panes = manager->GetLayout().GetAuiManager();
        SelectInProjectTree(manager, design);
        XKeys(frame, wxT("F1"));
        report.Step(wxT("F1 shows the Bookshelf"), RunEventsUntil([&panes] {
            const wxAuiPaneInfo& pane = panes.GetPane(wxT("Bookshelf"));
            return pane.IsOk() && pane.IsShown() && pane.window && pane.window->IsShownOnScreen();
        }, 5000));
        RunEventsFor(800);
        // A click into the project tree takes the keyboard back from the
        // Bookshelf for the main window and its menus.
        wxWindow* tree = manager->GetOpenProjects().GetProjectTree();
        Click(tree, [frame] { return frame->IsActive(); }, wxPoint(tree->GetClientSize().x / 2, 8));
        const bool picked = PickMenu(wxT("v"), wxT("r"));
        report.Step(wxT("View > Restore Default Layout"),
                    RunEventsUntil([&panes] { return !panes.GetPane(wxT("Bookshelf")).IsShown(); }, 5000),
                    picked ? wxString() : wxString(wxT("(the menu did not say it closed)")));
        RunEventsFor(800);
    }

    // View > Undock Window with the design shown, then Dock Window in the
    // design's own frame.
    void UndockAndDock(Report& report, pmDocument* design)
    {
        const wxString name = design->GetTitle();
        report.Step(wxT("View > Undock Window: ") + name, PickMenu(wxT("v"), wxT("u")));
        const bool undocked = RunEventsUntil([design] {
            pmView* view = design->GetView();
            return view && !view->IsDocked() && view->GetUndockedFrame();
        }, 5000);
        if (!report.Step(wxT("undocked: ") + name, undocked))
            return;
        wxFrame* own = design->GetView()->GetUndockedFrame();
        RunEventsUntil([own] { return own->IsShownOnScreen(); }, 3000);
        RunEventsFor(500);
        report.Step(wxT("View > Dock Window: ") + name, PickMenuIn(own, wxT("v"), wxT("d")));
        report.Step(wxT("docked: ") + name, RunEventsUntil([design] {
            pmView* view = design->GetView();
            return view && view->IsDocked();
        }, 5000));
    }

    // Whether the report holds the line part.
    static bool Asked(Report&, const wxString& part)
    {
        wxFFile file(Env("FW_DRIVE_REPORT"));
        wxString text;
        return file.IsOpened() && file.ReadAll(&text) && text.Contains(part);
    }

    void MakeNewProject(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        wbSetNewElementAsker(&AnswerNewDialog);

        // Without the welcome dialog: File > New Project.
        if (!manager->GetCurrentProject())
        {
            report.Line(wxT("new project from the File menu"));
            GetTopWindow()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, 5002));
        }
        const bool made =
            RunEventsUntil([manager] { return manager->GetCurrentProject() != nullptr; }, 10000);
        if (!report.Step(wxT("new project"), made))
            return;
        pmProject* project = manager->GetCurrentProject();
        report.Line(wxT("project ") + project->GetFilename());

        // Element > Add Dialog, posted to the main window as its menu does.
        GetTopWindow()->GetEventHandler()->QueueEvent(new wxCommandEvent(wxEVT_MENU, wbKIND_DIALOG));
        const bool added = RunEventsUntil([project] { return FirstDialog(project) != nullptr; }, 5000);
        if (!report.Step(wxT("add dialog"), added))
            return;
        wbDialogDocument* design = FirstDialog(project);
        wbProxy* dialog = design->GetElement();
        report.Step(wxT("dialog class"), dialog->GetPropertyString(wbPROP_CLASS) == wxT("GoDialog"),
                    dialog->GetPropertyString(wbPROP_CLASS));
        if (!ViewOf(design))
            manager->OpenDocument(design, true);
        if (!report.Step(wxT("dialog editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return;

        // From the palette: a vertical box sizer into the dialog's own
        // sizer (a new dialog comes laid out by one), a button into it.
        wbProxy* holder = design->GetRootSizer() ? design->GetRootSizer() : dialog;
        if (!report.Step(wxT("select dialog"), SelectInProjectTree(manager, holder->GetOwnDocument())))
            return;
        wbProxy* sizer = InsertFromPalette(manager, holder, wxT("wxBoxSizer (vertical)"), report);
        if (!report.Step(wxT("insert sizer"), sizer != nullptr))
            return;
        pmDocument* sizerDocument = sizer->GetOwnDocument();
        if (!sizerDocument || (manager->GetSelectedObject() != sizerDocument &&
                               !report.Step(wxT("select sizer"), SelectInProjectTree(manager, sizerDocument))))
            return;
        wbProxy* button = InsertFromPalette(manager, sizer, wxT("wxButton"), report);
        if (!report.Step(wxT("insert button"), button != nullptr))
            return;

        // The label typed into the property editor.
        wbDialogView* view = ShowInPropertyEditor(manager, design, button, report);
        if (!view)
            return;
        const bool typed = TypeIntoProperty(view->GetPropertyEditor(), button, wbPROP_LABEL, wxT("Go"));
        if (!report.Step(wxT("type label"), typed, button->GetPropertyString(wbPROP_LABEL)))
            return;

        // File > Save All, as its menu item does.
        report.Step(wxT("save"), manager->SaveAll());
    }

    void LookAtProject(Report& report)
    {
        pmProjectManager* manager = GetProjectManager();
        pmProject* project = manager->GetCurrentProject();
        if (!report.Step(wxT("project open"), project != nullptr))
            return;
        pmDocument* windows = FindChildTitled(project->GetRootDocument(), wxT("Windows"));
        wbDialogDocument* design = FirstDialog(project);
        report.Step(wxT("windows folder"), windows != nullptr);
        if (!report.Step(wxT("dialog in windows folder"), design != nullptr))
            return;
        report.Line(wxT("dialog ") + design->GetTitle());
        // Not open yet: the user opens it from the tree.
        if (!ViewOf(design))
        {
            wxTreeCtrl* tree = manager->GetOpenProjects().GetProjectTree();
            tree->EnsureVisible(design->GetTreeItem());
            RunEventsFor(200);
            wxRect rect;
            if (tree->GetBoundingRect(design->GetTreeItem(), rect, true))
                Click(tree, [design] { return ViewOf(design) != nullptr; },
                      wxPoint(rect.x + rect.width / 2, rect.y + rect.height / 2), true);
        }
        if (!report.Step(wxT("dialog editor"), RunEventsUntil([design] { return ViewOf(design); }, 5000)))
            return;
        wbDialogView* view = ViewOf(design);
        wbDialogEditorContainerWindow* editor = view->GetEditorWindow();
        RunEventsUntil([editor] { return editor && editor->IsShownOnScreen(); }, 5000);
        report.Step(wxT("editor page shown"), editor && editor->IsShownOnScreen());
        report.Step(wxT("palette shown"), editor && editor->GetPaletteSwitcher() &&
                                              editor->GetPaletteSwitcher()->IsShownOnScreen());
        report.Step(wxT("property editor shown"),
                    view->GetPropertyEditor() && view->GetPropertyEditor()->IsShownOnScreen());
        report.Step(wxT("project tree shown"), manager->GetOpenProjects().GetProjectTree()->IsShownOnScreen());
        const wxString screenshot = Env("FW_DRIVE_SCREENSHOT");
        if (!screenshot.empty())
            report.Step(wxT("screenshot"), WriteScreenshot(GetTopWindow(), screenshot), screenshot);

        // The canvas has the room the dialog needs.
        wxWindow* live = design->GetElement() ? design->GetElement()->GetLiveWindow() : nullptr;
        wxWindow* canvas = view->GetDesignSurface();
        if (live && canvas)
            report.Step(wxT("canvas holds the dialog"), canvas->GetClientSize().x >= live->GetSize().x,
                        wxString::Format(wxT("(canvas %d, dialog %d)"), canvas->GetClientSize().x,
                                         live->GetSize().x));

        // Generate Makefile and Analyze Project say in the Output pane what
        // they did.
        wbOutputWindow* output = wbGetProcessRunner() ? wbGetProcessRunner()->GetOutputWindow() : nullptr;
        for (int command : {1850, 1651})
        {
            const int before = output ? output->GetLineCount() : 0;
            wxCommandEvent menu(wxEVT_MENU, command);
            GetTopWindow()->GetEventHandler()->ProcessEvent(menu);
            RunEventsFor(100);
            wxString said;
            for (int line = before > 0 ? before - 1 : 0; output && line < output->GetLineCount(); ++line)
                said += output->GetLineText(line);
            said.Trim();
            said.Replace(wxT("\n"), wxT(" "));
            report.Step(wxString::Format(wxT("command %d tells the output pane"), command), !said.empty(), said);
        }

        // Ctrl+W, typed, belongs to Close Document (which acts only in the
        // multi-document mode): the project stays open.
        bool typed = false, closeProject = false;
        wxWindow* top = GetTopWindow();
        top->Bind(wxEVT_CHAR_HOOK, [&typed](wxKeyEvent& key) {
            typed = typed || (key.GetKeyCode() == 'W' && key.GetModifiers() == wxMOD_CONTROL);
            key.Skip();
        });
        // Seen, and kept from closing the project the rest of the run looks at.
        top->Bind(wxEVT_MENU, [&closeProject](wxCommandEvent&) { closeProject = true; }, wxID_CLOSE);
        top->Raise();
        canvas->SetFocus();
        RunEventsFor(200);
        wxUIActionSimulator keys;
        // Without a window manager the keys go to the window under the pointer.
        keys.MouseMove(canvas->ClientToScreen(wxPoint(canvas->GetClientSize().x / 2, canvas->GetClientSize().y / 2)));
        RunEventsFor(100);
        keys.Char('w', wxMOD_CONTROL);
        RunEventsUntil([&typed] { return typed; }, 3000);
        RunEventsFor(300);
        report.Step(wxT("ctrl+w typed"), typed);
        report.Step(wxT("ctrl+w leaves Close Project alone"), !closeProject);
        report.Step(wxT("ctrl+w keeps the project"), manager->GetCurrentProject() == project);
    }
};
}  // namespace

int main(int argc, char** argv)
{
    wxApp::SetInstance(new DrivenApp);
    return wxEntry(argc, argv);
}
