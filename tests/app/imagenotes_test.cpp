// Image notes in the designer's projects: a hand-written project keeps its
// note byte for byte and exports it as an XRC bitmap, the image commands
// make notes under "Images", the frame's properties and import commands
// reach a note's view, and a pasted screenshot comes back after a reopen.
#include "appframefixture.h"

#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filename.h>
#include <wx/listbox.h>
#include <wx/mstream.h>
#include <wx/xrc/xmlres.h>

#include <sys/stat.h>
#include <unistd.h>

#include "app/appmenuids.h"
#include "app/programrun.h"
#include "app/project/projectfolders.h"
#include "framework/commandids.h"
#include "framework/images/imageproperties.h"
#include "framework/notes/imagenote.h"
#include "framework/notes/imagenoteview.h"
#include "support/hugepictures.h"
#include "support/logcapture.h"
#include "support/textsupport.h"
#include "support/timelimit.h"
#include "support/uisupport.h"
#include "support/xinput.h"

using fwtest::AppProjects;

namespace
{
using fwtest::ReadBytes;
using fwtest::WriteBytes;

// The sample project with an image note under "Images", as the project
// file's rules write one, and its XRC file named.
std::string SampleWithImageNote(bool archiveAllImages)
{
    std::string text = ReadBytes(fwtest::SourceDir() + "/samples/hello/hello.fwp");
    const std::string images = "<string name=\"title\">\"Images\"</string>";
    const size_t imagesAt = text.find(images);
    EXPECT_NE(std::string::npos, imagesAt);
    const size_t imagesEnd = text.find("\r\n      </document>", imagesAt);
    const std::string in = "\r\n          ";
    text.insert(imagesEnd,
                "\r\n        <document>" + in + "<string name=\"title\">\"Logo\"</string>" + in +
                    "<string name=\"type\">\"image-document\"</string>" + in +
                    "<string name=\"filename\">\"image0001.png\"</string>" + in +
                    "<string name=\"icon-name\">\"image\"</string>" + in +
                    "<long name=\"is-transient\">0</long>" + in +
                    "<long name=\"owns-file\">1</long>" + in +
                    "<long name=\"title-mode\">0</long>" + in + "<long name=\"locked\">0</long>" +
                    in + "<string name=\"created\">\"15/12/2026\"</string>" + in +
                    "<long name=\"zoom-level\">150</long>\r\n        </document>");
    auto replace = [&text](const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        EXPECT_NE(std::string::npos, at) << from;
        if (at != std::string::npos)
            text.replace(at, from.size(), to);
    };
    replace("<string name=\"xrc_filename\">\"\"</string>",
            "<string name=\"xrc_filename\">\"hello.xrc\"</string>");
    if (archiveAllImages)
        replace("<bool name=\"archive_all_image_files\">0</bool>",
                "<bool name=\"archive_all_image_files\">1</bool>");
    return text;
}

bool WritePng(const wxString& path, int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 40, 40);
    return image.SaveFile(path, wxBITMAP_TYPE_PNG);
}

bool PutOnClipboard(int width, int height)
{
    if (!wxTheClipboard->Open())
        return false;
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 10, 200, 90);
    const bool set = wxTheClipboard->SetData(new wxBitmapDataObject(wxBitmap(image)));
    wxTheClipboard->Close();
    return set;
}
}  // namespace

TEST_F(AppProjects, AHandWrittenImageNoteLoadsAndSavesBackUnchanged)
{
    const wxString path = m_dir.File("hello.fwp");
    const std::string input = SampleWithImageNote(false);
    ASSERT_TRUE(WriteBytes(path, input));
    ASSERT_TRUE(WritePng(m_dir.File("image0001.png"), 30, 20));
    fwtest::LogCapture log;
    pmProject* project = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, project) << log.Dump();
    EXPECT_TRUE(log.Messages(wxLOG_Warning).empty()) << log.Dump();
    auto* note = wxDynamicCast(project->FindDocument("Logo", true), pmImageNoteDocument);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("Images", note->GetParent()->GetTitle());
    EXPECT_EQ(150, note->GetZoomLevel());
    EXPECT_EQ(m_dir.File("image0001.png"), note->GetFullPath());

    ASSERT_TRUE(project->SaveAllDocuments(false));
    project->SetModified(true);
    ASSERT_TRUE(project->SaveFile(path, false, true));
    EXPECT_EQ("", fwtest::FirstDifference(input, ReadBytes(path)));
}

