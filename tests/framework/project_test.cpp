// The project, the project manager and the modules.
#include "fwfixture.h"

#include "framework/frameworkservices.h"
#include "framework/rootdocuments.h"
#include "support/launchrecorder.h"

#include <wx/dcmemory.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/treectrl.h>

using namespace fwtest;

namespace
{
// Shared log of module calls, in the order they happen. It is global, so entries outlive a test;
// the Modules fixture empties it before each of its tests, and other fixtures do not.
std::vector<std::string> g_calls;

// A module that writes its name and the method called into g_calls. With refuse set, OnInit still
// logs and then answers false, so a refusal can be told apart from a module that was never
// started.
class TestModule : public pmModule
{
public:
    TestModule(const std::string& name, int priority, bool refuse = false)
        : m_name(name), m_refuse(refuse)
    {
        // The priority has to be in place before RegisterModule, because the list is already in
        // priority order when registration returns.
        SetPriority(priority);
    }
    bool OnInit() override
    {
        g_calls.push_back(m_name + ".OnInit");
        return !m_refuse;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override
    {
        g_calls.push_back(m_name + ".OnExit");
        return true;
    }
    const std::string& Name() const { return m_name; }

private:
    std::string m_name;
    bool m_refuse;

    // Class information without dynamic creation: enough for wxDynamicCast and wxCLASSINFO, but
    // wxWidgets cannot create an object from it. The class has no default constructor, so the
    // dynamic macro would not compile here.
    wxDECLARE_CLASS(TestModule);
};
wxIMPLEMENT_CLASS(TestModule, pmModule);

// Adds no behaviour. It exists to have class information of its own, so lookups by class can tell
// a derived module from a TestModule.
class DerivedModule : public TestModule
{
public:
    using TestModule::TestModule;

private:
    wxDECLARE_CLASS(DerivedModule);
};
wxIMPLEMENT_CLASS(DerivedModule, TestModule);

// Made by the framework itself at start-up.
class AutomaticModule : public pmModule
{
public:
    // The default constructor is what dynamic creation calls, so the priority is fixed here
    // instead of being passed in.
    AutomaticModule() { SetPriority(70); }
    bool OnInit() override
    {
        g_calls.push_back("automatic.OnInit");
        // Refuses on purpose: start-up through the manager has to succeed all the same, unlike
        // InitializeModules in the test of refusals.
        return false;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override
    {
        g_calls.push_back("automatic.OnExit");
        return true;
    }

private:
    // Must be the dynamic macro. With the plain one the class information could not create an
    // object, and start-up would have nothing to make.
    wxDECLARE_DYNAMIC_CLASS(AutomaticModule);
};
wxIMPLEMENT_DYNAMIC_CLASS(AutomaticModule, pmModule);

// Reads the registered modules in list order. wxDynamicCast also accepts classes derived from
// TestModule, so a DerivedModule gives its own name; modules outside that family come out as
// "other".
std::vector<std::string> ModuleNames()
{
    std::vector<std::string> names;
    for (pmModule* m : pmModule::GetModules())
        names.push_back(wxDynamicCast(m, TestModule) ? wxDynamicCast(m, TestModule)->Name()
                                                     : std::string("other"));
    return names;
}
}  // namespace

class Modules : public FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Without this, calls logged by an earlier test would be in front of the expected ones and
        // the exact comparisons would fail.
        g_calls.clear();
    }
};

TEST_F(Modules, StandByPriorityAndARefusalRollsBackTheEarlierOnes)
{
    // Higher priorities go first, and among equals the later registration goes first. The list
    // grows as first50; only80, first50; only80, second50, first50; and last10 ends up behind them
    // all.
    pmModule::RegisterModule(new TestModule("first50", 50, true));
    pmModule::RegisterModule(new TestModule("only80", 80));
    pmModule::RegisterModule(new TestModule("second50", 50));
    pmModule::RegisterModule(new DerivedModule("last10", 10));
    EXPECT_EQ(ModuleNames(), (std::vector<std::string>{"only80", "second50", "first50", "last10"}));

    // The third refuses: the second and then the first are ended; the
    // refusing one gets no OnExit and the fourth is never started.
    EXPECT_FALSE(pmModule::InitializeModules());
    EXPECT_EQ(g_calls, (std::vector<std::string>{"only80.OnInit", "second50.OnInit", "first50.OnInit",
                                                 "second50.OnExit", "only80.OnExit"}));

    // Three registered modules are plain TestModules, and the first in list order is the one
    // returned, here only80 at index 0.
    EXPECT_EQ(pmModule::FindModuleByClass(wxCLASSINFO(TestModule)), pmModule::GetModules()[0]);
    EXPECT_EQ(pmModule::FindModuleByClass(wxCLASSINFO(DerivedModule)), pmModule::GetModules()[3]);

    // Drops the calls of the failed start so that the next comparison sees the clean-up alone.
    g_calls.clear();
    pmModule::CleanUpModules();
    // Clean-up differs from the rollback: it runs forwards through the list and calls OnExit on
    // each module, including the one that refused and the one that never started. An OnExit must
    // therefore cope with an OnInit that failed or never ran.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"only80.OnExit", "second50.OnExit", "first50.OnExit",
                                                 "last10.OnExit"}));
    EXPECT_TRUE(pmModule::GetModules().empty());
}

