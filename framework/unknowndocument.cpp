#include "framework/unknowndocument.h"

#include <wx/txtstrm.h>

#include "framework/variantarray.h"

wxIMPLEMENT_DYNAMIC_CLASS(pmUnknownDocument, pmDocument);

pmUnknownDocument::pmUnknownDocument(const wxString& kind) : m_kind(kind)
{
    SetTypeName(kind);
    SetIconName(wxT("folder"));
}

bool pmUnknownDocument::ReadProperties(const wxVariant& value)
{
    // The framework's own values still tell the tree its title and icon;
    // the kept copy is what gets written.
    pmDocument::ReadProperties(value);
    m_values.push_back(value);
    return true;
}

bool pmUnknownDocument::WriteProperties(pmVariantArray& values)
{
    // Only the title can change here (a rename in the project tree).
    for (const wxVariant& value : m_values)
        if (value.GetName() == sm_valueTitle && value.GetType() == wxT("string"))
            values.Add(wxVariant(GetTitle(), sm_valueTitle));
        else
            values.Add(value);
    return true;
}

pmDocument* pmUnknownDocument::Clone() const
{
    auto* copy = new pmUnknownDocument(m_kind);
    copy->CopyFrom(*this);
    copy->m_values = m_values;
    return copy;
}

bool pmUnknownDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    return true;
}
