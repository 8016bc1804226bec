// The table properties dialog on a real rich-text control: its pages edit
// the working record, OK applies the changes as one undoable step, and the
// border preview reacts to clicks as a user's.
#include <gtest/gtest.h>

#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/richtext/richtextxml.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>

#include "support/uisupport.h"
#include "widgets/richtexttableborderpreview.h"
#include "widgets/richtexttableborderspage.h"
#include "widgets/richtexttablepages.h"
#include "widgets/richtexttablepropertiesdialog.h"

using namespace fwtest;

namespace
{
// The defaults give the 1 pixel black line that the Outline button is expected to draw in the
// first test.
wxTextAttrBorder BlackLine(int style, int width = 1, wxTextAttrUnits units = wxTEXT_ATTR_UNITS_PIXELS)
{
    wxTextAttrBorder border;
    border.SetStyle(style);
    border.SetColour(0x000000);
    border.GetWidth().SetValue(width, units);
    return border;
}

// A control holding a 3x3 table, its cells numbered 1 to 9.
struct ControlFixture
{
    // The history is cleared after the text and the table are written, so CanUndo starts false and
    // reports only what a dialog adds. The numbers go straight into the cells, past the command
    // processor: row 1, column 2 gets 1 * 3 + 2 + 1 = 6.
    ControlFixture()
    {
        ctrl = new wxRichTextCtrl(frame.frame, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(380, 280));
        ctrl->WriteText(wxT("Before the table"));
        ctrl->Newline();
        ctrl->WriteTable(3, 3);
        ctrl->GetCommandProcessor()->ClearCommands();
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                Table()->GetCell(row, column)->AddParagraph(wxString::Format(wxT("%d"), row * 3 + column + 1));
    }

    // Searches the top-level paragraphs for the first table on every call instead of keeping a
    // pointer, so nothing stale is used after an apply, undo or redo. Callers dereference the
    // result unchecked and rely on the constructor having written a table.
    wxRichTextTable* Table() const
    {
        for (wxRichTextObjectList::compatibility_iterator node = ctrl->GetBuffer().GetChildren().GetFirst(); node;
             node = node->GetNext())
        {
            // wxDynamicCast gives null for an object of another class, so other children of the
            // buffer are passed over.
            auto* paragraph = wxDynamicCast(node->GetData(), wxRichTextParagraph);
            if (!paragraph)
                continue;
            for (wxRichTextObjectList::compatibility_iterator child = paragraph->GetChildren().GetFirst(); child;
                 child = child->GetNext())
                if (auto* table = wxDynamicCast(child->GetData(), wxRichTextTable))
                    return table;
        }
        return nullptr;
    }

    // Fetch this again after each change to the document rather than holding the reference, since
    // it points into the table found at the time of the call.
    wxTextAttrBorders& Borders(int row, int column)
    {
        return Table()->GetCell(row, column)->GetAttributes().GetTextBoxAttr().GetBorder();
    }

    // The whole buffer as saved text serves as a snapshot. Comparing two of them covers content,
    // attributes and properties at once, including cells a test does not name.
    std::string Xml()
    {
        wxRichTextXMLHandler handler;
        wxStringOutputStream stream;
        handler.SaveFile(&ctrl->GetBuffer(), stream);
        return stream.GetString().ToStdString();
    }

    // A dialog on the table as the edit operation makes it, its pages filled.
    std::unique_ptr<wxRichTextTablePropertiesDialog> Open(int firstColumn, int lastColumn, int firstRow,
                                                          int lastRow, bool editable = true)
    {
        // The table range and the editable flag are set before Create builds the window. The
        // dialog is not shown here, so InitDialog is called by hand to move the record into the
        // controls.
        auto dialog = std::make_unique<wxRichTextTablePropertiesDialog>();
        dialog->SetTable(Table(), firstColumn, lastColumn, firstRow, lastRow);
        dialog->SetEditable(editable);
        dialog->Create(frame.frame, ID_RICHTEXTTABLEPROPERTIESDIALOG, wxT("Table Properties"));
        dialog->InitDialog();
        return dialog;
    }

    std::unique_ptr<wxRichTextTablePropertiesDialog> OpenWhole() { return Open(0, 2, 0, 2); }

