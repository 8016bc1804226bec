// The element document's view as the application shows it: the page book,
// the canvas holding the element's live window, and undo and redo reaching
// the document's history.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/cmdproc.h>
#include <wx/fileconf.h>
#include <wx/notebook.h>

#include <memory>

#include "app/doctemplates.h"
#include "app/modelwiring.h"
#include "editor/designcanvas.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "elements/window/designpanels.h"
#include "framework/clientarea.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/viewcontainer.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// A project manager that gives the fixture's own window as the client area of the fixture's frame,
// so views can be shown there without the application's main frame.
class FrameManager : public pmProjectManager
{
public:
    // The null test comes first because m_frame is null until SetUp assigns it; without it a null
    // window would equal the null frame and be answered with m_area. Windows other than the frame
    // get the base class's answer.
    wxWindow* GetClientArea(wxWindow* window) override
    {
        return window && window == m_frame ? m_area : pmProjectManager::GetClientArea(window);
    }
    // Both pointers are borrowed. The windows belong to the fixture's frame, which is destroyed
    // before the manager, so nothing may ask for the client area by them after that.
    wxFrame* m_frame = nullptr;
    wxWindow* m_area = nullptr;
};

// Counts how often it was done and undone.
class CountingCommand : public wxCommand
{
public:
    // The true handed to wxCommand marks the command as undoable, and the name is the text the
    // history builds its menu labels from.
    explicit CountingCommand(int& state) : wxCommand(true, wxT("Move Item")), m_state(state) {}
    bool Do() override { ++m_state; return true; }
    bool Undo() override { --m_state; return true; }

private:
    // A reference to the caller's counter, so the counter has to outlive the last Do or Undo that
    // the history runs.
    int& m_state;
};

// Builds a manager, a visible frame with a container in it, and a project with one dialog
// document. The document has no view until a test calls Show, which lets a test change settings
// first.
class DialogViewTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new FrameManager;
        wbRegisterIcons(*m_manager);
        wbRegisterDocumentTemplates(*m_manager);
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        // The wiring receives the address of m_catalogue. As a member of the fixture the catalogue
        // still exists when TearDown unregisters the wiring.
        wbRegisterModelWiring(&m_catalogue);
        ASSERT_TRUE(m_manager->Initialize(m_dir.Path()));
        m_manager->SetConfig(m_dir.SettingsFile(wxT("settings.ini")));
        m_frame = std::make_unique<fwtest::TestFrame>(wxSize(700, 500));
        // Made with new and not deleted here: the frame is its parent, and wxWidgets destroys
        // child windows with their parent.
        m_area = new pmMultiDocumentContainerWindow(false, m_frame->frame, wxID_ANY);
        m_frame->frame->Show();
        m_frame->frame->SendSizeEvent();
        m_manager->m_frame = m_frame->frame;
        m_manager->m_area = m_area;
        m_manager->GetViews().SetCurrentFrame(m_frame->frame);

        m_project = m_manager->NewProject(m_dir.File(wxT("view.fwp")), false);
        ASSERT_NE(m_project, nullptr);
        // The kind of element is requested apart from the document, so the request has to come
        // before OnNewDocument; the last assertion below checks that the document then has its
        // element.
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        m_document = new wbDialogDocument(wxT("Settings dialog"));
        m_document->SetProject(m_project);
        ASSERT_TRUE(m_document->OnNewDocument());
        m_project->GetRootDocument()->AddChild(m_document);
        ASSERT_NE(m_document->GetElement(), nullptr);
    }
    // Takes things down from the outside in: views while their frame still exists, then the frame,
    // the projects, the modules, the manager, and the wiring last. The scripted answerer is in
    // place before the first close, so a question asked on the way does not wait for a user.
    void TearDown() override
    {
        fwtest::ScriptedAnswerer discard({}, wxNO);
        m_manager->CloseAllViews();
        m_frame.reset();
        // The loop walks a copy of the project list, so deleting a project cannot upset the
        // iteration even if the manager's own list shrinks.
        for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        {
            project->SetModified(false);
            delete project;
        }
        pmModule::CleanUpModules();
        delete m_manager;
        wbUnregisterModelWiring();
    }

    // Shows the document in m_area and returns its view, or null when the view is of another
    // class, so callers assert on the result. The check inside is an EXPECT because a gtest ASSERT
    // cannot be used in a function that returns a value.
    wbDialogView* Show()
    {
        EXPECT_TRUE(m_manager->ShowDocument(m_document, m_area));
        return wxDynamicCast(m_document->GetView(), wbDialogView);
    }

    fwtest::TempDir m_dir;
    FrameManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
    std::unique_ptr<fwtest::TestFrame> m_frame;
    pmMultiDocumentContainerWindow* m_area = nullptr;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_document = nullptr;
};

