// The custom command dialog and the "Custom Commands" settings page: what OK
// refuses and in which order, the trigger events, the variables menu, and
// the page's list, file and Tools menu as a user drives them.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/custom/customcommanddialog.h"
#include "app/settings/customcommandsettingspage.h"
#include "app/custom/customdefinitionsaccess.h"
#include "app/appmenus.h"
#include "app/custom/customcommandhost.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "custom/customcommands.h"
#include "framework/settingsdialog.h"
#include "support/testsupport.h"
#include "support/pythonsupport.h"
#include "support/uisupport.h"

#include <wx/checklst.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/fileconf.h>
#include <wx/html/htmlwin.h>
#include <wx/listbox.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include <sys/stat.h>

namespace fwtest
{
namespace
{
// Picks the variable from the menu at once instead of popping it up.
class PickingDialog : public wbCustomCommandDialog
{
public:
    using wbCustomCommandDialog::wbCustomCommandDialog;
    // The label of the menu item to choose; set it before the variables button is pressed.
    wxString m_pick;

protected:
    // A real popup would wait for the user's mouse. The item is looked up by its label and its
    // menu event is handed to the dialog at once, so the dialog's own handler does the inserting.
    void PopupVariablesMenu(wxMenu* menu, const wxPoint&) override
    {
        const int id = menu->FindItem(m_pick);
        ASSERT_NE(id, wxNOT_FOUND);
        wxCommandEvent chosen(wxEVT_MENU, id);
        chosen.SetEventObject(menu);
        GetEventHandler()->ProcessEvent(chosen);
    }
};

// Answers the file choosers with the path and questions from a script.
class FileAnswerer : public ScriptedAnswerer
{
public:
    using ScriptedAnswerer::ScriptedAnswerer;
    // Ignores title, folder and filter: merging and loading both get the path last put in m_file.
    wxString ChooseFile(const wxString&, const wxString&, const wxString&, const wxString&) override
    {
        return m_file;
    }
    wxString m_file;
};

// The tests pass the new object straight to AddDefinition and do not delete it themselves. With an
// empty event name the definition has no trigger at all.
wbCustomCommandDefinition* MakeCommand(const wxString& name, const wxString& event = wbCUSTOM_EVENT_TOOLS_MENU)
{
    auto* definition = new wbCustomCommandDefinition(name);
    definition->m_command = wxT("sh");
    if (!event.empty())
        definition->m_events.Add(event);
    return definition;
}

// The cast gives null for a missing control as well as for one of another type. The assertion
// leaves just this function; the caller goes on with its next statement.
void SetText(wxWindow* dialog, int id, const wxString& text)
{
    auto* control = wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
    ASSERT_NE(control, nullptr) << id;
    control->SetValue(text);
}

// The marker keeps a missing control apart from an empty field.
wxString GetText(wxWindow* dialog, int id)
{
    auto* control = wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
    return control ? control->GetValue() : wxString(wxT("<none>"));
}

// Puts the test's own definitions, events and file name where the dialog and the settings page
// look for the application's, so a test can read the outcome from its members.
class CustomCommandDialogTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_events.DefineStandardEvents();
        // These are pointers to the fixture's members: what the settings page writes through them
        // shows up in m_commands and m_file.
        m_access.commands = &m_commands;
        m_access.events = &m_events;
        m_access.commandFile = &m_file;
        wbSetCustomDefinitionsAccess(&m_access);
    }
    void TearDown() override
    {
        // The access points into this fixture, so it is withdrawn before the members go away.
        wbSetCustomDefinitionsAccess(nullptr);
        DesignModuleTest::TearDown();
    }

    wbCustomCommandDefinitions m_commands;
    wbCustomCommandEvents m_events;
    wxString m_file;
    wbCustomDefinitionsAccess m_access;
};

// One attempt at pressing OK, with what is typed and checked beforehand and the refusal expected.
struct OkCase
{
    const char* what;
    bool isNew;
    const char* original;  // the edited definition's name
    const char* name;
    const char* command;
    int checkedRow;      // -1: none checked
    int highlightedRow;  // -1: none highlighted
    const char* message;  // empty: the dialog ends with OK
};

