// Help: the manuals loaded once into the Bookshelf pane, and a dialog's
// topic opened from the program's own book in a modal help dialog.
#include <gtest/gtest.h>

#include <wx/aui/framemanager.h>
#include <wx/config.h>
#include <wx/filesys.h>
#include <wx/fs_arc.h>
#include <wx/html/helpdlg.h>
#include <wx/html/helpwnd.h>

#include "app/appmenuids.h"
#include "app/appmenus.h"
#include "app/appmodule.h"
#include "app/appprojectmanager.h"
#include "designmodulefixture.h"
#include "support/uisupport.h"
#include "widgets/htmlhelpenh.h"

namespace
{
class Help : public fwtest::DesignModuleTest
{
protected:
    pmProjectManager* MakeManager() override { return new wbProjectManager; }
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        m_appModule = wbAppModule::Find();
        ASSERT_NE(m_appModule, nullptr);
        // The program reads its books through the archive handler it
        // registers at start.
        if (!wxFileSystem::HasHandlerForPath(wxT("a.zip#zip:b")))
            wxFileSystem::AddHandler(new wxArchiveFSHandler);
        // The program's own book lies beside the test program too.
        ASSERT_TRUE(wxFileExists(fwtest::BinaryDir() + "/formwrighter.htb"));
    }
    wbAppModule* m_appModule = nullptr;
};

TEST_F(Help, TwoCallsWithoutAWindowLoadTheBooksOnceIntoTheShownBookshelf)
{
    // The empty piece between the two semicolons names the program's
    // folder, which is no book; a book that is missing is skipped.
    m_manager->WriteConfigString(wxT("Files/ExtraHelpFiles"),
                                 fwtest::BinaryDir() + "/formwrighter.htb;;" + m_dir.File("missing.htb"));
    const wxArrayString books = m_appModule->FindHelpBooks();
    ASSERT_EQ(2u, books.size()) << "the named book and the one in the program's folder";

    EXPECT_TRUE(wbShowHelp(wxT("Add function dialog"), nullptr));
    EXPECT_EQ(2, m_appModule->GetHelpBooksAdded());
    wxAuiPaneInfo& shelf = m_manager->GetLayout().GetAuiManager().GetPane(wxT("Bookshelf"));
    ASSERT_TRUE(shelf.IsOk());
    EXPECT_TRUE(shelf.IsShown());
    auto* window = wxDynamicCast(shelf.window, wxHtmlHelpWindowEnh);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(wxNOT_FOUND, window->GetHtmlWindow()->GetOpenedPage().Find(wxT("addfunction.htm")))
        << window->GetHtmlWindow()->GetOpenedPage();

    shelf.Hide();
    m_manager->GetLayout().GetAuiManager().Update();
    EXPECT_TRUE(wbShowHelp(wxEmptyString, nullptr));
    EXPECT_EQ(2, m_appModule->GetHelpBooksAdded()) << "loaded once";
    EXPECT_TRUE(m_manager->GetLayout().GetAuiManager().GetPane(wxT("Bookshelf")).IsShown());
    EXPECT_NE(wxNOT_FOUND, window->GetHtmlWindow()->GetOpenedPage().Find(wxT("index.htm")));
}

TEST_F(Help, ADialogsTopicOpensInAModalHelpDialogOfItsOwn)
{
    wxDialog owner(m_frame, wxID_ANY, wxT("Owner"));
    wxString opened;
    wxWindow* parent = nullptr;
    fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
        if (auto* help = dynamic_cast<wxHtmlHelpDialog*>(dialog))
        {
            opened = help->GetHelpWindow()->GetHtmlWindow()->GetOpenedPage();
            parent = help->GetParent();
        }
        return wxID_CANCEL;
    });
    for (const char* topic : {"Data transfer wizard", "New dialog dialog", "Encodings page", "Settings dialog"})
    {
        opened.clear();
        EXPECT_TRUE(wbShowHelp(topic, &owner));
        EXPECT_FALSE(opened.empty()) << topic;
        EXPECT_EQ(&owner, parent);
    }
    EXPECT_EQ(4, answer.Count());
    EXPECT_NE(wxNOT_FOUND, opened.Find(wxT("settings.htm"))) << opened;
    EXPECT_FALSE(m_manager->GetLayout().GetAuiManager().GetPane(wxT("Bookshelf")).IsOk()) << "the embedded help is not made";
}
}  // namespace

