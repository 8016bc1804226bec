/*
 * Represents a wxGrid in the design tree: it shows a real grid on the design surface and writes
 * the C++ that builds a like one in the user's program. The row and column counts decide whether
 * the grid gets a table: MakeLiveWindow and GenerateCreationCode both call CreateGrid only when
 * the two are positive. UsesOneStepConstruction splits the code generation by target toolkit, and
 * the creation statement, the constructors and the Create body all follow its answer. Designer
 * event handlers are also pushed on the grid's inner cell window, and taken off again, beside what
 * the base class does.
 */
#include "elements/containers/gridproxy.h"

#include <wx/grid.h>
#include <wx/intl.h>

#include "codegen/elementcode.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGridProxy, wbPanelProxy);

namespace
{
// Anything but the rows and columns values, an empty text included, means selection by cells.
wxGrid::wxGridSelectionModes SelectionMode(const wxString& value)
{
    if (value == wbPROP_ROWS)
        return wxGrid::wxGridSelectRows;
    if (value == wbPROP_COLUMNS)
        return wxGrid::wxGridSelectColumns;
    return wxGrid::wxGridSelectCells;
}

// The counterpart of SelectionMode for generated code. A new mode has to be added to both, or the
// design surface and the user's program will differ.
wxString SelectionModeCode(const wxString& value)
{
    if (value == wbPROP_ROWS)
        return wxT("wxGrid::wxGridSelectRows");
    if (value == wbPROP_COLUMNS)
        return wxT("wxGrid::wxGridSelectColumns");
    return wxT("wxGrid::wxGridSelectCells");
}

// Tells the grid its size again so that it works out its scroll bars.
void SendSizeEvent(wxGrid* grid)
{
    // ProcessEvent delivers the event at once. Setting the unchanged size again would not reliably
    // produce one.
    wxSizeEvent event(grid->GetSize(), grid->GetId());
    event.SetEventObject(grid);
    grid->GetEventHandler()->ProcessEvent(event);
}

// Accepts both kinds of handler, because PopDesignHandler is not told which kind was pushed.
bool IsDesignerHandler(wxEvtHandler* handler)
{
    wbModelServices& services = wbGetModelServices();
    return services.IsDesignEventHandler(handler) || services.IsPrototypeEventHandler(handler);
}
}  // namespace

wbGridProxy::wbGridProxy()
{
    m_name = wxT("wxGrid");
}

void wbGridProxy::DefineProperties(wbProxy* parent)
{
    // The default lengths are given in dialog units and need an element to convert them against:
    // the parent if there is one, otherwise this element.
    wbProxy* start = parent ? parent : this;
    // Borders, key and repaint styles, clipping and scroll bars; no tab
    // traversal.
    DefineControlProperties(
        this, parent, {wxT("ID_GRID"), -1, wxT("wxGrid")},
        {{_("Specifies the number of rows."), wxVariant(5L, wbPROP_ROWS)},
         {_("Specifies the number of columns."), wxVariant(5L, wbPROP_COLUMNS)},
         {_("Specifies the default column width."),
          wxVariant(long(ConvertDialogUnitsX(50, false, start)), wxT("Column width"))},
         {_("Specifies the default row height."),
          wxVariant(long(ConvertDialogUnitsY(25, false, start)), wxT("Row height"))},
         {_("Specifies the column label height; zero means no column labels."),
          wxVariant(long(ConvertDialogUnitsY(25, false, start)), wxT("Column label height"))},
         {_("Specifies the row label width; zero means no row labels."),
          wxVariant(long(ConvertDialogUnitsX(50, false, start)), wxT("Row label width"))},
         {_("Specifies whether to select by rows, columns or cells."), wxVariant(wxT("Cells"), wxT("Selection mode")),
          wxT("choice"), {wxT("Cells"), wbPROP_ROWS, wbPROP_COLUMNS}}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, {}, 0xDFE50000, 1);
    AddEventSourcesProperty();
    // The settings from here on replace values that DefineControlProperties has just given, so
    // they have to follow it.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(200, false, start));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(150, false, start));
    SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
}

wxWindow* wbGridProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    const long style = GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    const long rows = GetPropertyLong(wbPROP_ROWS);
    const long columns = GetPropertyLong(wbPROP_COLUMNS);
    auto* grid = new wxGrid(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style, wxT("grid"));
    // With 5 rows and 0 columns the grid is left without a table and with the toolkit's own sizes.
    // OnPropertyChanged relies on this when it tests GetTable.
    if (rows > 0 && columns > 0)
    {
        // The default sizes come before CreateGrid so that the new rows and columns take them. The
        // false leaves existing columns alone; there are none yet.
        grid->SetDefaultColSize(ConvertDialogUnitsX(int(GetPropertyLong(wxT("Column width"))), true), false);
        grid->SetDefaultRowSize(ConvertDialogUnitsY(int(GetPropertyLong(wxT("Row height"))), true), false);
        grid->SetColLabelSize(ConvertDialogUnitsY(int(GetPropertyLong(wxT("Column label height"))), true));
        grid->SetRowLabelSize(ConvertDialogUnitsX(int(GetPropertyLong(wxT("Row label width"))), true));
        grid->CreateGrid(int(rows), int(columns), SelectionMode(GetPropertyString(wxT("Selection mode"))));
    }
    return grid;
}

