// The compiler kinds a project can build with. Each kind is one document
// template whose documents are build configurations; everything that
// depends on the compiler is asked of the kind through its virtual
// operations, found by the configuration's template name, never by testing
// the configuration itself.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <vector>

#include "framework/doctemplate.h"

class pmDocument;
class pmProject;
class pmProjectManager;
class wbConfigDataDocument;
class wbIntegrityErrorInstanceArray;

typedef std::vector<wbConfigDataDocument*> wbConfigDataDocuments;

// The integrity check a configuration finding belongs to: "Inconsistent
// configuration".
constexpr int wbINCONSISTENT_CONFIGURATION_CHECK = 17;
typedef std::vector<pmDocument*> wbDocumentPointers;

class wbConfigDataTemplate : public pmDocumentTemplate
{
public:
    wbConfigDataTemplate(wxClassInfo* documentClass = nullptr, wxClassInfo* viewClass = nullptr,
                         const wxString& name = wxEmptyString,
                         const wxString& typeName = wxEmptyString,
                         const wxString& extension = wxEmptyString);
    ~wbConfigDataTemplate() override;

    // --- the registry: every live template, in the order of construction ---
    // The first whose name equals the text exactly; null when none.
    static wbConfigDataTemplate* FindTemplate(const wxString& name);
    static const std::vector<wbConfigDataTemplate*>& GetTemplates();

