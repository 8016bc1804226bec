// The design element of one page of a wizard: a panel with controls of its
// own, generated as a class derived from wxWizardPageSimple (pages chained
// in a fixed order) or wxWizardPage (the user's GetPrev and GetNext decide).
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbWizardPageProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbWizardPageProxy();
    wbWizardPageProxy(const wbWizardPageProxy& other) : wbPanelProxy(other) { m_liveWindow = nullptr; }

    wbProxy* Clone() const override { return new wbWizardPageProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return (wbPanelProxy::GetKindTraits() & ~std::uint64_t(wbTRAIT_PLAIN_PANEL)) | wbTRAIT_WIZARD_PAGE;
    }
    void OnDocumentAttached() override;
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy*) override { return true; }
    void OnChildRemoved(wbProxy*, bool) override {}
    bool OnChildRecreated(wbProxy*) override { return true; }
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void PlaceLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    // The page's picture, which a panel does not have.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    // A preview loads a simple page, which the stock handler makes.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    wxString GenerateMemberFunctionDefinitions(bool onlyIfMissing, wbSourceFile* userFile) override;
    wxString GenerateMemberFunctionDeclarations(int flags) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetWxClassName() override { return GetPropertyString(wxT("Base class")); }
    wxString GetWindowKind() override;
    wxString GetEventClassName() override { return wxT("wxWizardEvent"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_WIZARD_PAGE_CHANGING"); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    wxString GenerateSymbolDefinitions(int) override { return wxString(); }
    wxString GetDescription() override;
    wxArrayString GetCustomConstructorTemplate() override;

    // A page's handler declarations in the window element's form for its
    // own class only (handlers pulled in by "Event sources" left out).
    virtual wxString GenerateEventHandlerDeclarationPlain(wbProxy* classElement);

private:
    wxDECLARE_DYNAMIC_CLASS(wbWizardPageProxy);
};
