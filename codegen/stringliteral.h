// C++ expressions for the string values of elements.
//
// This is the one place where the project's three string options act:
// translation, escapes for characters outside ASCII, and extraction of
// literals into named symbols. It also reads the naming syntax that lets a
// user give a string value a symbol of its own: "NAME=value" generates NAME
// and records the pair; "%=" stands for a literal "="; "=expr" with an
// expression that starts with "_" is used as code.
#pragma once

#include <wx/string.h>

class wbStringLiteral
{
public:
    // The C++ expression for a string property value. noTranslation keeps
    // the literal out of the translation catalogue. symbolOwnerIdName is the
    // "Id name" of the element whose files the literal goes into; extracted
    // literals are named after it ("%s_SYMBOL_%d").
    static wxString Generate(const wxString& text, bool noTranslation = false,
                             const wxString& symbolOwnerIdName = wxEmptyString);

    // A text with quotes already escaped, as a wxString expression written
    // with escapes for each character outside ASCII. False (and the text
    // unchanged) when escapes are off or nothing needs one.
    static bool EncodeNonAsciiLiteral(wxString& text);

    // The text written so that Generate and GetDisplayString read it back
    // as it stands, whatever it holds: where its first "=" would name a
    // symbol or make code of the rest, it becomes "%=". For texts that come
    // from a file, not from the user's typing: the imports store every text
    // of theirs through it (wbStoreImportedTexts).
    static wxString PlainText(const wxString& text);

    // The text as the design surface shows it: the value part of a named
    // string, without its quotes or translation call.
    static wxString GetDisplayString(const wxString& text);

    // The quoted literal of a ready-escaped value, translated or not.
    static wxString Literal(const wxString& value, bool noTranslation);

    // The text of a literal with each "?" that follows another written as
    // "\?": no two question marks stand side by side, so no trigraph
    // ("??/" is a backslash to a compiler that reads them) can form.
    static wxString WithoutTrigraphs(const wxString& text);

    // Backslashes, line ends and tabs written as escape sequences, the way
    // the literal holds them: a typed "\t" or "\n" stays an escape, every
    // other backslash is doubled, a line end becomes "\n" and a tab "\t".
    static wxString EscapeSequences(const wxString& text);
    // The text that the literal of a value holds in the running program:
    // the typed escapes "\t" and "\n" become a tab and a line feed, and so
    // does each real line end.
    static wxString RunTimeText(const wxString& text);
};