    // What OK does, then what the edit operation does after it.
    bool Confirm(wxRichTextTablePropertiesDialog& dialog)
    {
        // Validation comes first, then the controls are read into the record, and only then can
        // HasChanges see the edits. Without a change ApplyToTable is not called, so false means
        // that nothing was applied.
        EXPECT_TRUE(dialog.Validate());
        EXPECT_TRUE(dialog.TransferDataFromWindow());
        return dialog.HasChanges() && dialog.ApplyToTable(ctrl);
    }

    // Parent of the control and of every dialog opened here. Tests declare their dialogs after the
    // fixture, so these are destroyed first; the other way round the frame would delete a dialog
    // that its unique_ptr still owns.
    TestFrame frame;
    wxRichTextCtrl* ctrl = nullptr;
};

// Gives null when the id is absent or belongs to another class. Most callers dereference at once,
// so the id and the type have to match.
template <typename T>
T* Find(wxWindow* dialog, int id)
{
    return wxDynamicCast(dialog->FindWindow(id), T);
}

// Processes the event synchronously, without a mouse or an event loop. As a command event it
// travels from the button up to its parents, so a handler on the page sees it. The id must exist
// in the window.
void ClickButton(wxWindow* window, int id)
{
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(window->FindWindow(id));
    window->FindWindow(id)->GetEventHandler()->ProcessEvent(event);
}
}  // namespace

TEST(RichTextTablePropertiesDialog, NothingChangedAppliesNothingAndAnOutlineIsOneUndoableStep)
{
    ControlFixture fixture;
    // Both cells lie outside the range of columns 0 to 1 and rows 1 to 2, but these borders touch
    // its top and right edges. Each covers only part of its edge, and the outline has to replace
    // both.
    fixture.Borders(0, 0).GetBottom() = BlackLine(wxTEXT_BOX_ATTR_BORDER_DASHED, 2);
    fixture.Borders(1, 2).GetLeft() = BlackLine(wxTEXT_BOX_ATTR_BORDER_DOTTED, 3);
    const std::string before = fixture.Xml();

    {
        // Opening and confirming without an edit must leave neither a changed attribute nor an
        // undo step behind.
        auto dialog = fixture.Open(0, 1, 1, 2);
        EXPECT_FALSE(fixture.Confirm(*dialog));
        EXPECT_EQ(fixture.Xml(), before);
        EXPECT_FALSE(fixture.ctrl->CanUndo());
    }

    auto dialog = fixture.Open(0, 1, 1, 2);
    ClickButton(dialog.get(), wxRichTextTablePropertiesBordersPage::ID_OUTLINE);
    EXPECT_TRUE(fixture.Confirm(*dialog));
    ASSERT_TRUE(fixture.ctrl->CanUndo());
    // The name belongs to the one command that holds the whole change.
    EXPECT_EQ(fixture.ctrl->GetCommandProcessor()->GetCurrentCommand()->GetName(), wxT("Change Table Properties"));
    const std::string after = fixture.Xml();
    EXPECT_NE(after, before);
    const wxTextAttrBorder solid = BlackLine(wxTEXT_BOX_ATTR_BORDER_SOLID);
    for (int row = 1; row <= 2; ++row)
    {
        EXPECT_TRUE(fixture.Borders(row, 0).GetLeft() == solid);
        EXPECT_TRUE(fixture.Borders(row, 1).GetRight() == solid);
        // The neighbours' facing borders go: the edge is drawn once.
        EXPECT_FALSE(fixture.Borders(row, 2).GetLeft().IsValid());
        // Outline leaves no line between the cells inside.
        EXPECT_EQ(fixture.Borders(row, 0).GetRight().GetStyle(), wxTEXT_BOX_ATTR_BORDER_NONE);
    }
    // Row 1 is the first row of the range and row 2 the last, so the top line is stored in row 1
    // and the facing bottom borders of row 0 disappear.
    for (int column = 0; column <= 1; ++column)
    {
        EXPECT_TRUE(fixture.Borders(1, column).GetTop() == solid);
        EXPECT_TRUE(fixture.Borders(2, column).GetBottom() == solid);
        EXPECT_FALSE(fixture.Borders(0, column).GetBottom().IsValid());
    }
    // Cell (0, 2) meets the range only at a corner. It must keep a default border, without even an
    // explicit "no line".
    EXPECT_TRUE(fixture.Borders(0, 2).GetBottom() == wxTextAttrBorder());

    // One Undo has to bring back everything, including the neighbours' dashed and dotted borders
    // that the outline removed.
    fixture.ctrl->Undo();
    EXPECT_EQ(fixture.Xml(), before);
    fixture.ctrl->Redo();
    EXPECT_EQ(fixture.Xml(), after);
}

