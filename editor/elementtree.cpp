/*
 * Fills a tree with element names grouped under bold category rows and wraps that tree in a dialog
 * for choosing one element. A rebuild walks the element catalogue, then the custom control
 * definitions, and records every name and identifier in two parallel lists. Tree items carry only
 * text, so a selection is turned back into an identifier by looking its text up in those lists.
 * The dialog forwards its queries to the tree and keeps OK disabled until an element, not a
 * category, is selected.
 */
#include "editor/elementtree.h"

#include <wx/button.h>
#include <wx/cshelp.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "custom/customcontrols.h"
#include "model/kindnumbers.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace
{
// Compared exactly with the catalogue's category strings, so spelling and case must match or the
// flags stop filtering these categories.
const wxChar kManagedWindowsCategory[] = wxT("Managed Windows");
const wxChar kSizersCategory[] = wxT("Sizers");

// Gives a control its context help and the same text as its tooltip.
void SetHelpAndTip(wxWindow* window, const wxString& help)
{
    if (!window)
        return;
    window->SetHelpText(help);
    window->SetToolTip(help);
}
}  // namespace

wxIMPLEMENT_DYNAMIC_CLASS(wbElementCtrl, wxTreeCtrl);

wbElementCtrl::wbElementCtrl(wxWindow* parent, wxWindowID id, int flags, const wxPoint& pos, const wxSize& size,
                             long style)
{
    Create(parent, id, flags, pos, size, style);
}

bool wbElementCtrl::Create(wxWindow* parent, wxWindowID id, int flags, const wxPoint& pos, const wxSize& size,
                           long style)
{
    // Stored here because UpdateTree reads the flags. Creating the control adds no rows;
    // UpdateTree must be called for that.
    m_flags = flags;
    return wxTreeCtrl::Create(parent, id, pos, size, style, wxDefaultValidator, wxT("treeCtrl"));
}

void wbElementCtrl::UpdateTree(const wxString& appKind, bool force)
{
    // The same kind with a root already present means the rows are kept. Changed custom control
    // definitions are not noticed here, so the caller has to pass force to pick them up.
    if (!force && GetRootItem().IsOk() && appKind == m_appKind)
        return;
    m_appKind = appKind;
    DeleteAllItems();
    // A rebuild starts the name list afresh: custom controls take their
    // identifiers from their current places among the definitions, which
    // may have changed since the last build.
    m_names.clear();
    m_ids.clear();
    AddRoot(_("Elements"));

    const bool managedWindows = (m_flags & wbELEMENT_TREE_MANAGED_WINDOWS) != 0;
    const bool sizers = (m_flags & wbELEMENT_TREE_ALL) != 0;
    if (const wbElementDescriptions* catalogue = wbGetElementCatalogue())
        for (const wbElementDescription* description : catalogue->GetDescriptions())
        {
            const wxString& category = description->GetCategory();
            // The custom category is filled separately below; taking it from the catalogue as well
            // could list an entry twice.
            if (category.empty() || category == wbCATEGORY_CUSTOM)
                continue;
            // A filtered category leaves no empty heading behind, since category rows are made
            // only when AddElement gets their first element.
            if ((category == kManagedWindowsCategory && !managedWindows) || (category == kSizersCategory && !sizers))
                continue;
            if (!description->SuitsAppKind(appKind))
                continue;
            AddElement(category, description->GetName(), description->GetId());
        }

    // Added whatever the application kind, flags or definitions, so the custom category always has
    // at least this row.
    AddElement(wbCATEGORY_CUSTOM, wxT("Foreign Window"), wbKIND_FOREIGN_WINDOW);
    // A custom control's identifier is the first custom identifier plus its position: the third
    // definition, i = 2, gets wbCUSTOM_CONTROL_FIRST_ID + 2. Reordering the definitions therefore
    // makes the stored identifiers stale until a forced rebuild.
    if (const wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions())
        for (size_t i = 0; i < definitions->GetCount(); ++i)
            AddElement(wbCATEGORY_CUSTOM, definitions->Item(i)->m_name, wbCUSTOM_CONTROL_FIRST_ID + int(i));

    wxTreeItemIdValue cookie;
    // The root's first child is a category row, so a fresh tree starts with no element selected
    // and the dialog's OK disabled.
    const wxTreeItemId first = GetFirstChild(GetRootItem(), cookie);
    if (first.IsOk())
    {
        SelectItem(first);
        ScrollTo(first);
    }
}

