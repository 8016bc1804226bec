/*
 * Builds the application's frames and remembers where the main one stood. CreateFrame() takes its
 * rectangle and state from the stored settings, so LoadSettings() has to come first.
 * CreateFrameLayout() then fills the frame: menus and tools come from the registered modules, and
 * the panes go to one wxAuiManager, which lays them out on the closing Update().
 * RecordMainWindow() has to precede SaveSettings(), which writes just what the members hold. A map
 * shared by the layouts counts them per manager and so tells whether a manager still exists.
 */
#include "framework/fwutils.h"
#include "framework/framelayout.h"

#include "base/ui/windowhelpers.h"
#include "framework/clientarea.h"
#include "framework/commandids.h"
#include "framework/frame.h"
#include "framework/module.h"
#include "framework/projectmanager.h"
#include "framework/workspace.h"
#include "widgets/uitheme.h"

#include <wx/app.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <algorithm>
#include <map>

namespace
{
// The least height of a first start's frame centred at four fifths of the
// display; lower displays are filled.
const int kLeastCentredHeight = 800;

// The managers that still exist, with the number of layouts each has (a
// manager replaces its first layout with its own kind): every manager
// owns a layout from its construction to its destruction.
std::map<pmProjectManager*, int>& LiveManagers()
{
    static std::map<pmProjectManager*, int> managers;
    return managers;
}
}  // namespace

// The pointer is looked up by its address and never dereferenced, so one to a manager already
// destroyed may be passed. Null gives false.
bool pmIsProjectManagerAlive(const pmProjectManager* manager)
{
    return manager && LiveManagers().count(const_cast<pmProjectManager*>(manager)) > 0;
}

pmFrameLayout::pmFrameLayout(pmProjectManager& manager) : m_manager(manager)
{
    // A missing entry starts at zero. When a manager swaps layouts and the new one is built first,
    // the count goes 1, 2, 1 and the manager stays listed throughout.
    ++LiveManagers()[&manager];
}

pmFrameLayout::~pmFrameLayout()
{
    auto& managers = LiveManagers();
    auto entry = managers.find(&m_manager);
    // The entry goes with the last layout; left behind at zero, it would still be found by count()
    // and the manager taken for alive.
    if (entry != managers.end() && --entry->second <= 0)
        managers.erase(entry);
}

wxFrame* pmFrameLayout::CreateFrame(wxWindowID id, const wxString& title, const wxIcon& icon,
                                    long style)
{
    auto* frame = new pmFrame(nullptr, id, title, wxPoint(m_mainX, m_mainY),
                              wxSize(m_mainWidth, m_mainHeight), style);
    frame->SetProjectManager(&m_manager);
    if (icon.IsOk())
        frame->SetIcon(icon);
    // The state is applied after the frame has been made with its normal rectangle, which is what
    // it returns to when restored.
    if (m_mainWindowStatus == 1)
        frame->Maximize();
    else if (m_mainWindowStatus == 2)
        frame->Iconize();
    return frame;
}

bool pmFrameLayout::CreateFrameLayout(wxFrame* frame, int flags)
{
    wxAuiManager& aui = GetAuiManager();
    // SetFlags() replaces the whole set, so the flags GetAuiManager() gave at construction no
    // longer count from here on.
    aui.SetFlags(457);
    aui.SetManagedWindow(frame);
    ApplyDockArt();
    m_tabbedClientArea = (flags & 0x40) != 0;
    CreateMenuBar(frame, 0);
    CreateToolBar(frame, 0);
    if (flags & 0x80)
    {
        m_outputWindow = CreateOutputWindow(frame, frame);
        if (m_outputWindow)
            aui.AddPane(m_outputWindow, wxAuiPaneInfo()
                                            .Name(wxT("Output"))
                                            .Bottom()
                                            .MinSize(100, 100)
                                            .CaptionVisible(false)
                                            .PaneBorder(false));
    }
    m_workspace = new pmWorkspace(frame, &m_manager);
    aui.AddPane(m_workspace, wxAuiPaneInfo()
                                 .Name(wxT("Workspace"))
                                 .Left()
                                 .BestSize(250, 100)
                                 .MinSize(100, 100)
                                 .CaptionVisible(false)
                                 .PaneBorder(false));
    wxAuiNotebook* notebook = nullptr;
    wxWindow* parent = frame;
    // A notebook's page has to be the notebook's child, so the parent of the client area is
    // settled before that window is made.
    if (m_tabbedClientArea)
    {
        notebook = new wxAuiNotebook(frame, pmID_DOCUMENT_NOTEBOOK, wxDefaultPosition,
                                     wxDefaultSize, 2105713);
        parent = notebook;
    }
    auto* clientArea = new pmMultiDocumentContainerWindow(
        m_manager.GetViews().GetMultiDocumentMode(), parent, wxID_ANY, wxDefaultPosition,
        wxDefaultSize, wxNO_BORDER | wxCLIP_CHILDREN);
    if (auto* pm = wxDynamicCast(frame, pmFrame))
        pm->SetClientArea(clientArea);
    wxWindow* centre = notebook ? static_cast<wxWindow*>(notebook) : clientArea;
    aui.AddPane(centre, wxAuiPaneInfo()
                           .Name(wxT("Client Area"))
                           .CentrePane()
                           .CaptionVisible(false)
                           .PaneBorder(false));
    if (notebook)
    {
        // A noun such as "documents" becomes the tab title "Documents"; an empty one has no first
        // letter to change.
        wxString title = m_manager.GetNoun(pmNOUN_DOCUMENTS);
        if (!title.empty())
            title[0] = wxToupper(title[0]);
        notebook->AddPage(clientArea, title, true);
    }
    // The panes added above are laid out by this call and not before.
    aui.Update();
    return true;
}

