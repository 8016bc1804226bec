// The design element of a push button that shows pictures instead of a
// text label, one picture for each state of the button.
#pragma once

#include <vector>

#include "elements/controls/buttonproxy.h"
#include "model/propertynames.h"

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxBitmap;
struct wbStyleFlag;

class wbBitmapButtonProxy : public wbButtonProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbBitmapButtonProxy();
    wbBitmapButtonProxy(const wbBitmapButtonProxy& other) : wbButtonProxy(other) {}

    wbProxy* Clone() const override { return new wbBitmapButtonProxy(*this); }
    // Not a button to the code that asks for one: its run-time class is a
    // control's, and a stock label or a dialog's button row means text buttons.
    // Its picture, not a label, says what it does.
    std::uint64_t GetKindTraits() const override
    {
        return wbButtonProxy::GetKindTraits() & ~(wbTRAIT_BUTTON | wbTRAIT_ACTION_LABEL);
    }
    void DefineProperties(wbProxy* parent) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void PlaceLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    wxString GenerateCreationCode(int flags) override;
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetWxClassName() override { return wxT("wxBitmapButton"); }
    wxString GetDefaultEventMacro() override { return wxT("EVT_BUTTON"); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    wxString GetDescription() override;
    wxString GetMainPropertyName() override { return wbPROP_BITMAP; }
    wxString GetIconName() override { return wxT("bitmapbutton"); }
    wxArrayString GetCustomConstructorTemplate() override;

    // The picture a bitmap button shows for a state that has no picture of
    // its own, or whose picture cannot be loaded.
    static wxBitmap GetPlaceholderBitmap();

protected:
    // The bitmap button's style flags: the automatic 3D look, the label
    // alignments and the flat look. The context help button offers the
    // first three.
    static std::vector<wbStyleFlag> GetBitmapStyleFlags();
    // The part of a description that tells the label alignment and the
    // automatic 3D look.
    void AppendAlignmentDescription(wxString& text, bool withVertical);

private:
    wxDECLARE_DYNAMIC_CLASS(wbBitmapButtonProxy);
};
