// Image notes as documents: a pasted bitmap's first save, previews kept
// beside the picture (or in the data folder for a linked one), icons that
// are shown but never written, HTML output, and a failed save that keeps
// the pasted pixels.
#include "framework/imagefixture.h"

#include <wx/mstream.h>
#include <wx/sstream.h>
#include <wx/txtstrm.h>

namespace
{
using fwtest::ReadBytes;
using fwtest::WriteBytes;

class ImageNotes : public fwtest::ImageNotesTest
{
protected:
    // Moves a file's modification time by the seconds from now.
    static void SetTime(const wxString& path, int seconds)
    {
        const wxDateTime when = wxDateTime::Now() + wxTimeSpan::Seconds(seconds);
        ASSERT_TRUE(wxFileName(path).SetTimes(&when, &when, nullptr)) << path;
    }

    static wxString Html(pmDocument* document, bool absolute = false)
    {
        wxStringOutputStream out;
        wxTextOutputStream text(out);
        document->WriteHTMLBody(text, absolute);
        text.Flush();
        return out.GetString();
    }
};

TEST_F(ImageNotes, APastedBitmapBecomesAnUntitledNoteWhoseFirstSaveWritesAPng)
{
    UsePreviews(true);
    ASSERT_TRUE(PutOnClipboard(Picture(64, 48)));
    ASSERT_TRUE(m_template->CanCreateFromClipboard());
    auto* note = wxDynamicCast(m_template->CreateDocumentFromClipboard(), pmImageNoteDocument);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("Untitled", note->GetTitle());
    EXPECT_EQ(wxSize(64, 48), note->GetImageSize());
    EXPECT_TRUE(note->GetFilename().empty()) << "no file until it is put into a project";

    m_project->GetRootDocument()->AddChild(note);
    note->SetProject(m_project);
    ASSERT_TRUE(note->OnNewDocument());
    EXPECT_EQ("image0001.png", note->GetFilename());
    ASSERT_TRUE(note->Save());
    EXPECT_FALSE(note->IsModified());
    EXPECT_EQ("png 64 48", PictureInfo(Data("image0001.png")));

    // The preview: a JPEG no larger than the picture, beside it.
    const wxString preview = Data("image0001.prv.jpg");
    EXPECT_EQ(preview, note->GetPreviewPath());
    EXPECT_NE("", note->GetPreviewHTML(wxEmptyString, "$0"));
    EXPECT_EQ("jpeg 64 48", PictureInfo(preview));

    // Reused while newer than the picture...
    ASSERT_TRUE(WriteBytes(preview, "kept"));
    SetTime(preview, 20);
    EXPECT_TRUE(note->MakePreview(false));
    EXPECT_EQ("kept", ReadBytes(preview));
    // ...rewritten once the picture is newer...
    SetTime(Data("image0001.png"), 40);
    EXPECT_TRUE(note->MakePreview(false));
    EXPECT_EQ("jpeg 64 48", PictureInfo(preview));
    // ...and after every paste.
    ASSERT_TRUE(WriteBytes(preview, "kept"));
    SetTime(preview, 60);
    ASSERT_TRUE(PutOnClipboard(Picture(300, 150)));
    ASSERT_TRUE(note->PasteFromClipboard());
    EXPECT_TRUE(note->IsModified());
    EXPECT_EQ("jpeg 128 64", PictureInfo(preview)) << "at most 128 by 128, same proportions";

    // Closing the project without saving takes the new files away again.
    const wxString picture = Data("image0001.png");
    {
        fwtest::ScriptedAnswerer answers({}, wxNO);
        m_project->SetModified(true);
        ASSERT_TRUE(m_project->Close());
    }
    m_project = nullptr;
    EXPECT_FALSE(wxFileName::FileExists(picture));
    EXPECT_FALSE(wxFileName::FileExists(preview));
}

TEST_F(ImageNotes, AnIconIsShownAtItsSizeButNeverCopiedSavedOrPreviewed)
{
    UsePreviews(true);
    ASSERT_TRUE(WritePicture(Data("app.ico"), 32, 32, wxBITMAP_TYPE_ICO));
    const std::string bytes = ReadBytes(Data("app.ico"));
    pmImageNoteDocument* note = AddImageNote("App", "app.ico");
    ASSERT_TRUE(note->Load());
    EXPECT_TRUE(note->GetIcon().IsOk());
    EXPECT_FALSE(note->GetImage().IsOk());
    EXPECT_EQ(wxSize(32, 32), note->GetImageSize());
    EXPECT_FALSE(note->CopyToClipboard());
    note->SetModified(true);
    EXPECT_TRUE(note->Save());
    EXPECT_EQ(bytes, ReadBytes(Data("app.ico")));
    EXPECT_FALSE(note->MakePreview(true));
    EXPECT_FALSE(wxFileName::FileExists(Data("app.prv.jpg")));
}

// The user's own linked picture gets no file beside it: its preview lies in
// the project's data folder.
TEST_F(ImageNotes, ALinkedPicturesPreviewGoesIntoTheDataFolder)
{
    UsePreviews(true);
    fwtest::TempDir outside;
    ASSERT_TRUE(WritePicture(outside.File("photo.png"), 300, 200, wxBITMAP_TYPE_PNG));
    pmImageNoteDocument* note = AddImageNote("Photo", outside.File("photo.png"), false);
    ASSERT_TRUE(note->Load());
    const wxString preview = note->GetPreviewPath();
    EXPECT_TRUE(preview.StartsWith(m_project->GetDataFolder() + "/photo-")) << preview;
    EXPECT_EQ("jpeg 128 85", PictureInfo(preview));
    EXPECT_FALSE(wxFileName::FileExists(outside.File("photo.prv.jpg")));

    // Deleting the note schedules the preview, never the user's picture.
    note->DeleteOwnedFile();
    EXPECT_NE(wxNOT_FOUND, m_project->GetDiscardedFiles().Index(preview));
    EXPECT_EQ(wxNOT_FOUND, m_project->GetDiscardedFiles().Index(outside.File("photo.png")));
}

// A copy of a note put into the project brings its file along under a new
// name of its own type: an icon stays an icon.
TEST_F(ImageNotes, ACopiedNoteTakesItsFileUnderANewNameOfItsType)
{
    ASSERT_TRUE(WritePicture(Data("app.ico"), 16, 16, wxBITMAP_TYPE_ICO));
    ASSERT_TRUE(WritePicture(Data("shot.jpg"), 20, 10, wxBITMAP_TYPE_JPEG));
    for (const char* name : {"app.ico", "shot.jpg"})
    {
        pmImageNoteDocument* original = AddImageNote("Original", name);
        std::unique_ptr<pmDocument> copy(original->Clone());
        auto* note = wxDynamicCast(copy.get(), pmImageNoteDocument);
        ASSERT_NE(nullptr, note);
        m_project->GetRootDocument()->AddChild(copy.release());
        note->SetProject(m_project);
        ASSERT_TRUE(note->OnNewDocument());
        const wxString expected = wxFileName(name).GetExt();
        EXPECT_EQ(expected, wxFileName(note->GetFilename()).GetExt()) << name;
        EXPECT_EQ(ReadBytes(Data(name)), ReadBytes(note->GetFullPath())) << name;
        EXPECT_TRUE(note->Load()) << name;
        EXPECT_EQ(original->Load() ? original->GetImageSize() : wxSize(), note->GetImageSize()) << name;
    }
}

TEST_F(ImageNotes, HtmlGivesLargePicturesASizeAndEscapesTitlesAndNames)
{
    struct Case
    {
        int width, height;
        const char* size;
    } cases[] = {{1000, 250, " width=500 height=125>"}, {400, 300, ">"}, {250, 1000, " width=125 height=500>"}};
    for (const Case& c : cases)
    {
        const wxString name = wxString::Format("pic%dx%d.png", c.width, c.height);
        ASSERT_TRUE(WritePicture(Data(name), c.width, c.height, wxBITMAP_TYPE_PNG));
        pmImageNoteDocument* note = AddImageNote("Pic", name);
        const wxString html = Html(note);
        EXPECT_NE(wxNOT_FOUND, html.Find("<img src=\"" + name + "\"" + c.size))
            << html;
        if (c.width == 400)
        {
            EXPECT_EQ(wxNOT_FOUND, html.Find("width=")) << html;
        }
    }

    ASSERT_TRUE(WritePicture(Data("a&b.png"), 20, 10, wxBITMAP_TYPE_PNG));
    pmImageNoteDocument* note = AddImageNote("a<b", "a&b.png");
    const wxString html = Html(note);
    EXPECT_NE(wxNOT_FOUND, html.Find("<H3>a&lt;b</H3>")) << html;
    EXPECT_NE(wxNOT_FOUND, html.Find("<img src=\"a&amp;b.png\">")) << html;
    EXPECT_EQ(wxNOT_FOUND, html.Find("a<b")) << html;

    // Embedded for a stand-alone page: the data decodes to the file itself.
    m_manager->SetHTMLOutputFlags(2);
    const wxString embedded = Html(note);
    m_manager->SetHTMLOutputFlags(0);
    const wxString prefix = "<img src=\"data:image/png;base64,";
    const int at = embedded.Find(prefix);
    ASSERT_NE(wxNOT_FOUND, at) << embedded;
    const wxString data = embedded.Mid(at + prefix.length()).BeforeFirst('"');
    ASSERT_TRUE(WriteBytes(m_dir.File("data.b64"), std::string(data.utf8_str())));
    fwtest::RunResult decoded = fwtest::RunIn(
        m_dir.Path(), "base64 -d data.b64 > decoded.png && cmp decoded.png " +
                          fwtest::ShellQuote(std::string(Data("a&b.png").utf8_str())));
    EXPECT_EQ(0, decoded.exitCode) << decoded.output;
}

TEST_F(ImageNotes, TheTemplateTakesImageExtensionsOnly)
{
    for (const char* extension : {"tif", "Png", "BMP", "jpg", "gif", "ico"})
    {
        std::unique_ptr<pmDocument> document(m_template->CreateDocumentForExtension(extension));
        EXPECT_NE(nullptr, wxDynamicCast(document.get(), pmImageNoteDocument)) << extension;
    }
    for (const char* extension : {"txt", "tiff", "jpeg", ""})
        EXPECT_EQ(nullptr, m_template->CreateDocumentForExtension(extension)) << extension;
}

// The user lets a failed save pass ("No"): the pasted pixels stay in the
// note, modified, through closing and reopening its view, and the next
// save that can write them does.
TEST_F(ImageNotes, AFailedSaveLetPassKeepsThePastedPicture)
{
    ASSERT_TRUE(WriteBytes(m_dir.File("blocker"), "x"));
    pmImageNoteDocument* note = AddImageNote("Shot", "shot.png");
    ASSERT_TRUE(PutOnClipboard(Picture(30, 20)));
    ASSERT_TRUE(note->PasteFromClipboard());
    // A file name under a regular file cannot be written, even as root.
    note->SetFilename(m_dir.File("blocker") + "/shot.png");
    {
        fwtest::ScriptedAnswerer answers({}, wxNO);
        EXPECT_TRUE(note->Save());
        ASSERT_FALSE(answers.Asked().empty());
        EXPECT_EQ("Saving Problem", answers.Asked()[0].caption);
    }
    EXPECT_TRUE(note->IsModified());
    EXPECT_TRUE(note->GetImage().IsOk());

    {
        fwtest::ScriptedAnswerer answers({}, wxNO);
        ASSERT_TRUE(Show(note));
        ASSERT_TRUE(Close(note));
    }
    EXPECT_TRUE(note->IsModified());
    ASSERT_TRUE(note->GetImage().IsOk()) << "the view's close kept the pixels";
    EXPECT_EQ(wxSize(30, 20), note->GetImageSize());
    ASSERT_TRUE(Show(note));
    EXPECT_EQ(wxSize(30, 20), note->GetImageSize()) << "reopening did not read an old file";

    note->SetFilename("shot.png");
    ASSERT_TRUE(Close(note));
    EXPECT_FALSE(note->IsModified());
    EXPECT_EQ("png 30 20", PictureInfo(Data("shot.png")));
}

// A picture is written in the type its name gives, an XPM array named
// after its file; a type the note cannot write fails and leaves the old
// file alone.
TEST_F(ImageNotes, WritingThePictureTakesTheTypeOfItsName)
{
    pmImageNoteDocument* note = AddImageNote("Pic", "pic.png");
    note->SetImage(wxBitmap(Picture(6, 4)));
    ASSERT_TRUE(note->WriteImageFile(Data("logo.xpm")));
    const std::string xpm = ReadBytes(Data("logo.xpm"));
    EXPECT_NE(std::string::npos, xpm.find("logo_xpm[]")) << xpm;
    EXPECT_FALSE(wxFileName::FileExists(Data("logo.xpm.tmp")));
    ASSERT_TRUE(note->WriteImageFile(Data("pic.jpg")));
    EXPECT_EQ("jpeg 6 4", PictureInfo(Data("pic.jpg")));
    ASSERT_TRUE(WriteBytes(Data("keep.abc"), "mine"));
    EXPECT_FALSE(note->WriteImageFile(Data("keep.abc")));
    EXPECT_EQ("mine", ReadBytes(Data("keep.abc")));
}

TEST_F(ImageNotes, TheZoomLevelGoesIntoTheProjectFile)
{
    pmImageNoteDocument* note = AddImageNote("Pic", "pic.png");
    note->SetZoomLevel(150);
    pmVariantArray values;
    ASSERT_TRUE(note->WriteProperties(values));
    pmImageNoteDocument read;
    bool zoomTaken = false;
    for (size_t i = 0; i < values.GetCount(); ++i)
    {
        if (values[i].GetName() == "zoom-level")
            zoomTaken = read.ReadProperties(values[i]);
        else
            read.ReadProperties(values[i]);
    }
    EXPECT_TRUE(zoomTaken);
    EXPECT_EQ(150, read.GetZoomLevel());
    EXPECT_EQ("pic.png", read.GetFilename());
    EXPECT_FALSE(read.ReadProperties(wxVariant(1L, "shininess")));
}
}  // namespace
