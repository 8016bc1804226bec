/*
 * Builds a split window, with a file tree on one side and a plug-in's drawing on the other, and a
 * modal dialog that returns the chosen file. A tree selection reaches OnSelectionChanged, which
 * finds a plug-in for the path, looks up a cached item, renders into the preview pane and then
 * sends an event to the owner. The child windows come from the factory, so Create has to run
 * before paths or filters have any effect. The browser owns its plug-ins and factory, but owns the
 * cache only if it made it. The dialog forwards its activation to the selected file's plug-in.
 */
#include "widgets/filebrowser.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>
#include <wx/utils.h>

#include "base/graphics/displayscale.h"
#include "base/ui/messages.h"

wxDEFINE_EVENT(wxEVT_FILEBROWSER_SELECTION_CHANGED, wxFileBrowserEvent);
// The class information lets wxDynamicCast recognise these types and lets wxWidgets create them by
// name, which is why each of them can be constructed without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserEvent, wxNotifyEvent);
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserDirCtrl, wxGenericDirCtrl);
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserWindowFactory, wxObject);

namespace
{
const int kTreeId = 6002;
const int kPreviewId = 6001;
const int kDialogId = 6003;
// The browser inside the dialog gets this id, so the selection events it sends carry 6000.
const int kBrowserId = 6000;
}  // namespace

// --- Factory --------------------------------------------------------------------

wxGenericDirCtrl* wxFileBrowserWindowFactory::CreateDirCtrl(wxFileBrowserWindow* browser, int browserStyle,
                                                            const wxString& filter, int filterIndex)
{
    // The two tests below run in opposite senses: the filter bit adds a flag when it is set, the
    // files bit adds wxDIRCTRL_DIR_ONLY when it is missing.
    long style = wxNO_BORDER | wxDIRCTRL_3D_INTERNAL | wxDIRCTRL_SELECT_FIRST;
    if (browserStyle & wxFB_SHOW_FILTER)
        style |= wxDIRCTRL_SHOW_FILTERS;
    if (!(browserStyle & wxFB_SHOW_FILES))
        style |= wxDIRCTRL_DIR_ONLY;
    // The tree opens at the user's home folder. It starts with a size: at
    // the toolkit's default one the filter choice leaves the tree a
    // negative height, which GTK refuses.
    auto* tree = new wxFileBrowserDirCtrl(browser, kTreeId, wxGetHomeDir(), wxDefaultPosition,
                                          wxSize(ScaleByDisplay(200, browser), ScaleByDisplay(200, browser)), style,
                                          filter, filterIndex, "treeCtrl");
    tree->SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    return tree;
}

wxFileBrowserPreviewWindow* wxFileBrowserWindowFactory::CreatePreviewWindow(wxWindow* parent, int)
{
    return new wxFileBrowserPreviewWindow(parent, kPreviewId, wxDefaultPosition, wxDefaultSize, wxNO_BORDER,
                                          "fileBrowserPreviewWindow");
}

// --- Properties -------------------------------------------------------------------

wxVariant* wxBrowserPropertyTable::Find(const wxString& name) const
{
    // A linear search with an exact, case-sensitive comparison. The result points at the table's
    // own value, not at a copy.
    for (wxVariant* value : m_values)
    {
        if (value->GetName() == name)
            return value;
    }
    return nullptr;
}

// An unknown name gives a null variant, just like an entry made by Add and not yet set; Has tells
// the two apart.
wxVariant wxBrowserPropertyTable::Get(const wxString& name) const
{
    if (wxVariant* value = Find(name))
        return *value;
    return wxVariant();
}

// An existing entry is overwritten in place, so a pointer obtained earlier from Find stays valid
// and sees the new value.
void wxBrowserPropertyTable::Set(const wxString& name, const wxVariant& value)
{
    if (wxVariant* existing = Find(name))
    {
        *existing = value;
        // Assigning a wxVariant also takes over the source's name, so the name is put back. If
        // entry "a" were set from a variant named "b" without this, Find("a") would no longer
        // match it.
        existing->SetName(name);
        return;
    }
    auto* added = new wxVariant(value);
    added->SetName(name);
    m_values.push_back(added);
}

