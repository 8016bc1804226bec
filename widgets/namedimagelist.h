// Image lists addressed by image name instead of index: one list of one
// size, a set of lists of several sizes that scales a missing size from the
// largest copy it has, and a set of multi-size pictures that fills a list.
// Names compare case-sensitively; a name already present is refused.
#pragma once

#include <wx/bitmap.h>
#include <wx/gdicmn.h>
#include <wx/icon.h>
#include <wx/string.h>

#include <unordered_map>
#include <vector>

#include "base/graphics/multisizebitmap.h"

class wxImageList;
class wxWindow;

class wxNamedImageList
{
public:
    explicit wxNamedImageList(const wxSize& size = wxDefaultSize, wxImageList* imageList = nullptr,
                              bool ownsImageList = false);
    virtual ~wxNamedImageList();
    wxNamedImageList(const wxNamedImageList&) = delete;
    wxNamedImageList& operator=(const wxNamedImageList&) = delete;

    // Lets go of the current list (deleted when owned), forgets its names.
    void SetImageList(wxImageList* imageList, bool ownsImageList);
    // Makes an owned list of the size; call it only while none is held.
    void CreateImageList(const wxSize& size);

    // False when there is no list or the name is taken (nothing is added).
    bool AddBitmap(const wxString& name, const wxBitmap& bitmap);
    bool AddIcon(const wxString& name, const wxIcon& icon);

    // -1, an invalid bitmap or icon for an unknown name or no list.
    int GetIndex(const wxString& name) const;
    wxBitmap GetBitmap(const wxString& name) const;
    wxIcon GetIcon(const wxString& name) const;
    bool HasName(const wxString& name) const { return m_names.count(name) != 0; }

    int GetImageCount() const;
    // Deletes an owned list and forgets it and its names.
    void Clear();
    // Empties the list (it stays) and forgets the names.
    void RemoveAll();

    wxImageList* GetImageList() const { return m_imageList; }
    const wxSize& GetSize() const { return m_size; }

    // Maps a name to an index already in the list.
    void MapName(const wxString& name, int index) { m_names[name] = index; }

private:
    void Release();

    wxImageList* m_imageList;
    wxSize m_size;
    bool m_ownsImageList;
    std::unordered_map<wxString, int> m_names;
};

// Several named lists, one for each image width (heights are not
// compared).
class wxImageListManager
{
public:
    wxImageListManager() = default;
    virtual ~wxImageListManager();
    wxImageListManager(const wxImageListManager&) = delete;
    wxImageListManager& operator=(const wxImageListManager&) = delete;

    // The first list of the width; a width of -1 takes the first list.
    wxNamedImageList* FindImageList(const wxSize& size) const;
    wxImageList* GetImageList(const wxSize& size) const;
    wxNamedImageList* FindOrCreateImageList(const wxSize& size);
    wxImageList* GetOrCreateImageList(const wxSize& size);

    // The process's bitmap scaling settings the size choice follows: the
    // mode (0 never another size, 1 always the nearest, else within the
    // tolerance), the tolerance in percent of the width, and which of two
    // equally near sizes wins.
    static int GetBitmapScalingMode();
    static int GetBitmapScalingTolerance();
    static bool GetPreferSmallerBitmap();

    // Into the list of the image's own size.
    bool AddBitmap(const wxString& name, const wxBitmap& bitmap);
    bool AddIcon(const wxString& name, const wxIcon& icon);

    int GetIndex(const wxString& name, const wxSize& size) const;
    wxBitmap GetBitmap(const wxString& name, const wxSize& size) const;
    wxIcon GetIcon(const wxString& name, const wxSize& size) const;
    // As above, making the size from the largest copy when it is missing.
    int GetScaledIndex(const wxString& name, const wxSize& size);
    wxBitmap GetScaledBitmap(const wxString& name, const wxSize& size);
    wxIcon GetScaledIcon(const wxString& name, const wxSize& size);
    // Scales the largest copy of the name to the requested width, keeping
    // its aspect ratio, into the list of that width.
    bool AddScaledImage(const wxString& name, const wxSize& size);

    void Clear();

    // Of the lists holding the name, the widest; the name's index in it.
    int FindLargestListWithName(const wxString& name, wxNamedImageList*& list) const;
    // The nearest lists not wider and not narrower than the width, each
    // with its distance in percent of the width.
    bool FindNearestSizes(int width, wxNamedImageList*& smaller, int& smallerPercent, wxNamedImageList*& larger,
                          int& largerPercent) const;
    // The image size to use for the request, by the bitmap size settings.
    wxSize GetBestSize(const wxSize& size, wxWindow* window = nullptr) const;

    size_t GetCount() const { return m_lists.size(); }

private:
    std::vector<wxNamedImageList*> m_lists;
};

// Named multi-size pictures.
class wxMultiSizeBitmapList
{
public:
    wxMultiSizeBitmapList() = default;
    wxMultiSizeBitmapList(const wxMultiSizeBitmapList& other) { *this = other; }
    wxMultiSizeBitmapList& operator=(const wxMultiSizeBitmapList& other);

    // An item whose name is empty or taken is kept but not found by name.
    void Add(const wxMultiSizeBitmap& item);
    bool Add(const wxString& name, const wxBitmap& bitmap);
    // Maps every named item again, the last of equal names winning.
    void RebuildIndex();

    int GetIndex(const wxString& name) const;
    wxMultiSizeBitmap* Find(const wxString& name);
    wxBitmap GetBitmap(const wxString& name, const wxSize& size);
    wxIcon GetIcon(const wxString& name, const wxSize& size);
    // The size the first item would give for the size scaled to the
    // window's display; that scaled size when it gives none.
    wxSize GetImageSize(const wxSize& size, wxWindow* window);
    // Adds every named item not yet in the target at the size (or the
    // size chosen for the window).
    bool FillImageList(wxNamedImageList& target, const wxSize& size, wxWindow* window = nullptr);

    size_t GetCount() const { return m_items.size(); }

private:
    std::vector<wxMultiSizeBitmap> m_items;
    std::unordered_map<wxString, int> m_names;
};
