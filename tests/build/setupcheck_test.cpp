// The setup.h and version.h comparisons, on the installed toolkit's own
// headers and on headers written by hand.
#include "buildfixture.h"

#include <wx/filename.h>
#include <wx/tokenzr.h>

#include "build/setupcheck.h"
#include "model/designdata.h"
#include "support/logcapture.h"

#include <memory>

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
// The installed toolkit's header folders, as its wx-config names them.
wxArrayString WxIncludeFolders()
{
    // Keeps only the -I words of the flags and cuts off the two-character prefix, so
    // "-I/usr/include/x" becomes "/usr/include/x". Definitions and other options are dropped. If
    // the command yields no such word, the list is empty and FindWxHeader finds nothing.
    wxArrayString folders;
    const fwtest::RunResult flags = fwtest::RunCommand("wx-config --cxxflags");
    for (const wxString& word : wxStringTokenize(wxString::FromUTF8(flags.output), wxT(" \n")))
        if (word.StartsWith(wxT("-I")))
            folders.Add(word.Mid(2));
    return folders;
}

// The folders are tried in the order of the flags and the first hit wins, the same order in which
// a compiler given these flags would search. An empty string means that no folder has the header,
// which is why callers check the result before opening it.
wxString FindWxHeader(const wxString& name)
{
    for (const wxString& folder : WxIncludeFolders())
        if (wxFileExists(folder + wxT("/wx/") + name))
            return folder + wxT("/wx/") + name;
    return wxString();
}

class SetupCheckTest : public ConfigTest
{
protected:
    // A configuration with every switch off but those named.
    wbConfigDataDocument* Configuration(std::initializer_list<const wxChar*> on)
    {
        wbConfigDataDocument* configuration = NewConfiguration(wxT("GCC"));
        // The fixture takes ownership, and the reset deletes the configuration made by the call
        // before. The returned pointer is thus good only until the next call or the end of the
        // test.
        m_owned.reset(configuration);
        for (const wxChar* name : {wxT("Use exceptions"), wxT("Use ODBC"), wxT("Use XRC"), wxT("Use OpenGL"),
                                   wxT("Use wxMediaCtrl"), wxT("Use wxRichTextCtrl"), wxT("Use wxHTML"),
                                   wxT("Use wxPropertyGrid"), wxT("Use wxSTC"), wxT("Use wxAUI"),
                                   wxT("Use wxRibbonControl")})
            configuration->SetPropertyValue(name, wxT("No"));
        // This must come after the loop that sets "No", or the named switches would be turned off
        // again.
        for (const wxChar* name : on)
            configuration->SetPropertyValue(name, wxT("Yes"));
        return configuration;
    }
    // Holds only what Configuration makes; tests that call NewConfiguration themselves arrange the
    // lifetime on their own.
    std::unique_ptr<wbConfigDataDocument> m_owned;
};
}  // namespace

