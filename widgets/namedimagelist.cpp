/*
 * Keeps images under names and finds or makes them in the size a caller needs. A wxNamedImageList
 * ties names to indexes in one toolkit image list; a wxImageListManager holds several of these,
 * told apart by width, and can scale an image from one into another. A wxMultiSizeBitmapList
 * instead holds items that each carry their own sizes, and FillImageList pours them into a named
 * list at one common size. Lookups report a missing name as -1 or as an empty bitmap or icon, and
 * an index means something only within the list it came from.
 */
#include "widgets/namedimagelist.h"

#include <wx/image.h>
#include <wx/imaglist.h>

#include <cmath>

#include "base/graphics/displayscale.h"

// ---------------------------------------------------------------------------
// wxNamedImageList

wxNamedImageList::wxNamedImageList(const wxSize& size, wxImageList* imageList, bool ownsImageList)
    : m_imageList(imageList), m_size(size), m_ownsImageList(ownsImageList)
{
}

wxNamedImageList::~wxNamedImageList()
{
    Release();
}

// Deletes the image list only when it is owned; a borrowed one is just forgotten. The names go
// too, as their indexes belong to that list. With the pointer and the flag reset, a second call
// has nothing left to delete.
void wxNamedImageList::Release()
{
    if (m_ownsImageList)
        delete m_imageList;
    m_imageList = nullptr;
    m_ownsImageList = false;
    m_names.clear();
}

void wxNamedImageList::SetImageList(wxImageList* imageList, bool ownsImageList)
{
    Release();
    m_imageList = imageList;
    m_ownsImageList = ownsImageList;
}

void wxNamedImageList::CreateImageList(const wxSize& size)
{
    m_size = size;
    // Asks for masks; the 1 is only the initial capacity, so the list starts without images.
    m_imageList = new wxImageList(size.x, size.y, true, 1);
    m_ownsImageList = true;
}

bool wxNamedImageList::AddBitmap(const wxString& name, const wxBitmap& bitmap)
{
    // A name already in use is refused, and its existing image stays as it was.
    if (!m_imageList || HasName(name))
        return false;
    m_names[name] = m_imageList->Add(bitmap);
    return true;
}

bool wxNamedImageList::AddIcon(const wxString& name, const wxIcon& icon)
{
    if (!m_imageList || HasName(name))
        return false;
    m_names[name] = m_imageList->Add(icon);
    return true;
}

int wxNamedImageList::GetIndex(const wxString& name) const
{
    // Without an image list the answer is -1 whatever the names say, so GetBitmap and GetIcon need
    // no null check of their own once the index is not negative.
    if (!m_imageList)
        return -1;
    auto found = m_names.find(name);
    return found == m_names.end() ? -1 : found->second;
}

wxBitmap wxNamedImageList::GetBitmap(const wxString& name) const
{
    const int index = GetIndex(name);
    return index < 0 ? wxBitmap() : m_imageList->GetBitmap(index);
}

wxIcon wxNamedImageList::GetIcon(const wxString& name) const
{
    const int index = GetIndex(name);
    return index < 0 ? wxIcon() : m_imageList->GetIcon(index);
}

int wxNamedImageList::GetImageCount() const
{
    return m_imageList ? m_imageList->GetImageCount() : 0;
}

// Lets go of the image list itself, so nothing can be added until another is set or created.
// RemoveAll, by contrast, keeps the list and only empties it, even when it is borrowed.
void wxNamedImageList::Clear()
{
    Release();
}

void wxNamedImageList::RemoveAll()
{
    if (m_imageList)
        m_imageList->RemoveAll();
    m_names.clear();
}

// ---------------------------------------------------------------------------
// wxImageListManager

wxImageListManager::~wxImageListManager()
{
    Clear();
}

// Deletes the named lists, and with them the image lists they own, so pointers handed out earlier
// are invalid afterwards.
void wxImageListManager::Clear()
{
    for (wxNamedImageList* list : m_lists)
        delete list;
    m_lists.clear();
}

