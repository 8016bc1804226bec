/*
 * Runs the update check end to end against a small HTTP server on this machine and looks at what
 * the user is offered, what was requested and what stays on disk. UpdateSite writes the served
 * folder, SelectAndDownloadUpdate fetches the index and then the information files it names, and
 * SelectionAnswer plays the user in the selection dialog while ScriptedAnswerer collects the
 * messages. TMPDIR points to a fresh folder before a check begins, so a leftover file can be found
 * by listing that folder. The update site and the check's limits are settings of the whole
 * program, so a test that changes them puts the previous ones back.
 */
#include <gtest/gtest.h>

#include <wx/frame.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/time.h>

#include <algorithm>
#include <functional>

#include "support/httpserversupport.h"
#include "support/launchrecorder.h"
#include "support/logcapture.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/updates/distribution.h"
#include "widgets/updates/downloadselectiondialog.h"
#include "widgets/updates/updatecheck.h"

using fwtest::LocalHttpServer;
using fwtest::LogCapture;
using fwtest::ReadBytes;
using fwtest::ScriptedAnswerer;
using fwtest::TempDir;
using fwtest::WriteBytes;

namespace
{

// An update site as the maker would publish it, with the odd entries an
// index written by hand may hold.
struct UpdateSite
{
    UpdateSite()
    {
        // For a running version of 521 only b and c may be offered. Entry a is the same version, d
        // differs from a good entry in the spelling of its platform, j has Unicode=0, and i has no
        // information file. The names of e, f and h have no package ending, and g is a path rather
        // than a file name.
        WriteBytes(folder.File("distributions_v5.inf"),
                   "[Distributions]\n"
                   "a=fw-521.tar.gz\n"
                   "b=fw-522.tar.gz\n"
                   "c=fw-522-comma.deb\n"
                   "d=fw-lower.rpm\n"
                   "e=readme.e\n"
                   "f=x.txt\n"
                   "g=../../escape.tar.gz\n"
                   "h=z.gz\n"
                   "i=noinfo.exe\n"
                   "j=fw-ansi.deb\n");
        Info("fw-521.tar.gz", "Same", "5.21", "Linux", 1);
        Info("fw-522.tar.gz", "Newer", "5.22", "Linux", 1);
        Info("fw-522-comma.deb", "Comma", "5,22", "Linux", 1);
        Info("fw-lower.rpm", "Lower", "6.00", "linux", 1);
        Info("readme.e", "Readme", "9.00", "Linux", 1);
        Info("x.txt", "Text", "9.00", "Linux", 1);
        Info("z.gz", "Gzip", "9.00", "Linux", 1);
        Info("fw-ansi.deb", "Ansi", "9.00", "Linux", 0);
        // The only package with contents on the site, so a download succeeds for "Newer" alone;
        // the other entries have at most an information file.
        WriteBytes(folder.File("fw-522.tar.gz"), std::string(40000, 'p'));
    }
    // The description lies beside the package under its full name plus ".inf", as in
    // fw-522.tar.gz.inf. Bits=64 is the same for every package and has to agree with m_bits in
    // Row().
    void Info(const std::string& package, const std::string& name, const std::string& version,
              const std::string& platform, int unicode)
    {
        WriteBytes(folder.File(package + ".inf"), "[Info]\nName=" + name + "\nVersion=" + version +
                                                      "\nPlatform=" + platform +
                                                      "\nUnicode=" + std::to_string(unicode) + "\nBits=64\n");
    }
    TempDir folder;
};

// Answers the selection dialog and lets the progress dialog run.
struct SelectionAnswer
{
    explicit SelectionAnswer(int row) : m_row(row)
    {
    }
    // Called for whatever modal dialog comes up; one that is not the selection dialog gets
    // wxID_NONE. The rows are copied before the answer is chosen, so a cancelled check can be
    // examined too. They add up over calls, so a count of rows also shows that the dialog came up
    // only once.
    int operator()(wxDialog* dialog)
    {
        auto* selection = wxDynamicCast(dialog, wxDownloadSelectionDialog);
        if (!selection)
            return wxID_NONE;
        for (unsigned i = 0; i < selection->GetListBox()->GetCount(); ++i)
            rows.Add(selection->GetListBox()->GetString(i));
        // A negative row stands for the user cancelling.
        if (m_row < 0)
            return wxID_CANCEL;
        selection->GetListBox()->SetSelection(m_row);
        return wxID_OK;
    }
    int m_row;
    wxArrayString rows;
};

// The expected text comes from GetDescription() itself, so the tests pin which packages are
// offered and in what order, not the wording. The location here is only x.deb or x.tar.gz, so a
// match needs a description that takes no more than the ending from the file name.
wxString Row(const std::string& name)
{
    wxDistribution distribution;
    distribution.m_name = name;
    distribution.m_platform = "Linux";
    distribution.m_bits = 64;
    distribution.m_location = name == "Comma" ? "x.deb" : "x.tar.gz";
    return distribution.GetDescription(0x136);
}

}  // namespace

