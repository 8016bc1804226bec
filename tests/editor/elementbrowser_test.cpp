// The catalogue browser: what it shows for the selected tree item, the
// defaults the user edits there reaching the catalogue and its file, and
// the insert commands it hands to the design module.
#include <gtest/gtest.h>

#include <wx/aui/auibook.h>
#include <wx/checkbox.h>
#include <wx/html/htmlwin.h>
#include <wx/notebook.h>
#include <wx/settings.h>

#include "editor/cataloguefixture.h"
#include "editor/editorservices.h"
#include "editor/elementbrowser.h"
#include "editor/elementtree.h"
#include "editor/propertyeditorctrl.h"
#include "base/ui/htmlwindow.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"
#include "support/configparsersupport.h"
#include "support/uisupport.h"
#include "toolkit/elementdescription.h"

namespace
{

// Records the design module's add requests and answers as told.
class AddRecordingServices : public wbEditorServices
{
public:
    // Records the request even when the answer is false, so a test can tell a refused request from
    // one that was not made. The mode is kept as an int to compare with the plain numbers in the
    // case tables.
    bool AddElement(int kindId, wbAddElementMode mode) override
    {
        calls.push_back({kindId, int(mode)});
        return answer;
    }

    std::vector<std::pair<int, int>> calls;
    bool answer = true;
};

// Each test gets a fresh panel on the base fixture's frame, fed from the base's catalogue. The
// helpers act on the panel through events, as a user would, and the tests then look at the kinds
// in the catalogue or at the recorded add requests.
class ElementBrowserTest : public fwtest::CatalogueWindowTest
{
protected:
    void SetUp() override
    {
        // The base comes first because it provides the frame the panel is created in.
        CatalogueWindowTest::SetUp();
        wbSetEditorServices(&m_services);
        m_panel = new wbElementSelectionPanel(m_frame->frame, wxID_ANY, wxDefaultPosition, wxSize(300, 500));
    }
    void TearDown() override
    {
        // Taken out before the base tears down, so that the global pointer does not outlive
        // m_services. The panel is a child of the frame and needs no delete here.
        wbSetEditorServices(nullptr);
        CatalogueWindowTest::TearDown();
    }

    wbElementCtrl* Tree() { return m_panel->GetTree(); }
    wxPropertyGrid* Grid() { return m_panel->GetPropertyEditor()->GetGrid(); }
    wxString DescriptionText() { return m_panel->GetDescriptionWindow()->ToText(); }

    // Finds the item by its label anywhere below the root; selecting it raises the tree event that
    // makes the panel refresh. A failed assertion leaves this helper but not the calling test.
    void Select(const wxString& text)
    {
        const wxTreeItemId item = Tree()->FindItem(Tree()->GetRootItem(), text);
        ASSERT_TRUE(item.IsOk()) << text;
        Tree()->SelectItem(item);
    }

    // A value set in a row of the defaults as the user would.
    void Change(const wxString& row, const wxVariant& value)
    {
        ASSERT_TRUE(Grid()->GetPropertyByName(row)) << row;
        // ChangePropertyValue validates and sends the grid's change event. SetPropertyValue would
        // alter the row without telling the panel.
        Grid()->ChangePropertyValue(row, value);
    }

    void ClickUseDefaults(bool checked)
    {
        wxCheckBox* box = m_panel->GetUseDefaultsCheckBox();
        // SetValue sends no event in wxWidgets, so the click is built by hand. Its int carries the
        // new state for handlers that ask the event instead of the box.
        box->SetValue(checked);
        wxCommandEvent click(wxEVT_CHECKBOX, box->GetId());
        click.SetEventObject(box);
        click.SetInt(checked);
        box->GetEventHandler()->ProcessEvent(click);
    }

    bool InsertEnabled(int id)
    {
        // Button states normally follow in idle time. Sending the update events down to the
        // children now makes the state current before it is read.
        m_panel->UpdateWindowUI(wxUPDATE_UI_RECURSE);
        return m_panel->FindWindow(id)->IsEnabled();
    }

    wbElementDescription* Kind(const wxString& name) { return m_catalogue.FindByName(name); }

