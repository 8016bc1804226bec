/*
 * Shows a tree of settings nodes beside an area where one page is visible at a time. A node is
 * addressed by a path of names joined with slashes, and its data carries either a page or a
 * description that the shared HTML page displays. The constructor depends on its order: controls,
 * root node, the modules' pages, sizes, and last the selection of the remembered node. Pages are
 * reached for loading, checking and applying through the children of the page area, whether they
 * are visible or not. OK applies settings only once the pages have been validated and read.
 */
#include "framework/settingsdialog.h"

#include "base/graphics/displayscale.h"
#include "base/ui/windowtree.h"
#include "framework/dialogbuttons.h"
#include "framework/frame.h"
#include "framework/module.h"
#include "framework/projectmanager.h"

#include <wx/display.h>
#include <wx/html/htmlwin.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(pmSettingsPage, wxScrolledWindow);

namespace
{
// The node to show when the next dialog opens; lives for the run.
wxString g_lastPagePath = wxT("/");

wxArrayString SplitPath(const wxString& path)
{
    // This mode yields no empty parts, so "/" gives an empty list, which stands for the root, and
    // "/Editor//Fonts" gives the same two names as "Editor/Fonts".
    return wxStringTokenize(path, wxT("/"), wxTOKEN_STRTOK);
}
}  // namespace

// pmSettingsPage

pmSettingsPage::pmSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool pmSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                            const wxSize& size, long style)
{
    // Both scroll styles are added whatever the caller passes, so that FitToDisplay can make a
    // page scroll when the display is too small for it.
    return wxScrolledWindow::Create(parent, id, pos, size, style | wxHSCROLL | wxVSCROLL,
                                    wxT("panel"));
}

// pmHtmlSettingsPage

pmHtmlSettingsPage::pmHtmlSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : pmSettingsPage(parent, id, pos, size, style)
{
    m_htmlWindow = new wxHtmlWindow(this, wxID_ANY, wxDefaultPosition,
                                    ScaleSizeByDisplay(wxSize(100, -1)), wxHW_SCROLLBAR_AUTO,
                                    wxT("htmlWindow"));
    // No sizer manages the HTML window, so this handler is what keeps it as large as the page.
    Bind(wxEVT_SIZE, &pmHtmlSettingsPage::OnSize, this);
}

void pmHtmlSettingsPage::OnSize(wxSizeEvent& event)
{
    m_htmlWindow->SetSize(GetClientSize());
    event.Skip();
}

// pmSettingsTreeCtrl

pmSettingsTreeCtrl::pmSettingsTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                       const wxSize& size, long style)
    : wxTreeCtrl(parent, id, pos, size, style, wxDefaultValidator, wxT("treeCtrl"))
{
    SetHelpText(_("Click on an item to show a settings page."));
}

// pmSettingsContainerWindow

pmSettingsContainerWindow::pmSettingsContainerWindow(wxWindow* parent, wxWindowID id,
                                                     const wxPoint& pos, const wxSize& size,
                                                     long style)
    : wxWindow(parent, id, pos, size, style, wxT("panel"))
{
    Bind(wxEVT_SIZE, &pmSettingsContainerWindow::OnSize, this);
}

wxSize pmSettingsContainerWindow::DoGetBestSize() const
{
    // The area asks for the largest width and the largest height among its pages, hidden ones
    // included, so the dialog need not grow when another page is shown. At scale 1, pages of 300
    // by 200 and 250 by 400 give 300 by 400; the 100 by 100 start value is the floor.
    wxSize best = ScaleSizeByDisplay(wxSize(100, 100));
    for (wxWindow* child : GetChildren())
    {
        if (!wxDynamicCast(child, pmSettingsPage))
            continue;
        const wxSize min = child->GetMinSize();
        // A minimum size counts only when both sides are set, as an unset side is -1; otherwise
        // the page's own best size is used.
        best.IncTo(min.x > 0 && min.y > 0 ? min : child->GetBestSize());
    }
    return best;
}

