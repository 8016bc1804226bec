// The units of an XRC file's pairs and lengths, and their conversion to the
// units a design stores.
#include "codegen/xrcunits.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/window.h>

#include "codegen/xrcreadingcontext.h"
#include "codegen/xrcnodes.h"

// Until BeginResource is called, the stored unit is the one the user asked for and messages name
// no resource. problems and reading are held by reference, so both have to outlive this object.
wbXRCUnits::wbXRCUnits(wxWindow* window, bool preferDialogUnits, wxArrayString& problems,
                       wbXRCReadingContext& reading)
    : m_window(window), m_dialogUnits(preferDialogUnits), m_preferDialogUnits(preferDialogUnits),
      m_problems(problems), m_reading(reading)
{
}

// The spacing setting is not touched here: it carries over from resource to resource until
// SetSpacingInPixels changes it.
void wbXRCUnits::BeginResource(const wxString& name, bool dialogUnits)
{
    m_resourceName = name;
    m_dialogUnits = dialogUnits;
}

// One trailing "d" covers both numbers: "10,20d" gives 10 and 20 in dialog units. A text without a
// comma gives its number to both, so "5" reads as 5 and 5. On failure an error is logged and both
// numbers are -1.
bool wbXRCUnits::ParsePair(const wxString& input, long& x, long& y, bool& dialogUnits) const
{
    wxString text = input;
    dialogUnits = text.EndsWith(wxT("d"));
    if (dialogUnits)
        text.RemoveLast();
    const int first = text.Find(wxT(','));
    const int last = text.Find(wxT(','), true);
    const wxString xText = first == wxNOT_FOUND ? text : text.Left(size_t(first));
    const wxString yText = last == wxNOT_FOUND ? text : text.Mid(size_t(last) + 1);
    if (!wbParseXRCLong(xText, x) || !wbParseXRCLong(yText, y))
    {
        wxLogError(_("Cannot parse coordinates from '%s'."), text);
        x = y = -1;
        return false;
    }
    return true;
}

wxSize wbXRCUnits::ConvertPair(long x, long y, bool fileInDialogUnits, bool storedInDialogUnits,
                               const wxString& tag, const wxString& text, bool fixedUnit)
{
    // 0 and -1 (the default) are the same in either unit.
    const bool unitless = (x == 0 || x == -1) && (y == 0 || y == -1);
    if (fileInDialogUnits == storedInDialogUnits || unitless)
        return wxSize(int(x), int(y));
    const wxString where =
        m_resourceName.empty() ? wxString() : wxT(" ") + wxString::Format(_("in %s"), m_resourceName);
    if (!m_window)
    {
        const wxString problem = wxString::Format(_("The value %s of <%s>%s was not carried over: converting "
                                                    "between dialog units and pixels needs a display."),
                                                  text, tag, where);
        // The problem quotes text from the file, which may hold percent signs, so it is passed as
        // an argument and not as the format.
        wxLogError("%s", problem);
        m_problems.Add(problem);
        return wxSize(int(x), int(y));
    }
    const wxSize converted = fileInDialogUnits ? m_window->ConvertDialogToPixels(wxSize(int(x), int(y)))
                                               : m_window->ConvertPixelsToDialog(wxSize(int(x), int(y)));
    // A -1 beside a real number means the default and has to come through as -1, not as a measured
    // length.
    const wxSize result(x == -1 ? -1 : converted.x, y == -1 ? -1 : converted.y);
    // Converting to the unit the user asked for is what the import is for;
    // any other conversion (a pixel value in a resource of dialog units, a
    // value the design holds in one unit only) is told.
    if (fixedUnit || storedInDialogUnits != m_preferDialogUnits)
        wxLogWarning(_("The value %s of <%s>%s was converted to %s %s, the unit the design holds it in."), text,
                     tag, where,
                     y == -1 ? wxString::Format(wxT("%d"), result.x)
                             : wxString::Format(wxT("%d,%d"), result.x, result.y),
                     storedInDialogUnits ? _("dialog units") : _("pixels"));
    return result;
}

wxSize wbXRCUnits::GetSize(wxXmlNode* node, const wxString& tag)
{
    wxString text = m_reading.GetParamValue(node, tag);
    // This text parses to the unitless default, so an absent tag brings neither a conversion nor a
    // warning.
    if (text.empty())
        text = wxT("-1,-1");
    long x = -1, y = -1;
    bool dialogUnits = false;
    if (!ParsePair(text, x, y, dialogUnits))
        return wxSize(-1, -1);
    return ConvertPair(x, y, dialogUnits, m_dialogUnits, tag, text);
}

wxSize wbXRCUnits::PixelsInSpacingUnit(const wxSize& pixels) const
{
    // The window is asked directly and not through ConvertPair, so no warning appears for a value
    // the file never gave.
    if (!m_dialogUnits || m_spacingInPixels || !m_window)
        return pixels;
    return m_window->ConvertPixelsToDialog(pixels);
}

wxSize wbXRCUnits::ReadPair(wxXmlNode* node, const wxString& tag, bool inPixels)
{
    const wxString text = m_reading.GetParamValue(node, tag);
    long x = -1, y = -1;
    bool dialogUnits = false;
    // An absent tag has to return before ParsePair, which logs an error for any text it cannot
    // read.
    if (text.empty() || !ParsePair(text, x, y, dialogUnits))
        return wxSize(-1, -1);
    // Left as it stands, "3,4d" comes back as 3 and 4. For pixels, the last argument makes a
    // conversion warn whichever unit the user asked for.
    return inPixels ? ConvertPair(x, y, dialogUnits, false, tag, text, true) : wxSize(int(x), int(y));
}

wxSize wbXRCUnits::GetPlainPair(wxXmlNode* node, const wxString& tag)
{
    return ReadPair(node, tag, false);
}

wxSize wbXRCUnits::GetPixelPair(wxXmlNode* node, const wxString& tag)
{
    return ReadPair(node, tag, true);
}

// Unlike ParsePair, this adds no error of its own when the number cannot be read; the caller falls
// back to its default.
bool wbXRCUnits::ParseLength(const wxString& input, long& value, bool& dialogUnits) const
{
    wxString text = input;
    dialogUnits = text.EndsWith(wxT("d"));
    if (dialogUnits)
        text.RemoveLast();
    return wbParseXRCLong(text, value);
}

long wbXRCUnits::GetLength(wxXmlNode* node, const wxString& tag, long defaultValue)
{
    // In a design of dialog units whose spacing stays in pixels, a border of "5d" is converted to
    // pixels.
    return ReadLength(node, tag, defaultValue, m_dialogUnits && !m_spacingInPixels, false);
}

long wbXRCUnits::GetPixelLength(wxXmlNode* node, const wxString& tag, long defaultValue)
{
    return ReadLength(node, tag, defaultValue, false, true);
}

// The default is returned as passed, without conversion, so callers have to give it in the unit
// the value is stored in.
long wbXRCUnits::ReadLength(wxXmlNode* node, const wxString& tag, long defaultValue, bool storedInDialogUnits,
                            bool fixedUnit)
{
    const wxString text = m_reading.GetParamValue(node, tag);
    long value = 0;
    bool dialogUnits = false;
    if (!ParseLength(text, value, dialogUnits))
        return defaultValue;
    // The -1 stands for the missing second number: it stays out of the result and makes the
    // warning show one number. A length of 0 or -1 thus counts as unitless and comes back as
    // written.
    return ConvertPair(value, -1, dialogUnits, storedInDialogUnits, tag, text, fixedUnit).x;
}
