// The command line: what each switch and option does to a parse, and what
// the program itself does with help, version and mistakes.
#include <gtest/gtest.h>

#include <wx/cmdline.h>
#include <wx/filefn.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <chrono>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/cmdline.h"
#include "app/programrun.h"
#include "support/filesupport.h"
#include "support/textsupport.h"
#include "support/timelimit.h"

namespace
{
wbCommandLine ParseWords(const std::vector<const char*>& words)
{
    std::vector<wxString> args{"formwrighter"};
    for (const char* word : words)
        args.push_back(word);
    wbCommandLine commandLine;
    commandLine.Parse(int(args.size()), args.data());
    return commandLine;
}

const char* const kLongNames[] = {"help",      "version",   "generate",        "resource",
                                  "makefiles", "overwrite", "ignore-readonly", "local-settings",
                                  "write",     "custom-controls"};
}  // namespace

TEST(CommandLine, TableHoldsEveryOptionInOrderWithoutParserFlags)
{
    struct Row
    {
        wxCmdLineEntryType kind;
        const char* shortName;
        const char* longName;
    };
    const Row expected[] = {
        {wxCMD_LINE_SWITCH, "h", "help"},       {wxCMD_LINE_SWITCH, "v", "version"},
        {wxCMD_LINE_SWITCH, "g", "generate"},   {wxCMD_LINE_SWITCH, "r", "resource"},
        {wxCMD_LINE_SWITCH, "m", "makefiles"},  {wxCMD_LINE_SWITCH, "o", "overwrite"},
        {wxCMD_LINE_SWITCH, "i", "ignore-readonly"},
        {wxCMD_LINE_SWITCH, "l", "local-settings"},
        {wxCMD_LINE_OPTION, "w", "write"},      {wxCMD_LINE_OPTION, "c", "custom-controls"},
        {wxCMD_LINE_PARAM, nullptr, nullptr},   {wxCMD_LINE_NONE, nullptr, nullptr}};
    for (size_t i = 0; i < WXSIZEOF(expected); ++i)
    {
        const wxCmdLineEntryDesc& entry = g_wbCommandLineTable[i];
        SCOPED_TRACE(i);
        EXPECT_EQ(expected[i].kind, entry.kind);
        EXPECT_STREQ(expected[i].shortName, entry.shortName);
        EXPECT_STREQ(expected[i].longName, entry.longName);
        if (entry.kind == wxCMD_LINE_PARAM)
            EXPECT_EQ(wxCMD_LINE_PARAM_OPTIONAL, entry.flags);
        else
            EXPECT_EQ(0, entry.flags);
    }
}

TEST(CommandLine, ParsesSwitchesOptionsAndBatchRuns)
{
    struct Case
    {
        std::vector<const char*> words;
        wbCommandLine::Outcome outcome;
        bool batch;
        int flags;
        const char* inputFile;
    };
    const Case cases[] = {
        {{}, wbCommandLine::Run, false, 0, ""},
        // A regeneration switch without a project would start the window and
        // wait for a person.
        {{"-g"}, wbCommandLine::Error, false, 0, ""},
        {{"-r", "-o"}, wbCommandLine::Error, false, 0, ""},
        {{"--makefiles"}, wbCommandLine::Error, false, 0, ""},
        {{"--generate", "p.fwp"}, wbCommandLine::Run, true, 3, "p.fwp"},
        {{"-r", "p.fwp"}, wbCommandLine::Run, true, 4, "p.fwp"},
        {{"--makefiles", "p.fwp"}, wbCommandLine::Run, true, 8, "p.fwp"},
        {{"-g", "-r", "-m", "--overwrite", "p.fwp"}, wbCommandLine::Run, true, 31, "p.fwp"},
        // overwrite and ignore-readonly take no value: the word after them
        // is the project.
        {{"-o", "p.fwp"}, wbCommandLine::Run, false, 16, "p.fwp"},
        {{"-i", "p.fwp"}, wbCommandLine::Run, false, 0, "p.fwp"},
        {{"p.fwp"}, wbCommandLine::Run, false, 0, "p.fwp"},
        {{"--help"}, wbCommandLine::ShowHelp, false, 0, ""},
        {{"-h", "-g", "p.fwp"}, wbCommandLine::ShowHelp, false, 0, ""},
        {{"-v"}, wbCommandLine::ShowVersion, false, 0, ""},
        {{"--bogus"}, wbCommandLine::Error, false, 0, ""},
        {{"-w"}, wbCommandLine::Error, false, 0, ""},
        {{"a.fwp", "b.fwp"}, wbCommandLine::Error, false, 0, ""},
    };
    for (const Case& c : cases)
    {
        wxString words;
        for (const char* word : c.words)
            words << word << " ";
        SCOPED_TRACE(words.ToStdString());
        wbCommandLine parsed = ParseWords(c.words);
        EXPECT_EQ(c.outcome, parsed.outcome);
        if (c.outcome != wbCommandLine::Run)
            continue;
        EXPECT_EQ(c.batch, parsed.IsBatchRun());
        EXPECT_EQ(c.flags, parsed.RegenerationFlags());
        EXPECT_EQ(wxString(c.inputFile), parsed.inputFile);
    }
}

