#include "custom/definitionstore.h"

#include "base/files/textfile.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>

namespace
{
// A header line's name with the store's backslash escapes taken out; empty
// when the line is no header.
wxString HeaderName(const wxString& line)
{
    wxString text = line;
    text.Trim(false);
    if (!text.StartsWith(wxT("[")))
        return wxString();
    wxString name;
    for (size_t i = 1; i < text.length(); ++i)
    {
        const wxChar c = text[i];
        if (c == wxT('\\') && i + 1 < text.length())
            name += text[++i];
        else if (c == wxT(']'))
            return name;
        else
            name += c;
    }
    return wxString();
}

// The file's text, decoded as the store decodes it: a byte-order mark
// decides, else UTF-8. False when there is no file to read, or when it is
// larger than a definitions file may be (told when tell is set).
bool ReadFileText(const wxString& path, wxString& text, bool tell = false)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxFile file(path);
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    if (length < 0)
        return false;
    if (length > wbDEFINITION_FILE_LIMIT)
    {
        if (tell)
            wxLogError(_("%s: the file holds %lld bytes, more than the %lld bytes a definitions file may hold; it was not read."),
                       path, (long long)length, (long long)wbDEFINITION_FILE_LIMIT);
        return false;
    }
    std::string bytes((size_t)length, '\0');
    if (file.Read(&bytes[0], bytes.size()) != (ssize_t)bytes.size())
        return false;
    text = wxString(bytes.data(), wxConvAuto(), bytes.size());
    return true;
}

// The key of an entry line, its escapes taken out and without the mark of
// a key that may not be changed ("!"); empty for any other line.
wxString EntryKey(const wxString& line)
{
    wxString text = line;
    text.Trim(false);
    if (text.empty() || text[0] == wxT(';') || text[0] == wxT('#') || text[0] == wxT('['))
        return wxString();
    wxString key;
    for (size_t i = text[0] == wxT('!') ? 1 : 0; i < text.length() && text[i] != wxT('=') && !wxIsspace(text[i]); ++i)
    {
        if (text[i] == wxT('\\') && i + 1 < text.length())
            ++i;
        key += text[i];
    }
    return key;
}

// Whether a line of a definitions file is one the store reads as it is
// meant: a comment, a group header ("[Name]", backslash escapes allowed) or
// an entry ("Key=Value", a quoted value closed by its only unescaped quote).
// false with the reason otherwise.
bool CheckStoreLine(const wxString& line, wxString& reason)
{
    if (line.Find(wxT('\0')) != wxNOT_FOUND)
    {
        reason = _("it holds a NUL character");
        return false;
    }
    wxString text = line;
    text.Trim(false).Trim(true);
    if (text.empty() || text[0] == wxT(';') || text[0] == wxT('#'))
        return true;
    size_t i = 0;
    if (text[0] == wxT('['))
    {
        for (i = 1; i < text.length() && text[i] != wxT(']'); ++i)
            if (text[i] == wxT('\\'))
                ++i;
        if (i >= text.length())
        {
            reason = _("the group header has no closing ']'");
            return false;
        }
        int levels = 1;
        for (size_t n = 1; n < i; ++n)
            if (text[n] == wxT('/') && n > 1 && ++levels > wbDEFINITION_GROUP_DEPTH_LIMIT)
            {
                reason = wxString::Format(_("the group header nests more than %d levels"),
                                          wbDEFINITION_GROUP_DEPTH_LIMIT);
                return false;
            }
        wxString rest = text.Mid(i + 1);
        rest.Trim(false);
        if (!rest.empty() && rest[0] != wxT(';') && rest[0] != wxT('#'))
        {
            reason = _("text follows the group header");
            return false;
        }
        return true;
    }
    for (; i < text.length() && text[i] != wxT('=') && !wxIsspace(text[i]); ++i)
        if (text[i] == wxT('\\'))
            ++i;
    while (i < text.length() && wxIsspace(text[i]))
        ++i;
    if (i >= text.length() || text[i] != wxT('='))
    {
        reason = _("'=' expected");
        return false;
    }
    wxString value = text.Mid(i + 1);
    value.Trim(false);
    if (value.empty() || value[0] != wxT('"'))
        return true;
    for (size_t n = 1; n < value.length(); ++n)
    {
        if (value[n] == wxT('\\'))
            ++n;
        else if (value[n] == wxT('"') && n + 1 != value.length())
        {
            reason = _("a quote inside the quoted value");
            return false;
        }
        else if (value[n] == wxT('"'))
            return true;
    }
    reason = _("the quoted value has no closing quote");
    return false;
}
}  // namespace

wxArrayString wbReadGroupHeaders(const wxString& path)
{
    wxArrayString headers;
    wxString text;
    if (!ReadFileText(path, text))
        return headers;
    wxStringTokenizer lines(text, wxT("\r\n"));
    while (lines.HasMoreTokens())
    {
        wxString name = HeaderName(lines.GetNextToken());
        if (!name.empty())
            headers.Add(name.StartsWith(wxT("/")) ? name.Mid(1) : name);
    }
    return headers;
}

