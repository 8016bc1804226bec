// Small helpers on single texts and characters: HTML escaping, character
// classes, cutting a text at a character, and taking tokens off the front of
// a command-like text. None keeps state.
#pragma once

#include <wx/string.h>

// --- Escaping and conversion ------------------------------------------------

// Escapes "&", "<" and ">" for HTML, in place. Quotes are left alone.
void EscapeHtmlText(wxString& text);

// The text with every character that the test refuses replaced by what
// the replacement gives for it; the text itself (no copy) when all pass.
// Counts the replaced characters into *replaced when given.
wxString ReplaceRefusedCharacters(const wxString& text, bool (*keep)(wxUint32),
                                  wxUint32 (*replacement)(wxUint32), size_t* replaced = nullptr);

// --- Character and text tests ----------------------------------------------

// --- Picking parts of a text -----------------------------------------------

wxUniChar FirstChar(const wxString& text);   // 0 for the empty text
int CountChar(const wxString& text, wxUniChar ch);
// Position of the first occurrence of what at or after start; -1 when there
// is none or start lies outside the text.
int FindFrom(const wxString& text, int start, const wxString& what);
// Unlike wxString::BeforeFirst and friends, these return the whole text when
// the character does not occur.
wxString BeforeFirstOrAll(const wxString& text, wxUniChar ch);
wxString BeforeLastOrAll(const wxString& text, wxUniChar ch);
wxString AfterFirstOrAll(const wxString& text, wxUniChar ch);
wxString AfterLastOrAll(const wxString& text, wxUniChar ch);
// Removes leading "0" characters in place; "000" becomes empty.
void StripLeadingZeros(wxString& text);

// --- Taking tokens off the front of a text ----------------------------------

// Library setting: when set, the leading and trailing numbers of a text
// (LeadingDigits, TrailingDigits) are taken from its file-name part only.
bool GetDigitsFromFileNameOnly();
void SetDigitsFromFileNameOnly(bool fileNameOnly);
