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
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/proxy.h"

#include <cstdint>

namespace
{
const wxChar kMSBuildNamespace[] = wxT("http://schemas.microsoft.com/developer/msbuild/2003");

wxString Raw(wbConfigDataDocument* configuration, const wxChar* name)
{
    return configuration ? configuration->GetPropertyValue(name) : wxString();
}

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

wxString ReplaceList(wxString text, wbConfigDataTemplate& kind, wbConfigDataDocument* configuration)
{
    text.Replace(wxT("$(WXWIN)"), kind.GetExpandedProperty(configuration, wxT("wxWidgets location"), false));
    text.Replace(wxT(","), wxT(";"));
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

bool wbConfigDataTemplateVCProject::GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                                     const wxString& makefilePath)
{
    if (configurations.empty())
    {
        AskUser(_("Sorry, no configurations available for this compiler."), _("Makefile Generation"),
                wxOK | wxICON_EXCLAMATION);
        return false;
    }
    const wxString version = GetCompilerVersion(configurations);
    const wxString plain = version.BeforeFirst(wxT(' '));
    long number = 0;
    const bool whole = plain.ToLong(&number);
    if ((whole && number >= 10 && number <= 12 && (version == plain || version == plain + wxT(" (Express)"))) ||
        (whole && number > 12))
        return WriteVCXProj(project, configurations, makefilePath);
    wxLogError(_("Project files for Visual C++ %s are not written yet."), version);
    return false;
}

bool wbConfigDataTemplateVCProject::WriteVCXProj(pmProject* project, const wbConfigDataDocuments& configurations,
                                                 const wxString& makefilePath)
{
    if (configurations.empty())
    {
        AskUser(_("Sorry, no configurations available for this compiler."), _("Makefile Generation"),
                wxOK | wxICON_EXCLAMATION);
        return false;
    }
    wxString basePath = makefilePath;
    StripFileExtension(basePath);
    const wxString solutionPath = basePath + wxT(".sln");
    const wxString projectPath = basePath + wxT(".vcxproj");
    const wxString projectName = wxFileNameFromPath(basePath);
    const int number = int(GetCompilerVersionNumber(configurations));
    wbConfigDataDocument* makefileConfiguration = FindMakefileConfiguration(configurations);
    const wxString edition =
        makefileConfiguration &&
                GetExpandedProperty(makefileConfiguration, wxT("Project make command"), false).Contains(wxT("vcbuild.exe"))
            ? wxT("C++ Express")
            : wxT("Studio");
    const wxString guid = MakeProjectGuid(projectName);
    auto relative = [&](const wxString& path) { return Backslashed(MakeRelativePath(project, path, makefilePath)); };

    bool written = true;
    // --- the solution ---
    if (!makefileConfiguration || makefileConfiguration->GetProperties().GetPropertyBool(wxT("Enable .sln generation")))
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
            if (header.number == number)
            {
                format = header.format;
                year = header.year;
            }
        wxString text = wxT("\r\nMicrosoft Visual Studio Solution File, Format Version ") + format + wxT("\r\n# Visual ") +
                        edition + wxT(" ") + year + wxT("\r\n");
        text += wxT("Project(\"{8BC9CEB8-8B4A-11D0-8D11-00A0C91BC942}\") = \"") + projectName + wxT("\", \"") +
                projectName + wxT(".vcxproj\", \"{") + guid + wxT("}\"\r\n");
        text += wxT("EndProject\r\nGlobal\r\n\tGlobalSection(SolutionConfiguration) = preSolution\r\n");
        for (wbConfigDataDocument* configuration : configurations)
            if (configuration->IsMakefileGenerationEnabled())
            {
                const wxString id = GetIdeConfigurationName(configuration);
                text += wxT("\t\t") + id + wxT(" = ") + id + wxT("\r\n");
            }
        text += wxT("\tEndGlobalSection\r\nEndGlobal\r\n");
        if (!MayReplace(solutionPath, "Microsoft Visual Studio Solution File"))
        {
            wxLogError(_("%s is not a Visual Studio solution; it was left as it was."), solutionPath);
            written = false;
        }
        else
        {
            const wxScopedCharBuffer utf8 = text.utf8_str();
            const std::string bytes = std::string("\xEF\xBB\xBF") + std::string(utf8.data(), utf8.length());
            if (!WriteBytes(solutionPath, bytes))
            {
                wxLogError(_("Could not write to %s."), solutionPath);
                written = false;
            }
        }
    }

