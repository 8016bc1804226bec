/*
 * Shows and stores how XRC is generated for the current project and the selected element, and
 * supplies the file-choosing helpers behind the Browse button. CreateControls attaches validators
 * that point straight at the project's data for the check boxes and texts, while the two modes
 * pass through m_projectMode and m_elementMode. TransferDataToWindow fills those two fields before
 * the validators show them, and TransferDataFromWindow writes them back after the validators have
 * run. Update handlers disable the controls while there is no project, or no element for the
 * element's mode.
 */
#include "app/settings/xrcsettingspage.h"

#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/xrcimport.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

wxIMPLEMENT_DYNAMIC_CLASS(wbXRCCodeGenerationSettingsPage, pmSettingsPage);

using XrcPage = wbXRCCodeGenerationSettingsPage;

// Three labels share ID_PROJECT_LABEL, so its one entry covers them all.
wxBEGIN_EVENT_TABLE(wbXRCCodeGenerationSettingsPage, pmSettingsPage)
    EVT_BUTTON(XrcPage::ID_BROWSE_XRC, XrcPage::OnBrowseXRCFilename)
    EVT_UPDATE_UI(XrcPage::ID_PROJECT_LABEL, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_PROJECT_MODE, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_ALWAYS_GENERATE_XRC, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_XRC_FILENAME, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_BROWSE_XRC, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_RESOURCE_PREFIX, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_RETAIN_RELATIVE_PATHS, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_GENERATE_ID_TAGS, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_USE_NAME_PROPERTY, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_GENERATE_FOR_XRCED, XrcPage::OnUpdateNeedsProject)
    EVT_UPDATE_UI(XrcPage::ID_ELEMENT_LABEL, XrcPage::OnUpdateNeedsElement)
    EVT_UPDATE_UI(XrcPage::ID_ELEMENT_MODE, XrcPage::OnUpdateNeedsElement)
wxEND_EVENT_TABLE()

wxString wbChooseSettingsFile(const wxString& message, const wxString& folder, const wxString& file,
                              const wxString& wildcard, wxWindow* parent)
{
    // A registered answerer takes the place of the dialog: no window opens here and its reply is
    // returned as it is.
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(message, folder, file, wildcard);
    // wxFD_SAVE allows a name that does not exist yet. Without wxFD_OVERWRITE_PROMPT an existing
    // file is accepted without a question; only its path is taken here, nothing is written.
    wxFileDialog dialog(parent, message, folder, file, wildcard, wxFD_SAVE, wxDefaultPosition,
                        wxDefaultSize, wxT("filedlg"));
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

// The choice only lands in the text box; the project receives it when the page is transferred.
// Cancelling, or an id that does not belong to a text control, leaves the box as it was.
void wbBrowseProjectFile(wxWindow* page, int textId, const wxString& message, const wxString& wildcard)
{
    pmProject* project = wbGetSettingsProject();
    auto* text = wxDynamicCast(page->FindWindow(textId), wxTextCtrl);
    if (!wbGetSettingsProjectData() || !text)
        return;
    const wxString folder = project ? project->GetDataFolder() : wxString();
    wxString startFolder, startFile;
    // An empty box leaves both start values empty. Otherwise its text is made absolute before it
    // is split, so that the dialog gets a full folder: with the project in /work/app, "out/ui.xrc"
    // starts in /work/app/out with ui.xrc as the name.
    if (!text->GetValue().empty())
    {
        wxFileName name(wbSettingsAbsolutePath(text->GetValue(), folder));
        startFolder = name.GetPath();
        startFile = name.GetFullName();
    }
    const wxString chosen = wbChooseSettingsFile(message, startFolder, startFile, wildcard, page->GetParent());
    if (chosen.empty())
        return;
    // Without a project there is no folder to be relative to, so the path is kept as chosen.
    text->SetValue(project ? wbSettingsRelativePath(chosen, folder) : chosen);
}

wbXRCCodeGenerationSettingsPage::wbXRCCodeGenerationSettingsPage(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos, const wxSize& size,
                                                                 long style)
{
    Create(parent, id, pos, size, style);
}

bool wbXRCCodeGenerationSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    m_column = nullptr;
    m_xrcedCheck = nullptr;
    m_projectMode = 0;
    m_elementMode = 0;
    // wxWS_EX_BLOCK_EVENTS stops the controls' command events at this page instead of letting them
    // travel on to its parents.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_BLOCK_EVENTS);
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    CreateControls();
    return true;
}