TEST_F(SetupCheckTest, TheInstalledHeadersGiveTheToolkitsVersionAndTwoSwitchesOff)
{
    const wxString version = FindWxHeader(wxT("version.h"));
    ASSERT_FALSE(version.empty());
    wbVersionChecker checker(version);
    EXPECT_TRUE(checker.IsFound());
    std::string expected = fwtest::RunCommand("wx-config --version").output;
    // Removes the newline that ends the command's output. If nothing but newlines came,
    // find_last_not_of returns npos, npos + 1 is 0, and the whole text is erased instead of
    // raising an exception.
    expected.erase(expected.find_last_not_of("\n") + 1);
    EXPECT_EQ(checker.GetVersionText(), wxString::FromUTF8(expected));

    const wxString installed = FindWxHeader(wxT("setup.h"));
    ASSERT_FALSE(installed.empty());
    // The test works on a copy, so the installed header is only read.
    const wxString copy = m_dir.File(wxT("setup.h"));
    ASSERT_TRUE(wxCopyFile(installed, copy));
    // No switch is set here: the configuration keeps the defaults that NewConfiguration gives it,
    // and the two reported lines are where these defaults differ from the installed header.
    std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(wxT("GCC")));
    wbSetupChecker setup;
    ASSERT_TRUE(setup.Open(copy));
    wxString report;
    // True means that differences were found. The report has a line for each one, with the value
    // the configuration wants. The last argument asks for the corrections, which reach the disk
    // only with Save.
    EXPECT_TRUE(setup.CheckSetup(configuration.get(), report, true));
    // wxUSE_ODBC is absent from 3.2's setup.h: that counts as consistent.
    EXPECT_EQ(report, wxT("wxUSE_GLCANVAS = 0\nwxUSE_MEDIACTRL = 0\n"));
    ASSERT_TRUE(setup.Save());

    const std::string quoted = fwtest::ShellQuote(std::string(copy.utf8_str()));
    // The backup comes first in the command, so lines starting with ">" are those of the corrected
    // file.
    const fwtest::RunResult diff = fwtest::RunCommand("diff " + quoted + ".bak " + quoted);
    // Exactly the two lines changed, and only their values.
    int changed = 0;
    for (const wxString& line : wxStringTokenize(wxString::FromUTF8(diff.output), wxT("\n")))
        if (line.StartsWith(wxT(">")))
        {
            ++changed;
            EXPECT_TRUE(line == wxT("> #define wxUSE_GLCANVAS 0") || line == wxT("> #define wxUSE_MEDIACTRL 0"))
                << line;
        }
    EXPECT_EQ(changed, 2) << diff.output;
    // The backup must equal the installed header byte for byte, as it is the only way back to the
    // former settings.
    EXPECT_EQ(ReadBytes(copy + wxT(".bak")), ReadBytes(installed));

    // The corrected copy still preprocesses as the toolkit's setup.h.
    wxString flags;
    // Each folder is quoted for the shell, since a path may contain spaces.
    for (const wxString& folder : WxIncludeFolders())
        flags += wxT(" -I") + wxString::FromUTF8(fwtest::ShellQuote(std::string(folder.utf8_str())));
    // A quoted include looks first in the folder of the including file, so the probe gets the
    // corrected copy and not the toolkit's setup.h on the -I path. The #error fires if one of the
    // two switches is still on or if wxUSE_XRC, which had to stay on, was lost.
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("probe.cpp")),
                           "#include \"setup.h\"\n#if wxUSE_GLCANVAS || wxUSE_MEDIACTRL || !wxUSE_XRC\n#error\n#endif\n"));
    // The platform macro is passed by hand because WxIncludeFolders drops the -D words of the
    // flags. Error output is merged into the standard output so that a failure can show it.
    const fwtest::RunResult preprocess = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(std::string(m_dir.Path().utf8_str())) + " && g++ -E -D__WXGTK__" +
        std::string(flags.utf8_str()) + " probe.cpp -o /dev/null 2>&1");
    EXPECT_EQ(preprocess.exitCode, 0) << preprocess.output;
}