TEST_F(Modules, StartUpMakesEveryModuleClassAndGoesOnWhenOneRefuses)
{
    EXPECT_TRUE(m_manager->Initialize(wxT("/opt/formwrighter")));
    EXPECT_EQ(m_manager->GetAppDirectory(), wxT("/opt/formwrighter"));
    // The program's own modules are made too; this one is among them.
    EXPECT_NE(pmModule::FindModuleByClass(wxCLASSINFO(AutomaticModule)), nullptr);
    // The one entry shows two things: the refusing module got no OnExit during start-up, and no
    // TestModule or DerivedModule was made, since those would have logged too.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"automatic.OnInit"}));
    EXPECT_TRUE(m_manager->CleanUp());
    EXPECT_TRUE(pmModule::GetModules().empty());
}

class Projects : public FrameworkTest
{
};

TEST_F(Projects, NamesNumbersAndPaths)
{
    // The extension given is replaced, so demo.txt becomes demo.fwp. Until a title is set, the
    // name is the file name without its extension; afterwards the title wins.
    pmProject* project = MakeProject(wxT("demo.txt"));
    EXPECT_EQ(wxFileName(project->GetFilename()).GetFullName(), wxT("demo.fwp"));
    EXPECT_EQ(project->GetName(), wxT("demo"));
    project->SetTitle(wxT("Demo"));
    EXPECT_EQ(project->GetName(), wxT("Demo"));
    // Counted before the test has added anything: a new project starts with two documents of its
    // own.
    EXPECT_EQ(project->GetDocumentCount(), 2);

    // The counter is raised first and then written with at least four digits, so 0 gives 0001.
    // Four is a minimum width and not a limit: 9999 gives 10000, with no wrapping or cutting.
    EXPECT_EQ(project->MakeUniqueFileName(), wxT("0001"));
    project->SetNameCounter(9999);
    EXPECT_EQ(project->MakeUniqueFileName(), wxT("10000"));
    project->SetNameCounter(0);
    // Starting again from 0, the number 1 gives note0001.txt, which now exists on disk, so the
    // search moves on to 2. The counter stays at the number that was used, and the result is a
    // bare file name without the folder.
    WriteBytes(m_dir.File(wxT("note0001.txt")), "taken");
    EXPECT_EQ(project->MakeUniqueFilePath(wxT("note"), wxT("txt")), wxT("note0002.txt"));
    EXPECT_EQ(project->GetNameCounter(), 2);

    // Absolute paths come back unchanged, and a drive letter counts as absolute on any platform.
    // Relative ones are joined to the project's folder: backslashes become separators, "sub\..\"
    // cancels out, and the case of the letters is kept.
    EXPECT_EQ(project->GetFullPath(wxT("/abs/a.txt")), wxT("/abs/a.txt"));
    EXPECT_EQ(project->GetFullPath(wxT("D:\\a.txt")), wxT("D:\\a.txt"));
    EXPECT_EQ(project->GetFullPath(wxT("sub\\..\\a.txt")), m_dir.File(wxT("a.txt")));
    EXPECT_EQ(project->GetFullPath(wxT("Sub/A.txt")), m_dir.File(wxT("Sub/A.txt")));
    EXPECT_EQ(project->GetDataFolder(), m_dir.Path());

    // The counter is kept in the file, so numbers are not used twice.
    ASSERT_TRUE(project->WriteXML(m_dir.File(wxT("counter.fwp"))));
    // With false the manager does not list the project, so this second copy can live on the stack
    // beside the open one.
    pmProject reloaded(pmGetProjectManager(), false);
    ASSERT_TRUE(reloaded.ReadXML(m_dir.File(wxT("counter.fwp"))));
    EXPECT_EQ(reloaded.GetNameCounter(), 2);
}