void pmSettingsContainerWindow::OnSize(wxSizeEvent& event)
{
    // Only the visible page follows the area here. The others get their size from ShowPage when
    // their turn comes.
    if (pmSettingsDialog* dialog = wxDynamicCast(GetParent(), pmSettingsDialog))
        if (pmSettingsPage* page = dialog->GetCurrentPage())
            page->SetSize(GetClientSize());
    event.Skip();
}

// pmSettingsDialog

pmSettingsDialog::pmSettingsDialog(wxWindow* parent, wxWindowID id, const wxString& title,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    // The context help style takes effect only if it is set before the window is created, hence
    // the separate Create call. Blocking events keeps the controls' command events from travelling
    // on to the dialog's parent.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, title, pos, size, style | wxTAB_TRAVERSAL, wxT("dialog"));

    Bind(wxEVT_TREE_SEL_CHANGED, &pmSettingsDialog::OnSelectionChanged, this, ID_TREE);
    Bind(wxEVT_TREE_ITEM_EXPANDED, &pmSettingsDialog::OnExpansion, this, ID_TREE);
    Bind(wxEVT_TREE_ITEM_COLLAPSED, &pmSettingsDialog::OnExpansion, this, ID_TREE);
    Bind(wxEVT_BUTTON, &pmSettingsDialog::OnOK, this, wxID_OK);
    Bind(wxEVT_BUTTON, &pmSettingsDialog::OnCancel, this, wxID_CANCEL);
    Bind(wxEVT_BUTTON, &pmSettingsDialog::OnHelp, this, wxID_HELP);

    CreateControls();

    // The root has to exist before the modules are called: FindItem starts from it, and without it
    // AddPage and SetPageDescription answer false.
    pmSettingsTreeData* rootData = new pmSettingsTreeData(wxT("/"));
    rootData->SetDescription(_("Settings"));
    m_tree->AddRoot(_("Settings"), -1, -1, rootData);
    for (pmModule* module : pmModule::GetModules())
        module->AddSettingsPages(this, m_pageArea);
    // Items inside a collapsed branch have no bounding rectangle, so the tree is expanded before
    // SizeTree measures the labels.
    m_tree->ExpandAll();
    SizeTree();

    // A window that is on no display yet is measured against the first one. The fitting comes
    // after the modules' pages because the page area's best size depends on them.
    const int display = wxDisplay::GetFromWindow(this);
    FitToDisplay(wxDisplay(display == wxNOT_FOUND ? 0 : display).GetClientArea().GetSize());
    UseGuiFontForBoldLabels(this, true);

    // Until now OnSelectionChanged ignores its events, so a selection made while the tree is being
    // built cannot overwrite the remembered path before it is used in the next line.
    m_ready = true;
    SelectPage(g_lastPagePath);
    CentreOnScreen();
}

void pmSettingsDialog::CreateControls()
{
    m_tree = new pmSettingsTreeCtrl(this, ID_TREE, wxDefaultPosition, wxDefaultSize,
                                    wxTR_HAS_BUTTONS | wxTR_LINES_AT_ROOT | wxBORDER_THEME);
    m_pageArea = new pmSettingsContainerWindow(this, ID_PAGE_AREA, wxDefaultPosition,
                                               wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    // One page serves all nodes that have only a description. Being a child of the page area, it
    // also turns up in GetPages.
    m_htmlPage = new pmHtmlSettingsPage(m_pageArea, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                        wxVSCROLL | wxHSCROLL | wxNO_BORDER | wxTAB_TRAVERSAL);

    const int border = ScaleByDisplay(5);
    wxBoxSizer* top = new wxBoxSizer(wxVERTICAL);
    wxBoxSizer* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, border);
    wxBoxSizer* panes = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(panes, 1, wxEXPAND);
    panes->Add(m_tree, 0, wxEXPAND | wxRIGHT, border);
    panes->Add(m_pageArea, 1, wxEXPAND);
    wxBoxSizer* buttons = pmCreateDialogButtonRow(this);
    // The stretch at the front pushes the buttons to the far end of the row.
    buttons->InsertStretchSpacer(0);
    inner->Add(buttons, 0, wxEXPAND);

    m_htmlPage->Hide();
    SetSizer(top);
}

