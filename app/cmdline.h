// The program's command line: the option table and what a parse found.
#pragma once

#include <wx/string.h>
#include <wx/cmdline.h>

// The options, switches and the optional input file the program accepts,
// in the form the toolkit's command-line parser takes.
extern const wxCmdLineEntryDesc g_wbCommandLineTable[];

// Bits handed to the regeneration of a batch run.
enum
{
    wbREGENERATE_CODE = 1,
    wbREGENERATE_ELEMENT_XRC = 2,
    wbREGENERATE_PROJECT_XRC = 4,
    wbREGENERATE_MAKEFILES = 8,
    wbREGENERATE_OVERWRITE = 16,
    wbREGENERATE_ALL_PROJECTS = 32,
    wbREGENERATE_ASK_FIRST = 64,
    // A part asked for that finds nothing to write (no design with files,
    // no project XRC file named) fails the run: a batch run says so
    // instead of ending as if it had done its work.
    wbREGENERATE_NOTHING_IS_FAILURE = 128
};

// What one parse of the command line found.
struct wbCommandLine
{
    // How the parse ended.
    enum Outcome
    {
        Run,          // go on starting up
        ShowHelp,     // the help switch: usage text, then a successful end
        ShowVersion,  // the version switch: version line, then a successful end
        Error         // unknown option, bad value or a regeneration switch without a
                      // project: usage text, a failed end
    };

    Outcome outcome = Run;
    wxString usage;          // the parser's usage text (always filled)
    wxString errorText;      // what the parser complained about, when it did

    bool generate = false;
    bool resource = false;
    bool makefiles = false;
    bool overwrite = false;
    bool ignoreReadOnly = false;
    bool localSettings = false;
    bool hasLogFile = false;
    wxString logFile;
    bool hasCustomControls = false;
    wxString customControls;
    wxString inputFile;      // as given; made absolute by the caller

    // A batch run regenerates and ends: generate, resource or makefiles
    // together with an input file.
    bool IsBatchRun() const;
    // The regeneration bits the switches ask for (0 when none).
    int RegenerationFlags() const;

    // Parses the process arguments (argv[0] is the program itself).
    bool Parse(int argc, const wxString* argv);
    bool Parse(int argc, char** argv);
};

// The program's version as shown to the user: a number with two decimals.
extern const double wbVERSION_NUMBER;
// "Formwrighter 1.00, built <date>".
wxString wbGetVersionLine();
