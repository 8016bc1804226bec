// The document clipboard and the operations on documents: cut, copy,
// paste, delete, rename, import and sort, each on a given document and on
// the one selected in the project tree, and the walk in tree order.
#pragma once

class pmDocument;
class pmProject;
class pmProjectManager;
class wxMenu;
class wxWindow;

// Owned by the project manager (GetDocumentOperations()). Its operations do
// the work of the manager's operations of the same names; where one of them
// needs another operation of the manager (a test, the selection), it asks
// the manager, so that an application's override is the one that runs.
class pmDocumentOperations
{
public:
    explicit pmDocumentOperations(pmProjectManager& manager);
    ~pmDocumentOperations();
    pmDocumentOperations(const pmDocumentOperations&) = delete;
    pmDocumentOperations& operator=(const pmDocumentOperations&) = delete;

    // Clipboard.
    void ClearClipboard();
    void SetClipboardDocument(pmDocument* document);
    void ReleaseClipboardForProject(pmProject* project);
    pmDocument* GetClipboardDocument() const { return m_clipboardDocument; }
    pmProject* GetClipboardProject() const { return m_clipboardProject; }
    // A project that closes is no longer the clipboard's; the document stays.
    void ForgetClipboardProject(pmProject* project);
    // The move flag: set while the project tree moves a document by drag and
    // drop, so that the cut keeps the moved document's files and data.
    bool GetKeepClipboardFiles() const { return m_keepClipboardFiles; }
    void SetKeepClipboardFiles(bool keep) { m_keepClipboardFiles = keep; }

    // Operations on a given document.
    bool CanCutDocument(pmDocument* document);
    bool CutDocument(pmDocument* document);
    bool CanCopyDocument(pmDocument* document);
    bool CopyDocument(pmDocument* document);
    bool CanDeleteDocument(pmDocument* document);
    bool DeleteDocument(pmDocument* document);
    bool CanPasteAt(pmDocument* parent, pmDocument* before);
    pmDocument* PasteDocument(pmDocument* parent, pmDocument* before);
    bool RemoveDocument(pmDocument* document);
    bool CanRenameDocument(pmDocument* document);
    bool RenameDocument(pmDocument* document);
    // Asks whether the document may be deleted; true on Yes.
    bool ConfirmDocumentDeletion(pmDocument* document);
    wxMenu* CreateContextMenu(pmDocument* document);

    // Operations on the selection.
    bool DeleteSelectedDocument(wxWindow* clientArea);
    bool EditTitleInClientArea(wxWindow* clientArea);
    bool EditTitle(wxWindow* container);
    bool CanImportIntoSelection();
    bool ImportIntoSelection(wxWindow* argument);
    bool CanSortSelection();
    bool SortSelection();
    bool DeleteSelection();
    bool CutSelection();
    bool CopySelection();
    bool RenameSelection();
    bool PasteBeforeSelection();
    bool PasteAfterSelection();
    bool PasteAsChildOfSelection();
    bool CanCutSelection();
    bool CanCopySelection();
    bool CanDeleteSelection();
    bool CanRenameSelection();
    bool CanPasteBeforeSelection();
    bool CanPasteAfterSelection();
    bool CanPasteAsChildOfSelection();

    // Documents in tree order (depth first); null when there is none. A
    // non-null stop keeps GetNextDocument inside that document's subtree.
    pmDocument* GetFirstChild(pmDocument* document) const;
    pmDocument* GetLastDescendant(pmDocument* document) const;
    pmDocument* GetNextDocument(pmDocument* document, pmDocument* stop) const;
    pmDocument* GetPreviousDocument(pmDocument* document) const;
    void NumberDocuments();
    pmDocument* FindDocumentByNumber(long number) const;
    bool ShowPreviousDocument(wxWindow* clientArea);
    bool ShowNextDocument(wxWindow* clientArea);
    // Shows the document in the view of its top-level document, selected
    // there and in the tree.
    bool ShowNeighbourDocument(pmDocument* document, wxWindow* clientArea);

private:
    pmProjectManager& m_manager;
    pmDocument* m_clipboardDocument = nullptr;
    pmProject* m_clipboardProject = nullptr;
    bool m_keepClipboardFiles = false;
};
