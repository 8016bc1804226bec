// The dialogs that name a new top-level window and a new application class:
// what they propose per kind, the names they derive as the user types, and
// the names OK refuses.
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/textctrl.h>

#include "dialogs/newappdialog.h"
#include "dialogs/newwindowdialog.h"
#include "model/elementregistry.h"
#include "model/newelement.h"
#include "support/uisupport.h"

#include "dialogsfixture.h"

namespace
{
// Drives the dialogs as a user would: field values are set through Text and confirmed through
// FillAndConfirm. Setting a text control's value sends the same text event as typing, which is how
// the derived names get filled in.
class NewWindowDialogTest : public fwtest::DialogsTest
{
protected:
    // Gives null when the id is not found or belongs to something other than a text control, and
    // callers use the result directly, so the id must name a text field of a dialog that is
    // already built.
    static wxTextCtrl* Text(wxWindow* dialog, int id) { return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl); }

    // Shows the dialog, lets the steps fill it and presses OK, then Cancel
    // when OK did not end it; the result the dialog ended with.
    static int FillAndConfirm(wxDialog& dialog, const std::function<void()>& fill)
    {
        // The steps are handed over before ShowModal because that call blocks until the dialog
        // ends. Thanks to the closing Cancel, a refused OK comes back as wxID_CANCEL instead of
        // leaving the test stuck in the modal loop.
        fwtest::PlayInModalLoop(&dialog, {fill, [&dialog] { fwtest::PostButtonClick(&dialog, wxID_OK); },
                                          [&dialog] { fwtest::PostButtonClick(&dialog, wxID_CANCEL); }});
        return dialog.ShowModal();
    }
};

// The steps type a title and leave the base class alone, so GetBaseClass returns what the dialog
// preset. A kind with a hidden row still has one: wbKIND_WIZARD shows no choice and yields
// wxWizard.
TEST_F(NewWindowDialogTest, EachKindPresetsItsBaseClass)
{
    // The expected list is compared entry by entry, so a changed order fails as surely as a
    // missing name.
    const wxArrayString frames = [] {
        wxArrayString list;
        for (const wxChar* name : {wxT("wxFrame"), wxT("wxMDIParentFrame"), wxT("wxMDIChildFrame"),
                                   wxT("wxDocParentFrame"), wxT("wxDocChildFrame"), wxT("wxDocMDIParentFrame"),
                                   wxT("wxDocMDIChildFrame"), wxT("wxAuiMDIParentFrame"), wxT("wxAuiMDIChildFrame")})
            list.Add(name);
        return list;
    }();
    struct Case
    {
        // rowShown covers the choice and its label together; a label left behind without its
        // choice would fail the case.
        int kind;
        const char* baseClass;
        bool rowShown;
    } cases[] = {
        {wbKIND_FRAME, "wxFrame", true},
        {wbKIND_WIZARD, "wxWizard", false},
        {wbKIND_PROPERTY_SHEET, "wxPropertySheetDialog", false},
        {wbKIND_DIALOG, "wxDialog", true},
        {wbKIND_PANEL, "wxPanel", true},
        {wbKIND_TOP_LEVEL_CLASS, "wxPanel", true},
    };
    for (const Case& c : cases)
    {
        // IsShown reports a control's own flag, not whether its parent is on the screen, so the
        // rows can be checked before the dialog is shown.
        wbNewDialog dialog(wxT("Standard"), c.kind, 1, m_frame);
        auto* choice = wxDynamicCast(dialog.FindWindow(wbNewDialog::ID_BASE_CLASS), wxChoice);
        ASSERT_NE(choice, nullptr);
        EXPECT_EQ(choice->IsShown(), c.rowShown) << c.kind;
        EXPECT_EQ(dialog.FindWindow(wbNewDialog::ID_BASE_CLASS_LABEL)->IsShown(), c.rowShown) << c.kind;
        if (c.kind == wbKIND_FRAME)
        {
            EXPECT_EQ(choice->GetStrings(), frames);
        }
        // A title is enough for OK here, since the dialog derives the class name from it: "Win"
        // becomes class Win.
        EXPECT_EQ(FillAndConfirm(dialog, [&dialog] { Text(&dialog, wbNewDialog::ID_TITLE)->SetValue(wxT("Win")); }),
                  wxID_OK)
            << c.kind;
        // The dialog lives on the stack, so its values can still be read after ShowModal has
        // returned.
        EXPECT_EQ(dialog.GetBaseClass(), wxString(c.baseClass)) << c.kind;
        EXPECT_EQ(dialog.GetTitle(), wxT("Win")) << c.kind;
    }
}

