/*
 * Tests a file browser window with its picture preview, the cache of per-file items behind it, and
 * the dialog that wraps it. BrowserFixture puts a browser in a shown frame and records what each
 * selection event carries, so a test selects a path and then reads the newest record, the preview
 * window or the rectangle the image plugin last drew in. The files live in a temporary folder made
 * by each test that needs them. Message boxes are answered by a scripted answerer, and the
 * questions it collected are checked as well.
 */
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/settings.h>

#include "support/filesupport.h"
#include "support/hugepictures.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/colourswatch.h"
#include "widgets/filebrowser.h"

namespace
{
// The ASSERT form needs a function that returns void, and it leaves only this function: after a
// failed save the calling test still goes on. wxImage writes PNG only if a handler for it has been
// registered beforehand.
void SavePng(const wxString& path, int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 30, 30);
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
}

struct BrowserFixture
{
    BrowserFixture() : f(wxSize(700, 400))
    {
        // The frame is the parent and deletes the browser, so the fixture keeps plain pointers and
        // frees nothing.
        browser = new wxFileBrowserWindow(f.frame, wxID_ANY, wxDefaultPosition, wxSize(650, 350));
        image = new wxFileBrowserPluginImage;
        browser->AddPlugin(image);
        // The handler is bound before the frame is shown, so events sent while it appears are
        // recorded too. Tests therefore look at the last entry and not at the number of entries.
        browser->Bind(wxEVT_FILEBROWSER_SELECTION_CHANGED, [this](wxFileBrowserEvent& e) {
            folderFlags.push_back(e.GetFolderFlag());
            paths.push_back(e.GetString());
            items.push_back(e.GetCacheItem());
        });
        f.frame->Show();
    }
    // Selects a file or folder in the tree, as a click there would.
    void Select(const wxString& path) { browser->SetPath(path); }

    fwtest::TestFrame f;
    wxFileBrowserWindow* browser;
    wxFileBrowserPluginImage* image;
    // These three lists grow together, one entry for each event, so equal positions describe the
    // same event.
    std::vector<int> folderFlags;
    std::vector<wxString> paths;
    std::vector<wxFileBrowserCacheItem*> items;
};
}  // namespace

TEST(FileBrowser, FolderAndFileSelectionsSendTheirEvents)
{
    fwtest::TempDir dir;
    wxMkdir(dir.File("sub"));
    // Scaled by 196 / 1000, this picture becomes 196 wide and 78 high (78.4 cut). Of the 196 rows,
    // 118 stay free, 59 of them above it, and with the 2 pixel margin that puts its top at 61.
    SavePng(dir.File("wide.png"), 1000, 400);
    BrowserFixture b;
    b.Select(dir.File("sub"));
    // Calling back() on an empty vector is undefined, so the test stops here if no event came.
    ASSERT_FALSE(b.folderFlags.empty());
    EXPECT_EQ(1, b.folderFlags.back());
    EXPECT_EQ(dir.File("sub"), b.paths.back());
    // A folder has no cache item, and it clears the caption and the file path although the event
    // itself carries the folder's path.
    EXPECT_EQ(nullptr, b.items.back());
    EXPECT_EQ("", b.browser->GetPreviewWindow()->GetCaption());
    EXPECT_EQ("", b.browser->GetFilePath());

    b.Select(dir.File("wide.png"));
    EXPECT_EQ(0, b.folderFlags.back());
    EXPECT_EQ(dir.File("wide.png"), b.paths.back());
    ASSERT_NE(nullptr, b.items.back());
    EXPECT_EQ(dir.File("wide.png"), b.browser->GetFilePath());
    EXPECT_EQ("wide.png", b.browser->GetPreviewWindow()->GetCaption());
    // A 200 x 200 preview leaves 196 x 196 inside its frame.
    EXPECT_EQ(wxRect(2, 61, 196, 78), b.image->GetLastImageRect());
    // The cast gives null for an item of another kind, so it is checked before its fields are
    // read.
    auto* item = wxDynamicCast(b.items.back(), wxFileBrowserCacheItemImage);
    ASSERT_TRUE(item);
    // The item holds the width of the picture in the file, not the 196 pixels it is drawn with.
    EXPECT_EQ(1000, item->m_imageWidth);
    // The event hands out the very object the cache holds, not a copy of it.
    EXPECT_EQ(item, b.browser->GetCache()->Find(dir.File("wide.png")));
}

