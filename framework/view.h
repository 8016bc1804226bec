// The object that shows one document in a frame.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <vector>

class wxWindow;
class wxFrame;
class pmDocument;
class pmHeaderWindow;

// A view creates its windows inside a page of the frame's client area, takes
// the document's content in and gives it back, and keeps the document's
// title in step wherever it is shown. The frame offers every command event
// to the current view after the focused window and before the modules.
class pmView : public wxEvtHandler
{
public:
    explicit pmView(const wxString& name = wxEmptyString);
    ~pmView() override;

    virtual bool Activate() { return true; }
    virtual bool Close(bool hide) { return true; }
    virtual void SelectDocument(pmDocument* document) {}
    virtual bool TransferToDocument(pmDocument* document) { return true; }
    virtual bool TransferFromDocument(pmDocument* document) { return true; }
    virtual bool CreateWindows(wxWindow* parent) { return false; }
    virtual bool DestroyWindows(wxWindow* parent) { return false; }
    virtual void SetFocus() {}
    virtual bool RenameDocument(const wxString& newTitle);
    virtual void UpdateTabTitle();
    virtual void UpdateTitle();
    virtual void RefreshView();
    // Start and end editing the title in the header of the view's main
    // window, when it shows one and the document may be renamed.
    virtual void BeginTitleEdit();
    virtual void EndTitleEdit();
    virtual bool CanClose() { return true; }
    virtual bool CanImport() { return false; }
    virtual bool Import(wxWindow* parent) { return false; }
    virtual bool ShowProperties(wxWindow* parent) { return false; }
    virtual bool HasProperties() { return false; }

    wxFrame* GetFrame() const;
    bool IsDocked() const { return m_docked; }
    void SetDocked(bool docked) { m_docked = docked; }
    wxWindow* GetClientArea() const;

    const wxString& GetName() const { return m_name; }
    pmDocument* GetDocument() const { return m_document; }
    void SetDocument(pmDocument* document) { m_document = document; }
    wxWindow* GetViewWindow() const { return m_viewWindow; }
    void SetViewWindow(wxWindow* window) { m_viewWindow = window; }
    wxWindow* GetContainer() const { return m_container; }
    void SetContainer(wxWindow* container) { m_container = container; }
    // The document's own tool bar above the content; may be absent.
    wxWindow* GetToolBarWindow() const { return m_toolBarWindow; }
    void SetToolBarWindow(wxWindow* window) { m_toolBarWindow = window; }
    wxFrame* GetUndockedFrame() const { return m_undockedFrame; }
    void SetUndockedFrame(wxFrame* frame) { m_undockedFrame = frame; }

    // Every view of the application, for updating all titles at once.
    static const std::vector<pmView*>& GetAllViews();

private:
    // The header of the main window while it is shown and the document
    // may be renamed, else null.
    pmHeaderWindow* GetEditableHeader() const;

    wxString m_name;
    pmDocument* m_document = nullptr;
    wxWindow* m_viewWindow = nullptr;
    wxWindow* m_container = nullptr;
    wxWindow* m_toolBarWindow = nullptr;
    bool m_docked = true;
    wxFrame* m_undockedFrame = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmView);
};