TEST_F(CustomCommandDialogTest, OkRefusesInOrderAndKeepsTheInput)
{
    // Rows with more than one fault fix the order of the checks: with name and command both empty,
    // the complaint is about the name. A taken name is recognised in any letter case, except that
    // an edited definition may keep or recase its own.
    const OkCase cases[] = {
        {"empty name and command", true, "", "", "", 0, -1, "Please type a name for the definition."},
        {"empty command", true, "", "Lint", "", 0, -1, "Please type a command for the definition."},
        {"taken name", true, "", "Build", "make", 0, -1,
         "This name is already in use; please type a different name."},
        {"taken name, other case", true, "", "bUILD", "make", 0, -1,
         "This name is already in use; please type a different name."},
        {"name with a slash", true, "", "a/b", "make", 0, -1,
         "This name is already in use; please type a different name."},
        {"no event", true, "", "Lint", "make", -1, -1, "Please select at least one event."},
        {"highlighted row is no event", true, "", "Lint", "make", -1, 2, "Please select at least one event."},
        {"new name accepted", true, "", "Lint", "make", 0, -1, ""},
        {"edit keeps its own name", false, "Test", "Test", "make", 0, -1, ""},
        {"edit changes letter case of its own name", false, "Test", "TEST", "make", 0, -1, ""},
        {"edit refuses another's name", false, "Test", "build", "make", 0, -1,
         "This name is already in use; please type a different name."},
    };
    m_commands.AddDefinition(MakeCommand(wxT("Build")));
    m_commands.AddDefinition(MakeCommand(wxT("Test")));
    for (const OkCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A fresh one for each row, so that Asked() holds the messages of that row alone.
        ScriptedAnswerer answers({}, wxOK);
        // For an edit this name just serves to look up the stored definition, whose copy then
        // replaces it. The dialog edits the copy, and the stored "Test" stays as it is for the
        // rows that follow.
        wbCustomCommandDefinition definition(wxString::FromUTF8(c.original));
        if (!c.isNew)
            definition = *m_commands.FindDefinition(definition.m_name);
        wbCustomCommandDialog dialog(&m_commands, &definition, c.isNew, m_frame, 6100,
                                     wxT("Custom Command Definition"));
        wxString nameAfter;
        // The steps are handed over before ShowModal, which blocks. The first fills the dialog and
        // presses OK. If OK is refused the dialog stays open, and the second reads the name back
        // and cancels; that is why a refused row ends with wxID_CANCEL.
        PlayInModalLoop(&dialog, {[&] {
                                      SetText(&dialog, wbCustomCommandDialog::ID_NAME, wxString::FromUTF8(c.name));
                                      SetText(&dialog, wbCustomCommandDialog::ID_COMMAND,
                                              wxString::FromUTF8(c.command));
                                      auto* events = wxDynamicCast(dialog.FindWindow(wbCustomCommandDialog::ID_EVENTS),
                                                                   wxCheckListBox);
                                      // Sets every row, so no check the dialog made itself
                                      // remains. A checkedRow of -1 equals no row and clears them
                                      // all.
                                      for (unsigned int row = 0; row < events->GetCount(); ++row)
                                          events->Check(row, int(row) == c.checkedRow);
                                      // Highlighting a row is not checking it; the dialog must
                                      // still say that no event is selected.
                                      if (c.highlightedRow >= 0)
                                          events->SetSelection(c.highlightedRow);
                                      PostButtonClick(&dialog, wxID_OK);
                                  },
                                  [&] {
                                      nameAfter = GetText(&dialog, wbCustomCommandDialog::ID_NAME);
                                      PostButtonClick(&dialog, wxID_CANCEL);
                                  }});
        const int result = dialog.ShowModal();
        const std::string expected = c.message;
        if (expected.empty())
        {
            EXPECT_EQ(result, wxID_OK);
            EXPECT_TRUE(answers.Asked().empty());
            // The name is taken over as typed, so editing "Test" to "TEST" leaves "TEST" in the
            // definition.
            EXPECT_EQ(definition.m_name, wxString::FromUTF8(c.name));
        }
        else
        {
            EXPECT_EQ(result, wxID_CANCEL);
            // Exactly one message: the first failed check ends the attempt. It is an assertion
            // because the next lines read element 0.
            ASSERT_EQ(answers.Asked().size(), 1u);
            EXPECT_EQ(answers.Asked()[0].message, wxString::FromUTF8(c.message));
            EXPECT_EQ(answers.Asked()[0].caption, wxT("Custom Command Definition"));
            EXPECT_EQ(nameAfter, wxString::FromUTF8(c.name));
        }
    }
}

