// How each compiler kind tells warnings and errors in the lines its tools
// write, and which file and line a message names. Lines from standard error
// arrive with the prefix "*** ".
#include <wx/tokenzr.h>

#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/makekinds.h"

namespace
{
const wxChar kStderr[] = wxT("*** ");

bool ContainsAny(const wxString& line, std::initializer_list<const wxChar*> texts)
{
    for (const wxChar* text : texts)
        if (line.Contains(text))
            return true;
    return false;
}

template <size_t Count>
bool ContainsAny(const wxString& line, const wxChar* const (&texts)[Count])
{
    for (const wxChar* text : texts)
        if (text && line.Contains(text))
            return true;
    return false;
}

template <size_t Count>
bool StartsWithAny(const wxString& line, const wxChar* const (&texts)[Count])
{
    for (const wxChar* text : texts)
        if (text && line.StartsWith(text))
            return true;
    return false;
}

// An optional sign and digits only; an empty text counts too.
bool IsNumberText(const wxString& text)
{
    size_t start = (!text.empty() && (text[0] == wxT('+') || text[0] == wxT('-'))) ? 1 : 0;
    for (size_t i = start; i < text.length(); ++i)
        if (!wxIsdigit(text[i]))
            return false;
    return true;
}

// The line number of a short number text; -1 for a long or other one.
int ShortLineNumber(const wxString& text)
{
    if (text.length() > 5 || !IsNumberText(text))
        return -1;
    return wxAtoi(text);
}

wxString WithoutStderrPrefix(const wxString& line)
{
    return line.StartsWith(kStderr) ? line.Mid(wxStrlen(kStderr)) : line;
}

// The file before the first "(", the number up to the next ")".
void SplitParenthesised(const wxString& text, wxString& file, wxString& number)
{
    file = text.BeforeFirst(wxT('('));
    number = text.AfterFirst(wxT('(')).BeforeFirst(wxT(')'));
}

// Fields split at blanks and ":", empty ones kept: the third is the file,
// the fourth the line.
void LocateByFields(const wxString& line, wxString& file, int& number)
{
    wxArrayString fields = wxStringTokenize(line, wxT(" :"), wxTOKEN_RET_EMPTY_ALL);
    file = fields.size() > 2 ? fields[2] : wxString();
    number = fields.size() > 3 ? wxAtoi(fields[3]) : 0;
}
// g++ quotes the source a message is about beneath it: the line with its
// number ("  120 |     return y;"), the markers under it ("      |     ^~"),
// and a fix-it line ("  +++ |+#include <string>"). They belong to the
// message above, and are no message of their own.
bool IsGccSourceExcerpt(const wxString& line)
{
    const wxString text = WithoutStderrPrefix(line);
    size_t i = 0;
    while (i < text.length() && text[i] == wxT(' '))
        ++i;
    if (text.compare(i, 3, wxT("+++")) == 0)
        i += 3;
    else
        while (i < text.length() && wxIsdigit(text[i]))
            ++i;
    // The number stands right-aligned in a column of at least five.
    return i >= 5 && text.compare(i, 2, wxT(" |")) == 0 && (i + 2 == text.length() || text[i + 2] == wxT(' ') ||
                                                            text[i + 2] == wxT('+'));
}

// make repeats the failure of a command it ran ("make: *** [Makefile:12:
// app.o] Error 1") and that it waits for the others ("make: *** Waiting for
// unfinished jobs...."): the command has said what went wrong.
bool IsMakeFailureEcho(const wxString& line)
{
    const wxString text = WithoutStderrPrefix(line);
    const int mark = text.Find(wxT(": *** "));
    if (mark == wxNOT_FOUND || !text.StartsWith(wxT("make")))
        return false;
    const wxString said = text.Mid(mark + 6);
    return (said.StartsWith(wxT("[")) && said.Contains(wxT("] Error "))) ||
           said.StartsWith(wxT("Waiting for unfinished jobs"));
}
}  // namespace

bool wbConfigDataTemplate::IsProblemLine(const wxString& line)
{
    bool flag = true;
    return IsWarningLine(line, flag) || IsErrorLine(line, flag);
}

// --- the GCC family ----------------------------------------------------------

bool wbConfigDataTemplate::IsGccWarning(const wxString& line)
{
    return ContainsAny(line, {wxT(": note:"), wxT(": warning"), wxT(": attention"), wxT("Warning:"),
                              wxT(": WARNING:")});
}

bool wbConfigDataTemplate::IsGccError(const wxString& line, bool& flag)
{
    flag = false;
    if (IsGccSourceExcerpt(line))
        return false;
    if (line.StartsWith(wxT("*** Creating")) || line.StartsWith(wxT("*** ranlib: warning")) ||
        (line.StartsWith(wxT("*** ranlib:")) && line.Contains(wxT("has no symbols"))) ||
        line.StartsWith(wxT("***    ")) || line.StartsWith(wxT("*** In file included from")))
        return false;
    if (ContainsAny(line, {wxT(": In "), wxT("Each undeclared identifier"), wxT("function it appears in"),
                           wxT("is a directory"), wxT("At global scope:"), wxT("instantiated from "),
                           wxT("warning generated"), wxT("warnings generated")}))
        return false;
    if (line.Contains(wxT("undeclared (first use this function)")))
        return flag = true;
    if (!line.StartsWith(kStderr))
        return false;
    bool warning = true;
    return flag = !IsWarningLine(line, warning);
}

