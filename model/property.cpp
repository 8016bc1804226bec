/*
 * Keeps named values in ordered sets and splits each property into a value of its own and a
 * definition (name, label, editor, style bit, code kind) that equal properties share through an
 * interned pool. The value is a reference-counted wxVariantData, held directly so that the common
 * kinds are read without building a variant. wbProperties owns its properties in order and finds
 * them by name, by walking a small set or through a hash index that is built on demand and shared
 * with copies of the same layout; an operation that shifts or removes properties has to drop that
 * index. The style functions collect the flags that are on, filtered by the version functions at
 * the end. New definitions take their category from one current category, which
 * wbPropertyCategoryScope sets and restores, so scopes must end in the reverse order of their
 * start.
 */
#include "model/propertynames.h"
#include "model/property.h"

#include <wx/any.h>
#include <wx/intl.h>
#include <wx/version.h>

#include <cstdint>
#include <mutex>
#include <typeinfo>
#include <unordered_set>

wxIMPLEMENT_DYNAMIC_CLASS(wbProperties, wxObject);

namespace
{
wxString& CurrentCategory()
{
    // Local to the function so that it is constructed at first use, even when a property is made
    // while static objects are still being initialised.
    static wxString category;
    return category;
}

// Labels are translated when a catalogue is loaded; without one the name
// stands for itself.
wxString TranslatedLabel(const wxString& name)
{
    // In gettext catalogues the empty text is the key of the catalogue's own header, so an empty
    // name is returned without a look-up.
    return name.empty() ? name : wxGetTranslation(name);
}
}  // namespace

// --- variant conversions ---------------------------------------------------

wbValueKind wbGetValueKind(const wxVariantData* data)
{
    // A variant without data is the null variant; typeid below must not dereference it.
    if (!data)
        return wbValueKind::Null;
    // The toolkit's data classes are private to it: their types are learnt
    // from one value of each.
    static const std::type_info& stringType = typeid(*wxVariant(wxString()).GetData());
    // The temporary variant dies at the end of the statement, but a type_info lives as long as the
    // program, so the reference stays valid. The statics make this a one-time cost.
    static const std::type_info& longType = typeid(*wxVariant(0L).GetData());
    static const std::type_info& boolType = typeid(*wxVariant(false).GetData());
    static const std::type_info& doubleType = typeid(*wxVariant(0.0).GetData());
    // The classes live in one library, so their type records are one each:
    // their addresses tell them apart without comparing names.
    const std::type_info* type = &typeid(*data);
    if (type == &stringType)
        return wbValueKind::String;
    if (type == &longType)
        return wbValueKind::Long;
    if (type == &boolType)
        return wbValueKind::Bool;
    if (type == &doubleType)
        return wbValueKind::Double;
    // Second round for a type whose record exists more than once: its address matches none of
    // those above, but comparing the records themselves still recognises it. Values of other kinds
    // pay for both rounds.
    if (*type == stringType)
        return wbValueKind::String;
    if (*type == longType)
        return wbValueKind::Long;
    if (*type == boolType)
        return wbValueKind::Bool;
    if (*type == doubleType)
        return wbValueKind::Double;
    return wbValueKind::Other;
}

namespace
{
// The number a long, bool or double value holds, read through the value's
// own conversion to an any.
template <typename T>
T NumberOf(const wxVariantData* data)
{
    // Starting from a value of the type keeps the assignment from
    // comparing type names.
    wxAny any = T();
    // T() is also the answer when the datum cannot be read as an any, so callers check the kind
    // first to tell a real zero from a failed read.
    T result = T();
    if (data->GetAsAny(&any))
        any.GetAs(&result);
    return result;
}
}  // namespace

namespace
{
// Whether two values are equal, without the toolkit's comparison, which
// builds type names to check its arguments.
bool SameValue(const wxVariantData* a, const wxVariantData* b)
{
    // The kinds must agree before the values are looked at: a long 1 and a bool true differ. Both
    // pointers must be non-null, since two nulls would agree in kind and then be dereferenced in
    // the default case.
    const wbValueKind kind = wbGetValueKind(a);
    if (kind != wbGetValueKind(b))
        return false;
    switch (kind)
    {
    case wbValueKind::String:
    {
        // Scratch texts keep their buffers from comparison to comparison.
        thread_local wxString first, second;
        a->Write(first);
        b->Write(second);
        return first == second;
    }
    case wbValueKind::Long:
        return NumberOf<long>(a) == NumberOf<long>(b);
    case wbValueKind::Bool:
        return NumberOf<bool>(a) == NumberOf<bool>(b);
    case wbValueKind::Double:
        // An exact comparison: 0.0 and -0.0 count as equal, and a NaN differs even from itself.
        return NumberOf<double>(a) == NumberOf<double>(b);
    default:
        // Eq implementations cast their argument to their own class, so the types are matched
        // first. Eq takes a non-const reference, hence the cast.
        return typeid(*a) == typeid(*b) && a->Eq(*const_cast<wxVariantData*>(b));
    }
}
}  // namespace