wbPropertyChange wbGridProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class goes first, and its answer is final if it applied or refused the change; only
    // the rest is matched against the grid's own properties.
    const wbPropertyChange answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    const wxString name = property->GetName();
    auto* grid = wxDynamicCast(m_liveWindow, wxGrid);
    if (name == wbPROP_ROWS || name == wbPROP_COLUMNS)
    {
        const bool rows = name == wbPROP_ROWS;
        const long value = property->GetValueAsLong();
        if (value < 0)
        {
            // Refused without a word: the previous count comes back, and no
            // undo step is recorded for it.
            property->SetValue(previous);
            return wbCHANGE_REFUSED;
        }
        // A grid made without a table keeps none until it is made again.
        if (grid && grid->GetTable())
        {
            // A count of 0 is stored, but the live grid keeps its old rows or columns until it is
            // made again. From then on it has no table.
            if (value > 0)
            {
                // All lines are replaced, not just the difference: going from 5 to 8 rows deletes
                // five and inserts eight, so texts typed into the live cells are lost.
                if (rows)
                {
                    grid->DeleteRows(0, grid->GetNumberRows(), true);
                    grid->InsertRows(0, int(value), true);
                }
                else
                {
                    grid->DeleteCols(0, grid->GetNumberCols(), true);
                    grid->InsertCols(0, int(value), true);
                }
            }
            // A row count of 0 still sends the size event, a column count of 0 does not.
            if (rows || value > 0)
                SendSizeEvent(grid);
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Selection mode") || name == wxT("Column width") || name == wxT("Row height") ||
        name == wxT("Column label height") || name == wxT("Row label width"))
    {
        // The selection mode is handed over only in CreateGrid, and the sizes are set only while
        // the window is made, so a shown grid has to be rebuilt. Do not use the grid pointer after
        // this call. In other cases the value waits in the property for the next MakeLiveWindow.
        if (interactive && grid && IsShownInTree())
            RecreateWindow(this);
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbGridProxy::GenerateCreationCode(int flags)
{
    const bool dialogUnits = UsesDialogUnitSpacing();
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString arguments = parent + wxT(", ") + ContainerIdCode(this, flags) + wxT(", ") +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
                               GenerateStyleCode(this);
    // The last argument is true for two-step creation, a default constructor and then Create. It
    // has to agree with the constructors that GenerateConstructorDeclarations writes.
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr,
                                              !UsesOneStepConstruction());
    code += GenerateWindowSettingsCode(variable);
    // The method text brings its own arrow and opening bracket, and the lambda closes the call:
    // for a variable "grid", "->SetRowLabelSize(" and "50" give grid->SetRowLabelSize(50);
    auto call = [&](const wxChar* method, const wxString& value) {
        code += wxT("\t") + variable + method + value + wxT(");\n");
    };
    // The four size calls are written before CreateGrid so that the new rows and columns take the
    // defaults. Unlike in MakeLiveWindow, they are written even if no table follows.
    call(wxT("->SetDefaultColSize("), DialogUnitLengthX(parent, GetPropertyLong(wxT("Column width")), dialogUnits));
    call(wxT("->SetDefaultRowSize("), DialogUnitLengthY(parent, GetPropertyLong(wxT("Row height")), dialogUnits));
    call(wxT("->SetColLabelSize("),
         DialogUnitLengthY(parent, GetPropertyLong(wxT("Column label height")), dialogUnits));
    call(wxT("->SetRowLabelSize("), DialogUnitLengthX(parent, GetPropertyLong(wxT("Row label width")), dialogUnits));
    const long rows = GetPropertyLong(wbPROP_ROWS);
    const long columns = GetPropertyLong(wbPROP_COLUMNS);
    // Five rows, five columns and the mode "Cells" give CreateGrid(5, 5,
    // wxGrid::wxGridSelectCells).
    if (rows > 0 && columns > 0)
        call(wxT("->CreateGrid("), wxString::Format(wxT("%ld, %ld, "), rows, columns) +
                                       SelectionModeCode(GetPropertyString(wxT("Selection mode"))));
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

bool wbGridProxy::UsesOneStepConstruction()
{
    // A project for no particular toolkit is built against a current one,
    // which makes grids in two steps like any other window.
    const wxString target = GetTargetWxVersion();
    // The test for "any version" comes first, so such a project never reaches the comparison. A
    // target of exactly 2.5.0 gives false.
    return !IsAnyVersion(target) && !IsVersionAtLeast(target, wxT("2.5.0"));
}

// Newer targets get the base class's text. The one-step form has no Create function: its second
// constructor does all the work, with the body from GenerateCreateBody.
wxString wbGridProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    if (!UsesOneStepConstruction())
        return wbPanelProxy::GenerateConstructorDeclarations(header, flags);
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString s = MakeSymbolName(c);
    wxString text;
    if (header)
    {
        text += GetFunctionDeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n");
        text += wxT("\t") + c + wxT("( wxWindow* parent, wxWindowID id = ") + s + wxT("_IDNAME, const wxPoint& pos = ") +
                s + wxT("_POSITION, const wxSize& size = ") + s + wxT("_SIZE, long style = ") + s + wxT("_STYLE );\n\n");
        return text;
    }
    // The constructor's initializer needs a class name, so an empty base class property falls back
    // to wxGrid.
    wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    if (base.empty())
        base = wxT("wxGrid");
    text += GetFunctionImplementationComment(this, c + wxT(" constructors"));
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c +
            wxT("( wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style )\n");
    // Under wbGEN_CPP the base constructor receives the parent and makes the window. Without the
    // flag the base is default-constructed, and GenerateCreateBody writes SetParent instead; the
    // two tests must stay opposites.
    if (flags & wbGEN_CPP)
        text += wxT("\t:") + base + wxT("(parent, id, pos, size, style)\n");
    // Init is written ahead of the creation block, so the members have their values before
    // CreateControls runs.
    text += wxT("{\n\tInit();\n");
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("}\n\n");
    return text;
}

void wbGridProxy::GenerateCreateBody(wxString& body, int flags)
{
    if (!UsesOneStepConstruction())
    {
        wbPanelProxy::GenerateCreateBody(body, flags);
        return;
    }
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    if (!(flags & wbGEN_CPP))
        body += wxT("\tSetParent(parent);\n");
    // CreateControls has to come before the fit below, which measures the sizer and the children.
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    if (HasSizer() && GetPropertyBool(wxT("wxADJUST_MINSIZE")))
        body += wxT("\tif (GetSizer())\n\t\tGetSizer()->Fit(this);\n");
}

void wbGridProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbPanelProxy::GetHeaderIncludes(includes);
}

