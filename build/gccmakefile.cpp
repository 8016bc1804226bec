// The GNU makefile of the GCC and Cygwin kinds, what it is made from (the
// project's sources, the resource script, the kinds' defaults) and the
// writing of a generated section between markers.
#include <wx/app.h>
#include <wx/config.h>
#include <wx/settings.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include "base/files/fileops.h"
#include "base/files/textfile.h"
#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "build/installedtoolkit.h"
#include "build/makefilewriting.h"
#include "build/setupcheck.h"
#include "codegen/projectfiles.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertystore.h"
#include "model/proxy.h"
#include "model/sourcefile.h"

#include <algorithm>
#include <vector>

using namespace wbMakefileWriting;

namespace
{
// The name that follows both markers of a generated section. WriteGeneratedFile writes it into a
// new file and searches for it in an existing one, so a changed text here would leave the sections
// of makefiles already on disk unfound, and those files would be refused instead of updated.
const wxChar kSection[] = wxT("generated body");

// An exact comparison with the toolkit names as configurations store them, so a name in another
// case or spelling counts as no Mac toolkit. The answer switches on the bundle rules, the SDK and
// minimum system flags, and the architecture flags of compiler, linker and configure.
bool IsMacToolkit(const wxString& toolkit)
{
    return toolkit == wxT("wxMac") || toolkit == wxT("wxCocoa") || toolkit == wxT("wxOSX/Carbon") ||
           toolkit == wxT("wxOSX/Cocoa");
}

// The result starts with a blank so that it can be appended to flags as it stands. A processor
// setting not listed gives an empty text, which leaves the choice to the compiler. The universal
// setting names two architectures in one flag text: " -arch ppc -arch i386".
wxString ArchitectureFlag(const wxString& processor)
{
    if (processor == wxT("Mac Universal Binary"))
        return wxT(" -arch ppc -arch i386");
    if (processor == wxT("32-bit") || processor == wxT("32-bit i386"))
        return wxT(" -arch i386");
    if (processor == wxT("64-bit") || processor == wxT("64-bit i686"))
        return wxT(" -arch x86_64");
    if (processor == wxT("32-bit PowerPC"))
        return wxT(" -arch ppc");
    return wxString();
}

// The installed toolkit's folders: its headers (wx/defs.h below it) and
// its libraries, which hold the configuration headers of each of its
// builds below wx/include.
struct InstalledToolkit
{
    wxString includeFolder;
    wxString libraryFolder;
};

// Worked out once, on the first call, from the folder lists the build passes in as macros, and
// shared by every later call. The reference stays valid until the program ends, and the contents
// cannot change while it runs.
const InstalledToolkit& Installed()
{
    static const InstalledToolkit installed = [] {
        InstalledToolkit folders;
        // Takes the first folder that is not a per-build configuration folder. From
        // "/usr/lib/wx/include/gtk3-unicode-3.2;/usr/include/wx-3.2" the first entry is passed
        // over because it contains "/wx/include/", and "/usr/include/wx-3.2" is kept.
        // GetBuildIncludeFolder works out the per-build folder separately.
        for (const wxString& folder : wxStringTokenize(wxT(FW_INSTALLED_WX_INCLUDE_DIRS), wxT(";")))
            if (folders.includeFolder.empty() && !folder.Contains(wxT("/wx/include/")))
                folders.includeFolder = folder;
        // BeforeFirst gives the whole text when there is no semicolon, so a list of one folder
        // works too. An empty list falls through to the default below.
        folders.libraryFolder = wxString(wxT(FW_INSTALLED_WX_LIBRARY_DIRS)).BeforeFirst(wxT(';'));
        if (folders.libraryFolder.empty())
            folders.libraryFolder = wxT("/usr/lib");
        // The guess is built from the version of the headers this program was compiled with: for
        // 3.2 it is "/usr/include/wx-3.2". It is used when the list was empty or held nothing but
        // configuration folders.
        if (folders.includeFolder.empty())
            folders.includeFolder = wxT("/usr/include/wx-") + wxString::Format(wxT("%d.%d"), wxMAJOR_VERSION,
                                                                               wxMINOR_VERSION);
        return folders;
    }();
    return installed;
}

// Whether the installed toolkit is a shared library; it is what it was
// built as, whatever a configuration's "Shared mode" says.
bool InstalledIsShared()
{
#ifdef WXUSINGDLL
    return true;
#else
    return false;
#endif
}

// The port as the library's file and folder names write it: lower case,
// the two OS X ports with an underscore.
wxString LibraryPortName(const wxString& toolkit)
{
    // StripPortChars reduces the toolkit's name to bare lower-case letters and digits,
    // "wxOSX/Carbon" to "osxcarbon", which loses the boundary that the file names mark with an
    // underscore. The two tests below put it back; other ports pass through.
    wxString port = wbConfigDataTemplate::StripPortChars(toolkit, true);
    if (port == wxT("osxcarbon"))
        return wxT("osx_carbon");
    if (port == wxT("osxcocoa"))
        return wxT("osx_cocoa");
    return port;
}

}  // namespace

// --- what every kind shares ----------------------------------------------------

wxString wbMakePrerequisites(const wxString& quotedList)
{
    wxString result;
    bool quoted = false;
    for (wxUniChar c : quotedList)
    {
        if (c == wxT('"'))
            quoted = !quoted;
        else if (c == wxT(' ') && quoted)
            result += wxT("\\ ");
        else
            result += c;
    }
    return result;
}

// Gives one object name for each source, in the same order, so that the two lists can be walked
// with one index. Folders do not count, because the objects share one folder: a/main.cpp and
// b/main.cpp become main.o and main_2.o.
wxArrayString wbConfigDataTemplate::GetUniqueObjectNames(const wxArrayString& sources,
                                                        const wxString& extension)
{
    wxArrayString objects;
    for (const wxString& source : sources)
    {
        const wxString stem = WithoutExtension(wxFileNameFromPath(Slashed(source)));
        wxString object = stem + extension;
        // The search starts at 2 and goes on until the name is free, so a numbered name that a
        // source really has is respected: after main.cpp and main_2.cpp, a second main.cpp gets
        // main_3.o. The comparison is case-sensitive, so Main.o and main.o count as different
        // names.
        for (int number = 2; objects.Index(object, true) != wxNOT_FOUND; ++number)
            object = wxString::Format(wxT("%s_%d"), stem, number) + extension;
        objects.Add(object);
    }
    return objects;
}

// The base answer is that nothing needs building, and the message is left as the caller passed it.
bool wbConfigDataTemplate::IsWxLibraryBuilt(pmProject*, wbConfigDataDocument*, wxString&)
{
    return true;
}

// The message is filled in before the file is looked for, so it holds "Could not find" text on
// success as well; a caller must go by the returned value. wxExpandEnvVars resolves environment
// variables that the path still holds, because wxFileExists takes the text literally.
bool wbConfigDataTemplate::CheckBuiltSetupHeader(wbConfigDataDocument* configuration, wxString& message)
{
    const wxString path = wxExpandEnvVars(GetSetupHeaderFile(configuration, true));
    message = wxString::Format(_("Could not find %s."), path);
    return wxFileExists(path);
}

// Gives the setup.h of the source tree, or with built the copy that belongs to one particular
// library build. No configuration gives an empty path, which CheckSetupConsistency treats as
// nothing to check.
wxString wbConfigDataTemplate::GetSetupHeaderFile(wbConfigDataDocument* configuration, bool built)
{
    if (!configuration)
        return wxString();
    wxString path = wxT("%wxWidgets location%/include/wx/msw/setup.h");
    if (built)
    {
        path = wxT("%wxWidgets location%/lib/") + GetLibFolderName(IsSharedBuild(configuration), configuration) +
               wxT("/%PORT%%UNIV%%UNICODE%%DEBUG%/wx/setup.h");
        auto raw = [configuration](const wxChar* name) { return configuration->GetPropertyValue(name); };
        // These five-odd placeholders spell the folder of one build and are filled from the
        // configuration's stored settings before ExpandVariables sees the rest of the path. A
        // Universal, Unicode, Debug configuration gives "mswunivud"; one with none of the three
        // gives "msw".
        path.Replace(wxT("%PORT%"), wxT("msw"));
        path.Replace(wxT("%UNIV%"), raw(wxT("Universal mode")) == wxT("Universal") ? wxT("univ") : wxT(""));
        path.Replace(wxT("%UNICODE%"), raw(wxT("Unicode mode")) == wxT("Unicode") ? wxT("u") : wxT(""));
        path.Replace(wxT("%DEBUG%"), raw(wxT("Build mode")) == wxT("Debug") ? wxT("d") : wxT(""));
    }
    return ExpandVariables(configuration, path, false);
}

// A GCC build keeps its setup.h below the folder that GetBuildIncludeFolder names. The request for
// the source tree's header gets an empty path, since configure creates the header for each build.
wxString wbConfigDataTemplateGCC::GetSetupHeaderFile(wbConfigDataDocument* configuration, bool built)
{
    return built ? GetBuildIncludeFolder(configuration) + wxT("/wx/setup.h") : wxString();
}

wxString wbConfigDataTemplate::GetVersionHeaderFile(wbConfigDataDocument* configuration)
{
    // The installed toolkit's version.h is the one its compile flags name.
    if (IsOn(configuration, wxT("Use installed wxWidgets")))
        return Installed().includeFolder + wxT("/wx/version.h");
    return ExpandVariables(configuration, wxT("%wxWidgets location%/include/wx/version.h"), true);
}

