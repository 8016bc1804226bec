// Undoable edits of a design: commands of the top-level element document's
// history, each a list of steps that insert, paste, cut, delete or replace
// whole element documents or swap an element's property set.
#pragma once

#include <wx/cmdproc.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <vector>

class pmDocument;
class pmProject;
class wbDialogDocument;
class wbProperties;

// Kinds of steps.
enum
{
    wbACTION_INSERT = 1,
    wbACTION_PASTE = 2,
    wbACTION_CUT = 3,
    wbACTION_PROPERTY = 4,
    wbACTION_DELETE = 5,
    wbACTION_REPLACE = 6,
    // A document moved within its design: out of its place (parent and
    // next sibling, recorded when done) into the new one.
    wbACTION_MOVE = 7
};

class wbDialogAction : public wxObject
{
public:
    wbDialogAction() = default;
    wbDialogAction(int kind, wbDialogDocument* topDocument, pmDocument* document, pmDocument* heldDocument,
                   pmDocument* parentDocument, pmDocument* siblingDocument, bool skipFirst);
    // A property step: properties is the other side of the swap (owned).
    wbDialogAction(int kind, wbDialogDocument* topDocument, pmDocument* document, wbProperties* properties,
                   bool skipFirst);
    ~wbDialogAction() override;

    bool DoUndo(bool doIt);
    bool Do() { return DoUndo(true); }
    bool Undo() { return DoUndo(false); }

    wbDialogDocument* m_topDocument = nullptr;
    pmDocument* m_document = nullptr;
    pmDocument* m_heldDocument = nullptr;
    wbProperties* m_properties = nullptr;
    bool m_skipFirst = false;
    int m_kind = 0;
    pmDocument* m_parentDocument = nullptr;
    pmDocument* m_siblingDocument = nullptr;
    pmProject* m_project = nullptr;

private:
    bool DoInsert(bool doIt, bool paste);
    bool DoRemove(bool doIt);
    bool DoProperties();
    bool DoReplace();
    bool DoMove();
    void Marking();
    void Refresh();

    wxDECLARE_DYNAMIC_CLASS(wbDialogAction);
};

class wbDialogCommand : public wxCommand
{
public:
    explicit wbDialogCommand(const wxString& name = wxEmptyString);
    wbDialogCommand(const wxString& name, int kind, wbDialogDocument* topDocument, pmDocument* document,
                    pmDocument* heldDocument, pmDocument* parentDocument, pmDocument* siblingDocument,
                    bool skipFirst);
    wbDialogCommand(const wxString& name, int kind, wbDialogDocument* topDocument, pmDocument* document,
                    wbProperties* properties, bool skipFirst);
    ~wbDialogCommand() override;

    void AddAction(wbDialogAction* action) { m_actions.push_back(action); }
    bool Do() override;
    bool Undo() override;
    bool CanUndo() const override { return true; }
    const std::vector<wbDialogAction*>& GetActions() const { return m_actions; }

private:
    std::vector<wbDialogAction*> m_actions;

    wxDECLARE_DYNAMIC_CLASS(wbDialogCommand);
};

// Changes one property of an element as one undoable step (the designer's
// entry point): 0 applied, 2 refused by the element (nothing recorded).
// A change already in progress answers false (nothing nested is recorded).
// The step is named "Change " and the property name unless a step name is
// given (the property editor names it by the property's label).
bool ChangeElementPropertyValue(class wbProxy* element, const wxString& name, const wxVariant& value,
                                int* answer = nullptr, const wxString& stepName = wxEmptyString);
// True while ChangeElementPropertyValue applies a change: what the element
// changes meanwhile belongs to that step, whose snapshot undoes it.
bool IsElementPropertyChangeInProgress();
// Marks a change as under way while it lives: undo and redo of a property
// step let the element follow the restored values without new steps.
class wbPropertyChangeScope
{
public:
    wbPropertyChangeScope();
    ~wbPropertyChangeScope();
    wbPropertyChangeScope(const wbPropertyChangeScope&) = delete;
    wbPropertyChangeScope& operator=(const wbPropertyChangeScope&) = delete;

private:
    bool m_previous;
};