wxString wbGridProxy::GetDescription()
{
    return DescribeContainerSize(this, wxT("This wxGrid"));
}

// A wxGrid draws its cells in a child window, and mouse events over them go there. A handler on
// the grid alone would miss them, so the cell window gets one of its own, and the base class then
// handles the grid itself.
void wbGridProxy::PushDesignHandler(bool designHandlers)
{
    auto* grid = wxDynamicCast(m_liveWindow, wxGrid);
    wxWindow* cells = grid ? grid->GetGridWindow() : nullptr;
    if (cells)
    {
        wbModelServices& services = wbGetModelServices();
        wxEvtHandler* top = cells->GetEventHandler();
        // A window with nothing pushed returns itself as its event handler. Only the top handler
        // is tested, and only for the requested kind, so a repeated call does not stack a second
        // one.
        const bool present = top != cells && (designHandlers ? services.IsDesignEventHandler(top)
                                                             : services.IsPrototypeEventHandler(top));
        if (!present)
        {
            wxEvtHandler* handler = designHandlers ? services.CreateDesignEventHandler(this)
                                                   : services.CreatePrototypeEventHandler(this);
            // The factory's result may be null, in which case nothing is pushed. A pushed handler
            // is deleted when PopDesignHandler takes it off.
            if (handler)
                cells->PushEventHandler(handler);
        }
    }
    wbPanelProxy::PushDesignHandler(designHandlers);
}

