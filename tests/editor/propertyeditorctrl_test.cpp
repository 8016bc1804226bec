// The reusable property grid: which row each property gets, how row texts
// become values, the order in which a change reaches the data, and the
// dialogs that edit a row's value.
#include <gtest/gtest.h>

#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/propertyeditorctrl.h"
#include "editor/propertyeditordata.h"
#include "editor/valuedialogs.h"
#include "model/property.h"
#include "support/localesupport.h"
#include "editor/pathchoice.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Records what the control tells the data.
class RecordingData : public wxPropertyEditorData
{
public:
    // The variant carries the property's name as well as its value. With an empty kind, the type
    // of the value decides the row. The returned pointer lets a test add choices, links or a
    // category and read the value back later.
    wbProperty* Add(const wxVariant& value, const wxString& kind = wxEmptyString,
                    const wxString& exclusiveGroup = wxEmptyString)
    {
        return m_properties.AddProperty(new wbProperty(wxEmptyString, value, kind, wxEmptyString, exclusiveGroup));
    }

    bool ApplyChange(wbProperty* property, const wxVariant&, bool edited) override
    {
        // The flag is true for the property the user edited and false for one that changed along
        // with it, for example a cleared member of an exclusive group.
        log.push_back("ApplyChange(" + property->GetName().ToStdString() + (edited ? ",true)" : ",false)"));
        return true;
    }
    // This goes into the same log as ApplyChange, so comparing the log also proves that it comes
    // last and once per edit.
    void OnChangesApplied() override { log.push_back("OnChangesApplied"); }

    std::vector<std::string> log;
};

// Each test fills m_data, shows it in a control on the frame, drives the grid or a dialog, and
// then compares the properties, the rows and the log.
class PropertyEditorCtrlTest : public ::testing::Test
{
protected:
    // Rows are made from the data at this moment, so properties are added first; one added later
    // needs another ShowData.
    void Show(long style = 0)
    {
        m_ctrl = new wxPropertyEditorCtrl(m_frame.frame, wxID_ANY, wxDefaultPosition, wxSize(300, 400), style);
        m_ctrl->ShowData(&m_data);
    }

    // Rows are found by property name; the result is null when the property has no row, which
    // several tests check for.
    wxPGProperty* Row(const wxString& label) { return m_ctrl->GetGrid()->GetPropertyByName(label); }

    // A value set in the row as the user would: the grid sends its
    // changed event.
    void Change(const wxString& label, const wxVariant& value)
    {
        // The assertion ends this helper only; the calling test carries on with its own checks.
        ASSERT_TRUE(Row(label)) << label;
        // ChangePropertyValue validates and sends the grid's changed event, which plain value
        // setters do not do. That event is what makes the control write to the data.
        m_ctrl->GetGrid()->ChangePropertyValue(Row(label), value);
    }

    // Opens the selected row's dialog; the answer sees the dialog first.
    bool EditRow(const wxString& label, std::function<int(wxDialog*)> answer)
    {
        // The answerer must exist before the edit starts, as it replies to the dialog that opens
        // during it.
        fwtest::ModalDialogAnswerer dialogs(std::move(answer));
        m_ctrl->SelectPropertyByName(label, false);
        const bool edited = m_ctrl->EditSelectedProperty(m_frame.frame);
        // Exactly one dialog has to open, so this helper does not suit file and folder kinds,
        // which the tests answer through PathChoice.
        EXPECT_EQ(dialogs.Count(), 1);
        return edited;
    }

    // Destroyed after the control: it must outlive its display.
    RecordingData m_data;
    fwtest::TestFrame m_frame{wxSize(400, 500)};
    // The frame owns the control as its child window. The pointer stays null until Show() or the
    // test itself creates one.
    wxPropertyEditorCtrl* m_ctrl = nullptr;
};