// The resource run writes the note as a bitmap resource, which the
// toolkit's own loader reads at the picture's size.
TEST(BatchImageNotes, TheResourceRunWritesTheNoteAsABitmapTheLoaderReads)
{
    fwtest::TempDir home, work;
    ASSERT_TRUE(WriteBytes(work.File("hello.fwp"), SampleWithImageNote(true)));
    ASSERT_TRUE(WritePng(work.File("image0001.png"), 30, 20));
    fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--resource " + fwtest::ShellQuote(work.File("hello.fwp").ToStdString()));
    ASSERT_EQ(0, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("image-document")) << run.output;
    const std::string xrc = ReadBytes(work.File("hello.xrc"));
    EXPECT_NE(std::string::npos,
              xrc.find("<object class=\"wxBitmap\" name=\"image0001.png\">image0001.png</object>"))
        << xrc;

    wxXmlResource resource(wxXRC_USE_LOCALE);
    resource.InitAllHandlers();
    const wxString cwd = wxGetCwd();
    wxSetWorkingDirectory(work.Path());
    ASSERT_TRUE(resource.Load(work.File("hello.xrc")));
    const wxBitmap bitmap = resource.LoadBitmap("image0001.png");
    wxSetWorkingDirectory(cwd);
    ASSERT_TRUE(bitmap.IsOk());
    EXPECT_EQ(wxSize(30, 20), bitmap.GetSize());
}

namespace
{
class ImageCommands : public fwtest::AppFrameProjects
{
protected:
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_module = wbDialogModule::Find();
        ASSERT_NE(nullptr, m_module);
        m_frame->Show();
    }
    void TearDown() override
    {
        if (wxTheClipboard->Open())
        {
            wxTheClipboard->Clear();
            wxTheClipboard->Close();
        }
        AppFrameProjects::TearDown();
    }
    // The Images folder of a new project at the path, selected in the
    // project tree.
    pmDocument* NewProjectsImages(const wxString& path)
    {
        pmProject* project = m_manager->NewProject(m_dir.File(path), false);
        EXPECT_NE(nullptr, project);
        pmDocument* images = project ? FolderOf(project, "Images") : nullptr;
        if (images)
            Select(images);
        return images;
    }
    wbDialogModule* m_module = nullptr;
};

// Answers every question with the next answer, and file dialogs with one path.
class Answers : public fwtest::ScriptedAnswerer
{
public:
    Answers(std::vector<int> answers, const wxString& file)
        : ScriptedAnswerer(std::move(answers)), m_file(file)
    {
    }
    wxString ChooseFile(const wxString&, const wxString&, const wxString&, const wxString&) override
    {
        ++m_chosen;
        return m_file;
    }
    wxString m_file;
    int m_chosen = 0;
};
}  // namespace

TEST_F(ImageCommands, AddImageMakesAnUntitledNoteAndFrameCommandsReachItsView)
{
    pmProject* project = m_manager->NewProject(m_dir.File("img/img.fwp"), false);
    ASSERT_NE(nullptr, project);
    pmDocument* images = FolderOf(project, "Images");
    Select(images);
    fwtest::SendMenuCommand(m_frame, wbID_ADD_IMAGE);
    ASSERT_EQ(1u, images->GetChildren().size());
    auto* note = wxDynamicCast(images->GetChildren()[0], pmImageNoteDocument);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("Untitled", note->GetTitle());
    EXPECT_EQ("image0001.png", note->GetFilename());
    auto* view = wxDynamicCast(note->GetView(), pmImageNoteView);
    ASSERT_NE(nullptr, view) << "the new note is shown";
    // Copying the same file twice into the project: two free names.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("outside")));
    ASSERT_TRUE(WritePng(m_dir.File("outside/photo.png"), 16, 12));
    pmDocument* first = AddImageToProject(m_dir.File("outside/photo.png"), project, true);
    pmDocument* second = AddImageToProject(m_dir.File("outside/photo.png"), project, true);
    ASSERT_NE(nullptr, first);
    ASSERT_NE(nullptr, second);
    EXPECT_TRUE(first->IsKindOf(wxCLASSINFO(pmImageNoteDocument)));
    EXPECT_EQ("photo.png", first->GetFilename());
    EXPECT_EQ("photo1.png", second->GetFilename());
    Select(note);

    // Import (750) asks for a file and imports it into the selected note;
    // the name is taken in the data folder, so it gets a free one.
    {
        Answers answers({wxYES}, m_dir.File("outside/photo.png"));
        EXPECT_EQ("enabled", fwtest::CommandState(m_frame, pmID_IMPORT));
        fwtest::SendMenuCommand(m_frame, pmID_IMPORT);
        EXPECT_EQ(1, answers.m_chosen);
    }
    EXPECT_EQ("image0002.png", note->GetFilename());
    EXPECT_EQ("image0002.png", note->GetTitle());
    EXPECT_EQ(wxSize(16, 12), note->GetImageSize());

    // Properties (625) open the dialog on the picture.
    int shown = 0;
    wxString shownName;
    {
        fwtest::ModalDialogAnswerer dialogs([&](wxDialog* dialog) {
            ++shown;
            dialog->InitDialog();
            if (auto* field = wxDynamicCast(dialog->FindWindow(851), wxTextCtrl))
                shownName = field->GetValue();
            return wxID_CANCEL;
        });
        EXPECT_EQ("enabled", fwtest::CommandState(m_frame, pmID_DOCUMENT_PROPERTIES));
        fwtest::SendMenuCommand(m_frame, pmID_DOCUMENT_PROPERTIES);
    }
    EXPECT_EQ(1, shown);
    EXPECT_EQ("image0002.png", shownName);

}

