// The design element of a top-level wizard: its pages are its children, in
// page order. On the design surface a wbWizard panel stands for it; a test
// run builds a real wizard from a copy of the design.
#pragma once

#include "elements/containers/dialogproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxWizard;

class wbWizardProxy : public wbDialogProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbWizardProxy();
    wbWizardProxy(const wbWizardProxy& other) : wbDialogProxy(other) { m_liveWindow = nullptr; }

    wbProxy* Clone() const override { return new wbWizardProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbDialogProxy::GetKindTraits() | wbTRAIT_WIZARD; }
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    void MakeChildVisible(wbProxy* child) override;
    bool OnChildRecreated(wbProxy*) override { return true; }
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool RunPreview(bool unused, bool modeless) override;
    wxString GenerateCreationCode(int) override { return wxString(); }
    // What the code makes of the tags an XRC import kept.
    wxString GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable) override;
    wxString GenerateXRCLoadingCode(int flags) override;
    // The pages carry the content: the wizard writes its picture only.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    void WriteXRCTopLevelTags(wbXRCExporter& exporter, int level) override;
    bool GeneratesChildCode() override { return true; }
    wxString GenerateMemberFunctionDefinitions(bool onlyIfMissing, wbSourceFile* userFile) override;
    wxString GenerateMemberFunctionDeclarations(int flags) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    void LayoutLiveWindow() override {}
    void RelayoutLiveWindow() override;
    wxString GetEventClassName() override { return wxT("wxWizardEvent"); }
    wxString GetWindowKind() override { return wxT("wxWizard"); }
    wxString GetWxClassName() override { return wxT("wxWizard"); }
    wxString GetDefaultEventMacro() override { return wxString(); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GenerateSymbolDefinitions(int flags) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("wizarddialog"); }
    wxString GetPaletteCategory() override { return wxT("Containers"); }
    wxArrayString GetCustomConstructorTemplate() override;
    bool WantsMouseEvents() override { return true; }

    // The live window of the element is a real wizard (a test run's copy),
    // not the design surface's.
    wxWizard* GetLiveWizard() const;

protected:
    // The real wizard of a test run with its pages, chained in child order.
    bool CreateRealWizard();

private:
    bool CreateSurfaceWizard();

    wxDECLARE_DYNAMIC_CLASS(wbWizardProxy);
};

// Pops up the wizard a test run shows, with its copy of the design; it
// always builds a real wizard.
class wbStandaloneWizardProxy : public wbWizardProxy
{
public:
    wbStandaloneWizardProxy();
    wbStandaloneWizardProxy(const wbStandaloneWizardProxy& other);
    ~wbStandaloneWizardProxy() override;

    wbProxy* Clone() const override { return new wbStandaloneWizardProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbWizardProxy::GetKindTraits() & ~wbTRAIT_TOP_LEVEL_CLASS;
    }
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;

    // How many test-run copies are alive.
    static int GetInstanceCount();

private:
    wxDECLARE_DYNAMIC_CLASS(wbStandaloneWizardProxy);
};

// Brings every AUI manager of the tree up to date with its panes.
void wbUpdateAuiManagers(wbProxy* element);
