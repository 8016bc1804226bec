// What the commands that add a new top-level element tell its document
// before the framework creates it: the kind of element and whether to ask
// the user for its class and file names.
#pragma once

#include <wx/string.h>

class wxWindow;

// Kind identifiers of the commands that add top-level elements.
enum
{
    wbKIND_WIZARD = 1334,
    wbKIND_FRAME = 1336,
    wbKIND_MENU = 1338,
    wbKIND_MENU_BAR = 1339,
    wbKIND_APPLICATION = 1340,
    wbKIND_PROPERTY_SHEET = 1345,
    wbKIND_TOP_LEVEL_CLASS = 1352,
    wbKIND_DIALOG = 1387,
    wbKIND_PANEL = 1390,
    wbKIND_FRAME_IP = 1835,
    wbKIND_APPLICATION_2 = 1837
};

// What the new-element (or new-application) dialog answered.
struct wbNewElementAnswers
{
    wxString m_title;
    wxString m_className;
    wxString m_implementationFilename;
    wxString m_headerFilename;
    wxString m_xrcFilename;
    wxString m_baseClass;
};

// Shows the dialog for a kind with its caption; false when the user
// cancelled. The dialogs module registers the real one.
typedef bool (*wbNewElementAsker)(int kindId, const wxString& caption, const wxString& projectName,
                                  wxWindow* parent, wbNewElementAnswers& answers);
void wbSetNewElementAsker(wbNewElementAsker asker);

// The kind identifier and ask flag that the next new element document
// reads.
void wbSetNewElementRequest(int kindId, bool ask);
bool wbGetNewElementAsk();

// The element class a kind identifier makes; empty for kinds that name no
// element class of this program (yet), and for 1352, whose class comes from
// the chosen base class.
wxString wbGetNewElementClassName(int kindId);
// The caption of the kind's dialog; empty when no dialog is shown.
wxString wbGetNewElementCaption(int kindId);
// The base class a new design of the kind starts with: a panel for a
// top-level panel or class, else the first base class the kind offers;
// empty for a kind that offers none.
wxString wbGetNewElementBaseClass(int kindId);

// Creates an element of a catalogue kind by its name (the top-level class
// case); the element toolkit registers it.
class wbProxy;
typedef wbProxy* (*wbTopLevelElementMaker)(const wxString& kindName);
void wbSetTopLevelElementMaker(wbTopLevelElementMaker maker);
// An element of the catalogue kind with the name, made by the registered
// maker; null without one or for an unknown kind.
wbProxy* wbMakeElementOfKindName(const wxString& kindName);

// Gives a new element the default properties of its catalogue kind; the
// element toolkit registers it.
typedef void (*wbDefaultPropertiesApplier)(int kindId, wbProxy* element);
void wbSetDefaultPropertiesApplier(wbDefaultPropertiesApplier applier);
