// The values of an element that become names in the generated C++ (those
// whose properties declare a C++ name: its class, base class, identifier,
// member variables; and its event handlers), and the names of the files the
// code includes, and whether they can stand there. An edit that would make one unusable is
// refused; a design read from a file with such a value writes no code. In
// the resource working modes the identifier of a window without a class of
// its own is an XRC name, which the code only quotes: any text stands.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wbProxy;

// The message refusing the element's current value of the property ("Sorry,
// "My Dialog" is not a valid C++ identifier."); empty when the value can
// stand in the code or the property declares no name or file name.
wxString wbGetNameRefusal(wbProxy* element, const wxString& property);

// Guards an edit of one property: remembers which names of the element are
// usable before the edit, so that afterwards it can tell whether the edit
// broke one. The rules of some names follow other properties ("Class" must
// be a plain identifier once the element defines its class), so every name
// usable before must stay usable; the edited property must be usable in any
// case.
class wbNameGuard
{
public:
    wbNameGuard(wbProxy* element, const wxString& editedProperty);
    // The refusal for the first guarded name that the edit made unusable;
    // empty when the edit may stand.
    wxString GetRefusal() const;

private:
    wbProxy* m_element;
    wxArrayString m_guarded;
};

// Walks the element and everything under it, with the event handlers and
// member variables their documents hold, and adds one line naming the
// element and the property for every name that cannot stand in the code.
// False when it found any.
bool wbCheckElementNames(wbProxy* element, wxArrayString& problems);
