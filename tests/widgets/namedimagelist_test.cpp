// Image lists addressed by name, a set of lists of several sizes, and
// multi-size pictures filling a list.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/imaglist.h>

#include "base/graphics/displayscale.h"
#include "widgets/namedimagelist.h"

namespace
{
wxBitmap Solid(int width, int height, const wxColour& colour)
{
    wxBitmap bitmap(width, height);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(wxBrush(colour));
    dc.Clear();
    return bitmap;
}
}  // namespace

TEST(NamedImageList, NamesAreUniqueAndCaseSensitive)
{
    wxNamedImageList list;
    EXPECT_EQ(list.GetIndex(wxT("checked")), -1);
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_FALSE(list.AddBitmap(wxT("checked"), Solid(16, 16, *wxRED)));

    list.CreateImageList(wxSize(16, 16));
    EXPECT_TRUE(list.AddBitmap(wxT("checked"), Solid(16, 16, *wxRED)));
    EXPECT_TRUE(list.AddBitmap(wxT("unchecked"), Solid(16, 16, *wxBLUE)));
    EXPECT_FALSE(list.AddBitmap(wxT("checked"), Solid(16, 16, *wxGREEN)));
    EXPECT_EQ(list.GetImageCount(), 2);
    EXPECT_EQ(list.GetIndex(wxT("checked")), 0);
    EXPECT_EQ(list.GetIndex(wxT("unchecked")), 1);
    EXPECT_EQ(list.GetIndex(wxT("Checked")), -1);
    EXPECT_FALSE(list.GetBitmap(wxT("Checked")).IsOk());
    // The first picture stayed.
    const wxImage first = list.GetBitmap(wxT("checked")).ConvertToImage();
    EXPECT_EQ(first.GetRed(8, 8), 255);
    EXPECT_EQ(first.GetGreen(8, 8), 0);

    // Another list, not owned: the names go, and the list outlives us.
    wxImageList* other = new wxImageList(16, 16);
    {
        wxNamedImageList borrowing;
        borrowing.CreateImageList(wxSize(16, 16));
        borrowing.AddBitmap(wxT("a"), Solid(16, 16, *wxRED));
        borrowing.SetImageList(other, false);
        EXPECT_EQ(borrowing.GetIndex(wxT("a")), -1);
        EXPECT_EQ(borrowing.GetImageList(), other);
    }
    EXPECT_EQ(other->GetImageCount(), 0);
    delete other;

    list.RemoveAll();
    EXPECT_EQ(list.GetImageCount(), 0);
    EXPECT_EQ(list.GetIndex(wxT("checked")), -1);
    list.Clear();
    EXPECT_EQ(list.GetImageList(), nullptr);
}

