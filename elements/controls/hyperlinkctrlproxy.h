// The design element of a hyperlink: a label that opens a URL, with the
// colours of its three states.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbHyperlinkCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbHyperlinkCtrlProxy();
    wbHyperlinkCtrlProxy(const wbHyperlinkCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbHyperlinkCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxHyperlinkCtrl"); }
    wxString GetDefaultEventMacro() override { return wxEmptyString; }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxArrayString GetCustomConstructorTemplate() override;
    wbStyleRules GetStyleRules() const override;
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

private:
    wxDECLARE_DYNAMIC_CLASS(wbHyperlinkCtrlProxy);
};
