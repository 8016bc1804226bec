/*
 * Builds identifier, class and handler names from text rules and keeps no state of its own.
 * Whether a result is free is asked of wbIdentifierCounts or of a callback, and the result is not
 * recorded there, so a caller must count it before asking for the next one.
 */
#include "model/identifiernaming.h"

#include "base/text/identifiers.h"
#include "model/identifiercounts.h"

namespace
{
const char* const DEFAULT_ID_PREFIX = "ID_";
const char* const DEFAULT_WINDOW_ID = "ID_WINDOW";
const char* const ID_NAME_PLACEHOLDER = "%IDNAME%";
}  // namespace

bool wbIdentifierLookup::IsKnownIdentifier(const wxString& name) const
{
    long value = -1;
    // An entry whose value is -1 does not count as known, so QualifyIdName still puts the class
    // before it.
    return FindIdentifier(name, value) && value != -1;
}

wxString wbIdentifierNaming::QualifyIdName(const wxString& name, const wxString& className,
                                           bool useEnums, int codeFlags, bool force,
                                           const wbIdentifierLookup* known)
{
    // force wins over both the enum setting and the XRC flag, but not over an empty class name or
    // a known identifier.
    const bool qualify = (useEnums && !(codeFlags & wbGEN_XRC)) || force;
    if (qualify && !className.empty() && !(known && known->IsKnownIdentifier(name)))
        return className + wxT("::") + name;
    return name;
}

wxString wbIdentifierNaming::DeriveIdName(const wxString& className,
                                          const wxString& baseClassName,
                                          const wbIdentifierAffixes& affixes,
                                          const wxString& currentName,
                                          const wbIdentifierCounts& counts)
{
    wxString text = (className.empty() ? baseClassName : className).Upper();
    // Done after Upper, so any case of "wx" is dropped: wxButton becomes WXBUTTON, then BUTTON,
    // and ID_BUTTON below.
    text.StartsWith(wxT("WX"), &text);

    if (!affixes.m_usePrefix)
    {
        if (!text.StartsWith(wxT("ID")))
            text = DEFAULT_ID_PREFIX + text;
    }
    else if (!affixes.m_prefix.empty())
    {
        // A leading "ID_" gives way to the document's prefix: ID_PANEL with "IDC_" becomes
        // IDC_PANEL.
        text.StartsWith(DEFAULT_ID_PREFIX, &text);
        text = affixes.m_prefix + text;
    }
    // Reached only when prefixes are on, the prefix is empty and the class names leave no text.
    if (text.empty())
        text = DEFAULT_WINDOW_ID;
    text.Replace(wxT("::"), wxT("_"));

    const wxString suffix = affixes.m_useSuffix ? affixes.m_suffix : wxString();
    wxString candidate = text + suffix;
    // The number goes before the suffix, as in ID_BUTTON1_X for suffix "_X". The element's current
    // name does not count as taken, so it can be kept.
    for (int counter = 1; counts.IsNameTaken(candidate, currentName); ++counter)
        candidate = wxString::Format(wxT("%s%d%s"), text, counter, suffix);
    return candidate;
}

wxString wbIdentifierNaming::IdNameFromMemberName(const wxString& memberName,
                                                  const wbIdentifierAffixes& affixes)
{
    wxString prefix = affixes.m_usePrefix ? affixes.m_prefix : wxString();
    const wxString suffix = affixes.m_useSuffix ? affixes.m_suffix : wxString();
    // The default prefix steps in only when both affixes are empty; with suffix "_ID" alone, m_ok
    // gives Ok_ID.
    if (prefix.empty() && suffix.empty())
        prefix = DEFAULT_ID_PREFIX;

    wxString member(memberName);
    member.StartsWith(wxT("m_"), &member);
    // member[0] needs a character, and a member called just "m_" has none left.
    if (!member.empty())
        member = wxString(member[0]).Upper() + member.Mid(1);
    return prefix + member + suffix;
}

long wbIdentifierNaming::AllocateIdValue(long baseValue, long currentValue,
                                         const wbIdentifierCounts& counts)
{
    return counts.FirstFreeValue(baseValue, currentValue);
}

wxString wbIdentifierNaming::MakeUniqueClassName(
    const wxString& name, const std::function<bool(const wxString&)>& isTaken)
{
    wxString candidate = name;
    // Ends only when isTaken answers false, so the callback must accept some numbered name.
    for (int counter = 1; isTaken(candidate); ++counter)
        candidate = wxString::Format(wxT("%s%d"), name, counter);
    return candidate;
}

wxString wbIdentifierNaming::DefaultHandlerName(const wxString& nameTemplate,
                                                const wxString& idName)
{
    wxString name(nameTemplate);
    // Replaces every occurrence; a template without the placeholder comes back unchanged.
    name.Replace(ID_NAME_PLACEHOLDER, IdentifierToNamePart(idName));
    return name;
}
