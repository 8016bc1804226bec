/*
 * Gives a native and an AUI toolbar the same right-click menu, with the common work done by free
 * functions. A click on a named toolbar pops up the variant's shared menu; picking its item comes
 * back to that toolbar as a menu event, and OnCustomise answers with a second command that carries
 * the toolbar's name upwards. The menus are static and made on first use, so a module deletes them
 * when the toolkit shuts down.
 */
#include "widgets/customisabletoolbar.h"

#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/module.h>
#include <wx/utils.h>

namespace
{
// The fixed id of "Customise...", given out the first time a toolbar of a
// variant needs it.
const int kCustomiseMenuId = 30501;

int ObtainMenuId(int& id)
{
    // Each variant passes its own static here, -1 until the first call; both end up with the same
    // number.
    if (id == -1)
        id = kCustomiseMenuId;
    return id;
}

// The variants' shared right-click behaviour: the class-wide menu is made on
// first use and pops up where the mouse is.
bool PopUpCustomiseMenu(wxWindow* toolBar, const wxString& name, int menuId, wxMenu*& menu,
                        const wxPoint& point)
{
    if (name.empty())
        return false;
    if (!menu)
    {
        menu = new wxMenu;
        menu->Append(menuId, _("Customise..."), wxEmptyString);
    }
    toolBar->PopupMenu(menu, point);
    return true;
}

// Sends the customise command, carrying the toolbar's name, through the
// toolbar's own handler: as a command it travels up to the frame.
void SendCustomise(wxWindow* toolBar, const wxString& name)
{
    // This id differs from that of the menu item, so the toolbar's own binding does not catch the
    // command and send it again.
    wxCommandEvent event(wxEVT_MENU, wxID_CUSTOMISE_TOOLBAR);
    event.SetEventObject(toolBar);
    event.SetString(name);
    toolBar->GetEventHandler()->ProcessEvent(event);
}

// A shared menu outlives the toolbar it was last shown on.
void ForgetInvoker(wxMenu* menu)
{
    if (menu)
        menu->SetInvokingWindow(nullptr);
}
}  // namespace

// ---------------------------------------------------------------------------
// The native variant

int wxCustomisableToolBar::ms_menuId = -1;
wxMenu* wxCustomisableToolBar::ms_menu = nullptr;

wxIMPLEMENT_ABSTRACT_CLASS(wxCustomisableToolBar, wxToolBar);

wxBEGIN_EVENT_TABLE(wxCustomisableToolBar, wxToolBar)
    EVT_RIGHT_DOWN(wxCustomisableToolBar::OnRightDown)
    EVT_TOOL_RCLICKED(wxID_ANY, wxCustomisableToolBar::OnToolRightClick)
wxEND_EVENT_TABLE()

wxCustomisableToolBar::wxCustomisableToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    // Binding needs only the event handler part of the object, so it can come before Create makes
    // the window. Asking for the id here also assigns it.
    Bind(wxEVT_MENU, &wxCustomisableToolBar::OnCustomise, this, GetCustomiseMenuId());
    wxToolBar::Create(parent, id, pos, size, style, wxT("toolbar"));
}

wxCustomisableToolBar::~wxCustomisableToolBar()
{
    ForgetInvoker(ms_menu);
    Unbind(wxEVT_MENU, &wxCustomisableToolBar::OnCustomise, this, GetCustomiseMenuId());
}

int wxCustomisableToolBar::GetCustomiseMenuId()
{
    return ObtainMenuId(ms_menuId);
}

bool wxCustomisableToolBar::Realize()
{
    wxToolBar::Realize();
    // The next layout asks the toolbar again for its extent.
    InvalidateBestSize();
    return true;
}

wxSize wxCustomisableToolBar::DoGetBestSize() const
{
    return wxToolBar::DoGetBestSize();
}

wxSize wxCustomisableToolBar::GetRequiredSize() const
{
    // Adds up a 4 pixel base, each button's bitmap width plus 7, 8 for a separator and a control's
    // current width plus 2. Three buttons with 16 pixel bitmaps and a separator need 4 + 3 * 23 +
    // 8 = 81.
    int width = 4;
    const int bitmapWidth = GetToolBitmapSize().x;
    for (size_t i = 0; i < GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = GetToolByPos(int(i));
        if (tool->IsButton())
            width += bitmapWidth + 7;
        else if (tool->IsSeparator())
            width += 8;
        else if (tool->IsControl() && tool->GetControl())
            width += tool->GetControl()->GetSize().x + 2;
    }
    return wxSize(width, GetSize().y);
}

