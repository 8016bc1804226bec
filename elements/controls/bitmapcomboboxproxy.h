// The design element of a combo box that shows a bitmap before each item;
// the program adds the bitmaps.
#pragma once

#include "elements/controls/ownerdrawncomboboxproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbBitmapComboBoxProxy : public wbOwnerDrawnComboBoxProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbBitmapComboBoxProxy();
    wbBitmapComboBoxProxy(const wbBitmapComboBoxProxy& other) : wbOwnerDrawnComboBoxProxy(other) {}

    wbProxy* Clone() const override { return new wbBitmapComboBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool HasVirtualCallbacks() override { return false; }
    wxString GenerateVirtualCallbackDeclarations(int) override { return wxString(); }
    wxString GenerateVirtualCallbackDefinitions(const wxString&, int) override { return wxString(); }
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetWxClassName() override { return wxT("wxBitmapComboBox"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    // Its items are objects of their own, read here rather than as children.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);

protected:
    // The pictures an import kept of the items, from stock art.
    wxString GenerateItemsCode() override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbBitmapComboBoxProxy);
};