TEST_F(SetupCheckTest, EdgeCasesOfTheSetupHeader)
{
    struct Case
    {
        const char* name;
        std::string header;
        // An initializer_list does not own its elements. This one remains valid because the rows
        // are built by aggregate initialisation, which keeps the arrays alive as long as cases
        // itself; a Case assembled in another way could be left pointing at elements that are
        // gone.
        std::initializer_list<const wxChar*> on;
        bool fix;
        const wxChar* report;
        std::string after;   // the file after Save; empty when Save writes nothing
    };
    // Some rows show what must not be touched. With definitions 1 and 0 of wxUSE_STC and a wanted
    // 1, only the second is rewritten. A definition with blanks after the hash sign and one behind
    // "//" are passed over: in the row with CR LF, wxUSE_AUI is wanted but not reported, since its
    // only definition is a comment.
    const Case cases[] = {
        {"switch off where the configuration wants it", "#define wxUSE_AUI 0\n", {wxT("Use wxAUI")}, true,
         wxT("wxUSE_AUI = 1\n"), "#define wxUSE_AUI 1\n"},
        {"lower-case yes counts as off", "#define wxUSE_AUI 1\n", {}, true, wxT("wxUSE_AUI = 0\n"),
         "#define wxUSE_AUI 0\n"},
        {"the later of two definitions differs", "#define wxUSE_STC 1\n#define wxUSE_STC 0\n", {wxT("Use wxSTC")},
         true, wxT("wxUSE_STC = 1\n"), "#define wxUSE_STC 1\n#define wxUSE_STC 1\n"},
        {"both wrong definitions are corrected, the switch reported once",
         "#define wxUSE_XRC 0\n#ifdef X\n#define wxUSE_XRC 0\n#endif\n", {wxT("Use XRC")}, true,
         wxT("wxUSE_XRC = 1\n"), "#define wxUSE_XRC 1\n#ifdef X\n#define wxUSE_XRC 1\n#endif\n"},
        {"an absent switch is consistent", "#define wxUSE_HTML 0\n", {wxT("Use wxRibbonControl")}, true, wxT(""),
         ""},
        {"without fix nothing is written", "#define wxUSE_AUI 0\n", {wxT("Use wxAUI")}, false,
         wxT("wxUSE_AUI = 1\n"), ""},
        {"indentation, tabs, comment, CR LF and bytes of another encoding stay",
         "/* caf\xe9 */\r\n   #  define wxUSE_HTML 0\r\n\t#define\twxUSE_HTML\t0   /* html \xe9 */\r\n"
         "// #define wxUSE_AUI 0\r\n",
         {wxT("Use wxHTML"), wxT("Use wxAUI")}, true, wxT("wxUSE_HTML = 1\n"),
         "/* caf\xe9 */\r\n   #  define wxUSE_HTML 0\r\n\t#define\twxUSE_HTML\t1   /* html \xe9 */\r\n"
         "// #define wxUSE_AUI 0\r\n"},
        {"a value that is a macro name reads as 0", "#define wxUSE_RICHTEXT wxUSE_HTML\n", {wxT("Use wxRichTextCtrl")},
         true, wxT("wxUSE_RICHTEXT = 1\n"), "#define wxUSE_RICHTEXT 1\n"},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.name);
        const wxString path = m_dir.File(wxT("setup.h"));
        // All rows use the same file name, so the backup of an earlier row has to go; otherwise
        // the last check of the loop would find it and take it for one made by this row.
        if (wxFileExists(path + wxT(".bak")))
            wxRemoveFile(path + wxT(".bak"));
        ASSERT_TRUE(WriteBytes(path, test.header));
        // A new checker for each row, since it keeps the opened header and the pending corrections
        // between its calls.
        wbSetupChecker checker;
        ASSERT_TRUE(checker.Open(path));
        wxString report;
        // The return value and the report must agree: true exactly when the report has text.
        EXPECT_EQ(checker.CheckSetup(Configuration(test.on), report, test.fix), !wxString(test.report).empty());
        EXPECT_EQ(report, test.report);
        // Save answers false when there is nothing to write, be it that all switches agree or that
        // no correction was asked for. In both cases the file keeps its bytes and no backup
        // appears.
        EXPECT_EQ(checker.Save(), !test.after.empty());
        EXPECT_EQ(ReadBytes(path), test.after.empty() ? test.header : test.after);
        EXPECT_EQ(wxFileExists(path + wxT(".bak")), !test.after.empty());
    }

    // After a failed Open the later calls must still be possible: they find no difference and
    // write nothing.
    wbSetupChecker missing;
    EXPECT_FALSE(missing.Open(m_dir.File(wxT("none.h"))));
    wxString report;
    EXPECT_FALSE(missing.CheckSetup(Configuration({}), report, true));
    EXPECT_FALSE(missing.Save());
}

TEST_F(SetupCheckTest, AFailedWriteAnswersFalse)
{
    const wxString path = m_dir.File(wxT("setup.h"));
    ASSERT_TRUE(WriteBytes(path, "#define wxUSE_AUI 0\n"));
    wbSetupChecker checker;
    ASSERT_TRUE(checker.Open(path));
    wxString report;
    // The correction has to be pending, because Save answers false anyway when nothing has
    // changed, and the test would then prove nothing about writing.
    ASSERT_TRUE(checker.CheckSetup(Configuration({wxT("Use wxAUI")}), report, true));
    // The header's place is taken by a folder: nothing can be written there.
    ASSERT_TRUE(wxRemoveFile(path));
    // A folder in the way stops the write for any user, whereas a read-only file would not stop a
    // test run as root. The file has to be removed first, as its name must be free for the folder.
    ASSERT_TRUE(wxFileName::Mkdir(path, 0755));
    EXPECT_FALSE(checker.Save());
}

