// The standard folders of a design project, documents of kinds the program
// does not know, and where source and image files go in the tree.
#include "app/appfixture.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include "app/programrun.h"
#include "app/project/projectfolders.h"
#include "build/configdocument.h"
#include "codeeditor/sourceeditor.h"
#include "framework/doctemplate.h"
#include "framework/folderdocument.h"
#include "framework/notes/notedocuments.h"
#include "framework/unknowndocument.h"
#include "model/dialogdocument.h"
#include "support/textsupport.h"
#include "support/logcapture.h"

using fwtest::AppProjects;
using fwtest::FirstDifference;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

namespace
{
const char kUnknownKindWarning[] =
    "The project holds documents of the kind \"no-such-document\", which this version does not "
    "know: they are kept and saved back unchanged.";

wxArrayString FilesIn(const wxString& folder)
{
    wxArrayString files;
    wxDir::GetAllFiles(folder, &files);
    files.Sort();
    return files;
}

// A document of an unknown kind, as a project file of a later version
// would hold it, with values of every type and the given children.
std::string UnknownDocument(const std::string& indent, const std::string& title,
                            const std::string& children)
{
    const std::string in = "\r\n" + indent + "  ";
    return "\r\n" + indent + "<document>" + in + "<string name=\"title\">\"" + title +
           "\"</string>" + in + "<string name=\"type\">\"no-such-document\"</string>" + in +
           "<long name=\"weight\">42</long>" + in + "<bool name=\"shiny\">1</bool>" + in +
           "<double name=\"ratio\">2.5</double>" + in +
           "<string name=\"note\">\"line one\r\nline &amp; two\"</string>" + children + "\r\n" +
           indent + "</document>";
}

// The sample project with an unknown document under the root holding a
// copy of its dialog, and another under "Sources".
std::string SampleWithUnknownKinds()
{
    std::string text = ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp");
    // A copy of the dialog's own document, which stands as deep in the
    // "Windows" folder as it will in the unknown one.
    const std::string open = "\r\n        <document>\r\n          <string name=\"proxy-type\">";
    size_t start = text.find(open);
    const std::string close = "\r\n        </document>";
    size_t end = text.find(close, start) + close.size();
    EXPECT_NE(std::string::npos, start);
    std::string deeper = text.substr(start, end - start);
    // Another class name and other files, so the copy does not clash.
    for (auto [from, to] : {std::pair<std::string, std::string>{"HelloDialog", "OtherDialog"},
                            {"hellodialog", "otherdialog"}})
        for (size_t at = deeper.find(from); at != std::string::npos; at = deeper.find(from, at))
            deeper.replace(at, from.size(), to);
    const std::string sources = "<string name=\"title\">\"Sources\"</string>";
    size_t sourcesAt = text.find(sources);
    size_t sourcesEnd = text.find("\r\n      </document>", sourcesAt);
    text.insert(sourcesEnd, UnknownDocument("        ", "Future source", ""));
    size_t rootEnd = text.rfind("\r\n    </document>");
    text.insert(rootEnd, UnknownDocument("      ", "Future folder", deeper));
    return text;
}
}  // namespace

