// Tells the desktop that project files open with this program: a desktop
// entry for the program and a file type for the ".fwp" extension, both in
// the user's data folder ($XDG_DATA_HOME, else ~/.local/share).
#pragma once

#include <wx/string.h>

// The file type the desktop knows project files by.
#define wbPROJECT_MIME_TYPE wxT("application/x-formwrighter-project")

// The user's data folder of the desktop.
wxString wbGetDesktopDataFolder();

// Writes the desktop entry (applications/formwrighter.desktop), which
// starts "formwrighter" in the program folder with the file, and the file
// type (mime/packages/formwrighter.xml). True when both were written; a
// file already written stays when the other fails.
bool RegisterFileAssociation(const wxString& programFolder);

// The program and file placeholder as a desktop entry's command line,
// quoted and escaped for the entry's value.
wxString wbDesktopExecLine(const wxString& programPath);
