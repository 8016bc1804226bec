// The settings dialog's pages: the tree they make, help texts and tooltips,
// what each control stores (in the settings file, in the saved project file
// read back with xmllint), what Cancel leaves alone, and the actions that
// act at once.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/settings/configurationsettingspage.h"
#include "app/settings/cppsettingspage.h"
#include "app/settings/editorsettingspage.h"
#include "app/settings/editorstylespage.h"
#include "codeeditor/codeeditorctrl.h"
#include "widgets/fontselector.h"
#include "editor/elementpropertyeditor.h"

#include <wx/propgrid/propgrid.h>
#include <wx/settings.h>
#include "app/settings/generalsettingspage.h"
#include "app/settings/globaldefaultspage.h"
#include "app/settings/pathsettingspage.h"
#include "app/settings/projectsettingspage.h"
#include "app/settings/reassigndialog.h"
#include "app/settings/settingspagesupport.h"
#include "app/settings/settingsvalidators.h"
#include "app/settings/templatesettingspage.h"
#include "app/settings/xrcsettingspage.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "codeeditor/codeeditorctrl.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "support/logcapture.h"
#include "framework/settingsdialog.h"
#include "model/identifiernaming.h"
#include "model/propertynames.h"
#include "support/fakeservices.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/cshelp.h>
#include <wx/radiobut.h>
#include <wx/spinctrl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <functional>
#include <set>
#include <memory>

namespace fwtest
{
namespace
{
// Base fixture for these tests. A test opens the dialog with Open(), finds controls by window id
// through Control(), changes them, and ends with Press() on OK or Cancel. The dialog is driven by
// events and is not shown, so what showing or clicking would do by itself is done by hand in the
// helpers below.
class SettingsPagesTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first: the frame and the manager that Open() and Config() use come
        // from there.
        DesignModuleTest::SetUp();
        // wxWidgets keeps help texts in the global help provider, and GetHelpText() gives an empty
        // string when there is none. Set() returns the former provider without deleting it, so it
        // is kept here for TearDown().
        m_previousHelp = wxHelpProvider::Set(new wxSimpleHelpProvider);
    }
    void TearDown() override
    {
        // The dialog must go first. It is a child of m_frame, and a wxWidgets parent deletes its
        // children, so a frame destroyed earlier would leave the unique_ptr deleting the dialog a
        // second time. Window destructors also report to the current help provider, which is
        // replaced on the next line.
        m_dialog.reset();
        // Set() hands back the provider that SetUp() installed, so the delete frees that one and
        // puts the former one, possibly null, back in place.
        delete wxHelpProvider::Set(m_previousHelp);
        // The shower is static and would outlive the test that set it, so a later test would run a
        // stale callback.
        wbReassignDialog::SetShower(nullptr);
        DesignModuleTest::TearDown();
    }
    wxConfigBase* Config() { return m_manager->GetConfig(); }
    // The project's resource as the XRC writer writes it, loaded again by
    // the toolkit's loader: the dialog of that name, or null; the text
    // written goes to `written`.
    std::unique_ptr<wxDialog> ReloadedDialog(const wxString& name, wxString& written)
    {
        // Three steps can fail here, the export, the writing of the file and the loading, and each
        // gives null. `written` may still hold the exported text then, which callers print in
        // their failure messages. The file again.xrc is overwritten by each call.
        wbXRCExporter exporter;
        if (!exporter.ExportToString(m_project->GetRootDocument(), wxT("UTF-8"), written))
            return nullptr;
        const wxString again = m_dir.File(wxT("again.xrc"));
        if (!WriteBytes(again, std::string(written.utf8_str())))
            return nullptr;
        // Messages that the loader logs go to this capture for the rest of the function.
        LogCapture quiet;
        wxXmlResource loader;
        // A loader of its own starts without handlers, and without them it can create no window of
        // any class. Being local, it also leaves the global wxXmlResource as it was.
        loader.InitAllHandlers();
        if (!loader.Load(again))
            return nullptr;
        // The dialog is loaded without a parent, so nothing else deletes it and the unique_ptr is
        // its only owner. A name the resource lacks gives null.
        return std::unique_ptr<wxDialog>(loader.LoadDialog(nullptr, name));
    }
    // The dialog as the user opens it: every module's pages, values shown.
    pmSettingsDialog* Open()
    {
        // Assigning the new dialog directly would build it while the old one still existed.
        // Resetting first means that two settings dialogs are never alive together, and that
        // pointers from an earlier Open() are invalid from here on.
        m_dialog.reset();
        m_dialog = std::make_unique<pmSettingsDialog>(m_frame);
        // wxWidgets fills controls from their validators when a dialog is initialised for showing.
        // This one is not shown, so the transfer is called directly; without it the controls would
        // not hold the stored values.
        m_dialog->TransferDataToWindow();
        // The pointer is only lent: m_dialog stays the owner until the next Open(), a reset or
        // TearDown().
        return m_dialog.get();
    }
    // Presses a button of the dialog (OK, Cancel) or of a page.
    void Press(wxWindow* under, int id)
    {
        // FindWindow() searches all descendants, and some ids occur on more than one page. Passing
        // the page instead of the dialog settles which button is meant.
        wxWindow* button = under->FindWindow(id);
        // A failed ASSERT leaves only this function: the test itself goes on, with the failure
        // recorded.
        ASSERT_NE(button, nullptr) << id;
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(button);
        // The event is handled before this call returns. Being a command event, it travels from
        // the button up through its parents, so a handler of the page or of the dialog sees it as
        // it would a real click.
        button->GetEventHandler()->ProcessEvent(click);
    }
    // Finds a control by id and by class. A missing id and a control of another class both give a
    // recorded failure and null, so a caller that dereferences the result needs an id that exists
    // with type T. As the search takes in all descendants, `page` may also be the whole dialog
    // when the id is unique in it.
    template <class T>
    T* Control(int id, wxWindow* page)
    {
        T* control = wxDynamicCast(page->FindWindow(id), T);
        EXPECT_NE(control, nullptr) << id;
        return control;
    }
    template <class T>
    T* Page()
    {
        for (wxWindow* child : m_dialog->GetPageArea()->GetChildren())
            if (T* page = wxDynamicCast(child, T))
                return page;
        ADD_FAILURE() << "no such page";
        return nullptr;
    }
    // Checks a check box as a click does: value and event.
    void Check(wxWindow* page, int id, bool value)
    {
        auto* box = Control<wxCheckBox>(id, page);
        // SetValue() on a check box sends no event, so a handler that reacts to the click would
        // not run. The event below makes up for that, with the new state in its integer as a real
        // click has.
        box->SetValue(value);
        wxCommandEvent event(wxEVT_CHECKBOX, id);
        event.SetEventObject(box);
        event.SetInt(value);
        box->GetEventHandler()->ProcessEvent(event);
    }
    std::string XPath(const wxString& file, const std::string& path)
    {
        // Both arguments are quoted for the shell because the expressions contain parentheses,
        // brackets and quotes of their own. The result keeps the line break that xmllint prints
        // last, so callers add "\n" to the value they expect.
        RunResult run = RunCommand("xmllint --xpath " + ShellQuote(path) + " " + ShellQuote(file.ToStdString()));
        EXPECT_EQ(run.exitCode, 0) << path << "\n" << run.output;
        return run.output;
    }

    // Owned here although m_frame is its parent; see the order in TearDown().
    std::unique_ptr<pmSettingsDialog> m_dialog;
    wxHelpProvider* m_previousHelp = nullptr;
};

wxArrayString ChildLabels(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    // Collects the direct children only, in the order of the tree. The cookie carries the position
    // from GetFirstChild() to GetNextChild(), and an invalid item ends the loop, so an item
    // without children gives an empty list.
    wxArrayString labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
        labels.Add(tree->GetItemText(child));
    return labels;
}

bool IsLabel(wxWindow* window)
{
    // True for the windows that only caption or hold others: static texts, static boxes, scrolled
    // windows, and plain panels, which are known by "panel", the default window name of wxPanel.
    // They are not asked for a help text themselves.
    return wxDynamicCast(window, wxStaticText) || wxDynamicCast(window, wxStaticBox) ||
           window->IsKindOf(wxCLASSINFO(wxScrolledWindow)) || window->GetName() == wxT("panel");
}

void VisitControls(wxWindow* window, const std::function<void(wxWindow*)>& visit)
{
    // A label or container is entered but not visited; any other child is visited but not entered.
    // A text box inside a static box is therefore reached through the box, while the inner windows
    // of a spin control or a font selector are left alone.
    for (wxWindow* child : window->GetChildren())
    {
        if (!IsLabel(child))
            visit(child);
        // A composite control's own parts are not the page's controls.
        if (IsLabel(child))
            VisitControls(child, visit);
    }
}
}  // namespace

TEST_F(SettingsPagesTest, TreeHoldsThePagesInTheirOrder)
{
    pmSettingsDialog* dialog = Open();
    wxTreeCtrl* tree = dialog->GetTree();
    // The root is a heading, and the pages are its children. The joined string below fixes both
    // their names and their order, so adding, renaming or moving a page changes this test.
    EXPECT_EQ(tree->GetItemText(tree->GetRootItem()), wxT("Settings"));
    EXPECT_EQ(wxJoin(ChildLabels(tree, tree->GetRootItem()), ','),
              wxT("General,Help,Project,C++ Generation,XRC Generation,Resources,Custom Controls,Custom Commands,Templates,Formatting,Code Editor,"
                  "Configurations,Paths,Global Defaults"));
    // "Styles" is a child of "Code Editor" and so is missing from the joined list above; it is
    // checked under its own parent.
    wxTreeItemId editor = dialog->FindChild(tree->GetRootItem(), wxT("Code Editor"));
    ASSERT_TRUE(editor.IsOk());
    EXPECT_EQ(wxJoin(ChildLabels(tree, editor), ','), wxT("Styles"));
    // No tree item has been selected at this point. That the windows are found all the same shows
    // that the pages are created with the dialog and not when they are first looked at.
    EXPECT_NE(dialog->GetPageArea()->FindWindow(2200), nullptr);
    for (int id : {3800, 3030, 3300, 4505, 6000, 3200, 13500, 4204, 4300})
        EXPECT_TRUE(wxDynamicCast(dialog->GetPageArea()->FindWindow(id), pmSettingsPage)) << id;
}

