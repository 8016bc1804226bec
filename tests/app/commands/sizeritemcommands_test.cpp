// The element tool bar's sizer-item tools over elements in every kind of
// parent sizer: which tools are on and marked, each click one undoable step,
// and the marks following undo.
#include "app/designmodulefixture.h"

#include <wx/cmdproc.h>

#include "editor/dialogview.h"
#include "model/propertynames.h"
#include "support/uisupport.h"

namespace
{
// The same id also opens kHorizontalTools. The undo test clicks this one on its own.
const int kAlignLeft = 1400;
// With AlignH set to "Right" the tests expect 1401 to be the marked one of these four, and 1400
// writes "Left". For kVerticalTools, AlignV "Bottom" marks 1403.
const int kHorizontalTools[] = {1400, 1401, 1405, 1407};
const int kVerticalTools[] = {1402, 1403, 1404, 1406};
const int kBorderTools[] = {1408, 1409, 1410, 1411};
const int kStretchTool = 1412;

// dialog > vertical box > [text, horizontal box > [text], grid > [text],
// grid bag > [text], button row > [OK button]], shown in its editor.
class SizerItemCommands : public fwtest::DesignModuleTest
{
protected:
    // Each kind of parent sizer gets one child, kept in its own member, so a test picks the parent
    // sizer by selecting that child.
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        m_design = new wbDialogDocument(wxT("Dialog"));
        m_windows->AddChild(m_design);
        m_design->SetProject(m_project);
        ASSERT_TRUE(m_design->OnNewDocument());
        wbProxy* vertical = Sizer(m_design->GetElement(), wxT("wbBoxSizerProxy"), wxT("Vertical"));
        m_inVertical = AddElement(vertical, wxT("wbStaticTextProxy"));
        m_inHorizontal = AddElement(Sizer(vertical, wxT("wbBoxSizerProxy"), wxT("Horizontal")),
                                    wxT("wbStaticTextProxy"));
        m_inGrid = AddElement(AddElement(vertical, wxT("wbGridSizerProxy")), wxT("wbStaticTextProxy"));
        m_inGridBag = AddElement(AddElement(vertical, wxT("wbGridBagSizerProxy")), wxT("wbStaticTextProxy"));
        m_inButtonRow = AddElement(AddElement(vertical, wxT("wbStdDialogButtonSizerProxy")), wxT("wbButtonProxy"));
        // Stops here if an element could not be made, since the tests use these pointers without a
        // check of their own.
        ASSERT_TRUE(m_inVertical && m_inHorizontal && m_inGrid && m_inGridBag && m_inButtonRow);
        m_manager->RebuildTree();
        // Opens the editor, which the tools need to change anything; the last test closes it again
        // to show the difference.
        ASSERT_TRUE(m_manager->ShowDocument(m_design, m_frame->GetClientArea()));
    }

    // Gives null when the element could not be added, which then surfaces in the check at the end
    // of SetUp.
    wbProxy* Sizer(wbProxy* parent, const wxString& className, const wxString& orientation)
    {
        wbProxy* sizer = AddElement(parent, className);
        if (sizer)
            sizer->GetProperties().SetPropertyString(wbPROP_ORIENTATION, orientation);
        return sizer;
    }
    // "enabled marked", "enabled", "disabled"; a disabled tool must be
    // unmarked, and both states are always set.
    std::string StateOf(int id)
    {
        // Asks for the state as the toolkit does, with an update event sent through the frame.
        // GetSetEnabled and GetSetChecked tell whether a handler gave an answer at all, so
        // "untouched" is kept apart from a tool that was deliberately disabled.
        wxUpdateUIEvent event(id);
        event.SetEventObject(m_frame);
        m_frame->ProcessEvent(event);
        if (!event.GetSetEnabled() || !event.GetSetChecked())
            return "untouched";
        if (!event.GetEnabled())
            return event.GetChecked() ? "disabled marked" : "disabled";
        return event.GetChecked() ? "enabled marked" : "enabled";
    }
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }
    void SelectElement(wbProxy* element) { Select(element->GetOwnDocument()); }
    // Compared with an earlier count, not with a fixed number, so what SetUp may have left in the
    // history does not matter.
    size_t Steps() const { return m_design->GetHistory()->GetCommands().GetCount(); }

    wbDialogDocument* m_design = nullptr;
    wbProxy* m_inVertical = nullptr;
    wbProxy* m_inHorizontal = nullptr;
    wbProxy* m_inGrid = nullptr;
    wbProxy* m_inGridBag = nullptr;
    wbProxy* m_inButtonRow = nullptr;
};