// Makes a null entry that Has can find. An entry that exists already keeps its value.
void wxBrowserPropertyTable::Add(const wxString& name)
{
    if (Has(name))
        return;
    auto* added = new wxVariant();
    added->SetName(name);
    m_values.push_back(added);
}

void wxBrowserPropertyTable::Clear()
{
    for (wxVariant* value : m_values)
        delete value;
    // The destructor calls Clear again, so the list must not keep the deleted pointers.
    m_values.clear();
}

// --- The browser ------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserWindow, wxSplitterWindow);

// The event travels up from the tree control, and wxID_ANY accepts it whatever id a custom factory
// gave the tree.
wxBEGIN_EVENT_TABLE(wxFileBrowserWindow, wxSplitterWindow)
    EVT_DIRCTRL_SELECTIONCHANGED(wxID_ANY, wxFileBrowserWindow::OnTreeSelection)
wxEND_EVENT_TABLE()

wxFileBrowserWindow::wxFileBrowserWindow()
{
    // Only what needs no window is set up here; the caller has to call Create afterwards.
    Init();
}

wxFileBrowserWindow::wxFileBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style, int browserStyle, const wxString& filter, int filterIndex,
                                         wxFileBrowserCacheBase* cache, wxFileBrowserWindowFactory* factory,
                                         const wxString& name)
{
    // Init comes first because Create makes neither the preview size nor the default plug-in. The
    // result of Create is dropped, so a caller that must detect failure uses the default
    // constructor and calls Create itself.
    Init();
    Create(parent, id, pos, size, style, browserStyle, filter, filterIndex, cache, factory, name);
}

// Runs once per object, before a window exists, hence the scaling without a window argument. A
// second call would leak the first default plug-in.
void wxFileBrowserWindow::Init()
{
    m_previewSize = wxSize(ScaleByDisplay(200), ScaleByDisplay(200));
    m_defaultPlugin = new wxFileBrowserPluginDefault;
}

// A factory passed to Create is deleted here as well, so it must come from new and serve a single
// browser. A cache passed in is left alone, because m_ownsCache is set only for the one Create
// allocates.
wxFileBrowserWindow::~wxFileBrowserWindow()
{
    for (wxFileBrowserPlugin* plugin : m_plugins)
        delete plugin;
    delete m_defaultPlugin;
    if (m_ownsCache)
        delete m_cache;
    delete m_factory;
}

bool wxFileBrowserWindow::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style, int browserStyle, const wxString& filter, int filterIndex,
                                 wxFileBrowserCacheBase* cache, wxFileBrowserWindowFactory* factory,
                                 const wxString& name)
{
    if (!wxSplitterWindow::Create(parent, id, pos, size, style, name))
        return false;
    m_filter = filter;
    m_filterIndex = filterIndex;
    // Ownership of the factory passes at this point; if the base Create failed above, it still
    // belongs to the caller.
    m_factory = factory ? factory : new wxFileBrowserWindowFactory;
    m_browserStyle = browserStyle;

    m_tree = m_factory->CreateDirCtrl(this, browserStyle, filter, filterIndex);
    // The base factory returns null here, and the preview then sits directly in the splitter.
    // Otherwise the preview goes inside the container and the container becomes the right pane,
    // since SplitVertically needs direct children of the splitter.
    wxWindow* container = m_factory->CreatePreviewContainer(this, browserStyle);
    m_preview = m_factory->CreatePreviewWindow(container ? container : this, browserStyle);
    m_rightPane = container ? container : m_preview;

    m_tree->SetHelpText(_("Shows files and folders."));
    m_preview->SetHelpText(_("Shows a preview of the selected file."));
    SplitVertically(m_tree, m_rightPane, ScaleByDisplay(200, this));

    // A cache passed in must outlive the browser, which goes back to it on file selections.
    if (cache)
        m_cache = cache;
    else
    {
        m_cache = new wxFileBrowserCache;
        m_ownsCache = true;
    }
    return true;
}

