// Real menus built from menu elements: the design-surface menu bar pops
// them up, and a frame's test run puts them on its real menu bar. They hold
// the entries the generated code makes, in the same order and states; only
// the identifiers depend on the caller.
#include <wx/bitmap.h>
#include <wx/menu.h>

#include "elements/menus/menubarproxy.h"
#include "elements/menus/menuitemproxy.h"
#include "elements/menus/menuproxy.h"
#include "elements/menus/menuseparatorproxy.h"
#include "elements/menus/submenuproxy.h"
#include "model/propertynames.h"

namespace
{
bool IsDisabled(wbProxy* element)
{
    return element->HasProperty(wbPROP_ENABLED) && !element->GetPropertyBool(wbPROP_ENABLED);
}

long IdValueOf(wbProxy* element)
{
    return element->HasProperty(wbPROP_ID_VALUE) ? element->GetPropertyLong(wbPROP_ID_VALUE) : 0;
}

wxItemKind KindOf(wbProxy* item)
{
    const wxString kind = item->GetPropertyString(wxT("Kind"));
    if (kind == wxT("Check"))
        return wxITEM_CHECK;
    if (kind == wxT("Radio"))
        return wxITEM_RADIO;
    return wxITEM_NORMAL;
}

void SetItemBitmaps(wbProxy* menu, wbProxy* item, wxMenuItem* entry)
{
    const wxString value = item->GetPropertyString(wbPROP_BITMAP);
    wxBitmap bitmap;
    if (value.empty() || !menu->LoadBitmapValue(bitmap, value, wxEmptyString) || !bitmap.IsOk())
        return;
#ifdef __WXMSW__
    // Only owner-drawn entries show a picture of their own without the mark.
    const wxString uncheckedValue = item->GetPropertyString(wxT("Bitmap unchecked"));
    wxBitmap unchecked;
    if (!uncheckedValue.empty() && menu->LoadBitmapValue(unchecked, uncheckedValue, wxEmptyString) &&
        unchecked.IsOk())
    {
        entry->SetBitmaps(bitmap, unchecked);
        return;
    }
#endif
    entry->SetBitmap(bitmap);
}
}  // namespace

wxMenu* wbMenuProxy::CreatePreviewMenu(long& counter, bool counting)
{
    auto* menu = new wxMenu;
    for (wbProxy* child : m_children)
    {
        if (!counting)
            counter = IdValueOf(child);
        // The states are set on the entry just appended, never looked up
        // by identifier: entries without one, or sharing one, would make
        // the wrong entry change.
        if (auto* submenu = dynamic_cast<wbSubmenuProxy*>(child))
        {
            wxMenu* inner = submenu->CreatePreviewMenu(counter, counting);
            if (!counting)
                counter = IdValueOf(submenu);
            wxMenuItem* entry = menu->Append(new wxMenuItem(menu, int(counter), submenu->GetPropertyString(wbPROP_LABEL),
                                                            wxEmptyString, wxITEM_NORMAL, inner));
            if (IsDisabled(submenu))
                entry->Enable(false);
            ++counter;
        }
        else if (dynamic_cast<wbMenuSeparatorProxy*>(child))
            menu->AppendSeparator();
        else if (dynamic_cast<wbMenuItemProxy*>(child))
        {
            const wxItemKind kind = KindOf(child);
            // A "\t" written in the label stands for the tab before the
            // accelerator.
            wxString text = child->GetPropertyString(wbPROP_LABEL);
            text.Replace(wxT("\\t"), wxT("\t"));
            auto* entry =
                new wxMenuItem(menu, int(counter), text, child->GetPropertyString(wbPROP_HELP_TEXT), kind);
            SetItemBitmaps(this, child, entry);
            menu->Append(entry);
            if (kind != wxITEM_NORMAL && child->GetPropertyBool(wxT("Checked")))
                entry->Check(true);
            if (IsDisabled(child))
                entry->Enable(false);
            ++counter;
        }
    }
    return menu;
}

wxMenu* wbMenuBarProxy::CreatePreviewMenu(wbProxy* menu, long& counter, bool counting)
{
    auto* element = dynamic_cast<wbMenuProxy*>(menu);
    return element ? element->CreatePreviewMenu(counter, counting) : new wxMenu;
}
