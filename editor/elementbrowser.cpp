/*
 * Shows the catalogue of element kinds as a tree, with the selected kind's description and
 * editable defaults below, and inserts that kind into the design. A tree selection leads to
 * ShowElement, which fills the HTML pane, the check box and m_data, the copied defaults the
 * property editor works on. Edits return to the catalogue through ApplyChange; the insert buttons
 * and item activation end in AddElement of the editor services. m_data must outlive the property
 * editor.
 */
#include "editor/elementbrowser.h"

#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/settings.h>
#include <wx/sizer.h>

#include "base/ui/htmlwindow.h"
#include "editor/editorservices.h"
#include "editor/elementtree.h"
#include "editor/propertyeditorctrl.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

namespace
{
const wxChar kTopicPrefix[] = wxT("topic:");

// Null without a catalogue, for an empty name or for an unknown one, so callers test the result
// before use.
wbElementDescription* FindDescription(const wxString& name)
{
    wbElementDescriptions* catalogue = wbGetElementCatalogue();
    return catalogue && !name.empty() ? catalogue->FindByName(name) : nullptr;
}
}  // namespace

// --- the defaults shown in the property editor ------------------------------------

wxIMPLEMENT_CLASS(wbDefaultPropertiesData, wxPropertyEditorData);

// The property editor works on a copy of the kind's defaults, and m_description remembers where
// edits go. Null leaves an empty set and makes ApplyChange store nothing.
void wbDefaultPropertiesData::SetDescription(wbElementDescription* description)
{
    m_properties.Clear();
    if (description)
        m_properties.Copy(description->GetDefaultProperties());
    m_description = description;
}

// The value is read from the property itself; the other two arguments are unused. It is stored in
// the description under the property's name, so it shows again when the kind is next selected.
bool wbDefaultPropertiesData::ApplyChange(wbProperty* property, const wxVariant&, bool)
{
    if (m_description && property)
        m_description->GetDefaultProperties().SetPropertyValue(property->GetName(), property->GetVariant());
    return true;
}

wxColour wbDefaultPropertiesData::GetPropertyColour(const wxString& name)
{
    const wxColour base = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    const wxColour alternate =
        wbGetEditorConfigBool(m_manager, wxT("General/ColourProperties"), false) ? wxColour(240, 240, 240) : base;
    // Rows stripe by position in the set: the properties at 0 and 2 get the alternate colour, the
    // one at 1 the window colour. A name not in the set also gets the window colour.
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
        if (m_properties.GetNth(i)->GetName() == name)
            return i % 2 == 0 ? alternate : base;
    return base;
}

// --- the panel --------------------------------------------------------------------

wbElementSelectionPanel* wbElementSelectionPanel::sm_mainPanel = nullptr;

wxIMPLEMENT_DYNAMIC_CLASS(wbElementSelectionPanel, wxScrolledWindow);

// The tree, the buttons and the HTML pane are descendants of the panel, and their command events
// climb the window parents until they arrive here. The three insert buttons share one update
// handler, so they are enabled and disabled together.
wxBEGIN_EVENT_TABLE(wbElementSelectionPanel, wxScrolledWindow)
    EVT_HTML_LINK_CLICKED(wxID_ANY, wbElementSelectionPanel::OnLinkClicked)
    EVT_TREE_SEL_CHANGED(wbID_ELEMENT_BROWSER_TREE, wbElementSelectionPanel::OnTreeSelChanged)
    EVT_TREE_ITEM_ACTIVATED(wbID_ELEMENT_BROWSER_TREE, wbElementSelectionPanel::OnTreeItemActivated)
    EVT_BUTTON(wbID_ELEMENT_BROWSER_INSERT_AFTER, wbElementSelectionPanel::OnInsertAfter)
    EVT_UPDATE_UI(wbID_ELEMENT_BROWSER_INSERT_AFTER, wbElementSelectionPanel::OnInsertUpdate)
    EVT_BUTTON(wbID_ELEMENT_BROWSER_INSERT_BEFORE, wbElementSelectionPanel::OnInsertBefore)
    EVT_UPDATE_UI(wbID_ELEMENT_BROWSER_INSERT_BEFORE, wbElementSelectionPanel::OnInsertUpdate)
    EVT_BUTTON(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD, wbElementSelectionPanel::OnInsertAsChild)
    EVT_UPDATE_UI(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD, wbElementSelectionPanel::OnInsertUpdate)
    EVT_CHECKBOX(wbID_ELEMENT_BROWSER_USE_DEFAULTS, wbElementSelectionPanel::OnUseDefaults)
