// The window switcher: a borderless pop-up that lists named items (panes
// and editor windows) in columns under bold group headings, with a
// description below. The user keeps a modifier key (Control unless set)
// held, moves with Tab, Shift+Tab or the arrows, and releases the modifier
// to pick the selection; a click picks an item too. After a modal run that
// ended with wxID_OK, GetSelectedItem names the item picked.
#pragma once

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/dialog.h>
#include <wx/font.h>

#include <memory>
#include <vector>

class wxDC;
class wxHtmlWindow;

class wxSwitcherItem : public wxObject
{
public:
    wxSwitcherItem() = default;

    bool operator==(const wxSwitcherItem& other) const;

    wxSwitcherItem& SetTitle(const wxString& title) { m_title = title; return *this; }
    const wxString& GetTitle() const { return m_title; }
    wxSwitcherItem& SetName(const wxString& name) { m_name = name; return *this; }
    const wxString& GetName() const { return m_name; }
    wxSwitcherItem& SetDescription(const wxString& description) { m_description = description; return *this; }
    const wxString& GetDescription() const { return m_description; }
    wxSwitcherItem& SetId(int id) { m_id = id; return *this; }
    int GetId() const { return m_id; }
    wxSwitcherItem& SetIsGroup(bool isGroup) { m_isGroup = isGroup; return *this; }
    bool GetIsGroup() const { return m_isGroup; }
    wxSwitcherItem& BreakColumn(bool breakColumn = true) { m_breakColumn = breakColumn; return *this; }
    bool GetBreakColumn() const { return m_breakColumn; }
    bool GetScrollingGroup() const { return m_scrollingGroup; }
    wxSwitcherItem& SetScrollOffset(int offset) { m_scrollOffset = offset; return *this; }
    int GetScrollOffset() const { return m_scrollOffset; }
    wxSwitcherItem& SetShown(bool shown) { m_shown = shown; return *this; }
    bool GetShown() const { return m_shown; }
    wxSwitcherItem& SetRect(const wxRect& rect) { m_rect = rect; return *this; }
    const wxRect& GetRect() const { return m_rect; }
    wxSwitcherItem& SetBitmap(const wxBitmap& bitmap) { m_bitmap = bitmap; return *this; }
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    wxSwitcherItem& SetTextColour(const wxColour& colour) { m_textColour = colour; return *this; }
    const wxColour& GetTextColour() const { return m_textColour; }
    wxSwitcherItem& SetFont(const wxFont& font) { m_font = font; return *this; }
    const wxFont& GetFont() const { return m_font; }
    wxSwitcherItem& SetRowPos(int row) { m_rowPos = row; return *this; }
    int GetRowPos() const { return m_rowPos; }
    wxSwitcherItem& SetColPos(int column) { m_colPos = column; return *this; }
    int GetColPos() const { return m_colPos; }
    wxSwitcherItem& SetWindow(wxWindow* window) { m_window = window; return *this; }
    wxWindow* GetWindow() const { return m_window; }

private:
    wxString m_title;
    wxString m_name;
    wxString m_description;
    int m_id = 0;
    bool m_isGroup = false;
    bool m_breakColumn = false;
    bool m_scrollingGroup = false;
    int m_scrollOffset = 0;
    bool m_shown = true;
    wxRect m_rect;
    wxBitmap m_bitmap;
    wxColour m_textColour;
    wxFont m_font;
    int m_rowPos = 0;
    int m_colPos = 0;
    wxWindow* m_window = nullptr;

    wxDECLARE_CLASS(wxSwitcherItem);
};

class wxSwitcherItems : public wxObject
{
public:
    wxSwitcherItems() = default;
    wxSwitcherItems(const wxSwitcherItems& other) : wxObject() { *this = other; }
    wxSwitcherItems& operator=(const wxSwitcherItems& other);
    bool operator==(const wxSwitcherItems& other) const;

    wxSwitcherItem& AddItem(const wxString& title, const wxString& name, int id = 0,
                            const wxBitmap& bitmap = wxNullBitmap);
    wxSwitcherItem& AddItem(const wxSwitcherItem& item);
    wxSwitcherItem& AddGroup(const wxString& title, const wxString& name, int id = 0,
                             const wxBitmap& bitmap = wxNullBitmap);
    void Clear() { m_items.clear(); }

    int FindItemByName(const wxString& name, wxWindow* window = nullptr) const;
    int FindItemById(int id) const;

    void SetSelection(int selection) { m_selection = selection; }
    // Selects the first item of the name; -1 (selection unchanged) when none.
    int SetSelection(const wxString& name);
    int GetSelection() const { return m_selection; }

