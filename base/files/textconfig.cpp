#include "base/files/textconfig.h"

#include "base/files/filereplace.h"

#include <algorithm>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include <wx/base64.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

namespace
{
// Names compare as the toolkit's store compares them: character by
// character through the C library's lower case.
bool FoldLess(const wxString& a, const wxString& b)
{
    const wxChar* p = a.wx_str();
    const wxChar* q = b.wx_str();
    for (const wxChar *pEnd = p + a.length(), *qEnd = q + b.length();; ++p, ++q)
    {
        if (q == qEnd)
            return false;
        if (p == pEnd)
            return true;
        if (*p == *q)
            continue;
        const wxChar x = (wxChar)wxTolower(*p), y = (wxChar)wxTolower(*q);
        if (x != y)
            return x < y;
    }
}

// Whether the names are equal but for letter case.
bool FoldEqual(const wxString& a, const wxChar* b, size_t length)
{
    if (a.length() != length)
        return false;
    const wxChar* p = a.wx_str();
    for (size_t i = 0; i < length; ++i)
        if (p[i] != b[i] && wxTolower(p[i]) != wxTolower(b[i]))
            return false;
    return true;
}

// A hash of the name that names equal but for letter case share.
size_t FoldHash(const wxChar* name, size_t length)
{
    size_t hash = 14695981039346656037ull;
    for (const wxChar* p = name, *end = p + length; p < end; ++p)
        hash = (hash ^ (size_t)(*p < 0x80 && !(*p >= wxT('A') && *p <= wxT('Z')) ? *p : (wxChar)wxTolower(*p))) * 1099511628211ull;
    return hash;
}

// A key or group name with its backslashes taken out (each keeps the
// character after it; a last one goes).
wxString FilterInName(const wchar_t* begin, const wchar_t* end)
{
    wxString name;
    name.reserve(end - begin);
    for (const wchar_t* p = begin; p < end; ++p)
    {
        if (*p == L'\\' && ++p == end)
            break;
        name += *p;
    }
    return name;
}

// A value as the file writes it: \n, \r, \t and \\ escaped, and in double
// quotes (with \" inside) when it begins with white space or a quote.
wxString FilterOutValue(const wxString& value)
{
    if (value.empty())
        return value;
    wxString text;
    text.reserve(value.length() + 2);
    const bool quote = wxIsspace(value[0]) || value[0] == wxT('"');
    if (quote)
        text += wxT('"');
    for (wxUniChar c : value)
    {
        switch (c.GetValue())
        {
        case wxT('\n'): text += wxT("\\n"); break;
        case wxT('\r'): text += wxT("\\r"); break;
        case wxT('\t'): text += wxT("\\t"); break;
        case wxT('\\'): text += wxT("\\\\"); break;
        case wxT('"'): text += quote ? wxT("\\\"") : wxT("\""); break;
        default: text += c;
        }
    }
    if (quote)
        text += wxT('"');
    return text;
}

// The value of an entry line's text: escapes taken out, an opening quote
// and its closing one dropped; unknown escapes and a last backslash go.
wxString FilterInValue(const wchar_t* begin, const wchar_t* end)
{
    wxString value;
    if (begin == end)
        return value;
    value.reserve(end - begin);
    const wchar_t* p = begin;
    const bool quoted = *p == L'"';
    if (quoted)
        ++p;
    for (; p < end; ++p)
    {
        if (*p == L'\\')
        {
            if (++p == end)
                break;
            switch (*p)
            {
            case L'n': value += wxT('\n'); break;
            case L'r': value += wxT('\r'); break;
            case L't': value += wxT('\t'); break;
            case L'\\': value += wxT('\\'); break;
            case L'"': value += wxT('"'); break;
            default: break;
            }
        }
        else if (*p != L'"' || !quoted)
            value += *p;
    }
    return value;
}

// A name as the file writes it: every character but letters, digits and
// "@_/-!.*%()" after a backslash.
wxString FilterOutName(const wxString& name)
{
    wxString text;
    text.reserve(name.length());
    for (wxUniChar c : name)
    {
        if (!wxIsalnum(c) && !wxStrchr(wxT("@_/-!.*%()"), (wxChar)c.GetValue()))
            text += wxT('\\');
        text += c;
    }
    return text;
}

// Whether the text is a name that FilterOutName leaves as it is; with
// path, a path of such names that the store takes as it stands.
bool IsPlainName(const wchar_t* begin, const wchar_t* end, bool path)
{
    const wchar_t* part = begin;
    for (const wchar_t* p = begin; p <= end; ++p)
    {
        if (p == end || (path && *p == L'/'))
        {
            const size_t length = p - part;
            if (path && (length == 0 || (part[0] == L'.' && (length == 1 || (length == 2 && part[1] == L'.')))))
                return false;
            part = p + 1;
        }
        else if (!wxIsalnum(*p) && !wxStrchr(wxT("@_-!.*%()"), *p))
            return false;
    }
    return true;
}

// Appends the text as UTF-8.
void AppendConfigUtf8(std::string& out, const wxString& text)
{
    for (const wchar_t* p = text.wx_str(), *end = p + text.length(); p < end; ++p)
    {
        const unsigned long c = (unsigned long)*p;
        if (c < 0x80)
            out += (char)c;
        else if (c < 0x800)
        {
            out += (char)(0xc0 | (c >> 6));
            out += (char)(0x80 | (c & 0x3f));
        }
        else if (c < 0x10000)
        {
            out += (char)(0xe0 | (c >> 12));
            out += (char)(0x80 | ((c >> 6) & 0x3f));
            out += (char)(0x80 | (c & 0x3f));
        }
        else
        {
            out += (char)(0xf0 | (c >> 18));
            out += (char)(0x80 | ((c >> 12) & 0x3f));
            out += (char)(0x80 | ((c >> 6) & 0x3f));
            out += (char)(0x80 | (c & 0x3f));
        }
    }
}

// How a line ends: 'n' at LF, 'c' at CR LF, 'r' at a CR alone, 0 at the
// end of the text.
char ConfigLineEndKind(const wchar_t* data, size_t end, size_t next)
{
    return next == end ? 0 : data[end] == L'\n' ? 'n' : next - end == 2 ? 'c' : 'r';
}

// The line end of that kind (LF for none).
const char* ConfigLineEndText(char kind)
{
    return kind == 'c' ? "\r\n" : kind == 'r' ? "\r" : "\n";
}

// The header line the store writes for a group of that absolute path.
wxString HeaderLine(const wxString& path)
{
    return wxT("[") + FilterOutName(path.Mid(1)) + wxT("]");
}

// The byte-order marks of UTF-32 and UTF-16 that decide a configuration
// file's form, the longer first (the mark of UTF-32LE begins as UTF-16LE's).
struct ConfigMark
{
    const char* bytes;
    size_t length;
    const wxMBConv& conv;
};

const std::vector<ConfigMark>& ConfigMarks()
{
    static wxMBConvUTF32LE utf32le;
    static wxMBConvUTF32BE utf32be;
    static wxMBConvUTF16LE utf16le;
    static wxMBConvUTF16BE utf16be;
    static const std::vector<ConfigMark> marks = {
        {"\xff\xfe\0\0", 4, utf32le},
        {"\0\0\xfe\xff", 4, utf32be},
        {"\xff\xfe", 2, utf16le},
        {"\xfe\xff", 2, utf16be},
    };
    return marks;
}

bool HasConfigMark(const std::string& bytes)
{
    for (const ConfigMark& mark : ConfigMarks())
        if (bytes.compare(0, mark.length, mark.bytes, mark.length) == 0)
            return true;
    return false;
}

// The text of a file that begins with one of the marks, when the rest
// decodes whole in that form to characters (no half of a surrogate pair,
// nothing past U+10FFFF) of which one at least is below U+0080, as in any
// text of groups and keys: text in single bytes that happens to begin
// with the same two bytes ("\xff\xfe" is "ÿþ" in Latin-1) holds none once
// read as UTF-16. False for any other file.
bool DecodeMarkedConfigText(const std::string& bytes, wxString& text)
{
    for (const ConfigMark& mark : ConfigMarks())
    {
        if (bytes.compare(0, mark.length, mark.bytes, mark.length) != 0)
            continue;
        // The longest mark that matches decides: UTF-32LE that does not
        // decode is not read as UTF-16LE beginning with a NUL character.
        const char* const body = bytes.data() + mark.length;
        const size_t size = bytes.size() - mark.length;
        if (size == 0)
        {
            text.clear();
            return true;
        }
        const size_t length = mark.conv.ToWChar(nullptr, 0, body, size);
        if (length == wxCONV_FAILED)
            return false;
        std::wstring decoded(length, L'\0');
        if (mark.conv.ToWChar(&decoded[0], length, body, size) == wxCONV_FAILED)
            return false;
        bool ascii = false;
        bool good = true;
        for (const wchar_t c : decoded)
        {
            const unsigned long code = static_cast<unsigned long>(c);
            ascii = ascii || code < 0x80;
            good = good && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
        }
        if (!good || !ascii)
            return false;
        text.assign(decoded.data(), decoded.size());
        return true;
    }
    return false;
}
}  // namespace