void wxFileBrowserWindow::AddPlugin(wxFileBrowserPlugin* plugin)
{
    m_plugins.push_back(plugin);
}

// The first plug-in to accept wins, in the order of the AddPlugin calls, so a specific one must be
// added before a general one. The question is asked anew for drawing, captions, mouse events and
// activation, so CanHandleFile should be quick and give steady answers. Null means that nobody
// accepts the path.
wxFileBrowserPlugin* wxFileBrowserWindow::FindPlugin(const wxString& path)
{
    for (wxFileBrowserPlugin* plugin : m_plugins)
    {
        if (plugin->CanHandleFile(this, path))
            return plugin;
    }
    if (m_defaultPlugin && m_defaultPlugin->CanHandleFile(this, path))
        return m_defaultPlugin;
    return nullptr;
}

wxString wxFileBrowserWindow::GetFilePath() const
{
    return m_tree ? m_tree->GetFilePath() : wxString();
}

wxString wxFileBrowserWindow::GetPath() const
{
    return m_tree ? m_tree->GetPath() : wxString();
}

void wxFileBrowserWindow::SetPath(const wxString& path)
{
    if (m_tree)
        m_tree->SetPath(path);
}

// Before Create this changes only the member, and Create then overwrites it with its own argument.
// SetFilterIndex behaves the same way.
void wxFileBrowserWindow::SetFilter(const wxString& filter)
{
    m_filter = filter;
    if (m_tree)
        m_tree->SetFilter(filter);
}

void wxFileBrowserWindow::SetFilterIndex(int index)
{
    m_filterIndex = index;
    if (m_tree)
        m_tree->SetFilterIndex(index);
}

void wxFileBrowserWindow::OnTreeSelection(wxTreeEvent& event)
{
    OnSelectionChanged(event.GetItem());
    // Skipping lets other handlers of the tree's event run too.
    event.Skip();
}

void wxFileBrowserWindow::UpdateScrollArea()
{
    wxRect imageRect, captionRect, totalRect;
    m_preview->GetLayout(imageRect, captionRect, totalRect);
    // Scrolling goes in units of 10 pixels. If the scaled sizes are 200 for the preview, 5 for the
    // margin and 30 for the caption, the total is 210 by 245, which gives 21 by 24 units. The two
    // zeros scroll back to the top left corner for the new file.
    m_preview->SetScrollbars(10, 10, totalRect.width / 10, totalRect.height / 10, 0, 0);
    m_preview->Refresh();
}

// ProcessEvent runs the handlers before it returns. The item travels as a plain pointer, and the
// built-in cache deletes items when it evicts, replaces or clears them, so a handler should not
// keep it.
void wxFileBrowserWindow::SendChanged(int folder, wxFileBrowserCacheItem* item, const wxString& path)
{
    wxFileBrowserEvent changed(wxEVT_FILEBROWSER_SELECTION_CHANGED, GetId());
    changed.SetEventObject(this);
    changed.SetFolderFlag(folder);
    changed.SetCacheItem(item);
    changed.SetString(path);
    GetEventHandler()->ProcessEvent(changed);
}

