// Bringing the user's own code along when a class, its base class, a handler
// function or an identifier got a new name, or a handler was taken away.
#include "model/proxy.h"

#include <wx/intl.h>

#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"

namespace
{
bool IsIdentifierChar(wxUniChar c)
{
    return wxIsalnum(c) || c == wxT('_');
}

// Replaces every occurrence of a text in a line that the test accepts (at
// the occurrence's start and end); the search goes on after the new text.
template <class Accept>
bool ReplaceWhere(wxString& line, const wxString& oldText, const wxString& newText, Accept accept)
{
    if (oldText.empty())
        return false;
    bool changed = false;
    size_t from = 0;
    while (true)
    {
        const size_t at = line.find(oldText, from);
        if (at == wxString::npos)
            break;
        if (accept(at, at + oldText.length()))
        {
            line.replace(at, oldText.length(), newText);
            from = at + newText.length();
            changed = true;
        }
        else
            from = at + 1;
    }
    return changed;
}

// Replaces every occurrence in a text whose ends that are names stand
// alone: a name at the start of the pattern must not continue a longer name
// before it, nor a name at its end a longer one after it. Renaming MyDialog
// thus leaves MyDialogEx alone.
bool ReplaceBounded(wxString& line, const wxString& oldText, const wxString& newText, bool checkStart,
                    bool checkEnd)
{
    return ReplaceWhere(line, oldText, newText, [&](size_t at, size_t end) {
        const bool startOk = !checkStart || at == 0 || !IsIdentifierChar(line[at - 1]);
        const bool endOk = !checkEnd || end >= line.length() || !IsIdentifierChar(line[end]);
        return startOk && endOk;
    });
}

// Replaces every occurrence that follows a blank or a tab: generated
// declarations are indented with tabs, so "a blank before the name" means
// either.
bool ReplaceAfterBlank(wxString& line, const wxString& oldText, const wxString& newText)
{
    return ReplaceWhere(line, oldText, newText, [&](size_t at, size_t) {
        return at > 0 && (line[at - 1] == wxT(' ') || line[at - 1] == wxT('\t'));
    });
}

// The symbol names of a class ("SYMBOL_MYDIALOG_STYLE"...): the prefix,
// alone or followed by one more word, never a longer class's prefix
// ("SYMBOL_MYDIALOGEX_STYLE", "SYMBOL_MYDIALOG_EX_STYLE").
bool ReplaceSymbolPrefix(wxString& line, const wxString& oldPrefix, const wxString& newPrefix)
{
    return ReplaceWhere(line, oldPrefix, newPrefix, [&](size_t at, size_t end) {
        size_t tailEnd = end;
        while (tailEnd < line.length() && IsIdentifierChar(line[tailEnd]))
            ++tailEnd;
        const wxString tail = line.Mid(end, tailEnd - end);
        const bool startOk = at == 0 || !IsIdentifierChar(line[at - 1]);
        const bool tailOk = tail.empty() || (tail[0] == wxT('_') && tail.length() > 1 &&
                                             tail.Mid(1).Find(wxT('_')) == wxNOT_FOUND);
        return startOk && tailOk;
    });
}

// Applies a line rewrite to every line of the file.
template <class Rewrite>
void RewriteLines(wbSourceFile& file, Rewrite rewrite)
{
    for (int i = 0; i < file.GetLineCount(); ++i)
    {
        wxString line = file.GetLine(i);
        if (rewrite(line))
        {
            const wxString current = file.GetLine(i);
            if (current.empty())
                file.ReplaceLinesBetween(line, i - 1, i + 1);
            else
                file.ReplaceInLine(current, line, i);
        }
    }
}

void ReplaceAll(wbSourceFile& file, const wxString& oldText, const wxString& newText, bool checkStart,
                bool checkEnd)
{
    RewriteLines(file, [&](wxString& line) { return ReplaceBounded(line, oldText, newText, checkStart, checkEnd); });
}

void ReplaceAllAfterBlank(wbSourceFile& file, const wxString& oldText, const wxString& newText)
{
    RewriteLines(file, [&](wxString& line) { return ReplaceAfterBlank(line, oldText, newText); });
}

void RenameClass(wbSourceFile& file, const wxString& w, const wxString& o, const wxString& n)
{
    if (o.empty() || n.empty() || o == n)
        return;
    const wxString blank = wxT(" ");
    ReplaceAll(file, w + o + wxT("::"), w + n + wxT("::"), w.empty(), false);
    ReplaceAll(file, o + wxT("::") + o, n + wxT("::") + n, true, true);
    ReplaceAllAfterBlank(file, o + wxT(" constructor"), n + wxT(" constructor"));
    ReplaceAll(file, o + wxT("::~") + o, n + wxT("::~") + n, true, true);
    ReplaceAllAfterBlank(file, o + wxT(" destructor"), n + wxT(" destructor"));
    ReplaceAll(file, wxT("( ") + o + wxT(","), wxT("( ") + n + wxT(","), false, false);
    ReplaceAll(file, wxT("class ") + o + wxT(":"), wxT("class ") + n + wxT(":"), true, false);
    ReplaceAll(file, wxT("class ") + o + wxT(";"), wxT("class ") + n + wxT(";"), true, false);
    // Constructor declarations stand after the class's indentation.
    ReplaceAllAfterBlank(file, o + wxT("("), n + wxT("("));
    ReplaceAll(file, wxT("~") + o + wxT("("), wxT("~") + n + wxT("("), false, false);
    ReplaceAllAfterBlank(file, o + wxT(" event table definition"), n + wxT(" event table definition"));
    ReplaceAllAfterBlank(file, o + wxT(" type definition"), n + wxT(" type definition"));
    ReplaceAllAfterBlank(file, o + wxT(" class declaration"), n + wxT(" class declaration"));
    ReplaceAll(file, wxT("_CLASS( ") + o + wxT(" )"), wxT("_CLASS( ") + n + wxT(" )"), false, false);
    ReplaceAll(file, wxT("////@begin ") + o + blank, wxT("////@begin ") + n + blank, false, false);
    ReplaceAll(file, wxT("////@end ") + o + blank, wxT("////@end ") + n + blank, false, false);
    const wxString oldPrefix = MakeSymbolName(o);
    const wxString newPrefix = MakeSymbolName(n);
    RewriteLines(file, [&](wxString& line) { return ReplaceSymbolPrefix(line, oldPrefix, newPrefix); });
}

void ChangeBaseClass(wbSourceFile& file, const wxString& w, const wxString& c, const wxString& o,
                     const wxString& n)
{
    if (c.empty() || o.empty() || n.empty() || o == n)
        return;
    ReplaceAll(file, wxT("_CLASS( ") + c + wxT(", ") + o + wxT(" )"), wxT("_CLASS( ") + c + wxT(", ") + n + wxT(" )"),
               false, false);
    ReplaceAll(file, wxT("BEGIN_EVENT_TABLE( ") + c + wxT(", ") + o + wxT(" )"),
               wxT("BEGIN_EVENT_TABLE( ") + c + wxT(", ") + n + wxT(" )"), false, false);
    ReplaceAll(file, wxT("class ") + c + wxT(": public ") + o, wxT("class ") + c + wxT(": public ") + n, true,
               true);
    // The base's Create called right in the constructor.
    int constructor = -1;
    if (!file.FindLine(c + wxT("::") + c + wxT("("), constructor, 0))
        return;
    int call = -1;
    if (!file.FindLine(w + o + wxT("::Create("), call, constructor) || call - constructor > 3)
        return;
    wxString line = file.GetLine(call);
    if (ReplaceBounded(line, w + o + wxT("::Create("), w + n + wxT("::Create("), w.empty(), false))
        file.ReplaceInLine(file.GetLine(call), line, call);
}

// The code change of a removal the user declined: the function is theirs
// to keep, and the question is not asked again at the next merge.
const int kFunctionRemovalDeclined = 2;

// False when the user chose to keep the function.
bool OfferFunctionRemoval(wbSourceFile& file, const wxString& qualifiedName)
{
    int first = -1, last = -1;
    if (!file.FindFunction(qualifiedName, first, last))
        return true;
    if (!wbGetModelServices().ConfirmFunctionRemoval(qualifiedName, file.GetLines(first, last)))
        return false;
    file.RemoveLines(first, last);
    return true;
}
}  // namespace

