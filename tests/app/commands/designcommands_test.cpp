// The design module's menu commands and the states of their menu items, as
// the selection, the projects and the child processes make them.
#include "app/appframefixture.h"

#include <wx/choice.h>
#include <wx/bookctrl.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/treectrl.h>

#include <functional>

#include "app/buildandrun/codemodule.h"
#include "app/buildandrun/outputwindow.h"
#include "app/commands/documentcommandmodule.h"
#include "app/commands/panemodule.h"
#include "app/commands/toolsmodule.h"
#include "app/importers/importexportmodule.h"
#include "app/buildandrun/processes.h"
#include "app/project/projectfolders.h"
#include "framework/images/imageimportdialog.h"
#include "framework/doctemplate.h"
#include "framework/module.h"
#include "framework/settingsdialog.h"
#include "editor/dialogview.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"
#include "support/launchrecorder.h"
#include "support/uisupport.h"
#include "widgets/filebrowser.h"

namespace
{
using Handler = std::function<void(wxUpdateUIEvent&)>;

// The update handler of the registered module of its class.
template <class Module>
Handler Of(void (Module::*member)(wxUpdateUIEvent&))
{
    // The module is looked up when the handler runs, not when it is made, so a handler kept in a
    // table asks whichever module is registered at that moment. Find() is not checked, so the
    // module's class must have a registered instance by then.
    return [member](wxUpdateUIEvent& event) { (Module::Find()->*member)(event); };
}

// An element that says whether it has a class of its own and counts the
// checks of its code pages' files.
class RecordingElement : public wbProxy
{
public:
    explicit RecordingElement(bool ownClass) : m_ownClass(ownClass) {}
    // A clone takes over the own-class answer but starts with an empty list of checks.
    wbProxy* Clone() const override { return new RecordingElement(m_ownClass); }
    // An element without a parent is left as it is; the flag plays no part.
    void Detach(bool) override
    {
        if (m_parent)
            m_parent->RemoveChild(this);
    }
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
    bool HasOwnClass() override { return m_ownClass; }
    // Keeps the silent flag of each call in order, so a test can read from the list both how often
    // the element was asked and in which way.
    bool CheckForModifiedFiles(bool silent) override
    {
        m_checks.push_back(silent);
        return true;
    }
    bool m_ownClass;
    std::vector<bool> m_checks;
};

// A view with properties that records being asked to show them.
class PropertiesView : public pmView
{
public:
    bool HasProperties() override { return true; }
    // Counts the call and ignores the window. Returning true reports the properties as shown.
    bool ShowProperties(wxWindow*) override
    {
        ++m_shown;
        return true;
    }
    int m_shown = 0;
};

// Gives the tests a frame with projects, a settings file of their own and, for those that call
// StartRunner, a process runner with an output window. Views made by GiveView and the runner are
// taken down here, before the base fixture takes down the documents and the frame they refer to.
class DesignCommands : public fwtest::AppFrameProjects
{
protected:
    // The base part has to come first, as the manager and the directory used below come from it. A
    // failed assertion here keeps the test body from running, but TearDown still runs, which is
    // why it tests the runner before using it.
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        // Only a local file is used, inside the test's own directory, so settings start out unset
        // and do not touch those of the user. The fixture never deletes the object itself after
        // handing it to the manager.
        m_config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("s.cnf")),
                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        m_manager->SetConfig(m_config, true);
        m_module = wbDialogModule::Find();
        ASSERT_NE(m_module, nullptr);
    }
    void TearDown() override
    {
        // The document must forget its view before the view is deleted, or it would keep a
        // dangling pointer. This also has to precede the base TearDown, because the view is asked
        // for its document here.
        for (pmView* view : m_views)
        {
            view->GetDocument()->SetView(nullptr);
            delete view;
        }
        // A test that fails between starting and stopping its process leaves it running. It is
        // stopped and waited for here, while the runner and its output window still exist.
        if (m_runner && m_runner->GetCurrentProcess())
        {
            m_runner->StopProcess(false);
            WaitForEnd();
        }
        // The runner goes before the frame, since it was given the output window, which is a child
        // of that frame and is destroyed with it.
        m_runner.reset();
        m_shown.reset();
        AppFrameProjects::TearDown();
    }

    // "enabled"/"disabled", then " ticked"/" unticked" when the handler
    // set the tick.
    std::string StateOf(Handler handler)
    {
        // A fresh event has neither its enabled state nor its tick set, so the result tells what
        // the handler itself decided. A handler that sets neither gives an empty string.
        wxUpdateUIEvent event(wxID_ANY);
        handler(event);
        std::string state;
        if (event.GetSetEnabled())
            state = event.GetEnabled() ? "enabled" : "disabled";
        // The space is added only after an enabled part: a handler that sets just the tick gives
        // "ticked", one that sets both gives, for example, "disabled ticked".
        if (event.GetSetChecked())
            state += std::string(state.empty() ? "" : " ") +
                     (event.GetChecked() ? "ticked" : "unticked");
        return state;
    }

    // Each project gets a directory named after it: "one" becomes one/one.fwp below the test's
    // directory. A failure is reported but does not stop the test, so the result can still be
    // null.
    pmProject* NewProject(const wxString& name)
    {
        pmProject* project = m_manager->NewProject(m_dir.File(name + "/" + name + ".fwp"), false);
        EXPECT_NE(project, nullptr);
        return project;
    }

    // An element document in the project's Windows folder, in the tree.
    wbDialogDocument* AddElementDocument(pmProject* project, RecordingElement* element)
    {
        // The document is made by hand rather than through a template, so the steps that tie it to
        // the folder, the project, the element and the tree are all done here. The tree item goes
        // below that of the Windows folder, which must already have one. No view is made; GiveView
        // adds one where a test needs it.
        auto* document = new wbDialogDocument(wxT("Dialog"));
        pmDocument* windows = FolderOf(project, wxT("Windows"));
        windows->AddChild(document);
        document->SetProject(project);
        document->SetElement(element);
        m_manager->AddTreeItem(document, windows->GetTreeItem());
        return document;
    }
    template <class V = pmView>
    V* GiveView(pmDocument* document)
    {
        // View and document are linked in both directions, but no windows are created. The view
        // belongs to m_views and is deleted in TearDown, so a test must not delete it.
        V* view = new V;
        view->SetDocument(document);
        document->SetView(view);
        m_views.push_back(view);
        return view;
    }

    // Must be called before WaitForEnd or any use of m_runner or m_output, both of which are null
    // until then. The window is created first because the runner is handed it afterwards.
    void StartRunner()
    {
        m_shown = std::make_unique<fwtest::TestFrame>(wxSize(400, 300));
        m_output = new wbOutputWindow(m_shown->frame);
        m_shown->frame->Show();
        m_runner = std::make_unique<wbProcessRunner>();
        m_runner->SetOutputWindow(m_output);
    }
    bool WaitForEnd()
    {
        // The end of a process is noticed by polling, so the condition polls on each try before
        // looking for a current process. The result is false if one is still there when the limit
        // runs out.
        return fwtest::RunEventsUntil([this] {
            m_runner->PollRunningProcesses();
            return !m_runner->GetCurrentProcess();
        }, 10000);
    }

    wxFileConfig* m_config = nullptr;
    wbDialogModule* m_module = nullptr;
    // Owned here and deleted in TearDown.
    std::vector<pmView*> m_views;
    std::unique_ptr<fwtest::TestFrame> m_shown;
    wbOutputWindow* m_output = nullptr;   // the shown frame's
    std::unique_ptr<wbProcessRunner> m_runner;
};

