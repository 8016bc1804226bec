// The image note's view in a shown frame: the viewer's geometry and keys,
// the tool bar and zoom box, importing by copy, link and drop, export,
// editing through the launcher, renaming, and the properties dialog.
#include "framework/imagefixture.h"

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/menu.h>
#include <wx/mimetype.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/txtstrm.h>
#include <wx/uiaction.h>

#include <functional>

#include "framework/images/imageproperties.h"
#include "framework/images/projectimagebrowser.h"
#include "support/hugepictures.h"
#include "support/launchrecorder.h"
#include "widgets/besttoolbar.h"

namespace
{
using fwtest::ReadBytes;
using fwtest::WriteBytes;
using fwtest::RunEventsUntil;
using fwtest::RunEventsFor;

// Answers the import question (and any other) in turn, and file dialogs
// with one path.
class ImportAnswers : public fwtest::ScriptedAnswerer
{
public:
    ImportAnswers(std::vector<int> answers, const wxString& file = wxEmptyString)
        : ScriptedAnswerer(std::move(answers), wxNO), m_file(file)
    {
    }
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString&) override
    {
        m_message = message;
        m_default = file;
        return m_file;
    }
    wxString m_file, m_message, m_default;
};

class ImageViews : public fwtest::ImageNotesTest
{
protected:
    // A note for a picture written into the data folder, shown in its view.
    pmImageNoteDocument* ShowPicture(const wxString& name, int width, int height,
                                     wxBitmapType type = wxBITMAP_TYPE_PNG)
    {
        EXPECT_TRUE(WritePicture(Data(name), width, height, type));
        pmImageNoteDocument* note = AddImageNote("Picture", name);
        EXPECT_TRUE(Show(note));
        return note;
    }

    pmImageNoteView* ViewOfNote(pmDocument* note) { return ViewOf<pmImageNoteView>(note); }

    wxString StatusLine(pmDocument* note)
    {
        auto* container = wxDynamicCast(ViewOfNote(note)->GetViewWindow(), pmImageViewContainerWindow);
        return container ? container->GetStatusBar()->GetStatusText(0) : wxString("no container");
    }

    // Sends real keys to the viewer until the condition holds (the display
    // is shared with other test programs that may take the focus).
    // The display and its clipboard are shared with other test programs:
    // each attempt first puts back what it needs (prepare).
    bool PressUntil(pmImageViewerWindow* viewer, int key, int modifiers,
                    const std::function<bool()>& done, const std::function<void()>& prepare = {})
    {
        wxUIActionSimulator sim;
        for (int attempt = 0; attempt < 8 && !done(); ++attempt)
        {
            if (prepare)
                prepare();
            m_frame->frame->Raise();
            viewer->SetFocus();
            RunEventsUntil([&] { return wxWindow::FindFocus() == viewer; }, 1000);
            RunEventsFor(50);
            sim.Char(key, modifiers);
            RunEventsUntil(done, 1000);
        }
        return done();
    }

    static wxSize ClipboardBitmapSize()
    {
        wxSize size;
        if (wxTheClipboard->Open())
        {
            wxBitmapDataObject data;
            if (wxTheClipboard->IsSupported(wxDF_BITMAP) && wxTheClipboard->GetData(data))
                size = data.GetBitmap().GetSize();
            wxTheClipboard->Close();
        }
        return size;
    }
};

// A bare viewer of an exact client size, for the geometry table.
class ImageViewer : public fwtest::ImageNotesTest
{
protected:
    pmImageViewerWindow* MakeViewer(pmImageNoteDocument* note, const wxSize& client)
    {
        m_view.SetDocument(note);
        auto* viewer = new pmImageViewerWindow(m_frame->frame, wxID_ANY, wxPoint(0, 0), client,
                                               wxBORDER_NONE);
        viewer->SetView(&m_view);
        viewer->AdjustImageScrollbars();
        return viewer;
    }

    pmImageNoteDocument* Note(int width, int height, int zoom)
    {
        auto* note = new pmImageNoteDocument("Picture");
        m_notes.emplace_back(note);
        note->SetImage(wxBitmap(Picture(width, height)));
        note->SetZoomLevel(zoom);
        return note;
    }

    pmImageNoteView m_view;
    std::vector<std::unique_ptr<pmImageNoteDocument>> m_notes;
};

