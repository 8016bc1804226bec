// The theme's docking and notebook art: which art the theme gives, the
// colours and button images it starts with, and how it draws.
#include <gtest/gtest.h>

#include "support/uisupport.h"
#include "widgets/imagefade.h"
#include "widgets/themeart.h"
#include "widgets/uitheme.h"

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

using namespace fwtest;

namespace
{
// The dark or light answer for the test's lifetime, whatever the display's.
struct DarkSystem
{
    // The forced answer is global, so the object has to exist before the art that depends on it is
    // built.
    explicit DarkSystem(bool dark) { wxUIThemeForceDarkSystem(dark ? 1 : 0); }
    // This sets -1 and not the previous value, so scopes must follow one another. An inner scope
    // that ended would also end the outer one's answer.
    ~DarkSystem() { wxUIThemeForceDarkSystem(-1); }
};

// A button picture: transparent but for a black square in the middle.
wxBitmap ButtonPicture(int side)
{
    wxImage image(side, side);
    // This colour becomes the mask below. It differs from black, so the square stays opaque.
    image.SetRGB(wxRect(0, 0, side, side), 1, 2, 3);
    // The square covers 4 by 4 pixels: 8 to 11 in a picture of side 20, 6 to 9 in one of side 16.
    // The pixel checks below rely on these positions.
    image.SetRGB(wxRect(side / 2 - 2, side / 2 - 2, 4, 4), 0, 0, 0);
    image.SetMaskColour(1, 2, 3);
    return wxBitmap(image);
}
// Different from 16, so a picture asked for at 16 by 16 can be told from one asked for without a
// size.
const int kPictureSide = 20;  // when no size is asked for

// Knows pictures for the given ids only.
class ButtonArtProvider : public wxArtProvider
{
public:
    explicit ButtonArtProvider(std::set<wxString> ids) : m_ids(std::move(ids)) {}

protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient&, const wxSize& size) override
    {
        // A null bitmap lets wxArtProvider go on to the next provider, just as if this one were
        // not there.
        if (!m_ids.count(id))
            return wxNullBitmap;
        // Pictures are square, so the width alone decides. The default size has a width of -1 and
        // gives side 20.
        return ButtonPicture(size.x > 0 ? size.x : kPictureSide);
    }

private:
    std::set<wxString> m_ids;
};

struct ScopedArtProvider
{
    explicit ScopedArtProvider(std::set<wxString> ids) : provider(new ButtonArtProvider(ids))
    {
        // Push puts the provider in front of those already registered and takes ownership of it.
        wxArtProvider::Push(provider);
    }
    // Delete both takes the provider off the stack and frees it, so the pointer must not be
    // deleted separately.
    ~ScopedArtProvider() { wxArtProvider::Delete(provider); }
    ButtonArtProvider* provider;
};

bool SamePicture(const wxBitmap& a, const wxBitmap& b)
{
    // An invalid bitmap equals nothing, not even another invalid one, so a missing image cannot
    // pass as a match.
    if (!a.IsOk() || !b.IsOk() || a.GetSize() != b.GetSize())
        return false;
    const wxImage x = a.ConvertToImage();
    const wxImage y = b.ConvertToImage();
    const size_t n = size_t(x.GetWidth()) * x.GetHeight();
    for (size_t i = 0; i < n; ++i)
    {
        // The running index goes row by row: at width 20, index 47 is x 7, y 2.
        const int px = int(i % x.GetWidth()), py = int(i / x.GetWidth());
        if (x.IsTransparent(px, py) != y.IsTransparent(px, py))
            return false;
        // Three bytes per pixel. The colour beneath a transparent pixel is ignored, because it is
        // never seen and may differ between equal pictures.
        if (!x.IsTransparent(px, py) && std::memcmp(x.GetData() + 3 * i, y.GetData() + 3 * i, 3))
            return false;
    }
    return true;
}

wxBitmap Picture(const wxBitmapBundle& bundle)
{
    // Images are compared at the bundle's own default size, so a wrong size makes SamePicture fail
    // too.
    return bundle.GetBitmap(bundle.GetDefaultSize());
}

