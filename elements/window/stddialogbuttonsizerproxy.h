// The row of standard dialog buttons (OK, Cancel, Yes, No, Apply, Save,
// Help, context help) that the toolkit lays out as the platform does. One
// check box per button; the matching button children are kept in step while
// the live windows are built, each in a locked document.
#pragma once

#include "elements/window/boxsizerproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wbStdDialogButtonSizerProxy : public wbBoxSizerProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbStdDialogButtonSizerProxy() = default;
    wbStdDialogButtonSizerProxy(const wbStdDialogButtonSizerProxy& other) : wbBoxSizerProxy(other) {}

    wbProxy* Clone() const override { return new wbStdDialogButtonSizerProxy(*this); }
    std::uint64_t GetKindTraits() const override { return wbBoxSizerProxy::GetKindTraits() | wbTRAIT_STD_BUTTON_SIZER; }
    void DefineProperties(wbProxy* parent) override;
    bool CreateLiveWindow(bool designHandlers) override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool CanAlignChildren(int direction) override { return direction == wbALIGN_HORIZONTALLY; }
    wxString GenerateCreationCode(int flags) override;
    bool GeneratesChildCode() override { return true; }
    wxString GetLabel() override;
    // The loader orders the buttons itself: no orientation, and each item
    // is a "button".
    int WriteXRCTags(wbXRCExporter& exporter, int& level) override;
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    wxString GetXRCItemClassName() override { return wxT("button"); }
    wxString GetWxClassName() override { return wxT("wxStdDialogButtonSizer"); }
    wxString GetDescription() override;

    // The button child with that "Id name"; other children never count.
    wbProxy* FindButton(const wxString& idName);
    // The button child, made (with its locked document) when missing; with
    // makeLive its live window joins the live sizer, taking clicks for the
    // designer with designHandlers and working as the program's own
    // button without (a test window's OK must end it).
    wbProxy* AddButton(const wxString& idName, long idValue, bool makeLive, bool designHandlers = true);
    // Takes the button away with its live window and document.
    bool RemoveButton(const wxString& idName);

private:
    wxDECLARE_DYNAMIC_CLASS(wbStdDialogButtonSizerProxy);
};
