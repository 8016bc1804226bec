// A table of equal cells with fixed rows or columns: the toolkit's grid sizer.
#pragma once

#include "elements/window/sizerproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbGridSizerProxy : public wbSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbGridSizerProxy() = default;
    wbGridSizerProxy(const wbGridSizerProxy& other) : wbSizerProxy(other) {}

    wbProxy* Clone() const override { return new wbGridSizerProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool CanAlignChildren(int) override { return true; }
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetLabel() override;
    wxString GetDescription() override;
    wxString GetWxClassName() override { return wxT("wxGridSizer"); }

protected:
    // The rows, columns and gaps the grid and flex grid sizers share.
    void DefineGridProperties(wbProxy* parent);
    // The rows and columns the grid is made with: the counts it holds, a
    // count no grid takes (wbIsGridCount) being 0, and one row when both
    // are 0, as the toolkit makes a table given neither.
    void GetGridCounts(long& rows, long& columns);
    // The creation statement with a given class.
    wxString GridCreationStatement(const wxString& className);

private:
    wxDECLARE_DYNAMIC_CLASS(wbGridSizerProxy);
};