wxArrayString wbOrderedGroups(wxConfigBase& store, const wxArrayString& headers)
{
    // Names are matched without regard to letter case through a table, so
    // that a file of many groups takes one pass over its headers.
    wxArrayString enumerated;
    std::unordered_map<std::wstring, size_t> known;
    wxString group;
    long cookie = 0;
    for (bool more = store.GetFirstGroup(group, cookie); more; more = store.GetNextGroup(group, cookie))
    {
        known.emplace(group.Lower().ToStdWstring(), enumerated.size());
        enumerated.Add(group);
    }

    wxString parent = store.GetPath();
    if (parent.StartsWith(wxT("/")))
        parent = parent.Mid(1);
    const wxString prefix = parent.empty() ? wxString() : parent + wxT("/");

    wxArrayString ordered;
    std::vector<bool> taken(enumerated.size(), false);
    for (const wxString& header : headers)
    {
        if (header.length() <= prefix.length() ||
            (header.compare(0, prefix.length(), prefix) != 0 && header.Left(prefix.length()).CmpNoCase(prefix) != 0))
            continue;
        const wxString child = header.Mid(prefix.length()).BeforeFirst(wxT('/'));
        auto found = known.find(child.Lower().ToStdWstring());
        if (found != known.end() && !taken[found->second])
        {
            taken[found->second] = true;
            ordered.Add(enumerated[found->second]);
        }
    }
    for (size_t i = 0; i < enumerated.size(); ++i)
        if (!taken[i])
            ordered.Add(enumerated[i]);
    return ordered;
}

std::unique_ptr<wxFileConfig> wbOpenDefinitionStore(const wxString& path, bool* clean)
{
    std::unique_ptr<wxFileConfig> store;
    if (clean)
        *clean = true;
    wxString text;
    if (wxFileName::FileExists(path) && wxFileName::GetSize(path).GetValue() > (unsigned long long)wbDEFINITION_FILE_LIMIT)
    {
        ReadFileText(path, text, true);
        if (clean)
            *clean = false;
    }
    else if (ReadFileText(path, text))
    {
        // The store's own parser names no file, and meets some lines with a
        // toolkit assertion: each line it would not read as meant is told
        // here, by file and line, and left out (its number kept).
        wxArrayString lines = wxSplit(text, wxT('\n'), wxT('\0'));
        // The line of each key of each group: the store keeps the first
        // (names compared without regard to letter case, as it compares
        // them).
        std::map<wxString, size_t> firstLines;
        wxString group;
        for (size_t n = 0; n < lines.size(); ++n)
        {
            if (lines[n].EndsWith(wxT("\r")))
                lines[n].RemoveLast();
            wxString reason;
            if (CheckStoreLine(lines[n], reason))
            {
                const wxString header = HeaderName(lines[n]);
                if (!header.empty())
                    group = header.StartsWith(wxT("/")) ? header.Mid(1).Lower() : header.Lower();
                const wxString key = EntryKey(lines[n]);
                if (key.empty())
                    continue;
                auto first = firstLines.emplace(group + wxT("\n") + key.Lower(), n + 1);
                if (first.second)
                    continue;
                reason = wxString::Format(_("the key %s was given before, on line %zu"), key, first.first->second);
            }
            wxLogError(_("%s, line %zu: %s; the line was not read."), path, n + 1, reason);
            lines[n].clear();
            if (clean)
                *clean = false;
        }
        wxStringInputStream input(wxJoin(lines, wxT('\n'), wxT('\0')));
        store.reset(new wxFileConfig(input, wxConvUTF8));
    }
    if (!store)
        store = wbNewDefinitionStore();
    // %FILE%, %PARENT% and $(...) are the definitions' own texts.
    store->SetExpandEnvVars(false);
    return store;
}

std::unique_ptr<wxFileConfig> wbNewDefinitionStore()
{
    wxStringInputStream empty(wxEmptyString);
    std::unique_ptr<wxFileConfig> store(new wxFileConfig(empty, wxConvUTF8));
    store->SetExpandEnvVars(false);
    return store;
}

bool wbSaveDefinitionStore(wxFileConfig& store, const wxString& path)
{
    wxStringOutputStream text(nullptr, wxConvUTF8);
    if (!store.Save(text, wxConvUTF8))
        return false;
    return SafeSaveTextFileEx(path, text.GetString(), wxT("utf-8"), 0, false);
}

bool wbCheckStoreNames(const wxArrayString& names, const wxString& kind, wxString& problem)
{
    // The first name of each spelling without regard to letter case.
    std::unordered_map<std::wstring, size_t> seen;
    for (size_t i = 0; i < names.size(); ++i)
    {
        const wxString& name = names[i];
        if (name.empty() || name == wxT(".") || name == wxT("..") || name.Contains(wxT("/")))
        {
            problem = wxString::Format(_("The %s name \"%s\" cannot be stored: a name must not be "
                                         "empty, \".\" or \"..\", nor hold \"/\"."),
                                       kind, name);
            return false;
        }
        auto first = seen.emplace(name.Lower().ToStdWstring(), i);
        if (!first.second && names[first.first->second] != name)
        {
            problem = wxString::Format(_("The %s names \"%s\" and \"%s\" differ only in letter "
                                         "case, which the file cannot keep apart."),
                                       kind, names[first.first->second], name);
            return false;
        }
    }
    return true;
}
