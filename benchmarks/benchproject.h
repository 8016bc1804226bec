// The benchmarks' large projects: N dialogs, each a vertical box sizer with
// ten rows of a label, a choice and a button with a click handler (41
// elements, each in its own element document), written with the program's
// own classes and writer.
#pragma once

#include "app/app.h"
#include "app/doctemplates.h"
#include "app/modelwiring.h"
#include "app/project/projectfolders.h"
#include "framework/module.h"
#include "framework/openprojects.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/proxy.h"
#include "elements/elementgroups.h"
#include "toolkit/elementdescriptions.h"

#include <wx/filename.h>
#include <wx/init.h>
#include <wx/log.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace fwbench
{

// The program's own application object as a batch run starts it: the
// toolkit without the window system, so no display is needed, and every
// element kind registered. Its start-up (OnInit) does not run. Null when
// the toolkit could not start (said on the error output).
inline std::unique_ptr<wxInitializer> StartAsBatchRun(int argc, char** argv)
{
    wxApp::SetInstance(new wbApp(true));
    auto init = std::make_unique<wxInitializer>(argc, argv);
    if (!init->IsOk())
    {
        std::fprintf(stderr, "could not start the toolkit\n");
        return nullptr;
    }
    wxLog::SetActiveTarget(new wxLogStderr);
    wbRegisterAllElements();
    return init;
}

const int kRowsPerDialog = 10;

// A project manager set up as the program sets up its own: the document
// kinds, the modules, and the element catalogue answering the model.
class BenchProjects
{
public:
    explicit BenchProjects(const wxString& folder)
    {
        m_manager = new pmProjectManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
        InitGlobalIdTable();
        wbRegisterDocumentTemplates(*m_manager);
        m_catalogue.LoadStandardToolkit();
        wbRegisterModelWiring(&m_catalogue);
        m_manager->Initialize(folder);
    }
    ~BenchProjects()
    {
        for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        {
            project->SetModified(false);
            delete project;
        }
        pmModule::CleanUpModules();
        wbUnregisterModelWiring();
        delete m_manager;
    }
    pmProjectManager& Manager() { return *m_manager; }

private:
    pmProjectManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
};

inline wbProxy* MakeElement(const wxString& className, wbProxy* parent)
{
    wbProxy* element = wbCreateElement(className);
    if (!element)
    {
        std::fprintf(stderr, "no element class %s\n", (const char*)className.utf8_str());
        std::exit(2);
    }
    element->InitialiseElement(parent);
    if (parent)
        parent->AddChild(element);
    return element;
}

// One dialog as the designer would keep it: the element tree, each element
// with its own document, the buttons' click handlers in their documents.
inline void AddDialog(pmProject* project, pmDocument* folder, int number)
{
    const wxString className = wxString::Format(wxT("BenchDialog%d"), number);
    const wxString file = wxString::Format(wxT("benchdialog%d"), number);
    wbProxy* dialog = MakeElement(wxT("wbDialogProxy"), nullptr);
    dialog->SetPropertyString(wxT("Class"), className);
    dialog->SetPropertyString(wxT("Id name"), wxT("ID_") + className.Upper());
    dialog->SetPropertyLong(wxT("Id value"), 10000);
    dialog->SetPropertyString(wxT("Title"), wxString::Format(wxT("Dialog %d"), number));
    dialog->SetPropertyString(wxT("Implementation filename"), file + wxT(".cpp"));
    dialog->SetPropertyString(wxT("Header filename"), file + wxT(".h"));

    wbProxy* column = MakeElement(wxT("wbBoxSizerProxy"), dialog);
    column->SetPropertyString(wxT("Orientation"), wxT("Vertical"));
    std::vector<std::pair<wbProxy*, wxString>> handlers;
    long id = 10001;
    for (int r = 0; r < kRowsPerDialog; ++r)
    {
        wbProxy* row = MakeElement(wxT("wbBoxSizerProxy"), column);
        row->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));

        wbProxy* label = MakeElement(wxT("wbStaticTextProxy"), row);
        label->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_LABEL%d"), r));
        label->SetPropertyLong(wxT("Id value"), id++);
        label->SetPropertyString(wxT("Label"), wxString::Format(wxT("Setting %d:"), r));

        wbProxy* choice = MakeElement(wxT("wbChoiceProxy"), row);
        choice->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_CHOICE%d"), r));
        choice->SetPropertyLong(wxT("Id value"), id++);
        choice->SetPropertyString(wxT("Strings"), wxT("One|Two|Three"));
        choice->SetPropertyString(wxT("Initial value"), wxT("One"));

        wbProxy* button = MakeElement(wxT("wbButtonProxy"), row);
        button->SetPropertyString(wxT("Id name"), wxString::Format(wxT("ID_APPLY%d"), r));
        button->SetPropertyLong(wxT("Id value"), id++);
        button->SetPropertyString(wxT("Label"), wxT("Apply"));
        handlers.emplace_back(button, wxString::Format(
                                          wxT("wxEVT_COMMAND_BUTTON_CLICKED|OnApply%dClick|NONE||"), r));
    }

    auto* document = new wbDialogDocument(wxString::Format(wxT("Dialog %d"), number));
    document->SetProject(project);
    document->SetElement(dialog);
    document->InitialiseDocument();
    folder->AddChild(document);
    document->CreateAllElementDocuments();
    for (const auto& handler : handlers)
        if (auto* own = wxDynamicCast(handler.first->GetDocument(), wbDialogDocument))
            own->m_declarations.m_eventHandlers.Add(handler.second);
}

inline bool WriteProject(const wxString& path, int dialogs, long& documents)
{
    BenchProjects projects(wxFileName(path).GetPath());
    pmProject* project = projects.Manager().NewProject(path, false);
    if (!project)
        return false;
    pmDocument* folder = FindDocumentByTitle(project, wxT("Windows"));
    if (!folder)
        folder = project->GetRootDocument();
    for (int d = 0; d < dialogs; ++d)
        AddDialog(project, folder, d);
    documents = 0;
    std::vector<pmDocument*> pending{project->GetRootDocument()};
    while (!pending.empty())
    {
        pmDocument* document = pending.back();
        pending.pop_back();
        ++documents;
        for (pmDocument* child : document->GetChildren())
            pending.push_back(child);
    }
    project->SetModified(true);
    return project->SaveFile(path, false, false);
}

// Writes the project in a process of its own, so that this one stays small
// (a child started later counts its parent's memory at the fork in its
// peak): the number of documents written, or -1 when it was not written.
inline long WriteProjectApart(const wxString& path, int dialogs)
{
    long documents = 0;
    int counts[2];
    if (pipe(counts) != 0)
        return -1;
    // What this process printed must not be printed again by the writer.
    std::fflush(nullptr);
    const pid_t writer = fork();
    if (writer == 0)
    {
        close(counts[0]);
        long written = 0;
        const bool ok = WriteProject(path, dialogs, written);
        if (write(counts[1], &written, sizeof(written)) != ssize_t(sizeof(written)))
            _exit(1);
        fflush(nullptr);
        _exit(ok ? 0 : 1);
    }
    close(counts[1]);
    int writerStatus = 0;
    const bool gotCount = writer > 0 && read(counts[0], &documents, sizeof(documents)) == ssize_t(sizeof(documents));
    close(counts[0]);
    if (writer < 0 || waitpid(writer, &writerStatus, 0) != writer || !gotCount || !WIFEXITED(writerStatus) ||
        WEXITSTATUS(writerStatus) != 0)
        return -1;
    return documents;
}
}  // namespace fwbench
