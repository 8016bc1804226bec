/*
 * Keeps one image index per tab beside an image list that all tabs share, and renders a tab's
 * image into a new bitmap on request.
 */
#include "framework/panes/tabimages.h"

#include <wx/bitmap.h>
#include <wx/brush.h>
#include <wx/dcmemory.h>
#include <wx/imaglist.h>

pmTabImages::~pmTabImages()
{
    if (m_owned)
        delete m_list;
}

bool pmTabImages::SetList(wxImageList* list)
{
    // Leaving before the delete keeps a list that is set again alive, with its ownership
    // unchanged.
    if (list == m_list)
        return false;
    if (m_owned)
        delete m_list;
    m_list = list;
    // A caller that hands the list over calls SetOwned(true) after this.
    m_owned = false;
    return true;
}

bool pmTabImages::HasImage(int tab) const
{
    return m_list && m_images[tab] != -1;
}

wxSize pmTabImages::GetImageSize(int tab) const
{
    int width = 0, height = 0;
    if (HasImage(tab))
        m_list->GetSize(m_images[tab], width, height);
    return wxSize(width, height);
}

wxBitmap pmTabImages::Render(int tab, const wxColour& background) const
{
    wxBitmap bitmap;
    if (!HasImage(tab))
        return bitmap;
    const wxSize size = GetImageSize(tab);
    bitmap.Create(size.x, size.y);
    wxMemoryDC memory(bitmap);
    memory.SetBackground(wxBrush(background));
    memory.Clear();
    m_list->Draw(m_images[tab], memory, 0, 0, wxIMAGELIST_DRAW_TRANSPARENT);
    // Detaches the finished bitmap from the device context before it is returned.
    memory.SelectObject(wxNullBitmap);
    return bitmap;
}