wxString VariantToString(const wxVariant& value)
{
    if (value.IsNull())
        return wxEmptyString;
    return value.MakeString();
}

namespace
{
// The common kinds read straight from a datum, without taking a reference;
// false for the kinds that need the toolkit's conversion.
bool ReadLong(const wxVariantData* data, long& result)
{
    // Null counts as a successful read of 0. Text and doubles are left to VariantToLong, which
    // knows how to parse or convert them.
    switch (wbGetValueKind(data))
    {
    case wbValueKind::Null:
        result = 0;
        return true;
    case wbValueKind::Long:
        result = NumberOf<long>(data);
        return true;
    case wbValueKind::Bool:
        result = NumberOf<bool>(data) ? 1 : 0;
        return true;
    default:
        return false;
    }
}

bool ReadBool(const wxVariantData* data, bool& result)
{
    switch (wbGetValueKind(data))
    {
    case wbValueKind::Null:
        result = false;
        return true;
    case wbValueKind::Bool:
        result = NumberOf<bool>(data);
        return true;
    // Each number other than zero is true, negative ones included.
    case wbValueKind::Long:
        result = NumberOf<long>(data) != 0;
        return true;
    default:
        return false;
    }
}

bool ReadDouble(const wxVariantData* data, double& result)
{
    switch (wbGetValueKind(data))
    {
    case wbValueKind::Null:
        result = 0.0;
        return true;
    case wbValueKind::Double:
        result = NumberOf<double>(data);
        return true;
    // A bool is not read here: it goes the longer way through the variant's own conversion in
    // VariantToDouble.
    case wbValueKind::Long:
        result = double(NumberOf<long>(data));
        return true;
    default:
        return false;
    }
}
}  // namespace

long VariantToLong(const wxVariant& value)
{
    long result = 0;
    // Three stages: the direct read, then parsing for text, then the toolkit's conversion for what
    // remains, such as a double. If none of them succeeds the answer is 0.
    if (ReadLong(value.GetData(), result))
        return result;
    if (wbGetValueKind(value) == wbValueKind::String)
    {
        // Read like the C library does: leading blanks, digits up to the
        // first other character.
        wxString text = value.GetString();
        // Only leading blanks go. " 42" becomes "42" and is converted whole by ToLong; "12px"
        // fails there and wxAtol reads the 12; "abc" and the empty text give 0. What a failed
        // ToLong left in result is not used.
        text.Trim(false);
        if (text.ToLong(&result))
            return result;
        return wxAtol(text);
    }
    if (value.Convert(&result))
        return result;
    return 0;
}

bool VariantToBool(const wxVariant& value)
{
    bool result = false;
    if (ReadBool(value.GetData(), result))
        return result;
    // Reached for text and the rarer kinds; a text that the toolkit does not recognise as a truth
    // value gives false.
    if (value.Convert(&result))
        return result;
    return false;
}

double VariantToDouble(const wxVariant& value)
{
    double result = 0.0;
    if (ReadDouble(value.GetData(), result))
        return result;
    if (value.Convert(&result))
        return result;
    return 0.0;
}

// --- wbPropertyDefinition --------------------------------------------------

namespace
{
// The seed can be an earlier hash, which chains several texts into one value, as Hash does with
// the fields of a definition. The multiplication is meant to wrap around.
size_t HashChars(const wxStringCharType* text, size_t length, size_t seed)
{
    // FNV-1a over the characters.
    size_t hash = seed ^ 1469598103934665603ULL;
    for (size_t i = 0; i < length; ++i)
    {
        hash ^= size_t(text[i]);
        hash *= 1099511628211ULL;
    }
    return hash;
}

size_t HashText(const wxString& text, size_t seed)
{
    return HashChars(text.wx_str(), text.length(), seed);
}

// A property name's place in a class's index: its length and its first and
// last four characters. Hashing every character of every name looked up
// cost more than the comparison that settles the rare names alike there.
size_t HashName(const wxStringCharType* name, size_t length)
{
    // Names of up to 8 characters are hashed whole. A longer one such as "wxALIGN_LEFT"
    // contributes "wxAL", "LEFT" and its length 12, so another 12-character name with the same
    // ends gets the same hash; NameIndex::Find then decides by comparing the names.
    if (length <= 8)
        return HashChars(name, length, length);
    return HashChars(name + length - 4, 4, HashChars(name, 4, length));
}

struct DefinitionHash
{
    size_t operator()(const wbPropertyDefinition& definition) const { return definition.Hash(); }
};

// The interned definitions. They are never freed: properties everywhere
// point at them, and a set of distinct definitions stays small.
struct DefinitionPool
{
    std::mutex lock;
    std::unordered_set<wbPropertyDefinition, DefinitionHash> definitions;
};

DefinitionPool& Pool()
{
    // Allocated and not deleted, so the definitions outlive static objects that hold properties,
    // in whatever order those are destroyed at exit.
    static DefinitionPool* pool = new DefinitionPool;
    return *pool;
}

// Fills in what the constructors of wbProperty know. Label and category are fixed at this moment:
// a later change of language or category scope does not reach a definition already made. Fields
// not set here keep the defaults of wbPropertyDefinition until a setter replaces them.
wbPropertyDefinition MakeDefinition(const wxString& name, const wxString& helpText, const wxString& editorKind,
                                    const wxString& styleGroup, const wxString& exclusiveGroup, int styleBit)
{
    wbPropertyDefinition definition;
    definition.m_name = name;
    definition.m_label = TranslatedLabel(name);
    definition.m_editorKind = editorKind;
    definition.m_styleGroup = styleGroup;
    definition.m_category = CurrentCategory();
    definition.m_exclusiveGroup = exclusiveGroup;
    definition.m_styleBit = styleBit;
    definition.m_helpText = helpText;
    return definition;
}

}  // namespace

