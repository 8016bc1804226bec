// The design element of a stand-alone scroll bar, whose position, thumb
// size, range and page size the program sets.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbScrollBarProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbScrollBarProxy();
    wbScrollBarProxy(const wbScrollBarProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbScrollBarProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxScrollBar"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_SCROLL"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("scrollbar"); }
    wxArrayString GetCustomConstructorTemplate() override;

private:
    // Position, thumb size, range and page size in one call, as the
    // toolkit takes them.
    void SetScrollbarOf(wxWindow* window);

    wxDECLARE_DYNAMIC_CLASS(wbScrollBarProxy);
};