struct wbTextConfigEntry
{
    wxString name;
    wxString value;
    bool immutable = false;
    bool hasValue = false;
    // Whether the local file holds a line of it.
    bool local = false;
};

// One line of a group's part of the local file: an entry, or a text kept
// as it is (a comment, a blank line, a line not understood). An entry's
// line keeps the file's text while the value is the one read, when that
// text is not the one the store would write; most lines need none.
struct wbTextConfigLine
{
    wbTextConfigEntry* entry;
    std::unique_ptr<wxString> text;
    // The file's bytes of a line read as Latin-1, written back as they are
    // while the line is not changed.
    std::unique_ptr<std::string> bytes;
    // How the line ended in the file (see ConfigLineEndKind); 0 for a
    // new line or the last one, which end as the file's first line ended.
    char end = 0;

    bool HasText() const { return text && !text->empty(); }
    void SetText(const wxString& line) { text.reset(line.empty() ? nullptr : new wxString(line)); }
};

namespace
{
// Named things of one level: in the order they came, found by name without
// regard to letter case (through a table once there are more than a few),
// and listed in the toolkit's order on demand.
template <class T>
class NamedList
{
public:
    size_t size() const { return m_items.size(); }
    const std::vector<std::unique_ptr<T>>& items() const { return m_items; }

    T* Find(const wxString& name) const { return Find(name.wx_str(), name.length()); }
    T* Find(const wxChar* name, size_t length) const
    {
        if (!m_index)
        {
            for (const auto& item : m_items)
                if (FoldEqual(item->name, name, length))
                    return item.get();
            return nullptr;
        }
        auto range = m_index->equal_range(FoldHash(name, length));
        for (auto at = range.first; at != range.second; ++at)
            if (FoldEqual(at->second->name, name, length))
                return at->second;
        return nullptr;
    }

    T* Add(std::unique_ptr<T> item)
    {
        T* added = item.get();
        m_items.push_back(std::move(item));
        m_sorted.reset();
        if (m_index)
            m_index->emplace(FoldHash(added->name.wx_str(), added->name.length()), added);
        else if (m_items.size() > kLinear)
        {
            m_index.reset(new std::unordered_multimap<size_t, T*>);
            for (const auto& each : m_items)
                m_index->emplace(FoldHash(each->name.wx_str(), each->name.length()), each.get());
        }
        return added;
    }

