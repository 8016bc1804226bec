/*
 * Shows the properties of a data object as rows of a wxPropertyGrid and writes edited rows back.
 * ShowData builds the rows through AddProperty and MakePropertyRow. An edit in the grid or through
 * a row's button reaches ApplyGridValue, which reads the row with RowToPropertyValue and passes
 * the value to ChangePropertyValue; that updates the property, the bools tied to it and then the
 * rows. Rows and properties find each other by label. The data object is borrowed: ClearProperties
 * forgets the pointer without deleting it.
 */
#include "editor/propertyeditorctrl.h"

#include <algorithm>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/propgrid/advprops.h>
#include <wx/propgrid/props.h>
#include <wx/recguard.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

#include "base/graphics/colours.h"
#include "base/text/numbertext.h"
#include "base/ui/messages.h"
#include "editor/propertyeditordata.h"
#include "model/property.h"

namespace
{
// Category rows are named apart from the property rows, which are named
// by label: a category and a property may share a caption ("Size").
const wxChar kCategoryRowPrefix[] = wxT("@category:");

// Program-wide, as a data hook or an event handler may reach another
// control while a change is under way.
wxRecursionGuardFlag g_applyingGridValue = 0;
// Kept apart from the flag above because ApplyGridValue holds that one while it calls
// ChangePropertyValue; with a single flag the inner call would return at once.
wxRecursionGuardFlag g_changingValue = 0;
// Null until the first control registers it; from then on shared by the grids of the program.
wxPGEditor* g_comboBoxAndButtonEditor = nullptr;

// Kinds whose row text gets its line breaks back in RowToPropertyValue. Text of other kinds is
// taken as typed.
bool IsMultiLineKind(const wxString& kind)
{
    return kind == wxT("multiline") || kind == wxT("multilinechoice") || kind == wxT("stringlist");
}

// Rows that list choices and take any text; the identifier and variable
// kinds list the names the data offers for the property.
bool IsEditableListKind(const wxString& kind)
{
    return kind == wxT("editablechoice") || kind == wxT("editablechoicefilename") || kind == wxT("multilinechoice") ||
           kind == wxT("identifier") || kind == wxT("identifier-global") || kind == wxT("identifier-toplevel") ||
           kind == wxT("variable");
}

// Keeps the order of the choices, since a "long" property stores a position in this list.
wxArrayString TranslatedChoices(const wbProperty& property)
{
    wxArrayString labels;
    for (const wxString& choice : property.GetChoices())
        labels.Add(wxGetTranslation(choice));
    return labels;
}

// The message says that the property keeps its value, so callers must not store anything after it.
void ReportRefusedNumber(const wxString& text, const wxString& label, wxWindow* parent)
{
    AskUser(wxString::Format(_("\"%s\" is not a number: %s keeps its value."), text, label), _("Property Value"),
            wxOK | wxICON_EXCLAMATION, parent);
}
}  // namespace

// --- wxPropertyGridEx ------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxPropertyGridEx, wxPropertyGrid);

bool wxPropertyGridEx::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                              const wxString& name)
{
    if (!wxPropertyGrid::Create(parent, id, pos, size, style, name))
        return false;
    // Colours are set on a created grid only, hence after the base class has succeeded.
    if (IsDarkWindowColour())
    {
        const wxColour dark(80, 80, 80);
        SetCaptionBackgroundColour(dark);
        SetMarginColour(dark);
        SetLineColour(dark);
    }
    return true;
}

// Reports text that is no number before the base class deals with it. This concerns modified
// integer and float rows; an emptied field is not reported. The base class does the commit in
// either case.
bool wxPropertyGridEx::CommitChangesFromEditor(wxUint32 flags)
{
    wxPGProperty* row = GetSelection();
    auto* editor = wxDynamicCast(GetEditorControl(), wxTextCtrl);
    if (row && editor && IsEditorsValueModified() &&
        (wxDynamicCast(row, wxIntProperty) || wxDynamicCast(row, wxFloatProperty)))
    {
        const wxString typed = editor->GetValue();
        // Left empty on purpose: StringToValue also returns false when the variant already holds
        // the same number, and that would look like a refusal.
        wxVariant value;
        if (!typed.empty() && !row->StringToValue(value, typed, wxPG_EDITABLE_VALUE))
            ReportRefusedNumber(typed, row->GetLabel(), this);
    }
    return wxPropertyGrid::CommitChangesFromEditor(flags);
}

