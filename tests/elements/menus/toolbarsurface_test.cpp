// Toolbars on the design surface and in a frame's test run: the tools the
// live toolbar shows, their identifiers from fill to fill, the changes that
// refill or rebuild it, its place in the frame emulator, and the controls
// it carries, which leave once with their tools.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/aui/auibar.h>
#include <wx/choice.h>
#include <wx/weakref.h>

#include "elements/menus/auitoolbarproxy.h"
#include "elements/menus/framefixture.h"
#include "elements/menus/toolbarbuttonproxy.h"
#include "elements/menus/toolbarproxy.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"

namespace
{
// Each test composes its own design under m_frame and then makes the live windows from the frame
// down. Live tools have identifiers of their own, which a refill replaces, so the tests compare
// identifiers to see whether a toolbar was refilled.
class ToolBarSurfaceTest : public fwtest::FrameDesignTest
{
protected:
    // Each variant carries the property's name as its own, as in wxVariant(100L, wxT("Width")).
    // Once the toolbar has a live window, adding a tool also refills it, so identifiers read
    // before the call are out of date.
    wbProxy* Add(const wxString& className, wbProxy* parent, std::initializer_list<wxVariant> values = {})
    {
        wbProxy* element = fwtest::MakeElement(className, parent);
        EXPECT_NE(element, nullptr) << className;
        if (element)
            for (const wxVariant& value : values)
                element->GetProperties().SetPropertyValue(value.GetName(), value);
        return element;
    }
    // The element must be a tool, plain or AUI, because the result of the cast is used unchecked;
    // a label or a separator will not do. Ask again after every change that may refill, rather
    // than keeping the number.
    static int LiveId(wbProxy* tool) { return dynamic_cast<wbToolBarButtonProxy*>(tool)->GetLiveToolId(); }
    // Null means either that the run did not start or that the frame shown is not a
    // wbPreviewFrame; callers assert on it.
    wbPreviewFrame* RunPreview()
    {
        if (!m_frame->RunPreview(false, false))
            return nullptr;
        return wxDynamicCast(m_frame->GetPreviewFrame(), wbPreviewFrame);
    }
    static void ClosePreview(wxWindow* frame)
    {
        if (frame)
            frame->Close(true);
        // Close(true) cannot be vetoed, but a top-level window is only queued for deletion.
        // Running the pending events and the idle work here lets the frame go before the test's
        // design does.
        wxTheApp->ProcessPendingEvents();
        wxTheApp->ProcessIdle();
    }
};
}  // namespace

