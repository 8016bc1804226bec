/*
 * Turns the text of a Windows resource script into a tree: a root node holds the dialogs, each
 * dialog its controls, and images go to three parallel lists beside the tree. Parse decodes the
 * file and ParseText splits it into m_lines; one index then runs forward through them, and each
 * statement reader moves it past the lines it used. Helpers take arguments off the front of a
 * statement. The first refusal is kept in m_error, on which the loops stop and the caller gets
 * null instead of a partial tree.
 */
#include "tools/rcparser.h"

#include <wx/convauto.h>
#include <wx/ffile.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>
#include <wx/tokenzr.h>

#include <algorithm>

namespace
{
bool IsBlank(wxUniChar c)
{
    return c == wxT(' ') || c == wxT('\t') || c == wxT('\r') || c == wxT('\n') || c == wxT('\f') || c == wxT('\v');
}

wxString Trimmed(wxString text)
{
    text.Trim(true);
    text.Trim(false);
    return text;
}

// One word of a text, found without splitting the rest: a line of a script
// may be megabytes long before its statement is refused.
wxString Word(const wxString& text, size_t index)
{
    const wxString blanks = wxT(" \t");
    size_t start = text.find_first_not_of(blanks);
    while (start != wxString::npos)
    {
        const size_t end = text.find_first_of(blanks, start);
        // index counts down as words pass. For IDD_MAIN DIALOG 0, 0 and index 1, the first word
        // lowers it to 0 and the second, DIALOG, is returned; with too few words the result is
        // empty.
        if (index-- == 0)
            return text.substr(start, end == wxString::npos ? wxString::npos : end - start);
        if (end == wxString::npos)
            break;
        start = text.find_first_not_of(blanks, end);
    }
    return wxString();
}

bool IsComment(const wxString& trimmed)
{
    return trimmed.StartsWith(wxT("//"));
}

// The result starts at the second word, so nested calls peel words off one by one; a single word
// leaves an empty text.
wxString RemoveFirstWord(const wxString& text)
{
    size_t i = 0;
    while (i < text.length() && IsBlank(text[i]))
        ++i;
    while (i < text.length() && !IsBlank(text[i]))
        ++i;
    while (i < text.length() && IsBlank(text[i]))
        ++i;
    return text.Mid(i);
}

bool IsOctalDigit(wxUniChar c)
{
    return c >= wxT('0') && c <= wxT('7');
}

int HexDigitValue(wxUniChar c)
{
    if (c >= wxT('0') && c <= wxT('9'))
        return int(c.GetValue() - '0');
    if (c >= wxT('a') && c <= wxT('f'))
        return int(c.GetValue() - 'a') + 10;
    if (c >= wxT('A') && c <= wxT('F'))
        return int(c.GetValue() - 'A') + 10;
    return -1;
}

// The escape sequence that starts at the backslash at `i`, read as resource
// compilers read it: \" (and "" outside this function) is a quote, \n a line
// feed, \t a tab, \\ a backslash, up to three octal digits or \x with
// hexadecimal digits (two in a narrow string, four in a wide one) the
// character of that code. Any other backslash stays as written. `i` moves
// past what was read.
wxString ReadEscape(const wxString& text, size_t& i, bool wide)
{
    if (i + 1 >= text.length())
    {
        ++i;
        return wxT("\\");
    }
    const wxUniChar next = text[i + 1];
    // Both characters count as read from here on, so the digit loops below begin after them.
    i += 2;
    switch (next.GetValue())
    {
    case '"': return wxT("\"");
    case 'n': return wxT("\n");
    case 't': return wxT("\t");
    case '\\': return wxT("\\");
    default: break;
    }
    if (IsOctalDigit(next))
    {
        unsigned value = unsigned(next.GetValue() - '0');
        // One digit is already in value, so two more may follow: \101 gives 1, then 8, then 65,
        // the letter A.
        for (int n = 1; n < 3 && i < text.length() && IsOctalDigit(text[i]); ++n)
            value = value * 8 + unsigned(text[i++].GetValue() - '0');
        return wxString(wxUniChar(value));
    }
    if ((next == wxT('x') || next == wxT('X')) && i < text.length() && HexDigitValue(text[i]) >= 0)
    {
        unsigned value = 0;
        // The digit limit decides where the code ends: \x41B is A followed by B in a narrow
        // string, but the single code 41B in a wide one.
        for (int n = 0; n < (wide ? 4 : 2) && i < text.length() && HexDigitValue(text[i]) >= 0; ++n)
            value = value * 16 + unsigned(HexDigitValue(text[i++]));
        return wxString(wxUniChar(value));
    }
    return wxString(wxT("\\")) + next;
}

// The argument at the start of the text, which loses it and the comma
// after it. Quoted texts (L"..." too) read "" as one quote and decode their
// escape sequences.
wxString ReadArgument(wxString& text, bool& quoted)
{
    size_t i = 0;
    while (i < text.length() && IsBlank(text[i]))
        ++i;
    wxString argument;
    quoted = false;
    const bool wide = i + 1 < text.length() && text[i] == wxT('L') && text[i + 1] == wxT('"');
    if (wide)
        ++i;
    if (i < text.length() && text[i] == wxT('"'))
    {
        quoted = true;
        ++i;
        while (i < text.length())
        {
            // Escapes come before the quote test, so that \" does not end the text.
            if (text[i] == wxT('\\'))
            {
                argument += ReadEscape(text, i, wide);
                continue;
            }
            if (text[i] == wxT('"'))
            {
                // Two quotes in a row are one quote of the text; a single one closes it. A text
                // that is never closed runs to the end of the statement.
                if (i + 1 < text.length() && text[i + 1] == wxT('"'))
                {
                    argument += wxT('"');
                    i += 2;
                    continue;
                }
                ++i;
                break;
            }
            argument += text[i++];
        }
        while (i < text.length() && IsBlank(text[i]))
            ++i;
        if (i < text.length() && text[i] == wxT(','))
            ++i;
    }
    else
    {
        // An unquoted argument stops at the first character that is no letter, digit, _ or -, and
        // the rest stays in the text.
        while (i < text.length() && (wxIsalnum(text[i]) || text[i] == wxT('_') || text[i] == wxT('-')))
            argument += text[i++];
        size_t j = i;
        while (j < text.length() && IsBlank(text[j]))
            ++j;
        // Only a comma behind a non-empty argument is taken: IDC_NAME, 10 leaves the 10. A text
        // that starts with a comma keeps it, and ReadPosition steps over such a comma.
        if (!argument.empty() && j < text.length() && text[j] == wxT(','))
            i = j + 1;
    }
    text = text.Mid(i);
    return argument;
}

// The next comma field, trimmed; the text loses it and its comma. False
// when the text is empty.
bool NextField(wxString& text, wxString& field)
{
    if (Trimmed(text).empty())
        return false;
    // Splits at the first comma without regard to quotes, so quoted arguments have to go through
    // ReadArgument first. An empty field between two commas still counts as a field.
    const int comma = text.Find(wxT(','));
    field = Trimmed(comma == wxNOT_FOUND ? text : text.Left(comma));
    text = comma == wxNOT_FOUND ? wxString() : text.Mid(comma + 1);
    return true;
}

// A number as written: decimal or hexadecimal ("0x"), its first term when
// it is a sum; 0 when it does not begin with one. Digits past any limit
// hold the number at a value past it.
long long ReadNumber(const wxString& field)
{
    wxString text = Trimmed(field);
    bool negative = false;
    if (text.StartsWith(wxT("-")))
    {
        negative = true;
        text = Trimmed(text.Mid(1));
    }
    int base = 10;
    if (text.Lower().StartsWith(wxT("0x")))
    {
        base = 16;
        text = text.Mid(2);
    }
    // Holding value at 2 to the 40th keeps value * base + digit far inside a long long however
    // many digits follow, and is still more than an int limit can hold, so the range test refuses
    // it.
    const long long most = 1LL << 40;
    long long value = 0;
    size_t digits = 0;
    for (; digits < text.length(); ++digits)
    {
        const int digit = HexDigitValue(text[digits]);
        // The first character that is no digit of the base ends the number: 10 + 5 gives 10, -0x10
        // gives -16 and IDC_X gives 0.
        if (digit < 0 || digit >= base)
            break;
        value = std::min(most, value * base + digit);
    }
    return negative ? -value : value;
}

// x, y, width and height from the start of the text, which keeps the rest.
// False when one lies beyond the coordinate limit; `bad` then names it.
bool ReadPosition(wbRCNode& node, wxString& text, wxString& bad)
{
    // From 10, 20, 50, 14, WS_GROUP the node gets the four numbers and the text keeps WS_GROUP.
    // Missing fields count as 0.
    wxString rest = Trimmed(text);
    if (rest.StartsWith(wxT(",")))
        rest = rest.Mid(1);
    const struct
    {
        int* target;
        const wxChar* name;
    } targets[] = {{&node.m_x, wxT("x")}, {&node.m_y, wxT("y")}, {&node.m_width, wxT("width")},
                   {&node.m_height, wxT("height")}};
    bool ok = true;
    for (const auto& target : targets)
    {
        wxString field;
        const long long value = NextField(rest, field) ? ReadNumber(field) : 0;
        // Tested as long long, before the cast to int could change the value. Only the first field
        // out of range is named; it and those after it are stored as 0.
        if (ok && (value > wbRC_COORDINATE_LIMIT || value < -wbRC_COORDINATE_LIMIT))
        {
            bad = wxString::Format(_("its %s, %s, lies outside -%d to %d dialog units"), target.name, Trimmed(field),
                                   wbRC_COORDINATE_LIMIT, wbRC_COORDINATE_LIMIT);
            ok = false;
        }
        *target.target = ok ? int(value) : 0;
    }
    text = rest;
    return ok;
}

// A line whose first word stands here ends the statement before it, and inside a dialog's body it
// starts a control. Without its entry, a word's line would be joined to the statement above.
const wxChar* const kKeywords[] = {
    wxT("COMBOBOX"), wxT("CONTROL"), wxT("RTEXT"), wxT("LTEXT"), wxT("CTEXT"), wxT("EDITTEXT"),
    wxT("PUSHBUTTON"), wxT("GROUPBOX"), wxT("SCROLLBAR"), wxT("DIALOG"), wxT("DIALOGEX"), wxT("AUTO3STATE"),
    wxT("AUTOCHECKBOX"), wxT("AUTORADIOBUTTON"), wxT("CHECKBOX"), wxT("DEFPUSHBUTTON"), wxT("ICON"),
    wxT("LISTBOX"), wxT("PUSHBOX"), wxT("RADIOBUTTON"), wxT("STATE3"), wxT("STYLE"), wxT("EXSTYLE"),
    wxT("CAPTION"), wxT("FONT"), wxT("BEGIN"), wxT("END"), wxT("CLASS"), wxT("LANGUAGE"), wxT("BITMAP"),
    wxT("CURSOR"), wxT("MENU"), wxT("MENUEX"), wxT("MESSAGETABLE"), wxT("POPUP"), wxT("RCDATA"),
    wxT("STRINGTABLE"), wxT("VERSIONINFO"), wxT("CHARACTERISTICS"), wxT("VERSION"), wxT("{"), wxT("}")};

const wxChar* const kMemoryOptions[] = {wxT("FIXED"),  wxT("MOVEABLE"), wxT("DISCARDABLE"), wxT("PURE"),
                                        wxT("IMPURE"), wxT("SHARED"),   wxT("NONSHARED"),   wxT("PRELOAD"),
                                        wxT("LOADONCALL")};

// The text of a file in the named character set, else by its byte-order
// mark or as UTF-8; false when neither reads it.
bool ReadScript(const wxString& path, const wxString& encoding, wxString& text, wxString& error)
{
    // Conversion and file messages are silenced while this lives; the caller learns of failure
    // from the result. error is filled only for a file that is too large.
    wxLogNull quiet;
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return false;
    wxFileOffset length = file.Length();
    if (length < 0)
        return false;
    if (length > wbRC_FILE_LIMIT)
    {
        error = wxString::Format(_("The resource script %s is not read: it has %llu bytes, more than the %llu bytes a script may take."),
                                 path, (unsigned long long)length, (unsigned long long)wbRC_FILE_LIMIT);
        return false;
    }
    std::string bytes(static_cast<size_t>(length), '\0');
    if (length > 0 && file.Read(&bytes[0], bytes.size()) != bytes.size())
        return false;
    const bool bom = (bytes.size() >= 2 && ((unsigned char)bytes[0] == 0xFF && (unsigned char)bytes[1] == 0xFE)) ||
                     (bytes.size() >= 2 && ((unsigned char)bytes[0] == 0xFE && (unsigned char)bytes[1] == 0xFF)) ||
                     (bytes.size() >= 3 && (unsigned char)bytes[0] == 0xEF && (unsigned char)bytes[1] == 0xBB &&
                      (unsigned char)bytes[2] == 0xBF);
    // A byte-order mark outranks the named character set, which is tried only without one; an
    // empty name or <System> means UTF-8.
    if (!bom)
    {
        const wxString name = encoding.empty() || encoding == wxT("<System>") ? wxString(wxT("UTF-8")) : encoding;
        wxCSConv conv(name);
        if (conv.IsOk())
        {
            text = wxString(bytes.data(), conv, bytes.size());
            // A failed conversion gives an empty string, so an empty result counts as success only
            // for an empty file. Otherwise wxConvAuto has a try below.
            if (!text.empty() || bytes.empty())
                return true;
        }
    }
    wxConvAuto automatic;
    text = wxString(bytes.data(), automatic, bytes.size());
    return !text.empty() || bytes.empty();
}
}  // namespace

