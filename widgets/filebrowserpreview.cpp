/*
 * Draws file previews into an off-screen bitmap, keeps finished pictures in a cache and paints the
 * bitmap with a caption in a scrolled pane. The browser calls Render, which hands the buffer to a
 * plug-in; the image plug-in reuses the cached picture while the file's time stamp matches, and
 * otherwise decodes, shrinks and stores it. OnPaint later copies the buffer to the screen, so the
 * file is not read again for a repaint. Mouse events in the pane go to the plug-in that accepts
 * the selected file.
 */
#include "widgets/filebrowserpreview.h"

#include <sys/stat.h>

#include <algorithm>

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/quantize.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include "base/graphics/displayscale.h"
#include "base/graphics/pictureclaims.h"
#include "widgets/filebrowser.h"

// --- Cache ----------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserCacheItem, wxObject);
// DrawImage tells picture items from other cache items with wxDynamicCast, which depends on this
// class information.
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserCacheItemImage, wxFileBrowserCacheItem);
wxIMPLEMENT_ABSTRACT_CLASS(wxFileBrowserCacheBase, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserCache, wxFileBrowserCacheBase);

namespace
{
// The file's modification time as finely as the file system keeps it, so
// that a rewrite within the same second still shows; 0 when it is gone.
wxLongLong FileTime(const wxString& path)
{
#ifdef __UNIX__
    struct stat info;
    if (stat(static_cast<const char*>(path.fn_str()), &info) != 0)
        return 0;
    // Seconds and nanoseconds are joined into one count: 2 s and 5 ns become 2000000005. The
    // product is formed as a wxLongLong, as it would overflow 32 bits.
    return wxLongLong(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
#else
    wxDateTime modified;
    if (!wxFileName(path).GetTimes(nullptr, &modified, nullptr) || !modified.IsValid())
        return 0;
    // Counts milliseconds, unlike the branch above. That does no harm, because stamps are only
    // compared with others from the same function.
    return modified.GetValue();
#endif
}
}  // namespace

// A stamp of 0 passes without a look at the file. With any other stamp, a deleted file makes the
// item invalid, since FileTime then returns 0.
bool wxFileBrowserCacheItem::IsValid() const
{
    return m_modified == 0 || m_modified == FileTime(m_key);
}

void wxFileBrowserCacheItem::Touch()
{
    // The key doubles as the path here, so an item that is to be checked against a file must have
    // that file's path as its key.
    m_modified = FileTime(m_key);
}

wxFileBrowserCache::~wxFileBrowserCache()
{
    Clear();
}

// Where file names ignore case, "A.PNG" and "a.png" share one entry. Keys are stored as given and
// converted only for comparison.
wxString wxFileBrowserCache::NormaliseKey(const wxString& key)
{
    return wxFileName::IsCaseSensitive() ? key : key.Lower();
}

// Pointers obtained earlier from Find dangle after this.
void wxFileBrowserCache::Clear()
{
    for (wxFileBrowserCacheItem* item : m_items)
        delete item;
    m_items.clear();
    m_count = 0;
}

// Returns the oldest match without testing whether it is still valid; that is left to the plug-in.
wxFileBrowserCacheItem* wxFileBrowserCache::Find(const wxString& key)
{
    const wxString wanted = NormaliseKey(key);
    for (wxFileBrowserCacheItem* item : m_items)
    {
        if (NormaliseKey(item->GetKey()) == wanted)
            return item;
    }
    return nullptr;
}

// Takes ownership. Duplicate keys are not looked for, so a caller replacing an item has to Remove
// the old one first.
bool wxFileBrowserCache::Add(wxFileBrowserCacheItem* item)
{
    if (static_cast<int>(m_items.size()) > m_maxItems)
    {
        // The item added first goes first; Find does not move an item back in the queue. One
        // leaves and one enters, so m_count stays as it is.
        delete m_items.front();
        m_items.pop_front();
    }
    else
        ++m_count;
    m_items.push_back(item);
    return true;
}

// Finds the entry by key but deletes the pointer passed in, so pass the very item that Find
// returned. It must not be used afterwards.
bool wxFileBrowserCache::Remove(wxFileBrowserCacheItem* item)
{
    const wxString wanted = NormaliseKey(item->GetKey());
    for (auto it = m_items.begin(); it != m_items.end(); ++it)
    {
        if (NormaliseKey((*it)->GetKey()) == wanted)
        {
            m_items.erase(it);
            delete item;
            --m_count;
            // Returning at once matters, as erase has invalidated the iterator.
            return true;
        }
    }
    return false;
}

// --- Plug-ins -------------------------------------------------------------------

wxIMPLEMENT_ABSTRACT_CLASS(wxFileBrowserPlugin, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginDefault, wxFileBrowserPlugin);
wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPluginImage, wxFileBrowserPlugin);

