// The framework's helpers and the view's renaming of documents.
#include "fwfixture.h"

#include "base/ui/launch.h"
#include "framework/fwutils.h"
#include "framework/view.h"
#include "support/managersupport.h"
#include "support/uisupport.h"
#include "widgets/uitheme.h"

#include <wx/datstrm.h>
#include <wx/dcmemory.h>
#include <wx/ffile.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/mstream.h>
#include <wx/settings.h>
#include <wx/sstream.h>
#include <wx/textctrl.h>
#include <wx/wfstream.h>

#include <memory>

using namespace fwtest;

TEST(FrameworkText, Base64LineEndsAndCaseFreeSearches)
{
    // One, two and three bytes cover the padding cases: "f" ends in two equals signs, "fo" in one
    // and "foo" in none.
    const struct
    {
        const char* bytes;
        const char* encoded;
    } base64[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                  {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"}};
    for (const auto& c : base64)
    {
        // The last row holds a zero byte, where strlen would stop and give 2. The row is
        // recognised by its encoded text and given its real length of 3.
        size_t n = std::string(c.encoded) == "//4A" ? 3 : strlen(c.bytes);
        EXPECT_EQ(pmBase64Encode(c.bytes, n), wxString(c.encoded)) << c.encoded;
    }
    // The outside tool decodes it back.
    std::string binary("\x00\x01\x02\xfa\xfb\xfc\xfd\xfe\xff hello", 16);
    // The length of 16 covers nine raw bytes, the six of " hello" and the literal's closing zero.
    // od prints sixteen bytes to a line, so the fifteen searched for are not split by a line
    // break.
    RunResult r = RunCommand("printf %s " + ShellQuote(std::string(pmBase64Encode(binary.data(), binary.size()).utf8_str())) +
                             " | base64 -d | od -An -tx1");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("00 01 02 fa fb fc fd fe ff 20 68 65 6c 6c 6f"), std::string::npos) << r.output;

    // A line end and the blanks or further line ends beside it become one blank, so "a \nb" and
    // "a\n\nb" both give "a b". Text is not trimmed at its edges: "end\n" keeps a trailing blank.
    const struct
    {
        const wxChar* text;
        const wxChar* joined;
    } lineEnds[] = {{wxT("a\r\nb"), wxT("a b")},   {wxT("a \nb"), wxT("a b")},
                    {wxT("a\n\nb"), wxT("a b")},   {wxT("a\n b"), wxT("a b")},
                    {wxT("\nstart"), wxT(" start")}, {wxT("end\n"), wxT("end ")}};
    for (const auto& c : lineEnds)
        EXPECT_EQ(pmReplaceLineEndsWithBlanks(c.text), wxString(c.joined)) << c.text;

    // The result is a zero-based position, 6 for the W after "Hello ", and -1 when nothing
    // matches.
    EXPECT_EQ(pmFindNoCase(wxT("Hello World"), wxT("WORLD")), 6);
    EXPECT_EQ(pmFindNoCase(wxT("Hello"), wxT("x")), -1);
    EXPECT_TRUE(pmStartsWithNoCase(wxT("HTTP://x"), wxT("http://")));
    EXPECT_EQ(pmEscapeHtmlChar(wxT('<')), wxT("&lt;"));
    EXPECT_EQ(pmEscapeHtmlChar(wxT('a')), wxT("a"));
}

TEST(FrameworkText, WholeNumberFieldsAndColoursAndImageTypes)
{
    // Text that is not yet a number passes too: an empty field and a lone sign. A leading blank, a
    // second sign or a decimal point does not.
    for (const wxChar* ok : {wxT(""), wxT("-"), wxT("+12"), wxT("-42"), wxT("007")})
        EXPECT_TRUE(pmIntValidator::IsWholeNumberText(ok)) << ok;
    for (const wxChar* bad : {wxT("1.5"), wxT("12a"), wxT("--1"), wxT(" 1")})
        EXPECT_FALSE(pmIntValidator::IsWholeNumberText(bad)) << bad;

    EXPECT_EQ(pmStringToColour(wxT("RED")), *wxRED);
    // Six hex digits are read as red, green and blue pairs, without a leading hash sign. Text that
    // is neither a name nor such digits falls back to black.
    EXPECT_EQ(pmStringToColour(wxT("102030")), wxColour(0x10, 0x20, 0x30));
    EXPECT_EQ(pmStringToColour(wxT("nonsense")), *wxBLACK);

    // The extension is compared without regard to case, and both JPEG spellings map to 17. An
    // extension with no type, such as svg, gives -1.
    const struct
    {
        const wxChar* file;
        int type;
    } types[] = {{wxT("a.JPEG"), 17}, {wxT("a.jpg"), 17}, {wxT("b.gif"), 13}, {wxT("c.bmp"), 1},
                 {wxT("d.png"), 15}, {wxT("e.xpm"), 9}, {wxT("f.pcx"), 21}, {wxT("g.tiff"), 11},
                 {wxT("h.ico"), 3}, {wxT("i.xbm"), 7}, {wxT("j.svg"), -1}};
    for (const auto& c : types)
        EXPECT_EQ(pmGetBitmapTypeForExtension(c.file), c.type) << c.file;
    // Two extensions share type 17, so the way back has to settle on one, and that is jpg.
    EXPECT_EQ(pmGetExtensionForBitmapType(17), wxT("jpg"));
    EXPECT_EQ(pmGetImageMimeType(15), wxT("image/png"));
    // Type 3 is known by its extension above, yet has no MIME type of its own and gets the generic
    // answer.
    EXPECT_EQ(pmGetImageMimeType(3), wxT("image/unknown"));
}

TEST(FrameworkText, ValueRecordsStopAtTheEndRecord)
{
    wxMemoryOutputStream out;
    {
        wxOutputStream& data = out;
        EXPECT_TRUE(pmWriteValueRecord(wxVariant(42L, wxT("count")), data));
        EXPECT_TRUE(pmWriteValueRecord(wxVariant(wxString::FromUTF8("caf\xC3\xA9"), wxT("name")), data));
        EXPECT_TRUE(pmWriteValueRecord(wxVariant(true, wxT("flag")), data));
        // A date has no record form and is refused, so the reads below expect count, name and flag
        // and then the end.
        EXPECT_FALSE(pmWriteValueRecord(wxVariant(wxDateTime::Now(), wxT("date")), data));
        pmWriteEndRecord(data);
    }
    wxMemoryInputStream data(out);
    wxVariant v;
    // Records come back in the order they were written, and the same variant is refilled by each
    // read, name included.
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_EQ(v.GetName(), wxT("count"));
    EXPECT_EQ(v.GetLong(), 42);
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_EQ(v.GetString(), wxString::FromUTF8("caf\xC3\xA9"));
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_TRUE(v.GetBool());
    // The fourth read meets the end record. False is how a reading loop learns to stop.
    EXPECT_FALSE(pmReadValueRecord(v, data, true));
}

TEST(FrameworkText, WebPageTitleAndKeywords)
{
    TempDir dir;
    wxString page = dir.File(wxT("page.htm"));
    // The title is spread over lines and padded with blanks, and the tag and meta names are in
    // mixed case, so the search has to cope with both.
    WriteBytes(page, "<html><head><TITLE>\n  My\r\nPage </TITLE>"
                     "<meta name=\"Keywords\" content=\"a, b\"></head><body></body></html>");
    wxString title, description;
    // The "#top" anchor is not part of the file name and has to be dropped before the file is
    // opened. The description is filled from the keywords tag, the page having no other meta tag.
    ASSERT_TRUE(pmGetWebPageInfo(page + wxT("#top"), title, description));
    EXPECT_EQ(title, wxT("My Page"));
    EXPECT_EQ(description, wxT("a, b"));
    EXPECT_FALSE(pmGetWebPageInfo(dir.File(wxT("missing.htm")), title, description));

    wxString html = wxT("<a href=\"x\">one</a><A HREF=y>two</A>");
    wxString value;
    // The result is the attribute text of the first matching tag, without the tag name or
    // brackets; the second link's HREF=y is not in it.
    wxString attributes = pmExtractTagContent(html, wxT("a"));
    EXPECT_EQ(attributes, wxT("href=\"x\""));
    // The attribute name is matched without regard to case, and the value comes back without its
    // quotes.
    EXPECT_TRUE(pmGetHtmlAttribute(attributes, wxT("HREF"), value));
    EXPECT_EQ(value, wxT("x"));
    EXPECT_FALSE(pmGetHtmlAttribute(attributes, wxT("title"), value));
}

TEST(FrameworkFiles, BuffersStreamsURLsAndTextFiles)
{
    TempDir dir;
    const wxString path = dir.File(wxT("bytes.bin"));
    ASSERT_TRUE(WriteBytes(path, "abcdef"));
    // The caller owns the returned array, which must be released with delete[], as this unique_ptr
    // does. Four of the file's six bytes are asked for, and the string below is built with that
    // length rather than relying on a closing zero.
    std::unique_ptr<unsigned char[]> bytes(pmReadFileToBuffer(path, 4));
    ASSERT_TRUE(bytes);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes.get()), 4), "abcd");
    EXPECT_EQ(pmReadFileToBuffer(dir.File(wxT("missing.bin")), 4), nullptr);

    wxMemoryOutputStream out;
    EXPECT_TRUE(pmWriteBufferToStream(out, "xy", 2));
    pmWriteStreamNumber(out, -42);
    pmWriteStreamChar(out, wxUniChar(0xE9));
    std::string written(out.GetSize(), '\0');
    out.CopyTo(&written[0], written.size());
    // The number is written as decimal text with no separator, and the character U+00E9 as its two
    // UTF-8 bytes.
    EXPECT_EQ(written, "xy-42\xC3\xA9");

    // The blank in the name makes the round trip worth checking: the path must come back exactly,
    // however the URL spells it.
    const wxString url = pmFileNameToURL(dir.File(wxT("a b.htm")));
    EXPECT_TRUE(url.StartsWith(wxT("file:"))) << url;
    EXPECT_EQ(pmFileURLToPath(url), dir.File(wxT("a b.htm")));

    // Text files in UTF-8 unless told otherwise; Latin-1 bytes are taken
    // too, quietly when asked.
    ASSERT_TRUE(WriteBytes(dir.File(wxT("utf8.txt")), "caf\xC3\xA9"));
    ASSERT_TRUE(WriteBytes(dir.File(wxT("latin.txt")), "caf\xE9"));
    wxString text;
    EXPECT_TRUE(pmLoadTextFile(dir.File(wxT("utf8.txt")), text));
    EXPECT_EQ(text, wxString::FromUTF8("caf\xC3\xA9"));
    {
        // The lone byte E9 is not valid UTF-8, so the text is taken as Latin-1 and equals that of
        // the UTF-8 file. The last argument asks for quiet, hence the empty log.
        LogCapture log;
        EXPECT_TRUE(pmLoadTextFile(dir.File(wxT("latin.txt")), text, wxEmptyString, true));
        EXPECT_EQ(text, wxString::FromUTF8("caf\xC3\xA9"));
        EXPECT_TRUE(log.Messages().empty()) << log.Dump();
    }
    // Quiet loading still reports a missing file through its result.
    EXPECT_FALSE(pmLoadTextFile(dir.File(wxT("missing.txt")), text, wxEmptyString, true));
    EXPECT_EQ(pmGetMimeTypeForBitmapType(17), wxT("image/jpeg"));
}

