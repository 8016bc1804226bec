#include "elements/window/gridsizerproxy.h"

#include <wx/intl.h>
#include <wx/sizer.h>

#include "base/ui/messages.h"
#include "elements/window/sizerhelpers.h"
#include "codegen/xrcexporter.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGridSizerProxy, wbSizerProxy);

void wbGridSizerProxy::DefineGridProperties(wbProxy* parent)
{
    wbProperties& p = GetProperties();
    p.AddProperty(new wbProperty(_("The number of fixed columns. If zero it will be calculated from the number of children."),
                                 wxVariant(2L, wxT("Columns"))));
    p.AddProperty(new wbProperty(_("The number of fixed rows. If zero it will be calculated from the number of children."),
                                 wxVariant(0L, wxT("Rows"))));
    p.AddProperty(new wbProperty(_("The space in pixels between columns."), wxVariant(0L, wxT("ColumnSpacing"))));
    p.AddProperty(new wbProperty(_("The space in pixels between rows."), wxVariant(0L, wxT("RowSpacing"))));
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
    if (m_liveSizer)
        return true;
    m_liveSizer = new wxGridSizer(int(GetPropertyLong(wxT("Rows"))), int(GetPropertyLong(wxT("Columns"))),
                                  int(GetPropertyLong(wxT("RowSpacing"))), int(GetPropertyLong(wxT("ColumnSpacing"))));
    AddToLiveParent();
    ApplyAllProperties(false);
    return m_liveSizer != nullptr;
}

int wbGridSizerProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int result = wbSizerProxy::OnPropertyChanged(property, previous, interactive);
    if (result == 0 || result == 2)
        return result;
    result = OnSizePropertyChanged(property, previous, interactive);
    if (result == 0 || result == 2)
        return result;
    const wxString name = property->GetName();
    auto* grid = wxDynamicCast(m_liveSizer, wxGridSizer);
    if (name == wxT("Columns") || name == wxT("Rows"))
    {
        bool columns = name == wxT("Columns");
        long value = property->GetValueAsLong();
        long other = GetPropertyLong(columns ? wxT("Rows") : wxT("Columns"));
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
            if (columns)
                grid->SetCols(int(value));
            else
                grid->SetRows(int(value));
        }
        return 0;
    }
    if (name == wxT("ColumnSpacing"))
    {
        if (grid)
            grid->SetHGap(int(property->GetValueAsLong()));
        return 0;
    }
    if (name == wxT("RowSpacing"))
    {
        if (grid)
            grid->SetVGap(int(property->GetValueAsLong()));
        return 0;
    }
    return 1;
}

wxString wbGridSizerProxy::GridCreationStatement(const wxString& className)
{
    wxString variable = GetVariableName();
    wxString code = wxT("\t");
    if (variable != GetPropertyString(wxT("Member variable name")))
        code += className + wxT("* ");
    code += wxString::Format(wxT("%s = new %s(%ld, %ld, %ld, %ld);\n"), variable, className,
                             GetPropertyLong(wxT("Rows")), GetPropertyLong(wxT("Columns")),
                             GetPropertyLong(wxT("RowSpacing")), GetPropertyLong(wxT("ColumnSpacing")));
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

wxString wbGridSizerProxy::GetDescription()
{
    return EscapeDescription(wxString::Format(wxT("This is a wxGridSizer with %ld rows and %ld columns."),
                                              GetPropertyLong(wxT("Rows")), GetPropertyLong(wxT("Columns"))));
}

int wbGridSizerProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    exporter.WriteIntTag(wxT("cols"), int(GetPropertyLong(wxT("Columns"))), level);
    exporter.WriteIntTag(wxT("rows"), int(GetPropertyLong(wxT("Rows"))), level);
    exporter.WriteIntTag(wxT("vgap"), int(GetPropertyLong(wxT("RowSpacing"))), level);
    exporter.WriteIntTag(wxT("hgap"), int(GetPropertyLong(wxT("ColumnSpacing"))), level);
    return 0;
}