TEST_F(PropertyEditorCtrlTest, EachKindAndTypeGetsItsRow)
{
    // The kind takes precedence over the value's type: these first three values are all strings
    // and still get list rows.
    wbProperty* choice = m_data.Add(wxVariant(wxT("wxLEFT"), wxT("Align")), wxT("choice"));
    choice->SetChoices(wxSplit(wxT("wxLEFT|wxRIGHT"), '|'));
    m_data.Add(wxVariant(wxT("b"), wxT("Editable")), wxT("editablechoice"))->SetChoices(wxSplit(wxT("a|b"), '|'));
    m_data.Add(wxVariant(wxT("logo.png"), wxT("Bitmap")), wxT("image"));
    // The L suffix makes this a long variant, which is what leads to an integer row.
    m_data.Add(wxVariant(7L, wxT("Count")));
    m_data.Add(wxVariant(2.5, wxT("Ratio")));
    m_data.Add(wxVariant(true, wxT("Shown")));
    m_data.Add(wxVariant(wxT("a.txt"), wxT("File")), wxT("filename"));
    m_data.Add(wxVariant(wxT("plain"), wxT("Plain")));
    Show();

    struct Case
    {
        const wxChar* label;
        const wxChar* rowClass;
        const wxChar* editor;
    };
    const Case cases[] = {
        {wxT("Align"), wxT("wxEnumProperty"), wxT("Choice")},
        {wxT("Editable"), wxT("wxEditEnumProperty"), wxT("ComboBox")},
        {wxT("Bitmap"), wxT("wxEditEnumProperty"), wxT("ComboBoxAndButton")},
        {wxT("Count"), wxT("wxIntProperty"), wxT("TextCtrl")},
        {wxT("Ratio"), wxT("wxFloatProperty"), wxT("TextCtrl")},
        {wxT("Shown"), wxT("wxBoolProperty"), wxT("CheckBox")},
        {wxT("File"), wxT("wxStringProperty"), wxT("TextCtrlAndButton")},
        {wxT("Plain"), wxT("wxStringProperty"), wxT("TextCtrl")},
    };
    for (const Case& c : cases)
    {
        // The row's class decides how values are held and its editor how they are typed. Both are
        // checked because the same class appears with different editors, as with "Editable" and
        // "Bitmap".
        wxPGProperty* row = Row(c.label);
        ASSERT_TRUE(row) << c.label;
        EXPECT_EQ(wxString(row->GetClassInfo()->GetClassName()), c.rowClass) << c.label;
        EXPECT_EQ(row->GetEditorClass()->GetName(), c.editor) << c.label;
    }
    // The rows must also start out with the properties' values, not merely with the right class.
    EXPECT_EQ(Row(wxT("Align"))->GetValueAsString(), wxT("wxLEFT"));
    EXPECT_EQ(Row(wxT("Editable"))->GetValueAsString(), wxT("b"));
    EXPECT_EQ(Row(wxT("Count"))->GetValue().GetLong(), 7);
    EXPECT_TRUE(Row(wxT("Shown"))->GetValue().GetBool());
}

TEST_F(PropertyEditorCtrlTest, RowTextsBecomeValuesOfThePropertysType)
{
    m_data.Add(wxVariant(false, wxT("Flag")));
    m_data.Add(wxVariant(3L, wxT("Count")));
    m_data.Add(wxVariant(0.5, wxT("Ratio")));
    struct Case
    {
        const wxChar* property;
        const wxChar* text;
        bool accepted;
        const wxChar* value;
    };
    // For a bool, "1" and "true" mean true, and other texts such as "yes" or "True" are accepted
    // as false. Numbers may have blanks around them, but trailing letters refuse the text. A comma
    // counts as a decimal point, so "1,5" becomes 1.5.
    const Case cases[] = {
        {wxT("Flag"), wxT("1"), true, wxT("1")},
        {wxT("Flag"), wxT("true"), true, wxT("1")},
        {wxT("Flag"), wxT("yes"), true, wxT("0")},
        {wxT("Flag"), wxT("True"), true, wxT("0")},
        {wxT("Count"), wxT(" 42 "), true, wxT("42")},
        {wxT("Count"), wxT("4x"), false, wxT("")},
        {wxT("Count"), wxT("abc"), false, wxT("")},
        {wxT("Ratio"), wxT("1,5"), true, wxT("1.5")},
        {wxT("Ratio"), wxT("2.25"), true, wxT("2.25")},
        {wxT("Ratio"), wxT("many"), false, wxT("")},
    };
    for (const Case& c : cases)
    {
        const wbProperty* property = m_data.FindProperty(c.property);
        wxVariant value;
        EXPECT_EQ(wxPropertyEditorCtrl::GridTextToValue(*property, c.text, value), c.accepted) << c.text;
        // After a refusal the value has no meaning, so its name and type are not looked at.
        if (!c.accepted)
            continue;
        // The result carries the property's own name and type, so it can replace the stored value
        // as it is.
        EXPECT_EQ(value.GetName(), c.property);
        EXPECT_EQ(value.GetType(), property->GetType()) << c.text;
        EXPECT_EQ(VariantToString(value), c.value) << c.text;
    }
}