// Tooltips follow "General/UseToolTips" except on General, which always has
// them; every control has its help text.
TEST_F(SettingsPagesTest, HelpTextsEverywhereTooltipsOnlyOnGeneralWhenSwitchedOff)
{
    AddDialogDesign();
    Select(m_windows->GetChildren().front());
    for (bool useTips : {false, true})
    {
        SCOPED_TRACE(useTips);
        // The fake services have to exist before Open(), since the pages are built there and the
        // option decides whether they get tooltips. They live for one round, so each value of the
        // option is tried on a new dialog.
        FakeLibraryServices services;
        services.m_bools[wxT("General/UseToolTips")] = useTips;
        pmSettingsDialog* dialog = Open();
        for (wxWindow* page : dialog->GetPageArea()->GetChildren())
        {
            // The page area may have children that are not settings pages, and the HTML page has
            // no controls of this kind; both are passed over.
            if (!wxDynamicCast(page, pmSettingsPage) || page == dialog->GetHtmlPage())
                continue;
            // The build configurations' pages keep their own help texts.
            if (wxDynamicCast(page, wbConfigurationSettingsPage) || wxDynamicCast(page, wbPathSettingsPage) ||
                wxDynamicCast(page, wbGlobalDefaultsSettingsPage))
                continue;
            const bool general = wxDynamicCast(page, wbGeneralSettingsPage) != nullptr;
            VisitControls(page, [&](wxWindow* control) {
                EXPECT_FALSE(control->GetHelpText().empty())
                    << page->GetClassInfo()->GetClassName() << " " << control->GetId();
                // With the option off, a tooltip is expected on the General page and must be
                // missing on the others; with it on, all the pages checked here must have them.
                // Comparing two booleans tests both directions, so a tooltip too many fails just
                // as one too few does.
                EXPECT_EQ(control->GetToolTip() != nullptr, useTips || general)
                    << page->GetClassInfo()->GetClassName() << " " << control->GetId();
            });
        }
    }
}

TEST_F(SettingsPagesTest, CancelLeavesSettingsFileAndProjectFileAsTheyWere)
{
    AddDialogDesign();
    Select(m_windows->GetChildren().front());
    // Both files are brought up to date before they are read. Otherwise changes still in memory
    // from the setup would be written later and be taken for an effect of the dialog.
    ASSERT_TRUE(m_project->Save());
    Config()->Flush();
    const std::string settingsBefore = ReadBytes(m_dir.File(wxT("s.cnf")));
    const std::string projectBefore = ReadBytes(m_project->GetFilename());

    pmSettingsDialog* dialog = Open();
    // One change on each of four pages: a project text, an application option, a value of the
    // selected design and a combo box. A page that stored a value before OK would show up in one
    // of the two files.
    Control<wxTextCtrl>(wbProjectSettingsPage::ID_AUTHOR, dialog)->SetValue(wxT("Ann"));
    Check(dialog, 2202, true);
    Control<wxTextCtrl>(wbCPPCodeGenerationSettingsPage::ID_BASE_ID, dialog)->SetValue(wxT("300"));
    Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, dialog)->SetSelection(2);
    Press(dialog, wxID_CANCEL);
    m_dialog.reset();

    EXPECT_FALSE(m_project->IsModified());
    // The project counts as unmodified, so it is written again explicitly. Comparing the file
    // without this would prove little: a value changed in memory only would not have reached the
    // disk.
    ASSERT_TRUE(m_project->SaveFile(m_project->GetFilename(), true, true));
    Config()->Flush();
    EXPECT_EQ(ReadBytes(m_dir.File(wxT("s.cnf"))), settingsBefore);
    EXPECT_EQ(ReadBytes(m_project->GetFilename()), projectBefore);
}