    // Takes every item out; the caller owns them.
    std::vector<std::unique_ptr<T>> TakeAll()
    {
        m_index.reset();
        m_sorted.reset();
        std::vector<std::unique_ptr<T>> items;
        items.swap(m_items);
        return items;
    }

    // Takes the item out; the caller owns it.
    std::unique_ptr<T> Remove(T* item)
    {
        std::unique_ptr<T> removed;
        auto at = std::find_if(m_items.begin(), m_items.end(),
                               [item](const std::unique_ptr<T>& each) { return each.get() == item; });
        if (at == m_items.end())
            return removed;
        removed = std::move(*at);
        m_items.erase(at);
        m_sorted.reset();
        Unindex(item);
        return removed;
    }

    void Rename(T* item, const wxString& name)
    {
        Unindex(item);
        item->name = name;
        if (m_index)
            m_index->emplace(FoldHash(name.wx_str(), name.length()), item);
        m_sorted.reset();
    }

    // The item at the position in the toolkit's order, or null.
    const T* Sorted(size_t n) const
    {
        if (!m_sorted)
        {
            m_sorted.reset(new std::vector<T*>);
            m_sorted->reserve(m_items.size());
            for (const auto& item : m_items)
                m_sorted->push_back(item.get());
            std::sort(m_sorted->begin(), m_sorted->end(), [](const T* a, const T* b) { return FoldLess(a->name, b->name); });
        }
        return n < m_sorted->size() ? (*m_sorted)[n] : nullptr;
    }

private:
    void Unindex(T* item)
    {
        if (!m_index)
            return;
        auto range = m_index->equal_range(FoldHash(item->name.wx_str(), item->name.length()));
        for (auto at = range.first; at != range.second; ++at)
            if (at->second == item)
            {
                m_index->erase(at);
                break;
            }
    }

    // Few names are looked through; more are hashed.
    static const size_t kLinear = 8;
    std::vector<std::unique_ptr<T>> m_items;
    std::unique_ptr<std::unordered_multimap<size_t, T*>> m_index;
    mutable std::unique_ptr<std::vector<T*>> m_sorted;
};
}  // namespace

struct wbTextConfigGroup
{
    wxString name;
    wbTextConfigGroup* parent = nullptr;
    NamedList<wbTextConfigGroup> groups;
    NamedList<wbTextConfigEntry> entries;
    std::vector<wbTextConfigLine> lines;
    // Whether the text written holds a header of the group, and the
    // file's own header line while the group keeps its path, when it is
    // not the one the store would write.
    bool header = false;
    std::unique_ptr<wxString> headerText;
    // The file's bytes of a header line read as Latin-1, kept as headerText.
    std::unique_ptr<std::string> headerBytes;
    // How the header's line ended in the file, as wbTextConfigLine::end.
    char headerEnd = 0;
    // The group's place in the store's sequence, or -1.
    long sequence = -1;

    wbTextConfigGroup() = default;
    // Groups nest as deep as a program's paths name them: the groups below
    // are taken apart level by level, not each by its parent's destructor.
    ~wbTextConfigGroup()
    {
        std::vector<std::unique_ptr<wbTextConfigGroup>> below = groups.TakeAll();
        while (!below.empty())
        {
            std::unique_ptr<wbTextConfigGroup> group = std::move(below.back());
            below.pop_back();
            for (auto& child : group->groups.TakeAll())
                below.push_back(std::move(child));
        }
    }
    wbTextConfigGroup(const wbTextConfigGroup&) = delete;
    wbTextConfigGroup& operator=(const wbTextConfigGroup&) = delete;

    wxString FullName() const
    {
        std::vector<const wbTextConfigGroup*> path;
        for (const wbTextConfigGroup* group = this; group->parent; group = group->parent)
            path.push_back(group);
        wxString full;
        for (auto at = path.rbegin(); at != path.rend(); ++at)
            full << wxT("/") << (*at)->name;
        return full;
    }
    bool IsEmpty() const { return groups.size() == 0 && entries.size() == 0; }
};

namespace
{
// Every group below the group (not itself), each before the ones below it.
std::vector<wbTextConfigGroup*> GroupsBelow(const wbTextConfigGroup& group)
{
    std::vector<wbTextConfigGroup*> found;
    for (const auto& child : group.groups.items())
        found.push_back(child.get());
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& child : found[i]->groups.items())
            found.push_back(child.get());
    return found;
}

// The parts of an absolute path, as wxSplitPath takes them: empty ones left
// out, ".." taking back the one before, and "." left out but for being put
// before the next part's name. Each part is handed to part; back is called
// for each "..".
template <class Part, class Back>
void SplitConfigPath(const wxChar* data, size_t size, Part part, Back back)
{
    wxString current;
    for (size_t start = 0; start <= size;)
    {
        size_t end = start;
        while (end < size && data[end] != wxCONFIG_PATH_SEPARATOR)
            ++end;
        current.append(data + start, end - start);
        if (current == wxT(".."))
        {
            back();
            current.clear();
        }
        else if (!current.empty() && current != wxT("."))
        {
            part(current);
            current.clear();
        }
        start = end + 1;
    }
}
}  // namespace

size_t wbConfigLineEnd(const wchar_t* data, size_t size, size_t start, size_t& next)
{
    size_t end = start;
    while (end < size && data[end] != L'\n' && data[end] != L'\r')
        ++end;
    next = end == size ? end : data[end] == L'\r' && end + 1 < size && data[end + 1] == L'\n' ? end + 2 : end + 1;
    return end;
}

const wchar_t* wbConfigHeaderOpen(const wchar_t* begin, const wchar_t* end)
{
    while (begin < end && wxIsspace(*begin))
        ++begin;
    return begin < end && *begin == L'[' ? begin : nullptr;
}