    AddRecordingServices m_services;
    wbElementSelectionPanel* m_panel = nullptr;
};

TEST_F(ElementBrowserTest, EditedDefaultsReachNewElementsAndTheDefaultsFile)
{
    Select(wxT("wxButton"));
    EXPECT_NE(DescriptionText().Find(wxT("wxButton")), wxNOT_FOUND);
    EXPECT_FALSE(m_panel->GetUseDefaultsCheckBox()->GetValue());
    ASSERT_TRUE(Grid()->GetPropertyByName(wxT("AlignH")));
    EXPECT_EQ(m_panel->GetData().GetDescription(), Kind(wxT("wxButton")));

    // "Left" is the first of the row's choices.
    Change(wxT("AlignH"), wxVariant(0L));
    ClickUseDefaults(true);
    // The tick reaches the kind straight away, without a save.
    EXPECT_TRUE(Kind(wxT("wxButton"))->GetUseDefaults());
    EXPECT_EQ(Kind(wxT("wxButton"))->GetDefaultProperties().GetPropertyString(wxT("AlignH")), wxT("Left"));

    wbProxy* button = nullptr;
    ASSERT_TRUE(m_catalogue.CreateStandardElement(1300, nullptr, button));
    ASSERT_TRUE(button);
    // Read before the defaults are applied: if a new element already had "Left", the check after
    // it would prove nothing.
    const wxString before = button->GetPropertyString(wxT("AlignH"));
    Kind(wxT("wxButton"))->ApplyDefaultProperties(button);
    EXPECT_NE(before, wxT("Left"));
    EXPECT_EQ(button->GetPropertyString(wxT("AlignH")), wxT("Left"));
    // The element was made without a parent, so the test has to dispose of it.
    button->DeleteRecursively(false);

    fwtest::TempDir dir;
    const wxString path = dir.File(wbELEMENT_DEFAULTS_FILENAME);
    ASSERT_TRUE(m_catalogue.SaveDefaults(path));
    // The file is read back by a separate parser instead of the catalogue, so a mistake shared by
    // writing and reading cannot cancel itself out.
    fwtest::ConfigGroups read = fwtest::ReadConfigGroups(path);
    ASSERT_EQ(read.exitCode, 0) << read.output;
    // A group arrives as one string of key=value entries joined by semicolons. Splitting it makes
    // Index match whole entries, so "AlignH=Left" is not found inside a longer one.
    const wxArrayString buttonKeys = wxSplit(read.groups[wxT("wxButton")], ';');
    EXPECT_NE(buttonKeys.Index(wxT("UseDefaults=1")), wxNOT_FOUND) << read.groups[wxT("wxButton")];
    EXPECT_NE(buttonKeys.Index(wxT("AlignH=Left")), wxNOT_FOUND) << read.groups[wxT("wxButton")];

    // Unticked, the flag goes off at once and the values stay.
    ClickUseDefaults(false);
    EXPECT_FALSE(Kind(wxT("wxButton"))->GetUseDefaults());
    EXPECT_EQ(Kind(wxT("wxButton"))->GetDefaultProperties().GetPropertyString(wxT("AlignH")), wxT("Left"));
}

TEST_F(ElementBrowserTest, EditingOneMemberOfAnExclusiveGroupWritesEveryMemberItChanged)
{
    wbElementDescription* text = Kind(wxT("wxStaticText"));
    // A kind's defaults start out empty until they are defined, so this comes before a value is
    // set in them.
    text->DefineDefaultProperties();
    // Switched on before the selection, so that the grid's copy has it too. The later edit of
    // wxADJUST_MINSIZE then has to switch this one off: one edit, two values to write back.
    text->GetDefaultProperties().SetPropertyBool(wxT("wxFIXED_MINSIZE"), true);
    Select(wxT("wxStaticText"));
    // The grid shows copies: nothing reaches the kind until an edit.
    ASSERT_NE(m_panel->GetData().GetProperties().FindProperty(wxT("wxFIXED_MINSIZE")),
              text->GetDefaultProperties().FindProperty(wxT("wxFIXED_MINSIZE")));

    Change(wxT("wxADJUST_MINSIZE"), wxVariant(true));
    EXPECT_TRUE(text->GetDefaultProperties().GetPropertyBool(wxT("wxADJUST_MINSIZE")));
    EXPECT_FALSE(text->GetDefaultProperties().GetPropertyBool(wxT("wxFIXED_MINSIZE")));
    // Another kind's defaults are untouched.
    Kind(wxT("wxButton"))->DefineDefaultProperties();
    EXPECT_FALSE(Kind(wxT("wxButton"))->GetDefaultProperties().GetPropertyBool(wxT("wxADJUST_MINSIZE")));
}

TEST_F(ElementBrowserTest, DefaultsDefinedOnFirstShowAndAnEditMakesAMissingValue)
{
    wbElementDescription* gauge = Kind(wxT("wxGauge"));
    // Guards the test's starting point: had something defined the defaults already, the selection
    // below would show nothing.
    ASSERT_EQ(gauge->GetDefaultProperties().GetCount(), 0u);
    Select(wxT("wxGauge"));
    EXPECT_GT(gauge->GetDefaultProperties().GetCount(), 0u);
    // The grid's data holds one copy for each default of the kind.
    EXPECT_EQ(m_panel->GetData().GetCount(), gauge->GetDefaultProperties().GetCount());

    // A value the kind lost meanwhile is made again by the edit.
    gauge->GetDefaultProperties().DeleteProperty(wxT("Border"));
    // The row still exists because the grid's data is a copy, which the deletion in the kind did
    // not touch. The edit therefore finds a row but no counterpart, and has to create Border with
    // 9.
    Change(wxT("Border"), wxVariant(9L));
    ASSERT_TRUE(gauge->GetDefaultProperties().FindProperty(wxT("Border")));
    EXPECT_EQ(gauge->GetDefaultProperties().GetPropertyLong(wxT("Border")), 9);
}

// The defaults page answers the property editor's questions under either
// name: a change told to it reaches the kind, every row may be edited, no
// row is picked when shown, and the end of a change does nothing more.
TEST_F(ElementBrowserTest, TheDefaultsDataAnswersUnderBothNamesOfItsQuestions)
{
    Select(wxT("wxButton"));
    wbDefaultPropertiesData& data = m_panel->GetData();
    wbElementDescription* button = Kind(wxT("wxButton"));
    ASSERT_GT(data.GetCount(), 0u);
    for (size_t i = 0; i < data.GetCount(); ++i)
    {
        wbProperty* row = data.GetProperty(i);
        EXPECT_TRUE(data.CanEditProperty(row)) << row->GetName();
        // The two names must agree row by row, since a caller may use either.
        EXPECT_EQ(data.CanEditProperty(row), data.IsPropertyEnabled(row)) << row->GetName();
    }
    EXPECT_TRUE(data.GetPropertyToSelect().empty());
    EXPECT_EQ(data.GetPropertyToSelect(), data.GetInitialProperty());

    wbProperty* border = data.FindProperty(wxT("Border"));
    ASSERT_NE(border, nullptr);
    const wxVariant old = border->GetVariant();
    // This changes the panel's copy; the kind follows when the change is reported in the next
    // call.
    border->SetValue(7L);
    EXPECT_TRUE(data.PropertyChanged(border, old, true));
    EXPECT_EQ(button->GetDefaultProperties().GetPropertyLong(wxT("Border")), 7);
    border->SetValue(3L);
    // The old value passed here is still the one from before both edits, yet the kind ends at 3:
    // the new value is taken from the property itself. The last argument differs from the first
    // call and makes no difference to the result.
    EXPECT_TRUE(data.ApplyChange(border, old, false));
    EXPECT_EQ(button->GetDefaultProperties().GetPropertyLong(wxT("Border")), 3);
    // Count and value are both compared, so a row added or a value rewritten by the closing call
    // would show up.
    const size_t count = button->GetDefaultProperties().GetCount();
    data.AfterPropertyChange();
    EXPECT_EQ(button->GetDefaultProperties().GetCount(), count);
    EXPECT_EQ(button->GetDefaultProperties().GetPropertyLong(wxT("Border")), 3);
}

TEST_F(ElementBrowserTest, RowsAlternateFromLightGreyWhenColouredPropertiesAreOn)
{
    const wxColour window = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    for (const bool coloured : {true, false})
    {
        SCOPED_TRACE(coloured);
        m_manager->WriteConfigBool(wxT("General/ColourProperties"), coloured);
        // Passing through the category makes the second selection a real change. In the second
        // round wxButton is already selected, and choosing it again would not rebuild the rows
        // with the new setting.
        Select(wxT("Buttons"));
        Select(wxT("wxButton"));
        wxPGProperty* root = Grid()->GetRoot();
        // Three rows are the least that show the pattern: grey, window colour, grey again.
        ASSERT_GE(root->GetChildCount(), 3u);
        EXPECT_EQ(root->Item(0)->GetCell(0).GetBgCol(), coloured ? wxColour(240, 240, 240) : window);
        EXPECT_EQ(root->Item(1)->GetCell(0).GetBgCol(), window);
        EXPECT_EQ(root->Item(2)->GetCell(0).GetBgCol(), coloured ? wxColour(240, 240, 240) : window);
        // A name without a row falls back to the window colour, whether colouring is on or off.
        EXPECT_EQ(m_panel->GetData().GetPropertyColour(wxT("NoSuchRow")), window);
    }
}

TEST_F(ElementBrowserTest, TheSelectedItemDecidesWhatIsShown)
{
    SetCustomControls({wxT("MyGauge")});
    // The tree was built before the custom control was named, so it needs a rebuild to list it.
    m_panel->UpdateElementTree(wxEmptyString, true);

    Select(wxT("wxCheckBox"));
    // Kept as text to compare with later, when the selection has moved to an item without a
    // description.
    const wxString checkBoxPage = DescriptionText();
    EXPECT_NE(checkBoxPage.Find(wxT("wxCheckBox")), wxNOT_FOUND);
    const unsigned rows = Grid()->GetRoot()->GetChildCount();
    EXPECT_GT(rows, 0u);

    // A custom control has no description: the last kind stays.
    Select(wxT("MyGauge"));
    EXPECT_EQ(DescriptionText(), checkBoxPage);
    EXPECT_EQ(Grid()->GetRoot()->GetChildCount(), rows);
    EXPECT_EQ(m_panel->GetData().GetDescription(), Kind(wxT("wxCheckBox")));
    // ... and its box changes no kind.
    ClickUseDefaults(true);
    // The data still describes wxCheckBox here, so a handler that went by the data instead of the
    // selected item would wrongly tick that kind.
    EXPECT_FALSE(Kind(wxT("wxCheckBox"))->GetUseDefaults());

    // A category empties both.
    Select(wxT("Lists"));
    // An emptied page may still convert to white space, hence the Trim.
    EXPECT_TRUE(DescriptionText().Trim().empty());
    EXPECT_EQ(Grid()->GetRoot()->GetChildCount(), 0u);
    EXPECT_EQ(m_panel->GetData().GetCount(), 0u);
}

TEST_F(ElementBrowserTest, ARebuildKeepsTheSelectedKindWhileTheTreeStillListsIt)
{
    // The vertical box sizer is listed for "Other" and stays selected. wxButton is missing there
    // and is dropped, but survives a rebuild for "Standard".
    const struct
    {
        const wxChar* kind;
        const wxChar* appKind;
        bool kept;
    } cases[] = {
        {wxT("wxBoxSizer (vertical)"), wxT("Other"), true},
        {wxT("wxButton"), wxT("Other"), false},
        {wxT("wxButton"), wxT("Standard"), true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.kind) + wxT(" for ") + c.appKind);
        // The round before leaves the tree limited to its own application kind. After the first
        // round that is "Other", where Select could not find wxButton.
        m_panel->UpdateElementTree(wxEmptyString, true);
        Select(c.kind);
        m_panel->UpdateElementTree(c.appKind, false);
        EXPECT_EQ(Tree()->GetAppKind(), c.appKind);
        if (c.kept)
        {
            EXPECT_EQ(Tree()->GetSelectedName(), c.kind);
            EXPECT_NE(DescriptionText().Find(c.kind), wxNOT_FOUND);
            EXPECT_GT(Grid()->GetRoot()->GetChildCount(), 0u);
        }
        else
        {
            // When the kind is gone, all three views have to be cleared together, or the panel
            // would show defaults for something the tree no longer offers.
            EXPECT_FALSE(Tree()->IsElementSelected());
            EXPECT_TRUE(DescriptionText().Trim().empty());
            EXPECT_EQ(Grid()->GetRoot()->GetChildCount(), 0u);
        }
    }
}

