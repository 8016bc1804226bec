// The design element: one window, control, sizer, spacer, menu, tool, page
// or application object of a design. Elements form trees; what differs
// between element kinds is a virtual operation here.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>
#include <wx/datetime.h>
#include <wx/gdicmn.h>
#include <wx/colour.h>

#include <cstdint>
#include <vector>

#include "model/genflags.h"
#include "model/property.h"
#include "model/stylerules.h"

class wxWindow;
class wxSizer;
class wxSizerItem;
class wxDC;
class wxIcon;
class wxBitmap;
class wxXmlNode;
class pmDocument;
class pmProject;
class pmVariantArray;
class wbEventHandlerInfo;
class wbEventHandlerInfos;
class wbFunctionInfos;
class wbSourceFile;
class wbIntegrityErrorInstanceArray;
struct wbProjectDesignSettings;
struct wbXRCSettings;
class wbXRCExporter;
class wbDialogModuleClientData;

// The kinds of element that code asks about (wbProxy::GetKindTraits).
enum wbElementTrait : std::uint64_t
{
    wbTRAIT_WINDOW = 1ULL << 0,           // describes a toolkit window
    wbTRAIT_SIZER = 1ULL << 1,
    wbTRAIT_SPACER = 1ULL << 2,
    wbTRAIT_PANEL = 1ULL << 3,            // a panel or a window derived from one
    wbTRAIT_PLAIN_PANEL = 1ULL << 4,      // a panel itself, not a derived window
    wbTRAIT_SCROLLED_WINDOW = 1ULL << 5,
    wbTRAIT_SPLITTER = 1ULL << 6,
    wbTRAIT_GRID = 1ULL << 7,
    wbTRAIT_DIALOG = 1ULL << 8,
    // A top-level window generated as a class with files of its own:
    // dialogs, frames, wizards and property sheets, not the copy of a
    // design that a test run shows.
    wbTRAIT_TOP_LEVEL_CLASS = 1ULL << 9,
    wbTRAIT_FRAME = 1ULL << 10,
    wbTRAIT_WIZARD = 1ULL << 11,
    wbTRAIT_WIZARD_PAGE = 1ULL << 12,
    wbTRAIT_PROPERTY_SHEET = 1ULL << 13,
    wbTRAIT_BOOK = 1ULL << 14,            // a notebook-like control of pages
    wbTRAIT_MENU_BAR = 1ULL << 15,
    wbTRAIT_MENU = 1ULL << 16,
    wbTRAIT_SUBMENU = 1ULL << 17,
    wbTRAIT_MENU_ITEM = 1ULL << 18,
    wbTRAIT_TOOL_BAR = 1ULL << 19,
    wbTRAIT_AUI_TOOL_BAR = 1ULL << 20,
    wbTRAIT_TOOL = 1ULL << 21,            // a tool bar's button or separator
    wbTRAIT_STATUS_BAR = 1ULL << 22,
    wbTRAIT_BUTTON = 1ULL << 23,
    wbTRAIT_CONTEXT_HELP_BUTTON = 1ULL << 24,
    wbTRAIT_STATIC_BOX_SIZER = 1ULL << 25,
    wbTRAIT_GRID_BAG_SIZER = 1ULL << 26,
    wbTRAIT_STD_BUTTON_SIZER = 1ULL << 27,
    wbTRAIT_COLLAPSIBLE_PANE = 1ULL << 28,
    wbTRAIT_CUSTOM_CONTROL = 1ULL << 29,
    wbTRAIT_CUSTOM_BOOK = 1ULL << 30,
    wbTRAIT_FOREIGN_CONTROL = 1ULL << 31,
    wbTRAIT_APP = 1ULL << 32,             // the application object
    // A control whose label says what it does (a button, a check box, a
    // radio button): without one the user cannot tell.
    wbTRAIT_ACTION_LABEL = 1ULL << 33
};

