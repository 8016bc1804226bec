// Helpers of the project and document framework: files and streams, text,
// images kept as encoded bytes, configuration values, named-value records,
// colours and the title of a web page.
#pragma once

#include <wx/string.h>
#include <wx/object.h>
#include <wx/colour.h>
#include <wx/panel.h>
#include <wx/valgen.h>
#include <wx/fontenum.h>
#include <wx/arrstr.h>

#include <string>

class wxConfigBase;
class wxDC;
class wxDataInputStream;
class wxDataOutputStream;
class wxFFile;
class wxFile;
class wxFileOutputStream;
class wxImage;
class wxInputStream;
class wxOutputStream;
class wxRect;
class wxTextOutputStream;
class wxVariant;
class wxWindow;
class pmVariantArray;

// Files and streams.
unsigned char* pmReadStreamToBuffer(wxInputStream& stream, size_t count);
unsigned char* pmReadFileToBuffer(const wxString& filename, size_t count);
// Reads a whole file's bytes; false when it cannot be read.
bool pmReadFileBytes(const wxString& filename, std::string& bytes);
// The same for a file of at most limit bytes; a larger one is not read
// (CheckFileSizeForReading logs why).
bool pmReadFileBytes(const wxString& filename, std::string& bytes, wxFileOffset limit);
bool pmWriteBufferToStream(wxOutputStream& stream, const void* data, size_t count);
bool pmWriteBufferToFile(const wxString& filename, const void* data, size_t count);
// True when the file exists (and is not a folder) and may not be opened for writing.
bool pmIsFileReadOnly(const wxString& filename);
wxString pmFileURLToPath(const wxString& url);

// Open a file for writing; on failure ask "Sorry, could not write to
// %s.\nTry again?" until it opens (true) or the user says No (false). An
// empty message or caption takes the standard one.
bool pmOpenFileStreamWithRetry(wxFileOutputStream*& stream, const wxString& filename,
                               wxWindow* parent = nullptr,
                               const wxString& message = wxEmptyString,
                               const wxString& caption = wxEmptyString);
bool pmOpenFileWithRetry(wxFile*& file, const wxString& filename, wxWindow* parent = nullptr,
                         const wxString& message = wxEmptyString,
                         const wxString& caption = wxEmptyString);
bool pmOpenFFileWithRetry(wxFFile*& file, const wxString& filename, wxWindow* parent = nullptr,
                          const wxString& message = wxEmptyString,
                          const wxString& caption = wxEmptyString);

// Puts a newly written file in the place of the target, keeping the old
// target under the backup name when asked.
bool pmReplaceFileWithRetry(const wxString& newFile, const wxString& target,
                            const wxString& backupName, bool keepBackup,
                            wxWindow* parent = nullptr);

// Opens a file with the program registered for its extension.
bool pmLaunchFileByExtension(const wxString& path);
// Opens a path or URL with its associated program.
bool pmShellOpenDocument(const wxString& pathOrURL);
// Opens a file with the program its extension is associated with, telling
// the user when there is none; the note kinds' name for the launcher above.
bool pmOpenWithAssociatedProgram(const wxString& path);
// Reads a whole text file in the named encoding (UTF-8 when empty), trying
// the other known encodings when that gives nothing; quiet keeps the
// substitution to itself. False when the file cannot be read or decoded.
bool pmLoadTextFile(const wxString& path, wxString& text, const wxString& encoding = wxEmptyString,
                    bool quiet = false);
// A path as a "file:" URL.
wxString pmFileNameToURL(const wxString& path);

// Text.
int pmFindNoCase(const wxString& text, const wxString& part);
bool pmStartsWithNoCase(const wxString& text, const wxString& prefix);
// Whether text holds part at position at, in any case; makes no string.
bool pmMatchesNoCase(const wxString& text, size_t at, const wxString& part);
wxString pmReplaceLineEndsWithBlanks(const wxString& text);
wxString pmEscapeHtmlChar(wxUniChar c);
void pmWriteTextAsHTML(wxTextOutputStream& stream, const wxString& text);
void pmWriteStreamText(wxOutputStream& stream, const wxString& text);
void pmWriteStreamNumber(wxOutputStream& stream, long number);
void pmWriteStreamChar(wxOutputStream& stream, wxUniChar c);
wxString pmBase64Encode(const void* data, size_t count);

// Images.
int pmGetBitmapTypeForExtension(const wxString& filename);
wxString pmGetExtensionForBitmapType(int type);
wxString pmGetImageMimeType(int type);
wxString pmImageFileToBase64(const wxString& filename);
// The same two under the names the image notes use.
wxString pmGetMimeTypeForBitmapType(int type);
wxString pmBase64EncodeImageFile(const wxString& filename);

// An image kept as the bytes of an encoded image file.
class pmImageBlock : public wxObject
{
public:
    pmImageBlock() { Init(); }
    pmImageBlock(const pmImageBlock& other) : wxObject() { Init(); Copy(other); }
    ~pmImageBlock() override { Clear(); }
    pmImageBlock& operator=(const pmImageBlock& other) { Copy(other); return *this; }

