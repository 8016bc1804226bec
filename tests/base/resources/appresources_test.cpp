/*
 * Exercises the reader that takes text, lines, pictures and raw bytes from a zip archive and, for
 * some kinds of request, from plain files in the same folder. The fixture builds a fresh folder
 * and archive for each test and points one reader at them, so the tests differ only in which
 * member they ask for and what the target held before. The last test uses the archive of the build
 * instead and follows a page and its picture through the toolkit's virtual file system.
 */
#include <gtest/gtest.h>

#include <wx/dcscreen.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/html/htmlwin.h>
#include <wx/icon.h>

#include <memory>

#include "base/graphics/displayscale.h"
#include "base/resources/appresources.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
// An application folder with an archive made by the outside zip tool and a
// few plain files that stand in for missing members.
class AppResourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const wxString work = m_dir.File("pack");
        ASSERT_TRUE(wxMkdir(work));
        auto put = [&](const char* name, const std::string& bytes) {
            ASSERT_TRUE(fwtest::WriteBytes(work + "/" + name, bytes));
        };
        // A lone E9 byte is an accented e in ISO-8859-1 but is not valid UTF-8; C3 A9 is the same
        // letter in UTF-8. The pair shows whether the reader tells the encodings apart.
        put("latin1.txt", "caf\xe9");
        put("utf8.txt", "caf\xc3\xa9");
        put("lines.txt", "a\n\nb\r\n");
        put("empty.txt", "");
        put("broken.png", "this is no picture");
        ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + "/resources/formwrighter32.png",
                               work + "/icon.png"));
        ASSERT_TRUE(wxMkdir(work + "/sub"));
        put("sub/inner.txt", "inside a folder");
        // Zipping from inside the work folder keeps member names relative, as in "sub/inner.txt".
        // The archive is written one level up, so it does not land in the folder being packed.
        auto zip = fwtest::RunCommand("cd " + fwtest::ShellQuote(work.ToStdString()) +
                                      " && zip -q -r ../test.bin .");
        ASSERT_EQ(zip.exitCode, 0) << zip.output;

        // Files only in the folder, beside the archive.
        ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + "/resources/formwrighter16.png",
                               m_dir.File("diskonly.png")));
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("diskonly-latin1.txt"), "caf\xe9"));
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("diskonly.txt"), "on disk"));
        m_resources.Init(m_dir.Path(), "test.bin");
    }

    void TearDown() override
    {
        // The scale is set through free functions, not on the fixture, so values from the scaling
        // test would otherwise reach the tests that run after it.
        SetBasePPI(96);
        SetCustomDisplayScale(1.0);
    }

    // Declared before the reader, so it is destroyed after it and the folder object outlives its
    // user.
    fwtest::TempDir m_dir;
    wxAppResources m_resources;
};
}  // namespace

TEST_F(AppResourcesTest, LocationsJoinTheFolderTheArchiveAndTheMember)
{
    EXPECT_EQ(m_resources.GetAppFolder(), m_dir.Path());
    EXPECT_EQ(m_resources.GetFolderFilePath("a.png"), m_dir.Path() + "/a.png");
    EXPECT_EQ(m_resources.GetArchivePath(), m_dir.Path() + "/test.bin");
    // The toolkit's form for a file inside an archive: the archive's own URL, then "#zip:" and the
    // member name.
    EXPECT_EQ(m_resources.GetResourceLocation("sub/inner.txt"),
              PathToFileURL(m_dir.Path() + "/test.bin") + "#zip:sub/inner.txt");
    EXPECT_TRUE(m_resources.GetArchiveURL().StartsWith("file:"));

    // An absolute archive name replaces the folder, while a relative one is joined to it. A slash
    // that ends the folder is not doubled, but a slash that starts the file name is kept, which
    // gives "/opt/app//x.htm".
    wxAppResources other;
    other.Init("/opt/app/", "/elsewhere/formwrighter.bin");
    EXPECT_EQ(other.GetArchivePath(), "/elsewhere/formwrighter.bin");
    EXPECT_EQ(other.GetFolderFilePath("x.htm"), "/opt/app/x.htm");
    EXPECT_EQ(other.GetFolderFilePath("/x.htm"), "/opt/app//x.htm");
    // A second Init on the same object replaces both the folder and the archive.
    other.Init("/opt/app", "de/formwrighter.bin");
    EXPECT_EQ(other.GetArchivePath(), "/opt/app/de/formwrighter.bin");
    EXPECT_FALSE(other.ReservedOperation("a", "b"));
    // Known to the class registry by name, but not made by name.
    EXPECT_TRUE(other.IsKindOf(wxClassInfo::FindClass("wxAppResources")));
    EXPECT_EQ(wxCreateDynamicObject("wxAppResources"), nullptr);
}

