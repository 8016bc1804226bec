#include "editor/editorwindow.h"

#include <functional>

#include <wx/cshelp.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/splitter.h>

#include "editor/designcanvas.h"
#include "editor/editorservices.h"
#include "editor/elementpropertyeditor.h"
#include "editor/paletteswitcher.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/kindnumbers.h"

namespace
{

wbAddElementMode ModeOf(int commandId)
{
    switch (commandId)
    {
    case wbID_INSERT_ELEMENT_BEFORE: return wbADD_BEFORE;
    case wbID_ADD_ELEMENT_AFTER: return wbADD_AFTER;
    case wbID_ADD_ELEMENT_AS_CHILD: return wbADD_AS_CHILD;
    default: return wbADD_AT_SELECTION;
    }
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogEditorContainerWindow, wxWindow);

wxBEGIN_EVENT_TABLE(wbDialogEditorContainerWindow, wxWindow)
    EVT_SPLITTER_SASH_POS_CHANGED(wxID_ANY, wbDialogEditorContainerWindow::OnSashPositionChanged)
    EVT_SIZE(wbDialogEditorContainerWindow::OnSize)
    // The palette tools: the kinds' commands, the custom controls' last.
    EVT_TOOL_RCLICKED_RANGE(wbKIND_BUTTON, wbCUSTOM_CONTROL_LAST_ID, wbDialogEditorContainerWindow::OnToolRightClick)
    EVT_MENU(wbID_ADD_ELEMENT_AT_SELECTION, wbDialogEditorContainerWindow::OnAddCommand)
    EVT_MENU(wbID_INSERT_ELEMENT_BEFORE, wbDialogEditorContainerWindow::OnAddCommand)
    EVT_MENU(wbID_ADD_ELEMENT_AFTER, wbDialogEditorContainerWindow::OnAddCommand)
    EVT_MENU(wbID_ADD_ELEMENT_AS_CHILD, wbDialogEditorContainerWindow::OnAddCommand)
    EVT_MENU(wbID_DESCRIBE_ELEMENT_KIND, wbDialogEditorContainerWindow::OnAddCommand)
    EVT_UPDATE_UI(wbID_ADD_ELEMENT_AT_SELECTION, wbDialogEditorContainerWindow::OnUpdateAddCommand)
    EVT_UPDATE_UI(wbID_INSERT_ELEMENT_BEFORE, wbDialogEditorContainerWindow::OnUpdateAddCommand)
    EVT_UPDATE_UI(wbID_ADD_ELEMENT_AFTER, wbDialogEditorContainerWindow::OnUpdateAddCommand)
    EVT_UPDATE_UI(wbID_ADD_ELEMENT_AS_CHILD, wbDialogEditorContainerWindow::OnUpdateAddCommand)
    EVT_UPDATE_UI(wbID_DESCRIBE_ELEMENT_KIND, wbDialogEditorContainerWindow::OnUpdateDescribe)
    EVT_IDLE(wbDialogEditorContainerWindow::OnIdle)
wxEND_EVENT_TABLE()

wbDialogEditorContainerWindow::wbDialogEditorContainerWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                             const wxSize& size, long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel"))
{
    m_paletteSwitcher = new wbPaletteSwitcherCtrl(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
    m_paletteSwitcher->BuildPalettes();

    const wbEditorWindowSettings* settings = wbGetEditorServices().GetWindowSettings();
    const int sash = settings ? settings->editorSplitterSize : 200;
    // A wide design surface gets room for the property editor beside it.
    const int width = sash > 500 ? sash + 400 : 1000;
    m_splitter = new wxSplitterWindow(this, wbID_EDITOR_SPLITTER, wxDefaultPosition, wxSize(width, 300),
                                      wxSP_3DSASH | wxSP_LIVE_UPDATE | wxSP_NO_XP_THEME, wxT("splitter"));
    m_splitter->SetMinSize(wxSize(50, 50));
    m_splitter->SetWindowStyle(m_splitter->GetWindowStyle() & ~wxTAB_TRAVERSAL);
    m_splitter->SetMinimumPaneSize(5);

    m_designSurface = new wbDialogScrolledWindow(m_splitter, wxID_ANY, wxDefaultPosition, wxSize(width, 200),
                                                 wxBORDER_NONE);
    m_designSurface->SetMinSize(wxSize(50, 50));
    if (wxHelpProvider* help = wxHelpProvider::Get())
        help->AddHelp(m_designSurface, _("Arrange controls on this panel."));
    // The bit 0x20 means nothing to the property editor; the panel keeps it.
    m_propertyEditor = new wbPropertyEditor(m_splitter, wxID_ANY, wxDefaultPosition, wxSize(width, 200),
                                            wxBORDER_NONE | 0x20);

    pmProjectManager* manager = pmManagerOfWindow(this);
    long position = 1;
    if (!manager || !manager->ReadConfigLong(wxT("General/PropertyEditorPosition"), position))
        position = 1;
    if (position == 1)
        m_splitter->SplitVertically(m_designSurface, m_propertyEditor, sash);
    else
        m_splitter->SplitVertically(m_propertyEditor, m_designSurface, sash);
    if (m_splitter->GetSashPosition() < 50)
        m_splitter->SetSashPosition(200, true);
    m_sashPending = true;
    // The palette strip is placed at once: the toolkit lays its notebook
    // out when it first shows the window, and a notebook left at the
    // default size of a few pixels cannot hold its tabs. (The splitter
    // keeps its first width until the window is sized.)
    PlacePalette();
}

wbDialogEditorContainerWindow::~wbDialogEditorContainerWindow() = default;

void wbDialogEditorContainerWindow::RebuildPalettes()
{
    if (m_paletteSwitcher)
        m_paletteSwitcher->RebuildCustomPalettes();
}

namespace
{
// Every design editor in the window and below it, wherever it is docked.
void ForEachEditorUnder(wxWindow* window, const std::function<void(wbDialogEditorContainerWindow*)>& act)
{
    if (auto* editor = wxDynamicCast(window, wbDialogEditorContainerWindow))
    {
        act(editor);
        return;
    }
    for (wxWindow* child : window->GetChildren())
        ForEachEditorUnder(child, act);
}

void ForEachEditor(const std::function<void(wbDialogEditorContainerWindow*)>& act)
{
    for (wxWindow* top : wxTopLevelWindows)
        ForEachEditorUnder(top, act);
}
}  // namespace

void RebuildAllPalettes()
{
    ForEachEditor([](wbDialogEditorContainerWindow* editor) { editor->RebuildPalettes(); });
}

void RestoreDefaultEditorLayouts()
{
    if (wbEditorWindowSettings* settings = wbGetEditorServices().GetWindowSettings())
    {
        const wbEditorWindowSettings defaults;
        settings->editorSplitterSize = defaults.editorSplitterSize;
        settings->propertyEditorWindowSize = defaults.propertyEditorWindowSize;
    }
    ForEachEditor([](wbDialogEditorContainerWindow* editor) { editor->RestoreSplit(); });
}

void wbDialogEditorContainerWindow::RestoreSplit()
{
    m_sashPending = true;
    if (m_splitter)
        m_splitter->SetSashGravity(0.0);
}

void wbDialogEditorContainerWindow::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_sashPending || !m_splitter)
        return;
    // The pane on the right gets back the width it had.
    const wbEditorWindowSettings* settings = wbGetEditorServices().GetWindowSettings();
    const int width = m_splitter->GetSize().x;
    const int saved = settings ? settings->propertyEditorWindowSize : 0;
    // Without a width of its own yet, the property editor takes a column of
    // its usual width and the design surface the rest: the design needs
    // the room more than the property names do.
    const int right = saved > 0 ? saved : FromDIP(320);
    // A new editor is first laid out in its view's window before that
    // window has its place (a hundred pixels wide): the split waits for
    // the room it is meant for, as the sash gravity below would keep a
    // property editor squeezed there at that width for good.
    if (!m_splitter->IsShownOnScreen() || width - right < FromDIP(200))
        return;
    m_splitter->SetSashPosition(width - right, true);
    // Later size changes go to the left pane.
    m_splitter->SetSashGravity(1.0);
    m_sashPending = false;
}

