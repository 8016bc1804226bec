// Running custom commands: their variables, their words and their runs.
#include "custom/customcommands.h"

#include "base/files/fileops.h"
#include "base/files/specialfolders.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

namespace
{
wbCustomCommandHost* g_host = nullptr;

// The five variables of one file: the path, without extension, folder,
// name, name without extension.
void AddFileVariables(const wxString& prefix, const wxString& path, wxArrayString& names,
                      wxArrayString* values)
{
    names.Add(wxT("%") + prefix + wxT("%"));
    names.Add(wxT("%") + prefix + wxT("BASE%"));
    names.Add(wxT("%") + prefix + wxT("DIR%"));
    names.Add(wxT("%") + prefix + wxT("NAME%"));
    names.Add(wxT("%") + prefix + wxT("NAMEBASE%"));
    if (!values)
        return;
    values->Add(path);
    values->Add(GetPathWithoutExtension(path));
    values->Add(path.empty() ? wxString() : wxPathOnly(path));
    values->Add(wxFileNameFromPath(path));
    values->Add(GetPathWithoutExtension(wxFileNameFromPath(path)));
}

void CollectVariables(const wbCustomCommandContext* context, wxArrayString& names, wxArrayString* values)
{
    const wbCustomCommandContext empty;
    const wbCustomCommandContext& c = context ? *context : empty;
    AddFileVariables(wxT("FILE"), c.m_file, names, values);
    AddFileVariables(wxT("CPPFILE"), c.m_cppFile, names, values);
    AddFileVariables(wxT("HFILE"), c.m_hFile, names, values);
    AddFileVariables(wxT("XRCFILE"), c.m_xrcFile, names, values);
    names.Add(wxT("%PROJECTPATH%"));
    names.Add(wxT("%PROJECTPATHBASE%"));
    names.Add(wxT("%PROJECTDIR%"));
    names.Add(wxT("%PROJECTNAME%"));
    names.Add(wxT("%PROJECTNAMEBASE%"));
    if (!values)
        return;
    values->Add(c.m_projectPath);
    values->Add(GetPathWithoutExtension(c.m_projectPath));
    values->Add(c.m_projectDataFolder);
    values->Add(c.m_projectName);
    values->Add(GetPathWithoutExtension(c.m_projectName));
}

bool Chosen(const wbCustomCommandDefinition& definition, const wbCustomCommandContext& context)
{
    if (!context.m_definitionName.empty() && definition.m_name == context.m_definitionName)
        return true;
    // An empty event name is what a menu pick carries: it names no event.
    return !context.m_eventName.empty() && definition.HasEvent(context.m_eventName);
}

// Runs one chosen definition; false when its program did not start.
bool RunOne(wbCustomCommandHost& host, const wbCustomCommandDefinition& definition,
            const wbCustomCommandContext& context)
{
    wxString commandLine;
    const wxArrayString argv = wbCustomCommandDefinitions::MakeArguments(definition, context, commandLine);
    wxString folder = definition.m_workingDir;
    wbCustomCommandDefinitions::ExpandVariables(context, folder);
    const bool synchronous = !definition.m_isGUI && definition.m_synchronous;
    if (synchronous && host.IsProcessRunning())
        host.WaitForProcessEnd(0);

    // The folder is the child's own: the program's stays where it is. A
    // command that names none runs where its project lies.
    if (folder.empty())
        folder = context.m_projectDataFolder;
    const wxString childFolder = !folder.empty() && wxDirExists(folder) ? folder : wxString();
    if (definition.m_showOutput)
        host.ShowOutputWindow();
    host.SetStatusText(_("Executing ") + definition.m_name + wxT("..."));
    host.AppendOutput(wxEmptyString);
    host.AppendOutput(wxString::Format(wxT("----------------------- Executing %s -----------------------"),
                                       definition.m_name));
    // A captured process echoes its own line when it starts.
    if (!synchronous)
        host.AppendOutput(commandLine);
    if (!folder.empty())
        host.AppendOutput(wxString::Format(wxT("In directory: %s"), folder));

    bool started;
    if (synchronous)
    {
        // The host reports the end of the process ("Done." or "*** Aborted.").
        started = host.StartCapturedProcess(argv, commandLine, childFolder);
        if (started && host.IsProcessRunning())
            host.WaitForProcessEnd(definition.m_timeOut);
    }
    else
    {
        started = host.StartDetachedProgram(argv, childFolder);
        if (started)
            host.AppendOutput(_("Done."));
        else
            wxLogError(_("Execution of '%s' failed."), commandLine);
    }
    host.SetStatusText(wxEmptyString);
    return started;
}
}  // namespace

