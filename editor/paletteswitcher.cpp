#include "editor/paletteswitcher.h"

#include <wx/listimpl.cpp>
#include <wx/settings.h>

#include "editor/editorservices.h"

WX_DEFINE_LIST(wbPaletteToolBarList);

wxIMPLEMENT_DYNAMIC_CLASS(wbNotebookPalette, wxNotebook);
wxIMPLEMENT_DYNAMIC_CLASS(wbChoicebookPalette, wxChoicebook);
wxIMPLEMENT_DYNAMIC_CLASS(wbPaletteSwitcherCtrl, wxExternalControllerBook);

namespace
{
// The toolkits whose elements the palettes offer. The catalogue fills the
// palettes' pages with tools; until then the standard toolkit's palette is
// the one there is.
const wxChar* const kToolkits[] = {wxT("Standard")};
}  // namespace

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
    for (const wxChar* toolkit : kToolkits)
        AddPalette(toolkit);
    if (GetPageCount() > 0)
        SetSelection(0);
    return true;
}

wxBookCtrlBase* wbPaletteSwitcherCtrl::AddPalette(const wxString& toolkitName)
{
    const bool compact = wbGetEditorConfigBool(wxT("General/UseCompactPalette"), false);
    wxBookCtrlBase* book;
    if (compact)
    {
        book = new wbChoicebookPalette(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxCHB_LEFT | wxBORDER_THEME);
        book->SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    }
    else
        book = new wbNotebookPalette(this, wxID_ANY, wxPoint(0, 0), wxDefaultSize, wxBORDER_NONE);
    book->SetName(toolkitName);
    AddPage(book, toolkitName, false);
    return book;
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
