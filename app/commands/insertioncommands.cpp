// The design module's commands that put one new bar, menu, tool, status bar,
// button sizer or custom control into the selected design. The kinds with
// such a command declare its rule: each finds its target document, checks
// the element there (the anchor), makes the element as its kind makes one
// and hands it to the document's undoable insertion, which decides where it
// goes.
#include "app/dialogmodule.h"

#include <wx/arrstr.h>

#include "app/commands/elementcommands.h"
#include "custom/customcontrols.h"
#include "elements/books/custombookproxy.h"
#include "elements/controls/customctrlproxy.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "toolkit/toolkit.h"

namespace
{
// The kind of an insertion command; null for an id no kind declares so.
const wbElementKind* InsertionKind(int id)
{
    const wbElementKind* kind = wbFindElementKind(id);
    return kind && kind->HasInsertionCommand() ? kind : nullptr;
}

wbDialogDocument* SelectedElementDocument()
{
    pmProjectManager* manager = pmGetProjectManager();
    auto* document = wxDynamicCast(manager ? manager->GetSelectedObject(2) : nullptr, wbDialogDocument);
    return document && document->GetElement() ? document : nullptr;
}

wbDialogDocument* TargetDocument(const wbKindInsertion& rule)
{
    return rule.intoToolBar ? GetNewElementTargetDocument() : SelectedElementDocument();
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
    const wbElementKind* kind = InsertionKind(event.GetId());
    wbDialogDocument* target = kind ? TargetDocument(kind->GetInsertion()) : nullptr;
    if (!target)
        return;
    if (!kind->GetInsertion().runsWhen(target->GetElement()))
        return;
    RaisedNewElementFlag raised;
    // Made as the kind makes its elements: its class, or the class it
    // takes where the anchor is, initialised there, with its preset.
    wbProxy* element = CreateElementOfKind(kind->GetId(), target);
    if (!element || element->GetOwnDocument())
        return;
    // Making it lowered the flag; the insertion places it as a new one.
    SetNewElementFlag(true);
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
    const wbElementKind* kind = InsertionKind(event.GetId());
    wbDialogDocument* selected = SelectedElementDocument();
    event.Enable(kind && selected && kind->GetInsertion().enabledWhen(selected->GetElement()));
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
