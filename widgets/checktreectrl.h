// A tree whose items carry a check box: each item's picture is one of four
// (checked or not, enabled or greyed), chosen from its data. A click on the
// picture, or the space bar on the selected item, toggles an enabled item
// and reports it with a wxCheckTreeEvent.
#pragma once

#include <wx/event.h>
#include <wx/treectrl.h>

#include "widgets/namedimagelist.h"

class wxCheckTreeItemData : public wxTreeItemData
{
public:
    wxCheckTreeItemData() = default;

    bool GetChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    const wxString& GetName() const { return m_name; }
    void SetName(const wxString& name) { m_name = name; }
    const wxString& GetLabel() const { return m_label; }
    void SetLabel(const wxString& label) { m_label = label; }

private:
    bool m_checked = false;
    bool m_enabled = true;
    wxString m_name;
    wxString m_label;
};

class wxCheckTreeEvent : public wxNotifyEvent
{
public:
    wxCheckTreeEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}

    bool GetChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    const wxTreeItemId& GetTreeItemId() const { return m_item; }
    void SetTreeItemId(const wxTreeItemId& item) { m_item = item; }
    wxCheckTreeItemData* GetTreeItemData() const { return m_data; }
    void SetTreeItemData(wxCheckTreeItemData* data) { m_data = data; }

private:
    bool m_checked = false;
    wxTreeItemId m_item;
    wxCheckTreeItemData* m_data = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxCheckTreeEvent);
};

wxDECLARE_EVENT(wxEVT_COMMAND_CHECKTREE_CHANGED, wxCheckTreeEvent);

class wxCheckTreeCtrl : public wxTreeCtrl
{
public:
    wxCheckTreeCtrl() = default;
    wxCheckTreeCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                    const wxSize& size = wxDefaultSize, long style = wxTR_HAS_BUTTONS);
    ~wxCheckTreeCtrl() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxTR_HAS_BUTTONS);

    // Sets the item's picture from its data; false for an item without.
    bool UpdateItemImage(const wxTreeItemId& item);
    // Set the flag and the picture; no event is sent.
    bool SetChecked(const wxTreeItemId& item, bool checked);
    bool SetEnabled(const wxTreeItemId& item, bool enabled);
    bool IsChecked(const wxTreeItemId& item) const;

    // A null data makes a new one, owned by the tree; its label and name
    // become the text (or the name given).
    wxTreeItemId AddRoot(const wxString& text, bool checked = false, wxCheckTreeItemData* data = nullptr);
    wxTreeItemId AddRoot(const wxString& text, const wxString& name, bool checked,
                         wxCheckTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, bool checked = false,
                            wxCheckTreeItemData* data = nullptr);
    wxTreeItemId AppendItem(const wxTreeItemId& parent, const wxString& text, const wxString& name, bool checked,
                            wxCheckTreeItemData* data = nullptr);

    // Gives the state to every ancestor (the item itself excluded), or to
    // every descendant.
    void CheckAncestors(const wxTreeItemId& item, bool checked);
    void CheckDescendants(const wxTreeItemId& item, bool checked);

    wxCheckTreeItemData* GetCheckData(const wxTreeItemId& item) const;
    const wxNamedImageList& GetNamedImageList() const { return m_images; }

private:
    void MakeImages();
    void Toggle(const wxTreeItemId& item);
    void OnMouseEvent(wxMouseEvent& event);
    void OnChar(wxKeyEvent& event);

    wxNamedImageList m_images;

    wxDECLARE_CLASS(wxCheckTreeCtrl);
    wxDECLARE_EVENT_TABLE();
};
