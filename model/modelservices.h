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
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <vector>

class pmDocument;
class pmProjectManager;
class wxWindow;
class wxEvtHandler;
class wbProxy;
class wbProperty;
class wbProperties;
class wbIntegrityErrorInstanceArray;
class wbCodeChange;
class wbDialogModuleClientData;

// The designer's settings of the project an element belongs to.
struct wbProjectDesignSettings
{
    wxString m_targetWxVersion;        // empty or "<Any>": no particular version
    int m_workingMode = 0;             // 2 or 3: resource (XRC) files
    wxString m_currentPlatform = wxT("<All platforms>");
    bool m_sizerPixelCompatibility = false;
    // "whitespace_after_return_type", with "\\t" and "\\n" written as two characters.
    wxString m_whitespaceAfterReturnType = wxT(" ");
    // String literals: translated, non-ASCII characters escaped, extracted
    // into the string-symbols header.
    bool m_translateStrings = true;
    bool m_unicodeStrings = true;
    bool m_extractStrings = false;
    bool m_useEnums = false;                  // identifiers are class enums
    bool m_twoStepConstruction = false;       // new, then a separate Create
    bool m_helpTextForTooltips = false;       // help text stands in for an empty tooltip
    bool m_idNameForName = false;             // SetName takes the "Id name" when "Name" is empty
    wxString m_sourceEncoding;                // of the generated C++ files
    // The project's whole designer data, for the settings not copied above
    // (image modes, XRC options, comment templates...); null when the
    // settings do not come from a project.
    const wbDialogModuleClientData* m_data = nullptr;
};

// An element document's settings for identifiers.
struct wbDocumentIdSettings
{
    long m_baseId = 10000;
    bool m_usePrefix = false;
    wxString m_prefix;
    bool m_useSuffix = false;
    wxString m_suffix;
};

// What the user chose in the dialog that makes a new element its own class.
struct wbDerivedClassChoice
{
    wxString m_className;
    wxString m_headerFilename;
    wxString m_implementationFilename;
    bool m_externalImplementation = false;
    bool m_separateFiles = false;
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
    virtual void SetDocumentUsesDialogUnits(pmDocument* document, bool on);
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
    // The code pages that show the document are made again with the flags;
    // false when none shows it.
    virtual bool RefreshElementCodeTabs(pmDocument* document, int flags);
    // Before the document's files are regenerated, what the user typed into
    // the code tabs showing them is written to them without asking, so that
    // the merge keeps it; afterwards those tabs show the files as written
    // (a tab whose edits could not be written keeps them).
    virtual void SaveCodeTabEdits(pmDocument* document);
    virtual void ShowWrittenCode(pmDocument* document);
    // The root element of the element document selected in the project
    // tree, and that of its parent document; null where there is none.
    virtual void GetSelectedElementRoots(wbProxy*& selectedRoot, wbProxy*& parentRoot);

    // --- the project tree and the document clipboard ---
    // These act on the project manager the program supplies
    // (GetProjectManager); without one they answer as if there were no
    // project tree, no clipboard and no views.
    //
    // Set while the project tree moves documents (drag and drop) or pastes
    // them keeping their identity: a document keeps its files and its
    // elements their identifiers.
    virtual bool KeepsDocumentIdentity();
    // A copy of the document (and its subtree) replaces the clipboard's.
    virtual void CopyDocumentToClipboard(pmDocument* document);
    // The document's project-tree item opens one level, or is selected.
    virtual void ExpandDocumentTreeItem(pmDocument* document);
    virtual void SelectDocumentTreeItem(pmDocument* document);
    // The document selected in the project tree; null when none.
    virtual pmDocument* GetSelectedDocument();
    // Shows the document in its view, selecting the sub-document (or the
    // document) there: Open makes or reuses a view in the current frame, GoTo
    // also brings back the frame of an undocked view.
    virtual bool OpenDocument(pmDocument* document, pmDocument* subDocument);
    virtual bool GoToDocument(pmDocument* document, pmDocument* subDocument);
    // The project tree's window, for keeping its focus; null without one.
    virtual wxWindow* GetProjectTreeWindow();
    // A new document of the registered template with that type name (not yet
    // in any project); null when no such template is registered.
    virtual pmDocument* CreateDocumentOfType(const wxString& typeName);

