// The files that an imported file (an XRC resource, a resource script)
// names and the import brings into the project: pictures, icons and
// animations. The imported file is a stranger's: what it names may be any
// file the user can read (a key beside it, the system's password list, a
// pipe, a huge sparse file, a link out of its folder, a picture whose
// header claims more than memory holds, an XPM file that is also code), so
// a file is taken only from beneath the folders given, reached through no
// link, when it is what it is named for within the bounds of a picture,
// and every copy is said. An XPM picture, which generated code includes as
// C++, comes in only as the program writes it anew.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxImage;

#include <map>
#include <string>

// What the imported file names a file for: the check decodes it as such.
enum class wbImportedFileKind
{
    kPicture,     // a picture or icon the toolkit's image handlers read
    kAnimation,   // an animation the toolkit's animation class loads
};

// Whose choice a file is: a stranger's file names it (an import), or the
// user chose it (Import Images, a picture dropped on the designer). A
// file the user chose need not be a picture the program can tell, nor
// decode: it is the user's to add; it still comes in only as it is, within
// the bounds of a picture, and an XPM copy as the program writes it.
enum class wbImportedFileOrigin
{
    kNamedByStranger,
    kChosenByUser,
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
    // the user gave (the imported file's and the project's): only a file
    // beneath one of them is taken, and no symbolic link on the way from
    // that folder is followed. keepsName: what names a refused file keeps
    // its name (an XRC object); otherwise the file is left out (a resource
    // script's control).
    void Begin(const wxString& importedFile, const wxArrayString& folders, bool keepsName = true);

    // Copies the source, named by the imported file, to the target (a name
    // that nothing holds yet) when it is a regular file of at most
    // wbIMPORTED_FILE_LIMIT bytes beneath one of the given folders, reached
    // through no link, whose headers claim no more than its kind may have
    // (gaPictureClaimExcess) and that decodes as the kind: the file is
    // opened once, and the copy, made new (never through a link), holds
    // the bytes that were checked (see MakeCopy). True when copied; the
    // copy or the reason it was not made is said, once for each source.
    bool Copy(const wxString& source, const wxString& target, wbImportedFileKind kind);
    // The same check for a file the project takes where it lies (it is in
    // the project's folder already): true when it passes; a refusal is
    // said once, with what names it when given (a resource's name).
    bool Check(const wxString& source, wbImportedFileKind kind, const wxString& namedBy = wxEmptyString);
    // Whether the source was refused before in this import.
    bool Refused(const wxString& source) const;

    // Why the file may not be brought in, completing "... was not brought
    // in: "; empty when it may, with its bytes read into bytes and, for a
    // picture, its first picture decoded into picture when given. Without
    // bytes the file is only looked at where it lies, not read: opened as
    // above and held to the bounds its headers claim (a file the project
    // links to where it is).
    static wxString Examine(const wxString& source, const wxArrayString& folders, wbImportedFileKind kind,
                            std::string* bytes, wxImage* picture = nullptr,
                            wbImportedFileOrigin origin = wbImportedFileOrigin::kNamedByStranger);
    // Makes the copy of what Examine let in at the target, a name nothing
    // holds yet: the bytes that were checked, except that an XPM picture
    // (by the target's name, which generated code includes as C++) is
    // written anew by the program from its decoded picture, its array
    // named after the target. Why it was not made; empty when it was.
    static wxString MakeCopy(const wxString& target, wbImportedFileKind kind, const std::string& bytes,
                             const wxImage& picture, const wxString& source);
    // Examine, then MakeCopy: why the copy was not made, empty when it was.
    static wxString CopyChecked(const wxString& source, const wxArrayString& folders, const wxString& target,
                                wbImportedFileKind kind,
                                wbImportedFileOrigin origin = wbImportedFileOrigin::kNamedByStranger);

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
