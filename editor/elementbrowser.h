// The main window's catalogue browser: the element tree over a notebook
// whose "Element" page describes the selected kind and inserts elements of
// it, and whose "Defaults" page edits the values new elements of the kind
// take.
#pragma once

#include <wx/scrolwin.h>

#include "editor/propertyeditordata.h"

class wxAuiNotebook;
class wxCheckBox;
class wxHtmlLinkEvent;
class wxPropertyEditorCtrl;
class wxTreeEvent;
class pmProjectManager;
class wbElementCtrl;
class wbElementDescription;
class wbHtmlWindow;

// The panel's controls.
enum
{
    wbID_ELEMENT_BROWSER_TREE = 13601,
    wbID_ELEMENT_BROWSER_NOTEBOOK = 13609,
    wbID_ELEMENT_BROWSER_ELEMENT_PAGE = 13610,
    wbID_ELEMENT_BROWSER_DESCRIPTION = 13611,
    wbID_ELEMENT_BROWSER_INSERT_AFTER = 13612,
    wbID_ELEMENT_BROWSER_INSERT_BEFORE = 13613,
    wbID_ELEMENT_BROWSER_INSERT_AS_CHILD = 13614,
    wbID_ELEMENT_BROWSER_DEFAULTS_PAGE = 13615,
    wbID_ELEMENT_BROWSER_USE_DEFAULTS = 13616,
    wbID_ELEMENT_BROWSER_PROPERTIES = 13617
};

// Where InsertElement puts the new element relative to the current one.
enum
{
    wbINSERT_AS_CHILD = 1,
    wbINSERT_BEFORE = 2,
    wbINSERT_AFTER = 3
};

// One kind's default values in the property editor: the rows are copies,
// and each edit is written through to the kind's own defaults at once.
class wbDefaultPropertiesData : public wxPropertyEditorData
{
public:
    wbDefaultPropertiesData() = default;

    // Shows copies of the kind's defaults (not owned; null shows none).
    void SetDescription(wbElementDescription* description);
    wbElementDescription* GetDescription() const { return m_description; }

    // Writes the row's value into the kind's default of the same name,
    // made when the kind has none.
    bool ApplyChange(wbProperty* property, const wxVariant& oldValue, bool edited) override;
    // With "General/ColourProperties" on, the rows alternate between light
    // grey (the first) and the window colour.
    wxColour GetPropertyColour(const wxString& name) override;

    // The manager whose settings colour the rows.
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }

private:
    wbElementDescription* m_description = nullptr;
    pmProjectManager* m_manager = nullptr;

    wxDECLARE_CLASS(wbDefaultPropertiesData);
};

class wbElementSelectionPanel : public wxScrolledWindow
{
public:
    wbElementSelectionPanel() = default;
    wbElementSelectionPanel(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                            const wxSize& size = wxSize(300, 500), long style = wxHSCROLL | wxVSCROLL);
    ~wbElementSelectionPanel() override;
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(300, 500), long style = wxHSCROLL | wxVSCROLL);

    // Rebuilds the tree for the app kind (see wbElementCtrl::UpdateTree),
    // keeping the selected kind selected while the tree still lists it.
    bool UpdateElementTree(const wxString& appKind, bool force);
    // Shows the description and defaults of the kind of that name; an empty
    // name empties both, a name the catalogue lacks changes nothing.
    void ShowElement(const wxString& name);
    // Asks the design module to insert an element of the selected kind
    // (wbINSERT_*, anything else: its default place); whether it did.
    bool InsertElement(int position);

    wbElementCtrl* GetTree() const { return m_tree; }
    wbHtmlWindow* GetDescriptionWindow() const { return m_descriptionWindow; }
    wxCheckBox* GetUseDefaultsCheckBox() const { return m_useDefaults; }
    wxPropertyEditorCtrl* GetPropertyEditor() const { return m_propertyEditor; }
    wbDefaultPropertiesData& GetData() { return m_data; }

    // The panel of the main window; null when there is none.
    static wbElementSelectionPanel* Get() { return sm_mainPanel; }

protected:
    void CreateControls();

    void OnLinkClicked(wxHtmlLinkEvent& event);
    void OnTreeSelChanged(wxTreeEvent& event);
    void OnTreeItemActivated(wxTreeEvent& event);
    void OnInsertAfter(wxCommandEvent& event);
    void OnInsertBefore(wxCommandEvent& event);
    void OnInsertAsChild(wxCommandEvent& event);
    void OnInsertUpdate(wxUpdateUIEvent& event);
    void OnUseDefaults(wxCommandEvent& event);

private:
    friend wbElementSelectionPanel* wbAddElementSelectionPage(wxAuiNotebook* notebook);

    wbElementCtrl* m_tree = nullptr;
    wbHtmlWindow* m_descriptionWindow = nullptr;
    wxCheckBox* m_useDefaults = nullptr;
    wxPropertyEditorCtrl* m_propertyEditor = nullptr;
    wbDefaultPropertiesData m_data;

    static wbElementSelectionPanel* sm_mainPanel;

    wxDECLARE_DYNAMIC_CLASS(wbElementSelectionPanel);
    wxDECLARE_EVENT_TABLE();
};

// Creates the main window's browser as the notebook's page "Elements"
// (not selected) and makes it the panel Get() answers.
wbElementSelectionPanel* wbAddElementSelectionPage(wxAuiNotebook* notebook);