// What an element's handling of a changed property came to, named after
// what its caller does next.
enum wbPropertyChange : int
{
    // The kind's own handling goes on: the shared handling did not decide.
    wbCHANGE_GOES_ON = -1,
    // Applied: the caller records the change as an undo step.
    wbCHANGE_APPLIED = 0,
    // Not handled here: the caller (a derived kind) handles it itself.
    wbCHANGE_NOT_HANDLED = 1,
    // Refused: the previous value is back; the caller records nothing.
    wbCHANGE_REFUSED = 2
};

// Orientation arguments of CanAlignChildren.
enum
{
    wbALIGN_HORIZONTALLY = 4,   // wxHORIZONTAL
    wbALIGN_VERTICALLY = 8      // wxVERTICAL
};

// Kinds of GetDefaultSpacingX/Y.
enum
{
    wbSPACING_BORDER = 0,
    wbSPACING_SPACER = 1
};

class wbProxy : public wxObject
{
public:
    typedef std::vector<wbProxy*> Children;

    wbProxy();
    wbProxy(const wbProxy& other);
    void CopyFrom(const wbProxy& other);
    ~wbProxy() override;

    // The element's operations come in three groups, as a toolkit resource
    // handler separates what it reads, what it builds and what it writes:
    // the element in its tree with its properties, its live window on the
    // design surface, and the code and XRC generated for it. In each group
    // the virtual operations, which element classes answer for their kind,
    // come before the members that every kind shares.

    // --- tree and properties ------------------------------------------------

