/*
 * Adds the themed border to the style before the base window is created with it.
 */
#include "base/ui/htmlwindow.h"

#include "base/ui/menuaccelerators.h"

namespace
{
long WithBorder(long style)
{
    // wxBORDER_DEFAULT has no bits and gets the theme; wxBORDER_NONE has one and is kept.
    if ((style & wxBORDER_MASK) == 0)
        style |= GetThemedBorderStyle();
    return style;
}
}  // namespace

wbHtmlWindow::wbHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                           const wxSize& size, long style)
    : wxHtmlWindow(parent, id, pos, size, WithBorder(style), wxT("htmlWindow"))
{
}

wbHtmlWindow::~wbHtmlWindow() = default;
