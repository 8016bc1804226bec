/*
 * Lets the user look over a debug report before it goes further: which files it holds, what is in
 * them, and what notes to add. TransferDataToWindow fills the list from the report, and
 * TransferDataFromWindow applies the choices to that same report, which the dialog only refers to
 * and which must outlive it. In between, the View and Open buttons act on the highlighted row,
 * whose path comes from GetSelectedPath. Rows of the list and entries of m_files must stay in the
 * same order, since a row number is used as an index.
 */
#include "widgets/crashreport/debugreportdialog.h"

#include "base/ui/launch.h"
#include "widgets/crashreport/dumpopenexternaldlg.h"
#include "widgets/checklistboxex.h"
#include "widgets/crashreport/dumppreviewdlg.h"

#include <wx/button.h>
#include <wx/cmdline.h>
#include <wx/debugrpt.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

BrackwellDebugReportDialog::BrackwellDebugReportDialog(wxDebugReport& report)
    : wxDialog(nullptr, wxID_ANY, wxString::Format(_("Debug report \"%s\""), report.GetReportName()),
               wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, wxT("dialog")),
      m_report(report)
{
    // DirName makes the whole text count as a directory, with no last part taken for a file name.
    // GetLongPath then expands short Windows names for display.
    const wxString folder = wxFileName::DirName(report.GetDirectory()).GetLongPath();
    const int border = 5;
    wxBoxSizer* column = new wxBoxSizer(wxVERTICAL);

    wxStaticBoxSizer* preview = new wxStaticBoxSizer(wxVERTICAL, this, _("&Debug report preview:"));
    preview->Add(CreateTextSizer(BuildMessage(folder, wxGetDisplaySize().y)), 0, wxALL, border);
    wxBoxSizer* listRow = new wxBoxSizer(wxHORIZONTAL);
    m_checkList = new wxCheckListBoxEx(this, wxID_ANY);
    listRow->Add(m_checkList, 1, wxEXPAND | wxALL, border);
    wxBoxSizer* buttons = new wxBoxSizer(wxVERTICAL);
    buttons->Add(new wxButton(this, wxID_VIEW_DETAILS, _("Vie&w...")), 0, wxALL, border);
    buttons->Add(new wxButton(this, wxID_OPEN, _("&Open...")), 0, wxALL, border);
    listRow->Add(buttons, 0, wxALL, border);
    preview->Add(listRow, 1, wxEXPAND);
    column->Add(preview, 1, wxEXPAND | wxALL, border);

    column->AddSpacer(border);

    wxStaticBoxSizer* notes = new wxStaticBoxSizer(wxVERTICAL, this, _("&Notes:"));
    notes->Add(CreateTextSizer(
                   _("Please take a minute to tell us what you were doing at the time of the crash. This is "
                     "often vital for identifying the problem.\nIf you find a way to reproduce the problem, "
                     "please mail us about it in more detail so we can improve the next release.")),
               0, wxALL, border);
    m_notes = new wxTextCtrl(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(-1, 90), wxTE_MULTILINE);
    notes->Add(m_notes, 1, wxEXPAND | wxALL, border);
    column->Add(notes, 1, wxEXPAND | wxALL, border);

    column->Add(CreateStdDialogButtonSizer(wxOK | wxCANCEL), 0, wxEXPAND | wxALL, border);

    SetSizerAndFit(column);
    Layout();
    Centre(wxBOTH | wxCENTRE_ON_SCREEN);
    // The cursor starts in the notes, so the user can type at once.
    m_notes->SetFocus();

    Bind(wxEVT_BUTTON, &BrackwellDebugReportDialog::OnView, this, wxID_VIEW_DETAILS);
    Bind(wxEVT_BUTTON, &BrackwellDebugReportDialog::OnOpen, this, wxID_OPEN);
    // Both buttons share one update handler, as they need the same thing: a highlighted file that
    // exists.
    Bind(wxEVT_UPDATE_UI, &BrackwellDebugReportDialog::OnViewUpdate, this, wxID_VIEW_DETAILS);
    Bind(wxEVT_UPDATE_UI, &BrackwellDebugReportDialog::OnViewUpdate, this, wxID_OPEN);
}

wxString BrackwellDebugReportDialog::BuildMessage(const wxString& folder, int displayHeight)
{
    wxString message = _("Apologies - a problem has occured, and a debug report has been generated in the directory\n");
    message << wxT("\n") << wxT("             \"") << folder << wxT("\"\n") << wxT("\n");
    message << _("The report contains the files listed below. Please uncheck those you do not wish be sent.\n");
    message << wxT("\n");
    // The extra paragraph is left out on low screens so that the dialog has a better chance to
    // fit: a height of 600 gets the short text, 601 the long one.
    if (displayHeight > 600)
        message << _("To suppress this debug report completely, click \"Cancel\", but this will hinder "
                     "improvements,\nso if at all possible please do continue with the report generation.\n")
                << wxT("\n");
    message << _("Thank you and we're sorry for the inconvenience!");
    return message;
}

