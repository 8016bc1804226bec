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
class wbDialogEditorCodeWindow;
class wbDialogEditorContainerWindow;
class wbPropertyEditor;
class wbDialogScrolledWindow;
class wbEventHandlerEditor;
class wbVariableEditorPanel;

// What a refresh of the code pages does (wbDialogView::RefreshCodeTabs).
enum
{
    wbREFRESH_SOURCE_TABS = 0x1,          // the header and implementation pages
    wbREFRESH_XRC_TAB = 0x2,              // the XRC page
    wbREFRESH_FILL = 0x4,                 // put the texts into the editors
    wbREFRESH_OVERWRITE = 0x8,            // generate the C++ files afresh, not merged
    wbREFRESH_SAVE_EDITS = 0x10,          // save the pages' edits and record their positions first
    wbREFRESH_LOAD_EXISTING = 0x20,       // a page shows its file when the file exists
    wbREFRESH_ONLY_WHEN_MODIFIED = 0x40,  // generate only for a modified document
    wbREFRESH_NO_POSITIONS = 0x80,        // do not record the pages' positions
    wbREFRESH_ALLOW_CANCEL = 0x100,       // the save question offers Cancel
    wbREFRESH_ASK = 0x200,                // ask before saving the pages' edits
    wbREFRESH_KEEP_MODIFIED = 0x400       // leave the document's modified flag
};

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
    wbDialogEditorContainerWindow* GetEditorWindow() const { return m_editorWindow; }
    // The property editor of the "Editor" page; null without windows.
    wbPropertyEditor* GetPropertyEditor() const;
    // A value half typed in the property editor becomes the element's, as
    // its own undoable step, before a command acts on the design.
    void CommitPropertyEdit();
    const wbBookCtrlHolder& GetBook() const { return m_book; }
    wbDialogDocument* GetCurrentCodeDocument() const { return m_currentCodeDocument; }
    wbDialogEditorCodeWindow* GetHeaderTab() const { return m_headerTab; }
    wbDialogEditorCodeWindow* GetImplementationTab() const { return m_implementationTab; }
    wbDialogEditorCodeWindow* GetXRCTab() const { return m_xrcTab; }
    wbVariableEditorPanel* GetVariablesPage() const { return m_variablesPage; }
    wbEventHandlerEditor* GetEventHandlersPage() const { return m_eventHandlersPage; }

    // --- the code pages ---
    // Fills the code pages for the document as the wbREFRESH_ flags say;
    // false when the user cancelled saving the pages' edits or the files
    // could not be generated afresh.
    bool RefreshCodeTabs(wbDialogDocument* document, int flags);
    // The code pages show the new document's files instead of the old one's
    // (either may be null), saving the old pages' edits first.
    void SwitchCodeDocument(wbDialogDocument* oldDocument, wbDialogDocument* newDocument);
    void LoadCodeTabs(wbDialogDocument* document);
    // A file-name property of an element of the shown design changed (the
    // model tells through wbElementViews): the file on disk follows the name
    // while the pages show it. False, with the reason told, when the file
    // was not renamed: the name is taken by another file, or the file
    // system refused.
    bool OnImplementationFileRenamed(const wxString& oldName, const wxString& newName,
                                     wbDialogDocument* document);
    bool OnHeaderFileRenamed(const wxString& oldName, const wxString& newName, wbDialogDocument* document);
    bool OnXRCFileRenamed(const wxString& oldName, const wxString& newName, wbDialogDocument* document);

    // The element's live windows are made again and laid out.
    void RebuildDesignSurface();
    // The palette and the element browser show the kinds of the shown
    // design's app kind.
    void SelectPaletteForDocument();
    // Shows the implementation (else the header) page with its editor at
    // the 0-based line, the whole line selected; a negative line only shows
    // the page. The editor gets the focus.
    void GoToSourceLine(bool implementation, int line);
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
    // The class pages show the document (none: nothing); the variables page
    // only when asked.
    void ShowClassPages(wbDialogDocument* document, bool variables);

    // Undoes or redoes the last step; the property editor commits its edit
    // first and shows the outcome after.
    void UndoOrRedo(bool undo);
    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnAuiNotebookPageChanged(wxAuiNotebookEvent& event);
    void OnCodeModified(wxStyledTextEvent&) {}

    wbDialogScrolledWindow* m_designSurface = nullptr;
    wbDialogEditorContainerWindow* m_editorWindow = nullptr;
    wbBookCtrlHolder m_book;
    wbDialogEditorCodeWindow* m_headerTab = nullptr;
    wbDialogEditorCodeWindow* m_implementationTab = nullptr;
    wbDialogEditorCodeWindow* m_xrcTab = nullptr;
    bool m_platformChoiceUpdate = false;
    wbVariableEditorPanel* m_variablesPage = nullptr;
    wbEventHandlerEditor* m_eventHandlersPage = nullptr;
    wbDialogDocument* m_currentCodeDocument = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbDialogView);
    wxDECLARE_EVENT_TABLE();
};
