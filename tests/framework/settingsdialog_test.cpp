// The settings dialog: the page tree that modules build, which page is
// shown, the data transfers of OK and Cancel, help, and fitting the dialog
// to a small display.
#include "dialogssupport.h"

#include "framework/module.h"
#include "framework/settingsdialog.h"

#include <wx/html/htmlwin.h>

#include <functional>

using namespace fwtest;

namespace
{
typedef std::function<void(pmSettingsDialog*, wxWindow*)> AddPagesFunction;

// A module whose only part is adding settings pages.
class PagesModule : public pmModule
{
public:
    PagesModule(int priority, AddPagesFunction add) : m_add(std::move(add))
    {
        SetPriority(priority);
    }
    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    bool AddSettingsPages(wxWindow* dialog, wxWindow* parent) override
    {
        m_add(wxDynamicCast(dialog, pmSettingsDialog), parent);
        return true;
    }

private:
    AddPagesFunction m_add;
};

// A page that writes each transfer into a shared log, and may refuse to
// give up its values.
class LoggingPage : public pmSettingsPage
{
public:
    LoggingPage(wxWindow* parent, const wxString& name, wxArrayString& log, bool accepts = true)
        : pmSettingsPage(parent), m_name(name), m_log(log), m_accepts(accepts)
    {
    }
    bool TransferDataToWindow() override
    {
        m_log.Add(m_name + wxT(" to"));
        return true;
    }
    bool TransferDataFromWindow() override
    {
        m_log.Add(m_name + wxT(" from"));
        return m_accepts;
    }
    void ApplySettings(pmSettingsDialog* dialog) override { m_log.Add(m_name + wxT(" apply")); }
    void OnSettingsAccepted(pmSettingsDialog* dialog) override { m_log.Add(m_name + wxT(" accepted")); }

private:
    wxString m_name;
    wxArrayString& m_log;
    bool m_accepts;
};

// The tree's labels, children in brackets: "Settings(General,...)".
wxString TreeText(wxTreeCtrl* tree, const wxTreeItemId& item)
{
    wxString text = tree->GetItemText(item);
    if (!tree->ItemHasChildren(item))
        return text;
    wxTreeItemIdValue cookie;
    wxString children;
    for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
         child = tree->GetNextChild(item, cookie))
        children += (children.empty() ? wxT("") : wxT(",")) + TreeText(tree, child);
    return text + wxT("(") + children + wxT(")");
}

wxString Joined(const wxArrayString& log)
{
    return wxJoin(log, wxT(','), 0);
}

class SettingsDialogTest : public DialogsTest
{
protected:
    void SetUp() override
    {
        DialogsTest::SetUp();
        // As at the start of a run.
        pmSettingsDialog::SetLastPagePath(wxT("/"));
    }

    void AddModule(int priority, AddPagesFunction add)
    {
        pmModule::RegisterModule(new PagesModule(priority, std::move(add)));
    }

    // A module that describes the root and adds "General" (which may
    // refuse), and one of lower priority that adds only "Code Editor/Styles"
    // and then a second page under "General".
    void AddStandardModules(bool generalAccepts = true)
    {
        AddModule(40, [this](pmSettingsDialog* dialog, wxWindow* area) {
            m_styles = new LoggingPage(area, wxT("styles"), m_log);
            EXPECT_TRUE(dialog->AddPage(wxT("Code Editor/Styles"), m_styles));
            m_replacement = new LoggingPage(area, wxT("replacement"), m_log);
            EXPECT_TRUE(dialog->AddPage(wxT("General"), m_replacement));
        });
        AddModule(60, [this, generalAccepts](pmSettingsDialog* dialog, wxWindow* area) {
            EXPECT_TRUE(dialog->SetPageDescription(wxT("/"), wxT("All the <b>settings</b>")));
            m_general = new LoggingPage(area, wxT("general"), m_log, generalAccepts);
            EXPECT_TRUE(dialog->AddPage(wxT("General"), m_general));
        });
    }

    wxArrayString m_log;
    LoggingPage* m_general = nullptr;
    LoggingPage* m_styles = nullptr;
    LoggingPage* m_replacement = nullptr;
};
}  // namespace

