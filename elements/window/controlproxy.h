// The base of control elements: a window element whose default event is a
// command event.
#pragma once

#include "elements/window/windowproxy.h"

class wbControlProxy : public wbWindowProxy
{
public:
    wbControlProxy() = default;
    wbControlProxy(const wbControlProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbControlProxy(*this); }
    wxString GetEventClassName() override { return wxT("wxCommandEvent"); }
    wxString GetIconName() override { return wxT("dialogcontrol"); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbControlProxy);
};
