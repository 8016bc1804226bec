// Typed, named values that describe what the user can set on a design
// element, and ordered sets of them.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <vector>

// Value texts the property sets depend on.
#define wbANY_VERSION wxT("<Any>")

// One property: its value (the variant's name is the property's name), and
// what the property editor and the style writer need to know about it.
class wbProperty : public wxObject
{
public:
    wbProperty();
    // The defining form used by element classes.
    wbProperty(const wxString& helpText, const wxVariant& value,
               const wxString& editorKind = wxEmptyString,
               const wxString& styleGroup = wxEmptyString,
               const wxString& exclusiveGroup = wxEmptyString, int styleBit = 0);
    // A plain string property.
    wbProperty(const wxString& name, const wxString& value);
    // Literal texts mean the plain string form too.
    wbProperty(const wxChar* name, const wxChar* value) : wbProperty(wxString(name), wxString(value)) {}
    wbProperty(const char* name, const char* value) : wbProperty(wxString(name), wxString(value)) {}
    wbProperty(const wbProperty& other);
    wbProperty& operator=(const wbProperty& other);

    void Copy(const wbProperty& other);
    bool operator==(const wbProperty& other) const;
    bool operator!=(const wbProperty& other) const { return !(*this == other); }

    wxString GetName() const { return m_value.GetName(); }
    // The label, or the name when the label is empty.
    wxString GetLabel() const { return m_label.empty() ? GetName() : m_label; }
    wxString GetValueAsString() const;
    long GetValueAsLong() const;
    bool GetValueAsBool() const;
    double GetValueAsDouble() const;
    wxString GetType() const { return m_value.GetType(); }

    // Assignments keep the property's name and take the value's type.
    void SetValue(const wxVariant& value);
    void SetValue(const wxString& value);
    void SetValue(long value);
    void SetValue(bool value);
    void SetValue(double value);

    const wxVariant& GetVariant() const { return m_value; }
    wxVariant& GetVariant() { return m_value; }

    wxVariant m_value;
    wxString m_label;
    wxString m_editorKind;
    wxString m_styleGroup;
    wxString m_category;
    wxString m_exclusiveGroup;
    int m_styleBit = 0;
    wxArrayString m_choices;
    wxString m_helpText;
    wxString m_minVersion;
    wxString m_maxVersion;
    bool m_definedByClass = true;

private:
    wxDECLARE_DYNAMIC_CLASS(wbProperty);
};

// An ordered set of properties with unique names; the set owns them.
class wbProperties : public wxObject
{
public:
    wbProperties() = default;
    wbProperties(const wbProperties& other);
    wbProperties& operator=(const wbProperties& other);
    ~wbProperties() override;

    size_t GetCount() const { return m_properties.size(); }
    wbProperty* GetNth(size_t i) const { return i < m_properties.size() ? m_properties[i] : nullptr; }
    wbProperty* FindProperty(const wxString& name) const;
    wbProperty* FindPropertyByLabel(const wxString& label) const;

    // Adds a definition after the anchor (or at the end). An existing
    // property of the same name is replaced, but its value survives.
    wbProperty* AddProperty(wbProperty* property, const wxString& anchor = wxEmptyString);
    wbProperty* FindOrCreateProperty(const wxString& name);

    wbProperty* SetPropertyString(const wxString& name, const wxString& value);
    wbProperty* SetPropertyLong(const wxString& name, long value);
    wbProperty* SetPropertyDouble(const wxString& name, double value);
    wbProperty* SetPropertyBool(const wxString& name, bool value);
    wbProperty* SetPropertyValue(const wxString& name, const wxVariant& value);

    wxString GetPropertyString(const wxString& name) const;
    long GetPropertyLong(const wxString& name) const;
    bool GetPropertyBool(const wxString& name) const;
    double GetPropertyDouble(const wxString& name) const;

    bool DeleteProperty(const wxString& name);
    bool RemoveProperty(wbProperty* property);
    void Clear();
    void Copy(const wbProperties& other);
    bool IsEqual(const wbProperties& other) const;
    void DeleteUnknownProperties();

    long GetStyleValue(const wxString& styleGroup) const;
    // The style group's set flags as a "|"-joined expression for a target
    // toolkit version (empty or "<Any>": no filtering).
    wxString GetStyleString(const wxString& styleGroup, const wxString& targetVersion) const;
    // The same filter as a flag word.
    long GetStyleValueForVersion(const wxString& styleGroup, const wxString& targetVersion) const;

    // Whether a set flag of a style group takes part for a target version.
    static bool QualifiesForVersion(const wbProperty& property, const wxString& targetVersion);

private:
    std::vector<wbProperty*> m_properties;

    wxDECLARE_DYNAMIC_CLASS(wbProperties);
};

// Makes a category current for every property constructed while it lives.
class wbPropertyCategoryScope
{
public:
    explicit wbPropertyCategoryScope(const wxString& category);
    ~wbPropertyCategoryScope();
    wbPropertyCategoryScope(const wbPropertyCategoryScope&) = delete;
    wbPropertyCategoryScope& operator=(const wbPropertyCategoryScope&) = delete;

    static wxString GetCurrentCategory();
    static void SetCurrentCategory(const wxString& category);

private:
    wxString m_previous;
};

// Toolkit version texts of the form major.minor.release.
void ParseVersionString(const wxString& version, int& major, int& minor, int& release);
bool IsVersionGreater(const wxString& first, const wxString& second);
bool IsVersionAtLeast(const wxString& first, const wxString& second);
bool IsAnyVersion(const wxString& version);
// The version a "<Any>" or empty target stands for when a version limit is
// checked: the toolkit the program is built against.
wxString InstalledToolkitVersion();

// Conversions of a variant that never assert on the wrong type.
wxString VariantToString(const wxVariant& value);
long VariantToLong(const wxVariant& value);
bool VariantToBool(const wxVariant& value);
double VariantToDouble(const wxVariant& value);
