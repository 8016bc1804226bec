#include "model/appfinder.h"

#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/proxy.h"

wbProxy* wbFindAppProxyInFolder(pmProject* project, pmDocument* elementFolder)
{
    pmDocument* folder = elementFolder ? elementFolder : (project ? project->GetRootDocument() : nullptr);
    if (!folder)
        return nullptr;
    for (pmDocument* child : folder->GetChildren())
    {
        auto* document = wxDynamicCast(child, wbDialogDocument);
        wbProxy* element = document ? document->GetElement() : nullptr;
        if (element && element->HasTrait(wbTRAIT_APP))
            return element;
    }
    return nullptr;
}
