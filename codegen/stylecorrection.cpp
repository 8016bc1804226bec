/*
 * Corrects an element's window style text by the style rules of that element and tells the user
 * what was changed. wbGenerateWindowStyle fetches the style for the target version and hands it to
 * wbCorrectWindowStyle, which applies the rules in turn to a StyleNames list. Each rule sees the
 * result of those before it, so their order can affect the outcome. StyleNames also finds flags
 * hidden in compound names and splits a compound when one of its parts has to go. The set of notes
 * already given is the only state kept between calls.
 */
#include "codegen/stylecorrection.h"

#include <wx/intl.h>

#include <set>
#include <utility>
#include <vector>

#include "model/codevalues.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"

namespace
{
// Notes already given, by element: the code pane regenerates often, and the
// user needs to hear of a correction once.
std::set<std::pair<const wbProxy*, wxString>>& SaidNotes()
{
    // The element's address is only compared, not followed. As part of the key, it lets two
    // elements with the same note text each be reported.
    static std::set<std::pair<const wbProxy*, wxString>> said;
    return said;
}

void SayOnce(const wbProxy* element, const wxString& text)
{
    // The insertion both tests and records: its second result is false when the pair was already
    // there.
    if (SaidNotes().insert(std::make_pair(element, text)).second)
        wbGetModelServices().ReportNote(text);
}

// "ID_TEXT (wxTextCtrl)", or the class alone for an element without an
// identifier.
wxString ElementName(wbProxy* element)
{
    const wxString kind = element->GetPropertyString(wbPROP_CLASS);
    const wxString id = element->GetPropertyString(wbPROP_ID_NAME);
    if (id.empty())
        return kind;
    return kind.empty() ? id : id + wxT(" (") + kind + wxT(")");
}

// The names of the style text, blanks trimmed ("wxLC_LIST " is stored with
// a blank).
wxArrayString SplitStyle(const wxString& style)
{
    // The 0 turns off wxSplit's escape character, so a backslash is ordinary text. Empty pieces
    // are dropped: "A| B ||" gives "A" and "B".
    wxArrayString names;
    for (wxString name : wxSplit(style, wxT('|'), 0))
    {
        name.Trim(true).Trim(false);
        if (!name.empty())
            names.Add(name);
    }
    return names;
}

wxString ListOf(const wxArrayString& flags)
{
    wxString text;
    for (wxString flag : flags)
        text += (text.empty() ? wxT("") : wxT(", ")) + flag.Trim(true);
    return text;
}

// Takes a copy because Trim changes the string it is called on.
wxString Trimmed(wxString flag)
{
    return flag.Trim(true).Trim(false);
}

// The style as its names, compounds standing for their parts where a rule
// looks at the parts.
class StyleNames
{
public:
    // Keeps pointers into the rules, so these must outlive the object and stay unchanged. In a
    // compound rule flags[0] is the compound's name and the others are its parts; one without
    // parts has nothing to split.
    StyleNames(const wxString& style, const wbStyleRules& rules) : m_names(SplitStyle(style))
    {
        for (const wbStyleRule& rule : rules)
            if (rule.kind == wbStyleRule::Compound && rule.flags.size() > 1)
                m_compounds.push_back(&rule);
    }

    // Whether the flag is set, by name (direct) or in a compound.
    bool IsSet(const wxString& flag) const { return IsDirect(flag) || CompoundHolding(flag); }
    bool IsDirect(const wxString& flag) const { return m_names.Index(Trimmed(flag), true) != wxNOT_FOUND; }

    // Removes the flag by name and then from each compound that holds it. With W standing for A
    // and B, removing A from "W|C" gives "C|B": W goes, and B is added unless it is already named.
    void Remove(const wxString& flag)
    {
        const wxString name = Trimmed(flag);
        const int at = m_names.Index(name, true);
        if (at != wxNOT_FOUND)
            m_names.RemoveAt(size_t(at));
        // A compound holding it is written as its other parts.
        while (const wbStyleRule* compound = CompoundHolding(name))
        {
            // CompoundHolding returns only compounds that are named in the style, so there is an
            // entry to remove here.
            m_names.Remove(Trimmed(compound->flags[0]));
            for (size_t i = 1; i < compound->flags.size(); ++i)
                if (Trimmed(compound->flags[i]) != name && !IsDirect(compound->flags[i]))
                    m_names.Add(Trimmed(compound->flags[i]));
        }
    }
    // Does not look for duplicates; the one caller adds a fallback only when no flag of the group
    // is set.
    void Add(const wxString& flag) { m_names.Add(Trimmed(flag)); }
    wxString Text() const { return wxJoin(m_names, wxT('|'), 0); }

private:
    // Finds the first compound named in the style that has the flag among its parts, or null. The
    // compound's own name does not count as a part.
    const wbStyleRule* CompoundHolding(const wxString& flag) const
    {
        const wxString name = Trimmed(flag);
        for (const wbStyleRule* compound : m_compounds)
            if (IsDirect(compound->flags[0]))
                for (size_t i = 1; i < compound->flags.size(); ++i)
                    if (Trimmed(compound->flags[i]) == name)
                        return compound;
        return nullptr;
    }

