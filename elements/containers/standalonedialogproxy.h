// The root of the temporary copy of a design that a test run shows: a
// dialog element whose live window is a real dialog.
#pragma once

#include "elements/containers/dialogproxy.h"

class wbStandaloneDialogProxy : public wbDialogProxy
{
public:
    wbStandaloneDialogProxy();
    wbStandaloneDialogProxy(const wbStandaloneDialogProxy& other);
    ~wbStandaloneDialogProxy() override;

    wbProxy* Clone() const override { return new wbStandaloneDialogProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbDialogProxy::GetKindTraits() & ~wbTRAIT_TOP_LEVEL_CLASS; }
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // A test run's copy: its resource does not centre it.
    void WriteXRCTitleTags(wbXRCExporter& exporter, int level) override;

    // How many of these elements exist (test runs whose copy is alive).
    static int GetInstanceCount();

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneDialogProxy);
};