void wxFileBrowserWindow::OnSelectionChanged(const wxTreeItemId& id)
{
    // Events can arrive while the tree's constructor is still running, before Create has stored
    // m_tree.
    if (!m_tree || !id.IsOk())
        return;
    // The cast relies on wxGenericDirCtrl attaching a wxDirItemData to the entries of its tree.
    auto* data = static_cast<wxDirItemData*>(m_tree->GetTreeCtrl()->GetItemData(id));

    // The plug-in of the previous file hears of the change before the new selection is handled.
    if (!m_lastFile.empty())
    {
        if (wxFileBrowserPlugin* plugin = FindPlugin(m_lastFile))
            plugin->OnFileDeselected(this, m_lastFile);
    }

    // An entry without data is treated like a folder, except that the event then carries flag 0
    // and an empty path.
    if (!data || data->m_isDir)
    {
        m_preview->ClearPreview();
        m_preview->SetCaption(wxEmptyString);
        UpdateScrollArea();
        SendChanged(data ? 1 : 0, nullptr, data ? data->m_path : wxString());
        return;
    }

    const wxString path = data->m_path;
    m_lastFile = path;
    wxFileBrowserCacheItem* item = nullptr;
    if (wxFileBrowserPlugin* plugin = FindPlugin(path))
    {
        plugin->OnFileSelected(this, path);
        // Render takes item by reference and may put another pointer there, so found keeps the
        // original for the comparisons below.
        wxFileBrowserCacheItem* found = m_cache ? m_cache->Find(path) : nullptr;
        item = found;
        m_preview->SetCaption(wxFileName(path).GetFullName());
        if (m_preview->Render(path, plugin, item))
        {
            // If the plug-in updated the cached item in place, item equals found and the cache
            // needs no change. If it made a new one, the old one must go first: Add does not look
            // for duplicates, and Find would keep returning the older entry.
            if (m_cache && found && item != found)
            {
                m_cache->Remove(found);
                m_cache->Add(item);
            }
            else if (m_cache && !found && item)
                m_cache->Add(item);
        }
        else
        {
            // An item made by a drawing that failed never reached the cache, so it is deleted
            // here. The event then reports the cached item, if there was one.
            if (item != found)
                delete item;
            item = found;
            m_preview->ClearPreview();
        }
    }
    else
    {
        m_preview->SetCaption(wxEmptyString);
        m_preview->ClearPreview();
    }
    // Render and ClearPreview only change the off-screen buffer; the repaint is requested here.
    UpdateScrollArea();
    SendChanged(0, item, path);
}

// --- The dialog -------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserDialog, wxDialog);

// Cancel needs no entry, because wxDialog itself ends the dialog for wxID_CANCEL.
wxBEGIN_EVENT_TABLE(wxFileBrowserDialog, wxDialog)
    EVT_BUTTON(wxID_OK, wxFileBrowserDialog::OnOK)
    EVT_ACTIVATE(wxFileBrowserDialog::OnActivate)
    EVT_IDLE(wxFileBrowserDialog::OnIdle)
wxEND_EVENT_TABLE()

wxFileBrowserDialog::wxFileBrowserDialog(wxWindow* parent, const wxString& title, const wxString& message,
                                         const wxPoint& pos, const wxSize& size, long style, int browserStyle,
                                         const wxString& filter, int filterIndex, wxFileBrowserCacheBase* cache,
                                         wxFileBrowserWindowFactory* factory)
{
    // Virtual calls made from a constructor do not reach a derived class. A subclass that
    // overrides CreateBrowserWindow or AddExtraButtons must therefore use the default constructor
    // and call Create afterwards.
    Create(parent, title, message, pos, size, style, browserStyle, filter, filterIndex, cache, factory);
}

bool wxFileBrowserDialog::Create(wxWindow* parent, const wxString& title, const wxString& message,
                                 const wxPoint& pos, const wxSize& size, long style, int browserStyle,
                                 const wxString& filter, int filterIndex, wxFileBrowserCacheBase* cache,
                                 wxFileBrowserWindowFactory* factory)
{
    if (!wxDialog::Create(parent, kDialogId, title, pos, size, style | wxRESIZE_BORDER, "dialog"))
        return false;
    m_browserSize = wxSize(ScaleByDisplay(450, this), ScaleByDisplay(250, this));
    const int border = ScaleByDisplay(8, this), lineBorder = ScaleByDisplay(10, this);

    auto* top = new wxBoxSizer(wxVERTICAL);
    if (!message.empty())
    {
        top->Add(new wxStaticText(this, wxID_ANY, message), 0, wxEXPAND | wxALL, border);
        top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, lineBorder);
    }
    m_browser = CreateBrowserWindow(this, kBrowserId, wxDefaultPosition, m_browserSize,
                                    wxCLIP_CHILDREN | wxNO_BORDER | wxSP_3DSASH | wxSP_LIVE_UPDATE, browserStyle,
                                    filter, filterIndex, cache, factory, "fileBrowserWindow");
    if (!m_browser)
        return false;
    // Proportion 1 gives the browser the extra height when the dialog is enlarged; the other rows
    // keep theirs.
    top->Add(m_browser, 1, wxEXPAND | wxALL, border);
    top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, lineBorder);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, _("OK"));
    ok->SetHelpText(_("Confirms the current selection."));
    row->Add(ok, 0, wxALL, border);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    cancel->SetHelpText(_("Cancels the dialog."));
    row->Add(cancel, 0, wxALL, border);
    AddExtraButtons(row);
    top->Add(row, 0, wxALIGN_CENTER_HORIZONTAL);

    ok->SetDefault();
    SetSizer(top);
    // Fit replaces the size passed in, and Centre replaces the position.
    top->Fit(this);
    Centre(wxBOTH);
    Layout();
    return true;
}

