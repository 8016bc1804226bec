// An empty space of a given width and height in a sizer. It has no live
// window: on the design surface it is only an item of its parent's live
// sizer, and in code one Add statement on the parent sizer.
#pragma once

#include "elements/window/controlproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbSpacerProxy : public wbControlProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbSpacerProxy() = default;
    wbSpacerProxy(const wbSpacerProxy& other) : wbControlProxy(other), m_placed(false) {}

    wbProxy* Clone() const override { return new wbSpacerProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbControlProxy::GetKindTraits() | wbTRAIT_SPACER; }
    void OnDocumentAttached() override {}
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    bool ClearLiveWindow() override;
    bool DrawOutline(wxDC& dc, wxWindow* designWindow) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    void GetLiveRect(wxRect& rect) override;
    wxString GenerateCreationCode(int flags) override;
    // A spacer is a sizer item of its own, with no tags beyond its size.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GenerateEventTableEntry(wbProxy*, bool) override { return wxString(); }
    wxSizerItem* GetLiveSizerItem() override;
    wbPropertyChange OnSizePropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateAddToSizerCode(const wxString& text = wxEmptyString, bool placeholders = false) override;
    wxString GetLabel() override { return wxT("Spacer"); }
    wxString GetWxClassName() override { return wxT("Spacer"); }
    wxString GetIconName() override { return wxT("spacer"); }
    wxString GetEventClassName() override { return wxString(); }
    wxString GetDescription() override;
    int GetLiveSizerIndex() override;
    bool HoldsLiveItem() const override { return m_placed; }

    // Puts the spacer into the parent's live sizer at its place.
    virtual void AddToLiveSizer();
    // Hooks for the spacer's code that a derived kind may fill; the spacer
    // itself answers them empty.
    virtual wxString SpacerCodeHook(const wxString&, const wxString&, const wxString&, const wxString&,
                                    const wxString&)
    {
        return wxString();
    }
    virtual wxString SpacerSizerCodeHook(const wxString&, const wxString&) { return wxString(); }

    bool IsPlaced() const { return m_placed; }

private:
    bool m_placed = false;

    wxDECLARE_DYNAMIC_CLASS(wbSpacerProxy);
};
