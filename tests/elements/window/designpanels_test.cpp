// The panels that carry live windows on the design surface: the selection
// frame's pixels and the background texture.
#include <gtest/gtest.h>

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <memory>
#include <set>
#include <utility>

#include "elements/containers/dialogproxy.h"
#include "elements/window/designpanels.h"
#include "framework/projectmanager.h"
#include "model/propertynames.h"
#include "support/managersupport.h"
#include "support/uisupport.h"

namespace
{
// An element whose rectangle on the surface is set by the test.
class RectElement : public wbProxy
{
public:
    explicit RectElement(const wxRect& rect) : m_rect(rect) {}
    // The copy takes the rectangle and nothing else; the caller owns it.
    wbProxy* Clone() const override { return new RectElement(m_rect); }
    void Detach(bool) override {}
    void GetLiveRect(wxRect& rect) override { rect = m_rect; }

    wxRect m_rect;
};

// A dialog whose textures are plain colours: "red" 4 x 4, "blue" 6 x 6;
// every other value fails to load.
class ColourTextureDialog : public wbDialogProxy
{
public:
    bool LoadBitmapValue(wxBitmap& bitmap, const wxString& value, const wxString&) override
    {
        // A side of 0 doubles as the failure mark, so "missing.png" and the empty string both
        // return false and leave the caller's bitmap as it was.
        const int side = value == wxT("red") ? 4 : value == wxT("blue") ? 6 : 0;
        if (!side)
            return false;
        wxImage image(side, side);
        // The texture value is itself a colour name that wxWidgets knows, so the tiles compare
        // equal to wxRED and wxBLUE.
        const wxColour colour(value);
        image.SetRGB(wxRect(0, 0, side, side), colour.Red(), colour.Green(), colour.Blue());
        bitmap = wxBitmap(image);
        return true;
    }
};

using Pixels = std::set<std::pair<int, int>>;

// The pixels that are not white on a white bitmap after painting.
template <class Paint>
Pixels PaintedPixels(const wxSize& size, Paint paint)
{
    wxBitmap bitmap(size.x, size.y, 24);
    {
        // The device context has a block of its own: the bitmap must be released from it before
        // ConvertToImage reads the pixels.
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        paint(dc);
    }
    const wxImage image = bitmap.ConvertToImage();
    Pixels pixels;
    // One channel below 255 is enough to count a pixel as painted; white drawn on white goes
    // unnoticed.
    for (int y = 0; y < size.y; ++y)
        for (int x = 0; x < size.x; ++x)
            if (image.GetRed(x, y) != 255 || image.GetGreen(x, y) != 255 || image.GetBlue(x, y) != 255)
                pixels.insert({x, y});
    return pixels;
}

// The coordinates are not checked here, so callers must keep them inside the image.
wxColour PixelAt(const wxImage& image, int x, int y)
{
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

TEST(DesignPanels, ElementFrameIsTwoPixelsThickInsideTheRectangle)
{
    struct Case
    {
        wxRect rect;
        bool drawn;
    };
    // The 3 x 3 case is the smallest one drawn: the rings meet and fill all nine pixels, and the
    // line end at (6, 3) makes ten.
    const Case cases[] = {
        {wxRect(5, 6, 20, 12), true},
        {wxRect(3, 3, 3, 3), true},
        {wxRect(5, 5, 1, 30), false},  // a one-pixel sizer or spacer
        {wxRect(5, 5, 30, 1), false},
        {wxRect(5, 5, 0, 0), false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.rect.x << "," << c.rect.y << " " << c.rect.width << "x"
                                        << c.rect.height);
        RectElement element(c.rect);
        // The 40 x 40 bitmap leaves room around each rectangle, so a pixel painted outside the
        // frame shows up as a difference.
        const Pixels painted = PaintedPixels(wxSize(40, 40), [&](wxDC& dc) {
            dc.SetPen(*wxBLACK_PEN);
            wbEditorPanelHelper::DrawElementFrame(dc, &element);
        });
        // It stays empty for the cases that are not drawn, which then demand an untouched bitmap.
        Pixels expected;
        if (c.drawn)
        {
            // The two outer rings of the w x h rectangle, and the end of the
            // top line one pixel to the right: this toolkit's lines include
            // their end points.
            const wxRect& r = c.rect;
            // wxRect's right and bottom are the last pixels inside. For (5, 6, 20, 12) they are 24
            // and 17, so the loop takes columns 5, 6, 23 and 24 and rows 6, 7, 16 and 17; the
            // extra pixel is (25, 6).
            for (int y = r.y; y < r.y + r.height; ++y)
                for (int x = r.x; x < r.x + r.width; ++x)
                    if (x < r.x + 2 || y < r.y + 2 || x >= r.GetRight() - 1 || y >= r.GetBottom() - 1)
                        expected.insert({x, y});
            expected.insert({r.x + r.width, r.y});
        }
        EXPECT_EQ(painted, expected);
    }
}

// Paints the background of a 40 x 30 panel that shows a dialog element. The dialog is a member of
// the fixture and outlives the panel, which holds a pointer to it.
class TextureTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new pmProjectManager;
        m_dialog.InitialiseElement(nullptr);
        m_frame = std::make_unique<fwtest::TestFrame>();
        // The frame is the panel's parent and destroys it, so the fixture keeps a plain pointer
        // and does not delete it.
        m_panel = new wbNonscrollingDialogPanel(m_frame->frame, wxID_ANY, wxPoint(0, 0), wxSize(40, 30));
        // The pixel positions in the tests count on a client area of exactly 40 x 30, whatever the
        // constructor's size gives.
        m_panel->SetClientSize(40, 30);
        m_panel->SetElement(&m_dialog);
    }
    void TearDown() override
    {
        // The window goes before the manager, the reverse of the order in SetUp.
        m_frame.reset();
        fwtest::DeleteProjectManager(m_manager);
    }

