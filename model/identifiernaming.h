// The rules that name and number the identifiers of generated code: names
// derived from a class or a member variable, values handed out from a
// document's base value, project-unique class names, identifiers qualified
// by their class in enum mode, and the default handler names that follow an
// identifier rename.
//
// The element model runs the identifier pass over its trees and feeds these
// rules with the properties and settings they read.
#pragma once

#include <wx/string.h>

#include "model/genflags.h"
#include <functional>

class wbIdentifierCounts;

// The identifiers that are defined already: the toolkit's standard ones and
// the symbols of the project's external symbol files.
class wbIdentifierLookup
{
public:
    virtual ~wbIdentifierLookup() = default;
    // True when the name is in the table, with its value (-1: no value).
    virtual bool FindIdentifier(const wxString& name, long& value) const = 0;

    // In the table with a value other than -1.
    bool IsKnownIdentifier(const wxString& name) const;
};

// A document's settings for derived identifier names.
struct wbIdentifierAffixes
{
    bool m_usePrefix = false;
    wxString m_prefix;          // e.g. "IDC_", in place of "ID_"
    bool m_useSuffix = false;
    wxString m_suffix;
};

class wbIdentifierNaming
{
public:
    // The identifier as the code of a class writes it: "Class::NAME" when
    // identifiers are class enums (and not in XRC mode) or when forced, the
    // class is named, and the name is not a known identifier.
    static wxString QualifyIdName(const wxString& name, const wxString& className, bool useEnums,
                                  int codeFlags, bool force, const wbIdentifierLookup* known);

    // A new identifier name from the class (or base class) name: ID_BUTTON,
    // then ID_BUTTON1, ID_BUTTON2 ... while taken by another element.
    static wxString DeriveIdName(const wxString& className, const wxString& baseClassName,
                                 const wbIdentifierAffixes& affixes, const wxString& currentName,
                                 const wbIdentifierCounts& counts);

    // The identifier name for a member variable: m_okButton gives ID_OkButton.
    static wxString IdNameFromMemberName(const wxString& memberName,
                                         const wbIdentifierAffixes& affixes);

    // The lowest value from the base up that no other element uses.
    static long AllocateIdValue(long baseValue, long currentValue, const wbIdentifierCounts& counts);

    // The name, or the name followed by 1, 2, 3 ... while isTaken says the
    // class name is in use in the project.
    static wxString MakeUniqueClassName(const wxString& name,
                                        const std::function<bool(const wxString&)>& isTaken);

    // A handler name template ("On%IDNAME%Click") filled in for an
    // identifier: OnOkButtonClick for ID_OK_BUTTON.
    static wxString DefaultHandlerName(const wxString& nameTemplate, const wxString& idName);
};
