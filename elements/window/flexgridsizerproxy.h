// A grid whose rows and columns take their own sizes and of which chosen
// rows and columns grow: the toolkit's flex grid sizer.
#pragma once

#include <functional>
#include <vector>

#include "elements/window/gridsizerproxy.h"

class wbElementKind;
class wxXmlNode;

class wbFlexGridSizerProxy : public wbGridSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbFlexGridSizerProxy() = default;
    wbFlexGridSizerProxy(const wbFlexGridSizerProxy& other) : wbGridSizerProxy(other) {}

    wbProxy* Clone() const override { return new wbFlexGridSizerProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GeneratePostCreationCode(int flags) override;
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    wxString GetLabel() override;
    wxString GetDescription() override;
    wxString GetWxClassName() override { return wxT("wxFlexGridSizer"); }

    // Makes the rows (or columns) of a growable list growable in the live sizer.
    void ApplyGrowables(const wxString& propertyName, bool rows);
    // Sets the live sizer's growable rows and columns from the properties
    // again, keeping only those the table has.
    void RefreshLiveGrowables();

    // A growable row or column and the share of the table's growth it
    // takes: "2:3" in a growable list gives row (or column) 2 the
    // proportion 3; a plain index has proportion 0, and all those of 0
    // grow alike.
    struct Growable
    {
        int index;
        int proportion;
    };
    // The rows or columns of a growable list, each once (the first piece
    // of an index counts), in order; empty pieces are dropped. False when
    // the list holds a negative index or proportion.
    static bool ParseGrowables(const wxString& text, std::vector<Growable>& growables);
    // Which children hold a cell of the table: those with a live item on the
    // design surface, or those a generated program adds on some platform.
    typedef std::function<bool(wbProxy* child)> CellHolders;
    static bool HoldsLiveCell(wbProxy* child);
    // How many rows and columns the toolkit's table of this element has when
    // the children that hold a cell are those given.
    virtual void GetTableSize(int& rows, int& columns, const CellHolders& holders);
    // The rows (or columns) of the growable list that such a table takes:
    // each once, in order, none the toolkit would refuse. The live sizer,
    // the generated code and the resource all keep to it.
    std::vector<Growable> GrowableIndices(bool rows, const CellHolders& holders);
    // The growable rows and columns of the sizer's XRC object.
    void WriteXRCGrowables(wbXRCExporter& exporter, int level);

protected:
    void DefineGrowableProperties();

private:
    wxDECLARE_DYNAMIC_CLASS(wbFlexGridSizerProxy);
};