void pmSettingsDialog::SizeTree()
{
    // As wide as the widest label of the expanded tree, with room for a
    // scroll bar.
    int right = 0, height = 0;
    // The tree is walked with a list of items still to visit, so its depth does not matter; the
    // order of visits has no effect on a maximum.
    std::vector<wxTreeItemId> items{m_tree->GetRootItem()};
    while (!items.empty())
    {
        wxTreeItemId item = items.back();
        items.pop_back();
        wxRect rect;
        if (m_tree->GetBoundingRect(item, rect, true))
        {
            // GetRight is the last pixel inside the rectangle, so 1 is added to get a width. A
            // label starting at 40 and 60 wide ends at 99 and gives 100, which includes its
            // indentation; with the margin below the tree becomes 120 wide at scale 1.
            right = std::max(right, rect.GetRight() + 1);
            height = std::max(height, rect.height);
        }
        wxTreeItemIdValue cookie;
        for (wxTreeItemId child = m_tree->GetFirstChild(item, cookie); child.IsOk();
             child = m_tree->GetNextChild(item, cookie))
            items.push_back(child);
    }
    // Used when no label could be measured.
    if (right <= 0 || height <= 0)
        right = m_tree->GetMinWidth() != -1 ? m_tree->GetMinWidth() : m_tree->GetBestSize().x;
    // The small height is just a minimum, since the sizer stretches the tree to the height of the
    // row.
    m_tree->SetInitialSize(wxSize(right + ScaleByDisplay(20), ScaleByDisplay(50)));
}

void pmSettingsDialog::FitToDisplay(const wxSize& display)
{
    wxSizer* sizer = GetSizer();
    const wxSize minimal = sizer->ComputeFittingWindowSize(this);
    wxSize fitted = minimal;
    // A size the dialog already has, such as one passed to the constructor, is kept if it is
    // larger than what the contents need.
    fitted.IncTo(GetSize());
    SetMinSize(minimal);
    const bool tooWide = fitted.x >= display.x;
    const bool tooTall = fitted.y >= display.y;
    if (!tooWide && !tooTall)
    {
        SetSize(fitted);
        return;
    }

    const int scrollBar = ScaleByDisplay(20);
    wxSize size = fitted;
    // A vertical scroll bar takes width from the page, so the dialog is widened for it where the
    // display has room. At scale 1, 600 by 900 on a display of 1000 by 700 becomes 620 by 700.
    if (tooTall && !tooWide && fitted.x < display.x - scrollBar)
        size.x += scrollBar;
    if (tooWide && !tooTall && fitted.y < display.y - scrollBar)
        size.y += scrollBar;
    const int step = ScaleByDisplay(10);
    for (wxWindow* child : m_pageArea->GetChildren())
    {
        wxScrolledWindow* scrolled = wxDynamicCast(child, wxScrolledWindow);
        if (!scrolled)
            continue;
        // A rate of 0 turns scrolling off in a direction that fits, so a bar appears only where
        // the dialog had to be cut. FitInside then sets the extent to scroll over from the page's
        // sizer.
        scrolled->SetScrollRate(tooWide ? step : 0, tooTall ? step : 0);
        if (scrolled->GetSizer())
            scrolled->GetSizer()->FitInside(scrolled);
    }
    if (tooTall)
        size.y = display.y;
    if (tooWide)
        size.x = display.x;
    // The minimum set earlier may be larger than the display. It is lowered before the size is
    // set, or it could hold the dialog at the larger size.
    SetMinSize(size);
    SetSize(size);
}

wxTreeItemId pmSettingsDialog::FindChild(const wxTreeItemId& parent, const wxString& name) const
{
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = m_tree->GetFirstChild(parent, cookie); child.IsOk();
         child = m_tree->GetNextChild(parent, cookie))
    {
        // The cast relies on a rule of this tree: item data attached to its nodes is a
        // pmSettingsTreeData. Names are compared exactly, case included, and only direct children
        // are looked at.
        pmSettingsTreeData* data = static_cast<pmSettingsTreeData*>(m_tree->GetItemData(child));
        if (data && data->GetName() == name)
            return child;
    }
    return wxTreeItemId();
}

