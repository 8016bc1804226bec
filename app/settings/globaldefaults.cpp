/*
 * Keeps the table of named defaults for projects, each either a yes/no value or a text. Define
 * builds the table with its starting values and has to run first, because Load and the setters
 * only change entries that exist and ignore other names. Load lays the values of a settings file
 * over the table and Save writes the table back. One store can also be registered for the whole
 * program, and the build code then reads its current values through a callback.
 */
#include "app/settings/globaldefaults.h"

#include <wx/fileconf.h>
#include <wx/intl.h>

#include "base/encoding/encodingnames.h"
#include "build/configtemplate.h"
#include "model/propertystore.h"

namespace
{
// The blank first choice matches the empty starting value of the encoding entries, so "no encoding
// chosen" can be picked again.
wxArrayString EncodingChoices()
{
    wxArrayString choices;
    choices.Add(wxEmptyString);
    choices.Add("<System>");
    wxArrayString names;
    GetEncodingNames(names);
    for (const wxString& name : names)
        choices.Add(name);
    return choices;
}

wxArrayString Texts(std::initializer_list<const char*> texts)
{
    wxArrayString list;
    for (const char* text : texts)
        list.Add(text);
    return list;
}
}  // namespace

// The names are texts because some, such as "7.1" and "8 (Express)", are not whole numbers.
wxArrayString wbGetVCVersionNames()
{
    return Texts({"6", "7", "7.1", "8", "8 (Express)", "9", "9 (Express)", "10", "11", "12", "14",
                  "15", "16", "17", "18"});
}

void wbGlobalDefaults::Define()
{
    // Starts afresh, so a second call drops loaded or edited values and leaves pointers got from
    // Find dangling.
    m_entries.clear();
    auto plainBool = [this](const char* name, bool value) {
        Entry entry;
        entry.name = name;
        entry.isBool = true;
        entry.boolValue = value;
        m_entries.push_back(entry);
    };
    auto plainText = [this](const char* name, const char* value) {
        Entry entry;
        entry.name = name;
        entry.textValue = value;
        m_entries.push_back(entry);
    };
    // Makes a text entry that also carries its editor kind, choices and help.
    auto fullText = [this](const char* name, const char* value, const char* editor,
                           const wxArrayString& choices, const wxString& help) {
        Entry entry;
        entry.name = name;
        entry.textValue = value;
        entry.full = true;
        entry.editorKind = editor;
        entry.choices = choices;
        entry.helpText = help;
        m_entries.push_back(entry);
    };

    const wxArrayString encodings = EncodingChoices();
    // The names double as keys in the settings file and as the names builds use. Renaming one cuts
    // it off from values already saved.
    plainBool("Translate strings", true);
    plainBool("Make Unicode strings source-friendly", true);
    plainBool("Extract strings to separate include file", false);
    fullText("Image mode", "Load image from file", "choice",
             Texts({"Load image from file", "If not XPM, convert to XPM",
                    "If not XPM, convert to C data"}),
             _("The mode for image conversion"));
    plainBool("Include images inline", false);
    plainBool("Use help text for tooltips", true);
    plainBool("Use two-step construction", false);
    plainBool("Use enums for identifiers", false);
    plainBool("Use identifier prefix", false);
    plainText("Identifier prefix", "");
    plainBool("Use identifier suffix", false);
    plainText("Identifier suffix", "");
    plainText("Target wxWidgets version", "");
    plainText("External symbol filenames", "");
    plainText("Project author", "");
    plainText("Project copyright", "");
    plainBool("Save as XML", true);
    fullText("VC++ version", "10", "editablechoice", wbGetVCVersionNames(),
             _("The version of VC++ to use for new projects."));
    // Starts without choices; SetChoices can supply them later.
    fullText("VC++ tools version", "", "editablechoice", wxArrayString(),
             _("The VC++ command-line tools folder name, e.g. 14.10.24629."));
    fullText("Full Platform SDK version", "", "editablechoice", wxArrayString(),
             _("The platform SDK versioned folder name, e.g. 10.0.14393.0."));
    fullText("Source encoding", "", "editablechoice", encodings,
             _("The encoding for all source files"));
    fullText("XRC encoding", "", "editablechoice", encodings, _("The encoding for XRC files"));
    fullText("Project encoding", "", "editablechoice", encodings,
             _("The encoding for project files"));
    fullText("Message encoding", "", "editablechoice", encodings,
             _("The encoding for compiler error messages"));
    fullText("Border size", "5", "", wxArrayString(), _("The default border size in pixels"));
    fullText("Spacer size", "5", "", wxArrayString(), _("The default spacer size in pixels"));
}