    // --- the project ---
    wxString text;
    auto line = [&text](const wxString& content) { text += content + wxT("\r\n"); };
    auto condition = [](const wxString& id) {
        return wxT("Condition=\"'$(Configuration)|$(Platform)'=='") + Xml(id) + wxT("'\"");
    };
    line(wxT("<?xml version=\"1.0\" encoding=\"UTF-8\"?>"));
    line(wxString(wxT("<Project DefaultTargets=\"Build\" ToolsVersion=\"4.0\" xmlns=\"")) + kMSBuildNamespace + wxT("\">"));
    line(wxT("\t<ItemGroup Label=\"ProjectConfigurations\">"));
    for (wbConfigDataDocument* configuration : configurations)
    {
        const wxString id = GetIdeConfigurationName(configuration);
        line(wxT("\t\t<ProjectConfiguration Include=\"") + Xml(id) + wxT("\">"));
        line(wxT("\t\t\t<Configuration>") + Xml(id.BeforeLast(wxT('|'))) + wxT("</Configuration>"));
        line(wxT("\t\t\t<Platform>") + Xml(id.AfterFirst(wxT('|'))) + wxT("</Platform>"));
        line(wxT("\t\t</ProjectConfiguration>"));
    }
    line(wxT("\t</ItemGroup>"));
    line(wxT("\t<PropertyGroup Label=\"Globals\">"));
    line(wxString::Format(wxT("\t\t<VCProjectVersion>%.1f</VCProjectVersion>"), double(number)));
    line(wxT("\t\t<ProjectGuid>{") + guid + wxT("}</ProjectGuid>"));
    line(wxT("\t\t<Keyword>Win32Proj</Keyword>"));
    line(wxT("\t\t<WindowsTargetPlatformVersion>10.0</WindowsTargetPlatformVersion>"));
    line(wxT("\t</PropertyGroup>"));
    line(wxT("\t<Import Project=\"$(VCTargetsPath)\\Microsoft.Cpp.Default.props\" />"));
    int toolset = number * 10;
    if (number == 15)
        toolset = 141;
    else if (number == 16)
        toolset = 142;
    else if (number == 17)
        toolset = 143;
    else if (number == 18)
        toolset = 145;
    else if (number == 19)
        toolset = 146;
    for (wbConfigDataDocument* configuration : configurations)
    {
        const wxString id = GetIdeConfigurationName(configuration);
        const bool debug = GetExpandedProperty(configuration, wxT("Build mode"), false) == wxT("Debug");
        line(wxT("\t<PropertyGroup ") + condition(id) + wxT(" Label=\"Configuration\">"));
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
        line(wxT("\t<ImportGroup Label=\"PropertySheets\" ") + condition(GetIdeConfigurationName(configuration)) + wxT(">"));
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
        line(wxT("\t<PropertyGroup ") + condition(GetIdeConfigurationName(configuration)) + wxT(">"));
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
        line(wxT("\t<ItemDefinitionGroup ") + condition(GetIdeConfigurationName(configuration)) + wxT(">"));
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
    wbDocumentPointers headerDocuments;
    CollectHeaderFiles(project, headerDocuments, nullptr);
    wxArrayString headers;
    for (pmDocument* document : headerDocuments)
    {
        auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
        headers.Add(elementDocument && elementDocument->GetElement()
                        ? elementDocument->GetElement()->GetPropertyString(wxT("Header filename"))
                        : document->GetFilename());
    }
    SortUnique(headers);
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
    if (!MayReplace(projectPath, "schemas.microsoft.com/developer/msbuild"))
    {
        wxLogError(_("%s is not an MSBuild project file; it was left as it was."), projectPath);
        return false;
    }
    if (!SafeSaveTextFileEx(projectPath, text, wxT("UTF-8"), 0, false))
    {
        wxLogError(_("Could not write to %s."), projectPath);
        return false;
    }
    return written;
}
