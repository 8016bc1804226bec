// A build whose compiler folder the compiler kind rejects asks for the
// folder: the dialog shows the kind's message first, keeps a rejected folder
// only when the user says so, and the build's path variable takes it.
#include <gtest/gtest.h>

#include "app/designmodulefixture.h"

#include "app/setup/compilerpathdialog.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "model/propertystore.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

#include <wx/filename.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace fwtest
{
namespace
{
// Answers questions from a script and the folder chooser with one folder.
class FolderAnswerer : public ScriptedAnswerer
{
public:
    // The scripted answers are used up in order, one per question, so their order in the list is
    // part of the test.
    FolderAnswerer(std::vector<int> answers, const wxString& folder)
        : ScriptedAnswerer(std::move(answers)), m_folder(folder)
    {
    }
    // Message and starting folder are ignored. Returning a fixed folder stands in for the user
    // picking it in the native chooser, which a test could not drive.
    wxString ChooseFolder(const wxString&, const wxString&) override { return m_folder; }

private:
    wxString m_folder;
};

class CompilerPathTest : public DesignModuleTest
{
protected:
    // The base set-up comes first because the project and the temporary folder used below belong
    // to it. A failed assertion in here keeps the test body from running, so the tests can use
    // m_kind without checking it.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // The build reads its path variables through this pointer, so a change made to m_paths in
        // a test is seen by the next build call.
        wbSetBuildPathVariables(&m_paths);
        m_kind = wbConfigDataTemplate::FindTemplate(wxT("GCC"));
        ASSERT_NE(m_kind, nullptr);
        m_configuration = wxDynamicCast(m_kind->CreateDocument(), wbConfigDataDocument);
        m_configuration->SetTitle(wxT("GCC Debug"));
        // The configuration is hung into the project's tree and told its project, as one made in
        // the designer would be, before any build call receives it.
        EnsureConfigurationsRoot(m_project)->AddChild(m_configuration);
        m_configuration->SetProject(m_project);
        // Both folders exist but are empty, so a rejection is about their contents and not about a
        // missing path. A test that wants an accepted one adds to it.
        m_empty = m_dir.Path() + wxT("/empty");
        m_other = m_dir.Path() + wxT("/other");
        ASSERT_TRUE(wxFileName::Mkdir(m_empty, 0755));
        ASSERT_TRUE(wxFileName::Mkdir(m_other, 0755));
    }
    void TearDown() override
    {
        // m_paths dies with the fixture object, so the build must let go of it before then.
        wbSetBuildPathVariables(nullptr);
        DesignModuleTest::TearDown();
    }

    wbPaths m_paths;
    wbConfigDataTemplate* m_kind = nullptr;
    wbConfigDataDocument* m_configuration = nullptr;
    wxString m_empty, m_other;
};

TEST_F(CompilerPathTest, AnEmptyCompilerFolderIsAskedForAndKeptOnlyWhenTheUserSaysYes)
{
    // MINGWDIR is the variable in which the GCC kind looks for its compiler. Pointing it at an
    // empty folder brings up the dialog.
    m_paths.SetPath(wxT("MINGWDIR"), m_empty);
    // No to the first "use anyway" question, Yes to the second. The chooser offers a folder that
    // is just as empty, so the question is bound to come.
    FolderAnswerer answers({wxNO, wxYES}, m_other);
    wxString introduction, shownPath;
    bool openAfterNo = false;
    // The steps are prepared before the call that opens the dialog, since that call does not
    // return until the dialog closes. They run one after another inside its modal loop.
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        // The dialog pointer is captured by value because this parameter is gone by the time the
        // steps run. The captured locals belong to the test body and outlive them.
        return {[&, dialog] {
                    introduction = wxStaticCast(dialog->FindWindow(wbCompilerPathDialog::ID_INTRODUCTION),
                                                wxStaticText)->GetLabel();
                    PostButtonClick(dialog, wbCompilerPathDialog::ID_BROWSE);
                },
                [&, dialog] {
                    auto* path = wxStaticCast(dialog->FindWindow(wbCompilerPathDialog::ID_PATH), wxTextCtrl);
                    shownPath = path->GetValue();
                    // The box cannot be typed into, so browsing is how another folder gets into
                    // it.
                    EXPECT_FALSE(path->IsEditable());
                    PostButtonClick(dialog, wxID_OK);
                },
                [&, dialog] {
                    // This step runs after the first OK was answered with No: the dialog must
                    // still be up, with exactly one question asked so far.
                    openAfterNo = dialog->IsModal() && answers.Asked().size() == 1;
                    PostButtonClick(dialog, wxID_OK);
                }};
    });
    EXPECT_TRUE(m_build->EnsureCompilerLocation(m_kind, m_configuration));
    EXPECT_EQ(play.Shown(), 1);
    EXPECT_TRUE(introduction.StartsWith(wxT("Could not find ") + m_empty +
                                        wxT(".\n\nPlease browse for the root path for the specified compiler.")))
        << introduction;
    EXPECT_EQ(shownPath, m_other);
    EXPECT_TRUE(openAfterNo);
    ASSERT_EQ(answers.Asked().size(), 2u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Compiler path"));
    // The question names the folder just chosen, while the introduction above named the one the
    // build started with.
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Sorry, the path appears not to be correct for this compiler.\n\nCould not find ") + m_other +
                  wxT(".\n\nUse anyway?"));
    // The user's Yes outweighs the rejection: the variable takes the folder although it still has
    // no compiler in it.
    EXPECT_EQ(m_paths.GetPath(wxT("MINGWDIR")), m_other);
}

TEST_F(CompilerPathTest, AValidFolderAsksNothingAndCancelStopsTheBuild)
{
    // A bin folder is the one difference from the rejected m_other of the test above, and it is
    // enough for this kind to accept the path.
    ASSERT_TRUE(wxFileName::Mkdir(m_other + wxT("/bin"), 0755));
    m_paths.SetPath(wxT("MINGWDIR"), m_other);
    // No answers are scripted, because neither a valid folder nor Cancel should lead to a
    // question. The last line confirms that none was asked.
    ScriptedAnswerer answers;
    PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[dialog] { PostButtonClick(dialog, wxID_CANCEL); }};
    });
    EXPECT_TRUE(m_build->EnsureCompilerLocation(m_kind, m_configuration));
    // The prepared Cancel has not been used up, so the same player serves the second call below,
    // where the count goes to 1.
    EXPECT_EQ(play.Shown(), 0);

    m_paths.SetPath(wxT("MINGWDIR"), m_empty);
    EXPECT_FALSE(m_build->EnsureCompilerLocation(m_kind, m_configuration));
    EXPECT_EQ(play.Shown(), 1);
    // Cancel makes the call return false and leaves the variable as it was, so the next build
    // would ask again.
    EXPECT_EQ(m_paths.GetPath(wxT("MINGWDIR")), m_empty);
    // Without a message the introduction stands alone.
    wbCompilerPathDialog dialog(m_kind, m_empty, wxEmptyString, m_frame);
    // This dialog is built directly and not shown. With an empty message the text starts at the
    // request to browse, without the "Could not find" part seen in the other test.
    EXPECT_TRUE(dialog.GetIntroduction()->GetLabel().StartsWith(wxT("Please browse")));
    EXPECT_EQ(dialog.GetCompilerName(), wxT("GCC"));
    EXPECT_TRUE(answers.Asked().empty());
}
}  // namespace
}  // namespace fwtest