TEST(ImageListManager, ChoosesTheNearestListAndScalesAMissingSize)
{
    ASSERT_EQ(ScaleByDisplay(24), 24) << "the sizes below assume no display scaling";
    wxImageListManager manager;
    EXPECT_TRUE(manager.AddBitmap(wxT("box"), Solid(16, 16, *wxRED)));
    EXPECT_TRUE(manager.AddBitmap(wxT("box"), Solid(32, 32, *wxRED)));
    EXPECT_FALSE(manager.AddBitmap(wxT("box"), Solid(32, 32, *wxBLUE)));
    EXPECT_EQ(manager.GetCount(), 2u);

    wxNamedImageList *smaller = nullptr, *larger = nullptr;
    int smallerPercent = 0, largerPercent = 0;
    ASSERT_TRUE(manager.FindNearestSizes(24, smaller, smallerPercent, larger, largerPercent));
    EXPECT_EQ(smaller->GetSize().x, 16);
    EXPECT_EQ(larger->GetSize().x, 32);
    EXPECT_EQ(smallerPercent, 33);
    EXPECT_EQ(largerPercent, 33);
    // Settings as the program has them: always a size, the larger on a tie.
    EXPECT_EQ(wxImageListManager::GetBitmapScalingMode(), 1);
    EXPECT_EQ(wxImageListManager::GetBitmapScalingTolerance(), 25);
    EXPECT_FALSE(wxImageListManager::GetPreferSmallerBitmap());
    EXPECT_EQ(manager.GetBestSize(wxSize(24, 24)), wxSize(32, 32));
    EXPECT_EQ(manager.GetBestSize(wxSize(20, 20)), wxSize(16, 16));
    EXPECT_EQ(manager.GetBestSize(wxSize(32, 32)), wxSize(32, 32));

    // Lists are found by width alone.
    EXPECT_TRUE(manager.AddBitmap(wxT("wide"), Solid(32, 24, *wxBLUE)));
    EXPECT_EQ(manager.GetIndex(wxT("wide"), wxSize(32, 32)), 1);
    wxNamedImageList* largest = nullptr;
    EXPECT_EQ(manager.FindLargestListWithName(wxT("box"), largest), 0);
    EXPECT_EQ(largest->GetSize().x, 32);

    // A size that is missing is made from the largest copy, its aspect kept.
    EXPECT_EQ(manager.GetIndex(wxT("wide"), wxSize(16, 16)), -1);
    ASSERT_TRUE(manager.AddScaledImage(wxT("wide"), wxSize(16, 16)));
    const wxBitmap scaled = manager.GetBitmap(wxT("wide"), wxSize(16, 16));
    ASSERT_TRUE(scaled.IsOk());
    EXPECT_EQ(manager.FindImageList(wxSize(16, 16))->GetImageList()->GetImageCount(), 2);
    EXPECT_NE(manager.GetScaledIndex(wxT("wide"), wxSize(64, 64)), -1);
    EXPECT_FALSE(manager.GetScaledBitmap(wxT("nothing"), wxSize(16, 16)).IsOk());
    // An icon of a size not there yet is made the same way.
    EXPECT_EQ(manager.GetScaledIcon(wxT("box"), wxSize(48, 48)).GetWidth(), 48);
    EXPECT_FALSE(manager.GetScaledIcon(wxT("nothing"), wxSize(48, 48)).IsOk());
    wxImageList* made = manager.GetOrCreateImageList(wxSize(20, 20));
    ASSERT_TRUE(made);
    EXPECT_EQ(manager.GetOrCreateImageList(wxSize(20, 20)), made);
    EXPECT_EQ(manager.GetImageList(wxSize(20, 20)), made);

    // The picture itself, before it is put into a list of 16 by 16 slots.
    wxImageListManager single;
    single.AddBitmap(wxT("wide"), Solid(32, 24, *wxBLUE));
    wxNamedImageList* target = single.FindOrCreateImageList(wxSize(16, 12));
    ASSERT_TRUE(single.AddScaledImage(wxT("wide"), wxSize(16, 16)));
    EXPECT_EQ(target->GetBitmap(wxT("wide")).GetSize(), wxSize(16, 12));
}

TEST(MultiSizeBitmapList, NamedItemsFillAList)
{
    wxMultiSizeBitmapList pictures;
    EXPECT_TRUE(pictures.Add(wxT("red"), Solid(16, 16, *wxRED)));
    EXPECT_TRUE(pictures.Add(wxEmptyString, Solid(16, 16, *wxGREEN)));
    EXPECT_TRUE(pictures.Add(wxT("red"), Solid(16, 16, *wxBLUE)));
    EXPECT_EQ(pictures.GetCount(), 3u);
    EXPECT_EQ(pictures.GetIndex(wxT("red")), 0);
    EXPECT_EQ(pictures.GetIndex(wxEmptyString), -1);

    wxNamedImageList list;
    EXPECT_TRUE(pictures.FillImageList(list, wxSize(16, 16)));
    EXPECT_EQ(list.GetImageCount(), 1);
    EXPECT_EQ(list.GetBitmap(wxT("red")).ConvertToImage().GetRed(4, 4), 255);

    // A copy maps names again, the last of equal names winning.
    wxMultiSizeBitmapList copy = pictures;
    EXPECT_EQ(copy.GetIndex(wxT("red")), 2);
    EXPECT_FALSE(copy.GetBitmap(wxT("none"), wxSize(16, 16)).IsOk());
}
