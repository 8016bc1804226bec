// A row or column of items: the toolkit's box sizer.
#pragma once

#include "elements/window/sizerproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbBoxSizerProxy : public wbSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbBoxSizerProxy() = default;
    wbBoxSizerProxy(const wbBoxSizerProxy& other) : wbSizerProxy(other) {}

    wbProxy* Clone() const override { return new wbBoxSizerProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool CanAlignChildren(int direction) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetLabel() override;
    wxString GetDescription() override;
    // wxBoxSizer, or wxWrapSizer for a box read from a wrap sizer.
    wxString GetWxClassName() override;
    void GetHeaderIncludes(wxArrayString& includes) override;

    bool IsVertical() const;
    bool IsWrapSizer() const;
    // The "Orientation" property.
    void AddOrientationProperty();
    // The "orient" tag of the sizer's XRC object.
    void WriteXRCOrientation(wbXRCExporter& exporter, int level);

private:
    wxDECLARE_DYNAMIC_CLASS(wbBoxSizerProxy);
};
