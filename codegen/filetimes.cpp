#include "codegen/filetimes.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/filename.h>

namespace
{
bool g_keepFileTimes = true;
}

void wbKeepGeneratedFileTimes(bool keep)
{
    g_keepFileTimes = keep;
}

void wbNoteGeneratedFileTime(wxDateTime& time, const wxString& path, bool onlyIfExists)
{
    if (!g_keepFileTimes || (onlyIfExists && !wxFileExists(path)))
        return;
    time = wxFileName(path).GetModificationTime();
}
