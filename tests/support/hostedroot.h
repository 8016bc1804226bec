// A root window element whose live window the test provides: the element
// shows itself in `s_host` and leaves that window alone when it is destroyed.
#pragma once

#include "elements/window/windowproxy.h"

class wxWindow;

class wbHostedTestRootProxy : public wbWindowProxy
{
public:
    wbHostedTestRootProxy() = default;
    wbHostedTestRootProxy(const wbHostedTestRootProxy& other) : wbWindowProxy(other) {}
    bool IsContainer() override { return true; }
    bool CreateLiveWindow(bool) override
    {
        m_liveWindow = s_host;
        return m_liveWindow != nullptr;
    }
    // The root's window belongs to the test, not to the element.
    bool DestroyLiveWindow() override
    {
        m_liveWindow = nullptr;
        return true;
    }

    static inline wxWindow* s_host = nullptr;
};