// wxWidgets calls this when the dialog is initialised. Both lists are emptied first, so a second
// call does not double the entries.
bool BrackwellDebugReportDialog::TransferDataToWindow()
{
    m_checkList->Clear();
    m_files.clear();
    const size_t count = m_report.GetFilesCount();
    for (size_t i = 0; i < count; ++i)
    {
        wxString name, description;
        // A file that cannot be fetched is added to neither list, which keeps them aligned: if the
        // second of three fails, the third takes row 1 and index 1.
        if (!m_report.GetFile(i, &name, &description))
            continue;
        const int row = m_checkList->Append(name + wxT(" (") + description + wxT(")"));
        m_checkList->Check(row);
        m_files.Add(name);
    }
    return true;
}

// Runs when the dialog is accepted, so cancelling leaves the report as it was. Files are removed
// by name, because positions in the report shift with each removal. Empty notes add no file.
bool BrackwellDebugReportDialog::TransferDataFromWindow()
{
    for (size_t i = 0; i < m_files.size(); ++i)
        if (!m_checkList->IsChecked(i))
            m_report.RemoveFile(m_files[i]);
    const wxString notes = m_notes->GetValue();
    if (!notes.empty())
        m_report.AddText(wxT("notes.txt"), notes, _("user notes"));
    return true;
}

wxString BrackwellDebugReportDialog::GetSelectedPath() const
{
    // This is the highlighted row, not the ticked ones. wxNOT_FOUND is negative and is tested
    // before the cast, which would turn it into a huge number.
    const int selection = m_checkList->GetSelection();
    if (selection == wxNOT_FOUND || size_t(selection) >= m_files.size())
        return wxString();
    return wxFileName(m_report.GetDirectory(), m_files[selection]).GetFullPath();
}

void BrackwellDebugReportDialog::OnViewUpdate(wxUpdateUIEvent& event)
{
    const wxString path = GetSelectedPath();
    event.Enable(!path.empty() && wxFileName::FileExists(path));
}

void BrackwellDebugReportDialog::OnView(wxCommandEvent&)
{
    const wxString path = GetSelectedPath();
    if (path.empty())
        return;
    wxString text;
    {
        // Silences wxWidgets' own error messages while the file is read. The block ends before the
        // preview opens, so logging is back and the file closed by then. An unreadable file simply
        // shows no preview.
        wxLogNull quiet;
        wxFFile file(path, wxT("r"));
        if (!file.IsOpened() || !file.ReadAll(&text, wxConvAuto()))
            return;
    }
    BrackwellDumpPreviewDlg preview(this, wxFileName(path).GetFullName(), text);
    preview.ShowModal();
}

// Turns a typed command into an argument list. Splitting comes before the path is filled in, so a
// path with spaces stays one argument: "view -n %s" with "/tmp/a b.txt" gives "view", "-n" and
// "/tmp/a b.txt". A command without a percent sign gets the path as its last argument, and an
// empty one gives an empty list.
wxArrayString BuildOpenCommand(const wxString& command, const wxString& path)
{
    wxArrayString arguments = wxCmdLineParser::ConvertStringToArgs(command, wxCMD_LINE_SPLIT_UNIX);
    if (arguments.empty())
        return arguments;
    if (!command.Contains(wxT("%")))
    {
        arguments.Add(path);
        return arguments;
    }
    // Taken by reference, so that the replacement changes the list itself.
    for (wxString& argument : arguments)
        argument.Replace(wxT("%s"), path);
    return arguments;
}

void BrackwellDebugReportDialog::OnOpen(wxCommandEvent&)
{
    const wxString path = GetSelectedPath();
    if (path.empty())
        return;
    bool typeKnown = false;
    wxArrayString command = GetOpenCommandArguments(wxFileName(path).GetExt(), path, typeKnown);
    // With no command found for the file's extension, the user is asked for one; cancelling
    // launches nothing.
    if (command.empty())
    {
        BrackwellDumpOpenExternalDlg dialog(this, path);
        if (dialog.ShowModal() != wxID_OK)
            return;
        command = BuildOpenCommand(dialog.GetCommand(), path);
    }
    // An empty command typed in the dialog gives an empty list, and nothing is started.
    if (!command.empty())
        GetLaunchHandler().Execute(command);
}
