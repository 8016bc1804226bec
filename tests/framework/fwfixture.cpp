/*
 * Sets up and tears down the project manager each framework test runs against, and gives tests
 * shared steps: making a project, hanging notes under a parent and checking that a project file is
 * refused. MakeProject, InTree and OpenRefused go through m_manager, so they work between SetUp
 * and TearDown. TearDown also expects the global manager pointer to be null once the manager is
 * deleted.
 */
#include "fwfixture.h"

#include "framework/rootdocuments.h"
#include "support/managersupport.h"
#include "support/timelimit.h"

#include <chrono>

namespace fwtest
{

wxIMPLEMENT_DYNAMIC_CLASS(NoteDocument, pmDocument);
wxIMPLEMENT_DYNAMIC_CLASS(LeafNote, NoteDocument);

void FrameworkTest::SetUp()
{
    m_manager = NewManager();
    m_manager->SetAppName(wxT("Formwrighter"));
    m_manager->SetProjectFileExtension(wxT("fwp"));
    m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(NoteDocument), nullptr, wxT("Note"),
                                                  wxT("note-document"), wxT("txt"), true));
    m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(pmTextFolderDocument),
                                                  pmGetNoteViewClass(wxCLASSINFO(pmTextFolderDocument)),
                                                  wxT("Folder"), wxT("text-folder-document"),
                                                  wxEmptyString, true));
}

void FrameworkTest::TearDown()
{
    DeleteProjectManager(m_manager);
    EXPECT_EQ(pmGetProjectManager(), nullptr);
}

wxString FrameworkTest::OpenRefused(const wxString& path, const wxString& question, double seconds)
{
    // Bytes and project count are taken before the attempt, so the later comparisons show what the
    // refused open changed.
    const std::string before = ReadBytes(path);
    const size_t projects = m_manager->GetOpenProjects().GetProjects().size();
    ScriptedAnswerer answers;
    LogCapture log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(m_manager->OpenProject(path, false), nullptr);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), TimeLimit(seconds));
    EXPECT_EQ(answers.Asked().size(), 1u);
    // EXPECT_EQ lets the function run on after a failure, so an empty list must not be indexed
    // here.
    if (!answers.Asked().empty()) {
        EXPECT_EQ(answers.Asked()[0].message, question);
    }
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), projects);
    EXPECT_EQ(before, ReadBytes(path));
    const std::vector<wxString> errors = log.Messages(wxLOG_Error);
    EXPECT_EQ(errors.size(), 1u) << log.Dump();
    return errors.empty() ? wxString() : errors[0];
}

pmProject* FrameworkTest::MakeProject(const wxString& name)
{
    pmProject* project = m_manager->NewProject(m_dir.File(name), false);
    EXPECT_NE(project, nullptr);
    return project;
}

NoteDocument* FrameworkTest::AddNote(pmDocument* parent, const wxString& title)
{
    NoteDocument* note = new NoteDocument(title);
    note->SetTypeName(wxT("note-document"));
    // The project comes from the parent, so the parent must already belong to one.
    note->SetProject(parent->GetProject());
    parent->AddChild(note);
    return note;
}

LeafNote* FrameworkTest::AddLeaf(pmDocument* parent, const wxString& title)
{
    // LeafNote's constructor sets its type name, so unlike AddNote this sets none.
    LeafNote* leaf = new LeafNote(title);
    leaf->SetProject(parent->GetProject());
    parent->AddChild(leaf);
    return leaf;
}

void FrameworkTest::InTree(pmProject* project)
{
    m_manager->AddDocumentToTree(project->GetRootDocument(), m_manager->GetOpenProjects().GetGlobalRoot());
}

}  // namespace fwtest
