/*
 * Turns the process arguments into a filled command-line record and derives from it whether the
 * run is a batch run and which regeneration bits it needs. The narrow-character parse converts its
 * arguments and hands them to the wide one, which feeds the option table to the toolkit's parser
 * and sorts the result into run, help, version or error. The remaining fields are filled only for
 * a normal run, so callers should look at the outcome first. Parser complaints are kept as text
 * for the caller to show.
 */
#include "app/cmdline.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/msgout.h>
#include <string>
#include <vector>

// The header's extern declaration gives this constant external linkage. Without that include it
// would be private to its translation unit, and other users would fail to link.
const double wbVERSION_NUMBER = 1.00;

// The descriptions are marked for translation only: the table is filled
// before any catalog is loaded, so they are shown in English.
const wxCmdLineEntryDesc g_wbCommandLineTable[] = {
    {wxCMD_LINE_SWITCH, "h", "help", wxTRANSLATE("displays help on the command line parameters"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "v", "version", wxTRANSLATE("print version"), wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "g", "generate",
     wxTRANSLATE("regenerate code and XRC for all dialogs, then exit"), wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "r", "resource",
     wxTRANSLATE("regenerate a single XRC file per project, then exit"), wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "m", "makefiles", wxTRANSLATE("regenerate makefiles, then exit"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "o", "overwrite",
     wxTRANSLATE("when using --generate, overwrite code instead of merging"), wxCMD_LINE_VAL_STRING,
     0},
    {wxCMD_LINE_SWITCH, "i", "ignore-readonly", wxTRANSLATE("overwrite read-only files silently"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_SWITCH, "l", "local-settings",
     wxTRANSLATE("store application settings in the Formwrighter installation directory"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_OPTION, "w", "write", wxTRANSLATE("write log information to the specified file"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_OPTION, "c", "custom-controls", wxTRANSLATE("use the specified custom control file"),
     wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, wxTRANSLATE("input file"), wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0}};

bool wbCommandLine::IsBatchRun() const
{
    return (generate || resource || makefiles) && !inputFile.empty();
}

// Each switch adds its own bits. --generate with --overwrite gives 1 + 2 + 16 = 19. --overwrite
// alone still gives 16, so a nonzero value does not by itself mean a batch run.
int wbCommandLine::RegenerationFlags() const
{
    int flags = 0;
    if (generate)
        flags |= wbREGENERATE_CODE | wbREGENERATE_ELEMENT_XRC;
    if (resource)
        flags |= wbREGENERATE_PROJECT_XRC;
    if (makefiles)
        flags |= wbREGENERATE_MAKEFILES;
    if (overwrite)
        flags |= wbREGENERATE_OVERWRITE;
    return flags;
}

namespace
{
// Collects the parser's complaints instead of letting it show them.
class wbCollectingOutput : public wxMessageOutput
{
public:
    // Messages are appended as they come, with no separator added.
    wxString text;

    void Output(const wxString& msg) override
    {
        text += msg;
    }
};
}  // namespace

bool wbCommandLine::Parse(int argc, const wxString* argv)
{
    // The parser takes pointers to writable characters, so the arguments are copied into strings
    // owned here.
    std::vector<std::wstring> texts;
    for (int i = 0; i < argc; ++i)
        texts.push_back(argv[i].ToStdWstring());
    // Pointers are taken only after all texts are stored. A push_back in between could move the
    // strings and leave earlier pointers dangling.
    std::vector<wxChar*> args;
    for (auto& text : texts)
        args.push_back(&text[0]);
    // Ends the array with null as a normal argv does. It is not counted in argc.
    args.push_back(nullptr);

    wxCmdLineParser parser;
    parser.SetDesc(g_wbCommandLineTable);
    parser.SetCmdLine(argc, args.data());
    // Taken before parsing, so the usage text is there for failed parses too.
    usage = parser.GetUsageString();

    int result;
    {
        wbCollectingOutput collector;
        // The collector is a local object, so the previous output must be put back before the
        // block ends. Otherwise the toolkit would keep a pointer to a destroyed object.
        wxMessageOutput* previous = wxMessageOutput::Set(&collector);
        result = parser.Parse(false);
        wxMessageOutput::Set(previous);
        errorText = collector.text;
        errorText.Trim();
    }

    if (result != 0)
    {
        outcome = Error;
        return false;
    }
    // The help entry carries no help flag in the table, so the parser reports plain success and
    // the switch is looked up here. Help wins over version, and both return before the project
    // file check.
    if (parser.Found("help"))
    {
        outcome = ShowHelp;
        return true;
    }
    if (parser.Found("version"))
    {
        outcome = ShowVersion;
        return true;
    }

    outcome = Run;
    if (parser.GetParamCount() > 0)
        inputFile = parser.GetParam(0);
    localSettings = parser.Found("local-settings");
    ignoreReadOnly = parser.Found("ignore-readonly");
    resource = parser.Found("resource");
    overwrite = parser.Found("overwrite");
    generate = parser.Found("generate");
    makefiles = parser.Found("makefiles");
    // Found writes the value only when the option was given. The flag beside it tells an absent
    // option from one with an empty value.
    hasLogFile = parser.Found("write", &logFile);
    hasCustomControls = parser.Found("custom-controls", &customControls);
    // Without a project a regeneration switch would start the window and
    // wait for a person: an unattended job would never end.
    if ((generate || resource || makefiles) && inputFile.empty())
    {
        outcome = Error;
        errorText = _("--generate, --resource and --makefiles need a project file.");
        return false;
    }
    return true;
}

// Converts every argument to wxString first. The vector outlives the call, so the pointer handed
// on stays valid throughout.
bool wbCommandLine::Parse(int argc, char** argv)
{
    std::vector<wxString> args;
    for (int i = 0; i < argc; ++i)
        args.push_back(wxString(argv[i]));
    return Parse(argc, args.data());
}

wxString wbGetVersionLine()
{
    // FromCDouble writes a point as decimal separator in every locale, so 1.0 with two decimals
    // reads "1.00". The date is that of compiling this source, not of linking the program.
    return "Formwrighter " + wxString::FromCDouble(wbVERSION_NUMBER, 2) + ", built " + wxString(__DATE__);
}
