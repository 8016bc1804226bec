/*
 * Edits one custom control definition in place through a tabbed wxWidgets dialog. Validators tie
 * the page controls to the fields of the caller's definition, so a transfer writes straight into
 * that object, and appearance edits reach it while the dialog is still open. The lists choose a
 * current property and a current event, and each change of choice stores the old item's fields,
 * rebinds the validators and loads the new item. A preview control follows the appearance
 * settings. The OK path transfers the data, checks the class name and closes, while the handler
 * path transfers the data and then writes generated code into two views.
 */
#include "app/custom/customcontroldialog.h"

#include "app/appmenus.h"
#include "app/custom/customcontrolpages.h"
#include "app/custom/customcommanddialog.h"
#include "app/settings/settingspagesupport.h"
#include "base/text/colourtext.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/codeeditorctrl.h"
#include "custom/customcontrols.h"
#include "custom/xrchandlercode.h"
#include "elements/controls/customctrl.h"
#include "model/eventhandlers.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "widgets/colourswatch.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomControlDialog, wxDialog);

using namespace wbCustomRows;

using CtrlDialog = wbCustomControlDialog;

// The update-UI entries are polled by wxWidgets, so buttons and fields grey themselves when a list
// loses its selection and no handler has to enable or disable them. The two size fields have both
// a spin entry and a text entry: the first answers the arrows, the second answers typing.
wxBEGIN_EVENT_TABLE(wbCustomControlDialog, wxDialog)
    EVT_BUTTON(wxID_OK, CtrlDialog::OnOK)
    EVT_BUTTON(wxID_HELP, CtrlDialog::OnHelp)
    EVT_LISTBOX(CtrlDialog::ID_PROPERTY_LIST, CtrlDialog::OnPropertySelected)
    EVT_LISTBOX(CtrlDialog::ID_EVENT_LIST, CtrlDialog::OnEventSelected)
    EVT_BUTTON(CtrlDialog::ID_ADD_PROPERTY, CtrlDialog::OnAddProperty)
    EVT_BUTTON(CtrlDialog::ID_DELETE_PROPERTY, CtrlDialog::OnDeleteProperty)
    EVT_BUTTON(CtrlDialog::ID_RENAME_PROPERTY, CtrlDialog::OnRenameProperty)
    EVT_BUTTON(CtrlDialog::ID_ADD_EVENT, CtrlDialog::OnAddEvent)
    EVT_BUTTON(CtrlDialog::ID_DELETE_EVENT, CtrlDialog::OnDeleteEvent)
    EVT_BUTTON(CtrlDialog::ID_RENAME_EVENT, CtrlDialog::OnRenameEvent)
    EVT_UPDATE_UI(CtrlDialog::ID_DELETE_PROPERTY, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_RENAME_PROPERTY, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_PROPERTY_LABEL, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_VALUE_TYPE, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_DEFAULT_VALUE, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EDITOR, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_XRC_TAG, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_SETTER, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_GETTER, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_KIND, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_TRANSLATEABLE, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_PROPERTY_DESCRIPTION, CtrlDialog::OnUpdatePropertyFields)
    EVT_UPDATE_UI(CtrlDialog::ID_DELETE_EVENT, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_RENAME_EVENT, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_LABEL, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_MACRO, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_CLASS, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_FUNCTION, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_CODE, CtrlDialog::OnUpdateEventFields)
    EVT_UPDATE_UI(CtrlDialog::ID_EVENT_DESCRIPTION, CtrlDialog::OnUpdateEventFields)
    EVT_SPINCTRL(CtrlDialog::ID_WIDTH, CtrlDialog::OnSizeChanged)
    EVT_SPINCTRL(CtrlDialog::ID_HEIGHT, CtrlDialog::OnSizeChanged)
    EVT_TEXT(CtrlDialog::ID_WIDTH, CtrlDialog::OnSizeText)
    EVT_TEXT(CtrlDialog::ID_HEIGHT, CtrlDialog::OnSizeText)
    EVT_CHOICE(CtrlDialog::ID_BORDER_STYLE, CtrlDialog::OnBorderStyle)
    EVT_CHOICE(CtrlDialog::ID_HALIGN, CtrlDialog::OnAppearanceChanged)
    EVT_CHOICE(CtrlDialog::ID_VALIGN, CtrlDialog::OnAppearanceChanged)
    EVT_CHECKBOX(CtrlDialog::ID_TILE_IMAGE, CtrlDialog::OnAppearanceChanged)
    EVT_TEXT(CtrlDialog::ID_LABEL, CtrlDialog::OnAppearanceChanged)
    EVT_BUTTON(CtrlDialog::ID_BROWSE_IMAGE, CtrlDialog::OnBrowseImage)
wxEND_EVENT_TABLE()

namespace
{
// The catalogue's categories of plain controls: not sizers, top-level
// windows, books, menus, tool bars, tasks or custom classes.
const wxChar* const kControlCategories[] = {wxT("Advanced"), wxT("Buttons"), wxT("Containers"), wxT("Lists"),
                                            wxT("Pickers"),  wxT("Range"),   wxT("Static"),     wxT("Text")};

// The match is exact and case-sensitive, so "Text" passes and "text" does not.
bool IsControlCategory(const wxString& category)
{
    for (const wxChar* name : kControlCategories)
        if (category == name)
            return true;
    return false;
}

// Turns the stored style name into a window flag. The names are the same strings that the border
// choice on the appearance page offers, so a name added there needs a branch here as well.
long BorderFlag(const wxString& name)
{
    if (name == wxT("wxNO_BORDER"))
        return wxBORDER_NONE;
    if (name == wxT("wxSIMPLE_BORDER"))
        return wxBORDER_SIMPLE;
    if (name == wxT("wxSUNKEN_BORDER"))
        return wxBORDER_SUNKEN;
    // The double border is shown with the themed border flag.
    if (name == wxT("wxDOUBLE_BORDER"))
        return wxBORDER_THEME;
    if (name == wxT("wxRAISED_BORDER"))
        return wxBORDER_RAISED;
    // An empty or unknown name sets no border bit, which leaves the border to the toolkit's
    // default.
    return 0;
}
}  // namespace

