// The documents that hold design elements inside a project: one for each
// top-level element (dialog, frame, panel, wizard, menu, application...) and
// one for each element below it, so that the project tree mirrors the
// element tree. They save and load their elements inside the project file,
// keep the per-element settings that are no element properties, and the top
// one keeps the undo history of the whole design.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <vector>

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "model/designrecord.h"

class wxCommandProcessor;
class pmProjectManager;
class wbProxy;
class wbCodeChange;

// Value names of the element data in the project file.
extern const wxChar wbVALUE_PROXY_TYPE[];        // "proxy-type"
extern const wxChar wbVALUE_PROXY_PREFIX[];      // "proxy-"
extern const wxChar wbVALUE_VARIABLE_PREFIX[];   // "variable-"
extern const wxChar wbVALUE_HANDLER_PREFIX[];    // "event-handler-"
extern const wxChar wbVALUE_IDENTIFIER[];        // "identifier"

class wbDialogDocument : public pmDocument
{
public:
    explicit wbDialogDocument(const wxString& title = wxEmptyString);
    ~wbDialogDocument() override;

    // --- document operations -----------------------------------------------
    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    bool DestroyDocument(int flags) override;
    bool Save() override;
    bool Load() override { return true; }
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    bool ReadFileValue(const char* name, size_t length, const wxVariant& value) override;
    int FindText(const wxString&, int, int) override { return -1; }
    wxArrayString GetSearchNames() const override;
    bool CanMoveTo(pmDocument* newParent, pmDocument* sibling) const override;
    int GetPasteOptions(pmDocument* toPaste) const override;
    bool Cut() override;
    bool Delete() override;
    bool HasUndoableDelete() const override;
    bool MoveAsOneStep(pmDocument* newParent, pmDocument* sibling) override;
    bool PasteAt(pmDocument* newParent, pmDocument* sibling) override;
    bool AttachTo(pmDocument* parent, pmDocument* sibling) override;
    bool DetachFromParent() override;
    bool InsertInto(pmDocument* parent, pmDocument* sibling, pmProject* project, int flag) override;
    void AddChild(pmDocument* child, pmDocument* sibling = nullptr) override;
    bool CanHaveChildren() const override { return true; }
    wxString GetDefaultIconName() const override { return wxT("text.gif"); }
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;

    // --- the element ---------------------------------------------------------
    wbProxy* GetElement() const { return m_element; }
    // Links the element and this document both ways (null unlinks).
    void SetElement(wbProxy* element);
    // Forgets the element without touching it (it left for another document).
    void ReleaseElement() { m_element = nullptr; }
    // A document read from a file whose element kind this version does not
    // know ("proxy-type" unknown, empty or missing) has no element; it keeps
    // the values it was read with, so that saving writes them back as they
    // came.
    bool IsUnresolved() const { return !m_element; }
    const wbStoredElementValues& GetStoredValues() const { return m_stored; }

    // Creates the history when missing and gives the element's "Dialog
    // units" the document's flag.
    void InitialiseDocument();
    wxCommandProcessor* GetHistory() const { return m_history; }
    wxCommandProcessor* GetOrCreateHistory();

    // The design's mode, else the project's.
    long GetWorkingMode();
    wbDialogDocument* GetTopDialogDocument();
    wbProxy* GetTopLevelRootProxy();
    wbProxy* GetRootSizer();
    bool CanModifyDocument(pmDocument* document);
    bool DeleteChildDocument(pmDocument* document);

    bool CreateLiveWindows(wbProxy* element = nullptr, bool designHandlers = true);
    bool DestroyLiveWindows(wbProxy* element = nullptr);
    bool ClearLiveWindows(wbProxy* element = nullptr);
    void RelayoutDesignSurface();
    bool RunPreview();

    void AddTemporaryProxy(wbProxy* element);
    void RemoveTemporaryProxy(wbProxy* element);
    wbProxy* GetFirstTemporaryProxy() const;
    void DestroyTemporaryProxies();

    void AddCodeChange(wbCodeChange* change);
    // With an element, only the changes recorded for it.
    void RemoveCodeChanges(wbProxy* element = nullptr);
    const std::vector<wbCodeChange*>& GetCodeChanges() const { return m_codeChanges; }
    std::vector<wbCodeChange*>& GetCodeChanges() { return m_codeChanges; }

