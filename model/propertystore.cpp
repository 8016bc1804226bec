/*
 * Keeps two kinds of settings and moves them to and from configuration files: a list of typed
 * properties, and an ordered list of named paths. A property travels as text: VariantToStoredText
 * makes the text on the way out, and AssignTextToVariant turns it back into the type the property
 * already holds on the way in, so the properties must be defined before a store is read. Paths
 * live in two parallel arrays that are changed together. Read fills their table first and
 * AddDefaults completes it afterwards, leaving alone whatever is already there.
 */
#include "model/propertystore.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/file.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include <algorithm>

#include "base/files/documents.h"

const wxChar wbGLOBAL_DEFAULTS_GROUP[] = wxT("Global Defaults");

wxIMPLEMENT_DYNAMIC_CLASS(wbPropertyStore, wxObject);
wxIMPLEMENT_DYNAMIC_CLASS(wbPaths, wxObject);

namespace
{
// The text a value is stored as; doubles without the locale's separator.
wxString VariantToStoredText(const wxVariant& value)
{
    if (value.IsNull())
        return wxString();
    // The decimal point is the same in each locale, so 0.5 is stored as 0.5 and ToCDouble in
    // AssignTextToVariant reads it back wherever the file is opened.
    if (value.GetType() == wxT("double"))
        return wxString::FromCDouble(value.GetDouble());
    return VariantToString(value);
}

// An entry or group name as the configuration reader expects it: written as
// it stands, with a backslash before the few characters that would end or
// misplace it.
wxString EscapeName(const wxString& name)
{
    wxString result;
    for (size_t i = 0; i < name.length(); ++i)
    {
        wxUniChar c = name[i];
        // Only a blank at either end needs the backslash, as a reader trims there; one inside
        // stays plain, so the name a b=c becomes a b\=c.
        bool edge = (i == 0 || i + 1 == name.length()) && (c == wxT(' ') || c == wxT('\t'));
        if (c == wxT('=') || c == wxT('[') || c == wxT(']') || c == wxT('\\') || c == wxT(';') ||
            c == wxT('#') || edge)
            result += wxT('\\');
        result += c;
    }
    return result;
}

// A value in the configuration file's own escaping: backslash, line breaks
// and tabs escaped, quoted when blanks at either end must survive.
wxString EscapeValue(const wxString& value)
{
    wxString result;
    for (wxUniChar c : value)
    {
        switch (c.GetValue())
        {
        case '\\': result += wxT("\\\\"); break;
        case '\n': result += wxT("\\n"); break;
        case '\r': result += wxT("\\r"); break;
        case '\t': result += wxT("\\t"); break;
        case '"': result += wxT("\\\""); break;
        default: result += c; break;
        }
    }
    // The test looks at the original value, not the escaped one: a tab at an end has become \t and
    // needs no quotes, while a value that begins with a quote gets an outer pair, so that its own
    // first quote is not taken as the start of a quoted value.
    if (!value.empty() && (value[0] == wxT(' ') || value.Last() == wxT(' ') || value[0] == wxT('"')))
        result = wxT("\"") + result + wxT("\"");
    return result;
}
}  // namespace

void AssignTextToVariant(wxVariant& value, const wxString& text)
{
    const wxString type = value.GetType();
    if (type == wxT("bool"))
    {
        // Words are tried before numbers, without regard to case or outer blanks. Yes gives true,
        // an empty text false, 2 true, and a text that is neither word nor number false.
        wxString lower = text.Lower().Trim().Trim(false);
        long number = 0;
        if (lower == wxT("true") || lower == wxT("yes"))
            value = true;
        else if (lower == wxT("false") || lower == wxT("no") || lower.empty())
            value = false;
        else
            value = lower.ToLong(&number) && number != 0;
    }
    else if (type == wxT("long"))
    {
        long number = 0;
        wxString trimmed = text;
        trimmed.Trim().Trim(false);
        // A text with a tail, such as 12px, fails the strict conversion, and the looser one then
        // takes its leading digits, 12; a text without any gives 0.
        if (!trimmed.ToLong(&number))
            number = wxAtol(trimmed);
        value = number;
    }
    else if (type == wxT("double"))
    {
        double number = 0;
        wxString trimmed = text;
        trimmed.Trim().Trim(false);
        if (!trimmed.ToCDouble(&number))
            number = 0;
        value = number;
    }
    else
    {
        value = text;
    }
}

// --- wbPropertyStore ---------------------------------------------------------