TEST_F(AppProjects, NewProjectGetsItsThreeFoldersHeldInMemory)
{
    pmProject* project = m_manager->NewProject(m_dir.File("fresh/fresh.fwp"), false);
    ASSERT_NE(nullptr, project);
    const pmDocumentList& top = project->GetRootDocument()->GetChildren();
    ASSERT_EQ(3u, top.size());
    const char* titles[] = {"Windows", "Sources", "Images"};
    const char* icons[] = {"dialogsfolder", "sourcesfolder", "bitmapsfolder"};
    for (size_t i = 0; i < 3; ++i)
    {
        EXPECT_EQ(titles[i], top[i]->GetTitle());
        EXPECT_EQ(icons[i], top[i]->GetIconName());
        EXPECT_TRUE(top[i]->IsKindOf(wxCLASSINFO(pmHTMLDocumentNonPersistent))) << titles[i];
        EXPECT_TRUE(top[i]->IsLocked());
        EXPECT_TRUE(top[i]->GetFilename().empty());
        auto* page = wxDynamicCast(top[i], pmHTMLDocument);
        EXPECT_NE(wxString::npos, page->GetText().find(wxString("<B>") + titles[i] + "</B>"));
        EXPECT_EQ(wxString::npos, page->GetText().find("<body>")) << "the body tag carries colours";
    }
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(top[0], data->m_windowsFolder);
    EXPECT_EQ(top[1], data->m_sourcesFolder);
    EXPECT_EQ(top[2], data->m_imagesFolder);

    project->SetModified(true);
    ASSERT_TRUE(project->Save());
    const std::string saved = ReadBytes(project->GetFilename());
    EXPECT_NE(std::string::npos,
              saved.find("<string name=\"title\">\"Sources\"</string>\r\n        "
                         "<string name=\"type\">\"html-document\"</string>\r\n        "
                         "<string name=\"filename\">\"\"</string>"))
        << saved;

    pmProject* again = Reopen(project);
    ASSERT_NE(nullptr, again);
    data = FindDialogModuleClientData(again);
    ASSERT_NE(nullptr, data);
    for (pmDocument* folder : {data->m_windowsFolder, data->m_sourcesFolder, data->m_imagesFolder})
        EXPECT_NE(again->GetRootDocument(), folder);
    EXPECT_EQ("Images", data->m_imagesFolder->GetTitle());
    // Nothing but the project file: no page went into a file of its own.
    wxArrayString files = FilesIn(m_dir.File("fresh"));
    ASSERT_EQ(1u, files.size()) << files[1];
    EXPECT_TRUE(files[0].EndsWith("fresh.fwp"));
}

// Older names are taken, exact titles only; a missing "Sources" is made in
// memory, without a file.
TEST_F(AppProjects, LoadedProjectsFoldersAreFoundByTitle)
{
    pmProject* project = m_manager->NewProject(m_dir.File("old.fwp"), false);
    ASSERT_NE(nullptr, project);
    pmDocumentList& top = project->GetRootDocument()->GetChildren();
    top[0]->SetTitle("Dialogs");
    top[2]->SetTitle("Bitmaps");
    pmDocument* sources = top[1];
    project->GetRootDocument()->RemoveChild(sources);
    sources->DestroyDocument(pmDESTROY_DOCUMENT);
    auto* lower = new pmHTMLDocumentNonPersistent("windows");
    project->GetRootDocument()->AddChild(lower);
    lower->SetProject(project);
    project->SetModified(true);
    ASSERT_TRUE(project->Save());

    pmProject* again = Reopen(project);
    ASSERT_NE(nullptr, again);
    wbDialogModuleClientData* data = FindDialogModuleClientData(again);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ("Windows", data->m_windowsFolder->GetTitle());
    EXPECT_EQ(again->GetRootDocument()->GetChildren()[0], data->m_windowsFolder);
    EXPECT_EQ("Bitmaps", data->m_imagesFolder->GetTitle());
    ASSERT_NE(again->GetRootDocument(), data->m_sourcesFolder);
    EXPECT_EQ("Sources", data->m_sourcesFolder->GetTitle());
    EXPECT_TRUE(data->m_sourcesFolder->IsKindOf(wxCLASSINFO(pmHTMLDocumentNonPersistent)));
    EXPECT_EQ(data->m_sourcesFolder, again->GetRootDocument()->GetChildren().back());
    again->SetModified(true);
    ASSERT_TRUE(again->Save());
    for (const wxString& file : FilesIn(m_dir.Path()))
        EXPECT_FALSE(file.EndsWith(".htn")) << file;
}

// The sample keeps its dialog in the "Windows" folder: loading and saving
// it gives the same bytes, and writes nothing else.
TEST_F(AppProjects, SampleProjectSavesBackUnchanged)
{
    const wxString path = m_dir.File("hello.fwp");
    const std::string input = ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp");
    ASSERT_TRUE(WriteBytes(path, input));
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(nullptr, data);
    ASSERT_EQ(1u, data->m_windowsFolder->GetChildren().size());
    EXPECT_TRUE(data->m_windowsFolder->GetChildren()[0]->IsKindOf(wxCLASSINFO(wbDialogDocument)));
    // As a save from the designer: modified documents first (none here),
    // then the project file (its backup copy is a setting of the user's).
    ASSERT_TRUE(project->SaveAllDocuments(false));
    project->SetModified(true);
    ASSERT_TRUE(project->SaveFile(path, false, true));
    EXPECT_EQ("", FirstDifference(input, ReadBytes(path)));
    wxArrayString files = FilesIn(m_dir.Path());
    EXPECT_EQ(1u, files.size()) << files[files.size() - 1];
}

