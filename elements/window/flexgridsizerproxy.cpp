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
#include "model/keptxrccode.h"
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
    return wbPlatformSymbols(child->GetPlatform(false)).empty();
}

bool HoldsCellOnSomePlatform(wbProxy*)
{
    return true;
}

bool HoldsCellOnXRCPlatform(wbProxy* child, const wxString& platform)
{
    const wxString platforms = GetXRCPlatforms(child->GetPropertyString(wbPROP_PLATFORM));
    return platforms.empty() || wxSplit(platforms, wxT('|'), 0).Index(platform) != wxNOT_FOUND;
}
}  // namespace

bool wbFlexGridSizerProxy::ParseGrowables(const wxString& text, std::vector<int>& indices)
{
    // The toolkit asserts on a row or column made growable twice or on one
    // the table lacks, in the designer and in generated programs alike, so
    // only distinct, real indices get through.
    bool ok = true;
    wxStringTokenizer tokens(text, wxT(","), wxTOKEN_RET_EMPTY_ALL);
    while (tokens.HasMoreTokens())
    {
        wxString piece = tokens.GetNextToken();
        wxString trimmed = piece;
        trimmed.Trim().Trim(false);
        if (trimmed.empty())
            continue;
        int value = wxAtoi(trimmed);
        if (value < 0)
        {
            ok = false;
            continue;
        }
        if (std::find(indices.begin(), indices.end(), value) == indices.end())
            indices.push_back(value);
    }
    return ok;
}

bool wbFlexGridSizerProxy::HoldsLiveCell(wbProxy* child)
{
    // Hidden children and those of other platforms get no live item.
    return child->IsShownInTree();
}

void wbFlexGridSizerProxy::GetTableSize(int& rows, int& columns, const CellHolders& holders)
{
    int count = 0;
    for (wbProxy* child : m_children)
        if (holders(child))
            ++count;
    rows = int(GetPropertyLong(wbPROP_ROWS));
    columns = int(GetPropertyLong(wbPROP_COLUMNS));
    // The toolkit makes a table given neither a single row.
    if (rows <= 0 && columns <= 0)
        rows = 1;
    if (rows <= 0)
        rows = (count + columns - 1) / columns;
    else if (columns <= 0)
        columns = (count + rows - 1) / rows;
}

std::vector<int> wbFlexGridSizerProxy::GrowableIndices(bool rows, const CellHolders& holders)
{
    int tableRows = 0, tableColumns = 0;
    GetTableSize(tableRows, tableColumns, holders);
    const int count = rows ? tableRows : tableColumns;
    std::vector<int> indices;
    ParseGrowables(GetPropertyString(rows ? wxT("GrowableRows") : wxT("GrowableColumns")), indices);
    indices.erase(std::remove_if(indices.begin(), indices.end(), [count](int index) { return index >= count; }),
                  indices.end());
    return indices;
}

void wbFlexGridSizerProxy::DefineGrowableProperties()
{
    GetProperties().AddProperty(new wbProperty(_("Growable columns (0, 1, ...)."),
                                               wxVariant(wxString(), wxT("GrowableColumns"))));
    GetProperties().AddProperty(new wbProperty(_("Growable rows (0, 1, ...)."),
                                               wxVariant(wxString(), wxT("GrowableRows"))));
}

void wbFlexGridSizerProxy::DefineProperties(wbProxy* parent)
{
    DefineGrowableProperties();
    DefineGridProperties(parent);
}

void wbFlexGridSizerProxy::ApplyGrowables(const wxString&, bool rows)
{
    auto* flex = wxDynamicCast(m_liveSizer, wxFlexGridSizer);
    if (!flex)
        return;
    for (int index : GrowableIndices(rows, HoldsLiveCell))
    {
        if (rows)
        {
            if (!flex->IsRowGrowable(size_t(index)))
                flex->AddGrowableRow(size_t(index), 0);
        }
        else if (!flex->IsColGrowable(size_t(index)))
        {
            flex->AddGrowableCol(size_t(index), 0);
        }
    }
}

void wbFlexGridSizerProxy::RefreshLiveGrowables()
{
    auto* flex = wxDynamicCast(m_liveSizer, wxFlexGridSizer);
    if (!flex)
        return;
    // Only indices of the lists can have been made growable.
    std::vector<int> indices;
    ParseGrowables(GetPropertyString(wxT("GrowableRows")), indices);
    for (int r : indices)
        if (flex->IsRowGrowable(size_t(r)))
            flex->RemoveGrowableRow(size_t(r));
    indices.clear();
    ParseGrowables(GetPropertyString(wxT("GrowableColumns")), indices);
    for (int c : indices)
        if (flex->IsColGrowable(size_t(c)))
            flex->RemoveGrowableCol(size_t(c));
    ApplyGrowables(wxT("GrowableRows"), true);
    ApplyGrowables(wxT("GrowableColumns"), false);
}

