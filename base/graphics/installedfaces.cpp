/*
 * Lists the font faces a program can use and picks one from a wish list, with or without a window
 * system. The names come from the toolkit's enumerator or, without windows, from fontconfig with
 * four generic names added. Nothing is cached, so each call gathers the list again.
 */
#include "base/graphics/installedfaces.h"

#include <wx/fontenum.h>

#include <fontconfig/fontconfig.h>

#include <memory>

#include "base/ui/windowhelpers.h"

namespace
{
// The families of the font configuration, each once, in its order.
wxArrayString ConfiguredFamilies()
{
    wxArrayString families;
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config)
        return families;
    std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(FcPatternCreate(), FcPatternDestroy);
    std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(FcObjectSetBuild(FC_FAMILY, nullptr),
                                                                       FcObjectSetDestroy);
    // The empty pattern matches every font, and the object set limits the answer to family names.
    // If either could not be created, the list stays empty and the configuration is still released
    // below.
    FcFontSet* fonts = pattern && objects ? FcFontList(config, pattern.get(), objects.get()) : nullptr;
    for (int i = 0; fonts && i < fonts->nfont; ++i)
    {
        FcChar8* family = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &family) != FcResultMatch || !family)
            continue;
        // The string belongs to the font set, so it must be copied before the set is destroyed.
        const wxString name = wxString::FromUTF8(reinterpret_cast<const char*>(family));
        if (!name.empty() && families.Index(name) == wxNOT_FOUND)
            families.Add(name);
    }
    if (fonts)
        FcFontSetDestroy(fonts);
    FcConfigDestroy(config);
    return families;
}
}  // namespace

wxArrayString GetInstalledFaceNames()
{
    if (HasWindowSystem())
        return wxFontEnumerator::GetFacenames(wxFONTENCODING_SYSTEM, false);
    wxArrayString faces = ConfiguredFamilies();
    for (const wxChar* generic : {wxT("Sans"), wxT("Serif"), wxT("Monospace"), wxT("System-ui")})
        if (faces.Index(generic) == wxNOT_FOUND)
            faces.Add(generic);
    return faces;
}

wxString SelectInstalledFace(const wxString& faces)
{
    if (faces.empty())
        return wxString();
    const wxArrayString installed = GetInstalledFaceNames();
    // The order of the wishes decides, not the installed order. The '\0' turns off wxSplit's
    // backslash escaping.
    for (const wxString& wanted : wxSplit(faces, wxT(','), wxT('\0')))
        for (const wxString& name : installed)
            if (name.CmpNoCase(wanted) == 0)
                return name;
    return wxString();
}
