/*
 * Serves one picture at whatever size is asked for, as a bitmap or an icon. A request runs through
 * GetBitmap to FindOrCreateSize, which settles on an item index, and then to GetItemBitmap, which
 * hands out that item's picture, loading it if needed. Matching goes by width alone. A picture
 * made by rescaling is kept as a new item, so a request can change the set and the same width is
 * found directly next time.
 */
#include "base/graphics/multisizebitmap.h"

#include <wx/artprov.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <algorithm>

#include "base/graphics/displayscale.h"

// ---------------------------------------------------------------------------
// Items

wxMultiSizeBitmapItem::wxMultiSizeBitmapItem(const wxString& id, int kind, const wxSize& size)
    : m_size(size), m_id(id), m_kind(kind)
{
}

// An invalid bitmap is recorded with width -1, which FindLargestItem passes over, so it never
// becomes the source for rescaling.
wxMultiSizeBitmapItem::wxMultiSizeBitmapItem(const wxBitmap& bitmap)
    : m_size(bitmap.IsOk() ? bitmap.GetSize() : wxSize(-1, -1)),
      m_bitmap(bitmap),
      m_kind(wxMSB_SOURCE_BITMAP)
{
}

wxMultiSizeBitmapItem::wxMultiSizeBitmapItem(const unsigned char* data, int length,
                                             const wxSize& size)
    : m_size(size), m_data(data), m_dataLength(length), m_kind(wxMSB_SOURCE_PNG_DATA)
{
}

bool wxMultiSizeBitmapItem::EnsureLoaded()
{
    // This test is what makes bitmap-kind items succeed: they have no loader below, so one holding
    // an invalid bitmap falls to the default case and fails.
    if (m_bitmap.IsOk())
        return true;
    switch (m_kind)
    {
        case wxMSB_SOURCE_ART:
        {
            wxBitmap bitmap = wxArtProvider::GetBitmap(m_id, wxART_OTHER, m_size);
            if (!bitmap.IsOk())
                return false;
            m_bitmap = bitmap;
            // The provider may answer with another size than asked for;
            // the item is known by what it really holds.
            m_size = bitmap.GetSize();
            return true;
        }
        case wxMSB_SOURCE_PNG_DATA:
        {
            // Missing or empty data leaves m_bitmap invalid. After a successful load m_size still
            // holds what the caller declared, even if the decoded picture measures differently.
            if (m_data && m_dataLength > 0)
            {
                wxMemoryInputStream stream(m_data, m_dataLength);
                wxImage image;
                if (image.LoadFile(stream, wxBITMAP_TYPE_PNG, -1) && image.IsOk())
                    m_bitmap = wxBitmap(image);
            }
            return m_bitmap.IsOk();
        }
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------
// Item array

wxMultiSizeBitmapItemArray::wxMultiSizeBitmapItemArray(const wxMultiSizeBitmapItemArray& other)
{
    // Each array deletes its own items, so the items themselves must be copied; sharing the
    // pointers would delete them twice. PNG bytes are still shared between the copies, since an
    // item holds only their address.
    for (const wxMultiSizeBitmapItem* item : other.m_items)
        m_items.push_back(new wxMultiSizeBitmapItem(*item));
}

wxMultiSizeBitmapItemArray& wxMultiSizeBitmapItemArray::operator=(
    const wxMultiSizeBitmapItemArray& other)
{
    // Without this test, self-assignment would delete the items before copying them.
    if (this != &other)
    {
        Clear();
        for (const wxMultiSizeBitmapItem* item : other.m_items)
            m_items.push_back(new wxMultiSizeBitmapItem(*item));
    }
    return *this;
}

wxMultiSizeBitmapItemArray::~wxMultiSizeBitmapItemArray()
{
    Clear();
}

// Items live on the heap one by one, so a reference to an item or its bitmap survives later
// additions, though not RemoveAt or Clear.
void wxMultiSizeBitmapItemArray::Add(const wxMultiSizeBitmapItem& item)
{
    m_items.push_back(new wxMultiSizeBitmapItem(item));
}

// The index must be below the count. Items after it move down by one, so indices kept from earlier
// lookups go stale.
void wxMultiSizeBitmapItemArray::RemoveAt(size_t index)
{
    delete m_items[index];
    m_items.erase(m_items.begin() + index);
}

void wxMultiSizeBitmapItemArray::Clear()
{
    for (wxMultiSizeBitmapItem* item : m_items)
        delete item;
    m_items.clear();
}

// Height is ignored: a 16 x 16 item answers a request for 16 x 32.
int wxMultiSizeBitmapItemArray::FindItemBySize(const wxSize& size) const
{
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->m_size.x == size.x)
            return static_cast<int>(i);
    return -1;
}

int wxMultiSizeBitmapItemArray::FindLargestItem() const
{
    int best = -1;
    int bestWidth = -1;
    // The strict comparison keeps the first of equal widths: 16, 48, 48 gives index 1.
    for (size_t i = 0; i < m_items.size(); ++i)
        if (m_items[i]->m_size.x > bestWidth)
        {
            bestWidth = m_items[i]->m_size.x;
            best = static_cast<int>(i);
        }
    return best;
}

// Widths are listed in item order, so a position in this list is also an item index; the two
// lookups below rely on that.
wxArrayInt wxMultiSizeBitmapItemArray::Widths() const
{
    wxArrayInt widths;
    for (const wxMultiSizeBitmapItem* item : m_items)
        widths.Add(item->m_size.x);
    return widths;
}

bool wxMultiSizeBitmapItemArray::FindNearestItems(int request, int& lowerIndex, int& lowerPercent,
                                                  int& upperIndex, int& upperPercent) const
{
    return wbDisplayScaleDetail::FindNearestIndices(Widths(), request, lowerIndex, lowerPercent,
                                                    upperIndex, upperPercent);
}

int wxMultiSizeBitmapItemArray::ChooseSizeFromList(const wxSize& request) const
{
    return wbDisplayScaleDetail::ChooseIndex(Widths(), request.x);
}

// Only pointers move, so references to items stay good while indices change. The stable sort keeps
// equal widths in their order, which matters because FindItemBySize returns the first match.
void wxMultiSizeBitmapItemArray::SortBySize()
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [](const wxMultiSizeBitmapItem* a, const wxMultiSizeBitmapItem* b) {
                         return a->m_size.x < b->m_size.x;
                     });
}

