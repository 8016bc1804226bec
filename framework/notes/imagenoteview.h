// The view of an image note: a tool bar with a zoom box, the image viewer
// and a status line, in an image view container.
#pragma once

#include <wx/dnd.h>

#include "framework/view.h"

class wxComboBox;
class wxToolBar;
class wxBestToolBar;
class pmImageNoteDocument;
class pmImageViewerWindow;
class pmImageNoteView;

// Files dropped on the viewer: the first is imported into the note.
class pmImageNoteTarget : public wxFileDropTarget
{
public:
    explicit pmImageNoteTarget(pmImageNoteView* view) : m_view(view) {}
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    pmImageNoteView* m_view;
};

class pmImageNoteView : public pmView
{
public:
    enum
    {
        ID_TOOLBAR = 611,
        ID_EXPORT = 631,
        ID_ZOOM = 633,
        ID_RESERVED = 634,
        ID_EDIT = 635
    };

    pmImageNoteView() : pmView(wxT("Image View")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override { return true; }
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    bool RenameDocument(const wxString& newTitle) override;
    void RefreshView() override;
    bool CanImport() override { return true; }
    // Asks for an image file and imports it.
    bool Import(wxWindow* parent) override;
    bool ShowProperties(wxWindow* parent) override;
    bool HasProperties() override { return true; }

    virtual void AddToolBarItems(wxToolBar* toolBar);
    // Imports one file into the note, as a copy in the data folder or as
    // a link, after asking which.
    virtual bool ImportFile(wxWindow* parent, const wxString& path);
    virtual bool ExportImage(wxWindow* parent);
    // Opens the picture's file in the program the system associates with it.
    virtual bool EditImage(wxWindow* parent);
    virtual bool CopyImage();
    virtual bool PasteImage();

    // After the picture changed: the status line and zoom box, the
    // viewer's scaled copy and scroll bars, and a repaint.
    void RefreshImage();

    pmImageNoteDocument* GetImageDocument() const;
    pmImageViewerWindow* GetViewer() const { return m_viewer; }
    wxBestToolBar* GetToolBar() const { return m_toolBar; }
    wxComboBox* GetZoomBox() const { return m_zoomBox; }

private:
    // Refreshes the header, tab and tree titles.
    void RefreshTitles();

    void OnContainerEvent(wxCommandEvent& event);
    void OnCut(wxCommandEvent& event) {}
    void OnUpdateCut(wxUpdateUIEvent& event) { event.Enable(false); }
    void OnCopy(wxCommandEvent& event) { CopyImage(); }
    void OnUpdateCopy(wxUpdateUIEvent& event);
    void OnPaste(wxCommandEvent& event) { PasteImage(); }
    void OnUpdatePaste(wxUpdateUIEvent& event);
    void OnExport(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnReserved(wxCommandEvent& event) {}
    void OnUpdateEnable(wxUpdateUIEvent& event) { event.Enable(true); }
    void OnZoomChanged(wxCommandEvent& event);

    wxBestToolBar* m_toolBar = nullptr;
    pmImageViewerWindow* m_viewer = nullptr;
    wxComboBox* m_zoomBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(pmImageNoteView);
    wxDECLARE_EVENT_TABLE();
};
