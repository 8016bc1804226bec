// The nodes of a project's document tree.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/datetime.h>
#include <wx/treebase.h>
#include <vector>

class wxMenu;
class wxOutputStream;
class wxTextOutputStream;
class wxVariant;
class pmProject;
class pmProjectManager;
class pmView;
class pmVariantArray;

// Flags of pmDocument::DestroyDocument.
enum
{
    pmDESTROY_DOCUMENT = 0x01,
    pmDESTROY_RELEASE_FILES = 0x02   // the document's files go to the project's discarded list
};

// Where a document may be pasted relative to another (pmDocument::GetPasteOptions).
enum
{
    pmPASTE_BEFORE_OR_AFTER = 0x01,
    pmPASTE_AS_CHILD = 0x02
};

// Bits of the flags a search hands to pmDocument::FindText and to the
// modules' search hook; documents look only at the ignore-case bit.
enum
{
    pmSEARCH_IGNORE_CASE = 0x01,
    pmSEARCH_ALWAYS = 0x02,        // set in every search's flags
    pmSEARCH_TITLES_ONLY = 0x10
};

typedef std::vector<class pmDocument*> pmDocumentList;

// The base of every node of a project's tree: folders, notes, element
// documents, source files, build configurations and the invisible roots.
// The children list does not own its documents: a document is deleted by
// DestroyDocument (its subtree first) or by whoever holds it detached (the
// clipboard).
class pmDocument : public wxObject
{
public:
    explicit pmDocument(const wxString& title = wxEmptyString);
    ~pmDocument() override;