bool wxCustomisableToolBar::ShowContextMenu(const wxPoint& point)
{
    return PopUpCustomiseMenu(this, m_toolBarName, GetCustomiseMenuId(), ms_menu, point);
}

void wxCustomisableToolBar::SendCustomiseCommand()
{
    SendCustomise(this, m_toolBarName);
}

void wxCustomisableToolBar::OnRightDown(wxMouseEvent&)
{
    // The mouse position comes in screen coordinates, but ShowContextMenu wants client ones.
    if (!m_toolBarName.empty())
        ShowContextMenu(ScreenToClient(wxGetMousePosition()));
}

void wxCustomisableToolBar::OnToolRightClick(wxCommandEvent& event)
{
    // An unnamed toolbar has no menu, so the event is passed on for other handlers.
    if (m_toolBarName.empty())
        event.Skip();
    else
        ShowContextMenu(ScreenToClient(wxGetMousePosition()));
}

void wxCustomisableToolBar::OnCustomise(wxCommandEvent&)
{
    SendCustomiseCommand();
}

// ---------------------------------------------------------------------------
// The AUI variant

int wxCustomisableAuiToolBar::ms_menuId = -1;
// Separate from the native variant's menu, so each is made at its own first use.
wxMenu* wxCustomisableAuiToolBar::ms_menu = nullptr;

wxIMPLEMENT_ABSTRACT_CLASS(wxCustomisableAuiToolBar, wxAuiToolBar);

wxBEGIN_EVENT_TABLE(wxCustomisableAuiToolBar, wxAuiToolBar)
    EVT_AUITOOLBAR_RIGHT_CLICK(wxID_ANY, wxCustomisableAuiToolBar::OnRightClick)
wxEND_EVENT_TABLE()

wxCustomisableAuiToolBar::wxCustomisableAuiToolBar(wxWindow* parent, wxWindowID id,
                                                   const wxPoint& pos, const wxSize& size,
                                                   long style)
    : wxAuiToolBar(parent, id, pos, size, style)
{
    Bind(wxEVT_MENU, &wxCustomisableAuiToolBar::OnCustomise, this, GetCustomiseMenuId());
}

wxCustomisableAuiToolBar::~wxCustomisableAuiToolBar()
{
    ForgetInvoker(ms_menu);
    Unbind(wxEVT_MENU, &wxCustomisableAuiToolBar::OnCustomise, this, GetCustomiseMenuId());
}

int wxCustomisableAuiToolBar::GetCustomiseMenuId()
{
    return ObtainMenuId(ms_menuId);
}

wxSize wxCustomisableAuiToolBar::GetRequiredSize() const
{
    // Takes the stored minimum as it is instead of adding up the tools as the native variant does.
    return GetMinSize();
}

bool wxCustomisableAuiToolBar::ShowContextMenu(const wxPoint& point)
{
    return PopUpCustomiseMenu(this, m_toolBarName, GetCustomiseMenuId(), ms_menu, point);
}

void wxCustomisableAuiToolBar::SendCustomiseCommand()
{
    SendCustomise(this, m_toolBarName);
}

void wxCustomisableAuiToolBar::OnRightClick(wxAuiToolBarEvent&)
{
    if (!m_toolBarName.empty())
        ShowContextMenu(ScreenToClient(wxGetMousePosition()));
}

void wxCustomisableAuiToolBar::OnCustomise(wxCommandEvent&)
{
    SendCustomiseCommand();
}

// ---------------------------------------------------------------------------
// The shared menus go with the toolkit.

class wxCustomisableToolBarModule : public wxModule
{
public:
    // A false result would make the toolkit's start-up fail.
    bool OnInit() override { return true; }
    void OnExit() override
    {
        // Deleting null does nothing, which covers a menu that was never shown. The pointers are
        // cleared so that a later use would make a new menu.
        delete wxCustomisableToolBar::ms_menu;
        wxCustomisableToolBar::ms_menu = nullptr;
        delete wxCustomisableAuiToolBar::ms_menu;
        wxCustomisableAuiToolBar::ms_menu = nullptr;
    }

private:
    wxDECLARE_DYNAMIC_CLASS(wxCustomisableToolBarModule);
};

// wxWidgets finds its modules through this class information; without it OnExit would not run.
wxIMPLEMENT_DYNAMIC_CLASS(wxCustomisableToolBarModule, wxModule);