// Opening for writing asks again until the file opens or the user gives up.
TEST(FrameworkFiles, OpeningForWritingAsksToRetry)
{
    TempDir dir;
    // The folder "later" does not exist yet, so each attempt to open this path fails until the
    // folder is made below.
    const wxString blocked = dir.File(wxT("later/out.txt"));
    {
        // Yes leads to a second attempt, which fails and asks again; no then ends the loop. That
        // makes two questions, and the stream pointer stays null.
        ScriptedAnswerer answers({wxYES, wxNO});
        wxFileOutputStream* stream = nullptr;
        EXPECT_FALSE(pmOpenFileStreamWithRetry(stream, blocked));
        EXPECT_EQ(stream, nullptr);
        ASSERT_EQ(answers.Asked().size(), 2u);
        EXPECT_EQ(answers.Asked()[0].caption, wxT("File Saving Problem"));
        EXPECT_TRUE(answers.Asked()[0].message.Contains(blocked)) << answers.Asked()[0].message;
    }
    {
        // A message and caption of the caller's own; once the folder is
        // there the file opens at the first try.
        ScriptedAnswerer answers({wxYES});
        wxFile* file = nullptr;
        wxFFile* ffile = nullptr;
        // The %s in the caller's message is replaced by the path.
        EXPECT_FALSE(pmOpenFileWithRetry(file, blocked, nullptr, wxT("Again %s?"), wxT("Mine")));
        EXPECT_EQ(answers.Asked()[0].message, wxT("Again ") + blocked + wxT("?"));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Mine"));
        ASSERT_TRUE(wxFileName::Mkdir(dir.File(wxT("later"))));
        EXPECT_TRUE(pmOpenFFileWithRetry(ffile, blocked));
        ASSERT_TRUE(ffile);
        EXPECT_TRUE(ffile->IsOpened());
        // After success the opened object belongs to the caller, who must delete it.
        delete ffile;
        EXPECT_TRUE(pmOpenFileWithRetry(file, blocked));
        delete file;
    }
}