// Builds the page as one text. Without a configuration it holds just the kind's description,
// because the summary and the details both read settings. The commands shown come from the same
// methods that make up the real ones, so the page changes with them.
wxString wbConfigDataTemplate::GetConfigInfoHtml(wbConfigDataDocument* configuration)
{
    // What a setting holds is shown as it stands: "<", "&" and "_" too.
    auto escaped = [](wxString text) {
        EscapeMarkup(text, false);
        return text;
    };
    wxString page = wxT("<HTML>") + HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
    page += wxT("<B>") + GetLongDescription() + wxT("</B>");
    page += wxT("\n<P>\n");
    if (configuration)
    {
        pmProject* project = configuration->GetProject();
        page += wxT("<hr><h3>") + escaped(_("Summary:")) + wxT("</h3>");
        page += escaped(_("The project will be built with:")) + wxT("<br><tt>") +
                escaped(GetBuildCommand(project, configuration, false)) + wxT("</tt>\n<P>\n");
        page += escaped(_("The project will be run with:")) + wxT("<br><tt>") +
                escaped(GetRunCommand(configuration)) + wxT("</tt>\n<P>\n");
        page += escaped(_("wxWidgets will be built with:")) + wxT("<br><tt>") +
                escaped(GetWxBuildCommand(project, configuration, true, false)) + wxT("</tt>\n<P>\n");
        page += escaped(_("The wxWidgets build path is:")) + wxT("<br><tt>") +
                escaped(ExpandVariables(configuration, wxT("%wxWidgets build path%"), false)) + wxT("</tt>");
        page += wxT("<hr><h3>") + escaped(_("Details:")) + wxT("</h3><table border=0>\n");
        // The table goes through the configuration's properties in their stored order and shows
        // each one expanded, so a reader sees the value a build would use and not the placeholder
        // text.
        const wbProperties& properties = configuration->GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            const wxString name = properties.GetNth(i)->GetName();
            page += wxT("<tr><td align=right width=180 valign=top><b>") + escaped(name) +
                    wxT("</b></td><td align=left valign=top>") + escaped(GetExpandedProperty(configuration, name, false)) +
                    wxT("</td></tr>\n");
        }
        page += wxT("</table>\n");
    }
    return page + wxT("</BODY></HTML>");
}

// Compares the source tree's setup.h with the configuration and offers to rewrite it. The result
// says whether the build may go on, and False comes from Cancel alone. The separate changed flag
// says whether the header was rewritten, so the caller can tell that the library's sources are
// newer than its build.
bool wbConfigDataTemplate::CheckSetupConsistency(wbConfigDataDocument* configuration, bool& changed)
{
    changed = false;
    const wxString path = GetSetupHeaderFile(configuration, false);
    wbSetupChecker checker;
    // A kind without such a header, or a header that cannot be opened, does not hold up the build:
    // there is nothing to compare, and the answer is to go on.
    if (path.empty() || !checker.Open(path))
        return true;
    wxString report;
    if (!checker.CheckSetup(configuration, report, true))
        return true;
    const int answer = AskUser(
        wxString::Format(_("The setup file %s\nis not consistent with the current settings.\nThe required changes "
                           "are:\n\n%s\nPress Yes to change the settings in setup.h, No to continue anyway, or "
                           "Cancel to stop the build."),
                         path, report),
        _("wxWidgets settings inconsistency detected"), wxYES_NO | wxCANCEL | wxICON_QUESTION,
        wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    // Cancel has to be told apart from No: Cancel ends the build, while No goes on with the header
    // as it is and leaves changed false.
    if (answer == wxCANCEL)
        return false;
    if (answer == wxYES)
    {
        // A header that could not be rewritten is no reason to stop, but
        // the user must know that it still differs.
        changed = checker.Save();
        if (!changed)
            wxLogError(_("Could not write to %s."), path);
    }
    return true;
}

// The answer of a kind that brings no makefile writer of its own. GenerateAllMakefiles tests the
// kind first and reports such a kind in words of its own, so this false is not mistaken there for
// a failed save.
bool wbConfigDataTemplate::GenerateMakefile(pmProject*, const wbConfigDataDocuments&, const wxString&)
{
    return false;
}

// Puts a generated text into a file that may also hold hand-written lines. In an existing file the
// lines between the two markers are replaced and the rest is kept; a missing file is created from
// the markers and the text. True means that the file now holds the text, which includes the case
// where a Windows file held it already.
bool wbConfigDataTemplate::WriteGeneratedFile(pmProject* project, const wxString& path,
                                              const wxString& text, const wxString& encoding,
                                              const wxString& beginMarker,
                                              const wxString& endMarker)
{
    // A text of CR LF lines is a Windows tool's file: the whole file keeps
    // CR LF, whatever line ends the project asks for.
    const bool windows = text.Contains(wxT("\r\n"));
    const wxString eol = windows ? wxT("\r\n") : wxT("\n");
    // A run nobody watches is not asked to try again: the failure is its
    // answer.
    const bool unattended = dynamic_cast<wbBatchAnswerer*>(GetMessageAnswerer()) != nullptr;
    bool written = false;
    wxString whole;
    if (wxFileExists(path))
    {
        wbSourceFile file(project, path, encoding, 0);
        file.SetMarkers(beginMarker, endMarker);
        int begin = -1, end = -1;
        // Without a usable pair of markers there is no telling which lines were generated, so the
        // file is refused and not overwritten; otherwise a user's own makefile of the same name
        // would be lost. Deleting the file makes the next run create a new one.
        if (!file.Load() || !file.FindSection(kSection, begin, end) || begin < 0 || end <= begin)
        {
            wxLogError(_("The generated section was not found in %s; the file was left as it was."),
                       path);
            return false;
        }
        file.ReplaceLinesBetween(text, begin, end);
        // The two kinds of file part ways here. A file with plain line ends is saved at once
        // through the source file object, which knows the project; a CR LF file is only gathered
        // into whole and is saved by the shared call further down.
        if (!windows)
            written = file.Save(project, encoding, true);
        else
        {
            whole = file.GetText();
            ConvertLineEndings(whole, 2);
            // If the file on disk already equals the new text, the method returns before saving,
            // and the file keeps its modification time. A file that cannot be read for the
            // comparison is simply written.
            wxString before;
            if (LoadTextFileWithEncoding(path, before, encoding, true) && before == whole)
                return true;
        }
    }
    else
    {
        // The text must end with a line end, or the end marker would be glued to its last line;
        // the makefile writers see to this by ending each line they add. The marker lines take the
        // same line end as the text.
        whole = beginMarker + wxT(" ") + kSection + eol + text + endMarker + wxT(" ") + kSection + eol;
        if (!windows)
            written = unattended ? SafeSaveTextFile(path, whole, project, encoding, true)
                                 : SaveTextFileWithRetry(path, whole, project, encoding, true);
    }
    // Reached by both branches for CR LF text, with whole holding either the updated old file or
    // the newly made one. For other text written has been set above, and whole is not used again.
    if (windows)
        written = unattended ? SafeSaveTextFileEx(path, whole, encoding, 0, false)
                             : SaveTextFileWithRetryEx(path, whole, nullptr, encoding, 0, false);
    // A save that knows why it failed (a read-only folder, a full disk) has
    // said so already, once; guessing at a viewer holding the file would
    // mislead.
    if (!written && GetSaveFailureReason(path).empty())
        wxLogError(_("Could not write to %s.\nYou may be viewing this file."), path);
    return written;
}

namespace
{
// One hook for the whole program, null until wbSetExtraSourceFiles is called. GetSourceFileList
// tests it before each use.
wbExtraSourceFiles gExtraSourceFiles = nullptr;
}

// A new hook replaces the former one, as they are not chained, and null switches the hook off.
void wbSetExtraSourceFiles(wbExtraSourceFiles extra)
{
    gExtraSourceFiles = extra;
}

// Adds the project's sources to files, first what the hook supplies, then the documents. Both are
// added to what the caller passed in, so a caller who wants the project's sources alone must start
// with an empty list.
bool wbConfigDataTemplate::GetSourceFileList(pmProject* project, wxArrayString& files)
{
    wbDocumentPointers documents;
    CollectSourceFiles(project, documents, nullptr);
    if (gExtraSourceFiles && project)
        gExtraSourceFiles(project, files);
    for (pmDocument* document : documents)
    {
        // A dialog document stands for a designed element whose code lives in another file, so the
        // name is read from the element's property. The document's own file name would put the
        // design, not the C++ source, into the makefile.
        auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
        if (elementDocument && elementDocument->GetElement())
            files.Add(elementDocument->GetElement()->GetPropertyString(wxT("Implementation filename")));
        else
            files.Add(document->GetFilename());
    }
    // Sorting covers the whole list, including entries the caller or the hook added, and drops
    // repeated names. It also keeps the numbered object names steady: which of two main.cpp files
    // becomes main_2.o depends on their order, and that must not change when documents are moved
    // about in the project.
    SortUnique(files);
    return true;
}

// Works like GetSourceFileList with the header property, but without the hook and without sorting:
// the names stay in the order the project gives them, and a name found twice stays twice.
bool wbConfigDataTemplate::GetHeaderFileList(pmProject* project, wxArrayString& files)
{
    wbDocumentPointers documents;
    CollectHeaderFiles(project, documents, nullptr);
    for (pmDocument* document : documents)
    {
        auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
        if (elementDocument && elementDocument->GetElement())
            files.Add(elementDocument->GetElement()->GetPropertyString(wxT("Header filename")));
        else
            files.Add(document->GetFilename());
    }
    return true;
}

// Looks for the first resource script, testing a document before its children and going through
// the children in order. A null start means the project's root, so callers pass null and the
// recursion passes each child. The extension is compared in lower case, so APP.RC is found as
// well.
pmDocument* wbConfigDataTemplate::FindRCDocument(pmProject* project, pmDocument* start)
{
    if (!start)
        start = project ? project->GetRootDocument() : nullptr;
    if (!start)
        return nullptr;
    if (start->GetTypeName() == wxT("source-editor-document") &&
        wxFileName(start->GetFilename()).GetExt().Lower() == wxT("rc"))
        return start;
    for (pmDocument* child : start->GetChildren())
        if (pmDocument* found = FindRCDocument(project, child))
            return found;
    return nullptr;
}

// Finds or creates a resource script. The preferred path wins; otherwise the name is made from
// projectName, or from the project's file name when that is empty, with its extension changed to
// rc: demo becomes demo.rc in the project's folder. An empty result means that there is no project
// or that the new file could not be saved.
wxString wbConfigDataTemplate::GetDefaultRCFilename(pmProject* project, const wxString& projectName,
                                                    const wxString& preferredPath)
{
    if (!project)
        return wxString();
    wxString path = preferredPath;
    if (path.empty())
    {
        wxFileName name(projectName.empty() ? project->GetFilename() : projectName);
        name.SetExt(wxT("rc"));
        path = project->GetFullPath(name.GetFullPath());
    }
    // An existing script is returned untouched, since it may hold the user's own resources. A new
    // one has a single line that includes the toolkit's resources.
    if (wxFileName::FileExists(path))
        return path;
    // The Windows resource compilers read the script with its own line ends.
    if (!SaveTextFileWithRetryEx(path, wxT("#include \"wx/msw/wx.rc\"\r\n"), nullptr, wxEmptyString, 0, false))
        return wxString();
    return path;
}

wxString wbConfigDataTemplate::GetExtraText() { return wxString(); }

bool wbConfigDataTemplate::InitialiseConfiguration(wbConfigDataDocument*, int) { return true; }

wxString wbConfigDataTemplate::GetResourceScriptPath(pmProject* project)
{
    // With no project the search finds nothing, so script is null and the test below stops before
    // it uses project. The name is returned as the document holds it, not as a full path;
    // GenerateMakefile makes it relative to the makefile afterwards.
    pmDocument* script = FindRCDocument(project, nullptr);
    if (script && wxFileExists(project->GetFullPath(script->GetFilename())))
        return script->GetFilename();
    // Only Windows programs compile the script; the name is given so that
    // the makefile's resource rule has one.
    return WithoutExtension(wxFileNameFromPath(project ? project->GetName() : wxString())) + wxT(".rc");
}

// Gives the folder of the makefile as a cleaned-up absolute path, so that two spellings of one
// folder compare as equal. GenerateAllMakefiles relies on this when it gathers the configurations
// that share a makefile.
wxString wbConfigDataTemplate::GetMakefileFolder(wbConfigDataDocument* configuration)
{
    wxString path = GetExpandedProperty(configuration, wxT("Project makefile"), false);
    pmProject* project = configuration ? configuration->GetProject() : nullptr;
    // Must come before Normalize, which would resolve a relative path against the current folder
    // of the program. With a data folder of /work/app, the setting build/../makefile gives
    // /work/app. Without a project, the current folder is what remains.
    if (!wxIsAbsolutePath(path) && project)
        path = project->GetDataFolder() + wxT("/") + path;
    wxFileName name(path);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE | wxPATH_NORM_TILDE | wxPATH_NORM_LONG);
    return wxPathOnly(name.GetFullPath());
}

