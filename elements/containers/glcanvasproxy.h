// The design element of an OpenGL canvas: a panel-like container shown as
// a design panel, whose own class takes an attribute list and a name and
// has no default constructor.
#pragma once

#include "elements/containers/panelproxy.h"

#include <vector>

class wbElementKind;

class wbGLCanvasProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbGLCanvasProxy();
    wbGLCanvasProxy(const wbGLCanvasProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbGLCanvasProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void ApplyNewLiveWindowProperties(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    wxString GetEventClassName() override { return wxEmptyString; }
    wxString GetWxClassName() override { return wxT("wxGLCanvas"); }
    wxString GetWindowKind() override;
    wxString GetDefaultEventMacro() override { return wxEmptyString; }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool UsesDynamicClass() override { return false; }
    wxString GetIconName() override { return wxT("foreign"); }
    bool WantsMouseEvents() override { return true; }

private:
    wxDECLARE_DYNAMIC_CLASS(wbGLCanvasProxy);
};
