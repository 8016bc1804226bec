// The HTML folder page: its links and previews, its template, what its
// links open, where its HTML window sits, and the page of the root nodes.
#include "viewsfixture.h"

#include <wx/fileconf.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlcell.h>

#include "framework/rootdocuments.h"
#include "support/launchrecorder.h"

namespace
{

// A child with a preview of its own; the preview names its link target.
class PreviewNote : public pmDocument
{
public:
    explicit PreviewNote(const wxString& title) : pmDocument(title) {}
    bool HasPreview() const override { return true; }
    wxString GetPreviewHTML(const wxString& imageFile, const wxString& linkTarget) override
    {
        return "<b>preview " + linkTarget + "</b>";
    }
};

// Links the manager takes itself are recorded and end there.
class LinkTakingManager : public fwtest::ViewsManager
{
public:
    bool OnHTMLLinkClicked(const wxString& target) override
    {
        m_offered.Add(target);
        return m_take;
    }
    wxArrayString m_offered;
    bool m_take = false;
};

class FolderView : public fwtest::ViewsTest
{
protected:
    pmProjectManager* NewManager() override
    {
        m_links = new LinkTakingManager;
        m_views = m_links;
        return m_links;
    }

    pmHTMLFolderDocument* AddFolder(const wxString& title, pmDocument* parent = nullptr)
    {
        return AddNew<pmHTMLFolderDocument>(title, parent);
    }

    template <class T>
    T* AddChild(pmDocument* parent, T* child)
    {
        parent->AddChild(child);
        child->SetProject(m_project);
        return child;
    }

    void UsePreviews(bool use)
    {
        if (!m_manager->GetConfig())
            m_manager->SetConfig(new wxFileConfig(wxEmptyString, wxEmptyString,
                                                  m_dir.File("settings.cnf"), wxEmptyString,
                                                  wxCONFIG_USE_LOCAL_FILE));
        m_manager->WriteConfigBool("General/UseImagePreviews", use);
    }

    pmHTMLFolderView* ShowFolder(pmDocument* folder)
    {
        EXPECT_TRUE(Show(folder));
        return ViewOf<pmHTMLFolderView>(folder);
    }

    static wxString Link(int index, const wxString& title)
    {
        return wxString::Format("<img src=\"folder.gif\"> &nbsp;&nbsp;<a href=\"$%d\">", index) +
               title + "</a><br>\n";
    }