TEST_F(DialogViewTest, BookKindAndHeaderFollowTheCompactPaletteSetting)
{
    for (bool compact : {false, true})
    {
        SCOPED_TRACE(compact);
        // The setting is written before Show because it decides which book the new view builds.
        ASSERT_TRUE(m_manager->WriteConfigBool(wxT("General/UseCompactPalette"), compact));
        wbDialogView* view = Show();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetName(), wxT("Dialog"));
        const wbBookCtrlHolder& book = view->GetBook();
        ASSERT_NE(book.GetBookCtrl(), nullptr);
        // Just one of the two pointers is set: the AUI book with the compact palette, the plain
        // notebook without it. GetBookCtrl gives whichever exists.
        EXPECT_EQ(book.m_auiNotebook != nullptr, compact);
        EXPECT_EQ(book.m_notebook != nullptr, !compact);
        if (!compact)
        {
            EXPECT_EQ(book.m_notebook->GetName(), wxT("notebook"));
        }

        const wxString texts[] = {wxT("Editor"), wxT("h"), wxT("cpp"), wxT("xrc"), wxT("Variables"),
                                  wxT("Event handlers")};
        // The count is asserted, not just expected, because the loop below asks for the text of
        // pages 0 to 5 and must not run past the end.
        ASSERT_EQ(book.GetBookCtrl()->GetPageCount(), WXSIZEOF(texts));
        for (size_t i = 0; i < WXSIZEOF(texts); ++i)
            EXPECT_EQ(book.GetBookCtrl()->GetPageText(i), texts[i]);
        EXPECT_EQ(book.GetBookCtrl()->GetSelection(), 0);

        auto* container = wxDynamicCast(view->GetViewWindow(), pmViewContainerWindow);
        ASSERT_NE(container, nullptr);
        EXPECT_EQ(container->GetContentWindow(), book.GetBookCtrl());
        // The header goes with the plain notebook alone, and it carries the title that SetUp gave
        // the document.
        EXPECT_EQ(container->IsHeaderShown(), !compact);
        if (!compact)
        {
            EXPECT_EQ(container->GetHeader()->GetTitle(), wxT("Settings dialog"));
        }

        // The next view is made afresh with the new setting.
        ASSERT_TRUE(m_manager->CloseView(m_document, m_area, false));
    }
}

TEST_F(DialogViewTest, TheDialogLivesOnTheCanvasWhileShown)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    wbDialogScrolledWindow* canvas = view->GetDesignSurface();
    ASSERT_NE(canvas, nullptr);
    // The live window is the real control made for the element. It has to be the canvas's content
    // and its child at once, which the next two checks compare separately.
    wxWindow* live = m_document->GetElement()->GetLiveWindow();
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(canvas->GetContentWindow(), live);
    EXPECT_EQ(live->GetParent(), canvas);
    EXPECT_TRUE(live->IsShown());
    EXPECT_EQ(live->GetPosition(), wxPoint(10, 10));
    auto* panel = wxDynamicCast(live, wbNonscrollingDialogPanel);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetElement(), m_document->GetElement());

    // The margin of 10 seen in the position applies on both sides, so 20 is added in each
    // direction: a live window of 400 by 300 needs an extent of 420 by 320.
    EXPECT_EQ(canvas->GetContentExtent(), live->GetSize() + wxSize(20, 20));

    // Closing takes the live windows away and leaves the canvas empty.
    ASSERT_TRUE(m_manager->CloseView(m_document, m_area, true));
    EXPECT_EQ(m_document->GetElement()->GetLiveWindow(), nullptr);
    EXPECT_EQ(canvas->GetContentWindow(), nullptr);
}

