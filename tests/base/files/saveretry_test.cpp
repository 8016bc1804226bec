#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stream.h>

#include <functional>
#include <memory>

#include <sys/stat.h>

#include "base/files/fileops.h"
#include "base/files/saveretry.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

namespace
{
// Answers Yes after doing what the user did meanwhile (freeing the file,
// making the folder).
class FixingAnswerer : public fwtest::ScriptedAnswerer
{
public:
    explicit FixingAnswerer(std::function<void()> fix) : ScriptedAnswerer({wxYES}), m_fix(fix) {}
    int Answer(const wxString& message, const wxString& caption, long style,
               wxWindow* parent) override
    {
        m_fix();
        return ScriptedAnswerer::Answer(message, caption, style, parent);
    }

private:
    std::function<void()> m_fix;
};
}  // namespace

TEST(SaveRetry, OpeningAsksUntilTheUserGivesUp)
{
    fwtest::TempDir dir;
    wxString path = dir.File("missing/out.bin");

    struct Opener
    {
        const char* name;
        std::function<bool(const wxString&)> open;   // true when opened; closes again
    } openers[] = {
        {"stream",
         [](const wxString& p) {
             wxOutputStream* s = reinterpret_cast<wxOutputStream*>(1);
             bool ok = OpenOutputStreamWithRetry(&s, p);
             EXPECT_EQ(ok, s != nullptr);
             delete s;
             return ok;
         }},
        {"stream, path first",
         [](const wxString& p) {
             wxOutputStream* s = nullptr;
             bool ok = OpenOutputStreamWithRetry(p, &s);
             delete s;
             return ok;
         }},
        {"ffile",
         [](const wxString& p) {
             wxFFile* f = reinterpret_cast<wxFFile*>(1);
             wxLogNull noLog;
             bool ok = OpenFFileWithRetry(&f, p);
             EXPECT_EQ(ok, f != nullptr);
             delete f;
             return ok;
         }},
        {"file",
         [](const wxString& p) {
             wxFile* f = reinterpret_cast<wxFile*>(1);
             wxLogNull noLog;
             bool ok = OpenFileWithRetry(&f, p);
             EXPECT_EQ(ok, f != nullptr);
             delete f;
             return ok;
         }},
    };

    for (const Opener& opener : openers)
    {
        SCOPED_TRACE(opener.name);
        {
            // Yes, Yes, then No: three attempts, three questions, no file.
            fwtest::ScriptedAnswerer answers({wxYES, wxYES}, wxNO);
            EXPECT_FALSE(opener.open(path));
            ASSERT_EQ(answers.Asked().size(), 3u);
            EXPECT_EQ(answers.Asked()[0].message,
                      "Sorry, could not write to " + path + ".\nTry again?");
            EXPECT_EQ(answers.Asked()[0].caption, "File Saving Problem");
            EXPECT_EQ(answers.Asked()[0].style, wxYES_NO | wxICON_QUESTION);
        }
        {
            // The user makes the folder, then answers Yes: the second try opens.
            FixingAnswerer answers([&dir]() { wxMkdir(dir.File("missing")); });
            EXPECT_TRUE(opener.open(path));
            EXPECT_EQ(answers.Asked().size(), 1u);
            EXPECT_TRUE(wxFileExists(path));
        }
        wxRemoveFile(path);
        wxRmdir(dir.File("missing"));
    }
}

// A question closed without an answer (Escape, the close box) comes back as
// Cancel: that gives up as No does, instead of trying again for ever.
TEST(SaveRetry, CancelGivesUpLikeNo)
{
    fwtest::TempDir dir;
    const wxString path = dir.File("missing/out.bin");
    fwtest::LogCapture log;
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL}, wxNO);
        EXPECT_FALSE(AskSaveRetry(path));
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    {
        // Yes tries once more; Cancel then ends it (a No after it is never asked).
        fwtest::ScriptedAnswerer answers({wxYES, wxCANCEL}, wxNO);
        wxFile* file = reinterpret_cast<wxFile*>(1);
        EXPECT_FALSE(OpenFileWithRetry(&file, path));
        EXPECT_EQ(file, nullptr);
        EXPECT_EQ(answers.Asked().size(), 2u);
    }
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL}, wxNO);
        wxOutputStream* stream = nullptr;
        EXPECT_FALSE(OpenOutputStreamWithRetry(&stream, path));
        EXPECT_EQ(stream, nullptr);
        EXPECT_EQ(answers.Asked().size(), 1u);
    }
    {
        const wxString target = dir.File("doc.fwp");
        fwtest::WriteBytes(target, "precious");
        fwtest::ScriptedAnswerer answers({wxCANCEL}, wxNO);
        EXPECT_FALSE(CommitTempFile(dir.File("vanished.tmp"), target, wxEmptyString, false));
        EXPECT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(fwtest::ReadBytes(target), "precious");
    }
}

