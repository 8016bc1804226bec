/*
 * Paints docking frames and notebook tabs in a theme's base colour, or in flat dark colours on a
 * dark system. The two factory methods return this art when the theme is enabled and the toolkit's
 * own otherwise. Colours, pens, brushes and button pictures are settled once in the constructors,
 * and the drawing methods read them later. Tab drawing asks again on each call whether the system
 * is dark, so a forced answer has to be set before the art is created for its colours and its
 * painting to agree.
 */
#include "widgets/themeart.h"

#include "base/graphics/colours.h"
#include "base/graphics/displayscale.h"
#include "base/graphics/multisizebitmap.h"
#include "widgets/imagefade.h"
#include "widgets/uitheme.h"

#include <wx/artprov.h>
#include <wx/aui/auibook.h>
#include <wx/aui/framemanager.h>
#include <wx/dc.h>
#include <wx/log.h>
#include <wx/renderer.h>
#include <wx/settings.h>

namespace
{
// Any value except -1 and 0 counts as dark, so 2 acts like 1.
int g_forcedDark = -1;

// The art provider's picture for the id, or an invalid bitmap.
wxBitmap ArtBitmap(const wxString& id)
{
    return wxArtProvider::GetBitmap(id, wxART_OTHER);
}

// A picture that comes in the standard sizes, taken at 16 by 16.
wxBitmap SmallArtBitmap(const wxString& id)
{
    wxMultiSizeBitmap sizes(id, wxMSB_SOURCE_ART, 16, 24, 32, 48, 64, 128);
    return sizes.GetBitmap(wxSize(16, 16));
}

// A found picture replaces a button's image and its faded disabled twin;
// a missing one leaves the toolkit's pair.
void ReplaceButtonImages(const wxBitmap& bitmap, wxBitmapBundle& normal, wxBitmapBundle& disabled)
{
    if (!bitmap.IsOk())
        return;
    normal = wxBitmapBundle(bitmap);
    wxBitmap faded;
    gaFadeBitmap(faded, bitmap, 255);
    disabled = wxBitmapBundle(faded);
}

// The toolkit's colour for the lighter end of a caption's gradient: a dark
// colour is lightened more.
wxColour LightContrastColour(const wxColour& colour)
{
    // All three channels must be below 128 to count as dark. Pure blue at (0, 0, 200) does not, so
    // it gets 120 and becomes (51, 51, 211), while black gets 160 and becomes (153, 153, 153).
    const bool dark = colour.Red() < 128 && colour.Green() < 128 && colour.Blue() < 128;
    return colour.ChangeLightness(dark ? 160 : 120);
}

// The caption text cut to fit the width, with "..." in place of the rest.
wxString ChopText(wxDC& dc, const wxString& text, int maxWidth)
{
    if (dc.GetTextExtent(text).x <= maxWidth)
        return text;
    // Widths come from the font now selected in the DC, so the caller sets that first. If each
    // letter and dot took 10 pixels, "Settings" in 65 pixels would end as "Set...": 60 fits, 70
    // does not. When even the dots are too wide, they are returned all the same and the caller's
    // clipping has to cut them.
    size_t fitting = 0;
    for (size_t length = 0; length < text.length(); ++length)
    {
        if (dc.GetTextExtent(text.Left(length) + wxT("...")).x > maxWidth)
            break;
        fitting = length;
    }
    return text.Left(fitting) + wxT("...");
}
}  // namespace

bool wxUIThemeIsDarkSystem()
{
    return g_forcedDark == -1 ? IsDarkWindowColour() : g_forcedDark != 0;
}

void wxUIThemeForceDarkSystem(int dark)
{
    g_forcedDark = dark;
}

// Each call creates a new object and keeps no pointer to it, so the receiver has to own it.
wxAuiDockArt* wxUITheme::CreateDockArt() const
{
    if (m_enabled)
        return new wxUIThemeAuiDockArt(LookupColour(wxUI_THEME_COLOUR_BASE));
    return new wxAuiDefaultDockArt;
}

wxAuiTabArt* wxUITheme::CreateTabArt() const
{
    if (m_enabled)
        return new wxUIThemeAuiTabArt(LookupColour(wxUI_THEME_COLOUR_BASE));
    return new wxAuiDefaultTabArt;
}

// ---------------------------------------------------------------------------

