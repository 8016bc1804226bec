/*
 * Carries out the action attached to an event while a design is tried out. RunPrototypeAction
 * turns the stored keyword into a number and passes the parameter on: an Id name for the window
 * actions, the text itself for a message. Windows are found by Id name across documents; the
 * result is true once a window is raised or told to close, or the message has been shown.
 */
#include "model/prototypeactions.h"

#include <wx/dialog.h>
#include <wx/intl.h>
#include <wx/window.h>

#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "model/modelservices.h"
#include "model/proxy.h"

namespace
{
// The numbers must be those GetEventActionFromName returns for the action names, since the switch
// in RunPrototypeAction compares the two.
enum
{
    ShowWindowAction = 1,
    ShowUniqueWindowAction = 2,
    DestroyWindowAction = 3,
    ShowMessageAction = 4
};

bool IsTopLevelWindowElement(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_DIALOG | wbTRAIT_FRAME);
}

bool ShowWindow(wbProxy* element, bool unique, const wxString& idName)
{
    wbProxy* target = wbGetModelServices().FindProxyByIdNameInDocuments(element, idName);
    if (!target || !target->IsWindowElement())
        return false;
    if (unique && IsTopLevelWindowElement(target))
    {
        wbProxy* root = target->GetRootProxy(false);
        wxWindow* live = root && root->IsWindowElement() ? root->GetLiveWindow() : nullptr;
        if (live)
        {
            live->Raise();
            return true;
        }
    }
    // Starting a preview yields false, unlike raising one that is already open.
    target->RunPreview(false, true);
    return false;
}

bool CloseWindow(wbProxy* element, const wxString& idName)
{
    wbProxy* actingRoot = element->GetRootProxy(true);
    wbProxy* target = wbGetModelServices().FindProxyByIdNameInDocuments(element, idName);
    if (!IsTopLevelWindowElement(target))
        return false;
    // When the acting tree's own root has the Id name asked for, that root's window is closed, not
    // that of the like-named element the lookup found.
    wbProxy* closing = actingRoot && actingRoot->GetPropertyString(wxT("Id name")) ==
                                         target->GetPropertyString(wxT("Id name"))
                           ? actingRoot
                           : target->GetRootProxy(false);
    wxWindow* window = closing ? closing->GetLiveWindow() : nullptr;
    if (!window)
        return false;
    // Whether the dialog runs modally is the window's to say: a dialog
    // designed as modal may be tried out without a modal loop.
    auto* dialog = wxDynamicCast(window, wxDialog);
    if (dialog && dialog->IsModal())
        dialog->EndModal(wxID_OK);
    else
        window->Close(false);
    // A plain close may be vetoed by the window; the result is true all the same.
    return true;
}
}  // namespace

bool RunPrototypeAction(wbProxy* element, const wxString& action, const wxString& parameter)
{
    if (!element)
        return false;
    switch (GetEventActionFromName(action))
    {
    case ShowWindowAction:
    case ShowUniqueWindowAction:
        return !parameter.empty() &&
               ShowWindow(element, GetEventActionFromName(action) == ShowUniqueWindowAction, parameter);
    case DestroyWindowAction:
        return CloseWindow(element, parameter);
    case ShowMessageAction:
        AskUser(parameter, _("Message"), wxOK | wxCENTRE, wbGetModelServices().GetTopLevelFrame());
        return true;
    default:
        return false;
    }
}
