// A property-sheet dialog is top-level: on the design surface a panel holds
// its notebook and its standard buttons as the toolkit's dialog lays them out.
#pragma once

#include "elements/window/designpanels.h"

class wxBookCtrlBase;
class wxBoxSizer;
class wxSizer;

class wbPropertySheetEmulator : public wbNonscrollingDialogPanel
{
public:
    wbPropertySheetEmulator(wxWindow* parent, wxWindowID id, const wxString& title,
                            const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                            long style = 0, int sheetStyle = 1);

    // The standard buttons for wxOK, wxCANCEL, wxYES, wxNO and wxHELP,
    // below the notebook.
    virtual void CreateButtons(int flags);
    virtual void LayoutDialog();
    virtual wxBookCtrlBase* CreateBookCtrl();
    virtual void AddBookCtrl(wxSizer* sizer);

    wxBookCtrlBase* GetBookCtrl() const { return m_bookCtrl; }
    wxBoxSizer* GetInnerSizer() const { return m_innerSizer; }

private:
    void OnSize(wxSizeEvent& event) { event.Skip(); }

    wxBookCtrlBase* m_bookCtrl = nullptr;
    wxBoxSizer* m_innerSizer = nullptr;
    int m_sheetStyle = 1;

    wxDECLARE_CLASS(wbPropertySheetEmulator);
    wxDECLARE_EVENT_TABLE();
};