// Builds the same controls with or without project data; only the validators depend on it, so an
// empty page still shows its full layout with the first entry of each list selected.
void wbXRCCodeGenerationSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    wbDialogDocument* element = data ? GetCurrentElementDocument() : nullptr;

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("XRC code generation settings")),
                                     wxVERTICAL);
    inner->Add(box, 1, wxEXPAND | wxALL, 5);
    m_column = new wxBoxSizer(wxVERTICAL);
    box->Add(m_column, 1, wxEXPAND | wxALL, 5);

    m_column->Add(new wxStaticText(this, wxID_STATIC, _("Generation mode")), 0, wxALL, 5);
    auto* modeRow = new wxBoxSizer(wxHORIZONTAL);
    m_column->Add(modeRow, 0, wxEXPAND);
    modeRow->AddSpacer(5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(1);
    modeRow->Add(grid, 1, wxEXPAND);
    // One array serves both lists. The element's list uses all four entries, while the project's
    // starts at the second and so leaves out "As per global setting". The same mode therefore has
    // an index one lower in the project's list: "Generate XRC only" is 2 there and 3 in the
    // element's.
    const wxString modes[] = {_("As per global setting"), _("Generate for C++"), _("Generate C++ for XRC"),
                              _("Generate XRC only")};
    grid->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("For the &whole project:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* projectMode = new wxComboBox(this, ID_PROJECT_MODE, modes[1], wxDefaultPosition, wxDefaultSize, 3,
                                       modes + 1, wxCB_READONLY);
    projectMode->SetSelection(0);
    grid->Add(projectMode, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);
    grid->Add(new wxStaticText(this, ID_ELEMENT_LABEL, _("For this &element:")), 0,
              wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* elementMode = new wxComboBox(this, ID_ELEMENT_MODE, modes[0], wxDefaultPosition, wxDefaultSize, 4,
                                       modes, wxCB_READONLY);
    elementMode->SetSelection(0);
    grid->Add(elementMode, 0, wxEXPAND | wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* always = new wxCheckBox(this, ID_ALWAYS_GENERATE_XRC, _("Generate &XRC even for elements with no filename"));
    m_column->Add(always, 0, wxALL, 5);
    m_column->AddSpacer(8);
    m_column->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("Global &XRC filename:")), 0,
                  wxLEFT | wxRIGHT | wxTOP, 5);
    auto* fileRow = new wxBoxSizer(wxHORIZONTAL);
    m_column->Add(fileRow, 0, wxEXPAND);
    auto* fileName = new wxTextCtrl(this, ID_XRC_FILENAME);
    fileRow->Add(fileName, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browse = new wxButton(this, ID_BROWSE_XRC, _("Browse..."));
    fileRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_column->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("&Resource file system prefix:")), 0,
                  wxLEFT | wxRIGHT | wxTOP, 5);
    auto* prefix = new wxTextCtrl(this, ID_RESOURCE_PREFIX);
    m_column->Add(prefix, 0, wxEXPAND | wxALL, 5);
    m_column->AddSpacer(8);
    auto* relative = new wxCheckBox(this, ID_RETAIN_RELATIVE_PATHS, _("&Retain relative paths in referenced resources"));
    m_column->Add(relative, 0, wxALL, 5);
    auto* idTags = new wxCheckBox(this, ID_GENERATE_ID_TAGS, _("Generate <id> &tag"));
    m_column->Add(idTags, 0, wxALL, 5);
    auto* nameProperty = new wxCheckBox(this, ID_USE_NAME_PROPERTY, _("Use &Name property for name attribute"));
    m_column->Add(nameProperty, 0, wxALL, 5);
    m_xrcedCheck = new wxCheckBox(this, ID_GENERATE_FOR_XRCED, _("Generate for XR&Ced"));
    m_column->Add(m_xrcedCheck, 0, wxALL, 5);

    wbSetSettingsHelp(projectMode, _("What kind of code to generate for this project."), tips);
    wbSetSettingsHelp(elementMode, _("What kind of code to generate for this element."), tips);
    wbSetSettingsHelp(always, _("Clear to speed up generation if no XRC is required."), tips);
    wbSetSettingsHelp(fileName, _("The XRC filename for the whole project (optional)."), tips);
    wbSetSettingsHelp(browse, _("Click to browse for the XRC filename."), tips);
    wbSetSettingsHelp(prefix, _("Enter a prefix for bitmap files in XRC files, for example 'memory:'."), tips);
    wbSetSettingsHelp(relative, _("Check to retain relative paths for resources such as images."), tips);
    wbSetSettingsHelp(idTags, _("Check to write the identifier value for each element."), tips);
    wbSetSettingsHelp(nameProperty, _("Check to use the Name property for the XRC name attribute if present."),
                      tips);
    wbSetSettingsHelp(m_xrcedCheck, _("Check to generate XRCed compatible XRC."), tips);

    // The validators hold plain pointers into the project's data, so that data must stay in place
    // for as long as the page can be transferred. With no data the controls get no validators and
    // a transfer has nothing to store.
    if (data)
    {
        SetControlHelp(this, ID_ALWAYS_GENERATE_XRC,
                       _("Clear to speed up navigation when XRC generation is not necessary."), wxEmptyString);
        always->SetValidator(wbBoolValidator(&data->m_alwaysGenerateXrc));
        fileName->SetValidator(wbStringValidator(&data->m_xrcFilename));
        // The modes go through fields of the page: the project's stored number differs by one from
        // the list's index, and TransferDataFromWindow still needs the old modes after the
        // validators have run.
        projectMode->SetValidator(wbLongValidator(&m_projectMode));
        prefix->SetValidator(wbStringValidator(&data->m_resourcePrefix));
        relative->SetValidator(wbBoolValidator(&data->m_xrcRetainRelativePaths));
        idTags->SetValidator(wbBoolValidator(&data->m_xrcGenerateIdTags));
        nameProperty->SetValidator(wbBoolValidator(&data->m_xrcUseNameProperty));
        m_xrcedCheck->SetValidator(wbBoolValidator(&data->m_generateForXrced));
        // With no element selected the list gets no validator, so a transfer leaves m_elementMode
        // alone.
        if (element)
            elementMode->SetValidator(wbLongValidator(&m_elementMode));
    }
    SetHelpText(_("This dialog allows you to set XRC code generation settings."));
    SetSizer(top);
}

