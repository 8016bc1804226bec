/*
 * Builds the settings page for C++ code generation and stores what the user enters. Validators tie
 * the controls to three places: fields of the project data, settings of the current element
 * document, and one global entry in the application's configuration. Either of the first two may
 * be missing; the controls are then still created but get no validators, and the update handlers
 * disable them. The buttons that change identifiers work on stored settings, so their handlers
 * call StorePage before they let the element allocate identifiers, and afterwards mark the
 * document and refresh the property editor.
 */
#include "app/settings/cppsettingspage.h"

#include "app/settings/reassigndialog.h"
#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "build/detection.h"
#include "codegen/projectsymbols.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "framework/configvalidator.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifierpass.h"
#include "model/proxy.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/config.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbCPPCodeGenerationSettingsPage, pmSettingsPage);

using Page = wbCPPCodeGenerationSettingsPage;

// Each control that depends on a project or an element needs an update entry of its own here, or
// it stays enabled without one. The check box for member variable names has none on purpose of its
// scope: it is global and works without a project.
wxBEGIN_EVENT_TABLE(wbCPPCodeGenerationSettingsPage, pmSettingsPage)
    EVT_BUTTON(Page::ID_REASSIGN_IDS, Page::OnReassignIds)
    EVT_BUTTON(Page::ID_RELOAD_SYMBOLS, Page::OnReloadSymbols)
    EVT_CHECKBOX(Page::ID_MEMBER_VARIABLE_NAMES, Page::OnUseMemberVariableForIdName)
    EVT_CHECKBOX(Page::ID_VIRTUAL_HANDLERS, Page::OnElementCodeOptionChanged)
    EVT_CHECKBOX(Page::ID_PIXEL_COMPATIBILITY, Page::OnElementCodeOptionChanged)
    EVT_UPDATE_UI(Page::ID_TRANSLATE_STRINGS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_UNICODE_STRINGS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_EXTRACT_STRINGS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_INLINE_IMAGES, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_HELP_FOR_TOOLTIPS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_TWO_STEP, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_USE_ENUMS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_VIRTUAL_HANDLERS, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_ID_NAME_FOR_NAME, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_PIXEL_COMPATIBILITY, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_TARGET_VERSION, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_IMAGE_MODE, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_SYMBOL_FILES, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_PROJECT_LABEL, Page::OnUpdateNeedsProject)
    EVT_UPDATE_UI(Page::ID_RELOAD_SYMBOLS, Page::OnUpdateReload)
    EVT_UPDATE_UI(Page::ID_BASE_ID_LABEL, Page::OnUpdateNeedsElement)
    EVT_UPDATE_UI(Page::ID_BASE_ID, Page::OnUpdateNeedsElement)
    EVT_UPDATE_UI(Page::ID_REASSIGN_IDS, Page::OnUpdateNeedsElement)
    EVT_UPDATE_UI(Page::ID_USE_PREFIX, Page::OnUpdateNeedsElement)
    EVT_UPDATE_UI(Page::ID_USE_SUFFIX, Page::OnUpdateNeedsElement)
    EVT_UPDATE_UI(Page::ID_PREFIX, Page::OnUpdatePrefix)
    EVT_UPDATE_UI(Page::ID_SUFFIX, Page::OnUpdateSuffix)
wxEND_EVENT_TABLE()

namespace
{
// The toolkit keeps the identifiers from 4999 to 5999 (wxID_LOWEST to
// wxID_HIGHEST) for its own, wxID_OK among them.
bool IsUsableBaseId(long value)
{
    // The upper end is exclusive: 5999 is refused and 6000 accepted. Zero and negative numbers
    // fail the first test, and wxID_OK, which is 5100, fails the second.
    return value > 0 && (value < wxID_LOWEST - 1 || value > wxID_HIGHEST);
}

// A base identifier: a whole number above 0 outside the toolkit's range;
// anything else is refused with a message.
class wbBaseIdValidator : public wbLongValidator
{
public:
    using wbLongValidator::wbLongValidator;
    // wxWidgets keeps a clone of the validator passed to SetValidator. Without this override the
    // clone would be a plain wbLongValidator and the range check below would be lost.
    wxObject* Clone() const override { return new wbBaseIdValidator(*this); }
    // Replaces the base class check and does not call it. Returning false makes the page's
    // Validate fail, so StorePage stops before anything is written. If the validator sits on
    // something other than a text control, there is nothing to check and it passes.
    bool Validate(wxWindow* parent) override
    {
        auto* text = wxDynamicCast(GetWindow(), wxTextCtrl);
        if (!text || IsUsableBaseId(LeadingNumber(text->GetValue())))
            return true;
        AskUser(_("The base identifier must be a number above 0, outside the range 4999 to 5999 "
                  "that wxWidgets keeps for its own identifiers."),
                _("Identifier"), wxOK | wxICON_EXCLAMATION, FindTopLevelParent(GetWindow()));
        return false;
    }
};
}  // namespace

