// The identifier pass of an element tree (wbProxy::AllocateIdValues): its
// flag bits and the counts of names and values it keeps while it runs.
#pragma once

class wbIdentifierCounts;
class wbProxy;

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
// or of every element document of its project; with valuesOfWholeProject
// the values of the project's other designs are counted too (as taken),
// their names not.
void wbCollectIdentifiers(wbProxy* element, bool wholeProject, bool valuesOfWholeProject = false);
