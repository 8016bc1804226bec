// The application's pictures, pages and text tables, read from the zip
// archive that lies beside the program ("formwrighter.bin").
//
// Members are opened through the toolkit's virtual file system as
// "<archive URL>#zip:<member>"; where a member is missing, most loaders fall
// back to a plain file of the same name in the application folder, so a
// single picture or page can be replaced without rebuilding the archive.
// Initialising any instance registers the archive handler for the whole
// process, after which HTML windows can open archive locations as well.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/gdicmn.h>

class wxFileSystem;
class wxBitmap;
class wxIcon;
class wxImage;

// The name of the application's resource archive.
#define wbRESOURCE_ARCHIVE_NAME wxT("formwrighter.bin")

// A "file:" URL for a path, as the toolkit's virtual file system makes it.
wxString PathToFileURL(const wxString& path);

class wxAppResources : public wxObject
{
public:
    wxAppResources();
    ~wxAppResources() override;
    wxAppResources(const wxAppResources&) = delete;
    wxAppResources& operator=(const wxAppResources&) = delete;

    // Keeps the folder and the archive name (absolute, or relative to the
    // folder) and makes a fresh file system. Always true.
    bool Init(const wxString& appFolder, const wxString& archiveName);

    wxString GetAppFolder() const { return m_appFolder; }
    // The application folder joined with a name by one separator.
    wxString GetFolderFilePath(const wxString& name) const;
    wxString GetArchivePath() const;
    wxString GetArchiveURL() const;
    // "<archive URL>#zip:<name>": what every loader opens.
    wxString GetResourceLocation(const wxString& name) const;

    // Each loader returns whether the object it filled is valid. With
    // memoryCopy set the result is also stored in the memory file system
    // under the name, to be opened later as "memory:<name>".
    virtual bool LoadBitmap(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                            bool memoryCopy = false);
    // As LoadBitmap, but only when the bitmap is not valid yet, and scaled by
    // the display scale when that is above minScale.
    virtual bool LoadScaledBitmap(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                                  double minScale = 1.0, bool memoryCopy = false);
    virtual bool LoadIcon(wxIcon& icon, const wxString& name, wxBitmapType type,
                          bool memoryCopy = false);
    virtual bool LoadImage(wxImage& image, const wxString& name, wxBitmapType type,
                           bool memoryCopy = false);
    // UTF-8 text (an archive member that is not valid UTF-8 is read as
    // ISO-8859-1). The text is left alone when nothing was read.
    virtual bool LoadText(wxString& text, const wxString& name, bool memoryCopy = false);
    // Writes a member's bytes to a file; no folder fallback.
    virtual bool ExtractToFile(const wxString& name, const wxString& destination);
    // Kept for later use; always false.
    virtual bool ReservedOperation(const wxString& first, const wxString& second);
    // The member's non-empty lines, read as UTF-8; no folder fallback.
    virtual bool LoadLines(const wxString& name, wxArrayString& lines);

private:
    bool LoadBitmapFromArchive(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                               double minScale, bool scale);
    bool LoadBitmapFromFolder(wxBitmap& bitmap, const wxString& name, wxBitmapType type) const;
    // From the archive, else (the miss logged as an error) from the folder.
    void LoadBitmapFromArchiveOrFolder(wxBitmap& bitmap, const wxString& name, wxBitmapType type,
                                       double minScale, bool scale);
    // The fallback file for a name when it exists as a file, else empty.
    wxString FindFallbackFile(const wxString& name) const;

    wxString m_appFolder;
    wxString m_archiveName;
    wxFileSystem* m_fileSystem = nullptr;

    wxDECLARE_CLASS(wxAppResources);
};