// A new user pastes a screenshot into a new note, zooms to 200%, saves and
// reopens the project: the file, the title and the zoom level are back.
TEST_F(ImageCommands, APastedScreenshotComesBackWithItsZoomAfterAReopen)
{
    pmProject* project = m_manager->NewProject(m_dir.File("shots/shots.fwp"), false);
    ASSERT_NE(nullptr, project);
    pmDocument* images = FolderOf(project, "Images");
    Select(images);
    ASSERT_TRUE(PutOnClipboard(64, 48));
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_PASTE_NEW_IMAGE));
    fwtest::SendMenuCommand(m_frame, wbID_PASTE_NEW_IMAGE);
    ASSERT_EQ(1u, images->GetChildren().size());
    auto* note = wxDynamicCast(images->GetChildren()[0], pmImageNoteDocument);
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("Untitled", note->GetTitle());
    EXPECT_TRUE(wxFileName::FileExists(m_dir.File("shots/image0001.png")));
    auto* view = wxDynamicCast(note->GetView(), pmImageNoteView);
    ASSERT_NE(nullptr, view);
    view->GetZoomBox()->SetValue("200%");
    view->RenameDocument("Screenshot");
    ASSERT_TRUE(project->Save());

    const wxString path = project->GetFilename();
    ASSERT_TRUE(m_manager->CloseAllProjects());
    pmProject* again = m_manager->OpenProject(path, false);
    ASSERT_NE(nullptr, again);
    auto* back = wxDynamicCast(again->FindDocument("Screenshot", true), pmImageNoteDocument);
    ASSERT_NE(nullptr, back);
    EXPECT_EQ("image0001.png", back->GetFilename());
    EXPECT_EQ(200, back->GetZoomLevel());
    ASSERT_TRUE(back->Load());
    EXPECT_EQ(wxSize(64, 48), back->GetImageSize());
}

