// Sizer elements build real live sizers, and the statements they write build
// the same sizer tree when compiled into a program against the toolkit.
#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/log.h>
#include <wx/panel.h>

#include "elements/window/boxsizerproxy.h"
#include "elements/window/flexgridsizerproxy.h"
#include "elements/window/gridbagsizerproxy.h"
#include "elements/window/gridsizerproxy.h"
#include "elements/window/staticboxsizerproxy.h"
#include "sizerdump.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "testelements.h"

namespace
{
// Tests hang sizer elements under m_root, let CreateLiveWindows build real sizers on m_host, and
// then check three things against each other: the stored properties, the live sizers and the
// generated statements.
class SizerTreeTest : public HostedRootTest
{
protected:
    // The size equals that of the frame in HarnessSource, so the designed tree and the compiled
    // one are laid out in the same space.
    void SetUp() override { MakeHostedRoot(wxSize(600, 500)); }
    void TearDown() override { DropHostedRoot(); }

    // Makes an element from its stored class name, as a loaded document does.
    template <class T = wbProxy>
    T* Make(const wxString& className, wbProxy* parent)
    {
        return fwtest::MakeElement<T>(className, parent);
    }

    wbTestButtonProxy* Button(wbProxy* parent) { return Make<wbTestButtonProxy>(wxT("wbTestButtonProxy"), parent); }

    // Lays the host out before dumping, as the generated program does with root->Layout(), so both
    // trees are described in the same state.
    wxString DesignDump()
    {
        m_host->Layout();
        return DumpSizerTree(m_host->GetSizer());
    }

};

// Wraps generated statements in a complete program that prints its sizer tree. The statements name
// their parent window root, so the panel here must keep that name, and they must set a sizer on
// it, since the dump reads root->GetSizer().
std::string HarnessSource(const wxString& statements)
{
    // Report replaces the toolkit's assert dialog, which would wait for a click in an unattended
    // run, and writes an ASSERT line to stderr instead. Exit code 2 means the toolkit did not
    // start. The dump is passed as an argument to "%s", so a percent sign in a label is printed as
    // it stands.
    return std::string(
               "#include <wx/wx.h>\n#include <wx/gbsizer.h>\n#include <wx/statbox.h>\n#include <cstdio>\n"
               "#include \"sizerdump.h\"\n"
               "static void Report(const wxString& file, int line, const wxString& func, const wxString& cond,\n"
               "                   const wxString& msg)\n"
               "{ fprintf(stderr, \"ASSERT %s %s\\n\", (const char*)cond.utf8_str(), (const char*)msg.utf8_str()); }\n"
               "int main(int argc, char** argv)\n{\n"
               "    wxApp::SetInstance(new wxApp);\n"
               "    if (!wxEntryStart(argc, argv)) return 2;\n"
               "    wxTheApp->CallOnInit();\n"
               "    wxSetAssertHandler(Report);\n"
               "    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, \"h\", wxDefaultPosition, wxSize(600, 500));\n"
               "    wxPanel* root = new wxPanel(frame);\n") +
           std::string(statements.utf8_str()) +
           "    root->Layout();\n"
           "    printf(\"%s\", (const char*)DumpSizerTree(root->GetSizer()).utf8_str());\n"
           "    frame->Destroy();\n"
           "    wxTheApp->OnExit();\n"
           "    wxEntryCleanup();\n"
           "    return 0;\n}\n";
}

std::string ReadDumpHeader()
{
    return fwtest::ReadBytes(fwtest::SourceDir() + wxT("/tests/elements/window/sizerdump.h"));
}
}  // namespace