bool wbRCParser::IsKeyword(const wxString& word)
{
    for (const wxChar* keyword : kKeywords)
        if (word == keyword)
            return true;
    return false;
}

// Null with an empty m_error means that the file is missing or could not be read or decoded; null
// with a message means a refusal. m_path is set only around ParseText, so that Refuse can name the
// file.
std::unique_ptr<wbRCNode> wbRCParser::Parse(const wxString& path, const wxString& encoding)
{
    wxString text;
    m_error.clear();
    if (!wxFileName::FileExists(path) || !ReadScript(path, encoding, text, m_error))
        return nullptr;
    m_path = path;
    std::unique_ptr<wbRCNode> root = ParseText(text);
    m_path.clear();
    return root;
}

// Returns false in both cases, so that callers can return its result directly. An earlier refusal
// is not overwritten. index counts from 0 and the message from 1.
bool wbRCParser::Refuse(size_t index, const wxString& why)
{
    if (!m_error.empty())
        return false;
    const wxString script = m_path.empty() ? wxString(_("The resource script"))
                                           : wxString::Format(_("The resource script %s"), m_path);
    m_error = wxString::Format(_("%s is refused at line %lu: %s."), script, (unsigned long)(index + 1), why);
    return false;
}

bool wbRCParser::TakeStatement(size_t& index, wxString& statement)
{
    const size_t start = index;
    // index already points at the next line when the joining starts, and ends on the first line
    // that is not part of the statement. start keeps the first line for the message.
    statement = AppendContinuationLines(Trimmed(m_lines[index++]), index);
    if (statement.length() <= wbRC_STATEMENT_LIMIT)
        return true;
    return Refuse(start, wxString::Format(_("its statement has %lu characters, more than the %lu a statement may take"),
                                          (unsigned long)statement.length(), (unsigned long)wbRC_STATEMENT_LIMIT));
}