    // Orders the class's variables by name.
    bool SortVariables();

    // A new, unattached document for an element of this design.
    class wbDialogControlDocument* CreateElementDocument(wbProxy* element);
    // Documents for every child element (recursively) that has none yet.
    void CreateElementDocuments(wbProxy* element, pmDocument* parentDocument);
    bool CreateAllElementDocuments();

    // The generated texts of the element's files; the source and header
    // generators write their files. Empty without an element, and without
    // the source file's text when fileFlags holds wbGEN_FILE_ONLY.
    wxString GenerateSourceFile(bool* written = nullptr, int fileFlags = 0);
    wxString GenerateHeaderFile(bool* written = nullptr);
    // The XRC text, written to the element's XRC file; preview: for the
    // designer's own loader. written tells whether the file was saved.
    wxString GenerateXRC(bool preview, bool* written = nullptr);
    // Writes the element's files again; false when a file could not be
    // written (the user's previous file then stays as it was), and those
    // files are added to unwritten when given.
    bool RegenerateCode(bool deleteExisting, bool cplusplus, bool xrc,
                        wxArrayString* unwritten = nullptr);

    // Whether the child element may be placed under the parent element.
    static bool CanContainElement(wbProxy* parent, wbProxy* child);

    // --- editing (undoable) ----------------------------------------------------
    // Inserts a new element into the target document's element or beside
    // it; the element is deleted when it fits nowhere.
    bool InsertElement(pmDocument* target, wbProxy* element, wbProxy* sibling = nullptr);

    // --- what the project file keeps beside the element ------------------------
    wbDesignSettings m_settings;
    wbDesignDeclarations m_declarations;

protected:
    // Copies what a clone takes over (not the identifier settings, carets,
    // code changes or temporary elements).
    void CopyFrom(const wbDialogDocument& source);

    wbProxy* m_element = nullptr;
    // While there is no element: the values that belong to the element or
    // to this document's own settings, in the order read.
    wbStoredElementValues m_stored;
    std::vector<wbProxy*> m_temporaryElements;
    wxCommandProcessor* m_history = nullptr;
    std::vector<wbCodeChange*> m_codeChanges;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDialogDocument);
};

class wbDialogControlDocument : public wbDialogDocument
{
public:
    explicit wbDialogControlDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override { return true; }
    bool DestroyDocument(int flags) override { return pmDocument::DestroyDocument(flags); }
    bool Save() override;
    pmDocument* Clone() const override;
    pmView* CreateView() override { return nullptr; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbDialogControlDocument);
};

// The templates the application registers for the two element documents.
class wbDialogTemplate : public pmDocumentTemplate
{
public:
    wbDialogTemplate(wxClassInfo* documentClass = nullptr, wxClassInfo* viewClass = nullptr,
                     const wxString& description = wxEmptyString, const wxString& typeName = wxEmptyString,
                     const wxString& extension = wxEmptyString);
    pmDocument* CreateDocumentFromClipboard() override { return nullptr; }
    bool CanCreateFromClipboard() override { return false; }
    bool IsValidParent(pmDocument* parent, pmDocument* document, const wxString& title,
                       const wxString& extra, wxString& message) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbDialogTemplate);
};

class wbDialogControlTemplate : public pmDocumentTemplate
{
public:
    wbDialogControlTemplate(wxClassInfo* documentClass = nullptr, wxClassInfo* viewClass = nullptr,
                            const wxString& description = wxEmptyString,
                            const wxString& typeName = wxEmptyString,
                            const wxString& extension = wxEmptyString);
    pmDocument* CreateDocumentFromClipboard() override { return nullptr; }
    bool CanCreateFromClipboard() override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbDialogControlTemplate);
};

// Registers both templates with the project manager ("dialog-document",
// "dialog-control-document").
void wbRegisterDialogTemplates(pmProjectManager& manager);

// The element document of an element, through its context element.
wbDialogDocument* GetElementDocument(wbProxy* element);
// The document as an element document; null for any other document.
wbDialogDocument* wbAsElementDocument(pmDocument* document);
// True for a top-level element document itself (not a child element's).
bool wbIsTopLevelElementDocument(const pmDocument* document);
