/*
 * Turns a flexible grid element into a live wxFlexGridSizer on the design surface, into C++
 * statements and into XRC tags. The lists of growable rows and columns run through all three:
 * ParseGrowables reads the text, GetTableSize works out the table that the counted children fill,
 * and GrowableIndices keeps the entries that fit it. Which children count depends on the output,
 * so each caller passes its own test. An index beyond the table stays in the property and takes
 * effect once enough children are there.
 */
#include "elements/window/flexgridsizerproxy.h"

#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <utility>

#include "base/ui/messages.h"
#include "codegen/xrcexporter.h"
#include "codegen/keptxrccode.h"
#include "model/toolkitnames.h"
#include "elements/window/sizerhelpers.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbFlexGridSizerProxy, wbGridSizerProxy);

namespace
{
// The platforms the resource loader tells apart.
const wxChar* const kXRCPlatforms[] = {wxT("win"), wxT("unix"), wxT("mac")};

// A generated program adds a child to its sizer unless the child's platform
// guard leaves it out: hidden children hold their cell too.
bool HoldsCellOnEveryPlatform(wbProxy* child)
{
    // A child without platform symbols has no guard in the generated code, so it is in the table
    // whatever the program is built for.
    return wbPlatformSymbols(child->GetPlatform(false)).empty();
}

// Counts all children, which gives the largest table a program can have. The unused parameter
// keeps the signature that GrowableIndices expects.
bool HoldsCellOnSomePlatform(wbProxy*)
{
    return true;
}

bool HoldsCellOnXRCPlatform(wbProxy* child, const wxString& platform)
{
    // An empty list means all platforms. Otherwise whole entries are compared: "win|unix" holds
    // for "unix" but not for "mac". The 0 switches off the escape character of wxSplit.
    const wxString platforms = GetXRCPlatforms(child->GetPropertyString(wbPROP_PLATFORM));
    return platforms.empty() || wxSplit(platforms, wxT('|'), 0).Index(platform) != wxNOT_FOUND;
}
}  // namespace

// Appends to growables, so a caller wanting one list alone passes an empty vector. "0:1, 2, 2, -1"
// yields index 0 with proportion 1 and index 2 with proportion 0, and returns false because of the
// -1. Valid entries are kept even then. The upper bound is not known here; GrowableIndices applies
// it.
bool wbFlexGridSizerProxy::ParseGrowables(const wxString& text, std::vector<Growable>& growables)
{
    // The toolkit asserts on a row or column made growable twice or on one
    // the table lacks, in the designer and in generated programs alike, so
    // only distinct, real indices get through.
    bool ok = true;
    wxStringTokenizer tokens(text, wxT(","), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString proportionText;
        // Without a colon the whole token is the index and the proportion text is empty, which
        // reads as 0.
        wxString trimmed = tokens.GetNextToken().BeforeFirst(wxT(':'), &proportionText);
        trimmed.Trim().Trim(false);
        if (trimmed.empty())
            continue;
        const int value = wxAtoi(trimmed);
        const int proportion = wxAtoi(proportionText.Trim().Trim(false));
        if (value < 0 || proportion < 0)
        {
            ok = false;
            continue;
        }
        // The first mention of an index wins: "1:2,1:5" keeps proportion 2. A repeat is dropped
        // without making the result false.
        if (std::none_of(growables.begin(), growables.end(),
                         [value](const Growable& growable) { return growable.index == value; }))
            growables.push_back({value, proportion});
    }
    return ok;
}

bool wbFlexGridSizerProxy::HoldsLiveCell(wbProxy* child)
{
    // Hidden children and those of other platforms get no live item.
    return child->IsShownInTree();
}

// Two positive counts are taken as they stand and the children do not matter. Otherwise the open
// count is the number of children divided by the other count, rounded up: 7 children in 3 columns
// make (7 + 2) / 3 = 3 rows. No children make 0 rows. The other count has to be positive, as it is
// the divisor.
void wbFlexGridSizerProxy::GetTableSize(int& rows, int& columns, const CellHolders& holders)
{
    int count = 0;
    for (wbProxy* child : m_children)
        if (holders(child))
            ++count;
    long rowCount = 0, columnCount = 0;
    GetGridCounts(rowCount, columnCount);
    rows = int(rowCount);
    columns = int(columnCount);
    if (rows <= 0)
        rows = (count + columns - 1) / columns;
    else if (columns <= 0)
        columns = (count + rows - 1) / rows;
}

