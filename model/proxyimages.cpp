// Pictures of image property values on the design surface: an art provider
// reference or a file of the element's project.
#include "model/proxy.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>

#include "base/graphics/imagehandlers.h"
#include "base/graphics/pictureclaims.h"
#include "base/resources/appresources.h"
#include "base/services.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "framework/project.h"

namespace
{
// The file a value names, made absolute against the project of the
// element's tree; empty when the value names no file or the tree belongs to
// no project.
wxString ImageFileOf(wbProxy* element, const wxString& value)
{
    wxString symbol, name;
    wxString file = ParseImageSpec(value, symbol, name);
    wbProxy* root = element->GetRootProxy(false);
    pmProject* project = root && root->IsWindowElement() ? root->GetProject() : nullptr;
    if (file.empty() || !project)
        return wxString();
    if (!IsAbsolutePathText(file))
        file = project->GetFullPath(file);
    return file;
}

// The project file a picture value names, with its picture type, when it
// is there and its size fits; the image handlers are then ready to read it.
// A file too large is told of and shows no picture; the value stays.
bool FindPictureFile(wbProxy* element, const wxString& value, wxString& file, wxBitmapType& type)
{
    file = ImageFileOf(element, value);
    const int found = file.empty() ? -1 : GetBitmapTypeFromExtension(file);
    if (found == -1 || !wxFileExists(file) || !gaCheckPictureBeforeDecoding(file, nullptr, true))
        return false;
    type = wxBitmapType(found);
    EnsureImageHandlers();
    return true;
}
}  // namespace

bool wbProxy::LoadBitmapValue(wxBitmap& bitmap, const wxString& value, const wxString& fallback)
{
    // Pictures are made for live windows only: a program without the window
    // system (a batch run) has none, and the toolkit would end it.
    if (!HasWindowSystem())
        return false;
    wxString artId, artClient;
    wxSize size(-1, -1);
    if (ParseArtProviderSpec(value, artId, artClient, &size))
        bitmap = wxArtProvider::GetBitmap(artId, artClient + wxT("_C"), size);
    else
    {
        wxString file;
        wxBitmapType type;
        if (FindPictureFile(this, value, file, type))
        {
            wxLogNull quiet;
            if (type == wxBITMAP_TYPE_ICO)
            {
                wxIcon icon(file, wxBITMAP_TYPE_ICO);
                if (icon.IsOk())
                    bitmap.CopyFromIcon(icon);
            }
            else
                bitmap.LoadFile(file, type);
        }
    }
    // The application's built-in pictures are not reachable from here; the
    // fallback name only matters to the design surface, which shows an
    // empty image instead.
    (void) fallback;
    return bitmap.IsOk();
}

bool wbProxy::LoadIconValue(wxIcon& icon, const wxString& value, const wxString& fallback)
{
    if (!HasWindowSystem())
        return false;
    wxString artId, artClient;
    wxSize size(-1, -1);
    if (ParseArtProviderSpec(value, artId, artClient, &size))
        icon = wxArtProvider::GetIcon(artId, artClient + wxT("_C"), size);
    else
    {
        wxString file;
        wxBitmapType type;
        if (FindPictureFile(this, value, file, type))
        {
            wxLogNull quiet;
            if (!icon.LoadFile(file, type) || !icon.IsOk())
            {
                // Not every format loads as an icon directly: through an
                // image of the same type.
                wxImage image;
                if (image.LoadFile(file, type) && image.IsOk())
                    icon.CopyFromBitmap(wxBitmap(image));
            }
        }
    }
    if (!icon.IsOk() && !fallback.empty())
    {
        wxAppResources resources;
        resources.Init(wbGetLibraryServices().GetAppDir(), wbRESOURCE_ARCHIVE_NAME);
        resources.LoadIcon(icon, fallback, wxBITMAP_TYPE_PNG);
    }
    return icon.IsOk();
}