    LinkTakingManager* m_links = nullptr;
};

// The page's text as generated, for rules that many inputs show.
TEST_F(FolderView, PagesListTheChildrenAsEscapedLinks)
{
    const wxString defaultHead =
        "<html><body bgcolor=\"#FFFFFF\" TEXT=\"#000000\" VLINK=\"#000000\" LINK=\"#000000\" "
        "ALINK=\"#000000\">\n";
    struct Case
    {
        const char* what;
        const char* title;
        std::vector<const char*> children;
        const char* pageTemplate;
        wxString expected;
    } cases[] = {
        {"an empty folder", "Empty", {}, "",
         defaultHead + "<H3>Empty</H3><P>\n</body></html>"},
        {"titles are escaped", "R&D <new>", {"a<b", "\"quoted\""}, "",
         defaultHead + "<H3>R&amp;D &lt;new&gt;</H3><P>\n" + Link(0, "a&lt;b") +
             Link(1, "&quot;quoted&quot;") + "</body></html>"},
        {"a template takes the title and the links wherever they stand",
         "X & $CHILDREN$", {"one"}, "<h1>$DOCNAME$</h1>$CHILDREN$<hr>$CHILDREN$",
         "<h1>X &amp; $CHILDREN$</h1>" + Link(0, "one") + "<hr>" + Link(0, "one")},
        {"a template without $CHILDREN$ has no links", "T", {"one", "two"},
         "<p>$DOCNAME$ only</p>", "<p>T only</p>"},
    };
    for (const Case& c : cases)
    {
        m_folderTemplate->SetPageTemplate(c.pageTemplate);
        pmHTMLFolderDocument* folder = AddFolder(c.title);
        for (const char* child : c.children)
            AddFolder(child, folder);
        EXPECT_EQ(c.expected, folder->GenerateFolderPage(true)) << c.what;
    }
}

// Previews come two to a row, a row left open is closed, and without the
// user's wish for previews there is no table even when asked.
TEST_F(FolderView, PreviewsComeTwoToARowWhenWantedAndAsked)
{
    pmHTMLFolderDocument* folder = AddFolder("Pictures");
    AddChild(folder, new PreviewNote("p0"));
    AddFolder("plain", folder);
    AddChild(folder, new PreviewNote("p2"));
    AddChild(folder, new PreviewNote("p3"));
    // The list of links is the same in every case; only the table changes.
    const wxString links = folder->GetChildrenHTML(false);
    EXPECT_NE(wxString::npos, links.find(Link(1, "plain")));
    auto cell = [](int index) {
        return wxString::Format("<td width=200 align=center>\n<b>preview $%d</b><p><a "
                                "href=\"$%d\">p%d</a>\n</td>\n",
                                index, index, index);
    };
    const wxString table = "<p><center><hr><table border=0 align=center>\n<tr>\n" + cell(0) +
                           cell(2) + "</tr>\n<tr>\n" + cell(3) + "</tr></table></center>\n";
    struct Case
    {
        bool wanted, asked;
        wxString expected;
    } cases[] = {
        {true, true, links + table},
        {true, false, links},
        {false, true, links},
    };
    for (const Case& c : cases)
    {
        UsePreviews(c.wanted);
        EXPECT_EQ(c.expected, folder->GetChildrenHTML(c.asked)) << c.wanted << c.asked;
    }
    EXPECT_EQ(wxString::npos, links.find("<table"));
}

// The first page comes without previews; the next idle time completes it,
// and closing stops that. The root nodes show the same kind of page
// without a header.
TEST_F(FolderView, ActivationShowsThePageAndIdleTimeAddsThePreviews)
{
    pmHTMLFolderDocument* folder = AddFolder("Pictures");
    AddChild(folder, new PreviewNote("p0"));
    pmHTMLFolderView* view = ShowFolder(folder);
    ASSERT_NE(nullptr, view);
    EXPECT_EQ("HTML Folder View", view->GetName());
    EXPECT_TRUE(ContainerOf(view)->IsHeaderShown());
    EXPECT_EQ("Pictures", ContainerOf(view)->GetHeader()->GetTitle());
    wxHtmlWindow* html = view->GetHtmlContainer()->GetHtmlWindow();
    EXPECT_FALSE(view->GetPreviewsShown());
    EXPECT_EQ(wxString::npos, html->ToText().find("preview $0"));

    wxIdleEvent idle;
    view->GetHtmlContainer()->ProcessWindowEvent(idle);
    EXPECT_TRUE(view->GetPreviewsShown());
    EXPECT_NE(wxString::npos, html->ToText().find("preview $0"));

    EXPECT_TRUE(view->RenameDocument("Photos & more"));
    EXPECT_EQ("Photos & more", folder->GetTitle());
    EXPECT_NE(wxString::npos, html->ToText().find("Photos & more"));
    EXPECT_EQ("Photos & more", ContainerOf(view)->GetHeader()->GetTitle());
    ASSERT_TRUE(Close(folder));
    EXPECT_FALSE(folder->IsModified());

    pmDocument* root = m_project->GetRootDocument();
    ASSERT_TRUE(Show(root));
    auto* rootView = ViewOf<pmRootView>(root);
    ASSERT_NE(nullptr, rootView);
    EXPECT_FALSE(ContainerOf(rootView)->IsHeaderShown());
    wxString text = rootView->GetHtmlContainer()->GetHtmlWindow()->ToText();
    EXPECT_NE(wxString::npos, text.find("Photos & more")) << text;
}

// What a click on a link does: "$n" opens child n when there is one, a
// file or address opens with its program without its anchor, and a link
// the manager takes goes no further.
TEST_F(FolderView, LinksOpenChildrenFilesAndAddresses)
{
    pmHTMLFolderDocument* folder = AddFolder("Two");
    auto* first = AddNew<pmTextNoteDocument>("first", folder);
    auto* second = AddNew<pmTextNoteDocument>("second", folder);
    struct Case
    {
        const char* href;
        pmDocument* opened;   // null: the folder stays shown
        const char* document;
        const char* url;
    } cases[] = {
        {"$1", second, "", ""},
        {"$0", first, "", ""},
        {"$2", nullptr, "", ""},
        {"$-1", nullptr, "", ""},
        {"$x", first, "", ""},
        {"", nullptr, "", ""},
        {"notes/page.htm#top", nullptr, "notes/page.htm", ""},
        {"https://example.org/a#b", nullptr, "", "https://example.org/a"},
    };
    for (const Case& c : cases)
    {
        pmHTMLFolderView* view = ShowFolder(folder);
        ASSERT_NE(nullptr, view);
        fwtest::RecordingLauncher launcher;
        view->GetHtmlContainer()->GetHtmlWindow()->OnLinkClicked(wxHtmlLinkInfo(c.href));
        pmDocument* shown = c.opened ? c.opened : folder;
        EXPECT_NE(nullptr, shown->GetView()) << c.href;
        EXPECT_EQ(wxString(c.document), wxJoin(launcher.m_documents, '|')) << c.href;
        EXPECT_EQ(wxString(c.url), wxJoin(launcher.m_urls, '|')) << c.href;
        EXPECT_TRUE(launcher.m_commands.empty());
        ASSERT_TRUE(Close(shown));
    }
    m_links->m_take = true;
    m_links->m_offered.clear();
    pmHTMLFolderView* view = ShowFolder(folder);
    view->GetHtmlContainer()->GetHtmlWindow()->OnLinkClicked(wxHtmlLinkInfo("$1"));
    EXPECT_EQ(wxArrayString(1, "$1"), m_links->m_offered);
    EXPECT_EQ(nullptr, second->GetView());
    EXPECT_NE(nullptr, folder->GetView());
}

// The HTML window within its container: the template's maximum size and
// margin, fitted to the page's height and centred, or at full height.
TEST_F(FolderView, HtmlWindowIsPlacedByTheTemplatesSizeMarginAndFlags)
{
    pmHTMLFolderDocument* folder = AddFolder("Laid out");
    AddFolder("child", folder);
    pmHTMLFolderView* view = ShowFolder(folder);
    ASSERT_NE(nullptr, view);
    pmHtmlContainerWindow* container = view->GetHtmlContainer();
    wxHtmlWindow* html = container->GetHtmlWindow();
    const int fitted = -1;   // the page's height plus 18, centred
    struct Case
    {
        wxSize maxSize;
        int margin, flags;
        wxRect expected;   // a height of -1: fitted
    } cases[] = {
        {{10000, 10000}, 0, 1, {0, 0, 400, 300}},
        {{10000, 10000}, 20, 1, {20, 0, 360, 300}},
        {{200, 100}, 0, 1, {100, 0, 200, 300}},
        {{250, 50}, 0, 0, {75, 125, 250, 50}},
        {{10000, 10000}, 10, 2, {10, fitted, 380, fitted}},
    };
    for (const Case& c : cases)
    {
        m_folderTemplate->SetMaxSize(c.maxSize);
        m_folderTemplate->SetMargin(c.margin);
        m_folderTemplate->SetLayoutFlags(c.flags);
        container->SetClientSize(400, 300);
        ASSERT_EQ(wxSize(400, 300), container->GetClientSize());
        container->LayoutHtmlWindow();
        wxRect expected = c.expected;
        if (expected.height == fitted)
        {
            int content = html->GetInternalRepresentation()->GetHeight();
            ASSERT_LT(content + 18, 280);
            expected.height = content + 18;
            expected.y = (300 - expected.height) / 2;
        }
        EXPECT_EQ(expected, html->GetRect()) << c.margin << " " << c.flags;
    }
}

// A page's relative paths resolve in the folder's base folder, else in
// its template's, in the HTML window only; folders that do not exist are
// passed over.
TEST_F(FolderView, BaseFolderGoesToTheHtmlWindowNeverToTheProcess)
{
    const wxString own = m_dir.File("own"), shared = m_dir.File("shared");
    ASSERT_TRUE(wxFileName::Mkdir(own));
    ASSERT_TRUE(wxFileName::Mkdir(shared));
    const wxString cwd = wxGetCwd();
    auto url = [](const wxString& folder) {
        return wxFileSystem::FileNameToURL(wxFileName::DirName(folder));
    };
    struct Case
    {
        wxString document, shared;
        wxString expected;
    } cases[] = {
        {own, shared, url(own)},
        {m_dir.File("missing"), shared, url(shared)},
        {wxString(), shared, url(shared)},
        {wxString(), m_dir.File("missing"), wxString()},
        {own, wxString(), url(own)},
    };
    for (const Case& c : cases)
    {
        m_folderTemplate->SetBaseFolder(c.shared);
        pmHTMLFolderDocument* folder = AddFolder("Based");
        folder->SetBaseFolder(c.document);
        pmHTMLFolderView* view = ShowFolder(folder);
        ASSERT_NE(nullptr, view);
        wxHtmlWindow* html = view->GetHtmlContainer()->GetHtmlWindow();
        EXPECT_EQ(c.expected, html->GetParser()->GetFS()->GetPath()) << c.document;
        EXPECT_EQ(cwd, wxGetCwd());
        ASSERT_TRUE(Close(folder));
    }
}

// The page's background takes the template's colour; its picture only
// when the template asks for it and has one.
TEST_F(FolderView, BackgroundFollowsTheTemplatesColourAndPicture)
{
    pmHTMLFolderDocument* folder = AddFolder("Coloured");
    m_folderTemplate->SetPageColour(wxColour(10, 20, 30));
    pmHTMLFolderView* view = ShowFolder(folder);
    ASSERT_NE(nullptr, view);
    pmHtmlContainerWindow* container = view->GetHtmlContainer();
    EXPECT_EQ(wxColour(10, 20, 30), container->GetBackgroundColour());

    struct Case
    {
        bool use, valid;
    } cases[] = {{false, true}, {true, false}, {true, true}};
    for (const Case& c : cases)
    {
        m_folderTemplate->SetUseBackgroundBitmap(c.use);
        m_folderTemplate->SetBackgroundBitmap(c.valid ? wxBitmap(8, 8) : wxBitmap());
        EXPECT_EQ(c.use && c.valid, container->GetBackgroundBitmap().IsOk()) << c.use << c.valid;
    }
    m_folderTemplate->SetPageColour(wxColour(200, 100, 0));
    view->RefreshView();
    EXPECT_EQ(wxColour(200, 100, 0), container->GetBackgroundColour());
}

}  // namespace
