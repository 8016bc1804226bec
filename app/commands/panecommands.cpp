// The main frame's side panes shown, hidden and remembered, the pane
// switcher, the default layout and the update check.
#include "app/commands/panemodule.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/intl.h>
#include <wx/toplevel.h>
#include <wx/treectrl.h>

#include <algorithm>

#include "app/appmenuids.h"
#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "editor/dialogview.h"
#include "editor/editorwindow.h"
#include "editor/elementbrowser.h"
#include "editor/elementpropertyeditor.h"
#include "framework/document.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "widgets/switcherdialog.h"
#include "widgets/updates/distribution.h"
#include "widgets/updates/updatecheck.h"

namespace
{
// Shows, hides, sizes and selects the main frame's panes and the editor's pages, which are known
// by short names. Helper functions look up the manager, notebooks and panes afresh and give null
// when one is absent, so the module's methods can do nothing in that case. The toggles go through
// ShowProjectOutline and ShowOutputWindow, which change the layout and write the settings that
// HidePanesAsLastLeft reads at the next start. The switcher builds its items from the same name
// tables that ActivatePane searches. Restoring the default layout needs an earlier
// SetDefaultLayout, which fills the one variable shared here.
const char* const kProjectPane = "Workspace";
const char* const kOutputPane = "Output";
const char* const kShowProjectOutlineKey = "General/ShowProjectOutline";
const char* const kShowOutputWindowKey = "General/ShowOutputWindow";
const char* const kOutputHeightKey = "Misc/OutputWindowY";
const int kDefaultOutputHeight = 150;

struct PaneName
{
    // The key that ties the parts together: switcher items carry it, GetFocusedPaneName returns it
    // and ActivatePane compares against it. It is not translated, unlike the title, which is only
    // marked here and translated when the items are made.
    const char* name;
    const char* title;
    const char* description;
};

// The main panes, then the element view's editor pages, in the order of
// their pages.
const PaneName kMainPanes[] = {
    {"projects", wxTRANSLATE("Projects"), "An outline of the elements in your project."},
    {"elements", wxTRANSLATE("Elements"), "A catalogue of elements for you to insert into your dialogs."},
    {"output", wxTRANSLATE("Output"), "Shows compiler output."},
    {"errors", wxTRANSLATE("Errors"), "Lists compiler errors and warnings."},
    {"debugger", wxTRANSLATE("Debugger"), "The GNU debugger."},
    {"analysis", wxTRANSLATE("Analysis"), "Shows possible problems with your project."},
};
// The position is the link to the book: entry i names page i. Moving a page without moving its
// entry would make the switcher open the wrong one.
const PaneName kEditorPanes[] = {
    {"properties", wxTRANSLATE("Properties"), "The element property editor."},
    {"header", wxTRANSLATE("Header File"), "The current C++ header file."},
    {"implementation", wxTRANSLATE("Implementation File"), "The current C++ implementation file."},
    {"xrc", wxTRANSLATE("XRC File"), "The current XRC file."},
    {"variables", wxTRANSLATE("Variables"), "The variable editor."},
    {"events", wxTRANSLATE("Event Handlers"), "The event handler editor."},
};
// The output pages are entries 2 to 5 of kMainPanes, hence the 2 added to a page index below: page
// 3 is entry 5, "analysis". A new entry placed before "output" would break that sum.
const int kOutputPages = 4;
// The panes' layout the designer started with.
wxString g_defaultLayout;

pmProjectManager* Manager()
{
    return pmGetProjectManager();
}

wxAuiNotebook* ProjectNotebook()
{
    return Manager() ? wxDynamicCast(Manager()->GetLayout().GetWorkspace(), wxAuiNotebook) : nullptr;
}

wbOutputWindow* OutputWindow()
{
    return Manager() ? wxDynamicCast(Manager()->GetLayout().GetOutputWindow(), wbOutputWindow) : nullptr;
}

// The project notebook's page of the name: the tree first, the element
// catalogue wherever it was added.
int ProjectPage(const wxString& name)
{
    wxAuiNotebook* notebook = ProjectNotebook();
    if (!notebook)
        return wxNOT_FOUND;
    // Any name other than "projects" is taken to mean the element catalogue, so callers must pass
    // one of these two names.
    if (name == wxT("projects"))
        return notebook->GetPageCount() > 0 ? 0 : wxNOT_FOUND;
    return wbElementSelectionPanel::Get() ? notebook->GetPageIndex(wbElementSelectionPanel::Get()) : wxNOT_FOUND;
}

// The element view behind the tree's selection, when its top-level
// document is an element document with a view.
wbDialogView* SelectionView()
{
    pmDocument* selected = Manager() ? Manager()->GetSelectedObject(1) : nullptr;
    // The cast accepts null, so this test also covers a missing manager and an empty selection
    // before GetView is called.
    if (!wxDynamicCast(selected, wbDialogDocument))
        return nullptr;
    return wxDynamicCast(selected->GetView(), wbDialogView);
}

wxBookCtrlBase* EditorBook()
{
    wbDialogView* view = SelectionView();
    return view ? view->GetBook().GetBookCtrl() : nullptr;
}

wxAuiPaneInfo* Pane(const char* name)
{
    if (!Manager())
        return nullptr;
    // For an unknown name the layout manager returns a placeholder that is not OK, which becomes
    // null here. Otherwise the pointer leads into the live layout, and changes made through it
    // appear on the screen only after Update.
    wxAuiPaneInfo& pane = Manager()->GetLayout().GetAuiManager().GetPane(name);
    return pane.IsOk() ? &pane : nullptr;
}

// The windows the pane names stand for, editor pages first.
std::vector<std::pair<wxString, wxWindow*>> NamedPaneWindows()
{
    std::vector<std::pair<wxString, wxWindow*>> windows;
    // Bounded by both the table and the book, so a book with fewer pages than names gives only the
    // pages it has.
    if (wxBookCtrlBase* book = EditorBook())
        for (size_t i = 0; i < WXSIZEOF(kEditorPanes) && i < book->GetPageCount(); ++i)
            windows.emplace_back(kEditorPanes[i].name, book->GetPage(i));
    wxAuiNotebook* projects = ProjectNotebook();
    for (const char* name : {"projects", "elements"})
    {
        const int page = ProjectPage(name);
        if (projects && page != wxNOT_FOUND)
            windows.emplace_back(name, projects->GetPage(size_t(page)));
    }
    if (wbOutputWindow* output = OutputWindow())
        for (int i = 0; i < kOutputPages && i < int(output->GetPageCount()); ++i)
            windows.emplace_back(kMainPanes[2 + i].name, output->GetPage(size_t(i)));
    return windows;
}
}  // namespace