TEST_F(DesignCommands, ProjectCommandsFollowTheCurrentProjectAndTheProcess)
{
    // The four strings are the expected results of StateOf in the order in which the test passes
    // through the stages: before a project exists, with an idle project, while a process runs, and
    // after it has ended.
    struct Expect
    {
        Handler handler;
        const char* name;
        const char* noProject;
        const char* idle;
        const char* running;
        const char* ended;   // after the run, its output shown
    };
    // The same handlers are asked at every stage, so a row reads as the history of one menu item.
    // "needs idle project", for example, goes from disabled to enabled with the new project, back
    // to disabled while the process runs, and to enabled again once it has ended.
    const Expect table[] = {
        {Of(&wbDialogModule::OnUpdateNeedsProject), "needs project", "disabled", "enabled", "enabled", "enabled"},
        {Of(&wbDialogModule::OnUpdateNeedsIdleProject), "needs idle project", "disabled", "enabled", "disabled",
         "enabled"},
        {Of(&wbToolsModule::OnUpdateStopCurrentTask), "stop", "disabled", "disabled", "enabled", "disabled"},
        {Of(&wbCodeModule::OnUpdateGoToSourceLine), "go to line", "disabled", "disabled", "enabled", "enabled"},
        // No image kind can paste yet.
        {Of(&wbImportExportModule::OnUpdatePasteNewImage), "paste image", "disabled", "disabled", "disabled", "disabled"},
        {Of(&wbPaneModule::OnUpdateToggleOutputWindow), "output", "unticked", "unticked", "ticked", "ticked"},
    };
    StartRunner();
    // Gives the output item a known start: it stays "unticked" through the first two stages.
    m_output->Hide();
    for (const Expect& e : table)
        EXPECT_EQ(StateOf(e.handler), e.noProject) << e.name;

    NewProject(wxT("one"));
    for (const Expect& e : table)
        EXPECT_EQ(StateOf(e.handler), e.idle) << e.name;

    // Shown explicitly, so that the "ticked" expected while running does not depend on
    // StartProcess showing the window.
    m_output->Show();
    // The command lasts long enough to be still running while the table is checked. It is ended by
    // the stop command below, not by running out.
    ASSERT_TRUE(m_runner->StartProcess(wxT("sleep 30"), 1851, wxEmptyString));
    for (const Expect& e : table)
        EXPECT_EQ(StateOf(e.handler), e.running) << e.name;

    wxCommandEvent stop(wxEVT_MENU);
    wbToolsModule::Find()->OnStopCurrentTask(stop);
    // Stopping alone is not enough: the runner has a current process until a poll finds it gone,
    // and the ended states hold only from then on.
    ASSERT_TRUE(WaitForEnd());
    // Shown again so that the ended states do not rest on what the stop did to the window.
    m_output->Show();
    for (const Expect& e : table)
        EXPECT_EQ(StateOf(e.handler), e.ended) << e.name;
    // The line of the last run's output cannot be gone to once it is hidden.
    m_output->Hide();
    // The table has just found this same item enabled; hiding the window is the only change in
    // between.
    EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateGoToSourceLine)), "disabled");
}

