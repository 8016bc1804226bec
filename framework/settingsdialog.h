// The one dialog in which every module edits its settings: a tree of named
// nodes, the page of the selected node, and OK, Cancel and Help.
#pragma once

#include <wx/dialog.h>
#include <wx/scrolwin.h>
#include <wx/treectrl.h>
#include <wx/translation.h>

#include <vector>

class wxHtmlWindow;
class pmProjectManager;
class pmSettingsDialog;

// The base of every settings page. Pages move values between their
// controls and the settings in the toolkit's data-transfer operations
// (TransferDataToWindow, TransferDataFromWindow, Validate).
class pmSettingsPage : public wxScrolledWindow
{
public:
    pmSettingsPage() = default;
    pmSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = 0);

    // Scrolls both ways; named "panel".
    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);

    // Called on every page once the user's OK has been accepted.
    virtual void ApplySettings(pmSettingsDialog* dialog) {}
    // Called on every page after all of them have applied their settings,
    // just before the dialog closes with OK.
    virtual void OnSettingsAccepted(pmSettingsDialog* dialog) {}

private:
    wxDECLARE_DYNAMIC_CLASS(pmSettingsPage);
};

// The page of nodes without a page of their own: an HTML window that fills it.
class pmHtmlSettingsPage : public pmSettingsPage
{
public:
    pmHtmlSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                       const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                       long style = 0);

    wxHtmlWindow* GetHtmlWindow() const { return m_htmlWindow; }

private:
    void OnSize(wxSizeEvent& event);

    wxHtmlWindow* m_htmlWindow = nullptr;
};

// What a node of the settings tree stands for.
class pmSettingsTreeData : public wxTreeItemData
{
public:
    explicit pmSettingsTreeData(const wxString& name) : m_name(name) {}

    // The node's path segment ("/" for the root).
    const wxString& GetName() const { return m_name; }
    pmSettingsPage* GetPage() const { return m_page; }
    void SetPage(pmSettingsPage* page) { m_page = page; }
    // HTML shown when the node has no page.
    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& html) { m_description = html; }

private:
    wxString m_name;
    pmSettingsPage* m_page = nullptr;   // a child of the page area
    wxString m_description;
};

class pmSettingsTreeCtrl : public wxTreeCtrl
{
public:
    pmSettingsTreeCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = wxTR_HAS_BUTTONS);
};

// The parent of every page; it gives the shown page all its room.
class pmSettingsContainerWindow : public wxWindow
{
public:
    pmSettingsContainerWindow(wxWindow* parent, wxWindowID id,
                              const wxPoint& pos = wxDefaultPosition,
                              const wxSize& size = wxDefaultSize, long style = 0);

protected:
    // As large as the largest page.
    wxSize DoGetBestSize() const override;

private:
    void OnSize(wxSizeEvent& event);
};

class pmSettingsDialog : public wxDialog
{
public:
    enum
    {
        ID_TREE = 670,
        ID_PAGE_AREA = 672
    };

    pmSettingsDialog(wxWindow* parent, wxWindowID id = wxID_ANY,
                     const wxString& title = wxGetTranslation(wxT("Settings")),
                     const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                     long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);

    // Gives the node of a "/"-separated path (made as needed; "/" is the
    // root) a page, which is hidden until its node is shown. A later page
    // under the same path takes the node; the earlier one stays in the page
    // area and keeps taking part in the data transfers.
    bool AddPage(const wxString& path, pmSettingsPage* page);
    // As AddPage, but stores the HTML shown for a node without a page.
    bool SetPageDescription(const wxString& path, const wxString& html);
    // The HTML text shown for the node of the path ("/" is the root).
    bool AddHtmlPage(const wxString& path, const wxString& html) { return SetPageDescription(path, html); }
    // Selects the node of a path (expanding the way there) and shows it;
    // false when there is no such node.
    bool SelectPage(const wxString& path);
    bool ShowPage(pmSettingsTreeData* data);
    // The first child of the item whose node name is exactly the name.
    wxTreeItemId FindChild(const wxTreeItemId& parent, const wxString& name) const;

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // Limits the dialog to a display of that size; where the dialog does not
    // fit, its pages scroll instead.
    void FitToDisplay(const wxSize& display);

    pmSettingsTreeCtrl* GetTree() const { return m_tree; }
    pmSettingsContainerWindow* GetPageArea() const { return m_pageArea; }
    pmHtmlSettingsPage* GetHtmlPage() const { return m_htmlPage; }
    wxHtmlWindow* GetHtmlWindow() const;
    pmSettingsPage* GetCurrentPage() const { return m_currentPage; }

    static void SetLastPagePath(const wxString& path);

    // The manager whose help the dialog's Help button asks (the frame's
    // the dialog opens over when none is given).
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }

private:
    void CreateControls();
    void SizeTree();
    // The item of a path, made when asked to; an empty item when missing.
    wxTreeItemId FindItem(const wxString& path, bool create);
    pmSettingsTreeData* FindOrCreateData(const wxString& path);
    wxString GetItemPath(const wxTreeItemId& item) const;
    std::vector<pmSettingsPage*> GetPages() const;

    void OnSelectionChanged(wxTreeEvent& event);
    void OnExpansion(wxTreeEvent& event) {}
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void Finish(int returnCode);

    pmSettingsTreeCtrl* m_tree = nullptr;
    pmProjectManager* m_manager = nullptr;
    pmSettingsContainerWindow* m_pageArea = nullptr;
    pmHtmlSettingsPage* m_htmlPage = nullptr;
    pmSettingsPage* m_currentPage = nullptr;
    bool m_ready = false;
};
