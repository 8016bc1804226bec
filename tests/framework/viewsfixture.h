// Documents shown in their real views: a project with the note and folder
// kinds registered as the application registers them, and a client area in
// a shown frame that the manager shows and closes views in.
#pragma once

#include <wx/frame.h>

#include <memory>

#include "framework/clientarea.h"
#include "framework/folderview.h"
#include "framework/notes/notedocuments.h"
#include "framework/notes/noteviews.h"
#include "framework/viewcontainer.h"
#include "fwfixture.h"
#include "support/uisupport.h"

namespace fwtest
{

// The test frame is a plain frame: the manager finds its client area here.
class ViewsManager : public pmProjectManager
{
public:
    wxWindow* GetClientArea(wxWindow* window) override
    {
        return window && window == m_frame ? m_area : pmProjectManager::GetClientArea(window);
    }

    wxFrame* m_frame = nullptr;
    wxWindow* m_area = nullptr;
};

// Answers file dialogs with one path and keeps what they asked.
class FileChoice : public ScriptedAnswerer
{
public:
    explicit FileChoice(const wxString& path) : m_path(path) {}
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString& wildcard) override
    {
        m_message = message;
        m_folder = folder;
        m_file = file;
        m_wildcard = wildcard;
        return m_path;
    }

    wxString m_path, m_message, m_folder, m_file, m_wildcard;
};

class ViewsTest : public FrameworkTest
{
protected:
    pmProjectManager* NewManager() override { return m_views = new ViewsManager; }

    void SetUp() override
    {
        FrameworkTest::SetUp();
        for (wxClassInfo* kind : {wxCLASSINFO(pmHTMLDocument), wxCLASSINFO(pmTextNoteDocument),
                                  wxCLASSINFO(pmShortcutDocument)})
        {
            pmDocument* probe = static_cast<pmDocument*>(kind->CreateObject());
            m_manager->AddTemplate(new pmDocumentTemplate(kind, pmGetNoteViewClass(kind),
                                                          kind->GetClassName(),
                                                          probe->GetTypeName()));
            delete probe;
        }
        m_folderTemplate = new pmHTMLFolderTemplate(
            wxCLASSINFO(pmHTMLFolderDocument), pmGetNoteViewClass(wxCLASSINFO(pmHTMLFolderDocument)),
            wxT("Folder"), pmHTMLFolderDocument::sm_typeName);
        m_manager->AddTemplate(m_folderTemplate);

        m_frame = std::make_unique<TestFrame>(wxSize(600, 400));
        m_area = new pmMultiDocumentContainerWindow(false, m_frame->frame, wxID_ANY);
        m_frame->frame->Show();
        m_frame->frame->SendSizeEvent();
        m_views->m_frame = m_frame->frame;
        m_views->m_area = m_area;
        m_manager->GetViews().SetCurrentFrame(m_frame->frame);
        m_project = MakeProject();
    }

    void TearDown() override
    {
        m_manager->CloseAllViews();
        m_frame.reset();
        FrameworkTest::TearDown();
    }

    // A new document of the kind under the parent (the project's root
    // when none), put into the project as the user's new-document command
    // does.
    template <class T>
    T* AddNew(const wxString& title, pmDocument* parent = nullptr)
    {
        T* document = new T(title);
        (parent ? parent : m_project->GetRootDocument())->AddChild(document);
        document->SetProject(m_project);
        EXPECT_TRUE(document->OnNewDocument());
        return document;
    }

    bool Show(pmDocument* document) { return m_manager->ShowDocument(document, m_area); }
    bool Close(pmDocument* document) { return m_manager->CloseView(document, m_area); }

    template <class V>
    V* ViewOf(pmDocument* document) const
    {
        return document ? wxDynamicCast(document->GetView(), V) : nullptr;
    }

    static pmViewContainerWindow* ContainerOf(pmView* view)
    {
        return view ? wxDynamicCast(view->GetViewWindow(), pmViewContainerWindow) : nullptr;
    }

    ViewsManager* m_views = nullptr;
    pmHTMLFolderTemplate* m_folderTemplate = nullptr;
    std::unique_ptr<TestFrame> m_frame;
    pmMultiDocumentContainerWindow* m_area = nullptr;
    pmProject* m_project = nullptr;
};

}  // namespace fwtest
