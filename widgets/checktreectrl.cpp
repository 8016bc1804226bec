/*
 * Shows a check box as the picture of a tree item. The state lives in the wxCheckTreeItemData
 * attached to the item, and UpdateItemImage turns its checked and enabled flags into one of the
 * four pictures that MakeImages prepares. Clicks and the space bar both end in Toggle, which alone
 * sends wxEVT_COMMAND_CHECKTREE_CHANGED; the setters and the two walks over ancestors and
 * descendants change state silently. Items without such data are passed over.
 */
#include "widgets/checktreectrl.h"

#include <wx/image.h>
#include <wx/imaglist.h>

#include "base/graphics/displayscale.h"
#include "base/ui/menuaccelerators.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxCheckTreeEvent, wxNotifyEvent);
wxDEFINE_EVENT(wxEVT_COMMAND_CHECKTREE_CHANGED, wxCheckTreeEvent);
wxIMPLEMENT_CLASS(wxCheckTreeCtrl, wxTreeCtrl);

wxBEGIN_EVENT_TABLE(wxCheckTreeCtrl, wxTreeCtrl)
    EVT_MOUSE_EVENTS(wxCheckTreeCtrl::OnMouseEvent)
    EVT_CHAR(wxCheckTreeCtrl::OnChar)
wxEND_EVENT_TABLE()

namespace
{
// These names are the keys that tie MakeImages, which stores a picture under each, to
// UpdateItemImage, which looks up its index.
const wxChar* const kChecked = wxT("checked");
const wxChar* const kCheckedDisabled = wxT("checked_disabled");
const wxChar* const kUnchecked = wxT("unchecked");
const wxChar* const kUncheckedDisabled = wxT("unchecked_disabled");

// A 16 by 16 check box on a transparent surround: a 13 by 13 box with a
// one-pixel border, and for a ticked one a tick of three shades.
wxBitmap DrawCheckBox(bool checked, bool enabled)
{
    wxImage image(16, 16);
    image.InitAlpha();
    // InitAlpha makes an image without a mask opaque, so the alpha is cleared everywhere first;
    // put then makes just the pixels it draws opaque.
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.SetAlpha(x, y, 0);
    const wxColour border = enabled ? wxColour(0x73, 0x73, 0x73) : wxColour(0xBD, 0xBD, 0xBD);
    const wxColour inside = enabled ? wxColour(0xFF, 0xFF, 0xFF) : wxColour(0xE7, 0xE7, 0xE7);
    auto put = [&image](int x, int y, const wxColour& colour) {
        image.SetRGB(x, y, colour.Red(), colour.Green(), colour.Blue());
        image.SetAlpha(x, y, 255);
    };
    for (int y = 2; y <= 14; ++y)
        for (int x = 1; x <= 13; ++x)
            put(x, y, (x == 1 || x == 13 || y == 2 || y == 14) ? border : inside);
    if (checked)
    {
        const wxColour shades[3] = {enabled ? wxColour(0x00, 0x00, 0x00) : wxColour(0x84, 0x84, 0x84),
                                    enabled ? wxColour(0x31, 0x31, 0x31) : wxColour(0x9C, 0x9C, 0x9C),
                                    enabled ? wxColour(0x52, 0x52, 0x52) : wxColour(0xAD, 0xAD, 0xAD)};
        // Down from column 3 to column 6, then up to column 11; three
        // rows thick, darkest on top.
        static const int tops[] = {7, 8, 9, 10, 9, 8, 7, 5, 4};
        // At x = 6, tops[3] is 10, so the tick covers rows 10 to 12; at x = 11, tops[8] is 4,
        // giving rows 4 to 6. Both stay inside the border, which lies on rows 2 and 14.
        for (int x = 3; x <= 11; ++x)
            for (int i = 0; i < 3; ++i)
                put(x, tops[x - 3] + i, shades[i]);
    }
    return wxBitmap(image);
}
}  // namespace

wxCheckTreeCtrl::wxCheckTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                 long style)
{
    Create(parent, id, pos, size, style);
}