// Drops each index the table does not reach: "0,2,5" with 3 columns leaves 0 and 2. The result of
// ParseGrowables can be ignored, since invalid entries are not in the list.
std::vector<wbFlexGridSizerProxy::Growable> wbFlexGridSizerProxy::GrowableIndices(bool rows,
                                                                                 const CellHolders& holders)
{
    int tableRows = 0, tableColumns = 0;
    GetTableSize(tableRows, tableColumns, holders);
    const int count = rows ? tableRows : tableColumns;
    std::vector<Growable> growables;
    ParseGrowables(GetPropertyString(rows ? wxT("GrowableRows") : wxT("GrowableColumns")), growables);
    growables.erase(std::remove_if(growables.begin(), growables.end(),
                                   [count](const Growable& growable) { return growable.index >= count; }),
                    growables.end());
    return growables;
}

void wbFlexGridSizerProxy::DefineGrowableProperties()
{
    // Lists of numbers, each read as one.
    GetProperties()
        .AddProperty(new wbProperty(_("Growable columns (0, 1, ...)."), wxVariant(wxString(), wxT("GrowableColumns"))))
        ->DeclareCode(wbCodeKind::Number);
    GetProperties()
        .AddProperty(new wbProperty(_("Growable rows (0, 1, ...)."), wxVariant(wxString(), wxT("GrowableRows"))))
        ->DeclareCode(wbCodeKind::Number);
}

void wbFlexGridSizerProxy::DefineProperties(wbProxy* parent)
{
    DefineGrowableProperties();
    DefineGridProperties(parent);
}

// Does nothing until there is a live flex grid sizer. Indices already growable are passed over,
// because the toolkit asserts on a second addition; a changed proportion therefore needs the index
// removed first.
void wbFlexGridSizerProxy::ApplyGrowables(const wxString&, bool rows)
{
    auto* flex = wxDynamicCast(m_liveSizer, wxFlexGridSizer);
    if (!flex)
        return;
    for (const Growable& growable : GrowableIndices(rows, HoldsLiveCell))
    {
        const size_t index = size_t(growable.index);
        if (rows)
        {
            if (!flex->IsRowGrowable(index))
                flex->AddGrowableRow(index, growable.proportion);
        }
        else if (!flex->IsColGrowable(index))
        {
            flex->AddGrowableCol(index, growable.proportion);
        }
    }
}

// Takes all growables off and sets them again, because a child more or less can change the table's
// size. With 2 columns and growable row 2, five children make 3 rows and row 2 grows; with four
// there are 2 rows and it must no longer be growable.
void wbFlexGridSizerProxy::RefreshLiveGrowables()
{
    auto* flex = wxDynamicCast(m_liveSizer, wxFlexGridSizer);
    if (!flex)
        return;
    // Only indices of the lists can have been made growable.
    std::vector<Growable> growables;
    // The list is read without GrowableIndices, which would leave out the very index that has just
    // fallen outside the table.
    ParseGrowables(GetPropertyString(wxT("GrowableRows")), growables);
    for (const Growable& row : growables)
        if (flex->IsRowGrowable(size_t(row.index)))
            flex->RemoveGrowableRow(size_t(row.index));
    // ParseGrowables appends, so the rows have to go before the columns are read.
    growables.clear();
    ParseGrowables(GetPropertyString(wxT("GrowableColumns")), growables);
    for (const Growable& column : growables)
        if (flex->IsColGrowable(size_t(column.index)))
            flex->RemoveGrowableCol(size_t(column.index));
    ApplyGrowables(wxT("GrowableRows"), true);
    ApplyGrowables(wxT("GrowableColumns"), false);
}