    // Sets both properties, then paints on white and returns the result. The panel stays the same
    // from call to call within a test, so a texture it kept from an earlier call can show in a
    // later one.
    wxImage Paint(const wxString& texture, const wxString& style = wxT("Tiled"))
    {
        m_dialog.SetPropertyString(wbPROP_TEXTURE, texture);
        m_dialog.SetPropertyString(wxT("Texture style"), style);
        const wxSize size = m_panel->GetClientSize();
        wxBitmap bitmap(size.x, size.y, 24);
        {
            wxMemoryDC dc(bitmap);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            m_panel->PaintBackground(dc);
        }
        return bitmap.ConvertToImage();
    }

    pmProjectManager* m_manager = nullptr;
    ColourTextureDialog m_dialog;
    std::unique_ptr<fwtest::TestFrame> m_frame;
    wbNonscrollingDialogPanel* m_panel = nullptr;
};

TEST_F(TextureTest, CentredInEitherSpellingElseTiled)
{
    ASSERT_EQ(m_panel->GetClientSize(), wxSize(40, 30));
    for (const wxString style : {wxT("Centred"), wxT("Centered")})
    {
        SCOPED_TRACE(style);
        const wxImage image = Paint(wxT("blue"), style);
        // (40 - 6) / 2 and (30 - 6) / 2.
        EXPECT_EQ(PixelAt(image, 17, 12), *wxBLUE);
        // The 6 x 6 square covers columns 17 to 22 and rows 12 to 17. This is its last pixel; (16,
        // 12) and (23, 18) lie just outside.
        EXPECT_EQ(PixelAt(image, 22, 17), *wxBLUE);
        EXPECT_EQ(PixelAt(image, 16, 12), *wxWHITE);
        EXPECT_EQ(PixelAt(image, 23, 18), *wxWHITE);
        EXPECT_EQ(PixelAt(image, 0, 0), *wxWHITE);
    }
    // The style is compared with case, so "centred" is tiled like an empty or any other value.
    for (const wxString style : {wxT("centred"), wxT("Tiled"), wxT("")})
    {
        SCOPED_TRACE(style);
        const wxImage image = Paint(wxT("blue"), style);
        EXPECT_EQ(PixelAt(image, 0, 0), *wxBLUE);
        EXPECT_EQ(PixelAt(image, 39, 29), *wxBLUE);
        // This pixel touches the corner of the centred square from outside and would be white
        // there, so blue proves the tiling.
        EXPECT_EQ(PixelAt(image, 16, 11), *wxBLUE);
    }
}

TEST_F(TextureTest, ATextureThatFailsToLoadKeepsThePreviousOne)
{
    // The far corner is red only if the 4 x 4 tiles run to the edge of the panel.
    EXPECT_EQ(PixelAt(Paint(wxT("red")), 39, 29), *wxRED);
    EXPECT_EQ(m_panel->GetTextureName(), wxT("red"));

    EXPECT_EQ(PixelAt(Paint(wxT("missing.png")), 39, 29), *wxRED);
    // The property now holds "missing.png", while the panel goes on naming the texture it really
    // shows.
    EXPECT_EQ(m_panel->GetTextureName(), wxT("red"));

    // Clearing the value removes the texture.
    EXPECT_EQ(PixelAt(Paint(wxEmptyString), 39, 29), *wxWHITE);
    // The test dialog fails to load an empty value too, so the panel has to tell an empty value
    // from a failed load.
    EXPECT_EQ(m_panel->GetTextureName(), wxEmptyString);
    EXPECT_FALSE(m_panel->GetTextureBitmap().IsOk());
}
}  // namespace