void wxPropertyGridEx::DoShowPropertyError(wxPGProperty*, const wxString& message)
{
    AskUser(message, _("Property Value"), wxOK | wxICON_EXCLAMATION, this);
}

// --- events ----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxPropertyEditorCtrlEvent, wxNotifyEvent);
wxDEFINE_EVENT(wxEVT_PROPERTY_EDITOR_CHANGED, wxPropertyEditorCtrlEvent);
wxDEFINE_EVENT(wxEVT_PROPERTY_EDITOR_SELECTED, wxPropertyEditorCtrlEvent);

// --- wxPGComboBoxAndButtonEditor -------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxPGComboBoxAndButtonEditor, wxPGComboBoxEditor);

wxString wxPGComboBoxAndButtonEditor::GetName() const
{
    return wxT("ComboBoxAndButton");
}

// The button is made first because the combo box gets the width it leaves: of 200 pixels with a
// button of 20, the combo box takes 180. Both are returned, so that the grid manages them
// together.
wxPGWindowList wxPGComboBoxAndButtonEditor::CreateControls(wxPropertyGrid* grid, wxPGProperty* property,
                                                           const wxPoint& pos, const wxSize& size) const
{
    // The grid places its editor button at the right end of the area given.
    wxWindow* button = grid->GenerateEditorButton(pos, size);
    const wxSize comboSize(size.x - button->GetSize().x, size.y);
    wxPGWindowList combo = wxPGComboBoxEditor::CreateControls(grid, property, pos, comboSize);
    button->Show();
    return wxPGWindowList(combo.GetPrimary(), button);
}

void RegisterComboBoxAndButtonEditor()
{
    // Registers once, however many controls are created. The grid library takes ownership of the
    // editor object.
    if (!g_comboBoxAndButtonEditor)
        g_comboBoxAndButtonEditor = wxPropertyGrid::RegisterEditorClass(new wxPGComboBoxAndButtonEditor);
}

// --- rows --------------------------------------------------------------------

bool IsPropertyTextEditable(const wbProperty& property, wxPropertyEditorData* data)
{
    // A property without an editor kind has no text to edit. Otherwise the data decides, and
    // without data every kind but "choice" counts as editable. MakePropertyRow gives text and list
    // rows their button by this answer.
    if (property.GetEditorKind().empty())
        return false;
    if (data)
        return data->IsTextEditable(const_cast<wbProperty*>(&property));
    return property.GetEditorKind() != wxT("choice");
}

