// A project generated as a whole with nothing above the generators: no
// application, no design module. The project holds its designer data, the
// element documents find the generation settings in it, and one call writes
// the design's code, the project's XRC file, the resource archive and the
// XRC compiled into C++, which the toolkit's own readers then take.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/wfstream.h>
#include <wx/xrc/xmlres.h>
#include <wx/zipstrm.h>

#include <memory>

#include "codegen/projectgeneration.h"
#include "codegen/projectsymbols.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
class ProjectGenerationTest : public DesignProjectTest
{
protected:
    // A dialog FormsDialog (identifier ID_FORMSDIALOG) with a sizer holding
    // a button, its code in forms.h and forms.cpp.
    void MakeDesign(pmProject* project)
    {
        AddTopLevel(project, wxT("FormsDialog"));
        Root()->SetPropertyString(wxT("Id name"), wxT("ID_FORMSDIALOG"));
        Root()->SetPropertyString(wxT("Implementation filename"), wxT("forms.cpp"));
        Root()->SetPropertyString(wxT("Header filename"), wxT("forms.h"));
        wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        wbProxy* button = AddElement(sizer, wxT("wbButtonProxy"));
        button->SetPropertyString(wxT("Id name"), wxT("ID_GO"));
    }
    static wxArrayString ArchiveEntries(const wxString& path)
    {
        wxArrayString names;
        wxFFileInputStream file(path);
        wxZipInputStream zip(file);
        for (std::unique_ptr<wxZipEntry> entry(zip.GetNextEntry()); entry; entry.reset(zip.GetNextEntry()))
            names.Add(entry->GetName(wxPATH_UNIX));
        return names;
    }
};
}  // namespace

TEST_F(ProjectGenerationTest, TheSettingsTheProjectHoldsGenerateEveryProjectFile)
{
    pmProject* project = MakeProject(wxT("forms.fwp"));
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_CPP_LOADING_XRC;
    data->m_xrcFilename = wxT("forms.xrc");
    data->m_useResourceArchive = true;
    data->m_resourceArchive = wxT("forms.zip");
    data->m_useGeneratedXrcCpp = true;
    data->m_resourceXrcCpp = wxT("forms_xrc.cpp");
    wbAttachProjectDesignData(project, data);
    ASSERT_EQ(wbFindProjectDesignData(project), data);
    // The names of the project-wide files, as stored and in the project's folder.
    EXPECT_EQ(GetResourceArchiveFilename(project, false), wxT("forms.zip"));
    EXPECT_EQ(GetGlobalXRCFilename(project, true), wxFileName(project->GetDataFolder(), wxT("forms.xrc")).GetFullPath());
    EXPECT_EQ(GetXRCSourceFilename(project, false), wxT("forms_xrc.cpp"));
    MakeDesign(project);
    // The element finds the project's working mode without the application.
    EXPECT_TRUE(Root()->UsesXRC());

    wbProjectGenerationRun run;
    run.m_code = true;
    run.m_projectXRC = true;
    run.m_nothingIsFailure = true;
    wxString error;
    ASSERT_TRUE(wbGenerateProjectFiles(project, data, run, error)) << error;

    for (const wxChar* name : {wxT("forms.h"), wxT("forms.cpp"), wxT("forms.xrc"), wxT("forms.zip"),
                               wxT("forms_xrc.cpp")})
        EXPECT_TRUE(wxFileName::FileExists(m_dir.File(name))) << name;
    // The code loads the dialog from the resources.
    EXPECT_NE(ReadBytes(m_dir.File(wxT("forms.cpp"))).find("wxXmlResource"), std::string::npos);
    // The toolkit's loader makes the dialog and its button from the file.
    {
        wxXmlResource resources(wxXRC_USE_LOCALE);
        resources.InitAllHandlers();
        ASSERT_TRUE(resources.Load(m_dir.File(wxT("forms.xrc"))));
        wxDialog dialog;
        ASSERT_TRUE(resources.LoadDialog(&dialog, nullptr, wxT("ID_FORMSDIALOG")));
        EXPECT_NE(dialog.FindWindow(XRCID("ID_GO")), nullptr);
    }
    EXPECT_EQ(ArchiveEntries(m_dir.File(wxT("forms.zip"))), wxArrayString(1, wxT("forms.xrc")));
    EXPECT_NE(ReadBytes(m_dir.File(wxT("forms_xrc.cpp"))).find("InitXmlResource"), std::string::npos);
}

// Without the designer's data a project still has its designs written with
// the defaults; asked for its XRC file, the run says it names none.
TEST_F(ProjectGenerationTest, AProjectWithoutSettingsWritesItsDesignsAndNamesWhatIsMissing)
{
    pmProject* project = MakeProject(wxT("bare.fwp"));
    MakeDesign(project);
    wbProjectGenerationRun run;
    run.m_code = true;
    run.m_projectXRC = true;
    run.m_nothingIsFailure = true;
    wxString error;
    EXPECT_FALSE(wbGenerateProjectFiles(project, nullptr, run, error));
    EXPECT_EQ(error, wxString(wxT("The project names no XRC file: no XRC file was written.")));
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File(wxT("forms.cpp"))));
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File(wxT("forms.h"))));
}

// A project generated for XRC whose designs and project name no XRC file
// writes the resources nowhere, while the code loads them: the user is told
// once a session, and a project that names its file hears nothing.
TEST_F(ProjectGenerationTest, DesignsForXRCWithoutAnyXRCFileAreToldOnce)
{
    pmProject* project = MakeProject(wxT("nameless.fwp"));
    auto* data = new wbDialogModuleClientData;
    data->m_workingMode = wbWORKING_MODE_XRC;
    wbAttachProjectDesignData(project, data);
    MakeDesign(project);
    ASSERT_TRUE(Root()->UsesXRC());
    ASSERT_TRUE(Root()->GetXRCFilename(false).empty());
    wbProjectGenerationRun run;
    run.m_code = true;
    run.m_elementXRC = true;
    const auto warnings = [](const LogCapture& log) {
        size_t count = 0;
        for (const wxString& message : log.Messages(wxLOG_Warning))
            count += message.Contains(wxT("No XRC file is named")) && message.Contains(wxT("FormsDialog"));
        return count;
    };
    {
        LogCapture log;
        for (int run_ = 0; run_ < 2; ++run_)
        {
            wxString error;
            wbGenerateProjectFiles(project, data, run, error);
        }
        EXPECT_EQ(1u, warnings(log)) << log.Dump();
    }
    data->m_xrcFilename = wxT("nameless.xrc");
    LogCapture log;
    wxString error;
    wbGenerateProjectFiles(project, data, run, error);
    EXPECT_EQ(0u, warnings(log)) << log.Dump();
}
