/*
 * Holds the definitions of custom controls with their properties and events, and moves them
 * between memory and a config store. Saving checks the names, writes each definition into a new
 * store and then puts that on disk; loading opens the store, takes the order from the file's group
 * headers and lets each definition fill itself. The store's current path is shared state through
 * all of this: reads and writes are relative to it, and GroupScope restores it after each group.
 * One registered set of definitions is reachable through a global pointer, and each definition
 * loads its picture only on request.
 */
#include "custom/customcontrols.h"

#include "custom/definitionstore.h"

#include "base/graphics/pictureclaims.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <string>
#include <unordered_map>

namespace
{
// Numbers and booleans that do not parse keep the value they had.
void ReadInt(wxConfigBase& store, const wxString& key, int& value)
{
    wxString text;
    // Parsed into a local, so that value changes only once the whole text has proved to be a
    // number.
    long number = 0;
    if (store.Read(key, &text) && text.ToLong(&number))
        value = (int)number;
}

// Any number other than 0 is true. A word such as "true" is no number and leaves the flag alone.
void ReadBool(wxConfigBase& store, const wxString& key, bool& value)
{
    wxString text;
    long parsed = 0;
    if (store.Read(key, &text) && text.ToLong(&parsed))
        value = parsed != 0;
}

// Writes digits because ReadBool parses a number.
void WriteBool(wxConfigBase& store, const wxString& key, bool value)
{
    store.Write(key, wxString(value ? wxT("1") : wxT("0")));
}

void WriteInt(wxConfigBase& store, const wxString& key, int value)
{
    store.Write(key, wxString::Format(wxT("%d"), value));
}

// Steps into a group and back out of it.
class GroupScope
{
public:
    // The path is copied in the initialiser list, before the body changes it. A relative name
    // enters a group below the current one, so scopes can be nested; the store must outlive them.
    GroupScope(wxConfigBase& store, const wxString& name) : m_store(store), m_previous(store.GetPath())
    {
        m_store.SetPath(name);
    }
    // Runs on every way out of the block, so an early return cannot leave the store in the wrong
    // group. Nested scopes end innermost first, which brings the path back step by step.
    ~GroupScope() { m_store.SetPath(m_previous); }

private:
    wxConfigBase& m_store;
    wxString m_previous;
};
}  // namespace

namespace
{
// Null until a set is registered. Nothing here deletes the object, so its owner must keep it alive
// while it is registered.
wbCustomControlDefinitions* g_definitions = nullptr;
}

wbCustomControlDefinitions* wbGetCustomControlDefinitions()
{
    return g_definitions;
}

// The set registered before is only forgotten, not deleted. Passing null unregisters it.
void wbSetCustomControlDefinitions(wbCustomControlDefinitions* definitions)
{
    g_definitions = definitions;
}

// A new field needs a term here as well as lines in the definition's Write and Read. Otherwise a
// change to it goes unnoticed in comparisons or is lost on saving.
bool wbCustomControlProperty::operator==(const wbCustomControlProperty& other) const
{
    return m_name == other.m_name && m_type == other.m_type && m_editor == other.m_editor &&
           m_defaultValue == other.m_defaultValue && m_setter == other.m_setter &&
           m_getter == other.m_getter && m_xrcTag == other.m_xrcTag &&
           m_description == other.m_description && m_kind == other.m_kind &&
           m_translateable == other.m_translateable;
}

bool wbCustomControlEvent::operator==(const wbCustomControlEvent& other) const
{
    return m_name == other.m_name && m_macro == other.m_macro && m_eventClass == other.m_eventClass &&
           m_functionName == other.m_functionName && m_code == other.m_code &&
           m_description == other.m_description;
}

// Takes over everything that describes the control, but not the loaded picture. A new field must
// be added here by hand, as well as in operator==, Write and Read.
void wbCustomControlDefinition::Copy(const wbCustomControlDefinition& other)
{
    // Without this, copying a definition onto itself would throw away its loaded picture.
    if (this == &other)
        return;
    m_name = other.m_name;
    m_description = other.m_description;
    m_baseClass = other.m_baseClass;
    m_includeFilename = other.m_includeFilename;
    // The picture and the failure mark belong to the old file name. Clearing both makes the next
    // LoadImage try the new one.
    m_image = wxImage();
    m_imageFailed = false;
    m_imageFilename = other.m_imageFilename;
    m_tileImage = other.m_tileImage;
    m_imageHAlignment = other.m_imageHAlignment;
    m_imageVAlignment = other.m_imageVAlignment;
    m_customArguments = other.m_customArguments;
    m_customCtorArguments = other.m_customCtorArguments;
    m_label = other.m_label;
    m_colour = other.m_colour;
    m_borderStyle = other.m_borderStyle;
    m_styles = other.m_styles;
    m_extraStyles = other.m_extraStyles;
    m_defaultWidth = other.m_defaultWidth;
    m_defaultHeight = other.m_defaultHeight;
    m_showInheritedProperties = other.m_showInheritedProperties;
    m_isContainer = other.m_isContainer;
    m_generateAttachUnknownControl = other.m_generateAttachUnknownControl;
    m_useExistingBaseClass = other.m_useExistingBaseClass;
    m_useBaseClassInXRC = other.m_useBaseClassInXRC;
    m_isBook = other.m_isBook;
    m_bookPageClassName = other.m_bookPageClassName;
    m_properties.Copy(other.m_properties);
    m_events.Copy(other.m_events);
}