    // Hooks each kind overrides.
    virtual bool OnNewDocument() { return true; }
    virtual bool DeleteOwnedFile() { return true; }
    virtual bool DestroyDocument(int flags);
    virtual bool Save() { return true; }
    virtual bool RelocateFile(const wxString& oldFolder);
    virtual bool Load() { return true; }
    virtual pmDocument* Clone() const { return nullptr; }
    virtual pmDocument* CloneTree() const;
    virtual bool WriteProperties(pmVariantArray& values);
    virtual bool ReadProperties(const wxVariant& value);
    // A value of a project file whose name is still the file's UTF-8 bytes:
    // true when the document took it so, without a named copy; otherwise it
    // comes to ReadProperties with its name.
    virtual bool ReadFileValue(const char* name, size_t length, const wxVariant& value);
    // Writes the document alone as a web page; false when the file cannot
    // be written.
    virtual bool SaveAsHTML(const wxString& path);
    virtual int FindText(const wxString& text, int start, int flags) { return -1; }
    // Names besides the title that a search finds the document by, as
    // its title finds it (a design's class name); none by default.
    virtual wxArrayString GetSearchNames() const { return wxArrayString(); }
    virtual wxMenu* CreateContextMenu();
    virtual bool CanCut() const;
    virtual bool CanCopy() const;
    virtual bool CanDelete() const { return CanCut(); }
    virtual bool CanMoveTo(pmDocument* newParent, pmDocument* sibling) const;
    virtual int GetPasteOptions(pmDocument* toPaste) const;
    virtual bool Cut();
    virtual bool Copy();
    virtual bool Delete();
    virtual bool PasteAt(pmDocument* newParent, pmDocument* sibling);
    // True when Delete keeps the document for an undo of its own, so that
    // deleting it from the tree goes through Delete rather than destroying it.
    virtual bool HasUndoableDelete() const { return false; }
    // Moves the document to the new place as one undoable step; false when
    // it has no move of its own (a move is then a cut and a paste).
    virtual bool MoveAsOneStep(pmDocument* newParent, pmDocument* sibling) { return false; }
    virtual bool HasPreview() const { return false; }
    virtual wxString GetPreviewHTML(const wxString& imageFile, const wxString& linkTarget) { return wxString(); }
    virtual bool AttachTo(pmDocument* parent, pmDocument* sibling);
    virtual bool DetachFromParent();
    virtual bool RemoveFromProject();
    virtual bool DetachFromProject();
    virtual bool InsertInto(pmDocument* parent, pmDocument* sibling, pmProject* project, int flag);
    virtual bool AddToProject(pmProject* project, int flag);
    virtual bool ImportPendingFile();
    virtual void AddChild(pmDocument* child, pmDocument* sibling = nullptr);
    virtual bool RemoveChild(pmDocument* child);
    virtual bool IsDescendantOf(const pmDocument* other) const;
    virtual pmDocument* GetTopLevelDocument();
    virtual pmDocument* FindTopLevelDocument() { return GetTopLevelDocument(); }
    virtual void DestroyChildren(int flags);
    virtual pmView* CreateView();
    virtual bool WriteHTMLHeader(wxTextOutputStream& stream);
    virtual bool WriteHTMLFooter(wxTextOutputStream& stream);
    virtual bool WriteHTMLTitle(wxTextOutputStream& stream);
    virtual bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) { return false; }
    virtual bool SortChildren();
    virtual bool HasView() const { return m_view != nullptr; }
    virtual bool CanHaveChildren() const { return false; }
    virtual bool IsTransient() const { return m_transient; }
    virtual void SetTransient(bool transient) { m_transient = transient; }
    virtual void SetTopLevel(bool topLevel) { m_topLevel = topLevel; }
    virtual bool IsTopLevel() const { return m_topLevel; }
    virtual void SetTitleMode(int mode) { m_titleMode = mode; }
    virtual int GetTitleMode() const { return m_titleMode; }
    virtual wxString GetIconName() const { return m_iconName; }
    virtual wxString GetDefaultIconName() const;
    virtual wxString GetTitlePath() const;
    virtual bool SetTemplateFlag(bool flag);
    virtual bool GetTemplateFlag() const;

    // Plain state.
    void SetModified(bool modified);
    bool IsModified() const { return m_modified; }
    void SetLoaded(bool loaded) { m_loaded = loaded; }
    bool IsLoaded() const { return m_loaded; }
    // Set when a save went on without writing the document's own file (the
    // user chose to continue): the project save leaves it modified, so the
    // content is written at a later save instead of being lost.
    void SetUnsavedContent(bool unsaved) { m_unsavedContent = unsaved; }
    bool HasUnsavedContent() const { return m_unsavedContent; }
    void SetTitle(const wxString& title, bool keepGiven = false);
    const wxString& GetTitle() const { return m_title; }
    void SetTypeName(const wxString& name) { m_typeName = name; }
    const wxString& GetTypeName() const { return m_typeName; }
    void SetIconName(const wxString& name) { m_iconName = name; }
    void SetFilename(const wxString& name);
    void SetFilenameIfChanged(const wxString& name);
    // SetTitle only when the title differs from the current one.
    void SetTitleIfChanged(const wxString& title, bool keepGiven = false);
    wxString GetFilename() const { return m_filename; }
    void SetPendingImportFile(const wxString& path) { m_pendingImportFile = path; }
    const wxString& GetPendingImportFile() const { return m_pendingImportFile; }
    wxString GetFullPath() const;
    wxString GetDisplayTitle() const;
    void UpdateTreeIcon();
    wxString GetArtImageFile(const wxString& artName) const;
    void CopyFrom(const pmDocument& source);
    pmDocument* GetPreviousSibling() const;
    pmDocument* GetNextSibling() const;
    void SetProjectRecursively(pmProject* project);
    void DeleteOwnedFiles(pmProject* project);
    void CloseView();
    int FindSearchResultRow() const;

    pmView* GetView() const { return m_view; }
    void SetView(pmView* view) { m_view = view; }
    const wxTreeItemId& GetTreeItem() const { return m_treeItem; }
    void SetTreeItem(const wxTreeItemId& item) { m_treeItem = item; }
    const pmDocumentList& GetChildren() const { return m_children; }
    pmDocumentList& GetChildren() { return m_children; }
    pmDocument* GetParent() const { return m_parent; }
    void SetParent(pmDocument* parent) { m_parent = parent; }
    pmProject* GetProject() const { return m_project; }
    void SetProject(pmProject* project) { m_project = project; }
    // The manager a document outside any project works for, handed over by
    // whoever keeps it there: the manager to its global root, the clipboard
    // to the documents it holds, a template to the documents it builds.
    // Not copied; a project's manager comes first.
    pmProjectManager* GetManagerOutsideProject() const { return m_managerOutsideProject; }
    void SetManagerOutsideProject(pmProjectManager* manager) { m_managerOutsideProject = manager; }
    const wxDateTime& GetCreated() const { return m_created; }
    void SetCreated(const wxDateTime& date) { m_created = date; }
    long GetSavedId() const { return m_savedId; }
    long GetSavedParentId() const { return m_savedParentId; }
    bool IsLocked() const { return m_locked; }
    void SetLocked(bool locked) { m_locked = locked; }
    bool OwnsFile() const { return m_ownsFile; }
    void SetOwnsFile(bool owns) { m_ownsFile = owns; }
    // The running number that folder pages use for links.
    long GetNumber() const { return m_number; }
    void SetNumber(long number) { m_number = number; }

    // Value names of the project file.
    static const wxString sm_valueTitle, sm_valueType, sm_valueFilename, sm_valueIconName,
        sm_valueIsTransient, sm_valueOwnsFile, sm_valueTitleMode, sm_valueParent,
        sm_valueLocked, sm_valueCreated, sm_valueId;

private:
    bool m_modified = false;
    bool m_loaded = false;
    bool m_unsavedContent = false;
    wxString m_title;
    wxString m_typeName;
    wxString m_iconName;
    wxString m_filename;
    wxString m_pendingImportFile;
    pmView* m_view = nullptr;
    wxTreeItemId m_treeItem;
    pmDocumentList m_children;
    pmDocument* m_parent = nullptr;
    pmProject* m_project = nullptr;
    pmProjectManager* m_managerOutsideProject = nullptr;
    wxDateTime m_created;
    int m_titleMode = 0;
    long m_savedId = 0;
    long m_savedParentId = 0;
    bool m_locked = false;
    bool m_transient = false;
    bool m_ownsFile = true;
    bool m_topLevel = true;
    long m_number = 0;

    wxDECLARE_DYNAMIC_CLASS(pmDocument);
};

// Application data without a view: a project's data root and the build
// configurations.
class pmDataDocument : public pmDocument
{
public:
    explicit pmDataDocument(const wxString& title = wxEmptyString);

    pmView* CreateView() override { return nullptr; }
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override { return false; }
    pmDocument* Clone() const override;

    static const wxString sm_typeName;   // "data-document"

private:
    wxDECLARE_DYNAMIC_CLASS(pmDataDocument);
};

// Removes the stored tree items of a document and its descendants (after
// the tree items themselves were deleted).
void pmClearTreeItemIds(pmDocument* document);
