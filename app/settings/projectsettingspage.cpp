/*
 * Builds the project page and binds its fields to the data of the project whose settings are
 * shown. The validators made in CreateControls point straight at members of that data, so a
 * transfer from the window writes them without a copy in between. The XML box is the exception: it
 * goes through m_saveAsXml, which the transfer methods translate from and to the project's file
 * format number. Without project data no validators are attached, and without a project the update
 * handler disables the controls.
 */
#include "app/settings/projectsettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/encoding/encodingnames.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/strconv.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbProjectSettingsPage, pmSettingsPage);

wxBEGIN_EVENT_TABLE(wbProjectSettingsPage, pmSettingsPage)
    EVT_BUTTON(wbProjectSettingsPage::ID_CLEAR_HISTORY, wbProjectSettingsPage::OnClearProjectHistory)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_AUTHOR, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_COPYRIGHT, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_SAVE_AS_XML, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_SOURCE_ENCODING, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_XRC_ENCODING, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_PROJECT_ENCODING, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_TEXT_FILE_TYPE, wbProjectSettingsPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(wbProjectSettingsPage::ID_CLEAR_HISTORY, wbProjectSettingsPage::OnUpdateNeedsProject)
wxEND_EVENT_TABLE()

wbProjectSettingsPage::wbProjectSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
    : pmSettingsPage(parent, id, pos, size, style)
{
    // Set before CreateControls hands its address to a validator. Without a project,
    // TransferDataToWindow leaves it at this value.
    m_saveAsXml = false;
    CreateControls();
}

wxArrayString wbProjectSettingsPage::GetOfferedEncodings()
{
    wxArrayString names;
    GetEncodingNames(names);
    wxArrayString offered;
    // Keeps only the names for which a converter can be made here, so the list can differ between
    // systems.
    for (const wxString& name : names)
        if (wxCSConv(name).IsOk())
            offered.Add(name);
    // This is no charset name, so it is added without the check; the list therefore has at least
    // one choice.
    offered.Add(wxT("<System>"));
    return offered;
}

void wbProjectSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Project settings")), wxVERTICAL);
    top->Add(box, 0, wxEXPAND | wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    box->Add(column, 1, wxEXPAND | wxALL, 5);

    column->Add(new wxStaticText(this, wxID_STATIC, _("&Author:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* author = new wxTextCtrl(this, ID_AUTHOR);
    column->Add(author, 0, wxEXPAND | wxALL, 5);
    column->Add(new wxStaticText(this, wxID_STATIC, _("&Copyright:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* copyright = new wxTextCtrl(this, ID_COPYRIGHT);
    column->Add(copyright, 0, wxEXPAND | wxALL, 5);
    column->AddSpacer(5);
    auto* xml = new wxCheckBox(this, ID_SAVE_AS_XML, _("Save as &XML"));
    column->Add(xml, 0, wxALL, 5);
    column->AddSpacer(5);

    const wxArrayString encodings = GetOfferedEncodings();
    auto* encodingRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(encodingRow, 0, wxEXPAND);
    // The three arrays run in parallel: 0 is the source, 1 the XRC and 2 the project encoding. The
    // validators and help texts below use the same indexes, so a change of order has to be made in
    // all of them.
    wxChoice* lists[3] = {};
    const int ids[3] = {ID_SOURCE_ENCODING, ID_XRC_ENCODING, ID_PROJECT_ENCODING};
    const wxString labels[3] = {_("&Source encoding:"), _("&XRC encoding:"), _("&Project encoding:")};
    for (int i = 0; i < 3; ++i)
    {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        encodingRow->Add(cell, 1, wxEXPAND);
        cell->Add(new wxStaticText(this, wxID_STATIC, labels[i]), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        lists[i] = new wxChoice(this, ids[i], wxDefaultPosition, wxSize(100, -1), encodings);
        cell->Add(lists[i], 0, wxEXPAND | wxALL, 5);
    }

    column->AddSpacer(5);
    column->Add(new wxStaticText(this, wxID_STATIC, _("&Text file type:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    // These labels are translated, so the choice is bound to a number below, while the encodings
    // are bound to strings.
    const wxString lineEnds[] = {_("Native"), _("Unix"), _("Windows")};
    auto* textFileType = new wxChoice(this, ID_TEXT_FILE_TYPE, wxDefaultPosition, wxSize(120, -1), 3, lineEnds);
    column->Add(textFileType, 0, wxALL, 5);

    column->AddSpacer(5);
    auto* clear = new wxButton(this, ID_CLEAR_HISTORY, _("Clear &project history"));
    column->Add(clear, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);

    // The validators hold addresses inside this object, so it must stay alive as long as the page
    // transfers values. Without it the fields are created but remain unbound and get no help text.
    if (wbDialogModuleClientData* data = wbGetSettingsProjectData())
    {
        author->SetValidator(wbStringValidator(&data->m_userName));
        copyright->SetValidator(wbStringValidator(&data->m_copyrightString));
        // The data has no flag bound to this box; the format is a number of the project itself, so
        // the page's own member stands in between.
        xml->SetValidator(wbBoolValidator(&m_saveAsXml));
        lists[0]->SetValidator(wbStringValidator(&data->m_sourceEncoding));
        lists[1]->SetValidator(wbStringValidator(&data->m_xrcEncoding));
        lists[2]->SetValidator(wbStringValidator(&data->m_projectEncoding));
        textFileType->SetValidator(wbLongValidator(&data->m_textFileType));

        wbSetSettingsHelp(author, _("The name that will appear in generated code headers."), tips);
        wbSetSettingsHelp(copyright, _("The copyright notice that will appear in generated code headers."), tips);
        wbSetSettingsHelp(xml, _("If checked, Formwrighter projects will be saved as XML. Binary is faster."), tips);
        wbSetSettingsHelp(lists[0], _("Specifies the encoding for source files."), tips);
        wbSetSettingsHelp(lists[1], _("Specifies the encoding for XRC files."), tips);
        wbSetSettingsHelp(lists[2], _("Specifies the encoding for project files."), tips);
        wbSetSettingsHelp(textFileType, _("Specifies the line ending type for source files."), tips);
    }
    // Outside the block above, because the button works on the project manager's history and needs
    // no project data.
    wbSetSettingsHelp(clear, _("Click to clear the project file history on the File menu."), tips);
    SetHelpText(_("This dialog allows you to set various project settings."));
    SetSizer(top);
}

bool wbProjectSettingsPage::TransferDataToWindow()
{
    // Must come before the base class call, which runs the validators and so copies this member
    // into the box. Format 2 ticks it; any other number leaves it unticked.
    if (pmProject* project = wbGetSettingsProject())
        m_saveAsXml = project->GetFileFormat() == 2;
    return pmSettingsPage::TransferDataToWindow();
}

bool wbProjectSettingsPage::TransferDataFromWindow()
{
    // Created before the validators write into the project's data and finished only after the file
    // format is set, so that both lie within its span. If the transfer fails, Finish is not
    // called.
    wbProjectSettingsChange change;
    if (!pmSettingsPage::TransferDataFromWindow())
        return false;
    // Only a page bound to the project's data knows the user's choice.
    pmProject* project = wbGetSettingsProject();
    // Runs after the base class call, which has just brought the box's state into m_saveAsXml.
    // Ticked gives 2 and unticked gives 1, so a project of format 2 with the tick removed changes
    // to 1.
    if (project && wbGetSettingsProjectData())
        project->SetFileFormat(m_saveAsXml ? 2 : 1);
    change.Finish();
    return true;
}

// Takes effect at once, apart from the page's transfer, so cancelling the dialog afterwards does
// not bring the history back.
void wbProjectSettingsPage::OnClearProjectHistory(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return;
    manager->ClearFileHistory();
    // The recent templates are kept under a configuration key of their own, so they are emptied
    // separately from the file history.
    manager->WriteConfigString(wxT("Templates/RecentTemplates"), wxEmptyString);
    AskUser(_("Project history cleared."), _("Project History"), wxOK, FindTopLevelParent(this));
}

// Shared by the eight controls in the event table. The project is asked for at each update event,
// so their state follows the presence of a project while the page is open.
void wbProjectSettingsPage::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProject() != nullptr);
}
