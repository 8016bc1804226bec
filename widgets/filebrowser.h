// A two-pane file browser: a folder and file tree on the left and a
// preview on the right, drawn by the first plug-in that accepts the file.
// wxFileBrowserDialog is a modal dialog around it with OK and Cancel.
#pragma once

#include <wx/dialog.h>
#include <wx/dirctrl.h>
#include <wx/list.h>
#include <wx/splitter.h>
#include <wx/variant.h>

#include <vector>

#include "widgets/filebrowserpreview.h"

// Forward declarations are enough, since this header uses both classes only through pointers and
// references.
class wxBoxSizer;
class wxTreeEvent;

// Browser style bits: files shown in the tree, and the filter choice.
#define wxFB_SHOW_FILES 0x0100
#define wxFB_SHOW_FILTER 0x4000
// Contains wxFB_SHOW_FILES but not wxFB_SHOW_FILTER, so files are listed and no filter choice
// appears. Adding the filter bit gives 0x4F00, which has both.
#define wxFB_DEFAULT_STYLE 0x0F00

// Passes its arguments straight to wxGenericDirCtrl, and adds class information and a default
// constructor for creation by name.
class wxFileBrowserDirCtrl : public wxGenericDirCtrl
{
public:
    wxFileBrowserDirCtrl() = default;
    wxFileBrowserDirCtrl(wxWindow* parent, wxWindowID id, const wxString& dir, const wxPoint& pos,
                         const wxSize& size, long style, const wxString& filter, int defaultFilter,
                         const wxString& name)
        : wxGenericDirCtrl(parent, id, dir, pos, size, style, filter, defaultFilter, name)
    {
    }

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxFileBrowserDirCtrl);
};

// The factory's signatures name the browser before its class is defined.
class wxFileBrowserWindow;

// Makes the browser's child windows; an owner may supply its own.
class wxFileBrowserWindowFactory : public wxObject
{
public:
    // The result must be a child of the browser and not null, since Create uses it without a test.
    virtual wxGenericDirCtrl* CreateDirCtrl(wxFileBrowserWindow* browser, int browserStyle, const wxString& filter,
                                            int filterIndex);
    // The parent is the container if CreatePreviewContainer returned one, otherwise the browser.
    // The result must not be null.
    virtual wxFileBrowserPreviewWindow* CreatePreviewWindow(wxWindow* parent, int browserStyle);
    // An override can surround the preview with other controls. The window it returns must be a
    // child of the browser and becomes the whole right pane; null means no container.
    virtual wxWindow* CreatePreviewContainer(wxFileBrowserWindow* browser, int browserStyle) { return nullptr; }

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserWindowFactory);
};

// Tells the owner about a selection once the preview has been brought up to date. The path travels
// in the inherited string, read with GetString.
class wxFileBrowserEvent : public wxNotifyEvent
{
public:
    // The defaults let the class information create an event without arguments.
    wxFileBrowserEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
    // wxWidgets clones an event to queue it; without this override the copy would lose the folder
    // flag and the item. The copy shares the item pointer and does not own it.
    wxEvent* Clone() const override { return new wxFileBrowserEvent(*this); }

    int GetFolderFlag() const { return m_folder; }
    void SetFolderFlag(int folder) { m_folder = folder; }
    wxFileBrowserCacheItem* GetCacheItem() const { return m_item; }
    void SetCacheItem(wxFileBrowserCacheItem* item) { m_item = item; }

private:
    // 1 for a folder, 0 for a file or for a tree entry without data.
    int m_folder = 0;
    // Null for a folder, for a file that no plug-in accepts, and when the plug-in supplied no
    // item.
    wxFileBrowserCacheItem* m_item = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxFileBrowserEvent);
};

wxDECLARE_EVENT(wxEVT_FILEBROWSER_SELECTION_CHANGED, wxFileBrowserEvent);

// Named values an owner keeps with the browser.
class wxBrowserPropertyTable
{
public:
    ~wxBrowserPropertyTable() { Clear(); }
    // The pointer belongs to the table and is valid until Clear; null if the name is unknown.
    wxVariant* Find(const wxString& name) const;
    wxVariant Get(const wxString& name) const;
    void Set(const wxString& name, const wxVariant& value);
    bool Has(const wxString& name) const { return Find(name) != nullptr; }
    void Add(const wxString& name);
    void Clear();

private:
    // Owned. Holding pointers rather than values keeps the addresses handed out by Find valid when
    // the vector grows.
    std::vector<wxVariant*> m_values;
};

