#include "custom/definitionstore.h"

#include "base/files/textconfig.h"
#include "base/files/textfile.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sstream.h>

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

// The file's text, decoded as the store decodes it (see
// wbDecodeConfigText). False when there is no file to read, or when it is
// larger than a definitions file may be or does not decode (told when tell
// is set).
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
    bool undecodable = false;
    text = wbDecodeConfigText(bytes, nullptr, &undecodable);
    if (undecodable && tell)
        wxLogError(_("%s: the file begins with the byte-order mark of UTF-16 or UTF-32 but does not decode whole in that form; it was not read."),
                   path);
    return !undecodable;
}

// The blanks wxString::Trim takes off.
bool IsTrimSpace(wxChar c)
{
    return c == wxT(' ') || c == wxT('\t') || c == wxT('\n') || c == wxT('\v') || c == wxT('\f') || c == wxT('\r');
}

// The key of an entry line, its escapes taken out and without the mark of
// a key that may not be changed ("!"); empty for any other line.
wxString EntryKey(const wxString& line)
{
    const wxChar* p = line.wx_str();
    const wxChar* const end = p + line.length();
    while (p < end && IsTrimSpace(*p))
        ++p;
    if (p == end || *p == wxT(';') || *p == wxT('#') || *p == wxT('['))
        return wxString();
    if (*p == wxT('!'))
        ++p;
    wxString key;
    for (; p < end && *p != wxT('=') && !wxIsspace(*p); ++p)
    {
        if (*p == wxT('\\') && p + 1 < end)
            ++p;
        key += *p;
    }
    return key;
}

