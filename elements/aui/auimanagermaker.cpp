#include "elements/aui/auimanagermaker.h"

#include <utility>

#include "codegen/elementcode.h"
#include "codegen/keptxrccode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcnodes.h"
#include "elements/aui/auitoolbarmaker.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/elementgroups.h"
#include "model/codevalues.h"
#include "model/propertynames.h"

void wbRegisterAuiMakers()
{
    wbRegisterLoaderMaker<wbAuiManagerMaker>();
    wbRegisterLoaderMaker<wbAuiPaneMaker>();
    wbRegisterLoaderMaker<wbAuiToolBarMaker>();
}

// --- the manager ------------------------------------------------------------------------------

std::vector<const wxChar*> wbAuiManagerMaker::GetRows()
{
    return {wxT("wxAuiManager")};
}

bool wbAuiManagerMaker::Makes(wbForeignCtrlProxy& element) const
{
    return element.IsMadeInSitu();
}

bool wbAuiManagerMaker::IsWindowless(wbForeignCtrlProxy& element) const
{
    return element.IsMadeInSitu() && element.GetParent() != nullptr;
}

wxString wbAuiManagerMaker::GenerateCreationCode(wbForeignCtrlProxy& element, const wxString& variable, int) const
{
    // The managed window is the one the object stands in; its manager goes
    // with it, as the loader's handler removes its managers when their
    // windows are destroyed. The manager is deleted once the destruction's
    // event has passed it: it handles that event first.
    wbProxy* managed = element.GetParentContainer(false);
    if (!managed)
        return wxString();
    const wxString window = managed->GetCreationVariableName();
    // The user's styles, or those of a file that the loader takes; a file's
    // style that names none of them gives none, as the loader reads it.
    const wxString custom = wbUserCode(&element, wxT("Custom styles"));
    const bool namesNone = custom.empty() && !element.GetPropertyString(wbPROP_KEPT_XRC_STYLES).empty();
    const wxString style = !custom.empty() ? custom : namesNone ? wxString(wxT("0")) : wxString(wxT("wxAUI_MGR_DEFAULT"));
    wxString code = wxT("\t");
    if (variable != element.GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += wxT("wxAuiManager* ");
    code += variable + wxT(" = new wxAuiManager(") + window + wxT(", ") + style + wxT(");\n");
    code += wxT("\t") + window + wxT("->Bind(wxEVT_DESTROY, [") + window + wxT(", ") + variable +
            wxT("](wxWindowDestroyEvent& event) {\n\t\tif (event.GetEventObject() == ") + window +
            wxT(")\n\t\t{\n\t\t\t") + variable + wxT("->UnInit();\n\t\t\twxTheApp->ScheduleForDestruction(") + variable +
            wxT(");\n\t\t}\n\t\tevent.Skip();\n\t});\n");
    return code;
}

wxString wbAuiManagerMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    if (!IsWindowless(element))
        return wxString();
    const wbKeptTags kept(&element);
    wxString code;
    // The perspective is the toolkit's own text, taken as the file has it.
    if (kept.Has(wxT("perspective")))
        code += wxT("\t") + element.GetVariableName() + wxT("->LoadPerspective(") +
                GenerateStringLiteral(&element, wbStringLiteral::PlainText(kept.Text(wxT("perspective"))), true) +
                wxT(");\n");
    return code + wxT("\t") + element.GetVariableName() + wxT("->Update();\n");
}

// --- the panes --------------------------------------------------------------------------------

std::vector<const wxChar*> wbAuiPaneMaker::GetRows()
{
    return {wxT("wxAuiPaneInfo")};
}

bool wbAuiPaneMaker::Makes(wbForeignCtrlProxy& element) const
{
    return element.GetParent() && element.GetParent()->IsWindowlessLayout();
}

bool wbAuiPaneMaker::IsWindowless(wbForeignCtrlProxy& element) const
{
    return element.IsMadeInSitu() && Makes(element);
}

wxString wbAuiPaneMaker::GenerateCreationCode(wbForeignCtrlProxy&, const wxString&, int) const
{
    return wxString();
}

