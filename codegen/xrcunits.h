// How the pairs and lengths of an XRC file become the units a design
// stores. A value may be written in pixels or, with a trailing "d", in
// dialog units; a resource of dialog units stays in them, one of pixels is
// converted when the user asked for dialog units and a window can measure.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>
#include <wx/string.h>

class wbXRCReadingContext;
class wxWindow;
class wxXmlNode;

class wbXRCUnits
{
public:
    // window gives the font for conversions (may be null); preferDialogUnits:
    // the user asked for dialog units; problems receives what could not be
    // carried over; the values are read in the reading of the file.
    wbXRCUnits(wxWindow* window, bool preferDialogUnits, wxArrayString& problems, wbXRCReadingContext& reading);
    wbXRCUnits(const wbXRCUnits&) = delete;
    wbXRCUnits& operator=(const wbXRCUnits&) = delete;

    // Starts a resource: its name (for messages) and whether the design
    // stores it in dialog units.
    void BeginResource(const wxString& name, bool dialogUnits);
    // The resource's project keeps sizer spacing in pixels even in dialog
    // units.
    void SetSpacingInPixels(bool spacingInPixels) { m_spacingInPixels = spacingInPixels; }
    // Whether a resource in pixels is stored in dialog units: asked for,
    // and a window can measure.
    bool ConvertsPixelsToDialogUnits() const { return m_preferDialogUnits && m_window; }

    // A size or position in the unit the design stores.
    wxSize GetSize(wxXmlNode* node, const wxString& tag);
    // A size in pixels that the file does not give (a toolkit default the
    // loader's window has) in the unit of the design's spacing, the one a
    // length is stored in (see GetLength); as it stands where no window
    // can measure.
    wxSize PixelsInSpacingUnit(const wxSize& pixels) const;
    // A pair of counts or pixels (cells, spans, scroll rates, margins): never
    // converted; (-1,-1) when absent or unreadable.
    wxSize GetPlainPair(wxXmlNode* node, const wxString& tag);
    // A pair the design always holds in pixels (a scroll rate): one in
    // dialog units is converted, as the loader converts it; (-1,-1) when
    // absent or unreadable.
    wxSize GetPixelPair(wxXmlNode* node, const wxString& tag);
    // A length (a border, a wrapping width, a sash position): pixels or,
    // with a trailing "d", dialog units, stored in the unit of the design's
    // spacing (pixels where the project keeps sizer spacing in pixels).
    long GetLength(wxXmlNode* node, const wxString& tag, long defaultValue = 0);
    // A length the design always holds in pixels (a grid sizer's gaps).
    long GetPixelLength(wxXmlNode* node, const wxString& tag, long defaultValue = 0);

private:
    // A pixel/dialog-unit pair read from its text.
    bool ParsePair(const wxString& text, long& x, long& y, bool& dialogUnits) const;
    // The pair under tag as it stands, or in pixels (one in dialog units
    // converted); (-1,-1) when absent or unreadable.
    wxSize ReadPair(wxXmlNode* node, const wxString& tag, bool inPixels);
    // The pair in the unit the design stores (dialog units or not); a value
    // that needs converting without a window to measure is named as a
    // problem and kept as written. A conversion to a unit other than the one
    // asked for (or to the one unit a `fixedUnit` value has) is told as a
    // warning.
    wxSize ConvertPair(long x, long y, bool fileInDialogUnits, bool storedInDialogUnits, const wxString& tag,
                       const wxString& text, bool fixedUnit = false);
    // The length under tag in the unit given, or defaultValue when it is
    // absent or not a number.
    long ReadLength(wxXmlNode* node, const wxString& tag, long defaultValue, bool storedInDialogUnits, bool fixedUnit);
    // A length's value and unit; false when it is not a number.
    bool ParseLength(const wxString& text, long& value, bool& dialogUnits) const;

    wxWindow* m_window;
    // The unit of the resource being read, and the one asked for.
    bool m_dialogUnits;
    bool m_preferDialogUnits;
    bool m_spacingInPixels = false;
    wxString m_resourceName;
    wxArrayString& m_problems;
    wbXRCReadingContext& m_reading;
};
