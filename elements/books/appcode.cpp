// The application class the application element writes: the start-up code
// of OnInit and OnExit, the help controller's members and functions, and
// the header and source files, written whole the first time and merged into
// the user's marked sections afterwards.
#include "elements/books/appproxy.h"

#include <wx/filename.h>
#include <wx/regex.h>

#include "base/files/textfile.h"
#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "codegen/classmanager.h"
#include "codegen/elementcode.h"
#include "codegen/filetimes.h"
#include "codegen/generationstate.h"
#include "codegen/headerfile.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "codegen/treecollectors.h"
#include "elements/menus/frameproxy.h"
#include "elements/wizards/wizardproxy.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"
#include "model/toolkitclasses.h"

namespace
{
// The property that turns the help code on. While it is empty, no help function is newly written
// into the source file, and the ones already there are left as they are.
const wxChar kHelpFilename[] = wxT("Help filename");

wxString Begin(const wxString& section)
{
    return wxString(wbCPP_BEGIN_MARKER) + wxT(" ") + section + wxT("\n");
}

wxString End(const wxString& section)
{
    return wxString(wbCPP_END_MARKER) + wxT(" ") + section + wxT("\n");
}

// The body must be empty or end in a newline, since the end marker is joined straight onto it. The
// section name has to be the same text that the merge later passes to ReplaceSection, or the
// section written here would not be found again.
wxString Section(const wxString& section, const wxString& body)
{
    return Begin(section) + body + End(section);
}

// The expression is C++ code, not a file name: either a literal from LiteralOf or the name of a
// variable in the generated code, such as the "url" that ArchiveLines declares.
wxString LoadXRCLine(const wxString& expression)
{
    return wxT("\twxXmlResource::Get()->Load(") + expression + wxT(");\n");
}

wxString LiteralOf(const wxString& name)
{
    return wxT("wxT(\"") + wbFileNameLiteralText(name) + wxT("\")");
}

// These lines declare the locals "archive" and "url" in the generated OnInit, so they may appear
// only once in its body. GenerateOnInitBody keeps to that by using them in exclusive branches.
wxString ArchiveLines(const wxString& archive)
{
    return wxT("\twxString archive = ") + LiteralOf(archive) + wxT(";\n") +
           wxT("\twxString url = wxFileSystem::FileNameToURL(archive);\n") + LoadXRCLine(wxT("url"));
}

// InitXmlResource is the function that wxrc writes into its C++ output. Declaring it inside the
// function body spares the generated source a header for it.
const wxChar kCompiledResourceLines[] = wxT("\textern void InitXmlResource();\n\tInitXmlResource();\n");

// The resource handlers that InitAllHandlers leaves out, which live in the
// libraries of their classes and do not add themselves, for the classes
// the project's resources hold (its own elements' and its foreign
// windows'): without them the program could not load those objects.
wxString ExtraXRCHandlers(wbAppProxy* app, wxArrayString* includes)
{
    // Two passes: the first gathers the handlers the project's elements need, the second writes
    // them in the order of the class table. The output therefore does not change when elements are
    // merely moved about in the project.
    wxArrayString used;
    FindElementInProject(app->GetAppProject(), [&used](wbProxy* element) {
        wxString className = element->GetWxClassName();
        // A foreign window can stand for a class of the toolkit that its proxy does not know, so
        // the class comes from its property and not from the proxy.
        if (element->HasTrait(wbTRAIT_FOREIGN_CONTROL))
            className = element->GetPropertyString(wbPROP_CLASS);
        const wbToolkitClass* record = wbFindToolkitClass(className);
        if (record && record->m_handler)
            AddUniqueString(used, record->m_handler);
        // Returning false keeps the search going, so that it visits the whole project instead of
        // stopping at the first match.
        return false;
    });
    // In the records' order, each handler once.
    wxString code;
    wxArrayString added;
    for (const wbToolkitClass& record : wbGetToolkitClasses())
    {
        // Several records may name the same handler. The second list stops a repeated AddHandler
        // line, and the comparison is case-sensitive as C++ names are.
        if (!record.m_handler || used.Index(record.m_handler, true) == wxNOT_FOUND ||
            added.Index(record.m_handler, true) != wxNOT_FOUND)
            continue;
        added.Add(record.m_handler);
        code += wxT("\twxXmlResource::Get()->AddHandler(new ") + wxString(record.m_handler) + wxT(");\n");
        // OnInit's body passes null because it needs only the lines, while
        // GetImplementationIncludes passes its list and drops the lines. Both go through this one
        // walk, so a handler that is created also has its header included.
        if (includes)
            AddUniqueString(*includes, record.m_handlerHeader);
    }
    return code;
}

// What every generation pass sets first: the string switches and the
// resource mode that the shared generators read.
void PreparePass(wbAppProxy* app)
{
    // The state is one object shared by all generators, so values from the last element generated
    // would still be in it. This has to run before any section text is made; StartFilePass sees to
    // that for both files.
    const wbDialogModuleClientData& data = wbGetDesignData(app);
    wbGenerationState& state = wbGenerationState::Get();
    state.m_translateStrings = data.m_translateStrings;
    state.m_unicodeEscapes = data.m_makeUnicodeStrings;
    state.m_extractStrings = data.m_extractStrings;
    state.m_xrcMode = app->UsesXRC();
    state.ClearHandlerRun();
}

// A code template of the project for the application's files (0 header
// comment, 1 implementation comment, 3 header preamble, 4 implementation
// preamble).
wxString FileTemplate(wbAppProxy* app, int kind)
{
    return wbExpandFileTemplate(app, kind, app->GetHeaderFilename(false), app->GetImplementationFilename(false),
                                wxEmptyString);
}

// A pass writes either resource-based code or plain C++ code, never both, and asks for placement
// in either case.
int PassFlags(wbAppProxy* app)
{
    return app->UsesXRC() ? wbGEN_XRC | wbGEN_PLACEMENT : wbGEN_CPP | wbGEN_PLACEMENT;
}

wxString FolderOf(const wxString& path)
{
    return path.empty() ? wxString() : wxFileName(path).GetPath(wxPATH_GET_VOLUME, wxPATH_UNIX);
}

// A pattern for the class name inside a regular expression.
wxString RegexQuoted(const wxString& text)
{
    // Puts a backslash before everything but letters, digits and underscores: "My::App" becomes
    // "My\:\:App". Letters and digits must stay bare, because in an advanced expression a
    // backslash before them can have a meaning of its own, as in "\d".
    wxString quoted;
    for (wxUniChar c : text)
    {
        if (!wxIsalnum(c) && c != wxT('_'))
            quoted += wxT('\\');
        quoted += c;
    }
    return quoted;
}

// The line that declares the class with a base list ("class MyApp :"),
// whatever the base; -1 when there is none.
int FindClassLine(const wbSourceFile& file, const wxString& className)
{
    // The colon is what tells the definition from a forward declaration: for MyApp, "class MyApp:
    // public wxApp" matches and "class MyApp;" does not. "class MyAppBase :" fails too, since only
    // blanks may stand between the name and the colon.
    wxRegEx pattern(wxT("^[[:space:]]*class[[:space:]]+") + RegexQuoted(className) + wxT("[[:space:]]*:"),
                    wxRE_ADVANCED);
    if (!pattern.IsValid())
        return -1;
    for (int i = 0; i < file.GetLineCount(); ++i)
        if (pattern.Matches(file.GetLine(i)))
            return i;
    return -1;
}

// Rewrites the base class named after "MACRO( Class," in the lines that
// begin with that macro, so that a new "Base class" reaches the user's file.
void SetBaseInMacroLines(wbSourceFile& file, const wxString& macro, const wxString& className,
                         const wxString& baseClass)
{
    // The first group keeps all up to the base class and the second all after it. With the new
    // base wxAppConsole, "IMPLEMENT_CLASS( MyApp, wxApp )" splits into "IMPLEMENT_CLASS( MyApp, "
    // and " )", and only wxApp between them changes. The spacing and any text after the bracket
    // survive.
    wxRegEx pattern(wxT("^(") + macro + wxT("\\([[:space:]]*") + RegexQuoted(className) +
                        wxT("[[:space:]]*,[[:space:]]*)[A-Za-z_][A-Za-z_0-9:]*([[:space:]]*\\).*)$"),
                    wxRE_ADVANCED);
    if (!pattern.IsValid())
        return;
    for (int i = 0; i < file.GetLineCount(); ++i)
    {
        wxString line = file.GetLine(i);
        if (!pattern.Matches(line))
            continue;
        const wxString replaced = pattern.GetMatch(line, 1) + baseClass + pattern.GetMatch(line, 2);
        // A line that already names the right base is left untouched.
        if (replaced != line)
            file.ReplaceInLine(line, replaced, i);
    }
}

// Whether the implementation file defines the class's member function.
bool SourceDefines(wbAppProxy* app, const wxString& function)
{
    // Looks at the file on disk as it was last saved, not at a merge in progress. A project
    // without a source file yet, or one that cannot be read, counts as not defining the function.
    const wxString path = app->GetImplementationFilename(false);
    if (path.empty() || !wxFileExists(path))
        return false;
    wbSourceFile file(app->GetAppProject(), path, wbGetDesignData(app).m_sourceEncoding);
    int index = -1;
    return file.Load() &&
           file.FindLine(wxT("*") + app->GetPropertyString(wbPROP_CLASS) + wxT("::") + function + wxT("(*"), index, 0);
}

// What one generation of a file starts with: the pass's switches, and the
// class, file and settings it writes with.
struct FilePass
{
    int flags;
    wxString className;
    wxString path;
    wxString encoding;
    pmProject* project;
};

// Prepares the shared state before it collects the settings, so a caller that starts here can call
// the section generators at once. The class name is the current one from the design, which the
// merge uses to look up sections.
FilePass StartFilePass(wbAppProxy* app, const wxString& path)
{
    PreparePass(app);
    return {PassFlags(app), app->GetPropertyString(wbPROP_CLASS), path, wbGetDesignData(app).m_sourceEncoding,
            app->GetAppProject()};
}

// Reads the user's file with its marked sections and renames the class in
// it as the design renamed it; false when the file cannot be read.
bool LoadForMerge(wbAppProxy* app, wbSourceFile& file, bool header)
{
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    if (!file.Load())
        return false;
    // The rename must come before any ReplaceSection. Many section names begin with the class
    // name, so after a change from MyApp to NewApp the section "NewApp cleanup" is only found once
    // the old name is gone from the file.
    app->RenameClassInCode(file, header);
    return true;
}

bool SaveMerged(wbSourceFile& file, wbAppProxy* element)
{
    return wbSaveSourceFileWithRetry(file, element->GetAppProject());
}
}  // namespace

