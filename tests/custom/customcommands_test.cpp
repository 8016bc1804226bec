// The custom command definitions: their file, the Tools menu and the
// variables of a run.
#include "custom/customcommands.h"

#include "support/filesupport.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

#include <wx/menu.h>

#include <gtest/gtest.h>

using namespace fwtest;

namespace
{
// One complete group. It is loaded as input, and its exact bytes stand for the old file in the
// tests of refused and failed writes. Of its switches only AutoShowOutputWindow=1 leaves the
// default; IsGUI=0, IsSynchronous=1 and TimeOut=100 repeat what a group without these keys gets.
const char* kLint =
    "[Lint]\n"
    "Description=Checks the current source file\n"
    "Events=tools-menu,file-context-menu\n"
    "Command=lint\n"
    "Arguments=%FILE%\n"
    "WorkingDir=%FILEDIR%\n"
    "IsGUI=0\n"
    "IsSynchronous=1\n"
    "AutoShowOutputWindow=1\n"
    "TimeOut=100\n";

// Drops the answer of LoadFile, so a caller has to notice a failed load by what the list holds.
wbCustomCommandDefinitions Load(const wxString& path)
{
    wbCustomCommandDefinitions list;
    list.LoadFile(path);
    return list;
}

// The escape character 0 turns off wxJoin's escaping, so the names appear exactly as they are,
// with plain commas between them.
wxString Joined(const wxArrayString& names)
{
    return wxJoin(names, ',', 0);
}
}  // namespace

TEST(CustomCommandFileTest, HandWrittenGroupsLoadWithTheirValuesAndDefaults)
{
    TempDir dir;
    const wxString path = dir.File("CustomCommands.ccm");
    // The std::string is needed because two character pointers cannot be added. Bare gives a
    // single key, to show the defaults, and Split has an empty entry and a trailing comma among
    // its events.
    ASSERT_TRUE(WriteBytes(path, std::string(kLint) + "[Bare]\nCommand=true\n[Split]\nEvents=a,,b,\n"));
    wbCustomCommandDefinitions list = Load(path);
    ASSERT_EQ(3u, list.GetCount());

    // Only what differs from a new definition is set here. The comparison below therefore also
    // relies on the constructor's defaults agreeing with the remaining keys of kLint.
    wbCustomCommandDefinition lint(wxT("Lint"));
    lint.m_description = wxT("Checks the current source file");
    lint.m_events.Add(wxT("tools-menu"));
    lint.m_events.Add(wxT("file-context-menu"));
    lint.m_command = wxT("lint");
    lint.m_arguments = wxT("%FILE%");
    lint.m_workingDir = wxT("%FILEDIR%");
    lint.m_showOutput = true;
    EXPECT_TRUE(*list.Item(0) == lint);

    const wbCustomCommandDefinition& bare = *list.Item(1);
    EXPECT_EQ(wxT("true"), bare.m_command);
    EXPECT_TRUE(bare.m_synchronous);
    EXPECT_FALSE(bare.m_isGUI);
    EXPECT_FALSE(bare.m_showOutput);
    EXPECT_EQ(100, bare.m_timeOut);
    EXPECT_TRUE(bare.m_events.empty());

    const wxArrayString& split = list.Item(2)->m_events;
    // "a,,b," gives three entries: the empty one between the commas is kept, while the last comma
    // opens no fourth. The count is asserted first because the lines below index the array.
    ASSERT_EQ(3u, split.size());
    EXPECT_EQ(wxT("a"), split[0]);
    EXPECT_EQ(wxT(""), split[1]);
    EXPECT_EQ(wxT("b"), split[2]);
}

TEST(CustomCommandFileTest, WrittenListComesBackEqualInItsOrder)
{
    TempDir dir;
    wbCustomCommandDefinitions list;
    // Neither a plain sort (Beta, Zeta, alpha) nor one that ignores case (alpha, Beta, Zeta) gives
    // this order, so a list sorted on the way out or in would show.
    for (const wxChar* name : {wxT("Zeta"), wxT("alpha"), wxT("Beta")})
    {
        auto* definition = new wbCustomCommandDefinition(name);
        // A leading blank, quotes, an environment variable and a backslash are what a
        // configuration file may trim, strip, expand or take as an escape. All must come back as
        // typed.
        definition->m_arguments = wxT(" \"%FILE%\" $(HOME) \\ %PROJECTDIR%");
        definition->m_events.Add(wxT("my-own-event"));
        // Zero differs from the default of 100, so a time-out dropped in writing would come back
        // as 100 and not as 0.
        definition->m_timeOut = 0;
        list.AddDefinition(definition);
    }
    ASSERT_TRUE(list.SaveFile(dir.File("list.ccm")));
    wbCustomCommandDefinitions back = Load(dir.File("list.ccm"));
    EXPECT_TRUE(back == list);
    wxArrayString names;
    back.GetNames(names);
    EXPECT_EQ(wxT("Zeta,alpha,Beta"), Joined(names));
}

