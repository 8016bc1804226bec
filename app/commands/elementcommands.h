// What the design module's element commands share with the rest of the
// application: where new elements go, the application kind of a project,
// the element selector and the picture of a new wizard.
#pragma once

#include <wx/gdicmn.h>
#include <wx/string.h>

#include <functional>
#include <vector>

// The element commands: wbID_ADD_ELEMENT, wbID_REPLACE_ELEMENT.
#include "app/appmenuids.h"

class pmDocument;
class pmProject;
class wbElementKind;
class wbDialogDocument;
class wxImage;
class wxMenu;
class wxWindow;


// The label of a kind's row in the Element menu: the kind's own, or "Add "
// and the kind's name; translated.
wxString wbGetElementMenuLabel(const wbElementKind& kind);
// The commands that add an element of their kind to the design being
// edited: each registered kind with a row in one of the Element menu's
// submenus and no insertion command of its own, then the ids routed there that no kind
// declares (the toolkit makes nothing for them).
std::vector<int> wbGetAddElementCommandIds();

// Pops a menu up over a window at a point of its client area and returns
// when the menu closes (a chosen item's command has run by then).
// Replaceable, for tests; empty puts back the toolkit's popup.
typedef std::function<void(wxWindow* window, wxMenu* menu, const wxPoint& position)> wbPopupMenuShower;
void wbSetPopupMenuShower(const wbPopupMenuShower& shower);
void wbShowPopupMenu(wxWindow* window, wxMenu* menu, const wxPoint& position);

// The application kind of the project's designer data (the current
// project's when none is given); "Standard" without designer data.
wxString GetProjectAppKind(pmProject* project = nullptr);

// The element document new elements go into: the one selected in the
// project tree, or, when its element lies inside a tool bar, the tool bar's
// document; null without a selected element document.
wbDialogDocument* GetInsertionDocument();
// The same document, as the insertion commands ask for it.
wbDialogDocument* GetNewElementTargetDocument();

// Initialises a new element for the anchor it is added at; an element that
// refuses is deleted and null answered.
class wbProxy;
wbProxy* InitialiseOrDiscardElement(wbProxy* element, wbProxy* anchor);

// What the element selector is asked for.
struct wbElementKindRequest
{
    wxString m_appKind;
    wxString m_caption;
    wxWindow* m_parent = nullptr;
    wxSize m_size;
    long m_style = 0;
    int m_listOption = 0;
};
// Shows the selector and answers the chosen kind's command identifier, or
// -1 when the user chose none or cancelled.
typedef std::function<int(const wbElementKindRequest& request)> wbElementKindChooser;
// The application registers the element selector here; without one no kind
// is ever chosen.
void wbSetElementKindChooser(const wbElementKindChooser& chooser);
int ChooseElementKind(const wbElementKindRequest& request);
// The element selector dialog, as the application registers it.
int wbRunElementSelector(const wbElementKindRequest& request);

// The picture a new wizard shows, "wizard.png" of the resource archive;
// false when there is none. Replaceable, for tests.
typedef std::function<bool(wxImage& image)> wbWizardImageSource;
void wbSetWizardImageSource(const wbWizardImageSource& source);
// The image name a new wizard of the project takes: the file name of the
// project's document named "wizard.png" (in any case) when it has one,
// else the name of the image document the picture is copied into; empty
// (no picture) when the picture cannot be added. No file is left behind in
// the temporary folder.
wxString PrepareWizardImage(pmProject* project);

// A design that has just joined its project (made new, or imported) gives
// up each identifier number that another name already holds in the
// project, taking the lowest free one: every design would otherwise count
// from the same first number, and the analyser reports each number that
// two names share anywhere in the project. Names and numbers of its own
// stay.
void NumberDesignApart(pmDocument* design);

// The details of a new element as the new-element dialogs would propose
// them, without asking: a class name made from the kind ("MyDialog",
// "MyDialog2"...), its files named after it, the application class named
// after the project. The program's asker until the dialogs come.
struct wbNewElementAnswers;
bool wbAnswerNewElementWithDefaults(int kindId, const wxString& caption,
                                    const wxString& projectName, wxWindow* parent,
                                    wbNewElementAnswers& answers);
