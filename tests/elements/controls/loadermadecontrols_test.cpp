// The single controls the toolkit's XRC loader makes that the designer holds
// as foreign windows: each row of their makers read from a file, written
// back, and made by the generated C++ as the loader makes it.
#include <gtest/gtest.h>

#include "model/propertynames.h"
#include "support/loadermadefixture.h"

using namespace fwtest;

namespace
{
class LoaderMadeControlsTest : public LoaderMadeTest
{
};

// A dialog's vertical sizer around the objects, each in a sizer item.
#define SIZED(items) "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>" items "</object>"
#define ITEM(object) "<object class=\"sizeritem\"><flag>wxALL</flag><border>2</border>" object "</object>"

// A list view's image lists, a column and items with images by index and
// by picture.
#define LIST_VIEW_TAGS                                                                                        \
    "<style>wxLC_REPORT</style><imagelist><bitmap stock_id=\"wxART_TIP\"/></imagelist>"                      \
    "<imagelist-small><size>16,16</size><bitmap stock_id=\"wxART_FOLDER\"/><bitmap stock_id=\"wxART_QUIT\"/>" \
    "</imagelist-small><object class=\"listcol\"><text>Name</text><width>80</width></object>"                \
    "<object class=\"listitem\"><text>One</text><image-small>1</image-small></object>"                       \
    "<object class=\"listitem\"><text>Two</text><bitmap-small stock_id=\"wxART_NEW\"/></object></object>"
}  // namespace

