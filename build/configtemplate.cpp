/*
 * Holds the kinds of build configuration, one template class per compiler, and turns a
 * configuration's settings into paths, names and command lines. Each template enters a shared
 * registry when constructed and leaves it when destroyed, and lookups by name and the gathering of
 * compiler roots walk that registry. Most settings are read through GetExpandedProperty, which
 * first lets ResolveAutoValue replace the automatic marker and then lets ExpandVariables replace
 * the names between percent signs, each calling back into the other. The path variables and the
 * global defaults are process-wide pointers set from outside, and expansion simply skips whichever
 * is null.
 */
#include "build/configtemplate.h"

#include <wx/cmdline.h>
#include <wx/filefn.h>

#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>

#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/detection.h"
#include "build/makekinds.h"
#include "codegen/projectfiles.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/integrityfindings.h"
#include "model/propertystore.h"

// The third to last entries name wbConfigDataTemplate as the base of the BCC, DMC and Watcom
// kinds, although in C++ they derive from wbConfigDataTemplateObjMake. That middle class has no
// entry here, so run-time class tests go straight from these kinds to the root.
wxIMPLEMENT_CLASS(wbConfigDataTemplate, pmDocumentTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateGCC, wbConfigDataTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateCygwin, wbConfigDataTemplateGCC);
wxIMPLEMENT_CLASS(wbConfigDataTemplateMinGW, wbConfigDataTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateVC, wbConfigDataTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateVCProject, wbConfigDataTemplateVC);
wxIMPLEMENT_CLASS(wbConfigDataTemplateBCC, wbConfigDataTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateDMC, wbConfigDataTemplate);
wxIMPLEMENT_CLASS(wbConfigDataTemplateWatcom, wbConfigDataTemplate);

namespace
{
// The list sits inside a function so that it exists by the time the first template is constructed,
// even if that happens during static initialisation. It holds plain pointers and deletes none of
// them.
std::vector<wbConfigDataTemplate*>& Registry()
{
    static std::vector<wbConfigDataTemplate*> templates;
    return templates;
}

// Null until wbSetBuildPathVariables is called, so readers test it first. Nothing here deletes the
// object.
wbPaths* g_pathVariables = nullptr;

// The marker may be just a part of a setting's text: code tests for it with Contains and replaces
// it in place, so what the user wrote around it survives.
const wxChar kAuto[] = wxT("%AUTO%");

// Items of a path list: "," or ";" separated, empty ones skipped, not trimmed.
wxArrayString SplitPathList(const wxString& list)
{
    return wxStringTokenize(list, wxT(",;"), wxTOKEN_STRTOK);
}

// The test for an empty path comes first, so that an unset root counts as missing whatever
// DirExists makes of an empty name.
bool FolderExists(const wxString& path) { return !path.empty() && wxFileName::DirExists(path); }

// The roots whose programs lie in a sub-folder ("bin", "binw").
bool ValidateRootWithSubfolder(const wxString& path, const wxString& subfolder, wxString& message)
{
    if (path.empty())
    {
        message = _("The path was empty");
        return false;
    }
    // Both the root and its program folder must exist, but the message names the root in either
    // case, since the root is what the user typed.
    if (!FolderExists(path) || !FolderExists(wbJoinPath(path, subfolder)))
    {
        message = wxString::Format(_("Could not find %s."), path);
        return false;
    }
    return true;
}

// The characters a configuration's title loses in build files.
const wxChar kRemovedFromNames[] = wxT(" -+,()[].;:@\"'&$*#%");

// Removes the listed characters wherever they stand and keeps case: "GCC Debug (Unicode)" becomes
// "GCCDebugUnicode". A title made up of such characters alone gives an empty name.
wxString RemoveNameCharacters(wxString text)
{
    text.Trim().Trim(false);
    wxString result;
    for (wxUniChar c : text)
        if (!wxStrchr(kRemovedFromNames, c))
            result += c;
    return result;
}

// The leading integer of a version text ("8 (Express)" gives 8).
long LeadingInteger(const wxString& text) { return wxAtol(text); }
}  // namespace

// Only the part has its backslashes turned, the folder stays as given: "C:/VS" and "vc7\bin" give
// "C:/VS/vc7/bin". This lets the VC++ folder tables keep Windows separators. With an empty folder
// the part is returned alone, without a leading slash that would make it absolute.
wxString wbJoinPath(const wxString& folder, const wxString& part)
{
    wxString tail = part;
    tail.Replace(wxT("\\"), wxT("/"));
    if (folder.empty())
        return tail;
    if (folder.EndsWith(wxT("/")))
        return folder + tail;
    return folder + wxT("/") + tail;
}

// Only the pointer is kept, so the object must outlive its use by the templates, or be replaced by
// null first.
void wbSetBuildPathVariables(wbPaths* paths) { g_pathVariables = paths; }
wbPaths* wbGetBuildPathVariables() { return g_pathVariables; }

// --- registry ----------------------------------------------------------------

wbConfigDataTemplate::wbConfigDataTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                           const wxString& name, const wxString& typeName,
                                           const wxString& extension)
    : pmDocumentTemplate(documentClass, viewClass, name, typeName, extension, false)
{
    // Registration happens in the base constructor, so creating a template is enough to make it
    // findable. Registry order is therefore construction order, which decides the winner when two
    // templates share a name.
    Registry().push_back(this);
}

wbConfigDataTemplate::~wbConfigDataTemplate()
{
    auto& templates = Registry();
    // Without this a later lookup would follow a pointer to a destroyed template. A template that
    // is not in the list leaves it unchanged.
    templates.erase(std::remove(templates.begin(), templates.end(), this), templates.end());
}

// The comparison is exact and case-sensitive, and the earliest constructed template wins. Null is
// returned when no name matches.
wbConfigDataTemplate* wbConfigDataTemplate::FindTemplate(const wxString& name)
{
    for (wbConfigDataTemplate* each : Registry())
        if (each->GetName() == name)
            return each;
    return nullptr;
}

// This is the live list, not a copy: constructing or destroying a template while looping over it
// invalidates the iterators.
const std::vector<wbConfigDataTemplate*>& wbConfigDataTemplate::GetTemplates()
{
    return Registry();
}

pmDocument* wbConfigDataTemplate::CreateDocument()
{
    pmDocument* document = pmDocumentTemplate::CreateDocument();
    // The cast gives null for a document of another class and for a failed creation. Such a result
    // is returned as it came, without settings.
    if (auto* configuration = wxDynamicCast(document, wbConfigDataDocument))
    {
        // Defining the settings reads the manager's (where the toolkit was
        // found) before the configuration joins a project.
        configuration->SetManagerOutsideProject(m_manager);
        configuration->SetTemplateName(GetName());
        DefineProperties(configuration, 1);
    }
    return document;
}

// --- helpers -----------------------------------------------------------------

bool wbConfigDataTemplate::IsSharedBuild(const wbConfigDataDocument* configuration)
{
    // Compares the stored text without expanding it. A null configuration counts as not shared.
    return configuration && configuration->GetPropertyValue(wxT("Shared mode")) == wxT("Shared");
}

// Puts the switch in front of each item and outside the quotes: the list "a,b;c" with "-I" and
// quoting gives -I"a" -I"b" -I"c". The separator is added only once something has been written, so
// an empty list gives an empty text.
wxString wbConfigDataTemplate::FormatPathList(const wxString& list, const wxString& switchText,
                                              bool quote)
{
    wxString result;
    for (const wxString& item : SplitPathList(list))
    {
        if (!result.empty())
            result += wxT(" ");
        result += switchText + (quote ? wxT("\"") + item + wxT("\"") : item);
    }
    return result;
}

// Here the suffix goes inside the quotes, so that it extends each path: the list "a;b" with the
// suffix "/x" gives "a/x" "b/x", each in its own quotes.
wxString wbConfigDataTemplate::FormatQuotedPathList(const wxString& list, const wxString& suffix)
{
    wxString result;
    for (const wxString& item : SplitPathList(list))
    {
        if (!result.empty())
            result += wxT(" ");
        result += wxT("\"") + item + suffix + wxT("\"");
    }
    return result;
}

