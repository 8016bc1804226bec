// Typed, named values that describe what the user can set on a design
// element, and ordered sets of them.
#pragma once

#include <wx/object.h>
#include <wx/string.h>
#include <wx/arrstr.h>
#include <wx/variant.h>

#include <memory>
#include <vector>

enum class wbValueKind
{
    Null,
    String,
    Long,
    Bool,
    Double,
    Other
};

// How a property's value may reach generated C++. Every property has one:
// the one its class declares, else the one its editor and value give (see
// wbProperty::GetCodeKind); the code writes a value only through the writer
// of its kind, whatever the property is called.
enum class wbCodeKind : unsigned char
{
    Text,       // a text: an escaped string literal (what a property that says nothing holds)
    Name,       // a name of a closed set (the property's choices, or a set named by the class)
    Number,     // a number, or a value of numbers and the toolkit's names (colour, font, date): checked
    CppName,    // a C++ name: it must keep the identifier grammar, or nothing is written
    UserCode,   // code the user typed; a value a file gave is none (see wbUserCode)
    FileName,   // the name of a file the code is written to or includes
    Picture,    // a picture's file name, written as a literal, or stock art of the toolkit
    Kept,       // what a file said, kept for the XRC file; only the kept-tag writers read it
    Lookup      // read by the program itself (names it looks up), never written as code
};

// The rule a C++ name keeps, which a CppName property names as its set: the
// element's class (a plain identifier when the element defines it, else a
// qualified name), a base class (qualified, needed by a class of the
// element's own), a class the element is made of (qualified, never empty),
// the element's identifier (an XRC name where the code only quotes it), the
// class managing a design's data (or "<This>", "<None>"). No set: a plain
// identifier, or nothing.
#define wbCPP_NAME_CLASS wxT("class")
#define wbCPP_NAME_BASE_CLASS wxT("base class")
#define wbCPP_NAME_MADE_CLASS wxT("made class")
#define wbCPP_NAME_IDENTIFIER wxT("identifier")
#define wbCPP_NAME_DATA_MANAGER wxT("data manager")

// Value texts the property sets depend on.
#define wbANY_VERSION wxT("<Any>")

// What a property is, apart from its value: name, label, editor, style
// group and bit, choices, help and version range. Definitions are interned:
// every element that defines a property the same way shares one immutable
// definition, which lives until the program ends.
class wbPropertyDefinition
{
public:
    wxString m_name;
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
    // The kind the class declared (m_codeDeclared), and the closed set of
    // names it named for a Name (or the names a UserCode value from a file
    // may keep); empty: the property's choices.
    bool m_codeDeclared = false;
    wbCodeKind m_codeKind = wbCodeKind::Text;
    wxString m_codeSet;
    // Bool properties that always take this one's value.
    wxArrayString m_linkedNames;

    bool operator==(const wbPropertyDefinition& other) const;
    size_t Hash() const;

    // The shared definition equal to this one.
    static const wbPropertyDefinition* Intern(const wbPropertyDefinition& definition);
};

// One property: its value and its shared definition. The value does not
// carry the name; GetVariant() gives it with the name.
class wbProperty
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
    ~wbProperty();

    void Copy(const wbProperty& other) { *this = other; }
    bool operator==(const wbProperty& other) const;
    bool operator!=(const wbProperty& other) const { return !(*this == other); }

    const wxString& GetName() const { return m_definition->m_name; }
    // The label, or the name when the label is empty.
    const wxString& GetLabel() const
    {
        return m_definition->m_label.empty() ? m_definition->m_name : m_definition->m_label;
    }
    wxString GetValueAsString() const;
    long GetValueAsLong() const;
    bool GetValueAsBool() const;
    double GetValueAsDouble() const;
    wxString GetType() const { return GetValue().GetType(); }
    // The kind of the value, without building its type's name.
    wbValueKind GetValueKind() const;

    // Assignments keep the property's name and take the value's type.
    void SetValue(const wxVariant& value);
    void SetValue(const wxString& value);
    void SetValue(long value);
    void SetValue(bool value);
    void SetValue(double value);

    // The value without the name (sharing the property's data).
    wxVariant GetValue() const;
    // The value named after the property.
    wxVariant GetVariant() const;

    const wbPropertyDefinition& GetDefinition() const { return *m_definition; }
    const wxString& GetEditorKind() const { return m_definition->m_editorKind; }
    const wxString& GetStyleGroup() const { return m_definition->m_styleGroup; }
    const wxString& GetCategory() const { return m_definition->m_category; }
    const wxString& GetExclusiveGroup() const { return m_definition->m_exclusiveGroup; }
    int GetStyleBit() const { return m_definition->m_styleBit; }
    const wxArrayString& GetChoices() const { return m_definition->m_choices; }
    const wxString& GetHelpText() const { return m_definition->m_helpText; }
    const wxString& GetMinVersion() const { return m_definition->m_minVersion; }
    const wxString& GetMaxVersion() const { return m_definition->m_maxVersion; }
    bool IsDefinedByClass() const { return m_definition->m_definedByClass; }
    // How the value may reach generated C++: the kind the class declared;
    // else Kept for a value the class does not define (a file's, written
    // back as it came), Name for a choice, CppName for an identifier (Lookup
    // for the identifier of a design to look for),
    // Picture for an image, Number for a colour, font or date and for every
    // value that is no string, and Text for the rest.
    wbCodeKind GetCodeKind() const;
    // The closed set the class named for the kind (empty: the choices), or
    // the rule of a C++ name (an identifier's, for the identifier editor).
    wxString GetCodeSet() const;
    // Declares the kind (and its set); answers the property for chaining.
    wbProperty* DeclareCode(wbCodeKind kind, const wxString& set = wxEmptyString);

    // Changing a definition gives this property a definition of its own
    // (shared again with any other property defined the same way).
    void SetLabel(const wxString& label);
    void SetCategory(const wxString& category);
    void SetExclusiveGroup(const wxString& group);
    void SetChoices(const wxArrayString& choices);
    void AddChoice(const wxString& choice);
    void SetMinVersion(const wxString& version);
    void SetMaxVersion(const wxString& version);
    void SetDefinedByClass(bool definedByClass);
    void SetDefinition(const wbPropertyDefinition& definition);

    // Linked names: bool properties of the same set that take this one's
    // value whenever it changes in a property editor.
    const wxArrayString& GetLinkedNames() const { return m_definition->m_linkedNames; }
    void AddLinkedName(const wxString& name);

