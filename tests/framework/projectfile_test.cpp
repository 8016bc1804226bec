// The XML project file: its exact bytes, round trips, encodings and the
// failures that must not lose data.
#include "fwfixture.h"

#include "framework/unknowndocument.h"

#include "framework/projectfile.h"
#include "framework/projectreader.h"
#include "framework/rootdocuments.h"
#include "framework/xmlindex.h"

#include <wx/filename.h>

#include <csignal>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace fwtest;

namespace
{
std::string Lines(const std::vector<std::string>& lines)
{
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i)
        out += lines[i] + (i + 1 < lines.size() ? "\r\n" : "");
    return out;
}

std::string RootValues(const std::string& indent)
{
    return Lines({indent + "<string name=\"title\">\"Projects\"</string>",
                  indent + "<string name=\"type\">\"root-document\"</string>",
                  indent + "<string name=\"filename\">\"\"</string>",
                  indent + "<string name=\"icon-name\">\"project\"</string>",
                  indent + "<long name=\"is-transient\">1</long>",
                  indent + "<long name=\"owns-file\">1</long>",
                  indent + "<long name=\"title-mode\">0</long>",
                  indent + "<long name=\"locked\">1</long>"});
}

bool XmllintAccepts(const wxString& path, std::string* output = nullptr)
{
    RunResult r = RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str())));
    if (output)
        *output = r.output;
    return r.exitCode == 0;
}

// A project read back from a file into a fresh project object.
pmProject* Reload(const wxString& path)
{
    pmProject* project = new pmProject(pmGetProjectManager(), true);
    EXPECT_TRUE(project->ReadXML(path));
    return project;
}
}  // namespace

class ProjectFile : public FrameworkTest
{
};

TEST_F(ProjectFile, IsWrittenByteForByteInTheDocumentedLayout)
{
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Demo"));
    project->SetAuthor(wxT("Ann"));
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("First"));
    note->SetFilename(wxT("note0001.txt"));
    note->SetCreated(wxDateTime(7, wxDateTime::Mar, 2011));
    note->m_text = wxT("it's");
    note->m_scale = 0.5;
    wxString path = m_dir.File(wxT("layout.fwp"));
    ASSERT_TRUE(project->WriteXML(path));

    std::string expected = Lines({
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">",
        "  <header>",
        "    <string name=\"author\">\"Ann\"</string>",
        "    <string name=\"description\">\"\"</string>",
        "    <string name=\"html_path\">\"\"</string>",
        "    <long name=\"name_counter\">0</long>",
        "    <string name=\"title\">\"Demo\"</string>",
        "  </header>",
        "  <data>",
        "    <document>",
        "      <string name=\"title\">\"\"</string>",
        "      <string name=\"type\">\"data-document\"</string>",
        "      <string name=\"filename\">\"\"</string>",
        "      <string name=\"icon-name\">\"\"</string>",
        "      <long name=\"is-transient\">0</long>",
        "      <long name=\"owns-file\">1</long>",
        "      <long name=\"title-mode\">0</long>",
        "      <long name=\"locked\">0</long>",
        "    </document>",
        "  </data>",
        "",
        "  <documents>",
        "    <document>",
        RootValues("      "),
        "      <document>",
        "        <string name=\"title\">\"First\"</string>",
        "        <string name=\"type\">\"note-document\"</string>",
        "        <string name=\"filename\">\"note0001.txt\"</string>",
        "        <string name=\"icon-name\">\"\"</string>",
        "        <long name=\"is-transient\">0</long>",
        "        <long name=\"owns-file\">1</long>",
        "        <long name=\"title-mode\">0</long>",
        "        <long name=\"locked\">0</long>",
        "        <string name=\"created\">\"7/3/2011\"</string>",
        "        <string name=\"text\">\"it's\"</string>",
        "        <double name=\"scale\">0.5</double>",
        "        <bool name=\"flag\">0</bool>",
        "      </document>",
        "    </document>",
        "  </documents>",
        "",
        "</brackwell-project>",
        ""});
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_TRUE(XmllintAccepts(path));
}

