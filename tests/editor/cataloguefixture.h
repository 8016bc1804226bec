// A test with the standard element catalogue behind the editor's windows,
// settings from an in-memory file, and the application's custom control
// list.
#pragma once

#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/sstream.h>

#include <memory>
#include <vector>

#include "custom/customcontrols.h"
#include "editor/editorservices.h"
#include "framework/projectmanager.h"
#include "support/uisupport.h"
#include "toolkit/elementdescriptions.h"

namespace fwtest
{
class CatalogueServices : public wbEditorServices
{
public:
    wbElementDescriptions* GetElementCatalogue() override { return catalogue; }
    wbElementDescriptions* catalogue = nullptr;
};

// Records the help topics asked for.
class HelpRecordingManager : public pmProjectManager
{
public:
    bool ShowHelp(const wxString& topic, wxWindow*) override
    {
        topics.push_back(topic);
        return true;
    }
    std::vector<wxString> topics;
};

class CatalogueTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new HelpRecordingManager;
        wxStringInputStream empty(wxEmptyString);
        m_manager->SetConfig(new wxFileConfig(empty));
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        m_services.catalogue = &m_catalogue;
        wbSetEditorServices(&m_services);
        wbSetCustomControlDefinitions(&m_definitions);
    }
    void TearDown() override
    {
        m_frame.reset();
        wbSetCustomControlDefinitions(nullptr);
        wbSetEditorServices(nullptr);
        delete m_manager;
    }

    wxFrame* Frame()
    {
        if (!m_frame)
            m_frame = std::make_unique<TestFrame>(wxSize(1000, 400));
        return m_frame->frame;
    }
    // Definitions named "Custom0", "Custom1", ...
    void SetCustomControlCount(int count)
    {
        m_definitions.Clear();
        for (int i = 0; i < count; ++i)
            m_definitions.Add(new wbCustomControlDefinition(wxString::Format(wxT("Custom%d"), i)));
    }

    HelpRecordingManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
    CatalogueServices m_services;
    wbCustomControlDefinitions m_definitions;
    std::unique_ptr<TestFrame> m_frame;
};
}  // namespace fwtest