TEST_F(CustomCommandDialogTest, EventsVariablesAndDescriptions)
{
    ScriptedAnswerer answers({}, wxOK);
    wbCustomCommandDefinition definition(wxT("Lint"));
    definition.m_command = wxT("sh");
    definition.m_arguments = wxT("-c ");
    // Not one of the standard events, so the list has no row for it. After OK the definition holds
    // the other event alone.
    definition.m_events.Add(wxT("no-such-event"));
    definition.m_events.Add(wbCUSTOM_EVENT_AFTER_PROJECT_SAVE);
    PickingDialog dialog(&m_commands, &definition, true, m_frame);
    dialog.m_pick = wxT("%PROJECTNAME%");
    wxString description;
    PlayInModalLoop(&dialog, {[&] {
                                  auto* arguments = wxDynamicCast(
                                      dialog.FindWindow(wbCustomCommandDialog::ID_ARGUMENTS), wxTextCtrl);
                                  // Position 3 is the end of "-c ", so the chosen variable lands
                                  // there and gives "-c %PROJECTNAME%".
                                  arguments->SetInsertionPoint(3);
                                  PostButtonClick(&dialog, wbCustomCommandDialog::ID_ARGUMENTS_VARIABLES);
                              },
                              [&] {
                                  auto* events = wxDynamicCast(dialog.FindWindow(wbCustomCommandDialog::ID_EVENTS),
                                                               wxCheckListBox);
                                  events->SetSelection(0);
                                  // SetSelection from code sends no event, so the one a user's
                                  // click would cause is sent by hand to bring up the description.
                                  wxCommandEvent select(wxEVT_LISTBOX, wbCustomCommandDialog::ID_EVENTS);
                                  select.SetEventObject(events);
                                  select.SetInt(0);
                                  events->GetEventHandler()->ProcessEvent(select);
                                  auto* html = wxDynamicCast(
                                      dialog.FindWindow(wbCustomCommandDialog::ID_EVENT_DESCRIPTION), wxHtmlWindow);
                                  // Read while the dialog is still open and before OK is posted;
                                  // the comparison is made after ShowModal returns.
                                  description = html->ToText();
                                  PostButtonClick(&dialog, wxID_OK);
                              }});
    ASSERT_EQ(dialog.ShowModal(), wxID_OK);
    EXPECT_EQ(definition.m_arguments, wxT("-c %PROJECTNAME%"));
    EXPECT_EQ(definition.m_command, wxT("sh"));
    EXPECT_EQ(wxJoin(definition.m_events, ','), wbCUSTOM_EVENT_AFTER_PROJECT_SAVE);
    // Relies on the list showing the events in the order of m_events, so that row 0 is event 0.
    EXPECT_EQ(description, m_events.GetEvent(0)->m_description);
}

