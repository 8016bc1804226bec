// A real project of element documents for element tests: a project manager
// with the element document templates, the document-backed model services
// with a design surface in a frame, designs built element by element (each
// element in a document of its own, as the editor makes them), and the
// project saved and opened again from its file.
#pragma once

#include <gtest/gtest.h>

#include <wx/frame.h>
#include <wx/panel.h>

#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/identifiers.h"
#include "model/proxy.h"
#include "support/testsupport.h"

namespace fwtest
{
// The document-backed services with a design surface to build on.
class SurfaceModelServices : public wbDocumentModelServices
{
public:
    wxWindow* GetDesignPanel(pmDocument* document) override { return document ? m_canvas : nullptr; }
    wxWindow* GetDesignContentWindow(pmDocument* document) override { return document ? m_content : nullptr; }
    void SetDesignContentWindow(pmDocument*, wxWindow* window) override { m_content = window; }

    wxWindow* m_canvas = nullptr;
    wxWindow* m_content = nullptr;
};

class ElementProjectTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(800, 600));
        m_services.m_canvas = new wxPanel(m_frame);
        m_manager = new pmProjectManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
        wbRegisterDialogTemplates();
        wbSetModelServices(&m_services);
    }
    void TearDown() override
    {
        ScriptedAnswerer discard({}, wxNO);
        for (pmProject* project : pmProjectList(m_manager->GetProjects()))
            Close(project);
        pmModule::CleanUpModules();
        delete m_manager;
        wbSetModelServices(nullptr);
        m_frame->Destroy();
    }

    // A new project in the temporary folder with one design whose root
    // element is of the given class; m_top is its document.
    pmProject* NewDesign(const wxString& rootClass, const wxString& className,
                         const wxString& fileName = wxT("design.fwp"))
    {
        pmProject* project = m_manager->NewProject(m_dir.File(fileName), false);
        EXPECT_NE(project, nullptr);
        if (!project)
            return nullptr;
        m_top = new wbDialogDocument(className);
        m_top->SetProject(project);
        auto* root = dynamic_cast<wbProxy*>(wxCreateDynamicObject(rootClass));
        EXPECT_NE(root, nullptr) << rootClass;
        root->InitialiseElement(nullptr);
        root->SetPropertyString(wxT("Class"), className);
        m_top->SetElement(root);
        m_top->InitialiseDocument();
        project->GetRootDocument()->AddChild(m_top);
        return project;
    }
    // An element made by its class name, initialised for the element of the
    // parent document, placed under it and given a document of its own.
    wbProxy* Add(wbDialogDocument* parentDocument, const wxString& className)
    {
        auto* element = dynamic_cast<wbProxy*>(wxCreateDynamicObject(className));
        EXPECT_NE(element, nullptr) << className;
        if (!element)
            return nullptr;
        wbProxy* parent = parentDocument->GetElement();
        element->InitialiseElement(parent);
        parent->AddChild(element);
        parentDocument->AddChild(m_top->CreateElementDocument(element));
        return element;
    }
    wbProxy* Root() const { return m_top ? m_top->GetElement() : nullptr; }
    wbProxy* Find(const wxString& idName) const { return Root() ? Root()->FindProxyByIdName(idName) : nullptr; }

    // Saves the project, closes it and opens its file again; m_top becomes
    // the design of the opened project.
    pmProject* SaveAndReopen(pmProject* project)
    {
        if (Root())
            Root()->DestroyLiveWindows();
        const wxString path = project->GetFilename();
        project->SetModified(true);
        EXPECT_TRUE(project->SaveWithRetry(path));
        Close(project);
        m_top = nullptr;
        project = m_manager->OpenProject(path, false);
        EXPECT_NE(project, nullptr);
        if (!project)
            return nullptr;
        for (pmDocument* document : project->GetRootDocument()->GetChildren())
            if (auto* design = wxDynamicCast(document, wbDialogDocument))
                m_top = design;
        EXPECT_NE(m_top, nullptr);
        return m_top ? project : nullptr;
    }
    static void Close(pmProject* project)
    {
        project->SetModified(false);
        delete project;
    }

    TempDir m_dir;
    SurfaceModelServices m_services;
    wxFrame* m_frame = nullptr;
    pmProjectManager* m_manager = nullptr;
    wbDialogDocument* m_top = nullptr;
};
}  // namespace fwtest