// Documents of a kind this version does not know, with their children,
// load, show in the tree and are saved back byte for byte, with one
// warning; an older plain folder becomes a text folder.
TEST_F(AppProjects, UnknownDocumentKindsAreKeptAndSavedBack)
{
    const wxString path = m_dir.File("future.fwp");
    const std::string input = SampleWithUnknownKinds();
    ASSERT_TRUE(WriteBytes(path, input));
    fwtest::LogCapture log;
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project) << log.Dump();
    std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
    ASSERT_EQ(1u, warnings.size()) << log.Dump();
    EXPECT_EQ(kUnknownKindWarning, warnings[0]);

    auto* future = wxDynamicCast(project->FindDocument("Future folder", true), pmUnknownDocument);
    ASSERT_NE(nullptr, future);
    EXPECT_EQ("no-such-document", future->GetKind());
    EXPECT_EQ(nullptr, future->CreateView());
    ASSERT_EQ(1u, future->GetChildren().size());
    EXPECT_TRUE(future->GetChildren()[0]->IsKindOf(wxCLASSINFO(wbDialogDocument)));
    EXPECT_NE(nullptr, project->FindDocument("Future source", true));

    ASSERT_TRUE(project->SaveAllDocuments(false));
    project->SetModified(true);
    ASSERT_TRUE(project->SaveFile(path, false, true));
    EXPECT_EQ("", FirstDifference(input, ReadBytes(path)));

    // Project files of older versions store plain folders as
    // "folder-document": they are text folders, children and all.
    std::string old = ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp");
    const std::string windowsType = "<string name=\"title\">\"Windows\"</string>\r\n        "
                                    "<string name=\"type\">\"html-document\"</string>";
    size_t at = old.find(windowsType);
    ASSERT_NE(std::string::npos, at);
    old.replace(at, windowsType.size(),
                "<string name=\"title\">\"Old\"</string>\r\n        "
                "<string name=\"type\">\"folder-document\"</string>");
    ASSERT_TRUE(WriteBytes(m_dir.File("old.fwp"), old));
    pmProject* older = m_manager->OpenProject(m_dir.File("old.fwp"), false);
    ASSERT_NE(nullptr, older);
    auto* folder = wxDynamicCast(older->FindDocument("Old", true), pmTextFolderDocument);
    ASSERT_NE(nullptr, folder);
    EXPECT_EQ(1u, folder->GetChildren().size());
}

// The batch run regenerates what it knows, says once what it kept, and
// succeeds.
TEST(BatchFolders, UnknownKindsAreReportedOnceAndTheDialogsAreWritten)
{
    fwtest::TempDir home, work;
    ASSERT_TRUE(WriteBytes(work.File("future.fwp"), SampleWithUnknownKinds()));
    fwtest::ProgramRun run = fwtest::RunDesigner(
        home, "--generate " + fwtest::ShellQuote(work.File("future.fwp").ToStdString()));
    EXPECT_EQ(0, run.exitCode) << run.output;
    size_t first = run.output.find(kUnknownKindWarning);
    EXPECT_NE(std::string::npos, first) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find(kUnknownKindWarning, first + 1)) << run.output;
    EXPECT_TRUE(wxFileName::FileExists(work.File("hellodialog.cpp")));
    EXPECT_TRUE(wxFileName::FileExists(work.File("hellodialog.h")));
    EXPECT_EQ(SampleWithUnknownKinds(), ReadBytes(work.File("future.fwp")));
}

namespace
{
// A stand-in for the image document kind, registered by the test as its
// own subsystem will register it.
class FileDocument : public pmDocument
{
public:
    FileDocument() = default;
    bool CanHaveChildren() const override { return false; }
    wxDECLARE_DYNAMIC_CLASS(FileDocument);
};
wxIMPLEMENT_DYNAMIC_CLASS(FileDocument, pmDocument);

wxArrayString Titles(pmDocument* folder)
{
    wxArrayString titles;
    for (pmDocument* child : folder->GetChildren())
        titles.Add(child->GetTitle());
    return titles;
}
}  // namespace

