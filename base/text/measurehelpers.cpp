/*
 * Pure calculations with no stored state: rounding, pixel rectangles and sizes, date texts and
 * colour contrast. Rectangle tests work on the last pixel inside an edge, so width and height are
 * converted to inclusive ends and back again. The contrast ratio builds on the relative luminance,
 * which in turn needs each colour channel made linear first.
 */
#include "base/text/measurehelpers.h"

#include <wx/colour.h>
#include <wx/datetime.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

double RoundToDecimals(double x, int n)
{
    // Repeated multiplication keeps the scaling exact for the usual small n.
    for (int i = 0; i < n; ++i)
        x *= 10.0;
    // Adding a half before the floor sends negative halves up too: -2.5 with n = 0 becomes
    // floor(-2.0) = -2. A negative n skips both loops and rounds to a whole number.
    x = std::floor(x + 0.5);
    for (int i = 0; i < n; ++i)
        x /= 10.0;
    return x;
}

int RoundFloatToInt(float x)
{
    // The cast drops the fraction toward zero, so the half must carry the sign of x: -2.5 becomes
    // -3.0 and then -3.
    return x > 0 ? static_cast<int>(x + 0.5f) : static_cast<int>(x - 0.5f);
}

int RoundToInt(double x)
{
    return x > 0 ? static_cast<int>(x + 0.5) : static_cast<int>(x - 0.5);
}

bool IsWithinTolerance(int a, int b, int tolerance)
{
    return std::abs(a - b) <= tolerance;
}

bool RectContainsPoint(const wxRect& rect, const wxPoint& point)
{
    return point.x >= rect.x && point.x <= rect.x + rect.width - 1 && point.y >= rect.y &&
           point.y <= rect.y + rect.height - 1;
}

bool RectContainsRect(const wxRect& outer, const wxRect& inner)
{
    const int right = inner.x + inner.width - 1;
    const int bottom = inner.y + inner.height - 1;
    return RectContainsPoint(outer, wxPoint(inner.x, inner.y)) &&
           RectContainsPoint(outer, wxPoint(right, inner.y)) &&
           RectContainsPoint(outer, wxPoint(inner.x, bottom)) &&
           RectContainsPoint(outer, wxPoint(right, bottom));
}

wxRect RectUnion(const wxRect& a, const wxRect& b)
{
    const int left = std::min(a.x, b.x);
    const int top = std::min(a.y, b.y);
    // Spans x 0 width 10 and x 20 width 5 end at 9 and 24, so the union is 25 wide. An empty
    // rectangle still counts with its position.
    const int right = std::max(a.x + a.width - 1, b.x + b.width - 1);
    const int bottom = std::max(a.y + a.height - 1, b.y + b.height - 1);
    return wxRect(left, top, right - left + 1, bottom - top + 1);
}

wxSize FitSizeWithin(const wxSize& size, const wxSize& maximum)
{
    if (size.x <= maximum.x && size.y <= maximum.y)
        return size;
    // Taking the smaller ratio makes both sides fit, whatever the shape.
    double factor = 1.0;
    // A side of zero or less is left out of the ratio, which also avoids a division by zero. 400
    // by 100 within 200 by 200 gives factor 0.5 and 200 by 50.
    if (size.x > 0)
        factor = std::min(factor, double(maximum.x) / size.x);
    if (size.y > 0)
        factor = std::min(factor, double(maximum.y) / size.y);
    if (factor == 1.0)
        return size;
    return wxSize(static_cast<int>(size.x * factor), static_cast<int>(size.y * factor));
}

wxString FormatUtcTimestamp(const wxDateTime& when)
{
    return when.Format("%Y-%m-%dT%H:%M:%SZ", wxDateTime::UTC);
}

wxString FormatDateAndTime(const wxDateTime& when)
{
    return when.Format("%Y-%m-%d") + " " + when.Format("%H:%M:%S");
}

wxString FormatIsoDateTime(const wxDateTime& when)
{
    return when.Format("%Y-%m-%d") + "T" + when.Format("%H:%M:%S");
}

namespace
{
double Linearise(unsigned char component)
{
    const double c = component / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

double RelativeLuminance(const wxColour& colour)
{
    return 0.2126 * Linearise(colour.Red()) + 0.7152 * Linearise(colour.Green()) +
           0.0722 * Linearise(colour.Blue());
}

double ContrastRatio(const wxColour& a, const wxColour& b)
{
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    // The added 0.05 keeps the divisor above zero when the darker colour is black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