    // Initialise a newly made element for a parent; false: the caller
    // deletes it.
    virtual bool InitialiseElement(wbProxy* parent);
    // Defines the properties of an element being read. Elements of a class
    // share the definitions of the first one made in the same context.
    virtual void InitialiseProperties(wbProxy* parent);
    virtual void OnDocumentAttached();
    virtual wbProxy* Clone() const = 0;
    virtual void DefineProperties(wbProxy* parent);
    virtual void Detach(bool destroyLive) = 0;
    virtual bool AddChild(wbProxy* child, wbProxy* insertBefore = nullptr);
    virtual bool OnChildAdded(wbProxy* child);
    // keepProperties: the child stays in the tree and only its live object
    // went (its "Hidden" or "Platform" changed).
    virtual void OnChildRemoved(wbProxy* child, bool keepProperties);
    virtual bool WriteProperties(pmVariantArray& values);
    // The one way a read value reaches the element: the property named as
    // characters (the file's name without its "proxy-" prefix), looked up
    // where the name lies. A name the element does not define is kept as
    // it came (false, unless it names a pane value).
    virtual bool ReadPropertyValue(const wxChar* name, size_t length, const wxVariant& value);
    virtual wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive);
    virtual wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive);
    virtual bool CanAlignChildren(int direction);
    virtual void DefineEventHandlers(wbEventHandlerInfos& infos);
    virtual void CheckIntegrity(wbIntegrityErrorInstanceArray* findings);
    // A slot kept free for later versions; does nothing.
    virtual void EmptyHook() {}
    virtual wxString GetLabel();
    virtual wxString GetLabelClassName();
    virtual const wbProperties& GetConstProperties() const;
    virtual wbProperties& GetProperties();
    virtual wxString GetDescription();
    virtual wxString GetMainPropertyName();
    virtual bool IsContainer();
    // Whether the designer offers the element as the parent of an element
    // inserted, pasted or moved into it. A container may still refuse: a
    // window of a class that cannot hold children keeps what it was read
    // with, but takes nothing new.
    virtual bool TakesNewChildren() { return IsContainer(); }
    virtual bool IsStandalone();
    virtual wxString GetIconName();
    virtual wxString GetPaletteCategory();
    virtual wbProxy* GetTargetProxy();
    // The custom class that a custom control or custom book element stands
    // for, and the reload of its definition; plain elements have none.
    virtual wxString GetCustomClassName();
    virtual void ReloadCustomClass();
    // The custom class name a stored file gives, before the properties are
    // defined; plain elements ignore it.
    virtual void SetCustomClassName(const wxString& name);

    // Defines one property unless one of that name exists; null then.
    wbProperty* AddProperty(const wxString& helpText, const wxVariant& value,
                            const wxString& editorKind = wxEmptyString,
                            const wxString& styleGroup = wxEmptyString,
                            const wxString& exclusiveGroup = wxEmptyString, int styleBit = 0);
    void DeleteRecursively(bool destroyLive);
    void RemoveChild(wbProxy* child);
    // A value read for the element, named with the "proxy-" prefix; false
    // for a name without it. It goes to ReadPropertyValue.
    bool ReadProperty(const wxVariant& value);
    void SubmitPropertyChange(const wbProperties& properties, const wxString& commandName);
    void ApplyPropertiesExcept(bool interactive, const wxArrayString& names);
    void ApplyAllProperties(bool interactive);
    void MarkModified();
    bool IsPropertyEditable(wbProperty* property);
    void DefineLayoutProperties(wbProxy* parent);
    void DefineHelpProperties(bool withTooltip);
    void DefinePlatformProperty();
    void CreateUpdateUIHandlerInfo(wbEventHandlerInfos& infos);
    void UpdateDocumentName();
    void SetName(const wxString& name);
    void SetProperties(const wbProperties& properties);
    wxString DescribeSizerFlags();
    void CollectIdNames(wxArrayString& names, bool topLevelOnly);

    // --- live window ----------------------------------------------------------

    virtual bool RemoveLiveChild(wbProxy* child);
    virtual void MakeChildVisible(wbProxy* child);
    virtual bool OnChildRecreated(wbProxy* child);
    virtual bool CreateLiveWindow(bool designHandlers);
    virtual bool DestroyLiveWindow();
    virtual bool ClearLiveWindow();
    virtual bool DrawOutline(wxDC& dc, wxWindow* designWindow);
    virtual bool RunPreview(bool modal, bool fromHandler);
    virtual void GetLiveRect(wxRect& rect) = 0;
    virtual void ApplyHiddenEnabled(bool designHandlers, wxWindow* window);
    virtual wxWindow* GetLiveWindow() const;
    virtual bool DestroyLiveWindows();
    virtual wxSizerItem* GetLiveSizerItem();
    virtual void LayoutLiveWindow();
    virtual void RelayoutLiveWindow();
    virtual bool LoadBitmapValue(wxBitmap& bitmap, const wxString& value, const wxString& fallback);
    // The live sizer of a sizer element; none for other elements.
    virtual wxSizer* GetLiveSizer() const;
    // The live window that parents the children; window elements answer.
    virtual wxWindow* GetLiveClientWindow() const;
    // The index that the element's live object has, or is to take, among the
    // items of the parent's live sizer; -1 without one.
    virtual int GetLiveSizerIndex();
    // Whether the element currently holds an item of its parent's live sizer
    // (a live window, a live sizer, or a placed spacer).
    virtual bool HoldsLiveItem() const;

    void RefreshDesignSurface();
    void LayoutLiveTree();
    bool CreateLiveWindows(bool designHandlers);
    bool ClearLiveWindows();
    bool RecreateLiveWindows();
    wxSizerItem* ApplySizerFlags();
    wxSizerItem* ApplyStretchFactor();
    wxSizerItem* ApplyBorder();
    bool LoadIconValue(wxIcon& icon, const wxString& value, const wxString& fallback);

    // --- code and XRC ---------------------------------------------------------

    virtual wxString GenerateCreationCode(int flags);
    virtual wxString GeneratePostCreationCode(int flags);
    // The statements, run once the window or sizer is in the variable, that
    // make one tag an XRC import kept of the element's object as the
    // toolkit's loader makes it (the loader keeps each class's tags in its
    // handler; each kind says here which of its kept tags its code makes);
    // empty for a tag left to the resource. The base makes those every
    // window has: its variant and its focus.
    virtual wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable);
    // The statements that add an object the loader's handler of the
    // element's class makes inside it, which the designer holds as a
    // foreign window of that pseudo-class (a report list's "listcol", a
    // tool bar's "space", a ribbon button bar's "button"); empty when the
    // code adds none.
    virtual wxString GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags);
    // Whether the element stands for an object of a file that is no window
    // but lays windows out (an AUI manager and its panes read from XRC):
    // the window around it parents the windows inside it.
    virtual bool IsWindowlessLayout() { return false; }
    // Whether the element's window takes the tools and controls inside it
    // with the AUI tool bar's calls.
    virtual bool TakesAuiToolBarItems() { return false; }
    virtual wxString GenerateXRCLoadingCode(int flags);
    virtual bool GeneratesChildCode();
    // In the resource modes, the statements that make the window the code
    // attaches to the loader's placeholder in the element's place: into the
    // variable GetVariableName names, a child of rootVariable (the class's
    // own window) for the attaching to move. Empty when the program's own
    // code makes the window.
    virtual wxString GenerateAttachedWindowCode(const wxString& rootVariable);

    // The element's object in an XRC resource. The resource writer
    // (wbXRCExporter) writes what every kind shares: the object, its name
    // and id, the common window tags and the sizer items. What a kind adds,
    // it writes here through the writer's helpers.

    // Whether the element has an object in the resource (the application
    // element has none).
    virtual bool HasXRCObject();
    // The class that the element's window object names. A placeholder only
    // holds the place of a window the program makes itself: the kind writes
    // no tags into it.
    virtual wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder);
    // Writes an object of the kind's own in place of the common window or
    // sizer object, adding the objects it leaves open to open; false when
    // the kind uses the common one.
    virtual bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open);
    // The tags the kind adds inside its object after the common ones; the
    // number of objects it opened, closed after the element's children.
    virtual int WriteXRCTags(wbXRCExporter& exporter, int& level);
    // A top-level object's own tags: its place and title after its size,
    // and the rest after its help texts.
    virtual void WriteXRCTitleTags(wbXRCExporter& exporter, int level);
    virtual void WriteXRCTopLevelTags(wbXRCExporter& exporter, int level);
    // Whether the element's window object has a size (menus have none).
    virtual bool HasXRCSize();
    // As the parent of sizer items: the class of their objects (empty: the
    // plain sizer item) and the tags an item adds (cells of a grid bag).
    virtual wxString GetXRCItemClassName();
    virtual void WriteXRCItemTags(wbProxy* child, wbXRCExporter& exporter, int level);
    // As the parent of pages: the class of the page objects its children
    // sit in, and whether a page has a depth; empty without pages.
    virtual wxString GetXRCPageClassName(bool& depth);
    // As the parent of pages: the tags a page's window object adds.
    virtual void WriteXRCPageTags(wbProxy* page, wbXRCExporter& exporter, int level);
    // The name of a sizer's object when it has no "Id name".
    virtual wxString GetXRCSizerName();
    // Writes the element's XRC file (a temporary one when it has none) and
    // returns the XRC text; preview: for the designer's own loader. written
    // tells whether the element's own XRC file was saved. The base writes
    // nothing.
    virtual wxString GenerateXRC(bool preview, bool* written = nullptr);

    // The body of a handler whose record names a show-window action
    // ("SHOWWINDOW", "DESTROYWINDOW", "SHOWMESSAGE" ...).
    virtual wxString GenerateShowWindowCode(const wxString& action, const wxString& parameter, int flags);
    virtual bool CheckForModifiedFiles(bool silent);
    // When the element editor's code pages show this element's document,
    // they are made again with the mode as refresh flags; false otherwise.
    virtual bool RefreshEditorCodeTabs(int mode);
    // The element's share of the handler code of the class element's class:
    // records with an empty class field count for the element's class owner
    // only, unless allClasses is set (handlers pulled in by "Event sources").
    virtual wxString GenerateEventTableEntry(wbProxy* classElement, bool allClasses);
    // The default body of a new handler of that event.
    virtual wxString GenerateTextureHandler(int flags, wbProxy* classElement, wbEventHandlerInfo* info,
                                            bool windowFromEvent);
    // With checkExisting and a file, a handler already defined in the file
    // only gets its marked block replaced there.
    virtual wxString GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                                    wbProxy* classElement, bool allClasses);
    virtual wxString GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses);
    virtual wxString GenerateConnectCode(int flags, wbProxy* classElement, bool allClasses);
    virtual wxString GenerateMemberFunctionDefinitions(bool onlyIfMissing, wbSourceFile* userFile);
    virtual wxString GenerateMemberFunctionDeclarations(int flags);
    virtual wxString GenerateConstructorDeclarations(bool header, int flags);
    virtual wxString GenerateDestructor(int flags);
    virtual void GenerateCreateBody(wxString& body, int flags);
    virtual void GenerateDestructorBody(wxString& body, int flags);
    virtual bool HasVirtualCallbacks();
    virtual wxString GenerateVirtualCallbackDeclarations(int flags);
    virtual wxString GenerateVirtualCallbackDefinitions(const wxString& className, int flags);
    // Appends the standard member functions of the element's class, for the
    // add-function dialog; the base appends none.
    virtual void AddStandardFunctions(wbFunctionInfos& functions);
    // The same list under the names the code commands use for it.
    void AddTransferDataFunctions(wbFunctionInfos& functions) { AddStandardFunctions(functions); }
    void GenerateTransferDataCode(wbFunctionInfos& functions) { AddStandardFunctions(functions); }
    virtual wxString GenerateImageResourceCode(int flags);
    virtual wxString GenerateImageExpression(const wxString& value, int flags);
    virtual bool HasSizer();
    virtual bool HasOwnClass();
    virtual bool GenerateSourceFile(wxString& text, int flags);
    // The files of the element and of every element below it that has
    // files of its own, each once; always true.
    virtual bool GenerateAllSourceFiles();
    virtual wxString GenerateClassImplementation(int flags);
    virtual wxString GenerateResourceFunctionDeclaration(int flags);
    virtual wxString GenerateResourceFunctionDefinition(int flags);
    virtual bool GenerateHeaderFile(wxString& text, int flags);
    virtual bool GenerateAllHeaderFiles();
    virtual wxString GenerateClassDeclaration(int flags);
    // The statement that places the element in its parent; with placeholders
    // the variable names become fixed words for the description pane.
    virtual wxString GenerateAddToSizerCode(const wxString& text = wxEmptyString,
                                            bool placeholders = false);
    virtual bool RenameClassInCode(wbSourceFile& file, bool header);
    virtual wxString TranslateStyle(const wxString& targetVersion, const wxString& styleGroup);
    // The rules the toolkit sets on this kind's window styles, which the
    // generated code and resources are corrected by; none by default.
    virtual wbStyleRules GetStyleRules() const;
    virtual void SetCodeVariable(const wxString& name);
    virtual wxString GetCodeVariable() const;
    virtual wxString GetVariableName();
    virtual wxString GetCreationVariableName();
    virtual wxString GetEventClassName();
    virtual wxString GetWxClassName();
    virtual wxString GetBaseClassName();
    virtual wxString GetWindowKind();
    virtual wxString GetHeaderFilename(bool relative);
    virtual wxString GetImplementationFilename(bool relative);
    virtual bool HasSeparateFiles();
    virtual wxString GetSymbolsFilename(bool relative);
    virtual wxString GetDefaultEventMacro();
    virtual void GetImagePropertyNames(wxArrayString& values, int flags);
    virtual void GetHeaderIncludes(wxArrayString& includes);
    virtual void GetImplementationIncludes(wxArrayString& includes);
    virtual void GetTranslatablePropertyNames(wxArrayString& names);
    virtual void GetTranslatableStrings(wxArrayString& strings);
    virtual wxString GenerateSymbolDefinitions(int flags);
    virtual bool UsesDynamicClass();

    wxString GenerateCreationCodeTree(int flags);
    wxString GenerateFontColourCode(const wxString& variable);
    wxString GenerateHiddenEnabledCode(const wxString& variable);
    int GetSizerFlags();
    long GetWindowStyle();
    wxString GetSizerFlagsCode();
    long GetStretchFactor();
    long GetBorder(bool inPixels);
    // Whether the element's class code is generated here: not when its
    // "External implementation" is on.
    bool GeneratesOwnImplementation();
    wxString GeneratePlatformIf(bool inherit);
    wxString GeneratePlatformEndif(bool inherit);
    bool RenameVariableReferences(const wxString& oldName, const wxString& newName);
    wxString MakeAbsolutePath(const wxString& path);
    wxString GetXRCFilename(bool relative);
    // The toolkit documentation page of the element's window kind.
    wxString GetClassHelpPage();

    // --- the element in the designer's editor --------------------------------

    // Shows the design of the element's root window with this element's
    // document selected; false when it could not be shown.
    bool ShowInEditor();
    // Builds the design view of the element's top-level document afresh,
    // keeping the element's own document selected.
    void ReopenEditor();
    // Asks the design view to show the element; mode 5 shows its class's
    // code, as after a function was added to it.
    void SelectInEditor(int mode);

    // --- the element's kind ------------------------------------------------
    // Code asks the element what it is instead of testing its class name;
    // class names belong to the files that store them. The base is of no
    // kind: each element class answers its base class's kinds with its own
    // added (wbElementTrait bits), so a kind the program does not have yet
    // is simply answered by no element.
    virtual std::uint64_t GetKindTraits() const;
    // Whether the element is of any of the kinds.
    bool HasTrait(std::uint64_t kinds) const { return (GetKindTraits() & kinds) != 0; }

    // --- tree -------------------------------------------------------------

    wbProxy* GetParent() const { return m_parent; }
    void SetParent(wbProxy* parent) { m_parent = parent; }
    const Children& GetChildren() const { return m_children; }
    size_t GetChildCount() const { return m_children.size(); }
    wbProxy* GetChild(size_t i) const { return i < m_children.size() ? m_children[i] : nullptr; }
    int GetChildIndex(const wbProxy* child) const;
    void ClearDocumentRecursive();
    wbProxy* CloneTree() const;

    // Whether this element is of the named element class or one derived
    // from it; false while that class is not part of the program.
    bool IsKindOfClass(const wxString& className) const;
    // Whether this element's class is exactly the named one.
    bool IsExactlyClass(const wxString& className) const;
    bool IsWindowElement() const;
    bool IsSizerElement() const;

    // --- tree queries and walks ------------------------------------------

    wbProxy* GetRootProxy(bool windowOnly = false);
    wbProxy* GetRootSizer();
    wbProxy* GetParentContainer(bool ownClass = false);
    wbProxy* GetFileOwnerProxy();
    wxWindow* GetParentWindow(bool client = true);
    void CollectOwnClassElements(std::vector<wbProxy*>& list);
    void CollectSeparateFileElements(std::vector<wbProxy*>& list);
    void CollectForeignControls(std::vector<wbProxy*>& list, wbProxy* start = nullptr);
    void CollectHeaderIncludes(wxArrayString& includes);
    void CollectTranslatableStringsTree(wxArrayString& strings);
    bool CountSplitterWindows(int& counter);
    bool HasMultipleSplitterWindows();
    void ApplySashPositions();
    // Appends every own-class element under start whose "Event sources"
    // name the searched element, once per naming token.
    void CollectEventSourceClients(wbProxy* searched, wbProxy* start, std::vector<wbProxy*>& list);

    // --- typed property access -------------------------------------------

    bool HasProperty(const wxString& name) const;
    wxString GetPropertyString(const wxString& name) const;
    long GetPropertyLong(const wxString& name) const;
    bool GetPropertyBool(const wxString& name) const;
    double GetPropertyDouble(const wxString& name) const;
    // The same for a name given as characters: no string is made of it.
    bool HasProperty(const wxChar* name) const;
    wxString GetPropertyString(const wxChar* name) const;
    long GetPropertyLong(const wxChar* name) const;
    bool GetPropertyBool(const wxChar* name) const;
    double GetPropertyDouble(const wxChar* name) const;
    wxColour GetPropertyColour(const wxString& name) const;
    void SetPropertyString(const wxString& name, const wxString& value, bool undoable = false);
    void SetPropertyLong(const wxString& name, long value, bool undoable = false);
    void SetPropertyDouble(const wxString& name, double value, bool undoable = false);
    void SetPropertyBool(const wxString& name, bool value, bool undoable = false);

    // --- identifiers and generated names ----------------------------------

    int AssignCodeVariableNames(int& counter, bool force, const wxArrayString& namesInUse);
    void CollectCodeVariables(wxArrayString& names);
    void ResetIdValues();

    // --- environment -------------------------------------------------------

    wbProxy* GetContextProxy() { return m_contextProxy ? m_contextProxy : this; }
    wbProxy* GetContextElement() const { return m_contextProxy; }
    void SetContextElement(wbProxy* context) { m_contextProxy = context; }
    // The element's own document (through its context element).
    pmDocument* GetDocument() { return GetContextProxy()->m_document; }
    pmDocument* GetOwnDocument() const { return m_document; }
    void SetDocument(pmDocument* document) { m_document = document; }

    int ConvertDialogUnitsX(int value, bool toPixels, wbProxy* rootHint = nullptr);
    int ConvertDialogUnitsY(int value, bool toPixels, wbProxy* rootHint = nullptr);
    wxPoint ConvertDialogUnitsPoint(const wxPoint& point, bool toPixels, wbProxy* rootHint = nullptr);
    wxSize ConvertDialogUnitsSize(const wxSize& size, bool toPixels, wbProxy* rootHint = nullptr);
    int GetDefaultSpacingX(int kind, wbProxy* rootHint = nullptr);
    int GetDefaultSpacingY(int kind, wbProxy* rootHint = nullptr);
    bool UsesSizerPixelCompatibility();
    // Whether the root element's document measures in dialog units.
    bool UsesDialogUnits(wbProxy* rootHint = nullptr);
    // The spacing conversion of generated and live sizers: unchanged under
    // pixel-compatible sizers, else as ConvertDialogUnitsSize.
    wxSize ConvertSpacingSize(const wxSize& size, bool toPixels);
    int ConvertSpacingX(int value, bool toPixels);
    int ConvertSpacingY(int value, bool toPixels);
    // Whether sizer spacing (borders, wrap widths, sash positions, empty
    // cells) is given in dialog units: the tree measures in dialog units and
    // the project does not keep sizer spacing in pixels. Generated code then
    // converts it with wxDLG_UNIT, and the resource marks it with "d".
    bool UsesDialogUnitSpacing();

    // The project's settings; false without project.
    bool GetProjectSettings(wbProjectDesignSettings& settings);
    wxString GetTargetWxVersion();
    bool UsesXRC();
    bool IsForCurrentPlatform();
    bool IsShownInTree();
    wxString GetPlatform(bool inherit);

    // --- placement in the parent sizer, for a target toolkit version -------

    wxString GetSizerFlagsCodeFor(const wxString& targetVersion);
    int GetSizerFlagsFor(const wxString& targetVersion);

    // --- files of the element's class -------------------------------------

    // A path relative to the project's document folder (or any folder).
    wxString MakeRelativePath(const wxString& path, const wxString& baseFolder);

    // --- lookups and code-generation helpers -------------------------------

    // The project of the root element's document; null without one.
    pmProject* GetProject();
    // The designer data of the project that holds the element's document
    // (the root's, or the element's own when the root is not a window);
    // null when the element belongs to no project.
    const wbDialogModuleClientData* GetModuleClientData();
    // The values of the element's image properties of the kinds asked for
    // (1 bitmaps, 2 icons), each added once: what GetImagePropertyNames
    // answers for the element's kind.
    void CollectImageValues(wxArrayString& values, int kinds) { GetImagePropertyNames(values, kinds); }
    // The text generated function definitions put after a return type.
    wxString GetWhitespaceAfterReturnType();
    wbProxy* FindProxyByIdName(const wxString& name, wbProxy* start = nullptr);
    // The first event-handler entry of the element's document for the event
    // type; action "NONE" and an empty parameter when there is none.
    bool FindEventHandlerEntry(const wxString& eventTypeName, wxString& function, wxString& action,
                               wxString& parameter, wxString& rest);
    bool AssignMissingCodeVariables(int& counter, bool force);
    wxString MakeHandlerName(const wxString& identifier, const wxString& prefix);
    void CollectImageFiles(wxArrayString& files, int flags, bool xpmOnly, int depth);
    // The variables a data-transfer validator of this element may name:
    // those of the nearest class (data-class members after its "Data
    // source" and a dot), then the data-class members kept by its "Data
    // class manager window".
    void CollectVariableChoices(wxArrayString& choices);

    // --- the identifier pass ------------------------------------------------

    // The identifier pass: unique names, values and class names (flag bits
    // as wbIdentifierPass names them).
    void AllocateIdValues(int flags);
    void AssignIdentifiers(wbProxy* root, int flags);
    void UpdateIdValue();
    void SetUniqueClassName(const wxString& className);
    void UpdateIdNameFromMemberName(const wxString& memberName = wxEmptyString);
    bool RenameDefaultHandlerNames(const wxString& oldIdName, const wxString& newIdName, bool record);
    void RecordFunctionNameChange(const wxString& className, const wxString& oldName, const wxString& newName);
    void RecordIdNameChange(const wxString& className, const wxString& oldName, const wxString& newName);
    wbProxy* FindProxyByClass(const wxString& className);
    wbProxy* FindProxyByIdValue(long value, wbProxy* exclude = nullptr);

    // The colour statement of a colour property for the variable; empty
    // when the property is empty or no colour.
    wxString GenerateColourCode(const wxString& variable, const wxString& propertyName,
                                const wxString& method);

    // --- grid bag placement saved while outside a grid bag sizer ----------

    int m_savedGridX = 0;
    int m_savedGridY = 0;
    int m_savedSpanX = 0;
    int m_savedSpanY = 0;

    wxDateTime m_implementationFileTime;
    wxDateTime m_headerFileTime;

    const wxString& GetName() const { return m_name; }

    // Drops the shared property sets that InitialiseProperties keeps.
    static void ForgetSharedDefinitions();

