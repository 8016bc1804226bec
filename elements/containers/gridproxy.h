// The design element of a grid: a table of cells with row and column labels,
// sized in rows and columns, with default row and column sizes, label sizes
// and a selection mode.
#pragma once

#include "elements/containers/panelfamily.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbGridProxy : public wbPanelProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Reads the window's tags: the loader's grid has no rows or columns.
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbGridProxy();
    wbGridProxy(const wbGridProxy& other) : wbPanelProxy(other) {}

    wbProxy* Clone() const override { return new wbGridProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return (wbPanelProxy::GetKindTraits() & ~wbTRAIT_PLAIN_PANEL) | wbTRAIT_GRID;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    // Before 2.7.0 the resource loader knows no grid: the program makes it.
    wxString GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    wxString GetEventClassName() override { return wxString(); }
    wxString GetWindowKind() override { return wxT("wxGrid"); }
    wxString GetDefaultEventMacro() override { return wxString(); }
    void GetHeaderIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    bool UsesDynamicClass() override { return true; }
    wxString GetIconName() override { return wxT("grid"); }
    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;
    bool WantsMouseEvents() override { return true; }

    // Whether a class of the grid's own is made in one step (constructor
    // with arguments) instead of a default constructor and Create: only
    // for a project that targets a toolkit older than 2.5.0.
    bool UsesOneStepConstruction();

private:
    wxDECLARE_DYNAMIC_CLASS(wbGridProxy);
};
