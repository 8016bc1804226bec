// The stamp of a batch run: what the last successful run of the same
// command read and wrote, with each file's state when it ended.
//
// A batch run that said nothing and succeeded leaves a stamp in the user's
// cache folder, named after the command (its arguments, working folder and
// environment). The next run of that command checks the stamp first: when
// every file the last run read, listed or wrote (the project, the files
// merged into and written, the settings, the program and its libraries) is
// exactly as that run left it, the run would write the same bytes and say
// the same nothing, so it ends there. Any change, or a stamp that cannot
// be read, means a full run.
#pragma once

// Whether the stamp of this command vouches that the run has nothing to do.
bool wbGenerationStampHolds(int argc, char** argv);

// Starts recording what the run reads and writes, for its stamp.
void wbStartGenerationStamp(int argc, char** argv);

// Ends the recording: with vouch, writes the stamp (when the record can
// vouch for the run); without, removes the command's stamp.
void wbEndGenerationStamp(bool vouch);