TEST_F(Projects, FindingAndSortingDocuments)
{
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    NoteDocument* folder = AddNote(root, wxT("Folder"));
    AddNote(folder, wxT("Deep"));
    NoteDocument* top = AddNote(root, wxT("Top"));
    top->SetFilename(wxT("Top.txt"));
    // Titles are matched without regard to case. The flag decides the depth: with false, "Deep" is
    // not found because it sits below "Folder" and not directly under the root.
    EXPECT_EQ(project->FindDocument(wxT("top"), false), top);
    EXPECT_EQ(project->FindDocument(wxT("deep"), false), nullptr);
    EXPECT_NE(project->FindDocument(wxT("deep"), true), nullptr);
    // File names, unlike titles, are matched with their case, so top.txt does not find Top.txt.
    EXPECT_EQ(project->FindDocumentWithFile(wxT("Top.txt")), top);
    EXPECT_EQ(project->FindDocumentWithFile(wxT("top.txt")), nullptr);

    // Plain documents sort around the folders; with "all" everything sorts.
    class Folder : public NoteDocument
    {
    public:
        using NoteDocument::NoteDocument;
        // This answer is what makes a document count as a folder when children are sorted; the
        // type name and the title play no part.
        bool CanHaveChildren() const override { return true; }
    };
    class Leaf : public NoteDocument
    {
    public:
        using NoteDocument::NoteDocument;
        bool CanHaveChildren() const override { return false; }
    };
    pmDocument* parent = AddNote(root, wxT("parent"));
    // Deliberately out of order for both kinds, with the folders in reverse alphabetical order, so
    // that a sort which leaves them alone can be told from one that includes them.
    std::vector<pmDocument*> kids = {new Leaf(wxT("d")), new Folder(wxT("z-folder")),
                                     new Leaf(wxT("b")), new Folder(wxT("a-folder")),
                                     new Leaf(wxT("c"))};
    for (pmDocument* k : kids)
    {
        parent->AddChild(k);
        k->SetProject(project);
    }
    // Reads the children afresh at each call, so the same lambda shows the order after each sort.
    auto titles = [parent]()
    {
        std::vector<std::string> t;
        for (pmDocument* d : parent->GetChildren())
            t.push_back(std::string(d->GetTitle().utf8_str()));
        return t;
    };
    // Building the tree may have set the flag, so it is cleared first; otherwise the later check
    // could not show that sorting marks the project as modified.
    project->SetModified(false);
    EXPECT_TRUE(project->SortDocumentChildren(parent, false));
    // From d, z-folder, b, a-folder, c the plain documents come first as b, c, d, and the two
    // folders follow in the order they had, z-folder before a-folder.
    EXPECT_EQ(titles(), (std::vector<std::string>{"b", "c", "d", "z-folder", "a-folder"}));
    EXPECT_TRUE(project->IsModified());
    EXPECT_TRUE(project->SortDocumentChildren(parent, true));
    EXPECT_EQ(titles(), (std::vector<std::string>{"a-folder", "b", "c", "d", "z-folder"}));
    // The vector kids keeps its original order while the children are sorted, so kids[0] is still
    // the leaf "d". A document that cannot have children answers false.
    EXPECT_FALSE(project->SortDocumentChildren(kids[0], true));
}

TEST_F(Projects, ClientDataIsKeptPerModuleClass)
{
    pmProject* project = MakeProject();
    pmProjectClientDataStore& store = project->GetClientDataStore();
    wxObject* first = new wxObject;
    store.SetData(wxCLASSINFO(TestModule), first);
    store.SetData(wxCLASSINFO(DerivedModule), new wxObject);
    EXPECT_EQ(store.GetData(wxCLASSINFO(TestModule)), first);
    store.SetData(wxCLASSINFO(TestModule), first);   // the same object is not deleted
    EXPECT_EQ(store.GetData(wxCLASSINFO(TestModule)), first);
    // Made while the store still holds the first object, so the two addresses must differ and the
    // comparison below cannot succeed by chance.
    wxObject* second = new wxObject;
    store.SetData(wxCLASSINFO(TestModule), second);
    EXPECT_EQ(store.GetData(wxCLASSINFO(TestModule)), second);
    // Entries belong to one exact class. DerivedModule derives from TestModule, yet once its own
    // entry is gone it gets null and not the data kept for its base class.
    store.RemoveData(wxCLASSINFO(DerivedModule));
    EXPECT_EQ(store.GetData(wxCLASSINFO(DerivedModule)), nullptr);
    EXPECT_EQ(store.FindEntry(wxCLASSINFO(AutomaticModule)), nullptr);
}