TEST_F(ElementBrowserTest, InsertCommandsGoToTheDesignModuleWithTheirPlacement)
{
    Select(wxT("wxSlider"));
    const int slider = Kind(wxT("wxSlider"))->GetId();
    // The first three positions map to their own placement. Numbers that name no position, here 0
    // and 7, fall back to adding at the selection.
    const struct
    {
        int position;
        int placement;
    } cases[] = {
        {wbINSERT_AS_CHILD, wbADD_AS_CHILD},
        {wbINSERT_BEFORE, wbADD_BEFORE},
        {wbINSERT_AFTER, wbADD_AFTER},
        {0, wbADD_AT_SELECTION},
        {7, wbADD_AT_SELECTION},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.position);
        // Cleared in each round so that the size check below counts this request alone.
        m_services.calls.clear();
        EXPECT_TRUE(m_panel->InsertElement(c.position));
        ASSERT_EQ(m_services.calls.size(), 1u);
        EXPECT_EQ(m_services.calls[0], std::make_pair(slider, c.placement));
    }
    // What the module did not make is reported.
    m_services.answer = false;
    // The module's refusal has to come back as the return value.
    EXPECT_FALSE(m_panel->InsertElement(wbINSERT_AFTER));

    // The buttons issue the same.
    m_services.answer = true;
    m_services.calls.clear();
    const int buttons[] = {wbID_ELEMENT_BROWSER_INSERT_AFTER, wbID_ELEMENT_BROWSER_INSERT_BEFORE,
                           wbID_ELEMENT_BROWSER_INSERT_AS_CHILD};
    for (int id : buttons)
    {
        // The click goes to the button's own handler and, being a command event, travels up to the
        // panel that handles it.
        wxCommandEvent click(wxEVT_BUTTON, id);
        m_panel->FindWindow(id)->GetEventHandler()->ProcessEvent(click);
    }
    // Listed in the order the buttons were clicked, because the comparison covers the order of the
    // requests as well.
    const std::vector<std::pair<int, int>> clicked = {
        {slider, wbADD_AFTER}, {slider, wbADD_BEFORE}, {slider, wbADD_AS_CHILD}};
    EXPECT_EQ(m_services.calls, clicked);

    // A category or a name without identifier asks for nothing.
    m_services.calls.clear();
    Select(wxT("Range"));
    // The category must fail before the design module is asked: the answer is still true here, so
    // false cannot have come from there.
    EXPECT_FALSE(m_panel->InsertElement(wbINSERT_AFTER));
    EXPECT_TRUE(m_services.calls.empty());
}