// Undoes PushDesignHandler and has to run before the live window is destroyed, as wxWidgets
// expects pushed handlers to be gone by then.
void wbGridProxy::PopDesignHandler()
{
    auto* grid = wxDynamicCast(m_liveWindow, wxGrid);
    wxWindow* cells = grid ? grid->GetGridWindow() : nullptr;
    // Pops only if the top handler is one of the designer's; the window itself or a handler of
    // other origin stays. The true deletes the popped handler.
    if (cells && cells->GetEventHandler() != cells && IsDesignerHandler(cells->GetEventHandler()))
        cells->PopEventHandler(true);
    wbPanelProxy::PopDesignHandler();
}

wxString wbGridProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    const wxString& target = settings.m_targetWxVersion;
    // The target comes from the export settings. For an older one the placeholder is used in the
    // preview and in the export alike.
    if (IsAnyVersion(target) || IsVersionAtLeast(target, wxT("2.7.0")))
        return wbPanelProxy::GetXRCClassName(settings, preview, placeholder);
    placeholder = true;
    return GetXRCPlaceholderClassName(this);
}

std::vector<wbElementKind> wbGridProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_GRID, "Advanced", 40, "wxGrid")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxGrid."))
            .ReadsXRC("wxGrid", &ReadXRCTags)
            .Description(wxTRANSLATE("A control for displaying and editing tabular data.")),
    };
}

// A static function, registered in GetCatalogueKinds for nodes of class wxGrid, so it works on the
// element it is given.
void wbGridProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Runs first, so that the values set below are the ones that last.
    wbWindowProxy::ReadXRCTags(importer, element, node);
    // The loader's grid has no table: no rows and no columns, whatever a
    // new grid of the design starts with, and the toolkit's own column width
    // and label sizes, pixels held in the unit of the design's lengths.
    element->SetPropertyLong(wbPROP_ROWS, 0);
    element->SetPropertyLong(wbPROP_COLUMNS, 0);
    // One wxSize carries two unrelated lengths through a single conversion: x is the column width,
    // y the column label height.
    const wxSize column = importer.Units().PixelsInSpacingUnit(
        wxSize(WXGRID_DEFAULT_COL_WIDTH, WXGRID_DEFAULT_COL_LABEL_HEIGHT));
    // Only the width is wanted here; the -1 fills the unused height, and just x is read below.
    const wxSize rowLabel = importer.Units().PixelsInSpacingUnit(wxSize(WXGRID_DEFAULT_ROW_LABEL_WIDTH, -1));
    // The row height is not set here, so it keeps the value the element already has.
    element->SetPropertyLong(wxT("Column width"), column.x);
    element->SetPropertyLong(wxT("Column label height"), column.y);
    element->SetPropertyLong(wxT("Row label width"), rowLabel.x);
}