// The loaded picture and its failure mark are left out: they only record what LoadImage has done,
// so two definitions stay equal when just one of them has been drawn.
bool wbCustomControlDefinition::operator==(const wbCustomControlDefinition& other) const
{
    return m_name == other.m_name && m_description == other.m_description &&
           m_baseClass == other.m_baseClass && m_includeFilename == other.m_includeFilename &&
           m_imageFilename == other.m_imageFilename && m_tileImage == other.m_tileImage &&
           m_imageHAlignment == other.m_imageHAlignment &&
           m_imageVAlignment == other.m_imageVAlignment &&
           m_customArguments == other.m_customArguments &&
           m_customCtorArguments == other.m_customCtorArguments && m_label == other.m_label &&
           m_colour == other.m_colour && m_borderStyle == other.m_borderStyle &&
           m_styles == other.m_styles && m_extraStyles == other.m_extraStyles &&
           m_defaultWidth == other.m_defaultWidth && m_defaultHeight == other.m_defaultHeight &&
           m_showInheritedProperties == other.m_showInheritedProperties &&
           m_isContainer == other.m_isContainer &&
           m_generateAttachUnknownControl == other.m_generateAttachUnknownControl &&
           m_useExistingBaseClass == other.m_useExistingBaseClass &&
           m_useBaseClassInXRC == other.m_useBaseClassInXRC && m_isBook == other.m_isBook &&
           m_bookPageClassName == other.m_bookPageClassName && m_properties == other.m_properties &&
           m_events == other.m_events;
}

// Remembers both outcomes, success in m_image and failure in m_imageFailed, so repeated calls do
// not go back to the disk. A caller passes force to try again, for example after the picture file
// has changed.
bool wbCustomControlDefinition::LoadImage(bool force)
{
    if (m_imageFailed && !force)
        return false;
    if (m_image.IsOk() && !force)
        return true;
    // The order matters: the picture check runs only for a file that exists, and it must pass
    // before LoadFile decodes anything. A missing name or file counts as a failure and is
    // remembered like one.
    if (m_imageFilename.empty() || !wxFileName::FileExists(m_imageFilename) ||
        !gaCheckPictureBeforeDecoding(m_imageFilename, nullptr, true))
    {
        m_imageFailed = true;
        return false;
    }
    // Silences wxWidgets' log messages until the method returns, so a broken picture shows up only
    // as a false result.
    wxLogNull quiet;
    const bool loaded = m_image.LoadFile(m_imageFilename, wxBITMAP_TYPE_ANY);
    // A forced load that succeeds also clears the mark of an earlier failure.
    m_imageFailed = !loaded;
    return loaded;
}

