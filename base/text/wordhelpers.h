// Trimming with a chosen set of white-space characters, normalising white
// space, changing case by words, initials, whole-word search and wildcard
// matching with escaped wildcards.
#pragma once

#include <wx/string.h>

// Which ends of a text the trimming functions work on.
enum wbTextEnds
{
    wbTEXT_START = 1,
    wbTEXT_END = 2,
    wbTEXT_BOTH = wbTEXT_START | wbTEXT_END
};

// Removes CR, LF, tab, blank and no-break space (only CR and LF with
// lineEndsOnly) from the chosen ends.
wxString StripWhitespace(const wxString& text, int ends, bool lineEndsOnly = false);
// Trims the chosen ends of text in place and returns what was removed: the
// characters from the end first, then those from the start.
wxString SplitOffWhitespace(wxString& text, int ends);
// CR, LF, tab, group separator (29) and no-break space become blanks.
wxString WhitespaceToBlanks(const wxString& text);
// Deletes every group separator (29) in place.
void RemoveGroupSeparators(wxString& text);
// Every "--" becomes one blank, scanning from the start.
wxString ReplaceDoubleHyphens(const wxString& text);
// The first character in upper case.
wxString CapitaliseFirst(const wxString& text);
// Letters at the start or after a blank, "-" or "/" in upper case, all
// other letters in lower case.
wxString CapitaliseWords(const wxString& text);
// The upper-cased first letter or digit of each blank-separated word.
wxString MakeInitials(const wxString& text);
// Finds the word; with wholeWord only where neither neighbour is a letter
// or digit. The position (optional) is set to the match or -1.
bool FindWholeWord(const wxString& text, const wxString& word, bool wholeWord,
                   int* position = nullptr);
bool FindWord(const wxString& text, const wxString& word, bool wholeWord, bool caseSensitive,
              int* position = nullptr);
// Wildcard match ("*", "?", case-sensitive) in which "\*" and "\?" in the
// pattern stand for a literal asterisk and question mark.
bool MatchesWithEscapes(const wxString& pattern, const wxString& text);
