// The design module's part in a project's life: the generated file names two
// elements may not share, the encoding a project is saved in, what a loaded
// project gains, and the questions asked before a build.
#include "app/designmodulefixture.h"

#include <wx/choice.h>
#include <wx/toolbar.h>

#include "app/buildandrun/configchoice.h"
#include "app/project/projecthooks.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/folderdocument.h"
#include "model/modelservices.h"
#include "model/dialogcommand.h"
#include "model/propertynames.h"
#include "support/testsupport.h"

namespace
{
class ProjectHooks : public fwtest::DesignModuleTest
{
protected:
    wbProxy* AddDesign(const wxString& title, const wxString& idName, const wxString& className,
                       const wxString& implementation, const wxString& header)
    {
        wbDialogDocument* document = AddDialogDesign(title);
        wbProxy* element = document->GetElement();
        element->SetPropertyString(wbPROP_ID_NAME, idName);
        element->SetPropertyString(wbPROP_CLASS, className);
        element->SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, implementation);
        element->SetPropertyString(wbPROP_HEADER_FILENAME, header);
        return element;
    }
};

TEST_F(ProjectHooks, AGeneratedFileNameBelongsToOneElement)
{
    wbProxy* first = AddDesign(wxT("First"), wxT("ID_FIRST"), wxT("FirstDialog"), wxT("first.cpp"),
                               wxT("first.h"));
    wbProxy* firstChoice = m_choice;
    wbProxy* second = AddDesign(wxT("Second"), wxEmptyString, wxT("SecondDialog"), wxT("second"),
                                wxEmptyString);
    wbProxy* third = AddDesign(wxT("Third"), wxEmptyString, wxEmptyString, wxT("third.cpp"),
                               wxT("third.h"));
    third->SetPropertyString(wxT("XRC filename"), wxT("third.xrc"));
    struct Case
    {
        const char* name;
        wbProxy* asker;
        const char* message;  // empty: the name is free
    };
    const Case cases[] = {
        {"first.h", second, "Sorry, the filename \"first.h\" was already used by ID_FIRST."},
        {"first.cpp", nullptr, "Sorry, the filename \"first.cpp\" was already used by ID_FIRST."},
        // Extensions completed, the header derived from the implementation.
        {"second.cpp", first, "Sorry, the filename \"second.cpp\" was already used by SecondDialog."},
        {"second.h", first, "Sorry, the filename \"second.h\" was already used by SecondDialog."},
        {"third.xrc", first, "Sorry, the filename \"third.xrc\" was already used by another element."},
        // The element's own names, and its top-level owner's.
        {"first.cpp", first, ""},
        {"first.h", firstChoice, ""},
        // Names are compared as stored.
        {"First.h", second, ""},
        {"elsewhere.cpp", first, ""},
        {"", first, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString message = wxT("unchanged");
        EXPECT_EQ(CheckFilenameUnique(m_project, c.name, c.asker, message), *c.message != 0);
        EXPECT_EQ(message, *c.message ? wxString(c.message) : wxString(wxT("unchanged")));
    }

    // The project's resource class file, once it exists.
    m_data->m_resourceFileImplementation = wxT("resources.cpp");
    wxString message;
    EXPECT_FALSE(CheckFilenameUnique(m_project, wxT("resources.cpp"), first, message));
    ASSERT_TRUE(fwtest::WriteBytes(m_project->GetDataFolder() + wxT("/resources.cpp"), ""));
    EXPECT_TRUE(CheckFilenameUnique(m_project, wxT("resources.cpp"), first, message));
    EXPECT_EQ(message, wxT("Sorry, filename \"resources.cpp\" was already used."));
}

// The identifier names the property editor and the handler editor offer:
// those of every design in the Windows folder and in the folders the user
// made inside it, in project order, each once; with the top-level flag the
// windows' own names only.
TEST_F(ProjectHooks, ProjectIdNamesComeFromEveryDesignOfTheWindowsFolder)
{
    AddDesign(wxT("First"), wxT("ID_FIRST"), wxT("FirstDialog"), wxT("first.cpp"), wxT("first.h"));
    m_choice->SetPropertyString(wbPROP_ID_NAME, wxT("ID_CHOICE"));
    wbProxy* second = AddDesign(wxT("Second"), wxT("ID_SECOND"), wxT("SecondDialog"), wxT("second.cpp"),
                                wxT("second.h"));
    m_choice->SetPropertyString(wbPROP_ID_NAME, wxT("ID_CHOICE"));   // the same name in both
    m_text->SetPropertyString(wbPROP_ID_NAME, wxT("ID_TEXT"));
    // The second design moves into a folder of the user's.
    auto* folder = new pmFolderDocument(wxT("More"));
    m_windows->AddChild(folder);
    pmDocument* secondDocument = second->GetDocument();
    ASSERT_TRUE(m_windows->RemoveChild(secondDocument));
    folder->AddChild(secondDocument);

    const struct
    {
        wbProxy* asker;
        bool topLevelOnly;
        const char* expected;
    } cases[] = {
        {second, true, "ID_FIRST,ID_SECOND"},
        {m_text, false, "ID_FIRST,ID_CHOICE,wxID_STATIC,ID_SECOND,ID_TEXT"},
        {nullptr, true, "ID_FIRST,ID_SECOND"},   // the current (only) project
    };
    for (const auto& c : cases)
    {
        wxArrayString names;
        CollectProjectIdNames(names, c.asker, c.topLevelOnly);
        EXPECT_EQ(wxJoin(names, wxT(','), 0).ToStdString(), c.expected);
        // The editors ask through the model's services.
        wxArrayString asked;
        wbGetModelServices().CollectProjectIdNames(c.asker, c.topLevelOnly, asked);
        EXPECT_EQ(asked, names);
    }
}

TEST_F(ProjectHooks, AFileNameTakenByAnotherElementIsRefusedWhenEdited)
{
    AddDesign(wxT("First"), wxT("ID_FIRST"), wxT("FirstDialog"), wxT("first.cpp"), wxT("first.h"));
    wbProxy* second = AddDesign(wxT("Second"), wxT("ID_SECOND"), wxT("SecondDialog"),
                                wxT("second.cpp"), wxT("second.h"));
    fwtest::ScriptedAnswerer answers({wxOK});
    int answer = -1;
    ChangeElementPropertyValue(second, wbPROP_HEADER_FILENAME, wxVariant(wxT("first.h")), &answer);
    EXPECT_EQ(answer, 2);
    EXPECT_EQ(second->GetPropertyString(wbPROP_HEADER_FILENAME), wxT("second.h"));
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message,
              wxT("Sorry, the filename \"first.h\" was already used by ID_FIRST."));
}