// Enters its own group below the store's current path, so the caller must stand at the parent. A
// control Gauge with a property Range, written from the root, ends up in /Gauge and
// /Gauge/Properties/Range.
void wbCustomControlDefinition::Write(wxConfigBase& store) const
{
    GroupScope definition(store, m_name);
    store.Write(wxT("Description"), m_description);
    store.Write(wxT("BaseClass"), m_baseClass);
    store.Write(wxT("IncludeFilename"), m_includeFilename);
    store.Write(wxT("ImageFilename"), m_imageFilename);
    WriteBool(store, wxT("TileImage"), m_tileImage);
    WriteInt(store, wxT("ImageHAlignment"), m_imageHAlignment);
    WriteInt(store, wxT("ImageVAlignment"), m_imageVAlignment);
    store.Write(wxT("CustomArguments"), m_customArguments);
    store.Write(wxT("CustomCtorArguments"), m_customCtorArguments);
    store.Write(wxT("Styles"), m_styles);
    store.Write(wxT("ExtraStyles"), m_extraStyles);
    WriteInt(store, wxT("DefaultWidth"), m_defaultWidth);
    WriteInt(store, wxT("DefaultHeight"), m_defaultHeight);
    WriteBool(store, wxT("ShowInheritedProperties"), m_showInheritedProperties);
    WriteBool(store, wxT("IsContainer"), m_isContainer);
    WriteBool(store, wxT("GenerateAttachUnknownControl"), m_generateAttachUnknownControl);
    store.Write(wxT("Label"), m_label);
    store.Write(wxT("Colour"), m_colour);
    store.Write(wxT("BorderStyle"), m_borderStyle);
    WriteBool(store, wxT("IsBook"), m_isBook);
    store.Write(wxT("BookPageClassName"), m_bookPageClassName);
    WriteBool(store, wxT("UseExistingBaseClass"), m_useExistingBaseClass);
    WriteBool(store, wxT("UseBaseClassInXRC"), m_useBaseClassInXRC);
    for (const auto& property : m_properties)
    {
        // Steps down two levels at once, and leaving the scope returns to the definition's group.
        // The name is not written as a key: the group name carries it, and Read takes it from
        // there.
        GroupScope group(store, wxT("Properties/") + property->m_name);
        store.Write(wxT("Type"), property->m_type);
        WriteInt(store, wxT("Kind"), property->m_kind);
        store.Write(wxT("Editor"), property->m_editor);
        store.Write(wxT("DefaultValue"), property->m_defaultValue);
        store.Write(wxT("Setter"), property->m_setter);
        store.Write(wxT("Getter"), property->m_getter);
        store.Write(wxT("XRCTag"), property->m_xrcTag);
        store.Write(wxT("Description"), property->m_description);
        WriteBool(store, wxT("Translateable"), property->m_translateable);
    }
    for (const auto& event : m_events)
    {
        // Events have a branch of their own, so an event may share its name with a property of the
        // same control.
        GroupScope group(store, wxT("Events/") + event->m_name);
        store.Write(wxT("Macro"), event->m_macro);
        store.Write(wxT("EventClass"), event->m_eventClass);
        store.Write(wxT("FunctionName"), event->m_functionName);
        store.Write(wxT("Code"), event->m_code);
        store.Write(wxT("Description"), event->m_description);
    }
}

// Unlike Write, this expects the store to stand in the definition's group already. Keys that are
// missing leave the fields as they were, so a new definition keeps its defaults.
void wbCustomControlDefinition::Read(wxConfigBase& store, const wxArrayString& headers)
{
    store.Read(wxT("Description"), &m_description);
    store.Read(wxT("BaseClass"), &m_baseClass);
    store.Read(wxT("IncludeFilename"), &m_includeFilename);
    store.Read(wxT("ImageFilename"), &m_imageFilename);
    ReadBool(store, wxT("TileImage"), m_tileImage);
    ReadInt(store, wxT("ImageHAlignment"), m_imageHAlignment);
    ReadInt(store, wxT("ImageVAlignment"), m_imageVAlignment);
    store.Read(wxT("CustomArguments"), &m_customArguments);
    store.Read(wxT("CustomCtorArguments"), &m_customCtorArguments);
    store.Read(wxT("Styles"), &m_styles);
    store.Read(wxT("ExtraStyles"), &m_extraStyles);
    ReadInt(store, wxT("DefaultWidth"), m_defaultWidth);
    ReadInt(store, wxT("DefaultHeight"), m_defaultHeight);
    ReadBool(store, wxT("ShowInheritedProperties"), m_showInheritedProperties);
    ReadBool(store, wxT("IsContainer"), m_isContainer);
    ReadBool(store, wxT("GenerateAttachUnknownControl"), m_generateAttachUnknownControl);
    store.Read(wxT("Label"), &m_label);
    store.Read(wxT("Colour"), &m_colour);
    store.Read(wxT("BorderStyle"), &m_borderStyle);
    ReadBool(store, wxT("IsBook"), m_isBook);
    store.Read(wxT("BookPageClassName"), &m_bookPageClassName);
    ReadBool(store, wxT("UseExistingBaseClass"), m_useExistingBaseClass);
    ReadBool(store, wxT("UseBaseClassInXRC"), m_useBaseClassInXRC);

    // Checked first because setting the path of a wxFileConfig to a missing group creates that
    // group.
    if (store.HasGroup(wxT("Properties")))
    {
        GroupScope properties(store, wxT("Properties"));
        // The store now stands in Properties, so the groups found are the property names. They are
        // relative, which is why each turn of the loop must end back at this level.
        for (const wxString& name : wbOrderedGroups(store, headers))
        {
            auto* property = new wbCustomControlProperty(name);
            // The list holds the property from here on, and the raw pointer is used only to fill
            // it.
            m_properties.Add(property);
            GroupScope group(store, name);
            store.Read(wxT("Type"), &property->m_type);
            ReadInt(store, wxT("Kind"), property->m_kind);
            store.Read(wxT("Editor"), &property->m_editor);
            store.Read(wxT("DefaultValue"), &property->m_defaultValue);
            store.Read(wxT("Setter"), &property->m_setter);
            store.Read(wxT("Getter"), &property->m_getter);
            store.Read(wxT("XRCTag"), &property->m_xrcTag);
            store.Read(wxT("Description"), &property->m_description);
            ReadBool(store, wxT("Translateable"), property->m_translateable);
        }
    }
    // Works as for the properties. The block above has closed its scope, so the store is back in
    // the definition's group and Events is found beside Properties.
    if (store.HasGroup(wxT("Events")))
    {
        GroupScope events(store, wxT("Events"));
        for (const wxString& name : wbOrderedGroups(store, headers))
        {
            auto* event = new wbCustomControlEvent(name);
            m_events.Add(event);
            GroupScope group(store, name);
            store.Read(wxT("Macro"), &event->m_macro);
            store.Read(wxT("EventClass"), &event->m_eventClass);
            store.Read(wxT("FunctionName"), &event->m_functionName);
            store.Read(wxT("Code"), &event->m_code);
            store.Read(wxT("Description"), &event->m_description);
        }
    }
}

