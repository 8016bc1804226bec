// The design element of a static bitmap: a control showing a picture. The
// design surface shows a placeholder while no picture is set or loads.
#pragma once

#include "elements/window/controlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbStaticBitmapProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStaticBitmapProxy();
    wbStaticBitmapProxy(const wbStaticBitmapProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbStaticBitmapProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxStaticBitmap"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_BITMAP; }
    wxString GetIconName() override { return wxT("staticbitmap"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    // Takes the size of the picture: "Width" and "Height" in the design's
    // units, and the live control resized to them.
    void TakePictureSize(const wxSize& pixels);

    wxDECLARE_DYNAMIC_CLASS(wbStaticBitmapProxy);
};
