// The dialogs that edit an element property's value outside its row, and
// the stored forms of what they give.
#include <gtest/gtest.h>

#include <wx/image.h>

#include "framework/images/imageimportdialog.h"
#include "widgets/filebrowser.h"

#include <wx/calctrl.h>
#include <wx/colordlg.h>
#include <wx/frame.h>
#include <wx/filename.h>
#include <wx/textctrl.h>

#include <functional>

#include "editor/valuedialogs.h"
#include "editor/pathchoice.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Looks the field up by its window name "text", which the string list editor and the multi-line
// editor both give their edit control. The callers use the pointer unchecked, so that name is part
// of what these tests rely on.
wxTextCtrl* TextOf(wxDialog* dialog)
{
    return wxDynamicCast(dialog->FindWindow(wxT("text")), wxTextCtrl);
}

// Runs the element value editor of a kind; the answer sees the dialog.
bool EditValue(const wxString& kind, const wxString& text, wxString& result,
               std::function<int(wxDialog*)> answer, const wxString& projectFolder = wxEmptyString)
{
    fwtest::TestFrame frame;
    // Must exist before the editor is called: a modal dialog runs its own event loop and would
    // otherwise wait for a user.
    fwtest::ModalDialogAnswerer dialogs(std::move(answer));
    const bool edited = ChooseElementPropertyValue(frame.frame, kind, wxT("Items"), text, projectFolder, result);
    // The expectations inside an answer run only if a dialog opens, so the count catches an editor
    // that returned without showing one.
    EXPECT_EQ(dialogs.Count(), 1) << kind;
    return edited;
}

// The stored text joins the items with bars and the dialog shows one item per line. The empty item
// between b and c has to survive both directions.
TEST(ValueDialogs, StringListKeepsInnerEmptyItems)
{
    wxString result;
    wxString shown;
    EXPECT_TRUE(EditValue(wxT("stringlist"), wxT("a|b||c"), result, [&](wxDialog* dialog) {
        EXPECT_TRUE(wxDynamicCast(dialog, wbStringListEditor));
        EXPECT_EQ(dialog->GetTitle(), wxT("Edit String List Property"));
        shown = TextOf(dialog)->GetValue();
        // The answer stands in for a press of OK, which in wxWidgets also carries the field's text
        // into the dialog's data. Here that transfer has to be made by hand.
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }));
    // The escape character 0 stops wxSplit from treating a backslash as an escape. The lines are
    // a, b, an empty one and c, hence four.
    EXPECT_EQ(wxSplit(shown, '\n', 0).size(), 4u);
    EXPECT_EQ(shown, wxT("a\nb\n\nc"));
    EXPECT_EQ(result, wxT("a|b||c"));

    // Empty lines around the items are no items; cancel keeps the result.
    const std::pair<const wxChar*, const wxChar*> cases[] = {
        {wxT("\na\n\nb\n\n"), wxT("a||b")}, {wxT("x\r\ny"), wxT("x|y")}, {wxT("\n\n"), wxT("")}};
    // In the first case the leading break and the surplus trailing ones are dropped, while the
    // blank line between a and b stays as an empty item, giving "a||b". A "\r\n" counts as one
    // break. Blank lines alone give an empty value, and the edit still counts as accepted.
    for (const auto& c : cases)
    {
        // Starts on a text that no case expects. With an empty start, the last case would pass
        // even if the editor left the result alone.
        wxString edited = wxT("unchanged");
        EXPECT_TRUE(EditValue(wxT("stringlist"), wxT("old"), edited, [&](wxDialog* dialog) {
            TextOf(dialog)->SetValue(c.first);
            dialog->TransferDataFromWindow();
            return wxID_OK;
        }));
        EXPECT_EQ(edited, c.second);
    }
    wxString untouched = wxT("kept");
    EXPECT_FALSE(EditValue(wxT("stringlist"), wxT("a|b"), untouched, [](wxDialog*) { return wxID_CANCEL; }));
    EXPECT_EQ(untouched, wxT("kept"));
}

// The row keeps a line break as the two characters backslash and n, while the dialog works with
// real line breaks. The editor converts on the way in and back on the way out.
TEST(ValueDialogs, MultiLineOpensOnTheLinesAndGivesTheRowText)
{
    wxString result;
    EXPECT_TRUE(EditValue(wxT("multiline"), wxT("one\\ntwo"), result, [](wxDialog* dialog) {
        EXPECT_TRUE(wxDynamicCast(dialog, wbMultiLineTextEditor));
        EXPECT_EQ(TextOf(dialog)->GetValue(), wxT("one\ntwo"));
        TextOf(dialog)->SetValue(wxT("one\ntwo\nthree"));
        dialog->TransferDataFromWindow();
        return wxID_OK;
    }));
    EXPECT_EQ(result, wxT("one\\ntwo\\nthree"));
}