TEST(CommandLine, OptionsCarryTheirValues)
{
    wbCommandLine parsed =
        ParseWords({"--write", "log.txt", "-c", "my controls.cst", "-l", "-i", "p.fwp"});
    ASSERT_EQ(wbCommandLine::Run, parsed.outcome);
    EXPECT_TRUE(parsed.hasLogFile);
    EXPECT_EQ("log.txt", parsed.logFile);
    EXPECT_TRUE(parsed.hasCustomControls);
    EXPECT_EQ("my controls.cst", parsed.customControls);
    EXPECT_TRUE(parsed.localSettings);
    EXPECT_TRUE(parsed.ignoreReadOnly);
    EXPECT_EQ("p.fwp", parsed.inputFile);

    wbCommandLine plain = ParseWords({});
    EXPECT_FALSE(plain.hasLogFile);
    EXPECT_FALSE(plain.hasCustomControls);
    EXPECT_FALSE(plain.localSettings);
}

// The program itself: help and version end the run successfully with no
// window (they work even without a display); a mistake ends it with the
// usage and a failure.
TEST(CommandLine, ProgramAnswersHelpVersionAndMistakes)
{
    fwtest::TempDir home;
    struct Case
    {
        const char* arguments;
        const char* environment;
        bool success;
        const char* expectedText;
    };
    const Case cases[] = {
        {"--help", "", true, "Usage:"},
        {"-h", "", true, "Usage:"},
        {"--help", "-u DISPLAY -u WAYLAND_DISPLAY", true, "Usage:"},
        {"--version", "", true, "Formwrighter 1.00"},
        {"-v", "-u DISPLAY -u WAYLAND_DISPLAY", true, "Formwrighter 1.00"},
        {"--bogus", "", false, "Unknown long option 'bogus'"},
        {"--write", "", false, "Usage:"},
        {"one.fwp two.fwp", "", false, "Usage:"},
        // A batch run needs no display; the designer does.
        {"--generate missing.fwp", "-u DISPLAY -u WAYLAND_DISPLAY", false, "does not exist"},
        {"", "-u DISPLAY -u WAYLAND_DISPLAY", false, "needs a display"},
        {"missing.fwp", "-u DISPLAY -u WAYLAND_DISPLAY", false, "needs a display"},
        {"--overwrite --local-settings", "-u DISPLAY -u WAYLAND_DISPLAY", false, "needs a display"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.arguments);
        std::string environment = c.environment;
        fwtest::ProgramRun run = fwtest::RunDesigner(
            home, c.arguments, environment.empty() ? std::string() : "env " + environment);
        if (c.success)
            EXPECT_EQ(0, run.exitCode) << run.output;
        else
            EXPECT_NE(0, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(c.expectedText)) << run.output;
        if (std::string(c.expectedText) == "Usage:")
        {
            for (const char* name : kLongNames)
                EXPECT_NE(std::string::npos, run.output.find(std::string("--") + name)) << name;
        }
    }
}

