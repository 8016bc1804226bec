/*
 * Tests the dialog that lets a user look through a crash report before it is sent, mostly with
 * real reports of two files. For the preview tests, a player is set up before Show, acts inside
 * the dialog's modal loop and ends it by posting a button click; afterwards the tests compare the
 * answer of Show with the files left in the report. The dialog's message is built and checked
 * without a window. The test for opening a file calls the handler directly and records the command
 * instead of running it.
 */
#include <gtest/gtest.h>

#include <wx/checklst.h>
#include <wx/debugrpt.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include "support/launchrecorder.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/checklistboxex.h"
#include "widgets/crashreport/debugreportdialog.h"
#include "widgets/crashreport/debugreportpreview.h"
#include "widgets/crashreport/dumpopenexternaldlg.h"

using fwtest::PlayInModalLoop;
using fwtest::PostButtonClick;

namespace
{

// A real debug report holding two files with descriptions.
struct TwoFileReport
{
    // The order matters: the tests reach context.txt as index 0 and system.fwdump as index 1, both
    // in the report and in the check list.
    TwoFileReport()
    {
        report.AddText("context.txt", "the crash context", "crash context");
        report.AddText("system.fwdump", "the system", "system information");
    }
    // Gives each file as "name | description", so one comparison covers both.
    wxArrayString Files() const
    {
        wxArrayString files;
        for (size_t i = 0; i < report.GetFilesCount(); ++i)
        {
            wxString name, description;
            report.GetFile(i, &name, &description);
            files.Add(name + " | " + description);
        }
        return files;
    }
    wxDebugReport report;
};

// Plays the user's part in the report dialog once it is shown.
fwtest::ModalDialogAnswerer PlayInReportDialog(std::function<void(BrackwellDebugReportDialog*)> play)
{
    // The action is captured by value, because the answerer lives on after this function has
    // returned. A dialog of another type is cancelled.
    return fwtest::ModalDialogAnswerer([play](wxDialog* dialog) {
        if (auto* report = dynamic_cast<BrackwellDebugReportDialog*>(dialog))
        {
            // The action is queued to run once the dialog's own loop is going. Answering wxID_NONE
            // leaves the dialog open, so the button click posted by the action is what closes it.
            PlayInModalLoop(dialog, {[play, report] { play(report); }});
            return int(wxID_NONE);
        }
        return int(wxID_CANCEL);
    });
}

}  // namespace

TEST(DebugReportDialog, UntickedFilesGoAndNotesCome)
{
    TwoFileReport two;
    BrackwellDebugReportPreview preview;
    auto player = PlayInReportDialog([](BrackwellDebugReportDialog* dialog) {
        ASSERT_EQ(2u, dialog->GetCheckList()->GetCount());
        EXPECT_EQ("context.txt (crash context)", dialog->GetCheckList()->GetString(0));
        EXPECT_TRUE(dialog->GetCheckList()->IsChecked(0));
        EXPECT_TRUE(dialog->GetCheckList()->IsChecked(1));
        dialog->GetCheckList()->Check(0, false);
        dialog->GetNotes()->SetValue("I pressed Save twice.");
        PostButtonClick(dialog, wxID_OK);
    });
    // After OK the unticked context.txt is gone, so system.fwdump moves up to index 0, and the
    // typed notes are added behind it as notes.txt.
    EXPECT_TRUE(preview.Show(two.report));
    const wxArrayString files = two.Files();
    ASSERT_EQ(2u, files.size());
    EXPECT_EQ("system.fwdump | system information", files[0]);
    EXPECT_EQ("notes.txt | user notes", files[1]);
    // The file has to leave the disk as well as the report's list.
    EXPECT_FALSE(wxFileName::FileExists(wxFileName(two.report.GetDirectory(), "context.txt").GetFullPath()));
}

