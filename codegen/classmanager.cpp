// Class managers: the files of one C++ class, and adding member functions
// to the class of a design element.
#include "codegen/classmanager.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/ui/messages.h"
#include "codegen/filetimes.h"
#include "codegen/projectsymbols.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/designdata.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "model/sourcefile.h"

namespace
{
wbSourceFileAdder g_sourceFileAdder = nullptr;

// The designer's data of a project, else through the element's settings.
const wbDialogModuleClientData* DesignDataOf(pmProject* project, wbProxy* element)
{
    if (const wbDialogModuleClientData* data = wbFindProjectDesignData(project))
        return data;
    if (element)
    {
        wbProjectDesignSettings settings;
        if (element->GetProjectSettings(settings))
            return settings.m_data;
    }
    return nullptr;
}

wxString SourceEncodingOf(pmProject* project, wbProxy* element)
{
    if (element)
    {
        wbProjectDesignSettings settings;
        if (element->GetProjectSettings(settings))
            return settings.m_sourceEncoding;
    }
    if (const wbDialogModuleClientData* data = DesignDataOf(project, nullptr))
        return data->m_sourceEncoding;
    return wxString();
}

// A source document made through the template of source files, stored
// relative to the project's data folder.
bool AddThroughTemplate(pmProject* project, const wxString& fullPath, pmDocument* folder)
{
    if (!project || !folder)
        return false;
    pmDocument* document = wbGetModelServices().CreateDocumentOfType(wxT("source-editor-document"));
    if (!document)
        return false;
    document->SetFilename(MakePathRelativeTo(fullPath, project->GetDataFolder()));
    document->SetTitle(fullPath.AfterLast(wxT('/')));
    document->InsertInto(folder, nullptr, project, 0);
    return true;
}

// The body of a new member function as it goes between its braces: every
// line that is not empty indented by a tab unless it already is, and a
// line end after the last, so that the closing brace has a line of its
// own. The body as the user typed it may lack both.
wxString LayOutFunctionBody(const wxString& body)
{
    wxString text = body;
    text.Replace(wxT("\r\n"), wxT("\n"));
    if (text.Strip(wxString::both).empty())
        return wxString();
    if (!text.EndsWith(wxT("\n")))
        text += wxT("\n");
    wxString laidOut;
    for (size_t start = 0; start < text.size();)
    {
        const size_t end = text.find(wxT('\n'), start);
        const wxString line = text.substr(start, end - start);
        const bool indented = line.empty() || line[0] == wxT('\t') || line[0] == wxT(' ');
        laidOut += (indented ? line : wxT("\t") + line) + wxT("\n");
        start = end + 1;
    }
    return laidOut;
}

wxString ExpandComment(const wxString& format, const wxString& text)
{
    wxString result = format;
    result.Replace(wxT("%BODY%"), text);
    return result;
}
}  // namespace

wxString wbExpandFileTemplate(wbProxy* element, int kind, const wxString& headerFile,
                              const wxString& implementationFile, const wxString& symbolsFile, const wxString& body)
{
    if (!element)
        return wxString();
    wbProjectDesignSettings settings;
    if (!element->GetProjectSettings(settings) || !settings.m_data)
        return wxString();
    // The comment names the files without their folders: the folders are
    // where this copy of the project lies, which the file must not carry.
    auto nameOnly = [](const wxString& path) { return path.AfterLast(wxT('/')).AfterLast(wxT('\\')); };
    return ExpandCodeTemplate(kind, nameOnly(headerFile), nameOnly(implementationFile), nameOnly(symbolsFile),
                              settings.m_data, body);
}

wxString ExpandCodeTemplateForElement(int kind, wbProxy* element, const wxString& body)
{
    if (!element)
        return wxString();
    return wbExpandFileTemplate(element, kind, element->GetHeaderFilename(false), element->GetImplementationFilename(false),
                                element->GetSymbolsFilename(false), body);
}

void wbSetSourceFileAdder(wbSourceFileAdder adder)
{
    g_sourceFileAdder = adder;
}

pmDocument* wbFindSourcesFolder(pmProject* project, wbProxy* element)
{
    const wbDialogModuleClientData* data = DesignDataOf(project, element);
    return data ? data->m_sourcesFolder : nullptr;
}

