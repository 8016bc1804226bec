// The property-sheet emulator as a window: its notebook and the standard
// buttons below it.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/notebook.h>

#include <memory>

#include "elements/window/propertysheetemulator.h"

namespace
{
TEST(PropertySheetEmulatorTest, ShowsItsButtonsBelowTheNotebook)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, wxT("surface"), wxDefaultPosition, wxSize(900, 700));
    // The deleter calls Destroy instead of delete, and it also runs when an ASSERT leaves the test
    // early. The sheet and its notebook are child windows, so they go with the frame.
    const std::unique_ptr<wxFrame, void (*)(wxFrame*)> closing(frame, [](wxFrame* f) { f->Destroy(); });
    auto* sheet = new wbPropertySheetEmulator(frame, wxID_ANY, wxT("unused"), wxPoint(0, 0), wxSize(200, 100),
                                              wxBORDER_DOUBLE | wxFULL_REPAINT_ON_RESIZE, 1);
    auto* book = wxDynamicCast(sheet->GetBookCtrl(), wxNotebook);
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(book->GetName(), wxT("notebook"));
    book->AddPage(new wxPanel(book, wxID_ANY, wxDefaultPosition, wxSize(300, 200)), wxT("One"));
    sheet->CreateButtons(wxOK | wxCANCEL);
    // Layout comes last because it has to place both the page and the buttons. The sheet starts
    // 200 wide and the page asks for 300, so the width check at the end holds only if the notebook
    // was given room.
    sheet->LayoutDialog();

    wxWindow* ok = sheet->FindWindow(wxID_OK);
    wxWindow* cancel = sheet->FindWindow(wxID_CANCEL);
    ASSERT_TRUE(ok && cancel);
    EXPECT_EQ(sheet->FindWindow(wxID_HELP), nullptr);
    EXPECT_EQ(ok->GetName(), wxT("button"));
    // Positions count from the parent's client area, so comparing them relies on the buttons and
    // the notebook having the same parent.
    EXPECT_GT(ok->GetPosition().y, book->GetRect().GetBottom());
    EXPECT_GT(cancel->GetPosition().y, book->GetRect().GetBottom());
    EXPECT_LE(ok->GetRect().GetBottom(), sheet->GetClientSize().y);
    EXPECT_GE(book->GetSize().x, 300);
}
} // namespace