TEST_F(DesignCommands, FolderCommandsFollowTheSelection)
{
    pmProject* project = NewProject(wxT("one"));
    pmDocument* sources = FolderOf(project, wxT("Sources"));
    pmDocument* images = FolderOf(project, wxT("Images"));
    ASSERT_TRUE(sources && images);
    // The element document sits in the Windows folder, so it stands for a selected item that is
    // neither of the two folders asked about, nor inside them.
    pmDocument* note = AddElementDocument(project, new RecordingElement(false));
    struct Case
    {
        pmDocument* selected;
        const char* sourcesState;
        const char* imagesState;
    };
    // Each of the two commands is enabled for its own folder alone. The Windows folder, a document
    // in it and the project's root enable neither.
    for (const Case& c : {Case{sources, "enabled", "disabled"},
                          Case{images, "disabled", "enabled"},
                          Case{FolderOf(project, wxT("Windows")), "disabled", "disabled"},
                          Case{note, "disabled", "disabled"},
                          Case{project->GetRootDocument(), "disabled", "disabled"}})
    {
        Select(c.selected);
        EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateAddSourceFiles)), c.sourcesState) << c.selected->GetTitle();
        EXPECT_EQ(StateOf(Of(&wbImportExportModule::OnUpdateAddImageFiles)), c.imagesState) << c.selected->GetTitle();
    }
    // Nothing selected: nothing to add to.
    m_manager->GetOpenProjects().GetProjectTree()->UnselectAll();
    EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateAddSourceFiles)), "disabled");
}

TEST_F(DesignCommands, ElementCommandsFollowTheSelectedElementDocument)
{
    pmProject* project = NewProject(wxT("one"));
    // The two documents differ only in the flag of their element, so a difference in the results
    // can come only from HasOwnClass.
    wbDialogDocument* own = AddElementDocument(project, new RecordingElement(true));
    wbDialogDocument* plain = AddElementDocument(project, new RecordingElement(false));
    struct Case
    {
        pmDocument* selected;
        const char* platform;
        const char* ownClass;
    };
    // The platform choice needs just an element document, so both have it enabled. The own-class
    // command also needs the element to say yes, which leaves "plain" disabled. A folder has no
    // element and disables both.
    for (const Case& c : {Case{own, "enabled", "enabled"}, Case{plain, "enabled", "disabled"},
                          Case{FolderOf(project, wxT("Windows")), "disabled", "disabled"}})
    {
        Select(c.selected);
        EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdatePlatformCombo)), c.platform) << c.selected->GetTitle();
        EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateNeedsOwnClassElement)), c.ownClass)
            << c.selected->GetTitle();
    }
}

TEST_F(DesignCommands, DocumentPropertiesAreThoseOfTheSelectedDocumentsView)
{
    pmProject* project = NewProject(wxT("one"));
    pmDocument* windows = FolderOf(project, wxT("Windows"));
    Select(windows);
    EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdateDocumentProperties)), "disabled");
    wxCommandEvent event(wxEVT_MENU);
    wbDocumentCommandModule::Find()->OnDocumentProperties(event);   // no view: nothing to show

    // The folder stays selected while it is given a view, so the item changing to enabled shows
    // that the view is looked up at each update.
    auto* view = GiveView<PropertiesView>(windows);
    EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdateDocumentProperties)), "enabled");
    wbDocumentCommandModule::Find()->OnDocumentProperties(event);
    // The view did not exist at the first call, so the one count belongs to the second.
    EXPECT_EQ(view->m_shown, 1);
}

TEST_F(DesignCommands, ShowSizersTogglesItsSetting)
{
    // The settings file is new and has no entry for this, so the tick seen here is the default.
    EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdateToggleShowSizers)), "ticked");
    wxCommandEvent event(wxEVT_MENU);
    wbDocumentCommandModule::Find()->OnToggleShowSizers(event);
    EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdateToggleShowSizers)), "unticked");
    // Starts as true, the opposite of what is expected. Read leaves the variable alone and returns
    // false when the entry is missing, so a false value can only have come from the stored
    // setting.
    bool stored = true;
    ASSERT_TRUE(m_config->Read(wxT("General/ShowSizers"), &stored));
    EXPECT_FALSE(stored);
    wbDocumentCommandModule::Find()->OnToggleShowSizers(event);
    EXPECT_EQ(StateOf(Of(&wbDocumentCommandModule::OnUpdateToggleShowSizers)), "ticked");
}

