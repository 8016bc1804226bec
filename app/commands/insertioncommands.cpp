// The design module's commands that put one new bar, menu, tool, status bar,
// button sizer or custom control into the selected design. Each finds its
// target document, checks the element there (the anchor), makes the element
// of its row's class and hands it to the document's undoable insertion,
// which decides where it goes.
#include "app/dialogmodule.h"

#include <wx/arrstr.h>

#include "app/commands/elementcommands.h"
#include "custom/customcontrols.h"
#include "elements/books/custombookproxy.h"
#include "elements/controls/customctrlproxy.h"
#include "elements/window/frameemulator.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "toolkit/toolkit.h"

namespace
{
enum InsertionTarget
{
    kSelected,    // the selected element document
    kRedirected   // GetNewElementTargetDocument: a tool bar's, while inside one
};

// The condition on the anchor (null when there is none).
typedef bool (*AnchorTest)(wbProxy* anchor);
// The class to make for the anchor.
typedef wxString (*ClassChoice)(wbProxy* anchor);

struct InsertionRow
{
    int id;
    InsertionTarget target;
    AnchorTest runsWhen;
    ClassChoice makes;
    AnchorTest enabledWhen;
};

const std::uint64_t kMenuKinds = wbTRAIT_MENU_BAR | wbTRAIT_MENU | wbTRAIT_MENU_ITEM;

wbFrameEmulator* FrameEmulatorOf(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(wbTRAIT_FRAME) ? wxDynamicCast(anchor->GetLiveWindow(), wbFrameEmulator)
                                                     : nullptr;
}

bool FrameWithoutMenuBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    return emulator && !emulator->GetMenuBar();
}

bool AnyMenuKind(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(kMenuKinds);
}

bool MenuOrItem(wbProxy* anchor)
{
    return anchor && anchor->HasTrait(wbTRAIT_MENU | wbTRAIT_MENU_ITEM);
}

// Always, but for a frame whose live frame already shows such a bar.
bool RunsUnlessFrameHasToolBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    return !emulator || !emulator->GetToolBar();
}

bool EnabledUnlessFrameHasToolBar(wbProxy* anchor)
{
    return anchor && RunsUnlessFrameHasToolBar(anchor);
}

bool RunsUnlessFrameHasStatusBar(wbProxy* anchor)
{
    wbFrameEmulator* emulator = FrameEmulatorOf(anchor);
    return !emulator || !emulator->GetStatusBar();
}

bool EnabledUnlessFrameHasStatusBar(wbProxy* anchor)
{
    return anchor && RunsUnlessFrameHasStatusBar(anchor);
}

bool Always(wbProxy*)
{
    return true;
}

bool HasAnchor(wbProxy* anchor)
{
    return anchor != nullptr;
}

// The tool bar the anchor is, or lies directly in; null when neither.
wbProxy* ToolBarAt(wbProxy* anchor)
{
    if (!anchor)
        return nullptr;
    if (anchor->HasTrait(wbTRAIT_TOOL_BAR))
        return anchor;
    wbProxy* parent = anchor->GetParent();
    return parent && parent->HasTrait(wbTRAIT_TOOL_BAR) ? parent : nullptr;
}

bool InToolBar(wbProxy* anchor)
{
    return ToolBarAt(anchor) != nullptr;
}

bool HoldsChildren(wbProxy* anchor)
{
    return anchor && (anchor->IsContainer() || (anchor->GetParent() && anchor->GetParent()->IsContainer()));
}

bool InAuiToolBar(wbProxy* anchor)
{
    wbProxy* toolBar = ToolBarAt(anchor);
    return toolBar && toolBar->HasTrait(wbTRAIT_AUI_TOOL_BAR);
}

#define wbCLASS(name) [](wbProxy*) { return wxString(wxT(name)); }

const InsertionRow kInsertions[] = {
    {1601, kSelected, FrameWithoutMenuBar, wbCLASS("wbMenuBarProxy"), FrameWithoutMenuBar},
    {1620, kSelected, AnyMenuKind,
     [](wbProxy* anchor) {
         return wxString(anchor->HasTrait(wbTRAIT_MENU_BAR) ? wxT("wbMenuProxy") : wxT("wbSubmenuProxy"));
     },
     AnyMenuKind},
    {1621, kSelected, AnyMenuKind, wbCLASS("wbMenuItemProxy"), MenuOrItem},
    {1622, kSelected, AnyMenuKind, wbCLASS("wbSubmenuProxy"), MenuOrItem},
    {1623, kSelected, AnyMenuKind, wbCLASS("wbMenuSeparatorProxy"), MenuOrItem},
    {1600, kSelected, RunsUnlessFrameHasToolBar, wbCLASS("wbToolBarProxy"), EnabledUnlessFrameHasToolBar},
    {1603, kSelected, Always, wbCLASS("wbAuiToolBarProxy"), HasAnchor},
    {1602, kSelected, RunsUnlessFrameHasStatusBar, wbCLASS("wbStatusBarProxy"), EnabledUnlessFrameHasStatusBar},
    {1610, kSelected, InToolBar,
     [](wbProxy* anchor) {
         return wxString(InAuiToolBar(anchor) ? wxT("wbAuiToolBarButtonProxy") : wxT("wbToolBarButtonProxy"));
     },
     InToolBar},
    {1612, kRedirected, InToolBar,
     [](wbProxy* anchor) {
         return wxString(InAuiToolBar(anchor) ? wxT("wbAuiToolBarSeparatorProxy")
                                              : wxT("wbToolBarSeparatorProxy"));
     },
     InToolBar},
    {1613, kRedirected, InToolBar, wbCLASS("wbChoiceProxy"), InToolBar},
    {1614, kRedirected, InToolBar, wbCLASS("wbComboBoxProxy"), InToolBar},
    {1615, kRedirected, InToolBar, wbCLASS("wbTextCtrlProxy"), InToolBar},
    {1616, kRedirected, InToolBar, wbCLASS("wbSpinCtrlProxy"), InToolBar},
    {1346, kSelected, Always, wbCLASS("wbStdDialogButtonSizerProxy"), HoldsChildren},
};