bool wbFlexGridSizerProxy::CreateLiveWindow(bool)
{
    // An existing sizer is kept, so a repeated call adds no second one.
    if (m_liveSizer)
        return true;
    long rows = 0, columns = 0;
    GetGridCounts(rows, columns);
    m_liveSizer = new wxFlexGridSizer(int(rows), int(columns), int(GetPropertyLong(wbPROP_ROW_SPACING)),
                                      int(GetPropertyLong(wbPROP_COLUMN_SPACING)));
    // The sizer is still empty here. That works because GrowableIndices counts the element's
    // children, not the sizer's items.
    ApplyGrowables(wxT("GrowableRows"), true);
    ApplyGrowables(wxT("GrowableColumns"), false);
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

wbPropertyChange wbFlexGridSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange result = wbGridSizerProxy::OnPropertyChanged(property, previous, interactive);
    // A change that the base class has applied or refused is settled; only the rest is looked at
    // here.
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    const wxString name = property->GetName();
    if (name == wxT("GrowableColumns") || name == wxT("GrowableRows"))
    {
        std::vector<Growable> growables;
        // A negative index or proportion refuses the whole text and puts the previous value back;
        // the message appears only for a user's edit. An index too large for the table is
        // accepted, as later reads filter it.
        if (!ParseGrowables(property->GetValueAsString(), growables))
        {
            property->SetValue(previous);
            if (interactive)
                AskUser(_("Growable rows and columns cannot be negative."), _("Growable Rows and Columns"),
                        wxOK | wxICON_EXCLAMATION, nullptr);
            return wbCHANGE_REFUSED;
        }
        // The live sizer is rebuilt rather than adjusted, and only for a user's edit of an element
        // shown in the tree.
        if (interactive && IsShownInTree())
            RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

// The base class handles the child first; then the growables are matched to the table that
// results.
bool wbFlexGridSizerProxy::OnChildAdded(wbProxy* child)
{
    bool result = wbGridSizerProxy::OnChildAdded(child);
    RefreshLiveGrowables();
    return result;
}

void wbFlexGridSizerProxy::OnChildRemoved(wbProxy* child, bool liveOnly)
{
    wbGridSizerProxy::OnChildRemoved(child, liveOnly);
    RefreshLiveGrowables();
}

wxString wbFlexGridSizerProxy::GenerateCreationCode(int)
{
    return GridCreationStatement(wxT("wxFlexGridSizer"));
}

wxString wbFlexGridSizerProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The tag's text is pasted into the statement as a C++ name: wxHORIZONTAL in flexibledirection
    // becomes SetFlexibleDirection(wxHORIZONTAL). Other tags, and values that fail the test, go to
    // the base class.
    const wxString text = wbKeptXRCText(tag);
    // Only the names the loader knows for the tag stand in code as they are.
    if (!text.empty() && wbIsKeptXRCValueForCode(wxT("wxFlexGridSizer"), tag->GetName(), text))
    {
        if (tag->GetName() == wxT("flexibledirection"))
            return wxT("\t") + variable + wxT("->SetFlexibleDirection(") + text + wxT(");\n");
        if (tag->GetName() == wxT("nonflexiblegrowmode"))
            return wxT("\t") + variable + wxT("->SetNonFlexibleGrowMode(") + text + wxT(");\n");
    }
    return wbGridSizerProxy::GenerateKeptXRCTagCode(tag, variable);
}

// Indices that fit the table on all platforms get a plain call, the others a call behind a test at
// run time. With 2 columns, growable row 2 and five children, one of them for a single platform,
// the sure table has 2 rows and the largest 3, so the call runs only if GetEffectiveRowsCount() >
// 2. That test counts the sizer's items, so the children must have been added before this code
// runs.
wxString wbFlexGridSizerProxy::GeneratePostCreationCode(int flags)
{
    wxString code = wbGridSizerProxy::GeneratePostCreationCode(flags);
    const wxString variable = GetVariableName();
    code += wbKeptXRCTagsCode(this, variable);
    for (bool rows : {true, false})
    {
        const wxString call = rows ? wxT("AddGrowableRow") : wxT("AddGrowableCol");
        const wxString count = rows ? wxT("GetEffectiveRowsCount") : wxT("GetEffectiveColsCount");
        // A row that only the children of some platforms make is asked of
        // the program's own table, where the toolkit would refuse it.
        const std::vector<Growable> everywhere = GrowableIndices(rows, HoldsCellOnEveryPlatform);
        for (const Growable& growable : GrowableIndices(rows, HoldsCellOnSomePlatform))
        {
            const int index = growable.index;
            // A proportion of 0 is the toolkit's default.
            const wxString arguments = growable.proportion ? wxString::Format(wxT("%d, %d"), index, growable.proportion)
                                                           : wxString::Format(wxT("%d"), index);
            if (std::any_of(everywhere.begin(), everywhere.end(),
                            [index](const Growable& other) { return other.index == index; }))
                code += wxString::Format(wxT("\t%s->%s(%s);\n"), variable, call, arguments);
            else
                code += wxString::Format(wxT("\tif (%s->%s() > %d)\n\t\t%s->%s(%s);\n"), variable, count, index,
                                         variable, call, arguments);
        }
    }
    return code;
}

wxString wbFlexGridSizerProxy::GetLabel()
{
    return LabelWithMember(wxT("wxFlexGridSizer"));
}

// Shows the counts as the properties hold them; a count left at 0 appears as 0, not as the number
// worked out from the children.
wxString wbFlexGridSizerProxy::GetDescription()
{
    return EscapeDescription(wxString::Format(wxT("This is a wxFlexGridSizer with %ld rows and %ld columns."),
                                              GetPropertyLong(wbPROP_ROWS), GetPropertyLong(wbPROP_COLUMNS)));
}

int wbFlexGridSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbGridSizerProxy::WriteXRCTags(exporter, level);
    // Follows the base class's tags, at the level the base call leaves behind.
    WriteXRCGrowables(exporter, level);
    return 0;
}

