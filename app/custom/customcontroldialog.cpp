#include "app/custom/customcontroldialog.h"

#include "app/appmenus.h"
#include "app/custom/customcommanddialog.h"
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
#include <wx/filedlg.h>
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

wxIMPLEMENT_DYNAMIC_CLASS(wbCustomControlDialog, wxDialog);

using CtrlDialog = wbCustomControlDialog;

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
    EVT_UPDATE_UI(CtrlDialog::ID_BASE_CLASS, CtrlDialog::OnUpdateBaseClass)
    EVT_CHECKBOX(CtrlDialog::ID_USE_BASE_CLASS, CtrlDialog::OnUseBaseClass)
    EVT_COMBOBOX(CtrlDialog::ID_BASE_CLASS, CtrlDialog::OnBaseClassSelected)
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
    EVT_BUTTON(CtrlDialog::ID_GENERATE, CtrlDialog::OnGenerate)
    EVT_BUTTON(CtrlDialog::ID_SAVE_HEADER, CtrlDialog::OnSaveHeader)
    EVT_BUTTON(CtrlDialog::ID_SAVE_IMPLEMENTATION, CtrlDialog::OnSaveImplementation)
wxEND_EVENT_TABLE()

namespace
{
// The catalogue's categories of plain controls: not sizers, top-level
// windows, books, menus, tool bars, tasks or custom classes.
const wxChar* const kControlCategories[] = {wxT("Advanced"), wxT("Buttons"), wxT("Containers"), wxT("Lists"),
                                            wxT("Pickers"),  wxT("Range"),   wxT("Static"),     wxT("Text")};

bool IsControlCategory(const wxString& category)
{
    for (const wxChar* name : kControlCategories)
        if (category == name)
            return true;
    return false;
}

wxString ChooseSaveFile(wxWindow* parent, const wxString& message, const wxString& wildcard)
{
    if (wbMessageAnswerer* answerer = GetMessageAnswerer())
        return answerer->ChooseFile(message, wxEmptyString, wxEmptyString, wildcard);
    wxFileDialog dialog(parent, message, wxEmptyString, wxEmptyString, wildcard,
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    return dialog.ShowModal() == wxID_OK ? dialog.GetPath() : wxString();
}

long BorderFlag(const wxString& name)
{
    if (name == wxT("wxNO_BORDER"))
        return wxBORDER_NONE;
    if (name == wxT("wxSIMPLE_BORDER"))
        return wxBORDER_SIMPLE;
    if (name == wxT("wxSUNKEN_BORDER"))
        return wxBORDER_SUNKEN;
    if (name == wxT("wxDOUBLE_BORDER"))
        return wxBORDER_THEME;
    if (name == wxT("wxRAISED_BORDER"))
        return wxBORDER_RAISED;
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

bool wbCustomControlDialog::Create(wbCustomControlDefinitions* definitions, wbCustomControlDefinition* definition,
                                   bool isNew, wxWindow* parent, wxWindowID id, const wxString& caption,
                                   const wxPoint& pos, const wxSize& size, long style)
{
    m_definitions = definitions;
    m_definition = definition;
    m_isNew = isNew;
    m_originalName = isNew || !definition ? wxString() : definition->m_name;
    m_property = nullptr;
    m_event = nullptr;
    m_preview = nullptr;
    m_loading = false;
    SetExtraStyle(GetExtraStyle() | wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog"));
    CreateControls();
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    return true;
}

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

void wbCustomControlDialog::CreateControls()
{
    const bool tips = GetUseToolTips();
    auto help = [tips](wxWindow* control, const wxString& text) {
        control->SetHelpText(text);
        if (tips)
            control->SetToolTip(text);
    };
    auto labelled = [](wxSizer* sizer, wxWindow* parent, const wxString& label, wxWindow* control, int labelId,
                       int proportion = 0) {
        sizer->Add(new wxStaticText(parent, labelId, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        sizer->Add(control, proportion, wxEXPAND | wxALL, 5);
    };
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    top->Add(inner, 1, wxEXPAND | wxALL, 5);
    auto* book = new wxNotebook(this, ID_NOTEBOOK);
    inner->Add(book, 1, wxEXPAND | wxALL, 5);

    // Basics.
    auto* basics = new wxPanel(book, ID_BASICS, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(basics, _("Basics"), false);
    auto* basicsSizer = new wxBoxSizer(wxVERTICAL);
    basics->SetSizer(basicsSizer);
    auto* topRow = new wxBoxSizer(wxHORIZONTAL);
    basicsSizer->Add(topRow, 0, wxEXPAND | wxALL, 5);
    auto* left = new wxBoxSizer(wxVERTICAL);
    topRow->Add(left, 0, wxALIGN_CENTER_VERTICAL);
    auto* className = new wxTextCtrl(basics, ID_CLASS_NAME, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    help(className, _("The custom control class."));
    labelled(left, basics, _("Class &name:"), className, wxID_STATIC);
    m_useBaseClass = new wxCheckBox(basics, ID_USE_BASE_CLASS, _("&Base on existing control:"));
    help(m_useBaseClass, _("Use and show a Formwrighter control as the base class."));
    left->Add(m_useBaseClass, 0, wxALL, 5);
    m_baseClass = new wxComboBox(basics, ID_BASE_CLASS, wxEmptyString, wxDefaultPosition, wxSize(120, -1), 0,
                                 nullptr, wxCB_READONLY);
    left->Add(m_baseClass, 0, wxALL, 5);
    topRow->Add(5, 5, 1);
    auto* right = new wxBoxSizer(wxVERTICAL);
    topRow->Add(right, 0, wxALIGN_CENTER_VERTICAL);
    auto indented = [&](wxWindow* control) {
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(5, 5);
        row->Add(control, 0, wxALL, 5);
        right->Add(row);
    };
    right->Add(new wxStaticText(basics, wxID_STATIC, _("Editing behaviour:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* container = new wxCheckBox(basics, ID_IS_CONTAINER, _("&Is container"));
    help(container, _("Check if controls of this class can contain other controls."));
    indented(container);
    right->Add(new wxStaticText(basics, wxID_STATIC, _("XRC generation:")), 0, wxLEFT | wxRIGHT | wxTOP, 5);
    auto* attach = new wxCheckBox(basics, ID_ATTACH_UNKNOWN, _("&Generate AttachUnknownControl"));
    help(attach, _("Clear this if you provide an XRC handler for this control."));
    indented(attach);
    auto* baseInXrc = new wxCheckBox(basics, ID_BASE_CLASS_IN_XRC, _("Generate &class from base class"));
    help(baseInXrc, _("Check this to use the existing base class as the class in generated XRC, with your main "
                      "class as XRC subclass ."));
    indented(baseInXrc);
    auto* description = new wxTextCtrl(basics, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxSize(300, 40),
                                       wxTE_MULTILINE | wxTE_RICH2);
    help(description, _("The description for the class - may contain HTML."));
    labelled(basicsSizer, basics, _("&Description:"), description, wxID_STATIC, 1);
    auto* argumentsRow = new wxBoxSizer(wxHORIZONTAL);
    basicsSizer->Add(argumentsRow, 0, wxEXPAND);
    auto* argumentsColumn = new wxBoxSizer(wxVERTICAL);
    argumentsRow->Add(argumentsColumn, 1, wxEXPAND);
    m_arguments = new wxTextCtrl(basics, ID_ARGUMENTS);
    help(m_arguments, _("Optional custom arguments for constructor and Create function."));
    labelled(argumentsColumn, basics, _("Ctor/Create &arguments:"), m_arguments, wxID_STATIC);
    auto* ctorColumn = new wxBoxSizer(wxVERTICAL);
    argumentsRow->Add(ctorColumn, 1, wxEXPAND);
    auto* ctorArguments = new wxTextCtrl(basics, ID_CTOR_ARGUMENTS);
    help(ctorArguments, _("Optional custom arguments for constructor if different from Create."));
    labelled(ctorColumn, basics, _("Ctor &arguments (if different):"), ctorArguments, wxID_STATIC);
    auto* include = new wxTextCtrl(basics, ID_INCLUDE_FILE);
    help(include, _("The include file for the control's implementation."));
    labelled(basicsSizer, basics, _("Include &file:"), include, wxID_STATIC);

    // Appearance.
    auto* appearance =
        new wxPanel(book, ID_APPEARANCE, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(appearance, _("Appearance"), false);
    auto* appearanceSizer = new wxBoxSizer(wxHORIZONTAL);
    appearance->SetSizer(appearanceSizer);
    auto* previewColumn = new wxBoxSizer(wxVERTICAL);
    appearanceSizer->Add(previewColumn, 1, wxEXPAND | wxALL, 5);
    m_previewArea = new wxWindow(appearance, ID_PREVIEW, wxDefaultPosition, wxSize(100, 100),
                                 GetControlBorderStyle());
    help(m_previewArea, _("A preview of the control's initial appearance."));
    labelled(previewColumn, appearance, _("&Preview:"), m_previewArea, wxID_STATIC, 1);
    previewColumn->Add(new wxStaticText(appearance, wxID_STATIC, _("Image &filename:")), 0,
                       wxLEFT | wxRIGHT | wxTOP, 5);
    auto* imageRow = new wxBoxSizer(wxHORIZONTAL);
    previewColumn->Add(imageRow, 0, wxEXPAND);
    auto* imageFile = new wxTextCtrl(appearance, ID_IMAGE_FILENAME);
    help(imageFile, _("The filename for the optional image."));
    imageRow->Add(imageFile, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* browse = new wxButton(appearance, ID_BROWSE_IMAGE, _("&Browse..."));
    help(browse, _("Click to choose an image filename."));
    imageRow->Add(browse, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* settingsColumn = new wxBoxSizer(wxVERTICAL);
    appearanceSizer->Add(settingsColumn, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* grid = new wxFlexGridSizer(0, 2, 0, 0);
    settingsColumn->Add(grid, 0, wxALIGN_CENTER_HORIZONTAL);
    auto cell = [&](wxWindow* parent, const wxString& label, wxWindow* control) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(parent, wxID_STATIC, label), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        column->Add(control, 0, wxALL, 5);
        grid->Add(column, 0, wxALIGN_CENTER_VERTICAL);
    };
    auto* width = new wxSpinCtrl(appearance, ID_WIDTH, wxT("0"), wxDefaultPosition, wbSpinSize(appearance, 80),
                                 wxSP_ARROW_KEYS, -1, 2000, 0);
    help(width, _("The initial width."));
    cell(appearance, _("Default &width:"), width);
    auto* height = new wxSpinCtrl(appearance, ID_HEIGHT, wxT("0"), wxDefaultPosition, wbSpinSize(appearance, 80),
                                  wxSP_ARROW_KEYS, -1, 2000, 0);
    help(height, _("The initial height."));
    cell(appearance, _("Default &height:"), height);
    const wxString borders[] = {wxT("wxNO_BORDER"), wxT("wxSIMPLE_BORDER"), wxT("wxSUNKEN_BORDER"),
                                wxT("wxDOUBLE_BORDER"), wxT("wxRAISED_BORDER")};
    auto* border = new wxChoice(appearance, ID_BORDER_STYLE, wxDefaultPosition, wxDefaultSize, 5, borders);
    border->SetStringSelection(wxT("wxSIMPLE_BORDER"));
    help(border, _("The initial border style."));
    cell(appearance, _("Default &border style:"), border);
    auto* colour = new wxColourSwatch(appearance, ID_COLOUR, wxDefaultPosition, wxSize(80, 25));
    cell(appearance, _("&Colour:"), colour);
    grid->Add(5, 5);
    grid->Add(5, 5);
    const wxString hAligns[] = {_("Left"), _("Right"), _("Centre"), _("Stretch")};
    auto* hAlign = new wxChoice(appearance, ID_HALIGN, wxDefaultPosition, wxDefaultSize, 4, hAligns);
    hAlign->SetSelection(2);
    help(hAlign, _("The image horizontal alignment."));
    cell(appearance, _("&Horiz align image:"), hAlign);
    const wxString vAligns[] = {_("Top"), _("Bottom"), _("Centre"), _("Stretch")};
    auto* vAlign = new wxChoice(appearance, ID_VALIGN, wxDefaultPosition, wxDefaultSize, 4, vAligns);
    vAlign->SetSelection(2);
    help(vAlign, _("The image vertical alignment."));
    cell(appearance, _("&Vert align image:"), vAlign);
    auto* tile = new wxCheckBox(appearance, ID_TILE_IMAGE, _("&Tile image"));
    help(tile, _("Check to tile the image."));
    settingsColumn->Add(tile, 0, wxALL, 5);
    settingsColumn->Add(5, 5, 0, wxALIGN_CENTER_HORIZONTAL);
    auto* label = new wxTextCtrl(appearance, ID_LABEL);
    help(label, _("The control's optional label - can include custom property names bracketed with %."));
    labelled(settingsColumn, appearance, _("&Label:"), label, wxID_STATIC);

    // Properties.
    auto* properties =
        new wxPanel(book, ID_PROPERTIES, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(properties, _("Properties"), false);
    auto* propertiesSizer = new wxBoxSizer(wxHORIZONTAL);
    properties->SetSizer(propertiesSizer);
    auto* listColumn = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(listColumn, 1, wxEXPAND | wxALL, 5);
    auto* propertyList = new wxListBox(properties, ID_PROPERTY_LIST, wxDefaultPosition, wxSize(200, -1), 0,
                                       nullptr, wxLB_SINGLE);
    help(propertyList, _("The control's custom properties."));
    labelled(listColumn, properties, _("&Properties:"), propertyList, wxID_STATIC, 1);
    auto* propertyButtons = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(propertyButtons, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    const struct
    {
        int id;
        const wxString label;
        const wxString help;
    } propertyButtonRows[] = {
        {ID_ADD_PROPERTY, _("&Add..."), _("Click to add a new custom property.")},
        {ID_DELETE_PROPERTY, _("&Delete..."), _("Click to delete the selected custom property.")},
        {ID_RENAME_PROPERTY, _("&Rename..."), _("Click to rename the selected property.")},
    };
    for (const auto& row : propertyButtonRows)
    {
        auto* button = new wxButton(properties, row.id, row.label);
        help(button, row.help);
        propertyButtons->Add(button, 0, wxEXPAND | wxALL, 5);
    }
    propertyButtons->Add(5, 5);
    auto* fields = new wxBoxSizer(wxVERTICAL);
    propertiesSizer->Add(fields, 0, wxEXPAND | wxALL, 5);
    auto* fieldGrid = new wxFlexGridSizer(0, 2, 0, 0);
    fieldGrid->AddGrowableCol(0);
    fields->Add(fieldGrid, 0, wxEXPAND);
    auto field = [&](const wxString& text, wxWindow* control) {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(properties, ID_PROPERTY_LABEL, text), 0, wxLEFT | wxRIGHT | wxTOP, 5);
        column->Add(control, 0, wxEXPAND | wxALL, 5);
        fieldGrid->Add(column, 0, wxEXPAND);
    };
    const wxString types[] = {wxT("wxString"), wxT("wxArrayString"), wxT("int"),     wxT("long"),     wxT("bool"),
                              wxT("float"),    wxT("double"),        wxT("wxFont"),  wxT("wxColour"), wxT("wxBitmap")};
    auto* type = new wxComboBox(properties, ID_VALUE_TYPE, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 10,
                                types, wxCB_DROPDOWN);
    help(type, _("The type of the property, such as wxString."));
    field(_("Value &type:"), type);
    auto* defaultValue = new wxTextCtrl(properties, ID_DEFAULT_VALUE, wxEmptyString, wxDefaultPosition,
                                        wxSize(100, -1));
    help(defaultValue, _("The default value."));
    field(_("&Default value:"), defaultValue);
    const wxString editors[] = {wxT("default"), wxT("string"), wxT("multiline"), wxT("stringlist"),
                                wxT("colour"),  wxT("font"),   wxT("image")};
    auto* editor = new wxComboBox(properties, ID_EDITOR, wxEmptyString, wxDefaultPosition, wxSize(100, -1), 7,
                                  editors, wxCB_READONLY);
    help(editor, _("The extended editor for the property."));
    field(_("&Editor:"), editor);
    auto* tag = new wxTextCtrl(properties, ID_XRC_TAG, wxEmptyString, wxDefaultPosition, wxSize(100, -1));
    help(tag, _("The XRC name of the property."));
    field(_("&XRC tag:"), tag);
    auto* setter = new wxTextCtrl(properties, ID_SETTER);
    help(setter, _("The optional C++ setter function name."));
    field(_("&Setter:"), setter);
    auto* getter = new wxTextCtrl(properties, ID_GETTER);
    help(getter, _("The optional C++ getter function name. Unused."));
    field(_("&Getter:"), getter);
    const wxString kinds[] = {_("Normal property"), _("Window style"), _("Extra window style")};
    auto* kind = new wxChoice(properties, ID_KIND, wxDefaultPosition, wxDefaultSize, 3, kinds);
    kind->SetSelection(0);
    help(kind, _("Whether a normal property, a window style, or an extra window style."));
    field(_("&Kind:"), kind);
    auto* translate = new wxCheckBox(properties, ID_TRANSLATEABLE, _("Can &translate"));
    help(translate, _("Check if this property can be translated (string properties only)."));
    fieldGrid->Add(translate, 0, wxALIGN_CENTER | wxALL, 5);
    auto* propertyDescription = new wxTextCtrl(properties, ID_PROPERTY_DESCRIPTION, wxEmptyString,
                                               wxDefaultPosition, wxSize(-1, 50), wxTE_MULTILINE | wxTE_RICH2);
    help(propertyDescription, _("The description for the property. May contain HTML."));
    labelled(fields, properties, _("&Description:"), propertyDescription, ID_PROPERTY_DESCRIPTION_LABEL, 1);

    // Advanced.
    auto* advanced = new wxPanel(book, ID_ADVANCED, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(advanced, _("Advanced"), false);
    auto* advancedSizer = new wxBoxSizer(wxVERTICAL);
    advanced->SetSizer(advancedSizer);
    auto* isBook =
        new wxCheckBox(advanced, ID_IS_BOOK, _("This control is a book (represented inside Formwrighter as a notebook)"));
    advancedSizer->Add(isBook, 0, wxALL, 5);
    auto* bookRow = new wxBoxSizer(wxHORIZONTAL);
    advancedSizer->Add(bookRow, 0, wxEXPAND);
    bookRow->Add(5, 5, 0, wxALIGN_CENTER_VERTICAL);
    bookRow->Add(new wxStaticText(advanced, wxID_STATIC, _("XRC notebook class name (such as notebookpage):")), 0,
                 wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* pageClass = new wxTextCtrl(advanced, ID_BOOK_PAGE_CLASS, wxEmptyString, wxDefaultPosition, wxSize(120, -1));
    bookRow->Add(pageClass, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    // Events.
    auto* events = new wxPanel(book, ID_EVENTS, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(events, _("Events"), false);
    auto* eventsSizer = new wxBoxSizer(wxHORIZONTAL);
    events->SetSizer(eventsSizer);
    auto* eventColumn = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventColumn, 1, wxEXPAND | wxALL, 5);
    auto* eventList =
        new wxListBox(events, ID_EVENT_LIST, wxDefaultPosition, wxSize(180, -1), 0, nullptr, wxLB_SINGLE);
    help(eventList, _("The custom event definitions."));
    labelled(eventColumn, events, _("&Event handlers:"), eventList, wxID_STATIC, 1);
    auto* eventButtons = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventButtons, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    const struct
    {
        int id;
        const wxString label;
        const wxString help;
    } eventButtonRows[] = {
        {ID_ADD_EVENT, _("&Add..."), _("Click to add an event definition.")},
        {ID_DELETE_EVENT, _("&Delete..."), _("Click to delete the selected event definition.")},
        {ID_RENAME_EVENT, _("&Rename..."), _("Click to rename the selected event definition.")},
    };
    for (const auto& row : eventButtonRows)
    {
        auto* button = new wxButton(events, row.id, row.label);
        help(button, row.help);
        eventButtons->Add(button, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, 5);
    }
    eventButtons->Add(5, 5);
    auto* eventFields = new wxBoxSizer(wxVERTICAL);
    eventsSizer->Add(eventFields, 1, wxEXPAND | wxALL, 5);
    const struct
    {
        int id;
        const wxString label;
        const wxString help;
        wxSize size;
        long style;
        int proportion;
    } eventFieldRows[] = {
        {ID_EVENT_MACRO, _("&Event table macro:"),
         _("The form of the event table macro, for example EVT_MENU(%ID%, %FUNCTION%)"), wxSize(150, -1), 0, 0},
        {ID_EVENT_CLASS, _("&Event class:"), _("The event class name, for example wxCommandEvent."),
         wxSize(150, -1), 0, 0},
        {ID_EVENT_FUNCTION, _("&Default function name:"),
         _("The handler function name, for example On%IDNAME%Clicked."), wxSize(150, -1), 0, 0},
        {ID_EVENT_CODE, _("&Default code:"), _("Default code to be inserted into the handler function."),
         wxSize(180, 40), wxTE_MULTILINE | wxTE_RICH2, 1},
        {ID_EVENT_DESCRIPTION, _("&Description:"), _("The event description. May contain HTML."),
         wxSize(-1, 40), wxTE_MULTILINE | wxTE_RICH2, 1},
    };
    for (const auto& row : eventFieldRows)
    {
        auto* text = new wxTextCtrl(events, row.id, wxEmptyString, wxDefaultPosition, row.size, row.style);
        help(text, row.help);
        labelled(eventFields, events, row.label, text, ID_EVENT_LABEL, row.proportion);
    }

    // XRC handler.
    auto* handler =
        new wxPanel(book, ID_XRC_HANDLER, wxDefaultPosition, wxDefaultSize, wxNO_BORDER | wxTAB_TRAVERSAL);
    book->AddPage(handler, _("XRC Handler"), false);
    auto* handlerSizer = new wxBoxSizer(wxVERTICAL);
    handler->SetSizer(handlerSizer);
    handlerSizer->Add(new wxStaticText(handler, wxID_STATIC,
                                       _("Click on Generate to generate an XRC handler for the current "
                                         "properties.\nSave this code into your library or application, and "
                                         "register with XRC using wxXmlResource::Get()->AddHandler.")),
                      0, wxALL, 5);
    auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
    handlerSizer->Add(codeRow, 1, wxEXPAND);
    auto* codeColumn = new wxBoxSizer(wxVERTICAL);
    codeRow->Add(codeColumn, 1, wxEXPAND);
    auto* header = new wbCodeEditorCtrl(handler, ID_HEADER, wxT("C++"), wxDefaultPosition, wxSize(100, 100));
    labelled(codeColumn, handler, _("&Header:"), header, wxID_STATIC, 1);
    auto* implementation =
        new wbCodeEditorCtrl(handler, ID_IMPLEMENTATION, wxT("C++"), wxDefaultPosition, wxSize(100, 100));
    labelled(codeColumn, handler, _("Implementation:"), implementation, wxID_STATIC, 1);
    auto* codeButtons = new wxBoxSizer(wxVERTICAL);
    codeRow->Add(codeButtons, 0, wxALIGN_CENTER_VERTICAL);
    codeButtons->Add(new wxButton(handler, ID_GENERATE, _("Generate")), 0, wxEXPAND | wxALL, 5);
    codeButtons->Add(new wxButton(handler, ID_SAVE_HEADER, _("Save &h...")), 0,
                     wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    codeButtons->Add(new wxButton(handler, ID_SAVE_IMPLEMENTATION, _("Save &cpp...")), 0,
                     wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);

    // Buttons.
    auto* buttons = CreateOkCancelHelpButtons(this);
    inner->Add(buttons, 0, wxEXPAND | wxALL, 5);

    // The definition's fields.
    if (m_definition)
    {
        wbCustomControlDefinition& d = *m_definition;
        className->SetValidator(wxGenericValidator(&d.m_name));
        m_useBaseClass->SetValidator(wxGenericValidator(&d.m_useExistingBaseClass));
        m_baseClass->SetValidator(wxGenericValidator(&d.m_baseClass));
        container->SetValidator(wxGenericValidator(&d.m_isContainer));
        attach->SetValidator(wxGenericValidator(&d.m_generateAttachUnknownControl));
        baseInXrc->SetValidator(wxGenericValidator(&d.m_useBaseClassInXRC));
        description->SetValidator(wxGenericValidator(&d.m_description));
        m_arguments->SetValidator(wxGenericValidator(&d.m_customArguments));
        ctorArguments->SetValidator(wxGenericValidator(&d.m_customCtorArguments));
        include->SetValidator(wxGenericValidator(&d.m_includeFilename));
        imageFile->SetValidator(wxGenericValidator(&d.m_imageFilename));
        width->SetValidator(wxGenericValidator(&d.m_defaultWidth));
        height->SetValidator(wxGenericValidator(&d.m_defaultHeight));
        border->SetValidator(wxGenericValidator(&d.m_borderStyle));
        colour->SetValidator(wxColourSwatchValidator(&d.m_colour));
        hAlign->SetValidator(wxGenericValidator(&d.m_imageHAlignment));
        vAlign->SetValidator(wxGenericValidator(&d.m_imageVAlignment));
        tile->SetValidator(wxGenericValidator(&d.m_tileImage));
        label->SetValidator(wxGenericValidator(&d.m_label));
        isBook->SetValidator(wxGenericValidator(&d.m_isBook));
        pageClass->SetValidator(wxGenericValidator(&d.m_bookPageClassName));
    }

    if (!m_isNew)
        className->SetEditable(false);
    UpdatePropertyList();
    UpdateEventList();
    m_previewArea->SetBackgroundColour(*wxWHITE);
    m_previewArea->SetMinSize(m_previewArea->GetSize());
    m_previewArea->Bind(wxEVT_SIZE, &wbCustomControlDialog::OnPreviewSize, this);
    colour->Bind(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED, [this](wxColourSwatchEvent& event) { OnColour(event); });
    CreatePreview();
    for (wbCodeEditorCtrl* view : {header, implementation})
        for (int margin = 0; margin < 3; ++margin)
            view->SetMarginWidth(margin, 0);
    m_baseClass->Append(GetBaseClassNames());
}

bool wbCustomControlDialog::TransferDataToWindow()
{
    m_loading = true;
    const bool done = wxDialog::TransferDataToWindow();
    m_loading = false;
    return done;
}

// --- properties ---

void wbCustomControlDialog::BindPropertyControls()
{
    wbCustomControlProperty* p = m_property;
    auto bind = [this](int id, const wxValidator& validator) {
        if (wxWindow* control = FindWindow(id))
            control->SetValidator(validator);
    };
    if (!p)
    {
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
    wbCustomControlEvent* e = m_event;
    const int ids[] = {ID_EVENT_MACRO, ID_EVENT_CLASS, ID_EVENT_FUNCTION, ID_EVENT_CODE, ID_EVENT_DESCRIPTION};
    wxString* fields[] = {nullptr, nullptr, nullptr, nullptr, nullptr};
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

const std::initializer_list<int> kPropertyControls = {
    wbCustomControlDialog::ID_VALUE_TYPE, wbCustomControlDialog::ID_DEFAULT_VALUE, wbCustomControlDialog::ID_EDITOR,
    wbCustomControlDialog::ID_XRC_TAG,    wbCustomControlDialog::ID_SETTER,        wbCustomControlDialog::ID_GETTER,
    wbCustomControlDialog::ID_KIND,       wbCustomControlDialog::ID_TRANSLATEABLE,
    wbCustomControlDialog::ID_PROPERTY_DESCRIPTION};
const std::initializer_list<int> kEventControls = {
    wbCustomControlDialog::ID_EVENT_MACRO, wbCustomControlDialog::ID_EVENT_CLASS,
    wbCustomControlDialog::ID_EVENT_FUNCTION, wbCustomControlDialog::ID_EVENT_CODE,
    wbCustomControlDialog::ID_EVENT_DESCRIPTION};
}  // namespace

void wbCustomControlDialog::SelectProperty(const wxString& name)
{
    if (m_property)
        TransferControls(this, kPropertyControls, false);
    m_property = m_definition && !name.empty() ? m_definition->m_properties.FindProperty(name) : nullptr;
    BindPropertyControls();
    if (m_property)
        TransferControls(this, kPropertyControls, true);
}

void wbCustomControlDialog::SelectEvent(const wxString& name)
{
    if (m_event)
        TransferControls(this, kEventControls, false);
    m_event = m_definition && !name.empty() ? m_definition->m_events.FindEvent(name) : nullptr;
    BindEventControls();
    if (m_event)
        TransferControls(this, kEventControls, true);
}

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
        list->SetSelection(0);
        SelectProperty(list->GetString(0));
    }
    else
    {
        m_property = nullptr;
        BindPropertyControls();
    }
}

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

bool wbCustomControlDialog::SelectionNamesProperty() const
{
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    return list && m_definition && list->GetSelection() != wxNOT_FOUND &&
           m_definition->m_properties.FindProperty(list->GetStringSelection());
}

bool wbCustomControlDialog::SelectionNamesEvent() const
{
    auto* list = wxDynamicCast(FindWindow(ID_EVENT_LIST), wxListBox);
    return list && m_definition && list->GetSelection() != wxNOT_FOUND &&
           m_definition->m_events.FindEvent(list->GetStringSelection());
}

void wbCustomControlDialog::OnPropertySelected(wxCommandEvent& event)
{
    SelectProperty(event.GetString());
}

void wbCustomControlDialog::OnEventSelected(wxCommandEvent& event)
{
    SelectEvent(event.GetString());
}

void wbCustomControlDialog::OnUpdatePropertyFields(wxUpdateUIEvent& event)
{
    event.Enable(SelectionNamesProperty());
}

void wbCustomControlDialog::OnUpdateEventFields(wxUpdateUIEvent& event)
{
    event.Enable(SelectionNamesEvent());
}

void wbCustomControlDialog::OnAddProperty(wxCommandEvent&)
{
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
    m_definition->m_properties.Add(new wbCustomControlProperty(name));
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    list->SetSelection(list->Append(name));
    SelectProperty(name);
}

void wbCustomControlDialog::OnDeleteProperty(wxCommandEvent&)
{
    if (!SelectionNamesProperty())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    const wxString name = list->GetStringSelection();
    if (AskUser(wxString::Format(_("Delete property %s?"), name), _("Delete property"), wxYES_NO | wxICON_QUESTION,
                this) != wxYES)
        return;
    m_definition->m_properties.RemoveProperty(name);
    m_property = nullptr;
    SelectProperty(wxEmptyString);
    UpdatePropertyList();
}

void wbCustomControlDialog::OnRenameProperty(wxCommandEvent&)
{
    if (!SelectionNamesProperty())
        return;
    auto* list = wxDynamicCast(FindWindow(ID_PROPERTY_LIST), wxListBox);
    const wxString oldName = list->GetStringSelection();
    const wxString name = AskUserForText(_("Enter the new property name:"), _("Rename property"), oldName, this);
    if (name.empty() || name == oldName)
        return;
    if (wbIsCustomNameTaken(m_definition->m_properties.Names(), name, oldName))
    {
        AskUser(_("Sorry, this name is already in use. Please choose another name"), _("New property"),
                wxOK | wxICON_EXCLAMATION, this);
        return;
    }
    m_definition->m_properties.FindProperty(oldName)->m_name = name;
    list->SetString(list->GetSelection(), name);
}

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
    m_event = nullptr;
    SelectEvent(wxEmptyString);
    UpdateEventList();
}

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
    m_definition->m_events.FindEvent(oldName)->m_name = name;
    list->SetString(list->GetSelection(), name);
}

// --- appearance ---

void wbCustomControlDialog::StoreAppearance()
{
    if (m_loading || !m_definition)
        return;
    if (auto* width = wxDynamicCast(FindWindow(ID_WIDTH), wxSpinCtrl))
        m_definition->m_defaultWidth = width->GetValue();
    if (auto* height = wxDynamicCast(FindWindow(ID_HEIGHT), wxSpinCtrl))
        m_definition->m_defaultHeight = height->GetValue();
    if (auto* border = wxDynamicCast(FindWindow(ID_BORDER_STYLE), wxChoice))
        m_definition->m_borderStyle = border->GetStringSelection();
    if (auto* label = wxDynamicCast(FindWindow(ID_LABEL), wxTextCtrl))
        m_definition->m_label = label->GetValue();
    TransferControls(this, {ID_HALIGN, ID_VALIGN, ID_TILE_IMAGE}, false);
}

void wbCustomControlDialog::LayoutPreview()
{
    if (!m_preview || !m_previewArea || !m_definition)
        return;
    const wxSize area = m_previewArea->GetClientSize();
    const int width = m_definition->m_defaultWidth == -1 ? 100 : m_definition->m_defaultWidth;
    const int height = m_definition->m_defaultHeight == -1 ? 25 : m_definition->m_defaultHeight;
    const int x = std::max(0, (area.x - width) / 2);
    const int y = std::max(0, (area.y - height) / 2);
    m_preview->SetSize(x, y, width, height);
}

void wbCustomControlDialog::CreatePreview()
{
    if (!m_previewArea || !m_definition)
        return;
    if (m_preview)
    {
        m_preview->Destroy();
        m_preview = nullptr;
    }
    m_preview = new wbCustomCtrl(m_previewArea, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                 BorderFlag(m_definition->m_borderStyle));
    m_preview->SetDefinition(m_definition, false);
    m_preview->SetBackgroundColour(HexToColour(m_definition->m_colour));
    LayoutPreview();
}

void wbCustomControlDialog::OnPreviewSize(wxSizeEvent& event)
{
    event.Skip();
    LayoutPreview();
}

void wbCustomControlDialog::OnSizeChanged(wxSpinEvent&)
{
    StoreAppearance();
    LayoutPreview();
}

void wbCustomControlDialog::OnSizeText(wxCommandEvent&)
{
    if (m_inSizeText)
        return;
    m_inSizeText = true;
    StoreAppearance();
    LayoutPreview();
    m_inSizeText = false;
}

void wbCustomControlDialog::OnBorderStyle(wxCommandEvent&)
{
    StoreAppearance();
    CreatePreview();
}

void wbCustomControlDialog::OnAppearanceChanged(wxCommandEvent&)
{
    StoreAppearance();
    if (m_preview)
        m_preview->Refresh();
}

void wbCustomControlDialog::OnColour(wxCommandEvent&)
{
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
    m_definition->m_imageFailed = false;
    auto* text = wxDynamicCast(FindWindow(ID_IMAGE_FILENAME), wxTextCtrl);
    const wxFileName current(text ? text->GetValue() : wxString());
    const wxString path = ChooseFileToOpen(_("Choose an image."), current.GetPath(), current.GetFullName(),
                                           _("GIF files (*.gif)|*.gif|JPEG files (*.jpg)|*.jpg|PNG files "
                                             "(*.png)|*.png|XPM files (*.xpm)|*.xpm|All files (*)|*"),
                                           this);
    if (path.empty())
        return;
    if (text)
        text->ChangeValue(path);
    m_definition->m_imageFilename = path;
    m_definition->LoadImage(true);
    if (m_preview)
        m_preview->Refresh();
}

// --- base class ---

void wbCustomControlDialog::OnUpdateBaseClass(wxUpdateUIEvent& event)
{
    event.Enable(m_useBaseClass && m_useBaseClass->GetValue());
}

void wbCustomControlDialog::OnUseBaseClass(wxCommandEvent& event)
{
    if (m_useBaseClass->GetValue())
    {
        OnBaseClassSelected(event);
        return;
    }
    m_arguments->SetValue(wbCUSTOM_DEFAULT_ARGUMENTS);
}

void wbCustomControlDialog::OnBaseClassSelected(wxCommandEvent&)
{
    const wxString name = m_baseClass->GetValue();
    const wbElementDescriptions* catalogue = wbGetElementCatalogue();
    const wbElementDescription* description = catalogue && !name.empty() ? catalogue->FindByName(name) : nullptr;
    if (description && !description->GetConstructorTemplate().empty())
        m_arguments->SetValue(description->GetConstructorTemplate());
}

// --- OK, help, handler code ---

void wbCustomControlDialog::OnOK(wxCommandEvent&)
{
    TransferDataFromWindow();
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
    InvalidateEventHandlerInfos(m_definition->m_name);
    EndModal(wxID_OK);
}

void wbCustomControlDialog::OnHelp(wxCommandEvent&)
{
    wbShowHelp(wxT("Custom control definition dialog"), this);
}

void wbCustomControlDialog::GenerateHandler()
{
    TransferDataFromWindow();
    if (!m_definition)
        return;
    const wxString date = wbXrcHandlerDate();
    if (auto* header = wxDynamicCast(FindWindow(ID_HEADER), wbCodeEditorCtrl))
        header->SetTextWithoutUndo(wbMakeXrcHandlerHeader(*m_definition, date));
    if (auto* implementation = wxDynamicCast(FindWindow(ID_IMPLEMENTATION), wbCodeEditorCtrl))
        implementation->SetTextWithoutUndo(wbMakeXrcHandlerImplementation(*m_definition, date));
}

void wbCustomControlDialog::OnGenerate(wxCommandEvent&)
{
    GenerateHandler();
}

void wbCustomControlDialog::SaveCode(int viewId, const wxString& message, const wxString& wildcard)
{
    auto* view = wxDynamicCast(FindWindow(viewId), wbCodeEditorCtrl);
    if (!view)
        return;
    const wxString path = ChooseSaveFile(this, message, wildcard);
    if (!path.empty())
        view->SaveToFile(path, wxEmptyString);
}

void wbCustomControlDialog::OnSaveHeader(wxCommandEvent&)
{
    SaveCode(ID_HEADER, _("Choose a file for the header."), _("Header files (*.h)|*.h|All files (*)|*"));
}

void wbCustomControlDialog::OnSaveImplementation(wxCommandEvent&)
{
    SaveCode(ID_IMPLEMENTATION, _("Choose a file for the implementation."),
             _("C++ files (*.cpp)|*.cpp|All files (*)|*"));
}
