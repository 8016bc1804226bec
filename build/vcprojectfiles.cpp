// The project and solution files of the Visual C++ project kind for
// Visual Studio 2010 and later, written whole on every run.
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/makefilewriting.h"
#include "framework/project.h"
#include "model/appfinder.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

#include <cstdint>

using namespace wbMakefileWriting;

namespace
{
const wxChar kMSBuildNamespace[] = wxT("http://schemas.microsoft.com/developer/msbuild/2003");

// Every value goes into an attribute or an element's text: "&", "<", ">"
// and both quotes are escaped, so no flag or name can break the file.
wxString Xml(const wxString& text)
{
    wxString result;
    for (wxUniChar c : text)
        switch (c.GetValue())
        {
        case '&': result += wxT("&amp;"); break;
        case '<': result += wxT("&lt;"); break;
        case '>': result += wxT("&gt;"); break;
        case '"': result += wxT("&quot;"); break;
        case '\'': result += wxT("&apos;"); break;
        default: result += c;
        }
    return result;
}

// The implementation file of the project's application element: the
// first found among the element documents of the project's folders, in
// project order.
wxString ApplicationFile(pmProject* project, pmDocument* folder)
{
    if (!folder)
        return wxString();
    if (wbProxy* app = wbFindAppProxyInFolder(project, folder))
        return app->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME);
    for (pmDocument* child : folder->GetChildren())
        if (!wxDynamicCast(child, wbDialogDocument))
        {
            const wxString file = ApplicationFile(project, child);
            if (!file.empty())
                return file;
        }
    return wxString();
}

wxString Backslashed(wxString path)
{
    path.Replace(wxT("/"), wxT("\\"));
    return path;
}

// An existing file may be replaced only when it is one of ours to write:
// a project file of MSBuild or a Visual Studio solution.
bool MayReplace(const wxString& path, const char* signature)
{
    if (!wxFileExists(path))
        return true;
    wxFFile file(path, wxT("rb"));
    char buffer[4096] = {};
    const size_t count = file.IsOpened() ? file.Read(buffer, sizeof buffer - 1) : 0;
    return std::string(buffer, count).find(signature) != std::string::npos;
}

bool WriteBytes(const wxString& path, const std::string& bytes)
{
    wxFFile file(path, wxT("wb"));
    if (!file.IsOpened())
        return false;
    const bool written = file.Write(bytes.data(), bytes.size()) == bytes.size();
    return file.Close() && written;
}

enum class Encoding
{
    Local,
    Utf8,
    Utf8WithMark
};

// Writes one of the build files; an existing file that is not ours to
// replace (no signature in it) is left as it was, the refusal naming it.
bool WriteOwnFile(const wxString& path, const wxString& text, const char* signature, const wxString& refusal,
                  Encoding encoding)
{
    if (!MayReplace(path, signature))
    {
        wxLogError(refusal, path);
        return false;
    }
    bool saved;
    if (encoding == Encoding::Utf8WithMark)
    {
        const wxScopedCharBuffer utf8 = text.utf8_str();
        saved = WriteBytes(path, std::string("\xEF\xBB\xBF") + std::string(utf8.data(), utf8.length()));
    }
    else
        saved = SafeSaveTextFileEx(path, text, encoding == Encoding::Utf8 ? wxString(wxT("UTF-8")) : wxString(), 0, false);
    if (!saved)
        wxLogError(_("Could not write to %s."), path);
    return saved;
}

// What a Visual C++ project writer starts from: its solution and its
// project of the extension, beside the makefile's path and named after it;
// the IDE's version number; the configuration that decides for the others
// and the IDE edition it names.
struct ProjectFiles
{
    wxString solution, project, name;
    int number = 0;
    wbConfigDataDocument* makefileConfiguration = nullptr;
    wxString edition;
};

bool WriteSolution(const wxString& path, const wxString& text, Encoding encoding)
{
    return WriteOwnFile(path, text, "Microsoft Visual Studio Solution File",
                        _("%s is not a Visual Studio solution; it was left as it was."), encoding);
}

bool WriteVCProjFile(const wxString& path, const wxString& text)
{
    return WriteOwnFile(path, text, "<VisualStudioProject",
                        _("%s is not a Visual Studio project file; it was left as it was."), Encoding::Utf8);
}

bool WriteMSBuildFile(const wxString& path, const wxString& text)
{
    return WriteOwnFile(path, text, "schemas.microsoft.com/developer/msbuild",
                        _("%s is not an MSBuild project file; it was left as it was."), Encoding::Utf8);
}

// Whether the configurations' solution is written: unless the makefile's
// configuration turns it off.
bool WantsSolution(wbConfigDataDocument* makefileConfiguration)
{
    return !makefileConfiguration ||
           makefileConfiguration->GetProperties().GetPropertyBool(wxT("Enable .sln generation"));
}

// The IDE edition a solution names: the Express one when the project is
// built with vcbuild.
wxString SolutionEdition(wbConfigDataTemplate& kind, wbConfigDataDocument* makefileConfiguration)
{
    return makefileConfiguration && kind.GetExpandedProperty(makefileConfiguration, wxT("Project make command"), false)
                                        .Contains(wxT("vcbuild.exe"))
               ? wxT("C++ Express")
               : wxT("Studio");
}

ProjectFiles StartProject(wbConfigDataTemplateVCProject& kind, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath, const wxChar* extension)
{
    wxString base = makefilePath;
    StripFileExtension(base);
    ProjectFiles files;
    files.solution = base + wxT(".sln");
    files.project = base + extension;
    files.name = wxFileNameFromPath(base);
    files.number = int(kind.GetCompilerVersionNumber(configurations));
    files.makefileConfiguration = wbConfigDataTemplate::FindMakefileConfiguration(configurations);
    files.edition = SolutionEdition(kind, files.makefileConfiguration);
    return files;
}

// The header files of the project, as the build files name them.
wxArrayString HeaderFiles(wbConfigDataTemplate& kind, pmProject* project)
{
    wxArrayString headers;
    kind.GetHeaderFileList(project, headers);
    SortUnique(headers);
    return headers;
}

wxString ReplaceList(wxString text, wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    text.Replace(wxT("$(WXWIN)"), kind.GetExpandedProperty(configuration, wxT("wxWidgets location"), false));
    text.Replace(wxT(","), wxT(";"));
    return text;
}
// The solution of an MSBuild project: the header of the format, the IDE's
// edition and year, then its one project and its configurations.
bool WriteMSBuildSolution(wbConfigDataTemplateVCProject& kind, const ProjectFiles& files, const wxString& guid,
                          const wbConfigDataDocuments& configurations, const wxString& format,
                          const wxString& edition, const wxString& year)
{
    wxString text = wxT("\r\nMicrosoft Visual Studio Solution File, Format Version ") + format + wxT("\r\n# Visual ") +
                    edition + wxT(" ") + year + wxT("\r\n");
    text += wxT("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"") + files.name + wxT("\", \"") + files.name +
            wxT(".vcxproj\", \"{") + guid + wxT("}\"\r\n");
    text += wxT("EndProject\r\nGlobal\r\n\tGlobalSection(SolutionConfiguration) = preSolution\r\n");
    for (wbConfigDataDocument* configuration : configurations)
        if (configuration->IsMakefileGenerationEnabled())
        {
            const wxString id = kind.GetIdeConfigurationName(configuration);
            text += wxT("\t\t") + id + wxT(" = ") + id + wxT("\r\n");
        }
    text += wxT("\tEndGlobalSection\r\nEndGlobal\r\n");
    return WriteSolution(files.solution, text, Encoding::Utf8WithMark);
}

