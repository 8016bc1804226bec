// The design element of a generic combo control, whose pop-up the program
// supplies; the base of the owner-drawn and bitmap combo boxes.
#pragma once

#include <vector>

#include "elements/controls/comboboxproxy.h"
#include "elements/controls/controlhelpers.h"

class wbElementKind;

class wbComboCtrlProxy : public wbComboBoxProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbComboCtrlProxy();
    wbComboCtrlProxy(const wbComboCtrlProxy& other) : wbComboBoxProxy(other) {}

    wbProxy* Clone() const override { return new wbComboCtrlProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool HasVirtualCallbacks() override { return false; }
    wxString GetWxClassName() override { return wxT("wxComboCtrl"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wxString(); }
    wxString GetIconName() override { return wxT("combobox"); }
    wxArrayString GetCustomConstructorTemplate() override;
    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;

protected:
    // Which of the three kinds defines a combo flag.
    enum Kind
    {
        ComboCtrl = 1,
        OwnerDrawn = 2,
        Bitmap = 4
    };
    // The properties of the three kinds: the identifier, the items for
    // all but the combo control, the initial value, the kind's combo flags
    // and the window styles the kinds share.
    void DefineComboProperties(wbProxy* parent, const wbElementIdentity& identity, Kind kind);

private:
    wxDECLARE_DYNAMIC_CLASS(wbComboCtrlProxy);
};