TEST_F(ImageViewer, PicturesAreCentredFramedAndScaledByTheZoomLevel)
{
    struct Case
    {
        int width, height, zoom;
        wxSize client;
        wxRect frame;
        wxSize virtualSize;   // (0, 0): no scroll bars; never less than the window
    } cases[] = {
        {50, 40, -1, {300, 200}, {124, 79, 52, 42}, {0, 0}},
        {1000, 500, -1, {302, 302}, {0, 75, 302, 152}, {0, 0}},
        {1000, 500, 200, {302, 302}, {0, 0, 2002, 1002}, {2002, 1002}},
        {50, 40, 0, {300, 200}, {124, 79, 52, 42}, {300, 200}},
        {50, 40, 501, {300, 200}, {124, 79, 52, 42}, {300, 200}},
        {50, 40, 100000, {300, 200}, {124, 79, 52, 42}, {300, 200}},
        {50, 40, 600, {300, 200}, {124, 79, 52, 42}, {300, 200}},
    };
    for (const Case& c : cases)
    {
        const std::string label = wxString::Format("%dx%d at %d", c.width, c.height, c.zoom).ToStdString();
        pmImageViewerWindow* viewer = MakeViewer(Note(c.width, c.height, c.zoom), c.client);
        wxRect rect;
        ASSERT_TRUE(viewer->GetImageRect(rect)) << label;
        EXPECT_EQ(c.frame, rect) << label;
        if (c.virtualSize == wxSize(0, 0))
        {
            EXPECT_EQ(c.client, viewer->GetClientSize()) << label << ": no scroll bars";
            EXPECT_FALSE(viewer->HasScrollbar(wxHORIZONTAL)) << label;
        }
        else
        {
            EXPECT_EQ(c.virtualSize, viewer->GetVirtualSize()) << label;
            EXPECT_EQ(wxPoint(0, 0), viewer->GetViewStart()) << label;
        }
        // Painting scales once, to the framed size.
        viewer->Refresh();
        viewer->Update();
        RunEventsUntil([&] { return viewer->GetCachedBitmap().IsOk(); }, 2000);
        EXPECT_EQ(wxSize(rect.width - 2, rect.height - 2), viewer->GetCachedBitmap().GetSize())
            << label;
        viewer->Destroy();
    }
}

TEST_F(ImageViews, CopyAndPasteKeysReachTheDocument)
{
    pmImageNoteDocument* note = ShowPicture("keys.png", 50, 40);
    pmImageViewerWindow* viewer = ViewOfNote(note)->GetViewer();
    ASSERT_NE(nullptr, viewer);
    ASSERT_TRUE(PutOnClipboard(Picture(7, 7)));
    EXPECT_TRUE(PressUntil(viewer, 'C', wxMOD_CONTROL, [] { return ClipboardBitmapSize() == wxSize(50, 40); }));

    ASSERT_TRUE(PutOnClipboard(Picture(64, 48)));
    EXPECT_TRUE(PressUntil(viewer, 'V', wxMOD_CONTROL, [&] { return note->GetImageSize() == wxSize(64, 48); },
                           [] { PutOnClipboard(Picture(64, 48)); }));
    EXPECT_TRUE(note->IsModified());
    EXPECT_EQ("keys.png 64x48", StatusLine(note));

    ASSERT_TRUE(PutOnClipboard(Picture(20, 10)));
    EXPECT_TRUE(PressUntil(viewer, WXK_INSERT, wxMOD_SHIFT, [&] { return note->GetImageSize() == wxSize(20, 10); },
                           [] { PutOnClipboard(Picture(20, 10)); }));
}

