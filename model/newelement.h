// What the commands that add a new top-level element tell its document
// before the framework creates it: the kind of element and whether to ask
// the user for its class and file names.
#pragma once

#include <wx/string.h>

// The kinds that start a design of their own (wbKIND_DIALOG, ...).
#include "model/kindnumbers.h"

class wxWindow;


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
// element class of this program (yet), and for the top-level class, whose class comes from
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
