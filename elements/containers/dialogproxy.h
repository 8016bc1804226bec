// The design element of a top-level dialog (or of a panel class generated
// from the same design): its properties, its panel on the design surface,
// its layout, its generated class code and its test run.
#pragma once

#include <wx/gdicmn.h>

#include "elements/window/windowproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxIcon;
class wxSizer;

class wbDialogProxy : public wbWindowProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wbDialogProxy();
    wbDialogProxy(const wbDialogProxy& other) : wbWindowProxy(other) {}

    wbProxy* Clone() const override { return new wbDialogProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbWindowProxy::GetKindTraits() | wbTRAIT_DIALOG | wbTRAIT_TOP_LEVEL_CLASS;
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    // The first argument is not used; modeless shows the test dialog
    // without a modal loop (unless "wxDIALOG_MODAL" asks for one).
    bool RunPreview(bool unused, bool modeless) override;
    wxString GenerateCreationCode(int flags) override;
    void WriteXRCTitleTags(wbXRCExporter& exporter, int level) override;
    wxString GenerateConstructorDeclarations(bool header, int flags) override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void DefineEventHandlers(wbEventHandlerInfos& infos) override;
    void CheckIntegrity(wbIntegrityErrorInstanceArray* findings) override;
    void LayoutLiveWindow() override;
    void RelayoutLiveWindow() override;
    wxString GetLabel() override;
    wxString GetWxClassName() override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetTranslatablePropertyNames(wxArrayString& names) override;
    wxString GenerateSymbolDefinitions(int flags) override;
    wxString GetDescription() override;
    bool IsContainer() override { return true; }
    bool UsesDynamicClass() override { return true; }
    wxString GetIconName() override { return wxT("dialog"); }
    wxArrayString GetCustomConstructorTemplate() override;

    // An AUI-managed dialog with one window child and no size handler, whose
    // default layout would fight the AUI manager's.
    bool HasAuiLayoutClash();

    // Integrity check identifiers this element reports.
    enum
    {
        AuiLayoutClashCheck = 16,
        MissingSizerCheck = 18,
        PropertySheetCheck = 19
    };

protected:
    // Gives the live top-level window the icon its "Icon" names; one that
    // cannot be loaded gets the default, with one message naming it.
    void ApplyLiveIcon(const wxString& value, const wxIcon& defaultIcon);

private:
    // Sizes the live window from "Width" and "Height" (fixed size).
    void ApplyFixedSize();

    wxDECLARE_DYNAMIC_CLASS(wbDialogProxy);
};

// The room an empty design, and an empty page of a book, keeps on the
// surface and in the generated program: fitted to nothing, either would be a
// dot.
constexpr int wbEMPTY_DESIGN_WIDTH = 200;
constexpr int wbEMPTY_DESIGN_HEIGHT = 150;
// Whether any window element lies below the element (through sizers).
bool HoldsWindows(wbProxy* element);
// The size that fits a window around its sizer's minimum size, limited by
// the window's maximum size.
wxSize ComputeFitSize(wxSizer* sizer, wxWindow* window);
void InvalidateBestSizeRecursively(wxWindow* window);
// Gives the live windows under the element's sizers their minimum sizes.
void ApplySizerItemMinSizes(wbProxy* element);
void FitScrolledWindowsInside(wbProxy* element);
// Converts the stored sizes and positions of a tree between pixels and
// dialog units, measured with the top element's live window.
void ConvertTreeUnits(wbProxy* top, bool toDialogUnits, wbProxy* element = nullptr);
void ConvertPropertyUnitsX(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits);
void ConvertPropertyUnitsY(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits);