TEST_F(DesignCommands, ProjectOutlineTickFollowsTheTree)
{
    EXPECT_EQ(StateOf(Of(&wbPaneModule::OnUpdateToggleProjectOutline)), "unticked");
    // The tree counts as shown on screen only when its parents are shown too, so up to here the
    // hidden frame keeps the item unticked. The wait lets the events of showing the frame be
    // handled before the tick is read.
    m_frame->Show();
    ASSERT_TRUE(fwtest::RunEventsUntil(
        [this] { return m_manager->GetOpenProjects().GetProjectTree()->IsShownOnScreen(); }, 2000));
    EXPECT_EQ(StateOf(Of(&wbPaneModule::OnUpdateToggleProjectOutline)), "ticked");
}

TEST_F(DesignCommands, SavedFileIsOfferedToEveryOtherShownElementDocument)
{
    pmProject* project = NewProject(wxT("one"));
    // The three elements cover the cases: "first" belongs to the document that saved the file,
    // "second" to another one with a view, and "hidden" to one without a view.
    auto* first = new RecordingElement(false);
    auto* second = new RecordingElement(false);
    auto* hidden = new RecordingElement(false);
    wbDialogDocument* origin = AddElementDocument(project, first);
    GiveView(origin);
    GiveView(AddElementDocument(project, second));
    AddElementDocument(project, hidden);

    EXPECT_TRUE(wbCodeModule::Find()->NotifyFileSaved(origin, wxT("dialog.cpp"), false));
    EXPECT_TRUE(first->m_checks.empty());
    // One entry holding false: the element was asked once, and not silently.
    EXPECT_EQ(second->m_checks, std::vector<bool>{false});
    EXPECT_TRUE(hidden->m_checks.empty());

    // A file written by no document (a regeneration) goes to all of them.
    EXPECT_TRUE(wbCodeModule::Find()->NotifyFileSaved(nullptr, wxT("dialog.cpp"), false));
    // The lists add up over both calls. The first element was passed over as the origin and then
    // asked, 0 + 1 = 1; the second was asked both times, 1 + 1 = 2.
    EXPECT_EQ(first->m_checks.size(), 1u);
    EXPECT_EQ(second->m_checks.size(), 2u);
}

TEST_F(DesignCommands, EditorPageCommandsSelectThePageOfTheSelectedElementsView)
{
    pmProject* project = NewProject(wxT("one"));
    wbDialogDocument* document = AddElementDocument(project, new RecordingElement(true));
    Select(document);
    // The element document is selected but has no view yet, so there are no pages to choose from.
    EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateEditorPages)), "disabled");

    auto* view = GiveView<wbDialogView>(document);
    // The windows must exist before the view is activated, and the book is read only after both.
    // Either step failing ends the test, as the rest works on the book's pages.
    ASSERT_TRUE(view->CreateWindows(m_frame));
    ASSERT_TRUE(view->Activate());
    wxBookCtrlBase* book = view->GetBook().GetBookCtrl();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateEditorPages)), "enabled");
    // The view is still open here; moving the selection to a folder is enough to disable the
    // commands. The document is selected again afterwards because the page commands work on the
    // selected element's view.
    Select(FolderOf(project, wxT("Windows")));
    EXPECT_EQ(StateOf(Of(&wbCodeModule::OnUpdateEditorPages)), "disabled");
    Select(document);

    // A code page shows the design as it is now: the refresh clears the
    // document's changed flag. The editor page needs no refresh.
    struct Case
    {
        int command;
        int page;
        bool modifiedAfter;
    };
    // The page is the command's distance from 1510, so 1512 leads to page 2. The order makes each
    // command move to a page other than the one before it, so one that did nothing would be
    // noticed. Only page 0, the editor, leaves the changed flag set.
    for (const Case& c : {Case{1512, 2, false}, Case{1510, 0, true}, Case{1513, 3, false}, Case{1511, 1, false}})
    {
        // Set anew each time, since the refresh of a code page clears it and the next case needs
        // it set to tell the two kinds of page apart.
        document->SetModified(true);
        wxCommandEvent command(wxEVT_MENU, c.command);
        wbCodeModule::Find()->OnShowEditorPage(command);
        EXPECT_EQ(book->GetSelection(), c.page) << c.command;
        EXPECT_EQ(document->IsModified(), c.modifiedAfter) << c.command;
    }
    // The flag may still be set if a case failed, so it is cleared before closing. The windows are
    // destroyed here, while the view object itself is left for TearDown, which still asks it for
    // its document.
    document->SetModified(false);
    view->Close(false);
    view->DestroyWindows(m_frame);
}

