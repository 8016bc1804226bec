#include "elements/window/testruncopy.h"

#include <wx/app.h>
#include <wx/window.h>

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

wxWindow* wbTestWindowParent(wbProxy* copy)
{
    // A window manager keeps a test window over the window it belongs to
    // and hands that one the keyboard back when it goes: belonging to the
    // main window, a test window asked for in an undocked frame would bring
    // the main window over the frame the user works in.
    auto* document = copy ? wxDynamicCast(copy->GetDocument(), wbDialogDocument) : nullptr;
    wbProxy* design = document ? document->GetElement() : nullptr;
    wxWindow* surface = design ? design->GetLiveWindow() : nullptr;
    wxWindow* shownIn = surface ? wxGetTopLevelParent(surface) : nullptr;
    if (shownIn && shownIn->IsShown() && !shownIn->IsBeingDeleted())
        return shownIn;
    return wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
}