wbCustomControlDialog::wbCustomControlDialog(wbCustomControlDefinitions* definitions,
                                             wbCustomControlDefinition* definition, bool isNew,
                                             wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    Create(definitions, definition, isNew, parent, id, caption, pos, size, style);
}

wbCustomControlDialog::~wbCustomControlDialog() = default;

// The order matters here: CreateControls reads the definition and the new flag and builds the
// preview, so the members are set first. The two pointers are stored, not copied, and the
// validators later point into the definition, so it has to outlive the dialog.
bool wbCustomControlDialog::Create(wbCustomControlDefinitions* definitions, wbCustomControlDefinition* definition,
                                   bool isNew, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    m_definitions = definitions;
    m_definition = definition;
    m_isNew = isNew;
    // OnOK hands this to the name check as the name the definition held when the dialog opened. It
    // is empty for a new definition, which had no earlier name.
    m_originalName = isNew || !definition ? wxString() : definition->m_name;
    m_property = nullptr;
    m_event = nullptr;
    m_preview = nullptr;
    m_loading = false;
    // Set before the window is created, because the context help style has to be known by then.
    // Recursion is asked for because the edited controls sit on notebook pages, below the dialog's
    // direct children, and blocking keeps command events from travelling on to the parent window.
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    // Fits the dialog to its finished layout and makes that its minimum size, so it has to follow
    // CreateControls and come before centring.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

// Offers the names of catalogue elements that belong to a plain control category and start with
// "wx". The result is empty when there is no catalogue.
wxArrayString wbCustomControlDialog::GetBaseClassNames()
{
    wxArrayString names;
    const wbElementDescriptions* catalogue = wbGetElementCatalogue();
    if (!catalogue)
        return names;
    for (const auto& description : catalogue->GetDescriptions())
        if (IsControlCategory(description->GetCategory()) && description->GetName().StartsWith(wxT("wx")))
            names.Add(description->GetName());
    // Character-code order: "wxBitmapButton" before "wxButton".
    std::sort(names.begin(), names.end(), [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    return names;
}


// Builds all the pages first and wires them up afterwards, since the wiring finds its controls by
// id and can't find one that doesn't exist yet.
void wbCustomControlDialog::CreateControls()
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* book = new wxNotebook(this, ID_NOTEBOOK);
    inner->Add(book, 1, wxEXPAND | wxALL, 5);
    new wbCustomBasicsPage(book);
    CreateAppearancePage(book);
    CreatePropertiesPage(book);
    CreateAdvancedPage(book);
    CreateEventsPage(book);
    new wbCustomHandlerPage(book, this);
    inner->Add(CreateOkCancelHelpButtons(this), 0, wxEXPAND | wxALL, 5);

    // The definition-wide validators are attached here. Those of the selected property and event
    // come from the two list updates below, because they change with the selection.
    if (m_definition)
        BindDefinitionFields();
    // The class name can be typed for a new definition but not changed for an existing one.
    if (!m_isNew)
        if (auto* className = wxDynamicCast(FindWindow(ID_CLASS_NAME), wxTextCtrl))
            className->SetEditable(false);
    // Filling a list also selects its first row, which binds that item's fields and loads their
    // values.
    UpdatePropertyList();
    UpdateEventList();
    m_previewArea->SetBackgroundColour(*wxWHITE);
    // Pins the present size as the minimum, so that later layouts cannot squeeze the preview area
    // below it.
    m_previewArea->SetMinSize(m_previewArea->GetSize());
    // Size events do not travel up to parent windows, so the handler is bound to the preview area
    // itself. An entry in the dialog's event table would see the dialog's own resizing instead.
    m_previewArea->Bind(wxEVT_SIZE, &wbCustomControlDialog::OnPreviewSize, this);
    // The lambda passes the swatch's own event type on to OnColour, which takes a plain command
    // event.
    FindWindow(ID_COLOUR)->Bind(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED,
                                [this](wxColourSwatchEvent& event) { OnColour(event); });
    CreatePreview();
    // Gives margins 0, 1 and 2 of both code views no width, so the text starts at the left edge.
    for (int id : {ID_HEADER, ID_IMPLEMENTATION})
        if (auto* view = wxDynamicCast(FindWindow(id), wbCodeEditorCtrl))
            for (int margin = 0; margin < 3; ++margin)
                view->SetMarginWidth(margin, 0);
}

// Lays out two columns: the preview and image filename on the left take the spare width, while the
// settings on the right keep their natural width. The ids given here are the ones the validators
// and StoreAppearance look up.
void wbCustomControlDialog::CreateAppearancePage(wxNotebook* book)
{
    const bool tips = GetUseToolTips();
    wxPanel* appearance = AddPage(book, ID_APPEARANCE, _("Appearance"), wxHORIZONTAL);
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    appearance->GetSizer()->Add(previewColumn, 1, wxEXPAND | wxALL, 5);
    // This is an empty frame. CreatePreview puts the preview control inside it as a child, and
    // LayoutPreview centres that child.
    m_previewArea = new wxWindow(appearance, ID_PREVIEW, wxDefaultPosition, wxSize(100, 100),
                                 GetControlBorderStyle());
    wbSetSettingsHelp(m_previewArea, _("A preview of the control's initial appearance."), tips);
    AddLabelled(previewColumn, appearance, _("&Preview:"), m_previewArea, wxID_STATIC, 1);
    previewColumn->Add(new wxStaticText(appearance, wxID_STATIC, _("Image &filename:")), 0,
                       wxLEFT | wxRIGHT | wxTOP, 5);
    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    previewColumn->Add(imageRow, 0, wxEXPAND);
    // The field carries no label of its own, because it shares its row with the browse button and
    // the label stands on the line above.
    imageRow->Add(MakeField(appearance, {FIELD_TEXT, ID_IMAGE_FILENAME, wxString(),
                                         _("The filename for the optional image.")}),
                  1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    AddButtons(imageRow, appearance, {{ID_BROWSE_IMAGE, _("&Browse..."), _("Click to choose an image filename.")}},
               wxALIGN_CENTER_VERTICAL | wxALL);

    auto* settingsColumn = new wxBoxSizer(wxVERTICAL);
    appearance->GetSizer()->Add(settingsColumn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    settingsColumn->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    const wxArrayString aligns[] = {Strings({_("Left"), _("Right"), _("Centre"), _("Stretch")}),
                                    Strings({_("Top"), _("Bottom"), _("Centre"), _("Stretch")})};
    // The border names are left untranslated on purpose. StoreAppearance saves the chosen text
    // itself and BorderFlag compares it with fixed names, so a translated entry would match none
    // of them and give flag 0.
    AddGridCells(grid, appearance,
                 {{FIELD_SPIN, ID_WIDTH, _("Default &width:"), _("The initial width.")},
                  {FIELD_SPIN, ID_HEIGHT, _("Default &height:"), _("The initial height.")},
                  {FIELD_CHOICE, ID_BORDER_STYLE, _("Default &border style:"), _("The initial border style."),
                   wxDefaultSize, 0,
                   Strings({wxT("wxNO_BORDER"), wxT("wxSIMPLE_BORDER"), wxT("wxSUNKEN_BORDER"), wxT("wxDOUBLE_BORDER"),
                            wxT("wxRAISED_BORDER")}),
                   1},
                  {FIELD_COLOUR, ID_COLOUR, _("&Colour:"), wxString()},
                  {FIELD_GAP, wxID_ANY, wxString(), wxString()},
                  {FIELD_CHOICE, ID_HALIGN, _("&Horiz align image:"), _("The image horizontal alignment."),
                   wxDefaultSize, 0, aligns[0], 2},
                  {FIELD_CHOICE, ID_VALIGN, _("&Vert align image:"), _("The image vertical alignment."),
                   wxDefaultSize, 0, aligns[1], 2}},
                 wxID_STATIC, wxALL, wxALIGN_CENTER_VERTICAL);
    auto* tile = new wxCheckBox(appearance, ID_TILE_IMAGE, _("&Tile image"));
    wbSetSettingsHelp(tile, _("Check to tile the image."), tips);
    settingsColumn->Add(tile, 0, wxALL, 5);
    settingsColumn->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL);
    AddFields(settingsColumn, appearance,
              {{FIELD_TEXT, ID_LABEL, _("&Label:"),
                _("The control's optional label - can include custom property names bracketed with %.")}},
              wxID_STATIC);
}

// Lays out the list, its buttons and the fields of the selected property side by side. The fields
// have no validators yet; BindPropertyControls attaches them whenever a property is selected.
void wbCustomControlDialog::CreatePropertiesPage(wxNotebook* book)
{
    const bool tips = GetUseToolTips();
    wxPanel* properties = AddPage(book, ID_PROPERTIES, _("Properties"), wxHORIZONTAL);
    wxSizer* propertiesSizer = properties->GetSizer();
    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(listColumn, 1, wxEXPAND | wxALL, 5);
    // Single selection is assumed throughout, since the handlers ask for one selected row and its
    // text.
    auto* propertyList = new wxListBox(properties, ID_PROPERTY_LIST, wxDefaultPosition, wxSize(200, -1), 0,
                                       nullptr, wxLB_SINGLE);
    wbSetSettingsHelp(propertyList, _("The control's custom properties."), tips);
    AddLabelled(listColumn, properties, _("&Properties:"), propertyList, wxID_STATIC, 1);
    auto* propertyButtons = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(propertyButtons, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    AddButtons(propertyButtons, properties,
               {{ID_ADD_PROPERTY, _("&Add..."), _("Click to add a new custom property.")},
                {ID_DELETE_PROPERTY, _("&Delete..."), _("Click to delete the selected custom property.")},
                {ID_RENAME_PROPERTY, _("&Rename..."), _("Click to rename the selected property.")}},
               wxEXPAND | wxALL);
    propertyButtons->Add(5, 5);

    // The selected property's fields, two to a row.
    auto* fields = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(fields, 0, wxEXPAND | wxALL, 5);
    auto* fieldGrid = new wxFlexGridSizer(0, 2, 0, 0);
    // Spare width goes to the first column.
    fieldGrid->AddGrowableCol(0);
    fields->Add(fieldGrid, 0, wxEXPAND);
    const wxSize narrow(100, -1);
    // The value type can be typed freely, so types outside the suggestions are possible, while the
    // editor has to be one of the listed words. The shared label id, used in place of wxID_STATIC,
    // lets one update-UI entry grey the labels together with the fields.
    AddGridCells(fieldGrid, properties,
                 {{FIELD_COMBO, ID_VALUE_TYPE, _("Value &type:"), _("The type of the property, such as wxString."),
                   narrow, wxCB_DROPDOWN,
                   Strings({wxT("wxString"), wxT("wxArrayString"), wxT("int"), wxT("long"), wxT("bool"), wxT("float"),
                            wxT("double"), wxT("wxFont"), wxT("wxColour"), wxT("wxBitmap")})},
                  {FIELD_TEXT, ID_DEFAULT_VALUE, _("&Default value:"), _("The default value."), narrow},
                  {FIELD_COMBO, ID_EDITOR, _("&Editor:"), _("The extended editor for the property."), narrow,
                   wxCB_READONLY,
                   Strings({wxT("default"), wxT("string"), wxT("multiline"), wxT("stringlist"), wxT("colour"),
                            wxT("font"), wxT("image")})},
                  {FIELD_TEXT, ID_XRC_TAG, _("&XRC tag:"), _("The XRC name of the property."), narrow},
                  {FIELD_TEXT, ID_SETTER, _("&Setter:"), _("The optional C++ setter function name.")},
                  {FIELD_TEXT, ID_GETTER, _("&Getter:"), _("The optional C++ getter function name. Unused.")},
                  {FIELD_CHOICE, ID_KIND, _("&Kind:"),
                   _("Whether a normal property, a window style, or an extra window style."), wxDefaultSize, 0,
                   Strings({_("Normal property"), _("Window style"), _("Extra window style")}), 0}},
                 ID_PROPERTY_LABEL, wxEXPAND | wxALL, wxEXPAND);
    // Fills the eighth cell of the grid, beside the seventh field, so the two-column rows come out
    // even.
    auto* translate = new wxCheckBox(properties, ID_TRANSLATEABLE, _("Can &translate"));
    wbSetSettingsHelp(translate, _("Check if this property can be translated (string properties only)."), tips);
    fieldGrid->Add(translate, 0, wxALIGN_CENTER | wxALL, 5);
    // Placed under the grid and not in it, so the description spans both columns and can take the
    // remaining height.
    AddFields(fields, properties,
              {{FIELD_TEXT, ID_PROPERTY_DESCRIPTION, _("&Description:"),
                _("The description for the property. May contain HTML."), wxSize(-1, 50),
                wxTE_MULTILINE | wxTE_RICH2, wxArrayString(), -1, 1}},
              ID_PROPERTY_DESCRIPTION_LABEL);
}

// Holds two plain fields that BindDefinitionFields ties to the definition. Neither has an event
// handler, so they are stored with the next transfer of the whole dialog.
void wbCustomControlDialog::CreateAdvancedPage(wxNotebook* book)
{
    wxPanel* advanced = AddPage(book, ID_ADVANCED, _("Advanced"), wxVERTICAL);
    wxSizer* advancedSizer = advanced->GetSizer();
    auto* isBook =
        new wxCheckBox(advanced, ID_IS_BOOK, _("This control is a book (represented inside Formwrighter as a notebook)"));
    advancedSizer->Add(isBook, 0, wxALL, 5);
    auto* bookRow = new wxBoxSizer(wxHORIZONTAL);
    advancedSizer->Add(bookRow, 0, wxEXPAND);
    bookRow->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL);
    bookRow->Add(new wxStaticText(advanced, wxID_STATIC, _("XRC notebook class name (such as notebookpage):")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    bookRow->Add(MakeField(advanced, {FIELD_TEXT, ID_BOOK_PAGE_CLASS, wxString(), wxString(), wxSize(120, -1)}), 1,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
}

// Follows the pattern of the properties page: list, buttons, then the fields of the selected
// event. BindEventControls attaches the validators later, and the labels take ID_EVENT_LABEL so
// that they grey with the fields.
void wbCustomControlDialog::CreateEventsPage(wxNotebook* book)
{
    wxPanel* events = AddPage(book, ID_EVENTS, _("Events"), wxHORIZONTAL);
    wxSizer* eventsSizer = events->GetSizer();
    auto* eventColumn = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventColumn, 1, wxEXPAND | wxALL, 5);
    auto* eventList =
        new wxListBox(events, ID_EVENT_LIST, wxDefaultPosition, wxSize(180, -1), 0, nullptr, wxLB_SINGLE);
    wbSetSettingsHelp(eventList, _("The custom event definitions."), GetUseToolTips());
    AddLabelled(eventColumn, events, _("&Event handlers:"), eventList, wxID_STATIC, 1);
    auto* eventButtons = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventButtons, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    AddButtons(eventButtons, events,
               {{ID_ADD_EVENT, _("&Add..."), _("Click to add an event definition.")},
                {ID_DELETE_EVENT, _("&Delete..."), _("Click to delete the selected event definition.")},
                {ID_RENAME_EVENT, _("&Rename..."), _("Click to rename the selected event definition.")}},
               wxALIGN_CENTER_HORIZONTAL | wxALL);
    eventButtons->Add(5, 5);
    auto* eventFields = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventFields, 1, wxEXPAND | wxALL, 5);
    const wxSize line(150, -1);
    const long multiline = wxTE_MULTILINE | wxTE_RICH2;
    AddFields(eventFields, events,
              {{FIELD_TEXT, ID_EVENT_MACRO, _("&Event table macro:"),
                _("The form of the event table macro, for example EVT_MENU(%ID%, %FUNCTION%)"), line},
               {FIELD_TEXT, ID_EVENT_CLASS, _("&Event class:"), _("The event class name, for example wxCommandEvent."),
                line},
               {FIELD_TEXT, ID_EVENT_FUNCTION, _("&Default function name:"),
                _("The handler function name, for example On%IDNAME%Clicked."), line},
               {FIELD_TEXT, ID_EVENT_CODE, _("&Default code:"), _("Default code to be inserted into the handler function."),
                wxSize(180, 40), multiline, wxArrayString(), -1, 1},
               {FIELD_TEXT, ID_EVENT_DESCRIPTION, _("&Description:"), _("The event description. May contain HTML."),
                wxSize(-1, 40), multiline, wxArrayString(), -1, 1}},
              ID_EVENT_LABEL);
}

// Ties the definition-wide controls to members of the definition. It moves no values:
// TransferDataToWindow fills the controls and TransferDataFromWindow reads them back.
void wbCustomControlDialog::BindDefinitionFields()
{
    wbCustomControlDefinition& d = *m_definition;
    // wxGenericValidator chooses its behaviour from the pointer type, so a member's type has to
    // suit its control. The border style, for example, is a string member, so the chosen text is
    // stored and not its index.
    const std::pair<int, wxGenericValidator> fields[] = {
        {ID_CLASS_NAME, wxGenericValidator(&d.m_name)},
        {ID_USE_BASE_CLASS, wxGenericValidator(&d.m_useExistingBaseClass)},
        {ID_BASE_CLASS, wxGenericValidator(&d.m_baseClass)},
        {ID_IS_CONTAINER, wxGenericValidator(&d.m_isContainer)},
        {ID_ATTACH_UNKNOWN, wxGenericValidator(&d.m_generateAttachUnknownControl)},
        {ID_BASE_CLASS_IN_XRC, wxGenericValidator(&d.m_useBaseClassInXRC)},
        {ID_DESCRIPTION, wxGenericValidator(&d.m_description)},
        {ID_ARGUMENTS, wxGenericValidator(&d.m_customArguments)},
        {ID_CTOR_ARGUMENTS, wxGenericValidator(&d.m_customCtorArguments)},
        {ID_INCLUDE_FILE, wxGenericValidator(&d.m_includeFilename)},
        {ID_IMAGE_FILENAME, wxGenericValidator(&d.m_imageFilename)},
        {ID_WIDTH, wxGenericValidator(&d.m_defaultWidth)},
        {ID_HEIGHT, wxGenericValidator(&d.m_defaultHeight)},
        {ID_BORDER_STYLE, wxGenericValidator(&d.m_borderStyle)},
        {ID_HALIGN, wxGenericValidator(&d.m_imageHAlignment)},
        {ID_VALIGN, wxGenericValidator(&d.m_imageVAlignment)},
        {ID_TILE_IMAGE, wxGenericValidator(&d.m_tileImage)},
        {ID_LABEL, wxGenericValidator(&d.m_label)},
        {ID_IS_BOOK, wxGenericValidator(&d.m_isBook)},
        {ID_BOOK_PAGE_CLASS, wxGenericValidator(&d.m_bookPageClassName)},
    };
    // SetValidator keeps a clone, so the local array may go out of scope while the clones still
    // point at the definition's members. An id with no control is passed over.
    for (const auto& field : fields)
        if (wxWindow* control = FindWindow(field.first))
            control->SetValidator(field.second);
    // The swatch is not one of the controls wxGenericValidator handles, so it needs its own
    // validator type.
    if (wxWindow* colour = FindWindow(ID_COLOUR))
        colour->SetValidator(wxColourSwatchValidator(&d.m_colour));
}

bool wbCustomControlDialog::TransferDataToWindow()
{
    // Filling the size and label fields can raise the same change events as typing. With a
    // definition of 200 by 80, setting the width could otherwise trigger StoreAppearance while the
    // height field still shows its old number, and that number would replace the 80. The flag
    // makes StoreAppearance return at once until the transfer is over.
    m_loading = true;
    const bool done = wxDialog::TransferDataToWindow();
    m_loading = false;
    return done;
}

// --- properties ---

void wbCustomControlDialog::BindPropertyControls()
{
    // Points the nine property fields at the members of the current property, or detaches them
    // when there is none. No values move here; SelectProperty stores the old ones before the call
    // and loads the new ones after it.
    wbCustomControlProperty* p = m_property;
    auto bind = [this](int id, const wxValidator& validator) {
        if (wxWindow* control = FindWindow(id))
            control->SetValidator(validator);
    };
    if (!p)
    {
        // Cloning wxDefaultValidator gives null, so these controls end up with no validator.
        // Without this step a later transfer would still write through pointers into the property
        // bound before.
        for (int id : {ID_VALUE_TYPE, ID_DEFAULT_VALUE, ID_EDITOR, ID_XRC_TAG, ID_SETTER, ID_GETTER, ID_KIND,
                       ID_TRANSLATEABLE, ID_PROPERTY_DESCRIPTION})
            bind(id, wxDefaultValidator);
        return;
    }
    bind(ID_VALUE_TYPE, wxGenericValidator(&p->m_type));
    bind(ID_DEFAULT_VALUE, wxGenericValidator(&p->m_defaultValue));
    bind(ID_EDITOR, wxGenericValidator(&p->m_editor));
    bind(ID_XRC_TAG, wxGenericValidator(&p->m_xrcTag));
    bind(ID_SETTER, wxGenericValidator(&p->m_setter));
    bind(ID_GETTER, wxGenericValidator(&p->m_getter));
    bind(ID_KIND, wxGenericValidator(&p->m_kind));
    bind(ID_TRANSLATEABLE, wxGenericValidator(&p->m_translateable));
    bind(ID_PROPERTY_DESCRIPTION, wxGenericValidator(&p->m_description));
}

void wbCustomControlDialog::BindEventControls()
{
    // Does for the five event fields what BindPropertyControls does for the property fields, and
    // likewise moves no values.
    wbCustomControlEvent* e = m_event;
    // The two arrays are matched by position, so a new field has to be added at the same index in
    // both and the loop bound raised.
    const int ids[] = {ID_EVENT_MACRO, ID_EVENT_CLASS, ID_EVENT_FUNCTION, ID_EVENT_CODE, ID_EVENT_DESCRIPTION};
    wxString* fields[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    // With no current event the pointers stay null, and the loop then detaches the controls.
    if (e)
    {
        fields[0] = &e->m_macro;
        fields[1] = &e->m_eventClass;
        fields[2] = &e->m_functionName;
        fields[3] = &e->m_code;
        fields[4] = &e->m_description;
    }
    for (int i = 0; i < 5; ++i)
        if (wxWindow* control = FindWindow(ids[i]))
        {
            if (fields[i])
                control->SetValidator(wxGenericValidator(fields[i]));
            else
                control->SetValidator(wxDefaultValidator);
        }
}

namespace
{
// Moves the values between the controls and their validators' fields.
void TransferControls(wxWindow* dialog, std::initializer_list<int> ids, bool toWindow)
{
    // Touches just the listed controls, so switching a property or event does not disturb the rest
    // of the dialog. A control that is missing or has no validator is skipped, and a failed
    // transfer is not reported.
    for (int id : ids)
        if (wxWindow* control = dialog->FindWindow(id))
            if (wxValidator* validator = control->GetValidator())
            {
                if (toWindow)
                    validator->TransferToWindow();
                else
                    validator->TransferFromWindow();
            }
}

// Has to name the same ids that BindPropertyControls binds. An id bound there but left out here
// would not be loaded or stored when the selection changes.
const std::initializer_list<int> kPropertyControls = {
    wbCustomControlDialog::ID_VALUE_TYPE, wbCustomControlDialog::ID_DEFAULT_VALUE, wbCustomControlDialog::ID_EDITOR,
    wbCustomControlDialog::ID_XRC_TAG,    wbCustomControlDialog::ID_SETTER,        wbCustomControlDialog::ID_GETTER,
    wbCustomControlDialog::ID_KIND,       wbCustomControlDialog::ID_TRANSLATEABLE,
    wbCustomControlDialog::ID_PROPERTY_DESCRIPTION};
// The counterpart for events, to be kept in step with the ids in BindEventControls.
const std::initializer_list<int> kEventControls = {
    wbCustomControlDialog::ID_EVENT_MACRO, wbCustomControlDialog::ID_EVENT_CLASS,
    wbCustomControlDialog::ID_EVENT_FUNCTION, wbCustomControlDialog::ID_EVENT_CODE,
    wbCustomControlDialog::ID_EVENT_DESCRIPTION};
}  // namespace

// Switches the current property in a fixed order: store, rebind, load. Going from "A" to "B", the
// fields still hold A's text at first; if the rebinding came before the store, that text would be
// written into B. An empty or unknown name leaves no current property and detaches the fields.
void wbCustomControlDialog::SelectProperty(const wxString& name)
{
    // Writes through the old validators, so the old property must still exist. Code that has
    // removed it clears m_property first to skip this store.
    if (m_property)
        TransferControls(this, kPropertyControls, false);
    m_property = m_definition && !name.empty() ? m_definition->m_properties.FindProperty(name) : nullptr;
    BindPropertyControls();
    if (m_property)
        TransferControls(this, kPropertyControls, true);
}

// Uses the same order as SelectProperty, for the same reason: the old event's text has to be
// stored before the validators move to the new one.
void wbCustomControlDialog::SelectEvent(const wxString& name)
{
    if (m_event)
        TransferControls(this, kEventControls, false);
    m_event = m_definition && !name.empty() ? m_definition->m_events.FindEvent(name) : nullptr;
    BindEventControls();
    if (m_event)
        TransferControls(this, kEventControls, true);
}

// Rebuilds the list from the definition and makes the first property current, whatever was
// selected before.
void wbCustomControlDialog::UpdatePropertyList()
{
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    if (!list || !m_definition)
        return;
    list->Clear();
    for (const auto& property : m_definition->m_properties)
        list->Append(property->m_name);
    if (list->GetCount() > 0)
    {
        // Setting the selection from code sends no list event, so SelectProperty has to be called
        // by hand to load the fields.
        list->SetSelection(0);
        SelectProperty(list->GetString(0));
    }
    else
    {
        // Clears the pointer directly, which leaves out the store that SelectProperty would make,
        // and then detaches the fields.
        m_property = nullptr;
        BindPropertyControls();
    }
}

// Rebuilds the event list in the same way and selects the first event, or detaches the event
// fields when the definition has none.
void wbCustomControlDialog::UpdateEventList()
{
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    if (!list || !m_definition)
        return;
    list->Clear();
    for (const auto& event : m_definition->m_events)
        list->Append(event->m_name);
    if (list->GetCount() > 0)
    {
        list->SetSelection(0);
        SelectEvent(list->GetString(0));
    }
    else
    {
        m_event = nullptr;
        BindEventControls();
    }
}

// True when a row is selected and its text is the name of a property in the definition. The
// update-UI handler uses it to enable controls, and the delete and rename handlers use it as their
// guard.
bool wbCustomControlDialog::SelectionNamesProperty() const
{
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    return list && m_definition && list->GetSelection() != wxNOT_FOUND &&
           m_definition->m_properties.FindProperty(list->GetStringSelection());
}

// The same test for the event list and the definition's events.
bool wbCustomControlDialog::SelectionNamesEvent() const
{
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    return list && m_definition && list->GetSelection() != wxNOT_FOUND &&
           m_definition->m_events.FindEvent(list->GetStringSelection());
}

void wbCustomControlDialog::OnPropertySelected(wxCommandEvent& event)
{
    // The row's text serves as the key and not its index. By the time this runs the list already
    // shows the new row, while m_property still refers to the old one, which is how SelectProperty
    // knows what to store.
    SelectProperty(event.GetString());
}

void wbCustomControlDialog::OnEventSelected(wxCommandEvent& event)
{
    SelectEvent(event.GetString());
}

void wbCustomControlDialog::OnUpdatePropertyFields(wxUpdateUIEvent& event)
{
    // One handler serves all twelve property entries of the event table, since the answer depends
    // on the list and not on the control that asks.
    event.Enable(SelectionNamesProperty());
}

void wbCustomControlDialog::OnUpdateEventFields(wxUpdateUIEvent& event)
{
    event.Enable(SelectionNamesEvent());
}

void wbCustomControlDialog::OnAddProperty(wxCommandEvent&)
{
    // An empty answer ends the action with nothing changed.
    const wxString name = AskUserForText(_("Enter the name of the new property:"), _("New property"), wxEmptyString, this);
    if (name.empty() || !m_definition)
        return;
    // Names that differ only in letter case, or hold "/", would merge or
    // nest in the definitions file.
    if (wbIsCustomNameTaken(m_definition->m_properties.Names(), name, wxEmptyString))
    {
        AskUser(_("Sorry, this name is already in use. Please choose another name"), _("New property"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The property has to be in the definition before SelectProperty runs, because that looks it
    // up by name.
    m_definition->m_properties.Add(new wbCustomControlProperty(name));
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    // Append returns the new row's index, which is selected at once. That sends no event, so the
    // call below does the rest: it stores the edits of the property shown until now, then loads
    // the new one.
    list->SetSelection(list->Append(name));
    SelectProperty(name);
}

void wbCustomControlDialog::OnDeleteProperty(wxCommandEvent&)
{
    // Tested again although the button is greyed without a selection, because update-UI handling
    // can lag behind the list. It also ensures that the definition is not null below.
    if (!SelectionNamesProperty())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    const wxString name = list->GetStringSelection();
    if (AskUser(wxString::Format(_("Delete property %s?"), name), _("Delete property"), wxYES_NO | wxICON_QUESTION,
                this) != wxYES)
        return;
    m_definition->m_properties.RemoveProperty(name);
    // Must be cleared before SelectProperty, which would otherwise store the fields into the
    // property just removed. The call with an empty name then detaches the validators, and
    // UpdatePropertyList makes the first remaining property current.
    m_property = nullptr;
    SelectProperty(wxEmptyString);
    UpdatePropertyList();
}

// Changes the name inside the existing object, so m_property and the validators stay valid and
// text typed in the fields is kept.
void wbCustomControlDialog::OnRenameProperty(wxCommandEvent&)
{
    if (!SelectionNamesProperty())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    const wxString oldName = list->GetStringSelection();
    const wxString name = AskUserForText(_("Enter the new property name:"), _("Rename property"), oldName, this);
    if (name.empty() || name == oldName)
        return;
    // The old name goes along as the one being given up, while the two add handlers pass an empty
    // string there.
    if (wbIsCustomNameTaken(m_definition->m_properties.Names(), name, oldName))
    {
        AskUser(_("Sorry, this name is already in use. Please choose another name"), _("New property"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The guard at the top has already found this name, so the lookup is not tested again. The
    // list row has to change with it: rows are looked up by their text, and a stale row would
    // match no property and grey the fields.
    m_definition->m_properties.FindProperty(oldName)->m_name = name;
    list->SetString(list->GetSelection(), name);
}

// Works like OnAddProperty: the new event goes into the definition first, then into the list, and
// is then selected by name.
void wbCustomControlDialog::OnAddEvent(wxCommandEvent&)
{
    const wxString name = AskUserForText(_("Enter the name of the new event:"), _("New event"), wxEmptyString, this);
    if (name.empty() || !m_definition)
        return;
    if (wbIsCustomNameTaken(m_definition->m_events.Names(), name, wxEmptyString))
    {
        AskUser(_("Sorry, this event is already in use. Please choose another name"), _("New event"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    m_definition->m_events.Add(new wbCustomControlEvent(name));
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    // No event follows from this selection either, hence the explicit SelectEvent.
    list->SetSelection(list->Append(name));
    SelectEvent(name);
}

void wbCustomControlDialog::OnDeleteEvent(wxCommandEvent&)
{
    if (!SelectionNamesEvent())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    const wxString name = list->GetStringSelection();
    if (AskUser(wxString::Format(_("Delete event %s?"), name), _("Delete event"), wxYES_NO | wxICON_QUESTION,
                this) != wxYES)
        return;
    m_definition->m_events.RemoveEvent(name);
    // As with properties, the pointer is cleared first so that SelectEvent does not store the
    // fields into the removed event.
    m_event = nullptr;
    SelectEvent(wxEmptyString);
    UpdateEventList();
}

// Renames in place, so the current event and its validators remain bound.
void wbCustomControlDialog::OnRenameEvent(wxCommandEvent&)
{
    if (!SelectionNamesEvent())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    const wxString oldName = list->GetStringSelection();
    const wxString name = AskUserForText(_("Enter the new event name:"), _("Rename event"), oldName, this);
    if (name.empty() || name == oldName)
        return;
    if (wbIsCustomNameTaken(m_definition->m_events.Names(), name, oldName))
    {
        AskUser(_("Sorry, this name is already in use. Please choose another name"), _("New event"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    // The event's name and its row text change together, because the row text is what FindEvent is
    // given later.
    m_definition->m_events.FindEvent(oldName)->m_name = name;
    list->SetString(list->GetSelection(), name);
}

// --- appearance ---

void wbCustomControlDialog::StoreAppearance()
{
    // Copies the appearance controls into the definition as the user edits them, without waiting
    // for OK, because LayoutPreview and CreatePreview read the definition and not the controls. It
    // does nothing while TransferDataToWindow is filling the fields.
    if (m_loading || !m_definition)
        return;
    if (auto* width = wxDynamicCast(FindWindow(ID_WIDTH), wxSpinCtrl))
        m_definition->m_defaultWidth = width->GetValue();
    if (auto* height = wxDynamicCast(FindWindow(ID_HEIGHT), wxSpinCtrl))
        m_definition->m_defaultHeight = height->GetValue();
    // Keeps the style name itself, which BorderFlag later turns into a flag.
    if (auto* border = wxDynamicCast(FindWindow(ID_BORDER_STYLE), wxChoice))
        m_definition->m_borderStyle = border->GetStringSelection();
    if (auto* label = wxDynamicCast(FindWindow(ID_LABEL), wxTextCtrl))
        m_definition->m_label = label->GetValue();
    // These three go through the validators set in BindDefinitionFields and are not read directly
    // like the ones above.
    TransferControls(this, {ID_HALIGN, ID_VALIGN, ID_TILE_IMAGE}, false);
}

// Centres the preview in its area at the definition's default size. It returns early while there
// is no preview yet, so size events that arrive during construction do no harm.
void wbCustomControlDialog::LayoutPreview()
{
    if (!m_preview || !m_previewArea || !m_definition)
        return;
    const wxSize area = m_previewArea->GetClientSize();
    // A stored size of -1 means that no size is set; the preview then stands in with 100 by 25.
    const int width = m_definition->m_defaultWidth == -1 ? 100 : m_definition->m_defaultWidth;
    const int height = m_definition->m_defaultHeight == -1 ? 25 : m_definition->m_defaultHeight;
    // In an area of 300 by 200, a control of 100 by 25 goes to x = 100 and y = 87, as 175 / 2
    // drops the half. A control 400 wide would give -50, which is raised to 0 so that its left
    // edge stays visible.
    const int x = std::max(0, (area.x - width) / 2);
    const int y = std::max(0, (area.y - height) / 2);
    m_preview->SetSize(x, y, width, height);
}

// Builds the preview afresh from the definition, replacing an earlier one. The border is a style
// passed at construction, which is why a new border style comes through here and the other
// settings don't.
void wbCustomControlDialog::CreatePreview()
{
    if (!m_previewArea || !m_definition)
        return;
    if (m_preview)
    {
        // Destroy deletes a child window at once, so the pointer is dead after this line and is
        // cleared straight away.
        m_preview->Destroy();
        m_preview = nullptr;
    }
    m_preview = new wbCustomCtrl(m_previewArea, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 BorderFlag(m_definition->m_borderStyle));
    m_preview->SetDefinition(m_definition, false);
    m_preview->SetBackgroundColour(HexToColour(m_definition->m_colour));
    // The control was made with default position and size, so its real place is set here.
    LayoutPreview();
}

void wbCustomControlDialog::OnPreviewSize(wxSizeEvent& event)
{
    // Lets the normal size handling go on as well; without it this handler would swallow the
    // event.
    event.Skip();
    LayoutPreview();
}

void wbCustomControlDialog::OnSizeChanged(wxSpinEvent&)
{
    // The new size must be in the definition before LayoutPreview, which reads it from there.
    StoreAppearance();
    LayoutPreview();
}

void wbCustomControlDialog::OnSizeText(wxCommandEvent&)
{
    // Drops text events that arrive while an earlier one is still being handled, so that storing
    // and laying out cannot call themselves again. The flag is cleared on the way out, ready for
    // the next keystroke.
    if (m_inSizeText)
        return;
    m_inSizeText = true;
    StoreAppearance();
    LayoutPreview();
    m_inSizeText = false;
}

void wbCustomControlDialog::OnBorderStyle(wxCommandEvent&)
{
    // Stored first, because CreatePreview takes the border from the definition.
    StoreAppearance();
    CreatePreview();
}

void wbCustomControlDialog::OnAppearanceChanged(wxCommandEvent&)
{
    // Alignment, tiling and the label alter how the preview is drawn and not its window style or
    // size, so a repaint is enough.
    StoreAppearance();
    if (m_preview)
        m_preview->Refresh();
}

void wbCustomControlDialog::OnColour(wxCommandEvent&)
{
    // The preview takes its colour straight from the swatch. The definition's colour is written by
    // the swatch's validator when the dialog's data is transferred.
    auto* swatch = wxDynamicCast(FindWindow(ID_COLOUR), wxColourSwatch);
    if (!swatch || !m_preview)
        return;
    m_preview->SetBackgroundColour(swatch->GetColour());
    m_preview->Refresh();
}

void wbCustomControlDialog::OnBrowseImage(wxCommandEvent&)
{
    if (!m_definition)
        return;
    // Cleared before the file dialog opens, so it is reset even when the user then cancels.
    m_definition->m_imageFailed = false;
    auto* text = wxDynamicCast(FindWindow(ID_IMAGE_FILENAME), wxTextCtrl);
    // Splits the present filename so that the file dialog opens where it lies: "/img/a.png" gives
    // folder "/img" and name "a.png". An empty field gives two empty strings.
    const wxFileName current(text ? text->GetValue() : wxString());
    const wxString path = ChooseFileToOpen(_("Choose an image."), current.GetPath(), current.GetFullName(),
                                           _("GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jpg|PNG files "
                                             "(*.png)|*.png|XPM files (*.xpm)|*.xpm|All files (*)|*"),
                                           this);
    if (path.empty())
        return;
    // ChangeValue sets the text without sending a text event. The field must agree with the
    // definition, because its validator writes the text back into the same member at the next
    // transfer.
    if (text)
        text->ChangeValue(path);
    // Stored before LoadImage, which is given no filename and so depends on the definition for it.
    m_definition->m_imageFilename = path;
    m_definition->LoadImage(true);
    if (m_preview)
        m_preview->Refresh();
}

// --- OK, help, handler code ---

void wbCustomControlDialog::OnOK(wxCommandEvent&)
{
    // Covers every page, including the property and event selected at the moment, since their
    // validators are still bound. The checks below then read the definition and not the controls.
    // A failed check keeps the dialog open, with the transferred values already in the definition.
    TransferDataFromWindow();
    // With no definition there is nothing to check, so the dialog just closes.
    if (!m_definition)
    {
        EndModal(wxID_OK);
        return;
    }
    const wxString caption = m_isNew ? _("New Custom Class") : _("Edit Custom Class");
    if (m_definition->m_name.empty())
    {
        AskUser(_("Please supply a name for this custom class."), caption, wxOK | wxICON_INFORMATION, this);
        return;
    }
    // Class names that differ only in letter case, or hold "/", would
    // merge or nest in the definitions file.
    if (m_definitions && wbIsCustomNameTaken(m_definitions->Names(), m_definition->m_name, m_originalName))
    {
        AskUser(_("Sorry, this class name is already in use. Please supply a unique name."), caption,
                wxOK | wxICON_INFORMATION, this);
        return;
    }
    // Reached after both checks have passed, so a refused name leaves the handler infos as they
    // were.
    InvalidateEventHandlerInfos(m_definition->m_name);
    EndModal(wxID_OK);
}

void wbCustomControlDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(wxT("Custom control definition dialog"), this);
}

void wbCustomControlDialog::GenerateHandler()
{
    // Brings the definition up to date first, so that the generated code reflects text that is
    // still in the fields.
    TransferDataFromWindow();
    if (!m_definition)
        return;
    // Taken once and used for both texts, so the header and the implementation cannot carry
    // different dates.
    const wxString date = wbXrcHandlerDate();
    // Each view is filled on its own, so if one is absent the other still gets its text.
    if (auto* header = wxDynamicCast(FindWindow(ID_HEADER), wbCodeEditorCtrl))
        header->SetTextWithoutUndo(wbMakeXrcHandlerHeader(*m_definition, date));
    if (auto* implementation = wxDynamicCast(FindWindow(ID_IMPLEMENTATION), wbCodeEditorCtrl))
        implementation->SetTextWithoutUndo(wbMakeXrcHandlerImplementation(*m_definition, date));
}

