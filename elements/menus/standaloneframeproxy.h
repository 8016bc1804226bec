// The root of the temporary copy of a frame design that a test run shows:
// a frame element whose live window is a real frame.
#pragma once

#include "elements/menus/frameproxy.h"

class wbStandaloneFrameProxy : public wbFrameProxy
{
public:
    wbStandaloneFrameProxy();
    wbStandaloneFrameProxy(const wbStandaloneFrameProxy& other) : wbFrameProxy(other) {}

    wbProxy* Clone() const override { return new wbStandaloneFrameProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbFrameProxy::GetKindTraits() & ~wbTRAIT_TOP_LEVEL_CLASS; }
    // Makes the preview frame, whatever the switch says.
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // A test run's copy: its resource does not centre it.
    void WriteXRCTitleTags(wbXRCExporter& exporter, int level) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneFrameProxy);
};