// The custom control definitions file of -c: every message about it names
// the file and the line, and a batch run on a file that is missing or that
// could not be read whole generates nothing and fails.
TEST(CommandLine, ACustomControlFileThatCannotBeReadFailsABatchRun)
{
    struct Row
    {
        const char* what;
        const char* text;   // null: no file
        int exitCode;
        std::vector<std::string> messages;   // after the file's path
    };
    const Row rows[] = {
        {"a file of definitions", "[MyCtrl]\nBaseClass=wxPanel\nLabel=Needle\n", 0, {}},
        {"no file", nullptr, 1, {" does not exist."}},
        {"a file in another format", "<?xml version=\"1.0\"?>\n<controls>\n</controls>\n", 1,
         {", line 1: '=' expected", ", line 2: '=' expected", ", line 3: '=' expected"}},
        {"a line the store cannot read", "[MyCtrl]\nBaseClass=wxPanel\nLabel=\"a\"b\"\n", 1,
         {", line 3: a quote inside the quoted value"}},
        {"a key given twice", "[MyCtrl]\nBaseClass=wxPanel\nBaseClass=wxWindow\n", 1,
         {", line 3: the key BaseClass was given before, on line 2"}},
    };
    const std::string sample =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());
    fwtest::TempDir home;
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), sample));
        const std::string controls = work.File("controls.cst").ToStdString();
        if (row.text)
        {
            ASSERT_TRUE(fwtest::WriteBytes(controls, row.text));
        }
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "-c " + fwtest::ShellQuote(controls) + " -g " +
                                                               fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
        EXPECT_EQ(row.exitCode, run.exitCode) << run.output;
        for (const std::string& message : row.messages)
            EXPECT_NE(std::string::npos, run.output.find(controls + message)) << message << "\n" << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("file ''")) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("Assertion")) << run.output;
        // Generated only from a file read whole.
        EXPECT_EQ(row.exitCode == 0, wxFileExists(work.File("hellodialog.cpp"))) << run.output;
        if (row.exitCode != 0)
        {
            EXPECT_NE(std::string::npos, run.output.find("Nothing was generated.")) << run.output;
        }
        if (row.text)
        {
            EXPECT_EQ(row.text, fwtest::ReadBytes(controls));
        }
    }

    // What stands there instead of a file is named for what it is.
    for (const fwtest::NotAFile& kind : fwtest::NotAFileKinds())
    {
        SCOPED_TRACE(kind.what);
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), sample));
        const std::string controls = work.File("controls.cst").ToStdString();
        ASSERT_TRUE(fwtest::MakeNotAFile(controls, kind));
        fwtest::ProgramRun run = fwtest::RunDesigner(home, "-c " + fwtest::ShellQuote(controls) + " -g " +
                                                               fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
        EXPECT_EQ(1, run.exitCode) << run.output;
        EXPECT_NE(std::string::npos, run.output.find(controls + " " + kind.words)) << run.output;
        EXPECT_EQ(std::string::npos, run.output.find("does not exist")) << run.output;
        EXPECT_FALSE(wxFileExists(work.File("hellodialog.cpp"))) << run.output;
    }
}

namespace
{
// A batch run on the sample project in a fresh folder, with its time.
struct TimedRun
{
    fwtest::ProgramRun run;
    double seconds = 0;
};

// Runs the designer as RunDesigner does, but leaves the home's settings
// file as the test wrote it (RunDesigner would first read and mark it).
TimedRun RunBatchAsItIs(const fwtest::TempDir& home, const std::string& arguments)
{
    const std::string homePath = home.Path().ToStdString();
    const auto start = std::chrono::steady_clock::now();
    fwtest::RunResult result = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(homePath) + " && env -u FORMWRIGHTERDIR -u DISPLAY -u WAYLAND_DISPLAY HOME=" +
        fwtest::ShellQuote(homePath) + " XDG_CONFIG_HOME=" + fwtest::ShellQuote(homePath + "/config") +
        " XDG_CACHE_HOME=" + fwtest::ShellQuote(homePath + "/cache") + " timeout " +
        std::to_string(static_cast<int>(fwtest::TimeLimit(60))) + " " +
        fwtest::ShellQuote(fwtest::DesignerPath()) + " " + arguments + " 2>&1");
    TimedRun timed;
    timed.run = {result.exitCode, result.output};
    timed.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return timed;
}

// A file of the given size holding nothing, made without writing it.
bool MakeSparseFile(const wxString& path, long long size)
{
    return wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL) &&
           fwtest::WriteBytes(path, std::string()) && truncate(path.fn_str(), off_t(size)) == 0;
}
}  // namespace

