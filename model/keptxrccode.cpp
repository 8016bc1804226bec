/*
 * Turns the XML tags kept as text on an element into C++ statements that act on a given variable.
 * Each of the two kept properties is parsed afresh on every call, and its top-level elements go
 * one by one to a translator, which answers with a statement or an empty string. A kept value
 * reaches the code only after matching a fixed word, parsing as a number or passing a character
 * check. The header is decided by generating the same statements and searching them, which keeps
 * the two in step.
 */
#include "model/keptxrccode.h"

#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <memory>
#include <string>

#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// The kept tags of the property as a document whose root holds them; null
// when there are none or they are not well-formed.
std::unique_ptr<wxXmlDocument> ParseKeptTags(wbProxy* element, const wxChar* property)
{
    const wxString kept = element->GetPropertyString(property);
    if (kept.empty())
        return nullptr;
    // The property may hold several sibling tags while XML allows one root, hence the wrapper. The
    // stream reads these bytes in place, so they must outlive the load.
    const std::string bytes(wxString(wxT("<kept>") + kept + wxT("</kept>")).utf8_str());
    wxMemoryInputStream input(bytes.data(), bytes.size());
    auto document = std::make_unique<wxXmlDocument>();
    // Malformed text is an expected case, so the parser's messages are held back until the
    // function returns.
    wxLogNull quiet;
    if (!document->Load(input, wxT("UTF-8")) || !document->GetRoot())
        return nullptr;
    return document;
}

wxString KeptContent(const wxXmlNode* node)
{
    wxString text = node->GetNodeContent();
    return text.Trim(true).Trim(false);
}

// ToLong succeeds only when the whole text is a number: 10 passes, 10d does not.
bool IsPlainNumber(const wxString& text, long& value)
{
    return !text.empty() && text.ToLong(&value);
}

// A style expression of the toolkit's names ("wxVERTICAL|wxHORIZONTAL")
// written as it stands; anything else is no expression.
bool IsStyleExpression(const wxString& text)
{
    // An empty argument would give a call such as SetFlexibleDirection(), which does not compile.
    if (text.empty())
        return false;
    // The text is pasted unquoted into a call, so quotes, commas, parentheses and semicolons must
    // not get through.
    for (const wxUniChar c : text)
        if (!(wxIsalnum(c) || c == wxT('_') || c == wxT('|') || c == wxT(' ')))
            return false;
    return true;
}

// The identifier is written inside a string literal, so only characters that need no escaping may
// pass.
bool IsArtIdentifier(const wxString& text)
{
    if (!text.StartsWith(wxT("wxART_")))
        return false;
    for (const wxUniChar c : text)
        if (!(wxIsalnum(c) || c == wxT('_')))
            return false;
    return true;
}

const struct
{
    const wxChar* tag;
    const wxChar* setter;
} kButtonPictures[] = {
    {wxT("bitmap"), wxT("SetBitmap")},          {wxT("pressed"), wxT("SetBitmapPressed")},
    {wxT("focus"), wxT("SetBitmapFocus")},      {wxT("disabled"), wxT("SetBitmapDisabled")},
    {wxT("current"), wxT("SetBitmapCurrent")},
};

bool IsButtonClass(const wxString& className)
{
    return className == wxT("wxButton") || className == wxT("wxBitmapButton") ||
           className == wxT("wxToggleButton") || className == wxT("wxBitmapToggleButton");
}

// A stock picture of a button: the art's identifier and client.
bool StockPicture(const wxXmlNode* node, wxString& id, wxString& client)
{
    id = node->GetAttribute(wxT("stock_id"), wxEmptyString);
    client = node->GetAttribute(wxT("stock_client"), wxT("wxART_BUTTON"));
    // A picture tag with content of its own is not purely a stock one and yields no statement; a
    // missing stock_id fails the prefix check.
    return IsArtIdentifier(id) && IsArtIdentifier(client) && KeptContent(node).empty();
}