// Backslashes become slashes, which need no escape, and quotes are escaped. A tab in a name comes
// out as \011.
wxString wbFileNameLiteralText(const wxString& name)
{
    wxString text;
    for (wxUniChar c : name)
    {
        if (c == wxT('\\'))
            text += wxT('/');
        else if (c == wxT('"'))
            text += wxT("\\\"");
        else if (c < 0x20 || c == 0x7f)
            // Three octal digits always end the escape, whatever follows.
            text += wxString::Format(wxT("\\%03o"), (unsigned) c.GetValue());
        else
            text += c;
    }
    // This runs last because the loop itself can make a trigraph: a name holding two question
    // marks and a backslash now holds two question marks and a slash, which older C++ compilers
    // read as a backslash.
    return wbStringLiteral::WithoutTrigraphs(text);
}

bool CollectDocumentXRCFilenames(pmProject* project, wxArrayString& names, pmDocument* start)
{
    // A null start means the project's root document, and the recursion then passes each child as
    // the start. With neither a start nor a project there is nothing to collect, which still
    // counts as success.
    pmDocument* document = start ? start : (project ? project->GetRootDocument() : nullptr);
    if (!document)
        return true;
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    if (elementDocument && elementDocument->GetElement())
    {
        // Documents without an element add no name but are still searched for children. A parent's
        // name comes before those of its children, and this is the order in which OnInit loads the
        // files. Equal names are not merged.
        wxString name = elementDocument->GetElement()->GetXRCFilename(true);
        name.Replace(wxT("\\"), wxT("/"));
        if (!name.empty())
            names.Add(name);
    }
    for (pmDocument* child : document->GetChildren())
        CollectDocumentXRCFilenames(project, names, child);
    return true;
}

void wbAppProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbProxy::GetImplementationIncludes(includes);
    if (UsesXRC())
    {
        AddUniqueString(includes, wxT("wx/fs_zip.h"));
        // Only the headers are wanted here; the returned AddHandler lines are written by
        // GenerateOnInitBody. The zip header above serves the wxZipFSHandler line of that same
        // body.
        ExtraXRCHandlers(this, &includes);
    }
}

// --- start-up code ----------------------------------------------------------------

wxString wbAppProxy::GenerateOnInitBody()
{
    // The order of the lines matters in the program: resource and image handlers are registered
    // first, then the help controller is made, and the main window comes last because its creation
    // may already need all of them.
    pmProject* project = GetAppProject();
    if (!project)
        return wxString();
    wxString code = wxT("\t// Remove the comment markers above and below this block\n")
                    wxT("\t// to make permanent changes to the code.\n\n");
    if (UsesXRC())
    {
        const wbDialogModuleClientData& data = wbGetDesignData(this);
        // A switch alone is not enough: without a file name the archive or the compiled file
        // counts as not used, and the next choice in line applies.
        const bool archive = data.m_useResourceArchive && !data.m_resourceArchive.empty();
        const bool compiled = data.m_useGeneratedXrcCpp && !data.m_resourceXrcCpp.empty();
        code += wxT("\twxXmlResource::Get()->InitAllHandlers();\n");
        code += ExtraXRCHandlers(this, nullptr);
        // An archive is a zip file that the resource system opens through wxFileSystem, so the zip
        // handler must be registered before the Load line that follows.
        code += wxT("\twxFileSystem::AddHandler(new wxZipFSHandler);\n");
        if (!data.m_xrcFilename.empty())
        {
            // A project-wide file: the archive takes precedence.
            if (archive)
                code += ArchiveLines(data.m_resourceArchive);
            else if (compiled)
                code += kCompiledResourceLines;
            else
                code += LoadXRCLine(LiteralOf(data.m_xrcFilename));
        }
        else
        {
            // A file per document: the compiled resources take precedence.
            wxArrayString names;
            CollectDocumentXRCFilenames(project, names);
            if (compiled)
                code += kCompiledResourceLines;
            else if (archive)
                code += ArchiveLines(data.m_resourceArchive);
            else
                for (const wxString& name : names)
                    code += LoadXRCLine(LiteralOf(name));
        }
        code += wxT("\n");
    }
    // The conditions are written into the generated code, so they are decided by the toolkit the
    // user's program is built with and not by the one the designer uses.
    code += wxT("#if wxUSE_XPM\n\twxImage::AddHandler(new wxXPMHandler);\n#endif\n")
            wxT("#if wxUSE_LIBPNG\n\twxImage::AddHandler(new wxPNGHandler);\n#endif\n")
            wxT("#if wxUSE_LIBJPEG\n\twxImage::AddHandler(new wxJPEGHandler);\n#endif\n")
            wxT("#if wxUSE_GIF\n\twxImage::AddHandler(new wxGIFHandler);\n#endif\n");
    code += GenerateHelpControllerCreation();

    wbProxy* window = FindMainWindow();
    // Without a main window of the dialog kind the body ends here, and OnInit goes on to its own
    // "return true" after the section.
    if (!window || !window->HasTrait(wbTRAIT_DIALOG))
        return code;
    const wxString w = window->GetPropertyString(wbPROP_CLASS);
    const wxString creation = wxT("\t") + w + wxT("* mainWindow = new ") + w + wxT("(NULL);\n");
    // A wizard is tested first because it is driven by Run, not by Show or ShowModal. Run returns
    // when the wizard ends, so the window can be destroyed on the next line.
    if (wxDynamicCast(window, wbWizardProxy))
        return code + creation + wxT("\tmainWindow->Run();\n\tmainWindow->Destroy();\n");
    // A frame writes its own creation lines, under the same variable name "mainWindow", so the
    // Show lines below fit both branches.
    if (auto* frame = dynamic_cast<wbFrameProxy*>(window))
        code += frame->GenerateMainWindowCreation(wxT("mainWindow"), wxT("NULL"));
    else
        code += creation;
    if (window->GetPropertyBool(wxT("wxDIALOG_MODAL")))
        code += wxT("\t/* int returnValue = */ mainWindow->ShowModal();\n\n")
                wxT("\tmainWindow->Destroy();\n")
                wxT("\t// The dialog has ended the program's work: with no window left, the\n")
                wxT("\t// main loop ends at once, and the program ends with success.\n");
    else
        code += wxT("\tmainWindow->Show(true);\n");
    return code;
}

