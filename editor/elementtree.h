// The element kinds of the catalogue as a tree, one branch per category,
// with the foreign window and the user's custom controls under "Custom";
// and the modal dialog in which the user picks one kind.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/treectrl.h>

#include <vector>

// Creation flags of the element tree: which of the categories that only
// some users want it admits.
enum
{
    wbELEMENT_TREE_MANAGED_WINDOWS = 0x1,   // "Managed Windows" (and "Sizers")
    wbELEMENT_TREE_SIZERS = 0x2,            // "Sizers"
    wbELEMENT_TREE_ALL = wbELEMENT_TREE_MANAGED_WINDOWS | wbELEMENT_TREE_SIZERS
};

// The selector's controls.
enum
{
    wbID_ELEMENT_SELECTOR_TREE = 13001
};

class wbElementCtrl : public wxTreeCtrl
{
public:
    wbElementCtrl() = default;
    wbElementCtrl(wxWindow* parent, wxWindowID id, int flags = wbELEMENT_TREE_ALL,
                  const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                  long style = wxTR_HAS_BUTTONS);
    bool Create(wxWindow* parent, wxWindowID id, int flags = wbELEMENT_TREE_ALL,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxTR_HAS_BUTTONS);

    // Fills the tree with the kinds that suit the app kind (every kind for
    // an empty one). Without force, a tree already built for that app kind
    // is left as it is, selection and expansion included.
    void UpdateTree(const wxString& appKind, bool force);
    // Adds an item for the kind under its category's item, made (bold) when
    // the category has none yet.
    void AddElement(const wxString& category, const wxString& name, int id);

    // The kind identifier of the first kind of that exact name; -1 when
    // there is none.
    int GetElementIdForName(const wxString& name) const;
    // -1 when nothing is selected; else the identifier of the selected
    // item's text.
    int GetSelectedElementId() const;
    // The selected item's text; empty when nothing is selected.
    wxString GetSelectedName() const;
    // Whether the selected item is a kind, not a category or the root.
    bool IsElementSelected() const;
    // The text of the selected item's category; empty when the selected
    // item is a category itself or nothing is selected.
    wxString GetSelectedCategory() const;
    // The first item below start, depth first, whose text is exactly the
    // text; an invalid item when there is none.
    wxTreeItemId FindItem(const wxTreeItemId& start, const wxString& text) const;
    // Selects the item of that text and brings it into view; false when
    // there is none.
    bool SelectElement(const wxString& name);

    int GetFlags() const { return m_flags; }
    const wxString& GetAppKind() const { return m_appKind; }

private:
    // The kinds' names and identifiers, in the order of their items.
    std::vector<wxString> m_names;
    std::vector<int> m_ids;
    int m_flags = wbELEMENT_TREE_ALL;
    wxString m_appKind;

    wxDECLARE_DYNAMIC_CLASS(wbElementCtrl);
};

class wbElementSelector : public wxDialog
{
public:
    wbElementSelector() = default;
    wbElementSelector(const wxString& appKind, wxWindow* parent, wxWindowID id = wxID_ANY,
                      const wxString& caption = _("Choose an Element"), int flags = wbELEMENT_TREE_ALL,
                      const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                      long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    bool Create(const wxString& appKind, wxWindow* parent, wxWindowID id = wxID_ANY,
                const wxString& caption = _("Choose an Element"), int flags = wbELEMENT_TREE_ALL,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    int GetSelectedElementId() const;
    bool IsElementSelected() const;
    int GetElementIdForName(const wxString& name) const;
    wxString GetSelectedName() const;

    wbElementCtrl* GetTree() const { return m_tree; }

protected:
    void CreateControls();

    void OnTreeSelChanged(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnOKUpdate(wxUpdateUIEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    wbElementCtrl* m_tree = nullptr;
    int m_flags = wbELEMENT_TREE_ALL;

    wxDECLARE_DYNAMIC_CLASS(wbElementSelector);
    wxDECLARE_EVENT_TABLE();
};
