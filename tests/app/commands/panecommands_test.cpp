// The main frame's side panes: the output pane's height kept while it is
// hidden, the pane switcher's items and what choosing one shows.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/bookctrl.h>
#include <wx/filefn.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/regex.h>

#include "app/appmenuids.h"
#include "app/appprojectmanager.h"
#include "app/buildandrun/outputwindow.h"
#include "app/designmodulefixture.h"
#include "editor/dialogview.h"
#include "app/programrun.h"
#include "support/designerrun.h"
#include "support/filesupport.h"
#include "support/testsupport.h"
#include "support/uisupport.h"
#include "widgets/switcherdialog.h"

namespace
{
class PaneCommands : public fwtest::DesignModuleTest
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    int LayoutFlags() const override { return 0x80; }
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Tall enough that the toolkit's cap on a dock (under a third of
        // the frame) stays out of the way.
        m_frame->SetSize(1000, 900);
        m_frame->Show();
        m_output = wxDynamicCast(m_manager->GetLayout().GetOutputWindow(), wbOutputWindow);
        ASSERT_NE(m_output, nullptr);
    }
    void TearDown() override
    {
        if (m_view)
        {
            m_view->Close(false);
            m_view->DestroyWindows(m_frame);
        }
        DesignModuleTest::TearDown();
    }
    wxAuiPaneInfo& OutputPane() { return m_manager->GetLayout().GetAuiManager().GetPane(wxT("Output")); }
    // What the user's drag of the pane's sash leaves: the bottom dock at
    // that height.
    void DragOutputHeightTo(int height)
    {
        wxAuiManager& aui = m_manager->GetLayout().GetAuiManager();
        wxString layout = aui.SavePerspective();
        wxRegEx bottomDock(wxT("dock_size\\(3,([0-9]+),([0-9]+)\\)=[0-9]+"));
        ASSERT_TRUE(bottomDock.IsValid());
        ASSERT_TRUE(bottomDock.Matches(layout)) << layout;
        bottomDock.ReplaceAll(&layout, wxString::Format(wxT("dock_size(3,\\1,\\2)=%d"), height));
        ASSERT_TRUE(aui.LoadPerspective(layout, true));
    }
    // The design shown in its view, selected in the tree.
    wbDialogView* ShowDesign()
    {
        wbDialogDocument* design = AddDialogDesign();
        m_view = new wbDialogView;
        m_view->SetDocument(design);
        design->SetView(m_view);
        EXPECT_TRUE(m_view->CreateWindows(m_frame));
        EXPECT_TRUE(m_view->Activate());
        Select(design);
        return m_view;
    }

    wbOutputWindow* m_output = nullptr;
    wbDialogView* m_view = nullptr;
};

TEST_F(PaneCommands, OutputPaneKeepsTheUsersHeightWhileHidden)
{
    m_module->ShowOutputWindow(true, 0);
    EXPECT_TRUE(OutputPane().IsShown());
    EXPECT_EQ(150, m_output->GetSize().y) << "no height kept yet";
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/ShowOutputWindow"), false));

    DragOutputHeightTo(220);
    ASSERT_EQ(220, m_output->GetSize().y);
    fwtest::SendMenuCommand(m_frame, wbID_TOGGLE_OUTPUT_WINDOW);
    EXPECT_FALSE(OutputPane().IsShown());
    EXPECT_EQ(220, m_manager->GetConfigInt(wxT("Misc/OutputWindowY"), -1));
    EXPECT_FALSE(m_manager->GetConfigBool(wxT("General/ShowOutputWindow"), true));

    m_output->SetSelection(2);
    fwtest::SendMenuCommand(m_frame, wbID_TOGGLE_OUTPUT_WINDOW);
    EXPECT_TRUE(OutputPane().IsShown());
    EXPECT_EQ(220, m_output->GetSize().y);
    EXPECT_EQ(2, m_output->GetSelection()) << "page 0 leaves the page shown before";
}