const wchar_t* wbConfigHeaderClose(const wchar_t* open, const wchar_t* end)
{
    const wchar_t* close = open;
    for (;;)
    {
        if (++close >= end || *close == L']')
            break;
        if (*close == L'\\' && ++close >= end)
            break;
    }
    return close < end ? close : end;
}

size_t wbConfigHeaderLevels(const wchar_t* name, const wchar_t* end)
{
    if (IsPlainName(name, end, true))
        return std::count(name, end, L'/') + 1;
    const wxString path = FilterInName(name, end);
    size_t levels = 0;
    SplitConfigPath(path.wx_str(), path.length(), [&levels](const wxString&) { ++levels; },
                    [&levels]() {
                        if (levels > 0)
                            --levels;
                    });
    return levels;
}

wbTextConfig::wbTextConfig(const wxString& localPath, const wxString& globalPath, long style)
    : wxConfigBase(wxEmptyString, wxEmptyString, localPath, globalPath, style),
      m_localPath(localPath),
      m_globalPath(globalPath)
{
    Init();
}

std::unique_ptr<wbTextConfig> wbTextConfig::FromText(const wxString& text, long style)
{
    return std::unique_ptr<wbTextConfig>(new wbTextConfig(TextOnly(), text, style));
}

wbTextConfig::wbTextConfig(TextOnly, const wxString& text, long style)
    : wxConfigBase(wxEmptyString, wxEmptyString, wxEmptyString, wxEmptyString, style)
{
    m_root.reset(new wbTextConfigGroup);
    m_current = m_root.get();
    m_sequence.assign(1, m_root.get());
    m_root->sequence = 0;
    Parse(text, true, wxT("text"));
    m_current = m_root.get();
    m_path.clear();
}

wbTextConfig::~wbTextConfig()
{
    Flush();
}

void wbTextConfig::Init()
{
    m_root.reset(new wbTextConfigGroup);
    m_root->sequence = 0;
    m_sequence.assign(1, m_root.get());
    m_current = m_root.get();
    m_path.clear();
    m_mark.clear();
    m_eol = 0;
    m_deepLine = 0;
    m_deepFile.clear();
    m_undecodableFile.clear();
    if (!m_globalPath.empty())
        ReadFile(m_globalPath, false);
    if (!m_localPath.empty())
        ReadFile(m_localPath, true);
    m_current = m_root.get();
    m_path.clear();
    m_dirty = false;
}

void wbTextConfig::ReadFile(const wxString& path, bool local)
{
    if (!wxFileExists(path))
        return;
    wxFile file;
    {
        wxLogNull quiet;
        if (!file.Open(path))
        {
            wxLogError(_("can't open user configuration file '%s'."), path);
            m_clean = false;
            return;
        }
    }
    const wxFileOffset length = file.Length();
    std::string bytes(length > 0 ? (size_t)length : 0, '\0');
    if (length < 0 || (length > 0 && file.Read(&bytes[0], bytes.size()) != (ssize_t)bytes.size()))
    {
        wxLogError(_("can't read user configuration file '%s'."), path);
        m_clean = false;
        return;
    }
    if (local && bytes.compare(0, 3, "\xef\xbb\xbf") == 0)
        m_mark = bytes.substr(0, 3);
    std::vector<std::pair<size_t, std::string>> latin1;
    bool undecodable = false;
    const wxString text = wbDecodeConfigText(bytes, &latin1, &undecodable);
    bytes = std::string();
    if (undecodable)
    {
        // Nothing of it is read; its caller says what it makes of it.
        if (m_undecodableFile.empty())
            m_undecodableFile = path;
        return;
    }
    Parse(text, local, path, &latin1);
}

wxString wbDecodeConfigText(const std::string& bytes, std::vector<std::pair<size_t, std::string>>* latin1,
                            bool* undecodable)
{
    wxString text;
    if (undecodable)
        *undecodable = false;
    // A byte-order mark of UTF-16 or UTF-32 goes to the toolkit's strict
    // converter of that form, for the whole file. Anything else is read
    // here a line at a time, in one pass (the converter takes about a
    // second for ten megabytes): UTF-8, or, for a line that is not strict
    // UTF-8, Latin-1.
    if (DecodeMarkedConfigText(bytes, text))
        return text;
    if (HasConfigMark(bytes) && bytes.find('\0') != std::string::npos)
    {
        // Marked, and not text of single bytes (which holds no NUL byte) but
        // a file cut short or damaged: read line by line it would come back
        // as other text, and written back the user's lines would be lost.
        text.clear();
        if (undecodable)
            *undecodable = true;
        return text;
    }
    const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const unsigned char* const end = p + bytes.size();
    if (bytes.size() >= 3 && p[0] == 0xef && p[1] == 0xbb && p[2] == 0xbf)
        p += 3;
    text.reserve(end - p);
    for (size_t number = 1; p < end; ++number)
    {
        const unsigned char* const line = p;
        const size_t lineStart = text.length();
        bool utf8 = true;
        while (p < end && *p != '\n' && *p != '\r')
        {
            const unsigned char c = *p;
            if (c < 0x80)
            {
                text += (wchar_t)c;
                ++p;
                continue;
            }
            const int more = c >= 0xc2 && c <= 0xdf ? 1 : c >= 0xe0 && c <= 0xef ? 2 : c >= 0xf0 && c <= 0xf4 ? 3 : -1;
            // No lead byte (0xff, say) has no bits of the code to give.
            unsigned long code = more > 0 ? c & (0x3f >> more) : 0;
            bool good = more > 0 && end - p > more;
            for (int i = 1; i <= more && good; ++i)
            {
                good = (p[i] & 0xc0) == 0x80;
                code = (code << 6) | (p[i] & 0x3f);
            }
            // No over-long forms, no surrogates, nothing past U+10FFFF.
            if (!good || (more == 2 && code < 0x800) || (more == 3 && (code < 0x10000 || code > 0x10ffff)) ||
                (code >= 0xd800 && code <= 0xdfff))
            {
                utf8 = false;
                break;
            }
            text += (wchar_t)code;
            p += more + 1;
        }
        if (!utf8)
        {
            text.Truncate(lineStart);
            p = line;
            while (p < end && *p != '\n' && *p != '\r')
                text += (wchar_t)*p++;
            if (latin1)
                latin1->emplace_back(number, std::string(reinterpret_cast<const char*>(line), p - line));
        }
        if (p < end)
        {
            const bool crlf = *p == '\r' && p + 1 < end && p[1] == '\n';
            text += (wchar_t)*p++;
            if (crlf)
                text += (wchar_t)*p++;
        }
    }
    return text;
}