wxString GetPathWithoutExtension(const wxString& path)
{
    wxString result = path;
    StripFileExtension(result);
    return result;
}

void wbCustomCommandDefinitions::FillProjectVariables(pmProject* project, wbCustomCommandContext& context)
{
    if (!project)
        return;
    context.m_projectPath = project->GetFilename();
    context.m_projectDataFolder = project->GetDataFolder();
    context.m_projectName = wxFileNameFromPath(context.m_projectPath);
}

void wbCustomCommandDefinitions::SetHost(wbCustomCommandHost* host)
{
    g_host = host;
}

wbCustomCommandHost* wbCustomCommandDefinitions::GetHost()
{
    return g_host;
}

bool wbCustomCommandDefinitions::GetVariableNames(wxArrayString& names)
{
    CollectVariables(nullptr, names, nullptr);
    return true;
}

namespace
{
// Where a shell's script stands at a character: outside quotes, or inside
// the quotes the user wrote.
enum class ShellQuoting
{
    None,
    Single,
    Double
};

// A value put into a shell script so that the shell takes it as the one
// word it is, whatever blanks, quotes, ";" or "$" it holds: quoted where the
// user wrote no quotes, escaped for the user's quotes where they stand
// around it.
wxString QuotedForShell(const wxString& value, ShellQuoting quoting)
{
    wxString text;
    switch (quoting)
    {
    case ShellQuoting::None:
        text = value;
        text.Replace(wxT("'"), wxT("'\\''"));
        return wxT("'") + text + wxT("'");
    case ShellQuoting::Single:
        text = value;
        text.Replace(wxT("'"), wxT("'\\''"));
        return text;
    case ShellQuoting::Double:
        for (const wxUniChar c : value)
        {
            if (c == wxT('\\') || c == wxT('"') || c == wxT('$') || c == wxT('`'))
                text += wxT('\\');
            text += c;
        }
        return text;
    }
    return value;
}

// Replaces the variables of the context in one pass, each value as the
// quoting at its place asks (raw for a word of its own).
wxString Expand(const wbCustomCommandContext& context, const wxString& text, bool shellScript)
{
    wxArrayString names, values;
    CollectVariables(&context, names, &values);
    wxString result;
    ShellQuoting quoting = ShellQuoting::None;
    size_t i = 0;
    while (i < text.length())
    {
        const wxUniChar c = text[i];
        bool replaced = false;
        if (c == wxT('%'))
        {
            for (size_t n = 0; n < names.size(); ++n)
                if (text.compare(i, names[n].length(), names[n]) == 0)
                {
                    result += shellScript ? QuotedForShell(values[n], quoting) : values[n];
                    i += names[n].length();
                    replaced = true;
                    break;
                }
        }
        if (replaced)
            continue;
        if (shellScript)
        {
            // The script's own quotes and escapes, as the shell reads them.
            if (c == wxT('\\') && quoting != ShellQuoting::Single && i + 1 < text.length())
            {
                result += c;
                result += text[i + 1];
                i += 2;
                continue;
            }
            if (c == wxT('\'') && quoting != ShellQuoting::Double)
                quoting = quoting == ShellQuoting::Single ? ShellQuoting::None : ShellQuoting::Single;
            else if (c == wxT('"') && quoting != ShellQuoting::Single)
                quoting = quoting == ShellQuoting::Double ? ShellQuoting::None : ShellQuoting::Double;
        }
        result += c;
        ++i;
    }
    return result;
}

// The index of the word a shell runs as its script ("sh -c 'script'"), or
// -1 when the words start no shell.
int ShellScriptWord(const wxArrayString& argv)
{
    if (argv.size() < 3)
        return -1;
    static const wxChar* const kShells[] = {wxT("sh"), wxT("bash"), wxT("dash"), wxT("zsh"), wxT("ksh"), wxT("ash")};
    const wxString program = wxFileNameFromPath(argv[0]);
    bool shell = false;
    for (const wxChar* name : kShells)
        shell = shell || program == name;
    if (!shell)
        return -1;
    for (size_t i = 1; i + 1 < argv.size(); ++i)
    {
        const wxString& option = argv[i];
        if (!option.StartsWith(wxT("-")) || option == wxT("--"))
            return -1;
        if (!option.StartsWith(wxT("--")) && option.Contains(wxT("c")))
            return int(i + 1);
    }
    return -1;
}
}  // namespace

