#include "model/sourcefile.h"

#include <algorithm>

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "base/files/filereplace.h"
#include "base/files/textfile.h"

const char* const wbCPP_BEGIN_MARKER = "////@begin";
const char* const wbCPP_END_MARKER = "////@end";

wxIMPLEMENT_DYNAMIC_CLASS(wbSourceFile, wxObject);

namespace
{
const char* const DEFAULT_BEGIN_MARKER = "///@begin";
const char* const DEFAULT_END_MARKER = "///@end";

// Cuts a text into lines the way a text file is read: CR LF, LF and a lone
// CR each end a line; a final line end gives no empty last line.
// Calls line(first, length) for each line of the text.
template <typename LineFunction>
void ForEachLine(const wxString& text, LineFunction line)
{
    const wxStringCharType* chars = text.wx_str();
    const size_t length = text.length();
    size_t start = 0;
    for (size_t i = 0; i < length; ++i)
    {
        const wxStringCharType ch = chars[i];
        if (ch != '\n' && ch != '\r')
            continue;
        line(chars + start, i - start);
        if (ch == '\r' && i + 1 < length && chars[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Characters after the last line end make one more line.
    if (start < length)
        line(chars + start, length - start);
}

void SplitIntoLines(const wxString& text, wxArrayString& lines)
{
    lines.Clear();
    // The array is sized once: growing it copies every line read so far.
    size_t count = 0;
    ForEachLine(text, [&count](const wxStringCharType*, size_t) { ++count; });
    lines.Alloc(count);
    ForEachLine(text, [&lines](const wxStringCharType* chars, size_t length) {
        lines.Add(wxString(chars, length));
    });
}

// Whether the text cut into lines as SplitIntoLines cuts it gives these
// lines, compared where they lie.
bool TextHasLines(const wxString& text, const wxArrayString& lines)
{
    size_t index = 0;
    bool same = true;
    ForEachLine(text, [&](const wxStringCharType* chars, size_t length) {
        if (!same)
            return;
        if (index >= lines.GetCount())
        {
            same = false;
            return;
        }
        const wxString& line = lines[index++];
        same = line.length() == length &&
               std::char_traits<wxStringCharType>::compare(line.wx_str(), chars, length) == 0;
    });
    return same && index == lines.GetCount();
}

inline bool IsLineSpace(wxStringCharType ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// Whether a line holds the text and blanks around it only; files are
// searched line by line for markers, without copying a line.
bool TrimmedLineIs(const wxString& line, const wxString& text)
{
    if (line.length() < text.length())
        return false;
    const wxStringCharType* chars = line.wx_str();
    size_t first = 0, last = line.length();
    while (first < last && IsLineSpace(chars[first]))
        ++first;
    while (last > first && IsLineSpace(chars[last - 1]))
        --last;
    return last - first == text.length() &&
           std::char_traits<wxStringCharType>::compare(chars + first, text.wx_str(), text.length()) == 0;
}

int CountOf(const wxString& line, wxUniChar ch)
{
    int count = 0;
    for (wxString::const_iterator it = line.begin(); it != line.end(); ++it)
        if (*it == ch)
            ++count;
    return count;
}
}  // namespace

bool wbSourceFileExists(const wxString& path)
{
    return !path.empty() && RestoreInterruptedSave(path);
}

wbSourceFile::wbSourceFile()
    : m_beginMarker(DEFAULT_BEGIN_MARKER),
      m_endMarker(DEFAULT_END_MARKER),
      m_project(nullptr),
      m_flags(wbSOURCE_INDENT)
{
}

wbSourceFile::wbSourceFile(pmProject* project, const wxString& filename, const wxString& encoding,
                           int flags)
    : m_encoding(encoding),
      m_filename(filename),
      m_beginMarker(DEFAULT_BEGIN_MARKER),
      m_endMarker(DEFAULT_END_MARKER),
      m_project(project),
      m_flags(flags)
{
}

void wbSourceFile::SetMarkers(const wxString& beginMarker, const wxString& endMarker)
{
    m_beginMarker = beginMarker;
    m_endMarker = endMarker;
}

bool wbSourceFile::Load(const wxString& encoding)
{
    m_lines.Clear();
    // What a write of this file cut short left beside it goes: a file
    // merged into may turn out unchanged and not be written at all.
    RemoveStaleTemporaries(m_filename);
    // A missing file is the usual case for a class generated the first
    // time; that is no error to report.
    if (!wbSourceFileExists(m_filename))
        return false;
    wxString text;
    if (!LoadTextFileWithEncoding(m_filename, text, encoding.empty() ? m_encoding : encoding))
        return false;
    if (text.empty() && wxFileName::GetSize(m_filename) != 0)
        return false;   // no character set could read it
    SplitIntoLines(text, m_lines);
    return true;
}

void wbSourceFile::SetText(const wxString& text)
{
    SplitIntoLines(text, m_lines);
}

bool wbSourceFile::Save(pmProject* project, const wxString& encoding, bool onlyIfChanged)
{
    const wxString& useEncoding = encoding.empty() ? m_encoding : encoding;

    // A read-only file gets its chance to be checked out before anything else.
    if (!EnsureFileWritable(m_filename, project))
        return false;

    // What a write cut short left beside the file goes, even when the
    // file itself stays as it is.
    RemoveStaleTemporaries(m_filename);
    if (onlyIfChanged && wxFileExists(m_filename))
    {
        // Line ends are not compared: a file whose lines read the same stays
        // as it is, whatever line ends the project asks for.
        wxString text;
        if (LoadTextFileWithEncoding(m_filename, text, useEncoding, true) && TextHasLines(text, m_lines))
            return true;
    }

    wxString text;
    for (size_t i = 0; i < m_lines.GetCount(); ++i)
    {
        text += m_lines[i];
        text += wxT('\n');
    }
    return SafeSaveTextFile(m_filename, text, project, useEncoding, onlyIfChanged);
}

wxString wbSourceFile::Indented(const wxString& text) const
{
    wxString result(text);
    if ((m_flags & wbSOURCE_INDENT) && m_project)
        ApplyProjectIndentation(result, m_project);
    return result;
}

bool wbSourceFile::FindSection(const wxString& name, int& beginIndex, int& endIndex) const
{
    const wxString beginLine = m_beginMarker + wxT(" ") + name;
    const wxString endLine = m_endMarker + wxT(" ") + name;
    const int count = GetLineCount();

    int begin = -1;
    for (int i = 0; i < count && begin < 0; ++i)
        if (TrimmedLineIs(m_lines[i], beginLine))
            begin = i;
    if (begin < 0)
        return false;

    int end = -1;
    for (int i = begin; i < count && end < 0; ++i)
        if (TrimmedLineIs(m_lines[i], endLine))
            end = i;

    beginIndex = begin;
    endIndex = end;
    return end >= 0;
}

bool wbSourceFile::ReplaceSection(const wxString& name, const wxString& text, bool createIfMissing,
                                  int insertAt)
{
    const wxString body = Indented(text);
    int begin = -1, end = -1;
    if (FindSection(name, begin, end))
    {
        // The body is indented already; insert it as it is.
        const int saved = m_flags;
        m_flags &= ~wbSOURCE_INDENT;
        ReplaceLinesBetween(body, begin, end);
        m_flags = saved;
        return true;
    }
    if (!createIfMissing)
        return false;

    const wxString beginLine = m_beginMarker + wxT(" ") + name;
    const wxString endLine = m_endMarker + wxT(" ") + name;
    const int saved = m_flags;
    m_flags &= ~wbSOURCE_INDENT;
    if (insertAt < 0)
    {
        m_lines.Add(beginLine);
        InsertText(body, -1);
        m_lines.Add(endLine);
    }
    else
    {
        const int before = GetLineCount();
        m_lines.Insert(beginLine, insertAt);
        InsertText(body, insertAt + 1);
        const int added = GetLineCount() - before - 1;
        m_lines.Insert(endLine, insertAt + 1 + added);
    }
    m_flags = saved;
    return true;
}

wxArrayString wbSourceFile::LinesToInsert(const wxString& text) const
{
    wxString plain = Indented(text);
    plain.Replace(wxT("\r"), wxEmptyString);
    wxArrayString pieces;
    size_t start = 0;
    while (start < plain.length())
    {
        size_t lf = plain.find(wxT('\n'), start);
        if (lf == wxString::npos)
        {
            pieces.Add(plain.substr(start));
            break;
        }
        pieces.Add(plain.substr(start, lf - start));
        start = lf + 1;
    }
    return pieces;
}

bool wbSourceFile::InsertText(const wxString& text, int index)
{
    wxArrayString pieces = LinesToInsert(text);
    if (pieces.empty())
        return true;
    if (index < 0)
    {
        for (size_t i = 0; i < pieces.GetCount(); ++i)
            m_lines.Add(pieces[i]);
        return true;
    }
    // The lines after the place move once for the whole text, not once per
    // line inserted: a class's sections are rewritten on every generation.
    m_lines.Insert(wxEmptyString, size_t(index), pieces.GetCount());
    for (size_t i = 0; i < pieces.GetCount(); ++i)
        m_lines[size_t(index) + i].swap(pieces[i]);
    return true;
}

bool wbSourceFile::ReplaceLinesBetween(const wxString& text, int a, int b)
{
    // The new lines take the places of the old ones; only the difference
    // moves the lines after them (usually none: a section regenerated
    // keeps its length).
    wxArrayString pieces = LinesToInsert(text);
    const size_t first = size_t(a + 1);
    const size_t old = b - a - 1 > 0 ? size_t(b - a - 1) : 0;
    const size_t kept = std::min(old, pieces.GetCount());
    for (size_t i = 0; i < kept; ++i)
        m_lines[first + i].swap(pieces[i]);
    if (old > kept)
        m_lines.RemoveAt(first + kept, old - kept);
    else if (pieces.GetCount() > kept)
    {
        m_lines.Insert(wxEmptyString, first + kept, pieces.GetCount() - kept);
        for (size_t i = kept; i < pieces.GetCount(); ++i)
            m_lines[first + i].swap(pieces[i]);
    }
    return true;
}

bool wbSourceFile::RemoveLines(int first, int last)
{
    if (last >= first)
        m_lines.RemoveAt(first, last - first + 1);
    return true;
}

wxString wbSourceFile::GetLines(int first, int last) const
{
    wxString text;
    for (int i = first; i <= last && i < GetLineCount(); ++i)
    {
        text += m_lines[i];
        text += wxT('\n');
    }
    return text;
}

wxString wbSourceFile::GetText() const
{
    return GetLines(0, GetLineCount() - 1);
}

bool wbSourceFile::FindLine(const wxString& text, int& index, int start) const
{
    // Without a wildcard a pattern matches only a line it is found in; with
    // them, only a line that holds its longest literal piece.
    const bool wildcards = text.find_first_of(wxT("*?")) != wxString::npos;
    wxString piece;
    if (wildcards)
    {
        wxStringTokenizer pieces(text, wxT("*?"), wxTOKEN_STRTOK);
        while (pieces.HasMoreTokens())
        {
            const wxString next = pieces.GetNextToken();
            if (next.length() > piece.length())
                piece = next;
        }
    }
    for (int i = wxMax(start, 0); i < GetLineCount(); ++i)
    {
        const wxString& line = m_lines[i];
        // A line without the longest piece holds neither the pattern nor
        // a match of it.
        if (wildcards && !piece.empty() && line.find(piece) == wxString::npos)
            continue;
        if (line.find(text) != wxString::npos || (wildcards && line.Matches(text)))
        {
            index = i;
            return true;
        }
    }
    return false;
}

bool wbSourceFile::FindFunction(const wxString& qualifiedName, int& first, int& last) const
{
    int header = -1;
    if (!FindLine(wxT("void ") + qualifiedName + wxT("("), header, 0))
        return false;

    // The comment above the function belongs to it.
    int top = header;
    for (int i = header - 1; i >= 0; --i)
    {
        const wxString& line = m_lines[i];
        if (line.empty())
            continue;
        if (line.find(wxT("*/")) != wxString::npos)
        {
            if (line.find(wxT("/*")) != wxString::npos)
                top = i;
            else
            {
                for (int j = i - 1; j >= 0; --j)
                    if (m_lines[j].find(wxT("/*")) != wxString::npos)
                    {
                        top = j;
                        break;
                    }
            }
            break;
        }
        if (line.find(wxT('}')) != wxString::npos)
        {
            top = i + 1;
            break;
        }
    }

    // The body ends where its braces balance. The header line counts too, so
    // a definition that opens its body on the header line is found.
    int balance = 0, total = 0;
    for (int i = header; i < GetLineCount(); ++i)
    {
        const int open = CountOf(m_lines[i], '{');
        const int close = CountOf(m_lines[i], '}');
        balance += open - close;
        total += open + close;
        if (balance < 0)
            return false;   // a closing brace of an enclosing scope: no body here
        if (total >= 1 && balance == 0)
        {
            first = top;
            last = i;
            return true;
        }
    }
    return false;
}

bool wbSourceFile::FindClassMember(const wxString& className, const wxString& type,
                                   const wxString& member, int& index) const
{
    int classLine = -1;
    if (!FindLine(wxT("*class*") + className + wxT(":*"), classLine, 0))
        return false;

    int end = GetLineCount() - 1;
    for (int i = classLine + 1; i < GetLineCount(); ++i)
    {
        const wxString& line = m_lines[i];
        if (line.Matches(wxT("};*")) || line.Matches(wxT("*class*:*")))
        {
            end = i;
            break;
        }
    }

    const wxString pattern = wxT("*") + type + wxT("*") + member + wxT("*(*");
    for (int i = classLine; i < end; ++i)
        if (m_lines[i].Matches(pattern))
        {
            index = i;
            return true;
        }
    return false;
}

bool wbSourceFile::ReplaceInAllLines(const wxString& oldText, const wxString& newText)
{
    bool changed = false;
    for (int i = 0; i < GetLineCount(); ++i)
        if (ReplaceInLine(oldText, newText, i))
            changed = true;
    return changed;
}

bool wbSourceFile::ReplaceInLine(const wxString& oldText, const wxString& newText, int index)
{
    if (oldText.empty())
        return false;
    return m_lines[index].Replace(oldText, newText) > 0;
}
