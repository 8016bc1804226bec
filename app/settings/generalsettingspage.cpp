/*
 * Builds a scrolling page of application preferences and moves them between its controls and the
 * settings store. CreateControls lays out titled two-column sections and gives most controls a
 * validator that names a settings key, so the base class does the loading and storing. The
 * property editor's position takes another route: it passes through a member, which must be set
 * before the base class fills the window and written out after it has read the window. Storing
 * also applies two settings at once, the file format for new projects and the property colours. A
 * button outside this flow registers the project file extension.
 */
#include "app/settings/generalsettingspage.h"

#include "app/app.h"
#include "app/appfolders.h"
#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "editor/elementpropertyeditor.h"
#include "framework/configvalidator.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "platform/fileassociation.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Lets wxWidgets create the page by class name. That goes through the default constructor, which
// makes no window, so Create has to be called afterwards.
wxIMPLEMENT_DYNAMIC_CLASS(wbGeneralSettingsPage, pmSettingsPage);

wxBEGIN_EVENT_TABLE(wbGeneralSettingsPage, pmSettingsPage)
    EVT_BUTTON(wbGeneralSettingsPage::ID_RESTORE_ASSOCIATIONS, wbGeneralSettingsPage::OnRestoreFileAssociationsClick)
wxEND_EVENT_TABLE()

namespace
{
// Stored as a number: 1 puts the property editor on the right, and this page writes 0 when the box
// is clear.
const wxChar* const PROPERTY_EDITOR_POSITION = wxT("General/PropertyEditorPosition");
// Must stay equal to the key of the colouring check box in CreateControls. TransferDataFromWindow
// reads it before and after storing to see whether that box changed the setting.
const wxChar* const COLOUR_PROPERTIES = wxT("General/ColourProperties");
// No control here edits this key; the page only reads it to choose the format for new projects.
const wxChar* const SAVE_AS_XML = wxT("General/SaveAsXML");

// One control of a section: a check box bound to a key, or another
// control made by the section's code.
struct CheckEntry
{
    int id;
    const char* label;
    // Null when the value does not go directly to a settings key. The check box then gets no
    // validator from the table loop, and the section's code has to attach one.
    const char* key;
    // Kept untranslated, like the label, and translated when the control is made.
    const char* help;
};
}  // namespace

wbGeneralSettingsPage::wbGeneralSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                             const wxSize& size, long style)
{
    // Has to come before Create, which fills in the control pointers that Init sets to null.
    Init();
    Create(parent, id, pos, size, style);
}

void wbGeneralSettingsPage::Init()
{
    m_propertyEditorOnRight = true;
    m_scrolledPanel = nullptr;
    m_autoSaveIntervalCtrl = nullptr;
    m_displayScaleCtrl = nullptr;
    m_languageCtrl = nullptr;
}

bool wbGeneralSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                   long style)
{
    if (!pmSettingsPage::Create(parent, id, pos, size, style))
        return false;
    // Reached only once the window exists, since the controls need it as their parent.
    CreateControls();
    Centre(wxBOTH);
    return true;
}

