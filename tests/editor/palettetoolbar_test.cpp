// The element palette: one page per category in catalogue order, the custom
// pages split by the configured tool count and rebuilt in place, the "All"
// tool's menu, the commands the tools send, and the pictures of the custom
// controls drawn from their image files.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>

#include <vector>

#include "editor/editorwindow.h"
#include "editor/paletteswitcher.h"
#include "editor/palettetoolbar.h"
#include "cataloguefixture.h"
#include "support/testsupport.h"
#include "toolkit/elementdescription.h"

namespace
{
// The sizer kinds in the catalogue's order.
const std::vector<int> kSizerKinds = {1359, 1360, 1361, 1362, 1363, 1364, 1366, 1346, 1326};

// A masked pixel still has red, green and blue values, so the transparency test comes first and a
// masked pixel does not count as showing a colour, even when its stored values match.
bool Shows(const wxImage& image, int x, int y, const wxColour& colour)
{
    return !image.IsTransparent(x, y) && image.GetRed(x, y) == colour.Red()
        && image.GetGreen(x, y) == colour.Green() && image.GetBlue(x, y) == colour.Blue();
}

// The catalogue, the settings manager, the custom control definitions and the parent frame come
// from the base fixture. The palette reads them while it is built, so the tests change them before
// they ask for a book.
class PaletteTest : public fwtest::CatalogueTest
{
protected:
    void TearDown() override
    {
        // The popper is static and outlives a single test. One test installs a lambda that
        // captures its own locals by reference, so it has to go before the next test can click an
        // "All" tool.
        wbPaletteToolBar::SetMenuPopper({});
        CatalogueTest::TearDown();
    }

    // The editor window's standard palette book.
    wxBookCtrlBase* StandardPalette()
    {
        // The frame is the parent and so owns the window, which is why nothing deletes it here.
        auto* window = new wbDialogEditorContainerWindow(Frame(), wxID_ANY, wxDefaultPosition, wxSize(900, 300));
        return window->GetPaletteSwitcher()->GetPalette(0);
    }