TEST_F(AppResourcesTest, TextComesFromMembersOrFallbackFiles)
{
    struct Case
    {
        const char* name;
        bool found;
        wxString text;
    };
    const Case cases[] = {
        {"utf8.txt", true, wxString::FromUTF8("caf\xc3\xa9")},
        {"latin1.txt", true, wxString::FromUTF8("caf\xc3\xa9")},   // ISO-8859-1 retry
        {"sub/inner.txt", true, "inside a folder"},
        {"empty.txt", true, ""},
        {"diskonly.txt", true, "on disk"},
        {"diskonly-latin1.txt", true, ""},   // the folder copy is read as UTF-8 only
        {"nowhere.txt", false, "unchanged"},
    };
    for (const Case& c : cases)
    {
        // The starting value tells a failed load from an empty result: "nowhere.txt" must leave it
        // alone, while "empty.txt" must clear it and still count as found.
        wxString text = "unchanged";
        EXPECT_EQ(m_resources.LoadText(text, c.name), c.found) << c.name;
        EXPECT_EQ(text, c.text) << c.name;
    }
}

TEST_F(AppResourcesTest, LinesSkipEmptyOnesAndTakeAnyLineEnd)
{
    wxArrayString lines;
    // Must be gone after the load, because LoadLines replaces the contents and does not append.
    lines.Add("stale");
    ASSERT_TRUE(m_resources.LoadLines("lines.txt", lines));
    // From "a", an empty line and "b" with a CR LF end, two entries remain, and "b" carries no
    // stray carriage return.
    ASSERT_EQ(lines.GetCount(), 2u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b");
    // No fallback for tables of lines; the array is emptied all the same.
    EXPECT_FALSE(m_resources.LoadLines("diskonly.txt", lines));
    EXPECT_TRUE(lines.IsEmpty());
}

TEST_F(AppResourcesTest, PicturesLoadFromTheArchiveOrTheFolderAndReportAMissingMember)
{
    fwtest::LogCapture log;
    wxBitmap bitmap;
    EXPECT_TRUE(m_resources.LoadBitmap(bitmap, "icon.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(32, 32));
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty());

    // A member that is missing is reported, and then the folder's file is used.
    wxBitmap fallback;
    EXPECT_TRUE(m_resources.LoadBitmap(fallback, "diskonly.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(fallback.GetSize(), wxSize(16, 16));
    // The load succeeded through the folder, yet the missing member still leaves exactly one
    // error, which names the archive location and not the file that was used.
    ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u);
    EXPECT_EQ(log.Messages(wxLOG_Error)[0],
              "Failed to load bitmap from resources: " +
                  m_resources.GetResourceLocation("diskonly.png"));

    // A valid bitmap and a missing member: kept, nothing said.
    log.Clear();
    // The result tells whether the bitmap is usable, not whether the member was found: the 32 by
    // 32 icon loaded above is still there, so the answer is true.
    EXPECT_TRUE(m_resources.LoadBitmap(bitmap, "nowhere.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(bitmap.GetSize(), wxSize(32, 32));
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty());

    // A member that does not decode replaces the bitmap by an invalid one.
    {
        // Silences what the failed decoding logs; the braces end the silence before the next
        // checks.
        wxLogNull quiet;
        EXPECT_FALSE(m_resources.LoadBitmap(bitmap, "broken.png", wxBITMAP_TYPE_PNG));
    }
    EXPECT_FALSE(bitmap.IsOk());

    // Icons fall back to the folder as bitmaps do: 32 pixels wide from the archive, 16 from the
    // plain file.
    wxIcon icon;
    EXPECT_TRUE(m_resources.LoadIcon(icon, "icon.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(icon.GetWidth(), 32);
    wxIcon diskIcon;
    EXPECT_TRUE(m_resources.LoadIcon(diskIcon, "diskonly.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(diskIcon.GetWidth(), 16);

    wxImage image;
    EXPECT_TRUE(m_resources.LoadImage(image, "icon.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(image.GetSize(), wxSize(32, 32));
    // An empty image has nothing to keep, so a name found in neither place gives false.
    wxImage none;
    EXPECT_FALSE(m_resources.LoadImage(none, "nowhere.png", wxBITMAP_TYPE_PNG));
}

TEST_F(AppResourcesTest, ScaledBitmapsGrowOnlyAboveTheMinimumScale)
{
    wxScreenDC dc;
    // Taking the screen's own resolution as the base cancels its effect, so the custom factor of
    // 1.5 alone decides the sizes below on whatever display runs the test.
    SetBasePPI(dc.GetPPI().y);
    SetCustomDisplayScale(1.5);

    wxBitmap scaled;
    // The last argument is the scale that must be exceeded. 1.5 is above 1.0, so 32 grows to 32 *
    // 1.5 = 48; with a limit of 1.5 the scale is only equal, and the picture stays at 32.
    EXPECT_TRUE(m_resources.LoadScaledBitmap(scaled, "icon.png", wxBITMAP_TYPE_PNG, 1.0));
    EXPECT_EQ(scaled.GetSize(), wxSize(48, 48));

    wxBitmap unscaled;
    EXPECT_TRUE(m_resources.LoadScaledBitmap(unscaled, "icon.png", wxBITMAP_TYPE_PNG, 1.5));
    EXPECT_EQ(unscaled.GetSize(), wxSize(32, 32));

    // Folder files are never scaled.
    wxBitmap disk;
    {
        wxLogNull quiet;
        EXPECT_TRUE(m_resources.LoadScaledBitmap(disk, "diskonly.png", wxBITMAP_TYPE_PNG, 1.0));
    }
    EXPECT_EQ(disk.GetSize(), wxSize(16, 16));

    // An already valid bitmap is left as it is, without a word.
    fwtest::LogCapture log;
    // The kept bitmap is not scaled either: it stays at 32 although 1.5 is above the limit of 1.0.
    EXPECT_TRUE(m_resources.LoadScaledBitmap(unscaled, "nowhere.png", wxBITMAP_TYPE_PNG, 1.0));
    EXPECT_EQ(unscaled.GetSize(), wxSize(32, 32));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(AppResourcesTest, MembersExtractToFilesByteForByte)
{
    EXPECT_TRUE(m_resources.ExtractToFile("icon.png", m_dir.File("out.png")));
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File("out.png")),
              fwtest::ReadBytes(fwtest::SourceDir() + "/resources/formwrighter32.png"));
    // An empty member still has to create its file, with a length of 0.
    EXPECT_TRUE(m_resources.ExtractToFile("empty.txt", m_dir.File("empty.out")));
    EXPECT_TRUE(wxFileExists(m_dir.File("empty.out")));
    EXPECT_EQ(wxFileName::GetSize(m_dir.File("empty.out")), 0);
    // Extraction reads the archive only. The folder does hold "diskonly.txt", but the call fails
    // and leaves no output file behind.
    EXPECT_FALSE(m_resources.ExtractToFile("diskonly.txt", m_dir.File("never.out")));
    EXPECT_FALSE(wxFileExists(m_dir.File("never.out")));
    wxLogNull quiet;
    // The member exists here; it is the target that cannot be opened, as its folder was never
    // made.
    EXPECT_FALSE(m_resources.ExtractToFile("icon.png", m_dir.File("no/such/folder/x.png")));
}

TEST_F(AppResourcesTest, MemoryCopiesOpenAsMemoryLocations)
{
    // Handlers serve the whole process and belong to wxFileSystem once added, so one is registered
    // only if no earlier code did so.
    if (!wxFileSystem::HasHandlerForPath("memory:x"))
        wxFileSystem::AddHandler(new wxMemoryFSHandler);
    wxString text;
    ASSERT_TRUE(m_resources.LoadText(text, "sub/inner.txt", true));
    // The toolkit's memory file system refuses a name it already holds, so a repeated load must
    // cope with the copy left by the first.
    ASSERT_TRUE(m_resources.LoadText(text, "sub/inner.txt", true));   // stored again
    wxFileSystem fs;
    // OpenFile hands over an object that the caller must delete, hence the smart pointer.
    std::unique_ptr<wxFSFile> file(fs.OpenFile("memory:sub/inner.txt"));
    ASSERT_TRUE(file);
    wxImage image;
    ASSERT_TRUE(m_resources.LoadImage(image, "icon.png", wxBITMAP_TYPE_PNG, true));
    std::unique_ptr<wxFSFile> picture(fs.OpenFile("memory:icon.png"));
    ASSERT_TRUE(picture);
    // Decoding the stored copy proves that it is a complete PNG picture and not just a registered
    // name.
    wxImage back(*picture->GetStream(), wxBITMAP_TYPE_PNG);
    EXPECT_EQ(back.GetSize(), wxSize(32, 32));
}

// The archive that the build makes from the repository's resources/ folder.
TEST(BuiltResourceArchive, HoldsThePagesAndPicturesAndAnHtmlWindowShowsThem)
{
    const wxString archive = fwtest::BinaryDir() + "/" + wbRESOURCE_ARCHIVE_NAME;
    ASSERT_TRUE(wxFileExists(archive));
    // Lists the member names with an outside tool, so the archive's contents are checked without
    // relying on the reader under test.
    auto list = fwtest::RunCommand("unzip -Z1 " + fwtest::ShellQuote(archive.ToStdString()));
    ASSERT_EQ(list.exitCode, 0) << list.output;
    EXPECT_NE(list.output.find("about.htm"), std::string::npos);

    wxAppResources resources;
    resources.Init(fwtest::BinaryDir(), wbRESOURCE_ARCHIVE_NAME);
    wxBitmap logo;
    ASSERT_TRUE(resources.LoadBitmap(logo, "formwrighterlogo.png", wxBITMAP_TYPE_PNG));
    EXPECT_EQ(logo.GetSize(), wxSize(200, 48));
    wxIcon icon;
    ASSERT_TRUE(resources.LoadIcon(icon, "formwrighter32.png", wxBITMAP_TYPE_PNG));
    wxString page;
    ASSERT_TRUE(resources.LoadText(page, "about.htm"));
    EXPECT_NE(page.Find("Formwrighter"), wxNOT_FOUND);

    // Once a reader is initialised, any HTML window can open archive pages,
    // and the page's relative picture resolves inside the archive too.
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "about");
    wxHtmlWindow* html = new wxHtmlWindow(frame);
    const wxString location = resources.GetResourceLocation("about.htm");
    ASSERT_TRUE(html->LoadPage(location));
    EXPECT_EQ(html->GetOpenedPage(), location);
    EXPECT_NE(html->ToText().Find("A designer for wxWidgets"), wxNOT_FOUND);
    wxFileSystem fs;
    // Makes the page the base for relative names, so the bare picture name below is looked up
    // beside it inside the archive.
    fs.ChangePathTo(location);
    std::unique_ptr<wxFSFile> picture(fs.OpenFile("formwrighterlogo.png"));
    EXPECT_TRUE(picture);
    // The HTML window is a child of the frame and goes with it, so it needs no deletion of its
    // own.
    frame->Destroy();
}
