/*
 * Lays out the page and ties its controls to the current project's designer data. CreateControls
 * gives each editable control a validator that holds the address of one setting, so the dialog's
 * usual data transfer fills the controls and stores them again without code here. The update
 * handlers grey out what can't be used: everything editable when there is no project, and a file
 * name with its Browse button unless the matching radio button is selected. The settings are
 * looked up once, while the page is being created, so that project data must outlive the page's
 * last transfer.
 */
#include "app/settings/resourcesettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "app/settings/xrcsettingspage.h"
#include "base/ui/windowhelpers.h"
#include "model/designdata.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbResourceSettingsPage, pmSettingsPage);

using ResPage = wbResourceSettingsPage;

// The three labels above the text fields share ID_RESOURCE_LABEL, so one entry serves them all. A
// file name and its Browse button go to the same handler, which keeps the pair enabled or disabled
// together.
wxBEGIN_EVENT_TABLE(wbResourceSettingsPage, pmSettingsPage)
    EVT_BUTTON(ResPage::ID_BROWSE_ARCHIVE, ResPage::OnBrowseArchive)
    EVT_BUTTON(ResPage::ID_BROWSE_XRC_CPP, ResPage::OnBrowseXRCSource)
    EVT_UPDATE_UI(ResPage::ID_RESOURCE_LABEL, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_RESOURCE_CLASS, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_RESOURCE_HEADER, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_RESOURCE_IMPLEMENTATION, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_SEPARATE_FILES, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_USE_ARCHIVE, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_USE_XRC_CPP, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_ALL_IMAGES, ResPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(ResPage::ID_ARCHIVE, ResPage::OnUpdateArchive)
    EVT_UPDATE_UI(ResPage::ID_BROWSE_ARCHIVE, ResPage::OnUpdateArchive)
    EVT_UPDATE_UI(ResPage::ID_XRC_CPP, ResPage::OnUpdateXrcCpp)
    EVT_UPDATE_UI(ResPage::ID_BROWSE_XRC_CPP, ResPage::OnUpdateXrcCpp)
wxEND_EVENT_TABLE()

wbResourceSettingsPage::wbResourceSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                               const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

bool wbResourceSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                    long style)
{
    // Reset before the base class creates the window, so that a failed Create leaves no pointers
    // from before.
    m_column = nullptr;
    m_allImages = nullptr;
    m_separateFiles = false;
    // Adds to the extra style the base class may have set, and stops command events from
    // travelling on to the parent windows.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

void wbResourceSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("Resources")), wxVERTICAL);
    inner->Add(box, 1, wxEXPAND | wxALL, 5);

    box->Add(new wxStaticText(this, wxID_STATIC,
                              _("Resource generation functions for objects such as menus are stored \n"
                                "in a special class. This is not relevant for XRC output.")),
             0, wxALL, 5);
    box->AddSpacer(5);
    // These three arrays run in parallel: 0 is the class name, 1 the header, 2 the implementation.
    // The help texts and validators below use the same indexes, so a change of order must be made
    // in all of them.
    wxTextCtrl* texts[3] = {};
    const int ids[3] = {ID_RESOURCE_CLASS, ID_RESOURCE_HEADER, ID_RESOURCE_IMPLEMENTATION};
    const wxString labels[3] = {_("Resource &class name:"), _("Resource header &filename:"),
                                _("Resource &implementation filename:")};
    for (int i = 0; i < 3; ++i)
    {
        box->Add(new wxStaticText(this, ID_RESOURCE_LABEL, labels[i]), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        texts[i] = new wxTextCtrl(this, ids[i]);
        box->Add(texts[i], 0, wxEXPAND | wxALL, 5);
    }
    box->AddSpacer(5);
    // The packaging controls have a column of their own inside the box, apart from the three
    // fields above.
    m_column = new wxBoxSizer(wxVERTICAL);
    box->Add(m_column, 0, wxEXPAND);
    m_column->Add(new wxStaticText(this, wxID_STATIC,
                                   _("The following settings tell Formwrighter how XRC and image files will be\n"
                                     "packaged for use by the application.")),
                  0, wxALL, 5);
    m_column->AddSpacer(8);
    // The three packaging buttons form one group because they are created on the same parent after
    // this wxRB_GROUP, whatever sizer row they stand in. Another button with wxRB_GROUP between
    // them would split the group.
    auto* separate = new wxRadioButton(this, ID_SEPARATE_FILES, _("Use &separate XRC and image files"),
                                       wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    // The choice shown when there is no project data and so no validator to set one.
    separate->SetValue(true);
    m_column->Add(separate, 0, wxALL, 5);
    auto* useArchive = new wxRadioButton(this, ID_USE_ARCHIVE, _("Create a &zip archive:"));
    m_column->Add(useArchive, 0, wxALL, 5);
    auto* archiveRow = new wxBoxSizer(wxHORIZONTAL);
    m_column->Add(archiveRow, 0, wxEXPAND);
    auto* archive = new wxTextCtrl(this, ID_ARCHIVE);
    archiveRow->Add(archive, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browseArchive = new wxButton(this, ID_BROWSE_ARCHIVE, _("&Browse..."));
    archiveRow->Add(browseArchive, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* useCpp = new wxRadioButton(this, ID_USE_XRC_CPP, _("Generate &C++ file:"));
    m_column->Add(useCpp, 0, wxALL, 5);
    auto* cppRow = new wxBoxSizer(wxHORIZONTAL);
    m_column->Add(cppRow, 0, wxEXPAND);
    auto* cpp = new wxTextCtrl(this, ID_XRC_CPP);
    cppRow->Add(cpp, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browseCpp = new wxButton(this, ID_BROWSE_XRC_CPP, _("&Browse..."));
    cppRow->Add(browseCpp, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_column->AddSpacer(5);
    auto* imagesRow = new wxBoxSizer(wxHORIZONTAL);
    m_column->Add(imagesRow, 0, wxEXPAND);
    imagesRow->AddSpacer(20);
    m_allImages = new wxCheckBox(this, ID_ALL_IMAGES, _("Add all &images"));
    imagesRow->Add(m_allImages, 0, wxALL, 5);

    wbSetSettingsHelp(texts[0], _("Enter the class name used to aggregate functions returning menus and other resources."),
                      tips);
    wbSetSettingsHelp(texts[1], _("Enter the header filename for storing menus and other resources."), tips);
    wbSetSettingsHelp(texts[2], _("Enter the implementation filename for storing resources such as menus."), tips);
    wbSetSettingsHelp(separate, _("Select to simply use separate XRC and image files."), tips);
    wbSetSettingsHelp(useArchive, _("Select to create a zip archive containing the resources."), tips);
    wbSetSettingsHelp(archive, _("A name for the zip file."), tips);
    wbSetSettingsHelp(browseArchive, _("Click to browse for an archive filename."), tips);
    wbSetSettingsHelp(useCpp, _("Select to create a C++ file containing the resources."), tips);
    wbSetSettingsHelp(cpp, _("A name for the generated C++ resource file."), tips);
    wbSetSettingsHelp(browseCpp, _("Click to browse for a C++ filename."), tips);
    wbSetSettingsHelp(m_allImages, _("Check to add all images and not just those that are used."), tips);

    // Without data no validators are set, and the controls keep their initial state. SetValidator
    // stores a copy, so the temporaries may go, but each copy still points at the field it was
    // given.
    if (wbDialogModuleClientData* data = wbGetSettingsProjectData())
    {
        texts[0]->SetValidator(wbStringValidator(&data->m_resourceClassName));
        texts[1]->SetValidator(wbStringValidator(&data->m_resourceFileHeader));
        texts[2]->SetValidator(wbStringValidator(&data->m_resourceFileImplementation));
        archive->SetValidator(wbStringValidator(&data->m_resourceArchive));
        cpp->SetValidator(wbStringValidator(&data->m_resourceXrcCpp));
        m_allImages->SetValidator(wbBoolValidator(&data->m_archiveAllImageFiles));
        useArchive->SetValidator(wbBoolValidator(&data->m_useResourceArchive));
        useCpp->SetValidator(wbBoolValidator(&data->m_useGeneratedXrcCpp));
        // The project keeps two flags and the group has three buttons, so the third state is
        // worked out: both flags false gives true, either one true gives false. Choosing
        // "separate" needs no storing of its own, because the other two buttons then write false
        // to their flags.
        m_separateFiles = !data->m_useResourceArchive && !data->m_useGeneratedXrcCpp;
        // The validator needs an address that lasts as long as the page, hence a member and not a
        // local variable.
        separate->SetValidator(wbBoolValidator(&m_separateFiles));
    }
    // The page takes ownership of the sizer and, through it, of the nested ones.
    SetSizer(top);
}

// Reads the button itself and not the project's flag, so the file name fields follow a click at
// once, before anything is transferred. An id that is not found, or is not a radio button, counts
// as not selected.
bool wbResourceSettingsPage::IsSelected(int id) const
{
    auto* radio = wxDynamicCast(FindWindow(id), wxRadioButton);
    return radio && radio->GetValue();
}

void wbResourceSettingsPage::OnBrowseArchive(wxCommandEvent&)
{
    // Passes the id of the text field beside the button, not the button's own, to the helper.
    wbBrowseProjectFile(this, ID_ARCHIVE, _("Choose a zip archive filename"),
                        _("Zip file (*.zip)|*.zip|All files (*.*)|*.*"));
}

void wbResourceSettingsPage::OnBrowseXRCSource(wxCommandEvent&)
{
    wbBrowseProjectFile(this, ID_XRC_CPP, _("Choose a C++ filename"), _("C++ file (*.cpp)|*.cpp|All files (*.*)|*.*"));
}

void wbResourceSettingsPage::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    // Asked again at each update event, so the controls follow a project being opened or closed
    // while the page is up.
    event.Enable(wbGetSettingsProject() != nullptr);
}

void wbResourceSettingsPage::OnUpdateArchive(wxUpdateUIEvent& event)
{
    // Serves both the archive name and its Browse button. The name stays in the field while
    // disabled, so switching to another packaging and back does not lose it.
    event.Enable(wbGetSettingsProject() && IsSelected(ID_USE_ARCHIVE));
}

void wbResourceSettingsPage::OnUpdateXrcCpp(wxUpdateUIEvent& event)
{
    // The same rule for the C++ file name and its button. As the radio buttons exclude each other,
    // at most one of the two name fields is enabled.
    event.Enable(wbGetSettingsProject() && IsSelected(ID_USE_XRC_CPP));
}
