// The design element of a property-sheet dialog: its window children are
// the pages of a book control, each with a tab label and an optional tab
// icon, above a row of standard buttons. The element owns the image list of
// the tab icons shown in its live book control.
#pragma once

#include "elements/containers/dialogproxy.h"

#include <vector>

class wbElementKind;
class wbXRCImporter;
class wxXmlNode;

class wxImageList;

class wbPropertySheetDialogProxy : public wbDialogProxy
{
public:
    // The kinds of the catalogue that make elements of this class.
    static std::vector<wbElementKind> GetCatalogueKinds();
    wbPropertySheetDialogProxy();
    wbPropertySheetDialogProxy(const wbPropertySheetDialogProxy& other);
    ~wbPropertySheetDialogProxy() override;

    wbProxy* Clone() const override { return new wbPropertySheetDialogProxy(*this); }
    std::uint64_t GetKindTraits() const override
    {
        return wbDialogProxy::GetKindTraits() | wbTRAIT_PROPERTY_SHEET;
    }
    void DefineProperties(wbProxy* parent) override;
    bool OnChildAdded(wbProxy* child) override;
    void OnChildRemoved(wbProxy* child, bool liveOnly) override;
    bool RemoveLiveChild(wbProxy* child) override;
    void MakeChildVisible(wbProxy* child) override;
    bool OnChildRecreated(wbProxy* child) override;
    wxWindow* MakeLiveWindow(wxWindow* parent, bool designHandlers) override;
    void ApplyNewLiveWindowProperties(bool designHandlers) override;
    bool DestroyLiveWindow() override;
    wbPropertyChange OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive) override;
    bool RunPreview(bool unused, bool modeless) override;
    wxString GenerateCreationCode(int) override { return wxString(); }
    wxString GenerateXRCLoadingCode(int flags) override;
    // Its buttons are top-level tags; its pages are written by the exporter.
    int WriteXRCTags(wbXRCExporter&, int&) override { return 0; }
    // Fills an element from its XRC object: the tags of its class (see
    // wbElementKind::ReadsXRC).
    static void ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node);
    // The standard buttons the sheet shows.
    void WriteXRCTopLevelTags(wbXRCExporter& exporter, int level) override;
    wxString GetXRCPageClassName(bool& depth) override
    {
        depth = false;
        return wxT("propertysheetpage");
    }
    // An empty page's room, as in a book of its own (see
    // wbKeepsEmptyPageRoom).
    void WriteXRCPageTags(wbProxy* page, wbXRCExporter& exporter, int level) override;
    void RelayoutLiveWindow() override;
    void GenerateCreateBody(wxString& body, int flags) override;
    void LayoutLiveWindow() override;
    wxString GetWxClassName() override;
    void GetImagePropertyNames(wxArrayString& values, int flags) override;
    void GetHeaderIncludes(wxArrayString& includes) override;
    void GetImplementationIncludes(wxArrayString& includes) override;
    wxString GetDescription() override;
    wxString GetIconName() override { return wxT("dialog"); }
    wxString GetPaletteCategory() override { return wxT("Containers"); }
    wxWindow* GetLiveClientWindow() const override;
    void PushDesignHandler(bool designHandlers) override;
    void PopDesignHandler() override;
    bool WantsMouseEvents() override { return true; }

    // --- pages, tab labels and tab icons ---
    // Gives a page its "Tab label" and "Tab icon", keeping stored values.
    static void DefinePageProperties(wbProxy* page);
    // Refills the live book control from the page elements, making the
    // pages' windows that are missing when asked.
    void RebuildLivePages(bool designHandlers, bool createMissing);
    // The "Tab icon" of every page with a live window; answers how many are
    // set.
    int CollectTabIcons(wxArrayString& icons);
    bool UpdateLiveImageList();
    wxSize GetImageListSize(const wxArrayString& icons);
    bool UpdateLivePageImages();
    bool GenerateImageListCode(wxString& output);
    wxImageList* GetImageList() const { return m_imageList; }
    // wxOK, wxCANCEL and wxHELP for the buttons the sheet shows.
    int GetButtonFlags() const;

    // Applies a page's tab label or tab icon change to the live book
    // control; not handled for any other property.
    wbPropertyChange OnPageTabChanged(wbProxy* page, wbProperty* property, bool interactive);

private:
    wxImageList* m_imageList = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbPropertySheetDialogProxy);
};

// The property names a sheet gives its pages.
constexpr const wxChar* wbPROP_TAB_LABEL = wxT("Tab label");
constexpr const wxChar* wbPROP_TAB_ICON = wxT("Tab icon");

// A page's tab label or tab icon shown on its sheet; not handled for any
// other property or when the parent is no sheet.
wbPropertyChange wbPropertySheetPageChanged(wbProxy* sheet, wbProxy* page, wbProperty* property, bool interactive);
