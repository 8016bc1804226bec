// The application module's menus and commands: the menu bar of the main
// frame and of undocked frames, and the commands of projects, the document
// clipboard, settings and help.
#include "app/appmenus.h"

#include "app/currentmanager.h"
#include "app/app.h"
#include "app/appfolders.h"
#include "app/cmdline.h"
#include "app/appmenuids.h"
#include "app/appmodule.h"
#include "app/settings/generalsettingspage.h"
#include "app/buildandrun/processes.h"
#include "app/commands/openfiles.h"
#include "app/importers/xrcopen.h"
#include "widgets/about/aboutdialoghtmlwindow.h"
#include "widgets/about/htmlaboutdialog.h"
#include "widgets/htmlhelpenh.h"
#include "base/ui/menuaccelerators.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codeeditor/codeeditorctrl.h"
#include "custom/customcommands.h"
#include "editor/dialogview.h"
#include "editor/elementpropertyeditor.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "framework/settingsdialog.h"
#include "framework/panes/tabctrl.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "toolkit/elementdescriptions.h"

#include <wx/utils.h>
#include <wx/display.h>
#include <wx/aui/auibook.h>
#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/html/helpctrl.h>
#include <wx/html/htmlwin.h>
#include <wx/aui/framemanager.h>
#include <wx/stdpaths.h>
#include <wx/stockitem.h>
#include <wx/progdlg.h>
#include <wx/dcscreen.h>
#include <wx/sizer.h>
#include <wx/cshelp.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/accel.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/settings.h>

#include <vector>