TEST_F(SettingsPagesTest, GeneralPageEdgeCases)
{
    // One row per case. `before` prepares the stored setting and may be null, `act` checks or
    // changes the page, and after OK the setting `key` must read as `stored`. The rows share one
    // configuration, so what a row stores is still there for the rows after it.
    struct Case
    {
        const char* what;
        std::function<void()> before;
        std::function<void(wxWindow*)> act;
        const char* key;
        const char* stored;
    } const cases[] = {
        {"position missing: checked, writes 1", [this] { Config()->DeleteEntry(wxT("General/PropertyEditorPosition")); },
         [this](wxWindow* page) { EXPECT_TRUE(Control<wxCheckBox>(2219, page)->GetValue()); },
         "General/PropertyEditorPosition", "1"},
        {"position 0: clear, writes 0", [this] { Config()->Write(wxT("General/PropertyEditorPosition"), 0L); },
         [this](wxWindow* page) { EXPECT_FALSE(Control<wxCheckBox>(2219, page)->GetValue()); },
         "General/PropertyEditorPosition", "0"},
        {"position 2: clear, writes 0", [this] { Config()->Write(wxT("General/PropertyEditorPosition"), 2L); },
         [this](wxWindow* page) { EXPECT_FALSE(Control<wxCheckBox>(2219, page)->GetValue()); },
         "General/PropertyEditorPosition", "0"},
        {"file recovery missing: clear, writes 0",
         [this] { Config()->DeleteEntry(wxT("General/SuppressFileRecoveryForMultipleCopies")); },
         [this](wxWindow* page) { EXPECT_FALSE(Control<wxCheckBox>(2207, page)->GetValue()); },
         "General/SuppressFileRecoveryForMultipleCopies", "0"},
        {"auto-save interval keeps to 1..1000", nullptr,
         [this](wxWindow* page) {
             // The limits are checked, and then a value above them is set: 5000 is cut to the
             // maximum, so 1000 is what OK stores.
             auto* spin = Control<wxSpinCtrl>(2209, page);
             EXPECT_EQ(spin->GetMin(), 1);
             EXPECT_EQ(spin->GetMax(), 1000);
             spin->SetValue(5000);
         },
         "General/AutoSaveInterval", "1000"},
        {"a typed language is kept", nullptr,
         [this](wxWindow* page) { Control<wxComboBox>(2226, page)->SetValue(wxT("Klingon")); }, "General/Language",
         "Klingon"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // This must run before Open(), because the page takes its values from the configuration
        // while the dialog opens.
        if (c.before)
            c.before();
        pmSettingsDialog* dialog = Open();
        wxWindow* page = dialog->GetPageArea()->FindWindow(2200);
        ASSERT_NE(page, nullptr);
        c.act(page);
        Press(dialog, wxID_OK);
        // The value is read as text whatever type it was written with, which lets one table hold
        // numbers and strings. "absent" comes back only if the entry does not exist, so a setting
        // that OK failed to write is told from one written as 0.
        EXPECT_EQ(Config()->Read(c.key, wxT("absent")), wxString(c.stored));
    }
}

TEST_F(SettingsPagesTest, SaveAsXmlOffMakesTheNextNewProjectARecordFile)
{
    // The setting is written before the dialog opens, so the page shows it and OK passes it on
    // without a change by the user. The manager's preferred format, checked below, is what the
    // next new project takes over.
    Config()->Write(wxT("General/SaveAsXML"), false);
    Open();
    Press(m_dialog.get(), wxID_OK);
    EXPECT_EQ(m_manager->GetOpenProjects().GetPreferredFileFormat(), pmPROJECT_FORMAT_RECORDS);
    pmProject* project = m_manager->NewProject(m_dir.File(wxT("q/q.fwp")), false);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(project->GetFileFormat(), pmPROJECT_FORMAT_RECORDS);
    ASSERT_TRUE(project->SaveFile(project->GetFilename(), true, true));
    const std::string bytes = ReadBytes(project->GetFilename());
    // The length 14 is given because the expected bytes contain zeros: built from the pointer
    // alone, the string would end after the first byte. Four bytes come before the ten characters
    // of "guide-utf8", and 4 + 10 = 14.
    EXPECT_EQ(bytes.substr(0, 14), std::string("\x0A\0\0\0guide-utf8", 14));
}

TEST_F(SettingsPagesTest, RestoreFileAssociationsWritesAtOnceOnYesOnly)
{
    for (int answer : {wxNO, wxYES})
    {
        SCOPED_TRACE(answer);
        TempDir data;
        // XDG_DATA_HOME names the folder for a user's own data on freedesktop systems. Pointing it
        // at a temporary folder keeps the test from changing the associations of whoever runs it,
        // and a new folder for each answer means that a file found there comes from this round.
        ScopedEnv xdg(wxT("XDG_DATA_HOME"), data.Path());
        // The first answer goes to the question; the second is there for a message that may
        // follow.
        ScriptedAnswerer answers({answer, wxOK});
        pmSettingsDialog* dialog = Open();
        Press(dialog->GetPageArea()->FindWindow(2200), wbGeneralSettingsPage::ID_RESTORE_ASSOCIATIONS);
        // The settings dialog is cancelled in both rounds. Files that exist after "Yes" were
        // therefore written by the button itself and not by OK.
        Press(dialog, wxID_CANCEL);
        const bool written = wxFileExists(data.File(wxT("applications/formwrighter.desktop")));
        EXPECT_EQ(written, answer == wxYES);
        EXPECT_EQ(wxFileExists(data.File(wxT("mime/packages/formwrighter.xml"))), answer == wxYES);
        // Asserted, not just expected, since the next line reads the first element.
        ASSERT_FALSE(answers.Asked().empty());
        EXPECT_EQ(answers.Asked()[0].caption, wxT("File Association"));
    }
}

// From each control to the value the saved project file holds.
TEST_F(SettingsPagesTest, ProjectPagesStoreIntoTheSavedProjectFile)
{
    wbDialogDocument* design = AddDialogDesign();
    Select(design);
    pmSettingsDialog* dialog = Open();
    Control<wxTextCtrl>(wbProjectSettingsPage::ID_AUTHOR, dialog)->SetValue(wxT("Ann"));
    Control<wxTextCtrl>(wbProjectSettingsPage::ID_COPYRIGHT, dialog)->SetValue(wxT("(c) X"));
    Control<wxChoice>(wbProjectSettingsPage::ID_SOURCE_ENCODING, dialog)->SetStringSelection(wxT("utf-8"));
    Control<wxChoice>(wbProjectSettingsPage::ID_XRC_ENCODING, dialog)->SetStringSelection(wxT("iso-8859-15"));
    Control<wxChoice>(wbProjectSettingsPage::ID_PROJECT_ENCODING, dialog)->SetStringSelection(wxT("<System>"));
    Control<wxChoice>(wbProjectSettingsPage::ID_TEXT_FILE_TYPE, dialog)->SetSelection(2);
    Check(dialog, wbCPPCodeGenerationSettingsPage::ID_TRANSLATE_STRINGS, false);
    Check(dialog, wbCPPCodeGenerationSettingsPage::ID_USE_ENUMS, true);
    Check(dialog, wbCPPCodeGenerationSettingsPage::ID_TWO_STEP, true);
    Control<wxComboBox>(wbCPPCodeGenerationSettingsPage::ID_TARGET_VERSION, dialog)->SetValue(wxT("2.8.12"));
    Control<wxComboBox>(wbCPPCodeGenerationSettingsPage::ID_IMAGE_MODE, dialog)->SetSelection(2);
    // The working mode is stored as the row number plus one: row 1 is saved as working_mode 2 in
    // the table below. The image mode and the element's working mode are saved as the row itself,
    // 2 and 3 here.
    Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, dialog)->SetSelection(1);
    Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_ELEMENT_MODE, dialog)->SetSelection(3);
    // The resource page shares identifiers with others: look inside it.
    wxWindow* resources = dialog->GetPageArea()->FindWindow(3300);
    Control<wxTextCtrl>(3304, resources)->SetValue(wxT("MyResources"));
    Control<wxRadioButton>(3039, resources)->SetValue(true);
    Control<wxTextCtrl>(3040, resources)->SetValue(wxT("res.zip"));
    Control<wxSpinCtrl>(13501, dialog)->SetValue(2);
    // Adding the design may have marked the project already. Clearing the mark makes the check
    // after OK speak of the settings alone.
    m_project->SetModified(false);
    Press(dialog, wxID_OK);
    EXPECT_TRUE(m_project->IsModified());
    ASSERT_TRUE(m_project->Save());

    const wxString file = m_project->GetFilename();
    // Each row pairs an expression with the text expected for it. Strings are kept in quotes
    // inside the file, so "Ann" is compared with its quotes, while numbers and booleans stand
    // bare. local-name() matches an element whatever namespace the file puts it in, and string()
    // takes the first match.
    struct Expect
    {
        const char* xpath;
        const char* value;
    } const expected[] = {
        {"string(//*[local-name()='string'][@name='user_name'])", "\"Ann\""},
        {"string(//*[local-name()='string'][@name='copyright_string'])", "\"(c) X\""},
        {"string(//*[local-name()='string'][@name='source_encoding'])", "\"utf-8\""},
        {"string(//*[local-name()='string'][@name='xrc_encoding'])", "\"iso-8859-15\""},
        {"string(//*[local-name()='string'][@name='project_encoding'])", "\"<System>\""},
        {"string(//*[local-name()='long'][@name='text_file_type'])", "2"},
        {"string(//*[local-name()='bool'][@name='translate_strings'])", "0"},
        {"string(//*[local-name()='bool'][@name='use_enums'])", "1"},
        {"string(//*[local-name()='bool'][@name='use_two_step_construction'])", "1"},
        {"string(//*[local-name()='string'][@name='target_wx_version'])", "\"2.8.12\""},
        {"string(//*[local-name()='long'][@name='image_mode'])", "2"},
        {"string(//*[local-name()='long'][@name='working_mode'])", "2"},
        {"string(//*[local-name()='long'][@name='use-xrc'])", "2"},
        {"string(//*[local-name()='long'][@name='working-mode'])", "3"},
        {"string(//*[local-name()='string'][@name='resource_class_name'])", "\"MyResources\""},
        {"string(//*[local-name()='bool'][@name='use_resource_archive'])", "1"},
        {"string(//*[local-name()='string'][@name='resource_archive'])", "\"res.zip\""},
        {"string(//*[local-name()='long'][@name='indent_size'])", "2"},
    };
    for (const Expect& e : expected)
        EXPECT_EQ(XPath(file, e.xpath), std::string(e.value) + "\n") << e.xpath;
    // Printed once after the loop, and cut to 3000 characters, so that several failed rows do not
    // repeat the whole file.
    if (HasFailure())
        std::cerr << ReadBytes(file).substr(0, 3000);
    // "<System>" writes the project file in UTF-8.
    EXPECT_NE(ReadBytes(file).find("encoding=\"UTF-8\""), std::string::npos) << ReadBytes(file).substr(0, 80);
}

TEST_F(SettingsPagesTest, StoredWorkingModeZeroShowsCppAndStoresOne)
{
    // The values 0 and 1 both show as "Generate for C++". Since the page writes back what its row
    // stands for, pressing OK without touching anything turns 0 into 1.
    m_data->m_workingMode = 0;
    pmSettingsDialog* dialog = Open();
    EXPECT_EQ(Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, dialog)->GetValue(),
              wxT("Generate for C++"));
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_data->m_workingMode, 1);
}