// A kind the dialog has never heard of proposes what it declares: the one
// base class it offers, without a row to choose, or the first of several.
TEST_F(NewWindowDialogTest, ANewKindProposesTheBaseClassesItDeclares)
{
    struct Case
    {
        // Base classes are separated by '|': "wxMiniFrame|wxFrame" declares two, so the row shows
        // and the first is preset, while a single name leaves nothing to choose and hides the row.
        const char* declared;
        const char* baseClass;
        bool rowShown;
    } cases[] = {
        {"wxMiniFrame", "wxMiniFrame", false},
        {"wxMiniFrame|wxFrame", "wxMiniFrame", true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.declared);
        // The kind has to be registered before the dialog is built, because the constructor gets
        // nothing but the number 4301 to find it by.
        wbRegisterElementKinds(wxT("wbTestWindowProxy"),
                               {wbElementKind(4301).MakesNewDesign().BaseClasses(c.declared)});
        {
            // The inner block destroys the dialog before its kind is unregistered below.
            wbNewDialog dialog(wxT("Standard"), 4301, 1, m_frame);
            EXPECT_EQ(dialog.FindWindow(wbNewDialog::ID_BASE_CLASS)->IsShown(), c.rowShown);
            EXPECT_EQ(dialog.FindWindow(wbNewDialog::ID_BASE_CLASS_LABEL)->IsShown(), c.rowShown);
            auto fill = [&dialog] { Text(&dialog, wbNewDialog::ID_TITLE)->SetValue(wxT("Win")); };
            EXPECT_EQ(FillAndConfirm(dialog, fill), wxID_OK);
            EXPECT_EQ(dialog.GetBaseClass(), wxString(c.baseClass));
        }
        // The registration does not end with the dialog. It is undone in each round because the
        // next case registers the same class name and number with another list; removing the class
        // must take its kind with it, as the lookup then checks.
        wbUnregisterElementClass(wxT("wbTestWindowProxy"));
        EXPECT_EQ(wbFindElementKind(4301), nullptr);
    }
}

// Names are derived in a chain. The title loses its spaces to become the class name, and the class
// name becomes the filenames, in lower case unless the configuration preserves case: "My Dialog"
// gives MyDialog, then mydialog.cpp or MyDialog.cpp. A title of spaces leaves the whole chain
// empty.
TEST_F(NewWindowDialogTest, TheTitleNamesTheClassAndTheClassNamesTheFiles)
{
    struct Case
    {
        bool preserveCase;
        const char* title;
        const char* className;
        const char* implementation;
        const char* header;
    } cases[] = {
        {false, "My Dialog", "MyDialog", "mydialog.cpp", "mydialog.h"},
        {true, "My Dialog", "MyDialog", "MyDialog.cpp", "MyDialog.h"},
        {false, "   ", "", "", ""},
    };
    for (const Case& c : cases)
    {
        // Written before the dialog is built, so the setting is in place for both its construction
        // and the typing.
        m_manager->WriteConfigBool(wxT("General/PreserveFilenameCase"), c.preserveCase);
        wbNewDialog dialog(wxT("Standard"), wbKIND_DIALOG, 2, m_frame);
        // A filename typed earlier gives way to the derived one when the title changes, even when
        // the derived one is empty, as in the last case.
        Text(&dialog, wbNewDialog::ID_IMPLEMENTATION)->SetValue(wxT("typed.cpp"));
        Text(&dialog, wbNewDialog::ID_TITLE)->SetValue(c.title);
        EXPECT_EQ(Text(&dialog, wbNewDialog::ID_CLASS_NAME)->GetValue(), wxString(c.className)) << c.title;
        EXPECT_EQ(Text(&dialog, wbNewDialog::ID_IMPLEMENTATION)->GetValue(), wxString(c.implementation)) << c.title;
        EXPECT_EQ(Text(&dialog, wbNewDialog::ID_HEADER)->GetValue(), wxString(c.header)) << c.title;
        // The XRC filename is not part of the chain: it stays empty although mode 2 shows its row.
        EXPECT_TRUE(Text(&dialog, wbNewDialog::ID_XRC)->GetValue().empty());
    }
    // Editing the class name afterwards renames the files again.
    m_manager->WriteConfigBool(wxT("General/PreserveFilenameCase"), false);
    wbNewDialog dialog(wxT("Standard"), wbKIND_DIALOG, 1, m_frame);
    Text(&dialog, wbNewDialog::ID_TITLE)->SetValue(wxT("Settings"));
    // The title has already proposed Settings; the class name typed over it drives the files from
    // here on, so the header follows PrefsDialog.
    Text(&dialog, wbNewDialog::ID_CLASS_NAME)->SetValue(wxT("PrefsDialog"));
    EXPECT_EQ(Text(&dialog, wbNewDialog::ID_HEADER)->GetValue(), wxT("prefsdialog.h"));
    // Characters that do not belong in a filename are dropped, not replaced: "A/B*C" loses the
    // slash and the asterisk, is lowered to abc because case is not preserved, and gets the
    // extension with a dot.
    EXPECT_EQ(wbNewDialog::MakeFilename(wxT("A/B*C"), wxT("cpp")), wxT("abc.cpp"));
}