// Whether a line of a definitions file is one the store reads as it is
// meant: a comment, a group header ("[Name]", backslash escapes allowed) or
// an entry ("Key=Value", a quoted value closed by its only unescaped quote).
// false with the reason otherwise. The line is looked at in place: a file
// of a million lines should not cost a million copies.
bool CheckStoreLine(const wxChar* const data, size_t length, wxString& reason)
{
    size_t begin = 0, end = length;
    if (std::find(data, data + end, wxT('\0')) != data + end)
    {
        reason = _("it holds a NUL character");
        return false;
    }
    while (begin < end && IsTrimSpace(data[begin]))
        ++begin;
    while (end > begin && IsTrimSpace(data[end - 1]))
        --end;
    if (begin == end || data[begin] == wxT(';') || data[begin] == wxT('#'))
        return true;
    size_t i = begin;
    if (const wxChar* open = wbConfigHeaderOpen(data + begin, data + end))
    {
        // The header as the store's reader takes it.
        const wxChar* close = wbConfigHeaderClose(open, data + end);
        if (close == data + end)
        {
            reason = _("the group header has no closing ']'");
            return false;
        }
        if (wbConfigHeaderLevels(open + 1, close) > wbCONFIG_GROUP_DEPTH_LIMIT)
        {
            reason = wxString::Format(_("the group header nests more than %d levels"),
                                      (int)wbCONFIG_GROUP_DEPTH_LIMIT);
            return false;
        }
        size_t rest = close - data + 1;
        while (rest < end && IsTrimSpace(data[rest]))
            ++rest;
        if (rest < end && data[rest] != wxT(';') && data[rest] != wxT('#'))
        {
            reason = _("text follows the group header");
            return false;
        }
        return true;
    }
    for (; i < end && data[i] != wxT('=') && !wxIsspace(data[i]); ++i)
        if (data[i] == wxT('\\'))
            ++i;
    while (i < end && wxIsspace(data[i]))
        ++i;
    if (i >= end || data[i] != wxT('='))
    {
        reason = _("'=' expected");
        return false;
    }
    size_t value = i + 1;
    while (value < end && IsTrimSpace(data[value]))
        ++value;
    if (value == end || data[value] != wxT('"'))
        return true;
    for (size_t n = value + 1; n < end; ++n)
    {
        if (data[n] == wxT('\\'))
            ++n;
        else if (data[n] == wxT('"') && n + 1 != end)
        {
            reason = _("a quote inside the quoted value");
            return false;
        }
        else if (data[n] == wxT('"'))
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
    // Only header lines are taken out of the text: a file of many keys
    // costs one look at each line's first characters.
    const wxChar* const data = text.wx_str();
    const size_t size = text.length();
    for (size_t start = 0, next; start < size; start = next)
    {
        const size_t end = wbConfigLineEnd(data, size, start, next);
        size_t first = start;
        while (first < end && wxIsspace(data[first]))
            ++first;
        if (first < end && data[first] == wxT('['))
        {
            wxString name = HeaderName(wxString(data + first, end - first));
            if (!name.empty())
                headers.Add(name.StartsWith(wxT("/")) ? name.Mid(1) : name);
        }
    }
    return headers;
}

wxArrayString wbOrderedGroups(wxConfigBase& store, const wxArrayString& headers)
{
    // Names are matched without regard to letter case through a table, so
    // that a file of many groups takes one pass over its headers.
    wxArrayString enumerated;
    enumerated.Alloc(store.GetNumberOfGroups());
    std::unordered_map<wxString, size_t> known;
    known.reserve(enumerated.GetCount());
    wxString group;
    long cookie = 0;
    for (bool more = store.GetFirstGroup(group, cookie); more; more = store.GetNextGroup(group, cookie))
    {
        known.emplace(group.Lower(), enumerated.size());
        enumerated.Add(group);
    }

    wxString parent = store.GetPath();
    if (parent.StartsWith(wxT("/")))
        parent = parent.Mid(1);
    const wxString prefix = parent.empty() ? wxString() : parent + wxT("/");

    wxArrayString ordered;
    ordered.Alloc(enumerated.size());
    std::vector<bool> taken(enumerated.size(), false);
    for (const wxString& header : headers)
    {
        if (header.length() <= prefix.length() ||
            (header.compare(0, prefix.length(), prefix) != 0 && header.Left(prefix.length()).CmpNoCase(prefix) != 0))
            continue;
        const wxString child = header.Mid(prefix.length()).BeforeFirst(wxT('/'));
        auto found = known.find(child.Lower());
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

std::unique_ptr<wxConfigBase> wbOpenDefinitionStore(const wxString& path, bool* clean)
{
    std::unique_ptr<wxConfigBase> store;
    if (clean)
        *clean = true;
    wxString text;
    if (wxFileName::FileExists(path) && wxFileName::GetSize(path).GetValue() > (unsigned long long)wbDEFINITION_FILE_LIMIT)
    {
        ReadFileText(path, text, true);
        if (clean)
            *clean = false;
    }
    else if (!ReadFileText(path, text, true))
    {
        // A file there that could not be read is kept as it is.
        if (clean && wxFileName::FileExists(path))
            *clean = false;
    }
    else
    {
        // Most files hold only lines the store reads as meant and no key
        // twice: the store then reads the text as it stands. Lines and
        // headers are taken as the store's reader takes them.
        bool lines = true;
        wxString reason;
        for (size_t start = 0, next, size = text.length(); lines && start < size; start = next)
        {
            const size_t end = wbConfigLineEnd(text.wx_str(), size, start, next);
            lines = CheckStoreLine(text.wx_str() + start, end - start, reason);
        }
        if (lines)
        {
            wxLogNull quiet;
            std::unique_ptr<wbTextConfig> plain = wbTextConfig::FromText(text);
            if (plain->IsClean() && !plain->HadRepeatedKeys())
                store = std::move(plain);
        }
    }
    if (!store && !text.empty())
    {
        // The store's own parser names no file, and takes the last value of
        // a key given twice: each line it would not read as meant is told
        // here, by file and line, and left out (its number kept).
        // The line of each key of each group: the first is kept (names
        // compared without regard to letter case, as the store compares
        // them).
        std::unordered_map<std::wstring, size_t> firstLines;
        std::wstring group;
        wxString kept;
        bool dropped = false;
        const wxChar* const data = text.wx_str();
        const size_t size = text.length();
        size_t n = 0;
        for (size_t start = 0; start < size; ++n)
        {
            size_t next;
            const size_t length = wbConfigLineEnd(data, size, start, next) - start;
            const wxString line(data + start, length);
            const size_t lineStart = start;
            start = next;
            wxString reason;
            if (CheckStoreLine(line.wx_str(), length, reason))
            {
                size_t first = 0;
                while (first < length && wxIsspace(data[lineStart + first]))
                    ++first;
                if (first < length && data[lineStart + first] == wxT('['))
                {
                    const wxString header = HeaderName(line);
                    if (!header.empty())
                        group = (header.StartsWith(wxT("/")) ? header.Mid(1).Lower() : header.Lower()).ToStdWstring();
                }
                const wxString key = EntryKey(line);
                bool keep = key.empty();
                if (!keep)
                {
                    std::wstring name = group;
                    name += L'\n';
                    name += key.Lower().ToStdWstring();
                    auto found = firstLines.emplace(std::move(name), n + 1);
                    keep = found.second;
                    if (!keep)
                        reason = wxString::Format(_("the key %s was given before, on line %zu"), key,
                                                  found.first->second);
                }
                if (keep)
                {
                    if (dropped)
                        kept << line << wxT("\n");
                    continue;
                }
            }
            wxLogError(_("%s, line %zu: %s; the line was not read."), path, n + 1, reason);
            if (clean)
                *clean = false;
            if (!dropped)
            {
                // The lines before this one go as they are; this one is
                // left empty.
                dropped = true;
                kept = text.Left(lineStart);
            }
            kept << wxT("\n");
        }
        store = wbTextConfig::FromText(dropped ? kept : text);
    }
    if (!store)
        store = wbTextConfig::FromText(wxString());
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