// A resource imported in the XRC working mode keeps its objects' names as
// identifiers, which its code names by text. Switched to C++ on the settings
// page, the code declares them: "first" and "size" would break the standard
// headers included after the generated one. The switch renames them, says
// so, and the resource written from the designs keeps the file's names.
TEST_F(SettingsPagesTest, SwitchingAnImportedResourceToCppRenamesWhatCppCannotDeclare)
{
    const wxString xrc = m_dir.File(wxT("names.xrc"));
    // Four names, two of each kind: "first" and "size" have to be renamed, "ID_KEPT" and
    // "ID_OkButton" have to stay. The last one has small letters, so a rule that let only capitals
    // through would fail on it.
    ASSERT_TRUE(WriteBytes(xrc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                "<resource version=\"2.5.3.0\">\n"
                                "  <object class=\"wxDialog\" name=\"names\">\n"
                                "    <title>Names</title>\n"
                                "    <object class=\"wxBoxSizer\">\n"
                                "      <orient>wxVERTICAL</orient>\n"
                                "      <object class=\"sizeritem\">\n"
                                "        <object class=\"wxTextCtrl\" name=\"first\"/>\n"
                                "      </object>\n"
                                "      <object class=\"sizeritem\">\n"
                                "        <object class=\"wxStaticText\" name=\"size\"><label>Size</label></object>\n"
                                "      </object>\n"
                                "      <object class=\"sizeritem\">\n"
                                "        <object class=\"wxButton\" name=\"ID_KEPT\"><label>Kept</label></object>\n"
                                "      </object>\n"
                                "      <object class=\"sizeritem\">\n"
                                "        <object class=\"wxButton\" name=\"ID_OkButton\"><label>OK</label></object>\n"
                                "      </object>\n"
                                "    </object>\n"
                                "  </object>\n"
                                "</resource>\n"));
    // The mode has to be set before the import. It decides whether the importer keeps the file's
    // names as identifiers, and without such names there would be nothing to rename later.
    m_data->m_workingMode = wbWORKING_MODE_XRC;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(m_windows, xrc));
    ASSERT_EQ(importer.GetImportedDocuments().size(), 1u);
    auto* design = wxDynamicCast(importer.GetImportedDocuments().front(), wbDialogDocument);
    ASSERT_TRUE(design && design->GetElement());
    wbProxy* root = design->GetElement();
    // The pointer is kept through the switch and read again afterwards, which also shows that the
    // element is renamed in place and not replaced.
    wbProxy* first = root->FindProxyByIdName(wxT("first"));
    ASSERT_NE(first, nullptr);
    // Both marks are cleared so that the two IsModified() checks after OK can only be due to the
    // renaming and the change of mode.
    design->SetModified(false);
    m_project->SetModified(false);

    // Must be in place before OK is pressed, because the message about the renaming comes during
    // that call.
    LogCapture log;
    pmSettingsDialog* dialog = Open();
    auto* mode = Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, dialog);
    ASSERT_EQ(mode->GetValue(), wxT("Generate XRC only"));
    mode->SetSelection(0);
    Press(dialog, wxID_OK);
    ASSERT_EQ(m_data->m_workingMode, wbWORKING_MODE_CPP);

    EXPECT_EQ(first->GetPropertyString(wbPROP_ID_NAME), wxT("ID_FIRST"));
    EXPECT_NE(root->FindProxyByIdName(wxT("ID_SIZE")), nullptr);
    EXPECT_NE(root->FindProxyByIdName(wxT("ID_KEPT")), nullptr);
    // A name beginning with "ID" is the user's own, and can be declared.
    EXPECT_NE(root->FindProxyByIdName(wxT("ID_OkButton")), nullptr);
    EXPECT_TRUE(design->IsModified());
    EXPECT_TRUE(m_project->IsModified());
    // The message may go to the log or, when there is a process runner with an output window, into
    // that window. Both texts are joined so that the check works in either case.
    wxString said = wxString::FromUTF8(log.Dump());
    if (wbProcessRunner* runner = wbGetProcessRunner())
        if (wbOutputWindow* output = runner->GetOutputWindow())
            said += output->GetOutputCtrl()->GetAllText();
    // The full stop belongs to the check: it ends the list after the second pair, so a further
    // renaming, of "ID_KEPT" for instance, would make the text differ.
    EXPECT_NE(said.Find(wxT("first -> ID_FIRST, size -> ID_SIZE.")), wxNOT_FOUND) << said;

    // The resource keeps the file's names, which the toolkit's loader finds.
    {
        wxString written;
        std::unique_ptr<wxDialog> loaded = ReloadedDialog(wxT("names"), written);
        ASSERT_NE(loaded, nullptr) << written;
        // GetXRCID() turns a name into the number that the loader gives the window of that name.
        // Looking for that number therefore asks whether the resource still says "first" and not
        // "ID_FIRST".
        EXPECT_NE(loaded->FindWindow(wxXmlResource::GetXRCID(wxT("first"))), nullptr) << written;
        EXPECT_NE(loaded->FindWindow(wxXmlResource::GetXRCID(wxT("size"))), nullptr) << written;
    }

    // The code for C++ compiles with the standard headers after it.
    root->SetPropertyString(wxT("Class"), wxT("NamesDialog"));
    root->SetPropertyString(wxT("Implementation filename"), wxT("namesdialog.cpp"));
    root->SetPropertyString(wxT("Header filename"), wxT("namesdialog.h"));
    bool generated = false;
    design->GenerateHeaderFile(&generated);
    design->GenerateSourceFile(&generated);
    const std::string header = ReadBytes(root->GetHeaderFilename(false));
    const std::string source = ReadBytes(root->GetImplementationFilename(false));
    EXPECT_NE(header.find("ID_FIRST"), std::string::npos) << header;
    // The toolkit's header comes from the user's file templates, which this
    // project has none of.
    RunResult compiled =
        CompileOnly({{"namesdialog.h", "#include <wx/wx.h>\n" + header},
                     {"namesdialog.cpp", source},
                     {"use.cpp", "#include \"namesdialog.h\"\n#include <map>\n#include <utility>\n#include <vector>\n"
                                 "int Use() { std::vector<int> v; std::pair<int, int> p(1, 2); return int(v.size()) + "
                                 "p.first; }\n"}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << header;
}

// A hand-written file names its objects as XRC lets it: "ok-button",
// "café", "int", "1abc", "ID_Dé". Loaded by C++, the code names them by
// text; switched to C++, it declares names made from them. In either mode
// the project saves, the resource keeps the file's names and the code
// compiles; the handler named after "ok-button" is a C++ name.
TEST_F(SettingsPagesTest, AnImportedResourceWithXrcNamesSavesAndCompilesInEitherMode)
{
    const wxString xrc = m_dir.File(wxT("xrcnames.xrc"));
    // The fixture is copied into the temporary folder and imported from there, so the file in the
    // source tree is not touched.
    ASSERT_TRUE(WriteBytes(xrc, ReadBytes(SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/xrcnames.xrc"))));
    m_data->m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    wbXRCImporter importer(nullptr, false);
    ASSERT_TRUE(importer.Import(m_windows, xrc));
    // The dialog, and a menu bar that the project's resource class makes.
    ASSERT_EQ(importer.GetImportedDocuments().size(), 2u);
    auto* design = wxDynamicCast(importer.GetImportedDocuments().front(), wbDialogDocument);
    ASSERT_TRUE(design && design->GetElement());
    wbProxy* root = design->GetElement();
    // Converted from UTF-8 explicitly: a plain conversion of the literal would depend on the
    // locale and could give other characters for the "é".
    const wxString cafeName = wxString::FromUTF8("café");
    wbProxy* cafe = root->FindProxyByIdName(cafeName);
    wbProxy* ok = root->FindProxyByIdName(wxT("ok-button"));
    ASSERT_TRUE(cafe && ok);
    // A member variable makes the generated code refer to the control, so that the control's name
    // has to appear in code that is compiled, in both modes.
    cafe->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, wxT("m_cafe"));
    ok->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, wxT("m_ok"));
    // %IDNAME% is replaced by the name with its separator dropped and its words capitalised:
    // "ok-button" becomes "OkButton", and the handler OnOkButtonClick.
    const wxString handler = wbIdentifierNaming::DefaultHandlerName(wxT("On%IDNAME%Click"), wxT("ok-button"));
    EXPECT_EQ(handler, wxT("OnOkButtonClick"));
    // An entry holds the event type and the handler's name with a bar between them.
    GetElementDocument(ok)->m_declarations.m_eventHandlers.Add(wxT("wxEVT_COMMAND_BUTTON_CLICKED|") + handler);
    // Names that would end a literal, a comment or a line of the code.
    wbProxy* quoted = root->FindProxyByIdName(wxT("say \"hi\" \\ */ ?\?/"));
    wbProxy* twoLines = root->FindProxyByIdName(wxT("two\nlines"));
    ASSERT_TRUE(quoted && twoLines);
    quoted->SetPropertyString(wbPROP_MEMBER_VARIABLE_NAME, wxT("m_quoted"));
    GetElementDocument(twoLines)->m_declarations.m_eventHandlers.Add(
        wxT("wxEVT_COMMAND_BUTTON_CLICKED|") +
        wbIdentifierNaming::DefaultHandlerName(wxT("On%IDNAME%Click"), wxT("two\nlines")));

    // Saves the project with the design's code in the files of that name,
    // and gives back the code read from them.
    auto save = [&](const wxString& base) {
        root->SetPropertyString(wxT("Class"), wxT("NamesDialog"));
        root->SetPropertyString(wxT("Implementation filename"), base + wxT(".cpp"));
        root->SetPropertyString(wxT("Header filename"), base + wxT(".h"));
        // Both are marked as changed so that the save writes the project and the design's code
        // even when nothing else has changed since the last time.
        design->SetModified(true);
        m_project->SetModified(true);
        LogCapture log;
        EXPECT_TRUE(m_manager->SaveAllProjects(true)) << log.Dump();
        EXPECT_FALSE(m_project->IsModified());
        EXPECT_FALSE(log.Contains(wxT("not a valid C++"))) << log.Dump();
        const std::string header = ReadBytes(root->GetHeaderFilename(false));
        const std::string source = ReadBytes(root->GetImplementationFilename(false));
        EXPECT_FALSE(header.empty() || source.empty()) << log.Dump();
        const wxString folder = wxPathOnly(m_project->GetFilename()) + wxT("/");
        // These two names do not depend on `base`, so the second save overwrites the files of the
        // first. That is why the contents are read into memory at once and handed back under names
        // of their own.
        const std::string resources = ReadBytes(folder + wxT("app_resources.cpp"));
        const std::string resourcesHeader = ReadBytes(folder + wxT("app_resources.h"));
        // Each copy of the resource class includes its own header.
        std::string ownResources = resources;
        const std::string include = "#include \"app_resources.h\"";
        const size_t at = ownResources.find(include);
        EXPECT_NE(at, std::string::npos) << resources;
        // The copy is stored as, for instance, loadnames_resources.cpp, so its include line has to
        // name loadnames_resources.h. With the old name left in place it would ask for a header
        // that is not among the compiled files.
        if (at != std::string::npos)
            ownResources.replace(at, include.size(), "#include \"" + std::string(base.utf8_str()) + "_resources.h\"");
        const std::string name(base.utf8_str());
        // The order matters to the caller, which looks at the last entry for the source of the
        // resource class. The toolkit's header is put in front of both headers, as the project has
        // no file template that would add it.
        return std::vector<SourceFile>{{name + ".h", "#include <wx/wx.h>\n" + header},
                                       {name + ".cpp", source},
                                       {name + "_resources.h", "#include <wx/wx.h>\n" + resourcesHeader},
                                       {name + "_resources.cpp", ownResources}};
    };
    // First round, with the resource loaded by C++: names are only texts in the code, so
    // "main-menu" must appear unchanged in the call that loads the menu bar.
    std::vector<SourceFile> files = save(wxT("loadnames"));
    EXPECT_NE(files.back().contents.find("LoadMenuBar(wxT(\"main-menu\"))"), std::string::npos)
        << files.back().contents;

    LogCapture log;
    pmSettingsDialog* dialog = Open();
    Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, dialog)->SetSelection(0);
    Press(dialog, wxID_OK);
    ASSERT_EQ(m_data->m_workingMode, wbWORKING_MODE_CPP);
    // What C++ cannot declare is renamed, "ID_Dé" too.
    EXPECT_EQ(ok->GetPropertyString(wbPROP_ID_NAME), wxT("ID_OK_BUTTON"));
    EXPECT_EQ(cafe->GetPropertyString(wbPROP_ID_NAME), wxT("ID_CAF_"));
    for (const char* name : {"ID_INT", "ID_1ABC", "ID_D_"})
        EXPECT_NE(root->FindProxyByIdName(wxString::FromUTF8(name)), nullptr) << name;
    const std::vector<SourceFile> declared = save(wxT("cppnames"));
    // The files of both modes are compiled in one go further down. This works because the two
    // calls of save() used different base names, so no entry takes the place of another.
    files.insert(files.end(), declared.begin(), declared.end());

    // The resource keeps the file's names, which the toolkit's loader finds.
    {
        wxString written;
        std::unique_ptr<wxDialog> loaded = ReloadedDialog(wxT("main-dialog"), written);
        ASSERT_NE(loaded, nullptr) << written;
        // These are the names as the imported file had them, including the ones renamed for C++
        // above. Finding each by its XRC number shows that renaming touched the declarations and
        // not the resource.
        for (const char* name : {"café", "int", "1abc", "ok-button", "ID_Dé", "say \"hi\" \\ */ ?\?/", "two\nlines"})
            EXPECT_NE(loaded->FindWindow(wxXmlResource::GetXRCID(wxString::FromUTF8(name))), nullptr) << name;
    }

    RunResult compiled = CompileOnly(files);
    // All sources are joined into one text, used for the failure message and for the last check,
    // that the handler's name really reached the code.
    std::string all;
    for (const SourceFile& file : files)
        all += file.name + ":\n" + file.contents + "\n";
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << all;
    EXPECT_NE(all.find("OnOkButtonClick"), std::string::npos) << all;
}

TEST_F(SettingsPagesTest, ClearingSaveAsXmlMakesTheNextSaveARecordFile)
{
    pmSettingsDialog* dialog = Open();
    // The project starts as an XML file, so the box is checked; this is needed for clearing it to
    // be a change at all.
    EXPECT_TRUE(Control<wxCheckBox>(wbProjectSettingsPage::ID_SAVE_AS_XML, dialog)->GetValue());
    Control<wxCheckBox>(wbProjectSettingsPage::ID_SAVE_AS_XML, dialog)->SetValue(false);
    Press(dialog, wxID_OK);
    ASSERT_TRUE(m_project->Save());
    // Skips the four bytes in front and compares the ten characters of the marker that record
    // files carry at their start.
    EXPECT_EQ(ReadBytes(m_project->GetFilename()).substr(4, 10), "guide-utf8");
}

TEST_F(SettingsPagesTest, WithoutAProjectNothingIsBoundOrStored)
{
    m_project->SetModified(false);
    m_manager->CloseAllProjects(true);
    // The closed project must not be reached through this pointer any more.
    m_project = nullptr;
    ASSERT_EQ(m_manager->GetCurrentProject(), nullptr);
    pmSettingsDialog* dialog = Open();
    // The casts give the list one element type: the enumerators come from different classes and
    // stand beside plain numbers.
    for (int id : {int(wbProjectSettingsPage::ID_AUTHOR), int(wbCPPCodeGenerationSettingsPage::ID_TRANSLATE_STRINGS),
                   int(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE), 3304, 3203, 13501})
    {
        wxWindow* control = dialog->FindWindow(id);
        ASSERT_NE(control, nullptr) << id;
        // Values travel between controls and data through validators. With none attached, neither
        // opening the dialog nor pressing OK has a project value to read or write.
        EXPECT_EQ(control->GetValidator(), nullptr) << id;
        // Sends the update event at once that would otherwise come in idle time. The enabled state
        // is set by its handler, and no event loop runs here to deliver it.
        control->UpdateWindowUI();
        EXPECT_FALSE(control->IsEnabled()) << id;
    }
    // OK has to get through with no project to store into; reaching the end of the test is the
    // check.
    Press(dialog, wxID_OK);
}

TEST_F(SettingsPagesTest, ClearProjectHistoryActsEvenWhenCancelled)
{
    m_manager->GetFileHistory().AddFileToHistory(m_dir.File(wxT("old.fwp")));
    Config()->Write(wxT("Templates/RecentTemplates"), wxT("a.fwp"));
    ScriptedAnswerer answers({wxOK});
    pmSettingsDialog* dialog = Open();
    Press(dialog, wbProjectSettingsPage::ID_CLEAR_HISTORY);
    // Cancel comes after the button, so both lists being empty afterwards shows that the clearing
    // did not wait for OK and is not undone.
    Press(dialog, wxID_CANCEL);
    EXPECT_EQ(m_manager->GetFileHistory().GetCount(), 0u);
    // An empty string and not "absent": the entry still exists and its value has been emptied.
    EXPECT_EQ(Config()->Read(wxT("Templates/RecentTemplates"), wxT("absent")), wxT(""));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Project history cleared."));
}

// A stored character set the list lacks is shown and stored back as it was.
TEST_F(SettingsPagesTest, UnknownStoredEncodingIsKept)
{
    // The name is put into the data directly, as a project file with an unusual value would do.
    // The list has to add it for display; otherwise nothing would be selected, and OK would store
    // something else.
    m_data->m_sourceEncoding = wxT("x-made-up");
    pmSettingsDialog* dialog = Open();
    EXPECT_EQ(Control<wxChoice>(wbProjectSettingsPage::ID_SOURCE_ENCODING, dialog)->GetStringSelection(),
              wxT("x-made-up"));
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_data->m_sourceEncoding, wxT("x-made-up"));
    // Every name offered has a converter here.
    for (const wxString& name : wbProjectSettingsPage::GetOfferedEncodings())
    {
        // "<System>" stands for a choice and is not the name of a character set, so it is not
        // looked up.
        if (name != wxT("<System>")) {
            EXPECT_TRUE(wxCSConv(name).IsOk()) << name;
        }
    }
}

