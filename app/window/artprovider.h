// The application's art provider: the pictures of the help window's tool
// bar and its frame icon, small images drawn by the program itself. Every
// other request goes on to the next provider.
#pragma once

#include <wx/artprov.h>

class wbArtProvider : public wxArtProvider
{
protected:
    // The requested size is not used: each picture has its own.
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& size) override;
};