// The extension is taken off first, so an executable name given as app.exe does not become
// app.exe.exe. With an output path of Debug, a makefile folder of /work/app and the argument -v,
// the result is "/work/app/Debug/app" -v. The quotes hold a path with blanks together; the
// arguments stay outside them, so that several remain separate.
wxString wbConfigDataTemplate::GetRunCommand(wbConfigDataDocument* configuration)
{
    wxString program = WithoutExtension(GetExpandedProperty(configuration, wxT("Executable name"), true));
    if (configuration && configuration->GetPropertyValue(wxT("Toolkit")) == wxT("wxMSW"))
        program += wxT(".exe");
    wxString folder = GetExpandedProperty(configuration, wxT("Output path"), true);
    // A relative output path is meant from the makefile's folder, because make runs there; the
    // program would otherwise be looked for in whatever folder is current.
    if (!wxIsAbsolutePath(folder))
        folder = wbJoinPath(GetMakefileFolder(configuration), folder);
    wxString command = wxT("\"") + wbJoinPath(folder, program) + wxT("\"");
    const wxString arguments = GetExpandedProperty(configuration, wxT("Program arguments"), true);
    if (!arguments.empty())
        command += wxT(" ") + arguments;
    return command;
}

// Answers whether a build has a toolkit to work with: an existing WXWIN folder, or a configuration
// that uses the installed one. If neither holds, it asks the user, opens the settings and still
// returns false, even when the user has just entered a good path, so the caller has to start the
// build again.
bool wbConfigDataTemplate::CheckBuildPaths(wbConfigDataDocument* configuration)
{
    wbPaths* paths = wbGetBuildPathVariables();
    wxString root = paths ? wxExpandEnvVars(paths->GetPath(wxT("WXWIN"))) : wxString();
    root = ExpandVariables(configuration, root, false);
    if (!root.empty() && wxDirExists(root))
        return true;
    if (GetExpandedProperty(configuration, wxT("Use installed wxWidgets"), false) == wxT("Yes"))
        return true;
    AskUser(_("Please set the WXWIN variable in the Path Settings dialog to the root of\nthe wxWidgets source distribution before compiling.\n\nIf you intend to use an installed binary version of wxWidgets instead of\nletting Formwrighter build it from source, then set the\n'Use installed wxWidgets' setting to Yes in your configurations,\nand this prompt will not be shown."),
            _("WXWIN Path"), wxOK | wxICON_EXCLAMATION);
    ShowPathSettings(wxT("Paths"));
    return false;
}

namespace
{
// Null until SetSettingsShower is called. The build code reaches the settings dialog through this
// pointer and needs no knowledge of the dialog itself.
wbConfigDataTemplate::SettingsShower g_settingsShower = nullptr;
}

// False means either that no shower has been set or that the shower itself answered false; callers
// cannot tell the two apart.
bool wbConfigDataTemplate::ShowPathSettings(const wxString& pageName)
{
    return g_settingsShower && g_settingsShower(pageName);
}

void wbConfigDataTemplate::SetSettingsShower(SettingsShower shower)
{
    g_settingsShower = shower;
}

// Settles on a definite version in three steps: the setting if it names one, then the version of
// the installed toolkit, then a fixed fallback. The folder names, library names and option tests
// are worked out from this answer, so they agree with one another even when the setting is left
// open.
wxString wbConfigDataTemplate::GetEffectiveWxVersion(wbConfigDataDocument* configuration)
{
    wxString version = GetExpandedProperty(configuration, wxT("wxWidgets version"), true);
    // A version still holding the %WXVERSION% placeholder was not filled in and counts as not
    // given, just as an empty text or "<Any>" does.
    if (!version.empty() && version != wxT("<Any>") && !version.Contains(wxT("%WXVERSION%")))
        return version;
    // The library describes itself as a name and a version, such as "wxWidgets 3.2.4", and the
    // part after the last blank is the version.
    if (IsOn(configuration, wxT("Use installed wxWidgets")))
        return wxGetLibraryVersionInfo().GetVersionString().AfterLast(wxT(' '));
    return wxT("2.8.10");
}

bool wbConfigDataTemplate::IsWxReleaseAtLeast(wbConfigDataDocument* configuration, int major,
                                              int minor, int release)
{
    int a = 0, b = 0, c = 0;
    ParseVersionString(GetEffectiveWxVersion(configuration), a, b, c);
    // Packs each version into one number so that a single comparison respects the order of the
    // parts: 2.8.10 gives 20810 and 2.9.0 gives 20900, so 2.8.10 is the older one although 10 is
    // more than 0. This holds as long as the minor and release numbers stay below 100.
    return a * 10000 + b * 100 + c >= major * 10000 + minor * 100 + release;
}

wxArrayString wbConfigDataTemplate::GetComponentLibraryNames(wbConfigDataDocument* configuration)
{
    struct Component
    {
        const wxChar* name;
        const wxChar* setting;
        int major, minor, release;
    };
    // Each row pairs a library name with the setting that asks for it and the first release that
    // counts; 0, 0, 0 admits any release. The order of the rows becomes the order on the link
    // line, where the GNU linker resolves static libraries from left to right, so rows should not
    // be reordered casually.
    static const Component components[] = {
        {wxT("xrc"), wxT("Use XRC"), 0, 0, 0},
        {wxT("richtext"), wxT("Use wxRichTextCtrl"), 2, 8, 0},
        {wxT("aui"), wxT("Use wxAUI"), 2, 8, 0},
        {wxT("media"), wxT("Use wxMediaCtrl"), 0, 0, 0},
        {wxT("html"), wxT("Use wxHTML"), 0, 0, 0},
        {wxT("stc"), wxT("Use wxSTC"), 2, 9, 0},
        {wxT("propgrid"), wxT("Use wxPropertyGrid"), 2, 9, 0},
        {wxT("ribbon"), wxT("Use wxRibbonControl"), 2, 9, 1},
    };
    wxArrayString names;
    // A library must be both wanted and present in the release. With version 2.8.10 and all
    // settings on, aui passes (20810 is at least 20800), while stc and propgrid (20900) and ribbon
    // (20901) are left out.
    for (const Component& component : components)
        if (IsOn(configuration, component.setting) &&
            IsWxReleaseAtLeast(configuration, component.major, component.minor, component.release))
            names.Add(component.name);
    return names;
}

// Adds Windows system libraries to the text it is given, each with a leading blank, written as gcc
// switches or as .lib names depending on gnu. ODBC is asked for in releases before 2.9.0 only, the
// same limit GetWxLibraries and GetConfigureCommand use.
void wbConfigDataTemplate::GetComponentLibraries(wbConfigDataDocument* configuration, wxString& libraries, bool gnu)
{
    if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
        libraries += gnu ? wxT(" -lodbc32") : wxT(" odbc32.lib");
    if (IsOn(configuration, wxT("Use OpenGL")))
        libraries += gnu ? wxT(" -lopengl32") : wxT(" opengl32.lib");
}

// --- the GCC kind's defaults ---------------------------------------------------