void wbPaneModule::ShowProjectOutline(bool show)
{
    if (wxAuiPaneInfo* pane = Pane(kProjectPane))
    {
        pane->Show(show);
        Manager()->GetLayout().GetAuiManager().Update();
    }
    // Outside the pane test on purpose of order: the choice is stored even when the pane is not
    // there, and the next start follows it.
    if (Manager())
        Manager()->WriteConfigBool(kShowProjectOutlineKey, show);
}

void wbPaneModule::ShowOutputWindow(bool show, int page)
{
    pmProjectManager* manager = Manager();
    wbOutputWindow* output = OutputWindow();
    wxAuiPaneInfo* pane = Pane(kOutputPane);
    if (!manager || !output || !pane)
        return;
    if (show)
    {
        // The height is read from the settings when showing and written to them when hiding, so a
        // hidden pane comes back as tall as it was.
        const int height = manager->GetConfigInt(kOutputHeightKey, kDefaultOutputHeight);
        output->SetSize(output->GetSize().x, height);
        pane->BestSize(output->GetSize().x, height);
        // A shown pane keeps its dock's size; the dock is made anew, at the
        // best size, when the pane comes back.
        if (pane->IsShown())
        {
            pane->Hide();
            manager->GetLayout().GetAuiManager().Update();
        }
    }
    // Only a pane on the screen has the height the user gave it: before the
    // frame is first shown (a start that hides the pane) it has whatever the
    // layout left it, which must not take the place of the user's height.
    else if (pane->IsShown() && output->IsShownOnScreen())
        manager->WriteConfigInt(kOutputHeightKey, output->GetSize().y);
    // This must come after the height was stored above, since that test needs the pane still
    // shown.
    pane->Show(show);
    manager->GetLayout().GetAuiManager().Update();
    // Pages count from 1 here and from 0 in the notebook: page 4 selects index 3, the analysis
    // page. Page 0, or a number out of range, leaves the selection alone.
    if (show && page >= 1 && page <= kOutputPages)
        output->SetSelection(size_t(page - 1));
    RememberOutputWindowShown(show);
}

