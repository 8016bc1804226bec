// Toolbars that know the name of their description (see
// toolbarcustomisation.h) and offer "Customise..." on a right click. Picking
// it opens nothing here: the toolbar sends a menu command with the id
// wxID_CUSTOMISE_TOOLBAR carrying its name up to its frame, which runs the
// customisation dialog for it.
#pragma once

#include <wx/aui/auibar.h>
#include <wx/toolbar.h>

class wxMenu;

// The command a customisable toolbar sends; its string is the toolbar's name.
enum { wxID_CUSTOMISE_TOOLBAR = 815 };

class wxCustomisableToolBar : public wxToolBar
{
public:
    // Creates the native toolbar at once, under the window name "toolbar".
    wxCustomisableToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = wxTB_DEFAULT_STYLE);
    ~wxCustomisableToolBar() override;

    // The description's name; empty switches the context menu off.
    const wxString& GetToolBarName() const { return m_toolBarName; }
    void SetToolBarName(const wxString& name) { m_toolBarName = name; }

    bool Realize() override;
    // The width the tools need side by side (with their spacing) and the
    // toolbar's current height.
    virtual wxSize GetRequiredSize() const;

    // The id of the menu's one item, the same for every native toolbar.
    static int GetCustomiseMenuId();
    // The menu every native toolbar shares; null before the first right
    // click of a named toolbar.
    static wxMenu* GetSharedMenu() { return ms_menu; }
    // Shows the context menu at the point (client coordinates); nothing for
    // an unnamed toolbar. True when the menu was shown.
    bool ShowContextMenu(const wxPoint& point);
    // Sends the customise command for this toolbar up the window chain.
    void SendCustomiseCommand();

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnRightDown(wxMouseEvent& event);
    // The native toolbar of some platforms reports right clicks only on its
    // tools, as tool events.
    void OnToolRightClick(wxCommandEvent& event);
    void OnCustomise(wxCommandEvent& event);

    wxString m_toolBarName;

    static int ms_menuId;
    static wxMenu* ms_menu;
    friend class wxCustomisableToolBarModule;

    wxDECLARE_ABSTRACT_CLASS(wxCustomisableToolBar);
    wxDECLARE_EVENT_TABLE();
};

class wxCustomisableAuiToolBar : public wxAuiToolBar
{
public:
    wxCustomisableAuiToolBar(wxWindow* parent, wxWindowID id,
                             const wxPoint& pos = wxDefaultPosition,
                             const wxSize& size = wxDefaultSize,
                             long style = wxAUI_TB_DEFAULT_STYLE);
    ~wxCustomisableAuiToolBar() override;

    const wxString& GetToolBarName() const { return m_toolBarName; }
    void SetToolBarName(const wxString& name) { m_toolBarName = name; }

    // The toolbar's minimum size.
    virtual wxSize GetRequiredSize() const;

    static int GetCustomiseMenuId();
    static wxMenu* GetSharedMenu() { return ms_menu; }
    bool ShowContextMenu(const wxPoint& point);
    void SendCustomiseCommand();

private:
    void OnRightClick(wxAuiToolBarEvent& event);
    void OnCustomise(wxCommandEvent& event);

    wxString m_toolBarName;

    static int ms_menuId;
    static wxMenu* ms_menu;
    friend class wxCustomisableToolBarModule;

    wxDECLARE_ABSTRACT_CLASS(wxCustomisableAuiToolBar);
    wxDECLARE_EVENT_TABLE();
};
