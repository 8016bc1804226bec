// A grid whose rows and columns take their own sizes and of which chosen
// rows and columns grow: the toolkit's flex grid sizer.
#pragma once

#include <vector>

#include "elements/window/gridsizerproxy.h"

class wbFlexGridSizerProxy : public wbGridSizerProxy
{
public:
    wbFlexGridSizerProxy() = default;
    wbFlexGridSizerProxy(const wbFlexGridSizerProxy& other) : wbGridSizerProxy(other) {}

    wbProxy* Clone() const override { return new wbFlexGridSizerProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    int OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GeneratePostCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    wxString GetLabel() override;
    wxString GetDescription() override;
    wxString GetWxClassName() override { return wxT("wxFlexGridSizer"); }

    // Makes the rows (or columns) of a growable list growable in the live sizer.
    void ApplyGrowables(const wxString& propertyName, bool rows);
    // Sets the live sizer's growable rows and columns from the properties
    // again, keeping only those the table has.
    void RefreshLiveGrowables();

    // The indices of a growable list, each once, in order; empty pieces are
    // dropped. False when the list holds a negative index.
    static bool ParseGrowables(const wxString& text, std::vector<int>& indices);
    // How many rows and columns the table of this element has.
    virtual void GetTableSize(int& rows, int& columns);
    // The growable rows and columns of the sizer's XRC object.
    void WriteXRCGrowables(wbXRCExporter& exporter, int level);

protected:
    void DefineGrowableProperties();

private:
    wxDECLARE_DYNAMIC_CLASS(wbFlexGridSizerProxy);
};