void wxFileBrowserPlugin::DrawCentredText(const wxString& text, wxDC& dc, const wxRect& rect)
{
    if (text.empty())
        return;
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    wxCoord w = 0, h = 0;
    dc.GetTextExtent(text, &w, &h);
    dc.SetClippingRegion(rect);
    // Centres the text, or starts it at the left or top edge when it is too large, leaving the
    // clipping to cut the rest. A text 100 wide in a rectangle 290 wide starts 95 from the left.
    dc.DrawText(text, rect.x + std::max(0, (rect.width - w) >> 1), rect.y + std::max(0, (rect.height - h) >> 1));
    // Lifts the clipping so that later drawing on the same DC is not cut to this rectangle.
    dc.DestroyClippingRegion();
}

bool wxFileBrowserPlugin::DrawCaption(wxFileBrowserWindow*, const wxString& text, wxDC& dc, const wxRect& rect)
{
    DrawCentredText(text, dc, rect);
    return true;
}

// Paints a plain panel with two diagonal lines. The item is left untouched, so the browser has
// nothing new to cache.
bool wxFileBrowserPluginDefault::DrawPreview(wxFileBrowserWindow*, const wxString&, wxDC& dc, const wxRect& rect,
                                             wxFileBrowserCacheItem*&)
{
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetPen(wxPen(face, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(face));
    dc.DrawRectangle(rect.x, rect.y, rect.width + 1, rect.height + 1);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT), 1, wxPENSTYLE_SOLID));
    dc.DrawLine(rect.x, rect.y, rect.x + rect.width - 1, rect.y + rect.height - 1);
    dc.DrawLine(rect.x, rect.y + rect.height - 1, rect.x + rect.width - 1, rect.y);
    return true;
}

wxFileBrowserPluginImage::~wxFileBrowserPluginImage()
{
    delete m_palette;
}

wxBitmapType wxFileBrowserPluginImage::ImageTypeOf(const wxString& path)
{
    // Only the extension decides, in any letter case; the file is not opened. This keeps
    // CanHandleFile quick enough for the repeated FindPlugin calls.
    const wxString ext = wxFileName(path).GetExt().Lower();
    if (ext == "jpg" || ext == "jpeg")
        return wxBITMAP_TYPE_JPEG;
    if (ext == "tif" || ext == "tiff")
        return wxBITMAP_TYPE_TIFF;
    if (ext == "gif")
        return wxBITMAP_TYPE_GIF;
    if (ext == "bmp")
        return wxBITMAP_TYPE_BMP;
    if (ext == "png")
        return wxBITMAP_TYPE_PNG;
    if (ext == "pnm")
        return wxBITMAP_TYPE_PNM;
    if (ext == "pcx")
        return wxBITMAP_TYPE_PCX;
    if (ext == "xpm")
        return wxBITMAP_TYPE_XPM;
    if (ext == "ico")
        return wxBITMAP_TYPE_ICO;
    // Makes CanHandleFile refuse the path, so that FindPlugin goes on to the next plug-in.
    return wxBITMAP_TYPE_INVALID;
}

