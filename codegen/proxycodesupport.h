// What the element operations of the code generators share: the lookup of
// the identifiers defined elsewhere, the flags of the identifier pass and the
// counts that pass keeps.
#pragma once

#include <wx/string.h>

#include "codegen/identifiernaming.h"

class wbIdentifierCounts;
class wbProxy;

// The application-wide identifier table as the naming rules see it.
class wbGlobalIdentifierLookup : public wbIdentifierLookup
{
public:
    bool FindIdentifier(const wxString& name, long& value) const override;
};

const wbGlobalIdentifierLookup& wbGlobalIdentifiers();

// The name itself when the identifier table gives it a value, else the
// resource identifier expression XRCID("name").
wxString GetXRCIdExpression(const wxString& name);

// Bits of the identifier pass (wbProxy::AllocateIdValues).
enum wbIdentifierPassFlags
{
    wbID_UNIQUE_NAMES = 0x1,
    wbID_ASSIGN_VALUES = 0x2,
    wbID_WHOLE_PROJECT = 0x4,
    wbID_CLEAR_FILENAMES = 0x8,
    wbID_RECURSE = 0x10,
    wbID_RENAME_HANDLERS = 0x20,
    wbID_ALWAYS_DERIVE = 0x40,
    wbID_UNIQUE_CLASS = 0x80,
    wbID_AUI_NAMES = 0x100,
    wbID_RESET_VALUES = 0x200,
    wbID_ONLY_DUPLICATES = 0x400,
    wbID_NO_PENDING_CHANGES = 0x800,
    // The word used when an element is inserted into a document.
    wbID_INSERTION = 0xDBB
};

// The name and value counts of the current identifier pass (and of the
// integrity checker's run), counted afresh each time.
wbIdentifierCounts& wbGetIdentifierPassCounts();
// Empties the counts and counts the identifiers of the element's document,
// or of every element document of its project.
void wbCollectIdentifiers(wbProxy* element, bool wholeProject);

// Whether a window element stands for the named toolkit class or one
// derived from it (by its base class name).
bool wbStandsForToolkitClass(wbProxy* element, const wxChar* toolkitClass);
// Dialogs, frames, wizards and property sheets: their elements, or any
// window element whose toolkit class is a top-level window.
bool wbIsTopLevelWindowElement(wbProxy* element);
