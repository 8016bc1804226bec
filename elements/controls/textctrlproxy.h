// The design element of a text entry field, single- or multi-line. Rich
// text and search fields build on it: they extend its translatable names
// and events.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbTextCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbTextCtrlProxy();
    wbTextCtrlProxy(const wbTextCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbTextCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString TranslateStyle(const wxString& targetVersion, const wxString& styleGroup) override;
    wbStyleRules GetStyleRules() const override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxTextCtrl"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_TEXT"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_INITIAL_VALUE; }
    wxString GetIconName() override { return wxT("textctrl"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbTextCtrlProxy);
};

// The description's sentence on how a text entry justifies its text.
void AppendJustificationDescription(long style, wxString& text);
