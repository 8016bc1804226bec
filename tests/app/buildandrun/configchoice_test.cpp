// The main tool bar's configuration choice and what the design module asks
// of a project's build configurations.
#include "app/designmodulefixture.h"

#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/toolbar.h>

#include "app/buildandrun/configchoice.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include <wx/filename.h>

namespace
{
// Drives the tool bar's configuration choice, and the functions behind it, against projects it
// makes itself. A test fills a project with titled configurations, writes a name into the
// project's m_configuration, and lets UpdateConfigurationChoice or an update event sent through
// the module refill the choice. It then compares the items, the selection and the name stored
// back. That stored name is the state the parts share: the makefile test changes it too, to steer
// which configuration is looked at when none is passed. SetUp must have found the module and added
// the choice before Update or Items is used.
class ConfigurationChoice : public fwtest::AppFrameProjects
{
protected:
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_module = wbDialogModule::Find();
        // A fatal failure here makes GoogleTest skip the test body, so the tests use m_module
        // without checking it again.
        ASSERT_NE(m_module, nullptr);
        m_choice = fwtest::AddConfigurationChoice(m_frame);
    }

    // A project with configurations of the GCC kind, titled so.
    pmProject* MakeProject(const wxString& name, const std::vector<wxString>& titles)
    {
        pmProject* project = m_manager->NewProject(m_dir.File(name), false);
        EXPECT_NE(project, nullptr);
        wbConfigDataDocument* root = project ? EnsureConfigurationsRoot(project) : nullptr;
        EXPECT_NE(root, nullptr);
        wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
        EXPECT_NE(kind, nullptr);
        // The checks above are EXPECTs because ASSERT cannot be used in a function that returns a
        // value. They do not stop the function, so this return keeps the loop from using a null
        // root or kind.
        if (!root || !kind)
            return project;
        for (const wxString& title : titles)
        {
            auto* configuration = wxDynamicCast(kind->CreateDocument(), wbConfigDataDocument);
            configuration->SetTitle(title);
            configuration->SetProject(project);
            root->AddChild(configuration);
        }
        return project;
    }
    std::vector<wxString> Items() const
    {
        std::vector<wxString> items;
        for (unsigned i = 0; i < m_choice->GetCount(); ++i)
            items.push_back(m_choice->GetString(i));
        return items;
    }
    // The choice's update as the frame's idle time sends it; whether the
    // choice is enabled.
    bool Update()
    {
        wxUpdateUIEvent update(wbID_CONFIGURATION_CHOICE);
        EXPECT_TRUE(m_module->ProcessEvent(update));
        // GetEnabled alone cannot tell a handler that disabled the choice from one that left the
        // event untouched. This shows that Enable was really called.
        EXPECT_TRUE(update.GetSetEnabled());
        return update.GetEnabled();
    }

    wbDialogModule* m_module = nullptr;
    wxChoice* m_choice = nullptr;
};

TEST_F(ConfigurationChoice, WithoutAProjectOnlyNoneIsOfferedAndTheChoiceIsDisabled)
{
    EXPECT_FALSE(Update());
    EXPECT_EQ(Items(), std::vector<wxString>{wxT("<None>")});
    EXPECT_EQ(m_choice->GetSelection(), 0);
}

TEST_F(ConfigurationChoice, TheStoredNameSelectsItsConfigurationAndTakesItsSpelling)
{
    // Release is added before Debug, yet the choice lists Debug first. Falling back to Release
    // therefore cannot be mistaken for taking the first item of the list.
    pmProject* project = MakeProject(wxT("p.fwp"), {wxT("Release"), wxT("Debug")});
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    struct Case
    {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"release", "Release"},
        {"Debug", "Debug"},
        // Naming none, the project takes its first configuration, so that
        // a build never stops at "<None>" while the project has some.
        {"Profile", "Release"},     // gone since
        {"", "Release"},
        {"<none>", "Release"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        // Set afresh for each case, because the update writes the name it settled on back into
        // this field: "release" comes back as "Release", and so does "Profile".
        data->m_configuration = c.stored;
        UpdateConfigurationChoice(project);
        EXPECT_EQ(Items(), (std::vector<wxString>{wxT("<None>"), wxT("Debug"), wxT("Release")}));
        EXPECT_EQ(m_choice->GetStringSelection(), c.shown);
        // Builds look the stored name up exactly.
        EXPECT_EQ(data->m_configuration, c.shown);
        EXPECT_EQ(GetCurrentConfigurationName(project),
                  wxString(c.shown) == wxT("<None>") ? wxString() : wxString(c.shown));
    }

    // The idle update refills the choice when the current project changes,
    // and the user's pick is stored as the item reads.
    data->m_configuration = wxT("release");
    EXPECT_TRUE(Update());
    EXPECT_EQ(m_choice->GetStringSelection(), wxT("Release"));
    // Item 1 is Debug, after "<None>". SetSelection sends no event, so the user's pick has to be
    // built and sent by hand below.
    m_choice->SetSelection(1);
    wxCommandEvent picked(wxEVT_CHOICE, wbID_CONFIGURATION_CHOICE);
    picked.SetString(m_choice->GetStringSelection());
    // Cleared first, so that the modified flag checked at the end can only come from the pick.
    project->SetModified(false);
    EXPECT_TRUE(m_module->ProcessEvent(picked));
    EXPECT_EQ(data->m_configuration, wxT("Debug"));
    EXPECT_TRUE(project->IsModified());
}