// Builds one element tree, dumps its live sizers, compiles and runs the statements the elements
// write, and compares the two dumps as text. The tree mixes nested box, grid bag, flex grid and
// static box sizers with differing flags, so a property lost on one side alone shows up as a
// difference.
TEST_F(SizerTreeTest, GeneratedStatementsBuildTheSameTreeAsTheDesigner)
{
    auto* column = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
    auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), column);
    bag->SetPropertyString(wxT("AlignH"), wxT("Expand"));
    bag->SetPropertyLong(wxT("Stretch factor"), 1);
    bag->SetPropertyLong(wxT("RowSpacing"), 3);
    bag->SetPropertyLong(wxT("ColumnSpacing"), 4);
    bag->SetPropertyString(wxT("GrowableColumns"), wxT("1"));
    auto* a = Button(bag);
    auto* b = Button(bag);
    // Grid x is the column and Grid y the row, while the toolkit puts the row first. x 2 and y 1
    // therefore become wxGBPosition(1, 2) in code and pos=1,2 in the dump, and a Span x of 2
    // becomes wxGBSpan(1, 2).
    b->SetPropertyLong(wxT("Grid x"), 2);
    b->SetPropertyLong(wxT("Grid y"), 1);
    b->SetPropertyLong(wxT("Span x"), 2);
    b->SetPropertyString(wxT("AlignH"), wxT("Right"));
    b->SetPropertyString(wxT("AlignV"), wxT("Expand"));
    auto* flex = Make<wbFlexGridSizerProxy>(wxT("wbFlexGridSizerProxy"), bag);
    // Column 0 of row 2 lies clear of a in row 0 and b in row 1. The toolkit refuses overlapping
    // items in a grid bag, so new elements in this bag need a cell of their own.
    flex->SetPropertyLong(wxT("Grid x"), 0);
    flex->SetPropertyLong(wxT("Grid y"), 2);
    flex->SetPropertyString(wxT("GrowableColumns"), wxT("1"));
    flex->SetPropertyString(wxT("AlignH"), wxT("Expand"));
    flex->SetPropertyString(wxT("AlignV"), wxT("Top"));
    Button(flex);
    auto* d = Button(flex);
    // With one side switched off the flags can no longer be written as wxALL, so this item covers
    // the case where the sides are named one by one, along with a border other than the usual 5.
    d->SetPropertyBool(wxT("wxLEFT"), false);
    d->SetPropertyLong(wxT("Border"), 9);
    auto* group = Make<wbStaticBoxSizerProxy>(wxT("wbStaticBoxSizerProxy"), column);
    group->SetPropertyString(wxT("Orientation"), wxT("Horizontal"));
    group->SetPropertyString(wxT("Label"), wxT("Group"));
    auto* e = Button(group);
    e->SetPropertyLong(wxT("Stretch factor"), 1);
    e->SetPropertyBool(wxT("wxSHAPED"), true);
    Button(group)->SetPropertyString(wxT("AlignV"), wxT("Bottom"));
    a->SetPropertyBool(wxT("wxFIXED_MINSIZE"), true);

    // Names are given before any code is written because the statements refer to them. Numbering
    // follows the tree: the column is itemBoxSizer1, the bag itemGridBagSizer2 and b itemButton4.
    // An element added ahead of these shifts the numbers in the strings expected below.
    int counter = 1;
    m_root->AssignCodeVariableNames(counter, false, wxArrayString());
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    wxString design = DesignDump();
    // The comparison at the end would also pass if both sides dropped the same property. These
    // three searches make sure that the cell and span, the growable column and the box label
    // reached the live tree at all.
    EXPECT_NE(design.Find(wxT("pos=1,2 span=1,2")), wxNOT_FOUND) << design;
    EXPECT_NE(design.Find(wxT("growcols=1,")), wxNOT_FOUND) << design;
    EXPECT_NE(design.Find(wxT("box='Group'")), wxNOT_FOUND) << design;

    // The code is gathered from the root's children and not from the root, because the harness
    // already makes the root panel itself.
    wxString code;
    for (wbProxy* child : m_root->GetChildren())
        code += child->GenerateCreationCodeTree(0);
    // Right gives wxALIGN_RIGHT, Expand gives wxGROW, and the four border sides, left as they
    // were, fold into wxALL with the default border of 5.
    EXPECT_NE(code.Find(wxT("->Add(itemButton4, wxGBPosition(1, 2), wxGBSpan(1, 2), wxALIGN_RIGHT|wxGROW|wxALL, 5);")),
              wxNOT_FOUND)
        << code;
    EXPECT_NE(code.Find(wxT("\troot->SetSizer(itemBoxSizer1);\n\n")), wxNOT_FOUND) << code;
    // Growables follow the children.
    EXPECT_GT(code.Find(wxT("itemGridBagSizer2->AddGrowableCol(1);")), code.Find(wxT("itemButton7")));

    fwtest::CompileRunResult run =
        fwtest::CompileAndRun({{"main.cpp", HarnessSource(code)}, {"sizerdump.h", ReadDumpHeader()}});
    // Stops here when the build failed, as there is then no program output to compare. The
    // compiler's messages and the generated code are shown together.
    ASSERT_TRUE(run.Compiled()) << run.compile.output << "\n" << code;
    EXPECT_EQ(run.run.exitCode, 0) << run.run.output;
    // The whole output must equal the design dump, so anything else the program printed to it
    // would fail the test as well.
    EXPECT_EQ(wxString::FromUTF8(run.run.output.c_str()), design) << code;
}