// Opens the toolkit's art classes, and ours, to the test.
template <class Art>
struct OpenTabArt : Art
{
    using Art::Art;
    // Normal and disabled close, left, right and window-list images.
    std::vector<wxBitmapBundle> Images() const
    {
        // Even indexes are normal and odd ones disabled: 0 and 1 close, 6 and 7 the window list.
        // The members need this-> because the base class depends on the template parameter.
        return {this->m_activeCloseBmp,      this->m_disabledCloseBmp,
                this->m_activeLeftBmp,       this->m_disabledLeftBmp,
                this->m_activeRightBmp,      this->m_disabledRightBmp,
                this->m_activeWindowListBmp, this->m_disabledWindowListBmp};
    }
    wxColour BorderColour() const { return this->m_borderPen.GetColour(); }
    // The tests draw tabs without a notebook, so the height is put in by hand.
    void SetTabCtrlHeight(int height) { this->m_tabCtrlHeight = height; }
};

template <class Art>
struct OpenDockArt : Art
{
    using Art::Art;
    // Inactive and active close, restore, maximise and pin images.
    std::vector<wxBitmapBundle> Images() const
    {
        // Here even indexes are inactive and odd ones active: 0 and 1 close, 6 and 7 the pin.
        return {this->m_inactiveCloseBitmap,    this->m_activeCloseBitmap,
                this->m_inactiveRestoreBitmap,  this->m_activeRestoreBitmap,
                this->m_inactiveMaximizeBitmap, this->m_activeMaximizeBitmap,
                this->m_inactivePinBitmap,      this->m_activePinBitmap};
    }
};

// Colours are compared as text, which failure messages show plainly.
std::string Css(const wxColour& colour)
{
    // An invalid colour has no text form to ask for, so it gets a word of its own, and two invalid
    // colours compare equal. The base colour below reads rgb(100, 150, 200).
    return colour.IsOk() ? std::string(colour.GetAsString(wxC2S_CSS_SYNTAX).utf8_str())
                         : std::string("invalid");
}

std::string Pixel(const wxImage& image, int x, int y)
{
    // Gives the same text form as Css, so a pixel can be compared directly with an expected
    // colour. The position must lie inside the image.
    return Css(wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)));
}

// How far a pixel is from a colour, for lines the display smooths.
int Distance(const wxImage& image, int x, int y, const wxColour& colour)
{
    // The sum over the three channels, from 0 to 765. For example, (100, 150, 200) and (110, 150,
    // 190) are 20 apart.
    return std::abs(image.GetRed(x, y) - colour.Red()) +
           std::abs(image.GetGreen(x, y) - colour.Green()) +
           std::abs(image.GetBlue(x, y) - colour.Blue());
}

// Three different channel values, so exchanged channels would show up in a comparison.
const wxColour kBase(100, 150, 200);
}  // namespace

