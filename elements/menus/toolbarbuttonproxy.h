// One tool of a toolbar: an AddTool call with identifier, label, normal and
// disabled bitmaps, kind, initial enabled state and help texts, and the
// command event the tool sends. It has no window of its own: its toolbar
// adds it to the live toolbar and writes its code among its own.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

// What every item of a toolbar shares: no window of its own, hence no size
// in a resource, and the toolbar's page of the palette.
class wbToolBarItemProxy : public wbControlProxy
{
public:
    wbToolBarItemProxy() = default;
    wbToolBarItemProxy(const wbToolBarItemProxy& other) : wbControlProxy(other) {}

    bool CreateLiveWindow(bool) override { return true; }
    bool DestroyLiveWindow() override { return true; }
    void GetLiveRect(wxRect& rect) override { rect = wxRect(0, 0, 0, 0); }
    bool HasXRCSize() override { return false; }
    void DefineEventHandlers(wbEventHandlerInfos&) override {}
    void GetImagePropertyNames(wxArrayString&, int) override {}
    void GetTranslatablePropertyNames(wxArrayString&) override {}
    wxString GetIconName() override { return wxT("menuitem"); }
    wxString GetPaletteCategory() override { return wxT("Toolbar"); }
};

class wbToolBarButtonProxy : public wbToolBarItemProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbToolBarButtonProxy() = default;
    // A copy has not been added to any live toolbar.
    wbToolBarButtonProxy(const wbToolBarButtonProxy& other) : wbToolBarItemProxy(other) {}

    wbProxy* Clone() const override { return new wbToolBarButtonProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbToolBarItemProxy::GetKindTraits() | wbTRAIT_TOOL; }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetLabel() override;
    wxString GetWxClassName() override { return wxT("tool"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    bool AddToLiveToolBar(wxWindow* toolbar) override;

    // The identifier of the tool on its live toolbar; -1 until it is added.
    virtual int GetLiveToolId() const { return m_liveToolId; }
    // Whether the live toolbar is the design surface's, where every tool
    // stays enabled and identifiers come from the design counter.
    virtual bool IsDesignToolBar(wxWindow* toolbar) const;

protected:
    // The properties of a tool button; kinds: the choices of "Kind".
    void DefineToolProperties(const std::vector<wxString>& kinds, const wxString& kindHelp);
    // The changes a tool button and an AUI tool button handle alike;
    // `refill` rebuilds the parent's live toolbar, `enable` enables the live
    // tool. Answers as OnPropertyChanged, wbCHANGE_GOES_ON for a property
    // not handled.
    wbPropertyChange ChangeToolProperty(wbProperty* property, const wxVariant& previous, bool interactive, long textStyle,
                           long noIconsStyle);
    // The bitmap lines and the AddTool and EnableTool statements; extra: the
    // arguments after the help text.
    wxString GenerateToolCode(int flags, const wxString& extra, bool dropdown);
    // The normal and the disabled picture of the live tool.
    void LoadToolBitmaps(wxBitmap& normal, wxBitmap& disabled);
    // The identifier of the tool's next live item, from the counter given.
    int TakeLiveId(int next, bool designHandlers);
    // The live toolbar of the parent when the parent is a toolbar element.
    wxWindow* GetParentLiveToolBar();

    int m_liveToolId = -1;

private:
    wxDECLARE_DYNAMIC_CLASS(wbToolBarButtonProxy);
};

// A separator between the tools of a toolbar: one AddSeparator call.
class wbToolBarSeparatorProxy : public wbToolBarItemProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbToolBarSeparatorProxy() = default;
    wbToolBarSeparatorProxy(const wbToolBarSeparatorProxy& other) : wbToolBarItemProxy(other) {}

    wbProxy* Clone() const override { return new wbToolBarSeparatorProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbToolBarItemProxy::GetKindTraits() | wbTRAIT_TOOL; }
    void OnDocumentAttached() override { UpdateDocumentName(); }
    void DefineProperties(wbProxy*) override { DefinePlatformProperty(); }
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    wxString GetLabel() override { return wxT("----------"); }
    wxString GetWxClassName() override { return wxT("separator"); }
    wxString GetDescription() override { return wxT("Separator"); }
    bool AddToLiveToolBar(wxWindow* toolbar) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbToolBarSeparatorProxy);
};
