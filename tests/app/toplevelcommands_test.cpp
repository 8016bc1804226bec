// The Element menu's top-level commands on a new project: each adds its
// design in the Windows folder and opens it; the new dialog's generated code
// compiles and runs.
#include "designmodulefixture.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "app/appmenuids.h"
#include "app/commands/elementcommands.h"
#include "dialogs/newprojectwizard.h"
#include "framework/folderdocument.h"
#include "framework/notes/notedocuments.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "model/designdata.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "support/uisupport.h"
#include "support/testsupport.h"

namespace
{
// A whole wxWidgets program kept as a template, with @HEADER@ and @CLASS@ filled in by the code
// test below. The assertion handler is set before the dialog is built, so assertions raised by the
// generated constructor are counted too. OnInit returns false after printing, which ends the
// program without an event loop, so the printed lines are the result to look at.
const char* const kProgram = R"(#include <wx/wx.h>
#include <cstdio>
#include "@HEADER@"

static int assertions = 0;

class App : public wxApp
{
public:
    bool OnInit() override
    {
        wxSetAssertHandler([](const wxString&, int, const wxString&, const wxString& condition,
                              const wxString&) {
            ++assertions;
            std::printf("assertion %s\n", (const char*) condition.utf8_str());
        });
        @CLASS@* dialog = new @CLASS@(nullptr);
        std::printf("title=%s\n", (const char*) dialog->GetTitle().utf8_str());
        std::printf("assertions=%d\n", assertions);
        std::fflush(stdout);
        dialog->Destroy();
        return false;
    }
};
wxIMPLEMENT_APP(App);
)";

// Sends menu commands to the main frame by id and compares the children of the Windows folder
// before and after. The tests start from the root document being selected, unless they select
// something else first.
class TopLevelCommands : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        // Comes first, since the lines after it use the manager and the project.
        DesignModuleTest::SetUp();
        wbSetNewElementAsker(&wbAnswerNewElementWithDefaults);
        m_manager->RebuildTree();
        Select(m_project->GetRootDocument());
    }
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }
    std::string StateOf(int id) { return fwtest::CommandState(m_frame, id); }
    // Returns a copy of the folder's child list, so a loop over it is not disturbed when the
    // folder changes. No type is checked: a plain folder added there counts as well, which the
    // note and folder test relies on.
    std::vector<pmDocument*> Designs() const
    {
        std::vector<pmDocument*> designs;
        for (pmDocument* child : m_windows->GetChildren())
            designs.push_back(child);
        return designs;
    }
};

