#include <gtest/gtest.h>

#include <wx/fs_arc.h>
#include <wx/filesys.h>
#include <wx/mstream.h>

#include "base/files/appfolders.h"
#include "base/files/documents.h"
#include "base/files/specialfolders.h"
#include "base/services.h"
#include "support/fakeservices.h"
#include "support/scopedenv.h"
#include "support/testsupport.h"

TEST(Documents, PortableInstallationsKeepDocumentsWithTheApplication)
{
    fwtest::FakeLibraryServices services;
    services.m_portable = true;
    services.m_appDir = "/media/stick/formwrighter";
    services.m_settingsFilePath = "/media/stick/formwrighter/settings/settings.cnf";

    EXPECT_EQ(GetAppDocumentsFolder(), "/media/stick/formwrighter/Documents");
    services.m_externalDrive = "/media/stick/";
    EXPECT_EQ(GetAppDocumentsFolder(), "/media/stick/Documents");
    EXPECT_EQ(GetDefaultDocumentsFolder("ignored"), "/media/stick/formwrighter/settings");

    services.m_portable = false;
    EXPECT_EQ(GetAppDocumentsFolder(), GetMyDocumentsFolder());
    fwtest::TempDir home;
    fwtest::ScopedEnv homeVariable("HOME", home.Path());
    fwtest::ScopedEnv xdgData("XDG_DATA_HOME");
    const wxString folder = GetDefaultDocumentsFolder("");
    EXPECT_EQ(folder, GetUserDataFolder());
    EXPECT_TRUE(wxDirExists(folder));   // made on the way
}
