/*
 * Turns an element's properties into XRC tags through the exporter of the running export. The
 * reading methods fetch a property as stored or as displayed, and the writing methods build on
 * them and mostly leave out a tag whose value is empty. Item lists are written from the raw list,
 * after which Selection works out the initial item's position from the run-time texts in shown
 * order. The level is held by reference, so writer and caller see the same depth.
 */
#include "elements/window/xrctagwriter.h"

#include <wx/arrstr.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "base/text/numbertext.h"
#include "base/text/stringlists.h"
#include "codegen/keptxrccode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "model/propertynames.h"
#include "model/proxy.h"

wxString wbXRCTagWriter::String(const wxChar* name) const
{
    return m_element->GetPropertyString(name);
}

wxString wbXRCTagWriter::Display(const wxChar* name) const
{
    return wbStringLiteral::GetDisplayString(String(name));
}

long wbXRCTagWriter::Long(const wxChar* name) const
{
    return m_element->GetPropertyLong(name);
}

bool wbXRCTagWriter::Bool(const wxChar* name) const
{
    return m_element->GetPropertyBool(name);
}

// With evenWhenEmpty set, an empty label still produces its tag.
void wbXRCTagWriter::Label(bool evenWhenEmpty) const
{
    const wxString label = Display(wbPROP_LABEL);
    if (evenWhenEmpty || !label.empty())
        m_exporter.WriteTextTag(wxT("label"), label, m_level);
}

void wbXRCTagWriter::Int(const wxChar* tag, const wxChar* name) const
{
    m_exporter.WriteIntTag(tag, int(Long(name)), m_level);
}

void wbXRCTagWriter::Flag(const wxChar* tag, const wxChar* name) const
{
    m_exporter.WriteBoolTag(tag, Bool(name), m_level);
}

// Passes the value on as stored, unlike File, which takes the displayed form.
void wbXRCTagWriter::Image(const wxChar* tag, const wxChar* name) const
{
    const wxString value = String(name);
    if (!value.empty())
        m_exporter.WriteImageTagOf(m_element, value, tag, m_level);
}

void wbXRCTagWriter::File(const wxChar* tag, const wxChar* name) const
{
    // The file the design shows and the code loads.
    const wxString value = Display(name);
    if (!value.empty())
        m_exporter.WriteFileTagOf(m_element, value, tag, m_level);
}

void wbXRCTagWriter::StringWhenSet(const wxChar* tag, const wxString& value) const
{
    if (!value.empty())
        m_exporter.WriteStringTag(tag, value, m_level);
}

void wbXRCTagWriter::TextWhenSet(const wxChar* tag, const wxString& value) const
{
    if (!value.empty())
        m_exporter.WriteTextTag(tag, value, m_level);
}

namespace
{
// The texts the control holds, in the order it shows them.
wxArrayString ShownItems(wbProxy* element, const wxArrayString& strings)
{
    // Each text takes the form it has at run time before the list is put in shown order, so a
    // position found here can be compared with the loader's.
    wxArrayString shown;
    for (const wxString& item : strings)
        shown.Add(wbStringLiteral::RunTimeText(wbStringLiteral::GetDisplayString(item)));
    return wbXRCItemsAsShown(element, shown);
}
}  // namespace

void wbXRCTagWriter::ContentAndSelection(bool selection) const
{
    const wxArrayString strings = SplitStringListItems(String(wbPROP_STRINGS));
    m_exporter.WriteItemList(m_element, strings, m_level, wxT("content"));
    if (selection)
        Selection(strings);
}

void wbXRCTagWriter::ItemObjectsAndSelection(const wxChar* itemClass, const wxChar* textTag,
                                             const std::function<void(size_t, int)>& writeMore) const
{
    const wxArrayString strings = SplitStringListItems(String(wbPROP_STRINGS));
    for (size_t i = 0; i < strings.size(); ++i)
    {
        // Each item works on a copy of the level, so opening its object does not shift the next
        // item or the closing tag, which uses m_level.
        int level = m_level;
        m_exporter.OpenObject(wxEmptyString, itemClass, wxEmptyString, level);
        m_exporter.WriteTextTag(textTag, wbStringLiteral::RunTimeText(wbStringLiteral::GetDisplayString(strings[i])),
                                level);
        if (writeMore)
            writeMore(i, level);
        m_exporter.WriteRaw(wxT("</object>"), m_level);
    }
    Selection(strings);
}

