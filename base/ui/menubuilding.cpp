/*
 * Walks menu trees recursively to set fonts or to copy items into new menus. BuildMenuFromMenuBar
 * relies on CopyMenuItems for each submenu, so the source menus stay untouched and keep their
 * owners. Each copied submenu is attached to an item of the new menu and is deleted along with it.
 */
#include "base/ui/menubuilding.h"

#include <wx/menu.h>
#include <wx/font.h>
#include <wx/intl.h>

void SetMenuFont(wxMenu* menu, const wxFont& font)
{
    if (!menu)
        return;
    for (wxMenuItem* item : menu->GetMenuItems())
    {
#if defined(__WXMSW__) && wxUSE_OWNER_DRAWN
        item->SetFont(font);
#endif
        if (item->GetSubMenu())
            SetMenuFont(item->GetSubMenu(), font);
    }
}

wxMenu* CopyMenuItems(wxMenu* menu, const wxArrayInt& excludedIds)
{
    if (!menu)
        return nullptr;
    wxMenu* copy = new wxMenu(wxEmptyString, 0);
    for (wxMenuItem* item : menu->GetMenuItems())
    {
        // Submenus are handled before the exclusion test, so listing a submenu's own id does not
        // remove it; one whose commands are all excluded stays as an empty submenu.
        if (wxMenu* sub = item->GetSubMenu())
        {
            wxMenu* subCopy = CopyMenuItems(sub, excludedIds);
            copy->Append(wxMenuItem::New(copy, item->GetId(), item->GetItemLabel(), wxEmptyString,
                                         wxITEM_NORMAL, subCopy));
            continue;
        }
        if (excludedIds.Index(item->GetId()) != wxNOT_FOUND)
            continue;
        copy->Append(wxMenuItem::New(copy, item->GetId(), item->GetItemLabel(), item->GetHelp(),
                                     item->GetKind(), nullptr));
    }
    return copy;
}

wxMenu* BuildMenuFromMenuBar(wxMenuBar* menuBar, const wxArrayString& titles,
                             const wxString& extraTitle, wxMenu* extraMenu)
{
    wxMenu* result = new wxMenu;
    for (const wxString& title : titles)
    {
        const wxString translated = wxGetTranslation(title);
        wxMenu* source = nullptr;
        if (menuBar)
        {
            const int index = menuBar->FindMenu(translated);
            if (index != wxNOT_FOUND)
                source = menuBar->GetMenu(index);
        }
        // The extra menu is only a fallback when the bar has no such menu, and its title is
        // compared untranslated.
        if (!source && title == extraTitle && extraMenu)
            source = extraMenu;
        if (!source)
            continue;
        result->Append(wxMenuItem::New(result, wxID_ANY, translated, wxEmptyString, wxITEM_NORMAL,
                                       CopyMenuItems(source, wxArrayInt())));
    }
    return result;
}
