// The view of an element document: a book with the editor page (the design
// canvas), the code pages, and the class's variables and event handlers.
#pragma once

#include "framework/view.h"

class wxAuiNotebook;
class wxAuiNotebookEvent;
class wxBookCtrlEvent;
class wxBookCtrlBase;
class wxNotebook;
class wxCommandProcessor;
class wxStyledTextEvent;
class wxUpdateUIEvent;
class wbDialogDocument;
class wbDialogScrolledWindow;

// The view's page book: a standard notebook, or an AUI notebook with the
// compact palette. Exactly one of the two exists.
struct wbBookCtrlHolder
{
    wxNotebook* m_notebook = nullptr;
    wxAuiNotebook* m_auiNotebook = nullptr;

    // Whichever of the two exists, or null.
    wxBookCtrlBase* GetBookCtrl() const;
};

class wbDialogView : public pmView
{
public:
    // The pages, in this fixed order.
    enum Page
    {
        PAGE_EDITOR,
        PAGE_HEADER,
        PAGE_IMPLEMENTATION,
        PAGE_XRC,
        PAGE_VARIABLES,
        PAGE_EVENT_HANDLERS
    };

    wbDialogView();

    bool Activate() override;
    bool Close(bool hide) override;
    bool CanClose() override { return true; }
    void SelectDocument(pmDocument* document) override;
    bool TransferToDocument(pmDocument*) override { return true; }
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    bool CanImport() override { return true; }
    bool Import(wxWindow*) override { return false; }

    wbDialogScrolledWindow* GetDesignSurface() const { return m_designSurface; }
    const wbBookCtrlHolder& GetBook() const { return m_book; }
    wbDialogDocument* GetCurrentCodeDocument() const { return m_currentCodeDocument; }

    // The element's live windows are made again and laid out.
    void RebuildDesignSurface();
    // True while activation writes the project's platform filter into the
    // main frame's platform box: the box's handler then stores the value
    // but rebuilds nothing.
    bool IsUpdatingPlatformChoice() const { return m_platformChoiceUpdate; }
    // Expands the document's project-tree item and those of its element
    // descendants that have children.
    void ExpandDocumentTree(pmDocument* document);
    void OnPageChanged(int page);

private:
    wbDialogDocument* GetElementDocument() const;
    wxCommandProcessor* GetHistory() const;
    // The design surface's content window, when there is one.
    wxWindow* GetContentWindow() const;
    // Shows the project's platform filter in the main frame's platform box.
    void ShowPlatformChoice(wbDialogDocument* document);

    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnAuiNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnCodeModified(wxStyledTextEvent&) {}

    wbDialogScrolledWindow* m_designSurface = nullptr;
    wxWindow* m_editorWindow = nullptr;
    wbBookCtrlHolder m_book;
    wxWindow* m_headerTab = nullptr;
    wxWindow* m_implementationTab = nullptr;
    wxWindow* m_xrcTab = nullptr;
    bool m_platformChoiceUpdate = false;
    wxWindow* m_variablesPage = nullptr;
    wxWindow* m_eventHandlersPage = nullptr;
    wbDialogDocument* m_currentCodeDocument = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbDialogView);
    wxDECLARE_EVENT_TABLE();
};