// The base constructor has already made the window, so the controls can be created as its children
// here.
wbCPPCodeGenerationSettingsPage::wbCPPCodeGenerationSettingsPage(wxWindow* parent, wxWindowID id,
                                                                 const wxPoint& pos, const wxSize& size,
                                                                 long style)
    : pmSettingsPage(parent, id, pos, size, style)
{
    CreateControls();
}

// Creates the controls first and attaches most validators at the end. The validators get the
// addresses of fields in the project data and the element document, so both must outlive the
// page's use of them.
void wbCPPCodeGenerationSettingsPage::CreateControls()
{
    const bool tips = GetUseToolTips();
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    // Looked up only if there is project data, so without a project no element validator is
    // attached either.
    wbDialogDocument* element = data ? GetCurrentElementDocument() : nullptr;

    auto* top = new wxBoxSizer(wxVERTICAL);
    auto* box = new wxStaticBoxSizer(new wxStaticBox(this, wxID_ANY, _("C++ code generation settings")),
                                     wxVERTICAL);
    top->Add(box, 0, wxEXPAND | wxALL, 5);
    box->Add(wbCreateBoldHeading(this, _("Per-project settings")), 0, wxALL, 5);

    // Two columns that share the width. The options below fill it from left to right, so their
    // eight entries make four rows and the order of the table is the order on screen.
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    grid->AddGrowableCol(0);
    grid->AddGrowableCol(1);
    box->Add(grid, 0, wxEXPAND);
    // Ties a check box to the project field it edits. The field is null when there is no project
    // data.
    struct Option
    {
        int id;
        wxString label;
        bool* field;
        wxString help;
    };
    const Option options[] = {
        {ID_TRANSLATE_STRINGS, _("&Translate strings"), data ? &data->m_translateStrings : nullptr,
         _("If checked, strings will be translated.")},
        {ID_UNICODE_STRINGS, _("Make &Unicode strings source-friendly"),
         data ? &data->m_makeUnicodeStrings : nullptr,
         _("If checked, Unicode strings will be emitted in hex if necessary.")},
        {ID_EXTRACT_STRINGS, _("&Extract strings to separate include file"),
         data ? &data->m_extractStrings : nullptr,
         _("If checked, strings will be placed in an external include file.")},
        {ID_INLINE_IMAGES, _("&Include images inline"), data ? &data->m_inlineImages : nullptr,
         _("Check to generate XPM images inline when generating C++; uncheck to #include them.")},
        {ID_HELP_FOR_TOOLTIPS, _("Use help text for &tooltips"), data ? &data->m_useHelpTextForTooltips : nullptr,
         _("Check to use the context-sensitive help strings for tooltips as well.")},
        {ID_TWO_STEP, _("Use t&wo-step construction"), data ? &data->m_useTwoStepConstruction : nullptr,
         _("Check to generate code that uses two steps to create window objects.")},
        {ID_USE_ENUMS, _("Use enu&ms for identifiers"), data ? &data->m_useEnums : nullptr,
         _("Check to generate code that uses enums for ids rather than #defines.")},
        {ID_VIRTUAL_HANDLERS, _("Generate virtual event &handlers"),
         data ? &data->m_generateVirtualEventHandlers : nullptr,
         _("Check to add 'virtual' keyword to event handler declarations.")},
    };
    for (const Option& option : options)
    {
        auto* check = new wxCheckBox(this, option.id, option.label);
        grid->Add(check, 0, wxALL, 5);
        // Tests the project data rather than each field, since the fields are either all set or
        // all null. Without data the box appears with no validator and no help text.
        if (data)
        {
            check->SetValidator(wbBoolValidator(option.field));
            wbSetSettingsHelp(check, option.help, tips);
        }
    }

    auto* column = new wxBoxSizer(wxVERTICAL);
    box->Add(column, 0, wxEXPAND);
    // Kept out of the option table because its value lives in the application's configuration and
    // not in the project.
    auto* memberNames = new wxCheckBox(this, ID_MEMBER_VARIABLE_NAMES,
                                       _("Use member &variable name for identifier name (global setting)"));
    column->Add(memberNames, 0, wxALL, 5);
    pmProjectManager* manager = pmGetProjectManager();
    // Without a project manager or its configuration object the box has no validator, so its state
    // is neither loaded nor stored.
    if (wxConfigBase* config = manager ? manager->GetConfig() : nullptr)
        memberNames->SetValidator(wxConfigValidator(UseMemberVariableKey(), wxCONFIG_VALIDATOR_BOOL, config));
    wbSetSettingsHelp(memberNames, _("If checked, the member variable name will be used to generate the identifier name."),
                      tips);
    auto* idName = new wxCheckBox(this, ID_ID_NAME_FOR_NAME, _("Use identifier &name for generated SetName"));
    column->Add(idName, 0, wxALL, 5);
    auto* pixels = new wxCheckBox(this, ID_PIXEL_COMPATIBILITY,
                                  _("Do not convert spacing in dialog units mode, for compatibility"));
    column->Add(pixels, 0, wxALL, 5);

    // Four children in two columns: the two labels make the first row, the two combo boxes the
    // second.
    auto* versionRow = new wxFlexGridSizer(0, 2, 0, 0);
    column->Add(versionRow, 0, wxEXPAND);
    // This label and two others share ID_PROJECT_LABEL, so a single update entry enables and
    // disables them together.
    versionRow->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("Target &wxWidgets version:")), 0,
                    wxLEFT | wxRIGHT | wxTOP, 5);
    versionRow->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("Image &mode:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    wxArrayString versions;
    versions.Add(wxT("<Any>"));
    for (const wxString& version : GetWxWidgetsVersions())
        versions.Add(version);
    // Not read-only, so a version that is missing from the list can be typed in.
    auto* version = new wxComboBox(this, ID_TARGET_VERSION, wxEmptyString, wxDefaultPosition, wxSize(140, -1),
                                   versions, wxCB_DROPDOWN);
    versionRow->Add(version, 0, wxALL, 5);
    const wxString imageModes[] = {_("Load image from file"), _("If not XPM, convert to XPM"),
                                   _("If not XPM, convert to C data")};
    // Read-only, so just the listed modes can be chosen. The count of 3 must match the number of
    // strings in imageModes.
    auto* imageMode = new wxComboBox(this, ID_IMAGE_MODE, wxEmptyString, wxDefaultPosition, wxDefaultSize, 3,
                                     imageModes, wxCB_READONLY);
    versionRow->Add(imageMode, 0, wxALL, 5);

    column->Add(new wxStaticText(this, ID_PROJECT_LABEL, _("&External symbol filenames:")), 0,
                wxLEFT | wxRIGHT | wxTOP, 5);
    auto* symbolRow = new wxBoxSizer(wxHORIZONTAL);
    column->Add(symbolRow, 0, wxEXPAND);
    auto* symbols = new wxTextCtrl(this, ID_SYMBOL_FILES, wxEmptyString, wxDefaultPosition, wxSize(230, -1));
    symbolRow->Add(symbols, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* reload = new wxButton(this, ID_RELOAD_SYMBOLS, _("Re&load"));
    symbolRow->Add(reload, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    box->Add(wbCreateBoldHeading(this, _("Per-element settings")), 0, wxALL, 5);
    auto* elementColumn = new wxBoxSizer(wxVERTICAL);
    box->Add(elementColumn, 0, wxEXPAND);
    // The label names the element that the settings below belong to, since they change with the
    // current document. Without one it stays "Base ID:".
    wxString baseLabel = _("&Base ID:");
    if (wbDialogDocument* current = GetCurrentElementDocument())
        baseLabel = wxString::Format(_("&Base ID for %s:"), current->GetTitle());
    elementColumn->Add(new wxStaticText(this, ID_BASE_ID_LABEL, baseLabel), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* baseRow = new wxBoxSizer(wxHORIZONTAL);
    elementColumn->Add(baseRow, 0, wxEXPAND);
    auto* baseId = new wxTextCtrl(this, ID_BASE_ID, wxEmptyString, wxDefaultPosition, wxSize(230, -1));
    baseRow->Add(baseId, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* reassign = new wxButton(this, ID_REASSIGN_IDS, _("&Reassign IDs..."));
    baseRow->Add(reassign, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* affixRow = new wxBoxSizer(wxHORIZONTAL);
    elementColumn->Add(affixRow, 0, wxEXPAND);
    auto* prefixColumn = new wxBoxSizer(wxVERTICAL);
    affixRow->Add(prefixColumn, 1, wxEXPAND);
    auto* usePrefix = new wxCheckBox(this, ID_USE_PREFIX, _("Use identifier &prefix:"));
    prefixColumn->Add(usePrefix, 0, wxALL, 5);
    auto* prefix = new wxTextCtrl(this, ID_PREFIX);
    prefixColumn->Add(prefix, 0, wxEXPAND | wxALL, 5);
    affixRow->AddSpacer(2);
    auto* suffixColumn = new wxBoxSizer(wxVERTICAL);
    affixRow->Add(suffixColumn, 1, wxEXPAND);
    auto* useSuffix = new wxCheckBox(this, ID_USE_SUFFIX, _("Use identifier &suffix:"));
    suffixColumn->Add(useSuffix, 0, wxALL, 5);
    auto* suffix = new wxTextCtrl(this, ID_SUFFIX);
    suffixColumn->Add(suffix, 0, wxEXPAND | wxALL, 5);

    // The controls outside the option table get their validators and help here, in one place,
    // because all of them need the project data.
    if (data)
    {
        idName->SetValidator(wbBoolValidator(&data->m_useIdNameForName));
        pixels->SetValidator(wbBoolValidator(&data->m_useSizerPixelCompatibility));
        version->SetValidator(wbStringValidator(&data->m_targetWxVersion));
        imageMode->SetValidator(wbLongValidator(&data->m_imageMode));
        symbols->SetValidator(wbStringValidator(&data->m_externalSymbolFilenames));
        wbSetSettingsHelp(idName, _("Check to use Id name for Name if Name is not specified."), tips);
        wbSetSettingsHelp(pixels,
                          _("Compatibility with older versions of Formwrighter that did not convert sizer "
                            "borders and spacing."),
                          tips);
        wbSetSettingsHelp(version, _("Specifies the target wxWidgets version for code generation."), tips);
        wbSetSettingsHelp(imageMode, _("Choose how your image files will be converted and loaded."), tips);
        wbSetSettingsHelp(symbols, _("Enter comma-separated filenames containing #define symbols."), tips);
        wbSetSettingsHelp(reload, _("Click to reload symbol files."), tips);
        wbSetSettingsHelp(baseId,
                          _("Specifies the number to use as a base for generating identifier values, for the "
                            "selected element."),
                          tips);
        wbSetSettingsHelp(reassign,
                          _("Shows a dialog to reassign all non-system identifier values/names for the selected "
                            "element."),
                          tips);
        wbSetSettingsHelp(usePrefix, _("Check to have Formwrighter generate window id prefixes, for the selected element."),
                          tips);
        wbSetSettingsHelp(prefix, _("Specifies the id prefix, for the selected element."), tips);
        wbSetSettingsHelp(useSuffix, _("Check to have Formwrighter generate window id suffixes, for the selected element."),
                          tips);
        wbSetSettingsHelp(suffix, _("Specifies the id suffix, for the selected element."), tips);
    }
    // These fields belong to the element document, not to the project. Without an element the base
    // identifier has no validator, so its empty field cannot make Validate fail.
    if (element)
    {
        baseId->SetValidator(wbBaseIdValidator(&element->m_settings.m_baseId));
        usePrefix->SetValidator(wbBoolValidator(&element->m_settings.m_useIdPrefix));
        prefix->SetValidator(wbStringValidator(&element->m_settings.m_idPrefix));
        useSuffix->SetValidator(wbBoolValidator(&element->m_settings.m_useIdSuffix));
        suffix->SetValidator(wbStringValidator(&element->m_settings.m_idSuffix));
    }
    SetHelpText(_("This dialog allows you to set C++ code generation settings."));
    SetSizer(top);
}

// The validators write straight into the project data and the element, so the change object has to
// exist before the base class runs them and is finished after they are done. Finish is called even
// if the transfer fails, and the caller still gets the result of the transfer.
bool wbCPPCodeGenerationSettingsPage::TransferDataFromWindow()
{
    wbProjectSettingsChange change;
    const bool transferred = pmSettingsPage::TransferDataFromWindow();
    change.Finish();
    return transferred;
}

// Validate comes first and stops the rest if it fails, so a refused base identifier leaves the
// stored settings as they were. Both steps cover the whole page, not just the control that led
// here.
bool wbCPPCodeGenerationSettingsPage::StorePage()
{
    return Validate() && TransferDataFromWindow();
}

// Does nothing without a current element, and leaves a document alone that is already marked as
// modified.
void wbCPPCodeGenerationSettingsPage::MarkElementModified()
{
    if (wbDialogDocument* document = GetCurrentElementDocument())
        if (!document->IsModified())
            document->SetModified(true);
}

// The property editor would otherwise go on showing the old identifiers. The document, its view or
// the editor may be missing, and each is tested on the way; the cast gives null for any other kind
// of view.
void wbCPPCodeGenerationSettingsPage::RefreshPropertyEditor()
{
    wbDialogDocument* document = GetCurrentElementDocument();
    auto* view = document ? wxDynamicCast(document->GetView(), wbDialogView) : nullptr;
    if (wbPropertyEditor* editor = view ? view->GetPropertyEditor() : nullptr)
        editor->UpdateAllProperties(true);
}

// Stores the page, asks what to reassign, and then allocates identifiers for the current element.
void wbCPPCodeGenerationSettingsPage::OnReassignIds(wxCommandEvent&)
{
    wbDialogDocument* document = GetCurrentElementDocument();
    if (!document)
        return;
    // The allocation uses the stored base identifier, prefix and suffix, not the text in the
    // controls. This comes before the dialog, so the page stays stored even if the user then
    // cancels.
    if (!StorePage())
        return;
    wbReassignDialog dialog(this);
    if (dialog.Run() == wxID_CANCEL)
        return;
    // Both choices reset and assign the numbers, going down through the children. The one for
    // names and values adds wbID_ALWAYS_DERIVE and wbID_UNIQUE_NAMES, so the names are made again
    // as well; without these two flags the call asks for new values only.
    int flags = dialog.GetNamesAndValues() ? wbID_RESET_VALUES | wbID_ALWAYS_DERIVE | wbID_RECURSE |
                                                 wbID_ASSIGN_VALUES | wbID_UNIQUE_NAMES
                                           : wbID_RESET_VALUES | wbID_RECURSE | wbID_ASSIGN_VALUES;
    // Independent of the choice above, so it can be combined with either set of flags.
    if (dialog.GetGloballyUnique())
        flags |= wbID_WHOLE_PROJECT;
    if (wbProxy* root = document->GetElement())
        root->AllocateIdValues(flags);
    MarkElementModified();
    RefreshPropertyEditor();
    AskUser(_("Identifier values have been reallocated for this dialog."), _("Identifier Value Reallocation"),
            wxOK | wxICON_INFORMATION, FindTopLevelParent(this));
}

// Offers to rename the current element's identifiers at once when the option is switched on. The
// option itself is stored with the page, so answering No leaves the box checked and merely skips
// the renaming.
void wbCPPCodeGenerationSettingsPage::OnUseMemberVariableForIdName(wxCommandEvent& event)
{
    wbDialogDocument* document = GetCurrentElementDocument();
    // Unchecking the box gets no question, and without an element there is nothing to rename.
    if (!document || !event.IsChecked())
        return;
    const int answer = AskUser(_("Rename identifier names now?\n\nNote that this is a global setting, but only "
                                 "the current element's identifier names will be renamed."),
                               _("Identifier Name Reallocation"), wxYES_NO | wxICON_QUESTION,
                               FindTopLevelParent(this));
    if (answer != wxYES)
        return;
    // The new setting has to be in the configuration before the names are made, and the page's
    // transfer is what writes it there. A page that does not validate stops the renaming.
    if (!StorePage())
        return;
    // Neither wbID_RESET_VALUES nor wbID_ASSIGN_VALUES is passed, unlike in OnReassignIds: this
    // call is about names, not numbers.
    if (wbProxy* root = document->GetElement())
        root->AllocateIdValues(wbID_RECURSE | wbID_UNIQUE_NAMES);
    MarkElementModified();
    RefreshPropertyEditor();
    AskUser(_("Identifier names have been reallocated for this dialog."), _("Identifier Name Reallocation"),
            wxOK | wxICON_INFORMATION, FindTopLevelParent(this));
}

// Works with the text as it stands in the field, without storing the rest of the page. An empty
// field ends it, matching OnUpdateReload, which disables the button then.
void wbCPPCodeGenerationSettingsPage::OnReloadSymbols(wxCommandEvent&)
{
    pmProject* project = wbGetSettingsProject();
    wbDialogModuleClientData* data = wbGetSettingsProjectData();
    auto* text = wxDynamicCast(FindWindow(ID_SYMBOL_FILES), wxTextCtrl);
    if (!project || !data || !text || text->GetValue().empty())
        return;
    // The new filenames are put into the project data by hand, because the validator would do so
    // only when the page is transferred and the loading below works from the data. The project is
    // marked only if the text differs, so reloading the same files leaves it unmodified.
    if (text->GetValue() != data->m_externalSymbolFilenames)
    {
        data->m_externalSymbolFilenames = text->GetValue();
        project->SetModified(true);
    }
    LoadExternalSymbols(data, project->GetDataFolder());
}

// Serves the virtual handler and pixel compatibility boxes. Both are project settings, yet the
// current element is marked as modified at the click, before the page is stored.
void wbCPPCodeGenerationSettingsPage::OnElementCodeOptionChanged(wxCommandEvent&)
{
    MarkElementModified();
}

void wbCPPCodeGenerationSettingsPage::OnUpdateNeedsProject(wxUpdateUIEvent& event)
{
    event.Enable(wbGetSettingsProject() != nullptr);
}

// Reads the text control and not the stored filenames, so the button follows the typing.
void wbCPPCodeGenerationSettingsPage::OnUpdateReload(wxUpdateUIEvent& event)
{
    auto* text = wxDynamicCast(FindWindow(ID_SYMBOL_FILES), wxTextCtrl);
    event.Enable(wbGetSettingsProject() && text && !text->GetValue().empty());
}

void wbCPPCodeGenerationSettingsPage::OnUpdateNeedsElement(wxUpdateUIEvent& event)
{
    event.Enable(GetCurrentElementDocument() != nullptr);
}

// The prefix field follows the check box as it stands on screen, not the stored setting, so it is
// enabled as soon as the box is ticked. Without a current element it is disabled even if the box
// is checked.
void wbCPPCodeGenerationSettingsPage::OnUpdatePrefix(wxUpdateUIEvent& event)
{
    auto* check = wxDynamicCast(FindWindow(ID_USE_PREFIX), wxCheckBox);
    event.Enable(GetCurrentElementDocument() && check && check->GetValue());
}

// Works like OnUpdatePrefix with the check box for the suffix; the two fields are enabled
// independently of each other.
void wbCPPCodeGenerationSettingsPage::OnUpdateSuffix(wxUpdateUIEvent& event)
{
    auto* check = wxDynamicCast(FindWindow(ID_USE_SUFFIX), wxCheckBox);
    event.Enable(GetCurrentElementDocument() && check && check->GetValue());
}
