/*
 * Exercises a set of bitmaps held at several sizes, from filling it to picking, rescaling and
 * copying its items. A test art provider supplies pictures by id, so most expected sizes follow
 * directly from the requests. The fixture registers that provider before each test and afterwards
 * restores the global size mode, base resolution and display scale. Tests that need rescaling
 * switch to the exact mode first; in the default mode a request is answered with a size already in
 * the set.
 */
#include <gtest/gtest.h>

#include <wx/artprov.h>
#include <wx/dcscreen.h>
#include <wx/image.h>

#include "base/graphics/displayscale.h"
#include "base/graphics/multisizebitmap.h"
#include "support/testsupport.h"

namespace
{
// Serves squares at any size for "fwtest_square" and always 16 by 16 for
// "fwtest_small".
class TestArtProvider : public wxArtProvider
{
protected:
    // Returning a null bitmap tells the toolkit that this provider has no such picture, so it can
    // ask the next one. The client check keeps these ids from answering requests made for other
    // clients.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client,
                          const wxSize& size) override
    {
        if (client != wxART_OTHER)
            return wxNullBitmap;
        if (id == "fwtest_square")
            return wxBitmap(wxImage(size.x, size.y));
        if (id == "fwtest_small")
            return wxBitmap(wxImage(16, 16));
        return wxNullBitmap;
    }
};

// Tests change settings that outlast them, such as the size mode and the display scale. TearDown
// puts them back so that the order of the tests does not matter.
class MultiSizeBitmapTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_provider = new TestArtProvider;
        // Push hands the provider over to wxArtProvider. The matching Delete in TearDown both
        // unregisters and destroys it, so the pointer must not be deleted separately.
        wxArtProvider::Push(m_provider);
    }
    void TearDown() override
    {
        wxArtProvider::Delete(m_provider);
        SetBitmapSizeMode(BitmapSizeAlwaysAvailable);
        SetBasePPI(96);
        SetCustomDisplayScale(1.0);
    }
    TestArtProvider* m_provider = nullptr;
};

// The colour matters to the mask test, which names the same 200, 10, 10 as its transparent colour.
wxBitmap Solid(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 10, 10);
    return wxBitmap(image);
}
}  // namespace

TEST_F(MultiSizeBitmapTest, ExactSizesNearSizesAndRescaledOnes)
{
    wxMultiSizeBitmap set("fwtest_square", wxMSB_SOURCE_ART, 16, 24, 32, 48, 64, 128);
    EXPECT_EQ(set.GetName(), "fwtest_square");
    ASSERT_EQ(set.GetItems().GetCount(), 6u);

    EXPECT_EQ(set.FindOrCreateSize(wxSize(16, 16)), 0);
    EXPECT_EQ(set.GetBitmap(wxSize(16, 16)).GetSize(), wxSize(16, 16));
    // 20 lies midway between 16 and 24 and gets the larger one. 300 exceeds every size in the set
    // and gets the largest, 128. Neither request adds an item.
    EXPECT_EQ(set.GetBitmap(wxSize(20, 20)).GetSize(), wxSize(24, 24));
    EXPECT_EQ(set.GetBitmap(wxSize(300, 300)).GetSize(), wxSize(128, 128));
    EXPECT_EQ(set.GetItems().GetCount(), 6u);

    SetBitmapSizeMode(BitmapSizeExact);
    // In exact mode the missing size is made from an existing picture and appended as a seventh
    // item, at index 6. Its kind is a plain bitmap, although its source came from the art
    // provider.
    EXPECT_EQ(set.GetBitmap(wxSize(300, 300)).GetSize(), wxSize(300, 300));
    ASSERT_EQ(set.GetItems().GetCount(), 7u);
    EXPECT_EQ(set.GetItems()[6].m_kind, wxMSB_SOURCE_BITMAP);
    // Found again by its width, not made twice.
    EXPECT_EQ(set.FindOrCreateSize(wxSize(300, 300)), 6);
    EXPECT_EQ(set.GetItems().GetCount(), 7u);

    wxIcon icon = set.GetIcon(wxSize(32, 32));
    EXPECT_TRUE(icon.IsOk());
    EXPECT_EQ(icon.GetWidth(), 32);

    // Copies are deep: the copy's new items do not appear in the original.
    wxMultiSizeBitmap copy;
    copy = set;
    // Exact mode is still on, so asking for 77 adds an eighth item to the copy alone.
    copy.GetBitmap(wxSize(77, 77));
    EXPECT_EQ(copy.GetItems().GetCount(), 8u);
    EXPECT_EQ(set.GetItems().GetCount(), 7u);
}