    wxString GetName() const { return GetDescription(0); }
    // The manager the configurations this kind makes work for until they
    // join a project.
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }
    pmProjectManager* GetProjectManager() const { return m_manager; }
    const wxString& GetLongDescription() const { return m_longDescription; }
    void SetLongDescription(const wxString& text) { m_longDescription = text; }

    // Sets the new configuration's kind and gives it the kind's settings
    // with their defaults (a debug configuration).
    pmDocument* CreateDocument() override;
    // Called by the add-configuration and standard-configurations dialogs
    // once a new configuration is defined and filled; the kinds add
    // nothing there yet.
    virtual bool InitialiseConfiguration(wbConfigDataDocument* configuration, int mode);

    // --- the settings every kind shares ---
    // Empties the set, then the 22 "Basic" and "Components" settings; bit 0
    // of the mode makes a debug configuration.
    bool DefineHighLevelProperties(wbConfigDataDocument* configuration, int mode);
    // The 37 project, path, command, flag and option settings.
    bool DefineProjectProperties(wbConfigDataDocument* configuration, int mode);

    // --- helpers ---
    static bool IsSharedBuild(const wbConfigDataDocument* configuration);
    // Items of a "," or ";" separated list, each with the switch and, when
    // quoting, in double quotes; joined by blanks.
    static wxString FormatPathList(const wxString& list, const wxString& switchText, bool quote);
    // Each item in double quotes with the suffix inside them.
    static wxString FormatQuotedPathList(const wxString& list, const wxString& suffix);
    // The same list under the name the Windows writers use.
    static wxString FormatPathListWithSuffix(const wxString& list, const wxString& suffix)
    {
        return FormatQuotedPathList(list, suffix);
    }
    // 1: "28"; 3: "2810"; otherwise "2.8". Empty or "<Any>" is 2.8.10.
    static wxString GetWxVersionDigits(const wxString& version, int form);
    static wxString StripPortChars(const wxString& text, bool lower);
    static bool AnyMakefileGenerationEnabled(const wbConfigDataDocuments& configurations);
    static wbConfigDataDocument* FindMakefileConfiguration(const wbConfigDataDocuments& configurations);
    static wbConfigDataDocument* GetConfigDataDocument(const wbDocumentPointers& documents);

    // --- value expansion ---
    // The raw value with "%AUTO%" settled by the kind, then expanded.
    wxString GetExpandedProperty(wbConfigDataDocument* configuration, const wxString& name,
                                 bool allLevels = true);
    // "%setting%" of the configuration's settings, the project's facts
    // ("%PROJECT%", "%PROJECTDIR%", "%EXECUTABLE%", "%WXVERSION%",
    // "%FORMWRIGHTERDIR%"), "%VARIABLE%" of the path variables and of the
    // global defaults, and with allLevels also "$(VARIABLE)" of the path
    // variables, pass after pass until nothing changes. A value that names
    // itself stops after a bounded number of passes.
    wxString ExpandVariables(wbConfigDataDocument* configuration, const wxString& value,
                             bool allLevels = true, int depth = 0);
    // The same expansion, as the kinds' defaults name it.
    wxString ExpandValue(wbConfigDataDocument* configuration, const wxString& value, bool allLevels)
    {
        return ExpandVariables(configuration, value, allLevels);
    }
    int GetWxVersionNumber(wbConfigDataDocument* configuration);
    bool IsWxVersionAtLeast(wbConfigDataDocument* configuration, int number);

    // --- what each kind answers ---
    virtual bool DefineProperties(wbConfigDataDocument* configuration, int mode);
    virtual wxString GetBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                                     bool rebuild);
    virtual wxString GetCleanCommand(pmProject* project, wbConfigDataDocument* configuration);
    virtual wxString GetDebugCommand(pmProject* project, wbConfigDataDocument* configuration);
    virtual bool CollectSourceFiles(pmProject* project, wbDocumentPointers& documents,
                                    pmDocument* start);
    virtual bool CollectHeaderFiles(pmProject* project, wbDocumentPointers& documents,
                                    pmDocument* start);
    // The default "Project makefile" (or the library's makefile).
    virtual wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library);
    // The path variable holding the compiler's root folder.
    virtual wxString GetCompilerPathVariable(wbConfigDataDocument* configuration);
    virtual wxArrayString GetCompilerPathVariables();
    // The root a fresh installation of the kind's compiler is found at
    // here; empty when nothing is found.
    virtual wxString DetectCompilerRoot() { return wxString(); }
    // Whether a folder is a usable compiler root; on false the message
    // says why.
    virtual bool ValidateCompilerPath(const wxString& path, wxString& message);

    // Compiler output: lines from standard error carry the prefix "*** ".
    virtual bool IsWarningLine(const wxString& line, bool& flag);
    virtual bool IsErrorLine(const wxString& line, bool& flag);
    virtual bool ParseErrorLocation(const wxString& line, wxString& file, int& lineNumber,
                                    int& column);
    // Whether the kind's rules count a line as a warning or an error.
    bool IsProblemLine(const wxString& line);

    // Sets what the kind's tools need in the environment, recording each
    // variable's previous value; false when the kind sets nothing.
    virtual bool SetBuildEnvironment(const wbConfigDataDocuments& configurations,
                                     wxArrayString& names, wxArrayString& values);
    // The same, under the name the build driver's writers use.
    bool PrepareEnvironment(const wbConfigDataDocuments& configurations, wxArrayString& names,
                            wxArrayString& values)
    {
        return SetBuildEnvironment(configurations, names, values);
    }
    virtual bool SetEnvironmentVariables(const wxArrayString& names, const wxArrayString& values);
    virtual wxString GetArchitectureSuffix(wbConfigDataDocument* configuration);
    virtual wxString GetLibFolderName(bool shared, wbConfigDataDocument* configuration);
    virtual wxString GetLibFolderPrefix(wbConfigDataDocument* configuration, bool shared);
    // Settles "%AUTO%" inside a raw value; the base knows no defaults and
    // leaves the value as it is.
    virtual bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                  const wxString& raw, wxString& value);
    // The base defaults of "Include path" and "Resource path": the built
    // library's setup folder, then the toolkit's include folders.
    wxString GetDefaultIncludeList(wbConfigDataDocument* configuration);
    // The base default of the library build and clean commands: the make
    // tool on the toolkit's makefile with the toolkit makefile's variables
    // (BUILD, UNICODE, MONOLITHIC, USE_XRC ...) the configuration selects.
    wxString GetLibraryCommandLine(wbConfigDataDocument* configuration, bool build);
    // The configuration's name in build files: the title without the
    // kind's name, lower-cased, without blanks and punctuation.
    virtual wxString MakeConfigIdentifier(wbConfigDataDocument* configuration);
    // The value given to make as CONFIG=.
    virtual wxString GetConfigTargetName(wbConfigDataDocument* configuration);

    // --- include scanning and paths of the build files ---
    // The file an include line names: beside the includer, in the project
    // folder, then in the include folders (relative ones below the base
    // folder); the project-folder candidate when none exists.
    virtual wxString ResolveIncludeFile(const wxString& projectFolder, const wxString& baseFolder,
                                        const wxString& includingFile, const wxString& name,
                                        const wxArrayString& includeFolders);
    // Appends the file and, depth first, every existing file it includes,
    // each once.
    virtual bool ScanIncludes(pmProject* project, wxArrayString& found, const wxString& file,
                              const wxString& baseFolder, const wxArrayString& includeFolders);
    // The prerequisites of a source file's object rule: the file and its
    // headers, relative to the makefile, joined by blanks; "Include path"
    // gives the folders, less "$(shell" entries and those below $(WXWIN).
    virtual wxString GetSourceDependencies(pmProject* project, wbConfigDataDocument* configuration,
                                           const wxString& sourceFile, bool forwardSlashes,
                                           const wxString& makefilePath);
    virtual wxString CombineNameAndExtension(const wxString& name, const wxString& path);
    // The path relative to the reference file's folder; unchanged when it
    // cannot be made so.
    virtual wxString MakeRelativePath(pmProject* project, const wxString& path,
                                      const wxString& referenceFile);

    // The integrity checker's hook for the configurations of the kind.
    virtual void CheckConfigurations(wbIntegrityErrorInstanceArray& findings,
                                     const wbConfigDataDocuments& configurations) {}

    // --- makefiles ---
    // Writes the kind's makefile for the configurations; false when none
    // was given or the kind writes no makefiles.
    virtual bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                                  const wxString& makefilePath);
    // Puts the text between the markers of an existing file, or makes the
    // file with the markers around it. A file whose bytes would not change
    // is left alone; false (logged) when the markers are missing or the
    // write fails.
    bool WriteGeneratedFile(pmProject* project, const wxString& path, const wxString& text,
                            const wxString& encoding, const wxString& beginMarker,
                            const wxString& endMarker);
    // The project's C and C++ sources, sorted, each once.
    virtual bool GetSourceFileList(pmProject* project, wxArrayString& files);
    // The file names of the project's header documents, in tree order.
    virtual bool GetHeaderFileList(pmProject* project, wxArrayString& files);
    // The first document, depth first from the start (the root when none),
    // whose file has the extension "rc"; null when there is none.
    virtual pmDocument* FindRCDocument(pmProject* project, pmDocument* start);
    // The resource script to compile when the project holds none: the
    // preferred path, else the project's path with ".rc"; made with the
    // toolkit's standard include line when missing. Empty when it cannot
    // be made.
    virtual wxString GetDefaultRCFilename(pmProject* project, const wxString& projectName,
                                          const wxString& preferredPath);
    // Text a kind may add to its build files; none adds any.
    virtual wxString GetExtraText();
    // The project's resource script as stored, or the default name.
    wxString GetResourceScriptPath(pmProject* project);
    // The absolute folder of the expanded "Project makefile".
    wxString GetMakefileFolder(wbConfigDataDocument* configuration);
    // The quoted program path and its arguments.
    virtual wxString GetRunCommand(wbConfigDataDocument* configuration);
    // The command that builds (build), cleans (clean) or cleans and builds
    // (both or neither) the configuration's wxWidgets library, as shown to
    // the user; and the same as the words of the process to start, so that
    // nothing in a value can split or end an argument. Empty when there is
    // no command.
    virtual wxString GetWxBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                                       bool build, bool clean);
    virtual wxArrayString GetWxBuildWords(pmProject* project, wbConfigDataDocument* configuration,
                                          bool build, bool clean);
    // True when WXWIN names a folder or the toolkit is the installed one.
    virtual bool CheckBuildPaths(wbConfigDataDocument* configuration);
    // Whether the wxWidgets library the configuration links against is
    // built; on false the message names the file looked for. Kinds that
    // know no such file answer true.
    virtual bool IsWxLibraryBuilt(pmProject* project, wbConfigDataDocument* configuration,
                                  wxString& message);
    // The same question as the build driver asks it.
    bool CheckWxLibraryBuilt(pmProject* project, wbConfigDataDocument* configuration, wxString& message)
    {
        return IsWxLibraryBuilt(project, configuration, message);
    }
    // The setup.h compared with the configuration (built: the built
    // library's copy); the version.h whose version the build checks.
    virtual wxString GetSetupHeaderFile(wbConfigDataDocument* configuration, bool built);
    virtual wxString GetVersionHeaderFile(wbConfigDataDocument* configuration);
    // Compares the configuration's component switches with setup.h and
    // offers to correct it; changed tells whether it was rewritten. False
    // when the user stops the build.
    virtual bool CheckSetupConsistency(wbConfigDataDocument* configuration, bool& changed);
    // The page the compiler information dialog shows: the kind's
    // description and, for a configuration, its commands and every
    // setting expanded, each escaped for HTML.
    virtual wxString GetConfigInfoHtml(wbConfigDataDocument* configuration);
    // The object file name of each source (its name without folder and
    // extension, then the extension); a name already taken gets "_2",
    // "_3" ... so that every object is linked.
    static wxArrayString GetUniqueObjectNames(const wxArrayString& sources, const wxString& extension);
    // Opens the settings dialog on the named page (the path checks pass
    // "Paths") through the shower the application registers; false without.
    static bool ShowPathSettings(const wxString& pageName);
    typedef bool (*SettingsShower)(const wxString& pageName);
    static void SetSettingsShower(SettingsShower shower);
    // The wxWidgets version the configuration builds against: an unset one
    // is the running toolkit's for an installed toolkit, else 2.8.10.
    wxString GetEffectiveWxVersion(wbConfigDataDocument* configuration);
    bool IsWxReleaseAtLeast(wbConfigDataDocument* configuration, int major, int minor, int release);
    // "xrc", "richtext", "aui", "media", "html", "stc", "propgrid",
    // "ribbon" as the configuration selects them.
    wxArrayString GetComponentLibraryNames(wbConfigDataDocument* configuration);
    // Appends the system libraries the components need, each after a
    // blank: ODBC before 2.9.0 and OpenGL, as "-lodbc32" with the GNU form
    // and "odbc32.lib" without.
    void GetComponentLibraries(wbConfigDataDocument* configuration, wxString& libraries, bool gnu);

