/*
 * Turns what an import kept of a loader-made object into C++ code. Kept markup is parsed into
 * tags, a class record's argument pattern is filled from those tags and the element's properties,
 * and wbLoaderMaker joins the constructor, the settings and the common window code into one text.
 * The hooks that add nothing by default are there for derived makers to override. A map from class
 * name to maker, shared by the whole program, must be filled by registration before a lookup can
 * find anything.
 */
#include "elements/loadermaker.h"

#include <wx/xml/xml.h>

#include <functional>
#include <map>

#include "codegen/elementcode.h"
#include "codegen/keptxrccode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcnodes.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/foreignctrlproxy.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"
#include "model/toolkitnames.h"

// --- kept tags --------------------------------------------------------------------------------

wbKeptTags::wbKeptTags(const wxString& markup)
{
    // Markup that does not parse leaves m_tags empty, so later queries act as if no tag was kept.
    const auto document = wbParseKeptXRCMarkupAsLoaded(markup);
    if (!document)
        return;
    // A tag given for other platforms alone is kept to be written back; the
    // loader here does not read it.
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && wbIsXRCNodeForThisPlatform(node))
            m_tags.emplace_back(node->GetName(), node->GetNodeContent().Strip(wxString::both));
}

wbKeptTags::wbKeptTags(wbProxy* element) : wbKeptTags(element->GetPropertyString(wbPROP_KEPT_XRC_TAGS))
{
}

wxString wbKeptTags::Text(const wxString& name) const
{
    // The first of several tags with one name wins. An empty result can also mean a tag with no
    // text; Has tells the two apart.
    for (const auto& tag : m_tags)
        if (tag.first == name)
            return tag.second;
    return wxString();
}

bool wbKeptTags::Has(const wxString& name) const
{
    for (const auto& tag : m_tags)
        if (tag.first == name)
            return true;
    return false;
}

wxString wbKeptTags::PlainText(const wxString& name) const
{
    // Works on the trimmed text: XRC escapes are undone first, then the result is made plain for a
    // literal.
    return wbStringLiteral::PlainText(wbUnescapeXRCText(Text(name)));
}

bool wbKeptTags::Long(const wxString& name, long& value) const
{
    return wbParseXRCLong(Text(name), value);
}

namespace
{
// The client the loader asks the kept tag's stock art for where the file
// names none: the one its handler asks for the tag of the element's class.
wxString KeptArtClient(wbProxy* element, const wxString& tag)
{
    return wbLoaderArtClient(element->GetPropertyString(wbPROP_CLASS), tag,
                             element->GetParent() ? element->GetParent()->GetPropertyString(wbPROP_CLASS) : wxString());
}
}  // namespace

wxString wbKeptPictureCode(wbProxy* element, const wxString& tag)
{
    const auto document = wbParseKeptXRCMarkupAsLoaded(element->GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag && wbIsXRCNodeForThisPlatform(node))
        {
            // A tag that yields no code does not end the search; a later tag of the same name may
            // still give the picture.
            const wxString picture = wbKeptXRCPictureCode(element, node, KeptArtClient(element, tag));
            if (!picture.empty())
                return picture;
        }
    return wxT("wxNullBitmap");
}

wxString wbKeptStockArtCode(wbProxy* element, const wxString& tag)
{
    const auto document = wbParseKeptXRCMarkupAsLoaded(element->GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    if (!document)
        return wxString();
    // Unlike in wbKeptPictureCode, the first tag that matches settles the answer, even when its
    // code is empty.
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag && wbIsXRCNodeForThisPlatform(node))
            return wbKeptXRCStockArtCode(node, KeptArtClient(element, tag));
    return wxString();
}

wxArrayString wbKeptListItems(const wxString& markup, const wxString& tag)
{
    // Items are gathered in file order, untrimmed, with empty and repeated ones kept; two list
    // tags of the same name run together into one array.
    wxArrayString items;
    const auto document = wbParseKeptXRCMarkupAsLoaded(markup);
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag && wbIsXRCNodeForThisPlatform(node))
            for (const wxXmlNode* item = node->GetChildren(); item; item = item->GetNext())
                if (item->GetType() == wxXML_ELEMENT_NODE && item->GetName() == wxT("item"))
                    items.Add(item->GetNodeContent());
    return items;
}

// --- the makers' shared work ------------------------------------------------------------------