TEST_F(ProjectHooks, AProjectIsSavedInItsOwnEncoding)
{
    m_data->m_projectEncoding = wxT("iso-8859-1");
    m_project->SetModified(true);
    ASSERT_TRUE(m_project->Save());
    const std::string saved = fwtest::ReadBytes(m_project->GetFilename());
    EXPECT_EQ(saved.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>", 0), 0u)
        << saved.substr(0, 80);
}

TEST_F(ProjectHooks, ALoadedProjectFillsTheConfigurationChoice)
{
    wxChoice* choice = fwtest::AddConfigurationChoice(m_frame);
    wbConfigDataDocument* root = EnsureConfigurationsRoot(m_project);
    ASSERT_NE(root, nullptr);
    auto* release = wxDynamicCast(wbConfigDataTemplate::FindTemplate(wxT("GCC"))->CreateDocument(),
                                  wbConfigDataDocument);
    release->SetTitle(wxT("Release"));
    release->SetProject(m_project);
    root->AddChild(release);
    m_data->m_configuration = wxT("release");
    m_project->SetModified(true);
    ASSERT_TRUE(m_project->Save());
    pmProject* again = Reopen(m_project);
    ASSERT_NE(again, nullptr);
    ASSERT_EQ(choice->GetCount(), 2u);
    EXPECT_EQ(choice->GetStringSelection(), wxT("Release"));
    EXPECT_EQ(FindDialogModuleClientData(again)->m_configuration, wxT("Release"));
}

TEST_F(ProjectHooks, ABuildAsksAboutElementsWithoutFileNamesOnlyWhenTheUserWantsIt)
{
    wbProxy* named = AddDesign(wxT("Named"), wxT("ID_NAMED"), wxT("NamedDialog"), wxT("named.cpp"),
                               wxT("named.h"));
    ASSERT_TRUE(named->HasSeparateFiles());
    wxConfigBase* config = m_manager->GetConfig();
    {
        fwtest::ScriptedAnswerer answers;
        EXPECT_TRUE(m_build->WarnAboutProjectProblems(m_project));
        config->Write(wxT("General/PromptForProjectProblems"), true);
        EXPECT_TRUE(m_build->WarnAboutProjectProblems(m_project));
        EXPECT_TRUE(answers.Asked().empty());
    }
    // The header is listed when the implementation is named, the
    // implementation alone when it is not.
    AddDesign(wxT("NoHeader"), wxT("ID_NO_HEADER"), wxT("NoHeaderDialog"), wxT("noheader.cpp"),
              wxEmptyString)
        ->SetPropertyString(wbPROP_HEADER_FILENAME, wxEmptyString);
    AddDesign(wxT("Nothing"), wxT("ID_NOTHING"), wxT("NothingDialog"), wxEmptyString, wxT("nothing.h"));
    for (int answer : {wxNO, wxYES})
    {
        fwtest::ScriptedAnswerer answers({answer});
        EXPECT_EQ(m_build->WarnAboutProjectProblems(m_project), answer == wxYES);
        ASSERT_EQ(answers.Asked().size(), 1u);
        // One line for each of the two, by its label.
        EXPECT_EQ(answers.Asked()[0].message,
                  wxT("The following elements have missing \"Implementation filename\" or \"Header "
                      "filename\"\nproperties and so there will be compilation problems. "
                      "Continue?\n\nwxDialog\nwxDialog\n"));
        EXPECT_EQ(answers.Asked()[0].style, long(wxYES_NO | wxICON_QUESTION));
    }
}
}  // namespace