TEST_F(SettingsDialogTest, ModulesBuildTheTreeAndNodesWithoutPageShowTheirDescription)
{
    AddStandardModules();
    pmSettingsDialog dialog(nullptr);
    pmSettingsTreeCtrl* tree = dialog.GetTree();
    EXPECT_EQ(TreeText(tree, tree->GetRootItem()), wxT("Settings(General,Code Editor(Styles))"));
    EXPECT_EQ(tree->GetName(), wxT("treeCtrl"));
    // Wide enough for the longest label of the expanded tree and a scroll bar.
    wxRect styles;
    ASSERT_TRUE(tree->GetBoundingRect(
        dialog.FindChild(dialog.FindChild(tree->GetRootItem(), wxT("Code Editor")), wxT("Styles")),
        styles, true));
    EXPECT_GT(styles.width, 0);
    EXPECT_GE(tree->GetMinSize().x, styles.GetRight() + 20);
    EXPECT_EQ(tree->GetMinSize().y, 50);
    EXPECT_EQ(dialog.GetPageArea()->GetName(), wxT("panel"));
    EXPECT_EQ(dialog.GetHtmlWindow()->GetName(), wxT("htmlWindow"));

    // The first opening of a run shows the root's description.
    EXPECT_EQ(tree->GetSelection(), tree->GetRootItem());
    EXPECT_EQ(dialog.GetCurrentPage(), dialog.GetHtmlPage());
    EXPECT_EQ(dialog.GetHtmlWindow()->ToText(), wxT("All the settings"));
    // Every page but the shown one is hidden.
    EXPECT_TRUE(dialog.GetHtmlPage()->IsShown());
    for (LoggingPage* page : {m_general, m_styles, m_replacement})
        EXPECT_FALSE(page->IsShown());

    // "Code Editor" came only from the path of "Styles": it shows its name.
    ASSERT_TRUE(dialog.SelectPage(wxT("Code Editor")));
    EXPECT_EQ(dialog.GetCurrentPage(), dialog.GetHtmlPage());
    EXPECT_EQ(dialog.GetHtmlWindow()->ToText(), wxT("Code Editor"));
    EXPECT_EQ(tree->GetItemText(tree->GetSelection()), wxT("Code Editor"));

    ASSERT_TRUE(dialog.SelectPage(wxT("Code Editor/Styles")));
    EXPECT_EQ(dialog.GetCurrentPage(), m_styles);
    EXPECT_TRUE(m_styles->IsShown());
    EXPECT_FALSE(dialog.GetHtmlPage()->IsShown());
    EXPECT_EQ(m_styles->GetSize(), dialog.GetPageArea()->GetClientSize());

    // The later page under "General" took the node.
    ASSERT_TRUE(dialog.SelectPage(wxT("General")));
    EXPECT_EQ(dialog.GetCurrentPage(), m_replacement);
    EXPECT_FALSE(m_general->IsShown());
    EXPECT_FALSE(m_styles->IsShown());

    // Names are matched exactly, segment by segment.
    for (const char* missing : {"general", "Styles", "Code Editor/styles", "General/Styles"})
        EXPECT_FALSE(dialog.SelectPage(missing)) << missing;
    EXPECT_EQ(dialog.GetCurrentPage(), m_replacement);
    EXPECT_FALSE(dialog.FindChild(tree->GetRootItem(), wxT("code editor")).IsOk());
}

TEST_F(SettingsDialogTest, TheNodeTheUserSelectedOpensTheNextDialog)
{
    AddStandardModules();
    {
        pmSettingsDialog dialog(nullptr);
        pmSettingsTreeCtrl* tree = dialog.GetTree();
        wxTreeItemId editor = dialog.FindChild(tree->GetRootItem(), wxT("Code Editor"));
        wxTreeItemId styles = dialog.FindChild(editor, wxT("Styles"));
        ASSERT_TRUE(styles.IsOk());
        tree->SelectItem(styles);
        EXPECT_EQ(dialog.GetCurrentPage(), m_styles);
    }
    pmSettingsDialog next(nullptr);
    EXPECT_EQ(next.GetCurrentPage(), m_styles);
    EXPECT_EQ(next.GetTree()->GetItemText(next.GetTree()->GetSelection()), wxT("Styles"));
}