namespace
{
// The constructor's arguments of the record with the element's values (see
// wbToolkitClass::m_arguments); the file's texts only as literals.
wxString ExpandArguments(wbForeignCtrlProxy& element, const wbToolkitClass& record, const wbKeptTags& kept,
                         const wxString& range, int flags)
{
    const wxString parent = element.GetParentWindowCode();
    wxString direction = kept.Text(wxT("direction"));
    // The direction is written into the code as a bare name, so only these four pass; a missing
    // tag or a value such as wxUP becomes wxLEFT.
    if (direction != wxT("wxLEFT") && direction != wxT("wxRIGHT") && direction != wxT("wxTOP") &&
        direction != wxT("wxBOTTOM"))
        direction = wxT("wxLEFT");
    // The record is not the element's own, so the placeholders are filled in a copy.
    wxString arguments = record.m_arguments;
    arguments.Replace(wxT("{parent}"), parent);
    arguments.Replace(wxT("{id}"), GetIdNameCode(&element, wxEmptyString, flags));
    arguments.Replace(wxT("{pos}"), wbGeneratePositionCode(&element, parent));
    arguments.Replace(wxT("{size}"), wbGenerateSizeCode(&element, parent));
    arguments.Replace(wxT("{style}"), GenerateStyleCode(&element));
    arguments.Replace(wxT("{direction}"), direction);
    arguments.Replace(wxT("{range}"), range);
    // The wildcard is taken as the file has it, not as a label.
    const wxString wildcard = kept.Text(wxT("wildcard"));
    // A missing wildcard, or one that wbIsToolkitWildcard refuses, becomes wxEmptyString, which
    // keeps the argument's place in the call.
    arguments.Replace(wxT("{wildcard}"),
                      wildcard.empty() || !wbIsToolkitWildcard(wildcard)
                          ? wxString(wxT("wxEmptyString"))
                          : GenerateStringLiteral(&element, wbStringLiteral::PlainText(wildcard), true));
    // "{text:TAG}": the text of a kept tag, as the loader reads it;
    // "{picture:TAG}": the kept picture, as the loader makes it.
    auto replaceTagged = [&arguments](const wxString& opening, const std::function<wxString(const wxString&)>& code) {
        for (size_t at = arguments.find(opening); at != wxString::npos; at = arguments.find(opening))
        {
            // For "{text:label}" at position 0 the closing brace is at 11 and the name starts at
            // 6, so substr(6, 5) gives "label" and the 12 characters are replaced by its code. An
            // opening with no closing brace ends the loop and stays as it is.
            const size_t end = arguments.find(wxT('}'), at);
            if (end == wxString::npos)
                break;
            const size_t from = at + opening.length();
            arguments.replace(at, end - at + 1, code(arguments.substr(from, end - from)));
        }
    };
    replaceTagged(wxT("{text:"), [&](const wxString& tag) { return GenerateStringLiteral(&element, kept.PlainText(tag)); });
    replaceTagged(wxT("{picture:"), [&element](const wxString& tag) { return wbKeptPictureCode(&element, tag); });
    return arguments;
}
}  // namespace

bool wbLoaderMaker::Makes(wbForeignCtrlProxy& element) const
{
    return element.IsMadeInSitu() && wbFindLoaderMadeClass(element.GetPropertyString(wbPROP_CLASS));
}

wxString wbLoaderMaker::GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int flags) const
{
    const wbToolkitClass* record = wbFindLoaderMadeClass(element.GetPropertyString(wbPROP_CLASS));
    // The default Makes refuses an element whose class has no record; called for one anyway, this
    // gives empty code.
    if (!record)
        return wxString();
    const wbKeptTags kept(&element);
    wxString code = element.GenerateCreationStatement(
        variable, wbCodeClassOf(record->m_className), ExpandArguments(element, *record, kept, RangeArguments(kept), flags));
    // The settings use the variable, so they must follow the statement that makes it; the common
    // window settings come last.
    code += GenerateSettingsCode(element, kept, variable);
    return code + element.GenerateCommonSettingsCode(variable, flags);
}

wxString wbLoaderMaker::RangeArguments(const wbKeptTags&) const
{
    return wxString();
}

wxString wbLoaderMaker::GenerateSettingsCode(wbForeignCtrlProxy&, const wbKeptTags&, const wxString&) const
{
    return wxString();
}

wxString wbLoaderMaker::GeneratePostCreationCode(wbForeignCtrlProxy&, int) const
{
    return wxString();
}

wxString wbLoaderMaker::GenerateItemCode(wbForeignCtrlProxy&, wbForeignCtrlProxy&, const wxString&, int) const
{
    return wxString();
}

bool wbLoaderMaker::GenerateKeptTagCode(wbForeignCtrlProxy&, const wxXmlNode*, const wxString&, wxString&) const
{
    return false;
}

void wbLoaderMaker::AddHeaderIncludes(wbForeignCtrlProxy&, wxArrayString&) const
{
}

bool wbLoaderMaker::IsWindowless(wbForeignCtrlProxy&) const
{
    return false;
}

// --- the registry -------------------------------------------------------------------------------

namespace
{
std::map<wxString, const wbLoaderMaker*>& Makers()
{
    // A local static is built on first use, so registration works even while other static objects
    // are still being constructed.
    static std::map<wxString, const wbLoaderMaker*> makers;
    return makers;
}
}  // namespace

void wbRegisterLoaderMaker(const wxString& className, const wbLoaderMaker* maker)
{
    // An empty name or a null maker is ignored, so the map never holds null. Only the pointer is
    // stored: the maker must outlive its use through the map.
    if (!className.empty() && maker)
        Makers()[className] = maker;
}

const wbLoaderMaker* wbFindLoaderMaker(const wxString& className)
{
    // Uses find because operator[] would add a null entry for an unknown class, which
    // wbGetLoaderMadeClasses would then list.
    const auto found = Makers().find(className);
    return found == Makers().end() ? nullptr : found->second;
}

wxArrayString wbGetLoaderMadeClasses()
{
    // std::map keeps its keys ordered, which gives the sorted result without a sort here.
    wxArrayString classes;
    for (const auto& entry : Makers())
        classes.Add(entry.first);
    return classes;
}