TEST_F(TopLevelCommands, EachAddsItsDesignToTheWindowsFolderAndOpensIt)
{
    struct Case
    {
        int id;
        const char* className;   // of the design's root element
        // An empty string means that the window kind is not compared for this case.
        const char* windowKind;  // what it makes, where it says
    };
    const Case cases[] = {
        {wbKIND_DIALOG, "wbDialogProxy", "wxDialog"},
        {wbKIND_PANEL, "wbDialogProxy", "wxPanel"},
        {wbKIND_WIZARD, "wbWizardProxy", ""},
        {wbKIND_FRAME, "wbFrameProxy", ""},
        {wbKIND_PROPERTY_SHEET, "wbPropertySheetDialogProxy", ""},
        {wbKIND_TOP_LEVEL_CLASS, "wbPanelProxy", ""},
        {wbKIND_MENU, "wbStandaloneMenuProxy", ""},
        {wbKIND_MENU_BAR, "wbStandaloneMenuBarProxy", ""},
        {wbKIND_APPLICATION, "wbAppProxy", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        // The round before left its new design or sizer selected, so the root is selected again to
        // give each command the same starting point.
        Select(m_project->GetRootDocument());
        EXPECT_EQ("enabled", StateOf(c.id));
        const size_t before = Designs().size();
        Run(c.id);
        ASSERT_EQ(before + 1, Designs().size());
        // The new design is taken to be the last child of the folder. A child of another type
        // makes the cast null and stops the test here.
        auto* design = wxDynamicCast(Designs().back(), wbDialogDocument);
        ASSERT_NE(design, nullptr);
        ASSERT_NE(design->GetElement(), nullptr);
        EXPECT_EQ(wxString(c.className), wxString(design->GetElement()->GetClassInfo()->GetClassName()));
        if (*c.windowKind)
        {
            EXPECT_EQ(wxString(c.windowKind), design->GetElement()->GetWindowKind());
        }
        EXPECT_EQ(m_windows, design->GetParent());
        // The search page's "Created" column has a date to show.
        EXPECT_TRUE(design->GetCreated().IsValid());
        // The application element is left out of the view check; the other eight cases must have
        // opened one.
        if (c.id != wbKIND_APPLICATION)
        {
            EXPECT_NE(design->GetView(), nullptr);
        }
        // The design comes with its top sizer selected, where the palette's
        // next element goes: in the tree, the property editor and its title
        // alike; a design without one with itself.
        wbProxy* sizer = design->GetRootSizer();
        // The expected document and the expected element are chosen by the same condition, so they
        // name the same thing: the sizer where it has a document, otherwise the design and its
        // root element.
        pmDocument* expected = sizer && sizer->GetDocument() ? sizer->GetDocument() : design;
        wbProxy* shown = sizer && sizer->GetDocument() ? sizer : design->GetElement();
        EXPECT_EQ(expected, m_manager->GetSelectedObject())
            << (m_manager->GetSelectedObject() ? m_manager->GetSelectedObject()->GetTitle() : wxString());
        // The cast gives null for a missing view or one of another class, and the property editor
        // checks are then skipped.
        if (auto* view = wxDynamicCast(design->GetView(), wbDialogView))
        {
            ASSERT_NE(view->GetPropertyEditor(), nullptr);
            EXPECT_EQ(shown, view->GetPropertyEditor()->GetElement());
            EXPECT_TRUE(view->GetPropertyEditor()->GetTitleCtrl()->GetValue().StartsWith(shown->GetWxClassName()))
                << view->GetPropertyEditor()->GetTitleCtrl()->GetValue();
        }
    }
    // Only one application element stands in a project.
    fwtest::ScriptedAnswerer ok({wxOK});
    // The loop above has already added an application, so this count includes it and the second
    // command must leave it unchanged.
    const size_t before = Designs().size();
    Run(wbKIND_APPLICATION);
    EXPECT_EQ(before, Designs().size());
}

TEST_F(TopLevelCommands, TheNewDialogGeneratesCodeThatCompilesAndRuns)
{
    Run(wbKIND_DIALOG);
    ASSERT_EQ(1u, Designs().size());
    auto* design = wxDynamicCast(Designs().back(), wbDialogDocument);
    ASSERT_NE(design, nullptr);
    wbProxy* dialog = design->GetElement();
    ASSERT_NE(dialog, nullptr);
    design->SetModified(true);
    ASSERT_TRUE(design->RegenerateCode(false, true, false));
    const wxString folder = m_project->GetDataFolder();
    const wxString header = dialog->GetPropertyString(wxT("Header filename"));
    const wxString source = dialog->GetPropertyString(wxT("Implementation filename"));
    ASSERT_FALSE(header.empty());
    std::string main = kProgram;
    // The template holds @HEADER@ once, so one replacement of its 8 characters is enough.
    main.replace(main.find("@HEADER@"), 8, std::string(header.utf8_str()));
    const std::string className(dialog->GetPropertyString(wxT("Class")).utf8_str());
    // @CLASS@ stands in the template twice, so the search starts again after each replacement of 7
    // characters until nothing is found.
    for (size_t at; (at = main.find("@CLASS@")) != std::string::npos;)
        main.replace(at, 7, className);
    // The header keeps the name from the dialog's property, because the include line in main.cpp
    // was filled in with that same name.
    const std::vector<fwtest::SourceFile> files = {
        {std::string(header.utf8_str()), fwtest::ReadBytes(wxFileName(folder, header).GetFullPath())},
        {std::string(source.utf8_str()), fwtest::ReadBytes(wxFileName(folder, source).GetFullPath())},
        {"main.cpp", main},
    };
    // Index 1 is the implementation file. Checking it here makes an empty one fail before the
    // compiler is started.
    ASSERT_FALSE(files[1].contents.empty());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_NE(result.run.output.find("title="), std::string::npos) << result.run.output;
    // This line is printed after the dialog has been built and its title read, so a program that
    // stops earlier fails here as well as one that counted an assertion.
    EXPECT_NE(result.run.output.find("assertions=0\n"), std::string::npos) << result.run.output;
}

// Every top-level kind the Element menu adds, in every working mode, writes
// files that g++ builds without a single warning under -Wall -Wextra.
TEST_F(TopLevelCommands, EveryKindsFilesBuildWithoutAWarningInEveryWorkingMode)
{
    // The kinds that take a row at the top of the Element menu.
    std::vector<int> kinds;
    // The kinds come from the registry rather than a fixed list, so a kind added to the top rows
    // later is built here too.
    for (const wbElementKind* kind : wbGetSubmenuKinds(wbELEMENT_MENU_TOP_ROWS))
        kinds.push_back(kind->GetId());
    // Without a lower bound, an empty list would let the test pass with nothing generated.
    ASSERT_GE(kinds.size(), 9u);
    for (int id : kinds)
    {
        Select(m_project->GetRootDocument());
        Run(id);
    }
    m_data->m_xrcFilename = wxT("designs.xrc");
    const wxString folder = m_project->GetDataFolder();
    // New files first, then files merged after another mode.
    const struct
    {
        // The order matters, as the runs share one folder: each merged run works on the files the
        // run before it left. The third, for instance, merges plain C++ into the files made for
        // C++ loading XRC.
        long mode;
        bool fresh;
    } runs[] = {{wbWORKING_MODE_XRC, true},
                {wbWORKING_MODE_CPP_LOADING_XRC, true},
                {wbWORKING_MODE_CPP, false},
                {wbWORKING_MODE_XRC, false},
                {wbWORKING_MODE_CPP_LOADING_XRC, false}};
    for (const auto& run : runs)
    {
        SCOPED_TRACE(testing::Message() << "mode " << run.mode << (run.fresh ? ", new files" : ", merged"));
        m_data->m_workingMode = run.mode;
        std::vector<fwtest::SourceFile> files;
        for (pmDocument* child : Designs())
        {
            auto* design = wxDynamicCast(child, wbDialogDocument);
            ASSERT_NE(design, nullptr);
            design->SetModified(true);
            ASSERT_TRUE(design->RegenerateCode(run.fresh, true, true)) << design->GetTitle();
        }
        // Declared inside the loop because GetAllFiles appends to the array; names from an earlier
        // run would otherwise be listed twice.
        wxArrayString names;
        wxDir::GetAllFiles(folder, &names, wxEmptyString, wxDIR_FILES);
        for (const wxString& name : names)
            if (name.EndsWith(wxT(".cpp")) || name.EndsWith(wxT(".h")))
                files.push_back({std::string(wxFileName(name).GetFullName().utf8_str()), fwtest::ReadBytes(name)});
        // Allows for two files per kind less four, so nine kinds need at least 14 files. This
        // keeps a build of too few files from passing.
        ASSERT_GE(files.size(), 2 * kinds.size() - 4);
        // With -Werror a warning becomes an error, so the exit code alone tells whether the build
        // was free of them.
        const fwtest::RunResult built = fwtest::CompileOnly(files, "-Wall -Wextra -Werror");
        EXPECT_EQ(built.exitCode, 0) << built.output;
    }
}

// The new-project wizard's word on adding the application class later
// ("Menu | Item") names a menu and an item the designer's menu bar has.
TEST_F(TopLevelCommands, TheWizardNamesTheMenuItemThatAddsTheApplicationLater)
{
    wbNewProjectWizard wizard(m_manager);
    wizard.Create(m_frame, wbID_NEW_PROJECT_WIZARD);
    wxString said;
    // A std::function, captured by reference, lets the lambda call itself for the child windows.
    // If several labels contain the separator, the last one visited is kept.
    std::function<void(wxWindow*)> walk = [&](wxWindow* window) {
        if (auto* text = wxDynamicCast(window, wxStaticText))
        {
            // As one line, however the page wrapped it.
            wxString label = text->GetLabel();
            label.Replace(wxT("\n"), wxT(" "));
            if (label.Contains(wxT(" | ")))
                said = label;
        }
        for (wxWindow* child : window->GetChildren())
            walk(child);
    };
    walk(&wizard);
    ASSERT_TRUE(said.Contains(wxT("using "))) << said;
    // Skips the 6 characters of "using " and drops the last full stop and what follows it: "using
    // A | B." gives "A | B", which the next two lines split into "A" and "B". A label without a
    // full stop gives an empty string, and the menu lookup then fails.
    const wxString named = said.Mid(said.Find(wxT("using ")) + 6).BeforeLast(wxT('.'));
    const wxString menu = named.BeforeFirst(wxT('|')).Strip(wxString::both);
    const wxString item = named.AfterFirst(wxT('|')).Strip(wxString::both);
    wxMenuBar* bar = m_frame->GetMenuBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->FindMenu(menu), wxNOT_FOUND) << menu;
    EXPECT_NE(bar->FindMenuItem(menu, item), wxNOT_FOUND) << item;
    wizard.Destroy();
}
}  // namespace