wbPropertyStore::wbPropertyStore(const wbPropertyStore& other) : wxObject()
{
    Copy(other);
}

wbPropertyStore& wbPropertyStore::operator=(const wbPropertyStore& other)
{
    if (this != &other)
        Copy(other);
    return *this;
}

bool wbPropertyStore::AddProperty(wbProperty* property)
{
    m_properties.AddProperty(property);
    return true;
}

wbProperty* wbPropertyStore::FindProperty(const wxString& name) const
{
    return m_properties.FindProperty(name);
}

bool wbPropertyStore::SetPropertyString(const wxString& name, const wxString& value)
{
    m_properties.SetPropertyString(name, value);
    return true;
}

bool wbPropertyStore::SetPropertyValue(const wxVariant& value)
{
    m_properties.SetPropertyValue(value.GetName(), value);
    return true;
}

wxString wbPropertyStore::GetPropertyString(const wxString& name) const
{
    return m_properties.GetPropertyString(name);
}

void wbPropertyStore::Copy(const wbPropertyStore& other)
{
    // Without this guard a store copied onto itself would be cleared before it is read.
    if (this == &other)
        return;
    m_properties.Clear();
    m_properties.Copy(other.m_properties);
}

bool wbPropertyStore::WriteToConfig(wxConfigBase& config) const
{
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wbProperty* property = m_properties.GetNth(i);
        config.Write(property->GetName(), VariantToStoredText(property->GetVariant()));
    }
    return true;
}

bool wbPropertyStore::ReadFromConfig(wxConfigBase& config, const wbPropertyRenameMap* renames)
{
    wxString entry;
    long cookie = 0;
    bool more = config.GetFirstEntry(entry, cookie);
    while (more)
    {
        wxString text = config.Read(entry, wxString());
        wxString name = entry;
        if (renames)
        {
            auto it = renames->find(entry);
            if (it != renames->end())
                name = it->second;
        }
        wbProperty* property = m_properties.FindProperty(name);
        // The present value supplies the type to convert to, so a property whose value is null
        // takes nothing from the file. The variant is a working copy: it keeps its type through
        // AssignTextToVariant and then goes back through SetValue.
        if (property && !property->GetValue().IsNull())
        {
            wxVariant value = property->GetValue();
            AssignTextToVariant(value, text);
            property->SetValue(value);
        }
        more = config.GetNextEntry(entry, cookie);
    }
    return true;
}

bool wbPropertyStore::SaveToFile(const wxString& path) const
{
    // Written directly rather than through the configuration writer, which
    // escapes every blank of a name and so hides the property names from
    // other readers of the file; the reader below takes both forms.
    wxString text = wxT("[") + EscapeName(wbGLOBAL_DEFAULTS_GROUP) + wxT("]\n");
    for (size_t i = 0; i < m_properties.GetCount(); ++i)
    {
        const wbProperty* property = m_properties.GetNth(i);
        text += EscapeName(property->GetName()) + wxT("=") +
                EscapeValue(VariantToStoredText(property->GetVariant())) + wxT("\n");
    }
    wxFile file;
    if (!file.Create(path, true))
        return false;
    bool written = file.Write(text, wxConvUTF8);
    // Close runs before the write result is looked at, so the file is closed in either case and an
    // error that shows up on closing also makes the result false.
    return file.Close() && written;
}

bool wbPropertyStore::LoadFromFile(const wxString& path, const wbPropertyRenameMap* renames)
{
    // Just the local file is named and used, so no system-wide configuration mixes into the
    // values. The result is that of ReadFromConfig, which is true even when no entry matched.
    wxFileConfig config(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE,
                        wxConvAuto());
    config.SetPath(wxString(wxT("/")) + wbGLOBAL_DEFAULTS_GROUP);
    return ReadFromConfig(config, renames);
}

// --- wbPaths -----------------------------------------------------------------

bool wbPaths::AddPath(const wxString& name, const wxString& value)
{
    m_names.Add(name);
    m_values.Add(value);
    return true;
}

bool wbPaths::RemovePath(const wxString& name)
{
    int index = m_names.Index(name, true);
    if (index == wxNOT_FOUND)
        return false;
    m_names.RemoveAt(size_t(index));
    m_values.RemoveAt(size_t(index));
    return true;
}

bool wbPaths::HasPath(const wxString& name) const
{
    return m_names.Index(name, true) != wxNOT_FOUND;
}

void wbPaths::Copy(const wbPaths& other)
{
    if (this == &other)
        return;
    m_names = other.m_names;
    m_values = other.m_values;
}

