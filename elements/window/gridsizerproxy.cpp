/*
 * Turns the stored counts and gaps of a grid sizer element into a live wxGridSizer, C++ code and
 * XRC tags, and fills them from XRC. The live sizer and the generated code take their counts from
 * GetGridCounts, which never returns two zeros, while the XRC writer filters each count by itself.
 * ReadXRCTags also has branches for flex grid and grid bag objects, so a change there reaches more
 * than the plain grid.
 */
#include "elements/window/gridsizerproxy.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/xml/xml.h>

#include "base/ui/messages.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/window/sizerhelpers.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"
#include "model/sizerflags.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGridSizerProxy, wbSizerProxy);

// The defaults, 2 columns and 0 rows, already make a valid grid: five children then give three
// rows.
void wbGridSizerProxy::DefineGridProperties(wbProxy* parent)
{
    wbProperties& p = GetProperties();
    p.AddProperty(new wbProperty(_("The number of fixed columns. If zero it will be calculated from the number of children."),
                                 wxVariant(2L, wbPROP_COLUMNS)));
    p.AddProperty(new wbProperty(_("The number of fixed rows. If zero it will be calculated from the number of children."),
                                 wxVariant(0L, wbPROP_ROWS)));
    p.AddProperty(new wbProperty(_("The space in pixels between columns."), wxVariant(0L, wbPROP_COLUMN_SPACING)));
    p.AddProperty(new wbProperty(_("The space in pixels between rows."), wxVariant(0L, wbPROP_ROW_SPACING)));
    AddSizerMemberVariableProperty(this);
    DefinePlatformProperty();
    DefineLayoutProperties(parent);
}

void wbGridSizerProxy::DefineProperties(wbProxy* parent)
{
    DefineGridProperties(parent);
}