wxString wbAppProxy::GenerateOnExitBody()
{
    // The deletion must stand before the return, while the program can still reach it. As the
    // section holds its own return statement, the OnExit written around it has none after the end
    // marker.
    return GenerateHelpControllerDeletion() + wxT("\treturn ") + GetBaseClassName() + wxT("::OnExit();\n");
}

// --- the help functions ---------------------------------------------------------------

bool wbAppProxy::HasHelpController()
{
    // The second test matters once the file name is cleared. The merge does not remove the old
    // definitions from the user's source, so the header must keep declaring them, or the class
    // would stop compiling.
    return !GetPropertyString(kHelpFilename).empty() || SourceDefines(this, wxT("CreateHelpController"));
}

wxString wbAppProxy::GenerateHelpFunctionDeclarations()
{
    if (!HasHelpController())
        return wxString();
    return GetFunctionDeclarationComment(this, wxT("Returns the help controller")) +
           wxT("\twxHelpControllerBase* GetHelpController() { return m_helpController; }\n\n") +
           GetFunctionDeclarationComment(this, wxT("Creates the help controller")) +
           wxT("\twxHelpControllerBase* CreateHelpController();\n\n") +
           GetFunctionDeclarationComment(this, wxT("Shows help")) +
           wxT("\tbool ShowHelp(const wxString& topic, wxWindow* modalWindow = NULL);\n\n") +
           GetFunctionDeclarationComment(this, wxT("Gets the help filename")) +
           wxT("\twxString GetHelpFilename();\n\n");
}

namespace
{
// A help function: the whole definition, or only the body its markers hold.
wxString HelpFunction(wbAppProxy* app, bool bodyOnly, const wxString& comment, const wxString& signature,
                      const wxString& section, const wxString& body)
{
    // The merge needs the bare body, since ReplaceSection keeps the markers that are in the file.
    // The whole definition, with comment, signature and markers, is for a file that lacks the
    // function.
    if (bodyOnly)
        return body;
    return GetFunctionImplementationComment(app, comment) + signature + wxT("\n{\n") + Section(section, body) +
           wxT("}\n\n");
}
}  // namespace

wxString wbAppProxy::GenerateCreateHelpControllerFunction(bool bodyOnly)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    // Initialize is given GetHelpFilename() and not the name itself, so a user who changes that
    // function to work out a path changes the controller's file too.
    const wxString body = wxT("\twxHelpControllerBase* helpController = new ") +
                          wxString(UsesHtmlHelp() ? wxT("wxHtmlHelpController") : wxT("wxHelpController")) +
                          wxT("();\n\thelpController->Initialize(GetHelpFilename());\n\treturn helpController;\n");
    return HelpFunction(this, bodyOnly, wxT("Creates the help controller"),
                        wxT("wxHelpControllerBase* ") + c + wxT("::CreateHelpController()"),
                        c + wxT(" help controller creation"), body);
}

wxString wbAppProxy::GenerateShowHelpFunction(bool bodyOnly)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const bool html = UsesHtmlHelp();
    wxString body;
    // wxHelpController is the native help on Windows and the HTML one elsewhere. The modal HTML
    // window is therefore compiled out on Windows, unless the project asks for HTML help on every
    // platform.
    if (!html)
        body += wxT("// Use 'modal help' only where wxHTMLHelpController is being used\n#ifndef __WXMSW__\n");
    body += wxT("\tif (modalWindow)\n\t{\n\t\twxHtmlModalHelp modalHelp(modalWindow, topicName, GetHelpFilename());\n")
            wxT("\t\treturn true;\n\t}\n");
    if (!html)
        body += wxT("#endif\n");
    // An empty topic shows the contents; any other text is passed on as the section to display.
    body += wxT("\n\tif (topicName.IsEmpty())\n\t\treturn GetHelpController()->DisplayContents();\n")
            wxT("\telse\n\t\treturn GetHelpController()->DisplaySection(topicName);\n");
    return HelpFunction(this, bodyOnly, wxT("Shows help"),
                        wxT("bool ") + c + wxT("::ShowHelp(const wxString& topicName, wxWindow* modalWindow)"),
                        c + wxT(" show help"), body);
}

