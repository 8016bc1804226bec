// A project manager that records what the framework's dialogs ask of it,
// and a fixture that installs it as the single manager.
#pragma once

#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/dialog.h>

#include <vector>

#include "framework/document.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/managersupport.h"
#include "support/testsupport.h"

namespace fwtest
{

class DialogRecordingManager : public pmProjectManager
{
public:
    struct NewDocumentCall
    {
        wxString title;
        wxClassInfo* documentClass;
        pmDocument* parent;
        wxString argument;
        wxString description;
        pmDocument* made;
    };

    // The project tree's selection, as the dialogs see it.
    pmDocument* GetSelectedObject(int kind = 0) override { return m_selected; }

    bool ShowHelp(const wxString& topic, wxWindow* window) override
    {
        m_helpTopics.push_back(topic);
        return true;
    }

    pmDocument* CreateNewDocumentOfClass(const wxString& title, wxClassInfo* documentClass,
                                         pmDocument* parent, const wxString& argument,
                                         const wxString& description) override
    {
        pmDocument* made = wxDynamicCast(documentClass->CreateObject(), pmDocument);
        if (made)
        {
            made->SetTitle(title);
            made->SetProject(parent->GetProject());
            parent->AddChild(made);
        }
        m_newDocuments.push_back({title, documentClass, parent, argument, description, made});
        return made;
    }

    pmDocument* m_selected = nullptr;
    std::vector<wxString> m_helpTopics;
    std::vector<NewDocumentCall> m_newDocuments;
};

class DialogsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new DialogRecordingManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
    }
    void TearDown() override { DeleteProjectManager(m_manager); }

    pmProject* MakeProject(const wxString& name = wxT("demo.fwp"))
    {
        pmProject* project = m_manager->NewProject(m_dir.File(name), false);
        EXPECT_NE(project, nullptr);
        return project;
    }

    TempDir m_dir;
    DialogRecordingManager* m_manager = nullptr;
};

// Presses a dialog's button as a click would: the button's own event,
// sent to the button.
inline void PressButton(wxWindow* dialog, int id)
{
    wxButton* button = wxDynamicCast(dialog->FindWindow(id), wxButton);
    ASSERT_NE(button, nullptr) << id;
    wxCommandEvent event(wxEVT_BUTTON, id);
    event.SetEventObject(button);
    button->HandleWindowEvent(event);
}

}  // namespace fwtest
