// The design module's element commands: adding an element where the user
// asks, starting new designs, and replacing an element by another kind.
#include "app/designmodulefixture.h"

#include <wx/cmdproc.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/treectrl.h>

#include <initializer_list>
#include <set>

#include "app/commands/elementcommands.h"
#include "app/project/projecthooks.h"
#include "build/configdocument.h"
#include "editor/editorservices.h"
#include "framework/doctemplate.h"
#include "framework/folderdocument.h"
#include "framework/view.h"
#include "model/propertynames.h"
#include "support/testsupport.h"

namespace
{
// Kind numbers of the elements the tests add. The same number is a kind for AddElement, an answer
// from the chooser and the id of the Element menu's command.
const int kButton = 1300;
const int kComboBox = 1302;

// Fixture for adding and replacing elements. Each test starts with a dialog design whose sizer
// holds a choice and then a text, selects a document to say where a command acts, and calls the
// module or sends an event to m_elements. Results are read from the order of the sizer's children
// and the design's history.
class ElementCommands : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_design = AddDialogDesign();
        ASSERT_NE(m_sizer, nullptr);
        ASSERT_NE(m_choice, nullptr);
        ASSERT_NE(m_text, nullptr);
    }
    void TearDown() override
    {
        // The chooser and the image source are set through free functions and outlive the test
        // object, while the lambdas given to them refer to a test's locals. They are cleared so
        // that a later test cannot call into a finished one.
        wbSetElementKindChooser(nullptr);
        wbSetWizardImageSource(nullptr);
        DesignModuleTest::TearDown();
    }

    wbDialogDocument* m_design = nullptr;
};

// Class names in child order, so comparing the whole list checks both the kind and the position of
// an added element.
std::vector<wxString> ChildClasses(wbProxy* parent)
{
    std::vector<wxString> classes;
    for (wbProxy* child : parent->GetChildren())
        classes.push_back(child->GetClassInfo()->GetClassName());
    return classes;
}

