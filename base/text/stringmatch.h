// A set of wildcard patterns given as one text ("*.cpp|*.h"), matched as a
// whole: a text matches when any pattern matches it.
#pragma once

#include <wx/object.h>
#include <wx/arrstr.h>
#include <wx/string.h>

enum
{
    wxSTRINGMATCH_TRIM = 1,    // trim white space around each pattern
    wxSTRINGMATCH_NEGATE = 2   // a leading "!" inverts the whole set
};

// "*" matches any run of characters, "?" any one; "\*" and "\?" in a
// pattern match only a literal "*" or "?". Case counts.
class wxStringMatch : public wxObject
{
public:
    wxStringMatch(const wxString& patterns = wxEmptyString, const wxString& separators = "|",
                  bool trim = false);
    wxStringMatch(const wxString& patterns, int flags, const wxString& separators = "|");
    // A literal separator text would otherwise make the two forms ambiguous
    // (the flags read as a character).
    wxStringMatch(const wxString& patterns, int flags, const char* separators)
        : wxStringMatch(patterns, flags, wxString(separators))
    {
    }
    ~wxStringMatch() override;

    void Init();

    // Rebuilds the list from the text; separators and flags stay. Always true.
    bool SetPatterns(const wxString& patterns, bool trim);
    // Empties the list and clears the negation; separators and flags stay.
    void Clear();
    // Takes the other set's patterns, flags and negation; keeps the separators.
    void Copy(const wxStringMatch& other);

    bool Matches(const wxString& text) const;
    // As Matches; index receives the first matching pattern's position, or -1.
    bool FindMatch(const wxString& text, int& index) const;

    const wxArrayString& GetPatterns() const { return m_patterns; }
    const wxString& GetSeparators() const { return m_separators; }
    int GetFlags() const { return m_flags; }
    bool IsNegated() const { return m_negated; }

private:
    wxArrayString m_patterns;
    wxString m_separators;
    int m_flags;
    bool m_negated;

    wxDECLARE_DYNAMIC_CLASS(wxStringMatch);
};