namespace
{
// Help On Class (F3) with a design element selected: the manuals are
// loaded once into the shown Bookshelf pane, which opens the element's
// class page when a book has it and the contents otherwise (our own book
// has no class reference); without an element selected nothing happens.
// The Bookshelf keeps its window settings in the "EmbeddedHelp" group,
// written when the main frame closes.
TEST_F(Help, TheBookshelfSettingsAreWrittenWhenTheMainFrameCloses)
{
    m_manager->WriteConfigString(wxT("Files/ExtraHelpFiles"), fwtest::BinaryDir() + "/formwrighter.htb");
    wxConfigBase* config = m_manager->GetConfig();
    ASSERT_NE(config, nullptr);
    EXPECT_TRUE(m_appModule->OnMainFrameClosing());
    EXPECT_FALSE(config->HasGroup(wxT("/EmbeddedHelp"))) << "no Bookshelf yet";
    EXPECT_TRUE(wbShowHelp(wxEmptyString, nullptr));
    EXPECT_TRUE(m_appModule->OnMainFrameClosing());
    EXPECT_TRUE(config->HasGroup(wxT("/EmbeddedHelp")));
}

TEST_F(Help, HelpOnClassShowsTheBookshelfForTheSelectedElement)
{
    m_manager->WriteConfigString(wxT("Files/ExtraHelpFiles"), fwtest::BinaryDir() + "/formwrighter.htb");
    Select(m_windows);
    EXPECT_EQ("disabled", fwtest::CommandState(m_frame, wbID_HELP_ON_CLASS));
    fwtest::SendMenuCommand(m_frame, wbID_HELP_ON_CLASS);
    EXPECT_FALSE(m_manager->GetLayout().GetAuiManager().GetPane(wxT("Bookshelf")).IsOk());

    wbDialogDocument* design = AddDialogDesign();
    ASSERT_NE(design, nullptr);
    Select(design);
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_HELP_ON_CLASS));
    fwtest::SendMenuCommand(m_frame, wbID_HELP_ON_CLASS);
    EXPECT_GE(m_appModule->GetHelpBooksAdded(), 1);
    wxAuiPaneInfo& shelf = m_manager->GetLayout().GetAuiManager().GetPane(wxT("Bookshelf"));
    ASSERT_TRUE(shelf.IsOk());
    EXPECT_TRUE(shelf.IsShown());
    auto* window = wxDynamicCast(shelf.window, wxHtmlHelpWindowEnh);
    ASSERT_NE(window, nullptr);
    EXPECT_NE(wxNOT_FOUND, window->GetHtmlWindow()->GetOpenedPage().Find(wxT("index.htm")))
        << window->GetHtmlWindow()->GetOpenedPage();
    const int added = m_appModule->GetHelpBooksAdded();
    fwtest::SendMenuCommand(m_frame, wbID_HELP_ON_CLASS);
    EXPECT_EQ(added, m_appModule->GetHelpBooksAdded()) << "loaded once";
}
}  // namespace

namespace
{
// The layout the last session saved: applied when it names every pane,
// with this session's captions; a Bookshelf it shows comes with its
// manuals and their contents, one it hides loads nothing.
TEST_F(Help, ASavedLayoutComesBackAndAnOpenBookshelfShowsItsManuals)
{
    m_manager->WriteConfigString(wxT("Files/ExtraHelpFiles"), fwtest::BinaryDir() + "/formwrighter.htb");
    ASSERT_NE(nullptr, m_appModule->AddBookshelf());
    wxAuiManager& panes = m_manager->GetLayout().GetAuiManager();
    wxAuiPaneInfo& shelf = panes.GetPane(wxT("Bookshelf"));
    ASSERT_TRUE(shelf.IsOk());
    EXPECT_FALSE(shelf.IsShown()) << "made hidden";
    wxConfigBase* config = m_manager->GetConfig();
    ASSERT_NE(nullptr, config);

    // A layout without every pane of this version is not applied.
    config->Write("Windows/Perspective", wxString("layout2|name=Bookshelf;caption=Old;state=0|"));
    EXPECT_FALSE(m_appModule->ApplySavedLayout(*config));

    for (const bool open : {false, true})
    {
        SCOPED_TRACE(open ? "open" : "hidden");
        shelf.Show(open).Caption(wxT("Old caption"));
        wxString layout = panes.SavePerspective();
        shelf.Show(!open).Caption(_("Bookshelf"));
        panes.Update();
        // Every pane of this version, as a saved layout names them.
        for (const char* pane : {"Output", "Workspace", "Client Area"})
            if (layout.Find(wxString("name=") + pane + ";") == wxNOT_FOUND)
                layout += wxString("name=") + pane + ";state=0|";
        config->Write("Windows/Perspective", layout);
        EXPECT_TRUE(m_appModule->ApplySavedLayout(*config));
        EXPECT_EQ(open, panes.GetPane(wxT("Bookshelf")).IsShown());
        EXPECT_EQ(_("Bookshelf").ToStdString(), panes.GetPane(wxT("Bookshelf")).caption.ToStdString());
        EXPECT_EQ(open, m_appModule->GetHelpBooksAdded() > 0);
    }
    auto* window = wxDynamicCast(panes.GetPane(wxT("Bookshelf")).window, wxHtmlHelpWindowEnh);
    ASSERT_NE(nullptr, window);
    EXPECT_NE(wxNOT_FOUND, window->GetHtmlWindow()->GetOpenedPage().Find(wxT("index.htm")))
        << window->GetHtmlWindow()->GetOpenedPage();
}
}  // namespace
