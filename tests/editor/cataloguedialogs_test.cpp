// The dialogs of the element catalogue: deriving a class of its own for a
// new element, and reading a kind's description with its help links.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/textctrl.h>

#include "base/ui/htmlwindow.h"
#include "cataloguefixture.h"
#include "editor/derivedclassdialog.h"
#include "editor/descriptiondialog.h"
#include "editor/editorwindow.h"
#include "model/modelservices.h"
#include "support/testsupport.h"
#include "toolkit/elementdescription.h"

namespace
{
// Fixture for the derivation dialog. Its helpers find controls by window ID and drive them with
// events made by hand, so a dialog from Make() is tested without a modal loop. Such a dialog is
// allocated with new, and each test that makes one ends its use with Destroy().
class DerivationDialogTest : public fwtest::CatalogueTest
{
protected:
    wbElementDerivationDialog* Make()
    {
        // Created in two steps, so that the base class is set before the controls exist and are
        // filled. InitDialog() does by hand what showing the dialog would do first; without it the
        // controls would not take the dialog's starting values.
        auto* dialog = new wbElementDerivationDialog;
        dialog->SetBaseClass(wxT("wxPanel"));
        dialog->Create(Frame(), wxID_ANY, wxT("New wxPanel"));
        dialog->InitDialog();
        return dialog;
    }
    template <class T>
    static T* Control(wxWindow* dialog, int id)
    {
        // Gives null when the dialog has no window of this ID or the window is of another class.
        // The callers use the result unchecked, so the ID and T must match.
        return wxDynamicCast(dialog->FindWindow(id), T);
    }
    static wxTextCtrl* Text(wxWindow* dialog, int id) { return Control<wxTextCtrl>(dialog, id); }
    static wxCheckBox* Check(wxWindow* dialog, int id) { return Control<wxCheckBox>(dialog, id); }

