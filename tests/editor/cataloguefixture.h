// The windows that list the catalogue's kinds: the standard catalogue and a
// list of custom controls registered as the application registers them,
// and a project manager that keeps the settings in memory, records the
// help topics asked for and answers the project tree's selection.
#pragma once

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/frame.h>
#include <wx/sstream.h>

#include <memory>
#include <vector>

#include "custom/customcontrols.h"
#include "framework/projectmanager.h"
#include "support/managersupport.h"
#include "support/uisupport.h"
#include "toolkit/elementdescriptions.h"

namespace fwtest
{

class CatalogueManager : public pmProjectManager
{
public:
    pmDocument* GetSelectedObject(int kind = 0) override { return selected; }
    bool ShowHelp(const wxString& topic, wxWindow* window) override
    {
        helpTopics.push_back(topic);
        helpParents.push_back(window);
        return true;
    }

    pmDocument* selected = nullptr;
    std::vector<wxString> helpTopics;
    std::vector<wxWindow*> helpParents;
};

class CatalogueWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbSetElementCatalogue(&m_catalogue);
        wbSetCustomControlDefinitions(&m_customControls);
        m_manager = new CatalogueManager;
        wxStringInputStream empty(wxEmptyString);
        m_manager->SetConfig(new wxFileConfig(empty));
        m_frame = std::make_unique<TestFrame>(wxSize(400, 600));
    }
    void TearDown() override
    {
        m_frame.reset();
        DeleteProjectManager(m_manager);
        wbSetCustomControlDefinitions(nullptr);
        wbSetElementCatalogue(nullptr);
    }

    // Replaces the custom control list by definitions of these names.
    void SetCustomControls(const std::vector<wxString>& names)
    {
        m_customControls.Clear();
        for (const wxString& name : names)
            m_customControls.Add(new wbCustomControlDefinition(name));
    }

    wbElementDescriptions m_catalogue;
    wbCustomControlDefinitions m_customControls;
    CatalogueManager* m_manager = nullptr;
    std::unique_ptr<TestFrame> m_frame;
};

}  // namespace fwtest
