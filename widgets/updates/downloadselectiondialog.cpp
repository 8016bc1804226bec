/*
 * Lets the user pick one package from a list and open its release notes. Create keeps a pointer to
 * the caller's array, and CreateControls fills the list box from it in order, so a position in the
 * list is also an index into the array. The caller must keep the array alive and unchanged while
 * the dialog is in use. Nothing is downloaded here: GetSelection gives the chosen index.
 */
#include "widgets/updates/downloadselectiondialog.h"

#include "base/ui/launch.h"
#include "widgets/updates/distribution.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

wxIMPLEMENT_DYNAMIC_CLASS(wxDownloadSelectionDialog, wxDialog);

wxDownloadSelectionDialog::wxDownloadSelectionDialog(wxDistributionArray& distributions, wxWindow* parent,
                                                     wxWindowID id, const wxString& caption,
                                                     const wxPoint& pos, const wxSize& size, long style)
{
    Create(distributions, parent, id, caption, pos, size, style);
}

bool wxDownloadSelectionDialog::Create(wxDistributionArray& distributions, wxWindow* parent, wxWindowID id,
                                       const wxString& caption, const wxPoint& pos, const wxSize& size,
                                       long style)
{
    m_distributions = &distributions;
    SetExtraStyle(wxWS_EX_BLOCK_EVENTS);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
        return false;
    CreateControls();
    GetSizer()->Fit(this);
    GetSizer()->SetSizeHints(this);
    Centre();
    return true;
}

void wxDownloadSelectionDialog::CreateControls()
{
    // Three dialog units turned into pixels, so the spacing follows the dialog's font.
    const int border = wxDLG_UNIT(this, wxSize(3, 0)).x;
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);
    column->Add(new wxStaticText(this, wxID_STATIC,
                                 _("The following updates were found. Please select one and press Download,\n"
                                   "and then follow the instructions for updating your software.")),
                0, wxALIGN_LEFT | wxALL, border);
    column->Add(new wxStaticText(this, wxID_STATIC, _("Available &updates:")), 0, wxALIGN_LEFT | wxALL, border);

    // wxLB_SORT must not be added: the positions in a sorted box would no longer match the array's
    // indexes.
    m_listBox = new wxListBox(this, ID_LIST, wxDefaultPosition, wxSize(-1, wxDLG_UNIT(this, wxSize(0, 86)).y),
                              0, nullptr, wxLB_SINGLE);
    column->Add(m_listBox, 1, wxEXPAND | wxALL, border);

    wxBoxSizer* row = new wxBoxSizer(wxHORIZONTAL);
    wxButton* notes = new wxButton(this, ID_RELEASE_NOTES, _("&View Release Notes"));
    notes->SetToolTip(_("Click to view the release notes in your default browser."));
    notes->SetHelpText(_("Click to view the release notes in your default browser."));
    row->Add(notes, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    row->AddStretchSpacer();
    // wxDialog itself handles wxID_CANCEL and wxID_OK and closes with that id, so neither button
    // needs a click handler below.
    wxButton* cancel = new wxButton(this, wxID_CANCEL, _("Cancel"));
    cancel->SetToolTip(_("Cancel without downloading."));
    cancel->SetHelpText(_("Cancel without downloading."));
    row->Add(cancel, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    wxButton* download = new wxButton(this, wxID_OK, _("Download"));
    download->SetToolTip(_("Click to download and install the selection."));
    download->SetHelpText(_("Click to download and install the selection."));
    download->SetDefault();
    row->Add(download, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    column->Add(row, 0, wxEXPAND);
    SetSizer(column);

    for (size_t i = 0; i < m_distributions->GetCount(); ++i)
        m_listBox->Append(m_distributions->Item(i).GetDescription(wxDISTRIBUTION_SELECTION));
    // With an empty array nothing is selected, and OnUpdateOK then keeps Download disabled.
    if (m_listBox->GetCount() > 0)
        m_listBox->SetSelection(0);

    // wxWidgets sends update events in idle time, so the two buttons follow the selection without
    // a handler on the list box.
    Bind(wxEVT_UPDATE_UI, &wxDownloadSelectionDialog::OnUpdateOK, this, wxID_OK);
    Bind(wxEVT_UPDATE_UI, &wxDownloadSelectionDialog::OnUpdateReleaseNotes, this, ID_RELEASE_NOTES);
    Bind(wxEVT_BUTTON, &wxDownloadSelectionDialog::OnReleaseNotes, this, ID_RELEASE_NOTES);
}

int wxDownloadSelectionDialog::GetSelection() const
{
    // wxNOT_FOUND stands for a missing list box as well as for no selection, so callers need only
    // one test.
    return m_listBox ? m_listBox->GetSelection() : wxNOT_FOUND;
}

void wxDownloadSelectionDialog::OnUpdateOK(wxUpdateUIEvent& event)
{
    event.Enable(GetSelection() != wxNOT_FOUND);
}

void wxDownloadSelectionDialog::OnUpdateReleaseNotes(wxUpdateUIEvent& event)
{
    const int selection = GetSelection();
    // The selection is tested first because Item does not check its index: wxNOT_FOUND is -1,
    // which becomes a huge number as a size_t.
    event.Enable(selection != wxNOT_FOUND && !m_distributions->Item(selection).m_releaseNotesUrl.empty());
}

void wxDownloadSelectionDialog::OnReleaseNotes(wxCommandEvent&)
{
    const int selection = GetSelection();
    if (selection == wxNOT_FOUND)
        return;
    const wxString url = m_distributions->Item(selection).m_releaseNotesUrl;
    // Tested here as well, since the button's state is only as fresh as the last update event.
    if (!url.empty())
        ShellOpenFile(url);
}