TEST(FrameworkConfig, DefaultsAndTypedValues)
{
    // Built from an empty stream, the configuration starts without entries and the test needs no
    // file on disk.
    wxStringInputStream empty(wxEmptyString);
    wxFileConfig config(empty);
    config.Write(wxT("kept"), 5L);
    // True does not mean that the default was written: the entry exists, so 5 stays and 9 is
    // dropped.
    EXPECT_TRUE(pmConfigWriteDefault(config, wxT("kept"), 9L));
    EXPECT_EQ(config.ReadLong(wxT("kept"), 0), 5);
    EXPECT_TRUE(pmConfigWriteDefault(config, wxT("n"), 7));
    EXPECT_TRUE(pmConfigWriteDefault(config, wxT("b"), true));
    EXPECT_TRUE(pmConfigWriteDefault(config, wxT("s"), wxString(wxT("text"))));
    // Writing "Group/x" creates a group called Group. A default for that same name is not stored
    // as an entry, though the call still returns true.
    config.Write(wxT("Group/x"), 1L);
    EXPECT_TRUE(pmConfigWriteDefault(config, wxT("Group"), wxString(wxT("not written"))));
    EXPECT_EQ(config.ReadLong(wxT("n"), 0), 7);
    EXPECT_TRUE(config.ReadBool(wxT("b"), false));
    EXPECT_EQ(config.Read(wxT("s"), wxEmptyString), wxT("text"));
    EXPECT_FALSE(config.HasEntry(wxT("Group")));

    // The variant's name becomes the key and its type decides how the value is stored.
    EXPECT_TRUE(pmWriteVariantToConfig(wxVariant(wxT("v"), wxT("vs")), config));
    EXPECT_TRUE(pmWriteVariantToConfig(wxVariant(3L, wxT("vl")), config));
    EXPECT_TRUE(pmWriteVariantToConfig(wxVariant(false, wxT("vb")), config));
    EXPECT_TRUE(pmWriteVariantToConfig(wxVariant(0.5, wxT("vd")), config));
    // A date is refused, and no entry is left under its name.
    EXPECT_FALSE(pmWriteVariantToConfig(wxVariant(wxDateTime::Now(), wxT("vt")), config));
    EXPECT_EQ(config.Read(wxT("vs"), wxEmptyString), wxT("v"));
    EXPECT_EQ(config.ReadLong(wxT("vl"), 0), 3);
    // The fallback is true, so reading false proves that the value was stored.
    EXPECT_FALSE(config.ReadBool(wxT("vb"), true));
    EXPECT_EQ(config.ReadDouble(wxT("vd"), 0), 0.5);
    EXPECT_FALSE(config.HasEntry(wxT("vt")));
}