wxString wbAppProxy::GenerateGetHelpFilenameFunction(bool bodyOnly)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString body = wxT("\treturn ") + LiteralOf(GetPropertyString(kHelpFilename)) + wxT(";\n");
    return HelpFunction(this, bodyOnly, wxT("Returns the help filename"),
                        wxT("wxString ") + c + wxT("::GetHelpFilename()"), c + wxT(" get help filename"), body);
}

wxString wbAppProxy::GenerateHelpFunctionDefinitions()
{
    // Only the file name is asked here, unlike in HasHelpController: definitions that are already
    // in the user's source must not be written a second time.
    if (GetPropertyString(kHelpFilename).empty())
        return wxString();
    return GenerateCreateHelpControllerFunction(false) + GenerateShowHelpFunction(false) +
           GenerateGetHelpFilenameFunction(false);
}

bool wbAppProxy::UpdateHelpFunctions(wbSourceFile& file)
{
    // False means that help is off and the file was left as it is, not that an update failed.
    if (GetPropertyString(kHelpFilename).empty())
        return false;
    const wxString c = GetPropertyString(wbPROP_CLASS);
    // One row for each help function: the name to search for, the ending of its section name, and
    // the member that generates it. The leading blank in the ending is needed, as it is joined
    // directly to the class name.
    struct Function
    {
        const wxChar* name;
        const wxChar* section;
        wxString (wbAppProxy::*generate)(bool);
    };
    const Function functions[] = {
        {wxT("CreateHelpController"), wxT(" help controller creation"), &wbAppProxy::GenerateCreateHelpControllerFunction},
        {wxT("ShowHelp"), wxT(" show help"), &wbAppProxy::GenerateShowHelpFunction},
        {wxT("GetHelpFilename"), wxT(" get help filename"), &wbAppProxy::GenerateGetHelpFilenameFunction}};
    for (const Function& function : functions)
    {
        int index = -1;
        // A function that is found has only its marked section replaced, so the user's code around
        // the markers stays. One that is missing, as when help is turned on after the file was
        // first written, is inserted whole. The pattern leaves room for blanks before the "::".
        if (file.FindLine(wxT("*") + c + wxT("*::") + function.name + wxT("(*"), index, 0))
            file.ReplaceSection(c + function.section, (this->*function.generate)(true), false);
        else
            file.InsertText((this->*function.generate)(false), -1);
    }
    return true;
}

// --- the class declaration ------------------------------------------------------------

