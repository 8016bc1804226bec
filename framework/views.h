// The frames and the views shown in them: which frame the commands act
// on, the open views, showing, closing, undocking and docking documents,
// and the frames' layout.
#pragma once

#include <memory>
#include <vector>

class pmDocument;
class pmFrame;
class pmFrameLayout;
class pmProjectManager;
class pmView;
class wxFrame;
class wxRect;
class wxString;
class wxWindow;

// Owned by the project manager (GetViews()). Its operations do the work of
// the manager's operations of the same names; where one of them needs
// another operation of the manager, it asks the manager, so that an
// application's override is the one that runs.
class pmViews
{
public:
    explicit pmViews(pmProjectManager& manager);
    ~pmViews();
    pmViews(const pmViews&) = delete;
    pmViews& operator=(const pmViews&) = delete;

    // Frames.
    wxFrame* GetCurrentFrame();
    // Makes frame the one the commands act on; null gives the choice back
    // to the application's top window.
    void SetCurrentFrame(wxFrame* frame) { m_currentFrameOverride = frame; }
    wxFrame* FindTopLevelFrame();
    pmFrame* GetMainFrame();
    wxWindow* GetClientArea(wxWindow* window);
    wxWindow* GetMainClientArea();
    wxWindow* GetCurrentContainer();
    void SetStatusText(const wxString& text);
    pmFrameLayout& GetLayout() { return *m_layout; }
    const pmFrameLayout& GetLayout() const { return *m_layout; }
    // Gives the manager an application's own layout (owned).
    void SetLayout(pmFrameLayout* layout);

    // Views.
    void AddView(pmView* view);
    void RemoveView(pmView* view);
    const std::vector<pmView*>& GetOpenViews() const { return m_openViews; }
    bool OpenDocument(pmDocument* document, bool select, pmDocument* subDocument);
    bool ShowDocument(pmDocument* document, wxWindow* clientArea, bool select,
                      pmDocument* subDocument);
    bool GoToDocument(pmDocument* document, bool select, pmDocument* subDocument);
    bool CloseView(pmDocument* document, wxWindow* clientArea, bool keepView, bool closeFrame,
                   bool hideWindow);
    bool CloseAllViews();
    wxString GetFrameTitle(pmDocument* document);
    pmView* UndockDocument(pmDocument* document, const wxRect* rect);
    pmView* DockDocument(pmDocument* document);
    bool CanUndock(pmView* view);
    // Whether frame titles are rewritten as documents are shown.
    bool GetUpdateFrameTitles() const { return m_updateFrameTitles; }
    void SetUpdateFrameTitles(bool update) { m_updateFrameTitles = update; }
    void UpdateTitles();
    void RefreshAllViews();
    void ApplyDocToolBarSetting();

    // The client area's mode: a slot of its own for each top-level
    // document (true) or one slot for all.
    bool GetMultiDocumentMode() const { return m_multiDocumentMode; }
    // Stores the mode and switches the current frame's client area.
    void SetMultiDocumentMode(bool mode);
    // Only stores the mode, as the settings are read.
    void StoreMultiDocumentMode(bool mode) { m_multiDocumentMode = mode; }

private:
    pmProjectManager& m_manager;
    std::unique_ptr<pmFrameLayout> m_layout;
    wxFrame* m_currentFrameOverride = nullptr;
    std::vector<pmView*> m_openViews;
    // The view of the document of no project (the global root's view); not
    // among the open views.
    pmView* m_projectlessView = nullptr;
    // Set while ShowDocument runs: selecting and activating send events
    // that come back to it.
    bool m_showingDocument = false;
    bool m_updateFrameTitles = true;
    bool m_multiDocumentMode = true;
};
