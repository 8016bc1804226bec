// The Paths and Global Defaults pages of the settings dialog: they edit
// copies, which the application takes only on OK.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/appmodule.h"
#include "app/settings/globaldefaults.h"
#include "app/settings/globaldefaultspage.h"
#include "app/settings/pathsettingspage.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "editor/pathspropertyeditordata.h"
#include "editor/propertyeditorctrl.h"
#include "editor/propertystoredata.h"
#include "framework/settingsdialog.h"
#include "model/propertystore.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/fileconf.h>
#include <wx/propgrid/propgrid.h>
#include <wx/filename.h>

namespace fwtest
{
namespace
{
// Joins the names in the order GetNames returns them, so a comparison with the result checks the
// order of the table as well as its contents.
wxString Names(const wbPaths& paths)
{
    return wxJoin(paths.GetNames(), wxT(','));
}

// Registers two tables of the fixture as the path variables and global defaults that the
// application uses. The page constructors take just a parent window, so the pages reach their data
// through these registrations, and a test can compare the tables before and after a page is
// confirmed.
class BuildSettingsPagesTest : public DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Both registrations hand over addresses of fixture members, so they must be withdrawn in
        // TearDown before the members go away.
        wbSetBuildPathVariables(&m_paths);
        wbGlobalDefaultsSettingsPage::SetDefaults(&m_defaults);
        // After this, "Border size" reads 5 and "Use enums for identifiers" is off, which the last
        // test takes as the state before any edit.
        m_defaults.Define();
    }
    void TearDown() override
    {
        wbGlobalDefaultsSettingsPage::SetDefaults(nullptr);
        // Also withdraws the module's own table, which the settings dialog test registers in place
        // of m_paths.
        wbSetBuildPathVariables(nullptr);
        DesignModuleTest::TearDown();
    }
    // Hands the button event straight to the page's handler. The call returns once the handler has
    // run, questions included, so its results can be checked on the next line.
    void Click(wxWindow* page, int id)
    {
        wxCommandEvent click(wxEVT_BUTTON, id);
        click.SetEventObject(page->FindWindow(id));
        page->GetEventHandler()->ProcessEvent(click);
    }
    // Creates a configuration from the GCC template and puts it under the project's configurations
    // root. The paths page is given no configuration, so it can reach this one just through the
    // project.
    wbConfigDataDocument* AddConfiguration()
    {
        auto* configuration =
            wxDynamicCast(wbConfigDataTemplate::FindTemplate(wxT("GCC"))->CreateDocument(), wbConfigDataDocument);
        configuration->SetTitle(wxT("GCC Debug"));
        EnsureConfigurationsRoot(m_project)->AddChild(configuration);
        configuration->SetProject(m_project);
        return configuration;
    }

    wbPaths m_paths;
    wbGlobalDefaults m_defaults;
};