class Manager : public FrameworkTest
{
};

TEST_F(Manager, CurrentProjectAndOpenProjects)
{
    // With no project open, saving everything succeeds because there is nothing to save, while the
    // calls that need a current project answer false instead of failing on a null pointer.
    EXPECT_EQ(m_manager->GetCurrentProject(), nullptr);
    EXPECT_TRUE(m_manager->SaveAll());
    EXPECT_FALSE(m_manager->CloseCurrentProject());
    EXPECT_FALSE(m_manager->SaveCurrentProjectAs());
    EXPECT_FALSE(m_manager->ExploreProjectFolder());
    EXPECT_FALSE(m_manager->ShowProjectProperties(nullptr));

    // A single open project is current without being selected. As soon as there are two and
    // nothing is selected, neither is current, so callers must be ready for null even while
    // projects are open.
    pmProject* first = MakeProject(wxT("first.fwp"));
    EXPECT_EQ(m_manager->GetCurrentProject(), first);
    pmProject* second = MakeProject(wxT("Second.fwp"));
    EXPECT_EQ(m_manager->GetCurrentProject(), nullptr);
    EXPECT_TRUE(m_manager->HasProject(second));
    EXPECT_EQ(m_manager->GetOpenProjects().GetGlobalRoot()->GetChildren(),
              (pmDocumentList{first->GetRootDocument(), second->GetRootDocument()}));

    // Paths are compared as normalised absolute paths, case and all.
    EXPECT_TRUE(m_manager->IsProjectOpen(m_dir.Path() + wxT("/x/../first.fwp")));
    EXPECT_TRUE(m_manager->IsProjectOpen(m_dir.Path() + wxT("/./Second.fwp")));
    EXPECT_FALSE(m_manager->IsProjectOpen(m_dir.File(wxT("second.fwp"))));

    m_manager->RememberOpenProjects();
    EXPECT_EQ(m_manager->GetOpenProjects().GetRememberedProjects().size(), 2u);
    // The script is empty, so each question gets the fallback answer wxNO: the changes are dropped
    // and closing goes ahead without writing a file.
    ScriptedAnswerer discard({}, wxNO);
    EXPECT_TRUE(m_manager->CloseAllProjects());
    EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
    EXPECT_TRUE(m_manager->GetOpenProjects().GetGlobalRoot()->GetChildren().empty());
    // The files were never saved: reopening finds nothing, yet answers true.
    EXPECT_TRUE(m_manager->ReopenProjects());
    EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
    EXPECT_FALSE(m_manager->OpenLastProject());
}

TEST_F(Manager, NounsIconsArtAndQuestions)
{
    EXPECT_EQ(m_manager->GetNoun(pmNOUN_PROJECT), wxT("project"));
    EXPECT_EQ(m_manager->GetNoun(pmNOUN_DOCUMENTS, true), wxT("Documents"));
    // A noun number outside the known ones gives an empty string and not an error.
    EXPECT_EQ(m_manager->GetNoun(9, true), wxEmptyString);
    // An unknown name answers 0, not wxNOT_FOUND, so the result cannot be used to test whether an
    // icon was added.
    EXPECT_EQ(m_manager->FindIcon(wxT("never-added")), 0);
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(16, 16));
    m_manager->AddIcon(wxT("a"), icon);
    m_manager->AddIcon(wxT("b"), icon);
    // Adding a name a second time must not disturb the others: "b" keeps index 1.
    m_manager->AddIcon(wxT("a"), icon);
    EXPECT_EQ(m_manager->FindIcon(wxT("b")), 1);
    EXPECT_EQ(m_manager->GetImageFileForArt(wxT("ArtFolder")), wxT("folder.gif"));
    // Art names without a picture of their own fall back to none.gif, so the caller always has a
    // file name to write.
    EXPECT_EQ(m_manager->GetImageFileForArt(wxT("ArtSomething")), wxT("none.gif"));
    // Only the first seven characters, the length of "project", are compared; what follows them is
    // left open.
    EXPECT_EQ(m_manager->MakeNewProjectName().Left(7), wxT("project"));

    const struct
    {
        int answer;
        int result;
    } cases[] = {{wxYES, pmSAVE_FAILURE_RETRY}, {wxCANCEL, pmSAVE_FAILURE_CANCEL},
                 {wxNO, pmSAVE_FAILURE_CONTINUE}};
    for (const auto& c : cases)
    {
        ScriptedAnswerer answers({c.answer});
        EXPECT_EQ(m_manager->ReportProjectSaveFailure(nullptr, wxT("/p/x.fwp")), c.result);
        // Masking and then comparing with the same bits demands that Yes, No and Cancel are all
        // offered, while other style bits such as an icon are ignored.
        EXPECT_EQ(answers.Asked()[0].style & (wxYES_NO | wxCANCEL), wxYES_NO | wxCANCEL);
    }
}