wxNamedImageList* wxImageListManager::FindImageList(const wxSize& size) const
{
    // Only the width is compared: a request for 16 x 15 finds a list made for 16 x 16. A width of
    // -1 takes the first list there is.
    for (wxNamedImageList* list : m_lists)
        if (size.x == -1 || list->GetSize().x == size.x)
            return list;
    return nullptr;
}

wxImageList* wxImageListManager::GetImageList(const wxSize& size) const
{
    wxNamedImageList* list = FindImageList(size);
    return list ? list->GetImageList() : nullptr;
}

wxNamedImageList* wxImageListManager::FindOrCreateImageList(const wxSize& size)
{
    if (wxNamedImageList* list = FindImageList(size))
        return list;
    // The new list takes the full requested size and owns its images. Later requests of the same
    // width share it, whatever their height.
    auto* list = new wxNamedImageList(size, new wxImageList(size.x, size.y, true, 1), true);
    m_lists.push_back(list);
    return list;
}

wxImageList* wxImageListManager::GetOrCreateImageList(const wxSize& size)
{
    return FindOrCreateImageList(size)->GetImageList();
}

bool wxImageListManager::AddBitmap(const wxString& name, const wxBitmap& bitmap)
{
    // The bitmap's own width picks the list. Names are unique within a list but not across the
    // manager, so one name can stand for the same picture in several widths, which is what the
    // scaling below draws on.
    return FindOrCreateImageList(bitmap.GetSize())->AddBitmap(name, bitmap);
}

bool wxImageListManager::AddIcon(const wxString& name, const wxIcon& icon)
{
    return FindOrCreateImageList(icon.GetSize())->AddIcon(name, icon);
}

int wxImageListManager::GetIndex(const wxString& name, const wxSize& size) const
{
    wxNamedImageList* list = FindImageList(size);
    return list ? list->GetIndex(name) : -1;
}

wxBitmap wxImageListManager::GetBitmap(const wxString& name, const wxSize& size) const
{
    wxNamedImageList* list = FindImageList(size);
    return list ? list->GetBitmap(name) : wxBitmap();
}

wxIcon wxImageListManager::GetIcon(const wxString& name, const wxSize& size) const
{
    wxNamedImageList* list = FindImageList(size);
    return list ? list->GetIcon(name) : wxIcon();
}

int wxImageListManager::GetScaledIndex(const wxString& name, const wxSize& size)
{
    // A scaled image is stored under its name, so the work is done once and later calls end at
    // this first lookup. When scaling fails, index is still -1 and is returned as it is.
    const int index = GetIndex(name, size);
    if (index != -1 || !AddScaledImage(name, size))
        return index;
    return GetIndex(name, size);
}

wxBitmap wxImageListManager::GetScaledBitmap(const wxString& name, const wxSize& size)
{
    const int index = GetScaledIndex(name, size);
    return index < 0 ? wxBitmap() : GetBitmap(name, size);
}

wxIcon wxImageListManager::GetScaledIcon(const wxString& name, const wxSize& size)
{
    const int index = GetScaledIndex(name, size);
    return index < 0 ? wxIcon() : GetIcon(name, size);
}

bool wxImageListManager::AddScaledImage(const wxString& name, const wxSize& size)
{
    // Made before the bitmap is added, so that the list gets the requested size; the scaled bitmap
    // may have another height. The list stays even if no source is found below.
    FindOrCreateImageList(size);
    wxNamedImageList* largest = nullptr;
    if (FindLargestListWithName(name, largest) == -1)
        return false;
    const wxBitmap source = largest->GetBitmap(name);
    if (!source.IsOk())
        return false;
    // The width is met exactly and the height follows the source's proportions, rounded to the
    // nearest pixel; size.y plays no part. A 24 x 16 source scaled to width 16 gives 10.67 + 0.5,
    // cut to 11.
    const int width = size.x;
    const int height = int(double(source.GetHeight()) * width / source.GetWidth() + 0.5);
    wxImage image = source.ConvertToImage();
    // Smoothing mixes neighbouring pixels, and mixed colours would no longer match the mask
    // colour, leaving a fringe. Turned into alpha first, the transparency is smoothed along with
    // the picture.
    if (image.HasMask())
        image.InitAlpha();
    image.Rescale(width, height, wxIMAGE_QUALITY_HIGH);
    return AddBitmap(name, wxBitmap(image));
}