// The flag words the designer gives its live items and the flag expressions
// it writes name the same toolkit constants.
TEST_F(SizerTreeTest, SizerFlagsEqualTheToolkitConstants)
{
    // Every combination is turned into a static_assert that the flag expression equals the number
    // used for the live item. The compiler then does the comparing: 2 orientations, 3 targets, 4
    // by 4 alignments, 16 border masks and 4 extras make 6144 cases in a single compile.
    const wxChar* horizontal[] = {wxT("Left"), wxT("Right"), wxT("Centre"), wxT("Expand")};
    const wxChar* vertical[] = {wxT("Top"), wxT("Bottom"), wxT("Centre"), wxT("Expand")};
    const wxChar* borders[] = {wxT("wxLEFT"), wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM")};
    std::string source = "#include <wx/defs.h>\n#include <wx/sizer.h>\n";
    // Numbers the cases for the assert messages, starting at 1. The innermost loop runs fastest,
    // so a number can be traced back: for case 100, 99 is 64 + 8 * 4 + 3, which is the second
    // vertical word (Bottom), mask 8 (wxBOTTOM alone) and extra 3 (both wxSHAPED and
    // wxFIXED_MINSIZE), with Left, the first target and Vertical.
    int line = 0;
    for (const wxChar* orientation : {wxT("Vertical"), wxT("Horizontal")})
    {
        auto* box = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
        box->SetPropertyString(wxT("Orientation"), orientation);
        auto* item = Button(box);
        for (const wxString& target : {wxString(), wxString(wxT("<Any>")), wxString(wxT("3.0.0"))})
        {
            (void)target;
            for (const wxChar* h : horizontal)
                for (const wxChar* v : vertical)
                    for (int mask = 0; mask < 16; ++mask)
                        for (int extra = 0; extra < 4; ++extra)
                        {
                            // The same item is used for a whole orientation, so each pass writes
                            // every property it varies. One left out would carry over its value
                            // from the pass before.
                            item->SetPropertyString(wxT("AlignH"), h);
                            item->SetPropertyString(wxT("AlignV"), v);
                            // Bit i of the mask switches borders[i]: mask 5 is binary 0101 and
                            // turns on wxLEFT and wxTOP, and mask 15 turns on all four sides.
                            for (int i = 0; i < 4; ++i)
                                item->SetPropertyBool(borders[i], (mask >> i) & 1);
                            item->SetPropertyBool(wxT("wxSHAPED"), extra & 1);
                            item->SetPropertyBool(wxT("wxFIXED_MINSIZE"), (extra >> 1) & 1);
                            // These two flags are each tied to one mask, 5 and 6, so they are
                            // covered in combination with every alignment without multiplying the
                            // number of cases by four.
                            item->SetPropertyBool(wxT("wxADJUST_MINSIZE"), mask == 5);
                            item->SetPropertyBool(wxT("wxRESERVE_SPACE_EVEN_IF_HIDDEN"), mask == 6);
                            // The expression and the number must be asked for with the same
                            // target, since each assert compares one with the other.
                            wxString expression = item->GetSizerFlagsCodeFor(target);
                            int value = item->GetSizerFlagsFor(target);
                            source += wxString::Format("static_assert((%s) == %d, \"case %d\");\n", expression,
                                                       value, ++line)
                                          .ToStdString();
                        }
        }
    }
    // The standard identifiers and the style bits the element base defines.
    fwtest::RunResult result = fwtest::CompileOnly({{"flags.cpp", source}});
    // One wrong flag can fail thousands of asserts, so the compiler output is cut to its first
    // 4000 characters.
    EXPECT_EQ(result.exitCode, 0) << result.output.substr(0, 4000);
    EXPECT_GT(line, 0);
}

// A grid bag cell can be claimed by adding a child, by making live windows for stored values, or
// by editing a property. Each way is tried against an occupied cell in turn. The steps build on
// each other: later checks rely on where first and second stand by then.
TEST_F(SizerTreeTest, TakenGridBagCellsKeepItemsOut)
{
    // Made before anything can be refused, because the checks below count the error messages from
    // the beginning.
    fwtest::LogCapture log;
    auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), m_root);
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    // first gets its live window before second is created, so cell (0, 0) is really occupied in
    // the live sizer when a place for second is looked for.
    auto* first = Button(bag);
    first->CreateLiveWindows(true);
    // A new child avoids the taken cell by moving right.
    auto* second = Button(bag);
    EXPECT_EQ(second->GetPropertyLong(wxT("Grid x")), 1);
    second->CreateLiveWindows(true);

    // Moved onto a taken cell behind the sizer's back, a sizer and a window
    // stay out of the live sizer with one message each, x before y.
    auto* inner = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), bag);
    // inner was given a free cell when it was added. Writing its stored values directly puts it on
    // the cell of second without any check, so the clash is not met until the live sizer is made.
    inner->GetProperties().SetPropertyLong(wxT("Grid x"), 1);
    inner->GetProperties().SetPropertyLong(wxT("Grid y"), 0);
    // A refused place does not count as a failure: the call still returns true and the element has
    // its live sizer, which is simply not attached to the bag. The item count stays at 2.
    EXPECT_TRUE(inner->CreateLiveWindows(true));
    ASSERT_EQ(log.Messages(wxLOG_Error).size(), 1u) << log.Dump();
    EXPECT_EQ(log.Messages(wxLOG_Error)[0], wxT("An item is already at that position (1, 0)."));
    EXPECT_EQ(bag->GetLiveSizer()->GetItemCount(), 2u);
    EXPECT_FALSE(inner->IsLiveSizerAttached());
    wxRect rect;
    inner->GetLiveRect(rect);
    EXPECT_NE(rect.width, -1);  // its own unplaced area
    // Releasing an unattached sizer deletes it (nothing else owns it).
    inner->DestroyLiveWindows();
    EXPECT_EQ(inner->GetLiveSizer(), nullptr);

    // A static box sizer refused the same way takes its box with it when
    // it is let go, whether destroyed or merely forgotten.
    for (bool destroy : {true, false})
    {
        // Cell (0, 0) belongs to first, so the group is refused in both passes. Its static box is
        // a window on the host even so, which is why the host's child count goes up by one and
        // must come back down.
        auto* group = Make<wbStaticBoxSizerProxy>(wxT("wbStaticBoxSizerProxy"), bag);
        group->GetProperties().SetPropertyLong(wxT("Grid x"), 0);
        group->GetProperties().SetPropertyLong(wxT("Grid y"), 0);
        // Counted afresh in each pass, before the box exists, so that the box is the one window
        // that makes the difference.
        size_t windows = m_host->GetChildren().size();
        EXPECT_TRUE(group->CreateLiveWindows(true));
        EXPECT_FALSE(group->IsLiveSizerAttached());
        EXPECT_EQ(m_host->GetChildren().size(), windows + 1);
        // Both ways of letting go must remove the box. Neither the bag nor the host's sizer knows
        // the refused sizer, so nothing else would clean it up.
        if (destroy)
            group->DestroyLiveWindows();
        else
            group->ClearLiveWindows();
        EXPECT_EQ(m_host->GetChildren().size(), windows);
        EXPECT_EQ(group->GetLiveSizer(), nullptr);
        // Removes the element too, so the second pass starts with the same children in the bag as
        // the first.
        group->DeleteRecursively(true);
    }

    // Earlier refusals have already been logged, so the new message is counted from this point and
    // not from zero.
    size_t reported = log.Messages(wxLOG_Error).size();
    auto* third = Button(bag);
    third->GetProperties().SetPropertyLong(wxT("Grid x"), 0);
    third->CreateLiveWindows(true);
    EXPECT_EQ(log.Messages(wxLOG_Error).size(), reported + 1);
    EXPECT_EQ(bag->GetLiveSizer()->GetItemCount(), 2u);

    // Moves and spans are checked against the other items.
    wbProperty* gridX = second->GetProperties().FindProperty(wxT("Grid x"));
    gridX->SetValue(0L);
    EXPECT_EQ(second->OnPropertyChanged(gridX, wxVariant(1L), true), 2);
    EXPECT_EQ(second->GetPropertyLong(wxT("Grid x")), 1);
    EXPECT_EQ(log.Messages(wxLOG_Error).back(), wxT("Cannot move to this position (0, 0)."));
    // Column 3 is free, so this move is taken. It has to reach three places: the property, the
    // saved cell and the live item in the toolkit's sizer.
    gridX->SetValue(3L);
    EXPECT_EQ(second->OnPropertyChanged(gridX, wxVariant(1L), true), 0);
    EXPECT_EQ(second->m_savedGridX, 3);
    EXPECT_EQ(static_cast<wxGridBagSizer*>(bag->GetLiveSizer())->FindItem(second->GetLiveWindow())->GetPos().GetCol(), 3);

    wbProperty* spanX = first->GetProperties().FindProperty(wxT("Span x"));
    // A span below 1 is corrected, not refused: 0 becomes 1 and the answer is still 0.
    spanX->SetValue(0L);
    EXPECT_EQ(first->OnPropertyChanged(spanX, wxVariant(1L), true), 0);
    EXPECT_EQ(first->GetPropertyLong(wxT("Span x")), 1);
    fwtest::ScriptedAnswerer answers;
    // From column 0 a span of 4 covers columns 0 to 3, and second was moved to column 3 above. The
    // overlap is refused, the span stays 1, and the user is told in a message box, which the
    // scripted answerer records.
    spanX->SetValue(4L);
    EXPECT_EQ(first->OnPropertyChanged(spanX, wxVariant(1L), true), 2);
    EXPECT_EQ(first->GetPropertyLong(wxT("Span x")), 1);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Grid bag item span"));

    wbProperty* width = bag->GetProperties().FindProperty(wxT("Empty cell width"));
    // A cell width of 0 is refused with a message and the old 10 comes back. The caption is read
    // from the back of the list because the span message is still at the front.
    width->SetValue(0L);
    EXPECT_EQ(bag->OnPropertyChanged(width, wxVariant(10L), true), 2);
    EXPECT_EQ(bag->GetPropertyLong(wxT("Empty cell width")), 10);
    EXPECT_EQ(answers.Asked().back().caption, wxT("Grid Bag Sizer"));
}