TEST_F(ImageViews, ToolBarStatusLineAndZoomBox)
{
    pmImageNoteDocument* note = ShowPicture("image0001.png", 50, 40);
    pmImageNoteView* view = ViewOfNote(note);
    ASSERT_NE(nullptr, view);
    wxBestToolBar* toolBar = view->GetToolBar();
    ASSERT_NE(nullptr, toolBar);
    EXPECT_EQ(611, toolBar->GetId());
    std::vector<int> ids;
    for (size_t i = 0; i < toolBar->GetToolsCount(); ++i)
        if (!toolBar->GetToolByPos(int(i))->IsSeparator())
            ids.push_back(toolBar->GetToolByPos(int(i))->GetId());
    EXPECT_EQ((std::vector<int>{750, 631, wxID_COPY, wxID_PASTE, 625, 633}), ids);
    wxComboBox* zoom = view->GetZoomBox();
    ASSERT_NE(nullptr, zoom);
    EXPECT_EQ(14u, zoom->GetCount());
    EXPECT_EQ("Fit window", zoom->GetString(0));
    EXPECT_EQ("300%", zoom->GetString(13));
    EXPECT_EQ("100%", zoom->GetValue()) << "a new note shows at its own size";
    EXPECT_EQ("image0001.png 50x40", StatusLine(note));
    EXPECT_TRUE(view->GetViewer()->GetSize().x > 200) << "the viewer fills the slot";

    // Typed texts reach the view through the tool bar, as the user's do.
    for (const char* text : {"0", "-5", "abc", ""})
    {
        zoom->SetValue(text);
        EXPECT_EQ(100, note->GetZoomLevel()) << text;
    }
    zoom->SetValue("600%");
    EXPECT_EQ(600, note->GetZoomLevel());
    wxRect rect;
    ASSERT_TRUE(view->GetViewer()->GetImageRect(rect));
    EXPECT_EQ(wxSize(52, 42), rect.GetSize()) << "shown at 100%";
    zoom->SetValue("Fit window");
    EXPECT_EQ(-1, note->GetZoomLevel());
    EXPECT_FALSE(note->IsModified()) << "a zoom is no change of the picture";

    note->SetZoomLevel(150);
    view->TransferFromDocument(note);
    EXPECT_EQ("150%", zoom->GetValue());
    EXPECT_EQ(11, zoom->GetSelection());
}

TEST_F(ImageViews, ImportingCopiesUnderAFreeNameOrLinksWithARelativePath)
{
    auto* note = AddImageNote("Untitled", wxEmptyString);
    ASSERT_TRUE(note->OnNewDocument());
    ASSERT_TRUE(Show(note));
    pmImageNoteView* view = ViewOfNote(note);
    // A copy whose name is taken in the data folder gets the next free one.
    ASSERT_TRUE(WritePicture(Data("photo.bmp"), 10, 10, wxBITMAP_TYPE_PNG));
    fwtest::TempDir outside;
    ASSERT_TRUE(WritePicture(outside.File("photo.bmp"), 30, 20, wxBITMAP_TYPE_BMP));
    {
        ImportAnswers answers({wxYES});
        ASSERT_TRUE(view->ImportFile(nullptr, outside.File("photo.bmp")));
        ASSERT_EQ(1u, answers.Asked().size()) << "no file of its own yet: only copy or link";
        EXPECT_EQ("Image Import", answers.Asked()[0].caption);
    }
    EXPECT_EQ("image0002.bmp", note->GetFilename());
    EXPECT_TRUE(note->OwnsFile());
    EXPECT_EQ(ReadBytes(outside.File("photo.bmp")), ReadBytes(Data("image0002.bmp")));
    EXPECT_EQ("image0002.bmp", note->GetTitle()) << "an Untitled note takes the file's name";
    EXPECT_EQ("image0002.bmp 30x20", StatusLine(note));
    EXPECT_EQ("image0002.bmp", fwtest::ViewsTest::ContainerOf(view)->GetHeader()->GetTitle());

    // A link: relative to the data folder, with "/"; the old copy goes
    // once the link is in place, and a titled note keeps its title.
    note->SetTitle("Logo");
    ASSERT_TRUE(WritePicture(m_dir.File("art/logo.png"), 12, 8, wxBITMAP_TYPE_PNG));
    {
        ImportAnswers answers({wxNO, wxYES});
        ASSERT_TRUE(view->ImportFile(nullptr, m_dir.File("art/logo.png")));
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_NE(wxNOT_FOUND, answers.Asked()[1].message.Find("Remove existing file"));
    }
    EXPECT_EQ("art/logo.png", note->GetFilename());
    EXPECT_FALSE(note->OwnsFile());
    EXPECT_FALSE(wxFileName::FileExists(Data("image0002.bmp")));
    EXPECT_EQ("Logo", note->GetTitle());
    EXPECT_EQ(wxSize(12, 8), note->GetImageSize());

    // Unknown types and Cancel change nothing.
    {
        ImportAnswers answers({wxOK, wxCANCEL});
        EXPECT_FALSE(view->ImportFile(nullptr, m_dir.File("art/readme.txt")));
        EXPECT_EQ("Sorry, cannot open this type of image file.", answers.Asked()[0].message);
        EXPECT_FALSE(view->ImportFile(nullptr, m_dir.File("art/logo.png")));
    }
    EXPECT_EQ("art/logo.png", note->GetFilename());
}