protected:
    Children m_children;
    pmDocument* m_document = nullptr;
    wbProxy* m_parent = nullptr;
    wxString m_name;
    wbProperties m_properties;
    wxString m_codeVariable;
    wbProxy* m_contextProxy = nullptr;

private:
    wxDECLARE_ABSTRACT_CLASS(wbProxy);
};

// A colour from a property text: a colour name, the "#" form, or six
// hexadecimal digits RRGGBB.
wxColour StringToColour(const wxString& text);
// Appends the "|"-separated parts of a text, empty parts dropped.
bool SplitByBar(const wxString& text, wxArrayString& parts);

// The symbols of a platform text, split at "|", "," and "&". Pieces left
// empty by doubled or trailing separators name no platform and are dropped,
// so "a||b" tests a and b only.
wxArrayString wbPlatformSymbols(const wxString& platform);
// The condition the code tests for a platform text of the element's (its own
// or an ancestor's): "defined(X)" for each of its symbols that the toolkit
// defines (see wbCODE_SET_PLATFORMS), joined by " || "; "0" when it has
// symbols but none of those, as the object is then for no platform the
// toolkit knows; empty when it has none. Any other piece is left out of the
// code, said once, and kept in the design.
wxString wbPlatformCondition(wbProxy* element, const wxString& platform);

// Whether a path is absolute: starts with a separator or a drive letter.
bool IsAbsolutePathText(const wxString& path);
// The path made relative to the folder when it is absolute and lies below
// it; otherwise the path unchanged.
wxString MakePathRelativeTo(const wxString& path, const wxString& folder);
// Whether a file changed since its remembered time, asking the user to
// reload when not silent ("General/PromptForReload"). The first check only
// records the time.
bool CheckFileModifiedExternally(wxDateTime& remembered, const wxString& file, bool silent);
// The variable that holds a control's initial strings in generated code.
wxString MakeStringsVariableName(const wxString& name);
// Applies the pending renames of a design to a file of the class element.
class wbCodeChange;
bool ApplyCodeChangesToFile(wbProxy* classElement, wbSourceFile& file, const std::vector<wbCodeChange*>& changes);