TEST(RichTextTablePropertiesDialog, TheTablePageEditsHeaderRowsAndHeaderCells)
{
    ControlFixture fixture;
    fixture.Table()->GetProperties().SetProperty(wxT("HeaderRows"), 3L);
    // One header cell out of nine makes the state mixed.
    fixture.Table()->GetCell(0, 0)->GetProperties().SetProperty(wxT("CellHeader"), true);
    auto dialog = fixture.OpenWhole();
    auto* repeat = Find<wxCheckBox>(dialog.get(), 11529);
    EXPECT_TRUE(repeat->GetValue());
    EXPECT_EQ(Find<wxSpinCtrl>(dialog.get(), 11530)->GetValue(), 3);
    // Some header cells: undetermined, and left so it changes no cell.
    EXPECT_EQ(Find<wxCheckBox>(dialog.get(), 11542)->Get3StateValue(), wxCHK_UNDETERMINED);
    // Only the check box changes. Unchecked it stands for 0 header rows, whatever number the spin
    // control still shows.
    repeat->SetValue(false);
    EXPECT_TRUE(fixture.Confirm(*dialog));
    EXPECT_EQ(fixture.Table()->GetProperties().GetPropertyLong(wxT("HeaderRows")), 0);
    EXPECT_TRUE(fixture.Table()->GetCell(0, 0)->GetProperties().GetPropertyBool(wxT("CellHeader")));
    EXPECT_FALSE(fixture.Table()->GetCell(0, 1)->GetProperties().HasProperty(wxT("CellHeader")));

    auto again = fixture.OpenWhole();
    EXPECT_FALSE(Find<wxCheckBox>(again.get(), 11529)->GetValue());
    // With 0 stored, the spin control shows 1 instead of 0.
    EXPECT_EQ(Find<wxSpinCtrl>(again.get(), 11530)->GetValue(), 1);
    auto* page = wxDynamicCast(again->FindPage(wxCLASSINFO(wxRichTextTablePropertiesTablePage)),
                               wxRichTextTablePropertiesTablePage);
    ASSERT_NE(page, nullptr);
    wxString info = page->GetInfoText()->GetLabel();
    // The label can contain line breaks, so they are turned into spaces to compare the wording
    // alone.
    info.Replace(wxT("\n"), wxT(" "));
    EXPECT_EQ(info, wxT("This table has 3 rows and 3 columns. Cell changes will apply to the whole table."));

    // A single cell that spans says so.
    fixture.Table()->GetCell(0, 0)->SetColSpan(2);
    // Indexes are zero-based in the call and one-based in the text: cell (0, 0) is "row 1, column
    // 1".
    auto spanning = fixture.Open(0, 0, 0, 0);
    page = wxDynamicCast(spanning->FindPage(wxCLASSINFO(wxRichTextTablePropertiesTablePage)),
                         wxRichTextTablePropertiesTablePage);
    info = page->GetInfoText()->GetLabel();
    info.Replace(wxT("\n"), wxT(" "));
    EXPECT_EQ(info, wxT("This table has 3 rows and 3 columns. Cell changes will apply to row 1, column 1. The cell at "
                        "row 1, column 1 spans 2 columns."));
}