TEST_F(ProjectFile, SavingWhatWasLoadedGivesTheSameBytes)
{
    struct Case
    {
        const char* name;
        wxString encoding;
        wxString title;
        wxString description;
        wxString text;
    };
    const Case cases[] = {
        {"plain", wxEmptyString, wxT("Demo"), wxEmptyString, wxT("x")},
        {"markup characters", wxT("<System>"), wxT("\"Tom & Jerry\" <a> 'b'"),
         wxT("line one\nline \"two\"\n\nline four"), wxT("\"quoted\"")},
        {"latin-1", wxT("iso-8859-1"), wxString::FromUTF8("Caf\xC3\xA9 \xC3\x9C" "ber"),
         wxString::FromUTF8("na\xC3\xAFve\nr\xC3\xA9sum\xC3\xA9"), wxString::FromUTF8("\xC2\xB5")},
        {"windows-1252", wxT("windows-1252"), wxString::FromUTF8("\xE2\x82\xAC 5 \xE2\x80\x93 cheap"),
         wxT("x"), wxString::FromUTF8("\xC5\x93")},
        {"multi-byte shift_jis", wxT("shift_jis"), wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC \xEF\xBD\xB1"),
         wxString::FromUTF8("\xE8\xA1\xA8\n\xE3\x83\x86"), wxString::FromUTF8("\xE5\x80\xA4")},
        {"utf-8 beyond latin", wxT("UTF-8"), wxString::FromUTF8("\xE2\x82\xAC \xE6\x97\xA5 \xF0\x9F\x98\x80"),
         wxT("a\tb"), wxString::FromUTF8("\xCE\xA9")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        pmProject* project = MakeProject(wxString::FromUTF8(c.name) + wxT(".fwp"));
        project->SetEncoding(c.encoding);
        project->SetTitle(c.title);
        project->SetDescription(c.description);
        NoteDocument* folder = AddNote(project->GetRootDocument(), c.title);
        NoteDocument* note = AddNote(folder, wxT("child"));
        note->m_text = c.text;
        note->m_flag = true;
        note->m_scale = 1.0 / 3.0;
        AddNote(note, wxT("grandchild"));
        wxString first = m_dir.File(wxT("first.fwp"));
        wxString second = m_dir.File(wxT("second.fwp"));
        ASSERT_TRUE(project->WriteXML(first));
        std::string lint;
        EXPECT_TRUE(XmllintAccepts(first, &lint)) << lint;

        pmProject* loaded = Reload(first);
        loaded->SetEncoding(c.encoding);
        EXPECT_EQ(loaded->GetTitle(), c.title);
        EXPECT_EQ(loaded->GetDescription(), c.description);
        ASSERT_EQ(loaded->GetRootDocument()->GetChildren().size(), 1u);
        pmDocument* loadedFolder = loaded->GetRootDocument()->GetChildren()[0];
        ASSERT_EQ(loadedFolder->GetChildren().size(), 1u);
        NoteDocument* loadedNote = wxDynamicCast(loadedFolder->GetChildren()[0], NoteDocument);
        ASSERT_NE(loadedNote, nullptr);
        EXPECT_EQ(loadedNote->m_text, c.text);
        EXPECT_EQ(loadedNote->m_scale, 1.0 / 3.0);
        EXPECT_TRUE(loadedNote->m_flag);
        EXPECT_EQ(loadedNote->GetParent(), loadedFolder);
        EXPECT_EQ(loadedNote->GetProject(), loaded);
        ASSERT_EQ(loadedNote->GetChildren().size(), 1u);
        EXPECT_EQ(loadedNote->GetChildren()[0]->GetTitle(), wxT("grandchild"));

        ASSERT_TRUE(loaded->WriteXML(second));
        EXPECT_EQ(ReadBytes(first), ReadBytes(second));
        delete loaded;
    }
}

TEST_F(ProjectFile, AnEightBitEncodingIsDeclaredAndUsedForTheTexts)
{
    pmProject* project = MakeProject();
    project->SetEncoding(wxT("iso-8859-1"));
    project->SetTitle(wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F" "e"));
    wxString path = m_dir.File(wxT("latin.fwp"));
    ASSERT_TRUE(project->WriteXML(path));
    std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.rfind("<?xml version=\"1.0\" encoding=\"iso-8859-1\"?>\r\n<brackwell-project ", 0), 0u);
    EXPECT_NE(bytes.find("<string name=\"title\">\"Gr\xFC\xDF" "e\"</string>"), std::string::npos);
    // The outside converter agrees that the file is Latin-1 text.
    RunResult r = RunCommand("iconv -f ISO-8859-1 -t UTF-8 " + ShellQuote(std::string(path.utf8_str())));
    ASSERT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("Gr\xC3\xBC\xC3\x9F" "e"), std::string::npos);
    int kind = -1;
    EXPECT_EQ(project->IsXMLProjectFile(path, &kind), 2);
    EXPECT_EQ(kind, 2);
}

TEST_F(ProjectFile, TextTheEncodingCannotHoldFailsTheSaveAndKeepsTheOldFile)
{
    pmProject* project = MakeProject();
    project->SetTitle(wxT("Old"));
    ASSERT_TRUE(project->SaveFile(project->GetFilename(), true, true));
    std::string before = ReadBytes(project->GetFilename());

    project->SetEncoding(wxT("iso-8859-1"));
    project->SetTitle(wxString::FromUTF8("Price in \xE2\x82\xAC"));
    LogCapture log;
    EXPECT_FALSE(project->SaveFile(project->GetFilename(), true, true));
    EXPECT_TRUE(log.Contains(wxT("iso-8859-1"))) << log.Dump();
    EXPECT_EQ(ReadBytes(project->GetFilename()), before);
    EXPECT_FALSE(wxFileName::FileExists(project->GetFilename() + wxT(".tmp")));
}

namespace
{
// Limits the size of files this process may write, as a full disk would.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        m_oldHandler = signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_old);
        struct rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        signal(SIGXFSZ, m_oldHandler);
    }

private:
    struct rlimit m_old;
    void (*m_oldHandler)(int);
};
}  // namespace

TEST_F(ProjectFile, AWriteErrorFailsTheSaveAndKeepsTheOldFile)
{
    pmProject* project = MakeProject();
    ASSERT_TRUE(project->SaveFile(project->GetFilename(), true, true));
    std::string before = ReadBytes(project->GetFilename());
    for (int i = 0; i < 3000; ++i)
        AddNote(project->GetRootDocument(), wxString::Format(wxT("note %d"), i));
    LogCapture log;
    {
        FileSizeLimit limit(64 * 1024);
        EXPECT_FALSE(project->WriteXML(m_dir.File(wxT("direct.fwp"))));
        EXPECT_FALSE(project->SaveFile(project->GetFilename(), true, true));
    }
    EXPECT_EQ(ReadBytes(project->GetFilename()), before);
    EXPECT_TRUE(log.Contains(wxT("disk"))) << log.Dump();
}

TEST_F(ProjectFile, DoublesReadBackExactly)
{
    const double values[] = {0.5, 0.1, 1.0 / 3.0, -2.25e-300, 1e300, 123456789.123456789,
                             std::numeric_limits<double>::max(), 0.0, 100.0};
    pmProject* project = MakeProject();
    for (double v : values)
    {
        NoteDocument* note = AddNote(project->GetRootDocument(), wxT("n"));
        note->m_scale = v;
    }
    wxString path = m_dir.File(wxT("doubles.fwp"));
    ASSERT_TRUE(project->WriteXML(path));
    std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find("<double name=\"scale\">0.5</double>"), std::string::npos);
    EXPECT_NE(bytes.find("<double name=\"scale\">100</double>"), std::string::npos);
    EXPECT_NE(bytes.find("<double name=\"scale\">1e+300</double>"), std::string::npos);
    pmProject* loaded = Reload(path);
    const pmDocumentList& notes = loaded->GetRootDocument()->GetChildren();
    ASSERT_EQ(notes.size(), sizeof(values) / sizeof(values[0]));
    for (size_t i = 0; i < notes.size(); ++i)
        EXPECT_EQ(wxDynamicCast(notes[i], NoteDocument)->m_scale, values[i]) << i;
    delete loaded;
}