bool wbRCParser::ReadPlace(wbRCNode& node, wxString& text, size_t index)
{
    wxString bad;
    return ReadPosition(node, text, bad) || Refuse(index, bad);
}

bool wbRCParser::CheckText(const wxString& text, size_t index)
{
    if (text.length() <= wbRC_TEXT_LIMIT)
        return true;
    return Refuse(index, wxString::Format(_("its text has %lu characters, more than the %lu a text may take"),
                                          (unsigned long)text.length(), (unsigned long)wbRC_TEXT_LIMIT));
}

std::unique_ptr<wbRCNode> wbRCParser::ParseText(const wxString& text)
{
    // Empty lines are kept as entries, so that an index plus one is the line number used in
    // messages. Trimmed removes a carriage return left at a line's end.
    m_lines = wxStringTokenize(text, wxT("\n"), wxTOKEN_RET_EMPTY_ALL);
    m_imageFiles.clear();
    m_imageNames.clear();
    m_imageLanguages.clear();
    m_language.clear();
    m_error.clear();
    auto root = std::make_unique<wbRCNode>();
    // Counts open blocks outside dialogs, such as a string table's, whose lines are passed over.
    // ParseDialog consumes its own BEGIN and END, so they do not count here.
    int depth = 0;
    size_t i = 0;
    while (i < m_lines.size() && m_error.empty())
    {
        const wxString line = Trimmed(m_lines[i]);
        const wxString first = Word(line, 0);
        if (line.empty() || IsComment(line))
            ++i;
        else if (first == wxT("BEGIN"))
        {
            if (++depth > wbRC_NESTING_LIMIT)
                Refuse(i, wxString::Format(_("its blocks nest more than %d levels deep"), wbRC_NESTING_LIMIT));
            ++i;
        }
        else if (first == wxT("END"))
        {
            // An END without its BEGIN would hide every resource after it.
            if (depth == 0)
                wxLogWarning(_("Line %d of the resource script has an END without a BEGIN; it is passed over."),
                             int(i + 1));
            else
                --depth;
            ++i;
        }
        else if (depth != 0)
            ++i;
        else if (first == wxT("LANGUAGE"))
        {
            // In force for every resource after it, up to the next one.
            m_language = Trimmed(RemoveFirstWord(line));
            ++i;
        }
        else if (IsDialogStatement(i))
            ParseDialog(*root, i);
        else
        {
            if (IsImageStatement(i))
                ParseImage(line);
            ++i;
        }
    }
    if (!m_error.empty())
        return nullptr;
    return root;
}

