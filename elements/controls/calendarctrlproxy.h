// The design element of a month calendar with a default date. Its live
// calendar takes clicks while designing, so the month can be turned.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;

class wbCalendarCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbCalendarCtrlProxy();
    wbCalendarCtrlProxy(const wbCalendarCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbCalendarCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxT("wxCalendarEvent"); }
    wxString GetWxClassName() override { return wxT("wxCalendarCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_CALENDAR"); }
    wxString GetIconName() override { return wxT("calendar"); }
    wxArrayString GetCustomConstructorTemplate() override;
    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;
    bool WantsMouseEvents() override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbCalendarCtrlProxy);
};