// The condition of an MSBuild element that holds for one configuration.
wxString Condition(const wxString& id)
{
    return wxT("Condition=\"'$(Configuration)|$(Platform)'=='") + Xml(id) + wxT("'\"");
}

// The opening of an MSBuild project file: its root element and the list of
// the configurations it builds.
wxString ProjectFileStart(wbConfigDataTemplateVCProject& kind, const wbConfigDataDocuments& configurations)
{
    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    line(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    line(wxString(wxT("<Project DefaultTargets=\"Build\" ToolsVersion=\"4.0\" xmlns=\"")) + kMSBuildNamespace + wxT("\">"));
    line(wxT("\t<ItemGroup Label=\"ProjectConfigurations\">"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        const wxString id = kind.GetIdeConfigurationName(configuration);
        line(wxT("\t\t<ProjectConfiguration Include=\"") + Xml(id) + wxT("\">"));
        line(wxT("\t\t\t<Configuration>") + Xml(id.BeforeLast(wxT('|'))) + wxT("</Configuration>"));
        line(wxT("\t\t\t<Platform>") + Xml(id.AfterFirst(wxT('|'))) + wxT("</Platform>"));
        line(wxT("\t\t</ProjectConfiguration>"));
    }
    line(wxT("\t</ItemGroup>"));
    return text;
}
}  // namespace

wxString wbConfigDataTemplateVCProject::GetCompilerVersion(const wbConfigDataDocuments& configurations)
{
    wxString version = configurations.empty() || !configurations.front()
                           ? wxString()
                           : GetExpandedProperty(configurations.front(), wxT("Compiler version"));
    return version.empty() ? wxString(wxT("6")) : version;
}

double wbConfigDataTemplateVCProject::GetCompilerVersionNumber(const wbConfigDataDocuments& configurations)
{
    double number = 0;
    const wxString version = GetCompilerVersion(configurations);
    size_t end = 0;
    while (end < version.length() && (wxIsdigit(version[end]) || version[end] == wxT('.')))
        ++end;
    version.Left(end).ToCDouble(&number);
    return number;
}

wxString wbConfigDataTemplateVCProject::GetIdeConfigurationName(wbConfigDataDocument* configuration)
{
    const wxString platform = Raw(configuration, wxT("Processor type")).Contains(wxT("64-bit")) ? wxT("x64") : wxT("Win32");
    // The title without the kind's name, as the makefile kinds' identifiers.
    wxString name = configuration ? configuration->GetTitle() : wxString();
    if (name != GetName() && !GetName().empty())
        name.Replace(GetName(), wxEmptyString);
    name.Trim().Trim(false);
    return name + wxT("|") + platform;
}

wxString wbConfigDataTemplateVCProject::MakeProjectGuid(const wxString& projectName)
{
    // Two FNV-1a hashes of the name's UTF-8 bytes make the 128 bits.
    const wxScopedCharBuffer bytes = projectName.utf8_str();
    uint64_t first = 14695981039346656037ULL, second = 1099511628211ULL * 31;
    for (size_t i = 0; i < bytes.length(); ++i)
    {
        first = (first ^ uint8_t(bytes[i])) * 1099511628211ULL;
        second = (second ^ uint8_t(bytes[i])) * 1099511628211ULL + 0x9E3779B97F4A7C15ULL;
    }
    return wxString::Format(wxT("%08X-%04X-%04X-%04X-%04X%08X"), unsigned(first >> 32), unsigned((first >> 16) & 0xFFFF),
                            unsigned(first & 0xFFFF), unsigned(second >> 48), unsigned((second >> 32) & 0xFFFF),
                            unsigned(second & 0xFFFFFFFF));
}

wxString wbConfigDataTemplateVCProject::MakeConfigIdentifier(wbConfigDataDocument* configuration)
{
    const wxString id = GetIdeConfigurationName(configuration);
    if (configuration && GetExpandedProperty(configuration, wxT("Compiler version"), false) == wxT("6"))
    {
        pmProject* project = configuration->GetProject();
        return (project ? project->GetName() : wxString()) + wxT(" - ") + id.AfterFirst(wxT('|')) + wxT(" ") +
               id.BeforeLast(wxT('|'));
    }
    return id;
}

bool wbConfigDataTemplateVCProject::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                                     const wxString& raw, wxString& value)
{
    if (!configuration)
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    wxString version = Raw(configuration, wxT("Compiler version"));
    const wxString globalVersion = wbGetModelServices().GetGlobalDefault(wxT("VC++ version"));
    if (!globalVersion.empty())
        version.Replace(kAutoText, globalVersion);
    if (version.empty())
        version = wxT("10");
    double number = 0;
    version.BeforeFirst(wxT(' ')).ToCDouble(&number);
    const long integer = wxAtol(version);
    // Read only when a tool is searched: the bin path may itself be
    // settled here.
    auto search = [this, configuration](std::initializer_list<const wxChar*> tools) {
        const wxString binPath = GetExpandedProperty(configuration, wxT("Compiler bin path"), false);
        wxArrayString names;
        for (const wxChar* tool : tools)
            names.Add(tool);
        return FindFirstExistingFile(names, binPath);
    };
    // The command of a target: the tool and the project file, then what
    // the version's tool takes.
    auto command = [&](const wxString& target) {
        const wxString id = MakeConfigIdentifier(configuration);
        const wxString platform = id.AfterFirst(wxT('|'));
        wxString shortId = id;
        if (!platform.empty())
            shortId.Replace(wxT("|") + platform, wxEmptyString);
        wxString tool = GetExpandedProperty(configuration, wxT("Project make command"), true);
        if (target == wxT("Debug") && number >= 10)
            tool = search({wxT("VCExpress.exe"), wxT("msdev.exe"), wxT("vcbuild.exe"), wxT("devenv.com")});
        pmProject* project = configuration->GetProject();
        const wxString head = tool + wxT(" \"") + (project ? project->GetDataFolder() : wxString()) + wxT("\\") +
                              GetExpandedProperty(configuration, wxT("Project makefile"), true) + wxT("\" ");
        // The debugger opens the application's source first.
        const wxString appFile = project ? ApplicationFile(project, project->GetRootDocument()) : wxString();
        const wxString filePart = appFile.empty() ? wxString() : wxT(" /command File.Open ") + appFile;
        const bool at8 = version == wxT("8") || version == wxT("8 (Express)") ||
                         (target == wxT("Debug") ? number >= 9 : integer >= 9);
        if (number >= 10)
        {
            if (target == wxT("Debug"))
                return head + wxT(" /projectconfig \"") + id + wxT("\"");
            return head + wxT(" /t:") + target + wxT(" /p:Configuration=\"") + id.BeforeFirst(wxT('|')) +
                   wxT("\";Platform=\"") + id.AfterFirst(wxT('|')) + wxT("\";VisualStudioVersion=") + version +
                   (version.Contains(wxT(".")) ? wxT("") : wxT(".0"));
        }
        if (version == wxT("6"))
        {
            if (target == wxT("Debug"))
                return head + wxT("\" /useenv");
            return head + wxT("/make \"") + id + wxT("\" /useenv") +
                   (target == wxT("Rebuild") ? wxT(" /rebuild") : target == wxT("Clean") ? wxT(" /clean") : wxT(""));
        }
        if (version == wxT("7") || version == wxT("7.1"))
        {
            if (target == wxT("Debug"))
                return head + wxT(" /projectconfig \"") + shortId + wxT("\"") + filePart + wxT(" /command Debug.StepOver");
            return head + wxT("/") + target.Lower() + wxT(" \"") + shortId + wxT("\"");
        }
        if (at8)
        {
            if (target == wxT("Debug"))
                return head + wxT(" /projectconfig \"") + id + wxT("\"") + filePart + wxT(" /command Debug.StepOver");
            if (target == wxT("Build"))
                return head +
                       (GetExpandedProperty(configuration, wxT("Project make command"), false).Contains(wxT("vcbuild.exe"))
                            ? wxT("")
                            : wxT("/build ")) +
                       wxT("\"") + id + wxT("\"");
            return head + wxT("/") + target.Lower() + wxT(" \"") + id + wxT("\"");
        }
        return head;
    };
    wxString text;
    if (name == wxT("Make command"))
        text = wxT("nmake /nologo");
    else if (name == wxT("Project make command"))
    {
        if (number >= 10)
            text = wxT("MSBuild.exe");
        else
        {
            text = search({wxT("msdev.exe"), wxT("vcbuild.exe"), wxT("devenv.com")});
            if (text.empty())
                text = wxT("msdev.exe");
        }
    }
    else if (name == wxT("Compiler version"))
    {
        value = version;
        value.Replace(kAutoText, wxEmptyString);
        return true;
    }
    else if (name == wxT("Optimizations") && version != wxT("6"))
        text = Raw(configuration, wxT("Build mode")) == wxT("Debug") ? wxT("0") : wxT("1");
    else if (name == wxT("Project build command"))
        text = command(wxT("Build"));
    else if (name == wxT("Project rebuild command"))
        text = command(wxT("Rebuild"));
    else if (name == wxT("Project clean command"))
        text = command(wxT("Clean"));
    else if (name == wxT("Project debug command"))
        text = command(wxT("Debug"));
    else if (name == wxT("CFG"))
        text = wxT("VS") + version;
    else if (name == wxT("wxWidgets build path"))
        text = IsWxVersionAtLeast(configuration, 25) ? wxT("%wxWidgets location%/build/msw")
                                                      : wxT("%wxWidgets location%/src/msw");
    else
        return wbConfigDataTemplateVC::ResolveAutoValue(configuration, name, raw, value);
    value = raw;
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateVCProject::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                                     const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const wxString version = GetCompilerVersion(configurations);
    const wxString plain = version.BeforeFirst(wxT(' '));
    long number = 0;
    const bool whole = plain.ToLong(&number);
    const bool edition = version == plain || version == plain + wxT(" (Express)");
    if ((whole && number >= 10 && number <= 12 && edition) || (whole && number > 12))
        return WriteVCXProj(project, configurations, makefilePath);
    if (whole && (number == 8 || number == 9) && edition)
        return WriteVCProj2005(project, configurations, makefilePath);
    if (version == wxT("6"))
        return WriteDSP(project, configurations, makefilePath);
    if (version == wxT("7") || version == wxT("7.1"))
        return WriteVCProj(project, configurations, makefilePath);
    wxLogError(_("No project file is known for the Visual C++ version \"%s\"."), version);
    return false;
}