TEST_F(ProjectFile, ControlCharactersAreEscapedAndComeBack)
{
    pmProject* project = MakeProject();
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("controls"));
    wxString text = wxT("bell\x07 esc\x1B nul-free \x01\x1F tab\t cr\r lf\n crlf\r\n end");
    note->m_text = text;
    wxString path = m_dir.File(wxT("controls.fwp"));
    ASSERT_TRUE(project->WriteXML(path));
    std::string bytes = ReadBytes(path);
    for (char c : std::string("\x07\x1B\x01\x1F"))
        EXPECT_EQ(bytes.find(c), std::string::npos) << int(c);
    std::string lint;
    EXPECT_TRUE(XmllintAccepts(path, &lint)) << lint;
    pmProject* loaded = Reload(path);
    ASSERT_EQ(loaded->GetRootDocument()->GetChildren().size(), 1u);
    EXPECT_EQ(wxDynamicCast(loaded->GetRootDocument()->GetChildren()[0], NoteDocument)->m_text, text);
    delete loaded;
}

namespace
{
class HeaderModule : public pmModule
{
public:
    HeaderModule(const wxString& prefix, std::vector<std::string>* taken, pmVariantArray values)
        : m_prefix(prefix), m_taken(taken), m_values(values) {}
    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    bool WriteProjectData(pmProject*, pmVariantArray& values) override
    {
        for (const wxVariant& v : m_values)
            values.Add(v);
        return true;
    }
    bool ReadProjectData(pmProject*, const wxVariant& value) override
    {
        if (!value.GetName().StartsWith(m_prefix))
            return false;
        m_taken->push_back(std::string(m_prefix.utf8_str()) + ":" +
                           std::string(value.GetName().utf8_str()));
        return true;
    }

private:
    wxString m_prefix;
    std::vector<std::string>* m_taken;
    pmVariantArray m_values;
};
}  // namespace

TEST_F(ProjectFile, HeaderValuesAreSortedWithoutRegardToCaseAndModulesTakeTheirOwn)
{
    std::vector<std::string> taken;
    pmVariantArray general, xrc;
    general.AddLong(wxT("Zeta"), 3);
    general.AddBool(wxT("Beta_flag"), true);
    xrc.AddString(wxT("xrc_filename"), wxT("demo.xrc"));
    // The module that takes every value is registered first, so the later
    // one stands before it and is asked first.
    pmModule::RegisterModule(new HeaderModule(wxT(""), &taken, general));
    pmModule::RegisterModule(new HeaderModule(wxT("x"), &taken, xrc));
    pmProject* project = MakeProject();
    wxString path = m_dir.File(wxT("header.fwp"));
    ASSERT_TRUE(project->WriteXML(path));
    std::string bytes = ReadBytes(path);
    std::string header = bytes.substr(0, bytes.find("</header>"));
    EXPECT_EQ(header.find("doc_count"), std::string::npos);
    std::vector<std::string> order = {"author", "Beta_flag", "description", "html_path",
                                      "name_counter", "title", "xrc_filename", "Zeta"};
    size_t last = 0;
    for (const std::string& name : order)
    {
        size_t at = header.find("name=\"" + name + "\"");
        ASSERT_NE(at, std::string::npos) << name;
        EXPECT_GT(at, last) << name;
        last = at;
    }
    pmProject* loaded = Reload(path);
    EXPECT_EQ(taken, (std::vector<std::string>{":Beta_flag", "x:xrc_filename", ":Zeta"}));
    delete loaded;
}

TEST_F(ProjectFile, ReadingKeepsUnknownKindsAndTurnsOldFoldersIntoTextFolders)
{
    wxString path = m_dir.File(wxT("kinds.fwp"));
    WriteBytes(path, Lines({
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<brackwell-project version=\"1.0.0.0\" xmlns=\"x\">",
        "  <header><string name=\"title\">\"T\"</string><long name=\"doc_count\">99</long>"
        "<string name=\"nobody\">\"dropped\"</string></header>",
        "  <documents>",
        "    <document><string name=\"title\">\"Root title\"</string>"
        "<string name=\"type\">\"root-document\"</string>",
        "      <document><string name=\"title\">\"Folder\"</string>"
        "<string name=\"type\">\"folder-document\"</string>",
        "        <document><string name=\"title\">\"Inside\"</string>"
        "<string name=\"type\">\"note-document\"</string>"
        "<string name=\"parent\">\"ignored\"</string><unknown name=\"u\">1</unknown></document>",
        "      </document>",
        "      <document><string name=\"title\">\"Alien\"</string>"
        "<string name=\"type\">\"no-such-kind\"</string>",
        "        <document><string name=\"title\">\"Lost\"</string>"
        "<string name=\"type\">\"note-document\"</string></document>",
        "      </document>",
        "      <document><string name=\"title\">\"No type\"</string></document>",
        "      <document><string name=\"title\">\"Last\"</string>"
        "<string name=\"type\">\"note-document\"</string><![CDATA[ignored]]></document>",
        "    </document>",
        "    <document><string name=\"title\">\"Second root is ignored\"</string></document>",
        "  </documents>",
        "</brackwell-project>", ""}));
    pmProject* project = Reload(path);
    EXPECT_EQ(project->GetTitle(), wxT("T"));
    EXPECT_EQ(project->GetRootDocument()->GetTitle(), wxT("Root title"));
    // Kinds without a template, and documents that name none, are kept
    // with their children.
    const pmDocumentList& top = project->GetRootDocument()->GetChildren();
    ASSERT_EQ(top.size(), 4u);
    EXPECT_EQ(top[0]->GetTypeName(), wxT("text-folder-document"));
    EXPECT_EQ(top[0]->GetClassInfo(), wxCLASSINFO(pmTextFolderDocument));
    ASSERT_EQ(top[0]->GetChildren().size(), 1u);
    EXPECT_EQ(top[0]->GetChildren()[0]->GetTitle(), wxT("Inside"));
    EXPECT_EQ(top[1]->GetClassInfo(), wxCLASSINFO(pmUnknownDocument));
    EXPECT_EQ(top[1]->GetTypeName(), wxT("no-such-kind"));
    ASSERT_EQ(top[1]->GetChildren().size(), 1u);
    EXPECT_EQ(top[1]->GetChildren()[0]->GetTitle(), wxT("Lost"));
    EXPECT_EQ(top[2]->GetClassInfo(), wxCLASSINFO(pmUnknownDocument));
    EXPECT_EQ(top[2]->GetTitle(), wxT("No type"));
    EXPECT_EQ(top[3]->GetTitle(), wxT("Last"));
    delete project;
}