namespace
{
// Not owned: nothing here deletes it. Null is allowed and makes wbFillToolsMenu work from an empty
// set of definitions, so whoever sets it should set it back to null before the object goes.
wbCustomCommandDefinitions* g_menuCustomCommands = nullptr;
// While this is set, wbShowHelp passes each request to it and opens no help window of its own. An
// empty one restores the normal help.
wbHelpShower g_helpShower;

// Which frames show a row of a menu table.
enum
{
    // Single bits, so that a row can be for both kinds of frame and FillMenu can test it with one
    // "&".
    kMainFrame = 1,
    kUndockedFrame = 2,
    kBothFrames = kMainFrame | kUndockedFrame
};

// One row of a menu: a separator when the id is wxID_SEPARATOR. The label
// and help are translated when the menu is made; the accelerator is not.
struct MenuRow
{
    int id;
    // Only marked for translation in the tables, which are filled before a locale is set up.
    // FillMenu looks the translation up, so menus made after a change of language show the new
    // one.
    const char* label;
    // An empty string means no key. It must not be null, because FillMenu and wbSetBuildKeys read
    // its first character.
    const char* accelerator;
    const char* help;
    int frames;
    wxItemKind kind;
};

#ifdef __WXGTK__
// GTK cannot bind Ctrl+Tab to a menu item: it moves the keyboard focus.
// The main frame takes the key itself (wbFrame::OnCharHook).
const char* const kSwitchWindowAccelerator = "";
#else
const char* const kSwitchWindowAccelerator = "Ctrl+Tab";
#endif

// A separator carries its own frames, so that leaving out the rows of one kind of frame does not
// leave two separators together or one at the edge of the menu.
#define wbSEPARATOR(frames) {wxID_SEPARATOR, "", "", "", frames, wxITEM_SEPARATOR}

// Most rows are for the main frame alone. For an undocked frame three remain: "Document
// Properties", a separator and "Close". The main frame ends with the same properties row and
// separator, followed by "Exit". "Close Project", "Save Project As" and other rows without a key
// may still get one from the toolkit's stock items; see StockKeyTaken.
const MenuRow kFileMenu[] = {
    {wxID_NEW, wxTRANSLATE("&New Project..."), "Ctrl+N", wxTRANSLATE("Creates a new project."), kMainFrame, wxITEM_NORMAL},
    {wxID_OPEN, wxTRANSLATE("&Open Project..."), "Ctrl+O", wxTRANSLATE("Opens an existing project."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wxID_CLOSE, wxTRANSLATE("&Close Project"), "", wxTRANSLATE("Closes the selected project."), kMainFrame, wxITEM_NORMAL},
    {pmID_CLOSE_ALL_PROJECTS, wxTRANSLATE("Close A&ll"), "", wxTRANSLATE("Closes all loaded projects."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wxID_SAVE, wxTRANSLATE("&Save Project"), "Ctrl+S", wxTRANSLATE("Saves the selected project."), kMainFrame, wxITEM_NORMAL},
    {wxID_SAVEAS, wxTRANSLATE("Save Project &As..."), "", wxTRANSLATE("Saves the project in a new location."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_IMPORT_XRC, wxTRANSLATE("&Import Dialog from XRC..."), "", wxTRANSLATE("Imports dialogs from an XRC file."), kMainFrame, wxITEM_NORMAL},
    {wbID_IMPORT_RC, wxTRANSLATE("Im&port Dialog from RC..."), "", wxTRANSLATE("Imports dialogs from a Windows RC file."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_EXPORT_XRC, wxTRANSLATE("Export X&RC..."), "", wxTRANSLATE("Exports the project to an XRC file."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_IMPORT_IMAGES, wxTRANSLATE("Import Ima&ges..."), "", wxTRANSLATE("Imports images."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_DOCUMENT_PROPERTIES, wxTRANSLATE("Document Proper&ties..."), "Alt+Enter", wxTRANSLATE("Shows properties for the selected document."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {pmID_CLOSE_WINDOW, wxTRANSLATE("&Close"), "Alt+X", wxTRANSLATE("Closes the window"), kUndockedFrame, wxITEM_NORMAL},
    {wxID_EXIT, wxTRANSLATE("E&xit"), "Alt+F4", wxTRANSLATE("Exits the program."), kMainFrame, wxITEM_NORMAL},
};

// All rows are for both kinds of frame, so an undocked frame gets the same Edit menu as the main
// one.
const MenuRow kEditMenu[] = {
    {wxID_UNDO, wxTRANSLATE("&Undo"), "Ctrl+Z", wxTRANSLATE("Undoes the last command."), kBothFrames, wxITEM_NORMAL},
    {wxID_REDO, wxTRANSLATE("&Redo"), "Ctrl+Y", wxTRANSLATE("Redoes the last command."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {pmID_DELETE_DOCUMENT, wxTRANSLATE("&Delete Document"), "Alt+Del", wxTRANSLATE("Deletes the selected document."), kBothFrames, wxITEM_NORMAL},
    {pmID_EDIT_TITLE, wxTRANSLATE("Edit &Title"), "", wxTRANSLATE("Edits the selected document's title."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wxID_CUT, wxTRANSLATE("Cu&t"), "Ctrl+X", wxTRANSLATE("Cuts selected data."), kBothFrames, wxITEM_NORMAL},
    {wxID_COPY, wxTRANSLATE("&Copy"), "Ctrl+C", wxTRANSLATE("Copies selected data to the clipboard."), kBothFrames, wxITEM_NORMAL},
    {wxID_PASTE, wxTRANSLATE("&Paste"), "Ctrl+V", wxTRANSLATE("Pastes data from the clipboard."), kBothFrames, wxITEM_NORMAL},
    {wbID_PASTE_PRESERVING_IDS, wxTRANSLATE("Paste Preserving &Identifiers"), "", wxTRANSLATE("Pastes elements without changing identifiers."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_PASTE_NEW_IMAGE, wxTRANSLATE("Paste &New Image"), "Shift+Ctrl+V", wxTRANSLATE("Pastes a new image document."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_FIND, wxTRANSLATE("&Find..."), "Ctrl+F", wxTRANSLATE("Finds a string in a source file."), kBothFrames, wxITEM_NORMAL},
    {wbID_REPLACE, wxTRANSLATE("&Replace..."), "Ctrl+R", wxTRANSLATE("Replaces one string with another in a source file."), kBothFrames, wxITEM_NORMAL},
    {wbID_GOTO_LINE, wxTRANSLATE("&Go To Line..."), "Ctrl+G", wxTRANSLATE("Goes to a particular line in the source file."), kBothFrames, wxITEM_NORMAL},
};

// These rows serve twice: AddMenus makes the Build menu from them, for the main frame only, and
// wbSetBuildKeys makes an accelerator table from their keys. A key changed here therefore changes
// in both places, but only for windows set up afterwards.
const MenuRow kBuildMenu[] = {
    {wbID_GENERATE_MAKEFILE, wxTRANSLATE("Generate &Makefile"), "", wxTRANSLATE("Regenerates the project makefile."), kMainFrame, wxITEM_NORMAL},
    {wbID_BUILD_PROJECT, wxTRANSLATE("&Build Project"), "F8", wxTRANSLATE("Builds the project using the selected configuration."), kMainFrame, wxITEM_NORMAL},
    {wbID_REBUILD_PROJECT, wxTRANSLATE("&Rebuild Project"), "Ctrl+F8", wxTRANSLATE("Cleans and then builds the project."), kMainFrame, wxITEM_NORMAL},
    {wbID_CLEAN_PROJECT, wxTRANSLATE("&Clean Project"), "", wxTRANSLATE("Cleans the project."), kMainFrame, wxITEM_NORMAL},
    {wbID_GO_TO_SOURCE_LINE, wxTRANSLATE("&Go To Source Line"), "Shift+Ctrl+G", wxTRANSLATE("Shows the source line for the error at the cursor."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_RUN_PROJECT, wxTRANSLATE("&Run Project"), "F9", wxTRANSLATE("Runs the project."), kMainFrame, wxITEM_NORMAL},
    {wbID_BUILD_AND_RUN_PROJECT, wxTRANSLATE("Build and R&un Project"), "Ctrl+F9", wxTRANSLATE("Builds and then runs the project."), kMainFrame, wxITEM_NORMAL},
    {wbID_DEBUG_PROJECT, wxTRANSLATE("&Debug Project"), "", wxTRANSLATE("Debugs the project using GDB."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_BUILD_WXWIDGETS, wxTRANSLATE("Build &wxWidgets"), "", wxTRANSLATE("Builds wxWidgets library for the selected configuration."), kMainFrame, wxITEM_NORMAL},
    {wbID_CLEAN_WXWIDGETS, wxTRANSLATE("Clean w&xWidgets"), "", wxTRANSLATE("Cleans wxWidgets for the selected configuration."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_STOP_CURRENT_TASK, wxTRANSLATE("Stop Current &Task"), "F12", wxTRANSLATE("Stops the current build task."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {wbID_CONFIGURATIONS, wxTRANSLATE("C&onfigurations..."), "", wxTRANSLATE("Shows the configuration editor."), kMainFrame, wxITEM_NORMAL},
};

// pmID_DOCK_WINDOW stands here twice, as "Dock Window" for undocked frames and "Undock Window" for
// the main one. No frame shows both, since the two rows have different frame bits. Ctrl+W belongs
// to "Close Document" here, which is why "Close Project" in the File menu must not take it from
// the toolkit.
const MenuRow kViewMenu[] = {
    {pmID_PREVIOUS_DOCUMENT, wxTRANSLATE("&Previous Document"), "Alt+Up", wxTRANSLATE("Goes to the previous document."), kBothFrames, wxITEM_NORMAL},
    {pmID_NEXT_DOCUMENT, wxTRANSLATE("&Next Document"), "Alt+Down", wxTRANSLATE("Goes to the next document."), kBothFrames, wxITEM_NORMAL},
    {pmID_DOCK_WINDOW, wxTRANSLATE("&Dock Window"), "", wxTRANSLATE("Closes the window and shows document in main window."), kUndockedFrame, wxITEM_NORMAL},
    {pmID_DOCK_WINDOW, wxTRANSLATE("&Undock Window"), "", wxTRANSLATE("Shows the document in a new window."), kMainFrame, wxITEM_NORMAL},
    {wbID_RESTORE_DEFAULT_LAYOUT, wxTRANSLATE("&Restore Default Layout"), "", wxTRANSLATE("Restores initial window layout."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kMainFrame),
    {pmID_MULTI_DOCUMENT_MODE, wxTRANSLATE("&Multi-Document Mode"), "", wxTRANSLATE("Toggles tabbed document display."), kMainFrame, wxITEM_CHECK},
    {pmID_CLOSE_DOCUMENT, wxTRANSLATE("&Close Document"), "Ctrl+W", wxTRANSLATE("Closes the document window."), kMainFrame, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_SHOW_DIALOG_EDITOR, wxTRANSLATE("&Dialog Editor"), "Alt+1", wxTRANSLATE("Shows the dialog editor window."), kBothFrames, wxITEM_NORMAL},
    {wbID_SHOW_HEADER_SOURCE, wxTRANSLATE("&Header Source"), "Alt+2", wxTRANSLATE("Shows the header source window."), kBothFrames, wxITEM_NORMAL},
    {wbID_SHOW_IMPLEMENTATION_SOURCE, wxTRANSLATE("&Implementation Source"), "Alt+3", wxTRANSLATE("Shows the implementation source window."), kBothFrames, wxITEM_NORMAL},
    {wbID_SHOW_XRC_SOURCE, wxTRANSLATE("&XRC Source"), "Alt+4", wxTRANSLATE("Shows the XRC source window."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_TOGGLE_STATUS_BAR, wxTRANSLATE("&Show Status Bar"), "", wxTRANSLATE("Shows or hides the status bar."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_TOOLBAR, wxTRANSLATE("Show &Toolbar"), "", wxTRANSLATE("Shows or hides the main toolbar."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_DESCRIPTION_WINDOW, wxTRANSLATE("Show Description &Window"), "", wxTRANSLATE("Toggles the description window."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_PROJECT_OUTLINE, wxTRANSLATE("Show Project &Outline Window"), "", wxTRANSLATE("Toggles the outline window."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_OUTPUT_WINDOW, wxTRANSLATE("Show Out&put Window"), "Shift+Ctrl+O", wxTRANSLATE("Toggles the output window."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_SHOW_SIZERS, wxTRANSLATE("Show Si&zers"), "Shift+Ctrl+Z", wxTRANSLATE("Shows or hides sizer boundaries."), kBothFrames, wxITEM_CHECK},
    {wbID_TOGGLE_FULL_SCREEN, wxTRANSLATE("Show &Full Screen"), "F11", wxTRANSLATE("Show the application full screen."), kBothFrames, wxITEM_CHECK},
    wbSEPARATOR(kBothFrames),
    {wbID_SWITCH_WINDOW, wxTRANSLATE("S&witch Window..."), kSwitchWindowAccelerator, wxTRANSLATE("Switch quickly between panes."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_SETTINGS, wxTRANSLATE("&Settings..."), "Ctrl+T", wxTRANSLATE("Shows the application and project settings."), kBothFrames, wxITEM_NORMAL},
    {wbID_CUSTOMISE_TOOLBARS, wxTRANSLATE("C&ustomise Toolbars..."), "", wxTRANSLATE("Shows the toolbar settings."), kBothFrames, wxITEM_NORMAL},
};

// "Help Contents" names no key. Where the toolkit's stock item has F1 the item keeps it, because
// no row of the five tables uses that key.
const MenuRow kHelpMenu[] = {
    {wxID_HELP, wxTRANSLATE("&Help Contents"), "", wxTRANSLATE("Shows the online help contents"), kBothFrames, wxITEM_NORMAL},
    {wxID_CONTEXT_HELP, wxTRANSLATE("&What's This?"), "", wxTRANSLATE("Clicks on a window to get a brief description"), kBothFrames, wxITEM_NORMAL},
    {wbID_SUPPORT, wxTRANSLATE("&Support"), "", wxTRANSLATE("Shows the Formwrighter support page."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_HELP_ON_CLASS, wxTRANSLATE("Help On &Class"), "F3", wxTRANSLATE("Shows the wxWidgets class reference for the currently edited element"), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wbID_WEB_SITE, wxTRANSLATE("&Go to the Formwrighter Web Site"), "", wxTRANSLATE("Shows the Formwrighter web site for more information and updates."), kBothFrames, wxITEM_NORMAL},
    {wbID_CHECK_FOR_UPDATES, wxTRANSLATE("Check for &Updates..."), "", wxTRANSLATE("Checks for a more recent version of Formwrighter."), kBothFrames, wxITEM_NORMAL},
    wbSEPARATOR(kBothFrames),
    {wxID_ABOUT, wxTRANSLATE("&About..."), "", wxTRANSLATE("Gives Formwrighter version information."), kBothFrames, wxITEM_NORMAL},
};

#undef wbSEPARATOR

template <size_t N>
bool NamesKey(const MenuRow (&rows)[N], const wxString& key)
{
    // The keys are compared as text, without regard to case but with regard to the order of the
    // modifiers: "shift+ctrl+s" matches "Shift+Ctrl+S", "Ctrl+Shift+S" does not. New rows should
    // therefore write Shift before Ctrl, as the tables and ToolkitStockKey do.
    for (const MenuRow& row : rows)
        if (row.accelerator && key.IsSameAs(wxString::FromUTF8(row.accelerator), false))
            return true;
    return false;
}

// The key GTK's stock item gives a standard identifier of the menus whose
// row names none (the toolkit's own table does not list them); null for
// none.
const char* ToolkitStockKey(int id)
{
#ifdef __WXGTK__
    // A standard identifier added to the tables without a key needs a case here if its stock item
    // has one. Without the case StockKeyTaken answers false, and the item is appended with
    // whatever key the toolkit gives it.
    switch (id)
    {
    case wxID_CLOSE: return "Ctrl+W";
    case wxID_SAVEAS: return "Shift+Ctrl+S";
    case wxID_HELP: return "F1";
    default: break;
    }
#else
    (void)id;
#endif
    return nullptr;
}

// Whether the toolkit's stock key for a standard identifier is the key of
// another of the menus' commands.
bool StockKeyTaken(int id)
{
    const char* stock = ToolkitStockKey(id);
    if (!stock)
        return false;
    // With GTK, wxID_CLOSE gives "Ctrl+W", which the View menu uses for "Close Document", so the
    // answer is true. wxID_SAVEAS gives "Shift+Ctrl+S", which no row names, so the answer is false
    // and the stock key may stay. All five tables are searched, whichever menu the item is for,
    // since a key works across the whole menu bar.
    const wxString key = wxString::FromUTF8(stock);
    return NamesKey(kFileMenu, key) || NamesKey(kEditMenu, key) || NamesKey(kBuildMenu, key) ||
           NamesKey(kViewMenu, key) || NamesKey(kHelpMenu, key);
}

// The rows of the table that the kind of frame shows, appended to the menu.
template <size_t N>
wxMenu* FillMenu(wxMenu* menu, const MenuRow (&rows)[N], int frame)
{
    // Rows are appended in table order. A row goes through wbAppendMenuItem only when its stock
    // key belongs to another command and it names no key itself; a key of its own already replaces
    // the stock one. The remaining rows are appended directly, and standard identifiers among them
    // can then keep their stock key.
    for (const MenuRow& row : rows)
    {
        if (!(row.frames & frame))
            continue;
        const wxString label = MakeMenuLabel(wxGetTranslation(row.label), row.accelerator);
        if (row.kind == wxITEM_SEPARATOR)
            menu->AppendSeparator();
        else if (StockKeyTaken(row.id) && !*row.accelerator)
            wbAppendMenuItem(menu, row.id, label, wxGetTranslation(row.help), row.kind);
        else
            menu->Append(row.id, label, wxGetTranslation(row.help), row.kind);
    }
    return menu;
}

pmProjectManager* Manager()
{
    // Null while there is no project manager, so callers check the result before they use it.
    return pmGetProjectManager();
}


// The paste of the Edit menu: under the selection, else before it, with
// the identifiers kept when asked.
void PasteOnSelection(bool keepIdentifiers)
{
    pmProjectManager* manager = Manager();
    pmDocument* parent = nullptr;
    pmDocument* before = nullptr;
    // Nothing is pasted when no place is found. OnUpdatePaste asks the same function, so the menu
    // item is enabled just when this test lets the paste through.
    if (!manager || !pmFindPastePlace(*manager, parent, before))
        return;
    // The flag belongs to the manager's shared document operations, not to this one paste. It is
    // put back afterwards, so that one "Paste Preserving Identifiers" does not change how later
    // pastes treat identifiers.
    const bool previous = manager->GetDocumentOperations().GetKeepClipboardFiles();
    manager->GetDocumentOperations().SetKeepClipboardFiles(keepIdentifiers);
    manager->PasteDocument(parent, before);
    manager->GetDocumentOperations().SetKeepClipboardFiles(previous);
}
}  // namespace

wxMenuItem* wbAppendMenuItem(wxMenu* menu, int id, const wxString& label, const wxString& help, wxItemKind kind)
{
    // An identifier that is not a stock one has no stock key to keep away, and a label with a tab
    // already names its key. Both are appended in the plain way.
    if (!wxIsStockID(id) || label.Contains(wxT("\t")))
        return menu->Append(id, label, help, kind);
    // The toolkit looks the stock key up by the identifier when it makes
    // the item; made under an identifier of no stock item, the item then
    // takes its own, which its events carry.
    const int unstocked = wxID_HIGHEST + 1;
    // The item must be appended before its identifier is set: appending it under the real one
    // would give it the stock key. Between the two calls the menu knows the item by the temporary
    // number, which is why every item made here is renamed at once.
    wxMenuItem* item = menu->Append(unstocked, label, help, kind);
    if (item)
        item->SetId(id);
    return item;
}

wbCustomCommandDefinitions* wbGetMenuCustomCommands()
{
    return g_menuCustomCommands;
}

void wbSetMenuCustomCommands(wbCustomCommandDefinitions* commands)
{
    // Only menus filled from now on use the new commands; Tools menus already made are not
    // touched.
    g_menuCustomCommands = commands;
}

bool wbRegisterProgramCommandNumbers()
{
    std::vector<int> custom;
    // The range takes in both ends. The custom commands are given as a range of numbers, so they
    // are listed by a loop instead of a list macro.
    for (int id = wbID_CUSTOM_CONTEXT_FIRST; id <= wbID_CUSTOM_EDIT_TOOLS; ++id)
        custom.push_back(id);
    // The numbers come from the command list macros; for the application that is the same
    // wbAPP_COMMANDS its enumeration is made from. A command added to that list is thus registered
    // without a change here. Each group has an owner name, passed along with its numbers.
    const struct
    {
        const wxChar* owner;
        std::vector<int> numbers;
    } lists[] = {
        {wxT("framework"), {pmFRAMEWORK_COMMANDS(pmCOMMAND_NUMBER)}},
        {wxT("editor"), {wbEDITOR_COMMANDS(pmCOMMAND_NUMBER)}},
        {wxT("application"), {wbAPP_COMMANDS(pmCOMMAND_NUMBER)}},
        {wxT("custom commands"), custom},
    };
    // A refused list does not stop the loop: the lists after it are still registered, and the
    // result is false if one or more were refused.
    bool claimed = true;
    for (const auto& list : lists)
        if (!wbRegisterCommandNumbers(list.owner, list.numbers))
            claimed = false;
    return claimed;
}

void wbSetBuildKeys(wxWindow* frame)
{
    if (!frame)
        return;
    // Gives a window the Build menu's keys without the menu itself, which undocked frames do not
    // have. Separators, rows without a key and keys that cannot be parsed are left out. With the
    // present table six entries remain: F8, Ctrl+F8, Shift+Ctrl+G, F9, Ctrl+F9 and F12.
    std::vector<wxAcceleratorEntry> keys;
    for (const MenuRow& row : kBuildMenu)
    {
        wxAcceleratorEntry key;
        if (row.kind != wxITEM_SEPARATOR && *row.accelerator &&
            key.FromString(wxString::FromUTF8(row.accelerator)))
        {
            // Parsing fills in the modifiers and the key but not the command. "Ctrl+F8" becomes
            // Ctrl, F8 and wbID_REBUILD_PROJECT, so pressing it sends the same command as the menu
            // item.
            key.Set(key.GetFlags(), key.GetKeyCode(), row.id);
            keys.push_back(key);
        }
    }
    // This replaces the accelerator table the window had, so keys set on it earlier are lost
    // unless they are in the new table too.
    if (!keys.empty())
        frame->SetAcceleratorTable(wxAcceleratorTable(int(keys.size()), keys.data()));
}

void wbFillToolsMenu(wxMenu* menu)
{
    if (wbCustomCommandDefinitions* commands = wbGetMenuCustomCommands())
    {
        commands->AppendToolsMenu(menu);
        return;
    }
    // Without registered commands an empty set fills the menu, so that the same code lays it out
    // in both cases. The set lives only for this call.
    wbCustomCommandDefinitions none;
    none.AppendToolsMenu(menu);
}

bool wbAppModule::AddMenus(wxMenuBar* menuBar, int frameKind)
{
    // A frame kind of 1 means an undocked frame; other values get the main frame's menus. The
    // menus are appended in the order they appear on the bar, and the bar owns them from then on.
    // Tools and Tasks are not made from the tables: their items come from the custom commands and
    // the element catalogue.
    const bool undocked = frameKind == 1;
    const int frame = undocked ? kUndockedFrame : kMainFrame;

    wxMenu* fileMenu = FillMenu(new wxMenu, kFileMenu, frame);
    // The recently used projects follow the main frame's File menu.
    pmProjectManager* manager = Manager();
    if (!undocked && manager)
    {
        // UseMenu makes the history keep this menu up to date when projects are opened later;
        // AddFilesToMenu puts in the entries it holds now. Both come after FillMenu, so that the
        // recent projects stand below "Exit".
        manager->GetFileHistory().UseMenu(fileMenu);
        manager->GetFileHistory().AddFilesToMenu(fileMenu);
    }
    menuBar->Append(fileMenu, _("&File"));
    menuBar->Append(FillMenu(new wxMenu, kEditMenu, frame), _("&Edit"));
    if (!undocked)
        menuBar->Append(FillMenu(new wxMenu, kBuildMenu, frame), _("&Build"));
    menuBar->Append(FillMenu(new wxMenu, kViewMenu, frame), _("&View"));

    auto* toolsMenu = new wxMenu;
    wbFillToolsMenu(toolsMenu);
    menuBar->Append(toolsMenu, _("&Tools"));

    auto* tasksMenu = new wxMenu;
    // Without a catalogue the Tasks menu is still added, but empty, so the menus after it keep
    // their places.
    if (wbElementDescriptions* catalogue = wbGetElementCatalogue())
        catalogue->AppendTasksMenu(tasksMenu);
    menuBar->Append(tasksMenu, _("T&asks"));

    menuBar->Append(FillMenu(new wxMenu, kHelpMenu, frame), _("&Help"));
    return true;
}

// --- the command table ---------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbAppModule, pmModule)
    EVT_MENU(wxID_ABOUT, wbAppModule::OnAbout)
    EVT_MENU(wxID_OPEN, wbAppModule::OnOpenProject)
    EVT_MENU(wxID_SAVE, wbAppModule::OnSaveProject)
    EVT_MENU(wbID_SETTINGS, wbAppModule::OnSettings)
    EVT_UPDATE_UI(wbID_SETTINGS, wbAppModule::OnUpdateSettings)
    EVT_MENU(wbID_WEB_SITE, wbAppModule::OnWebSite)
    EVT_MENU(wxID_CONTEXT_HELP, wbAppModule::OnWhatsThis)
    EVT_MENU(wxID_HELP, wbAppModule::OnHelpContents)
    EVT_MENU_RANGE(wxID_FILE1, wxID_FILE9, wbAppModule::OnRecentProject)
    EVT_MENU(wxID_COPY, wbAppModule::OnCopy)
    EVT_MENU(wxID_CUT, wbAppModule::OnCut)
    EVT_MENU(wxID_PASTE, wbAppModule::OnPaste)
    EVT_MENU(wbID_PASTE_PRESERVING_IDS, wbAppModule::OnPastePreservingIdentifiers)
    EVT_UPDATE_UI(wxID_COPY, wbAppModule::OnUpdateCopy)
    EVT_UPDATE_UI(wxID_CUT, wbAppModule::OnUpdateCut)
    EVT_UPDATE_UI(wxID_PASTE, wbAppModule::OnUpdatePaste)
    EVT_UPDATE_UI(wbID_PASTE_PRESERVING_IDS, wbAppModule::OnUpdatePaste)
    EVT_MENU(wxID_NEW, wbAppModule::OnNewProject)
    EVT_AUINOTEBOOK_ALLOW_DND(wxID_ANY, wbAppModule::OnNotebookAllowDnd)
    EVT_AUINOTEBOOK_PAGE_CLOSE(wxID_ANY, wbAppModule::OnNotebookPageClose)
wxEND_EVENT_TABLE()

void wbAppModule::OnAbout(wxCommandEvent&)
{
    wbShowAboutBox();
}

void wbAppModule::OnOpenProject(wxCommandEvent&)
{
    // wbFindApp gives null where there is no designer application, as in the tests. The commands
    // that need it then do nothing.
    if (wbApp* app = wbFindApp())
        app->ChooseAndOpenFile();
}

void wbAppModule::OnSaveProject(wxCommandEvent&)
{
    if (pmProjectManager* manager = Manager())
    {
        wxBusyCursor busy;
        manager->SaveAllProjects(true);
    }
}

void wbAppModule::OnSettings(wxCommandEvent&)
{
    ShowSettingsDialog(wxEmptyString, nullptr);
}

void wbAppModule::OnUpdateSettings(wxUpdateUIEvent& event)
{
    event.Enable(true);
}

void wbAppModule::OnWebSite(wxCommandEvent&)
{
    // Nothing is said when no browser starts.
    pmProjectManager* manager = Manager();
    if (manager && !manager->GetWebSiteURL().empty())
        GetLaunchHandler().OpenURL(manager->GetWebSiteURL());
}

void wbAppModule::OnWhatsThis(wxCommandEvent&)
{
    pmProjectManager* manager = Manager();
    wxWindow* window = manager ? manager->FindTopLevelFrame() : nullptr;
    // Falls back to the program's top window when the manager has no frame to offer.
    if (!window && wxTheApp)
        window = wxTheApp->GetTopWindow();
    // The constructor does the whole work: its second argument starts the help mode at once, and
    // it returns after the user has clicked on something or given up. The object needs no further
    // calls.
    wxContextHelp help(window, true);
}

void wbAppModule::OnHelpContents(wxCommandEvent&)
{
    wbShowHelp(wxEmptyString, nullptr);
}

void wbAppModule::OnRecentProject(wxCommandEvent& event)
{
    pmProjectManager* manager = Manager();
    wbApp* app = wbFindApp();
    if (!manager || !app)
        return;
    wxFileHistory& history = manager->GetFileHistory();
    // The menu items are numbered from wxID_FILE1, so wxID_FILE3 is the entry with index 2. The
    // range check catches a command for an entry the history no longer holds, such as index 2 with
    // two files left.
    const int index = event.GetId() - wxID_FILE1;
    if (index < 0 || index >= (int)history.GetCount())
        return;
    const wxString path = history.GetHistoryFile(index);
    // An XRC file's entry whose project is open already is refused as the
    // project itself is: opening it would write over that project's file.
    if (wbIsXRCPath(path) && manager->IsProjectOpen(wbProjectPathForFile(path, manager->GetProjectFileExtension())))
    {
        wbTellProjectInUse(manager->FindTopLevelFrame());
        return;
    }
    wxString error;
    // An empty error text means there is nothing to tell, so a failure without one passes in
    // silence.
    if (!app->OpenFile(path, error) && !error.empty())
        AskUser(error, wbAPP_NAME, wxOK | wxICON_ERROR, manager->FindTopLevelFrame());
}

void wbAppModule::OnCopy(wxCommandEvent&)
{
    pmDocument* selected = pmGetManagerSelection();
    if (selected && selected->CanCopy())
        selected->Copy();
}

void wbAppModule::OnCut(wxCommandEvent&)
{
    // A value still being typed is part of what is cut.
    auto* top = wxDynamicCast(pmGetManagerSelection(1), wbDialogDocument);
    auto* view = top ? wxDynamicCast(top->GetView(), wbDialogView) : nullptr;
    // Done before the selection is asked whether it can be cut and before it is copied; otherwise
    // the cut element would have the old property value. When the document is no dialog document,
    // or its view has no property editor, the cut goes straight ahead.
    if (view && view->GetPropertyEditor())
        view->GetPropertyEditor()->CommitEdit();
    pmDocument* selected = pmGetManagerSelection();
    if (selected && selected->CanCut())
        selected->Cut();
}

void wbAppModule::OnPaste(wxCommandEvent&)
{
    PasteOnSelection(false);
}

void wbAppModule::OnPastePreservingIdentifiers(wxCommandEvent&)
{
    PasteOnSelection(true);
}

void wbAppModule::OnUpdateCopy(wxUpdateUIEvent& event)
{
    pmDocument* selected = pmGetManagerSelection();
    event.Enable(selected && selected->CanCopy());
}

void wbAppModule::OnUpdateCut(wxUpdateUIEvent& event)
{
    pmDocument* selected = pmGetManagerSelection();
    event.Enable(selected && selected->CanCut());
}

void wbAppModule::OnUpdatePaste(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = Manager();
    pmDocument* parent = nullptr;
    pmDocument* before = nullptr;
    // The two places found are not used here; only whether there is one matters. The search is
    // repeated when the command runs, because the selection may have changed since.
    event.Enable(manager && pmFindPastePlace(*manager, parent, before));
}

void wbAppModule::OnNewProject(wxCommandEvent&)
{
    if (wbApp* app = wbFindApp())
        app->NewProject();
}

void wbAppModule::OnNotebookAllowDnd(wxAuiNotebookEvent& event)
{
    auto* source = wxDynamicCast(event.GetEventObject(), wxAuiNotebook);
    // A notebook with a single page refuses the drag, so that moving tabs cannot leave it empty.
    // The answer is given both ways, because the toolkit looks at the event to decide.
    if (source && source->GetPageCount() > 1)
        event.Allow();
    else
        event.Veto();
}

void wbAppModule::OnNotebookPageClose(wxAuiNotebookEvent& event)
{
    // A veto keeps the toolkit from removing and destroying the page itself. Documents are closed
    // through their own commands instead, such as pmID_CLOSE_DOCUMENT.
    event.Veto();
}

// --- the settings dialog's pages -----------------------------------------------

bool wbAppModule::AddSettingsPages(wxWindow* dialog, wxWindow* parent)
{
    // The dialog arrives as a plain window. One of another class gets no pages, and this still
    // counts as success.
    auto* settings = dynamic_cast<pmSettingsDialog*>(dialog);
    if (!settings)
        return true;
    wxString html = wxT("<HTML>");
    html += HtmlBodyTag(wxSYS_COLOUR_BTNFACE, wxSYS_COLOUR_WINDOWTEXT);
    html += wxT("<B>") + wxString(_("Formwrighter Settings")) + wxT("</B><HR><BR>");
    html += _("This is the Formwrighter settings dialog. Please click on an item to show specific settings.");
    html += wxT("\n</BODY></HTML>");
    // The introduction is registered under "/", the root, and not under a caption of its own. Its
    // colours are the system's button face and window text, so that it blends in with the dialog
    // around it.
    settings->AddHtmlPage(wxT("/"), html);
    settings->AddPage(_("General"), new wbGeneralSettingsPage(parent, wbGeneralSettingsPage::ID_GENERAL_PAGE));
    return true;
}

// --- help and the about box ----------------------------------------------------

void wbSetHelpShower(const wbHelpShower& shower)
{
    g_helpShower = shower;
}

namespace
{
const char* const kHelpBookName = "formwrighter.htb";
const char* const kBookshelfPane = "Bookshelf";

// The program's folder: the application's, or the running program's own
// where there is no designer application (the tests).
wxString HelpAppFolder()
{
    if (wbApp* app = wbFindApp())
        return app->GetAppDir();
    return wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
}

// A book's path as the settings give it: relative ones are under the
// program's folder.
wxString BookPath(const wxString& folder, const wxString& name)
{
    // With the folder "/opt/fw", "wx28/wx.htb" becomes "/opt/fw/wx28/wx.htb" and "docs/../a.htb"
    // becomes "/opt/fw/a.htb"; an absolute path is only tidied. The file need not exist: callers
    // that care test for it. An empty name gives the folder itself.
    wxFileName path(name);
    if (!path.IsAbsolute())
        path = wxFileName(folder + wxFILE_SEP_PATH + name);
    path.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return path.GetFullPath();
}

// The compiled manual the dialogs' help buttons open: a translated copy
// first.
wxString DialogHelpBook()
{
    if (wbApp* app = wbFindApp())
        return app->GetLocalizedAppFilePath(kHelpBookName);
    return HelpAppFolder() + wxFILE_SEP_PATH + kHelpBookName;
}
}  // namespace

bool wbShowHelp(const wxString& shownTopic, wxWindow* window)
{
    // Asked before anything else, so that a replacement works without an application, a module or
    // any book. It receives the topic untranslated.
    if (g_helpShower)
        return g_helpShower(shownTopic, window);
    // A translated book names its pages in its own language.
    wxString topic = shownTopic;
    wbApp* app = wbFindApp();
    // The book counts as translated when it lies outside the application folder, where the
    // untranslated one is. Both sides go through wxFileName so that a separator at the end of one
    // path does not make equal folders look different. An empty topic is not translated, as it
    // stands for the contents page.
    if (!topic.empty() && app && wxFileName(DialogHelpBook()).GetPath() != wxFileName(app->GetAppDir(), wxEmptyString).GetPath())
        topic = wxGetTranslation(topic);
    if (window)
    {
        // The dialog's own help: a modal help dialog over it, gone when it
        // closes. A missing book is reported by the controller.
        wxHtmlHelpControllerEnh help(wxHF_CONTENTS | wxHF_INDEX | wxHF_SEARCH | wxHF_FLAT_TOOLBAR | wxHF_DIALOG |
                                         wxHF_MODAL,
                                     window);
        help.Initialize(DialogHelpBook());
        help.SetParentWindow(window);
        // The dialog is modal, so these calls return after the user has closed it. That is what
        // allows the controller to be a local object.
        if (topic.empty())
            help.DisplayContents();
        else
            help.Display(topic);
        return true;
    }
    // Without a window the shared Bookshelf pane is used, which needs the module and a frame to
    // live in. False means that no help could be shown.
    wbAppModule* module = wbAppModule::Find();
    if (!module)
        return false;
    module->LoadHelpBooks();
    wxHtmlHelpControllerEnh* help = module->ShowBookshelf();
    if (!help)
        return false;
    if (topic.empty())
        help->DisplayContents();
    else
        help->Display(topic);
    return true;
}

wxHtmlHelpControllerEnh* wbAppModule::GetHelpController()
{
    if (!m_help)
    {
        // Made on first use and kept until OnExit, so that the pane, the loaded books and later
        // requests share one controller. Embedded means that it works in a window it is given and
        // opens no frame of its own.
        m_help.reset(new wxHtmlHelpControllerEnh(wxHF_EMBEDDED | wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR));
        // The Bookshelf window keeps its size, place and fonts in the
        // settings; they are written when the main frame closes.
        pmProjectManager* manager = Manager();
        if (wxConfigBase* config = manager ? manager->GetConfig() : nullptr)
            m_help->UseConfig(config, wbEMBEDDED_HELP_SETTINGS);
    }
    return m_help.get();
}

wxArrayString wbAppModule::FindHelpBooks()
{
    // The order of the result is the order in which the manuals are added to the Bookshelf: the
    // framework's manual, then the extra files in the order of the settings, then the books in the
    // program's folder, sorted by path. Paths named in the settings are checked for existence, and
    // missing ones are dropped without a message.
    const wxString folder = HelpAppFolder();
    wxArrayString books;
    if (pmProjectManager* manager = Manager())
    {
        wxString framework;
        if (manager->ReadConfigString(wxT("Files/FrameworkHelpFile"), framework) && !framework.empty())
        {
            wxString path = BookPath(folder, framework);
            // The fallback book is tried only when the setting names a file that is not there.
            // With an empty setting no framework manual is looked for here.
            if (!wxFileExists(path))
                path = BookPath(folder, wxT("wx28/wx.htb"));
            if (wxFileExists(path))
                books.Add(path);
        }
        wxString extra;
        if (manager->ReadConfigString(wxT("Files/ExtraHelpFiles"), extra))
        {
            // Empty pieces name the folder itself, which is no file.
            for (const wxString& piece : wxSplit(extra, wxT(','), wxT('\0')))
                for (const wxString& name : wxSplit(piece, wxT(';'), wxT('\0')))
                {
                    const wxString path = BookPath(folder, name);
                    if (wxFileExists(path))
                        books.Add(path);
                }
        }
    }
    wxArrayString own;
    // The flags leave out wxDIR_DIRS, so folders below this one are not searched. The folder is
    // tested first because the toolkit reports an error when it opens one that does not exist.
    if (wxDirExists(folder))
        wxDir::GetAllFiles(folder, &own, wxT("*.htb"), wxDIR_FILES | wxDIR_HIDDEN);
    // The order in which a folder lists its files is not fixed; sorting gives the manuals the same
    // order in each session.
    own.Sort();
    for (const wxString& book : own)
        books.Add(book);
    return books;
}

bool wbAppModule::LoadHelpBooks()
{
    // True is returned by the one call that did the loading, even if there were no books, and
    // false by those after it. Books installed or named in the settings later are therefore not
    // picked up in the same session.
    if (m_booksLoaded)
        return false;
    // Set before the work begins, because the progress dialog can handle events while it updates,
    // and a second request for help arriving then must not load the books again.
    m_booksLoaded = true;
    const wxArrayString books = FindHelpBooks();
    if (books.empty())
        return true;
    wxHtmlHelpControllerEnh* help = GetHelpController();
    wxProgressDialog progress(_("Loading Manuals"), _("Please wait, loading manuals..."), int(books.size()),
                              nullptr, wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    // The dialog is updated before each book, so its text names the one being loaded. With three
    // books the values are 0, 1 and 2 and the texts count from "1 of 3" to "3 of 3"; the dialog
    // goes when this method returns.
    for (size_t i = 0; i < books.size(); ++i)
    {
        progress.Update(int(i), wxString::Format(_("Please wait, loading %s (%d of %d)..."),
                                                 wxFileName(books[i]).GetFullName(), int(i + 1), int(books.size())));
        // False keeps the controller from showing a wait message of its own over the progress
        // dialog.
        help->AddBook(wxFileName(books[i]), false);
        ++m_booksAdded;
    }
    return true;
}

wxHtmlHelpControllerEnh* wbAppModule::AddBookshelf()
{
    pmProjectManager* manager = Manager();
    // The pane is a child of the frame whose panes the manager lays out.
    wxWindow* frame = manager ? manager->GetLayout().GetAuiManager().GetManagedWindow() : nullptr;
    // Without a manager, or before its layout manages a frame, there is nowhere to put the pane.
    // Null tells the caller so, and no controller is made for nothing.
    if (!frame)
        return nullptr;
    wxHtmlHelpControllerEnh* help = GetHelpController();
    wxAuiManager& aui = manager->GetLayout().GetAuiManager();
    // The pane is added once and found by name after that, so this method can be called again at
    // no cost. It is added hidden and the layout is not updated here; ShowBookshelf does that.
    if (!aui.GetPane(kBookshelfPane).IsOk())
    {
        auto* window = new wxHtmlHelpWindowEnh;
        // The window is tied to the controller before it is created, which is the order the
        // toolkit's embedded help uses, so the two are already linked when its controls are built.
        help->SetHelpWindow(window);
        window->Create(frame, wxID_ANY, wxDefaultPosition, wxSize(600, 100), wxTAB_TRAVERSAL | wxNO_BORDER,
                       wxHF_DEFAULT_STYLE | wxHF_FLAT_TOOLBAR | wxHF_EMBEDDED);
        // The name is the key for GetPane and for saved layouts and is not translated; the caption
        // is what the user sees and is. The pane has to be known before a saved layout is loaded,
        // because the toolkit applies a layout only to panes that have already been added.
        aui.AddPane(window, wxAuiPaneInfo()
                                .Name(kBookshelfPane)
                                .Caption(_("Bookshelf"))
                                .Right()
                                .MaximizeButton()
                                .MinimizeButton()
                                .PinButton()
                                .BestSize(550, 100)
                                .MinSize(200, 100)
                                .FloatingSize(500, 600)
                                .Hide());
    }
    return help;
}

wxHtmlHelpControllerEnh* wbAppModule::ShowBookshelf()
{
    wxHtmlHelpControllerEnh* help = AddBookshelf();
    if (!help)
        return nullptr;
    // Manager() needs no test here: AddBookshelf returns a controller only when there is a manager
    // with a managed frame.
    wxAuiManager& aui = Manager()->GetLayout().GetAuiManager();
    wxAuiPaneInfo& pane = aui.GetPane(kBookshelfPane);
    // Docked beside a client area narrower than twice its own width, the
    // Bookshelf and the editor would share too little room for either to be
    // used (a small display): it comes floating over the window instead,
    // within the display.
    wxWindow* area = Manager()->GetMainClientArea();
    // With the best width of 550 set by AddBookshelf the limit is 1100: a client area of 1000
    // makes the pane float, one of 1200 leaves it docked. A pane that is already shown or already
    // floating stays as the user has it.
    if (!pane.IsShown() && pane.IsDocked() && area && area->GetSize().x < 2 * pane.best_size.x)
    {
        const wxRect display = wxDisplay(area).GetClientArea();
        wxSize size = pane.floating_size;
        // The size is cut down to the display and the pane is then centred on it. On a display of
        // 1024 by 600 at the origin, a floating size of 500 by 600 fits as it is and is placed at
        // x (1024 - 500) / 2 = 262 and y 0. The display's own origin is added for screens that do
        // not start at 0.
        size.DecTo(display.GetSize());
        pane.Float().FloatingSize(size).FloatingPosition(
            wxPoint(display.x + (display.width - size.x) / 2, display.y + (display.height - size.y) / 2));
    }
    pane.Show();
    aui.Update();
    return help;
}

bool wbAppModule::ApplySavedLayout(wxConfigBase& config)
{
    pmProjectManager* manager = Manager();
    // False means that no saved layout was applied, because there is no manager, nothing usable
    // was saved or the toolkit refused it; the caller can then keep the layout it has.
    const wxString saved = wbReadUsablePerspective(config);
    if (!manager || saved.empty())
        return false;
    wxAuiManager& panes = manager->GetLayout().GetAuiManager();
    // The panes keep this session's captions, in this session's language.
    wxAuiPaneInfoArray& all = panes.GetAllPanes();
    // Copied before loading, because a saved layout contains the captions of the session that
    // wrote it and loading overwrites those in the panes.
    wxArrayString captions;
    for (size_t i = 0; i < all.size(); ++i)
        captions.Add(all[i].caption);
    // False puts off the redraw until the captions are back, so that the old ones do not flash up
    // and the frame is laid out once.
    if (!panes.LoadPerspective(saved, false))
        return false;
    // Captions are matched to panes by position, which relies on loading neither adding panes nor
    // changing their order.
    for (size_t i = 0; i < all.size() && i < captions.size(); ++i)
        all[i].Caption(captions[i]);
    panes.Update();
    // A Bookshelf left open shows its manuals, not an empty window.
    if (panes.GetPane(kBookshelfPane).IsShown())
    {
        // The books are read at this point only if the pane is open; otherwise the first request
        // for help pays for loading them.
        LoadHelpBooks();
        GetHelpController()->DisplayContents();
    }
    return true;
}

bool wbAppModule::OnExit()
{
    // The Bookshelf pane's window tells its controller when it goes, so it
    // goes first, out of the frame's layout.
    if (m_help && m_help->GetHelpWindow())
    {
        wxWindow* window = m_help->GetHelpWindow();
        // Detaching makes the layout forget the window without destroying it. If it were deleted
        // first, the layout would be left with a pointer to a window that is gone.
        if (pmProjectManager* manager = Manager())
            manager->GetLayout().GetAuiManager().DetachPane(window);
        delete window;
    }
    // The settings may go before the controller: it must not write there
    // on its way out.
    if (m_help)
        m_help->UseConfig(nullptr);
    // The controller goes last, after its window and its link to the settings, since both of those
    // steps still use it.
    m_help.reset();
    return true;
}

wxString wbFillAboutPage(wxString page)
{
    // The number is shown with two decimals and a final 0, so 1.5 would appear as "1.50.0
    // (Unicode)". This does not disturb "$WXVERSION$" further down: in that text no "$" stands
    // directly before "VERSION".
    page.Replace(wxT("$VERSION$"), wxString::Format(wxT("%.2f.%d"), wbVERSION_NUMBER, 0) + wxT(" (Unicode)"));
    // The day this source file was compiled, which can be earlier than the day the program was
    // linked.
    page.Replace(wxT("$DATE$"), wxT(__DATE__));
    // The toolkit the program runs with, which a bug report needs.
    page.Replace(wxT("$WXVERSION$"), wxGetLibraryVersionInfo().GetVersionString());
    return page;
}

wxString wbMakeAboutPage()
{
    wxString page;
    wbApp* app = wbFindApp();
    if (app)
        app->GetResources().LoadText(page, wxT("about.htm"));
    // The page is missing when there is no application or its resources do not have it. The
    // replacement takes the same path as the real page, so it gets the system colours too.
    if (page.empty())
        page = wxT("<html><head><title>Warning</title></head><body><P>Sorry, could not find resource "
                   "for About dialog<P></body></html>");
    page = wbFillAboutPage(page);
    // Pictures inside the resource archive are named by the archive's full
    // address, so that they are found whatever the current folder is.
    if (app)
    {
        const wxString archiveURL = app->GetResources().GetArchiveURL();
        for (const wxChar* quote : {wxT("\""), wxT("'")})
        {
            // Both kinds of quotation mark are tried because HTML allows either. Only the
            // archive's name is exchanged, and what follows it in the reference stays. The match
            // is literal: an image with another attribute before src, or with capitals in the tag,
            // is left alone.
            const wxString reference = wxString(wxT("<img src=")) + quote;
            page.Replace(reference + wxT("formwrighter.bin"), reference + archiveURL);
        }
    }
    // This needs a plain "<body>" in lower case; a page whose body tag has attributes keeps its
    // own colours.
    page.Replace(wxT("<body>"), HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT));
    return page;
}

wxSize wbAboutBoxSize(int dotsPerInch)
{
    // The size at 96 dots per inch, used as it is for that resolution and for a resolution that is
    // zero or negative.
    wxSize size(420, 340);
    if (dotsPerInch > 0 && dotsPerInch != 96)
    {
        // The box grows a little less than the resolution does. At 144 the scale is 1.5 * 0.95 =
        // 1.425, which gives 598 by 484 after the fractions are cut off.
        const double scale = double(dotsPerInch) / 96.0 * 0.95;
        size.Set(int(size.x * scale), int(size.y * scale));
    }
    return size;
}

void wbShowAboutBox()
{
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    const wxSize size = wbAboutBoxSize(wxScreenDC().GetPPI().x);
    const wxString page = wbMakeAboutPage();
    wxHtmlAboutDialog dialog(page, _("About Formwrighter"), parent, size, wxID_ANY, wxDefaultPosition,
                             wxDefaultSize, wxDEFAULT_DIALOG_STYLE);
    // The page's own pictures are found beside it in the archive: the HTML
    // window reads relative names from there, and the process's current
    // folder is left alone.
    wbApp* app = wbFindApp();
    if (app && dialog.GetHtmlWindow())
    {
        // Given the place of the page, the file system takes the part before its name as the base
        // for relative names. This has to come before SetPage, which reads the pictures while it
        // lays out the page.
        dialog.GetHtmlWindow()->GetParser()->GetFS()->ChangePathTo(
            app->GetResources().GetResourceLocation(wxT("about.htm")));
        // Set a second time, although the dialog was given the page when it was made: names read
        // then had no base folder yet.
        dialog.GetHtmlWindow()->SetPage(page);
    }
    dialog.ShowModal();
}
