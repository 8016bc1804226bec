// The element's own values in its document's data: one value per property,
// named "proxy-" and the property name, and the conversions that let files
// of older versions load into the current element classes.
#include "model/proxy.h"

#include <wx/intl.h>
#include <wx/log.h>

#include <climits>
#include <cmath>
#include <vector>

#include "base/text/namecompare.h"
#include "framework/projectfile.h"
#include "framework/projectreader.h"
#include "framework/variantarray.h"
#include "model/dialogdocument.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/readvalues.h"

namespace
{
// Counts and spacings that the toolkit takes only from this value on.
long LowestValue(const wxString& propertyName)
{
    // A property not listed gets INT_MIN, which means no limit of its own. wbFitReadValue asks for
    // the limit only when the number is below 1, so an entry with a lowest value above 1 would not
    // be enforced fully unless that test changes too.
    static const struct
    {
        const wxChar* name;
        long lowest;
    } lowest[] = {
        {wbPROP_BORDER, 0},        {wbPROP_STRETCH_FACTOR, 0}, {wbPROP_ROWS, 0},   {wbPROP_COLUMNS, 0},
        {wbPROP_ROW_SPACING, 0},    {wbPROP_COLUMN_SPACING, 0},  {wbPROP_GRID_X, 0}, {wbPROP_GRID_Y, 0},
        {wbPROP_SPAN_X, 1},        {wbPROP_SPAN_Y, 1},         {wxT("Minimum pane size"), 0},
    };
    for (const auto& entry : lowest)
        if (propertyName == entry.name)
            return entry.lowest;
    return INT_MIN;
}

// Returns false for anything that is not a whole number; the number must not be used then. Text is
// tried as an integer first and as a double in C notation second: "12" passes at once, "12.0" and
// "1e3" pass as 12 and 1000, "12.5" and an empty text are refused.
bool ParseWhole(const wxVariant& read, long& number)
{
    double value = 0;
    switch (wbGetValueKind(read))
    {
    case wbValueKind::Long:
        number = VariantToLong(read);
        return true;
    case wbValueKind::Bool:
        number = VariantToBool(read) ? 1 : 0;
        return true;
    case wbValueKind::Double:
        value = VariantToDouble(read);
        break;
    case wbValueKind::String:
    {
        wxString text = read.GetString();
        text.Trim().Trim(false);
        if (text.ToLong(&number))
            return true;
        if (!text.ToCDouble(&value))
            return false;
        break;
    }
    default:
        return false;
    }
    // Whole numbers written as doubles ("12.0") are whole numbers.
    if (!std::isfinite(value) || value != std::trunc(value) || std::fabs(value) > double(INT_MAX))
        return false;
    number = long(value);
    return true;
}

// Text is read with a point as decimal separator whatever the user's locale, so a file reads the
// same everywhere. Flags are refused, unlike in ParseWhole.
bool ParseDouble(const wxVariant& read, double& number)
{
    switch (wbGetValueKind(read))
    {
    case wbValueKind::Double:
    case wbValueKind::Long:
        number = VariantToDouble(read);
        break;
    case wbValueKind::String:
    {
        wxString text = read.GetString();
        text.Trim().Trim(false);
        if (!text.ToCDouble(&number))
            return false;
        break;
    }
    default:
        return false;
    }
    // Text such as "inf" or "nan" can parse as a double, so the result is checked once more for
    // both paths.
    return std::isfinite(number);
}

// A number counts as true when it is not zero, but text must be "1", "0", "true" or "false" in any
// case: the text "2" or "yes" is refused. Doubles are refused as well.
bool ParseBool(const wxVariant& read, bool& flag)
{
    switch (wbGetValueKind(read))
    {
    case wbValueKind::Bool:
        flag = VariantToBool(read);
        return true;
    case wbValueKind::Long:
        flag = VariantToLong(read) != 0;
        return true;
    case wbValueKind::String:
    {
        const wxString text = read.GetString().Strip(wxString::both);
        if (text == wxT("1") || text.CmpNoCase(wxT("true")) == 0)
            flag = true;
        else if (text == wxT("0") || text.CmpNoCase(wxT("false")) == 0)
            flag = false;
        else
            return false;
        return true;
    }
    default:
        return false;
    }
}

// A value that did not fit, told when the file's values are all read (the
// element's name may come after the value).
struct ReadValueNote
{
    // Not owned. The note can wait until the end of a file read, so an element that is destroyed
    // before that must be taken out with wbForgetReadValueNotes, or the report would use a
    // dangling pointer.
    const wbProxy* element;
    wxString property;
    wxString value;
    wxString used;
};

std::vector<ReadValueNote>& ReadValueNotes()
{
    static std::vector<ReadValueNote> notes;
    return notes;
}

// Names the element by the first of id name, member variable and class that is set and differs
// from its kind: a wxButton with the id name ID_OK becomes 'the wxButton "ID_OK"', one with none
// of them 'a wxButton'.
wxString DescribeElement(wbProxy* element)
{
    wxString kind = element->GetWxClassName();
    if (kind.empty())
        kind = element->GetClassInfo()->GetClassName();
    for (const wxChar* name : {wbPROP_ID_NAME, wbPROP_MEMBER_VARIABLE_NAME, wbPROP_CLASS})
    {
        const wxString value = element->GetPropertyString(name);
        if (!value.empty() && value != kind)
            return wxString::Format(_("the %s \"%s\""), kind, value);
    }
    return wxString::Format(_("a %s"), kind);
}

void ReportReadValueNotes()
{
    std::vector<ReadValueNote> notes;
    // The shared list is emptied before anything is logged. A second run of this handler then
    // finds nothing to repeat, and a note added during logging does not disturb the loop.
    notes.swap(ReadValueNotes());
    for (const ReadValueNote& note : notes)
        wxLogWarning(_("The value \"%s\" of \"%s\" of %s is not one the program can use; %s is used instead."),
                     note.value, note.property, DescribeElement(const_cast<wbProxy*>(note.element)), note.used);
}

// During a project read the note is queued and the report left to the end handler; outside of one
// there is no such end, so it is reported at once. Both values are turned into text here, so a
// later change of the property does not alter the message.
void NoteReadValue(const wbProxy* element, const wxString& property, const wxVariant& read, const wxVariant& used)
{
    ReadValueNote note{element, property, VariantToString(read), VariantToString(used)};
    if (read.GetType() == wxT("double"))
        note.value = wxString::FromUTF8(pmFormatProjectDouble(read.GetDouble()).c_str());
    if (!pmIsReadingProjectFile())
    {
        ReadValueNotes().push_back(note);
        ReportReadValueNotes();
        return;
    }
    pmAddProjectReadEndHandler(&ReportReadValueNotes);
    ReadValueNotes().push_back(note);
}
// The property takes the value read, or keeps its own and notes why.
void TakeReadValue(const wbProxy* element, wbProperty* property, const wxVariant& read)
{
    // A text or flag read for a property of its kind fits as it is.
    const wbValueKind kind = wbGetValueKind(read);
    if ((kind == wbValueKind::String || kind == wbValueKind::Bool) && kind == property->GetValueKind())
    {
        property->SetValue(read);
        return;
    }
    const wxString& name = property->GetName();
    wxVariant fitted;
    // On a misfit the property is not touched, so the value it holds now is also the one the
    // warning names as used.
    if (!wbFitReadValue(name, property->GetValue(), read, fitted))
    {
        NoteReadValue(element, name, read, property->GetValue());
        return;
    }
    property->SetValue(fitted);
}
}  // namespace

