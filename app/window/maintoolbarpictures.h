// The main toolbar's pictures: small drawings made by the program itself,
// served through the art provider so that a tool's picture is only drawn
// when a toolbar first shows it.
#pragma once

#include <wx/string.h>

// Makes the pictures available (once per run); the art id of a command's
// picture, or an empty text for commands without one.
void wbInstallMainToolbarPictures();
wxString wbMainToolbarPictureId(int commandId);
