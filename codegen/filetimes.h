// When the generated files were last written, as the designer notes it.
#pragma once

class wxDateTime;
class wxString;

// The designer notes when it last wrote an element's files, to tell a later
// change made outside it. A process that only writes files and then ends
// (a worker of a batch run) keeps no such notes: they would end with it,
// and noting them would copy a page of the model it shares for each design.
void wbKeepGeneratedFileTimes(bool keep);

// Notes the file's modification time in time, unless notes are not kept;
// with onlyIfExists a missing file leaves time as it was.
void wbNoteGeneratedFileTime(wxDateTime& time, const wxString& path, bool onlyIfExists = false);
