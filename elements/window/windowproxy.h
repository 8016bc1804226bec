// The behaviour every element that describes a toolkit window shares: its
// live window on the design surface, position, size and identifier values,
// the events every window offers, and its placement in a parent sizer.
#pragma once

#include <wx/arrstr.h>
#include <wx/gdicmn.h>

#include "model/proxy.h"

class wbXRCImporter;
class wxBookCtrlBase;
class wxXmlNode;

class wxWindow;
class wxAuiManager;
class wxAuiPaneInfo;
class wbEventHandlerInfos;

class wbWindowProxy : public wbProxy
{
public:
    wbWindowProxy();
    wbWindowProxy(const wbWindowProxy& other);
    ~wbWindowProxy() override;

    wbProxy* Clone() const override { return new wbWindowProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbProxy::GetKindTraits() | wbTRAIT_WINDOW; }

    // --- overrides of the element's operations ---
    bool InitialiseElement(wbProxy* parent) override;
    void OnDocumentAttached() override;
    void Detach(bool destroyLive) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    bool DestroyLiveWindow() override;
    bool ClearLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // A saved pane value ("AUI ...") gives the element its pane set first.
    bool ReadPropertyValue(const wxChar* name, size_t length, const wxVariant& value) override;
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    void GetLiveRect(wxRect& rect) override;
    void AddStandardFunctions(wbFunctionInfos& functions) override;
    void ApplyHiddenEnabled(bool designHandlers, wxWindow* window) override;
    wxWindow* GetLiveWindow() const override { return m_liveWindow; }
    void LayoutLiveWindow() override;
    wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateAddToSizerCode(const wxString& itemExpression = wxEmptyString,
                                    bool placeholders = false) override;
    wxString GetLabel() override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    bool UsesDynamicClass() override { return true; }
    wxWindow* GetLiveClientWindow() const override { return m_liveWindow; }
    // The window that parents the children, when it is a book control.
    wxBookCtrlBase* GetLiveBookCtrl() const;
    int GetLiveSizerIndex() override;
    // The class code of a window that has a class of its own.
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    // With wbCODE_HEADER_FORM in the flags: the declaration.
    wxString GenerateDestructor(int flags) override;
    void GenerateDestructorBody(wxString& body, int flags) override;
    wxString GenerateSymbolDefinitions(int flags) override;
    wxString GenerateMemberFunctionDeclarations(int flags) override;
    wxString GeneratePostCreationCode(int flags) override;
    wxString GetDescription() override;
    // The XRC tags: a window kind that reaches the tags here writes none
    // and is reported.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