TEST(DebugReportDialog, CancelOrNothingLeftAnswersFalse)
{
    {
        TwoFileReport two;
        BrackwellDebugReportPreview preview;
        auto player = PlayInReportDialog([](BrackwellDebugReportDialog* dialog) {
            dialog->GetCheckList()->Check(0, false);
            dialog->GetNotes()->SetValue("not sent");
            PostButtonClick(dialog, wxID_CANCEL);
        });
        // Cancel throws away both edits: the unticked file stays and no notes are added, so there
        // are still two files.
        EXPECT_FALSE(preview.Show(two.report));
        EXPECT_EQ(2u, two.Files().size());
    }
    {
        TwoFileReport two;
        BrackwellDebugReportPreview preview;
        auto player = PlayInReportDialog([](BrackwellDebugReportDialog* dialog) {
            dialog->GetCheckList()->Check(0, false);
            dialog->GetCheckList()->Check(1, false);
            PostButtonClick(dialog, wxID_OK);
        });
        // OK is pressed here, but with both files unticked nothing is left to send, so the answer
        // is false as for Cancel. Unlike Cancel, the files are really removed.
        EXPECT_FALSE(preview.Show(two.report));
        EXPECT_EQ(0u, two.Files().size());
    }
    // No player is alive at this point, so a report without files has to be turned down without
    // waiting for a user.
    wxDebugReport empty;
    EXPECT_FALSE(BrackwellDebugReportPreview().Show(empty));
}

TEST(DebugReportDialog, CancelParagraphOnlyAboveSixHundredPixels)
{
    const wxString paragraph = "To suppress this debug report completely, click \"Cancel\"";
    // The limit is strict: a height of 600 leaves the paragraph out and 601 brings it in.
    EXPECT_EQ(wxNOT_FOUND, BrackwellDebugReportDialog::BuildMessage("/tmp/r", 600).Find(paragraph));
    const wxString tall = BrackwellDebugReportDialog::BuildMessage("/tmp/r", 601);
    EXPECT_NE(wxNOT_FOUND, tall.Find(paragraph));
    EXPECT_NE(wxNOT_FOUND, tall.Find("\n             \"/tmp/r\"\n\n"));
    EXPECT_TRUE(tall.EndsWith("Thank you and we're sorry for the inconvenience!"));
}

TEST(DebugReportDialog, OpenWithATypedCommand)
{
    struct Case
    {
        const char* typed;
        std::vector<std::string> expected;  // "PATH" stands for the file
    };
    // The rows cover three rules. Without %s the path is added at the end; with %s it is put in
    // that place, quoted or not; and quotes keep "my viewer" together as one argument.
    const Case cases[] = {
        {"viewer --raw", {"viewer", "--raw", "PATH"}},
        {"viewer \"%s\"", {"viewer", "PATH"}},
        {"'my viewer' -f %s --end", {"my viewer", "-f", "PATH", "--end"}},
    };
    for (const Case& c : cases)
    {
        TwoFileReport two;
        const wxString path = wxFileName(two.report.GetDirectory(), "system.fwdump").GetFullPath();
        // The recorder has to exist before OnOpen runs, so that it catches the command.
        fwtest::RecordingLauncher launcher;
        BrackwellDebugReportDialog dialog(two.report);
        // The dialog is never shown, so the transfer that fills its list is called by hand. It has
        // to come before a row is selected.
        dialog.TransferDataToWindow();
        // Row 1 is system.fwdump, the file whose path is expected in the command.
        dialog.GetCheckList()->SetSelection(1);
        // Plays the user in the command dialog: it finds the text control by its type, enters the
        // command and runs the transfer itself, since no OK button is pressed to do so.
        fwtest::ModalDialogAnswerer typing([&](wxDialog* asked) {
            auto* open = dynamic_cast<BrackwellDumpOpenExternalDlg*>(asked);
            if (!open)
                return int(wxID_CANCEL);
            wxWindowList children = open->GetChildren();
            for (wxWindow* child : children)
                if (auto* text = dynamic_cast<wxTextCtrl*>(child))
                    text->SetValue(c.typed);
            open->TransferDataFromWindow();
            return int(wxID_OK);
        });
        wxCommandEvent click(wxEVT_BUTTON, wxID_OPEN);
        dialog.OnOpen(click);
        ASSERT_EQ(1u, launcher.m_commands.size()) << c.typed;
        std::vector<std::string> got;
        // The report's folder differs from run to run, so the real path is swapped for the word
        // PATH before comparing. Only a whole argument equal to the path is swapped, so a path
        // with stray quotes would fail.
        for (const wxString& argument : launcher.m_commands[0])
            got.push_back(argument == path ? std::string("PATH") : argument.ToStdString());
        EXPECT_EQ(c.expected, got) << c.typed;
    }
}
