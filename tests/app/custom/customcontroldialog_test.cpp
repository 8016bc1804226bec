// The custom control dialog and the "Custom Controls" settings page: the
// base classes offered, the preview, the property and event lists with
// their messages, the handler code and its files, and the page's list and
// file as a user drives them.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/custom/customcontroldialog.h"
#include "app/settings/customcontrolsettingspage.h"
#include "app/custom/customdefinitionsaccess.h"
#include "codeeditor/codeeditorctrl.h"
#include "custom/customcontrols.h"
#include "editor/editorwindow.h"
#include "editor/paletteswitcher.h"
#include "editor/palettetoolbar.h"
#include "elements/controls/customctrl.h"
#include "framework/settingsdialog.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/spinctrl.h>
#include <wx/textctrl.h>

namespace fwtest
{
namespace
{
using Dialog = wbCustomControlDialog;

// Gives the dialog and the settings page private definitions and a private file name. Controls are
// driven by hand-made events sent to their handlers, which lets most tests work without showing
// the dialog.
class CustomControlDialogTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // This is just a name; no file is created here. A later test relies on that when it checks
        // that Cancel leaves no file behind.
        m_file = m_dir.File(wxT("CustomControls.cst"));
        // The access record holds pointers to the fixture's members, so what the settings page
        // accepts shows up directly in m_controls and m_file.
        m_access.controls = &m_controls;
        m_access.controlFile = &m_file;
        wbSetCustomDefinitionsAccess(&m_access);
    }
    void TearDown() override
    {
        // Both dialogs go first, while the definitions they work on, the access record and their
        // parent m_frame still exist.
        m_dialog.reset();
        m_settings.reset();
        wbSetCustomDefinitionsAccess(nullptr);
        DesignModuleTest::TearDown();
    }
    Dialog* Open(wbCustomControlDefinition* definition, bool isNew)
    {
        m_dialog = std::make_unique<Dialog>(&m_controls, definition, isNew, m_frame, 4628,
                                            wxT("Custom Control Definition"));
        // A dialog fills its controls when it is first shown. This one is not shown, so the
        // transfer is called directly.
        m_dialog->TransferDataToWindow();
        return m_dialog.get();
    }
    // Sends the click straight to the button's handler and returns when it has been processed;
    // command events travel up to the parents, so the dialog's handlers see it. The button's
    // enabled state is not looked at, so tests check that through Enabled.
    void Press(wxWindow* under, int id)
    {
        wxWindow* button = under->FindWindow(id);
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Enabled states come from update events that normally run in idle time. Without the recursive
    // update the answer could be the state from before the last change. The id must belong to an
    // existing window.
    bool Enabled(wxWindow* window, int id)
    {
        window->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return window->FindWindow(id)->IsEnabled();
    }
    template <class T>
    T* Control(wxWindow* window, int id)
    {
        // The cast gives null both for a missing window and for one of another class. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        T* control = wxDynamicCast(window->FindWindow(id), T);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }

    wbCustomControlDefinitions m_controls;
    wxString m_file;
    wbCustomDefinitionsAccess m_access;
    std::unique_ptr<Dialog> m_dialog;
    std::unique_ptr<pmSettingsDialog> m_settings;
};

// Code order means comparison by character value, in which wxBitmapButton comes before wxButton.
TEST_F(CustomControlDialogTest, BaseClassesAreTheCatalogueControlsInCodeOrder)
{
    const wxArrayString names = Dialog::GetBaseClassNames();
    const int bitmapButton = names.Index(wxT("wxBitmapButton"));
    const int button = names.Index(wxT("wxButton"));
    ASSERT_NE(bitmapButton, wxNOT_FOUND);
    ASSERT_NE(button, wxNOT_FOUND);
    EXPECT_LT(bitmapButton, button);
    // Top-level windows, sizers, bars and the notebook must not be offered as the base of a custom
    // control.
    for (const wxChar* absent : {wxT("wxDialog"), wxT("wxFrame"), wxT("wxNotebook"), wxT("wxBoxSizer"),
                                 wxT("wxFlexGridSizer"), wxT("wxMenuBar"), wxT("wxToolBar")})
        EXPECT_EQ(names.Index(absent), wxNOT_FOUND) << absent;
    EXPECT_NE(names.Index(wxT("wxTextCtrl (multiline)")), wxNOT_FOUND);
    // Cmp respects case, and requiring a result below zero also rules out duplicates, since equal
    // neighbours would give 0.
    for (size_t i = 1; i < names.size(); ++i)
        EXPECT_LT(names[i - 1].Cmp(names[i]), 0) << names[i];

    wbCustomControlDefinition definition;
    Dialog* dialog = Open(&definition, true);
    // The combo box must hold exactly the list checked above, in the same order.
    EXPECT_EQ(Control<wxComboBox>(dialog, Dialog::ID_BASE_CLASS)->GetStrings(), names);
}

TEST_F(CustomControlDialogTest, ClassNameIsReadOnlyOnlyWhenEditing)
{
    // The name is the same in both passes, so the difference in editing can come from isNew alone.
    for (bool isNew : {true, false})
    {
        wbCustomControlDefinition definition(wxT("MyCtrl"));
        Dialog* dialog = Open(&definition, isNew);
        auto* name = Control<wxTextCtrl>(dialog, Dialog::ID_CLASS_NAME);
        EXPECT_EQ(name->IsEditable(), isNew);
        EXPECT_EQ(name->GetValue(), wxT("MyCtrl"));
    }
}

TEST_F(CustomControlDialogTest, PreviewFollowsWidthAndBorderStyle)
{
    wbCustomControlDefinition definition(wxT("MyCtrl"));
    Dialog* dialog = Open(&definition, true);
    auto* width = Control<wxSpinCtrl>(dialog, Dialog::ID_WIDTH);
    // Setting the value in code sends no event, so the spin event is made by hand. A width of -1
    // stands for the default size: the preview falls back to 100 pixels while the definition keeps
    // -1.
    width->SetValue(-1);
    wxSpinEvent spin(wxEVT_SPINCTRL, Dialog::ID_WIDTH);
    spin.SetEventObject(width);
    width->GetEventHandler()->ProcessEvent(spin);
    wbCustomCtrl* preview = dialog->GetPreview();
    ASSERT_NE(preview, nullptr);
    const wxSize area = dialog->FindWindow(Dialog::ID_PREVIEW)->GetClientSize();
    EXPECT_EQ(preview->GetSize().x, 100);
    // The preview is centred. An area 300 wide puts it at (300 - 100) / 2 = 100; one only 80 wide
    // would give -10, which is held at 0 so that the left edge stays visible.
    EXPECT_EQ(preview->GetPosition().x, std::max(0, (area.x - 100) / 2));
    EXPECT_EQ(definition.m_defaultWidth, -1);

    auto* border = Control<wxChoice>(dialog, Dialog::ID_BORDER_STYLE);
    // Selecting by code sends no event either, so the choice event below is what makes the dialog
    // store the style.
    border->SetStringSelection(wxT("wxSUNKEN_BORDER"));
    wxCommandEvent choice(wxEVT_CHOICE, Dialog::ID_BORDER_STYLE);
    choice.SetEventObject(border);
    border->GetEventHandler()->ProcessEvent(choice);
    // The preview is asked for again rather than reused from above, so the test does not depend on
    // the same window surviving a change of style.
    ASSERT_NE(dialog->GetPreview(), nullptr);
    // The mask leaves the border bits alone, so other style flags of the preview do not disturb
    // the comparison.
    EXPECT_EQ(dialog->GetPreview()->GetWindowStyleFlag() & wxBORDER_MASK, long(wxBORDER_SUNKEN));
    EXPECT_EQ(definition.m_borderStyle, wxT("wxSUNKEN_BORDER"));
    EXPECT_EQ(dialog->GetPreview()->GetSize().x, 100);
}

TEST_F(CustomControlDialogTest, BaseClassTakesTheCatalogueArgumentsAndUncheckingRestoresTheDefault)
{
    wbCustomControlDefinition definition(wxT("MyCtrl"));
    Dialog* dialog = Open(&definition, true);
    auto* use = Control<wxCheckBox>(dialog, Dialog::ID_USE_BASE_CLASS);
    auto* base = Control<wxComboBox>(dialog, Dialog::ID_BASE_CLASS);
    auto* arguments = Control<wxTextCtrl>(dialog, Dialog::ID_ARGUMENTS);
    // The base class list stays disabled until the box is ticked.
    EXPECT_FALSE(Enabled(dialog, Dialog::ID_BASE_CLASS));
    // The class is selected before the box is ticked, so ticking alone must fetch the arguments of
    // the class already chosen.
    base->SetStringSelection(wxT("wxButton"));
    use->SetValue(true);
    wxCommandEvent check(wxEVT_CHECKBOX, Dialog::ID_USE_BASE_CLASS);
    check.SetEventObject(use);
    // A handler may read the checkbox or the event, so both must carry the same state: 1 with the
    // box ticked here, 0 after it is cleared below.
    check.SetInt(1);
    use->GetEventHandler()->ProcessEvent(check);
    EXPECT_TRUE(Enabled(dialog, Dialog::ID_BASE_CLASS));
    // The button's arguments come from its catalogue entry and include %Label%, which the default
    // arguments lack. That makes the switch back to the default visible below.
    EXPECT_EQ(arguments->GetValue(), wxT("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%"));
    use->SetValue(false);
    check.SetInt(0);
    use->GetEventHandler()->ProcessEvent(check);
    EXPECT_EQ(arguments->GetValue(), wbCUSTOM_DEFAULT_ARGUMENTS);
}

TEST_F(CustomControlDialogTest, PropertyAndEventListsWithTheirMessages)
{
    wbCustomControlDefinition definition(wxT("MyCtrl"));
    Dialog* dialog = Open(&definition, true);
    // The buttons answer the message boxes and the texts answer the name prompts, each in order. A
    // refused name ends that press without a second prompt, so the next text belongs to the next
    // press: eight texts for eight presses that ask for a name.
    ScriptedAnswerer answers({wxOK, wxOK, wxNO, wxYES, wxOK, wxYES}, wxOK);
    answers.SetTexts({wxT("Value"), wxT("value"), wxT("Needle"), wxT("Value"), wxT("Pointer"),
                      wxT("Clicked"), wxT("clicked"), wxT("Turned")});
    // With no property selected there is nothing the setter field could belong to.
    EXPECT_FALSE(Enabled(dialog, Dialog::ID_SETTER));
    Press(dialog, Dialog::ID_ADD_PROPERTY);     // Value
    EXPECT_TRUE(Enabled(dialog, Dialog::ID_SETTER));
    // The setter is typed into the field here and must reach Value once another property becomes
    // the current one. Otherwise switching would lose the edit.
    Control<wxTextCtrl>(dialog, Dialog::ID_SETTER)->SetValue(wxT("SetValue"));
    Press(dialog, Dialog::ID_ADD_PROPERTY);     // value: taken in other case
    Press(dialog, Dialog::ID_ADD_PROPERTY);     // Needle; Value's setter is stored
    EXPECT_EQ(definition.m_properties.FindProperty(wxT("Value"))->m_setter, wxT("SetValue"));
    EXPECT_EQ(dialog->GetCurrentProperty()->m_name, wxT("Needle"));
    Press(dialog, Dialog::ID_RENAME_PROPERTY);  // Needle to Value: taken
    Press(dialog, Dialog::ID_RENAME_PROPERTY);  // Needle to Pointer
    EXPECT_EQ(wxJoin(definition.m_properties.Names(), ','), wxT("Value,Pointer"));
    EXPECT_EQ(wxJoin(Control<wxListBox>(dialog, Dialog::ID_PROPERTY_LIST)->GetStrings(), ','),
              wxT("Value,Pointer"));
    Press(dialog, Dialog::ID_DELETE_PROPERTY);  // No
    Press(dialog, Dialog::ID_DELETE_PROPERTY);  // Yes: Pointer goes, Value is selected
    EXPECT_EQ(wxJoin(definition.m_properties.Names(), ','), wxT("Value"));
    {
        // An answerer of its own replies to the deletion of the last property, so that question
        // does not appear among the outer answerer's messages compared at the end.
        ScriptedAnswerer yes({wxYES});
        Press(dialog, Dialog::ID_DELETE_PROPERTY);
    }
    EXPECT_TRUE(definition.m_properties.Names().empty());
    EXPECT_EQ(dialog->GetCurrentProperty(), nullptr);
    // With the list empty, the fields and buttons that act on a current property are disabled; Add
    // must stay available or the list could not be filled again.
    for (int id : {Dialog::ID_SETTER, Dialog::ID_VALUE_TYPE, Dialog::ID_KIND, Dialog::ID_DELETE_PROPERTY,
                   Dialog::ID_RENAME_PROPERTY})
        EXPECT_FALSE(Enabled(dialog, id)) << id;
    EXPECT_TRUE(Enabled(dialog, Dialog::ID_ADD_PROPERTY));

    Press(dialog, Dialog::ID_ADD_EVENT);        // Clicked
    Press(dialog, Dialog::ID_ADD_EVENT);        // clicked: taken
    // The refused name added nothing, so Clicked is still the current event and is the one
    // renamed.
    Press(dialog, Dialog::ID_RENAME_EVENT);     // Turned
    EXPECT_EQ(wxJoin(definition.m_events.Names(), ','), wxT("Turned"));

    std::vector<std::string> messages;
    for (const auto& asked : answers.Asked())
        messages.push_back((asked.caption + wxT(": ") + asked.message).ToStdString());
    // Five messages remain: two refused property names, the question about Pointer once for No and
    // once for Yes, and one refused event name. The wording differs between properties and events.
    EXPECT_EQ(messages, (std::vector<std::string>{
                            "New property: Sorry, this name is already in use. Please choose another name",
                            "New property: Sorry, this name is already in use. Please choose another name",
                            "Delete property: Delete property Pointer?",
                            "Delete property: Delete property Pointer?",
                            "New event: Sorry, this event is already in use. Please choose another name",
                        }));
}

TEST_F(CustomControlDialogTest, OkChecksTheClassName)
{
    // Gives the cases a name that is already taken. Comparing without case refuses "gauge", while
    // a definition being edited may keep its own name "Gauge".
    m_controls.Add(new wbCustomControlDefinition(wxT("Gauge")));
    // An empty message means that OK must close the dialog. The name "a/b" is refused with the
    // text for a name in use although no definition has that name.
    const struct
    {
        bool isNew;
        const char* original;
        const char* name;
        const char* message;
    } cases[] = {
        {true, "", "", "New Custom Class: Please supply a name for this custom class."},
        {true, "", "gauge", "New Custom Class: Sorry, this class name is already in use. Please supply a unique name."},
        {true, "", "a/b", "New Custom Class: Sorry, this class name is already in use. Please supply a unique name."},
        {true, "", "MyCtrl", ""},
        {false, "Gauge", "Gauge", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        ScriptedAnswerer answers({}, wxOK);
        wbCustomControlDefinition definition(wxString::FromUTF8(c.original));
        Dialog dialog(&m_controls, &definition, c.isNew, m_frame);
        // The second step is the way out for refused names. An accepted name ends the loop with
        // wxID_OK in the first step; a refused one keeps the dialog open until Cancel closes it,
        // so the result tells the two apart.
        PlayInModalLoop(&dialog, {[&] {
                                      Control<wxTextCtrl>(&dialog, Dialog::ID_CLASS_NAME)
                                          ->SetValue(wxString::FromUTF8(c.name));
                                      PostButtonClick(&dialog, wxID_OK);
                                  },
                                  [&] { PostButtonClick(&dialog, wxID_CANCEL); }});
        const int result = dialog.ShowModal();
        if (*c.message)
        {
            EXPECT_EQ(result, wxID_CANCEL);
            // Exactly one message is expected, so a check that complains twice about the same name
            // fails too.
            ASSERT_EQ(answers.Asked().size(), 1u);
            EXPECT_EQ((answers.Asked()[0].caption + wxT(": ") + answers.Asked()[0].message).ToStdString(),
                      c.message);
        }
        else
        {
            EXPECT_EQ(result, wxID_OK);
            EXPECT_TRUE(answers.Asked().empty());
        }
    }
}

// Answers the file choosers with one path.
class PathAnswerer : public ScriptedAnswerer
{
public:
    // No answers are scripted, so a message box that comes up along the way gets the default OK.
    explicit PathAnswerer(const wxString& path) : ScriptedAnswerer({}, wxOK), m_path(path) {}
    // The arguments are ignored, so the same class serves the choosers for loading and for saving.
    wxString ChooseFile(const wxString&, const wxString&, const wxString&, const wxString&) override
    {
        return m_path;
    }

private:
    wxString m_path;
};

TEST_F(CustomControlDialogTest, GenerateFillsTheCodeViews)
{
    wbCustomControlDefinition definition(wxT("MyCtrl"));
    Dialog* dialog = Open(&definition, true);
    // The handler's class name is built from the definition's: MyCtrl gives MyCtrlXmlHandler, and
    // the implementation creates an instance of MyCtrl.
    Press(dialog, Dialog::ID_GENERATE);
    auto* header = Control<wbCodeEditorCtrl>(dialog, Dialog::ID_HEADER);
    auto* implementation = Control<wbCodeEditorCtrl>(dialog, Dialog::ID_IMPLEMENTATION);
    EXPECT_NE(header->GetText().Find(wxT("class MyCtrlXmlHandler: public wxXmlResourceHandler")), wxNOT_FOUND);
    EXPECT_NE(implementation->GetText().Find(wxT("XRC_MAKE_INSTANCE(control, MyCtrl)")), wxNOT_FOUND);
    // Generated text is the starting point of the view; undo must not lead back to the state
    // before it was filled.
    EXPECT_FALSE(header->CanUndo());
}

TEST_F(CustomControlDialogTest, SaveWritesEachCodeViewToTheChosenFile)
{
    wbCustomControlDefinition definition(wxT("MyCtrl"));
    Dialog* dialog = Open(&definition, true);
    Press(dialog, Dialog::ID_GENERATE);
    // Pairs each save button with its own view, so writing the header's text through the
    // implementation's button would fail the comparison.
    const struct
    {
        int button;
        int view;
        const wxChar* file;
    } saves[] = {{Dialog::ID_SAVE_HEADER, Dialog::ID_HEADER, wxT("myctrl_handler.h")},
                 {Dialog::ID_SAVE_IMPLEMENTATION, Dialog::ID_IMPLEMENTATION, wxT("myctrl_handler.cpp")}};
    for (const auto& save : saves)
    {
        const wxString path = m_dir.File(save.file);
        {
            // The answerer lives in its own block, so the chosen path applies to this one press.
            PathAnswerer answers(path);
            Press(dialog, save.button);
        }
        const std::string written = ReadBytes(path);
        // Checked first because an empty file and an empty view would compare as equal.
        EXPECT_FALSE(written.empty()) << save.file;
        // The view's text is converted to UTF-8 and compared byte by byte, so changed line ends or
        // a leading mark in the file would show.
        EXPECT_EQ(written, std::string(Control<wbCodeEditorCtrl>(dialog, save.view)->GetText().utf8_str()))
            << save.file;
    }
}

// Adds the program-wide definitions that the palettes show. They are pointed at m_controls, the
// list the settings page writes to on acceptance, so one list feeds both sides.
class CustomControlPageTest : public CustomControlDialogTest
{
protected:
    void SetUp() override
    {
        CustomControlDialogTest::SetUp();
        m_previousDefinitions = wbGetCustomControlDefinitions();
        wbSetCustomControlDefinitions(&m_controls);
    }
    void TearDown() override
    {
        // The earlier list is put back while m_controls still exists, so the program-wide pointer
        // does not outlive its target.
        wbSetCustomControlDefinitions(m_previousDefinitions);
        CustomControlDialogTest::TearDown();
    }
    // The short help of the first custom tool of the open editor's palette,
    // empty when there is none.
    wxString FirstCustomTool(wxBookCtrlBase* palette)
    {
        // A page counts if its title starts with "Custom", it is a palette tool bar and it holds
        // tool 2000. If any of these is missing the search moves on and ends with an empty string,
        // so callers need no separate check for an absent tool.
        for (size_t i = 0; i < palette->GetPageCount(); ++i)
            if (palette->GetPageText(i).StartsWith(wxT("Custom")))
                if (auto* toolBar = wxDynamicCast(palette->GetPage(i), wbPaletteToolBar))
                    if (toolBar->FindById(2000))
                        return toolBar->GetToolShortHelp(2000);
        return wxString();
    }
    wbCustomControlDefinitions* m_previousDefinitions = nullptr;

    // Builds a new settings dialog and returns the page among the direct children of its page
    // area. The page belongs to m_settings and becomes invalid with the next call. If it is
    // missing, the test is marked as failed and null is returned.
    wbCustomControlSettingsPage* OpenPage()
    {
        // The old dialog is destroyed before the new one is built. Assignment alone would
        // construct the new one first and have both alive for a moment.
        m_settings.reset();
        m_settings = std::make_unique<pmSettingsDialog>(m_frame);
        m_settings->TransferDataToWindow();
        for (wxWindow* child : m_settings->GetPageArea()->GetChildren())
            if (auto* page = wxDynamicCast(child, wbCustomControlSettingsPage))
                return page;
        ADD_FAILURE() << "no page";
        return nullptr;
    }
};

TEST_F(CustomControlPageTest, AddThenOkWritesTheFileCancelChangesNothing)
{
    // The editor is opened before any change, so its palette has to be updated while it is open.
    // Creating it later would hide a missing refresh.
    auto* editor = new wbDialogEditorContainerWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(900, 300));
    wxBookCtrlBase* palette = editor->GetPaletteSwitcher()->GetPalette(0);
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(FirstCustomTool(palette), wxT(""));
    // Cancel comes first, so the OK pass starts from the same empty list and also shows that the
    // cancelled control left nothing behind.
    for (int button : {wxID_CANCEL, wxID_OK})
    {
        SCOPED_TRACE(button);
        wbCustomControlSettingsPage* page = OpenPage();
        ASSERT_NE(page, nullptr);
        ScriptedAnswerer answers({}, wxOK);
        // The first text names the property and the second the event, in the order in which the
        // Add buttons are pressed below.
        answers.SetTexts({wxT("Value"), wxT("Turned")});
        // The steps are set up before the Add button is pressed, because that press opens a modal
        // dialog and does not return until it is closed.
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            return {[this, dialog] {
                Control<wxTextCtrl>(dialog, Dialog::ID_CLASS_NAME)->SetValue(wxT("MyCtrl"));
                Press(dialog, Dialog::ID_ADD_PROPERTY);
                // The tag goes to the property just added, which is the current one. The same
                // holds for the event class typed after the event was added.
                Control<wxTextCtrl>(dialog, Dialog::ID_XRC_TAG)->SetValue(wxT("value"));
                Press(dialog, Dialog::ID_ADD_EVENT);
                // Nothing is selected after this edit, so pressing OK has to store the field that
                // is still open.
                Control<wxTextCtrl>(dialog, Dialog::ID_EVENT_CLASS)->SetValue(wxT("wxCommandEvent"));
                PostButtonClick(dialog, wxID_OK);
            }};
        });
        Press(page, wbCustomControlSettingsPage::ID_ADD);
        EXPECT_EQ(play.Shown(), 1);
        // At this point the page lists MyCtrl in both passes. After Cancel, m_controls is still
        // empty, so the page must edit a list of its own until the settings are accepted.
        EXPECT_EQ(wxJoin(page->GetDefinitions().Names(), ','), wxT("MyCtrl"));
        Press(m_settings.get(), button);
        // The open palette follows the button: it shows MyCtrl after OK and still has no custom
        // tool after Cancel.
        EXPECT_EQ(FirstCustomTool(palette), button == wxID_OK ? wxT("MyCtrl") : wxT(""));
        if (button == wxID_CANCEL)
        {
            EXPECT_EQ(m_controls.GetCount(), 0u);
            EXPECT_FALSE(wxFileExists(m_file));
            // A cancelled pass has written nothing, so the checks of the file's contents below do
            // not apply to it.
            continue;
        }
        ASSERT_TRUE(wxFileExists(m_file));
        const std::string text = ReadBytes(m_file);
        // The base class box was not ticked, so the arguments in the file are the default ones,
        // without %Label%.
        for (const char* line : {"[MyCtrl]", "CustomArguments=%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %STYLE%"})
            EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
        EXPECT_NE(text.find("value"), std::string::npos) << text;
        EXPECT_NE(text.find("wxCommandEvent"), std::string::npos) << text;
        ASSERT_NE(m_controls.FindDefinition(wxT("MyCtrl")), nullptr);
        const wbCustomControlDefinition* added = m_controls.FindDefinition(wxT("MyCtrl"));
        ASSERT_NE(added->m_properties.FindProperty(wxT("Value")), nullptr);
        EXPECT_EQ(added->m_properties.FindProperty(wxT("Value"))->m_xrcTag, wxT("value"));
        ASSERT_NE(added->m_events.FindEvent(wxT("Turned")), nullptr);
        EXPECT_EQ(added->m_events.FindEvent(wxT("Turned"))->m_eventClass, wxT("wxCommandEvent"));
        // Reading the file back and comparing whole lists catches values that were written in a
        // form that loading does not restore.
        wbCustomControlDefinitions reread;
        ASSERT_TRUE(reread.LoadFile(m_file));
        EXPECT_TRUE(reread == m_controls);
    }
}

