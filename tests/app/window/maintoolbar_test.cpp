// The main toolbar on a designer frame: its tools and controls, the user's
// choices kept in the settings, switching it off and on, and customising it.
#include <gtest/gtest.h>

#include "support/arraysupport.h"

#include "app/appfixture.h"
#include "app/window/appframe.h"
#include "app/appmodule.h"
#include "app/buildandrun/configchoice.h"
#include "app/window/maintoolbar.h"
#include "support/uisupport.h"
#include "widgets/customisabletoolbar.h"
#include "widgets/toolbarcustomisation.h"
#include "widgets/toolbarcustomisationdialog.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/fileconf.h>

#include <set>
#include <string>

using namespace fwtest;

namespace
{
// The frame's toolbar as text: tool ids by name, "--" for a separator and
// "#id" for a control.
wxString Layout(wxToolBar* toolBar)
{
    // Holds every tool the tests name, including Delete, Previous and Next, which are missing from
    // the default layout because they start switched off.
    const struct
    {
        int id;
        const char* name;
    } names[] = {{5002, "New"},     {5000, "Open"},     {5003, "Save"},     {5007, "Undo"},
                 {5008, "Redo"},    {5032, "Copy"},     {5031, "Cut"},      {5033, "Paste"},
                 {703, "Delete"},   {701, "Previous"},  {702, "Next"},      {1259, "Element"},
                 {1860, "Build"},   {751, "Settings"},  {5112, "Describe"}};
    wxArrayString parts;
    for (size_t i = 0; i < toolBar->GetToolsCount(); ++i)
    {
        const wxToolBarToolBase* tool = toolBar->GetToolByPos(int(i));
        // The fallback for a tool whose id is not in the table: it stays as "?" and the number, so
        // an unexpected tool shows up in the failed comparison instead of vanishing.
        wxString part = wxString::Format(wxT("?%d"), tool->GetId());
        if (tool->IsSeparator())
            part = wxT("--");
        else if (tool->IsControl())
            part = wxString::Format(wxT("#%d"), tool->GetId());
        else
            for (const auto& n : names)
                if (n.id == tool->GetId())
                    part = n.name;
        parts.Add(part);
    }
    return wxJoin(parts, '|');
}

// The View menu's Show Toolbar and Customise Toolbars commands.
const int kToggleToolbar = 1805;
const int kCustomiseToolbars = 1806;

// #1447 is the platform box and #1448 the configuration choice: disabling the "Configuration"
// entry is what removes #1448 in the separator test.
const char kDefaultLayout[] =
    "New|Open|Save|--|Undo|Redo|--|Copy|Cut|Paste|--|Element|--|Build|Settings|--|#1447|--|"
    "#1448|--|Describe";

// A designer frame with the main toolbar's description in a manager of the
// test's own.
class MainToolBar : public AppProjects
{
protected:
    // Installs the test's manager and fills it before the frame exists, since wbCreateMainToolBar
    // is given only a frame and takes its description from the installed manager. The frame
    // becomes the application's top window, where code that is handed no frame can find it. Both
    // former values are kept for TearDown.
    void SetUp() override
    {
        AppProjects::SetUp();
        m_previousManager = wbGetToolBarCustomisationManager();
        wbSetToolBarCustomisationManager(&m_toolBars);
        wbRegisterMainToolbar(m_toolBars, false);
        m_previousTop = wxTheApp->GetTopWindow();
        m_frame = new wbFrame(nullptr, wxID_ANY, wxT("Main"), wxPoint(20, 20), wxSize(900, 400));
        wxTheApp->SetTopWindow(m_frame);
    }
    // Undoes SetUp while the objects still exist. A frame's Destroy puts off the deletion to idle
    // time, so the children, the toolbar among them, are destroyed explicitly first. The former
    // manager must be back before the fixture goes, because m_toolBars is a member and dies with
    // it.
    void TearDown() override
    {
        wxTheApp->SetTopWindow(m_previousTop);
        m_frame->DestroyChildren();
        m_frame->Destroy();
        wbSetToolBarCustomisationManager(m_previousManager);
        AppProjects::TearDown();
    }