// With items Red and Green shown in that order, an initial value of "green" writes selection 1. A
// value that matches no item writes no tag.
void wbXRCTagWriter::Selection(const wxArrayString& strings) const
{
    const wxString initial = Display(wbPROP_INITIAL_VALUE);
    if (initial.empty() || wbShowsUnselectedValue(m_element))
        return;
    // The generated code selects by text once the control holds its items,
    // the first item shown that matches in any case; the loader selects by
    // position in the order the control shows them.
    const int index = ShownItems(m_element, strings).Index(wbStringLiteral::RunTimeText(initial), false);
    if (index != wxNOT_FOUND)
        m_exporter.WriteIntTag(wxT("selection"), index, m_level);
}

// A property the element lacks reads as 0.0. A value stored as text is converted by StringToDouble
// instead of by the property itself.
double ReadXRCDouble(wbProxy* element, const wxChar* name)
{
    wbProperty* property = element->GetConstProperties().FindProperty(name);
    if (!property)
        return 0.0;
    if (property->GetVariant().GetType() == wxT("string"))
        return StringToDouble(property->GetValueAsString());
    return property->GetValueAsDouble();
}

wxString XRCVariantText(const wxVariant& value)
{
    // A null value becomes empty text, for which StringWhenSet writes no tag.
    if (value.IsNull())
        return wxString();
    if (value.GetType() == wxT("double"))
    {
        // The shortest text that keeps the number, with a decimal point.
        wxString text = FormatXRCNumber(value.GetDouble(), 6);
        // Zeros are stripped only after a decimal point is found, so "100" keeps its zeros.
        // "2.500000" becomes "2.5", and "3.000000" loses its zeros and then the point, leaving
        // "3".
        if (text.Find(wxT('.')) != wxNOT_FOUND)
        {
            while (text.EndsWith(wxT("0")))
                text.RemoveLast();
            if (text.EndsWith(wxT(".")))
                text.RemoveLast();
        }
        return text;
    }
    return value.MakeString();
}

wxString GetXRCPlaceholderClassName(wbProxy* element)
{
    const wxString className = element->GetPropertyString(wbPROP_CLASS);
    return className == wxT("wxWindow") ? wxString(wxT("unknown")) : className;
}

void WriteXRCPlaceAndTitle(wbXRCExporter& exporter, wbProxy* element, int level, bool centre)
{
    const long x = element->GetPropertyLong(wbPROP_X);
    const long y = element->GetPropertyLong(wbPROP_Y);
    // A position of -1, -1 counts as unset. One coordinate is enough to write the tag: x 10 with y
    // -1 gives the pair 10, -1.
    if (element->HasProperty(wbPROP_X) && (x != -1 || y != -1))
        exporter.WritePairTag(wxT("pos"), x, y, level);
    const wxString title = element->GetPropertyString(wbPROP_TITLE);
    if (title.empty())
        return;
    exporter.WriteTextTag(wxT("title"), wbStringLiteral::GetDisplayString(title), level);
    if (centre && element->GetPropertyBool(wxT("Centre")))
        exporter.WriteIntTag(wxT("centered"), 1, level);
}

// Follows the same steps as the definition loop of WriteCustomControl in the pending kinds, so a
// change to how definition tags are written concerns both places.
void WriteXRCCustomDefinitionTags(const wbXRCTagWriter& c)
{
    wbProxy* element = c.Element();
    wbXRCCustomControlInfo info;
    if (!wbXRCExporter::FindCustomControlInfo(element, info))
        return;
    for (const wbXRCCustomControlInfo::Tag& tag : info.m_tags)
    {
        if (tag.m_tag.empty())
            continue;
        // An entry whose property is not on the element is skipped, and the remaining entries are
        // still written.
        wbProperty* property = element->GetConstProperties().FindProperty(tag.m_propertyName);
        if (!property)
            continue;
        c.StringWhenSet(tag.m_tag.wc_str(), XRCVariantText(property->GetVariant()));
    }
}
