#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>

#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "base/files/filereplace.h"
#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/textsupport.h"

// The files flushed to disk, counted where the saving code calls the
// system (this definition stands in for the C library's in this program).
namespace
{
int g_flushes = 0;
}  // namespace

extern "C" int fsync(int fd)
{
    ++g_flushes;
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace
{
using fwtest::U;
using fwtest::Utf8;

// The names of the files in a folder, sorted and joined by blanks.
std::string FolderListing(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    wxArrayString names;
    for (const wxString& f : files)
        names.Add(wxFileName(f).GetFullName());
    names.Sort();
    return Utf8(wxJoin(names, ' '));
}

// Converts a file with the real iconv; the output, or "iconv failed".
std::string Iconv(const wxString& path, const std::string& from, const std::string& to)
{
    fwtest::RunResult r = fwtest::RunCommand("iconv -f " + from + " -t " + to + " " +
                                             fwtest::ShellQuote(Utf8(path)));
    return r.exitCode == 0 ? r.output : "iconv failed: " + r.output;
}

// True when every LF follows a CR and every CR precedes an LF.
bool AllLineEndsAreCrLf(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i)
    {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

class TextFileTest : public testing::Test
{
protected:
    void TearDown() override { SetOverwriteReadOnlyFiles(false); }

    fwtest::TempDir m_dir;
    fwtest::FakeLibraryServices m_services;
    fwtest::LogCapture m_log;
};
}  // namespace

TEST_F(TextFileTest, SavesInTheNamedEncodingWithWindowsLineEndsAndSkipsUnchangedFiles)
{
    m_services.m_settings.m_lineEndKind = 2;
    const pmProject* project = fwtest::FakeLibraryServices::Project();
    wxString path = m_dir.File("dialog.cpp");
    wxString text = U("Gr\xc3\xbc\xc3\x9f" "e\nZeile zwei\r\nlone\rCR\n\xc3\x84nde");

    ASSERT_TRUE(SafeSaveTextFile(path, text, project, "iso-8859-1", true)) << m_log.Dump();
    std::string bytes = fwtest::ReadBytes(path);
    EXPECT_TRUE(AllLineEndsAreCrLf(bytes)) << bytes;
    EXPECT_EQ(Iconv(path, "ISO-8859-1", "UTF-8"),
              "Gr\xc3\xbc\xc3\x9f" "e\r\nZeile zwei\r\nloneCR\r\n\xc3\x84nde");
    EXPECT_EQ(FolderListing(m_dir.Path()), "dialog.cpp");   // no backup, no temporary file

    // Saved again unchanged: the file is not touched.
    wxDateTime old = wxDateTime::Now() - wxTimeSpan::Hours(5);
    ASSERT_TRUE(wxFileName(path).SetTimes(nullptr, &old, nullptr));
    wxDateTime before = wxFileName(path).GetModificationTime();
    ASSERT_TRUE(SafeSaveTextFile(path, text, project, "iso-8859-1", true));
    EXPECT_EQ(wxFileName(path).GetModificationTime(), before);
    EXPECT_EQ(FolderListing(m_dir.Path()), "dialog.cpp");

    // Without only-if-changed it is written again.
    ASSERT_TRUE(SafeSaveTextFile(path, text, project, "iso-8859-1", false));
    EXPECT_NE(wxFileName(path).GetModificationTime(), before);
    EXPECT_EQ(FolderListing(m_dir.Path()), "dialog.cpp");
    EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();
}

TEST_F(TextFileTest, LineEndsFollowTheProjectsKind)
{
    wxString path = m_dir.File("x.h");
    struct Case
    {
        bool hasProject;
        int kind;
        const char* expected;
    } cases[] = {
        {true, 0, "a\nbc\n"},   // native: LF here; a lone CR goes
        {true, 1, "a\nbc\n"},
        {true, 2, "a\r\nbc\r\n"},
        {false, 2, "a\nbc\n"},   // no project: native
    };
    for (const Case& c : cases)
    {
        m_services.m_settings.m_lineEndKind = c.kind;
        const pmProject* project = c.hasProject ? fwtest::FakeLibraryServices::Project() : nullptr;
        ASSERT_TRUE(SafeSaveTextFile(path, "a\r\nb\rc\n", project, wxEmptyString, false));
        EXPECT_EQ(fwtest::ReadBytes(path), c.expected) << c.kind;
    }
    m_services.m_hasSettings = false;
    EXPECT_EQ(GetProjectTextFileType(fwtest::FakeLibraryServices::Project()), 0);
    EXPECT_EQ(GetProjectTextFileType(nullptr), 0);
    EXPECT_EQ(DefaultTextFileType(0), 1);
    EXPECT_EQ(DefaultTextFileType(1), 1);
    EXPECT_EQ(DefaultTextFileType(2), 2);
}

TEST_F(TextFileTest, AFailedSaveKeepsTheOldBackupAndTarget)
{
    wxString path = m_dir.File("res.rc");
    fwtest::WriteBytes(path, "old text");
    fwtest::WriteBytes(path + ".bak", "older text");

    // Japanese has no form in Latin-1: nothing is replaced.
    EXPECT_FALSE(SafeSaveTextFile(path, U("\xe6\x97\xa5\xe6\x9c\xac"), nullptr, "iso-8859-1", false));
    EXPECT_TRUE(m_log.Contains("There was a problem converting to encoding iso-8859-1 while "
                               "writing to " + path + "."))
        << m_log.Dump();
    EXPECT_EQ(fwtest::ReadBytes(path), "old text");
    EXPECT_EQ(fwtest::ReadBytes(path + ".bak"), "older text");
    EXPECT_EQ(FolderListing(m_dir.Path()), "res.rc res.rc.bak");

    // An unknown character set fails the same way.
    EXPECT_FALSE(SafeSaveTextFile(path, "x", nullptr, "no-such-charset", false));
    EXPECT_EQ(fwtest::ReadBytes(path), "old text");

    // A save that succeeds leaves no temporary file, and the ".bak" that it
    // did not make stays as it was: it may hold the user's only copy.
    EXPECT_TRUE(SafeSaveTextFile(path, "new text", nullptr, "<System>", false));
    EXPECT_EQ(fwtest::ReadBytes(path), "new text");
    EXPECT_EQ(fwtest::ReadBytes(path + ".bak"), "older text");
    EXPECT_EQ(FolderListing(m_dir.Path()), "res.rc res.rc.bak");
    EXPECT_TRUE(SafeSaveTextFile(path, "new text", nullptr, "<System>", true));
    EXPECT_EQ(fwtest::ReadBytes(path + ".bak"), "older text");

    // A ".bak" that is the target itself, as a save stopped before its
    // rename leaves it, is the save's own and goes with it.
    wxRemoveFile(path + ".bak");
    ASSERT_EQ(link(path.fn_str(), (path + ".bak").fn_str()), 0);
    EXPECT_TRUE(SafeSaveTextFile(path, "newest", nullptr, "<System>", false));
    EXPECT_EQ(fwtest::ReadBytes(path), "newest");
    EXPECT_EQ(FolderListing(m_dir.Path()), "res.rc");
}

// Every step of the safe save failing in turn: the target keeps its old text
// and its mode, no temporary file or backup of the save stays behind, and
// the message names the file and the reason.
TEST_F(TextFileTest, AFailureAtAnyStepKeepsTheTargetAndLeavesNoTemporaryFile)
{
    const wxString path = m_dir.File("dialog.cpp");
    struct Case
    {
        const char* step;
        bool saved;
        const char* message;   // the first line, before the reason
        const char* listing;
    } cases[] = {
        {"create temporary", false, "Could not write to %s.", "dialog.cpp"},
        {"write temporary", false, "Could not write to %s.", "dialog.cpp"},
        {"make backup", false, "Could not rename %s to a backup.\nNot replacing this file.", "dialog.cpp"},
        {"replace target", false, "Could not replace %s by its new text.", "dialog.cpp"},
        // Past the rename the save is done; the backup merely stays.
        {"remove backup", true, nullptr, "dialog.cpp dialog.cpp.bak"},
    };
    for (const Case& c : cases)
    {
        for (bool ex : {false, true})
        {
            wxRemoveFile(path + ".bak");
            fwtest::WriteBytes(path, "old text");
            ASSERT_EQ(chmod(path.fn_str(), 0604), 0);
            m_log.Clear();
            bool saved;
            {
                fwtest::FailingSaveStep failing(c.step);
                saved = ex ? SafeSaveTextFileEx(path, "new text", wxEmptyString, 1, false)
                           : SafeSaveTextFile(path, "new text", nullptr, wxEmptyString, true);
            }
            EXPECT_EQ(saved, c.saved) << c.step;
            EXPECT_EQ(fwtest::ReadBytes(path), c.saved ? "new text" : "old text") << c.step;
            EXPECT_EQ(FolderListing(m_dir.Path()), c.listing) << c.step;
            struct stat st;
            ASSERT_EQ(stat(path.fn_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0604u) << c.step;
            if (c.message)
                EXPECT_TRUE(m_log.Contains(wxString::Format(c.message, path) + "\nInput/output error."))
                    << c.step << m_log.Dump();
            else
                EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();
        }
    }
}

// A target whose folder is missing, or whose "folder" is a file: the message
// says so, and nothing is left in the system's temporary folder either.
TEST_F(TextFileTest, AMissingFolderIsNamedAndLeavesNoTemporaryFile)
{
    fwtest::TempDir systemTemp;
    wxString tmpdir;
    const bool hadTmpdir = wxGetEnv("TMPDIR", &tmpdir);
    wxSetEnv("TMPDIR", systemTemp.Path());
    fwtest::WriteBytes(m_dir.File("plain"), "a file");
    struct Case
    {
        wxString path;
        wxString reason;
    } cases[] = {
        {m_dir.File("gone/hellodialog.cpp"), "The folder " + m_dir.File("gone") + " does not exist."},
        {m_dir.File("plain/hellodialog.cpp"), m_dir.File("plain") + " is a file, not a folder."},
    };
    for (const Case& c : cases)
    {
        m_log.Clear();
        EXPECT_FALSE(SafeSaveTextFile(c.path, "text", nullptr, wxEmptyString, true));
        EXPECT_FALSE(SafeSaveTextFileEx(c.path, "text", wxEmptyString, 1, false));
        EXPECT_TRUE(m_log.Contains("Could not write to " + c.path + ".\n" + c.reason)) << m_log.Dump();
        EXPECT_FALSE(m_log.Contains("error 0")) << m_log.Dump();
        // Kept for the report that sums the run up.
        EXPECT_EQ(c.reason, GetSaveFailureReason(c.path));
    }
    if (hadTmpdir)
        wxSetEnv("TMPDIR", tmpdir);
    else
        wxUnsetEnv("TMPDIR");
    EXPECT_EQ(FolderListing(m_dir.Path()), "plain");
    EXPECT_EQ(FolderListing(systemTemp.Path()), "");
}

// The state an earlier two-rename save left when stopped between its
// renames: the user's file only under its ".bak" name.
TEST_F(TextFileTest, AFileLeftOnlyAsItsBackupIsRestored)
{
    const wxString path = m_dir.File("hello.cpp");
    EXPECT_FALSE(RestoreInterruptedSave(path));   // neither: a file still to be made
    EXPECT_FALSE(RestoreInterruptedSave(wxEmptyString));

    fwtest::WriteBytes(path + ".bak", "the user's code");
    EXPECT_TRUE(RestoreInterruptedSave(path));
    EXPECT_EQ(fwtest::ReadBytes(path), "the user's code");
    EXPECT_EQ(FolderListing(m_dir.Path()), "hello.cpp");
    EXPECT_TRUE(m_log.Contains(path + " was missing after a save that did not finish; it was restored from " +
                               path + ".bak."))
        << m_log.Dump();

    // With the file there, a ".bak" beside it is left alone.
    fwtest::WriteBytes(path + ".bak", "older");
    EXPECT_TRUE(RestoreInterruptedSave(path));
    EXPECT_EQ(fwtest::ReadBytes(path), "the user's code");
    EXPECT_EQ(fwtest::ReadBytes(path + ".bak"), "older");
}

TEST_F(TextFileTest, ANewTextIsOnDiskBeforeItReplacesAFile)
{
    const wxString path = m_dir.File("dialog.cpp");
    const int before = g_flushes;
    // A new file has no earlier text a crash could lose.
    ASSERT_TRUE(SafeSaveTextFile(path, "first", nullptr, wxEmptyString, false)) << m_log.Dump();
    EXPECT_EQ(before, g_flushes);
    ASSERT_TRUE(SafeSaveTextFile(path, "second", nullptr, wxEmptyString, false)) << m_log.Dump();
    EXPECT_EQ(before + 1, g_flushes);
    EXPECT_EQ("second", fwtest::ReadBytes(path));
}

TEST_F(TextFileTest, TheTemporaryFileLiesBesideTheTargetAndTheTargetKeepsItsPermissions)
{
    wxString path = m_dir.File("app.cpp");
    fwtest::WriteBytes(path, "old");
    ASSERT_EQ(chmod(path.fn_str(), 0640), 0);

    // With the system's temporary folder out of reach the save still works:
    // it never needed that folder.
    wxString tmpdir;
    bool hadTmpdir = wxGetEnv("TMPDIR", &tmpdir);
    wxSetEnv("TMPDIR", m_dir.File("no-such-folder"));
    bool saved = SafeSaveTextFile(path, "new", nullptr, wxEmptyString, false);
    wxString cwd = wxGetCwd();
    wxSetWorkingDirectory(m_dir.Path());
    bool savedRelative = SafeSaveTextFile("relative.h", "rel", nullptr, wxEmptyString, false);
    wxSetWorkingDirectory(cwd);
    if (hadTmpdir)
        wxSetEnv("TMPDIR", tmpdir);
    else
        wxUnsetEnv("TMPDIR");
    ASSERT_TRUE(saved) << m_log.Dump();
    EXPECT_EQ(fwtest::ReadBytes(path), "new");
    EXPECT_TRUE(savedRelative) << m_log.Dump();
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File("relative.h")), "rel");

    struct stat st;
    ASSERT_EQ(stat(path.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A new file gets the usual permissions, not a temporary file's.
    mode_t oldMask = umask(022);
    EXPECT_TRUE(SafeSaveTextFile(m_dir.File("new.h"), "x", nullptr, wxEmptyString, false));
    umask(oldMask);
    ASSERT_EQ(stat(m_dir.File("new.h").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

TEST_F(TextFileTest, AnEmptyPathFailsAtOnceWithoutAQuestion)
{
    fwtest::ScriptedAnswerer answers({}, wxYES);   // a user who would always say Yes
    EXPECT_FALSE(SafeSaveTextFile(wxEmptyString, "x", nullptr, wxEmptyString, false));
    EXPECT_FALSE(SaveTextFileWithRetry(wxEmptyString, "x", nullptr, wxEmptyString, false));
    EXPECT_FALSE(SaveTextFileWithRetryEx(wxEmptyString, "x", nullptr, wxEmptyString, 1, false));
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();
}

TEST_F(TextFileTest, ReadOnlyTargetsRaiseTheCustomCommandsAndAreNotWritten)
{
    fwtest::ReadOnlyFiles readOnly;
    wxString path = m_dir.File("locked.cpp");
    fwtest::WriteBytes(path, "checked in");
    readOnly.MarkReadOnly(path);
    const pmProject* project = fwtest::FakeLibraryServices::Project();

    EXPECT_FALSE(SafeSaveTextFile(path, "edited", project, wxEmptyString, false));
    EXPECT_EQ(fwtest::ReadBytes(path), "checked in");
    EXPECT_TRUE(m_log.Contains(path + " is not writeable; not writing to this file.")) << m_log.Dump();
    EXPECT_EQ(FolderListing(m_dir.Path()), "locked.cpp");
    ASSERT_EQ(m_services.m_commandsRun.size(), 1u);
    const wbCustomCommandContext& context = m_services.m_commandsRun[0];
    EXPECT_EQ(context.m_eventName, "write-to-readonly-file");
    EXPECT_EQ(context.m_file, path);
    EXPECT_EQ(context.m_projectPath, "/work/p/proj.fwp");
    EXPECT_EQ(context.m_projectDataFolder, "/work/p/proj.dat");
    EXPECT_EQ(context.m_projectName, "proj.fwp");
    EXPECT_TRUE(context.m_cppFile.empty() && context.m_hFile.empty() &&
                context.m_xrcFile.empty() && context.m_definitionName.empty());
    EXPECT_FALSE(EnsureFileWritable(path, nullptr));
    EXPECT_TRUE(m_services.m_commandsRun.back().m_projectPath.empty());

    // A command that checks the file out lets the save go ahead.
    m_services.m_onCommand = [&](const wbCustomCommandContext& c) { readOnly.MarkWritable(c.m_file); };
    EXPECT_TRUE(SafeSaveTextFile(path, "edited", project, wxEmptyString, false));
    EXPECT_EQ(fwtest::ReadBytes(path), "edited");

    // With the overwrite flag there is neither trigger nor report.
    readOnly.MarkReadOnly(path);
    size_t commands = m_services.m_commandsRun.size();
    m_log.Clear();
    EXPECT_FALSE(SetOverwriteReadOnlyFiles(true));
    EXPECT_TRUE(GetOverwriteReadOnlyFiles());
    EXPECT_TRUE(EnsureFileWritable(path, project));
    EXPECT_TRUE(SafeSaveTextFile(path, "forced", project, wxEmptyString, false));
    EXPECT_EQ(fwtest::ReadBytes(path), "forced");
    EXPECT_EQ(m_services.m_commandsRun.size(), commands);
    EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();

    // The library's own variant knows no trigger and no flag.
    EXPECT_FALSE(SafeSaveTextFileEx(path, "x", wxEmptyString, 1, false));
    EXPECT_EQ(m_services.m_commandsRun.size(), commands);
    EXPECT_TRUE(EnsureFileWritable(m_dir.File("absent.cpp"), project));
}

TEST_F(TextFileTest, TheRetryQuestionRepeatsUntilTheUserDeclines)
{
    fwtest::ReadOnlyFiles readOnly;
    wxString path = m_dir.File("gen.cpp");
    fwtest::WriteBytes(path, "old");
    readOnly.MarkReadOnly(path);
    {
        fwtest::ScriptedAnswerer answers({wxYES, wxYES}, wxNO);
        EXPECT_FALSE(SaveTextFileWithRetry(path, "new", nullptr, wxEmptyString, true));
        ASSERT_EQ(answers.Asked().size(), 3u);
        for (const auto& q : answers.Asked())
        {
            EXPECT_EQ(q.message, "Could not save " + path + ".\nTry again?");
            EXPECT_EQ(q.caption, "File Save Problem");
            EXPECT_EQ(q.style, wxYES_NO | wxICON_QUESTION);
        }
        EXPECT_EQ(m_services.m_commandsRun.size(), 3u);   // once per attempt
    }
    {
        // The user frees the file before answering Yes.
        fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
        m_services.m_onCommand = [&](const wbCustomCommandContext&) {
            if (!answers.Asked().empty())
                readOnly.MarkWritable(path);
        };
        EXPECT_TRUE(SaveTextFileWithRetry(path, "new", nullptr, wxEmptyString, true));
        EXPECT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(fwtest::ReadBytes(path), "new");
    }
    {
        readOnly.MarkReadOnly(path);
        fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
        EXPECT_FALSE(SaveTextFileWithRetryEx(path, "x", nullptr, "utf-8", 1, false));
        EXPECT_EQ(answers.Asked().size(), 2u);
    }
}

TEST_F(TextFileTest, TheLibraryVariantHandlesLineEndsByteOrderMarksAndFallsBackToUtf8)
{
    wxString path = m_dir.File("page.htm");
    struct Case
    {
        int kind;
        const char* encoding;
        bool bom;
        const char* expected;
    } cases[] = {
        {0, "", false, "a\r\nb\rc\n"},   // left as it is
        {1, "", false, "a\nbc\n"},        // native: LF here
        {2, "", false, "a\nbc\n"},
        {3, "", false, "a\r\nbc\r\n"},
        {1, "<System>", true, "\xEF\xBB\xBF" "a\nbc\n"},
        {1, "UTF-8", true, "\xEF\xBB\xBF" "a\nbc\n"},
        {1, "iso-8859-1", true, "a\nbc\n"},   // a mark only for UTF-8
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(SafeSaveTextFileEx(path, "a\r\nb\rc\n", c.encoding, c.kind, c.bom)) << c.kind;
        EXPECT_EQ(fwtest::ReadBytes(path), c.expected) << c.kind << " " << c.encoding;
    }

    // Latin-1 cannot hold it: written as UTF-8 instead, and said so.
    wxString japanese = U("\xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_TRUE(SafeSaveTextFileEx(path, japanese, "iso-8859-1", 1, false));
    EXPECT_EQ(fwtest::ReadBytes(path), "\xe6\x97\xa5\xe6\x9c\xac");
    EXPECT_TRUE(m_log.Contains("There was a problem converting to encoding iso-8859-1 while "
                               "writing to " + path + ". Using UTF-8 instead."))
        << m_log.Dump();
    EXPECT_EQ(FolderListing(m_dir.Path()), "page.htm");
}

TEST_F(TextFileTest, ALatin1FileReadAsSystemFallsBackAndSaysSo)
{
    wxString path = m_dir.File("latin1.cpp");
    fwtest::TempDir work;
    fwtest::WriteBytes(work.File("utf8.txt"), "// Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln\n");
    fwtest::RunResult made = fwtest::RunCommand(
        "iconv -f UTF-8 -t ISO-8859-1 " + fwtest::ShellQuote(Utf8(work.File("utf8.txt"))) + " > " +
        fwtest::ShellQuote(Utf8(path)));
    ASSERT_EQ(made.exitCode, 0) << made.output;

    wxString text;
    EXPECT_TRUE(LoadTextFileWithEncoding(path, text, "<System>"));
    EXPECT_EQ(Utf8(text), "// Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln\n");
    EXPECT_TRUE(m_log.Contains(path + " could not be loaded using the specified encoding, utf-8.\n"
                               "Formwrighter used iso-8859-1 instead. Please check your project "
                               "encoding settings."))
        << m_log.Dump();

    // Named right, it loads silently; quiet, the fallback says nothing.
    m_log.Clear();
    EXPECT_TRUE(LoadTextFileWithEncoding(path, text, "iso-8859-1"));
    EXPECT_TRUE(LoadTextFileWithEncoding(path, text, wxEmptyString, true));
    EXPECT_EQ(Utf8(text), "// Gr\xc3\xbc\xc3\x9f" "e aus K\xc3\xb6ln\n");
    EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();

    // A missing file is the only failure of loading.
    wxLogNull noLog;
    EXPECT_FALSE(LoadTextFileWithEncoding(m_dir.File("missing.cpp"), text, "<System>"));
}

TEST_F(TextFileTest, WideEncodingsAreDecodedNotTruncated)
{
    const char* sample = "// K\xc3\xb6ln \xe2\x82\xac\nint x;\n";
    fwtest::WriteBytes(m_dir.File("utf8.txt"), sample);
    struct Case
    {
        const char* iconvName;   // what the file is written in
        const char* encoding;    // what the project says
        const char* used;        // what the message names, or "" for none
        const char* bom;         // the text's first character, when the file has one
    } cases[] = {
        {"UTF-16", "<System>", "utf-16le", "\xef\xbb\xbf"},   // iconv writes a mark
        {"UTF-16LE", "<System>", "utf-16le", ""},
        {"UTF-16BE", "windows-1252", "utf-16be", ""},
        {"UTF-32", "", "utf-32le", "\xef\xbb\xbf"},
        {"UTF-32BE", "", "utf-32be", ""},
        {"UTF-16", "UTF-16", "", "\xef\xbb\xbf"},             // the project knew
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.iconvName);
        wxString path = m_dir.File("wide.cpp");
        fwtest::RunResult made = fwtest::RunCommand(
            std::string("iconv -f UTF-8 -t ") + c.iconvName + " " +
            fwtest::ShellQuote(Utf8(m_dir.File("utf8.txt"))) + " > " + fwtest::ShellQuote(Utf8(path)));
        ASSERT_EQ(made.exitCode, 0) << made.output;

        m_log.Clear();
        wxString text;
        EXPECT_TRUE(LoadTextFileWithEncoding(path, text, c.encoding));
        std::string got = Utf8(text);
        // A UTF-16 mark may or may not survive the project's own converter.
        if (*c.bom && got.compare(0, 3, c.bom) == 0)
            got.erase(0, 3);
        EXPECT_EQ(got, sample);
        if (*c.used)
            EXPECT_TRUE(m_log.Contains(wxString("Formwrighter used ") + c.used + " instead."))
                << m_log.Dump();
        else
            EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();
    }
}

// Saved in a wide encoding, a file holds the text's characters and nothing
// after them: a zero character at the end makes an XML file unreadable.
TEST_F(TextFileTest, WideEncodingsAreSavedWithoutATrailingZero)
{
    const pmProject* project = fwtest::FakeLibraryServices::Project();
    for (const char* encoding : {"UTF-16", "UTF-16LE", "UTF-16BE", "UTF-32", "UTF-32BE"})
    {
        SCOPED_TRACE(encoding);
        const wxString path = m_dir.File("wide.xrc");
        ASSERT_TRUE(SafeSaveTextFile(path, U("<a>K\xc3\xb6ln</a>\n"), project, encoding, false)) << m_log.Dump();
        EXPECT_EQ(Iconv(path, encoding, "UTF-8"), "<a>K\xc3\xb6ln</a>\n");
        const std::string bytes = fwtest::ReadBytes(path);
        const size_t unit = std::string(encoding).find("32") != std::string::npos ? 4 : 2;
        ASSERT_EQ(bytes.size() % unit, 0u);
        EXPECT_NE(bytes.substr(bytes.size() - unit), std::string(unit, '\0'));
    }
}

TEST_F(TextFileTest, DecodingEdgeCases)
{
    wxString text = "stale";
    EXPECT_TRUE(DecodeTextWithFallback("", 0, "<System>", text, "empty.cpp"));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(m_log.Messages().empty());

    // A leading zero byte in an 8-bit file: nothing decodes it.
    const char zeroFirst[] = "\0just some text after a zero byte";
    EXPECT_FALSE(DecodeTextWithFallback(zeroFirst, sizeof zeroFirst - 1, "<System>", text, "z.cpp"));
    EXPECT_TRUE(text.empty());
    EXPECT_TRUE(m_log.Contains("z.cpp could not be loaded using the specified encoding, utf-8.\n"
                               "Please check your project encoding settings."))
        << m_log.Dump();
    fwtest::WriteBytes(m_dir.File("z.cpp"), std::string(zeroFirst, sizeof zeroFirst - 1));
    EXPECT_TRUE(LoadTextFileWithEncoding(m_dir.File("z.cpp"), text, "<System>"));
    EXPECT_TRUE(text.empty());

    // A UTF-8 mark stays the text's first character and is written back.
    m_log.Clear();
    std::string withMark = "\xEF\xBB\xBFint main();\n";
    wxString path = m_dir.File("mark.cpp");
    fwtest::WriteBytes(path, withMark);
    EXPECT_TRUE(LoadTextFileWithEncoding(path, text, "<System>"));
    ASSERT_FALSE(text.empty());
    EXPECT_EQ((int)text[0].GetValue(), 0xFEFF);
    EXPECT_TRUE(SafeSaveTextFile(path, text, nullptr, "<System>", false));
    EXPECT_EQ(fwtest::ReadBytes(path), withMark);
    EXPECT_TRUE(m_log.Messages().empty()) << m_log.Dump();

    // Windows code page text with a name the platform knows.
    EXPECT_TRUE(DecodeTextWithFallback("\x80 5", 3, "windows-1252", text, "euro.txt"));
    EXPECT_EQ(Utf8(text), "\xe2\x82\xac 5");
}

// A NUL is a character like any other: every save writes all of the text,
// never the part before the first NUL.
TEST_F(TextFileTest, ANulInTheTextIsWrittenWithEverythingAfterIt)
{
    const wxString path = m_dir.File("nul.cpp");
    const char kBytes[] = "label H\0i;\nint after();\n";
    const std::string bytes(kBytes, sizeof kBytes - 1);
    const wxString text(kBytes, wxConvUTF8, bytes.size());
    ASSERT_EQ(bytes.size(), text.length());
    for (const char* encoding : {"", "<System>", "UTF-8", "iso-8859-1"})
    {
        SCOPED_TRACE(encoding);
        ASSERT_TRUE(SafeSaveTextFile(path, text, nullptr, encoding, false)) << m_log.Dump();
        EXPECT_EQ(bytes, fwtest::ReadBytes(path));
        ASSERT_TRUE(SafeSaveTextFileEx(m_dir.File("nul.htm"), text, encoding, 1, false)) << m_log.Dump();
        EXPECT_EQ(bytes, fwtest::ReadBytes(m_dir.File("nul.htm")));
        ASSERT_TRUE(SaveTextFileAsIsWithRetry(m_dir.File("own.cpp"), text, nullptr, encoding)) << m_log.Dump();
        EXPECT_EQ(bytes, fwtest::ReadBytes(m_dir.File("own.cpp")));
    }
}

TEST(TextTransforms, LineEndsTabsAndTrailingBlankLines)
{
    struct LineCase
    {
        const char* in;
        int kind;
        const char* out;
    } lines[] = {
        {"a\r\nb\rc\nd", 2, "a\r\nbc\r\nd"},
        {"a\r\nb\rc\nd", 0, "a\nbc\nd"},
        {"a\r\nb\rc\nd", 1, "a\nbc\nd"},
        {"", 2, ""},
        {"\r", 2, ""},
    };
    for (const LineCase& c : lines)
    {
        wxString text = c.in;
        ConvertLineEndings(text, c.kind);
        EXPECT_EQ(Utf8(text), c.out) << c.kind;
    }

    struct BlankCase
    {
        const char* in;
        const char* out;
    } blanks[] = {{"a\n", "a\n\n"}, {"a\n\n", "a\n\n"}, {"\n", "\n\n"}, {"", "\n"}, {"a", "a\n"}};
    for (const BlankCase& c : blanks)
    {
        wxString text = c.in;
        EnsureTrailingBlankLine(text);
        EXPECT_EQ(Utf8(text), c.out);
    }

    struct TabCase
    {
        int size;
        bool useTabs;
        const char* out;
    } tabs[] = {{4, false, "    x\n        y"},
                {0, false, " x\n  y"},
                {4, true, "\tx\n\t\ty"},
                // A broken project file's sizes: held to one..sixteen blanks.
                {-7, false, " x\n  y"},
                {2000000000, false, "                x\n                                y"}};
    for (const TabCase& c : tabs)
    {
        wbTextFileSettings settings;
        settings.m_indentSize = c.size;
        settings.m_useTabs = c.useTabs;
        wxString text = "\tx\n\t\ty";
        ExpandTabs(text, settings);
        EXPECT_EQ(Utf8(text), c.out) << c.size;
    }

    // The project's settings, when the designer keeps any.
    wxString text = "\tx";
    ApplyProjectIndentation(text, nullptr);   // the default services keep none
    EXPECT_EQ(Utf8(text), "\tx");
    fwtest::FakeLibraryServices services;
    services.m_settings.m_indentSize = 2;
    ApplyProjectIndentation(text, fwtest::FakeLibraryServices::Project());
    EXPECT_EQ(Utf8(text), "  x");
}

TEST(TextTransforms, TemporaryFilesAreMadeEmpty)
{
    wxString name = MakeTempFileName("cpp");
    ASSERT_FALSE(name.empty());
    EXPECT_TRUE(wxFileExists(name));
    EXPECT_TRUE(wxFileName(name).GetFullName().StartsWith("cpp"));
    EXPECT_EQ(wxFileName(name).GetSize(), 0u);
    wxRemoveFile(name);
}

// What a save or a generation cut short by a kill leaves beside its target
// carries the target's name, a mark, the number of the process and the
// mark of the machine's run; the next save of that target removes it,
// however recently it changed (its process is gone), and nothing else: the
// user's files of like names, another target's leftovers and a running
// process's temporary file stay.
TEST_F(TextFileTest, TemporaryFilesOfAProcessThatDiedGoAtTheNextSaveOfTheirTarget)
{
    const long dead = fwtest::EndedProcessNumber();
    ASSERT_GT(dead, 0);
    const long alive = long(getppid());

    const wxString path = m_dir.File("dlg336.h");
    ASSERT_TRUE(fwtest::WriteBytes(path, "old"));
    const wxString left[] = {fwtest::WriteLeftoverTemporary(path, dead, "v8SuMg", std::string(1000, 'x')),
                             fwtest::WriteLeftoverTemporary(path, dead, "AAAAAA", std::string(1000, 'x'))};
    const wxString kept[] = {
        fwtest::WriteLeftoverTemporary(path, dead, "v8SuM", "mine"),                 // not six characters
        fwtest::WriteLeftoverTemporary(m_dir.File("other.h"), dead, "v8SuMg", "mine"), // another target's
        fwtest::WriteLeftoverTemporary(path, alive, "LiVe01", "mine"),               // of a running process
    };
    const char* const keptByName[] = {
        "dlg336.h.fwtmp-notes",      // the user's, of a like name
        "dlg336.h.fwtmp--v8SuMg",    // no process
        "dlg336.h.v8SuMg",           // the older pattern: could be anyone's
    };
    for (const char* name : keptByName)
    {
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(name), "mine"));
        fwtest::AgeFile(m_dir.File(name), 7200);
    }
    // A folder of a temporary file's name is not one.
    const wxString folder = TemporaryNameBeside(path, dead, "Folder");
    ASSERT_TRUE(wxMkdir(folder));

    // Saved unchanged: the file stays as it is, its leftovers go all the same.
    ASSERT_TRUE(SafeSaveTextFile(path, "old", nullptr, wxEmptyString, true));
    for (const wxString& file : left)
        EXPECT_FALSE(wxFileExists(file)) << file;
    for (const wxString& file : kept)
        EXPECT_EQ(fwtest::ReadBytes(file), "mine") << file;
    for (const char* name : keptByName)
        EXPECT_EQ(fwtest::ReadBytes(m_dir.File(name)), "mine") << name;
    EXPECT_TRUE(wxDirExists(folder));

    // The other target's goes with its own save.
    ASSERT_TRUE(SafeSaveTextFileEx(m_dir.File("other.h"), "new", wxEmptyString, 1, false));
    EXPECT_FALSE(wxFileExists(kept[1]));
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File("other.h")), "new");

    // A save's own temporary file is named by the pattern, beside the target.
    wxString temporary;
    const int fd = CreateTemporaryBeside(path, temporary);
    ASSERT_GE(fd, 0);
    close(fd);
    EXPECT_TRUE(IsTemporaryOf(wxFileName(temporary).GetFullName(), wxT("dlg336.h"))) << temporary;
    // One of the older pattern is still known for what it is, though no
    // save removes it.
    EXPECT_TRUE(IsTemporaryOf(wxT("dlg336.h.fwtmp-4711-v8SuMg"), wxT("dlg336.h")));
    EXPECT_FALSE(IsTemporaryOf(wxT("dlg336.h.fwtmp-notes"), wxT("dlg336.h")));
    EXPECT_EQ(wxFileName(temporary).GetPath(), m_dir.Path());
    EXPECT_TRUE(wxFileName(temporary).GetFullName().StartsWith(wxString::Format("dlg336.h.fwtmp-%d-", int(getpid()))));
    // This process is running: its file stays, however old.
    fwtest::AgeFile(temporary, 7200);
    EXPECT_EQ(RemoveStaleTemporaries(path, true), 0);
    EXPECT_TRUE(wxFileExists(temporary));
    wxRemoveFile(temporary);
}

// Only what this program can prove its own dead leftover goes: a file of
// the right shape whose process number is not running here may be the live
// file of a designer in another process space, a file of the user's that
// happens to match, or another user's in a shared folder. One of this
// process space whose process is gone goes however new it is: nothing
// writes it any more.
TEST_F(TextFileTest, AFileOfTheRightShapeThatIsNotProvablyALeftoverStays)
{
    const long dead = fwtest::EndedProcessNumber();
    ASSERT_GT(dead, 0);
    const wxString path = m_dir.File("shared.h");
    ASSERT_TRUE(fwtest::WriteBytes(path, "old"));
    const long old = 7200;
    const wxString victim = m_dir.File("elsewhere.txt");
    ASSERT_TRUE(fwtest::WriteBytes(victim, "someone's"));

    // Just written by a process that is gone.
    const wxString fresh = TemporaryNameBeside(path, dead, "Fresh1");
    ASSERT_TRUE(fwtest::WriteBytes(fresh, "left"));
    // One of another process space, or of the machine's earlier run.
    wxString foreign = TemporaryNameBeside(path, dead, "Fore1n");
    const size_t space = foreign.length() - 6 - 1 - 8;
    foreign[space] = foreign[space] == wxT('f') ? wxT('e') : wxT('f');
    ASSERT_TRUE(fwtest::WriteBytes(foreign, "kept"));
    // A link of the name, and a file with a second name.
    const wxString link = TemporaryNameBeside(path, dead, "Link01");
    ASSERT_EQ(symlink(victim.fn_str(), link.fn_str()), 0);
    const wxString twoNames = TemporaryNameBeside(path, dead, "Twice1");
    ASSERT_TRUE(fwtest::WriteBytes(twoNames, "kept"));
    ASSERT_EQ(::link(twoNames.fn_str(), m_dir.File("second name").fn_str()), 0);
    // The older pattern, without the machine's marks.
    const wxString older = path + wxString::Format(".fwtmp-%ld-v8SuMg", dead);
    ASSERT_TRUE(fwtest::WriteBytes(older, "kept"));
    std::vector<wxString> kept = {foreign, twoNames, older};
    // Another user's, in a folder both may write in (only the system's
    // administrator can give a file away).
    const wxString others = TemporaryNameBeside(path, dead, "Other1");
    ASSERT_TRUE(fwtest::WriteBytes(others, "kept"));
    if (geteuid() == 0 && chown(others.fn_str(), 65534, 65534) == 0)
        kept.push_back(others);
    for (const wxString& file : {foreign, link, twoNames, older, others})
        fwtest::AgeFile(file, old);
    // What is provably a leftover goes, so the look did take place.
    const wxString leftover = fwtest::WriteLeftoverTemporary(path, dead, "Gone01", "left");

    ASSERT_TRUE(SafeSaveTextFile(path, "new", nullptr, wxEmptyString, false));
    EXPECT_FALSE(wxFileExists(leftover));
    EXPECT_FALSE(wxFileExists(fresh));
    for (const wxString& file : kept)
        EXPECT_EQ(fwtest::ReadBytes(file), "kept") << file;
    struct stat info;
    EXPECT_EQ(lstat(link.fn_str(), &info), 0);
    EXPECT_TRUE(S_ISLNK(info.st_mode));
    EXPECT_EQ(fwtest::ReadBytes(victim), "someone's");
}