wxUIThemeAuiTabArt::wxUIThemeAuiTabArt(const wxColour& baseColour)
{
    // A dark system overrides the theme's colour. On a light one the border is the base darkened
    // to 75 percent, so a channel of 200 gives 150. With no valid colour there, neither branch
    // runs and the values from the base constructor stay.
    if (wxUIThemeIsDarkSystem())
    {
        m_baseColour = wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
        m_borderPen = *wxWHITE_PEN;
    }
    else if (baseColour.IsOk())
    {
        m_baseColour = baseColour;
        m_borderPen = wxPen(m_baseColour.ChangeLightness(75));
    }
    // The pen and brush must match m_baseColour, because the dark tab is filled with them. They
    // are rebuilt exactly when one of the branches above has set that colour.
    if (wxUIThemeIsDarkSystem() || baseColour.IsOk())
    {
        m_baseColourPen = wxPen(m_baseColour);
        m_baseColourBrush = wxBrush(m_baseColour, wxBRUSHSTYLE_SOLID);
    }

    // Providers that know none of these ids may complain; that is no fault.
    wxLogNull noLog;
    ReplaceButtonImages(ArtBitmap(wxT("wxART_TAB_AUI_CLOSE_ACTIVE")), m_activeCloseBmp,
                        m_disabledCloseBmp);
    ReplaceButtonImages(ArtBitmap(wxT("wxART_TAB_AUI_LEFTARROW_ACTIVE")), m_activeLeftBmp,
                        m_disabledLeftBmp);
    ReplaceButtonImages(ArtBitmap(wxT("wxART_TAB_AUI_RIGHTARROW_ACTIVE")), m_activeRightBmp,
                        m_disabledRightBmp);
    ReplaceButtonImages(SmallArtBitmap(wxT("wxART_TAB_AUI_WINDOWLIST_ACTIVE")),
                        m_activeWindowListBmp, m_disabledWindowListBmp);
}

// The copy is built by running the constructor again, which works out colours and pictures anew.
// The fonts are then carried over by hand, so a new setting that must survive cloning has to be
// added here.
wxAuiTabArt* wxUIThemeAuiTabArt::Clone()
{
    auto* art = new wxUIThemeAuiTabArt(m_baseColour);
    art->SetNormalFont(m_normalFont);
    art->SetSelectedFont(m_selectedFont);
    art->SetMeasuringFont(m_measuringFont);
    return art;
}

void wxUIThemeAuiTabArt::DrawTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page,
                                 const wxRect& inRect, int closeButtonState,
                                 wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    if (wxUIThemeIsDarkSystem())
        DrawDarkTab(dc, wnd, page, inRect, closeButtonState, outTabRect, outButtonRect,
                    xExtent);
    else
        wxAuiDefaultTabArt::DrawTab(dc, wnd, page, inRect, closeButtonState, outTabRect,
                                    outButtonRect, xExtent);
}

