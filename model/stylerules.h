// What the toolkit allows of a kind's window styles. Some combinations that
// a design can hold (a file written by hand, a flag set before another) make
// the toolkit assert in the user's program; each kind declares its rules,
// and the generators correct the styles they write by them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

#include <initializer_list>
#include <vector>

struct wbStyleRule
{
    enum Kind
    {
        // Of the flags a window takes at most one (the first one set
        // stays); with a fallback exactly one, the fallback standing in
        // when none is set.
        OneOf,
        // While the first flag is set, the others are dropped.
        Excludes,
        // The first flag is dropped unless one of the others is set.
        Requires,
        // The first flag is dropped: the toolkit does not support it here.
        Unsupported,
        // The first flag is a compound of the others (as the toolkit
        // defines it for GTK): it is written as its parts when a rule takes
        // one of them out.
        Compound
    };

    static wbStyleRule OneOfFlags(std::initializer_list<const wxChar*> flags, const wxChar* fallback = wxT(""))
    {
        return wbStyleRule(OneOf, flags, fallback);
    }
    static wbStyleRule FlagExcludes(const wxChar* flag, std::initializer_list<const wxChar*> excluded)
    {
        wbStyleRule rule(Excludes, excluded, wxT(""));
        rule.flags.Insert(flag, 0);
        return rule;
    }

    static wbStyleRule FlagRequires(const wxChar* flag, std::initializer_list<const wxChar*> required)
    {
        wbStyleRule rule(Requires, required, wxT(""));
        rule.flags.Insert(flag, 0);
        return rule;
    }
    static wbStyleRule FlagUnsupported(const wxChar* flag) { return wbStyleRule(Unsupported, {flag}, wxT("")); }
    static wbStyleRule CompoundOf(const wxChar* flag, std::initializer_list<const wxChar*> parts)
    {
        wbStyleRule rule(Compound, parts, wxT(""));
        rule.flags.Insert(flag, 0);
        return rule;
    }

    Kind kind;
    wxArrayString flags;
    wxString fallback;

private:
    wbStyleRule(Kind kind, std::initializer_list<const wxChar*> names, const wxChar* fallback)
        : kind(kind), fallback(fallback)
    {
        for (const wxChar* name : names)
            flags.Add(name);
    }
};

using wbStyleRules = std::vector<wbStyleRule>;
