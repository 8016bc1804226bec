// The toolbar customisation dialog: which toolbar it shows first, what it
// changes in the descriptions and what it reports as changed afterwards.
#include <gtest/gtest.h>

#include "support/arraysupport.h"

#include "support/uisupport.h"
#include "widgets/toolbarcustomisation.h"
#include "widgets/toolbarcustomisationdialog.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/image.h>

#include <memory>

using namespace fwtest;

namespace
{
// Gives a tool one solid 16x16 bitmap. The list needs a real picture to write the memory file that
// a row's img tag names, which RowsShowCheckPictureAndName looks for.
wxMultiSizeBitmap Picture()
{
    wxImage image(16, 16);
    image.SetRGB(wxRect(0, 0, 16, 16), 20, 160, 20);
    wxMultiSizeBitmap bitmaps;
    bitmaps.AddBitmap(wxBitmap(image));
    return bitmaps;
}

// Two toolbars: "Palette" (no labels allowed) and "Main Toolbar".
class CustomisationDialog : public ::testing::Test
{
protected:
    // The order of the two AddInfo calls is relied on: Palette becomes index 0 and Main Toolbar
    // index 1, which Main() and the expected choice selections use. The fixture hands both objects
    // to the manager and never deletes them itself.
    void SetUp() override
    {
        auto* palette = new wxToolBarCustomisationInfo(wxT("Palette"));
        palette->AddToolItem(1, wxT("Button"), wxT("Button"), Picture());
        // The labels flag is set although SetLabelsAllowed is not called for this toolbar, so that
        // LabelsOnlyWhereAllowed can tell the flag from the permission.
        palette->SetUsingLabels(true);
        m_manager.AddInfo(palette);
        auto* main = new wxToolBarCustomisationInfo(wxT("Main Toolbar"));
        main->SetLabelsAllowed(true);
        // The items are addressed by position in the tests: 0 and 2 are tools, 1 is the separator
        // and 3 the control.
        main->AddToolItem(5002, wxT("New project"), wxT("New"), Picture());
        main->AddSeparatorItem();
        main->AddToolItem(5007, wxT("Undo"), wxT("Undo"), Picture());
        main->AddControlItem(1447, wxT("Platform"));
        m_manager.AddInfo(main);
    }

    // The dialog gets the address of m_manager and not a copy, so a click shows at once in the
    // descriptions that Main() returns. The last argument names the toolbar to show first.
    std::unique_ptr<wxToolBarCustomisationDialog> Open(const wxString& initial)
    {
        return std::make_unique<wxToolBarCustomisationDialog>(
            &m_manager, m_window.frame, wxID_TOOLBAR_CUSTOMISATION_DIALOG,
            wxT("Customise Toolbars"), wxDefaultPosition, wxSize(400, 300),
            wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, initial);
    }

    // Clicks the check box as a user would.
    static void Click(wxCheckBox* box)
    {
        // SetValue sends no event in wxWidgets, so the box is flipped first and the event is then
        // built by hand with the new state. It goes straight to the box's handler, which means
        // that a disabled box receives it too.
        box->SetValue(!box->GetValue());
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(box->GetValue());
        box->GetEventHandler()->ProcessEvent(event);
    }

    wxToolBarCustomisationInfo* Main() { return m_manager.GetInfo(1); }

    TestFrame m_window{wxSize(500, 400)};
    wxToolBarCustomisationManager m_manager;
};
}  // namespace

TEST_F(CustomisationDialog, ShowsTheNamedToolbarFirst)
{
    const struct
    {
        // An empty or unknown name falls back to the first toolbar. The name is matched with its
        // case: "main toolbar" finds nothing and gives 0, not 1.
        const char* name;
        int selection;
    } cases[] = {{"Main Toolbar", 1}, {"", 0}, {"Elsewhere", 0}, {"main toolbar", 0}};
    for (const auto& c : cases)
    {
        auto dialog = Open(c.name);
        EXPECT_EQ(c.selection, dialog->GetToolBarChoice()->GetSelection()) << c.name;
        // The choice lists the toolbars in the manager's order, so the selected row is also the
        // index for GetInfo.
        EXPECT_EQ(m_manager.GetInfo(size_t(c.selection)), dialog->GetToolList()->GetInfo());
        EXPECT_EQ(2u, dialog->GetToolBarChoice()->GetCount());
        EXPECT_EQ(wxT("dialog"), dialog->GetName());
    }
}