bool wbConfigDataTemplateVCProject::WriteVCXProj(pmProject* project, const wbConfigDataDocuments& configurations,
                                                 const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const ProjectFiles files = StartProject(*this, configurations, makefilePath, wxT(".vcxproj"));
    const wxString guid = MakeProjectGuid(files.name);
    auto relative = [&](const wxString& path) { return Backslashed(MakeRelativePath(project, path, makefilePath)); };

    bool written = true;
    // --- the solution ---
    if (WantsSolution(files.makefileConfiguration))
    {
        wxString format = wxT("??.00");
        wxString year = wxT("14");
        static const struct
        {
            int number;
            const wxChar* format;
            const wxChar* year;
        } headers[] = {{10, wxT("11.00"), wxT("2010")}, {11, wxT("11.00"), wxT("2012")}, {12, wxT("12.00"), wxT("2013")},
                       {14, wxT("12.00"), wxT("15")},   {15, wxT("12.00"), wxT("15")},   {16, wxT("12.00"), wxT("16")},
                       {17, wxT("12.00"), wxT("17")},   {18, wxT("12.00"), wxT("18")},   {19, wxT("12.00"), wxT("19")}};
        for (const auto& header : headers)
            if (header.number == files.number)
            {
                format = header.format;
                year = header.year;
            }
        written = WriteMSBuildSolution(*this, files, guid, configurations, format, files.edition, year);
    }

    // --- the project ---
    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    text += ProjectFileStart(*this, configurations);
    line(wxT("\t<PropertyGroup Label=\"Globals\">"));
    line(wxString::Format(wxT("\t\t<VCProjectVersion>%.1f</VCProjectVersion>"), double(files.number)));
    line(wxT("\t\t<ProjectGuid>{") + guid + wxT("}</ProjectGuid>"));
    line(wxT("\t\t<Keyword>Win32Proj</Keyword>"));
    line(wxT("\t\t<WindowsTargetPlatformVersion>10.0</WindowsTargetPlatformVersion>"));
    line(wxT("\t</PropertyGroup>"));
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.Default.props\" />"));
    int toolset = files.number * 10;
    if (files.number == 15)
        toolset = 141;
    else if (files.number == 16)
        toolset = 142;
    else if (files.number == 17)
        toolset = 143;
    else if (files.number == 18)
        toolset = 145;
    else if (files.number == 19)
        toolset = 146;
    for (wbConfigDataDocument* configuration : configurations)
    {
        const wxString id = GetIdeConfigurationName(configuration);
        const bool debug = GetExpandedProperty(configuration, wxT("Build mode"), false) == wxT("Debug");
        line(wxT("\t<PropertyGroup ") + Condition(id) + wxT(" Label=\"Configuration\">"));
        line(wxT("\t\t<Configuration>") + Xml(id.BeforeLast(wxT('|'))) + wxT("</Configuration>"));
        line(wxT("\t\t<ConfigurationType>Application</ConfigurationType>"));
        if (debug)
            line(wxT("\t\t<UseDebugLibraries>true</UseDebugLibraries>"));
        else
        {
            line(wxT("\t\t<UseDebugLibraries>false</UseDebugLibraries>"));
            line(wxT("\t\t<WholeProgramOptimization>true</WholeProgramOptimization>"));
        }
        line(Raw(configuration, wxT("Unicode mode")) == wxT("Unicode") ? wxT("\t\t<CharacterSet>Unicode</CharacterSet>")
                                                                       : wxT("\t\t<CharacterSet>MultiByte</CharacterSet>"));
        line(wxString::Format(wxT("\t\t<PlatformToolset>v%d</PlatformToolset>"), toolset));
        line(wxT("\t</PropertyGroup>"));
    }
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.props\" />"));
    line(wxT("\t<ImportGroup Label=\"ExtensionSettings\">"));
    line(wxT("\t</ImportGroup>"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        line(wxT("\t<ImportGroup Label=\"PropertySheets\" ") + Condition(GetIdeConfigurationName(configuration)) + wxT(">"));
        line(wxT("\t\t<Import Project=\"$(UserRootDir)\\Microsoft.Cpp.$(Platform).user.props\" "
                 "Condition=\"exists('$(UserRootDir)\\Microsoft.Cpp.$(Platform).user.props')\" "
                 "Label=\"LocalAppDataPlatform\" />"));
        line(wxT("\t</ImportGroup>"));
    }
    line(wxT("\t<PropertyGroup Label=\"UserMacros\" />"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        auto value = [this, configuration](const wxChar* name) { return GetExpandedProperty(configuration, name, false); };
        wxString output = value(wxT("Output path")), objects = value(wxT("Objects path"));
        if (output.empty())
            output = wxT(".");
        if (objects.empty())
            objects = wxT(".");
        line(wxT("\t<PropertyGroup ") + Condition(GetIdeConfigurationName(configuration)) + wxT(">"));
        line(value(wxT("Build mode")) == wxT("Debug") ? wxT("\t\t<LinkIncremental>true</LinkIncremental>")
                                                      : wxT("\t\t<LinkIncremental>false</LinkIncremental>"));
        if (!configuration->GetProperties().GetPropertyBool(wxT("Generate manifest")))
            line(wxT("\t\t<EmbedManifest>false</EmbedManifest>"));
        line(wxT("\t\t<OutDir>") + Xml(output) + wxT("\\</OutDir>"));
        line(wxT("\t\t<IntDir>") + Xml(objects) + wxT("\\</IntDir>"));
        line(wxT("\t</PropertyGroup>"));
    }
    for (wbConfigDataDocument* configuration : configurations)
    {
        auto value = [this, configuration](const wxChar* name) { return GetExpandedProperty(configuration, name, false); };
        const bool debug = value(wxT("Build mode")) == wxT("Debug");
        const wxString warnings = value(wxT("Warnings"));
        wxString level = wxT("4");
        for (const wxChar* each : {wxT("3"), wxT("2"), wxT("1"), wxT("0")})
            if (warnings == wxString(wxT("/W")) + each)
                level = each;
        wxString definitions = value(wxT("Preprocessor flags"));
        definitions.Replace(wxT("  "), wxT(" "));
        definitions.Replace(wxT(" "), wxT(";"));
        definitions.Replace(wxT("/D"), wxT(""));
        const wxString includes =
            ReplaceList(value(wxT("Include path")) + wxT(";") + value(wxT("Compiler include path")), *this, configuration);
        const bool isStatic = Raw(configuration, wxT("Runtime linking")) == wxT("Static");
        const wxString runtime = isStatic ? (debug ? wxT("MultiThreadedDebug") : wxT("MultiThreaded"))
                                          : (debug ? wxT("MultiThreadedDebugDLL") : wxT("MultiThreadedDLL"));
        const wxString libraryFolders =
            ReplaceList(value(wxT("Library path")) + wxT(";") + value(wxT("Compiler lib path")), *this, configuration);
        wxString libraries = value(wxT("Libraries"));
        libraries.Replace(wxT(","), wxT(";"));
        libraries.Replace(wxT(" "), wxT(";"));
        if (!libraries.empty())
            libraries += wxT(";");
        const wxString resourceIncludes =
            ReplaceList(value(wxT("Resource path")) + wxT(",") + value(wxT("Compiler include path")), *this, configuration);
        line(wxT("\t<ItemDefinitionGroup ") + Condition(GetIdeConfigurationName(configuration)) + wxT(">"));
        line(wxT("\t\t<ClCompile>"));
        line(wxT("\t\t\t<PrecompiledHeader>NotUsing</PrecompiledHeader>"));
        line(wxT("\t\t\t<WarningLevel>Level") + level + wxT("</WarningLevel>"));
        if (debug)
            line(wxT("\t\t\t<Optimization>Disabled</Optimization>"));
        else
        {
            line(wxT("\t\t\t<Optimization>MaxSpeed</Optimization>"));
            line(wxT("\t\t\t<FunctionLevelLinking>true</FunctionLevelLinking>"));
            line(wxT("\t\t\t<IntrinsicFunctions>true</IntrinsicFunctions>"));
        }
        line(wxT("\t\t\t<PreprocessorDefinitions>") + Xml(definitions) + wxT(";%(PreprocessorDefinitions)</PreprocessorDefinitions>"));
        line(wxT("\t\t\t<AdditionalOptions>") + Xml(value(wxT("Extra compile flags"))) +
             wxT(" %(AdditionalOptions)</AdditionalOptions>"));
        line(wxT("\t\t\t<AdditionalIncludeDirectories>") + Xml(includes) + wxT("</AdditionalIncludeDirectories>"));
        line(wxT("\t\t\t<RuntimeLibrary>") + runtime + wxT("</RuntimeLibrary>"));
        line(wxT("\t\t</ClCompile>"));
        line(wxT("\t\t<Link>"));
        line(Raw(configuration, wxT("GUI mode")) == wxT("Console") ? wxT("\t\t\t<SubSystem>Console</SubSystem>")
                                                                   : wxT("\t\t\t<SubSystem>Windows</SubSystem>"));
        line(wxT("\t\t\t<GenerateDebugInformation>true</GenerateDebugInformation>"));
        if (!debug)
        {
            line(wxT("\t\t\t<EnableCOMDATFolding>true</EnableCOMDATFolding>"));
            line(wxT("\t\t\t<OptimizeReferences>true</OptimizeReferences>"));
        }
        line(wxT("\t\t\t<AdditionalLibraryDirectories>") + Xml(libraryFolders) + wxT("</AdditionalLibraryDirectories>"));
        line(wxT("\t\t\t<AdditionalDependencies>") + Xml(libraries) + wxT("%(AdditionalDependencies)</AdditionalDependencies>"));
        // The configuration's own linker switches reach the linker.
        line(wxT("\t\t\t<AdditionalOptions>") + Xml(value(wxT("Linker flags"))) +
             wxT(" %(AdditionalOptions)</AdditionalOptions>"));
        line(Raw(configuration, wxT("Processor type")).Contains(wxT("64-bit"))
                 ? wxT("\t\t\t<TargetMachine>MachineX64</TargetMachine>")
                 : wxT("\t\t\t<TargetMachine>MachineX86</TargetMachine>"));
        line(wxT("\t\t</Link>"));
        line(wxT("\t\t<ResourceCompile>"));
        line(wxT("\t\t\t<AdditionalIncludeDirectories>") + Xml(resourceIncludes) + wxT("</AdditionalIncludeDirectories>"));
        line(wxT("\t\t\t<PreprocessorDefinitions>") + Xml(definitions) + wxT(";%(PreprocessorDefinitions)</PreprocessorDefinitions>"));
        line(wxT("\t\t</ResourceCompile>"));
        static const struct
        {
            const wxChar* setting;
            const wxChar* element;
        } events[] = {{wxT("Pre-build command"), wxT("PreBuildEvent")},
                      {wxT("Pre-link command"), wxT("PreLinkEvent")},
                      {wxT("Post-build command"), wxT("PostBuildEvent")}};
        for (const auto& event : events)
        {
            const wxString command = value(event.setting);
            if (command.empty())
                continue;
            line(wxT("\t\t<") + wxString(event.element) + wxT(">"));
            line(wxT("\t\t\t<Command>") + Xml(command) + wxT("</Command>"));
            line(wxT("\t\t</") + wxString(event.element) + wxT(">"));
        }
        line(wxT("\t</ItemDefinitionGroup>"));
    }
    const wxArrayString headers = HeaderFiles(*this, project);
    wxArrayString sources;
    GetSourceFileList(project, sources);
    line(wxT("\t<ItemGroup>"));
    for (const wxString& header : headers)
        line(wxT("\t\t<ClInclude Include=\"") + Xml(relative(header)) + wxT("\" />"));
    line(wxT("\t</ItemGroup>"));
    line(wxT("\t<ItemGroup>"));
    for (const wxString& source : sources)
        line(wxT("\t\t<ClCompile Include=\"") + Xml(relative(source)) + wxT("\" />"));
    line(wxT("\t</ItemGroup>"));
    line(wxT("\t<ItemGroup>"));
    line(wxT("\t\t<ResourceCompile Include=\"") + Xml(relative(GetResourceScriptPath(project))) + wxT("\" />"));
    line(wxT("\t</ItemGroup>"));
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets\" />"));
    line(wxT("\t<ImportGroup Label=\"ExtensionTargets\">"));
    line(wxT("\t</ImportGroup>"));
    line(wxT("</Project>"));
    return WriteMSBuildFile(files.project, text) && written;
}