// Turns "2.8.10" into "28" for form 1, "2810" for form 3 and "2.8" for any other form. An empty
// version, or the one that stands for any, is read as 2.8.10, so callers get digits even when
// nothing was chosen.
wxString wbConfigDataTemplate::GetWxVersionDigits(const wxString& version, int form)
{
    wxString text = version;
    if (text.empty() || text == wbANY_VERSION)
        text = wxT("2.8.10");
    int major = 0, minor = 0, release = 0;
    ParseVersionString(text, major, minor, release);
    if (form == 1)
        return wxString::Format(wxT("%d%d"), major, minor);
    if (form == 3)
        return wxString::Format(wxT("%d%d%d"), major, minor, release);
    return wxString::Format(wxT("%d.%d"), major, minor);
}

// Reduces a toolkit name to the short port name used in folder names: "wxGTK+2" gives "gtk2" when
// lower is set and "GTK2" otherwise. The "wx" is looked for before the case changes, so only the
// lower-case spelling is removed.
wxString wbConfigDataTemplate::StripPortChars(const wxString& text, bool lower)
{
    wxString result = text;
    result.Replace(wxT("wx"), wxEmptyString);
    result.Replace(wxT("+"), wxEmptyString);
    result.Replace(wxT("/"), wxEmptyString);
    return lower ? result.Lower() : result;
}

bool wbConfigDataTemplate::AnyMakefileGenerationEnabled(const wbConfigDataDocuments& configurations)
{
    return FindMakefileConfiguration(configurations) != nullptr;
}

// The first configuration in list order wins, and null entries are skipped. Null means that no
// configuration has makefile generation on, which is the test AnyMakefileGenerationEnabled makes.
wbConfigDataDocument* wbConfigDataTemplate::FindMakefileConfiguration(
    const wbConfigDataDocuments& configurations)
{
    for (wbConfigDataDocument* each : configurations)
        if (each && each->IsMakefileGenerationEnabled())
            return each;
    return nullptr;
}

// Only the first document is looked at. If it is of another class the result is null, even when a
// configuration follows it.
wbConfigDataDocument* wbConfigDataTemplate::GetConfigDataDocument(const wbDocumentPointers& documents)
{
    return documents.empty() ? nullptr : wxDynamicCast(documents.front(), wbConfigDataDocument);
}

// --- expansion ---------------------------------------------------------------

wxString wbConfigDataTemplate::GetExpandedProperty(wbConfigDataDocument* configuration,
                                                   const wxString& name, bool allLevels)
{
    // A null configuration gives an empty text here and so an empty result, which lets callers
    // pass null without a test of their own.
    wxString raw = configuration ? configuration->GetPropertyValue(name) : wxString();
    wxString value = raw;
    // The marker has to be settled before the expansion, because the rules answer with texts that
    // still hold names: "%AUTO%" for the bin path becomes "%Compiler location%/bin", and only
    // ExpandVariables turns that into a folder.
    if (raw.Contains(kAuto))
        ResolveAutoValue(configuration, name, raw, value);
    return ExpandVariables(configuration, value, allLevels);
}

namespace
{
// Fills two parallel lists, names and values, at the start of each expansion. Left null, no global
// defaults take part.
wbGlobalDefaultValues g_globalDefaults = nullptr;

// The passes an expansion makes at most: a value that names itself, or
// two that name each other, replace something on every pass.
constexpr int kMaxExpansionPasses = 32;

// Replaces every whole token and adds the count to the pass's.
void ReplaceToken(wxString& text, const wxString& token, const wxString& value, size_t& count)
{
    // The count tells ExpandVariables whether a pass changed anything. A token that is absent adds
    // nothing, and a pass that adds nothing ends the loop.
    if (text.Contains(token))
        count += text.Replace(token, value);
}

// The project's name as build files use it: no folder, no extension.
wxString ProjectBaseName(pmProject* project)
{
    wxString name = wxFileNameFromPath(project->GetName());
    const int dot = name.Find(wxT('.'), true);
    // Only the last extension goes, so "demo.test.xyz" gives "demo.test". A name whose only dot is
    // its first character is kept, since cutting there would leave nothing.
    if (dot != wxNOT_FOUND && dot > 0)
        name.Truncate(size_t(dot));
    return name;
}

// The version the project targets; "<Any>" gives way to the designer's
// default version when one is set.
bool FindTargetVersion(pmProject* project, wxString& version)
{
    wbDialogModuleClientData* data = wbFindProjectDesignData(project);
    // Without design data there is no target version, and the caller then leaves %WXVERSION% in
    // the text instead of replacing it with nothing.
    if (!data)
        return false;
    version = data->m_targetWxVersion;
    if (version == wxT("<Any>"))
        if (pmProjectManager* manager = project->GetProjectManager())
        {
            // When no default is set either, "<Any>" itself stays as the version and the function
            // still reports success.
            const wxString fallback = manager->GetConfigString(wxT("General/DefaultFrameworkVersion"), wxString());
            if (!fallback.empty())
                version = fallback;
        }
    return true;
}

wxString ApplicationFolder(pmProjectManager* manager)
{
    return manager ? manager->GetAppDirectory() : wxString();
}
}  // namespace

// The reader runs on each call of ExpandVariables, nested ones included, so it should be quick and
// must not expand settings itself.
void wbSetBuildGlobalDefaults(wbGlobalDefaultValues reader) { g_globalDefaults = reader; }

// Replaces names in passes until one changes nothing, because a value put in may bring further
// names with it. Within a pass the configuration's own settings come first, then the project's
// names, the path variables and the global defaults, so the earlier source wins when two define
// the same name. The depth counts how far automatic settings have been settled inside one another.
wxString wbConfigDataTemplate::ExpandVariables(wbConfigDataDocument* configuration,
                                               const wxString& value, bool allLevels, int depth)
{
    wxString result = value;
    pmProject* project = configuration ? configuration->GetProject() : nullptr;
    wxArrayString defaultNames, defaultValues;
    if (g_globalDefaults)
        g_globalDefaults(defaultNames, defaultValues);
    wxString targetVersion;
    const bool hasTarget = project && FindTargetVersion(project, targetVersion);
    for (int pass = 0; pass < kMaxExpansionPasses; ++pass)
    {
        size_t count = 0;
        // Walking all settings is worthwhile only if a percent sign is left. The test is repeated
        // on each pass, as an earlier pass may have brought one in.
        if (configuration && result.Contains(wxT("%")))
        {
            const wbProperties& properties = configuration->GetProperties();
            for (size_t i = 0; i < properties.GetCount(); ++i)
            {
                const wbProperty* property = properties.GetNth(i);
                const wxString placeholder = wxT("%") + property->GetName() + wxT("%");
                // This test must come before the settling below. Settling an automatic value can
                // call back into this function, so doing it for settings the text never names
                // would start needless and possibly unending recursion.
                if (!result.Contains(placeholder))
                    continue;
                wxString text = property->GetValueAsString();
                // Example: the text names the bin path, stored as "%AUTO%". At depth 0 that
                // settles to "%Compiler location%/bin", and the nested call at depth 1 settles the
                // location to, say, "C:/mingw", giving "C:/mingw/bin". From depth 2 on the marker
                // is put in unsettled, which keeps automatic settings that name each other from
                // nesting without end.
                if (text.Contains(kAuto) && depth < 2)
                {
                    wxString settled = text;
                    ResolveAutoValue(configuration, property->GetName(), text, settled);
                    text = ExpandVariables(configuration, settled, allLevels, depth + 1);
                }
                // A text put in here may name a setting the walk has already passed. That name
                // then waits for the next pass.
                ReplaceToken(result, placeholder, text, count);
            }
        }
        // These names need a project. A configuration that has not joined one yet keeps them in
        // its text.
        if (project)
        {
            const wxString name = ProjectBaseName(project);
            ReplaceToken(result, wxT("%EXECUTABLE%"), name + wxT(".exe"), count);
            ReplaceToken(result, wxT("%PROJECT%"), name, count);
            ReplaceToken(result, wxT("%PROJECTDIR%"), project->GetDataFolder(), count);
            ReplaceToken(result, wxT("%FORMWRIGHTERDIR%"), ApplicationFolder(project->GetProjectManager()), count);
            if (hasTarget)
                ReplaceToken(result, wxT("%WXVERSION%"), targetVersion, count);
        }
        if (g_pathVariables)
            for (size_t i = 0; i < g_pathVariables->GetCount(); ++i)
                ReplaceToken(result, wxT("%") + g_pathVariables->GetName(i) + wxT("%"), g_pathVariables->GetValue(i),
                             count);
        for (size_t i = 0; i < defaultNames.size() && i < defaultValues.size(); ++i)
            ReplaceToken(result, wxT("%") + defaultNames[i] + wxT("%"), defaultValues[i], count);
        // The make form $(NAME) is replaced only when all levels are asked for. Otherwise it stays
        // in the text, where make can resolve it itself.
        if (allLevels && g_pathVariables)
            for (size_t i = 0; i < g_pathVariables->GetCount(); ++i)
            {
                const wxString folder = g_pathVariables->GetValue(i);
                const wxString makeForm = wxT("$(") + g_pathVariables->GetName(i) + wxT(")");
                // A folder that holds its own make form, such as "$(WXWIN)/x" for WXWIN, would
                // grow on each pass, so that variable is left alone.
                if (!folder.Contains(makeForm))
                    ReplaceToken(result, makeForm, folder, count);
            }
        // This is the normal way out: one last pass that finds nothing to replace. A text without
        // any names leaves after the first pass.
        if (count == 0)
            return result;
    }
    // A value that names itself changes on every pass: say so once.
    static bool reported = false;
    // The flag is static, so the warning appears once in a run, whichever value caused it. The
    // partly expanded text is still returned.
    if (!reported)
        wxLogWarning(_("A configuration value refers to itself; expansion stopped at: %s"), result);
    reported = true;
    return result;
}