// Definition and settings files the toolkit's file store would read whole,
// or follow level by level on its stack, are checked first: a batch run
// with one past a limit ends at once, naming the file, the place and the
// limit, generates nothing and leaves the file as it was; a large file
// within the limits is read in linear time.
TEST(CommandLine, HostileDefinitionAndSettingsFilesEndABatchRunQuickly)
{
    const std::string sample =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());

    std::string deep = "[";
    for (int i = 0; i < 200000; ++i)
        deep += "a/";
    deep += "z]\nLabel=deep\n";
    // 50,000 definitions, one in ten with a property (1.2 MB).
    std::string many;
    for (int i = 0; i < 50000; ++i)
    {
        many += "[C" + std::to_string(i) + "]\nLabel=c" + std::to_string(i) + "\n";
        if (i % 10 == 0)
            many += "[C" + std::to_string(i) + "/Properties/Value]\nType=int\n";
    }
    ASSERT_GT(many.size(), 1000000u);
    // Lines ended by CR alone, as the store's reader ends them too.
    std::string crDeep = "[General]\rAuthor=x\r[";
    for (int i = 0; i < 100000; ++i)
        crDeep += "a/";
    crDeep += "a]\rk=v\r";
    std::string crDeeper = "; c\r[";
    for (int i = 0; i < 1000000; ++i)
        crDeeper += "a/";
    crDeeper += "a]\rk=v\r";

    struct Row
    {
        const char* what;
        const char* file;          // "controls" for -c, else the settings file under the home
        std::string text;          // empty: a sparse file of 2 GB
        int exitCode;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"a group header 200,000 levels deep", "controls", deep, 1,
         {", line 1: the group header nests more than 32 levels; the line was not read."}},
        {"50,000 definitions", "controls", many, 0, {}},
        {"definitions of 2 GB", "controls", std::string(), 1,
         {": the file holds 2147483648 bytes, more than the 16777216 bytes a definitions file may hold"}},
        {"settings of 2 GB", "config/Brackwell Software/Formwrighter/registry.cnf", std::string(), 1,
         {" holds 2147483648 bytes, more than the 16777216 bytes it may hold; it is not read and is left as it is."}},
        {"settings with a header 200,000 levels deep", "config/Brackwell Software/Formwrighter/registry.cnf", deep, 1,
         {", line 1: the group header nests more than 32 levels; the file is not read and is left as it is."}},
        {"settings of CR lines with a header 100,000 levels deep", "config/Brackwell Software/Formwrighter/registry.cnf",
         crDeep, 1,
         {", line 3: the group header nests more than 32 levels; the file is not read and is left as it is."}},
        {"definitions of CR lines with a header 1,000,000 levels deep", "controls", crDeeper, 1,
         {", line 2: the group header nests more than 32 levels; the line was not read."}},
        {"definitions of CR lines", "controls", "[MyCtrl]\rLabel=Mine\r; c\r[Other] ; note\rLabel=Other\r", 0, {}},
        {"definitions in UTF-16 cut by one byte", "controls",
         "\xff\xfe" + fwtest::EncodedText(U"[MyCtrl]\nLabel=Mine\n", 2, false).substr(1), 1,
         {": the file begins with the byte-order mark of UTF-16 or UTF-32 but does not decode whole in that form; "
          "it was not read."}},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir home;
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), sample));
        const bool controls = std::string(row.file) == "controls";
        const wxString path = controls ? work.File("controls.cst") : home.File(row.file);
        if (row.text.empty())
        {
            ASSERT_TRUE(MakeSparseFile(path, 2LL << 30));
        }
        else
        {
            ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
            ASSERT_TRUE(fwtest::WriteBytes(path, row.text));
        }
        const std::string arguments = (controls ? "-c " + fwtest::ShellQuote(path.ToStdString()) + " " : std::string()) +
                                      "-g " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString());
        const TimedRun timed = RunBatchAsItIs(home, arguments);
        EXPECT_EQ(row.exitCode, timed.run.exitCode) << timed.run.output;
        EXPECT_LT(timed.seconds, fwtest::TimeLimit(10.0));
        for (const std::string& message : row.messages)
            EXPECT_NE(std::string::npos, timed.run.output.find(path.ToStdString() + message))
                << message << "\n" << timed.run.output.substr(0, 2000);
        EXPECT_EQ(std::string::npos, timed.run.output.find("ssertion")) << timed.run.output.substr(0, 2000);
        EXPECT_EQ(row.exitCode == 0, wxFileExists(work.File("hellodialog.cpp"))) << timed.run.output.substr(0, 2000);
        if (row.text.empty())
        {
            EXPECT_EQ(wxFileName::GetSize(path), wxULongLong(2LL << 30));
        }
        else
        {
            EXPECT_EQ(row.text, fwtest::ReadBytes(path));
        }
        // Nothing is left beside the settings (no temporary file of a rewrite).
        if (!controls)
        {
            wxArrayString beside;
            wxDir::GetAllFiles(wxPathOnly(path), &beside, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
            EXPECT_EQ(1u, beside.size()) << wxJoin(beside, ' ');
        }
        wxRemoveFile(path);
    }
}