TEST(FileBrowser, PluginsDrawTheirKindsOfFiles)
{
    fwtest::TempDir dir;
    SavePng(dir.File("square.png"), 100, 100);
    // The name ends in .png but the content is text, so the image plugin gets the file and then
    // fails to decode it.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("broken.png"), "no picture here"));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("d.svg"), "<svg/>"));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("e.xpm"), "xpm"));
    BrowserFixture b;
    // The extension is matched whatever its case, and a kind the image plugin does not take falls
    // to the default plugin.
    EXPECT_EQ(b.image, b.browser->FindPlugin("/x/photo.TIF"));
    EXPECT_TRUE(wxDynamicCast(b.browser->FindPlugin("/x/drawing.svg"), wxFileBrowserPluginDefault));

    b.Select(dir.File("square.png"));
    // The offset is (200 - 100) / 2 = 50 both ways: a picture that fits is not enlarged.
    EXPECT_EQ(wxRect(50, 50, 100, 100), b.image->GetLastImageRect()) << "not scaled, centred";

    b.Select(dir.File("broken.png"));
    EXPECT_EQ(wxSize(32, 32), b.image->GetLastImageRect().GetSize()) << "the placeholder";
    EXPECT_EQ("broken.png", b.browser->GetPreviewWindow()->GetCaption());
    b.Select(dir.File("e.xpm"));
    EXPECT_EQ(wxSize(32, 32), b.image->GetLastImageRect().GetSize()) << "a broken XPM file too";

    // An SVG file gets the crossed box: the corner and the centre are drawn
    // in the window text colour on the face colour.
    b.Select(dir.File("d.svg"));
    // The drawing is read from the preview's buffer, so nothing is captured from the screen. At
    // (100, 100) the two diagonals of the 200 x 200 box cross, while (100, 50) lies off both and
    // shows the background.
    wxImage drawn = b.browser->GetPreviewWindow()->GetBuffer().ConvertToImage();
    const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    // Only the red channel is compared, and the line may differ by less than 40 from the exact
    // text colour.
    EXPECT_LT(std::abs(text.Red() - drawn.GetRed(100, 100)), 40);
    EXPECT_EQ(face.Red(), drawn.GetRed(100, 50));
}

// Pictures whose headers claim more pixels than the decoders are given
// (a few dozen bytes, written by hand) are never decoded, by the file
// browser's preview (drawn again at every paint: the user hears of each file
// once) or by a colour swatch's background: the placeholder, or no picture.
TEST(FileBrowser, PicturesClaimingHugeSizesAreToldOfAndNeverDecoded)
{
    fwtest::TempDir dir;
    // All in the folder before the browser lists it.
    for (const fwtest::HugePicture& picture : fwtest::HugePictures())
        ASSERT_TRUE(fwtest::WriteBytes(dir.File(picture.name), picture.bytes));
    BrowserFixture b;
    auto* swatch = new wxColourSwatch(b.f.frame, wxID_ANY, wxDefaultPosition, wxSize(80, 25),
                                      wxCOLOURSWATCH_KEEP_IMAGE_DATA);
    for (const fwtest::HugePicture& picture : fwtest::HugePictures())
    {
        SCOPED_TRACE(picture.name);
        const wxString path = dir.File(picture.name);
        // A new answerer for each picture starts its list of questions at zero, so the counts 1
        // and 2 below belong to this picture alone.
        fwtest::ScriptedAnswerer answers({}, wxOK);
        b.Select(path);
        EXPECT_EQ(path, b.browser->GetFilePath());
        // Refresh only marks the window as dirty; Update paints it at once, without an event loop.
        // This forces another paint, and the single question counted below shows that it did not
        // ask again.
        b.browser->GetPreviewWindow()->Refresh();
        b.browser->GetPreviewWindow()->Update();
        EXPECT_EQ(wxSize(32, 32), b.image->GetLastImageRect().GetSize()) << "the placeholder";
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_TRUE(fwtest::NamesHugePicture(answers.Asked()[0].message, path, picture)) << answers.Asked()[0].message;

        // The swatch reports the file on its own account, even though the browser has already done
        // so, which makes the second question. After the failure it has neither a bitmap nor a
        // file name.
        EXPECT_FALSE(swatch->LoadBackgroundImage(path));
        EXPECT_FALSE(swatch->GetBitmap().IsOk());
        EXPECT_TRUE(swatch->GetBitmapFilename().empty());
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_TRUE(fwtest::NamesHugePicture(answers.Asked()[1].message, path, picture)) << answers.Asked()[1].message;
    }
}

