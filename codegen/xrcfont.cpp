#include "codegen/xrcfont.h"

#include <wx/font.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include <cmath>

#include "base/graphics/installedfaces.h"
#include "codegen/keptxrccode.h"
#include "codegen/xrcnodes.h"
#include "codegen/xrcreadingcontext.h"

namespace
{
// The families the loader knows by name, with the design's name of each.
const struct
{
    const wxChar* name;
    int family;
    const wxChar* design;
} kFamilies[] = {
    {wxT("decorative"), wxDECORATIVE, wxT("wxDECORATIVE")}, {wxT("roman"), wxROMAN, wxT("wxROMAN")},
    {wxT("script"), wxSCRIPT, wxT("wxSCRIPT")},             {wxT("swiss"), wxSWISS, wxT("wxSWISS")},
    {wxT("modern"), wxMODERN, wxT("wxMODERN")},             {wxT("teletype"), wxTELETYPE, wxT("wxTELETYPE")},
};

// Whether the font gives the part for this platform.
bool Gives(const wxXmlNode* font, const wxChar* part)
{
    return wbXRCReadingContext::FindUnaskedParamNode(const_cast<wxXmlNode*>(font), part) != nullptr;
}
}  // namespace

const wxChar* wbXRCFontFamilyName(int family)
{
    for (const auto& entry : kFamilies)
        if (entry.family == family)
            return entry.name;
    return wxT("default");
}

bool wbXRCFontInherits(const wxXmlNode* font)
{
    const wxXmlNode* inherit =
        font ? wbXRCReadingContext::FindUnaskedParamNode(const_cast<wxXmlNode*>(font), wxT("inherit")) : nullptr;
    return inherit && !Gives(font, wxT("sysfont")) &&
           wbIsXRCTrue(wbXRCReadingContext::GetNodeContent(inherit).Strip(wxString::both));
}

wxString wbReadXRCFont(wbXRCReadingContext& reading, wxXmlNode* font, wxString* problem)
{
    if (!font)
        return wxString();
    const long size = reading.GetLong(font, wxT("size"), -1);
    const wxString styleText = reading.GetParamValue(font, wxT("style"));
    wxString style =
        styleText == wxT("italic") ? wxT("wxITALIC") : styleText == wxT("slant") ? wxT("wxSLANT") : wxT("wxNORMAL");
    const wxString weightText = reading.GetParamValue(font, wxT("weight"));
    wxString weight =
        weightText == wxT("bold") ? wxT("wxBOLD") : weightText == wxT("light") ? wxT("wxLIGHT") : wxT("wxNORMAL");
    const wxString familyText = reading.GetParamValue(font, wxT("family"));
    wxString family = wxT("wxDEFAULT");
    for (const auto& entry : kFamilies)
        if (familyText == entry.name)
            family = entry.design;
    const bool underlined = reading.GetBool(font, wxT("underlined"), false);

    // The first face of the list that is installed, as the loader selects
    // it, with the window system or without (a batch run).
    const wxString face = SelectInstalledFace(reading.GetParamValue(font, wxT("face")));
    const wxString systemFont = reading.GetParamValue(font, wxT("sysfont"));
    // A font taken from the parent ("inherit", which no reader reads: the
    // tag stays with the kept ones) has only the parts the file gives; the
    // others are the parent's, and the description says "default" for them.
    // A system font goes before the parent's.
    const bool inherits = wbXRCFontInherits(font);
    // The loader scales only a font it starts from, and a size of the
    // file's own goes before the factor: a new font of the default size
    // keeps that size, and the relative size stays as the file gives it.
    float relative = 0;
    if ((inherits || !systemFont.empty()) && size <= 0)
    {
        const wxString relativeText = reading.GetParamValue(font, wxT("relativesize"));
        relative = reading.GetFloat(font, wxT("relativesize"), 0);
        // A factor is a finite number above nothing ("inf" and "1e999" are
        // none): another is no size, and the font keeps the one it has.
        if (!relativeText.empty() && !(std::isfinite(relative) && relative > 0))
        {
            if (problem)
                *problem = wxString::Format(
                    _("The relative size \"%s\" of a font on line %d is no factor and was not imported."),
                    relativeText, font->GetLineNumber());
            relative = 0;
        }
    }
    wxString underline = underlined ? wxT("true") : wxT("false");
    if (inherits)
    {
        const wxString kDefault = wxT("default");
        if (!Gives(font, wxT("family")))
            family = kDefault;
        if (!Gives(font, wxT("style")))
            style = kDefault;
        if (!Gives(font, wxT("weight")))
            weight = kDefault;
        if (!Gives(font, wxT("underlined")))
            underline = kDefault;
    }
    wxString text;
    if (relative == 0)
        text = wxString::Format(wxT("%ld, %s, %s, %s, %s"), size, family, style, weight, underline);
    else
    {
        wxString factor = wxString::Format(wxT("%.2f"), double(relative));
        factor.Replace(wxT(","), wxT("."));
        text = wxString::Format(wxT("*%s, %s, %s, %s, %s"), factor, family, style, weight, underline);
    }
    if (!face.empty())
        text += wxT(", ") + face;
    if (!systemFont.empty())
        text = systemFont + wxT(":") + text;
    return text;
}