// Creates a row when given null and updates the given one otherwise. A new row is not in the grid
// yet: the caller adds it and then sets the editor, which stays null when the row's default one
// will do. The order of the tests matters: a "choice" of type "long" must be caught before the
// integer branch, which takes any "long".
wxPGProperty* MakePropertyRow(wbProperty& property, wxPGProperty* row, wxPropertyEditorData* data,
                              const wxPGEditor*& editor)
{
    const wxString name = property.GetLabel();
    const wxString kind = property.GetEditorKind();
    const wxString type = property.GetType();
    const bool isNew = row == nullptr;
    editor = nullptr;
    if (kind == wxT("choice"))
    {
        // Long values are indexes into the choices, which the row lists.
        const wxArrayString labels = TranslatedChoices(property);
        if (isNew)
            row = new wxEnumProperty(name, name, labels);
        else
            row->SetChoices(wxPGChoices(labels));
        // A number selects by position, so 2 shows the third label. Text has to be translated
        // first, because the row lists translated labels.
        if (type == wxT("long"))
            row->SetValue(wxVariant(property.GetValueAsLong()));
        else
            row->SetValueFromString(EscapeLineBreaks(wxGetTranslation(property.GetValueAsString())));
        if (IsPropertyTextEditable(property, data))
            editor = g_comboBoxAndButtonEditor;
    }
    else if (IsEditableListKind(kind) || kind == wxT("image"))
    {
        // Image rows take their names from the data's image list, the others from the choices for
        // this property. Without data the list is empty, and the row still takes typed text.
        wxArrayString labels;
        if (kind == wxT("image"))
        {
            if (data)
                data->GetImageChoices(labels);
        }
        else if (data)
            labels = data->GetChoices(&property);
        if (isNew)
            row = new wxEditEnumProperty(name, name, labels, wxArrayInt(), wxEmptyString);
        else
            row->SetChoices(wxPGChoices(labels));
        row->SetValue(wxVariant(EscapeLineBreaks(property.GetValueAsString())));
        if (kind == wxT("image") || IsPropertyTextEditable(property, data))
            editor = g_comboBoxAndButtonEditor;
    }
    else if (kind == wxT("integer") || type == wxT("long"))
    {
        if (isNew)
            row = new wxIntProperty(name, name, property.GetValueAsLong());
        else
            row->SetValue(wxVariant(property.GetValueAsLong()));
    }
    else if (kind == wxT("float") || type == wxT("double"))
    {
        if (isNew)
            row = new wxFloatProperty(name, name, property.GetValueAsDouble());
        else
            row->SetValue(wxVariant(property.GetValueAsDouble()));
    }
    else if (kind == wxT("bool") || type == wxT("bool"))
    {
        if (isNew)
            row = new wxBoolProperty(name, name, property.GetValueAsBool());
        else
            row->SetValue(wxVariant(property.GetValueAsBool()));
        row->SetAttribute(wxPG_BOOL_USE_CHECKBOX, true);
    }
    else
    {
        // A row shows a single line, so line breaks are escaped.
        const wxString text = EscapeLineBreaks(property.GetValueAsString());
        if (isNew)
            row = new wxStringProperty(name, name, text);
        else
            row->SetValueFromString(text);
        if (IsPropertyTextEditable(property, data))
            editor = wxPGEditor_TextCtrlAndButton;
    }
    return row;
}

// The way back from MakePropertyRow. When it returns false the user has already been told, and the
// value must not be used.
bool RowToPropertyValue(const wbProperty& property, wxPGProperty* row, wxVariant& value, wxWindow* parent)
{
    const wxString kind = property.GetEditorKind();
    wxString text = row->GetValueAsString(wxPG_FULL_VALUE);
    if (kind == wxT("choice") && property.GetType() == wxT("long"))
    {
        // Assigning the property's variant first brings its name along; the number then replaces
        // the content and leaves the name. A row without a number counts as position 0.
        value = property.GetVariant();
        value = row->GetValue().GetType() == wxT("long") ? row->GetValue().GetLong() : 0L;
        return true;
    }
    if (kind == wxT("choice"))
    {
        // The row holds a translated label, but the property stores the untranslated choice. Of
        // two choices with the same translation the first wins; text that matches none is kept as
        // it is.
        const wxArrayString& choices = property.GetChoices();
        for (size_t i = 0; i < choices.size(); ++i)
            if (wxGetTranslation(choices[i]) == text)
            {
                text = choices[i];
                break;
            }
    }
    if (IsMultiLineKind(kind))
        text = UnescapeLineBreaks(text);
    if (wxPropertyEditorCtrl::GridTextToValue(property, text, value))
        return true;
    ReportRefusedNumber(text, property.GetLabel(), parent);
    return false;
}

// --- wxPropertyEditorCtrl --------------------------------------------------

wxIMPLEMENT_CLASS(wxPropertyEditorCtrl, wxPanel);

wxBEGIN_EVENT_TABLE(wxPropertyEditorCtrl, wxPanel)
    EVT_PG_CHANGED(wxID_ANY, wxPropertyEditorCtrl::OnGridPropertyChanged)
    EVT_PG_SELECTED(wxID_ANY, wxPropertyEditorCtrl::OnGridPropertySelected)
    EVT_BUTTON(wxID_ANY, wxPropertyEditorCtrl::OnEditorButton)
    EVT_PG_DOUBLE_CLICK(wxID_ANY, wxPropertyEditorCtrl::OnPropertyDoubleClick)