// Adds nothing to the fixture; it groups the tests that need views or the manager under a suite
// name of their own.
class Views : public FrameworkTest
{
};

// The sunken frame's four system colours, two pixels deep, and the themed
// background of a view's window.
TEST_F(Views, SunkenBordersAndTheThemesBackground)
{
    wxBitmap canvas(10, 8);
    {
        // The device context has the bitmap selected while it lives, so it must be gone before the
        // bitmap is converted to an image.
        wxMemoryDC dc(canvas);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        pmDrawSunkenBorder(dc, wxRect(0, 0, 10, 8));
    }
    const wxImage drawn = canvas.ConvertToImage();
    auto at = [&](int x, int y) { return wxColour(drawn.GetRed(x, y), drawn.GetGreen(x, y), drawn.GetBlue(x, y)); };
    // Column 3 lies clear of the corners. Rows 0 and 1 are the outer and inner lines of the top
    // edge, rows 7 and 6 those of the bottom edge. The pixel at (4, 4) stays white, so the border
    // does not fill its inside.
    EXPECT_EQ(at(3, 0).GetRGB(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNSHADOW).GetRGB());
    EXPECT_EQ(at(3, 1).GetRGB(), wxSystemSettings::GetColour(wxSYS_COLOUR_3DDKSHADOW).GetRGB());
    EXPECT_EQ(at(3, 7).GetRGB(), wxSystemSettings::GetColour(wxSYS_COLOUR_BTNHIGHLIGHT).GetRGB());
    EXPECT_EQ(at(3, 6).GetRGB(), wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT).GetRGB());
    EXPECT_EQ(at(4, 4).GetRGB(), wxColour(*wxWHITE).GetRGB());

    // The view finds the manager whose theme it takes through its frame.
    TestFrame frame(NewManagedFrame(m_manager));
    // The colour is noted first because, with no theme set, the call must leave it alone.
    const wxColour before = frame.frame->GetBackgroundColour();
    pmSetViewBackground(frame.frame);
    EXPECT_EQ(frame.frame->GetBackgroundColour(), before) << "no theme: the toolkit's colours stay";
    wxUITheme theme;
    theme.SetColour(wxSYS_COLOUR_BTNFACE, wxColour(1, 2, 3));
    theme.Enable();
    m_manager->SetUITheme(&theme);
    pmSetViewBackground(frame.frame);
    EXPECT_EQ(frame.frame->GetBackgroundColour(), wxColour(1, 2, 3));
    // The theme is a local that dies before the manager does, so the manager has to let go of it
    // here.
    m_manager->SetUITheme(nullptr);
}