void wbTextConfig::Parse(const wxString& text, bool local, const wxString& name,
                         std::vector<std::pair<size_t, std::string>>* latin1)
{
    m_current = m_root.get();
    m_path.clear();
    const wchar_t* const data = text.wx_str();
    const size_t size = text.length();
    size_t number = 0;
    size_t nextLatin1 = 0;
    // After a header that is not read, the lines up to the next header
    // that is are not read either.
    bool unread = false;
    for (size_t start = 0; start < size;)
    {
        size_t next;
        const size_t end = wbConfigLineEnd(data, size, start, next);
        ++number;
        const wchar_t* const begin = data + start;
        const char lineEnd = ConfigLineEndKind(data, end, next);
        if (local && !m_eol)
            m_eol = lineEnd;
        // The store reads a line up to a NUL character in it.
        const wchar_t* const stop = std::find(begin, data + end, L'\0');
        // The bytes of a line read as Latin-1, to be kept with the line.
        std::unique_ptr<std::string> bytes;
        if (latin1 && nextLatin1 < latin1->size() && (*latin1)[nextLatin1].first == number)
            bytes.reset(new std::string(std::move((*latin1)[nextLatin1++].second)));
        auto keep = [&]() {
            if (local)
            {
                m_current->lines.push_back(wbTextConfigLine{nullptr, nullptr, std::move(bytes), lineEnd});
                m_current->lines.back().text.reset(new wxString(begin, data + end - begin));
            }
        };
        start = next;

        const wchar_t* p = begin;
        while (p < stop && wxIsspace(*p))
            ++p;
        if (p == stop || *p == L';' || *p == L'#')
        {
            keep();
            continue;
        }
        if (*p == L'[')
        {
            const wchar_t* close = wbConfigHeaderClose(p, stop);
            if (close >= stop)
            {
                wxLogError(_("file '%s': unexpected character %c at line %zu."), name,
                           close < data + end ? *close : wxT(' '), number);
                m_clean = false;
                keep();
                continue;
            }
            if (wbConfigHeaderLevels(p + 1, close) > wbCONFIG_GROUP_DEPTH_LIMIT)
            {
                if (!m_deepLine)
                {
                    m_deepLine = number;
                    m_deepFile = name;
                }
                m_clean = false;
                unread = true;
                keep();
                continue;
            }
            unread = false;
            const bool plain = IsPlainName(p + 1, close, true);
            wbTextConfigGroup* group = plain ? ResolvePlain(p + 1, close)
                                             : Resolve(wxT("/") + FilterInName(p + 1, close), true, nullptr);
            m_current = group;
            if (local && group != m_root.get() && !group->header)
            {
                group->header = true;
                // A header keeps its text unless it is the one the store
                // would write, the path spelt as the groups are.
                if (p != begin || close + 1 != data + end || !plain ||
                    group->FullName().compare(1, wxString::npos, p + 1, close - p - 1) != 0)
                    group->headerText.reset(new wxString(begin, data + end - begin));
                group->headerBytes = std::move(bytes);
                group->headerEnd = lineEnd;
                JoinSequence(*group);
            }
            else
                keep();
            for (const wchar_t* rest = close + 1; rest < stop; ++rest)
            {
                if (*rest == L'#' || *rest == L';')
                    break;
                if (*rest != L' ' && *rest != L'\t')
                {
                    wxLogWarning(_("file '%s', line %zu: '%s' ignored after group header."), name, number,
                                 wxString(rest, stop - rest));
                    m_clean = false;
                    break;
                }
            }
            continue;
        }
        if (unread)
        {
            keep();
            continue;
        }

        const wchar_t* q = p;
        while (q < stop && *q != L'=')
        {
            if (*q == L'\\' && ++q >= stop)
                break;
            ++q;
        }
        if (q >= stop)
        {
            wxLogError(_("file '%s', line %zu: '=' expected."), name, number);
            m_clean = false;
            keep();
            continue;
        }
        const wchar_t* keyEnd = q;
        while (keyEnd > p && (keyEnd[-1] == L' ' || keyEnd[-1] == L'\t' || keyEnd[-1] == L'\v' || keyEnd[-1] == L'\f'))
            --keyEnd;
        wxString key = FilterInName(p, keyEnd);
        const bool immutable = !key.empty() && key[0] == wxCONFIG_IMMUTABLE_PREFIX;
        if (immutable)
            key.erase(0, 1);

        wbTextConfigEntry* entry = m_current->entries.Find(key);
        bool respelled = false;
        if (entry && immutable)
        {
            // The toolkit's store takes such a key for another one, which
            // its look-ups never reach: the line changes nothing.
            m_repeated = true;
            keep();
            continue;
        }
        if (!entry)
        {
            std::unique_ptr<wbTextConfigEntry> added(new wbTextConfigEntry);
            added->name = std::move(key);
            added->immutable = immutable;
            entry = m_current->entries.Add(std::move(added));
        }
        else if (local && entry->immutable)
        {
            // The line changes nothing, and stays in the file.
            m_repeated = true;
            wxLogWarning(_("file '%s', line %zu: value for immutable key '%s' ignored."), name, number, key);
            keep();
            continue;
        }
        else
        {
            m_repeated = true;
            // The line keeps its own spelling of the key.
            respelled = entry->name != key;
            if (!local || entry->local)
                wxLogWarning(_("file '%s', line %zu: key '%s' was given before; this value is used."), name,
                             number, key);
            if (entry->local)
            {
                // The earlier line stays as text: it names the key with the
                // spelling the store keeps.
                for (wbTextConfigLine& line : m_current->lines)
                    if (line.entry == entry)
                    {
                        if (!line.HasText())
                            line.SetText(EntryLine(*entry));
                        line.entry = nullptr;
                    }
            }
        }

        const wchar_t* value = q + 1;
        while (value < stop && wxIsspace(*value))
            ++value;
        if (GetStyle() & wxCONFIG_USE_NO_ESCAPE_CHARACTERS)
            entry->value = wxString(value, stop - value);
        else
            entry->value = FilterInValue(value, stop);
        entry->hasValue = true;
        if (local)
        {
            entry->local = true;
            m_current->lines.push_back(wbTextConfigLine{entry, nullptr, std::move(bytes), lineEnd});
            // Most lines are as the store would write them; others keep
            // their text.
            const wchar_t* const keyStart = immutable ? p + 1 : p;
            bool plain = p == begin && keyEnd == q && value == q + 1 && stop == data + end && !respelled &&
                         IsPlainName(keyStart, keyEnd, false);
            if (plain && !(GetStyle() & wxCONFIG_USE_NO_ESCAPE_CHARACTERS))
                plain = (value == stop || *value != L'"') && std::find_if(value, stop, [](wchar_t c) {
                            return c == L'\\' || c == L'\t';
                        }) == stop;
            if (!plain)
                m_current->lines.back().SetText(wxString(begin, data + end - begin));
        }
    }
}

