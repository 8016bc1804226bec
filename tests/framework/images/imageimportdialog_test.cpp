#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/treectrl.h>

#include "framework/images/imageimportdialog.h"
#include "framework/notes/imagenote.h"
#include "framework/images/projectimagebrowser.h"
#include "support/uisupport.h"
#include "framework/fwfixture.h"
#include "widgets/filebrowser.h"

namespace
{
// Creates the folder first, since SaveFile does not make missing folders. A failed ASSERT_TRUE
// leaves just this helper, so the calling test is marked as failed but still runs on.
void SavePng(const wxString& path, int width, int height)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 20, 90, 200);
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
}

// Joins up the direct children, not deeper levels. The cookie holds the position between
// GetFirstChild and GetNextChild, and an item that is not ok ends the loop.
wxArrayString Labels(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    wxArrayString labels;
    wxTreeItemIdValue cookie;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk(); child = tree->GetNextChild(item, cookie))
        labels.Add(tree->GetItemText(child));
    return labels;
}

class ImageImport : public fwtest::FrameworkTest
{
protected:
    // An image note of the project, its picture in the data folder.
    fwtest::LeafNote* AddImage(pmDocument* parent, const wxString& file, int width = 400, int height = 100)
    {
        // The file name has to be set before GetFullPath is asked for, because the picture is
        // written to the path the note itself gives.
        fwtest::LeafNote* image = AddLeaf(parent, file);
        image->SetTypeName(kImageNoteTypeName);
        image->SetFilename(file);
        SavePng(image->GetFullPath(), width, height);
        return image;
    }
    // Selects a document's entry as a click would.
    void Select(ixProjectImageBrowserWindow* browser, const pmDocument* document)
    {
        // The item is checked first, as a document that was filtered out of the tree has no entry
        // to select.
        const wxTreeItemId item = browser->FindItem(document);
        ASSERT_TRUE(item.IsOk());
        browser->GetTreeCtrl()->SelectItem(item);
    }
};
}  // namespace

TEST_F(ImageImport, ResourcesListOnlyTheWayToImageNotes)
{
    // Three projects cover the three cases: the browser's own project, which has an image but is
    // to be left out; another one with an image two folders down; and one without an image note.
    pmProject* own = MakeProject(wxT("own.fwp"));
    AddImage(own->GetRootDocument(), "own.png");
    pmProject* other = MakeProject(wxT("other.fwp"));
    fwtest::NoteDocument* outer = AddNote(other->GetRootDocument(), "Outer");
    fwtest::NoteDocument* inner = AddNote(outer, "Inner");
    fwtest::LeafNote* image = AddImage(inner, "pic.png");
    AddNote(other->GetRootDocument(), "Empty folder");
    AddLeaf(outer, "Plain note");
    pmProject* none = MakeProject(wxT("none.fwp"));
    AddNote(none->GetRootDocument(), "Nothing here");

    fwtest::TestFrame f(wxSize(600, 400));
    auto* browser = new ixProjectImageBrowserWindow(own, false, f.frame, wxID_ANY, wxDefaultPosition,
                                                    wxSize(500, 300));
    wxTreeCtrl* tree = browser->GetTreeCtrl();
    const wxTreeItemId root = tree->GetRootItem();
    EXPECT_EQ("Projects", tree->GetItemText(root));
    EXPECT_EQ("other", wxJoin(Labels(tree, root), ','));
    const wxTreeItemId otherItem = browser->FindItem(other->GetRootDocument());
    // Outer also holds "Plain note", and its project holds "Empty folder"; neither leads to an
    // image note, so neither is listed.
    EXPECT_EQ("Outer", wxJoin(Labels(tree, otherItem), ','));
    EXPECT_EQ("Inner", wxJoin(Labels(tree, browser->FindItem(outer)), ','));
    EXPECT_EQ("pic.png", wxJoin(Labels(tree, browser->FindItem(inner)), ','));
    EXPECT_TRUE(tree->IsExpanded(root));

    // The preview: 400 x 100 in 204 x 204 is halved and centred.
    ixImagePreviewWindow* preview = browser->GetPreview();
    // The second call settles the client area at 204 x 204, whatever borders the window has. Width
    // decides the scale: 200 / 400 = 0.5 gives 200 x 50, placed at x = (204 - 200) / 2 = 2 and y =
    // (204 - 50) / 2 = 77.
    preview->SetSize(204, 204);
    preview->SetClientSize(204, 204);
    Select(browser, image);
    EXPECT_EQ(image, browser->GetSelectedDocument());
    ASSERT_TRUE(preview->GetBitmap().IsOk());
    EXPECT_EQ(wxSize(200, 50), preview->GetBitmap().GetSize());
    EXPECT_EQ(wxPoint(2, 77), preview->GetImagePosition());
    Select(browser, outer);
    EXPECT_FALSE(preview->GetBitmap().IsOk()) << "a folder clears the preview";
    // The folder is still selected here, so choosing the image again is a real change of selection
    // and the preview has to go back to the file, which is now gone.
    wxRemoveFile(image->GetFullPath());
    Select(browser, image);
    EXPECT_FALSE(preview->GetBitmap().IsOk()) << "a missing file clears it too";

    // The project alone, with no image note at all: nothing is listed.
    auto* single = new ixProjectImageBrowserWindow(none, true, f.frame, wxID_ANY);
    // Not even a root entry is made, unlike the "Projects" root above.
    EXPECT_FALSE(single->GetTreeCtrl()->GetRootItem().IsOk());
}