// An element's cell lives in properties it has while it is in a grid bag. These tests follow that
// cell out of the bag and back in, first without a live sizer and then with one where the cell has
// been taken.
TEST_F(SizerTreeTest, GridBagChildrenKeepTheirCellWhenTheyComeBack)
{
    auto* bag = Make<wbGridBagSizerProxy>(wxT("wbGridBagSizerProxy"), m_root);
    auto* a = Button(bag);
    auto* b = Button(bag);
    EXPECT_EQ(a->GetPropertyLong(wxT("Span x")), 1);  // saved spans of 0 give 1
    a->SetPropertyLong(wxT("Grid x"), 3);
    b->SetPropertyLong(wxT("Grid y"), 1);
    // The size is columns by rows: x 3 needs four columns and y 1 needs two rows. FindChildAt
    // takes the row first, so (0, 3) finds a at x 3, y 0.
    EXPECT_EQ(bag->GetCellCount(), wxSize(4, 2));
    EXPECT_EQ(bag->FindChildAt(0, 3), a);

    // Leaving the bag removes the grid properties and keeps their values in the m_savedGrid
    // fields. AddChild reads them back, so a returns to x 3.
    bag->RemoveChild(a);
    EXPECT_FALSE(a->HasProperty(wxT("Grid x")));
    EXPECT_EQ(a->m_savedGridX, 3);
    bag->AddChild(a);
    EXPECT_EQ(a->GetPropertyLong(wxT("Grid x")), 3);

    // With a live sizer, a child whose cell is taken moves right.
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    bag->RemoveChild(b);
    // b must give up its live window before it is added again, or it would still stand in the live
    // sizer at its old cell. Its saved cell is then pointed at x 3, y 0, which a occupies, so it
    // ends up one to the right at x 4.
    b->DestroyLiveWindows();
    b->m_savedGridX = 3;
    b->m_savedGridY = 0;
    bag->AddChild(b);
    EXPECT_EQ(b->GetPropertyLong(wxT("Grid x")), 4);
    EXPECT_EQ(b->GetPropertyLong(wxT("Grid y")), 0);
    b->CreateLiveWindows(true);

    // Cell rectangles come from the row and column sizes worked out during layout, so the host is
    // laid out before they are asked for.
    m_host->Layout();
    EXPECT_TRUE(bag->IsValidCell(0, 4));
    EXPECT_FALSE(bag->IsValidCell(0, 40));
    // The point is taken one pixel inside the corner so that it falls within the cell and not on
    // its edge. Looking it up must give back the same row and column.
    wxRect cell = bag->GetCellRect(0, 3);
    EXPECT_EQ(bag->CellAtPoint(cell.GetTopLeft() + wxPoint(1, 1)), wxGBPosition(0, 3));
    EXPECT_EQ(bag->GetDescription(), wxT("This is a wxGridBagSizer."));
    wxArrayString includes;
    bag->GetHeaderIncludes(includes);
    EXPECT_EQ(includes.Index(wxT("wx/gbsizer.h")), 0);
}