wxEND_EVENT_TABLE()

wbElementSelectionPanel::wbElementSelectionPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

wbElementSelectionPanel::~wbElementSelectionPanel()
{
    // Another panel may have become the main one since; its pointer must stay.
    if (sm_mainPanel == this)
        sm_mainPanel = nullptr;
    // The property editor shows the data member: the children go while it
    // still exists, and what they report on the way finds no controls.
    m_tree = nullptr;
    m_descriptionWindow = nullptr;
    // Left to the base class destructor, the children would outlive m_data, because members are
    // destroyed before bases.
    DestroyChildren();
}

bool wbElementSelectionPanel::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    wxScrolledWindow::Create(parent, id, pos, size, style, wxT("panel"));
    m_data.SetProjectManager(pmManagerOfWindow(this));
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void wbElementSelectionPanel::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 0);

    m_tree = new wbElementCtrl(this, wbID_ELEMENT_BROWSER_TREE, wbELEMENT_TREE_ALL, wxDefaultPosition,
                               wxSize(100, 100), 0);
    inner->Add(m_tree, 1, wxEXPAND | wxALL, 5);

    auto* notebook = new wxNotebook(this, wbID_ELEMENT_BROWSER_NOTEBOOK, wxDefaultPosition, wxSize(40, 180), 0,
                                    wxT("notebook"));

    // "Element": the description beside the insert buttons.
    auto* elementPage = new wxPanel(notebook, wbID_ELEMENT_BROWSER_ELEMENT_PAGE, wxDefaultPosition,
                                    wxDefaultSize, wxTAB_TRAVERSAL | wxNO_BORDER, wxT("panel"));
    auto* elementSizer = new wxBoxSizer(wxVERTICAL);
    elementPage->SetSizer(elementSizer);
    auto* elementColumn = new wxBoxSizer(wxVERTICAL);
    elementSizer->Add(elementColumn, 0, wxEXPAND | wxALL, 0);
    auto* elementRow = new wxBoxSizer(wxHORIZONTAL);
    elementColumn->Add(elementRow, 0, wxEXPAND | wxALL, 5);
    m_descriptionWindow = new wbHtmlWindow(elementPage, wbID_ELEMENT_BROWSER_DESCRIPTION, wxDefaultPosition,
                                           wxSize(50, 140), wxHW_SCROLLBAR_AUTO | wxHSCROLL | wxVSCROLL);
    elementRow->Add(m_descriptionWindow, 1, wxEXPAND | wxALL, 5);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    elementRow->Add(buttons, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    const struct
    {
        int id;
        wxString label;
    } insertButtons[] = {
        {wbID_ELEMENT_BROWSER_INSERT_AFTER, _("Insert After")},
        {wbID_ELEMENT_BROWSER_INSERT_BEFORE, _("Insert Before")},
        {wbID_ELEMENT_BROWSER_INSERT_AS_CHILD, _("Insert As Child")},
    };
    for (const auto& button : insertButtons)
        buttons->Add(new wxButton(elementPage, button.id, button.label, wxDefaultPosition, wxDefaultSize, 0,
                                  wxDefaultValidator, wxT("button")),
                     0, wxEXPAND | wxALL, 5);
    notebook->AddPage(elementPage, _("Element"));

    // "Defaults": the use-defaults box over the values.
    // It scrolls on its own when the pane is narrower than the check box's
    // label, so that the rest of the browser keeps the pane's width.
    auto* defaultsPage = new wxScrolledWindow(notebook, wbID_ELEMENT_BROWSER_DEFAULTS_PAGE, wxDefaultPosition,
                                              wxSize(10, 10), wxTAB_TRAVERSAL | wxNO_BORDER | wxHSCROLL | wxVSCROLL,
                                              wxT("panel"));
    defaultsPage->SetScrollRate(10, 10);
    auto* defaultsSizer = new wxBoxSizer(wxVERTICAL);
    defaultsPage->SetSizer(defaultsSizer);
    auto* defaultsColumn = new wxBoxSizer(wxVERTICAL);
    defaultsSizer->Add(defaultsColumn, 1, wxEXPAND | wxALL, 5);
    m_useDefaults = new wxCheckBox(defaultsPage, wbID_ELEMENT_BROWSER_USE_DEFAULTS,
                                   _("Use these defaults for the selected element"), wxDefaultPosition,
                                   wxDefaultSize, 0, wxDefaultValidator, wxT("checkBox"));
    m_useDefaults->SetValue(false);
    defaultsColumn->Add(m_useDefaults, 0, wxALL, 5);
    m_propertyEditor = new wxPropertyEditorCtrl(defaultsPage, wbID_ELEMENT_BROWSER_PROPERTIES, wxDefaultPosition,
                                                wxSize(100, 50), wxNO_BORDER | wxPE_NO_MARGIN);
    defaultsColumn->Add(m_propertyEditor, 1, wxEXPAND | wxALL, 5);
    // Its room from the start, before any size event reaches it.
    defaultsPage->FitInside();
    notebook->AddPage(defaultsPage, _("Defaults"));

    inner->Add(notebook, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    SetHelpText(_("Browse and insert elements from this window."));
    m_descriptionWindow->SetHelpText(_("Describes the currently selected element in the catalogue."));
    m_propertyEditor->SetHelpText(_("Lists available defaults for the selected element in the catalogue."));

    SetScrollRate(10, 10);
    // Comes last because a selection change reported while filling runs ShowElement, which uses
    // the property editor and the check box without testing them.
    m_tree->UpdateTree(wxEmptyString, true);
}

// The selection is carried across the update by name, read before the tree changes. The panes are
// blanked first, so they do not go on describing a kind that the new tree may lack.
bool wbElementSelectionPanel::UpdateElementTree(const wxString& appKind, bool force)
{
    const wxString selected = m_tree->IsElementSelected() ? m_tree->GetSelectedName() : wxString();
    ShowElement(wxEmptyString);
    m_tree->UpdateTree(appKind, force);
    if (!selected.empty())
        m_tree->SelectElement(selected);
    return true;
}

// An empty name blanks both panes; a name the catalogue does not know returns early and leaves
// what is shown.
void wbElementSelectionPanel::ShowElement(const wxString& name)
{
    if (name.empty())
    {
        m_descriptionWindow->SetPage(wxT("<html><body></body></html>"));
        m_propertyEditor->ClearProperties();
        m_data.GetProperties().Clear();
        return;
    }
    wbElementDescription* description = FindDescription(name);
    if (!description)
        return;
    m_descriptionWindow->SetPage(description->GetDescriptionHtml(-1));
    // The editor lets go of its properties before the set behind it is emptied, and gets the data
    // again only after the set is refilled.
    m_propertyEditor->ClearProperties();
    m_data.GetProperties().Clear();
    // Defaults are defined on demand, when the kind has none yet. This has to precede
    // SetDescription, which copies whatever is there at that moment.
    if (description->GetDefaultProperties().GetCount() == 0)
        description->DefineDefaultProperties();
    m_useDefaults->SetValue(description->GetUseDefaults());
    m_data.SetDescription(description);
    m_propertyEditor->ShowData(&m_data);
}

// An id of -1 means that no element kind is selected, and the result is then false. A position
// outside the three known ones falls back to adding at the selection.
bool wbElementSelectionPanel::InsertElement(int position)
{
    const int id = m_tree->GetSelectedElementId();
    if (id == -1)
        return false;
    wbAddElementMode mode;
    switch (position)
    {
    case wbINSERT_AS_CHILD: mode = wbADD_AS_CHILD; break;
    case wbINSERT_BEFORE: mode = wbADD_BEFORE; break;
    case wbINSERT_AFTER: mode = wbADD_AFTER; break;
    default: mode = wbADD_AT_SELECTION; break;
    }
    // A value still being typed belongs to the defaults the new element
    // takes.
    m_propertyEditor->ClearSelection();
    return wbGetEditorServices().AddElement(id, mode);
}

void wbElementSelectionPanel::OnLinkClicked(wxHtmlLinkEvent& event)
{
    const wxString href = event.GetLinkInfo().GetHref();
    wxString topic;
    // StartsWith puts the rest of the link into topic: "topic:sizers" gives "sizers". Other links
    // are skipped so that their handling goes on; a topic link ends here, even without a manager
    // to show it.
    if (!href.StartsWith(kTopicPrefix, &topic))
    {
        event.Skip();
        return;
    }
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(topic, nullptr);
}

void wbElementSelectionPanel::OnTreeSelChanged(wxTreeEvent&)
{
    if (!m_tree || !m_descriptionWindow)
        return;
    // A selected item that is not an element gives an empty name, which blanks the panes.
    ShowElement(m_tree->IsElementSelected() ? m_tree->GetSelectedName() : wxString());
}

void wbElementSelectionPanel::OnTreeItemActivated(wxTreeEvent&)
{
    if (!m_tree || !m_tree->IsElementSelected())
        return;
    // Activation adds at the selection, with no choice of position. As in InsertElement, a
    // half-typed default is settled first, or the new element would miss it.
    m_propertyEditor->ClearSelection();
    if (const wbElementDescription* description = FindDescription(m_tree->GetSelectedName()))
        wbGetEditorServices().AddElement(description->GetId(), wbADD_AT_SELECTION);
}

void wbElementSelectionPanel::OnInsertAfter(wxCommandEvent&)
{
    InsertElement(wbINSERT_AFTER);
}

void wbElementSelectionPanel::OnInsertBefore(wxCommandEvent&)
{
    InsertElement(wbINSERT_BEFORE);
}

void wbElementSelectionPanel::OnInsertAsChild(wxCommandEvent&)
{
    InsertElement(wbINSERT_AS_CHILD);
}

void wbElementSelectionPanel::OnInsertUpdate(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmManagerOfWindow(this);
    pmDocument* selected = manager ? manager->GetSelectedObject() : nullptr;
    // Inserting needs both a kind chosen in the tree and an element document selected in the
    // project to place it against. Without a manager, selected is null, the cast gives null and
    // the buttons are disabled.
    event.Enable(m_tree && m_tree->IsElementSelected() && wxDynamicCast(selected, wbDialogDocument) != nullptr);
}

void wbElementSelectionPanel::OnUseDefaults(wxCommandEvent& event)
{
    if (!m_tree || !m_tree->IsElementSelected())
        return;
    // The flag is kept on the description, one for each kind, and ShowElement reads it back into
    // the box. With no element selected, the click changes nothing in the catalogue.
    if (wbElementDescription* description = FindDescription(m_tree->GetSelectedName()))
        description->SetUseDefaults(event.IsChecked());
}

wbElementSelectionPanel* wbAddElementSelectionPage(wxAuiNotebook* notebook)
{
    if (!notebook)
        return nullptr;
    auto* panel = new wbElementSelectionPanel(notebook, wxID_ANY, wxDefaultPosition, wxSize(300, 500));
    notebook->AddPage(panel, _("Elements"), false);
    // The panel added last becomes the main one in place of an earlier one, and its destructor
    // clears the pointer again. The notebook, as parent window, owns the panel, so callers must
    // not delete the result themselves.
    wbElementSelectionPanel::sm_mainPanel = panel;
    return panel;
}