TEST_F(BuildSettingsPagesTest, PathsPageEditsACopyThatTheApplicationTakesOnConfirmation)
{
    // Builds the action for a step that adds a variable. The inner lambda copies the name because
    // it runs long after this call has returned. A null name leaves the answerer without a text,
    // which counts as a cancelled prompt.
    auto add = [this](const wxChar* name) {
        return [this, name](wbPathSettingsPage* page, ScriptedAnswerer& answers) {
            if (name)
                answers.SetTexts({name});
            Click(page, wbPathSettingsPage::ID_ADD);
        };
    };
    struct Step
    {
        const char* what;
        std::vector<const wxChar*> table;  // the application's, before
        std::function<void(wbPathSettingsPage*, ScriptedAnswerer&)> act;
        const char* rows;  // the page's rows afterwards, in order
        // Counts questions and messages, not the prompt for a name: adding MYLIBDIR asks for a
        // text and still expects 0 here, while the refusal of WXWIN expects 1.
        size_t questions;
    } const steps[] = {
        {"adding MYLIBDIR sorts it after the others, WXWIN first", {wxT("WXWIN"), wxT("BCCDIR")},
         add(wxT("MYLIBDIR")), "WXWIN,BCCDIR,MYLIBDIR", 0},
        {"names are case-sensitive: wxwin is a new name", {wxT("WXWIN"), wxT("BCCDIR")}, add(wxT("wxwin")),
         "WXWIN,BCCDIR,wxwin", 0},
        {"a taken name is refused", {wxT("WXWIN"), wxT("BCCDIR")}, add(wxT("WXWIN")), "WXWIN,BCCDIR", 1},
        {"a cancelled name adds nothing", {wxT("WXWIN"), wxT("BCCDIR")}, add(nullptr), "WXWIN,BCCDIR", 0},
        {"deleting the selected variable asks first", {wxT("WXWIN"), wxT("BCCDIR"), wxT("wxwin")},
         [this](wbPathSettingsPage* page, ScriptedAnswerer&) {
             // Delete works on the selected row, so the selection has to come first. A failed
             // assertion here leaves just this lambda, and the checks after the action still run.
             ASSERT_TRUE(page->GetEditor()->SelectPropertyByName(wxT("wxwin"), false));
             Click(page, wbPathSettingsPage::ID_DELETE);
         },
         "WXWIN,BCCDIR", 1},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.what);
        m_paths = wbPaths();
        // Gives each variable a value made from its name, such as "/WXWIN" for WXWIN, so the later
        // checks can work out the expected value without a second table.
        for (const wxChar* name : step.table)
            m_paths.AddPath(name, wxString(wxT("/")) + name);
        const wbPaths before = m_paths;
        ScriptedAnswerer answers({wxYES});
        auto* page = new wbPathSettingsPage(m_frame);
        page->TransferDataToWindow();
        step.act(page, answers);
        // Reads the rows from the page's own data, since the application's table must still be
        // unchanged at this point.
        wxArrayString rows;
        for (size_t i = 0; i < page->GetData()->GetCount(); ++i)
            rows.Add(page->GetData()->GetProperty(i)->GetName());
        EXPECT_EQ(wxJoin(rows, wxT(',')), step.rows);
        EXPECT_EQ(answers.Asked().size(), step.questions);
        // Values typed so far stay, a new row is empty.
        for (const wxChar* name : step.table)
        {
            // The row may be gone: the last step deletes wxwin, which is part of its starting
            // table.
            if (wbProperty* row = page->GetData()->FindProperty(name)) {
                EXPECT_EQ(row->GetValueAsString(), wxString(wxT("/")) + name);
            }
        }
        if (wbProperty* row = page->GetData()->FindProperty(wxT("MYLIBDIR"))) {
            EXPECT_EQ(row->GetValueAsString(), wxT(""));
        }
        // Nothing reaches the application before the confirmation.
        EXPECT_TRUE(m_paths.IsEqual(before));
        // Plays the part of OK: this call writes the page's copy back to the registered table.
        page->TransferDataFromWindow();
        EXPECT_EQ(Names(m_paths), step.rows);
        page->Destroy();
    }
}

// Takes the values through LoadFromPaths and StoreToPaths without a page or window. "C:\wx\" comes
// back as "C:\wx", two trailing backslashes come back as one, and a trailing forward slash stays.
TEST_F(BuildSettingsPagesTest, StoredValuesLoseOneTrailingBackslashOnly)
{
    struct Case
    {
        const wxChar* typed;
        const wxChar* stored;
    } const cases[] = {{wxT("C:\\wx\\"), wxT("C:\\wx")},
                       {wxT("C:\\wx\\\\"), wxT("C:\\wx\\")},
                       {wxT("C:/wx/"), wxT("C:/wx/")},
                       {wxT(""), wxT("")}};
    wbPaths paths;
    // Uses the typed text as part of the name, so the names differ and the check below can rebuild
    // them; the empty value gets the name "V".
    for (const Case& each : cases)
        paths.AddPath(wxString(wxT("V")) + each.typed, each.typed);
    wbPathsPropertyEditorData data;
    data.LoadFromPaths(paths);
    wbPaths stored;
    data.StoreToPaths(stored);
    // Would fail if an entry, for instance the one with the empty value, were dropped on the way.
    ASSERT_EQ(stored.GetCount(), paths.GetCount());
    for (const Case& each : cases)
        EXPECT_EQ(stored.GetPath(wxString(wxT("V")) + each.typed), each.stored) << each.typed;
}