wxString wbAuiPaneMaker::GeneratePostCreationCode(wbForeignCtrlProxy& element, int) const
{
    if (!IsWindowless(element))
        return wxString();
    // The pane's window: the first window inside it, as the loader takes it.
    wbProxy* window = nullptr;
    for (wbProxy* child : element.GetChildren())
        if (child->IsWindowElement())
        {
            window = child;
            break;
        }
    if (!window)
        return wxString();
    const wbKeptTags kept(&element);
    auto has = [&kept](const wxChar* tag) { return kept.Has(tag); };
    wxString info =
        wxT("wxAuiPaneInfo().Name(") + GenerateStringLiteral(&element, wbXRCObjectName(&element), true) + wxT(")");
    // In the loader's order: a caption before whether it shows, then the
    // buttons and borders, docking, sizes, place and kind, the direction
    // last.
    if (has(wxT("caption")))
        info += wxT(".Caption(") + GenerateStringLiteral(&element, kept.PlainText(wxT("caption"))) + wxT(")");
    // A tag the loader reads as a yes or no, and the pane's call it makes.
    struct Switch
    {
        const wxChar* tag;
        const wxChar* call;
    };
    static const Switch kSwitches[] = {
        {wxT("caption_visible"), wxT("CaptionVisible")}, {wxT("close_button"), wxT("CloseButton")},
        {wxT("minimize_button"), wxT("MinimizeButton")}, {wxT("maximize_button"), wxT("MaximizeButton")},
        {wxT("pin_button"), wxT("PinButton")},           {wxT("gripper"), wxT("Gripper")},
        {wxT("pane_border"), wxT("PaneBorder")},
    };
    static const Switch kDocking[] = {
        {wxT("top_dockable"), wxT("TopDockable")},     {wxT("bottom_dockable"), wxT("BottomDockable")},
        {wxT("left_dockable"), wxT("LeftDockable")},   {wxT("right_dockable"), wxT("RightDockable")},
        {wxT("dock_fixed"), wxT("DockFixed")},         {wxT("resizable"), wxT("Resizable")},
        {wxT("movable"), wxT("Movable")},              {wxT("floatable"), wxT("Floatable")},
    };
    auto flag = [&](const wxChar* tag, const wxChar* call) {
        if (has(tag))
            info += wxString(wxT(".")) + call + (wbIsXRCTrue(kept.Text(tag).Lower()) ? wxT("(true)") : wxT("(false)"));
    };
    for (const auto& row : kSwitches)
        flag(row.tag, row.call);
    if (has(wxT("dock")))
        info += wxT(".Dock()");
    else if (has(wxT("float")))
        info += wxT(".Float()");
    for (const auto& row : kDocking)
        flag(row.tag, row.call);
    // Sizes as two plain numbers; another form is left to the resource.
    for (const auto& size : {std::make_pair(wxT("floating_size"), wxT("FloatingSize")),
                             std::make_pair(wxT("min_size"), wxT("MinSize")),
                             std::make_pair(wxT("max_size"), wxT("MaxSize")),
                             std::make_pair(wxT("best_size"), wxT("BestSize"))})
    {
        const wxArrayString pieces = wxSplit(kept.Text(size.first), wxT(','), 0);
        long width = 0, height = 0;
        if (pieces.size() == 2 && wbParseXRCLong(pieces[0].Strip(wxString::both), width) &&
            wbParseXRCLong(pieces[1].Strip(wxString::both), height))
            info += wxString::Format(wxT(".%s(wxSize(%ld, %ld))"), size.second, width, height);
    }
    // The manager lays out every row and layer up to the greatest a pane
    // names, and at the largest number never ends (nor does the loader's):
    // one beyond a million rows or layers is left out. The loader takes the
    // number as the toolkit's int.
    const long kMostRowsAndLayers = 1000000;
    for (const auto& number : {std::make_pair(wxT("row"), wxT("Row")), std::make_pair(wxT("layer"), wxT("Layer"))})
    {
        long value = 0;
        if (kept.Long(number.first, value) && static_cast<int>(value) <= kMostRowsAndLayers)
            info += wxString::Format(wxT(".%s(%d)"), number.second, static_cast<int>(value));
    }
    if (has(wxT("default_pane")))
        info += wxT(".DefaultPane()");
    else if (has(wxT("toolbar_pane")))
        info += wxT(".ToolbarPane()");
    if (has(wxT("center_pane")) || has(wxT("centre_pane")))
        info += wxT(".CenterPane()");
    long direction = 0;
    if (has(wxT("direction")))
    {
        if (kept.Long(wxT("direction"), direction))
            info += wxString::Format(wxT(".Direction(%ld)"), direction);
    }
    else if (has(wxT("top")))
        info += wxT(".Top()");
    else if (has(wxT("bottom")))
        info += wxT(".Bottom()");
    else if (has(wxT("left")))
        info += wxT(".Left()");
    else if (has(wxT("right")))
        info += wxT(".Right()");
    else if (has(wxT("center")) || has(wxT("centre")))
        info += wxT(".Center()");
    // The loader fits a window without a size to its sizer as it makes it
    // (a scrolled window's inside), before the manager takes a pane
    // without a best size from the window's size.
    const wxString variable = window->GetVariableName();
    wxString fit;
    if (window->HasSizer() && window->GetPropertyLong(wbPROP_WIDTH) == -1 &&
        window->GetPropertyLong(wbPROP_HEIGHT) == -1)
        fit = wxT("\tif (") + variable + wxT("->GetSizer())\n\t\t") + variable + wxT("->GetSizer()->") +
              (window->HasTrait(wbTRAIT_SCROLLED_WINDOW) ? wxT("FitInside(") : wxT("Fit(")) + variable + wxT(");\n");
    return window->GeneratePlatformIf(false) + fit + wxT("\t") + element.GetParent()->GetVariableName() +
           wxT("->AddPane(") + variable + wxT(", ") + info + wxT(");\n") + window->GeneratePlatformEndif(false);
}