TEST(SaveRetry, OpeningUsesTheCallersQuestionAndLogsNothingForStreams)
{
    fwtest::TempDir dir;
    wxString path = dir.File("missing/out.bin");
    fwtest::ScriptedAnswerer answers({}, wxNO);
    fwtest::LogCapture log;
    wxOutputStream* stream = nullptr;
    EXPECT_FALSE(OpenOutputStreamWithRetry(&stream, path, nullptr, "Cannot write %s; again?",
                                           "Image Export"));
    EXPECT_EQ(stream, nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, "Cannot write " + path + "; again?");
    EXPECT_EQ(answers.Asked()[0].caption, "Image Export");
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();

    // Opened the first time: no question at all, and the stream writes.
    EXPECT_TRUE(OpenOutputStreamWithRetry(&stream, dir.File("ok.bin")));
    ASSERT_NE(stream, nullptr);
    stream->Write("data", 4);
    delete stream;
    EXPECT_EQ(fwtest::ReadBytes(dir.File("ok.bin")), "data");
    EXPECT_EQ(answers.Asked().size(), 1u);
}

TEST(SaveRetry, CommitTempFileReplacesTheTargetKeepingABackup)
{
    fwtest::TempDir dir;
    wxString temp = dir.File("t.tmp"), target = dir.File("doc.fwp"), backup = dir.File("doc.bak");
    fwtest::ScriptedAnswerer answers;

    // With keep backup: the older backup goes, the target becomes the backup.
    fwtest::WriteBytes(temp, "new");
    fwtest::WriteBytes(target, "current");
    fwtest::WriteBytes(backup, "older");
    ASSERT_EQ(chmod(target.fn_str(), 0640), 0);
    EXPECT_TRUE(CommitTempFile(temp, target, backup, true));
    EXPECT_EQ(fwtest::ReadBytes(target), "new");
    EXPECT_EQ(fwtest::ReadBytes(backup), "current");
    EXPECT_FALSE(wxFileExists(temp));
    struct stat st;
    ASSERT_EQ(stat(target.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);   // the target keeps its permissions

    // Without: no backup is made, and a rename needs no question.
    wxRemoveFile(backup);
    fwtest::WriteBytes(temp, "newer");
    EXPECT_TRUE(CommitTempFileQuietBackup(temp, target, backup, false));
    EXPECT_EQ(fwtest::ReadBytes(target), "newer");
    EXPECT_FALSE(wxFileExists(backup));
    EXPECT_TRUE(answers.Asked().empty());
}

TEST(SaveRetry, CommitTempFileNeverLosesTheTargetWhenTheMoveFails)
{
    fwtest::TempDir dir;
    wxString target = dir.File("doc.fwp");
    fwtest::WriteBytes(target, "precious");
    fwtest::ScriptedAnswerer answers({wxYES}, wxNO);
    fwtest::LogCapture log;

    EXPECT_FALSE(CommitTempFile(dir.File("vanished.tmp"), target, wxEmptyString, false));
    EXPECT_EQ(fwtest::ReadBytes(target), "precious");
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].message,
              "Sorry, could not write to " + target + ".\nTry again?");
    EXPECT_EQ(answers.Asked()[0].caption, "File Saving");
    EXPECT_TRUE(log.Contains("Failed to copy the file '" + dir.File("vanished.tmp") + "' to '" +
                             target + "'"))
        << log.Dump();
}

// A temporary file on another file system (the system's temporary folder)
// cannot be renamed over the target: its copy beside the target is, so the
// target never holds half the new text, and the older backup is replaced
// only by a complete one.
TEST(SaveRetry, CommitTempFileFromAnotherFileSystemReplacesTheTargetInOneStep)
{
    fwtest::TempDir dir;
    const wxString elsewhere = wxT("/dev/shm");
    struct stat here, there;
    if (stat(dir.Path().fn_str(), &here) != 0 || stat(elsewhere.fn_str(), &there) != 0 ||
        here.st_dev == there.st_dev)
        GTEST_SKIP() << "no second file system";
    const wxString temp = wxFileName::CreateTempFileName(elsewhere + wxT("/fwcommit"));
    ASSERT_FALSE(temp.empty());
    const wxString target = dir.File("doc.fwp"), backup = dir.File("doc.fwp.bak");
    fwtest::WriteBytes(temp, "new");
    fwtest::WriteBytes(target, "current");
    fwtest::WriteBytes(backup, "older");
    ASSERT_EQ(chmod(target.fn_str(), 0640), 0);
    fwtest::ScriptedAnswerer answers;
    fwtest::LogCapture log;

    EXPECT_TRUE(CommitTempFile(temp, target, backup, true));
    EXPECT_EQ(fwtest::ReadBytes(target), "new");
    EXPECT_EQ(fwtest::ReadBytes(backup), "current");
    EXPECT_FALSE(wxFileExists(temp));
    wxArrayString files;
    wxDir::GetAllFiles(dir.Path(), &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(files.size(), 2u);   // no temporary copy stays beside the target
    struct stat st;
    ASSERT_EQ(stat(target.fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_TRUE(answers.Asked().empty());
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();
}
