// Auto-save copies of modified projects written at idle time, their records,
// and putting them back after a run that did not end normally.
#include "appfixture.h"

#include "app/autosavepass.h"
#include "base/files/autosave.h"
#include "framework/document.h"
#include "support/uisupport.h"

#include <wx/app.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>


#include <memory>

namespace fwtest
{
namespace
{

class AutoSavePass : public AppProjects
{
protected:
    void SetUp() override
    {
        AppProjects::SetUp();
        m_config = new wxFileConfig(wxEmptyString, wxEmptyString, m_dir.File(wxT("s.cnf")),
                                    wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        m_manager->SetConfig(m_config, true);
        m_config->Write(wxT("General/AutoSave"), true);
        m_config->Write(wxT("General/AutoSaveInterval"), 5L);
        m_frame = std::make_unique<TestFrame>();
        m_previousTop = wxTheApp->GetTopWindow();
        wxTheApp->SetTopWindow(m_frame->frame);
    }
    void TearDown() override
    {
        wxTheApp->SetTopWindow(m_previousTop);
        m_frame.reset();
        AppProjects::TearDown();
    }

    void Idle()
    {
        wxIdleEvent event;
        wbMainFrameIdle(m_frame->frame, event, m_autoSave);
    }

    // The auto-save file recorded for the project, empty without a record.
    wxString RecordOf(const wxString& project)
    {
        wxArrayString projects, copies;
        m_autoSave.ReadRecords(wbAUTOSAVE_GROUP, *m_config, projects, copies);
        int at = projects.Index(project);
        return at == wxNOT_FOUND ? wxString() : copies[at];
    }

    static bool SameFiles(const wxString& a, const wxString& b)
    {
        return RunCommand("cmp -s '" + a.ToStdString() + "' '" + b.ToStdString() + "'")
                   .exitCode == 0;
    }

    wxFileConfig* m_config = nullptr;
    wxAutoSaveManager m_autoSave;
    std::unique_ptr<TestFrame> m_frame;
    wxWindow* m_previousTop = nullptr;
};

TEST_F(AutoSavePass, ACopyOfEachModifiedProjectIsWrittenBesideItWhenDue)
{
    pmProject* project = m_manager->NewProject(m_dir.File(wxT("P.fwp")), false);
    ASSERT_NE(project, nullptr);
    pmProject* clean = m_manager->NewProject(m_dir.File(wxT("Q.fwp")), false);
    ASSERT_TRUE(project->Save() && clean->Save());
    const wxString copy = m_dir.File(wxT("P-autosave.fwp"));
    const wxString cleanCopy = m_dir.File(wxT("Q-autosave.fwp"));
    wxCopyFile(project->GetFilename(), m_dir.File(wxT("before.fwp")));
    project->SetModified(true);
    // A stale record of the clean project goes; its file stays.
    m_autoSave.AddRecord(wbAUTOSAVE_GROUP, *m_config, clean->GetFilename());

    // The first idle time after the start writes at once.
    Idle();
    ASSERT_TRUE(wxFileName::FileExists(copy));
    EXPECT_EQ(RunCommand("xmllint --noout '" + copy.ToStdString() + "'").exitCode, 0);
    EXPECT_EQ(RecordOf(project->GetFilename()), copy);
    EXPECT_EQ(m_config->Read(wxT("AutoSaveFiles/AutoSave1")), project->GetFilename() + wxT("|") + copy);
    EXPECT_TRUE(RecordOf(clean->GetFilename()).empty());
    EXPECT_FALSE(wxFileName::FileExists(cleanCopy));
    // The copy is the project as a save would write it; the project keeps
    // its name, its file and its modified mark.
    EXPECT_EQ(project->GetFilename(), m_dir.File(wxT("P.fwp")));
    EXPECT_TRUE(SameFiles(project->GetFilename(), m_dir.File(wxT("before.fwp"))));
    EXPECT_TRUE(project->IsModified());
    ASSERT_TRUE(project->SaveFile(m_dir.File(wxT("same.fwp")), true, true));
    EXPECT_TRUE(SameFiles(copy, m_dir.File(wxT("same.fwp"))));
    pmProject* reopened = m_manager->OpenProject(copy, false);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetRootDocument()->GetChildren().size(),
              project->GetRootDocument()->GetChildren().size());
    ASSERT_TRUE(reopened->Close());

    // Then only after more than the interval (5 minutes).
    wxRemoveFile(copy);
    m_autoSave.SetLastResetTime(wxGetLocalTime() - 299);
    Idle();
    EXPECT_FALSE(wxFileName::FileExists(copy));
    m_autoSave.SetLastResetTime(wxGetLocalTime() - 301);
    Idle();
    EXPECT_TRUE(wxFileName::FileExists(copy));