TEST_F(SettingsPagesTest, BaseIdentifierTakesTheLeadingNumberAndRefusesToolkitRange)
{
    wbDialogDocument* design = AddDialogDesign();
    Select(design);
    struct Case
    {
        const char* typed;
        long stored;   // -1: refused, the dialog stays open
    } const cases[] = {{"12abc", 12}, {"20000", 20000}, {"abc", -1}, {"0", -1}, {"5100", -1}, {"4999", -1}};
    // "12abc" is read as 12. "abc" has no leading number, reads as 0 and is refused like "0". 4999
    // and 5100 lie in the range that wxWidgets keeps for its own identifiers, 4999 to 5999, while
    // 20000 lies beyond it and is taken.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.typed);
        // Set back in each round, so that a refused value can be recognised by 10000 still being
        // there, whatever the row before has stored.
        design->m_settings.m_baseId = 10000;
        ScriptedAnswerer answers({wxOK});
        pmSettingsDialog* dialog = Open();
        Control<wxTextCtrl>(wbCPPCodeGenerationSettingsPage::ID_BASE_ID, dialog)->SetValue(c.typed);
        // The dialog is not shown, so its visibility cannot tell whether OK closed it. The return
        // code can: it is cleared first and becomes wxID_OK only when the dialog accepts.
        dialog->SetReturnCode(0);
        Press(dialog, wxID_OK);
        if (c.stored < 0)
        {
            EXPECT_EQ(design->m_settings.m_baseId, 10000);
            EXPECT_EQ(dialog->GetReturnCode(), 0);
            ASSERT_EQ(answers.Asked().size(), 1u);
            // The one message box names the rejected field in its caption. In the accepted rounds
            // no box may appear at all.
            EXPECT_EQ(answers.Asked()[0].caption, wxT("Identifier"));
        }
        else
        {
            EXPECT_EQ(design->m_settings.m_baseId, c.stored);
            EXPECT_EQ(dialog->GetReturnCode(), wxID_OK);
            EXPECT_TRUE(answers.Asked().empty());
        }
    }
}

