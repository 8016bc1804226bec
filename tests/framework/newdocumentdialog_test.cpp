// The new-document dialog: every user-creatable description is listed, the
// parent follows the tree's selection and the box, and the manager is asked
// to make the chosen kind.
#include "dialogssupport.h"

#include "framework/doctemplate.h"
#include "framework/folderdocument.h"
#include "framework/newdocumentdialog.h"
#include "support/uisupport.h"

#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

using namespace fwtest;

namespace
{
// Drives the dialog in two ways: opened by the manager's ChooseNewDocumentKind and answered from a
// callback while it is up, or built directly on the stack and operated through its controls. Each
// test registers its templates and sets the project or selection before the dialog exists. What
// the dialog asks for is then read back from the recording manager, which keeps requests in
// m_newDocuments and help calls in m_helpTopics, and whose m_selected stands for the tree's
// selection.
class NewDocumentDialogTest : public DialogsTest
{
protected:
    // Registers a template with descriptions "<prefix> 0", "<prefix> 1", ...
    pmDocumentTemplate* AddKind(wxClassInfo* documentClass, const wxString& prefix, int count,
                                bool userCreatable = true)
    {
        // The type name comes from the prefix, so "Note" gives "note-document". The raw pointer is
        // returned so that tests can compare identities.
        pmDocumentTemplate* kind = new pmDocumentTemplate(
            documentClass, nullptr, wxEmptyString, prefix.Lower() + wxT("-document"),
            wxEmptyString, userCreatable);
        for (int i = 0; i < count; ++i)
            kind->SetDescription(wxString::Format(wxT("%s %d"), prefix, i), i);
        m_manager->AddTemplate(kind);
        return kind;
    }

    // A project "demo" with a folder holding a plain document.
    void MakeTree()
    {
        // The order matters: Add takes the project from the parent, so the root must exist before
        // the folder, and the folder before the plain document.
        m_project = MakeProject();
        m_folder = Add(new pmFolderDocument(wxT("Folder")), m_project->GetRootDocument());
        // In wxWidgets labels an ampersand marks a mnemonic, so this title shows whether the
        // parent message displays it literally.
        m_plain = Add(new pmDocument(wxT("Plain & simple")), m_folder);
    }

    // The parent must already belong to a project, which is handed on before the document is
    // linked in.
    pmDocument* Add(pmDocument* document, pmDocument* parent)
    {
        document->SetProject(parent->GetProject());
        parent->AddChild(document);
        return document;
    }

    // All three stay null until MakeTree runs; tests that don't call it must not use them.
    pmProject* m_project = nullptr;
    pmDocument* m_folder = nullptr;
    pmDocument* m_plain = nullptr;
};

void ToggleAsChild(pmNewDocumentDialog& dialog)
{
    wxCheckBox* box = dialog.GetAsChildCheckBox();
    // SetValue changes the box without sending an event, so the click's event is built by hand,
    // after the change, to carry the new state.
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    // The event is handled before this returns, so callers can check the parent and the message on
    // the next line.
    box->HandleWindowEvent(event);
}
}  // namespace

