// Opening files, documents and web addresses for the user with the program
// the platform associates with them, and starting programs.
//
// Nothing here goes through a shell or splits a file name into words: a
// document is handed to the platform's opener (or to the command registered
// for its type, with the file as one argument), and only a file that really
// is a program is started as one.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

// What actually starts things; the tests put a recorder in its place.
class wbLaunchHandler
{
public:
    virtual ~wbLaunchHandler() = default;
    // Opens a local file or folder with its associated program.
    virtual bool OpenDocument(const wxString& path);
    // Opens a web address (or a local page) in the browser.
    virtual bool OpenURL(const wxString& url);
    // Starts argv[0] with the rest as its arguments, without waiting;
    // returns the process id, 0 when nothing started.
    virtual long Execute(const wxArrayString& argv);
};

// Registers the handler (null puts the default back); returns the previous
// one. Not owned.
wbLaunchHandler* SetLaunchHandler(wbLaunchHandler* handler);
wbLaunchHandler& GetLaunchHandler();

// Opens a path or address with its associated program; always true.
bool ShellOpenFile(const wxString& pathOrURL);
// Opens a file according to its type: web pages and addresses in the
// browser, programs by running them, other files with the command registered
// for their extension (a document without extension with the platform's
// opener). Unless quiet, tells the user when no program is known; the
// hint (or a general one when empty) is the message's second line.
bool LaunchFileByType(const wxString& path, const wxString& hint = wxEmptyString,
                      bool quiet = false);
// LaunchFileByType with a hint to install a PDF viewer.
bool LaunchPdfFile(const wxString& path);
// Starts a program with its arguments as a list; true when it started.
bool LaunchProgram(const wxString& program, const wxArrayString& arguments = wxArrayString());

// The argument list of the command registered for an extension, with the
// file as one argument; empty when the platform has no such command.
// Sets typeKnown when the extension has a file type at all.
wxArrayString GetOpenCommandArguments(const wxString& extension, const wxString& path,
                                      bool& typeKnown);
