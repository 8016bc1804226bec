#include "support/toolkitstyles.h"

#include <wx/dir.h>
#include <wx/ffile.h>

#include <algorithm>
#include <map>
#include <memory>

#include "codegen/xrcimport.h"
#include "model/elementregistry.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/toolkitclasses.h"
#include "support/designfixture.h"
#include "support/testsupport.h"

namespace fwtest
{
// The toolkit's include folder, as the compiler finds it.
wxString ToolkitIncludeFolder()
{
    const RunResult run = RunCommand("wx-config --cflags");
    for (const wxString& word : wxSplit(wxString::FromUTF8(run.output.c_str()), wxT(' '), wxT('\0')))
    {
        wxString folder = word;
        folder.Trim();
        if (folder.StartsWith(wxT("-I"), &folder) && wxFileExists(folder + wxT("/wx/defs.h")))
            return folder;
    }
    return wxString();
}

// The names of the form wxPREFIX_NAME (capitals, digits and underscores)
// that a header's text uses, added to the set.
namespace
{
void AddToolkitNames(const wxString& file, std::set<wxString>& found)
{
    wxFFile in(file, wxT("rb"));
    wxString text;
    if (!in.IsOpened() || !in.ReadAll(&text, wxConvISO8859_1))
        return;
    const size_t length = text.length();
    for (size_t i = 0; i + 3 < length; ++i)
    {
        if (text[i] != wxT('w') || text[i + 1] != wxT('x') ||
            (i > 0 && (wxIsalnum(text[i - 1]) || text[i - 1] == wxT('_'))))
            continue;
        size_t end = i + 2;
        bool underscore = false, lower = false;
        while (end < length && (wxIsalnum(text[end]) || text[end] == wxT('_')))
        {
            underscore = underscore || text[end] == wxT('_');
            lower = lower || wxIslower(text[end]);
            ++end;
        }
        if (underscore && !lower && wxIsupper(text[i + 2]) && text[end - 1] != wxT('_'))
            found.insert(text.substr(i, end - i));
        i = end;
    }
}

}  // namespace

// Every such name of all the installed headers.
const std::set<wxString>& HeaderNames()
{
    static const std::set<wxString> names = [] {
        std::set<wxString> found;
        wxArrayString files;
        wxDir::GetAllFiles(ToolkitIncludeFolder() + wxT("/wx"), &files, wxT("*.h"));
        for (const wxString& file : files)
            AddToolkitNames(file, found);
        return found;
    }();
    return names;
}

// "wxRE_" of "wxRE_MULTILINE".
wxString PrefixOf(const wxString& name)
{
    const size_t underscore = name.find(wxT('_'));
    return underscore == wxString::npos ? wxString() : name.substr(0, underscore + 1);
}

// The prefixes of the names that the headers declaring the class (or its
// base of the toolkit's, wxStatusBarBase) define as style values: "wxSTB_"
// of "#define wxSTB_SIZEGRIP 0x0010" in the status bar's header.
std::set<wxString> DeclaredStylePrefixes(const wxString& className)
{
    static const std::map<wxString, std::vector<wxString>> declared = [] {
        std::map<wxString, std::vector<wxString>> made;
        wxArrayString files;
        wxDir::GetAllFiles(ToolkitIncludeFolder() + wxT("/wx"), &files, wxT("*.h"));
        const wxString opening = wxT("class WXDLLIMPEXP_");
        for (const wxString& file : files)
        {
            wxFFile in(file, wxT("rb"));
            wxString text;
            if (!in.IsOpened() || !in.ReadAll(&text, wxConvISO8859_1))
                continue;
            for (size_t at = text.find(opening); at != wxString::npos; at = text.find(opening, at + 1))
            {
                const size_t name = text.find(wxT(' '), at + opening.length());
                if (name == wxString::npos)
                    break;
                size_t end = name + 1;
                while (end < text.length() && (wxIsalnum(text[end]) || text[end] == wxT('_')))
                    ++end;
                made[text.substr(name + 1, end - name - 1)].push_back(file);
            }
        }
        return made;
    }();
    std::set<wxString> prefixes;
    // The class, its toolkit base of the same name and the classes it
    // derives from below the control (a notebook's book control, whose
    // header defines the placements every book takes).
    std::vector<wxString> classes = {className, className + wxT("Base")};
    for (const wxClassInfo* info = wxClassInfo::FindClass(className); info; info = info->GetBaseClass1())
    {
        const wxString base = info->GetClassName();
        if (base == wxT("wxControl") || base == wxT("wxWindow") || base == wxT("wxTopLevelWindow") ||
            base == wxT("wxPanel") || base == wxT("wxObject"))
            break;
        classes.push_back(base);
    }
    for (const wxString& name : classes)
    {
        const auto found = declared.find(name);
        if (found == declared.end())
            continue;
        for (const wxString& file : found->second)
        {
            wxFFile in(file, wxT("rb"));
            wxString text;
            if (!in.IsOpened() || !in.ReadAll(&text, wxConvISO8859_1))
                continue;
            for (wxString line : wxSplit(text, wxT('\n'), wxT('\0')))
            {
                wxString rest;
                if (!line.Trim(false).StartsWith(wxT("#define wx"), &rest))
                    continue;
                const wxString macro = wxT("wx") + rest.BeforeFirst(wxT(' ')).BeforeFirst(wxT('\t'));
                const wxString value = rest.AfterFirst(wxT(' ')).Trim(false);
                // A value: a number or names joined, not a function-like
                // macro nor an identifier or event.
                if (macro.Contains(wxT("(")) || value.empty() || PrefixOf(macro) == wxT("wxID_") ||
                    PrefixOf(macro) == wxT("wxEVT_") || HeaderNames().count(macro) == 0)
                    continue;
                prefixes.insert(PrefixOf(macro));
            }
        }
    }
    return prefixes;
}

// The XRC classes the element kinds read and the window classes of the
// records, each once, with the element class that reads it (empty for
// none).
std::vector<std::pair<wxString, wxString>> ClassesToHold()
{
    std::map<wxString, wxString> readers;
    std::vector<std::pair<wxString, wxString>> classes;
    for (const wbElementKind& kind : wbGetElementKinds())
        for (const wxString& className : wxSplit(wxString::FromUTF8(kind.GetXRCReading().m_classes), wxT('|')))
            if (!className.empty() && !readers.count(className))
                readers[className] = kind.GetXRCReading().m_elementClass;
    std::set<wxString> seen;
    auto add = [&](const wxString& className) {
        if (className.StartsWith(wxT("wx")) && seen.insert(className).second)
            classes.push_back({className, readers.count(className) ? readers[className] : wxString()});
    };
    for (const wbToolkitClass& record : wbGetToolkitClasses())
        add(record.m_className);
    for (const auto& reader : readers)
        add(reader.first);
    return classes;
}


std::vector<wxString> StyleCandidates(const wxString& className, const wxString& elementClass)
{
    // The prefixes of the names the program knows for the class.
    std::set<wxString> prefixes = {wxT("wxALIGN_")};
    wxString defaultStyle;
    wbXRCLoaderDefaultStyle(nullptr, className, defaultStyle);
    for (const wxString& name : wxSplit(defaultStyle, wxT('|'), wxT('\0')))
        prefixes.insert(PrefixOf(name));
    const wbToolkitClass* record = wbFindToolkitClass(className);
    if (record && record->m_styles)
        for (const wxString& name : wxSplit(record->m_styles, wxT(' '), wxT('\0')))
            prefixes.insert(PrefixOf(name));
    if (!elementClass.empty())
        if (std::unique_ptr<wbProxy> element{MakeElement(elementClass, nullptr)})
        {
            const wbProperties& properties = element->GetProperties();
            for (size_t i = 0; i < properties.GetCount(); ++i)
                if (properties.GetNth(i)->GetStyleGroup() == wbSTYLES_WINDOW_STYLE)
                    prefixes.insert(PrefixOf(properties.GetNth(i)->GetName().Strip(wxString::both)));
        }
    // A family of styles is a few names; a larger one (key codes, system
    // colours, art identifiers) is none.
    for (const wxString& prefix : DeclaredStylePrefixes(className))
        if (std::count_if(HeaderNames().begin(), HeaderNames().end(),
                          [&prefix](const wxString& name) { return name.StartsWith(prefix); }) <= 40)
            prefixes.insert(prefix);
    prefixes.erase(wxString());
    // Names the loader reads for a tag of the class's own are no styles
    // (a wizard's picture placement).
    std::set<wxString> tagNames;
    if (record)
        for (const wbKeptTagNames& tag : record->m_keptNames)
            for (const wxString& name : wxSplit(tag.m_names, wxT(' '), wxT('\0')))
                tagNames.insert(name);
    std::vector<wxString> candidates;
    for (const wxString& name : HeaderNames())
        if (prefixes.count(PrefixOf(name)) && !tagNames.count(name))
            candidates.push_back(name);
    return candidates;
}
}  // namespace fwtest