bool wbConfigDataTemplateGCC::ResolveAutoValue(wbConfigDataDocument* configuration,
                                               const wxString& name, const wxString& raw,
                                               wxString& value)
{
    // The setting is returned as it stands unless it contains the automatic marker. When it does,
    // the marker alone is replaced, so text that a user wrote before or after it stays in place.
    value = raw;
    if (!raw.Contains(kAutoText))
        return true;
    const bool installed = IsOn(configuration, wxT("Use installed wxWidgets"));
    const bool wxConfig = IsOn(configuration, wxT("Use wx-config"));
    const bool debug = configuration && configuration->GetPropertyValue(wxT("Build mode")) == wxT("Debug");
    const wxString toolkit = configuration ? configuration->GetPropertyValue(wxT("Toolkit")) : wxString();
    const bool cygwin = IsKindOf(wxCLASSINFO(wbConfigDataTemplateCygwin));
    // For these three the marker means nothing at all, so it is just removed. They return before
    // the next statement asks for the expanded "Minimum OS version"; without that, working out
    // this setting would ask for itself.
    if (name == wxT("Preprocessor flags") || name == wxT("SDK path") || name == wxT("Minimum OS version"))
    {
        value.Replace(kAutoText, wxEmptyString);
        return true;
    }
    const wxString minimumOS = GetExpandedProperty(configuration, wxT("Minimum OS version"), false);
    wxString text;
    if (name == wxT("Resource compiler"))
        text = wxT("windres");
    else if (name == wxT("C++ command") || name == wxT("Linker command"))
        text = minimumOS == wxT("10.4") || minimumOS == wxT("10.3") ? wxT("g++-4.0") : wxT("g++");
    else if (name == wxT("C command"))
        text = minimumOS == wxT("10.4") || minimumOS == wxT("10.3") || minimumOS == wxT("10.3.9")
                   ? wxT("gcc-4.0")
                   : wxT("gcc");
    else if (name == wxT("Command for wx-config"))
    {
        // The setting names the full path when the user gave one.
        const wxString configured =
            wxConfigBase::Get(false) ? wxConfigBase::Get()->Read(wxT("General/WxConfigLocation"))
                                     : wxString();
        // An installed toolkit is asked through the configured path, or through the plain name,
        // which the shell looks up on the PATH. A library built from source has its own wx-config
        // in its build folder, and the installed one would describe the wrong library.
        if (installed)
            text = configured.empty() ? wxString(wxT("wx-config")) : configured;
        else
            text = wxT("%wxWidgets build path%/wx-config");
    }
    else if (name == wxT("Include path") && wxConfig)
        text = wxT("$(shell %Command for wx-config%") +
               (installed ? wxString() : wxString(wxT(" --inplace"))) + wxT(" --cxxflags)");
    else if (name == wxT("Include path") || name == wxT("Resource path"))
        text = (installed ? Installed().includeFolder : wxString(wxT("$(WXWIN)/include,$(WXWIN)/contrib/include"))) +
               wxT(",") + GetBuildIncludeFolder(configuration);
    else if (name == wxT("Library path") && wxConfig)
        text = wxString();
    else if (name == wxT("Library path"))
        text = installed ? Installed().libraryFolder : wxString(wxT("%wxWidgets build path%/lib"));
    else if (name == wxT("Optimizations"))
        text = debug ? wxT("-O0") : wxT("-O2");
    else if (name == wxT("Warnings"))
        text = wxT("-Wall -Wno-write-strings");
    else if (name == wxT("Debug flags"))
        text = !debug ? wxT("") : wxConfig ? wxT("-ggdb") : wxT("-D__WXDEBUG__ -ggdb");
    else if (name == wxT("Libraries") && wxConfig)
    {
        // Lets make ask wx-config for the libraries. With an installed toolkit and XRC and wxAUI
        // on, the text is $(shell %Command for wx-config% --libs std,xrc,aui --cxxflags). The
        // command stays a placeholder here, so a change to that setting carries through.
        wxString call = wxT("%Command for wx-config%");
        call += installed ? wxString(wxT(" --libs "))
                          : wxT(" --inplace --exec-prefix=\"%wxWidgets build path%\" --libs ");
        wxString names = wxT("std");
        for (const wxString& component : GetComponentLibraryNames(configuration))
            names += wxT(",") + component;
        text = wxT("$(shell ") + call + names + (IsOn(configuration, wxT("Use OpenGL")) ? wxT(" --gl_libs") : wxT("")) +
               wxT(" --cxxflags)");
    }
    else if (name == wxT("Libraries"))
        text = GetWxLibraries(configuration);
    else if (name == wxT("Linker flags"))
    {
        // Windows programs need to be told their subsystem: the two console modes open a console,
        // the others do not. Mac toolkits get their system flags below. With any other toolkit
        // text stays empty, and the marker simply disappears from the setting.
        if (toolkit == wxT("wxMSW"))
        {
            const wxString mode = configuration->GetPropertyValue(wxT("GUI mode"));
            text = mode == wxT("Console") || mode == wxT("GUI with console")
                       ? wxT("-Wl,--subsystem,console -mconsole")
                       : wxT("-Wl,--subsystem,windows -mwindows");
        }
        else if (!cygwin && IsMacToolkit(toolkit))
        {
            // Each part is added only if it is set and brings its own leading blank. The
            // architecture flag belongs here as well as in the compile flags that GenerateMakefile
            // writes, because objects and program must be built for the same processor.
            const wxString sdk = GetExpandedProperty(configuration, wxT("SDK path"), false);
            if (!minimumOS.empty())
                text += wxT(" -mmacosx-version-min=") + minimumOS;
            if (!sdk.empty())
                text += wxT(" -isysroot ") + sdk;
            text += ArchitectureFlag(configuration->GetPropertyValue(wxT("Processor type")));
        }
    }
    else if (name == wxT("Compiler bin path"))
        text = wxT("%Compiler location%/bin");
    else if (name == wxT("wxWidgets build path"))
    {
        // The folder name spells out the settings that make one library build differ from another,
        // so that builds do not overwrite each other. A static Debug Unicode build of wxGTK+2
        // gives $(WXWIN)/GCCBuildDebugGTK2Unicode, followed by the CFG setting and the
        // architecture suffix. A setting added to configure that changes the library would need a
        // part here too.
        const wxString port = StripPortChars(toolkit, false);   // "MSW", "GTK2"
        text = wxT("$(WXWIN)/GCCBuild") + wxString(debug ? wxT("Debug") : wxT("Release")) + port;
        if (configuration->GetPropertyValue(wxT("Unicode mode")) == wxT("Unicode"))
            text += wxT("Unicode");
        if (configuration->GetPropertyValue(wxT("Universal mode")) == wxT("Universal"))
            text += wxT("Univ");
        if (configuration->GetPropertyValue(wxT("GUI mode")) == wxT("Console"))
            text += wxT("Console");
        if (IsSharedBuild(configuration))
            text += wxT("DLL");
        text += GetExpandedProperty(configuration, wxT("CFG"), false) + GetArchitectureSuffix(configuration);
    }
    else if (name == wxT("wxWidgets clean command"))
        text = wxT("rm -f -r '%wxWidgets build path%'/* '%wxWidgets build path%/.deps' '%wxWidgets build path%/.pch'");
    else if (name == wxT("wxWidgets build command"))
        text = GetConfigureCommand(configuration);
    else if (name == wxT("Info.plist location"))
        text = IsWxVersionAtLeast(configuration, 29) ? wxT("$(WXWIN)/src/osx/carbon/Info.plist.in")
                                                      : wxT("$(WXWIN)/src/mac/carbon/Info.plist.in");
    else if (name == wxT("Icns location"))
        text = IsWxVersionAtLeast(configuration, 29) ? wxT("$(WXWIN)/src/osx/carbon/wxmac.icns")
                                                      : wxT("$(WXWIN)/src/mac/carbon/wxmac.icns");
    else
        return wbConfigDataTemplate::ResolveAutoValue(configuration, name, raw, value);
    // Placeholders inside the inserted text, such as %wxWidgets build path%, are still unexpanded
    // at this point. A setting this kind does not know has gone to the base class above and does
    // not get here.
    value.Replace(kAutoText, text);
    return true;
}

bool wbConfigDataTemplateGCC::IsSharedLibrary(wbConfigDataDocument* configuration)
{
    return IsOn(configuration, wxT("Use installed wxWidgets")) ? InstalledIsShared() : IsSharedBuild(configuration);
}

// Works out the folder that holds the setup.h of one build, by the naming scheme configure uses.
// The name must match the folder on disk letter for letter, since GetSetupHeaderFile and the
// compiler's include path are built on it.
wxString wbConfigDataTemplateGCC::GetBuildIncludeFolder(wbConfigDataDocument* configuration)
{
    if (!configuration)
        return wxString();
    auto raw = [configuration](const wxChar* name) { return configuration->GetPropertyValue(name); };
    const bool universal = raw(wxT("Universal mode")) == wxT("Universal");
    const bool unicode = raw(wxT("Unicode mode")) == wxT("Unicode");
    const bool debug = raw(wxT("Build mode")) == wxT("Debug");
    const wxString version = GetWxVersionDigits(GetEffectiveWxVersion(configuration), 2);
    // The installed toolkit keeps its builds' headers below its library
    // folder; a library built here below its build folder's "lib".
    const wxString folder = IsOn(configuration, wxT("Use installed wxWidgets"))
                                ? Installed().libraryFolder + wxT("/wx/include/")
                                : GetExpandedProperty(configuration, wxT("wxWidgets build path"), false) +
                                      wxT("/lib/wx/include/");
    const wxString toolkit = raw(wxT("Toolkit"));
    // Toolkits before 2.5 run the parts together: a Unicode Debug wxGTK+2 build is gtk2ud, then a
    // hyphen and the version.
    if (!IsWxVersionAtLeast(configuration, 25))
        return folder + StripPortChars(toolkit, true) + (universal ? wxT("univ") : wxT("")) +
               (unicode ? wxT("u") : wxT("")) + (debug ? wxT("d") : wxT("")) + wxT("-") + version;
    // Later toolkits write the parts as words with hyphens. A static Debug Unicode build of
    // wxGTK+2 from release 2.8.10 starts gtk2-unicode-debug-static-, a shared wxGTK+3 build from
    // 2.9.1 on starts gtk3-unicode-, and the version ends both. The debug or release word is left
    // out from 2.9.1.
    wxString name = LibraryPortName(toolkit) + wxT("-") + (universal ? wxT("univ-") : wxT("")) +
                    (unicode ? wxT("unicode") : wxT("ansi")) + wxT("-");
    if (!IsWxReleaseAtLeast(configuration, 2, 9, 1))
        name += debug ? wxT("debug-") : wxT("release-");
    if (!IsSharedLibrary(configuration))
        name += wxT("static-");
    return folder + name + version;
}