    // Dereferences the result of FindInfo unchecked, so it relies on SetUp having registered the
    // description under exactly this name.
    wxToolBarCustomisationInfo& Info() { return *m_toolBars.FindInfo(wxT("Main Toolbar")); }
    // Sends a menu command straight to the frame and returns after its handlers have run, so a
    // test can check the outcome on the next line. The text carries a toolbar's name for commands
    // that are about one toolbar.
    void Command(int id, const wxString& text = wxEmptyString)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetString(text);
        m_frame->ProcessWindowEvent(event);
    }
    // Asks for the menu item's state the way wxWidgets does, with an update event that the frame's
    // handler fills in. A fresh event reports neither enabled nor checked, so the check on
    // GetEnabled also fails when no handler answers.
    bool ToggleChecked()
    {
        wxUpdateUIEvent event(kToggleToolbar);
        m_frame->ProcessWindowEvent(event);
        EXPECT_TRUE(event.GetEnabled());
        return event.GetChecked();
    }
    // Marks the frame's current toolbar, so that a test can tell a rebuilt
    // one from it.
    wxToolBar* MarkToolBar()
    {
        wxToolBar* toolBar = m_frame->GetToolBar();
        // The mark is the fixture's own address, kept in the toolbar itself. Comparing toolbar
        // pointers would not do, since a new toolbar may be allocated where the deleted one was.
        if (toolBar)
            toolBar->SetClientData(this);
        return toolBar;
    }
    // False for a null toolbar too, so a true result says both that there is a toolbar and that it
    // is the marked one.
    bool IsMarked(wxToolBar* toolBar) { return toolBar && toolBar->GetClientData() == this; }

    wxToolBarCustomisationManager m_toolBars;
    wxToolBarCustomisationManager* m_previousManager = nullptr;
    wbFrame* m_frame = nullptr;
    wxWindow* m_previousTop = nullptr;
};
// Whether the labelled bar (about 1490 pixels of the default tools) fits
// the frame's display: where it does not, the bar is built without labels.
bool LabelledBarFits(wxFrame* frame)
{
    // Leaves about 110 pixels beyond the labelled bar's own width.
    return wxDisplay(frame).GetClientArea().width >= 1600;
}
}  // namespace

TEST_F(MainToolBar, HoldsTheDefaultToolsAndBothControls)
{
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    auto* toolBar = wxDynamicCast(m_frame->GetToolBar(), wxCustomisableToolBar);
    ASSERT_NE(nullptr, toolBar);
    EXPECT_EQ(wxT("Main Toolbar"), toolBar->GetToolBarName());
    EXPECT_EQ(wxString(kDefaultLayout), Layout(toolBar));
    // The labels are switched on in the settings here, so the style depends on the display's width
    // alone and the test passes on narrow and wide displays.
    EXPECT_EQ(LabelledBarFits(m_frame), toolBar->HasFlag(wxTB_TEXT));
    EXPECT_EQ(wxT("Undo"), toolBar->FindById(5007)->GetLabel());
    EXPECT_EQ(wxT("Build and run the project"), toolBar->FindById(1860)->GetShortHelp());
    EXPECT_EQ(24, toolBar->FindById(5002)->GetNormalBitmap().GetWidth());

    auto* platforms = wxDynamicCast(toolBar->FindWindow(wbID_PLATFORM_COMBO), wxComboBox);
    ASSERT_NE(nullptr, platforms);
    EXPECT_EQ(wxT("comboBox"), platforms->GetName());
    ASSERT_EQ(10u, platforms->GetCount());
    EXPECT_EQ(wxT("<All platforms>"), platforms->GetString(0));
    EXPECT_EQ(wxT("__WXGTK__"), platforms->GetString(2));
    EXPECT_EQ(wxT("__UNIX__"), platforms->GetString(9));
    EXPECT_TRUE(platforms->GetValue().empty());

    // No project is open: the configuration choice offers only "<None>",
    // and refilling it finds it on the frame's toolbar.
    auto* configurations =
        wxDynamicCast(toolBar->FindWindow(wbID_CONFIGURATION_CHOICE), wxChoice);
    ASSERT_NE(nullptr, configurations);
    EXPECT_EQ(wxT("choice"), configurations->GetName());
    EXPECT_EQ((Strings({"<None>"})), configurations->GetStrings());
    EXPECT_EQ(wxT("<None>"), configurations->GetStringSelection());
    // Refilling has to replace the entries and select again: appending would give "<None>" twice,
    // and clearing alone would leave the selection at -1.
    UpdateConfigurationChoice();
    EXPECT_EQ((Strings({"<None>"})), configurations->GetStrings());
    EXPECT_EQ(0, configurations->GetSelection());

    // Building again replaces the toolbar.
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    EXPECT_EQ(wxString(kDefaultLayout), Layout(m_frame->GetToolBar()));
    // The toolbar is the frame's only child, so a count of one shows that the first toolbar was
    // destroyed and not merely detached.
    EXPECT_EQ(1u, m_frame->GetChildren().size());
}