TEST_F(ProjectFile, BrokenOrForeignFilesAreNotRead)
{
    struct Case
    {
        const char* name;
        std::string bytes;
    };
    const Case cases[] = {
        {"not well-formed", "<?xml version=\"1.0\"?>\n<brackwell-project><header></brackwell-project>"},
        {"another root", "<?xml version=\"1.0\"?>\n<other/>"},
        {"unknown encoding", "<?xml version=\"1.0\" encoding=\"no-such-set\"?>\n<brackwell-project/>"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString path = m_dir.File(wxT("broken.fwp"));
        WriteBytes(path, c.bytes);
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        EXPECT_FALSE(project.ReadXML(path));
    }
}

TEST_F(ProjectFile, FilesAreRecognisedByTheirFirstBytes)
{
    struct Case
    {
        const char* name;
        std::string bytes;
        int answer;
        int kind;
    };
    std::string late = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- a comment that pushes the root "
                       "element past the window -->\r\n<brackwell-project/>";
    const Case cases[] = {
        {"empty", "", 0, 0},
        {"one byte", "<", 0, 0},
        {"two bytes", "<?", 0, 0},
        {"record format", std::string("\x05\x00\x00\x00guide", 9), 1, 0},
        {"plain text", "hello, world", 0, 0},
        {"project", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<brackwell-project version=\"1.0.0.0\">", 2, 2},
        {"other xml", "<?xml version=\"1.0\"?><config><path/></config>", 2, 1},
        {"root past 80 bytes", late, 2, 2},
        {"UTF-8 mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?><brackwell-project/>", 2, 2},
        {"UTF-16 LE mark", std::string("\xFF\xFE<\0b\0r\0", 8), 2, 1},
        {"UTF-16 BE without mark", std::string("\0<\0?\0x\0m\0l\0?\0>\0<\0p\0/\0>", 22), 2, 1},
        {"no declaration", "<brackwell-project/>", 2, 2},
        {"blank lines first", "\n\r\n  \t<brackwell-project>", 2, 2},
        {"document type and instruction", "<!DOCTYPE a [<!ELEMENT a ANY>]><?pi x?><brackwell-project>", 2, 2},
        {"text before the root", "\n  x<brackwell-project/>", 0, 0},
        {"unclosed comment", "<?xml version=\"1.0\"?><!-- <brackwell-project/>", 0, 0},
        {"only a declaration", "<?xml version=\"1.0\"?>\n", 0, 0},
    };
    pmProject project(pmGetProjectManager(), false);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        wxString path = m_dir.File(wxT("probe.fwp"));
        WriteBytes(path, c.bytes);
        int kind = -1;
        EXPECT_EQ(project.IsXMLProjectFile(path, &kind), c.answer);
        EXPECT_EQ(kind, c.kind);
    }
    int kind = -1;
    EXPECT_EQ(project.IsXMLProjectFile(m_dir.File(wxT("missing.fwp")), &kind), 4);
    EXPECT_EQ(kind, 0);
}