// The note's own file is removed only once the new one is in place: a copy
// that fails leaves it.
TEST_F(ImageViews, AFailedImportKeepsTheNotesOwnFile)
{
    pmImageNoteDocument* note = ShowPicture("mine.png", 10, 10);
    const std::string before = ReadBytes(Data("mine.png"));
    // A folder named like a picture cannot be copied.
    ASSERT_TRUE(wxFileName::Mkdir(m_dir.File("trap.png"), wxS_DIR_DEFAULT, 0));
    ImportAnswers answers({wxYES, wxYES});
    EXPECT_FALSE(ViewOfNote(note)->ImportFile(nullptr, m_dir.File("trap.png")));
    EXPECT_EQ("Sorry, could not copy this image file to the project folder.",
              answers.Asked().back().message);
    EXPECT_EQ(before, ReadBytes(Data("mine.png")));
    EXPECT_EQ("mine.png", note->GetFilename());
}

TEST_F(ImageViews, DroppedFilesImportTheFirstOnly)
{
    pmImageNoteDocument* note = ShowPicture("drop.png", 10, 10);
    fwtest::TempDir outside;
    wxArrayString files;
    for (const char* name : {"one.png", "two.png", "three.png"})
    {
        ASSERT_TRUE(WritePicture(outside.File(name), 16, 9, wxBITMAP_TYPE_PNG));
        files.Add(outside.File(name));
    }
    auto* target = dynamic_cast<wxFileDropTarget*>(ViewOfNote(note)->GetViewer()->GetDropTarget());
    ASSERT_NE(nullptr, target);
    ImportAnswers answers({wxYES, wxYES});
    EXPECT_TRUE(target->OnDropFiles(5, 5, files));
    EXPECT_EQ("one.png", note->GetFilename());
    EXPECT_TRUE(wxFileName::FileExists(Data("one.png")));
    EXPECT_FALSE(wxFileName::FileExists(Data("two.png")));
    EXPECT_FALSE(wxFileName::FileExists(Data("drop.png")));
}

TEST_F(ImageViews, ExportConvertsOrCopiesAndEditHandsOverOnePath)
{
    pmImageNoteDocument* note = ShowPicture("export.png", 40, 30);
    pmImageNoteView* view = ViewOfNote(note);
    fwtest::TempDir outside;
    {
        ImportAnswers answers({}, outside.File("out.jpg"));
        EXPECT_TRUE(view->ExportImage(nullptr));
        EXPECT_EQ("export.png", answers.m_default);
    }
    EXPECT_EQ("jpeg 40 30", PictureInfo(outside.File("out.jpg")));
    {
        ImportAnswers answers({}, outside.File("same.png"));
        EXPECT_TRUE(view->ExportImage(nullptr));
    }
    EXPECT_EQ(ReadBytes(Data("export.png")), ReadBytes(outside.File("same.png")));
    {
        ImportAnswers answers({}, outside.File("out.abc"));
        EXPECT_FALSE(view->ExportImage(nullptr));
        EXPECT_EQ("Sorry, cannot save this type of image file.", answers.Asked()[0].message);
    }
    {
        // A damaged file cannot be converted; nothing is written.
        ASSERT_TRUE(WriteBytes(Data("broken.png"), "not a picture"));
        note->SetFilename("broken.png");
        ImportAnswers answers({}, outside.File("broken.bmp"));
        EXPECT_FALSE(view->ExportImage(nullptr));
        EXPECT_EQ("Sorry, could not open this image file.", answers.Asked()[0].message);
        EXPECT_EQ("Image Export", answers.Asked()[0].caption);
        EXPECT_FALSE(wxFileName::FileExists(outside.File("broken.bmp")));
        note->SetFilename("export.png");
    }

    // Edit: the normalised path, as one argument, to the program of the
    // type (a stand-in registered for this run when the system has none).
    wxTheMimeTypesManager->AddFallback(wxFileTypeInfo("image/png", "fwimageviewer %s", "",
                                                      "PNG image", "png", wxNullPtr));
    note->SetFilename("./sub/../export.png");
    fwtest::RecordingLauncher launcher;
    fwtest::ScriptedAnswerer answers;
    view->EditImage(nullptr);
    const wxString expected = m_project->GetDataFolder() + "/export.png";
    bool handedOver = launcher.m_documents.Index(expected) != wxNOT_FOUND;
    for (const wxArrayString& command : launcher.m_commands)
        handedOver = handedOver || command.Index(expected) != wxNOT_FOUND;
    EXPECT_TRUE(handedOver) << "asked: " << (answers.Asked().empty() ? "" : answers.Asked()[0].message);

    // The viewer's right-click menu offers the edit, and its command
    // reaches the view from there.
    std::unique_ptr<wxMenu> menu(pmImageViewerWindow::CreateContextMenu());
    for (int id : {int(wxID_COPY), int(wxID_PASTE), int(pmImageNoteView::ID_EDIT),
                   int(pmImageNoteView::ID_EXPORT), 625})
        EXPECT_NE(nullptr, menu->FindItem(id)) << id;
    const size_t launched = launcher.m_commands.size() + launcher.m_documents.size();
    fwtest::SendMenuCommand(view->GetViewer(), pmImageNoteView::ID_EDIT);
    EXPECT_EQ(launched + 1, launcher.m_commands.size() + launcher.m_documents.size());

    note->SetFilename("missing.png");
    fwtest::ScriptedAnswerer missing;
    EXPECT_FALSE(view->EditImage(nullptr));
    EXPECT_EQ("Sorry, could not edit this image file.", missing.Asked()[0].message);
}

