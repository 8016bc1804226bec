#include "base/text/xmltext.h"

#include <wx/arrstr.h>
#include <wx/xml/xml.h>

wxXmlNode* FindChildElement(const wxXmlNode* parent, const wxString& name)
{
    if (!parent)
        return nullptr;
    for (wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == name)
            return child;
    }
    return nullptr;
}

wxXmlNode* FindChildNode(const wxString& name, const wxXmlNode* parent)
{
    if (!parent)
        return nullptr;
    for (wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() == name)
            return child;
    }
    return nullptr;
}

bool HasChildElement(const wxXmlNode* parent, const wxString& name)
{
    return FindChildElement(parent, name) != nullptr;
}

wxString GetNodeText(const wxXmlNode* node)
{
    wxString text;
    if (!node)
        return text;
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
    {
        switch (child->GetType())
        {
        case wxXML_ELEMENT_NODE:
            text += GetNodeText(child);
            break;
        case wxXML_TEXT_NODE:
        case wxXML_CDATA_SECTION_NODE:
            text += child->GetContent();
            break;
        default:
            break;
        }
    }
    return text;
}

wxString GetChildText(const wxXmlNode* parent, const wxString& name)
{
    if (name.empty())
        return GetNodeText(parent);
    return GetNodeText(FindChildElement(parent, name));
}
