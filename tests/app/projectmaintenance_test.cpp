// Files left in a design project's folder: only those that nothing in the
// project writes or names are offered, and the user may take them back.
#include "app/appfixture.h"

#include <wx/filename.h>

#include <algorithm>

#include "base/files/autosave.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/projectmanager.h"
#include "support/logcapture.h"

using fwtest::AppProjects;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

// Puts a copy of the hello sample in a folder with other files beside it, and checks which of them
// the project takes for leftovers. A file is spared when its name is tied to the project: a
// document's file, a file the dialog's code goes to, or a backup, temporary or autosave name. The
// interactive check then runs twice with No as the answer, and each time the stray file must end
// up as a document in one shared folder. The second round needs the file written at the end of the
// first.
TEST_F(AppProjects, OnlyFilesThatNothingUsesAreOrphansAndNoTakesThemBack)
{
    const wxString path = m_dir.File("hello.fwp");
    ASSERT_TRUE(WriteBytes(path, ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp")));
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project);
    // A note with a file of its own.
    pmDocumentTemplate* notes = m_manager->FindTemplateByTypeName(wxT("text-document"));
    ASSERT_NE(nullptr, notes);
    pmDocument* note = notes->CreateDocument();
    note->SetTitle(wxT("A note"));
    note->SetFilename(wxT("note1.txt"));
    note->SetProject(project);
    // Only once the note hangs in the document tree does the project name note1.txt, which is what
    // keeps that file off the list.
    project->GetRootDocument()->AddChild(note);

    const char* const kept[] = {"note1.txt", "a.prv.jpg", "hello.fwp.bak", "hello.fwp.tmp", "hellodialog.cpp",
                                "hellodialog.h"};
    // Every file has the same content, and no code is generated here, so names alone can decide
    // the result.
    for (const char* name : kept)
        ASSERT_TRUE(WriteBytes(m_dir.File(name), "kept"));
    ASSERT_TRUE(WriteBytes(wxAutoSaveManager::MakeAutoSaveFilename(path), "kept"));
    ASSERT_TRUE(WriteBytes(m_dir.File("stray.txt"), "stray"));
    const wxArrayString orphans = project->FindOrphanFiles(wxArrayString());
    ASSERT_EQ(1u, orphans.size()) << wxJoin(orphans, wxT(' '));
    EXPECT_EQ(wxT("stray.txt"), orphans[0]);
    // Names are told apart by case, as the file system does.
    EXPECT_TRUE(project->IsOrphanFile(wxT("HelloDialog.cpp"), wxArrayString()));
    EXPECT_FALSE(project->IsOrphanFile(wxT("hellodialog.cpp"), wxArrayString()));

    for (const char* round : {"first", "second"})
    {
        SCOPED_TRACE(round);
        fwtest::ScriptedAnswerer answers({wxNO});
        EXPECT_TRUE(project->CheckOrphanFiles(nullptr));
        // One answer is scripted but two messages come: the question naming the stray file, then
        // the notice of where it went.
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_NE(wxString::npos, answers.Asked()[0].message.find(wxT("stray"))) << answers.Asked()[0].message;
        EXPECT_EQ(wxT("See the folder 'Recovered Files' for the recovered files."), answers.Asked()[1].message);
        EXPECT_EQ(wxT("Formwrighter Maintenance"), answers.Asked()[1].caption);
        const auto& top = project->GetRootDocument()->GetChildren();
        // Exactly one in the second round too: recovery must reuse the folder it made before.
        EXPECT_EQ(1, std::count_if(top.begin(), top.end(),
                                   [](pmDocument* d) { return d->GetTitle() == wxT("Recovered Files"); }));
        // The recovered document now names the file, so it is no orphan any more and the next
        // round starts with stray2.txt alone.
        EXPECT_TRUE(project->FindOrphanFiles(wxArrayString()).empty());
        // Another file left behind for the second round.
        WriteBytes(m_dir.File("stray2.txt"), "stray");
    }
    pmDocument* folder = project->FindDocument(wxT("Recovered Files"), false);
    ASSERT_NE(nullptr, folder);
    EXPECT_EQ(folder->GetTypeName(), wxT("text-folder-document"));
    // The last write of the loop only rewrites stray2.txt, which the folder already names, so two
    // children are expected and not three.
    ASSERT_EQ(2u, folder->GetChildren().size());
    EXPECT_EQ(wxT("stray.txt"), folder->GetChildren()[0]->GetFilename());
    EXPECT_EQ(wxT("stray2.txt"), folder->GetChildren()[1]->GetFilename());
    // Recovery adds a document for the file and leaves its bytes and place alone.
    EXPECT_EQ("stray", ReadBytes(m_dir.File("stray.txt")));
}