// A picture whose header claims more pixels than the decoders are given
// (a few dozen bytes, written by hand) is decoded on no road a note or the
// image browser reads pictures by: the user is told the file, the size and
// the limit once, the note keeps its file and shows nothing.
TEST_F(ImageViews, PicturesClaimingHugeSizesAreToldOfAndNeverDecoded)
{
    fwtest::TempDir outside;
    const std::vector<std::pair<std::string, std::function<void(const wxString&)>>> roads = {
        {"opening its note",
         [&](const wxString& name) {
             pmImageNoteDocument* note = AddImageNote("Huge", name);
             EXPECT_TRUE(Show(note));
             EXPECT_FALSE(note->GetImage().IsOk());
             EXPECT_EQ(name, note->GetFilename());
             // Each activation of the view loads again, and does not tell
             // again.
             EXPECT_FALSE(note->Load());
         }},
        {"writing its note's HTML",
         [&](const wxString& name) {
             pmImageNoteDocument* note = AddImageNote("Huge", name);
             wxStringOutputStream out;
             wxTextOutputStream text(out);
             EXPECT_FALSE(note->WriteHTMLBody(text, false));
             text.Flush();
             EXPECT_FALSE(out.GetString().Contains("<img")) << out.GetString();
         }},
        {"exporting it",
         [&](const wxString& name) {
             pmImageNoteDocument* shown = ShowPicture(name + ".png", 40, 30);
             shown->SetFilename(name);
             EXPECT_FALSE(ViewOfNote(shown)->ExportImage(nullptr));
             EXPECT_FALSE(wxFileName::FileExists(outside.File(name + ".xpm")));
         }},
        {"the image browser's preview",
         [&](const wxString& name) {
             ixImagePreviewWindow preview(m_frame->frame, wxID_ANY);
             EXPECT_FALSE(preview.LoadImage(Data(name)));
             EXPECT_FALSE(preview.GetBitmap().IsOk());
         }},
    };
    int road = 0;
    for (const auto& way : roads)
    {
        ++road;
        for (const fwtest::HugePicture& picture : fwtest::HugePictures())
        {
            SCOPED_TRACE(way.first + " " + picture.name);
            const wxString name = wxString::Format("road%d-%s", road, picture.name);
            ASSERT_TRUE(WriteBytes(Data(name), picture.bytes));
            // The export's target, where it asks for one.
            ImportAnswers answers({}, outside.File(name + ".xpm"));
            way.second(name);
            ASSERT_EQ(1u, answers.Asked().size());
            EXPECT_TRUE(fwtest::NamesHugePicture(answers.Asked()[0].message, name, picture))
                << answers.Asked()[0].message;
            EXPECT_EQ(picture.bytes, ReadBytes(Data(name))) << "the file stays as it was";
        }
    }
}