TEST_F(Manager, MessagesHooksTilesAndTheDocumentsOfEveryProject)
{
    {
        ScriptedAnswerer answers({wxNO});
        EXPECT_EQ(m_manager->ShowMessage(wxT("Go on?"), wxT("Question"), wxYES_NO | wxICON_QUESTION), wxNO);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Question"));
    }
    EXPECT_FALSE(m_manager->QueryObjectHook(m_manager));
    EXPECT_FALSE(m_manager->CanExportProjectHTML());
    {
        // A file is opened with its program, never run as a command.
        RecordingLauncher launcher;
        ASSERT_TRUE(WriteBytes(m_dir.File(wxT("notes.txt")), "x"));
        m_manager->RunProgram(m_dir.File(wxT("notes.txt")));
        EXPECT_TRUE(launcher.m_commands.empty());
        // Either way of opening the file is accepted, but the sum must be exactly one, so opening
        // it twice or not at all fails.
        EXPECT_EQ(launcher.m_documents.size() + launcher.m_urls.size(), 1u);
    }

    // A 3 by 2 picture over 7 by 5 pixels: three columns, three rows, the
    // last ones cut at the edge, and nothing outside.
    wxImage tile(3, 2);
    tile.SetRGB(wxRect(0, 0, 3, 2), 200, 0, 0);
    wxBitmap canvas(9, 9);
    {
        // The block matters: a bitmap must not be selected into a device context while it is
        // converted, and the end of the block releases it.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        // The pixels of a new bitmap are undefined, so the canvas is made white first. White has
        // 255 in each channel and the tile has 200, 0, 0, which lets one channel tell them apart.
        dc.Clear();
        // The rectangle spans x 1 to 7 and y 1 to 5, so columns start at 1, 4 and 7 and rows at 1,
        // 3 and 5. The third column is three pixels wide and reaches x 8, which is checked below.
        EXPECT_TRUE(m_manager->TileBitmap(wxRect(1, 1, 7, 5), dc, wxBitmap(tile)));
        // An invalid bitmap is accepted and answers true. The rectangle covers the whole canvas,
        // so anything painted for it would show at (0, 0).
        EXPECT_TRUE(m_manager->TileBitmap(wxRect(0, 0, 9, 9), dc, wxBitmap()));
    }
    const wxImage drawn = canvas.ConvertToImage();
    EXPECT_EQ(drawn.GetRed(1, 1), 200);
    EXPECT_EQ(drawn.GetRed(9 - 1, 5), 200) << "the third column reaches past the rectangle's edge";
    EXPECT_EQ(drawn.GetGreen(0, 0), 255);
    EXPECT_EQ(drawn.GetGreen(4, 8), 255) << "rows stop below the rectangle";

    pmProject* first = MakeProject(wxT("first.fwp"));
    EXPECT_TRUE(m_manager->CanExportProjectHTML());
    pmProject* second = MakeProject(wxT("second.fwp"));
    AddNote(first->GetRootDocument(), wxT("a"));
    // One note is nested below another, so the emptying is tried on a deeper tree as well as on a
    // flat one.
    AddNote(AddNote(second->GetRootDocument(), wxT("b")), wxT("c"));
    // Empties the roots of both projects, although neither is current, and leaves the projects
    // themselves open.
    m_manager->DestroyAllDocuments();
    EXPECT_TRUE(first->GetRootDocument()->GetChildren().empty());
    EXPECT_TRUE(second->GetRootDocument()->GetChildren().empty());
    EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), 2u);

    // The project's own accessors.
    first->SetAuthor(wxT("Ann"));
    EXPECT_EQ(first->GetAuthor(), wxT("Ann"));
    pmDocument* root = first->GetRootDocument();
    pmDocument* data = first->GetDataRoot();
    // Swapping the two roots shows that each setter changes its own pointer only. They are swapped
    // back at the end so that the project is closed with its documents in their usual places.
    first->SetDataRoot(root);
    first->SetRootDocument(data);
    EXPECT_EQ(first->GetRootDocument(), data);
    EXPECT_EQ(first->GetDataRoot(), root);
    first->SetRootDocument(root);
    first->SetDataRoot(data);
}