TEST(UpdateCheck, PackageNames)
{
    // Upper case counts as well, as FW.EXE shows.
    for (const char* name : {"a.tar.gz", "FW.EXE", "fw.deb", "fw.rpm", "fw.dmg"})
        EXPECT_TRUE(IsUpdatePackageName(name, wxUPDATE_EXTENSIONS)) << name;
    // An ending must be whole, stand at the very end and have a name before it. "e" and "gz" are
    // mere pieces of "exe" and "tar.gz", "tar.gz" and "exe" have nothing in front, and "debx" runs
    // on past "deb".
    for (const char* name : {"readme.e", "z.gz", "x.txt", "tar.gz", "exe", "a.tar", "fw.debx"})
        EXPECT_FALSE(IsUpdatePackageName(name, wxUPDATE_EXTENSIONS)) << name;
}

TEST(UpdateCheck, OffersNewerPackagesAndDownloadsTheChosenOne)
{
    UpdateSite site;
    LocalHttpServer server(site.folder.Path());
    ASSERT_TRUE(server.IsRunning());
    TempDir temp;
    fwtest::ScopedEnv tmpdir("TMPDIR", temp.Path());
    fwtest::RecordingLauncher launcher;
    fwtest::TestFrame frame;
    ScriptedAnswerer answers;

    SelectionAnswer choose(0);
    // The lambda refers to choose instead of copying it, so the rows gathered in the dialog can be
    // read here afterwards.
    fwtest::ModalDialogAnswerer modal([&](wxDialog* dialog) { return choose(dialog); });
    wxDistribution chosen;
    // Version "5.22" counts as 522 and is newer than 521, while "5.21" is equal and is left out.
    // Row 0 is therefore "Newer".
    ASSERT_TRUE(SelectAndDownloadUpdate(521, server.Url(), GetUpdateIndexName(), wxUPDATE_EXTENSIONS, chosen,
                                        frame.frame));
    EXPECT_TRUE(answers.Asked().empty());
    ASSERT_EQ(2u, choose.rows.size());
    EXPECT_EQ(Row("Newer"), choose.rows[0]);
    // A comma in the version, "5,22", is read like the point.
    EXPECT_EQ(Row("Comma"), choose.rows[1]);

    // The package lies in a private folder under the temporary folder, and
    // nothing else of the site's files stayed; nothing was started.
    EXPECT_EQ("Newer", chosen.m_name);
    const wxFileName package(chosen.m_location);
    EXPECT_EQ("fw-522.tar.gz", package.GetFullName());
    // Taking the path twice goes up two levels, from the package to its folder and from there to
    // the temporary folder, so the package lies exactly one folder deep.
    EXPECT_EQ(temp.Path(), wxFileName(package.GetPath()).GetPath());
    EXPECT_EQ(std::string(40000, 'p'), ReadBytes(chosen.m_location));
    wxArrayString files;
    wxDir::GetAllFiles(temp.Path(), &files);
    ASSERT_EQ(1u, files.size());
    EXPECT_TRUE(launcher.m_commands.empty());
    EXPECT_TRUE(launcher.m_documents.empty());

    // Files that are no packages, and names that are no plain file names,
    // were never asked for.
    for (const std::string& path : server.RequestedPaths())
    {
        EXPECT_EQ(std::string::npos, path.find("readme.e")) << path;
        EXPECT_EQ(std::string::npos, path.find("x.txt")) << path;
        EXPECT_EQ(std::string::npos, path.find("escape")) << path;
        // The chosen package's own request does not match here, since "fw-522.tar.gz" ends in
        // "r.gz". Searching for a part of the path covers the package and its ".inf" alike.
        EXPECT_EQ(std::string::npos, path.find("z.gz")) << path;
    }
    // Two levels up from a folder directly inside the temporary folder is that folder's parent,
    // which is where "../../escape.tar.gz" would have landed.
    EXPECT_FALSE(wxFileName::Exists(wxFileName(temp.Path()).GetPath() + "/escape.tar.gz"));

    // The program never starts it: the user is told where it lies and its
    // folder is shown.
    EXPECT_FALSE(ConfirmQuitForUpgrade(chosen, frame.frame));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_NE(wxNOT_FOUND, answers.Asked()[0].message.Find(chosen.m_location));
    ASSERT_EQ(1u, launcher.m_documents.size());
    // The folder is opened, not the package in it.
    EXPECT_EQ(package.GetPath(), launcher.m_documents[0]);
    EXPECT_TRUE(launcher.m_commands.empty());
}