// Writes the link line by hand for configurations that do not ask wx-config. It collects patterns
// with placeholders for the layout the toolkit uses and fills in the suffixes at the end, so each
// library name is spelled the same way throughout.
wxString wbConfigDataTemplateGCC::GetWxLibraries(wbConfigDataDocument* configuration)
{
    if (!configuration)
        return wxString();
    auto raw = [configuration](const wxChar* name) { return configuration->GetPropertyValue(name); };
    const wxString toolkit = raw(wxT("Toolkit"));
    const bool windows = toolkit == wxT("wxMSW");
    const bool unicode = raw(wxT("Unicode mode")) == wxT("Unicode");
    const bool debug = raw(wxT("Build mode")) == wxT("Debug");
    const bool shared = IsSharedLibrary(configuration);
    const bool at25 = IsWxVersionAtLeast(configuration, 25);
    const wxString port = at25 ? LibraryPortName(toolkit) : StripPortChars(toolkit, true);
    const wxString version = GetWxVersionDigits(GetEffectiveWxVersion(configuration), at25 ? 2 : 3);
    // The Windows makefiles mark every debug build's libraries with "d";
    // configure has not done so since 2.9.1.
    const bool debugLetter = debug && (windows || !IsWxReleaseAtLeast(configuration, 2, 9, 1));
    // The letters that mark the build in a library's name. A Unicode Debug wxGTK+2 build gives
    // "ud" for 2.8.10 and "u" from 2.9.1 on. The port goes before them for GUI libraries, as in
    // gtk2ud, while the base libraries carry the letters alone.
    const wxString modSuffix = wxString(unicode ? wxT("u") : wxT("")) + (debugLetter ? wxT("d") : wxT(""));
    const wxString monoSuffix = port + (at25 ? wxString() : version) + modSuffix;
    const wxString compSuffix = debugLetter ? wxT("d") : wxT("");
    // A shared library is a DLL only on Windows.
    const wxString dllSuffix = shared && windows ? wxT(".dll") : wxT("");
    const wxString unicodeSuffix = unicode ? wxT("u") : wxT("");
    // The Windows system libraries belong to Windows builds only, and the
    // image, compression, expression and XML libraries the toolkit brings
    // along are linked by hand only into static builds: a shared library
    // carries what it needs.
    const wxString system =
        windows ? wxT("-lkernel32 -luser32 -lgdi32 -lcomdlg32 -lwinspool -lwinmm -lshell32 -lcomctl32 -lole32 "
                      "-loleaut32 -luuid -lrpcrt4 -ladvapi32 -lwsock32")
                : wxT("");
    const wxString bundled = windows || !shared
                                 ? wxT("-lwxtiff%COMPSUFFIX%-%VERSIONSUFFIX% -lwxjpeg%COMPSUFFIX%-%VERSIONSUFFIX% "
                                       "-lwxpng%COMPSUFFIX%-%VERSIONSUFFIX% -lwxzlib%COMPSUFFIX%-%VERSIONSUFFIX% "
                                       "-lwxregex%UNICODESUFFIX%%COMPSUFFIX%-%VERSIONSUFFIX% "
                                       "-lwxexpat%COMPSUFFIX%-%VERSIONSUFFIX% ")
                                 : wxT("");
    wxString text;
    // Three layouts: one library named in the old style before 2.5, one monolithic library, or
    // separate modules. Any Modularity setting other than "Modular" counts as monolithic.
    if (!at25)
        text = wxT("-lwx%MONOSUFFIX% ") + system;
    else if (raw(wxT("Modularity")) != wxT("Modular"))
        text = wxT("-lwx_%MONOSUFFIX%-%VERSIONSUFFIX%%DLLSUFFIX% ") + bundled + system;
    else
    {
        // The modules go from the most dependent to the most basic: components, adv, core, then
        // base, then the libraries these use. The GNU linker reads static libraries once from left
        // to right, so a library placed before its user would leave symbols unresolved.
        for (const wxString& component : GetComponentLibraryNames(configuration))
            text += wxT(" -lwx_%MONOSUFFIX%_") + component + wxT("-%VERSIONSUFFIX%%DLLSUFFIX%");
        text += wxT(" -lwx_%MONOSUFFIX%_adv-%VERSIONSUFFIX%%DLLSUFFIX% -lwx_%MONOSUFFIX%_core-%VERSIONSUFFIX%%DLLSUFFIX% ");
        if (!IsWxReleaseAtLeast(configuration, 2, 9, 0) && IsOn(configuration, wxT("Use ODBC")))
            text += wxT("-lwx_base%MODSUFFIX%_odbc-%VERSIONSUFFIX%%DLLSUFFIX% ");
        if (IsOn(configuration, wxT("Use OpenGL")))
            text += wxT("-lwx_%MONOSUFFIX%_gl-%VERSIONSUFFIX%%DLLSUFFIX% ");
        text += wxT("-lwx_base%MODSUFFIX%-%VERSIONSUFFIX%%DLLSUFFIX% -lwx_base%MODSUFFIX%_net-%VERSIONSUFFIX%%DLLSUFFIX% "
                    "-lwx_base%MODSUFFIX%_xml-%VERSIONSUFFIX%%DLLSUFFIX% ") +
                bundled + system;
    }
    if (windows)
        GetComponentLibraries(configuration, text, true);
    else if (IsOn(configuration, wxT("Use OpenGL")))
        text += wxT(" -lGL -lGLU");
    // Filled in once the text is complete, so that every piece gathered above is covered. The
    // suffixes contain no percent sign, so no replacement can create a placeholder for a later one
    // to match.
    text.Replace(wxT("%MODSUFFIX%"), modSuffix);
    text.Replace(wxT("%MONOSUFFIX%"), monoSuffix);
    text.Replace(wxT("%COMPSUFFIX%"), compSuffix);
    text.Replace(wxT("%VERSIONSUFFIX%"), version);
    text.Replace(wxT("%DLLSUFFIX%"), dllSuffix);
    text.Replace(wxT("%UNICODESUFFIX%"), unicodeSuffix);
    text.Trim();
    return text;
}

// Gives the switch for one module, with the suffix rules of GetWxLibraries; the two must be
// changed together. For richtext in a shared Unicode Debug wxMSW build the result is
// -lwx_mswud_richtext-, then the version, .dll and a blank. The trailing blank lets callers string
// several switches together.
wxString wbConfigDataTemplateGCC::GetWxLibrarySwitch(const wxString& name, wbConfigDataDocument* configuration)
{
    if (!configuration)
        return wxString();
    auto raw = [configuration](const wxChar* setting) { return configuration->GetPropertyValue(setting); };
    const wxString toolkit = raw(wxT("Toolkit"));
    const bool windows = toolkit == wxT("wxMSW");
    const bool debugLetter = raw(wxT("Build mode")) == wxT("Debug") &&
                             (windows || !IsWxReleaseAtLeast(configuration, 2, 9, 1));
    const wxString monoSuffix = LibraryPortName(toolkit) +
                                (raw(wxT("Unicode mode")) == wxT("Unicode") ? wxT("u") : wxT("")) +
                                (debugLetter ? wxT("d") : wxT(""));
    const wxString version = GetWxVersionDigits(GetEffectiveWxVersion(configuration), 2);
    const wxString dllSuffix = IsSharedLibrary(configuration) && windows ? wxT(".dll") : wxT("");
    return wxT("-lwx_") + monoSuffix + wxT("_") + name + wxT("-") + version + dllSuffix + wxT(" ");
}

// Gives the defines that wx-config would otherwise report, each with a leading blank. The GTK
// versions share one define, since the headers tell them apart by other means. A shared Universal
// wxMSW build gives -D__WXMSW__ -D__WXUNIVERSAL__ -DWXUSINGDLL; an unknown toolkit adds no port
// define.
wxString wbConfigDataTemplateGCC::GetToolkitDefines(wbConfigDataDocument* configuration)
{
    if (!configuration)
        return wxString();
    static const struct
    {
        const wxChar* toolkit;
        const wxChar* defines;
    } ports[] = {
        {wxT("wxGTK+1"), wxT(" -D__WXGTK__")},    {wxT("wxGTK+2"), wxT(" -D__WXGTK__")},
        {wxT("wxGTK+3"), wxT(" -D__WXGTK__")},    {wxT("wxX11"), wxT(" -D__WXX11__")},
        {wxT("wxMotif"), wxT(" -D__WXMOTIF__")},  {wxT("wxMac"), wxT(" -D__WXMAC__")},
        {wxT("wxCocoa"), wxT(" -D__WXCOCOA__")},  {wxT("wxOSX/Carbon"), wxT(" -D__WXOSX_CARBON__")},
        {wxT("wxOSX/Cocoa"), wxT(" -D__WXOSX_COCOA__")}, {wxT("wxMSW"), wxT(" -D__WXMSW__")},
        {wxT("wxMGL"), wxT(" -D__WXMGL__")},
    };
    const wxString toolkit = configuration->GetPropertyValue(wxT("Toolkit"));
    wxString defines;
    for (const auto& port : ports)
        if (toolkit == port.toolkit)
            defines = port.defines;
    if (configuration->GetPropertyValue(wxT("Universal mode")) == wxT("Universal"))
        defines += wxT(" -D__WXUNIVERSAL__");
    if (IsSharedLibrary(configuration))
        defines += wxT(" -DWXUSINGDLL");
    return defines;
}

