// The right-hand side of the file browser: the preview pane, the plug-ins
// that draw kinds of files into it (a crossed box for any file, a scaled
// picture for images) and the cache of scaled pictures, keyed by path and
// checked against the file's modification time.
#pragma once

#include <wx/bitmap.h>
#include <wx/hashmap.h>
#include <wx/image.h>
#include <wx/scrolwin.h>

#include <list>
#include <map>

class wxDC;
class wxFileBrowserWindow;
class wxPalette;

// A picture made for one file, valid while the file is unchanged.
class wxFileBrowserCacheItem : public wxObject
{
public:
    explicit wxFileBrowserCacheItem(const wxString& key = wxString()) : m_key(key) {}
    // True when no time was recorded or the file's time is still that one.
    virtual bool IsValid() const;
    // Records the file's modification time now.
    virtual void Touch();

    const wxString& GetKey() const { return m_key; }
    wxLongLong GetModificationTime() const { return m_modified; }

protected:
    wxString m_key;
    wxLongLong m_modified = 0;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserCacheItem);
};

class wxFileBrowserCacheItemImage : public wxFileBrowserCacheItem
{
public:
    explicit wxFileBrowserCacheItemImage(const wxString& key = wxString()) : wxFileBrowserCacheItem(key) {}

    wxImage m_image;          // as drawn, already scaled
    int m_imageWidth = 0;     // the picture's size in the file
    int m_imageHeight = 0;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserCacheItemImage);
};

class wxFileBrowserCacheBase : public wxObject
{
public:
    virtual ~wxFileBrowserCacheBase() = default;
    virtual void Clear() = 0;
    virtual wxFileBrowserCacheItem* Find(const wxString& key) = 0;
    virtual bool Add(wxFileBrowserCacheItem* item) = 0;
    virtual bool Remove(wxFileBrowserCacheItem* item) = 0;

    int GetCount() const { return m_count; }

protected:
    int m_maxItems = 50;
    int m_count = 0;

    wxDECLARE_ABSTRACT_CLASS(wxFileBrowserCacheBase);
};

// Keys are paths compared as this platform's file system compares them
// (case counts here); the oldest item goes first when it is full.
class wxFileBrowserCache : public wxFileBrowserCacheBase
{
public:
    wxFileBrowserCache() = default;
    ~wxFileBrowserCache() override;
    wxFileBrowserCache(const wxFileBrowserCache&) = delete;
    wxFileBrowserCache& operator=(const wxFileBrowserCache&) = delete;

    void Clear() override;
    wxFileBrowserCacheItem* Find(const wxString& key) override;
    bool Add(wxFileBrowserCacheItem* item) override;
    bool Remove(wxFileBrowserCacheItem* item) override;

    // The key as this platform compares paths.
    static wxString NormaliseKey(const wxString& key);

private:
    std::list<wxFileBrowserCacheItem*> m_items;   // oldest first; owned

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserCache);
};

// Draws one kind of file and reacts to clicks on its preview.
class wxFileBrowserPlugin : public wxObject
{
public:
    virtual bool CanHandleFile(wxFileBrowserWindow* browser, const wxString& path) = 0;
    virtual bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                             wxFileBrowserCacheItem*& item) = 0;
    // The text centred in the rectangle; always true.
    virtual bool DrawCaption(wxFileBrowserWindow* browser, const wxString& text, wxDC& dc, const wxRect& rect);
    virtual bool OnFileSelected(wxFileBrowserWindow* browser, const wxString& path) { return false; }
    virtual bool OnFileDeselected(wxFileBrowserWindow* browser, const wxString& path) { return false; }
    virtual bool OnLeftClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& pt) { return false; }
    virtual bool OnDoubleClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& pt)
    {
        return false;
    }
    virtual bool OnRightClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& pt) { return false; }
    virtual bool OnBrowserActivate(wxFileBrowserWindow* browser, const wxString& path) { return false; }

    // Text centred in a rectangle, in the window text colour.
    static void DrawCentredText(const wxString& text, wxDC& dc, const wxRect& rect);

    wxDECLARE_ABSTRACT_CLASS(wxFileBrowserPlugin);
};

// Any file: a crossed box.
class wxFileBrowserPluginDefault : public wxFileBrowserPlugin
{
public:
    bool CanHandleFile(wxFileBrowserWindow*, const wxString&) override { return true; }
    bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem*& item) override;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPluginDefault);
};

// Image files: the picture scaled into the area with a sunken frame.
class wxFileBrowserPluginImage : public wxFileBrowserPlugin
{
public:
    ~wxFileBrowserPluginImage() override;

    bool CanHandleFile(wxFileBrowserWindow* browser, const wxString& path) override;
    bool DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc, const wxRect& rect,
                     wxFileBrowserCacheItem*& item) override;
    bool OnDoubleClick(wxFileBrowserWindow* browser, const wxString& path, const wxPoint& pt) override;
    bool OnBrowserActivate(wxFileBrowserWindow* browser, const wxString& path) override;
    virtual bool DrawImage(wxFileBrowserWindow* browser, const wxString& key, const wxString& path, wxDC& dc,
                           const wxRect& rect, wxFileBrowserCacheItem*& item);

    // The image type of the path's extension (case ignored), or
    // wxBITMAP_TYPE_INVALID.
    static wxBitmapType ImageTypeOf(const wxString& path);
    // Shown for an image file that cannot be read.
    static wxImage PlaceholderImage();

    // Where the last picture was drawn (for tests and hit testing).
    const wxRect& GetLastImageRect() const { return m_lastImageRect; }

private:
    wxPalette* m_palette = nullptr;
    wxRect m_lastImageRect;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPluginImage);
};

class wxFileBrowserPreviewWindow : public wxScrolledWindow
{
public:
    wxFileBrowserPreviewWindow() = default;
    wxFileBrowserPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                               const wxSize& size = wxDefaultSize, long style = 0,
                               const wxString& name = "fileBrowserPreviewWindow");

    bool Render(const wxString& path, wxFileBrowserPlugin* plugin, wxFileBrowserCacheItem*& item);
    bool ClearPreview();
    void SetCaption(const wxString& caption) { m_caption = caption; }
    const wxString& GetCaption() const { return m_caption; }
    void GetLayout(wxRect& imageRect, wxRect& captionRect, wxRect& totalRect) const;
    const wxBitmap& GetBuffer() const { return m_buffer; }

private:
    wxFileBrowserWindow* FindBrowser() const;
    wxSize PreviewSize() const;
    void MakeBuffer();
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent&) {}
    void OnMouse(wxMouseEvent& event);

    wxBitmap m_buffer;
    wxString m_caption;

    wxDECLARE_DYNAMIC_CLASS(wxFileBrowserPreviewWindow);
    wxDECLARE_EVENT_TABLE();
};
