// Turns an image into XPM text (the C-source image format that generated
// code includes) and writes it to a file; also counts an image's colours.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxImage;

// The first line of every ".xpm" and ".inc" file the program converts from
// another picture or brings into a project anew: a file without it is the
// user's and is never overwritten.
extern const char* const wbGENERATED_IMAGE_MARK;   // "/* Converted by Formwrighter"

class wxXPMWriter : public wxObject
{
public:
    wxXPMWriter() = default;

    // Writes the image as an XPM file; without a variable name one is made
    // from the file name. Tells the user when the file cannot be opened.
    bool SaveFile(wxImage& image, const wxString& filename, const wxString& variableName = wxEmptyString);
    // The XPM text of the image, its array named after the variable
    // (ending in "_xpm"). An alpha channel becomes a mask first (at 128),
    // in the image given.
    bool WriteToString(wxImage& image, const wxString& variableName, wxString& text);
    // The XPM text of the image as the program writes the pictures it makes
    // (see wbGENERATED_IMAGE_MARK): the mark, naming the source's file, and
    // the array under the variable name as it stands (a C++ name the caller
    // chose). False when the toolkit could not write it.
    bool WriteConvertedText(const wxImage& image, const wxString& variableName, const wxString& source,
                            wxString& text);
    // The file's name without folder and extension, blanks and "-" made "_".
    static wxString MakeVariableName(const wxString& filename);

    // The index of the colour in the table, or -1.
    int FindColour(unsigned char red, unsigned char green, unsigned char blue) const;
    // Rebuilds the table from the image: the number of its colours, or 257
    // when it has more than 256 (the table then holds the first 256).
    int CountColours(const wxImage& image);
    int GetColourCount() const { return m_count; }

private:
    int m_count = 0;
    unsigned char m_red[256] = {};
    unsigned char m_green[256] = {};
    unsigned char m_blue[256] = {};

    wxDECLARE_DYNAMIC_CLASS(wxXPMWriter);
};