// The second word decides, as in IDD_ABOUT DIALOGEX 0, 0, 200, 100; the first is the resource's
// own name.
bool wbRCParser::IsDialogStatement(size_t index) const
{
    const wxString second = index < m_lines.size() ? Word(Trimmed(m_lines[index]), 1) : wxString();
    return second == wxT("DIALOG") || second == wxT("DIALOGEX");
}

bool wbRCParser::IsImageStatement(size_t index) const
{
    const wxString second = index < m_lines.size() ? Word(Trimmed(m_lines[index]), 1) : wxString();
    return second == wxT("ICON") || second == wxT("BITMAP");
}

// Joins lines with one blank until a line starts with a keyword. LTEXT "Name:", IDC_LABEL,
// followed by a line with 10, 10, 40, 8 becomes one statement. Empty and comment lines between are
// dropped, and index stops on the keyword line, which the caller reads next.
wxString wbRCParser::AppendContinuationLines(wxString statement, size_t& index) const
{
    while (index < m_lines.size())
    {
        const wxString line = Trimmed(m_lines[index]);
        if (line.empty() || IsComment(line))
        {
            ++index;
            continue;
        }
        if (IsKeyword(Word(line, 0)))
            break;
        statement << wxT(' ') << line;
        ++index;
    }
    return statement;
}

