#include "elements/window/prototypeevthandler.h"

#include "codegen/treecollectors.h"
#include "elements/window/windowproxy.h"
#include "model/prototypeactions.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbPrototypeEvtHandler, wxEvtHandler);

bool wbPrototypeEvtHandler::ProcessEvent(wxEvent& event)
{
    const wxEventType type = event.GetEventType();
    if (!m_element || type == wxEVT_HELP || type == wxEVT_DETAILED_HELP || type == wxEVT_SIZE)
        return wxEvtHandler::ProcessEvent(event);
    wbProxy* root = m_element->GetRootProxy(false);
    if (!root || !root->IsWindowElement())
        return wxEvtHandler::ProcessEvent(event);

    wbProxy* target = nullptr;
    if (m_element->HasProperty(wbPROP_ID_VALUE) && event.GetId() == m_element->GetPropertyLong(wbPROP_ID_VALUE))
        target = m_element;
    else
        target = root->FindProxyByIdValue(event.GetId());
    if (!target || !target->GetDocument())
        return wxEvtHandler::ProcessEvent(event);

    wxString function, action, parameter, className;
    if (FindEventHandlerByEventType(target, int(type), function, action, parameter, className) &&
        RunPrototypeAction(target, action, parameter))
        return true;

    // The buttons that end a dialog end the test window as they end the
    // dialog a program makes: without them (and without a window manager's
    // close box) the user could not leave a modal test window.
    if (type == wxEVT_BUTTON && (event.GetId() == wxID_OK || event.GetId() == wxID_CANCEL))
        return wxEvtHandler::ProcessEvent(event);

    // Command events that no action took stop here, except in a control
    // that takes mouse clicks itself (a book's tabs, a calendar's days).
    if (event.IsCommandEvent())
    {
        auto* window = dynamic_cast<wbWindowProxy*>(m_element);
        if (!window || !window->WantsMouseEvents())
            return true;
    }
    return wxEvtHandler::ProcessEvent(event);
}
