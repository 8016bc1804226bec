// A project manager that records what the workspace's panes ask of it, and
// a fixture with a frame for the panes.
#pragma once

#include "fwfixture.h"
#include "support/uisupport.h"

#include <wx/bitmap.h>
#include <wx/cshelp.h>
#include <wx/frame.h>
#include <wx/icon.h>

#include <memory>

namespace fwtest
{

class RecordingManager : public pmProjectManager
{
public:
    struct Selection
    {
        pmDocument* document;
        bool selectInTree;
        pmDocument* subDocument;
    };
    // A cut or paste with the move flag as it was during the call.
    struct Move
    {
        std::string operation;   // "cut" or "paste"
        pmDocument* document;    // the cut document, or the paste's parent
        pmDocument* before;
        bool moveFlag;
    };

    bool GoToDocument(pmDocument* document, bool selectInTree, pmDocument* subDocument) override
    {
        selections.push_back({document, selectInTree, subDocument});
        return selectResult;
    }
    void OnCurrentProjectChanged(pmProject* project) override { projectChanges.push_back(project); }
    bool CutDocument(pmDocument* document) override
    {
        moves.push_back({"cut", document, nullptr, GetKeepClipboardFiles()});
        return pmProjectManager::CutDocument(document);
    }
    pmDocument* PasteDocument(pmDocument* parent, pmDocument* before) override
    {
        moves.push_back({"paste", parent, before, GetKeepClipboardFiles()});
        return pmProjectManager::PasteDocument(parent, before);
    }
    bool SearchDocuments(const wxString& text) override
    {
        searches.push_back(text);
        return true;
    }
    bool ActivateTreeItem(pmSearchData* record) override
    {
        activated.push_back(record);
        return true;
    }
    wxWindow* GetClientArea(wxWindow* window) override { return clientArea; }

    bool selectResult = true;
    wxWindow* clientArea = nullptr;
    std::vector<Selection> selections;
    std::vector<pmProject*> projectChanges;
    std::vector<Move> moves;
    std::vector<wxString> searches;
    std::vector<pmSearchData*> activated;
};

class WorkspaceTest : public FrameworkTest
{
protected:
    pmProjectManager* NewManager() override { return new RecordingManager; }
    RecordingManager* Manager() { return static_cast<RecordingManager*>(m_manager); }

    void SetUp() override
    {
        FrameworkTest::SetUp();
        // Items show icon 0 when their own is not registered, as the
        // application's list always has it.
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(16, 16));
        m_manager->AddIcon(wxT("toplevel"), icon);
        // Context help is kept only where a provider is installed.
        m_previousHelp = wxHelpProvider::Set(new wxSimpleHelpProvider);
        m_frame.reset(new TestFrame(wxSize(500, 400)));
    }
    void TearDown() override
    {
        // The panes go before the manager whose icons and pointers they use.
        m_frame->frame->DestroyChildren();
        m_frame.reset();
        delete wxHelpProvider::Set(m_previousHelp);
        FrameworkTest::TearDown();
    }
    wxFrame* Frame() { return m_frame->frame; }

    std::unique_ptr<TestFrame> m_frame;
    wxHelpProvider* m_previousHelp = nullptr;
};

}  // namespace fwtest