// The value is three pairs of hex digits: 0a, 0b and 0c are 10, 11 and 12. The upper case result
// shows that the text is written anew from the colour and not handed back as it came.
TEST(ValueDialogs, ColourStartsOnTheValue)
{
    wxString result;
    wxColour shown;
    EXPECT_TRUE(EditValue(wxT("colour"), wxT("0a0b0c"), result, [&](wxDialog* dialog) {
        shown = wxDynamicCast(dialog, wxColourDialog)->GetColourData().GetColour();
        return wxID_OK;
    }));
    EXPECT_EQ(shown, wxColour(10, 11, 12));
    EXPECT_EQ(result, wxT("0A0B0C"));
}

TEST(ValueDialogs, DatesAreStoredInOneFormAndReadBack)
{
    wxString result;
    wxDateTime shown;
    EXPECT_TRUE(EditValue(wxT("date"), wxT("2024-03-05"), result, [&](wxDialog* dialog) {
        auto* chooser = wxDynamicCast(dialog, wxDateChooserDialog);
        EXPECT_TRUE(chooser);
        shown = chooser->GetDate();
        // Year, month and day all differ from the value passed in, so the result can come only
        // from the chooser.
        chooser->SetDate(wxDateTime(31, wxDateTime::Dec, 2025));
        return wxID_OK;
    }));
    // The date stays invalid if the answer never ran, and an invalid wxDateTime must not be
    // formatted.
    ASSERT_TRUE(shown.IsValid());
    EXPECT_EQ(shown.Format(wxT("%Y-%m-%d")), wxT("2024-03-05"));
    EXPECT_EQ(result, wxT("2025-12-31"));
    EXPECT_EQ(PropertyValueToDate(result).Format(wxT("%Y-%m-%d")), wxT("2025-12-31"));
    // A one-digit day and month are padded with zeros.
    EXPECT_EQ(DateToPropertyValue(wxDateTime(1, wxDateTime::Feb, 1999)), wxT("1999-02-01"));

    // A text that is no date opens on today; cancel gives nothing.
    wxString untouched = wxT("kept");
    EXPECT_FALSE(EditValue(wxT("date"), wxT("no date"), untouched, [&](wxDialog* dialog) {
        shown = wxDynamicCast(dialog, wxDateChooserDialog)->GetDate();
        return wxID_CANCEL;
    }));
    EXPECT_EQ(untouched, wxT("kept"));
    EXPECT_TRUE(shown.IsSameDate(wxDateTime::Today()));
}

TEST(ValueDialogs, FileNamesInsideTheProjectAreStoredRelative)
{
    const struct
    {
        const wxChar* path;
        const wxChar* stored;
    } cases[] = {
        {wxT("/proj/res/logo.png"), wxT("res/logo.png")},
        {wxT("/proj/logo.png"), wxT("logo.png")},
        {wxT("/proj2/logo.png"), wxT("/proj2/logo.png")},
        {wxT("/other/x.png"), wxT("/other/x.png")},
        {wxT("/PROJ/x.png"), wxT("/PROJ/x.png")},
    };
    // "/proj2" begins with the same characters as "/proj" but is another folder, so a match has to
    // end at a separator. "/PROJ" differs in case and stays absolute. The folder gives the same
    // answers with and without its closing slash.
    for (const auto& c : cases)
    {
        EXPECT_EQ(ProjectRelativeFileName(c.path, wxT("/proj")), c.stored) << c.path;
        EXPECT_EQ(ProjectRelativeFileName(c.path, wxT("/proj/")), c.stored) << c.path;
    }

    fwtest::TempDir project;
    fwtest::PathChoice choice(project.Path() + wxT("/res/logo.png"));
    wxString result;
    fwtest::TestFrame frame;
    EXPECT_TRUE(ChooseElementPropertyValue(frame.frame, wxT("filename"), wxT("Bitmap"), wxT("old/logo.png"),
                                           project.Path(), result));
    EXPECT_EQ(result, wxT("res/logo.png"));
    EXPECT_EQ(choice.offeredMessage, wxT("Choose a filename"));
    // The old value is relative, so the prompt's folder is worked out from the project folder:
    // "old/logo.png" opens on "old" below it.
    EXPECT_EQ(choice.offeredFolder, project.Path() + wxT("/old"));
    EXPECT_EQ(choice.offeredFile, wxT("logo.png"));

    // A URL opens on the file it names and keeps the whole path.
    fwtest::PathChoice page(project.Path() + wxT("/doc/page.html"));
    // The second choice is made while the first still lives, and what this call offers is read
    // from the second.
    EXPECT_TRUE(ChooseElementPropertyValue(frame.frame, wxT("url"), wxT("Page"),
                                           wxT("file:///elsewhere/old.html"), project.Path(), result));
    EXPECT_EQ(page.offeredFolder, wxT("/elsewhere"));
    EXPECT_EQ(page.offeredFile, wxT("old.html"));
    EXPECT_EQ(result, wxT("file://") + project.Path() + wxT("/doc/page.html"));
}