// Joins major and minor into one number and drops the release: 2.8.10 gives 28. Checks that depend
// on the release, such as 2.9.1, have to use IsWxReleaseAtLeast instead.
int wbConfigDataTemplate::GetWxVersionNumber(wbConfigDataDocument* configuration)
{
    return wxAtoi(GetWxVersionDigits(GetEffectiveWxVersion(configuration), 1));
}

// The number has the same form, so 25 stands for 2.5 and 29 for 2.9.
bool wbConfigDataTemplate::IsWxVersionAtLeast(wbConfigDataDocument* configuration, int number)
{
    return GetWxVersionNumber(configuration) >= number;
}

// Replaces the marker in a setting's raw text by the rule for that setting's name. Most rules
// return text with names still in it, so the caller must expand the result. It returns true if
// there was no marker or the name is known. For an unknown name it returns false, and the marker
// is replaced by nothing.
bool wbConfigDataTemplate::ResolveAutoValue(wbConfigDataDocument* configuration, const wxString& name,
                                            const wxString& raw, wxString& value)
{
    value = raw;
    if (!raw.Contains(kAuto))
        return true;
    wxString text;
    bool known = true;
    // The variable comes from a virtual method, so each compiler kind finds its root under its own
    // name. Without path variables the location is empty, and the three folders below it become
    // "/bin", "/include" and "/lib".
    if (name == wxT("Compiler location"))
        text = g_pathVariables ? g_pathVariables->GetPath(GetCompilerPathVariable(configuration))
                               : wxString();
    else if (name == wxT("Compiler bin path"))
        text = wxT("%Compiler location%/bin");
    else if (name == wxT("Compiler include path"))
        text = wxT("%Compiler location%/include");
    else if (name == wxT("Compiler lib path"))
        text = wxT("%Compiler location%/lib");
    else if (name == wxT("Working path"))
        text = wxT("%PROJECTDIR%");
    else if (name == wxT("Make command"))
        text = wxT("make");
    else if (name == wxT("C command"))
        text = GetExpandedProperty(configuration, wxT("C++ command"), false);
    else if (name == wxT("Project makefile") || name == wxT("wxWidgets makefile"))
        text = ExpandVariables(configuration,
                               GetDefaultMakefileName(configuration, name != wxT("Project makefile")),
                               false);
    else if (name == wxT("wxWidgets version"))
        text = wxT("%WXVERSION%");
    else if (name == wxT("Output path") || name == wxT("Objects path"))
        text = GetConfigTargetName(configuration);
    else if (name == wxT("wxWidgets location"))
        text = wxT("%WXWIN%");
    else if (name == wxT("PATH variable"))
    {
        // In the form of this system's PATH, which the build's tools run
        // with: a Windows separator would join the last bin folder and the
        // designer's first folder into one folder that is nowhere.
        text = GetExpandedProperty(configuration, wxT("Compiler bin path"), true);
        // The setting may be a comma-separated list: "a,b" ends as "a;b;$(PATH)" on Windows and as
        // "a:b:$(PATH)" on Unix. The compiler's folders stand first, so its programs are found
        // ahead of others with the same name.
        text.Replace(wxT(","), wxPATH_SEP);
        text += wxPATH_SEP wxT("$(PATH)");
    }
    else if (name == wxT("Include path") || name == wxT("Resource path"))
        text = GetDefaultIncludeList(configuration);
    else if (name == wxT("Library path"))
        text = IsWxVersionAtLeast(configuration, 25)
                   ? wxT("$(WXWIN)/lib/") + GetLibFolderName(IsSharedBuild(configuration), configuration)
                   : wxString(wxT("$(WXWIN)/lib"));
    else if (name == wxT("wxWidgets build path"))
        text = IsWxVersionAtLeast(configuration, 25) ? wxT("%wxWidgets location%/build/msw")
                                                      : wxT("%wxWidgets location%/src/msw");
    else if (name == wxT("wxWidgets build command") || name == wxT("wxWidgets clean command"))
        text = GetLibraryCommandLine(configuration, name == wxT("wxWidgets build command"));
    else
        known = name == wxT("CFG");
    // Only the marker is replaced, so "%AUTO%,C:/extra" keeps its own folder behind the default
    // list. For CFG the text is empty, yet the name counts as known: an empty CFG is its proper
    // default.
    value.Replace(kAuto, text);
    return known;
}

// Builds the include list from the build switches. With version 2.8, a library folder "gcc_dll",
// toolkit "wxMSW", Unicode and Debug, the first item is "$(WXWIN)/lib/gcc_dll/mswud", which is
// where the toolkit's setup header for exactly that build lies. It is followed by the two common
// include folders.
wxString wbConfigDataTemplate::GetDefaultIncludeList(wbConfigDataDocument* configuration)
{
    auto raw = [configuration](const wxChar* name) {
        return configuration ? configuration->GetPropertyValue(name) : wxString();
    };
    wxString text = wxT("$(WXWIN)/lib");
    // Before 2.5 the list has no folder level per compiler, so the port folder follows "lib"
    // directly. The same happens later if the kind has no library folder name, which avoids a
    // double slash.
    if (IsWxVersionAtLeast(configuration, 25))
    {
        const wxString folder = GetLibFolderName(IsSharedBuild(configuration), configuration);
        if (!folder.empty())
            text += wxT("/") + folder;
    }
    // These four names are local to this function and all of them are replaced in the next lines,
    // so ExpandVariables does not meet them. The $(WXWIN) forms stay in for make or for an
    // expansion on all levels.
    text += wxT("/%PORT%%UNIV%%UNICODE%%DEBUG%,$(WXWIN)/include,$(WXWIN)/contrib/include");
    text.Replace(wxT("%PORT%"), StripPortChars(raw(wxT("Toolkit")), true));
    // Each switch adds its letters only on an exact match. An unset or differently spelled value
    // adds nothing and so selects the plain folder.
    text.Replace(wxT("%UNIV%"), raw(wxT("Universal mode")) == wxT("Universal") ? wxT("univ") : wxT(""));
    text.Replace(wxT("%UNICODE%"), raw(wxT("Unicode mode")) == wxT("Unicode") ? wxT("u") : wxT(""));
    text.Replace(wxT("%DEBUG%"), raw(wxT("Build mode")) == wxT("Debug") ? wxT("d") : wxT(""));
    return text;
}