wxTreeItemId pmSettingsDialog::FindItem(const wxString& path, bool create)
{
    wxTreeItemId item = m_tree->GetRootItem();
    if (!item.IsOk() || path == wxT("/"))
        return item;
    // Goes down one name at a time. For "Editor/Fonts" with create set, a missing "Editor" is
    // added first and "Fonts" beneath it; without create, the first missing name ends the search
    // with an invalid item.
    for (const wxString& segment : SplitPath(path))
    {
        wxTreeItemId child = FindChild(item, segment);
        if (!child.IsOk())
        {
            if (!create)
                return child;
            // The data gets the same name as the label because FindChild compares the data, not
            // the label. The tree takes ownership of it.
            child = m_tree->AppendItem(item, segment, -1, -1, new pmSettingsTreeData(segment));
        }
        item = child;
    }
    return item;
}

pmSettingsTreeData* pmSettingsDialog::FindOrCreateData(const wxString& path)
{
    wxTreeItemId item = FindItem(path, true);
    if (!item.IsOk())
        return nullptr;
    pmSettingsTreeData* data = static_cast<pmSettingsTreeData*>(m_tree->GetItemData(item));
    if (!data)
    {
        data = new pmSettingsTreeData(item == m_tree->GetRootItem() ? wxString(wxT("/"))
                                                                    : m_tree->GetItemText(item));
        m_tree->SetItemData(item, data);
    }
    return data;
}

bool pmSettingsDialog::AddPage(const wxString& path, pmSettingsPage* page)
{
    if (page)
        page->Hide();
    // Shares its lookup with SetPageDescription, so the two may be called in either order and
    // reach the same node. The page is not reparented: its maker must create it as a child of the
    // page area, or GetPages will miss it.
    pmSettingsTreeData* data = FindOrCreateData(path);
    if (!data)
        return false;
    data->SetPage(page);
    return true;
}

bool pmSettingsDialog::SetPageDescription(const wxString& path, const wxString& html)
{
    pmSettingsTreeData* data = FindOrCreateData(path);
    if (!data)
        return false;
    data->SetDescription(html);
    return true;
}

bool pmSettingsDialog::SelectPage(const wxString& path)
{
    wxTreeItemId root = m_tree->GetRootItem();
    if (!root.IsOk())
        return false;
    wxTreeItemId item = root;
    for (const wxString& segment : SplitPath(path))
    {
        // Each level is opened on the way down. A name that is not found ends the call with the
        // selection unchanged, though branches already opened stay open.
        m_tree->Expand(item);
        item = FindChild(item, segment);
        if (!item.IsOk())
            return false;
    }
    pmSettingsTreeData* data = static_cast<pmSettingsTreeData*>(m_tree->GetItemData(item));
    if (!data)
        return false;
    m_tree->SelectItem(item);
    // For the root path the loop above has no names to go through and so has expanded nothing.
    if (item == root)
        m_tree->Expand(root);
    // Selecting an item that is selected already sends no event.
    ShowPage(data);
    return true;
}

bool pmSettingsDialog::ShowPage(pmSettingsTreeData* data)
{
    pmSettingsPage* page = data->GetPage();
    if (!page)
    {
        page = m_htmlPage;
        const wxString& description = data->GetDescription();
        // The content is set even when the HTML page is already showing, because moving between
        // two nodes with descriptions changes the text but not the page. A node without a
        // description shows its name.
        m_htmlPage->GetHtmlWindow()->SetPage(description.empty() ? data->GetName() : description);
    }
    if (page != m_currentPage)
    {
        if (m_currentPage)
            m_currentPage->Hide();
        // The area may have been resized while this page was hidden, and its size handler adjusts
        // the current page alone.
        page->SetSize(m_pageArea->GetClientSize());
        page->Show();
    }
    m_currentPage = page;
    return true;
}