TEST_F(MainToolBar, DisabledToolsNeverLeaveStraySeparators)
{
    // The first case empties the leading group, so the layout must not begin with a separator. The
    // second empties two neighbouring groups, which must leave one separator between Redo and
    // Build, not three. The third empties the last two groups, so the layout ends at #1447, and
    // switches on Previous, which brings a separator of its own before Element.
    const struct
    {
        std::vector<const char*> disabled;
        std::vector<const char*> enabled;
        const char* layout;
    } cases[] = {
        {{"New project", "Open project", "Save project"},
         {},
         "Undo|Redo|--|Copy|Cut|Paste|--|Element|--|Build|Settings|--|#1447|--|#1448|--|Describe"},
        {{"Copy", "Cut", "Paste", "New element"},
         {},
         "New|Open|Save|--|Undo|Redo|--|Build|Settings|--|#1447|--|#1448|--|Describe"},
        {{"Describe", "Configuration"},
         {"Previous document"},
         "New|Open|Save|--|Undo|Redo|--|Copy|Cut|Paste|--|Previous|--|Element|--|Build|Settings|"
         "--|#1447"},
    };
    for (const auto& c : cases)
    {
        // A new manager for each case, so that the entries switched off in one do not carry over
        // into the next.
        wxToolBarCustomisationManager toolBars;
        wbRegisterMainToolbar(toolBars, false);
        wxToolBarCustomisationInfo* info = toolBars.FindInfo(wxT("Main Toolbar"));
        for (const char* name : c.disabled)
            info->FindItem(name)->SetEnabled(false);
        for (const char* name : c.enabled)
            info->FindItem(name)->SetEnabled(true);
        wbSetToolBarCustomisationManager(&toolBars);
        ASSERT_TRUE(wbCreateMainToolBar(m_frame));
        EXPECT_EQ(wxString(c.layout), Layout(m_frame->GetToolBar()));
        // The installed manager is local to the loop, so the fixture's takes its place before the
        // local one is destroyed.
        wbSetToolBarCustomisationManager(&m_toolBars);
    }
}

TEST_F(MainToolBar, ChoicesAreKeptInTheSettingsFile)
{
    // Turns off three tools that start on, turns on one that starts off, and drops the labels, so
    // that each value differs from its default and cannot come back right by accident.
    Info().FindItem(wxT("New project"))->SetEnabled(false);
    Info().FindItem(wxT("Open project"))->SetEnabled(false);
    Info().FindItem(wxT("Save project"))->SetEnabled(false);
    Info().FindItem(wxT("Next document"))->SetEnabled(true);
    Info().SetUsingLabels(false);
    const wxString path = m_dir.File(wxT("settings.cnf"));
    {
        // wxFileConfig writes its changes to disk when it is destroyed, so the block has to end
        // before the file is read below.
        wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        ASSERT_NE(nullptr, wbAppModule::Find());
        wbAppModule::Find()->SaveSettings(config);
    }
    const std::string text = ReadBytes(path);
    // wxFileConfig escapes the spaces in group and entry names with a backslash. The entries are
    // searched for from the group's position on, so a match in an earlier group does not count.
    const size_t group = text.find("[Toolbars/Main\\ Toolbar]");
    ASSERT_NE(std::string::npos, group) << text;
    EXPECT_NE(std::string::npos, text.find("New\\ project\\ Enabled=0", group)) << text;
    EXPECT_NE(std::string::npos, text.find("Next\\ document\\ Enabled=1", group)) << text;
    EXPECT_NE(std::string::npos, text.find("UsingLabels=0", group)) << text;

    // The next run registers the defaults, then loads the user's choices.
    wxToolBarCustomisationManager nextRun;
    wbRegisterMainToolbar(nextRun, false);
    wbSetToolBarCustomisationManager(&nextRun);
    {
        wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString,
                            wxCONFIG_USE_LOCAL_FILE);
        // LoadSettings is given no manager, so nextRun has to be installed before this call to
        // receive the choices.
        wbAppModule::Find()->LoadSettings(config);
    }
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    wbSetToolBarCustomisationManager(&m_toolBars);
    wxToolBar* toolBar = m_frame->GetToolBar();
    // The first group is gone together with its separator, and Next stands in a group of its own
    // between Paste and Element.
    EXPECT_EQ(wxT("Undo|Redo|--|Copy|Cut|Paste|--|Next|--|Element|--|Build|Settings|--|#1447|--|"
                  "#1448|--|Describe"),
              Layout(toolBar));
    EXPECT_FALSE(toolBar->HasFlag(wxTB_TEXT));
}