// Composes the command that builds or cleans the toolkit with its own makefile. Each piece ends in
// a space, so optional ones can be left out and the goal still follows cleanly. Switches are
// passed as 0 as well as 1, because leaving one out would let the makefile's own default decide.
wxString wbConfigDataTemplate::GetLibraryCommandLine(wbConfigDataDocument* configuration, bool build)
{
    // Switches are compared as stored, without expansion. Only paths and commands go through
    // GetExpandedProperty.
    auto raw = [configuration](const wxChar* name) {
        return configuration ? configuration->GetPropertyValue(name) : wxString();
    };
    // The variables of the toolkit's own makefiles: a switch is on when it
    // is exactly "Yes".
    auto flag = [&raw](const wxChar* variable, const wxChar* setting) {
        return wxString(variable) + (raw(setting) == wxT("Yes") ? wxT("=1 ") : wxT("=0 "));
    };
    auto list = [this, configuration](const wxChar* name) {
        wxString text = GetExpandedProperty(configuration, name, false);
        // Settings may use commas between folders, but INCLUDE and LIB are read as lists separated
        // by semicolons.
        text.Replace(wxT(","), wxT(";"));
        return text;
    };
    wxString text = GetExpandedProperty(configuration, wxT("Make command"), false) + wxT(" -f ") +
                    GetExpandedProperty(configuration, wxT("wxWidgets makefile"), false) + wxT(" ");
    const bool debug = raw(wxT("Build mode")) == wxT("Debug");
    const bool unicode = raw(wxT("Unicode mode")) == wxT("Unicode");
    const wxString gui = raw(wxT("GUI mode"));
    const bool guiOn = gui == wxT("GUI") || gui == wxT("GUI with console");
    // From 2.5 on the toolkit's makefiles take one set of variables, before that another. The two
    // branches share hardly any names, so a new switch has to be put in the right one.
    if (IsWxVersionAtLeast(configuration, 25))
    {
        text += wxT("INCLUDE=\"") + list(wxT("Compiler include path")) + wxT("\" ");
        text += wxT("LIB=\"") + list(wxT("Compiler lib path")) + wxT("\" ");
        text += wxT("USE_XRC=1 ");
        text += debug ? wxT("BUILD=debug ") : wxT("BUILD=release ");
        text += unicode ? wxT("UNICODE=1 ") : wxT("UNICODE=0 ");
        text += raw(wxT("Universal mode")) == wxT("Universal") ? wxT("WXUNIV=1 ") : wxT("WXUNIV=0 ");
        text += raw(wxT("Modularity")) == wxT("Modular") ? wxT("MONOLITHIC=0 ") : wxT("MONOLITHIC=1 ");
        text += flag(wxT("USE_EXCEPTIONS"), wxT("Use exceptions"));
        // Some switches exist only for a range of releases. This one is passed below 2.9.0 only,
        // while others below start at 2.8.0, 2.9.0 or 2.9.1.
        if (!IsWxReleaseAtLeast(configuration, 2, 9, 0))
            text += flag(wxT("USE_ODBC"), wxT("Use ODBC"));
        text += flag(wxT("USE_OPENGL"), wxT("Use OpenGL"));
        text += flag(wxT("USE_MEDIA"), wxT("Use wxMediaCtrl"));
        if (IsWxReleaseAtLeast(configuration, 2, 8, 0))
            text += flag(wxT("USE_RICHTEXT"), wxT("Use wxRichTextCtrl"));
        text += flag(wxT("USE_HTML"), wxT("Use wxHTML"));
        text += flag(wxT("USE_XRC"), wxT("Use XRC"));
        if (IsWxReleaseAtLeast(configuration, 2, 9, 1))
            text += flag(wxT("USE_RIBBON"), wxT("Use wxRibbonControl"));
        if (IsWxReleaseAtLeast(configuration, 2, 9, 0))
            text += flag(wxT("USE_PROPGRID"), wxT("Use wxPropertyGrid"));
        if (IsWxReleaseAtLeast(configuration, 2, 8, 0))
            text += flag(wxT("USE_AUI"), wxT("Use wxAUI"));
        if (IsWxReleaseAtLeast(configuration, 2, 9, 0))
            text += flag(wxT("USE_STC"), wxT("Use wxSTC"));
        text += guiOn ? wxT("USE_GUI=1 ") : wxT("USE_GUI=0 ");
        text += raw(wxT("Runtime linking")) == wxT("Dynamic") ? wxT("RUNTIME_LIBS=dynamic ") : wxT("RUNTIME_LIBS=static ");
        text += IsSharedBuild(configuration) ? wxT("SHARED=1 ") : wxT("SHARED=0 ");
        // The spelling changes with 2.9 in step with GetArchitectureSuffix: X64 goes with the
        // folder suffix "_x64", AMD64 with "_amd64". Change one without the other and the library
        // would be looked for in a folder the build does not write.
        if (raw(wxT("Processor type")).Contains(wxT("64-bit")))
            text += IsWxVersionAtLeast(configuration, 29) ? wxT("TARGET_CPU=X64 ") : wxT("TARGET_CPU=AMD64 ");
    }
    else
    {
        text += wxT("WXWIN=\"") + GetExpandedProperty(configuration, wxT("wxWidgets location"), false) + wxT("\" ");
        text += wxT("INCLUDE=\"") + GetExpandedProperty(configuration, wxT("Compiler include path"), false) +
                wxT("\" ");
        // FINAL has the opposite sense of a debug switch: 0 is the debug build and 1 the release
        // build.
        text += debug ? wxT("FINAL=0 ") : wxT("FINAL=1 ");
        text += unicode ? wxT("UNICODE=1 ") : wxT("UNICODE=0 ");
        text += guiOn ? wxT("wxUSE_GUI=1 ") : wxT("wxUSE_GUI=0 ");
    }
    const wxString cfg = GetExpandedProperty(configuration, wxT("CFG"), false);
    // An empty CFG is left out altogether, because a variable given on the command line overrides
    // the makefile's own value even when it is empty.
    if (!cfg.empty())
        text += wxT("CFG=") + cfg + wxT(" ");
    return text + (build ? wxT("all") : wxT("clean"));
}

// --- commands ----------------------------------------------------------------

wxString wbConfigDataTemplate::GetBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                                               bool rebuild)
{
    // Only the makefile's file name is passed, not its folder, so the command has to run in the
    // folder that holds the makefile. A typical result is "make -f makefile.gcc CONFIG=debug all".
    wxString command = GetExpandedProperty(configuration, wxT("Make command")) + wxT(" -f ") +
                       wxFileName(GetExpandedProperty(configuration, wxT("Project makefile"))).GetFullName() +
                       wxT(" CONFIG=") + MakeConfigIdentifier(configuration);
    // Both goals go into one command, "clean all", and rely on make taking goals in the order
    // given.
    if (rebuild)
        command += wxT(" clean");
    return command + wxT(" all");
}

// Built like the build command, with the same file name and CONFIG value, so that it cleans what
// that command made.
wxString wbConfigDataTemplate::GetCleanCommand(pmProject* project, wbConfigDataDocument* configuration)
{
    return GetExpandedProperty(configuration, wxT("Make command")) + wxT(" -f ") +
           wxFileName(GetExpandedProperty(configuration, wxT("Project makefile"))).GetFullName() +
           wxT(" CONFIG=") + MakeConfigIdentifier(configuration) + wxT(" clean");
}