TEST_F(ProjectFile, WellFormedStartsOpenAndBrokenOnesNameThePlace)
{
    // A project saved as usual, then given the starts an XML parser takes.
    pmProject* made = MakeProject(wxT("made.fwp"));
    AddNote(made->GetRootDocument(), wxT("Kept"));
    ASSERT_TRUE(made->WriteXML(made->GetFilename()));
    const std::string saved = ReadBytes(made->GetFilename());
    const std::string declaration = saved.substr(0, saved.find("?>") + 2);
    const std::string body = saved.substr(declaration.size());
    const wxString unicode = wxString::FromUTF8(saved.c_str());
    const wxCharBuffer le16 = unicode.mb_str(wxMBConvUTF16LE());
    const wxCharBuffer be16 = unicode.mb_str(wxMBConvUTF16BE());
    struct Open
    {
        const char* name;
        std::string bytes;
    };
    const Open opened[] = {
        {"UTF-8 mark", "\xEF\xBB\xBF" + saved},
        {"UTF-16 LE with mark", "\xFF\xFE" + std::string(le16.data(), le16.length())},
        {"UTF-16 BE with mark", "\xFE\xFF" + std::string(be16.data(), be16.length())},
        {"no declaration", body.substr(body.find('<'))},
        {"comment before the root", declaration + "\n<!-- made by hand, > and <tags> inside -->\n" + body},
        {"blank lines before the root", declaration + "\n\n\n\t \n" + body},
    };
    for (const Open& c : opened)
    {
        SCOPED_TRACE(c.name);
        const wxString path = m_dir.File(wxT("start.fwp"));
        WriteBytes(path, c.bytes);
        ScriptedAnswerer answers;
        LogCapture log;
        pmProject* project = m_manager->OpenProject(path, false);
        ASSERT_NE(project, nullptr) << log.Dump();
        EXPECT_TRUE(answers.Asked().empty());
        ASSERT_EQ(project->GetRootDocument()->GetChildren().size(), 1u);
        EXPECT_EQ(project->GetRootDocument()->GetChildren()[0]->GetTitle(), wxT("Kept"));
        EXPECT_EQ(c.bytes, ReadBytes(path));
        project->Close();
    }

    struct Refused
    {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const Refused refused[] = {
        {"text before the root", declaration + "\n\nnotes\n" + body, "text stands before the root element (line 3, byte"},
        {"unclosed comment", declaration + "\n<!-- " + body, "this comment is not closed (line 2, byte"},
        {"no root", declaration + "\n<!-- only this -->\n", "the file ends before its root element (line 3, byte"},
        // Closed, but past the limit: too long, not unclosed.
        {"long comment", declaration + "<!--" + std::string(pmPROJECT_VALUE_LIMIT, '-') + "-->" + body,
         "this comment is longer than the 1048576 bytes that may come before the root element (line 1, byte"},
        {"long processing instruction", declaration + "<?x " + std::string(pmPROJECT_VALUE_LIMIT, 'x') + "?>" + body,
         "this processing instruction is longer than the 1048576 bytes that may come before the root element "
         "(line 1, byte"},
        {"long document type",
         declaration + "<!DOCTYPE x [<!-- " + std::string(pmPROJECT_VALUE_LIMIT, 'x') + " -->]>" + body,
         "this document type is longer than the 1048576 bytes that may come before the root element (line 1, byte"},
        {"unclosed document type", declaration + "\n<!DOCTYPE x [ " + body, "this document type is not closed (line 2"},
    };
    for (const Refused& c : refused)
    {
        SCOPED_TRACE(c.name);
        const wxString path = m_dir.File(wxT("broken.fwp"));
        WriteBytes(path, c.bytes);
        const wxString message = OpenRefused(path, wxT("Sorry, cannot open this project file."));
        EXPECT_TRUE(message.Contains(path)) << message;
        EXPECT_TRUE(message.Contains(c.message)) << message;
    }
}

TEST_F(ProjectFile, AFileNestedBeyondAnyDesignIsReadWithoutCrashing)
{
    std::string bytes = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<brackwell-project><documents>"
                        "<document><string name=\"type\">\"root-document\"</string>";
    const int depth = 50000;
    std::string open = "<document><string name=\"type\">\"note-document\"</string>";
    bytes.reserve(bytes.size() + depth * (open.size() + 11) + 64);
    for (int i = 0; i < depth; ++i)
        bytes += open;
    for (int i = 0; i < depth; ++i)
        bytes += "</document>";
    bytes += "</document></documents></brackwell-project>";
    wxString path = m_dir.File(wxT("deep.fwp"));
    WriteBytes(path, bytes);
    pmProject project(pmGetProjectManager(), false);
    LogCapture log;
    EXPECT_TRUE(project.ReadXML(path));
    EXPECT_TRUE(log.Contains(wxT("levels deep")));
    int levels = 0;
    for (pmDocument* d = project.GetRootDocument(); !d->GetChildren().empty(); d = d->GetChildren()[0])
        ++levels;
    EXPECT_GT(levels, 100);
    EXPECT_LT(levels, depth);
}

TEST_F(ProjectFile, MalformedUTF8IsReadAsReplacementCharactersWithOneWarning)
{
    // Each broken sequence stands for one U+FFFD: its longest start that
    // could have been well-formed, or a single byte.
    struct Case
    {
        const char* name;
        std::string bytes;
        std::vector<wxUint32> expected;
    };
    const wxUint32 R = 0xFFFD;
    const Case cases[] = {
        {"overlong slash", "\xC0\xAF", {R, R}},
        {"overlong three bytes", "\xE0\x80\xAF", {R, R, R}},
        {"surrogate", "\xED\xA0\x80", {R, R, R}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R, R, R, R}},
        {"five-byte form", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"stray continuation", "a\x80" "b", {'a', R, 'b'}},
        {"cut before an ASCII byte", "\xE2\x82x", {R, 'x'}},
        {"cut at the end", "z\xF0\x9F\x98", {'z', R}},
        {"bytes never used", "\xFF\xFE", {R, R}},
        {"well-formed edges", "\xC3\xA9\xED\x9F\xBF\xF4\x8F\xBF\xBF\xF0\x9F\x98\x80",
         {0xE9, 0xD7FF, 0x10FFFF, 0x1F600}},
        {"control picture", "\xE2\x90\x81", {0x01}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString path = m_dir.File(wxT("malformed.fwp"));
        WriteBytes(path, Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                "<brackwell-project version=\"1.0.0.0\" xmlns=\"x\"><documents>",
                                "<document><string name=\"type\">\"root-document\"</string>",
                                "<document><string name=\"type\">\"note-document\"</string>"
                                "<string name=\"text\">\"" + c.bytes + "\"</string>"
                                "<string name=\"b" + c.bytes + "d\">\"name\"</string></document>",
                                "</document></documents></brackwell-project>", ""}));
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        ASSERT_TRUE(project.ReadXML(path));
        ASSERT_EQ(project.GetRootDocument()->GetChildren().size(), 1u);
        auto* note = wxDynamicCast(project.GetRootDocument()->GetChildren()[0], NoteDocument);
        std::vector<wxUint32> text;
        for (wxUniChar ch : note->m_text)
            text.push_back(ch.GetValue());
        EXPECT_EQ(text, c.expected);
        // Names are decoded the same way; every text reaches the toolkit's
        // strict converter safely.
        ASSERT_EQ(note->m_extra.GetCount(), 1u);
        EXPECT_EQ(note->m_extra[0].GetName().length(), c.expected.size() + 2);
        EXPECT_EQ(wxString::FromUTF8(note->m_text.utf8_str()), note->m_text);

        const bool broken = std::find(c.expected.begin(), c.expected.end(), R) != c.expected.end();
        const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), broken ? 1u : 0u) << log.Dump();
        if (broken)
        {
            EXPECT_TRUE(warnings[0].Contains(path)) << warnings[0];
            EXPECT_TRUE(warnings[0].Contains(wxT("U+FFFD"))) << warnings[0];
        }
    }
}