TEST(ThemeArt, TheThemeGivesItsArtOnlyWhenSwitchedOn)
{
    // Forced light first, since on a dark system the art replaces the base colour.
    DarkSystem light(false);
    wxUITheme theme;
    theme.SetColour(wxUI_THEME_COLOUR_BASE, kBase);

    // The caller owns the art it is given, hence the smart pointers.
    std::unique_ptr<wxAuiTabArt> tab(theme.CreateTabArt());
    std::unique_ptr<wxAuiDockArt> dock(theme.CreateDockArt());
    // typeid asks for exactly the toolkit's class. A cast would also accept a class derived from
    // it. The base colour is already set here, so setting a colour alone does not switch the theme
    // on.
    EXPECT_EQ(typeid(*tab), typeid(wxAuiDefaultTabArt));
    EXPECT_EQ(typeid(*dock), typeid(wxAuiDefaultDockArt));

    theme.Enable();
    tab.reset(theme.CreateTabArt());
    dock.reset(theme.CreateDockArt());
    auto* themedTab = dynamic_cast<wxUIThemeAuiTabArt*>(tab.get());
    // Has to stop the test on failure, because the pointer is used right after.
    ASSERT_NE(themedTab, nullptr);
    ASSERT_NE(dynamic_cast<wxUIThemeAuiDockArt*>(dock.get()), nullptr);
    EXPECT_EQ(Css(themedTab->GetBaseColour()), Css(kBase));
    // A lightness of 75 keeps three quarters of each channel, so 100 becomes 75 and 200 becomes
    // 150.
    EXPECT_EQ(Css(themedTab->GetBorderPen().GetColour()), Css(kBase.ChangeLightness(75)));
    EXPECT_EQ(Css(dock->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR)), Css(kBase));
    EXPECT_EQ(Css(dock->GetColour(wxAUI_DOCKART_BORDER_COLOUR)), Css(kBase.ChangeLightness(75)));

    // A copy of the tab art is themed alike, fonts and all.
    wxFont bold = *wxNORMAL_FONT;
    // Changes this copy alone; the shared normal font stays as it is.
    bold.MakeBold();
    themedTab->SetSelectedFont(bold);
    // The static type is the toolkit's base class, so the cast below shows that the copy kept the
    // themed class.
    std::unique_ptr<wxAuiTabArt> clone(themedTab->Clone());
    auto* themedClone = dynamic_cast<wxUIThemeAuiTabArt*>(clone.get());
    ASSERT_NE(themedClone, nullptr);
    EXPECT_EQ(Css(themedClone->GetBaseColour()), Css(kBase));

    // Without a base colour the toolkit's colours stay.
    wxUITheme plain;
    // Switched on but given no base colour, so the art is themed by class while its colours must
    // match the toolkit's.
    plain.Enable();
    OpenTabArt<wxAuiDefaultTabArt> toolkitTab;
    OpenTabArt<wxUIThemeAuiTabArt> noColourTab(plain.LookupColour(wxUI_THEME_COLOUR_BASE));
    EXPECT_EQ(Css(noColourTab.BorderColour()), Css(toolkitTab.BorderColour()));
    wxAuiDefaultDockArt toolkitDock;
    std::unique_ptr<wxAuiDockArt> noColourDock(plain.CreateDockArt());
    // The colour ids follow one another in the toolkit's enumeration, so the loop runs through
    // them from background to gripper.
    for (int id = wxAUI_DOCKART_BACKGROUND_COLOUR; id <= wxAUI_DOCKART_GRIPPER_COLOUR; ++id)
        EXPECT_EQ(Css(noColourDock->GetColour(id)), Css(toolkitDock.GetColour(id))) << id;
    for (int id : {wxAUI_DOCKART_SASH_SIZE, wxAUI_DOCKART_CAPTION_SIZE, wxAUI_DOCKART_GRIPPER_SIZE})
        EXPECT_EQ(noColourDock->GetMetric(id), toolkitDock.GetMetric(id)) << id;
}

TEST(ThemeArt, DockColoursOnLightAndDarkSystems)
{
    // The highlight colours depend on the desktop, so the expected values are worked out from them
    // and not written as constants.
    const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
    const wxColour highlightText = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
    // Dark means that each channel is below 128. With (0, 120, 215) the blue is too high, so the
    // gradient expects the smaller step of 120.
    const bool darkHighlight =
        highlight.Red() < 128 && highlight.Green() < 128 && highlight.Blue() < 128;
    // Each row gives one dock colour with its light and its dark expectation. The active caption
    // colours come from the system either way, and the only difference is that the dark gradient
    // end equals its start.
    const struct
    {
        int id;
        wxColour light;
        wxColour dark;
    } cases[] = {
        {wxAUI_DOCKART_BACKGROUND_COLOUR, kBase, *wxBLACK},
        {wxAUI_DOCKART_SASH_COLOUR, kBase, *wxBLACK},
        {wxAUI_DOCKART_GRIPPER_COLOUR, kBase, *wxBLACK},
        {wxAUI_DOCKART_BORDER_COLOUR, kBase.ChangeLightness(75), *wxBLACK},
        {wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR, highlight, highlight},
        {wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR,
         highlight.ChangeLightness(darkHighlight ? 160 : 120), highlight},
        {wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, highlightText, highlightText},
        {wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR, kBase.ChangeLightness(85), *wxBLACK},
        {wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR, kBase.ChangeLightness(97), *wxBLACK},
        {wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR, *wxBLACK, *wxWHITE},
    };
    for (bool dark : {false, true})
    {
        // Declared before the art, so that the forced answer holds while the art is built and
        // asked.
        DarkSystem system(dark);
        wxUIThemeAuiDockArt art(kBase);
        for (const auto& c : cases)
            EXPECT_EQ(Css(art.GetColour(c.id)), Css(dark ? c.dark : c.light))
                << c.id << " dark " << dark;

        OpenTabArt<wxUIThemeAuiTabArt> tab(kBase);
        // On a dark system the given base colour gives way to the system's button face, and the
        // border turns white.
        EXPECT_EQ(Css(tab.GetBaseColour()),
                  Css(dark ? wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE) : kBase));
        EXPECT_EQ(Css(tab.BorderColour()), Css(dark ? *wxWHITE : kBase.ChangeLightness(75)));
    }
}

