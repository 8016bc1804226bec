// A project manager with the nine compiler kinds registered as the
// application registers them, and helpers for configurations.
#pragma once

#include <gtest/gtest.h>

#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/managersupport.h"
#include "support/testsupport.h"

namespace buildtest
{

// The kinds in registration order: name and the type name the project
// file stores.
struct Kind
{
    const char* name;
    const char* typeName;
};
const Kind kKinds[] = {
    {"", "config-data-document"},
    {"GCC", "gcc-config-data-document"},
    {"MinGW", "mingw-config-data-document"},
    {"Cygwin", "cygwin-config-data-document"},
    {"VC++", "vc-config-data-document"},
    {"VC++ Project", "vc-project-config-data-document"},
    {"BC++", "bcc-config-data-document"},
    {"DMC++", "dmc-config-data-document"},
    {"Watcom C++", "openwatcom-config-data-document"},
};

class ConfigTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new pmProjectManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
        for (const Kind& kind : kKinds)
            m_manager->AddTemplate(wbMakeConfigTemplate(kind.typeName, kind.name, m_manager));
    }
    void TearDown() override { fwtest::DeleteProjectManager(m_manager); }

    // A configuration of the kind, as the loader or a dialog makes it.
    static wbConfigDataDocument* NewConfiguration(const wxString& kind, const wxString& title = wxT("C"))
    {
        wbConfigDataTemplate* kindTemplate = wbConfigDataTemplate::FindTemplate(kind);
        if (!kindTemplate)
            return nullptr;
        auto* configuration = wxDynamicCast(kindTemplate->CreateDocument(), wbConfigDataDocument);
        if (configuration)
            configuration->SetTitle(title);
        return configuration;
    }

    pmProjectManager* m_manager = nullptr;
    fwtest::TempDir m_dir;
};

}  // namespace buildtest