protected:
    // Whether the built library's setup.h exists; the message names it.
    bool CheckBuiltSetupHeader(wbConfigDataDocument* configuration, wxString& message);
    // The kind's library folder stem ("gcc", "vc", ...); empty for none.
    virtual wxString GetLibFolderStem() const { return wxString(); }

    // The GCC family's rules for output lines, shared by MinGW.
    static bool IsGccWarning(const wxString& line);
    bool IsGccError(const wxString& line, bool& flag);
    static bool ParseGccLocation(const wxString& line, bool keepDrive, wxString& file, int& number);

private:
    wxString m_longDescription;
    pmProjectManager* m_manager = nullptr;

    wxDECLARE_CLASS(wbConfigDataTemplate);
};

class wbConfigDataTemplateGCC : public wbConfigDataTemplate
{
public:
    wbConfigDataTemplateGCC(wxClassInfo* documentClass, wxClassInfo* viewClass, const wxString& name,
                            const wxString& typeName, const wxString& extension = wxEmptyString);

    bool DefineProperties(wbConfigDataDocument* configuration, int mode) override;
    wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library) override;
    wxString GetCompilerPathVariable(wbConfigDataDocument* configuration) override;
    wxString DetectCompilerRoot() override;
    bool ValidateCompilerPath(const wxString& path, wxString& message) override;
    bool IsWarningLine(const wxString& line, bool& flag) override;
    bool IsErrorLine(const wxString& line, bool& flag) override;
    bool ParseErrorLocation(const wxString& line, wxString& file, int& lineNumber,
                            int& column) override;
    wxString GetLibFolderPrefix(wbConfigDataDocument* configuration, bool shared) override;
    wxString GetConfigTargetName(wbConfigDataDocument* configuration) override;
    bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                          const wxString& raw, wxString& value) override;
    bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath) override;
    // The library is built by a shell: "sh -c" with the whole command.
    wxString GetWxBuildCommand(pmProject* project, wbConfigDataDocument* configuration, bool build,
                               bool clean) override;
    wxArrayString GetWxBuildWords(pmProject* project, wbConfigDataDocument* configuration, bool build,
                                  bool clean) override;
    // Only the built library's: a configure build has no source-tree
    // setup.h to compare.
    wxString GetSetupHeaderFile(wbConfigDataDocument* configuration, bool built) override;

    // The folder of the configuration headers (wx/setup.h) of the library
    // the configuration builds with: below the installed toolkit's library
    // folder, or below the folder it was built in.
    wxString GetBuildIncludeFolder(wbConfigDataDocument* configuration);
    // The link switches of the library without wx-config.
    wxString GetWxLibraries(wbConfigDataDocument* configuration);
    // The link switch of one of the library's parts ("stc"), then a blank.
    wxString GetWxLibrarySwitch(const wxString& name, wbConfigDataDocument* configuration);
    // The port's compiler definitions without wx-config ("-D__WXGTK__",
    // "-DWXUSINGDLL" for a shared library), each after a blank.
    wxString GetToolkitDefines(wbConfigDataDocument* configuration);
    // Whether the library is shared: the installed toolkit is what it was
    // built as; a library built here follows "Shared mode".
    bool IsSharedLibrary(wbConfigDataDocument* configuration);