wxEND_EVENT_TABLE()

wxPropertyEditorCtrl::wxPropertyEditorCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    Create(parent, id, pos, size, style);
}

bool wxPropertyEditorCtrl::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                  long style)
{
    m_windowColour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    m_alternateColour = wxColour(240, 240, 240);
    // The panel must exist before CreateControls can give it children.
    if (!wxPanel::Create(parent, id, pos, size, style, wxT("panel")))
        return false;
    SetInitialSize(size);
    CreateControls();
    return true;
}

void wxPropertyEditorCtrl::CreateControls()
{
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    long gridStyle = wxTAB_TRAVERSAL;
    if (HasFlag(wxPE_NO_MARGIN))
        gridStyle |= wxPG_HIDE_MARGIN;
    m_grid = new wxPropertyGridEx(this, wxID_ANY, wxPoint(0, 0), wxSize(50, 50), gridStyle, wxT("wxPropertyGrid"));
    // Must come before the first row is made: until then MakePropertyRow has no editor to give to
    // rows that need a combo box with a button.
    RegisterComboBoxAndButtonEditor();
    m_grid->Bind(wxEVT_PG_COL_END_DRAG, &wxPropertyEditorCtrl::OnColumnDragged, this);
    // Size events do not travel up to the parent, so the grid itself is bound rather than the
    // panel's event table.
    m_grid->Bind(wxEVT_SIZE, &wxPropertyEditorCtrl::OnGridSize, this);
    sizer->Add(m_grid, 1, wxEXPAND, 0);
    SetSizer(sizer);
    Layout();
}

void wxPropertyEditorCtrl::ClearProperties()
{
    // Comes first, while the rows and the data are still there: leaving a row with validation can
    // commit an open edit, and its handler needs both.
    ClearSelection();
    m_grid->Clear();
    m_data = nullptr;
}

bool wxPropertyEditorCtrl::IsTextEditable(wbProperty* property)
{
    if (!property || property->GetEditorKind().empty())
        return false;
    if (m_data)
        return m_data->IsTextEditable(property);
    return property->GetEditorKind() != wxT("choice");
}

bool wxPropertyEditorCtrl::IsSelectedTextEditable()
{
    if (!m_data)
        return false;
    wbProperty* property = GetSelectedProperty();
    return property && IsTextEditable(property);
}

// Has the data edit the value in its own way, puts the result into the row and applies it from
// there. False means that nothing was selected, the property has no such editing or the edit was
// given up.
bool wxPropertyEditorCtrl::EditSelectedProperty(wxWindow* window)
{
    if (!IsSelectedTextEditable())
        return false;
    wxPGProperty* row = nullptr;
    wbProperty* property = GetSelectedProperty(&row);
    if (!property || !row)
        return false;
    // Such a property is passed as the position of its choice, not as the label shown.
    const bool byIndex = property->GetEditorKind() == wxT("choice") && property->GetType() == wxT("long");
    wxVariant current;
    if (byIndex)
        current = wxVariant(row->GetValue().GetType() == wxT("long") ? row->GetValue().GetLong() : 0L);
    else
        current = wxVariant(row->GetValueAsString(wxPG_FULL_VALUE));
    current.SetName(property->GetName());
    wxVariant result;
    if (!m_data->EditProperty(window ? wxGetTopLevelParent(window) : nullptr, property, current, result))
        return false;
    if (byIndex)
        m_grid->SetPropertyValue(row, VariantToLong(result));
    else
        m_grid->SetPropertyValueString(row, VariantToString(result));
    // Values set by program code raise no change event in the grid, so the result is applied here.
    ApplyGridValue(property);
    return true;
}

