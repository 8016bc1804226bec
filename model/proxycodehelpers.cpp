// Small pieces of generated code that element classes share: string
// literals, identifier expressions and the text a string property shows.
#include "model/proxy.h"

#include "model/identifiers.h"

wxString wbProxy::GetDisplayString(const wxString& value)
{
    return value;
}

wxString wbProxy::GenerateStringLiteral(const wxString& value, bool noTranslation)
{
    if (value.empty())
        return wxT("wxEmptyString");
    wxString escaped;
    for (wxUniChar c : value)
    {
        switch (c.GetValue())
        {
        case '\\': escaped += wxT("\\\\"); break;
        case '"': escaped += wxT("\\\""); break;
        case '\n': escaped += wxT("\\n"); break;
        case '\r': escaped += wxT("\\r"); break;
        case '\t': escaped += wxT("\\t"); break;
        default: escaped += c; break;
        }
    }
    if (noTranslation)
        return wxT("wxT(\"") + escaped + wxT("\")");
    return wxT("_(\"") + escaped + wxT("\")");
}

wxString wbProxy::GetIdNameCode(const wxString& name)
{
    return name.empty() ? GetPropertyString(wxT("Id name")) : name;
}