TEST_F(DesignCommands, SupportOpensTheMakersPage)
{
    // Has to exist before the command runs, so that what it opens is recorded.
    fwtest::RecordingLauncher launcher;
    wxCommandEvent event(wxEVT_MENU);
    wbToolsModule::Find()->OnSupport(event);
    // The page may be recorded as an address or as a document, but exactly one thing may be
    // opened. The check also makes the [0] below valid for whichever list is not empty.
    ASSERT_EQ(launcher.m_urls.size() + launcher.m_documents.size(), 1u);
    const wxString opened =
        launcher.m_urls.empty() ? launcher.m_documents[0] : launcher.m_urls[0];
    EXPECT_TRUE(opened.StartsWith(m_manager->GetWebSiteURL())) << opened;
}
}  // namespace

namespace
{
// A stand-in for the image document kind, registered by the tests as the
// image documents will register themselves; counts its saves.
class ImageDocument : public pmDocument
{
public:
    bool CanHaveChildren() const override { return false; }
    // Nothing is written to disk; the count is the only trace of a save.
    bool Save() override
    {
        ++saves;
        return true;
    }
    // Static because the documents are created inside the commands, out of the test's reach. It is
    // shared by all instances and keeps its value between tests, so a test sets it to 0 before
    // counting.
    static int saves;
    wxDECLARE_DYNAMIC_CLASS(ImageDocument);
};
int ImageDocument::saves = 0;
wxIMPLEMENT_DYNAMIC_CLASS(ImageDocument, pmDocument);

class ImageTemplate : public pmDocumentTemplate
{
public:
    ImageTemplate()
        : pmDocumentTemplate(wxCLASSINFO(ImageDocument), nullptr, "Image", "image-document", "png",
                             true)
    {
    }
    // The answer is a public flag, so a test can change what the clipboard seems to hold after the
    // template has been added to the manager.
    bool CanCreateFromClipboard() override { return clipboardHoldsImage; }
    // Makes the document without looking at the flag, and sets only its title. Folder, project and
    // tree item are left to the caller, which is what the paste test checks.
    pmDocument* CreateDocumentFromClipboard() override
    {
        auto* image = new ImageDocument;
        image->SetTitle(wxT("Pasted"));
        return image;
    }
    bool clipboardHoldsImage = true;
};

// Chooses the given files in the file dialogs.
class FileChooser : public fwtest::ScriptedAnswerer
{
public:
    explicit FileChooser(std::vector<int> answers = {}) : ScriptedAnswerer(std::move(answers)) {}
    // Returns the prepared list whatever is asked for, and notes the folder offered. The count
    // lets a test prove that no file dialog was opened at all.
    wxArrayString ChooseFiles(const wxString&, const wxString& folder, const wxString&) override
    {
        offeredFolder = folder;
        ++asked;
        return files;
    }
    wxArrayString files;
    wxString offeredFolder;
    int asked = 0;
};

// Answers the image import dialog: lists the files on its "Files" page,
// copies them when asked, and presses OK.
class ImportChoice
{
public:
    // A copy value of -1 leaves the dialog's own choice, as set from the settings; otherwise it is
    // the index selected in the link-or-copy list. The answering function keeps a copy of the
    // files but points back to this object, so the object must stay where it is and outlive the
    // dialog.
    ImportChoice(const std::vector<wxString>& files, int copy = -1)
        : m_answer([files, copy, this](wxDialog* dialog) {
              auto* importer = dynamic_cast<ixImportImageDialog*>(dialog);
              EXPECT_NE(nullptr, importer);
              if (!importer)
                  return int(wxID_CANCEL);
              // Folder and prompt are read before the browser is pointed at the first file, so
              // they show what the dialog offered on opening.
              offeredFolder = importer->GetBrowserFolder();
              prompt = wxStaticCast(importer->FindWindow(ixImportImageDialog::ID_PROMPT), wxStaticText)->GetLabel();
              for (const wxString& file : files)
              {
                  importer->GetFileBrowser()->SetPath(file);
                  importer->AddSelected();
              }
              if (copy != -1)
                  wxStaticCast(importer->FindWindow(ixImportImageDialog::ID_LINK_OR_COPY), wxChoice)
                      ->SetSelection(copy);
              // Comes last, once the list and the copy choice are as wanted, since it takes them
              // over.
              importer->AcceptChoices();
              return int(wxID_OK);
          })
    {
    }
    wxString offeredFolder, prompt;
    int Count() const { return m_answer.Count(); }

private:
    // Declared after the two strings, so it is built after them and destroyed before them: its
    // function writes to them.
    fwtest::ModalDialogAnswerer m_answer;
};

// The titles keep the order of the children, so comparing the joined string checks names, number
// and order at once.
wxArrayString TitlesIn(pmDocument* folder)
{
    wxArrayString titles;
    for (pmDocument* child : folder->GetChildren())
        titles.Add(child->GetTitle());
    return titles;
}
}  // namespace