void wxPropertyEditorCtrl::ShowData(wxPropertyEditorData* data)
{
    ClearProperties();
    if (!data)
        return;
    // Properties that the class does not define get no rows, but stay in
    // the data: they are written back as they came.
    m_data = data;
    // Frozen until the rows and the label column are finished, so the grid is not painted for
    // every row.
    m_grid->Freeze();
    // With both styles the headings come from the data's own categories, and the rows appended
    // after a heading fall under it. With margins shown, AddProperty finds or makes the heading
    // instead.
    if (HasFlag(wxPE_CATEGORIES) && HasFlag(wxPE_NO_MARGIN))
    {
        CollectCategories();
        for (const wxString& name : m_categoryNames)
        {
            m_grid->Append(new wxPropertyCategory(wxGetTranslation(name), kCategoryRowPrefix + name));
            for (size_t i = 0; i < data->GetCount(); ++i)
            {
                wbProperty* property = data->GetProperty(i);
                if (property && (property->GetCategory() == name ||
                                 (property->GetCategory().empty() && name == wxT("Properties"))))
                    AddProperty(i, property, false);
            }
        }
    }
    else
    {
        for (size_t i = 0; i < data->GetCount(); ++i)
            AddProperty(i, data->GetProperty(i), false);
    }
    FitLabelColumn();
    m_grid->Thaw();
}

// Brings the rows up to date after a change, since one edit can alter the values, choices or
// enabled state of other properties. Background colours are left alone.
void wxPropertyEditorCtrl::AddAllProperties()
{
    if (!m_data)
        return;
    for (size_t i = 0; i < m_data->GetCount(); ++i)
        AddProperty(i, m_data->GetProperty(i), true);
}

// Sends the grid a size event with its present size, so the label column is fitted again through
// OnGridSize without a real resize.
void wxPropertyEditorCtrl::Relayout()
{
    wxSizeEvent event(m_grid->GetSize(), GetId());
    event.SetEventObject(m_grid);
    m_grid->GetEventHandler()->ProcessEvent(event);
}

bool wxPropertyEditorCtrl::UpdateProperty(wbProperty* property)
{
    if (!m_data)
        return false;
    return AddProperty(0, property, true);
}

wxPGProperty* wxPropertyEditorCtrl::FindOrAddCategoryRow(const wxString& displayName)
{
    wxPGProperty* category = m_grid->GetPropertyByName(kCategoryRowPrefix + displayName);
    if (!category)
        category = m_grid->Append(new wxPropertyCategory(displayName, kCategoryRowPrefix + displayName));
    return category;
}

// Adds the property's row or refreshes the one it has. The row is looked up by label, so labels
// must differ within one data object, or a second property would take over the first one's row.
// False means that the property is null or not defined by its class.
bool wxPropertyEditorCtrl::AddProperty(size_t, wbProperty* property, bool skipColour)
{
    if (!property || !property->IsDefinedByClass())
        return false;
    wxPGProperty* row = m_grid->GetPropertyByName(property->GetLabel());
    const bool isNew = row == nullptr;
    const wxPGEditor* editor = nullptr;
    row = MakePropertyRow(*property, row, m_data, editor);

    if (isNew)
    {
        wxPGProperty* parent = nullptr;
        if (HasFlag(wxPE_CATEGORIES) && !HasFlag(wxPE_NO_MARGIN))
        {
            wxString category = GetCategoryDisplayName(property->GetCategory());
            // A property without a category goes under the first registered one, or under
            // "Miscellaneous" when none is registered.
            if (category.empty())
                category = m_categoryDisplayNames.empty() ? wxString(_("Miscellaneous")) : m_categoryDisplayNames[0];
            parent = FindOrAddCategoryRow(category);
        }
        row = parent ? m_grid->AppendIn(parent, row) : m_grid->Append(row);
    }
    // Set once the row belongs to the grid, and only when it differs, so a refresh leaves an equal
    // editor alone.
    if (editor && row->GetEditorClass() != editor)
    {
        m_grid->SetPropertyEditor(row, editor);
        m_grid->RefreshProperty(row);
    }
    if (!skipColour)
    {
        // The stripe depends on the row's position under its parent, so this works only after the
        // row was added.
        wxColour colour;
        ApplyPropertyColour(m_data, property, colour);
        if (colour.IsOk())
            m_grid->SetPropertyBackgroundColour(row, colour);
    }
    // Asked again at every refresh, because another property's value may decide it.
    m_grid->EnableProperty(row, !m_data || m_data->IsPropertyEnabled(property));
    if (!isNew)
        m_grid->RefreshProperty(row);
    return true;
}

