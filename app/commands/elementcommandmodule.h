// The element commands: adding, replacing and inserting elements, the new
// top-level designs, the Element menu's own commands and the sizer-item
// commands, bound by the module itself.
#pragma once

#include "framework/module.h"

#include <memory>

class pmDocument;
class wbProxy;
class wbDialogDocument;
class wxCommandEvent;
class wxMenu;
class wxUpdateUIEvent;

class wbElementCommandModule : public pmModule
{
public:
    wbElementCommandModule();
    ~wbElementCommandModule() override;

    // The element commands are bound, and the element toolkit reaches the
    // module for new designs, from start to end.
    bool OnInit() override;
    bool OnPostInit() override { return true; }
    bool OnExit() override;

    static wbElementCommandModule* Find();

    // An element of the kind (its command identifier) made by the toolkit of
    // the current project's application kind, under the parent document; a
    // top-level kind starts a design document of its own and answers its
    // element. Null when nothing was made.
    wbProxy* CreateElementOfKind(int kindId, pmDocument* parent);
    // The same, as the new-design commands ask for it by catalogue entry.
    wbProxy* CreateTopLevelElement(int kindId, pmDocument* parent) { return CreateElementOfKind(kindId, parent); }
    // Adds an element of the kind relative to the selected element document
    // (mode 0 into the insertion document, 1 after, 2 before, 3 into the
    // selection) as one undoable step, with the kind's default properties;
    // a window kind of its own ("Managed Windows") starts a new design
    // instead. markAsNew raises the new-element flag while it is made. Null
    // when nothing was added.
    wbProxy* AddElement(int kindId, int mode, bool markAsNew);
    // A new top-level design document of the kind under the Windows folder
    // (or the user's folder selected inside it), its details asked of the
    // user; the project's configurations are marked dirty.
    void NewElementDocument(int kindId);
    // The application element, unless the Windows folder holds one already.
    void NewApplicationElement();
    // The selected element (inside a design) gives way to one of the kind
    // chosen in the element selector, which takes over its children and the
    // settings both kinds share (not "Class", "Base class" or "Window kind");
    // one undoable step.
    void ReplaceElement();
    // The Element menu's commands, and the state of "&Add Element..." and
    // "&Replace Element...": enabled inside the Windows folder.
    void OnAddElement(wxCommandEvent& event);
    // The element document a new child element goes into (a tool bar's
    // while one of its tools is selected); null when none is selected.
    static wbDialogDocument* GetTargetElementDocument();
    // The Element menu's new top-level designs: dialog (wbKIND_DIALOG) and
    // top-level class (wbKIND_TOP_LEVEL_CLASS), panel (wbKIND_PANEL), wizard
    // (wbKIND_WIZARD), frame (wbKIND_FRAME), property sheet dialog
    // (wbKIND_PROPERTY_SHEET), standalone menu (wbKIND_MENU) and menu bar
    // (wbKIND_MENU_BAR), and the application element (wbKIND_APPLICATION).
    void OnAddTopLevelElement(wxCommandEvent& event);
    void OnAddTopLevelPanel(wxCommandEvent& event);
    void OnAddWizard(wxCommandEvent& event);
    void OnAddFrame(wxCommandEvent& event);
    void OnAddPropertySheetDialog(wxCommandEvent& event);
    void OnAddStandaloneMenu(wxCommandEvent& event);
    void OnAddStandaloneMenuBar(wxCommandEvent& event);
    void OnAddApplicationClass(wxCommandEvent& event);
    // "&Replace Element..." (wbID_REPLACE_ELEMENT).
    void OnReplaceElement(wxCommandEvent& event);
    void OnUpdateChooseAndAddElement(wxUpdateUIEvent& event);
    void OnUpdateReplaceElement(wxUpdateUIEvent& event);

    // --- the Element menu's own commands ------------------------------------
    // The add-top-level popup (the main tool bar's "Element"), made on first
    // use and kept; the same menu every time.
    void OnShowAddTopLevelMenu(wxCommandEvent& event);
    void OnUpdateCanCreateDocument(wxUpdateUIEvent& event);
    void OnUpdateAddChildElement(wxUpdateUIEvent& event);
    // Add Element... (wbID_ADD_ELEMENT): a kind chosen in the element selector is added
    // by its own command.
    void OnChooseAndAddElement(wxCommandEvent& event);

    // --- insertion commands: menu bars, menus, tool bars, status bars, the
    // standard button sizer and custom controls -------------------------------
    // Each command's own handler runs the shared insertion of its row.
    void OnAddMenuBar(wxCommandEvent& event);  // wbKIND_FRAME_MENU_BAR
    void OnAddMenu(wxCommandEvent& event);  // wbKIND_BAR_MENU
    void OnAddMenuItem(wxCommandEvent& event);  // wbKIND_MENU_ITEM
    void OnAddSubmenu(wxCommandEvent& event);  // wbKIND_SUBMENU
    void OnAddMenuSeparator(wxCommandEvent& event);  // wbKIND_MENU_SEPARATOR
    void OnAddToolBar(wxCommandEvent& event);  // wbKIND_TOOL_BAR
    void OnAddAuiToolBar(wxCommandEvent& event);  // wbKIND_AUI_TOOL_BAR
    void OnAddButtonTool(wxCommandEvent& event);  // wbKIND_TOOL_BUTTON
    void OnAddChoiceTool(wxCommandEvent& event);  // wbKIND_CHOICE_TOOL
    void OnAddComboBoxTool(wxCommandEvent& event);  // wbKIND_COMBO_BOX_TOOL
    void OnAddTextCtrlTool(wxCommandEvent& event);  // wbKIND_TEXT_TOOL
    void OnAddSpinCtrlTool(wxCommandEvent& event);  // wbKIND_SPIN_CTRL_TOOL
    void OnAddToolSeparator(wxCommandEvent& event);  // wbKIND_TOOL_SEPARATOR
    void OnAddStatusBar(wxCommandEvent& event);  // wbKIND_STATUS_BAR
    void OnAddStdDialogButtonSizer(wxCommandEvent& event);  // wbKIND_STD_DIALOG_BUTTON_SIZER
    void OnInsertionCommand(wxCommandEvent& event);
    void OnUpdateInsertionCommand(wxUpdateUIEvent& event);
    void OnAddCustomControl(wxCommandEvent& event);

    // --- sizer-item commands (wbID_ALIGN_LEFT to wbID_TOGGLE_STRETCH_FACTOR) ---
    void OnSetAlignment(wxCommandEvent& event);
    void OnUpdateAlignment(wxUpdateUIEvent& event);
    void OnToggleBorder(wxCommandEvent& event);
    void OnUpdateBorder(wxUpdateUIEvent& event);
    void OnToggleStretchFactor(wxCommandEvent& event);
    void OnUpdateStretchFactor(wxUpdateUIEvent& event);

private:
    // The add command of an Element menu item: into the insertion document.
    void AddElementOfCommand(int kindId);
    void BindElementCommands();
    void UnbindElementCommands();
    // The Element menu's table, the insertion and the sizer-item commands.
    void BindElementMenuCommands();

    // The element of the design document the last new-document request made.
    wbProxy* m_newDocumentElement = nullptr;
    std::unique_ptr<wxMenu> m_addTopLevelMenu;

    wxDECLARE_DYNAMIC_CLASS(wbElementCommandModule);
};