// The AUI manager takes ownership of the art provider. With no theme enabled, the art already set
// stays.
void pmFrameLayout::ApplyDockArt()
{
    if (wxUITheme* theme = m_manager.GetEnabledUITheme())
        GetAuiManager().SetArtProvider(theme->CreateDockArt());
}

bool pmFrameLayout::CreateMenuBar(wxFrame* frame, int kind)
{
    auto* menuBar = new wxMenuBar;
    for (pmModule* module : pmModule::GetModules())
        module->AddMenus(menuBar, kind);
    frame->SetMenuBar(menuBar);
    return true;
}

bool pmFrameLayout::CreateToolBar(wxFrame* frame, int kind)
{
    wxToolBar* toolBar = frame->CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT | wxNO_BORDER |
                                                  wxCLIP_CHILDREN,
                                              wxID_ANY, wxT("toolbar"));
    // A missing tool bar is not an error: the modules are passed over and success is reported.
    if (!toolBar)
        return true;
    for (pmModule* module : pmModule::GetModules())
        module->AddTools(toolBar, kind);
    // This lays out the tools added so far, so the modules have to be done first.
    toolBar->Realize();
    return true;
}

wxWindow* pmFrameLayout::CreateOutputWindow(wxFrame* frame, wxWindow* parent)
{
    return new wxTextCtrl(parent, pmID_OUTPUT_WINDOW, wxEmptyString, wxDefaultPosition,
                          wxDefaultSize, wxTE_MULTILINE | wxTE_RICH2, wxDefaultValidator,
                          wxT("text"));
}

// Unlike the main frame, this one gets no panes: its client area, made with multi-document mode
// off, sits directly in the frame. Menus and tools are requested with kind 1, and the frame is
// returned without being shown.
wxFrame* pmFrameLayout::CreateUndockedFrame(const wxRect* rect)
{
    wxPoint pos = rect ? rect->GetPosition() : wxDefaultPosition;
    wxSize size = rect ? rect->GetSize() : wxDefaultSize;
    auto* frame = new pmFrame(nullptr, wxID_ANY, _("Undocked Frame"), pos, size);
    frame->SetProjectManager(&m_manager);
    auto* clientArea = new pmMultiDocumentContainerWindow(false, frame, wxID_ANY,
                                                          wxDefaultPosition, wxDefaultSize,
                                                          wxCLIP_CHILDREN);
    frame->SetClientArea(clientArea);
    if (auto* top = wxDynamicCast(pmAppTopWindow(), wxFrame))
        frame->SetIcons(top->GetIcons());
    CreateMenuBar(frame, 1);
    CreateToolBar(frame, 1);
    return frame;
}

wxAuiManager& pmFrameLayout::GetAuiManager()
{
    if (!m_auiManager)
    {
        // The toolkit's default manager flags with live resizing.
        m_auiManager.reset(new wxAuiManager(nullptr, wxAUI_MGR_DEFAULT | wxAUI_MGR_LIVE_RESIZE));
    }
    return *m_auiManager;
}

// ---------------------------------------------------------------------------
// Window settings

wxRect pmFrameLayout::GetMainWindowRect() const
{
    return wxRect(m_mainX, m_mainY, m_mainWidth, m_mainHeight);
}