// Numbers of the framework's own values given as text or of another type,
// as a hand-edited file may hold them: read without a toolkit assertion,
// a value that is no number keeping the default.
TEST_F(ProjectFile, ValuesOfTheWrongTypeAreReadWithoutAssertions)
{
    wxString path = m_dir.File(wxT("types.fwp"));
    WriteBytes(path, Lines({
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<brackwell-project version=\"1.0.0.0\">",
        "  <header><string name=\"name_counter\">\"abc\"</string></header>",
        "  <documents>",
        "    <document><string name=\"title\">\"Root\"</string>"
        "<string name=\"type\">\"root-document\"</string>",
        "      <document><string name=\"title\">\"A\"</string>"
        "<string name=\"type\">\"note-document\"</string>"
        "<string name=\"locked\">\"x\"</string><double name=\"title-mode\">2</double>"
        "<string name=\"is-transient\">\" 1 \"</string><bool name=\"owns-file\">0</bool>"
        "<double name=\"id\">1e300</double></document>",
        "    </document>",
        "  </documents>",
        "</brackwell-project>", ""}));
    pmProject* project = Reload(path);
    EXPECT_EQ(0, project->GetNameCounter());
    ASSERT_EQ(1u, project->GetRootDocument()->GetChildren().size());
    pmDocument* document = project->GetRootDocument()->GetChildren()[0];
    EXPECT_FALSE(document->IsLocked());
    EXPECT_EQ(2, document->GetTitleMode());
    EXPECT_TRUE(document->IsTransient());
    EXPECT_FALSE(document->OwnsFile());
    EXPECT_EQ(0, document->GetSavedId());
    delete project;
}

// Files written by hand, as the XML rules allow them: whatever a
// conforming parser (xmllint) reads, the project reads with the same
// characters; whatever it refuses, the project refuses, building nothing.
TEST_F(ProjectFile, HandWrittenFilesAreReadByTheRulesOfXML)
{
    struct Case
    {
        const char* name;
        std::string prolog;   // before the root element
        std::string text;     // the note's text value, as it stands
        std::string after;    // after the note's values
        bool wellFormed;
        wxString expected;
    };
    const Case cases[] = {
        {"plain", "", "\"abc\"", "", true, wxT("abc")},
        {"entities", "", "\"&lt;a&gt; &amp; &quot;b&quot; &apos;c&apos;\"", "", true, wxT("<a> & \"b\" 'c'")},
        {"character references", "", "\"&#65;&#x42;&#x00E9;&#128512;\"", "", true,
         wxString::FromUTF8("AB\xC3\xA9\xF0\x9F\x98\x80")},
        {"CDATA", "", "<![CDATA[\"<b> & &amp;\"]]>", "", true, wxT("<b> & &amp;")},
        {"text and CDATA", "", "\"a<![CDATA[<]]>b\"", "", true, wxT("a<b")},
        {"line ends", "", "\"one\r\ntwo\rthree\nfour\"", "", true, wxT("one\ntwo\nthree\nfour")},
        {"comment inside", "", "\"a<!-- not text -->b\"", "", true, wxT("ab")},
        {"instruction inside", "", "\"a<?skip me?>b\"", "", true, wxT("ab")},
        {"blanks kept", "", "\"  spaced  \"", "", true, wxT("  spaced  ")},
        {"doctype and comments", "<!DOCTYPE brackwell-project [ <!ELEMENT x (#PCDATA)> ]>\n<!-- c -->\n",
         "\"d\"", "", true, wxT("d")},
        {"byte order mark", "", "\"bom\"", "", true, wxT("bom")},
        {"single quotes and blanks in tags", "", "\"q\"", "<long  name = 'id' >3</long >", true, wxT("q")},
        {"empty element", "", "\"e\"", "<string name=\"empty\"/>", true, wxT("e")},
        {"mismatched end tag", "", "\"x\"", "<long name=\"a\">1</bool>", false, wxEmptyString},
        {"unclosed comment", "", "\"x\"", "<!-- never ends", false, wxEmptyString},
        {"unclosed CDATA", "", "<![CDATA[\"x\"", "", false, wxEmptyString},
        {"attribute without quotes", "", "\"x\"", "<long name=a>1</long>", false, wxEmptyString},
        {"attribute without blank", "", "\"x\"", "<long name=\"a\"id=\"b\">1</long>", false, wxEmptyString},
        {"bad tag", "", "\"x\"", "< long>1</long>", false, wxEmptyString},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string bom = std::string(c.name) == "byte order mark" ? "\xEF\xBB\xBF" : "";
        const wxString path = m_dir.File(wxT("handwritten.fwp"));
        WriteBytes(path, bom + Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                                      c.prolog + "<brackwell-project version=\"1.0.0.0\"><documents>",
                                      "<document><string name=\"type\">\"root-document\"</string>",
                                      "<document><string name=\"type\">\"note-document\"</string>"
                                      "<string name=\"text\">" + c.text + "</string>" + c.after +
                                      "<document><string name=\"type\">\"note-document\"</string></document>"
                                      "</document>",
                                      "</document></documents></brackwell-project>", ""}));
        ASSERT_EQ(XmllintAccepts(path), c.wellFormed);
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        ASSERT_EQ(project.ReadXML(path), c.wellFormed) << log.Dump();
        if (!c.wellFormed)
        {
            EXPECT_TRUE(log.Contains(wxT("not well-formed"))) << log.Dump();
            EXPECT_TRUE(project.GetRootDocument()->GetChildren().empty());
            continue;
        }
        ASSERT_EQ(project.GetRootDocument()->GetChildren().size(), 1u);
        auto* note = wxDynamicCast(project.GetRootDocument()->GetChildren()[0], NoteDocument);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->m_text, c.expected);
        EXPECT_EQ(note->GetChildren().size(), 1u);
    }
}

