// Opening files as the user does: the Open Project command's file dialog,
// a hand-written XRC file that becomes a project beside it, a project that
// is open already, a file that is not there.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/filename.h>
#include <wx/xrc/xmlres.h>

#include "app/app.h"
#include "app/commands/newprojectcommand.h"
#include "app/commands/openfiles.h"
#include "app/importers/xrcopen.h"
#include "app/designmodulefixture.h"
#include "model/designdata.h"
#include "model/dialogcommand.h"
#include "model/propertynames.h"
#include "support/filesupport.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Two dialogs, written by hand in Latin-1 ("Réglages" holds a byte that is
// no UTF-8).
const char kTwoDialogs[] =
    "<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\n"
    "<resource version=\"2.3.0.1\" xmlns=\"http://www.wxwidgets.org/wxxrc\">\n"
    "  <object class=\"wxDialog\" name=\"ID_SETTINGS\">\n"
    "    <title>R\xe9glages</title>\n"
    "    <object class=\"wxBoxSizer\">\n"
    "      <orient>wxVERTICAL</orient>\n"
    "      <object class=\"sizeritem\">\n"
    "        <object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label></object>\n"
    "      </object>\n"
    "    </object>\n"
    "  </object>\n"
    "  <object class=\"wxDialog\" name=\"ID_ABOUT\">\n"
    "    <title>About</title>\n"
    "    <object class=\"wxBoxSizer\">\n"
    "      <orient>wxVERTICAL</orient>\n"
    "      <object class=\"sizeritem\">\n"
    "        <object class=\"wxStaticText\" name=\"ID_TEXT\"><label>Hello</label></object>\n"
    "      </object>\n"
    "    </object>\n"
    "  </object>\n"
    "</resource>\n";

// Picks the file the test names in the Open Project dialog, and notes the
// file types the dialog offered.
class OpenFileChooser : public ScriptedAnswerer
{
public:
    OpenFileChooser(std::vector<int> answers = {}) : ScriptedAnswerer(std::move(answers), wxOK) {}
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString& wildcard) override
    {
        m_message = message;
        m_wildcard = wildcard;
        return m_file;
    }
    wxString m_file;
    wxString m_message;
    wxString m_wildcard;
};

class OpenFilesTest : public DesignModuleTest
{
protected:
    // Closes every project without questions.
    void CloseAll()
    {
        for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        {
            project->SetModified(false);
            project->Close();
        }
    }
};
}  // namespace

