// The element classes the program can make by name: the names a project
// file stores for its elements, and the classes the catalogue's kinds
// name. Each element group registers its classes in one function (see
// elements/elementgroups.h); a name nobody registered makes nothing, and the
// callers keep such an element's stored values as they are.
#pragma once

#include <wx/arrstr.h>
#include <wx/debug.h>
#include <wx/object.h>
#include <wx/string.h>

#include <cstdint>
#include <vector>

#include "framework/commandids.h"

class wbProxy;
class wbElementDescriptions;
class wbXRCImporter;
class wxXmlNode;

typedef wbProxy* (*wbElementFactory)();

// Registers a factory under a class name; registering a name again
// replaces its factory.
void wbRegisterElementClass(const wxString& className, wbElementFactory factory);

// Registers an element class under its own class name, the name its
// elements are stored under.
template <class T>
void wbRegisterElementClass()
{
    wbRegisterElementClass(wxCLASSINFO(T)->GetClassName(), []() -> wbProxy* { return new T; });
}

// What sets kinds of one element class apart right after creation.
enum wbKindPreset
{
    wbPRESET_NONE,
    wbPRESET_HORIZONTAL,         // sizer orientation
    wbPRESET_VERTICAL,
    wbPRESET_SINGLE_LINE,        // text control
    wbPRESET_MULTILINE,
    wbPRESET_HORIZONTAL_LINE,    // static line, aligned by its parent
    wbPRESET_VERTICAL_LINE
};

// Where a kind may be made, and which class it takes inside an AUI toolbar
// or a menu.
enum wbKindParentRule
{
    wbPARENT_ANY,
    wbPARENT_TOOLBAR,            // fails outside a toolbar
    wbPARENT_TOOLBAR_DOCUMENT,   // the same, and needs the application's target document
    wbPARENT_AUI_ALTERNATIVE,    // the alternative class inside an AUI toolbar
    wbPARENT_MENU_ALTERNATIVE,   // the alternative class under a menu or item
    wbPARENT_NEW_DOCUMENT        // a top-level element, made with a document of its own
};

// The Element menu's submenus that kinds take a place in, by the id of the
// submenu's own item, which no kind may take (a list, as the commands are
// declared: framework/commandids.h); the top rows are the Element menu's
// own, where the kinds that start a design of their own stand (and the main
// tool bar's popup of top-level elements shows them).
#define wbELEMENT_SUBMENUS(X)                                                            \
    X(wbELEMENT_SUBMENU_SIZERS, 1376)                                                    \
    X(wbELEMENT_SUBMENU_STATIC, 1377)                                                    \
    X(wbELEMENT_SUBMENU_CONTAINERS, 1378)                                                \
    X(wbELEMENT_SUBMENU_PICKERS, 1380)                                                   \
    X(wbELEMENT_SUBMENU_BOOKS, 1381)                                                     \
    X(wbELEMENT_SUBMENU_ADVANCED, 1382)                                                  \
    X(wbELEMENT_SUBMENU_BUTTONS, 1393)                                                   \
    X(wbELEMENT_SUBMENU_TEXT, 1394)                                                      \
    X(wbELEMENT_SUBMENU_LISTS, 1395)                                                     \
    X(wbELEMENT_SUBMENU_RANGE, 1396)                                                     \
    X(wbELEMENT_SUBMENU_TOOLBAR, 1617)                                                   \
    X(wbELEMENT_SUBMENU_MENUBAR, 1624)

enum wbElementSubmenu
{
    wbELEMENT_SUBMENU_NONE = 0,
    wbELEMENT_MENU_TOP_ROWS = 1,
    wbELEMENT_SUBMENUS(pmCOMMAND_ENUMERATOR)
};

// Sets what tells a kind apart from the other kinds of its class on a
// new element; the parent is where it goes (null when none).
typedef void (*wbKindPresetHook)(wbProxy* element, wbProxy* parent, wbKindPreset preset);
// The base classes a new design of the kind may take, given the catalogue.
typedef wxArrayString (*wbBaseClassHook)(const wbElementDescriptions& catalogue);
// A test on the element a command would put the kind into (the anchor:
// null when there is none).
typedef bool (*wbKindAnchorTest)(wbProxy* anchor);

