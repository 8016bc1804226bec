// A configuration store kept in the toolkit's file-configuration text:
// "[Group/Sub]" headers, "Key=Value" lines with the backslash escapes and
// quoting of values, ";" and "#" comments, "!" before a key that a local
// file may not change, and a machine-wide file whose values stand behind
// the user's.
//
// It reads what wxFileConfig reads, the same way, but in one pass with
// hashed look-ups: the toolkit's own store keeps sorted arrays and a list
// node per line, which makes a file of many groups or keys take tens of
// seconds and much memory. Groups and entries are enumerated in the toolkit's
// order (by name, without regard to letter case), names compare without
// regard to letter case, SetPath creates the groups it names.
//
// What it writes is text the toolkit's store reads back to the same
// values: lines of values not changed, comments and lines it could not read
// are kept as they are, each with its group; a group given in two places
// comes out as one, and a key given twice once.
#pragma once

#include <wx/confbase.h>
#include <wx/string.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct wbTextConfigGroup;
struct wbTextConfigEntry;

// A configuration file's bytes as text: a byte-order mark decides, else
// each line is read as UTF-8, or, when it is not UTF-8, as Latin-1 (the
// toolkit's converter's fallback), so that one such line leaves the others
// as they are. The numbers of the lines read as Latin-1 (from 1, counted as
// wbConfigLineEnd counts them), each with its bytes, go to latin1 when given.
// A file marked as UTF-16 or UTF-32 is decoded whole, strictly; one that
// does not decode so (cut short, a lone half of a surrogate pair) and holds
// a NUL byte is no text that can be read: the text is empty and
// undecodable is set. One without a NUL byte is text of single bytes
// that happens to begin as a mark does, read line by line.
wxString wbDecodeConfigText(const std::string& bytes,
                            std::vector<std::pair<size_t, std::string>>* latin1 = nullptr,
                            bool* undecodable = nullptr);

// Every reader of configuration text takes lines and group headers the
// same way. A line ends at LF, CR LF or a CR alone: the end of the one that
// begins at start, with where the next one begins put in next.
size_t wbConfigLineEnd(const wchar_t* data, size_t size, size_t start, size_t& next);

// A group header names at most this many levels: one of more is not read
// (the definitions need three).
const size_t wbCONFIG_GROUP_DEPTH_LIMIT = 32;

// The "[" of a group header, after the white space that begins the line
// (begin to end, a line up to a NUL in it); null when the line is no header.
const wchar_t* wbConfigHeaderOpen(const wchar_t* begin, const wchar_t* end);
// The "]" that closes the header opened at open (a backslash escapes the
// character after it), or end when it has none.
const wchar_t* wbConfigHeaderClose(const wchar_t* open, const wchar_t* end);
// The levels of the group a header's name (between its brackets, escapes
// in) names, as the store takes its path: empty parts and "." left out,
// ".." taking back the one before.
size_t wbConfigHeaderLevels(const wchar_t* name, const wchar_t* end);

class wbTextConfig : public wxConfigBase
{
public:
    // A store of the local file (created on Flush when missing) with the
    // global file's values behind it; either path may be empty. The files
    // are decoded as the toolkit decodes them (a byte-order mark decides,
    // else UTF-8). style takes wxCONFIG_USE_NO_ESCAPE_CHARACTERS.
    wbTextConfig(const wxString& localPath, const wxString& globalPath = wxEmptyString, long style = 0);
    // A store of text alone: it writes no file.
    static std::unique_ptr<wbTextConfig> FromText(const wxString& text, long style = 0);
    ~wbTextConfig() override;

    // Whether the files had no line the store does not read as a comment,
    // a header or an entry; each such line is told in the log, by file and
    // line, and kept as it is.
    bool IsClean() const { return m_clean; }
    // Whether a key was given again in the same group (the store keeps the
    // last value, or the first of a key marked with "!").
    bool HadRepeatedKeys() const { return m_repeated; }
    // The first group header of more than wbCONFIG_GROUP_DEPTH_LIMIT levels:
    // its line (0 when there is none) and file. The store does not read it,
    // nor the lines after it up to the next header it reads; it keeps them
    // as they are and tells nothing of them (its caller says what it makes
    // of such a file).
    size_t GetDeepHeaderLine() const { return m_deepLine; }
    const wxString& GetDeepHeaderFile() const { return m_deepFile; }
    // The first file that could not be decoded (see wbDecodeConfigText),
    // empty when there is none. The store reads nothing of it and tells
    // nothing of it; its caller says what it makes of such a file.
    const wxString& GetUndecodableFile() const { return m_undecodableFile; }