wxImage wxFileBrowserPluginImage::PlaceholderImage()
{
    // A sheet with a folded corner and a red cross: "no picture".
    static const char* const kPlaceholder[] = {
        "32 32 5 1",
        "  c None",
        ". c #000000",
        "X c #FFFFFF",
        "o c #C0C0C0",
        "O c #E0E0E0",
        "                                ",
        "    ....................        ",
        "    .XXXXXXXXXXXXXXXXXX..       ",
        "    .XXXXXXXXXXXXXXXXXX.O.      ",
        "    .XXXXXXXXXXXXXXXXXX.OO.     ",
        "    .XXXXXXXXXXXXXXXXXX.OOO.    ",
        "    .XXXXXXXXXXXXXXXXXX.....    ",
        "    .XXXXXXXXXXXXXXXXXXXXXX.    ",
        "    .XX.XXXXXXXXXXXXXXX.XXX.    ",
        "    .XXX.XXXXXXXXXXXXX.XXXX.    ",
        "    .XXXX.XXXXXXXXXXX.XXXXX.    ",
        "    .XXXXX.XXXXXXXXX.XXXXXX.    ",
        "    .XXXXXX.XXXXXXX.XXXXXXX.    ",
        "    .XXXXXXX.XXXXX.XXXXXXXX.    ",
        "    .XXXXXXXX.XXX.XXXXXXXXX.    ",
        "    .XXXXXXXXX.X.XXXXXXXXXX.    ",
        "    .XXXXXXXXXX.XXXXXXXXXXX.    ",
        "    .XXXXXXXXX.X.XXXXXXXXXX.    ",
        "    .XXXXXXXX.XXX.XXXXXXXXX.    ",
        "    .XXXXXXX.XXXXX.XXXXXXXX.    ",
        "    .XXXXXX.XXXXXXX.XXXXXXX.    ",
        "    .XXXXX.XXXXXXXXX.XXXXXX.    ",
        "    .XXXX.XXXXXXXXXXX.XXXXX.    ",
        "    .XXX.XXXXXXXXXXXXX.XXXX.    ",
        "    .XX.XXXXXXXXXXXXXXX.XXX.    ",
        "    .XXXXXXXXXXXXXXXXXXXXXX.oo  ",
        "    .XXXXXXXXXXXXXXXXXXXXXX.oo  ",
        "    .XXXXXXXXXXXXXXXXXXXXXX.oo  ",
        "    ........................oo  ",
        "      oooooooooooooooooooooooo  ",
        "      oooooooooooooooooooooooo  ",
        "                                "};
    // The picture is 32 by 32, with the colour "None" for its transparent surround. In an inner
    // area of 196 by 196 it is not scaled and lands 82 pixels in from each side.
    return wxImage(kPlaceholder);
}

bool wxFileBrowserPluginImage::CanHandleFile(wxFileBrowserWindow*, const wxString& path)
{
    return ImageTypeOf(path) != wxBITMAP_TYPE_INVALID;
}

bool wxFileBrowserPluginImage::DrawPreview(wxFileBrowserWindow* browser, const wxString& path, wxDC& dc,
                                           const wxRect& rect, wxFileBrowserCacheItem*& item)
{
    return DrawImage(browser, path, path, dc, rect, item);
}

