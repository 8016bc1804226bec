// The undoable change of an element document's handler or variable entries,
// shared by the element view's "Event handlers" and "Variables" pages.
#pragma once

#include <wx/arrstr.h>
#include <wx/cmdproc.h>

#include <vector>

class wbDialogDocument;
class wbProxy;

class wbClassEntriesCommand : public wxCommand
{
public:
    enum Entries
    {
        HANDLERS,
        VARIABLES
    };

    wbClassEntriesCommand(const wxString& name, wbDialogDocument* document, Entries which,
                          const wxArrayString& entries);
    // Another element's "Data variable" moves with the entries.
    void AddDataVariableChange(wbProxy* element, const wxString& oldValue, const wxString& newValue);

    bool Do() override;
    bool Undo() override;
    bool CanUndo() const override { return true; }

private:
    struct DataVariableChange
    {
        wbProxy* element;
        wxString oldValue;
        wxString newValue;
    };
    void Swap(bool doIt);

    wbDialogDocument* m_document;
    Entries m_which;
    wxArrayString m_entries;   // the other side of the swap
    std::vector<DataVariableChange> m_dataVariables;
    bool m_first = true;
};

// Records the document's entries as the page wrote them, as one step of the
// design's history; the page has already shown them. False when nothing
// changed.
bool SubmitClassEntries(const wxString& name, wbDialogDocument* document, wbClassEntriesCommand::Entries which,
                        const wxArrayString& entries, wbClassEntriesCommand* command = nullptr);

// The document, its project and the document whose code the element view
// shows are marked modified.
void MarkClassDocumentModified(wbDialogDocument* document);
