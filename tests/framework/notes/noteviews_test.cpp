// The note views in a real frame: what is typed reaches the document and
// its file when the view closes and comes back when it opens again; a
// failed save loses nothing; HTML pages resolve their paths in their base
// folder; a shortcut's form launches one path and browses to stored
// targets.
#include "framework/viewsfixture.h"

#include <wx/button.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/html/htmlcell.h>
#include <wx/html/htmlwin.h>
#include <wx/image.h>

#include "support/launchrecorder.h"

namespace
{
using fwtest::FileChoice;
using fwtest::ReadBytes;
using fwtest::WriteBytes;

class NoteViews : public fwtest::ViewsTest
{
protected:
    static void SendChar(wxWindow* window, int key)
    {
        wxKeyEvent event(wxEVT_CHAR);
        event.m_keyCode = key;
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    static void SendCommand(wxWindow* window, wxEventType type, int id)
    {
        wxCommandEvent event(type, id);
        event.SetEventObject(window);
        window->GetEventHandler()->ProcessEvent(event);
    }

    // Text notes and text folders share their editor: typed text goes to
    // the file when the view closes and is shown again when it opens; only
    // the note keeps its caret.
    template <class Document>
    void CheckTextRoundTrip(wxClassInfo* viewClass, long caretAfterReopen)
    {
        auto* document = AddNew<Document>("Plans");
        ASSERT_TRUE(Show(document));
        auto* view = ViewOf<pmTextNoteView>(document);
        ASSERT_NE(nullptr, view);
        EXPECT_EQ(viewClass, view->GetClassInfo());
        pmTextNoteCtrl* text = view->GetTextCtrl();
        ASSERT_NE(nullptr, text);
        EXPECT_TRUE(ContainerOf(view)->IsShown());
        EXPECT_EQ("Plans", ContainerOf(view)->GetHeader()->GetTitle());
        EXPECT_EQ(m_manager->GetDefaultFont(), text->GetFont());
        EXPECT_GT(text->GetSize().x, 300) << "the editor fills the slot";
        EXPECT_GT(text->GetPosition().y, 0) << "below the header";
        EXPECT_FALSE(document->IsModified());

        SendChar(text, 'x');
        EXPECT_TRUE(document->IsModified()) << "a key marks the document modified";
        text->SetValue(wxString::FromUTF8("first \xE2\x82\xAC\nsecond"));
        text->SetInsertionPoint(4);
        ASSERT_TRUE(Close(document));
        EXPECT_EQ(nullptr, document->GetView());
        EXPECT_FALSE(document->IsModified());
        EXPECT_FALSE(document->IsLoaded()) << "the text now lives in the file";
        EXPECT_TRUE(document->GetText().empty());
        EXPECT_EQ("first \xE2\x82\xAC\nsecond", ReadBytes(document->GetFullPath()));

        ASSERT_TRUE(Show(document));
        text = ViewOf<pmTextNoteView>(document)->GetTextCtrl();
        EXPECT_EQ(wxString::FromUTF8("first \xE2\x82\xAC\nsecond"), text->GetValue());
        EXPECT_EQ(caretAfterReopen, text->GetInsertionPoint());
        EXPECT_FALSE(document->IsModified()) << "opening and closing changes nothing";
        ASSERT_TRUE(Close(document));
        EXPECT_FALSE(document->IsModified());
    }
};

TEST_F(NoteViews, TextNoteRoundTripsThroughItsViewAndKeepsTheCaret)
{
    CheckTextRoundTrip<pmTextNoteDocument>(wxCLASSINFO(pmTextNoteView), 4);
}

TEST_F(NoteViews, TextFolderRoundTripsThroughItsViewWithTheCaretAtTheStart)
{
    CheckTextRoundTrip<pmTextFolderDocument>(wxCLASSINFO(pmTextFolderView), 0);
}

// The user lets a failed save pass ("No": go on) or cancels it: either way
// the typed text stays in the document, modified, and the view shows it
// again; once the file can be written the next close writes it.
TEST_F(NoteViews, FailedSaveOnCloseKeepsTheTextLoadedAndModified)
{
    WriteBytes(m_dir.File("blocker"), "x");
    for (int answer : {wxNO, wxCANCEL})
    {
        auto* note = AddNew<pmTextNoteDocument>("Precious");
        ASSERT_TRUE(Show(note));
        ViewOf<pmTextNoteView>(note)->GetTextCtrl()->SetValue("do not lose me");
        // A file name under a regular file cannot be written, even as root.
        note->SetFilename(m_dir.File("blocker") + "/note.txt");
        {
            fwtest::ScriptedAnswerer answers({}, answer);
            fwtest::LogCapture log;
            ASSERT_TRUE(Close(note));
            EXPECT_FALSE(answers.Asked().empty());
        }
        EXPECT_TRUE(note->IsLoaded()) << answer;
        EXPECT_TRUE(note->IsModified()) << answer;
        EXPECT_EQ("do not lose me", note->GetText()) << answer;

        ASSERT_TRUE(Show(note));
        EXPECT_EQ("do not lose me", ViewOf<pmTextNoteView>(note)->GetTextCtrl()->GetValue());
        note->SetFilename("kept.txt");
        ASSERT_TRUE(Close(note));
        EXPECT_EQ("do not lose me", ReadBytes(m_project->GetDataFolder() + "/kept.txt"));
        EXPECT_FALSE(note->IsModified());
    }
}

TEST_F(NoteViews, CutMarksModifiedOnlyWithASelectionAndImportReadsAFile)
{
    auto* note = AddNew<pmTextNoteDocument>("Cut");
    WriteBytes(note->GetFullPath(), "abc");
    note->SetLoaded(false);
    ASSERT_TRUE(Show(note));
    pmTextNoteView* view = ViewOf<pmTextNoteView>(note);
    pmTextNoteCtrl* text = view->GetTextCtrl();
    EXPECT_EQ("abc", text->GetValue());
    EXPECT_FALSE(note->IsModified());

    text->SetSelection(1, 1);
    SendCommand(text, wxEVT_MENU, wxID_CUT);
    EXPECT_FALSE(note->IsModified()) << "nothing selected, nothing cut";
    text->SetSelection(0, 1);
    SendCommand(text, wxEVT_MENU, wxID_CUT);
    EXPECT_TRUE(note->IsModified());
    EXPECT_EQ("bc", text->GetValue());

    EXPECT_TRUE(view->CanImport());
    const wxString imported = m_dir.File("imported.txt");
    WriteBytes(imported, "from outside");
    note->SetModified(false);
    {
        FileChoice choice(imported);
        EXPECT_TRUE(view->Import(m_frame->frame));
        EXPECT_EQ("Import text file", choice.m_message);
        EXPECT_EQ("Text files (*.txt)|*.txt|All files (*)|*", choice.m_wildcard);
    }
    EXPECT_EQ("from outside", text->GetValue());
    EXPECT_TRUE(note->IsModified());
    {
        FileChoice missing(m_dir.File("absent.txt"));
        EXPECT_FALSE(view->Import(m_frame->frame));
    }
    ASSERT_TRUE(Close(note));
    EXPECT_EQ("from outside", ReadBytes(note->GetFullPath()));
}

// Relative images of a page resolve in its base folder through the HTML
// window's own file system; the process's current folder never moves, and
// a page without a base folder shown in the same view resolves nowhere.
TEST_F(NoteViews, HtmlPageResolvesItsPathsInItsBaseFolderWithoutMovingTheProcess)
{
    const wxString pages = m_dir.File("pages");
    ASSERT_TRUE(wxFileName::Mkdir(pages));
    wxImage tall(30, 120);
    ASSERT_TRUE(tall.SaveFile(pages + "/tall.png", wxBITMAP_TYPE_PNG));
    const wxString cwd = wxGetCwd();

    auto* page = new pmHTMLDocumentNonPersistent("Pictures");
    m_project->GetRootDocument()->AddChild(page);
    page->SetProject(m_project);
    page->SetText("<img src=\"tall.png\">");
    page->SetBaseFolder(pages);
    ASSERT_TRUE(page->OnNewDocument());
    ASSERT_TRUE(Show(page));
    auto* view = ViewOf<pmHTMLView>(page);
    ASSERT_NE(nullptr, view);
    wxHtmlWindow* html = view->GetHtmlWindow();
    EXPECT_EQ(wxFileSystem::FileNameToURL(wxFileName::DirName(pages)),
              html->GetParser()->GetFS()->GetPath());
    EXPECT_GE(html->GetInternalRepresentation()->GetHeight(), 120) << "the image was found";
    EXPECT_EQ(cwd, wxGetCwd());

    // A page held only in memory keeps its text through closing and
    // showing again: it never goes blank.
    ASSERT_TRUE(Close(page));
    EXPECT_EQ("<img src=\"tall.png\">", page->GetText());

    auto* plain = AddNew<pmHTMLDocument>("Plain");
    plain->SetText("<img src=\"tall.png\">");
    ASSERT_TRUE(Show(plain));
    html = ViewOf<pmHTMLView>(plain)->GetHtmlWindow();
    EXPECT_TRUE(html->GetParser()->GetFS()->GetPath().empty());
    EXPECT_LT(html->GetInternalRepresentation()->GetHeight(), 120);
    EXPECT_EQ(cwd, wxGetCwd());

    ASSERT_TRUE(Show(page));
    html = ViewOf<pmHTMLView>(page)->GetHtmlWindow();
    EXPECT_EQ("<img src=\"tall.png\">", page->GetText());
    EXPECT_GE(html->GetInternalRepresentation()->GetHeight(), 120);
}

class ShortcutViews : public NoteViews
{
protected:
    pmShortcutDocument* AddShortcut(const wxString& title, const wxString& target,
                                    const wxString& description = wxEmptyString)
    {
        auto* shortcut = new pmShortcutDocument(title, description);
        m_project->GetRootDocument()->AddChild(shortcut);
        shortcut->SetProject(m_project);
        shortcut->SetTarget(target);
        return shortcut;
    }