void wbElementCtrl::AddElement(const wxString& category, const wxString& name, int id)
{
    // The two lists must grow together: GetElementIdForName uses an index found in one to read the
    // other.
    m_names.push_back(name);
    m_ids.push_back(id);

    const wxTreeItemId root = GetRootItem();
    wxTreeItemId categoryItem;
    wxTreeItemIdValue cookie;
    // Categories are found by their text, so they appear in the order in which their first
    // elements arrive.
    for (wxTreeItemId child = GetFirstChild(root, cookie); child.IsOk(); child = GetNextChild(root, cookie))
        if (GetItemText(child) == category)
        {
            categoryItem = child;
            break;
        }
    if (!categoryItem.IsOk())
    {
        categoryItem = AppendItem(root, category);
        SetItemBold(categoryItem);
    }
    AppendItem(categoryItem, name);
    // Expanding comes after the append because an item without children has nothing to expand.
    if (!IsExpanded(categoryItem))
        Expand(categoryItem);
}

// The first entry with the name wins, in the order of adding; -1 means the name is not listed.
int wbElementCtrl::GetElementIdForName(const wxString& name) const
{
    for (size_t i = 0; i < m_names.size(); ++i)
        if (m_names[i] == name)
            return m_ids[i];
    return -1;
}

// A category row is looked up by its caption like any other, which normally gives -1.
// IsElementSelected is the test that goes by position instead.
int wbElementCtrl::GetSelectedElementId() const
{
    const wxTreeItemId item = GetSelection();
    return item.IsOk() ? GetElementIdForName(GetItemText(item)) : -1;
}

// Gives the caption when a category row is selected, so check IsElementSelected first if only an
// element will do.
wxString wbElementCtrl::GetSelectedName() const
{
    const wxTreeItemId item = GetSelection();
    return item.IsOk() ? GetItemText(item) : wxString();
}

bool wbElementCtrl::IsElementSelected() const
{
    const wxTreeItemId item = GetSelection();
    if (!item.IsOk() || item == GetRootItem())
        return false;
    // Elements sit two levels down; a row directly under the root is a category.
    return GetItemParent(item) != GetRootItem();
}

wxString wbElementCtrl::GetSelectedCategory() const
{
    const wxTreeItemId item = GetSelection();
    if (!item.IsOk() || item == GetRootItem())
        return wxString();
    const wxTreeItemId parent = GetItemParent(item);
    return parent.IsOk() && parent != GetRootItem() ? GetItemText(parent) : wxString();
}

// Searches depth first, testing each child before its descendants. The start item itself is not
// tested, but category captions below it are.
wxTreeItemId wbElementCtrl::FindItem(const wxTreeItemId& start, const wxString& text) const
{
    if (!start.IsOk())
        return wxTreeItemId();
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = GetFirstChild(start, cookie); child.IsOk(); child = GetNextChild(start, cookie))
    {
        if (GetItemText(child) == text)
            return child;
        const wxTreeItemId found = FindItem(child, text);
        if (found.IsOk())
            return found;
    }
    return wxTreeItemId();
}

// A name that is not found leaves the selection as it was.
bool wbElementCtrl::SelectElement(const wxString& name)
{
    const wxTreeItemId item = FindItem(GetRootItem(), name);
    if (!item.IsOk())
        return false;
    SelectItem(item);
    EnsureVisible(item);
    return true;
}

// --- the selector -------------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wbElementSelector, wxDialog);

wxBEGIN_EVENT_TABLE(wbElementSelector, wxDialog)
    EVT_TREE_SEL_CHANGED(wbID_ELEMENT_SELECTOR_TREE, wbElementSelector::OnTreeSelChanged)
    EVT_TREE_ITEM_ACTIVATED(wbID_ELEMENT_SELECTOR_TREE, wbElementSelector::OnTreeItemActivated)
    EVT_BUTTON(wxID_OK, wbElementSelector::OnOK)
    EVT_UPDATE_UI(wxID_OK, wbElementSelector::OnOKUpdate)
    EVT_BUTTON(wxID_HELP, wbElementSelector::OnHelp)