wxString wbMemberDeclarationComment(wbProxy* element, const wxString& text)
{
    wbProjectDesignSettings settings;
    if (element && element->GetProjectSettings(settings) && settings.m_data)
        return ExpandComment(settings.m_data->m_cppFunctionDeclarationComment, text);
    return ExpandComment(wxT("\t/// %BODY%\n"), text);
}

wxString wbMemberDefinitionComment(wbProxy* element, const wxString& text)
{
    wbProjectDesignSettings settings;
    if (element && element->GetProjectSettings(settings) && settings.m_data)
        return ExpandComment(settings.m_data->m_cppFunctionImplementationComment, text);
    return ExpandComment(wxT("\n/*\n * %BODY%\n */\n\n"), text);
}

bool wbSaveSourceFileWithRetry(wbSourceFile& file, pmProject* project)
{
    wxLogNull quiet;
    for (;;)
    {
        if (file.Save(project, wxEmptyString, true))
            return true;
        const int answer = AskUser(wxString::Format(_("Could not save %s.\nTry again?"), file.GetFilename()),
                                   _("File Save Problem"), wxYES_NO | wxICON_QUESTION,
                                   wbGetModelServices().GetTopLevelFrame());
        if (answer != wxYES)
            return false;
    }
}

// --- wbClassManager -----------------------------------------------------------

wbClassManager::wbClassManager(const wxString& className, const wxString& baseClassName, pmProject* project,
                               const wxString& implementationFile, const wxString& headerFile)
    : m_implementationFile(implementationFile),
      m_headerFile(headerFile),
      m_className(className),
      m_baseClassName(baseClassName),
      m_project(project)
{
}

void wbClassManager::Reset()
{
    m_flags = 0;
    m_project = nullptr;
}

bool wbClassManager::ImplementationFileExists()
{
    return wbSourceFileExists(m_implementationFile);
}

bool wbClassManager::HeaderFileExists()
{
    return wbSourceFileExists(m_headerFile);
}

bool wbClassManager::DeleteFiles(wxWindow* parent, bool ask)
{
    pmDocument* folder = wbFindSourcesFolder(m_project);
    if (!folder)
        return false;
    if (ask && AskUser(wxString::Format(_("Delete files for %s from disk and from the Sources folder?"), m_className),
                       _("Delete Class Data Files"), wxYES_NO | wxICON_QUESTION, parent) != wxYES)
        return false;
    const wxString stored[2] = {m_storedImplementationFile, m_storedHeaderFile};
    const wxString full[2] = {m_implementationFile, m_headerFile};
    for (int i = 0; i < 2; ++i)
    {
        if (stored[i].empty())
            continue;
        if (m_project)
            if (pmDocument* document = m_project->FindDocumentByFilename(folder, stored[i]))
                document->DestroyDocument(pmDESTROY_DOCUMENT);
        if (!full[i].empty() && wxFileExists(full[i]))
            wxRemoveFile(full[i]);
    }
    return true;
}

bool wbClassManager::AddFilesToProject()
{
    pmDocument* folder = wbFindSourcesFolder(m_project);
    if (!folder || !m_project)
        return false;
    const wxString stored[2] = {m_storedImplementationFile, m_storedHeaderFile};
    const wxString full[2] = {m_implementationFile, m_headerFile};
    for (int i = 0; i < 2; ++i)
    {
        if (stored[i].empty() || m_project->FindDocumentByFilename(folder, stored[i]))
            continue;
        // The folder keeps names relative to the project; a stored name
        // that was absolute may still be there in that form.
        if (m_project->FindDocumentByFilename(folder, MakePathRelativeTo(full[i], m_project->GetDataFolder())))
            continue;
        if (g_sourceFileAdder)
            g_sourceFileAdder(m_project, full[i], folder);
        else
            AddThroughTemplate(m_project, full[i], folder);
    }
    return true;
}

// --- wbElementClassManager ------------------------------------------------------

wbElementClassManager::wbElementClassManager(wbProxy* element)
    : m_element(element)
{
    if (!element)
        return;
    m_className = element->GetPropertyString(wbPROP_CLASS);
    m_baseClassName = element->GetPropertyString(wbPROP_BASE_CLASS);
    pmDocument* document = element->GetDocument();
    m_project = document ? document->GetProject() : nullptr;
    m_implementationFile = element->GetImplementationFilename(false);
    m_headerFile = element->GetHeaderFilename(false);
    m_storedImplementationFile = element->GetImplementationFilename(true);
    m_storedHeaderFile = element->GetHeaderFilename(true);
}