TEST_F(PropertyEditorCtrlTest, NumberRowsTakeNumbersAndKeepTheirValueOtherwise)
{
    // Under this locale the grid writes 1.5 as "1,5", so the conversion has to cope with the
    // user's decimal sign.
    fwtest::CommaDecimalLocale comma;
    ASSERT_TRUE(comma.IsActive());
    wbProperty* ratio = m_data.Add(wxVariant(0.5, wxT("Ratio")));
    wbProperty* count = m_data.Add(wxVariant(3L, wxT("Count")));
    wbProperty* flag = m_data.Add(wxVariant(false, wxT("Flag")));
    Show();

    Change(wxT("Ratio"), wxVariant(1.5));
    EXPECT_DOUBLE_EQ(ratio->GetValueAsDouble(), 1.5);
    // Setting the text from code sends no changed event, so the next line asks the control to
    // carry the row's value over to the property.
    m_ctrl->GetGrid()->SetPropertyValueString(Row(wxT("Ratio")), wxT("1,5"));
    m_ctrl->ApplyGridValue(ratio);
    EXPECT_DOUBLE_EQ(ratio->GetValueAsDouble(), 1.5);

    Change(wxT("Flag"), wxVariant(true));
    EXPECT_TRUE(flag->GetValueAsBool());

    // A text that is no number in a number row is refused with a message;
    // the property and the row keep the old value: typed in the row, and
    // set as the row's text.
    Change(wxT("Count"), wxVariant(9L));
    EXPECT_EQ(count->GetValueAsLong(), 9);
    // From here on message boxes are answered with OK and recorded, so the refusals below cannot
    // block the run.
    fwtest::ScriptedAnswerer answers({}, wxOK);
    // The accepted changes above have filled the log; cleared, it shows whether a refused text
    // reached the data.
    m_data.log.clear();
    // The row has to be selected for its text box to exist, and the box is what the test types
    // into.
    ASSERT_TRUE(m_ctrl->SelectPropertyByName(wxT("Count"), true));
    auto* typed = wxDynamicCast(m_ctrl->GetGrid()->GetEditorControl(), wxTextCtrl);
    ASSERT_TRUE(typed);
    typed->SetValue(wxT("nine"));
    // Leaving the row commits the typed text, just as when the user clicks elsewhere, and this
    // sets off the refusal.
    m_ctrl->ClearSelection();
    EXPECT_EQ(count->GetValueAsLong(), 9);
    EXPECT_EQ(Row(wxT("Count"))->GetValueAsString(), wxT("9"));
    EXPECT_TRUE(m_data.log.empty());
    ASSERT_EQ(answers.Asked().size(), 1u);
    // The message has to quote the rejected text, so the user can see what was refused.
    EXPECT_NE(answers.Asked()[0].message.Find(wxT("\"nine\"")), wxNOT_FOUND) << answers.Asked()[0].message;

    // This puts a string straight into the integer row and skips the editor, so ApplyGridValue has
    // to detect the bad text itself.
    Row(wxT("Count"))->SetValue(wxVariant(wxT("nine")));
    m_ctrl->ApplyGridValue(count);
    EXPECT_EQ(count->GetValueAsLong(), 9);
    EXPECT_EQ(Row(wxT("Count"))->GetValueAsString(), wxT("9"));
    EXPECT_TRUE(m_data.log.empty());
    // The second refusal adds one message of its own to the one from typing.
    EXPECT_EQ(answers.Asked().size(), 2u);
}

TEST_F(PropertyEditorCtrlTest, ChoiceRowsOfIndexesListTheChoices)
{
    // A long value in a choice row is an index counted from 0, so 1 stands for "Right". The
    // "Named" property below has the same choices but stores the text.
    wbProperty* side = m_data.Add(wxVariant(1L, wxT("Side")), wxT("choice"));
    side->SetChoices(wxSplit(wxT("Left|Right|Top"), '|'));
    wbProperty* named = m_data.Add(wxVariant(wxT("Top"), wxT("Named")), wxT("choice"));
    named->SetChoices(wxSplit(wxT("Left|Right|Top"), '|'));
    Show();

    EXPECT_EQ(Row(wxT("Side"))->GetChoices().GetLabels(), wxSplit(wxT("Left|Right|Top"), '|'));
    EXPECT_EQ(Row(wxT("Side"))->GetValueAsString(), wxT("Right"));
    Change(wxT("Side"), wxVariant(2L));
    // The type must stay long: the row shows "Top", but the property keeps the index 2.
    EXPECT_EQ(side->GetType(), wxT("long"));
    EXPECT_EQ(side->GetValueAsLong(), 2);

    // Text values store the choice itself.
    EXPECT_EQ(Row(wxT("Named"))->GetValueAsString(), wxT("Top"));
    // The row reports a choice by index in this case too, and the control turns index 0 into the
    // text "Left" before storing it.
    Change(wxT("Named"), wxVariant(0L));
    EXPECT_EQ(named->GetValueAsString(), wxT("Left"));
}

TEST_F(PropertyEditorCtrlTest, LineBreaksShowAsEscapes)
{
    // Carriage return and line feed are replaced one by one, so the pair becomes two escapes.
    // Unescaping yields line feeds only, so a carriage return does not come back.
    EXPECT_EQ(EscapeLineBreaks(wxT("A\r\nB")), wxT("A\\n\\nB"));
    EXPECT_EQ(EscapeLineBreaks(wxT("A\nB\rC")), wxT("A\\nB\\nC"));
    EXPECT_EQ(UnescapeLineBreaks(wxT("A\\nB\\n")), wxT("A\nB\n"));

    wbProperty* text = m_data.Add(wxVariant(wxT("A\nB"), wxT("Text")), wxT("multiline"));
    wbProperty* other = m_data.Add(wxVariant(wxT("x"), wxT("Other")));
    Show();
    // A grid row has a single line, so a multiline value is shown with the two characters \n in
    // place of the break.
    EXPECT_EQ(Row(wxT("Text"))->GetValueAsString(), wxT("A\\nB"));
    // The typed text holds a backslash and an n; for this kind they are turned into a real line
    // feed on the way to the property.
    Change(wxT("Text"), wxVariant(wxT("C\\nD")));
    EXPECT_EQ(text->GetValueAsString(), wxT("C\nD"));
    // Other kinds keep what was typed.
    Change(wxT("Other"), wxVariant(wxT("C\\nD")));
    EXPECT_EQ(other->GetValueAsString(), wxT("C\\nD"));
}