    pmShortcutPanel* ShowForm(pmShortcutDocument* shortcut)
    {
        EXPECT_TRUE(Show(shortcut));
        auto* view = ViewOf<pmShortcutView>(shortcut);
        return view ? view->GetPanel() : nullptr;
    }

    static bool LaunchEnabled(pmShortcutPanel* panel)
    {
        wxUpdateUIEvent event(pmShortcutPanel::ID_LAUNCH);
        event.SetEventObject(panel);
        panel->GetEventHandler()->ProcessEvent(event);
        return event.GetSetEnabled() && event.GetEnabled();
    }
};

// Typing into the form marks the shortcut modified; closing gives both
// boxes back; Launch hands the location to the opener as ONE path in the
// data folder, whatever it holds, and nothing runs.
TEST_F(ShortcutViews, FormRoundTripsAndLaunchesOnePath)
{
    auto* shortcut = AddShortcut("Readme", "docs/readme.txt", "Read <me>");
    m_project->SetModified(false);
    pmShortcutPanel* panel = ShowForm(shortcut);
    ASSERT_NE(nullptr, panel);
    EXPECT_EQ("docs/readme.txt", panel->GetLocationCtrl()->GetValue());
    EXPECT_EQ("Read <me>", panel->GetDescriptionCtrl()->GetValue());
    EXPECT_FALSE(shortcut->IsModified());
    EXPECT_TRUE(LaunchEnabled(panel));

    SendChar(panel->GetDescriptionCtrl(), 'a');
    EXPECT_TRUE(shortcut->IsModified());
    EXPECT_TRUE(m_project->IsModified());
    const wxString hostile = "x; touch pwned $(touch pwned2)";
    panel->GetLocationCtrl()->SetValue(hostile);
    panel->GetDescriptionCtrl()->SetValue("Not a command");
    {
        fwtest::RecordingLauncher launcher;
        SendCommand(panel, wxEVT_BUTTON, pmShortcutPanel::ID_LAUNCH);
        ASSERT_EQ(1u, launcher.m_documents.size());
        EXPECT_EQ(m_project->GetDataFolder() + "/" + hostile, launcher.m_documents[0]);
        EXPECT_TRUE(launcher.m_commands.empty());
        EXPECT_TRUE(launcher.m_urls.empty());
    }
    EXPECT_FALSE(wxFileName::Exists("pwned"));
    EXPECT_FALSE(wxFileName::Exists(m_project->GetDataFolder() + "/pwned"));

    ASSERT_TRUE(Close(shortcut));
    EXPECT_EQ(hostile, shortcut->GetFilename());
    EXPECT_EQ("Not a command", shortcut->GetDescription());
    EXPECT_FALSE(shortcut->IsModified());

    panel = ShowForm(shortcut);
    EXPECT_EQ(hostile, panel->GetLocationCtrl()->GetValue());
    EXPECT_EQ("Not a command", panel->GetDescriptionCtrl()->GetValue());
    panel->GetLocationCtrl()->SetValue(wxEmptyString);
    EXPECT_FALSE(LaunchEnabled(panel)) << "nothing to launch";
    {
        fwtest::RecordingLauncher launcher;
        SendCommand(panel, wxEVT_BUTTON, pmShortcutPanel::ID_LAUNCH);
        EXPECT_TRUE(launcher.m_documents.empty());
    }
}

// Browse stores a file inside the data folder relative to it, with "/",
// and one elsewhere as it is; a shortcut titled "Untitled" (or after its
// old target) takes the new target's name, one the user titled keeps it.
TEST_F(ShortcutViews, BrowseStoresTheTargetAndRetitlesOnlyDefaultTitles)
{
    const wxString data = m_project->GetDataFolder();
    struct Case
    {
        const char* title;
        const char* before;
        wxString chosen;
        const char* stored;
        const char* titleAfter;
        wxString folder;   // where the dialog starts
    } cases[] = {
        {"Untitled", "", data + "/tools/run me.sh", "tools/run me.sh", "run me.sh", data},
        {"Readme", "", "/usr/bin/env", "/usr/bin/env", "Readme", data},
        {"old.txt", "old.txt", data + "/new.txt", "new.txt", "new.txt", data},
        {"Mine", "sub/old.txt", data + "/new.txt", "new.txt", "Mine", data + "/sub"},
    };
    for (const Case& c : cases)
    {
        auto* shortcut = AddShortcut(c.title, c.before);
        pmShortcutPanel* panel = ShowForm(shortcut);
        ASSERT_NE(nullptr, panel);
        m_project->SetModified(false);
        FileChoice choice(c.chosen);
        SendCommand(panel, wxEVT_BUTTON, pmShortcutPanel::ID_BROWSE);
        EXPECT_EQ("Choose an application or document", choice.m_message) << c.title;
        EXPECT_EQ("Program files (*.exe)|*.exe|All files (*)|*", choice.m_wildcard);
        EXPECT_EQ(c.folder, choice.m_folder) << c.title;
        EXPECT_EQ(wxFileName(c.before).GetFullName(), choice.m_file) << c.title;
        EXPECT_EQ(c.stored, panel->GetLocationCtrl()->GetValue()) << c.title;
        EXPECT_EQ(c.titleAfter, shortcut->GetTitle()) << c.title;
        EXPECT_EQ(c.titleAfter,
                  ContainerOf(shortcut->GetView())->GetHeader()->GetTitle()) << c.title;
        EXPECT_TRUE(shortcut->IsModified()) << c.title;
        EXPECT_TRUE(m_project->IsModified()) << c.title;
        ASSERT_TRUE(Close(shortcut));
        EXPECT_EQ(c.stored, shortcut->GetFilename()) << c.title;
    }
}

// Of the files dropped on the form only the first is taken, as dropped.
TEST_F(ShortcutViews, DroppingFilesTakesTheFirst)
{
    auto* shortcut = AddShortcut("Drop", "");
    pmShortcutPanel* panel = ShowForm(shortcut);
    ASSERT_NE(nullptr, panel);
    for (wxWindow* target : {static_cast<wxWindow*>(panel),
                             static_cast<wxWindow*>(panel->GetLocationCtrl()),
                             static_cast<wxWindow*>(panel->GetDescriptionCtrl())})
    {
        panel->GetLocationCtrl()->ChangeValue(wxEmptyString);
        shortcut->SetModified(false);
        auto* drop = dynamic_cast<wxFileDropTarget*>(target->GetDropTarget());
        ASSERT_NE(nullptr, drop);
        wxArrayString files;
        files.Add("/opt/first.lnk");
        files.Add("/opt/second");
        files.Add("/opt/third");
        EXPECT_TRUE(drop->OnDropFiles(0, 0, files));
        EXPECT_EQ("/opt/first.lnk", panel->GetLocationCtrl()->GetValue());
        EXPECT_TRUE(shortcut->IsModified());
        EXPECT_TRUE(drop->OnDropFiles(0, 0, wxArrayString()));
        EXPECT_EQ("/opt/first.lnk", panel->GetLocationCtrl()->GetValue());
    }
    ASSERT_TRUE(Close(shortcut));
    EXPECT_EQ("/opt/first.lnk", shortcut->GetFilename());
}

// The application's templates name the view classes: each kind has its own.
TEST(NoteViewClasses, EachKindNamesItsView)
{
    struct Case
    {
        wxClassInfo* document;
        const char* view;
    } cases[] = {
        {wxCLASSINFO(pmHTMLDocument), "pmHTMLView"},
        {wxCLASSINFO(pmHTMLDocumentNonPersistent), "pmHTMLView"},
        {wxCLASSINFO(pmTextNoteDocument), "pmTextNoteView"},
        {wxCLASSINFO(pmTextFolderDocument), "pmTextFolderView"},
        {wxCLASSINFO(pmShortcutDocument), "pmShortcutView"},
        {wxCLASSINFO(pmHTMLFolderDocument), "pmHTMLFolderView"},
        {wxCLASSINFO(pmDocument), nullptr},
    };
    for (const Case& c : cases)
    {
        wxClassInfo* view = pmGetNoteViewClass(c.document);
        EXPECT_EQ(c.view ? wxClassInfo::FindClass(c.view) : nullptr, view)
            << c.document->GetClassName();
        if (view)
        {
            pmView* made = static_cast<pmView*>(view->CreateObject());
            EXPECT_NE(nullptr, made);
            delete made;
        }
    }
}

}  // namespace