// With build alone the build command is used, with clean alone the clean command. With both flags,
// or neither, the result is the clean command followed by " all". An empty clean command then
// gives an empty text, not a stray "all".
wxString wbConfigDataTemplate::GetWxBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                                                 bool build, bool clean)
{
    if (build && !clean)
        return GetExpandedProperty(configuration, wxT("wxWidgets build command"));
    const wxString cleanCommand = GetExpandedProperty(configuration, wxT("wxWidgets clean command"));
    if (clean && !build)
        return cleanCommand;
    return cleanCommand.empty() ? wxString() : cleanCommand + wxT(" all");
}

wxArrayString wbConfigDataTemplate::GetWxBuildWords(pmProject* project, wbConfigDataDocument* configuration,
                                                    bool build, bool clean)
{
    // Unix splitting lets quotes stand in the middle of a word: INCLUDE="C:/My Tools/include"
    // becomes one word with its space kept and its quotes gone. A backslash is an escape in this
    // mode, so folders in these commands should use forward slashes.
    return wxCmdLineParser::ConvertStringToArgs(GetWxBuildCommand(project, configuration, build, clean),
                                                wxCMD_LINE_SPLIT_UNIX);
}

// An empty text means that the kind has no debug command. Only kinds that can start a debugger
// override this.
wxString wbConfigDataTemplate::GetDebugCommand(pmProject*, wbConfigDataDocument*) { return wxString(); }

bool wbConfigDataTemplate::CollectSourceFiles(pmProject* project, wbDocumentPointers& documents,
                                              pmDocument* start)
{
    return CollectImplementationDocuments(project, documents, start);
}

bool wbConfigDataTemplate::CollectHeaderFiles(pmProject* project, wbDocumentPointers& documents,
                                              pmDocument* start)
{
    return CollectHeaderDocuments(project, documents, start);
}

// --- compiler roots ----------------------------------------------------------

wxString wbConfigDataTemplate::GetDefaultMakefileName(wbConfigDataDocument*, bool) { return wxString(); }
// An empty name tells CollectCompilerRoots that the kind has no compiler root to offer, so a new
// compiler kind must override this to get one.
wxString wbConfigDataTemplate::GetCompilerPathVariable(wbConfigDataDocument*) { return wxString(); }
wxArrayString wbConfigDataTemplate::GetCompilerPathVariables() { return wxArrayString(); }

// The plain kind knows no folder layout, so any existing folder will do. The message is written on
// failure only, and callers should not read it after success.
bool wbConfigDataTemplate::ValidateCompilerPath(const wxString& path, wxString& message)
{
    if (path.empty())
    {
        message = _("The path was empty");
        return false;
    }
    if (!FolderExists(path))
    {
        message = wxString::Format(_("Could not find %s."), path);
        return false;
    }
    return true;
}

// The single equals sign is an assignment whose value is also returned, so both the flag and the
// result are false. Kinds that can read their compiler's output override these methods.
bool wbConfigDataTemplate::IsWarningLine(const wxString&, bool& flag) { return flag = false; }
bool wbConfigDataTemplate::IsErrorLine(const wxString&, bool& flag) { return flag = false; }
bool wbConfigDataTemplate::ParseErrorLocation(const wxString&, wxString&, int&, int&) { return false; }

// --- environment -------------------------------------------------------------

bool wbConfigDataTemplate::SetBuildEnvironment(const wbConfigDataDocuments&, wxArrayString&,
                                               wxArrayString&)
{
    // False says that nothing was changed. The lists stay as they were passed, so there is nothing
    // to put back later.
    return false;
}

// Puts back what SetBuildEnvironment recorded, taking names and values as pairs and stopping at
// the shorter list. For example, "VisualStudioVersion" recorded with an empty value is removed
// again, while one recorded as "9.0" is set to that.
bool wbConfigDataTemplate::SetEnvironmentVariables(const wxArrayString& names,
                                                   const wxArrayString& values)
{
    // A variable recorded empty was not set before: it goes again, so that
    // the designer's environment is what it was.
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (values[i].empty())
            wxUnsetEnv(names[i]);
        else
            wxSetEnv(names[i], values[i]);
    return true;
}

// --- library folders and names -----------------------------------------------

wxString wbConfigDataTemplate::GetArchitectureSuffix(wbConfigDataDocument* configuration)
{
    // A null configuration, or a processor type without "64-bit" in it, gives no suffix, so 32-bit
    // folders keep their plain names.
    if (!configuration || !configuration->GetPropertyValue(wxT("Processor type")).Contains(wxT("64-bit")))
        return wxString();
    return IsWxVersionAtLeast(configuration, 29) ? wxT("_x64") : wxT("_amd64");
}

// Puts together the kind's prefix and CFG. For a stem "vc", a shared 64-bit build of 2.9 or later
// and an empty CFG, this gives "vc_x64_dll".
wxString wbConfigDataTemplate::GetLibFolderName(bool shared, wbConfigDataDocument* configuration)
{
    return GetLibFolderPrefix(configuration, shared) + GetExpandedProperty(configuration, wxT("CFG"));
}

wxString wbConfigDataTemplate::GetLibFolderPrefix(wbConfigDataDocument* configuration, bool shared)
{
    const wxString stem = GetLibFolderStem();
    // Without a stem the whole prefix is dropped. A bare "_dll" or "_lib" would name a folder that
    // belongs to no compiler.
    if (stem.empty())
        return wxString();
    return stem + GetArchitectureSuffix(configuration) + (shared ? wxT("_dll") : wxT("_lib"));
}

// Makes the value passed as CONFIG= from the title, less the template's name, in lower case and
// without special characters: "MinGW Debug Unicode" of the template "MinGW" gives "debugunicode".
// The build and the clean command both use it, so they address the same configuration.
wxString wbConfigDataTemplate::MakeConfigIdentifier(wbConfigDataDocument* configuration)
{
    if (!configuration)
        return wxString();
    wxString title = configuration->GetTitle();
    // A title that is nothing but the template's name is kept whole, as removing the name would
    // leave an empty identifier. The test for an empty name covers templates that have none.
    if (title != GetName() && !GetName().empty())
        title.Replace(GetName(), wxEmptyString);
    title.Trim().Trim(false);
    return RemoveNameCharacters(title.Lower());
}

// Unlike the identifier this keeps the template's name and the case, so "MinGW Debug" gives
// "MinGWDebug". By default it names the output and objects folders.
wxString wbConfigDataTemplate::GetConfigTargetName(wbConfigDataDocument* configuration)
{
    return configuration ? RemoveNameCharacters(configuration->GetTitle()) : wxString();
}

// --- GCC and Cygwin ----------------------------------------------------------

wbConfigDataTemplateGCC::wbConfigDataTemplateGCC(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                                 const wxString& name, const wxString& typeName,
                                                 const wxString& extension)
    : wbConfigDataTemplate(documentClass, viewClass, name, typeName, extension)
{
    SetLongDescription(_("Compiles using GCC, assuming the use of configure on all platforms. <P>If <b>Use installed wxWidgets</b> is <b>No</b> (the default), the template uses a source distribution of wxWidgets, rather than an installed version, and builds wxWidgets under the distribution root."));
}

wxString wbConfigDataTemplateGCC::GetDefaultMakefileName(wbConfigDataDocument*, bool)
{
    return wxT("Makefile");
}

wxString wbConfigDataTemplateGCC::GetCompilerPathVariable(wbConfigDataDocument*) { return wxT("MINGWDIR"); }
wxString wbConfigDataTemplateGCC::DetectCompilerRoot() { return FindMinGWFolder(); }

bool wbConfigDataTemplateGCC::ValidateCompilerPath(const wxString& path, wxString& message)
{
    return ValidateRootWithSubfolder(path, wxT("bin"), message);
}