// Reads the statement, the header up to BEGIN and the controls up to the matching END, leaving
// index behind that END. If the script ends early, the dialog stays with what was read.
void wbRCParser::ParseDialog(wbRCNode& root, size_t& index)
{
    const size_t start = index;
    wxString statement;
    if (!TakeStatement(index, statement))
        return;
    auto dialog = std::make_unique<wbRCNode>();
    // DIALOGEX is recorded as DIALOG too, so the tree does not tell the two apart.
    dialog->m_keyword = wxT("DIALOG");
    dialog->m_name = Word(statement, 0);
    dialog->m_language = m_language;
    wxString rest = RemoveFirstWord(RemoveFirstWord(statement));
    // Memory options may stand before the numbers.
    while (!rest.empty())
    {
        const wxString word = Word(rest, 0);
        bool option = false;
        for (const wxChar* memory : kMemoryOptions)
            option = option || word == memory;
        if (!option)
            break;
        rest = RemoveFirstWord(rest);
    }
    if (!ReadPlace(*dialog, rest, start))
        return;
    // Taken before the move: the node itself stays in place when its owner goes into the vector,
    // so the pointer remains valid.
    wbRCNode* node = dialog.get();
    root.m_children.push_back(std::move(dialog));

    // The header, up to BEGIN.
    bool body = false;
    while (index < m_lines.size() && !body)
    {
        const wxString line = Trimmed(m_lines[index]);
        const wxString first = Word(line, 0);
        if (first == wxT("STYLE") || first == wxT("EXSTYLE") || first == wxT("FONT") || first == wxT("CAPTION"))
        {
            const size_t at = index;
            wxString whole;
            if (!TakeStatement(index, whole))
                return;
            const wxString value = Trimmed(RemoveFirstWord(whole));
            if (first == wxT("STYLE"))
                node->m_style = value;
            else if (first == wxT("EXSTYLE"))
                node->m_extendedStyle = value;
            else if (first == wxT("FONT"))
                node->m_font = value;
            else
            {
                wxString text = value;
                bool quoted = false;
                node->m_text = ReadArgument(text, quoted);
                if (!CheckText(node->m_text, at))
                    return;
            }
            // TakeStatement has already moved index on; falling through would skip a line.
            continue;
        }
        // A LANGUAGE in the header is the dialog's own.
        if (first == wxT("LANGUAGE"))
            node->m_language = Trimmed(RemoveFirstWord(line));
        // Other header lines, such as CLASS or MENU, are passed over. BEGIN is stepped over as
        // well, so the body loop starts inside the block.
        ++index;
        body = first == wxT("BEGIN") || first == wxT("{");
    }
    // The controls, up to END. A block opened inside the body is no
    // control, and neither is what it holds.
    int nested = 0;
    while (index < m_lines.size())
    {
        const wxString line = Trimmed(m_lines[index]);
        const wxString first = Word(line, 0);
        if (first == wxT("END") || first == wxT("}"))
        {
            ++index;
            // The value before the decrement counts: at 0 this END closes the dialog, at 1 it
            // closes a block inside it and reading goes on.
            if (nested-- == 0)
                return;
        }
        else if (first == wxT("BEGIN") || first == wxT("{"))
        {
            // The dialog's own block is the first level.
            if (++nested + 1 > wbRC_NESTING_LIMIT)
            {
                Refuse(index, wxString::Format(_("its blocks nest more than %d levels deep"), wbRC_NESTING_LIMIT));
                return;
            }
            ++index;
        }
        else if (nested == 0 && !line.empty() && !IsComment(line) && IsKeyword(first))
        {
            if (node->m_children.size() >= wbRC_CONTROL_LIMIT)
            {
                Refuse(index, wxString::Format(_("the dialog %s has more than the %lu controls a dialog may hold"),
                                               node->m_name, (unsigned long)wbRC_CONTROL_LIMIT));
                return;
            }
            ParseControl(*node, index);
            if (!m_error.empty())
                return;
        }
        else
            ++index;
    }
}

