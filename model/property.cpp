#include "model/property.h"

#include <wx/intl.h>
#include <wx/version.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbProperty, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wbProperties, wxObject);

namespace
{
wxString& CurrentCategory()
{
    static wxString category;
    return category;
}

// Labels are translated when a catalogue is loaded; without one the name
// stands for itself.
wxString TranslatedLabel(const wxString& name)
{
    return name.empty() ? name : wxGetTranslation(name);
}
}  // namespace

// --- variant conversions ---------------------------------------------------

wxString VariantToString(const wxVariant& value)
{
    if (value.IsNull())
        return wxEmptyString;
    return value.MakeString();
}

long VariantToLong(const wxVariant& value)
{
    if (value.IsNull())
        return 0;
    if (value.GetType() == wxT("string"))
    {
        // Read like the C library does: leading blanks, digits up to the
        // first other character.
        long result = 0;
        wxString text = value.GetString();
        text.Trim(false);
        if (text.ToLong(&result))
            return result;
        return wxAtol(text);
    }
    long result = 0;
    if (value.Convert(&result))
        return result;
    return 0;
}

bool VariantToBool(const wxVariant& value)
{
    if (value.IsNull())
        return false;
    bool result = false;
    if (value.Convert(&result))
        return result;
    return false;
}

double VariantToDouble(const wxVariant& value)
{
    if (value.IsNull())
        return 0.0;
    double result = 0.0;
    if (value.Convert(&result))
        return result;
    return 0.0;
}

// --- wbProperty ------------------------------------------------------------

wbProperty::wbProperty() : m_category(CurrentCategory())
{
}

wbProperty::wbProperty(const wxString& helpText, const wxVariant& value, const wxString& editorKind,
                       const wxString& styleGroup, const wxString& exclusiveGroup, int styleBit)
    : m_value(value),
      m_label(TranslatedLabel(value.GetName())),
      m_editorKind(editorKind),
      m_styleGroup(styleGroup),
      m_category(CurrentCategory()),
      m_exclusiveGroup(exclusiveGroup),
      m_styleBit(styleBit),
      m_helpText(helpText)
{
}

wbProperty::wbProperty(const wxString& name, const wxString& value)
    : m_value(value, name), m_label(TranslatedLabel(name)), m_category(CurrentCategory())
{
}

wbProperty::wbProperty(const wbProperty& other) : wxObject()
{
    Copy(other);
}

