// The Borland, Open Watcom, Digital Mars and Visual C++ (nmake) kinds: their defaults and
// their makefiles, each in its own make tool's dialect.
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
#include "framework/project.h"
#include "model/modelservices.h"
#include "model/propertystore.h"
#include "model/property.h"

using namespace wbMakefileWriting;

namespace
{
const wxChar kSystemLibraries[] = wxT("kernel32.lib user32.lib gdi32.lib comdlg32.lib winspool.lib winmm.lib "
                                      "shell32.lib comctl32.lib ole32.lib oleaut32.lib uuid.lib rpcrt4.lib "
                                      "advapi32.lib wsock32.lib");

// The library suffixes of the ".lib" kinds; before 2.5 the monolithic
// suffix is "<d>" followed by what the kind's old names use.
struct Suffixes
{
    wxString mono, mod, comp, unicode;
};

Suffixes LibrarySuffixes(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration, const wxString& oldMono)
{
    const wxString digits = wbConfigDataTemplate::GetWxVersionDigits(kind.GetEffectiveWxVersion(configuration), 1);
    const wxString u = IsUnicode(configuration) ? wxT("u") : wxT("");
    const wxString d = IsDebug(configuration) ? wxT("d") : wxT("");
    Suffixes suffixes;
    suffixes.mono = kind.IsWxVersionAtLeast(configuration, 25)
                        ? wbConfigDataTemplate::StripPortChars(Raw(configuration, wxT("Toolkit")), true) + digits + u + d
                        : d + oldMono;
    suffixes.mod = digits + u + d;
    suffixes.comp = d;
    suffixes.unicode = u;
    return suffixes;
}

wxString ApplySuffixes(wxString text, const Suffixes& suffixes)
{
    text.Replace(wxT("%MODSUFFIX%"), suffixes.mod);
    text.Replace(wxT("%MONOSUFFIX%"), suffixes.mono);
    text.Replace(wxT("%COMPSUFFIX%"), suffixes.comp);
    text.Replace(wxT("%UNICODESUFFIX%"), suffixes.unicode);
    return text;
}

// The toolkit's header folders: the tree's and the built library's.
wxString WindowsIncludeFolders(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    if (!kind.IsWxVersionAtLeast(configuration, 25))
        return wxT("$(WXWIN)/include,$(WXWIN)/contrib/include,$(WXWIN)/lib/msw");
    const wxString folder = kind.GetLibFolderName(wbConfigDataTemplate::IsSharedBuild(configuration), configuration);
    wxString text = wxT("$(WXWIN)/include,$(WXWIN)/contrib/include,$(WXWIN)/lib");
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

wxString LibraryFolder(wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    return kind.IsWxVersionAtLeast(configuration, 25)
               ? wxT("$(WXWIN)\\lib\\") +
                     kind.GetLibFolderName(wbConfigDataTemplate::IsSharedBuild(configuration), configuration)
               : wxString(wxT("$(WXWIN)\\lib"));
}

// A setting whose value is the same for every configuration of a kind.
struct FixedValue
{
    const wxChar* name;
    const wxChar* text;
};

template <size_t Count>
bool FindFixedValue(const FixedValue (&values)[Count], const wxString& name, wxString& text)
{
    for (const FixedValue& value : values)
        if (name == value.name)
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

class Text
{
public:
    void Line(const wxString& content) { m_text += content + wxT("\r\n"); }
    void Blank() { m_text += wxT("\r\n"); }
    void Banner(wbConfigDataTemplate& kind, const wbConfigDataDocuments& configurations, const wxChar* heading)
    {
        Banner(EnabledIdentifiers(kind, configurations), heading);
    }
    void Banner(const wxArrayString& identifiers, const wxChar* heading)
    {
        WriteBanner([this](const wxString& content) { Line(content); }, kBoxedTitle, heading, identifiers);
    }
    const wxString& Get() const { return m_text; }

private:
    wxString m_text;
};

// The comment and the conditional that open a configuration's block in a
// makefile that chooses by CONFIG; the "else if" keyword is the make tool's.
void OpenConfigurationBlock(Text& text, size_t index, size_t count, const wxString& identifier,
                            const wxChar* elseIf)
{
    text.Line(wxT("# ") + identifier);
    if (index == 0)
        text.Line(wxT("!if \"$(CONFIG)\" == \"") + identifier + wxT("\""));
    else
    {
        text.Blank();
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
    const bool separate = values.outputPath != values.objectsPath;
    text.Line(wxT("WXWIN=") + value(wxT("wxWidgets location")));
    text.Line(wxT("CXX=") + value(wxT("C++ command")));
    text.Line(wxT("LINKER=") + value(wxT("Linker command")));
    text.Line(wxT("RESCOMP=") + value(wxT("Resource compiler")));
    text.Line(wxT("OUTPUTPATH=") + values.outputPath);
    text.Line(wxT("OBJECTPATH=") + values.objectsPath);
    text.Line(separate ? wxT("BUILDPATHS=$(OBJECTPATH) $(OUTPUTPATH)") : wxT("BUILDPATHS=$(OBJECTPATH)"));
    text.Line(wxT("CPPFLAGS=") + values.preprocessor);
    text.Line(wxT("WARNINGFLAGS=") + value(wxT("Warnings")));
    text.Line(wxT("OPTFLAGS=") + value(wxT("Optimizations")));
    text.Line(wxT("DEBUGFLAGS=") + value(wxT("Debug flags")));
    text.Line(wxT("LINKERFLAGS=") + linkerFlags);
    text.Line(wxT("LIBS=") + value(wxT("Libraries")));
    return separate;
}

// The program, the resource files and the extra dependencies of a configuration.
void WriteFileLines(Text& text, wbConfigDataTemplate& kind, wbConfigDataDocument* configuration,
                    const ConfigurationValues& values, const Common& common)
{
    text.Line(wxT("PROGRAM=") + values.executableBase + wxT(".exe"));
    text.Line(wxT("RCFILEOBJ=") + common.resourceBase + wxT(".res"));
    text.Line(wxT("RCFILESRC=") + common.resourceSource);
    text.Line(wxT("EXTRADEPENDENCIES=") + kind.GetExpandedProperty(configuration, wxT("Extra dependencies"), false));
}

// The "all" rule and the rules that make the build folders.
void WriteFolderRules(Text& text, bool separateOutput)
{
    text.Line(wxT("all:\t$(BUILDPATHS) $(OUTPUTPATH)\\$(PROGRAM)"));
    text.Blank();
    text.Line(wxT("$(OBJECTPATH):"));
    text.Line(wxT("\t-if not exist $(OBJECTPATH) mkdir $(OBJECTPATH)"));
    text.Blank();
    if (separateOutput)
    {
        text.Line(wxT("$(OUTPUTPATH):"));
        text.Line(wxT("\t-if not exist $(OUTPUTPATH) mkdir $(OUTPUTPATH)"));
        text.Blank();
    }
}

// The "clean" rule's target and the objects, resources and program it deletes.
void OpenCleanRule(Text& text, const wxChar* target)
{
    text.Line(target);
    text.Line(wxT("\t-if exist $(OBJECTPATH)\\*.obj del $(OBJECTPATH)\\*.obj"));
    text.Line(wxT("\t-if exist $(OBJECTPATH)\\*.res del $(OBJECTPATH)\\*.res"));
    text.Line(wxT("\t-if exist $(OUTPUTPATH)\\$(PROGRAM) del $(OUTPUTPATH)\\$(PROGRAM)"));
}

// A "clean" line deleting a file of the program's name from the output folder.
void CleanOutputFile(Text& text, const wxString& base, const wxChar* extension)
{
    text.Line(wxT("\t-if exist $(OUTPUTPATH)\\") + base + extension + wxT(" del $(OUTPUTPATH)\\") + base + extension);
}

// A rule for every source, unless the rules are suppressed: its dependencies
// after the separator, then the compile command ending in the source.
void WriteSourceRules(Text& text, wbConfigDataTemplate& kind, pmProject* project,
                      const wbConfigDataDocuments& configurations, const Common& common, bool sourceRules,
                      const wxString& makefilePath, const wxChar* separator, const wxChar* command)
{
    if (!sourceRules)
        return;
    for (size_t i = 0; i < common.sources.size(); ++i)
    {
        text.Line(wxT("$(OBJECTPATH)\\") + common.objects[i] + separator +
                  kind.GetSourceDependencies(project, configurations.front(), common.sources[i], false, makefilePath));
        text.Line(command + CommandPath(kind.MakeRelativePath(project, common.sources[i], makefilePath)));
        text.Blank();
    }
}
}  // namespace

// --- Borland -------------------------------------------------------------------

bool wbConfigDataTemplateBCC::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                               const wxString& raw, wxString& value)
{
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    const bool debug = IsDebug(configuration);
    const bool dynamic = Raw(configuration, wxT("Runtime linking")) == wxT("Dynamic");
    const bool at25 = IsWxVersionAtLeast(configuration, 25);
    static const FixedValue fixed[] = {
        {wxT("Resource compiler"), wxT("brcc32.exe")},
        {wxT("C++ command"), wxT("bcc32.exe")},
        {wxT("Linker command"), wxT("ilink32.exe")},
        {wxT("Compiler location"), wxT("%BCCDIR%")},
        {wxT("Compiler lib path"), wxT("%Compiler location%\\lib,%Compiler location%\\lib\\psdk")},
        {wxT("Compiler include path"), wxT("%Compiler location%\\include")},
        {wxT("Warnings"), wxT("")},
    };
    wxString text;
    if (name == wxT("Preprocessor flags"))
        text = wxString(wxT("-D__WXMSW__")) + (IsSharedBuild(configuration) ? wxT(" -DWXUSINGDLL") : wxT("")) +
               (IsUnicode(configuration) ? wxT(" -D_UNICODE") : wxT(" -DwxUSE_UNICODE=0"));
    else if (name == wxT("Optimizations"))
        text = wxString(debug ? wxT("-Od") : wxT("-O2")) + wxT(" ") + (dynamic ? wxT("-tWR") : wxT("")) + wxT(" -tWM");
    else if (name == wxT("Debug flags"))
        text = debug ? wxT("-D__WXDEBUG__ -v") : wxT("-v-");
    else if (name == wxT("Libraries"))
    {
        const wxString bundled = wxT("wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib "
                                     "wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib "
                                     "wxexpat%COMPSUFFIX%.lib ole2w32.lib oleacc.lib import32.lib");
        if (!at25)
            text = wxT("wx24%MONOSUFFIX%_bcc.lib tiff.lib jpeg.lib winpng.lib zlib.lib regex.lib ole2w32.lib oleacc.lib "
                       "import32.lib");
        else if (Raw(configuration, wxT("Modularity")) == wxT("Modular"))
        {
            if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
                text += wxT("wxbase%MODSUFFIX%_odbc.lib ");
            if (IsOn(configuration, wxT("Use OpenGL")))
                text += wxT("wx%MONOSUFFIX%_gl.lib ");
            for (const wxString& component : GetComponentLibraryNames(configuration))
                text += wxT(" wx%MONOSUFFIX%_") + component + wxT(".lib");
            text += wxT(" wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib wxbase%MODSUFFIX%_net.lib "
                        "wxbase%MODSUFFIX%_xml.lib wx%MONOSUFFIX%_adv.lib ") +
                    bundled;
        }
        else
            text = wxT("wx%MONOSUFFIX%.lib ") + bundled;
        text += dynamic ? wxT(" cw32mti.lib") : wxT(" cw32mt.lib");
        GetComponentLibraries(configuration, text, false);
        text = ApplySuffixes(text, LibrarySuffixes(*this, configuration, wxT("s")));
    }
    else if (name == wxT("Linker flags"))
        text = wxString(wxT("-Tpe -q")) + (debug ? wxT(" -v") : wxT(""));
    else if (name == wxT("wxWidgets makefile"))
        text = at25 ? ExpandVariables(configuration, GetDefaultMakefileName(configuration, true), false)
                    : wxString(wxT("makefile.b32"));
    else if (!FindFixedValue(fixed, name, text) && !ToolkitFolderValue(*this, configuration, name, text))
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateBCC::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                               const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const Common common = TakeCommon(*this, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    Text text;
    text.Banner(*this, configurations, wxT("# Available configurations:"));
    text.Line(wxT(".autodepend"));
    text.Blank();
    text.Line(wxT("!ifndef CONFIG"));
    text.Line(wxT("CONFIG=") + MakeConfigIdentifier(common.defaultConfiguration));
    text.Line(wxT("!endif"));
    text.Blank();
    bool separateOutput = false;
    wxString identifiers, cleanBase;
    for (size_t index = 0; index < configurations.size(); ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        const ConfigurationValues values = TakeConfigurationValues(*this, configuration);
        identifiers += (index ? wxT("|") : wxT("")) + values.identifier;
        cleanBase = values.executableBase;
        OpenConfigurationBlock(text, index, configurations.size(), values.identifier, wxT("!elif"));
        text.Blank();
        if (WriteToolLines(text, *this, configuration, values, value(wxT("Linker flags"))))
            separateOutput = true;
        text.Line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("-I"), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler include path")), wxT("-I"), true));
        text.Line(wxT("LIBPATH=") + FormatPathList(value(wxT("Library path")), wxT("-L"), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler lib path")), wxT("-L"), true));
        text.Line(wxT("RESPATH=") + FormatPathList(value(wxT("Resource path")), wxT("-i"), true));
        WriteFileLines(text, *this, configuration, values, common);
    }
    text.Line(wxT("!endif"));
    text.Blank();
    text.Line(wxT("OBJECTS=") + common.objectList);
    text.Blank();
    WriteFolderRules(text, separateOutput);
    OpenCleanRule(text, wxT("clean:"));
    for (const wxChar* extension : {wxT(".tds"), wxT(".ilc"), wxT(".ild"), wxT(".ilf"), wxT(".ils"), wxT(".map")})
        CleanOutputFile(text, cleanBase, extension);
    text.Blank();
    text.Line(wxT("help:"));
    text.Line(wxT("\t@echo \"Usage: make -f ") + common.makefileName + wxT(" CONFIG=[") + identifiers +
              wxT("] [all|clean|help]\""));
    text.Blank();
    text.Line(wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"));
    text.Line(wxT("\t$(LINKER) $(LINKERFLAGS) $(LIBPATH) -aa @&&|"));
    text.Line(wxT("\tc0w32.obj $(OBJECTS),$@,, $(LIBS),, $(OBJECTPATH)\\$(RCFILEOBJ)"));
    text.Line(wxT("|"));
    text.Blank();
    text.Line(wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"));
    text.Line(wxT("\t$(RESCOMP) -32 -r -fo$@ /d WIN32 /d __WXMSW__ /d _WINDOWS $(CPPINC) $(RESPATH) $**"));
    text.Blank();
    WriteSourceRules(text, *this, project, configurations, common, common.sourceRules, makefilePath, wxT(":\t"),
                     wxT("\t$(CXX) -q -c -P -o$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "));
    return WriteGeneratedFile(project, makefilePath, text.Get(), wxEmptyString, kBeginMarker, kEndMarker);
}

// --- Open Watcom ---------------------------------------------------------------

bool wbConfigDataTemplateWatcom::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                                  const wxString& raw, wxString& value)
{
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    const bool debug = IsDebug(configuration);
    const bool at25 = IsWxVersionAtLeast(configuration, 25);
    static const FixedValue fixed[] = {
        {wxT("Resource compiler"), wxT("wrc.exe")},
        {wxT("C++ command"), wxT("wpp386.exe -zq")},
        {wxT("Linker command"), wxT("wlink.exe")},
        {wxT("Compiler location"), wxT("%WATCOM%")},
        {wxT("Make command"), wxT("wmake.exe -h -z")},
        {wxT("Compiler bin path"), wxT("%Compiler location%\\binnt;%Compiler location%\\binw")},
        {wxT("Compiler lib path"), wxT("%Compiler location%\\lib")},
        {wxT("Compiler include path"), wxT("%Compiler location%\\h;%Compiler location%\\h\\nt")},
        {wxT("Warnings"), wxT("-wcd=549 -wcd=656 -wcd=657")},
        {wxT("Resource flags"), wxT("-q -ad -bt=nt -r")},
    };
    wxString text;
    if (name == wxT("Preprocessor flags"))
        text = wxString(wxT("-d__WXMSW__ -dNOPCH")) + (IsSharedBuild(configuration) ? wxT(" -dWXUSINGDLL") : wxT("")) +
               (IsUnicode(configuration) ? wxT(" -DUNICODE") : wxT(""));
    else if (name == wxT("Optimizations"))
        // A debug build is not optimised; every other build is.
        text = wxString(debug ? wxT("-od") : wxT("-ot -ox")) + wxT(" ") +
               (Raw(configuration, wxT("Runtime linking")) == wxT("Dynamic") ? wxT("-br") : wxT("")) + wxT(" ") +
               (IsOn(configuration, wxT("Use exceptions")) ? wxT("-xs") : wxT("")) + wxT(" -bm");
    else if (name == wxT("Debug flags"))
        text = debug ? wxT("-D__WXDEBUG__ -d2") : wxT("-d0");
    else if (name == wxT("Libraries"))
    {
        const wxString rest = wxString(wxT("wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib "
                                           "wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib "
                                           "wxexpat%COMPSUFFIX%.lib ")) +
                              kSystemLibraries;
        if (!at25)
            text = wxString(wxT("wx24%MONOSUFFIX%_bcc.lib tiff.lib jpeg.lib winpng.lib zlib.lib regex.lib ")) +
                   kSystemLibraries;
        else if (Raw(configuration, wxT("Modularity")) == wxT("Modular"))
        {
            for (const wxString& component : GetComponentLibraryNames(configuration))
                text += wxT(" wx%MONOSUFFIX%_") + component + wxT(".lib");
            text += wxT(" ");
            if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
                text += wxT("wxbase%MODSUFFIX%_odbc.lib ");
            if (IsOn(configuration, wxT("Use OpenGL")))
                text += wxT("wx%MONOSUFFIX%_gl.lib ");
            text += wxT("wx%MONOSUFFIX%_adv.lib wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib wxbase%MODSUFFIX%_net.lib "
                        "wxbase%MODSUFFIX%_xml.lib ") +
                    rest;
        }
        else
            text = wxT("wx%MONOSUFFIX%.lib ") + rest;
        GetComponentLibraries(configuration, text, false);
        text = ApplySuffixes(text, LibrarySuffixes(*this, configuration, wxT("s")));
    }
    else if (name == wxT("Linker flags"))
        text = debug ? wxT("debug all") : wxT("");
    else if (!FindFixedValue(fixed, name, text) && !ToolkitFolderValue(*this, configuration, name, text))
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateWatcom::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                                  const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const Common common = TakeCommon(*this, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    Text text;
    text.Banner(*this, configurations, wxT("# Available configurations:"));
    text.Line(wxT("# Speed up compilation a bit:"));
    text.Line(wxT("!ifdef __LOADDLL__"));
    text.Line(wxT("!  loaddll wcc      wccd"));
    text.Line(wxT("!  loaddll wccaxp   wccdaxp"));
    text.Line(wxT("!  loaddll wcc386   wccd386"));
    text.Line(wxT("!  loaddll wpp      wppdi86"));
    text.Line(wxT("!  loaddll wppaxp   wppdaxp"));
    text.Line(wxT("!  loaddll wpp386   wppd386"));
    text.Line(wxT("!  loaddll wlink    wlink"));
    text.Line(wxT("!  loaddll wlib     wlibd"));
    text.Line(wxT("!endif"));
    text.Blank();
    text.Line(wxT("CONFIG=") + MakeConfigIdentifier(common.defaultConfiguration));
    text.Blank();
    bool separateOutput = false;
    wxString identifiers, base;
    for (size_t index = 0; index < configurations.size(); ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        const ConfigurationValues values = TakeConfigurationValues(*this, configuration);
        identifiers += (index ? wxT("|") : wxT("")) + values.identifier;
        base = values.executableBase;
        OpenConfigurationBlock(text, index, configurations.size(), values.identifier, wxT("!elseif"));
        text.Blank();
        wxString libraryFolders = FormatPathList(value(wxT("Library path")), wxT(";"), false) +
                                  FormatPathList(value(wxT("Compiler lib path")), wxT(";"), false);
        if (libraryFolders.StartsWith(wxT(";")))
            libraryFolders.Remove(0, 1);
        if (WriteToolLines(text, *this, configuration, values, value(wxT("Linker flags"))))
            separateOutput = true;
        text.Line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("-i="), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler include path")), wxT("-i="), true));
        text.Line(wxT("LIBPATH=") + libraryFolders);
        text.Line(wxT("RESPATH=") + value(wxT("Resource flags")) + wxT(" ") +
                  FormatPathList(value(wxT("Resource path")), wxT("-i="), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler include path")), wxT("-i="), true));
        WriteFileLines(text, *this, configuration, values, common);
    }
    text.Line(wxT("!endif"));
    text.Blank();
    text.Line(wxT("OBJECTS=") + common.objectList);
    text.Blank();
    WriteFolderRules(text, separateOutput);
    const wxString commandFile = wxT("$(OBJECTPATH)\\") + base + wxT(".lbc");
    OpenCleanRule(text, wxT("clean: .SYMBOLIC"));
    text.Line(wxT("\t-if exist ") + commandFile + wxT(" del ") + commandFile);
    CleanOutputFile(text, base, wxT(".ilk"));
    text.Blank();
    text.Line(wxT("help: .SYMBOLIC"));
    text.Line(wxT("\t@echo \"Usage: wmake -f ") + common.makefileName + wxT(" CONFIG=[") + identifiers +
              wxT("] [all|clean|help]\""));
    text.Blank();
    text.Line(wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"));
    text.Line(wxT("\t@%create ") + commandFile);
    text.Line(wxT("\t@%append ") + commandFile + wxT(" option quiet"));
    text.Line(wxT("\t@%append ") + commandFile + wxT(" name $^@"));
    text.Line(wxT("\t@%append ") + commandFile + wxT(" option caseexact"));
    text.Line(wxT("\t@%append ") + commandFile +
              wxT(" $(LINKERFLAGS) libpath $(LIBPATH) system nt_win ref '_WinMain@16'"));
    text.Line(wxT("\t@for %i in ($(OBJECTS)) do @%append ") + commandFile + wxT(" file %i"));
    text.Line(wxT("\t@for %i in ( $(LIBS) ) do @%append ") + commandFile + wxT(" library %i"));
    text.Line(wxT("\t@%append ") + commandFile + wxT(" option resource=$(OBJECTPATH)\\$(RCFILEOBJ)"));
    text.Line(wxT("\t$(LINKER) @") + commandFile);
    text.Blank();
    text.Line(wxT("$(OBJECTPATH)\\$(RCFILEOBJ): .AUTODEPEND \t$(RCFILESRC)"));
    text.Line(wxT("\t$(RESCOMP) -fo$^@ $(CPPFLAGS) $(RESPATH) $<"));
    text.Blank();
    WriteSourceRules(text, *this, project, configurations, common, common.sourceRules, makefilePath,
                     wxT(":\t .AUTODEPEND "),
                     wxT("\t$(CXX) -Fo$^@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "));
    return WriteGeneratedFile(project, makefilePath, text.Get(), wxEmptyString, kBeginMarker, kEndMarker);
}

// --- Digital Mars --------------------------------------------------------------

bool wbConfigDataTemplateDMC::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                               const wxString& raw, wxString& value)
{
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    const bool debug = IsDebug(configuration);
    const bool at25 = IsWxVersionAtLeast(configuration, 25);
    static const FixedValue fixed[] = {
        {wxT("Resource compiler"), wxT("rcc.exe")},
        {wxT("C++ command"), wxT("dmc.exe")},
        {wxT("Linker command"), wxT("link.exe")},
        {wxT("Compiler location"), wxT("%DMCDIR%")},
        {wxT("Compiler lib path"), wxT("%Compiler location%\\lib")},
        {wxT("Compiler bin path"), wxT("%Compiler location%;%Compiler location%\\bin")},
        {wxT("Compiler include path"), wxT("")},
        {wxT("Warnings"), wxT("-w-")},
    };
    wxString text;
    if (name == wxT("Preprocessor flags"))
        text = wxString(wxT("-D__WXMSW__")) + (IsSharedBuild(configuration) ? wxT(" -DWXUSINGDLL") : wxT("")) +
               (IsUnicode(configuration) ? wxT(" -DUNICODE") : wxT(""));
    else if (name == wxT("Project makefile"))
        // One makefile per configuration, named after its identifier.
        text = WithoutExtension(ExpandVariables(configuration, GetDefaultMakefileName(configuration, false), false)) +
               wxT("_") + MakeConfigIdentifier(configuration) + wxT(".dmc");
    else if (name == wxT("Optimizations"))
        text = wxString(debug ? wxT(" -o+none") : wxT("")) + wxT(" -mn -Ar") +
               (IsOn(configuration, wxT("Use exceptions")) ? wxT(" -Ae") : wxT(""));
    else if (name == wxT("Debug flags"))
        text = debug ? wxT("-D__WXDEBUG__ -g") : wxT("");
    else if (name == wxT("Libraries"))
    {
        if (!at25)
            text = wxString(wxT("wx%MONOSUFFIX%.lib tiff%COMPSUFFIX%.lib jpeg%COMPSUFFIX%.lib png%COMPSUFFIX%.lib "
                                "zlib%COMPSUFFIX%.lib regex%COMPSUFFIX%.lib ")) +
                   kSystemLibraries;
        else if (Raw(configuration, wxT("Modularity")) == wxT("Modular"))
        {
            for (const wxString& component : GetComponentLibraryNames(configuration))
                text += wxT(" wx%MONOSUFFIX%_") + component + wxT(".lib");
            text += wxT(" wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib "
                        "wxpng%COMPSUFFIX%.lib wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib "
                        "wx%MONOSUFFIX%_adv.lib wx%MONOSUFFIX%_html.lib wx%MONOSUFFIX%_xrc.lib ");
            if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
                text += wxT("wxbase%MODSUFFIX%_odbc.lib ");
            if (IsOn(configuration, wxT("Use OpenGL")))
                text += wxT("wx%MONOSUFFIX%_gl.lib ");
            text += wxString(wxT("wxbase%MODSUFFIX%_net.lib wxbase%MODSUFFIX%_xml.lib wxexpat%COMPSUFFIX%.lib ")) +
                    kSystemLibraries;
        }
        else
            text = wxString(wxT("wx%MONOSUFFIX%.lib wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib "
                                "wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib wxexpat%COMPSUFFIX%.lib ")) +
                   kSystemLibraries;
        GetComponentLibraries(configuration, text, false);
        text = ApplySuffixes(text, LibrarySuffixes(*this, configuration, wxEmptyString));
    }
    else if (name == wxT("Linker flags"))
        text = wxString(wxT("/NOLOGO /SILENT /NOI /DELEXECUTABLE /EXETYPE:NT /su:")) +
               (Raw(configuration, wxT("GUI mode")) == wxT("Console") ? wxT("console") : wxT("windows")) +
               wxT(":4.0") + (debug ? wxT(" /DEBUG /CODEVIEW") : wxT(""));
    else if (name == wxT("wxWidgets makefile"))
        text = ExpandVariables(configuration, GetDefaultMakefileName(configuration, true), false);
    else if (name == wxT("PATH variable"))
        text = GetExpandedProperty(configuration, wxT("Compiler bin path"), true);
    else if (!FindFixedValue(fixed, name, text) && !ToolkitFolderValue(*this, configuration, name, text))
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateDMC::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                               const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    Common common = TakeCommon(*this, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    bool written = true;
    wxArrayString writtenPaths;
    for (wbConfigDataDocument* configuration : configurations)
    {
        if (!configuration->IsMakefileGenerationEnabled())
            continue;
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        const ConfigurationValues values = TakeConfigurationValues(*this, configuration);
        const wxString makefileValue = value(wxT("Project makefile"));
        const wxString path = wxIsAbsolutePath(makefileValue) || !project
                                  ? makefileValue
                                  : wbJoinPath(project->GetDataFolder(), makefileValue);
        // Each configuration has a makefile of its own: a second one naming
        // the same file would overwrite the first.
        if (writtenPaths.Index(path) != wxNOT_FOUND)
        {
            wxLogError(_("The configuration %s names the makefile %s of another configuration; it was not written."),
                       configuration->GetTitle(), path);
            written = false;
            continue;
        }
        writtenPaths.Add(path);
        // Source rules and the output folder follow the configuration's
        // own settings.
        const bool sourceRules = !configuration->GetProperties().GetPropertyBool(wxT("Suppress source rules"));
        Text text;
        text.Banner(wxArrayString(1, &values.identifier), wxT("# Available configuration:"));
        text.Line(wxT("# ") + values.identifier);
        const bool separateOutput = WriteToolLines(text, *this, configuration, values, value(wxT("Linker flags")));
        text.Line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("-I"), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler include path")), wxT("-I"), true));
        text.Line(wxT("LIBPATH=") + FormatQuotedPathList(value(wxT("Library path")), wxT("\\")) + wxT(" ") +
                  FormatQuotedPathList(value(wxT("Compiler lib path")), wxT("\\")));
        text.Line(wxT("RESPATH=") + FormatPathList(value(wxT("Resource path")), wxT("-I"), true));
        WriteFileLines(text, *this, configuration, values, common);
        text.Line(wxT("OBJECTS=") + common.objectList);
        text.Blank();
        WriteFolderRules(text, separateOutput);
        const wxString base = values.executableBase;
        OpenCleanRule(text, wxT("clean:"));
        CleanOutputFile(text, base, wxT(".map"));
        CleanOutputFile(text, base, wxT(".cnf"));
        text.Blank();
        text.Line(wxT("help:"));
        text.Line(wxT("\t@echo \"Usage: make -f ") + makefileValue + wxT("[all|clean|help]\""));
        text.Blank();
        text.Line(wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES) $(OBJECTPATH)\\$(RCFILEOBJ)"));
        text.Line(wxT("\techo $(LINKERFLAGS) $(OBJECTS),$@,$(OBJECTPATH)\\") + base +
                  wxT(".map, $(LIBPATH) $(LIBS),, $(OBJECTPATH)\\$(RCFILEOBJ) > ") + base + wxT(".cnf"));
        text.Line(wxT("\t$(LINKER) link @") + base + wxT(".cnf"));
        text.Blank();
        text.Line(wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"));
        text.Line(wxT("\t$(RESCOMP) $** -o$@ $(CPPFLAGS) $(RESPATH) -32 -v-"));
        text.Blank();
        WriteSourceRules(text, *this, project, configurations, common, sourceRules, makefilePath, wxT(":\t"),
                         wxT("\t$(CXX) -c -o$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "));
        if (!WriteGeneratedFile(project, path, text.Get(), wxEmptyString, kBeginMarker, kEndMarker))
            written = false;
    }
    return written;
}

// --- Visual C++ with nmake -----------------------------------------------------

namespace
{
// A folder on disk named in the Windows way below a root.
wxString DiskFolder(const wxString& root, const wxString& folder)
{
    wxString path = wbJoinPath(root, folder);
    while (path.length() > 1 && path.EndsWith(wxT("/")))
        path.RemoveLast();
    return path;
}

bool DiskFolderExists(const wxString& path) { return !path.empty() && wxDirExists(path); }

// Appends an entry to a list joined by the separator.
void AppendEntry(wxString& list, const wxString& entry, const wxChar* separator)
{
    if (!list.empty())
        list += separator;
    list += entry;
}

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
    for (const wxChar* name : {wxT("VC++ tools version"), wxT("Full Platform SDK version")})
        folder.Replace(wxString(wxT("%")) + name + wxT("%"), wbGetModelServices().GetGlobalDefault(name));
    return folder;
}

bool Is64Bit(wbConfigDataDocument* configuration) { return Raw(configuration, wxT("Processor type")).Contains(wxT("64-bit")); }
}  // namespace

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

wxString wbConfigDataTemplateVC::FindCompilerBinFolders(wbConfigDataDocument* configuration)
{
    const bool is64 = Is64Bit(configuration);
    const wxString root = GetExpandedProperty(configuration, wxT("Compiler location"));
    wxString list;
    wxArrayString met;
    for (const wxString& listed : GetBinFolders())
    {
        const wxString folder = WithToolVersions(listed);
        const wxString disk = DiskFolder(root, ExpandVariables(configuration, folder));
        if (root.empty() || !DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
            continue;
        met.Add(disk);
        const wxString u = wxT("%Compiler location%\\") + folder;
        wxString entry;
        if (DiskFolderExists(disk + (is64 ? wxT("/HostX64/x64") : wxT("/HostX64/x86"))))
            entry += is64 ? u + wxT("\\HostX64\\x64;") : u + wxT("\\HostX64\\x86;") + u + wxT("\\HostX64\\x64;");
        if (DiskFolderExists(disk + (is64 ? wxT("/x64") : wxT("/x86"))))
            entry += is64 ? u + wxT("\\x64;") : u + wxT("\\x86;") + u + wxT("\\x64;");
        if (is64 && DiskFolderExists(disk + wxT("/amd64")))
            entry += u + wxT("\\amd64;");
        else if (is64 && DiskFolderExists(disk + wxT("/x86_amd64")))
            entry += u + wxT("\\x86_amd64;");
        AppendEntry(list, entry + u, wxT(";"));
    }
    const wxString sdk = ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK")));
    if (!sdk.empty())
    {
        const wxString version = wbGetModelServices().GetGlobalDefault(wxT("Full Platform SDK version"));
        met.Clear();
        for (const wxString& listed : GetBinFolders())
        {
            const wxString folder = WithToolVersions(listed);
            const wxString disk = DiskFolder(sdk, ExpandVariables(configuration, folder));
            if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
                continue;
            met.Add(disk);
            const wxString u = wxT("%PLATFORMSDK%\\") + folder;
            wxString entry;
            if (DiskFolderExists(disk + (is64 ? wxT("/x64") : wxT("/x86"))))
                entry += is64 ? u + wxT("\\x64;") : u + wxT("\\x86;") + u + wxT("\\x64;");
            // The SDK's tools of the other bitness are the ones that run here.
            if (!version.empty() && DiskFolderExists(disk + wxT("/") + version + (is64 ? wxT("/x86") : wxT("/x64"))))
                entry += u + wxT("\\") + version + (is64 ? wxT("\\x86;") : wxT("\\x64;"));
            AppendEntry(list, entry + u, wxT(";"));
        }
    }
    const wxString msbuild = ExpandVariables(configuration, PathVariable(wxT("MSBUILDDIR")));
    if (DiskFolderExists(msbuild))
        AppendEntry(list, msbuild, wxT(";"));
    return list;
}

wxString wbConfigDataTemplateVC::FindCompilerIncludeFolders(wbConfigDataDocument* configuration)
{
    wxString list;
    wxArrayString met;
    const wxString sdk = ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK")));
    if (!sdk.empty())
        for (const wxString& listed : GetIncludeFolders())
        {
            const wxString folder = WithToolVersions(listed);
            const wxString disk = DiskFolder(sdk, ExpandVariables(configuration, folder));
            if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
                continue;
            met.Add(disk);
            const wxString u = wxT("%PLATFORMSDK%\\") + folder;
            if (DiskFolderExists(disk + wxT("/um")))
                for (const wxChar* part : {wxT("\\um"), wxT("\\shared"), wxT("\\ucrt"), wxT("\\winrt")})
                    AppendEntry(list, u + part, wxT(","));
            else
                AppendEntry(list, u, wxT(","));
        }
    met.Clear();
    const wxString root = GetExpandedProperty(configuration, wxT("Compiler location"));
    if (!root.empty())
        for (const wxString& listed : GetIncludeFolders())
        {
            const wxString folder = WithToolVersions(listed);
            const wxString disk = DiskFolder(root, ExpandVariables(configuration, folder));
            if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
                continue;
            met.Add(disk);
            AppendEntry(list, wxT("%Compiler location%\\") + folder, wxT(","));
        }
    return list;
}

wxString wbConfigDataTemplateVC::FindCompilerLibFolders(wbConfigDataDocument* configuration)
{
    const bool is64 = Is64Bit(configuration);
    wxString list;
    wxArrayString met;
    const wxString sdk = ExpandVariables(configuration, PathVariable(wxT("PLATFORMSDK")));
    if (!sdk.empty())
        for (const wxString& listed : GetLibFolders())
        {
            const wxString folder = WithToolVersions(listed);
            const wxString disk = DiskFolder(sdk, ExpandVariables(configuration, folder));
            if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
                continue;
            met.Add(disk);
            const wxString u = wxT("%PLATFORMSDK%\\") + folder;
            if (DiskFolderExists(disk + wxT("/win8")))
                AppendEntry(list, u + (is64 ? wxT("\\win8\\um\\x64") : wxT("\\win8\\um\\x86")), wxT(","));
            else if (is64 && DiskFolderExists(disk + wxT("/x64")))
                AppendEntry(list, u + wxT("\\x64"), wxT(","));
            else if (!is64 && DiskFolderExists(disk + wxT("/x86")))
                AppendEntry(list, u + wxT("\\x86"), wxT(","));
            AppendEntry(list, u, wxT(","));
        }
    met.Clear();
    const wxString root = GetExpandedProperty(configuration, wxT("Compiler location"));
    if (!root.empty())
        for (const wxString& listed : GetLibFolders())
        {
            const wxString folder = WithToolVersions(listed);
            const wxString disk = DiskFolder(root, ExpandVariables(configuration, folder));
            if (!DiskFolderExists(disk) || met.Index(disk) != wxNOT_FOUND)
                continue;
            met.Add(disk);
            const wxString u = wxT("%Compiler location%\\") + folder;
            if (is64 && DiskFolderExists(disk + wxT("/amd64")))
                AppendEntry(list, u + wxT("\\amd64"), wxT(","));
            else if (is64 && DiskFolderExists(disk + wxT("/x64")))
                AppendEntry(list, u + wxT("\\x64"), wxT(","));
            else if (!is64 && DiskFolderExists(disk + wxT("/x86")))
                AppendEntry(list, u + wxT("\\x86"), wxT(","));
            AppendEntry(list, u, wxT(","));
        }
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
    static const FixedValue fixed[] = {
        {wxT("Resource compiler"), wxT("rc.exe")},
        {wxT("C++ command"), wxT("cl.exe")},
        {wxT("Linker command"), wxT("link.exe")},
        {wxT("Make command"), wxT("nmake /nologo")},
        {wxT("Warnings"), wxT("/W4")},
        {wxT("Ignore libraries"), wxT("")},
    };
    wxString text;
    if (name == wxT("Preprocessor flags"))
        text = wxString(wxT("/DNOPCH /DWIN32 /D__WXMSW__ /D_WINDOWS")) + (debug ? wxT(" /D__WXDEBUG__ /D_DEBUG") : wxT("")) +
               (IsUnicode(configuration) ? wxT(" /D_UNICODE") : wxT(" /DwxUSE_UNICODE=0")) +
               (IsSharedBuild(configuration) ? wxT(" /DWXUSINGDLL") : wxT("")) +
               (version == wxT("8") || version == wxT("8 (Express)") ? wxT(" /D_CRT_SECURE_NO_DEPRECATE") : wxT(""));
    else if (name == wxT("Compiler location"))
    {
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
    {
        const wxString bundled = wxT("wxtiff%COMPSUFFIX%.lib wxjpeg%COMPSUFFIX%.lib wxpng%COMPSUFFIX%.lib "
                                     "wxzlib%COMPSUFFIX%.lib wxregex%UNICODESUFFIX%%COMPSUFFIX%.lib ");
        if (!at25)
            text = wxString(wxT("wx%MONOSUFFIX%.lib tiff%COMPSUFFIX%.lib jpeg%COMPSUFFIX%.lib png%COMPSUFFIX%.lib "
                                "zlib%COMPSUFFIX%.lib regex%COMPSUFFIX%.lib ")) +
                   kSystemLibraries;
        else if (Raw(configuration, wxT("Modularity")) != wxT("Modular"))
            text = wxT("wx%MONOSUFFIX%.lib ") + bundled + wxT("wxexpat%COMPSUFFIX%.lib ") + kSystemLibraries;
        else
        {
            for (const wxString& component : GetComponentLibraryNames(configuration))
                text += wxT(" wx%MONOSUFFIX%_") + component + wxT(".lib");
            text += wxT(" wx%MONOSUFFIX%_core.lib wxbase%MODSUFFIX%.lib ") + bundled +
                    wxT("wx%MONOSUFFIX%_adv.lib wx%MONOSUFFIX%_html.lib wx%MONOSUFFIX%_xrc.lib ");
            if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
                text += wxT("wxbase%MODSUFFIX%_odbc.lib ");
            if (IsOn(configuration, wxT("Use OpenGL")))
                text += wxT("wx%MONOSUFFIX%_gl.lib ");
            text += wxString(wxT("wxbase%MODSUFFIX%_net.lib wxbase%MODSUFFIX%_xml.lib wxexpat%COMPSUFFIX%.lib ")) +
                    kSystemLibraries;
        }
        GetComponentLibraries(configuration, text, false);
        const wxString port = StripPortChars(Raw(configuration, wxT("Toolkit")), true);
        Suffixes suffixes = LibrarySuffixes(*this, configuration, wxString());
        if (!at25)
            suffixes.mono = port + (debug ? wxT("d") : wxT(""));
        text = ApplySuffixes(text, suffixes);
    }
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
    path = wxExpandEnvVars(ExpandVariables(configuration, path));
    message = wxString::Format(_("Could not find %s."), path);
    return wxFileExists(path);
}

bool wbConfigDataTemplateVC::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                              const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const Common common = TakeCommon(*this, project, configurations, makefilePath, wxT(".obj"), wxT("\\"));
    Text text;
    text.Banner(*this, configurations, wxT("# Available configurations:"));
    text.Line(wxT("CONFIG=") + MakeConfigIdentifier(common.defaultConfiguration));
    text.Blank();
    bool separateOutput = false;
    wxString identifiers, cleanBase;
    for (size_t index = 0; index < configurations.size(); ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        const ConfigurationValues values = TakeConfigurationValues(*this, configuration);
        identifiers += (index ? wxT("|") : wxT("")) + values.identifier;
        cleanBase = values.executableBase;
        OpenConfigurationBlock(text, index, configurations.size(), values.identifier, wxT("!elseif"));
        if (index == 0 || index + 1 < configurations.size())
            text.Blank();
        const wxString ignored = value(wxT("Ignore libraries"));
        if (WriteToolLines(text, *this, configuration, values,
                           value(wxT("Linker flags")) +
                               (ignored.empty() ? wxString() : wxT(" /NODEFAULTLIB:\"") + ignored + wxT("\""))))
            separateOutput = true;
        const wxString compilerIncludes = value(wxT("Compiler include path"));
        text.Line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("/I"), true) + wxT(" ") +
                  FormatPathList(compilerIncludes, wxT("/I"), true));
        text.Line(wxT("LIBPATH=") + FormatPathList(value(wxT("Library path")), wxT("/LIBPATH:"), true) + wxT(" ") +
                  FormatPathList(value(wxT("Compiler lib path")), wxT("/LIBPATH:"), true));
        text.Line(wxT("RESPATH=") + FormatPathList(value(wxT("Resource path")), wxT("/I "), true) + wxT(" ") +
                  FormatPathList(compilerIncludes, wxT("/I "), true));
        WriteFileLines(text, *this, configuration, values, common);
    }
    text.Line(wxT("!endif"));
    text.Blank();
    text.Blank();
    text.Line(wxT("OBJECTS=") + common.objectList + wxT(" $(OBJECTPATH)\\$(RCFILEOBJ)"));
    text.Blank();
    WriteFolderRules(text, separateOutput);
    OpenCleanRule(text, wxT("clean:"));
    for (const wxChar* extension : {wxT(".ilk"), wxT(".pdb")})
        CleanOutputFile(text, cleanBase, extension);
    text.Blank();
    text.Line(wxT("help:"));
    text.Line(wxT("\t@echo \"Usage: make -f ") + common.makefileName + wxT(" CONFIG=[") + identifiers +
              wxT("] [all|clean|help]\""));
    text.Blank();
    text.Line(wxT("$(OUTPUTPATH)\\$(PROGRAM):\t$(OBJECTS) $(EXTRADEPENDENCIES)"));
    text.Line(wxT("\t@echo $(LINKER) /OUT:$@ $(LIBPATH) $(LINKERFLAGS) $(OBJECTS) $(LIBS)"));
    text.Line(wxT("\t$(LINKER) /OUT:$@ $(LIBPATH) $(LINKERFLAGS) @<<"));
    text.Line(wxT("\t$(OBJECTS) $(LIBS)"));
    text.Line(wxT("<<"));
    text.Blank();
    text.Line(wxT("$(OBJECTPATH)\\$(RCFILEOBJ):\t$(RCFILESRC)"));
    text.Line(wxT("\t$(RESCOMP) /fo$@ $(CPPFLAGS) $(RESPATH) $**"));
    text.Blank();
    WriteSourceRules(text, *this, project, configurations, common, common.sourceRules, makefilePath, wxT(":\t"),
                     wxT("\t$(CXX) /c /nologo /TP /Fo$@ $(CPPFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS) $(CPPINC) "));
    return WriteGeneratedFile(project, makefilePath, text.Get(), wxEmptyString, kBeginMarker, kEndMarker);
}