TEST_F(NewDocumentDialogTest, EveryUserCreatableDescriptionIsListedAndMadeUntitled)
{
    // Sixty descriptions from several templates, more than any fixed table
    // of fifty would hold; the hidden kind is left out.
    pmDocumentTemplate* notes = AddKind(wxCLASSINFO(pmDocument), wxT("Note"), 25);
    // Registered between two visible kinds, so listing it by mistake would shift every row from 25
    // on.
    AddKind(wxCLASSINFO(pmDataDocument), wxT("Hidden"), 5, false);
    pmDocumentTemplate* folders = AddKind(wxCLASSINFO(pmFolderDocument), wxT("Folder"), 20);
    pmDocumentTemplate* texts = AddKind(wxCLASSINFO(pmTextFolderDocument), wxT("Text"), 15);
    pmProject* project = MakeProject();

    wxArrayString expected;
    std::vector<pmDocumentTemplate*> expectedKinds;
    // The list is expected in order of registration: Note in rows 0 to 24, Folder in 25 to 44,
    // Text in 45 to 59. The template is repeated for each of its descriptions, so both arrays
    // share one index.
    for (const auto& group : {std::make_pair(notes, wxString(wxT("Note"))),
                              std::make_pair(folders, wxString(wxT("Folder"))),
                              std::make_pair(texts, wxString(wxT("Text")))})
        for (int i = 0; i < group.first->GetDescriptionCount(); ++i)
        {
            expected.Add(wxString::Format(wxT("%s %d"), group.second, i));
            expectedKinds.push_back(group.first);
        }
    ASSERT_EQ(expected.size(), 60u);

    pmDocument* made = nullptr;
    wxArrayString listed;
    int ordinarySelection = -1;
    {
        // The callback runs inside ChooseNewDocumentKind, so what it sees is copied to outer
        // variables and compared after the call.
        ModalDialogAnswerer answer([&](wxDialog* shown) {
            pmNewDocumentDialog* dialog = wxDynamicCast(shown, pmNewDocumentDialog);
            listed = dialog->GetKindList()->GetStrings();
            EXPECT_EQ(dialog->GetKinds(), expectedKinds);
            // Read before the test moves the selection, to catch the row the dialog preselects.
            ordinarySelection = dialog->GetKindList()->GetSelection();
            // Row 52 lies past 25 notes and 20 folders: 52 - 45 = 7, hence "Text 7" below.
            // SetSelection sends no event, so the choice has to come from the list itself.
            dialog->GetKindList()->SetSelection(52);
            PressButton(dialog, wxID_OK);
            return dialog->GetReturnCode();
        });
        made = m_manager->ChooseNewDocumentKind(nullptr, wxT("the argument"));
        EXPECT_EQ(answer.Count(), 1);
    }
    EXPECT_EQ(listed, expected);
    EXPECT_EQ(ordinarySelection, 0);

    // An assertion that stops the test, because the next line refers to element 0.
    ASSERT_EQ(m_manager->m_newDocuments.size(), 1u);
    const DialogRecordingManager::NewDocumentCall& call = m_manager->m_newDocuments[0];
    EXPECT_EQ(call.title, wxT("Untitled"));
    EXPECT_EQ(call.documentClass, wxCLASSINFO(pmTextFolderDocument));
    EXPECT_EQ(call.description, wxT("Text 7"));
    EXPECT_EQ(call.argument, wxT("the argument"));
    // Nothing selected, one project open: under its root.
    EXPECT_EQ(call.parent, project->GetRootDocument());
    EXPECT_EQ(made, call.made);
}

TEST_F(NewDocumentDialogTest, TheParentFollowsTheSelectionAndTheBox)
{
    AddKind(wxCLASSINFO(pmDocument), wxT("Note"), 1);
    MakeTree();
    struct Case
    {
        const char* name;
        pmDocument* selected;
        bool ticked;             // at the start
        pmDocument* parent;      // with the box as it starts
        pmDocument* toggled;     // after a click on the box
    };
    pmDocument* root = m_project->GetRootDocument();
    // Ticked means under the selected document, unticked means beside it. The folder starts ticked
    // and moves to the root when unticked; the root has nothing above it, so both states give the
    // root.
    const Case cases[] = {
        {"plain document", m_plain, false, m_folder, m_plain},
        {"folder", m_folder, true, m_folder, root},
        {"project root", root, true, root, root},
        {"nothing", nullptr, false, root, root},
    };
    auto message = [](pmDocument* parent) {
        return wxT("Document will be created as a child of ") + parent->GetDisplayTitle();
    };
    for (const Case& c : cases)
    {
        // Set before the dialog is built, since the checks start right after construction. A new
        // dialog per case keeps one toggle from affecting the next.
        m_manager->m_selected = c.selected;
        pmNewDocumentDialog dialog(nullptr, m_manager);
        EXPECT_EQ(dialog.GetTitle(), wxT("New Document")) << c.name;
        EXPECT_EQ(dialog.GetAsChildCheckBox()->GetValue(), c.ticked) << c.name;
        EXPECT_EQ(dialog.GetParentDocument(), c.parent) << c.name;
        EXPECT_EQ(dialog.GetParentMessage()->GetLabelText(), message(c.parent)) << c.name;
        // The message changes with the box, at once.
        ToggleAsChild(dialog);
        EXPECT_EQ(dialog.GetParentDocument(), c.toggled) << c.name;
        EXPECT_EQ(dialog.GetParentMessage()->GetLabelText(), message(c.toggled)) << c.name;
    }
    // The table builds its texts with the same GetDisplayTitle call, so one literal pins the
    // wording and the root's title, "demo".
    EXPECT_EQ(message(root), wxT("Document will be created as a child of demo"));

    // A title given is the title the manager gets.
    m_manager->m_selected = m_plain;
    pmNewDocumentDialog dialog(nullptr, m_manager);
    // The plain document starts unticked, so this moves the parent from the folder to the document
    // itself, as checked at the end.
    ToggleAsChild(dialog);
    dialog.GetTitleCtrl()->ChangeValue(wxT("Minutes"));
    // OK and CreateDocument together must lead to a single request to the manager.
    PressButton(&dialog, wxID_OK);
    ASSERT_NE(dialog.CreateDocument(wxEmptyString), nullptr);
    ASSERT_EQ(m_manager->m_newDocuments.size(), 1u);
    EXPECT_EQ(m_manager->m_newDocuments[0].title, wxT("Minutes"));
    EXPECT_EQ(m_manager->m_newDocuments[0].parent, m_plain);
}