TEST_F(ImageImport, FilesPageCollectsImagesOnce)
{
    pmProject* project = MakeProject(wxT("p.fwp"));
    const wxString folder = m_dir.File("pictures");
    SavePng(folder + "/a.png", 10, 10);
    ASSERT_TRUE(fwtest::WriteBytes(folder + "/b.txt", "text"));
    // The renamed file holds PNG bytes under an upper-case GIF extension, so it is listed by its
    // name, without regard to case, and not by its content.
    SavePng(folder + "/c.GIF.png", 1, 1);
    wxRenameFile(folder + "/c.GIF.png", folder + "/c.GIF");
    SavePng(folder + "/A.png", 12, 12);

    ixImportImageDialog dialog(folder, project, false, true, "Pick", nullptr, "Image Chooser");
    EXPECT_FALSE(dialog.IsResourcesPageShown());
    EXPECT_EQ(folder, dialog.GetBrowserFolder());
    dialog.AddAll();
    // The order is by character code: 'A' (65) comes before 'a' (97), and 'a' before 'c' (99). Two
    // names differing only in case need a file system that tells them apart.
    EXPECT_EQ(folder + "/A.png," + folder + "/a.png," + folder + "/c.GIF", wxJoin(dialog.GetListedFiles(), ','))
        << "b.txt is no image; A.png and a.png are two files here";
    // Adding a.png again and then the whole folder again would make 3 + 1 + 3 = 7 entries if
    // repeats were kept.
    dialog.GetFileBrowser()->SetPath(folder + "/a.png");
    dialog.AddSelected();
    dialog.AddAll();
    EXPECT_EQ(3u, dialog.GetListedFiles().size()) << "each file is listed once";

    // The path names an existing file that is no image: the selected image is empty, while the
    // folder is still taken from the path.
    dialog.GetFileBrowser()->SetPath(folder + "/b.txt");
    EXPECT_EQ("", dialog.GetSelectedImageFile());
    EXPECT_EQ(folder, dialog.GetBrowserFolder());
    EXPECT_EQ("", dialog.GetChosenImageFile()) << "nothing in multi-image mode";

    // The click has to be arranged before ShowModal, which does not return until the dialog is
    // closed.
    fwtest::PlayInModalLoop(&dialog, {[&dialog] { fwtest::PostButtonClick(&dialog, wxID_OK); }});
    ASSERT_EQ(wxID_OK, dialog.ShowModal());
    EXPECT_EQ(3u, dialog.GetChosenFiles().size());
    EXPECT_FALSE(dialog.GetTakeCopies());
    EXPECT_LE(dialog.GetSize().x, 600);
}

TEST_F(ImageImport, SingleImageModeReturnsTheSelectedNote)
{
    pmProject* project = MakeProject(wxT("p.fwp"));
    fwtest::NoteDocument* folder = AddNote(project->GetRootDocument(), "Images");
    AddImage(folder, "stand-in.png");
    // The image note kind itself.
    auto* image = new pmImageNoteDocument("logo.png");
    // Project and file name are both set before GetFullPath is used to write the picture.
    image->SetProject(project);
    folder->AddChild(image);
    image->SetFilename("logo.png");
    SavePng(image->GetFullPath(), 30, 20);
    ixImportImageDialog dialog("", project, true, false, "Please choose an image to embed.", nullptr,
                               "Image Chooser");
    // The list and its button are not created at all in this mode, so looking them up by id gives
    // null.
    EXPECT_EQ(nullptr, dialog.FindWindow(ixImportImageDialog::ID_LIST));
    EXPECT_EQ(nullptr, dialog.FindWindow(ixImportImageDialog::ID_ADD_ALL));
    EXPECT_TRUE(dialog.IsResourcesPageShown());
    ixProjectImageBrowserWindow* browser = dialog.GetProjectBrowser();
    // With one project shown, the root entry is the project itself, not "Projects".
    EXPECT_EQ("p", browser->GetTreeCtrl()->GetItemText(browser->GetTreeCtrl()->GetRootItem()));
    Select(browser, image);
    EXPECT_EQ(image->GetFullPath(), dialog.GetChosenImageFile());
    Select(browser, folder);
    EXPECT_EQ("", dialog.GetChosenImageFile());
    // The list result stays empty here; a single image is returned through GetChosenImageFile
    // instead.
    EXPECT_TRUE(dialog.GetChosenFiles().empty());
}

TEST(ImageImportSize, SmallDisplaysCapTheDialog)
{
    // The first two results fit their displays, 450 of 570 pixels in height for the second. The
    // third equals the display in both directions, so nothing reaches past its edge.
    EXPECT_EQ(wxSize(600, 550), ixImportImageDialog::ChooseSize(false, wxSize(1280, 1024)));
    EXPECT_EQ(wxSize(500, 450), ixImportImageDialog::ChooseSize(true, wxSize(1024, 570)));
    EXPECT_EQ(wxSize(480, 400), ixImportImageDialog::ChooseSize(true, wxSize(480, 400)));
}