TEST_F(Views, RenamingADocumentWhoseTitleIsItsFileName)
{
    pmProject* project = MakeProject();
    pmDocumentTemplate* notes = m_manager->FindTemplateByTypeName(wxT("note-document"));
    notes->SetFlag(true);
    // AddNote gives the note its project, which GetFullPath below relies on to place the file.
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("a.txt"));
    note->SetFilename(wxT("a.txt"));
    WriteBytes(note->GetFullPath(), "a");
    WriteBytes(project->GetFullPath(wxT("taken.txt")), "taken");
    pmView view(wxT("Note View"));
    view.SetDocument(note);

    // The setup may have marked the project modified. Clearing the mark makes the next check speak
    // for the rename alone: giving the same name succeeds and changes nothing.
    project->SetModified(false);
    EXPECT_TRUE(view.RenameDocument(wxT("a.txt")));
    EXPECT_FALSE(project->IsModified());
    {
        // A name already used by a file on disk is refused with one message, and both the note's
        // title and the other file's bytes must survive.
        ScriptedAnswerer answers;
        EXPECT_FALSE(view.RenameDocument(wxT("taken.txt")));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, this filename already exists."));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Rename document"));
    }
    EXPECT_EQ(note->GetTitle(), wxT("a.txt"));
    EXPECT_EQ(ReadBytes(project->GetFullPath(wxT("taken.txt"))), "taken");

    // A free name changes title, filename and the file on disk together: b.txt holds the old "a",
    // a.txt is gone and the project counts as modified.
    EXPECT_TRUE(view.RenameDocument(wxT("b.txt")));
    EXPECT_EQ(note->GetTitle(), wxT("b.txt"));
    EXPECT_EQ(note->GetFilename(), wxT("b.txt"));
    EXPECT_EQ(ReadBytes(project->GetFullPath(wxT("b.txt"))), "a");
    EXPECT_FALSE(wxFileName::FileExists(project->GetFullPath(wxT("a.txt"))));
    EXPECT_TRUE(project->IsModified());

    // A document whose file does not exist yet only changes its names.
    NoteDocument* fresh = AddNote(project->GetRootDocument(), wxT("new.txt"));
    fresh->SetFilename(wxT("new.txt"));
    // The same view is pointed at another document, since RenameDocument works on whichever
    // document the view holds.
    view.SetDocument(fresh);
    EXPECT_TRUE(view.RenameDocument(wxT("newer.txt")));
    EXPECT_EQ(fresh->GetFilename(), wxT("newer.txt"));
    EXPECT_FALSE(wxFileName::FileExists(project->GetFullPath(wxT("newer.txt"))));
    // The view is a local while the notes stay with the project, so it is detached before it goes
    // out of scope.
    view.SetDocument(nullptr);
    notes->SetFlag(false);
    // A view is listed for as long as it exists, even with no document attached.
    EXPECT_NE(std::find(pmView::GetAllViews().begin(), pmView::GetAllViews().end(), &view),
              pmView::GetAllViews().end());
}

