// The element editor's property panel: a title naming the element, the
// element toolbar, a description pane and a property grid (plain, with
// category rows, or tabbed, one page per category group) that shows and
// edits the properties of the element selected in the design.
#pragma once

#include <wx/panel.h>
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <memory>
#include <vector>

#include "editor/propertyeditordata.h"
#include "editor/propertypanelparts.h"

class wxMenu;
class wxPGProperty;
class wxPropertyGrid;
class wxPropertyGridEvent;
class wxPropertyGridInterface;
class wxPropertyGridManager;
class wxSplitterWindow;
class wxTextCtrl;
class wxUpdateUIEvent;
class wxBestToolBar;
class pmProjectManager;
class wbProxy;
class wbProperty;

// Window identifiers of the panel's parts.
enum
{
    wbID_PROPERTY_EDITOR_GRID = 2002,
    wbID_PROPERTY_EDITOR_DESCRIPTION = 2003,
    wbID_PROPERTY_EDITOR_SPLITTER = 1801,
    wbID_INSERT_SIZER = 1442
};

// An element's properties as the grid's data: the rows show the element's
// own property list, enabled as the element allows, with the names the
// element's design offers for its identifier and variable rows.
class wbElementPropertyData : public wxPropertyEditorData
{
public:
    wbElementPropertyData() = default;

    void SetElement(wbProxy* element) { m_element = element; }
    wbProxy* GetElement() const { return m_element; }

    // The panel applies changes itself, as undoable steps.
    bool ApplyChange(wbProperty*, const wxVariant&, bool) override { return true; }
    wbProperty* GetProperty(size_t index) const override;
    size_t GetCount() const override;
    wbProperty* FindProperty(const wxString& name) const override;
    wbProperty* FindPropertyByLabel(const wxString& label) const override;
    bool IsPropertyEnabled(wbProperty* property) override;
    // Kinds with a dialog: not the list kinds.
    bool IsTextEditable(wbProperty* property) override;
    wxArrayString GetChoices(wbProperty* property) override;
    // The file names of the image documents of the element's project in
    // the form the image chooser stores (see StoredImageFileName), sorted.
    bool GetImageChoices(wxArrayString& choices) override;

private:
    wbProxy* m_element = nullptr;
};

class wbPropertyEditor : public wxPanel
{
public:
    wbPropertyEditor() = default;
    wbPropertyEditor(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = 0);
    ~wbPropertyEditor() override;

    // Rebuilds every row for the element; null empties the panel. The
    // properties its class does not define get no rows and stay with the
    // element.
    void ShowProperties(wbProxy* element);
    // Refreshes every row's value (creating rows only for new properties).
    void UpdateAllProperties(bool skipColours);
    // Applies the value still being typed before it returns.
    void CommitEdit();
    bool EditMainProperty(wbProxy* element);
    // Applies the value as one undoable step named "Change <label>" and
    // shows the rows again (a refused value leaves no step). False, doing
    // nothing, while another change is being applied.
    bool ApplyPropertyChange(wbProxy* element, wbProperty* property, const wxVariant& value);
    // The same for an element's typed setter asking for an undoable change.
    // False while a change is under way: the value belongs to that step,
    // and the setter stores it itself (the step's snapshot undoes it).
    bool ApplySetterChange(wbProxy* element, wbProperty* property, const wxVariant& value);
    void ClearProperties();
    void UpdateDescription(wbProxy* element);
    // The description pane names the row the grid has selected: its
    // property's help text. A category row, a row without a property or no
    // selection leave the page as it is (emptied when another element or
    // another page came), so that it never names a row of another element.
    void DescribeSelectedRow();
    void ShowDescriptionPane(bool show);
    // Gives the keyboard focus to the grid (in tabbed mode the current
    // page's).
    void FocusGrid();
    // Recomputes the two row colours from the manager's settings;
    // refreshAll colours every panel again.
    static void UpdatePropertyColours(bool refreshAll, pmProjectManager* manager);

    // Opens the selected row's dialog and applies what it gives.
    bool EditProperty(wxWindow* parent);
    bool AddProperty(wbProperty* property, bool skipColour);
    // Takes the row's value into the element.
    void ApplyGridValue(wbProperty* property);
    wbProperty* GetSelectedProperty(wxPGProperty** row = nullptr);
    bool IsTextEditable(wbProperty* property);
    wxPGProperty* FindRow(const wbProperty* property) const;
    // A property's row is named, and labelled, by the property's label.
    static wxString GetRowName(const wbProperty* property);
    // Appends a new row for the property: on the page of its category in
    // tabbed mode (the first when none is), under its category row (made
    // when missing) otherwise. The grid's own row is returned.
    wxPGProperty* AppendRow(const wbProperty* property, wxPGProperty* row);
    // Writes the text into the property's row, as though typed there.
    void SetRowText(const wbProperty* property, const wxString& text);
    wxColour GetRowColour(wxPGProperty* row) const;
    // The caption of a category key, or the key itself.
    wxString GetCategoryDisplayName(const wxString& key) const;

    wbProxy* GetElement() const { return m_element; }
    // The grid that shows the rows (in tabbed mode the current page's).
    wxPropertyGrid* GetGrid() const;
    wxPropertyGridManager* GetGridManager() const { return m_manager; }
    wxSplitterWindow* GetSplitter() const { return m_splitter; }
    const wbPropertyDescription& GetDescription() const { return m_description; }
    wxTextCtrl* GetTitleCtrl() const { return m_title; }

private:
    void CreateControls();
    void CreateSizerMenu();
    void CreateElementToolBar();
    void UpdateTitle();
    void BuildCategoryTable();
    void AddCategory(const wxString& key, const wxString& caption);
    // Where the rows are looked up and set: the manager or the grid.
    wxPropertyGridInterface* Rows() const;

    void OnGridPropertyChanged(wxPropertyGridEvent& event);
    void OnEditorButton(wxCommandEvent& event);
    void OnGridPropertySelected(wxPropertyGridEvent& event);
    void OnGridPageChanged(wxPropertyGridEvent& event);
    void OnPropertyDoubleClick(wxPropertyGridEvent& event);
    void OnGridItemToggled(wxPropertyGridEvent& event);
    void OnIdle(wxIdleEvent& event);
    void OnSysColourChanged(wxSysColourChangedEvent& event);
    void OnInsertSizer(wxCommandEvent& event);
    void OnUpdateInsertSizer(wxUpdateUIEvent& event);

    wxPropertyGridManager* m_manager = nullptr;
    wxPropertyGrid* m_grid = nullptr;
    wbPropertyCategories m_categories;
    wbPropertyDescription m_description;
    wxSplitterWindow* m_splitter = nullptr;
    wxTextCtrl* m_title = nullptr;
    wxBestToolBar* m_toolBar = nullptr;
    std::unique_ptr<wxMenu> m_sizerMenu;
    wbProxy* m_element = nullptr;
    wxString m_selectedPropertyName;
    wxString m_pendingChange;
    bool m_tabbed = false;
    wbElementPropertyData m_data;

    wxDECLARE_DYNAMIC_CLASS(wbPropertyEditor);
    wxDECLARE_EVENT_TABLE();
};