TEST_F(PaneCommands, ProjectOutlineToggleHidesAndShowsTheWorkspace)
{
    wxAuiPaneInfo& pane = m_manager->GetLayout().GetAuiManager().GetPane(wxT("Workspace"));
    ASSERT_TRUE(pane.IsShown());
    fwtest::SendMenuCommand(m_frame, wbID_TOGGLE_PROJECT_OUTLINE);
    EXPECT_FALSE(pane.IsShown());
    EXPECT_FALSE(m_manager->GetConfigBool(wxT("General/ShowProjectOutline"), true));
    fwtest::SendMenuCommand(m_frame, wbID_TOGGLE_PROJECT_OUTLINE);
    EXPECT_TRUE(pane.IsShown());
    EXPECT_TRUE(m_manager->GetConfigBool(wxT("General/ShowProjectOutline"), false));
}

TEST_F(PaneCommands, SwitcherListsTheEditorsOnlyForADesignAndPreselectsTheFocusedOne)
{
    Select(m_windows);
    wxSwitcherItems items = wbPaneModule::MakePaneSwitcherItems(m_output->GetPage(1));
    EXPECT_EQ(wxNOT_FOUND, items.FindItemByName(wxT("editors"))) << "a folder is selected";
    EXPECT_EQ(wxNOT_FOUND, items.FindItemByName(wxT("header")));
    ASSERT_NE(wxNOT_FOUND, items.GetSelection());
    EXPECT_EQ("errors", items.GetItem(items.GetSelection()).GetName());

    wbDialogView* view = ShowDesign();
    wxBookCtrlBase* book = view->GetBook().GetBookCtrl();
    ASSERT_NE(book, nullptr);
    ASSERT_GT(book->GetPageCount(), 1u);
    wxWindow* header = book->GetPage(1);
    wxWindow* inside = header->GetChildren().empty() ? header : header->GetChildren().front();
    items = wbPaneModule::MakePaneSwitcherItems(inside);
    const int editors = items.FindItemByName(wxT("editors"));
    ASSERT_NE(wxNOT_FOUND, editors);
    EXPECT_TRUE(items.GetItem(editors).GetBreakColumn());
    ASSERT_NE(wxNOT_FOUND, items.GetSelection());
    EXPECT_EQ("header", items.GetItem(items.GetSelection()).GetName());
    EXPECT_EQ(_("Header File"), items.GetItem(items.GetSelection()).GetTitle());
}

TEST_F(PaneCommands, ChoosingErrorsShowsTheHiddenOutputPaneOnThatPage)
{
    m_module->ShowOutputWindow(false, 0);
    ASSERT_FALSE(OutputPane().IsShown());
    wxString caption;
    fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
        auto* switcher = dynamic_cast<wxSwitcherDialog*>(dialog);
        if (!switcher)
            return wxID_CANCEL;
        caption = switcher->GetTitle();
        switcher->GetListCtrl()->GetItems().SetSelection(wxString(wxT("errors")));
        return wxID_OK;
    });
    fwtest::SendMenuCommand(m_frame, wbID_SWITCH_WINDOW);
    EXPECT_EQ(1, answer.Count());
    EXPECT_EQ(_("Pane Switcher"), caption);
    EXPECT_TRUE(OutputPane().IsShown());
    EXPECT_EQ(wbOutputWindow::PAGE_ERRORS, m_output->GetSelection());
}
}  // namespace