namespace
{
// The ".vcproj" of Visual C++ 2005 and 2008 (modern) or 2002 and 2003:
// one block for every configuration, then the files.
wxString VCProjText(wbConfigDataTemplateVCProject& kind, pmProject* project, const wbConfigDataDocuments& configurations,
                    const wxString& makefilePath, const wxString& projectName, const wxString& guid,
                    const wxString& version, bool modern, const wxArrayString& platforms)
{
    auto relative = [&](const wxString& path) {
        return Backslashed(kind.MakeRelativePath(project, path, makefilePath));
    };
    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    auto attribute = [&line](const wxChar* name, const wxString& value, const wxChar* end = wxT("")) {
        line(wxT("\t\t\t\t") + wxString(name) + wxT("=\"") + Xml(value) + wxT("\"") + end);
    };
    auto tool = [&line](const wxChar* name) {
        line(wxT("\t\t\t<Tool"));
        line(wxT("\t\t\t\tName=\"") + wxString(name) + wxT("\"/>"));
    };
    line(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    line(wxT("<VisualStudioProject"));
    line(wxT("\tProjectType=\"Visual C++\""));
    line(wxT("\tVersion=\"") + version + wxT("\""));
    if (modern)
    {
        line(wxT("\tName=\"") + Xml(projectName) + wxT("\""));
        line(wxT("\tProjectGUID=\"") + guid + wxT("\">"));
    }
    else
        line(wxT("\tName=\"") + Xml(projectName) + wxT("\">"));
    line(wxT("\t<Platforms>"));
    for (const wxString& platform : platforms)
    {
        line(wxT("\t\t<Platform"));
        line(wxT("\t\t\tName=\"") + platform + wxT("\"/>"));
    }
    line(wxT("\t</Platforms>"));
    if (modern)
    {
        line(wxT("\t<ToolFiles>"));
        line(wxT("\t</ToolFiles>"));
    }
    line(wxT("\t<Configurations>"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        auto value = [&kind, configuration](const wxChar* name) { return kind.GetExpandedProperty(configuration, name, false); };
        auto withLocation = [&](wxString text) {
            text.Replace(wxT("$(WXWIN)"), value(wxT("wxWidgets location")));
            return text;
        };
        const wxString id = kind.GetIdeConfigurationName(configuration);
        const wxString mode = value(wxT("Build mode"));
        const bool debug = mode == wxT("Debug");
        const bool release = mode == wxT("Release");
        wxString output = value(wxT("Output path")), objects = value(wxT("Objects path"));
        if (output.empty())
            output = wxT(".");
        if (objects.empty())
            objects = wxT(".");
        wxString base = value(wxT("Executable name"));
        StripFileExtension(base);
        wxString extra = value(wxT("Extra compile flags"));
        if (kind.IsWxVersionAtLeast(configuration, 25) && Raw(configuration, wxT("Use exceptions")) == wxT("Yes"))
            extra += wxT(" /EHsc");
        wxString definitions = value(wxT("Preprocessor flags"));
        definitions.Replace(wxT("  "), wxT(" "));
        definitions.Replace(wxT(" "), wxT(","));
        definitions.Replace(wxT("/D"), wxT(""));
        const bool dynamic = Raw(configuration, wxT("Runtime linking")) == wxT("Dynamic");
        const wxString runtime = debug ? (dynamic ? wxT("3") : wxT("1")) : (dynamic ? wxT("2") : wxT("0"));
        const wxString warnings = value(wxT("Warnings"));
        wxString level = wxT("4");
        for (const wxChar* each : {wxT("3"), wxT("2"), wxT("1"), wxT("0")})
            if (warnings == wxString(wxT("/W")) + each)
                level = each;
        const wxString gui = Raw(configuration, wxT("GUI mode"));
        const wxString subsystem = gui == wxT("Console") || gui == wxT("GUI with console") ? wxT("1") : wxT("2");
        // 2002 and 2003 find the compiler's own folders themselves.
        const wxString compilerIncludes = modern ? wxT(",") + value(wxT("Compiler include path")) : wxString();
        const wxString compilerLibraries = modern ? wxT(",") + value(wxT("Compiler lib path")) : wxString();
        wxString resources = withLocation(value(wxT("Resource path")) + compilerIncludes);
        resources.Replace(wxT(","), wxT(";"));

        line(wxT("\t\t<Configuration"));
        line(wxT("\t\t\tName=\"") + Xml(id) + wxT("\""));
        line(wxT("\t\t\tOutputDirectory=\"") + Xml(output) + wxT("\""));
        line(wxT("\t\t\tIntermediateDirectory=\"") + Xml(objects) + wxT("\""));
        line(wxT("\t\t\tConfigurationType=\"1\""));
        line(wxT("\t\t\tUseOfMFC=\"0\""));
        line(wxT("\t\t\tATLMinimizesCRunTimeLibraryUsage=\"FALSE\">"));
        line(wxT("\t\t\t<Tool"));
        line(wxT("\t\t\t\tName=\"VCCLCompilerTool\""));
        attribute(wxT("AdditionalOptions"), extra);
        attribute(wxT("Optimization"), value(wxT("Optimizations")));
        if (release)
            line(wxT("\t\t\t\tInlineFunctionExpansion=\"1\""));
        attribute(wxT("AdditionalIncludeDirectories"),
                  withLocation(value(wxT("Include path")) + compilerIncludes));
        attribute(wxT("PreprocessorDefinitions"), definitions);
        if (release)
            line(wxT("\t\t\t\tStringPooling=\"TRUE\""));
        if (debug)
            line(wxT("\t\t\t\tBasicRuntimeChecks=\"3\""));
        line(wxT("\t\t\t\tRuntimeLibrary=\"") + runtime + wxT("\""));
        if (release)
            line(wxT("\t\t\t\tEnableFunctionLevelLinking=\"TRUE\""));
        line(wxT("\t\t\t\tRuntimeTypeInfo=\"TRUE\""));
        attribute(wxT("PrecompiledHeaderFile"), objects + wxT("\\") + base + wxT(".pch"));
        attribute(wxT("AssemblerListingLocation"), objects + wxT("/"));
        attribute(wxT("ObjectFile"), objects + wxT("/"));
        attribute(wxT("ProgramDataBaseFileName"), objects + wxT("\\") + base + wxT(".pdb"));
        line(wxT("\t\t\t\tWarningLevel=\"") + level + wxT("\""));
        line(wxT("\t\t\t\tSuppressStartupBanner=\"TRUE\""));
        if (debug)
            line(wxT("\t\t\t\tDebugInformationFormat=\"3\""));
        line(wxT("\t\t\t\tCompileAs=\"0\"/>"));
        tool(wxT("VCCustomBuildTool"));
        if (modern)
        {
            tool(wxT("VCXMLDataGeneratorTool"));
            tool(wxT("VCManagedResourceCompilerTool"));
        }
        line(wxT("\t\t\t<Tool"));
        line(wxT("\t\t\t\tName=\"VCLinkerTool\""));
        attribute(wxT("AdditionalOptions"), value(wxT("Linker flags")));
        attribute(wxT("AdditionalDependencies"), value(wxT("Libraries")));
        attribute(wxT("OutputFile"), output + wxT("\\") + base + wxT(".exe"));
        if (modern && !configuration->GetProperties().GetPropertyBool(wxT("Generate manifest")))
            line(wxT("\t\t\t\tGenerateManifest=\"false\""));
        line(wxT("\t\t\t\tLinkIncremental=\"0\""));
        line(wxT("\t\t\t\tSuppressStartupBanner=\"TRUE\""));
        attribute(wxT("AdditionalLibraryDirectories"),
                  withLocation(value(wxT("Library path")) + compilerLibraries));
        if (debug)
            line(wxT("\t\t\t\tGenerateDebugInformation=\"TRUE\""));
        if (!value(wxT("Ignore libraries")).empty())
            attribute(wxT("IgnoreDefaultLibraryNames"), value(wxT("Ignore libraries")));
        attribute(wxT("ProgramDatabaseFile"), output + wxT("\\") + base + wxT(".pdb"));
        line(wxT("\t\t\t\tSubSystem=\"") + subsystem + wxT("\"/>"));
        line(wxT("\t\t\t<Tool"));
        line(wxT("\t\t\t\tName=\"VCMIDLTool\""));
        attribute(wxT("PreprocessorDefinitions"), definitions);
        line(wxT("\t\t\t\tMkTypLibCompatible=\"TRUE\""));
        line(wxT("\t\t\t\tSuppressStartupBanner=\"TRUE\""));
        line(wxT("\t\t\t\tTargetEnvironment=\"1\""));
        attribute(wxT("TypeLibraryName"), output + wxT("\\") + base + wxT(".tlb"), wxT("/>"));
        static const struct
        {
            const wxChar* tool;
            const wxChar* setting;
        } events[] = {{wxT("VCPostBuildEventTool"), wxT("Post-build command")},
                      {wxT("VCPreBuildEventTool"), wxT("Pre-build command")},
                      {wxT("VCPreLinkEventTool"), wxT("Pre-link command")}};
        for (const auto& event : events)
        {
            line(wxT("\t\t\t<Tool"));
            line(wxT("\t\t\t\tName=\"") + wxString(event.tool) + wxT("\""));
            const wxString command = value(event.setting);
            if (!command.empty())
                attribute(wxT("CommandLine"), command);
            line(wxT("\t\t\t/>"));
        }
        if (modern)
        {
            tool(wxT("VCALinkTool"));
            tool(wxT("VCManifestTool"));
            tool(wxT("VCXDCMakeTool"));
            line(wxT("\t\t\t<Tool"));
            line(wxT("\t\t\t\tName=\"VCBscMakeTool\""));
            line(wxT("\t\t\t\tSuppressStartupBanner=\"true\""));
            attribute(wxT("OutputFile"), output + wxT("\\") + base + wxT(".bsc"), wxT("/>"));
            tool(wxT("VCFxCopTool"));
            tool(wxT("VCAppVerifierTool"));
        }
        line(wxT("\t\t\t<Tool"));
        line(wxT("\t\t\t\tName=\"VCResourceCompilerTool\""));
        attribute(wxT("PreprocessorDefinitions"), definitions);
        line(wxT("\t\t\t\tCulture=\"1033\""));
        attribute(wxT("AdditionalIncludeDirectories"), resources, wxT("/>"));
        tool(wxT("VCWebServiceProxyGeneratorTool"));
        tool(wxT("VCWebDeploymentTool"));
        line(wxT("\t\t</Configuration>"));
    }
    line(wxT("\t</Configurations>"));
    if (modern)
    {
        line(wxT("\t<References>"));
        line(wxT("\t</References>"));
    }
    line(wxT("\t<Files>"));
    auto files = [&](const wxChar* filter, const wxArrayString& paths) {
        line(wxT("\t\t<Filter"));
        line(wxT("\t\t\tName=\"") + wxString(filter) + wxT("\""));
        line(wxT("\t\t\tFilter=\"\">"));
        for (const wxString& path : paths)
        {
            line(wxT("\t\t\t<File"));
            line(wxT("\t\t\t\tRelativePath=\"") + Xml(relative(path)) + wxT("\">"));
            line(wxT("\t\t\t</File>"));
        }
        line(wxT("\t\t</Filter>"));
    };
    wxArrayString sources;
    kind.GetSourceFileList(project, sources);
    sources.Add(kind.GetResourceScriptPath(project));
    files(wxT("Source Files"), sources);
    files(wxT("Header Files"), HeaderFiles(kind, project));
    line(wxT("\t</Files>"));
    line(wxT("\t<Globals>"));
    line(wxT("\t</Globals>"));
    line(wxT("</VisualStudioProject>"));
    return text;
}

}  // namespace

bool wbConfigDataTemplateVCProject::WriteVCXProjVCBuild(pmProject* project, const wbConfigDataDocuments& configurations,
                                                        const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const ProjectFiles files = StartProject(*this, configurations, makefilePath, wxT(".vcxproj"));
    const wxString guid = MakeProjectGuid(files.name);
    auto relative = [&](const wxString& path) { return Backslashed(MakeRelativePath(project, path, makefilePath)); };

    bool written = true;
    if (WantsSolution(files.makefileConfiguration))
    {
        written = WriteMSBuildSolution(*this, files, guid, configurations, files.number >= 12 ? wxT("12.00") : wxT("11.00"),
                                       files.edition, wxString::Format(wxT("%d"), files.number));
    }

    // A makefile project: the IDE runs the configuration's own commands
    // instead of compiling the files itself.
    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    text += ProjectFileStart(*this, configurations);
    line(wxT("\t<PropertyGroup Label=\"Globals\">"));
    line(wxT("\t\t<ProjectGuid>{") + guid + wxT("}</ProjectGuid>"));
    line(wxT("\t\t<Keyword>MakeFileProj</Keyword>"));
    line(wxT("\t</PropertyGroup>"));
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.Default.props\" />"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        line(wxT("\t<PropertyGroup ") + Condition(GetIdeConfigurationName(configuration)) + wxT(" Label=\"Configuration\">"));
        line(wxT("\t\t<ConfigurationType>Makefile</ConfigurationType>"));
        line(wxT("\t</PropertyGroup>"));
    }
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.props\" />"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        auto value = [this, configuration](const wxChar* name) { return GetExpandedProperty(configuration, name, false); };
        wxString output = value(wxT("Output path"));
        if (output.empty())
            output = wxT(".");
        wxString program = value(wxT("Executable name"));
        StripFileExtension(program);
        line(wxT("\t<PropertyGroup ") + Condition(GetIdeConfigurationName(configuration)) + wxT(">"));
        line(wxT("\t\t<NMakeBuildCommandLine>") + Xml(GetBuildCommand(project, configuration, false)) +
             wxT("</NMakeBuildCommandLine>"));
        line(wxT("\t\t<NMakeReBuildCommandLine>") + Xml(GetBuildCommand(project, configuration, true)) +
             wxT("</NMakeReBuildCommandLine>"));
        line(wxT("\t\t<NMakeCleanCommandLine>") + Xml(GetCleanCommand(project, configuration)) +
             wxT("</NMakeCleanCommandLine>"));
        line(wxT("\t\t<NMakeOutput>") + Xml(output + wxT("\\") + program + wxT(".exe")) + wxT("</NMakeOutput>"));
        line(wxT("\t</PropertyGroup>"));
    }
    line(wxT("\t<ItemGroup>"));
    wxArrayString sources;
    GetSourceFileList(project, sources);
    for (const wxString& source : sources)
        line(wxT("\t\t<None Include=\"") + Xml(relative(source)) + wxT("\" />"));
    for (const wxString& header : HeaderFiles(*this, project))
        line(wxT("\t\t<None Include=\"") + Xml(relative(header)) + wxT("\" />"));
    line(wxT("\t</ItemGroup>"));
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.targets\" />"));
    line(wxT("</Project>"));
    return WriteMSBuildFile(files.project, text) && written;
}