// Takes the cache key apart from the path to load; DrawPreview passes the same string for both. On
// false the item is unchanged, and the caller clears the preview.
bool wxFileBrowserPluginImage::DrawImage(wxFileBrowserWindow*, const wxString& key, const wxString& path, wxDC& dc,
                                         const wxRect& rect, wxFileBrowserCacheItem*& item)
{
    auto* cached = wxDynamicCast(item, wxFileBrowserCacheItemImage);
    // Three conditions must hold: the item is a picture item, the file has not changed since the
    // stamp, and a picture was stored. A null item fails the first, because wxDynamicCast of null
    // gives null.
    const bool fromCache = cached && cached->IsValid() && cached->m_image.IsOk();
    wxImage image;
    int width = 0, height = 0;
    if (fromCache)
    {
        // The stored picture is already shrunk, while the stored width and height are those of the
        // picture before shrinking.
        image = cached->m_image;
        width = cached->m_imageWidth;
        height = cached->m_imageHeight;
    }
    else
    {
        const wxBitmapType type = ImageTypeOf(path);
        if (type == wxBITMAP_TYPE_INVALID)
            return false;
        // Silences wxWidgets' error messages for files that fail to load, until the end of this
        // block.
        wxLogNull quiet;
        // A refused file is not decoded at all. The placeholder then goes into the cache like a
        // real picture, so the file is not tried again until its time stamp changes.
        if (!gaCheckPictureBeforeDecoding(path, nullptr, true))
            image = PlaceholderImage();
        else if (type == wxBITMAP_TYPE_ICO)
        {
            // An icon that fails to load returns false and leaves an empty preview, whereas the
            // other formats fall back to the placeholder.
            wxIcon icon;
            if (!icon.LoadFile(path, wxBITMAP_TYPE_ICO) || !icon.IsOk())
                return false;
            wxBitmap bitmap;
            bitmap.CopyFromIcon(icon);
            image = bitmap.ConvertToImage();
        }
        else if (!image.LoadFile(path, type) || !image.IsOk())
            image = PlaceholderImage();
        // Taken before the picture is shrunk, so the item records the full size.
        width = image.GetWidth();
        height = image.GetHeight();
    }

    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    dc.SetLogicalFunction(wxCOPY);
    dc.SetBackground(wxBrush(face));
    dc.SetPen(wxPen(face, 1, wxPENSTYLE_SOLID));
    dc.SetBrush(wxBrush(face));
    dc.Clear();

    // Leaves two pixels on each side for the frame drawn below.
    const wxRect inner = wxRect(rect).Deflate(2);
    if (!fromCache && (image.GetWidth() > inner.width || image.GetHeight() > inner.height))
    {
        // The longer side sets the factor, and smaller pictures are never enlarged. For 392 by 300
        // in an inner area of 196 by 196 the factor is 0.5, giving 196 by 150.
        const double factor = image.GetWidth() > image.GetHeight()
                                  ? static_cast<double>(inner.width) / image.GetWidth()
                                  : static_cast<double>(inner.height) / image.GetHeight();
        // A very flat picture could round down to nothing: 1000 by 2 with a factor of 0.196 gives
        // a height of 0, which is raised to 1.
        const int w = std::max(1, static_cast<int>(image.GetWidth() * factor));
        const int h = std::max(1, static_cast<int>(image.GetHeight() * factor));
        image.Rescale(w, h, wxIMAGE_QUALITY_NORMAL);
    }

    const wxBitmap bitmap(image);
    // Centres the picture in the inner area, or uses its edge when no room is left. The 196 by 150
    // picture in a 200 by 200 buffer lands at x = 2 and y = 2 + 46 / 2 = 25.
    const int x = inner.width - bitmap.GetWidth() > 0 ? inner.x + (inner.width - bitmap.GetWidth()) / 2 : inner.x;
    const int y =
        inner.height - bitmap.GetHeight() > 0 ? inner.y + (inner.height - bitmap.GetHeight()) / 2 : inner.y;
    // The last argument draws with the mask, which keeps the transparent parts clear.
    dc.DrawBitmap(bitmap, x, y, true);
    m_lastImageRect = wxRect(x, y, bitmap.GetWidth(), bitmap.GetHeight());
    // A sunken frame of one pixel around the picture.
    const wxRect frame(x - 2, y - 2, bitmap.GetWidth() + 4, bitmap.GetHeight() + 4);
    // Shadow colour above and to the left, highlight below and to the right, make the picture look
    // sunken.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW)));
    dc.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetRight(), frame.GetTop());
    dc.DrawLine(frame.GetLeft(), frame.GetTop(), frame.GetLeft(), frame.GetBottom());
    dc.SetPen(wxPen(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT)));
    dc.DrawLine(frame.GetLeft(), frame.GetBottom(), frame.GetRight() + 1, frame.GetBottom());
    dc.DrawLine(frame.GetRight(), frame.GetTop(), frame.GetRight(), frame.GetBottom());

    if (!item)
    {
        // The new item goes back through the reference; the browser then either adds it to the
        // cache or deletes it.
        item = new wxFileBrowserCacheItemImage(key);
        item->Touch();
    }
    if (!fromCache)
    {
        // An item of another class can hold no picture; it only gets a new stamp.
        if (auto* imageItem = wxDynamicCast(item, wxFileBrowserCacheItemImage))
        {
            imageItem->m_imageWidth = width;
            imageItem->m_imageHeight = height;
            imageItem->m_image = image;
        }
        // Without a fresh stamp, an outdated item updated in place would stay invalid and be
        // decoded at every selection.
        item->Touch();
    }
    return true;
}