// Joins the tree, the preview pane, the plug-ins and the cache. Create must succeed before the
// tree, preview and cache getters return anything but null. An owner that wants picture previews
// adds a wxFileBrowserPluginImage, because the constructor makes only the default plug-in.
class wxFileBrowserWindow : public wxSplitterWindow
{
public:
    wxFileBrowserWindow();
    wxFileBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                        const wxSize& size = wxDefaultSize, long style = wxSP_3D | wxSP_LIVE_UPDATE,
                        int browserStyle = wxFB_DEFAULT_STYLE, const wxString& filter = wxEmptyString,
                        int filterIndex = 0, wxFileBrowserCacheBase* cache = nullptr,
                        wxFileBrowserWindowFactory* factory = nullptr, const wxString& name = "fileBrowserWindow");
    ~wxFileBrowserWindow() override;

    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSP_3D | wxSP_LIVE_UPDATE,
                int browserStyle = wxFB_DEFAULT_STYLE, const wxString& filter = wxEmptyString, int filterIndex = 0,
                wxFileBrowserCacheBase* cache = nullptr, wxFileBrowserWindowFactory* factory = nullptr,
                const wxString& name = "fileBrowserWindow");

    // Takes ownership; plug-ins added are asked before the default one.
    void AddPlugin(wxFileBrowserPlugin* plugin);
    wxFileBrowserPlugin* FindPlugin(const wxString& path);

    // The selected file, empty when a folder (or nothing) is selected.
    wxString GetFilePath() const;
    // The selected folder or file.
    wxString GetPath() const;
    // Does nothing before Create.
    void SetPath(const wxString& path);
    void SetFilter(const wxString& filter);
    void SetFilterIndex(int index);

    wxSize GetPreviewSize() const { return m_previewSize; }
    wxFileBrowserCacheBase* GetCache() const { return m_cache; }
    wxGenericDirCtrl* GetDirCtrl() const { return m_tree; }
    wxFileBrowserPreviewWindow* GetPreviewWindow() const { return m_preview; }

    wxVariant GetProperty(const wxString& name) const { return m_properties.Get(name); }
    void SetProperty(const wxString& name, const wxVariant& value) { m_properties.Set(name, value); }
    bool HasProperty(const wxString& name) const { return m_properties.Has(name); }
    void AddProperty(const wxString& name) { m_properties.Add(name); }
    // Writing through the pointer changes the stored value directly. ClearProperties makes it
    // dangle.
    wxVariant* FindProperty(const wxString& name) const { return m_properties.Find(name); }
    void ClearProperties() { m_properties.Clear(); }

    // What a change of the tree's selection does (the tree's event calls it).
    void OnSelectionChanged(const wxTreeItemId& item);

private:
    void Init();
    void OnTreeSelection(wxTreeEvent& event);
    void UpdateScrollArea();
    void SendChanged(int folder, wxFileBrowserCacheItem* item, const wxString& path);

    int m_browserStyle = wxFB_DEFAULT_STYLE;
    std::vector<wxFileBrowserPlugin*> m_plugins;   // added ones; owned
    // Made in Init and kept out of m_plugins, so that it is asked last however many others are
    // added later.
    wxFileBrowserPluginDefault* m_defaultPlugin = nullptr;
    wxGenericDirCtrl* m_tree = nullptr;
    wxFileBrowserPreviewWindow* m_preview = nullptr;
    wxFileBrowserCacheBase* m_cache = nullptr;
    // Owned, even when the caller supplied it.
    wxFileBrowserWindowFactory* m_factory = nullptr;
    // The container, or the preview itself when there is none.
    wxWindow* m_rightPane = nullptr;
    bool m_ownsCache = false;
    // Fixed when the object is constructed; the pane's buffer and layout take their size from it,
    // not from the pane.
    wxSize m_previewSize;
    // The file shown last, kept so that its plug-in can be told when the selection moves on.
    wxString m_lastFile;
    wxString m_filter;
    int m_filterIndex = 0;
    wxBrowserPropertyTable m_properties;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxFileBrowserWindow);
    wxDECLARE_EVENT_TABLE();
};

// Wraps one browser and closes with wxID_OK only when a file is selected. Read GetPath after
// ShowModal returns and while the dialog still exists, because it asks the live tree.
class wxFileBrowserDialog : public wxDialog
{
public:
    wxFileBrowserDialog() = default;
    wxFileBrowserDialog(wxWindow* parent, const wxString& title, const wxString& message = wxEmptyString,
                        const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                        long style = wxDEFAULT_DIALOG_STYLE, int browserStyle = wxFB_DEFAULT_STYLE,
                        const wxString& filter = wxEmptyString, int filterIndex = 0,
                        wxFileBrowserCacheBase* cache = nullptr, wxFileBrowserWindowFactory* factory = nullptr);

    bool Create(wxWindow* parent, const wxString& title, const wxString& message = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxDEFAULT_DIALOG_STYLE, int browserStyle = wxFB_DEFAULT_STYLE,
                const wxString& filter = wxEmptyString, int filterIndex = 0, wxFileBrowserCacheBase* cache = nullptr,
                wxFileBrowserWindowFactory* factory = nullptr);

    int ShowModal() override;
    wxString GetPath() const;
    void SetPath(const wxString& path);
    void SetBrowserSize(const wxSize& size);
    wxFileBrowserWindow* GetBrowserWindow() const { return m_browser; }

protected:
    // An override may return a subclass of the browser. Null makes Create fail.
    virtual wxFileBrowserWindow* CreateBrowserWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                     const wxSize& size, long style, int browserStyle,
                                                     const wxString& filter, int filterIndex,
                                                     wxFileBrowserCacheBase* cache,
                                                     wxFileBrowserWindowFactory* factory, const wxString& name);
    // Called when the row already holds OK and Cancel, so added buttons follow them.
    virtual void AddExtraButtons(wxBoxSizer* row) {}

private:
    void OnOK(wxCommandEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnIdle(wxIdleEvent& event);
    void AskPluginToActivate();

    // Null until Create has made it; a child window, so wxWidgets destroys it with the dialog.
    wxFileBrowserWindow* m_browser = nullptr;
    wxSize m_browserSize;
    // True from the start of ShowModal until the first idle event in the modal loop, not for as
    // long as the dialog is open.
    bool m_inModalLoop = false;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxFileBrowserDialog);
    wxDECLARE_EVENT_TABLE();
};

// Refreshes every child of the window, erasing their backgrounds.
void RefreshChildren(wxWindow* window);
