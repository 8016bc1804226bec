// The sash window element: its sash switches on the live window and in the
// creation code, its styles and its event.
#include <gtest/gtest.h>

#include <wx/sashwin.h>
#include <wx/weakref.h>

#include "elements/containers/sashwindowproxy.h"
#include "model/eventhandlers.h"
#include "panefixture.h"

namespace
{
// Puts one sash window element into the fixture's sizer before each test.
class SashTest : public PaneElementTest
{
protected:
    void SetUp() override
    {
        // The base has to go first, because it prepares the sizer that the new element is added
        // to.
        PaneElementTest::SetUp();
        m_sash = Make<wbSashWindowProxy>(wxT("wbSashWindowProxy"), m_sizer, wxT("itemSashWindow3"));
    }
    // Asks the element each time, so after a style edit it returns the replacement window, while a
    // pointer kept from before would be stale.
    wxSashWindow* Live() const { return wxDynamicCast(m_sash->GetLiveWindow(), wxSashWindow); }

    wbSashWindowProxy* m_sash = nullptr;
};
}  // namespace

TEST_F(SashTest, SashesShowLiveAndInCode)
{
    EXPECT_EQ(m_sash->GetProperties().GetStyleValue(wxT("window-style")),
              long(wxSW_3DBORDER | wxSW_3DSASH | wxNO_BORDER));
    EXPECT_EQ(m_sash->GetDescription(), wxT("This wxSashWindow (ID__SASHWINDOW) has width=100, height=100."));
    ASSERT_TRUE(m_dialog->CreateLiveWindows(true));
    wxSashWindow* sash = Live();
    ASSERT_NE(sash, nullptr);
    EXPECT_EQ(sash->GetName(), wxT("sashWindow"));
    // A new element has its four sashes switched off.
    for (wxSashEdgePosition edge : {wxSASH_TOP, wxSASH_RIGHT, wxSASH_BOTTOM, wxSASH_LEFT})
        EXPECT_FALSE(sash->GetSashVisible(edge)) << edge;

    // A sash edit shows at once on the same window, and goes again.
    EXPECT_EQ(m_services.ChangeProperty(m_sash, wxT("Sash right"), wxVariant(true)), 0);
    EXPECT_EQ(Live(), sash);
    EXPECT_TRUE(sash->GetSashVisible(wxSASH_RIGHT));
    EXPECT_EQ(m_services.ChangeProperty(m_sash, wxT("Sash right"), wxVariant(false)), 0);
    EXPECT_FALSE(sash->GetSashVisible(wxSASH_RIGHT));

    // Children are the generic tree's business.
    auto* pane = AddPane(m_sash, wxT("itemPanel4"));
    EXPECT_EQ(pane->GetLiveWindow(), nullptr);

    // Border styles exclude each other; a style edit makes a new window.
    wxWeakRef<wxWindow> old(sash);
    // The weak reference turns null when its window is destroyed. That makes it possible to ask
    // about the old window afterwards, which a plain pointer could not do safely.
    EXPECT_EQ(m_services.ChangeProperty(m_sash, wxT("wxSW_BORDER"), wxVariant(true)), 0);
    EXPECT_FALSE(m_sash->GetPropertyBool(wxT("wxSW_3DBORDER")));
    // The sash style is not one of the border styles, so it stays when the border changes.
    EXPECT_TRUE(m_sash->GetPropertyBool(wxT("wxSW_3DSASH")));
    EXPECT_FALSE(old);
    // From here on the test goes through Live(), as `sash` points to the destroyed window.
    ASSERT_NE(Live(), nullptr);
    EXPECT_TRUE(Live()->GetWindowStyleFlag() & wxSW_BORDER);

    m_sash->SetPropertyBool(wxT("Sash bottom"), true);
    m_sash->SetPropertyBool(wxT("Sash left"), true);
    m_sash->SetPropertyString(wxT("Help text"), wxT("Drag me"));
    // The border edit from above shows in the style argument. Left precedes bottom although it was
    // set later, and the right sash, switched on and off again, leaves no line behind.
    EXPECT_EQ(m_sash->GenerateCreationCode(6),
              wxT("\twxSashWindow* itemSashWindow3 = new wxSashWindow( itemDialog1, ID_SASHWINDOW, wxDefaultPosition, "
                  "wxSize(100, 100), wxSW_BORDER|wxSW_3DSASH|wxNO_BORDER );\n"
                  "\titemSashWindow3->SetSashVisible(wxSASH_LEFT, true);\n"
                  "\titemSashWindow3->SetSashVisible(wxSASH_BOTTOM, true);\n"
                  "\titemSashWindow3->SetHelpText(_(\"Drag me\"));\n"
                  "\titemBoxSizer2->Add(itemSashWindow3, 0, wxALIGN_CENTER_HORIZONTAL|wxALL, 5);\n"));
    // The pane's code comes from the tree walk, after the sash window's.
    EXPECT_FALSE(m_sash->GeneratesChildCode());

    wxArrayString includes;
    m_sash->GetHeaderIncludes(includes);
    EXPECT_EQ(includes, wxArrayString(1, wxT("wx/sashwin.h")));
    wbEventHandlerInfos infos;
    m_sash->DefineEventHandlers(infos);
    // Makes sure that the fixed indexes 0 and 1 below exist and that the last entry is a different
    // one.
    ASSERT_GT(infos.GetCount(), 2u);
    EXPECT_EQ(infos.Item(0)->m_eventTypeName, wxT("wxEVT_SASH_DRAGGED"));
    EXPECT_EQ(infos.Item(0)->m_tableMacro, wxT("EVT_SASH_DRAGGED( %ID%, %FUNCTION% )"));
    EXPECT_EQ(infos.Item(0)->m_eventClass, wxT("wxSashEvent"));
    EXPECT_EQ(infos.Item(0)->m_handlerNameTemplate, wxT("On%IDNAME%SashDragged"));
    EXPECT_EQ(infos.Item(0)->m_eventType, int(wxEVT_SASH_DRAGGED));
    // One event of its own, then the common ones starting with wxEVT_CREATE. The AddEvents helper
    // in paneprogram_test.cpp needs this order, as it stops at that name.
    EXPECT_EQ(infos.Item(1)->m_eventTypeName, wxT("wxEVT_CREATE"));
    EXPECT_EQ(infos.Item(infos.GetCount() - 1)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
}