protected:
    // What the shell runs for the library: configure when the build folder
    // has no makefile yet, then make.
    wxString GetConfigureCommand(wbConfigDataDocument* configuration);
    // The clean and build commands joined as the flags ask.
    wxString GetWxShellCommand(wbConfigDataDocument* configuration, bool build, bool clean);

    // What a new configuration of the kind starts with on this system.
    virtual void ApplyPlatformDefaults(wbConfigDataDocument* configuration);

    wxDECLARE_CLASS(wbConfigDataTemplateGCC);
};

class wbConfigDataTemplateCygwin : public wbConfigDataTemplateGCC
{
public:
    wbConfigDataTemplateCygwin(wxClassInfo* documentClass, wxClassInfo* viewClass,
                               const wxString& name, const wxString& typeName,
                               const wxString& extension = wxEmptyString);

    bool DefineProperties(wbConfigDataDocument* configuration, int mode) override;
    wxString GetCompilerPathVariable(wbConfigDataDocument* configuration) override;
    wxString DetectCompilerRoot() override { return wxString(); }

protected:
    void ApplyPlatformDefaults(wbConfigDataDocument*) override {}

    wxDECLARE_CLASS(wbConfigDataTemplateCygwin);
};

class wbConfigDataTemplateMinGW : public wbConfigDataTemplate
{
public:
    wbConfigDataTemplateMinGW(wxClassInfo* documentClass, wxClassInfo* viewClass,
                              const wxString& name, const wxString& typeName,
                              const wxString& extension = wxEmptyString);

    bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                          const wxString& raw, wxString& value) override;
    bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath) override;
    bool IsWxLibraryBuilt(pmProject* project, wbConfigDataDocument* configuration,
                          wxString& message) override;

    wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library) override;
    wxString GetCompilerPathVariable(wbConfigDataDocument* configuration) override;
    wxString DetectCompilerRoot() override;
    bool ValidateCompilerPath(const wxString& path, wxString& message) override;
    bool IsWarningLine(const wxString& line, bool& flag) override;
    bool IsErrorLine(const wxString& line, bool& flag) override;
    bool ParseErrorLocation(const wxString& line, wxString& file, int& lineNumber,
                            int& column) override;

protected:
    wxString GetLibFolderStem() const override { return wxT("gcc"); }

    wxDECLARE_CLASS(wbConfigDataTemplateMinGW);
};

class wbConfigDataTemplateVC : public wbConfigDataTemplate
{
public:
    wbConfigDataTemplateVC(wxClassInfo* documentClass, wxClassInfo* viewClass, const wxString& name,
                           const wxString& typeName, const wxString& extension = wxEmptyString);

    bool DefineProperties(wbConfigDataDocument* configuration, int mode) override;
    wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library) override;
    wxString GetCompilerPathVariable(wbConfigDataDocument* configuration) override;
    bool ValidateCompilerPath(const wxString& path, wxString& message) override;
    bool IsWarningLine(const wxString& line, bool& flag) override;
    bool IsErrorLine(const wxString& line, bool& flag) override;
    bool ParseErrorLocation(const wxString& line, wxString& file, int& lineNumber,
                            int& column) override;
    // The tools, flags and libraries of the compiler, and its folders
    // found on disk below the compiler's root and the SDK's.
    bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                          const wxString& raw, wxString& value) override;
    // One nmake makefile for every configuration, chosen by CONFIG.
    bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath) override;
    bool IsWxLibraryBuilt(pmProject* project, wbConfigDataDocument* configuration,
                          wxString& message) override;

    // The configuration's compiler version with "%AUTO%" taken from the
    // application's default; "10" when both are empty.
    wxString GetEffectiveCompilerVersion(wbConfigDataDocument* configuration);
    // The existing folders of the compiler and the SDK, in search order,
    // each once: programs joined by ";", headers and libraries by ",".
    wxString FindCompilerBinFolders(wbConfigDataDocument* configuration);
    wxString FindCompilerIncludeFolders(wbConfigDataDocument* configuration);
    wxString FindCompilerLibFolders(wbConfigDataDocument* configuration);

    // Sub-folders of an installation: programs, headers, libraries.
    const wxArrayString& GetBinFolders() const { return m_binFolders; }
    const wxArrayString& GetIncludeFolders() const { return m_includeFolders; }
    const wxArrayString& GetLibFolders() const { return m_libFolders; }

