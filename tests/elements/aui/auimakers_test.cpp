// The AUI classes the toolkit's XRC loader makes that the designer holds as
// foreign windows: a manager and its panes read from a file, and a tool bar
// a project keeps as a foreign window of its class (as an earlier import
// kept one), each made by the generated C++ as the loader's AUI handlers
// make them.
#include <gtest/gtest.h>

#include <wx/filefn.h>

#include "support/loadermadefixture.h"

using namespace fwtest;

namespace
{
class AuiMakersTest : public LoaderMadeTest
{
};
}  // namespace

TEST_F(AuiMakersTest, AManagerLaysOutItsPanesAsTheLoaderLaysThemOut)
{
    ExpectCodeMakesWhatTheLoaderMakes(
        "managed",
        {
            {"Managed",
             "<title>Managed</title><size>480,360</size><object class=\"wxAuiManager\">"
             "<object class=\"wxAuiPaneInfo\" name=\"ID_EDITOR_PANE\"><centre_pane>1</centre_pane>"
             "<object class=\"wxTextCtrl\" name=\"ID_TEXT\"><value>Centre</value><style>wxTE_MULTILINE</style>"
             "</object></object>"
             "<object class=\"wxAuiPaneInfo\" name=\"ID_TOOLS_PANE\"><caption>Tools</caption><left>1</left>"
             "<best_size>120,200</best_size><close_button>0</close_button><gripper>1</gripper>"
             "<object class=\"wxListBox\" name=\"ID_LIST\"><content><item>One</item><item>Two</item></content>"
             "</object></object>"
             "<object class=\"wxAuiPaneInfo\" name=\"ID_STATUS_PANE\"><caption>Status</caption><bottom>1</bottom>"
             "<layer>1</layer><row>1</row><min_size>100,40</min_size><resizable>0</resizable>"
             "<object class=\"wxPanel\" name=\"ID_PANEL\"><object class=\"wxBoxSizer\"><orient>wxHORIZONTAL"
             "</orient><object class=\"sizeritem\"><object class=\"wxStaticText\" name=\"ID_LABEL\">"
             "<label>Ready</label></object></object></object></object></object></object>",
             "wxFrame"},
        });
}

// A project an earlier import wrote, which keeps an AUI tool bar with its
// settings, tools, separator, spaces, label and control as a foreign window
// and foreign items.
TEST_F(AuiMakersTest, AToolBarAProjectKeepsAsAForeignWindowIsMadeAsTheLoaderMakesIt)
{
    const wxString fixtures = SourceDir() + wxT("/tests/elements/aui/fixtures/");
    for (const wxChar* file : {wxT("foreignauitoolbar.fwp"), wxT("stockbitmap.png"), wxT("stockbitmap1.png"),
                               wxT("stockbitmap2.png")})
        ASSERT_TRUE(wxCopyFile(fixtures + file, m_dir.File(file)));
    pmProject* project = m_manager->OpenProject(m_dir.File(wxT("foreignauitoolbar.fwp")), false);
    ASSERT_NE(project, nullptr);
    wbProxy* bar = FirstTopLevel(project)->GetElement()->FindProxyByIdName(wxT("ID_AUI_TOOLS"));
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->HasTrait(wbTRAIT_FOREIGN_CONTROL));
    ExpectCodeMakesWhatItsResourceMakes(project, "tools", {{"Tools", ""}});
}