TEST(UpdateCheck, CancelTestingAndMissingIndex)
{
    UpdateSite site;
    LocalHttpServer server(site.folder.Path());
    ASSERT_TRUE(server.IsRunning());
    TempDir temp;
    fwtest::ScopedEnv tmpdir("TMPDIR", temp.Path());
    fwtest::TestFrame frame;
    ScriptedAnswerer answers;

    {
        SelectionAnswer cancel(-1);
        fwtest::ModalDialogAnswerer modal([&](wxDialog* dialog) { return cancel(dialog); });
        wxDistribution chosen;
        EXPECT_FALSE(SelectAndDownloadUpdate(521, server.Url(), GetUpdateIndexName(), wxUPDATE_EXTENSIONS, chosen,
                                             frame.frame));
        EXPECT_EQ(2u, cancel.rows.size());
        // Cancelling is the user's own choice, so no message follows it.
        EXPECT_TRUE(answers.Asked().empty());
    }
    // With "General/TestingUpdate" set the running version is offered too.
    {
        const wxUpdateSite previous = GetUpdateSite();
        wxUpdateSite testing;
        testing.url = server.Url();
        testing.currentVersion = 521;
        testing.testingUpdate = [] { return 1L; };
        SetUpdateSite(testing);
        SelectionAnswer cancel(-1);
        fwtest::ModalDialogAnswerer modal([&](wxDialog* dialog) { return cancel(dialog); });
        wxDistribution chosen;
        EXPECT_FALSE(CheckForUpdates(chosen, frame.frame));
        // Put back before the ASSERT below, which leaves the test when it fails and would
        // otherwise hand this site on to later tests.
        SetUpdateSite(previous);
        ASSERT_EQ(3u, cancel.rows.size());
        // "Same" is the first entry of the index and so comes ahead of the two newer ones.
        EXPECT_EQ(Row("Same"), cancel.rows[0]);
    }
    // Nothing newer; no index at all.
    {
        wxDistribution chosen;
        // 900 is above the versions of the packages that could be offered here, the highest being
        // 522.
        EXPECT_FALSE(SelectAndDownloadUpdate(900, server.Url(), GetUpdateIndexName(), wxUPDATE_EXTENSIONS, chosen,
                                             frame.frame));
        EXPECT_FALSE(SelectAndDownloadUpdate(521, server.Url(), "distributions_v9.inf", wxUPDATE_EXTENSIONS,
                                             chosen, frame.frame));
        // The answerer has been collecting since the start of the test, so a count of two also
        // shows that the check with the testing setting asked nothing.
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_EQ("There are currently no upgrades available.", answers.Asked()[0].message);
        EXPECT_EQ("Sorry, could not download the index of distributions.", answers.Asked()[1].message);
    }
    // A site the download cannot reach at all is one message, not a
    // logged error besides.
    {
        LogCapture log;
        // A second answerer for this block, so that its one message is counted apart from the two
        // above.
        ScriptedAnswerer unreachable;
        wxDistribution chosen;
        EXPECT_FALSE(SelectAndDownloadUpdate(521, "https://127.0.0.1:1", GetUpdateIndexName(), wxUPDATE_EXTENSIONS,
                                             chosen, frame.frame));
        ASSERT_EQ(1u, unreachable.Asked().size());
        EXPECT_EQ("Sorry, could not download the index of distributions.", unreachable.Asked()[0].message);
        EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump();
    }
    // Cancelled, fruitless and failed checks alike have to remove what they fetched.
    wxArrayString left;
    wxDir::GetAllFiles(temp.Path(), &left);
    EXPECT_TRUE(left.empty());
}