TEST_F(ElementBrowserTest, InsertButtonsNeedAKindAndAnElementDocument)
{
    wbDialogDocument document;
    // Each of the last two cases takes away one of the two conditions, so neither is enough on its
    // own.
    const struct
    {
        const wxChar* item;
        bool elementDocument;
        bool enabled;
    } cases[] = {
        {wxT("wxSlider"), true, true},
        {wxT("wxSlider"), false, false},
        {wxT("Range"), true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(wxString(c.item) + (c.elementDocument ? wxT(" in a design") : wxT("")));
        Select(c.item);
        // The manager's selected document is what the buttons' state depends on; null stands for
        // no design being open.
        m_manager->selected = c.elementDocument ? &document : nullptr;
        for (int id : {int(wbID_ELEMENT_BROWSER_INSERT_AFTER), int(wbID_ELEMENT_BROWSER_INSERT_BEFORE),
                       int(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD)})
            EXPECT_EQ(InsertEnabled(id), c.enabled) << id;
    }
    // The document is a local that ends with this test body, while the manager is still there
    // during TearDown.
    m_manager->selected = nullptr;
}

TEST_F(ElementBrowserTest, ActivatingAKindAddsItAtItsDefaultPlace)
{
    SetCustomControls({wxT("MyGauge")});
    m_panel->UpdateElementTree(wxEmptyString, true);
    // A category and a custom control have no kind to add, so activating them must not reach the
    // design module at all.
    const struct
    {
        const wxChar* item;
        int id;   // -1: nothing asked
    } cases[] = {
        {wxT("wxListBox"), Kind(wxT("wxListBox"))->GetId()},
        {wxT("Foreign Window"), 1327},
        {wxT("Lists"), -1},
        {wxT("MyGauge"), -1},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.item);
        m_services.calls.clear();
        Select(c.item);
        // Selecting does not activate, so the double click's event is sent by hand for the item
        // that Select has just chosen.
        wxTreeEvent event(wxEVT_TREE_ITEM_ACTIVATED, Tree(), Tree()->GetSelection());
        Tree()->GetEventHandler()->ProcessEvent(event);
        if (c.id == -1)
            EXPECT_TRUE(m_services.calls.empty());
        else
        {
            ASSERT_EQ(m_services.calls.size(), 1u);
            EXPECT_EQ(m_services.calls[0], std::make_pair(c.id, int(wbADD_AT_SELECTION)));
        }
    }
}

