#include "widgets/uitheme.h"

#include <wx/aui/framemanager.h>
#include <wx/aui/dockart.h>
#include <wx/aui/tabart.h>

wxAuiDockArt* wxUITheme::CreateDockArt() const
{
    return new wxAuiDefaultDockArt;
}

wxAuiTabArt* wxUITheme::CreateTabArt() const
{
    return new wxAuiDefaultTabArt;
}