    // Interval 0, or auto-save off: never.
    wxRemoveFile(copy);
    m_autoSave.SetLastResetTime(0);
    m_config->Write(wxT("General/AutoSaveInterval"), 0L);
    Idle();
    m_config->Write(wxT("General/AutoSaveInterval"), 5L);
    m_config->Write(wxT("General/AutoSave"), false);
    Idle();
    EXPECT_FALSE(wxFileName::FileExists(copy));

    // A normal save takes the record and the copy away.
    m_config->Write(wxT("General/AutoSave"), true);
    Idle();
    ASSERT_TRUE(wxFileName::FileExists(copy));
    ASSERT_TRUE(project->Save());
    EXPECT_FALSE(wxFileName::FileExists(copy));
    EXPECT_TRUE(m_autoSave.FindRecordKey(*m_config, project->GetFilename()).empty());
    ScriptedAnswerer discard({}, wxNO);
}

TEST_F(AutoSavePass, RecoveryPutsTheCopyInPlaceAndKeepsTheOldFile)
{
    const wxString project = m_dir.File(wxT("P.fwp"));
    const wxString copy = m_dir.File(wxT("P-autosave.fwp"));
    ASSERT_TRUE(WriteBytes(project, "old project\n"));
    ASSERT_TRUE(WriteBytes(copy, "newer copy\n"));
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("copy-of-copy")), "newer copy\n"));
    const wxString gone = m_dir.File(wxT("Gone.fwp"));
    m_autoSave.AddRecord(wbAUTOSAVE_GROUP, *m_config, gone);
    m_autoSave.AddRecord(wbAUTOSAVE_GROUP, *m_config, project);

    // No keeps everything; a record without its copy goes without a question.
    {
        ScriptedAnswerer no({wxNO});
        EXPECT_FALSE(wbRecoverAutoSavedFiles(*m_manager, *m_config, false, nullptr));
        ASSERT_EQ(no.Asked().size(), 1u);
        EXPECT_NE(no.Asked()[0].message.Find(copy), wxNOT_FOUND);
        EXPECT_EQ(no.Asked()[0].caption, wxT("Formwrighter File Recovery"));
        EXPECT_TRUE(wxFileName::FileExists(copy));
        EXPECT_FALSE(RecordOf(project).empty());
        EXPECT_TRUE(RecordOf(gone).empty());
    }

    // Yes, then No to opening it.
    ScriptedAnswerer yes({wxYES, wxNO});
    EXPECT_FALSE(wbRecoverAutoSavedFiles(*m_manager, *m_config, false, nullptr));
    ASSERT_EQ(yes.Asked().size(), 2u);
    EXPECT_EQ(yes.Asked()[1].message, wxT("Open ") + project + wxT(" now?"));
    EXPECT_EQ(ReadBytes(project + wxT(".bak")), "old project\n");
    EXPECT_TRUE(SameFiles(project, m_dir.File(wxT("copy-of-copy"))));
    EXPECT_FALSE(wxFileName::FileExists(copy));
    EXPECT_TRUE(RecordOf(project).empty());

    // Another copy running: the user may decline recovery altogether.
    m_autoSave.AddRecord(wbAUTOSAVE_GROUP, *m_config, project);
    ASSERT_TRUE(WriteBytes(copy, "again\n"));
    ScriptedAnswerer cancel({wxCANCEL});
    EXPECT_FALSE(wbRecoverAutoSavedFiles(*m_manager, *m_config, true, nullptr));
    EXPECT_TRUE(wxFileName::FileExists(copy));
    EXPECT_FALSE(RecordOf(project).empty());
}

TEST_F(AutoSavePass, AnOldFileThatCannotBeKeptIsNotReplaced)
{
    const wxString project = m_dir.File(wxT("P.fwp"));
    const wxString copy = m_dir.File(wxT("P-autosave.fwp"));
    ASSERT_TRUE(WriteBytes(project, "old project\n"));
    ASSERT_TRUE(WriteBytes(copy, "newer copy\n"));
    // A folder where the backup would go: the old file cannot be kept.
    ASSERT_TRUE(wxFileName::Mkdir(project + wxT(".bak")));
    m_autoSave.AddRecord(wbAUTOSAVE_GROUP, *m_config, project, copy);
    ScriptedAnswerer yes({wxYES, wxOK});
    EXPECT_FALSE(wbRecoverAutoSavedFiles(*m_manager, *m_config, false, nullptr));
    ASSERT_EQ(yes.Asked().size(), 2u);
    EXPECT_NE(yes.Asked()[1].message.Find(wxT("File not recovered.")), wxNOT_FOUND);
    EXPECT_EQ(ReadBytes(project), "old project\n");
    EXPECT_TRUE(wxFileName::FileExists(copy));
    EXPECT_FALSE(RecordOf(project).empty());
}

}  // namespace
}  // namespace fwtest