// Mode 1 shows the class name without the XRC file, mode 3 the XRC file without the class name,
// and mode 2 both.
TEST_F(NewWindowDialogTest, TheWorkingModeDecidesWhichRowsShow)
{
    for (int mode : {1, 2, 3})
    {
        wbNewDialog dialog(wxT("Standard"), wbKIND_DIALOG, mode, m_frame);
        EXPECT_EQ(dialog.FindWindow(wbNewDialog::ID_CLASS_NAME)->IsShown(), mode != 3) << mode;
        EXPECT_EQ(dialog.FindWindow(wbNewDialog::ID_XRC)->IsShown(), mode != 1) << mode;
    }
}

// A refusal is seen from three sides: exactly one message box with the expected text and caption,
// a dialog that stays open after OK, and the wxID_CANCEL from the Cancel that follows. An accepted
// case ends with wxID_OK and no box.
TEST_F(NewWindowDialogTest, OkRefusesBadClassNamesAndFilesOtherWindowsUse)
{
    // Files other elements of the project write.
    const std::map<wxString, wxString> used = {{wxT("other.cpp"), wxT("OtherDialog")},
                                               {wxT("other.xrc"), wxT("OtherDialog")},
                                               {wxT("all.xrc"), wxT("OtherDialog")}};
    // Returning true means the file is taken, and the text put into message is what the dialog
    // must show unchanged. For a free file the message is left alone.
    auto check = [&used](const wxString& file, wxString& message) {
        auto found = used.find(file);
        if (found == used.end())
            return false;
        message = wxString::Format(wxT("Sorry, the filename \"%s\" was already used by %s."), file, found->second);
        return true;
    };
    struct Case
    {
        // The mode does not switch off the class name check: in mode 3 the row is hidden, yet the
        // name derived from "2nd Dialog" starts with a digit and is refused.
        int mode;
        const char* title;
        const char* className;   // typed after the title, when not null
        const char* implementation;
        const char* xrc;
        const char* message;   // empty: accepted
    } cases[] = {
        {2, "My Dialog", nullptr, nullptr, "mydialog.xrc", ""},
        {2, "", nullptr, nullptr, "", "Please enter a class name."},
        {3, "2nd Dialog", nullptr, nullptr, "", "Please enter a valid C++ class name."},
        {1, "Dialog", "My-Dialog", nullptr, "", "Please enter a valid C++ class name."},
        {1, "Dialog", "My Dialog", nullptr, "", "Please enter a valid C++ class name."},
        {1, "Dialog", "My~Dialog", nullptr, "", "Please enter a valid C++ class name."},
        {1, "Dialog", nullptr, "other.cpp", "", "Sorry, the filename \"other.cpp\" was already used by OtherDialog."},
        {2, "Dialog", nullptr, nullptr, "other.xrc", "Sorry, the filename \"other.xrc\" was already used by OtherDialog."},
        // The project's global XRC file holds every window.
        {2, "Dialog", nullptr, nullptr, "all.xrc", ""},
    };
    for (const Case& c : cases)
    {
        // Has to exist before OK is pressed, since it records the message boxes the dialog opens.
        // A new one in each round makes the count of 1 belong to this case.
        fwtest::ScriptedAnswerer answerer({}, wxOK);
        wbNewDialog dialog(wxT("Standard"), wbKIND_DIALOG, c.mode, m_frame);
        dialog.SetFilenameInUseCheck(check);
        // The check above reports all.xrc as used too, so the last case passes just because the
        // dialog knows this name as the global file.
        dialog.SetGlobalXRCFilename(wxT("all.xrc"));
        const int result = FillAndConfirm(dialog, [&dialog, &c] {
            // The order matters, because the title rewrites the class name and the class name
            // rewrites the filenames. Were the title set last, "other.cpp" would be replaced by
            // dialog.cpp and the clash would not occur.
            Text(&dialog, wbNewDialog::ID_TITLE)->SetValue(c.title);
            if (c.className)
                Text(&dialog, wbNewDialog::ID_CLASS_NAME)->SetValue(c.className);
            if (c.implementation)
                Text(&dialog, wbNewDialog::ID_IMPLEMENTATION)->SetValue(c.implementation);
            Text(&dialog, wbNewDialog::ID_XRC)->SetValue(c.xrc);
        });
        const bool refused = *c.message != 0;
        EXPECT_EQ(result, refused ? wxID_CANCEL : wxID_OK) << c.title;
        if (refused)
        {
            // Asserted rather than expected, because the lines below read the first entry.
            ASSERT_EQ(answerer.Asked().size(), 1u) << c.title;
            EXPECT_EQ(answerer.Asked()[0].message, wxString(c.message)) << c.title;
            EXPECT_EQ(answerer.Asked()[0].caption, wxT("New Window Class")) << c.title;
        }
        else
        {
            EXPECT_TRUE(answerer.Asked().empty()) << c.title;
            EXPECT_EQ(dialog.GetXRCFilename(), wxString(c.xrc));
        }
    }
}

