// The events a grid offers: each grid event in its plain form, whose table
// entry names only the handler, and in its identifier form, which names the
// grid too.
#include "elements/containers/gridproxy.h"

#include <wx/grid.h>
#include <wx/intl.h>

#include "model/eventhandlers.h"

namespace
{
// One grid event. Its plain form is "wxEVT_GRID_" and its identifier form
// "wxEVT_GRID_CMD_" followed by the name; the macros are named alike, and the
// handlers are "On" and "On%IDNAME%" followed by the handler stem.
struct GridEvent
{
    wxEventType type; // 0: no event type to match live events against
    const wxChar* name;
    const wxChar* eventClass;
    const wxChar* handler;
    const char* help;
    // The identifier form's help; null: the plain help and the note on the
    // macro's identifier.
    const char* identifierHelp;
};

const char kIdentifierNote[] =
    "The macro takes a window identifier in addition to the event handler function.";

// Cell clicks, label clicks, cell changes (three generations), cell
// selection, editor hidden and shown, column and row sizes, range selection
// and editor creation.
const GridEvent kGridEvents[] = {
    {wxEVT_GRID_CELL_LEFT_CLICK, wxT("CELL_LEFT_CLICK"), wxT("wxGridEvent"), wxT("CellLeftClick"),
     "This handler is called when the user left-clicks on a cell.", nullptr},
    {wxEVT_GRID_CELL_RIGHT_CLICK, wxT("CELL_RIGHT_CLICK"), wxT("wxGridEvent"), wxT("CellRightClick"),
     "This handler is called when the user right-clicks on a cell.", nullptr},
    {wxEVT_GRID_CELL_LEFT_DCLICK, wxT("CELL_LEFT_DCLICK"), wxT("wxGridEvent"), wxT("LeftDClick"),
     "This handler is called when the user double left-clicks on a cell.", nullptr},
    {wxEVT_GRID_CELL_RIGHT_DCLICK, wxT("CELL_RIGHT_DCLICK"), wxT("wxGridEvent"), wxT("RightDClick"),
     "This handler is called when the user right double-clicks on a cell.", nullptr},
    {wxEVT_GRID_LABEL_LEFT_CLICK, wxT("LABEL_LEFT_CLICK"), wxT("wxGridEvent"), wxT("LabelLeftClick"),
     "This handler is called when the user left-clicks on a label.", nullptr},
    {wxEVT_GRID_LABEL_RIGHT_CLICK, wxT("LABEL_RIGHT_CLICK"), wxT("wxGridEvent"), wxT("LabelRightClick"),
     "This handler is called when the user right-clicks on a label.", nullptr},
    {wxEVT_GRID_LABEL_LEFT_DCLICK, wxT("LABEL_LEFT_DCLICK"), wxT("wxGridEvent"), wxT("LabelLeftDClick"),
     "This handler is called when the user left double-clicks on a label.", nullptr},
    {wxEVT_GRID_LABEL_RIGHT_DCLICK, wxT("LABEL_RIGHT_DCLICK"), wxT("wxGridEvent"), wxT("LabelRightDClick"),
     "This handler is called when the user right double-clicks on a label.", nullptr},
    {0, wxT("CELL_CHANGE"), wxT("wxGridEvent"), wxT("CellChange"),
     "This handler is called when the user has changed data in a cell. Deprecated from wxWidgets 2.9",
     "This handler is called when the user has changed data in a cell. The macro takes a window identifier in "
     "addition to the event handler function. Deprecated from wxWidgets 2.9 in favour of "
     "EVT_GRID_CMD_CELL_CHANGED."},
    {0, wxT("CELL_CHANGED"), wxT("wxGridEvent"), wxT("CellChanged"),
     "This handler is called when the user has changed data in a cell. Only available from wxWidgets 2.9.",
     "This handler is called when the user has changed data in a cell. The macro takes a window identifier in "
     "addition to the event handler function. Only available from wxWidgets 2.9."},
    {0, wxT("CELL_CHANGING"), wxT("wxGridEvent"), wxT("CellChanging"),
     "This handler is called when the user is about to change data in a cell. Only available from wxWidgets 2.9.",
     "This handler is called when the user is about to change the data in a cell. The macro takes a window "
     "identifier in addition to the event handler function. Only available from wxWidgets 2.9."},
    {wxEVT_GRID_SELECT_CELL, wxT("SELECT_CELL"), wxT("wxGridEvent"), wxT("SelectCell"),
     "This handler is called when the user selects a cell.", nullptr},
    {wxEVT_GRID_EDITOR_HIDDEN, wxT("EDITOR_HIDDEN"), wxT("wxGridEvent"), wxT("EditorHidden"),
     "This handler is called when the editor for a cell is hidden.", nullptr},
    {wxEVT_GRID_EDITOR_SHOWN, wxT("EDITOR_SHOWN"), wxT("wxGridEvent"), wxT("EditorShown"),
     "This handler is called when the editor for a cell is shown.", nullptr},
    {wxEVT_GRID_COL_SIZE, wxT("COL_SIZE"), wxT("wxGridSizeEvent"), wxT("ColSize"),
     "This handler is called when a column is resized.", nullptr},
    {wxEVT_GRID_ROW_SIZE, wxT("ROW_SIZE"), wxT("wxGridSizeEvent"), wxT("RowSize"),
     "This handler is called when a row is resized.", nullptr},
    {wxEVT_GRID_RANGE_SELECTED, wxT("RANGE_SELECT"), wxT("wxGridRangeSelectEvent"), wxT("RangeSelect"),
     "This handler is called when the user selects a group of contiguous cells.", nullptr},
    {wxEVT_GRID_EDITOR_CREATED, wxT("EDITOR_CREATED"), wxT("wxGridEditorCreatedEvent"), wxT("EditorCreated"),
     "This handler is called when a cell editor is created.", nullptr},
};
} // namespace

void wbGridProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    for (const GridEvent& e : kGridEvents)
        infos.AddHandlerInfo(int(e.type), wxString(wxT("wxEVT_GRID_")) + e.name,
                             wxString(wxT("EVT_GRID_")) + e.name + wxT("( %FUNCTION% )"), e.eventClass,
                             wbDEFAULT_HANDLER_BODY, wxString(wxT("On")) + e.handler, wxGetTranslation(e.help), 0);
    for (const GridEvent& e : kGridEvents)
    {
        const wxString help = e.identifierHelp
                                  ? wxGetTranslation(e.identifierHelp)
                                  : wxGetTranslation(e.help) + wxT(" ") + wxGetTranslation(kIdentifierNote);
        infos.AddHandlerInfo(0, wxString(wxT("wxEVT_GRID_CMD_")) + e.name,
                             wxString(wxT("EVT_GRID_CMD_")) + e.name + wxT("( %ID%, %FUNCTION% )"), e.eventClass,
                             wbDEFAULT_HANDLER_BODY, wxString(wxT("On%IDNAME%")) + e.handler, help, 0);
    }
    wbPanelProxy::DefineEventHandlers(infos);
}