namespace
{
// Picks a file on the image chooser's "Files" page and presses OK (or
// cancels when the path is empty).
class ImageChoice
{
public:
    // The answer runs after the constructor has returned, so it holds its own copy of the path. It
    // writes the title through this, so the object must stay where it was made.
    explicit ImageChoice(const wxString& path)
        : m_answer([path, this](wxDialog* dialog) {
              auto* chooser = dynamic_cast<ixImportImageDialog*>(dialog);
              EXPECT_NE(nullptr, chooser);
              // Cancelling closes an unexpected dialog as well, so the test fails on the
              // expectation above instead of using a null pointer.
              if (!chooser || path.empty())
                  return int(wxID_CANCEL);
              title = chooser->GetTitle();
              // The page is turned before the path is set, because the path goes to the file
              // browser and not to the resources.
              chooser->ShowResourcesPage(false);
              chooser->GetFileBrowser()->SetPath(path);
              return int(wxID_OK);
          })
    {
    }
    wxString title;

private:
    // Declared after the title, so it is destroyed first and the answer cannot outlive the string
    // it writes to.
    fwtest::ModalDialogAnswerer m_answer;
};
}  // namespace

TEST(ValueDialogs, ImageChoiceNeedsAnExistingFile)
{
    fwtest::TempDir project;
    // Saving a file does not create its folder, so this comes before the two writes.
    wxMkdir(project.File(wxT("res")));
    wxImage picture(4, 4);
    ASSERT_TRUE(picture.SaveFile(project.File(wxT("res/logo.png")), wxBITMAP_TYPE_PNG));
    // This file exists, so the empty choice it leads to below cannot be put down to a missing
    // path.
    ASSERT_TRUE(fwtest::WriteBytes(project.File(wxT("res/notes.txt")), "text"));
    fwtest::TestFrame frame;
    {
        // The block ends this choice before the next one is made, so one answerer at a time is in
        // place.
        ImageChoice choice(project.File(wxT("res/logo.png")));
        EXPECT_EQ(ChooseImage(frame.frame, project.Path(), wxT("x/old.png")), wxT("res/logo.png"));
        EXPECT_EQ(choice.title, wxT("Image Chooser"));
    }
    {
        // No image selected: nothing is chosen.
        ImageChoice choice(project.File(wxT("res/notes.txt")));
        EXPECT_EQ(ChooseImage(frame.frame, project.Path(), wxEmptyString), wxT(""));
    }
    {
        ImageChoice cancelled(wxEmptyString);
        wxString result = wxT("kept");
        EXPECT_FALSE(ChooseElementPropertyValue(frame.frame, wxT("image"), wxT("Bitmap"), wxT("a.png"),
                                                project.Path(), result));
        EXPECT_EQ(result, wxT("kept"));
    }
}

TEST(ValueDialogs, KindsWithoutADialogOpenNothing)
{
    fwtest::TestFrame frame;
    // Would press OK on a dialog opened by mistake, so such a dialog shows up in the count at the
    // end instead of blocking the run.
    fwtest::ModalDialogAnswerer dialogs([](wxDialog*) { return wxID_OK; });
    wxString result = wxT("kept");
    for (const wxChar* kind : {wxT("editablechoice"), wxT("identifier"), wxT("choice"), wxT("")})
        EXPECT_FALSE(ChooseElementPropertyValue(frame.frame, kind, wxT("X"), wxT("a"), wxEmptyString, result));
    EXPECT_EQ(result, wxT("kept"));
    EXPECT_EQ(dialogs.Count(), 0);
}
}  // namespace