bool wbConfigDataTemplateVCProject::WriteVCProj(pmProject* project, const wbConfigDataDocuments& configurations,
                                                const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const ProjectFiles files = StartProject(*this, configurations, makefilePath, wxT(".vcproj"));
    const wxString version = GetCompilerVersion(configurations);
    const bool v71 = version == wxT("7.1");
    const wxString guid = wxT("{") + MakeProjectGuid(files.name) + wxT("}");

    bool written = true;
    if (WantsSolution(files.makefileConfiguration))
    {
        wxString solution;
        auto line = [&solution](const wxString& content) { solution += content + wxT("\r\n"); };
        line(wxString(wxT("Microsoft Visual Studio Solution File, Format Version ")) + (v71 ? wxT("8.00") : wxT("7.00")));
        line(wxT("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"") + files.name + wxT("\", \"") +
             files.name + wxT(".vcproj\", \"") + guid + wxT("\""));
        if (v71)
        {
            line(wxT("\tProjectSection(ProjectDependencies) = postProject"));
            line(wxT("\tEndProjectSection"));
        }
        line(wxT("EndProject"));
        line(wxT("Global"));
        line(wxT("\tGlobalSection(SolutionConfiguration) = preSolution"));
        // The IDE names a configuration without its platform here.
        auto shortId = [this](wbConfigDataDocument* configuration) {
            const wxString id = GetIdeConfigurationName(configuration);
            wxString text = id;
            text.Replace(wxT("|") + id.AfterFirst(wxT('|')), wxEmptyString);
            return text;
        };
        for (size_t index = 0; index < configurations.size(); ++index)
            line(v71 ? wxT("\t\t") + shortId(configurations[index]) + wxT(" = ") + shortId(configurations[index])
                     : wxString::Format(wxT("\t\tConfigName.%u = "), unsigned(index)) + shortId(configurations[index]));
        line(wxT("\tEndGlobalSection"));
        if (!v71)
        {
            line(wxT("\tGlobalSection(ProjectDependencies) = postSolution"));
            line(wxT("\tEndGlobalSection"));
        }
        line(wxT("\tGlobalSection(ProjectConfiguration) = postSolution"));
        for (wbConfigDataDocument* configuration : configurations)
        {
            const wxString id = GetIdeConfigurationName(configuration);
            line(wxT("\t\t") + guid + wxT(".") + shortId(configuration) + wxT(".ActiveCfg = ") + id);
            line(wxT("\t\t") + guid + wxT(".") + shortId(configuration) + wxT(".Build.0 = ") + id);
        }
        for (const wxChar* each : {wxT("\tEndGlobalSection"), wxT("\tGlobalSection(ExtensibilityGlobals) = postSolution"),
                                   wxT("\tEndGlobalSection"), wxT("\tGlobalSection(ExtensibilityAddIns) = postSolution"),
                                   wxT("\tEndGlobalSection"), wxT("EndGlobal")})
            line(each);
        written = WriteSolution(files.solution, solution, Encoding::Local);
    }

    // Visual C++ 2002 and 2003 know one platform only.
    wxArrayString platforms;
    platforms.Add(wxT("Win32"));
    const wxString text = VCProjText(*this, project, configurations, makefilePath, files.name, guid,
                                     v71 ? wxT("7.10") : wxT("7.00"), false, platforms);
    return WriteVCProjFile(files.project, text) && written;
}

