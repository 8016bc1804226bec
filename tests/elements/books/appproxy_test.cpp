// The application element in a project: its names, its properties, what
// its class includes, its test run, and a renamed class reaching the files
// it wrote.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include "elements/books/appproxy.h"
#include "framework/document.h"
#include "model/appfinder.h"
#include "support/designfixture.h"
#include "support/textsupport.h"

namespace
{
class AppElementTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        wbSetModelServices(&m_appServices);
        m_project = MakeProject();
        m_appDocument = AddTopLevel(m_project, wxT("MyApp"), wxT("wbAppProxy"));
        m_app = dynamic_cast<wbAppProxy*>(m_appDocument->GetElement());
        ASSERT_NE(nullptr, m_app);
        // As the commands that make an element document do.
        m_app->OnDocumentAttached();
        m_app->SetPropertyString(wxT("Implementation filename"), wxT("myapp.cpp"));
        m_app->SetPropertyString(wxT("Header filename"), wxT("myapp.h"));
    }
    void TearDown() override
    {
        wbSetModelServices(&m_services);
        DesignProjectTest::TearDown();
    }
    // A top-level window with its class, identifier and files.
    wbProxy* AddWindow(const wxString& elementClass, const wxString& className, const wxString& idName,
                       const wxString& header)
    {
        wbDialogDocument* saved = m_top;
        wbDialogDocument* document = AddTopLevel(m_project, className, elementClass);
        m_top = saved;
        wbProxy* window = document->GetElement();
        window->SetPropertyString(wxT("Id name"), idName);
        window->SetPropertyString(wxT("Header filename"), header);
        window->SetPropertyString(wxT("Implementation filename"), header.BeforeLast(wxT('.')) + wxT(".cpp"));
        return window;
    }

    // The project's designer settings, as the project data says.
    fwtest::ProjectSettingsServices m_appServices;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_appDocument = nullptr;
    wbAppProxy* m_app = nullptr;
};

wxArrayString HeaderIncludes(wbProxy* element)
{
    wxArrayString includes;
    element->GetHeaderIncludes(includes);
    return includes;
}
}  // namespace

TEST_F(AppElementTest, NamesItselfAndItsDocumentApplication)
{
    wbAppProxy loose;
    EXPECT_EQ(wxT("wxApp"), loose.GetName());
    EXPECT_EQ(wxT("Application"), m_app->GetName());
    EXPECT_EQ(wxT("Application"), m_appDocument->GetTitle());
    EXPECT_EQ(wxT("app"), m_app->GetIconName());
    EXPECT_EQ(m_app, wbFindAppProxyInFolder(m_project, nullptr));

    m_app->SetPropertyString(wxT("Base class"), wxEmptyString);
    EXPECT_EQ(wxT("wxApp"), m_app->GetWxClassName());
    EXPECT_EQ(wxT("\treturn wxApp::OnExit();\n"), m_app->GenerateOnExitBody());

    // Defining the properties again keeps the user's values.
    m_app->DefineProperties(nullptr);
    EXPECT_EQ(wxT("MyApp"), m_app->GetPropertyString(wxT("Class")));
    const char* const order[] = {"Class", "Base class", "Implementation filename", "Header filename",
                                 "Event sources", "Main window", "Help filename"};
    ASSERT_EQ(7u, m_app->GetProperties().GetCount());
    for (size_t i = 0; i < 7; ++i)
        EXPECT_EQ(wxString(order[i]), m_app->GetProperties().GetNth(i)->GetName());
}

TEST_F(AppElementTest, SavesAndLoadsByItsClassName)
{
    m_app->SetPropertyString(wxT("Help filename"), wxT("docs\\manual.htb"));
    const std::string bytes = SaveBytes(m_project);
    EXPECT_NE(std::string::npos, bytes.find("\"wbAppProxy\"")) << bytes;
    m_project = SaveAndReopen(m_project);
    ASSERT_NE(nullptr, m_project);
    auto* app = dynamic_cast<wbAppProxy*>(m_top->GetElement());
    ASSERT_NE(nullptr, app);
    EXPECT_EQ(wxT("MyApp"), app->GetPropertyString(wxT("Class")));
    EXPECT_EQ(wxT("docs\\manual.htb"), app->GetPropertyString(wxT("Help filename")));
    EXPECT_EQ(wxT("Application"), m_top->GetTitle());
    EXPECT_EQ(wxT("Application"), app->GetName());
}

TEST_F(AppElementTest, HelpFileChoosesTheHelpHeader)
{
    const struct
    {
        const char* help;
        const char* header;
        bool html;
    } cases[] = {{"", "", false},           {"docs/manual.HTB", "wx/helphtml.h", true},
                 {"manual.htb", "wx/helphtml.h", true}, {"manual.zip", "wx/helphtml.h", true},
                 {"manual", "wx/help.h", false},        {"manual.chm", "wx/help.h", false}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.help);
        m_app->SetPropertyString(wxT("Help filename"), c.help);
        EXPECT_EQ(c.html, m_app->UsesHtmlHelp());
        const wxArrayString includes = HeaderIncludes(m_app);
        EXPECT_EQ(wxString(c.header).empty() ? wxString(wxT("wx/image.h")) : wxString(c.header), includes[0]);
        const int helpHeaders = (includes.Index(wxT("wx/helphtml.h")) != wxNOT_FOUND ? 1 : 0) +
                                (includes.Index(wxT("wx/help.h")) != wxNOT_FOUND ? 1 : 0);
        EXPECT_EQ(c.header[0] ? 1 : 0, helpHeaders);
    }
}

