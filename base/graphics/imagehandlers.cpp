/*
 * Takes a registered PNG handler as proof of the full set, testing XPM separately.
 */
#include "base/graphics/imagehandlers.h"

#include <wx/image.h>
#include <wx/imagxpm.h>

void EnsureImageHandlers()
{
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxInitAllImageHandlers();
    if (!wxImage::FindHandler(wxBITMAP_TYPE_XPM))
        wxImage::AddHandler(new wxXPMHandler);
}