TEST_F(SettingsDialogTest, OkAppliesOnlyWhenEveryPageGivesUpItsValues)
{
    struct Case
    {
        const char* name;
        bool generalAccepts;
        int button;
        const char* log;   // after showing
        bool open;
        int returnCode;
    };
    // Pages transfer in the order they were made: "general" by the module
    // of higher priority, the hidden first page under "General" included;
    // each hears that the dialog was accepted once all have applied.
    const Case cases[] = {
        {"all accept", true, wxID_OK,
         "general from,styles from,replacement from,general apply,styles apply,"
         "replacement apply,general accepted,styles accepted,replacement accepted",
         false, wxID_OK},
        {"one refuses", false, wxID_OK, "general from", true, 0},
        {"cancel", false, wxID_CANCEL, "", false, wxID_CANCEL},
    };
    for (const Case& c : cases)
    {
        pmModule::CleanUpModules();
        AddStandardModules(c.generalAccepts);
        m_log.clear();
        pmSettingsDialog dialog(nullptr);
        dialog.Show();
        EXPECT_EQ(Joined(m_log), wxT("general to,styles to,replacement to")) << c.name;
        m_log.clear();
        PressButton(&dialog, c.button);
        EXPECT_EQ(Joined(m_log), c.log) << c.name;
        EXPECT_EQ(dialog.IsShown(), c.open) << c.name;
        EXPECT_EQ(dialog.GetReturnCode(), c.returnCode) << c.name;
    }
}

TEST_F(SettingsDialogTest, HelpAsksForTheSelectedNodesTopic)
{
    AddStandardModules();
    pmSettingsDialog dialog(nullptr);
    dialog.SetProjectManager(m_manager);
    ASSERT_TRUE(dialog.SelectPage(wxT("General")));
    PressButton(&dialog, wxID_HELP);
    ASSERT_TRUE(dialog.SelectPage(wxT("Code Editor/Styles")));
    PressButton(&dialog, wxID_HELP);
    dialog.GetTree()->UnselectAll();
    PressButton(&dialog, wxID_HELP);
    EXPECT_EQ(m_manager->m_helpTopics,
              (std::vector<wxString>{wxT("General Settings"), wxT("Styles Settings")}));
}

TEST_F(SettingsDialogTest, ASmallDisplayLimitsTheDialogAndItsPagesScroll)
{
    // Each page lays out a large panel with a sizer.
    AddModule(50, [](pmSettingsDialog* dialog, wxWindow* area) {
        pmSettingsPage* page = new pmSettingsPage(area);
        wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
        sizer->Add(new wxPanel(page, wxID_ANY, wxDefaultPosition, wxSize(500, 400)));
        page->SetSizer(sizer);
        dialog->AddPage(wxT("Large"), page);
    });

    struct Case
    {
        const char* name;
        int displayWidth, displayHeight;   // relative to the dialog's own size
        int width, height;                 // expected, relative likewise
        int stepX, stepY;
    };
    const Case cases[] = {
        {"fits", 100, 100, 0, 0, 0, 0},
        {"too tall", 200, -50, 20, -50, 0, 10},
        {"too tall, narrow margin", 10, -50, 0, -50, 0, 10},
        {"too wide", -40, 200, -40, 20, 10, 0},
        {"both", -30, -60, -30, -60, 10, 10},
    };
    for (const Case& c : cases)
    {
        pmSettingsDialog dialog(nullptr);
        const wxSize own = dialog.GetSize();
        ASSERT_GE(own.x, 500) << "the page area makes room for the largest page";
        dialog.FitToDisplay(own + wxSize(c.displayWidth, c.displayHeight));
        const wxSize expected = own + wxSize(c.width, c.height);
        EXPECT_EQ(dialog.GetSize(), expected) << c.name;
        if (c.stepX || c.stepY)
        {
            EXPECT_EQ(dialog.GetMinSize(), expected) << c.name;
        }
        for (wxWindow* child : dialog.GetPageArea()->GetChildren())
        {
            int x = -1, y = -1;
            wxDynamicCast(child, wxScrolledWindow)->GetScrollPixelsPerUnit(&x, &y);
            EXPECT_EQ(wxSize(x, y), wxSize(c.stepX, c.stepY)) << c.name;
        }
    }
}