wbTextConfigGroup* wbTextConfig::ResolvePlain(const wchar_t* begin, const wchar_t* end)
{
    wbTextConfigGroup* group = m_root.get();
    for (const wchar_t* part = begin; part < end;)
    {
        const wchar_t* partEnd = std::find(part, end, L'/');
        wbTextConfigGroup* next = group->groups.Find(part, partEnd - part);
        if (!next)
        {
            std::unique_ptr<wbTextConfigGroup> added(new wbTextConfigGroup);
            added->name.assign(part, partEnd - part);
            added->parent = group;
            next = group->groups.Add(std::move(added));
        }
        group = next;
        part = partEnd + 1;
    }
    return group;
}

wbTextConfigGroup* wbTextConfig::Resolve(const wxString& path, bool create, wxString* fullPath) const
{
    // The common steps, one name down or one level up, are taken without
    // splitting the path.
    const bool oneName = !path.empty() && path != wxT(".") && path.find(wxCONFIG_PATH_SEPARATOR) == wxString::npos;
    if (oneName && path != wxT(".."))
    {
        wbTextConfigGroup* next = m_current->groups.Find(path);
        if (!next && create)
        {
            std::unique_ptr<wbTextConfigGroup> added(new wbTextConfigGroup);
            added->name = path;
            added->parent = m_current;
            next = m_current->groups.Add(std::move(added));
        }
        if (next && fullPath)
            *fullPath = m_path + wxCONFIG_PATH_SEPARATOR + path;
        return next;
    }
    if (oneName && m_current->parent)
    {
        if (fullPath)
            *fullPath = m_path.BeforeLast(wxCONFIG_PATH_SEPARATOR);
        return m_current->parent;
    }

    const wxString absolute =
        path.empty() || path[0] == wxCONFIG_PATH_SEPARATOR ? path : m_path + wxCONFIG_PATH_SEPARATOR + path;
    std::vector<wxString> parts;
    SplitConfigPath(absolute.wx_str(), absolute.length(), [&parts](const wxString& part) { parts.push_back(part); },
                    [&]() {
                        if (parts.empty())
                            wxLogWarning(_("'%s' has extra '..', ignored."), absolute);
                        else
                            parts.pop_back();
                    });
    wbTextConfigGroup* group = m_root.get();
    for (const wxString& part : parts)
    {
        wbTextConfigGroup* next = group->groups.Find(part);
        if (!next)
        {
            if (!create)
                return nullptr;
            std::unique_ptr<wbTextConfigGroup> added(new wbTextConfigGroup);
            added->name = part;
            added->parent = group;
            next = group->groups.Add(std::move(added));
        }
        group = next;
    }
    if (fullPath)
    {
        fullPath->clear();
        for (const wxString& part : parts)
            *fullPath << wxCONFIG_PATH_SEPARATOR << part;
    }
    return group;
}

void wbTextConfig::JoinSequence(wbTextConfigGroup& group)
{
    if (group.sequence >= 0)
        return;
    group.sequence = (long)m_sequence.size();
    m_sequence.push_back(&group);
}

void wbTextConfig::ForgetHeaders(wbTextConfigGroup& group)
{
    // The toolkit's store writes each group of a renamed one a header of
    // its new path, empty groups too.
    std::vector<wbTextConfigGroup*> groups = GroupsBelow(group);
    groups.insert(groups.begin(), &group);
    for (wbTextConfigGroup* each : groups)
    {
        each->headerText.reset();
        each->headerBytes.reset();
        each->header = true;
        JoinSequence(*each);
    }
}

void wbTextConfig::DropGroup(wbTextConfigGroup& group)
{
    std::vector<wbTextConfigGroup*> groups = GroupsBelow(group);
    groups.push_back(&group);
    for (wbTextConfigGroup* each : groups)
    {
        if (each->sequence >= 0)
            m_sequence[each->sequence] = nullptr;
        each->sequence = -1;
    }
}