bool wxCheckTreeCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
{
    // A border the caller asked for is kept; the themed one is added when the style names none.
    if (!(style & wxBORDER_MASK))
        style |= GetThemedBorderStyle();
    if (!wxTreeCtrl::Create(parent, id, pos, size, style, wxDefaultValidator, wxT("treeCtrl")))
        return false;
    // The pictures must be in place before items are added, since adding an item looks up its
    // picture at once.
    MakeImages();
    return true;
}

wxCheckTreeCtrl::~wxCheckTreeCtrl()
{
    // The tree only borrows the pictures: it lets go of them first.
    SetImageList(nullptr);
}

void wxCheckTreeCtrl::MakeImages()
{
    // With scaled art the pictures follow the display scale.
    const int side = IsScaledCheckBoxArtEnabled() ? ScaleByDisplay(16, this) : 16;
    m_images.CreateImageList(wxSize(side, side));
    SetImageList(m_images.GetImageList());
    const struct
    {
        const wxChar* name;
        bool checked;
        bool enabled;
    } pictures[] = {{kChecked, true, true},
                    {kCheckedDisabled, true, false},
                    {kUnchecked, false, true},
                    {kUncheckedDisabled, false, false}};
    for (const auto& picture : pictures)
    {
        // The box is drawn at 16 by 16 and resampled for another side, so at 16 its one-pixel
        // lines stay exact.
        wxBitmap bitmap = DrawCheckBox(picture.checked, picture.enabled);
        if (side != 16)
            bitmap = wxBitmap(bitmap.ConvertToImage().Scale(side, side, wxIMAGE_QUALITY_HIGH));
        m_images.AddBitmap(picture.name, bitmap);
    }
}

// Gives null for an invalid item, an item without data, and data of another class, so callers need
// just one test.
wxCheckTreeItemData* wxCheckTreeCtrl::GetCheckData(const wxTreeItemId& item) const
{
    return item.IsOk() ? dynamic_cast<wxCheckTreeItemData*>(GetItemData(item)) : nullptr;
}

// Must run after each change of an item's flags, as the picture does not follow them by itself.
// False means the item has no check data and its picture was left alone.
bool wxCheckTreeCtrl::UpdateItemImage(const wxTreeItemId& item)
{
    wxCheckTreeItemData* data = GetCheckData(item);
    if (!data)
        return false;
    const wxChar* name = data->GetChecked() ? (data->GetEnabled() ? kChecked : kCheckedDisabled)
                                            : (data->GetEnabled() ? kUnchecked : kUncheckedDisabled);
    SetItemImage(item, m_images.GetIndex(name));
    return true;
}

// Works on a disabled item too, since the enabled flag holds back Toggle alone.
bool wxCheckTreeCtrl::SetChecked(const wxTreeItemId& item, bool checked)
{
    if (wxCheckTreeItemData* data = GetCheckData(item))
    {
        data->SetChecked(checked);
        UpdateItemImage(item);
    }
    return true;
}

// The checked flag is kept, so a ticked item that is disabled shows a greyed tick and gets its
// normal one back when enabled again.
bool wxCheckTreeCtrl::SetEnabled(const wxTreeItemId& item, bool enabled)
{
    if (wxCheckTreeItemData* data = GetCheckData(item))
    {
        data->SetEnabled(enabled);
        UpdateItemImage(item);
    }
    return true;
}

bool wxCheckTreeCtrl::IsChecked(const wxTreeItemId& item) const
{
    wxCheckTreeItemData* data = GetCheckData(item);
    return data && data->GetChecked();
}

wxTreeItemId wxCheckTreeCtrl::AddRoot(const wxString& text, bool checked, wxCheckTreeItemData* data)
{
    return AddRoot(text, text, checked, data);
}