// Adds the settings dialog around the page. The dialog is not shown modally: the tests send its
// button events themselves and then look at the list, the file and the Tools menu.
class CustomCommandPageTest : public CustomCommandDialogTest
{
protected:
    void SetUp() override
    {
        CustomCommandDialogTest::SetUp();
        // Just a path; nothing is created here, so the file's existence later tells whether the
        // page saved.
        m_file = m_dir.File(wxT("CustomCommands.ccm"));
        // Tools() looks up a menu of this name, so the frame needs one. The frame owns the bar
        // once it is set, and the bar owns its menu.
        if (!m_frame->GetMenuBar())
        {
            auto* bar = new wxMenuBar;
            bar->Append(new wxMenu, wxT("&Tools"));
            m_frame->SetMenuBar(bar);
        }
    }
    void TearDown() override
    {
        // The dialog goes first, while the definitions access and the frame it is a child of are
        // still there.
        m_dialog.reset();
        CustomCommandDialogTest::TearDown();
    }
    // Drops the dialog opened before, so a page pointer from an earlier call is no longer valid.
    // Reading the page's data in is done by hand, since that normally happens when a dialog is
    // shown.
    wbCustomCommandSettingsPage* Open()
    {
        m_dialog.reset();
        m_dialog = std::make_unique<pmSettingsDialog>(m_frame);
        m_dialog->TransferDataToWindow();
        for (wxWindow* child : m_dialog->GetPageArea()->GetChildren())
            if (auto* page = wxDynamicCast(child, wbCustomCommandSettingsPage))
                return page;
        ADD_FAILURE() << "no page";
        return nullptr;
    }
    // The click is handled before this returns, including any modal dialog it opens. Whatever is
    // to answer such a dialog must therefore be set up first.
    void Press(wxWindow* under, int id)
    {
        wxWindow* button = under->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Enabled states are normally refreshed in idle time; this runs the update handlers now, for
    // the page and its children.
    bool Enabled(wxWindow* page, int id)
    {
        page->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return page->FindWindow(id)->IsEnabled();
    }
    wxMenu* Tools() { return m_frame->GetMenuBar()->GetMenu(m_frame->GetMenuBar()->FindMenu(wxT("Tools"))); }
    wxArrayString ListRows(wxWindow* page)
    {
        auto* list = wxDynamicCast(page->FindWindow(wbCustomCommandSettingsPage::ID_LIST), wxListBox);
        return list ? list->GetStrings() : wxArrayString();
    }

    std::unique_ptr<pmSettingsDialog> m_dialog;
};

// Add as a user does it, OK in the dialog, OK in the settings: the file
// holds the definition (read back by Python's own reader) and the Tools menu
// offers it.
TEST_F(CustomCommandPageTest, AddThenOkWritesTheFileAndTheToolsMenu)
{
    wbCustomCommandSettingsPage* page = Open();
    ASSERT_NE(page, nullptr);
    // Must exist before the press on Add, which does not return until the dialog has closed.
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[dialog] {
            SetText(dialog, wbCustomCommandDialog::ID_NAME, wxT("Lint"));
            SetText(dialog, wbCustomCommandDialog::ID_COMMAND, wxT("sh"));
            SetText(dialog, wbCustomCommandDialog::ID_ARGUMENTS, wxT("-c \"echo %PROJECTNAME% > out.txt\""));
            SetText(dialog, wbCustomCommandDialog::ID_WORKING_DIR, wxT("%PROJECTDIR%"));
            // Row 0 has to be the Tools menu event: the file is checked for "tools-menu" and the
            // menu for the new item.
            wxDynamicCast(dialog->FindWindow(wbCustomCommandDialog::ID_EVENTS), wxCheckListBox)->Check(0);
            PostButtonClick(dialog, wxID_OK);
        }};
    });
    Press(page, wbCustomCommandSettingsPage::ID_ADD);
    EXPECT_EQ(play.Shown(), 1);
    EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Lint"));
    // The page works on its own copy. Until OK in the settings dialog, neither the file nor the
    // application's definitions know of "Lint".
    EXPECT_FALSE(wxFileExists(m_file));
    EXPECT_EQ(m_commands.GetCount(), 0u);
    Press(m_dialog.get(), wxID_OK);

    ASSERT_TRUE(wxFileExists(m_file));
    // A raw parser leaves the percent signs of the variables alone, and optionxform=str keeps the
    // letter case of the keys, which would otherwise be lowered.
    RunResult read = RunPython(
        "import configparser,sys\n"
        "c=configparser.RawConfigParser(strict=False)\n"
        "c.optionxform=str\n"
        "c.read(sys.argv[1])\n"
        "print(c.sections()); print(c['Lint']['Events']); print(c['Lint']['Command'])\n",
        ShellQuote(m_file.ToStdString()));
    ASSERT_EQ(read.exitCode, 0) << read.output;
    EXPECT_NE(read.output.find("['Lint']"), std::string::npos) << read.output;
    EXPECT_NE(read.output.find("tools-menu\n"), std::string::npos) << read.output;
    ASSERT_NE(m_commands.FindDefinition(wxT("Lint")), nullptr);
    EXPECT_TRUE(m_commands.FindDefinition(wxT("Lint"))->m_synchronous);
    wxMenuItem* item = Tools()->FindItem(wbID_CUSTOM_TOOLS_FIRST);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabelText(), wxT("Lint"));

    // Picking it from the Tools menu runs it for the current project.
    wbProcessRunner runner;
    auto* output = new wbOutputWindow(m_frame);
    runner.SetOutputWindow(output);
    // The host and the menu's commands are set globally but point to objects of this test, so both
    // are reset to null before the test goes on.
    wbAppCustomCommandHost host(runner);
    wbCustomCommandDefinitions::SetHost(&host);
    wbSetMenuCustomCommands(&m_commands);
    SendMenuCommand(m_frame, wbID_CUSTOM_TOOLS_FIRST);
    // The command redirects to a bare "out.txt", which lands beside the project file because its
    // working directory is %PROJECTDIR%.
    const wxString outFile = wxFileName(m_project->GetFilename()).GetPath() + wxT("/out.txt");
    // The shell creates the file before echo has written to it, so waiting for the file alone
    // could read it empty. The process must be done as well.
    RunEventsUntil([&] { return wxFileExists(outFile) && !runner.GetCurrentProcess(); }, 20000);
    wbSetMenuCustomCommands(nullptr);
    wbCustomCommandDefinitions::SetHost(nullptr);
    // %PROJECTNAME% stands for the file name with its extension; the line end comes from echo.
    EXPECT_EQ(ReadBytes(outFile), wxFileName(m_project->GetFilename()).GetFullName().ToStdString() + "\n");

    // Nothing changed: nothing is written.
    struct stat before;
    ASSERT_EQ(stat(m_file.fn_str(), &before), 0);
    // With the file gone, a needless save would bring it back, which is plainer to see than a
    // changed time stamp.
    ASSERT_TRUE(wxRemoveFile(m_file));
    Open();
    Press(m_dialog.get(), wxID_OK);
    EXPECT_FALSE(wxFileExists(m_file));
}