TEST_F(ElementCommands, AddElementPutsAButtonWhereTheModeSaysAsOneUndoableStep)
{
    const wxString choice = wxT("wbChoiceProxy");
    const wxString text = wxT("wbStaticTextProxy");
    const wxString button = wxT("wbButtonProxy");
    // One way of adding: what is selected, the mode, and the sizer's children expected afterwards.
    // The label names the case in a failure message.
    struct Case
    {
        const char* label;
        int mode;
        wbProxy* selected;
        std::vector<wxString> expected;
    };
    const Case cases[] = {
        {"add: into the selected document's root", wbADD_AT_SELECTION, m_sizer,
         {choice, text, button}},
        {"after the choice", wbADD_AFTER, m_choice, {choice, button, text}},
        {"after the last element", wbADD_AFTER, m_text, {choice, text, button}},
        {"before the text", wbADD_BEFORE, m_text, {choice, button, text}},
        {"before the first element", wbADD_BEFORE, m_choice, {button, choice, text}},
        {"as a child of the sizer", wbADD_AS_CHILD, m_sizer, {choice, text, button}},
        // The design itself is laid out by its sizer: a control added to it
        // goes there, not over the first control at the window's corner.
        {"as a child of the design", wbADD_AS_CHILD, m_design->GetElement(), {choice, text, button}},
        {"add with the design selected", wbADD_AT_SELECTION, m_design->GetElement(), {choice, text, button}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        Select(c.selected->GetDocument());
        // The position comes from the mode and the selection together. With the text selected,
        // "before" gives choice, button, text, and "after" gives choice, text, button.
        wbProxy* added = m_module->AddElement(kButton, c.mode, true);
        ASSERT_NE(added, nullptr);
        EXPECT_EQ(ChildClasses(m_sizer), c.expected);
        // The parent is the sizer in each case, even where the design's own element was selected.
        EXPECT_EQ(added->GetParent(), m_sizer);
        EXPECT_NE(added->GetDocument(), nullptr);
        EXPECT_EQ(LastStep(m_design), wxT("Insert ") + added->GetLabel());
        // The new-element flag is down again.
        EXPECT_FALSE(GetNewElementFlag());
        // One undo has to take the whole insertion back. The next case also depends on it, since
        // its expected order starts again from choice and text.
        ASSERT_TRUE(m_design->GetHistory()->Undo());
        EXPECT_EQ(ChildClasses(m_sizer), (std::vector<wxString>{choice, text}));
    }
}

TEST_F(ElementCommands, AddElementAnswersNullWhenNothingWasAdded)
{
    // A standard button sizer holds nothing of the user's, and a design
    // whose root it is has no element around it to take the button.
    auto* buttons = new wbDialogDocument(wxT("Buttons"));
    m_windows->AddChild(buttons);
    buttons->SetProject(m_project);
    // The button sizer is made without a parent and is itself the root of this design.
    buttons->SetElement(fwtest::MakeElement(wxT("wbStdDialogButtonSizerProxy"), nullptr));
    m_manager->AddDocumentToTree(buttons, m_windows);
    Select(buttons);
    EXPECT_EQ(m_module->AddElement(kButton, wbADD_AS_CHILD, true), nullptr);
    EXPECT_EQ(buttons->GetElement()->GetChildCount(), 0u);

    // No element document selected, no kind, or a top-level design with no
    // design around it for a sibling.
    Select(m_windows);
    EXPECT_EQ(m_module->AddElement(kButton, wbADD_AT_SELECTION, true), nullptr);
    Select(m_design);
    // The kind -1 means that no kind was chosen, the same value the chooser gives when it is
    // cancelled.
    EXPECT_EQ(m_module->AddElement(-1, wbADD_AT_SELECTION, true), nullptr);
    EXPECT_EQ(m_module->AddElement(kButton, wbADD_AFTER, true), nullptr);
    EXPECT_EQ(m_sizer->GetChildCount(), 2u);
    // A failed add must also leave the flag down, or a later add would start with it raised.
    EXPECT_FALSE(GetNewElementFlag());
}

TEST_F(ElementCommands, ThePaletteAddsThroughTheModule)
{
    Select(m_choice->GetDocument());
    // The palette's route goes through the editor services. Added after the choice, the button
    // gets index 1 and the text moves to index 2.
    EXPECT_TRUE(wbGetEditorServices().AddElement(kButton, wbADD_AFTER));
    EXPECT_EQ(m_sizer->GetChild(1)->GetClassInfo()->GetClassName(), wxString(wxT("wbButtonProxy")));
    // An Element menu command adds into the insertion document.
    Select(m_sizer->GetDocument());
    wxCommandEvent command(wxEVT_MENU, kComboBox);
    // The menu's route sends the kind as the command id. The sizer is selected and already holds
    // three children, so the combo box becomes the fourth, at index 3.
    EXPECT_TRUE(m_elements->ProcessEvent(command));
    EXPECT_EQ(m_sizer->GetChildCount(), 4u);
    EXPECT_EQ(m_sizer->GetChild(3)->GetClassInfo()->GetClassName(), wxString(wxT("wbComboBoxProxy")));
}

TEST_F(ElementCommands, AManagedWindowKindStartsANewDesignInsteadOfInserting)
{
    // Answers the questions about the new element with the defaults instead of asking the user,
    // which gives the class and file names checked below.
    wbSetNewElementAsker(&wbAnswerNewElementWithDefaults);
    Select(m_text->GetDocument());
    const size_t designs = m_windows->GetChildren().size();
    // For an ordinary control this mode would insert before the selected text. A dialog cannot go
    // into the sizer, so the sizer keeps its two children and the windows folder gains a document.
    wbProxy* made = m_module->AddElement(wbKIND_DIALOG, wbADD_BEFORE, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(m_sizer->GetChildCount(), 2u);
    ASSERT_EQ(m_windows->GetChildren().size(), designs + 1);
    auto* document = wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
    ASSERT_NE(document, nullptr);
    // The element returned is the root of the new design, so callers can work on it directly.
    EXPECT_EQ(document->GetElement(), made);
    EXPECT_TRUE(made->IsKindOfClass(wxT("wbDialogProxy")));
    EXPECT_EQ(made->GetPropertyString(wbPROP_CLASS), wxT("MyDialog"));
    EXPECT_EQ(made->GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME), wxT("mydialog.cpp"));
    EXPECT_FALSE(wbGetNewElementAsk());
    EXPECT_TRUE(m_project->IsModified());

    // The Element menu's "Add &Dialog" does the same; the name is free
    // again with a number.
    wxCommandEvent command(wxEVT_MENU, wbKIND_DIALOG);
    EXPECT_TRUE(m_elements->ProcessEvent(command));
    ASSERT_EQ(m_windows->GetChildren().size(), designs + 2);
    // MyDialog is taken by the design made above, so the second one gets the first free number, 2.
    EXPECT_EQ(m_windows->GetChildren().back()->GetTitle(), wxT("MyDialog2"));

    // Cancelled details leave no design.
    wbSetNewElementAsker([](int, const wxString&, const wxString&, wxWindow*, wbNewElementAnswers&) {
        return false;
    });
    // The asker's false means the user cancelled, and the count shows that no half-made document
    // stays in the folder.
    EXPECT_EQ(m_module->AddElement(wbKIND_DIALOG, wbADD_BEFORE, true), nullptr);
    EXPECT_EQ(m_windows->GetChildren().size(), designs + 2);
}

TEST_F(ElementCommands, ReplacingAChoiceByAComboBoxKeepsWhatTheyShareAndUndoes)
{
    m_choice->SetPropertyString(wbPROP_ID_NAME, wxT("ID_PICK"));
    m_choice->SetPropertyLong(wbPROP_STRETCH_FACTOR, 1);
    m_choice->SetPropertyLong(wbPROP_BORDER, 9);
    // The id name, stretch factor and border mean the same for both kinds and are carried over.
    // The class names the choice's own window class, so the combo box must not take it.
    m_choice->SetPropertyString(wbPROP_CLASS, wxT("wxPickChoice"));
    std::vector<wbElementKindRequest> requests;
    wbSetElementKindChooser([&requests](const wbElementKindRequest& request) {
        requests.push_back(request);
        return kComboBox;
    });
    // The document outlives the swap: the new element takes it over, and undo gives it back to the
    // choice.
    pmDocument* choiceDocument = m_choice->GetDocument();
    // Read before the swap, because the step is named after the element that was replaced, not the
    // one that took its place.
    const wxString choiceLabel = m_choice->GetLabel();
    Select(choiceDocument);
    wxCommandEvent command(wxEVT_MENU, wbID_REPLACE_ELEMENT);
    EXPECT_TRUE(m_elements->ProcessEvent(command));

    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].m_caption, wxT("Replace the current element"));
    EXPECT_EQ(requests[0].m_appKind, wxT("Standard"));
    EXPECT_EQ(requests[0].m_size, wxSize(400, 300));
    EXPECT_EQ(requests[0].m_listOption, 3);
    // The cast gives both sides of the comparison the same type, long.
    EXPECT_EQ(requests[0].m_style, long(wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER));

    wbProxy* combo = m_sizer->GetChild(0);
    ASSERT_TRUE(combo->IsKindOfClass(wxT("wbComboBoxProxy")));
    EXPECT_EQ(combo->GetDocument(), choiceDocument);
    EXPECT_EQ(combo->GetPropertyString(wbPROP_ID_NAME), wxT("ID_PICK"));
    EXPECT_EQ(combo->GetPropertyLong(wbPROP_STRETCH_FACTOR), 1);
    EXPECT_EQ(combo->GetPropertyLong(wbPROP_BORDER), 9);
    EXPECT_NE(combo->GetPropertyString(wbPROP_CLASS), wxT("wxPickChoice"));
    EXPECT_EQ(LastStep(m_design), wxT("Replace ") + choiceLabel);

    ASSERT_TRUE(m_design->GetHistory()->Undo());
    wbProxy* restored = m_sizer->GetChild(0);
    // Undo brings back the very same object and not a copy, so the history has to keep the
    // replaced element alive and a pointer to it is good again after undo.
    EXPECT_EQ(restored, m_choice);
    EXPECT_EQ(restored->GetDocument(), choiceDocument);
    EXPECT_EQ(restored->GetPropertyString(wbPROP_CLASS), wxT("wxPickChoice"));
    EXPECT_EQ(m_sizer->GetChildCount(), 2u);
}