TEST_F(DesignCommands, ImageCommandsNeedTheImageKindAndLandInTheImagesFolder)
{
    pmProject* project = NewProject(wxT("img"));
    pmDocument* images = FolderOf(project, wxT("Images"));
    wxFileName::Mkdir(m_dir.File("outside"));
    // The contents are three letters, not picture data; the checks below concern names, links,
    // copies and settings.
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("outside/logo.png"), "png"));
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("outside/icon.xpm"), "xpm"));
    wxCommandEvent event(wxEVT_MENU);
    // The program's own image kind gives way to the test's, which records
    // its saves and answers for the clipboard.
    m_manager->DeleteTemplates();
    {
        // Without the image kind nothing is asked and nothing added.
        FileChooser chooser;
        // A file is ready and dialogs would be answered with OK, so a command that did ask would
        // show up in the counts checked below.
        chooser.files.Add(m_dir.File("outside/logo.png"));
        fwtest::ModalDialogAnswerer dialogs([](wxDialog*) { return wxID_OK; });
        Select(images);
        wbImportExportModule::Find()->OnImportImages(event);
        wbImportExportModule::Find()->OnAddImage(event);
        wbImportExportModule::Find()->OnPasteNewImage(event);
        EXPECT_EQ(0, chooser.asked);
        EXPECT_EQ(0, dialogs.Count());
        EXPECT_TRUE(images->GetChildren().empty());
    }

    // The pointer is kept so that the clipboard flag can be turned off later; the test does not
    // delete the template.
    auto* kind = new ImageTemplate;
    m_manager->AddTemplate(kind);
    Select(images);
    EXPECT_EQ(StateOf(Of(&wbImportExportModule::OnUpdatePasteNewImage)), "enabled");
    // Clears saves counted by earlier tests, so the 1 expected below is that of the paste alone.
    ImageDocument::saves = 0;
    wbImportExportModule::Find()->OnPasteNewImage(event);
    ASSERT_EQ(1u, images->GetChildren().size());
    pmDocument* pasted = images->GetChildren()[0];
    EXPECT_EQ("Pasted", pasted->GetTitle());
    EXPECT_EQ(project, pasted->GetProject());
    EXPECT_TRUE(pasted->GetTreeItem().IsOk());
    EXPECT_EQ(1, ImageDocument::saves);
    EXPECT_TRUE(project->IsModified());
    kind->clipboardHoldsImage = false;
    EXPECT_EQ(StateOf(Of(&wbImportExportModule::OnUpdatePasteNewImage)), "disabled");

    // Adding an image does not depend on the clipboard, whose flag is now off. The new one is
    // titled "Untitled" and follows "Pasted".
    wbImportExportModule::Find()->OnAddImage(event);
    EXPECT_EQ("Pasted Untitled", wxJoin(TitlesIn(images), ' '));

    // Two files chosen, copied as the setting says; the folder browsed and
    // the copy choice are remembered; the last image is opened.
    m_config->Write(wxT("General/LastImageDir"), m_dir.File("outside"));
    // No copy choice is passed to the import dialog below, so this setting decides that the files
    // are linked.
    m_config->Write(wxT("General/CopyImages"), false);
    // Taken out of the inner block, as the answerer that notes the folder ends with it.
    wxString offeredFolder;
    {
        // The user adds both files to the list in the image import dialog.
        ImportChoice choice({m_dir.File("outside/icon.xpm"), m_dir.File("outside/logo.png")});
        wbImportExportModule::Find()->OnImportImages(event);
        offeredFolder = choice.offeredFolder;
        EXPECT_EQ("Please choose one or more images to import into the project.", choice.prompt);
    }
    EXPECT_EQ(m_dir.File("outside"), offeredFolder);
    ASSERT_EQ("Pasted Untitled icon.xpm logo.png", wxJoin(TitlesIn(images), ' '));
    // Index 2 is icon.xpm, after "Pasted" and "Untitled".
    EXPECT_FALSE(images->GetChildren()[2]->OwnsFile()) << "linked, as the setting says";
    EXPECT_FALSE(wxFileExists(m_dir.File("img/logo.png")));
    EXPECT_EQ(m_dir.File("outside"), m_config->Read(wxT("General/LastImageDir")));
    // The default given is true, so the false must come from the settings file.
    EXPECT_FALSE(m_config->ReadBool(wxT("General/CopyImages"), true));

    // Add Image Files asks from an image too (its folder takes more);
    // choosing nothing adds nothing.
    ImportChoice nothing({});
    // Selects icon.xpm, a document that cannot have children, rather than the folder itself.
    Select(images->GetChildren()[2]);
    wbImportExportModule::Find()->OnAddImageFiles(event);
    // The dialog did come up, so the unchanged count of four means that an empty list was
    // accepted, not that the command refused.
    EXPECT_EQ(1, nothing.Count());
    EXPECT_EQ(4u, images->GetChildren().size());
}