wxString wbTextConfig::EntryLine(const wbTextConfigEntry& entry) const
{
    wxString line;
    if (entry.immutable)
        line << wxCONFIG_IMMUTABLE_PREFIX;
    line << FilterOutName(entry.name) << wxT('=');
    if (GetStyle() & wxCONFIG_USE_NO_ESCAPE_CHARACTERS)
        line << entry.value;
    else
        line << FilterOutValue(entry.value);
    return line;
}

wxString wbTextConfig::GetText() const
{
    wxString text;
    WriteLines([&text](const wxString& line, const std::string*, char) { text << line << wxT('\n'); });
    return text;
}

void wbTextConfig::WriteLines(
    const std::function<void(const wxString& text, const std::string* bytes, char end)>& each) const
{
    const wxString none;
    for (const wbTextConfigGroup* group : m_sequence)
    {
        if (!group)
            continue;
        if (group->header && group->headerText)
            each(*group->headerText, group->headerBytes.get(), group->headerEnd);
        else if (group->header && group != m_root.get())
            each(HeaderLine(group->FullName()), group->headerBytes.get(), group->headerEnd);
        for (const wbTextConfigLine& line : group->lines)
            if (line.entry && !line.HasText())
                each(EntryLine(*line.entry), line.bytes.get(), line.end);
            else
                each(line.text ? *line.text : none, line.bytes.get(), line.end);
    }
}

void wbTextConfig::SetPath(const wxString& strPath)
{
    wxString path;
    m_current = Resolve(strPath, true, &path);
    m_path = path;
}

bool wbTextConfig::GetFirstGroup(wxString& str, long& lIndex) const
{
    lIndex = 0;
    return GetNextGroup(str, lIndex);
}

bool wbTextConfig::GetNextGroup(wxString& str, long& lIndex) const
{
    const wbTextConfigGroup* group = lIndex >= 0 ? m_current->groups.Sorted((size_t)lIndex) : nullptr;
    if (!group)
        return false;
    str = group->name;
    ++lIndex;
    return true;
}

bool wbTextConfig::GetFirstEntry(wxString& str, long& lIndex) const
{
    lIndex = 0;
    return GetNextEntry(str, lIndex);
}

bool wbTextConfig::GetNextEntry(wxString& str, long& lIndex) const
{
    const wbTextConfigEntry* entry = lIndex >= 0 ? m_current->entries.Sorted((size_t)lIndex) : nullptr;
    if (!entry)
        return false;
    str = entry->name;
    ++lIndex;
    return true;
}

namespace
{
size_t CountEntries(const wbTextConfigGroup& group, bool recursive)
{
    size_t count = group.entries.size();
    if (recursive)
        for (const wbTextConfigGroup* below : GroupsBelow(group))
            count += below->entries.size();
    return count;
}

size_t CountGroups(const wbTextConfigGroup& group, bool recursive)
{
    return recursive ? GroupsBelow(group).size() : group.groups.size();
}
}  // namespace

size_t wbTextConfig::GetNumberOfEntries(bool bRecursive) const
{
    return CountEntries(*m_current, bRecursive);
}

size_t wbTextConfig::GetNumberOfGroups(bool bRecursive) const
{
    return CountGroups(*m_current, bRecursive);
}

bool wbTextConfig::HasGroup(const wxString& strName) const
{
    return !strName.empty() && Resolve(strName, false, nullptr) != nullptr;
}

bool wbTextConfig::HasEntry(const wxString& strName) const
{
    wxString path = strName.BeforeLast(wxCONFIG_PATH_SEPARATOR);
    if (path.empty() && strName.StartsWith(wxT("/")))
        path = wxCONFIG_PATH_SEPARATOR;
    const wbTextConfigGroup* group = path.empty() ? m_current : Resolve(path, false, nullptr);
    return group && group->entries.Find(strName.AfterLast(wxCONFIG_PATH_SEPARATOR)) != nullptr;
}

bool wbTextConfig::DoReadString(const wxString& key, wxString* pStr) const
{
    wxConfigPathChanger path(this, key);
    const wbTextConfigEntry* entry = m_current->entries.Find(path.Name());
    if (!entry)
        return false;
    *pStr = entry->value;
    return true;
}

bool wbTextConfig::DoReadLong(const wxString& key, long* pl) const
{
    wxString text;
    if (!Read(key, &text))
        return false;
    text.Trim();
    return text.ToLong(pl);
}

#if wxUSE_BASE64
bool wbTextConfig::DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const
{
    wxString text;
    if (!Read(key, &text))
        return false;
    *buf = wxBase64Decode(text);
    return true;
}
#endif

wbTextConfigEntry* wbTextConfig::SetEntryValue(wbTextConfigGroup& group, const wxString& name, const wxString& value)
{
    wbTextConfigEntry* entry = group.entries.Find(name);
    if (!entry)
    {
        std::unique_ptr<wbTextConfigEntry> added(new wbTextConfigEntry);
        added->name = name;
        entry = group.entries.Add(std::move(added));
    }
    if (entry->immutable)
    {
        wxLogWarning(_("attempt to change immutable key '%s' ignored."), name);
        return entry;
    }
    if (entry->hasValue && entry->value == value)
        return entry;
    entry->value = value;
    entry->hasValue = true;
    if (entry->local)
    {
        for (wbTextConfigLine& line : group.lines)
            if (line.entry == entry)
            {
                line.text.reset();
                line.bytes.reset();
            }
    }
    else
    {
        // A new line goes after the group's last entry, before comments
        // that close its part of the file.
        auto& lines = group.lines;
        auto after = std::find_if(lines.rbegin(), lines.rend(),
                                  [](const wbTextConfigLine& line) { return line.entry != nullptr; });
        lines.insert(after.base(), wbTextConfigLine{entry, nullptr, nullptr});
        entry->local = true;
        if (&group != m_root.get())
            group.header = true;
        JoinSequence(group);
    }
    return entry;
}

