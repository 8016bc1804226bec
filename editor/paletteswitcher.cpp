/*
 * Fills a book control with palettes, one inner book per toolkit name, and lets callers choose or
 * fetch them by name or index. BuildPalettes gets the names from the element catalogue and passes
 * them to AddPalette, which creates a tabbed or a drop-down book and has CreatePaletteToolBars
 * fill it. The custom tool bars are remembered in a list inside the inner book. GetPaletteToolBars
 * recovers that list from a plain window pointer, so RebuildCustomPalettes can refill the same
 * bars later.
 */
#include "editor/paletteswitcher.h"

#include <wx/listimpl.cpp>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include "editor/editorservices.h"
#include "editor/palettetoolbar.h"
#include "framework/frame.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

WX_DEFINE_LIST(wbPaletteToolBarList);

wxIMPLEMENT_DYNAMIC_CLASS(wbNotebookPalette, wxNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(wbChoicebookPalette, wxChoicebook);
wxIMPLEMENT_DYNAMIC_CLASS(wbPaletteSwitcherCtrl, wxExternalControllerBook);

namespace
{
// The palette of the toolkit's own elements, there even before a catalogue.
const wxChar* const kStandardToolkit = wxT("Standard");
}  // namespace

// The two book classes have no common base with GetToolBars, so the run-time class decides which
// list is returned.
wbPaletteToolBarList* GetPaletteToolBars(wxWindow* window)
{
    if (auto* notebook = wxDynamicCast(window, wbNotebookPalette))
        return &notebook->GetToolBars();
    if (auto* choicebook = wxDynamicCast(window, wbChoicebookPalette))
        return &choicebook->GetToolBars();
    return nullptr;
}

wbPaletteSwitcherCtrl::wbPaletteSwitcherCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    Create(parent, id, pos, size, style, wxEmptyString);
}

bool wbPaletteSwitcherCtrl::BuildPalettes()
{
    wxArrayString toolkits;
    if (const wbElementDescriptions* catalogue = wbGetElementCatalogue())
        for (const wbToolkit* toolkit : catalogue->GetToolkits())
            toolkits.Add(toolkit->GetName());
    if (toolkits.IsEmpty())
        toolkits.Add(kStandardToolkit);
    for (const wxString& toolkit : toolkits)
        AddPalette(toolkit);
    // AddPalette adds its pages unselected, so the first one is chosen here, once they are all in
    // place.
    if (GetPageCount() > 0)
        SetSelection(0);
    return true;
}

wxBookCtrlBase* wbPaletteSwitcherCtrl::AddPalette(const wxString& toolkitName)
{
    // Read at each call: a changed setting affects palettes added afterwards, not the books
    // already built.
    const bool compact = wbGetEditorConfigBool(pmManagerOfWindow(this), wxT("General/UseCompactPalette"), false);
    wxBookCtrlBase* book;
    if (compact)
    {
        book = new wbChoicebookPalette(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxCHB_LEFT | wxBORDER_THEME);
        book->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    }
    else
        book = new wbNotebookPalette(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
    // SelectPalette compares this window name, not the page caption, so it must be the toolkit's
    // name.
    book->SetName(toolkitName);
    // A toolkit offers the kinds of the app kind of its name.
    if (const wbElementDescriptions* catalogue = wbGetElementCatalogue())
        CreatePaletteToolBars(*catalogue, book, *GetPaletteToolBars(book), toolkitName);
    AddPage(book, toolkitName, false);
    return book;
}

void wbPaletteSwitcherCtrl::RebuildCustomPalettes()
{
    // Without a catalogue the custom pages stay as they are.
    const wbElementDescriptions* catalogue = wbGetElementCatalogue();
    if (!catalogue)
        return;
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (wxBookCtrlBase* book = GetPalette(i))
            if (wbPaletteToolBarList* customToolBars = GetPaletteToolBars(book))
                CreateCustomPaletteToolBar(*catalogue, book, *customToolBars);
}

void wbPaletteSwitcherCtrl::SelectPalette(const wxString& name)
{
    for (size_t i = 0; i < GetPageCount(); ++i)
        if (GetPalette(i) && GetPage(i)->GetName() == name)
        {
            SetSelection(i);
            return;
        }
}

wxBookCtrlBase* wbPaletteSwitcherCtrl::GetPalette(size_t index) const
{
    return index < GetPageCount() ? wxDynamicCast(GetPage(index), wxBookCtrlBase) : nullptr;
}

wxSize wbPaletteSwitcherCtrl::GetBestPaletteSize() const
{
    if (GetPageCount() == 0)
        return wxSize(0, 0);
    // The window keeps its best size once computed.
    return GetPage(0)->GetBestSize();
}
