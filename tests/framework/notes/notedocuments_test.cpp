// The note documents: HTML pages, text notes, text folders and shortcuts,
// their own files in the data folder and their values in the project file.
#include "framework/fwfixture.h"

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

#include "framework/notes/notedocuments.h"
#include "support/launchrecorder.h"
#include "support/pythonsupport.h"

namespace
{
using fwtest::ReadBytes;
using fwtest::WriteBytes;

// The note kinds as the application registers them.
class NoteDocuments : public fwtest::FrameworkTest
{
protected:
    void SetUp() override
    {
        FrameworkTest::SetUp();
        struct Kind
        {
            wxClassInfo* info;
            const char* type;
            const char* extension;
        };
        for (const Kind& kind : {Kind{wxCLASSINFO(pmHTMLDocument), "html-document", "htn"},
                                 Kind{wxCLASSINFO(pmHTMLDocumentNonPersistent), "html-document", ""},
                                 Kind{wxCLASSINFO(pmTextNoteDocument), "text-document", "txt"},
                                 Kind{wxCLASSINFO(pmShortcutDocument), "shortcut-document", "sct"}})
            m_manager->AddTemplate(new pmDocumentTemplate(kind.info, nullptr, kind.type, kind.type,
                                                          kind.extension, true));
    }

    template <class T>
    T* AddNew(pmDocument* parent, const wxString& title)
    {
        T* document = new T(title);
        parent->AddChild(document);
        document->SetProject(parent->GetProject());
        EXPECT_TRUE(document->OnNewDocument());
        return document;
    }

    pmProject* SaveAndReopen(pmProject* project)
    {
        EXPECT_TRUE(project->SaveAllDocuments(false));
        project->SetModified(true);
        EXPECT_TRUE(project->Save());
        const wxString path = project->GetFilename();
        project->SetModified(false);
        delete project;
        return m_manager->OpenProject(path, false);
    }
};

std::string Record(const std::string& name, const std::string& value)
{
    auto u32 = [](size_t n) {
        std::string out;
        for (int i = 0; i < 4; ++i)
            out += char((n >> (8 * i)) & 0xFF);
        return out;
    };
    return u32(name.size()) + name + u32(3) + u32(value.size()) + value;
}

// A chooser of files that answers with a path, and Yes/No questions with No.
class FileChooser : public fwtest::ScriptedAnswerer
{
public:
    explicit FileChooser(const wxString& path) : m_path(path) {}
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString& wildcard) override
    {
        m_message = message;
        return m_path;
    }
    wxString m_path, m_message;
};
}  // namespace

TEST_F(NoteDocuments, HtmlPageFileHoldsItsRecordsInOrderAndReadsBack)
{
    pmProject* project = MakeProject();
    project->SetNameCounter(6);
    auto* page = AddNew<pmHTMLDocument>(project->GetRootDocument(), "Notes");
    EXPECT_EQ("doc-0007.htn", page->GetFilename());
    EXPECT_TRUE(wxFileName::FileExists(page->GetFullPath())) << "written at creation";

    page->Load();
    page->SetText(wxString::FromUTF8("<p>\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97</p>"));
    page->SetBaseFolder("/opt/pages");
    page->SetModified(true);
    ASSERT_TRUE(page->Save());
    EXPECT_FALSE(page->IsLoaded()) << "the content lives in the file after a save";
    EXPECT_TRUE(page->GetText().empty());

    // Python reads the records as the format says: little-endian lengths
    // and kinds, UTF-8 strings.
    fwtest::RunResult read = fwtest::RunPython(
        "import struct,sys\n"
        "b=open(sys.argv[1],'rb').read(); p=0; out=[]\n"
        "def s():\n"
        "  global p\n"
        "  n=struct.unpack_from('<I',b,p)[0]; p+=4; v=b[p:p+n].decode('utf-8'); p+=n; return v\n"
        "while p<len(b):\n"
        "  name=s(); kind=struct.unpack_from('<I',b,p)[0]; p+=4; assert kind==3; out.append(name+'='+s())\n"
        "print('|'.join(out))\n",
        fwtest::ShellQuote(page->GetFullPath().ToStdString()));
    ASSERT_EQ(0, read.exitCode) << read.output;
    EXPECT_EQ("encoding=utf8|text=<p>\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97</p>|type=html-document|"
              "cwd=/opt/pages|END=END\n",
              read.output);

    ASSERT_TRUE(page->Load());
    EXPECT_EQ(wxString::FromUTF8("<p>\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97</p>"), page->GetText());
    EXPECT_EQ("/opt/pages", page->GetBaseFolder());
}

