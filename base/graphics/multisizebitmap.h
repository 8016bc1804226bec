// One picture available at several square sizes (a tool image at 16, 24,
// 32, 48, 64 and 128 pixels, say). Each size is an item that knows where its
// picture comes from and loads it when first needed; asked for any size,
// the set gives that item, a nearby one by the display size-choice rule, or
// a new item rescaled from its largest picture.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <vector>

class wxWindow;

// Where an item's picture comes from.
enum
{
    wxMSB_SOURCE_BITMAP = 1,    // given when the item is made; never loaded
    wxMSB_SOURCE_ART = 2,       // the art provider, by id, client "wxART_OTHER_C"
    wxMSB_SOURCE_PNG_DATA = 5   // PNG bytes in memory (not owned by the item)
};

class wxMultiSizeBitmapItem
{
public:
    wxMultiSizeBitmapItem(const wxString& id, int kind, const wxSize& size);
    explicit wxMultiSizeBitmapItem(const wxBitmap& bitmap);
    // A PNG-kind item on bytes that the caller keeps alive.
    wxMultiSizeBitmapItem(const unsigned char* data, int length, const wxSize& size);
    wxMultiSizeBitmapItem(const wxMultiSizeBitmapItem& other) = default;
    wxMultiSizeBitmapItem& operator=(const wxMultiSizeBitmapItem& other) = default;

    // Loads the picture when it is not loaded yet; a failure is not
    // remembered, so the next call tries again.
    bool EnsureLoaded();

    wxSize m_size;
    wxString m_id;
    wxBitmap m_bitmap;
    const unsigned char* m_data = nullptr;
    int m_dataLength = 0;
    int m_kind = 0;
};

// An owning array of items, in the order they were added.
class wxMultiSizeBitmapItemArray
{
public:
    wxMultiSizeBitmapItemArray() = default;
    wxMultiSizeBitmapItemArray(const wxMultiSizeBitmapItemArray& other);
    wxMultiSizeBitmapItemArray& operator=(const wxMultiSizeBitmapItemArray& other);
    ~wxMultiSizeBitmapItemArray();

    size_t GetCount() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    wxMultiSizeBitmapItem& Item(size_t index) const { return *m_items[index]; }
    wxMultiSizeBitmapItem& operator[](size_t index) const { return *m_items[index]; }
    // Stores a copy of the item.
    void Add(const wxMultiSizeBitmapItem& item);
    void RemoveAt(size_t index);
    void Clear();

    // The first item whose width is the size's width, or -1.
    int FindItemBySize(const wxSize& size) const;
    // The first item of the greatest width, or -1 when none is above -1.
    int FindLargestItem() const;
    // As FindNearestSizes, giving item indices.
    bool FindNearestItems(int request, int& lowerIndex, int& lowerPercent, int& upperIndex,
                          int& upperPercent) const;
    // The item chosen by the size-choice rule, or -1.
    int ChooseSizeFromList(const wxSize& request) const;
    // Orders the items by ascending width.
    void SortBySize();

private:
    wxArrayInt Widths() const;
    std::vector<wxMultiSizeBitmapItem*> m_items;
};

class wxMultiSizeBitmap
{
public:
    wxMultiSizeBitmap() = default;
    // Sizes of 0 or below (or (-1, -1)) add no item.
    wxMultiSizeBitmap(const wxString& name, const wxString& id, int kind, int size1, int size2,
                      int size3, int size4, int size5, int size6);
    wxMultiSizeBitmap(const wxString& id, int kind, int size1, int size2, int size3, int size4,
                      int size5, int size6);
    wxMultiSizeBitmap(const wxString& name, const wxString& id, int kind, const wxSize& size1,
                      const wxSize& size2, const wxSize& size3, const wxSize& size4,
                      const wxSize& size5, const wxSize& size6);
    wxMultiSizeBitmap(const wxString& id, int kind, const wxSize& size1, const wxSize& size2,
                      const wxSize& size3, const wxSize& size4, const wxSize& size5,
                      const wxSize& size6);
    wxMultiSizeBitmap(const wxMultiSizeBitmap& other) = default;
    wxMultiSizeBitmap& operator=(const wxMultiSizeBitmap& other);

    void Create(const wxString& name, const wxString& id, int kind, int size1, int size2,
                int size3, int size4, int size5, int size6);
    void Create(const wxString& name, const wxString& id, int kind, const wxSize& size1,
                const wxSize& size2, const wxSize& size3, const wxSize& size4,
                const wxSize& size5, const wxSize& size6);

    void AddBitmap(const wxBitmap& bitmap);
    // Adds a PNG item on bytes that must outlive the set.
    void AddPNGData(const unsigned char* data, int length, const wxSize& size);

    // The item's bitmap, loaded when needed; the index must be valid.
    wxBitmap& GetItemBitmap(size_t index);
    // The first item's bitmap; null when the set is empty.
    wxBitmap* GetFirstBitmap();
    // The index of the item to use for the size, or -1.
    int FindOrCreateSize(const wxSize& size);
    wxBitmap GetBitmap(const wxSize& size);
    wxBitmap GetBitmapForWindow(const wxSize& size, wxWindow* window);
    wxIcon GetIcon(const wxSize& size);
    wxIcon GetIconForWindow(const wxSize& size, wxWindow* window);

    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    wxMultiSizeBitmapItemArray& GetItems() { return m_items; }
    const wxMultiSizeBitmapItemArray& GetItems() const { return m_items; }

private:
    wxMultiSizeBitmapItemArray m_items;
    wxString m_name;
};