void wbGeneralSettingsPage::CreateControls()
{
    pmProjectManager* manager = pmGetProjectManager();
    wxConfigBase* config = manager ? manager->GetConfig() : nullptr;
    const bool tips = ShowToolTips();

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("General settings")), wxVERTICAL);
    inner->Add(box, 1, wxEXPAND);
    // The small starting size keeps the page from demanding room for every section. The sizer
    // stretches the panel to the space available, and the rest is reached by scrolling.
    m_scrolledPanel = new wxScrolledWindow(this, ID_PANEL, wxDefaultPosition, wxSize(100, 100),
                                           wxNO_BORDER | wxHSCROLL | wxVSCROLL);
    box->Add(m_scrolledPanel, 1, wxEXPAND | wxALL, 5);
    auto* panelSizer = new wxBoxSizer(wxVERTICAL);
    m_scrolledPanel->SetSizer(panelSizer);
    wxWindow* panel = m_scrolledPanel;

    // Ties a control to a settings key. With no settings store the control gets no validator, so
    // the page still opens but that control neither loads nor stores a value.
    auto bind = [config](wxWindow* control, const wxChar* key, int kind) {
        if (config)
            control->SetValidator(wxConfigValidator(key, kind, config));
    };
    // Adds a bold heading and, indented by 5 pixels below it, an empty grid of two columns and as
    // many rows as needed. The grid is returned for the caller to fill, from left to right and
    // then downwards.
    auto section = [&](const wxString& title) {
        panelSizer->Add(wbCreateBoldHeading(panel, title), 0, wxALL, 5);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        panelSizer->Add(row, 0, wxEXPAND);
        row->AddSpacer(5);
        auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
        row->Add(grid, 1, wxEXPAND);
        return grid;
    };
    // Makes one check box for each table entry, in table order, so reordering a table moves its
    // boxes on the page.
    auto checks = [&](wxFlexGridSizer* grid, const CheckEntry* entries, size_t count) {
        for (size_t i = 0; i < count; ++i)
        {
            auto* check = new wxCheckBox(panel, entries[i].id, wxGetTranslation(entries[i].label));
            grid->Add(check, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
            wbSetSettingsHelp(check, wxGetTranslation(entries[i].help), tips);
            if (entries[i].key)
                bind(check, wxString(entries[i].key).wc_str(), wxCONFIG_VALIDATOR_BOOL);
        }
    };

    // Project management
    wxFlexGridSizer* grid = section(_("Project management"));
    static const CheckEntry projectEntries[] = {
        {2202, "&Load last projects on startup", "General/LoadLastProject",
         "If checked, the last saved project will be loaded on startup."},
        {2203, "&View multiple projects", "General/ViewMultipleProjects",
         "If checked, you can open multiple projects simultaneously."},
        {2204, "&Leave project backups", "General/LeaveProjectBackups",
         "If checked, leaves the previous project file state as a .bak file."},
        {2205, "Create image pre&views (.prv)", "General/UseImagePreviews",
         "If checked, creates .prv preview files for image folder thumbnails."},
        {2206, "Reload &modified sources", "General/AutoReloadModifiedFiles",
         "Check to reload files that have been modified externally."},
        {2207, "&Suppress file recovery", "General/SuppressFileRecoveryForMultipleCopies",
         "Check to avoid spurious auto-save warnings if another copy of Formwrighter is running."},
        {2208, "Use &local temporary directory", "General/UseSystemTempDir",
         "If checked, Formwrighter will write to a local temporary directory before writing to the network."},
    };
    checks(grid, projectEntries, WXSIZEOF(projectEntries));
    // The seven boxes above leave the right cell of the fourth row free, and this row of controls
    // takes it. The button after it starts the fifth row. Adding or removing one box shifts both.
    auto* autoSaveRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(autoSaveRow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* autoSave = new wxCheckBox(panel, 2227, _("&Auto-save every"));
    autoSaveRow->Add(autoSave, 0, wxALIGN_CENTER_VERTICAL);
    // The switch and the interval have separate keys, so clearing the box does not lose the number
    // of minutes.
    bind(autoSave, wxT("General/AutoSave"), wxCONFIG_VALIDATOR_BOOL);
    wbSetSettingsHelp(autoSave, _("Check to auto-save every few minutes."), tips);
    // Spin controls take their own width: GTK draws its buttons beside the
    // text and clips them in a narrower one.
    m_autoSaveIntervalCtrl = new wxSpinCtrl(panel, 2209, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                            wxSP_ARROW_KEYS, 1, 1000, 1);
    autoSaveRow->Add(m_autoSaveIntervalCtrl, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    bind(m_autoSaveIntervalCtrl, wxT("General/AutoSaveInterval"), wxCONFIG_VALIDATOR_LONG);
    wbSetSettingsHelp(m_autoSaveIntervalCtrl, _("Enter the minutes between auto-saves."), tips);
    autoSaveRow->Add(new wxStaticText(panel, wxID_STATIC, _("minutes")), 0, wxALIGN_CENTER_VERTICAL);
    auto* restore = new wxButton(panel, ID_RESTORE_ASSOCIATIONS, _("&Restore File Associations"));
    grid->Add(restore, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    wbSetSettingsHelp(restore, _("Click to reassociate the .fwp extension with Formwrighter."), tips);
    panelSizer->AddSpacer(5);

    // User interface customisation
    grid = section(_("User interface customisation"));
    static const CheckEntry interfaceEntries[] = {
        {2211, "Clear &undo history on save", "General/ClearUndoOnSave",
         "If checked, clears the undo history after saving the project."},
        {2212, "&Expand elements when selected", "General/ExpandElementsOnSelection",
         "If checked, an element's children will be shown on selection."},
        {2213, "Show output window &during build", "General/ShowOutputWindowDuringBuild",
         "Check to show the output window during builds."},
        {2214, "&Hide output window after build", "General/HideOutputWindowAfterBuild",
         "Check to hide the output window after a build."},
        {2215, "Use classic element &toolbars", "General/UseClassicElementToolBars",
         "Check to use old-style element toolbars (requires restart)."},
        {2216, "Use &compact palette", "General/UseCompactPalette",
         "Check to use a more compact palette to reclaim some vertical pixels (requires restart)."},
    };
    checks(grid, interfaceEntries, WXSIZEOF(interfaceEntries));
    auto* toolsRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(toolsRow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    // Limited to 1 to 1000, so a palette cannot be set to hold no tools from here. The 20 is what
    // the control shows until a value is loaded.
    auto* toolCount = new wxSpinCtrl(panel, 2228, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                     wxSP_ARROW_KEYS, 1, 1000, 20);
    toolsRow->Add(toolCount, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
    bind(toolCount, wxT("General/CustomPaletteToolCount"), wxCONFIG_VALIDATOR_LONG);
    wbSetSettingsHelp(toolCount, _("The maximum number of tools in a custom palette."), tips);
    toolsRow->Add(new wxStaticText(panel, wxID_STATIC, _("tools per custom palette")), 0, wxALIGN_CENTER_VERTICAL);
    static const CheckEntry propertyEntries[] = {
        {2217, "Use ta&bbed property editor", "General/UseTabbedPropertyEditor",
         "Check to use tabbed property editor (requires restart)."},
        {2218, "Use property c&olouring", "General/ColourProperties",
         "Check to have properties coloured according to category."},
        {ID_PROPERTY_EDITOR_ON_RIGHT, "Show property editor on right", nullptr,
         "Choose the position of the property editor."},
    };
    checks(grid, propertyEntries, WXSIZEOF(propertyEntries));
    // The table loop does not return the boxes it makes, so this one is found again by its id. Its
    // validator works on the member, because the setting is stored as a position number and not as
    // a yes or no.
    if (wxWindow* onRight = panel->FindWindow(ID_PROPERTY_EDITOR_ON_RIGHT))
        onRight->SetValidator(wbBoolValidator(&m_propertyEditorOnRight));
    auto* scaleRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(scaleRow, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    scaleRow->Add(new wxStaticText(panel, wxID_STATIC, _("&Display scale:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                  5);
    // Kept as text from control to settings, and this page does not check that it is a number.
    m_displayScaleCtrl = new wxTextCtrl(panel, 2229, wxT("1.0"), wxDefaultPosition, wxSize(60, -1));
    scaleRow->Add(m_displayScaleCtrl, 0, wxALIGN_CENTER_VERTICAL);
    bind(m_displayScaleCtrl, wxT("General/Custom display scale"), wxCONFIG_VALIDATOR_STRING);
    wbSetSettingsHelp(m_displayScaleCtrl, _("A scale factor to change the text size."), tips);
    panelSizer->AddSpacer(5);

    // Prompts
    grid = section(_("Prompts"));
    static const CheckEntry promptEntries[] = {
        {2220, "Show &welcome dialog on startup", "General/ShowWelcomeDialog",
         "If checked, the welcome dialog will be shown on startup."},
        {2221, "&Prompt to build framework", "General/PromptToBuildFramework",
         "Check to verify if wxWidgets is built before building your project."},
        {2222, "Prompt to &reload modified sources", "General/PromptForReload",
         "Check to prompt for source reloading, clear to reload quietly."},
        {2223, "&Warn about project problems", "General/PromptForProjectProblems",
         "Check to prompt for miscellaneous project problems."},
    };
    checks(grid, promptEntries, WXSIZEOF(promptEntries));
    panelSizer->AddSpacer(5);

    // Code generation
    grid = section(_("Code generation"));
    static const CheckEntry codeEntries[] = {
        {2224, "Use &dialog units", "General/UseDialogUnits",
         "If checked, new and imported dialogs will use dialog units."},
        {2225, "Preserve &generated filename case", "General/PreserveFilenameCase",
         "Check to preserve generated filename case instead of converting to lower case."},
    };
    checks(grid, codeEntries, WXSIZEOF(codeEntries));
    panelSizer->AddSpacer(5);

    // Language
    grid = section(_("Language"));
    // The list is not read-only, so a name that is not among the choices can also be typed or
    // shown.
    m_languageCtrl = new wxComboBox(panel, 2226, wxEmptyString, wxDefaultPosition, wxSize(250, -1),
                                    wxArrayString(), wxCB_DROPDOWN);
    grid->Add(m_languageCtrl, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bind(m_languageCtrl, wxT("General/Language"), wxCONFIG_VALIDATOR_STRING);
    wbSetSettingsHelp(m_languageCtrl, _("Choose a language."), tips);

    // Measures the full height of the content, so it has to follow the last control added to the
    // panel. The rate then allows vertical scrolling in steps of 10 pixels, and the 0 turns
    // horizontal scrolling off.
    m_scrolledPanel->FitInside();
    m_scrolledPanel->SetScrollRate(0, 10);
    // The choices come from the application object. Without one the list stays empty and the box
    // only takes typed text.
    if (wbApp* app = wbFindApp())
        m_languageCtrl->Append(app->GetLanguages());
    SetHelpText(_("The general settings dialog allows you to adjust a variety of settings."));
    SetSizer(top);
}

bool wbGeneralSettingsPage::TransferDataToWindow()
{
    // Without a project manager, or with no stored value, the editor counts as being on the right.
    long position = 1;
    if (pmProjectManager* manager = pmGetProjectManager())
        position = manager->GetConfigLong(PROPERTY_EDITOR_POSITION, 1);
    // Must precede the base class call, whose validators copy the member into the check box. Only
    // 1 ticks it: a stored 0 or 2 leaves it clear.
    m_propertyEditorOnRight = position == 1;
    pmSettingsPage::TransferDataToWindow();
    return true;
}

bool wbGeneralSettingsPage::TransferDataFromWindow()
{
    pmProjectManager* manager = pmGetProjectManager();
    // Read before the base class call, because the validators then overwrite the stored value and
    // the old one would be lost.
    const bool colouredBefore = manager && manager->GetConfigBool(COLOUR_PROPERTIES, false);
    pmSettingsPage::TransferDataFromWindow();
    if (!manager)
        return true;
    // Comes after the base class call, which has just put the state of the check box into the
    // member.
    manager->WriteConfigLong(PROPERTY_EDITOR_POSITION, m_propertyEditorOnRight ? 1 : 0);
    // Projects made from now on are saved as XML, or in the record format.
    manager->GetOpenProjects().SetPreferredFileFormat(
        manager->GetConfigBool(SAVE_AS_XML, true) ? pmPROJECT_FORMAT_XML : pmPROJECT_FORMAT_RECORDS);
    // Recolours only on a real change. With false stored and the box now ticked, true differs from
    // false and the colours are updated; an untouched box skips the work. Both reads fall back to
    // false, so a missing key does not count as a change.
    if (manager->GetConfigBool(COLOUR_PROPERTIES, false) != colouredBefore)
        wbPropertyEditor::UpdatePropertyColours(true, manager);
    return true;
}

void wbGeneralSettingsPage::OnRestoreFileAssociationsClick(wxCommandEvent&)
{
    // The message boxes belong to the whole dialog, not to this page inside it.
    wxWindow* top = FindTopLevelParent(this);
    const int answer = AskUser(_("This operation will reassociate the .fwp file extension with the current "
                                 "Formwrighter executable.\n\nContinue?"),
                               _("File Association"), wxYES_NO | wxICON_QUESTION, top);
    // Closing the question without choosing counts as a refusal, like No.
    if (answer != wxYES)
        return;
    wbApp* app = wbFindApp();
    // Falls back to searching for the folder when there is no application object to ask.
    const wxString folder = app ? app->GetAppDir() : wbFindAppDir();
    if (RegisterFileAssociation(folder))
        AskUser(_("File extension association succeeded."), _("File Association"), wxOK | wxICON_INFORMATION, top);
    else
        AskUser(_("Sorry, there was a problem associating the file extension."), _("File Association"),
                wxOK | wxICON_INFORMATION, top);
}
