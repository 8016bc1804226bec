// A user's source file held as lines, with the marked sections that the
// generators own.
//
// Generated code reaches the user's own files only between a begin line
// ("////@begin NAME" for C++) and the matching end line; everything else in
// the file belongs to the user and goes back to disk as it came. The file is
// loaded in the project's character set, changed in memory, and written back
// through the safe save only when its lines changed, so an unchanged file
// keeps its time stamp.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>

class pmProject;

// The section markers of generated C++ files.
extern const char* const wbCPP_BEGIN_MARKER;   // "////@begin"
extern const char* const wbCPP_END_MARKER;     // "////@end"

// True when the user's file is there to merge into. A file that a save
// stopped half-way left only under its ".bak" name is put back first, so
// that its code is merged into rather than written over.
bool wbSourceFileExists(const wxString& path);

class wbSourceFile : public wxObject
{
public:
    // Flag bit: text put into the file is indented by the project's settings.
    enum { wbSOURCE_INDENT = 1 };

    wbSourceFile();
    wbSourceFile(pmProject* project, const wxString& filename, const wxString& encoding,
                 int flags = wbSOURCE_INDENT);

    void SetMarkers(const wxString& beginMarker, const wxString& endMarker);

    void SetFilename(const wxString& filename) { m_filename = filename; }
    const wxString& GetFilename() const { return m_filename; }
    void SetEncoding(const wxString& encoding) { m_encoding = encoding; }
    const wxString& GetEncoding() const { return m_encoding; }
    void SetProject(pmProject* project) { m_project = project; }
    pmProject* GetProject() const { return m_project; }

    // Reads the whole file; an empty name uses the file's own encoding name.
    // False (and no lines) when the file is missing or cannot be read.
    bool Load(const wxString& encoding = wxEmptyString);
    // Writes the lines back, each ending in the project's line end. With
    // onlyIfChanged, a file whose lines already read the same (line ends
    // aside) is left alone and true is returned. No message is shown; the
    // caller decides whether to ask about a retry.
    bool Save(pmProject* project, const wxString& encoding = wxEmptyString,
              bool onlyIfChanged = true);

    // Fills the lines from a text (as a load would from the file's content).
    void SetText(const wxString& text);

    bool FindSection(const wxString& name, int& beginIndex, int& endIndex) const;
    bool ReplaceSection(const wxString& name, const wxString& text, bool createIfMissing = false,
                        int insertAt = -1);
    bool InsertText(const wxString& text, int index = -1);
    bool ReplaceLinesBetween(const wxString& text, int a, int b);
    bool RemoveLines(int first, int last);
    wxString GetLines(int first, int last) const;
    wxString GetText() const;
    // The first line at or after start that contains the text, or matches it
    // as a whole-line pattern with "*" and "?".
    bool FindLine(const wxString& text, int& index, int start = 0) const;
    // Finds the definition of "void Class::Function(" with the comment above
    // it. On failure first and last are left as they were.
    bool FindFunction(const wxString& qualifiedName, int& first, int& last) const;
    bool FindClassMember(const wxString& className, const wxString& type,
                         const wxString& member, int& index) const;
    bool ReplaceInAllLines(const wxString& oldText, const wxString& newText);
    bool ReplaceInLine(const wxString& oldText, const wxString& newText, int index);

    int GetLineCount() const { return (int) m_lines.GetCount(); }
    const wxString& GetLine(int index) const { return m_lines[index]; }

private:
    wxString Indented(const wxString& text) const;
    // The text as the lines it adds: indented, without carriage returns.
    wxArrayString LinesToInsert(const wxString& text) const;

    wxArrayString m_lines;
    wxString m_encoding;
    wxString m_filename;
    wxString m_beginMarker;
    wxString m_endMarker;
    pmProject* m_project;
    int m_flags;

    wxDECLARE_DYNAMIC_CLASS(wbSourceFile);
};
