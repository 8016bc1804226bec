#include "framework/notes/imagenote.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/wfstream.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/txtstrm.h>
#include <wx/variant.h>

#include <algorithm>
#include <string>

#include "base/files/filereplace.h"
#include "base/graphics/imagehandlers.h"
#include "base/graphics/pictureclaims.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "framework/fwutils.h"
#include "framework/notes/imagenoteview.h"
#include "framework/module.h"
#include "framework/notes/notedocuments.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/variantarray.h"
#include "framework/view.h"

wxIMPLEMENT_DYNAMIC_CLASS(pmImageNoteDocument, pmDocument);
wxIMPLEMENT_CLASS(pmImageNoteTemplate, pmDocumentTemplate);

const wxString pmImageNoteDocument::sm_typeName(wxT("image-document"));
const wxString pmImageNoteDocument::sm_valueZoom(wxT("zoom-level"));

namespace
{
const wxChar* const kUsePreviews = wxT("General/UseImagePreviews");
const int kPreviewSize = 128;
const int kPreviewQuality = 60;
const int kSaveQuality = 90;
// Pictures larger than this are shown smaller in HTML output.
const int kHTMLMaxSize = 500;
// The HTML output flag that asks for images embedded as data URIs.
const int kHTMLEmbedImages = 2;

wxString NormalisedPath(const wxString& path)
{
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_TILDE | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

// A short fingerprint of a path, so that previews of linked files of the
// same name in different folders do not share a file.
wxString PathFingerprint(const wxString& path)
{
    wxScopedCharBuffer utf8 = path.utf8_str();
    wxUint32 hash = 2166136261u;
    for (size_t i = 0; i < utf8.length(); ++i)
    {
        hash ^= static_cast<unsigned char>(utf8.data()[i]);
        hash *= 16777619u;
    }
    return wxString::Format(wxT("%08x"), unsigned(hash));
}

wxDateTime ModificationTime(const wxString& path)
{
    wxLogNull quiet;
    return wxFileName(path).GetModificationTime();
}

// Asks the clipboard whether it holds a bitmap, leaving it closed.
// The most bytes a picture pasted from the clipboard may have (32 MiB, as
// a picture an import brings in): a screenshot of a large display as PNG
// is some megabytes.
const size_t kPastedPictureLimit = 32 * 1024 * 1024;

// The clipboard's picture as the bytes another program hands over (a PNG
// file's, the picture format of the window system's clipboard), so that
// they are held to what they claim before a decoder sees them: the
// toolkit's own bitmap object decodes whatever it is given.
class ClipboardPictureBytes : public wxDataObjectSimple
{
public:
    ClipboardPictureBytes() : wxDataObjectSimple(wxDataFormat(wxDF_BITMAP)) {}
    size_t GetDataSize() const override { return m_bytes.size(); }
    bool GetDataHere(void* buffer) const override
    {
        std::copy(m_bytes.begin(), m_bytes.end(), static_cast<char*>(buffer));
        return true;
    }
    bool SetData(size_t length, const void* buffer) override
    {
        m_tooLarge = length > kPastedPictureLimit;
        if (m_tooLarge)
            m_bytes.clear();
        else
            m_bytes.assign(static_cast<const char*>(buffer), length);
        return true;
    }

    std::string m_bytes;
    bool m_tooLarge = false;
};

bool ClipboardHasBitmap()
{
    if (!wxTheClipboard || wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;
    const bool offers = wxTheClipboard->IsSupported(wxDF_BITMAP);
    wxTheClipboard->Close();
    return offers;
}

// The path made absolute, with "." and ".." resolved.
wxString AbsolutePath(const wxString& path, bool folder)
{
    wxFileName name = folder ? wxFileName::DirName(path) : wxFileName(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE);
    return folder ? name.GetPath(wxPATH_GET_VOLUME | wxPATH_GET_SEPARATOR) : name.GetFullPath();
}

// True when the file lies in neither the project's folder nor its data
// folder: a picture the user linked from elsewhere, which may be the only
// copy of their work.
bool LiesOutsideProject(const wxString& path, const pmProject* project, bool ownsFile)
{
    if (!project)
        return !ownsFile;
    const wxString file = AbsolutePath(path, false);
    bool anyFolder = false;
    for (const wxString& folder : {wxPathOnly(project->GetFilename()), project->GetDataFolder()})
    {
        if (folder.empty())
            continue;
        anyFolder = true;
        if (file.StartsWith(AbsolutePath(folder, true)))
            return false;
    }
    return anyFolder || !ownsFile;
}
}  // namespace

// ---------------------------------------------------------------------------
// pmImageNoteDocument

pmImageNoteDocument::pmImageNoteDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("image"));
}