TEST_F(MainToolBar, LabelsStartOffOnASmallDisplay)
{
    for (bool small : {true, false})
    {
        wxToolBarCustomisationManager toolBars;
        wbRegisterMainToolbar(toolBars, small);
        wbSetToolBarCustomisationManager(&toolBars);
        ASSERT_TRUE(wbCreateMainToolBar(m_frame));
        // Labels appear only when they are both chosen and able to fit: with small false on a
        // display 1280 pixels wide, the style is off although the setting below stays on.
        EXPECT_EQ(!small && LabelledBarFits(m_frame), m_frame->GetToolBar()->HasFlag(wxTB_TEXT)) << small;
        // The choice stays for a display where the labels fit.
        EXPECT_EQ(!small, toolBars.GetInfo(0)->IsUsingLabels()) << small;
        // A small display changes only the starting choice; the user may still switch the labels
        // on.
        EXPECT_TRUE(toolBars.GetInfo(0)->AreLabelsAllowed());
        wbSetToolBarCustomisationManager(&m_toolBars);
    }
}

TEST_F(MainToolBar, WithoutItsDescriptionNothingIsBuilt)
{
    wxToolBarCustomisationManager empty;
    wbSetToolBarCustomisationManager(&empty);
    EXPECT_FALSE(wbCreateMainToolBar(m_frame));
    // The command must cope with a missing description as well: it has nothing to show and must
    // not create a toolbar.
    Command(kToggleToolbar);
    EXPECT_EQ(nullptr, m_frame->GetToolBar());
    wbSetToolBarCustomisationManager(&m_toolBars);
}

TEST_F(MainToolBar, ShowToolbarReusesTheHiddenToolbar)
{
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    wxToolBar* toolBar = MarkToolBar();
    EXPECT_TRUE(ToggleChecked());

    Command(kToggleToolbar);
    EXPECT_FALSE(Info().IsShown());
    EXPECT_FALSE(toolBar->IsShown());
    EXPECT_FALSE(ToggleChecked());

    Command(kToggleToolbar);
    EXPECT_TRUE(Info().IsShown());
    // The mark shows that switching on brought back the hidden toolbar and did not build another.
    EXPECT_TRUE(IsMarked(m_frame->GetToolBar()));
    EXPECT_TRUE(m_frame->GetToolBar()->IsShown());
    EXPECT_TRUE(ToggleChecked());

    // Switched off before the frame was built: switching on builds it.
    Info().SetShown(false);
    // Returns true although no toolbar results, unlike the false for a missing description. The
    // toolbar from the earlier steps is removed, which leaves the frame without one.
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    EXPECT_EQ(nullptr, m_frame->GetToolBar());
    Command(kToggleToolbar);
    ASSERT_NE(nullptr, m_frame->GetToolBar());
    EXPECT_EQ(wxString(kDefaultLayout), Layout(m_frame->GetToolBar()));
}

namespace
{
// SetValue changes the box without sending an event, so the event a real click would cause is made
// by hand, after the value has changed, with the box as its object and the new state as its
// number.
void Click(wxCheckBox* box)
{
    box->SetValue(!box->GetValue());
    wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
    event.SetEventObject(box);
    event.SetInt(box->GetValue());
    box->GetEventHandler()->ProcessEvent(event);
}
}  // namespace

