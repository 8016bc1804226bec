/*
 * Looks up the child tags of an XRC node and turns their content into text, numbers, truth values
 * or item lists. A lookup by tag goes through FindParamNode, which notes the tag when a record is
 * set, and GetNodeContent then takes the text of the node found. The number and truth value
 * readers can fall back on the toolkit loader's default for the object's class before they use the
 * caller's. Two members steer the reads: m_tagsAsked, the record, and m_textRules, which must fit
 * the file before GetText is called.
 */
#include "codegen/xrcreadingcontext.h"

#include <wx/xml/xml.h>

#include <cerrno>
#include <clocale>
#include <cwchar>
#include <string>

#include "base/text/stringlists.h"
#include "model/toolkitclasses.h"

namespace
{
// What the loader's handler takes for the object's tag where the file gives
// it empty (or no value of its kind), as it takes for one left out: the
// record's value, else the reader's own.
wxString LoaderValueOfEmptyTag(const wxXmlNode* node, const wxString& tag)
{
    wxString value;
    const wxString className = node ? node->GetAttribute(wxT("class"), wxEmptyString) : wxString();
    if (className.empty())
        return value;
    const wxXmlNode* holder = node->GetParent();
    // The answer of the call is not looked at: a value still empty tells the callers that there is
    // no loader default.
    wbLoaderTagDefault(className, holder ? holder->GetAttribute(wxT("class"), wxEmptyString) : wxString(), tag,
                       value);
    return value;
}
}  // namespace

// Returns the record set before, so that a caller can put it back after a nested read; null stops
// the noting. The record must outlive its use here, as FindParamNode writes through the pointer.
wbXRCReadingContext::TagsAsked* wbXRCReadingContext::RecordTagsAsked(TagsAsked* record)
{
    TagsAsked* previous = m_tagsAsked;
    m_tagsAsked = record;
    return previous;
}

// The tag is noted even when the node has no such child.
wxXmlNode* wbXRCReadingContext::FindParamNode(wxXmlNode* node, const wxString& tag)
{
    if (node && m_tagsAsked)
        (*m_tagsAsked)[node].insert(tag);
    return FindUnaskedParamNode(node, tag);
}

// The first match wins and later ones of the same name are ignored. Use this for a lookup that
// must not count as reading the tag.
wxXmlNode* wbXRCReadingContext::FindUnaskedParamNode(wxXmlNode* node, const wxString& tag)
{
    // A value given for other platforms only is not this platform's: the
    // toolkit's loader passes over it, and so does the reader.
    for (wxXmlNode* child = node ? node->GetChildren() : nullptr; child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == tag && wbIsXRCNodeForThisPlatform(child))
            return child;
    return nullptr;
}

// Gives the first text or CDATA child alone, untrimmed; text after a comment or a nested element
// is not added to it.
wxString wbXRCReadingContext::GetNodeContent(const wxXmlNode* node)
{
    if (!node)
        return wxString();
    for (const wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_TEXT_NODE || child->GetType() == wxXML_CDATA_SECTION_NODE)
            return child->GetContent();
    return wxString();
}

// An empty tag means the content of the node itself, and nothing is noted in the record.
wxString wbXRCReadingContext::GetParamValue(wxXmlNode* node, const wxString& tag)
{
    if (tag.empty())
        return GetNodeContent(node);
    return GetNodeContent(FindParamNode(node, tag));
}

wxString wbXRCReadingContext::GetText(wxXmlNode* node, const wxString& tag)
{
    return wbUnescapeXRCText(GetParamValue(node, tag), m_textRules);
}

// A tag that is missing, empty or no whole number ("12px") leads to the loader's default, and to
// defaultValue if that does not parse either.
long wbXRCReadingContext::GetLong(wxXmlNode* node, const wxString& tag, long defaultValue)
{
    long value = 0;
    if (wbParseXRCLong(GetParamValue(node, tag), value))
        return value;
    return wbParseXRCLong(LoaderValueOfEmptyTag(node, tag), value) ? value : defaultValue;
}

// Unlike in GetLong, text that is there but does not parse gives defaultValue at once; the
// loader's default stands in for empty text only.
float wbXRCReadingContext::GetFloat(wxXmlNode* node, const wxString& tag, float defaultValue)
{
    wxString text = GetParamValue(node, tag);
    if (text.empty())
        text = LoaderValueOfEmptyTag(node, tag);
    if (text.empty())
        return defaultValue;
    // A "." in the file is the decimal separator whatever the locale.
    const lconv* conventions = std::localeconv();
    const wxString separator = conventions && conventions->decimal_point ? wxString(conventions->decimal_point)
                                                                          : wxString(wxT("."));
    // wcstod follows the locale. Where the separator is a comma, "1.5" must become "1,5", or
    // reading would stop at the point and the number be refused.
    text.Replace(wxT("."), separator);
    const std::wstring wide = text.ToStdWstring();
    wchar_t* end = nullptr;
    errno = 0;
    const double value = std::wcstod(wide.c_str(), &end);
    if (end == wide.c_str() || *end != L'\0' || errno == ERANGE)
        return defaultValue;
    return float(value);
}

bool wbXRCReadingContext::GetBool(wxXmlNode* node, const wxString& tag, bool defaultValue)
{
    wxString value = GetParamValue(node, tag).Lower();
    if (value.empty())
        value = LoaderValueOfEmptyTag(node, tag);
    if (value.empty())
        return defaultValue;
    // Only "1" is true, so "true" gives false, whatever defaultValue is.
    return value == wxT("1");
}

// The answer tells whether the tag exists, so an empty list gives true with no items. Items are
// appended to what the array already holds.
bool wbXRCReadingContext::CollectParamItems(wxXmlNode* node, const wxString& tag, const wxString& itemTag,
                                            wxArrayString& items)
{
    wxXmlNode* list = FindParamNode(node, tag);
    if (!list)
        return false;
    for (wxXmlNode* child = list->GetChildren(); child; child = child->GetNext())
    {
        if (child->GetType() != wxXML_ELEMENT_NODE || child->GetName() != itemTag)
            continue;
        // An empty item is an item of the loader's too.
        items.Add(GetNodeContent(child));
    }
    return true;
}

// Without the tag, output keeps its former value; an empty list does overwrite it.
bool wbXRCReadingContext::JoinParamItems(wxXmlNode* node, wxString& output, const wxString& tag,
                                         const wxString& itemTag)
{
    wxArrayString items;
    if (!CollectParamItems(node, tag, itemTag, items))
        return false;
    output = JoinStringListItems(items);
    return true;
}
