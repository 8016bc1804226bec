// The pages of an element palette: one toolbar of element tools per
// catalogue category, the "Custom" pages with the foreign window and the
// user's custom controls, and the "Tasks" page. A tool only sends the kind's
// command identifier up the window chain; the design module inserts the
// element and enables the tools through its update-UI handlers.
#pragma once

#include <wx/bitmap.h>

#include <functional>

#include "widgets/besttoolbar.h"

class wxBookCtrlBase;
class wxMenu;
class wbCustomControlDefinition;
class wbCustomControlDefinitions;
class wbElementDescription;
class wbElementDescriptions;
class wbPaletteToolBarList;
class pmProjectManager;

// Custom control tools take this identifier plus the definition's position.
enum
{
    wbID_FIRST_CUSTOM_CONTROL = 2000
};

// The side of every palette tool picture.
#define wbPALETTE_TOOL_SIZE 24

// The settings key of the most tools one custom page holds.
#define wbSETTING_CUSTOM_PALETTE_TOOL_COUNT wxT("General/CustomPaletteToolCount")

class wbPaletteToolBar : public wxBestToolBar
{
public:
    wbPaletteToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                     const wxSize& size = wxDefaultSize, long style = wxTB_HORIZONTAL | wxNO_BORDER);
    ~wbPaletteToolBar() override;

    // Takes ownership; the previous menu is deleted.
    void SetMenu(wxMenu* menu);
    wxMenu* GetMenu() const { return m_menu; }
    // The "All" tool's identifier, fresh for each toolbar.
    int GetMenuToolId() const { return m_menuToolId; }

    // The "All" tool: the page's kinds again, as a menu under the mouse.
    void OnMenuTool(wxCommandEvent& event);

    // Who shows the "All" menu; the default pops it up on the toolbar. An
    // empty function restores the default.
    typedef std::function<void(wxWindow* toolBar, wxMenu* menu, const wxPoint& position)> MenuPopper;
    static void SetMenuPopper(const MenuPopper& popper);

private:
    wxMenu* m_menu = nullptr;
    int m_menuToolId;

    wxDECLARE_ABSTRACT_CLASS(wbPaletteToolBar);
};

// Builds every page of one palette book: the categories in catalogue order,
// the custom pages, then "Tasks". An empty app kind offers every kind.
bool CreatePaletteToolBars(const wbElementDescriptions& catalogue, wxBookCtrlBase* book,
                           wbPaletteToolBarList& customToolBars, const wxString& appKind);
// The page of one category; false, with nothing created, when the category
// has no kind for the app kind.
bool CreatePaletteToolBar(const wbElementDescriptions& catalogue, const wxBitmap& allBitmap,
                          wxBookCtrlBase* book, const wxString& category, const wxString& appKind);
// Builds or rebuilds the custom pages from the application's custom control
// definitions, reusing the book's custom toolbars by position. Pages no
// longer needed stay in the book, empty.
bool CreateCustomPaletteToolBar(const wbElementDescriptions& catalogue, wxBookCtrlBase* book,
                                wbPaletteToolBarList& customToolBars);

// The most tools on one custom page: the manager's setting (the default
// without a manager), held to 1..1000.
int wbGetCustomPaletteToolCount(pmProjectManager* manager);

// The "All" tool's picture: a black triangle pointing down.
wxBitmap wbMakeAllToolBitmap();
// A raised grey panel with a cog: custom controls without a picture.
wxBitmap wbMakeDefaultCustomControlBitmap();
// The custom control's palette image fitted into the tool cell; else the
// picture of its existing base class's kind; else an invalid bitmap, for
// which the default picture serves.
wxBitmap wbMakeCustomControlBitmap(wbCustomControlDefinition& definition,
                                   const wbElementDescriptions& catalogue);
