/*
 * Builds a resizable window around a read-only text field, filled once from the constructor's
 * text, with a single button to close it.
 */
#include "widgets/crashreport/dumppreviewdlg.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

BrackwellDumpPreviewDlg::BrackwellDumpPreviewDlg(wxWindow* parent, const wxString& caption, const wxString& text)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER)
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    m_text = new wxTextCtrl(this, wxID_ANY, text, wxDefaultPosition, wxDefaultSize,
                            wxTE_MULTILINE | wxTE_READONLY | wxTE_RICH2 | wxTE_NOHIDESEL);
    m_text->SetFont(wxFont(12, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL));
    // The smallest size also sets the opening size, as the dialog is fitted to it.
    m_text->SetMinSize(wxSize(600, 300));
    column->Add(m_text, 1, wxEXPAND | wxALL, 5);
    // The cancel id lets Escape close the dialog too.
    column->Add(new wxButton(this, wxID_CANCEL, _("Close")), 0, wxALIGN_RIGHT | wxALL, 5);
    SetSizerAndFit(column);
    m_text->SetFocus();
}