// Converts the read value to the kind of the defined one. False means that it cannot be used and
// that fitted was not set. A null on either side is taken over unchanged, as there is no kind to
// convert to or from.
bool wbFitReadValue(const wxString& propertyName, const wxVariant& defined, const wxVariant& read,
                    wxVariant& fitted)
{
    const wbValueKind type = wbGetValueKind(defined);
    const wbValueKind readType = wbGetValueKind(read);
    if (readType == wbValueKind::Null || type == wbValueKind::Null ||
        (readType == type && type != wbValueKind::Long && type != wbValueKind::Double))
    {
        fitted = read;
        return true;
    }
    switch (type)
    {
    case wbValueKind::String:
        if (readType == wbValueKind::Double)
            fitted = wxString::FromUTF8(pmFormatProjectDouble(VariantToDouble(read)).c_str());
        else
            fitted = VariantToString(read);
        break;
    case wbValueKind::Long:
    {
        long number = 0;
        // The lowest values allowed are 0 or 1: only smaller numbers need
        // the property's own.
        if (!ParseWhole(read, number) || (number < 1 && number < LowestValue(propertyName)) ||
            number > INT_MAX || number < INT_MIN)
            return false;
        if (readType == wbValueKind::Long)
            fitted = read;
        else
            fitted = number;
        break;
    }
    case wbValueKind::Double:
    {
        double number = 0;
        if (!ParseDouble(read, number))
            return false;
        if (readType == wbValueKind::Double)
            fitted = read;
        else
            fitted = number;
        break;
    }
    case wbValueKind::Bool:
    {
        bool flag = false;
        if (!ParseBool(read, flag))
            return false;
        fitted = flag;
        break;
    }
    default:
        fitted = read;
        break;
    }
    return true;
}

// Compares addresses without using the element, so it also works while the element is being
// destroyed.
void wbForgetReadValueNotes(const wbProxy* element)
{
    std::vector<ReadValueNote>& notes = ReadValueNotes();
    // Runs from the end to the front, so that an erase moves only notes that were already looked
    // at.
    for (size_t i = notes.size(); i-- > 0;)
        if (notes[i].element == element)
            notes.erase(notes.begin() + i);
}

