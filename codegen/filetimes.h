// When the generated files were last written, as the designer notes it.
#pragma once

class wxDateTime;
class wxString;

// The designer notes when it last wrote an element's files, to tell a later
// change made outside it.

// Notes the file's modification time in time; with onlyIfExists a missing
// file leaves time as it was.
void wbNoteGeneratedFileTime(wxDateTime& time, const wxString& path, bool onlyIfExists = false);
