// What a picture or animation file claims of itself, read from its headers
// without decoding it: its size, its frames (the frames of a GIF, the
// pages of a TIFF, the icons of an ICO or ANI file, the frames of an
// animated PNG) and the pixels of all of them together. The toolkit's
// decoders allocate what a header claims, and assert when they cannot, so
// every picture the program decodes is held to these bounds first.
#pragma once

#include <cstddef>

#include <wx/gdicmn.h>
#include <wx/string.h>

class wxWindow;

// The most pixels a picture read from a file may have, all its frames
// together, each at the size its own header gives (16384 x 16384 in one).
const unsigned long long gaIMAGE_PIXEL_LIMIT = 1ULL << 28;
// The most pixels an animation may have, all its frames together, each at
// the animation's whole size, which a player composes every frame at
// (4096 x 4096 in one, 64 frames of 512 x 512): 64 MiB at four bytes a pixel.
const unsigned long long gaANIMATION_PIXEL_LIMIT = 1ULL << 24;
// The most frames a picture or animation may have: each costs its decoder
// a record and a colour table of its own, whatever its size.
const unsigned long long gaIMAGE_FRAME_LIMIT = 4096;

// What the file is decoded as: a picture (the toolkit's image handlers) or
// an animation (the toolkit's animation class, which composes each frame).
enum class gaDecoding
{
    kPicture,
    kAnimation,
};

struct gaPictureClaim
{
    // The toolkit's bitmap type the headers were read as; -1 when they
    // could not be (no format the toolkit reads, or headers cut short).
    int type = -1;
    // The extent the decoders allocate: the largest of the picture's whole
    // size and its frames' (a frame may lie past a GIF's screen).
    unsigned long long width = 0;
    unsigned long long height = 0;
    // Its frames; the count stops one past gaIMAGE_FRAME_LIMIT.
    unsigned long long frames = 0;
    // All those frames together, each at its own size.
    unsigned long long pixels = 0;

    bool Told() const { return type != -1; }
};

// Reads the claim of the file at the path, of an open file (read by
// position, its offset left alone) or of bytes in memory. The type is the
// one the caller will decode as (a wxBitmapType); wxBITMAP_TYPE_ANY (the
// default) takes every format whose handler reads the file, as the
// toolkit's loader tries them in turn, and the largest claim of them.
// The reading stops within a bounded number of steps, whatever the file
// holds. False when the headers tell nothing (claim.type is -1).
bool gaReadPictureClaim(const wxString& path, gaPictureClaim& claim, int type = wxBITMAP_TYPE_ANY);
bool gaReadPictureClaimOfFile(int fd, gaPictureClaim& claim, int type = wxBITMAP_TYPE_ANY);
bool gaReadPictureClaimOfBytes(const void* bytes, size_t count, gaPictureClaim& claim, int type = wxBITMAP_TYPE_ANY);

// Why a file of that claim may not be decoded as a picture within the
// limit (gaIMAGE_PIXEL_LIMIT, or a smaller one of the caller's) or as an
// animation (gaANIMATION_PIXEL_LIMIT), completing "... is not read: ";
// empty when it may. A claim that tells nothing passes.
wxString gaPictureClaimExcess(const gaPictureClaim& claim, gaDecoding decoding,
                              unsigned long long limit = gaIMAGE_PIXEL_LIMIT);

// The size a picture file's headers claim (see gaPictureClaim::width),
// read without decoding it; false when they tell nothing.
bool gaReadImageFileSize(const wxString& path, unsigned long long& width, unsigned long long& height);
// False, with a message naming the file and what it claims beyond the
// limit, when the file may not be decoded as a picture (see
// gaPictureClaimExcess); a file whose headers tell nothing passes (its
// decoder has its own checks).
bool gaCheckImageFileSize(const wxString& path, unsigned long long limit, wxString& problem);
// The check every picture or animation file of the designer passes before
// a decoder of the toolkit sees it: false when its headers claim more than
// its decoding may have, after telling the user so through the message
// seam. A command of the user's tells each time; the design surface, which
// reads its pictures again at every redraw, asks with onceARun, and the user
// hears once a run of a file as it stands (a new file there is told again).
bool gaCheckPictureBeforeDecoding(const wxString& path, wxWindow* parent = nullptr, bool onceARun = false,
                                  gaDecoding decoding = gaDecoding::kPicture);
