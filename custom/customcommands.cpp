/*
 * Keeps the user's commands in a config store, one group per command, and builds menu items from
 * them. Loading fills the list from the groups, and saving checks the names, writes a new store
 * and then puts it on disk. Menu items carry no link to their command: building a menu numbers the
 * commands bound to an event in list order, and a lookup repeats that count. The list must
 * therefore stay unchanged between building a menu and looking up one of its identifiers.
 */
#include "custom/customcommands.h"

#include "custom/definitionstore.h"

#include <wx/confbase.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/tokenzr.h>

namespace
{
// With the key missing, value stays as the caller set it, so callers preset it with their default.
void ReadNumber(wxConfigBase& store, const wxString& key, long& value)
{
    wxString text;
    if (store.Read(key, &text))
        text.ToLong(&value);
}

// Passes the flag through a number that starts from its present state. Without the key, a flag
// that is true becomes 1 and comes back true. Any number other than 0 reads as true.
void ReadFlag(wxConfigBase& store, const wxString& key, bool& value)
{
    long number = value ? 1 : 0;
    ReadNumber(store, key, number);
    value = number != 0;
}
}  // namespace

// The events are compared as arrays, so the same events in another order make two definitions
// unequal.
bool wbCustomCommandDefinition::operator==(const wbCustomCommandDefinition& other) const
{
    return m_name == other.m_name && m_description == other.m_description &&
           m_events == other.m_events && m_command == other.m_command &&
           m_arguments == other.m_arguments && m_workingDir == other.m_workingDir &&
           m_isGUI == other.m_isGUI && m_showOutput == other.m_showOutput &&
           m_synchronous == other.m_synchronous && m_timeOut == other.m_timeOut;
}

// Titles and descriptions are translated, but the event name is the fixed text that definitions
// store and HasEvent compares. It must not be translated, or saved commands would lose their
// events.
void wbCustomCommandEvents::DefineStandardEvents()
{
    Add(new wbCustomCommandEvent(_("Tools menu command clicked"), wbCUSTOM_EVENT_TOOLS_MENU,
                                 _("Called when the user clicks on the command from the Tools menu.")));
    Add(new wbCustomCommandEvent(
        _("File context menu command clicked"), wbCUSTOM_EVENT_FILE_CONTEXT_MENU,
        _("Called when the user clicks on the command from the context menu associated with a "
          "standalone source file (not a dialog or other element).")));
    Add(new wbCustomCommandEvent(
        _("Element context menu command clicked"), wbCUSTOM_EVENT_ELEMENT_CONTEXT_MENU,
        _("Called when the user clicks on the command from the context menu associated with a "
          "dialog or other element (not a standalone source file).")));
    Add(new wbCustomCommandEvent(_("Write to read-only file"), wbCUSTOM_EVENT_WRITE_TO_READONLY,
                                 _("Called when Formwrighter needs to write to a read-only source file.")));
    Add(new wbCustomCommandEvent(_("Before project load"), wbCUSTOM_EVENT_BEFORE_PROJECT_LOAD,
                                 _("Called just before a project is loaded.")));
    Add(new wbCustomCommandEvent(_("After project load"), wbCUSTOM_EVENT_AFTER_PROJECT_LOAD,
                                 _("Called just after a project is loaded.")));
    Add(new wbCustomCommandEvent(_("Before project save"), wbCUSTOM_EVENT_BEFORE_PROJECT_SAVE,
                                 _("Called just before a project is saved.")));
    Add(new wbCustomCommandEvent(_("After project save"), wbCUSTOM_EVENT_AFTER_PROJECT_SAVE,
                                 _("Called just after a project is saved.")));
}

// Adds to whatever the array already holds, and the result looks at the whole array.
bool wbCustomCommandDefinitions::GetNames(wxArrayString& names) const
{
    for (const auto& definition : *this)
        names.Add(definition->m_name);
    return !names.empty();
}

// Each name is used as a group path, so SaveFile has the names checked before it calls this.
bool wbCustomCommandDefinitions::Write(wxConfigBase& store) const
{
    store.SetPath(wxT("/"));
    for (const auto& definition : *this)
    {
        store.SetPath(wxT("/") + definition->m_name);
        store.Write(wxT("Description"), definition->m_description);
        wxString events;
        // The comma goes before each event but the first: "tools-menu" and "after-project-save"
        // become "tools-menu,after-project-save". Read splits at the same comma, so an event name
        // cannot contain one.
        for (size_t i = 0; i < definition->m_events.size(); ++i)
            events += (i ? wxT(",") : wxT("")) + definition->m_events[i];
        store.Write(wxT("Events"), events);
        store.Write(wxT("Command"), definition->m_command);
        store.Write(wxT("Arguments"), definition->m_arguments);
        store.Write(wxT("WorkingDir"), definition->m_workingDir);
        store.Write(wxT("IsGUI"), wxString(definition->m_isGUI ? wxT("1") : wxT("0")));
        store.Write(wxT("IsSynchronous"), wxString(definition->m_synchronous ? wxT("1") : wxT("0")));
        store.Write(wxT("AutoShowOutputWindow"), wxString(definition->m_showOutput ? wxT("1") : wxT("0")));
        store.Write(wxT("TimeOut"), wxString::Format(wxT("%d"), definition->m_timeOut));
        // The loop itself uses absolute paths; this leaves the store at its root for the caller.
        store.SetPath(wxT("/"));
    }
    return true;
}