// Builds one shell command that runs configure if the build folder has no Makefile yet, and then
// make. Changed settings therefore reach an existing build only after the clean command has
// emptied the folder. Nothing in the command changes folders, and configure writes where it is
// started, so it must be run inside the build folder.
wxString wbConfigDataTemplateGCC::GetConfigureCommand(wbConfigDataDocument* configuration)
{
    auto raw = [configuration](const wxChar* name) { return configuration->GetPropertyValue(name); };
    auto yes = [&](const wxChar* name) { return raw(name) == wxT("Yes"); };
    auto choose = [&](bool on, const wxChar* onText, const wxChar* offText) {
        return wxString(on ? onText : offText);
    };
    auto feature = [&](const wxChar* setting, const wxChar* option) {
        return (yes(setting) ? wxT(" --enable-") : wxT(" --disable-")) + wxString(option);
    };
    // The small functions above capture the pointer without using it, so this test is early enough
    // as long as none of them is called before it.
    if (!configuration)
        return wxString();
    // The folders are quoted for the shell, as in the clean command: a
    // blank or a double quote in a folder name stays part of the name.
    wxString command = ExpandVariables(
        configuration,
        wxT("if test ! -f '%wxWidgets build path%/Makefile' ; then '%wxWidgets location%/configure' "),
        false);

    const wxString toolkit = raw(wxT("Toolkit"));
    const bool at26 = IsVersionAtLeast(GetExpandedProperty(configuration, wxT("wxWidgets version"), false),
                                       wxT("2.6.0"));
    static const struct
    {
        const wxChar* toolkit;
        const wxChar* option;
    } options[] = {
        {wxT("wxGTK+3"), wxT(" --with-gtk=3")},     {wxT("wxMotif"), wxT(" --with-motif")},
        {wxT("wxMac"), wxT(" --with-mac")},         {wxT("wxCocoa"), wxT(" --with-cocoa")},
        {wxT("wxOSX/Carbon"), wxT(" --with-osx_carbon")}, {wxT("wxOSX/Cocoa"), wxT(" --with-osx_cocoa")},
        {wxT("wxX11"), wxT(" --with-x11")},         {wxT("wxMSW"), wxT(" --with-msw")},
        {wxT("wxMGL"), wxT(" --with-mgl")},
    };
    // The GTK version was chosen by a separate switch before 2.6.0, so the first two GTK toolkits
    // need two spellings each. The others come from the table, and a toolkit missing there adds no
    // option, which leaves the port to configure.
    if (toolkit == wxT("wxGTK+1"))
        command += choose(at26, wxT(" --with-gtk=1"), wxT(" --with-gtk --disable-gtk2"));
    else if (toolkit == wxT("wxGTK+2"))
        command += choose(at26, wxT(" --with-gtk=2"), wxT(" --with-gtk --enable-gtk2"));
    else
        for (const auto& option : options)
            if (toolkit == option.toolkit)
                command += option.option;

    command += choose(raw(wxT("Build mode")) == wxT("Debug"), wxT(" --enable-debug"), wxT(" --disable-debug"));
    command += choose(raw(wxT("Unicode mode")) == wxT("Unicode"), wxT(" --enable-unicode"),
                      wxT(" --disable-unicode"));
    command += choose(raw(wxT("Universal mode")) == wxT("Universal"), wxT(" --enable-universal"),
                      wxT(" --disable-universal"));
    // The sense is turned round here: configure asks about the monolithic library, while the
    // setting asks about modules.
    command += choose(raw(wxT("Modularity")) == wxT("Modular"), wxT(" --disable-monolithic"),
                      wxT(" --enable-monolithic"));
    // "GUI with console" still needs the GUI library. The console is a matter of how the program
    // is linked, which the automatic linker flags take care of.
    const wxString gui = raw(wxT("GUI mode"));
    command += choose(gui == wxT("GUI") || gui == wxT("GUI with console"), wxT(" --enable-gui"),
                      wxT(" --disable-gui"));
    command += choose(IsSharedBuild(configuration), wxT(" --enable-shared"), wxT(" --disable-shared"));
    // Before 2.5 there was only a switch for turning exceptions off, so an option is written just
    // for an explicit "No".
    if (IsWxVersionAtLeast(configuration, 25))
        command += choose(yes(wxT("Use exceptions")), wxT(" --enable-exceptions"), wxT(" --disable-exceptions"));
    else if (raw(wxT("Use exceptions")) == wxT("No"))
        command += wxT(" --enable-no_exceptions");
    if (!IsWxReleaseAtLeast(configuration, 2, 9, 0))
        command += choose(yes(wxT("Use ODBC")), wxT(" --with-odbc"), wxT(" --without-odbc"));
    command += choose(yes(wxT("Use OpenGL")), wxT(" --with-opengl"), wxT(" --without-opengl"));
    command += feature(wxT("Use XRC"), wxT("xrc"));
    command += feature(wxT("Use wxHTML"), wxT("html"));
    // "default" leaves the choice to configure; any other setting is handed over word for word.
    const wxString regex = raw(wxT("Use wxRegEx"));
    if (regex != wxT("default"))
        command += wxT(" --with-regex=") + regex;
    // The release limits for richtext, aui, ribbon, propgrid and stc match those in
    // GetComponentLibraryNames. They have to stay in step, or a program would link a library that
    // configure was not asked to build.
    if (IsWxVersionAtLeast(configuration, 28))
        command += feature(wxT("Use wxRichTextCtrl"), wxT("richtext")) +
                   feature(wxT("Use wxMediaCtrl"), wxT("mediactrl")) + feature(wxT("Use wxAUI"), wxT("aui"));
    if (IsWxReleaseAtLeast(configuration, 2, 9, 1))
        command += feature(wxT("Use wxRibbonControl"), wxT("ribbon"));
    if (IsWxReleaseAtLeast(configuration, 2, 9, 0))
        command += feature(wxT("Use wxPropertyGrid"), wxT("propgrid")) + feature(wxT("Use wxSTC"), wxT("stc"));

    if (IsMacToolkit(toolkit))
    {
        const wxString processor = raw(wxT("Processor type"));
        // Sets the flags for every tool at once, for example CFLAGS='-arch i386' CXXFLAGS='-arch
        // i386' and so on, because an object built for another processor could not be linked. The
        // single quotes keep the flag and its value together as one argument. The universal binary
        // has an option of its own and does not use this.
        auto arch = [](const wxChar* name) {
            wxString flags;
            for (const wxChar* variable : {wxT("CFLAGS"), wxT("CXXFLAGS"), wxT("LDFLAGS"), wxT("OBJCFLAGS"),
                                           wxT("OBJCXXFLAGS")})
                flags += wxString::Format(wxT(" %s='-arch %s'"), variable, name);
            return flags;
        };
        if (processor == wxT("Mac Universal Binary"))
            command += wxT(" --enable-universal_binary");
        else if (processor == wxT("32-bit") || processor == wxT("32-bit i386"))
            command += arch(wxT("i386"));
        else if (processor == wxT("64-bit") || processor == wxT("64-bit i686"))
            command += arch(wxT("x86_64"));
        else if (processor == wxT("32-bit PowerPC"))
            command += arch(wxT("ppc"));
        const wxString sdk = GetExpandedProperty(configuration, wxT("SDK path"), false);
        if (!sdk.empty())
            command += wxT(" --with-macosx-sdk=") + sdk;
        const wxString minimum = GetExpandedProperty(configuration, wxT("Minimum OS version"), false);
        if (!minimum.empty())
            command += wxT(" --with-macosx-version-min=") + minimum;
    }
    const wxString iconv = GetExpandedProperty(configuration, wxT("Libiconv path"), false);
    if (!iconv.empty())
        command += wxT(" --with-libiconv-prefix=") + iconv;
    const bool minimumSet = !GetExpandedProperty(configuration, wxT("Minimum OS version"), false).empty();
    static const struct
    {
        const wxChar* variable;
        const wxChar* setting;
    } tools[] = {{wxT(" CXX="), wxT("C++ command")}, {wxT(" CC="), wxT("C command")},
                 {wxT(" LD="), wxT("Linker command")}};
    // Configure finds its own tools unless the user named one. A minimum system version also
    // forces all three to be named, since the automatic value depends on it: with 10.4 the C++
    // command is g++-4.0, which configure would not pick by itself.
    for (const auto& tool : tools)
        if (raw(tool.setting) != kAutoText || minimumSet)
            command += tool.variable + GetExpandedProperty(configuration, tool.setting, false);
    // Closes the "if" opened at the start of the command. Since make stands after "fi", it runs
    // whether or not configure was needed.
    return command + wxT(" ; fi ; make");
}

// Gives the plain command without the surrounding sh, so that GetWxBuildCommand and
// GetWxBuildWords can each wrap it in their own way. When both steps are wanted, cleaning comes
// first; the other order would remove what had just been built.
wxString wbConfigDataTemplateGCC::GetWxShellCommand(wbConfigDataDocument* configuration, bool build,
                                                    bool clean)
{
    const wxString path = GetExpandedProperty(configuration, wxT("wxWidgets build path"));
    // Nothing to clean where no build folder is named: the clean command
    // would otherwise remove files below "/".
    const wxString cleanCommand = path.empty() || path == wxT("/")
                                      ? wxString(wxT("echo Nothing to clean."))
                                      : GetExpandedProperty(configuration, wxT("wxWidgets clean command"));
    const wxString buildCommand = GetExpandedProperty(configuration, wxT("wxWidgets build command"));
    if (build && !clean)
        return buildCommand;
    if (clean && !build)
        return cleanCommand;
    return cleanCommand + wxT("; ") + buildCommand;
}