    // Presses OK; an accepted dialog takes the values of its controls.
    static void PressOK(wxDialog* dialog)
    {
        wxCommandEvent press(wxEVT_BUTTON, wxID_OK);
        // The event goes to the button itself and, as a command event, travels up to the dialog,
        // so the dialog's own OK handling runs as after a click.
        press.SetEventObject(dialog->FindWindow(wxID_OK));
        dialog->FindWindow(wxID_OK)->HandleWindowEvent(press);
    }
};

TEST_F(DerivationDialogTest, TheClassNameNamesTheFiles)
{
    const struct
    {
        bool preserveCase;
        const char* implementation;
        const char* header;
    } cases[] = {{false, "mypanel.cpp", "mypanel.h"}, {true, "MyPanel.cpp", "MyPanel.h"}};
    for (const auto& c : cases)
    {
        // Written before Make(), so that the setting holds from the dialog's first moment. For
        // "MyPanel", false gives "mypanel.cpp" and true keeps "MyPanel.cpp".
        m_manager->WriteConfigBool(wbSETTING_PRESERVE_FILENAME_CASE, c.preserveCase);
        wbElementDerivationDialog* dialog = Make();
        EXPECT_EQ(Text(dialog, wbID_DERIVATION_BASE_CLASS)->GetValue(), wxT("wxPanel"));
        EXPECT_FALSE(Text(dialog, wbID_DERIVATION_BASE_CLASS)->IsEditable());
        // SetValue() sends a text event as typing does, and the filenames follow from it.
        // ChangeValue() would send none and leave them as they were.
        Text(dialog, wbID_DERIVATION_CLASS_NAME)->SetValue(wxT("MyPanel"));
        EXPECT_EQ(Text(dialog, wbID_DERIVATION_IMPLEMENTATION_FILENAME)->GetValue(), c.implementation);
        EXPECT_EQ(Text(dialog, wbID_DERIVATION_HEADER_FILENAME)->GetValue(), c.header);
        // Erasing the name leaves the files as they were.
        Text(dialog, wbID_DERIVATION_CLASS_NAME)->SetValue(wxEmptyString);
        EXPECT_EQ(Text(dialog, wbID_DERIVATION_HEADER_FILENAME)->GetValue(), c.header);
        dialog->Destroy();
    }
    // No class name gives no filename at all, rather than a bare ".h".
    EXPECT_EQ(wbElementDerivationDialog::MakeFilename(wxEmptyString, wxT("h")), wxEmptyString);
}

// The name is checked before the files: the second row lacks both and gets the message about the
// class. Missing filenames matter only while the box for separate files is ticked, which is why
// "MyPanel" without files passes when it is not.
TEST_F(DerivationDialogTest, OKChecksTheNameAndTheFilesBeforeItAccepts)
{
    const wxString noClass = wxT("Please supply a class name.");
    const wxString noFiles = wxT("Please supply both filenames.");
    const struct
    {
        const char* name;
        const char* implementation;
        const char* header;
        bool separate;
        bool external;
        wxString message;   // empty: accepted
    } cases[] = {
        {"", "a.cpp", "a.h", true, false, noClass},
        {"", "", "", false, false, noClass},
        {"MyPanel", "", "mypanel.h", true, false, noFiles},
        {"MyPanel", "mypanel.cpp", "", true, false, noFiles},
        // The check follows the box even while the external one disables it.
        {"MyPanel", "", "", true, true, noFiles},
        {"MyPanel", "", "", false, false, wxString()},
        {"MyPanel", "p.cpp", "p.h", true, false, wxString()},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.name) + "|" + c.implementation + "|" + c.header);
        wbElementDerivationDialog* dialog = Make();
        // ChangeValue() sends no text event here on purpose: SetValue() would derive "mypanel.cpp"
        // and "mypanel.h" from the name, which the rows with an empty filename must not have.
        Text(dialog, wbID_DERIVATION_CLASS_NAME)->ChangeValue(c.name);
        Text(dialog, wbID_DERIVATION_IMPLEMENTATION_FILENAME)->ChangeValue(c.implementation);
        Text(dialog, wbID_DERIVATION_HEADER_FILENAME)->ChangeValue(c.header);
        Check(dialog, wbID_DERIVATION_SEPARATE_FILES)->SetValue(c.separate);
        Check(dialog, wbID_DERIVATION_EXTERNAL)->SetValue(c.external);
        // Must be in place before the press, because it answers the message box that a refused OK
        // opens and records the text, caption and style.
        fwtest::ScriptedAnswerer answers({}, wxOK);
        PressOK(dialog);
        if (c.message.empty())
        {
            EXPECT_TRUE(answers.Asked().empty());
            EXPECT_EQ(dialog->GetDerivedClassName(), c.name);
            EXPECT_EQ(dialog->GetImplementationFilename(), c.implementation);
            EXPECT_EQ(dialog->GetSeparateFiles(), c.separate);
        }
        else
        {
            ASSERT_EQ(answers.Asked().size(), 1u);
            EXPECT_EQ(answers.Asked()[0].message, c.message);
            EXPECT_EQ(answers.Asked()[0].caption, wxT("Element Derivation"));
            EXPECT_TRUE(answers.Asked()[0].style & wxICON_EXCLAMATION);
            // A refused OK leaves the stored values as they were before the press. The second row
            // unticks the box, yet the getter still says true, and "MyPanel" in the control has
            // not become the derived name.
            EXPECT_TRUE(dialog->GetSeparateFiles());
            EXPECT_EQ(dialog->GetDerivedClassName(), wxEmptyString);
        }
        dialog->Destroy();
    }
}

// The external box overrules the other one: in the last row separate files stay ticked, but that
// box and both filenames are disabled. Without it, the filenames follow the tick and the box
// itself stays enabled.
TEST_F(DerivationDialogTest, AnExternalImplementationDisablesTheFileChoices)
{
    const struct
    {
        bool external;
        bool separate;
        bool separateEnabled;
        bool filesEnabled;
    } cases[] = {{false, true, true, true}, {false, false, true, false}, {true, true, false, false}};
    for (const auto& c : cases)
    {
        wbElementDerivationDialog* dialog = Make();
        Check(dialog, wbID_DERIVATION_EXTERNAL)->SetValue(c.external);
        Check(dialog, wbID_DERIVATION_SEPARATE_FILES)->SetValue(c.separate);
        // Setting a checkbox from code does not enable or disable its neighbours. That is done by
        // update events, normally sent in idle time, so they are sent here for the dialog and all
        // its children.
        dialog->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        EXPECT_EQ(dialog->FindWindow(wbID_DERIVATION_SEPARATE_FILES)->IsEnabled(), c.separateEnabled);
        EXPECT_EQ(dialog->FindWindow(wbID_DERIVATION_IMPLEMENTATION_FILENAME)->IsEnabled(), c.filesEnabled);
        EXPECT_EQ(dialog->FindWindow(wbID_DERIVATION_HEADER_FILENAME)->IsEnabled(), c.filesEnabled);
        dialog->Destroy();
    }
}

