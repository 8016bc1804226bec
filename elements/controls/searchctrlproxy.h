// The design element of a search field: a text element with a search and
// a cancel button, whose clicks are events of their own.
#pragma once

#include "elements/controls/textctrlproxy.h"

#include <vector>

class wbElementKind;
class wxXmlNode;

class wbSearchCtrlProxy : public wbTextCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSearchCtrlProxy();
    wbSearchCtrlProxy(const wbSearchCtrlProxy& other) : wbTextCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbSearchCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxSearchCtrl"); }
    wxString GetDescription() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbSearchCtrlProxy);
};