TEST_F(PropertyEditorCtrlTest, CategoryRows)
{
    m_data.Add(wxVariant(wxT("a"), wxT("Loose")));
    wbProperty* placed = m_data.Add(wxVariant(wxT("b"), wxT("Placed")));
    placed->SetCategory(wxT("Layout"));
    Show(wxPE_CATEGORIES);
    ASSERT_TRUE(Row(wxT("Loose")));
    // "Loose" names no category, and with wxPE_CATEGORIES alone it is placed under
    // "Miscellaneous".
    EXPECT_EQ(Row(wxT("Loose"))->GetParent()->GetLabel(), wxT("Miscellaneous"));
    EXPECT_TRUE(Row(wxT("Loose"))->GetParent()->IsCategory());
    EXPECT_EQ(Row(wxT("Placed"))->GetParent()->GetLabel(), wxT("Layout"));
    // Positions count properties and not category rows: "Placed" is at 1, and the position past
    // the end gives null.
    EXPECT_EQ(m_ctrl->GetPropertyAt(1), placed);
    EXPECT_EQ(m_ctrl->GetPropertyAt(2), nullptr);
    // A category's name from its display name, and the name itself when
    // the table does not hold it.
    m_ctrl->AddCategory(wxT("Sizer"), wxT("Size and place"));
    EXPECT_EQ(m_ctrl->GetCategoryName(wxT("Size and place")), wxT("Sizer"));
    EXPECT_EQ(m_ctrl->GetCategoryDisplayName(wxT("Sizer")), wxT("Size and place"));
    EXPECT_EQ(m_ctrl->GetCategoryName(wxT("Elsewhere")), wxT("Elsewhere"));

    // Built up front, categories hold only the properties that name them;
    // uncategorised ones go under "Properties" when it exists.
    m_ctrl->Destroy();
    Show(wxPE_CATEGORIES | wxPE_NO_MARGIN);
    // No property names the category "Properties" yet, so with this style "Loose" has nowhere to
    // go and gets no row.
    EXPECT_FALSE(Row(wxT("Loose")));
    EXPECT_EQ(Row(wxT("Placed"))->GetParent()->GetLabel(), wxT("Layout"));
    // A property that names "Properties" brings the category into being, and the next ShowData
    // then finds a place for "Loose" there too.
    m_data.Add(wxVariant(wxT("c"), wxT("Listed")))->SetCategory(wxT("Properties"));
    m_ctrl->ShowData(&m_data);
    ASSERT_TRUE(Row(wxT("Loose")));
    EXPECT_EQ(Row(wxT("Loose"))->GetParent()->GetLabel(), wxT("Properties"));
}

TEST_F(PropertyEditorCtrlTest, PropertiesTheClassDoesNotDefineAreKeptWithoutRows)
{
    m_data.Add(wxVariant(wxT("a"), wxT("Known")));
    // Such a property stays in the data with its value, so showing an element in the grid does not
    // lose it.
    m_data.Add(wxVariant(wxT("from a newer version"), wxT("Unknown")))->SetDefinedByClass(false);
    Show();
    EXPECT_TRUE(Row(wxT("Known")));
    EXPECT_FALSE(Row(wxT("Unknown")));
    ASSERT_TRUE(m_data.FindProperty(wxT("Unknown")));
    EXPECT_EQ(m_data.FindProperty(wxT("Unknown"))->GetValueAsString(), wxT("from a newer version"));
    // The explicit request for all rows must pass over the property as well.
    m_ctrl->AddAllProperties();
    EXPECT_FALSE(Row(wxT("Unknown")));
}

TEST_F(PropertyEditorCtrlTest, SettingAnExclusiveBoolClearsTheOtherFirst)
{
    // The two share the group "Align", in which at most one member is meant to be true.
    wbProperty* left = m_data.Add(wxVariant(true, wxT("Left")), wxEmptyString, wxT("Align"));
    wbProperty* right = m_data.Add(wxVariant(false, wxT("Right")), wxEmptyString, wxT("Align"));
    Show();
    Change(wxT("Right"), wxVariant(true));
    EXPECT_TRUE(right->GetValueAsBool());
    EXPECT_FALSE(left->GetValueAsBool());
    EXPECT_FALSE(Row(wxT("Left"))->GetValue().GetBool());
    // The old member is cleared and reported before the new one, with false because the user did
    // not edit it. OnChangesApplied follows once for the whole change.
    const std::vector<std::string> expected = {"ApplyChange(Left,false)", "ApplyChange(Right,true)",
                                               "OnChangesApplied"};
    EXPECT_EQ(m_data.log, expected);

    // Clearing a member touches no other.
    m_data.log.clear();
    Change(wxT("Right"), wxVariant(false));
    // Clearing leaves the group with no member set, which is allowed, so "Left" does not appear in
    // the log.
    EXPECT_EQ(m_data.log, std::vector<std::string>({"ApplyChange(Right,true)", "OnChangesApplied"}));
}

TEST_F(PropertyEditorCtrlTest, LinkedBoolsFollowAndAreVisitedOnce)
{
    wbProperty* first = m_data.Add(wxVariant(false, wxT("First")));
    wbProperty* second = m_data.Add(wxVariant(false, wxT("Second")));
    // The links point both ways and form a circle, so following them without noting what was
    // visited would never end.
    first->AddLinkedName(wxT("Second"));
    second->AddLinkedName(wxT("First"));
    Show();
    Change(wxT("First"), wxVariant(true));
    EXPECT_TRUE(second->GetValueAsBool());
    EXPECT_TRUE(Row(wxT("Second"))->GetValue().GetBool());
    // The linked property is reported before the edited one, and each appears once although
    // "Second" links back to "First".
    const std::vector<std::string> expected = {"ApplyChange(Second,false)", "ApplyChange(First,true)",
                                               "OnChangesApplied"};
    EXPECT_EQ(m_data.log, expected);
}