TEST_F(DesignCommands, ImportedCopiesTakeFreeNamesAndTheLastOneOpens)
{
    pmProject* project = NewProject(wxT("copies"));
    pmDocument* images = FolderOf(project, wxT("Images"));
    m_manager->AddTemplate(new ImageTemplate);
    wxFileName::Mkdir(m_dir.File("camera"));
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("camera/photo.png"), "png"));
    m_config->Write(wxT("General/LastImageDir"), m_dir.File("camera"));
    wxCommandEvent event(wxEVT_MENU);
    // The same file is imported twice. The first run finds photo.png free in the data folder; the
    // second finds it taken by the first copy and uses photo1.png.
    for (int run = 0; run < 2; ++run)
    {
        ImportChoice choice({m_dir.File("camera/photo.png")}, 1);
        Select(images);
        wbImportExportModule::Find()->OnImportImages(event);
    }
    EXPECT_EQ("photo.png photo1.png", wxJoin(TitlesIn(images), ' '));
    EXPECT_TRUE(wxFileExists(project->GetDataFolder() + "/photo.png"));
    EXPECT_TRUE(wxFileExists(project->GetDataFolder() + "/photo1.png"));
    ASSERT_EQ(2u, images->GetChildren().size());
    EXPECT_TRUE(images->GetChildren()[1]->OwnsFile());
    // The default is false and nothing wrote this setting before, so the true comes from the
    // choice made in the dialog, index 1.
    EXPECT_TRUE(m_config->ReadBool(wxT("General/CopyImages"), false));
    EXPECT_EQ(m_dir.File("camera"), m_config->Read(wxT("General/LastImageDir")));

    // Cancelled: nothing added, nothing remembered.
    m_config->Write(wxT("General/LastImageDir"), wxT("/nowhere"));
    // The folder was changed to another value just before, because with the one remembered from
    // the runs above a wrongly stored folder could not be told from an untouched setting.
    fwtest::ModalDialogAnswerer cancel([](wxDialog*) { return wxID_CANCEL; });
    wbImportExportModule::Find()->OnImportImages(event);
    EXPECT_EQ(2u, images->GetChildren().size());
    EXPECT_EQ("/nowhere", m_config->Read(wxT("General/LastImageDir")));
}

TEST_F(DesignCommands, ADroppedImageIsCopiedOrLinkedAsTheUserAnswers)
{
    pmProject* project = NewProject(wxT("drop"));
    m_manager->AddTemplate(new ImageTemplate);
    wxFileName::Mkdir(m_dir.File("outside"));
    fwtest::WriteBytes(m_dir.File("outside/logo.png"), "png");
    fwtest::WriteBytes(m_dir.File("outside/notes.txt"), "text");
    struct Case
    {
        const char* file;
        int answer;
        bool added;
        bool copied;
    };
    // Cancel adds nothing, No links and Yes copies. The answer given for notes.txt is never used,
    // as a text file raises no question. The cases share one project: the linked logo.png puts no
    // file into its folder, so the copy made afterwards still finds that name free.
    for (const Case& c : {Case{"notes.txt", wxYES, false, false}, Case{"logo.png", wxCANCEL, false, false},
                          Case{"logo.png", wxNO, true, false}, Case{"logo.png", wxYES, true, true}})
    {
        // Made anew for each case, so the questions recorded are those of this file alone.
        fwtest::ScriptedAnswerer answers({c.answer});
        pmDocument* image = wbImportExportModule::Find()->ImportDroppedFile(m_dir.File("outside") + "/" + c.file, project);
        EXPECT_EQ(c.added, image != nullptr) << c.file << " " << c.answer;
        if (image)
        {
            EXPECT_EQ(c.copied, image->OwnsFile()) << c.answer;
        }
        if (wxString(c.file) == "notes.txt")
            EXPECT_TRUE(answers.Asked().empty()) << "only images are offered";
        else
            EXPECT_EQ("Image Import", answers.Asked().at(0).caption);
    }
    // Only the last case copies, so this file with the original's contents comes from there.
    EXPECT_EQ("png", fwtest::ReadBytes(m_dir.File("drop/logo.png")));
}