bool pmImageNoteDocument::UsePreviews() const
{
    pmProjectManager* manager = pmManagerOf(this);
    return manager && manager->GetConfigBool(kUsePreviews, false);
}

int pmImageNoteDocument::GetImageTypeForFile(const wxString& path)
{
    const wxString ext = wxFileName(path).GetExt().Lower();
    const struct
    {
        const wxChar* extension;
        int type;
    } types[] = {
        {wxT("jpg"), wxBITMAP_TYPE_JPEG}, {wxT("jpeg"), wxBITMAP_TYPE_JPEG},
        {wxT("gif"), wxBITMAP_TYPE_GIF},  {wxT("tif"), wxBITMAP_TYPE_TIFF},
        {wxT("tiff"), wxBITMAP_TYPE_TIFF}, {wxT("bmp"), wxBITMAP_TYPE_BMP},
        {wxT("png"), wxBITMAP_TYPE_PNG},  {wxT("pnm"), wxBITMAP_TYPE_PNM},
        {wxT("pcx"), wxBITMAP_TYPE_PCX},  {wxT("ico"), wxBITMAP_TYPE_ICO},
        {wxT("xpm"), wxBITMAP_TYPE_XPM},
    };
    for (const auto& entry : types)
        if (ext == entry.extension)
            return entry.type;
    return -1;
}

wxSize pmImageNoteDocument::GetImageSize() const
{
    if (m_icon.IsOk())
        return wxSize(m_icon.GetWidth(), m_icon.GetHeight());
    if (m_image.IsOk())
        return wxSize(m_image.GetWidth(), m_image.GetHeight());
    return wxSize(0, 0);
}

bool pmImageNoteDocument::OnNewDocument()
{
    pmProject* project = GetProject();
    if (!project)
        return false;
    wxString extension;
    const wxString pending = GetPendingImportFile();
    if (!pending.empty())
    {
        const int type = pmGetBitmapTypeForExtension(pending);
        extension = pmGetExtensionForBitmapType(type);
        // An icon (or any other known type without a standard extension)
        // keeps its own: its bytes under a ".png" name would not load.
        if (extension.empty() && type != -1)
            extension = wxFileName(pending).GetExt().Lower();
    }
    if (extension.empty())
        extension = pmGetExtensionForBitmapType(wxBITMAP_TYPE_PNG);
    const wxString name = project->MakeNewFileName(wxT("image"), extension);
    if (name != GetFilename())
        SetFilename(name);
    SetCreated(wxDateTime::Now());
    project->SetModified(true);
    project->AddNewFile(GetFullPath());
    project->CancelFileDeletion(GetFullPath());
    // The preview, made later, goes with the picture when the project is
    // closed without saving.
    const wxString preview = GetPreviewPath();
    if (!preview.empty())
    {
        project->AddNewFile(preview);
        project->CancelFileDeletion(preview);
    }
    if (!IsModified())
        SetModified(true);
    ImportPendingFile();
    return true;
}

bool pmImageNoteDocument::DeleteOwnedFile()
{
    pmProject* project = GetProject();
    if (!project || GetFilename().empty())
        return true;
    // A linked picture is the user's own file: only the copy is deleted.
    if (OwnsFile())
        project->ScheduleFileDeletion(GetFullPath());
    if (UsePreviews())
        project->ScheduleFileDeletion(GetPreviewPath());
    return true;
}

