// The design element of a date picker with a default date and the range
// of dates that can be chosen.
#pragma once

#include "elements/controls/pickerctrlproxy.h"

#include <vector>

class wbElementKind;

class wbDatePickerCtrlProxy : public wbPickerCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbDatePickerCtrlProxy();
    wbDatePickerCtrlProxy(const wbDatePickerCtrlProxy& other) : wbPickerCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbDatePickerCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxDateEvent"); }
    wxString GetWxClassName() override { return wxT("wxDatePickerCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_DATE_CHANGED"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetIconName() override { return wxT("spinctrl"); }
    wxArrayString GetCustomConstructorTemplate() override;
    wbStyleRules GetStyleRules() const override;
    bool WantsMouseEvents() override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbDatePickerCtrlProxy);
};