void wbDialogEditorContainerWindow::OnSashPositionChanged(wxSplitterEvent& event)
{
    wbEditorWindowSettings* settings = wbGetEditorServices().GetWindowSettings();
    if (!settings)
        return;
    // Until the split is made, this splitter's sash moves only where the
    // toolkit pushes it in a window without its room yet: no place the
    // user chose.
    if (event.GetId() == wbID_EDITOR_SPLITTER && !m_sashPending)
        settings->editorSplitterSize = event.GetSashPosition();
    else if (event.GetId() == wbID_PROPERTY_EDITOR_SPLITTER)
        settings->propertyEditorSplitterSize = event.GetSashPosition();
}

void wbDialogEditorContainerWindow::OnSize(wxSizeEvent&)
{
    if (!m_splitter || !m_paletteSwitcher)
        return;
    const int paletteHeight = PlacePalette();
    const wxSize client = GetClientSize();
    // A window lower than the palette leaves the splitter no room: a
    // negative height would mean nothing to the toolkit.
    m_splitter->SetSize(0, paletteHeight, client.x, wxMax(0, client.y - paletteHeight), wxSIZE_AUTO);
}

int wbDialogEditorContainerWindow::PlacePalette()
{
    const int paletteHeight = m_paletteSwitcher->GetBestPaletteSize().y;
    m_paletteSwitcher->SetSize(0, 0, GetClientSize().x, paletteHeight, wxSIZE_AUTO);
    return paletteHeight;
}