TEST_F(SizerTreeTest, BoxSizersAlignAcrossTheirDirection)
{
    // One row for each direction. A box sizer can align an item only across its own direction, so
    // AlignH is open for editing in a vertical sizer and AlignV in a horizontal one.
    struct Case
    {
        const wxChar* orientation;
        const char* label;
        const char* statement;
        const char* description;
        bool alignH, alignV;
    } cases[] = {
        {wxT("Vertical"), "wxBoxSizer V", "\twxBoxSizer* itemBoxSizer9 = new wxBoxSizer(wxVERTICAL);\n",
         "This is a vertical wxBoxSizer.", true, false},
        {wxT("Horizontal"), "wxBoxSizer H", "\twxBoxSizer* itemBoxSizer9 = new wxBoxSizer(wxHORIZONTAL);\n",
         "This is a horizontal wxBoxSizer.", false, true},
    };
    for (const Case& c : cases)
    {
        auto* box = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
        box->SetPropertyString(wxT("Orientation"), c.orientation);
        // No numbering is run in this test, so the variable name that the expected statements
        // contain is set by hand.
        box->SetCodeVariable(wxT("itemBoxSizer9"));
        auto* item = Button(box);
        EXPECT_EQ(box->GetLabel(), wxString(c.label));
        EXPECT_EQ(box->GenerateCreationCode(0), wxString(c.statement) + wxT("\troot->SetSizer(itemBoxSizer9);\n\n"));
        EXPECT_EQ(box->GetDescription(), wxString(c.description));
        EXPECT_EQ(item->IsPropertyEditable(item->GetProperties().FindProperty(wxT("AlignH"))), c.alignH);
        EXPECT_EQ(item->IsPropertyEditable(item->GetProperties().FindProperty(wxT("AlignV"))), c.alignV);
        // A member variable is declared in the class, so the statement becomes a plain assignment
        // without the type in front. The label gains the member's name after a colon.
        box->SetPropertyString(wxT("Member variable name"), wxT("m_box"));
        EXPECT_EQ(box->GetLabel(), wxString(c.label) + wxT(": m_box"));
        EXPECT_TRUE(box->GenerateCreationCode(0).StartsWith(wxT("\tm_box = new wxBoxSizer(")));
        // With true as the second argument the code uses the fixed names parentSizer, parentWindow
        // and item in place of the elements' own variables. A child of a sizer is added with Add,
        // while a sizer directly under the window is set with SetSizer.
        EXPECT_EQ(item->GenerateAddToSizerCode(wxEmptyString, true).BeforeFirst(wxT('(')), wxT("\tparentSizer->Add"));
        EXPECT_EQ(box->GenerateAddToSizerCode(wxEmptyString, true), wxT("\tparentWindow->SetSizer(item);\n\n"));
        // Each pass removes its sizer, so the next one is again the sizer placed directly on the
        // root.
        box->DeleteRecursively(false);
    }
    // Not inside a sizer, neither alignment can be set.
    auto* loose = Button(m_root);
    EXPECT_FALSE(loose->IsPropertyEditable(loose->GetProperties().FindProperty(wxT("AlignH"))));

    // Orientation changes reach the live sizer; a refused stretch factor is
    // answered as refused by the sizer kinds too.
    auto* box = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
    // inner sits inside another sizer because a stretch factor belongs to the item that holds it
    // in a parent sizer, which is read through GetLiveSizerItem below.
    auto* inner = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), box);
    ASSERT_TRUE(box->CreateLiveWindows(true));
    wbProperty* orientation = inner->GetProperties().FindProperty(wxT("Orientation"));
    orientation->SetValue(wxString(wxT("Horizontal")));
    EXPECT_EQ(inner->OnPropertyChanged(orientation, wxVariant(wxT("Vertical")), true), 0);
    EXPECT_EQ(static_cast<wxBoxSizer*>(inner->GetLiveSizer())->GetOrientation(), wxHORIZONTAL);
    wbProperty* stretch = inner->GetProperties().FindProperty(wxT("Stretch factor"));
    // A stretch factor of -2 is refused and returns to 0, while 3 is taken and reaches the live
    // item as its proportion.
    stretch->SetValue(-2L);
    EXPECT_EQ(inner->OnPropertyChanged(stretch, wxVariant(0L), true), 2);
    EXPECT_EQ(inner->GetPropertyLong(wxT("Stretch factor")), 0);
    stretch->SetValue(3L);
    EXPECT_EQ(inner->OnPropertyChanged(stretch, wxVariant(0L), true), 0);
    EXPECT_EQ(inner->GetLiveSizerItem()->GetProportion(), 3);
}

