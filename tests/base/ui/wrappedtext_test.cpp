/*
 * Checks text wrapping by drawing into memory bitmaps and examining the pixels, since the
 * functions return no list of lines. Line counts are derived from the reported height divided into
 * font line heights, and placement from the box around the dark pixels. Where two inputs should
 * look alike, both are rendered and the images compared byte by byte. The fuller form and the
 * simple form are tested side by side because they treat blanks, empty lines and tall blocks
 * differently.
 */
#include <gtest/gtest.h>

#include "base/ui/wrappedtext.h"

#include <wx/dcmemory.h>
#include <wx/bitmap.h>
#include <wx/image.h>

#include <functional>

namespace
{
const wxSize kCanvas(400, 300);

// Renders on a white memory bitmap with black text in the GUI font.
wxImage Render(const std::function<void(wxDC&)>& draw)
{
    wxBitmap bitmap(kCanvas.x, kCanvas.y, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    dc.SetFont(*wxNORMAL_FONT);
    dc.SetTextForeground(*wxBLACK);
    draw(dc);
    // The bitmap is released from the DC before it is read, since a bitmap should not be converted
    // while it is still selected for drawing.
    dc.SelectObject(wxNullBitmap);
    return bitmap.ConvertToImage();
}

bool SameImage(const wxImage& a, const wxImage& b)
{
    // The sizes are compared first, so memcmp never reads past the smaller image. Each pixel takes
    // three bytes.
    return a.GetSize() == b.GetSize() &&
           memcmp(a.GetData(), b.GetData(), a.GetWidth() * a.GetHeight() * 3) == 0;
}

// The ink's bounding box (empty when nothing was drawn).
wxRect InkBox(const wxImage& image)
{
    // The starting values lie outside the image on the opposite side, so the first dark pixel sets
    // all four. If right is still -1 afterwards, there was no ink.
    int left = image.GetWidth(), top = image.GetHeight(), right = -1, bottom = -1;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x)
            if (image.GetRed(x, y) < 128)
            {
                // Only pixels darker than half count, so the faint edges of smoothed letters do
                // not widen the box.
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return wxRect();
    // Both corners are inclusive: ink from x 3 to x 5 gives a width of 3.
    return wxRect(wxPoint(left, top), wxPoint(right, bottom));
}

struct Measure
{
    int lineHeight = 0;
    int charWidth = 0;
};

// Uses the same font as Render; otherwise the expected heights would not match the measured ones.
Measure MeasureFont()
{
    wxBitmap bitmap(10, 10, 24);
    wxMemoryDC dc(bitmap);
    dc.SetFont(*wxNORMAL_FONT);
    return {dc.GetTextExtent("X").y, dc.GetTextExtent("m").x};
}

int MeasuredHeight(const wxString& text, const wxRect& rect, int flags = 0)
{
    // Starts at -1 so that a height that was never written cannot pass for an empty text, whose
    // height is 0.
    int height = -1;
    Render([&](wxDC& dc) { DrawWrappedText(dc, text, rect, flags, true, &height); });
    return height;
}
}  // namespace

TEST(WrappedText, LineBreaksAndWrappingGiveTheRightNumberOfLines)
{
    const Measure m = MeasureFont();
    const wxRect wide(10, 10, 380, 280);
    struct Case
    {
        const char* text;
        int lines;
    };
    // "%n" breaks a line like a newline, and a carriage return with a newline counts once. Other
    // percent signs break nothing. Text made only of blanks has no lines, while an empty line
    // between two others takes full height.
    const Case cases[] = {
        {"one two three", 1},
        {"one%ntwo", 2},
        {"one\ntwo", 2},
        {"one\r\ntwo", 2},
        {"one\rtwo", 2},
        {"one\n\ntwo", 3},     // an empty line between
        {"a%%b", 1},
        {"trailing%", 1},
        {"   ", 0},
        {"", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MeasuredHeight(c.text, wide), c.lines * m.lineHeight) << c.text;
}

TEST(WrappedText, OverLongWordIsBrokenBetweenCharacters)
{
    const Measure m = MeasureFont();
    wxBitmap probe(10, 10, 24);
    wxMemoryDC dc(probe);
    dc.SetFont(*wxNORMAL_FONT);
    // Measured as one string, not as five times one letter, so the rectangle holds exactly five.
    const int fiveWide = dc.GetTextExtent("mmmmm").x;
    const wxRect narrow(0, 0, fiveWide, 200);
    // Twelve characters in lines of five: 5, 5, 2.
    EXPECT_EQ(MeasuredHeight("mmmmmmmmmmmm", narrow), 3 * m.lineHeight);
    // A short word first stays on its own line only when the long word
    // cannot share it: "m" and then the long word continue that line.
    EXPECT_EQ(MeasuredHeight("m mmmmmmmmmm", narrow), 3 * m.lineHeight);
    // Words that fit move to the next line whole.
    EXPECT_EQ(MeasuredHeight("mmm mmm mmm", narrow), 3 * m.lineHeight);
}

TEST(WrappedText, DrawnHeightEqualsMeasuredHeight)
{
    const Measure m = MeasureFont();
    const wxRect rect(20, 30, 150, 250);
    const wxString text = "The quick brown fox jumps over the lazy dog and keeps running";
    for (int flags : {0, 0x02, 0x04, 0x10, 0x20})
    {
        int measured = -1, drawn = -1;
        const wxImage blank = Render([&](wxDC& dc) {
            DrawWrappedText(dc, text, rect, flags, true, &measured);
        });
        const wxImage image = Render([&](wxDC& dc) {
            DrawWrappedText(dc, text, rect, flags, false, &drawn);
        });
        // Measuring and drawing must lay out the text alike, or a caller that sizes its area first
        // would cut the text off.
        EXPECT_EQ(measured, drawn) << flags;
        EXPECT_TRUE(InkBox(blank).IsEmpty()) << "measuring drew something, flags " << flags;

        const wxRect ink = InkBox(image);
        // Stops here if nothing was drawn, because the position checks on an empty box would mean
        // nothing.
        ASSERT_FALSE(ink.IsEmpty());
        EXPECT_TRUE(rect.Contains(ink)) << flags;
        // The last line's ink ends within the last line of the measured block.
        EXPECT_LT(ink.GetBottom(), rect.y + drawn) << flags;
        EXPECT_GE(ink.GetBottom(), rect.y + drawn - m.lineHeight) << flags;
        if (flags == 0x10)
        {
            // With 0x10 the text sits at the bottom, and the reported height counts from the top
            // of the rectangle, gap included, so it is the full 250.
            EXPECT_EQ(drawn, rect.height);
        }
        if (flags == 0x02)
        {
            // With 0x02 the text is aligned to the right. Lines differ in width and letters have
            // side space, so the ink may end up to about two "m" widths before the edge.
            EXPECT_GT(ink.GetRight(), rect.GetRight() - m.charWidth * 2);
        }
    }
}

TEST(WrappedText, LoneCarriageReturnKeepsTheNextCharacter)
{
    const wxRect rect(10, 10, 380, 280);
    const wxImage withCr = Render([&](wxDC& dc) { DrawWrappedText(dc, "ab\rcd", rect, 0); });
    const wxImage withLf = Render([&](wxDC& dc) { DrawWrappedText(dc, "ab\ncd", rect, 0); });
    // If the character after the return were skipped as though it were a newline, the second line
    // would read "d" and the images would differ.
    EXPECT_TRUE(SameImage(withCr, withLf));

    const wxImage simpleCr =
        Render([&](wxDC& dc) { DrawWrappedTextSimple(dc, "ab\rcd", rect, 0); });
    const wxImage simpleLf =
        Render([&](wxDC& dc) { DrawWrappedTextSimple(dc, "ab\ncd", rect, 0); });
    EXPECT_TRUE(SameImage(simpleCr, simpleLf));
    EXPECT_TRUE(SameImage(simpleCr, withLf));
}

TEST(WrappedText, PercentSignsAndBlanksAsTheyAreDrawn)
{
    const wxRect rect(10, 10, 380, 280);
    struct Case
    {
        const char* wrapped;
        const char* plain;
        bool simple;
    };
    const Case cases[] = {
        {"a%%b", "a%%b", false},
        {"x%", "x%", false},
        {"two  blanks", "two blanks", false},   // runs of blanks fold
        {"two  blanks", "two  blanks", true},   // the plainer form keeps them
    };
    for (const Case& c : cases)
    {
        const wxImage wrapped = Render([&](wxDC& dc) {
            if (c.simple)
                DrawWrappedTextSimple(dc, c.wrapped, rect, 0);
            else
                DrawWrappedText(dc, c.wrapped, rect, 0);
        });
        // The reference is drawn directly at the rectangle's corner, where unaligned text has to
        // start.
        const wxImage plain = Render([&](wxDC& dc) { dc.DrawText(c.plain, rect.x, rect.y); });
        EXPECT_TRUE(SameImage(wrapped, plain)) << c.wrapped;
    }

    // The plainer form drops blank lines.
    const wxImage dropped =
        Render([&](wxDC& dc) { DrawWrappedTextSimple(dc, "one\n\ntwo", rect, 0); });
    const wxImage kept = Render([&](wxDC& dc) { DrawWrappedText(dc, "one\ntwo", rect, 0); });
    // The empty line is gone, so "two" directly follows "one", as with a single newline in the
    // fuller form.
    EXPECT_TRUE(SameImage(dropped, kept));
}

TEST(WrappedText, SimpleFormAlignsWithoutKeepingLinesInside)
{
    const Measure m = MeasureFont();
    // A block taller than the rectangle, centred, starts above it (rounded
    // toward minus infinity) and is clipped there.
    const wxRect rect(10, 100, 300, m.lineHeight);
    const wxImage centred =
        Render([&](wxDC& dc) { DrawWrappedTextSimple(dc, "one\ntwo", rect, 0x20); });
    const wxRect ink = InkBox(centred);
    ASSERT_FALSE(ink.IsEmpty());
    EXPECT_TRUE(rect.Contains(ink));
    // Bottom alignment shows the last line.
    const wxImage bottom =
        Render([&](wxDC& dc) { DrawWrappedTextSimple(dc, "one\ntwo", rect, 0x10); });
    const wxImage lastLine = Render([&](wxDC& dc) { DrawWrappedText(dc, "two", rect, 0); });
    // Bottom alignment starts the block one line above the rectangle: "one" is clipped away and
    // "two" falls exactly where a single line would be drawn.
    EXPECT_TRUE(SameImage(bottom, lastLine));
}