TEST(RichTextTablePropertiesDialog, TheColumnsPageSetsAndClearsColumnWidths)
{
    ControlFixture fixture;
    // Only the first row of column 2 has a width; rows 1 and 2 have none until the dialog is
    // confirmed.
    fixture.Table()->GetCell(0, 2)->GetAttributes().GetTextBoxAttr().GetWidth().SetValue(40, wxTEXT_ATTR_UNITS_PIXELS);
    // The range is just the middle cell, yet the page offers all three columns of the table.
    auto dialog = fixture.Open(1, 1, 1, 1);
    wxRichTextTableColumnWidthDataArray& columns = dialog->GetData().m_columnWidths;
    // Fatal on failure, because the lines below index all three entries.
    ASSERT_EQ(columns.GetCount(), 3u);
    // A column without a width shows as zero centimetres, not as an empty field.
    EXPECT_EQ(columns[0].m_valueCtrl->GetValue(), wxT("0.00"));
    EXPECT_EQ(columns[0].m_unitsCtrl->GetStringSelection(), wxT("cm"));
    // 2.5 cm is 25 mm, stored as 250 tenths of a millimetre.
    columns[0].m_valueCtrl->SetValue(wxT("2.5"));
    columns[2].m_valueCtrl->SetValue(wxEmptyString);
    EXPECT_TRUE(fixture.Confirm(*dialog));
    for (int row = 0; row < 3; ++row)
    {
        const wxTextBoxAttr& first = fixture.Table()->GetCell(row, 0)->GetAttributes().GetTextBoxAttr();
        EXPECT_TRUE(first.GetWidth() == wxTextAttrDimension(250, wxTEXT_ATTR_UNITS_TENTHS_MM)) << row;
        // An emptied field keeps the old width: column 3 gets its first cell's 40 pixels.
        const wxTextBoxAttr& third = fixture.Table()->GetCell(row, 2)->GetAttributes().GetTextBoxAttr();
        EXPECT_TRUE(third.GetWidth() == wxTextAttrDimension(40, wxTEXT_ATTR_UNITS_PIXELS)) << row;
    }

    auto clearing = fixture.Open(1, 1, 1, 1);
    // The button only resets the fields. The cells keep their widths until the dialog is
    // confirmed, when each 0 removes the width from its whole column.
    ClickButton(clearing.get(), 11543);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(clearing->GetData().m_columnWidths[i].m_valueCtrl->GetValue(), wxT("0.00"));
    EXPECT_TRUE(fixture.Confirm(*clearing));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            EXPECT_FALSE(fixture.Table()->GetCell(row, column)->GetAttributes().GetTextBoxAttr().GetWidth().IsValid());
}

TEST(RichTextTablePropertiesDialog, TheBordersPageReadsWidthsInItsUnitsAndRestoresTheArrangement)
{
    ControlFixture fixture;
    fixture.Borders(0, 0).GetTop() = BlackLine(wxTEXT_BOX_ATTR_BORDER_DASHED, 3);
    auto dialog = fixture.Open(0, 0, 0, 0);
    auto* page = wxDynamicCast(dialog->FindPage(wxCLASSINFO(wxRichTextTablePropertiesBordersPage)),
                               wxRichTextTablePropertiesBordersPage);
    ASSERT_NE(page, nullptr);
    // The first drawn line becomes the current line properties.
    EXPECT_EQ(Find<wxTextCtrl>(dialog.get(), 11514)->GetValue(), wxT("3"));
    // The dashed style is entry 3 of this list.
    EXPECT_EQ(Find<wxComboBox>(dialog.get(), 11516)->GetSelection(), 3);
    // Copies of the arrangement as it was opened, taken before any button is pressed, for
    // comparison after Restore.
    const wxRichTextAttr originalEdges = dialog->GetData().m_edgeAttributes;
    const wxRichTextAttr originalInner = dialog->GetData().m_innerAttributes;

    // Selecting a combo box entry from code sends no event, whereas setting the text does, and
    // that makes the page read text and unit together. In points, 2.5 becomes 250 hundredths.
    Find<wxComboBox>(dialog.get(), 11515)->SetSelection(2);
    Find<wxTextCtrl>(dialog.get(), 11514)->SetValue(wxT("2.5"));
    EXPECT_TRUE(page->GetCurrentLine().GetWidth() == wxTextAttrDimension(250, wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT));
    Find<wxComboBox>(dialog.get(), 11515)->SetSelection(1);
    // Called directly because the unit change above sent no event. The same 2.5 now means
    // centimetres and gives 250 again, this time in tenths of a millimetre, so only the unit tells
    // the two apart.
    page->ReadLineProperties();
    EXPECT_TRUE(page->GetCurrentLine().GetWidth() == wxTextAttrDimension(250, wxTEXT_ATTR_UNITS_TENTHS_MM));

    ClickButton(dialog.get(), wxRichTextTablePropertiesBordersPage::ID_ALL);
    EXPECT_TRUE(dialog->GetData().EdgeLeft() == page->GetCurrentLine());
    ClickButton(dialog.get(), wxRichTextTablePropertiesBordersPage::ID_NONE);
    EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoLine(dialog->GetData().EdgeTop()));
    // Even an absent line carries a width unit: the one of the current line, not the pixels the
    // border was read with.
    EXPECT_EQ(dialog->GetData().EdgeTop().GetWidth().GetUnits(), wxTEXT_ATTR_UNITS_TENTHS_MM);
    // Restore goes back to the state at opening, not one click back to All, and it covers edges,
    // inner lines and the preview.
    ClickButton(dialog.get(), wxRichTextTablePropertiesBordersPage::ID_RESTORE);
    EXPECT_TRUE(dialog->GetData().m_edgeAttributes == originalEdges);
    EXPECT_TRUE(dialog->GetData().m_innerAttributes == originalInner);
    EXPECT_TRUE(page->GetPreview()->GetAttributes() == originalEdges);
}