TEST_F(ToolBarSurfaceTest, AFrameToolBarShowsItsToolsInTheEmulatorsSlot)
{
    // Without a live parent there is nothing to make.
    wbToolBarProxy orphan;
    orphan.InitialiseElement(nullptr);
    EXPECT_FALSE(orphan.CreateLiveWindow(true));

    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame);
    wbProxy* plain = Add(wxT("wbToolBarButtonProxy"), toolbar,
                         {wxVariant(wxT("ID_PLAIN"), wxT("Id name")), wxVariant(10301L, wxT("Id value")),
                          wxVariant(wxT("Plain"), wxT("Label"))});
    // One tool covers two cases: it is disabled and it is of the drop-down kind.
    wbProxy* off = Add(wxT("wbToolBarButtonProxy"), toolbar,
                       {wxVariant(wxT("ID_OFF"), wxT("Id name")), wxVariant(10302L, wxT("Id value")),
                        wxVariant(false, wxT("Enabled")), wxVariant(wxT("Dropdown"), wxT("Kind"))});
    Add(wxT("wbToolBarSeparatorProxy"), toolbar);
    Add(wxT("wbBoxSizerProxy"), m_frame);
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* emulator = wxDynamicCast(m_frame->GetLiveWindow(), wbFrameEmulator);
    ASSERT_NE(emulator, nullptr);
    auto* live = wxDynamicCast(toolbar->GetLiveWindow(), wbToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetParent(), emulator);
    EXPECT_EQ(emulator->GetToolBar(), live);
    // Two tools and the separator, which counts as a tool in wxToolBar.
    EXPECT_EQ(live->GetToolsCount(), 3u);

    // Design identifiers, found again; the disabled tool stays usable on the
    // surface, the drop-down tool is a normal one; no picture shows the
    // question mark.
    const int plainId = LiveId(plain);
    EXPECT_GT(plainId, 10000);
    // Identifiers rise in the order of the tools.
    EXPECT_GT(LiveId(off), plainId);
    auto* toolbarElement = dynamic_cast<wbToolBarProxy*>(toolbar);
    EXPECT_EQ(toolbarElement->FindToolProxy(plainId), plain);
    EXPECT_EQ(toolbarElement->FindToolProxy(LiveId(off)), off);
    EXPECT_EQ(toolbarElement->FindToolProxy(12345678), nullptr);
    EXPECT_TRUE(live->GetToolEnabled(LiveId(off)));
    EXPECT_EQ(live->FindById(LiveId(off))->GetKind(), wxITEM_NORMAL);
    EXPECT_EQ(live->FindById(plainId)->GetNormalBitmap().GetSize(), wxSize(16, 15));

    // A label refills only a toolbar that shows text; adding a tool always
    // does, with new, higher identifiers.
    EXPECT_EQ(m_services.ChangeProperty(plain, wxT("Label"), wxVariant(wxT("Renamed"))), 0);
    // The identifier is unchanged, so no refill took place although the element's label is new.
    EXPECT_EQ(LiveId(plain), plainId);
    EXPECT_EQ(plain->GetLabel(), wxT("Renamed: ID_PLAIN"));
    Add(wxT("wbToolBarButtonProxy"), toolbar);
    // The new tool was added at the end, yet the first one has a new identifier too: a refill
    // makes all the tools again.
    EXPECT_GT(LiveId(plain), plainId);
    // The pointer taken before the refill is still good, because a refill replaces the tools and
    // keeps the window. A rebuild replaces the window, so live is fetched again after each one
    // below.
    EXPECT_EQ(live->GetToolsCount(), 4u);
    // The old identifier must find nothing, or a late event could reach the wrong element.
    EXPECT_EQ(toolbarElement->FindToolProxy(plainId), nullptr);
    // Set on the element directly and not through ChangeProperty, so the test asks for the rebuild
    // itself.
    toolbar->SetPropertyBool(wxT("wxTB_TEXT"), true);
    toolbarElement->RecreateLiveWindows();
    live = wxDynamicCast(toolbar->GetLiveWindow(), wbToolBar);
    ASSERT_NE(live, nullptr);
    // The emulator has to be given the new window; the one it held before has been replaced.
    EXPECT_EQ(emulator->GetToolBar(), live);
    const int beforeLabel = LiveId(plain);
    EXPECT_EQ(m_services.ChangeProperty(plain, wxT("Label"), wxVariant(wxT("Again"))), 0);
    EXPECT_GT(LiveId(plain), beforeLabel);

    // "Enabled" on the surface leaves the tool usable.
    EXPECT_EQ(m_services.ChangeProperty(plain, wxT("Enabled"), wxVariant(false)), 0);
    EXPECT_TRUE(live->GetToolEnabled(LiveId(plain)));

    // A "Kind" change makes the toolbar anew.
    EXPECT_EQ(m_services.ChangeProperty(plain, wxT("Kind"), wxVariant(wxT("Check"))), 0);
    live = wxDynamicCast(toolbar->GetLiveWindow(), wbToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->FindById(LiveId(plain))->GetKind(), wxITEM_CHECK);
    EXPECT_EQ(emulator->GetToolBar(), live);

    // Gone from the surface, gone from the emulator.
    toolbar->DestroyLiveWindows();
    // A pointer kept here would point at a destroyed window.
    EXPECT_EQ(emulator->GetToolBar(), nullptr);
}

TEST_F(ToolBarSurfaceTest, WithoutIconsNoPictureIsLoaded)
{
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame, {wxVariant(true, wxT("wxTB_NOICONS"))});
    wbProxy* tool = Add(wxT("wbToolBarButtonProxy"), toolbar, {wxVariant(wxT("Text"), wxT("Label"))});
    Add(wxT("wbBoxSizerProxy"), m_frame);
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* live = wxDynamicCast(toolbar->GetLiveWindow(), wxToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_FALSE(live->FindById(LiveId(tool))->GetNormalBitmap().IsOk());
}

TEST_F(ToolBarSurfaceTest, AToolClickSelectsTheToolsElement)
{
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame);
    wbProxy* tool = Add(wxT("wbToolBarButtonProxy"), toolbar);
    Add(wxT("wbBoxSizerProxy"), m_frame);
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* live = wxDynamicCast(toolbar->GetLiveWindow(), wbToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetElement(), toolbar);
    // The click is handled by the toolbar, not passed on to the frame.
    for (int id : {LiveId(tool), 12345678})
    {
        // wxEVT_TOOL is another name for wxEVT_MENU, so this is the event a real click sends. The
        // second identifier belongs to no tool and must be handled all the same.
        wxCommandEvent click(wxEVT_MENU, id);
        click.SetEventObject(live);
        EXPECT_TRUE(live->GetEventHandler()->ProcessEvent(click)) << id;
    }
}