void wbPaneModule::GrowOutputWindow(int extra)
{
    pmProjectManager* manager = Manager();
    wbOutputWindow* output = OutputWindow();
    wxAuiPaneInfo* pane = Pane(kOutputPane);
    wxWindow* frame = output ? wxGetTopLevelParent(output) : nullptr;
    if (!manager || !output || !pane || !frame || extra <= 0 || !pane->IsShown() || !pane->IsDocked())
        return;
    // The growth is capped at half the frame. With an output height of 150, an extra of 200 and a
    // frame 600 high, the result is the smaller of 350 and 300, so 300.
    const int height = std::min(output->GetSize().y + extra, frame->GetClientSize().y / 2);
    // A pane already at or above half the frame is left as it is; without this test it would
    // shrink.
    if (height <= output->GetSize().y)
        return;
    // A shown pane keeps the size of its dock, whatever its best size says:
    // the dock's size in the layout is what grows.
    wxAuiManager& panes = manager->GetLayout().GetAuiManager();
    wxString layout = panes.SavePerspective();
    // The layout text holds each dock's size under its direction, layer and row, as in
    // "dock_size(3,0,0)=170|" for the bottom dock. The key ends in the equals sign, so the digits
    // start right after it.
    const wxString key = wxString::Format(wxT("dock_size(%d,%d,%d)="), pane->dock_direction, pane->dock_layer,
                                          pane->dock_row);
    const size_t at = layout.find(key);
    if (at == wxString::npos)
        return;
    const size_t number = at + key.length();
    size_t end = number;
    while (end < layout.length() && wxIsdigit(layout[end]))
        ++end;
    long size = 0;
    // With no digits after the key the conversion fails, and the function leaves before anything
    // in the layout has changed.
    if (!layout.substr(number, end - number).ToLong(&size))
        return;
    // The dock gains the difference, not the new height itself, because its size need not equal
    // the output window's. A dock of 170 around a window of 150 that is to become 300 gets 170 +
    // 300 - 150 = 320.
    layout.replace(number, end - number, wxString::Format(wxT("%ld"), size + height - output->GetSize().y));
    pane->BestSize(output->GetSize().x, height);
    panes.LoadPerspective(layout, true);
}

void wbPaneModule::HidePanesAsLastLeft()
{
    pmProjectManager* manager = Manager();
    if (!manager)
        return;
    // A first start finds both keys absent: both panes show.
    if (!manager->GetConfigBool(kShowProjectOutlineKey, true))
        ShowProjectOutline(false);
    // Hiding writes false to the same key again, so the choice lasts over further starts until the
    // pane is shown.
    if (!manager->GetConfigBool(kShowOutputWindowKey, true))
        ShowOutputWindow(false, 0);
}

void wbPaneModule::RememberOutputWindowShown(bool show)
{
    if (pmProjectManager* manager = Manager())
        manager->WriteConfigBool(kShowOutputWindowKey, show);
}

wxIMPLEMENT_DYNAMIC_CLASS(wbPaneModule, pmModule);

wbPaneModule* wbPaneModule::Find()
{
    return wxDynamicCast(pmModule::FindModuleByClass(wxCLASSINFO(wbPaneModule)), wbPaneModule);
}

bool wbPaneModule::IsOutputWindowShown()
{
    wxAuiPaneInfo* pane = Pane(kOutputPane);
    // This is the layout's own flag, which can be true while the frame is not yet on the screen.
    // The menu ticks ask IsShownOnScreen instead.
    return pane && pane->IsShown();
}