// Decides which definitions Intern merges, so a field added to the definition must be compared
// here too. Otherwise two definitions that differ in that field alone would become one, and a
// property would get the other's value for it.
bool wbPropertyDefinition::operator==(const wbPropertyDefinition& other) const
{
    return m_name == other.m_name && m_label == other.m_label && m_editorKind == other.m_editorKind &&
           m_styleGroup == other.m_styleGroup && m_category == other.m_category &&
           m_exclusiveGroup == other.m_exclusiveGroup && m_styleBit == other.m_styleBit &&
           m_helpText == other.m_helpText && m_minVersion == other.m_minVersion &&
           m_maxVersion == other.m_maxVersion && m_definedByClass == other.m_definedByClass &&
           m_choices == other.m_choices && m_linkedNames == other.m_linkedNames &&
           m_codeDeclared == other.m_codeDeclared && m_codeKind == other.m_codeKind && m_codeSet == other.m_codeSet;
}

// May use only what operator== compares, or equal definitions could land in different buckets and
// be interned twice. The fields left out, such as label, editor kind and version range, cost no
// more than a collision. The code kind counts only when declared.
size_t wbPropertyDefinition::Hash() const
{
    size_t hash = HashText(m_name, 0);
    hash = HashText(m_helpText, hash);
    hash = HashText(m_category, hash);
    hash = HashText(m_styleGroup, hash) ^ size_t(m_styleBit) ^ (m_definedByClass ? 0x9e3779b9 : 0) ^
           (m_codeDeclared ? size_t(m_codeKind) << 8 : 0);
    for (const wxString& choice : m_choices)
        hash = HashText(choice, hash);
    return hash;
}

// Returns the address of the pool's equal definition, inserting a copy if there is none. Elements
// of an unordered_set stay where they are when the table grows, and they are not changed once
// inserted, so the pointer can be kept and read after the lock is released.
const wbPropertyDefinition* wbPropertyDefinition::Intern(const wbPropertyDefinition& definition)
{
    DefinitionPool& pool = Pool();
    std::lock_guard<std::mutex> guard(pool.lock);
    return &*pool.definitions.insert(definition).first;
}

// --- wbProperty ------------------------------------------------------------

wbProperty::wbProperty()
    : m_definition(wbPropertyDefinition::Intern(MakeDefinition(wxString(), wxString(), wxString(), wxString(),
                                                               wxString(), 0)))
{
}

// The property's name comes from the variant's name, so the variant must have been given one for
// the property to be found later.
wbProperty::wbProperty(const wxString& helpText, const wxVariant& value, const wxString& editorKind,
                       const wxString& styleGroup, const wxString& exclusiveGroup, int styleBit)
    : m_definition(wbPropertyDefinition::Intern(
          MakeDefinition(value.GetName(), helpText, editorKind, styleGroup, exclusiveGroup, styleBit)))
{
    // The datum is shared with the variant, not copied. SetData drops a reference on whatever
    // m_data holds, so m_data must start out null in the constructors.
    SetData(value.GetData());
}

wbProperty::wbProperty(const wxString& name, const wxString& value)
    : m_definition(wbPropertyDefinition::Intern(
          MakeDefinition(name, wxString(), wxString(), wxString(), wxString(), 0)))
{
    SetValue(value);
}

// Shares both the definition and the datum with the other property. The two stay independent all
// the same, because setters swap the pointers of one property rather than write into what they
// point at.
wbProperty::wbProperty(const wbProperty& other) : m_definition(other.m_definition)
{
    SetData(other.m_data);
}