TEST_F(PropertyEditorCtrlTest, RowsAreColouredAlternatelyWhenTheDataGivesNoColour)
{
    class UncolouredData : public RecordingData
    {
    public:
        // An invalid colour tells the control that the data has no preference, so the control
        // falls back on its own striping.
        wxColour GetPropertyColour(const wxString&) override { return wxColour(); }
        bool IsPropertyEnabled(wbProperty* property) override { return property->GetName() != wxT("Fixed"); }
    };
    UncolouredData data;
    data.Add(wxVariant(wxT("a"), wxT("Zero")));
    data.Add(wxVariant(wxT("b"), wxT("One")));
    data.Add(wxVariant(wxT("c"), wxT("Fixed")));
    // Show() always displays m_data, so the control is made by hand for this other data object.
    m_ctrl = new wxPropertyEditorCtrl(m_frame.frame);
    m_ctrl->ShowData(&data);
    // Row 0 is grey and row 1 has the window colour, so the stripes start with grey on even rows.
    EXPECT_EQ(Row(wxT("Zero"))->GetCell(0).GetBgCol(), wxColour(240, 240, 240));
    EXPECT_EQ(Row(wxT("One"))->GetCell(0).GetBgCol(), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    EXPECT_FALSE(Row(wxT("Fixed"))->IsEnabled());
    EXPECT_TRUE(Row(wxT("One"))->IsEnabled());
    // A refresh keeps the colour.
    m_ctrl->UpdateProperty(data.FindProperty(wxT("Zero")));
    EXPECT_EQ(Row(wxT("Zero"))->GetCell(0).GetBgCol(), wxColour(240, 240, 240));
    // The data is a local and is destroyed before the frame and its control, so the control has to
    // let go of it here.
    m_ctrl->ShowData(nullptr);
}

TEST_F(PropertyEditorCtrlTest, ChangesAndSelectionsAreReported)
{
    wbProperty* name = m_data.Add(wxVariant(wxT("a"), wxT("Name")));
    Show();
    std::vector<wxString> changed;
    std::vector<wxString> selected;
    // The handlers sit on the control and not on the grid, so they show that grid events are
    // passed on as the control's own events.
    m_ctrl->Bind(wxEVT_PROPERTY_EDITOR_CHANGED, [&](wxPropertyEditorCtrlEvent& event) {
        EXPECT_EQ(event.GetProperty(), name);
        changed.push_back(event.GetPropertyName());
    });
    m_ctrl->Bind(wxEVT_PROPERTY_EDITOR_SELECTED, [&](wxPropertyEditorCtrlEvent& event) {
        selected.push_back(event.GetPropertyName());
    });
    Change(wxT("Name"), wxVariant(wxT("b")));
    EXPECT_EQ(changed, std::vector<wxString>({wxT("Name")}));
    EXPECT_EQ(name->GetValueAsString(), wxT("b"));
    // Selecting from code sends no selected event, so the event a user's click would cause is
    // built by hand below. The single entry expected at the end confirms that this call added
    // none.
    m_ctrl->GetGrid()->SelectProperty(Row(wxT("Name")), false);
    wxPropertyGridEvent event(wxEVT_PG_SELECTED, m_ctrl->GetGrid()->GetId());
    event.SetPropertyGrid(m_ctrl->GetGrid());
    event.SetProperty(Row(wxT("Name")));
    event.SetEventObject(m_ctrl->GetGrid());
    m_ctrl->GetGrid()->GetEventHandler()->ProcessEvent(event);
    EXPECT_EQ(selected, std::vector<wxString>({wxT("Name")}));
}

// --- the data's dialogs ----------------------------------------------------

TEST_F(PropertyEditorCtrlTest, MultiLineTextKeepsItsLineFeedAndShowsAnEscape)
{
    wbProperty* text = m_data.Add(wxVariant(wxT("one\ntwo"), wxT("Text")), wxT("multiline"));
    Show();
    // The lambda plays the user: it checks the dialog, types into it and returns the button that
    // closes it.
    EXPECT_TRUE(EditRow(wxT("Text"), [](wxDialog* dialog) {
        auto* editor = wxDynamicCast(dialog, wxMultiLineTextEditor);
        EXPECT_TRUE(editor);
        EXPECT_EQ(dialog->GetTitle(), wxT("Edit Text Property"));
        auto* control = wxDynamicCast(dialog->FindWindow(wxT("text")), wxTextCtrl);
        // The dialog gets the real line feed, whereas the row shows the escape.
        EXPECT_EQ(control->GetValue(), wxT("one\ntwo"));
        control->SetValue(wxT("three\nfour"));
        // The return value only stands in for the OK button, so the transfer that pressing it
        // would cause is done here.
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }));
    EXPECT_EQ(text->GetValueAsString(), wxT("three\nfour"));
    EXPECT_EQ(Row(wxT("Text"))->GetValueAsString(), wxT("three\\nfour"));

    // Cancelled, nothing changes.
    EXPECT_FALSE(EditRow(wxT("Text"), [](wxDialog*) { return wxID_CANCEL; }));
    EXPECT_EQ(text->GetValueAsString(), wxT("three\nfour"));
}

TEST_F(PropertyEditorCtrlTest, ColourOpensOnTheValueAndStoresUpperCaseDigits)
{
    // The value is six hex digits without a prefix, two for each channel, in lower case on
    // purpose.
    wbProperty* colour = m_data.Add(wxVariant(wxT("0a0b0c"), wxT("Colour")), wxT("colour"));
    Show();
    wxColour shown;
    EXPECT_TRUE(EditRow(wxT("Colour"), [&](wxDialog* dialog) {
        auto* chooser = wxDynamicCast(dialog, wxColourDialog);
        EXPECT_TRUE(chooser);
        if (chooser)
            shown = chooser->GetColourData().GetColour();
        return wxID_OK;
    }));
    EXPECT_EQ(shown, wxColour(10, 11, 12));
    // The colour is unchanged, but the accepted value is written back with upper-case digits: 10,
    // 11, 12 gives "0A0B0C".
    EXPECT_EQ(colour->GetValueAsString(), wxT("0A0B0C"));

    struct Case
    {
        const wxChar* text;
        bool read;
        wxColour colour;
    };
    // In "12345z" reading stops at the z, and the number 0x12345 is split as 01, 23, 45. "red"
    // does not begin with a hex digit, and "1234567" is longer than six characters.
    const Case cases[] = {
        {wxT("FF0000"), true, wxColour(255, 0, 0)},
        {wxT("12345z"), true, wxColour(0x01, 0x23, 0x45)},
        {wxT("red"), false, wxColour()},
        {wxT("1234567"), false, wxColour()},
    };
    for (const Case& c : cases)
    {
        wxColour read;
        EXPECT_EQ(ColourFromHexValue(c.text, read), c.read) << c.text;
        // After a refusal the colour must still be the invalid one it started as.
        EXPECT_EQ(read, c.colour) << c.text;
    }
}

TEST_F(PropertyEditorCtrlTest, TheColourChooserStartsAtTheColourUnderItsCaption)
{
    wxString title;
    wxColour shown;
    {
        // The block limits this answerer's life, so the one that cancels further down does not
        // overlap with it.
        fwtest::ModalDialogAnswerer ok([&](wxDialog* dialog) {
            title = dialog->GetTitle();
            if (auto* chooser = wxDynamicCast(dialog, wxColourDialog))
                shown = chooser->GetColourData().GetColour();
            return wxID_OK;
        });
        // OK without touching the dialog returns the starting colour, which shows that it was
        // handed in and read back.
        EXPECT_EQ(ChooseColourEx(nullptr, wxColour(1, 2, 3), wxT("Pick one")), wxColour(1, 2, 3));
        EXPECT_EQ(ok.Count(), 1);
    }
    EXPECT_EQ(title, wxT("Pick one"));
    EXPECT_EQ(shown, wxColour(1, 2, 3));
    fwtest::ModalDialogAnswerer cancel([](wxDialog*) { return wxID_CANCEL; });
    // Cancelling is reported as an invalid colour, so callers test IsOk() before they use the
    // result.
    EXPECT_FALSE(ChooseColourEx(nullptr, wxColour(1, 2, 3), wxT("Pick one")).IsOk());
}

TEST_F(PropertyEditorCtrlTest, FileNameOffersTheNameAndStoresThePathChosen)
{
    wbProperty* file = m_data.Add(wxVariant(wxT("/data/old/a.txt"), wxT("File")), wxT("filename"));
    Show();
    // File and folder questions go to the scripted answerer and not to a modal dialog, so EditRow
    // and its dialog count are not used here.
    fwtest::PathChoice choice(wxT("/data/new/b.txt"));
    m_ctrl->SelectPropertyByName(wxT("File"), false);
    EXPECT_TRUE(m_ctrl->EditSelectedProperty(m_frame.frame));
    // Only the file name is offered: the folder stays empty although the stored value has one. The
    // path chosen is stored whole.
    EXPECT_EQ(choice.offeredFolder, wxT(""));
    EXPECT_EQ(choice.offeredFile, wxT("a.txt"));
    EXPECT_EQ(file->GetValueAsString(), wxT("/data/new/b.txt"));
}

TEST_F(PropertyEditorCtrlTest, PathOffersTheFolderAndStoresTheOneChosen)
{
    wbProperty* path = m_data.Add(wxVariant(wxT("/data/old"), wxT("Folder")), wxT("path"));
    Show();
    {
        // The block ends the first answerer before the cancelling one is made below.
        fwtest::PathChoice choice(wxT("/data/new"));
        m_ctrl->SelectPropertyByName(wxT("Folder"), false);
        EXPECT_TRUE(m_ctrl->EditSelectedProperty(m_frame.frame));
        EXPECT_EQ(choice.offeredFolder, wxT("/data/old"));
        EXPECT_EQ(path->GetValueAsString(), wxT("/data/new"));
    }
    // An empty path is how the question reports a cancel. The row is still selected from the edit
    // above, so no new selection is needed.
    fwtest::PathChoice cancelled(wxEmptyString);
    EXPECT_FALSE(m_ctrl->EditSelectedProperty(m_frame.frame));
    EXPECT_EQ(path->GetValueAsString(), wxT("/data/new"));
}

TEST_F(PropertyEditorCtrlTest, TheInitialPropertysDialogOpensAtOnce)
{
    class StartingData : public RecordingData
    {
    public:
        // Naming a property here makes EditInitialProperty open its dialog without the user
        // selecting a row.
        wxString GetInitialProperty() override { return wxT("Folder"); }
    };
    StartingData data;
    wbProperty* path = data.Add(wxVariant(wxT("/a"), wxT("Folder")), wxT("path"));
    m_ctrl = new wxPropertyEditorCtrl(m_frame.frame);
    m_ctrl->ShowData(&data);
    fwtest::PathChoice choice(wxT("/b"));
    // Nothing is selected beforehand; the call finds the row by the name the data gives and then
    // edits it like any other.
    EXPECT_TRUE(m_ctrl->EditInitialProperty(&data));
    EXPECT_EQ(path->GetValueAsString(), wxT("/b"));
    EXPECT_EQ(data.log, std::vector<std::string>({"ApplyChange(Folder,true)", "OnChangesApplied"}));
    // m_data names no initial property, so there is nothing to edit and the result is false.
    EXPECT_FALSE(m_ctrl->EditInitialProperty(&m_data));
    // The control outlives the local data and must drop it before the test returns.
    m_ctrl->ShowData(nullptr);
}

TEST_F(PropertyEditorCtrlTest, ListKindsHaveNoDialogUnlessEditable)
{
    m_data.Add(wxVariant(wxT("a"), wxT("Choice")), wxT("choice"));
    m_data.Add(wxVariant(wxT("a"), wxT("Editable")), wxT("editablechoice"));
    m_data.Add(wxVariant(wxT("a"), wxT("FileList")), wxT("editablechoicefilename"));
    m_data.Add(wxVariant(wxT("a"), wxT("Lines")), wxT("multilinechoice"));
    m_data.Add(wxVariant(wxT("a"), wxT("Plain")));
    Show();
    // The flag says whether the kind has a dialog. A plain list or text is edited in its row and
    // has none, while a list of file names or of multi-line texts does.
    const std::pair<const wxChar*, bool> cases[] = {{wxT("Choice"), false},  {wxT("Editable"), false},
                                                    {wxT("FileList"), true}, {wxT("Lines"), true},
                                                    {wxT("Plain"), false}};
    for (const auto& c : cases)
    {
        // The question is asked once by property and once through the selection, and the two
        // answers have to agree.
        EXPECT_EQ(m_ctrl->IsTextEditable(m_data.FindProperty(c.first)), c.second) << c.first;
        m_ctrl->SelectPropertyByName(c.first, false);
        EXPECT_EQ(m_ctrl->IsSelectedTextEditable(), c.second) << c.first;
    }
    EXPECT_EQ(Row(wxT("Lines"))->GetEditorClass()->GetName(), wxT("ComboBoxAndButton"));
}

TEST_F(PropertyEditorCtrlTest, TheRowsEditorButtonOpensTheDialog)
{
    wbProperty* lines = m_data.Add(wxVariant(wxT("a"), wxT("Lines")), wxT("multilinechoice"));
    lines->SetChoices(wxSplit(wxT("a|b"), '|'));
    Show();
    // The frame is laid out first, so that the row's box and button get real positions to compare.
    m_ctrl->GetParent()->Layout();
    // Selecting the row creates its editor controls, which do not exist before that.
    ASSERT_TRUE(m_ctrl->SelectPropertyByName(wxT("Lines"), true));
    wxWindow* combo = m_ctrl->GetGrid()->GetEditorControl();
    wxWindow* button = m_ctrl->GetGrid()->GetEditorControlSecondary();
    ASSERT_TRUE(combo && button);
    EXPECT_TRUE(button->IsShown());
    // The button sits at the right end of the value column, after the box.
    EXPECT_LE(combo->GetRect().GetRight(), button->GetRect().GetLeft());

    fwtest::ModalDialogAnswerer dialogs([](wxDialog* dialog) {
        auto* text = wxDynamicCast(dialog->FindWindow(wxT("text")), wxTextCtrl);
        text->SetValue(wxT("x\ny"));
        dialog->TransferDataFromWindow();
        return wxID_OK;
    });
    // The click is sent as a command event from the button, so the grid handles it as it would a
    // real one.
    wxCommandEvent click(wxEVT_BUTTON, button->GetId());
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
    // The dialog need not open inside the click's handler, so events are run until it has been
    // answered, for two seconds at most.
    fwtest::RunEventsUntil([&] { return dialogs.Count() > 0; }, 2000);
    EXPECT_EQ(dialogs.Count(), 1);
    EXPECT_EQ(lines->GetValueAsString(), wxT("x\ny"));
}

TEST(PropertyEditorData, FindsTheSetMemberOfAnExclusiveGroup)
{
    // The search works on a bare property list, with no control or data object behind it.
    wbProperties properties;
    wbProperty* left = properties.AddProperty(new wbProperty(wxEmptyString, wxVariant(false, wxT("Left")),
                                                             wxEmptyString, wxEmptyString, wxT("Align")));
    wbProperty* right = properties.AddProperty(new wbProperty(wxEmptyString, wxVariant(true, wxT("Right")),
                                                              wxEmptyString, wxEmptyString, wxT("Align")));
    // This one is set too, but its group is "Border", so a search that ignored the group could
    // return it.
    properties.AddProperty(new wbProperty(wxEmptyString, wxVariant(true, wxT("Other")), wxEmptyString,
                                          wxEmptyString, wxT("Border")));
    wbProperty* loose = properties.AddProperty(new wbProperty(wxEmptyString, wxVariant(true, wxT("Loose"))));
    EXPECT_EQ(FindSetExclusiveProperty(properties, left), right);
    // The property asked about is never its own answer: "Right" is the set member, and no other is
    // set.
    EXPECT_EQ(FindSetExclusiveProperty(properties, right), nullptr);
    // An empty group name means no group, so properties without one do not exclude each other.
    EXPECT_EQ(FindSetExclusiveProperty(properties, loose), nullptr);
    // A null proxy gives null. The cast is needed to choose the overload that takes a proxy.
    EXPECT_EQ(FindSetExclusiveProperty(static_cast<wbProxy*>(nullptr), left), nullptr);
}
}  // namespace