TEST_F(OpenFilesTest, AHandWrittenXrcFileBecomesAProjectBesideIt)
{
    CloseAll();
    const wxString folder = m_dir.File(wxT("forms"));
    ASSERT_TRUE(wxFileName::Mkdir(folder));
    // The extension in capitals takes the XRC way all the same.
    const wxString xrc = folder + wxT("/Forms.XRC");
    ASSERT_TRUE(WriteBytes(xrc, kTwoDialogs));
    const wxString projectPath = folder + wxT("/Forms.fwp");

    OpenFileChooser chooser;
    chooser.m_file = xrc;
    ASSERT_TRUE(wbChooseAndOpenProjectFile(m_manager, folder, m_frame));
    EXPECT_EQ(chooser.m_message, wxString(wxT("Open Project File")));
    // Project files first; XRC files in either case; then everything.
    EXPECT_TRUE(chooser.m_wildcard.StartsWith(wxT("Project files (*.fwp)|*.fwp;*.FWP|")));
    EXPECT_NE(chooser.m_wildcard.Find(wxT("|XRC files (*.xrc)|*.xrc;*.XRC|")), wxNOT_FOUND);
    EXPECT_TRUE(chooser.Asked().empty());

    ASSERT_TRUE(m_manager->IsProjectOpen(projectPath));
    pmProject* project = m_manager->GetOpenProjects().GetProjects().back();
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->m_workingMode, 3);
    EXPECT_TRUE(data->m_generateCppForXrc);
    // The XRC file lies beside the project: named from there.
    EXPECT_TRUE(wxFileName(data->m_xrcFilename).SameAs(wxFileName(xrc)) ||
                wxFileName(folder + wxT("/") + data->m_xrcFilename).SameAs(wxFileName(xrc)))
        << data->m_xrcFilename;
    for (const wxString& encoding : {data->m_sourceEncoding, data->m_xrcEncoding, data->m_projectEncoding})
        EXPECT_EQ(encoding, wxString(wxT("iso-8859-1")));
    EXPECT_FALSE(project->IsModified());
    pmDocument* windows = FolderOf(project, wxT("Windows"));
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(windows->GetChildren().size(), 2u);

    // The project's XRC written from the imported designs: the toolkit's
    // loader builds each dialog by its name.
    wxString error;
    ASSERT_TRUE(wbRegenerateProjectFiles(project, wbREGENERATE_PROJECT_XRC, error)) << error;
    wxXmlResource resource(wxXRC_NO_SUBCLASSING);
    resource.InitAllHandlers();
    ASSERT_TRUE(resource.Load(xrc));
    for (const wxChar* name : {wxT("ID_SETTINGS"), wxT("ID_ABOUT")})
    {
        wxDialog dialog;
        ASSERT_TRUE(resource.LoadDialog(&dialog, m_frame, name)) << name;
        if (wxString(name) == wxT("ID_SETTINGS"))
        {
            EXPECT_EQ(dialog.GetTitle(), wxString::FromUTF8("R\xc3\xa9glages"));
        }
        dialog.Destroy();
    }
    resource.Unload(xrc);

    // Chosen again, the XRC file or its project is in use.
    for (const wxString& again : {xrc, projectPath})
    {
        OpenFileChooser busy;
        busy.m_file = again;
        EXPECT_FALSE(wbChooseAndOpenProjectFile(m_manager, folder, m_frame));
        ASSERT_EQ(busy.Asked().size(), 1u) << again;
        EXPECT_EQ(busy.Asked()[0].message,
                  wxString(wxT("Sorry, this project is already in use.\nPlease choose another project.")));
        EXPECT_TRUE(busy.Asked()[0].style & wxICON_WARNING);
    }

    // Once closed, opening the file again asks before it replaces the
    // project; No leaves everything, Yes keeps the old project as a copy.
    ASSERT_TRUE(project->Save());
    CloseAll();
    const std::string saved = ReadBytes(projectPath);
    {
        OpenFileChooser declined({wxNO});
        declined.m_file = xrc;
        EXPECT_FALSE(wbChooseAndOpenProjectFile(m_manager, folder, m_frame));
        ASSERT_EQ(declined.Asked().size(), 1u);
        EXPECT_EQ(declined.Asked()[0].caption, wxString(wxT("Open XRC")));
        EXPECT_EQ(ReadBytes(projectPath), saved);
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
    }
    OpenFileChooser accepted({wxYES});
    accepted.m_file = xrc;
    EXPECT_TRUE(wbChooseAndOpenProjectFile(m_manager, folder, m_frame));
    EXPECT_EQ(accepted.Asked().size(), 1u);
    EXPECT_EQ(ReadBytes(projectPath + wxT(".old")), saved);
}

TEST_F(OpenFilesTest, WhatCannotBeOpenedIsSaid)
{
    CloseAll();
    const wxString missing = m_dir.File(wxT("nowhere/gone.fwp"));
    {
        ScriptedAnswerer answers({}, wxOK);
        EXPECT_FALSE(wbOpenProjectFileTellingUser(m_manager, missing, m_frame));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxString::Format(wxT("Could not open %s"), missing));
        EXPECT_EQ(answers.Asked()[0].caption, wxString(wxT("Open File")));
        EXPECT_TRUE(answers.Asked()[0].style & wxICON_WARNING);
    }
    // Any other extension goes to the project loader, which says why.
    const wxString text = m_dir.File(wxT("notes.txt"));
    ASSERT_TRUE(WriteBytes(text, "just some notes\n"));
    {
        ScriptedAnswerer answers({}, wxOK);
        EXPECT_FALSE(wbOpenProjectFileTellingUser(m_manager, text, m_frame));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_TRUE(m_manager->GetOpenProjects().GetProjects().empty());
        EXPECT_EQ(ReadBytes(text), "just some notes\n");
    }
    // Cancelling the file dialog opens nothing and says nothing.
    OpenFileChooser cancelled;
    EXPECT_FALSE(wbChooseAndOpenProjectFile(m_manager, m_dir.Path(), m_frame));
    EXPECT_TRUE(cancelled.Asked().empty());
}