// A picture linked from outside the project and resized in its properties
// is asked about once: the No stands for that change through every save
// that follows it (another document selected, File > Save twice, the
// picture shown and left again, the project closed), and the user's file
// keeps its bytes.
TEST_F(ImageCommands, AResizedLinkedPictureIsAskedAboutOnceThroughTheSavesThatFollow)
{
    pmProject* project = m_manager->NewProject(m_dir.File("link/link.fwp"), false);
    ASSERT_NE(nullptr, project);
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("outside")));
    const wxString original = m_dir.File("outside/photo.png");
    ASSERT_TRUE(WritePng(original, 40, 30));
    const std::string bytes = ReadBytes(original);
    auto* note = wxDynamicCast(AddImageToProject(original, project, false), pmImageNoteDocument);
    ASSERT_NE(nullptr, note);
    ASSERT_TRUE(m_manager->OpenDocument(note, true));
    auto* view = wxDynamicCast(note->GetView(), pmImageNoteView);
    ASSERT_NE(nullptr, view);
    {
        fwtest::ModalDialogAnswerer resize([](wxDialog* dialog) {
            dialog->InitDialog();
            wxDynamicCast(dialog->FindWindow(pmImagePropertiesDialog::ID_WIDTH), wxTextCtrl)->SetValue("20");
            dialog->SetReturnCode(wxID_NONE);
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            ok.SetEventObject(dialog->FindWindow(wxID_OK));
            dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
            return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
        });
        ASSERT_TRUE(view->ShowProperties(nullptr));
    }
    ASSERT_EQ(wxSize(20, 15), note->GetImageSize());

    fwtest::ScriptedAnswerer answers({}, wxNO);
    pmDocument* images = FolderOf(project, "Images");
    m_manager->OpenDocument(images, true);
    fwtest::SendMenuCommand(m_frame, wxID_SAVE);
    fwtest::SendMenuCommand(m_frame, wxID_SAVE);
    m_manager->OpenDocument(note, true);
    m_manager->OpenDocument(images, true);
    EXPECT_TRUE(m_manager->CloseAllProjects(true));
    int pictureQuestions = 0;
    wxString asked;
    for (const auto& question : answers.Asked())
    {
        pictureQuestions += question.caption == "Save Image" ? 1 : 0;
        asked += question.caption + ": " + question.message + "\n";
    }
    EXPECT_EQ(1, pictureQuestions) << asked;
    EXPECT_EQ(bytes, ReadBytes(original));
}

namespace
{
// Offers the bytes on the system clipboard as its picture (a PNG file's,
// as another program puts a picture there), however they decode.
bool PutBytesOnClipboard(const std::string& bytes)
{
    if (!wxTheClipboard->Open())
        return false;
    auto* data = new wxCustomDataObject(wxDataFormat(wxDF_BITMAP));
    data->SetData(bytes.size(), bytes.data());
    const bool set = wxTheClipboard->SetData(data);
    wxTheClipboard->Close();
    return set;
}

std::string PngBytes(int width, int height)
{
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 30, 60, 220);
    wxMemoryOutputStream out;
    image.SaveFile(out, wxBITMAP_TYPE_PNG);
    std::string bytes(out.GetLength(), '\0');
    out.CopyTo(&bytes[0], bytes.size());
    return bytes;
}
}  // namespace

// Paste New Image by its keys, as a user presses them over the main window:
// a picture another program put on the clipboard whose header claims more
// than a picture may have is not decoded, the user is told why and no note
// is added; a picture within bounds becomes a note of its size.
TEST_F(ImageCommands, PasteNewImageByItsKeysTakesOnlyAPictureWithinBounds)
{
    pmDocument* images = NewProjectsImages("pasted/pasted.fwp");
    ASSERT_NE(nullptr, images);
    // A header the PNG library takes (its check sum right), and no data.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n", 8) +
                             fwtest::PngChunk("IHDR", std::string("\0\0\xea\x60\0\0\xea\x60\x08\x02\0\0\0", 13));
    const struct
    {
        const char* what;
        std::string bytes;
        size_t notes;
        const char* told;
    } rows[] = {
        {"a PNG claiming 60000 x 60000", huge, 0, "60000 x 60000 pixels, more than the 268435456 pixels"},
        {"a PNG of 40 x 30", PngBytes(40, 30), 1, nullptr},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.what);
        ASSERT_TRUE(PutBytesOnClipboard(row.bytes));
        fwtest::ScriptedAnswerer answers({}, wxOK);
        fwtest::XKeys(m_frame, wxT("shift+ctrl+v"));
        fwtest::RunEventsUntil([&] { return images->GetChildren().size() == row.notes && answers.Asked().size() ==
                                                                                            (row.told ? 1u : 0u); },
                               fwtest::WaitLimit(5000));
        ASSERT_EQ(row.notes, images->GetChildren().size());
        if (row.told)
        {
            ASSERT_EQ(1u, answers.Asked().size());
            EXPECT_TRUE(answers.Asked()[0].message.Contains("The picture on the clipboard is not pasted")) <<
                answers.Asked()[0].message;
            EXPECT_TRUE(answers.Asked()[0].message.Contains(row.told)) << answers.Asked()[0].message;
        }
        else
        {
            EXPECT_EQ(0u, answers.Asked().size());
            auto* note = wxDynamicCast(images->GetChildren()[0], pmImageNoteDocument);
            ASSERT_NE(nullptr, note);
            EXPECT_EQ(wxSize(40, 30), note->GetImageSize());
        }
    }
}