    // The handlers, images and files of the window's class, as the code
    // generators write them.
    wxString GenerateShowWindowCode(const wxString& action, const wxString& parameter, int flags) override;
    wxString GenerateEventTableEntry(wbProxy* classElement, bool allClasses) override;
    wxString GenerateTextureHandler(int flags, wbProxy* classElement, wbEventHandlerInfo* info,
                                    bool windowFromEvent) override;
    wxString GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file, wbProxy* classElement,
                                            bool allClasses) override;
    wxString GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses) override;
    wxString GenerateConnectCode(int flags, wbProxy* classElement, bool allClasses) override;
    wxString GenerateImageResourceCode(int flags) override;
    wxString GenerateImageExpression(const wxString& value, int flags) override;
    bool GenerateSourceFile(wxString& text, int flags) override;
    wxString GenerateClassImplementation(int flags) override;
    bool GenerateHeaderFile(wxString& text, int flags) override;
    wxString GenerateClassDeclaration(int flags) override;
    wxString GenerateXRC(bool preview, bool* written = nullptr) override;

    // --- operations that window elements add, in their fixed order ---
    virtual wxArrayString GetCustomConstructorTemplate();
    virtual wxPoint GetPositionValue(bool toPixels);
    virtual wxSize GetSizeValue(bool toPixels);
    virtual bool AddToLiveToolBar(wxWindow* toolbar);
    virtual void PushDesignHandler(bool designHandlers);
    virtual void PopDesignHandler();
    virtual void PushChildDesignHandlers(bool designHandlers);
    virtual void PopChildDesignHandlers();
    // --- AUI docking: a managing window and the panes of its children ---
    // "AUI manager" on the kinds that can manage panes.
    virtual void DefineAuiManagerProperty();
    // The pane set of a managed child; nothing when it has one already.
    virtual void DefineAuiPaneProperties();
    // Gives (or takes back) the defaults of a tool-bar pane.
    virtual void SetAuiToolbarPaneDefaults(bool toolbar);
    virtual void UpdateAuiPaneBestSize();
    virtual void RemoveAuiPaneProperties();
    virtual bool IsAuiManager();
    // True when the element carries the pane set ("AUI name", even empty)
    // and "AUI managed" is on.
    virtual bool IsAuiManaged();
    virtual bool AddLiveAuiPane();
    virtual bool RemoveLiveAuiPane();
    virtual bool EnableAuiManagement(bool on);
    virtual bool AttachLiveAuiPane(bool attach);
    virtual bool UpdateLiveAuiPane();
    virtual bool ApplyAuiPaneProperties(wxAuiPaneInfo& info);
    // The live manager of the direct parent's client window, made when
    // asked and missing; null when that window cannot host one.
    virtual wxAuiManager* GetParentAuiManager(bool create = false);
    virtual wxAuiManager* GetOwnAuiManager(bool create = false);
    // The first "PaneN" no child of the parent holds.
    virtual void AssignAuiName(wbProxy* parent);
    virtual bool InitLiveAuiManager();
    virtual bool UninitLiveAuiManager();
    virtual wxString GenerateAuiPaneCode(const wxString& itemExpression, bool placeholders);
    virtual wxString GenerateAuiManagerInitCode();
    virtual wxString GenerateAuiManagerUninitCode();
    virtual wxString GenerateAuiManagerUpdateCode();
    virtual bool InitClassProperties(wxWindow* parentForQuestions);
    virtual bool WantsMouseEvents() { return false; }
    // As the parent of `page`: carries a changed page property ("Tab
    // label", "Tab icon", "Tab level") to the live window; false when the
    // element has no pages.
    virtual bool ApplyPagePropertyChange(wbWindowProxy* page, wbProperty* property);
    virtual int GetIdValue(bool anyId);

    // --- property groups that window element classes define -------------
    // Identifier flags: 0x1 "Id name", 0x2 "Id value", 0x4 "Class", 0x8
    // "Base class", 0x10 "Member variable name", 0x20 separate files, 0x40
    // "External implementation" (on with 0x80), 0x100 "Name".
    void AddIdentifierProperties(const wxString& idName, long idValue, const wxString& className,
                                 const wxString& baseClassName, int idFlags = 0xfff);
    void AddWindowStyleProperties(wxUint32 styleMask, wxUint32 extraStyleMask);
    void AddAppearanceProperties();
    void AddTextureProperties();
    void AddValidatorProperties();
    void AddDataClassProperties();
    void AddCustomArgumentsProperties();
    void AddEventSourcesProperty();

    // --- creation code ----------------------------------------------------
    // The "new" statement (or "new" and "Create") that makes the window;
    // "Custom arguments" replace the default argument list.
    wxString GenerateCreationStatement(const wxString& variable, const wxString& className,
                                       const wxString& defaultArguments, wxArrayString* usedProperties = nullptr,
                                       bool allowTwoStep = true);
    wxString GenerateSetNameCode(const wxString& variable);
    // The extra style, which no window constructor takes, set once the
    // window is made; nothing for an element with a class of its own, whose
    // Create sets it.
    wxString GenerateExtraStyleCode(const wxString& variable);
    // The settings the resource loader gives every window it makes, for the
    // window in the variable: the extra style, help text and tooltip, font
    // and colours, hidden and disabled states and what an import kept.
    wxString GenerateWindowSettingsCode(const wxString& variable);
    wxString GenerateHelpTextCode(bool genericNames = false, bool useThis = false);
    wxString GenerateAddControlCode(bool genericNames = false, bool useThis = false);
    // What follows the creation statement of most windows: the window's
    // settings (GenerateWindowSettingsCode), the place in the parent's sizer
    // when asked for, and the registration of the control.
    wxString GenerateCommonSettingsCode(const wxString& variable, int flags);

    // The window element's handling of the pane properties and of the page
    // properties its book parent gives it: the answer of OnPropertyChanged
    // (refused: the value is put back), or wbCHANGE_GOES_ON when the
    // property is none of those.
    wbPropertyChange OnPaneOrPagePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive);

    // --- shared helpers ---
    void SetLiveWindow(wxWindow* window) { m_liveWindow = window; }
    // Puts the common window events into an event list.
    void AddCommonEventHandlers(wbEventHandlerInfos& infos);
    void AddSeparateFilesProperties();
    // A window class's implementation, header and XRC file names, their
    // help naming files of the example stem ("mydialog").
    void AddClassFileProperties(const wxString& exampleStem);
    wxArrayString MakeConstructorSignatures(const wxString& signature);
    // Places the live window in the parent's live sizer (or AUI manager).
    bool AddLiveWindowToSizer();
    // The same step as the control kinds name it, after their live control
    // is made.
    bool InsertIntoLiveSizer() { return AddLiveWindowToSizer(); }
    // The expression of the window that parents this element in code.
    wxString GetParentWindowCode();
    // A constructor template text with its placeholders (parent, identifier,
    // size, position, style) expanded; %CLASS% and %BASECLASS% stay.
    wxString ExpandConstructorTemplate(const wxString& text);
    // The constructor templates split into declarations with defaults,
    // definitions without them, and base-class initializers.
    void GetConstructorLists(wxArrayString& declarations, wxArrayString& definitions,
                             wxArrayString& initializers);

    // --- the live window ---------------------------------------------------
    // Makes the live window as every window element does: made under the
    // parent's window, hidden and disabled as designed in a test window,
    // placed, given the design-time event handler and then its properties.
    // An element says how to make its window in MakeLiveWindow and overrides
    // the other steps only where it differs.
    bool CreateLiveWindow(bool designHandlers) override;
    // The element's own toolkit window under `parent`, made with the
    // identifier, position, size and style of the properties; null: the
    // element has no window of its own.
    virtual wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers);
    // Places the new live window; by default in the parent's live sizer.
    virtual void PlaceLiveWindow();
    // Gives the new, placed live window its properties.
    virtual void ApplyNewLiveWindowProperties(bool designHandlers);