wbProperty& wbProperty::operator=(const wbProperty& other)
{
    m_definition = other.m_definition;
    SetData(other.m_data);
    return *this;
}

wbProperty::~wbProperty()
{
    SetData(nullptr);
}

// The one place that changes m_data and its reference count. The new datum is taken before the old
// one is dropped, because dropping may destroy a container, such as a list, that held the new one.
void wbProperty::SetData(wxVariantData* data)
{
    if (data == m_data)
        return;
    if (data)
        data->IncRef();
    if (m_data)
        m_data->DecRef();
    m_data = data;
}

wxVariant wbProperty::GetValue() const
{
    // The variant takes one reference of its own.
    if (!m_data)
        return wxVariant();
    // A variant made from a datum adopts a reference without adding one and drops it when it dies.
    // Without this increment the property's own reference would be used up and m_data left
    // dangling.
    m_data->IncRef();
    return wxVariant(m_data);
}

bool wbProperty::operator==(const wbProperty& other) const
{
    if (m_data != other.m_data)
    {
        // A property without data equals only another without data: a null value and an empty text
        // differ.
        if (!m_data || !other.m_data)
            return false;
        if (!SameValue(m_data, other.m_data))
            return false;
    }
    // Equal interned definitions have one address, so the pointer test accepts them without
    // comparing fields.
    return m_definition == other.m_definition || *m_definition == *other.m_definition;
}

// The common kinds are read from the shared data without taking a
// reference.
wxString wbProperty::GetValueAsString() const
{
    wxString text;
    // Write fails for a datum that has no text form; such a value reads as empty, like a missing
    // one.
    if (m_data && m_data->Write(text))
        return text;
    return wxString();
}

long wbProperty::GetValueAsLong() const
{
    long result = 0;
    // ReadLong fills result before it is chosen. A variant is built, with its change of the
    // reference count, only for the kinds ReadLong declines.
    return ReadLong(m_data, result) ? result : VariantToLong(GetValue());
}

bool wbProperty::GetValueAsBool() const
{
    bool result = false;
    return ReadBool(m_data, result) ? result : VariantToBool(GetValue());
}

double wbProperty::GetValueAsDouble() const
{
    double result = 0.0;
    return ReadDouble(m_data, result) ? result : VariantToDouble(GetValue());
}

wxVariant wbProperty::GetVariant() const
{
    wxVariant named = GetValue();
    // The name belongs to the variant, not to the datum, so naming this one leaves the shared
    // value untouched. The result can be handed to the constructor that takes name and value from
    // a variant.
    named.SetName(GetName());
    return named;
}

void wbProperty::SetValue(const wxVariant& value)
{
    // An equal value keeps the data it shares with the class's default.
    wxVariantData* data = value.GetData();
    // An equal value of another kind is stored all the same: a long 1 replaces a bool true. A null
    // value skips the comparison and clears the property. The variant's name is ignored.
    if (m_data && data && (m_data == data || SameValue(m_data, data)))
        return;
    SetData(data);
}

wbValueKind wbProperty::GetValueKind() const
{
    return wbGetValueKind(m_data);
}