int wxImageListManager::FindLargestListWithName(const wxString& name, wxNamedImageList*& list) const
{
    list = nullptr;
    int index = -1;
    for (wxNamedImageList* candidate : m_lists)
    {
        if (!candidate->GetImageList() || !candidate->HasName(name))
            continue;
        // The widest list is the best source, as scaling down loses less than scaling up. Between
        // equal widths the one added first stays.
        if (!list || candidate->GetSize().x > list->GetSize().x)
        {
            list = candidate;
            index = candidate->GetIndex(name);
        }
    }
    return index;
}

bool wxImageListManager::FindNearestSizes(int width, wxNamedImageList*& smaller, int& smallerPercent,
                                          wxNamedImageList*& larger, int& largerPercent) const
{
    smaller = larger = nullptr;
    smallerPercent = largerPercent = 0;
    if (width == 0)
        return false;
    // Differences are measured against the requested width: for width 20, lists of 16 and 24 are
    // both 20 percent off.
    auto percent = [width](int difference) { return int(std::lround(difference * 100.0 / width)); };
    for (wxNamedImageList* list : m_lists)
    {
        if (!list->GetImageList() || list->GetImageCount() == 0)
            continue;
        const int d = list->GetSize().x;
        // A list of exactly the requested width passes this test and the next one, so it becomes
        // both smaller and larger, at 0 percent each. Lists without images were skipped above, as
        // they have nothing to offer.
        if (d <= width && (!smaller || width - d < width - smaller->GetSize().x))
        {
            smaller = list;
            smallerPercent = percent(width - d);
        }
        if (d >= width && (!larger || d - width < larger->GetSize().x - width))
        {
            larger = list;
            largerPercent = percent(d - width);
        }
    }
    return smaller || larger;
}

int wxImageListManager::GetBitmapScalingMode()
{
    return GetBitmapSizeMode();
}

int wxImageListManager::GetBitmapScalingTolerance()
{
    return GetBitmapSizeTolerance();
}

bool wxImageListManager::GetPreferSmallerBitmap()
{
    return GetPreferSmallerBitmapSize();
}

wxSize wxImageListManager::GetBestSize(const wxSize& size, wxWindow* window) const
{
    const wxSize scaled = ScaleSizeByDisplay(size, window);
    if (wxNamedImageList* exact = FindImageList(size))
        if (exact->GetImageCount() > 0)
            return scaled;
    // Mode 0 keeps the scaled size, mode 1 takes the nearest list however far off it is, and other
    // modes take it only within the tolerance. For a scaled width of 30 with lists of 24 and 32,
    // the differences are 20 and 7 percent, so 32 is chosen; under a tolerance of 5 the answer
    // stays 30.
    const int mode = GetBitmapScalingMode();
    if (mode == 0)
        return scaled;
    wxNamedImageList *smaller = nullptr, *larger = nullptr;
    int smallerPercent = 0, largerPercent = 0;
    if (!FindNearestSizes(scaled.x, smaller, smallerPercent, larger, largerPercent))
        return scaled;
    auto accepted = [mode](int percent) { return mode == 1 || percent <= GetBitmapScalingTolerance(); };
    wxNamedImageList* chosen = nullptr;
    int percent = 0;
    if (smaller && larger)
    {
        // Equally far on both sides, as 16 and 24 are from 20, the user preference decides.
        if (smallerPercent == largerPercent)
        {
            chosen = GetPreferSmallerBitmap() ? smaller : larger;
            percent = smallerPercent;
        }
        else if (smallerPercent < largerPercent)
        {
            chosen = smaller;
            percent = smallerPercent;
        }
        else
        {
            chosen = larger;
            percent = largerPercent;
        }
    }
    else
    {
        // FindNearestSizes returned true, so at least one of the two is set and chosen cannot be
        // null.
        chosen = smaller ? smaller : larger;
        percent = smaller ? smallerPercent : largerPercent;
    }
    return accepted(percent) ? chosen->GetSize() : scaled;
}

