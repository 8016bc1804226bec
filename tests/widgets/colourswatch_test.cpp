/*
 * Drives a colour swatch through its validators, its clicks and its two modes, colour and bitmap.
 * A fixture puts the swatch in a frame and counts its change events, while scoped answerers reply
 * to the dialogs a click opens, so an answerer has to be alive before the click. The image test
 * works on real files in a temporary folder and builds up state step by step: the file picked in
 * the dialog gives the swatch its folder, from which the image menu is then built. The last test
 * ties a choice control to the swatch's mode.
 */
#include <gtest/gtest.h>

#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/menu.h>

#include "base/ui/colourdialogex.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/colourswatch.h"

namespace
{
// The handler counts the events and checks that they carry the swatch's own id. It captures this,
// so the fixture has to stay where it was built.
struct SwatchFixture
{
    SwatchFixture(long style = 0)
    {
        swatch = new wxColourSwatch(f.frame, 42, wxDefaultPosition, wxSize(80, 25), style);
        swatch->Bind(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED, [this](wxColourSwatchEvent& e) {
            ++events;
            EXPECT_EQ(42, e.GetId());
        });
    }
    fwtest::TestFrame f;
    wxColourSwatch* swatch;
    int events = 0;
};

// Answers the file dialog with one path.
class FileAnswer : public fwtest::ScriptedAnswerer
{
public:
    // The answerer is never handed to the swatch: it takes effect by existing while the swatch is
    // clicked. It keeps the message and the wildcard it was asked with, for the test to check
    // afterwards.
    explicit FileAnswer(const wxString& file) : m_file(file) {}
    wxString ChooseFile(const wxString& message, const wxString&, const wxString&, const wxString& wildcard) override
    {
        asked = message;
        askedWildcard = wildcard;
        return m_file;
    }
    wxString asked, askedWildcard;

private:
    wxString m_file;
};
}  // namespace

TEST(ColourSwatch, HexadecimalTextAndValidator)
{
    SwatchFixture s;
    wxString hex = "FF0000";
    // The validator works on the test's own string through the pointer, in both directions, so hex
    // has to outlive it.
    s.swatch->SetValidator(wxColourSwatchValidator(&hex));
    ASSERT_TRUE(s.swatch->GetValidator()->TransferToWindow());
    EXPECT_EQ(*wxRED, s.swatch->GetColour());
    EXPECT_EQ(*wxRED, s.swatch->GetBackgroundColour());

    // Each channel becomes two upper-case digits with a leading zero: 10, 11, 12 gives 0A, 0B, 0C.
    s.swatch->SetColour(wxColour(10, 11, 12));
    ASSERT_TRUE(s.swatch->GetValidator()->TransferFromWindow());
    EXPECT_EQ("0A0B0C", hex);

    // Only six hexadecimal digits make a colour.
    for (const char* text : {"FF0", "red", "GG0000", "FF00001", "#FF0000"})
    {
        // Refused text leaves the earlier colour in place. The texts fail by being too short, not
        // hexadecimal, one digit too long, or led by a hash sign.
        s.swatch->SetColour(wxString(text));
        EXPECT_EQ(wxColour(10, 11, 12), s.swatch->GetColour()) << text;
    }

    // With no variable behind it, the validator answers false even though it has a window. The
    // cast makes clear that the null is a string pointer.
    wxColourSwatchValidator none((wxString*)nullptr);
    none.SetWindow(s.swatch);
    EXPECT_FALSE(none.Validate(s.f.frame));
    EXPECT_FALSE(none.TransferToWindow());

    // The name lookup minds the case: "Bitmap" gives 2 but "bitmap" gives 1. In the other
    // direction, the unknown mode 7 is named "Colour".
    EXPECT_EQ(1, wxColourSwatch::ModeFromName("bitmap"));
    EXPECT_EQ(2, wxColourSwatch::ModeFromName("Bitmap"));
    EXPECT_EQ("Colour", wxColourSwatch::NameFromMode(7));
}

TEST(ColourSwatch, ColourClickSendsAnEventOnlyOnOk)
{
    SwatchFixture s;
    s.swatch->SetColour(*wxBLUE);
    {
        // The answerer covers this block alone, so the next block can answer differently. Its
        // count proves that the click did open a dialog.
        fwtest::ModalDialogAnswerer cancel([](wxDialog* dialog) {
            EXPECT_TRUE(wxDynamicCast(dialog, wxColourDialog));
            return wxID_CANCEL;
        });
        s.swatch->Click();
        EXPECT_EQ(1, cancel.Count());
    }
    EXPECT_EQ(0, s.events);
    EXPECT_EQ(*wxBLUE, s.swatch->GetColour());
    {
        // OK counts as a change even when the colour is the same: it stays blue, yet one event
        // arrives.
        fwtest::ModalDialogAnswerer ok([](wxDialog*) { return wxID_OK; });
        s.swatch->Click();
    }
    EXPECT_EQ(1, s.events);
    EXPECT_EQ(*wxBLUE, s.swatch->GetColour());

    // The generic dialog, changed by the "user".
    const int previous = GetColourDialogKind();
    // The dialog kind is a setting shared by the whole program, so the old value is read first and
    // put back below. Otherwise later tests would get this dialog too.
    SetColourDialogKind(1);
    {
        fwtest::ModalDialogAnswerer ok([](wxDialog* dialog) {
            EXPECT_EQ("Colour", dialog->GetTitle());
            return wxID_OK;
        });
        s.swatch->Click();
    }
    SetColourDialogKind(previous);
    EXPECT_EQ(2, s.events);
}

