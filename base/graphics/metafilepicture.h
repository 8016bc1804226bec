// Windows metafile pictures: drawing them into bitmaps, converting them to
// SVG with an outside converter program, and running a command with its
// output collected.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxBitmap;

// Whether this platform can draw Windows metafiles. Only Windows can; the
// drawing functions elsewhere answer false with the reason below.
bool CanRenderMetafiles();
// "Drawing Windows metafiles is not supported on this platform."
wxString GetMetafileRenderingUnsupportedMessage();

// Draws the metafile (enhanced or placeable) in the file into the bitmap at
// scale percent of its natural size. False, with problem set to the reason
// when one is given, when the file is missing or the picture cannot be
// drawn here.
bool RenderMetafileToBitmap(const wxString& file, wxBitmap& bitmap, int scale,
                            wxString* problem = nullptr);

// Draws the enhanced metafile on the clipboard into the bitmap.
bool RenderClipboardMetafileToBitmap(wxBitmap& bitmap, int scale, wxString* problem = nullptr);

// Runs the converter command (a program and its own arguments, such as
// "java -jar wmf2svg.jar") with the metafile and a fresh SVG name as two
// further arguments, and gives that SVG's name when the converter made it.
// The converter's messages are appended to message, without blank lines.
// False with svgFile empty when there is no command, it cannot be started
// (message then explains) or it made no SVG.
bool ConvertWmfToSvg(const wxString& metafile, wxString& svgFile, const wxString& converter,
                     wxString& message);

// Runs a command to completion, without a shell: the command line is split
// into words (blanks separate them, quotes group them, a backslash takes the
// next character as it is); nothing else in it is interpreted. Its error lines and then its output lines are
// appended to output (and lines, when given), each ending in "\n". True
// whenever it ran, whatever its exit code; when it cannot be started, the
// failure text (when not empty) is appended and the result is false.
bool RunCommandCapturingOutput(const wxString& commandLine, const wxString& failureText,
                               wxString& output, wxArrayString* lines = nullptr);
// The same for a command given as its words.
bool RunCommandCapturingOutput(const wxArrayString& arguments, const wxString& failureText,
                               wxString& output, wxArrayString* lines = nullptr);