// True means that the initial property was found and selected, not that the user changed it.
bool wxPropertyEditorCtrl::EditInitialProperty(wxPropertyEditorData* data)
{
    if (!data)
        return false;
    const wxString name = data->GetInitialProperty();
    wbProperty* property = name.empty() ? nullptr : data->FindProperty(name);
    if (!property)
        return false;
    SelectPropertyByName(property->GetLabel(), false);
    EditSelectedProperty(FindFrameOrDialog());
    return true;
}

// The data's own colour comes first. Without one the rows are striped by position: 0 takes the
// alternate colour, 1 the window colour, 2 the alternate again. A property without a row gets the
// window colour.
void wxPropertyEditorCtrl::ApplyPropertyColour(wxPropertyEditorData* data, wbProperty* property, wxColour& colour)
{
    if (data && property)
        colour = data->GetPropertyColour(property->GetName());
    wxPGProperty* row = colour.IsOk() ? nullptr : FindRow(property);
    if (row)
        colour = row->GetIndexInParent() % 2 ? m_windowColour : m_alternateColour;
    if (!colour.IsOk())
        colour = m_windowColour;
}

bool wxPropertyEditorCtrl::GridTextToValue(const wbProperty& property, const wxString& text, wxVariant& value)
{
    // Starts as a copy of the property's variant so that the result keeps its name. After a
    // refusal it still holds the old value.
    value = property.GetVariant();
    const wxString type = property.GetType();
    if (type == wxT("bool"))
        value = text == wxT("1") || text == wxT("true");
    else if (type == wxT("long"))
    {
        // Spaces at both ends are ignored and the rest must be a decimal number: " 12 " gives 12,
        // while "0x10" and empty text are refused.
        long number = 0;
        if (!wxString(text).Trim(true).Trim(false).ToLong(&number, 10))
            return false;
        value = number;
    }
    else if (type == wxT("double"))
    {
        // Either separator is a decimal point; anything else is no number.
        double number = 0;
        if (!DecimalCommaToPoint(wxString(text).Trim(true).Trim(false)).ToCDouble(&number))
            return false;
        value = StringToDouble(text);
    }
    else
        value = text;
    return true;
}

// Reads the property's row and stores its value. A call that arrives while another is running
// returns at once, so refreshing rows during a change cannot start a second one.
void wxPropertyEditorCtrl::ApplyGridValue(wbProperty* property)
{
    const wxRecursionGuard guard(g_applyingGridValue);
    if (guard.IsInside() || !m_data || !property)
        return;
    wxPGProperty* row = FindRow(property);
    if (!row)
        return;
    wxVariant value;
    if (!RowToPropertyValue(*property, row, value, this))
    {
        // Refused: the row shows the value the property kept.
        AddProperty(0, property, true);
        return;
    }
    ChangePropertyValue(m_data, property, value);
}

// The order is a contract with the data object. It hears of the new value while the property still
// has the old one; then the property, its exclusive partner and its linked bools are set. The
// property's own ApplyChange comes last and is the one with true, followed by a single
// OnChangesApplied. The rows are refreshed at the end, when the values are final.
void wxPropertyEditorCtrl::ChangePropertyValue(wxPropertyEditorData* data, wbProperty* property,
                                               const wxVariant& value)
{
    const wxRecursionGuard guard(g_changingValue);
    if (guard.IsInside() || !data || !property)
        return;
    // Copied before SetValue, as ApplyChange needs it after the property has changed.
    const wxVariant old = property->GetVariant();
    data->OnPropertyChange(property, old, value);
    property->SetValue(value);
    // Only setting a member clears the others of its group.
    wbProperty* sibling = property->GetValueAsBool() ? FindSetExclusiveProperty(property) : nullptr;
    if (sibling)
    {
        const wxVariant siblingOld = sibling->GetVariant();
        sibling->SetValue(false);
        data->ApplyChange(sibling, siblingOld, false);
    }
    wxArrayString visited;
    PropagateLinkedBools(property, data, visited);
    data->ApplyChange(property, old, true);
    data->OnChangesApplied();
    AddAllProperties();
}