void wbDialogEditorContainerWindow::CreateAddMenu()
{
    if (m_addMenu)
        return;
    m_addMenu = std::make_unique<wxMenu>();
    m_addMenu->Append(wbID_ADD_ELEMENT_AT_SELECTION, _("&Add"));
    m_addMenu->AppendSeparator();
    m_addMenu->Append(wbID_INSERT_ELEMENT_BEFORE, _("&Insert Before"));
    m_addMenu->Append(wbID_ADD_ELEMENT_AFTER, _("Add A&fter"));
    m_addMenu->Append(wbID_ADD_ELEMENT_AS_CHILD, _("Add As &Child"));
    m_addMenu->AppendSeparator();
    m_addMenu->Append(wbID_DESCRIBE_ELEMENT_KIND, _("&Describe..."));
}

void wbDialogEditorContainerWindow::ShowAddMenu(const wxPoint& position)
{
    PopupMenu(m_addMenu.get(), position);
}

void wbDialogEditorContainerWindow::OnToolRightClick(wxCommandEvent& event)
{
    m_menuElementKind = event.GetId();
    CreateAddMenu();
    ShowAddMenu(ScreenToClient(wxGetMousePosition()));
}

void wbDialogEditorContainerWindow::OnAddCommand(wxCommandEvent& event)
{
    if (event.GetId() == wbID_DESCRIBE_ELEMENT_KIND)
    {
        if (!wbGetEditorServices().GetElementKindDescription(m_menuElementKind).empty())
            wbGetEditorServices().DescribeElementKind(m_menuElementKind, wxGetTopLevelParent(this));
        return;
    }
    wbGetEditorServices().AddElement(m_menuElementKind, ModeOf(event.GetId()));
}

void wbDialogEditorContainerWindow::OnUpdateAddCommand(wxUpdateUIEvent& event)
{
    bool handled = false;
    const bool enabled = wbGetEditorServices().IsElementKindEnabled(m_menuElementKind, handled);
    if (handled)
        event.Enable(enabled);
}

void wbDialogEditorContainerWindow::OnUpdateDescribe(wxUpdateUIEvent& event)
{
    event.Enable(!wbGetEditorServices().GetElementKindDescription(m_menuElementKind).empty());
}