TEST_F(DesignCommands, TheChosenConfigurationIsTheProjects)
{
    pmProject* project = NewProject(wxT("conf"));
    // Cleared first, so that the flag found set below comes from choosing the configuration.
    project->SetModified(false);
    // The choice is passed as text. No choice control exists yet, so the handler has to manage
    // with the event alone.
    wxCommandEvent chosen(wxEVT_CHOICE, 1448);
    chosen.SetString(wxT("Release"));
    m_module->OnConfigurationSelected(chosen);
    EXPECT_EQ("Release", FindDialogModuleClientData(project)->m_configuration);
    EXPECT_TRUE(project->IsModified());

    wxArrayString names;
    names.Add(wxT("Debug"));
    names.Add(wxT("Release"));
    // Uses the same id as the event above, by which the control can be found in the frame. The
    // frame owns it, so it is not deleted here. "Debug" is index 0, "Release" index 1.
    auto* choice = new wxChoice(m_frame, 1448, wxDefaultPosition, wxDefaultSize, names);
    // With no project given, the current one is changed, as the next check shows.
    SetCurrentConfiguration(nullptr, wxT("Debug"));
    EXPECT_EQ("Debug", FindDialogModuleClientData(project)->m_configuration);
    EXPECT_EQ(0, choice->GetSelection());
    // The project still takes a name that the list lacks; only the control keeps showing "Debug".
    SetCurrentConfiguration(project, wxT("Profile"));   // not listed: the choice stays
    EXPECT_EQ("Profile", FindDialogModuleClientData(project)->m_configuration);
    EXPECT_EQ(0, choice->GetSelection());

    fwtest::ScriptedAnswerer answers;
    ShowNoConfigurationMessage(wxT("Build Project"));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Build Project", answers.Asked()[0].caption);
    // Just the opening is compared here. The next check takes what follows the first line break,
    // and its expected text begins with another one: an empty line separates the two parts.
    EXPECT_TRUE(answers.Asked()[0].message.StartsWith("Sorry, a suitable configuration was not selected."));
    // The advice in two lines, broken before "from".
    EXPECT_EQ(answers.Asked()[0].message.AfterFirst('\n'),
              "\nPlease add configurations via the Settings dialog, and then select a configuration\nfrom the "
              "drop-down list on the toolbar.");
    EXPECT_EQ(wxOK | wxICON_INFORMATION, answers.Asked()[0].style);
}

TEST_F(DesignCommands, DescriptionWindowToggleNeedsAnElementView)
{
    pmProject* project = NewProject(wxT("desc"));
    wbDialogDocument* document = AddElementDocument(project, new RecordingElement(false));
    Select(document);
    // The state is read rather than assumed, so the expectations hold for either starting value:
    // the tick must equal it now and be its opposite after one toggle.
    const bool before = m_module->GetWindowSettings().showDescriptionWindow;
    EXPECT_EQ(StateOf(Of(&wbDialogModule::OnUpdateToggleDescriptionWindow)),
              std::string("disabled ") + (before ? "ticked" : "unticked"));
    // The view has no windows of its own; being the document's view is enough to enable the item.
    GiveView<wbDialogView>(document);
    wxCommandEvent event(wxEVT_MENU, 1514);
    m_module->OnToggleDescriptionWindow(event);
    EXPECT_EQ(StateOf(Of(&wbDialogModule::OnUpdateToggleDescriptionWindow)),
              std::string("enabled ") + (before ? "unticked" : "ticked"));
}

namespace
{
// Adds two settings pages, as the build settings will.
class PagesModule : public pmModule
{
public:
    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    bool AddSettingsPages(wxWindow* dialog, wxWindow* parent) override
    {
        // The cast is unchecked, so this module may only be asked by a pmSettingsDialog.
        // "Configurations" is added second, so finding it selected shows more than that the first
        // of these pages came up. The pages are children of the given parent, which destroys them.
        auto* settings = static_cast<pmSettingsDialog*>(dialog);
        settings->AddPage(wxT("General"), new pmSettingsPage(parent));
        settings->AddPage(wxT("Configurations"), new pmSettingsPage(parent));
        return true;
    }
};
}  // namespace

TEST_F(DesignCommands, ConfigurationsOpensTheSettingsOnItsPageAndKeepsTheSize)
{
    auto* pages = new PagesModule;
    pmModule::RegisterModule(pages);
    std::vector<wxString> selected;
    std::vector<wxSize> sizes;
    // Notes the page and size found on opening, then enlarges the dialog and cancels. The size is
    // kept even so. The function writes to the two vectors by reference, so they are declared
    // before it.
    fwtest::ModalDialogAnswerer dialogs([&](wxDialog* dialog) {
        auto* settings = wxDynamicCast(dialog, pmSettingsDialog);
        if (settings)
        {
            pmSettingsTreeCtrl* tree = settings->GetTree();
            selected.push_back(tree->GetItemText(tree->GetSelection()));
            sizes.push_back(dialog->GetSize());
        }
        dialog->SetSize(dialog->GetSize() + wxSize(40, 30));
        return wxID_CANCEL;
    });
    wxCommandEvent event(wxEVT_MENU, 1854);
    m_module->OnConfigurations(event);
    m_module->OnConfigurations(event);
    // Unregistered before it is deleted, so that the list of modules holds no dangling pointer,
    // and before the checks, as a failing ASSERT would leave the function with the module still
    // registered.
    pmModule::UnregisterModule(pages);
    delete pages;
    // Both dialogs must have come up before sizes[0] and sizes[1] are read.
    ASSERT_EQ(2, dialogs.Count());
    EXPECT_EQ((std::vector<wxString>{"Configurations", "Configurations"}), selected);
    // The size left at closing comes back, never smaller than the layout.
    EXPECT_EQ(sizes[0] + wxSize(40, 30), sizes[1]);
    // The second dialog was enlarged as well. If the first opened 600 wide, the second opens at
    // 640 and 680 is stored. The default of -1 would show a missing entry.
    EXPECT_EQ(sizes[1].x + 40, m_config->ReadLong(wxT("Windows/SettingsDialogWidth"), -1));
}