TEST_F(AppProjects, SourceFilesGoInSortedWithProjectRelativeNames)
{
    pmProject* project = m_manager->NewProject(m_dir.File("src.fwp"), false);
    ASSERT_NE(nullptr, project);
    pmDocument* sources = FindDialogModuleClientData(project)->m_sourcesFolder;
    // A build configuration: its makefile lists the sources, so a source
    // added marks it to be written again; a build file added does not.
    auto* configuration = new wbConfigDataDocument(wxT("Debug"));
    EnsureConfigurationsRoot(project)->AddChild(configuration);
    configuration->SetProject(project);
    struct Case
    {
        const char* path;   // relative to the project's folder unless absolute
        const char* expectedName;
        const char* expectedOrder;
    } cases[] = {
        {"alpha.cpp", "alpha.cpp", "alpha.cpp"},
        {"omega.cpp", "omega.cpp", "alpha.cpp omega.cpp"},
        {"src/zeta.cpp", "src/zeta.cpp", "alpha.cpp omega.cpp zeta.cpp"},
        {"beta.cpp", "beta.cpp", "alpha.cpp beta.cpp omega.cpp zeta.cpp"},
        {"Beta.cpp", "Beta.cpp", "Beta.cpp alpha.cpp beta.cpp omega.cpp zeta.cpp"},
        {"/elsewhere/Makefile", "/elsewhere/Makefile",
         "Beta.cpp Makefile alpha.cpp beta.cpp omega.cpp zeta.cpp"},
    };
    for (const Case& c : cases)
    {
        const wxString path = c.path[0] == '/' ? wxString(c.path) : m_dir.File(c.path);
        configuration->SetDirty(false);
        project->SetModified(false);
        ASSERT_TRUE(AddSourceFileDocument(project, path, sources, false, false)) << c.path;
        EXPECT_EQ(!IsBuildFileName(path), configuration->IsDirty()) << c.path;
        EXPECT_TRUE(project->IsModified()) << c.path;
        EXPECT_EQ(c.expectedOrder, wxJoin(Titles(sources), ' ')) << c.path;
        EXPECT_NE(nullptr, FindDocumentByFilename(project, c.expectedName)) << c.path;
    }
    // The documents are the source kind's own, each bound to its file.
    EXPECT_NE(nullptr,
              wxDynamicCast(FindDocumentByFilename(project, "alpha.cpp"), wbSourceEditorDocument));
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File("alpha.cpp")));
    // With the skip flag a title already below the folder adds nothing.
    EXPECT_FALSE(AddSourceFileDocument(project, m_dir.File("other/zeta.cpp"), sources, false, true));
    EXPECT_EQ(nullptr, FindDocumentByFilename(project, "SRC/zeta.cpp")) << "case matters";

    struct BuildFile
    {
        const char* name;
        bool build;
    } buildFiles[] = {{"Makefile", true},   {"makefile.vc", true}, {"app.vcproj", true}, {"x/APP.DSP", true},
                      {"sub\\makefile", true}, {"main.cpp", false},   {"makefiles.txt", false}};
    for (const BuildFile& b : buildFiles)
    {
        EXPECT_EQ(b.build, IsBuildFileName(b.name)) << b.name;
        EXPECT_EQ(b.build, IsBuildProjectFile(b.name)) << b.name;
    }
}

