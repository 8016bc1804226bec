// The Windows compiler kinds' defaults and makefiles. Borland, Open Watcom
// and Digital Mars are rows of data (build/makekinds.h) and Visual C++
// (nmake) a kind of its own; one writer serves each make dialect.
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include "base/files/fileops.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/detection.h"
#include "build/makefilewriting.h"
#include "build/makekinds.h"
#include "framework/project.h"
#include "model/modelservices.h"
#include "model/propertystore.h"
#include "model/property.h"

using namespace wbMakefileWriting;

namespace
{
// This list replaces "{system}" in the library rows; a row without that placeholder, such as
// Borland's, does not get it. The first two pieces end in a space because adjacent literals are
// joined with nothing between them, and two library names would otherwise run together.
const wxChar kSystemLibraries[] = wxT("kernel32.lib user32.lib gdi32.lib comdlg32.lib winspool.lib winmm.lib "
                                      "shell32.lib comctl32.lib ole32.lib oleaut32.lib uuid.lib rpcrt4.lib "
                                      "advapi32.lib wsock32.lib");

// The library suffixes of the ".lib" kinds; before 2.5 the monolithic
// suffix is "<d>" followed by what the kind's old names use.
struct Suffixes
{
    // Each field replaces one placeholder in ApplySuffixes: mono is for the wx libraries named
    // after the port, mod for the wxbase ones, comp for the bundled third-party ones, and unicode
    // for the extra letter that the regex library carries.
    wxString mono, mod, comp, unicode;
};

// Builds the four suffixes from the version digits, "u" for Unicode and "d" for debug, in that
// order. With digits 31, a Unicode debug build gives mod "31ud", comp "d" and unicode "u"; if the
// stripped toolkit name is msw, mono is "msw31ud".
Suffixes LibrarySuffixes(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& oldMono)
{
    const wxString digits = wbConfigDataTemplate::GetWxVersionDigits(kind.GetEffectiveWxVersion(configuration), 1);
    const wxString u = IsUnicode(configuration) ? wxT("u") : wxT("");
    const wxString d = IsDebug(configuration) ? wxT("d") : wxT("");
    Suffixes suffixes;
    // The old form takes no Unicode letter and no digits, and the "d" comes first. With oldMono
    // "s", a debug build gets "ds" and a release build "s".
    suffixes.mono = kind.IsWxVersionAtLeast(configuration, 25)
                        ? wbConfigDataTemplate::StripPortChars(Raw(configuration, wxT("Toolkit")), true) + digits + u + d
                        : d + oldMono;
    // This has no port part, because the rows use it for the wxbase libraries, whose names do not
    // mention the port.
    suffixes.mod = digits + u + d;
    suffixes.comp = d;
    suffixes.unicode = u;
    return suffixes;
}

// Works on its own copy of the text, so the constant rows stay as they are. It must run after the
// component, ODBC and OpenGL names have been put in, since those pieces carry %MONOSUFFIX% and
// %MODSUFFIX% themselves.
wxString ApplySuffixes(wxString text, const Suffixes& suffixes)
{
    text.Replace(wxT("%MODSUFFIX%"), suffixes.mod);
    text.Replace(wxT("%MONOSUFFIX%"), suffixes.mono);
    text.Replace(wxT("%COMPSUFFIX%"), suffixes.comp);
    text.Replace(wxT("%UNICODESUFFIX%"), suffixes.unicode);
    return text;
}

// An exact match: a value other than "Dynamic", an empty one included, counts as static. The
// answer picks the runtime library in LibraryList and the runtime switch in FlagValue, so the two
// agree.
bool IsDynamicRuntime(wbConfigDataDocument* configuration)
{
    return Raw(configuration, wxT("Runtime linking")) == wxT("Dynamic");
}

// The libraries of the row for the configuration, suffixes put in.
wxString LibraryList(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wbLibraryRow& row)
{
    // Before 2.5 the row has a single list, and neither the modularity nor the ODBC, OpenGL and
    // component placeholders are looked at.
    const bool at25 = kind.IsWxVersionAtLeast(configuration, 25);
    wxString text;
    if (!at25)
        text = row.before25;
    else if (Raw(configuration, wxT("Modularity")) == wxT("Modular"))
    {
        // Each component brings its own leading space, while the ODBC and OpenGL pieces below
        // bring a trailing one. The rows place the placeholders to match, so that an absent piece
        // does not glue two names together. A component "stc" becomes " wx%MONOSUFFIX%_stc.lib",
        // and its suffix is filled in at the end.
        wxString components;
        for (const wxString& component : kind.GetComponentLibraryNames(configuration))
            components += wxT(" wx%MONOSUFFIX%_") + component + wxT(".lib");
        // The ODBC library is named only for releases before 2.9.0; from then on the "Use ODBC"
        // setting has no effect here.
        const bool odbc = !kind.IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC"));
        text = row.modular;
        text.Replace(wxT("{components}"), components);
        text.Replace(wxT("{odbc}"), odbc ? wxT("wxbase%MODSUFFIX%_odbc.lib ") : wxT(""));
        text.Replace(wxT("{opengl}"), IsOn(configuration, wxT("Use OpenGL")) ? wxT("wx%MONOSUFFIX%_gl.lib ") : wxT(""));
    }
    else
        text = row.monolithic;
    // Done for all three list forms, because old, monolithic and modular rows may each contain the
    // placeholder; where it is absent the replacement does nothing.
    text.Replace(wxT("{system}"), kSystemLibraries);
    // Index 0 is the static runtime and 1 the dynamic one. The text is appended directly, so a
    // row's runtime entry must be empty or begin with a space, as " cw32mt.lib" does.
    text += row.runtime[IsDynamicRuntime(configuration) ? 1 : 0];
    // This comes before ApplySuffixes, so that suffix placeholders in the text at this point are
    // still replaced.
    kind.GetComponentLibraries(configuration, text, false);
    Suffixes suffixes = LibrarySuffixes(kind, configuration, row.oldMono);
    // Overrides the old suffix for a kind that names its old monolithic library after the port:
    // the stripped toolkit name, then "d" for debug. If that name is msw, a debug build asks for
    // wxmswd.lib instead of wxd.lib.
    if (row.oldMonoIsPort && !at25)
        suffixes.mono = wbConfigDataTemplate::StripPortChars(Raw(configuration, wxT("Toolkit")), true) +
                        (IsDebug(configuration) ? wxT("d") : wxT(""));
    return ApplySuffixes(text, suffixes);
}

// A flag of the row for the configuration; false for a name that is not one.
bool FlagValue(wbConfigDataDocument* configuration, const wbFlagRow& row, const wxString& name, wxString& text)
{
    // The two-element arrays of the row hold the release value at 0 and the debug value at 1; the
    // Unicode pair likewise has the non-Unicode value at 0. Swapping the entries of a row would
    // silently exchange the builds.
    const int debug = IsDebug(configuration) ? 1 : 0;
    if (name == wxT("Preprocessor flags"))
        text = wxString(row.preprocessor) + (wbConfigDataTemplate::IsSharedBuild(configuration) ? row.shared : wxT("")) +
               row.unicode[IsUnicode(configuration) ? 1 : 0];
    else if (name == wxT("Debug flags"))
        text = row.debugFlags[debug];
    else if (name == wxT("Optimizations"))
    {
        // The pattern comes from the row, and each placeholder is replaced even when its piece is
        // empty. Borland's "{opt} {runtime} -tWM" gives "-Od -tWR -tWM" for a debug build with the
        // dynamic runtime, and "-O2  -tWM", with two spaces, for a release build with the static
        // one.
        text = row.optimizations;
        text.Replace(wxT("{opt}"), row.optimize[debug]);
        text.Replace(wxT("{runtime}"), IsDynamicRuntime(configuration) ? row.dynamicRuntime : wxT(""));
        text.Replace(wxT("{exceptions}"), IsOn(configuration, wxT("Use exceptions")) ? row.exceptions : wxT(""));
    }
    else
        return false;
    return true;
}

// The toolkit's header folders: the tree's and the built library's.
wxString WindowsIncludeFolders(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    // Older releases have one fixed header folder under lib, so neither the build's options nor
    // the library folder enter the path. The comma-separated list is later turned into switches by
    // FormatPathList.
    if (!kind.IsWxVersionAtLeast(configuration, 25))
        return wxT("$(WXWIN)/include,$(WXWIN)/contrib/include,$(WXWIN)/lib/msw");
    // The configuration's own folder leads to the built library's headers. With a folder "vc_dll",
    // a universal Unicode debug build ends in "$(WXWIN)/lib/vc_dll/mswunivud". The parts must be
    // added in the order univ, u, d, since together they spell one folder name.
    const wxString folder = kind.GetLibFolderName(wbConfigDataTemplate::IsSharedBuild(configuration), configuration);
    wxString text = wxT("$(WXWIN)/include,$(WXWIN)/contrib/include,$(WXWIN)/lib");
    // Without this test an empty folder name would leave a doubled slash before "msw".
    if (!folder.empty())
        text += wxT("/") + folder;
    text += wxT("/msw");
    if (Raw(configuration, wxT("Universal mode")) == wxT("Universal"))
        text += wxT("univ");
    if (IsUnicode(configuration))
        text += wxT("u");
    if (IsDebug(configuration))
        text += wxT("d");
    return text;
}

// Gives the library search folder with Windows separators. From 2.5 on it is the shared or static
// build's own folder below lib. Unlike the header folders it has no Unicode or debug part, because
// the library names carry those in their suffixes.
wxString LibraryFolder(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    return kind.IsWxVersionAtLeast(configuration, 25)
               ? wxT("$(WXWIN)\\lib\\") +
                     kind.GetLibFolderName(wbConfigDataTemplate::IsSharedBuild(configuration), configuration)
               : wxString(wxT("$(WXWIN)\\lib"));
}

// Searches a table of any length, since the array size is deduced. Entries with a null name are
// skipped, so a table may have unused places. The first match wins, and on a miss text is left
// alone. The overload taking a column number serves the make kinds with shared rows.
template <size_t Count>
bool FindFixedValue(const wbFixedValue (&values)[Count], const wxString& name, wxString& text)
{
    for (const wbFixedValue& value : values)
        if (value.name && name == value.name)
        {
            text = value.text;
            return true;
        }
    return false;
}

// The toolkit's folders, which the ".obj" make kinds name alike.
bool ToolkitFolderValue(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& name,
                        wxString& text)
{
    // From 2.5 on the toolkit's Windows makefiles are looked for in build/msw, before that in
    // src/msw. The location stays a variable here instead of being replaced by its value.
    if (name == wxT("wxWidgets build path"))
        text = kind.IsWxVersionAtLeast(configuration, 25) ? wxT("%wxWidgets location%/build/msw")
                                                          : wxT("%wxWidgets location%/src/msw");
    else if (name == wxT("Include path") || name == wxT("Resource path"))
        text = WindowsIncludeFolders(kind, configuration);
    else if (name == wxT("Library path"))
        text = LibraryFolder(kind, configuration);
    else
        return false;
    return true;
}

// Collects a whole makefile in memory before WriteGeneratedFile is called with it. Lines end in CR
// LF, added by Line and Blank, so callers pass text without an ending of its own.
class Text
{
public:
    void Line(const wxString& content) { m_text += content + wxT("\r\n"); }
    void Blank() { m_text += wxT("\r\n"); }
    void Banner(wbConfigDataTemplate& kind, const wbConfigDataDocuments& configurations, const wxChar* heading)
    {
        Banner(EnabledIdentifiers(kind, configurations), heading);
    }
    // Takes the identifiers as given, for a makefile that covers one configuration; the overload
    // above gathers those of the enabled configurations first. WriteBanner hands its lines back
    // through the callback, which gives them the same line ending as the rest.
    void Banner(const wxArrayString& identifiers, const wxChar* heading)
    {
        WriteBanner([this](const wxString& content) { Line(content); }, kBoxedTitle, heading, identifiers);
    }
    const wxString& Get() const { return m_text; }

private:
    wxString m_text;
};

// A line of a rule, the program's name put in for "{base}".
wxString RuleLine(const wxChar* pattern, const wxString& base)
{
    // Rows use "{base}" where they need the program's name without its extension, as in the name
    // of a linker command file; $(PROGRAM) would bring ".exe" with it.
    wxString line = pattern;
    line.Replace(wxT("{base}"), base);
    return line;
}

// The comment and the conditional that open a configuration's block in a
// makefile that chooses by CONFIG; the "else if" keyword is the make tool's.
void OpenConfigurationBlock(Text& text, size_t index, size_t count, const wxString& identifier,
                            const wxChar* elseIf)
{
    // Only the position decides the keyword. Three configurations give "!if" for the first, the
    // make tool's "else if" for the second and a plain "!else" for the third, so a CONFIG value
    // that matches none of the earlier ones selects the last. A single configuration has just the
    // "!if". The caller writes the closing "!endif" once, after the last block.
    text.Line(wxT("# ") + identifier);
    if (index == 0)
        text.Line(wxT("!if \"$(CONFIG)\" == \"") + identifier + wxT("\""));
    else
    {
        text.Blank();
        // The "else if" keyword is needed only from the second of three or more configurations.
        // Digital Mars has a null one, which is harmless because its makefiles are written per
        // configuration and do not come through here.
        text.Line(index + 1 < count ? elseIf + wxString(wxT(" \"$(CONFIG)\" == \"")) + identifier + wxT("\"")
                                    : wxString(wxT("!else")));
    }
}

// The tools, folders and flags of a configuration, down to its libraries;
// true when the output folder is not the objects folder.
bool WriteToolLines(Text& text, wbConfigDataTemplate& kind, wbConfigDataDocument* configuration,
                    const ConfigurationValues& values, const wxString& linkerFlags)
{
    auto value = [&kind, configuration](const wxChar* name) {
        return kind.GetExpandedProperty(configuration, name, false);
    };
    // A comparison of the two texts as written. It decides both whether BUILDPATHS names one
    // folder or two and, through the return value, whether WriteRules adds a rule that creates the
    // output folder.
    const bool separate = values.outputPath != values.objectsPath;
    text.Line(wxT("WXWIN=") + value(wxT("wxWidgets location")));
    text.Line(wxT("CXX=") + value(wxT("C++ command")));
    text.Line(wxT("LINKER=") + value(wxT("Linker command")));
    text.Line(wxT("RESCOMP=") + value(wxT("Resource compiler")));
    text.Line(wxT("OUTPUTPATH=") + values.outputPath);
    text.Line(wxT("OBJECTPATH=") + values.objectsPath);
    // BUILDPATHS holds the first prerequisites of "all", so each folder in it needs a rule of its
    // own. When both settings name the same folder, it is listed once.
    text.Line(separate ? wxT("BUILDPATHS=$(OBJECTPATH) $(OUTPUTPATH)") : wxT("BUILDPATHS=$(OBJECTPATH)"));
    text.Line(wxT("CPPFLAGS=") + values.preprocessor);
    text.Line(wxT("WARNINGFLAGS=") + value(wxT("Warnings")));
    text.Line(wxT("OPTFLAGS=") + value(wxT("Optimizations")));
    text.Line(wxT("DEBUGFLAGS=") + value(wxT("Debug flags")));
    // The linker flags come in as an argument instead of being read here, because WriteSettings
    // may have added the libraries to ignore.
    text.Line(wxT("LINKERFLAGS=") + linkerFlags);
    text.Line(wxT("LIBS=") + value(wxT("Libraries")));
    return separate;
}

// The settings of a configuration in the dialect: its tools and flags,
// search folders, program and resources; true when the output folder is
// not the objects folder.
bool WriteSettings(Text& text, wbConfigDataTemplate& kind, const wbMakeDialect& dialect,
                   wbConfigDataDocument* configuration, const ConfigurationValues& values, const Common& common)
{
    auto value = [&kind, configuration](const wxChar* name) {
        return kind.GetExpandedProperty(configuration, name, false);
    };
    auto list = [](const wxString& folders, const wxChar* switchText) {
        return wbConfigDataTemplate::FormatPathList(folders, switchText, true);
    };
    wxString linkerFlags = value(wxT("Linker flags"));
    // Only a dialect with such a switch gets this, which of the four here is nmake. The list is
    // quoted as a whole: ignoring libc.lib adds /NODEFAULTLIB:"libc.lib". An empty setting adds
    // nothing, since the bare switch would tell the linker to drop every default library.
    if (dialect.ignoreLibraries)
    {
        const wxString ignored = value(wxT("Ignore libraries"));
        if (!ignored.empty())
            linkerFlags += wxT(" ") + wxString(dialect.ignoreLibraries) + wxT("\"") + ignored + wxT("\"");
    }
    const bool separate = WriteToolLines(text, kind, configuration, values, linkerFlags);
    const wxString compilerIncludes = value(wxT("Compiler include path"));
    // The toolkit's and the project's folders come before the compiler's own, so a header found in
    // both places is taken from the former.
    text.Line(wxT("CPPINC=") + list(value(wxT("Include path")), dialect.includeSwitch) + wxT(" ") +
              list(compilerIncludes, dialect.includeSwitch));
    const wxString libraries = value(wxT("Library path"));
    const wxString compilerLibraries = value(wxT("Compiler lib path"));
    wxString libraryPath;
    // The form must fit the dialect's link rule. Borland and nmake put a switch before each
    // folder, Digital Mars places quoted folders among the linker's arguments, and Open Watcom
    // expects one semicolon list after its "libpath" directive.
    if (dialect.libraryPaths == wbLIBPATH_SWITCHED)
        libraryPath = list(libraries, dialect.librarySwitch) + wxT(" ") + list(compilerLibraries, dialect.librarySwitch);
    else if (dialect.libraryPaths == wbLIBPATH_QUOTED)
        libraryPath = wbConfigDataTemplate::FormatQuotedPathList(libraries, wxT("\\")) + wxT(" ") +
                      wbConfigDataTemplate::FormatQuotedPathList(compilerLibraries, wxT("\\"));
    else
    {
        // No separator is put between the two lists here. If the calls return ";a" and ";b", the
        // joined ";a;b" loses its first character below and becomes "a;b"; without that step the
        // list would begin with an empty entry.
        libraryPath = wbConfigDataTemplate::FormatPathList(libraries, wxT(";"), false) +
                      wbConfigDataTemplate::FormatPathList(compilerLibraries, wxT(";"), false);
        if (libraryPath.StartsWith(wxT(";")))
            libraryPath.Remove(0, 1);
    }
    text.Line(wxT("LIBPATH=") + libraryPath);
    // Built from the inside out: the resource folders, then the compiler's headers if the resource
    // compiler needs them, and finally the flags in front. For Open Watcom this puts "-q -ad
    // -bt=nt -r" before the -i= switches. The resource rule names only $(RESPATH), so flags must
    // travel in it.
    wxString resources = list(value(wxT("Resource path")), dialect.resourceSwitch);
    if (dialect.resourceCompilerIncludes)
        resources += wxT(" ") + list(compilerIncludes, dialect.resourceSwitch);
    if (dialect.resourceFlags)
        resources = value(wxT("Resource flags")) + wxT(" ") + resources;
    text.Line(wxT("RESPATH=") + resources);
    text.Line(wxT("PROGRAM=") + values.executableBase + wxT(".exe"));
    text.Line(wxT("RCFILEOBJ=") + common.resourceBase + wxT(".res"));
    text.Line(wxT("RCFILESRC=") + common.resourceSource);
    text.Line(wxT("EXTRADEPENDENCIES=") + value(wxT("Extra dependencies")));
    return separate;
}

// What follows the settings: the objects, the "all", "clean" and "help"
// rules, the link and resource rules and, unless they are suppressed, a
// rule for every source with its dependencies.
void WriteRules(Text& text, wbConfigDataTemplate& kind, const wbMakeDialect& dialect, pmProject* project,
                const wbConfigDataDocuments& configurations, const Common& common, bool sourceRules,
                const wxString& makefilePath, bool separateOutput, const wxString& base, const wxString& usage)
{
    // With nmake the compiled resource is one of the objects, and its link rule mentions only
    // $(OBJECTS). The other dialects keep it apart, because their link rules name it in a place of
    // its own. Changing the switch in a row therefore means changing that row's link rule too.
    text.Line(wxT("OBJECTS=") + common.objectList +
              (dialect.resourceAmongObjects ? wxT(" $(OBJECTPATH)\\$(RCFILEOBJ)") : wxT("")));
    text.Blank();
    // This is the first target and so the one built when none is named. The folders stand before
    // the program, so that they are made before a compiler or linker writes into them.
    text.Line(wxT("all:\t$(BUILDPATHS) $(OUTPUTPATH)\\$(PROGRAM)"));
    text.Blank();
    text.Line(wxT("$(OBJECTPATH):"));
    text.Line(wxT("\t-if not exist $(OBJECTPATH) mkdir $(OBJECTPATH)"));
    text.Blank();
    // One rule for $(OUTPUTPATH) serves the whole makefile. It is left out when no configuration
    // written into it has an output folder apart from its objects folder.
    if (separateOutput)
    {
        text.Line(wxT("$(OUTPUTPATH):"));
        text.Line(wxT("\t-if not exist $(OUTPUTPATH) mkdir $(OUTPUTPATH)"));
        text.Blank();
    }
    text.Line(dialect.cleanTarget);
    // Clean removes by pattern: every .obj and .res file in the objects folder goes, including
    // those left by sources that are no longer in the project. The "if exist" tests keep del from
    // complaining about files that were not built.
    text.Line(wxT("\t-if exist $(OBJECTPATH)\\*.obj del $(OBJECTPATH)\\*.obj"));
    text.Line(wxT("\t-if exist $(OBJECTPATH)\\*.res del $(OBJECTPATH)\\*.res"));
    text.Line(wxT("\t-if exist $(OUTPUTPATH)\\$(PROGRAM) del $(OUTPUTPATH)\\$(PROGRAM)"));
    // The rows' arrays have a fixed size and unused places are null, hence the test here and in
    // the loops below. An empty string is not null and would produce a blank line.
    for (const wxChar* line : dialect.cleanLines)
        if (line)
            text.Line(RuleLine(line, base));
    // These are files the tools leave beside the program under its name. For a program "app", the
    // extension ".map" gives a line that deletes $(OUTPUTPATH)\app.map when it exists.
    for (const wxChar* extension : dialect.cleanExtensions)
        if (extension)
            text.Line(wxT("\t-if exist $(OUTPUTPATH)\\") + base + extension + wxT(" del $(OUTPUTPATH)\\") + base +
                      extension);
    text.Blank();
    text.Line(dialect.helpTarget);
    // The caller passes the finished command line, leading tab included, because only it knows the
    // makefile's name and which CONFIG values to offer.
    text.Line(usage);
    text.Blank();
    for (const wxChar* line : dialect.linkRule)
        if (line)
            text.Line(RuleLine(line, base));
    text.Blank();
    text.Line(dialect.resourceRule[0]);
    text.Line(dialect.resourceRule[1]);
    text.Blank();
    // With source rules suppressed the makefile ends after the resource rule. The objects are
    // still listed as prerequisites of the program, but no compile command for them is written.
    if (!sourceRules)
        return;
    // The sources and objects arrays run in step: the object at an index is compiled from the
    // source at the same index.
    for (size_t i = 0; i < common.sources.size(); ++i)
    {
        // The dependencies are asked for with the first configuration, so the list must not be
        // empty; both callers return early when it is. The separator comes from the dialect, since
        // Open Watcom wants .AUTODEPEND between the target and its prerequisites.
        text.Line(wxT("$(OBJECTPATH)\\") + common.objects[i] + dialect.sourceSeparator +
                  kind.GetSourceDependencies(project, configurations.front(), common.sources[i], false, makefilePath));
        // The dialect's compile command ends in a space, so the path can follow directly. The path
        // is made relative to the makefile given here.
        text.Line(dialect.compileCommand + CommandPath(kind.MakeRelativePath(project, common.sources[i], makefilePath)));
        text.Blank();
    }
}

// One makefile for every configuration, the one built chosen by CONFIG in
// a chain of "!if" blocks.
bool WriteChoosingMakefile(wbConfigDataTemplate& kind, const wbMakeDialect& dialect, pmProject* project,
                           const wbConfigDataDocuments& configurations, const wxString& makefilePath)
{
    // An empty list stops here, before anything is written: WriteRules needs a first
    // configuration, and the "!endif" below would have no "!if" to close.
    if (configurations.empty())
        return NoConfigurations();
    // What the configurations share is taken once: the sources and their objects, the resource
    // names and the default configuration. The object extension and the path separator are fixed
    // here because the rules written later use .obj and backslashes literally.
    const Common common = TakeCommon(kind, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    Text text;
    text.Banner(kind, configurations, wxT("# Available configurations:"));
    for (const wxChar* line : dialect.preamble)
        if (line)
            text.Line(line);
    // With the guard, a CONFIG that is already defined when make reads this line keeps its value.
    // Without it the makefile carries the plain assignment.
    if (dialect.guardDefault)
        text.Line(wxT("!ifndef CONFIG"));
    text.Line(wxT("CONFIG=") + kind.MakeConfigIdentifier(common.defaultConfiguration));
    if (dialect.guardDefault)
        text.Line(wxT("!endif"));
    text.Blank();
    bool separateOutput = false;
    wxString identifiers, base;
    const size_t count = configurations.size();
    for (size_t index = 0; index < count; ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        const ConfigurationValues values = TakeConfigurationValues(kind, configuration);
        // Collects the choices for the usage line: two configurations Debug and Release give
        // "Debug|Release", shown as CONFIG=[Debug|Release].
        identifiers += (index ? wxT("|") : wxT("")) + values.identifier;
        base = values.executableBase;
        OpenConfigurationBlock(text, index, count, values.identifier, dialect.elseIf);
        // Only the layout depends on this. Where the switch is off, the blank line is left out
        // after the last opening alone: with two configurations the first block has it and the
        // "!else" block does not. A single configuration counts as the first and so has it.
        if (dialect.blankAfterLastOpening || index == 0 || index + 1 < count)
            text.Blank();
        // The call must be made for every configuration, because it writes the block as well as
        // returning the answer. Folding it into "separateOutput || WriteSettings(...)" would skip
        // all the settings after the first separate folder. One true answer is enough for the
        // output folder's rule.
        if (WriteSettings(text, kind, dialect, configuration, values, common))
            separateOutput = true;
    }
    text.Line(wxT("!endif"));
    text.Blank();
    if (dialect.resourceAmongObjects)
        text.Blank();
    WriteRules(text, kind, dialect, project, configurations, common, common.sourceRules, makefilePath,
               separateOutput, base,
               wxT("\t@echo \"Usage: ") + wxString(dialect.makeTool) + wxT(" -f ") + common.makefileName +
                   wxT(" CONFIG=[") + identifiers + wxT("] [all|clean|help]\""));
    return kind.WriteGeneratedFile(project, makefilePath, text.Get(), wxEmptyString, kBeginMarker, kEndMarker);
}

// A makefile for each configuration, named by its "Project makefile"; its
// source rules follow the configuration's own settings.
bool WriteMakefilePerConfiguration(wbConfigDataTemplate& kind, const wbMakeDialect& dialect, pmProject* project,
                                   const wbConfigDataDocuments& configurations, const wxString& makefilePath)
{
    // Checked here because WriteRules takes the first configuration of the whole list even when it
    // writes the makefile of another.
    if (configurations.empty())
        return NoConfigurations();
    const Common common = TakeCommon(kind, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    bool written = true;
    wxArrayString writtenPaths;
    for (wbConfigDataDocument* configuration : configurations)
    {
        // A configuration whose makefile is switched off is skipped without making the result
        // false. If all are switched off, nothing is written and the result is true.
        if (!configuration->IsMakefileGenerationEnabled())
            continue;
        const ConfigurationValues values = TakeConfigurationValues(kind, configuration);
        const wxString makefileValue = kind.GetExpandedProperty(configuration, wxT("Project makefile"), false);
        // An absolute name is used as it stands; a relative one is placed below the project's data
        // folder. Without a project there is no such folder, and the value is kept unchanged.
        const wxString path = wxIsAbsolutePath(makefileValue) || !project
                                  ? makefileValue
                                  : wbJoinPath(project->GetDataFolder(), makefileValue);
        // Each configuration has a makefile of its own: a second one naming
        // the same file would overwrite the first.
        if (writtenPaths.Index(path) != wxNOT_FOUND)
        {
            wxLogError(_("The configuration %s names the makefile %s of another configuration; it was not written."),
                       configuration->GetTitle(), path);
            // The result becomes false, but the loop goes on, so the remaining configurations
            // still get their makefiles. The one that came first in the list keeps the file.
            written = false;
            continue;
        }
        // Recorded before the file is written, so a later configuration with the same path is
        // refused even when writing this one fails.
        writtenPaths.Add(path);
        const bool sourceRules = !configuration->GetProperties().GetPropertyBool(wxT("Suppress source rules"));
        Text text;
        // Builds an array with one element, the configuration's own identifier, so the banner does
        // not list configurations this makefile cannot build.
        text.Banner(wxArrayString(1, &values.identifier), wxT("# Available configuration:"));
        text.Line(wxT("# ") + values.identifier);
        const bool separateOutput = WriteSettings(text, kind, dialect, configuration, values, common);
        WriteRules(text, kind, dialect, project, configurations, common, sourceRules, makefilePath, separateOutput,
                   values.executableBase,
                   wxT("\t@echo \"Usage: ") + wxString(dialect.makeTool) + wxT(" -f ") + makefileValue +
                       wxT("[all|clean|help]\""));
        // A file that could not be written is remembered in the result but does not keep the
        // others from being written.
        if (!kind.WriteGeneratedFile(project, path, text.Get(), wxEmptyString, kBeginMarker, kEndMarker))
            written = false;
    }
    return written;
}

// --- the rows --------------------------------------------------------------------

const wbMakeDialect kBorlandMake = {
    false,
    {wxT(".autodepend"), wxT("")},
    true,
    wxT("!elif"),
    true,
    nullptr,
    wxT("-I"),
    wbLIBPATH_SWITCHED,
    wxT("-L"),
    wxT("-i"),
    false,
    false,
    false,
    wxT("clean:"),
    {},
    {wxT(".tds"), wxT(".ilc"), wxT(".ild"), wxT(".ilf"), wxT(".ils"), wxT(".map")},
    wxT("help:"),
    wxT("make"),
    {wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"),
     wxT("\t$(LINKER) $(LINKERFLAGS) $(LIBPATH) -aa @&&|"),
     wxT("\tc0w32.obj $(OBJECTS),$@,, $(LIBS),, $(OBJECTPATH)\\$(RCFILEOBJ)"), wxT("|")},
    {wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"),
     wxT("\t$(RESCOMP) -32 -r -fo$@ /d WIN32 /d __WXMSW__ /d _WINDOWS $(CPPINC) $(RESPATH) $**")},
    wxT(":\t"),
    wxT("\t$(CXX) -q -c -P -o$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "),
};

// The link rule builds a command file, {base}.lbc, in the objects folder with wmake's own %create
// and %append, adding objects and libraries one at a time, and then hands it to the linker. The
// command line thus stays short however many objects there are. The clean line removes that same
// file, so the two names must change together. The library switch is null because the folders go
// into one joined list. The "loaddll" lines take effect only where wmake defines __LOADDLL__.
const wbMakeDialect kWatcomMake = {
    false,
    {wxT("# Speed up compilation a bit:"), wxT("!ifdef __LOADDLL__"), wxT("!  loaddll wcc      wccd"),
     wxT("!  loaddll wccaxp   wccdaxp"), wxT("!  loaddll wcc386   wccd386"), wxT("!  loaddll wpp      wppdi86"),
     wxT("!  loaddll wppaxp   wppdaxp"), wxT("!  loaddll wpp386   wppd386"), wxT("!  loaddll wlink    wlink"),
     wxT("!  loaddll wlib     wlibd"), wxT("!endif"), wxT("")},
    false,
    wxT("!elseif"),
    true,
    nullptr,
    wxT("-i="),
    wbLIBPATH_JOINED,
    nullptr,
    wxT("-i="),
    true,
    true,
    false,
    wxT("clean: .SYMBOLIC"),
    {wxT("\t-if exist $(OBJECTPATH)\\{base}.lbc del $(OBJECTPATH)\\{base}.lbc")},
    {wxT(".ilk")},
    wxT("help: .SYMBOLIC"),
    wxT("wmake"),
    {wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"),
     wxT("\t@%create $(OBJECTPATH)\\{base}.lbc"), wxT("\t@%append $(OBJECTPATH)\\{base}.lbc option quiet"),
     wxT("\t@%append $(OBJECTPATH)\\{base}.lbc name $^@"), wxT("\t@%append $(OBJECTPATH)\\{base}.lbc option caseexact"),
     wxT("\t@%append $(OBJECTPATH)\\{base}.lbc $(LINKERFLAGS) libpath $(LIBPATH) system nt_win ref '_WinMain@16'"),
     wxT("\t@for %i in ($(OBJECTS)) do @%append $(OBJECTPATH)\\{base}.lbc file %i"),
     wxT("\t@for %i in ( $(LIBS) ) do @%append $(OBJECTPATH)\\{base}.lbc library %i"),
     wxT("\t@%append $(OBJECTPATH)\\{base}.lbc option resource=$(OBJECTPATH)\\$(RCFILEOBJ)"),
     wxT("\t$(LINKER) @$(OBJECTPATH)\\{base}.lbc")},
    {wxT("$(OBJECTPATH)\\$(RCFILEOBJ): .AUTODEPEND \t$(RCFILESRC)"), wxT("\t$(RESCOMP) -fo$^@ $(CPPFLAGS) $(RESPATH) $<")},
    wxT(":\t .AUTODEPEND "),
    wxT("\t$(CXX) -Fo$^@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "),
};

// Digital Mars make knows no conditionals.
const wbMakeDialect kDigitalMarsMake = {
    true,
    {},
    false,
    nullptr,
    false,
    nullptr,
    wxT("-I"),
    wbLIBPATH_QUOTED,
    nullptr,
    wxT("-I"),
    false,
    false,
    false,
    wxT("clean:"),
    {},
    {wxT(".map"), wxT(".cnf")},
    wxT("help:"),
    wxT("make"),
    {wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"),
     wxT("\techo $(LINKERFLAGS) $(OBJECTS),$@,$(OBJECTPATH)\\{base}.map, $(LIBPATH) $(LIBS),, "
         "$(OBJECTPATH)\\$(RCFILEOBJ) > {base}.cnf"),
     wxT("\t$(LINKER) link @{base}.cnf")},
    {wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"), wxT("\t$(RESCOMP) $** -o$@ $(CPPFLAGS) $(RESPATH) -32 -v-")},
    wxT(":\t"),
    wxT("\t$(CXX) -c -o$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "),
};

// The program is linked through an nmake inline file: the lines between "@<<" and "<<" go into a
// temporary file that the linker reads, so a long list of objects does not exceed the command
// line's limit. That closing "<<" must stay at the start of its line. The echo before it shows the
// full command. The compiled resource arrives with $(OBJECTS), and /TP makes the compiler treat
// each source as C++ whatever its extension.
const wbMakeDialect kNmake = {
    false,
    {},
    false,
    wxT("!elseif"),
    false,
    wxT("/NODEFAULTLIB:"),
    wxT("/I"),
    wbLIBPATH_SWITCHED,
    wxT("/LIBPATH:"),
    wxT("/I "),
    false,
    true,
    true,
    wxT("clean:"),
    {},
    {wxT(".ilk"), wxT(".pdb")},
    wxT("help:"),
    wxT("make"),
    {wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES)"),
     wxT("\t@echo $(LINKER) /OUT:$@ $(LIBPATH) $(LINKERFLAGS) $(OBJECTS) $(LIBS)"),
     wxT("\t$(LINKER) /OUT:$@ $(LIBPATH) $(LINKERFLAGS) @<<"), wxT("\t$(OBJECTS) $(LIBS)"), wxT("<<")},
    {wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"), wxT("\t$(RESCOMP) /fo$@ $(CPPFLAGS) $(RESPATH) $**")},
    wxT(":\t"),
    wxT("\t$(CXX) /c /nologo /TP /Fo$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "),
};

// The lists are, in order, the one before 2.5, the monolithic and the modular one. The last pair
// is the static and the dynamic runtime library, each with the space that parts it from the list.
// A Unicode debug build from 2.5 on asks for wxtiffd.lib and wxregexud.lib; a debug build before
// 2.5 asks for wx24ds_bcc.lib.
const wbLibraryRow kBorlandLibraries = {
    wxT("wx24%MONOSUFFIX%_bcc.lib tiff.lib jpeg.lib winpng.lib zlib.lib regex.lib ole2w32.lib oleacc.lib import32.lib"),
    wxT("wx%MONOSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib "
        "wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib ole2w32.lib oleacc.lib import32.lib"),
    wxT("{odbc}{opengl}{components} wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib wxbase%MODSUFFIX%_net.lib "
        "wxbase%MODSUFFIX%_xml.lib wx%MONOSUFFIX%_adv.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib "
        "wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib "
        "ole2w32.lib oleacc.lib import32.lib"),
    wxT("s"),
    false,
    {wxT(" cw32mt.lib"), wxT(" cw32mti.lib")},
};

// The Windows libraries come through {system}, and the runtime pair is empty because no runtime
// library is named for this compiler. In the modular list {odbc} and {opengl} touch the next name
// on purpose, as each brings its own trailing space.
const wbLibraryRow kWatcomLibraries = {
    wxT("wx24%MONOSUFFIX%_bcc.lib tiff.lib jpeg.lib winpng.lib zlib.lib regex.lib {system}"),
    wxT("wx%MONOSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib "
        "wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib {system}"),
    wxT("{components} {odbc}{opengl}wx%MONOSUFFIX%_adv.lib wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib "
        "wxbase%MODSUFFIX%_net.lib wxbase%MODSUFFIX%_xml.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib "
        "wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib "
        "{system}"),
    wxT("s"),
    false,
    {wxT(""), wxT("")},
};

// Digital Mars and Visual C++ name the same libraries; before 2.5 Visual
// C++ names the monolithic one after the port.
const wxChar kOldLibraries[] = wxT("wx%MONOSUFFIX%.lib tiff%COMPSUFFIX%.lib jpeg%COMPSUFFIX%.lib png%COMPSUFFIX%.lib "
                                   "zlib%COMPSUFFIX%.lib regex%COMPSUFFIX%.lib {system}");
// Shared by the two rows below, so a change here reaches both Digital Mars and Visual C++.
const wxChar kMonolithicLibraries[] =
    wxT("wx%MONOSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib "
        "wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib {system}");
// Names the html and xrc libraries outright, which the Borland and Open Watcom modular lists do
// not. No space stands after {odbc} or {opengl}, since their replacements end in one.
const wxChar kModularLibraries[] =
    wxT("{components} wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib "
        "wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wx%MONOSUFFIX%_adv.lib "
        "wx%MONOSUFFIX%_html.lib wx%MONOSUFFIX%_xrc.lib {odbc}{opengl}wxbase%MODSUFFIX%_net.lib "
        "wxbase%MODSUFFIX%_xml.lib wxexpat%COMPSUFFIX%.lib {system}");
// With an empty old suffix and no port name, the monolithic library before 2.5 is wx.lib, or
// wxd.lib for a debug build.
const wbLibraryRow kDigitalMarsLibraries = {kOldLibraries, kMonolithicLibraries, kModularLibraries, wxT(""), false,
                                            {wxT(""), wxT("")}};
// Differs from the Digital Mars row only in the switch that makes LibraryList rebuild the old
// suffix from the port name.
const wbLibraryRow kVisualCLibraries = {kOldLibraries, kMonolithicLibraries, kModularLibraries, wxT(""), true,
                                        {wxT(""), wxT("")}};

// The settings whose value is the same for every configuration of a kind:
// the setting, then its value for Borland, Open Watcom and Digital Mars
// (null where the kind does not fix it).
const wxChar* const kFixedValues[][4] = {
    {wxT("Resource compiler"), wxT("brcc32.exe"), wxT("wrc.exe"), wxT("rcc.exe")},
    {wxT("C++ command"), wxT("bcc32.exe"), wxT("wpp386.exe -zq"), wxT("dmc.exe")},
    {wxT("Linker command"), wxT("ilink32.exe"), wxT("wlink.exe"), wxT("link.exe")},
    {wxT("Compiler location"), wxT("%BCCDIR%"), wxT("%WATCOM%"), wxT("%DMCDIR%")},
    {wxT("Make command"), nullptr, wxT("wmake.exe -h -z"), nullptr},
    {wxT("Compiler bin path"), nullptr, wxT("%Compiler location%\\binnt;%Compiler location%\\binw"),
     wxT("%Compiler location%;%Compiler location%\\bin")},
    {wxT("Compiler lib path"), wxT("%Compiler location%\\lib,%Compiler location%\\lib\\psdk"),
     wxT("%Compiler location%\\lib"), wxT("%Compiler location%\\lib")},
    {wxT("Compiler include path"), wxT("%Compiler location%\\include"),
     wxT("%Compiler location%\\h;%Compiler location%\\h\\nt"), wxT("")},
    {wxT("Warnings"), wxT(""), wxT("-wcd=549 -wcd=656 -wcd=657"), wxT("-w-")},
    {wxT("Resource flags"), nullptr, wxT("-q -ad -bt=nt -r"), nullptr},
};

// The column is 0 for Borland, 1 for Open Watcom and 2 for Digital Mars; one is added to step over
// the setting's name. A null cell counts as not found, so the search for a value goes on
// elsewhere, while an empty string is a real answer. Borland's "Warnings" is thus fixed as empty,
// but its "Make command" is not fixed at all.
bool FindFixedValue(int column, const wxString& name, wxString& text)
{
    for (const auto& row : kFixedValues)
        if (name == row[0] && row[column + 1])
        {
            text = row[column + 1];
            return true;
        }
    return false;
}

// Holds what the data rows cannot express for Borland, because it depends on the configuration.
// Returning false lets ResolveAutoValue try the next source. A debug build links with "-Tpe -q
// -v". Before 2.5 the toolkit's makefile has the fixed name makefile.b32; later its name is worked
// out from the template.
bool BorlandValue(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& name,
                  wxString& text)
{
    if (name == wxT("Linker flags"))
        text = wxString(wxT("-Tpe -q")) + (IsDebug(configuration) ? wxT(" -v") : wxT(""));
    else if (name == wxT("wxWidgets makefile"))
        text = kind.IsWxVersionAtLeast(configuration, 25)
                   ? kind.ExpandVariables(configuration, kind.GetDefaultMakefileName(configuration, true), false)
                   : wxString(wxT("makefile.b32"));
    else
        return false;
    return true;
}

// The first parameter is unused but must stay, since the function is stored in the kind's row and
// called with the same arguments as its Borland and Digital Mars counterparts. The text is a
// linker directive, not a switch: it goes into the command file that the link rule builds.
bool WatcomValue(wbConfigDataTemplate&, wbConfigDataDocument* configuration, const wxString& name, wxString& text)
{
    if (name != wxT("Linker flags"))
        return false;
    text = IsDebug(configuration) ? wxT("debug all") : wxT("");
    return true;
}

// The "Project makefile" value matters most here: this kind writes a file per configuration, and
// WriteMakefilePerConfiguration refuses a second one with the same path. If the default name
// without its extension is "app" and the identifier is "Debug", the result is app_Debug.dmc. The
// linker flags choose the console or windows subsystem by the "GUI mode" setting.
bool DigitalMarsValue(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& name,
                      wxString& text)
{
    if (name == wxT("Project makefile"))
        // One makefile per configuration, named after its identifier.
        text = WithoutExtension(
                   kind.ExpandVariables(configuration, kind.GetDefaultMakefileName(configuration, false), false)) +
               wxT("_") + kind.MakeConfigIdentifier(configuration) + wxT(".dmc");
    else if (name == wxT("Linker flags"))
        text = wxString(wxT("/NOLOGO /SILENT /NOI /DELEXECUTABLE /EXETYPE:NT /su:")) +
               (Raw(configuration, wxT("GUI mode")) == wxT("Console") ? wxT("console") : wxT("windows")) +
               wxT(":4.0") + (IsDebug(configuration) ? wxT(" /DEBUG /CODEVIEW") : wxT(""));
    else if (name == wxT("wxWidgets makefile"))
        text = kind.ExpandVariables(configuration, kind.GetDefaultMakefileName(configuration, true), false);
    else if (name == wxT("PATH variable"))
        text = kind.GetExpandedProperty(configuration, wxT("Compiler bin path"), true);
    else
        return false;
    return true;
}
}  // namespace

// Gathers everything that sets Borland apart. The number is its column in kFixedValues, and the
// function supplies values that depend on the configuration. The optimisation pattern has no
// {exceptions} part, so the "Use exceptions" setting does not change these flags.
const wbObjMakeKind wbBorlandKind = {
    wxT("makefile.bcc"), wxT("BCCDIR"), wxT("bin"), wxT("bcc"), 0,
    {wxT("-D__WXMSW__"), wxT(" -DWXUSINGDLL"), {wxT(" -DwxUSE_UNICODE=0"), wxT(" -D_UNICODE")},
     {wxT("-v-"), wxT("-D__WXDEBUG__ -v")}, wxT("{opt} {runtime} -tWM"), {wxT("-O2"), wxT("-Od")}, wxT("-tWR"),
     wxT("")},
    &kBorlandLibraries,
    BorlandValue,
    {{wxT("Warning W")}, {}, {wxT("Error E"), wxT("** error ")}, {}, wbLOCATE_BY_FIELDS},
    &kBorlandMake,
};

// Uses column 1 of kFixedValues. A debug build with the dynamic runtime and exceptions gets the
// optimisation flags "-od -br -xs -bm".
const wbObjMakeKind wbWatcomKind = {
    wxT("makefile.wat"), wxT("WATCOM"), wxT("binw"), wxT("wat"), 1,
    // A debug build is not optimised; every other build is.
    {wxT("-d__WXMSW__ -dNOPCH"), wxT(" -dWXUSINGDLL"), {wxT(""), wxT(" -DUNICODE")},
     {wxT("-d0"), wxT("-D__WXDEBUG__ -d2")}, wxT("{opt} {runtime} {exceptions} -bm"), {wxT("-ot -ox"), wxT("-od")},
     wxT("-br"), wxT("-xs")},
    &kWatcomLibraries,
    WatcomValue,
    {{wxT("Warning!")}, {}, {wxT("*** Error(")}, {wxT("Error! "), wxT(": undefined symbol ")}, wbLOCATE_BY_FIELDS},
    &kWatcomMake,
};

// Uses column 2 of kFixedValues. The optimisation pattern has no {runtime} part, so the runtime
// choice does not show in the flags. {exceptions} follows "-Ar" without a space, which is why its
// text begins with one: a debug build with exceptions ends in "-o+none -mn -Ar -Ae".
const wbObjMakeKind wbDigitalMarsKind = {
    wxT("makefile.dmc"), wxT("DMCDIR"), wxT("bin"), wxT("dmc"), 2,
    {wxT("-D__WXMSW__"), wxT(" -DWXUSINGDLL"), {wxT(""), wxT(" -DUNICODE")}, {wxT(""), wxT("-D__WXDEBUG__ -g")},
     wxT("{opt} -mn -Ar{exceptions}"), {wxT(""), wxT(" -o+none")}, wxT(""), wxT(" -Ae")},
    &kDigitalMarsLibraries,
    DigitalMarsValue,
    {{}, {wxT(": Warning:")}, {wxT(" Error ")}, {wxT(": Error:")}, wbLOCATE_BY_PARENTHESES},
    &kDigitalMarsMake,
};

// --- Borland, Open Watcom, Digital Mars ------------------------------------------

bool wbConfigDataTemplateObjMake::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                                   const wxString& raw, wxString& value)
{
    // The rows and helpers below all read settings from the configuration, so without one the base
    // class has to answer.
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    wxString text;
    // The sources are tried in turn and the first that knows the name fills in text: the library
    // list, the flag row, the kind's own function, the fixed values, then the toolkit's folders. A
    // name that none of them knows goes to the base class. A name placed in two sources is
    // answered by the earlier one.
    if (name == wxT("Libraries"))
        text = LibraryList(*this, configuration, *m_kind.libraries);
    else if (!FlagValue(configuration, m_kind.flags, name, text) && !m_kind.ownValue(*this, configuration, name, text) &&
             !FindFixedValue(m_kind.fixedColumn, name, text) && !ToolkitFolderValue(*this, configuration, name, text))
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    // Only the automatic marker inside the raw value is replaced, so text around it survives. If
    // the marker is followed by " x", Open Watcom's debug linker flags become "debug all x". A raw
    // value without the marker comes back unchanged.
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

// The dialect decides between the two writers: Digital Mars gets a file for each configuration,
// Borland and Open Watcom one file that chooses by CONFIG.
bool wbConfigDataTemplateObjMake::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                                   const wxString& makefilePath)
{
    return m_kind.dialect->perConfiguration
               ? WriteMakefilePerConfiguration(*this, *m_kind.dialect, project, configurations, makefilePath)
               : WriteChoosingMakefile(*this, *m_kind.dialect, project, configurations, makefilePath);
}

// --- Visual C++ with nmake -----------------------------------------------------

namespace
{
// A folder on disk named in the Windows way below a root.
wxString DiskFolder(const wxString& root, const wxString& folder)
{
    // Trailing slashes are removed so that "include/" and "include" give the same text, which the
    // search for repeated folders relies on. The length test keeps a lone "/" from being emptied.
    wxString path = wbJoinPath(root, folder);
    while (path.length() > 1 && path.EndsWith(wxT("/")))
        path.RemoveLast();
    return path;
}

bool DiskFolderExists(const wxString& path) { return !path.empty() && wxDirExists(path); }

// Appends an entry to a list joined by the separator.
void AppendEntry(wxString& list, const wxString& entry, const wxChar* separator)
{
    // The separator goes only between entries, so a list does not begin with one; the entries
    // themselves must not end in it.
    if (!list.empty())
        list += separator;
    list += entry;
}

// Gives an empty text when there are no path variables. Used as a root, that makes
// ForEachFoundFolder visit nothing.
wxString PathVariable(const wxString& name)
{
    wbPaths* paths = wbGetBuildPathVariables();
    return paths ? paths->GetPath(name) : wxString();
}

// A search folder with the application's tool and SDK versions put in; an
// unset one leaves nothing, so "include\\%Full Platform SDK version%" is
// then "include" again, and searched once.
wxString WithToolVersions(wxString folder)
{
    // Only these two names are replaced, with the application's defaults rather than the project's
    // values; other variables in the folder stay for ExpandVariables.
    for (const wxChar* name : {wxT("VC++ tools version"), wxT("Full Platform SDK version")})
        folder.Replace(wxString(wxT("%")) + name + wxT("%"), wbGetModelServices().GetGlobalDefault(name));
    return folder;
}

// Looks for "64-bit" anywhere in the setting, so longer descriptions match too; whatever lacks it
// is treated as 32-bit. The tool and library folders and the linker's /machine switch all follow
// this answer.
bool Is64Bit(wbConfigDataDocument* configuration) { return Raw(configuration, wxT("Processor type")).Contains(wxT("64-bit")); }
}  // namespace

// A version set in the configuration wins, the automatic marker takes the application's default,
// and an empty setting takes that default or, failing that, "10". The raw property is read on
// purpose: ResolveAutoValue calls this for each setting, "Compiler version" included, and asking
// for the expanded value could lead back here.
wxString wbConfigDataTemplateVC::GetEffectiveCompilerVersion(wbConfigDataDocument* configuration)
{
    wxString version = Raw(configuration, wxT("Compiler version"));
    const wxString global = wbGetModelServices().GetGlobalDefault(wxT("VC++ version"));
    if (!global.empty())
        version.Replace(kAutoText, global);
    if (version.empty())
        version = global;
    if (version.empty())
        version = wxT("10");
    return version;
}

namespace
{
// Calls visit with each folder of the list (the tool versions put in) that
// stands below the root, once for each folder on disk.
template <typename Visit>
void ForEachFoundFolder(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& root,
                        const wxArrayString& folders, const Visit& visit)
{
    // Without a root the listed folders would be tried as relative paths and might match something
    // unrelated.
    if (root.empty())
        return;
    wxArrayString met;
    for (const wxString& listed : folders)
    {
        const wxString folder = WithToolVersions(listed);
        // Two forms are kept side by side: folder still holds its variables and is what visit
        // writes into a setting, while disk is fully expanded and serves the tests on the file
        // system.
        const wxString disk = DiskFolder(root, kind.ExpandVariables(configuration, folder));
        // Repeats are recognised by the expanded path, so two differently written entries that
        // lead to one folder are visited once, under the first spelling.
        if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
            continue;
        met.Add(disk);
        visit(folder, disk);
    }
}
}  // namespace

// Builds the search path in the order compiler, platform SDK, MSBuild, with semicolons between the
// folders. Entries keep their variables; only the tests use real paths. Within each found folder
// the subfolders for the processor come before the folder itself, so their tools are found first.
wxString wbConfigDataTemplateVC::FindCompilerBinFolders(wbConfigDataDocument* configuration)
{
    const bool is64 = Is64Bit(configuration);
    wxString list;
    ForEachFoundFolder(*this, configuration, GetExpandedProperty(configuration, wxT("Compiler location")),
                       GetBinFolders(), [&](const wxString& folder, const wxString& disk) {
                           const wxString u = wxT("%Compiler location%\\") + folder;
                           // Every piece added to the entry ends in a semicolon, so the folder
                           // itself can be appended last. For a 32-bit build with "bin" and only
                           // HostX64/x86 present, the entry is bin\HostX64\x86, bin\HostX64\x64
                           // and then bin, each below the compiler location.
                           wxString entry;
                           if (DiskFolderExists(disk + (is64 ? wxT("/HostX64/x64") : wxT("/HostX64/x86"))))
                               entry += is64 ? u + wxT("\\HostX64\\x64;")
                                             : u + wxT("\\HostX64\\x86;") + u + wxT("\\HostX64\\x64;");
                           if (DiskFolderExists(disk + (is64 ? wxT("/x64") : wxT("/x86"))))
                               entry += is64 ? u + wxT("\\x64;") : u + wxT("\\x86;") + u + wxT("\\x64;");
                           // These are older layouts of the 64-bit tools. The amd64 folder is
                           // preferred, and x86_amd64 is used only when the former is absent.
                           if (is64 && DiskFolderExists(disk + wxT("/amd64")))
                               entry += u + wxT("\\amd64;");
                           else if (is64 && DiskFolderExists(disk + wxT("/x86_amd64")))
                               entry += u + wxT("\\x86_amd64;");
                           AppendEntry(list, entry + u, wxT(";"));
                       });
    const wxString version = wbGetModelServices().GetGlobalDefault(wxT("Full Platform SDK version"));
    ForEachFoundFolder(*this, configuration, ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK"))),
                       GetBinFolders(), [&](const wxString& folder, const wxString& disk) {
                           const wxString u = wxT("%PLATFORMSDK%\\") + folder;
                           wxString entry;
                           if (DiskFolderExists(disk + (is64 ? wxT("/x64") : wxT("/x86"))))
                               entry += is64 ? u + wxT("\\x64;") : u + wxT("\\x86;") + u + wxT("\\x64;");
                           // The SDK's tools of the other bitness are the ones that run here.
                           if (!version.empty() &&
                               DiskFolderExists(disk + wxT("/") + version + (is64 ? wxT("/x86") : wxT("/x64"))))
                               entry += u + wxT("\\") + version + (is64 ? wxT("\\x86;") : wxT("\\x64;"));
                           AppendEntry(list, entry + u, wxT(";"));
                       });
    // Comes last and, unlike the other entries, is added with its variables already expanded.
    const wxString msbuild = ExpandVariables(configuration, PathVariable(wxT("MSBUILDDIR")));
    if (DiskFolderExists(msbuild))
        AppendEntry(list, msbuild, wxT(";"));
    return list;
}

// Lists the platform SDK's headers before the compiler's, separated by commas instead of the
// semicolons of the tool path.
wxString wbConfigDataTemplateVC::FindCompilerIncludeFolders(wbConfigDataDocument* configuration)
{
    wxString list;
    ForEachFoundFolder(*this, configuration, ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK"))),
                       GetIncludeFolders(), [&list](const wxString& folder, const wxString& disk) {
                           const wxString u = wxT("%PLATFORMSDK%\\") + folder;
                           // A "um" folder marks the divided SDK layout. Its four parts are then
                           // listed and the parent is not; the other three are taken on trust from
                           // the first. In the older layout the folder itself is the entry.
                           if (DiskFolderExists(disk + wxT("/um")))
                               for (const wxChar* part : {wxT("\\um"), wxT("\\shared"), wxT("\\ucrt"), wxT("\\winrt")})
                                   AppendEntry(list, u + part, wxT(","));
                           else
                               AppendEntry(list, u, wxT(","));
                       });
    ForEachFoundFolder(*this, configuration, GetExpandedProperty(configuration, wxT("Compiler location")),
                       GetIncludeFolders(), [&list](const wxString& folder, const wxString&) {
                           AppendEntry(list, wxT("%Compiler location%\\") + folder, wxT(","));
                       });
    return list;
}

// Lists the platform SDK's libraries before the compiler's. Unlike the header search it adds the
// parent folder after a matching subfolder as well, so libraries lying directly in it are still
// found. At most one subfolder is taken for each folder.
wxString wbConfigDataTemplateVC::FindCompilerLibFolders(wbConfigDataDocument* configuration)
{
    const bool is64 = Is64Bit(configuration);
    wxString list;
    ForEachFoundFolder(*this, configuration, ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK"))),
                       GetLibFolders(), [&](const wxString& folder, const wxString& disk) {
                           const wxString u = wxT("%PLATFORMSDK%\\") + folder;
                           // When a win8 folder is present its own layout is used, and the plain
                           // x64 and x86 folders beside it are not tried.
                           if (DiskFolderExists(disk + wxT("/win8")))
                               AppendEntry(list, u + (is64 ? wxT("\\win8\\um\\x64") : wxT("\\win8\\um\\x86")), wxT(","));
                           else if (is64 && DiskFolderExists(disk + wxT("/x64")))
                               AppendEntry(list, u + wxT("\\x64"), wxT(","));
                           else if (!is64 && DiskFolderExists(disk + wxT("/x86")))
                               AppendEntry(list, u + wxT("\\x86"), wxT(","));
                           AppendEntry(list, u, wxT(","));
                       });
    ForEachFoundFolder(*this, configuration, GetExpandedProperty(configuration, wxT("Compiler location")),
                       GetLibFolders(), [&](const wxString& folder, const wxString& disk) {
                           const wxString u = wxT("%Compiler location%\\") + folder;
                           // The older amd64 name is tried before x64, and only for 64-bit builds;
                           // a 32-bit build looks for x86 alone.
                           if (is64 && DiskFolderExists(disk + wxT("/amd64")))
                               AppendEntry(list, u + wxT("\\amd64"), wxT(","));
                           else if (is64 && DiskFolderExists(disk + wxT("/x64")))
                               AppendEntry(list, u + wxT("\\x64"), wxT(","));
                           else if (!is64 && DiskFolderExists(disk + wxT("/x86")))
                               AppendEntry(list, u + wxT("\\x86"), wxT(","));
                           AppendEntry(list, u, wxT(","));
                       });
    return list;
}

bool wbConfigDataTemplateVC::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                              const wxString& raw, wxString& value)
{
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    const bool debug = IsDebug(configuration);
    const bool at25 = IsWxVersionAtLeast(configuration, 25);
    const wxString version = GetEffectiveCompilerVersion(configuration);
    const wxString console = Raw(configuration, wxT("GUI mode"));
    // Values that depend on neither version nor build. An entry with empty text still counts as
    // found, so "Ignore libraries" is answered with nothing here and does not reach the base
    // class.
    static const wbFixedValue fixed[] = {
        {wxT("Resource compiler"), wxT("rc.exe")},
        {wxT("C++ command"), wxT("cl.exe")},
        {wxT("Linker command"), wxT("link.exe")},
        {wxT("Make command"), wxT("nmake /nologo")},
        {wxT("Warnings"), wxT("/W4")},
        {wxT("Ignore libraries"), wxT("")},
    };
    // The branches work out what depends on the configuration, the table above is tried last, and
    // other names go to the base class. In "Optimizations" the "d" must follow the runtime switch
    // directly: a debug build whose runtime is not "Static", with exceptions on and a toolkit from
    // 2.5, gives "/MDd /Od /GR /EHsc".
    wxString text;
    if (name == wxT("Preprocessor flags"))
        text = wxString(wxT("/DNOPCH /DWIN32 /D__WXMSW__ /D_WINDOWS")) + (debug ? wxT(" /D__WXDEBUG__ /D_DEBUG") : wxT("")) +
               (IsUnicode(configuration) ? wxT(" /D_UNICODE") : wxT(" /DwxUSE_UNICODE=0")) +
               (IsSharedBuild(configuration) ? wxT(" /DWXUSINGDLL") : wxT("")) +
               (version == wxT("8") || version == wxT("8 (Express)") ? wxT(" /D_CRT_SECURE_NO_DEPRECATE") : wxT(""));
    else if (name == wxT("Compiler location"))
    {
        // GetVCVersions fills two arrays that run in step, the version's name and the path
        // variable that holds its folder. When the version is unknown or its variable is unset,
        // text stays empty and MSVCDIR is used instead.
        wxArrayString names, variables;
        GetVCVersions(names, variables);
        for (size_t i = 0; i < names.size() && text.empty(); ++i)
            if (names[i] == version)
                text = PathVariable(variables[i]);
        if (text.empty())
            text = PathVariable(wxT("MSVCDIR"));
    }
    else if (name == wxT("Compiler bin path"))
        text = FindCompilerBinFolders(configuration);
    else if (name == wxT("Compiler include path"))
        text = FindCompilerIncludeFolders(configuration);
    else if (name == wxT("Compiler lib path"))
        text = FindCompilerLibFolders(configuration);
    else if (name == wxT("Optimizations"))
        text = wxString(Raw(configuration, wxT("Runtime linking")) == wxT("Static") ? wxT("/MT") : wxT("/MD")) +
               (debug ? wxT("d") : wxT("")) + wxT(" ") + (debug ? wxT("/Od") : wxT("/O2")) + wxT(" /GR ") +
               (at25 && IsOn(configuration, wxT("Use exceptions")) ? wxT("/EHsc") : wxT(""));
    else if (name == wxT("Debug flags"))
        text = debug ? wxT("/Zi") : wxT("");
    else if (name == wxT("Libraries"))
        text = LibraryList(*this, configuration, kVisualCLibraries);
    else if (name == wxT("Linker flags"))
        text = wxString(wxT("/nologo /SUBSYSTEM:")) +
               (console == wxT("Console") || console == wxT("GUI with console") ? wxT("CONSOLE") : wxT("WINDOWS")) +
               (Is64Bit(configuration) ? wxT(" /machine:AMD64") : wxT(" /machine:i386")) + (debug ? wxT(" /DEBUG") : wxT(""));
    else if (name == wxT("wxWidgets build path"))
        text = at25 ? wxT("%wxWidgets location%/build/msw") : wxT("%wxWidgets location%/src/msw");
    else if (name == wxT("Compiler version"))
        text = version;
    else if (!FindFixedValue(fixed, name, text))
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

// Judges by one file: the setup.h that belongs to the chosen build, such as
// lib/vc_dll/mswud/wx/setup.h when the library folder is vc_dll. The libraries themselves are not
// looked for. The folder name is put together in the same order as in WindowsIncludeFolders, and
// the two must stay in step. Without a configuration there is nothing to check and the answer is
// true.
bool wbConfigDataTemplateVC::IsWxLibraryBuilt(pmProject*, wbConfigDataDocument* configuration, wxString& message)
{
    if (!configuration)
        return true;
    wxString path = wxT("%wxWidgets location%/lib/");
    if (IsWxVersionAtLeast(configuration, 25))
        path += GetLibFolderName(IsSharedBuild(configuration), configuration) + wxT("/");
    path += wxT("msw");
    if (Raw(configuration, wxT("Universal mode")) == wxT("Universal"))
        path += wxT("univ");
    if (IsUnicode(configuration))
        path += wxT("u");
    if (IsDebug(configuration))
        path += wxT("d");
    path += wxT("/wx/setup.h");
    // The project's variables are expanded first and environment variables after them, so a
    // toolkit location that refers to the environment is resolved as well.
    path = wxExpandEnvVars(ExpandVariables(configuration, path));
    // The message is set even when the file exists, so the return value alone tells whether there
    // is something to report.
    message = wxString::Format(_("Could not find %s."), path);
    return wxFileExists(path);
}

// Visual C++ has its dialect fixed here rather than in a kind's row, and nmake's conditionals
// allow one makefile for all the configurations.
bool wbConfigDataTemplateVC::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                              const wxString& makefilePath)
{
    return WriteChoosingMakefile(*this, kNmake, project, configurations, makefilePath);
}