TEST(FileBrowser, TouchedFilesReloadAndTheCacheKeepsFiftyOne)
{
    fwtest::TempDir dir;
    SavePng(dir.File("p.png"), 50, 50);
    SavePng(dir.File("q.png"), 5, 5);
    BrowserFixture b;
    b.Select(dir.File("p.png"));
    auto* item = wxDynamicCast(b.browser->GetCache()->Find(dir.File("p.png")), wxFileBrowserCacheItemImage);
    ASSERT_TRUE(item);
    EXPECT_EQ(50, item->m_imageHeight);
    // Moving to another file first makes the later return to p.png a real change of selection.
    b.Select(dir.File("q.png"));
    // File times have a limited resolution. Without the wait the rewritten file could carry its
    // old time and pass for unchanged.
    fwtest::WaitPastModificationTime(dir.File("p.png"));
    SavePng(dir.File("p.png"), 60, 30);
    // The item notices the newer file by itself, before p.png is selected again.
    EXPECT_FALSE(item->IsValid());
    b.Select(dir.File("p.png"));
    EXPECT_EQ(item, b.browser->GetCache()->Find(dir.File("p.png"))) << "updated in place";
    EXPECT_EQ(30, item->m_imageHeight);
    EXPECT_TRUE(item->IsValid());

    // Items 0 to 51 are 52 in number, one more than the cache keeps, so the first one added goes
    // and 1 to 51 stay.
    wxFileBrowserCache cache;
    for (int i = 0; i < 52; ++i)
        cache.Add(new wxFileBrowserCacheItem(wxString::Format("/f/%d.png", i)));
    EXPECT_EQ(nullptr, cache.Find("/f/0.png"));
    EXPECT_NE(nullptr, cache.Find("/f/1.png"));
    EXPECT_NE(nullptr, cache.Find("/f/51.png"));

    // Case counts in paths here: two files, two items.
    wxFileBrowserCache cased;
    cased.Add(new wxFileBrowserCacheItem("/f/A.png"));
    cased.Add(new wxFileBrowserCacheItem("/f/a.png"));
    EXPECT_EQ(2, cased.GetCount());
    EXPECT_EQ("/f/a.png", cased.Find("/f/a.png")->GetKey());
    EXPECT_EQ("/f/A.png", cased.Find("/f/A.png")->GetKey());
    wxFileBrowserCacheItem stranger("/f/none.png");
    // Removing an item that was not added reports false and leaves both entries in place.
    EXPECT_FALSE(cased.Remove(&stranger));
    EXPECT_TRUE(cased.Remove(cased.Find("/f/A.png")));
    EXPECT_EQ(1, cased.GetCount());
}

TEST(FileBrowser, StylesAndTheDialogsOk)
{
    fwtest::TempDir dir;
    SavePng(dir.File("a.png"), 10, 10);
    wxMkdir(dir.File("empty"));
    fwtest::TestFrame f;
    // The second style differs from the first only by 0x4000, and it is the one with the filter
    // list. Style 0 shows folders only.
    const struct
    {
        int style;
        bool files, filters;
    } cases[] = {{0xF00, true, false}, {0x4F00, true, true}, {0, false, false}};
    for (const auto& c : cases)
    {
        auto* browser = new wxFileBrowserWindow(f.frame, wxID_ANY, wxDefaultPosition, wxSize(500, 300),
                                                wxSP_3D, c.style, "PNG files (*.png)|*.png|All files|*");
        EXPECT_EQ(c.files, !browser->GetDirCtrl()->HasFlag(wxDIRCTRL_DIR_ONLY)) << c.style;
        EXPECT_EQ(c.filters, browser->GetDirCtrl()->GetFilterListCtrl() != nullptr) << c.style;
        EXPECT_TRUE(browser->GetDirCtrl()->GetPath().StartsWith(wxGetHomeDir())) << "the tree opens at home";
        // Each browser goes before the next is made, so the cases do not pile up in the one frame.
        browser->Destroy();
    }

    wxFileBrowserDialog dialog(f.frame, "Choose");
    dialog.SetPath(dir.File("empty"));
    fwtest::ScriptedAnswerer answers({wxOK});
    // The event is handed straight to the dialog, so its OK handler runs without a modal loop. A
    // folder is no valid choice, and the user is asked for a file instead.
    wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
    ok.SetEventObject(dialog.FindWindow(wxID_OK));
    dialog.ProcessWindowEvent(ok);
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Please select a file.", answers.Asked()[0].message);
    EXPECT_EQ("File Browser", answers.Asked()[0].caption);

    dialog.SetPath(dir.File("a.png"));
    EXPECT_EQ(dir.File("a.png"), dialog.GetPath());
    // A larger browser grows the dialog around it.
    ASSERT_TRUE(dialog.GetBrowserWindow());
    const wxSize before = dialog.GetSize();
    // The browser is asked to be larger than the whole dialog was, so the dialog has to grow in
    // both directions.
    dialog.SetBrowserSize(wxSize(before.x + 100, before.y + 80));
    EXPECT_GE(dialog.GetBrowserWindow()->GetMinSize().x, before.x + 100);
    EXPECT_GT(dialog.GetSize().x, before.x);
    EXPECT_GT(dialog.GetSize().y, before.y);
    // The click is arranged before ShowModal, because that call does not return until something
    // ends the dialog.
    fwtest::PlayInModalLoop(&dialog, {[&dialog] { fwtest::PostButtonClick(&dialog, wxID_OK); }});
    EXPECT_EQ(wxID_OK, dialog.ShowModal());
    // Still one question: with a file selected, OK closes the dialog without the message.
    EXPECT_EQ(1u, answers.Asked().size());
}