TEST(CustomCommandFileTest, RefusedNamesAndFailedWritesKeepTheOldFile)
{
    // "LINT" differs from the loaded Lint in letter case alone, "a/b" holds the separator of group
    // paths, and the empty name leaves nothing to put in a group header.
    for (const wxChar* second : {wxT("LINT"), wxT("a/b"), wxT("")})
    {
        TempDir dir;
        const wxString path = dir.File("CustomCommands.ccm");
        ASSERT_TRUE(WriteBytes(path, kLint));
        wbCustomCommandDefinitions list = Load(path);
        list.AddDefinition(new wbCustomCommandDefinition(second));
        // Capturing starts after the load, so the error found below can only come from adding the
        // definition or saving.
        LogCapture log;
        EXPECT_FALSE(list.SaveFile(path)) << second;
        EXPECT_FALSE(log.Messages(wxLOG_Error).empty()) << second;
        // The bytes are compared, not the definitions, so even a rewrite with the same meaning
        // would fail.
        EXPECT_EQ(std::string(kLint), ReadBytes(path)) << second;
    }
    TempDir dir;
    const wxString path = dir.File("CustomCommands.ccm");
    ASSERT_TRUE(WriteBytes(path, kLint));
    wbCustomCommandDefinitions other;
    // This name is acceptable, so the failing step set up below is what makes the save fail, not a
    // refusal.
    other.AddDefinition(new wbCustomCommandDefinition(wxT("Other")));
    LogCapture log;
    // The failure is set up after the old file has been written, and the object lives to the end
    // of the test, so it covers the save that follows.
    FailingSaveStep failing("replace target");
    EXPECT_FALSE(other.SaveFile(path));
    EXPECT_EQ(std::string(kLint), ReadBytes(path));
    // The missing file is loaded twice: once inside Load, where the answer is lost, and once more
    // on the returned list to see that the answer is false.
    EXPECT_FALSE(Load(dir.File("none.ccm")).LoadFile(dir.File("none.ccm")));
}

TEST(CustomCommandMenuTest, ToolsMenuHoldsTheBoundCommandsThenTheEditor)
{
    wbCustomCommandDefinitions list;
    auto* lint = new wbCustomCommandDefinition(wxT("Lint"));
    lint->m_events.Add(wbCUSTOM_EVENT_TOOLS_MENU);
    lint->m_description = wxT("Checks");
    // Hidden has no events and stands first in the list. Lint is thus second in the list but first
    // in the menu, which shows that identifiers count menu items: Lint gets 1951, where its place
    // in the list would give 1952.
    list.AddDefinition(new wbCustomCommandDefinition(wxT("Hidden")));
    list.AddDefinition(lint);
    auto* amp = new wbCustomCommandDefinition(wxT("Save & Go"));
    amp->m_events.Add(wbCUSTOM_EVENT_TOOLS_MENU);
    list.AddDefinition(amp);

    wxMenu menu;
    // An item from an earlier filling. It must be gone afterwards: two commands, a separator and
    // the editor make 4, and a kept item would make 5.
    menu.Append(5, wxT("stale"));
    ASSERT_TRUE(list.AppendToolsMenu(&menu));
    ASSERT_EQ(4u, menu.GetMenuItemCount());
    EXPECT_EQ(1951, menu.FindItemByPosition(0)->GetId());
    EXPECT_EQ(wxT("Lint"), menu.FindItemByPosition(0)->GetItemLabelText());
    EXPECT_EQ(wxT("Checks"), menu.FindItemByPosition(0)->GetHelp());
    EXPECT_TRUE(menu.FindItemByPosition(2)->IsSeparator());
    EXPECT_EQ(1999, menu.FindItemByPosition(3)->GetId());
    // GetItemLabel keeps the "&" that marks the access key, while GetItemLabelText, used for Lint
    // above, strips it.
    EXPECT_EQ(wxT("&Edit Tools..."), menu.FindItemByPosition(3)->GetItemLabel());
    // A pick finds its definition by the item's identifier, "&" or not.
    EXPECT_EQ(lint, list.FindToolsMenuDefinition(1951));
    EXPECT_EQ(amp, list.FindToolsMenuDefinition(1952));
    EXPECT_EQ(nullptr, list.FindToolsMenuDefinition(1953));

    wbCustomCommandDefinitions none;
    none.AddDefinition(new wbCustomCommandDefinition(wxT("Hidden")));
    // The same menu is filled again, so its four items have to go first. With no command bound, no
    // separator is left above the editor.
    ASSERT_TRUE(none.AppendToolsMenu(&menu));
    ASSERT_EQ(1u, menu.GetMenuItemCount());
    EXPECT_EQ(1999, menu.FindItemByPosition(0)->GetId());
}