wxTreeItemId wxCheckTreeCtrl::AddRoot(const wxString& text, const wxString& name, bool checked,
                                      wxCheckTreeItemData* data)
{
    // Each item gets check data, made here if the caller passed none. The tree owns it from the
    // base AddRoot on and deletes it with the item.
    if (!data)
        data = new wxCheckTreeItemData;
    data->SetChecked(checked);
    data->SetLabel(text);
    data->SetName(name);
    // Added without a picture (-1), because UpdateItemImage needs the id of an existing item to
    // find the data and set the picture.
    const wxTreeItemId item = wxTreeCtrl::AddRoot(text, -1, -1, data);
    UpdateItemImage(item);
    return item;
}

wxTreeItemId wxCheckTreeCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text, bool checked,
                                         wxCheckTreeItemData* data)
{
    return AppendItem(parent, text, text, checked, data);
}

wxTreeItemId wxCheckTreeCtrl::AppendItem(const wxTreeItemId& parent, const wxString& text, const wxString& name,
                                         bool checked, wxCheckTreeItemData* data)
{
    // As in AddRoot, the data is filled in before the tree takes it over, and the picture follows
    // once the item exists.
    if (!data)
        data = new wxCheckTreeItemData;
    data->SetChecked(checked);
    data->SetLabel(text);
    data->SetName(name);
    const wxTreeItemId item = wxTreeCtrl::AppendItem(parent, text, -1, -1, data);
    UpdateItemImage(item);
    return item;
}

// Starts at the parent and climbs to the root, leaving the item itself as it is. An ancestor
// already in the wanted state is not redrawn, but the climb goes on past it.
void wxCheckTreeCtrl::CheckAncestors(const wxTreeItemId& item, bool checked)
{
    for (wxTreeItemId parent = GetItemParent(item); parent.IsOk(); parent = GetItemParent(parent))
    {
        wxCheckTreeItemData* data = GetCheckData(parent);
        if (data && data->GetChecked() != checked)
        {
            data->SetChecked(checked);
            UpdateItemImage(parent);
        }
    }
}

void wxCheckTreeCtrl::CheckDescendants(const wxTreeItemId& item, bool checked)
{
    // Each level of the recursion has its own cookie, so walking a child's children does not
    // disturb the walk here.
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(item, cookie); child.IsOk(); child = GetNextChild(item, cookie))
    {
        wxCheckTreeItemData* data = GetCheckData(child);
        if (data && data->GetChecked() != checked)
        {
            data->SetChecked(checked);
            UpdateItemImage(child);
        }
        // Goes down even when the child already had the wanted state or has no check data, because
        // items below it may still differ.
        CheckDescendants(child, checked);
    }
}

void wxCheckTreeCtrl::Toggle(const wxTreeItemId& item)
{
    wxCheckTreeItemData* data = GetCheckData(item);
    if (!data || !data->GetEnabled())
        return;
    // State and picture change before the event goes out, so a handler sees the new state. Parents
    // and children are not touched here; a handler that wants them to follow can call
    // CheckAncestors or CheckDescendants, which send no further events.
    data->SetChecked(!data->GetChecked());
    UpdateItemImage(item);
    wxCheckTreeEvent event(wxEVT_COMMAND_CHECKTREE_CHANGED, GetId());
    event.SetChecked(data->GetChecked());
    event.SetTreeItemId(item);
    event.SetTreeItemData(data);
    event.SetEventObject(this);
    GetEventHandler()->ProcessEvent(event);
}

void wxCheckTreeCtrl::OnMouseEvent(wxMouseEvent& event)
{
    if (event.LeftDown())
    {
        int flags = 0;
        const wxTreeItemId item = HitTest(event.GetPosition(), flags);
        // Just a press on the picture toggles; one on the label does not.
        if (item.IsOk() && (flags & wxTREE_HITTEST_ONITEMICON))
            Toggle(item);
    }
    // Skipped even after a toggle, so the tree still does its own selecting and expanding.
    event.Skip();
}

void wxCheckTreeCtrl::OnChar(wxKeyEvent& event)
{
    if (event.GetKeyCode() != WXK_SPACE)
    {
        event.Skip();
        return;
    }
    // The space bar is used up here, whether or not an item is selected; the other keys were
    // skipped above for the tree to handle.
    const wxTreeItemId selected = GetSelection();
    if (selected.IsOk())
        Toggle(selected);
}