bool pmImageNoteDocument::Save()
{
    if (GetFilename().empty() || !m_image.IsOk())
        return true;
    const wxString path = GetFullPath();
    // Only changed pixels are written: re-encoding an unchanged file would
    // cost a lossy format its quality at every save.
    if (!IsModified() && !HasUnsavedContent() && wxFileName::FileExists(path))
        return true;
    // A file outside the project is the user's own: it is written over
    // only when they say so. Kept, the changed pixels stay unsaved here.
    if (wxFileName::FileExists(path) && LiesOutsideProject(path, GetProject(), OwnsFile()))
    {
        if (m_keptChange == m_pixelChanges)
            return true;
        pmProjectManager* manager = pmManagerOf(this);
        wxWindow* parent = manager ? manager->GetCurrentFrame() : nullptr;
        if (GetView() && GetView()->GetContainer())
            parent = wxGetTopLevelParent(GetView()->GetContainer());
        const int answer = AskUser(
            wxString::Format(_("The picture %s was changed, and its file lies outside the project.\n"
                               "Write the changed picture over this file?\n\n"
                               "No leaves the file as it is; the change stays unsaved."),
                             path),
            _("Save Image"), wxYES_NO | wxNO_DEFAULT | wxICON_QUESTION, parent);
        if (answer != wxYES)
        {
            m_keptChange = m_pixelChanges;
            SetUnsavedContent(true);
            if (!IsModified())
                SetModified(true);
            return true;
        }
    }
    while (!WriteImageFile(path))
    {
        pmProjectManager* manager = pmManagerOf(this);
        const int answer = manager ? manager->ReportDocumentSaveFailure(this, path) : pmSAVE_FAILURE_CANCEL;
        if (answer == pmSAVE_FAILURE_RETRY)
            continue;
        if (answer == pmSAVE_FAILURE_CANCEL)
            return false;
        // Going on without the file: the pixels stay in memory, modified,
        // so that a later save still writes them.
        SetUnsavedContent(true);
        if (!IsModified())
            SetModified(true);
        return true;
    }
    SetUnsavedContent(false);
    SetModified(false);
    return true;
}

bool pmImageNoteDocument::WriteImageFile(const wxString& path)
{
    wbBusyCursor busy;
    if (wxFileName::FileExists(path) && pmIsFileReadOnly(path))
    {
        pmModule::HandleWriteToReadOnlyFile(path, GetProject());
        if (pmIsFileReadOnly(path))
            return false;
    }
    const int type = pmGetBitmapTypeForExtension(path);
    if (type == -1 || type == wxBITMAP_TYPE_ICO || !m_image.IsOk())
        return false;
    EnsureImageHandlers();
    wxImage image = m_image.ConvertToImage();
    image.SetOption(wxIMAGE_OPTION_QUALITY, kSaveQuality);
    // Written beside the target first, so that a failed write never leaves
    // the old picture half overwritten.
    // An XPM file names its array after the target, not the temporary file.
    image.SetOption(wxIMAGE_OPTION_FILENAME, wxFileName(path).GetName());
    wxLogNull quiet;
    wbTemporaryBeside temporary(path);
    if (!temporary.IsOk())
        return false;
    bool saved;
    {
        wxFFileOutputStream stream(temporary.GetFile());
        saved = image.SaveFile(stream, wxBitmapType(type)) && stream.IsOk();
    }
    return saved && temporary.PutInPlace();
}

bool pmImageNoteDocument::Load()
{
    if (GetFilename().empty())
        return true;
    // Pixels that no file holds yet (a paste whose save was let pass) are
    // not replaced by the old file.
    if (IsModified() && m_image.IsOk())
        return true;
    wbBusyCursor busy;
    const wxString path = NormalisedPath(GetFullPath());
    if (!wxFileName::FileExists(path))
        return true;
    EnsureImageHandlers();
    const int type = pmGetBitmapTypeForExtension(path);
    // Each activation of the note's view loads again: the user hears of a
    // picture too large once.
    if (type == -1 || !gaCheckPictureBeforeDecoding(path, nullptr, true))
        return false;
    {
        wxLogNull quiet;
        wxImage image;
        // An icon file gives its first picture.
        const int index = type == wxBITMAP_TYPE_ICO ? 0 : -1;
        if (!image.LoadFile(path, wxBitmapType(type), index) || !image.IsOk())
            return false;
        if (type == wxBITMAP_TYPE_ICO)
        {
            wxIcon icon;
            icon.CopyFromBitmap(wxBitmap(image));
            m_icon = icon;
        }
        else
            m_image = wxBitmap(image);
    }
    SetModified(false);
    SetLoaded(true);
    if (UsePreviews() && !m_makingPreview)
        MakePreview(false);
    return true;
}

void pmImageNoteDocument::ReleaseImage()
{
    if (IsModified() || HasUnsavedContent())
        return;
    m_image = wxNullBitmap;
    SetLoaded(false);
}

