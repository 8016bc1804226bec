/*
 * Turns the screen's resolution into one scale factor and picks bitmap sizes to suit a request.
 * The settings are plain variables of this file, changed through the setters and read afresh at
 * each call, so a change affects later results but not sizes already computed. Lengths and sizes
 * pass through GetDisplayScale and are rounded to whole pixels. Bitmap choice is a separate path:
 * the nearest sizes on both sides of the request are found first, then the mode, tolerance and
 * preference decide between them.
 */
#include "base/graphics/displayscale.h"

#include <wx/bitmap.h>
#include <wx/dcscreen.h>
#include <wx/dynlib.h>
#include <wx/log.h>

#include <cmath>

namespace
{
// Process-wide settings; set at start-up and read on the GUI thread only.
bool DisplayScalingEnabled = true;
int BasePPI = 96;
double CustomDisplayScale = 1.0;
int BitmapSizeMode = BitmapSizeAlwaysAvailable;
int BitmapSizeTolerance = 25;
bool PreferSmallerBitmapSize = false;
bool ScaledCheckBoxArtEnabled = false;

const int kStandardBitmapSizes[] = {16, 24, 32, 48, 64, 128};

// Rounds half away from zero: 0.5 is added to a product of zero or more and
// subtracted from a negative one before truncation.
int RoundAwayFromZero(long double value)
{
    return static_cast<int>(value >= 0 ? value + 0.5L : value - 0.5L);
}
}  // namespace

void EnableDPIAwareness(bool enable)
{
    if (enable)
        MakeProcessDPIAware();
}

// The function is looked up at run time, so the program still starts where the library or the
// symbol is absent; the result is then false.
bool MakeProcessDPIAware()
{
    typedef int (*SetAwareFunc)();
    wxLogNull noLog;   // the library is missing on most platforms
    wxDynamicLibrary library(wxT("user32.dll"));
    bool result = false;
    if (library.IsLoaded())
    {
        void* symbol = library.GetSymbol(wxT("SetProcessDPIAware"));
        if (symbol)
            result = reinterpret_cast<SetAwareFunc>(symbol)() == 1;
        // The call through the symbol has to come before this, since the address is only valid
        // while the library is loaded.
        library.Unload();
    }
    return result;
}

bool IsDisplayScalingEnabled() { return DisplayScalingEnabled; }
void EnableDisplayScaling(bool enable) { DisplayScalingEnabled = enable; }
int GetBasePPI() { return BasePPI; }
// Zero and negative values fall back to 96, because GetDisplayScale divides by this number.
void SetBasePPI(int ppi) { BasePPI = ppi > 0 ? ppi : 96; }
void SetCustomDisplayScale(double scale) { CustomDisplayScale = scale; }
int GetBitmapSizeMode() { return BitmapSizeMode; }
void SetBitmapSizeMode(int mode) { BitmapSizeMode = mode; }
int GetBitmapSizeTolerance() { return BitmapSizeTolerance; }
void SetBitmapSizeTolerance(int percent) { BitmapSizeTolerance = percent; }
bool GetPreferSmallerBitmapSize() { return PreferSmallerBitmapSize; }
void SetPreferSmallerBitmapSize(bool preferSmaller) { PreferSmallerBitmapSize = preferSmaller; }
void EnableScaledCheckBoxArt(bool enable) { ScaledCheckBoxArtEnabled = enable; }
bool IsScaledCheckBoxArtEnabled() { return ScaledCheckBoxArtEnabled; }

// For example, a screen of 144 pixels per inch with a custom scale of 1.0 and a base of 96 gives
// 1.5. With scaling switched off the custom scale is ignored too.
double GetDisplayScale(wxWindow* WXUNUSED(window))
{
    if (!DisplayScalingEnabled)
        return 1.0;
    wxScreenDC dc;
    long double ppi = dc.GetPPI().y;
    return static_cast<double>(ppi * static_cast<long double>(CustomDisplayScale) /
                               static_cast<long double>(BasePPI));
}

double GetBitmapDisplayScale(wxWindow* window)
{
    return GetDisplayScale(window);
}

// At a scale of 1.5 a length of 5 becomes 7.5 and rounds to 8, and -5 becomes -8, so offsets in
// opposite directions stay symmetrical.
int ScaleByDisplay(int length, wxWindow* window)
{
    return RoundAwayFromZero(static_cast<long double>(length) * GetDisplayScale(window));
}

// The components are tested separately, so (-1, 20) at scale 1.5 becomes (-1, 30). Scaling the -1
// would give -2, which no longer means a default size.
wxSize ScaleSizeByDisplay(const wxSize& size, wxWindow* window)
{
    wxSize result = size;
    if (result.x != -1)
        result.x = ScaleByDisplay(result.x, window);
    if (result.y != -1)
        result.y = ScaleByDisplay(result.y, window);
    return result;
}