TEST_F(MainToolBar, CustomisingRebuildsOnlyForToolsAndLabels)
{
    ASSERT_TRUE(wbCreateMainToolBar(m_frame));
    wxToolBar* toolBar = MarkToolBar();

    // Only the shown state: the same toolbar is hidden, not rebuilt. The
    // command comes from the toolbar's own menu and names it.
    wxString shownFirst;
    {
        // The answerer has to exist before the command is sent, because the modal dialog runs
        // inside that call and the lambda operates it there.
        ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            auto* customise = wxDynamicCast(dialog, wxToolBarCustomisationDialog);
            EXPECT_NE(nullptr, customise);
            // A fatal assertion cannot be used in a lambda that returns a value, so a wrong dialog
            // is cancelled here and the test goes on to report it.
            if (!customise)
                return wxID_CANCEL;
            EXPECT_EQ(wxT("Customise Toolbars"), customise->GetTitle());
            // Copied out because the dialog is there only while the command runs; the comparison
            // follows after it has closed.
            shownFirst = customise->GetToolBarChoice()->GetStringSelection();
            Click(customise->GetShownCheckBox());
            return wxID_OK;
        });
        static_cast<wxCustomisableToolBar*>(toolBar)->SendCustomiseCommand();
        EXPECT_EQ(1, answerer.Count());
    }
    EXPECT_EQ(wxT("Main Toolbar"), shownFirst);
    EXPECT_FALSE(Info().IsShown());
    EXPECT_TRUE(IsMarked(m_frame->GetToolBar()));
    EXPECT_FALSE(m_frame->GetToolBar()->IsShown());

    // Shown again through the View menu's command.
    {
        ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            Click(static_cast<wxToolBarCustomisationDialog*>(dialog)->GetShownCheckBox());
            return wxID_OK;
        });
        // Sent without a toolbar's name, as from a menu, whereas the label and tool steps below
        // name the toolbar they mean.
        Command(kCustomiseToolbars);
    }
    EXPECT_TRUE(IsMarked(m_frame->GetToolBar()));
    EXPECT_TRUE(m_frame->GetToolBar()->IsShown());

    // Labels: a new toolbar without them.
    {
        ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            Click(static_cast<wxToolBarCustomisationDialog*>(dialog)->GetLabelsCheckBox());
            return wxID_OK;
        });
        Command(wxID_CUSTOMISE_TOOLBAR, wxT("Main Toolbar"));
    }
    EXPECT_FALSE(Info().IsUsingLabels());
    ASSERT_NE(nullptr, m_frame->GetToolBar());
    // The new toolbar carries no mark, which tells a rebuild from a style changed in place.
    EXPECT_FALSE(IsMarked(m_frame->GetToolBar()));
    EXPECT_FALSE(m_frame->GetToolBar()->HasFlag(wxTB_TEXT));

    // Tools: the first tool goes.
    MarkToolBar();
    {
        ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            // Entry 0 is New, so the rebuilt layout must begin with Open.
            static_cast<wxToolBarCustomisationDialog*>(dialog)->GetToolList()->ToggleItem(0);
            return wxID_OK;
        });
        Command(wxID_CUSTOMISE_TOOLBAR, wxT("Main Toolbar"));
    }
    EXPECT_FALSE(IsMarked(m_frame->GetToolBar()));
    EXPECT_TRUE(Layout(m_frame->GetToolBar()).StartsWith(wxT("Open|Save|--|Undo")));
}

TEST(MainToolBarPictures, EveryToolHasItsOwnPicture)
{
    wxToolBarCustomisationManager toolBars;
    wbRegisterMainToolbar(toolBars, false);
    wxToolBarCustomisationInfo* info = toolBars.GetInfo(0);
    ASSERT_EQ(25u, info->GetCount());
    std::set<std::string> pictures;
    for (size_t i = 0; i < info->GetCount(); ++i)
    {
        wxToolBarCustomisationInfoItem* item = info->GetItem(i);
        // Separators and controls have no picture to check, which is why the 25 entries yield only
        // 15 pictures.
        if (!item->IsTool())
            continue;
        const wxBitmap bitmap = item->GetBitmaps().GetBitmap(wxSize(24, 24));
        ASSERT_TRUE(bitmap.IsOk()) << item->GetName();
        EXPECT_EQ(wxSize(24, 24), bitmap.GetSize()) << item->GetName();
        const wxImage image = bitmap.ConvertToImage();
        // Has to stop the test on failure, since the loop below reads the alpha channel of every
        // pixel.
        ASSERT_TRUE(image.HasAlpha()) << item->GetName();
        int opaque = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x)
                opaque += image.GetAlpha(x, y) > 128;
        // Of the 576 pixels, more than 20 but not all must be mostly opaque, which rules out a
        // blank picture and a filled square.
        EXPECT_GT(opaque, 20) << item->GetName();
        EXPECT_LT(opaque, 24 * 24) << item->GetName();
        // The length, 1728 bytes of red, green and blue, is given explicitly because the data may
        // contain zero bytes. The set keeps equal pictures once, so two tools sharing one would
        // bring the final count below 15.
        pictures.insert(std::string(reinterpret_cast<const char*>(image.GetData()), 24 * 24 * 3));
    }
    EXPECT_EQ(15u, pictures.size());
}
