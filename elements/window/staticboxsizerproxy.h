// A row or column of items inside a labelled static box.
#pragma once

#include "elements/window/boxsizerproxy.h"
#include "model/propertynames.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxStaticBox;

class wbStaticBoxSizerProxy : public wbBoxSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStaticBoxSizerProxy() = default;
    wbStaticBoxSizerProxy(const wbStaticBoxSizerProxy& other) : wbBoxSizerProxy(other), m_liveStaticBox(nullptr) {}

    wbProxy* Clone() const override { return new wbStaticBoxSizerProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbBoxSizerProxy::GetKindTraits() | wbTRAIT_STATIC_BOX_SIZER; }
    void DefineProperties(wbProxy* parent) override;
    void Detach(bool destroyLive) override;
    bool CreateLiveWindow(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    bool ClearLiveWindow() override;
    wxWindow* GetLiveWindow() const override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GenerateCreationCode(int flags) override;
    // With the header of the window an XRC file gave the box as its label.
    void GetHeaderIncludes(wxArrayString& includes) override;
    // The box's label and looks go with the sizer's object.
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetXRCSizerName() override { return GetPropertyString(wbPROP_SIZER_MEMBER_VARIABLE_NAME); }
    wxString GetLabel() override;
    wxString GetDescription() override;
    wxString GetWxClassName() override { return wxT("wxStaticBoxSizer"); }
    wxString GetVariableName() override;
    wxString GetCreationVariableName() override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GetMainPropertyName() override { return wbPROP_LABEL; }

    // The variable of the static box in generated code.
    wxString GetStaticBoxVariableName();

private:
    void ReleaseStaticBox();

    wxStaticBox* m_liveStaticBox = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbStaticBoxSizerProxy);
};