wxFileBrowserWindow* wxFileBrowserDialog::CreateBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                              const wxSize& size, long style, int browserStyle,
                                                              const wxString& filter, int filterIndex,
                                                              wxFileBrowserCacheBase* cache,
                                                              wxFileBrowserWindowFactory* factory,
                                                              const wxString& name)
{
    auto* browser = new wxFileBrowserWindow;
    if (!browser->Create(parent, id, pos, size, style, browserStyle, filter, filterIndex, cache, factory, name))
    {
        // The browser failed to become a window, so no parent will destroy it.
        delete browser;
        return nullptr;
    }
    return browser;
}

int wxFileBrowserDialog::ShowModal()
{
    // Arms the single plug-in call that OnIdle makes. It is cleared again below in case the dialog
    // closes before any idle event.
    m_inModalLoop = true;
    const int result = wxDialog::ShowModal();
    m_inModalLoop = false;
    return result;
}

// Returns a file only: with a folder selected the result is empty, unlike
// wxFileBrowserWindow::GetPath.
wxString wxFileBrowserDialog::GetPath() const
{
    return m_browser ? m_browser->GetFilePath() : wxString();
}

void wxFileBrowserDialog::SetPath(const wxString& path)
{
    if (m_browser)
        m_browser->SetPath(path);
}

// Call this after Create, which sets m_browserSize itself. The new minimum has to reach the sizer
// before Fit, or the dialog would keep its old size.
void wxFileBrowserDialog::SetBrowserSize(const wxSize& size)
{
    m_browserSize = size;
    if (m_browser && GetSizer())
    {
        GetSizer()->SetItemMinSize(m_browser, size);
        GetSizer()->Fit(this);
        Centre(wxBOTH);
    }
}

void wxFileBrowserDialog::OnOK(wxCommandEvent&)
{
    // A selected folder gives an empty path, so the dialog stays open and asks for a file.
    if (!GetPath().empty())
    {
        EndModal(wxID_OK);
        return;
    }
    AskUser("Please select a file.", "File Browser", wxOK | wxICON_EXCLAMATION, this);
}

void wxFileBrowserDialog::AskPluginToActivate()
{
    if (!m_browser)
        return;
    const wxString path = GetPath();
    if (path.empty())
        return;
    if (wxFileBrowserPlugin* plugin = m_browser->FindPlugin(path))
        plugin->OnBrowserActivate(m_browser, path);
}

void wxFileBrowserDialog::OnActivate(wxActivateEvent& event)
{
    if (event.GetActive())
        AskPluginToActivate();
    event.Skip();
}

void wxFileBrowserDialog::OnIdle(wxIdleEvent& event)
{
    // The plug-in is asked once per ShowModal, when the modal loop first becomes idle. Without
    // clearing the flag it would be called on every idle event.
    if (m_inModalLoop && IsModal())
    {
        AskPluginToActivate();
        m_inModalLoop = false;
    }
    event.Skip();
}

// Reaches the direct children, not the window itself, which must not be null.
void RefreshChildren(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
        child->Refresh(true);
}