// Gives the property's value to the bools it names, then to those that they name in turn. The
// visited names end cycles: if A links to B and B back to A, setting A sets B and stops there.
// Unknown names and properties of other types are skipped.
void wxPropertyEditorCtrl::PropagateLinkedBools(wbProperty* property, wxPropertyEditorData* data,
                                                wxArrayString& visited)
{
    if (!property || !data || property->GetType() != wxT("bool"))
        return;
    visited.Add(property->GetName());
    for (const wxString& name : property->GetLinkedNames())
    {
        if (visited.Index(name) != wxNOT_FOUND)
            continue;
        wbProperty* linked = data->FindProperty(name);
        if (!linked || linked->GetType() != wxT("bool"))
            continue;
        const wxVariant old = linked->GetVariant();
        linked->SetValue(property->GetValueAsBool());
        data->ApplyChange(linked, old, false);
        PropagateLinkedBools(linked, data, visited);
    }
}

// Finds the nearest frame or dialog above the control, to serve as the parent of an editing
// dialog.
wxWindow* wxPropertyEditorCtrl::FindFrameOrDialog()
{
    for (wxWindow* window = this; window; window = window->GetParent())
        if (wxDynamicCast(window, wxFrame) || wxDynamicCast(window, wxDialog))
            return window;
    return nullptr;
}

void wxPropertyEditorCtrl::ClearSelection()
{
    m_grid->ClearSelection(true);
    // Runs the events already queued, so those that concern the old rows are handled before the
    // caller removes them.
    if (wxTheApp)
        wxTheApp->ProcessPendingEvents();
}

// The row is handed out even when the result is null, as for a category heading, so callers must
// check both.
wbProperty* wxPropertyEditorCtrl::GetSelectedProperty(wxPGProperty** rowOut)
{
    wxPGProperty* row = m_grid->GetSelection();
    if (rowOut)
        *rowOut = row;
    if (!row || row->IsCategory() || !m_data)
        return nullptr;
    return m_data->FindPropertyByLabel(row->GetName());
}

wbProperty* wxPropertyEditorCtrl::FindSetExclusiveProperty(wbProperty* property)
{
    return m_data ? ::FindSetExclusiveProperty(m_data->GetProperties(), property) : nullptr;
}

wbProperty* wxPropertyEditorCtrl::GetPropertyAt(size_t index)
{
    return m_data && index < m_data->GetCount() ? m_data->GetProperty(index) : nullptr;
}

void wxPropertyEditorCtrl::FitLabelColumn()
{
    const int width = m_grid->GetClientSize().x;
    // A column width chosen by the user wins, but the values keep at least a quarter of the grid:
    // a stored 350 in a grid 400 wide gives 300. The stored width is not reduced, so a wider grid
    // shows 350 again.
    if (m_userSplitter > 0)
    {
        m_grid->SetSplitterPosition(width > 0 ? std::min(m_userSplitter, width - width / 4) : m_userSplitter);
        return;
    }
    // The labels' column fits them, but the values keep at least half the
    // grid: a long label must not squeeze them to a sliver. The grid's own
    // fitting moves the column without painting it again: the grid is
    // repainted, or it shows the names cut at the width it had.
    m_grid->SetSplitterLeft(true);
    // In a grid 400 wide, labels that need 260 are held to 200. A width of zero sets no limit.
    if (width > 0 && m_grid->GetSplitterPosition() > width / 2)
        m_grid->SetSplitterPosition(width / 2);
    m_grid->Refresh();
}

void wxPropertyEditorCtrl::OnColumnDragged(wxPropertyGridEvent& event)
{
    event.Skip();
    // Remembering the position ends the automatic fitting, since FitLabelColumn prefers it from
    // now on.
    m_userSplitter = m_grid->GetSplitterPosition();
}

void wxPropertyEditorCtrl::OnGridSize(wxSizeEvent& event)
{
    event.Skip();
    // After the grid's own handling of the new size.
    CallAfter([this] { FitLabelColumn(); });
}