protected:
    wxString GetLibFolderStem() const override { return wxT("vc"); }

private:
    wxArrayString m_binFolders;
    wxArrayString m_includeFolders;
    wxArrayString m_libFolders;

    wxDECLARE_CLASS(wbConfigDataTemplateVC);
};

class wbConfigDataTemplateVCProject : public wbConfigDataTemplateVC
{
public:
    wbConfigDataTemplateVCProject(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                  const wxString& name, const wxString& typeName,
                                  const wxString& extension = wxEmptyString);

    bool DefineProperties(wbConfigDataDocument* configuration, int mode) override;
    wxString GetBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                             bool rebuild) override;
    wxString GetCleanCommand(pmProject* project, wbConfigDataDocument* configuration) override;
    wxString GetDebugCommand(pmProject* project, wbConfigDataDocument* configuration) override;
    wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library) override;
    wxArrayString GetCompilerPathVariables() override;
    bool SetBuildEnvironment(const wbConfigDataDocuments& configurations, wxArrayString& names,
                             wxArrayString& values) override;
    // Configurations writing one project file must name one compiler
    // version: one finding for the first that does not.
    void CheckConfigurations(wbIntegrityErrorInstanceArray& findings,
                             const wbConfigDataDocuments& configurations) override;
    // The base check, then the versions of the configurations of the
    // configuration's project.
    bool CheckBuildPaths(wbConfigDataDocument* configuration) override;
    // The first configuration that names another version than the one
    // before it on the same project file; null when they agree.
    wbConfigDataDocument* FindInconsistentVersion(const wbConfigDataDocuments& configurations);

    bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath) override;
    // The IDE tools and their commands, the version, "CFG" and the
    // optimisation switch.
    bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                          const wxString& raw, wxString& value) override;
    // The IDE's configuration name: "Debug|Win32", or for Visual C++ 6
    // "<project> - Win32 Debug".
    wxString MakeConfigIdentifier(wbConfigDataDocument* configuration) override;
    // The ".dsp" of Visual C++ 6, and its ".dsw" when there is none.
    virtual bool WriteDSP(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath);
    // The ".vcproj" and ".sln" of Visual C++ .NET 2002 ("7") and 2003 ("7.1").
    virtual bool WriteVCProj(pmProject* project, const wbConfigDataDocuments& configurations,
                             const wxString& makefilePath);
    // The ".vcproj" and ".sln" of Visual C++ 2005 and 2008.
    virtual bool WriteVCProj2005(pmProject* project, const wbConfigDataDocuments& configurations,
                                 const wxString& makefilePath);
    // The ".vcxproj" and ".sln" of Visual C++ 2010 and later driven by
    // the "Project make command" (a makefile project).
    virtual bool WriteVCXProjVCBuild(pmProject* project, const wbConfigDataDocuments& configurations,
                                     const wxString& makefilePath);
    // The ".vcxproj" and ".sln" of Visual C++ 2010 and later.
    virtual bool WriteVCXProj(pmProject* project, const wbConfigDataDocuments& configurations,
                              const wxString& makefilePath);
    // The version text of the list's first configuration ("6" without one)
    // and its leading number.
    wxString GetCompilerVersion(const wbConfigDataDocuments& configurations);
    double GetCompilerVersionNumber(const wbConfigDataDocuments& configurations);
    // "Debug|Win32": the configuration's IDE name and platform.
    wxString GetIdeConfigurationName(wbConfigDataDocument* configuration);
    // A GUID made from the project's name: the same for one project on
    // every run, another for another project.
    static wxString MakeProjectGuid(const wxString& projectName);

    // The first name found as a file in a folder of the list.
    static wxString FindFirstExistingFile(const wxArrayString& names, const wxString& folderList);
    // The same search, as the kind's tool defaults name it.
    static wxString FindToolInFolders(const wxArrayString& names, const wxString& folderList)
    {
        return FindFirstExistingFile(names, folderList);
    }
    static wxString EscapeXML(const wxString& text);

    wxDECLARE_CLASS(wbConfigDataTemplateVCProject);
};