// The fields are loaded before the base call, because the validators read them there. The
// project's stored modes count from 1 and its list from 0, so a stored 3 selects index 2,
// "Generate XRC only". std::max holds a stored 0 at index 0, where the subtraction alone would
// give -1. The element's mode serves as the index unchanged, 0 being "As per global setting".
bool wbXRCCodeGenerationSettingsPage::TransferDataToWindow()
{
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    if (data)
        m_projectMode = std::max(0L, data->m_workingMode - 1);
    if (wbDialogDocument* element = data ? GetCurrentElementDocument() : nullptr)
        m_elementMode = element->m_settings.m_workingMode;
    pmSettingsPage::TransferDataToWindow();
    return true;
}

bool wbXRCCodeGenerationSettingsPage::TransferDataFromWindow()
{
    // Made before the validators write to the project and finished after the last write, so that
    // it spans all the changes of this transfer.
    wbProjectSettingsChange change;
    pmProject* project = wbGetSettingsProject();
    pmSettingsPage::TransferDataFromWindow();
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    // These are still the old modes, although the base transfer has run, because that transfer
    // only reached m_projectMode and m_elementMode. The call must stay ahead of the two
    // assignments below, or before would already hold the new modes.
    const auto before = wbDesignWorkingModes(data && project ? project->GetRootDocument() : nullptr);
    // Undoes the shift made on loading: index 0 is stored as 1 and index 2 as 3.
    if (data)
        data->m_workingMode = m_projectMode + 1;
    if (wbDialogDocument* element = data ? GetCurrentElementDocument() : nullptr)
        element->m_settings.m_workingMode = m_elementMode;
    // The resource modes' code names most objects by their resource names;
    // code for C++ declares them all, which such names could break.
    wbNameIdentifiersForNewCppModes(before);
    change.Finish();
    return true;
}

void wbXRCCodeGenerationSettingsPage::OnBrowseXRCFilename(wxCommandEvent&)
{
    wbBrowseProjectFile(this, ID_XRC_FILENAME, _("Choose an XRC export filename"), _("XRC file (*.xrc)|*.xrc"));
}

// The toolkit sends these events again and again while it is idle, so the controls follow the
// project's presence without an explicit refresh.
void wbXRCCodeGenerationSettingsPage::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProject() != nullptr);
}

// Needs both, and asks for the element only once a project is known. With a project alone, the
// element's label and list stay disabled while the rest of the page can be used.
void wbXRCCodeGenerationSettingsPage::OnUpdateNeedsElement(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProject() && GetCurrentElementDocument());
}