TEST_F(SettingsPagesTest, ReassignNamesAndValuesGivesDistinctIdentifiersFromTheBase)
{
    wbDialogDocument* design = AddDialogDesign();
    std::vector<wbProxy*> buttons;
    for (int i = 0; i < 3; ++i)
    {
        buttons.push_back(AddElement(m_sizer, wxT("wbButtonProxy")));
        // The three buttons start with the same name on purpose, so the distinct names counted at
        // the end must come from the reassignment.
        buttons.back()->SetPropertyString(wbPROP_ID_NAME, wxT("ID_BUTTON"));
    }
    Select(design);
    // Cancel still leaves the page's values stored.
    for (bool accept : {false, true})
    {
        SCOPED_TRACE(accept);
        // Takes the place of showing the second dialog: it checks that the names option is off at
        // first, selects it, and returns the button that the user would press. `accept` is
        // captured by value because the shower is kept beyond this statement.
        wbReassignDialog::SetShower([accept](wbReassignDialog& d) {
            EXPECT_FALSE(d.GetNamesAndValues());
            wxDynamicCast(d.FindWindow(wbReassignDialog::ID_NAMES_AND_VALUES), wxRadioButton)->SetValue(true);
            return accept ? wxID_OK : wxID_CANCEL;
        });
        ScriptedAnswerer answers({wxOK});
        pmSettingsDialog* dialog = Open();
        // A different base for each round, 200 and then 300, so the stored value tells which round
        // it came from.
        Control<wxTextCtrl>(wbCPPCodeGenerationSettingsPage::ID_BASE_ID, dialog)->SetValue(accept ? wxT("300") : wxT("200"));
        m_project->SetModified(false);
        Press(dialog, wbCPPCodeGenerationSettingsPage::ID_REASSIGN_IDS);
        // The settings dialog itself is cancelled both times. That the base is stored nevertheless
        // shows that the Reassign button stores the page's values before its own dialog is
        // answered.
        Press(dialog, wxID_CANCEL);
        EXPECT_EQ(design->m_settings.m_baseId, accept ? 300 : 200);
        EXPECT_TRUE(m_project->IsModified());
        // A closing message appears only after identifiers were really reassigned; a cancelled
        // reassignment ends silently.
        EXPECT_EQ(answers.Asked().size(), accept ? 1u : 0u);
    }
    // A set drops duplicates, so a size of 3 for three buttons means that no two share a name or a
    // value.
    std::set<wxString> names;
    std::set<long> values;
    for (wbProxy* button : buttons)
    {
        names.insert(button->GetPropertyString(wbPROP_ID_NAME));
        values.insert(button->GetPropertyLong(wbPROP_ID_VALUE));
    }
    EXPECT_EQ(names.size(), 3u);
    EXPECT_EQ(values.size(), 3u);
    // A set is sorted, so the first element is the smallest value and the last the largest.
    // Together the two checks put the values between 300 and 309, starting from the base of the
    // accepted round.
    EXPECT_GE(*values.begin(), 300);
    EXPECT_LT(*values.rbegin(), 310);

    const wxString header = design->GenerateHeaderFile();
    RunResult compiled = CompileOnly({{"dialog.h", header.ToStdString()},
                                      {"use.cpp", "#include <wx/wx.h>\n#include \"dialog.h\"\n"}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output << "\n" << header;
}

// OK marks the project changed only for what its file keeps: an editor or
// an application option leaves the project as it was saved, a project
// option marks it, and a change of working or image mode marks its designs
// too, so that the next save writes their files in the new mode.
TEST_F(SettingsPagesTest, OkMarksTheProjectForItsOwnSettingsAndAModeReachesTheFilesAtTheNextSave)
{
    wbDialogDocument* design = AddDialogDesign();
    design->GetElement()->SetPropertyString(wxT("Class"), wxT("ModesDialog"));
    design->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("modesdialog.cpp"));
    design->GetElement()->SetPropertyString(wxT("Header filename"), wxT("modesdialog.h"));
    Select(design);
    design->SetModified(true);
    // Writes the design's code once before the table starts, so that there is a file to compare
    // and both change marks are clear for the first row.
    ASSERT_TRUE(m_manager->SaveAllProjects(true));
    const wxString code = design->GetElement()->GetImplementationFilename(false);
    ASSERT_TRUE(wxFileExists(code)) << code;
    // One row per changed setting, with the marks expected after OK and a piece of text expected
    // in the code after the next save. An empty text is found in any file, so those rows check the
    // marks only. The rows build on each other: a setting changed in one stays changed in the
    // rest.
    const struct
    {
        const char* what;
        std::function<void(wxWindow*)> change;
        bool projectChanged;
        bool designChanged;
        const char* inCode;  // what the saved code holds afterwards
    } cases[] = {
        {"an editor option", [this](wxWindow* d) { Check(d, wbEditorSettingsPage::ID_LINE_NUMBERS, true); }, false,
         false, "::Create( parent, id, caption, pos, size, style )"},
        {"an application option", [this](wxWindow* d) { Check(d, 2211, true); }, false, false, ""},
        {"the author", [this](wxWindow* d) {
             Control<wxTextCtrl>(wbProjectSettingsPage::ID_AUTHOR, d)->SetValue(wxT("Ann"));
         },
         true, true, ""},
        {"the working mode", [this](wxWindow* d) {
             Control<wxComboBox>(wbXRCCodeGenerationSettingsPage::ID_PROJECT_MODE, d)->SetSelection(1);
         },
         true, true, "LoadDialog(this, GetParent()"},
        {"the image mode", [this](wxWindow* d) {
             Control<wxComboBox>(wbCPPCodeGenerationSettingsPage::ID_IMAGE_MODE, d)->SetSelection(1);
         },
         true, true, ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each row relies on the save at the end of the row before. If a mark were still set here,
        // the checks after OK would say nothing about this row's setting.
        ASSERT_FALSE(m_project->IsModified());
        ASSERT_FALSE(design->IsModified());
        pmSettingsDialog* dialog = Open();
        c.change(dialog);
        Press(dialog, wxID_OK);
        m_dialog.reset();
        EXPECT_EQ(m_project->IsModified(), c.projectChanged);
        EXPECT_EQ(design->IsModified(), c.designChanged);
        // Ctrl+S.
        ASSERT_TRUE(m_manager->SaveAllProjects(true));
        EXPECT_FALSE(m_project->IsModified());
        // Before the mode is changed the code passes the window's details to Create(); afterwards
        // it must load the dialog from the resource. The file is rewritten only because the design
        // was marked, so this also tests the mark's effect.
        EXPECT_NE(ReadBytes(code).find(c.inCode), std::string::npos) << ReadBytes(code);
    }
    // Both modes still hold what the last two rows selected, so changing the second did not
    // disturb the first.
    EXPECT_EQ(m_data->m_workingMode, wbWORKING_MODE_CPP_LOADING_XRC);
    EXPECT_EQ(m_data->m_imageMode, wbIMAGE_MODE_CONVERT_TO_XPM);
}

TEST_F(SettingsPagesTest, MemberVariableNamesWithYesRenamesAndStoresEvenWhenCancelled)
{
    wbDialogDocument* design = AddDialogDesign();
    m_choice->SetPropertyString(wxT("Member variable name"), wxT("m_fruit"));
    Select(design);
    ScriptedAnswerer answers({wxYES, wxOK});
    pmSettingsDialog* dialog = Open();
    // Checking the box sends the event that asks about renaming; the first scripted answer says
    // yes and the second confirms a message that follows.
    Check(dialog, wbCPPCodeGenerationSettingsPage::ID_MEMBER_VARIABLE_NAMES, true);
    Press(dialog, wxID_CANCEL);
    EXPECT_TRUE(Config()->ReadBool(wbCPPCodeGenerationSettingsPage::UseMemberVariableKey(), false));
    // The name is made from the variable: "m_fruit" loses its "m_", gets a capital and becomes
    // ID_Fruit.
    EXPECT_EQ(m_choice->GetPropertyString(wbPROP_ID_NAME), wxT("ID_Fruit"));
    EXPECT_TRUE(design->IsModified());
}

TEST_F(SettingsPagesTest, ReloadReadsTheSymbolFiles)
{
    // The file is written into the folder "p", while the name typed below has no folder, so the
    // lookup has to find the right folder by itself.
    WriteBytes(m_dir.File(wxT("p/ext.h")), "#define ID_EXT 12345\n");
    pmSettingsDialog* dialog = Open();
    Control<wxTextCtrl>(wbCPPCodeGenerationSettingsPage::ID_SYMBOL_FILES, dialog)->SetValue(wxT("ext.h"));
    Press(dialog, wbCPPCodeGenerationSettingsPage::ID_RELOAD_SYMBOLS);
    Press(dialog, wxID_CANCEL);
    // The field is stored by the Reload button, since Cancel is the only other button pressed.
    EXPECT_EQ(m_data->m_externalSymbolFilenames, wxT("ext.h"));
    wbDialogDocument* design = AddDialogDesign();
    m_choice->SetPropertyString(wbPROP_ID_NAME, wxT("ID_EXT"));
    design->GetElement()->AllocateIdValues(0x212);
    // The number comes from the #define in ext.h. An identifier known from a symbol file keeps
    // that value instead of getting one from the allocation above.
    EXPECT_EQ(m_choice->GetPropertyLong(wbPROP_ID_VALUE), 12345);
}

// Templates are edited in copies: switching writes nothing, Cancel keeps
// everything, OK stores and marks the project.
TEST_F(SettingsPagesTest, TemplatesAreStoredOnlyOnOk)
{
    const wxString header = m_data->m_cppHeaderComment;
    // The cancelled round comes first, while the project still has its original templates. In the
    // other order the texts stored by OK would be there already and Cancel could not be judged.
    for (bool accept : {false, true})
    {
        SCOPED_TRACE(accept);
        m_project->SetModified(false);
        pmSettingsDialog* dialog = Open();
        auto* text = Control<wxTextCtrl>(wbTemplateSettingsPage::ID_TEXT, dialog);
        text->SetValue(wxT("// top\n"));
        auto* list = Control<wxChoice>(wbTemplateSettingsPage::ID_TEMPLATES, dialog);
        // SetSelection() moves the list without sending an event. The page learns of the switch
        // from the event built below, which carries the row in its integer.
        list->SetSelection(3);
        wxCommandEvent select(wxEVT_CHOICE, wbTemplateSettingsPage::ID_TEMPLATES);
        select.SetInt(3);
        select.SetEventObject(list);
        list->GetEventHandler()->ProcessEvent(select);
        // By now the first text has been edited and left, yet the project still has the old one:
        // the edit lives in the page's copy.
        EXPECT_EQ(m_data->m_cppHeaderComment, header);
        EXPECT_FALSE(m_project->IsModified());
        // The same text control now edits the template of row 3, the preamble, so each round
        // changes two templates.
        text->SetValue(wxT("#pragma once\n"));
        text->SetInsertionPoint(0);
        Press(dialog, wbTemplateSettingsPage::ID_INSERT);
        Press(dialog, accept ? wxID_OK : wxID_CANCEL);
        EXPECT_EQ(m_data->m_cppHeaderComment, accept ? wxT("// top\n") : header);
        EXPECT_EQ(m_data->m_cppHeaderPreamble, accept ? wxT("%DATE%#pragma once\n") : wxT(""));
        EXPECT_EQ(m_project->IsModified(), accept);
    }
}

// The code editor pages edit copies: OK hands them over and the open
// editors follow; Cancel changes nothing.
class EditorSettingsPagesTest : public SettingsPagesTest
{
protected:
    void SetUp() override
    {
        SettingsPagesTest::SetUp();
        // The settings are a member of the fixture, filled with their initial values and put in
        // place of the application's own. The editors are made after that, so they start from
        // these settings, and there are two of them to show that OK reaches more than one.
        m_settings.Init();
        m_previous = wbSetEditorSettings(&m_settings);
        m_editors = {new wbCodeEditorCtrl(m_frame, wxID_ANY, wxT("C++")), new wbCodeEditorCtrl(m_frame, wxID_ANY, wxT("C++"))};
    }
    void TearDown() override
    {
        // The editors are children of the frame and go before it. The former settings come back
        // last, after the base class has destroyed the dialog whose pages work with m_settings;
        // the global pointer must not refer to m_settings once the fixture is gone.
        for (wbCodeEditorCtrl* editor : m_editors)
            editor->Destroy();
        SettingsPagesTest::TearDown();
        wbSetEditorSettings(m_previous);
    }
    void SelectLanguage(wxWindow* page, const wxString& name)
    {
        auto* choice = Control<wxChoice>(wbEditorSettingsPage::ID_LANGUAGE, page);
        // SetStringSelection() returns false for a name that is not in the list, and it sends no
        // event, so the page is told of the switch by the event below.
        ASSERT_TRUE(choice->SetStringSelection(name)) << name;
        wxCommandEvent event(wxEVT_CHOICE, wbEditorSettingsPage::ID_LANGUAGE);
        event.SetString(name);
        event.SetInt(choice->GetSelection());
        event.SetEventObject(choice);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    wbEditorSettings m_settings;
    wbEditorSettings* m_previous = nullptr;
    std::vector<wbCodeEditorCtrl*> m_editors;
};

TEST_F(EditorSettingsPagesTest, LanguageValuesReachEditorsAndSettingsOnlyOnOk)
{
    ASSERT_GE(m_settings.m_languageSettings.GetCount(), 2u);
    ASSERT_NE(m_settings.m_languageSettings.FindLanguage(wxT("C++")), nullptr);
    // Any language other than C++ will do; the first one found is taken, so the test does not
    // depend on a particular second language.
    wxString other;
    for (size_t i = 0; i < m_settings.m_languageSettings.GetCount() && other.empty(); ++i)
        if (m_settings.m_languageSettings.Item(i)->m_name != wxT("C++"))
            other = m_settings.m_languageSettings.Item(i)->m_name;
    const int tabBefore = m_settings.m_languageSettings.FindLanguage(wxT("C++"))->m_tabSize;
    // The test sets the size to 8 and looks for that change, so it would prove nothing if 8 were
    // the value already.
    ASSERT_NE(tabBefore, 8);
    for (bool accept : {false, true})
    {
        SCOPED_TRACE(accept);
        pmSettingsDialog* dialog = Open();
        wxWindow* page = dialog->GetPageArea()->FindWindow(4204);
        SelectLanguage(page, wxT("C++"));
        // The tab size belongs to C++ and the font below to the other language. As the page is
        // switched in between, OK has to store both the language left earlier and the one shown
        // last.
        Control<wxSpinCtrl>(wbEditorSettingsPage::ID_TAB_SIZE, page)->SetValue(8);
        SelectLanguage(page, other);
        // Switching stores nothing in the application's settings.
        EXPECT_EQ(m_settings.m_languageSettings.FindLanguage(wxT("C++"))->m_tabSize, tabBefore);
        auto* font = Control<wxFontSelectorCtrl>(wbEditorSettingsPage::ID_FONT, page);
        // The font is set in the control's data directly, so no event announces it; the page has
        // to read it when OK or a switch of language collects the values.
        font->GetFontData().SetChosenFont(wxFont(wxFontInfo(17).FaceName(wxT("Monospace"))));
        Press(dialog, accept ? wxID_OK : wxID_CANCEL);
        for (wbCodeEditorCtrl* editor : m_editors)
            EXPECT_EQ(editor->GetTabWidth(), accept ? 8 : tabBefore);
        EXPECT_EQ(m_settings.m_languageSettings.FindLanguage(wxT("C++"))->m_tabSize, accept ? 8 : tabBefore);
        // Compares two truths: after OK the size must be 17, and after Cancel it must be something
        // else, whatever the default is.
        EXPECT_EQ(m_settings.m_languageSettings.FindLanguage(other)->m_fontSize == 17, accept);
    }
    // Both reach the settings file at exit.
    ASSERT_TRUE(m_settings.Save(wxT("Editor"), *Config()));
    // Read back from the configuration under each language's own key, which shows that the two
    // values are kept apart there as well.
    EXPECT_EQ(Config()->Read(wxT("Editor/Languages/C++/TabSize"), 0L), 8);
    EXPECT_EQ(Config()->Read(wxT("Editor/Languages/") + other + wxT("/FontSize"), 0L), 17);
}

// OK on unchanged settings leaves every open code page as it was: the
// same colours and fonts for every style.
TEST_F(EditorSettingsPagesTest, OkOnUnchangedSettingsLeavesTheOpenEditorsAsTheyWere)
{
    // Describes an editor as text, one line per style number up to the default style, with both
    // colours, size, weight and face name. Comparing two such texts finds a difference in any of
    // them and shows in the failure message which style it is in.
    const auto looks = [](wbCodeEditorCtrl* editor) {
        wxString text;
        for (int style = 0; style <= wxSTC_STYLE_DEFAULT; ++style)
            text += wxString::Format(wxT("%d %s %s %d %d %s\n"), style,
                                     editor->StyleGetBackground(style).GetAsString(wxC2S_HTML_SYNTAX),
                                     editor->StyleGetForeground(style).GetAsString(wxC2S_HTML_SYNTAX),
                                     editor->StyleGetSize(style), int(editor->StyleGetBold(style)),
                                     editor->StyleGetFaceName(style));
        return text;
    };
    const wxString before = looks(m_editors[0]);
    // Makes sure that the description holds real colours, with a white background among them,
    // before it is used for comparison.
    ASSERT_NE(before.Find(wxT("#FFFFFF")), wxNOT_FOUND);
    // Two rounds, because a change that OK adds each time, such as a size converted back and
    // forth, might show only at the second.
    for (int round = 0; round < 2; ++round)
    {
        pmSettingsDialog* dialog = Open();
        // The pages the user looks at before pressing OK.
        for (int id : {4204, 4300})
            ASSERT_NE(dialog->GetPageArea()->FindWindow(id), nullptr) << id;
        Press(dialog, wxID_OK);
        // Both editors are compared with the first one's earlier look, which works since both were
        // created for C++.
        for (wbCodeEditorCtrl* editor : m_editors)
            EXPECT_EQ(before.ToStdString(), looks(editor).ToStdString()) << round;
    }
}

TEST_F(EditorSettingsPagesTest, StylesColourOpenEditorsOnOkAndRestoreDefaults)
{
    pmSettingsDialog* dialog = Open();
    auto* page = wxDynamicCast(dialog->GetPageArea()->FindWindow(4300), wbEditorStylesSettingsPage);
    ASSERT_NE(page, nullptr);
    // The style comes from the page's own copy, so the edits below change that and not m_settings.
    // The lookup returns a const pointer, while the selection needs one that can be changed.
    page->SelectStyle(const_cast<wbEditorStyle*>(page->GetStyles().FindStyle(wxT("Default"))));
    ASSERT_NE(page->GetSelectedStyle(), nullptr);
    // Setting a combo box's value sends a text event, so the page follows without an event made by
    // hand; the next line relies on that.
    Control<wxComboBox>(wbEditorStylesSettingsPage::ID_FOREGROUND, page)->SetValue(wxT("#FF0000"));
    EXPECT_EQ(page->GetSelectedStyle()->m_foregroundColour, wxT("#FF0000"));
    // "nocolour" is a value of its own: the preview shows white for it, but the style keeps the
    // word and not a white colour.
    Control<wxComboBox>(wbEditorStylesSettingsPage::ID_BACKGROUND, page)->SetValue(wxT("nocolour"));
    EXPECT_EQ(page->GetPreview()->GetBackgroundColour(), *wxWHITE);
    EXPECT_EQ(page->GetSelectedStyle()->m_backgroundColour, wxT("nocolour"));
    Control<wxComboBox>(wbEditorStylesSettingsPage::ID_BACKGROUND, page)->SetValue(wxT("WHITE"));
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_settings.m_styleSettings.FindStyle(wxT("Default"))->m_foregroundColour, wxT("#FF0000"));
    for (wbCodeEditorCtrl* editor : m_editors)
        EXPECT_EQ(editor->StyleGetForeground(wxSTC_STYLE_DEFAULT), *wxRED);

    // Restore, No changes nothing; Yes then OK brings the defaults back.
    for (int answer : {wxNO, wxYES})
    {
        ScriptedAnswerer answers({answer});
        dialog = Open();
        Press(dialog->GetPageArea()->FindWindow(4300), wbEditorStylesSettingsPage::ID_RESTORE_ALL);
        Press(dialog, wxID_OK);
        EXPECT_EQ(m_settings.m_styleSettings.FindStyle(wxT("Default"))->m_foregroundColour == wxT("#FF0000"),
                  answer == wxNO);
    }
    // Compares all styles with a fresh set of defaults, so it also covers the background that was
    // changed, not only the one colour looked at in the loop.
    wbEditorStyleSettings defaults;
    defaults.SetDefaults();
    EXPECT_TRUE(m_settings.m_styleSettings.IsEqual(defaults));
}

TEST(SettingsPaths, ChosenFilesAreRelativeOnlyInsideTheFolder)
{
    // A file counts as inside only when the folder's name ends there: "/work/app2" begins with
    // "/work/app" but is another folder, so its path stays absolute. A slash at the folder's end
    // makes no difference, and backslashes come out as slashes in the relative path.
    struct Case
    {
        const char* path;
        const char* folder;
        const char* stored;
    } const cases[] = {
        {"/work/app/res/all.xrc", "/work/app", "res/all.xrc"},
        {"/work/app/res/all.xrc", "/work/app/", "res/all.xrc"},
        {"/work/app2/all.xrc", "/work/app", "/work/app2/all.xrc"},
        {"/out/x.xrc", "/work/app", "/out/x.xrc"},
        {"C:\\work\\app\\res\\a.xrc", "C:\\work\\app", "res/a.xrc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(wbSettingsRelativePath(c.path, c.folder), wxString(c.stored)) << c.path;
    // The way back: the stored path is joined to the folder, and a backslash in it is accepted as
    // a separator.
    EXPECT_EQ(wbSettingsAbsolutePath(wxT("res\\all.xrc"), wxT("/work/app")), wxT("/work/app/res/all.xrc"));
}

TEST(SettingsValidators, LeadingNumber)
{
    // Leading blanks and a sign are accepted, and reading stops at the first character that does
    // not fit. A text without a number gives 0, which is why the base identifier field treats
    // "abc" and "0" alike.
    const std::pair<const char*, long> cases[] = {{"12abc", 12}, {"abc", 0}, {"", 0}, {" 7", 7}, {"-3x", -3}};
    for (const auto& c : cases)
        EXPECT_EQ(wbLongValidator::LeadingNumber(c.first), c.second) << c.first;
}
}  // namespace fwtest

namespace fwtest
{
// What the project pages set reaches a new dialog's generated files.
TEST_F(SettingsPagesTest, GeneratedSourceFollowsTheProjectPages)
{
    pmSettingsDialog* dialog = Open();
    Control<wxTextCtrl>(wbProjectSettingsPage::ID_AUTHOR, dialog)->SetValue(wxT("Ann"));
    Control<wxTextCtrl>(wbProjectSettingsPage::ID_COPYRIGHT, dialog)->SetValue(wxT("(c) X"));
    Control<wxSpinCtrl>(13501, dialog)->SetValue(2);
    Control<wxCheckBox>(13502, dialog)->SetValue(false);
    // Two characters are typed, a backslash and an "n". They are stored just so, as the check
    // after OK shows, and only the generator turns them into a line break.
    Control<wxTextCtrl>(13503, dialog)->SetValue(wxT("\\n"));
    Press(dialog, wxID_OK);
    EXPECT_EQ(m_data->m_whitespaceAfterReturnType, wxT("\\n"));
    // The application hands the generator the project's text settings.
    FakeLibraryServices services;
    // This must come after OK, since it copies the project's settings as they are at that moment,
    // and before the files are generated, which read them from the services.
    ASSERT_TRUE(wbGetProjectTextFileSettings(m_project, services.m_settings));

    wbDialogDocument* design = AddDialogDesign();
    design->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("newdialog.cpp"));
    design->GetElement()->SetPropertyString(wxT("Header filename"), wxT("newdialog.h"));
    bool written = false;
    design->GenerateHeaderFile(&written);
    design->GenerateSourceFile(&written);
    wxFileName headerPath(design->GetElement()->GetHeaderFilename(false));
    const std::string header = ReadBytes(headerPath.GetFullPath());
    const std::string source = ReadBytes(design->GetElement()->GetImplementationFilename(false));
    const std::string className = design->GetElement()->GetPropertyString(wxT("Class")).ToStdString();
    ASSERT_FALSE(className.empty());
    // The file opens with a line of 77 slashes, and with its line break that makes the 78
    // characters compared.
    EXPECT_EQ(source.substr(0, 78), std::string(77, '/') + "\n") << source.substr(0, 200);
    EXPECT_NE(source.find("// Author:      Ann\n"), std::string::npos);
    EXPECT_NE(source.find("// Copyright:   (c) X\n"), std::string::npos);
    // Indentation has to be made of blanks alone, so no tab may occur anywhere in either file.
    EXPECT_EQ(source.find('\t'), std::string::npos);
    EXPECT_EQ(header.find('\t'), std::string::npos);
    // Every member definition starts its name on a line of its own.
    EXPECT_NE(source.find("\n" + className + "::CreateControls()"), std::string::npos) << source;
    // The other half of the check: with a blank in front, the name would follow its return type on
    // the same line. The typed "\n" has to replace that blank, not add to it.
    EXPECT_EQ(source.find(" " + className + "::CreateControls()"), std::string::npos);
    EXPECT_NE(source.find("\n  "), std::string::npos);
    // The header is handed over under its real file name, since the generated source includes it
    // by that name; the source's own name does not matter.
    RunResult compiled = CompileOnly({{headerPath.GetFullName().ToStdString(), header}, {"dialog.cpp", source}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}
}  // namespace fwtest

namespace fwtest
{
namespace
{
// Chooses one file as the file dialog would, noting where it started.
class FileChooser : public ScriptedAnswerer
{
public:
    explicit FileChooser(const wxString& choice) : m_choice(choice) {}
    // Only the folder and the file proposed are noted; the two unnamed arguments do not matter to
    // the tests. An empty choice stands for a cancelled dialog.
    wxString ChooseFile(const wxString&, const wxString& folder, const wxString& file, const wxString&) override
    {
        m_folder = folder;
        m_file = file;
        return m_choice;
    }
    wxString m_choice, m_folder, m_file;
};
}  // namespace

// The Browse buttons start from the box's file and store a chosen file
// relative to the application's or the project's folder when inside it.
TEST_F(SettingsPagesTest, BrowseButtonsStoreFilesRelativeInsideTheirFolder)
{
    const wxString appDir = m_dir.File(wxT("app"));
    // The variable tells the application which folder is its own, so the help book rows can use a
    // folder inside the test's temporary one.
    ScopedEnv appFolder(wxT("FORMWRIGHTERDIR"), appDir);
    const wxString projectDir = m_project->GetDataFolder();
    // `start` is the text in the box before Browse is pressed and `chosen` the file picked.
    // `startFolder` is where the file dialog has to open, and `stored` the text expected
    // afterwards. An empty box gives no folder to start from, and a bare name such as "keep.cpp"
    // gives the project's folder.
    struct Case
    {
        const char* what;
        int page, text, button;
        wxString start, chosen, startFolder, stored;
    } const cases[] = {
        {"help book inside the application folder", 3800, 3802, 3803, wxT("wx28/wx.htb"), appDir + wxT("/wx28/other.htb"),
         appDir + wxT("/wx28"), wxT("wx28/other.htb")},
        {"help book beside it stays absolute", 3800, 3802, 3803, wxT(""), appDir + wxT("2/wx.htb"), wxT(""),
         appDir + wxT("2/wx.htb")},
        {"XRC file inside the project folder", 3030, 3034, 3035, wxT("res/all.xrc"), projectDir + wxT("/res/other.xrc"),
         projectDir + wxT("/res"), wxT("res/other.xrc")},
        {"XRC file elsewhere", 3030, 3034, 3035, wxT("res/all.xrc"), wxT("/out/x.xrc"), projectDir + wxT("/res"),
         wxT("/out/x.xrc")},
        {"zip archive", 3300, 3040, 3041, wxT(""), projectDir + wxT("/a.zip"), wxT(""), wxT("a.zip")},
        {"cancelled: unchanged", 3300, 3043, 3044, wxT("keep.cpp"), wxT(""), projectDir, wxT("keep.cpp")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new chooser for each row, so the folder it noted cannot come from the row before.
        FileChooser chooser(c.chosen);
        pmSettingsDialog* dialog = Open();
        wxWindow* page = dialog->GetPageArea()->FindWindow(c.page);
        ASSERT_NE(page, nullptr);
        Control<wxTextCtrl>(c.text, page)->SetValue(c.start);
        // Pressed on the page and not on the dialog, and the box is looked up there too, because
        // the resource page shares some ids with others.
        Press(page, c.button);
        EXPECT_EQ(chooser.m_folder, c.startFolder);
        EXPECT_EQ(Control<wxTextCtrl>(c.text, page)->GetValue(), c.stored);
    }
}
}  // namespace fwtest

namespace fwtest
{
// Property colouring is recomputed for the open property editors when OK
// changes it, and not when it stays as it was.
TEST_F(SettingsPagesTest, PropertyColouringRecoloursOpenEditorsOnlyWhenChanged)
{
    AddDialogDesign();
    auto* editor = new wbPropertyEditor(m_frame, wxID_ANY, wxDefaultPosition, wxSize(400, 600));
    editor->ShowProperties(m_choice);
    wxPGProperty* evenRow = nullptr;
    // Takes the first row that is no category heading and has an even index among its siblings;
    // this is the row whose colour tells whether colouring is on.
    for (wxPropertyGridIterator it = editor->GetGrid()->GetIterator(); !it.AtEnd() && !evenRow; ++it)
        if (!(*it)->IsCategory() && (*it)->GetIndexInParent() % 2 == 0)
            evenRow = *it;
    ASSERT_NE(evenRow, nullptr);
    // The window colour of the system is what a row without colouring has, so any other colour
    // below means that colouring was applied.
    const wxColour plain = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    // Colours computed for "off", the setting then "on" behind their back.
    Config()->Write(wxT("General/ColourProperties"), false);
    wbPropertyEditor::UpdatePropertyColours(false, m_manager);
    Config()->Write(wxT("General/ColourProperties"), true);
    // The steps depend on each other. In the first, the box agrees with the stored "on", so OK
    // must change nothing and the row stays plain; a needless recomputation would colour it and
    // give itself away. Turning the option off stores "off", which makes the last step a real
    // change, and that one has to colour the row.
    struct Step
    {
        const char* what;
        bool check;
        bool coloured;
    } const steps[] = {{"unchanged: nothing recomputed", true, false},
                       {"turned off", false, false},
                       {"turned on", true, true}};
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        pmSettingsDialog* dialog = Open();
        Control<wxCheckBox>(2218, dialog)->SetValue(step.check);
        Press(dialog, wxID_OK);
        EXPECT_EQ(editor->GetRowColour(evenRow) != plain, step.coloured);
    }
    editor->Destroy();
}
}  // namespace fwtest