TEST_F(ElementCommands, ReplaceDoesNothingOutsideADesignsElements)
{
    int asked = 0;
    // Counts the calls, so the test can tell a command that stops early from one that asks and
    // then ignores the answer.
    wbSetElementKindChooser([&asked](const wbElementKindRequest&) {
        ++asked;
        return kComboBox;
    });
    // The design itself, a folder, and nothing selected.
    for (pmDocument* selected : {static_cast<pmDocument*>(m_design), m_windows})
    {
        Select(selected);
        m_module->ReplaceElement();
    }
    // Clears the selection in the project tree, which leaves the command with no element to act
    // on.
    m_manager->GetOpenProjects().GetProjectTree()->UnselectAll();
    m_module->ReplaceElement();
    // In all three cases the command gives up before asking, so the user does not choose a kind
    // for nothing.
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(m_design->GetElement()->GetClassInfo()->GetClassName(), wxString(wxT("wbDialogProxy")));

    // A chooser that answers no kind changes nothing.
    wbSetElementKindChooser([](const wbElementKindRequest&) { return -1; });
    Select(m_choice->GetDocument());
    m_module->ReplaceElement();
    // The same object is still in place, so a cancelled choice did not swap in a new element of
    // the same kind either.
    EXPECT_EQ(m_sizer->GetChild(0), m_choice);
}