// The command as a single line of text, the form GetConfigInfoHtml shows. An empty command stays
// empty and is not wrapped, so a caller can tell that there is nothing to run.
wxString wbConfigDataTemplateGCC::GetWxBuildCommand(pmProject* project, wbConfigDataDocument* configuration,
                                                    bool build, bool clean)
{
    const wxString command = GetWxShellCommand(configuration, build, clean);
    return command.empty() ? wxString() : wxT("sh -c \"") + command + wxT("\"");
}

wxArrayString wbConfigDataTemplateGCC::GetWxBuildWords(pmProject* project, wbConfigDataDocument* configuration,
                                                       bool build, bool clean)
{
    // The shell gets the command as one argument: a quote or a blank in a
    // path cannot end it or split it.
    wxArrayString words;
    const wxString command = GetWxShellCommand(configuration, build, clean);
    // An empty list tells the caller that there is nothing to run.
    if (!command.empty())
    {
        words.Add(wxT("sh"));
        words.Add(wxT("-c"));
        words.Add(command);
    }
    return words;
}

// --- the GCC kind's makefile ---------------------------------------------------

bool wbConfigDataTemplateGCC::GenerateMakefile(pmProject* project,
                                               const wbConfigDataDocuments& configurations,
                                               const wxString& makefilePath)
{
    if (configurations.empty())
        return NoConfigurations();
    // The Cygwin kind derives from this one and uses the same writer, but its makefiles leave out
    // the Mac bundle: no package variable, no prerequisite for it and no bundle rules.
    const bool bundles = !IsKindOf(wxCLASSINFO(wbConfigDataTemplateCygwin));
    const wxString makefileName = wxFileNameFromPath(makefilePath);
    const wxString resourceScript = GetResourceScriptPath(project);
    const wxString resourceSource = Slashed(MakeRelativePath(project, resourceScript, makefilePath));
    const wxString resourceBase = WithoutExtension(wxFileNameFromPath(resourceScript));
    // One makefile serves all the configurations, and the user picks one with CONFIG=. The default
    // fills that line, and it also decides what cannot vary between them because it is written
    // once for all: whether source rules appear and whether the bundle needs a resource file.
    wbConfigDataDocument* defaultConfiguration = FindMakefileConfiguration(configurations);
    const bool wxConfig = !defaultConfiguration || IsOn(defaultConfiguration, wxT("Use wx-config"));
    const wxString defaultVersion =
        defaultConfiguration ? GetEffectiveWxVersion(defaultConfiguration) : wxString();
    // With the rules suppressed, OBJECTS still lists every object, so the rules that make them
    // have to stand outside the generated section.
    const bool sourceRules =
        !defaultConfiguration ||
        !defaultConfiguration->GetProperties().GetPropertyBool(wxT("Suppress source rules"));
    bool sharedOutputPath = true;

    wxString text;
    // Each line ends with a plain line feed, never CR LF, so WriteGeneratedFile treats the text as
    // an ordinary file and saves it with the project's line ends.
    auto line = [&text](const wxString& content) { text += content + wxT("\n"); };
    WriteBanner(line, wxT("# Makefile generated by Formwrighter"), wxT("# Available configurations:"),
                EnabledIdentifiers(*this, configurations));
    line(wxT("CONFIG=") + (defaultConfiguration ? MakeConfigIdentifier(defaultConfiguration) : wxString()));
    line(wxString());

    wxString identifiers;
    const size_t count = configurations.size();
    for (size_t index = 0; index < count; ++index)
    {
        wbConfigDataDocument* configuration = configurations[index];
        auto value = [this, configuration](const wxChar* name) {
            return GetExpandedProperty(configuration, name, false);
        };
        auto rawValue = [configuration](const wxChar* name) { return configuration->GetPropertyValue(name); };
        const wxString identifier = MakeConfigIdentifier(configuration);
        // Collects the identifiers as one text for the link rules, for example Debug|Release, with
        // no bar before the first.
        identifiers += (index ? wxT("|") : wxT("")) + identifier;
        const wxString toolkit = value(wxT("Toolkit"));
        wxString objectsPath = value(wxT("Objects path"));
        wxString outputPath = value(wxT("Output path"));
        // An empty path becomes the current folder. Left empty, $(OBJECTPATH)/main.o would read
        // /main.o and point to the root of the disk.
        if (objectsPath.empty())
            objectsPath = wxT(".");
        if (outputPath.empty())
            outputPath = wxT(".");

        // The short name of the build, such as gtk2ud for a Unicode Debug wxGTK+2 build before
        // 2.9.1. The bundle rule uses it to find the toolkit's resource file.
        wxString toolchain = StripPortChars(toolkit, true);
        if (rawValue(wxT("Universal mode")) == wxT("Universal"))
            toolchain += wxT("univ");
        if (rawValue(wxT("Unicode mode")) == wxT("Unicode"))
            toolchain += wxT("u");
        if (rawValue(wxT("Build mode")) == wxT("Debug") && !IsWxReleaseAtLeast(configuration, 2, 9, 1))
            toolchain += wxT("d");

        const bool bundle = bundles && IsMacToolkit(toolkit);
        // Without wx-config the compiler learns the port from the makefile.
        wxString compileFlags = IsOn(configuration, wxT("Use wx-config")) ? wxString() : GetToolkitDefines(configuration);
        wxString linkFlags = wxT("$(LIBS) $(LIBPATH) $(LINKERFLAGS)");
        if (bundle)
        {
            const wxString minimumOS = value(wxT("Minimum OS version"));
            const wxString sdk = value(wxT("SDK path"));
            if (!minimumOS.empty())
                compileFlags += wxT(" -mmacosx-version-min=") + minimumOS;
            if (!sdk.empty())
                compileFlags += wxT(" -isysroot ") + sdk;
            // Compiler and linker need the same target. The linker gets its architecture from the
            // automatic linker flags, while the SDK has two spellings: -isysroot for compiling and
            // -syslibroot for linking.
            compileFlags += ArchitectureFlag(rawValue(wxT("Processor type")));
            if (!sdk.empty())
                linkFlags += wxT(" -Wl,-syslibroot,") + sdk;
            if (!minimumOS.empty())
                linkFlags += wxT(" -mmacosx-version-min=") + minimumOS;
        }

        // Opens the conditional part of this configuration; the lines up to
        // CloseGnuConfigurationBlocks count only when CONFIG names it. Both calls take the same
        // index and count, so nothing may leave the loop between them.
        OpenGnuConfigurationBlock(line, index, count, identifier);
        const wxString wxConfigCommand = value(wxT("Command for wx-config"));
        // Has to stay above WXVERSION and CPPINC. Those may be written with :=, which make expands
        // on the spot, and the path of wx-config can itself begin with $(WXWIN).
        line(wxT("WXWIN=") + Slashed(value(wxT("wxWidgets location"))));
        line(wxT("TOOLCHAINNAME=") + toolchain);
        line(wxT("WXVERSION:=$(shell echo `") + wxConfigCommand + wxT(" --version`)"));
        line(wxT("CXX=") + value(wxT("C++ command")));
        line(wxT("LINKER=") + value(wxT("Linker command")));
        line(wxT("CC=") + value(wxT("C command")));
        line(wxT("RESCOMP=") + value(wxT("Resource compiler")));
        line(wxT("RCFILEOBJ=") + resourceBase + wxT("_rc.o"));
        line(wxT("RCFILESRC=") + resourceSource);
        // Empty for other toolkits than wxMSW, so the reference at the end of OBJECTS vanishes and
        // no resource compiler is needed.
        line(wxString(wxT("RESOURCEOBJECT=")) +
             (toolkit == wxT("wxMSW") ? wxT(" $(OBJECTPATH)/$(RCFILEOBJ)") : wxT("")));
        line(wxT("OUTPUTPATH=") + outputPath);
        line(wxT("OBJECTPATH=") + objectsPath);
        if (outputPath == objectsPath)
            line(wxT("BUILDPATHS=$(OBJECTPATH)"));
        else
        {
            line(wxT("BUILDPATHS=$(OBJECTPATH) $(OUTPUTPATH)"));
            sharedOutputPath = false;
        }
        line(wxT("EXTRADEPENDENCIES=") + value(wxT("Extra dependencies")));
        line(wxString(wxT("PROGRAM=")) + WithoutExtension(value(wxT("Executable name"))) +
             (toolkit == wxT("wxMSW") ? wxT(".exe") : wxT("")));
        line(wxT("LIBS=") + value(wxT("Libraries")));
        line(wxT("LINKERFLAGS=") + value(wxT("Linker flags")));
        line(wxT("WARNINGFLAGS=") + value(wxT("Warnings")));
        line(wxT("OPTFLAGS=") + value(wxT("Optimizations")));
        line(wxT("DEBUGFLAGS=") + value(wxT("Debug flags")));
        line(wxT("LIBPATH=") + FormatPathList(value(wxT("Library path")), wxT("-L"), true));
        // With := make runs wx-config once while reading the makefile; with = it would run it
        // again for every file compiled. A plain folder list costs nothing to expand and keeps the
        // = form.
        if (wxConfig)
            line(wxT("CPPINC:=") + value(wxT("Include path")));
        else
            line(wxT("CPPINC=") + FormatPathList(value(wxT("Include path")), wxT("-I"), true));
        line(wxT("GCCFLAGS=") + compileFlags);
        line(wxT("LDFLAGS=") + linkFlags);
        const wxString extraFlags = value(wxT("Extra compile flags"));
        // The user's flags come last because gcc lets a later option win: an -O1 here overrides
        // the -O2 in OPTFLAGS.
        line(wxT("CPPFLAGS=$(CPPINC) $(GCCFLAGS) $(DEBUGFLAGS) $(OPTFLAGS) $(WARNINGFLAGS)") +
             (extraFlags.empty() ? wxString() : wxT(" ") + extraFlags));
        line(wxT("LIBDIRNAME=") + Slashed(value(wxT("wxWidgets build path")) + wxT("/lib")));
        line(wxT("RESPATH=") +
             FormatPathList(Slashed(value(wxT("Resource path"))), wxT("--include-dir "), true));
        // The "all" rule names this variable for every configuration, so a toolkit without bundles
        // defines it as empty, which also hides a value from the environment.
        if (bundles && !bundle)
            line(wxT("MACPACKAGEINFO="));
        else if (bundle)
        {
            const wxString icons = value(wxT("Icns location"));
            line(wxT("MACPACKAGEINFO=$(OUTPUTPATH)/$(PROGRAM).app/Contents/PkgInfo"));
            line(wxT("INFOPLISTSOURCE=") + value(wxT("Info.plist location")));
            line(wxT("ICNSSOURCE=") + icons);
            line(wxT("ICNSDEST=$(OUTPUTPATH)/$(PROGRAM).app/Contents/Resources/") +
                 wxFileNameFromPath(icons));
        }
        CloseGnuConfigurationBlocks(line, index, count);
        line(wxString());
    }

    // Objects: a source whose object name another source took gets a
    // numbered name, so that both are linked.
    wxArrayString sources;
    GetSourceFileList(project, sources);
    // Entry i of objects belongs to entry i of sources; the compile rules below depend on it.
    // Neither list may be sorted or filtered after this.
    const wxArrayString objects = GetUniqueObjectNames(sources, wxT(".o"));
    line(wxT("OBJECTS=") + ObjectPaths(objects, wxT("/")) + wxT(" $(RESOURCEOBJECT)"));
    line(wxString());
    // The folders stand first, since a serial make works through prerequisites from left to right
    // and the compiler does not create a missing folder.
    line(wxT("all:\t$(BUILDPATHS) ") + (bundles ? wxString(wxT("$(MACPACKAGEINFO) ")) : wxString()) +
         wxT("$(OUTPUTPATH)/$(PROGRAM)"));
    line(wxString());
    line(wxT("$(OBJECTPATH):"));
    line(wxT("\tmkdir -p $(OBJECTPATH)"));
    line(wxString());
    // Written when at least one configuration keeps its program apart from its objects. If they
    // all share a folder, this rule would name the same target as the one above.
    if (!sharedOutputPath)
    {
        line(wxT("$(OUTPUTPATH):"));
        line(wxT("\tmkdir -p $(OUTPUTPATH)"));
        line(wxString());
    }
    line(wxT("clean:"));
    line(wxT("\trm -f $(OBJECTPATH)/*.o"));
    line(wxT("\trm -f $(OBJECTPATH)/*.res"));
    line(wxT("\trm -fr .deps .pch"));
    line(wxT("\trm -fr $(PROGRAM).app"));
    line(wxT("\trm -f $(OUTPUTPATH)/$(PROGRAM)"));
    line(wxString());
    // LDFLAGS, which brings in LIBS, must follow the objects: the linker takes from a static
    // library only what the files before it have asked for.
    WriteGnuLinkRules(line, makefileName, identifiers, wxT("\t$(LINKER) -o $@ $(OBJECTS) $(LDFLAGS)"),
                      {wxT(""), wxT("# Windows only")});
    if (bundles)
    {
        // Mac toolkits before 2.6.0 keep their resources in a separate .rsrc file. With version
        // 2.4.2 that file becomes a prerequisite and is copied into the bundle; with 2.8.10
        // neither line mentions it.
        const bool resourceFork =
            defaultVersion != wxT("<Any>") && IsVersionGreater(wxT("2.6.0"), defaultVersion);
        const wxString fork = wxT("$(LIBDIRNAME)/libwx_$(TOOLCHAINNAME)-$(WXVERSION).rsrc");
        const wxString contents = wxT("$(OUTPUTPATH)/$(PROGRAM).app/Contents");
        line(wxT("# Mac only"));
        // PkgInfo stands for the entire bundle. Because it depends on the program, a new link
        // makes the bundle be put together again.
        line(contents + wxT("/PkgInfo: $(OUTPUTPATH)/$(PROGRAM) $(INFOPLISTSOURCE) ") +
             (resourceFork ? fork + wxT(" ") : wxString()) + wxT("$(ICNSSOURCE)"));
        line(wxT("\tmkdir -p ") + contents);
        line(wxT("\tmkdir -p ") + contents + wxT("/MacOS"));
        line(wxT("\tmkdir -p ") + contents + wxT("/Resources"));
        // Fills the placeholder words of the property list template. The backslashes make these
        // four lines one shell command, so a line put between them needs one too.
        line(wxT("\tsed -e \"s/IDENTIFIER/$(PROGRAM)/\" \\"));
        line(wxT("\t-e \"s/EXECUTABLE/$(PROGRAM)/\" \\"));
        line(wxT("\t-e \"s/VERSION/$(WXVERSION)/\" \\"));
        line(wxT("\t$(INFOPLISTSOURCE) >") + contents + wxT("/Info.plist"));
        line(wxT("\techo -n \"APPL????\" >") + contents + wxT("/PkgInfo"));
        // A hard link takes no extra space, but the bundle must lie on the same disk as the
        // program; -f replaces the link left by an earlier build.
        line(wxT("\tln -f $(OUTPUTPATH)/$(PROGRAM) ") + contents + wxT("/MacOS/$(PROGRAM)"));
        if (resourceFork)
            line(wxT("\tcp -f ") + fork + wxT(" ") + contents + wxT("/Resources/$(PROGRAM).rsrc"));
        line(wxT("\tcp -f $(ICNSSOURCE) $(ICNSDEST)"));
        line(wxString());
    }
    if (sourceRules)
    {
        // Each source gets one rule for all configurations, so its dependencies are worked out
        // with one of them, the first in the list.
        wbConfigDataDocument* first = configurations.front();
        for (size_t i = 0; i < sources.size(); ++i)
        {
            const wxString dependencies =
                Slashed(GetSourceDependencies(project, first, sources[i], true, makefilePath));
            line(wxT("$(OBJECTPATH)/") + objects[i] + wxT(":\t") + wbMakePrerequisites(dependencies));
            const bool isC = GetFileExtension(sources[i]).Lower() == wxT("c");
            wxString source = Slashed(MakeRelativePath(project, sources[i], makefilePath));
            // The name is written in two ways on purpose. The shell reads the quotes of the
            // command line, while make needs the blank escaped in the prerequisites, which
            // wbMakePrerequisites did above.
            if (source.Contains(wxT(" ")))
                source = wxT("\"") + source + wxT("\"");
            line(wxT("\t") + wxString(isC ? wxT("$(CC)") : wxT("$(CXX)")) + wxT(" -c -o $@ $(CPPFLAGS) ") + source);
            line(wxString());
        }
    }
    // Neither name is a file to be made. Without this line, a file that happened to be called
    // clean would make the rule look up to date.
    line(wxT(".PHONY:\tall clean"));
    // A makefile that was not written fails the build or batch run that
    // needs it.
    return WriteGeneratedFile(project, makefilePath, text, wxEmptyString, kBeginMarker, kEndMarker);
}

