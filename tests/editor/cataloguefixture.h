// Tests with the standard element catalogue behind the editor's windows,
// settings kept in memory and the application's custom control list:
// CatalogueTest for the palette and the dialogs, CatalogueWindowTest for the
// windows that list the kinds, whose project manager also answers the
// project tree's selection.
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
// Keeps the settings in memory, records the help topics asked for and
// answers the project tree's selection.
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

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new CatalogueManager;
        wxStringInputStream empty(wxEmptyString);
        m_manager->SetConfig(new wxFileConfig(empty));
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbSetElementCatalogue(&m_catalogue);
        wbSetCustomControlDefinitions(&m_definitions);
    }
    void TearDown() override
    {
        m_frame.reset();
        wbSetCustomControlDefinitions(nullptr);
        wbSetElementCatalogue(nullptr);
        delete m_manager;
    }

    wxFrame* Frame()
    {
        if (!m_frame)
            m_frame = std::make_unique<TestFrame>(NewManagedFrame(m_manager, wxSize(1000, 400)));
        return m_frame->frame;
    }
    // Definitions named "Custom0", "Custom1", ...
    void SetCustomControlCount(int count)
    {
        m_definitions.Clear();
        for (int i = 0; i < count; ++i)
            m_definitions.Add(new wbCustomControlDefinition(wxString::Format(wxT("Custom%d"), i)));
    }

    CatalogueManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
    wbCustomControlDefinitions m_definitions;
    std::unique_ptr<TestFrame> m_frame;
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
        m_frame = std::make_unique<TestFrame>(NewManagedFrame(m_manager, wxSize(400, 600)));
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
