// The application's note and folder templates: notes made from the system
// clipboard through the new-document paste, the templates that carry the
// look of folder pages, and the pictures those pages show.
#include "appframefixture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/image.h>
#include <wx/settings.h>
#include <wx/mstream.h>
#include <wx/treectrl.h>

#include "base/resources/appresources.h"
#include "base/ui/windowhelpers.h"
#include "framework/commandids.h"
#include "framework/folderview.h"
#include "framework/notes/notedocuments.h"
#include "framework/notes/notetemplates.h"
#include "framework/rootdocuments.h"
#include "support/uisupport.h"

namespace
{
// Puts data on the system clipboard; the shared display's clipboard may be
// held for a moment by another test program, so this tries again.
bool PutOnClipboard(wxDataObject* data)
{
    for (int attempt = 0; attempt < 50; ++attempt)
    {
        if (!wxTheClipboard->IsOpened() && wxTheClipboard->Open())
        {
            const bool set = wxTheClipboard->SetData(data);
            wxTheClipboard->Close();
            if (set)
                return true;
            return false;
        }
        fwtest::RunEventsFor(20);
    }
    delete data;
    return false;
}

bool PutTextOnClipboard(const wxString& text)
{
    return PutOnClipboard(new wxTextDataObject(text));
}

// A new project in the application's frame.
class ClipboardNotes : public fwtest::AppFrameProjects
{
protected:
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_project = m_manager->NewProject(m_dir.File("notes/notes.fwp"), false);
        ASSERT_NE(m_project, nullptr);
    }
    void TearDown() override
    {
        wxTheClipboard->Clear();
        AppFrameProjects::TearDown();
    }

    bool PasteEnabled()
    {
        wxUpdateUIEvent event(pmID_PASTE_NEW_DOCUMENT);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
    // The text pasted from the clipboard into the Windows folder: the
    // document the paste added there, null (and a failure) for none.
    pmDocument* PastedIntoWindows(const wxString& text)
    {
        EXPECT_TRUE(PutTextOnClipboard(text));
        pmDocument* windows = FolderOf(m_project, wxT("Windows"));
        EXPECT_NE(windows, nullptr);
        if (!windows)
            return nullptr;
        Select(windows);
        EXPECT_TRUE(PasteEnabled());
        const size_t before = windows->GetChildren().size();
        Paste();
        EXPECT_EQ(windows->GetChildren().size(), before + 1);
        return windows->GetChildren().size() == before + 1 ? windows->GetChildren().back() : nullptr;
    }
    void Paste()
    {
        wxCommandEvent event(wxEVT_MENU, pmID_PASTE_NEW_DOCUMENT);
        event.SetEventObject(m_frame);
        m_frame->ProcessWindowEvent(event);
    }
    template <class T>
    T* TemplateOf(const wxString& typeName)
    {
        return wxDynamicCast(m_manager->FindTemplateByTypeName(typeName), T);
    }

    pmProject* m_project = nullptr;
};

TEST_F(ClipboardNotes, PastedClipboardTextBecomesATextNoteWithItsFile)
{
    const wxString text = wxT("  Minutes of the € meeting held on the fourteenth  \nsecond line\n");
    auto* note = wxDynamicCast(PastedIntoWindows(text), pmTextNoteDocument);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetTitle(), wxT("Minutes of the € meeting held on the fou..."));
    EXPECT_TRUE(note->GetTreeItem().IsOk());
    EXPECT_TRUE(m_project->IsModified());
    // The note's own file holds the whole text, as UTF-8.
    ASSERT_FALSE(note->GetFilename().empty());
    EXPECT_TRUE(note->GetFilename().StartsWith(wxT("doc-")));
    EXPECT_EQ(fwtest::ReadBytes(note->GetFullPath()), std::string(text.utf8_str()));
}

// XML on the system clipboard, an XRC resource with code in its platform and
// texts among it, is a text like any other: the paste makes a note of it,
// never a design, so nothing of it reaches generated code.
TEST_F(ClipboardNotes, PastedXRCBecomesANoteAndNoDesign)
{
    const wxString text = wxT("<?xml version=\"1.0\"?>\n<resource version=\"2.3.0.1\">\n"
                              "<object class=\"wxDialog\" name=\"ID_PASTED\"><title>=_(system(\"x\"))</title>\n"
                              "<object class=\"wxButton\" platform=\"unix|Y)&#10;#endif&#10;int X;\"/>\n"
                              "</object>\n</resource>\n");
    EXPECT_NE(wxDynamicCast(PastedIntoWindows(text), pmTextNoteDocument), nullptr);
    for (pmDocument* child : FolderOf(m_project, wxT("Windows"))->GetChildren())
        EXPECT_FALSE(child->GetClassInfo()->IsKindOf(wxClassInfo::FindClass(wxT("wbDialogDocument"))))
            << child->GetTitle();
}