// The value column stays usable: a long label takes at most half the grid,
// and the border the user dragged stays where they put it when the next
// element's rows are shown.
TEST_F(PropertyEditorCtrlTest, TheValueColumnKeepsHalfTheGridAndTheUsersWidth)
{
    m_data.Add(wxVariant(wxT("x"), wxT("A very long property label that would take the whole width")));
    m_data.Add(wxVariant(wxT("y"), wxT("Short")));
    Show();
    // The frame has to be visible and its events run before the grid has a real client width to
    // measure.
    m_frame.frame->Show();
    fwtest::RunEventsFor(100);
    wxPropertyGrid* grid = m_ctrl->GetGrid();
    const int width = grid->GetClientSize().x;
    ASSERT_GT(width, 100);
    EXPECT_LE(grid->GetSplitterPosition(), width / 2);

    // Moving the splitter from code does not count as a drag, so the event that ends a user's drag
    // is sent by hand afterwards. That event is how the control learns to keep the width.
    grid->SetSplitterPosition(80);
    wxPropertyGridEvent dragged(wxEVT_PG_COL_END_DRAG, grid->GetId());
    dragged.SetEventObject(grid);
    // Column 0 is the label column, whose right edge is the border being moved.
    dragged.SetColumn(0);
    grid->GetEventHandler()->ProcessEvent(dragged);
    // Showing data again builds the rows anew, which is when an automatic fit could move the
    // border away from 80.
    m_ctrl->ShowData(&m_data);
    fwtest::RunEventsFor(50);
    EXPECT_EQ(80, grid->GetSplitterPosition());
    m_ctrl->ShowData(nullptr);
}

