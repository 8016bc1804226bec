// Names and helpers that the XML project file's writer and reader share,
// and the writer (the reader is declared in projectreader.h).
#pragma once

#include <wx/string.h>
#include <cstdint>
#include <string>

class wxFFile;
class wxMBConv;
class pmProject;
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
// Value elements are named after their type.
extern const char* const pmXML_STRING;        // "string"
extern const char* const pmXML_LONG;          // "long"
extern const char* const pmXML_BOOL;          // "bool"
extern const char* const pmXML_DOUBLE;        // "double"

// Control characters that XML 1.0 cannot hold, even as references, are
// stored as the matching character of the control pictures block
// (U+2400 + code), written as a character reference so that every
// encoding can carry it.
const wxUint32 pmCONTROL_PICTURES = 0x2400;
bool pmIsStoredAsPicture(wxUint32 c);

// The largest value element (tags included) a project file may hold: the
// writer refuses to save a larger one, and a file with one is not read;
// either message names the property and its element.
const size_t pmPROJECT_VALUE_LIMIT = size_t(1) << 20;

// Appends a character as UTF-8.
void pmAppendUTF8(std::string& out, wxUint32 c);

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
    // Writes into a file the caller opened and closes.
    bool Open(wxFFile& file, const wxString& encoding);
    // Flushes and closes; false when anything failed since Open.
    bool Close();
    bool Failed() const { return m_failed; }
    // Fails the writing with the message given (the first failure's stays).
    void Fail(const wxString& message);
    // The bytes written so far.
    uint64_t Position() const;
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
    bool Begin(const wxString& encoding);
    void Append(const char* data, size_t length);
    void FlushBuffer();
    void WriteUTF8(const wxString& text, bool escape);
    void WriteConverted(const wxString& text, bool escape);

    struct Impl;
    Impl* m_impl;
    bool m_failed = false;
    wxString m_error;
    wxString m_encodingName;
};

// The writer's three moves: a line break and two blanks per level, a text
// through the file's encoding, and the same with the characters XML
// reserves written as entities.
void pmWriteIndent(int level, pmProjectFileWriter& out);
void pmWriteConvertedText(const wxString& text, pmProjectFileWriter& out);
void pmWriteEscapedText(const wxString& text, pmProjectFileWriter& out);

// Turns the characters that the writer stored as visible control pictures
// back into the control characters they stand for.
void pmRestoreControlCharacters(wxString& text);

// Writes the project as an XML project file into a file already open (the
// temporary file of a save); path names it in messages. The caller closes
// the file.
bool pmWriteProjectXML(pmProject& project, wxFFile& file, const wxString& path);