// Files written by hand: older ones without an "encoding" record, and cut
// or damaged ones, which keep what came before the damage.
TEST_F(NoteDocuments, HtmlPageReadsOlderAndDamagedFiles)
{
    pmProject* project = MakeProject();
    auto* page = AddNew<pmHTMLDocument>(project->GetRootDocument(), "Notes");
    const std::string whole = Record("text", "caf\xE9") + Record("cwd", "/x") + Record("END", "END");
    const std::string huge = std::string("\x04\x00\x00\x00", 4) + "text" +
                             std::string("\x03\x00\x00\x00", 4) + std::string("\xF0\xFF\xFF\x7F", 4) +
                             "abc";
    struct Case
    {
        const char* what;
        std::string bytes;
        const char* text;
        const char* folder;
    } cases[] = {
        {"ISO-8859-1 before any encoding record", whole, "caf\xC3\xA9", "/x"},
        {"UTF-8 after the record",
         Record("encoding", "utf8") + Record("text", "caf\xC3\xA9") + Record("END", "END"),
         "caf\xC3\xA9", ""},
        {"cut inside the second record", whole.substr(0, whole.size() - 20), "caf\xC3\xA9", ""},
        {"a length past the end", Record("cwd", "/y") + huge, "", "/y"},
        {"an unknown record kind", Record("text", "a") + std::string("\x01\x00\x00\x00q\x09\x00\x00\x00", 9),
         "a", ""},
        {"an empty file", "", "", ""},
    };
    for (const Case& c : cases)
    {
        WriteBytes(page->GetFullPath(), c.bytes);
        page->SetText("stale");
        page->SetBaseFolder(wxEmptyString);
        ASSERT_TRUE(page->Load()) << c.what;
        EXPECT_EQ(wxString::FromUTF8(c.text), page->GetText()) << c.what;
        EXPECT_EQ(wxString(c.folder), page->GetBaseFolder()) << c.what;
    }
}

// A page held in memory never gets a file, and keeps its text through
// saves, searches and exports: there is nothing to read it back from.
TEST_F(NoteDocuments, PageWithoutFileKeepsItsText)
{
    pmProject* project = MakeProject();
    auto* folder = new pmHTMLDocumentNonPersistent("Windows");
    project->GetRootDocument()->AddChild(folder);
    folder->SetProject(project);
    folder->SetText("<b>Windows</b>");
    ASSERT_TRUE(folder->OnNewDocument());
    EXPECT_TRUE(folder->GetFilename().empty());
    ASSERT_TRUE(folder->Save());
    EXPECT_EQ(3, folder->FindText("windows", 0, pmSEARCH_ALWAYS | pmSEARCH_IGNORE_CASE));
    wxStringOutputStream out;
    wxTextOutputStream text(out);
    folder->WriteHTMLBody(text, false);
    EXPECT_NE(wxString::npos, out.GetString().find("<b>Windows</b>"));
    EXPECT_EQ("<b>Windows</b>", folder->GetText());
    wxArrayString files;
    wxDir::GetAllFiles(project->GetDataFolder(), &files);
    for (const wxString& file : files)
        EXPECT_FALSE(file.EndsWith(".htn")) << file;
}