// ---------------------------------------------------------------------------
// wxMultiSizeBitmapList

wxMultiSizeBitmapList& wxMultiSizeBitmapList::operator=(const wxMultiSizeBitmapList& other)
{
    if (this != &other)
    {
        m_items = other.m_items;
        // The index is derived from the items, so it is built afresh here and not copied.
        RebuildIndex();
    }
    return *this;
}

void wxMultiSizeBitmapList::Add(const wxMultiSizeBitmap& item)
{
    m_items.push_back(item);
    const wxString& name = item.GetName();
    // An item without a name is kept in the list but cannot be looked up by name. The item has
    // already been appended, so its index is the count less one: the third item gets 2.
    if (!name.empty() && !m_names.count(name))
        m_names[name] = int(m_items.size()) - 1;
}

bool wxMultiSizeBitmapList::Add(const wxString& name, const wxBitmap& bitmap)
{
    wxMultiSizeBitmap item;
    item.AddBitmap(bitmap);
    item.SetName(name);
    Add(item);
    return true;
}

void wxMultiSizeBitmapList::RebuildIndex()
{
    m_names.clear();
    for (size_t i = 0; i < m_items.size(); ++i)
        if (!m_items[i].GetName().empty())
            m_names[m_items[i].GetName()] = int(i);
}

int wxMultiSizeBitmapList::GetIndex(const wxString& name) const
{
    auto found = m_names.find(name);
    return found == m_names.end() ? -1 : found->second;
}

wxMultiSizeBitmap* wxMultiSizeBitmapList::Find(const wxString& name)
{
    const int index = GetIndex(name);
    // Points at the stored item and not at a copy, so changes made through it reach the list. Do
    // not hold it across changes to the list.
    return index < 0 ? nullptr : &m_items[size_t(index)];
}

wxBitmap wxMultiSizeBitmapList::GetBitmap(const wxString& name, const wxSize& size)
{
    wxMultiSizeBitmap* item = Find(name);
    return item ? item->GetBitmap(size) : wxBitmap();
}

wxIcon wxMultiSizeBitmapList::GetIcon(const wxString& name, const wxSize& size)
{
    wxIcon icon;
    const wxBitmap bitmap = GetBitmap(name, size);
    if (bitmap.IsOk())
        icon.CopyFromBitmap(bitmap);
    return icon;
}

wxSize wxMultiSizeBitmapList::GetImageSize(const wxSize& size, wxWindow* window)
{
    const wxSize scaled = ScaleSizeByDisplay(size, window);
    if (m_items.empty())
        return scaled;
    // The first item speaks for the whole list: its sizes decide, and the others are expected to
    // come in similar ones. When no size is chosen, the scaled size is used.
    const wxMultiSizeBitmapItemArray& items = m_items[0].GetItems();
    const int index = items.ChooseSizeFromList(scaled);
    return index < 0 ? scaled : items[size_t(index)].m_size;
}

bool wxMultiSizeBitmapList::FillImageList(wxNamedImageList& target, const wxSize& size, wxWindow* window)
{
    // Without a window the size is taken as given, with no scaling for the display. All items are
    // then fetched at this one size, because the images of a list share their dimensions.
    const wxSize imageSize = window ? GetImageSize(size, window) : size;
    if (!target.GetImageList())
        target.CreateImageList(imageSize);
    for (wxMultiSizeBitmap& item : m_items)
    {
        const wxString& name = item.GetName();
        if (name.empty())
            continue;
        const wxBitmap bitmap = item.GetBitmap(imageSize);
        // Testing the name before Add keeps images already in the target and avoids adding one
        // that no name would reach. MapName then records the index Add returned.
        if (bitmap.IsOk() && !target.HasName(name))
            target.MapName(name, target.GetImageList()->Add(bitmap));
    }
    return true;
}