TEST_F(DerivationDialogTest, TheRunCopiesTheAnswersOrChangesNothing)
{
    const struct
    {
        int ending;
        bool accepted;
    } cases[] = {{wxID_OK, true}, {wxID_CANCEL, false}};
    for (const auto& c : cases)
    {
        wxString caption, baseClass;
        fwtest::ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            // What showing it does first.
            dialog->InitDialog();
            caption = dialog->GetTitle();
            baseClass = Text(dialog, wbID_DERIVATION_BASE_CLASS)->GetValue();
            Text(dialog, wbID_DERIVATION_CLASS_NAME)->SetValue(wxT("MyPanel"));
            Check(dialog, wbID_DERIVATION_EXTERNAL)->SetValue(true);
            // The callback returns an ending without pressing OK, so the controls are read by
            // hand. This also happens before Cancel: the dialog then holds "MyPanel", and an empty
            // choice shows that the run itself held the values back.
            dialog->TransferDataFromWindow();
            return c.ending;
        });
        wbDerivedClassChoice choice;
        EXPECT_EQ(wbRunElementDerivationDialog(wxT("wxPanel"), Frame(), wxT("New wxPanel"), choice), c.accepted);
        EXPECT_EQ(answerer.Count(), 1);
        EXPECT_EQ(caption, wxT("New wxPanel"));
        EXPECT_EQ(baseClass, wxT("wxPanel"));
        EXPECT_EQ(choice.m_className, c.accepted ? wxT("MyPanel") : wxT(""));
        // The fixture's settings start empty, so the filename case is not preserved and "MyPanel"
        // becomes "mypanel.h".
        EXPECT_EQ(choice.m_headerFilename, c.accepted ? wxT("mypanel.h") : wxT(""));
        EXPECT_EQ(choice.m_implementationFilename, c.accepted ? wxT("mypanel.cpp") : wxT(""));
        EXPECT_EQ(choice.m_externalImplementation, c.accepted);
        // After OK this is true without anyone ticking the box, as the dialog starts with separate
        // files on. After Cancel it is the choice's own starting value, false.
        EXPECT_EQ(choice.m_separateFiles, c.accepted);
    }
}

TEST_F(DerivationDialogTest, HelpGoesToTheDialogsTopic)
{
    wbElementDerivationDialog* dialog = Make();
    wxCommandEvent press(wxEVT_BUTTON, wxID_HELP);
    dialog->FindWindow(wxID_HELP)->HandleWindowEvent(press);
    // The fixture's manager records topics instead of opening help. Comparing the whole list also
    // catches a second request for the same press.
    EXPECT_EQ(m_manager->helpTopics, std::vector<wxString>{wxT("Element derivation dialog")});
    dialog->Destroy();
}

// Fixture for the description dialog. It describes a kind made here instead of one from the
// catalogue, so that the links on the page are known to the tests.
class DescriptionDialogTest : public fwtest::CatalogueTest
{
protected:
    // A kind whose page has a topic link and a link within the page.
    wbElementDescription m_kind{wxT("Sizers"), wxT("wxBoxSizer (horizontal)"), 1359};

    void SetUp() override
    {
        // The base runs first, because Frame() needs the manager that it creates.
        CatalogueTest::SetUp();
        m_kind.SetDescription(wxT("A box. <a href=\"#more\">More</a><p><a name=\"more\">Here</a>"));
        m_kind.SetHelpTopic(wxT("wxBoxSizer"));
    }

    // Shows the dialog modally and follows the link once it runs, then
    // presses "Close" if asked to; the code it ended with and its topic.
    std::pair<int, wxString> FollowLink(const wxString& href, bool closeAfter)
    {
        wbElementDescriptionDialog dialog(&m_kind, Frame());
        bool stillOpen = false;
        // CallAfter() queues the function, and the modal loop started by ShowModal() below runs
        // it. The locals it captures by reference are still alive then, since ShowModal() has not
        // returned.
        dialog.CallAfter([&] {
            wxHtmlLinkEvent link(dialog.GetDescriptionWindow()->GetId(), wxHtmlLinkInfo(href));
            link.SetEventObject(dialog.GetDescriptionWindow());
            // As wxHtmlWindow does for a click: the link is offered as an event, and if no handler
            // takes it, the window loads the address itself. For "#more" that means moving to the
            // anchor within the page.
            if (!dialog.GetDescriptionWindow()->HandleWindowEvent(link))
                dialog.GetDescriptionWindow()->LoadPage(href);
            stillOpen = dialog.IsModal();
            if (!closeAfter || !stillOpen)
                return;
            wxCommandEvent close(wxEVT_BUTTON, wxID_CANCEL);
            close.SetEventObject(dialog.FindWindow(wxID_CANCEL));
            dialog.FindWindow(wxID_CANCEL)->HandleWindowEvent(close);
            // Not ended by "Close": the ending says so.
            if (dialog.IsModal())
                dialog.EndModal(wxID_ABORT);
        });
        const int ending = dialog.ShowModal();
        // Pass closeAfter as false only for a link that ends the dialog itself, since nothing else
        // here would end the modal loop. For a link that stays in the page, pass true.
        EXPECT_EQ(stillOpen, closeAfter);
        return {ending, dialog.GetHelpTopic()};
    }
};