TEST(ThemeArt, ButtonImagesComeFromTheArtProviderWhereItHasThem)
{
    DarkSystem light(false);
    // Built as the reference for images the provider does not know.
    const OpenTabArt<wxAuiDefaultTabArt> toolkitTab;
    const OpenDockArt<wxAuiDefaultDockArt> toolkitDock;
    wxBitmap faded;
    // The expected disabled image: the normal picture run through the same fade.
    gaFadeBitmap(faded, ButtonPicture(kPictureSide), 255);

    {
        // None known: the toolkit's normal and disabled images stay.
        const OpenTabArt<wxUIThemeAuiTabArt> tab(kBase);
        const OpenDockArt<wxUIThemeAuiDockArt> dock(kBase);
        // No provider has been pushed yet, so none of the eight images may be replaced.
        for (size_t i = 0; i < 8; ++i)
        {
            EXPECT_TRUE(SamePicture(Picture(tab.Images()[i]), Picture(toolkitTab.Images()[i])))
                << i;
            EXPECT_TRUE(SamePicture(Picture(dock.Images()[i]), Picture(toolkitDock.Images()[i])))
                << i;
        }
    }

    // Pushed before the arts below are built, as they take their images from it. It knows one tab
    // id each for close and window list, and just the inactive ids for the pane's close and pin.
    ScopedArtProvider art({wxT("wxART_TAB_AUI_CLOSE_ACTIVE"), wxT("wxART_TAB_AUI_WINDOWLIST_ACTIVE"),
                           wxT("wxART_AUI_CLOSE_INACTIVE"), wxT("wxART_AUI_PIN_INACTIVE")});
    const OpenTabArt<wxUIThemeAuiTabArt> tab(kBase);
    const auto tabImages = tab.Images();
    EXPECT_TRUE(SamePicture(Picture(tabImages[0]), ButtonPicture(kPictureSide)));
    // No id for a disabled picture is known, so the disabled image is the normal one faded.
    EXPECT_TRUE(SamePicture(Picture(tabImages[1]), faded));
    // The window list is taken at 16 by 16 from its set of sizes.
    EXPECT_TRUE(SamePicture(Picture(tabImages[6]), ButtonPicture(16)));
    wxBitmap fadedList;
    gaFadeBitmap(fadedList, ButtonPicture(16), 255);
    EXPECT_TRUE(SamePicture(Picture(tabImages[7]), fadedList));
    // Pixel 8, 8 lies in the square, which covers 6 to 9 at this size. The fade lifts its black
    // from 0 to 153.
    EXPECT_EQ(Pixel(Picture(tabImages[7]).ConvertToImage(), 8, 8), Css(wxColour(153, 153, 153)));
    // Indexes 2 to 5 are the left and right arrows, unknown to the provider, so the toolkit's
    // images remain.
    for (size_t i = 2; i < 6; ++i)
        EXPECT_TRUE(SamePicture(Picture(tabImages[i]), Picture(toolkitTab.Images()[i]))) << i;

    OpenDockArt<wxUIThemeAuiDockArt> dock(kBase);
    const auto dockImages = dock.Images();
    // Close and pin appear twice because the inactive picture serves for the active button as
    // well. Restore and maximise stay the toolkit's, and the pin is taken at 16 by 16.
    const wxBitmap expected[] = {ButtonPicture(kPictureSide), ButtonPicture(kPictureSide),
                                 Picture(toolkitDock.Images()[2]), Picture(toolkitDock.Images()[3]),
                                 Picture(toolkitDock.Images()[4]), Picture(toolkitDock.Images()[5]),
                                 ButtonPicture(16), ButtonPicture(16)};
    for (size_t i = 0; i < 8; ++i)
        EXPECT_TRUE(SamePicture(Picture(dockImages[i]), expected[i])) << i;
    // The button size follows from the close picture: 20 - 2 = 18, whereas the pin's 16 has no
    // influence.
    EXPECT_EQ(dock.GetMetric(wxAUI_DOCKART_PANE_BUTTON_SIZE), kPictureSide - 2);
}