TEST_F(DialogViewTest, UndoAndRedoReachTheDocumentsHistory)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    wxCommandProcessor* history = m_document->GetOrCreateHistory();
    ASSERT_NE(history, nullptr);
    // Starts from an empty history, so undo and redo must both come back disabled before the
    // command is submitted.
    history->ClearCommands();

    // Returns the enabled state and label that the view gives a command. The placeholder text
    // shows whether a label was set, and the ProcessEvent check shows that a handler answered, so
    // a disabled result is not just the event's starting value.
    auto update = [&](int id) {
        wxUpdateUIEvent event(id);
        event.SetText(wxT("unchanged"));
        EXPECT_TRUE(view->ProcessEvent(event));
        return std::make_pair(event.GetEnabled(), event.GetText());
    };
    auto command = [&](int id) {
        wxCommandEvent event(wxEVT_MENU, id);
        EXPECT_TRUE(view->ProcessEvent(event));
    };

    EXPECT_FALSE(update(wxID_UNDO).first);
    EXPECT_FALSE(update(wxID_REDO).first);

    int state = 0;
    // Submit runs Do at once, taking the counter from 0 to 1, and the history owns the command
    // from then on. The undo below brings it back to 0 and the redo to 1.
    ASSERT_TRUE(history->Submit(new CountingCommand(state)));
    ASSERT_EQ(state, 1);
    auto undo = update(wxID_UNDO);
    EXPECT_TRUE(undo.first);
    EXPECT_EQ(undo.second, history->GetUndoMenuLabel());
    // Compares just the start, since the label may go on with a shortcut key after the name.
    EXPECT_TRUE(undo.second.StartsWith(wxT("&Undo Move Item"))) << undo.second;

    command(wxID_UNDO);
    EXPECT_EQ(state, 0);
    EXPECT_FALSE(update(wxID_UNDO).first);
    auto redo = update(wxID_REDO);
    EXPECT_TRUE(redo.first);
    EXPECT_EQ(redo.second, history->GetRedoMenuLabel());

    command(wxID_REDO);
    EXPECT_EQ(state, 1);
}

TEST_F(DialogViewTest, TheEditorPageShowsTheSelectedElementAndTakesItsSettersUndoableChanges)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    wbPropertyEditor* editor = view->GetPropertyEditor();
    ASSERT_NE(editor, nullptr);
    wbProxy* dialog = m_document->GetElement();
    view->SelectDocument(m_document);
    EXPECT_EQ(editor->GetElement(), dialog);

    wxCommandProcessor* history = m_document->GetOrCreateHistory();
    history->ClearCommands();
    const wxString title = dialog->GetPropertyString(wxT("Title"));
    // The last argument asks for an undoable change. The history was cleared just before, so the
    // command found below comes from this setter.
    dialog->SetPropertyString(wxT("Title"), wxT("Changed"), true);
    EXPECT_EQ(dialog->GetPropertyString(wxT("Title")), wxT("Changed"));
    ASSERT_TRUE(history->CanUndo());
    EXPECT_TRUE(history->GetUndoMenuLabel().StartsWith(wxT("&Undo Change Title"))) << history->GetUndoMenuLabel();

    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    EXPECT_TRUE(view->ProcessEvent(undo));
    EXPECT_EQ(dialog->GetPropertyString(wxT("Title")), title);
}

TEST_F(DialogViewTest, UndoingTheInsertionOfTheShownElementEmptiesThePropertyEditor)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    wbProxy* dialog = m_document->GetElement();
    wbProxy* sizer = wbCreateElement(wxT("wbBoxSizerProxy"));
    ASSERT_NE(sizer, nullptr);
    sizer->InitialiseElement(dialog);
    ASSERT_TRUE(m_document->InsertElement(m_document, sizer));
    // Puts the new sizer in the property editor, which sets up the case: the element on show is
    // the one the undo takes out of the dialog.
    view->SelectDocument(GetElementDocument(sizer));
    wbPropertyEditor* editor = view->GetPropertyEditor();
    ASSERT_EQ(editor->GetElement(), sizer);

    wxCommandEvent undo(wxEVT_MENU, wxID_UNDO);
    EXPECT_TRUE(view->ProcessEvent(undo));
    // The editor has to let go of the element, or it would go on showing one that is no longer
    // part of the document.
    EXPECT_EQ(editor->GetElement(), nullptr);
    wxCommandEvent redo(wxEVT_MENU, wxID_REDO);
    // Checks that the redo is handled with the editor empty; what the editor shows afterwards is
    // left open.
    EXPECT_TRUE(view->ProcessEvent(redo));
}
}  // namespace