wbProperty& wbProperty::operator=(const wbProperty& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

void wbProperty::Copy(const wbProperty& other)
{
    // A variant copy shares its data until written; a fresh copy keeps the
    // snapshot independent of later edits.
    m_value = other.m_value;
    m_value.SetName(other.m_value.GetName());
    m_label = other.m_label;
    m_editorKind = other.m_editorKind;
    m_styleGroup = other.m_styleGroup;
    m_category = other.m_category;
    m_exclusiveGroup = other.m_exclusiveGroup;
    m_styleBit = other.m_styleBit;
    m_choices = other.m_choices;
    m_helpText = other.m_helpText;
    m_minVersion = other.m_minVersion;
    m_maxVersion = other.m_maxVersion;
    m_definedByClass = other.m_definedByClass;
}

bool wbProperty::operator==(const wbProperty& other) const
{
    if (m_value.GetName() != other.m_value.GetName())
        return false;
    if (m_value.IsNull() != other.m_value.IsNull())
        return false;
    if (!m_value.IsNull() && (m_value.GetType() != other.m_value.GetType() || m_value != other.m_value))
        return false;
    return m_label == other.m_label && m_editorKind == other.m_editorKind &&
           m_styleGroup == other.m_styleGroup && m_category == other.m_category &&
           m_exclusiveGroup == other.m_exclusiveGroup && m_styleBit == other.m_styleBit &&
           m_helpText == other.m_helpText && m_minVersion == other.m_minVersion &&
           m_maxVersion == other.m_maxVersion && m_definedByClass == other.m_definedByClass &&
           m_choices == other.m_choices;
}

wxString wbProperty::GetValueAsString() const { return VariantToString(m_value); }
long wbProperty::GetValueAsLong() const { return VariantToLong(m_value); }
bool wbProperty::GetValueAsBool() const { return VariantToBool(m_value); }
double wbProperty::GetValueAsDouble() const { return VariantToDouble(m_value); }

void wbProperty::SetValue(const wxVariant& value)
{
    wxString name = m_value.GetName();
    m_value = value;
    m_value.SetName(name);
}

void wbProperty::SetValue(const wxString& value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(long value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(bool value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(double value) { SetValue(wxVariant(value)); }

// --- wbProperties ----------------------------------------------------------

wbProperties::wbProperties(const wbProperties& other) : wxObject()
{
    Copy(other);
}

wbProperties& wbProperties::operator=(const wbProperties& other)
{
    if (this != &other)
    {
        Clear();
        Copy(other);
    }
    return *this;
}

wbProperties::~wbProperties()
{
    Clear();
}

wbProperty* wbProperties::FindProperty(const wxString& name) const
{
    for (wbProperty* p : m_properties)
        if (p->GetName() == name)
            return p;
    return nullptr;
}

wbProperty* wbProperties::FindPropertyByLabel(const wxString& label) const
{
    for (wbProperty* p : m_properties)
        if (p->GetLabel() == label)
            return p;
    return nullptr;
}

wbProperty* wbProperties::AddProperty(wbProperty* property, const wxString& anchor)
{
    if (!property)
        return nullptr;
    wbProperty* old = FindProperty(property->GetName());
    if (old == property)
        return property;
    if (old)
        RemoveProperty(old);

    bool inserted = false;
    if (!anchor.empty())
    {
        for (size_t i = 0; i < m_properties.size(); ++i)
        {
            if (m_properties[i]->GetName() == anchor)
            {
                if (i + 1 < m_properties.size())
                {
                    m_properties.insert(m_properties.begin() + i + 1, property);
                    inserted = true;
                }
                break;
            }
        }
    }
    if (!inserted)
        m_properties.push_back(property);

    if (old)
    {
        // Redefining a property keeps what the user had set.
        property->m_value = old->m_value;
        property->m_value.SetName(old->m_value.GetName());
        delete old;
    }
    return property;
}

wbProperty* wbProperties::FindOrCreateProperty(const wxString& name)
{
    wbProperty* p = FindProperty(name);
    if (!p)
    {
        p = new wbProperty(name, wxString());
        m_properties.push_back(p);
    }
    return p;
}

wbProperty* wbProperties::SetPropertyString(const wxString& name, const wxString& value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

wbProperty* wbProperties::SetPropertyLong(const wxString& name, long value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

wbProperty* wbProperties::SetPropertyDouble(const wxString& name, double value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

wbProperty* wbProperties::SetPropertyBool(const wxString& name, bool value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

wbProperty* wbProperties::SetPropertyValue(const wxString& name, const wxVariant& value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

wxString wbProperties::GetPropertyString(const wxString& name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsString() : wxString();
}

long wbProperties::GetPropertyLong(const wxString& name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsLong() : 0;
}

bool wbProperties::GetPropertyBool(const wxString& name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsBool() : false;
}

double wbProperties::GetPropertyDouble(const wxString& name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsDouble() : 0.0;
}

bool wbProperties::DeleteProperty(const wxString& name)
{
    wbProperty* p = FindProperty(name);
    if (!p)
        return false;
    RemoveProperty(p);
    delete p;
    return true;
}

bool wbProperties::RemoveProperty(wbProperty* property)
{
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it)
    {
        if (*it == property)
        {
            m_properties.erase(it);
            return true;
        }
    }
    return false;
}

void wbProperties::Clear()
{
    for (wbProperty* p : m_properties)
        delete p;
    m_properties.clear();
}

void wbProperties::Copy(const wbProperties& other)
{
    for (wbProperty* p : other.m_properties)
        m_properties.push_back(new wbProperty(*p));
}

bool wbProperties::IsEqual(const wbProperties& other) const
{
    if (m_properties.size() != other.m_properties.size())
        return false;
    for (size_t i = 0; i < m_properties.size(); ++i)
        if (!(*m_properties[i] == *other.m_properties[i]))
            return false;
    return true;
}

void wbProperties::DeleteUnknownProperties()
{
    std::vector<wbProperty*> kept;
    for (wbProperty* p : m_properties)
    {
        if (p->m_definedByClass)
            kept.push_back(p);
        else
            delete p;
    }
    m_properties.swap(kept);
}

long wbProperties::GetStyleValue(const wxString& styleGroup) const
{
    long result = 0;
    for (wbProperty* p : m_properties)
        if (p->m_styleGroup == styleGroup && p->GetValueAsBool())
            result |= long(wxUint32(p->m_styleBit));   // 0x80000000 is a bit, not a sign
    return result;
}

bool wbProperties::QualifiesForVersion(const wbProperty& p, const wxString& targetVersion)
{
    if (IsAnyVersion(targetVersion))
    {
        // With no particular target the code must still compile against the
        // toolkit we build with, so a flag that the toolkit dropped stays out.
        if (p.m_maxVersion.empty())
            return true;
        return IsVersionAtLeast(p.m_maxVersion, InstalledToolkitVersion());
    }
    bool minOk = p.m_minVersion.empty() || IsVersionAtLeast(targetVersion, p.m_minVersion);
    bool maxOk = p.m_maxVersion.empty() || IsVersionAtLeast(p.m_maxVersion, targetVersion);
    return minOk && maxOk;
}

wxString wbProperties::GetStyleString(const wxString& styleGroup, const wxString& targetVersion) const
{
    wxString result;
    for (wbProperty* p : m_properties)
    {
        if (p->m_styleGroup != styleGroup || !p->GetValueAsBool())
            continue;
        if (!QualifiesForVersion(*p, targetVersion))
            continue;
        // The modal flag only exists in old toolkits; without a version
        // range it would never compile.
        if (p->GetName() == wxT("wxDIALOG_MODAL") && p->m_minVersion.empty() && p->m_maxVersion.empty())
            continue;
        if (!result.empty())
            result += wxT("|");
        result += p->GetName();
    }
    if (styleGroup == wxT("window-style"))
    {
        wxString custom = GetPropertyString(wxT("Custom styles"));
        if (!custom.empty())
        {
            if (!result.empty())
                result += wxT("|");
            result += custom;
        }
    }
    return result;
}

long wbProperties::GetStyleValueForVersion(const wxString& styleGroup, const wxString& targetVersion) const
{
    long result = 0;
    for (wbProperty* p : m_properties)
        if (p->m_styleGroup == styleGroup && p->GetValueAsBool() && QualifiesForVersion(*p, targetVersion))
            result |= long(wxUint32(p->m_styleBit));   // 0x80000000 is a bit, not a sign
    return result;
}

// --- category scope --------------------------------------------------------

wbPropertyCategoryScope::wbPropertyCategoryScope(const wxString& category)
    : m_previous(CurrentCategory())
{
    CurrentCategory() = category;
}

wbPropertyCategoryScope::~wbPropertyCategoryScope()
{
    CurrentCategory() = m_previous;
}

wxString wbPropertyCategoryScope::GetCurrentCategory() { return CurrentCategory(); }
void wbPropertyCategoryScope::SetCurrentCategory(const wxString& category) { CurrentCategory() = category; }

// --- versions --------------------------------------------------------------

void ParseVersionString(const wxString& version, int& major, int& minor, int& release)
{
    auto readInt = [](const wxString& text) {
        long v = 0;
        return text.ToLong(&v) ? int(v) : 0;
    };
    wxString rest;
    wxString first = version.BeforeFirst(wxT('.'), &rest);
    wxString third;
    wxString second = rest.BeforeFirst(wxT('.'), &third);
    // "2.8.10.1": the release is what follows the second dot, read as far as
    // it is a number.
    major = readInt(first);
    minor = readInt(second);
    release = readInt(third.BeforeFirst(wxT('.')));
}

bool IsVersionGreater(const wxString& first, const wxString& second)
{
    int a1, a2, a3, b1, b2, b3;
    ParseVersionString(first, a1, a2, a3);
    ParseVersionString(second, b1, b2, b3);
    if (a1 != b1)
        return a1 > b1;
    if (a2 != b2)
        return a2 > b2;
    return a3 > b3;
}

bool IsVersionAtLeast(const wxString& first, const wxString& second)
{
    return !IsVersionGreater(second, first);
}

bool IsAnyVersion(const wxString& version)
{
    return version.empty() || version == wbANY_VERSION;
}

wxString InstalledToolkitVersion()
{
    return wxString::Format(wxT("%d.%d.%d"), wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
}
