// The application's art provider: the help window's pictures at their own
// sizes, nothing for what it does not draw.
#include <gtest/gtest.h>

#include "app/window/artprovider.h"

namespace
{
// Makes CreateBitmap callable from the test, which so asks the provider directly instead of going
// through wxArtProvider's static lookup and its cache. Each case pairs an art id and client with
// the size the picture must have, and two further requests must come back as invalid bitmaps.
class OpenArtProvider : public wbArtProvider
{
public:
    using wbArtProvider::CreateBitmap;
};

TEST(ArtProvider, HelpPicturesHaveTheirOwnSizesAndOthersGoOn)
{
    OpenArtProvider art;
    struct Case
    {
        wxArtID id;
        wxArtClient client;
        wxSize size;
    };
    const Case cases[] = {
        {wxART_HELP_SIDE_PANEL, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_HELP_SETTINGS, wxART_OTHER, wxSize(16, 16)},
        {wxART_HELP_BOOK, wxART_HELP_BROWSER, wxSize(16, 16)},
        {wxART_HELP_FOLDER, wxART_OTHER, wxSize(16, 16)},
        {wxART_HELP_PAGE, wxART_OTHER, wxSize(16, 16)},
        {wxART_GO_BACK, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_GO_FORWARD, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_GO_UP, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_GO_DOWN, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_GO_TO_PARENT, wxART_TOOLBAR, wxSize(16, 15)},
        {wxART_FRAME_ICON, wxART_HELP_BROWSER, wxSize(32, 32)},
        {wxART_HELP, wxART_HELP_BROWSER, wxSize(32, 32)},
        // The requested size is not what decides.
        {wxART_HELP_BOOK, wxART_OTHER, wxSize(16, 16)},
    };
    for (const Case& c : cases)
    {
        // Asks for 48 by 48 in each case, a size no picture has, so a provider that scaled to the
        // request would fail the size check.
        const wxBitmap bitmap = art.CreateBitmap(c.id, c.client, wxSize(48, 48));
        ASSERT_TRUE(bitmap.IsOk()) << c.id;
        EXPECT_EQ(c.size, bitmap.GetSize()) << c.id;
        EXPECT_NE(nullptr, bitmap.GetMask()) << c.id;
    }
    // The same id gave a 32 by 32 picture for wxART_HELP_BROWSER above, so the client takes part
    // in the choice.
    EXPECT_FALSE(art.CreateBitmap(wxART_HELP, wxART_OTHER, wxDefaultSize).IsOk()) << "only the help browser's";
    EXPECT_FALSE(art.CreateBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, wxDefaultSize).IsOk());
}
}  // namespace