TEST(RichTextTablePropertiesDialog, SpacingWrapBackgroundAndDescriptionReachTheCells)
{
    ControlFixture fixture;
    // Lies inside the range of columns 0 to 1 and rows 1 to 2, so clearing the background has
    // something to remove.
    fixture.Table()->GetCell(1, 1)->GetAttributes().SetBackgroundColour(*wxRED);
    auto dialog = fixture.Open(0, 1, 1, 2);
    EXPECT_EQ(Find<wxTextCtrl>(dialog.get(), 10770)->GetValue(), wxT("0.00"));
    EXPECT_EQ(Find<wxComboBox>(dialog.get(), 10771)->GetStringSelection(), wxT("cm"));
    Find<wxTextCtrl>(dialog.get(), 10770)->SetValue(wxT("5"));
    // Entry 0 stands for pixels, so the 5 typed above is 5 pixels and not 5 cm.
    Find<wxComboBox>(dialog.get(), 10771)->SetSelection(0);
    Find<wxCheckBox>(dialog.get(), 11536)->SetValue(false);
    // Unlike the wrap box, this one is an instruction to remove the background.
    Find<wxCheckBox>(dialog.get(), 11528)->SetValue(true);
    EXPECT_TRUE(fixture.Confirm(*dialog));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
        {
            const bool inRange = row >= 1 && column <= 1;
            const wxRichTextAttr& attr = fixture.Table()->GetCell(row, column)->GetAttributes();
            const wxTextAttrDimensions& padding = attr.GetTextBoxAttr().GetPadding();
            // Only the top field was edited, but the left padding is written too, as the 0 it was
            // shown with. Cells outside the range keep both unset.
            EXPECT_EQ(padding.GetTop() == wxTextAttrDimension(5, wxTEXT_ATTR_UNITS_PIXELS), inRange);
            EXPECT_EQ(padding.GetLeft() == wxTextAttrDimension(0, wxTEXT_ATTR_UNITS_TENTHS_MM), inRange);
            EXPECT_EQ(attr.GetTextBoxAttr().HasWhitespaceMode() &&
                          attr.GetTextBoxAttr().GetWhitespaceMode() == wxTEXT_BOX_ATTR_WHITESPACE_NO_WRAP,
                      inRange);
            // Holds for all nine cells: the red one was cleared and the others never had a
            // background.
            EXPECT_FALSE(attr.HasBackgroundColour());
        }
    const wxRichTextProperties& properties = fixture.Table()->GetProperties();
    // None of these was typed in, yet applying any change stores all three as empty strings.
    for (const wxChar* name : {wxT("TableTitle"), wxT("Description"), wxT("Notes")})
    {
        EXPECT_TRUE(properties.HasProperty(name)) << name;
        EXPECT_TRUE(properties.GetPropertyString(name).empty()) << name;
    }

    auto described = fixture.OpenWhole();
    // The clear box starts unchecked again.
    EXPECT_FALSE(Find<wxCheckBox>(described.get(), 11528)->GetValue());
    Find<wxTextCtrl>(described.get(), 11540)->SetValue(wxT("Prices"));
    Find<wxTextCtrl>(described.get(), 11544)->SetValue(wxT("Check with sales"));
    EXPECT_TRUE(fixture.Confirm(*described));
    EXPECT_EQ(fixture.Table()->GetProperties().GetPropertyString(wxT("TableTitle")), wxT("Prices"));
    EXPECT_EQ(fixture.Table()->GetProperties().GetPropertyString(wxT("Notes")), wxT("Check with sales"));
}