namespace
{
wxString EventHandlerDeclarations(wbAppProxy* app)
{
    wxString text;
    CollectEventHandlerDeclarations(app, text, 0, app, false);
    return text;
}

// The member function declarations section. OnRun is declared for a
// console program, and also while the user's source still defines it after
// a switch back from wxAppConsole, so that the class keeps compiling.
wxString MemberFunctionDeclarations(wbAppProxy* app, int flags)
{
    wxString text;
    CollectMemberFunctionDeclarations(app, text, 0, flags);
    GenerateVariableAccessors(app, text);
    // The declarations follow HasHelpController, so they can outlast the help file name for as
    // long as the source still defines the functions.
    text += app->GenerateHelpFunctionDeclarations();
    if (app->IsConsoleApp() || SourceDefines(app, wxT("OnRun")))
        text += wxT("\t/// Runs the application\n\tvirtual int OnRun();\n\n");
    return text;
}

wxString MemberVariables(wbAppProxy* app)
{
    wxString text;
    CollectMemberVariableDeclarations(app, text, 0);
    GenerateVariableDeclarations(app, text);
    // The identifiers have two possible homes, and the same setting picks one: inside the class
    // here, or in the header's "control identifiers" section through ControlIdentifiers. The two
    // tests must stay opposites, or the identifiers would be written twice or not at all.
    if (wbGetDesignData(app).m_useEnums)
        text += GenerateControlIdentifiers(app, app->UsesXRC(), true);
    text += app->GenerateHelpControllerMember();
    return text;
}

wxString HeaderIncludes(wbAppProxy* app)
{
    wxString text;
    GenerateHeaderIncludes(app, text);
    return text;
}

wxString ControlIdentifiers(wbAppProxy* app)
{
    wxString text;
    if (!wbGetDesignData(app).m_useEnums)
        text += GenerateControlIdentifiers(app, app->UsesXRC(), false);
    // The symbol defines go here in both cases, even when the identifiers themselves are in the
    // class.
    text += GenerateSymbolDefines(app, app->UsesXRC());
    return text;
}

wxString ForwardDeclarations(wbAppProxy* app)
{
    wxString text;
    wxArrayString declared;
    GenerateForwardDeclarations(app, text, declared);
    return text;
}

wxString DeclareApp(const wxString& c)
{
    // DECLARE_APP declares wxGetApp() as returning this class, so files that include the header
    // can reach the application object with its own type.
    return wxT("DECLARE_APP(") + c + wxT(")\n");
}

wxString ImplementApp(wbAppProxy* app, const wxString& c)
{
    // The console macro defines a plain main function, while IMPLEMENT_APP uses the WinMain entry
    // point of a windowed program on Windows.
    return (app->IsConsoleApp() ? wxT("IMPLEMENT_APP_CONSOLE( ") : wxT("IMPLEMENT_APP( ")) + c + wxT(" )\n");
}

wxString OnRunDefinition(wbAppProxy* app, const wxString& c)
{
    // Written without markers, so the body belongs to the user from the start. GenerateSourceFile
    // inserts it only while the file has no such definition, and no later pass rewrites it.
    return GetFunctionImplementationComment(app, wxT("Run the application")) + wxT("int") +
           app->GetWhitespaceAfterReturnType() + c +
           wxT("::OnRun()\n{\n\t// Insert your console application code here\n\treturn 0;\n}\n");
}

wxString MemberInitialisation(wbAppProxy* app)
{
    wxString text;
    GenerateVariableInitialisations(app, text);
    CollectMemberInitialisations(app, text, 0);
    text += app->GenerateHelpControllerInit();
    return text;
}

wxString SourceIncludes(wbAppProxy* app)
{
    wxString text;
    GenerateSourceIncludes(app, text);
    return text;
}

wxString XPMIncludes(wbAppProxy* app)
{
    // A resource-based program gets its images from the resources. The empty text also clears the
    // XPM section of a file that was written earlier as plain C++.
    if (app->UsesXRC())
        return wxString();
    const wbDialogModuleClientData& data = wbGetDesignData(app);
    wxArrayString images;
    app->CollectImageFiles(images, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
    wxString text;
    GenerateXPMInclude(app, images, text, data.m_inlineImages, (int) data.m_imageMode);
    return text;
}
}  // namespace

wxString wbAppProxy::GenerateClassDeclaration(int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString b = GetBaseClassName();
    // Callers outside a file pass can give 0 and get the flags that suit the project.
    if (flags == 0)
        flags = PassFlags(this);
    // This is the full class, for a new header or for one whose class line is gone. What stands
    // outside the three sections, such as Init, OnInit and OnExit, is written only here, so a
    // merge leaves the user's changes to it alone.
    wxString text = wxT("/*!\n * ") + c + wxT(" class declaration\n */\n\n");
    text += wxT("class ") + c + wxT(": public ") + b + wxT("\n{    \n");
    text += wxT("\tDECLARE_CLASS( ") + c + wxT(" )\n\tDECLARE_EVENT_TABLE()\n\npublic:\n");
    text += GetFunctionDeclarationComment(this, wxT("Constructor")) + wxT("\t") + c + wxT("();\n\n");
    text += wxT("\tvoid Init();\n\n");
    text += GetFunctionDeclarationComment(this, wxT("Initialises the application")) +
            wxT("\tvirtual bool OnInit();\n\n");
    text += GetFunctionDeclarationComment(this, wxT("Called on exit")) + wxT("\tvirtual int OnExit();\n\n");
    text += Section(c + wxT(" event handler declarations"), EventHandlerDeclarations(this)) + wxT("\n");
    text += Section(c + wxT(" member function declarations"), MemberFunctionDeclarations(this, flags)) + wxT("\n");
    text += Section(c + wxT(" member variables"), MemberVariables(this));
    text += wxT("};\n\n");
    return text;
}

bool wbAppProxy::GenerateHeaderFile(wxString& text, int)
{
    // An existing header is merged section by section, and a missing one is written whole. The
    // text is handed back either way; the result tells whether reading and saving worked.
    text.clear();
    const FilePass pass = StartFilePass(this, GetHeaderFilename(false));
    const int flags = pass.flags;
    const wxString& c = pass.className;
    const wxString& path = pass.path;
    pmProject* project = pass.project;

    if (!path.empty() && wbSourceFileExists(path))
    {
        wbSourceFile file(project, path, pass.encoding, wbSourceFile::wbSOURCE_INDENT);
        if (!LoadForMerge(this, file, true))
            return false;
        file.ReplaceSection(wxT("includes"), HeaderIncludes(this));
        file.ReplaceSection(wxT("control identifiers"), ControlIdentifiers(this));
        file.ReplaceSection(wxT("forward declarations"), ForwardDeclarations(this));
        // The class is found by its name alone, so that a new base class
        // changes the line instead of adding a second declaration.
        const int classLine = FindClassLine(file, c);
        if (classLine >= 0)
        {
            const wxString line = file.GetLine(classLine);
            // The last group makes the base name end where it should. With the base wxApp, the
            // line "class MyApp: public wxAppConsole" has a "C" after "wxApp", so it does not
            // count as current and is rewritten.
            wxRegEx current(wxT("^[[:space:]]*class[[:space:]]+") + RegexQuoted(c) +
                                wxT("[[:space:]]*:[[:space:]]*public[[:space:]]+") + RegexQuoted(GetBaseClassName()) +
                                wxT("([^A-Za-z0-9_:]|$)"),
                            wxRE_ADVANCED);
            if (!current.IsValid() || !current.Matches(line))
                file.ReplaceInLine(line, wxT("class ") + c + wxT(": public ") + GetBaseClassName(), classLine);
        }
        else
        {
            // Looks for the closing #endif of the include guard near the end only, because an
            // earlier #endif may belong to some other condition. In a file of 100 lines the search
            // starts at index 96 and falls back to index 99; the clamp to 0 covers very short
            // files.
            int at = -1;
            if (!file.FindLine(wxT("#endif"), at, wxMax(0, file.GetLineCount() - 4)))
                at = wxMax(0, file.GetLineCount() - 1);
            file.InsertText(GenerateClassDeclaration(flags), at);
        }
        // These sections live inside the class, so they can be replaced only after the step above
        // has made sure that there is one.
        file.ReplaceSection(c + wxT(" event handler declarations"), EventHandlerDeclarations(this));
        file.ReplaceSection(c + wxT(" member function declarations"), MemberFunctionDeclarations(this, flags));
        file.ReplaceSection(c + wxT(" member variables"), MemberVariables(this));
        file.ReplaceSection(wxT("declare app"), DeclareApp(c));
        const bool saved = SaveMerged(file, this);
        // Taken from the merged file in memory, so the caller has the new text even when saving
        // failed.
        text = file.GetText();
        wbNoteGeneratedFileTime(m_headerFileTime, path, true);
        return saved;
    }

    // Without a path there is no name to build a guard from, so the text comes without one.
    const wxString guard = path.empty() ? wxString() : wbMakeIncludeGuard(path);
    text = FileTemplate(this, 0);
    if (!guard.empty())
        text += wxT("#ifndef ") + guard + wxT("\n#define ") + guard + wxT("\n\n");
    const wxString preamble = FileTemplate(this, 3);
    text += preamble.empty() ? wxString(wxT("\n")) : preamble;
    text += wxT("/*!\n * Includes\n */\n\n") + Section(wxT("includes"), HeaderIncludes(this)) + wxT("\n");
    text += wxT("/*!\n * Forward declarations\n */\n\n") +
            Section(wxT("forward declarations"), ForwardDeclarations(this)) + wxT("\n");
    text += wxT("/*!\n * Control identifiers\n */\n\n") +
            Section(wxT("control identifiers"), ControlIdentifiers(this)) + wxT("\n");
    text += GenerateClassDeclaration(flags);
    text += wxT("/*!\n * Application instance declaration \n */\n\n") + Section(wxT("declare app"), DeclareApp(c)) +
            wxT("\n");
    // The guard's name goes on the line after, which leaves #endif alone on its own line, as the
    // merge looks for it.
    if (!guard.empty())
        text += wxT("#endif\n\t// ") + guard + wxT("\n");
    ApplyProjectIndentation(text, project);
    // A project without a header path still gets the text, and nothing is saved.
    if (path.empty())
        return true;
    if (!SaveTextFileWithRetry(path, text, project, pass.encoding, false))
        return false;
    wbNoteGeneratedFileTime(m_headerFileTime, path);
    return true;
}

// --- the class implementation ----------------------------------------------------------

wxString wbAppProxy::GenerateClassImplementation(int flags)
{
    // The same default as in GenerateClassDeclaration, so the two halves of the class are
    // generated in the same mode.
    if (flags == 0)
        flags = PassFlags(this);
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString b = GetBaseClassName();
    const wxString w = GetWhitespaceAfterReturnType();

    wxString text = wxT("\n") + GetFunctionImplementationComment(this, wxT("Application instance implementation")) +
                    Section(wxT("implement app"), ImplementApp(this, c)) + wxT("\n");
    text += GetFunctionImplementationComment(this, c + wxT(" type definition")) + wxT("IMPLEMENT_CLASS( ") + c +
            wxT(", ") + b + wxT(" )\n\n");
    wxString entries;
    CollectEventTableEntries(this, entries, 0, nullptr, false);
    text += GetFunctionImplementationComment(this, c + wxT(" event table definition")) + wxT("BEGIN_EVENT_TABLE( ") +
            c + wxT(", ") + b + wxT(" )\n\n") + Section(c + wxT(" event table entries"), entries) + wxT("\n") +
            wxT("END_EVENT_TABLE()\n\n");
    // The constructor has no section and only calls Init, whose marked section holds the member
    // initialisation. A user can thus add to the constructor without a merge touching it.
    text += GetFunctionImplementationComment(this, wxT("Constructor for ") + c) + c + wxT("::") + c +
            wxT("()\n{\n\tInit();\n}\n\n");
    text += GetFunctionImplementationComment(this, wxT("Member initialisation")) + wxT("void") + w + c +
            wxT("::Init()\n{\n") + Section(c + wxT(" member initialisation"), MemberInitialisation(this)) +
            wxT("}\n");
    // The final return stands outside the section, so the generated start-up code may be empty or
    // end after any statement and OnInit still returns a value.
    text += GetFunctionImplementationComment(this, wxT("Initialisation for ") + c) + wxT("bool") + w + c +
            wxT("::OnInit()\n{    \n") + Section(c + wxT(" initialisation"), GenerateOnInitBody()) +
            wxT("\n\treturn true;\n}\n\n");
    text += GetFunctionImplementationComment(this, wxT("Cleanup for ") + c) + wxT("int") + w + c +
            wxT("::OnExit()\n{    \n") + Section(c + wxT(" cleanup"), GenerateOnExitBody()) + wxT("}\n\n");
    text += GenerateHelpFunctionDefinitions();
    if (IsConsoleApp())
        text += OnRunDefinition(this, c);
    wxString handlers;
    // Cleared just before the definitions are collected, so that they start from an empty run even
    // when the caller did not begin a file pass.
    wbGenerationState::Get().ClearHandlerRun();
    CollectEventHandlerDefinitions(this, handlers, flags, false, nullptr, 0, nullptr, false);
    text += handlers;
    wxString functions;
    CollectMemberFunctionDefinitions(this, functions, false, nullptr, 0);
    text += functions;
    return text;
}

bool wbAppProxy::GenerateSourceFile(wxString& text, int fileFlags)
{
    text.clear();
    // Takes the same two ways as GenerateHeaderFile: merge into a file that exists, or write a new
    // one. The pass outlives the references taken from it below, which stay valid to the end of
    // the function.
    const FilePass pass = StartFilePass(this, GetImplementationFilename(false));
    const int flags = pass.flags;
    const wxString& c = pass.className;
    const wxString& path = pass.path;
    const wxString& encoding = pass.encoding;
    pmProject* project = pass.project;

    if (!path.empty() && wbSourceFileExists(path))
    {
        wbSourceFile file(project, path, encoding, wbSourceFile::wbSOURCE_INDENT);
        if (!LoadForMerge(this, file, false))
            return false;
        file.ReplaceSection(wxT("includes"), SourceIncludes(this));
        file.ReplaceSection(wxT("XPM images"), XPMIncludes(this));
        file.ReplaceSection(wxT("implement app"), ImplementApp(this, c));
        // The base class stands in two lines outside the sections.
        SetBaseInMacroLines(file, wxT("IMPLEMENT_CLASS"), c, GetBaseClassName());
        SetBaseInMacroLines(file, wxT("BEGIN_EVENT_TABLE"), c, GetBaseClassName());
        file.ReplaceSection(c + wxT(" initialisation"), GenerateOnInitBody());
        file.ReplaceSection(c + wxT(" cleanup"), GenerateOnExitBody());
        file.ReplaceSection(c + wxT(" member initialisation"), MemberInitialisation(this));
        UpdateHelpFunctions(file);
        int index = -1;
        // OnRun has no section, so the search for its definition is the only guard against
        // inserting it twice. The pattern asks for "int" before the class name, which a mere call
        // does not have.
        if (IsConsoleApp() && !file.FindLine(wxT("*int*") + c + wxT("::OnRun(*"), index, 0))
            file.InsertText(OnRunDefinition(this, c), -1);
        wxString handlers;
        wbGenerationState::Get().ClearHandlerRun();
        // The collector is given the loaded file along with the design, and what it returns still
        // has to be inserted. An empty result adds nothing, not even a blank line.
        CollectEventHandlerDefinitions(this, handlers, flags, true, &file, 0, nullptr, false);
        if (!handlers.empty())
            file.InsertText(handlers + wxT("\n"), -1);
        wxString entries;
        CollectEventTableEntries(this, entries, 0, nullptr, false);
        file.ReplaceSection(c + wxT(" event table entries"), entries);
        const bool saved = SaveMerged(file, this);
        // The text is read back from disk after the save, so it shows the file as it now stands.
        // With wbGEN_FILE_ONLY this is skipped and the caller's text stays empty, as it was
        // cleared at the start.
        if (!(fileFlags & wbGEN_FILE_ONLY))
            LoadTextFileWithEncoding(path, text, encoding, true);
        wbNoteGeneratedFileTime(m_implementationFileTime, path, true);
        wbGenerationState::Get().ClearHandlerRun();
        return saved;
    }

    text = FileTemplate(this, 1);
    const wxString preamble = FileTemplate(this, 4);
    text += preamble.empty() ? wxString(wxT("\n")) : preamble;
    text += Section(wxT("includes"), SourceIncludes(this)) + wxT("\n");
    const wxString header = GetHeaderFilename(false);
    if (!header.empty())
    {
        const wxString folder = FolderOf(path);
        // The header is named relative to the source's folder: with /p/src/app.cpp and
        // /p/include/app.h the line includes "../include/app.h". Without a source path there is no
        // folder to start from, so the name that GetHeaderFilename(true) gives is used. Slashes
        // replace backslashes so that the line compiles on other platforms.
        wxString relative = folder.empty() ? GetHeaderFilename(true) : MakeRelativePath(header, folder);
        relative.Replace(wxT("\\"), wxT("/"));
        text += wxT("#include \"") + relative + wxT("\"\n\n");
    }
    text += Section(wxT("XPM images"), XPMIncludes(this));
    text += GenerateClassImplementation(flags);
    // The generators write tabs, so the project's indentation is applied once, to the finished
    // text, and reaches the user's templates as well.
    ApplyProjectIndentation(text, project);
    wbGenerationState::Get().ClearHandlerRun();
    if (path.empty())
        return true;
    if (!SaveTextFileWithRetry(path, text, project, encoding, false))
        return false;
    wbNoteGeneratedFileTime(m_implementationFileTime, path);
    return true;
}