TEST_F(Manager, SettingsWithAndWithoutAConfiguration)
{
    // Without a configuration, reading gives the caller's default and writing answers false, so
    // settings code can run before one has been set.
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/LeaveProjectBackups"), true));
    EXPECT_FALSE(m_manager->WriteConfigBool(wxT("General/LeaveProjectBackups"), false));
    wxFileConfig* config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("s.cnf")),
                                            wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    m_manager->SetConfig(config, true);
    EXPECT_TRUE(m_manager->WriteConfigBool(wxT("General/LeaveProjectBackups"), false));
    EXPECT_TRUE(m_manager->WriteConfigInt(wxT("Windows/MainWindowX"), 12));
    // The default passed is the opposite of the stored value, so false can only have come from the
    // configuration.
    EXPECT_FALSE(m_manager->GetConfigBool(wxT("General/LeaveProjectBackups"), true));
    EXPECT_EQ(m_manager->GetConfigInt(wxT("Windows/MainWindowX"), -1), 12);
    EXPECT_EQ(m_manager->GetConfigString(wxT("Missing/Key"), wxT("dflt")), wxT("dflt"));
    EXPECT_TRUE(m_manager->CleanUp());
}

TEST_F(Manager, TheUtilityLibraryAsksTheFrameworkAboutProjects)
{
    pmLibraryServices services(m_manager);
    // The library keeps a pointer to a local object, so it has to be reset to null before this
    // test returns, as the last line does.
    wbSetLibraryServices(&services);
    pmProject* project = MakeProject(wxT("svc.fwp"));
    // A null project stands for the current one, which is the only project open here.
    EXPECT_EQ(wbGetLibraryServices().GetProjectFilename(nullptr), project->GetFilename());
    EXPECT_EQ(wbGetLibraryServices().GetProjectDataFolder(project), m_dir.Path());
    EXPECT_TRUE(wbGetLibraryServices().GetConfigBool(wxT("General/Anything"), true));
    wxFileConfig* config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("s.cnf")),
                                            wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // Written straight into the configuration and not through the manager, so reading it through
    // the services shows that they ask the manager's configuration each time.
    config->Write(wxT("General/Anything"), false);
    m_manager->SetConfig(config, true);
    EXPECT_FALSE(wbGetLibraryServices().GetConfigBool(wxT("General/Anything"), true));
    wbSetLibraryServices(nullptr);
}

TEST_F(Manager, TheProjectTreeShowsProjectsAndItsSelectionPicksTheCurrentOne)
{
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, wxT("tree"));
    wxTreeCtrl* tree = new wxTreeCtrl(frame, wxID_ANY);
    // The tree is set before the projects are made, so that their items are created along with
    // them.
    m_manager->GetOpenProjects().SetProjectTree(tree);
    pmProject* first = MakeProject(wxT("first.fwp"));
    pmProject* second = MakeProject(wxT("second.fwp"));
    ASSERT_TRUE(first->GetRootDocument()->GetTreeItem().IsOk());
    EXPECT_EQ(tree->GetItemText(second->GetRootDocument()->GetTreeItem()), wxT("second"));

    NoteDocument* note = new NoteDocument(wxT("note"));
    note->SetTypeName(wxT("note-document"));
    note->SetFilename(wxT("note.txt"));
    // The note gets its tree item as part of being inserted, below the item of its parent
    // document.
    ASSERT_TRUE(note->InsertInto(second->GetRootDocument(), nullptr, second, 0));
    ASSERT_TRUE(note->GetTreeItem().IsOk());
    EXPECT_EQ(tree->GetItemParent(note->GetTreeItem()), second->GetRootDocument()->GetTreeItem());
    EXPECT_EQ(m_manager->GetCurrentProject(), nullptr);
    // Selecting a note below the root is enough: the current project is the one the selected
    // document belongs to.
    tree->SelectItem(note->GetTreeItem());
    EXPECT_EQ(m_manager->GetSelectedObject(), note);
    EXPECT_EQ(m_manager->GetCurrentProject(), second);

    second->SetTitle(wxT("Renamed"));
    // The title alone is not relied on to change the label; RefreshName brings the tree up to
    // date.
    second->RefreshName();
    EXPECT_EQ(tree->GetItemText(second->GetRootDocument()->GetTreeItem()), wxT("Renamed"));

    // Cutting takes the item out of the tree while the document lives on in the clipboard, so the
    // note can still be asked for its item, which is now invalid.
    ASSERT_TRUE(note->Cut());
    EXPECT_FALSE(note->GetTreeItem().IsOk());
    EXPECT_EQ(tree->GetChildrenCount(second->GetRootDocument()->GetTreeItem()), 0u);
    m_manager->ClearClipboard();

    ScriptedAnswerer discard({}, wxNO);
    EXPECT_TRUE(m_manager->CloseAllProjects());
    // The frame destroys its child windows, the tree among them, so the manager has to let go of
    // the tree first.
    m_manager->GetOpenProjects().SetProjectTree(nullptr);
    frame->Destroy();
}

