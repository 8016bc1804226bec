/*
 * Produces XPM text through the toolkit's own handler and then adjusts it. WriteToString does the
 * conversion; SaveFile writes its result to disk, while WriteConvertedText works on a copy,
 * renames the array and adds the generated mark. Colour counting stands apart: CountColours
 * refills a table in the object that FindColour searches.
 */
#include "framework/images/xpmwriter.h"

#include "base/files/fileops.h"
#include "base/ui/messages.h"

#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/tokenzr.h>

#include <string>

wxIMPLEMENT_DYNAMIC_CLASS(wxXPMWriter, wxObject);

const char* const wbGENERATED_IMAGE_MARK = "/* Converted by Formwrighter";

// Works on either kind of slash: "art\my-icon 2.bmp" gives "my_icon_2". No "_xpm" is added here,
// as the handler does that.
wxString wxXPMWriter::MakeVariableName(const wxString& filename)
{
    wxString name = filename;
    name.Replace(wxT("\\"), wxT("/"));
    name = name.AfterLast(wxT('/'));
    StripFileExtension(name);
    name.Replace(wxT(" "), wxT("_"));
    name.Replace(wxT("-"), wxT("_"));
    return name;
}

bool wxXPMWriter::WriteToString(wxImage& image, const wxString& variableName, wxString& text)
{
    if (!image.IsOk())
        return false;
    // Pixels with an alpha below 128 become transparent and the rest opaque, since XPM knows no
    // partial transparency.
    if (image.HasAlpha())
        image.ConvertAlphaToMask(128);
    // The toolkit's handler names the array after the image's file name
    // and appends "_xpm" itself.
    wxString name = variableName;
    // Without this "logo_xpm" would come out as "logo_xpm_xpm".
    if (name.EndsWith(wxT("_xpm")))
        name.RemoveLast(4);
    // Handlers are registered for the whole program, and wxImage takes ownership of the new one.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
    image.SetOption(wxIMAGE_OPTION_FILENAME, name);
    wxMemoryOutputStream stream;
    bool ok;
    {
        wxLogNull quiet;
        ok = image.SaveFile(stream, wxBITMAP_TYPE_XPM);
    }
    std::string bytes(stream.GetSize(), '\0');
    if (!bytes.empty())
        stream.CopyTo(&bytes[0], bytes.size());
    text = wxString::FromUTF8(bytes.data(), bytes.size());
    return ok;
}

bool wxXPMWriter::WriteConvertedText(const wxImage& image, const wxString& variableName, const wxString& source,
                                     wxString& text)
{
    // WriteToString changes the image it is given, both its alpha and its file name option, so the
    // caller's const image is copied.
    wxImage copy = image.Copy();
    // The toolkit's writer writes a mask of black as the colour black, not
    // as no colour: the mask is moved to a colour the picture does not use
    // (by way of an alpha channel, which WriteToString makes a mask again).
    if (copy.HasMask() && copy.GetMaskRed() == 0 && copy.GetMaskGreen() == 0 && copy.GetMaskBlue() == 0)
        copy.InitAlpha();
    wxString xpm;
    if (!WriteToString(copy, variableName, xpm) || xpm.empty())
        return false;
    text.clear();
    wxStringTokenizer lines(xpm, wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    bool named = false;
    while (lines.HasMoreTokens())
    {
        wxString line = lines.GetNextToken();
        // The text after the last line break is an empty token; dropping it avoids an extra blank
        // line at the end.
        if (!lines.HasMoreTokens() && line.empty())
            break;
        if (!named && line.Contains(wxT("[]")) && line.Contains(wxT("char")))
        {
            // The toolkit names the array after a file; the caller names it.
            line = wxT("static const char *") + variableName + wxT("[] = {");
            named = true;
        }
        text += line + wxT("\n");
        if (line == wxT("/* XPM */"))
            text += wxString::FromUTF8(wbGENERATED_IMAGE_MARK) + wxT(" from ") + wxFileName(source).GetFullName() +
                    wxT(" */\n");
    }
    // Without a recognised array line the caller's name is not in the text, so that counts as
    // failure.
    return named;
}

bool wxXPMWriter::SaveFile(wxImage& image, const wxString& filename, const wxString& variableName)
{
    const wxString name = variableName.empty() ? MakeVariableName(filename) : variableName;
    wxString text;
    // Converting before the file is opened matters: opening with "wb" empties an existing file,
    // which a failed conversion thus leaves untouched.
    if (!WriteToString(image, name, text))
        return false;
    wxFFile file;
    {
        wxLogNull quiet;
        file.Open(filename, wxT("wb"));
    }
    if (!file.IsOpened())
    {
        AskUser(wxString::Format(_("Sorry, could not open file %s."), filename), _("XPM Write Problem"),
                wxOK | wxICON_EXCLAMATION);
        return false;
    }
    // XPM text is ASCII; what is not stays as Latin-1 bytes.
    const wxScopedCharBuffer bytes = text.mb_str(wxConvISO8859_1);
    const bool written = file.Write(bytes.data(), bytes.length()) == bytes.length();
    // Close comes first so that it runs even after a short write; it can also fail itself when
    // buffered bytes are flushed.
    return file.Close() && written;
}

int wxXPMWriter::FindColour(unsigned char red, unsigned char green, unsigned char blue) const
{
    for (int i = 0; i < m_count; ++i)
        if (m_red[i] == red && m_green[i] == green && m_blue[i] == blue)
            return i;
    return -1;
}

int wxXPMWriter::CountColours(const wxImage& image)
{
    m_count = 0;
    if (!image.IsOk())
        return 0;
    const unsigned char* data = image.GetData();
    const size_t pixels = size_t(image.GetWidth()) * size_t(image.GetHeight());
    // Each pixel is three bytes: red, green and blue. Alpha and mask are ignored, so masked pixels
    // count with their stored colour.
    for (size_t i = 0; i < pixels; ++i, data += 3)
    {
        if (FindColour(data[0], data[1], data[2]) != -1)
            continue;
        // Reached only by a colour not in the full table, the 257th; the count stays at 256, so
        // FindColour keeps within the arrays.
        if (m_count == 256)
            return 257;
        m_red[m_count] = data[0];
        m_green[m_count] = data[1];
        m_blue[m_count] = data[2];
        ++m_count;
    }
    return m_count;
}
