/*
 * Searches folders of dialog documents: one lookup stops at the first match among direct children,
 * the other descends through nested folders and gathers names in the caller's array.
 */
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
        // Null for a child of another class, which the test below then passes over.
        wbProxy* element = document ? document->GetElement() : nullptr;
        if (element && element->HasTrait(wbTRAIT_APP))
            return element;
    }
    return nullptr;
}

void wbCollectIdNamesInFolder(pmDocument* elementFolder, wxArrayString& names, bool topLevelOnly)
{
    // Unlike the lookup above, a null folder has no fallback and adds no names.
    if (!elementFolder)
        return;
    for (pmDocument* child : elementFolder->GetChildren())
    {
        auto* document = wxDynamicCast(child, wbDialogDocument);
        // Any other child is searched as a folder, whatever its class; topLevelOnly limits
        // elements within a design, not folder depth.
        if (!document)
            wbCollectIdNamesInFolder(child, names, topLevelOnly);
        // A design's own element tree covers the documents below it.
        else if (wbProxy* element = document->GetElement())
            element->CollectIdNames(names, topLevelOnly);
    }
}
