// Every element class of the program answers the kind questions as its
// class says: a kind counts for the class and the classes derived from it,
// and the "plain" kinds only for the class itself. An element class added
// without its kinds shows here, named.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "model/proxy.h"

namespace
{
struct TraitKindRow
{
    std::uint64_t trait;
    std::vector<const char*> classes;
    bool exact;   // the class itself only, not the classes derived from it
};

// Whether the element's class is one of the named ones (or derived from one).
bool OfClass(const wbProxy& element, const TraitKindRow& row)
{
    for (const char* name : row.classes)
    {
        const bool of = row.exact ? element.IsExactlyClass(wxString::FromUTF8(name))
                                  : element.IsKindOfClass(wxString::FromUTF8(name));
        if (of)
            return true;
    }
    return false;
}

// One element of each concrete element class the program registers.
std::vector<std::unique_ptr<wbProxy>> MakeOneOfEachClass()
{
    std::vector<std::unique_ptr<wbProxy>> elements;
    const wxClassInfo* base = wxCLASSINFO(wbProxy);
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (info == base || !info->IsKindOf(base) || !info->IsDynamic())
            continue;
        if (auto* element = wxDynamicCast(info->CreateObject(), wbProxy))
            elements.emplace_back(element);
    }
    return elements;
}
}  // namespace

TEST(KindTraits, EveryElementClassAnswersTheKindsOfItsClass)
{
    const std::vector<TraitKindRow> rows = {
        {wbTRAIT_WINDOW, {"wbWindowProxy"}, false},
        {wbTRAIT_SIZER, {"wbSizerProxy"}, false},
        {wbTRAIT_SPACER, {"wbSpacerProxy"}, false},
        {wbTRAIT_PANEL, {"wbPanelProxy"}, false},
        {wbTRAIT_PLAIN_PANEL, {"wbPanelProxy"}, true},
        {wbTRAIT_SCROLLED_WINDOW, {"wbScrolledWindowProxy"}, false},
        {wbTRAIT_SPLITTER, {"wbSplitterWindowProxy"}, false},
        {wbTRAIT_GRID, {"wbGridProxy"}, false},
        {wbTRAIT_DIALOG, {"wbDialogProxy"}, false},
        {wbTRAIT_TOP_LEVEL_CLASS,
         {"wbFrameProxy", "wbDialogProxy", "wbWizardProxy", "wbPropertySheetDialogProxy"}, true},
        {wbTRAIT_FRAME, {"wbFrameProxy"}, false},
        {wbTRAIT_WIZARD, {"wbWizardProxy"}, false},
        {wbTRAIT_WIZARD_PAGE, {"wbWizardPageProxy"}, false},
        {wbTRAIT_PROPERTY_SHEET, {"wbPropertySheetDialogProxy"}, false},
        {wbTRAIT_BOOK, {"wbBookCtrlProxy"}, false},
        {wbTRAIT_MENU_BAR, {"wbMenuBarProxy"}, false},
        {wbTRAIT_MENU, {"wbMenuProxy"}, false},
        {wbTRAIT_SUBMENU, {"wbSubmenuProxy"}, false},
        {wbTRAIT_MENU_ITEM, {"wbMenuItemProxy"}, false},
        {wbTRAIT_TOOL_BAR, {"wbToolBarProxy"}, false},
        {wbTRAIT_AUI_TOOL_BAR, {"wbAuiToolBarProxy"}, false},
        {wbTRAIT_TOOL, {"wbToolBarButtonProxy", "wbToolBarSeparatorProxy"}, false},
        {wbTRAIT_STATUS_BAR, {"wbStatusBarProxy"}, false},
        {wbTRAIT_BUTTON, {"wbButtonProxy"}, false},
        {wbTRAIT_CONTEXT_HELP_BUTTON, {"wbContextHelpButtonProxy"}, false},
        {wbTRAIT_STATIC_BOX_SIZER, {"wbStaticBoxSizerProxy"}, false},
        {wbTRAIT_GRID_BAG_SIZER, {"wbGridBagSizerProxy"}, false},
        {wbTRAIT_STD_BUTTON_SIZER, {"wbStdDialogButtonSizerProxy"}, false},
        {wbTRAIT_COLLAPSIBLE_PANE, {"wbCollapsiblePaneProxy"}, false},
        {wbTRAIT_CUSTOM_CONTROL, {"wbCustomCtrlProxy"}, false},
        {wbTRAIT_CUSTOM_BOOK, {"wbCustomBookProxy"}, false},
        {wbTRAIT_FOREIGN_CONTROL, {"wbForeignCtrlProxy"}, false},
        {wbTRAIT_APP, {"wbAppProxy"}, false},
        {wbTRAIT_ACTION_LABEL, {"wbButtonProxy", "wbCheckBoxProxy", "wbRadioButtonProxy"}, false},
    };
    const std::vector<std::unique_ptr<wbProxy>> elements = MakeOneOfEachClass();
    ASSERT_FALSE(elements.empty());
    for (const auto& element : elements)
    {
        const wxString name = element->GetClassInfo()->GetClassName();
        // A class that is not an element kind of the program answers none.
        if (!name.StartsWith(wxT("wb")) || !name.EndsWith(wxT("Proxy")))
            continue;
        for (const TraitKindRow& row : rows)
            EXPECT_EQ(element->HasTrait(row.trait), OfClass(*element, row))
                << name << " and " << row.classes.front() << (row.exact ? " (exactly)" : "");
    }
}

TEST(KindTraits, TheTestRunCopyOfADialogIsADialogButNoClassWithFiles)
{
    const std::vector<std::unique_ptr<wbProxy>> elements = MakeOneOfEachClass();
    for (const auto& element : elements)
        if (element->IsExactlyClass(wxT("wbStandaloneDialogProxy")))
        {
            EXPECT_TRUE(element->HasTrait(wbTRAIT_DIALOG));
            EXPECT_FALSE(element->HasTrait(wbTRAIT_TOP_LEVEL_CLASS));
            EXPECT_FALSE(element->HasSeparateFiles());
        }
}