// Two layouts exist. CONTROL "Go", IDC_GO, "Button", BS_FLAT, 10, 20, 50, 14 has class and style
// before the numbers. PUSHBUTTON "OK", IDOK, 10, 20, 50, 14, WS_GROUP and EDITTEXT IDC_NAME, 10,
// 20, 80, 14 have the numbers first and an optional style after them. The control joins the dialog
// only once it has been read without a refusal.
void wbRCParser::ParseControl(wbRCNode& dialog, size_t& index)
{
    const size_t start = index;
    wxString statement;
    if (!TakeStatement(index, statement))
        return;
    auto control = std::make_unique<wbRCNode>();
    control->m_keyword = Word(statement, 0);
    wxString rest = RemoveFirstWord(statement);
    bool quoted = false;
    const wxString first = ReadArgument(rest, quoted);
    if (quoted)
        control->m_text = first;
    else
        control->m_name = first;
    if (!CheckText(control->m_text, start))
        return;
    // Saved before the identifier replaces m_name: ICON IDI_APP, IDC_PIC, 10, 10 ends with image
    // name IDI_APP and name IDC_PIC. A quoted first argument leaves it empty.
    control->m_imageName = control->m_name;
    wxString field;
    if (control->m_keyword == wxT("CONTROL"))
    {
        if (NextField(rest, field))
            control->m_name = field;
        control->m_className = ReadArgument(rest, quoted);
        if (NextField(rest, field))
            control->m_style = field;
        if (!ReadPlace(*control, rest, start))
            return;
    }
    else
    {
        // A quoted text, or an icon's image name, has the identifier next.
        if (quoted || (control->m_keyword == wxT("ICON") && !first.empty()))
        {
            if (NextField(rest, field))
                control->m_name = field;
            else if (quoted)
                control->m_name.clear();
        }
        // A control without numbers keeps the node's initial position. After the numbers one field
        // is taken as the style; later fields are dropped.
        if (!Trimmed(rest).empty())
        {
            if (!ReadPlace(*control, rest, start))
                return;
            if (NextField(rest, field))
                control->m_style = field;
        }
    }
    dialog.m_children.push_back(std::move(control));
}