// Unknown values that ReadPropertyValue kept as properties are written here too, under the
// prefixed name they were read from. The name is set on a copy, which leaves the property's own
// value unprefixed.
bool wbProxy::WriteProperties(pmVariantArray& values)
{
    const wbProperties& properties = GetProperties();
    for (size_t i = 0; i < properties.GetCount(); ++i)
    {
        const wbProperty* property = properties.GetNth(i);
        wxVariant value(property->GetValue());
        value.SetName(wbVALUE_PROXY_PREFIX + property->GetName());
        values.Add(value);
    }
    return true;
}

// False for a value without the prefix, which is then not a property value. Otherwise the prefix
// is skipped by moving the pointer, without a new string: "proxy-Font" has length 10 and goes on
// as "Font" with length 4.
bool wbProxy::ReadProperty(const wxVariant& value)
{
    static const size_t prefixLength = wxStrlen(wbVALUE_PROXY_PREFIX);
    const wxString& fullName = value.GetName();
    if (!wbNameStartsWith(fullName, wbVALUE_PROXY_PREFIX, prefixLength))
        return false;
    return ReadPropertyValue(fullName.wx_str() + prefixLength, fullName.length() - prefixLength, value);
}

// Tries the element's own properties first, then names that need special treatment, and at last
// keeps the value as an unknown property. The name is given with its length and need not be a
// string of its own.
bool wbProxy::ReadPropertyValue(const wxChar* propertyName, size_t length, const wxVariant& value)
{
    static const size_t windowKindLength = wxStrlen(wbPROP_WINDOW_KIND);
    static const size_t dialogUnitsLength = wxStrlen(wbPROP_DIALOG_UNITS);
    // The name is looked up where it lies: a file holds millions of these.
    if (wbProperty* property = GetProperties().FindProperty(propertyName, length))
    {
        TakeReadValue(this, property, value);
        const wxString& name = property->GetName();
        if (wbNameIs(name, wbPROP_WINDOW_KIND, windowKindLength))
        {
            // A dialog or panel element's window kind follows its base class.
            wxString base = GetPropertyString(wbPROP_BASE_CLASS);
            // Runs after the value was taken, so a window kind in the file that disagrees with the
            // base class is overwritten. It uses the base class known at this moment.
            if (HasProperty(wbPROP_BASE_CLASS) && (base == wxT("wxDialog") || base == wxT("wxPanel")) &&
                property->GetValueAsString() != base)
                property->SetValue(base);
        }
        else if (wbNameIs(name, wbPROP_DIALOG_UNITS, dialogUnitsLength))
        {
            // The document holds its own copy of this setting, which has to follow the property.
            // The property's value is used and not the one read, since that may have been refused.
            if (wbDialogDocument* document = GetElementDocument(this))
                document->m_settings.m_dialogUnits = property->GetValueAsBool();
        }
        return true;
    }

    const wxString name(propertyName, length);
    wxVariant copy = value;
    copy.SetName(name);
    if (name == wxT("Platforms"))
    {
        // The value goes to the platform property if the element has one. If not, it is dropped,
        // but still counts as handled and does not become an unknown property.
        if (HasProperty(wbPROP_PLATFORM))
            GetProperties().SetPropertyString(wbPROP_PLATFORM, VariantToString(copy));
        return true;
    }
    struct GridValue
    {
        const wxChar* name;
        long initial;
        const char* help;
    };
    // These are created on demand when the element does not define them. The initial values match
    // the limits in LowestValue, so a span of 0 from a file is refused with a note and the span
    // stays 1.
    static const GridValue gridValues[] = {
        {wbPROP_GRID_X, 0, "The column position in the parent grid sizer."},
        {wbPROP_GRID_Y, 0, "The row position in the parent grid sizer."},
        {wbPROP_SPAN_X, 1, "The column span value for the parent grid sizer."},
        {wbPROP_SPAN_Y, 1, "The row span value for the parent grid sizer."},
    };
    for (const GridValue& grid : gridValues)
    {
        if (name != grid.name)
            continue;
        wbPropertyCategoryScope scope(wbCATEGORY_SIZE);
        wbProperty* property = GetProperties().AddProperty(
            new wbProperty(wxGetTranslation(grid.help), wxVariant(grid.initial, grid.name)));
        TakeReadValue(this, property, copy);
        return true;
    }

    // Kept as it came, so that values of another version survive a save.
    auto* unknown = new wbProperty(wxEmptyString, copy);
    // Marks the property as coming from the file and not from the element class.
    unknown->SetDefinedByClass(false);
    unknown->SetCategory(wxString());
    GetProperties().AddProperty(unknown);
    // The value has been kept in either case; false tells the caller that the name was not
    // recognised, not that the value is lost. Names beginning with "AUI" are reported as handled.
    return name.StartsWith(wxT("AUI"));
}