TEST_F(LoaderMadeControlsTest, EveryRowIsMadeAsTheLoaderMakesIt)
{
    const std::vector<LoaderMadeCase> cases = {
        // Made with their records' arguments alone.
        {"Plain",
         SIZED(ITEM("<object class=\"wxStyledTextCtrl\" name=\"ID_SOURCE\"><size>200,80</size></object>")
               ITEM("<object class=\"wxTimePickerCtrl\" name=\"ID_TIME\"/>")
               ITEM("<object class=\"wxCommandLinkButton\" name=\"ID_INSTALL\"><label>_Install now</label>"
                    "<note>Takes a minute</note></object>")
               ITEM("<object class=\"wxDataViewCtrl\" name=\"ID_DATA\"><style>wxDV_ROW_LINES</style></object>")
               ITEM("<object class=\"wxDataViewListCtrl\" name=\"ID_ROWS\"/>")
               ITEM("<object class=\"wxFileCtrl\" name=\"ID_OPEN\"><defaultdirectory>/</defaultdirectory>"
                    "<defaultfilename>notes.txt</defaultfilename>"
                    "<wildcard>Text files (*.txt)|*.txt|All files (*)|*</wildcard></object>"))},
        {"Documents",
         "<title>Documents</title><size>400,300</size><object class=\"wxMDIChildFrame\" name=\"ID_CHILD\"><title>First</title>"
         "<size>200,150</size><object class=\"wxPanel\" name=\"ID_CHILD_PANEL\"/></object>",
         "wxMDIParentFrame"},
        {"Banners",
         SIZED(ITEM("<object class=\"wxBannerWindow\" name=\"ID_BANNER\"><direction>wxTOP</direction>"
                    "<gradient-start>#FFFFFF</gradient-start><gradient-end>rgb(0, 0, 255)</gradient-end>"
                    "<title>Welcome</title><message>Made by the loader</message></object>")
               ITEM("<object class=\"wxBannerWindow\" name=\"ID_PICTURE\"><direction>wxLEFT</direction>"
                    "<bitmap stock_id=\"wxART_INFORMATION\" stock_client=\"wxART_MESSAGE_BOX\"/></object>"))},
        {"Info",
         SIZED(ITEM("<object class=\"wxInfoBar\" name=\"ID_INFO\"><showeffect>wxSHOW_EFFECT_SLIDE_TO_BOTTOM"
                    "</showeffect><hideeffect>wxSHOW_EFFECT_SLIDE_TO_TOP</hideeffect>"
                    "<effectduration>250</effectduration><object class=\"button\" name=\"wxID_UNDO\"/>"
                    "<object class=\"button\" name=\"ID_MORE\"><label>_More</label></object></object>"))},
        {"Busy",
         SIZED(ITEM("<object class=\"wxActivityIndicator\" name=\"ID_BUSY\"><running>1</running></object>")
               ITEM("<object class=\"wxActivityIndicator\" name=\"ID_IDLE\"/>"))},
        {"Spins",
         SIZED(ITEM("<object class=\"wxSpinCtrlDouble\" name=\"ID_PLAIN\"/>")
               ITEM("<object class=\"wxSpinCtrlDouble\" name=\"ID_RATE\"><style>wxSP_ARROW_KEYS|wxSP_WRAP</style>"
                    "<value>2.5</value><min>-1.25</min><max>10</max><inc>0.25</inc><digits>3</digits></object>"))},
        {"Lists",
         SIZED(ITEM("<object class=\"wxEditableListBox\" name=\"ID_SHOPPING\"><label>_Things to buy</label>"
                    "<content><item>Milk</item><item>Bread &amp; butter</item></content></object>")
               ITEM("<object class=\"wxEditableListBox\" name=\"ID_FIXED\">"
                    "<style>wxEL_ALLOW_EDIT|wxEL_NO_REORDER</style></object>"))},
        {"Toggles",
         SIZED(ITEM("<object class=\"wxBitmapToggleButton\" name=\"ID_BOLD\">"
                    "<bitmap stock_id=\"wxART_TIP\" stock_client=\"wxART_BUTTON\"/><checked>1</checked></object>")
               ITEM("<object class=\"wxBitmapToggleButton\" name=\"ID_PLAIN_TOGGLE\">"
                    "<bitmap stock_id=\"wxART_INFORMATION\" stock_client=\"wxART_BUTTON\"/></object>"))},
        {"Trees",
         SIZED(ITEM("<object class=\"wxDataViewTreeCtrl\" name=\"ID_TREE\"><imagelist><size>16,16</size>"
                    "<bitmap stock_id=\"wxART_FOLDER\"/></imagelist></object>"))},
        // A list view read under its own class, which the loader reads as
        // a list control's subclass.
        {"Views", SIZED(ITEM("<object class=\"wxListView\" name=\"ID_VIEW\">" LIST_VIEW_TAGS)), "wxDialog",
         SIZED(ITEM("<object class=\"wxListCtrl\" subclass=\"wxListView\" name=\"ID_VIEW\">" LIST_VIEW_TAGS))},
        // Tooltips: an empty one is a tip without text; a static box holds
        // none of its own and keeps the file's. A tag for another platform
        // is left out.
        {"Tips",
         SIZED(ITEM("<object class=\"wxCommandLinkButton\" name=\"ID_HERE\"><label>Here</label><tooltip/>"
                    "<note platform=\"msw\">Elsewhere</note></object>")
               ITEM("<object class=\"wxButton\" name=\"ID_UNTIPPED\"><label>Go</label><tooltip/></object>")
               ITEM("<object class=\"wxStaticBox\" name=\"ID_TIPPED_BOX\"><label>Box</label><tooltip>A _tip"
                    "</tooltip><help>Help</help></object>")
               ITEM("<object class=\"wxStaticBox\" name=\"ID_UNTIPPED_BOX\"><tooltip/></object>"))},
        // The loader's panel for a window the program attaches.
        {"Placeholder",
         SIZED("<object class=\"sizeritem\"><flag>wxEXPAND|wxALL</flag><border>5</border><option>1</option>"
               "<object class=\"unknown\" name=\"custom_area\"><size>120,60</size></object></object>")},
    };
    // The list view is made by the code, not fetched from the user's.
    ExpectCodeMakesWhatTheLoaderMakes("controls", cases, [](wbProxy* design) {
        if (wbProxy* view = design->FindProxyByIdName(wxT("ID_VIEW")))
            view->SetPropertyBool(wxT("Create in situ"), true);
    });
}
