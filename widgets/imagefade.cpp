/*
 * Blends colours towards a target level to make pictures look washed out. gaFadeBitmap turns the
 * source into an image, carries its transparency over and sends the pixels that are not of the
 * mask colour through gaFadeColour, which treats the three channels alike. The result is built in
 * a separate image and assigned last, so the output may be the same bitmap as the source.
 */
#include "widgets/imagefade.h"

#include <wx/bitmap.h>
#include <wx/image.h>

#include <algorithm>
#include <cstring>

namespace
{
// In tenths, so that 0.4 is exact: 255 + (0 - 255) * 0.4 is 153, not 152.
unsigned char FadeChannel(unsigned char channel, int target)
{
    // With target 128 a channel of 200 gives 1280 + 288 = 1568 tenths, cut to 156. The clamp
    // matters for a target outside 0 to 255: channel 255 with target 300 gives 2820, held at 2550,
    // so 255 instead of a wrapped value.
    const int tenths = target * 10 + (int(channel) - target) * 4;
    return static_cast<unsigned char>(std::clamp(tenths, 0, 2550) / 10);
}
}  // namespace

void gaFadeColour(unsigned char& red, unsigned char& green, unsigned char& blue, int target)
{
    red = FadeChannel(red, target);
    green = FadeChannel(green, target);
    blue = FadeChannel(blue, target);
}

void gaFadeBitmap(wxBitmap& out, const wxBitmap& source, int target)
{
    // The toolkit refuses to convert a bitmap without a picture, and a
    // bitmap made from an empty image is one without a picture.
    wxImage image = source.IsOk() ? source.ConvertToImage() : wxImage();
    if (!image.IsOk())
    {
        out = wxBitmap();
        return;
    }

    const int width = image.GetWidth();
    const int height = image.GetHeight();
    // Left uncleared, since the loop below writes every pixel.
    wxImage faded(width, height, false);
    if (image.HasAlpha())
    {
        faded.SetAlpha();
        std::memcpy(faded.GetAlpha(), image.GetAlpha(), size_t(width) * height);
    }
    const bool hasMask = image.HasMask();
    unsigned char maskRed = 0, maskGreen = 0, maskBlue = 0;
    if (hasMask)
    {
        maskRed = image.GetMaskRed();
        maskGreen = image.GetMaskGreen();
        maskBlue = image.GetMaskBlue();
        faded.SetMaskColour(maskRed, maskGreen, maskBlue);
    }

    const unsigned char* from = image.GetData();
    unsigned char* to = faded.GetData();
    for (size_t i = 0, n = size_t(width) * height; i < n; ++i, from += 3, to += 3)
    {
        // The mask test reads the source pixel. Mask pixels stay unfaded, because a changed colour
        // would no longer match the mask and would become visible.
        to[0] = from[0];
        to[1] = from[1];
        to[2] = from[2];
        if (!hasMask || from[0] != maskRed || from[1] != maskGreen || from[2] != maskBlue)
            gaFadeColour(to[0], to[1], to[2], target);
    }
    out = wxBitmap(faded, wxBITMAP_SCREEN_DEPTH);
}
