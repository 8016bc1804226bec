// What the element operations of the code generators share: the lookup of
// the identifiers defined elsewhere, the flags of the identifier pass and the
// counts that pass keeps.
#pragma once

#include <wx/string.h>

#include "model/identifiernaming.h"
#include "model/identifierpass.h"

class wbProxy;

// The application-wide identifier table as the naming rules see it.
class wbGlobalIdentifierLookup : public wbIdentifierLookup
{
public:
    bool FindIdentifier(const wxString& name, long& value) const override;
};

const wbGlobalIdentifierLookup& wbGlobalIdentifiers();

// The name itself when the identifier table gives it a value, else the
// resource identifier expression XRCID("name"); wxID_ANY without a name.
wxString GetXRCIdExpression(const wxString& name);
// The identifier a window is made with: the name (its resource expression
// with wbGEN_XRC), or wxID_ANY when the element has none.
wxString wbIdentifierArgument(const wxString& name, int flags);

// Whether a window element stands for the named toolkit class or one
// derived from it (by its base class name).
bool wbStandsForToolkitClass(wbProxy* element, const wxChar* toolkitClass);
// Dialogs, frames, wizards and property sheets: their elements, or any
// window element whose toolkit class is a top-level window.
bool wbIsTopLevelWindowElement(wbProxy* element);