// ---------------------------------------------------------------------------
// The set

wxMultiSizeBitmap::wxMultiSizeBitmap(const wxString& name, const wxString& id, int kind,
                                     int size1, int size2, int size3, int size4, int size5,
                                     int size6)
{
    Create(name, id, kind, size1, size2, size3, size4, size5, size6);
}

wxMultiSizeBitmap::wxMultiSizeBitmap(const wxString& id, int kind, int size1, int size2,
                                     int size3, int size4, int size5, int size6)
{
    Create(id, id, kind, size1, size2, size3, size4, size5, size6);
}

wxMultiSizeBitmap::wxMultiSizeBitmap(const wxString& name, const wxString& id, int kind,
                                     const wxSize& size1, const wxSize& size2,
                                     const wxSize& size3, const wxSize& size4,
                                     const wxSize& size5, const wxSize& size6)
{
    Create(name, id, kind, size1, size2, size3, size4, size5, size6);
}

wxMultiSizeBitmap::wxMultiSizeBitmap(const wxString& id, int kind, const wxSize& size1,
                                     const wxSize& size2, const wxSize& size3,
                                     const wxSize& size4, const wxSize& size5,
                                     const wxSize& size6)
{
    Create(id, id, kind, size1, size2, size3, size4, size5, size6);
}

wxMultiSizeBitmap& wxMultiSizeBitmap::operator=(const wxMultiSizeBitmap& other)
{
    if (this != &other)
    {
        m_items = other.m_items;
        m_name = other.m_name;
    }
    return *this;
}

// Items already present are kept and the new ones go after them. Nothing is loaded here; each item
// only records where its picture comes from.
void wxMultiSizeBitmap::Create(const wxString& name, const wxString& id, int kind, int size1,
                               int size2, int size3, int size4, int size5, int size6)
{
    m_name = name;
    for (int size : {size1, size2, size3, size4, size5, size6})
        if (size > 0)
            m_items.Add(wxMultiSizeBitmapItem(id, kind, wxSize(size, size)));
}