    virtual bool MakeImageBlock(wxImage& image, int type, int quality = 80);
    virtual bool LoadFile(const wxString& filename, int type, wxImage& image, bool convertToJPEG);
    virtual bool ReadBlock(wxInputStream& stream, wxDataInputStream& dataStream);
    virtual bool WriteBlock(wxOutputStream& stream, wxDataOutputStream& dataStream);

    void Copy(const pmImageBlock& other);
    void Init();
    void Clear();
    bool Load(wxImage& image);

    bool IsOk() const { return m_data != nullptr; }
    const unsigned char* GetData() const { return m_data; }
    size_t GetDataSize() const { return m_size; }
    int GetImageType() const { return m_type; }

private:
    unsigned char* m_data;
    size_t m_size;
    int m_type;
};

// Windows.
// The border of the framework's content windows: the themed one where the
// toolkit has themes, else a sunken one.
long pmGetDefaultBorderStyle();
void pmDrawSunkenBorder(wxDC& dc, const wxRect& rect);
void pmSetViewBackground(wxWindow* window);

// Configuration and typed values.
bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, long value);
bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, int value);
bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, bool value);
bool pmConfigWriteDefault(wxConfigBase& config, const wxString& key, const wxString& value);
bool pmWriteVariantToConfig(const wxVariant& value, wxConfigBase& config);
bool pmReadConfigGroupValues(pmVariantArray& values, wxConfigBase& config);

// Named-value records of the older project file format: a name, a type
// code (1 long, 2 double, 3 string, 4 bool) and the value; numbers are
// little-endian, strings a 32-bit length and that many bytes, doubles the
// 80-bit extended format, most significant byte first. Every length read
// is checked against the bytes the stream still holds.
enum
{
    pmRECORD_LONG = 1,
    pmRECORD_DOUBLE = 2,
    pmRECORD_STRING = 3,
    pmRECORD_BOOL = 4
};
// False (nothing written) for a value of another type.
bool pmWriteValueRecord(const wxVariant& value, wxOutputStream& stream);
void pmWriteEndRecord(wxOutputStream& stream);
void pmWriteRecordString(const wxString& text, wxOutputStream& stream);
// False at the END record and at a record of another type code; "failed"
// (when given) is set when the record could not be read: the stream ended
// early, a length exceeds what is left, or the type code is unknown.
bool pmReadValueRecord(wxVariant& value, wxInputStream& stream, bool utf8, bool* failed = nullptr);
// A string value: UTF-8, or ISO-8859-1 bytes without the flag; false when
// the stream holds fewer bytes than the length says.
bool pmReadRecordString(wxInputStream& stream, bool utf8, wxString& text);
bool pmReadRecordU32(wxInputStream& stream, wxUint32& value);
// The 80-bit extended format, most significant byte first, exact for every
// double (the sign of zero, subnormals, infinities and NaNs included).
void pmEncodeExtended(double value, unsigned char bytes[10]);
double pmDecodeExtended(const unsigned char bytes[10]);

// Colours.
wxColour pmStringToColour(const wxString& text);

// Web pages.
bool pmGetWebPageInfo(const wxString& url, wxString& title, wxString& description);
wxString pmExtractTagContent(wxString& html, const wxString& tag);
bool pmGetHtmlAttribute(const wxString& attributes, const wxString& name, wxString& value);
void pmFindTagByAttribute(wxString& result, const wxString& html, const wxString& tag,
                          const wxString& attribute, const wxString& value);

// Classes.
class pmFontEnumerator : public wxFontEnumerator
{
public:
    bool OnFacename(const wxString& facename) override
    {
        m_faceNames.Add(facename);
        return true;
    }
    const wxArrayString& GetFaceNames() const { return m_faceNames; }

private:
    wxArrayString m_faceNames;
};

// A panel that keeps its one child filling its client area.
class pmWrapperPanel : public wxPanel
{
public:
    pmWrapperPanel(wxWindow* parent, wxWindowID id = wxID_ANY,
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                   long style = wxTAB_TRAVERSAL);
    void SetChild(wxWindow* child) { m_child = child; }
    wxWindow* GetChild() const { return m_child; }

private:
    void OnSize(wxSizeEvent& event);
    wxWindow* m_child = nullptr;
};

// A validator for text fields that accept whole numbers only.
class pmIntValidator : public wxGenericValidator
{
public:
    explicit pmIntValidator(int* value);
    pmIntValidator(const pmIntValidator& other);
    wxObject* Clone() const override { return new pmIntValidator(*this); }
    bool Validate(wxWindow* parent) override;

    // Whether a text is an optional sign followed by digits only.
    static bool IsWholeNumberText(const wxString& text);

private:
    void OnChar(wxKeyEvent& event);
    wxDECLARE_EVENT_TABLE();
};

// A path as a normalised absolute path ("." and ".." removed, "~" expanded,
// "\" read as a separator), keeping its letter case; how the framework
// compares project and document paths.
wxString pmNormalisePath(const wxString& path);
// Whether two paths name the same file once normalised.
bool pmSamePath(const wxString& a, const wxString& b);

// The application's top window; null before the application object exists
// or when it has none.
wxWindow* pmAppTopWindow();
