// What the platform says about itself: special folders, the processor, the
// compatibility layer, and the font files installed for a typeface.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/dynarray.h>

// The shell's special-folder numbers that this platform answers.
enum
{
    wbCSIDL_DESKTOP = 0,
    wbCSIDL_PERSONAL = 5,
    wbCSIDL_MYMUSIC = 13,
    wbCSIDL_MYVIDEO = 14,
    wbCSIDL_DESKTOPDIRECTORY = 16,
    wbCSIDL_APPDATA = 26,
    wbCSIDL_LOCAL_APPDATA = 28,
    wbCSIDL_COMMON_APPDATA = 35,
    wbCSIDL_PROGRAM_FILES = 38,
    wbCSIDL_MYPICTURES = 39,
    wbCSIDL_PROFILE = 40,
    wbCSIDL_PROGRAM_FILESX86 = 42
};

// Style codes of installed font files.
enum
{
    wbFONT_STYLE_REGULAR = 0,
    wbFONT_STYLE_BOLD = 1,
    wbFONT_STYLE_ITALIC = 2,
    wbFONT_STYLE_BOLD_ITALIC = 3
};

// The folder the number stands for on this platform; empty for numbers it
// has no counterpart for.
wxString GetSpecialFolder(int csidl);
// Where add-on programs are installed ("/opt" here).
wxString GetProgramFilesFolder();
// The processor architecture the program runs on.
wxString GetProcessorName();
// A native build never runs under the Windows compatibility layer.
bool IsRunningUnderWine();
bool IsWine();
// Appends the TrueType files of the typeface's regular, bold, italic and
// bold italic faces, with their style codes, in that order. True when the
// path list holds any entry afterwards (also entries the caller put there).
bool FindInstalledFontFiles(const wxString& typeface, wxArrayString& paths, wxArrayInt& styles);
// The full name of the (first) font in a font file; empty when the file is
// not a font.
wxString GetFontResourceName(const wxString& path);