// An element's place among its siblings differs from its place in the live sizer as soon as one of
// them has no live item. Here inner is the second child of box but the first live item, because
// the hidden button makes no window.
TEST_F(SizerTreeTest, LiveIndexFollowsSiblingsThatHoldLiveItems)
{
    auto* box = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), m_root);
    auto* hidden = Button(box);
    hidden->GetProperties().SetPropertyBool(wxT("Hidden"), true);
    auto* inner = Make<wbBoxSizerProxy>(wxT("wbBoxSizerProxy"), box);
    Button(box);
    Button(box);
    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    EXPECT_EQ(hidden->GetLiveWindow(), nullptr);
    EXPECT_EQ(inner->GetLiveSizerIndex(), 0);
    // Four children give three items: inner and the two visible buttons.
    EXPECT_EQ(box->GetLiveSizer()->GetItemCount(), 3u);
    // Recreated in the middle, it goes back to its place.
    inner->RecreateLiveWindows();
    // Appended at the end, the recreated sizer would be item 2, after the buttons. The cast to
    // size_t picks the overload that takes an index, since a bare 0 could also be read as a null
    // window or sizer pointer.
    EXPECT_TRUE(box->GetLiveSizer()->GetItem(size_t(0))->IsSizer());
    EXPECT_EQ(box->GetLiveSizer()->GetItem(size_t(0))->GetSizer(), inner->GetLiveSizer());
}

