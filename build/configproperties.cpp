// The settings each compiler kind gives its configurations, in the order
// and categories the settings page shows them.
#include <wx/intl.h>

#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/detection.h"
#include "framework/project.h"
#include "framework/projectmanager.h"

namespace
{
// One text setting: name, default, editor kind, style group, help text;
// choices, when any, separated by "|".
struct SettingRow
{
    // Also the key of the value in the project file and in lookups by name, so it is not
    // translated. A renamed row no longer finds what was stored under its old name.
    const wxChar* name;
    // The default, kept as text even for yes-or-no settings. Placeholders such as "%AUTO%" are
    // stored as they stand and are not settled here.
    const wxChar* value;
    // Rows with a closed set of answers use "choice"; "editablechoice" also goes with a list; rows
    // without a list leave this empty.
    const wxChar* editorKind;
    // kHighLevel for the rows of kBasic, kComponents and kGccWxConfig, empty for the other tables.
    const wxChar* styleGroup;
    // Empty means that no list is set. One string holds the whole list, so a choice cannot contain
    // "|".
    const wxChar* choices;
    // A narrow literal marked by wxTRANSLATE for the message catalogues; AddSetting looks up the
    // translation when the setting is made.
    const char* help;
};

// The order is that of the list and says nothing about the default, which each row names. Code
// that sets such a value must use this exact spelling, as ApplyPlatformDefaults does with "Yes".
const wxChar kYesNo[] = wxT("No|Yes");
const wxChar kHighLevel[] = wxT("HighLevel");

// The single place where settings are made. The type of the variant passed in becomes the type of
// the setting: text from AddRows, a bool from AddFlag.
void AddSetting(wbProperties& properties, const wxString& name, const wxVariant& value,
                const wxString& editorKind, const wxString& styleGroup, const wxString& choices,
                const char* help)
{
    // The property's constructor takes no name apart from the variant's, so the name must be put
    // on the variant, and on a copy because the argument is const.
    wxVariant named = value;
    named.SetName(name);
    auto* property = new wbProperty(wxGetTranslation(help), named, editorKind, styleGroup);
    // The '\0' switches off wxSplit's escape character, so a backslash in a choice stays an
    // ordinary character. "No|Yes" gives the two choices "No" and "Yes".
    if (!choices.empty())
        property->SetChoices(wxSplit(choices, wxT('|'), wxT('\0')));
    // From here on the property is left to the set; nothing in this function deletes it.
    properties.AddProperty(property);
}

void AddRows(wbProperties& properties, const wxString& category, const SettingRow* rows, size_t count)
{
    // AddSetting is not told the category; it reaches the new settings only through this object,
    // which must therefore be a named local that lives through the loop.
    wbPropertyCategoryScope scope(category);
    for (size_t i = 0; i < count; ++i)
        AddSetting(properties, rows[i].name, wxVariant(wxString(rows[i].value)), rows[i].editorKind,
                   rows[i].styleGroup, rows[i].choices, rows[i].help);
}

// Flags hold a real bool and not "Yes" or "No", matching the GetPropertyBool call in
// IsMakefileGenerationEnabled. They have no editor kind, style group or choices.
void AddFlag(wbProperties& properties, const wxString& name, bool value, const char* help)
{
    AddSetting(properties, name, wxVariant(value), wxEmptyString, wxEmptyString, wxEmptyString, help);
}

// Fills the last two parameters of AddRows: ROWS(kBasic) passes the table and its 9 rows. It needs
// the array itself, because WXSIZEOF cannot count the rows behind a pointer.
#define ROWS(table) table, WXSIZEOF(table)

// Other code writes some of these settings by name: the standard permutations set "Shared mode"
// and "Unicode mode", the GCC kind sets "Toolkit", and loading an old project may set "Processor
// type". The texts they write have to stay among the choices here.
const SettingRow kBasic[] = {
    {wxT("Unicode mode"), wxT("Unicode"), wxT("choice"), kHighLevel, wxT("ANSI|Unicode"), wxTRANSLATE("Unicode or ANSI.")},
    {wxT("Shared mode"), wxT("Static"), wxT("choice"), kHighLevel, wxT("Static|Shared"), wxTRANSLATE("Shared or static.")},
    {wxT("Modularity"), wxT("Modular"), wxT("choice"), kHighLevel, wxT("Modular|Monolithic"), wxTRANSLATE("Whether wxWidgets is built as modules, or as one big library.")},
    {wxT("Universal mode"), wxT("Native"), wxT("choice"), kHighLevel, wxT("Native|Universal"), wxTRANSLATE("Universal, or native.")},
    {wxT("GUI mode"), wxT("GUI"), wxT("choice"), kHighLevel, wxT("GUI|Console|GUI with console"), wxTRANSLATE("GUI or console.")},
    {wxT("Toolkit"), wxT("wxMSW"), wxT("choice"), kHighLevel, wxT("wxMSW|wxGTK+1|wxGTK+2|wxGTK+3|wxMotif|wxMac|wxOSX/Carbon|wxOSX/Cocoa|wxCocoa|wxX11|wxMGL"), wxTRANSLATE("The toolkit to use.")},
    {wxT("Processor type"), wxT("Default"), wxT("choice"), kHighLevel, wxT("Default|32-bit|32-bit i386|32-bit PowerPC|64-bit|64-bit i686|Mac Universal Binary"), wxTRANSLATE("The target processor architecture.")},
    {wxT("Runtime linking"), wxT("Dynamic"), wxT("choice"), kHighLevel, wxT("Static|Dynamic"), wxTRANSLATE("Whether to statically or dynamically link to the runtime lib.")},
    {wxT("Use exceptions"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use exceptions.")},
};

// "Use wxRegEx" is the exception among these rows: its answers are in lower case and include
// "builtin", so a comparison with "Yes" never matches it.
const SettingRow kComponents[] = {
    {wxT("Use ODBC"), wxT("No"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxODBC.")},
    {wxT("Use XRC"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use XRC.")},
    {wxT("Use OpenGL"), wxT("No"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use OpenGL.")},
    {wxT("Use wxMediaCtrl"), wxT("No"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxMediaCtrl.")},
    {wxT("Use wxRichTextCtrl"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxRichTextCtrl.")},
    {wxT("Use wxHTML"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxHtmlWindow.")},
    {wxT("Use wxPropertyGrid"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxPropertyGrid.")},
    {wxT("Use wxAUI"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxAUI.")},
    {wxT("Use wxSTC"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxSTC.")},
    {wxT("Use wxRegEx"), wxT("builtin"), wxT("choice"), kHighLevel, wxT("yes|no|sys|builtin|default"), wxTRANSLATE("Whether to use wxRegEx.")},
    {wxT("Use wxRibbonControl"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wxRibbonControl.")},
};

// An untouched row gives its placeholder back from GetPropertyValue, so a caller that needs a real
// path or file name has to settle "%AUTO%" or "%EXECUTABLE%" first.
const SettingRow kProject[] = {
    {wxT("Executable name"), wxT("%EXECUTABLE%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Your program name.")},
    {wxT("Program arguments"), wxT(""), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Any arguments you wish to pass to the program.")},
    {wxT("Working path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Working path for running the project.")},
    {wxT("Output path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Output files path.")},
    {wxT("Objects path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Intermediate files path.")},
    {wxT("Project makefile"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The name of the project makefile.")},
};

// The version list ends with the placeholder itself, so a user who picked a fixed number can
// choose "%WXVERSION%" again.
const SettingRow kWxWidgets[] = {
    {wxT("wxWidgets version"), wxT("%WXVERSION%"), wxT("editablechoice"), wxT(""), wxT("2.6.0|2.7.0|2.8.0|2.9.0|%WXVERSION%"), wxTRANSLATE("The wxWidgets version.")},
    {wxT("wxWidgets makefile"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The name of the wxWidgets lib makefile.")},
    {wxT("wxWidgets location"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The wxWidgets source tree path.")},
    {wxT("wxWidgets build path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The path in which wxWidgets is built.")},
    {wxT("wxWidgets build command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The command used to build wxWidgets.")},
    {wxT("wxWidgets clean command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The command used to clean wxWidgets.")},
    {wxT("CFG"), wxT(""), wxT(""), wxT(""), wxT(""), wxTRANSLATE("An optional extra configuration name to identify a build.")},
};

// DefineProjectProperties adds the table whole, so GCC configurations get these rows too, even the
// ones whose help says GCC does not use them.
const SettingRow kTools[] = {
    {wxT("Compiler location"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The installation path for the compiler.")},
    {wxT("Compiler bin path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The comma-separated search path for compiler executables. Not used for GCC.")},
    {wxT("Compiler include path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The comma-separated compiler include path. Not used for GCC.")},
    {wxT("Compiler lib path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The comma-separated compiler library path. Not used for GCC.")},
    {wxT("PATH variable"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The value of PATH when building.")},
};

const SettingRow kCommands[] = {
    {wxT("C++ command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("C++ command.")},
    {wxT("C command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("C command.")},
    {wxT("Linker command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Linker command.")},
    {wxT("Resource compiler"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Resource compiler command.")},
    {wxT("Make command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The name of the make command (usually 'make').")},
};

// Common to the kinds defined below. A kind that needs more rows in "Flags" adds them after these,
// as the VC kind does with kIgnoreLibraries.
const SettingRow kFlags[] = {
    {wxT("Preprocessor flags"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Miscellaneous C++ preprocessor flags.")},
    {wxT("Optimizations"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Optimization flags.")},
    {wxT("Warnings"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Warning flags.")},
    {wxT("Debug flags"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Debug flags.")},
    {wxT("Extra compile flags"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Extra options passed unchanged to the compiler.")},
    {wxT("Libraries"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Libraries.")},
    {wxT("Library path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Comma-separated library search path (no spaces between entries).")},
    {wxT("Linker flags"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Linker flags.")},
    {wxT("Include path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("C++ search path; comma-separated except for GCC.")},
    {wxT("Resource flags"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Resource flags.")},
    {wxT("Resource path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("Comma-separated resource path.")},
    {wxT("Extra dependencies"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("List of extra files that the executable depends on. Makefiles only.")},
};

// A new GCC configuration does not keep the "No" of the second row: ApplyPlatformDefaults turns it
// to "Yes" once the rows are in.
const SettingRow kGccWxConfig[] = {
    {wxT("Use wx-config"), wxT("Yes"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("Whether to use wx-config to get flags.")},
    {wxT("Use installed wxWidgets"), wxT("No"), wxT("choice"), kHighLevel, kYesNo, wxTRANSLATE("If yes, uses the wx-config in your path.")},
};
// Apart from kGccWxConfig because it is added at another point: that table goes in before the
// common "wxWidgets" rows, this one after them.
const SettingRow kGccWxConfigCommand[] = {
    {wxT("Command for wx-config"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The wx-config command.")},
};
const SettingRow kGccTools[] = {
    {wxT("Libiconv path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The folder to pass to --with-libiconv-prefix, e.g. /Developer/SDKs/MacOSX10.4u.sdk/usr.")},
    {wxT("SDK path"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The optional SDK path (Mac only).")},
    {wxT("Minimum OS version"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The minimum OS version, e.g. 10.4 (Mac only).")},
};
// Joins the "Project" category behind the rows of kProject, although the GCC kind adds it after
// its tool rows.
const SettingRow kGccBundle[] = {
    {wxT("Info.plist location"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The Info.plist source location (Mac only).")},
    {wxT("Icns location"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The icons file source location (Mac only).")},
};

const SettingRow kVcProjectCommands[] = {
    {wxT("Project make command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The program used for invoking project builds.")},
    {wxT("Project build command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The full command used to build the project.")},
    {wxT("Project rebuild command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The full command used to rebuild the project.")},
    {wxT("Project clean command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The full command used to clean the project.")},
    {wxT("Project debug command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The full command used to invoke the debugger.")},
};
// These are shown under "Tool configuration", whereas the commands of the table above go to
// "Project".
const SettingRow kVcProjectEvents[] = {
    {wxT("Pre-build command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The pre-build command.")},
    {wxT("Post-build command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The post-build command.")},
    {wxT("Pre-link command"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("The pre-link command.")},
};
// A table of its own for one row, since two kinds place it differently: wbConfigDataTemplateVC
// under "Flags", wbConfigDataTemplateVCProject under "Project".
const SettingRow kIgnoreLibraries[] = {
    {wxT("Ignore libraries"), wxT("%AUTO%"), wxT(""), wxT(""), wxT(""), wxTRANSLATE("System libraries to be ignored.")},
};
}  // namespace

// Has to be the first step of defining a configuration, because it empties the set: settings added
// earlier would be lost.
bool wbConfigDataTemplate::DefineHighLevelProperties(wbConfigDataDocument* configuration, int mode)
{
    wbProperties& properties = configuration->GetProperties();
    // Without this, defining the same configuration again would add each setting a second time.
    // Values the user gave are dropped with the settings.
    properties.Clear();
    {
        // The braces end this scope before AddRows opens another for the same category. These two
        // settings come first in "Basic".
        wbPropertyCategoryScope scope(wxT("Basic"));
        // The text depends on the kind and is asked for at run time, so this setting cannot be a
        // row of the static table.
        AddSetting(properties, wxT("Compiler name"), wxVariant(GetDescription(0)), wxT("readonly"),
                   kHighLevel, wxEmptyString, wxTRANSLATE("The name of the compiler. This field is not editable."));
        AddSetting(properties, wxT("Build mode"), wxVariant(wxString(wxT("Debug"))), wxT("choice"),
                   kHighLevel, wxT("Debug|Release"), wxTRANSLATE("Debug or Release."));
        // Only the lowest bit of mode counts: 0 and 2 give "Release", 1 and 3 give "Debug". The
        // property was added just above, so the pointer is used without a test.
        properties.FindProperty(wxT("Build mode"))
            ->SetValue(wxString((mode & 1) ? wxT("Debug") : wxT("Release")));
    }
    AddRows(properties, wxT("Basic"), ROWS(kBasic));
    AddRows(properties, wxT("Components"), ROWS(kComponents));
    return true;
}

// Adds to the set without clearing it, so it must run after DefineHighLevelProperties. The mode is
// unused: these settings start the same for debug and release.
bool wbConfigDataTemplate::DefineProjectProperties(wbConfigDataDocument* configuration, int)
{
    wbProperties& properties = configuration->GetProperties();
    AddRows(properties, wxT("Project"), ROWS(kProject));
    AddRows(properties, wxT("wxWidgets"), ROWS(kWxWidgets));
    AddRows(properties, wxT("Tool configuration"), ROWS(kTools));
    AddRows(properties, wxT("Commands"), ROWS(kCommands));
    AddRows(properties, wxT("Flags"), ROWS(kFlags));
    // Lives to the end of the function and so covers both flags; the scopes inside AddRows have
    // ended by now.
    wbPropertyCategoryScope scope(wxT("Options"));
    AddFlag(properties, wxT("Suppress source rules"), false,
            wxTRANSLATE("Whether to suppress normal rules for creating objects from sources."));
    // IsMakefileGenerationEnabled looks this flag up by the same text, so the two must change
    // together.
    AddFlag(properties, wxT("Enable makefile generation"), true,
            wxTRANSLATE("Check to enable generation of the makefile or project file for this configuration."));
    return true;
}

// The plain order for a kind without rows of its own between the two halves. The GCC and VC
// project kinds do have such rows and call the halves themselves.
bool wbConfigDataTemplate::DefineProperties(wbConfigDataDocument* configuration, int mode)
{
    DefineHighLevelProperties(configuration, mode);
    DefineProjectProperties(configuration, mode);
    return true;
}

bool wbConfigDataTemplateVC::DefineProperties(wbConfigDataDocument* configuration, int mode)
{
    // The class name is needed: a bare call would come back to this method and never end.
    wbConfigDataTemplate::DefineProperties(configuration, mode);
    AddRows(configuration->GetProperties(), wxT("Flags"), ROWS(kIgnoreLibraries));
    return true;
}

// Where the getting-started wizard said wxWidgets is found: by running
// wx-config (method 1), possibly at a given place.
static bool ApplyFrameworkLocationSettings(wbConfigDataDocument* configuration)
{
    pmProjectManager* manager = pmManagerOf(configuration);
    // The method counts as 0 when none is stored. With no manager, or a method other than 1, the
    // configuration keeps the values it has, which is not a failure.
    if (!manager || manager->GetConfigLong(wxT("General/FrameworkLocationMethod"), 0) != 1)
        return true;
    // These calls only change settings that exist, so the rows of kGccWxConfig and
    // kGccWxConfigCommand must have been added before.
    configuration->SetPropertyValue(wxT("Use wx-config"), wxT("Yes"));
    configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
    const wxString location = manager->GetConfigString(wxT("General/WxConfigLocation"), wxEmptyString);
    // The place counts only when its switch is on and it is not empty; otherwise the command stays
    // "%AUTO%".
    if (manager->GetConfigBool(wxT("General/UseWxConfigLocation"), false) && !location.empty())
        configuration->SetPropertyValue(wxT("Command for wx-config"), location);
    return true;
}

// The order of the calls is the order of the settings within each category. The "wxWidgets"
// category, for example, gets kGccWxConfig, then the common rows, then the wx-config command.
bool wbConfigDataTemplateGCC::DefineProperties(wbConfigDataDocument* configuration, int mode)
{
    DefineHighLevelProperties(configuration, mode);
    wbProperties& properties = configuration->GetProperties();
    AddRows(properties, wxT("wxWidgets"), ROWS(kGccWxConfig));
    DefineProjectProperties(configuration, mode);
    AddRows(properties, wxT("wxWidgets"), ROWS(kGccWxConfigCommand));
    AddRows(properties, wxT("Tool configuration"), ROWS(kGccTools));
    AddRows(properties, wxT("Project"), ROWS(kGccBundle));
    // Both calls that follow overwrite defaults by name, so they wait until the last row is in.
    // The wizard's answers come second and would win over the platform's values.
    ApplyPlatformDefaults(configuration);
    ApplyFrameworkLocationSettings(configuration);
    return true;
}

// Changes values and adds no settings: "Toolkit" goes from the "wxMSW" of kBasic to "wxGTK+3". On
// a set without these settings it would do nothing.
void wbConfigDataTemplateGCC::ApplyPlatformDefaults(wbConfigDataDocument* configuration)
{
    // This system builds with the toolkit its package manager installed,
    // reached through wx-config.
    configuration->SetPropertyValue(wxT("Toolkit"), wxT("wxGTK+3"));
    // Replaces the "No" that kGccWxConfig gives, whether or not the wizard was used.
    configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
}

// Calls the two halves itself instead of the base method, so that the compiler version comes ahead
// of the common rows in "Tool configuration".
bool wbConfigDataTemplateVCProject::DefineProperties(wbConfigDataDocument* configuration, int mode)
{
    DefineHighLevelProperties(configuration, mode);
    wbProperties& properties = configuration->GetProperties();
    {
        wbPropertyCategoryScope scope(wxT("Tool configuration"));
        // Both arrays are filled by the call, but only the names go into the list.
        wxArrayString names, variables;
        GetVCVersions(names, variables);
        // The list is put together at run time: the names "A" and "B" would give "%AUTO%|A|B",
        // which AddSetting splits into three choices. With "editablechoice" the placeholder is the
        // first entry and also the default.
        AddSetting(properties, wxT("Compiler version"), wxVariant(wxString(wxT("%AUTO%"))),
                   wxT("editablechoice"), wxEmptyString, wxT("%AUTO%|") + wxJoin(names, wxT('|'), wxT('\0')),
                   wxTRANSLATE("The VC++ compiler version. %AUTO% uses the version specified in global defaults."));
    }
    DefineProjectProperties(configuration, mode);
    // A category can be opened again: these rows follow the ones DefineProjectProperties has just
    // put into "Project", and kIgnoreLibraries comes after them.
    AddRows(properties, wxT("Project"), ROWS(kVcProjectCommands));
    AddRows(properties, wxT("Tool configuration"), ROWS(kVcProjectEvents));
    AddRows(properties, wxT("Project"), ROWS(kIgnoreLibraries));
    // The same category as the two common flags, so the flags below are listed after those.
    wbPropertyCategoryScope scope(wxT("Options"));
    // Separate from "Enable makefile generation", which this kind has as well; each of the two can
    // be switched off alone.
    AddFlag(properties, wxT("Enable .sln generation"), true,
            wxTRANSLATE("Check to enable generation of the solution file for this configuration."));
    AddFlag(properties, wxT("Generate manifest"), true,
            wxTRANSLATE("Whether to generate a manifest. The default is true."));
    return true;
}
