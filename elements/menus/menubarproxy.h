// The menu bar of a frame. Its children are the frame's top-level menus; it
// writes the code of the whole menu tree below it, and on the design surface
// it is shown as the menu bar of the frame emulator.
#pragma once

#include "elements/window/windowproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxMenu;

class wbMenuBarProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbMenuBarProxy();
    wbMenuBarProxy(const wbMenuBarProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbMenuBarProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbWindowProxy::GetKindTraits() | wbTRAIT_MENU_BAR; }
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wxString GenerateCreationCode(int flags) override;
    bool GeneratesChildCode() override { return true; }
    // The bar's object holds only its menus.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    bool HasXRCSize() override { return false; }
    wxString GenerateConstructorDeclarations(bool, int) override { return wxString(); }
    void GenerateCreateBody(wxString&, int) override {}
    wxString GetLabelClassName() override { return wxT("wxMenuBar"); }
    wxString GetWxClassName() override { return wxT("wxMenuBar"); }
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    wxString GetIconName() override { return wxT("menubar"); }
    wxString GetPaletteCategory() override { return wxT("Menubar"); }

    // The statements that make a menu bar called menuBar with all its menus.
    // locals: menus are local variables even when they name a member.
    void GenerateMenuBarCode(wxString& output, bool locals = false);

    // The real menu of one of the bar's menus, as the menu builds it
    // (wbMenuProxy::CreatePreviewMenu).
    wxMenu* CreatePreviewMenu(wbProxy* menu, long& counter, bool counting);

private:
    wxDECLARE_DYNAMIC_CLASS(wbMenuBarProxy);
};