void wbProperty::SetValue(const wxString& value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(long value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(bool value) { SetValue(wxVariant(value)); }
void wbProperty::SetValue(double value) { SetValue(wxVariant(value)); }

// Swaps this property's definition and leaves others that shared the old one alone. A set's name
// index is not told, so a property inside an indexed set must keep its name.
void wbProperty::SetDefinition(const wbPropertyDefinition& definition)
{
    m_definition = wbPropertyDefinition::Intern(definition);
}

// Copy, change, intern: the current definition is shared and must not be edited in place. The
// result of each call stays in the pool, so three AddChoice calls intern three definitions where
// one SetChoices interns one. The statement must not contain a comma outside parentheses, which
// would split the macro argument.
#define wbCHANGE_DEFINITION(statement)                                                                        \
    do                                                                                                         \
    {                                                                                                          \
        wbPropertyDefinition changed(*m_definition);                                                           \
        statement;                                                                                             \
        SetDefinition(changed);                                                                                \
    } while (false)

void wbProperty::SetLabel(const wxString& label) { wbCHANGE_DEFINITION(changed.m_label = label); }
void wbProperty::SetCategory(const wxString& category) { wbCHANGE_DEFINITION(changed.m_category = category); }
void wbProperty::SetExclusiveGroup(const wxString& group) { wbCHANGE_DEFINITION(changed.m_exclusiveGroup = group); }
void wbProperty::SetChoices(const wxArrayString& choices) { wbCHANGE_DEFINITION(changed.m_choices = choices); }
void wbProperty::AddChoice(const wxString& choice) { wbCHANGE_DEFINITION(changed.m_choices.Add(choice)); }
void wbProperty::SetMinVersion(const wxString& version) { wbCHANGE_DEFINITION(changed.m_minVersion = version); }
void wbProperty::SetMaxVersion(const wxString& version) { wbCHANGE_DEFINITION(changed.m_maxVersion = version); }
void wbProperty::SetDefinedByClass(bool definedByClass)
{
    wbCHANGE_DEFINITION(changed.m_definedByClass = definedByClass);
}

// Fixes the code kind and set explicitly; GetCodeKind and GetCodeSet then stop deriving them from
// the editor and the value. Returns the property so that the call can be chained.
wbProperty* wbProperty::DeclareCode(wbCodeKind kind, const wxString& set)
{
    wbCHANGE_DEFINITION(changed.m_codeDeclared = true; changed.m_codeKind = kind; changed.m_codeSet = set);
    return this;
}

wxString wbProperty::GetCodeSet() const
{
    const wbPropertyDefinition& definition = *m_definition;
    // A declared set wins even if it is empty. Without a declaration, the plain "identifier"
    // editor alone implies the C++ identifier set; "identifier-toplevel" does not match here.
    if (definition.m_codeDeclared || definition.m_editorKind != wxT("identifier"))
        return definition.m_codeSet;
    return wbCPP_NAME_IDENTIFIER;
}

// The first rule that applies decides: the declaration, then Kept for a property its class does
// not define, then the editor, and last the kind of the current value.
wbCodeKind wbProperty::GetCodeKind() const
{
    const wbPropertyDefinition& definition = *m_definition;
    if (definition.m_codeDeclared)
        return definition.m_codeKind;
    if (!definition.m_definedByClass)
        return wbCodeKind::Kept;
    const wxString& editor = definition.m_editorKind;
    if (editor == wxT("choice"))
        return wbCodeKind::Name;
    if (editor == wxT("identifier"))
        return wbCodeKind::CppName;
    // The identifier of a design the program looks for.
    if (editor == wxT("identifier-toplevel"))
        return wbCodeKind::Lookup;
    if (editor == wxT("image"))
        return wbCodeKind::Picture;
    if (editor == wxT("font") || editor == wxT("colour") || editor == wxT("date"))
        return wbCodeKind::Number;
    // Without a telling editor the answer follows the value and can change with it: text or null
    // gives Text, while a long 5 or a bool gives Number.
    const wbValueKind value = GetValueKind();
    return value == wbValueKind::String || value == wbValueKind::Null ? wbCodeKind::Text : wbCodeKind::Number;
}

// Linked names.
void wbProperty::AddLinkedName(const wxString& name) { wbCHANGE_DEFINITION(changed.m_linkedNames.Add(name)); }

#undef wbCHANGE_DEFINITION

// --- wbProperties ----------------------------------------------------------

// Positions of the properties by name: an open-addressed table whose slots
// hold position + 1 (0: free slot) with the upper half of the name's hash,
// so that a look-up compares names only where the hashes agree. It holds
// positions only, so every set with the same names in the same places can
// use it.
class wbProperties::NameIndex
{
public:
    explicit NameIndex(const std::vector<wbProperty*>& properties)
    {
        Resize(properties.size());
        for (size_t i = 0; i < properties.size(); ++i)
            Insert(properties, i);
    }

    // Adds the last position, growing the table to keep it at most half full.
    void Append(const std::vector<wbProperty*>& properties)
    {
        // The new property must already be the last of the vector. With 16 slots the seventh
        // property still fits, as (7 + 1) * 2 is 16; the eighth gives 18, and Resize(9) needs at
        // least 20 slots and takes 32. Growing reinserts everything, since the slots depend on the
        // table's size.
        if ((properties.size() + 1) * 2 > m_slots.size())
        {
            Resize(properties.size() + 1);
            for (size_t i = 0; i < properties.size(); ++i)
                Insert(properties, i);
            return;
        }
        Insert(properties, properties.size() - 1);
    }

    // Probes linearly from the slot the hash selects. The search ends because the table is at most
    // half full, so a free slot is met sooner or later; a free slot proves the name absent, since
    // Insert would have used it.
    wbProperty* Find(const std::vector<wbProperty*>& properties, const wxStringCharType* name,
                     size_t length) const
    {
        const size_t hash = HashName(name, length);
        const uint64_t tag = Tag(hash);
        // The size is a power of two, so the mask does the work of a modulo, also when the probe
        // wraps from the last slot to the first.
        const size_t mask = m_slots.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask)
        {
            const uint64_t entry = m_slots[slot];
            if (!entry)
                return nullptr;
            // Another name's entry is passed over, not taken as the end: it may have pushed the
            // wanted name further along.
            if ((entry & kTagMask) != tag)
                continue;
            // The lower half is the position plus one, which keeps an occupied slot from being
            // zero even when its tag is.
            wbProperty* property = properties[uint32_t(entry) - 1];
            const wxString& candidate = property->GetName();
            if (candidate.length() == length &&
                std::char_traits<wxStringCharType>::compare(candidate.wx_str(), name, length) == 0)
                return property;
        }
    }

private:
    static constexpr uint64_t kTagMask = 0xFFFFFFFF00000000ULL;
    // Where size_t has 32 bits the tag is zero for all names; look-ups then compare the name at
    // each occupied slot they pass and still give the right answer.
    static uint64_t Tag(size_t hash) { return uint64_t(hash) & kTagMask; }

    void Resize(size_t count)
    {
        size_t size = 16;
        // The smallest power of two from 16 up that holds count names twice over with two slots to
        // spare: 7 names need 16 slots, 8 names need 18 and get 32.
        while (size < count * 2 + 2)
            size *= 2;
        m_slots.assign(size, 0);
    }

    // Takes the first free slot without looking for an equal name. Should a name occur twice, the
    // lower position is inserted first and so found first, the same answer as the plain walk in
    // FindProperty gives.
    void Insert(const std::vector<wbProperty*>& properties, size_t position)
    {
        const wxString& name = properties[position]->GetName();
        const size_t hash = HashName(name.wx_str(), name.length());
        const size_t mask = m_slots.size() - 1;
        size_t slot = hash & mask;
        while (m_slots[slot])
            slot = (slot + 1) & mask;
        m_slots[slot] = Tag(hash) | uint64_t(uint32_t(position + 1));
    }

    std::vector<uint64_t> m_slots;
};

wbProperties::wbProperties(const wbProperties& other) : wxObject()
{
    Copy(other);
}

wbProperties& wbProperties::operator=(const wbProperties& other)
{
    // Without this test, assigning a set to itself would clear the source before copying it.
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

const wbProperties::NameIndex& wbProperties::GetIndex() const
{
    // Built at the first look-up that needs it, which is why a const method may fill it in. Names
    // and order of the properties must stay as they are while the index exists.
    if (!m_index)
        m_index = std::make_shared<NameIndex>(m_properties);
    return *m_index;
}

void wbProperties::Append(wbProperty* property)
{
    // First the vector, then the index: NameIndex::Append enters whatever property is last.
    m_properties.push_back(property);
    if (!m_index)
        return;
    if (m_index.use_count() > 1)
        ForgetIndex();   // shared with copies that keep the old names
    else
        m_index->Append(m_properties);
}

wbProperty* wbProperties::FindProperty(const wxString& name) const
{
    return FindProperty(name.wx_str(), name.length());
}

wbProperty* wbProperties::FindProperty(const wxStringCharType* name, size_t length) const
{
    // A few properties are quicker to walk than to hash.
    if (m_properties.size() < 8 && !m_index)
    {
        for (wbProperty* p : m_properties)
        {
            const wxString& candidate = p->GetName();
            if (candidate.length() == length &&
                std::char_traits<wxStringCharType>::compare(candidate.wx_str(), name, length) == 0)
                return p;
        }
        return nullptr;
    }
    // Reached with eight properties or more, or with fewer when an index already exists, for
    // instance one shared by a copy.
    return GetIndex().Find(m_properties, name, length);
}

wbProperty* wbProperties::FindPropertyByLabel(const wxString& label) const
{
    // Labels are not indexed and need not be unique: the first match in order wins. They may be
    // translated, so the text to look for depends on the language.
    for (wbProperty* p : m_properties)
        if (p->GetLabel() == label)
            return p;
    return nullptr;
}

// Takes ownership of the property and places it right behind the anchor: X with anchor A turns A,
// B, C into A, X, B, C. With no anchor, or one that is not found, it goes to the end. A property
// of the same name is replaced, and without an anchor the new one does not inherit its place.
wbProperty* wbProperties::AddProperty(wbProperty* property, const wxString& anchor)
{
    if (!property)
        return nullptr;
    wbProperty* old = FindProperty(property->GetName());
    // The very same object is already in the set; going on would detach it and then dispose of it
    // while returning it.
    if (old == property)
        return property;
    // Taken out before the new one goes in, so that the name stays unique, but destroyed only
    // after its value has been read below.
    if (old)
        Detach(old);

    bool inserted = false;
    if (!anchor.empty())
    {
        for (size_t i = 0; i < m_properties.size(); ++i)
        {
            if (m_properties[i]->GetName() == anchor)
            {
                // Behind the last property an insertion is a plain append, which can keep the
                // index; elsewhere the positions that follow shift and the index must go.
                if (i + 1 < m_properties.size())
                {
                    m_properties.insert(m_properties.begin() + i + 1, property);
                    ForgetIndex();
                    inserted = true;
                }
                break;
            }
        }
    }
    if (!inserted)
        Append(property);

    if (old)
    {
        // Redefining a property keeps what the user had set.
        property->SetValue(old->GetValue());
        Dispose(old);
    }
    return property;
}

wbProperty* wbProperties::FindOrCreateProperty(const wxString& name)
{
    wbProperty* p = FindProperty(name);
    if (!p)
    {
        // Starts with an empty text, not null; the setters below then put their own value in its
        // place. Its definition takes the category in force at this moment.
        p = new wbProperty(name, wxString());
        Append(p);
    }
    return p;
}

wbProperty* wbProperties::SetPropertyString(const wxString& name, const wxString& value)
{
    wbProperty* p = FindOrCreateProperty(name);
    p->SetValue(value);
    return p;
}

// The property takes on the kind of the value given: one that held text "5" holds a long
// afterwards. The other typed setters work alike.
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
    return GetPropertyString(name.wx_str());
}

long wbProperties::GetPropertyLong(const wxString& name) const
{
    return GetPropertyLong(name.wx_str());
}

bool wbProperties::GetPropertyBool(const wxString& name) const
{
    return GetPropertyBool(name.wx_str());
}

double wbProperties::GetPropertyDouble(const wxString& name) const
{
    return GetPropertyDouble(name.wx_str());
}

// A missing property reads as empty, and in the getters below as 0 or false, so these cannot tell
// an absent property from one with that value; FindProperty can.
wxString wbProperties::GetPropertyString(const wxChar* name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsString() : wxString();
}

long wbProperties::GetPropertyLong(const wxChar* name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsLong() : 0;
}

bool wbProperties::GetPropertyBool(const wxChar* name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsBool() : false;
}

double wbProperties::GetPropertyDouble(const wxChar* name) const
{
    wbProperty* p = FindProperty(name);
    return p ? p->GetValueAsDouble() : 0.0;
}

bool wbProperties::DeleteProperty(const wxString& name)
{
    wbProperty* p = FindProperty(name);
    if (!p)
        return false;
    // Detach compares pointers without reading the property, and Dispose then destroys it, so
    // other pointers to it become invalid.
    Detach(p);
    Dispose(p);
    return true;
}

// Takes the property out of the order without destroying it; the caller must put it back or pass
// it to Dispose. If it lies in the block that Copy allocated, that has to happen before Clear
// releases the block.
bool wbProperties::Detach(wbProperty* property)
{
    for (auto it = m_properties.begin(); it != m_properties.end(); ++it)
    {
        if (*it == property)
        {
            m_properties.erase(it);
            ForgetIndex();
            return true;
        }
    }
    return false;
}

void wbProperties::Clear()
{
    // The properties go before the block: Dispose needs m_block and m_blockSize to tell those
    // inside it from those allocated singly.
    for (wbProperty* p : m_properties)
        Dispose(p);
    m_properties.clear();
    ForgetIndex();
    if (m_block)
    {
        // The block is returned with the count it was allocated with. Its slots were destroyed one
        // by one, and those of properties deleted earlier were not reused.
        std::allocator<wbProperty>().deallocate(m_block, m_blockSize);
        m_block = nullptr;
        m_blockSize = 0;
    }
}

void wbProperties::Dispose(wbProperty* property)
{
    // Properties of the block are destroyed in place; the block goes with
    // the set.
    if (m_block && property >= m_block && property < m_block + m_blockSize)
        property->~wbProperty();
    else
        delete property;
}

void wbProperties::Copy(const wbProperties& other)
{
    // Appending to an empty set keeps the other's places, so the copy can
    // share its index.
    const bool sameLayout = m_properties.empty();
    m_properties.reserve(m_properties.size() + other.m_properties.size());
    // A set has one block at most. A set emptied by deletions may still hold its old block, and
    // then the copies are allocated singly.
    if (sameLayout && !m_block && !other.m_properties.empty())
    {
        // Sets are copied whole when elements are read: one allocation for
        // all the properties instead of one each.
        m_blockSize = other.m_properties.size();
        m_block = std::allocator<wbProperty>().allocate(m_blockSize);
        for (size_t i = 0; i < m_blockSize; ++i)
            m_properties.push_back(new (m_block + i) wbProperty(*other.m_properties[i]));
    }
    else
    {
        for (wbProperty* p : other.m_properties)
            m_properties.push_back(new wbProperty(*p));
    }
    // Names and places are the same in both sets now, so one index serves both. If the other has
    // none yet, each set builds its own when needed. Append notices the sharing by the use count
    // and leaves the common index unchanged.
    if (sameLayout)
        m_index = other.m_index;
    else
        ForgetIndex();
}

bool wbProperties::IsEqual(const wbProperties& other) const
{
    // The order counts: sets with the same properties in different places are unequal.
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
        if (p->IsDefinedByClass())
            kept.push_back(p);
        else
            Dispose(p);
    }
    // If nothing was removed, all positions are unchanged and the index stays good.
    if (kept.size() != m_properties.size())
        ForgetIndex();
    m_properties.swap(kept);
}

