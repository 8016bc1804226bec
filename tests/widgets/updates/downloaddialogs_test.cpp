/*
 * Runs real downloads from a local HTTP server through the dialog, the quiet downloader and the
 * functions that wrap them, then checks the result code and the files left on disk. A download is
 * started first and then waited for, by ShowModal or WaitForDownload, while a worker does the
 * transfer. Questions to the user are answered by a scripted object, and clicks are handed over
 * before the modal loop begins. The last test covers the dialog that lists distributions to choose
 * from.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/dir.h>
#include <wx/wfstream.h>

#include <chrono>

#include "support/httpserversupport.h"
#include "support/pythonsupport.h"
#include "support/launchrecorder.h"
#include "support/logcapture.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"
#include "support/timelimit.h"
#include "support/uisupport.h"
#include "widgets/updates/distribution.h"
#include "widgets/updates/downloaddialog.h"
#include "widgets/updates/downloadquietly.h"
#include "widgets/updates/downloadselectiondialog.h"
#include "widgets/updates/downloadthread.h"

using fwtest::LocalHttpServer;
using fwtest::ReadBytes;
using fwtest::RunEventsUntil;
using fwtest::ScriptedAnswerer;
using fwtest::TempDir;
using fwtest::WriteBytes;

TEST(DownloadDialog, AbortAskedFirst)
{
    TempDir site, local;
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());
    fwtest::TestFrame frame;

    // Abort, then Yes: cancelled by the user.
    {
        // Must exist before the dialog asks: it gives the answers in place of a user and keeps the
        // questions for the checks below.
        ScriptedAnswerer answers({wxYES});
        // Declared before the dialog and so destroyed after it, because the download writes to
        // this stream through a plain pointer.
        wxFileOutputStream output(local.File("stream.bin"));
        wxDownloadDialog dialog;
        ASSERT_TRUE(dialog.StartDownload(server.Url() + "/stream", &output, "Downloading File", "", frame.frame));
        // Handed over before ShowModal, which blocks until the dialog ends.
        fwtest::PlayInModalLoop(&dialog, {[&] { fwtest::PostButtonClick(&dialog, wxID_CANCEL); }});
        EXPECT_EQ(wxDOWNLOAD_CANCELLED_BY_USER, dialog.ShowModal());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ("Are you sure you want to cancel the download?", answers.Asked()[0].message);
        // By the time ShowModal returns after a cancel, the download must have stopped, as the
        // stream goes away with this block.
        EXPECT_FALSE(dialog.IsRunning());
    }
    // Abort while the worker waits for the server's last bytes; the download
    // ends behind the question; No then keeps its success.
    {
        // Answers the question only when the download is over, to bring about the case in which
        // the result arrives while the question is still open.
        class EndBehindQuestion : public ScriptedAnswerer
        {
        public:
            EndBehindQuestion(LocalHttpServer& server, wxDownloadDialog& dialog)
                : m_server(server), m_dialog(dialog)
            {
            }
            // The base call only records the question; its return value is dropped. Opening the
            // gate lets the server send the rest, and the events must go on running here, since
            // the dialog learns through them that the worker has ended. Only then does No come
            // back.
            int Answer(const wxString& message, const wxString& caption, long style, wxWindow* parent) override
            {
                ScriptedAnswerer::Answer(message, caption, style, parent);
                m_server.OpenGate();
                RunEventsUntil([this] { return !m_dialog.IsRunning(); }, 30000);
                return wxNO;
            }
            LocalHttpServer& m_server;
            wxDownloadDialog& m_dialog;
        };
        wxFileOutputStream output(local.File("gate.bin"));
        wxDownloadDialog dialog;
        // Made after the dialog, because it holds a reference to it and asks it whether the
        // download still runs.
        EndBehindQuestion answers(server, dialog);
        ASSERT_TRUE(dialog.StartDownload(server.Url() + "/gate", &output, "Downloading File", "", frame.frame));
        // The first step waits for some progress, so that the click meets a download that has
        // begun but cannot end, as the gate is still shut.
        fwtest::PlayInModalLoop(&dialog, {[&] { RunEventsUntil([&] { return dialog.HasProgress(); }, 30000); },
                                          [&] { fwtest::PostButtonClick(&dialog, wxID_CANCEL); }});
        EXPECT_EQ(wxDOWNLOAD_FINISHED_OK, dialog.ShowModal());
        EXPECT_EQ(1u, answers.Asked().size());
        // Closed before the file is read back, so that its content is complete on disk.
        output.Close();
        // All 2048 bytes are there, including those sent after the question was asked.
        EXPECT_EQ(std::string(2048, 'g'), ReadBytes(local.File("gate.bin")));
    }
}

TEST(DownloadDialog, FinishedDownloadAndFailures)
{
    TempDir site, local;
    // Random bytes, so that a missing or misplaced part shows in the comparison. The size gives
    // the label checked below: 300000 / 1024 = 292.97, written as "293.0 KB".
    ASSERT_EQ(0, fwtest::RunIn(site.Path(), "head -c 300000 /dev/urandom > package.tar.gz").exitCode);
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());
    fwtest::TestFrame frame;

    {
        wxFileOutputStream output(local.File("package.tar.gz"));
        wxDownloadDialog dialog;
        ASSERT_TRUE(dialog.StartDownload(server.Url() + "/package.tar.gz", &output, "Downloading File", "",
                                         frame.frame));
        // No step is played here: the dialog has to close by itself when the download ends.
        EXPECT_EQ(wxDOWNLOAD_FINISHED_OK, dialog.ShowModal());
        // One step short of full: the gauge's range is 101.
        EXPECT_EQ(101, dialog.GetGauge()->GetRange());
        EXPECT_EQ(100, dialog.GetGauge()->GetValue());
        EXPECT_TRUE(dialog.GetSizeValue()->GetLabel().EndsWith(" / 293.0 KB")) << dialog.GetSizeValue()->GetLabel();
    }
    EXPECT_EQ(ReadBytes(site.File("package.tar.gz")), ReadBytes(local.File("package.tar.gz")));

    // Takes a path instead of a stream and reports only success or failure, so the content is
    // compared separately.
    EXPECT_TRUE(DownloadFileWithDialog(server.Url() + "/package.tar.gz", local.File("again.tar.gz"), frame.frame,
                                       "Downloading File"));
    EXPECT_EQ(ReadBytes(site.File("package.tar.gz")), ReadBytes(local.File("again.tar.gz")));
    EXPECT_FALSE(DownloadFileWithDialog(server.Url() + "/missing.zip", local.File("missing.zip"), frame.frame,
                                        "Downloading File"));
    EXPECT_TRUE(DownloadFileQuietly(server.Url() + "/package.tar.gz", local.File("quiet.tar.gz"), nullptr, ""));
    EXPECT_EQ(ReadBytes(site.File("package.tar.gz")), ReadBytes(local.File("quiet.tar.gz")));

    // A worker that cannot be started ends its owner with 2 at once.
    {
        fwtest::LogCapture log;
        wxDownloadQuietly quietly;
        EXPECT_FALSE(quietly.StartDownload("nonsense://", nullptr));
        EXPECT_EQ(wxDOWNLOAD_FAILED_CODE, quietly.WaitForDownload());
        wxDownloadDialog dialog;
        EXPECT_FALSE(dialog.StartDownload("nonsense://", nullptr, "Downloading File", "", frame.frame));
        // ShowModal after a failed start must return the code at once; there is no worker left
        // that could end the dialog.
        EXPECT_EQ(wxDOWNLOAD_FAILED_CODE, dialog.ShowModal());
    }
    // Nor can it start without a temporary file to write to.
    {
        fwtest::LogCapture log;
        // Points temporary files at a folder that does not exist. The address is a good one and
        // the stream is null, so the temporary file is the one thing that can fail.
        fwtest::ScopedEnv tmpdir("TMPDIR", local.File("no such folder"));
        wxDownloadQuietly quietly;
        EXPECT_FALSE(quietly.StartDownload(server.Url() + "/package.tar.gz", nullptr));
        EXPECT_EQ(wxDOWNLOAD_FAILED_CODE, quietly.WaitForDownload());
        wxDownloadDialog dialog;
        EXPECT_FALSE(dialog.StartDownload(server.Url() + "/package.tar.gz", nullptr, "Downloading File", "",
                                          frame.frame));
        EXPECT_EQ(wxDOWNLOAD_FAILED_CODE, dialog.ShowModal());
    }
}

// A download into a named file that stops (at the size bound, the speed
// bound, a length it refuses, a redirect loop, a missing file) leaves that
// file as it was: none made, one there before kept, and no half download or
// temporary file beside it. A whole download replaces it.
TEST(DownloadDialog, StoppedDownloadLeavesTheNamedFileAsItWas)
{
    TempDir site;
    ASSERT_TRUE(WriteBytes(site.File("new.bin"), std::string(70000, 'n')));
    LocalHttpServer server(site.Path());
    ASSERT_TRUE(server.IsRunning());
    fwtest::TestFrame frame;
    // Bounds small enough to be reached quickly: 256 * 1024 is 262144 bytes, and the time for the
    // speed bound is one second.
    wxDownloadLimits small;
    small.maxBytes = 256 * 1024;
    small.slowSeconds = 1;
    small.slowBytes = 4096;
    // The limits are static and so hold for every download in the process. The former ones are
    // kept, to be put back after the loop.
    const wxDownloadLimits previous = wxDownloadThread::SetLimits(small);
    // Lists hidden files too, since a leftover temporary file might be one, and sorts them so that
    // a failure message reads the same each time. Subfolders are not searched.
    const auto filesIn = [](const wxString& folder) {
        wxArrayString files;
        wxDir::GetAllFiles(folder, &files, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
        files.Sort();
        return files;
    };
    // Five ways to stop, each with and without a file there before and with both kinds of
    // download: 5 * 2 * 2 = 20 runs.
    for (const char* stop : {"/endless", "/trickle", "/claims2g", "/loop", "/missing.bin"})
        for (bool before : {false, true})
            for (bool dialog : {false, true})
            {
                const std::string what = std::string(stop) + (before ? " over a file" : " into no file") +
                                         (dialog ? " with the dialog" : " quietly");
                // A new folder for each run, so that any file found afterwards was left by that
                // run.
                TempDir local;
                const wxString path = local.File("package.bin");
                if (before)
                {
                    ASSERT_TRUE(WriteBytes(path, "the file that was there"));
                }
                fwtest::LogCapture log;
                const auto started = std::chrono::steady_clock::now();
                const bool done =
                    dialog ? DownloadFileWithDialog(server.Url() + stop, path, frame.frame, "Downloading File")
                           : DownloadFileQuietly(server.Url() + stop, path, nullptr, "");
                // The stop has to come in time as well: a bound that does not take hold would show
                // here as a download that goes on.
                EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(),
                          fwtest::TimeLimit(20))
                    << what;
                EXPECT_FALSE(done) << what;
                const wxArrayString left = filesIn(local.Path());
                if (before)
                {
                    // Exactly one file, and with its old text: neither overwritten, nor cut short,
                    // nor joined by a temporary file.
                    EXPECT_EQ(1u, left.size()) << what << ": " << wxJoin(left, ' ');
                    EXPECT_EQ("the file that was there", ReadBytes(path)) << what;
                }
                else
                    EXPECT_TRUE(left.empty()) << what << ": " << wxJoin(left, ' ');
            }
    // Needed before the next download and for the tests after this one, which would otherwise run
    // with the small bounds.
    wxDownloadThread::SetLimits(previous);

    // A whole download replaces the file that was there, and leaves nothing
    // else beside it.
    TempDir local;
    const wxString path = local.File("package.bin");
    ASSERT_TRUE(WriteBytes(path, "old"));
    EXPECT_TRUE(DownloadFileQuietly(server.Url() + "/new.bin", path, nullptr, ""));
    EXPECT_EQ(std::string(70000, 'n'), ReadBytes(path));
    EXPECT_EQ(1u, filesIn(local.Path()).size());
}

TEST(DownloadSelectionDialog, RowsButtonsAndReleaseNotes)
{
    fwtest::TestFrame frame;
    // Takes the addresses that the dialog wants to open and keeps them in m_urls, so that no
    // browser is needed.
    fwtest::RecordingLauncher launcher;
    wxDistributionArray none;
    {
        wxDownloadSelectionDialog dialog(none, frame.frame);
        // An empty list has no selection, and both buttons depend on one, so they must be
        // disabled.
        EXPECT_EQ(wxNOT_FOUND, dialog.GetSelection());
        dialog.Show();
        dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_FALSE(dialog.FindWindow(wxID_OK)->IsEnabled());
        EXPECT_FALSE(dialog.FindWindow(wxDownloadSelectionDialog::ID_RELEASE_NOTES)->IsEnabled());
    }

    wxDistributionArray two;
    wxDistribution a;
    a.m_name = "Formwrighter";
    a.m_platform = "Linux";
    a.m_bits = 64;
    a.m_location = "http://site/fw.tar.gz";
    // The array takes a copy, so the same record can be changed and added again. The second row
    // then differs from the first in its location and its release notes.
    two.Add(a);
    a.m_releaseNotesUrl = "http://example.org/notes.html";
    a.m_location = "http://site/fw.deb";
    two.Add(a);
    wxDownloadSelectionDialog dialog(two, frame.frame);
    dialog.Show();
    ASSERT_EQ(2u, dialog.GetListBox()->GetCount());
    // At this point a holds the values of the second row. With 0x136 they read "Formwrighter
    // Debian Package for Linux 64-bit".
    EXPECT_EQ(a.GetDescription(0x136), dialog.GetListBox()->GetString(1));
    // With rows to show, the first one is selected from the start, so OK can be used at once.
    EXPECT_EQ(0, dialog.GetSelection());
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(dialog.FindWindow(wxID_OK)->IsEnabled());
    // The first row has no address for release notes, so its button stays disabled until the
    // second row is selected. The state changes only when the update handlers run, hence the call
    // before each check.
    EXPECT_FALSE(dialog.FindWindow(wxDownloadSelectionDialog::ID_RELEASE_NOTES)->IsEnabled());
    dialog.GetListBox()->SetSelection(1);
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_TRUE(dialog.FindWindow(wxDownloadSelectionDialog::ID_RELEASE_NOTES)->IsEnabled());
    // The click is only posted and is handled when events run, so the test runs them until an
    // address has been recorded.
    fwtest::PostButtonClick(&dialog, wxDownloadSelectionDialog::ID_RELEASE_NOTES);
    RunEventsUntil([&] { return !launcher.m_urls.empty(); }, 5000);
    ASSERT_EQ(1u, launcher.m_urls.size());
    EXPECT_EQ("http://example.org/notes.html", launcher.m_urls[0]);
}
