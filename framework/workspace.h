// The workspace pane of the main frame: a notebook holding the project tree
// and the search page.
#pragma once

#include <wx/aui/auibook.h>
#include <wx/treectrl.h>

class wxBoxSizer;
class wxContextMenuEvent;
class wxMenu;
class wxMouseEvent;
class pmDocument;
class pmProject;
class pmProjectManager;

// Window identifier of the project tree; its selection events carry it.
enum
{
    pmID_PROJECT_TREE = 503
};

// Pages of pmWorkspace.
enum
{
    pmWORKSPACE_PROJECT_TREE = 0x01,
    pmWORKSPACE_SEARCH = 0x02
};

// Set while the framework selects a project tree item itself, so that the
// tree does not answer the selection by showing the document again.
bool pmIsProgrammaticSelection();
// Sets the flag; returns its previous value.
bool pmSetProgrammaticSelection(bool programmatic);
// Selects the item with the flag set.
void pmSelectTreeItemProgrammatically(wxTreeCtrl* tree, const wxTreeItemId& item);

// Where a dragged document goes relative to the document it is dropped on.
enum
{
    pmDROP_NOWHERE = 0,
    pmDROP_AS_CHILD,
    pmDROP_BEFORE
};

// The project tree: mirrors the project manager's documents, whose items
// the manager makes, and turns selection, keys, context menus and drag and
// drop into project-manager operations.
class pmTreeCtrl : public wxTreeCtrl
{
public:
    // The tree shows the manager's documents and hands the user's acts to
    // it.
    pmTreeCtrl(wxWindow* parent, pmProjectManager* manager, wxWindowID id = pmID_PROJECT_TREE,
               const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
               long style = wxTR_HAS_BUTTONS);
    ~pmTreeCtrl() override;

    // While set, selection changes are not acted on: the manager and the
    // client area set it around selections of their own (one flag for the
    // one project tree, so that it can be set without this class).
    void SetProgrammaticSelection(bool programmatic) { pmSetProgrammaticSelection(programmatic); }
    bool IsProgrammaticSelection() const { return pmIsProgrammaticSelection(); }

    // Announces an item the manager is about to select: of the selection
    // changes for it, only the first is acted on.
    void ExpectSelection(const wxTreeItemId& item);
    void ClearExpectedSelection();

    // The document of an item, or null.
    pmDocument* GetItemDocument(const wxTreeItemId& item) const;

    // The placement of a drop: the modifier keys held, whether the dragged
    // document may become the target's child or its sibling before it, and
    // the target's paste options for it (pmPASTE_* bits). Ctrl asks for
    // before, Shift for a child; without them the target's options decide
    // when both are possible. pmDROP_NOWHERE when nothing fits.
    static int ChooseDropPlacement(bool ctrl, bool shift, bool canBeChild, bool canBeBefore,
                                   int pasteOptions);

    bool IsDragging() const { return m_dragState != 0; }
    wxMenu* GetContextMenu() const { return m_contextMenu; }

    // A title may hold line breaks (a caption of several lines): its row
    // shows it on one line, each break as a space, so that no row (and, as
    // rows share one height, no other row either) grows.
    void SetItemText(const wxTreeItemId& item, const wxString& text) override;
    static wxString OneLineLabel(const wxString& text);

protected:
    wxTreeItemId DoInsertItem(const wxTreeItemId& parent, size_t previous, const wxString& text, int image,
                              int selectedImage, wxTreeItemData* data) override;
    wxTreeItemId DoInsertAfter(const wxTreeItemId& parent, const wxTreeItemId& previous, const wxString& text,
                               int image = -1, int selectedImage = -1, wxTreeItemData* data = nullptr) override;

    // Shows the context menu at a client position; tests replace it, since
    // a popup menu waits for the user.
    virtual void ShowContextMenu(wxMenu* menu, const wxPoint& position);

private:
    void OnSelectionChanged(wxTreeEvent& event);
    // A double-click (or Return) on a document whose view stands in a frame
    // of its own brings that frame to the front, as the click that selected
    // it did: once another window covers it, a click on the item already
    // selected changes no selection.
    void OnItemActivated(wxTreeEvent& event);
    void OnBeginDrag(wxTreeEvent& event);
    void OnEndDrag(wxTreeEvent& event);
    void OnKeyDown(wxTreeEvent& event);
    void OnContextMenu(wxContextMenuEvent& event);
    void OnMouseModifiers(wxMouseEvent& event);
    // The document at a client point when the point is on an item's button,
    // icon, indent or label; null elsewhere.
    pmDocument* DocumentAt(const wxPoint& point, wxTreeItemId* item = nullptr) const;
    void SelectQuietly(const wxTreeItemId& item);
    void MoveDocument(pmDocument* dragged, pmDocument* target, int placement);
    void ShowCentralPage();

    int m_dragState = 0;
    pmDocument* m_draggedDocument = nullptr;
    bool m_controlDown = false;
    bool m_shiftDown = false;
    wxMenu* m_contextMenu = nullptr;
    pmProjectManager* m_manager;
    pmProject* m_lastProject = nullptr;
    wxTreeItemId m_expectedItem;
    bool m_expectSelection = false;
    int m_expectedCount = 0;

    wxDECLARE_CLASS(pmTreeCtrl);
    wxDECLARE_EVENT_TABLE();
};

// The workspace notebook. Its pages (pmWORKSPACE_* bits) become the
// project manager's project tree and search report.
class pmWorkspace : public wxAuiNotebook
{
public:
    pmWorkspace(wxWindow* parent, pmProjectManager* manager, wxWindowID id = wxID_ANY,
                int pages = pmWORKSPACE_PROJECT_TREE | pmWORKSPACE_SEARCH);

    wxBoxSizer* GetTreeSizer() const { return m_treeSizer; }

private:
    wxBoxSizer* m_treeSizer = nullptr;

    wxDECLARE_CLASS(pmWorkspace);
};
