// Moves that the container element tests share: an element reloaded the way
// a saved project makes it again, and the names of the events an element
// offers.
#pragma once

#include <wx/arrstr.h>

#include "elements/controls/controlfixture.h"
#include "framework/variantarray.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"

// The element's values written by an element document and read into a new
// one, which makes the element again from its stored class name. The caller
// deletes the copy.
inline wbProxy* ReloadThroughDocument(wbProxy* element)
{
    pmDocument* previous = element->GetOwnDocument();
    pmVariantArray values;
    {
        wbDialogControlDocument saved;
        saved.SetElement(element);
        saved.WriteProperties(values);
        saved.ReleaseElement();
        element->SetDocument(previous);
    }
    wbDialogControlDocument loaded;
    for (const wxVariant& value : values)
        loaded.ReadProperties(value);
    wbProxy* copy = loaded.GetElement();
    loaded.ReleaseElement();
    if (copy)
        copy->SetDocument(nullptr);
    return copy;
}

// The event type names an element offers, in order.
inline wxArrayString OfferedEvents(wbProxy* element)
{
    wbEventHandlerInfos infos;
    element->DefineEventHandlers(infos);
    wxArrayString names;
    for (size_t i = 0; i < infos.GetCount(); ++i)
        names.Add(infos.Item(i)->m_eventTypeName);
    return names;
}
