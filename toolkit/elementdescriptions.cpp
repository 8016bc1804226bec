/*
 * Keeps the element kinds and the toolkits that make elements from them, both held through
 * pointers the catalogue owns. The ways of adding a kind here end in one AddDescription overload,
 * which supplies a missing picture and appends; searches, category queries and the tasks menu then
 * walk that list from the front, so the order of adding shows in their results. Creation instead
 * finds a toolkit by name and hands the work to it. Clearing, reloading or assigning leaves
 * description pointers handed out earlier dangling.
 */
#include "toolkit/elementdescriptions.h"

#include "toolkit/elementdescription.h"
#include "toolkit/elementimages.h"
#include "toolkit/toolkit.h"

#include <wx/menu.h>

wbElementDescriptions::wbElementDescriptions() = default;

wbElementDescriptions::~wbElementDescriptions()
{
    Clear();
}

void wbElementDescriptions::Clear()
{
    for (wbElementDescription* description : m_descriptions)
        delete description;
    m_descriptions.clear();
    ClearToolkits();
}

bool wbElementDescriptions::LoadStandardToolkit()
{
    // Without this a second load would list the standard kinds twice and add another toolkit of
    // the same name, which FindToolkit would never reach.
    Clear();
    wbToolkit* toolkit = new wbStandardToolkit;
    toolkit->AddElementDescriptions(*this);
    AddToolkit(toolkit);
    // Only now: the standard kinds bring their own images, and what the
    // defaults file adds later takes the generic one.
    m_defaultBitmap = wxBitmap();
    m_genericDefault = true;
    return true;
}

const wxBitmap& wbElementDescriptions::GetDefaultBitmap() const
{
    // Fetched on the first call and then kept, hence the mutable member; from then on
    // GiveDefaultBitmap hands out this bitmap instead of taking its SetImage branch, until the
    // next standard load empties it.
    if (m_genericDefault && !m_defaultBitmap.IsOk())
        m_defaultBitmap = wbGetGenericElementBitmap();
    return m_defaultBitmap;
}

void wbElementDescriptions::GiveDefaultBitmap(wbElementDescription* description) const
{
    if (description->HasBitmap())
        return;
    // During the first standard load neither branch applies; AddElementDescriptions sets each
    // kind's image after adding it.
    if (m_defaultBitmap.IsOk())
        description->SetBitmap(m_defaultBitmap);
    else if (m_genericDefault)
        description->SetImage(wxEmptyString, wxEmptyString);
}

wbElementDescription* wbElementDescriptions::AddDescription(const wxString& category,
                                                            const wxString& name, int id)
{
    return AddDescription(new wbElementDescription(category, name, id));
}

wbElementDescription* wbElementDescriptions::AddDescription(const wxArrayString& appKinds,
                                                            const wxString& category,
                                                            const wxString& name, int id)
{
    wbElementDescription* description = AddDescription(category, name, id);
    description->SetAppKinds(appKinds);
    return description;
}

wbElementDescription* wbElementDescriptions::AddDescription(wbElementDescription* description)
{
    GiveDefaultBitmap(description);
    m_descriptions.push_back(description);
    return description;
}

wbElementDescription* wbElementDescriptions::AddElement(const wxString& appKind,
                                                        const wxString& category,
                                                        const wxString& name, int id)
{
    wxArrayString appKinds;
    if (!appKind.empty())
        appKinds.Add(appKind);
    return AddDescription(appKinds, category, name, id);
}

void wbElementDescriptions::AddToolkit(wbToolkit* toolkit)
{
    m_toolkits.push_back(toolkit);
}

void wbElementDescriptions::ClearToolkits()
{
    for (wbToolkit* toolkit : m_toolkits)
        delete toolkit;
    m_toolkits.clear();
}

wbToolkit* wbElementDescriptions::FindToolkit(const wxString& name) const
{
    for (wbToolkit* toolkit : m_toolkits)
        if (toolkit->GetName() == name)
            return toolkit;
    return nullptr;
}

// A repeated identifier is not rejected when added; the description added first is found and hides
// the later ones.
wbElementDescription* wbElementDescriptions::FindById(int id) const
{
    for (wbElementDescription* description : m_descriptions)
        if (description->GetId() == id)
            return description;
    return nullptr;
}

// Both names are tested on one description before the next, so an earlier kind's alternative name
// wins over a later kind's own name.
wbElementDescription* wbElementDescriptions::FindByName(const wxString& name) const
{
    // Most kinds have no alternative name; an empty text must not match it.
    for (wbElementDescription* description : m_descriptions)
        if (description->GetName() == name
            || (!name.empty() && description->GetAlternativeName() == name))
            return description;
    return nullptr;
}

bool wbElementDescriptions::GetCategories(wxArrayString& categories) const
{
    // The true makes the comparison case-sensitive: "Text" and "text" would be two categories.
    for (const wbElementDescription* description : m_descriptions)
        if (categories.Index(description->GetCategory(), true) == wxNOT_FOUND)
            categories.Add(description->GetCategory());
    return true;
}

bool wbElementDescriptions::GetCategoryElements(const wxString& category,
                                                wbElementDescriptionList& list,
                                                const wxString& appKind) const
{
    // The list is not emptied first: asking for "Static" and then "Buttons" with one list gathers
    // both, which AnyWindowBaseClass relies on.
    for (wbElementDescription* description : m_descriptions)
        if (description->GetCategory() == category && description->SuitsAppKind(appKind))
            list.push_back(description);
    return true;
}

bool wbElementDescriptions::AppendTasksMenu(wxMenu* menu) const
{
    for (const wbElementDescription* description : m_descriptions)
        if (description->GetCategory() == wbCATEGORY_TASKS)
            menu->Append(description->GetId(), description->GetName(), description->GetDescription(),
                         wxITEM_NORMAL);
    return true;
}

bool wbElementDescriptions::CreateElement(const wxString& toolkitName, int id, pmDocument* document,
                                          wbProxy*& element)
{
    wbToolkit* toolkit = FindToolkit(toolkitName);
    // The element pointer is left untouched here, so callers must go by the result.
    if (!toolkit)
        return false;
    return toolkit->CreateElement(*this, id, document, element);
}

bool wbElementDescriptions::CreateStandardElement(int id, pmDocument* document, wbProxy*& element)
{
    // The standard toolkit is registered under the standard app kind.
    return CreateElement(wbSTANDARD_TOOLKIT_NAME, id, document, element);
}

void wbElementDescriptions::Assign(const wbElementDescriptions& other)
{
    for (wbElementDescription* description : m_descriptions)
        delete description;
    m_descriptions.clear();
    // Going through AddDescription gives a copy without a bitmap this catalogue's default, not the
    // other's.
    for (const wbElementDescription* description : other.m_descriptions)
        AddDescription(new wbElementDescription(*description));
}

// Order counts: the same kinds in another sequence compare unequal. The size check also keeps the
// index valid for both lists.
bool wbElementDescriptions::operator==(const wbElementDescriptions& other) const
{
    if (m_descriptions.size() != other.m_descriptions.size())
        return false;
    for (size_t i = 0; i < m_descriptions.size(); i++)
        if (*m_descriptions[i] != *other.m_descriptions[i])
            return false;
    return true;
}

namespace
{
wbElementDescriptions* g_catalogue = nullptr;
}  // namespace

wbElementDescriptions* wbGetElementCatalogue()
{
    return g_catalogue;
}

void wbSetElementCatalogue(wbElementDescriptions* catalogue)
{
    // The previous catalogue is not deleted; whoever owns it must replace this pointer before
    // destroying it.
    g_catalogue = catalogue;
}