TEST_F(AppElementTest, IncludesTheMainWindowsHeaderAndTheResourceHeaders)
{
    AddWindow(wxT("wbFrameProxy"), wxT("MyFrame"), wxT("ID_MYFRAME"), wxT("frames/myframe.h"));
    m_app->SetPropertyString(wxT("Main window"), wxT("ID_MYFRAME"));
    m_app->SetPropertyString(wxT("Help filename"), wxT("manual.chm"));
    m_appServices.m_data.m_workingMode = 3;
    wxArrayString includes = HeaderIncludes(m_app);
    ASSERT_EQ(4u, includes.size());
    EXPECT_EQ(wxT("wx/help.h"), includes[0]);
    EXPECT_EQ(wxT("wx/image.h"), includes[1]);
    EXPECT_EQ(wxT("wx/xrc/xmlres.h"), includes[2]);
    EXPECT_EQ(wxT("frames/myframe.h"), includes[3]);
    wxArrayString implementation;
    m_app->GetImplementationIncludes(implementation);
    EXPECT_NE(wxNOT_FOUND, implementation.Index(wxT("wx/fs_zip.h")));

    m_appServices.m_data.m_workingMode = 1;
    includes = HeaderIncludes(m_app);
    EXPECT_EQ(wxNOT_FOUND, includes.Index(wxT("wx/xrc/xmlres.h")));
    implementation.clear();
    m_app->GetImplementationIncludes(implementation);
    EXPECT_EQ(wxNOT_FOUND, implementation.Index(wxT("wx/fs_zip.h")));
    const wxString body = m_app->GenerateOnInitBody();
    EXPECT_NE(wxNOT_FOUND, body.Find(wxT("\tMyFrame* mainWindow = new MyFrame( NULL );\n\tmainWindow->Show(true);\n")))
        << body;
}

TEST_F(AppElementTest, TestRunStartsTheMainWindowOnce)
{
    EXPECT_TRUE(m_app->RunPreview(false, false));
    wbProxy* dialog = AddWindow(wxT("wbDialogProxy"), wxT("MainDialog"), wxT("ID_MAINDIALOG"), wxT("maindialog.h"));
    m_app->SetPropertyString(wxT("Main window"), wxT("ID_MAINDIALOG"));
    auto* document = wxDynamicCast(dialog->GetDocument(), wbDialogDocument);
    ASSERT_NE(nullptr, document);
    wbProxy* running = dialog->Clone();
    document->AddTemporaryProxy(running);
    EXPECT_FALSE(m_app->RunPreview(false, false));
    document->RemoveTemporaryProxy(running);
    delete running;
}

// Resource names and help file names become literals that nothing typed
// can break out of.
TEST(AppLiterals, FileNamesAreWrittenAsSafeLiterals)
{
    const struct
    {
        const char* name;
        const char* literal;
    } cases[] = {{"docs\\manual.htb", "docs/manual.htb"},
                 {"say \"hi\".htb", "say \\\"hi\\\".htb"},
                 {"a\nb\tc", "a\\012b\\011c"},
                 {"x\\\"); system(\"rm\"); //", "x/\\\"); system(\\\"rm\\\"); //"},
                 // No trigraph forms: "??/" would be a backslash that takes
                 // the closing quote.
                 {"help?\?/", "help?\\?/"},
                 {"a???b?", "a?\\?\\?b?"}};
    for (const auto& c : cases)
        EXPECT_EQ(wxString(c.literal), wbFileNameLiteralText(c.name)) << c.name;
}

// A class given a new name is renamed in the files it wrote before.
TEST_F(AppElementTest, RenamedClassIsRenamedInItsFiles)
{
    m_app->SetPropertyString(wxT("Implementation filename"), m_dir.File(wxT("myapp.cpp")));
    m_app->SetPropertyString(wxT("Header filename"), m_dir.File(wxT("myapp.h")));
    wxString header, source;
    ASSERT_TRUE(m_app->GenerateSourceFile(source, 0));
    ASSERT_TRUE(m_app->GenerateHeaderFile(header, 0));
    ASSERT_NE(wxNOT_FOUND, source.Find(wxT("MyApp::OnInit()")));

    EXPECT_EQ(1, Change(m_app, wxT("Class"), wxVariant(wxT("OurApp"))));
    ASSERT_TRUE(m_app->GenerateSourceFile(source, 0));
    ASSERT_TRUE(m_app->GenerateHeaderFile(header, 0));
    // The code names only the new class (the comments may keep the old).
    for (const wxString& text : {source, header})
        for (const wxChar* old : {wxT("MyApp::"), wxT("MyApp("), wxT("( MyApp"), wxT("////@begin MyApp"),
                                  wxT("class MyApp")})
            EXPECT_EQ(wxNOT_FOUND, text.Find(old)) << old << "\n" << text;
    EXPECT_NE(wxNOT_FOUND, header.Find(wxT("class OurApp: public wxApp\n")));
    EXPECT_NE(wxNOT_FOUND, header.Find(wxT("DECLARE_APP(OurApp)")));
    EXPECT_NE(wxNOT_FOUND, source.Find(wxT("IMPLEMENT_APP( OurApp )")));
    EXPECT_NE(wxNOT_FOUND, source.Find(wxT("bool OurApp::OnInit()")));
    fwtest::RunResult built = fwtest::CompileOnly(
        {{"myapp.h", fwtest::Utf8(header)}, {"myapp.cpp", "#include <wx/wx.h>\n" + fwtest::Utf8(source)}});
    EXPECT_EQ(0, built.exitCode) << built.output;
}