TEST_F(Views, OpeningExternallyNeverRunsTheTextAsACommand)
{
    // What a shortcut names comes from the project file: it is opened as a
    // document, never started as a command line.
    class Recorder : public wbLaunchHandler
    {
    public:
        // Documents and URLs go into one list, in call order, and command lines into another, so
        // the test can tell opening from running. Nothing is really launched.
        bool OpenDocument(const wxString& path) override
        {
            opened.Add(path);
            return true;
        }
        bool OpenURL(const wxString& url) override
        {
            opened.Add(url);
            return true;
        }
        long Execute(const wxArrayString& argv) override
        {
            executed.Add(wxJoin(argv, ' '));
            return 0;
        }
        wxArrayString opened, executed;
    } recorder;
    // The recorder is a local, so the previous handler is kept and put back before the first
    // ASSERT, which could leave the test early.
    wbLaunchHandler* previous = SetLaunchHandler(&recorder);
    // As a command line this text would create the file "ran"; as a document it is merely an odd
    // path.
    wxString target = wxT("touch ") + m_dir.File(wxT("ran"));
    EXPECT_TRUE(m_manager->OpenFileExternally(target, nullptr));
    // Here 0 reports success, unlike the true of OpenFileExternally. An empty target gives -1 and
    // never reaches the handler, which is why three openings are counted below and not four.
    EXPECT_EQ(0, m_manager->OpenExternally(target));
    EXPECT_EQ(-1, m_manager->OpenExternally(wxString()));
    pmProject* project = MakeProject();
    EXPECT_TRUE(m_manager->ExploreProjectFolder());
    SetLaunchHandler(previous);
    EXPECT_TRUE(recorder.executed.empty());
    ASSERT_EQ(recorder.opened.size(), 3u);
    EXPECT_EQ(recorder.opened[0], target);
    EXPECT_EQ(recorder.opened[1], target);
    // Exploring passes the folder that holds the project file, without the file's name.
    EXPECT_EQ(recorder.opened[2], wxFileName(project->GetFilename()).GetPath());
}