TEST_F(DescriptionDialogTest, ATopicLinkEndsTheDialogWithItsTopic)
{
    // The "topic:" prefix marks the link and is not part of the topic. The code wxID_HELP tells a
    // followed topic apart from a plain closing, where the topic stays empty.
    EXPECT_EQ(FollowLink(wxT("topic:wxBoxSizer"), false), std::make_pair(int(wxID_HELP), wxString(wxT("wxBoxSizer"))));
    // Other links stay in the page.
    EXPECT_EQ(FollowLink(wxT("#more"), true), std::make_pair(int(wxID_CANCEL), wxString()));
}

TEST_F(DescriptionDialogTest, TheWindowWrapsItsPage)
{
    wbElementDescriptionDialog shortDialog(&m_kind, Frame());
    // A copy, so that the kind behind the short dialog keeps its own text while this one gets
    // thirty lines.
    wbElementDescription longKind(m_kind);
    wxString text;
    for (int i = 0; i < 30; ++i)
        text += wxT("A long description.<br>");
    longKind.SetDescription(text);
    wbElementDescriptionDialog longDialog(&longKind, Frame());
    EXPECT_EQ(shortDialog.GetName(), wxT("dialog"));
    EXPECT_EQ(shortDialog.GetDescriptionWindow()->GetId(), wbID_ELEMENT_DESCRIPTION_HTML);
    const wxHtmlContainerCell* page = longDialog.GetDescriptionWindow()->GetInternalRepresentation();
    EXPECT_EQ(longDialog.GetDescriptionWindow()->GetMinSize().y, page->GetHeight() + 20);
    EXPECT_GT(longDialog.GetDescriptionWindow()->GetMinSize().y,
              shortDialog.GetDescriptionWindow()->GetMinSize().y + 200);
    EXPECT_TRUE(wxDynamicCast(shortDialog.FindWindow(wxID_CANCEL), wxButton));
}

// The editor's palette tool menu opens the dialog; a topic the user follows
// goes to help.
class DescribeCommandTest : public fwtest::CatalogueTest
{
};

class QuietEditorWindow : public wbDialogEditorContainerWindow
{
public:
    using wbDialogEditorContainerWindow::wbDialogEditorContainerWindow;

protected:
    // A popup menu would wait for a user. The rest of the window's handling of the right click
    // still runs, which the test depends on.
    void ShowAddMenu(const wxPoint&) override {}
};

TEST_F(DescribeCommandTest, DescribeOpensTheKindsDescription)
{
    auto* window = new QuietEditorWindow(Frame(), wxID_ANY, wxDefaultPosition, wxSize(900, 300));
    wxCommandEvent rightClick(wxEVT_TOOL_RCLICKED, 1359);
    // The click makes 1359 the kind in question. The menu command below carries no kind of its own
    // and describes the one clicked last.
    window->HandleWindowEvent(rightClick);

    wxString shownClass;
    fwtest::ModalDialogAnswerer answerer([&](wxDialog* dialog) {
        shownClass = dialog->GetClassInfo()->GetClassName();
        auto* description = wxDynamicCast(dialog, wbElementDescriptionDialog);
        wxHtmlLinkEvent link(wbID_ELEMENT_DESCRIPTION_HTML, wxHtmlLinkInfo(wxT("topic:Sizer overview")));
        description->GetDescriptionWindow()->HandleWindowEvent(link);
        // The link's handler has already set the return code. Passing it on lets the command go on
        // as after a real modal run, and so ask for help on the topic.
        return description->GetReturnCode();
    });
    wxCommandEvent describe(wxEVT_MENU, wbID_DESCRIBE_ELEMENT_KIND);
    window->HandleWindowEvent(describe);
    EXPECT_EQ(answerer.Count(), 1);
    EXPECT_EQ(shownClass, wxT("wbElementDescriptionDialog"));
    EXPECT_EQ(m_manager->helpTopics, std::vector<wxString>{wxT("Sizer overview")});

    // A kind without a description text opens nothing.
    m_catalogue.FindById(1359)->SetDescription(wxEmptyString);
    // The window still remembers the clicked kind, so the same command can be sent again. The
    // changed text lives in this fixture's own catalogue and does not reach other tests.
    window->HandleWindowEvent(describe);
    EXPECT_EQ(answerer.Count(), 1);
}
}  // namespace