TEST(ColourSwatch, ImageModeFileDialogAndMenu)
{
    fwtest::TempDir dir;
    wxImage png(4, 3);
    png.SetRGB(wxRect(0, 0, 4, 3), 0, 200, 0);
    // The files are made out of alphabetical order, with one extension in capitals and one file
    // that is no picture, to test how the menu filters and sorts them.
    ASSERT_TRUE(png.SaveFile(dir.File("b.png"), wxBITMAP_TYPE_PNG));
    ASSERT_TRUE(png.SaveFile(dir.File("a.JPG"), wxBITMAP_TYPE_JPEG));
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("notes.txt"), "x"));
    ASSERT_TRUE(png.SaveFile(dir.File("picture.jpeg"), wxBITMAP_TYPE_JPEG));

    // This style makes the swatch keep the file's data next to the bitmap, which the restore step
    // further down needs.
    SwatchFixture s(wxCOLOURSWATCH_KEEP_IMAGE_DATA);
    s.swatch->SetMode(wxColourSwatch::MODE_BITMAP);
    {
        FileAnswer cancel("");
        s.swatch->Click();
        EXPECT_EQ("Please choose an image.", cancel.asked);
        EXPECT_NE(wxString::npos, cancel.askedWildcard.find("*.jp*"));
    }
    EXPECT_EQ(1, s.events) << "a cancelled file dialog still sends the event";
    {
        FileAnswer jpeg(dir.File("picture.jpeg"));
        s.swatch->Click();
    }
    // Picking a file sets the file name, the bitmap and the images folder together.
    EXPECT_EQ(dir.File("picture.jpeg"), s.swatch->GetBitmapFilename());
    EXPECT_EQ(wxSize(4, 3), s.swatch->GetBitmap().GetSize());
    EXPECT_EQ(dir.Path(), s.swatch->GetImagesFolder());
    EXPECT_NE(-1, s.swatch->GetImageData().GetImageType());
    // The kept image data brings the picture back after the bitmap went;
    // a swatch that keeps no data has nothing to restore.
    s.swatch->SetBitmap(s.swatch->GetBitmapFilename(), wxBitmap());
    ASSERT_TRUE(s.swatch->RestoreBitmapFromImageData());
    EXPECT_EQ(wxSize(4, 3), s.swatch->GetBitmap().GetSize());
    {
        SwatchFixture plain;
        EXPECT_FALSE(plain.swatch->RestoreBitmapFromImageData());
    }

    // Of the four files, the menu takes a.JPG and b.png, leaving out notes.txt and picture.jpeg.
    // The ids count up from 3000 in sorted order, although b.png was written first.
    ASSERT_TRUE(s.swatch->BuildImageMenu());
    wxMenu* menu = s.swatch->GetImageMenu();
    ASSERT_EQ(2u, menu->GetMenuItemCount());
    EXPECT_EQ("a.JPG", menu->FindItem(3000)->GetItemLabelText());
    EXPECT_EQ("b.png", menu->FindItem(3001)->GetItemLabelText());

    // A broken image with a known extension is named.
    ASSERT_TRUE(fwtest::WriteBytes(dir.File("broken.png"), "not a picture"));
    // This answers the message box with OK and keeps its text. The log is silenced as well,
    // because the toolkit reports the unreadable image itself.
    fwtest::ScriptedAnswerer answers({wxOK});
    wxLogNull quiet;
    EXPECT_FALSE(s.swatch->LoadBackgroundImage(dir.File("broken.png")));
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_EQ("Sorry, could not load background image " + dir.File("broken.png") + ".", answers.Asked()[0].message);
    EXPECT_FALSE(s.swatch->LoadBackgroundImage(dir.File("notes.txt")));
    EXPECT_EQ(1u, answers.Asked().size()) << "an unknown extension is refused silently";
}

TEST(ColourSwatch, TypeValidatorFollowsTheChoice)
{
    SwatchFixture s;
    wxArrayString entries;
    entries.Add("Colour");
    entries.Add("Bitmap");
    auto* choice = new wxChoice(s.f.frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, entries);
    wxString mode = "Bitmap";
    choice->SetValidator(wxColourSwatchTypeValidator(&mode, s.swatch));
    ASSERT_TRUE(choice->GetValidator()->TransferToWindow());
    EXPECT_EQ(1, choice->GetSelection());
    EXPECT_EQ(wxColourSwatch::MODE_BITMAP, s.swatch->GetMode());

    // Setting the selection from code sends no event in wxWidgets, so the choice event is built
    // and sent by hand. The swatch follows it at once, while the string changes at the transfer.
    choice->SetSelection(0);
    wxCommandEvent picked(wxEVT_CHOICE, choice->GetId());
    picked.SetEventObject(choice);
    picked.SetInt(0);
    choice->ProcessWindowEvent(picked);
    EXPECT_EQ(wxColourSwatch::MODE_COLOUR, s.swatch->GetMode());
    EXPECT_EQ("Bitmap", mode) << "the variable waits for the transfer";
    ASSERT_TRUE(choice->GetValidator()->TransferFromWindow());
    EXPECT_EQ("Colour", mode);
}
