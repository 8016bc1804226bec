#include "elements/window/testruncopy.h"

#include "model/dialogdocument.h"
#include "model/proxy.h"

void wbFillTestRunCopy(wbProxy* source, wbProxy* copy)
{
    copy->SetDocument(source->GetDocument());
    copy->InitialiseProperties(nullptr);
    // The document closes its test windows when it goes; a window that goes
    // first takes its copy off the list.
    if (auto* document = wxDynamicCast(source->GetDocument(), wbDialogDocument))
        document->AddTemporaryProxy(copy);
    wbProxy* root = source->GetRootProxy(true);
    if (!root)
        root = source;
    for (wbProxy* child : root->GetChildren())
        if (wbProxy* childCopy = child->CloneTree())
            copy->AddChild(childCopy);
    copy->CopyFrom(*root);
    copy->CreateLiveWindows(false);
}
