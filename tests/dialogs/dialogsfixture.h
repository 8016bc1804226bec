// A project manager with its own settings file, the element catalogue and
// new-project defaults the test sets, for the dialogs that create projects
// and windows.
#pragma once

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/frame.h>

#include <map>

#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "support/managersupport.h"
#include "support/testsupport.h"
#include "toolkit/elementdescriptions.h"
#include "toolkit/toolkit.h"

namespace fwtest
{
// Answers the defaults for new projects from a table.
class DefaultsServices : public wbModelServices
{
public:
    wxString GetGlobalDefault(const wxString& name) override
    {
        auto found = m_defaults.find(name);
        return found == m_defaults.end() ? wxString() : found->second;
    }
    std::map<wxString, wxString> m_defaults;
};

// Remembers the help topics asked for instead of showing them.
class HelpRecordingManager : public pmProjectManager
{
public:
    bool ShowHelp(const wxString& topic, wxWindow* window) override
    {
        m_topics.Add(topic);
        return true;
    }
    wxArrayString m_topics;
};

class DialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new HelpRecordingManager;
        ASSERT_TRUE(m_manager->Initialize(m_dir.Path()));
        m_manager->SetConfig(m_dir.SettingsFile(wxT("settings.cnf")), true);
        // The element classes, a layer above the dialogs, declare the
        // standard kinds; these few stand for them (the tool bar among the
        // base classes a top-level class may take, the wizard page not).
        wbRegisterElementKinds(wxT("wbButtonProxy"), {wbElementKind(wbKIND_BUTTON, "Buttons", 10, "wxButton")});
        wbRegisterElementKinds(wxT("wbPanelProxy"), {wbElementKind(wbKIND_CHILD_PANEL, "Containers", 10, "wxPanel")});
        wbRegisterElementKinds(wxT("wbWizardPageProxy"), {wbElementKind(wbKIND_WIZARD_PAGE, "Containers", 70, "wxWizardPage")});
        wbRegisterElementKinds(wxT("wbNotebookProxy"), {wbElementKind(wbKIND_NOTEBOOK, "Books", 10, "wxNotebook")});
        wbRegisterElementKinds(wxT("wbGridProxy"), {wbElementKind(wbKIND_GRID, "Advanced", 40, "wxGrid")});
        wbRegisterElementKinds(wxT("wbToolBarProxy"), {wbElementKind(wbKIND_TOOL_BAR, "Toolbar", 10, "wxToolBar")});
        // The top-level kinds with the base classes a new design may take;
        // the top-level class is the toolkit's own.
        wbStandardToolkit::RegisterCatalogueKinds();
        wbRegisterElementKinds(wxT("wbDialogProxy"),
                               {wbElementKind(wbKIND_DIALOG, "Managed Windows", 10, "wxDialog").BaseClasses("wxDialog|wxPanel"),
                                wbElementKind(wbKIND_PANEL).BaseClasses("wxDialog|wxPanel")});
        wbRegisterElementKinds(wxT("wbFrameProxy"),
                               {wbElementKind(wbKIND_FRAME, "Managed Windows", 20, "wxFrame")
                                    .BaseClasses("wxFrame|wxMDIParentFrame|wxMDIChildFrame|wxDocParentFrame|"
                                                 "wxDocChildFrame|wxDocMDIParentFrame|wxDocMDIChildFrame|"
                                                 "wxAuiMDIParentFrame|wxAuiMDIChildFrame")});
        wbRegisterElementKinds(wxT("wbWizardProxy"),
                               {wbElementKind(wbKIND_WIZARD, "Managed Windows", 30, "wxWizard").BaseClasses("wxWizard")});
        wbRegisterElementKinds(wxT("wbPropertySheetDialogProxy"),
                               {wbElementKind(wbKIND_PROPERTY_SHEET, "Managed Windows", 40, "wxPropertySheetDialog")
                                    .BaseClasses("wxPropertySheetDialog")});
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbSetElementCatalogue(&m_catalogue);
        wbSetModelServices(&m_services);
        // The dialogs find their manager through the frame they open over.
        auto* frame = new pmFrame(nullptr, wxID_ANY, wxT("parent"));
        frame->SetProjectManager(m_manager);
        m_frame = frame;
    }
    void TearDown() override
    {
        m_frame->Destroy();
        wbSetModelServices(nullptr);
        wbSetElementCatalogue(nullptr);
        DeleteProjectManager(m_manager);
    }

    TempDir m_dir;
    HelpRecordingManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
    DefaultsServices m_services;
    wxFrame* m_frame = nullptr;
};
}  // namespace fwtest