// Import Images from the File menu by its keys, all the pictures of a
// downloaded folder added with the dialog's button and taken with OK, as a
// user does: of a good picture, a link to a private picture of the user's,
// pictures whose headers claim too many pixels or too many frames and a
// pipe named as a picture, only the good one comes into the project as a
// copy; each other is said with why, and the pipe holds nothing up.
TEST_F(ImageCommands, ImportImagesByItsMenuTakesOnlyPicturesWithinBoundsAndNoLink)
{
    pmDocument* images = NewProjectsImages("imports/imports.fwp");
    ASSERT_NE(nullptr, images);
    const wxString downloads = m_dir.File("downloads");
    ASSERT_TRUE(wxFileName::Mkdir(downloads));
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("private"), 0700));
    ASSERT_TRUE(WritePng(downloads + "/good.png", 8, 6));
    ASSERT_TRUE(WritePng(m_dir.File("private/mine.png"), 5, 5));
    ASSERT_EQ(0, symlink(m_dir.File("private/mine.png").fn_str(), wxString(downloads + "/link.png").fn_str()));
    for (const fwtest::HugePicture& picture : fwtest::HugePictures())
        if (std::string(picture.name) == "huge.png" || std::string(picture.name) == "frames.gif")
        {
            ASSERT_TRUE(WriteBytes(downloads + "/" + picture.name, picture.bytes));
        }
    ASSERT_EQ(0, mkfifo(wxString(downloads + "/pipe.png").fn_str(), 0600));
    m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
    ASSERT_NE(nullptr, m_manager->GetConfig());
    m_manager->GetConfig()->Write(wxT("General/LastImageDir"), downloads + "/good.png");
    m_manager->GetConfig()->Write(wxT("General/CopyImages"), true);

    fwtest::LogCapture log;
    size_t listed = 0;
    fwtest::PlayNextDialog play([&](wxDialog* dialog) -> std::vector<std::function<void()>> {
        return {[&, dialog] {
            auto* all = wxDynamicCast(dialog->FindWindow(10038), wxButton);
            auto* list = wxDynamicCast(dialog->FindWindow(10035), wxListBox);
            auto* ok = wxDynamicCast(dialog->FindWindow(wxID_OK), wxButton);
            ASSERT_TRUE(all && list && ok);
            ASSERT_TRUE(fwtest::RunEventsUntil([all] { return all->IsShownOnScreen() && all->IsEnabled(); },
                                               fwtest::WaitLimit(5000)));
            ASSERT_TRUE(fwtest::XClick(all, [list] { return list->GetCount() == 5; }));
            listed = list->GetCount();
            ASSERT_TRUE(fwtest::XClick(ok, [dialog] { return !dialog->IsModal(); }));
        }};
    });
    ASSERT_TRUE(fwtest::XPickMenu(m_frame, wxT("f"), wxT("g")));
    fwtest::RunEventsUntil([&] { return play.Shown() == 1 && !images->GetChildren().empty(); },
                           fwtest::WaitLimit(10000));
    EXPECT_EQ(5u, listed);
    ASSERT_EQ(1u, images->GetChildren().size()) << log.Dump();
    EXPECT_EQ("good.png", images->GetChildren()[0]->GetFilename());
    EXPECT_EQ(ReadBytes(downloads + "/good.png"), ReadBytes(m_dir.File("imports/good.png")));
    const struct
    {
        const char* file;
        const char* told;
    } refused[] = {
        {"link.png", "symbolic link"},
        {"huge.png", "20000 x 20000 pixels"},
        {"frames.gif", "more than 4096 frames"},
        {"pipe.png", "not a regular file"},
    };
    for (const auto& r : refused)
    {
        SCOPED_TRACE(r.file);
        EXPECT_TRUE(log.Contains(downloads + "/" + r.file + " was not added to the project: ")) << log.Dump();
        EXPECT_TRUE(log.Contains(r.told)) << log.Dump();
        EXPECT_FALSE(wxFileName::Exists(m_dir.File("imports/") + r.file, wxFILE_EXISTS_ANY | wxFILE_EXISTS_NO_FOLLOW));
    }
    EXPECT_FALSE(wxFileName::Exists(m_dir.File("imports/mine.png")));
}