TEST_F(OpenFilesTest, OtherProjectsStayOpenOnlyWhenSeveralMayBeOpen)
{
    // The fixture's project is saved, so that closing it asks nothing.
    ASSERT_TRUE(m_project->Save());
    const wxString second = m_dir.File(wxT("second/second.fwp"));
    {
        ScriptedAnswerer quiet({}, wxNO);
        pmProject* made = m_manager->NewProject(second, false);
        ASSERT_NE(made, nullptr);
        ASSERT_TRUE(made->Save());
        made->SetModified(false);
        made->Close();
    }
    for (bool several : {true, false})
    {
        SCOPED_TRACE(several);
        m_manager->WriteConfigBool(wxT("General/ViewMultipleProjects"), several);
        ScriptedAnswerer answers({}, wxNO);
        ASSERT_TRUE(wbOpenProjectFileTellingUser(m_manager, second, m_frame));
        EXPECT_EQ(m_manager->GetOpenProjects().GetProjects().size(), several ? 2u : 1u);
        EXPECT_TRUE(m_manager->IsProjectOpen(second));
        pmProject* opened = m_manager->GetOpenProjects().GetProjects().back();
        opened->SetModified(false);
        opened->Close();
    }
}

namespace
{
// The element of the tree with that identifier name, null when none.
wbProxy* FindById(wbProxy* element, const wxString& idName)
{
    if (!element || element->GetPropertyString(wbPROP_ID_NAME) == idName)
        return element;
    for (wbProxy* child : element->GetChildren())
        if (wbProxy* found = FindById(child, idName))
            return found;
    return nullptr;
}
}  // namespace

// A design read back from its file takes changes as one made in this
// session does: each is one step of its history, undone and redone whole.
TEST_F(OpenFilesTest, AReopenedDesignRecordsEachPropertyChangeAsOneUndoStep)
{
    AddDialogDesign();
    ASSERT_NE(m_text, nullptr);
    const wxString textId = m_text->GetPropertyString(wbPROP_ID_NAME);
    const wxString label = m_text->GetPropertyString(wxT("Label"));
    const wxString path = m_project->GetFilename();
    ASSERT_TRUE(m_project->Save());
    CloseAll();

    ScriptedAnswerer quiet({}, wxNO);
    pmProject* reopened = m_manager->OpenProject(path, false);
    ASSERT_NE(reopened, nullptr);
    pmDocument* windows = FolderOf(reopened, wxT("Windows"));
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->GetChildren().size(), 1u);
    auto* design = wxDynamicCast(windows->GetChildren().front(), wbDialogDocument);
    ASSERT_NE(design, nullptr);
    wxCommandProcessor* history = design->GetHistory();
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(history->CanUndo());
    wbProxy* text = FindById(design->GetElement(), textId);
    ASSERT_NE(text, nullptr);

    LogCapture log;
    ASSERT_TRUE(ChangeElementPropertyValue(text, wxT("Label"), wxVariant(wxT("Changed"))));
    EXPECT_EQ(text->GetPropertyString(wxT("Label")), wxT("Changed"));
    EXPECT_EQ(history->GetCommands().GetCount(), 1u);
    EXPECT_EQ(LastStep(design), wxT("Change Label"));

    ASSERT_TRUE(history->Undo());
    EXPECT_EQ(text->GetPropertyString(wxT("Label")), label);
    EXPECT_FALSE(history->CanUndo());
    ASSERT_TRUE(history->Redo());
    EXPECT_EQ(text->GetPropertyString(wxT("Label")), wxT("Changed"));
    EXPECT_FALSE(history->CanRedo());
    EXPECT_EQ(history->GetCommands().GetCount(), 1u);
    EXPECT_FALSE(log.Contains(wxT("inconsistent state"))) << log.Dump();
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump();
    CloseAll();
}

TEST(WelcomeSample, TheUsersCopyComesBeforeTheProgramsOwn)
{
    TempDir documents;
    const wxString own = wxT("/opt/fw/Samples/Elements/Elements.fwp");
    EXPECT_EQ(GetWelcomeSampleProject(documents.Path(), wxT("/opt/fw")), own);
    const wxString copy = documents.File(wxT("Formwrighter Samples/Elements/Elements.fwp"));
    ASSERT_TRUE(wxFileName::Mkdir(wxPathOnly(copy), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    ASSERT_TRUE(WriteBytes(copy, "sample"));
    EXPECT_EQ(GetWelcomeSampleProject(documents.Path(), wxT("/opt/fw")), copy);
}