namespace
{
// The whole designer on a display of its own under a window manager: the
// user holds Ctrl and presses Tab in the main window, the pane switcher
// opens, and letting go of Ctrl closes it with the pane picked.
TEST(PaneSwitcherByKeys, CtrlTabTypedInTheMainWindowOpensTheSwitcherAndReleasingCtrlPicks)
{
    fwtest::TempDir home;
    ASSERT_TRUE(fwtest::MarkSetupWizardRun(home));
    const wxString sample = fwtest::BinaryDir() + "/Samples/Elements/Elements.fwp";
    ASSERT_TRUE(wxCopyFile(sample, home.File("Elements.fwp")));
    const std::string script =
        "openbox >/dev/null 2>&1 & wm=$!\n"
        "until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.1; done\n"
        "\"$DESIGNER\" \"$PROJECT\" >designer.log 2>&1 & pid=$!\n"
        "w=$(timeout 60 xdotool search --sync --onlyvisible --name ' - Formwrighter$' | head -1)\n"
        "[ -n \"$w\" ] && echo 'main window'\n"
        "xdotool windowactivate --sync \"$w\"\n"
        "xdotool keydown ctrl key Tab\n"
        "timeout 30 xdotool search --sync --onlyvisible --name '^Pane Switcher$' >/dev/null && echo 'switcher shown'\n"
        "xdotool keyup ctrl\n"
        "i=0; while [ $i -lt 400 ] && xdotool search --onlyvisible --name '^Pane Switcher$' >/dev/null; do "
        "sleep 0.05; i=$((i+1)); done\n"
        "xdotool search --onlyvisible --name '^Pane Switcher$' >/dev/null || echo 'switcher gone'\n"
        "kill $pid; wait $pid; kill $wm\n";
    const std::string output = fwtest::RunScriptOnOwnDisplay(
        home, script, "PROJECT=" + fwtest::ShellQuote(home.File("Elements.fwp").ToStdString()));
    EXPECT_NE(std::string::npos, output.find("main window")) << output;
    EXPECT_NE(std::string::npos, output.find("switcher shown")) << output;
    EXPECT_NE(std::string::npos, output.find("switcher gone")) << output;
}
}  // namespace

