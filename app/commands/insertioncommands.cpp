// The element command module's commands that put one new bar, menu, tool, status bar,
// button sizer or custom control into the selected design. The kinds with
// such a command declare its rule: each finds its target document, checks
// the element there (the anchor), makes the element as its kind makes one
// and hands it to the document's undoable insertion, which decides where it
// goes.
#include "app/commands/elementcommandmodule.h"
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

void wbElementCommandModule::OnInsertionCommand(wxCommandEvent& event)
{
    const wbElementKind* kind = InsertionKind(event.GetId());
    wbDialogDocument* target = kind ? TargetDocument(kind->GetCreation().insertion) : nullptr;
    if (!target)
        return;
    if (!kind->GetCreation().insertion.runsWhen(target->GetElement()))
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

void wbElementCommandModule::OnAddMenuBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddMenu(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddMenuItem(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddSubmenu(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddMenuSeparator(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddToolBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddAuiToolBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddButtonTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddChoiceTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddComboBoxTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddTextCtrlTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddSpinCtrlTool(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddToolSeparator(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddStatusBar(wxCommandEvent& event) { OnInsertionCommand(event); }
void wbElementCommandModule::OnAddStdDialogButtonSizer(wxCommandEvent& event) { OnInsertionCommand(event); }

void wbElementCommandModule::OnUpdateInsertionCommand(wxUpdateUIEvent& event)
{
    const wbElementKind* kind = InsertionKind(event.GetId());
    wbDialogDocument* selected = SelectedElementDocument();
    event.Enable(kind && selected && kind->GetCreation().insertion.enabledWhen(selected->GetElement()));
}

void wbElementCommandModule::OnAddCustomControl(wxCommandEvent& event)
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
