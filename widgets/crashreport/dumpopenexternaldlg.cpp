/*
 * Builds a small dialog around one text field whose validator ties it to m_command. The command is
 * typed in or filled from a file dialog behind the ">>" button; on OK wxWidgets copies the field
 * into m_command, where the caller reads it after the dialog closes.
 */
#include "widgets/crashreport/dumpopenexternaldlg.h"

#include "base/ui/messages.h"

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valtext.h>

BrackwellDumpOpenExternalDlg::BrackwellDumpOpenExternalDlg(wxWindow* parent, const wxString& filename)
    : wxDialog(parent, wxID_ANY, wxString::Format(_("Open file \"%s\""), filename))
{
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 wxString::Format(_("Enter command to open file \"%s\":"),
                                                  wxFileName(filename).GetFullName())),
                0, wxALL, 5);
    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    wxTextCtrl* command = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(250, -1), 0,
                                         wxTextValidator(wxFILTER_NONE, &m_command));
    row->Add(command, 1, wxEXPAND | wxALL, 5);
    row->Add(new wxButton(this, wxID_MORE, wxT(">>"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT), 0,
             wxALL, 5);
    column->Add(row, 0, wxEXPAND);
    column->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 5);
    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, 5);
    SetSizerAndFit(column);
    command->SetFocus();
    Bind(wxEVT_BUTTON, &BrackwellDumpOpenExternalDlg::OnBrowse, this, wxID_MORE);
}

void BrackwellDumpOpenExternalDlg::OnBrowse(wxCommandEvent&)
{
    // Brings the typed text into m_command first, so that the file dialog starts from it.
    TransferDataFromWindow();
    const wxFileName current(m_command);
    const wxString chosen = ChooseFileToOpen(_("Select a file"), current.GetPath(), current.GetFullName(),
                                             _("All files (*)|*"), this);
    // An empty choice leaves the field as it was.
    if (chosen.empty())
        return;
    m_command = chosen;
    // Without this the field would keep its old text, and OK would copy that back over the choice.
    TransferDataToWindow();
}