TEST_F(CustomisationDialog, ShownStateChangeIsReportedOnceAndRebuildsNothing)
{
    auto dialog = Open(wxT("Main Toolbar"));
    EXPECT_TRUE(dialog->GetShownCheckBox()->GetValue());
    // The first click hides the toolbar and the second shows it again, so the final state equals
    // the one at the start.
    Click(dialog->GetShownCheckBox());
    EXPECT_FALSE(Main()->IsShown());
    Click(dialog->GetShownCheckBox());
    EXPECT_TRUE(Main()->IsShown());

    // The change stays recorded although the second click undid it, and two clicks leave one entry
    // in the list, not two.
    EXPECT_EQ((Strings({"Main Toolbar"})), dialog->GetChangedToolBars());
    EXPECT_TRUE(dialog->WasShownStateChanged(wxT("Main Toolbar")));
    EXPECT_TRUE(dialog->WasToolBarChanged(wxT("Main Toolbar")));
    // Each kind of change has a record of its own: a shown state change counts for
    // WasToolBarChanged but leaves the labels and tools answers false.
    EXPECT_FALSE(dialog->WereLabelsChanged(wxT("Main Toolbar")));
    EXPECT_FALSE(dialog->WereToolsChanged(wxT("Main Toolbar")));
    EXPECT_FALSE(dialog->WasToolBarChanged(wxT("Palette")));
    // A name that no toolbar has is answered with false.
    EXPECT_FALSE(dialog->WasShownStateChanged(wxT("Nowhere")));
}

TEST_F(CustomisationDialog, LabelsOnlyWhereAllowed)
{
    auto dialog = Open(wxT("Palette"));
    wxCheckBox* labels = dialog->GetLabelsCheckBox();
    // Runs the update handlers now instead of waiting for idle time, so that the enabled state can
    // be checked on the next line.
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    // The palette's labels flag is set, but it may not show labels.
    EXPECT_FALSE(labels->IsEnabled());
    EXPECT_FALSE(labels->GetValue());
    // The hand-made event arrives although the box is disabled. The empty list after it shows that
    // nothing was recorded for a toolbar without permission for labels.
    Click(labels);
    EXPECT_TRUE(dialog->GetChangedToolBars().empty());

    // Switching to the main toolbar marks nothing.
    dialog->GetToolBarChoice()->SetSelection(1);
    // SetSelection sends no event either, so the dialog is told of the new row by an event that
    // carries the choice's id and the row number.
    wxCommandEvent select(wxEVT_CHOICE, wxID_TOOLBAR_CUSTOMISATION_CHOICE);
    select.SetInt(1);
    dialog->GetEventHandler()->ProcessEvent(select);
    dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(labels->IsEnabled());
    EXPECT_EQ(Main(), dialog->GetToolList()->GetInfo());
    // SetUp leaves the main toolbar's labels off, so one click turns them on. Only the labels
    // record may change, and Palette must not appear in the list through the earlier click.
    Click(labels);
    EXPECT_TRUE(Main()->IsUsingLabels());
    EXPECT_TRUE(dialog->WereLabelsChanged(wxT("Main Toolbar")));
    EXPECT_FALSE(dialog->WasShownStateChanged(wxT("Main Toolbar")));
    EXPECT_EQ((Strings({"Main Toolbar"})), dialog->GetChangedToolBars());
}

TEST_F(CustomisationDialog, ClickInTheCheckColumnTogglesTools)
{
    auto dialog = Open(wxT("Main Toolbar"));
    dialog->Show();
    wxToolCheckListBox* list = dialog->GetToolList();
    ASSERT_EQ(4u, list->GetItemCount());
    // Sends a left click at half the height of the given row, where x picks the column: 5 lies in
    // the check column, 100 to the right of it. The row's place comes from GetItemRect, which
    // needs the row to be in view, hence the Show above.
    auto clickRow = [list](int row, int x) {
        const wxRect rect = list->GetItemRect(size_t(row));
        wxMouseEvent event(wxEVT_LEFT_DOWN);
        event.SetEventObject(list);
        event.SetPosition(wxPoint(x, rect.y + rect.height / 2));
        list->GetEventHandler()->ProcessEvent(event);
    };

    // Right of the check column: the row is selected, the tool stays.
    clickRow(2, 100);
    EXPECT_EQ(2, list->GetSelection());
    EXPECT_TRUE(Main()->GetItem(2)->IsEnabled());
    EXPECT_TRUE(dialog->GetChangedToolBars().empty());
    // A separator has nothing to toggle.
    clickRow(1, 5);
    // The click at x 5 still selects the separator's row, though it changes no tool.
    EXPECT_EQ(1, list->GetSelection());
    EXPECT_TRUE(dialog->GetChangedToolBars().empty());
    // In the check column the tool is toggled and the change recorded.
    clickRow(0, 5);
    // The tool was enabled at the start, so one click disables it, and only the tools record is
    // set.
    EXPECT_FALSE(Main()->GetItem(0)->IsEnabled());
    EXPECT_TRUE(dialog->WereToolsChanged(wxT("Main Toolbar")));
    EXPECT_FALSE(dialog->WereLabelsChanged(wxT("Main Toolbar")));
    dialog->Hide();
}

