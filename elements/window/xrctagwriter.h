// The moves that element kinds share when they write their own XRC tags:
// a property's value written as a label, a number, an image or file, or an
// item list, through the resource writer of the running export.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/variant.h>

#include <functional>

class wbProxy;
class wbXRCExporter;

class wbXRCTagWriter
{
public:
    wbXRCTagWriter(wbXRCExporter& exporter, wbProxy* element, int& level)
        : m_exporter(exporter), m_element(element), m_level(level)
    {
    }

    wbXRCExporter& Exporter() const { return m_exporter; }
    wbProxy* Element() const { return m_element; }
    int& Level() const { return m_level; }

    wxString String(const wxChar* name) const;
    // The value as the design surface shows it.
    wxString Display(const wxChar* name) const;
    long Long(const wxChar* name) const;
    bool Bool(const wxChar* name) const;

    // The "Label" property; an empty one only when asked for.
    void Label(bool evenWhenEmpty) const;
    void Int(const wxChar* tag, const wxChar* name) const;
    void Flag(const wxChar* tag, const wxChar* name) const;
    // The image or file that the property names, when it names one.
    void Image(const wxChar* tag, const wxChar* name) const;
    void File(const wxChar* tag, const wxChar* name) const;
    // A text written as it stands, or as a label; nothing when empty.
    void StringWhenSet(const wxChar* tag, const wxString& value) const;
    void TextWhenSet(const wxChar* tag, const wxString& value) const;
    // The "Strings" list, with its empty items as the generated C++ and the
    // design surface have them, and the position of the initial value in it.
    void ContentAndSelection(bool selection) const;
    // The same list as one object of the item class per item, holding its
    // text under the text tag, for loaders that read no "content"; each
    // item's object then holds what writeMore writes for the item (its
    // index) at the level.
    void ItemObjectsAndSelection(const wxChar* itemClass, const wxChar* textTag,
                                 const std::function<void(size_t, int)>& writeMore = nullptr) const;

private:
    // The position of the initial value among the items, when it is one.
    void Selection(const wxArrayString& strings) const;

    wbXRCExporter& m_exporter;
    wbProxy* m_element;
    int& m_level;
};

// A number property as stored, whether the value is a number or a text.
double ReadXRCDouble(wbProxy* element, const wxChar* name);
// The text of a custom property's value, numbers written the same in every
// locale.
wxString XRCVariantText(const wxVariant& value);

// The class of a placeholder object, which holds the place of a window the
// program makes itself: the "Class" property, "unknown" for a plain window.
wxString GetXRCPlaceholderClassName(wbProxy* element);
// The tags of the custom control definition the element's class names:
// each definition property that has a tag and a value on the element.
void WriteXRCCustomDefinitionTags(const wbXRCTagWriter& c);
// A top-level window's position and title, and its centring when the kind
// knows it.
void WriteXRCPlaceAndTitle(wbXRCExporter& exporter, wbProxy* element, int level, bool centre);