bool wbElementClassManager::LoadSourceFile(wbSourceFile& file, const wxString& filename)
{
    if (!wbSourceFileExists(filename))
        return false;
    file.SetProject(m_project);
    file.SetFilename(filename);
    file.SetEncoding(SourceEncodingOf(m_project, m_element));
    file.SetMarkers(wbCPP_BEGIN_MARKER, wbCPP_END_MARKER);
    return file.Load();
}

bool wbElementClassManager::AddFunctionDeclaration(wbSourceFile& header, const wbFunctionInfo& function)
{
    if (!m_element)
        return false;
    const wxString className = m_element->GetPropertyString(wbPROP_CLASS);
    int index = 0;
    if (header.FindClassMember(className, function.m_returnType, function.m_name, index))
        return true;
    int begin = 0, end = 0;
    if (!header.FindSection(className + wxT(" event handler declarations"), begin, end) || begin <= 0)
        return false;
    wxString text;
    if (!function.m_description.empty())
        text = wbMemberDeclarationComment(m_element, function.m_description);
    text += wxT("\t") + function.GetDeclaration() + wxT("\n\n");
    return header.InsertText(text, begin);
}

namespace
{
// A definition of the function in the class, whatever the white space
// between its parts.
bool HoldsMemberDefinition(wbSourceFile& implementation, const wxString& className, const wbFunctionInfo& function)
{
    const wxString pattern = function.m_returnType + wxT("*") + className + wxT("*::") + function.m_name + wxT("(*)*");
    int index = 0;
    return implementation.FindLine(pattern, index, 0);
}
}  // namespace

bool wbElementClassManager::AddFunctionDefinition(wbSourceFile& implementation, const wbFunctionInfo& function)
{
    const wxString className = m_element ? m_element->GetPropertyString(wbPROP_CLASS) : m_className;
    if (HoldsMemberDefinition(implementation, className, function))
        return false;
    wxString text;
    if (!function.m_description.empty())
        text = wbMemberDefinitionComment(m_element, function.m_description);
    wbFunctionInfo laidOut = function;
    laidOut.m_body = LayOutFunctionBody(function.m_body);
    text += laidOut.GetDefinition(className);
    if (!text.EndsWith(wxT("\n")))
        text += wxT("\n");
    return implementation.InsertText(text, -1);
}

bool wbElementClassManager::AddFunction(const wbFunctionInfo& function)
{
    // True only when both files hold the function afterwards, added now or
    // there before: a file that is missing, has no place for the
    // declaration or could not be saved makes the answer false, so that
    // the caller says so and keeps its document modified.
    bool declared = false;
    wbSourceFile header;
    if (LoadSourceFile(header, m_headerFile))
    {
        const bool placed = AddFunctionDeclaration(header, function);
        const bool saved = wbSaveSourceFileWithRetry(header, m_project);
        if (saved)
            NoteWrittenFile(true, m_headerFile);
        declared = placed && saved;
    }
    bool defined = false;
    wbSourceFile implementation;
    if (LoadSourceFile(implementation, m_implementationFile))
    {
        const bool placed =
            AddFunctionDefinition(implementation, function) ||
            HoldsMemberDefinition(implementation, m_element ? m_element->GetPropertyString(wbPROP_CLASS) : m_className,
                                  function);
        const bool saved = wbSaveSourceFileWithRetry(implementation, m_project);
        if (saved)
            NoteWrittenFile(false, m_implementationFile);
        defined = placed && saved;
    }
    return declared && defined;
}

void wbElementClassManager::NoteWrittenFile(bool header, const wxString& path)
{
    if (!m_element)
        return;
    // Written here, not outside: the element's code page shows the new
    // text, and the next look for files changed on disk asks nothing.
    wbNoteGeneratedFileTime(header ? m_element->m_headerFileTime : m_element->m_implementationFileTime, path);
    if (pmDocument* document = m_element->GetDocument())
        if (wbGetModelServices().IsShowingElementCode(document))
            wbGetModelServices().ReloadCodeTab(document, header, path);
}