bool wxFileBrowserPluginImage::OnDoubleClick(wxFileBrowserWindow* browser, const wxString&, const wxPoint&)
{
    // Works only when the dialog is the browser's direct parent. This bypasses the dialog's OnOK,
    // but OnMouse has already made sure that a file is selected.
    if (auto* dialog = wxDynamicCast(browser->GetParent(), wxDialog))
    {
        if (dialog->IsModal())
            dialog->EndModal(wxID_OK);
    }
    return true;
}

bool wxFileBrowserPluginImage::OnBrowserActivate(wxFileBrowserWindow*, const wxString&)
{
    // Only an 8-bit display needs a palette realised; GTK has none.
    return true;
}

// --- The preview pane -------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxFileBrowserPreviewWindow, wxScrolledWindow);

// EVT_MOUSE_EVENTS also delivers plain movement, so OnMouse has to pick out the clicks.
wxBEGIN_EVENT_TABLE(wxFileBrowserPreviewWindow, wxScrolledWindow)
    EVT_PAINT(wxFileBrowserPreviewWindow::OnPaint)
    EVT_ERASE_BACKGROUND(wxFileBrowserPreviewWindow::OnEraseBackground)
    EVT_MOUSE_EVENTS(wxFileBrowserPreviewWindow::OnMouse)
wxEND_EVENT_TABLE()

wxFileBrowserPreviewWindow::wxFileBrowserPreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                       const wxSize& size, long style, const wxString& name)
{
    // wxAutoBufferedPaintDC needs this style, and it is set before Create so that the window
    // starts out with it.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    // The layout centres the picture, so a resize moves it and the whole pane has to be repainted.
    Create(parent, id, pos, size, style | wxFULL_REPAINT_ON_RESIZE, name);
}

wxFileBrowserWindow* wxFileBrowserPreviewWindow::FindBrowser() const
{
    // Climbs the parents because a factory's container may sit between the pane and the browser.
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
    {
        if (auto* browser = wxDynamicCast(w, wxFileBrowserWindow))
            return browser;
    }
    return nullptr;
}

wxSize wxFileBrowserPreviewWindow::PreviewSize() const
{
    if (wxFileBrowserWindow* browser = FindBrowser())
        return browser->GetPreviewSize();
    return wxSize(ScaleByDisplay(200), ScaleByDisplay(200));
}

// Places the picture centred with the caption below it. With a preview of 200 by 200, margin 5,
// caption 30 and a client area of 300 by 300, the picture starts at (50, 32), the caption at (5,
// 237), and the total is 210 by 245.
void wxFileBrowserPreviewWindow::GetLayout(wxRect& imageRect, wxRect& captionRect, wxRect& totalRect) const
{
    const wxSize client = GetClientSize();
    const wxSize preview = PreviewSize();
    const int caption = ScaleByDisplay(30, const_cast<wxFileBrowserPreviewWindow*>(this));
    const int margin = ScaleByDisplay(5, const_cast<wxFileBrowserPreviewWindow*>(this));
    // When the client area is too small the offset stays at 0, so that scrolling can still reach
    // the top left of the picture.
    imageRect = wxRect(std::max(0, (client.x - preview.x) / 2),
                       std::max(0, (client.y - (preview.y + margin + caption)) / 2), preview.x, preview.y);
    captionRect = wxRect(margin, imageRect.y + preview.y + margin, client.x - 2 * margin, caption);
    totalRect = wxRect(0, 0, preview.x + 2 * margin, preview.y + 3 * margin + caption);
}