// --- every makefile of a project -----------------------------------------------

bool GenerateAllMakefiles(pmProject* project, wxArrayString& problems)
{
    wbConfigDataDocuments all;
    GetConfigDataDocuments(project, all);
    // One makefile for the configurations of a kind that name the same
    // file, in the project's order.
    struct Group
    {
        wbConfigDataTemplate* kind;
        wxString path;
        wbConfigDataDocuments configurations;
    };
    std::vector<Group> groups;
    for (wbConfigDataDocument* configuration : all)
    {
        // A configuration that has generation switched off is passed over silently; that is the
        // user's choice and not a problem to report.
        if (!configuration->IsMakefileGenerationEnabled())
            continue;
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName());
        if (!kind)
        {
            problems.Add(wxString::Format(_("The configuration %s has no known compiler kind."),
                                          configuration->GetTitle()));
            continue;
        }
        // The folder comes back normalized, so makefile and ./makefile give the same path and end
        // up in the same group.
        const wxString path = wbJoinPath(
            kind->GetMakefileFolder(configuration),
            wxFileNameFromPath(kind->GetExpandedProperty(configuration, wxT("Project makefile"), false)));
        // The kind is compared along with the path, because each group is handed to one kind's
        // writer, which can write settings of its own compiler only.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& each) {
            return each.kind == kind && each.path == path;
        });
        if (group == groups.end())
            groups.push_back(Group{kind, path, {configuration}});
        else
            group->configurations.push_back(configuration);
    }
    const size_t before = problems.size();
    for (const Group& group : groups)
    {
        // Kinds outside this list would get the base method's plain false, so they are sorted out
        // first and reported as not supported. IsKindOf accepts derived kinds too, which is how
        // the Cygwin kind passes through the GCC test.
        const bool writes = group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateGCC)) ||
                            group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateMinGW)) ||
                            group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateBCC)) ||
                            group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateWatcom)) ||
                            group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateDMC)) ||
                            group.kind->IsKindOf(wxCLASSINFO(wbConfigDataTemplateVC));
        if (!writes)
            problems.Add(wxString::Format(_("Makefiles for %s are not generated yet."), group.kind->GetName()));
        else if (!group.kind->GenerateMakefile(project, group.configurations, group.path))
        {
            // The reason the save gave, when it got that far.
            const wxString reason = GetSaveFailureReason(group.path);
            const wxString problem = wxString::Format(_("The makefile %s was not written."), group.path);
            problems.Add(reason.empty() ? problem : problem + wxT(" ") + reason);
        }
    }
    return problems.size() == before;
}
