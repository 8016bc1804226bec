// The "Resources" page of the image import dialog: a tree of the projects'
// documents that lead to image notes, beside a small preview of the
// selected image.
#pragma once

#include <wx/bitmap.h>
#include <wx/splitter.h>
#include <wx/treebase.h>
#include <wx/window.h>

class pmDocument;
class pmProject;
class wxTreeCtrl;
class wxTreeEvent;

// The document kind of image notes.
extern const char* const kImageNoteTypeName;
// True for an image note.
bool IsImageNoteDocument(const pmDocument* document);

// Shows one image scaled to fit, in a sunken frame.
class ixImagePreviewWindow : public wxWindow
{
public:
    ixImagePreviewWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                         const wxSize& size = wxSize(100, 100), long style = 0);

    bool LoadImage(const wxString& path);
    void ClearImage();
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    // Where the bitmap is drawn in the client area.
    wxPoint GetImagePosition() const;

private:
    void OnPaint(wxPaintEvent& event);

    wxBitmap m_bitmap;

    wxDECLARE_EVENT_TABLE();
};

// Ties a tree entry to its document (none for the "Projects" root).
class ixImageSelectorData : public wxTreeItemData
{
public:
    explicit ixImageSelectorData(pmDocument* document) : m_document(document) {}
    pmDocument* m_document;
};

class ixProjectImageBrowserWindow : public wxSplitterWindow
{
public:
    // With singleProject the tree shows the project alone; without it,
    // every other open project.
    ixProjectImageBrowserWindow(pmProject* project, bool singleProject, wxWindow* parent, wxWindowID id,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                                long style = wxSP_3D);

    pmDocument* GetSelectedDocument() const { return m_selected; }
    wxTreeCtrl* GetTreeCtrl() const { return m_tree; }
    ixImagePreviewWindow* GetPreview() const { return m_preview; }
    // The entry of a document, or an invalid id.
    wxTreeItemId FindItem(const pmDocument* document) const;

private:
    void FillTree();
    void AddDocument(const wxTreeItemId& parent, pmDocument* document);
    void OnSelectionChanged(wxTreeEvent& event);

    wxTreeCtrl* m_tree = nullptr;
    ixImagePreviewWindow* m_preview = nullptr;
    pmDocument* m_selected = nullptr;
    pmProject* m_project;
    bool m_singleProject;
};
