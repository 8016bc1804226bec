// The ribbon the toolkit's XRC loader makes that the designer holds as
// foreign windows: each class of its makers read from a file, written back,
// and made by the generated C++ as the loader's ribbon handler makes it.
#include <gtest/gtest.h>

#include "support/loadermadefixture.h"

using namespace fwtest;

namespace
{
class RibbonMakersTest : public LoaderMadeTest
{
};
}  // namespace

TEST_F(RibbonMakersTest, BarsPagesPanelsButtonsAndGalleriesAreMadeAsTheLoaderMakesThem)
{
    ExpectCodeMakesWhatTheLoaderMakes(
        "ribbons",
        {
            {"Ribbon",
             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient><object class=\"sizeritem\">"
             "<flag>wxEXPAND</flag><object class=\"wxRibbonBar\" name=\"ID_RIBBON\">"
             "<style>wxRIBBON_BAR_DEFAULT_STYLE|wxRIBBON_BAR_SHOW_PAGE_ICONS</style>"
             "<art-provider>msw</art-provider>"
             // The pseudo-classes "page" and "panel".
             "<object class=\"page\" name=\"ID_HOME_PAGE\"><label>Home</label>"
             "<object class=\"panel\" name=\"ID_FILE_PANEL\"><label>File</label>"
             "<object class=\"wxRibbonButtonBar\" name=\"ID_FILE_BUTTONS\">"
             "<object class=\"button\" name=\"ID_OPEN\"><label>Open</label>"
             "<bitmap stock_id=\"wxART_FILE_OPEN\"/><help>Opens a file</help></object>"
             "<object class=\"button\" name=\"wxID_SAVE\"><label>Save \"all\"</label>"
             "<bitmap stock_id=\"wxART_FILE_SAVE\"/><hybrid>1</hybrid></object>"
             "<object class=\"button\" name=\"ID_PRINT\"><label>Print</label><bitmap stock_id=\"wxART_PRINT\"/>"
             "<disabled-bitmap stock_id=\"wxART_MISSING_IMAGE\"/><disabled>1</disabled></object>"
             "</object></object></object>"
             // The classes under their own names, an icon, a gallery, a
             // panel's sizer.
             "<object class=\"wxRibbonPage\" name=\"ID_VIEW_PAGE\"><label>View</label>"
             "<icon stock_id=\"wxART_FIND\" stock_client=\"wxART_MENU\"/>"
             "<object class=\"wxRibbonPanel\" name=\"ID_ZOOM_PANEL\"><label>Zoom</label>"
             "<icon stock_id=\"wxART_PLUS\"/><object class=\"wxRibbonGallery\" name=\"ID_ZOOM\">"
             "<object class=\"item\"><bitmap stock_id=\"wxART_PLUS\"/></object>"
             "<object class=\"item\" name=\"ID_ZOOM_OUT\"><bitmap stock_id=\"wxART_MINUS\"/></object>"
             "</object></object>"
             "<object class=\"panel\" name=\"ID_FIND_PANEL\"><label>Find</label>"
             "<object class=\"wxBoxSizer\"><orient>wxHORIZONTAL</orient><object class=\"sizeritem\">"
             "<flag>wxALL</flag><border>2</border><object class=\"wxTextCtrl\" name=\"ID_FIND_TEXT\">"
             "<value>needle</value></object></object></object></object>"
             "</object></object></object></object>"},
        });
}
