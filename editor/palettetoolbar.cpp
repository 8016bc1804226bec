/*
 * Builds the pages of a palette book and draws the pictures of their tools. CreatePaletteToolBars
 * makes the category pages first, then the custom pages, then the tasks, and this order is the
 * order of the tabs. A tool and its entry in the page's "All" menu carry the same identifier, so
 * both send the same command. Custom pages are rebuilt in place: the caller's list remembers their
 * tool bars, which are refilled by position and never removed. Pictures are drawn on magenta,
 * which then becomes the transparent part.
 */
#include "editor/palettetoolbar.h"

#include <wx/bookctrl.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/notebook.h>

#include <algorithm>

#include "custom/customcontrols.h"
#include "editor/paletteswitcher.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"

wxIMPLEMENT_ABSTRACT_CLASS(wbPaletteToolBar, wxBestToolBar);

namespace
{
const int kDefaultCustomToolCount = 20;
const int kMaxCustomToolCount = 1000;
const wxColour kMaskColour(255, 0, 255);

// One popper serves the tool bars of all palettes. As a static inside a function it is constructed
// at first use, whatever the order in which other static objects are set up.
wbPaletteToolBar::MenuPopper& Popper()
{
    static wbPaletteToolBar::MenuPopper popper;
    return popper;
}

// Both kinds of palette page share these.
wbPaletteToolBar* NewToolBar(wxBookCtrlBase* book, long style)
{
    auto* toolBar = new wbPaletteToolBar(book, wxID_ANY, wxDefaultPosition, wxDefaultSize, style);
    toolBar->SetToolBitmapSize(wxSize(wbPALETTE_TOOL_SIZE, wbPALETTE_TOOL_SIZE));
    // A notebook page looks part of the tab it hangs from.
    if (wxDynamicCast(book, wxNotebook))
        toolBar->SetBackgroundColour(book->GetBackgroundColour());
    return toolBar;
}

void AddAllTool(wbPaletteToolBar* toolBar, const wxBitmap& allBitmap)
{
    toolBar->AddTool(toolBar->GetMenuToolId(), _("All"), allBitmap, _("All"));
}

// Gives the kind to both the bar and the menu under one identifier, so a handler need not know
// which was used. A kind "Button" with the accelerator "B" gets the tip "Button (B)"; without one
// the tip is the bare name.
void AddKindTool(wbPaletteToolBar* toolBar, wxMenu* menu, const wbElementDescription& kind)
{
    wxString tip = kind.GetName();
    if (!kind.GetAccelerator().empty())
        tip += wxT(" (") + kind.GetAccelerator() + wxT(")");
    toolBar->AddTool(kind.GetId(), kind.GetName(), kind.GetBitmap(), tip);
    menu->Append(kind.GetId(), kind.GetName(), wxEmptyString);
}

// The image drawn centred on a magenta cell that becomes the mask; images
// larger than the cell both ways shrink to fit, others are clipped.
wxBitmap FitIntoCell(const wxImage& original)
{
    // Rescale replaces the data of this copy, so the caller's image keeps its size.
    wxImage image = original;
    int width = image.GetWidth();
    int height = image.GetHeight();
    if (width > wbPALETTE_TOOL_SIZE && height > wbPALETTE_TOOL_SIZE)
    {
        // The longer side becomes 24 and the other follows, rounded: 48 by 30 gives the scale 0.5
        // and 24 by 15, drawn at (0, 4). A 48 by 16 picture is not scaled; it is drawn at x = -12
        // and loses 12 columns on both sides.
        const double scale = double(wbPALETTE_TOOL_SIZE) / std::max(width, height);
        width = int(width * scale + 0.5);
        height = int(height * scale + 0.5);
        image.Rescale(width, height, wxIMAGE_QUALITY_NORMAL);
    }
    wxBitmap cell(wbPALETTE_TOOL_SIZE, wbPALETTE_TOOL_SIZE, 24);
    {
        // The inner block ends the DC and so releases the bitmap, which must not be selected into
        // a DC while the mask is made from it.
        wxMemoryDC dc(cell);
        dc.SetBackground(wxBrush(kMaskColour));
        dc.Clear();
        dc.DrawBitmap(wxBitmap(image), (wbPALETTE_TOOL_SIZE - width) / 2, (wbPALETTE_TOOL_SIZE - height) / 2,
                      false);
    }
    // The bitmap takes ownership of the mask. Pixels of the picture that are exactly magenta turn
    // transparent too.
    cell.SetMask(new wxMask(cell, kMaskColour));
    return cell;
}

// Empties a surplus custom page but leaves it in the book. Dropping the menu deletes it, and
// OnMenuTool does nothing without one.
void ClearToolBar(wbPaletteToolBar* toolBar)
{
    toolBar->ClearTools();
    toolBar->SetMenu(nullptr);
    toolBar->Realize();
}
}  // namespace