bool wbCustomCommandDefinitions::ExpandVariables(const wbCustomCommandContext& context, wxString& text)
{
    text = Expand(context, text, false);
    return true;
}

wxArrayString wbCustomCommandDefinitions::MakeArguments(const wbCustomCommandDefinition& definition,
                                                        const wbCustomCommandContext& context,
                                                        wxString& commandLine)
{
    // The words are split before anything is put in, so that a value
    // stays inside its word whatever blanks or quotes it holds; in the
    // script a shell is given, each value is quoted for the shell.
    wxArrayString argv = SplitArguments(definition.m_command + wxT(" ") + definition.m_arguments);
    const int script = ShellScriptWord(argv);
    for (size_t i = 0; i < argv.size(); ++i)
        argv[i] = Expand(context, argv[i], int(i) == script);
    wxString command = definition.m_command;
    wxString arguments = definition.m_arguments;
    ExpandVariables(context, command);
    ExpandVariables(context, arguments);
    commandLine = command + wxT(" ") + arguments;
    return argv;
}

bool wbCustomCommandDefinitions::RunCommands(const wbCustomCommandContext& context) const
{
    wbCustomCommandHost* host = g_host;
    bool allStarted = true;
    for (const auto& definition : *this)
    {
        if (!Chosen(*definition, context) || definition->m_command.empty())
            continue;
        if (!host)
        {
            wxLogError(_("The custom command %s cannot run here."), definition->m_name);
            allStarted = false;
            continue;
        }
        host->DisableWindows(true);
        if (!RunOne(*host, *definition, context))
            allStarted = false;
        host->DisableWindows(false);
    }
    return allStarted;
}

bool wbCustomCommandDefinitions::RunCommandsForDocument(pmProject* project, pmDocument* document,
                                                        const wxString& definitionName,
                                                        const wxString& eventName) const
{
    wbCustomCommandContext context;
    context.m_eventName = eventName;
    context.m_definitionName = definitionName;
    FillProjectVariables(project, context);
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
    {
        if (wbProxy* element = elementDocument->GetElement())
        {
            context.m_file = element->GetImplementationFilename(false);
            context.m_cppFile = context.m_file;
            context.m_hFile = element->GetHeaderFilename(false);
            context.m_xrcFile = element->GetXRCFilename(false);
        }
    }
    else if (document)
    {
        context.m_file = document->GetFullPath();
        // A source file opened in the editor stands for all four files.
        wxClassInfo* sourceDocument = wxClassInfo::FindClass(wxT("wbSourceEditorDocument"));
        if (sourceDocument && document->IsKindOf(sourceDocument))
            context.m_cppFile = context.m_hFile = context.m_xrcFile = context.m_file;
    }
    return RunCommands(context);
}

bool wbCustomCommandDefinitions::RunCommandsForProject(pmProject* project, const wxString& definitionName,
                                                       const wxString& eventName) const
{
    wbCustomCommandContext context;
    context.m_eventName = eventName;
    context.m_definitionName = definitionName;
    FillProjectVariables(project, context);
    context.m_file = context.m_projectPath;
    return RunCommands(context);
}