long wbProperties::GetStyleValue(const wxString& styleGroup) const
{
    long result = 0;
    // The style bit passes through an unsigned 32-bit type because a negative int widened to a
    // 64-bit long would set the upper 32 bits as well.
    for (wbProperty* p : m_properties)
        if (p->GetStyleGroup() == styleGroup && p->GetValueAsBool())
            result |= long(wxUint32(p->GetStyleBit()));   // 0x80000000 is a bit, not a sign
    return result;
}

bool wbProperties::QualifiesForVersion(const wbProperty& p, const wxString& targetVersion)
{
    if (IsAnyVersion(targetVersion))
    {
        // With no particular target the code must still compile against the
        // toolkit we build with, so a flag that the toolkit dropped stays out.
        if (p.GetMaxVersion().empty())
            return true;
        // The minimum is not looked at for an unspecified target; a maximum below the installed
        // toolkit excludes the flag.
        return IsVersionAtLeast(p.GetMaxVersion(), InstalledToolkitVersion());
    }
    // Both bounds are inclusive and an empty one is open. With 2.9.0 to 3.0.0, the target 3.0.0
    // qualifies and 3.0.1 does not.
    bool minOk = p.GetMinVersion().empty() || IsVersionAtLeast(targetVersion, p.GetMinVersion());
    bool maxOk = p.GetMaxVersion().empty() || IsVersionAtLeast(p.GetMaxVersion(), targetVersion);
    return minOk && maxOk;
}