namespace
{
TEST_F(TopLevelCommands, ANoteAndAFolderGoUnderTheSelectionWithoutAQuestion)
{
    // Holds no scripted answers; it is here to record whether a question was asked, which is
    // checked once both commands have run.
    fwtest::ScriptedAnswerer none;
    Select(m_windows);
    const size_t before = Designs().size();
    Run(wbID_ADD_FOLDER);
    ASSERT_EQ(before + 1, Designs().size());
    pmDocument* folder = Designs().back();
    EXPECT_TRUE(wxDynamicCast(folder, pmHTMLFolderDocument) != nullptr);
    EXPECT_EQ(_("Untitled"), folder->GetTitle());

    Select(folder);
    Run(wbID_ADD_TEXT_DOCUMENT);
    ASSERT_EQ(1u, folder->GetChildren().size());
    EXPECT_TRUE(wxDynamicCast(folder->GetChildren()[0], pmTextNoteDocument) != nullptr);
    EXPECT_TRUE(none.Asked().empty());

    // A note holds no children: the next goes beside it.
    Select(folder->GetChildren()[0]);
    // The note is still selected, so the folder's count going from 1 to 2 shows that the new note
    // became its sibling.
    Run(wbID_ADD_TEXT_DOCUMENT);
    EXPECT_EQ(2u, folder->GetChildren().size());
}

// A note or a folder made while a design or one of its elements is
// selected belongs to the project: it goes beside the design, never into
// the element documents that the project file keeps as the design.
TEST_F(TopLevelCommands, ANoteOrAFolderMadeInADesignGoesBesideTheDesign)
{
    wbDialogDocument* design = AddDialogDesign(wxT("Design"));
    // The loop below takes the documents of the sizer and the choice control inside this design.
    ASSERT_NE(m_choice, nullptr);
    fwtest::ScriptedAnswerer none;
    // Two commands times three selections make six rounds. The cast gives the list one element
    // type, pmDocument*, which the loop needs to deduce it.
    for (const int command : {wbID_ADD_TEXT_DOCUMENT, wbID_ADD_FOLDER})
        for (pmDocument* selected : {static_cast<pmDocument*>(design), m_sizer->GetDocument(), m_choice->GetDocument()})
        {
            SCOPED_TRACE(selected->GetTitle());
            Select(selected);
            // Counted anew each round, because the notes and folders made earlier stay in the
            // Windows folder.
            const size_t before = m_windows->GetChildren().size();
            const size_t inDesign = selected->GetChildren().size();
            Run(command);
            ASSERT_EQ(before + 1, m_windows->GetChildren().size());
            pmDocument* made = m_windows->GetChildren().back();
            EXPECT_TRUE(command == wbID_ADD_FOLDER ? wxDynamicCast(made, pmHTMLFolderDocument) != nullptr
                                                   : wxDynamicCast(made, pmTextNoteDocument) != nullptr);
            // The selected document must not have gained a child, whether it is the design itself
            // or an element in it.
            EXPECT_EQ(inDesign, selected->GetChildren().size());
        }
    EXPECT_TRUE(none.Asked().empty());
}
}  // namespace