TEST_F(AppProjects, ImagesAreCopiedUnderAFreeNameOrLinked)
{
    pmProject* project = m_manager->NewProject(m_dir.File("img/img.fwp"), false);
    ASSERT_NE(nullptr, project);
    fwtest::TempDir outside;
    WriteBytes(outside.File("logo.png"), "png");
    // The program's image kind taken away: nothing can be added.
    m_manager->DeleteTemplates();
    EXPECT_EQ(nullptr, AddImageToProject(outside.File("logo.png"), project, true))
        << "no image kind registered";

    m_manager->AddTemplate(new pmDocumentTemplate(wxCLASSINFO(FileDocument), nullptr, "Image",
                                                  "image-document", "dim", true));
    WriteBytes(m_dir.File("img/logo.png"), "mine");
    WriteBytes(m_dir.File("img/logo1.png"), "mine too");
    pmDocument* copied = AddImageToProject(outside.File("logo.png"), project, true);
    ASSERT_NE(nullptr, copied);
    EXPECT_EQ("logo2.png", copied->GetFilename());
    EXPECT_TRUE(copied->OwnsFile());
    EXPECT_EQ("png", ReadBytes(m_dir.File("img/logo2.png")));
    EXPECT_EQ("mine", ReadBytes(m_dir.File("img/logo.png")));

    pmDocument* linked = AddImageToProject(outside.File("logo.png"), project, false);
    ASSERT_NE(nullptr, linked);
    EXPECT_FALSE(linked->OwnsFile()) << "a linked file is never deleted with its document";
    EXPECT_EQ(FindDialogModuleClientData(project)->m_imagesFolder, linked->GetParent());

    pmDocument* nested = AddImageToProject(outside.File("logo.png"), project, true, "art");
    ASSERT_NE(nullptr, nested);
    EXPECT_EQ(m_dir.File("img/art/logo.png"), nested->GetFilename());

    {
        fwtest::LogCapture log;
        EXPECT_EQ(nullptr, AddImageToProject(outside.File("missing.png"), project, true));
        EXPECT_TRUE(log.Contains("Could not copy")) << log.Dump();
    }

    struct Names
    {
        const char* project;
        const char* className;
        const char* implementation;
    } names[] = {{"hello", "HelloApp", "helloapp.cpp"},
                 {"my game: 2", "Mygame2App", "mygame2app.cpp"}};
    for (const Names& n : names)
    {
        wxString className, implementation, header;
        MakeAppClassNames(n.project, className, implementation, header, m_manager);
        EXPECT_EQ(n.className, className) << n.project;
        EXPECT_EQ(n.implementation, implementation) << n.project;
        EXPECT_EQ(wxString(n.implementation).BeforeLast('.') + ".h", header) << n.project;
    }
}

// The look-ups other parts of the program make across a project's element
// documents, and the resource script beside the project.
TEST_F(AppProjects, ElementDocumentsAreFoundAcrossTheProject)
{
    const wxString path = m_dir.File("hello.fwp");
    ASSERT_TRUE(WriteBytes(path, ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp")));
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project);
    pmDocument* dialog = FindElementDocument(project, "HelloDialog", wxEmptyString);
    ASSERT_NE(nullptr, dialog);
    EXPECT_TRUE(dialog->IsKindOf(wxCLASSINFO(wbDialogDocument)));
    pmDocument* ok = FindElementDocument(project, "HelloDialog", "wxID_OK");
    ASSERT_NE(nullptr, ok);
    EXPECT_EQ("wxButton: wxID_OK", ok->GetTitle());
    EXPECT_EQ(nullptr, FindElementDocument(project, "NoSuchDialog", wxEmptyString));
    EXPECT_NE(nullptr, FindProxyByIdNameInDocuments(project, "ID_GREETING"));
    EXPECT_NE(nullptr, FindProxyByClassInDocuments(project, "HelloDialog"));
    EXPECT_EQ(nullptr, FindProxyByIdNameInDocuments(project, "ID_NOTHING"));
    std::vector<pmDocument*> own;
    CollectOwnClassElementDocuments(project, own);
    CollectOwnClassElementDocuments(project, own);
    ASSERT_EQ(1u, own.size());
    EXPECT_EQ(dialog, own[0]);
    EXPECT_EQ(dialog, FindDocumentByTitle(project, dialog->GetTitle()));

    const wxString rc = GetProjectRcFilename(project, path);
    EXPECT_EQ(m_dir.File("hello.rc"), rc);
    ASSERT_TRUE(CreateDefaultRcFile(project, rc));
    EXPECT_EQ("#include \"wx/msw/wx.rc\"\r\n", ReadBytes(rc));
    WriteBytes(rc, "mine");
    ASSERT_TRUE(CreateDefaultRcFile(project, rc));
    EXPECT_EQ("mine", ReadBytes(rc));
}
