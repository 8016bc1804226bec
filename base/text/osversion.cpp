/*
 * Builds a description of the running system and shortens such descriptions for display. Outside
 * Windows the distribution's name comes from the os-release files and is joined to the toolkit's
 * kernel text, or the kernel text stands alone when no name is found. The bracketed details added
 * here are the ones the shortening function later cuts off. The heap check is independent of both.
 */
#include "base/text/osversion.h"

#include <wx/ffile.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#ifdef __WXMSW__
#include <malloc.h>
#endif

namespace
{
// The distribution's own name from os-release, without its quotes.
wxString DistributionName()
{
    // The second path is tried when the first file is absent, cannot be read or has no PRETTY_NAME
    // line.
    for (const char* path : {"/etc/os-release", "/usr/lib/os-release"})
    {
        if (!wxFileExists(path))
            continue;
        wxFFile file(path, "r");
        wxString contents;
        if (!file.IsOpened() || !file.ReadAll(&contents))
            continue;
        wxStringTokenizer lines(contents, "\n");
        while (lines.HasMoreTokens())
        {
            wxString line = lines.GetNextToken();
            wxString value;
            if (line.StartsWith("PRETTY_NAME=", &value))
            {
                // White space goes first, so that a trailing blank or carriage return does not
                // hide the closing quote. The length test below keeps a lone quote from being
                // taken as a pair.
                value.Trim(true).Trim(false);
                if (value.length() >= 2 && (value[0] == '"' || value[0] == '\'') &&
                    value.Last() == value[0])
                    value = value.Mid(1, value.length() - 2);
                return value;
            }
        }
    }
    return wxString();
}
}  // namespace

wxString GetOSDescriptionText()
{
#ifdef __WXMSW__
    return wxGetOsDescription();
#else
    const wxString kernel = wxGetOsDescription();
    const wxString distribution = DistributionName();
    if (distribution.empty())
        return kernel;
    return distribution + " (kernel " + kernel + ")";
#endif
}

wxString FriendlyWindowsName(const wxString& description)
{
    // A version that is not listed keeps its original text and only loses its details.
    static const char* const names[][2] = {
        {"Windows NT 5.0", "Windows 2000"},       {"Windows NT 5.1", "Windows XP (32-bit)"},
        {"Windows NT 5.2", "Windows XP (64-bit)"}, {"Windows NT 6.0", "Windows Vista"},
        {"Windows NT 6.1", "Windows 7"},          {"Windows NT 6.2", "Windows 8+"},
        {"Windows NT 6.3", "Windows 8.1"},        {"Windows NT 10.0", "Windows 10"}};
    wxString text(description);
    for (const auto& name : names)
        text.Replace(name[0], name[1]);
    // The search includes the word after the bracket, so "(bookworm)" and "(32-bit)" survive while
    // "(kernel ...)" goes.
    for (const char* details : {" (build", " (kernel"})
    {
        const int at = text.Find(details);
        if (at != wxNOT_FOUND)
            text.Truncate(at);
    }
    return text;
}

bool HeapIsValid()
{
#ifdef __WXMSW__
    const int state = _heapchk();
    return state != _HEAPBADNODE && state != _HEAPBADBEGIN;
#else
    // The C library here has no heap walk; its allocator checks the chunks
    // it touches and stops the program itself when they are damaged.
    return true;
#endif
}