TEST_F(ClipboardNotes, NothingIsPastedFromABusyOrTextlessClipboard)
{
    Select(m_project->GetRootDocument()->GetChildren().front());
    pmDocumentTemplate* note = m_manager->FindTemplateByTypeName(wxT("text-document"));
    pmDocumentTemplate* page = m_manager->FindTemplateByTypeName(wxT("html-document"));
    ASSERT_TRUE(PutTextOnClipboard(wxT("held")));

    // Open elsewhere: neither kind touches it.
    ASSERT_TRUE(wxTheClipboard->Open());
    EXPECT_FALSE(note->CanCreateFromClipboard());
    EXPECT_FALSE(page->CanCreateFromClipboard());
    EXPECT_EQ(note->CreateDocumentFromClipboard(), nullptr);
    EXPECT_EQ(page->CreateDocumentFromClipboard(), nullptr);
    EXPECT_TRUE(wxTheClipboard->IsOpened());
    wxTheClipboard->Close();

    // A picture only: no text to make a note of (only the image kind takes
    // it), and the clipboard is left closed for the next user.
    wxImage picture(4, 4);
    ASSERT_TRUE(PutOnClipboard(new wxBitmapDataObject(wxBitmap(picture))));
    EXPECT_FALSE(note->CanCreateFromClipboard());
    EXPECT_FALSE(page->CanCreateFromClipboard());
    EXPECT_TRUE(m_manager->FindTemplateByTypeName(wxT("image-document"))->CanCreateFromClipboard());
    EXPECT_TRUE(PasteEnabled()) << "the picture makes an image note";
    EXPECT_EQ(note->CreateDocumentFromClipboard(), nullptr);
    EXPECT_EQ(page->CreateDocumentFromClipboard(), nullptr);
    EXPECT_FALSE(wxTheClipboard->IsOpened());
}

TEST_F(ClipboardNotes, EachKindAnswersForTheClipboardAsItsTemplateSays)
{
    const wxString html = wxT("<h1>Plan</h1>\r\n<p>Steps & notes</p>");
    ASSERT_TRUE(PutTextOnClipboard(html));

    // The stored page kind comes first under its type name; both page
    // kinds make a stored page, loaded, holding the whole text.
    for (pmDocumentTemplate* t : m_manager->GetTemplates())
    {
        if (t->GetDocumentTypeName() != wxT("html-document"))
            continue;
        ASSERT_TRUE(wxDynamicCast(t, pmHTMLTemplate)) << t->GetDocumentClassInfo()->GetClassName();
        EXPECT_TRUE(t->CanCreateFromClipboard());
        std::unique_ptr<pmDocument> made(t->CreateDocumentFromClipboard());
        auto* page = wxDynamicCast(made.get(), pmHTMLDocument);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(wxDynamicCast(page, pmHTMLDocumentNonPersistent));
        EXPECT_EQ(page->GetTitle(), wxT("<h1>Plan</h1>"));
        EXPECT_EQ(page->GetText(), html);
        EXPECT_TRUE(page->IsLoaded());
    }

    // A note made from the clipboard is loaded only when a project takes it.
    std::unique_ptr<pmDocument> made(
        TemplateOf<pmTextNoteTemplate>(wxT("text-document"))->CreateDocumentFromClipboard());
    auto* note = wxDynamicCast(made.get(), pmTextNoteDocument);
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetText(), html);
    EXPECT_FALSE(note->IsLoaded());

    // Shortcuts and text folders never come from the clipboard.
    for (const char* typeName : {"shortcut-document", "text-folder-document"})
    {
        pmDocumentTemplate* t = m_manager->FindTemplateByTypeName(typeName);
        ASSERT_NE(t, nullptr) << typeName;
        EXPECT_FALSE(t->CanCreateFromClipboard()) << typeName;
        EXPECT_EQ(t->CreateDocumentFromClipboard(), nullptr) << typeName;
    }
    EXPECT_TRUE(TemplateOf<pmShortcutTemplate>(wxT("shortcut-document")));
    auto* folders = TemplateOf<pmTextFolderTemplate>(wxT("text-folder-document"));
    ASSERT_TRUE(folders);
    EXPECT_TRUE(folders->IsUserCreatable());
    EXPECT_EQ(folders->GetDefaultExtension(), wxT("fol"));
}