// A file in a wide encoding (told by its byte order mark or its first
// characters) reads as the same file in UTF-8 does.
TEST_F(ProjectFile, WideEncodingsAreRead)
{
    const wxString text = wxString::FromUTF8("Gr\xC3\xBC\xC3\x9F \xE2\x82\xAC \xF0\x9F\x98\x80 <&>");
    const std::string utf8 = Lines({"<?xml version=\"1.0\"?>",
                                    "<brackwell-project version=\"1.0.0.0\"><documents>",
                                    "<document><string name=\"type\">\"root-document\"</string>",
                                    "<document><string name=\"type\">\"note-document\"</string>"
                                    "<string name=\"text\">\"Gr\xC3\xBC\xC3\x9F &#x20AC; \xF0\x9F\x98\x80 "
                                    "&lt;&amp;&gt;\"</string></document>",
                                    "</document></documents></brackwell-project>", ""});
    const wxString unicode = wxString::FromUTF8(utf8.c_str());
    struct Case
    {
        const char* name;
        wxMBConv* conv;
        std::string bom;
    };
    wxMBConvUTF16LE le16;
    wxMBConvUTF16BE be16;
    wxMBConvUTF32LE le32;
    const Case cases[] = {
        {"UTF-16 LE with mark", &le16, "\xFF\xFE"},
        {"UTF-16 BE with mark", &be16, "\xFE\xFF"},
        {"UTF-16 LE without mark", &le16, ""},
        {"UTF-32 LE with mark", &le32, std::string("\xFF\xFE\x00\x00", 4)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxCharBuffer bytes = unicode.mb_str(*c.conv);
        ASSERT_TRUE(bytes.length() > 0);
        const wxString path = m_dir.File(wxT("wide.fwp"));
        WriteBytes(path, c.bom + std::string(bytes.data(), bytes.length()));
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        ASSERT_TRUE(project.ReadXML(path)) << log.Dump();
        ASSERT_EQ(project.GetRootDocument()->GetChildren().size(), 1u);
        auto* note = wxDynamicCast(project.GetRootDocument()->GetChildren()[0], NoteDocument);
        ASSERT_TRUE(note);
        EXPECT_EQ(note->m_text, text);
    }
}

namespace
{
// Sets the size of the pieces a project file is read in, for one test.
class PieceSize
{
public:
    explicit PieceSize(size_t size) : m_previous(pmSetProjectReadPieceSize(size)) {}
    ~PieceSize() { pmSetProjectReadPieceSize(m_previous); }
    PieceSize(const PieceSize&) = delete;
    PieceSize& operator=(const PieceSize&) = delete;

private:
    size_t m_previous;
};

// A file written by hand with every token that a piece can cut: a byte
// order mark, references, CDATA sections and comments that hold
// "<document>", characters of two to four bytes, both kinds of line end,
// a document of an unknown kind with a child, and a broken sequence.
std::string PieceworkFile()
{
    return Lines({
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
        "<!-- <document> before the root -->",
        "<brackwell-project version=\"1.0.0.0\">",
        "  <header><string name=\"title\">\"Caf\xC3\xA9 &amp; \xE2\x82\xAC\"</string>"
        "<long name=\"name_counter\">7</long></header>",
        "  <documents>",
        "    <document><string name=\"title\">\"Root\"</string><string name=\"type\">\"root-document\"</string>",
        "      <document><string name=\"type\">\"text-folder-document\"</string>"
        "<string name=\"title\">\"Folder\"</string>",
        "        <document><string name=\"type\">\"note-document\"</string><string name=\"title\">\"One\"</string>",
        "          <string name=\"text\"><![CDATA[\"<document><string name=\"type\">x</string></document>]]]]>"
        "<![CDATA[>\"]]></string>",
        "          <!-- <document><string name=\"type\">\"note-document\"</string></document> -->",
        "          <string name=\"n&#xE9;&#x1F600;\">\"\xF0\x9F\x98\x80 &#128512; &lt;&gt;\r\nline\rend\"</string>",
        "        </document>",
        "        <document><string name=\"type\">\"no-such-kind\"</string><string name=\"title\">\"Unknown\"</string>",
        "          <document><string name=\"type\">\"note-document\"</string>"
        "<string name=\"text\">\"inside\"</string></document>",
        "        </document>",
        "        <document><string name=\"type\">\"note-document\"</string>"
        "<string name=\"text\">\"bad \xE2\x82 byte\"</string><document/></document>",
        "      </document>",
        "      <document><string name=\"type\">\"note-document\"</string><?pi <document>?>"
        "<double name=\"scale\">0.25</double></document>",
        "    </document>",
        "  </documents>",
        "</brackwell-project>", ""});
}

// What a read gives: the project written back, and what was logged.
struct ReadResult
{
    bool read = false;
    std::string written;
    std::vector<wxString> messages;
};

ReadResult ReadAndWriteBack(const wxString& path, const wxString& copy)
{
    ReadResult result;
    pmProject project(pmGetProjectManager(), false);
    LogCapture log;
    result.read = project.ReadXML(path);
    result.messages = log.Messages();
    if (result.read && project.WriteXML(copy))
        result.written = ReadBytes(copy);
    return result;
}
}  // namespace

// However small the pieces a file is read in, and wherever they cut it,
// the project read is the one read from the whole file, with the same
// warnings.
TEST_F(ProjectFile, PiecesOfAnySizeReadTheSameProject)
{
    const std::string bytes = PieceworkFile();
    const wxString path = m_dir.File(wxT("pieces.fwp"));
    const wxString copy = m_dir.File(wxT("copy.fwp"));
    WriteBytes(path, bytes);

    ReadResult whole;
    {
        PieceSize size(bytes.size() * 2);
        whole = ReadAndWriteBack(path, copy);
        ASSERT_TRUE(whole.read);
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        ASSERT_TRUE(project.ReadXML(path));
        const pmDocumentList& top = project.GetRootDocument()->GetChildren();
        ASSERT_EQ(top.size(), 2u);
        ASSERT_EQ(top[0]->GetChildren().size(), 3u);
        auto* one = wxDynamicCast(top[0]->GetChildren()[0], NoteDocument);
        ASSERT_TRUE(one);
        EXPECT_EQ(one->m_text, wxT("<document><string name=\"type\">x</string></document>]]>"));
        ASSERT_EQ(one->m_extra.GetCount(), 1u);
        EXPECT_EQ(one->m_extra[0].GetName(), wxString::FromUTF8("n\xC3\xA9\xF0\x9F\x98\x80"));
        EXPECT_EQ(one->m_extra[0].GetString(),
                  wxString::FromUTF8("\xF0\x9F\x98\x80 \xF0\x9F\x98\x80 <>\nline\nend"));
        EXPECT_EQ(top[0]->GetChildren()[1]->GetClassInfo(), wxCLASSINFO(pmUnknownDocument));
        EXPECT_EQ(top[0]->GetChildren()[1]->GetChildren().size(), 1u);
        EXPECT_EQ(top[0]->GetChildren()[2]->GetChildren().size(), 1u);
        EXPECT_EQ(wxDynamicCast(top[1], NoteDocument)->m_scale, 0.25);
        EXPECT_EQ(log.Messages(wxLOG_Warning).size(), 3u) << log.Dump();
    }
    for (size_t piece = 1; piece <= bytes.size(); ++piece)
    {
        SCOPED_TRACE(piece);
        PieceSize size(piece);
        const ReadResult read = ReadAndWriteBack(path, copy);
        ASSERT_TRUE(read.read);
        ASSERT_EQ(read.written, whole.written);
        ASSERT_EQ(read.messages, whole.messages);
    }
}

// A file broken near its end is found broken before anything is built:
// the error gives the offset of the fault in the whole file, and the
// project holds none of the good documents before it.
TEST_F(ProjectFile, ABrokenTailAfterManyGoodDocumentsBuildsNothing)
{
    std::string good = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"
                       "<brackwell-project version=\"1.0.0.0\"><documents>\r\n"
                       "<document><string name=\"type\">\"root-document\"</string>\r\n";
    for (int i = 0; i < 300; ++i)
        good += "  <document><string name=\"type\">\"note-document\"</string><string name=\"text\">\"note " +
                std::to_string(i) + " \xE2\x82\xAC\"</string></document>\r\n";
    struct Case
    {
        const char* name;
        std::string tail;
        std::string fault;   // where the error is; empty: at the end
        const char* error;
    };
    const Case cases[] = {
        {"mismatched end tag", "<document><long name=\"a\">1</bool></document></document></documents>"
                               "</brackwell-project>\r\n", "</bool>", "Start-end tags mismatch"},
        {"cut short", "<document><string name=\"text\">\"cut", "", "Start-end tags mismatch"},
        {"cut inside a tag", "<document><string na", "", "Error parsing attributes"},
        {"NUL byte", std::string("<document><string name=\"text\">\"a") + '\0' + "b\"</string>",
         std::string(1, '\0'), "Unexpected NUL byte"},
        {"unclosed CDATA", "<document><string name=\"text\"><![CDATA[never closed", "<![CDATA[",
         "Error parsing CDATA section"},
    };
    const wxString path = m_dir.File(wxT("tail.fwp"));
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        std::string bytes = good + c.tail;
        WriteBytes(path, bytes);
        const size_t offset = c.fault.empty() ? bytes.size() : good.size() + c.tail.find(c.fault);
        // The message ends with the fault's line and column.
        size_t line = 1, column = 1;
        for (size_t i = 0; i < offset; ++i)
        {
            if (bytes[i] == '\n')
            {
                ++line;
                column = 1;
            }
            else if ((bytes[i] & 0xC0) != 0x80)
                ++column;
        }
        const wxString expected = wxString::Format(
            wxT("The project file is not well-formed XML (%s, at byte %ld): line %lu, column %lu."), c.error,
            long(offset), (unsigned long)line, (unsigned long)column);
        // The whole file indexed at once finds the same fault.
        pmXmlIndex whole;
        ASSERT_FALSE(whole.Parse(&bytes[0], bytes.size()));
        EXPECT_EQ(whole.GetError(), c.error);
        EXPECT_EQ(whole.GetErrorOffset(), offset);
        for (size_t piece : {size_t(1), size_t(13), size_t(4096), size_t(1) << 20})
        {
            SCOPED_TRACE(piece);
            PieceSize size(piece);
            pmProject project(pmGetProjectManager(), false);
            LogCapture log;
            EXPECT_FALSE(project.ReadXML(path));
            EXPECT_EQ(log.Messages(wxLOG_Error), std::vector<wxString>{expected}) << log.Dump();
            EXPECT_TRUE(log.Messages(wxLOG_Warning).empty()) << log.Dump();
            EXPECT_TRUE(project.GetRootDocument()->GetChildren().empty());
        }
    }
}