    // A bare book for the custom pages alone.
    wbNotebookPalette* EmptyPalette()
    {
        // The book starts without pages; CreateCustomPaletteToolBar adds them on its first call
        // and refills them on later ones.
        return new wbNotebookPalette(Frame(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 0);
    }

    void SetToolCount(long count)
    {
        // The count is handed on without a check, so values such as 0, -7 or 5000 reach the code
        // that reads the setting.
        m_manager->WriteConfigLong(wbSETTING_CUSTOM_PALETTE_TOOL_COUNT, count);
    }

    static wbPaletteToolBar* Page(wxBookCtrlBase* book, size_t index)
    {
        // The index must be below the page count. The cast gives null for a page that is no
        // palette toolbar, which the first test asserts against.
        return wxDynamicCast(book->GetPage(index), wbPaletteToolBar);
    }

    // The tool ids of a page after its "All" tool, which must come first.
    static std::vector<int> KindTools(wbPaletteToolBar* toolBar)
    {
        // A toolbar without any tools gives an empty list and skips the check of the "All" tool,
        // so an empty result alone does not prove that "All" is there.
        std::vector<int> ids;
        for (size_t i = 0; i < toolBar->GetToolsCount(); ++i)
        {
            const int id = toolBar->GetToolByPos(int(i))->GetId();
            // EXPECT is used because an ASSERT cannot leave a function that returns a value. The
            // "All" id is checked and then dropped, so the result compares directly with MenuIds.
            if (i == 0)
                EXPECT_EQ(id, toolBar->GetMenuToolId());
            else
                ids.push_back(id);
        }
        return ids;
    }

    static std::vector<int> MenuIds(wxMenu* menu)
    {
        // The menu must not be null: an emptied page has none, so callers check GetMenu() first
        // where that can happen. The ids keep the menu's order.
        std::vector<int> ids;
        for (wxMenuItem* item : menu->GetMenuItems())
            ids.push_back(item->GetId());
        return ids;
    }

    static std::vector<int> Range(int first, int last)
    {
        // Both ends are included: Range(2019, 2024) gives six ids. A last below first gives an
        // empty list.
        std::vector<int> ids;
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        return ids;
    }
};

TEST_F(PaletteTest, TheStandardPaletteHasTheCategoriesThenCustomThenTasks)
{
    wxBookCtrlBase* book = StandardPalette();
    ASSERT_TRUE(book);
    const wxString expected[] = {wxT("Sizers"), wxT("Static"), wxT("Buttons"), wxT("Lists"), wxT("Text"),
                                 wxT("Range"), wxT("Pickers"), wxT("Containers"), wxT("Books"),
                                 wxT("Managed Windows"), wxT("Advanced"), wxT("Toolbar"), wxT("Menubar"),
                                 wxT("Custom"), wxT("Tasks")};
    // The count is asserted before the loop because the loop uses the same index for the expected
    // names and the book's pages.
    ASSERT_EQ(book->GetPageCount(), WXSIZEOF(expected));
    for (size_t i = 0; i < WXSIZEOF(expected); ++i)
    {
        EXPECT_EQ(book->GetPageText(i), expected[i]);
        wbPaletteToolBar* toolBar = Page(book, i);
        ASSERT_TRUE(toolBar) << expected[i];
        EXPECT_EQ(toolBar->GetName(), expected[i]);
        // The pixel tests further down rely on this same 24 by 24 cell.
        EXPECT_EQ(toolBar->GetToolBitmapSize(), wxSize(24, 24));
        // The "All" menu repeats the page's tools in order.
        ASSERT_TRUE(toolBar->GetMenu());
        EXPECT_EQ(MenuIds(toolBar->GetMenu()), KindTools(toolBar)) << expected[i];
    }

    // Page 0 is "Sizers". Comparing the whole vector checks the order of the tools as well as
    // their presence.
    wbPaletteToolBar* sizers = Page(book, 0);
    EXPECT_EQ(KindTools(sizers), kSizerKinds);
    EXPECT_EQ(sizers->GetToolShortHelp(1359), wxT("wxBoxSizer (horizontal) (Ctrl+Alt+H)"));
    EXPECT_EQ(sizers->GetToolShortHelp(sizers->GetMenuToolId()), wxT("All"));
    // No accelerator, no parentheses.
    EXPECT_EQ(sizers->GetToolShortHelp(1363), wxT("wxGridSizer"));
    // Page 13 is "Custom", where the foreign window's tool 1327 stands before any custom controls.
    EXPECT_EQ(Page(book, 13)->GetToolShortHelp(1327), wxT("Foreign Window (Ctrl+Alt+F)"));
    // Each toolbar has an "All" id of its own.
    EXPECT_NE(sizers->GetMenuToolId(), Page(book, 1)->GetMenuToolId());
}

TEST_F(PaletteTest, TheCompactPaletteHoldsTheSamePages)
{
    // The setting picks the class of book when the editor window is constructed, so it is written
    // before StandardPalette().
    m_manager->WriteConfigBool(wxT("General/UseCompactPalette"), true);
    wxBookCtrlBase* book = StandardPalette();
    ASSERT_TRUE(wxDynamicCast(book, wbChoicebookPalette));
    ASSERT_EQ(book->GetPageCount(), 15u);
    EXPECT_EQ(book->GetPageText(13), wxT("Custom"));
    // The toolbar list tracks the custom pages and not all fifteen. The single, unnumbered
    // "Custom" page accounts for its one entry.
    EXPECT_EQ(GetPaletteToolBars(book)->GetCount(), 1u);
    EXPECT_EQ(KindTools(Page(book, 0)), kSizerKinds);
}

TEST_F(PaletteTest, KindsLeftOffThePaletteGetNeitherToolNorMenuItem)
{
    // Both flags are cleared before the window is built, since tools and menu items are made from
    // the catalogue at that point.
    m_catalogue.FindById(1360)->SetShowOnPalette(false);
    m_catalogue.FindById(1327)->SetShowOnPalette(false);
    wxBookCtrlBase* book = StandardPalette();
    wbPaletteToolBar* sizers = Page(book, 0);
    std::vector<int> expected = kSizerKinds;
    // Index 1 of kSizerKinds is 1360, the kind hidden above; the others must keep their order.
    expected.erase(expected.begin() + 1);
    EXPECT_EQ(KindTools(sizers), expected);
    EXPECT_EQ(MenuIds(sizers->GetMenu()), expected);
    // Kind 1327 was the page's one kind, yet the page stays at index 13 and "Tasks" does not move
    // up.
    EXPECT_TRUE(KindTools(Page(book, 13)).empty());
}

TEST_F(PaletteTest, ToolsAndTheAllMenuSendTheirCommandsUpToTheFrame)
{
    wxBookCtrlBase* book = StandardPalette();
    wbPaletteToolBar* sizers = Page(book, 0);
    std::vector<int> received;
    // Command events climb from child to parent, so a handler on the frame shows that nothing
    // between it and the toolbar swallowed them. wxEVT_TOOL is a synonym of wxEVT_MENU, so this
    // one binding receives tool clicks and menu choices alike.
    Frame()->Bind(wxEVT_TOOL, [&](wxCommandEvent& event) { received.push_back(event.GetId()); });

    // Calling the toolbar's click method directly sends the tool command without a real mouse or a
    // laid-out window.
    sizers->OnLeftClick(1359, false);
    EXPECT_EQ(received, std::vector<int>{1359});

    // "All" pops up the page's menu on the toolbar and sends nothing itself.
    std::vector<int> shown;
    wxWindow* shownOn = nullptr;
    // The popper stands in for the real popup, which would block until a user closed the menu. The
    // ids are copied out during the call.
    wbPaletteToolBar::SetMenuPopper([&](wxWindow* toolBar, wxMenu* menu, const wxPoint&) {
        shownOn = toolBar;
        shown = MenuIds(menu);
    });
    sizers->OnLeftClick(sizers->GetMenuToolId(), false);
    EXPECT_EQ(shownOn, sizers);
    EXPECT_EQ(shown, kSizerKinds);
    // The count is still one, from the click on 1359.
    EXPECT_EQ(received.size(), 1u);

    // A chosen item travels up like a tool's command.
    wxCommandEvent chosen(wxEVT_MENU, 1364);
    // A menu popped up on the toolbar reports its choice to that toolbar, so the event is started
    // there by hand and then climbs to the frame.
    chosen.SetEventObject(sizers);
    sizers->HandleWindowEvent(chosen);
    EXPECT_EQ(received, (std::vector<int>{1359, 1364}));
}

TEST_F(PaletteTest, CustomPagesHoldTheConfiguredNumberOfTools)
{
    // The foreign window takes one place, so a page count is (1 + definitions) divided by the tool
    // count, rounded up. With 20 tools and 20 definitions that is 21 tools on two pages, and the
    // second begins at id 2019. Names are numbered only when there is more than one page.
    const struct
    {
        long toolCount;
        int definitions;
        std::vector<const char*> pages;
        // In the cases with 20 tools a page, the first page lists just 1327 here; the loop below
        // adds its custom controls.
        std::vector<std::vector<int>> tools;
    } cases[] = {
        {20, 0, {"Custom"}, {{1327}}},
        {20, 19, {"Custom"}, {{1327}}},
        {20, 20, {"Custom 1", "Custom 2"}, {{1327}, {2019}}},
        {1, 3, {"Custom 1", "Custom 2", "Custom 3", "Custom 4"}, {{1327}, {2000}, {2001}, {2002}}},
        // Counts outside the settings dialog's range are held to it.
        {0, 2, {"Custom 1", "Custom 2", "Custom 3"}, {{1327}, {2000}, {2001}}},
        {-7, 1, {"Custom 1", "Custom 2"}, {{1327}, {2000}}},
        {5000, 3, {"Custom"}, {{1327, 2000, 2001, 2002}}},
    };
    for (const auto& c : cases)
    {
        // The trace names the case in every failure message, since all cases share the same
        // assertions.
        SCOPED_TRACE(testing::Message() << "count " << c.toolCount << ", definitions " << c.definitions);
        SetToolCount(c.toolCount);
        SetCustomControlCount(c.definitions);
        // A new book for each case keeps a previous case's pages from being reused, because a call
        // on a filled book is a rebuild.
        wbNotebookPalette* book = EmptyPalette();
        ASSERT_TRUE(CreateCustomPaletteToolBar(m_catalogue, book, book->GetToolBars()));
        ASSERT_EQ(book->GetPageCount(), c.pages.size());
        ASSERT_EQ(book->GetToolBars().GetCount(), c.pages.size());
        for (size_t page = 0; page < c.pages.size(); ++page)
        {
            EXPECT_EQ(book->GetPageText(page), wxString(c.pages[page]));
            // The list and the book must agree place by place, as a rebuild is handed both of
            // them.
            EXPECT_EQ(book->GetToolBars().Item(page)->GetData(), book->GetPage(page));
            // This is a copy because it may grow. With 20 definitions the loop appends 2000 to
            // 2018, at most 19 ids because 1327 holds the twentieth place.
            std::vector<int> expected = c.tools[page];
            // The first page's custom controls, after the foreign window.
            if (page == 0 && c.toolCount == 20)
                for (int i = 0; i < std::min(c.definitions, 19); ++i)
                    expected.push_back(2000 + i);
            EXPECT_EQ(KindTools(Page(book, page)), expected);
            EXPECT_EQ(MenuIds(Page(book, page)->GetMenu()), expected);
        }
        // Without definitions the id below would come out as 1999, which belongs to no custom
        // control.
        if (c.definitions > 0)
        {
            // Ids count from 2000 in definition order, so the last definition sits on the last
            // page: with 20 definitions that is id 2019, with the help text "Custom19".
            EXPECT_EQ(Page(book, c.pages.size() - 1)->GetToolShortHelp(2000 + c.definitions - 1),
                      wxString::Format(wxT("Custom%d"), c.definitions - 1));
        }
        book->Destroy();
    }
}

TEST_F(PaletteTest, AHandWrittenZeroToolCountStillBuildsThePalette)
{
    fwtest::TempDir dir;
    const wxString path = dir.File(wxT("settings.cnf"));
    // Writing the file directly brings the zero in through config parsing instead of through
    // SetToolCount.
    fwtest::WriteBytes(path, "[General]\nCustomPaletteToolCount=0\n");
    m_manager->SetConfig(new wxFileConfig(wxEmptyString, wxEmptyString, path, wxEmptyString,
                                          wxCONFIG_USE_LOCAL_FILE));
    SetCustomControlCount(2);
    wxBookCtrlBase* book = StandardPalette();
    // One tool a page: the foreign window, then each custom control.
    ASSERT_EQ(book->GetPageCount(), 17u);
    // Thirteen category pages, three custom pages and "Tasks" make the 17. In a first build the
    // custom pages stand before "Tasks".
    EXPECT_EQ(book->GetPageText(13), wxT("Custom 1"));
    EXPECT_EQ(KindTools(Page(book, 14)), std::vector<int>{2000});
    EXPECT_EQ(KindTools(Page(book, 15)), std::vector<int>{2001});
    EXPECT_EQ(book->GetPageText(16), wxT("Tasks"));
}

TEST_F(PaletteTest, ARebuildKeepsThePagesAndMapsEachDefinitionToItsPlace)
{
    // No tool count is written here, so the default applies; twenty tools a page puts these 21
    // tools on two pages.
    SetCustomControlCount(20);
    wbNotebookPalette* book = EmptyPalette();
    CreateCustomPaletteToolBar(m_catalogue, book, book->GetToolBars());
    ASSERT_EQ(book->GetPageCount(), 2u);
    // The pointer is kept to show that the rebuild refills the same window and does not swap in a
    // new one.
    wxWindow* first = book->GetPage(0);

    // Fewer, reordered definitions: the pages stay, the surplus one empty.
    m_definitions.Clear();
    for (const wxChar* name : {wxT("Second"), wxT("First")})
        m_definitions.Add(new wbCustomControlDefinition(name));
    // The second call on the same book and list is the rebuild.
    CreateCustomPaletteToolBar(m_catalogue, book, book->GetToolBars());
    ASSERT_EQ(book->GetPageCount(), 2u);
    EXPECT_EQ(book->GetPage(0), first);
    // The three tools would fit on a single page, but the name stays numbered because the book
    // still has two pages.
    EXPECT_EQ(book->GetPageText(0), wxT("Custom 1"));
    EXPECT_EQ(KindTools(Page(book, 0)), (std::vector<int>{1327, 2000, 2001}));
    // Ids follow the place in the list and not the name, so 2000 now stands for "Second", which
    // was added first.
    EXPECT_EQ(Page(book, 0)->GetToolShortHelp(2000), wxT("Second"));
    EXPECT_EQ(Page(book, 0)->GetToolShortHelp(2001), wxT("First"));
    // A surplus page loses its "All" tool and its menu too, so KindTools would return an empty
    // list and MenuIds must not be called on it.
    EXPECT_EQ(Page(book, 1)->GetToolsCount(), 0u);
    EXPECT_FALSE(Page(book, 1)->GetMenu());

    // Every open editor rebuilds its palettes' custom pages the same way.
    wxBookCtrlBase* standard = StandardPalette();
    // The two definitions above need one custom page, so the growth to 25 below adds exactly one.
    const size_t pages = standard->GetPageCount();
    SetCustomControlCount(25);
    RebuildAllPalettes();
    // New pages go after the ones there are, "Tasks" included.
    ASSERT_EQ(standard->GetPageCount(), pages + 1);
    EXPECT_EQ(standard->GetPageText(pages), wxT("Custom 2"));
    // The existing custom page takes 1327 and 2000 to 2018, which leaves 2019 to 2024 for the new
    // page.
    EXPECT_EQ(KindTools(Page(standard, pages)), Range(2019, 2024));
}

// The pictures custom controls get, pixel by pixel.
class CustomImageTest : public PaletteTest
{
protected:
    // The tool picture of a single definition with that image file.
    wxImage ToolImage(const wxString& imageFile, bool useBase = false, const wxString& base = wxEmptyString)
    {
        // Clearing first makes the new definition the only one, so its tool id is 2000 on every
        // call.
        m_definitions.Clear();
        auto* definition = new wbCustomControlDefinition(wxT("MyControl"));
        definition->m_imageFilename = imageFile;
        definition->m_useExistingBaseClass = useBase;
        definition->m_baseClass = base;
        m_definitions.Add(definition);
        wbNotebookPalette* book = EmptyPalette();
        CreateCustomPaletteToolBar(m_catalogue, book, book->GetToolBars());
        const wxToolBarToolBase* tool = Page(book, 0)->FindById(2000);
        EXPECT_TRUE(tool);
        // A missing tool gives an empty image, so the size checks of the callers fail instead of a
        // null pointer being read.
        return tool ? tool->GetNormalBitmap().ConvertToImage() : wxImage();
    }

