/*
 * Looks up children and collects texts in an already parsed tree without changing it. Lookups see
 * direct children only, while GetNodeText goes down through all nested elements; the GetChildText
 * functions chain the two and, where wanted, UnescapeChildText. A null parent or missing child
 * passes through that chain as an empty text, so ask HasChildElement to tell a missing child from
 * an empty one. Nodes returned still belong to the tree.
 */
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
        // Unlike in FindChildElement the node type is not tested, so a node of another kind with
        // this name is returned if it comes first.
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
            // Recursing here keeps document order: "x", an element holding "y", then "z" give
            // "xyz".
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

wxString UnescapeChildText(const wxString& text)
{
    wxString result;
    result.reserve(text.length());
    for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    {
        wxUniChar c = *it;
        wxString::const_iterator next = it + 1;
        // A backslash at the very end has no partner and is copied; the test also keeps next from
        // being read past the end.
        if (c != '\\' || next == text.end())
        {
            result += c;
            continue;
        }
        wxUniChar escaped = *next;
        if (escaped == 'n')
            result += '\n';
        else if (escaped == 'r')
            result += '\r';
        else if (escaped == 't')
            result += '\t';
        else
        {
            result += c;
            result += escaped;
        }
        // Steps over the second character too, so in two backslashes followed by n, the n stays a
        // letter.
        it = next;
    }
    return result;
}

wxString GetChildTextUnescaped(const wxXmlNode* parent, const wxString& name)
{
    return UnescapeChildText(GetChildText(parent, name));
}

void GetChildTexts(wxArrayString& texts, const wxXmlNode* parent, const wxString& name)
{
    if (!parent)
        return;
    for (const wxXmlNode* child = parent->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetName() != name)
            continue;
        wxString text = UnescapeChildText(GetNodeText(child));
        if (!text.empty())
            texts.Add(text);
    }
}
