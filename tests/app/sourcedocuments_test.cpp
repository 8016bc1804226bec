// Source files in a design project: added to the Sources folder, stored in
// the project file, deleted without their file.
#include "app/appfixture.h"

#include <wx/filename.h>

#include "app/project/projectfolders.h"
#include "codeeditor/sourceeditor.h"
#include "support/logcapture.h"

using namespace fwtest;

namespace
{
wbSourceEditorDocument* AddSource(pmProject* project, const wxString& path)
{
    pmDocument* sources = FindDialogModuleClientData(project)->m_sourcesFolder;
    if (!AddSourceFileDocument(project, path, sources, false, false))
        return nullptr;
    return wxDynamicCast(
        FindDocumentByFilename(project, MakeProjectRelativeName(project, path)),
        wbSourceEditorDocument);
}

const std::string kLine = "\r\n";
}  // namespace

TEST_F(AppProjects, SourceFileDocumentsLiveInTheProjectFile)
{
    pmProject* project = m_manager->NewProject(m_dir.File("src.fwp"), false);
    ASSERT_NE(nullptr, project);
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("src")));
    ASSERT_TRUE(WriteBytes(m_dir.File("src/main.cpp"), "int main() { return 0; }\n"));
    ASSERT_NE(nullptr, AddSource(project, m_dir.File("src/zebra.cpp")));
    wbSourceEditorDocument* main = AddSource(project, m_dir.File("src/main.cpp"));
    ASSERT_NE(nullptr, main);
    EXPECT_EQ("main.cpp", main->GetTitle());
    EXPECT_EQ("src/main.cpp", main->GetFilename());
    pmDocument* sources = FindDialogModuleClientData(project)->m_sourcesFolder;
    ASSERT_EQ(2u, sources->GetChildren().size());
    EXPECT_EQ(main, sources->GetChildren()[0]);
    // A missing file is made, empty; an existing one is read.
    EXPECT_EQ("", ReadBytes(m_dir.File("src/zebra.cpp")));
    EXPECT_EQ("int main() { return 0; }\n", main->GetText());

    main->SetLanguage("Text");
    ASSERT_TRUE(project->Save());
    const std::string saved = ReadBytes(project->GetFilename());
    for (const char* expected :
         {"<string name=\"type\">\"source-editor-document\"</string>",
          "<string name=\"filename\">\"src/main.cpp\"</string>",
          "<long name=\"owns-file\">0</long>", "<string name=\"language\">\"Text\"</string>"})
        EXPECT_NE(std::string::npos, saved.find(expected)) << expected;

    // A value a later version may add is kept and written back as read.
    std::string edited = saved;
    const std::string language = "<string name=\"language\">\"Text\"</string>";
    const size_t at = edited.find(language) + language.size();
    // The document's values stand ten blanks in, three levels down.
    const std::string indent(10, ' ');
    edited.insert(at, kLine + indent + "<string name=\"folding\">\"all\"</string>");
    const wxString path = project->GetFilename();
    project->SetModified(false);
    delete project;
    ASSERT_TRUE(WriteBytes(path, edited));
    project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project);
    auto* reread =
        wxDynamicCast(FindDocumentByFilename(project, "src/main.cpp"), wbSourceEditorDocument);
    ASSERT_NE(nullptr, reread);
    EXPECT_EQ("Text", reread->GetLanguage());
    project->SetModified(true);
    ASSERT_TRUE(project->Save());
    EXPECT_EQ(edited, ReadBytes(path));

    // Deleting the document leaves the file and marks the project.
    project->SetModified(false);
    ASSERT_TRUE(reread->Delete());
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File("src/main.cpp")));
    EXPECT_TRUE(project->IsModified());
    EXPECT_EQ(nullptr, FindDocumentByFilename(project, "src/main.cpp"));
}
