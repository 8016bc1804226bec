/*
 * Stores a file's modification time, leaving the old value when a missing file is allowed.
 */
#include "codegen/filetimes.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>

void wbNoteGeneratedFileTime(wxDateTime& time, const wxString& path, bool onlyIfExists)
{
    if (onlyIfExists && !wxFileExists(path))
        return;
    time = wxFileName(path).GetModificationTime();
}