#undef wbCLASS

const int kTextCtrlTool = 1615;

const InsertionRow* FindRow(int id)
{
    for (const InsertionRow& row : kInsertions)
        if (row.id == id)
            return &row;
    return nullptr;
}

wbDialogDocument* SelectedElementDocument()
{
    pmProjectManager* manager = pmGetProjectManager();
    auto* document = wxDynamicCast(manager ? manager->GetSelectedObject(2) : nullptr, wbDialogDocument);
    return document && document->GetElement() ? document : nullptr;
}

wbDialogDocument* TargetDocument(InsertionTarget target)
{
    return target == kSelected ? SelectedElementDocument() : GetNewElementTargetDocument();
}

// The new-element flag is up from before the element is made until the
// insertion has placed it, and down again on every way out.
class RaisedNewElementFlag
{
public:
    RaisedNewElementFlag() { SetNewElementFlag(true); }
    ~RaisedNewElementFlag() { ClearNewElementFlag(); }
    RaisedNewElementFlag(const RaisedNewElementFlag&) = delete;
    RaisedNewElementFlag& operator=(const RaisedNewElementFlag&) = delete;
};

// Hands the new element to the target's insertion; the element belongs to
// the design, or is gone, afterwards: nothing may touch it after this.
void Insert(wbDialogDocument* target, wbProxy* element)
{
    target->InsertElement(target, element, nullptr);
}
}  // namespace

wbProxy* InitialiseOrDiscardElement(wbProxy* element, wbProxy* anchor)
{
    if (!element)
        return nullptr;
    if (!element->InitialiseElement(anchor))
    {
        delete element;
        return nullptr;
    }
    return element;
}

void wbDialogModule::OnInsertionCommand(wxCommandEvent& event)
{
    const InsertionRow* row = FindRow(event.GetId());
    wbDialogDocument* target = row ? TargetDocument(row->target) : nullptr;
    if (!target)
        return;
    wbProxy* anchor = target->GetElement();
    if (!row->runsWhen(anchor))
        return;
    RaisedNewElementFlag raised;
    wbProxy* element = InitialiseOrDiscardElement(wbCreateElement(row->makes(anchor)), anchor);
    if (!element)
        return;
    // A text tool is one line, whatever the kind's defaults say.
    if (row->id == kTextCtrlTool)
        element->SetPropertyBool(wxT("wxTE_MULTILINE"), false, true);
    Insert(target, element);
}

void wbDialogModule::OnAddMenuBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddMenu(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddMenuItem(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddSubmenu(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddMenuSeparator(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddToolBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddAuiToolBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddButtonTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddChoiceTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddComboBoxTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddTextCtrlTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddSpinCtrlTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddToolSeparator(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddStatusBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbDialogModule::OnAddStdDialogButtonSizer(wxCommandEvent& event) { OnInsertionCommand(event); }

void wbDialogModule::OnUpdateInsertionCommand(wxUpdateUIEvent& event)
{
    const InsertionRow* row = FindRow(event.GetId());
    wbDialogDocument* selected = SelectedElementDocument();
    event.Enable(row && selected && row->enabledWhen(selected->GetElement()));
}

void wbDialogModule::OnAddCustomControl(wxCommandEvent& event)
{
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    wxArrayString names;
    if (definitions)
        definitions->GetNames(names);
    const int index = event.GetId() - wbCUSTOM_CONTROL_FIRST_ID;
    if (index < 0 || index >= int(names.size()))
        return;
    wbDialogDocument* target = GetNewElementTargetDocument();
    if (!target)
        return;
    RaisedNewElementFlag raised;
    const wbCustomControlDefinition* definition = definitions->FindDefinition(names[index]);
    wbProxy* element = nullptr;
    if (definition && definition->m_isBook)
    {
        auto* book = new wbCustomBookProxy;
        book->SetCustomClass(names[index]);
        element = book;
    }
    else
    {
        auto* control = new wbCustomCtrlProxy;
        control->SetCustomClass(names[index]);
        element = control;
    }
    element = InitialiseOrDiscardElement(element, target->GetElement());
    if (element)
        Insert(target, element);
}