bool wbCustomControlDefinitions::GetNames(wxArrayString& names) const
{
    for (const auto& definition : *this)
        names.Add(definition->m_name);
    return !names.empty();
}

bool wbCustomControlDefinitions::Write(wxConfigBase& store) const
{
    // Each definition enters a group relative to the current path, so writing has to start at the
    // root.
    store.SetPath(wxT("/"));
    for (const auto& definition : *this)
        definition->Write(store);
    return true;
}

// Adds to the list without clearing it; LoadFile clears it first, while AppendFile relies on the
// old entries staying.
bool wbCustomControlDefinitions::Read(wxConfigBase& store, const wxArrayString& headers)
{
    // On Windows, a read would otherwise replace text such as %NAME% with an environment variable
    // of that name, and the tokens GenerateSetterCalls looks for have the same form.
    store.SetExpandEnvVars(false);
    store.SetPath(wxT("/"));
    // Each definition is given the headers of its own groups only, so that
    // a file of many definitions is not searched whole for each of them.
    std::unordered_map<std::wstring, wxArrayString> byDefinition;
    // A header without a slash names a definition itself and is needed only for the order of the
    // outer loop. "Gauge/Properties/Range" is filed whole under "gauge"; the lower case lets
    // headers and group names meet whatever their case.
    for (const wxString& header : headers)
        if (header.Contains(wxT("/")))
            byDefinition[header.BeforeFirst(wxT('/')).Lower().ToStdWstring()].Add(header);
    const wxArrayString none;
    for (const wxString& name : wbOrderedGroups(store, headers))
    {
        auto* definition = new wbCustomControlDefinition(name);
        Add(definition);
        // Puts the store where the definition's Read expects it, and returns it to the root before
        // the next name.
        GroupScope group(store, name);
        // Uses find because indexing would add an empty entry for each definition that has no
        // groups of its own.
        auto own = byDefinition.find(name.Lower().ToStdWstring());
        definition->Read(store, own != byDefinition.end() ? own->second : none);
    }
    return true;
}

// Stops at the first problem, leaving its text for the caller. Properties and events are checked
// separately for each control, so two controls may use the same property name.
bool wbCustomControlDefinitions::CheckNames(wxString& problem) const
{
    if (!wbCheckStoreNames(Names(), _("custom control"), problem))
        return false;
    for (const auto& definition : *this)
        if (!wbCheckStoreNames(definition->m_properties.Names(), _("property"), problem) ||
            !wbCheckStoreNames(definition->m_events.Names(), _("event"), problem))
            return false;
    return true;
}

bool wbCustomControlDefinitions::SaveFile(const wxString& path) const
{
    wxString problem;
    // The names become group paths in Write, so they are checked before anything is written.
    if (!CheckNames(problem))
    {
        wxLogError(_("Could not save the custom controls to %s. %s"), path, problem);
        return false;
    }
    std::unique_ptr<wxFileConfig> store = wbNewDefinitionStore();
    Write(*store);
    // Write reports no failure, so the result of the save rests on this call.
    return wbSaveDefinitionStore(*store, path);
}

// Clear waits until the file is known to exist, so a wrong path does not cost the user the present
// list.
bool wbCustomControlDefinitions::LoadFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    Clear();
    return AppendFile(path);
}

// False does not mean that nothing was added: Read runs whatever clean says, and the definitions
// it found stay in the list.
bool wbCustomControlDefinitions::AppendFile(const wxString& path)
{
    bool clean = true;
    std::unique_ptr<wxConfigBase> store = wbOpenDefinitionStore(path, &clean);
    return Read(*store, wbReadGroupHeaders(path)) && clean;
}
