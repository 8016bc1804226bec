// The events a grid offers: each grid event in its plain form, whose table
// entry names only the handler, and in its identifier form, which names the
// grid too.
#include "elements/containers/gridproxy.h"

#include <wx/grid.h>
#include <wx/intl.h>

#include "model/eventhandlers.h"

namespace
{
struct GridEvent
{
    wxEventType type; // 0: no event type to match live events against
    const wxChar* name;
    const wxChar* macro;
    const wxChar* eventClass;
    const wxChar* handler;
    const char* help;
};

// Cell clicks, label clicks, cell changes (three generations), cell
// selection, editor hidden and shown, column and row sizes, range selection
// and editor creation; the plain forms, then the identifier forms.
const GridEvent kGridEvents[] = {
    {wxEVT_GRID_CELL_LEFT_CLICK, wxT("wxEVT_GRID_CELL_LEFT_CLICK"), wxT("EVT_GRID_CELL_LEFT_CLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnCellLeftClick"), "This handler is called when the user left-clicks on a cell."},
    {wxEVT_GRID_CELL_RIGHT_CLICK, wxT("wxEVT_GRID_CELL_RIGHT_CLICK"), wxT("EVT_GRID_CELL_RIGHT_CLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnCellRightClick"), "This handler is called when the user right-clicks on a cell."},
    {wxEVT_GRID_CELL_LEFT_DCLICK, wxT("wxEVT_GRID_CELL_LEFT_DCLICK"), wxT("EVT_GRID_CELL_LEFT_DCLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnLeftDClick"), "This handler is called when the user double left-clicks on a cell."},
    {wxEVT_GRID_CELL_RIGHT_DCLICK, wxT("wxEVT_GRID_CELL_RIGHT_DCLICK"), wxT("EVT_GRID_CELL_RIGHT_DCLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnRightDClick"), "This handler is called when the user right double-clicks on a cell."},
    {wxEVT_GRID_LABEL_LEFT_CLICK, wxT("wxEVT_GRID_LABEL_LEFT_CLICK"), wxT("EVT_GRID_LABEL_LEFT_CLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnLabelLeftClick"), "This handler is called when the user left-clicks on a label."},
    {wxEVT_GRID_LABEL_RIGHT_CLICK, wxT("wxEVT_GRID_LABEL_RIGHT_CLICK"), wxT("EVT_GRID_LABEL_RIGHT_CLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnLabelRightClick"), "This handler is called when the user right-clicks on a label."},
    {wxEVT_GRID_LABEL_LEFT_DCLICK, wxT("wxEVT_GRID_LABEL_LEFT_DCLICK"), wxT("EVT_GRID_LABEL_LEFT_DCLICK( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnLabelLeftDClick"),
     "This handler is called when the user left double-clicks on a label."},
    {wxEVT_GRID_LABEL_RIGHT_DCLICK, wxT("wxEVT_GRID_LABEL_RIGHT_DCLICK"),
     wxT("EVT_GRID_LABEL_RIGHT_DCLICK( %FUNCTION% )"), wxT("wxGridEvent"), wxT("OnLabelRightDClick"),
     "This handler is called when the user right double-clicks on a label."},
    {0, wxT("wxEVT_GRID_CELL_CHANGE"), wxT("EVT_GRID_CELL_CHANGE( %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("OnCellChange"),
     "This handler is called when the user has changed data in a cell. Deprecated from wxWidgets 2.9"},
    {0, wxT("wxEVT_GRID_CELL_CHANGED"), wxT("EVT_GRID_CELL_CHANGED( %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("OnCellChanged"),
     "This handler is called when the user has changed data in a cell. Only available from wxWidgets 2.9."},
    {0, wxT("wxEVT_GRID_CELL_CHANGING"), wxT("EVT_GRID_CELL_CHANGING( %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("OnCellChanging"),
     "This handler is called when the user is about to change data in a cell. Only available from wxWidgets 2.9."},
    {wxEVT_GRID_SELECT_CELL, wxT("wxEVT_GRID_SELECT_CELL"), wxT("EVT_GRID_SELECT_CELL( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnSelectCell"), "This handler is called when the user selects a cell."},
    {wxEVT_GRID_EDITOR_HIDDEN, wxT("wxEVT_GRID_EDITOR_HIDDEN"), wxT("EVT_GRID_EDITOR_HIDDEN( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnEditorHidden"), "This handler is called when the editor for a cell is hidden."},
    {wxEVT_GRID_EDITOR_SHOWN, wxT("wxEVT_GRID_EDITOR_SHOWN"), wxT("EVT_GRID_EDITOR_SHOWN( %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("OnEditorShown"), "This handler is called when the editor for a cell is shown."},
    {wxEVT_GRID_COL_SIZE, wxT("wxEVT_GRID_COL_SIZE"), wxT("EVT_GRID_COL_SIZE( %FUNCTION% )"), wxT("wxGridSizeEvent"),
     wxT("OnColSize"), "This handler is called when a column is resized."},
    {wxEVT_GRID_ROW_SIZE, wxT("wxEVT_GRID_ROW_SIZE"), wxT("EVT_GRID_ROW_SIZE( %FUNCTION% )"), wxT("wxGridSizeEvent"),
     wxT("OnRowSize"), "This handler is called when a row is resized."},
    {wxEVT_GRID_RANGE_SELECTED, wxT("wxEVT_GRID_RANGE_SELECT"), wxT("EVT_GRID_RANGE_SELECT( %FUNCTION% )"),
     wxT("wxGridRangeSelectEvent"), wxT("OnRangeSelect"),
     "This handler is called when the user selects a group of contiguous cells."},
    {wxEVT_GRID_EDITOR_CREATED, wxT("wxEVT_GRID_EDITOR_CREATED"), wxT("EVT_GRID_EDITOR_CREATED( %FUNCTION% )"),
     wxT("wxGridEditorCreatedEvent"), wxT("OnEditorCreated"), "This handler is called when a cell editor is created."},
    {0, wxT("wxEVT_GRID_CMD_CELL_LEFT_CLICK"), wxT("EVT_GRID_CMD_CELL_LEFT_CLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%CellLeftClick"),
     "This handler is called when the user left-clicks on a cell. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_CELL_RIGHT_CLICK"), wxT("EVT_GRID_CMD_CELL_RIGHT_CLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%CellRightClick"),
     "This handler is called when the user right-clicks on a cell. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_CELL_LEFT_DCLICK"), wxT("EVT_GRID_CMD_CELL_LEFT_DCLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%LeftDClick"),
     "This handler is called when the user double left-clicks on a cell. The macro takes a window identifier in "
     "addition to the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_CELL_RIGHT_DCLICK"), wxT("EVT_GRID_CMD_CELL_RIGHT_DCLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%RightDClick"),
     "This handler is called when the user right double-clicks on a cell. The macro takes a window identifier in "
     "addition to the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_LABEL_LEFT_CLICK"), wxT("EVT_GRID_CMD_LABEL_LEFT_CLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%LabelLeftClick"),
     "This handler is called when the user left-clicks on a label. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_LABEL_RIGHT_CLICK"), wxT("EVT_GRID_CMD_LABEL_RIGHT_CLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%LabelRightClick"),
     "This handler is called when the user right-clicks on a label. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_LABEL_LEFT_DCLICK"), wxT("EVT_GRID_CMD_LABEL_LEFT_DCLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%LabelLeftDClick"),
     "This handler is called when the user left double-clicks on a label. The macro takes a window identifier in "
     "addition to the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_LABEL_RIGHT_DCLICK"), wxT("EVT_GRID_CMD_LABEL_RIGHT_DCLICK( %ID%, %FUNCTION% )"),
     wxT("wxGridEvent"), wxT("On%IDNAME%LabelRightDClick"),
     "This handler is called when the user right double-clicks on a label. The macro takes a window identifier in "
     "addition to the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_CELL_CHANGE"), wxT("EVT_GRID_CMD_CELL_CHANGE( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%CellChange"),
     "This handler is called when the user has changed data in a cell. The macro takes a window identifier in addition "
     "to the event handler function. Deprecated from wxWidgets 2.9 in favour of EVT_GRID_CMD_CELL_CHANGED."},
    {0, wxT("wxEVT_GRID_CMD_CELL_CHANGED"), wxT("EVT_GRID_CMD_CELL_CHANGED( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%CellChanged"),
     "This handler is called when the user has changed data in a cell. The macro takes a window identifier in addition "
     "to the event handler function. Only available from wxWidgets 2.9."},
    {0, wxT("wxEVT_GRID_CMD_CELL_CHANGING"), wxT("EVT_GRID_CMD_CELL_CHANGING( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%CellChanging"),
     "This handler is called when the user is about to change the data in a cell. The macro takes a window identifier "
     "in addition to the event handler function. Only available from wxWidgets 2.9."},
    {0, wxT("wxEVT_GRID_CMD_SELECT_CELL"), wxT("EVT_GRID_CMD_SELECT_CELL( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%SelectCell"),
     "This handler is called when the user selects a cell. The macro takes a window identifier in addition to the "
     "event handler function."},
    {0, wxT("wxEVT_GRID_CMD_EDITOR_HIDDEN"), wxT("EVT_GRID_CMD_EDITOR_HIDDEN( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%EditorHidden"),
     "This handler is called when the editor for a cell is hidden. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_EDITOR_SHOWN"), wxT("EVT_GRID_CMD_EDITOR_SHOWN( %ID%, %FUNCTION% )"), wxT("wxGridEvent"),
     wxT("On%IDNAME%EditorShown"),
     "This handler is called when the editor for a cell is shown. The macro takes a window identifier in addition to "
     "the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_COL_SIZE"), wxT("EVT_GRID_CMD_COL_SIZE( %ID%, %FUNCTION% )"), wxT("wxGridSizeEvent"),
     wxT("On%IDNAME%ColSize"),
     "This handler is called when a column is resized. The macro takes a window identifier in addition to the event "
     "handler function."},
    {0, wxT("wxEVT_GRID_CMD_ROW_SIZE"), wxT("EVT_GRID_CMD_ROW_SIZE( %ID%, %FUNCTION% )"), wxT("wxGridSizeEvent"),
     wxT("On%IDNAME%RowSize"),
     "This handler is called when a row is resized. The macro takes a window identifier in addition to the event "
     "handler function."},
    {0, wxT("wxEVT_GRID_CMD_RANGE_SELECT"), wxT("EVT_GRID_CMD_RANGE_SELECT( %ID%, %FUNCTION% )"),
     wxT("wxGridRangeSelectEvent"), wxT("On%IDNAME%RangeSelect"),
     "This handler is called when the user selects a group of contiguous cells. The macro takes a window identifier in "
     "addition to the event handler function."},
    {0, wxT("wxEVT_GRID_CMD_EDITOR_CREATED"), wxT("EVT_GRID_CMD_EDITOR_CREATED( %ID%, %FUNCTION% )"),
     wxT("wxGridEditorCreatedEvent"), wxT("On%IDNAME%EditorCreated"),
     "This handler is called when a cell editor is created. The macro takes a window identifier in addition to the "
     "event handler function."},
};
} // namespace

void wbGridProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    for (const GridEvent& e : kGridEvents)
        infos.AddHandlerInfo(int(e.type), e.name, e.macro, e.eventClass, wbDEFAULT_HANDLER_BODY, e.handler,
                             wxGetTranslation(e.help), 0);
    wbPanelProxy::DefineEventHandlers(infos);
}