TEST_F(Manager, WindowAndFindSettingsComeBackAndModulesHaveTheirTurn)
{
    class SettingsModule : public pmModule
    {
    public:
        bool OnInit() override { return true; }
        bool OnPostInit() override { return true; }
        bool OnExit() override { return true; }
        bool LoadSettings(wxConfigBase& config) override
        {
            // The fallback "none" separates a load that found no stored value from one that never
            // ran, which would leave the string empty.
            m_loaded = config.Read(wxT("Module/Value"), wxT("none"));
            return true;
        }
        bool SaveSettings(wxConfigBase& config) override
        {
            config.Write(wxT("Module/Value"), wxT("saved"));
            return true;
        }
        wxString m_loaded;
    };
    // The pointer is kept to read m_loaded later; it may be used only while the module stays
    // registered.
    SettingsModule* module = new SettingsModule;
    pmModule::RegisterModule(module);
    wxFileConfig* config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("s.cnf")),
                                            wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    m_manager->SetConfig(config, true);

    // A first start: the default rectangle, the wrap keys written once.
    m_manager->GetLayout().SetDefaultRect(wxRect(-20, 30, 640, 480));
    ASSERT_TRUE(m_manager->LoadSettings(*config));
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowRect(), wxRect(0, 30, 640, 480));
    // The value 1 is wxFR_DOWN, so a first search runs downwards with neither whole words nor case
    // asked for.
    EXPECT_EQ(m_manager->GetSearch().GetFindReplaceData().GetFlags(), 1);
    EXPECT_EQ(config->ReadLong(wxT("FindReplace/WrapFind"), -1), 1);
    EXPECT_EQ(config->ReadLong(wxT("FindReplace/DocWrapFind"), -1), 0);
    EXPECT_EQ(module->m_loaded, wxT("none"));

    m_manager->GetLayout().SetMainWindowRect(wxRect(5, 6, 700, 500));
    m_manager->GetLayout().SetMainWindowStatus(1);
    m_manager->SetMultiDocumentMode(false);
    m_manager->GetSearch().GetFindReplaceData().SetFindString(wxT("needle"));
    ASSERT_TRUE(m_manager->SaveSettings(*config));
    EXPECT_EQ(config->ReadLong(wxT("Windows/MainWindowWidth"), -1), 700);

    // Each setting is overwritten with something else after saving, so the values checked below
    // can only come from the configuration.
    m_manager->GetLayout().SetMainWindowRect(wxRect(-1, -1, -1, -1));
    m_manager->SetMultiDocumentMode(true);
    m_manager->GetSearch().GetFindReplaceData().SetFindString(wxEmptyString);
    ASSERT_TRUE(m_manager->LoadSettings(*config));
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowRect(), wxRect(5, 6, 700, 500));
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowStatus(), 1);
    EXPECT_FALSE(m_manager->GetViews().GetMultiDocumentMode());
    EXPECT_EQ(m_manager->GetSearch().GetFindReplaceData().GetFindString(), wxT("needle"));
    EXPECT_EQ(module->m_loaded, wxT("saved"));

    // A stored position left of the screen comes back at its edge; with the
    // wrap key present nothing is written.
    config->Write(wxT("Windows/MainWindowX"), -20L);
    // WrapFind is left in place and alone decides whether the defaults are written, so the deleted
    // DocWrapFind must not come back.
    config->DeleteEntry(wxT("FindReplace/DocWrapFind"));
    ASSERT_TRUE(m_manager->LoadSettings(*config));
    EXPECT_EQ(m_manager->GetLayout().GetMainWindowRect().x, 0);
    EXPECT_FALSE(config->HasEntry(wxT("FindReplace/DocWrapFind")));
}