// A quoted text in the document type that never closes leaves the rest of
// the file inside the declaration: not well-formed, whatever follows.
TEST_F(ProjectFile, ADocumentTypeWithAnUnclosedQuoteIsNotWellFormed)
{
    const wxString path = m_dir.File(wxT("doctype.fwp"));
    WriteBytes(path, Lines({"<?xml version=\"1.0\" encoding=\"UTF-8\"?>",
                            "<!DOCTYPE brackwell-project SYSTEM \"never closed>",
                            "<brackwell-project version=\"1.0.0.0\"><documents>",
                            "<document><string name=\"type\">\"root-document\"</string></document>",
                            "</documents></brackwell-project>", ""}));
    ASSERT_FALSE(XmllintAccepts(path));
    for (size_t piece : {size_t(5), size_t(1) << 20})
    {
        PieceSize size(piece);
        pmProject project(pmGetProjectManager(), false);
        LogCapture log;
        EXPECT_FALSE(project.ReadXML(path));
        EXPECT_TRUE(log.Contains(wxT("not well-formed XML (Error parsing document type declaration, at byte 40)")))
            << log.Dump();
    }
}

// An encoding named with bytes beyond ASCII, as a hand-edited file may
// name it, is one the program does not know: said so, without assertions.
TEST_F(ProjectFile, AnEncodingNamedBeyondASCIIIsReportedAsUnknown)
{
    const wxString path = m_dir.File(wxT("encoding.fwp"));
    WriteBytes(path, "<?xml version=\"1.0\" encoding=\"Caf\xC3\xA9\"?>\n<brackwell-project/>");
    pmProject project(pmGetProjectManager(), false);
    LogCapture log;
    EXPECT_FALSE(project.ReadXML(path));
    EXPECT_TRUE(log.Contains(wxT("is not known"))) << log.Dump();
}