    // --- the element editor ---
    // Hands an undoable change to the property editor of the design view that
    // shows the element; false when no view took it.
    // The property editor shows the element's properties again (after values
    // changed behind it), forgetting its selected row.
    virtual void RefreshPropertyEditor(wbProxy* element);
    virtual bool ApplyUndoablePropertyChange(wbProxy* element, wbProperty* property,
                                             const wxVariant& value);
    // Records the replacement of the element's properties as an undoable
    // command; false when there is no history to record it in.
    virtual bool SubmitPropertyChange(wbProxy* element, const wbProperties& properties,
                                      const wxString& commandName);
    // A file-name property of the element changed; the element's file on
    // disk follows when the code pages show it. False when the file could
    // not follow (another file has that name, or the file system refused),
    // the user having been told: the property keeps its previous value.
    virtual bool NotifyFilenameChanged(wbProxy* element, const wxString& propertyName,
                                       const wxString& previous, const wxString& current);
    // Design-surface event handling on live windows, and the handlers of a
    // prototype run.
    virtual wxEvtHandler* CreateDesignEventHandler(wbProxy* element);
    virtual bool IsDesignEventHandler(wxEvtHandler* handler);
    virtual wxEvtHandler* CreatePrototypeEventHandler(wbProxy* element);
    virtual bool IsPrototypeEventHandler(wxEvtHandler* handler);
    // The top-level live window that the design canvas of the document's
    // view holds; null when none or no view.
    virtual wxWindow* GetDesignContentWindow(pmDocument* document);
    virtual void SetDesignContentWindow(pmDocument* document, wxWindow* window);
    // Shows the dialog that derives a new class for the element; false when
    // the user cancelled or there is no dialog.
    virtual bool RunDerivedClassDialog(wbProxy* element, wxWindow* parent, const wxString& title,
                                       wbDerivedClassChoice& choice);

    // --- the project ---
    // False without project settings.
    virtual bool GetProjectSettings(const wbProxy* element, wbProjectDesignSettings& settings);
    // True when another element already generates into that file; the
    // message says so.
    virtual bool CheckFilenameUnique(wbProxy* element, const wxString& filename, wxString& message);
    virtual void SetConfigurationsDirty(wbProxy* element);
    virtual void MarkAppModifiedIfMainWindow(wbProxy* element);
    virtual wbProxy* FindProxyByIdNameInDocuments(wbProxy* element, const wxString& idName);
    // The root elements of the element documents of the element's project
    // (wholeProject), or of the element's own top-level document; without
    // documents, the root of the element's tree.
    virtual void CollectDocumentRoots(wbProxy* element, bool wholeProject, std::vector<wbProxy*>& roots);
    // Adds the "Id name" values of the designs of the element's project (of
    // the current project when the element is null), each once: of every
    // element of each design, or (topLevelOnly) of its top-level windows
    // only. The default asks the roots of CollectDocumentRoots.
    virtual void CollectProjectIdNames(wbProxy* element, bool topLevelOnly, wxArrayString& names);
    // The identifier settings of the element's top-level document; false
    // (and the defaults) without one.
    virtual bool GetDocumentIdSettings(pmDocument* document, wbDocumentIdSettings& settings);
    // The event-handler records of a document, each five fields joined by
    // "|"; false without a document.
    virtual bool GetHandlerRecords(pmDocument* document, wxArrayString& records);
    virtual void SetHandlerRecords(pmDocument* document, const wxArrayString& records);
    // The changes still to be carried into the user's code; null without a
    // document.
    virtual std::vector<wbCodeChange*>* GetPendingCodeChanges(pmDocument* document);
    // The event-handler editor shows the document's handlers again.
    virtual void RefreshHandlerEditor(pmDocument* document);

    // --- the application ---
    // A value of the global defaults store ("Border size", "Spacer size").
    virtual wxString GetGlobalDefault(const wxString& name);
    virtual bool GetConfigBool(const wxString& key, bool defaultValue);
    virtual wxWindow* GetTopLevelFrame();
    // A note for the user that needs no answer (a style the generator had
    // to correct, a label that a stock identifier replaced): the Output pane
    // where there is one; by default (and in a batch run, on standard error)
    // a logged warning.
    virtual void ReportNote(const wxString& text);

    // --- the class code tools ---
    // Offers a function of the user's code that no handler uses any more
    // for removal, showing its lines; true to remove them. The default asks
    // through the program's question seam, whose unattended answer keeps
    // the function.
    virtual bool ConfirmFunctionRemoval(const wxString& qualifiedName, const wxString& lines);

    // --- the integrity checker ---
    virtual bool IsIntegrityCheckEnabled(int checkId);
    // An element goes away: what the checker found about it goes too.
    virtual void ForgetIntegrityFindings(wbProxy* element);
    // A design changed (an edit done or undone, a design cut or deleted):
    // the checker looks again when the user has it check while editing.
    virtual void RunIntegrityAutoCheck();
    virtual void AddIntegrityFinding(wbIntegrityErrorInstanceArray* findings, int checkId,
                                     wbProxy* element, wbProxy* secondElement);
    // A finding whose message says more than the check's description; the
    // default records it as a plain finding of the check.
    virtual void AddIntegrityFindingMessage(wbIntegrityErrorInstanceArray* findings, int checkId,
                                            wbProxy* element, wbProxy* secondElement,
                                            const wxString& message);

protected:
    // The manager of the projects and documents the services' elements live
    // in; null (the default) when there is none.
    virtual pmProjectManager* GetProjectManager() { return nullptr; }
};

// The registered services; never null.
wbModelServices& wbGetModelServices();
// Registers the program's services (not owned); null restores the defaults.
void wbSetModelServices(wbModelServices* services);

// The removal question of a function no handler uses, through the
// program's question seam; true to remove.
bool AskToRemoveFunction(const wxString& qualifiedName, const wxString& lines, wxWindow* parent);

// Set while a user command creates and inserts elements.
void SetNewElementFlag(bool on);
void ClearNewElementFlag();
bool GetNewElementFlag();
