// The MinGW kind: its defaults and its makefile, one GNU makefile for
// MinGW make run from cmd.exe, every configuration selected by CONFIG.
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "base/files/fileops.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/makefilewriting.h"
#include "framework/project.h"
#include "model/property.h"

using namespace wbMakefileWriting;

// --- defaults ------------------------------------------------------------------

bool wbConfigDataTemplateMinGW::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                                 const wxString& raw, wxString& value)
{
    // The code below reads the settings through the configuration, so a null one goes to the base
    // class before that.
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    const bool debug = IsDebug(configuration);
    const bool unicode = IsUnicode(configuration);
    const bool shared = IsSharedBuild(configuration);
    wxString text;
    if (name == wxT("Preprocessor flags"))
    {
        // The blank at the end parts this switch from the list that follows; the pieces appended
        // later bring a leading blank instead.
        if (!IsOn(configuration, wxT("Use exceptions")))
            text = wxT("-fno-exceptions ");
        text += wxT("-fno-pcc-struct-return -fstrict-aliasing -Wall -Wno-write-strings -D__WXMSW__ -D__GNUWIN32__ "
                    "-D__WIN95__");
        if (shared)
            text += wxT(" -DWXUSINGDLL");
        text += unicode ? wxT(" -DUNICODE") : wxT(" -DwxUSE_UNICODE=0");
    }
    else if (name == wxT("Make command"))
        text = wxT("mingw32-make.exe");
    else if (name == wxT("Resource compiler"))
        text = wxT("windres.exe");
    else if (name == wxT("C++ command") || name == wxT("Linker command"))
        text = wxT("g++.exe");
    else if (name == wxT("C command"))
        text = wxT("gcc.exe");
    else if (name == wxT("Compiler bin path"))
        text = wxT("%Compiler location%/bin");
    else if (name == wxT("Optimizations"))
        text = debug ? wxT("-O0") : wxT("-O2");
    else if (name == wxT("Warnings"))
        text = wxT("-Wall -Wno-write-strings");
    else if (name == wxT("Debug flags"))
        text = debug ? wxT("-D__WXDEBUG__ -ggdb") : wxT("");
    else if (name == wxT("Libraries"))
    {
        const wxString system = wxT("-lkernel32 -luser32 -lgdi32 -lcomdlg32 -lwinspool -lwinmm -lshell32 -lcomctl32 "
                                    "-lole32 -loleaut32 -luuid -lrpcrt4 -ladvapi32 -lwsock32");
        // The suffix placeholders stay in the text until all libraries are gathered, then are
        // filled in one go below. The GNU linker reads archives from left to right, so these stand
        // after the toolkit's own libraries that use them and before the system's.
        const wxString bundled = wxT("-lwxtiff%COMPSUFFIX% -lwxjpeg%COMPSUFFIX% -lwxpng%COMPSUFFIX% -lwxzlib%COMPSUFFIX% "
                                     "-lwxregex%UNICODESUFFIX%%COMPSUFFIX% -lwxexpat%COMPSUFFIX% ");
        // Anything but "Modular", an empty value included, links the single library.
        if (configuration->GetPropertyValue(wxT("Modularity")) != wxT("Modular"))
            text = wxT("-lwx%MONOSUFFIX% ") + bundled + system;
        else
        {
            // Components come before adv and core, and those before the base libraries, because a
            // library must precede the ones it takes symbols from.
            for (const wxString& component : GetComponentLibraryNames(configuration))
                text += wxT(" -lwx%MONOSUFFIX%_") + component;
            text += wxT(" -lwx%MONOSUFFIX%_adv -lwx%MONOSUFFIX%_core ");
            if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
                text += wxT("-lwxbase%MODSUFFIX%_odbc%DLLSUFFIX% ");
            if (IsOn(configuration, wxT("Use OpenGL")))
                text += wxT("-lwx%MONOSUFFIX%_gl%DLLSUFFIX% ");
            text += wxT("-lwxbase%MODSUFFIX% -lwxbase%MODSUFFIX%_net -lwxbase%MODSUFFIX%_xml ") + bundled + system;
        }
        // This runs before the replacements, so any placeholder it leaves in the text is filled
        // too.
        GetComponentLibraries(configuration, text, true);
        const wxString digits = GetWxVersionDigits(GetEffectiveWxVersion(configuration), 1);
        const wxString u = unicode ? wxT("u") : wxT("");
        const wxString d = debug ? wxT("d") : wxT("");
        // With digits "28", Unicode and debug, the suffix is "28ud" and "-lwxbase%MODSUFFIX%_net"
        // becomes "-lwxbase28ud_net". If the stripped toolkit name is "msw",
        // "-lwx%MONOSUFFIX%_core" becomes "-lwxmsw28ud_core".
        text.Replace(wxT("%MODSUFFIX%"), digits + u + d);
        text.Replace(wxT("%MONOSUFFIX%"),
                     StripPortChars(configuration->GetPropertyValue(wxT("Toolkit")), true) + digits + u + d);
        // The bundled libraries carry only the debug letter, as in "-lwxtiffd"; regex alone also
        // takes the Unicode letter before it, giving "-lwxregexud".
        text.Replace(wxT("%COMPSUFFIX%"), d);
        text.Replace(wxT("%DLLSUFFIX%"), shared ? wxT(".dll") : wxT(""));
        text.Replace(wxT("%UNICODESUFFIX%"), u);
    }
    else if (name == wxT("Linker flags"))
    {
        const wxString mode = configuration->GetPropertyValue(wxT("GUI mode"));
        // Every mode other than the two console ones, an unset mode included, gets the windows
        // subsystem.
        text = mode == wxT("Console") || mode == wxT("GUI with console") ? wxT("-Wl,--subsystem,console -mconsole")
                                                                          : wxT("-Wl,--subsystem,windows -mwindows");
    }
    else if (name == wxT("wxWidgets build path"))
        text = IsWxVersionAtLeast(configuration, 25) ? wxT("%wxWidgets location%/build/msw")
                                                      : wxT("%wxWidgets location%/src/msw");
    else if (name == wxT("PATH variable"))
    {
        // The bin path is expanded here, not left as a placeholder, so that commas inside the
        // expanded value also turn into the system's path separator.
        text = GetExpandedProperty(configuration, wxT("Compiler bin path"), true);
        text.Replace(wxT(","), wxPATH_SEP);
    }
    else
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    // Only the marker is replaced, so text the user put around it survives: "%AUTO% -DFOO" keeps
    // its "-DFOO" after the defaults. A raw value without the marker passes unchanged.
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateMinGW::IsWxLibraryBuilt(pmProject*, wbConfigDataDocument* configuration,
                                                 wxString& message)
{
    // Without a configuration, or with a toolkit before 2.5, nothing is checked: the library
    // counts as built and the message stays as it was.
    if (!configuration || !IsWxVersionAtLeast(configuration, 25))
        return true;
    return CheckBuiltSetupHeader(configuration, message);
}

// --- the makefile --------------------------------------------------------------

bool wbConfigDataTemplateMinGW::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                                 const wxString& makefilePath)
{
    // The code below relies on at least one configuration; the source rules, for one, take the
    // front of the list.
    if (configurations.empty())
        return NoConfigurations();
    const Common common = TakeCommon(*this, project, configurations, makefilePath, wxT(".o"), wxT("/"));
    bool sharedOutputPath = true;

    wxString text;
    // Lines gather in memory with CR LF endings, and the file is written only at the end.
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    WriteBanner(line, kBoxedTitle, wxT("# Available configurations:"), EnabledIdentifiers(*this, configurations));
    // A CONFIG given on make's command line overrides this assignment, which is how another
    // configuration gets selected.
    line(wxT("CONFIG=") + MakeConfigIdentifier(common.defaultConfiguration));
    line(wxString());

    wxString identifiers;
    const size_t count = configurations.size();
    // For A, B and C the blocks open with "ifeq" A, "else" and "ifeq" B, then a bare "else" for C,
    // and two "endif" close them. With several configurations, an unknown CONFIG therefore gets
    // the last one's values.
    for (size_t index = 0; index < count; ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        const ConfigurationValues values = TakeConfigurationValues(*this, configuration);
        identifiers += (index ? wxT("|") : wxT("")) + values.identifier;
        OpenGnuConfigurationBlock(line, index, count, values.identifier);
        line(wxT("WXWIN=") + Slashed(value(wxT("wxWidgets location"))));
        // Left empty but used in each compile command below, so flags can be passed on make's
        // command line.
        line(wxT("GCCFLAGS="));
        line(wxT("CXX=") + value(wxT("C++ command")));
        line(wxT("LINKER=") + value(wxT("Linker command")));
        line(wxT("CC=") + value(wxT("C command")));
        line(wxT("RESCOMP=") + value(wxT("Resource compiler")));
        line(wxT("OUTPUTPATH=") + values.outputPath);
        line(wxT("OBJECTPATH=") + values.objectsPath);
        // The folders are compared as text. When both are unset both are ".", and the folder is
        // listed once. A single configuration with differing folders is enough to have the
        // $(OUTPUTPATH) rule written below.
        if (values.outputPath == values.objectsPath)
            line(wxT("BUILDPATHS=$(OBJECTPATH)"));
        else
        {
            line(wxT("BUILDPATHS=$(OBJECTPATH) $(OUTPUTPATH)"));
            sharedOutputPath = false;
        }
        line(wxT("CPPFLAGS=") + values.preprocessor);
        line(wxT("WARNINGFLAGS=") + value(wxT("Warnings")));
        line(wxT("OPTFLAGS=") + value(wxT("Optimizations")));
        line(wxT("DEBUGFLAGS=") + value(wxT("Debug flags")));
        line(wxT("LINKERFLAGS=") + value(wxT("Linker flags")));
        line(wxT("LIBS=") + value(wxT("Libraries")));
        line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("-I"), true));
        line(wxT("LIBPATH=") + FormatPathList(value(wxT("Library path")), wxT("-L"), true));
        line(wxT("RESPATH=") + FormatPathList(value(wxT("Resource path")), wxT("--include-dir "), true));
        // The extension was stripped before, so "app" and "app.exe" both give "app.exe".
        line(wxT("PROGRAM=") + values.executableBase + wxT(".exe"));
        line(wxT("RCFILEOBJ=") + common.resourceBase + wxT("_rc.o"));
        line(wxT("RCFILESRC=") + common.resourceSource);
        line(wxT("EXTRADEPENDENCIES=") + value(wxT("Extra dependencies")));
        CloseGnuConfigurationBlocks(line, index, count);
        line(wxString());
    }

    // This stands outside the conditional blocks: the object names are common to all
    // configurations, and only $(OBJECTPATH) changes with CONFIG.
    line(wxT("OBJECTS=") + common.objectList + wxT(" $(OBJECTPATH)/$(RCFILEOBJ)"));
    line(wxString());
    // The folders come before the program because make, run serially, takes prerequisites from
    // left to right, and the compiler needs the objects folder to exist.
    line(wxT("all:\t$(BUILDPATHS) $(OUTPUTPATH)/$(PROGRAM)"));
    line(wxString());
    line(wxT("$(OBJECTPATH):"));
    // The test is cmd.exe syntax, and the leading "-" lets make go on if the command fails.
    line(wxT("\t-if not exist $(OBJECTPATH) mkdir $(OBJECTPATH)"));
    line(wxString());
    // If the two folders are the same everywhere, a second rule would repeat the target above, and
    // make would warn and override the first.
    if (!sharedOutputPath)
    {
        line(wxT("$(OUTPUTPATH):"));
        line(wxT("\t-if not exist $(OUTPUTPATH) mkdir $(OUTPUTPATH)"));
        line(wxString());
    }
    line(wxT("clean:"));
    // Backslashes are needed here, since del takes "/" as the start of a switch.
    line(wxT("\t-if exist $(OBJECTPATH)\\*.o del $(OBJECTPATH)\\*.o"));
    line(wxT("\t-if exist $(OBJECTPATH)\\*.res del $(OBJECTPATH)\\*.res"));
    line(wxT("\t-if exist $(OUTPUTPATH)\\$(PROGRAM) del $(OUTPUTPATH)\\$(PROGRAM)"));
    line(wxString());
    // Objects stand before the libraries, as the linker pulls from an archive only what is already
    // known to be missing.
    WriteGnuLinkRules(line, common.makefileName, identifiers,
                      wxT("\t$(LINKER) -o $@ $(OBJECTS) $(LIBPATH) $(LINKERFLAGS) $(LIBS)"), {});
    if (common.sourceRules)
    {
        // The source rules are written once for all configurations, so the first one's
        // dependencies serve for every CONFIG.
        wbConfigDataDocument* first = configurations.front();
        for (size_t i = 0; i < common.sources.size(); ++i)
        {
            // Sources and objects are matched by index, so both lists must keep the same order and
            // length.
            const wxString& source = common.sources[i];
            const wxString dependencies = GetSourceDependencies(project, first, source, true, makefilePath);
            line(wxT("$(OBJECTPATH)/") + common.objects[i] + wxT(":\t") + wbMakePrerequisites(dependencies));
            // Case is ignored, so "main.C" is compiled as C too; any other extension goes to the
            // C++ command.
            const bool isC = GetFileExtension(source).Lower() == wxT("c");
            line(wxT("\t") + wxString(isC ? wxT("$(CC)") : wxT("$(CXX)")) +
                 wxT(" -c -o $@ $(CPPFLAGS) $(GCCFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) ") +
                 CommandPath(MakeRelativePath(project, source, makefilePath)));
            line(wxString());
        }
    }
    // Without this, a file named "all" or "clean" beside the makefile could make the target look
    // up to date.
    line(wxT(".PHONY:\tall clean"));
    // A makefile that was not written fails the build or batch run that
    // needs it.
    return WriteGeneratedFile(project, makefilePath, text, wxEmptyString, kBeginMarker, kEndMarker);
}
