// The HTML export of a project: pages in tree order, a contents page whose
// every link names a written page, titles escaped, and pages that an HTML
// parser (xmllint) reads without an error.
#include "framework/fwfixture.h"

#include "support/launchrecorder.h"

#include <wx/dir.h>
#include <wx/filename.h>

#include <regex>
#include <set>

using namespace fwtest;

namespace
{
// Answers the folder question with the folder given, and the rest with OK.
class FolderAnswerer : public ScriptedAnswerer
{
public:
    explicit FolderAnswerer(const wxString& folder) : ScriptedAnswerer({}, wxOK), m_folder(folder) {}
    wxString ChooseFolder(const wxString& message, const wxString&) override
    {
        m_message = message;
        return m_folder;
    }
    // The tests set this in the constructor and only read m_message back; the prompt text ends up
    // there so that it can be checked after the export.
    wxString m_folder;
    wxString m_message;
};
}  // namespace

class HtmlExport : public FrameworkTest
{
};

TEST_F(HtmlExport, PagesInTreeOrderWithNestedContentsAndEscapedTitles)
{
    pmProject* project = MakeProject();
    // The titles carry &, <, > and double quotes, so that both kinds of escaping are met: in page
    // text, where quotes may stand, and in the contents page's attributes, where a quote must
    // become &quot;.
    project->SetTitle(wxT("Mine & <yours>"));
    pmDocument* root = project->GetRootDocument();
    AddNote(root, wxT("<b>x & y"));
    pmDocument* folder = m_manager->FindTemplateByTypeName(wxT("text-folder-document"))->CreateDocument();
    folder->SetTitle(wxT("Folder \"two\""));
    folder->SetProject(project);
    root->AddChild(folder);
    AddNote(folder, wxT("Inner one"));
    AddNote(folder, wxT("Inner two"));
    AddNote(root, wxT("Last"));

    const wxString out = m_dir.File(wxT("site"));
    // The second round exports into the folder that the first one filled. Were the numbering
    // carried on, its pages would start at note0006.htm, which the check further down forbids.
    for (const char* round : {"first", "second"})
    {
        SCOPED_TRACE(round);
        FolderAnswerer answers(out);
        RecordingLauncher launcher;
        ASSERT_TRUE(m_manager->ExportProjectHTML());
        EXPECT_EQ(answers.m_message, wxT("Please choose an HTML output folder"));
        // The folder chosen in the dialog is kept in the project as its export path.
        EXPECT_EQ(project->GetHTMLPath(), out);
        ASSERT_EQ(launcher.m_documents.size(), 1u);
        EXPECT_EQ(launcher.m_documents[0], out + wxT("/index.htm"));

        // Pages are numbered afresh in every export, in tree order.
        const char* const titles[] = {"&lt;b&gt;x &amp; y", "Folder \"two\"", "Inner one", "Inner two", "Last"};
        // Page numbers start at 1 and the folder takes a page of its own before its children: i =
        // 1 is the folder in note0002.htm, i = 2 is "Inner one" in note0003.htm, and "Last"
        // follows in note0005.htm.
        for (int i = 0; i < 5; ++i)
        {
            const std::string page = ReadBytes(out + wxString::Format(wxT("/note%04d.htm"), i + 1));
            EXPECT_NE(std::string::npos, page.find(titles[i])) << i << page;
        }
        EXPECT_FALSE(wxFileExists(out + wxT("/note0006.htm")));

        const std::string toolbar = ReadBytes(out + wxT("/toolbar.htm"));
        EXPECT_NE(std::string::npos, toolbar.find("TITLE=\"&lt;b&gt;x &amp; y\"")) << toolbar;
        EXPECT_NE(std::string::npos, toolbar.find("TITLE=\"Folder &quot;two&quot;\"")) << toolbar;
        EXPECT_EQ(std::string::npos, toolbar.find("<b>x")) << toolbar;
        EXPECT_NE(std::string::npos, toolbar.find("Mine &amp; &lt;yours&gt;")) << toolbar;
        EXPECT_NE(std::string::npos, toolbar.find("\r\n"));
        // The folder's entries stand in a list inside the root's.
        const size_t inner = toolbar.find("note0003.htm");
        const size_t last = toolbar.find("note0005.htm");
        const size_t firstList = toolbar.find("<dl>");
        const size_t secondList = toolbar.find("<dl>", firstList + 1);
        // The first closing tag belongs to the inner list, since the root's list closes last. The
        // order expected is outer list, inner list, note0003, inner end, note0005.
        const size_t innerEnd = toolbar.find("</dl>");
        EXPECT_LT(firstList, secondList);
        EXPECT_LT(secondList, inner);
        EXPECT_LT(inner, innerEnd);
        EXPECT_LT(innerEnd, last);

        // Every page link of the contents page names a written file.
        std::set<std::string> links;
        // Only targets ending in .htm match, in either spelling of the attribute; the group
        // captures the bare file name.
        const std::regex href("(?:href|HREF|SRC)=\"([^\"]+\\.htm)\"");
        for (const wxString& page : {wxString(wxT("toolbar.htm")), wxString(wxT("index.htm"))})
        {
            const std::string text = ReadBytes(out + wxT("/") + page);
            for (auto it = std::sregex_iterator(text.begin(), text.end(), href); it != std::sregex_iterator(); ++it)
                links.insert((*it)[1]);
        }
        // The set counts a target once however often it is linked. Seven targets against the eight
        // files found below means that one written page is named by neither of the two pages.
        EXPECT_EQ(links.size(), 7u);
        for (const std::string& link : links)
            EXPECT_TRUE(wxFileExists(out + wxT("/") + wxString::FromUTF8(link))) << link;

        wxArrayString pages;
        wxDir::GetAllFiles(out, &pages, wxT("*.htm"));
        EXPECT_EQ(pages.size(), 8u);
        for (const wxString& page : pages)
        {
            // Error output is folded into the captured text, because xmllint can report a problem
            // there and still exit with 0; hence both the exit code and the empty output are
            // checked.
            RunResult lint = RunCommand("xmllint --html --noout " + ShellQuote(page.ToStdString()) + " 2>&1");
            EXPECT_EQ(0, lint.exitCode) << page << "\n" << lint.output;
            EXPECT_EQ("", lint.output) << page;
        }
    }
}

TEST_F(HtmlExport, AFolderThatCannotBeMadeIsToldOfAndNothingIsWritten)
{
    pmProject* project = MakeProject();
    project->SetHTMLPath(wxString());
    project->SetModified(false);
    // A plain file stands where the chosen path needs a folder, so that plain/site cannot be
    // created below it.
    ASSERT_TRUE(WriteBytes(m_dir.File(wxT("plain")), "a file"));
    FolderAnswerer answers(m_dir.File(wxT("plain/site")));
    EXPECT_FALSE(project->ExportHTML());
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, could not create this folder."));
    EXPECT_EQ(answers.Asked()[0].caption, wxT("HTML Export Problem"));
    // The flag was cleared before the export, so it was the failed attempt itself that changed the
    // project.
    EXPECT_TRUE(project->IsModified());

    // Cancelled: nothing is exported.
    FolderAnswerer cancel(wxEmptyString);
    EXPECT_FALSE(project->ExportHTML());
}