TEST_F(ElementCommands, TheElementCommandsAreEnabledInsideTheWindowsFolder)
{
    pmDocument* sources = FolderOf(m_project, wxT("Sources"));
    ASSERT_NE(sources, nullptr);
    // Each document is paired with whether the commands are enabled on it. The folder, a design
    // and an element inside it count as inside; the sources folder does not.
    const std::pair<pmDocument*, bool> cases[] = {
        {m_windows, true}, {m_design, true}, {m_choice->GetDocument(), true}, {sources, false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.first->GetTitle());
        Select(c.first);
        for (int id : std::initializer_list<int>{wbID_ADD_ELEMENT, wbID_REPLACE_ELEMENT})
        {
            wxUpdateUIEvent update(id);
            // The result must be true even where the command is disabled: it shows that the
            // handler answered, and that the disabled state is not just an unhandled event.
            EXPECT_TRUE(m_elements->ProcessEvent(update));
            EXPECT_EQ(update.GetEnabled(), c.second);
        }
    }
}

// An application element stand-in: the application kind's own element
// class comes with its subsystem.
class AppElement : public wbProxy
{
public:
    wbProxy* Clone() const override { return new AppElement; }
    std::uint64_t GetKindTraits() const override { return wbTRAIT_APP; }
    // Only takes the element out of its parent, if it has one. It does not delete it, and the flag
    // makes no difference here.
    void Detach(bool) override
    {
        if (m_parent)
            m_parent->RemoveChild(this);
    }
    // There is no live window behind this element, so its rectangle is empty.
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
};

