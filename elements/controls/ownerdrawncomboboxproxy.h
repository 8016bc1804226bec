// The design element of a combo box whose list items the program draws and
// measures in a class of its own.
#pragma once

#include "elements/controls/comboctrlproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wxXmlNode;

class wbOwnerDrawnComboBoxProxy : public wbComboCtrlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbOwnerDrawnComboBoxProxy();
    wbOwnerDrawnComboBoxProxy(const wbOwnerDrawnComboBoxProxy& other) : wbComboCtrlProxy(other) {}

    wbProxy* Clone() const override { return new wbOwnerDrawnComboBoxProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxString GenerateCreationCode(int flags) override;
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    bool HasVirtualCallbacks() override { return true; }
    wxString GenerateVirtualCallbackDeclarations(int flags) override;
    wxString GenerateVirtualCallbackDefinitions(const wxString& className, int flags) override;
    wxString GetWxClassName() override { return wxT("wxOwnerDrawnComboBox"); }
    wxString GetMainPropertyName() override { return wbPROP_STRINGS; }
    wxArrayString GetCustomConstructorTemplate() override;

protected:
    // What the code gives the items once the control holds them, before
    // the initial one is selected.
    virtual wxString GenerateItemsCode() { return wxString(); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbOwnerDrawnComboBoxProxy);
};