TEST(CustomCommandVariablesTest, FileAndProjectVariables)
{
    wbCustomCommandContext context;
    context.m_file = wxT("proj/src/dlg.cpp");
    context.m_projectPath = wxT("proj/app.fwp");
    context.m_projectDataFolder = wxT("proj");
    context.m_projectName = wxT("app.fwp");
    // The lower-case name stays as it is, since names match by exact case. The C++ and XRC files
    // are not set in the context, so their variables become empty and only "|" remains. In
    // "50%FILENAME%%" the last percent sign belongs to no variable and is kept.
    const struct
    {
        const wxChar* text;
        const wxChar* expanded;
    } cases[] = {
        {wxT("%FILEBASE%"), wxT("proj/src/dlg")},
        {wxT("%FILEDIR%"), wxT("proj/src")},
        {wxT("%FILENAME%"), wxT("dlg.cpp")},
        {wxT("%FILENAMEBASE%"), wxT("dlg")},
        {wxT("%PROJECTNAMEBASE%"), wxT("app")},
        {wxT("%PROJECTPATHBASE%"), wxT("proj/app")},
        {wxT("%file%"), wxT("%file%")},
        {wxT("%CPPFILE%|%XRCFILEDIR%"), wxT("|")},
        {wxT("50%FILENAME%%"), wxT("50dlg.cpp%")},
    };
    for (const auto& c : cases)
    {
        wxString text = c.text;
        wbCustomCommandDefinitions::ExpandVariables(context, text);
        EXPECT_EQ(wxString(c.expanded), text) << c.text;
    }
    wxArrayString names;
    wbCustomCommandDefinitions::GetVariableNames(names);
    // The count and both ends are fixed here, so adding or removing a variable means changing this
    // test too.
    EXPECT_EQ(25u, names.size());
    EXPECT_EQ(wxT("%FILE%"), names.front());
    EXPECT_EQ(wxT("%PROJECTNAMEBASE%"), names.back());
}

TEST(CustomCommandVariablesTest, ValuesStayInsideTheirWord)
{
    wbCustomCommandContext context;
    // The name contains the text of a variable that has a value in this context. Were the result
    // expanded a second time, "app.fwp" would appear in it.
    context.m_file = wxT("my dir/it's \"quoted\" %PROJECTNAME%.cpp");
    context.m_projectName = wxT("app.fwp");
    wbCustomCommandDefinition definition(wxT("Lint"));
    definition.m_command = wxT("lint");
    // The line is split into words as the user typed it, and the blank in "my dir" must not split
    // it further. The outer quotes of the second word group "x" with the file name and are gone
    // from argv[2].
    definition.m_arguments = wxT("--file=%FILE% \"x %FILENAME%\"");
    wxString commandLine;
    const wxArrayString argv = wbCustomCommandDefinitions::MakeArguments(definition, context, commandLine);
    ASSERT_EQ(3u, argv.size());
    EXPECT_EQ(wxT("lint"), argv[0]);
    EXPECT_EQ(wxT("--file=my dir/it's \"quoted\" %PROJECTNAME%.cpp"), argv[1]);
    EXPECT_EQ(wxT("x it's \"quoted\" %PROJECTNAME%.cpp"), argv[2]);

    definition.m_arguments.clear();
    wbCustomCommandDefinitions::MakeArguments(definition, context, commandLine);
    // With no arguments, the blank after the command is still there.
    EXPECT_EQ(wxT("lint "), commandLine);
}