TEST_F(ElementBrowserTest, TopicLinksOpenHelpAndOtherLinksAreLeftToTheWindow)
{
    // The prefix is matched with its case, so "Topic:wxButton" is passed on. What follows "topic:"
    // is the topic as it stands, spaces included.
    const struct
    {
        const wxChar* href;
        const wxChar* topic;   // null: passed on
    } cases[] = {
        {wxT("topic:wxBoxSizer"), wxT("wxBoxSizer")},
        {wxT("topic:Sizer overview"), wxT("Sizer overview")},
        {wxT("other.htm"), nullptr},
        {wxT("Topic:wxButton"), nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.href);
        m_manager->helpTopics.clear();
        wxHtmlLinkEvent link(wbID_ELEMENT_BROWSER_DESCRIPTION, wxHtmlLinkInfo(c.href));
        // ProcessEvent returns false when no handler keeps the event, which is how a link left to
        // the window shows up here.
        const bool handled = m_panel->GetEventHandler()->ProcessEvent(link);
        EXPECT_EQ(handled, c.topic != nullptr);
        if (c.topic)
        {
            ASSERT_EQ(m_manager->helpTopics.size(), 1u);
            EXPECT_EQ(m_manager->helpTopics[0], c.topic);
            EXPECT_EQ(m_manager->helpParents[0], nullptr);
        }
        else
            EXPECT_TRUE(m_manager->helpTopics.empty());
    }
}

