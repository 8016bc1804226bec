// Starting other programs from an argument list.
//
// argv[0] is the program (looked up on the PATH when it names no folder) and
// the rest are its arguments, each handed over as one word: nothing goes
// through a shell, so no blank, quote or wildcard in an argument changes
// what runs.
#pragma once

#include <wx/arrstr.h>
#include <wx/convauto.h>

// Starts the program without waiting for it, in the folder when one is
// given (the caller's own folder stays); its process id, 0 when nothing
// started (an empty list starts nothing).
long StartProgram(const wxArrayString& argv, const wxString& folder = wxString());

// Runs the program to its end; what it printed to its standard output and
// to its standard error is appended to output and errors, a line an entry
// (read with the given conversion). Its exit code, or -1 when it could not
// be started (an empty list cannot).
long RunProgramAndWait(const wxArrayString& argv, wxArrayString& output, wxArrayString& errors,
                       const wxMBConv& conv = wxConvAuto());