// With no prefix the library folder name is CFG alone, so when CFG is empty the default include
// list goes from "lib" straight to the port folder.
wxString wbConfigDataTemplateGCC::GetLibFolderPrefix(wbConfigDataDocument*, bool) { return wxString(); }

// Adds CFG to the cleaned title: "GCC Debug" with a CFG of "x" gives "GCCDebugx". CFG is expanded
// first, so no marker or name ends up in a folder name.
wxString wbConfigDataTemplateGCC::GetConfigTargetName(wbConfigDataDocument* configuration)
{
    // The title keeps Debug and Release apart in folders of their own.
    return wbConfigDataTemplate::GetConfigTargetName(configuration) +
           GetExpandedProperty(configuration, wxT("CFG"), false);
}

wbConfigDataTemplateCygwin::wbConfigDataTemplateCygwin(wxClassInfo* documentClass,
                                                       wxClassInfo* viewClass, const wxString& name,
                                                       const wxString& typeName,
                                                       const wxString& extension)
    : wbConfigDataTemplateGCC(documentClass, viewClass, name, typeName, extension)
{
    SetLongDescription(_("Compiles on Windows using Cygwin, assuming the use of configure. <P>If <b>Use installed wxWidgets</b> is <b>No</b> (the default), the template uses a source distribution of wxWidgets, rather than an installed version, and builds wxWidgets under the distribution root."));
}

bool wbConfigDataTemplateCygwin::DefineProperties(wbConfigDataDocument* configuration, int mode)
{
    return wbConfigDataTemplateGCC::DefineProperties(configuration, mode);
}

// The root lies under a variable of its own, so a Cygwin and a MinGW installation can be set side
// by side.
wxString wbConfigDataTemplateCygwin::GetCompilerPathVariable(wbConfigDataDocument*)
{
    return wxT("CYGWINDIR");
}

// --- MinGW -------------------------------------------------------------------

wbConfigDataTemplateMinGW::wbConfigDataTemplateMinGW(wxClassInfo* documentClass,
                                                     wxClassInfo* viewClass, const wxString& name,
                                                     const wxString& typeName, const wxString& extension)
    : wbConfigDataTemplate(documentClass, viewClass, name, typeName, extension)
{
    SetLongDescription(_("Compiles with MinGW without using configure. It uses MinGW make (not MSYS make). <P> If you are using wxWidgets 2.4.x, please use the GCC compiler template, or make wxWidgets by hand using instructions in docs/msw/install.txt, since Formwrighter does not support invoking wxWidgets' makefile.g95 automatically."));
}

wxString wbConfigDataTemplateMinGW::GetDefaultMakefileName(wbConfigDataDocument*, bool)
{
    return wxT("makefile.gcc");
}

wxString wbConfigDataTemplateMinGW::GetCompilerPathVariable(wbConfigDataDocument*) { return wxT("MINGWDIR"); }
wxString wbConfigDataTemplateMinGW::DetectCompilerRoot() { return FindMinGWFolder(); }

bool wbConfigDataTemplateMinGW::ValidateCompilerPath(const wxString& path, wxString& message)
{
    return ValidateRootWithSubfolder(path, wxT("bin"), message);
}

// --- VC++ --------------------------------------------------------------------

wbConfigDataTemplateVC::wbConfigDataTemplateVC(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                               const wxString& name, const wxString& typeName,
                                               const wxString& extension)
    : wbConfigDataTemplate(documentClass, viewClass, name, typeName, extension)
{
    SetLongDescription(_("Compiles with VC++ using makefiles."));
    // The tables cover the folder layouts of several Visual C++ generations, all relative to the
    // installation root. ValidateCompilerPath accepts a root as soon as one bin folder exists, so
    // a new layout is supported there by adding an entry. Names between percent signs are stored
    // as they are and expanded when the folder is looked up.
    static const wxChar* const bins[] = {
        wxT("vc98\\bin"), wxT("common\\msdev98\\bin"), wxT("vc7\\bin"), wxT("common7\\ide"),
        wxT("vc\\bin"), wxT("vc\\vcpackages"), wxT("vc\\Common7\\IDE"), wxT("bin"),
        wxT("VC\\Tools\\MSVC\\%VC++ tools version%\\bin")};
    static const wxChar* const includes[] = {
        wxT("vc98\\include"), wxT("vc7\\include"), wxT("vc7\\PlatformSDK\\include"),
        wxT("vc\\include"), wxT("vc\\PlatformSDK\\include"), wxT("include"),
        wxT("VC\\Tools\\MSVC\\%VC++ tools version%\\include"),
        wxT("include\\%Full Platform SDK version%"), wxT("..\\10\\include\\10.0.26100.0\\ucrt"),
        wxT("..\\10\\include\\10.0.10240.0\\ucrt"), wxT("..\\10\\include\\10.0.10150.0\\ucrt"),
        wxT("..\\10\\include\\10.0.10056.0\\ucrt")};
    static const wxChar* const libs[] = {
        wxT("vc98\\lib"), wxT("vc7\\lib"), wxT("vc7\\PlatformSDK\\lib"), wxT("vc\\lib"),
        wxT("vc\\PlatformSDK\\lib"), wxT("lib"), wxT("VC\\Tools\\MSVC\\%VC++ tools version%\\lib"),
        wxT("lib\\%Full Platform SDK version%\\um"), wxT("lib\\%Full Platform SDK version%\\ucrt"),
        wxT("..\\10\\lib\\10.0.26100.0\\ucrt"), wxT("..\\10\\lib\\10.0.10240.0\\ucrt"),
        wxT("..\\10\\lib\\10.0.10150.0\\ucrt"), wxT("..\\10\\lib\\10.0.10056.0\\ucrt"),
        wxT("lib\\winv6.3\\um")};
    for (const wxChar* each : bins)
        m_binFolders.Add(each);
    for (const wxChar* each : includes)
        m_includeFolders.Add(each);
    for (const wxChar* each : libs)
        m_libFolders.Add(each);
}

wxString wbConfigDataTemplateVC::GetDefaultMakefileName(wbConfigDataDocument*, bool)
{
    return wxT("makefile.vc");
}

// Picks the variable that belongs to the configured compiler version, provided it holds a path.
// Otherwise, and for an unknown version or no configuration, the general MSVCDIR is used. Users
// with one compiler therefore need to set only that one.
wxString wbConfigDataTemplateVC::GetCompilerPathVariable(wbConfigDataDocument* configuration)
{
    wxString variable = wxT("MSVCDIR");
    if (!configuration)
        return variable;
    const wxString version = GetExpandedProperty(configuration, wxT("Compiler version"));
    wxArrayString names, variables;
    GetVCVersions(names, variables);
    // The two lists run in parallel, so the place of the version name is also the place of its
    // variable. The match is case-sensitive and on the whole name.
    int index = names.Index(version, true);
    if (index != wxNOT_FOUND && g_pathVariables &&
        !g_pathVariables->GetPath(variables[size_t(index)]).empty())
        variable = variables[size_t(index)];
    return variable;
}

bool wbConfigDataTemplateVC::ValidateCompilerPath(const wxString& path, wxString& message)
{
    if (path.empty())
    {
        message = _("The path was empty.");
        return false;
    }
    if (!FolderExists(path))
    {
        message = wxString::Format(_("Could not find %s."), path);
        return false;
    }
    // Catches a path that points one level too deep, such as the VC folder itself, which has "bin"
    // and "include" but no "vc/bin" or "vc7/bin" below it. This must come before the search,
    // because the table also contains a plain "bin" and would accept such a folder.
    if (FolderExists(wbJoinPath(path, wxT("bin"))) && FolderExists(wbJoinPath(path, wxT("include"))) &&
        !FolderExists(wbJoinPath(path, wxT("vc/bin"))) && !FolderExists(wbJoinPath(path, wxT("vc7/bin"))))
    {
        message = _("The compiler path must be the ROOT of the installation,\nnot a subdirectory such as VC.");
        return false;
    }
    wxString tried;
    for (const wxString& folder : m_binFolders)
    {
        // The expansion has no configuration, so only path variables and global defaults can fill
        // in a name like the tools version. If neither does, the name stays in the path, the
        // folder is not found and the next one is tried.
        const wxString candidate = wbJoinPath(path, ExpandVariables(nullptr, folder));
        if (FolderExists(candidate))
            return true;
        // The folders that failed are collected so that the message can show the user each place
        // that was looked in.
        tried += candidate + wxT("\n");
    }
    message = _("Could not find any of these paths:\n") + tried;
    return false;
}

