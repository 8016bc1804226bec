// Where the program runs from and where its settings live: the application
// folder, startup.cnf, the settings store, the global defaults file.
#include <gtest/gtest.h>

#include <wx/config.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/utils.h>
#include <memory>

#include "app/appfolders.h"
#include "app/settings/globaldefaults.h"
#include "support/testsupport.h"

namespace
{
// Sets an environment variable for one scope.
class EnvScope
{
public:
    // A null value removes the variable, while a pointer to an empty string sets it to empty; the
    // tests need both cases. The old state is saved before either change.
    EnvScope(const wxString& name, const wxString* value) : m_name(name)
    {
        m_had = wxGetEnv(name, &m_old);
        if (value)
            wxSetEnv(name, *value);
        else
            wxUnsetEnv(name);
    }
    // Puts back the old value, or removes the variable if there was none. Scopes on the same name
    // may be nested, as they are undone in reverse order.
    ~EnvScope()
    {
        if (m_had)
            wxSetEnv(m_name, m_old);
        else
            wxUnsetEnv(m_name);
    }

private:
    wxString m_name, m_old;
    // Keeps apart a variable that was not set and one set to an empty string, which m_old alone
    // could not do.
    bool m_had;
};

// Creates missing parents too and returns the path, so a call can stand where the path is needed.
// A failure to create it is not reported here.
wxString MakeFolder(const wxString& path)
{
    wxFileName::Mkdir(path, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    return path;
}
}  // namespace

TEST(AppFolders, AppDirFromVariableOrExecutableAndBuildFolders)
{
    fwtest::TempDir dir;
    {
        // The variable goes before the executable's path, so one set where the tests run would
        // decide all the cases below. The inner block ends this scope before the variable is set
        // on purpose.
        EnvScope unset("FORMWRIGHTERDIR", nullptr);
        struct Case
        {
            const char* executable;
            const char* expected;
        };
        // The paths need not exist, as the answer comes from their text. A last folder such as
        // "Release28Unicode" is dropped, while "Release30" or a lower-case spelling stays part of
        // the answer.
        const Case cases[] = {
            {"/opt/fw/formwrighter", "/opt/fw"},
            {"/opt/fw/Release28Unicode/formwrighter", "/opt/fw"},
            {"/opt/fw/Debug29Unicode/formwrighter", "/opt/fw"},
            {"/opt/fw/release28unicode/formwrighter", "/opt/fw/release28unicode"},  // exact case
            {"/opt/fw/Release30/formwrighter", "/opt/fw/Release30"},
        };
        for (const Case& c : cases)
            EXPECT_EQ(wxString(c.expected), wbFindAppDir(c.executable)) << c.executable;

        // Started by a relative path from inside a build folder.
        wxString build = MakeFolder(dir.File("Release28Unicode"));
        fwtest::WriteBytes(build + "/formwrighter", "");
        // The second argument is the folder the program was started in. The relative path has to
        // be resolved against it first, or there would be no build folder name to drop: both calls
        // lead to the same executable and so to the same folder.
        EXPECT_EQ(dir.Path(), wbFindAppDir("./formwrighter", build));
        EXPECT_EQ(dir.Path(), wbFindAppDir("Release28Unicode/formwrighter", dir.Path()));
    }
    wxString value = dir.Path();
    EnvScope set("FORMWRIGHTERDIR", &value);
    EXPECT_EQ(dir.Path(), wbFindAppDir("/opt/fw/formwrighter"));
    wxString empty;
    // Laid over the scope above, which still holds the folder. An empty variable counts as not
    // set, so the executable's path decides again.
    EnvScope setEmpty("FORMWRIGHTERDIR", &empty);
    EXPECT_EQ("/opt/fw", wbFindAppDir("/opt/fw/formwrighter"));
}

TEST(AppFolders, SettingsLocationFromSwitchAndStartupFile)
{
    fwtest::TempDir dir;
    wxString appDir = MakeFolder(dir.File("app"));

    // No startup.cnf: the user's store, unless local settings are asked for.
    wbSettingsLocation plain = wbFindSettingsLocation(appDir, false);
    EXPECT_FALSE(plain.portable);
    EXPECT_TRUE(plain.settingsFilePath.empty());
    // The second argument asks for local settings. Without a startup file they go to settings.cnf
    // in the application folder.
    wbSettingsLocation local = wbFindSettingsLocation(appDir, true);
    EXPECT_TRUE(local.portable);
    EXPECT_EQ(appDir + "/settings.cnf", local.settingsFilePath);

    // %APPDIR% without local settings or an external drive names a file but
    // the settings stay in the user's store.
    fwtest::WriteBytes(appDir + "/startup.cnf",
                       "[Settings]\nConfigLocation=%APPDIR%/conf/my.cnf\n");
    wbSettingsLocation named = wbFindSettingsLocation(appDir, false);
    // A file name alone does not make the settings portable, so a caller has to look at this flag
    // and not just at whether the path is empty.
    EXPECT_FALSE(named.portable);
    EXPECT_EQ(appDir + "/conf/my.cnf", named.settingsFilePath);
    // Nothing in the test creates "conf": finding the location makes the folder, so that a store
    // can write its file there.
    EXPECT_TRUE(wxDirExists(appDir + "/conf"));
    wbSettingsLocation namedLocal = wbFindSettingsLocation(appDir, true);
    EXPECT_TRUE(namedLocal.portable);
    EXPECT_EQ(appDir + "/conf/my.cnf", namedLocal.settingsFilePath);

    // A support folder replaces the application folder.
    wxString support = MakeFolder(dir.File("support"));
    fwtest::WriteBytes(appDir + "/startup.cnf",
                       ("[Settings]\nAppSupportFilesDir=" + support + "/sub/..\n").ToStdString());
    // The startup file was replaced as a whole, so ConfigLocation is gone and the default name
    // returns, now in the support folder. "support/sub/.." is reduced to "support" although "sub"
    // does not exist.
    wbSettingsLocation moved = wbFindSettingsLocation(appDir, true);
    EXPECT_EQ(support, moved.appDir);
    EXPECT_EQ(support + "/settings.cnf", moved.settingsFilePath);
}

TEST(AppFolders, ExternalDriveHoldsTheSettings)
{
    fwtest::TempDir dir;
    wxString appDir = MakeFolder(dir.File("Applications/Formwrighter"));
    // Old files separate folders with "\".
    fwtest::WriteBytes(appDir + "/startup.cnf",
                       "[Settings]\nRunningFromExternalDrive=1\n"
                       "ConfigLocation=FwSettings\\\\settings.cnf\n");
    // The literal's four backslashes are two in the file, which wxFileConfig reads as one, and
    // that one becomes "/" in the path. Local settings are not asked for, so being portable
    // follows from the file alone.
    wbSettingsLocation location = wbFindSettingsLocation(appDir, false);
    EXPECT_TRUE(location.portable);
    EXPECT_TRUE(location.runningFromExternalDrive);
    // The drive is the folder that holds "Applications", two levels above the application folder.
    // The relative ConfigLocation is taken from there, not from the application folder.
    EXPECT_EQ(dir.Path(), location.externalDrive);
    EXPECT_EQ(dir.Path() + "/FwSettings/settings.cnf", location.settingsFilePath);
    EXPECT_TRUE(wxDirExists(dir.Path() + "/FwSettings"));

    // Not inside an "Applications" folder: no external drive after all.
    wxString other = MakeFolder(dir.File("elsewhere"));
    fwtest::WriteBytes(other + "/startup.cnf", "[Settings]\nRunningFromExternalDrive=1\n");
    wbSettingsLocation none = wbFindSettingsLocation(other, false);
    EXPECT_FALSE(none.portable);
    // The flag in the file is 1, yet the result is false: the folder layout has to bear it out,
    // and the settings then fall back to the user's store.
    EXPECT_FALSE(none.runningFromExternalDrive);
    EXPECT_TRUE(none.externalDrive.empty());
}

TEST(AppFolders, StoresWriteWhereTheLocationSays)
{
    fwtest::TempDir dir;
    wbSettingsLocation portable;
    portable.portable = true;
    portable.settingsFilePath = dir.File("settings.cnf");
    {
        // The caller owns the store. The block destroys it before the file is read, as
        // wxFileConfig may hold changes in memory until it is flushed or deleted.
        std::unique_ptr<wxConfigBase> config(wbCreateSettingsStore(portable));
        config->Write("General/Language", "English");
        config->Write("Paths/WXWIN", "$(HOME)/wx");
    }
    std::string text = fwtest::ReadBytes(dir.File("settings.cnf"));
    EXPECT_NE(std::string::npos, text.find("Language=English"));

    // The user's store lives under the configuration folder.
    wxString configHome = dir.File("config");
    // Set before the store is created, so that the user's file lands in the temporary folder and
    // not among the real settings.
    EnvScope xdg("XDG_CONFIG_HOME", &configHome);
    {
        // A location left at its defaults is not portable and so means the user's store.
        std::unique_ptr<wxConfigBase> config(wbCreateSettingsStore(wbSettingsLocation()));
        config->Write("General/AutoSave", false);
        // Variables are not expanded when read.
        config->Write("Paths/WXWIN", "$(HOME)/wx");
        EXPECT_EQ("$(HOME)/wx", config->Read("Paths/WXWIN", wxString()));
    }
    std::string user =
        fwtest::ReadBytes(configHome + "/Brackwell Software/Formwrighter/registry.cnf");
    // A boolean is stored as a number, so false is looked for as 0.
    EXPECT_NE(std::string::npos, user.find("AutoSave=0"));
}

TEST(GlobalDefaults, DefaultsInOrderAndTheirPresentation)
{
    wbGlobalDefaults defaults;
    // A new object is filled by Define, which the other test also calls before Load, so that a
    // file's values have entries to go into.
    defaults.Define();
    const auto& entries = defaults.GetEntries();
    ASSERT_FALSE(entries.empty());
    // The order of the entries matters as well as their values; the first and the last name pin
    // down both ends of the list.
    EXPECT_EQ("Translate strings", entries.front().name);
    EXPECT_EQ("Spacer size", entries.back().name);
    EXPECT_TRUE(defaults.GetBool("Translate strings"));
    EXPECT_TRUE(defaults.GetBool("Save as XML"));
    EXPECT_TRUE(defaults.GetBool("Use help text for tooltips"));
    EXPECT_FALSE(defaults.GetBool("Use enums for identifiers"));
    EXPECT_EQ("Load image from file", defaults.GetText("Image mode"));
    EXPECT_EQ("10", defaults.GetText("VC++ version"));
    EXPECT_EQ("5", defaults.GetText("Border size"));
    EXPECT_EQ("5", defaults.GetText("Spacer size"));
    // An unknown name is not an error: it reads as empty text and as false, so a caller who must
    // tell it from a stored false has to use Find.
    EXPECT_EQ("", defaults.GetText("No such entry"));
    EXPECT_FALSE(defaults.GetBool("No such entry"));

    const wbGlobalDefaults::Entry* encoding = defaults.Find("Source encoding");
    ASSERT_TRUE(encoding);
    EXPECT_TRUE(encoding->full);
    EXPECT_EQ("editablechoice", encoding->editorKind);
    // Asserted, as the checks below index the list up to 3. The first choice is empty, so the
    // encoding can be left unset.
    ASSERT_GE(encoding->choices.size(), 5u);
    EXPECT_EQ("", encoding->choices[0]);
    EXPECT_EQ("<System>", encoding->choices[1]);
    EXPECT_EQ("utf-8", encoding->choices[2]);
    EXPECT_EQ("iso-8859-1", encoding->choices[3]);
    const wbGlobalDefaults::Entry* mode = defaults.Find("Image mode");
    ASSERT_TRUE(mode);
    EXPECT_EQ("choice", mode->editorKind);
    EXPECT_EQ(3u, mode->choices.size());
}

TEST(GlobalDefaults, FileOverridesKnownNamesAndKeepsOthers)
{
    fwtest::TempDir dir;
    wxString path = dir.File("GlobalDefaults.def");
    fwtest::WriteBytes(path, "[Global Defaults]\nFull VC++ version=14.10.24629\n"
                             "Translate strings=0\nBorder size=8\nSomething else=kept\n");
    wbGlobalDefaults defaults;
    defaults.Define();
    ASSERT_TRUE(defaults.Load(path));
    // The file calls this value "Full VC++ version", but it is read into the entry "VC++ tools
    // version": an old key still reaches its present entry.
    EXPECT_EQ("14.10.24629", defaults.GetText("VC++ tools version"));
    EXPECT_FALSE(defaults.GetBool("Translate strings"));
    EXPECT_EQ("8", defaults.GetText("Border size"));
    // The file does not name this entry, so it keeps the 5 from Define, while "Border size" goes
    // from 5 to 8.
    EXPECT_EQ("5", defaults.GetText("Spacer size"));
    // An unknown key makes no entry. It is still kept for saving, as the check of the written text
    // further down shows.
    EXPECT_EQ(nullptr, defaults.Find("Something else"));

    defaults.SetText("Project author", "A. Author");
    ASSERT_TRUE(defaults.Save(path));
    // A second object reads the saved file, so its values must have gone through the file and
    // cannot be left over in memory.
    wbGlobalDefaults again;
    again.Define();
    ASSERT_TRUE(again.Load(path));
    EXPECT_EQ("A. Author", again.GetText("Project author"));
    EXPECT_EQ("14.10.24629", again.GetText("VC++ tools version"));
    EXPECT_FALSE(again.GetBool("Translate strings"));
    std::string text = fwtest::ReadBytes(path);
    EXPECT_NE(std::string::npos, text.find("Something else=kept"));

    wbGlobalDefaults missing;
    missing.Define();
    // A missing file makes Load return false but leaves the defaults as Define set them, so the
    // object stays usable.
    EXPECT_FALSE(missing.Load(dir.File("none.def")));
    EXPECT_TRUE(missing.GetBool("Translate strings"));
}