void wxMultiSizeBitmap::Create(const wxString& name, const wxString& id, int kind,
                               const wxSize& size1, const wxSize& size2, const wxSize& size3,
                               const wxSize& size4, const wxSize& size5, const wxSize& size6)
{
    m_name = name;
    for (const wxSize& size : {size1, size2, size3, size4, size5, size6})
        if (size != wxSize(-1, -1))
            m_items.Add(wxMultiSizeBitmapItem(id, kind, size));
}

void wxMultiSizeBitmap::AddBitmap(const wxBitmap& bitmap)
{
    m_items.Add(wxMultiSizeBitmapItem(bitmap));
}

void wxMultiSizeBitmap::AddPNGData(const unsigned char* data, int length, const wxSize& size)
{
    m_items.Add(wxMultiSizeBitmapItem(data, length, size));
}

// A failed load is not reported here: the reference then leads to an invalid bitmap, so callers
// check IsOk.
wxBitmap& wxMultiSizeBitmap::GetItemBitmap(size_t index)
{
    wxMultiSizeBitmapItem& item = m_items[index];
    item.EnsureLoaded();
    return item.m_bitmap;
}

wxBitmap* wxMultiSizeBitmap::GetFirstBitmap()
{
    if (m_items.IsEmpty())
        return nullptr;
    return &GetItemBitmap(0);
}

int wxMultiSizeBitmap::FindOrCreateSize(const wxSize& size)
{
    int index = m_items.FindItemBySize(size);
    if (index != -1)
    {
        m_items[index].EnsureLoaded();
        return index;
    }
    // The item chosen here is returned as it is, not rescaled, so the bitmap can differ in size
    // from the request.
    index = m_items.ChooseSizeFromList(size);
    if (index != -1)
        return index;

    // Nothing near enough: make the size from the largest picture.
    const int largest = m_items.FindLargestItem();
    if (largest == -1 || size.x <= 0)
        return -1;
    wxMultiSizeBitmapItem& source = m_items[largest];
    if (!source.EnsureLoaded())
        return -1;
    wxImage image = source.m_bitmap.ConvertToImage();
    if (!image.IsOk())
        return -1;
    // Turns the mask into alpha first, because smooth rescaling blends neighbouring pixels and
    // would mix the mask colour into the edges.
    if (image.HasMask())
        image.InitAlpha();
    const int width = size.x;
    // Keeps the proportions, rounding to the nearest pixel: a 48 x 36 source at width 22 gives
    // 16.5 + 0.5, so 17. The width comes from the bitmap because m_size may be only a declared
    // size.
    const int height = static_cast<int>(static_cast<double>(image.GetHeight()) * width /
                                            source.m_bitmap.GetWidth() +
                                        0.5);
    // A very flat picture can round to height 0, as 100 x 2 does at width 10, and Rescale needs at
    // least 1.
    image.Rescale(width, std::max(height, 1), wxIMAGE_QUALITY_HIGH);
    m_items.Add(wxMultiSizeBitmapItem(wxBitmap(image)));
    return static_cast<int>(m_items.GetCount()) - 1;
}

wxBitmap wxMultiSizeBitmap::GetBitmap(const wxSize& size)
{
    int index = FindOrCreateSize(size);
    if (index == -1)
        return wxNullBitmap;
    return GetItemBitmap(index);
}

// The size is scaled for the window's display before the lookup, so items are matched against the
// scaled width.
wxBitmap wxMultiSizeBitmap::GetBitmapForWindow(const wxSize& size, wxWindow* window)
{
    return GetBitmap(ScaleSizeByDisplay(size, window));
}

// When no bitmap can be had, the icon comes back empty, so callers check IsOk.
wxIcon wxMultiSizeBitmap::GetIcon(const wxSize& size)
{
    wxIcon icon;
    wxBitmap bitmap = GetBitmap(size);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

wxIcon wxMultiSizeBitmap::GetIconForWindow(const wxSize& size, wxWindow* window)
{
    wxIcon icon;
    wxBitmap bitmap = GetBitmapForWindow(size, window);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}