bool wbGridSizerProxy::CreateLiveWindow(bool)
{
    // A second call keeps the existing sizer; without this test another one would be made and
    // added to the live parent, and the pointer to the first lost.
    if (m_liveSizer)
        return true;
    long rows = 0, columns = 0;
    GetGridCounts(rows, columns);
    // wxGridSizer takes rows before columns, and the gap between rows before the gap between
    // columns. Swapped arguments would still compile, as all four are ints.
    m_liveSizer = new wxGridSizer(int(rows), int(columns), int(GetPropertyLong(wbPROP_ROW_SPACING)),
                                  int(GetPropertyLong(wbPROP_COLUMN_SPACING)));
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

// The base class and the size handler see the change first, and either can end it by applying or
// refusing it. The counts and gaps handled here are reported as applied even without a live sizer,
// because the property holds the value and CreateLiveWindow reads it later.
wbPropertyChange wbGridSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange result = wbSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    result = OnSizePropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    const wxString name = property->GetName();
    auto* grid = wxDynamicCast(m_liveSizer, wxGridSizer);
    if (name == wbPROP_COLUMNS || name == wbPROP_ROWS)
    {
        bool columns = name == wbPROP_COLUMNS;
        long value = property->GetValueAsLong();
        long other = GetPropertyLong(columns ? wbPROP_ROWS : wbPROP_COLUMNS);
        // The count just edited is the one that gives way: clearing the columns while the rows are
        // 0 stores 1 column. It is stored before GetGridCounts runs below, which reads the
        // properties and would otherwise answer 1 row and 0 columns.
        if (value == 0 && other == 0)
        {
            AskUser(columns ? _("Both Rows and Columns cannot be zero. Setting Columns to 1.")
                            : _("Both Rows and Columns cannot be zero. Setting Rows to 1."),
                    columns ? _("Applying Column Property") : _("Applying Rows Property"),
                    wxOK | wxICON_EXCLAMATION, nullptr);
            value = 1;
            property->SetValue(1L);
        }
        if (grid)
        {
            long rows = 0, columnCount = 0;
            GetGridCounts(rows, columnCount);
            if (columns)
                grid->SetCols(int(columnCount));
            else
                grid->SetRows(int(rows));
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_COLUMN_SPACING)
    {
        if (grid)
            grid->SetHGap(int(property->GetValueAsLong()));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_ROW_SPACING)
    {
        if (grid)
            grid->SetVGap(int(property->GetValueAsLong()));
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

// The properties stay as they are; only the returned counts are corrected. The test for two zeros
// comes last so that it also catches counts just set to 0: if wbIsGridCount refuses both, the
// result is 1 row and 0 columns, a single row with a column for each child.
void wbGridSizerProxy::GetGridCounts(long& rows, long& columns)
{
    rows = GetPropertyLong(wbPROP_ROWS);
    columns = GetPropertyLong(wbPROP_COLUMNS);
    if (!wbIsGridCount(rows))
        rows = 0;
    if (!wbIsGridCount(columns))
        columns = 0;
    if (rows == 0 && columns == 0)
        rows = 1;
}

wxString wbGridSizerProxy::GridCreationStatement(const wxString& className)
{
    wxString variable = GetVariableName();
    wxString code = wxT("\t");
    // A name equal to the member variable's gives a plain assignment to that member; any other
    // name gets the type in front and becomes a local declaration.
    if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += className + wxT("* ");
    // More items than rows times columns would trip the toolkit's check
    // (and the loader makes no sizer of such a file): the rows then follow
    // from the columns, as the toolkit lays them out after its complaint.
    long rows = 0, columns = 0;
    GetGridCounts(rows, columns);
    // With 2 rows, 2 columns and five children, 5 > 4 drops the rows to 0, and the two columns
    // then give three rows. A count that is already 0 sets no limit, so the test is skipped.
    if (rows > 0 && columns > 0 && long(m_children.size()) > rows * columns)
        rows = 0;
    code += wxString::Format(wxT("%s = new %s(%ld, %ld, %ld, %ld);\n"), variable, className, rows, columns,
                             GetPropertyLong(wbPROP_ROW_SPACING), GetPropertyLong(wbPROP_COLUMN_SPACING));
    code += GenerateAddToSizerCode();
    return code;
}

wxString wbGridSizerProxy::GenerateCreationCode(int)
{
    return GridCreationStatement(wxT("wxGridSizer"));
}

wxString wbGridSizerProxy::GetLabel()
{
    return LabelWithMember(wxT("wxGridSizerProxy"));
}

// Shows the counts as stored, not as GetGridCounts corrects them: the defaults read as 0 rows and
// 2 columns.
wxString wbGridSizerProxy::GetDescription()
{
    return EscapeDescription(wxString::Format(wxT("This is a wxGridSizer with %ld rows and %ld columns."),
                                              GetPropertyLong(wbPROP_ROWS), GetPropertyLong(wbPROP_COLUMNS)));
}

// Each count is filtered alone, so two zeros are written as two zeros; ReadXRCTags turns such a
// pair back into a single row.
int wbGridSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // A count no grid takes is written as the 0 the code makes of it.
    const long columns = GetPropertyLong(wbPROP_COLUMNS), rows = GetPropertyLong(wbPROP_ROWS);
    exporter.WriteIntTag(wxT("cols"), int(wbIsGridCount(columns) ? columns : 0), level);
    exporter.WriteIntTag(wxT("rows"), int(wbIsGridCount(rows) ? rows : 0), level);
    exporter.WriteIntTag(wxT("vgap"), int(GetPropertyLong(wbPROP_ROW_SPACING)), level);
    exporter.WriteIntTag(wxT("hgap"), int(GetPropertyLong(wbPROP_COLUMN_SPACING)), level);
    return 0;
}

std::vector<wbElementKind> wbGridSizerProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_GRID_SIZER, "Sizers", 50, "wxGridSizer")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 50)
            .MenuHelp(wxTRANSLATE("Adds a wxGridSizer."))
            .ReadsXRC("wxGridSizer", &ReadXRCTags)
            .Description(wxTRANSLATE("A sizer that lays out its children in a two-dimensional table with all table fields having the same size. That is, the width of each field is the width of the widest child, and the height of each field is the height of the tallest child."))
            .EveryAppKind(),
    };
}

void wbGridSizerProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadObjectLayout(element, node, node->GetParent());
    ReadXRCSizerName(element, node);
    const wxString className = node->GetAttribute(wxT("class"), wxEmptyString);
    if (className == wxT("wxGridBagSizer"))
    {
        // The toolkit's loader gives a bag no counts: cells place its items.
        if (importer.FindParamNode(node, wxT("cols")))
            element->SetPropertyLong(wbPROP_COLUMNS, importer.GetLong(node, wxT("cols")));
        if (importer.FindParamNode(node, wxT("rows")))
            element->SetPropertyLong(wbPROP_ROWS, importer.GetLong(node, wxT("rows")));
    }
    else
    {
        // As the toolkit's loader reads them: a count not given is 0, which
        // the sizer works out from its children, and a table given neither
        // count has a single row. A count no grid takes (the loader's
        // asserts, and its layout divides by it) is told and read as 0.
        using Kind = wbXRCImporter::GridValueKind;
        // Both counts are set even when the file gives none, or the default of 2 columns would
        // survive: with only rows at 3 the element gets 3 rows and 0 columns, and with neither it
        // gets 1 row.
        const long columns = importer.GridValue(node, wxT("cols"), importer.GetLong(node, wxT("cols")), Kind::Count);
        const long rows = importer.GridValue(node, wxT("rows"), importer.GetLong(node, wxT("rows")), Kind::Count);
        element->SetPropertyLong(wbPROP_COLUMNS, columns);
        element->SetPropertyLong(wbPROP_ROWS, rows == 0 && columns == 0 ? 1 : rows);
    }
    if (importer.FindParamNode(node, wxT("vgap")))
        element->SetPropertyLong(wbPROP_ROW_SPACING, importer.Units().GetPixelLength(node, wxT("vgap")));
    if (importer.FindParamNode(node, wxT("hgap")))
        element->SetPropertyLong(wbPROP_COLUMN_SPACING, importer.Units().GetPixelLength(node, wxT("hgap")));
    // The growable and empty-cell tags are for the flex grid and the grid bag;
    // DefineGridProperties adds no properties for them, so a plain grid has to leave here.
    if (className != wxT("wxFlexGridSizer") && className != wxT("wxGridBagSizer"))
        return;
    if (importer.FindParamNode(node, wxT("growablecols")))
        element->SetPropertyString(wxT("GrowableColumns"), importer.GetParamValue(node, wxT("growablecols")));
    if (importer.FindParamNode(node, wxT("growablerows")))
        element->SetPropertyString(wxT("GrowableRows"), importer.GetParamValue(node, wxT("growablerows")));
    // The toolkit's loader reads "empty_cellsize" only: the spelling
    // "emptycellsize", which it passes over, is kept and written back as
    // it stands, and the generated code passes over it too.
    // An empty size or (-1,-1) is the toolkit's default size to the loader,
    // which sets none then.
    const wxChar* const tag = wxT("empty_cellsize");
    const wxSize size = importer.FindParamNode(node, tag) ? importer.GetSize(node, tag) : wxDefaultSize;
    // A missing tag arrives as wxDefaultSize too, so it takes the same path as a written -1,-1.
    // The whole size is compared: (10, -1) differs, and both its parts are stored.
    if (size != wxDefaultSize)
    {
        element->SetPropertyLong(wbPROP_EMPTY_CELL_WIDTH, size.x);
        element->SetPropertyLong(wbPROP_EMPTY_CELL_HEIGHT, size.y);
    }
    else if (element->HasProperty(wbPROP_EMPTY_CELL_WIDTH))
        wbSetKeptValue(element, wbPROP_LOADER_EMPTY_CELL_SIZE, wxT("1"));
}