    // A PNG of one colour, with a second colour where the mark says.
    wxString Fixture(int width, int height, const wxColour& colour,
                     const std::function<bool(int, int)>& mark = {}, const wxColour& marked = *wxBLUE)
    {
        wxImage image(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                // The mark is tested before it is called, because calling an empty std::function
                // throws.
                const wxColour& c = mark && mark(x, y) ? marked : colour;
                image.SetRGB(x, y, c.Red(), c.Green(), c.Blue());
            }
        // The name comes from the size alone, so a second fixture of the same size in one test
        // overwrites the first.
        const wxString path = m_dir.File(wxString::Format(wxT("%dx%d.png"), width, height));
        EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
        return path;
    }

    // Which cells the picture covers, as a rectangle; every other cell must
    // be transparent.
    static void ExpectCovers(const wxImage& image, const wxRect& covered, const wxColour& colour)
    {
        // A fatal failure leaves this helper but not the test that called it. Checking the size
        // first keeps the pixel loop inside the image.
        ASSERT_EQ(image.GetSize(), wxSize(24, 24));
        ASSERT_TRUE(image.HasMask());
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                if (covered.Contains(x, y))
                    EXPECT_TRUE(Shows(image, x, y, colour)) << x << "," << y;
                else
                    EXPECT_TRUE(image.IsTransparent(x, y)) << x << "," << y;
    }