bool wbTextConfig::DoWriteString(const wxString& key, const wxString& value)
{
    wxConfigPathChanger path(this, key);
    const wxString name = path.Name();
    if (name.empty())
    {
        SetPath(key);
        return true;
    }
    if (name[0] == wxCONFIG_IMMUTABLE_PREFIX)
    {
        wxLogError(_("Config entry name cannot start with '%c'."), wxCONFIG_IMMUTABLE_PREFIX);
        return false;
    }
    // A value written again as it stands gives the file nothing to write.
    const wbTextConfigEntry* entry = m_current->entries.Find(name);
    if (entry && entry->hasValue && entry->value == value)
        return true;
    SetEntryValue(*m_current, name, value);
    m_dirty = true;
    return true;
}

bool wbTextConfig::DoWriteLong(const wxString& key, long value)
{
    return Write(key, wxString::Format(wxT("%ld"), value));
}

#if wxUSE_BASE64
bool wbTextConfig::DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf)
{
    return Write(key, wxBase64Encode(buf));
}
#endif

bool wbTextConfig::Flush(bool)
{
    if (!m_dirty || m_localPath.empty())
        return true;
    // Nothing of a file that did not decode was read: written, it would
    // lose every line of it.
    if (m_undecodableFile == m_localPath)
        return false;
    // Written beside the file and put in its place by one rename, as every
    // file of the program is saved: a designer ended at any moment leaves
    // the old settings or the new ones, never half of them.
    wbTemporaryBeside temporary(m_localPath);
    if (!temporary.IsOk())
    {
        wxLogError(_("can't open user configuration file."));
        return false;
    }
    wxFFile& file = temporary.GetFile();
    // The text goes out in pieces, so that a large file is not held
    // twice more in memory. Each line is written as UTF-8 (NUL characters
    // too), but for the lines kept as the bytes they were read from, and
    // ended as it ended in the file; a new line, and the file's last one,
    // as its first line ended.
    std::string bytes = m_mark;
    bool written = true;
    // A CR alone that ends a line is held until the next line: an empty
    // line ended by LF after it would make the two one CR LF.
    bool heldCR = false;
    WriteLines([&](const wxString& text, const std::string* kept, char end) {
        const char kind = end ? end : m_eol;
        if (heldCR)
            bytes += !kept && text.empty() && kind != 'r' && kind != 'c' ? "\r\n" : "\r";
        if (kept)
            bytes += *kept;
        else
            AppendConfigUtf8(bytes, text);
        heldCR = kind == 'r';
        if (!heldCR)
            bytes += ConfigLineEndText(kind);
        if (bytes.size() > 65536)
        {
            written = written && file.Write(bytes.data(), bytes.size()) == bytes.size();
            bytes.clear();
        }
    });
    if (heldCR)
        bytes += '\r';
    // The rename alone keeps the old settings or the new ones through a
    // killed program; settings written at every change are not pressed to
    // the disk each time, as the user's work is.
    if (!written || file.Write(bytes.data(), bytes.size()) != bytes.size() || !temporary.PutInPlace(false))
    {
        wxLogError(_("can't write user configuration file."));
        return false;
    }
    m_dirty = false;
    return true;
}

bool wbTextConfig::RenameEntry(const wxString& oldName, const wxString& newName)
{
    if (oldName.Contains(wxT("/")))
        return false;
    wbTextConfigEntry* entry = m_current->entries.Find(oldName);
    if (!entry || m_current->entries.Find(newName))
        return false;
    const wxString value = entry->value;
    auto& lines = m_current->lines;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [entry](const wbTextConfigLine& line) { return line.entry == entry; }),
                lines.end());
    m_current->entries.Remove(entry);
    m_dirty = true;
    SetEntryValue(*m_current, newName, value);
    return true;
}

bool wbTextConfig::RenameGroup(const wxString& oldName, const wxString& newName)
{
    wbTextConfigGroup* group = m_current->groups.Find(oldName);
    if (!group || m_current->groups.Find(newName))
        return false;
    m_current->groups.Rename(group, newName);
    ForgetHeaders(*group);
    m_dirty = true;
    return true;
}

bool wbTextConfig::DeleteEntry(const wxString& key, bool bGroupIfEmptyAlso)
{
    wxConfigPathChanger path(this, key);
    wbTextConfigEntry* entry = m_current->entries.Find(path.Name());
    if (!entry)
        return false;
    auto& lines = m_current->lines;
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [entry](const wbTextConfigLine& line) { return line.entry == entry; }),
                lines.end());
    m_current->entries.Remove(entry);
    m_dirty = true;
    if (bGroupIfEmptyAlso && m_current->IsEmpty() && m_current != m_root.get())
    {
        wbTextConfigGroup* group = m_current;
        SetPath(wxT(".."));
        DropGroup(*group);
        m_current->groups.Remove(group);
    }
    return true;
}

bool wbTextConfig::DeleteGroup(const wxString& key)
{
    wxConfigPathChanger path(this, RemoveTrailingSeparator(key));
    wbTextConfigGroup* group = m_current->groups.Find(path.Name());
    if (!group)
        return false;
    DropGroup(*group);
    m_current->groups.Remove(group);
    path.UpdateIfDeleted();
    m_dirty = true;
    return true;
}

bool wbTextConfig::DeleteAll()
{
    if (!m_localPath.empty() && wxFileExists(m_localPath) && !wxRemoveFile(m_localPath))
    {
        wxLogSysError(_("can't delete user configuration file '%s'"), m_localPath);
        return false;
    }
    Init();
    return true;
}
