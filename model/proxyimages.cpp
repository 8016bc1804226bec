// Pictures of image property values on the design surface: an art provider
// reference or a file of the element's project.
#include "model/proxy.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/icon.h>
#include <wx/log.h>

#include "base/graphics/imagehandlers.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "framework/project.h"

bool wbProxy::LoadBitmapValue(wxBitmap& bitmap, const wxString& value, const wxString& fallback)
{
    wxString artId, artClient;
    wxSize size(-1, -1);
    if (ParseArtProviderSpec(value, artId, artClient, &size))
        bitmap = wxArtProvider::GetBitmap(artId, artClient + wxT("_C"), size);
    else
    {
        wxString symbol, name;
        wxString file = ParseImageSpec(value, symbol, name);
        wbProxy* root = GetRootProxy(false);
        pmProject* project = root && root->IsWindowElement() ? root->GetProject() : nullptr;
        if (!file.empty() && project)
        {
            if (!IsAbsolutePathText(file))
                file = project->GetFullPath(file);
            const int type = GetBitmapTypeFromExtension(file);
            if (wxFileExists(file) && type != -1)
            {
                EnsureImageHandlers();
                wxLogNull quiet;
                if (type == wxBITMAP_TYPE_ICO)
                {
                    wxIcon icon(file, wxBITMAP_TYPE_ICO);
                    if (icon.IsOk())
                        bitmap.CopyFromIcon(icon);
                }
                else
                    bitmap.LoadFile(file, wxBitmapType(type));
            }
        }
    }
    // The application's built-in pictures are not reachable from here; the
    // fallback name only matters to the design surface, which shows an
    // empty image instead.
    (void) fallback;
    return bitmap.IsOk();
}