void pmFrameLayout::SetMainWindowRect(const wxRect& rect)
{
    m_mainX = rect.x;
    m_mainY = rect.y;
    m_mainWidth = rect.width;
    m_mainHeight = rect.height;
}

void pmFrameLayout::RecordMainWindow(const wxFrame& frame)
{
    // A maximised or minimised frame reports a rectangle that is not its normal one; keeping the
    // earlier one lets a later start restore the normal size.
    if (!frame.IsIconized() && !frame.IsMaximized() && frame.IsShown())
        SetMainWindowRect(frame.GetRect());
    // Maximised is asked first, so it wins if a frame reports both states. The numbers are those
    // CreateFrame() acts on.
    SetMainWindowStatus(frame.IsMaximized() ? 1 : frame.IsIconized() ? 2 : 0);
}

void pmFrameLayout::SetDefaultRect(const wxRect& rect)
{
    m_defaultX = rect.x;
    m_defaultY = rect.y;
    m_defaultWidth = rect.width;
    m_defaultHeight = rect.height;
}

// The X key decides whether this is a first start. Without it the rectangle comes from the
// defaults or, if all four are -1, from the display. The keys read afterwards still override
// single values, and a missing key leaves its member as it was.
void pmFrameLayout::LoadSettings(wxConfigBase& config)
{
    long value;
    if (!config.Read(wxT("Windows/MainWindowX"), &value))
    {
        m_mainX = m_defaultX;
        m_mainY = m_defaultY;
        m_mainWidth = m_defaultWidth;
        m_mainHeight = m_defaultHeight;
        // Without a window system there is no main window to place.
        if (m_defaultX == -1 && m_defaultY == -1 && m_defaultWidth == -1 && m_defaultHeight == -1 &&
            HasWindowSystem())
        {
            wxRect area = wxGetClientDisplayRect();
            // Four fifths of a laptop's display (768 or 800 pixels high)
            // would leave the frame hardly taller than a whole 600-pixel
            // display, yet with the property description and the full
            // palette to hold: the design surface and the property grid
            // would get a few rows. Such a display is filled.
            if (area.height * 0.8 >= kLeastCentredHeight)
            {
                // A usable area of 1920 by 1040 gives a frame of 1536 by 832 at 192, 104. The
                // limit of 800 is reached by areas 1000 pixels high.
                m_mainHeight = int(area.height * 0.8);
                m_mainWidth = int(area.width * 0.8);
                m_mainX = (area.width - m_mainWidth) / 2;
                m_mainY = (area.height - m_mainHeight) / 2;
            }
            else
            {
                m_mainX = area.x;
                m_mainY = area.y;
                m_mainWidth = area.width;
                m_mainHeight = area.height;
            }
        }
    }
    else
        m_mainX = int(value);
    if (config.Read(wxT("Windows/MainWindowY"), &value))
        m_mainY = int(value);
    // A negative position becomes 0, so a frame left at x = -1200 on a display to the left comes
    // back at x = 0. Width and height may stay -1, the toolkit's default.
    m_mainX = std::max(m_mainX, 0);
    m_mainY = std::max(m_mainY, 0);
    if (config.Read(wxT("Windows/MainWindowWidth"), &value))
        m_mainWidth = int(value);
    if (config.Read(wxT("Windows/MainWindowHeight"), &value))
        m_mainHeight = int(value);
    if (config.Read(wxT("Windows/MainWindowStatus"), &value))
        m_mainWindowStatus = int(value);
    if (config.Read(wxT("Windows/WorkspaceSplitterSize"), &value))
        m_workspaceSplitterSize = int(value);
    if (config.Read(wxT("Windows/TopLevelSplitterSize"), &value))
        m_topLevelSplitterSize = int(value);
}

void pmFrameLayout::SaveSettings(wxConfigBase& config)
{
    config.Write(wxT("Windows/MainWindowX"), long(m_mainX));
    config.Write(wxT("Windows/MainWindowY"), long(m_mainY));
    config.Write(wxT("Windows/MainWindowWidth"), long(m_mainWidth));
    config.Write(wxT("Windows/MainWindowHeight"), long(m_mainHeight));
    config.Write(wxT("Windows/MainWindowStatus"), long(m_mainWindowStatus));
    config.Write(wxT("Windows/WorkspaceSplitterSize"), long(m_workspaceSplitterSize));
    config.Write(wxT("Windows/TopLevelSplitterSize"), long(m_topLevelSplitterSize));
}
