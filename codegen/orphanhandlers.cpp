#include "codegen/orphanhandlers.h"

#include <wx/regex.h>

#include "model/sourcefile.h"

namespace
{
wxString EscapedForRegEx(const wxString& text)
{
    wxString escaped;
    for (wxUniChar c : text)
    {
        if (!wxIsalnum(c) && c != wxT('_'))
            escaped += wxT('\\');
        escaped += c;
    }
    return escaped;
}

// Whether the text names the function as a declaration or call does: the
// name standing alone (not the tail of another name or of a scope) with a
// parenthesis after it, blanks allowed between. A search, not an
// expression: the generated declarations are long and read once a handler.
bool NamesCall(const wxString& text, const wxString& function)
{
    const auto partOfName = [](wxUniChar c) {
        return (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('A') && c <= wxT('Z')) || (c >= wxT('0') && c <= wxT('9')) ||
               c == wxT('_') || c == wxT(':');
    };
    const auto blank = [](wxUniChar c) { return c == wxT(' ') || (c >= wxT('\t') && c <= wxT('\r')); };
    for (size_t at = text.find(function); at != wxString::npos; at = text.find(function, at + 1))
    {
        if (at > 0 && partOfName(text[at - 1]))
            continue;
        size_t next = at + function.length();
        while (next < text.length() && blank(text[next]))
            ++next;
        if (next < text.length() && text[next] == wxT('('))
            return true;
    }
    return false;
}

// The head of a handler definition of the class: the function's name is
// group 1, its event class group 2.
wxString HandlerHeadPattern(const wxString& className)
{
    return wxT("^[[:space:]]*void[[:space:]]+") + EscapedForRegEx(className) +
           wxT("::([A-Za-z_][A-Za-z_0-9]*)[[:space:]]*\\([[:space:]]*([A-Za-z_][A-Za-z_0-9:]*)[[:space:]]*&"
               "[[:space:]]*[A-Za-z_][A-Za-z_0-9]*[[:space:]]*\\)");
}

// The handler function the line lies in: the nearest definition head of
// the class above it, before any line that closes a body at its start.
wxString EnclosingHandler(const wbSourceFile& file, int line, wxRegEx& head, const wxString& qualifier)
{
    for (int i = line - 1; i >= 0; --i)
    {
        const wxString& text = file.GetLine(i);
        if (text.find(qualifier) != wxString::npos && head.Matches(text))
            return head.GetMatch(text, 1);
        if (text.StartsWith(wxT("}")))
            break;
    }
    return wxString();
}
}  // namespace

bool wbUnmarkOrphanHandlerBlocks(wbSourceFile& implementation, const wxString& className,
                                 const wxArrayString& handlerNames)
{
    const wxString begin = wxString::FromUTF8(wbCPP_BEGIN_MARKER) + wxT(" ");
    const wxString end = wxString::FromUTF8(wbCPP_END_MARKER) + wxT(" ");
    const wxString tail = wxT(" in ") + className + wxT(".");
    wxRegEx head(HandlerHeadPattern(className), wxRE_ADVANCED);
    const wxString qualifier = className + wxT("::");
    bool changed = false;
    for (int i = 0; head.IsValid() && i < implementation.GetLineCount(); ++i)
    {
        wxString line = implementation.GetLine(i);
        line.Trim(true).Trim(false);
        if (!line.StartsWith(begin) || line.find(wxT(" event handler")) == wxString::npos || !line.EndsWith(tail))
            continue;
        const wxString function = EnclosingHandler(implementation, i, head, qualifier);
        if (function.empty() || handlerNames.Index(className + wxT("::") + function) != wxNOT_FOUND)
            continue;
        const wxString section = line.Mid(begin.length());
        int last = -1;
        for (int j = i + 1; j < implementation.GetLineCount() && last < 0; ++j)
        {
            wxString candidate = implementation.GetLine(j);
            candidate.Trim(true).Trim(false);
            if (candidate == end + section)
                last = j;
            if (candidate.StartsWith(begin) || candidate.StartsWith(wxT("}")))
                break;
        }
        if (last < 0)
            continue;
        implementation.RemoveLines(last, last);
        implementation.RemoveLines(i, i);
        changed = true;
        --i;
    }
    return changed;
}

wxString wbKeptHandlerDeclarations(const wbSourceFile& implementation, const wbSourceFile& header,
                                   const wxString& className, const wxString& generatedDeclarations,
                                   const wxString& sectionName)
{
    int sectionBegin = -1, sectionEnd = -1;
    if (!header.FindSection(sectionName, sectionBegin, sectionEnd))
        sectionBegin = sectionEnd = -1;
    wxRegEx head(HandlerHeadPattern(className), wxRE_ADVANCED);
    if (!head.IsValid())
        return wxString();
    // A head names the class with its scope: a line without that is none,
    // and the expression is not run over it.
    const wxString qualifier = className + wxT("::");
    wxString text;
    wxArrayString seen;
    for (int i = 0; i < implementation.GetLineCount(); ++i)
    {
        const wxString& line = implementation.GetLine(i);
        if (line.find(qualifier) == wxString::npos || !head.Matches(line))
            continue;
        const wxString function = head.GetMatch(line, 1);
        const wxString eventClass = head.GetMatch(line, 2);
        if (!eventClass.EndsWith(wxT("Event")) || seen.Index(function) != wxNOT_FOUND)
            continue;
        seen.Add(function);
        if (NamesCall(generatedDeclarations, function))
            continue;
        bool elsewhere = false;
        for (int h = 0; h < header.GetLineCount() && !elsewhere; ++h)
            if ((h < sectionBegin || h > sectionEnd) && NamesCall(header.GetLine(h), function))
                elsewhere = true;
        if (elsewhere)
            continue;
        text += wxT("\t/// No event calls this handler any more; kept with the code written in it.\n");
        text += wxT("\tvoid ") + function + wxT("( ") + eventClass + wxT("& event );\n\n");
    }
    return text;
}