TEST_F(SizerItemCommands, TheParentSizerSaysWhichAlignmentToolsAreOnAndTheValueMarksOne)
{
    // The two flags say which tool group the parent leaves on. A box sizer aligns its items across
    // its own direction: under a vertical box the horizontal tools are on and the vertical ones
    // off.
    struct Case
    {
        const char* parent;
        wbProxy* element;
        bool horizontal;
        bool vertical;
    };
    const Case cases[] = {
        {"vertical box", m_inVertical, true, false},  {"horizontal box", m_inHorizontal, false, true},
        {"grid", m_inGrid, true, true},               {"grid bag", m_inGridBag, true, true},
        {"button row", m_inButtonRow, true, false},   {"none", m_design->GetElement(), false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.parent);
        // Both values are set in every row, also where the group is off. A tool that marked itself
        // by the value alone would then answer "disabled marked" and fail.
        c.element->GetProperties().SetPropertyString(wxT("AlignH"), wxT("Right"));
        c.element->GetProperties().SetPropertyString(wxT("AlignV"), wxT("Bottom"));
        SelectElement(c.element);
        // For the grid this expects "enabled marked" from 1401 and "enabled" from 1400, 1405 and
        // 1407; for the horizontal box, "disabled" from all four.
        for (int id : kHorizontalTools)
            EXPECT_EQ(!c.horizontal ? "disabled" : id == 1401 ? "enabled marked" : "enabled", StateOf(id)) << id;
        for (int id : kVerticalTools)
            EXPECT_EQ(!c.vertical ? "disabled" : id == 1403 ? "enabled marked" : "enabled", StateOf(id)) << id;
        // Borders and stretch follow the properties alone.
        for (int id : kBorderTools)
            EXPECT_EQ(c.element->HasProperty(wxT("wxLEFT")), StateOf(id).rfind("enabled", 0) == 0) << id;
        // Looks at the start of the state only, so "enabled" and "enabled marked" both count as
        // on, whatever the factor is.
        EXPECT_EQ(c.element->HasProperty(wbPROP_STRETCH_FACTOR), StateOf(kStretchTool).rfind("enabled", 0) == 0);
    }
}

TEST_F(SizerItemCommands, EveryClickIsOneStepAndUndoRestoresTheValueAndItsMark)
{
    SelectElement(m_inVertical);
    const size_t steps = Steps();
    Run(kAlignLeft);
    Run(kAlignLeft);
    // The second click repeats the value already there. It still counts as a step, and it does not
    // switch the alignment off again.
    EXPECT_EQ(steps + 2, Steps());
    EXPECT_EQ(wxT("Left"), m_inVertical->GetPropertyString(wxT("AlignH")));
    EXPECT_EQ(wxT("Change AlignH"), LastStep(m_design));
    EXPECT_EQ("enabled marked", StateOf(kAlignLeft));
    // A vertical tool under a vertical box does nothing.
    Run(1402);
    EXPECT_EQ(steps + 2, Steps());

    // Stretch: 3 -> 0 -> 1, and -1 -> 0.
    m_inVertical->GetProperties().SetPropertyLong(wbPROP_STRETCH_FACTOR, 3);
    // The factor was set on the properties directly, which adds no step to the history. A positive
    // factor marks the tool; 0 and -1 leave it unmarked.
    EXPECT_EQ("enabled marked", StateOf(kStretchTool));
    Run(kStretchTool);
    EXPECT_EQ(0, m_inVertical->GetPropertyLong(wbPROP_STRETCH_FACTOR));
    EXPECT_EQ("enabled", StateOf(kStretchTool));
    Run(kStretchTool);
    EXPECT_EQ(1, m_inVertical->GetPropertyLong(wbPROP_STRETCH_FACTOR));
    m_inVertical->GetProperties().SetPropertyLong(wbPROP_STRETCH_FACTOR, -1);
    EXPECT_EQ("enabled", StateOf(kStretchTool));
    Run(kStretchTool);
    EXPECT_EQ(0, m_inVertical->GetPropertyLong(wbPROP_STRETCH_FACTOR));

    // A border toggled and undone: the value and the mark come back.
    const bool left = m_inVertical->GetPropertyBool(wxT("wxLEFT"));
    Run(1408);
    EXPECT_EQ(!left, m_inVertical->GetPropertyBool(wxT("wxLEFT")));
    EXPECT_EQ(!left ? "enabled marked" : "enabled", StateOf(1408));
    EXPECT_EQ(wxT("Change wxLEFT"), LastStep(m_design));
    // Six steps are on the history by now: two for the alignment, three for stretch and this one
    // for the border.
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    EXPECT_EQ(left, m_inVertical->GetPropertyBool(wxT("wxLEFT")));
    EXPECT_EQ(left ? "enabled marked" : "enabled", StateOf(1408));
    // So for the alignment.
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    // The four undos above took back the three stretch clicks and the second click on Left. That
    // click had found "Left" already there, so the value is unchanged; the next undo takes back
    // the first click.
    EXPECT_EQ(wxT("Left"), m_inVertical->GetPropertyString(wxT("AlignH")));
    ASSERT_TRUE(m_design->GetHistory()->Undo());
    // The value an element starts with is not assumed, just that it was not "Left".
    EXPECT_NE(wxT("Left"), m_inVertical->GetPropertyString(wxT("AlignH")));
    EXPECT_EQ("enabled", StateOf(kAlignLeft));
}

TEST_F(SizerItemCommands, WithoutTheEditorOpenTheToolsChangeNothing)
{
    m_manager->CloseView(m_design, m_frame->GetClientArea(), false, true, true);
    SelectElement(m_inVertical);
    const wxString before = m_inVertical->GetPropertyString(wxT("AlignH"));
    Run(1401);
    Run(1408);
    EXPECT_EQ(before, m_inVertical->GetPropertyString(wxT("AlignH")));
    // The tool still looks enabled, for the state follows the selected element and its parent. It
    // is the click that has no effect without the editor.
    EXPECT_EQ("enabled", StateOf(1401).substr(0, 7));
}
}  // namespace