// Nothing is typed, so OK has to accept the proposals as they stand. A project name loses its
// spaces, gets a capital first letter and the ending App: "demo" gives DemoApp, and the filenames
// follow the class name.
TEST_F(NewWindowDialogTest, TheApplicationDialogProposesNamesFromTheProject)
{
    struct Case
    {
        const char* project;   // null: no names proposed
        bool preserveCase;
        const char* className;
        const char* implementation;
        const char* header;
    } cases[] = {
        {nullptr, false, "Application", "app.cpp", "app.h"},
        {"My Project", false, "MyProjectApp", "myprojectapp.cpp", "myprojectapp.h"},
        {"", false, "App", "app.cpp", "app.h"},
        {"demo", true, "DemoApp", "DemoApp.cpp", "DemoApp.h"},
    };
    for (const Case& c : cases)
    {
        m_manager->WriteConfigBool(wxT("General/PreserveFilenameCase"), c.preserveCase);
        wbNewAppDialog dialog(m_frame);
        // Without this call the dialog keeps its own initial names. That differs from passing an
        // empty project name: the class is Application in the first case and App in the second,
        // with app.cpp in both.
        if (c.project)
            dialog.SetDefaultNames(c.project);
        EXPECT_EQ(FillAndConfirm(dialog, [] {}), wxID_OK);
        EXPECT_EQ(dialog.GetClassName(), wxString(c.className));
        EXPECT_EQ(dialog.GetImplementationFilename(), wxString(c.implementation));
        EXPECT_EQ(dialog.GetHeaderFilename(), wxString(c.header));
    }
}

// Works like the refusals of the window dialog: one message box, then Cancel ends the dialog. The
// last case shows that an empty header filename is accepted.
TEST_F(NewWindowDialogTest, TheApplicationDialogRefusesWhatCannotBeGenerated)
{
    struct Case
    {
        const char* className;
        const char* header;
        const char* message;
    } cases[] = {
        {"", "app.h", "Please enter a class name."},
        {"2App", "app.h", "Please enter a valid C++ class name."},
        {"My-App", "app.h", "Please enter a valid C++ class name."},
        {"MyApp", "used.h", "Sorry, filename \"used.h\" was already used."},
        {"MyApp", "", ""},
    };
    for (const Case& c : cases)
    {
        fwtest::ScriptedAnswerer answerer({}, wxOK);
        wbNewAppDialog dialog(m_frame);
        // Stands for a project in which used.h is the single taken file, so the other filenames in
        // the cases pass.
        dialog.SetFilenameInUseCheck([](const wxString& file, wxString& message) {
            if (file != wxT("used.h"))
                return false;
            message = wxString::Format(wxT("Sorry, filename \"%s\" was already used."), file);
            return true;
        });
        const int result = FillAndConfirm(dialog, [&dialog, &c] {
            // The header is set after the class name, so the value OK sees is the one from the
            // case.
            Text(&dialog, wbNewAppDialog::ID_CLASS_NAME)->SetValue(c.className);
            Text(&dialog, wbNewAppDialog::ID_HEADER)->SetValue(c.header);
        });
        const bool refused = *c.message != 0;
        EXPECT_EQ(result, refused ? wxID_CANCEL : wxID_OK) << c.className;
        if (refused)
        {
            ASSERT_EQ(answerer.Asked().size(), 1u) << c.className;
            EXPECT_EQ(answerer.Asked()[0].message, wxString(c.message)) << c.className;
            EXPECT_EQ(answerer.Asked()[0].caption, wxT("New Application Class")) << c.className;
        }
    }
}
}  // namespace
