// Turning a kind identifier into a new element of the right class, with the
// presets that tell apart kinds sharing one class.

#include "toolkit/toolkit.h"

#include "model/elementregistry.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"


namespace
{

// What sets kinds of one element class apart right after creation.
enum wbKindPreset
{
    wbPRESET_NONE,
    wbPRESET_HORIZONTAL,         // sizer orientation
    wbPRESET_VERTICAL,
    wbPRESET_SINGLE_LINE,        // text control
    wbPRESET_MULTILINE,
    wbPRESET_HORIZONTAL_LINE,    // static line, aligned by its parent
    wbPRESET_VERTICAL_LINE
};

// Where a kind needs a toolbar around it, and which class it takes inside
// an AUI toolbar or a menu.
enum wbKindParentRule
{
    wbPARENT_ANY,
    wbPARENT_TOOLBAR,            // fails outside a toolbar
    wbPARENT_TOOLBAR_DOCUMENT,   // the same, and needs the application's target document
    wbPARENT_AUI_ALTERNATIVE,    // the alternative class inside an AUI toolbar
    wbPARENT_MENU_ALTERNATIVE    // the alternative class under a menu or item
};

struct wbKindClass
{
    int id;
    const char* className;
    const char* alternativeClass;
    wbKindParentRule rule;
    wbKindPreset preset;
};

const wbKindClass kindClasses[] = {
    { 1300, "wbButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1301, "wbBitmapButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1302, "wbComboBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1303, "wbChoiceProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1304, "wbListBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1305, "wbListCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1306, "wbTreeCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1307, "wbSpinButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1308, "wbSpinCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1309, "wbNotebookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1310, "wbTextCtrlProxy", "", wbPARENT_ANY, wbPRESET_SINGLE_LINE },
    { 1311, "wbTextCtrlProxy", "", wbPARENT_ANY, wbPRESET_MULTILINE },
    { 1312, "wbStaticTextProxy", "wbAuiToolBarLabelProxy", wbPARENT_AUI_ALTERNATIVE, wbPRESET_NONE },
    { 1313, "wbStaticBitmapProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1314, "wbStaticBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1315, "wbStaticLineProxy", "", wbPARENT_ANY, wbPRESET_HORIZONTAL_LINE },
    { 1316, "wbStaticLineProxy", "", wbPARENT_ANY, wbPRESET_VERTICAL_LINE },
    { 1317, "wbRadioButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1318, "wbRadioBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1319, "wbCheckBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1320, "wbGaugeProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1321, "wbSliderProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1322, "wbPanelProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1323, "wbGridProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1324, "wbScrolledWindowProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1325, "wbSplitterWindowProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1326, "wbSpacerProxy", "wbAuiToolBarSpacerProxy", wbPARENT_AUI_ALTERNATIVE, wbPRESET_NONE },
    { 1327, "wbForeignCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1328, "wbCheckListBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1329, "wbContextHelpButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1330, "wbHtmlWindowProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1331, "wbScrollBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1332, "wbDirCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1333, "wbCalendarCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1335, "wbWizardPageProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1337, "wbToggleButtonProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1338, "wbStandaloneMenuProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1339, "wbStandaloneMenuBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1340, "wbAppProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1341, "wbSashWindowProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1342, "wbDatePickerCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1343, "wbListbookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1344, "wbMediaCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1346, "wbStdDialogButtonSizerProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1347, "wbSashLayoutWindowProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1348, "wbChoicebookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1349, "wbTreebookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1350, "wbGLCanvasProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1351, "wbAuiNotebookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1359, "wbBoxSizerProxy", "", wbPARENT_ANY, wbPRESET_HORIZONTAL },
    { 1360, "wbBoxSizerProxy", "", wbPARENT_ANY, wbPRESET_VERTICAL },
    { 1361, "wbStaticBoxSizerProxy", "", wbPARENT_ANY, wbPRESET_HORIZONTAL },
    { 1362, "wbStaticBoxSizerProxy", "", wbPARENT_ANY, wbPRESET_VERTICAL },
    { 1363, "wbGridSizerProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1364, "wbFlexGridSizerProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1365, "wbNotebookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1366, "wbGridBagSizerProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1600, "wbToolBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1601, "wbMenuBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1602, "wbStatusBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1603, "wbAuiToolBarProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1610, "wbToolBarButtonProxy", "wbAuiToolBarButtonProxy", wbPARENT_TOOLBAR, wbPRESET_NONE },
    { 1612, "wbToolBarSeparatorProxy", "wbAuiToolBarSeparatorProxy", wbPARENT_TOOLBAR_DOCUMENT, wbPRESET_NONE },
    { 1613, "wbChoiceProxy", "", wbPARENT_TOOLBAR, wbPRESET_NONE },
    { 1614, "wbComboBoxProxy", "", wbPARENT_TOOLBAR, wbPRESET_NONE },
    { 1615, "wbTextCtrlProxy", "", wbPARENT_TOOLBAR, wbPRESET_NONE },
    { 1616, "wbSpinCtrlProxy", "", wbPARENT_TOOLBAR, wbPRESET_NONE },
    { 1620, "wbMenuProxy", "wbSubmenuProxy", wbPARENT_MENU_ALTERNATIVE, wbPRESET_NONE },
    { 1621, "wbMenuItemProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1622, "wbSubmenuProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1623, "wbMenuSeparatorProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1700, "wbColourPickerCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1701, "wbFontPickerCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1702, "wbFilePickerCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1703, "wbDirPickerCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1704, "wbRichTextCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1705, "wbToolbookProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1706, "wbHtmlListBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1707, "wbSimpleHtmlListBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1708, "wbAnimationCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1709, "wbCollapsiblePaneProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1710, "wbComboCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1711, "wbOwnerDrawnComboBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1712, "wbBitmapComboBoxProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1713, "wbHyperlinkCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
    { 1718, "wbSearchCtrlProxy", "", wbPARENT_ANY, wbPRESET_NONE },
};

// Kinds whose element is the top-level element of a new document.
bool IsNewDocumentKind(int id)
{
    return id == 1334 || id == 1336 || id == 1345 || id == 1352 || id == 1387;
}

const wbKindClass* FindKindClass(int id)
{
    for (const wbKindClass& kind : kindClasses)
        if (kind.id == id)
            return &kind;
    return nullptr;
}

}  // namespace

std::vector<wbKindClassNames> wbStandardToolkit::GetKindClasses()
{
    std::vector<wbKindClassNames> kinds;
    for (const wbKindClass& kind : kindClasses)
        kinds.push_back({kind.id, wxString::FromUTF8(kind.className), wxString::FromUTF8(kind.alternativeClass),
                         kind.rule == wbPARENT_TOOLBAR || kind.rule == wbPARENT_TOOLBAR_DOCUMENT});
    return kinds;
}

namespace
{

// The parent, or the parent's parent, is of the class (or derives from it).
bool IsInside(const wbProxy* parent, std::uint64_t traits)
{
    return parent && (parent->HasTrait(traits) || (parent->GetParent() && parent->GetParent()->HasTrait(traits)));
}

// Keeps the new-element flag raised while the element is made.
class NewElementScope
{
public:
    NewElementScope() { SetNewElementFlag(true); }
    ~NewElementScope() { ClearNewElementFlag(); }
};

void ApplyPreset(wbProxy* element, wbProxy* parent, wbKindPreset preset)
{
    switch (preset)
    {
    case wbPRESET_HORIZONTAL:
        element->GetProperties().SetPropertyString(wbPROP_ORIENTATION, wxT("Horizontal"));
        break;
    case wbPRESET_VERTICAL:
        element->GetProperties().SetPropertyString(wbPROP_ORIENTATION, wxT("Vertical"));
        break;
    case wbPRESET_SINGLE_LINE:
    case wbPRESET_MULTILINE:
        element->SetPropertyBool(wxT("wxTE_MULTILINE"), preset == wbPRESET_MULTILINE, true);
        break;
    case wbPRESET_HORIZONTAL_LINE:
    case wbPRESET_VERTICAL_LINE:
    {
        const bool horizontal = preset == wbPRESET_HORIZONTAL_LINE;
        element->SetPropertyBool(wxT("wxLI_HORIZONTAL"), horizontal, true);
        element->SetPropertyBool(wxT("wxLI_VERTICAL"), !horizontal, true);
        // A line runs across its parent's direction of layout.
        const bool acrossIsHorizontal = parent && parent->CanAlignChildren(wbALIGN_HORIZONTALLY);
        const wxChar* expand = (acrossIsHorizontal == horizontal) ? wxT("AlignH") : wxT("AlignV");
        element->SetPropertyString(expand, wxT("Expand"), true);
        break;
    }
    case wbPRESET_NONE:
        break;
    }
}

wbStandardToolkit::NewDocumentHandler& NewDocumentHandlerSlot()
{
    static wbStandardToolkit::NewDocumentHandler handler;
    return handler;
}

wbStandardToolkit::CustomControlFactory& CustomFactorySlot()
{
    static wbStandardToolkit::CustomControlFactory factory;
    return factory;
}

wbStandardToolkit::TargetDocumentFinder& TargetDocumentFinderSlot()
{
    static wbStandardToolkit::TargetDocumentFinder finder;
    return finder;
}

bool HasTargetDocument()
{
    const wbStandardToolkit::TargetDocumentFinder& finder = TargetDocumentFinderSlot();
    return finder && finder();
}

} // namespace

void wbStandardToolkit::SetTargetDocumentFinder(const TargetDocumentFinder& finder)
{
    TargetDocumentFinderSlot() = finder;
}

void wbStandardToolkit::SetNewDocumentHandler(const NewDocumentHandler& handler)
{
    NewDocumentHandlerSlot() = handler;
}

void wbStandardToolkit::SetCustomControlFactory(const CustomControlFactory& factory)
{
    CustomFactorySlot() = factory;
}

bool wbStandardToolkit::CreateElement(wbElementDescriptions& catalogue, int id, pmDocument* document,
                                      wbProxy*& element)
{
    element = nullptr;
    NewElementScope raised;
    wbProxy* parent = document ? wbGetModelServices().GetDocumentElement(document) : nullptr;

    if (IsNewDocumentKind(id))
    {
        // The top-level element comes with its own new document.
        const NewDocumentHandler& handler = NewDocumentHandlerSlot();
        return handler ? handler(id) : false;
    }

    wbProxy* made = nullptr;
    wbKindPreset preset = wbPRESET_NONE;
    if (const wbKindClass* kind = FindKindClass(id))
    {
        wxString className = wxString::FromUTF8(kind->className);
        const wxString alternative = wxString::FromUTF8(kind->alternativeClass);
        switch (kind->rule)
        {
        case wbPARENT_TOOLBAR_DOCUMENT:
            if (!HasTargetDocument())
                return false;
            wxFALLTHROUGH;
        case wbPARENT_TOOLBAR:
            if (!IsInside(parent, wbTRAIT_TOOL_BAR))
                return false;
            if (!alternative.empty() && IsInside(parent, wbTRAIT_AUI_TOOL_BAR))
                className = alternative;
            break;
        case wbPARENT_AUI_ALTERNATIVE:
            if (IsInside(parent, wbTRAIT_AUI_TOOL_BAR))
                className = alternative;
            break;
        case wbPARENT_MENU_ALTERNATIVE:
            if (parent && parent->HasTrait(wbTRAIT_MENU | wbTRAIT_MENU_ITEM))
                className = alternative;
            break;
        case wbPARENT_ANY:
            break;
        }
        // A kind whose class is not registered makes nothing.
        made = wbCreateElement(className);
        preset = kind->preset;
    }
    else
    {
        // Ids from 2000 up are the custom control definitions in order.
        const CustomControlFactory& factory = CustomFactorySlot();
        if (id >= wbCUSTOM_CONTROL_FIRST_ID && factory)
            made = factory(id - wbCUSTOM_CONTROL_FIRST_ID);
    }
    if (!made)
        return false;

    if (!made->InitialiseElement(parent))
    {
        delete made;
        return false;
    }
    ApplyPreset(made, parent, preset);
    element = made;
    return true;
}
