// The designer as a new user drives it: the whole program, started as the
// real one starts, with a script that plays the user's part once start-up
// is over. The script clicks and types with the toolkit's input simulator
// wherever the window system lets simulated input through; the steps a
// native menu or dialog would take are posted or called as the menu would.
// The test that starts this program (tests/app/newuser_test.cpp) reads the
// report it writes and checks the files it leaves.
//
// The environment says what to do:
//   FW_DRIVE=new     make a project with a dialog holding a button "Go";
//   FW_DRIVE=look    look at the project given on the command line;
//   FW_DRIVE=welcome only the first start's welcome dialog, left with Cancel;
//   FW_DRIVE_CHECK_ACTIVE  report whether the welcome dialog is the active
//                    window (under a window manager);
//   FW_DRIVE_FOLDER  where the new project goes;
//   FW_DRIVE_REPORT  the report: one line per step, "ok" or "FAILED";
//   FW_DRIVE_SCREENSHOT  a PNG of the main window, written when looking.
#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dcscreen.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/modalhook.h>
#include <wx/propgrid/propgrid.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>
#include <wx/arrstr.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include "app/app.h"
#include "app/outputwindow.h"
#include "app/processes.h"
#include "app/dialogmodule.h"
#include "app/newprojectcommand.h"
#include "base/ui/messages.h"
#include "dialogs/newprojectwizard.h"
#include "dialogs/welcomedialog.h"
#include "editor/designcanvas.h"
#include "editor/dialogview.h"
#include "editor/editorwindow.h"
#include "editor/elementbrowser.h"
#include "editor/elementpropertyeditor.h"
#include "editor/elementtree.h"
#include "editor/paletteswitcher.h"
#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "support/uisupport.h"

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
// asked for, OK to what is said. Each question goes into the report.
class UserAnswers : public wbMessageAnswerer
{
public:
    explicit UserAnswers(Report& report) : m_report(report) {}
    int Answer(const wxString& message, const wxString& caption, long style, wxWindow*) override
    {
        wxString oneLine = message;
        oneLine.Replace(wxT("\n"), wxT(" "));
        m_report.Line(wxT("asked ") + caption + wxT(": ") + oneLine);
        return (style & wxYES_NO) ? wxYES : wxOK;
    }

private:
    Report& m_report;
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
bool Click(wxWindow* window, const std::function<bool()>& arrived, wxPoint point = wxDefaultPosition,
           bool twice = false)
{
    if (point == wxDefaultPosition)
        point = wxPoint(window->GetClientSize().x / 2, window->GetClientSize().y / 2);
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

// Brings the workspace page that holds the window to the front, as a click
// on its tab does.
void ShowWorkspacePageOf(pmProjectManager* manager, wxWindow* window)
{
    auto* book = wxDynamicCast(manager->GetWorkspace(), wxAuiNotebook);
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
    wxTreeCtrl* tree = manager->GetProjectTree();
    if (!tree || !document->GetTreeItem().IsOk())
    {
        std::fprintf(stderr, "driver: %s has no tree item\n", (const char*)document->GetTitle().utf8_str());
        return false;
    }
    ShowWorkspacePageOf(manager, tree);
    tree->EnsureVisible(document->GetTreeItem());
    RunEventsFor(200);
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
    RunEventsFor(200);
    wbElementCtrl* tree = palette->GetTree();
    const wxTreeItemId item = tree->FindItem(tree->GetRootItem(), kindName);
    if (!item.IsOk())
        return nullptr;
    tree->EnsureVisible(item);
    RunEventsFor(200);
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
    RunEventsFor(200);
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
        if (!wxDynamicCast(dialog, wbWelcomeDialog) || m_seen)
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

class DrivenApp : public wbApp
{
public:
    bool OnInit() override
    {
        // Whatever start-up asks or shows is answered as the user would.
        m_report.reset(new Report(Env("FW_DRIVE_REPORT")));
        m_answers.reset(new UserAnswers(*m_report));
        SetMessageAnswerer(m_answers.get());
        const wxString folder = Env("FW_DRIVE_FOLDER");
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
        m_report->Line(welcome.Seen() ? wxT("welcome shown") : wxT("welcome not shown"));
        CallAfter(&DrivenApp::Drive);
        return true;
    }

private:
    void Drive()
    {
        Report& report = *m_report;
        RunEventsFor(500);
        const wxString mode = Env("FW_DRIVE");
        if (mode == wxT("new"))
            MakeNewProject(report);
        else if (mode == wxT("look"))
            LookAtProject(report);
        else if (mode == wxT("welcome"))
            report.Line(wxT("welcome seen"));
        else
            report.Step(wxT("mode ") + mode, false);
        report.Line(report.Failed() ? wxT("end FAILED") : wxT("end ok"));
        SetMessageAnswerer(nullptr);
        // The work is saved (or the run failed): the process ends here, so
        // that no closing question waits for a user.
        std::fflush(nullptr);
        _exit(report.Failed() ? 1 : 0);
    }

    std::unique_ptr<Report> m_report;
    std::unique_ptr<UserAnswers> m_answers;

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

        // From the palette: a vertical box sizer into the dialog, a button
        // into the sizer.
        if (!report.Step(wxT("select dialog"), SelectInProjectTree(manager, design)))
            return;
        // A new dialog is laid out by a sizer already: a sizer added with the
        // dialog selected goes into that sizer, never beside it.
        wbProxy* layout = dialog->GetChildCount() > 0 && dialog->GetChild(0)->IsSizerElement() ? dialog->GetChild(0)
                                                                                                : dialog;
        wbProxy* sizer = InsertFromPalette(manager, layout, wxT("wxBoxSizer (vertical)"), report);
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
        pmDocument* buttonDocument = button->GetOwnDocument();
        if (buttonDocument && manager->GetSelectedObject() != buttonDocument)
            SelectInProjectTree(manager, buttonDocument);
        wbDialogView* view = ViewOf(design);
        RunEventsUntil([view, button] { return view->GetPropertyEditor()->GetElement() == button; }, 3000);
        if (!report.Step(wxT("button in property editor"), view->GetPropertyEditor()->GetElement() == button))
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
            wxTreeCtrl* tree = manager->GetProjectTree();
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
        report.Step(wxT("project tree shown"), manager->GetProjectTree()->IsShownOnScreen());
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
