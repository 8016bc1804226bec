#include "elements/window/sizerhelpers.h"

#include <wx/intl.h>

#include "model/proxy.h"

wxString EscapeDescription(const wxString& text)
{
    wxString result;
    for (wxUniChar c : text)
    {
        switch (c.GetValue())
        {
        case '&': result += wxT("&amp;"); break;
        case '<': result += wxT("&lt;"); break;
        case '>': result += wxT("&gt;"); break;
        case '_': result += wxT("__"); break;
        default: result += c; break;
        }
    }
    return result;
}

void AddSizerMemberVariableProperty(wbProxy* element)
{
    element->GetProperties().AddProperty(new wbProperty(
        _("The member variable name, such as m_theSizer. Leave blank if you don't need a member variable "
          "for this sizer."),
        wxVariant(wxString(), wxT("Member variable name"))));
}