TEST_F(CustomCommandPageTest, CancelDeleteRenameAndSelection)
{
    m_commands.AddDefinition(MakeCommand(wxT("Build")));
    m_commands.AddDefinition(MakeCommand(wxT("Test")));
    wbCustomCommandSettingsPage* page = Open();
    ASSERT_NE(page, nullptr);
    // The page opens with its first row selected, so the buttons below act on "Build" without a
    // click in the list.
    EXPECT_EQ(page->GetSelectedDefinition()->m_name, wxT("Build"));
    {
        // The answers in order: No to the first deletion, OK to the two refused names, Yes to the
        // last deletion. The rename to "Make" is accepted without a message, so five presses give
        // four questions.
        ScriptedAnswerer answers({wxNO, wxOK, wxOK, wxYES});
        answers.SetTexts({wxT("test"), wxT("a/b"), wxT("Make")});
        Press(page, wbCustomCommandSettingsPage::ID_DELETE);  // No
        EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Build,Test"));
        Press(page, wbCustomCommandSettingsPage::ID_RENAME);  // "test": taken in other case
        Press(page, wbCustomCommandSettingsPage::ID_RENAME);  // "a/b"
        EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Build,Test"));
        Press(page, wbCustomCommandSettingsPage::ID_RENAME);  // "Make"
        EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Make,Test"));
        // The selection stays with the renamed definition, and the deletion that follows hits
        // "Make".
        EXPECT_EQ(page->GetSelectedDefinition()->m_name, wxT("Make"));
        Press(page, wbCustomCommandSettingsPage::ID_DELETE);  // Yes
        EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Test"));
        ASSERT_EQ(answers.Asked().size(), 4u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Delete definition Build?"));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Delete definition"));
        EXPECT_EQ(answers.Asked()[1].message, wxT("Sorry, that name is already taken."));
        EXPECT_EQ(answers.Asked()[2].message, wxT("Sorry, that name is already taken."));
    }
    {
        ScriptedAnswerer answers({wxYES});
        Press(page, wbCustomCommandSettingsPage::ID_DELETE);
    }
    EXPECT_TRUE(ListRows(page).empty());
    // These three act on the selected definition, and an empty list has none. Add needs no
    // selection.
    for (int id : {wbCustomCommandSettingsPage::ID_EDIT, wbCustomCommandSettingsPage::ID_DELETE,
                   wbCustomCommandSettingsPage::ID_RENAME})
        EXPECT_FALSE(Enabled(page, id)) << id;
    EXPECT_TRUE(Enabled(page, wbCustomCommandSettingsPage::ID_ADD));
    Press(m_dialog.get(), wxID_CANCEL);
    // The rename and both deletions happened in the page's copy, which Cancel throws away.
    EXPECT_EQ(wxJoin(m_commands.Names(), ','), wxT("Build,Test"));
    EXPECT_FALSE(wxFileExists(m_file));
    // The definitions have the Tools menu event, so applying the page would have put an item here.
    EXPECT_EQ(Tools()->FindItem(wbID_CUSTOM_TOOLS_FIRST), nullptr);
}