// A site is a stranger's server as far as the check can tell: an index that
// names endless packages, files without end and a server that trickles cost
// a bounded number of requests, bytes and seconds.
TEST(UpdateCheck, RequestsBytesAndTimeAreBounded)
{
    TempDir temp;
    fwtest::ScopedEnv tmpdir("TMPDIR", temp.Path());
    fwtest::TestFrame frame;
    // Runs one check that must end without a download and returns its message. The message is
    // returned only when there was exactly one; any other count gives an empty string. The dialog
    // answerer lives inside the lambda and is gone when the check returns.
    const auto runCheck = [&](LocalHttpServer& server, ScriptedAnswerer& answers, SelectionAnswer& choose) {
        fwtest::ModalDialogAnswerer modal([&](wxDialog* dialog) { return choose(dialog); });
        wxDistribution chosen;
        EXPECT_FALSE(SelectAndDownloadUpdate(521, server.Url(), GetUpdateIndexName(), wxUPDATE_EXTENSIONS, chosen,
                                             frame.frame));
        return answers.Asked().size() == 1 ? answers.Asked()[0].message : wxString();
    };
    const std::string info = "[Info]\nName=Good\nVersion=9.00\nPlatform=Linux\nUnicode=1\n";
    // An index of that many entries, each the line of its number.
    const auto writeIndex = [](const TempDir& folder, int count, const std::function<std::string(int)>& line) {
        std::string index = "[Distributions]\n";
        for (int i = 0; i < count; ++i)
            index += line(i);
        WriteBytes(folder.File("distributions_v5.inf"), index);
    };

    // An index of 200,000 packages is past the index's bound: one request.
    {
        TempDir folder;
        // The last 100,000 lines take 20 bytes each, as in "e199999=p199999.deb", which makes
        // 2,000,000 bytes and is far beyond 256 KB.
        writeIndex(folder, 200000, [](int i) { return "e" + std::to_string(i) + "=p" + std::to_string(i) + ".deb\n"; });
        LocalHttpServer server(folder.Path());
        ASSERT_TRUE(server.IsRunning());
        ScriptedAnswerer answers;
        LogCapture log;
        SelectionAnswer none(-1);
        EXPECT_EQ("Sorry, could not download the index of distributions.", runCheck(server, answers, none));
        // The part of the index that did arrive is not used: no information file is asked for.
        EXPECT_EQ(1u, server.RequestedPaths().size());
        EXPECT_NE(std::string::npos, log.Dump().find("larger than 256 KB")) << log.Dump();
    }
    // Within it, 150 packages: only the first 100 are asked for, and an
    // information file past its bound (a megabyte) is left out.
    {
        TempDir folder;
        // (The entries are read in the order of their names.)
        writeIndex(folder, 150, [](int i) { return wxString::Format("e%03d=p%d.deb\n", i, i).ToStdString(); });
        WriteBytes(folder.File("p0.deb.inf"), info);
        // Apart from its length this is as good as p0's file: the comment line alone holds
        // 1,048,576 characters. Were it read, a second "Good" row would appear, and the same goes
        // for p120, which lies beyond the first hundred.
        WriteBytes(folder.File("p1.deb.inf"), info + "; " + std::string(1 << 20, 'x') + "\n");
        WriteBytes(folder.File("p120.deb.inf"), info);
        LocalHttpServer server(folder.Path());
        ASSERT_TRUE(server.IsRunning());
        ScriptedAnswerer answers;
        SelectionAnswer cancel(-1);
        EXPECT_EQ("", runCheck(server, answers, cancel));
        const std::vector<std::string> asked = server.RequestedPaths();
        // One request for the index and one for each of 100 information files; those the site does
        // not have count as well.
        EXPECT_EQ(101u, asked.size());
        // Padding to three digits makes the order of names the order of numbers, so e000 to e099
        // are the hundred and p100 is the first one left out. Unpadded, e100 would sort before e2.
        EXPECT_EQ(asked.end(), std::find(asked.begin(), asked.end(), "/p100.deb.inf"));
        ASSERT_EQ(1u, cancel.rows.size());
        EXPECT_NE(wxNOT_FOUND, cancel.rows[0].Find("Good"));
    }
    // A server that trickles holds the check no longer than its time.
    {
        TempDir folder;
        writeIndex(folder, 50, [](int i) { return "e" + std::to_string(i) + "=trickle-" + std::to_string(i) + ".deb\n"; });
        LocalHttpServer server(folder.Path());
        ASSERT_TRUE(server.IsRunning());
        wxUpdateCheckLimits shortCheck;
        shortCheck.totalSeconds = 3;
        const wxUpdateCheckLimits previous = SetUpdateCheckLimits(shortCheck);
        ScriptedAnswerer answers;
        SelectionAnswer none(-1);
        const wxLongLong started = wxGetLocalTimeMillis();
        // The index itself arrived but no information file did, which gives another message than a
        // site whose packages are merely not newer.
        EXPECT_EQ("Sorry, could not find any updates to download.", runCheck(server, answers, none));
        const wxLongLong took = wxGetLocalTimeMillis() - started;
        SetUpdateCheckLimits(previous);
        // In milliseconds: twice the three seconds allowed, to leave room for a slow machine.
        EXPECT_LT(took, 6000) << took.ToString();
        // The index and at most three of the 50 information files.
        EXPECT_LE(server.RequestedPaths().size(), 4u);
    }
    wxArrayString left;
    wxDir::GetAllFiles(temp.Path(), &left);
    EXPECT_TRUE(left.empty());
}