// The kinds whose own make tools read ".obj" makefiles (Borland, Digital
// Mars, Watcom): each is a row of data (its names, defaults, output rules
// and make dialect) that these members read. The built library's setup.h
// tells whether the toolkit is built.
struct wbObjMakeKind;
class wbConfigDataTemplateObjMake : public wbConfigDataTemplate
{
public:
    wbConfigDataTemplateObjMake(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                const wxString& name, const wxString& typeName,
                                const wxString& extension, const wbObjMakeKind& kind);

    bool IsWxLibraryBuilt(pmProject* project, wbConfigDataDocument* configuration,
                          wxString& message) override;
    wxString GetDefaultMakefileName(wbConfigDataDocument* configuration, bool library) override;
    wxString GetCompilerPathVariable(wbConfigDataDocument* configuration) override;
    bool ValidateCompilerPath(const wxString& path, wxString& message) override;
    bool ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                          const wxString& raw, wxString& value) override;
    bool GenerateMakefile(pmProject* project, const wbConfigDataDocuments& configurations,
                          const wxString& makefilePath) override;
    bool IsWarningLine(const wxString& line, bool& flag) override;
    bool IsErrorLine(const wxString& line, bool& flag) override;
    bool ParseErrorLocation(const wxString& line, wxString& file, int& lineNumber,
                            int& column) override;

protected:
    wxString GetLibFolderStem() const override;

private:
    const wbObjMakeKind& m_kind;
};

class wbConfigDataTemplateBCC : public wbConfigDataTemplateObjMake
{
public:
    wbConfigDataTemplateBCC(wxClassInfo* documentClass, wxClassInfo* viewClass, const wxString& name,
                            const wxString& typeName, const wxString& extension = wxEmptyString);

