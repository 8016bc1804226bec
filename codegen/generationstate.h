// The switches of one code generation pass and the string symbols it
// collects.
//
// The file generators copy the project's string options into this state at
// the start of every pass and empty the symbol table; the string-literal
// generator reads the switches and records symbols; the writer of the
// string-symbols header reads the table at the end of the pass. One pass runs
// at a time, on the GUI thread.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>
#include <vector>

// Named strings and extracted literals of the current pass, in the order they
// were first met. A name occurs once; an extracted value occurs once.
class wbStringSymbolTable
{
public:
    void Clear();

    // Appends a pair. isCode tells that the value is already a complete C++
    // expression (an extracted literal), not a bare text.
    void Add(const wxString& name, const wxString& value, bool isCode);
    bool HasName(const wxString& name) const;
    bool HasValue(const wxString& value) const;

    size_t GetCount() const { return m_names.GetCount(); }
    const wxString& GetName(size_t i) const { return m_names[i]; }
    const wxString& GetValue(size_t i) const { return m_values[i]; }
    bool IsCode(size_t i) const { return m_isCode[i]; }

    // Numbers the unnamed symbols of a pass: 0, 1, 2 ...
    int NextCounter() { return m_counter++; }

private:
    wxArrayString m_names;
    wxArrayString m_values;
    std::vector<bool> m_isCode;
    int m_counter = 0;
};

class wbGenerationState
{
public:
    // The process-wide state.
    static wbGenerationState& Get();

    bool m_translateStrings = true;   // wrap literals for translation
    bool m_unicodeEscapes = true;     // write characters outside ASCII as escapes
    bool m_extractStrings = false;    // collect literals as named symbols
    bool m_xrcMode = false;           // the element is generated as XRC

    wbStringSymbolTable m_symbols;

    // The handlers written so far into the current header or implementation
    // file, as parallel lists of qualified names ("Class::Function") and
    // element platforms, so that a handler shared by several elements is
    // declared and defined once. Each file generator empties them first.
    wxArrayString m_handlerNames;
    wxArrayString m_handlerPlatforms;
    void ClearHandlerRun();

    // Files a generation writes besides an element's header and
    // implementation (its strings symbols file) that could not be written,
    // for the caller to report; the caller empties the list.
    wxArrayString m_unwrittenFiles;
    // Pictures the design asks to convert that were not (unreadable, too
    // large, a converted file that could not be written): the XPM file
    // each would have become (the picture itself when it is held inline).
    // The code and the XRC then name the picture's own file. Emptied with
    // the list above.
    wxArrayString m_unconvertedImages;
    // What a generation could not do as the design asks although its files
    // were written (a picture too large to be read), each a sentence naming
    // the file, for the caller to report as a failure; the caller empties
    // the list.
    wxArrayString m_problems;

    // Back to the values of program start, with an empty table.
    void Reset();
};