wxString wbProperties::GetStyleFlagsString(const wxString& styleGroup, const wxString& targetVersion) const
{
    // Flags appear in the order of the set, joined like "wxCAPTION|wxCLOSE_BOX"; the result is
    // empty when none is on.
    wxString result;
    for (wbProperty* p : m_properties)
    {
        if (p->GetStyleGroup() != styleGroup || !p->GetValueAsBool())
            continue;
        if (!QualifiesForVersion(*p, targetVersion))
            continue;
        // The modal flag only exists in old toolkits; without a version
        // range it would never compile.
        if (p->GetName() == wxT("wxDIALOG_MODAL") && p->GetMinVersion().empty() && p->GetMaxVersion().empty())
            continue;
        if (!result.empty())
            result += wxT("|");
        result += p->GetName();
    }
    return result;
}

wxString wbProperties::GetStyleString(const wxString& styleGroup, const wxString& targetVersion) const
{
    wxString result = GetStyleFlagsString(styleGroup, targetVersion);
    // Only the two window style groups have a free text of custom styles. It is appended as typed,
    // without a version check, and the numeric style functions do not include it.
    if (styleGroup == wbSTYLES_WINDOW_STYLE || styleGroup == wbSTYLES_WINDOW_STYLE_EX)
    {
        wxString custom = GetPropertyString(styleGroup == wbSTYLES_WINDOW_STYLE ? wxT("Custom styles")
                                                                                : wbPROP_CUSTOM_EXTRA_STYLES);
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
        if (p->GetStyleGroup() == styleGroup && p->GetValueAsBool() && QualifiesForVersion(*p, targetVersion))
            result |= long(wxUint32(p->GetStyleBit()));   // 0x80000000 is a bit, not a sign
    return result;
}

// --- category scope --------------------------------------------------------

wbPropertyCategoryScope::wbPropertyCategoryScope(const wxString& category)
    : m_previous(CurrentCategory())
{
    // Affects definitions made from now on; properties that already exist keep their category.
    CurrentCategory() = category;
}

wbPropertyCategoryScope::~wbPropertyCategoryScope()
{
    // Restores what the constructor found, so nested scopes unwind correctly when the inner one
    // ends first.
    CurrentCategory() = m_previous;
}

wxString wbPropertyCategoryScope::GetCurrentCategory() { return CurrentCategory(); }

// --- versions --------------------------------------------------------------

void ParseVersionString(const wxString& version, int& major, int& minor, int& release)
{
    // A part that is missing or not wholly a number counts as 0, so "3.1" gives 3, 1, 0.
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
    // Equal versions qualify, and so do different spellings of one version, such as "3.1" and
    // "3.1.0".
    return !IsVersionGreater(second, first);
}

bool IsAnyVersion(const wxString& version)
{
    return version.empty() || version == wbANY_VERSION;
}

wxString InstalledToolkitVersion()
{
    // The version of the headers this program was compiled with, formatted once.
    static const wxString version =
        wxString::Format(wxT("%d.%d.%d"), wxMAJOR_VERSION, wxMINOR_VERSION, wxRELEASE_NUMBER);
    return version;
}
