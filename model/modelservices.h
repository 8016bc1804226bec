// What the element model needs from the documents, the project, the element
// editor and the application.
//
// Elements live in documents of the framework, are shown by the element
// editor and read settings of the project and the application, yet the model
// must work (and be tested) without any of them. Those subsystems register an
// implementation of this interface; until they do, the defaults answer as if
// the element had no document, no project and no view.
#pragma once

#include <wx/string.h>
#include <wx/variant.h>

class pmDocument;
class wxWindow;
class wxEvtHandler;
class wbProxy;
class wbProperty;
class wbProperties;
class wbIntegrityErrorInstanceArray;

// The designer's settings of the project an element belongs to.
struct wbProjectDesignSettings
{
    wxString m_targetWxVersion;        // empty or "<Any>": no particular version
    int m_workingMode = 0;             // 2 or 3: resource (XRC) files
    wxString m_currentPlatform = wxT("<All platforms>");
    bool m_sizerPixelCompatibility = false;
    // "whitespace_after_return_type", with "\\t" and "\\n" written as two characters.
    wxString m_whitespaceAfterReturnType = wxT(" ");
};

class wbModelServices
{
public:
    virtual ~wbModelServices() = default;

    // --- element documents ---
    // The element whose document this is, and the setter the element uses
    // when it leaves its document.
    virtual wbProxy* GetDocumentElement(pmDocument* document);
    virtual void SetDocumentElement(pmDocument* document, wbProxy* element);
    // Whether the document measures in dialog units.
    virtual bool DocumentUsesDialogUnits(pmDocument* document);
    // The document's own resource-file setting: 0 as the project says, 1 no,
    // 2 and 3 yes.
    virtual int GetDocumentWorkingMode(pmDocument* document);
    virtual bool IsDocumentLocked(pmDocument* document);
    virtual wxString GetDocumentTitle(pmDocument* document);
    virtual void SetDocumentTitle(pmDocument* document, const wxString& title, bool onlyIfChanged);
    virtual void UpdateDocumentTreeIcon(pmDocument* document);
    virtual void MarkDocumentModified(pmDocument* document);
    // Lays the design surface of the element's top-level document out again.
    virtual void RelayoutDesignSurface(pmDocument* document);
    // The design panel of the view that shows the document, when shown.
    virtual wxWindow* GetDesignPanel(pmDocument* document);
    // Whether the element editor's code tabs show the document's code, and
    // reloading one of them (header or implementation) from its file.
    virtual bool IsShowingElementCode(pmDocument* document);
    virtual void ReloadCodeTab(pmDocument* document, bool header, const wxString& filename);
    // The root element of the element document selected in the project
    // tree, and that of its parent document; null where there is none.
    virtual void GetSelectedElementRoots(wbProxy*& selectedRoot, wbProxy*& parentRoot);

    // --- the element editor ---
    // Hands an undoable change to the property editor of the design view that
    // shows the element; false when no view took it.
    virtual bool ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property,
                                             const wxVariant& value);
    // Records the replacement of the element's properties as an undoable
    // command; false when there is no history to record it in.
    virtual bool SubmitPropertyChange(wbProxy* element, const wbProperties& properties,
                                      const wxString& commandName);
    // A file-name property of the element changed.
    virtual void NotifyFilenameChanged(wbProxy* element, const wxString& propertyName,
                                       const wxString& previous, const wxString& current);
    // Renames event-handler entries made for a previous identifier.
    virtual void RenameHandlersForId(wbProxy* element, const wxString& previous,
                                     const wxString& current);
    // Design-surface event handling on live windows.
    virtual wxEvtHandler* CreateDesignEventHandler(wbProxy* element);
    virtual bool IsDesignEventHandler(wxEvtHandler* handler);

    // --- the project ---
    // False without project settings.
    virtual bool GetProjectSettings(const wbProxy* element, wbProjectDesignSettings& settings);
    // True when another element already generates into that file; the
    // message says so.
    virtual bool CheckFilenameUnique(wbProxy* element, const wxString& filename, wxString& message);
    virtual void SetConfigurationsDirty(wbProxy* element);
    virtual void MarkAppModifiedIfMainWindow(wbProxy* element);
    virtual wbProxy* FindProxyByIdNameInDocuments(wbProxy* element, const wxString& idName);
    // Gives the element an identifier value of its own.
    virtual void AllocateIdValue(wbProxy* element);
    // The identifier pass over the element's tree (flags as the code
    // generator defines them).
    virtual void AllocateIdValues(wbProxy* element, int flags);
    // Records an identifier rename for the user's code.
    virtual void RecordIdNameChange(wbProxy* element, const wxString& className,
                                    const wxString& previous, const wxString& current);

    // --- the application ---
    // A value of the global defaults store ("Border size", "Spacer size").
    virtual wxString GetGlobalDefault(const wxString& name);
    virtual bool GetConfigBool(const wxString& key, bool defaultValue);
    virtual wxWindow* GetTopLevelFrame();

    // --- the integrity checker ---
    virtual bool IsIntegrityCheckEnabled(int checkId);
    virtual void AddIntegrityFinding(wbIntegrityErrorInstanceArray* findings, int checkId,
                                     wbProxy* element, wbProxy* secondElement);
};

// The registered services; never null.
wbModelServices& wbGetModelServices();
// Registers the program's services (not owned); null restores the defaults.
void wbSetModelServices(wbModelServices* services);

// Set while a user command creates and inserts elements.
void SetNewElementFlag(bool on);
void ClearNewElementFlag();
bool GetNewElementFlag();
