#include "elements/window/sizerhelpers.h"

#include <wx/intl.h>

#include "base/text/markup.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxString EscapeDescription(const wxString& text)
{
    wxString result = text;
    EscapeMarkup(result, true);
    return result;
}

void AddSizerMemberVariableProperty(wbProxy* element)
{
    element->GetProperties().AddProperty(new wbProperty(
        _("The member variable name, such as m_theSizer. Leave blank if you don't need a member variable "
          "for this sizer."),
        wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME)))
        ->DeclareCode(wbCodeKind::CppName);
}

void PresetSizerOrientation(wbProxy* element, wbProxy*, wbKindPreset preset)
{
    if (preset == wbPRESET_HORIZONTAL || preset == wbPRESET_VERTICAL)
        element->GetProperties().SetPropertyString(wbPROP_ORIENTATION,
                                                   preset == wbPRESET_VERTICAL ? wxT("Vertical") : wxT("Horizontal"));
}
