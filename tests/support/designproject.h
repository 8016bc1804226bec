// A project of element documents as the designer keeps them: a project
// manager with the element document templates, a dialog element (or another
// root element) in a top-level document, child elements each with a document
// of their own, a design surface in a real frame for their live windows, the
// undo history of property changes, and saving and opening the project
// file again.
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
// The documents' own answers, and a design surface to build live windows on.
class DesignProjectServices : public wbDocumentModelServices
{
public:
    DesignProjectServices()
    {
        m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(800, 600));
        m_canvas = new wxPanel(m_frame, wxID_ANY);
    }
    ~DesignProjectServices() override { m_frame->Destroy(); }

    wxWindow* GetDesignPanel(pmDocument* document) override { return document ? m_canvas : nullptr; }
    wxWindow* GetDesignContentWindow(pmDocument* document) override { return document ? m_content : nullptr; }
    void SetDesignContentWindow(pmDocument*, wxWindow* window) override { m_content = window; }

    wxFrame* m_frame = nullptr;
    wxPanel* m_canvas = nullptr;
    wxWindow* m_content = nullptr;
};

class DesignProjectTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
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
            CloseProject(project);
        pmModule::CleanUpModules();
        delete m_manager;
        wbSetModelServices(nullptr);
    }

    pmProject* MakeProject(const wxString& name = wxT("design.fwp"))
    {
        pmProject* project = m_manager->NewProject(m_dir.File(name), false);
        EXPECT_NE(project, nullptr);
        return project;
    }
    // A top-level document holding an element of the named class (a dialog
    // element by default) with the given class name; m_top is this document.
    wbDialogDocument* AddTopLevel(pmProject* project, const wxString& className,
                                  const wxString& elementClass = wxT("wbDialogProxy"))
    {
        auto* element = dynamic_cast<wbProxy*>(wxCreateDynamicObject(elementClass));
        EXPECT_NE(element, nullptr) << elementClass;
        if (!element)
            return nullptr;
        auto* document = new wbDialogDocument(className);
        document->SetProject(project);
        element->InitialiseElement(nullptr);
        element->SetPropertyString(wxT("Class"), className);
        document->SetElement(element);
        document->InitialiseDocument();
        project->GetRootDocument()->AddChild(document);
        m_top = document;
        return document;
    }
    // An element made from its class name, as a loaded project makes it,
    // put under the parent element and given its own document.
    wbProxy* AddElement(wbProxy* parent, const wxString& className)
    {
        auto* element = dynamic_cast<wbProxy*>(wxCreateDynamicObject(className));
        EXPECT_NE(element, nullptr) << className;
        if (!element)
            return nullptr;
        element->InitialiseElement(parent);
        parent->AddChild(element);
        wbDialogDocument* parentDocument = GetElementDocument(parent);
        wbDialogControlDocument* document = parentDocument->GetTopDialogDocument()->CreateElementDocument(element);
        parentDocument->AddChild(document);
        return element;
    }
    wbProxy* Root() const { return m_top ? m_top->GetElement() : nullptr; }
    wbProxy* Find(const wxString& idName) const { return Root() ? Root()->FindProxyByIdName(idName) : nullptr; }

    bool Save(pmProject* project)
    {
        project->SetModified(true);
        return project->SaveWithRetry(project->GetFilename());
    }
    // Closes the project without questions and opens its file again.
    pmProject* Reopen(pmProject* project)
    {
        const wxString path = project->GetFilename();
        CloseProject(project);
        return m_manager->OpenProject(path, false);
    }
    // Saves the project, closes it and opens its file again; m_top becomes
    // the design of the opened project.
    pmProject* SaveAndReopen(pmProject* project)
    {
        if (Root())
            Root()->DestroyLiveWindows();
        EXPECT_TRUE(Save(project));
        m_top = nullptr;
        project = Reopen(project);
        EXPECT_NE(project, nullptr);
        if (!project)
            return nullptr;
        m_top = FirstTopLevel(project);
        EXPECT_NE(m_top, nullptr);
        return m_top ? project : nullptr;
    }
    static wbDialogDocument* FirstTopLevel(pmProject* project)
    {
        for (pmDocument* d : project->GetRootDocument()->GetChildren())
            if (auto* document = wxDynamicCast(d, wbDialogDocument))
                return document;
        return nullptr;
    }
    static void CloseProject(pmProject* project)
    {
        for (pmDocument* d : project->GetRootDocument()->GetChildren())
            if (auto* document = wxDynamicCast(d, wbDialogDocument))
                if (document->GetElement())
                    document->GetElement()->DestroyLiveWindows();
        project->SetModified(false);
        delete project;
    }

    TempDir m_dir;
    DesignProjectServices m_services;
    pmProjectManager* m_manager = nullptr;
    wbDialogDocument* m_top = nullptr;
};
}  // namespace fwtest
