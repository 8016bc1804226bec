// The files that an imported file (an XRC resource, a resource script)
// names and the import brings into the project: pictures, icons and
// animations. The imported file is a stranger's: what it names may be any
// file the user can read (a key beside it, the system's password list, a
// pipe, a huge sparse file, a link out of its folder), so a file is taken
// only when it is what it is named for, and every copy is said.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <map>
#include <string>

// What the imported file names a file for: the check decodes it as such.
enum class wbImportedFileKind
{
    kPicture,     // a picture or icon the toolkit's image handlers read
    kAnimation,   // an animation the toolkit's animation class loads
};

// The largest file an import brings in (32 MiB): a picture or animation of
// a dialog is some kilobytes, a photograph a few megabytes.
const long long wbIMPORTED_FILE_LIMIT = 32LL * 1024 * 1024;

// One import's files: each is checked once, and whatever becomes of it is
// said once, in the Output pane (on standard error in a batch run).
class wbImportedFiles
{
public:
    // The file being imported, which the messages name, and the folders
    // the user gave (the imported file's and the project's): a symbolic
    // link is followed only where it stays inside one of them. keepsName:
    // what names a refused file keeps its name (an XRC object); otherwise
    // the file is left out (a resource script's control).
    void Begin(const wxString& importedFile, const wxArrayString& folders, bool keepsName = true);

    // Copies the source, named by the imported file, to the target (a name
    // that nothing holds yet) when it is a regular file of at most
    // wbIMPORTED_FILE_LIMIT bytes, reached through no link out of the
    // given folders, that decodes as the kind: the file is read once, and
    // the copy, made new (never through a link), holds the bytes that were
    // checked. True when copied; the copy or the reason it was not made is
    // said, once for each source.
    bool Copy(const wxString& source, const wxString& target, wbImportedFileKind kind);
    // The same check for a file the project takes where it lies (it is in
    // the project's folder already): true when it passes; a refusal is
    // said once, with what names it when given (a resource's name).
    bool Check(const wxString& source, wbImportedFileKind kind, const wxString& namedBy = wxEmptyString);
    // Whether the source was refused before in this import.
    bool Refused(const wxString& source) const;

    // Why the file may not be brought in, completing "... was not brought
    // in: "; empty when it may, with its bytes read into bytes.
    static wxString Examine(const wxString& source, const wxArrayString& folders, wbImportedFileKind kind,
                            std::string& bytes);

private:
    wxString Key(const wxString& source) const;
    void Refuse(const wxString& key, const wxString& why, const wxString& namedBy = wxEmptyString);

    wxString m_importedFile;
    wxArrayString m_folders;
    bool m_keepsName = true;
    // By the source's full path: the name it was copied under, or empty
    // when it was refused.
    std::map<wxString, wxString> m_done;
};