// These tests use no fixture because they make and delete the manager themselves, in an order that
// is the point of the test.
TEST(ManagerLife, AProjectMayOutliveTheManager)
{
    pmProjectManager* manager = new pmProjectManager;
    pmProject* project = new pmProject(manager, true);
    NoteDocument* note = new NoteDocument(wxT("n"));
    project->GetRootDocument()->AddChild(note);
    note->SetProject(project);
    // Deleting the manager first must leave the listed project and its documents alive and clear
    // the pointers to it; the later delete of the project would otherwise reach freed memory.
    delete manager;
    EXPECT_EQ(pmGetProjectManager(), nullptr);
    EXPECT_EQ(project->GetRootDocument()->GetChildren().size(), 1u);
    // The project and its documents no longer reach the manager that went.
    EXPECT_EQ(project->GetProjectManager(), nullptr);
    EXPECT_EQ(pmManagerOf(note), nullptr);
    delete project;
}

TEST(ManagerLife, ProjectsAndDocumentsReachTheManagerTheyWereMadeUnder)
{
    pmProjectManager* manager = new pmProjectManager;
    pmProject* attached = new pmProject(manager, true);
    // With false the project knows its manager but is missing from the manager's list, so
    // HasProject and GetProjectManager answer differently for it.
    pmProject* standalone = new pmProject(manager, false);
    NoteDocument* note = new NoteDocument(wxT("n"));
    attached->GetRootDocument()->AddChild(note);
    note->SetProject(attached);
    NoteDocument* loose = new NoteDocument(wxT("loose"));

    EXPECT_EQ(attached->GetProjectManager(), manager);
    EXPECT_TRUE(manager->HasProject(attached));
    // A project the manager does not list still reads its settings there.
    EXPECT_EQ(standalone->GetProjectManager(), manager);
    EXPECT_FALSE(manager->HasProject(standalone));
    EXPECT_EQ(pmManagerOf(note), manager);
    EXPECT_EQ(pmManagerOf(attached->GetRootDocument()), manager);
    // Outside any project (a document being built, no document at all) no
    // manager answers; the global root answers the manager that made it.
    EXPECT_EQ(pmManagerOf(loose), nullptr);
    EXPECT_EQ(pmManagerOf(nullptr), nullptr);
    EXPECT_EQ(pmManagerOf(manager->GetOpenProjects().GetGlobalRoot()), manager);

    // Closing a project detaches it from the manager it reached.
    delete attached;
    EXPECT_TRUE(manager->GetOpenProjects().GetProjects().empty());
    delete standalone;
    // This note was never added to a tree, so the test has to delete it; the other one belongs to
    // its project's tree.
    delete loose;
    delete manager;
}

TEST(ManagerLife, ADocumentOnTheClipboardAnswersTheManagerThatHoldsIt)
{
    pmProjectManager* manager = new pmProjectManager;
    pmProject* project = new pmProject(manager, true);
    NoteDocument* copied = new NoteDocument(wxT("copied"));
    NoteDocument* cut = new NoteDocument(wxT("cut"));
    NoteDocument* child = new NoteDocument(wxT("child"));
    project->GetRootDocument()->AddChild(copied);
    project->GetRootDocument()->AddChild(cut);
    cut->AddChild(child);
    // AddChild builds the tree, and this one call then gives the project to the root and all
    // levels below, including the child under "cut".
    project->GetRootDocument()->SetProjectRecursively(project);

    // The copies leave the project but not the manager: a move pastes them
    // with the original's files while that manager says it is moving.
    ASSERT_TRUE(copied->Copy());
    pmDocument* copy = manager->GetDocumentOperations().GetClipboardDocument();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetProject(), nullptr);
    EXPECT_EQ(pmManagerOf(copy), manager);
    // A clone made the same way but not put on the clipboard has neither project nor manager, so
    // it is the clipboard that links the copy to its manager.
    pmDocument* loose = copied->CloneTree();
    ASSERT_NE(loose, nullptr);
    EXPECT_EQ(pmManagerOf(loose), nullptr);

    ASSERT_TRUE(cut->Cut());
    // Cutting puts the document itself on the clipboard, not a clone, and replaces the earlier
    // copy, which is not touched again after this.
    ASSERT_EQ(manager->GetDocumentOperations().GetClipboardDocument(), cut);
    EXPECT_EQ(cut->GetProject(), nullptr);
    EXPECT_EQ(pmManagerOf(cut), manager);
    // The child has no place on the clipboard of its own; it gets its manager through the cut
    // document above it.
    EXPECT_EQ(pmManagerOf(child), manager);

    // Only the loose clone is the test's to delete. The cut document is still on the clipboard, so
    // it is left to the manager, which goes last.
    delete loose;
    delete project;
    delete manager;
}
