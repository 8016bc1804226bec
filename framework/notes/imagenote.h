// Image notes: a project document that holds one picture file, copied
// into the project's data folder or linked where the user keeps it.
#pragma once

#include <wx/bitmap.h>
#include <wx/icon.h>

#include "framework/doctemplate.h"
#include "framework/document.h"

class pmVariantArray;

// One picture of the project. The file is decoded on demand (an ICO file
// into the icon, everything else into the image) and written back only
// when its pixels changed (a paste, a rescale). A small JPEG preview is
// kept for the folder pages while "General/UseImagePreviews" is on.
class pmImageNoteDocument : public pmDocument
{
public:
    explicit pmImageNoteDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    int GetPasteOptions(pmDocument* toPaste) const override { return 0; }
    bool HasPreview() const override { return true; }
    wxString GetPreviewHTML(const wxString& imageFile, const wxString& linkTarget) override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool absolute) override;
    wxString GetDefaultIconName() const override;
    // Writes the image to the path in the type its extension names; false
    // when it could not (a read-only file no module made writable, say).
    virtual bool WriteImageFile(const wxString& path);

    // The type of a file for import, export and HTML (-1 when none).
    static int GetImageTypeForFile(const wxString& path);
    // Where the preview of this image lies, or empty without a file.
    wxString GetPreviewPath() const;
    // Writes the preview unless an up-to-date one exists (or always when
    // forced); true when an up-to-date preview exists afterwards.
    bool MakePreview(bool force);
    bool CopyToClipboard();
    bool PasteFromClipboard();
    // Puts a bitmap in place of the image, as a paste does: the document
    // is modified, an open view shows it and the preview is made again.
    void ReplaceImage(const wxBitmap& bitmap);
    // Lets the decoded image go (the icon of an ICO note stays), unless it
    // holds pixels no file has yet.
    void ReleaseImage();

    int GetZoomLevel() const { return m_zoomLevel; }
    void SetZoomLevel(int level) { m_zoomLevel = level; }
    const wxBitmap& GetImage() const { return m_image; }
    // New pixels: a change the user is asked about once when its file lies
    // outside the project.
    void SetImage(const wxBitmap& image)
    {
        m_image = image;
        ++m_pixelChanges;
    }
    const wxIcon& GetIcon() const { return m_icon; }
    void SetIcon(const wxIcon& icon) { m_icon = icon; }
    // The pixel size of the icon when it is valid, else of the image;
    // (0, 0) when neither is.
    wxSize GetImageSize() const;

    static const wxString sm_typeName;    // "image-document"
    static const wxString sm_valueZoom;   // "zoom-level"

private:
    bool UsePreviews() const;
    // The image's view refreshes its status line, zoom box and viewer.
    void RefreshView();

    int m_zoomLevel = 100;
    wxBitmap m_image;
    wxIcon m_icon;
    // Set while a preview loads the picture it is made from.
    bool m_makingPreview = false;
    // Counts the changes of the pixels; the change for which the user said
    // No to writing them over the file outside the project (-1 for none):
    // every later save of that change (leaving the picture, Ctrl+S, closing
    // the project) keeps the file without asking again, until the pixels
    // change once more.
    long m_pixelChanges = 0;
    long m_keptChange = -1;

    wxDECLARE_DYNAMIC_CLASS(pmImageNoteDocument);
};

// The image kind's template: notes from a clipboard bitmap and for files
// with image extensions.
class pmImageNoteTemplate : public pmDocumentTemplate
{
public:
    using pmDocumentTemplate::pmDocumentTemplate;

    pmDocument* CreateDocumentFromClipboard() override;
    bool CanCreateFromClipboard() override;
    pmDocument* CreateDocumentForExtension(const wxString& extension) override;

private:
    wxDECLARE_CLASS(pmImageNoteTemplate);
};

// Whether the system clipboard offers a bitmap; false while it is open
// elsewhere or cannot be opened.
bool pmClipboardOffersBitmap();
