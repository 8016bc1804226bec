// Names and helpers that the XML project file's writer and reader share
// with the code that recognises project files.
#pragma once

#include <wx/string.h>
#include <cstdint>
#include <string>

class wxMBConv;
class wxVariant;

// Names of the project file's elements and attributes.
extern const char* const pmXML_ROOT;          // "brackwell-project"
extern const char* const pmXML_HEADER;        // "header"
extern const char* const pmXML_DATA;          // "data"
extern const char* const pmXML_DOCUMENTS;     // "documents"
extern const char* const pmXML_DOCUMENT;      // "document"
extern const char* const pmXML_NAME;          // "name"
extern const char* const pmXML_VERSION;       // "1.0.0.0"
extern const char* const pmXML_NAMESPACE;

// Whether an encoding name means UTF-8 in a project: empty, "<System>" or
// "UTF-8" in any case.
bool pmIsUTF8EncodingName(const wxString& encoding);

// Formats a double so that it reads back as the same number: "%.14g" when
// that is exact, else as many digits as it takes.
std::string pmFormatProjectDouble(double value);
// Reads a number as the C library does, whatever the locale.
double pmParseProjectDouble(const std::string& text);

// Buffered writer of the project file: escapes, converts to the file's
// encoding and notices every failure (a text the encoding cannot hold, a
// write that did not reach the file).
class pmProjectFileWriter
{
public:
    pmProjectFileWriter();
    ~pmProjectFileWriter();

    // Opens (creating or truncating) the file; the encoding is the
    // project's (see pmIsUTF8EncodingName).
    bool Open(const wxString& path, const wxString& encoding);
    // Flushes and closes; false when anything failed since Open.
    bool Close();
    bool Failed() const { return m_failed; }
    const wxString& GetError() const { return m_error; }
    const wxString& GetEncodingName() const { return m_encodingName; }

    // Plain ASCII markup, written as it stands.
    void WriteRaw(const char* text);
    void WriteRaw(const std::string& text) { WriteRaw(text.c_str()); }
    // A line break (CR LF) and two blanks per level.
    void WriteIndent(int level);
    // A text through the file's encoding; with escape, the characters XML
    // reserves become entities. Line feeds become CR LF either way.
    void WriteText(const wxString& text, bool escape);
    // One named value as an element named after its type.
    void WriteValue(const wxVariant& value, int level);

private:
    void Append(const char* data, size_t length);
    void FlushBuffer();
    void Fail(const wxString& message);
    void WriteUTF8(const wxString& text, bool escape);
    void WriteConverted(const wxString& text, bool escape);

    struct Impl;
    Impl* m_impl;
    bool m_failed = false;
    wxString m_error;
    wxString m_encodingName;
};

// Turns the characters that the writer stored as visible control pictures
// back into the control characters they stand for.
void pmRestoreControlCharacters(wxString& text);

// The size of the pieces a UTF-8 project file is read in, which is also
// that of the largest document tree indexed at once; returns the size it
// replaces. Tests make it small, so that pieces cut the file everywhere.
size_t pmSetProjectReadPieceSize(size_t size);

// Starts checking a project file on a thread of its own, so that the check
// runs while the program starts up; reading that file (unchanged) takes its
// result instead of checking again. pmEndProjectCheck waits for the thread
// and drops a result no read took: call it before the process forks.
void pmStartProjectCheck(const wxString& path);
void pmEndProjectCheck();
// Waits for a started check to end, keeping its result for the read.
void pmWaitForProjectCheck();
// For tests: called on the thread of a check of a UTF-8 project file
// before it makes known each document it meets, with the document's offset,
// and before it makes its end known, with the file's size; a test holds
// the check there to let the build run ahead of it. Null: none.
void pmSetProjectCheckPace(void (*pace)(uint64_t offset));

// True while a project file is being read. Checks of the values read can
// gather what they find while it is and report it, once and with all the
// file's values known, from a handler called when the read ends; it is
// called without report when what was read is dropped instead (a build
// that ran ahead of the check of its file, and must be undone).
bool pmIsReadingProjectFile();
void pmAddProjectReadEndHandler(void (*handler)(bool report));