bool wbConfigDataTemplateVCProject::WriteVCProj2005(pmProject* project, const wbConfigDataDocuments& configurations,
                                                    const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const ProjectFiles files = StartProject(*this, configurations, makefilePath, wxT(".vcproj"));
    const wxString guid = wxT("{") + MakeProjectGuid(files.name) + wxT("}");

    // --- the solution, which also gives the platforms ---
    wxString solution = files.number == 9 ? wxT("\r\nMicrosoft Visual Studio Solution File, Format Version 10.00\r\n# Visual ") +
                                          files.edition + wxT(" 2008\r\n")
                                    : wxT("\r\nMicrosoft Visual Studio Solution File, Format Version 9.00\r\n# Visual ") +
                                          files.edition + wxT(" 2005\r\n");
    solution += wxT("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"") + files.name + wxT("\", \"") +
                files.name + wxT(".vcproj\", \"") + guid + wxT("\"\r\n");
    solution += wxT("EndProject\r\nGlobal\r\n\tGlobalSection(SolutionConfiguration) = preSolution\r\n");
    wxArrayString platforms;
    int index = 0;
    for (wbConfigDataDocument* configuration : configurations)
        if (configuration->IsMakefileGenerationEnabled())
        {
            const wxString id = GetIdeConfigurationName(configuration);
            solution += wxString::Format(wxT("\t\tConfigName.%d = "), index++) + id + wxT("\r\n");
            if (platforms.Index(id.AfterFirst(wxT('|'))) == wxNOT_FOUND)
                platforms.Add(id.AfterFirst(wxT('|')));
        }
    solution += wxT("\tEndGlobalSection\r\nEndGlobal\r\n");
    bool written = true;
    if (WantsSolution(files.makefileConfiguration))
    {
        written = WriteSolution(files.solution, solution, Encoding::Utf8WithMark);
    }

    const wxString text = VCProjText(*this, project, configurations, makefilePath, files.name, guid,
                                     files.number == 9 ? wxT("9.00") : wxT("8.00"), true, platforms);
    return WriteVCProjFile(files.project, text) && written;
}

