// Sizing windows and pictures for the screen's resolution.
//
// One scale factor serves the whole display: the screen's vertical pixels
// per inch against a base (96 by default). Pixel lengths and sizes are
// scaled by it, and a bitmap size is chosen from the sizes in which a
// picture exists when the size asked for is not among them.
#pragma once

#include <wx/gdicmn.h>
#include <wx/dynarray.h>
#include <wx/string.h>

class wxWindow;
class wxBitmap;

// How a bitmap size is chosen when the exact size is not available.
enum
{
    BitmapSizeExact = 0,            // never substitute: the request stands
    BitmapSizeAlwaysAvailable = 1,  // always take an available size (larger first)
    BitmapSizeNearest = 2           // take the nearer side; tolerance guards ties
};

// Asks the platform to stop scaling this process for it; only where the
// platform offers the call (nothing happens when the argument is false).
void EnableDPIAwareness(bool enable);
// True only when the platform's per-process call exists and succeeded.
bool MakeProcessDPIAware();

bool IsDisplayScalingEnabled();
void EnableDisplayScaling(bool enable);

int GetBasePPI();
void SetBasePPI(int ppi);

void SetCustomDisplayScale(double scale);

int GetBitmapSizeMode();
void SetBitmapSizeMode(int mode);
// Percent of the request by which an available size may differ from it.
int GetBitmapSizeTolerance();
void SetBitmapSizeTolerance(int percent);
bool GetPreferSmallerBitmapSize();
void SetPreferSmallerBitmapSize(bool preferSmaller);

// Whether the check-tree control scales its check-box images and takes them
// from the art provider (read only when such a control is made).
void EnableScaledCheckBoxArt(bool enable);
bool IsScaledCheckBoxArtEnabled();

// The screen's vertical pixels per inch times the custom scale over the
// base; 1.0 when scaling is off. The window does not change the result.
double GetDisplayScale(wxWindow* window = nullptr);
double GetBitmapDisplayScale(wxWindow* window = nullptr);

// Scales a length, rounding half away from zero.
int ScaleByDisplay(int length, wxWindow* window = nullptr);
// Scales each component; -1 (the toolkit's "default") stays -1.
wxSize ScaleSizeByDisplay(const wxSize& size, wxWindow* window = nullptr);

// The nearest size not above and not below the request, each with its
// distance in percent of the request. False when neither exists (or the
// request is 0).
bool FindNearestSizes(const wxArrayInt& sizes, int request, int& lowerSize, int& lowerPercent,
                      int& upperSize, int& upperPercent);
// The square size chosen by the size-choice settings, or the request as it
// was when none is taken. Only the request's width takes part.
wxSize ChooseBitmapSize(const wxSize& request, const wxArrayInt& sizes);
// ChooseBitmapSize over the standard sizes 16, 24, 32, 48, 64 and 128.
wxSize ChooseStandardBitmapSize(const wxSize& request);

// The image file to load while display scaling is on; at present the name
// itself (no resolution-specific variants are kept).
wxString GetScaledImageName(const wxString& filename, wxBitmap& bitmap);

namespace wbDisplayScaleDetail
{
// The search and the choice on plain side lengths, giving indices into the
// list; shared by the size list and the multi-size bitmap's items.
bool FindNearestIndices(const wxArrayInt& sizes, int request, int& lowerIndex, int& lowerPercent,
                        int& upperIndex, int& upperPercent);
// The chosen index, or -1 where the request would stand.
int ChooseIndex(const wxArrayInt& sizes, int request);
}  // namespace wbDisplayScaleDetail
