// A reusable panel that shows a property editor data object's properties as
// the rows of a property grid, converts values between rows and properties,
// keeps exclusive and linked bool properties consistent and reports
// selections and changes as events.
#pragma once

#include <wx/panel.h>
#include <wx/propgrid/propgrid.h>
#include <wx/propgrid/editors.h>

#include <vector>

class wbProperty;
class wxPropertyEditorData;

// Rows are grouped under category rows.
#define wxPE_CATEGORIES 0x10
// The grid has no left margin; with wxPE_CATEGORIES the category rows are
// built from the properties' categories before the rows.
#define wxPE_NO_MARGIN 0x20

// The grid inside the control: darker lines on a dark desktop theme, and
// its complaints about values go through the program's message seam.
class wxPropertyGridEx : public wxPropertyGrid
{
public:
    wxPropertyGridEx() = default;
    wxPropertyGridEx(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxPG_DEFAULT_STYLE,
                     const wxString& name = wxASCII_STR(wxPropertyGridNameStr))
    {
        Create(parent, id, pos, size, style, name);
    }

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = wxPG_DEFAULT_STYLE,
                const wxString& name = wxASCII_STR(wxPropertyGridNameStr));

    // A number row that cannot read what was typed keeps its value; the
    // user is told so instead of seeing the text vanish.
    bool CommitChangesFromEditor(wxUint32 flags = 0) override;

protected:
    void DoShowPropertyError(wxPGProperty* property, const wxString& message) override;

    wxDECLARE_DYNAMIC_CLASS(wxPropertyGridEx);
};

// Sent by the control to its own handler (and so to its parents).
class wxPropertyEditorCtrlEvent : public wxNotifyEvent
{
public:
    wxPropertyEditorCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxNotifyEvent(type, id) {}
    wxPropertyEditorCtrlEvent(const wxPropertyEditorCtrlEvent& other) = default;
    wxEvent* Clone() const override { return new wxPropertyEditorCtrlEvent(*this); }

    // Null when no property matched the row.
    wbProperty* GetProperty() const { return m_property; }
    void SetProperty(wbProperty* property) { m_property = property; }
    // The row name: the property's label.
    const wxString& GetPropertyName() const { return m_propertyName; }
    void SetPropertyName(const wxString& name) { m_propertyName = name; }

private:
    wbProperty* m_property = nullptr;
    wxString m_propertyName;

    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxPropertyEditorCtrlEvent);
};

wxDECLARE_EVENT(wxEVT_PROPERTY_EDITOR_CHANGED, wxPropertyEditorCtrlEvent);
wxDECLARE_EVENT(wxEVT_PROPERTY_EDITOR_SELECTED, wxPropertyEditorCtrlEvent);

// An editable combo box with an editor button at its right: list rows that
// also have a dialog.
class wxPGComboBoxAndButtonEditor : public wxPGComboBoxEditor
{
public:
    wxPGComboBoxAndButtonEditor() = default;
    wxString GetName() const override;
    wxPGWindowList CreateControls(wxPropertyGrid* grid, wxPGProperty* property, const wxPoint& pos,
                                  const wxSize& size) const override;

    wxDECLARE_DYNAMIC_CLASS(wxPGComboBoxAndButtonEditor);
};

// Registers the "ComboBoxAndButton" editor once for the program.
void RegisterComboBoxAndButtonEditor();

// Whether the property's row gets an editor button: a non-empty editor kind
// that the data (or, without data, anything but "choice") allows.
bool IsPropertyTextEditable(const wbProperty& property, wxPropertyEditorData* data);
// The row a property gets, made when row is null, else brought up to date
// (a list row then takes the choices afresh). The row kind follows the
// editor kind and the value type; editor is the grid editor the row needs
// besides its own kind's, or null. Rows are named and labelled by the
// property's label.
wxPGProperty* MakePropertyRow(wbProperty& property, wxPGProperty* row, wxPropertyEditorData* data,
                              const wxPGEditor*& editor);
