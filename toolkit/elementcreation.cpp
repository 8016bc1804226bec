// Turning a kind identifier into a new element of the right class, with the
// presets that tell apart kinds sharing one class.

#include "toolkit/toolkit.h"

#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"


namespace
{

// Kinds whose element is the top-level element of a new document, as they
// declare.
bool IsNewDocumentKind(int id)
{
    const wbElementKind* kind = wbFindElementKind(id);
    return kind && kind->GetCreation().parentRule == wbPARENT_NEW_DOCUMENT;
}

// The parent, or the parent's parent, is of the class (or derives from it).
bool IsInside(const wbProxy* parent, std::uint64_t traits)
{
    return parent && (parent->HasTrait(traits) || (parent->GetParent() && parent->GetParent()->HasTrait(traits)));
}

// Keeps the new-element flag raised while the element is made.
class NewElementScope
{
public:
    NewElementScope() { SetNewElementFlag(true); }
    ~NewElementScope() { ClearNewElementFlag(); }
};

// The kind's class sets what tells its kinds apart.
void ApplyPreset(wbProxy* element, wbProxy* parent, const wbElementKind* kind)
{
    if (!kind)
        return;
    const wbKindCreation& creation = kind->GetCreation();
    if (creation.preset != wbPRESET_NONE && creation.presetHook)
        creation.presetHook(element, parent, creation.preset);
}

wbStandardToolkit::NewDocumentHandler& NewDocumentHandlerSlot()
{
    static wbStandardToolkit::NewDocumentHandler handler;
    return handler;
}

wbStandardToolkit::CustomControlFactory& CustomFactorySlot()
{
    static wbStandardToolkit::CustomControlFactory factory;
    return factory;
}

wbStandardToolkit::TargetDocumentFinder& TargetDocumentFinderSlot()
{
    static wbStandardToolkit::TargetDocumentFinder finder;
    return finder;
}

bool HasTargetDocument()
{
    const wbStandardToolkit::TargetDocumentFinder& finder = TargetDocumentFinderSlot();
    return finder && finder();
}

} // namespace

void wbStandardToolkit::SetTargetDocumentFinder(const TargetDocumentFinder& finder)
{
    TargetDocumentFinderSlot() = finder;
}

void wbStandardToolkit::SetNewDocumentHandler(const NewDocumentHandler& handler)
{
    NewDocumentHandlerSlot() = handler;
}

void wbStandardToolkit::SetCustomControlFactory(const CustomControlFactory& factory)
{
    CustomFactorySlot() = factory;
}

bool wbStandardToolkit::CreateElement(wbElementDescriptions& catalogue, int id, pmDocument* document,
                                      wbProxy*& element)
{
    element = nullptr;
    NewElementScope raised;
    wbProxy* parent = document ? wbGetModelServices().GetDocumentElement(document) : nullptr;

    if (IsNewDocumentKind(id))
    {
        // The top-level element comes with its own new document.
        const NewDocumentHandler& handler = NewDocumentHandlerSlot();
        return handler ? handler(id) : false;
    }

    wbProxy* made = nullptr;
    const wbElementKind* kind = wbFindElementKind(id);
    if (kind)
    {
        wxString className = kind->GetClassName();
        const wxString alternative = wxString::FromUTF8(kind->GetCreation().alternativeClass);
        switch (kind->GetCreation().parentRule)
        {
        case wbPARENT_TOOLBAR_DOCUMENT:
            if (!HasTargetDocument())
                return false;
            wxFALLTHROUGH;
        case wbPARENT_TOOLBAR:
            if (!IsInside(parent, wbTRAIT_TOOL_BAR))
                return false;
            if (!alternative.empty() && IsInside(parent, wbTRAIT_AUI_TOOL_BAR))
                className = alternative;
            break;
        case wbPARENT_AUI_ALTERNATIVE:
            if (IsInside(parent, wbTRAIT_AUI_TOOL_BAR))
                className = alternative;
            break;
        case wbPARENT_MENU_ALTERNATIVE:
            if (parent && parent->HasTrait(wbTRAIT_MENU | wbTRAIT_MENU_ITEM))
                className = alternative;
            break;
        case wbPARENT_ANY:
        case wbPARENT_NEW_DOCUMENT:
            break;
        }
        // A kind whose class is not registered makes nothing.
        made = wbCreateElement(className);
    }
    else
    {
        // Ids from 2000 up are the custom control definitions in order.
        const CustomControlFactory& factory = CustomFactorySlot();
        if (id >= wbCUSTOM_CONTROL_FIRST_ID && factory)
            made = factory(id - wbCUSTOM_CONTROL_FIRST_ID);
    }
    if (!made)
        return false;

    if (!made->InitialiseElement(parent))
    {
        delete made;
        return false;
    }
    ApplyPreset(made, parent, kind);
    element = made;
    return true;
}