pmDocument* pmImageNoteDocument::Clone() const
{
    auto* copy = new pmImageNoteDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->m_image = m_image;
    copy->m_icon = m_icon;
    copy->m_zoomLevel = m_zoomLevel;
    if (pmIsMovingDocuments(*this))
    {
        copy->SetFilename(GetFilename());
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

bool pmImageNoteDocument::WriteProperties(pmVariantArray& values)
{
    pmDocument::WriteProperties(values);
    values.AddLong(sm_valueZoom, m_zoomLevel);
    return true;
}

bool pmImageNoteDocument::ReadProperties(const wxVariant& value)
{
    if (pmDocument::ReadProperties(value))
        return true;
    if (value.GetName() == sm_valueZoom)
    {
        m_zoomLevel = int(pmVariantToLongOr(value, m_zoomLevel));
        return true;
    }
    return false;
}

wxString pmImageNoteDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtImage"));
}

wxString pmImageNoteDocument::GetPreviewPath() const
{
    if (GetFilename().empty())
        return wxString();
    wxFileName image(GetFullPath());
    // A linked picture lies in the user's own folder: its preview goes into
    // the project's data folder instead, named after the file and its path.
    if (!OwnsFile())
    {
        pmProject* project = GetProject();
        if (!project)
            return wxString();
        return project->GetDataFolder() + wxT("/") + image.GetName() + wxT("-") +
               PathFingerprint(NormalisedPath(image.GetFullPath())) + wxT(".prv.jpg");
    }
    image.ClearExt();
    wxString path = image.GetFullPath() + wxT(".prv.jpg");
    path.Replace(wxT("\\"), wxT("/"));
    return path;
}

bool pmImageNoteDocument::MakePreview(bool force)
{
    const wxString preview = GetPreviewPath();
    if (GetFilename().empty() || preview.empty())
        return false;
    if (!force && wxFileName::FileExists(preview))
    {
        const wxDateTime previewTime = ModificationTime(preview);
        const wxDateTime imageTime = ModificationTime(GetFullPath());
        if (previewTime.IsValid() && (!imageTime.IsValid() || !previewTime.IsEarlierThan(imageTime)))
            return true;
    }
    bool loadedHere = false;
    if (!IsLoaded())
    {
        m_makingPreview = true;
        loadedHere = Load() && IsLoaded();
        m_makingPreview = false;
    }
    if (!m_image.IsOk())
        return false;
    wbBusyCursor busy;
    EnsureImageHandlers();
    const int width = m_image.GetWidth(), height = m_image.GetHeight();
    const double scale =
        std::min(1.0, std::min(double(kPreviewSize) / width, double(kPreviewSize) / height));
    wxImage image = m_image.ConvertToImage();
    image.Rescale(std::max(1, int(width * scale)), std::max(1, int(height * scale)),
                  wxIMAGE_QUALITY_NORMAL);
    image.SetOption(wxIMAGE_OPTION_QUALITY, kPreviewQuality);
    bool saved;
    {
        wxLogNull quiet;
        saved = image.SaveFile(preview, wxBITMAP_TYPE_JPEG);
    }
    // A picture loaded only for its preview leaves memory again.
    if (loadedHere && !GetView())
        ReleaseImage();
    return saved;
}

wxString pmImageNoteDocument::GetPreviewHTML(const wxString& imageFile, const wxString& linkTarget)
{
    const wxString preview = GetPreviewPath();
    if (GetFilename().empty() || preview.empty())
        return wxString();
    if (!MakePreview(false) || !wxFileName::FileExists(preview))
        return wxString();
    return wxT("<a href=\"") + pmEscapeHTML(linkTarget) + wxT("\"><img border=0 src=\"") +
           pmEscapeHTML(pmFileNameToURL(preview)) + wxT("\"></a>\n");
}

bool pmImageNoteDocument::WriteHTMLBody(wxTextOutputStream& stream, bool absolute)
{
    WriteHTMLTitle(stream);
    if (GetFilename().empty())
        return false;
    const wxString path = GetFullPath();
    const int type = GetImageTypeForFile(path);
    int width = 0, height = 0;
    if (IsLoaded() && m_image.IsOk())
    {
        width = m_image.GetWidth();
        height = m_image.GetHeight();
    }
    else
    {
        if (type == -1 || !gaCheckPictureBeforeDecoding(path))
            return false;
        EnsureImageHandlers();
        wxLogNull quiet;
        wxImage image;
        if (!image.LoadFile(path, wxBitmapType(type)) || !image.IsOk())
            return false;
        width = image.GetWidth();
        height = image.GetHeight();
    }
    wxString source;
    pmProjectManager* manager = pmManagerOf(this);
    if (manager && (manager->GetHTMLOutputFlags() & kHTMLEmbedImages))
        source = wxT("data:") + pmGetMimeTypeForBitmapType(type) + wxT(";base64,") +
                 pmBase64EncodeImageFile(path);
    else if (absolute)
        source = wxFileSystem::FileNameToURL(wxFileName(path));
    else
    {
        source = GetFilename();
        source.Replace(wxT("\\"), wxT("/"));
    }
    stream << wxT("<center>\n") << wxT("<img src=\"") << pmEscapeHTML(source) << wxT("\"");
    if (width > kHTMLMaxSize || height > kHTMLMaxSize)
    {
        const int larger = std::max(width, height);
        stream << wxT(" width=") << (width * kHTMLMaxSize / larger) << wxT(" height=")
               << (height * kHTMLMaxSize / larger);
    }
    stream << wxT(">\n") << wxT("</center><P>\n");
    return true;
}

void pmImageNoteDocument::RefreshView()
{
    if (auto* view = wxDynamicCast(GetView(), pmImageNoteView))
        view->RefreshImage();
}

void pmImageNoteDocument::ReplaceImage(const wxBitmap& bitmap)
{
    SetImage(bitmap);
    m_icon = wxNullIcon;
    SetLoaded(true);
    if (!IsModified())
        SetModified(true);
    RefreshView();
    if (UsePreviews())
        MakePreview(true);
}

bool pmImageNoteDocument::CopyToClipboard()
{
    wbBusyCursor busy;
    if (!m_image.IsOk() || !wxTheClipboard || wxTheClipboard->IsOpened() ||
        !wxTheClipboard->Open())
        return false;
    const bool accepted = wxTheClipboard->SetData(new wxBitmapDataObject(m_image));
    wxTheClipboard->Close();
    return accepted;
}

bool pmImageNoteDocument::PasteFromClipboard()
{
    wbBusyCursor busy;
    if (!wxTheClipboard || wxTheClipboard->IsOpened() || !wxTheClipboard->Open())
        return false;
    if (!wxTheClipboard->IsSupported(wxDF_BITMAP))
    {
        wxTheClipboard->Close();
        return false;
    }
    ClipboardPictureBytes data;
    const bool fetched = wxTheClipboard->GetData(data);
    wxTheClipboard->Close();
    if (!fetched)
        return false;
    // What another program put there is held to the bounds of a picture
    // from outside before it is decoded.
    gaPictureClaim claim;
    gaReadPictureClaimOfBytes(data.m_bytes.data(), data.m_bytes.size(), claim, wxBITMAP_TYPE_PNG);
    const wxString excess =
        data.m_tooLarge ? wxString::Format(_("it is larger than %zu bytes (32 MiB), the most a pasted picture may have"),
                                           kPastedPictureLimit)
                        : gaPictureClaimExcess(claim, gaDecoding::kPicture);
    if (!excess.empty())
    {
        AskUser(wxString::Format(_("The picture on the clipboard is not pasted: %s."), excess), _("Picture Too Large"),
                wxOK | wxICON_EXCLAMATION | wxCENTRE);
        return false;
    }
    if (!claim.Told())
        return false;
    EnsureImageHandlers();
    wxImage image;
    {
        wxLogNull quiet;
        wxMemoryInputStream stream(data.m_bytes.data(), data.m_bytes.size());
        if (!image.LoadFile(stream, wxBITMAP_TYPE_PNG) || !image.IsOk())
            return false;
    }
    ReplaceImage(wxBitmap(image));
    return true;
}

// ---------------------------------------------------------------------------
// pmImageNoteTemplate

bool pmClipboardOffersBitmap()
{
    return ClipboardHasBitmap();
}

bool pmImageNoteTemplate::CanCreateFromClipboard()
{
    return ClipboardHasBitmap();
}

pmDocument* pmImageNoteTemplate::CreateDocumentFromClipboard()
{
    if (!ClipboardHasBitmap())
        return nullptr;
    pmDocument* document = CreateDocument();
    auto* image = wxDynamicCast(document, pmImageNoteDocument);
    if (!image)
    {
        delete document;
        return nullptr;
    }
    image->SetTitle(_("Untitled"));
    if (!image->PasteFromClipboard())
    {
        delete image;
        return nullptr;
    }
    return image;
}

pmDocument* pmImageNoteTemplate::CreateDocumentForExtension(const wxString& extension)
{
    for (const wxChar* known : {wxT("BMP"), wxT("JPG"), wxT("PNG"), wxT("GIF"), wxT("ICO"), wxT("TIF")})
        if (extension.CmpNoCase(known) == 0)
        {
            pmDocument* document = CreateDocument();
            if (document)
                document->SetTitle(wxEmptyString);
            return document;
        }
    return nullptr;
}
