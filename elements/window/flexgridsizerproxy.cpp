#include "elements/window/flexgridsizerproxy.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/tokenzr.h>

#include "base/ui/messages.h"
#include "codegen/xrcexporter.h"
#include "elements/window/sizerhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbFlexGridSizerProxy, wbGridSizerProxy);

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

void wbFlexGridSizerProxy::GetTableSize(int& rows, int& columns)
{
    int count = 0;
    for (wbProxy* child : m_children)
        if (child->IsShownInTree())
            ++count;
    rows = int(GetPropertyLong(wbPROP_ROWS));
    columns = int(GetPropertyLong(wbPROP_COLUMNS));
    if (rows <= 0 && columns <= 0)
        columns = 1;
    if (rows <= 0)
        rows = (count + columns - 1) / columns;
    else if (columns <= 0)
        columns = (count + rows - 1) / rows;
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

void wbFlexGridSizerProxy::ApplyGrowables(const wxString& propertyName, bool rows)
{
    auto* flex = wxDynamicCast(m_liveSizer, wxFlexGridSizer);
    if (!flex)
        return;
    std::vector<int> indices;
    ParseGrowables(GetPropertyString(propertyName), indices);
    int tableRows = 0, tableColumns = 0;
    GetTableSize(tableRows, tableColumns);
    for (int index : indices)
    {
        if (rows)
        {
            if (index < tableRows && !flex->IsRowGrowable(size_t(index)))
                flex->AddGrowableRow(size_t(index), 0);
        }
        else if (index < tableColumns && !flex->IsColGrowable(size_t(index)))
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

int wbFlexGridSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int result = wbGridSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == 0 || result == 2)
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
            return 2;
        }
        if (interactive && IsShownInTree())
            RecreateLiveWindows();
        return 0;
    }
    return 1;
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

wxString wbFlexGridSizerProxy::GeneratePostCreationCode(int flags)
{
    wxString code = wbGridSizerProxy::GeneratePostCreationCode(flags);
    wxString variable = GetVariableName();
    int rows = 0, columns = 0;
    GetTableSize(rows, columns);
    std::vector<int> indices;
    ParseGrowables(GetPropertyString(wxT("GrowableRows")), indices);
    for (int index : indices)
        if (index < rows)
            code += wxString::Format(wxT("\t%s->AddGrowableRow(%d);\n"), variable, index);
    indices.clear();
    ParseGrowables(GetPropertyString(wxT("GrowableColumns")), indices);
    for (int index : indices)
        if (index < columns)
            code += wxString::Format(wxT("\t%s->AddGrowableCol(%d);\n"), variable, index);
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
    const wbXRCTagWriter tags(exporter, this, level);
    tags.StringWhenSet(wxT("growablecols"), tags.String(wxT("GrowableColumns")));
    tags.StringWhenSet(wxT("growablerows"), tags.String(wxT("GrowableRows")));
}