bool wbConfigDataTemplate::ParseGccLocation(const wxString& line, bool keepDrive, wxString& file,
                                            int& number)
{
    if (!line.Contains(wxT(":")))
        return false;
    wxString text = WithoutStderrPrefix(line);
    if (keepDrive)
        text.Replace(wxT(":/"), wxT("@@"));
    file = text.BeforeFirst(wxT(':'));
    if (keepDrive)
        file.Replace(wxT("@@"), wxT(":/"));
    number = ShortLineNumber(text.AfterFirst(wxT(':')).BeforeFirst(wxT(':')));
    return true;
}

bool wbConfigDataTemplateMinGW::IsWarningLine(const wxString& line, bool& flag)
{
    return flag = IsGccWarning(line);
}

bool wbConfigDataTemplateMinGW::IsErrorLine(const wxString& line, bool& flag)
{
    return IsGccError(line, flag);
}

bool wbConfigDataTemplateMinGW::ParseErrorLocation(const wxString& line, wxString& file,
                                                   int& lineNumber, int& column)
{
    if (!IsProblemLine(line))
        return false;
    if (!ParseGccLocation(line, false, file, lineNumber))
        return false;
    column = -1;
    return true;
}

bool wbConfigDataTemplateGCC::IsWarningLine(const wxString& line, bool& flag)
{
    return flag = IsGccWarning(line) ||
                  (line.Contains(wxT("ranlib")) && line.Contains(wxT("has no symbols")));
}

bool wbConfigDataTemplateGCC::IsErrorLine(const wxString& line, bool& flag)
{
    return IsGccError(line, flag);
}

bool wbConfigDataTemplateGCC::ParseErrorLocation(const wxString& line, wxString& file,
                                                 int& lineNumber, int& column)
{
    if (!IsProblemLine(line))
        return false;
    if (!ParseGccLocation(line, true, file, lineNumber))
        return false;
    column = -1;
    return true;
}

// --- Visual C++ --------------------------------------------------------------

bool wbConfigDataTemplateVC::IsWarningLine(const wxString& line, bool& flag)
{
    return flag = line.Contains(wxT(": warning "));
}

bool wbConfigDataTemplateVC::IsErrorLine(const wxString& line, bool& flag)
{
    return flag = line.Contains(wxT(": error ")) || line.Contains(wxT("fatal error"));
}

bool wbConfigDataTemplateVC::ParseErrorLocation(const wxString& line, wxString& file,
                                                int& lineNumber, int& column)
{
    if (!IsProblemLine(line) || !line.Contains(wxT(":")))
        return false;
    wxString number;
    SplitParenthesised(WithoutStderrPrefix(line), file, number);
    lineNumber = ShortLineNumber(number);
    column = -1;
    return true;
}

// --- Borland, Digital Mars, Watcom: the kind's row -----------------------

bool wbConfigDataTemplateObjMake::IsWarningLine(const wxString& line, bool& flag)
{
    return flag = StartsWithAny(line, m_kind.output.warningStarts) ||
                  ContainsAny(line, m_kind.output.warningContains);
}

bool wbConfigDataTemplateObjMake::IsErrorLine(const wxString& line, bool& flag)
{
    return flag = StartsWithAny(line, m_kind.output.errorStarts) ||
                  ContainsAny(line, m_kind.output.errorContains);
}

bool wbConfigDataTemplateObjMake::ParseErrorLocation(const wxString& line, wxString& file,
                                                     int& lineNumber, int& column)
{
    if (!IsProblemLine(line))
        return false;
    if (m_kind.output.location == wbLOCATE_BY_FIELDS)
        LocateByFields(line, file, lineNumber);
    else
    {
        if (!line.Contains(wxT(":")))
            return false;
        wxString number;
        SplitParenthesised(line, file, number);
        lineNumber = wxAtoi(number);
    }
    column = -1;
    return true;
}

wbOutputLineKind ClassifyOutputLine(wbConfigDataTemplate* kind, const wxString& line)
{
    bool flag = true;
    if (kind->IsWarningLine(line, flag))
        return wbOUTPUT_WARNING;
    flag = true;
    return kind->IsErrorLine(line, flag) ? wbOUTPUT_ERROR : wbOUTPUT_PLAIN;
}

wbOutputProblems CollectOutputProblems(wbConfigDataTemplate* kind, const wxArrayString& lines)
{
    wbOutputProblems problems;
    wxArrayString echoes;
    for (const wxString& line : lines)
    {
        const wbOutputLineKind found = ClassifyOutputLine(kind, line);
        if (found == wbOUTPUT_WARNING)
            problems.warnings.Add(line);
        else if (found == wbOUTPUT_ERROR)
            (IsMakeFailureEcho(line) ? echoes : problems.errors).Add(line);
    }
    // A command that failed without a word is still a failed build.
    if (problems.errors.empty())
        problems.errors = echoes;
    return problems;
}

bool CountOutputProblems(pmProject* project, const wxString& configurationName,
                         const wxArrayString& lines, int& errors, int& warnings)
{
    errors = warnings = 0;
    wbConfigDataDocument* configuration = FindConfigDataDocument(project, configurationName);
    wbConfigDataTemplate* kind =
        configuration ? wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName()) : nullptr;
    if (!kind)
        return false;
    const wbOutputProblems problems = CollectOutputProblems(kind, lines);
    errors = int(problems.errors.size());
    warnings = int(problems.warnings.size());
    return true;
}