bool wbConfigDataTemplateVCProject::WriteDSP(pmProject* project, const wbConfigDataDocuments& configurations,
                                             const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    const wxString projectName = project ? project->GetName() : wxString();
    // Developer Studio names a configuration "<project> - <platform> <name>".
    auto identifier = [&](wbConfigDataDocument* configuration) {
        const wxString id = GetIdeConfigurationName(configuration);
        return projectName + wxT(" - ") + id.AfterFirst(wxT('|')) + wxT(" ") + id.BeforeLast(wxT('|'));
    };
    wbConfigDataDocument* makefileConfiguration = FindMakefileConfiguration(configurations);
    const wxString defaultId = makefileConfiguration ? identifier(makefileConfiguration) : wxString();
    auto relative = [&](const wxString& path) { return Backslashed(MakeRelativePath(project, path, makefilePath)); };

    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    line(wxT("# Microsoft Developer Studio Project File - Name=\"") + projectName + wxT("\" - Package Owner=<4>"));
    line(wxT("# Microsoft Developer Studio Generated Build File, Format Version 6.00"));
    line(wxT("# ** DO NOT EDIT **"));
    line(wxString());
    line(wxT("# TARGTYPE \"Win32 (x86) Application\" 0x0101"));
    line(wxString());
    line(wxT("CFG=") + defaultId);
    line(wxT("!MESSAGE This is not a valid makefile. To build this project using NMAKE,"));
    line(wxT("!MESSAGE use the Export Makefile command and run"));
    line(wxT("!MESSAGE "));
    line(wxT("!MESSAGE NMAKE /f \"") + projectName + wxT(".mak\"."));
    line(wxT("!MESSAGE "));
    line(wxT("!MESSAGE You can specify a configuration when running NMAKE"));
    line(wxT("!MESSAGE by defining the macro CFG on the command line. For example:"));
    line(wxT("!MESSAGE "));
    line(wxT("!MESSAGE NMAKE /f \"") + projectName + wxT(".mak\" CFG=\"") + defaultId + wxT("\""));
    line(wxT("!MESSAGE "));
    line(wxT("!MESSAGE Possible choices for configuration are:"));
    line(wxT("!MESSAGE "));
    for (wbConfigDataDocument* configuration : configurations)
        line(wxT("!MESSAGE \"") + identifier(configuration) + wxT("\" (based on \"Win32 (x86) Application\")"));
    line(wxT("!MESSAGE "));
    line(wxString());
    line(wxT("# Begin Project"));
    line(wxT("# PROP AllowPerConfigDependencies 0"));
    line(wxT("# PROP Scc_ProjName \"\""));
    line(wxT("# PROP Scc_LocalPath \"\""));
    line(wxT("CPP=cl.exe"));
    line(wxT("MTL=midl.exe"));
    line(wxT("RSC=rc.exe"));
    line(wxString());
    for (size_t index = 0; index < configurations.size(); ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) { return GetExpandedProperty(configuration, name, false); };
        const wxString location = value(wxT("wxWidgets location"));
        auto twoLists = [&](const wxChar* first, const wxChar* second, const wxChar* switchText) {
            wxString text = FormatPathList(value(first), switchText, true) + wxT(" ") +
                            FormatPathList(value(second), switchText, true);
            text.Replace(wxT("$(WXWIN)"), location);
            return text;
        };
        wxString output = value(wxT("Output path")), objects = value(wxT("Objects path"));
        if (output.empty())
            output = wxT(".");
        if (objects.empty())
            objects = wxT(".");
        wxString program = value(wxT("Executable name"));
        StripFileExtension(program);
        program += wxT(".exe");
        const wxString preprocessor = value(wxT("Preprocessor flags"));
        wxString linker = value(wxT("Linker flags"));
        if (!value(wxT("Ignore libraries")).empty())
            linker += wxT(" /NODEFAULTLIB:\"") + value(wxT("Ignore libraries")) + wxT("\"");
        const wxString debugLibraries = Raw(configuration, wxT("Build mode")) == wxT("Debug") ? wxT("1") : wxT("0");
        const wxString compiler = wxT("/nologo /FD /Fd\"") + output + wxT("\\") + projectName + wxT(".pdb\" ") +
                                  value(wxT("Optimizations")) + wxT(" ") + value(wxT("Warnings")) + wxT(" ") +
                                  value(wxT("Debug flags")) + wxT(" ") + preprocessor + wxT(" ") +
                                  value(wxT("Extra compile flags")) + wxT(" ") +
                                  twoLists(wxT("Include path"), wxT("Compiler include path"), wxT("/I "));
        const wxString resources = twoLists(wxT("Resource path"), wxT("Compiler include path"), wxT("/I "));
        const wxString link = value(wxT("Libraries")) + wxT(" ") +
                              twoLists(wxT("Library path"), wxT("Compiler lib path"), wxT("/libpath:")) + wxT(" ") +
                              linker + wxT(" /out:\"") + output + wxT("\\") + program + wxT("\"");
        line(wxString(index == 0 ? wxT("!IF") : wxT("!ELSEIF")) + wxT(" \"$(CFG)\" == \"") + identifier(configuration) +
             wxT("\""));
        line(wxString());
        for (const wxChar* prefix : {wxT("# PROP BASE "), wxT("# PROP ")})
        {
            line(prefix + wxString(wxT("Use_MFC 0")));
            line(prefix + wxString(wxT("Use_Debug_Libraries ")) + debugLibraries);
            line(prefix + wxString(wxT("Output_Dir \"")) + output + wxT("\""));
            line(prefix + wxString(wxT("Intermediate_Dir \"")) + objects + wxT("\""));
            line(prefix + wxString(wxT("Target_Dir \"\"")));
        }
        line(wxT("# ADD BASE CPP ") + compiler + wxT(" /c"));
        line(wxT("# ADD CPP ") + compiler + wxT(" /c"));
        line(wxT("# ADD BASE MTL /nologo ") + preprocessor + wxT(" /mktyplib203 /win32"));
        line(wxT("# ADD MTL /nologo ") + preprocessor + wxT(" /mktyplib203 /win32"));
        line(wxT("# ADD BASE RSC /l 0x405 ") + preprocessor + wxT(" ") + resources);
        line(wxT("# ADD RSC /l 0x405 ") + preprocessor + wxT(" ") + resources);
        line(wxT("BSC32=bscmake.exe"));
        line(wxT("# ADD BASE BSC32 /nologo"));
        line(wxT("# ADD BSC32 /nologo"));
        line(wxT("LINK32=link.exe"));
        line(wxT("# ADD BASE LINK32 ") + link);
        line(wxT("# ADD LINK32 ") + link);
        const wxString preLink = value(wxT("Pre-link command"));
        const wxString postBuild = value(wxT("Post-build command"));
        if (!preLink.empty() || !postBuild.empty())
        {
            line(wxT("# Begin Special Build Tool"));
            line(wxT("SOURCE=\"$(InputPath)\""));
            if (!postBuild.empty())
            {
                line(wxT("PostBuild_Desc=Post-build Commands"));
                line(wxT("PostBuild_Cmds=") + postBuild);
            }
            if (!preLink.empty())
            {
                line(wxT("PreLink_Desc=Pre-Link Commands"));
                line(wxT("PreLink_Cmds=") + preLink);
            }
            line(wxT("# End Special Build Tool"));
        }
        line(wxString());
    }
    line(wxT("!ENDIF"));
    line(wxString());
    line(wxT("# Begin Target"));
    line(wxString());
    for (wbConfigDataDocument* configuration : configurations)
        line(wxT("# Name \"") + identifier(configuration) + wxT("\""));
    auto group = [&](const wxChar* name, const wxArrayString& files) {
        line(wxT("# Begin Group \"") + wxString(name) + wxT("\""));
        line(wxString());
        line(wxT("# PROP Default_Filter \"\""));
        for (const wxString& file : files)
        {
            line(wxT("# Begin Source File"));
            line(wxString());
            line(wxT("SOURCE=\"") + relative(file) + wxT("\""));
            line(wxT("# End Source File"));
        }
        line(wxString());
        line(wxT("# End Group"));
    };
    wxArrayString sources;
    GetSourceFileList(project, sources);
    sources.Add(GetResourceScriptPath(project));
    group(wxT("Source Files"), sources);
    group(wxT("Header Files"), HeaderFiles(*this, project));
    line(wxT("# End Target"));
    line(wxT("# End Project"));
    line(wxString());
    if (!WriteOwnFile(makefilePath, text, "# Microsoft Developer Studio Project File",
                      _("%s is not a Developer Studio project file; it was left as it was."), Encoding::Local))
        return false;
    wxString workspace = makefilePath;
    StripFileExtension(workspace);
    workspace += wxT(".dsw");
    if (wxFileExists(workspace))
        return true;
    const wxString rule(wxT('#'), 79);
    wxString dsw;
    for (const wxString& each :
         {wxString(wxT("Microsoft Developer Studio Workspace File, Format Version 6.00")),
          wxString(wxT("# WARNING: DO NOT EDIT OR DELETE THIS WORKSPACE FILE!")), wxString(), rule,
          wxT("Project: \"") + projectName + wxT("\"=") + projectName + wxT(".dsp - Package Owner=<4>"), wxString(),
          wxString(wxT("Package=<5>")), wxString(wxT("{{{")), wxString(wxT("}}}")), wxString(),
          wxString(wxT("Package=<4>")), wxString(wxT("{{{")), wxString(wxT("}}}")), wxString(), rule})
        dsw += each + wxT("\r\n");
    if (!SafeSaveTextFileEx(workspace, dsw, wxEmptyString, 0, false))
    {
        wxLogError(_("Could not write to %s."), workspace);
        return false;
    }
    return true;
}