// --- VC++ Project ------------------------------------------------------------

wbConfigDataTemplateVCProject::wbConfigDataTemplateVCProject(wxClassInfo* documentClass,
                                                             wxClassInfo* viewClass,
                                                             const wxString& name,
                                                             const wxString& typeName,
                                                             const wxString& extension)
    : wbConfigDataTemplateVC(documentClass, viewClass, name, typeName, extension)
{
    SetLongDescription(_("Compiles with VC++ 6, 7, 8 or 9, using project files. However, wxWidgets is built using makefiles."));
}

wxString wbConfigDataTemplateVCProject::GetBuildCommand(pmProject*, wbConfigDataDocument* configuration,
                                                        bool rebuild)
{
    // The commands come ready-made from the configuration's settings, so the makefile name and
    // CONFIG value of the base class play no part here.
    return GetExpandedProperty(configuration,
                               rebuild ? wxT("Project rebuild command") : wxT("Project build command"));
}

wxString wbConfigDataTemplateVCProject::GetCleanCommand(pmProject*, wbConfigDataDocument* configuration)
{
    return GetExpandedProperty(configuration, wxT("Project clean command"));
}

// The version decides before the command is read: "7.1" counts as 7 and goes on, while 6, or a
// text that does not start with a number, shows the message and returns an empty command.
wxString wbConfigDataTemplateVCProject::GetDebugCommand(pmProject*, wbConfigDataDocument* configuration)
{
    // Visual C++ 6 cannot be told which configuration to debug.
    if (LeadingInteger(GetCompilerVersion({configuration})) <= 6)
    {
        AskUser(_("Sorry, invoking the debugger is currently only supported for VS 2003 or later."),
                _("Formwrighter Debug"), wxOK | wxICON_INFORMATION);
        return wxString();
    }
    return GetExpandedProperty(configuration, wxT("Project debug command"));
}

// The toolkit itself is built with its makefile, so the library flag is answered first. For the
// project the compiler's major version picks the type of project file: 6 gives .dsp, "9 (Express)"
// gives .vcproj and 10 gives .vcxproj.
wxString wbConfigDataTemplateVCProject::GetDefaultMakefileName(wbConfigDataDocument* configuration,
                                                               bool library)
{
    if (library)
        return wxT("makefile.vc");
    // Version 6 is assumed when there is no configuration or its version is empty. The text is
    // read as a number only after that, so an empty setting does not become 0.
    wxString version = wxT("6");
    if (configuration)
    {
        const wxString expanded = GetExpandedProperty(configuration, wxT("Compiler version"));
        if (!expanded.empty())
            version = expanded;
    }
    const long major = LeadingInteger(version);
    if (major == 6)
        return wxT("%PROJECT%.dsp");
    return major > 9 ? wxT("%PROJECT%.vcxproj") : wxT("%PROJECT%.vcproj");
}

// One variable per compiler release, so that several can be installed together.
// CollectCompilerRoots offers these names without looking for a folder.
wxArrayString wbConfigDataTemplateVCProject::GetCompilerPathVariables()
{
    wxArrayString variables;
    for (const wxChar* each :
         {wxT("MSVC60DIR"), wxT("MSVC70DIR"), wxT("MSVC71DIR"), wxT("MSVC80DIR"), wxT("MSVC90DIR"),
          wxT("MSVC100DIR"), wxT("MSVC110DIR"), wxT("MSVC120DIR"), wxT("MSVC140DIR"),
          wxT("MSVC150DIR"), wxT("MSVC160DIR"), wxT("MSVC170DIR")})
        variables.Add(each);
    return variables;
}

bool wbConfigDataTemplateVCProject::SetBuildEnvironment(const wbConfigDataDocuments& configurations,
                                                        wxArrayString& names, wxArrayString& values)
{
    wxString previous;
    // The old value must be recorded before the new one is set, or SetEnvironmentVariables could
    // not put it back. If the variable did not exist the text stays empty, which that method takes
    // as a request to remove it.
    wxGetEnv(wxT("VisualStudioVersion"), &previous);
    names.Add(wxT("VisualStudioVersion"));
    values.Add(previous);
    wxString version = GetCompilerVersion(configurations);
    // The variable has the form major.minor, so "9" becomes "9.0" while "7.1" is left as it is.
    if (!version.Contains(wxT(".")))
        version += wxT(".0");
    wxSetEnv(wxT("VisualStudioVersion"), version);
    return true;
}

wbConfigDataDocument* wbConfigDataTemplateVCProject::FindInconsistentVersion(
    const wbConfigDataDocuments& configurations)
{
    // Two parallel lists remember, for each project file, the version of the first configuration
    // that uses it. A later configuration with the same file and another version is returned. By
    // default, versions 8 and 9 share one .vcproj and conflict, while 8 and 10 get different files
    // and do not.
    wxArrayString files, versions;
    for (wbConfigDataDocument* configuration : configurations)
    {
        const wxString file = GetExpandedProperty(configuration, wxT("Project makefile"));
        const wxString version = GetExpandedProperty(configuration, wxT("Compiler version"), false);
        int index = files.Index(file, true);
        if (index == wxNOT_FOUND)
        {
            files.Add(file);
            versions.Add(version);
        }
        else if (versions[size_t(index)] != version)
            return configuration;
    }
    return nullptr;
}

// Reports at most one finding per call, for the first configuration that disagrees. Once it is
// corrected, the next check reveals any further one.
void wbConfigDataTemplateVCProject::CheckConfigurations(wbIntegrityErrorInstanceArray& findings,
                                                        const wbConfigDataDocuments& configurations)
{
    wbConfigDataDocument* differing = FindInconsistentVersion(configurations);
    if (!differing)
        return;
    wbIntegrityErrorInstance finding(wbINCONSISTENT_CONFIGURATION_CHECK);
    // The finding names the configuration by its place in the list and by
    // its title.
    for (size_t i = 0; i < configurations.size(); ++i)
        if (configurations[i] == differing)
            finding.m_spare = int(i);
    finding.m_configurationTitle = differing->GetTitle();
    finding.m_message = _("The compiler version in your configurations is not consistently set. Please set them to the same value and regenerate the project file.");
    findings.Add(finding, 1);
}

bool wbConfigDataTemplateVCProject::CheckBuildPaths(wbConfigDataDocument* configuration)
{
    // The general checks come first, so the user is not asked about versions while the paths
    // themselves are wrong.
    if (!wbConfigDataTemplate::CheckBuildPaths(configuration))
        return false;
    // The configurations of this kind in the configuration's project.
    wbConfigDataDocuments all, configurations;
    pmProject* project = configuration ? configuration->GetProject() : nullptr;
    // Without a project the list stays empty, an empty list has no conflict, and the check passes.
    if (project)
        GetConfigDataDocuments(project, all);
    // Comparing the template found by name with this object keeps out configurations of other
    // kinds, whose settings have no bearing on these project files.
    for (wbConfigDataDocument* each : all)
        if (FindTemplate(each->GetTemplateName()) == this)
            configurations.push_back(each);
    // The whole group is tested, not just the configuration passed in: two others that disagree
    // also stop the build, because they may share a project file with it.
    if (!FindInconsistentVersion(configurations))
        return true;
    AskUser(_("The compiler version in your configurations is not consistently set.\nPlease set them to the same value and regenerate the project file."),
            _("Inconsistent Configurations"), wxOK | wxICON_EXCLAMATION);
    return false;
}