TEST_F(NewDocumentDialogTest, WithoutAProjectOkAsksForAParentAndMakesNothing)
{
    AddKind(wxCLASSINFO(pmDocument), wxT("Note"), 1);
    // In place before the dialog opens, so the message box raised by OK gets its answer.
    ScriptedAnswerer answers({wxOK});
    ModalDialogAnswerer answer([&](wxDialog* shown) {
        pmNewDocumentDialog* dialog = wxDynamicCast(shown, pmNewDocumentDialog);
        EXPECT_EQ(dialog->GetParentMessage()->GetLabelText(),
                  wxT("Could not find a suitable parent."));
        EXPECT_EQ(dialog->GetParentDocument(), nullptr);
        PressButton(dialog, wxID_OK);
        return dialog->GetReturnCode();
    });
    EXPECT_EQ(m_manager->ChooseNewDocumentKind(nullptr, wxEmptyString), nullptr);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Please select a parent document first."));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("New document"));
    EXPECT_TRUE(m_manager->m_newDocuments.empty());
}

TEST_F(NewDocumentDialogTest, CancelChoosesNothingAndHelpNamesTheDialog)
{
    AddKind(wxCLASSINFO(pmDocument), wxT("Note"), 1);
    MakeTree();
    pmNewDocumentDialog dialog(nullptr, m_manager);
    dialog.Show();
    PressButton(&dialog, wxID_HELP);
    EXPECT_EQ(m_manager->m_helpTopics, std::vector<wxString>{wxT("New document")});
    EXPECT_TRUE(dialog.IsShown());
    PressButton(&dialog, wxID_CANCEL);
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_CANCEL);
    // After Cancel no template counts as chosen, although one kind was on offer.
    EXPECT_EQ(dialog.GetChosenTemplate(), nullptr);

    // Through the manager, Cancel makes nothing.
    ModalDialogAnswerer answer([](wxDialog* shown) {
        PressButton(shown, wxID_CANCEL);
        return shown->GetReturnCode();
    });
    EXPECT_EQ(m_manager->ChooseNewDocumentKind(nullptr, wxEmptyString), nullptr);
    EXPECT_TRUE(m_manager->m_newDocuments.empty());
}

TEST_F(NewDocumentDialogTest, CtrlEnterInTheTitleConfirmsLikeOk)
{
    pmDocumentTemplate* notes = AddKind(wxCLASSINFO(pmDocument), wxT("Note"), 1);
    MakeTree();
    pmNewDocumentDialog dialog(nullptr, m_manager);
    // Simulated keys go to whichever window has the focus, so this dialog must really be on
    // screen.
    dialog.Show();

    // The display is shared with other test programs whose windows may take
    // the keyboard focus at any moment; try again until the key reaches us.
    wxUIActionSimulator sim;
    for (int attempt = 0; attempt < 8 && dialog.IsShown(); ++attempt)
    {
        dialog.Raise();
        dialog.GetTitleCtrl()->SetFocus();
        RunEventsUntil([&] { return dialog.IsActive(); }, 1000);
        RunEventsFor(50);
        sim.Char(WXK_RETURN, wxMOD_CONTROL);
        // The key arrives only while events are processed; a hidden dialog is the sign that it
        // did, and ends the loop.
        RunEventsUntil([&] { return !dialog.IsShown(); }, 1000);
    }
    // The loop also ends after eight vain attempts, so this check tells success from giving up.
    EXPECT_FALSE(dialog.IsShown());
    EXPECT_EQ(dialog.GetReturnCode(), wxID_OK);
    EXPECT_EQ(dialog.GetChosenTemplate(), notes);
}
