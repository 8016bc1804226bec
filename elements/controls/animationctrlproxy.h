// The design element of an animation control: a file that plays on the
// design surface as soon as it exists, and a still image for the times it
// does not play.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
struct wbXRCSettings;
class wxXmlNode;

class wbAnimationCtrlProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbAnimationCtrlProxy();
    wbAnimationCtrlProxy(const wbAnimationCtrlProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbAnimationCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxAnimationCtrl"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    wxString GetMainPropertyName() override;
    wxArrayString GetCustomConstructorTemplate() override;

    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

private:
    wxDECLARE_DYNAMIC_CLASS(wbAnimationCtrlProxy);
};