// A text note, a text folder holding a shortcut and a note: their files
// and project values survive a save and a reopen, and a second save writes
// the same project file.
TEST_F(NoteDocuments, NotesAndTextFolderSurviveReopening)
{
    pmProject* project = MakeProject();
    pmDocument* root = project->GetRootDocument();
    auto* info = AddNew<pmHTMLDocument>(root, "About");
    info->Load();
    info->SetText("<h1>About</h1>");
    info->SetModified(true);

    auto* note = AddNew<pmTextNoteDocument>(root, "Todo");
    EXPECT_TRUE(note->GetFilename().StartsWith("doc-"));
    EXPECT_TRUE(note->GetFilename().EndsWith(".txt"));
    note->Load();
    note->SetText(wxString::FromUTF8("\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97"));
    note->SetInsertionPoint(3);
    note->GetFont().m_faceName = "Courier";
    note->SetModified(true);

    auto* folder = AddNew<pmTextFolderDocument>(root, "Links");
    EXPECT_TRUE(folder->GetFilename().EndsWith(".fol"));
    folder->Load();
    folder->SetText("folder text");
    folder->SetModified(true);
    auto* shortcut = new pmShortcutDocument("Readme", "Read <me> & more");
    folder->AddChild(shortcut);
    shortcut->SetProject(project);
    shortcut->SetTarget("docs/readme.txt");
    AddNew<pmTextNoteDocument>(folder, "Inner");

    pmProject* again = SaveAndReopen(project);
    ASSERT_NE(nullptr, again);
    const std::string first = ReadBytes(again->GetFilename());
    auto* note2 = wxDynamicCast(again->FindDocument("Todo", true), pmTextNoteDocument);
    ASSERT_NE(nullptr, note2);
    EXPECT_EQ("Courier", note2->GetFont().m_faceName);
    EXPECT_EQ(3, note2->GetInsertionPoint());
    EXPECT_EQ("\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97", ReadBytes(note2->GetFullPath()))
        << "UTF-8 without a byte-order mark";
    ASSERT_TRUE(note2->Load());
    EXPECT_EQ(wxString::FromUTF8("\xE2\x82\xAC \xE6\xBC\xA2\xE5\xAD\x97"), note2->GetText());

    auto* folder2 = wxDynamicCast(again->FindDocument("Links", true), pmTextFolderDocument);
    ASSERT_NE(nullptr, folder2);
    ASSERT_EQ(2u, folder2->GetChildren().size());
    EXPECT_EQ("folder text", ReadBytes(folder2->GetFullPath()));
    auto* shortcut2 = wxDynamicCast(folder2->GetChildren()[0], pmShortcutDocument);
    ASSERT_NE(nullptr, shortcut2);
    EXPECT_EQ("docs/readme.txt", shortcut2->GetFilename());
    EXPECT_EQ("Read <me> & more", shortcut2->GetDescription());
    auto* info2 = wxDynamicCast(again->FindDocument("About", true), pmHTMLDocument);
    ASSERT_NE(nullptr, info2);
    ASSERT_TRUE(info2->Load());
    EXPECT_EQ("<h1>About</h1>", info2->GetText());

    // Saving again writes the same bytes.
    ASSERT_TRUE(again->SaveAllDocuments(false));
    again->SetModified(true);
    ASSERT_TRUE(again->Save());
    EXPECT_EQ(first, ReadBytes(again->GetFilename()));
}

TEST_F(NoteDocuments, TextNoteReadsOtherEncodingsQuietly)
{
    pmProject* project = MakeProject();
    auto* note = AddNew<pmTextNoteDocument>(project->GetRootDocument(), "Old");
    WriteBytes(note->GetFullPath(), "na\xEFve caf\xE9");   // windows-1252, not UTF-8
    fwtest::LogCapture log;
    note->SetLoaded(false);
    ASSERT_TRUE(note->Load());
    EXPECT_EQ(wxString::FromUTF8("na\xC3\xAFve caf\xC3\xA9"), note->GetText());
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();
}

