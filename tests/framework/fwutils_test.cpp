// The framework's helpers and the view's renaming of documents.
#include "fwfixture.h"

#include "base/ui/launch.h"
#include "framework/fwutils.h"
#include "framework/view.h"

#include <wx/datstrm.h>
#include <wx/filename.h>
#include <wx/mstream.h>
#include <wx/textctrl.h>
#include <wx/frame.h>

using namespace fwtest;

TEST(FrameworkText, Base64AndHtmlEscapes)
{
    const struct
    {
        const char* bytes;
        const char* encoded;
    } base64[] = {{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"},
                  {"foobar", "Zm9vYmFy"}, {"\xff\xfe\x00", "//4A"}};
    for (const auto& c : base64)
    {
        size_t n = std::string(c.encoded) == "//4A" ? 3 : strlen(c.bytes);
        EXPECT_EQ(pmBase64Encode(c.bytes, n), wxString(c.encoded)) << c.encoded;
    }
    // The outside tool decodes it back.
    std::string binary("\x00\x01\x02\xfa\xfb\xfc\xfd\xfe\xff hello", 16);
    RunResult r = RunCommand("printf %s " + ShellQuote(std::string(pmBase64Encode(binary.data(), binary.size()).utf8_str())) +
                             " | base64 -d | od -An -tx1");
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.output.find("00 01 02 fa fb fc fd fe ff 20 68 65 6c 6c 6f"), std::string::npos) << r.output;

    EXPECT_EQ(pmEscapeHtmlChar(wxT('<')), wxT("&lt;"));
    EXPECT_EQ(pmEscapeHtmlChar(wxT('a')), wxT("a"));
}

TEST(FrameworkText, WholeNumberFieldsAndImageTypes)
{
    for (const wxChar* ok : {wxT(""), wxT("-"), wxT("+12"), wxT("-42"), wxT("007")})
        EXPECT_TRUE(pmIntValidator::IsWholeNumberText(ok)) << ok;
    for (const wxChar* bad : {wxT("1.5"), wxT("12a"), wxT("--1"), wxT(" 1")})
        EXPECT_FALSE(pmIntValidator::IsWholeNumberText(bad)) << bad;

    const struct
    {
        const wxChar* file;
        int type;
    } types[] = {{wxT("a.JPEG"), 17}, {wxT("a.jpg"), 17}, {wxT("b.gif"), 13}, {wxT("c.bmp"), 1},
                 {wxT("d.png"), 15}, {wxT("e.xpm"), 9}, {wxT("f.pcx"), 21}, {wxT("g.tiff"), 11},
                 {wxT("h.ico"), 3}, {wxT("i.xbm"), 7}, {wxT("j.svg"), -1}};
    for (const auto& c : types)
        EXPECT_EQ(pmGetBitmapTypeForExtension(c.file), c.type) << c.file;
    EXPECT_EQ(pmGetExtensionForBitmapType(17), wxT("jpg"));
    EXPECT_EQ(pmGetImageMimeType(15), wxT("image/png"));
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
        EXPECT_FALSE(pmWriteValueRecord(wxVariant(wxDateTime::Now(), wxT("date")), data));
        pmWriteEndRecord(data);
    }
    wxMemoryInputStream data(out);
    wxVariant v;
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_EQ(v.GetName(), wxT("count"));
    EXPECT_EQ(v.GetLong(), 42);
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_EQ(v.GetString(), wxString::FromUTF8("caf\xC3\xA9"));
    ASSERT_TRUE(pmReadValueRecord(v, data, true));
    EXPECT_TRUE(v.GetBool());
    EXPECT_FALSE(pmReadValueRecord(v, data, true));
}

class Views : public FrameworkTest
{
};

TEST_F(Views, RenamingADocumentWhoseTitleIsItsFileName)
{
    pmProject* project = MakeProject();
    pmDocumentTemplate* notes = m_manager->FindTemplateByTypeName(wxT("note-document"));
    notes->SetFlag(true);
    NoteDocument* note = AddNote(project->GetRootDocument(), wxT("a.txt"));
    note->SetFilename(wxT("a.txt"));
    WriteBytes(note->GetFullPath(), "a");
    WriteBytes(project->GetFullPath(wxT("taken.txt")), "taken");
    pmView view(wxT("Note View"));
    view.SetDocument(note);

    project->SetModified(false);
    EXPECT_TRUE(view.RenameDocument(wxT("a.txt")));
    EXPECT_FALSE(project->IsModified());
    {
        ScriptedAnswerer answers;
        EXPECT_FALSE(view.RenameDocument(wxT("taken.txt")));
        ASSERT_EQ(answers.Asked().size(), 1u);
        EXPECT_EQ(answers.Asked()[0].message, wxT("Sorry, this filename already exists."));
        EXPECT_EQ(answers.Asked()[0].caption, wxT("Rename document"));
    }
    EXPECT_EQ(note->GetTitle(), wxT("a.txt"));
    EXPECT_EQ(ReadBytes(project->GetFullPath(wxT("taken.txt"))), "taken");

    EXPECT_TRUE(view.RenameDocument(wxT("b.txt")));
    EXPECT_EQ(note->GetTitle(), wxT("b.txt"));
    EXPECT_EQ(note->GetFilename(), wxT("b.txt"));
    EXPECT_EQ(ReadBytes(project->GetFullPath(wxT("b.txt"))), "a");
    EXPECT_FALSE(wxFileName::FileExists(project->GetFullPath(wxT("a.txt"))));
    EXPECT_TRUE(project->IsModified());

    // A document whose file does not exist yet only changes its names.
    NoteDocument* fresh = AddNote(project->GetRootDocument(), wxT("new.txt"));
    fresh->SetFilename(wxT("new.txt"));
    view.SetDocument(fresh);
    EXPECT_TRUE(view.RenameDocument(wxT("newer.txt")));
    EXPECT_EQ(fresh->GetFilename(), wxT("newer.txt"));
    EXPECT_FALSE(wxFileName::FileExists(project->GetFullPath(wxT("newer.txt"))));
    view.SetDocument(nullptr);
    notes->SetFlag(false);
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
    wbLaunchHandler* previous = SetLaunchHandler(&recorder);
    wxString target = wxT("touch ") + m_dir.File(wxT("ran"));
    EXPECT_TRUE(m_manager->OpenFileExternally(target, nullptr));
    pmProject* project = MakeProject();
    EXPECT_TRUE(m_manager->ExploreProjectFolder());
    SetLaunchHandler(previous);
    EXPECT_TRUE(recorder.executed.empty());
    ASSERT_EQ(recorder.opened.size(), 2u);
    EXPECT_EQ(recorder.opened[0], target);
    EXPECT_EQ(recorder.opened[1], wxFileName(project->GetFilename()).GetPath());
}