TEST_F(ImageViews, RenamingChangesTheTitleNotTheFile)
{
    UsePreviews(true);
    pmImageNoteDocument* note = ShowPicture("keep.png", 300, 200);
    ASSERT_TRUE(wxFileName::FileExists(Data("keep.prv.jpg")));
    pmImageNoteView* view = ViewOfNote(note);
    ASSERT_TRUE(view->RenameDocument("Holiday"));
    EXPECT_EQ("Holiday", note->GetTitle());
    EXPECT_EQ("keep.png", note->GetFilename());
    EXPECT_EQ("Holiday", fwtest::ViewsTest::ContainerOf(view)->GetHeader()->GetTitle());
    EXPECT_FALSE(wxFileName::FileExists(Data("keep.prv.jpg"))) << "made again when needed";
    EXPECT_TRUE(m_project->IsModified());
}

// ---------------------------------------------------------------------------
// The properties dialog, answered as a user would answer it.

class ImageProperties : public ImageViews
{
protected:
    static wxTextCtrl* Field(wxDialog* dialog, int id)
    {
        return wxDynamicCast(dialog->FindWindow(id), wxTextCtrl);
    }

    // The picture of a file outside the project, linked, shown and made
    // half as wide (100 pixels) in its properties.
    pmImageNoteDocument* ShowResizedToHalf(const wxString& file)
    {
        pmImageNoteDocument* note = AddImageNote("Logo", file, false);
        EXPECT_TRUE(Show(note));
        fwtest::ModalDialogAnswerer resize = Answer([](wxDialog* dialog) {
            Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->SetValue("100");
            return PressOK(dialog);
        });
        EXPECT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
        return note;
    }

    static void Choose(wxDialog* dialog, const wxString& type)
    {
        auto* choice = wxDynamicCast(dialog->FindWindow(pmImagePropertiesDialog::ID_TYPE), wxChoice);
        ASSERT_NE(nullptr, choice);
        ASSERT_TRUE(choice->SetStringSelection(type));
        wxCommandEvent event(wxEVT_CHOICE, pmImagePropertiesDialog::ID_TYPE);
        event.SetEventObject(choice);
        event.SetInt(choice->GetSelection());
        event.SetString(type);
        choice->GetEventHandler()->ProcessEvent(event);
    }

    // Presses OK; the dialog's answer (wxID_OK, or wxID_CANCEL when it
    // would stay open).
    static int PressOK(wxDialog* dialog)
    {
        dialog->SetReturnCode(wxID_NONE);
        wxCommandEvent event(wxEVT_BUTTON, wxID_OK);
        event.SetEventObject(dialog->FindWindow(wxID_OK));
        dialog->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(event);
        return dialog->GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
    }

    // Answers the properties dialog once its fields are filled, as they
    // are when it is shown.
    static fwtest::ModalDialogAnswerer Answer(std::function<int(wxDialog*)> answer)
    {
        return fwtest::ModalDialogAnswerer([answer](wxDialog* dialog) {
            dialog->InitDialog();
            return answer(dialog);
        });
    }
};

TEST_F(ImageProperties, ChoosingATypeConvertsTheFileAndRemovesTheOldOne)
{
    pmImageNoteDocument* note = ShowPicture("photo.png", 40, 30);
    wxString shownName;
    fwtest::ModalDialogAnswerer dialogs = Answer([&](wxDialog* dialog) {
        Choose(dialog, "TIFF");
        shownName = Field(dialog, pmImagePropertiesDialog::ID_FILENAME)->GetValue();
        return PressOK(dialog);
    });
    fwtest::ScriptedAnswerer answers;
    ASSERT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
    EXPECT_EQ(1, dialogs.Count());
    EXPECT_EQ("photo.tiff", shownName);
    EXPECT_EQ("photo.tif", note->GetFilename());
    EXPECT_EQ("tiff", PictureInfo(Data("photo.tif")));
    EXPECT_FALSE(wxFileName::FileExists(Data("photo.png")));
    EXPECT_FALSE(note->IsModified()) << "the new file holds the pixels";
    EXPECT_TRUE(answers.Asked().empty());
}

