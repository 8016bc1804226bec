// What the stand-alone menu bar and the stand-alone menu share: they are
// not classes of their own but static functions of the project's resource
// class, shown on their own design surface as a menu bar window.
#pragma once

#include <wx/string.h>
#include <wx/variant.h>

class wbProperty;
class wbProxy;
class wbWindowProxy;

// The element kind as the resource class writes it.
struct wbStandaloneMenuKind
{
    const wxChar* m_returnType;   // "wxMenuBar*"
    const wxChar* m_description;  // "Menubar creation function for "
    const wxChar* m_loader;       // "LoadMenuBar"
    bool m_isBar;
};

extern const wbStandaloneMenuKind wbSTANDALONE_MENU_BAR;
extern const wbStandaloneMenuKind wbSTANDALONE_MENU;

// "CreateMenu" followed by the "Id name" as a class name ("ID_MENUBAR"
// gives "CreateMenuMenubar").
wxString wbStandaloneResourceFunctionName(wbProxy* element);
// A new stand-alone element: a project-unique "Id name" and the
// "Resource function" named after it.
void wbAttachStandaloneMenuDocument(wbProxy* element);

// The design-surface menu bar window of the element on its document's
// design panel; false without one.
bool wbCreateStandaloneMenuWindow(wbWindowProxy* element, const wbStandaloneMenuKind& kind);

// Refuses (answers 2, value put back) a "Resource function" that generated
// code cannot name or that another stand-alone element of the project
// already uses; -1 for any other property or an acceptable name.
int wbCheckResourceFunctionChange(wbProxy* element, wbProperty* property, const wxVariant& previous,
                                  bool interactive);

// The declaration in the resource class and the definition, whose body
// loads the object named by "Id name" from the XRC resources (flag 1) or
// holds the code given.
wxString wbStandaloneFunctionDeclaration(wbProxy* element, const wbStandaloneMenuKind& kind);
wxString wbStandaloneFunctionDefinition(wbProxy* element, const wbStandaloneMenuKind& kind, int flags,
                                        const wxString& code);