namespace
{
// The pane as the layout saved in the settings file has it; no name when
// no layout or no such pane is saved.
wxAuiPaneInfo SavedPane(const wxString& settingsFile, const wxString& pane)
{
    wxFileConfig config(wxEmptyString, wxEmptyString, settingsFile, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    const wxString layout = config.Read("Windows/Perspective", wxString());
    wxAuiPaneInfo info;
    for (const wxString& part : wxSplit(layout, '|', '\0'))
        if (part.StartsWith("name=" + pane + ";"))
        {
            wxAuiManager reader;
            reader.LoadPaneInfo(part, info);
        }
    return info;
}

std::string SavedPaneShown(const wxString& settingsFile, const wxString& pane)
{
    const wxAuiPaneInfo info = SavedPane(settingsFile, pane);
    return info.name.empty() ? std::string() : info.IsShown() ? "shown" : "hidden";
}

// One session of the designer on the copy of the sample in the home
// folder, as "session NAME": started, the keys of $KEYS (if any) typed in
// its main window, left with Alt+F4.
const char* const kDesignerSession =
    "session() {\n"
    "  \"$DESIGNER\" \"$PROJECT\" >>designer.log 2>&1 & pid=$!\n"
    "  w=$(timeout 60 xdotool search --sync --onlyvisible --name ' - Formwrighter$' | head -1)\n"
    "  [ -n \"$w\" ] && echo \"main window $1\"\n"
    "  xdotool mousemove --window \"$w\" 300 20; sleep 0.5\n"
    "  [ -z \"$KEYS\" ] || { xdotool key $KEYS; sleep 0.5; }\n"
    "  xdotool key alt+F4\n"
    "  i=0; while [ $i -lt 300 ] && kill -0 $pid 2>/dev/null; do sleep 0.1; i=$((i+1)); done\n"
    "  kill -0 $pid 2>/dev/null && { echo \"still running $1\"; kill $pid; }\n"
    "  wait $pid; echo \"exit $1 $?\"\n"
    "}\n";

// Runs the sessions the script names in a home that has the sample and the
// settings after the setup wizard; what the script printed.
std::string RunSessions(const fwtest::TempDir& home, const std::string& sessions, const std::string& keys,
                        const std::string& environment = std::string())
{
    EXPECT_TRUE(wxCopyFile(fwtest::BinaryDir() + "/Samples/Elements/Elements.fwp", home.File("Elements.fwp")));
    return fwtest::RunScriptOnOwnDisplay(home, kDesignerSession + sessions,
                                         "PROJECT=" + fwtest::ShellQuote(home.File("Elements.fwp").ToStdString()) +
                                             " KEYS=" + fwtest::ShellQuote(keys) + " " + environment);
}

// The pane layout outlives the session: the user hides the output pane
// (Shift+Ctrl+O) and exits (Alt+F4); the next start comes up with it
// hidden, so showing it again and exiting saves it shown. A start from
// settings without a saved layout would save it hidden the second time.
// A caption saved in another language gives way to this session's.
TEST(PaneLayoutAcrossStarts, AHiddenOutputPaneStaysHiddenAtTheNextStart)
{
    fwtest::TempDir home;
    ASSERT_TRUE(fwtest::MarkSetupWizardRun(home));
    const wxString settings = fwtest::DesignerSettingsFile(home);
    const std::string output = RunSessions(home,
                                           "session first\n"
                                           "cp \"$SETTINGS\" first.cnf\n"
                                           "sed -i 's/caption=Bookshelf;/caption=Buecherregal;/' \"$SETTINGS\"\n"
                                           "session second\n",
                                           "shift+ctrl+o", "SETTINGS=" + fwtest::ShellQuote(settings.ToStdString()));
    for (const char* step : {"main window first", "exit first 0", "main window second", "exit second 0"})
        EXPECT_NE(std::string::npos, output.find(step)) << step << "\n" << output;
    EXPECT_EQ("hidden", SavedPaneShown(home.File("first.cnf"), "Output")) << output;
    EXPECT_EQ("hidden", SavedPaneShown(home.File("first.cnf"), "Bookshelf")) << "every pane is in the layout";
    EXPECT_EQ("shown", SavedPaneShown(settings, "Output")) << output;
    EXPECT_EQ(_("Bookshelf").ToStdString(), SavedPane(settings, "Bookshelf").caption.ToStdString());
}

// The settings "General/ShowOutputWindow" and "General/ShowProjectOutline",
// written by hand, say at the start whether the panes show, whatever
// layout the settings hold: false hides the pane, an absent key leaves it
// shown. Shift+Ctrl+O (View > Show Output Window) then shows a pane the
// start hid, and the setting says so; the height the user gave the pane
// is kept through a start that hides it.
TEST(PaneLayoutAcrossStarts, TheSettingsSayWhetherThePanesShowAtTheStart)
{
    const struct
    {
        const char* settings;
        const char* keys;
        const char* output;
        const char* outline;
        bool outputSetting;
    } cases[] = {
        {"", "", "shown", "shown", true},
        {"ShowOutputWindow=0\n", "", "hidden", "shown", false},
        {"ShowOutputWindow=0\n", "shift+ctrl+o", "shown", "shown", true},
        {"ShowOutputWindow=1\nShowProjectOutline=0\n", "", "shown", "hidden", true},
    };
    // As a user left them: a layout with both panes shown, the output pane
    // 220 high; neither key.
    fwtest::TempDir before;
    ASSERT_TRUE(fwtest::MarkSetupWizardRun(before));
    const wxString left = fwtest::DesignerSettingsFile(before);
    const std::string first = RunSessions(before, "session layout\n", "");
    ASSERT_EQ("shown", SavedPaneShown(left, "Output")) << first;
    {
        wxFileConfig config(wxEmptyString, wxEmptyString, left, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        config.DeleteEntry("General/ShowOutputWindow");
        config.DeleteEntry("General/ShowProjectOutline");
        config.Write("Misc/OutputWindowY", 220);
    }
    for (const auto& each : cases)
    {
        SCOPED_TRACE(std::string(each.settings) + " keys " + each.keys);
        fwtest::TempDir home;
        ASSERT_TRUE(fwtest::MarkSetupWizardRun(home));
        const wxString settings = fwtest::DesignerSettingsFile(home);
        std::string text = fwtest::ReadBytes(left);
        const size_t general = text.find("[General]\n");
        ASSERT_NE(std::string::npos, general) << text;
        text.insert(general + 10, each.settings);
        ASSERT_TRUE(fwtest::WriteBytes(settings, text));
        const std::string output = RunSessions(home, "session start\n", each.keys);
        EXPECT_NE(std::string::npos, output.find("exit start 0")) << output;
        EXPECT_EQ(each.output, SavedPaneShown(settings, "Output")) << output;
        EXPECT_EQ(each.outline, SavedPaneShown(settings, "Workspace")) << output;
        wxFileConfig config(wxEmptyString, wxEmptyString, settings, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
        EXPECT_EQ(each.outputSetting, config.ReadBool("General/ShowOutputWindow", !each.outputSetting));
        EXPECT_EQ(220, config.ReadLong("Misc/OutputWindowY", 0));
    }
}
}  // namespace