    wxArrayString m_names;
    std::vector<const wbStyleRule*> m_compounds;
};
}  // namespace

wxString wbCorrectWindowStyle(wbProxy* element, const wxString& style)
{
    // A null element has no rules, so its style comes back as it is. The local copy also keeps the
    // rules alive for the pointers in StyleNames.
    const wbStyleRules rules = element ? element->GetStyleRules() : wbStyleRules();
    if (rules.empty())
        return style;
    StyleNames names(style, rules);
    wxArrayString corrections;
    for (const wbStyleRule& rule : rules)
    {
        // The empty test makes flags[0] valid for all the cases below. Compounds demand nothing
        // themselves; StyleNames has already taken them in.
        if (rule.flags.empty() || rule.kind == wbStyleRule::Compound)
            continue;
        if (rule.kind == wbStyleRule::Unsupported)
        {
            if (!names.IsSet(rule.flags[0]))
                continue;
            names.Remove(rule.flags[0]);
            corrections.Add(wxString::Format(_("leaves out %s, which wxWidgets does not support on GTK"),
                                             Trimmed(rule.flags[0])));
            continue;
        }
        // The first flag may stay if at least one of the others is set. With the rule A, B, C the
        // style "A|C" stays, while "A|D" becomes "D".
        if (rule.kind == wbStyleRule::Requires)
        {
            if (!names.IsSet(rule.flags[0]))
                continue;
            bool found = false;
            for (size_t i = 1; i < rule.flags.size(); ++i)
                found = found || names.IsSet(rule.flags[i]);
            if (found)
                continue;
            names.Remove(rule.flags[0]);
            // Copied so that the first flag can be dropped and the note lists only the flags it
            // would have needed.
            wxArrayString required(rule.flags);
            required.RemoveAt(0);
            corrections.Add(wxString::Format(_("leaves out %s, which wxWidgets allows only with %s"),
                                             Trimmed(rule.flags[0]), ListOf(required)));
            continue;
        }
        // The first flag wins, and each of the others that is set goes: with the rule A, B, C the
        // style "A|B|C" becomes "A".
        if (rule.kind == wbStyleRule::Excludes)
        {
            if (!names.IsSet(rule.flags[0]))
                continue;
            for (size_t i = 1; i < rule.flags.size(); ++i)
            {
                if (!names.IsSet(rule.flags[i]))
                    continue;
                names.Remove(rule.flags[i]);
                corrections.Add(wxString::Format(_("leaves out %s, which wxWidgets does not allow with %s"),
                                                 Trimmed(rule.flags[i]), Trimmed(rule.flags[0])));
            }
            continue;
        }
        // One of a group: the first one named stays, else the first one a
        // compound holds.
        wxString kept;
        // The order of the rule decides, not that of the style: with the rule A, B, C the style
        // "C|B" keeps B.
        for (const wxString& flag : rule.flags)
            if (kept.empty() && names.IsDirect(flag))
                kept = flag;
        for (const wxString& flag : rule.flags)
            if (kept.empty() && names.IsSet(flag))
                kept = flag;
        // If W stands for A and B, both of this group, the style "W" keeps A. Removing B then
        // splits W and leaves "A".
        for (const wxString& flag : rule.flags)
        {
            if (flag == kept || !names.IsSet(flag))
                continue;
            names.Remove(flag);
            corrections.Add(wxString::Format(_("leaves out %s, as wxWidgets allows only one of %s"), Trimmed(flag),
                                             ListOf(rule.flags)));
        }
        // An empty kept means that no flag of the group is set, by name or in a compound, so the
        // fallback cannot clash with one.
        if (kept.empty() && !rule.fallback.empty())
        {
            names.Add(rule.fallback);
            corrections.Add(wxString::Format(_("adds %s, as wxWidgets needs one of %s"), Trimmed(rule.fallback),
                                             ListOf(rule.flags)));
        }
    }
    // Returns the original text, so a style that needs no correction keeps its exact spelling and
    // blanks.
    if (corrections.empty())
        return style;
    // One note for the element, however many flags it took.
    wxString what;
    for (const wxString& correction : corrections)
        what += (what.empty() ? wxT("") : wxT("; ")) + correction;
    // The whole sentence is part of the key, so the same element is reported again once its
    // corrections differ.
    SayOnce(element, wxString::Format(_("%s: the style would make wxWidgets assert; the generated code %s."),
                                      ElementName(element), what));
    return names.Text();
}

// Unlike wbCorrectWindowStyle, this needs a real element, because it asks it for the target
// version.
wxString wbGenerateWindowStyle(wbProxy* element)
{
    return wbCorrectWindowStyle(
        element, wbCodeStyleString(element, wbSTYLES_WINDOW_STYLE, element->GetTargetWxVersion()));
}
