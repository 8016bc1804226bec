// The palette strip of the element editor: one palette book per toolkit of
// the element catalogue, only the one of the edited design's toolkit shown.
// Each palette is a book with a page of element tools per category: tabs in
// the full form, a drop-down choice on the left in the compact form.
#pragma once

#include <wx/choicebk.h>
#include <wx/list.h>
#include <wx/notebook.h>

#include "widgets/externalbook.h"

class wxBookCtrlBase;

// The palette's tool bars; the book pages own them.
WX_DECLARE_LIST(wxWindow, wbPaletteToolBarList);

class wbNotebookPalette : public wxNotebook
{
public:
    wbNotebookPalette() = default;
    wbNotebookPalette(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxNotebook(parent, id, pos, size, style, wxT("notebook"))
    {
    }
    wbPaletteToolBarList& GetToolBars() { return m_toolBars; }

private:
    wbPaletteToolBarList m_toolBars;

    wxDECLARE_DYNAMIC_CLASS(wbNotebookPalette);
};

class wbChoicebookPalette : public wxChoicebook
{
public:
    wbChoicebookPalette() = default;
    wbChoicebookPalette(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
        : wxChoicebook(parent, id, pos, size, style, wxEmptyString)
    {
    }
    wbPaletteToolBarList& GetToolBars() { return m_toolBars; }

private:
    wbPaletteToolBarList m_toolBars;

    wxDECLARE_DYNAMIC_CLASS(wbChoicebookPalette);
};

// The tool bar list of a palette book; null for any other window.
wbPaletteToolBarList* GetPaletteToolBars(wxWindow* window);

class wbPaletteSwitcherCtrl : public wxExternalControllerBook
{
public:
    wbPaletteSwitcherCtrl() = default;
    wbPaletteSwitcherCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize, long style = 0);

    // One palette per toolkit ("Standard" for the toolkit's own elements);
    // the first is selected.
    bool BuildPalettes();
    // A palette book named by the toolkit, added as an unselected page.
    wxBookCtrlBase* AddPalette(const wxString& toolkitName);
    // Rebuilds the custom pages of every palette after the custom control
    // definitions changed.
    void RebuildCustomPalettes();
    // Selects the palette of that name; nothing changes for an unknown name.
    void SelectPalette(const wxString& name);
    wxBookCtrlBase* GetPalette(size_t index) const;
    // The first palette's best size; (0, 0) without palettes.
    wxSize GetBestPaletteSize() const;

private:
    wxDECLARE_DYNAMIC_CLASS(wbPaletteSwitcherCtrl);
};