    fwtest::TempDir m_dir;
    const wxColour m_green{0, 160, 0};
};

// 48 by 32 halves to 24 by 16, which leaves (24 - 16) / 2 = 4 rows above and below. 16 by 16 has 4
// cells free on every side. 40 by 20 starts at (24 - 40) / 2 = -8 and (24 - 20) / 2 = 2, so source
// columns 8 to 31 are shown; any blue in the cell would mean shrinking or a wrong offset.
TEST_F(CustomImageTest, ImagesAreFittedIntoTheToolCell)
{
    // Larger both ways: shrunk to 24 across and centred.
    ExpectCovers(ToolImage(Fixture(48, 32, m_green)), wxRect(0, 4, 24, 16), m_green);
    // Smaller: centred as it is.
    ExpectCovers(ToolImage(Fixture(16, 16, m_green)), wxRect(4, 4, 16, 16), m_green);
    // Larger one way only: not shrunk, its middle shown at (-8, 2). The
    // eight columns on either side that fall outside are blue.
    ExpectCovers(ToolImage(Fixture(40, 20, m_green, [](int x, int) { return x < 8 || x >= 32; })),
                 wxRect(0, 2, 24, 20), m_green);
}

TEST_F(CustomImageTest, MagentaInTheImageIsTransparent)
{
    const wxImage image = ToolImage(Fixture(16, 16, m_green, [](int x, int y) { return x == 5 && y == 7; },
                                            wxColour(255, 0, 255)));
    // The 16 by 16 image is centred at offset 4, so source pixel (5, 7) lands on (9, 11). Its
    // right-hand neighbour must still be green.
    EXPECT_TRUE(image.IsTransparent(9, 11));
    EXPECT_TRUE(Shows(image, 10, 11, m_green));
}

TEST_F(CustomImageTest, WithoutAnImageTheBaseKindsOrTheDefaultPictureServes)
{
    const wxImage button = m_catalogue.FindByName(wxT("wxButton"))->GetBitmap().ConvertToImage();
    const wxImage fallback = wbMakeDefaultCustomControlBitmap().ConvertToImage();
    const wxString missing = m_dir.File(wxT("missing.png"));
    const wxString notAnImage = m_dir.File(wxT("broken.png"));
    // This file exists but cannot be decoded, so it takes a different path to failure from the
    // missing one.
    fwtest::WriteBytes(notAnImage, "not a picture");

    const struct
    {
        wxString file;
        // The base kind's picture needs both this flag and a base class name that the catalogue
        // knows; if either is lacking, the default picture is used.
        bool useBase;
        const char* base;
        const wxImage* expected;
    } cases[] = {
        {missing, true, "wxButton", &button},
        {notAnImage, true, "wxButton", &button},
        {missing, false, "wxButton", &fallback},
        {missing, true, "", &fallback},
        {missing, true, "wxNoSuchClass", &fallback},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.base) + (c.useBase ? " used" : " unused"));
        // A failed image load logs an error, which is expected here, so logging is silenced until
        // the end of the iteration.
        wxLogNull quiet;
        const wxImage image = ToolImage(c.file, c.useBase, c.base);
        ASSERT_EQ(image.GetSize(), c.expected->GetSize());
        // The raw colour bytes are compared, three to a pixel, and this needs the equal sizes
        // asserted just above. The masks are not part of the comparison.
        EXPECT_EQ(0, memcmp(image.GetData(), c.expected->GetData(), size_t(image.GetWidth()) * image.GetHeight() * 3));
    }
}

TEST_F(PaletteTest, TheAllPictureIsATriangleOnTransparency)
{
    const wxImage image = wbMakeAllToolBitmap().ConvertToImage();
    ASSERT_EQ(image.GetSize(), wxSize(24, 24));
    const struct
    {
        // Both ends are included. Each row loses one pixel on either side, from 11 pixels in row 8
        // down to the single tip at column 11 in row 13.
        int row, first, last;
    } rows[] = {{8, 6, 16}, {9, 7, 15}, {10, 8, 14}, {11, 9, 13}, {12, 10, 12}, {13, 11, 11}};
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x)
        {
            // A pixel is expected to be black when one of the listed rows covers it; all others
            // must be transparent, so a stray pixel fails as well.
            bool black = false;
            for (const auto& r : rows)
                black = black || (y == r.row && x >= r.first && x <= r.last);
            if (black)
                EXPECT_TRUE(Shows(image, x, y, *wxBLACK)) << x << "," << y;
            else
                EXPECT_TRUE(image.IsTransparent(x, y)) << x << "," << y;
        }
}
}  // namespace