// How a command of its own puts a kind into the selected design: into
// the selected element's document or, while inside a tool bar, into the
// tool bar's; when it acts, and when it is offered.
struct wbKindInsertion
{
    bool intoToolBar = false;
    wbKindAnchorTest runsWhen = nullptr;
    wbKindAnchorTest enabledWhen = nullptr;
};

// Fills an element from the XRC object it was made for: the tags of its
// class (the importer's shared readers do the common steps).
typedef void (*wbXRCReader)(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

// What a class's elements are read from in an XRC file.
enum wbXRCReadingFlags
{
    wbXRC_TOP_LEVEL = 1,          // a resource of its own, made with a document
    wbXRC_DIALOG_UNITS = 2,       // (top level) its document takes the import's unit
    wbXRC_FIT_TO_CONTENT = 4,     // "Fit to content" from its sizer and size once read
    wbXRC_READS_CHILDREN = 8,     // its reader makes the children itself
    wbXRC_ANY_CLASS = 16,         // also the element of classes no kind reads
    wbXRC_CUSTOM_CONTROL = 32,    // the element of a custom control's class
    wbXRC_CUSTOM_BOOK = 64        // the element of a custom book's class
};

// The XRC classes a class reads (the one it writes first, then the other
// names the toolkit's loader takes for it, separated by "|"), or a test of
// the class name, with the reader of their tags; under a parent of the
// traits only when those are given.
struct wbXRCReading
{
    const char* m_classes = "";
    bool (*m_accepts)(const wxString& xrcClass) = nullptr;
    wbXRCReader m_reader = nullptr;
    int m_flags = 0;
    std::uint64_t m_parentTraits = 0;
    // The class that declared the reading, set when it is registered.
    wxString m_elementClass;

    bool IsDeclared() const { return *m_classes || m_accepts || m_flags; }
    bool Reads(const wxString& xrcClass) const;
};

// A kind's row in the Element menu: the submenu, the rank there, whether a
// separator comes before it, and its texts (marked for translation).
struct wbKindMenuEntry
{
    wbElementSubmenu submenu = wbELEMENT_SUBMENU_NONE;
    int rank = 0;
    bool separatorBefore = false;
    // The row's label, when it is not "Add " and the kind's name: the
    // Element menu and the popup of top-level elements name the kind alike,
    // unless the popup has a shorter label of its own.
    const char* label = "";
    const char* help = "";
    // The popup's label, when it is not the menu's.
    const char* popupLabel = "";
};

// What a new design of the kind starts from: the base classes it offers
// (separated by '|', or a hook that lists them), the caption of the dialog
// that asks for its details (marked for translation), and whether its
// top-level element is of the class that declares the kind.
struct wbKindNewDesign
{
    const char* baseClasses = "";
    wbBaseClassHook baseClassHook = nullptr;
    const char* caption = "";
    bool ofItsClass = false;
};

// How a new element of the kind is made and put in: where it may be made
// and the class it takes inside an AUI toolbar or a menu, what sets it
// apart after creation and the class's own way of setting that, and the
// command of its own that inserts it.
struct wbKindCreation
{
    wbKindParentRule parentRule = wbPARENT_ANY;
    const char* alternativeClass = "";
    wbKindPreset preset = wbPRESET_NONE;
    wbKindPresetHook presetHook = nullptr;
    wbKindInsertion insertion;
};

// One kind of element the designer offers, as its class declares it: the
// identifier that stands for it in commands and files, its place and texts
// in the catalogue and how a new element of the kind is made. A class may
// declare several kinds (a horizontal and a vertical box sizer); a kind
// without a category is made by its identifier but not offered on the
// palette. Texts are plain UTF-8; the description is marked for
// translation and translated when the catalogue shows it.
class wbElementKind
{
public:
    wbElementKind(int id, const char* category, int paletteRank, const char* name)
        : m_id(id), m_category(category), m_paletteRank(paletteRank), m_name(name)
    {
    }
    // A kind made by its identifier only.
    explicit wbElementKind(int id) : wbElementKind(id, "", 0, "") {}

    // Chaining setters for what a kind may add.
    wbElementKind& Accelerator(const char* accelerator) { m_accelerator = accelerator; return *this; }
    // The argument list of the generated constructor call.
    wbElementKind& Template(const char* constructorTemplate) { m_constructorTemplate = constructorTemplate; return *this; }
    wbElementKind& Description(const char* description) { m_description = description; return *this; }
    // Shows the picture of the kind with this name.
    wbElementKind& Image(const char* imageKey) { m_imageKey = imageKey; return *this; }
    wbElementKind& HelpTopic(const char* topic) { m_helpTopic = topic; return *this; }
    wbElementKind& HowToTopic(const char* topic) { m_howToTopic = topic; return *this; }
    // Another name the catalogue finds the kind by.
    wbElementKind& AlternativeName(const char* name) { m_alternativeName = name; return *this; }
    // Offered whatever the project's app kind.
    wbElementKind& EveryAppKind() { m_everyAppKind = true; return *this; }

    // How a new element of the kind is made (see wbKindCreation).
    wbElementKind& Parent(wbKindParentRule rule, const char* alternativeClass = "")
    {
        m_creation.parentRule = rule;
        m_creation.alternativeClass = alternativeClass;
        return *this;
    }
    wbElementKind& Preset(wbKindPreset preset) { m_creation.preset = preset; return *this; }
    wbElementKind& PresetHook(wbKindPresetHook hook) { m_creation.presetHook = hook; return *this; }
    // The kind has a command of its own that inserts it.
    wbElementKind& Insertion(const wbKindInsertion& rule) { m_creation.insertion = rule; return *this; }

    // Its row in the Element menu (see wbKindMenuEntry).
    wbElementKind& MenuPlace(wbElementSubmenu submenu, int rank, bool separatorBefore = false)
    {
        m_menu.submenu = submenu;
        m_menu.rank = rank;
        m_menu.separatorBefore = separatorBefore;
        return *this;
    }
    wbElementKind& MenuLabel(const char* label) { m_menu.label = label; return *this; }
    wbElementKind& MenuHelp(const char* help) { m_menu.help = help; return *this; }
    wbElementKind& PopupLabel(const char* label) { m_menu.popupLabel = label; return *this; }

    // What a new design of the kind starts from (see wbKindNewDesign).
    wbElementKind& BaseClasses(const char* choices) { m_newDesign.baseClasses = choices; return *this; }
    wbElementKind& BaseClasses(wbBaseClassHook hook) { m_newDesign.baseClassHook = hook; return *this; }
    wbElementKind& NewDesignCaption(const char* caption) { m_newDesign.caption = caption; return *this; }
    wbElementKind& MakesNewDesign() { m_newDesign.ofItsClass = true; return *this; }

    int GetId() const { return m_id; }
    const char* GetCategory() const { return m_category; }
    int GetPaletteRank() const { return m_paletteRank; }
    const char* GetName() const { return m_name; }
    const char* GetAccelerator() const { return m_accelerator; }
    const char* GetConstructorTemplate() const { return m_constructorTemplate; }
    const char* GetDescription() const { return m_description; }
    // The picture's key: the kind's own name unless it shows another's.
    const char* GetImageKey() const { return *m_imageKey ? m_imageKey : m_name; }
    const char* GetHelpTopic() const { return m_helpTopic; }
    const char* GetHowToTopic() const { return m_howToTopic; }
    const char* GetAlternativeName() const { return m_alternativeName; }
    bool IsForEveryAppKind() const { return m_everyAppKind; }
    const wbKindCreation& GetCreation() const { return m_creation; }
    bool HasInsertionCommand() const { return m_creation.insertion.runsWhen != nullptr; }
    const wbKindMenuEntry& GetMenuEntry() const { return m_menu; }
    const wbKindNewDesign& GetNewDesign() const { return m_newDesign; }

    // How the kind's class reads its XRC objects: the classes (see
    // wbXRCReading), the reader and its wbXRCReadingFlags.
    wbElementKind& ReadsXRC(const char* classes, wbXRCReader reader, int flags = 0)
    {
        m_xrc.m_classes = classes;
        m_xrc.m_reader = reader;
        m_xrc.m_flags = flags;
        return *this;
    }
    wbElementKind& ReadsXRC(bool (*accepts)(const wxString& xrcClass), wbXRCReader reader, int flags = 0)
    {
        m_xrc.m_accepts = accepts;
        m_xrc.m_reader = reader;
        m_xrc.m_flags = flags;
        return *this;
    }
    // The XRC classes are read so only under a parent with one of the traits.
    wbElementKind& ReadsXRCUnder(std::uint64_t parentTraits) { m_xrc.m_parentTraits = parentTraits; return *this; }
    const wbXRCReading& GetXRCReading() const { return m_xrc; }
    // The class that declared the kind, set when it is registered.
    const wxString& GetClassName() const { return m_className; }
    void SetClassName(const wxString& className)
    {
        m_className = className;
        m_xrc.m_elementClass = className;
    }

private:
    int m_id;
    const char* m_category;
    int m_paletteRank;
    const char* m_name;
    const char* m_accelerator = "";
    const char* m_constructorTemplate = "";
    const char* m_description = "";
    const char* m_imageKey = "";
    const char* m_helpTopic = "";
    const char* m_howToTopic = "";
    const char* m_alternativeName = "";
    bool m_everyAppKind = false;
    wbKindCreation m_creation;
    wbKindMenuEntry m_menu;
    wbKindNewDesign m_newDesign;
    wxString m_className;
    wbXRCReading m_xrc;
};

typedef std::vector<wbElementKind> wbElementKindList;

// Registers the kinds a class declares under its class name. A kind's
// number is its command too, so a number that a kind of another class or a
// command (wbRegisterCommandNumbers) holds is taken: then none of the kinds
// is registered, the holder stays, and the answer is false. A class that
// registers its kinds again replaces its own.
bool wbRegisterElementKinds(const wxString& className, const wbElementKindList& kinds);

// Registers an element class together with the catalogue kinds it declares
// in its static GetCatalogueKinds(). The program's own kinds take numbers
// nothing else holds (model/kindnumbers.h).
template <class T>
void wbRegisterElementKind()
{
    wbRegisterElementClass<T>();
    if (!wbRegisterElementKinds(wxCLASSINFO(T)->GetClassName(), T::GetCatalogueKinds()))
    {
        wxFAIL_MSG(wxString(wxCLASSINFO(T)->GetClassName()) + wxT(" declares a kind whose number is taken"));
    }
}

// Forgets a class and the kinds it declared, as when the module that
// brought it goes away; their numbers are free again.
void wbUnregisterElementClass(const wxString& className);

// Claims the numbers of an owner's commands (a menu's items, a window's
// tools), so that no kind takes them. False, claiming none, when a kind or
// another owner's command holds one of them; an owner that claims again
// replaces its own claim.
bool wbRegisterCommandNumbers(const wxString& owner, const std::vector<int>& numbers);
void wbUnregisterCommandNumbers(const wxString& owner);

// The registered kinds in identifier order.
const wbElementKindList& wbGetElementKinds();
// The registered kind with the identifier, or null.
const wbElementKind* wbFindElementKind(int id);
// The registered kinds that have a row in the submenu, in their order there.
std::vector<const wbElementKind*> wbGetSubmenuKinds(wbElementSubmenu submenu);

// A new element of the registered class, or null for a name that is not
// registered. The caller owns the element.
wbProxy* wbCreateElement(const wxString& className);

bool wbIsElementClassRegistered(const wxString& className);

// The registered names, sorted.
wxArrayString wbGetRegisteredElementClasses();

// Registers how a class without catalogue kinds reads its XRC objects;
// the kinds' own readings are registered with the kinds.
void wbRegisterXRCReading(const wxString& className, const wbXRCReading& reading);

// The reading of an XRC class: for an object under the parent (null for
// none), or for a resource (topLevel). A reading made for the parent's
// traits goes before one for any parent; null when no class reads it.
const wbXRCReading* wbFindXRCReading(const wxString& xrcClass, const wbProxy* parent, bool topLevel = false);
// The first reading of objects inside a resource that has the flag, or
// that the element class declared; null when there is none.
const wbXRCReading* wbFindXRCReadingWithFlag(int flag);
const wbXRCReading* wbFindXRCReadingOfClass(const wxString& elementClass);