// Covers the rules for rows and columns on a plain grid first, then the lists of growable rows and
// columns of a flex grid, in generated code, in the live sizer and when edited.
TEST_F(SizerTreeTest, GridSizersCheckRowsColumnsAndGrowables)
{
    fwtest::ScriptedAnswerer answers;
    auto* grid = Make<wbGridSizerProxy>(wxT("wbGridSizerProxy"), m_root);
    grid->SetCodeVariable(wxT("itemGridSizer1"));
    // The text up to the first line break is compared, which leaves out what follows the creation
    // statement. Rows 0 with 2 columns lets the toolkit work out the rows from the number of
    // items.
    EXPECT_EQ(grid->GenerateCreationCode(0).BeforeFirst(wxT('\n')),
              wxT("\twxGridSizer* itemGridSizer1 = new wxGridSizer(0, 2, 0, 0);"));
    ASSERT_TRUE(grid->CreateLiveWindows(true));
    wbProperty* columns = grid->GetProperties().FindProperty(wxT("Columns"));
    // The toolkit needs at least one of rows and columns to be set. With rows at 0, a column count
    // of 0 is raised to 1 with a message and the answer stays 0, as the change was corrected and
    // not refused.
    columns->SetValue(0L);
    EXPECT_EQ(grid->OnPropertyChanged(columns, wxVariant(2L), true), 0);
    EXPECT_EQ(grid->GetPropertyLong(wxT("Columns")), 1);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Applying Column Property"));
    EXPECT_EQ(static_cast<wxGridSizer*>(grid->GetLiveSizer())->GetCols(), 1);
    // With 3 rows set, 0 columns is a valid choice and is kept as entered.
    grid->SetPropertyLong(wxT("Rows"), 3);
    columns->SetValue(0L);
    EXPECT_EQ(grid->OnPropertyChanged(columns, wxVariant(1L), true), 0);
    EXPECT_EQ(grid->GetPropertyLong(wxT("Columns")), 0);
    EXPECT_EQ(grid->GetLabel(), wxT("wxGridSizerProxy"));

    // Growable lists: empty pieces and repeats never reach the toolkit,
    // negative indices are refused, and indices beyond the table are left
    // out of the live sizer and of the generated code.
    struct Case
    {
        const char* rows;
        const char* cols;
        int answer;
        // Row calls come before column calls, and each list keeps the order it was written in:
        // "1,0,1" gives column 1, then column 0, and drops the second 1. A piece that is not a
        // number counts as 0, as "x" shows.
        const char* code;
    } cases[] = {
        {"1,3", "", 0, "\titemFlexGridSizer2->AddGrowableRow(1);\n\titemFlexGridSizer2->AddGrowableRow(3);\n"},
        {"", "0,,2", 0, "\titemFlexGridSizer2->AddGrowableCol(0);\n"},
        {"1,1", "1,0,1", 0,
         "\titemFlexGridSizer2->AddGrowableRow(1);\n\titemFlexGridSizer2->AddGrowableCol(1);\n"
         "\titemFlexGridSizer2->AddGrowableCol(0);\n"},
        {"9", "x", 0, "\titemFlexGridSizer2->AddGrowableCol(0);\n"},
        // A piece may give the share of the growth after a colon; a plain
        // index has the toolkit's default, 0, and a repeat keeps the first.
        {"1:2,3, 2 : 4", "1:3,0,1:5", 0,
         "\titemFlexGridSizer2->AddGrowableRow(1, 2);\n\titemFlexGridSizer2->AddGrowableRow(3);\n"
         "\titemFlexGridSizer2->AddGrowableRow(2, 4);\n\titemFlexGridSizer2->AddGrowableCol(1, 3);\n"
         "\titemFlexGridSizer2->AddGrowableCol(0);\n"},
    };
    for (const Case& c : cases)
    {
        auto* flex = Make<wbFlexGridSizerProxy>(wxT("wbFlexGridSizerProxy"), m_root);
        flex->SetCodeVariable(wxT("itemFlexGridSizer2"));
        // The valid rows are therefore 0 to 3 and the valid columns 0 and 1. That is why row 9 and
        // column 2 in the table yield no statement.
        for (int i = 0; i < 8; ++i)
            Button(flex);  // 2 columns, 4 rows
        flex->SetPropertyString(wxT("GrowableRows"), c.rows);
        flex->SetPropertyString(wxT("GrowableColumns"), c.cols);
        EXPECT_EQ(flex->GeneratePostCreationCode(0), wxString(c.code)) << c.rows << " " << c.cols;
        ASSERT_TRUE(flex->CreateLiveWindows(true));
        // The sizer is put on the host by hand so that Layout reaches it. The false arguments here
        // and two lines on keep SetSizer from deleting the sizer being replaced, and after the
        // second call no window refers to this one.
        m_host->SetSizer(flex->GetLiveSizer(), false);
        m_host->Layout();  // the toolkit checks the growables here
        m_host->SetSizer(nullptr, false);
        flex->DestroyLiveWindows();
        // The host has let go of the sizer, so it is deleted here. ClearLiveWindows has to follow
        // so that the element is not left pointing at it, and must not come first, since the
        // pointer is read from the element.
        delete flex->GetLiveSizer();
        flex->ClearLiveWindows();
        flex->DeleteRecursively(false);
    }
    auto* flex = Make<wbFlexGridSizerProxy>(wxT("wbFlexGridSizerProxy"), m_root);
    wbProperty* rows = flex->GetProperties().FindProperty(wxT("GrowableRows"));
    // A negative index and a negative share are both refused. One bad piece rejects the whole
    // text: "1,-2" is not cut down to "1,", and the old value comes back.
    for (const wxChar* refused : {wxT("1,-2"), wxT("1,2:-1")})
    {
        rows->SetValue(wxString(refused));
        EXPECT_EQ(flex->OnPropertyChanged(rows, wxVariant(wxT("1")), true), 2) << refused;
        EXPECT_EQ(flex->GetPropertyString(wxT("GrowableRows")), wxT("1"));
    }
}