bool wxPropertyEditorCtrl::SelectPropertyByName(const wxString& name, bool focus)
{
    wxPGProperty* row = m_grid->GetPropertyByName(name);
    if (!row)
        return false;
    // Selecting a row can open its editor and move the focus, so without a wish for focus the
    // window that had it gets it back.
    wxWindow* focused = focus ? nullptr : wxWindow::FindFocus();
    m_grid->SelectProperty(row, focus);
    if (focused)
        focused->SetFocus();
    return true;
}

wxPGProperty* wxPropertyEditorCtrl::FindRow(const wbProperty* property) const
{
    return property ? m_grid->GetPropertyByName(property->GetLabel()) : nullptr;
}

// The three arrays run in parallel and are searched by index, so they must be extended and cleared
// together.
void wxPropertyEditorCtrl::AddCategory(const wxString& name, const wxString& displayName)
{
    m_categoryNames.Add(name);
    m_categoryDisplayNames.Add(displayName.empty() ? name : displayName);
    m_categoryFlags.push_back(1);
}

// A name that was never registered is returned unchanged and serves as its own caption.
wxString wxPropertyEditorCtrl::GetCategoryDisplayName(const wxString& name) const
{
    const int index = m_categoryNames.Index(name);
    return index == wxNOT_FOUND ? name : m_categoryDisplayNames[index];
}

wxString wxPropertyEditorCtrl::GetCategoryName(const wxString& displayName) const
{
    const int index = m_categoryDisplayNames.Index(displayName);
    return index == wxNOT_FOUND ? displayName : m_categoryNames[index];
}

void wxPropertyEditorCtrl::CollectCategories()
{
    if (!m_data)
        return;
    // Replaces the categories registered before. The new ones stand in the order in which the
    // properties first name them, without duplicates.
    ClearCategories();
    for (size_t i = 0; i < m_data->GetCount(); ++i)
    {
        wbProperty* property = m_data->GetProperty(i);
        if (property && !property->GetCategory().empty() && m_categoryNames.Index(property->GetCategory()) == wxNOT_FOUND)
            AddCategory(property->GetCategory());
    }
}

void wxPropertyEditorCtrl::ClearCategories()
{
    m_categoryNames.clear();
    m_categoryDisplayNames.clear();
    m_categoryFlags.clear();
}

// Applies the edit first and sends the event afterwards, so handlers find the property already up
// to date. The event also goes out when the value was refused, and its property is null when no
// label matches.
void wxPropertyEditorCtrl::OnGridPropertyChanged(wxPropertyGridEvent& event)
{
    const wxString name = event.GetProperty() ? event.GetProperty()->GetName() : wxString();
    if (!m_data || name.empty())
        return;
    wbProperty* property = m_data->FindPropertyByLabel(name);
    if (property)
        ApplyGridValue(property);
    wxPropertyEditorCtrlEvent changed(wxEVT_PROPERTY_EDITOR_CHANGED, GetId());
    changed.SetEventObject(this);
    changed.SetPropertyName(name);
    changed.SetProperty(property);
    GetEventHandler()->ProcessEvent(changed);
}

void wxPropertyEditorCtrl::OnGridPropertySelected(wxPropertyGridEvent& event)
{
    if (!m_data || !event.GetProperty())
    {
        event.Skip();
        return;
    }
    const wxString name = event.GetProperty()->GetName();
    wxPropertyEditorCtrlEvent selected(wxEVT_PROPERTY_EDITOR_SELECTED, GetId());
    selected.SetEventObject(this);
    selected.SetPropertyName(name);
    // Null for a category heading, whose row name carries the prefix and so matches no label.
    selected.SetProperty(m_data->FindPropertyByLabel(name));
    if (!GetEventHandler()->ProcessEvent(selected))
        event.Skip();
}

// Takes the same path as a double click on the row, so both open the same editing.
void wxPropertyEditorCtrl::OnEditorButton(wxCommandEvent&)
{
    if (m_data)
        EditSelectedProperty(FindFrameOrDialog());
}

void wxPropertyEditorCtrl::OnPropertyDoubleClick(wxPropertyGridEvent&)
{
    EditSelectedProperty(FindFrameOrDialog());
}