// Loading fills the page's own list at once, while the palette, the definitions in use and the
// file name must wait for OK.
TEST_F(CustomControlPageTest, LoadReachesThePalettesOnlyOnAcceptance)
{
    auto* editor = new wbDialogEditorContainerWindow(m_frame, wxID_ANY, wxDefaultPosition, wxSize(900, 300));
    wxBookCtrlBase* palette = editor->GetPaletteSwitcher()->GetPalette(0);
    wbCustomControlDefinitions other;
    // The file to load is written by the definitions themselves, so its format fits what the page
    // reads.
    other.Add(new wbCustomControlDefinition(wxT("Loaded")));
    const wxString otherFile = m_dir.File(wxT("other.cst"));
    ASSERT_TRUE(other.SaveFile(otherFile));

    wbCustomControlSettingsPage* page = OpenPage();
    {
        // The answerer is needed for the Load press alone, where it returns the prepared file in
        // place of a file dialog.
        PathAnswerer answers(otherFile);
        Press(page, wbCustomControlSettingsPage::ID_LOAD);
    }
    EXPECT_EQ(wxJoin(page->GetDefinitions().Names(), ','), wxT("Loaded"));
    // The page already lists Loaded here, yet the palette is still without a custom tool.
    EXPECT_EQ(FirstCustomTool(palette), wxT(""));
    Press(m_settings.get(), wxID_OK);
    // Accepting also makes the loaded file the current one: m_file changes from CustomControls.cst
    // to other.cst through the pointer in the access record.
    EXPECT_EQ(m_file, otherFile);
    EXPECT_EQ(wxJoin(m_controls.Names(), ','), wxT("Loaded"));
    EXPECT_EQ(FirstCustomTool(palette), wxT("Loaded"));
}
}  // namespace
}  // namespace fwtest