wxString wbConfigDataTemplateVCProject::FindFirstExistingFile(const wxArrayString& names,
                                                              const wxString& folderList)
{
    // Folders are the outer loop, so an earlier folder beats an earlier name: with the second name
    // in the first folder and the first name in the second folder, the second name is returned.
    // The result is the bare name without its folder, or an empty text.
    for (const wxString& folder : SplitPathList(folderList))
        for (const wxString& name : names)
            if (wxFileName::FileExists(wbJoinPath(folder, name)))
                return name;
    return wxString();
}

wxString wbConfigDataTemplateVCProject::EscapeXML(const wxString& text)
{
    wxString result = text;
    // The ampersand has to be replaced first. In the other order the one inside "&quot;" would be
    // escaped again and give "&amp;quot;".
    result.Replace(wxT("&"), wxT("&amp;"));
    result.Replace(wxT("\""), wxT("&quot;"));
    return result;
}

// --- BC++, DMC++, Watcom -----------------------------------------------------

wbConfigDataTemplateObjMake::wbConfigDataTemplateObjMake(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                                         const wxString& name, const wxString& typeName,
                                                         const wxString& extension, const wbObjMakeKind& kind)
    : wbConfigDataTemplate(documentClass, viewClass, name, typeName, extension), m_kind(kind)
{
}

// Without a configuration there is nothing to check, so the library counts as built. Otherwise the
// setup header of the built library decides, and the message comes from that check.
bool wbConfigDataTemplateObjMake::IsWxLibraryBuilt(pmProject*, wbConfigDataDocument* configuration, wxString& message)
{
    return !configuration || CheckBuiltSetupHeader(configuration, message);
}

// The ObjMake kinds differ mainly in data, so these methods answer from the kind record given to
// the constructor. A similar compiler needs a new record and a small class, not new overrides.
wxString wbConfigDataTemplateObjMake::GetDefaultMakefileName(wbConfigDataDocument*, bool) { return m_kind.makefile; }
wxString wbConfigDataTemplateObjMake::GetCompilerPathVariable(wbConfigDataDocument*) { return m_kind.pathVariable; }
wxString wbConfigDataTemplateObjMake::GetLibFolderStem() const { return m_kind.libFolderStem; }

bool wbConfigDataTemplateObjMake::ValidateCompilerPath(const wxString& path, wxString& message)
{
    return ValidateRootWithSubfolder(path, m_kind.binFolder, message);
}

wbConfigDataTemplateBCC::wbConfigDataTemplateBCC(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                                 const wxString& name, const wxString& typeName,
                                                 const wxString& extension)
    : wbConfigDataTemplateObjMake(documentClass, viewClass, name, typeName, extension,
                                  wbBorlandKind)
{
    SetLongDescription(_("Compiles using BC++ 5.5. The resource compiler currently crashes when invoked from Formwrighter; but you can use the command line to compile the resources before switching back to building with Formwrighter."));
}

wbConfigDataTemplateDMC::wbConfigDataTemplateDMC(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                                 const wxString& name, const wxString& typeName,
                                                 const wxString& extension)
    : wbConfigDataTemplateObjMake(documentClass, viewClass, name, typeName, extension,
                                  wbDigitalMarsKind)
{
    SetLongDescription(_("Compiles using Digital Mars C++. Because DMC++ make does not support conditions, each configuration has its own makefile, of the form makefile_&lt;config&gt;.dmc. <P>Shared libraries are not yet supported by this template."));
}

wbConfigDataTemplateWatcom::wbConfigDataTemplateWatcom(wxClassInfo* documentClass,
                                                       wxClassInfo* viewClass, const wxString& name,
                                                       const wxString& typeName,
                                                       const wxString& extension)
    : wbConfigDataTemplateObjMake(documentClass, viewClass, name, typeName, extension,
                                  wbWatcomKind)
{
    SetLongDescription(_("Compiles using Watcom C++.<P>Shared libraries are not yet supported by this template."));
}

bool wbConfigDataTemplateWatcom::ValidateCompilerPath(const wxString& path, wxString& message)
{
    // A path that fails the check returns here, so WATCOM keeps its earlier value. Only a valid
    // root changes the environment, and it does so for the whole process, not just for one build.
    if (!wbConfigDataTemplateObjMake::ValidateCompilerPath(path, message))
        return false;
    // The tools find their own files through it for the rest of the run.
    wxSetEnv(wxT("WATCOM"), path);
    return true;
}

// --- the kinds by type name --------------------------------------------------

namespace
{
// Maps the type name to its class by exact comparison, and returns null for an unknown name.
// Constructing the object also registers it, so a successful call has an effect beyond its result.
// A new kind needs a line here to be created by type name.
wbConfigDataTemplate* MakeConfigTemplate(const wxString& typeName, const wxString& name)
{
    wxClassInfo* document = wxCLASSINFO(wbConfigDataDocument);
    if (typeName == wbCONFIG_ROOT_TYPE_NAME)
        return new wbConfigDataTemplate(document, nullptr, name, typeName);
    if (typeName == wxT("gcc-config-data-document"))
        return new wbConfigDataTemplateGCC(document, nullptr, name, typeName);
    if (typeName == wxT("mingw-config-data-document"))
        return new wbConfigDataTemplateMinGW(document, nullptr, name, typeName);
    if (typeName == wxT("cygwin-config-data-document"))
        return new wbConfigDataTemplateCygwin(document, nullptr, name, typeName);
    if (typeName == wxT("vc-config-data-document"))
        return new wbConfigDataTemplateVC(document, nullptr, name, typeName);
    if (typeName == wxT("vc-project-config-data-document"))
        return new wbConfigDataTemplateVCProject(document, nullptr, name, typeName);
    if (typeName == wxT("bcc-config-data-document"))
        return new wbConfigDataTemplateBCC(document, nullptr, name, typeName);
    if (typeName == wxT("dmc-config-data-document"))
        return new wbConfigDataTemplateDMC(document, nullptr, name, typeName);
    if (typeName == wxT("openwatcom-config-data-document"))
        return new wbConfigDataTemplateWatcom(document, nullptr, name, typeName);
    return nullptr;
}
}  // namespace

pmDocumentTemplate* wbMakeConfigTemplate(const wxString& typeName, const wxString& name,
                                         pmProjectManager* manager)
{
    wbConfigDataTemplate* kind = MakeConfigTemplate(typeName, name);
    // The manager must be set before the template creates documents, since CreateDocument passes
    // it on to each new configuration. An unknown type name gives null, which is returned to the
    // caller.
    if (kind)
        kind->SetProjectManager(manager);
    return kind;
}

// --- the compiler roots of the path variables --------------------------------

namespace
{
void CollectCompilerRoots(wbPathDefaults& defaults)
{
    for (wbConfigDataTemplate* kind : wbConfigDataTemplate::GetTemplates())
    {
        wbPathDefault root;
        // No configuration exists at this point, so each kind answers with its general variable,
        // for VC++ MSVCDIR. Kinds that share a variable, as GCC and MinGW share MINGWDIR, each add
        // an entry, so the list may hold a name more than once.
        root.m_name = kind->GetCompilerPathVariable(nullptr);
        if (!root.m_name.empty())
        {
            root.m_detected = kind->DetectCompilerRoot();
            defaults.push_back(root);
        }
        // These names are added without a detected folder and marked as offered only. This loop
        // runs even if the kind has no general variable.
        for (const wxString& name : kind->GetCompilerPathVariables())
        {
            wbPathDefault offered;
            offered.m_name = name;
            offered.m_offeredOnly = true;
            defaults.push_back(offered);
        }
    }
}
}  // namespace

void wbRegisterPathDefaults()
{
    // What is handed over is the function, not a finished list, so the roots come from the
    // templates that are registered when it is called.
    wbPaths::SetDefaultsSource(&CollectCompilerRoots);
}