// The toolkit's geometry, with its light highlight and gradients, made for
// a light desktop, replaced by flat fills.
void wxUIThemeAuiTabArt::DrawDarkTab(wxDC& dc, wxWindow* wnd, const wxAuiNotebookPage& page,
                                     const wxRect& inRect, int closeButtonState,
                                     wxRect* outTabRect, wxRect* outButtonRect, int* xExtent)
{
    // An empty caption is measured as some text, for the height.
    const wxString measured = page.caption.empty() ? wxString(wxT("Xj")) : page.caption;
    dc.SetFont(m_selectedFont);
    const wxSize selectedText = dc.GetTextExtent(measured);
    dc.SetFont(m_normalFont);
    const wxSize normalText = dc.GetTextExtent(measured);

    const wxSize tabSize = GetTabSize(dc, wnd, page.caption, page.bitmap, page.active,
                                      closeButtonState, xExtent);
    // The tab sits at the bottom of the given rectangle. With a control height of 30 and a
    // rectangle from y 0 that is 30 high, the tab is 27 high and starts at y 3.
    const wxCoord tabHeight = m_tabCtrlHeight - 3;
    const wxCoord tabWidth = tabSize.x;
    const wxCoord tabX = inRect.x;
    const wxCoord tabY = inRect.y + inRect.height - tabHeight;

    // Measuring has left another font in the DC, and the caption is cut and drawn further down
    // with the one chosen here.
    dc.SetFont(page.active ? m_selectedFont : m_normalFont);
    const wxCoord textHeight = page.active ? selectedText.y : normalText.y;

    // A tab that runs past the right edge of inRect is clipped, not narrowed: 50 wide in a space
    // of 30, it shows 30 but still reports 50 in outTabRect. The extra pixel of clip width lets
    // the right border show, and the clip height ends on the row of the outline's lowest points.
    int clipWidth = tabWidth;
    if (tabX + clipWidth > inRect.x + inRect.width)
        clipWidth = inRect.x + inRect.width - tabX;
    dc.SetClippingRegion(tabX, tabY, clipWidth + 1, tabHeight - 3);

    // The first and last points always lie on the side that touches the page, and the four between
    // form the far side with its corners cut by two pixels. The line that opens the active tab
    // relies on this order.
    wxPoint border[6];
    if (m_flags & wxAUI_NB_BOTTOM)
    {
        border[0] = wxPoint(tabX, tabY);
        border[1] = wxPoint(tabX, tabY + tabHeight - 6);
        border[2] = wxPoint(tabX + 2, tabY + tabHeight - 4);
        border[3] = wxPoint(tabX + tabWidth - 2, tabY + tabHeight - 4);
        border[4] = wxPoint(tabX + tabWidth, tabY + tabHeight - 6);
        border[5] = wxPoint(tabX + tabWidth, tabY);
    }
    else
    {
        border[0] = wxPoint(tabX, tabY + tabHeight - 4);
        border[1] = wxPoint(tabX, tabY + 2);
        border[2] = wxPoint(tabX + 2, tabY);
        border[3] = wxPoint(tabX + tabWidth - 2, tabY);
        border[4] = wxPoint(tabX + tabWidth, tabY + 2);
        border[5] = wxPoint(tabX + tabWidth, tabY + tabHeight - 4);
    }
    // For tabs at the bottom the height comes out negative, yet start plus half the height is
    // still the middle. With tabY 3 and tabHeight 27, a top tab gives 5 + 21 / 2 = 15 and a bottom
    // tab 24 - 21 / 2 = 14.
    const int drawnTabY = border[1].y;
    const int drawnTabHeight = border[0].y - border[1].y;

    dc.SetPen(m_baseColourPen);
    dc.SetBrush(m_baseColourBrush);
    if (page.active)
        dc.DrawRectangle(tabX + 1, tabY + 1, tabWidth - 1, tabHeight - 4);
    else
        dc.DrawRectangle(tabX, tabY + 1, tabWidth, tabHeight - 3);

    dc.SetPen(m_borderPen);
    // The outline follows the fill and needs a transparent brush, or the polygon would paint over
    // it.
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawPolygon(WXSIZEOF(border), border);

    // The active tab runs into the page: no line between them.
    if (page.active)
    {
        // This covers the edge that closes the polygon. The line starts one pixel in, and DrawLine
        // leaves out its end point, so both side borders stay whole.
        dc.SetPen(m_flags & wxAUI_NB_BOTTOM ? wxPen(m_baseColour.ChangeLightness(170))
                                            : m_baseColourPen);
        dc.DrawLine(border[0].x + 1, border[0].y, border[5].x, border[5].y);
    }

    int textX;
    int bitmapX = 0;
    wxBitmap pageBitmap;
    if (page.bitmap.IsOk())
    {
        // The bundle gives the bitmap that suits this window's scaling. At 100 percent a picture
        // 16 wide starts 8 pixels into the tab and the text 27 pixels in.
        pageBitmap = page.bitmap.GetBitmapFor(wnd);
        bitmapX = tabX + wnd->FromDIP(8);
        dc.DrawBitmap(pageBitmap, bitmapX,
                      drawnTabY + drawnTabHeight / 2 - int(pageBitmap.GetLogicalHeight()) / 2,
                      true);
        textX = bitmapX + int(pageBitmap.GetLogicalWidth()) + wnd->FromDIP(3);
    }
    else
        textX = tabX + wnd->FromDIP(8);

    int closeWidth = 0;
    if (closeButtonState != wxAUI_BUTTON_STATE_HIDDEN)
    {
        // The faded picture doubles as the resting look, and the full one appears under the mouse.
        const bool lit = closeButtonState == wxAUI_BUTTON_STATE_HOVER ||
                         closeButtonState == wxAUI_BUTTON_STATE_PRESSED;
        const wxBitmap bmp = (lit ? m_activeCloseBmp : m_disabledCloseBmp).GetBitmapFor(wnd);
        const int offsetY = m_flags & wxAUI_NB_BOTTOM ? 1 : tabY - 1;
        // This rectangle also goes back to the caller as the button's area. It has the height of
        // the tab, not of the picture, and moves with the picture when pressed. With a hidden
        // button outButtonRect is left untouched.
        wxRect rect(tabX + tabWidth - int(bmp.GetLogicalWidth()) - wnd->FromDIP(1),
                    offsetY + tabHeight / 2 - int(bmp.GetLogicalHeight()) / 2,
                    int(bmp.GetLogicalWidth()), tabHeight);
        if (closeButtonState == wxAUI_BUTTON_STATE_PRESSED)
            rect.Offset(wnd->FromDIP(wxSize(1, 1)).x, wnd->FromDIP(wxSize(1, 1)).y);
        dc.DrawBitmap(bmp, rect.x, rect.y, true);
        *outButtonRect = rect;
        closeWidth = int(bmp.GetLogicalWidth());
    }

    // What remains after the left part and the close button: a tab 120 wide with text starting 27
    // in and a button of 16 leaves 77.
    const wxString text = ChopText(dc, page.caption, tabWidth - (textX - tabX) - closeWidth);
    const int textY = drawnTabY + drawnTabHeight / 2 - textHeight / 2 - 1;
    dc.SetTextForeground(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    dc.DrawText(text, textX, textY);

    if (page.active && wxWindow::FindFocus() == wnd)
    {
        // An empty caption must stay out of the focus rectangle, since selectedText then holds the
        // size of the sample letters.
        const wxRect textRect(textX, textY, selectedText.x, selectedText.y);
        wxRect focus;
        if (pageBitmap.IsOk())
        {
            focus = wxRect(bitmapX,
                           drawnTabY + drawnTabHeight / 2 -
                               int(pageBitmap.GetLogicalHeight()) / 2,
                           int(pageBitmap.GetLogicalWidth()), int(pageBitmap.GetLogicalHeight()));
            if (!text.empty())
                focus.Union(textRect);
        }
        else if (!text.empty())
            focus = textRect;
        focus.Inflate(2, 2);
        wxRendererNative::Get().DrawFocusRect(wnd, dc, focus, 0);
    }

    *outTabRect = wxRect(tabX, tabY, tabWidth, tabHeight);
    // Without this the clip would also limit what is drawn next on the same DC.
    dc.DestroyClippingRegion();
}

// ---------------------------------------------------------------------------

wxUIThemeAuiDockArt::wxUIThemeAuiDockArt(const wxColour& baseColour)
{
    if (wxUIThemeIsDarkSystem())
    {
        // A flat caption in the highlight colour on black.
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        m_baseColour = *wxBLACK;
        m_activeCaptionColour = highlight;
        // With both ends of the gradient equal, the toolkit's gradient caption comes out in one
        // colour.
        m_activeCaptionGradientColour = highlight;
        m_activeCaptionTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        m_inactiveCaptionColour = *wxBLACK;
        m_inactiveCaptionGradientColour = *wxBLACK;
        m_inactiveCaptionTextColour = *wxWHITE;
        m_sashBrush = wxBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
        m_backgroundBrush = wxBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
        m_gripperBrush = wxBrush(*wxBLACK, wxBRUSHSTYLE_SOLID);
        m_borderPen = wxPen(*wxBLACK);
        m_gripperPen1 = wxPen(*wxBLACK);
        m_gripperPen2 = wxPen(*wxBLACK);
        // The one gripper pen that shows against the black.
        m_gripperPen3 = *wxWHITE_PEN;
    }
    else if (baseColour.IsOk())
    {
        const wxColour highlight = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT);
        m_baseColour = baseColour;
        m_activeCaptionColour = highlight;
        m_activeCaptionGradientColour = LightContrastColour(highlight);
        m_activeCaptionTextColour = wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT);
        // Factors below 100 darken. From a base channel of 200 the inactive caption runs from 170
        // to 194, the border is 150 and the gripper lines are 80 and 120.
        m_inactiveCaptionColour = baseColour.ChangeLightness(85);
        m_inactiveCaptionGradientColour = baseColour.ChangeLightness(97);
        m_inactiveCaptionTextColour = *wxBLACK;
        m_sashBrush = wxBrush(baseColour, wxBRUSHSTYLE_SOLID);
        m_backgroundBrush = wxBrush(baseColour, wxBRUSHSTYLE_SOLID);
        m_gripperBrush = wxBrush(baseColour, wxBRUSHSTYLE_SOLID);
        m_borderPen = wxPen(baseColour.ChangeLightness(75));
        m_gripperPen1 = wxPen(baseColour.ChangeLightness(40));
        m_gripperPen2 = wxPen(baseColour.ChangeLightness(60));
        m_gripperPen3 = *wxWHITE_PEN;
    }

    {
        wxLogNull noLog;
        // The entries hold references to the art's own members, so the loop below writes straight
        // into them. The inactive picture serves both states, and a picture that was not found
        // leaves its pair alone.
        const struct
        {
            wxBitmap bitmap;
            wxBitmapBundle& inactive;
            wxBitmapBundle& active;
        } buttons[] = {
            {ArtBitmap(wxT("wxART_AUI_CLOSE_INACTIVE")), m_inactiveCloseBitmap,
             m_activeCloseBitmap},
            {ArtBitmap(wxT("wxART_AUI_RESTORE_INACTIVE")), m_inactiveRestoreBitmap,
             m_activeRestoreBitmap},
            {ArtBitmap(wxT("wxART_AUI_MAXIMISE_INACTIVE")), m_inactiveMaximizeBitmap,
             m_activeMaximizeBitmap},
            {SmallArtBitmap(wxT("wxART_AUI_PIN_INACTIVE")), m_inactivePinBitmap,
             m_activePinBitmap},
        };
        for (const auto& button : buttons)
            if (button.bitmap.IsOk())
                button.inactive = button.active = wxBitmapBundle(button.bitmap);
    }

    // The base constructor has already filled these sizes. They are scaled in place, so this must
    // run once per object.
    m_sashSize = ScaleByDisplay(m_sashSize);
    m_captionSize = ScaleByDisplay(m_captionSize);
    m_gripperSize = ScaleByDisplay(m_gripperSize);
    // Has to follow the picture loop, because the size comes from the close button finally in use:
    // 16 wide gives 14.
    m_buttonSize = m_activeCloseBitmap.GetDefaultSize().GetWidth() - 2;
}