    wxDECLARE_CLASS(wbConfigDataTemplateBCC);
};

// Digital Mars writes a makefile for each configuration.
class wbConfigDataTemplateDMC : public wbConfigDataTemplateObjMake
{
public:
    wbConfigDataTemplateDMC(wxClassInfo* documentClass, wxClassInfo* viewClass, const wxString& name,
                            const wxString& typeName, const wxString& extension = wxEmptyString);

    wxDECLARE_CLASS(wbConfigDataTemplateDMC);
};

class wbConfigDataTemplateWatcom : public wbConfigDataTemplateObjMake
{
public:
    wbConfigDataTemplateWatcom(wxClassInfo* documentClass, wxClassInfo* viewClass, const wxString& name,
                               const wxString& typeName, const wxString& extension = wxEmptyString);

    // The root's check, then WATCOM set to it for the tools.
    bool ValidateCompilerPath(const wxString& path, wxString& message) override;

    wxDECLARE_CLASS(wbConfigDataTemplateWatcom);
};

// A template of the compiler kind stored under this document type name
// ("gcc-config-data-document" ...; "config-data-document" is the plain
// base of the "Configurations" root); null for another type name. Its
// configurations work for the manager until they join a project.
pmDocumentTemplate* wbMakeConfigTemplate(const wxString& typeName, const wxString& name,
                                         pmProjectManager* manager);

// The path variables the expansion reads; the application registers its
// table (not owned), null forgets it.
// What the designer adds to a project's source files besides its
// documents (the resource class's implementation, the C++ compiled from the
// XRC files), project-relative; set by the application.
typedef void (*wbExtraSourceFiles)(pmProject* project, wxArrayString& files);
void wbSetExtraSourceFiles(wbExtraSourceFiles extra);

class wbPaths;
void wbSetBuildPathVariables(wbPaths* paths);
wbPaths* wbGetBuildPathVariables();

// The global defaults the expansion reads ("%name%"), as names and values
// in their order; the application registers its reader, null forgets it.
typedef void (*wbGlobalDefaultValues)(wxArrayString& names, wxArrayString& values);
void wbSetBuildGlobalDefaults(wbGlobalDefaultValues reader);

// What a line of a tool's output is to the compiler kind: the warning rule
// is asked first.
enum wbOutputLineKind
{
    wbOUTPUT_PLAIN,
    wbOUTPUT_WARNING,
    wbOUTPUT_ERROR
};
wbOutputLineKind ClassifyOutputLine(wbConfigDataTemplate* kind, const wxString& line);
// The warning and error lines of a tool's output, in their order. make's
// echo of a command that failed ("make: *** [...] Error 1") is an error only
// where no other line is: the compiler's own messages are the ones counted.
struct wbOutputProblems
{
    wxArrayString errors;
    wxArrayString warnings;
};
wbOutputProblems CollectOutputProblems(wbConfigDataTemplate* kind, const wxArrayString& lines);
// Counts the warnings and errors of a build's output by the compiler kind
// of the project's configuration of that name; false (none counted)
// without such a configuration or kind.
bool CountOutputProblems(pmProject* project, const wxString& configurationName,
                         const wxArrayString& lines, int& errors, int& warnings);

// Gives the path variables' defaults the compiler roots of the registered
// kinds.
void wbRegisterPathDefaults();

// Writes the makefile of each group of enabled configurations that share
// a kind and a makefile; false, with a line for each, when a makefile was
// not written or its kind writes none yet.
bool GenerateAllMakefiles(pmProject* project, wxArrayString& problems);

// GNU make splits prerequisites at blanks and knows no quotes: each blank
// inside a double-quoted name of the list is escaped with a backslash and
// the quotes go.
wxString wbMakePrerequisites(const wxString& quotedList);

// Joins a folder and a relative part with "/", turning the part's "\"
// into "/"; an empty folder gives the part.
wxString wbJoinPath(const wxString& folder, const wxString& part);