TEST_F(ClipboardNotes, FolderLikeKindsCarryTheLookOfTheirPages)
{
    struct Case
    {
        const char* typeName;
        int layoutFlags;
    };
    for (const Case& c : {Case{"root-document", 2}, Case{"project-root-document", 1},
                          Case{"html-folder-document", 1}})
    {
        auto* t = TemplateOf<pmHTMLFolderTemplate>(c.typeName);
        ASSERT_NE(t, nullptr) << c.typeName;
        EXPECT_EQ(t->GetLayoutFlags(), c.layoutFlags) << c.typeName;
    }
    // Templates are found by class, so each folder page finds its own.
    auto* projectRoot = wxDynamicCast(m_project->GetRootDocument(), pmHTMLFolderDocument);
    ASSERT_NE(projectRoot, nullptr);
    ASSERT_NE(projectRoot->GetFolderTemplate(), nullptr);
    EXPECT_EQ(projectRoot->GetFolderTemplate()->GetDocumentTypeName(),
              wxT("project-root-document"));
}

TEST_F(ClipboardNotes, FolderLikeKindsShowThePagesOfTheResourceArchive)
{
    wxAppResources resources;
    resources.Init(fwtest::BinaryDir(), wbRESOURCE_ARCHIVE_NAME);
    std::vector<wxString> asked;
    wbSetFolderPages(*m_manager, [&](wxString& text, const wxString& name) {
        asked.push_back(name);
        // A folder page that cannot be read leaves the generated one.
        return name != wxT("folder.htm") && resources.LoadText(text, name);
    });
    EXPECT_EQ(asked, (std::vector<wxString>{wxT("root.htm"), wxT("project.htm"),
                                            wxT("folder.htm")}));
    const wxString bodyTag = HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
    for (const char* typeName : {"root-document", "project-root-document"})
    {
        const wxString page = TemplateOf<pmHTMLFolderTemplate>(typeName)->GetPageTemplate();
        EXPECT_NE(page.find(bodyTag), wxString::npos) << typeName;
        EXPECT_EQ(page.find(wxT("<body>")), wxString::npos) << typeName;
        EXPECT_NE(page.find(wxT("$CHILDREN$")), wxString::npos) << typeName;
    }
    EXPECT_TRUE(TemplateOf<pmHTMLFolderTemplate>(wxT("html-folder-document"))
                    ->GetPageTemplate()
                    .empty());

    // The project's page names the project and links each folder.
    auto* root = wxDynamicCast(m_project->GetRootDocument(), pmHTMLFolderDocument);
    const wxString page = root->GenerateFolderPage(false);
    EXPECT_NE(page.find(wxT("<h2>notes</h2>")), wxString::npos) << page;
    EXPECT_NE(page.find(wxT("<a href=\"$2\">Images</a>")), wxString::npos) << page;
    EXPECT_EQ(page.find(wxT("$DOCNAME$")), wxString::npos) << page;
}

// The pictures folder pages show for their children: every art name's file
// lies in the application's resource archive, as a small picture.
TEST_F(ClipboardNotes, FolderPagePicturesOpenFromTheResourceArchive)
{
    if (!wxFileSystem::HasHandlerForPath(wxT("a.zip#zip:b")))
        wxFileSystem::AddHandler(new wxArchiveFSHandler);
    if (!wxImage::FindHandler(wxBITMAP_TYPE_GIF))
        wxInitAllImageHandlers();
    const wxString prefix = wbMakeResourcePrefix(fwtest::BinaryDir());
    ASSERT_TRUE(wxFileExists(fwtest::BinaryDir() + wxT("/") + wbRESOURCE_ARCHIVE_NAME));

    wxFileSystem files;
    for (const char* art : {"ArtFolder", "ArtImage", "ArtText", "ArtURL", "ArtProject",
                            "ArtShortcut", "ArtNone"})
    {
        const wxString location = prefix + m_manager->GetImageFileForArt(art);
        std::unique_ptr<wxFSFile> file(files.OpenFile(location));
        ASSERT_NE(file, nullptr) << location;
        // The picture decoder wants a stream it can seek in.
        wxMemoryOutputStream bytes;
        bytes.Write(*file->GetStream());
        wxMemoryInputStream seekable(bytes);
        wxImage picture(seekable, wxBITMAP_TYPE_GIF);
        ASSERT_TRUE(picture.IsOk()) << location;
        EXPECT_EQ(picture.GetSize(), wxSize(16, 16)) << location;
    }

    // The folder page puts the manager's prefix before each child's picture.
    m_manager->SetResourcePrefix(prefix);
    auto* root = wxDynamicCast(m_project->GetRootDocument(), pmHTMLFolderDocument);
    ASSERT_NE(root, nullptr);
    const wxString page = root->GetChildrenHTML(false);
    EXPECT_NE(page.find(wxT("<img src=\"") + pmEscapeHTML(prefix) + wxT("folder.gif\">")),
              wxString::npos)
        << page;
}
}  // namespace