// A failed write offers Retry, Continue and Cancel; going on keeps the text
// in memory and the note modified, so a later save can still write it.
TEST_F(NoteDocuments, FailedNoteSaveKeepsTheContent)
{
    pmProject* project = MakeProject();
    auto* note = AddNew<pmTextNoteDocument>(project->GetRootDocument(), "Lost?");
    note->Load();
    note->SetText("precious");
    note->SetModified(true);
    // A file name under a regular file cannot be written, even as root.
    WriteBytes(m_dir.File("blocker"), "x");
    note->SetFilename(m_dir.File("blocker") + "/note.txt");
    {
        fwtest::ScriptedAnswerer answers({}, wxNO);
        fwtest::LogCapture log;
        // The project's save goes on (the project manager's No: continue).
        EXPECT_TRUE(project->SaveAllDocuments(false));
    }
    EXPECT_TRUE(note->IsLoaded());
    EXPECT_TRUE(note->IsModified());
    EXPECT_EQ("precious", note->GetText());
    // Once the file can be written, the next save writes it.
    note->SetFilename("note.txt");
    EXPECT_TRUE(project->SaveAllDocuments(false));
    EXPECT_EQ("precious", ReadBytes(project->GetDataFolder() + "/note.txt"));
    EXPECT_FALSE(note->IsModified());
    wxArrayString files;
    wxDir::GetAllFiles(m_dir.Path(), &files);
    for (const wxString& file : files)
        EXPECT_FALSE(file.EndsWith(".tmp")) << file;
}

// Nothing a project file holds is ever run as a command line: the target
// is handed over as one path, from the data folder.
TEST_F(NoteDocuments, ShortcutLaunchesOnePathAndStoresRelativeTargets)
{
    pmProject* project = MakeProject();
    auto* shortcut = new pmShortcutDocument("Untitled");
    project->GetRootDocument()->AddChild(shortcut);
    shortcut->SetProject(project);
    const wxString hostile = "x; touch pwned $(touch pwned2)";
    shortcut->SetTarget(hostile);
    {
        fwtest::RecordingLauncher launcher;
        shortcut->Launch();
        ASSERT_EQ(1u, launcher.m_documents.size());
        EXPECT_EQ(project->GetDataFolder() + "/" + hostile, launcher.m_documents[0]);
        EXPECT_TRUE(launcher.m_commands.empty());
    }
    EXPECT_FALSE(wxFileName::Exists("pwned"));
    EXPECT_FALSE(wxFileName::Exists(project->GetDataFolder() + "/pwned"));

    const wxString inside = project->GetDataFolder() + "/tools/run me.sh";
    EXPECT_EQ("tools/run me.sh", shortcut->MakeStoredTarget(inside));
    EXPECT_EQ("/usr/bin/env", shortcut->MakeStoredTarget("/usr/bin/env"));

    // A new shortcut asks for its target; cancelling cancels the creation.
    {
        FileChooser chooser(inside);
        auto* fresh = new pmShortcutDocument("Untitled");
        project->GetRootDocument()->AddChild(fresh);
        fresh->SetProject(project);
        ASSERT_TRUE(fresh->OnNewDocument());
        EXPECT_EQ("Choose an existing file", chooser.m_message);
        EXPECT_EQ("tools/run me.sh", fresh->GetFilename());
    }
    {
        FileChooser cancel(wxEmptyString);
        pmShortcutDocument fresh("Untitled");
        fresh.SetProject(project);
        EXPECT_FALSE(fresh.OnNewDocument());
    }

    // The export escapes what the project file holds.
    auto* odd = new pmShortcutDocument("a<b", "c & \"d\"");
    project->GetRootDocument()->AddChild(odd);
    odd->SetProject(project);
    odd->SetTarget("x\"><script>");
    wxStringOutputStream out;
    wxTextOutputStream text(out);
    odd->WriteHTMLBody(text, false);
    const wxString html = out.GetString();
    EXPECT_EQ(wxString::npos, html.find("<script>")) << html;
    EXPECT_EQ(wxString::npos, html.find("a<b")) << html;
    EXPECT_NE(wxString::npos, html.find("href=\"x&quot;&gt;&lt;script&gt;\" target=\"_new\">")) << html;
    EXPECT_NE(wxString::npos, html.find("c &amp; \"d\"<P>")) << html;
}