TEST_F(MultiSizeBitmapTest, RescalingKeepsTheAspectRatio)
{
    SetBitmapSizeMode(BitmapSizeExact);
    wxMultiSizeBitmap square, wide;
    square.AddBitmap(Solid(32, 32));
    wide.AddBitmap(Solid(32, 16));
    EXPECT_EQ(square.GetBitmap(wxSize(20, 20)).GetSize(), wxSize(20, 20));
    // Scaling 32 by 16 to fit a width of 20 gives a factor of 0.625 and so a height of 10. Even in
    // exact mode, then, the result can be smaller than the size asked for.
    EXPECT_EQ(wide.GetBitmap(wxSize(20, 20)).GetSize(), wxSize(20, 10));

    // A masked picture keeps its transparency as alpha.
    wxBitmap masked = Solid(32, 32);
    // The picture is a single colour, so this mask makes the whole of it transparent. The bitmap
    // takes ownership of the mask.
    masked.SetMask(new wxMask(masked, wxColour(200, 10, 10)));
    wxMultiSizeBitmap maskedSet;
    maskedSet.AddBitmap(masked);
    wxImage scaled = maskedSet.GetBitmap(wxSize(16, 16)).ConvertToImage();
    EXPECT_TRUE(scaled.HasAlpha() || scaled.HasMask());
}

TEST_F(MultiSizeBitmapTest, EmptySetsAndArtThatIsNotThere)
{
    // Zero and negative sizes mark unused places and add no items.
    wxMultiSizeBitmap empty("name", "fwtest_square", wxMSB_SOURCE_ART, 0, -4, 0, 0, 0, 0);
    EXPECT_TRUE(empty.GetItems().IsEmpty());
    EXPECT_FALSE(empty.GetBitmap(wxSize(16, 16)).IsOk());
    EXPECT_EQ(empty.GetFirstBitmap(), nullptr);
    // In the form that takes wxSize, (-1, -1) marks an unused place, so the second argument
    // becomes item 0.
    wxMultiSizeBitmap sized("fwtest_square", wxMSB_SOURCE_ART, wxSize(-1, -1), wxSize(20, 10),
                            wxSize(-1, -1), wxSize(-1, -1), wxSize(-1, -1), wxSize(-1, -1));
    ASSERT_EQ(sized.GetItems().GetCount(), 1u);
    EXPECT_EQ(sized.GetFirstBitmap()->GetSize(), wxSize(20, 10));

    // An unknown id leaves the item unloaded, to be asked for again.
    wxMultiSizeBitmap unknown("fwtest_unknown", wxMSB_SOURCE_ART, 16, 0, 0, 0, 0, 0);
    EXPECT_FALSE(unknown.GetBitmap(wxSize(16, 16)).IsOk());
    EXPECT_FALSE(unknown.GetItems()[0].m_bitmap.IsOk());
    // The failed load keeps the requested size, so the item can still be found and tried again.
    EXPECT_EQ(unknown.GetItems()[0].m_size, wxSize(16, 16));
    EXPECT_FALSE(unknown.GetBitmap(wxSize(16, 16)).IsOk());
    SetBitmapSizeMode(BitmapSizeExact);
    EXPECT_FALSE(unknown.GetBitmap(wxSize(40, 40)).IsOk());   // nothing to rescale from
    // A failed rescale must not leave an empty item in the set.
    EXPECT_EQ(unknown.GetItems().GetCount(), 1u);
}

