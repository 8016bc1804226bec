// The Windows compiler kinds as rows of data: their names, how their tools
// report problems, the defaults they choose and the dialect their make tool
// reads. One writer serves each dialect; a kind is its row.
// Only the writers in this folder include it.
#pragma once

#include <wx/string.h>

class wbConfigDataDocument;
class wbConfigDataTemplate;

// A setting whose value is the same for every configuration of a kind;
// a row of them ends at a null name.
struct wbFixedValue
{
    const wxChar* name;
    const wxChar* text;
};

// The toolkit's libraries a kind links, as patterns: "{components}" stands
// for the component libraries (each " wx%MONOSUFFIX%_<name>.lib"), "{odbc}"
// and "{opengl}" for those libraries (each followed by a blank) where the
// configuration uses them, and "{system}" for the Windows system libraries.
struct wbLibraryRow
{
    const wxChar* before25;    // the toolkit before 2.5
    const wxChar* monolithic;  // one library
    const wxChar* modular;     // a library per part
    const wxChar* oldMono;     // what follows "d" in the monolithic suffix before 2.5
    bool oldMonoIsPort;        // before 2.5 the monolithic suffix is the port's name and "d"
    const wxChar* runtime[2];  // appended for a static and a dynamic runtime
};

// The flags a kind chooses by the configuration. In the optimisations
// pattern "{opt}" is the build mode's, "{runtime}" the dynamic runtime's
// and "{exceptions}" the exceptions' switch.
struct wbFlagRow
{
    const wxChar* preprocessor;
    const wxChar* shared;             // added for a shared toolkit
    const wxChar* unicode[2];         // added without and with Unicode
    const wxChar* debugFlags[2];      // release and debug
    const wxChar* optimizations;      // the pattern
    const wxChar* optimize[2];        // release and debug
    const wxChar* dynamicRuntime;
    const wxChar* exceptions;
};

// How a kind's tools report problems: a warning or an error line starts
// with one of the texts or contains one of them; where the named file and
// line are found.
enum wbProblemLocation
{
    wbLOCATE_BY_FIELDS,         // the third and fourth fields at blanks and ":"
    wbLOCATE_BY_PARENTHESES     // "file(line)" on a line with a ":"
};

struct wbOutputRow
{
    const wxChar* warningStarts[2];
    const wxChar* warningContains[2];
    const wxChar* errorStarts[3];
    const wxChar* errorContains[3];
    wbProblemLocation location;
};

// How the folders' search lists are written on the library path line.
enum wbLibraryPathForm
{
    wbLIBPATH_SWITCHED,   // each folder after the switch
    wbLIBPATH_JOINED,     // the folders joined by ";"
    wbLIBPATH_QUOTED      // each folder quoted, with a trailing "\"
};

// A make tool's dialect, as texts. In the rule lines "{base}" stands for
// the program's name without its extension.
struct wbMakeDialect
{
    bool perConfiguration;            // a makefile per configuration, no conditionals
    const wxChar* preamble[12];       // lines before the default CONFIG
    bool guardDefault;                // the default only where CONFIG is not given
    const wxChar* elseIf;             // the keyword of the chain's middle blocks
    bool blankAfterLastOpening;       // a blank line after the last block's "!else" too
    const wxChar* ignoreLibraries;    // the linker switch naming ignored libraries; null for none
    const wxChar* includeSwitch;
    wbLibraryPathForm libraryPaths;
    const wxChar* librarySwitch;
    const wxChar* resourceSwitch;
    bool resourceFlags;               // the "Resource flags" open the resource path line
    bool resourceCompilerIncludes;    // the compiler's headers are searched for resources too
    bool resourceAmongObjects;        // the compiled resources are listed with the objects
    const wxChar* cleanTarget;
    const wxChar* cleanLines[2];      // besides the objects, resources and program
    const wxChar* cleanExtensions[7]; // files of the program's name in the output folder
    const wxChar* helpTarget;
    const wxChar* makeTool;
    const wxChar* linkRule[11];
    const wxChar* resourceRule[2];
    const wxChar* sourceSeparator;    // between an object and its dependencies
    const wxChar* compileCommand;     // followed by the source
};

// A compiler kind whose make tool reads ".obj" makefiles.
struct wbObjMakeKind
{
    const wxChar* makefile;      // the default makefile
    const wxChar* pathVariable;  // the variable naming the compiler's root
    const wxChar* binFolder;     // the folder of the root that holds the tools
    const wxChar* libFolderStem;
    int fixedColumn;             // the kind's column of the settings it fixes
    wbFlagRow flags;
    const wbLibraryRow* libraries;
    // The settings the kind chooses in a way of its own; false for others.
    bool (*ownValue)(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& name,
                     wxString& text);
    wbOutputRow output;
    const wbMakeDialect* dialect;
};

extern const wbObjMakeKind wbBorlandKind;
extern const wbObjMakeKind wbDigitalMarsKind;
extern const wbObjMakeKind wbWatcomKind;
