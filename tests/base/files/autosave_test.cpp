/*
 * Checks when an automatic save falls due, how the copy is named, and how records pairing a
 * document with its copy are kept in a configuration group. A record is one value, document and
 * copy joined by a bar, under a numbered AutoSave key. The last test writes records, flushes them,
 * and reads the same file through a second wxFileConfig, as a later run of the program would.
 */
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/utils.h>
#include <wx/wfstream.h>

#include "base/files/autosave.h"
#include "support/testsupport.h"

TEST(AutoSave, SavesFallDueOnlyAfterTheInterval)
{
    wxAutoSaveManager manager;
    EXPECT_EQ(manager.GetLastResetTime(), 0);
    // The interval is in minutes.
    EXPECT_TRUE(manager.IsSaveDue(5));   // never reset: due at once
    // An interval of zero or less is not due, even though the last reset is at 0.
    EXPECT_FALSE(manager.IsSaveDue(0));
    EXPECT_FALSE(manager.IsSaveDue(-3));
    manager.ResetTimer();
    EXPECT_FALSE(manager.IsSaveDue(5));
    // Times are in seconds: 5 minutes are 300, and the elapsed time has to exceed that, as 302
    // does below.
    manager.SetLastResetTime(wxGetLocalTime() - 300);
    EXPECT_FALSE(manager.IsSaveDue(5));   // exactly five minutes is not more
    manager.SetLastResetTime(wxGetLocalTime() - 302);
    EXPECT_TRUE(manager.IsSaveDue(5));
}

TEST(AutoSave, CopiesAreNamedBesideTheirDocuments)
{
    // The suffix goes before the last dot, so a.b.txt gives a.b-autosave.txt. A name without an
    // extension ends in a bare dot.
    EXPECT_EQ(wxAutoSaveManager::MakeAutoSaveFilename("/work/proj/main.fwp"),
              "/work/proj/main-autosave.fwp");
    EXPECT_EQ(wxAutoSaveManager::MakeAutoSaveFilename("/work/proj/README"),
              "/work/proj/README-autosave.");
    EXPECT_EQ(wxAutoSaveManager::MakeAutoSaveFilename("a.b.txt"), "a.b-autosave.txt");
    // The document is the text before the first bar, the copy the text after the last one. Without
    // a bar, both are the whole text.
    EXPECT_EQ(wxAutoSaveManager::RecordDocument("/a|/b|/c"), "/a");
    EXPECT_EQ(wxAutoSaveManager::RecordAutoSaveFile("/a|/b|/c"), "/c");
    EXPECT_EQ(wxAutoSaveManager::RecordAutoSaveFile("/a"), "/a");
}

TEST(AutoSave, RecordsAreKeptInTheConfigurationAndFoundAgain)
{
    fwtest::TempDir dir;
    const wxString file = dir.File("settings.cnf");
    {
        wxFileConfig config(wxEmptyString, wxEmptyString, file, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        config.Write("General/AutoSave", true);
        config.SetPath("/");
        wxAutoSaveManager manager;
        // Keys are reused from the bottom: AutoSave1 is free between 0 and 2.
        config.Write("AutoSaveFiles/AutoSave0", "/p/one.fwp|/p/one-autosave.fwp");
        config.Write("AutoSaveFiles/AutoSave2", "/p/two.fwp|/p/two-autosave.fwp");
        EXPECT_TRUE(manager.AddRecord(wbAUTOSAVE_GROUP, config, "/p/three.fwp"));
        EXPECT_EQ(config.Read("AutoSaveFiles/AutoSave1", ""),
                  "/p/three.fwp|/p/three-autosave.fwp");
        // The same document again: its record is updated where it is.
        EXPECT_TRUE(manager.AddRecord(wbAUTOSAVE_GROUP, config, "/p/three.fwp", "/tmp/x.fwp"));
        EXPECT_EQ(config.Read("AutoSaveFiles/AutoSave1", ""), "/p/three.fwp|/tmp/x.fwp");
        EXPECT_FALSE(config.HasEntry("AutoSaveFiles/AutoSave3"));
        EXPECT_EQ(config.GetPath(), "");   // back where it started
        // Writes the changes to disk, where the second configuration object looks for them.
        config.Flush();
    }
    // A new run finds them in the file.
    wxFileConfig config(wxEmptyString, wxEmptyString, file, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    wxAutoSaveManager manager;
    wxArrayString documents, copies;
    // ReadRecords replaces the contents of both lists: the count of 3 below leaves no room for
    // this item.
    documents.Add("stale");
    ASSERT_TRUE(manager.ReadRecords(wbAUTOSAVE_GROUP, config, documents, copies));
    ASSERT_EQ(documents.GetCount(), 3u);
    // The lists are parallel and follow the keys: one, three and two come from AutoSave0, 1 and 2.
    EXPECT_EQ(documents[0], "/p/one.fwp");
    EXPECT_EQ(copies[2], "/p/two-autosave.fwp");
    EXPECT_EQ(documents[1], "/p/three.fwp");
    EXPECT_EQ(copies[1], "/tmp/x.fwp");

    // FindRecordKey searches the current path, so the group has to be entered first.
    config.SetPath(wbAUTOSAVE_GROUP);
    EXPECT_EQ(manager.FindRecordKey(config, "/p/two.fwp"), "AutoSave2");
    EXPECT_EQ(manager.FindRecordKey(config, "/P/two.fwp"), "");   // exact match only
    config.SetPath("/");

    EXPECT_TRUE(manager.RemoveRecord(wbAUTOSAVE_GROUP, config, "/p/one.fwp"));
    // Removing a document without a record also succeeds.
    EXPECT_TRUE(manager.RemoveRecord(wbAUTOSAVE_GROUP, config, "/p/never.fwp"));
    ASSERT_TRUE(manager.ReadRecords(wbAUTOSAVE_GROUP, config, documents, copies));
    EXPECT_EQ(documents.GetCount(), 2u);
    // Removing /p/one.fwp freed AutoSave0, and the new record takes that key.
    EXPECT_TRUE(manager.AddRecord(wbAUTOSAVE_GROUP, config, "/p/four.fwp"));
    EXPECT_EQ(config.Read("AutoSaveFiles/AutoSave0", ""), "/p/four.fwp|/p/four-autosave.fwp");

    EXPECT_TRUE(manager.DeleteRecords(wbAUTOSAVE_GROUP, config));
    // With no records left the result is false, and the lists are still emptied.
    EXPECT_FALSE(manager.ReadRecords(wbAUTOSAVE_GROUP, config, documents, copies));
    EXPECT_TRUE(documents.IsEmpty());
    EXPECT_TRUE(config.ReadBool("General/AutoSave", false));   // other settings untouched
}