bool wbPaneModule::IsProjectOutlineShown()
{
    wxAuiPaneInfo* pane = Pane(kProjectPane);
    return pane && pane->IsShown();
}

wxString wbPaneModule::GetFocusedPaneName(wxWindow* focus)
{
    if (!focus)
        focus = wxWindow::FindFocus();
    if (!focus)
        return wxString();
    // The search climbs from the focus window through its parents, because the focus usually lies
    // on a control deep inside a page: a grid within the property page gives "properties".
    for (const auto& named : NamedPaneWindows())
        for (wxWindow* window = focus; window; window = window->GetParent())
            if (window == named.second)
                return named.first;
    return wxString();
}

wxSwitcherItems wbPaneModule::MakePaneSwitcherItems(wxWindow* focus)
{
    wxSwitcherItems items;
    items.AddGroup(_("Main Windows"), wxT("maintabs"));
    for (const PaneName& pane : kMainPanes)
        items.AddItem(wxGetTranslation(pane.title), pane.name).SetDescription(pane.description);
    // The editor group is offered only with an element view selected; without one ActivatePane
    // would find no book to turn to.
    if (SelectionView())
    {
        items.AddGroup(_("Editor Windows"), wxT("editors")).BreakColumn();
        for (const PaneName& pane : kEditorPanes)
            items.AddItem(wxGetTranslation(pane.title), pane.name).SetDescription(pane.description);
    }
    const wxString focused = GetFocusedPaneName(focus);
    if (!focused.empty())
        items.SetSelection(focused);
    return items;
}

void wbPaneModule::ShowPaneSwitcher()
{
    const wxSwitcherItems items = MakePaneSwitcherItems();
    wxSwitcherDialog dialog(items, wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxID_ANY, _("Pane Switcher"),
                            wxDefaultPosition, wxDefaultSize, wxSTAY_ON_TOP | wxBORDER_SIMPLE | wxDIALOG_NO_PARENT);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // Confirming with no item selected gives a negative index, which must not reach GetItem.
    const int selected = dialog.GetSelectedItem();
    if (selected < 0)
        return;
    ActivatePane(dialog.GetListCtrl()->GetItems().GetItem(selected).GetName());
}

void wbPaneModule::ActivatePane(const wxString& name)
{
    // A project or element page that is not there gives wxNOT_FOUND and control falls through.
    // Neither name occurs in the later loops, so nothing is shown or selected.
    const int projectPage = name == wxT("projects") || name == wxT("elements") ? ProjectPage(name) : wxNOT_FOUND;
    if (projectPage != wxNOT_FOUND)
    {
        ShowProjectOutline(true);
        // The notebook needs no null test here, because ProjectPage could only find a page through
        // it.
        ProjectNotebook()->SetSelection(size_t(projectPage));
        return;
    }
    for (int i = 0; i < kOutputPages; ++i)
        if (name == kMainPanes[2 + i].name)
        {
            // Page 0 leaves the selection to the lines below, which change it only when another
            // page is in front.
            ShowOutputWindow(true, 0);
            if (wbOutputWindow* output = OutputWindow())
                if (output->GetSelection() != i)
                    output->SetSelection(size_t(i));
            return;
        }
    wxBookCtrlBase* book = EditorBook();
    if (!book)
        return;
    for (size_t i = 0; i < WXSIZEOF(kEditorPanes) && i < book->GetPageCount(); ++i)
        if (name == kEditorPanes[i].name)
        {
            if (book->GetSelection() != int(i))
                book->SetSelection(i);
            // Page 0 is the property editor, and the keyboard goes straight to its grid.
            // SelectionView cannot be null here, since the book came from it.
            if (i == 0)
                if (wbPropertyEditor* editor = SelectionView()->GetPropertyEditor())
                    editor->FocusGrid();
            return;
        }
}

void wbPaneModule::OnSwitchWindow(wxCommandEvent&)
{
    ShowPaneSwitcher();
}

