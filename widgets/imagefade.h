// Pale copies of colours and button images, standing for a disabled state.
#pragma once

class wxBitmap;

// Moves each channel 60 % of the way from its value towards the target
// level: target + (channel - target) * 0.4, kept within 0 to 255 and cut to
// a whole number.
void gaFadeColour(unsigned char& red, unsigned char& green, unsigned char& blue, int target);

// The faded copy of the source: every pixel but those of the mask colour
// goes through gaFadeColour; the alpha channel and the mask are kept. A
// source without a picture gives a bitmap without one.
void gaFadeBitmap(wxBitmap& out, const wxBitmap& source, int target);