TEST_F(SetupCheckTest, VersionHeaders)
{
    struct Case
    {
        const char* header;
        bool found;
        const wxChar* version;
    };
    // The subrelease number does not enter the text: 3, 1, 5 and 2 give "3.1.5". Major version 0
    // counts as not found, with an empty text. In the last row the commented line is ignored, the
    // later 2 replaces the 3, and the missing minor and release numbers count as 0, which gives
    // "2.0.0".
    const Case cases[] = {
        {"#define wxMAJOR_VERSION 3\n#define wxMINOR_VERSION 1\n#define wxRELEASE_NUMBER 5\n"
         "#define wxSUBRELEASE_NUMBER 2\n",
         true, wxT("3.1.5")},
        {"#define wxMAJOR_VERSION 0\n#define wxMINOR_VERSION 1\n", false, wxT("")},
        {"  #define\twxMAJOR_VERSION\t2\n\t#define wxMINOR_VERSION  8\n#define wxRELEASE_NUMBER 12\n", true,
         wxT("2.8.12")},
        {"// #define wxMAJOR_VERSION 4\n#define wxMAJOR_VERSION 3\n#define wxMAJOR_VERSION 2\n", true, wxT("2.0.0")},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(test.header);
        ASSERT_TRUE(WriteBytes(m_dir.File(wxT("version.h")), test.header));
        // The constructor already reads the header, so the file has to be written before the
        // checker is made.
        wbVersionChecker checker(m_dir.File(wxT("version.h")));
        EXPECT_EQ(checker.IsFound(), test.found);
        EXPECT_EQ(checker.GetVersionText(), test.version);
    }
    EXPECT_FALSE(wbVersionChecker(m_dir.File(wxT("none.h"))).IsFound());
}

TEST_F(SetupCheckTest, TheDetectedVersionGoesToTheConfigurationOrTheProject)
{
    pmProject project(pmGetProjectManager(), true);
    wbConfigDataDocument* configuration = NewConfiguration(wxT("GCC"));
    EnsureConfigurationsRoot(&project)->AddChild(configuration);
    configuration->SetProject(&project);
    configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
    // The flag is cleared after the setup so that the check further down shows a mark set by
    // ApplyDetectedVersion.
    configuration->SetDirty(false);
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("version.h")),
                           "#define wxMAJOR_VERSION 3\n#define wxMINOR_VERSION 2\n#define wxRELEASE_NUMBER 2\n"));
    wbVersionChecker checker(m_dir.File(wxT("version.h")));
    wbDialogModuleClientData data;
    data.m_targetWxVersion = wxT("<Any>");

    // The last argument selects the target. With true the version goes to this configuration
    // alone, and the project-wide value in data stays "<Any>".
    EXPECT_TRUE(checker.ApplyDetectedVersion(nullptr, configuration, &data, true));
    EXPECT_EQ(configuration->GetPropertyValue(wxT("wxWidgets version")), wxT("3.2.2"));
    EXPECT_EQ(data.m_targetWxVersion, wxT("<Any>"));
    EXPECT_TRUE(configuration->IsDirty());
    EXPECT_TRUE(project.IsModified());

    configuration->SetDirty(false);
    configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("%AUTO%"));
    // With false the version 3.2.2 goes to the project-wide value, while the configuration keeps
    // its "%AUTO%".
    EXPECT_TRUE(checker.ApplyDetectedVersion(nullptr, configuration, &data, false));
    EXPECT_EQ(data.m_targetWxVersion, wxT("3.2.2"));
    EXPECT_EQ(configuration->GetPropertyValue(wxT("wxWidgets version")), wxT("%AUTO%"));
    EXPECT_TRUE(configuration->IsDirty());
}

namespace
{
// A wxWidgets tree holding copies of the installed version.h and setup.h
// (where a Windows build keeps it).
class ToolkitTreeTest : public SetupCheckTest
{
protected:
    void SetUp() override
    {
        // The base class must go first: the steps below need the temporary folder and the
        // environment it prepares. If an ASSERT fails in here, GoogleTest does not run the body of
        // the test.
        SetupCheckTest::SetUp();
        // The blank in the name makes these tests also cover a toolkit location with a space in
        // it.
        m_tree = m_dir.File(wxT("wx tree"));
        ASSERT_TRUE(wxFileName::Mkdir(m_tree + wxT("/include/wx/msw"), 0755, wxPATH_MKDIR_FULL));
        ASSERT_TRUE(wxCopyFile(FindWxHeader(wxT("version.h")), m_tree + wxT("/include/wx/version.h")));
        ASSERT_TRUE(wxCopyFile(FindWxHeader(wxT("setup.h")), SetupPath()));
        // The project manager owns it.
        m_project = new pmProject(pmGetProjectManager(), true);
        m_configuration = NewConfiguration(wxT("MinGW"), wxT("Debug"));
        EnsureConfigurationsRoot(m_project)->AddChild(m_configuration);
        m_configuration->SetProject(m_project);
        // This leads the kind's look-ups of version.h and setup.h to the copies, so the tests can
        // rewrite them.
        m_configuration->SetPropertyValue(wxT("wxWidgets location"), m_tree);
        // As the installed library was built, but without wxSTC.
        for (const wxChar* name : {wxT("Use exceptions"), wxT("Use XRC"), wxT("Use OpenGL"), wxT("Use wxMediaCtrl"),
                                   wxT("Use wxRichTextCtrl"), wxT("Use wxHTML"), wxT("Use wxPropertyGrid"),
                                   wxT("Use wxAUI"), wxT("Use wxRibbonControl")})
            m_configuration->SetPropertyValue(name, wxT("Yes"));
        // The copied setup.h has wxUSE_STC at 1, as the tests rely on, so this "No" is the one
        // difference they find.
        m_configuration->SetPropertyValue(wxT("Use wxSTC"), wxT("No"));
        m_kind = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
        m_data.m_targetWxVersion = wxT("<Any>");
    }
    wxString SetupPath() const { return m_tree + wxT("/include/wx/msw/setup.h"); }

