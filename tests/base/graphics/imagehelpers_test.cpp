#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/image.h>
#include <wx/mstream.h>

#include <cstdio>
#include <string>

#include "base/graphics/imagehelpers.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"

using fwtest::TempDir;

namespace
{
wxImage Filled(int width, int height, unsigned char r, unsigned char g, unsigned char b)
{
    wxImage image(width, height, false);
    image.SetRGB(wxRect(0, 0, width, height), r, g, b);
    return image;
}

}  // namespace

TEST(ImageHelpers, GreyscaleAndCmykComeBackAsRgb)
{
    TempDir dir;
    fwtest::RunResult made = fwtest::RunIn(
        dir.Path(), "convert -size 40x20 gradient:white-black -colorspace Gray -type Grayscale grey.jpg && "
                    "convert -size 40x20 xc:red -colorspace CMYK cmyk.jpg");
    ASSERT_EQ(0, made.exitCode) << made.output;
    for (const char* name : {"grey.jpg", "cmyk.jpg"})
    {
        FILE* file = fopen(dir.File(name).fn_str(), "rb");
        ASSERT_NE(nullptr, file);
        int width = 0, height = 0;
        unsigned char* rgb = gaDecodeJpeg(file, 100, 100, width, height);
        fclose(file);
        ASSERT_NE(nullptr, rgb) << name;
        EXPECT_EQ(40, width);
        EXPECT_EQ(20, height);
        if (std::string(name) == "grey.jpg")
        {
            for (int i = 0; i < width * height; ++i)
                ASSERT_TRUE(rgb[3 * i] == rgb[3 * i + 1] && rgb[3 * i] == rgb[3 * i + 2]) << i;
        }
        else
        {
            EXPECT_GT(rgb[0], 200) << "red stays red";
            EXPECT_LT(rgb[1], 60);
            EXPECT_LT(rgb[2], 60);
        }
        delete[] rgb;
    }
}

TEST(ImageHelpers, TrimKeepsOneWhitePixelOfMargin)
{
    wxImage white = Filled(100, 100, 255, 255, 255);
    wxImage out(1, 1);
    EXPECT_FALSE(gaTrimImage(white, out));
    EXPECT_EQ(wxSize(1, 1), out.GetSize());

    wxImage dot = white.Copy();
    dot.SetRGB(10, 10, 20, 20, 20);
    ASSERT_TRUE(gaTrimImage(dot, out));
    EXPECT_EQ(wxSize(3, 3), out.GetSize());
    EXPECT_EQ(20, out.GetRed(1, 1));
    EXPECT_EQ(255, out.GetRed(0, 0));

    wxImage corner = white.Copy();
    corner.SetRGB(0, 0, 0, 0, 0);
    ASSERT_TRUE(gaTrimImage(corner, out));
    EXPECT_EQ(wxSize(2, 2), out.GetSize());
}
