// The event handler that a test window's live windows carry: an event for
// which the user recorded a handler with an action (show a window, close
// one, show a message) runs that action instead of generated code; other
// command events stop here, so that a click in the test window does nothing
// the design did not ask for.
#pragma once

#include <wx/event.h>

class wbProxy;

class wbPrototypeEvtHandler : public wxEvtHandler
{
public:
    explicit wbPrototypeEvtHandler(wbProxy* element = nullptr) : m_element(element) {}

    bool ProcessEvent(wxEvent& event) override;
    wbProxy* GetElement() const { return m_element; }

private:
    wbProxy* m_element;  // not owned

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wbPrototypeEvtHandler);
};
