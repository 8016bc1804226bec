/*
 * Holds the program-wide tables of element classes: factories by class name, kinds sorted by
 * identifier, command numbers by owner, and XRC readings. Kinds and command numbers draw on one
 * range of numbers, so both registrations ask IsTaken before they store anything, and a refused
 * call changes nothing. The XRC lookups go through FindReading, which offers the kinds' readings
 * before those registered for a class alone.
 */
#include "model/elementregistry.h"

#include <algorithm>
#include <bitset>
#include <iterator>
#include <map>

#include "model/proxy.h"

namespace
{
// A function-local static is built on first use, so registrations made during static
// initialization work whatever the order in which source files are initialized.
std::map<wxString, wbElementFactory>& Factories()
{
    static std::map<wxString, wbElementFactory> factories;
    return factories;
}
// Kept sorted by identifier without duplicates, as the binary searches require. Lookups return
// pointers to entries of this list, so they may not survive a later registration or removal.
wbElementKindList& Kinds()
{
    static wbElementKindList kinds;
    return kinds;
}
// The numbers the commands hold, with the owner that claimed each.
std::map<int, wxString>& CommandNumbers()
{
    static std::map<int, wxString> numbers;
    return numbers;
}

// Whether a kind (of a class other than the one given) or a command
// (of an owner other than the one given) holds the number.
bool IsTaken(int number, const wxString* kindClass, const wxString* commandOwner)
{
    const wbElementKind* kind = wbFindElementKind(number);
    if (kind && (!kindClass || kind->GetClassName() != *kindClass))
        return true;
    // Submenu numbers have no owner to exempt, so they are refused to every class and every
    // command owner.
    static const int submenus[] = {wbELEMENT_SUBMENUS(pmCOMMAND_NUMBER)};
    if (std::find(std::begin(submenus), std::end(submenus), number) != std::end(submenus))
        return true;
    auto command = CommandNumbers().find(number);
    return command != CommandNumbers().end() && (!commandOwner || command->second != *commandOwner);
}
}  // namespace

bool wbRegisterElementKinds(const wxString& className, const wbElementKindList& kinds)
{
    // All numbers are checked before the first is stored, so a clash leaves the list unchanged.
    // Kinds the class already holds don't count as clashes.
    for (const wbElementKind& kind : kinds)
        if (IsTaken(kind.GetId(), &className, nullptr))
            return false;
    wbElementKindList& registered = Kinds();
    for (wbElementKind kind : kinds)
    {
        kind.SetClassName(className);
        // Finds the first kind whose identifier isn't smaller. With 10, 20 and 30 registered, 20
        // is replaced in place and 25 goes in before 30, which keeps the order. Kinds of the class
        // that aren't in the new list stay registered.
        auto at = std::lower_bound(registered.begin(), registered.end(), kind.GetId(),
                                   [](const wbElementKind& k, int id) { return k.GetId() < id; });
        if (at != registered.end() && at->GetId() == kind.GetId())
            *at = kind;
        else
            registered.insert(at, kind);
    }
    return true;
}

bool wbRegisterCommandNumbers(const wxString& owner, const std::vector<int>& numbers)
{
    for (int number : numbers)
        if (IsTaken(number, nullptr, &owner))
            return false;
    // Unlike kinds, an owner's numbers are replaced as a whole: an owner of 5 and 6 that registers
    // 6 and 7 gives up 5. This comes after the check, so a refused call keeps the old numbers.
    wbUnregisterCommandNumbers(owner);
    for (int number : numbers)
        CommandNumbers()[number] = owner;
    return true;
}

void wbUnregisterCommandNumbers(const wxString& owner)
{
    std::map<int, wxString>& numbers = CommandNumbers();
    for (auto it = numbers.begin(); it != numbers.end();)
        it = it->second == owner ? numbers.erase(it) : std::next(it);
}

void wbUnregisterElementClass(const wxString& className)
{
    Factories().erase(className);
    wbElementKindList& registered = Kinds();
    // remove_if keeps the remaining kinds in their relative order, so the list stays sorted
    // without another sort.
    registered.erase(std::remove_if(registered.begin(), registered.end(),
                                    [&className](const wbElementKind& kind) { return kind.GetClassName() == className; }),
                     registered.end());
}

const wbElementKindList& wbGetElementKinds()
{
    return Kinds();
}

const wbElementKind* wbFindElementKind(int id)
{
    const wbElementKindList& registered = Kinds();
    auto at = std::lower_bound(registered.begin(), registered.end(), id,
                               [](const wbElementKind& k, int id) { return k.GetId() < id; });
    // The end test must come first, since an identifier above all registered ones gives the end
    // iterator.
    return at != registered.end() && at->GetId() == id ? &*at : nullptr;
}

std::vector<const wbElementKind*> wbGetSubmenuKinds(wbElementSubmenu submenu)
{
    std::vector<const wbElementKind*> kinds;
    if (submenu == wbELEMENT_SUBMENU_NONE)
        return kinds;
    for (const wbElementKind& kind : Kinds())
        if (kind.GetMenuEntry().submenu == submenu)
            kinds.push_back(&kind);
    // Kinds are collected in identifier order and the sort is stable, so equal ranks stay in that
    // order: identifiers 10, 20, 30 with ranks 2, 1, 1 come out as 20, 30, 10.
    std::stable_sort(kinds.begin(), kinds.end(), [](const wbElementKind* a, const wbElementKind* b) {
        return a->GetMenuEntry().rank < b->GetMenuEntry().rank;
    });
    return kinds;
}

