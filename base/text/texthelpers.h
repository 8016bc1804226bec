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

// Writes the two upper-case hexadecimal digits of a byte into pair[0] and
// pair[1]; no terminating zero.
void ByteToHexPair(unsigned char value, char pair[2]);

// "a" for 1 up to "z" for 26; the empty text for any other index.
wxString LetterForIndex(int index);

// True for "true", "yes" or "1" in any case; no trimming.
bool StringToBool(const wxString& text);

// Leading blanks, an optional sign and decimal digits; 0 when there is no
// number.
long StringToLong(const wxString& text);

// The text without commas, semicolons, apostrophes, double quotes,
// guillemets and typographic quotation marks.
wxString RemovePunctuation(const wxString& text);

// The first maxLength characters followed by "..." when the text is longer;
// -1 means no limit.
wxString TruncateWithEllipsis(const wxString& text, int maxLength);

// --- Character and text tests ----------------------------------------------

// Tab, line feed, blank and the Unicode no-break and thin blanks; not CR.
bool IsWhitespaceChar(wxUniChar ch);
bool IsAllDigits(const wxString& text);      // true for the empty text
bool IsAllLetters(const wxString& text);     // true for the empty text
bool IsAllNameChars(const wxString& text);   // "-", digits and letters
bool StartsWithChar(const wxString& text, wxUniChar ch);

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

// Removes and returns the first character; 0 for the empty text.
wxUniChar TakeFirstChar(wxString& text);
// Removes leading blanks (code 32 only).
bool SkipLeadingSpaces(wxString& text);
// Reads one token, quoted when the text begins with a double quote, else
// ended by a blank (which stays in the text). Stops before the terminator
// when the text begins with it. A backslash before a double quote gives the
// quote itself.
bool ReadQuotedToken(wxString& text, wxString& token, const wxString& terminator);
// Skips leading blanks, then reads a token ended by a blank (which is
// dropped); double quotes are ordinary characters.
bool ReadSpaceToken(wxString& text, wxString& token, const wxString& terminator);

// Library setting: when set, the leading and trailing numbers of a text
// (LeadingDigits, TrailingDigits) are taken from its file-name part only.
bool GetDigitsFromFileNameOnly();
void SetDigitsFromFileNameOnly(bool fileNameOnly);