TEST_F(ImageProperties, KeepingTheAspectRatioAndRefusedSizesAndNames)
{
    pmImageNoteDocument* note = ShowPicture("wide.png", 400, 300);
    const std::string bytes = ReadBytes(Data("wide.png"));
    std::vector<wxString> heights;
    int stayedOpen = 0;
    fwtest::ScriptedAnswerer answers;
    fwtest::ModalDialogAnswerer dialogs = Answer([&](wxDialog* dialog) {
        wxTextCtrl* width = Field(dialog, pmImagePropertiesDialog::ID_WIDTH);
        wxTextCtrl* height = Field(dialog, pmImagePropertiesDialog::ID_HEIGHT);
        heights.push_back(height->GetValue());
        width->SetValue("200");
        heights.push_back(height->GetValue());
        width->SetValue("1");
        heights.push_back(height->GetValue());
        // Nothing, or no number, is no size.
        for (const char* text : {"0", "abc"})
        {
            width->SetValue(text);
            stayedOpen += PressOK(dialog) != wxID_OK;
        }
        width->SetValue("200");
        Field(dialog, pmImagePropertiesDialog::ID_FILENAME)->SetValue("x.abc");
        stayedOpen += PressOK(dialog) != wxID_OK;
        return wxID_CANCEL;
    });
    EXPECT_FALSE(ViewOfNote(note)->ShowProperties(nullptr));
    EXPECT_EQ((std::vector<wxString>{"300", "150", "0"}), heights);
    EXPECT_EQ(3, stayedOpen);
    ASSERT_EQ(3u, answers.Asked().size());
    EXPECT_EQ("Please choose a valid image filename.", answers.Asked()[2].message);
    EXPECT_EQ("Image properties", answers.Asked()[2].caption);
    EXPECT_EQ(wxSize(400, 300), note->GetImageSize());
    EXPECT_EQ(bytes, ReadBytes(Data("wide.png")));
    EXPECT_FALSE(note->IsModified());

    // A real new size rescales the picture; the next save writes it.
    fwtest::ModalDialogAnswerer resize = Answer([&](wxDialog* dialog) {
        Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->SetValue("200");
        return PressOK(dialog);
    });
    ASSERT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
    EXPECT_EQ(wxSize(200, 150), note->GetImageSize());
    EXPECT_TRUE(note->IsModified());
    ASSERT_TRUE(note->Save());
    EXPECT_EQ("png 200 150", PictureInfo(Data("wide.png")));
}

// A picture linked from outside the project is the user's own file: a new
// size in its properties is written over it only when the user says so,
// asked once for each change. No keeps the file byte for byte and the
// change unsaved, through every later save of it; Yes to the next change
// writes the new size with the picture's transparency.
TEST_F(ImageProperties, AResizedPictureFromOutsideTheProjectIsWrittenOverOnlyWhenTheUserSaysSo)
{
    fwtest::TempDir outside;
    const wxString original = outside.File("logo.png");
    wxImage picture = Picture(200, 120);
    picture.InitAlpha();
    picture.SetAlpha(5, 5, 40);
    ASSERT_TRUE(picture.SaveFile(original, wxBITMAP_TYPE_PNG));
    const std::string bytes = ReadBytes(original);
    pmImageNoteDocument* note = nullptr;
    ASSERT_NO_FATAL_FAILURE(note = ShowResizedToHalf(original));
    ASSERT_EQ(wxSize(100, 60), note->GetImageSize());
    {
        fwtest::ScriptedAnswerer answers({wxNO});
        EXPECT_TRUE(note->Save());
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ("Save Image", answers.Asked()[0].caption);
        EXPECT_NE(wxNOT_FOUND, answers.Asked()[0].message.Find(original)) << answers.Asked()[0].message;
    }
    EXPECT_EQ(bytes, ReadBytes(original));
    EXPECT_TRUE(note->IsModified()) << "the change is still there to save";
    {
        // The answer stands for this change: the saves that follow keep
        // the file without a word.
        fwtest::ScriptedAnswerer answers({wxYES, wxYES});
        EXPECT_TRUE(note->Save());
        EXPECT_TRUE(note->Save());
        EXPECT_TRUE(answers.Asked().empty());
    }
    EXPECT_EQ(bytes, ReadBytes(original));
    EXPECT_TRUE(note->IsModified());
    {
        fwtest::ModalDialogAnswerer resize = Answer([](wxDialog* dialog) {
            Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->SetValue("50");
            return PressOK(dialog);
        });
        ASSERT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
        fwtest::ScriptedAnswerer answers({wxYES});
        EXPECT_TRUE(note->Save());
        EXPECT_EQ(1u, answers.Asked().size());
    }
    EXPECT_EQ("png 50 30", PictureInfo(original));
    wxImage written(original, wxBITMAP_TYPE_PNG);
    EXPECT_TRUE(written.HasAlpha()) << "the transparency is kept";
    EXPECT_FALSE(note->IsModified());

    // Pictures in the project's data folder are the project's own.
    pmImageNoteDocument* own = ShowPicture("own.png", 40, 30);
    fwtest::ModalDialogAnswerer again = Answer([&](wxDialog* dialog) {
        Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->SetValue("20");
        return PressOK(dialog);
    });
    ASSERT_TRUE(ViewOfNote(own)->ShowProperties(nullptr));
    fwtest::ScriptedAnswerer none;
    EXPECT_TRUE(own->Save());
    EXPECT_TRUE(none.Asked().empty());
    EXPECT_EQ("png 20 15", PictureInfo(Data("own.png")));
}