TEST(ThemeArt, HoveredPaneButtonsDrawASquareBehindTheImage)
{
    DarkSystem light(false);
    TestFrame window;
    ScopedArtProvider art({wxT("wxART_AUI_CLOSE_INACTIVE")});
    wxUIThemeAuiDockArt dock(kBase);
    // Indexed by the case's active flag: 0 is the inactive caption, 1 the active one.
    const wxColour captions[] = {dock.GetColour(wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR),
                                 dock.GetColour(wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR)};
    // Offset of the picture's last pixel column: 19 for a side of 20.
    const int side = kPictureSide - 1;

    const struct
    {
        int state;
        bool active;
        bool square;
        int shift;  // a pressed button sinks by a pixel
    } cases[] = {
        {wxAUI_BUTTON_STATE_NORMAL, true, false, 0},
        {wxAUI_BUTTON_STATE_HOVER, true, true, 0},
        {wxAUI_BUTTON_STATE_HOVER, false, true, 0},
        {wxAUI_BUTTON_STATE_PRESSED, true, true, 1},
    };
    // Each case draws on a fresh white bitmap, so a square from an earlier case cannot show
    // through.
    for (const auto& c : cases)
    {
        wxBitmap target(60, 60, 24);
        {
            // The inner scope ends the device context, which releases the bitmap before its pixels
            // are read.
            wxMemoryDC dc(target);
            dc.SetBackground(*wxWHITE_BRUSH);
            dc.Clear();
            wxAuiPaneInfo pane;
            pane.SetFlag(wxAuiPaneInfo::optionActive, c.active);
            // The image is centred vertically at the rectangle's left edge.
            dock.DrawPaneButton(dc, window.frame, wxAUI_BUTTON_CLOSE, c.state,
                                wxRect(10, 10, 24, 30), pane);
        }
        const wxImage drawn = target.ConvertToImage();
        // The rectangle starts at 10, 10 and is 30 high, so the 20 pixel picture begins at 10 +
        // (30 - 20) / 2 = 15. When pressed, both positions are one greater: 11 and 16.
        const int x = 10 + c.shift, y = 15 + c.shift;
        const wxColour caption = captions[c.active];
        const std::string what = std::to_string(c.state) + (c.active ? " active" : " inactive");
        // An offset of 10 falls in the picture's black square, which covers 8 to 11.
        EXPECT_EQ(Pixel(drawn, x + 10, y + 10), Css(*wxBLACK)) << what;  // the image
        // The top right pixel of the picture's area stays white with or without a square behind
        // it.
        EXPECT_EQ(Pixel(drawn, x + side, y), Css(*wxWHITE)) << what;
        if (c.square)
        {
            // The outline, smoothed on its pixel edges.
            EXPECT_LT(Distance(drawn, x, y + side / 2, caption.ChangeLightness(70)), 24) << what;
            // Edges are probed at their middle, away from the corners. The tolerance of 24 is the
            // sum over three channels.
            EXPECT_LT(Distance(drawn, x + side / 2, y, caption.ChangeLightness(70)), 24) << what;
            // Two pixels in lies past the outline and where the picture is transparent, so the
            // plain fill shows and can be compared exactly.
            EXPECT_EQ(Pixel(drawn, x + 2, y + 2), Css(caption.ChangeLightness(120))) << what;
        }
        else
        {
            // Without a square the white background shows through the transparent picture, at the
            // corner and further in.
            EXPECT_EQ(Pixel(drawn, x, y), Css(*wxWHITE)) << what;
            EXPECT_EQ(Pixel(drawn, x + 2, y + 2), Css(*wxWHITE)) << what;
        }
    }
}