// A settings file that begins with the byte-order mark of UTF-16 or UTF-32
// but does not decode whole in that form is left as it was by a batch run,
// which says so once, naming the file, and exits 1 (read line by line it
// came back as other text, and the run wrote its own lines over the
// user's). One that decodes, or text of single bytes that only begins like
// a mark, is read, and every line of it is kept when the run writes the
// file back, as UTF-8.
TEST(CommandLine, ASettingsFileThatDoesNotDecodeWholeIsLeftAsItWas)
{
    const std::string sample =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    ASSERT_FALSE(sample.empty());
    const std::u32string user = U"[Mine]\nNote=j\u00f6rg \U0001F600\n";
    const std::string utf8 = "[Mine]\nNote=j\xc3\xb6rg \xf0\x9f\x98\x80\n";
    const std::string le16 = "\xff\xfe" + fwtest::EncodedText(user, 2, false);
    struct Row
    {
        const char* what;
        std::string bytes;
        std::string kept;   // the lines the file keeps; empty: it is not read
    };
    const Row rows[] = {
        {"UTF-16LE cut by one byte", le16.substr(0, le16.size() - 1), ""},
        {"UTF-16LE with a lone surrogate",
         le16.substr(0, le16.size() - 2) + std::string("\x3d\xd8", 2) + fwtest::EncodedText(U"\n", 2, false), ""},
        {"UTF-16BE with a lone low surrogate",
         "\xfe\xff" + fwtest::EncodedText(U"[Mine]\nNote=", 2, true) + std::string("\xdc\x00\x00\n", 4), ""},
        {"UTF-32BE cut by two bytes", std::string("\0\0\xfe\xff", 4) + fwtest::EncodedText(user, 4, true).substr(2), ""},
        {"UTF-16LE", le16, utf8},
        {"UTF-16BE", "\xfe\xff" + fwtest::EncodedText(user, 2, true), utf8},
        {"UTF-32LE", std::string("\xff\xfe\0\0", 4) + fwtest::EncodedText(user, 4, false), utf8},
        {"UTF-32BE", std::string("\0\0\xfe\xff", 4) + fwtest::EncodedText(user, 4, true), utf8},
        {"a Latin-1 first line that begins with the mark of UTF-16LE", "\xff\xfe=1\n[Mine]\nNote=j\xf6rg\n",
         "\xff\xfe=1\n[Mine]\nNote=j\xf6rg\n"},
        {"two NULs, then UTF-8 lines", std::string("\0\0\n", 3) + utf8, std::string("\0\0\n", 3) + utf8},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.what);
        fwtest::TempDir home;
        fwtest::TempDir work;
        ASSERT_TRUE(fwtest::WriteBytes(work.File("hello.fwp"), sample));
        const wxString path = fwtest::DesignerSettingsFile(home);
        ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(fwtest::WriteBytes(path, row.bytes));
        const TimedRun timed =
            RunBatchAsItIs(home, "-g " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
        const std::string& output = timed.run.output;
        EXPECT_LT(timed.seconds, fwtest::TimeLimit(10.0));
        EXPECT_EQ(std::string::npos, output.find("ssertion")) << output.substr(0, 2000);
        const std::string message = "The settings file " + path.ToStdString() +
                                    " begins with the byte-order mark of UTF-16 or UTF-32 but does not decode "
                                    "whole in that form; the file is not read and is left as it is.";
        const size_t said = output.find(message);
        if (row.kept.empty())
        {
            EXPECT_EQ(1, timed.run.exitCode) << output.substr(0, 2000);
            EXPECT_NE(std::string::npos, said) << output.substr(0, 2000);
            EXPECT_EQ(std::string::npos, output.find(message, said + 1)) << "said twice\n" << output;
            EXPECT_EQ(row.bytes, fwtest::ReadBytes(path));
            EXPECT_FALSE(wxFileExists(work.File("hellodialog.cpp")));
        }
        else
        {
            EXPECT_EQ(0, timed.run.exitCode) << output.substr(0, 2000);
            EXPECT_EQ(std::string::npos, said) << output.substr(0, 2000);
            EXPECT_TRUE(wxFileExists(work.File("hellodialog.cpp")));
            // Every line of the user's, in order, among the run's own.
            const std::string written = fwtest::ReadBytes(path);
            size_t at = 0;
            for (size_t start = 0, end; start < row.kept.size(); start = end + 1)
            {
                end = row.kept.find('\n', start);
                const std::string line = row.kept.substr(start, end - start + 1);
                at = written.find(line, at);
                ASSERT_NE(std::string::npos, at) << line << "\n" << written;
            }
        }
        wxArrayString beside;
        wxDir::GetAllFiles(wxPathOnly(path), &beside, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        EXPECT_EQ(1u, beside.size()) << wxJoin(beside, ' ');
    }
}