// A button that is neither maximise/restore nor pin gets the close picture. The pointer refers to
// a member bundle, so nothing is copied until the bitmap for the window is taken.
void wxUIThemeAuiDockArt::DrawPaneButton(wxDC& dc, wxWindow* window, int button,
                                         int buttonState, const wxRect& rect,
                                         wxAuiPaneInfo& pane)
{
    const bool active = pane.HasFlag(wxAuiPaneInfo::optionActive);
    const wxBitmapBundle* image;
    switch (button)
    {
        case wxAUI_BUTTON_MAXIMIZE_RESTORE:
            if (pane.IsMaximized())
                image = active ? &m_activeRestoreBitmap : &m_inactiveRestoreBitmap;
            else
                image = active ? &m_activeMaximizeBitmap : &m_inactiveMaximizeBitmap;
            break;
        case wxAUI_BUTTON_PIN:
            image = active ? &m_activePinBitmap : &m_inactivePinBitmap;
            break;
        default:
            image = active ? &m_activeCloseBitmap : &m_inactiveCloseBitmap;
            break;
    }
    const wxBitmap bitmap = image->GetBitmapFor(window);

    // Centred in height only and kept at the left edge: a 16 high picture in a rectangle at y 4
    // that is 20 high lands at y 6. The shift for a pressed button comes before the background is
    // drawn, so square and picture move together.
    wxPoint at(rect.x, rect.y + rect.height / 2 - int(bitmap.GetLogicalHeight()) / 2);
    if (buttonState == wxAUI_BUTTON_STATE_PRESSED)
        at += wxPoint(1, 1);

    if (buttonState == wxAUI_BUTTON_STATE_HOVER || buttonState == wxAUI_BUTTON_STATE_PRESSED)
    {
        // The square takes its side from the close picture whatever the button, which keeps the
        // highlights equal in size. Its fill is lighter than the caption, so even a black caption
        // gives a visible grey of 51.
        const wxColour caption = active ? m_activeCaptionColour : m_inactiveCaptionColour;
        const int side = int(m_activeCloseBitmap.GetBitmapFor(window).GetLogicalWidth()) - 1;
        dc.SetBrush(wxBrush(caption.ChangeLightness(120), wxBRUSHSTYLE_SOLID));
        dc.SetPen(wxPen(caption.ChangeLightness(70), 1, wxPENSTYLE_SOLID));
        dc.DrawRectangle(at.x, at.y, side, side);
    }
    dc.DrawBitmap(bitmap, at.x, at.y, true);
}