private:
    void SetData(wxVariantData* data);

    // Two pointers a property: elements hold many of them.
    const wbPropertyDefinition* m_definition;
    wxVariantData* m_data = nullptr;   // shared, counted; null: no value
};

// An ordered set of properties with unique names; the set owns them. Names
// are found through an index that copies of a set share until one of them
// adds or removes a property.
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
    // The same for a name given as characters (not terminated).
    wbProperty* FindProperty(const wxStringCharType* name, size_t length) const;
    wbProperty* FindPropertyByLabel(const wxString& label) const;
    // Makes the name index now, so that copies made later share it.
    void BuildIndex() const { GetIndex(); }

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
    // The same for a name given as characters: no string is made of it
    // (generation asks for properties by their literal names all the time).
    wbProperty* FindProperty(const wxChar* name) const { return FindProperty(name, wxStrlen(name)); }
    wxString GetPropertyString(const wxChar* name) const;
    long GetPropertyLong(const wxChar* name) const;
    bool GetPropertyBool(const wxChar* name) const;
    double GetPropertyDouble(const wxChar* name) const;

    bool DeleteProperty(const wxString& name);
    void Clear();
    void Copy(const wbProperties& other);
    bool IsEqual(const wbProperties& other) const;
    void DeleteUnknownProperties();

    long GetStyleValue(const wxString& styleGroup) const;
    // The style group's set flags as a "|"-joined expression for a target
    // toolkit version (empty or "<Any>": no filtering).
    wxString GetStyleString(const wxString& styleGroup, const wxString& targetVersion) const;
    // The same, the group's flags alone: no custom styles.
    wxString GetStyleFlagsString(const wxString& styleGroup, const wxString& targetVersion) const;
    // The same filter as a flag word.
    long GetStyleValueForVersion(const wxString& styleGroup, const wxString& targetVersion) const;

    // Whether a set flag of a style group takes part for a target version.
    static bool QualifiesForVersion(const wbProperty& property, const wxString& targetVersion);

    class NameIndex;

private:
    void Append(wbProperty* property);
    // Takes a property out of the list without destroying it.
    bool Detach(wbProperty* property);
    void Dispose(wbProperty* property);
    void ForgetIndex() { m_index.reset(); }
    const NameIndex& GetIndex() const;

    std::vector<wbProperty*> m_properties;
    mutable std::shared_ptr<NameIndex> m_index;
    // Storage of the properties a whole-set copy made, or null.
    wbProperty* m_block = nullptr;
    size_t m_blockSize = 0;

    wxDECLARE_DYNAMIC_CLASS(wbProperties);
};

// Declares the code kind of a property just defined; null (a definition that
// was there already) declares nothing.
inline wbProperty* wbDeclareCode(wbProperty* property, wbCodeKind kind, const wxString& set = wxEmptyString)
{
    return property ? property->DeclareCode(kind, set) : nullptr;
}

// Makes a category current for every property constructed while it lives.
class wbPropertyCategoryScope
{
public:
    explicit wbPropertyCategoryScope(const wxString& category);
    ~wbPropertyCategoryScope();
    wbPropertyCategoryScope(const wbPropertyCategoryScope&) = delete;
    wbPropertyCategoryScope& operator=(const wbPropertyCategoryScope&) = delete;

    static wxString GetCurrentCategory();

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

// The kind of a variant's value, told from its data's type without
// building the type's name (which costs an allocation every time).
wbValueKind wbGetValueKind(const wxVariantData* data);
inline wbValueKind wbGetValueKind(const wxVariant& value) { return wbGetValueKind(value.GetData()); }

// Conversions of a variant that never assert on the wrong type.
wxString VariantToString(const wxVariant& value);
long VariantToLong(const wxVariant& value);
bool VariantToBool(const wxVariant& value);
double VariantToDouble(const wxVariant& value);