wxEND_EVENT_TABLE()

wbElementSelector::wbElementSelector(const wxString& appKind, wxWindow* parent, wxWindowID id,
                                     const wxString& caption, int flags, const wxPoint& pos, const wxSize& size,
                                     long style)
{
    Create(appKind, parent, id, caption, flags, pos, size, style);
}

bool wbElementSelector::Create(const wxString& appKind, wxWindow* parent, wxWindowID id, const wxString& caption,
                               int flags, const wxPoint& pos, const wxSize& size, long style)
{
    m_flags = flags;
    // The context help style has to be set before the window is created to take effect.
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Needs the tree made by CreateControls. Filling it comes before the sizing and centring,
    // which work on the finished contents.
    m_tree->UpdateTree(appKind, true);
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

void wbElementSelector::CreateControls()
{
    auto* outer = new wxBoxSizer(wxVERTICAL);
    SetSizer(outer);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 5);

    inner->Add(new wxStaticText(this, wxID_STATIC, _("Please choose an element."), wxDefaultPosition,
                                wxDefaultSize, 0, wxT("staticText")),
               0, wxALL, 5);
    inner->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // Hiding the root makes the categories look like the top level. The proportion of 1 below
    // gives the tree the spare height when the dialog grows.
    m_tree = new wbElementCtrl(this, wbID_ELEMENT_SELECTOR_TREE, m_flags, wxDefaultPosition, wxSize(300, 280),
                               wxTR_HIDE_ROOT | wxTR_HAS_BUTTONS);
    SetHelpAndTip(m_tree, _("The available elements."));
    inner->Add(m_tree, 1, wxEXPAND | wxALL, 5);

    auto* buttons = new wxStdDialogButtonSizer;
    inner->Add(buttons, 0, wxEXPAND | wxALL, 5);
    auto* ok = new wxButton(this, wxID_OK, _("OK"), wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                            wxT("button"));
    ok->SetDefault();
    SetHelpAndTip(ok, _("Click to choose the selected element."));
    buttons->AddButton(ok);
    auto* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"), wxDefaultPosition, wxDefaultSize, 0,
                                wxDefaultValidator, wxT("button"));
    SetHelpAndTip(cancel, _("Click to cancel this operation."));
    buttons->AddButton(cancel);
    auto* help = new wxButton(this, wxID_HELP, _("&Help"), wxDefaultPosition, wxDefaultSize, 0,
                              wxDefaultValidator, wxT("button"));
    SetHelpAndTip(help, _("Click for more help on this dialog."));
    buttons->AddButton(help);
    // Must follow the last AddButton, as it lays out the added buttons in the platform's order.
    buttons->Realize();
}

int wbElementSelector::GetSelectedElementId() const
{
    return m_tree ? m_tree->GetSelectedElementId() : -1;
}

bool wbElementSelector::IsElementSelected() const
{
    return m_tree && m_tree->IsElementSelected();
}

int wbElementSelector::GetElementIdForName(const wxString& name) const
{
    return m_tree ? m_tree->GetElementIdForName(name) : -1;
}

wxString wbElementSelector::GetSelectedName() const
{
    return m_tree ? m_tree->GetSelectedName() : wxString();
}

// Nothing to refresh here: OnOKUpdate asks the tree for its selection itself.
void wbElementSelector::OnTreeSelChanged(wxTreeEvent& event)
{
    event.Skip();
}

// Activating an element closes the dialog as OK would. On a category row the event is passed on,
// leaving the tree its default handling.
void wbElementSelector::OnTreeItemActivated(wxTreeEvent& event)
{
    if (IsElementSelected())
    {
        SetReturnCode(wxID_OK);
        EndDialog(wxID_OK);
    }
    else
        event.Skip();
}

void wbElementSelector::OnOK(wxCommandEvent& event)
{
    // Skipping lets wxDialog's own OK handling validate and close the dialog.
    event.Skip();
}

void wbElementSelector::OnOKUpdate(wxUpdateUIEvent& event)
{
    event.Enable(IsElementSelected());
}

void wbElementSelector::OnHelp(wxCommandEvent&)
{
    // Without a project manager for this window the button does nothing.
    if (pmProjectManager* manager = pmManagerOfWindow(this))
        manager->ShowHelp(wxT("Element selector dialog"), this);
}