wxHtmlWindow* pmSettingsDialog::GetHtmlWindow() const
{
    return m_htmlPage->GetHtmlWindow();
}

wxString pmSettingsDialog::GetItemPath(const wxTreeItemId& item) const
{
    wxString path;
    const wxTreeItemId root = m_tree->GetRootItem();
    // Climbs from the item and puts each name in front: "Fonts" first, then "Editor/Fonts". The
    // root's name is left out, and the root itself yields "/", so the result can be passed back to
    // SelectPage.
    for (wxTreeItemId i = item; i.IsOk() && i != root; i = m_tree->GetItemParent(i))
    {
        pmSettingsTreeData* data = static_cast<pmSettingsTreeData*>(m_tree->GetItemData(i));
        const wxString name = data ? data->GetName() : m_tree->GetItemText(i);
        path = path.empty() ? name : name + wxT("/") + path;
    }
    return path.empty() ? wxString(wxT("/")) : path;
}

std::vector<pmSettingsPage*> pmSettingsDialog::GetPages() const
{
    std::vector<pmSettingsPage*> pages;
    for (wxWindow* child : m_pageArea->GetChildren())
        if (pmSettingsPage* page = wxDynamicCast(child, pmSettingsPage))
            pages.push_back(page);
    return pages;
}

bool pmSettingsDialog::TransferDataToWindow()
{
    // A page that answers false does not keep the pages after it from being filled.
    for (pmSettingsPage* page : GetPages())
        page->TransferDataToWindow();
    return true;
}

bool pmSettingsDialog::TransferDataFromWindow()
{
    // Stops at the first page that refuses; pages before it have already stored their values by
    // then.
    for (pmSettingsPage* page : GetPages())
        if (!page->TransferDataFromWindow())
            return false;
    return true;
}

void pmSettingsDialog::OnSelectionChanged(wxTreeEvent& event)
{
    if (!m_ready)
        return;
    pmSettingsTreeData* data =
        static_cast<pmSettingsTreeData*>(m_tree->GetItemData(event.GetItem()));
    if (!data)
        return;
    ShowPage(data);
    // The whole path, so that a node below the first level is found again.
    g_lastPagePath = GetItemPath(event.GetItem());
}

void pmSettingsDialog::OnOK(wxCommandEvent& event)
{
    // On a refusal the dialog stays open and no page has been applied.
    if (!Validate() || !TransferDataFromWindow())
        return;
    // Two passes: ApplySettings has run on every page before the first one hears that the settings
    // were accepted, so what a page does then can count on the others' settings.
    for (pmSettingsPage* page : GetPages())
        page->ApplySettings(this);
    for (pmSettingsPage* page : GetPages())
        page->OnSettingsAccepted(this);
    Finish(wxID_OK);
}

void pmSettingsDialog::OnCancel(wxCommandEvent& event)
{
    // Leaves without reading or applying the pages.
    Finish(wxID_CANCEL);
}

void pmSettingsDialog::OnHelp(wxCommandEvent& event)
{
    // The tree may keep a current item that is no longer selected.
    wxTreeItemId item = m_tree->GetSelection();
    if (!item.IsOk() || !m_tree->IsSelected(item))
        return;
    pmSettingsTreeData* data = static_cast<pmSettingsTreeData*>(m_tree->GetItemData(item));
    // A manager set on the dialog takes precedence; otherwise it is looked up from the window.
    pmProjectManager* manager = m_manager ? m_manager : pmManagerOfWindow(this);
    // The topic is the node's own name, not its path, followed by the translated word, as in
    // "Fonts Settings".
    if (data && manager)
        manager->ShowHelp(data->GetName() + wxT(" ") + _("Settings"), this);
}

void pmSettingsDialog::Finish(int returnCode)
{
    SetReturnCode(returnCode);
    EndDialog(returnCode);
}

void pmSettingsDialog::SetLastPagePath(const wxString& path)
{
    // Not checked here: the path is looked up when the next dialog is constructed.
    g_lastPagePath = path;
}