    // The version comparison answered so; the question asked, if any.
    wxString CompareVersion(const wxChar* version, int answer, bool& result, bool& matched)
    {
        m_configuration->SetPropertyValue(wxT("wxWidgets version"), version);
        fwtest::ScriptedAnswerer answers({answer});
        // The checker is made anew on every call, so a version.h that a test has rewritten in
        // between is read again.
        wbVersionChecker checker(m_kind->GetVersionHeaderFile(m_configuration));
        EXPECT_TRUE(checker.IsFound());
        result = checker.CheckConfigurationVersion(m_kind, m_configuration, &m_data, matched);
        // An empty string means that no question was asked. Only the first message is returned,
        // copied out before the answerer goes out of scope.
        return answers.Asked().empty() ? wxString() : answers.Asked().front().message;
    }

    wxString m_tree;
    pmProject* m_project = nullptr;
    wbConfigDataDocument* m_configuration = nullptr;
    wbConfigDataTemplate* m_kind = nullptr;
    wbDialogModuleClientData m_data;
};
}  // namespace

TEST_F(ToolkitTreeTest, TheSetupCheckReportsTheOneSwitchAndChangesOnlyItsLineOnYes)
{
    // Kept in memory because the Yes case rewrites the file; both the unchanged and the corrected
    // contents are measured against it.
    const std::string original = ReadBytes(SetupPath());
    struct Case
    {
        int answer;
        bool result;
        bool changed;
    };
    // Yes has to be last: it corrects the header, after which there would be no difference left to
    // ask about. Cancel stops the build, No continues with the header as it is.
    for (const Case& test : {Case{wxCANCEL, false, false}, Case{wxNO, true, false}, Case{wxYES, true, true}})
    {
        SCOPED_TRACE(test.answer);
        fwtest::ScriptedAnswerer answers({test.answer});
        // Starts as the opposite of the expected value, so the check below passes only if the call
        // has written it.
        bool changed = !test.changed;
        EXPECT_EQ(m_kind->CheckSetupConsistency(m_configuration, changed), test.result);
        EXPECT_EQ(changed, test.changed);
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_TRUE(answers.Asked()[0].message.EndsWith(
            wxT("The required changes are:\n\nwxUSE_STC = 0\n\nPress Yes to change the settings in setup.h, No to "
                "continue anyway, or Cancel to stop the build.")))
            << answers.Asked()[0].message;
        EXPECT_EQ(answers.Asked()[0].caption, wxT("wxWidgets settings inconsistency detected"));
        if (!test.changed) {
            EXPECT_EQ(ReadBytes(SetupPath()), original);
        }
    }
    std::string expected = original;
    const std::string line = "#define wxUSE_STC 1";
    // Guards the next line: replace throws when it is given the npos of a failed search.
    ASSERT_NE(expected.find(line), std::string::npos);
    // Only this one definition is exchanged in the saved text, so the comparison covers every
    // other byte of the header as well.
    expected.replace(expected.find(line), line.size(), "#define wxUSE_STC 0");
    EXPECT_EQ(ReadBytes(SetupPath()), expected);
    // Now consistent: nothing is asked.
    fwtest::ScriptedAnswerer none;
    // Starts as true to show that the call clears it when the header already agrees.
    bool changed = true;
    EXPECT_TRUE(m_kind->CheckSetupConsistency(m_configuration, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(none.Asked().empty());
}

TEST_F(ToolkitTreeTest, AFailedRewriteOfSetupHIsReportedAndChangesNothing)
{
    // A folder in the place of the backup: the save stops before it writes.
    ASSERT_TRUE(wxFileName::Mkdir(SetupPath() + wxT(".bak"), 0755));
    const std::string original = ReadBytes(SetupPath());
    fwtest::ScriptedAnswerer answers({wxYES});
    fwtest::LogCapture log;
    bool changed = true;
    // The failed save does not stop the build: the result is still true, and the failure shows
    // only in the log and in changed, which stays false.
    EXPECT_TRUE(m_kind->CheckSetupConsistency(m_configuration, changed));
    EXPECT_FALSE(changed);
    EXPECT_TRUE(log.Contains(wxT("Could not write"))) << log.Dump();
    EXPECT_EQ(ReadBytes(SetupPath()), original);
}

TEST_F(ToolkitTreeTest, TheVersionComparisonTakesMajorAndMinorAndRecommendsByTheSetting)
{
    ASSERT_TRUE(WriteBytes(m_tree + wxT("/include/wx/version.h"),
                           "#define wxMAJOR_VERSION 2\n#define wxMINOR_VERSION 8\n#define wxRELEASE_NUMBER 12\n"));
    bool result = false, matched = false;
    // The release number is left out of the comparison, so 2.8.10 and 2.8.12 match. Cancel is the
    // scripted answer on purpose: if a question were asked after all, it would turn the result to
    // false.
    EXPECT_EQ(CompareVersion(wxT("2.8.10"), wxCANCEL, result, matched), wxT(""));
    EXPECT_TRUE(result);
    EXPECT_TRUE(matched);
    // "<Any>" with no default counts as 2.8.10.
    EXPECT_EQ(CompareVersion(wxT("<Any>"), wxCANCEL, result, matched), wxT(""));
    EXPECT_TRUE(matched);

    ASSERT_TRUE(wxCopyFile(FindWxHeader(wxT("version.h")), m_tree + wxT("/include/wx/version.h")));
    // The header now says 3.2, which differs from the assumed 2.8.10. Cancel makes the result
    // false, and neither setting is changed.
    wxString asked = CompareVersion(wxT("<Any>"), wxCANCEL, result, matched);
    EXPECT_FALSE(result);
    EXPECT_TRUE(asked.Contains(wxT("Project: 2.8.10      wxWidgets: 3.2."))) << asked;
    EXPECT_EQ(m_data.m_targetWxVersion, wxT("<Any>"));

    // Yes follows the recommendation for "%AUTO%" and stores the detected version in the
    // project-wide value. The result is true because the build may go on, while matched stays
    // false because the versions did differ.
    asked = CompareVersion(wxT("%AUTO%"), wxYES, result, matched);
    EXPECT_TRUE(asked.Contains(wxT("Recommendation: change the global wxWidgets version"))) << asked;
    EXPECT_TRUE(result);
    EXPECT_FALSE(matched);
    EXPECT_TRUE(m_data.m_targetWxVersion.StartsWith(wxT("3.2.")));

    // The step before has put a 3.2 version here, so it is set back; otherwise the last check
    // could not show that No leaves it alone.
    m_data.m_targetWxVersion = wxT("<Any>");
    // A version named in the configuration itself leads to the other recommendation. No then
    // changes this configuration only, from 2.9.4 to the detected version.
    asked = CompareVersion(wxT("2.9.4"), wxNO, result, matched);
    EXPECT_TRUE(asked.Contains(wxT("Project: 2.9.4 "))) << asked;
    EXPECT_TRUE(asked.Contains(wxT("you probably want\nto change this configuration only."))) << asked;
    EXPECT_TRUE(m_configuration->GetPropertyValue(wxT("wxWidgets version")).StartsWith(wxT("3.2.")));
    EXPECT_EQ(m_data.m_targetWxVersion, wxT("<Any>"));
}

TEST_F(ToolkitTreeTest, AConflictGoesToTheDialogOnlyWhileNoAnswererStandsIn)
{
    ASSERT_TRUE(wxCopyFile(FindWxHeader(wxT("version.h")), m_tree + wxT("/include/wx/version.h")));
    int shown = 0;
    // The callback captures this variable by reference, so changing it later changes the dialog's
    // next answer without registering the callback again.
    int reply = wxID_CANCEL;
    wxString message;
    // The asker is kept beyond this statement and refers to local variables of the test, so it has
    // to be removed before they are destroyed.
    wbVersionChecker::SetConflictAsker([&](wxWindow*, const wxString& text, bool& currentOnly) {
        ++shown;
        message = text;
        currentOnly = true;
        return reply;
    });
    // The destructor removes the asker on every way out of the function, a failed ASSERT included.
    // Being declared after the captured variables, the object is destroyed before them.
    struct Reset
    {
        ~Reset() { wbVersionChecker::SetConflictAsker(nullptr); }
    } reset;
    bool result = false, matched = false;
    // Tests and batch runs answer through the message seam, never the dialog.
    EXPECT_FALSE(CompareVersion(wxT("2.8.10"), wxNO, result, matched).empty());
    EXPECT_EQ(shown, 0);
    // The No just given has already moved the configuration to the detected version; without this
    // reset there would be no conflict left for the dialog.
    m_configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
    // With no answerer set, the conflict goes to the registered asker. The former answerer is kept
    // and put back below.
    wbMessageAnswerer* previous = SetMessageAnswerer(nullptr);
    wbVersionChecker checker(m_kind->GetVersionHeaderFile(m_configuration));
    // The reply is still wxID_CANCEL, so the comparison answers false and the configuration keeps
    // 2.8.10.
    EXPECT_FALSE(checker.CheckConfigurationVersion(m_kind, m_configuration, &m_data, matched));
    EXPECT_EQ(m_configuration->GetPropertyValue(wxT("wxWidgets version")), wxT("2.8.10"));
    reply = wxID_OK;
    EXPECT_TRUE(checker.CheckConfigurationVersion(m_kind, m_configuration, &m_data, matched));
    SetMessageAnswerer(previous);
    // One call for the cancelled and one for the confirmed dialog; the comparison made through the
    // answerer did not count.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(message.Contains(wxT("Project: 2.8.10"))) << message;
    // The instructions about Yes and No belong to the message box and are left out of the text for
    // the dialog.
    EXPECT_FALSE(message.Contains(wxT("Press Yes"))) << message;
    // The callback set currentOnly, so OK changes the configuration and leaves the project-wide
    // value alone.
    EXPECT_EQ(m_configuration->GetPropertyValue(wxT("wxWidgets version")), checker.GetVersionText());
    EXPECT_EQ(m_data.m_targetWxVersion, wxT("<Any>"));
}

TEST_F(SetupCheckTest, AnInstalledToolkitConfigurationComparesWithTheInstalledVersionHeader)
{
    pmProject project(pmGetProjectManager(), true);
    wbConfigDataDocument* configuration = NewConfiguration(wxT("GCC"), wxT("Debug"));
    EnsureConfigurationsRoot(&project)->AddChild(configuration);
    configuration->SetProject(&project);
    // No toolkit location is set in this test; with this switch the kind has to find the version
    // header of the installed toolkit by itself.
    configuration->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("Yes"));
    configuration->SetPropertyValue(wxT("wxWidgets version"), wxT("2.8.10"));
    wbConfigDataTemplate* gcc = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
    wbVersionChecker checker(gcc->GetVersionHeaderFile(configuration));
    ASSERT_TRUE(checker.IsFound());
    wbDialogModuleClientData data;
    fwtest::ScriptedAnswerer answers({wxYES});
    // Starts as true, so the check for false proves that the call reports the conflict between
    // 2.8.10 and the installed version.
    bool matched = true;
    EXPECT_TRUE(checker.CheckConfigurationVersion(gcc, configuration, &data, matched));
    EXPECT_FALSE(matched);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("Project: 2.8.10      wxWidgets: ") + checker.GetVersionText()))
        << answers.Asked()[0].message;
    // This ties the test to an installed toolkit of exactly this version; with another one, this
    // line and the next have to be adapted.
    EXPECT_EQ(checker.GetVersionText(), wxT("3.2.2"));
    // Yes stores the version in the project-wide value, as in the tests on the copied tree.
    EXPECT_EQ(data.m_targetWxVersion, wxT("3.2.2"));
    EXPECT_TRUE(project.IsModified());
    // The built setup.h of a configure build is the only one it has.
    EXPECT_EQ(gcc->GetSetupHeaderFile(configuration, false), wxT(""));
}