// The "All" tool needs an identifier of its own per bar, reserved here and given back in the
// destructor, so that the binding answers this bar's tool and not another page's.
wbPaletteToolBar::wbPaletteToolBar(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
    : wxBestToolBar(parent, id, pos, size, style), m_menuToolId(wxWindow::NewControlId())
{
    Bind(wxEVT_TOOL, &wbPaletteToolBar::OnMenuTool, this, m_menuToolId);
}

wbPaletteToolBar::~wbPaletteToolBar()
{
    delete m_menu;
    wxWindow::UnreserveControlId(m_menuToolId);
}

void wbPaletteToolBar::SetMenu(wxMenu* menu)
{
    // Setting the same menu again must do nothing: it would be deleted and then kept as a dangling
    // pointer.
    if (menu == m_menu)
        return;
    delete m_menu;
    m_menu = menu;
}

void wbPaletteToolBar::OnMenuTool(wxCommandEvent&)
{
    if (!m_menu)
        return;
    // The mouse position is in screen coordinates, while PopupMenu and the popper take it relative
    // to the bar. The bar still owns the menu that it hands to the popper.
    const wxPoint position = ScreenToClient(wxGetMousePosition());
    if (Popper())
        Popper()(this, m_menu, position);
    else
        PopupMenu(m_menu, position);
}

void wbPaletteToolBar::SetMenuPopper(const MenuPopper& popper)
{
    Popper() = popper;
}

// A stored 0 becomes 1 and 5000 becomes 1000. CreateCustomPaletteToolBar divides by the result, so
// it must not be zero.
int wbGetCustomPaletteToolCount(pmProjectManager* manager)
{
    const int count = manager ? manager->GetConfigInt(wbSETTING_CUSTOM_PALETTE_TOOL_COUNT, kDefaultCustomToolCount)
                              : kDefaultCustomToolCount;
    // The settings dialog offers only this range; a hand-edited file may not
    // keep to it, and no count below one can fill a page.
    return std::min(std::max(count, 1), kMaxCustomToolCount);
}

bool CreatePaletteToolBars(const wbElementDescriptions& catalogue, wxBookCtrlBase* book,
                           wbPaletteToolBarList& customToolBars, const wxString& appKind)
{
    const wxBitmap allBitmap = wbMakeAllToolBitmap();
    wxArrayString categories;
    catalogue.GetCategories(categories);
    // The custom and task categories are left out of the loop because they get their pages below,
    // after the others.
    for (const wxString& category : categories)
        if (category != wbCATEGORY_CUSTOM && category != wbCATEGORY_TASKS)
            CreatePaletteToolBar(catalogue, allBitmap, book, category, appKind);
    CreateCustomPaletteToolBar(catalogue, book, customToolBars);
    // Every task suits every app kind.
    CreatePaletteToolBar(catalogue, allBitmap, book, wbCATEGORY_TASKS, wxEmptyString);
    return true;
}

bool CreatePaletteToolBar(const wbElementDescriptions& catalogue, const wxBitmap& allBitmap,
                          wxBookCtrlBase* book, const wxString& category, const wxString& appKind)
{
    wbElementDescriptionList kinds;
    catalogue.GetCategoryElements(category, kinds, appKind);
    // Tested before anything is created, so a category without kinds leaves neither a menu nor a
    // bar behind. Kinds hidden from the palette still count here; they are skipped further down.
    if (kinds.empty())
        return false;

    auto* menu = new wxMenu;
    wbPaletteToolBar* toolBar =
        NewToolBar(book, wxTB_FLAT | wxTB_NODIVIDER | wxTB_NOALIGN | wxTB_HORIZONTAL | wxNO_BORDER);
    toolBar->SetName(category);
    AddAllTool(toolBar, allBitmap);
    for (const wbElementDescription* kind : kinds)
        if (kind->GetShowOnPalette())
            AddKindTool(toolBar, menu, *kind);
    toolBar->SetMenu(menu);
    // Realize lays out the tools added so far, so it comes after the last of them.
    toolBar->Realize();
    // The catalogue's own name: the tests and the settings find pages by it.
    book->AddPage(toolBar, category, false);
    return true;
}

bool CreateCustomPaletteToolBar(const wbElementDescriptions& catalogue, wxBookCtrlBase* book,
                                wbPaletteToolBarList& customToolBars)
{
    const wxBitmap allBitmap = wbMakeAllToolBitmap();
    const int perPage = wbGetCustomPaletteToolCount(pmManagerOfWindow(book));
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    // The division below rounds up, with one place added for the foreign window. With 20 a page,
    // 19 definitions give 39 / 20 = 1 page and 20 give 40 / 20 = 2. No definitions still give one
    // page.
    const int count = definitions ? int(definitions->GetCount()) : 0;
    // The foreign window takes the first place of the first page.
    const int pages = (count + 1 + perPage - 1) / perPage;
    const wbElementDescription* foreign = catalogue.FindByName(wxT("Foreign Window"));
    // Drawn once for all the custom controls without a picture.
    const wxBitmap defaultBitmap = wbMakeDefaultCustomControlBitmap();

    // Position of the first definition not yet placed; it runs on from page to page.
    int next = 0;
    for (int page = 0; page < pages; ++page)
    {
        auto* menu = new wxMenu;
        wbPaletteToolBar* toolBar = nullptr;
        bool isNew = false;
        // The list position is the page number, so a bar from an earlier build is emptied and
        // filled again. It keeps its place in the book and the name it got when it was created.
        if (size_t(page) < customToolBars.GetCount())
        {
            toolBar = wxDynamicCast(customToolBars.Item(page)->GetData(), wbPaletteToolBar);
            toolBar->ClearTools();
        }
        else
        {
            toolBar = NewToolBar(book, wxTB_HORIZONTAL | wxNO_BORDER);
            toolBar->SetName(pages == 1 ? wxString(_("Custom")) : wxString::Format(_("Custom %d"), page + 1));
            customToolBars.Append(toolBar);
            isNew = true;
        }
        AddAllTool(toolBar, allBitmap);
        if (page == 0 && foreign && foreign->GetShowOnPalette())
            AddKindTool(toolBar, menu, *foreign);

        // The first page gives one place to the foreign window, even when that is not shown. With
        // 45 definitions and 20 a page, the pages take 19, 20 and 6.
        int onPage = page == 0 ? perPage - 1 : perPage;
        // Held to the definitions that are left. This is 0 when there are none, so a null
        // definitions pointer is never used in the loop.
        onPage = std::min(onPage, count - next);
        for (int i = next; i < next + onPage; ++i)
        {
            wbCustomControlDefinition* definition = definitions->Item(i);
            wxBitmap bitmap = wbMakeCustomControlBitmap(*definition, catalogue);
            if (!bitmap.IsOk())
                bitmap = defaultBitmap;
            // The identifier depends on the position alone: the seventh definition gets 2006.
            // After definitions are added, removed or moved, the pages must be rebuilt, or a tool
            // stands for the wrong control.
            const int id = wbID_FIRST_CUSTOM_CONTROL + i;
            toolBar->AddTool(id, definition->m_name, bitmap, definition->m_name);
            menu->Append(id, definition->m_name, wxEmptyString);
        }
        next += onPage;

        // On a reused bar this deletes the menu of the earlier build.
        toolBar->SetMenu(menu);
        toolBar->Realize();
        // A reused bar is already a page of the book and must not be added twice.
        if (isNew)
            book->AddPage(toolBar, toolBar->GetName(), false);
    }
    // The number of custom pages never shrinks.
    for (size_t page = size_t(pages); page < customToolBars.GetCount(); ++page)
        if (auto* toolBar = wxDynamicCast(customToolBars.Item(page)->GetData(), wbPaletteToolBar))
            ClearToolBar(toolBar);
    return true;
}

wxBitmap wbMakeAllToolBitmap()
{
    wxImage image(wbPALETTE_TOOL_SIZE, wbPALETTE_TOOL_SIZE);
    // A new wxImage starts black, the colour of the triangle, so the whole cell is made magenta
    // first.
    image.SetRGB(wxRect(0, 0, wbPALETTE_TOOL_SIZE, wbPALETTE_TOOL_SIZE), kMaskColour.Red(), kMaskColour.Green(),
                 kMaskColour.Blue());
    // Rows 8 to 13, each one narrower on both sides, down to column 11.
    for (int row = 8; row <= 13; ++row)
        for (int column = 6 + (row - 8); column <= 16 - (row - 8); ++column)
            image.SetRGB(column, row, 0, 0, 0);
    image.SetMaskColour(kMaskColour.Red(), kMaskColour.Green(), kMaskColour.Blue());
    return wxBitmap(image);
}

wxBitmap wbMakeDefaultCustomControlBitmap()
{
    wxBitmap bitmap(wbPALETTE_TOOL_SIZE, wbPALETTE_TOOL_SIZE, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(kMaskColour));
        dc.Clear();
        // The panel: rows 4 to 19, columns 1 to 22.
        const wxRect panel(1, 4, 22, 16);
        dc.SetPen(*wxBLACK_PEN);
        dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        dc.DrawRectangle(panel);
        // White along the top and left edges and dark grey along the bottom and right make the
        // panel look raised.
        dc.SetPen(*wxWHITE_PEN);
        dc.DrawLine(panel.x + 1, panel.y + 1, panel.GetRight(), panel.y + 1);
        dc.DrawLine(panel.x + 1, panel.y + 1, panel.x + 1, panel.GetBottom());
        dc.SetPen(wxPen(wxColour(128, 128, 128)));
        dc.DrawLine(panel.x + 1, panel.GetBottom() - 1, panel.GetRight(), panel.GetBottom() - 1);
        dc.DrawLine(panel.GetRight() - 1, panel.y + 1, panel.GetRight() - 1, panel.GetBottom());
        // The cog: eight teeth round a wheel with a hole.
        const wxPoint centre(12, 12);
        dc.SetPen(wxPen(wxColour(96, 96, 96)));
        dc.SetBrush(wxBrush(wxColour(96, 96, 96)));
        // Offsets of the teeth from the centre. Each tooth is a square of 2 by 2 pixels; the
        // first, {0, -5}, has its corner at (11, 6).
        const wxPoint teeth[] = {{0, -5}, {4, -4}, {5, 0}, {4, 4}, {0, 5}, {-4, 4}, {-5, 0}, {-4, -4}};
        for (const wxPoint& tooth : teeth)
            dc.DrawRectangle(centre.x + tooth.x - 1, centre.y + tooth.y - 1, 2, 2);
        // Drawn after the teeth, so the wheel covers their inner ends and joins them. The hole
        // comes last, filled with the panel's grey.
        dc.DrawCircle(centre, 4);
        dc.SetBrush(wxBrush(wxColour(192, 192, 192)));
        dc.DrawCircle(centre, 1);
    }
    bitmap.SetMask(new wxMask(bitmap, kMaskColour));
    return bitmap;
}

// Tries the control's own picture first, then that of its base class. The definition is not const
// because LoadImage may change it. A base picture comes from the catalogue and is returned as it
// is, without being fitted into the cell.
wxBitmap wbMakeCustomControlBitmap(wbCustomControlDefinition& definition, const wbElementDescriptions& catalogue)
{
    if (definition.LoadImage() && definition.m_image.IsOk())
        return FitIntoCell(definition.m_image);
    if (definition.m_useExistingBaseClass && !definition.m_baseClass.empty())
        if (const wbElementDescription* base = catalogue.FindByName(definition.m_baseClass))
            if (base->GetBitmap().IsOk())
                return base->GetBitmap();
    return wxNullBitmap;
}