TEST_F(ElementCommands, OnlyOneApplicationElementStandsInTheWindowsFolder)
{
    wbSetNewElementAsker(&wbAnswerNewElementWithDefaults);
    auto* app = new wbDialogDocument(wxT("App"));
    app->SetProject(m_project);
    app->SetElement(new AppElement);
    auto* folder = new pmHTMLFolderDocument(wxT("Mine"));
    folder->SetProject(m_project);
    m_windows->AddChild(folder);
    // The application design goes one level down, in a folder that itself stands in the windows
    // folder.
    folder->AddChild(app);
    m_manager->AddDocumentToTree(folder, m_windows);
    Select(m_design);
    // Inside a folder of the user's it does not count: the command goes on
    // to make one.
    {
        // An answer is scripted although no question is expected. If the refusal message did
        // appear, the check on Asked would report it.
        fwtest::ScriptedAnswerer answers({wxOK});
        wxCommandEvent command(wxEVT_MENU, wbKIND_APPLICATION);
        EXPECT_TRUE(m_elements->ProcessEvent(command));
        EXPECT_TRUE(answers.Asked().empty());
        wbProxy* made = FindAppProxy(m_project);
        ASSERT_NE(made, nullptr);
        // The element found must be the new one, not the one inside the user's folder.
        EXPECT_NE(made, app->GetElement());
    }
    folder->RemoveChild(app);
    // Now the same document stands directly in the windows folder, where it counts.
    m_windows->AddChild(app);
    {
        fwtest::ScriptedAnswerer answers({wxOK});
        m_module->NewApplicationElement();
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message,
                  wxT("Sorry, there is already an application class element in this project."));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("New Application Element"));
    }
    // Neither the run that made an element nor the refused one may leave a flag raised for the
    // next command.
    EXPECT_FALSE(GetNewElementFlag());
    EXPECT_FALSE(wbGetNewElementAsk());
}

// A stand-in for the image document kind.
class WizardImageDocument : public pmDocument
{
public:
    bool CanHaveChildren() const override { return false; }
    // Gives the class the run-time information that the document template below is built with.
    wxDECLARE_DYNAMIC_CLASS(WizardImageDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(WizardImageDocument, pmDocument);

// The names of the private folders new wizards' pictures pass through.
std::set<wxString> WizardTempFolders()
{
    // A set, so that comparing two listings does not depend on the order in which the directory
    // returns its entries.
    std::set<wxString> found;
    wxDir temp(wxFileName::GetTempDir());
    wxString name;
    for (bool more = temp.GetFirst(&name, wxT("formwrighter-*"), wxDIR_DIRS); more;
         more = temp.GetNext(&name))
        found.insert(name);
    return found;
}

TEST_F(ElementCommands, ANewWizardsPictureIsCopiedOnceWithoutLeavingFilesBehind)
{
    if (!m_manager->FindTemplateByTypeName(wxT("image-document")))
        m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(WizardImageDocument), nullptr,
                                                      wxT("Image"), wxT("image-document"),
                                                      wxT("png"), true));
    int loads = 0;
    wbSetWizardImageSource([&loads](wxImage& image) {
        ++loads;
        image = wxImage(8, 8);
        return true;
    });
    // The listing is compared with a later one instead of being expected empty, since other runs
    // may have left folders of their own in the temporary directory.
    const std::set<wxString> before = WizardTempFolders();
    const wxString name = PrepareWizardImage(m_project);
    EXPECT_EQ(name, wxT("wizard.png"));
    EXPECT_TRUE(wxFileExists(m_project->GetDataFolder() + wxT("/wizard.png")));
    EXPECT_EQ(WizardTempFolders(), before);
    pmDocument* images = FolderOf(m_project, wxT("Images"));
    // An ASSERT, because the lines below use the first image document without checking again.
    ASSERT_EQ(images->GetChildren().size(), 1u);

    // A project that has the picture (in any case) takes no second copy,
    // and names the file as it is.
    images->GetChildren()[0]->SetFilename(wxT("WIZARD.PNG"));
    // The document was renamed to upper case, yet it still matches wizard.png. The answer is the
    // document's own spelling, so the name agrees with the project.
    EXPECT_EQ(PrepareWizardImage(m_project), wxT("WIZARD.PNG"));
    EXPECT_EQ(images->GetChildren().size(), 1u);
    // The picture was loaded once, by the first call. The second found it in the project and never
    // asked the source.
    EXPECT_EQ(loads, 1);

    // Without a picture the wizard has none, rather than the name of a
    // file that is nowhere.
    images->GetChildren()[0]->SetFilename(wxT("other.png"));
    wbSetWizardImageSource([](wxImage&) { return false; });
    // With the only image renamed to other.png the project no longer has the picture, so the
    // source is asked. It fails, and the result is an empty name with no document added.
    EXPECT_EQ(PrepareWizardImage(m_project), wxString());
    EXPECT_EQ(images->GetChildren().size(), 1u);
}
}  // namespace