// A static box sizer stands for two objects, the box and the sizer around the children. The test
// follows both through code, live windows, property edits and release.
TEST_F(SizerTreeTest, StaticBoxSizerKeepsItsBoxAndVariables)
{
    auto* group = Make<wbStaticBoxSizerProxy>(wxT("wbStaticBoxSizerProxy"), m_root);
    group->SetCodeVariable(wxT("itemStaticBoxSizer3"));
    auto* child = Button(group);
    // The box has to be created before the sizer that takes it as an argument. Its variable is the
    // sizer's name with Static added.
    wxString code = group->GenerateCreationCode(0);
    EXPECT_TRUE(code.StartsWith(wxT("\twxStaticBox* itemStaticBoxSizer3Static = new wxStaticBox(root, wxID_ANY, _(\"Static\"));\n"
                                    "\twxStaticBoxSizer* itemStaticBoxSizer3 = new wxStaticBoxSizer(itemStaticBoxSizer3Static, wxVERTICAL);\n")))
        << code;
    EXPECT_EQ(group->GetLabel(), wxT("wxStaticBoxSizer V"));
    EXPECT_EQ(group->GetDescription(), wxT("This is a vertical wxStaticBoxSizer, with label 'Static'."));
    // Naming the sizer as a member changes both variable names the element reports, and the
    // creation statement loses its type because the member is declared elsewhere.
    group->SetPropertyString(wxT("Sizer member variable name"), wxT("m_sizer"));
    EXPECT_EQ(group->GetVariableName(), wxT("m_sizer"));
    EXPECT_EQ(group->GetCreationVariableName(), wxT("m_sizer"));
    EXPECT_NE(group->GenerateCreationCode(0).Find(wxT("\tm_sizer = new wxStaticBoxSizer(")), wxNOT_FOUND);
    // The children are true children of the box in code for this toolkit.
    EXPECT_EQ(GetParentWindowCodeFor(child), wxT("m_sizer->GetStaticBox()"));

    ASSERT_TRUE(m_root->CreateLiveWindows(true));
    auto* box = wxDynamicCast(group->GetLiveWindow(), wxStaticBox);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->GetId() < 0, true);  // always any identifier on the design surface
    wbProperty* colour = group->GetProperties().FindProperty(wxT("Foreground colour"));
    // The text holds two hexadecimal digits each for red, green and blue: FF, 80 and 00 give 255,
    // 128 and 0.
    colour->SetValue(wxString(wxT("FF8000")));
    EXPECT_EQ(group->OnPropertyChanged(colour, wxVariant(wxString()), true), 0);
    EXPECT_EQ(box->GetForegroundColour(), wxColour(255, 128, 0));
    // Four digits do not make a colour. The live box keeps the colour it had, and the answer is
    // still 0.
    colour->SetValue(wxString(wxT("FF80")));
    EXPECT_EQ(group->OnPropertyChanged(colour, wxVariant(wxT("FF8000")), true), 0);
    EXPECT_EQ(box->GetForegroundColour(), wxColour(255, 128, 0));
    wbProperty* label = group->GetProperties().FindProperty(wxT("Label"));
    label->SetValue(wxString(wxT("Options")));
    EXPECT_EQ(group->OnPropertyChanged(label, wxVariant(wxT("Static")), true), 0);
    EXPECT_EQ(box->GetLabel(), wxT("Options"));

    child->GetProperties().SetPropertyBool(wxT("Hidden"), false);
    wbProperty* hidden = group->GetProperties().FindProperty(wxT("Hidden"));
    // Hiding the group is passed on to its children, but showing it again is not: the child keeps
    // Hidden set until it is changed itself.
    hidden->SetValue(true);
    group->OnPropertyChanged(hidden, wxVariant(false), false);
    EXPECT_TRUE(child->GetPropertyBool(wxT("Hidden")));
    hidden->SetValue(false);
    group->OnPropertyChanged(hidden, wxVariant(true), false);
    EXPECT_TRUE(child->GetPropertyBool(wxT("Hidden")));

    // Released with its sizer, the box goes too.
    group->DestroyLiveWindows();
    EXPECT_EQ(group->GetLiveWindow(), nullptr);
    EXPECT_EQ(group->GetLiveSizer(), nullptr);
}