void wbPaneModule::OnCheckForUpdates(wxCommandEvent&)
{
    // A package that was downloaded is never started here: the user is told
    // where it lies and installs it once the designer has ended.
    wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    wxDistribution distribution;
    // The same distribution object goes to both calls, so the confirmation works on what the check
    // left in it. It is reached only when the check returns true.
    if (CheckForUpdates(distribution, top))
        ConfirmQuitForUpgrade(distribution, top);
}

void wbPaneModule::OnUpdateToggleProjectOutline(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    wxTreeCtrl* tree = manager ? manager->GetOpenProjects().GetProjectTree() : nullptr;
    // The tick follows the tree itself, not the pane: with another page of the notebook in front
    // the tree is not on the screen and the item is unticked.
    event.Check(tree && tree->IsShownOnScreen());
}

void wbPaneModule::OnUpdateToggleOutputWindow(wxUpdateUIEvent& event)
{
    wbProcessRunner* runner = wbGetProcessRunner();
    // The output window is found through the process runner here, not through the layout, so
    // without a runner the item stays unticked.
    wbOutputWindow* output = runner ? runner->GetOutputWindow() : nullptr;
    event.Check(output && output->IsShownOnScreen());
}

void wbPaneModule::OnToggleProjectOutline(wxCommandEvent&)
{
    // The new state is the opposite of the pane's layout flag, not of the menu tick. With the pane
    // shown but the catalogue in front, the item is unticked and choosing it hides the pane.
    ShowProjectOutline(!IsProjectOutlineShown());
}

void wbPaneModule::OnToggleOutputWindow(wxCommandEvent&)
{
    ShowOutputWindow(!IsOutputWindowShown(), 0);
}

void wbPaneModule::SetDefaultLayout(const wxString& perspective)
{
    // Until this is called with a layout, the stored text is empty; the restore command then does
    // nothing and its menu item is disabled.
    g_defaultLayout = perspective;
}

void wbPaneModule::OnRestoreDefaultLayout(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || g_defaultLayout.empty())
        return;
    manager->GetLayout().GetAuiManager().LoadPerspective(g_defaultLayout, true);
    // The editor's own split is part of the layout the user sees.
    RestoreDefaultEditorLayouts();
    // The default height is that of an empty pane: findings listed on the
    // Analysis page get the room an analysis gives them, so that they stay
    // readable without another.
    if (wbIntegrityCheckerPanel* panel = wbGetIntegrityChecker().GetPanel())
    {
        // Making room has to follow the loading of the layout, which sets the dock sizes and would
        // undo any growth made before it.
        panel->MakeRoomForFindings();
        panel->MakeRoomForDescription();
    }
}

void wbPaneModule::BindPaneCommands()
{
    // A toolbar button with the same ID reaches the same handler, because wxWidgets uses one event
    // type for menu and tool commands.
    Bind(wxEVT_MENU, &wbPaneModule::OnToggleProjectOutline, this, wbID_TOGGLE_PROJECT_OUTLINE);
    Bind(wxEVT_UPDATE_UI, &wbPaneModule::OnUpdateToggleProjectOutline, this, wbID_TOGGLE_PROJECT_OUTLINE);
    Bind(wxEVT_MENU, &wbPaneModule::OnToggleOutputWindow, this, wbID_TOGGLE_OUTPUT_WINDOW);
    Bind(wxEVT_UPDATE_UI, &wbPaneModule::OnUpdateToggleOutputWindow, this, wbID_TOGGLE_OUTPUT_WINDOW);
    Bind(wxEVT_MENU, &wbPaneModule::OnSwitchWindow, this, wbID_SWITCH_WINDOW);
    Bind(wxEVT_MENU, &wbPaneModule::OnCheckForUpdates, this, wbID_CHECK_FOR_UPDATES);
    Bind(wxEVT_MENU, &wbPaneModule::OnRestoreDefaultLayout, this, wbID_RESTORE_DEFAULT_LAYOUT);
    // The lambda captures nothing, as the layout is a variable of this file. It is asked again at
    // each update event, so the item becomes available once a default layout has been set.
    Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(!g_defaultLayout.empty()); }, wbID_RESTORE_DEFAULT_LAYOUT);
}
