// One open project: its document tree, data documents, header values and
// file bookkeeping.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <string>
#include <vector>

class wxConfigBase;
class wxOutputStream;
class wxTextOutputStream;
class wxVariant;
class wxWindow;
class pmDocument;
class pmProjectFileWriter;
class pmProjectManager;
class pmView;
class pmVariantArray;

// Per-project data of one module, keyed by the module's class.
class pmProjectClientData : public wxObject
{
public:
    pmProjectClientData(wxClassInfo* key, wxObject* data) : m_key(key), m_data(data) {}
    ~pmProjectClientData() override { delete m_data; }

    wxClassInfo* GetKey() const { return m_key; }
    wxObject* GetData() const { return m_data; }
    void SetData(wxObject* data);

private:
    wxClassInfo* m_key;
    wxObject* m_data;
};

// The modules' per-project data objects, at most one per key, in the order
// of first storage; owns the data.
class pmProjectClientDataStore : public wxObject
{
public:
    pmProjectClientDataStore() = default;
    ~pmProjectClientDataStore() override { Clear(); }
    pmProjectClientDataStore(const pmProjectClientDataStore&) = delete;
    pmProjectClientDataStore& operator=(const pmProjectClientDataStore&) = delete;

    wxObject* GetData(wxClassInfo* key) const;
    void SetData(wxClassInfo* key, wxObject* data);
    void RemoveData(wxClassInfo* key);
    void Clear();
    pmProjectClientData* FindEntry(wxClassInfo* key) const;

private:
    std::vector<pmProjectClientData*> m_entries;
};

// The manager of a document: its project's; for the global root, the
// manager that made it; else (the clipboard's copies, a document being
// built, no document) none: a caller that needs one then is handed it.
pmProjectManager* pmManagerOf(const pmDocument* document);

// Project file formats.
enum
{
    pmPROJECT_FORMAT_RECORDS = 1,
    pmPROJECT_FORMAT_XML = 2
};

class pmProject : public wxObject
{
public:
    // The project works for the given manager (none for a project made
    // only to hold documents for a while) and, when attach is set, is
    // handed to it at once.
    explicit pmProject(pmProjectManager* manager, bool attach = true);
    ~pmProject() override;

    virtual void AddView(pmView* view);
    virtual void RemoveView(pmView* view);
    virtual void DestroyDocuments();
    virtual void DestroyDataDocuments();
    virtual void CloseViews();
    virtual bool SaveWithRetry(const wxString& path);
    virtual bool SaveFile(const wxString& path, bool withoutHooks, bool withoutBackup);
    virtual bool Load(const wxString& path);
    virtual bool ReadXML(const wxString& path);
    virtual bool WriteXML(const wxString& path);
    // The pieces of the XML file: the header's values, a document with its
    // values and children, and one value (of a document, or of the header
    // without one); false once the writing failed, which a value larger
    // than a project file may hold does.
    virtual bool WriteXMLHeader(pmProjectFileWriter& out, int level);
    virtual bool WriteXMLDocument(pmProjectFileWriter& out, pmDocument* document, int level);
    virtual bool WriteXMLValue(pmProjectFileWriter& out, const wxVariant& value, int level, pmDocument* document);
    // Classifies a file by its first bytes: 0 not a project file, 1 record
    // format, 2 XML (kind 2 a project file, 1 another XML file), 4 cannot be
    // opened.
    virtual int IsXMLProjectFile(const wxString& path, int* kind);
    virtual bool WriteHeader(pmVariantArray& values);
    virtual bool ReadHeader(const wxVariant& value);
    virtual bool QuerySave(bool ask);
    virtual bool Save();
    virtual bool SaveAs();
    // Saves under the given name and moves the documents' files along; the
    // body of SaveAs once a file was chosen.
    virtual bool SaveAsPath(const wxString& path);
    virtual bool Close();
    virtual bool SaveDocumentTree(pmDocument* document, bool force);
    virtual bool SaveAllDocuments(bool force);
    virtual bool RelocateDocumentFiles(pmDocument* document, const wxString& oldFolder,
                                       const wxString& newFolder);
    virtual void OnNewProject() {}
    // A slot kept for derived projects; the framework never calls it.
    virtual void ReservedHook(wxObject* object) {}
    virtual bool CreateNew(const wxString& path);
    virtual bool AttachToWorkspace();
    virtual pmDocument* FindDocumentByFilename(pmDocument* document, const wxString& name);
    virtual pmDocument* FindDocumentWithFile(const wxString& name);
    virtual pmDocument* FindDocumentByTitle(int level, pmDocument* document,
                                            const wxString& title, bool recursive);
    virtual pmDocument* FindDocument(const wxString& title, bool recursive);
    virtual void AddCreatedFile(const wxString& path);
    virtual void AddDiscardedFile(const wxString& path);
    virtual void RemoveDiscardedFile(const wxString& path);
    // The same bookkeeping in the words of the kinds that keep a file of
    // their own: a file made since the last save (deleted when the project
    // closes unsaved), a file to delete at the next save, and taking such a
    // deletion back.
    void AddNewFile(const wxString& path) { AddCreatedFile(path); }
    void RememberNewFile(const wxString& path) { AddCreatedFile(path); }
    void ScheduleFileDeletion(const wxString& path) { AddDiscardedFile(path); }
    void CancelFileDeletion(const wxString& path) { RemoveDiscardedFile(path); }
    virtual void ClearCreatedFiles() { m_createdFiles.Clear(); }
    virtual void ClearDiscardedFiles() { m_discardedFiles.Clear(); }
    virtual void DeleteCreatedFiles();
    virtual void DeleteDiscardedFiles();
    virtual bool InitNewProject() { return true; }
    virtual void RefreshName();
    virtual void NumberDocuments(pmDocument* document, long& counter);
    virtual void RenumberDocuments();

