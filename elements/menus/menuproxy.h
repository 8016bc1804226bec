// A top-level menu of a menu bar. It has no live window of its own: the
// menu bar that shows it is redrawn whenever it changes. It writes the
// statements that make it and all its entries.
#pragma once

#include "elements/window/windowproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxMenu;

class wbMenuProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbMenuProxy();
    wbMenuProxy(const wbMenuProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbMenuProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbWindowProxy::GetKindTraits() | wbTRAIT_MENU; }
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    void GetLiveRect(wxRect& rect) override { rect = wxRect(0, 0, 0, 0); }
    bool HasXRCObject() override;
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    bool HasXRCSize() override { return false; }
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    wxString GetLabel() override;
    wxString GetLabelClassName() override { return wxT("wxMenu"); }
    wxString GetWxClassName() override { return wxT("wxMenu"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("menu"); }
    wxString GetPaletteCategory() override { return wxT("Menubar"); }

    // The statements that make this menu and append its entries, each
    // submenu complete before it is appended.
    // locals: every menu is a local variable, member variable names
    // aside (a static resource function has no members to assign).
    void GenerateMenuCode(wxString& output, bool locals = false);

    // A real menu with this menu's entries, owned by the caller. With
    // counting set, the entries take the identifiers counter, counter + 1 ...
    // (the counter is advanced past them); otherwise each takes its
    // element's "Id value". Never null.
    wxMenu* CreatePreviewMenu(long& counter, bool counting);

    // The identifier of the "Empty menu" integrity check.
    static const int EmptyMenuCheck = 13;

private:
    wxDECLARE_DYNAMIC_CLASS(wbMenuProxy);
};

// A label as the element tree lists it: mnemonics dropped ("&&" gives "&")
// and the text cut at the first tab, where an accelerator follows.
wxString StripMenuLabel(const wxString& label);