// Compares names exactly, including case. The pointer leads into the table and lasts only until
// Define rebuilds it.
wbGlobalDefaults::Entry* wbGlobalDefaults::FindEntry(const wxString& name)
{
    for (Entry& entry : m_entries)
        if (entry.name == name)
            return &entry;
    return nullptr;
}

bool wbGlobalDefaults::SetChoices(const wxString& name, const wxArrayString& choices)
{
    Entry* entry = FindEntry(name);
    if (!entry)
        return false;
    // Only the choices change; the current value stays even if the new list lacks it.
    entry->choices = choices;
    return true;
}

const wbGlobalDefaults::Entry* wbGlobalDefaults::Find(const wxString& name) const
{
    // The cast only shares the lookup, which changes nothing, and the result is const again.
    return const_cast<wbGlobalDefaults*>(this)->FindEntry(name);
}

namespace
{
// Not owned: whoever registers a store must keep it alive until it is replaced or null is set.
const wbGlobalDefaults* g_store = nullptr;

// The defaults as build settings name them between per-cent signs.
void ReadDefaultsForBuilds(wxArrayString& names, wxArrayString& values)
{
    if (!g_store)
        return;
    for (const wbGlobalDefaults::Entry& entry : g_store->GetEntries())
    {
        // Both arrays grow together, so a name and its value share an index.
        names.Add(entry.name);
        values.Add(entry.isBool ? wxString(entry.boolValue ? wxT("1") : wxT("0")) : entry.textValue);
    }
}
}  // namespace

void wbSetGlobalDefaultsStore(const wbGlobalDefaults* store)
{
    // Set before the callback is handed over, so the reader never runs against the previous store.
    // Null clears both.
    g_store = store;
    wbSetBuildGlobalDefaults(store ? ReadDefaultsForBuilds : nullptr);
}

const wbGlobalDefaults* wbGetGlobalDefaultsStore()
{
    return g_store;
}

wxString wbGlobalDefaults::GetText(const wxString& name) const
{
    const Entry* entry = Find(name);
    // An unknown name gives the same empty result as an empty text.
    if (!entry)
        return wxString();
    return entry->isBool ? wxString(entry->boolValue ? "1" : "0") : entry->textValue;
}

bool wbGlobalDefaults::GetBool(const wxString& name) const
{
    const Entry* entry = Find(name);
    // False for an unknown name and also for a text entry, even one holding "1".
    return entry && entry->isBool && entry->boolValue;
}

void wbGlobalDefaults::SetText(const wxString& name, const wxString& value)
{
    if (Entry* entry = FindEntry(name))
    {
        // The entry keeps its kind and the text is converted. "1" and "TRUE" give true; anything
        // else, such as "yes", gives false.
        if (entry->isBool)
            entry->boolValue = value == "1" || value.CmpNoCase("true") == 0;
        else
            entry->textValue = value;
    }
}

void wbGlobalDefaults::SetBool(const wxString& name, bool value)
{
    if (Entry* entry = FindEntry(name))
    {
        if (entry->isBool)
            entry->boolValue = value;
        else
            entry->textValue = value ? "1" : "0";
    }
}

bool wbGlobalDefaults::Load(const wxString& path)
{
    if (!wxFileExists(path))
        return false;
    wxFileConfig file(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    // Keeps texts such as $(NAME) as they are written instead of replacing them with environment
    // variables.
    file.SetExpandEnvVars(false);
    file.SetPath(wxString("/") + wbGLOBAL_DEFAULTS_GROUP);
    wxString key;
    long cookie = 0;
    // Walks the keys in the file, not the table, so entries the file lacks keep their present
    // values.
    for (bool more = file.GetFirstEntry(key, cookie); more; more = file.GetNextEntry(key, cookie))
    {
        wxString value = file.Read(key, wxString());
        // No entry is called "Full VC++ version", so SetText would drop that key. Its value goes
        // to the tools version entry instead; if the file has both keys, the one read later wins.
        wxString name = key == "Full VC++ version" ? wxString("VC++ tools version") : key;
        SetText(name, value);
    }
    return true;
}

bool wbGlobalDefaults::Save(const wxString& path) const
{
    // Opens the existing file first, so its other groups survive the save.
    wxFileConfig file(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    file.SetExpandEnvVars(false);
    file.SetPath(wxString("/") + wbGLOBAL_DEFAULTS_GROUP);
    for (const Entry& entry : m_entries)
    {
        // Yes/no values are written as 1 or 0, which SetText understands when they are loaded.
        if (entry.isBool)
            file.Write(entry.name, entry.boolValue);
        else
            file.Write(entry.name, entry.textValue);
    }
    file.SetPath("/");
    // Writes the file now, so that a failure reaches the caller.
    return file.Flush();
}