namespace wbDisplayScaleDetail
{
bool FindNearestIndices(const wxArrayInt& sizes, int request, int& lowerIndex, int& lowerPercent,
                        int& upperIndex, int& upperPercent)
{
    lowerIndex = upperIndex = -1;
    lowerPercent = upperPercent = 0;
    // A request of 0 would be the divisor of the percentages below. The outputs are already set to
    // -1 and 0 here, so callers can read them after a false result.
    if (request == 0 || sizes.IsEmpty())
        return false;
    for (size_t i = 0; i < sizes.GetCount(); ++i)
    {
        const int d = sizes[i];
        // The test for -1 comes first and keeps the list from being read at that index. The strict
        // comparison keeps the first of equal sizes, and the list need not be sorted. A size equal
        // to the request passes both this test and the one below, so both sides name it at 0
        // percent.
        if (d <= request && (lowerIndex == -1 || request - d < request - sizes[lowerIndex]))
        {
            lowerIndex = static_cast<int>(i);
            lowerPercent = RoundAwayFromZero(100.0L * (request - d) / request);
        }
        if (d >= request && (upperIndex == -1 || d - request < sizes[upperIndex] - request))
        {
            upperIndex = static_cast<int>(i);
            upperPercent = RoundAwayFromZero(100.0L * (d - request) / request);
        }
    }
    return lowerIndex != -1 || upperIndex != -1;
}

// Take the standard sizes and a request of 36: below is 32 at 11 percent, above is 48 at 33
// percent. BitmapSizeAlwaysAvailable takes 48, or 32 when smaller sizes are preferred, while
// BitmapSizeNearest takes 32.
int ChooseIndex(const wxArrayInt& sizes, int request)
{
    const int mode = BitmapSizeMode;
    const int tolerance = BitmapSizeTolerance;
    if (mode == BitmapSizeExact)
        return -1;
    int lower, lowerPercent, upper, upperPercent;
    if (!FindNearestIndices(sizes, request, lower, lowerPercent, upper, upperPercent))
        return -1;
    const bool always = mode == BitmapSizeAlwaysAvailable;
    // With sizes on one side only, there is no preference to apply. A request of 200 against a
    // largest size of 128 is 36 percent off: taken in the always mode, refused by the other modes
    // at a tolerance of 25.
    if (lower == -1)
        return (upperPercent <= tolerance || always) ? upper : -1;
    if (upper == -1)
        return (lowerPercent <= tolerance || always) ? lower : -1;
    const int preferred = PreferSmallerBitmapSize ? lower : upper;
    // Ties are judged on rounded percentages. For a request of 400, sizes 398 and 403 are 0.5 and
    // 0.75 percent off; both round to 1, so the preference decides although 398 is nearer.
    if (lowerPercent == upperPercent)
        return (lowerPercent <= tolerance || always) ? preferred : -1;
    if (always)
        return preferred;
    const bool lowerNearer = lowerPercent < upperPercent;
    const int nearer = lowerNearer ? lower : upper;
    const int nearerPercent = lowerNearer ? lowerPercent : upperPercent;
    // The nearest mode ignores the tolerance here; it applies that limit only to ties and to
    // one-sided lists.
    return (nearerPercent <= tolerance || mode == BitmapSizeNearest) ? nearer : -1;
}
}  // namespace wbDisplayScaleDetail

bool FindNearestSizes(const wxArrayInt& sizes, int request, int& lowerSize, int& lowerPercent,
                      int& upperSize, int& upperPercent)
{
    int lower, upper;
    bool found = wbDisplayScaleDetail::FindNearestIndices(sizes, request, lower, lowerPercent,
                                                          upper, upperPercent);
    // A missing side is reported as size -1 rather than used as an index.
    lowerSize = lower == -1 ? -1 : sizes[lower];
    upperSize = upper == -1 ? -1 : sizes[upper];
    return found;
}

wxSize ChooseBitmapSize(const wxSize& request, const wxArrayInt& sizes)
{
    int index = wbDisplayScaleDetail::ChooseIndex(sizes, request.x);
    if (index == -1)
        return request;
    return wxSize(sizes[index], sizes[index]);
}

wxSize ChooseStandardBitmapSize(const wxSize& request)
{
    wxArrayInt sizes;
    for (int size : kStandardBitmapSizes)
        sizes.Add(size);
    return ChooseBitmapSize(request, sizes);
}

wxString GetScaledImageName(const wxString& filename, wxBitmap& WXUNUSED(bitmap))
{
    return filename;
}