    wxSwitcherItem& GetItem(int index) { return *m_items[size_t(index)]; }
    const wxSwitcherItem& GetItem(int index) const { return *m_items[size_t(index)]; }
    int GetItemCount() const { return int(m_items.size()); }
    // True for an index of an item that is not a heading.
    bool IsSelectable(int index) const { return index >= 0 && index < GetItemCount() && !GetItem(index).GetIsGroup(); }

    void SetRowCount(int rows) { m_rowCount = rows; }
    int GetRowCount() const { return m_rowCount; }
    void SetColumnCount(int columns) { m_columnCount = columns; }
    int GetColumnCount() const { return m_columnCount; }

    void SetBackgroundColour(const wxColour& colour) { m_backgroundColour = colour; }
    const wxColour& GetBackgroundColour() const { return m_backgroundColour; }
    void SetTextColour(const wxColour& colour) { m_textColour = colour; }
    const wxColour& GetTextColour() const { return m_textColour; }
    void SetItemFont(const wxFont& font) { m_itemFont = font; }
    const wxFont& GetItemFont() const { return m_itemFont; }

    // The first shown item under the point, or -1.
    int HitTest(const wxPoint& point) const;
    // The item whose window (or an ancestor of the focused window) has the
    // keyboard focus; -1 when none.
    int GetIndexForFocus() const;

    // One size for all items, from their texts.
    wxSize CalculateItemSize(wxDC& dc, wxWindow* window);
    void PaintItems(wxDC& dc, wxWindow* window);

private:
    std::vector<std::unique_ptr<wxSwitcherItem>> m_items;
    int m_selection = -1;
    int m_rowCount = 10;
    int m_columnCount = 0;
    wxColour m_backgroundColour;
    wxColour m_textColour;
    wxColour m_selectionColour;
    wxColour m_selectionOutlineColour;
    wxFont m_itemFont;

    wxDECLARE_CLASS(wxSwitcherItems);
};

// Lays the items out in columns and moves the selection by keys and mouse.
class wxMultiColumnListCtrl : public wxControl
{
public:
    wxMultiColumnListCtrl() = default;
    wxMultiColumnListCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0)
    {
        Create(parent, id, pos, size, style);
    }
    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    void SetItems(const wxSwitcherItems& items) { m_items = items; }
    wxSwitcherItems& GetItems() { return m_items; }
    const wxSwitcherItems& GetItems() const { return m_items; }

    void CalculateLayout(wxDC& dc);
    void RecalculateItems();
    // Moves the selection off headings, and scrolls a scrolling group to it.
    void AdvanceToNextSelectableItem(int direction);
    // Asks the top-level window to close (the selection is the answer).
    void SendCloseEvent();
    void GenerateSelectionEvent();

    void SetExtraNavigationKey(int key) { m_extraNavigationKey = key; }
    void SetModifierKey(int key) { m_modifierKey = key; }

protected:
    wxSize DoGetBestSize() const override { return m_overallSize; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnEraseBackground(wxEraseEvent& event) {}
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event) {}
    void OnKey(wxKeyEvent& event);

    wxSwitcherItems m_items;
    wxSize m_overallSize{200, 100};
    int m_extraNavigationKey = 0;
    int m_modifierKey = WXK_CONTROL;

    wxDECLARE_CLASS(wxMultiColumnListCtrl);
    wxDECLARE_EVENT_TABLE();
};

class wxSwitcherDialog : public wxDialog
{
public:
    wxSwitcherDialog(const wxSwitcherItems& items, wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxString& title = _("Pane Switcher"), const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxSTAY_ON_TOP | wxBORDER_NONE);

    bool Create(const wxSwitcherItems& items, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& title = _("Pane Switcher"), const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxSTAY_ON_TOP | wxBORDER_NONE);

    // The picked item; -1 unless an item that is not a heading is selected.
    int GetSelectedItem() const;
    void ShowDescription(int index);

    void SetExtraNavigationKey(int key);
    void SetModifierKey(int key);

    wxMultiColumnListCtrl* GetListCtrl() const { return m_listCtrl; }
    wxHtmlWindow* GetDescriptionCtrl() const { return m_descriptionCtrl; }
    // The last page given to the description.
    const wxString& GetDescriptionPage() const { return m_descriptionPage; }

    static wxString ColourToHexString(const wxColour& colour);

private:
    void OnCloseWindow(wxCloseEvent& event);
    void OnActivate(wxActivateEvent& event);
    void OnSelectItem(wxCommandEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxMultiColumnListCtrl* m_listCtrl = nullptr;
    wxHtmlWindow* m_descriptionCtrl = nullptr;
    wxString m_descriptionPage;
    bool m_closing = false;
    int m_switcherBorderStyle = 0;
    wxColour m_borderColour{*wxBLACK};
    int m_extraNavigationKey = -1;
    int m_modifierKey = -1;

    wxDECLARE_EVENT_TABLE();
};