// Closing the project saves its documents, then the project, then closes
// the views, each of which would save the changed picture: the user is asked
// once, and a No stands for the whole close.
TEST_F(ImageProperties, ClosingTheProjectAsksOnceAboutAResizedPictureFromOutsideIt)
{
    fwtest::TempDir outside;
    const wxString original = outside.File("logo.png");
    ASSERT_TRUE(Picture(200, 120).SaveFile(original, wxBITMAP_TYPE_PNG));
    const std::string bytes = ReadBytes(original);
    ASSERT_NO_FATAL_FAILURE(ShowResizedToHalf(original));
    m_project->SetModified(true);
    // No to the picture, Yes to saving the project, and No again should
    // anything ask twice.
    fwtest::ScriptedAnswerer answers({wxNO, wxYES, wxNO, wxNO, wxNO});
    EXPECT_TRUE(m_manager->CloseAllProjects(true));
    int pictureQuestions = 0;
    for (const auto& asked : answers.Asked())
        pictureQuestions += asked.caption == "Save Image" ? 1 : 0;
    EXPECT_EQ(1, pictureQuestions);
    EXPECT_EQ(bytes, ReadBytes(original));
}

TEST_F(ImageProperties, ARenameOntoATakenNameAnsweredNoKeepsTheOldName)
{
    pmImageNoteDocument* note = ShowPicture("first.png", 20, 20);
    ASSERT_TRUE(WritePicture(Data("second.png"), 5, 5, wxBITMAP_TYPE_PNG));
    const std::string second = ReadBytes(Data("second.png"));
    auto rename = [&](const wxString& name) {
        return Answer([name](wxDialog* dialog) {
            Field(dialog, pmImagePropertiesDialog::ID_FILENAME)->SetValue(name);
            return PressOK(dialog);
        });
    };
    {
        fwtest::ModalDialogAnswerer dialogs = rename("second.png");
        fwtest::ScriptedAnswerer answers({wxNO});
        EXPECT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ("File rename", answers.Asked()[0].caption);
    }
    EXPECT_EQ("first.png", note->GetFilename());
    EXPECT_EQ(second, ReadBytes(Data("second.png")));
    {
        fwtest::ModalDialogAnswerer dialogs = rename("third.png");
        EXPECT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
    }
    EXPECT_EQ("third.png", note->GetFilename());
    EXPECT_TRUE(wxFileName::FileExists(Data("third.png")));
    EXPECT_FALSE(wxFileName::FileExists(Data("first.png")));
}

TEST_F(ImageProperties, AnIconRenamesButKeepsItsSizeAndType)
{
    pmImageNoteDocument* note = ShowPicture("app.ico", 32, 32, wxBITMAP_TYPE_ICO);
    const std::string bytes = ReadBytes(Data("app.ico"));
    wxString shownWidth;
    fwtest::ModalDialogAnswerer dialogs = Answer([&](wxDialog* dialog) {
        shownWidth = Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->GetValue();
        Field(dialog, pmImagePropertiesDialog::ID_WIDTH)->SetValue("16");
        Field(dialog, pmImagePropertiesDialog::ID_FILENAME)->SetValue("main.ico");
        return PressOK(dialog);
    });
    ASSERT_TRUE(ViewOfNote(note)->ShowProperties(nullptr));
    EXPECT_EQ("32", shownWidth);
    EXPECT_EQ("main.ico", note->GetFilename());
    EXPECT_EQ(bytes, ReadBytes(Data("main.ico")));
    EXPECT_EQ(wxSize(32, 32), note->GetImageSize());
    EXPECT_EQ("main.ico 32x32", StatusLine(note));
}
}  // namespace