    // The text Flush writes: each group's header, its entries and the lines
    // kept with it, each line ended by "\n". Flush writes it as UTF-8 (after
    // the local file's UTF-8 byte-order mark, when it had one), each line
    // read as Latin-1 and not changed as the bytes it was read from, and
    // each line of the file ended as it ended there.
    wxString GetText() const;

    void SetPath(const wxString& strPath) override;
    const wxString& GetPath() const override { return m_path; }

    bool GetFirstGroup(wxString& str, long& lIndex) const override;
    bool GetNextGroup(wxString& str, long& lIndex) const override;
    bool GetFirstEntry(wxString& str, long& lIndex) const override;
    bool GetNextEntry(wxString& str, long& lIndex) const override;

    size_t GetNumberOfEntries(bool bRecursive = false) const override;
    size_t GetNumberOfGroups(bool bRecursive = false) const override;

    bool HasGroup(const wxString& strName) const override;
    bool HasEntry(const wxString& strName) const override;

    bool Flush(bool bCurrentOnly = false) override;

    bool RenameEntry(const wxString& oldName, const wxString& newName) override;
    bool RenameGroup(const wxString& oldName, const wxString& newName) override;

    bool DeleteEntry(const wxString& key, bool bGroupIfEmptyAlso = true) override;
    bool DeleteGroup(const wxString& key) override;
    bool DeleteAll() override;

protected:
    bool DoReadString(const wxString& key, wxString* pStr) const override;
    bool DoReadLong(const wxString& key, long* pl) const override;
#if wxUSE_BASE64
    bool DoReadBinary(const wxString& key, wxMemoryBuffer* buf) const override;
#endif
    bool DoWriteString(const wxString& key, const wxString& value) override;
    bool DoWriteLong(const wxString& key, long value) override;
#if wxUSE_BASE64
    bool DoWriteBinary(const wxString& key, const wxMemoryBuffer& buf) override;
#endif

private:
    struct TextOnly
    {
    };
    wbTextConfig(TextOnly, const wxString& text, long style);
    void Init();
    void ReadFile(const wxString& path, bool local);
    // Reads the text; latin1 holds the lines read as Latin-1 (see
    // wbDecodeConfigText), whose bytes the local file's lines keep.
    void Parse(const wxString& text, bool local, const wxString& name,
               std::vector<std::pair<size_t, std::string>>* latin1 = nullptr);
    // The group the path names from the current one ("..", "." and empty
    // parts as the toolkit takes them); null when it is missing and create
    // is false. fullPath receives its absolute path ("" for the root).
    wbTextConfigGroup* Resolve(const wxString& path, bool create, wxString* fullPath) const;
    // The group of a header's path of plain names (see IsPlainName),
    // created when missing.
    wbTextConfigGroup* ResolvePlain(const wchar_t* begin, const wchar_t* end);
    wbTextConfigEntry* SetEntryValue(wbTextConfigGroup& group, const wxString& name, const wxString& value);
    void JoinSequence(wbTextConfigGroup& group);
    void DropGroup(wbTextConfigGroup& group);
    void ForgetHeaders(wbTextConfigGroup& group);
    wxString EntryLine(const wbTextConfigEntry& entry) const;
    // Each line of the text to write, in order, with its bytes when it is
    // to be written as the bytes it was read from, and how it ended in the
    // file (0 for a new line).
    void WriteLines(const std::function<void(const wxString& text, const std::string* bytes, char end)>& line) const;

    wxString m_localPath, m_globalPath;
    std::unique_ptr<wbTextConfigGroup> m_root;
    wbTextConfigGroup* m_current = nullptr;
    wxString m_path;
    // Groups in the order their text is written: the root first, then each
    // group as the local file first names it or a value is first written to it.
    std::vector<wbTextConfigGroup*> m_sequence;
    bool m_dirty = false;
    bool m_clean = true;
    bool m_repeated = false;
    // The local file's UTF-8 byte-order mark, written back before its text,
    // and how its first line ended (0 when there was none).
    std::string m_mark;
    char m_eol = 0;
    size_t m_deepLine = 0;
    wxString m_deepFile;
    wxString m_undecodableFile;

    wxDECLARE_NO_COPY_CLASS(wbTextConfig);
};