void wbRegisterElementClass(const wxString& className, wbElementFactory factory)
{
    // An empty name or null factory is ignored, which lets wbCreateElement call whatever it finds
    // without a test. A second registration of a name replaces the first.
    if (!className.empty() && factory)
        Factories()[className] = factory;
}

wbProxy* wbCreateElement(const wxString& className)
{
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second();
}

bool wbIsElementClassRegistered(const wxString& className)
{
    return Factories().count(className) != 0;
}

wxArrayString wbGetRegisteredElementClasses()
{
    wxArrayString names;
    // The map yields the names in sorted order, not in the order of registration.
    for (const auto& entry : Factories())
        names.Add(entry.first);
    return names;
}

// --- XRC readings -------------------------------------------------------------------

namespace
{
std::vector<wbXRCReading>& ClassReadings()
{
    static std::vector<wbXRCReading> readings;
    return readings;
}

// Every reading: the kinds' in identifier order, then those of classes
// without kinds in the order registered.
template <class F>
const wbXRCReading* FindReading(F&& matches)
{
    for (const wbElementKind& kind : Kinds())
        if (kind.GetXRCReading().IsDeclared() && matches(kind.GetXRCReading()))
            return &kind.GetXRCReading();
    for (const wbXRCReading& reading : ClassReadings())
        if (matches(reading))
            return &reading;
    return nullptr;
}
}  // namespace

bool wbXRCReading::Reads(const wxString& xrcClass) const
{
    // Without this test an empty name would match an empty entry in the list, as between the bars
    // of "A||B".
    if (xrcClass.empty())
        return false;
    // When set, m_accepts decides alone and m_classes isn't consulted.
    if (m_accepts)
        return m_accepts(xrcClass);
    // Walks names separated by bars and compares each one whole: for "A|BC" it tries "A", then
    // "BC", so "B" doesn't match. At the last name p lands on the terminator and the loop ends.
    for (const char* p = m_classes; *p;)
    {
        const char* end = p;
        while (*end && *end != '|')
            ++end;
        if (xrcClass == wxString::FromUTF8(p, size_t(end - p)))
            return true;
        p = *end ? end + 1 : end;
    }
    return false;
}

void wbRegisterXRCReading(const wxString& className, const wbXRCReading& reading)
{
    std::vector<wbXRCReading>& readings = ClassReadings();
    wbXRCReading registered = reading;
    registered.m_elementClass = className;
    for (wbXRCReading& existing : readings)
        if (existing.m_elementClass == className)
        {
            // Replaced in place, so each class has one entry here and keeps its position, which
            // matters because the first match wins.
            existing = registered;
            return;
        }
    readings.push_back(registered);
}

const wbXRCReading* wbFindXRCReading(const wxString& xrcClass, const wbProxy* parent, bool topLevel)
{
    auto reads = [&](const wbXRCReading& reading) {
        return ((reading.m_flags & wbXRC_TOP_LEVEL) != 0) == topLevel && reading.Reads(xrcClass);
    };
    // Of the readings made for the parent's traits, the one made for the
    // fewest kinds of parent goes first: an AUI tool bar's own tool before
    // the tool of every tool bar.
    const wbXRCReading* forParent = nullptr;
    // Counts the trait bits: a mask of 0x4 has breadth 1 and beats 0x5 with breadth 2. The strict
    // comparison below leaves a tie to the reading met first.
    auto breadth = [](const wbXRCReading& reading) { return std::bitset<64>(reading.m_parentTraits).count(); };
    FindReading([&](const wbXRCReading& reading) {
        if (reads(reading) && reading.m_parentTraits && parent && parent->HasTrait(reading.m_parentTraits) &&
            (!forParent || breadth(reading) < breadth(*forParent)))
            forParent = &reading;
        // Returning false makes FindReading visit every reading; the result is gathered in
        // forParent instead.
        return false;
    });
    if (forParent)
        return forParent;
    // The fallback takes only readings without parent traits, so one made for some other parent is
    // never returned.
    return FindReading([&](const wbXRCReading& reading) { return reads(reading) && !reading.m_parentTraits; });
}

const wbXRCReading* wbFindXRCReadingWithFlag(int flag)
{
    return FindReading([flag](const wbXRCReading& reading) {
        // One shared bit is enough when flag combines several. Top-level readings are excluded
        // first, so asking for wbXRC_TOP_LEVEL alone gives null.
        return (reading.m_flags & wbXRC_TOP_LEVEL) == 0 && (reading.m_flags & flag) != 0;
    });
}

const wbXRCReading* wbFindXRCReadingOfClass(const wxString& elementClass)
{
    // If several kinds have a reading for this class, the kind with the lowest identifier supplies
    // it.
    return FindReading([&](const wbXRCReading& reading) {
        return (reading.m_flags & wbXRC_TOP_LEVEL) == 0 && reading.m_elementClass == elementClass;
    });
}