// The variant is tried first because it applies to windows of any class; after it the class
// decides which tags count. An unrecognised tag gives an empty string, which adds nothing to the
// caller's code.
wxString ObjectTagCode(wbProxy* element, const wxString& variable, const wxXmlNode* node)
{
    const wxString className = element->GetWxClassName();
    const wxString name = node->GetName();
    const wxString text = KeptContent(node);
    long number = 0;
    if (name == wxT("variant") && element->IsWindowElement())
    {
        static const wxChar* const kVariants[][2] = {{wxT("normal"), wxT("wxWINDOW_VARIANT_NORMAL")},
                                                      {wxT("small"), wxT("wxWINDOW_VARIANT_SMALL")},
                                                      {wxT("mini"), wxT("wxWINDOW_VARIANT_MINI")},
                                                      {wxT("large"), wxT("wxWINDOW_VARIANT_LARGE")}};
        for (const auto& variant : kVariants)
            if (text == variant[0])
                return wxT("\t") + variable + wxT("->SetWindowVariant(") + variant[1] + wxT(");\n");
        return wxString();
    }
    if (className == wxT("wxSlider") && IsPlainNumber(text, number))
    {
        static const wxChar* const kSteps[][2] = {{wxT("tick"), wxT("SetTickFreq")},
                                                   {wxT("pagesize"), wxT("SetPageSize")},
                                                   {wxT("linesize"), wxT("SetLineSize")},
                                                   {wxT("thumb"), wxT("SetThumbLength")}};
        for (const auto& step : kSteps)
            if (name == step[0])
                return wxString::Format(wxT("\t%s->%s(%ld);\n"), variable, step[1], number);
        return wxString();
    }
    if (IsButtonClass(className))
    {
        wxString id, client;
        // A bitmap tag with stock_id wxART_NEW and no client asks the art provider for wxART_NEW
        // with client wxART_BUTTON_C.
        for (const auto& picture : kButtonPictures)
            if (name == picture.tag && StockPicture(node, id, client))
                // The loader makes the client's identifier as the toolkit's
                // macro does, with "_C" after the name.
                return wxT("\t") + variable + wxT("->") + picture.setter + wxT("(wxArtProvider::GetBitmap(wxT(\"") +
                       id + wxT("\"), wxT(\"") + client + wxT("_C\")));\n");
        return wxString();
    }
    if (className == wxT("wxFlexGridSizer") && IsStyleExpression(text))
    {
        if (name == wxT("flexibledirection"))
            return wxT("\t") + variable + wxT("->SetFlexibleDirection(") + text + wxT(");\n");
        if (name == wxT("nonflexiblegrowmode"))
            return wxT("\t") + variable + wxT("->SetNonFlexibleGrowMode(") + text + wxT(");\n");
    }
    return wxString();
}

wxString ItemTagCode(wbProxy* element, const wxString& variable, const wxXmlNode* node)
{
    if (node->GetName() != wxT("minsize") || !element->IsWindowElement())
        return wxString();
    // A window's minimum size is its sizer item's; one in dialog units is
    // left to the resource.
    long width = 0, height = 0;
    const wxString text = KeptContent(node);
    // The text 80,25 gives wxSize(80, 25). In 80,25d the second half fails to parse, and without a
    // comma it is empty, so neither makes a statement.
    if (!text.BeforeFirst(wxT(',')).Trim().Trim(false).ToLong(&width) ||
        !text.AfterFirst(wxT(',')).Trim().Trim(false).ToLong(&height))
        return wxString();
    return wxString::Format(wxT("\t%s->SetMinSize(wxSize(%ld, %ld));\n"), variable, width, height);
}
}  // namespace

wxString wbKeptXRCTagsCode(wbProxy* element, const wxString& variable)
{
    if (!element)
        return wxString();
    wxString code;
    // The nodes belong to the document, which therefore has to live through the loop.
    if (auto document = ParseKeptTags(element, wbPROP_KEPT_XRC_TAGS))
        for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
            if (node->GetType() == wxXML_ELEMENT_NODE)
                code += ObjectTagCode(element, variable, node);
    // Parsed apart from the object's tags, so malformed text in one property does not hold back
    // the other.
    if (auto document = ParseKeptTags(element, wbPROP_KEPT_XRC_ITEM_TAGS))
        for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
            if (node->GetType() == wxXML_ELEMENT_NODE)
                code += ItemTagCode(element, variable, node);
    return code;
}

void wbAddKeptXRCTagsIncludes(wbProxy* element, wxArrayString& includes)
{
    // The variable name is a placeholder: the generated text is only searched, then dropped.
    if (!element || !wbKeptXRCTagsCode(element, wxT("item")).Contains(wxT("wxArtProvider")))
        return;
    if (includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
}