TEST_F(CustomCommandPageTest, MergeLoadAndFailedSave)
{
    m_commands.AddDefinition(MakeCommand(wxT("Lint")));
    wbCustomCommandDefinitions other;
    // Differs from the page's "Lint" in letter case alone, so it counts as the same name and the
    // merge asks about it. "Docs" is new and comes in without a question.
    other.AddDefinition(MakeCommand(wxT("lint")));
    other.AddDefinition(MakeCommand(wxT("Docs")));
    const wxString otherFile = m_dir.File(wxT("other.ccm"));
    ASSERT_TRUE(other.SaveFile(otherFile));

    wbCustomCommandSettingsPage* page = Open();
    FileAnswerer answers({wxNO});
    answers.m_file = otherFile;
    Press(page, wbCustomCommandSettingsPage::ID_MERGE);
    // The No kept the page's own "Lint". The rows are in alphabetical order, while the file
    // checked further down has "Lint" first, as the definitions were added.
    EXPECT_EQ(wxJoin(ListRows(page), ','), wxT("Docs,Lint"));
    ASSERT_EQ(answers.Asked().size(), 1u);

    // Load of a missing file, then OK: the list is written there.
    const wxString missing = m_dir.File(wxT("new.ccm"));
    answers.m_file = missing;
    // With no file there to read, the merged list stays and just the file name changes; OK then
    // writes both definitions to the new place.
    Press(page, wbCustomCommandSettingsPage::ID_LOAD);
    EXPECT_EQ(GetText(page, wbCustomCommandSettingsPage::ID_FILENAME), missing);
    Press(m_dialog.get(), wxID_OK);
    EXPECT_EQ(m_file, missing);
    wbCustomCommandDefinitions written;
    ASSERT_TRUE(written.LoadFile(missing));
    EXPECT_EQ(wxJoin(written.Names(), ','), wxT("Lint,Docs"));

    // A folder that cannot be written: the failure is reported, the
    // application keeps its definitions and its file.
    // A file where the folder should be: no one, not even the super-user,
    // can write below it.
    const wxString locked = m_dir.File(wxT("locked"));
    ASSERT_TRUE(WriteBytes(locked, "not a folder"));
    // The old page went with its dialog, so the pointer is renewed before it is used again.
    page = Open();
    SetText(page, wbCustomCommandSettingsPage::ID_FILENAME, locked + wxT("/c.ccm"));
    {
        ScriptedAnswerer answers2({}, wxOK);
        // Renames the first row, "Docs". The page then holds a real change, and finding "Docs" in
        // m_commands afterwards shows that the failed save took nothing over.
        answers2.SetTexts({wxT("Docs2")});
        Press(page, wbCustomCommandSettingsPage::ID_RENAME);
        Press(m_dialog.get(), wxID_OK);
        // The rename raises no message, so the one recorded is the report of the failed save.
        ASSERT_EQ(answers2.Asked().size(), 1u);
        EXPECT_NE(answers2.Asked()[0].message.Find(wxT("could not save")), wxNOT_FOUND);
    }
    EXPECT_EQ(wxJoin(m_commands.Names(), ','), wxT("Lint,Docs"));
    EXPECT_EQ(m_file, missing);
}
}  // namespace
}  // namespace fwtest
