// What the element editor's windows need from the design module.
//
// The design module (in the application) keeps the editor window's sizes
// and flags with the program's settings and carries out the palette's Add
// commands; the editor library cannot include the application, so the
// module registers an implementation of this interface. Until it does, the
// defaults answer as if there were no design module.
#pragma once

#include <wx/string.h>

class wxWindow;
class wbElementDescriptions;
class pmProjectManager;

// The editor window's sizes and flags, saved with the program's settings.
struct wbEditorWindowSettings
{
    int editorSplitterSize = 200;
    int propertyEditorSplitterSize = 100;
    int propertyEditorWindowSize = -1;
    bool showDescriptionWindow = false;
    bool describeElement = false;
};

// How an added element is placed relative to the selected one.
enum wbAddElementMode
{
    wbADD_AT_SELECTION = 0,
    wbADD_AFTER = 1,
    wbADD_BEFORE = 2,
    wbADD_AS_CHILD = 3
};

class wbEditorServices
{
public:
    virtual ~wbEditorServices() = default;

    // The design module's settings; null without a design module.
    virtual wbEditorWindowSettings* GetWindowSettings();
    // Adds an element of the kind (its command identifier) as an undoable
    // step relative to the selected element; false when nothing was added.
    virtual bool AddElement(int kindId, wbAddElementMode mode);
    // Whether the design module enables the kind's command; false when it
    // has no say (handled false), leaving the entries as they are.
    virtual bool IsElementKindEnabled(int kindId, bool& handled);
    // The kind's description text in the catalogue; empty when it has none.
    virtual wxString GetElementKindDescription(int kindId);
    // Shows the kind's description dialog; a help topic the user follows
    // from it goes to the project manager's help.
    virtual void DescribeElementKind(int kindId, wxWindow* parent);
};

// A boolean setting of the manager's configuration; the default without a
// manager.
bool wbGetEditorConfigBool(pmProjectManager* manager, const wxString& key, bool defaultValue);

// The registered services; never null.
wbEditorServices& wbGetEditorServices();
// Registers the design module's services (not owned); null restores the
// defaults.
void wbSetEditorServices(wbEditorServices* services);