TEST_F(ToolBarSurfaceTest, AControlLeavesOnceWithItsTool)
{
    for (const wxChar* kind : {wxT("wbToolBarProxy"), wxT("wbAuiToolBarProxy")})
    {
        wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), m_frame);
        wbProxy* toolbar = Add(kind, sizer);
        // The tool's class has to match the kind of toolbar.
        Add(wxString(kind) == wxT("wbToolBarProxy") ? wxT("wbToolBarButtonProxy") : wxT("wbAuiToolBarButtonProxy"),
            toolbar);
        wbProxy* choice = Add(wxT("wbChoiceProxy"), toolbar);
        ASSERT_TRUE(m_frame->CreateLiveWindows(true)) << kind;
        // A weak reference turns null when its window is destroyed, which is how the test sees the
        // control go without touching freed memory.
        wxWeakRef<wxWindow> control(choice->GetLiveWindow());
        ASSERT_TRUE(control) << kind;
        EXPECT_EQ(control->GetParent(), toolbar->GetLiveWindow()) << kind;
        // A second reference stays with the old control, since the first is pointed at the new one
        // after the refill.
        wxWeakRef<wxWindow> before(control.get());
        // A refill makes the control anew and lets go of the old one.
        dynamic_cast<wbToolBarProxy*>(toolbar)->RefillLiveToolBar(true, true);
        EXPECT_FALSE(before) << kind;
        control = choice->GetLiveWindow();
        ASSERT_TRUE(control) << kind;
        // Deleted as the delete command does: live windows first.
        choice->DestroyLiveWindows();
        EXPECT_FALSE(control) << kind;
        // The live window is gone by now. The element is then taken out of the tree before it is
        // deleted, so the toolbar keeps no pointer to it.
        toolbar->RemoveChild(choice);
        choice->ClearDocumentRecursive();
        choice->DeleteRecursively(false);
        // wxAuiToolBar does not derive from wxToolBar, so only one of the two casts succeeds in
        // each pass. A count of 1 is the button alone; 2 would mean that the choice had left its
        // tool behind.
        if (auto* plain = wxDynamicCast(toolbar->GetLiveWindow(), wxToolBar))
        {
            EXPECT_EQ(plain->GetToolsCount(), 1u);
        }
        if (auto* aui = wxDynamicCast(toolbar->GetLiveWindow(), wxAuiToolBar))
        {
            EXPECT_EQ(aui->GetToolCount(), 1u);
        }
        // Empties the frame, so the second pass starts without the first toolbar.
        m_frame->DestroyLiveWindows();
        m_frame->RemoveChild(sizer);
        sizer->ClearDocumentRecursive();
        sizer->DeleteRecursively(false);
    }
}