// Records one ICON or BITMAP line; false means that nothing was recorded. The line stands alone:
// continuation lines are not joined to it.
bool wbRCParser::ParseImage(const wxString& line)
{
    // Words split at blanks and tabs; a quoted word may hold blanks.
    std::vector<wxString> words;
    // Runs parallel to words, since a quoted word has lost its quotes and could otherwise be taken
    // for a memory option.
    std::vector<bool> quotedWords;
    size_t i = 0;
    while (i < line.length())
    {
        while (i < line.length() && IsBlank(line[i]))
            ++i;
        if (i >= line.length())
            break;
        wxString word;
        bool quoted = false;
        if (line[i] == wxT('"'))
        {
            quoted = true;
            ++i;
            while (i < line.length())
            {
                if (line[i] == wxT('"'))
                {
                    if (i + 1 < line.length() && line[i + 1] == wxT('"'))
                    {
                        word += wxT('"');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                word += line[i++];
            }
        }
        else
            while (i < line.length() && !IsBlank(line[i]))
                word += line[i++];
        words.push_back(word);
        quotedWords.push_back(quoted);
    }
    if (words.size() < 3 || quotedWords[0] || (words[1] != wxT("ICON") && words[1] != wxT("BITMAP")))
        return false;
    size_t fileIndex = 2;
    // Skips unquoted memory options: in IDI_APP ICON DISCARDABLE "app.ico" fileIndex goes from 2
    // to 3. With nothing but options there is no file and the line is not recorded.
    while (fileIndex < words.size() && !quotedWords[fileIndex])
    {
        bool option = false;
        for (const wxChar* memory : kMemoryOptions)
            option = option || words[fileIndex] == memory;
        if (!option)
            break;
        ++fileIndex;
    }
    if (fileIndex >= words.size() || words[fileIndex].empty())
        return false;
    wxString file = words[fileIndex];
    // A quoted path writes each backslash twice.
    if (quotedWords[fileIndex])
        file.Replace(wxT("\\\\"), wxT("\\"));
    // The three lists grow together, so one index gives an image's name, file and language. A name
    // that returns under another language gets its own entry.
    m_imageNames.Add(words[0]);
    m_imageFiles.Add(file);
    m_imageLanguages.Add(m_language);
    return true;
}