TEST_F(ConfigurationChoice, EachProjectAnswersWithItsOwnConfiguration)
{
    pmProject* first = MakeProject(wxT("a.fwp"), {wxT("Release")});
    pmProject* second = MakeProject(wxT("b.fwp"), {wxT("Debug")});
    FindDialogModuleClientData(first)->m_configuration = wxT("Release");
    FindDialogModuleClientData(second)->m_configuration = wxT("Debug");
    // Makes the first project current. The second must still answer Debug, while the call without
    // a project follows the current one and answers Release.
    Select(first->GetRootDocument());
    EXPECT_EQ(GetCurrentConfigurationName(first), wxT("Release"));
    EXPECT_EQ(GetCurrentConfigurationName(second), wxT("Debug"));
    EXPECT_EQ(GetCurrentConfigurationName(), wxT("Release"));
}

TEST_F(ConfigurationChoice, AMakefileIsWrittenWhenDirtyOrMissing)
{
    pmProject* project = MakeProject(wxT("m/m.fwp"), {wxT("Release")});
    wbConfigDataDocument* configuration = FindConfigDataDocument(project, wxT("Release"));
    ASSERT_NE(configuration, nullptr);
    // No makefile has been written at this point. The checks go through dirty and missing, clean
    // and missing, clean and present, and at the end dirty and present; only clean and present
    // needs no update.
    configuration->SetDirty(true);
    EXPECT_TRUE(MakefileNeedsUpdate(configuration));
    configuration->SetDirty(false);
    EXPECT_TRUE(MakefileNeedsUpdate(configuration));

    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    const wxString makefile = kind->GetExpandedProperty(configuration, wxT("Project makefile"));
    ASSERT_FALSE(makefile.empty());
    // The expanded property may be a relative path, which is taken from the project's data folder.
    // The test file has to lie exactly where MakefileNeedsUpdate looks for it.
    const wxString path = wxIsAbsolutePath(makefile) ? makefile
                                                     : project->GetDataFolder() + wxT("/") + makefile;
    // With wxPATH_MKDIR_FULL, missing parent folders are made as well, and a folder that already
    // exists counts as success.
    ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(path), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(fwtest::WriteBytes(path, "all:\n"));
    EXPECT_FALSE(MakefileNeedsUpdate(configuration));

    // The current configuration of the current project stands in for none.
    FindDialogModuleClientData(project)->m_configuration = wxT("Release");
    EXPECT_FALSE(MakefileNeedsUpdate());
    configuration->SetDirty(true);
    EXPECT_TRUE(MakefileNeedsUpdate());
    // The configuration is still dirty from the step above. The answer turns to false only because
    // the stored name no longer selects it.
    FindDialogModuleClientData(project)->m_configuration = wxT("<None>");
    EXPECT_FALSE(MakefileNeedsUpdate());
}

TEST_F(ConfigurationChoice, TheCompilerKindsAreNamedInRegistrationOrder)
{
    // The configurations root is a kind without a name.
    wxArrayString names;
    EXPECT_TRUE(GetConfigTemplateNames(names));
    const std::vector<wxString> expected = {wxT("GCC"),  wxT("MinGW"),        wxT("Cygwin"),
                                            wxT("VC++"), wxT("VC++ Project"), wxT("BC++"),
                                            wxT("DMC++"), wxT("Watcom C++")};
    EXPECT_EQ(std::vector<wxString>(names.begin(), names.end()), expected);
}
}  // namespace
