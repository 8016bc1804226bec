// The images of a tab strip's tabs: the image list, whether the strip owns
// it, and each tab's index into it (-1 for none).
#pragma once

#include <wx/dynarray.h>
#include <wx/gdicmn.h>

class wxBitmap;
class wxColour;
class wxImageList;

class pmTabImages
{
public:
    pmTabImages() = default;
    pmTabImages(const pmTabImages&) = delete;
    pmTabImages& operator=(const pmTabImages&) = delete;
    ~pmTabImages();

    wxImageList* GetList() const { return m_list; }
    // Deletes a previous owned list; the new one is not owned. False when
    // the list is the one already set.
    bool SetList(wxImageList* list);
    void SetOwned(bool owned) { m_owned = owned; }

    int GetImage(int tab) const { return m_images[tab]; }
    void SetImage(int tab, int image) { m_images[tab] = image; }
    void InsertTab(int tab, int image) { m_images.Insert(image, tab); }
    void RemoveTab(int tab) { m_images.RemoveAt(tab); }
    void RemoveAllTabs() { m_images.Clear(); }

    bool HasImage(int tab) const;
    // The size of a tab's image; (0, 0) without a list or an image.
    wxSize GetImageSize(int tab) const;
    // The tab's image over a background colour; a null bitmap without one.
    wxBitmap Render(int tab, const wxColour& background) const;

private:
    wxImageList* m_list = nullptr;
    bool m_owned = false;
    wxArrayInt m_images;
};