protected:
    wxWindow* m_liveWindow = nullptr;

private:
    wxDECLARE_DYNAMIC_CLASS(wbWindowProxy);
};

// The call that fills a top-level class from its resource, chosen by the
// kind of window the class stands for.
wxString wbXRCLoaderCall(wbWindowProxy* element);
// The parent-window expression for any element: walks up to the nearest
// window (or static box) that parents it in generated code.
wxString GetParentWindowCodeFor(wbProxy* element);
// The statement that adds an element's item to its parent sizer in code:
// "->Add(" with stretch factor, or with grid bag position and span.
wxString GenerateSizerAddStatement(wbProxy* element, const wxString& item, bool placeholders);

// The handler code that an element's event records give the class it
// belongs to: event-table lines, handler declarations and definitions, and
// Connect statements for the events a table cannot route.
wxString wbGenerateElementEventTableEntry(wbProxy* element, wbProxy* classElement, bool allClasses);
wxString wbGenerateElementEventHandlerDeclaration(wbProxy* element, wbProxy* classElement, bool allClasses);
wxString wbGenerateElementEventHandlerDefinition(wbProxy* element, int flags, bool checkExisting,
                                                 wbSourceFile* file, wbProxy* classElement, bool allClasses);
wxString wbGenerateElementConnectCode(wbProxy* element, int flags, wbProxy* classElement, bool allClasses);

// Removes the default values from a C++ parameter list.
void StripDefaultArguments(wxString& parameters);
bool ContainsStringPair(const wxArrayString& names, const wxArrayString& values, const wxString& name,
                        const wxString& value);
