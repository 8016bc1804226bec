// The items of an AUI toolbar: tool button, separator, label of fixed width
// and spacer. None has a window of its own: the AUI toolbar adds each as an
// item of its live toolbar and writes each one's call in its code.
#pragma once

#include "elements/menus/toolbarbuttonproxy.h"

class wbXRCImporter;
class wxXmlNode;

// A tool of an AUI toolbar: the tool button without the drop-down kind,
// with the AUI tool events.
class wbAuiToolBarButtonProxy : public wbToolBarButtonProxy
{
public:
    wbAuiToolBarButtonProxy() = default;
    wbAuiToolBarButtonProxy(const wbAuiToolBarButtonProxy& other) : wbToolBarButtonProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiToolBarButtonProxy(*this); }
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    bool AddToLiveToolBar(wxWindow* toolbar) override;
    int GetLiveToolId() const override { return m_itemId; }
    bool IsDesignToolBar(wxWindow* toolbar) const override;

private:
    int m_itemId = -1;

    wxDECLARE_DYNAMIC_CLASS(wbAuiToolBarButtonProxy);
};

// A separator of an AUI toolbar.
class wbAuiToolBarSeparatorProxy : public wbToolBarSeparatorProxy
{
public:
    wbAuiToolBarSeparatorProxy() = default;
    wbAuiToolBarSeparatorProxy(const wbAuiToolBarSeparatorProxy& other) : wbToolBarSeparatorProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiToolBarSeparatorProxy(*this); }
    bool AddToLiveToolBar(wxWindow* toolbar) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbAuiToolBarSeparatorProxy);
};

// A text item of fixed width: one AddLabel call.
class wbAuiToolBarLabelProxy : public wbToolBarItemProxy
{
public:
    // Fills a label from its XRC object ("label"): its text and width.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbAuiToolBarLabelProxy() = default;
    wbAuiToolBarLabelProxy(const wbAuiToolBarLabelProxy& other) : wbToolBarItemProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiToolBarLabelProxy(*this); }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    wxString GetLabel() override;
    wxString GetWxClassName() override { return wxT("label"); }
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("statictext"); }
    bool AddToLiveToolBar(wxWindow* toolbar) override;

    // The identifier of the label's item on its live toolbar; -1 until it
    // is added.
    int GetLiveToolId() const { return m_itemId; }

private:
    int m_itemId = -1;

    wxDECLARE_DYNAMIC_CLASS(wbAuiToolBarLabelProxy);
};

// A gap between items: AddSpacer of a width, or AddStretchSpacer of a
// proportion.
class wbAuiToolBarSpacerProxy : public wbToolBarItemProxy
{
public:
    // Fills a spacer from its XRC object ("space"): its width, or its
    // proportion, 1 where it gives neither, as the loader makes it.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbAuiToolBarSpacerProxy() = default;
    wbAuiToolBarSpacerProxy(const wbAuiToolBarSpacerProxy& other) : wbToolBarItemProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiToolBarSpacerProxy(*this); }
    void OnDocumentAttached() override { UpdateDocumentName(); }
    void DefineProperties(wbProxy* parent) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    bool WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open) override;
    wxString GetLabel() override;
    wxString GetWxClassName() override { return wxT("spacer"); }
    wxString GetDescription() override { return wxT("Spacer"); }
    wxString GetIconName() override { return wxT("spacer"); }
    bool AddToLiveToolBar(wxWindow* toolbar) override;

private:
    wxDECLARE_DYNAMIC_CLASS(wbAuiToolBarSpacerProxy);
};
