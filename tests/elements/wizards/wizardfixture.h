// A wizard or property-sheet design in its own element document, with the
// project settings the generators read, its files in a temporary folder.
#pragma once

#include <gtest/gtest.h>

#include <wx/image.h>

#include "codegen/generationstate.h"
#include "framework/project.h"
#include "elements/wizards/propertysheetproxy.h"
#include "elements/wizards/wizardpageproxy.h"
#include "elements/wizards/wizardproxy.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "support/designfixture.h"
#include "support/designservices.h"
#include "support/filesupport.h"
#include "support/testsupport.h"

namespace fwtest
{
class TopLevelDesignTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        wbGenerationState::Get().Reset();
        m_data.m_sourceEncoding = wxT("utf-8");
        m_data.m_targetWxVersion = wxT("<Any>");
        m_services.m_projectData = &m_data;
    }
    void TearDown() override
    {
        if (m_document)
        {
            m_root->DestroyLiveWindows();
            DeleteDocumentTree(m_document);
        }
        delete m_project;
        wbGenerationState::Get().Reset();
    }

    // The design's root, of the named element class, in a document of its
    // own; its files are named after the class.
    template <class T>
    T* MakeRoot(const wxString& elementClass, const wxString& className)
    {
        m_document = new wbDialogDocument(className);
        // Pictures are files of the design's project, named relative to its
        // folder.
        m_project = new pmProject(pmGetProjectManager(), false);
        m_project->SetFilename(m_dir.File(wxT("design.fwp")));
        m_document->SetProject(m_project);
        auto* root = dynamic_cast<T*>(MakeElement(elementClass, nullptr));
        EXPECT_NE(root, nullptr);
        m_root = root;
        m_document->SetElement(root);
        root->SetPropertyString(wxT("Class"), className);
        const wxString base = className.Lower();
        root->SetPropertyString(wxT("Implementation filename"), m_dir.File(base + wxT(".cpp")));
        root->SetPropertyString(wxT("Header filename"), m_dir.File(base + wxT(".h")));
        root->SetPropertyString(wxT("XRC filename"), m_dir.File(base + wxT(".xrc")));
        return root;
    }
    wbProxy* Add(const wxString& elementClass, wbProxy* parent, const wxString& className = wxEmptyString)
    {
        wbProxy* element = MakeElement(elementClass, parent);
        if (element && !className.empty())
            element->SetPropertyString(wxT("Class"), className);
        return element;
    }
    // A PNG picture of that size in the project's folder; its name as
    // image properties give it.
    wxString WritePicture(const wxString& name, int width, int height)
    {
        wxImage image(width, height);
        image.SetRGB(wxRect(0, 0, width, height), 40, 120, 200);
        EXPECT_TRUE(image.SaveFile(m_dir.File(name), wxBITMAP_TYPE_PNG));
        return name;
    }
    // A program's main text with the project's folder for "@FOLDER@": the
    // generated code finds the pictures relative to it.
    std::string InFolder(const std::string& main) const
    {
        std::string text = main;
        const std::string folder = std::string(m_dir.Path().utf8_str());
        for (size_t at = text.find("@FOLDER@"); at != std::string::npos; at = text.find("@FOLDER@"))
            text.replace(at, 8, folder);
        return text;
    }
    bool Save()
    {
        m_document->CreateAllElementDocuments();
        m_document->SetModified(true);
        return m_document->Save();
    }
    std::string Read(const wxString& suffix) const
    {
        return ReadBytes(m_dir.File(m_root->GetPropertyString(wxT("Class")).Lower() + suffix));
    }
    // The saved class files and a program's start for the shared main.
    std::vector<SourceFile> Files(const std::string& main) const
    {
        const std::string base = std::string(m_root->GetPropertyString(wxT("Class")).Lower().utf8_str());
        return {{base + ".h", Read(wxT(".h"))},
                {base + ".cpp", Read(wxT(".cpp"))},
                {"main.cpp", InFolder(main)},
                TestProgramMain()};
    }

    TempDir m_dir;
    DesignServices m_services;
    wbDialogModuleClientData m_data;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_document = nullptr;
    wbProxy* m_root = nullptr;
};
}  // namespace fwtest