TEST_F(MultiSizeBitmapTest, ArtItemsTakeTheSizeOfWhatTheyHold)
{
    // The toolkit's art lookup brings a provider's picture to the size asked
    // for; the item is known by the size of the bitmap it received.
    wxMultiSizeBitmap set("fwtest_small", wxMSB_SOURCE_ART, wxSize(24, 24), wxSize(-1, -1),
                          wxSize(-1, -1), wxSize(-1, -1), wxSize(-1, -1), wxSize(-1, -1));
    const wxBitmap bitmap = set.GetBitmap(wxSize(24, 24));
    ASSERT_TRUE(bitmap.IsOk());
    // The comparison uses the received bitmap rather than 24, because the toolkit decides what
    // size it hands back.
    EXPECT_EQ(set.GetItems()[0].m_size, bitmap.GetSize());
    EXPECT_EQ(set.GetItems().FindItemBySize(bitmap.GetSize()), 0);
}

TEST_F(MultiSizeBitmapTest, PngBytesAndWindowScaling)
{
    const std::string png = fwtest::ReadBytes(fwtest::SourceDir() + "/resources/formwrighter32.png");
    const std::string small = fwtest::ReadBytes(fwtest::SourceDir() + "/resources/formwrighter16.png");
    wxMultiSizeBitmap set;
    // The byte strings are declared before the set, so they stay valid for as long as it exists.
    set.AddPNGData(reinterpret_cast<const unsigned char*>(small.data()), int(small.size()),
                   wxSize(16, 16));
    set.AddPNGData(reinterpret_cast<const unsigned char*>(png.data()), int(png.size()),
                   wxSize(32, 32));
    EXPECT_EQ(set.GetBitmap(wxSize(16, 16)).GetSize(), wxSize(16, 16));

    wxScreenDC dc;
    // Taking the screen's own resolution as the base leaves the custom scale as the one factor: 16
    // * 2.0 = 32.
    SetBasePPI(dc.GetPPI().y);
    SetCustomDisplayScale(2.0);
    EXPECT_EQ(set.GetBitmapForWindow(wxSize(16, 16), nullptr).GetSize(), wxSize(32, 32));
    EXPECT_EQ(set.GetIconForWindow(wxSize(16, 16), nullptr).GetWidth(), 32);

    wxMultiSizeBitmap broken;
    const unsigned char junk[] = "not a png";
    broken.AddPNGData(junk, sizeof(junk), wxSize(16, 16));
    // Keeps the image decoder's complaints out of the log while the lookup fails.
    wxLogNull quiet;
    EXPECT_FALSE(broken.GetBitmap(wxSize(16, 16)).IsOk());
}

TEST_F(MultiSizeBitmapTest, ItemLookupsAndSorting)
{
    wxMultiSizeBitmapItemArray items;
    // Width 48 appears twice, at indexes 0 and 2, to show that lookups settle on the first of
    // equal items.
    for (int width : {48, 16, 48, 32})
        items.Add(wxMultiSizeBitmapItem("id", wxMSB_SOURCE_ART, wxSize(width, width)));
    EXPECT_EQ(items.FindLargestItem(), 0);
    // Items are matched by width alone, so a height of 1 makes no difference.
    EXPECT_EQ(items.FindItemBySize(wxSize(48, 1)), 0);
    int lower, lowerPercent, upper, upperPercent;
    // For 40 the neighbours are 32 at index 3 and 48 at index 0. Both are 8 away, and the choice
    // below goes to the larger.
    ASSERT_TRUE(items.FindNearestItems(40, lower, lowerPercent, upper, upperPercent));
    EXPECT_EQ(lower, 3);
    EXPECT_EQ(upper, 0);
    EXPECT_EQ(items.ChooseSizeFromList(wxSize(40, 40)), 0);
    // Sorting is ascending by width and moves the items, so indexes found earlier no longer apply.
    items.SortBySize();
    EXPECT_EQ(items[0].m_size.x, 16);
    EXPECT_EQ(items[3].m_size.x, 48);
    wxMultiSizeBitmapItemArray none;
    EXPECT_EQ(none.FindLargestItem(), -1);
    // An item made from a null bitmap has no valid width, so the search must skip it and report
    // -1, as it does for an empty array.
    none.Add(wxMultiSizeBitmapItem(wxNullBitmap));
    EXPECT_EQ(none.FindLargestItem(), -1);   // (-1, -1) is no size
}