// Keys that are missing leave the values of a new definition in place, for example synchronous and
// a time-out of 100.
bool wbCustomCommandDefinitions::Read(wxConfigBase& store, const wxArrayString& headers)
{
    // Must come before the reads: a command that contains $HOME has to arrive as that text, not as
    // the variable's value at load time.
    store.SetExpandEnvVars(false);
    store.SetPath(wxT("/"));
    for (const wxString& name : wbOrderedGroups(store, headers))
    {
        auto* definition = new wbCustomCommandDefinition(name);
        Add(definition);
        store.SetPath(wxT("/") + name);
        store.Read(wxT("Description"), &definition->m_description);
        wxString events;
        if (store.Read(wxT("Events"), &events))
        {
            wxStringTokenizer tokens(events, wxT(","));
            while (tokens.HasMoreTokens())
                definition->m_events.Add(tokens.GetNextToken());
        }
        store.Read(wxT("Command"), &definition->m_command);
        store.Read(wxT("Arguments"), &definition->m_arguments);
        store.Read(wxT("WorkingDir"), &definition->m_workingDir);
        ReadFlag(store, wxT("IsGUI"), definition->m_isGUI);
        ReadFlag(store, wxT("IsSynchronous"), definition->m_synchronous);
        ReadFlag(store, wxT("AutoShowOutputWindow"), definition->m_showOutput);
        // ReadNumber needs a long, so the int default travels through a local one.
        long timeOut = definition->m_timeOut;
        ReadNumber(store, wxT("TimeOut"), timeOut);
        definition->m_timeOut = (int)timeOut;
        store.SetPath(wxT("/"));
    }
    return true;
}

// The file is looked for before Clear, as the other order would empty the list for a missing file.
// False can also come from AppendFile, and then the old list is already gone.
bool wbCustomCommandDefinitions::LoadFile(const wxString& path)
{
    if (!wxFileName::FileExists(path))
        return false;
    Clear();
    return AppendFile(path);
}

bool wbCustomCommandDefinitions::AppendFile(const wxString& path)
{
    bool clean = true;
    std::unique_ptr<wxConfigBase> store = wbOpenDefinitionStore(path, &clean);
    // Read stands left of && so that it runs even when clean is false: the definitions that could
    // be read are kept, and the result still reports the trouble.
    return Read(*store, wbReadGroupHeaders(path)) && clean;
}

bool wbCustomCommandDefinitions::CheckNames(wxString& problem) const
{
    return wbCheckStoreNames(Names(), _("custom command"), problem);
}

bool wbCustomCommandDefinitions::SaveFile(const wxString& path) const
{
    wxString problem;
    // Refused names end the save before a store exists, so the file on disk is not touched.
    if (!CheckNames(problem))
    {
        wxLogError(_("Could not save the custom commands to %s. %s"), path, problem);
        return false;
    }
    std::unique_ptr<wxFileConfig> store = wbNewDefinitionStore();
    Write(*store);
    return wbSaveDefinitionStore(*store, path);
}

// The range 1951 to 1998 has room for 48 commands. If the first and third definitions are bound to
// the menu and the second is not, they get 1951 and 1952.
bool wbCustomCommandDefinitions::AppendToolsMenu(wxMenu* menu) const
{
    // Destroying an item moves the next one to position 0, so the loop runs until the menu is
    // empty. Without it, a second call would double the items.
    while (menu->GetMenuItemCount() > 0)
        menu->Destroy(menu->FindItemByPosition(0));
    int id = wbID_CUSTOM_TOOLS_FIRST;
    for (const auto& definition : *this)
    {
        // Commands beyond the identifiers of the range get no item.
        if (!definition->HasEvent(wbCUSTOM_EVENT_TOOLS_MENU) || id > wbID_CUSTOM_TOOLS_LAST)
            continue;
        // The identifier advances only for items really added, which keeps the numbering free of
        // gaps, as FindToolsMenuDefinition expects.
        menu->Append(id++, definition->m_name, definition->m_description);
    }
    if (id > wbID_CUSTOM_TOOLS_FIRST)
        menu->AppendSeparator();
    menu->Append(wbID_CUSTOM_EDIT_TOOLS, _("&Edit Tools..."), _("Shows the custom command editor."));
    return true;
}

// Shifts the identifier into the context range so that one search serves both menus: 1952 becomes
// 1902, the second command bound to the Tools menu.
wbCustomCommandDefinition* wbCustomCommandDefinitions::FindToolsMenuDefinition(int id) const
{
    return FindContextMenuDefinition(wbCUSTOM_EVENT_TOOLS_MENU, id - wbID_CUSTOM_TOOLS_FIRST +
                                                                   wbID_CUSTOM_CONTEXT_FIRST);
}

wbCustomCommandDefinition* wbCustomCommandDefinitions::FindContextMenuDefinition(const wxString& event,
                                                                                 int id) const
{
    int next = wbID_CUSTOM_CONTEXT_FIRST;
    for (const auto& definition : *this)
        if (definition->HasEvent(event) && next++ == id)
            return definition.get();
    return nullptr;
}

// Items go after those already in the menu, 50 at most (1901 to 1950). Menus of different events
// reuse the same identifiers, so FindContextMenuDefinition needs the event the menu was built for.
bool wbCustomCommandDefinitions::AppendContextMenu(wxMenu* menu, const wxString& event) const
{
    int id = wbID_CUSTOM_CONTEXT_FIRST;
    for (const auto& definition : *this)
        if (definition->HasEvent(event) && id <= wbID_CUSTOM_CONTEXT_LAST)
            menu->Append(id++, definition->m_name, wxEmptyString);
    if (id == wbID_CUSTOM_CONTEXT_FIRST)
        return false;
    menu->AppendSeparator();
    return true;
}