// The value a property takes from its row's text: a "choice" row of a long
// value gives the index, of a text the untranslated choice; multi-line kinds
// get their line breaks back. False for text that is no number in a number
// property, the user having been told (over parent) that it keeps its value.
bool RowToPropertyValue(const wbProperty& property, wxPGProperty* row, wxVariant& value, wxWindow* parent);

class wxPropertyEditorCtrl : public wxPanel
{
public:
    wxPropertyEditorCtrl() = default;
    wxPropertyEditorCtrl(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxDefaultSize, long style = 0);
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    virtual void ClearProperties();
    virtual bool IsTextEditable(wbProperty* property);
    virtual bool IsSelectedTextEditable();
    virtual bool EditSelectedProperty(wxWindow* window);
    // Shows the data (null: nothing). The data stays the caller's and must
    // outlive its display.
    virtual void ShowData(wxPropertyEditorData* data);
    // Refreshes every row, keeping the rows' colours.
    virtual void AddAllProperties();
    virtual void Relayout();
    virtual bool UpdateProperty(wbProperty* property);
    virtual bool AddProperty(size_t index, wbProperty* property, bool skipColour);
    virtual bool EditInitialProperty(wxPropertyEditorData* data);
    virtual void ApplyPropertyColour(wxPropertyEditorData* data, wbProperty* property, wxColour& colour);
    // Takes the row's value into the property.
    virtual void ApplyGridValue(wbProperty* property);
    virtual void ChangePropertyValue(wxPropertyEditorData* data, wbProperty* property, const wxVariant& value);
    virtual void PropagateLinkedBools(wbProperty* property, wxPropertyEditorData* data, wxArrayString& visited);
    virtual wxWindow* FindFrameOrDialog();

    // Commits a value still being typed, then runs the pending events.
    void ClearSelection();
    wbProperty* GetSelectedProperty(wxPGProperty** row = nullptr);
    wbProperty* FindSetExclusiveProperty(wbProperty* property);
    wbProperty* GetPropertyAt(size_t index);
    void FitLabelColumn();
    bool SelectPropertyByName(const wxString& name, bool focus);

    void AddCategory(const wxString& name, const wxString& displayName = wxEmptyString);
    wxString GetCategoryDisplayName(const wxString& name) const;
    wxString GetCategoryName(const wxString& displayName) const;
    void CollectCategories();
    void ClearCategories();

    wxPropertyGridEx* GetGrid() const { return m_grid; }
    wxPropertyEditorData* GetData() const { return m_data; }
    // The row of a property, or null.
    wxPGProperty* FindRow(const wbProperty* property) const;

    // The value a row's text gives a property: a copy of its value of the
    // same type. False for text that is no number in a number row.
    static bool GridTextToValue(const wbProperty& property, const wxString& text, wxVariant& value);

protected:
    void CreateControls();
    wxPGProperty* FindOrAddCategoryRow(const wxString& displayName);

    void OnGridPropertyChanged(wxPropertyGridEvent& event);
    void OnGridPropertySelected(wxPropertyGridEvent& event);
    void OnEditorButton(wxCommandEvent& event);
    void OnPropertyDoubleClick(wxPropertyGridEvent& event);
    // The user's own place for the column border is kept from then on.
    void OnColumnDragged(wxPropertyGridEvent& event);
    void OnGridSize(wxSizeEvent& event);

    wxPropertyGridEx* m_grid = nullptr;
    // The label column's width the user dragged, or -1.
    int m_userSplitter = -1;
    wxArrayString m_categoryNames;
    wxArrayString m_categoryDisplayNames;
    std::vector<int> m_categoryFlags;
    wxPropertyEditorData* m_data = nullptr;
    wxColour m_windowColour;
    wxColour m_alternateColour;

    wxDECLARE_CLASS(wxPropertyEditorCtrl);
    wxDECLARE_EVENT_TABLE();
};
