// The design element of an HTML list whose items the program gives: the
// toolkit's class is abstract, so the element gets a class of its own that
// overrides OnGetItem.
#pragma once

#include <vector>

#include "elements/controls/controlhelpers.h"
#include "elements/window/controlproxy.h"

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbHtmlListBoxProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbHtmlListBoxProxy();
    wbHtmlListBoxProxy(const wbHtmlListBoxProxy& other) : wbControlProxy(other) {}

    wbProxy* Clone() const override { return new wbHtmlListBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool HasVirtualCallbacks() override { return true; }
    wxString GenerateVirtualCallbackDeclarations(int flags) override;
    wxString GenerateVirtualCallbackDefinitions(const wxString& className, int flags) override;
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return wxT("wxHtmlListBox"); }
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wxString(); }
    wxString GetIconName() override { return wxT("listbox"); }
    wxArrayString GetCustomConstructorTemplate() override;

protected:
    // The properties of both HTML lists: the kind's identifier and own
    // properties, the selection flags and the window styles lists offer.
    void DefineHtmlListProperties(wbProxy* parent, const wbElementIdentity& identity,
                                  const std::vector<wbOwnProperty>& own);

private:
    // Told once while the element stays of the abstract class.
    bool m_abstractReported = false;

    wxDECLARE_DYNAMIC_CLASS(wbHtmlListBoxProxy);
};
