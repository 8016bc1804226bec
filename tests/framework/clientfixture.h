// Views and a project manager for tests of the client area and the view
// containers: the manager records what the panes ask of it and shows and
// closes views in the slots the way the application's manager does.
#pragma once

#include <gtest/gtest.h>

#include <wx/gdicmn.h>
#include <wx/mousestate.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/projectmanager.h"
#include "framework/view.h"
#include "support/uisupport.h"

class wxFrame;
class wxWindow;
class pmContainerWindow;
class pmHeaderWindow;
class pmMultiDocumentContainerWindow;
class pmViewContainerWindow;

namespace fwtest
{

class NoteDocument;

// A view whose main window is a view container with a text control and a
// title header.
class ContainerView : public pmView
{
public:
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    bool Activate() override;
    bool RenameDocument(const wxString& newTitle) override;
    void SetFocus() override { ++m_focusCount; }

    pmViewContainerWindow* GetContainerWindow() const;
    pmHeaderWindow* GetHeader() const;

    std::vector<wxString> m_renames;   // every title asked for
    bool m_refuseRename = false;
    int m_focusCount = 0;
    int m_windowsCreated = 0;

private:
    wxDECLARE_DYNAMIC_CLASS(ContainerView);
};

// A second view class, for what is kept per class.
class OtherView : public ContainerView
{
    wxDECLARE_DYNAMIC_CLASS(OtherView);
};

// Records the calls the panes make and moves views between slots.
class ClientTestManager : public pmProjectManager
{
public:
    struct Call
    {
        std::string name;
        pmDocument* document;
        wxRect rect;
    };

    pmView* UndockDocument(pmDocument* document, const wxRect* rect) override;
    pmView* DockDocument(pmDocument* document) override;
    bool CanUndock(pmView* view) override { return m_canUndock && pmProjectManager::CanUndock(view); }
    // Ends the view's edit, unlinks it, deletes it with its windows unless
    // they are kept, and in multi-document mode removes its slot.
    bool CloseView(pmDocument* document, wxWindow* clientArea, bool keep = false,
                   bool closeFrame = true, bool hideWindow = true) override;
    // Shows the document in its slot, or in the slot the client area's
    // mode gives a document without a view (a view of the document's
    // class there is reused), adding its tab for a new slot.
    bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select = true,
                      pmDocument* subDocument = nullptr) override;

    // The application's name and the document's title, so that the tests
    // see which document a slot shows.
    wxString GetFrameTitle(pmDocument* document) override;
    // The names of the calls, in order.
    std::vector<std::string> Names() const;

    std::vector<Call> m_calls;
    bool m_canUndock = true;
    // The class of the views ShowDocument makes.
    wxClassInfo* m_viewClass = nullptr;
};

// A shown frame and a manager installed as the single one; removed at the
// end of the test.
class ClientTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A note that belongs to no project.
    NoteDocument* MakeNote(const wxString& title);
    // Sends a mouse event of the type to the window at the position.
    static void SendMouse(wxWindow* window, wxEventType type, const wxPoint& position,
                          bool leftDown);
    // A press at one point and a release at another, with a motion between.
    static void ClickOrDrag(wxWindow* window, const wxPoint& press, const wxPoint& release);

    std::unique_ptr<TestFrame> m_frame;
    ClientTestManager* m_manager = nullptr;
    std::vector<std::unique_ptr<NoteDocument>> m_notes;
};

}  // namespace fwtest