bool wbFlexGridSizerProxy::CreateLiveWindow(bool)
{
    if (m_liveSizer)
        return true;
    m_liveSizer = new wxFlexGridSizer(int(GetPropertyLong(wbPROP_ROWS)), int(GetPropertyLong(wbPROP_COLUMNS)),
                                      int(GetPropertyLong(wbPROP_ROW_SPACING)),
                                      int(GetPropertyLong(wbPROP_COLUMN_SPACING)));
    ApplyGrowables(wxT("GrowableRows"), true);
    ApplyGrowables(wxT("GrowableColumns"), false);
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

wbPropertyChange wbFlexGridSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    wbPropertyChange result = wbGridSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == wbCHANGE_APPLIED || result == wbCHANGE_REFUSED)
        return result;
    const wxString name = property->GetName();
    if (name == wxT("GrowableColumns") || name == wxT("GrowableRows"))
    {
        std::vector<int> indices;
        if (!ParseGrowables(property->GetValueAsString(), indices))
        {
            property->SetValue(previous);
            if (interactive)
                AskUser(_("Growable rows and columns cannot be negative."), _("Growable Rows and Columns"),
                        wxOK | wxICON_EXCLAMATION, nullptr);
            return wbCHANGE_REFUSED;
        }
        if (interactive && IsShownInTree())
            RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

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
    const wxString text = wbKeptXRCText(tag);
    if (wbIsXRCStyleExpression(text))
    {
        if (tag->GetName() == wxT("flexibledirection"))
            return wxT("\t") + variable + wxT("->SetFlexibleDirection(") + text + wxT(");\n");
        if (tag->GetName() == wxT("nonflexiblegrowmode"))
            return wxT("\t") + variable + wxT("->SetNonFlexibleGrowMode(") + text + wxT(");\n");
    }
    return wbGridSizerProxy::GenerateKeptXRCTagCode(tag, variable);
}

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
        const std::vector<int> everywhere = GrowableIndices(rows, HoldsCellOnEveryPlatform);
        for (int index : GrowableIndices(rows, HoldsCellOnSomePlatform))
        {
            if (std::find(everywhere.begin(), everywhere.end(), index) != everywhere.end())
                code += wxString::Format(wxT("\t%s->%s(%d);\n"), variable, call, index);
            else
                code += wxString::Format(wxT("\tif (%s->%s() > %d)\n\t\t%s->%s(%d);\n"), variable, count, index,
                                         variable, call, index);
        }
    }
    return code;
}

wxString wbFlexGridSizerProxy::GetLabel()
{
    return LabelWithMember(wxT("wxFlexGridSizer"));
}

wxString wbFlexGridSizerProxy::GetDescription()
{
    return EscapeDescription(wxString::Format(wxT("This is a wxFlexGridSizer with %ld rows and %ld columns."),
                                              GetPropertyLong(wbPROP_ROWS), GetPropertyLong(wbPROP_COLUMNS)));
}

int wbFlexGridSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbGridSizerProxy::WriteXRCTags(exporter, level);
    WriteXRCGrowables(exporter, level);
    return 0;
}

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
            for (int index : GrowableIndices(rows, [platform](wbProxy* child) {
                     return HoldsCellOnXRCPlatform(child, platform);
                 }))
                list += wxString::Format(list.empty() ? wxT("%d") : wxT(",%d"), index);
            auto same = std::find_if(lists.begin(), lists.end(), [&list](const auto& l) { return l.first == list; });
            if (same != lists.end())
                same->second.Add(platform);
            else
                lists.push_back({list, wxArrayString(1, &platform)});
        }
        const wxString tag = rows ? wxT("growablerows") : wxT("growablecols");
        for (const auto& list : lists)
        {
            if (list.first.empty())
                continue;
            const wxString platform =
                lists.size() == 1 ? wxString() : wxT(" platform=\"") + wxJoin(list.second, wxT('|'), 0) + wxT("\"");
            exporter.WriteRaw(wxT("<") + tag + platform + wxT(">") + list.first + wxT("</") + tag + wxT(">"), level);
        }
    }
}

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
