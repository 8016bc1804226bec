// One command entry of a menu: identifier, label, kind, initial check and
// enabled states, help text and bitmaps. It has no live window and no code
// of its own: its menu writes the statements that make it.
#pragma once

#include "model/proxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbMenuItemProxy : public wbProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbMenuItemProxy() = default;
    wbMenuItemProxy(const wbMenuItemProxy& other) : wbProxy(other) {}

    wbProxy* Clone() const override { return new wbMenuItemProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbProxy::GetKindTraits() | wbTRAIT_MENU_ITEM; }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool) override { return true; }
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    void GetLiveRect(wxRect& rect) override { rect = wxRect(0, 0, 0, 0); }
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    bool HasXRCSize() override { return false; }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetLabel() override;
    wxString GetWxClassName() override { return wxT("wxMenuItem"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("menuitem"); }
    wxString GetPaletteCategory() override { return wxT("Menubar"); }

    // The handler code of the class the item's menu belongs to.
    wxString GenerateEventTableEntry(wbProxy* classElement, bool allClasses) override;
    wxString GenerateEventHandlerDefinition(int flags, bool checkExisting, wbSourceFile* file,
                                            wbProxy* classElement, bool allClasses) override;
    wxString GenerateEventHandlerDeclaration(wbProxy* classElement, bool allClasses) override;
    wxString GenerateConnectCode(int flags, wbProxy* classElement, bool allClasses) override;
    wxString GenerateShowWindowCode(const wxString& action, const wxString& parameter, int flags) override;
    wxString GenerateTextureHandler(int flags, wbProxy* classElement, wbEventHandlerInfo* info,
                                    bool windowFromEvent) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbMenuItemProxy);
};