bool wbPaths::IsEqual(const wbPaths& other) const
{
    return m_names == other.m_names && m_values == other.m_values;
}

bool wbPaths::SetPath(const wxString& name, const wxString& value)
{
    GetPathRef(name) = value;
    return true;
}

wxString wbPaths::GetPath(const wxString& name) const
{
    int index = m_names.Index(name, true);
    return index == wxNOT_FOUND ? wxString() : m_values[size_t(index)];
}

wxString& wbPaths::GetPathRef(const wxString& name)
{
    int index = m_names.Index(name, true);
    if (index != wxNOT_FOUND)
        return m_values[size_t(index)];
    AddPath(name, wxEmptyString);
    return m_values.Last();
}

void wbPaths::Sort()
{
    // The sorting is done on a copy because GetPath still needs m_names and m_values paired in the
    // old order while the values are gathered.
    wxArrayString names = m_names;
    std::sort(names.begin(), names.end(),
              [](const wxString& a, const wxString& b) { return a.Cmp(b) < 0; });
    wxArrayString values;
    for (const wxString& name : names)
        values.Add(GetPath(name));
    // Takes the pair out of its sorted place and puts it in front: AAA, MSYSDIR, WXWIN becomes
    // WXWIN, AAA, MSYSDIR.
    int wxwin = names.Index(wxT("WXWIN"), true);
    if (wxwin != wxNOT_FOUND)
    {
        const wxString value = values[size_t(wxwin)];
        names.RemoveAt(size_t(wxwin));
        values.RemoveAt(size_t(wxwin));
        names.Insert(wxT("WXWIN"), 0);
        values.Insert(value, 0);
    }
    m_names = names;
    m_values = values;
}

void wbPaths::SetPathFromEnvironment(const wxString& name, bool keepExisting)
{
    if (keepExisting && HasPath(name))
        return;
    wxString value;
    // An unset variable leaves the text empty, and the name is entered all the same: HasPath then
    // gives true and GetPath an empty text.
    wxGetEnv(name, &value);
    SetPath(name, value);
}

namespace
{
// Shared by every table in the program; while it is null, AddDefaults adds nothing beyond the
// fixed variables.
wbPaths::DefaultsSource g_defaultsSource = nullptr;
}

void wbPaths::SetDefaultsSource(DefaultsSource source) { g_defaultsSource = source; }

void wbPaths::AddDefaults()
{
    if (!HasPath(wxT("FWPROJECTS")))
        AddPath(wxT("FWPROJECTS"),
                GetAppDocumentsFolder() + wxT("/") + wxGetTranslation(wxT("Formwrighter Projects")));
    for (const wxChar* name : {wxT("WXWIN"), wxT("MSYSDIR"), wxT("PLATFORMSDK"), wxT("MSBUILDDIR")})
        SetPathFromEnvironment(name, true);
    wbPathDefaults defaults;
    if (g_defaultsSource)
        g_defaultsSource(defaults);
    for (const wbPathDefault& each : defaults)
    {
        if (each.m_name.empty() || HasPath(each.m_name))
            continue;
        if (each.m_offeredOnly)
        {
            AddPath(each.m_name, wxEmptyString);
            continue;
        }
        // Neither stored nor set: the compiler found installed here.
        SetPathFromEnvironment(each.m_name, true);
        if (GetPath(each.m_name).empty() && !each.m_detected.empty())
            SetPath(each.m_name, each.m_detected);
    }
}

bool wbPaths::Write(wxConfigBase& config) const
{
    // The names are gathered before any is deleted, as deleting during the enumeration would upset
    // its cookie. The false keeps the group itself when its last entry goes, so the writes below
    // still land in it.
    wxArrayString old;
    wxString entry;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(entry, cookie); more; more = config.GetNextEntry(entry, cookie))
        old.Add(entry);
    for (const wxString& each : old)
        config.DeleteEntry(each, false);
    for (size_t i = 0; i < m_names.size(); ++i)
        config.Write(m_names[i], m_values[i]);
    return true;
}

bool wbPaths::Read(wxConfigBase& config)
{
    wxString entry;
    long cookie = 0;
    for (bool more = config.GetFirstEntry(entry, cookie); more; more = config.GetNextEntry(entry, cookie))
    {
        if (entry == wxT("MSVC80EXPRESSDIR") || entry == wxT("MSVC90EXPRESSDIR"))
            continue;
        // Replaces a held name in place and appends a new one; names the group does not mention
        // keep their values.
        SetPath(entry, config.Read(entry, wxString()));
    }
    return true;
}