    void SetFilename(const wxString& filename) { m_filename = filename; }
    const wxString& GetFilename() const { return m_filename; }
    void SetTitle(const wxString& title) { m_title = title; }
    const wxString& GetTitle() const { return m_title; }
    void SetAuthor(const wxString& author) { m_author = author; }
    const wxString& GetAuthor() const { return m_author; }
    void SetDescription(const wxString& description) { m_description = description; }
    const wxString& GetDescription() const { return m_description; }
    wxString GetName() const;
    pmDocument* GetRootDocument() const { return m_rootDocument; }
    void SetRootDocument(pmDocument* document) { m_rootDocument = document; }
    pmDocument* GetDataRoot() const { return m_dataRoot; }
    void SetDataRoot(pmDocument* document) { m_dataRoot = document; }
    bool HasFile() const { return m_hasFile; }
    void SetHasFile(bool hasFile) { m_hasFile = hasFile; }
    bool IsModified() const { return m_modified; }
    // A change of the flag shows in the main window's title.
    void SetModified(bool modified);
    bool IsClosing() const { return m_closing; }
    void SetClosing(bool closing) { m_closing = closing; }
    bool IsDiscardedFile(const wxString& name) const;
    const wxArrayString& GetCreatedFiles() const { return m_createdFiles; }
    const wxArrayString& GetDiscardedFiles() const { return m_discardedFiles; }
    const wxString& GetHTMLOutputFile() const { return m_htmlOutputFile; }
    void SetHTMLOutputFile(const wxString& path) { m_htmlOutputFile = path; }
    int GetFileFormat() const { return m_fileFormat; }
    void SetFileFormat(int format) { m_fileFormat = format; }
    const wxString& GetEncoding() const { return m_encoding; }
    void SetEncoding(const wxString& encoding) { m_encoding = encoding; }
    virtual pmDocument* CreateRootNode();
    virtual pmDocument* CreateDataRoot();
    wxString GetDataFolder() const;
    wxString GetFullPath(const wxString& name) const;
    const wxString& GetHTMLPath() const { return m_htmlPath; }
    void SetHTMLPath(const wxString& path) { m_htmlPath = path; }
    wxString MakeUniqueFilePath(const wxString& prefix, const wxString& extension);
    // A name for a new file of the data folder: the prefix, the next number
    // that no file takes and the extension.
    wxString MakeNewFileName(const wxString& prefix, const wxString& extension)
    {
        return MakeUniqueFilePath(prefix, extension);
    }
    wxString MakeUniqueFileName();
    long GetNameCounter() const { return m_nameCounter; }
    void SetNameCounter(long counter) { m_nameCounter = counter; }
    void ResetHTMLPageCounter() { m_htmlPageCounter = 0; }
    long GetDocumentCount() const;
    void CountDocuments(const pmDocument* document, long& counter) const;
    virtual wxConfigBase* CreateConfig(const wxString& path);
    // Puts the document's children in title order; without all, children
    // that can have children keep their places and the others are put in
    // order around them.
    bool SortDocumentChildren(pmDocument* document, bool all);
    bool SortChildDocuments(pmDocument* document, bool all) { return SortDocumentChildren(document, all); }
    pmProjectClientDataStore& GetClientDataStore() { return m_clientData; }
    // The manager the project was made under; cleared when that manager
    // goes, so a project left open past it finds none.
    pmProjectManager* GetProjectManager() const { return m_manager; }
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }
    // What reading the project file could not take in, one sentence each
    // for the user; a batch run prints them and fails.
    void AddLoadProblem(const wxString& problem) { m_loadProblems.Add(problem); }
    const wxArrayString& GetLoadProblems() const { return m_loadProblems; }

    // Header value names of the project file.
    static const wxString sm_valueNameCounter, sm_valueHTMLPath, sm_valueTitle, sm_valueAuthor,
        sm_valueDescription, sm_valueDocCount;

    // The older record format (legacyproject.cpp): the writer fails after
    // a write error; the reader fails on a damaged file, leaving nothing of
    // it in the project (the tag was checked before).
    virtual bool WriteLegacyTree(const wxString& path);
    // One document's block and then its children's, numbered from the
    // counter under the parent's number; a value the format cannot hold is
    // named in the problem, which fails the save.
    virtual bool WriteLegacyDocument(pmDocument* document, wxOutputStream& out, long parentId, long& counter,
                                     wxString& problem);
    virtual bool ReadLegacyTree(const wxString& path);
    // The configuration-store format, read only.
    virtual bool ReadConfigTree(wxConfigBase* config);

    // Maintenance (maintenance.cpp): files of the data folder that no
    // document, element or module of the project uses, offered to be
    // deleted or taken back under "Recovered Files".
    virtual bool CheckOrphanFiles(wxWindow* parent);
    virtual bool CleanUpOrphanFiles(const wxArrayString& excludedExtensions, wxWindow* parent);
    // The orphan files' names (with extension), in the order found.
    wxArrayString FindOrphanFiles(const wxArrayString& excludedExtensions);
    virtual bool IsOrphanFile(const wxString& name, const wxArrayString& excludedExtensions);
    virtual bool RecoverFiles(const wxArrayString& names);
    virtual bool AddRecoveredFiles(pmDocument* folder, const wxArrayString& names);

    // The project as a small web site (htmlexport.cpp): a frameset, a front
    // page, a contents page and one page per document, in a folder the user
    // chooses.
    virtual bool ExportHTML();
    virtual bool WriteHTMLIndexPage(const wxString& path);
    virtual bool WriteHTMLFrontPage(const wxString& path);
    virtual bool WriteHTMLContentsHead(wxTextOutputStream& stream);
    virtual bool WriteHTMLContentsTail(wxTextOutputStream& stream);
    virtual void WriteHTMLContentsTree(pmDocument* document, wxTextOutputStream& stream, const wxString& folder);
    wxString MakeHTMLPageNumber();
    wxString MakeHTMLPageName(const wxString& prefix, const wxString& extension);

private:

    wxString m_filename;
    wxString m_title;
    wxString m_author;
    int m_fileFormat = pmPROJECT_FORMAT_XML;
    wxString m_encoding;
    wxString m_description;
    wxString m_htmlPath;
    pmDocument* m_rootDocument = nullptr;
    pmDocument* m_dataRoot = nullptr;
    bool m_modified = false;
    bool m_hasFile = false;
    wxArrayString m_createdFiles;
    wxArrayString m_discardedFiles;
    bool m_closing = false;
    long m_nameCounter = 0;
    long m_htmlPageCounter = 0;
    wxString m_htmlOutputFile;
    pmProjectClientDataStore m_clientData;
    wxArrayString m_loadProblems;
    pmProjectManager* m_manager = nullptr;
    // Set when the project was created over a file that was already there:
    // the first save keeps that file as the backup whatever the settings say.
    bool m_keepReplacedFile = false;

    friend class pmProjectFileReader;

    wxDECLARE_CLASS(pmProject);
};