// In the script a shell runs, a value is one word of the shell's, however
// the user quoted it, whatever blanks, quotes, ";" or "$" it holds: the real
// shell prints it back whole and runs nothing of it.
TEST(CustomCommandVariablesTest, AShellTakesEachValueAsOneWord)
{
    wbCustomCommandContext context;
    const wxString project = wxT("/tmp/my dir; echo 'run' $HOME `id` \"q\" \\/app.fwp");
    context.m_projectPath = project;
    context.m_projectName = wxT("it's.fwp");
    // Each row puts a value into another kind of quoting: bare, inside a single-quoted script,
    // between escaped double quotes, or inside single quotes with other text. In the second row
    // printf repeats its format for the second value, hence "[...][it's.fwp]". The last row joins
    // -c with another option letter.
    const struct
    {
        const wxChar* arguments;
        wxString printed;
    } cases[] = {
        {wxT("-c \"printf '[%s]' %PROJECTPATH%\""), wxT("[") + project + wxT("]")},
        {wxT("-c 'printf \"[%s]\" %PROJECTPATH% %PROJECTNAME%'"), wxT("[") + project + wxT("][it's.fwp]")},
        {wxT("-c \"printf '[%s]' \\\"%PROJECTPATH%\\\"\""), wxT("[") + project + wxT("]")},
        {wxT("-c \"printf '[%s]' 'in %PROJECTPATH%'\""), wxT("[in ") + project + wxT("]")},
        {wxT("-c \"printf '[%s]' \\\"in %PROJECTNAME% too\\\"\""), wxT("[in it's.fwp too]")},
        {wxT("-ec \"printf '[%s]' %PROJECTNAME%\""), wxT("[it's.fwp]")},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        wbCustomCommandDefinition definition(wxT("Shell"));
        definition.m_command = wxT("sh");
        definition.m_arguments = c.arguments;
        wxString commandLine;
        const wxArrayString argv = wbCustomCommandDefinitions::MakeArguments(definition, context, commandLine);
        // The words are sh, the option and the whole script; a value that broke out of the script
        // would add more.
        ASSERT_EQ(3u, argv.size());
        // The words as the program starts them, each whole.
        std::string command;
        // Each word is quoted again because RunCommand takes one line of text. That keeps this
        // outer shell from changing what the inner sh receives.
        for (const wxString& word : argv)
            command += fwtest::ShellQuote(std::string(word.utf8_str())) + " ";
        // Errors join the output, so a complaint from the shell spoils the comparison below and
        // shows in its message.
        const fwtest::RunResult run = fwtest::RunCommand(command + "2>&1");
        EXPECT_EQ(0, run.exitCode) << run.output;
        EXPECT_EQ(std::string(c.printed.utf8_str()), run.output) << argv[2];
    }
}

// The list of events owns what it is given and finds it by name; equal
// lists hold the same events in any order.
TEST(CustomCommandEventsTest, AddedEventsAreFoundAndCompared)
{
    wbCustomCommandEvents events;
    events.AddEvent(new wbCustomCommandEvent(wxT("Build done"), wxT("build-done"), wxT("After a build")));
    events.AddEvent(new wbCustomCommandEvent(wxT("Saved"), wxT("saved")));
    ASSERT_TRUE(events.FindEvent(wxT("saved")));
    EXPECT_EQ(events.FindEvent(wxT("saved"))->m_title, wxT("Saved"));
    EXPECT_EQ(events.GetEvent(0)->m_description, wxT("After a build"));
    wbCustomCommandEvents reversed;
    reversed.AddEvent(new wbCustomCommandEvent(wxT("Saved"), wxT("saved")));
    reversed.AddEvent(new wbCustomCommandEvent(wxT("Build done"), wxT("build-done"), wxT("After a build")));
    EXPECT_TRUE(events == reversed);
    // Removal goes by the event's name "saved", not by its title "Saved". One event is then left
    // against two, so the lists differ.
    events.RemoveEvent(wxT("saved"));
    EXPECT_FALSE(events.FindEvent(wxT("saved")));
    EXPECT_FALSE(events == reversed);
}