void wxFileBrowserPreviewWindow::MakeBuffer()
{
    const wxSize size = PreviewSize();
    // A new bitmap has undefined contents, so both callers clear it before use. It is kept as long
    // as the size is unchanged.
    if (!m_buffer.IsOk() || m_buffer.GetSize() != size)
        m_buffer = wxBitmap(size.x, size.y);
}

// The plug-in must not be null. It draws in buffer coordinates from (0, 0) and knows nothing of
// scrolling or of the pane's layout.
bool wxFileBrowserPreviewWindow::Render(const wxString& path, wxFileBrowserPlugin* plugin,
                                        wxFileBrowserCacheItem*& item)
{
    wxBusyCursor busy;
    m_caption = wxFileName(path).GetFullName();
    MakeBuffer();
    // Holds the bitmap only until this function returns, which leaves m_buffer free for OnPaint.
    wxMemoryDC dc(m_buffer);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    return plugin->DrawPreview(FindBrowser(), path, dc, wxRect(wxPoint(0, 0), m_buffer.GetSize()), item);
}

bool wxFileBrowserPreviewWindow::ClearPreview()
{
    m_caption.clear();
    MakeBuffer();
    wxMemoryDC dc(m_buffer);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    return true;
}

void wxFileBrowserPreviewWindow::OnPaint(wxPaintEvent&)
{
    wxAutoBufferedPaintDC dc(this);
    // Shifts the origin by the scroll position, so the layout below can ignore scrolling.
    DoPrepareDC(dc);
    dc.SetBackground(wxBrush(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE)));
    dc.Clear();
    wxRect imageRect, captionRect, totalRect;
    GetLayout(imageRect, captionRect, totalRect);
    if (m_buffer.IsOk())
        dc.DrawBitmap(m_buffer, imageRect.x + std::max(0, (imageRect.width - m_buffer.GetWidth()) / 2),
                      imageRect.y + std::max(0, (imageRect.height - m_buffer.GetHeight()) / 2), true);
    wxFileBrowserWindow* browser = FindBrowser();
    // The caption is a bare file name, so CanHandleFile sees no folder here, and a plug-in that
    // judges by folder may not be found.
    wxFileBrowserPlugin* plugin = browser && !m_caption.empty() ? browser->FindPlugin(m_caption) : nullptr;
    if (!(plugin && plugin->DrawCaption(browser, m_caption, dc, captionRect)))
        wxFileBrowserPlugin::DrawCentredText(m_caption, dc, captionRect);
}

void wxFileBrowserPreviewWindow::OnMouse(wxMouseEvent& event)
{
    wxFileBrowserWindow* browser = FindBrowser();
    if (!browser)
        return;
    const wxString path = browser->GetFilePath();
    if (path.empty())
        return;
    wxFileBrowserPlugin* plugin = browser->FindPlugin(path);
    if (!plugin)
        return;
    // A double click arrives after an ordinary press, so the plug-in gets OnLeftClick first and
    // then OnDoubleClick. Positions are relative to the pane's client area, with neither the
    // scroll position nor the picture's offset taken into account.
    if (event.LeftDClick())
        plugin->OnDoubleClick(browser, path, event.GetPosition());
    else if (event.LeftDown())
        plugin->OnLeftClick(browser, path, event.GetPosition());
    else if (event.RightDown())
        plugin->OnRightClick(browser, path, event.GetPosition());
}