TEST_F(ElementBrowserTest, TheMainWindowGetsThePanelAsItsElementsPage)
{
    // SetUp has already created a panel directly, so this shows that construction alone does not
    // register one; adding the page does.
    EXPECT_EQ(wbElementSelectionPanel::Get(), nullptr);
    auto* notebook = new wxAuiNotebook(m_frame->frame);
    // Added as the selected page, so that the check on the selection below can tell whether the
    // new page took the focus away.
    notebook->AddPage(new wxPanel(notebook), wxT("Projects"), true);
    wbElementSelectionPanel* panel = wbAddElementSelectionPage(notebook);
    ASSERT_TRUE(panel);
    EXPECT_EQ(wbElementSelectionPanel::Get(), panel);
    ASSERT_EQ(notebook->GetPageCount(), 2u);
    EXPECT_EQ(notebook->GetPageText(1), wxT("Elements"));
    EXPECT_EQ(notebook->GetPage(1), panel);
    EXPECT_EQ(notebook->GetSelection(), 0);
    EXPECT_EQ(panel->GetName(), wxT("panel"));
    EXPECT_TRUE(panel->GetTree()->FindItem(panel->GetTree()->GetRootItem(), wxT("wxButton")).IsOk());
    // Deleting the page destroys the panel, and Get must then return null instead of a pointer to
    // the deleted window.
    notebook->DeletePage(1);
    EXPECT_EQ(wbElementSelectionPanel::Get(), nullptr);
}

}  // namespace

// In a pane narrower than the defaults' check box (the workspace's is 250
// pixels wide) the defaults page scrolls: the box keeps the room its label
// needs, which the toolkit would complain about, and the insert buttons
// stay in view.
TEST_F(ElementBrowserTest, ANarrowPaneScrollsTheDefaultsInsteadOfSqueezingThem)
{
    // Without a shown frame, the wait for a page to be on screen could not succeed.
    m_frame->frame->Show();
    m_panel->SetSize(250, 500);
    m_panel->Layout();
    wxNotebook* pages = wxDynamicCast(m_panel->FindWindow(wbID_ELEMENT_BROWSER_NOTEBOOK), wxNotebook);
    ASSERT_TRUE(pages);
    // Visits both pages so that each is laid out at the narrow width, and ends on page 0. The
    // extra events after the wait let pending size changes settle.
    for (size_t page : {1, 0})
    {
        pages->SetSelection(page);
        fwtest::RunEventsUntil([pages, page] { return pages->GetPage(page)->IsShownOnScreen(); }, 3000);
        fwtest::RunEventsFor(50);
    }
    wxCheckBox* box = m_panel->GetUseDefaultsCheckBox();
    EXPECT_GE(box->GetSize().x, box->GetBestSize().x);
    // The page's virtual width covers the box even where 250 pixels do not, which is what gives it
    // something to scroll.
    EXPECT_GE(box->GetParent()->GetVirtualSize().x, box->GetBestSize().x);
    // The panel itself must not grow with the box; the scrolling stays inside the defaults page.
    EXPECT_LE(m_panel->GetVirtualSize().x, 250);
    wxWindow* insert = m_panel->FindWindow(wbID_ELEMENT_BROWSER_INSERT_AS_CHILD);
    ASSERT_TRUE(insert);
    // The button's right edge, position plus width, has to lie within its parent, or it would be
    // cut off.
    EXPECT_LE(insert->GetPosition().x + insert->GetSize().x, insert->GetParent()->GetClientSize().x);
}
