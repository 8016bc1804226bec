// The element's own values in its document's data: one value per property,
// named "proxy-" and the property name, and the conversions that let files
// of older versions load into the current element classes.
#include "model/proxy.h"

#include <wx/intl.h>

#include "framework/variantarray.h"
#include "model/dialogdocument.h"

bool wbProxy::WriteProperties(pmVariantArray& values)
{
    const wbProperties& properties = GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        wxVariant value = property->GetVariant();
        value.SetName(wbVALUE_PROXY_PREFIX + property->GetName());
        values.Add(value);
    }
    return true;
}

bool wbProxy::ReadProperty(const wxVariant& value)
{
    const wxString prefix = wbVALUE_PROXY_PREFIX;
    wxString name = value.GetName();
    if (!name.StartsWith(prefix, &name))
        return false;
    wxVariant copy = value;
    copy.SetName(name);

    if (wbProperty* property = GetProperties().FindProperty(name))
    {
        property->m_value = copy;
        if (name == wxT("Window kind"))
        {
            // A dialog or panel element's window kind follows its base class.
            wxString base = GetPropertyString(wxT("Base class"));
            if (HasProperty(wxT("Base class")) && (base == wxT("wxDialog") || base == wxT("wxPanel")) &&
                property->GetValueAsString() != base)
                property->SetValue(base);
        }
        else if (name == wxT("Dialog units"))
        {
            if (wbDialogDocument* document = GetElementDocument(this))
                document->m_dialogUnits = property->GetValueAsBool();
        }
        return true;
    }

    if (name == wxT("Platforms"))
    {
        if (HasProperty(wxT("Platform")))
            GetProperties().SetPropertyString(wxT("Platform"), VariantToString(copy));
        return true;
    }
    struct GridValue
    {
        const wxChar* name;
        long initial;
        const char* help;
    };
    static const GridValue gridValues[] = {
        {wxT("Grid x"), 0, "The column position in the parent grid sizer."},
        {wxT("Grid y"), 0, "The row position in the parent grid sizer."},
        {wxT("Span x"), 1, "The column span value for the parent grid sizer."},
        {wxT("Span y"), 1, "The row span value for the parent grid sizer."},
    };
    for (const GridValue& grid : gridValues)
    {
        if (name != grid.name)
            continue;
        wbPropertyCategoryScope scope(wxT("Size"));
        wbProperty* property = GetProperties().AddProperty(
            new wbProperty(wxGetTranslation(grid.help), wxVariant(grid.initial, grid.name)));
        property->m_value = copy;
        return true;
    }

    // Kept as it came, so that values of another version survive a save.
    auto* unknown = new wbProperty(wxEmptyString, copy);
    unknown->m_definedByClass = false;
    unknown->m_category.clear();
    GetProperties().AddProperty(unknown);
    return name.StartsWith(wxT("AUI"));
}