// No value is edited here. The first confirmation moves WXWIN in front of MINGWDIR, and that new
// order alone counts as a change. The second finds the table in order already and must leave the
// configuration clean.
TEST_F(BuildSettingsPagesTest, AnUnsortedTableMarksTheConfigurationsDirtyOnceAndCancelChangesNothing)
{
    wbConfigDataDocument* configuration = AddConfiguration();
    m_paths.AddPath(wxT("MINGWDIR"), wxT("/usr"));
    m_paths.AddPath(wxT("WXWIN"), wxT("/wx"));
    for (bool expectDirty : {true, false})
    {
        // Clears the mark left by the round before, so that IsDirty tells about this round alone.
        configuration->SetDirty(false);
        auto* page = new wbPathSettingsPage(m_frame);
        page->TransferDataToWindow();
        page->TransferDataFromWindow();
        EXPECT_EQ(configuration->IsDirty(), expectDirty);
        EXPECT_EQ(Names(m_paths), wxT("WXWIN,MINGWDIR"));
        page->Destroy();
    }
}

// Runs the real dialog over the module's own table rather than m_paths, because SaveSettings at
// the end writes what the module holds.
TEST_F(BuildSettingsPagesTest, OkInTheSettingsDialogReachesTheSavedSettingsAndCancelChangesNothing)
{
    wbAppModule* module = wbAppModule::Find();
    ASSERT_NE(module, nullptr);
    module->GetPaths().AddPath(wxT("WXWIN"), wxT("/wx"));
    wbSetBuildPathVariables(&module->GetPaths());
    // Cancel has to come first: OK leaves MYLIBDIR in the table, and the check for its absence
    // would then fail.
    for (int button : {wxID_CANCEL, wxID_OK})
    {
        ScriptedAnswerer answers;
        answers.SetTexts({wxT("MYLIBDIR")});
        wxString shown;
        PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
            auto* settings = wxDynamicCast(dialog, pmSettingsDialog);
            return {[&, settings] {
                        auto* page = wxDynamicCast(settings->GetCurrentPage(), wbPathSettingsPage);
                        ASSERT_NE(page, nullptr);
                        shown = settings->GetTree()->GetItemText(settings->GetTree()->GetSelection());
                        PostButtonClick(page, wbPathSettingsPage::ID_ADD);
                    },
                    [&, settings] {
                        // The row exists once the posted click on Add has been handled, which is
                        // why the edit is a second step and not the end of the first.
                        auto* page = wxDynamicCast(settings->GetCurrentPage(), wbPathSettingsPage);
                        wbProperty* row = page->GetData()->FindProperty(wxT("MYLIBDIR"));
                        ASSERT_NE(row, nullptr);
                        wxPropertyGrid* grid = page->GetEditor()->GetGrid();
                        // The value ends in a backslash, which storing removes; the saved file is
                        // therefore expected to hold "/opt/mylib".
                        grid->ChangePropertyValue(grid->GetPropertyByName(wxT("MYLIBDIR")),
                                                  wxVariant(wxT("/opt/mylib\\")));
                        PostButtonClick(settings, button);
                    }};
        });
        ASSERT_TRUE(ShowSettingsDialog(wxT("Paths"), m_frame));
        EXPECT_EQ(play.Shown(), 1);
        EXPECT_EQ(shown, wxT("Paths"));
        EXPECT_EQ(module->GetPaths().HasPath(wxT("MYLIBDIR")), button == wxID_OK);
    }
    const wxString file = m_dir.File(wxT("saved.cnf"));
    {
        // The block closes this config before the file is opened again, so the read below sees
        // what was written to disk and not values held in memory.
        wxFileConfig config(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        ASSERT_TRUE(module->SaveSettings(config));
        config.Flush();
    }
    wxFileConfig plain(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // The default "missing" tells an absent entry from an empty one.
    EXPECT_EQ(plain.Read(wxT("/Paths/MYLIBDIR"), wxT("missing")), wxT("/opt/mylib"));
    module->GetPaths().RemovePath(wxT("MYLIBDIR"));
    module->GetPaths().RemovePath(wxT("WXWIN"));
}

TEST_F(BuildSettingsPagesTest, GlobalDefaultsOfferTheInstalledToolVersionsAndTakeEditsOnlyOnOk)
{
    // Lays out a directory tree with two version folders, created in descending order, while the
    // choices are expected in ascending order.
    const wxString studio = m_dir.Path() + wxT("/studio");
    for (const wxChar* version : {wxT("14.29.30133"), wxT("14.16.27023")})
        ASSERT_TRUE(wxFileName::Mkdir(studio + wxT("/VC/Tools/MSVC/") + version, 0755, wxPATH_MKDIR_FULL));
    struct Case
    {
        // Just whether this is empty counts: any other text is replaced by the path of the
        // temporary tree, which is not known until the test runs.
        const wxChar* msvc;
        const wxChar* current;
        // The current value joins the installed versions: 14.10.25017 has no folder but is listed
        // first, while 14.16.27023 has one and appears once. With neither a path nor a current
        // value the list is empty.
        const wxChar* choices;
    } const cases[] = {
        {wxT("studio"), wxT("14.10.25017"), wxT("14.10.25017,14.16.27023,14.29.30133")},
        {wxT("studio"), wxT(""), wxT("14.16.27023,14.29.30133")},
        {wxT("studio"), wxT("14.16.27023"), wxT("14.16.27023,14.29.30133")},
        {wxT(""), wxT("14.10.25017"), wxT("14.10.25017")},
        {wxT(""), wxT(""), wxT("")},
    };
    for (const Case& each : cases)
    {
        m_paths = wbPaths();
        m_paths.SetPath(wxT("MSVCDIR"), wxString(each.msvc).empty() ? wxString() : studio);
        m_defaults.SetText(wxT("VC++ tools version"), each.current);
        auto* page = new wbGlobalDefaultsSettingsPage(m_frame);
        page->TransferDataToWindow();
        wbProperty* property = page->GetData()->FindProperty(wxT("VC++ tools version"));
        ASSERT_NE(property, nullptr);
        EXPECT_EQ(wxJoin(property->GetChoices(), wxT(',')), each.choices) << each.current;
        EXPECT_EQ(property->GetEditorKind(), wxT("editablechoice"));
        page->Destroy();
    }

    // An edit reaches the application's defaults on OK only.
    for (bool confirm : {false, true})
    {
        auto* page = new wbGlobalDefaultsSettingsPage(m_frame);
        page->TransferDataToWindow();
        wxPropertyGrid* grid = page->GetEditor()->GetGrid();
        // The round without confirmation runs first, while the table still holds 5; the confirmed
        // round then leaves 7 there.
        grid->ChangePropertyValue(grid->GetPropertyByName(wxT("Border size")), wxVariant(wxT("7")));
        grid->ChangePropertyValue(grid->GetPropertyByName(wxT("Use enums for identifiers")), wxVariant(true));
        if (confirm)
            page->TransferDataFromWindow();
        EXPECT_EQ(m_defaults.GetText(wxT("Border size")), confirm ? wxT("7") : wxT("5"));
        EXPECT_EQ(m_defaults.GetBool(wxT("Use enums for identifiers")), confirm);
        page->Destroy();
    }
}
}  // namespace
}  // namespace fwtest
