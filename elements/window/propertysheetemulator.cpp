/*
 * Builds the inside of a property-sheet dialog on a panel: a notebook and, on request, a row of
 * standard buttons below it. The constructor sets up the nested sizers and the notebook, and
 * CreateButtons adds the row to the inner sizer. LayoutDialog comes last, since it fits the panel
 * to what the sizers hold at that time.
 */
#include "elements/window/propertysheetemulator.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

wxIMPLEMENT_CLASS(wbPropertySheetEmulator, wbNonscrollingDialogPanel);

wxBEGIN_EVENT_TABLE(wbPropertySheetEmulator, wbNonscrollingDialogPanel)
    EVT_SIZE(wbPropertySheetEmulator::OnSize)
wxEND_EVENT_TABLE()

wbPropertySheetEmulator::wbPropertySheetEmulator(wxWindow* parent, wxWindowID id, const wxString&,
                                                 const wxPoint& pos, const wxSize& size, long style,
                                                 int sheetStyle)
    : wbNonscrollingDialogPanel(parent, id, pos, size, style), m_sheetStyle(sheetStyle)
{
    auto* topSizer = new wxBoxSizer(wxVERTICAL);
    SetSizer(topSizer);
    m_innerSizer = new wxBoxSizer(wxVERTICAL);
    topSizer->Add(m_innerSizer, 1, wxGROW | wxALL, 2);
    // These virtual calls run in the constructor, so an override in a derived class is not
    // reached. The book is stored first because AddBookCtrl reads m_bookCtrl.
    m_bookCtrl = CreateBookCtrl();
    AddBookCtrl(m_innerSizer);
}

wxBookCtrlBase* wbPropertySheetEmulator::CreateBookCtrl()
{
    return new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxCLIP_CHILDREN, wxT("notebook"));
}

// The toolkit refuses a vertical alignment inside a vertical box sizer, so
// the book and the button row only grow.
void wbPropertySheetEmulator::AddBookCtrl(wxSizer* sizer)
{
    sizer->Add(m_bookCtrl, 1, wxGROW | wxALL, 5);
}

void wbPropertySheetEmulator::CreateButtons(int flags)
{
    static const struct
    {
        int flag;
        wxWindowID id;
    } buttons[] = {{wxOK, wxID_OK}, {wxCANCEL, wxID_CANCEL}, {wxYES, wxID_YES}, {wxNO, wxID_NO},
                   {wxHELP, wxID_HELP}};
    auto* row = new wxStdDialogButtonSizer;
    for (const auto& button : buttons)
    {
        if (flags & button.flag)
            row->AddButton(new wxButton(this, button.id, wxEmptyString, wxDefaultPosition, wxDefaultSize, 0,
                                        wxDefaultValidator, wxT("button")));
    }
    // Realize arranges the added buttons in the platform's order, so it has to follow the last
    // AddButton.
    row->Realize();
    m_innerSizer->Add(row, 0, wxGROW | wxALL, 2);
    m_innerSizer->Add(2, 2);
}

void wbPropertySheetEmulator::LayoutDialog()
{
    GetSizer()->Fit(this);
}