// A grid made small, as a settings page makes it before its page is laid
// out, shows its names whole once it has its room, and paints them so.
TEST_F(PropertyEditorCtrlTest, TheNamesShowWholeOnceTheGridHasItsRoom)
{
    // Rows as the Global Defaults page has them: ticks and texts.
    const wxString labels[] = {wxT("Translate strings"), wxT("Extract strings to separate include file"),
                               wxT("Use help text for tooltips"), wxT("External symbol filenames")};
    m_data.Add(wxVariant(true, labels[0]));
    m_data.Add(wxVariant(false, labels[1]));
    m_data.Add(wxVariant(true, labels[2]));
    m_data.Add(wxVariant(wxT(""), labels[3]));
    // The control starts too narrow for the longest label, so the first fit of the name column
    // cannot be the final one.
    m_ctrl = new wxPropertyEditorCtrl(m_frame.frame, wxID_ANY, wxDefaultPosition, wxSize(200, 150), wxNO_BORDER | 0x20);
    m_ctrl->ShowData(&m_data);
    wxPropertyGrid* grid = m_ctrl->GetGrid();
    // The name column the user sees is the one the grid last painted.
    int painted = -1;
    grid->Bind(wxEVT_PAINT, [&painted, grid](wxPaintEvent& event) {
        // The position is recorded at paint time, since a splitter moved after the last paint
        // would leave the old picture on the screen.
        painted = grid->GetSplitterPosition();
        // Skipping passes the event on to the grid's own handler, which does the actual drawing.
        event.Skip();
    });
    m_frame.frame->Show();
    fwtest::RunEventsFor(100);
    // The control now gets its room, and the time allowed below lets the new fit and the repaint
    // take place.
    m_ctrl->SetSize(wxSize(560, 300));
    fwtest::RunEventsFor(300);
    // The recorded position starts at -1, so this also fails when the grid was not painted at all.
    EXPECT_EQ(painted, grid->GetSplitterPosition());
    // Above 500 pixels the labels have room within half the grid, so the limit on the name column
    // is not what cuts them.
    ASSERT_GT(grid->GetClientSize().x, 500);
    // A label shows whole when the splitter lies at or beyond the margin plus the width of the
    // label's text.
    for (const wxString& label : labels)
        EXPECT_GE(grid->GetSplitterPosition(), grid->GetMarginWidth() + grid->GetTextExtent(label).x)
            << label << " in a grid " << grid->GetClientSize().x;
    m_ctrl->ShowData(nullptr);
}