TEST(RichTextTablePropertiesDialog, TheSentenceSaysWhichCellsChange)
{
    // Columns come before rows here, while the sentence names rows first and counts from one: {2,
    // 2, 1, 1} becomes "row 2, column 3". A range of several rows or columns uses the plural with
    // "to", and a full range is called the whole table.
    struct Case
    {
        int firstColumn, lastColumn, firstRow, lastRow;
        const wxChar* expected;
    };
    const Case cases[] = {
        {2, 2, 1, 1, wxT("Border changes will apply to row 2, column 3.")},
        {0, 0, 1, 2, wxT("Border changes will apply to rows 2 to 3, column 1.")},
        {0, 1, 0, 0, wxT("Border changes will apply to row 1, columns 1 to 2.")},
        {0, 2, 0, 2, wxT("Border changes will apply to the whole table.")},
    };
    // Shared by all cases, since these dialogs are only asked for their text and nothing is
    // applied.
    ControlFixture fixture;
    for (const Case& c : cases)
    {
        auto dialog = fixture.Open(c.firstColumn, c.lastColumn, c.firstRow, c.lastRow);
        EXPECT_EQ(dialog->GetApplyToText(wxT("Border changes")), c.expected);
    }
}

TEST(RichTextTablePropertiesDialog, HiddenRowsAndColumnsCountWholeSpans)
{
    struct Case
    {
        const char* name;
        std::function<void(wxRichTextTable*)> span;
        // Expected counts. A two-row span in the first cell is enough to count one hidden row, but
        // the same shape turned sideways counts no column; there every cell of the first column
        // has to span.
        int rows, columns;
    };
    const Case cases[] = {
        {"every cell of the first row spans two rows",
         [](wxRichTextTable* t) {
             for (int column = 0; column < 3; ++column)
                 t->GetCell(0, column)->SetRowSpan(2);
         },
         1, 0},
        {"the first row starts with a two-row span, then a one-row cell",
         [](wxRichTextTable* t) { t->GetCell(0, 0)->SetRowSpan(2); }, 1, 0},
        {"the same shape in a column hides no column", [](wxRichTextTable* t) { t->GetCell(0, 0)->SetColSpan(2); },
         0, 0},
        {"every cell of the first column spans two columns",
         [](wxRichTextTable* t) {
             for (int row = 0; row < 3; ++row)
                 t->GetCell(row, 0)->SetColSpan(2);
         },
         0, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ControlFixture fixture;
        c.span(fixture.Table());
        // Start values that no count can produce, so the call must set both results, also when
        // they are 0.
        int rows = -1, columns = -1;
        // The return value says whether anything is hidden at all. The covered cells are not
        // hidden with Show(false) here, so the counts come from the spans.
        EXPECT_EQ(wxRichTextTablePropertiesDialog::CountHiddenRowsAndColumns(fixture.Table(), rows, columns),
                  c.rows + c.columns > 0);
        EXPECT_EQ(rows, c.rows);
        EXPECT_EQ(columns, c.columns);
    }
}

TEST(RichTextTablePropertiesDialog, ThePreviewCyclesUpdatesAndPicksLines)
{
    TestFrame frame;
    auto* preview = new wxRichTextTableBorderPreviewCtrl(frame.frame, 11512, wxDefaultPosition, wxSize(200, 160),
                                                         wxBORDER_NONE);
    std::vector<int> sent;
    // Collects the number carried by every button event: the index of a picked line, or -1 for
    // other clicks.
    preview->Bind(wxEVT_BUTTON, [&sent](wxCommandEvent& event) { sent.push_back(event.GetInt()); });
    const wxRect table = preview->GetTableRect();
    // Index 0 is the top line, 3 the left one and 5 the vertical line in the middle. Points 3
    // pixels outside or 2 pixels beside a line still hit it, and the centre of a cell gives -1.
    EXPECT_EQ(preview->HitTest(table.GetTopLeft()), 0);
    EXPECT_EQ(preview->HitTest(wxPoint(table.x - 3, table.y + table.height / 3)), 3);
    EXPECT_EQ(preview->HitTest(wxPoint(table.x + table.width / 2 + 2, table.y + table.height / 4)), 5);
    EXPECT_EQ(preview->HitTest(wxPoint(table.x + table.width / 4, table.y + table.height / 4)), -1);

    // Hands the event straight to ProcessClick with the modifier keys set on it, so no real mouse
    // or keyboard state is involved.
    auto click = [&](const wxPoint& at, wxEventType type, bool shift = false, bool control = false) {
        wxMouseEvent event(type);
        event.SetPosition(at);
        event.SetShiftDown(shift);
        event.SetControlDown(control);
        preview->ProcessClick(at, event);
    };
    const wxPoint top(table.x + table.width / 4, table.y);
    wxTextAttrBorder current = BlackLine(wxTEXT_BOX_ATTR_BORDER_DOUBLE, 3);
    // Deliberately unlike the dotted line put in below, to show which of the two the cycle ends
    // with.
    preview->SetCurrentBorder(current);
    *preview->GetLine(0) = BlackLine(wxTEXT_BOX_ATTR_BORDER_DOTTED, 2);
    // A plain click moves a line through three states: a drawn line goes to "no line", then to "no
    // change", then to the current border, here the double one.
    click(top, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoLine(*preview->GetLine(0)));
    // A shift-click on an absent line picks nothing.
    click(top, wxEVT_LEFT_DOWN, true);
    EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoLine(*preview->GetLine(0)));
    click(top, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(wxRichTextTablePropertiesData::IsNoChange(*preview->GetLine(0)));
    // A grey line shows as the placeholder.
    EXPECT_TRUE(preview->GetDisplayAttributes().GetTextBoxAttr().GetBorder().GetTop() ==
                wxRichTextTableBorderPreviewCtrl::PlaceholderLine());
    // A grey line cannot be picked either. This shift-click leaves it as it is, so the next plain
    // click goes on to the current border.
    click(top, wxEVT_LEFT_DOWN, true);
    click(top, wxEVT_LEFT_DOWN);
    EXPECT_TRUE(*preview->GetLine(0) == current);
    // A shift-click on a drawn line sends its index; shift with control updates.
    click(top, wxEVT_LEFT_DOWN, true);
    *preview->GetLine(0) = BlackLine(wxTEXT_BOX_ATTR_BORDER_SOLID);
    // Replaces the solid line with the current border in one step, without cycling through the
    // other states.
    click(top, wxEVT_LEFT_DOWN, true, true);
    EXPECT_TRUE(*preview->GetLine(0) == current);
    click(top, wxEVT_RIGHT_DOWN, true);
    // One entry per click, eight in all. Only the sixth, the shift-click on the drawn line, sends
    // an index; the shift-clicks on the absent and grey lines send -1 like the clicks that change
    // something.
    EXPECT_EQ(sent, std::vector<int>({-1, -1, -1, -1, -1, 0, -1, -1}));
    // A click beside every line does nothing at all.
    click(wxPoint(table.x + table.width / 4, table.y + table.height / 4), wxEVT_LEFT_DOWN);
    EXPECT_EQ(sent.size(), 8u);
}

TEST(RichTextTablePropertiesDialog, AReadOnlyControlLeavesOnlyTheDescriptionEnabledAndAppliesNothing)
{
    ControlFixture fixture;
    fixture.ctrl->SetEditable(false);
    const std::string before = fixture.Xml();
    int answered = 0;
    // Set up before the edit call, because that call shows the dialog modally and would otherwise
    // wait for a user. The returned id becomes the result of the dialog.
    ModalDialogAnswerer answerer([&](wxDialog* shown) {
        ++answered;
        EXPECT_EQ(shown->GetId(), ID_RICHTEXTTABLEPROPERTIESDIALOG);
        // The enabled states are brought up to date by update events, which normally arrive in
        // idle time. They are sent here at once so that the checks below see the final state.
        shown->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        for (int id : {11507, 11529, 11542, 11504, 11543, 11512, 11514, 11520, 11535, 10764, 11536, 11527, 11528})
            EXPECT_FALSE(shown->FindWindow(id)->IsEnabled()) << id;
        // No help topic is registered: Help stays disabled.
        EXPECT_FALSE(shown->FindWindow(wxID_HELP)->IsEnabled());
        auto* dialog = wxDynamicCast(shown, wxRichTextTablePropertiesDialog);
        EXPECT_FALSE(dialog->GetData().m_columnWidths[0].m_valueCtrl->IsEnabled());
        for (int id : {11540, 11541, 11544})
        {
            EXPECT_TRUE(shown->FindWindow(id)->IsEnabled()) << id;
            wxDynamicCast(shown->FindWindow(id), wxTextCtrl)->SetValue(wxT("changed"));
        }
        // Disabled controls can still be set from code. The record therefore holds a change to the
        // cells as well as the new texts, and OK is answered with real changes pending.
        Find<wxCheckBox>(shown, 11536)->SetValue(false);
        shown->TransferDataFromWindow();
        EXPECT_TRUE(dialog->HasChanges());
        return wxID_OK;
    });
    // Despite the changes and the OK, the operation reports false for a read-only control and
    // leaves the document and the undo history alone.
    EXPECT_FALSE(wxRichTextEditTableProperties(fixture.Table(), fixture.ctrl, &fixture.ctrl->GetBuffer()));
    // Proves that the dialog was really shown; otherwise none of the checks inside the answerer
    // would have run.
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(fixture.Xml(), before);
    EXPECT_FALSE(fixture.ctrl->CanUndo());
}

TEST(RichTextTablePropertiesDialog, ASecondOpeningSelectsTheTabLastSelected)
{
    ControlFixture fixture;
    {
        auto dialog = fixture.OpenWhole();
        // ChangeSelection sends no page event, while SetSelection does. The first call fixes the
        // starting tab, so the second is a real change and is noticed.
        dialog->GetNotebook()->ChangeSelection(0);
        dialog->GetNotebook()->SetSelection(3);
    }
    // The first dialog is already destroyed, so the remembered tab has to live outside the dialog
    // object.
    auto dialog = fixture.OpenWhole();
    EXPECT_EQ(dialog->GetNotebook()->GetSelection(), 3);
    EXPECT_EQ(dialog->GetNotebook()->GetPageText(3), wxT("Spacing"));
    // Also leaves the first tab remembered, so later tests in the same process do not start on the
    // Spacing tab.
    dialog->GetNotebook()->SetSelection(0);
    EXPECT_EQ(wxRichTextTablePropertiesDialog::GetLastPage(), 0);
}

TEST(RichTextTablePropertiesDialog, ThePreviewDrawsLinesAndGreysTheUnchangedOnes)
{
    TestFrame frame;
    auto* preview = new wxRichTextTableBorderPreviewCtrl(frame.frame, 11512, wxDefaultPosition, wxSize(200, 160),
                                                         wxBORDER_NONE);
    wxRichTextAttr edges;
    // Three states side by side: the left edge is drawn, the right one is an explicit "no line",
    // and the top is never set, which means "no change".
    edges.GetTextBoxAttr().GetBorder().GetLeft() = BlackLine(wxTEXT_BOX_ATTR_BORDER_SOLID, 2);
    wxRichTextTablePropertiesData::MakeNoLine(edges.GetTextBoxAttr().GetBorder().GetRight());
    preview->SetAttributes(edges);
    preview->UpdateAndRefresh();
    // The frame is shown before the preview is rendered into an image.
    frame.frame->Show();
    const wxImage seen = RenderClientArea(preview);
    // Fatal on failure, since pixels cannot be read from an invalid image.
    ASSERT_TRUE(seen.IsOk());
    const wxRect table = preview->GetTableRect();
    // Gives the colour as "#RRGGBB" in capitals, so the constants below need capitals as well.
    auto pixel = [&](int x, int y) {
        return wxColour(seen.GetRed(x, y), seen.GetGreen(x, y), seen.GetBlue(x, y)).GetAsString(wxC2S_HTML_SYNTAX);
    };
    const wxString black = wxT("#000000"), grey = wxT("#C8C8C8"), white = wxT("#FFFFFF");
    // The left edge is a black line, the top edge (no change) a grey one,
    // the right edge (no line) is not drawn, and the cells are grey fills.
    EXPECT_EQ(pixel(table.x, table.y + table.height / 4), black);
    EXPECT_EQ(pixel(table.x + table.width / 4, table.y + 1), grey);
    // The last pixel column still inside the table rectangle, where a right line would be drawn;
    // white means the background shows.
    EXPECT_EQ(pixel(table.x + table.width - 1, table.y + table.height / 4), white);
    EXPECT_EQ(pixel(table.x + table.width / 4, table.y + table.height / 4), grey);
}