namespace
{
// The tool list's row markup, which the toolkit draws.
struct RowProbe : wxToolCheckListBox
{
    using wxToolCheckListBox::wxToolCheckListBox;
    using wxToolCheckListBox::OnGetItem;
};

// Opens the name through the memory: scheme of wxFileSystem and frees the result at once. A null
// result is taken as "no such file".
bool MemoryFileExists(const wxString& name)
{
    wxFileSystem fs;
    std::unique_ptr<wxFSFile> file(fs.OpenFile(wxT("memory:") + name));
    return file != nullptr;
}
}  // namespace

TEST_F(CustomisationDialog, RowsShowCheckPictureAndName)
{
    auto* list = new RowProbe(m_window.frame, wxID_ANY);
    // Without a description the list still answers for a row, with a placeholder made from its
    // number.
    EXPECT_NE(wxString::npos, list->OnGetItem(3).find(wxT("<b>Item 3</b>")));
    // Disabled before SetInfo, so that row 2 has to show the unchecked picture while row 0 shows
    // the checked one.
    Main()->GetItem(2)->SetEnabled(false);
    list->SetInfo(Main());
    EXPECT_EQ(4u, list->GetItemCount());

    const wxString first = list->OnGetItem(0);
    EXPECT_TRUE(first.StartsWith(wxT("<html><head><meta charset=\"UTF-8\"></head><body><p><font color=\"#")));
    EXPECT_NE(wxString::npos, first.find(wxT("<img src=\"memory:checked.png\">")));
    // The picture's file name comes from the tool's name with the blank replaced: "New project"
    // becomes "New_project.png".
    EXPECT_NE(wxString::npos, first.find(wxT("<img src=\"memory:New_project.png\">")));
    EXPECT_NE(wxString::npos, first.find(wxT("<td valign=center>New project</td>")));
    EXPECT_NE(wxString::npos, list->OnGetItem(1).find(wxT("<hr>")));
    EXPECT_NE(wxString::npos, list->OnGetItem(2).find(wxT("memory:unchecked.png")));
    // A control has no picture.
    EXPECT_EQ(wxString::npos, list->OnGetItem(3).find(wxT("memory:Platform")));

    EXPECT_TRUE(MemoryFileExists(wxT("checked.png")));
    EXPECT_TRUE(MemoryFileExists(wxT("New_project.png")));
    // Taking the description away removes the rows and the tool pictures from the memory file
    // system, which is global and would otherwise keep them.
    list->SetInfo(nullptr);
    EXPECT_FALSE(MemoryFileExists(wxT("New_project.png")));
    EXPECT_EQ(0u, list->GetItemCount());
    // A child window is deleted at once by Destroy, so the line after it can already check that
    // the check picture went with the list.
    list->Destroy();
    EXPECT_FALSE(MemoryFileExists(wxT("checked.png")));
}

TEST_F(CustomisationDialog, ClosingWithTheCloseBoxKeepsChanges)
{
    auto dialog = Open(wxT("Main Toolbar"));
    // The steps are handed over before ShowModal, because that call does not return until the
    // second step ends the dialog.
    PlayInModalLoop(dialog.get(), {[&] { Click(dialog->GetShownCheckBox()); },
                                   [&] { dialog->EndModal(wxID_CANCEL); }});
    EXPECT_EQ(wxID_CANCEL, dialog->ShowModal());
    // wxID_CANCEL undoes nothing: the click had already changed the description, and its record
    // can still be asked for after the dialog has closed.
    EXPECT_FALSE(Main()->IsShown());
    EXPECT_TRUE(dialog->WasShownStateChanged(wxT("Main Toolbar")));
}
