// Small numeric helpers: rounding, tolerance, rectangles and sizes, fixed
// date-and-time texts, and the luminance contrast of colours.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxColour;
class wxDateTime;

// x rounded to n decimal places; halves go up (toward positive infinity).
double RoundToDecimals(double x, int n);
// Nearest integer, halves away from zero.
int RoundFloatToInt(float x);
int RoundToInt(double x);

bool IsWithinTolerance(int a, int b, int tolerance);

// Edges inclusive: the right edge is x + width - 1, the bottom y + height - 1.
bool RectContainsPoint(const wxRect& rect, const wxPoint& point);
bool RectContainsRect(const wxRect& outer, const wxRect& inner);
wxRect RectUnion(const wxRect& a, const wxRect& b);

// Scales the size down by one factor for both sides when it exceeds the
// maximum; the smaller of the two ratios is taken so the result always fits.
wxSize FitSizeWithin(const wxSize& size, const wxSize& maximum);

// "2024-05-01T12:30:00Z", in UTC.
wxString FormatUtcTimestamp(const wxDateTime& when);
// "2024-05-01 14:30:00", local time.
wxString FormatDateAndTime(const wxDateTime& when);
// "2024-05-01T14:30:00", local time.
wxString FormatIsoDateTime(const wxDateTime& when);

// sRGB relative luminance, 0.0 (black) to 1.0 (white).
double RelativeLuminance(const wxColour& colour);
// (lighter + 0.05) / (darker + 0.05): 1.0 to 21.0, order of arguments free.
double ContrastRatio(const wxColour& a, const wxColour& b);