// Builds the list once for each platform and groups platforms with equal text. If "win" and "unix"
// give "0,1" and "mac" gives "0", two tags are written, one marked win|unix and one marked mac.
void wbFlexGridSizerProxy::WriteXRCGrowables(wbXRCExporter& exporter, int level)
{
    for (bool rows : {false, true})
    {
        // The loader keeps, of tags that carry a platform, those of its own:
        // a list that differs by platform is written once for each.
        std::vector<std::pair<wxString, wxArrayString>> lists;
        for (const wxChar* platform : kXRCPlatforms)
        {
            wxString list;
            for (const Growable& growable : GrowableIndices(rows, [platform](wbProxy* child) {
                     return HoldsCellOnXRCPlatform(child, platform);
                 }))
            {
                // The comma goes before each entry but the first, and a proportion only where it
                // is not 0, giving text such as "0:1,2" that ParseGrowables can read back.
                list += wxString::Format(list.empty() ? wxT("%d") : wxT(",%d"), growable.index);
                if (growable.proportion)
                    list += wxString::Format(wxT(":%d"), growable.proportion);
            }
            auto same = std::find_if(lists.begin(), lists.end(), [&list](const auto& l) { return l.first == list; });
            if (same != lists.end())
                same->second.Add(platform);
            else
                lists.push_back({list, wxArrayString(1, &platform)});
        }
        const wxString tag = rows ? wxT("growablerows") : wxT("growablecols");
        for (const auto& list : lists)
        {
            // An empty list writes no tag but still counts in lists.size(). That keeps the
            // platform mark on the other lists, so a platform without growables does not pick up
            // theirs.
            if (list.first.empty())
                continue;
            const wxString platform =
                lists.size() == 1 ? wxString() : wxT(" platform=\"") + wxJoin(list.second, wxT('|'), 0) + wxT("\"");
            exporter.WriteRaw(wxT("<") + tag + platform + wxT(">") + list.first + wxT("</") + tag + wxT(">"), level);
        }
    }
}

// Ties the XRC class name to ReadXRCTags, the function that fills the element on import.
// wxTRANSLATE only marks the texts for the message catalogue; it does not translate them here.
std::vector<wbElementKind> wbFlexGridSizerProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_FLEX_GRID_SIZER, "Sizers", 60, "wxFlexGridSizer")
            .MenuPlace(wbELEMENT_SUBMENU_SIZERS, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxFlexGridSizer."))
            .ReadsXRC("wxFlexGridSizer", &ReadXRCTags)
            .Description(wxTRANSLATE("A sizer that lays out its children in a two-dimensional table with all table fields in one row having the same height and all fields in one column having the same width, but unlike wxGridSizer, all rows or all columns are not necessarily the same height or width."))
            .EveryAppKind(),
    };
}