TEST(ThemeArt, TabsAreTheToolkitsOnLightSystemsAndFlatOnDarkOnes)
{
    TestFrame window;
    const wxColour paper(255, 0, 255);
    // Draws one tab on a fresh bitmap and returns the result, so that two arts can be compared
    // byte for byte. Apart from the art, only the active flag differs between calls.
    auto draw = [&](wxAuiTabArt& art, bool active) {
        wxAuiNotebookPage page;
        page.window = nullptr;
        page.caption = wxT("Tab");
        page.active = active;
        page.hover = false;
        wxBitmap target(200, 40, 24);
        {
            wxMemoryDC dc(target);
            dc.SetBackground(wxBrush(paper));
            dc.Clear();
            wxRect tabRect, buttonRect;
            int extent = 0;
            // The close button is hidden, which leaves just the tab and its caption. The three
            // results are returned through pointers.
            art.DrawTab(dc, window.frame, page, wxRect(5, 0, 150, 27), wxAUI_BUTTON_STATE_HIDDEN,
                        &tabRect, &buttonRect, &extent);
            EXPECT_EQ(tabRect.GetTopLeft(), wxPoint(5, 0));
        }
        return target.ConvertToImage();
    };

    OpenTabArt<wxAuiDefaultTabArt> toolkit;
    // The reference gets the colour and height of the themed art, or the images could not be
    // identical.
    toolkit.SetColour(kBase);
    toolkit.SetTabCtrlHeight(30);
    for (bool active : {true, false})
    {
        const wxImage expected = draw(toolkit, active);
        // 200 by 40 pixels at three bytes each: 24000 bytes.
        const size_t bytes = size_t(expected.GetWidth()) * expected.GetHeight() * 3;
        {
            // This scope must end before the dark one begins, because its destructor withdraws the
            // forced answer.
            DarkSystem light(false);
            OpenTabArt<wxUIThemeAuiTabArt> themed(kBase);
            themed.SetTabCtrlHeight(30);
            const wxImage drawn = draw(themed, active);
            EXPECT_EQ(std::memcmp(drawn.GetData(), expected.GetData(), bytes), 0) << active;
        }

        DarkSystem dark(true);
        OpenTabArt<wxUIThemeAuiTabArt> themed(kBase);
        themed.SetTabCtrlHeight(30);
        // On a dark system this is not the colour passed in, so it is read back from the art.
        const wxColour base = themed.GetBaseColour();
        const wxImage drawn = draw(themed, active);
        // The upper half is one flat colour: no highlight, no gradient, no
        // inset for an inactive tab.
        for (int y = 2; y < 12; ++y)
        {
            // The tab starts at x 5 and the caption is looked for from x 13, so columns 7 and 9
            // lie between the edge and the text.
            EXPECT_EQ(Pixel(drawn, 9, y), Css(base)) << active << " " << y;
            EXPECT_EQ(Pixel(drawn, 7, y), Css(base)) << active << " " << y;
        }
        // The toolkit's own tab has another colour at this spot, so the flat colour above cannot
        // come from toolkit drawing.
        EXPECT_NE(Pixel(expected, 9, 3), Css(base));
        // The caption is in the window text colour.
        const wxColour text = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT);
        int near = 0;
        for (int y = 0; y < 27; ++y)
            for (int x = 13; x < 60; ++x)
            {
                // Each comparison adds 0 or 1. The tolerance allows for smoothed glyph edges,
                // which need not reach the full text colour.
                near += Distance(drawn, x, y, text) < 60;
            }
        EXPECT_GT(near, 0) << active;
    }
}