TEST_F(ToolBarSurfaceTest, AnAuiToolBarShowsItsItems)
{
    wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), m_frame);
    wbProxy* toolbar = Add(wxT("wbAuiToolBarProxy"), sizer);
    wbProxy* tool = Add(wxT("wbAuiToolBarButtonProxy"), toolbar,
                        {wxVariant(false, wxT("Enabled")), wxVariant(wxT("Radio"), wxT("Kind"))});
    wbProxy* label = Add(wxT("wbAuiToolBarLabelProxy"), toolbar, {wxVariant(100L, wxT("Width"))});
    wbProxy* spacer = Add(wxT("wbAuiToolBarSpacerProxy"), toolbar, {wxVariant(1L, wxT("Proportion"))});
    ASSERT_TRUE(m_frame->CreateLiveWindows(true));
    auto* live = wxDynamicCast(toolbar->GetLiveWindow(), wbAuiToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetToolCount(), 3u);
    const int toolId = LiveId(tool);
    EXPECT_GT(toolId, 10000);
    // The item belongs to the toolbar and lasts only until the next refill, so the checks after
    // the changes look items up by index again.
    wxAuiToolBarItem* item = live->FindTool(toolId);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetKind(), wxITEM_RADIO);
    EXPECT_TRUE(live->GetToolEnabled(toolId));
    EXPECT_EQ(item->GetBitmapBundle().GetDefaultSize(), wxSize(16, 15));
    // Items stand in element order: 0 the tool, 1 the label, 2 the spacer.
    EXPECT_EQ(live->FindToolByIndex(1)->GetMinSize().x, 100);
    EXPECT_EQ(live->FindToolByIndex(2)->GetProportion(), 1);
    auto* element = dynamic_cast<wbAuiToolBarProxy*>(toolbar);
    EXPECT_EQ(element->FindToolProxy(toolId), tool);
    // Labels are not tools to select.
    EXPECT_EQ(element->FindToolProxy(live->FindToolByIndex(1)->GetId()), nullptr);

    // A label's text refills only with text shown; its width always; a
    // fixed spacer takes its width.
    EXPECT_EQ(m_services.ChangeProperty(label, wxT("Label"), wxVariant(wxT("New"))), 0);
    // Same identifier, so the label's text alone caused no refill; the width change below gives a
    // higher one.
    EXPECT_EQ(LiveId(tool), toolId);
    EXPECT_EQ(m_services.ChangeProperty(label, wxT("Width"), wxVariant(40L)), 0);
    EXPECT_GT(LiveId(tool), toolId);
    EXPECT_EQ(live->FindToolByIndex(1)->GetMinSize().x, 40);
    EXPECT_EQ(m_services.ChangeProperty(spacer, wxT("Proportion"), wxVariant(0L)), 0);
    EXPECT_EQ(live->FindToolByIndex(2)->GetProportion(), 0);
    // The design never sets the spacer's width, so 10 is the width it has by itself.
    EXPECT_EQ(live->FindToolByIndex(2)->GetSpacerPixels(), 10);
    // Settings rebuild the toolbar; the stored style is left alone.
    EXPECT_EQ(m_services.ChangeProperty(toolbar, wxT("Tool packing"), wxVariant(4L)), 0);
    live = wxDynamicCast(toolbar->GetLiveWindow(), wbAuiToolBar);
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetToolPacking(), 4);
    EXPECT_FALSE(toolbar->GetPropertyBool(wxT("wxAUI_TB_GRIPPER")));
}

TEST_F(ToolBarSurfaceTest, TheTestRunShowsTheProgramsToolBars)
{
    m_frame->SetPropertyString(wxT("Title"), wxT("Tools"));
    wbProxy* toolbar = Add(wxT("wbToolBarProxy"), m_frame);
    Add(wxT("wbToolBarButtonProxy"), toolbar,
        {wxVariant(wxT("ID_OFF"), wxT("Id name")), wxVariant(10311L, wxT("Id value")), wxVariant(false, wxT("Enabled"))});
    wbProxy* sizer = Add(wxT("wbBoxSizerProxy"), m_frame);
    wbProxy* aui = Add(wxT("wbAuiToolBarProxy"), sizer);
    Add(wxT("wbAuiToolBarButtonProxy"), aui,
        {wxVariant(wxT("ID_AUIOFF"), wxT("Id name")), wxVariant(10312L, wxT("Id value")),
         wxVariant(false, wxT("Enabled"))});
    wbPreviewFrame* frame = RunPreview();
    ASSERT_NE(frame, nullptr);
    wxToolBar* bar = frame->GetToolBar();
    ASSERT_NE(bar, nullptr);
    // The test run uses the toolkit's own class and not the surface's subclass, so tools behave as
    // in the program; the disabled tool really is disabled.
    EXPECT_EQ(wxDynamicCast(bar, wbToolBar), nullptr);
    // Found by the identifier value of the design, not by a surface one. Asserted first because
    // GetToolEnabled also answers false for a tool that does not exist, which would let the next
    // check pass for nothing.
    ASSERT_NE(bar->FindById(10311), nullptr);
    EXPECT_FALSE(bar->GetToolEnabled(10311));
    wxAuiToolBar* auiBar = nullptr;
    // GetToolBar knows only the frame's own toolbar, so the AUI one is looked for among the
    // frame's children.
    for (wxWindow* child : frame->GetChildren())
        if (auto* found = wxDynamicCast(child, wxAuiToolBar))
            auiBar = found;
    ASSERT_NE(auiBar, nullptr);
    EXPECT_EQ(wxDynamicCast(auiBar, wbAuiToolBar), nullptr);
    ASSERT_NE(auiBar->FindTool(10312), nullptr);
    EXPECT_FALSE(auiBar->GetToolEnabled(10312));
    ClosePreview(frame);
}