bool ApplyCodeChangesToFile(wbProxy* classElement, wbSourceFile& file, const std::vector<wbCodeChange*>& changes)
{
    const wxString w = classElement->GetWhitespaceAfterReturnType();
    for (wbCodeChange* change : changes)
    {
        wbProxy* owner = change->m_element;
        while (owner && !owner->HasSeparateFiles())
            owner = owner->GetParent();
        if (!owner || owner != classElement)
            continue;
        if (change->m_state == kFunctionRemovalDeclined)
            continue;
        if (change->m_state == 1)
        {
            if (!OfferFunctionRemoval(file, change->m_className))
                change->m_state = kFunctionRemovalDeclined;
            continue;
        }
        const wxString property = change->m_property.GetName();
        const wxString newValue = change->m_property.GetValueAsString();
        const wxString oldValue = VariantToString(change->m_previousValue);
        if (property == wbPROP_CLASS)
            RenameClass(file, w, oldValue, newValue);
        else if (property == wbPROP_BASE_CLASS)
            ChangeBaseClass(file, w, change->m_className, oldValue, newValue);
        else if (property == wxT("FunctionName"))
            ReplaceAll(file, w + change->m_className + wxT("::") + oldValue + wxT("("),
                       w + change->m_className + wxT("::") + newValue + wxT("("), w.empty(), false);
        else if (property == wxT("IdName"))
            ReplaceAll(file, wxT("wxWindowID id = ") + oldValue + wxT(","), wxT("wxWindowID id = ") + newValue + wxT(","),
                       false, false);
    }
    return true;
}

bool wbProxy::RenameClassInCode(wbSourceFile& file, bool)
{
    wbDialogDocument* document = GetElementDocument(this);
    wbDialogDocument* top = document ? document->GetTopDialogDocument() : nullptr;
    if (top)
        ApplyCodeChangesToFile(this, file, top->GetCodeChanges());
    return true;
}
