// The design element of a wxAuiToolBar: a strip of tools, labels, spacers
// and controls that stands in a sizer, under a frame or as a pane of an AUI
// manager. It is a toolbar element for every kind test, with the AUI
// toolbar's settings, events, code and live window.
#pragma once

#include <wx/aui/auibar.h>

#include "elements/menus/toolbarproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbAuiToolBarProxy : public wbToolBarProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: its styles and settings, the
    // settings it cannot hold as the file gives them kept as they came.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbAuiToolBarProxy();
    wbAuiToolBarProxy(const wbAuiToolBarProxy& other) : wbToolBarProxy(other) {}

    wbProxy* Clone() const override { return new wbAuiToolBarProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbToolBarProxy::GetKindTraits() | wbTRAIT_AUI_TOOL_BAR; }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    bool GeneratesChildCode() override { return true; }
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetWxClassName() override { return wxT("wxAuiToolBar"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("auitoolbar"); }
    void UpdateAuiPaneBestSize() override;
    bool AttachLiveAuiPane(bool attach) override;
    wbProxy* FindToolProxy(int toolId) override;

    // The AUI settings lines, the children's code and the realising line,
    // for the toolbar held in `variable`.
    wxString GenerateAuiToolsCode(int flags, const wxString& variable);
    // The settings an XRC file gave that the element keeps as they came,
    // set as the loader sets them.
    wxString GenerateKeptSettingsCode(const wxString& variable);

private:
    wxDECLARE_DYNAMIC_CLASS(wbAuiToolBarProxy);
};

// The live AUI toolbar on the design surface: a click on a tool selects the
// tool's element.
class wbAuiToolBar : public wxAuiToolBar
{
public:
    wbAuiToolBar(wbAuiToolBarProxy* element, wxWindow* parent, wxWindowID id, const wxPoint& pos,
                 const wxSize& size, long style);

    wbAuiToolBarProxy* GetElement() const { return m_element; }

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnToolClicked(wxCommandEvent& event);

    wbAuiToolBarProxy* m_element;

    wxDECLARE_CLASS(wbAuiToolBar);
    wxDECLARE_EVENT_TABLE();
};

// The identifiers of the items of the live AUI toolbars on the design
// surface, a counter of their own; the first is 10001.
int wbNextDesignAuiToolId();
