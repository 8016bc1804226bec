#include "elements/containers/dialogproxy.h"

#include <wx/artprov.h>
#include <wx/aui/framemanager.h>
#include <wx/dialog.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "base/text/markup.h"
#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/layoutcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/containers/standalonedialogproxy.h"
#include "elements/containers/testrundialog.h"
#include "elements/containers/dialogstyles.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/designpanels.h"
#include "elements/window/xrctagwriter.h"
#include "elements/window/testruncopy.h"
#include "model/codevalues.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDialogProxy, wbWindowProxy);

namespace
{

// The project's comment blocks above generated functions.
wxString DeclarationComment(wbProxy* element, const wxString& body)
{
    return GetFunctionDeclarationComment(element, body);
}
wxString ImplementationComment(wbProxy* element, const wxString& body)
{
    return GetFunctionImplementationComment(element, body);
}



// A 16 x 16 picture for a dialog icon that cannot be loaded.
wxIcon DefaultDialogIcon()
{
    // The second picture is tried only if the first is missing. The result can still be invalid,
    // which is why ApplyLiveIcon checks it before use.
    wxIcon icon = wxArtProvider::GetIcon(wxART_EXECUTABLE_FILE, wxART_FRAME_ICON, wxSize(16, 16));
    if (!icon.IsOk())
        icon = wxArtProvider::GetIcon(wxART_INFORMATION, wxART_FRAME_ICON, wxSize(16, 16));
    return icon;
}

// Gives the parameter list shared by the declarations of the constructor and of Create. With the
// prefix MYDLG the id defaults to MYDLG_IDNAME and the size to MYDLG_SIZE, names that
// GenerateSymbolDefinitions must define with the same prefix. A panel has no caption parameter.
wxString DeclarationList(const wxString& s, bool panel)
{
    wxString text = wxT("( wxWindow* parent, wxWindowID id = ") + s + wxT("_IDNAME");
    if (!panel)
        text += wxT(", const wxString& caption = ") + s + wxT("_TITLE");
    text += wxT(", const wxPoint& pos = ") + s + wxT("_POSITION") + wxT(", const wxSize& size = ") + s + wxT("_SIZE") +
            wxT(", long style = ") + s + wxT("_STYLE") + wxT(" );\n\n");
    return text;
}

// The same parameters without defaults, since C++ allows a default argument in the declaration
// only. Order and types must match DeclarationList, or the generated class will not compile.
wxString DefinitionList(bool panel)
{
    if (panel)
        return wxT("( wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style )\n");
    return wxT("( wxWindow* parent, wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, "
               "long style )\n");
}

// Window elements reachable from the element's children through sizers and
// other non-window elements.
void CollectWindowsThroughSizers(wbProxy* element, std::vector<wbProxy*>& list)
{
    for (wbProxy* child : element->GetChildren())
    {
        // The walk stops at a window: the window itself is collected, but what lies inside it is
        // not. A button in a sizer is found, a button in a panel is not.
        if (child->IsWindowElement())
            list.push_back(child);
        else
            CollectWindowsThroughSizers(child, list);
    }
}

// Searches depth first and returns the first match, or null. It looks inside sizers and other
// non-window elements but not inside windows, so a notebook placed on a panel is not found.
wbProxy* FindByWxClassThroughSizers(wbProxy* element, const wxString& className)
{
    for (wbProxy* child : element->GetChildren())
    {
        if (child->GetWxClassName() == className)
            return child;
        if (!child->IsWindowElement())
            if (wbProxy* found = FindByWxClassThroughSizers(child, className))
                return found;
    }
    return nullptr;
}
}  // namespace

// --- layout helpers ---------------------------------------------------------

wxSize ComputeFitSize(wxSizer* sizer, wxWindow* window)
{
    wxSize size = sizer->GetMinSize();
    size.IncTo(sizer->GetMinSize());
    // The difference between whole size and client size is the room the borders take. A sizer
    // minimum of 200 by 100 with borders of 4 by 4 gives 204 by 104; a maximum width of 150 then
    // cuts it to 150 by 104. A maximum of -1 sets no limit.
    size += window->GetSize() - window->GetClientSize();
    wxSize maximum = window->GetMaxSize();
    if (maximum.x != -1 && maximum.x < size.x)
        size.x = maximum.x;
    if (maximum.y != -1 && maximum.y < size.y)
        size.y = maximum.y;
    return size;
}

// Looks through sizers at any depth and stops at the first window. A design made of sizers and
// spacers alone gives false, and its callers then keep a minimum room for it.
bool HoldsWindows(wbProxy* element)
{
    for (wbProxy* child : element->GetChildren())
        if (child->IsWindowElement() || HoldsWindows(child))
            return true;
    return false;
}

// Drops the cached best size of the window and of its descendants, so that the next layout
// measures them again. A null window is accepted, which RunPreview relies on when the copy has no
// live window.
void InvalidateBestSizeRecursively(wxWindow* window)
{
    if (!window)
        return;
    window->InvalidateBestSize();
    for (wxWindow* child : window->GetChildren())
        InvalidateBestSizeRecursively(child);
}

void ApplySizerItemMinSizes(wbProxy* element)
{
    // Children come first, so that inner sizers have their item sizes set before the sizer around
    // them is treated.
    for (wbProxy* child : element->GetChildren())
        ApplySizerItemMinSizes(child);
    wxSizer* sizer = element->GetLiveSizer();
    if (!element->IsSizerElement() || !sizer)
        return;
    for (wbProxy* child : element->GetChildren())
    {
        wxWindow* window = child->IsWindowElement() ? child->GetLiveWindow() : nullptr;
        if (!window)
            continue;
        auto* childWindow = static_cast<wbWindowProxy*>(child);
        // A scrolled window that fits its content gets no minimum from its properties. Containers
        // and windows without a sizer get their stored size. A window that is no container but has
        // a sizer keeps the minimum it already has.
        if (wxDynamicCast(window, wxScrolledWindow) && child->GetPropertyBool(wbPROP_FIT_TO_CONTENT))
            sizer->SetItemMinSize(window, -1, -1);
        else if (child->IsContainer() || !window->GetSizer())
            sizer->SetItemMinSize(window, childWindow->GetSizeValue(true));
        child->RelayoutLiveWindow();
    }
}

void FitScrolledWindowsInside(wbProxy* element)
{
    if (element->HasTrait(wbTRAIT_SCROLLED_WINDOW))
    {
        wxWindow* window = element->GetLiveWindow();
        auto* scrolled = static_cast<wbWindowProxy*>(element);
        // This is for a scrolled window with a set size whose content is to be fitted. FitInside
        // sets the scrollable area from the sizer and leaves the outer size alone, so larger
        // content can be scrolled to. With both sides at -1 there is no set size, and nothing is
        // done.
        if (window && window->GetSizer() && element->GetPropertyBool(wbPROP_FIT_TO_CONTENT) &&
            scrolled->GetSizeValue(true) != wxSize(-1, -1))
        {
            window->Layout();
            window->GetSizer()->FitInside(window);
        }
    }
    for (wbProxy* child : element->GetChildren())
        FitScrolledWindowsInside(child);
}

// Converts one horizontal value in place, passing 0 as the unused height. The value -1 means
// default and is kept. With an average character width of 8, 40 pixels become 20 dialog units. A
// value of 41 would need 20.5 units, so converting there and back may not restore the number.
void ConvertPropertyUnitsX(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits)
{
    if (!element->HasProperty(name) || !window)
        return;
    long value = element->GetPropertyLong(name);
    if (value == -1)
        return;
    wxSize converted = toDialogUnits ? window->ConvertPixelsToDialog(wxSize(int(value), 0))
                                     : window->ConvertDialogToPixels(wxSize(int(value), 0));
    element->GetProperties().SetPropertyLong(name, converted.x);
}

// The vertical counterpart, kept apart because height is measured by the character height. With a
// height of 16, 40 pixels become 20 dialog units.
void ConvertPropertyUnitsY(const wxString& name, wbProxy* element, wxWindow* window, bool toDialogUnits)
{
    if (!element->HasProperty(name) || !window)
        return;
    long value = element->GetPropertyLong(name);
    if (value == -1)
        return;
    wxSize converted = toDialogUnits ? window->ConvertPixelsToDialog(wxSize(0, int(value)))
                                     : window->ConvertDialogToPixels(wxSize(0, int(value)));
    element->GetProperties().SetPropertyLong(name, converted.y);
}

// Converts the element and then everything below it. A null element means starting at the top.
void ConvertTreeUnits(wbProxy* top, bool toDialogUnits, wbProxy* element)
{
    if (!element)
        element = top;
    // The font of the top window gives the scale for the whole tree, whatever fonts the children
    // use. Without a live top window the helpers change nothing, and the numbers keep their old
    // unit.
    wxWindow* window = top->GetLiveWindow();
    if (element->IsWindowElement())
    {
        ConvertPropertyUnitsX(wbPROP_X, element, window, toDialogUnits);
        ConvertPropertyUnitsY(wbPROP_Y, element, window, toDialogUnits);
        ConvertPropertyUnitsX(wbPROP_WIDTH, element, window, toDialogUnits);
        ConvertPropertyUnitsY(wbPROP_HEIGHT, element, window, toDialogUnits);
    }
    // With sizer pixel compatibility on, borders, gaps, and grid and splitter measures stay in
    // pixels. Position and size above are converted in either case.
    if (!element->UsesSizerPixelCompatibility())
    {
        ConvertPropertyUnitsX(wxT("Wrapping width"), element, window, toDialogUnits);
        ConvertPropertyUnitsX(wbPROP_BORDER, element, window, toDialogUnits);
        ConvertPropertyUnitsX(wbPROP_EMPTY_CELL_WIDTH, element, window, toDialogUnits);
        ConvertPropertyUnitsY(wbPROP_EMPTY_CELL_HEIGHT, element, window, toDialogUnits);
        if (element->HasTrait(wbTRAIT_GRID))
        {
            ConvertPropertyUnitsX(wxT("Row label width"), element, window, toDialogUnits);
            ConvertPropertyUnitsY(wxT("Column label height"), element, window, toDialogUnits);
            ConvertPropertyUnitsX(wxT("Column width"), element, window, toDialogUnits);
            ConvertPropertyUnitsY(wxT("Row height"), element, window, toDialogUnits);
        }
        if (element->HasTrait(wbTRAIT_SPLITTER))
        {
            ConvertPropertyUnitsX(wbPROP_SASH_POSITION, element, window, toDialogUnits);
            ConvertPropertyUnitsX(wxT("Minimum pane size"), element, window, toDialogUnits);
        }
    }
    for (wbProxy* child : element->GetChildren())
        ConvertTreeUnits(top, toDialogUnits, child);
}

// --- the element -------------------------------------------------------------

wbDialogProxy::wbDialogProxy()
{
    m_name = wxT("wxDialog");
}

void wbDialogProxy::DefineProperties(wbProxy* parent)
{
    wbTopLevelDefinition definition;
    definition.baseClass = {_("The base class of the window - enter wxDialog, wxPanel or a custom class name, defined "
                              "separately."),
                            wxVariant(wxT("wxDialog"), wbPROP_BASE_CLASS), wxT("editablechoice"),
                            {wxT("wxDialog"), wxT("wxPanel")}};
    definition.classProperties = {{_("The type of window - wxDialog or wxPanel. Formwrighter determines the "
                                     "appropriate parameter list from this setting."),
                                   wxVariant(wxT("wxDialog"), wbPROP_WINDOW_KIND), wxT("choice"),
                                   {wxT("wxDialog"), wxT("wxPanel")}}};
    definition.groups = {wbCommonGroup::Appearance, wbCommonGroup::DataClass, wbCommonGroup::Texture};
    definition.styles = [this] {
        AddStyleProperties(this, wbDialogStyleFlags(false, true), 0x1f6d0000, 7);
        wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
        GetProperties().SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), true);
        wbAddContextHelpStyle(this);
    };
    definition.auiManager = true;
    DefineTopLevelProperties(this, parent, definition);
    // These two are set after the definition call, so that they win over the defaults it gives.
    SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true);
    SetPropertyBool(wxT("wxTAB_TRAVERSAL"), true);
}

wxWindow* wbDialogProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    // The parent is the document's design canvas, which shows the panel
    // once it is the canvas's content.
    auto* panel = new wbNonscrollingDialogPanel(parent, wxID_ANY, wxPoint(0, 0), GetSizeValue(true),
                                                wxBORDER_DOUBLE | wxFULL_REPAINT_ON_RESIZE);
    // The panel learns its element before it can be shown. As it is a panel and not a top-level
    // window, ApplyLiveIcon finds nothing to put an icon on while the design is being edited.
    panel->SetElement(this);
    panel->Hide();
    return panel;
}

// The result of the base call is not used. True means that the document's canvas was told to
// forget its content window, so it does not keep pointing to the destroyed panel. Without a
// document or a design canvas there is nothing to reset, and the answer is false.
bool wbDialogProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    pmDocument* document = GetDocument();
    if (!document || !wbGetModelServices().GetDesignPanel(document))
        return false;
    wbGetModelServices().SetDesignContentWindow(document, nullptr);
    return true;
}

// Needs a live window, which its caller in OnPropertyChanged checks for. The minimum is set along
// with the size, so that a layout does not shrink the window below it; the two default coordinates
// leave its position alone.
void wbDialogProxy::ApplyFixedSize()
{
    wxSize size = GetSizeValue(true);
    m_liveWindow->SetMinSize(size);
    m_liveWindow->SetSize(wxDefaultCoord, wxDefaultCoord, size.x, size.y, wxSIZE_AUTO);
}

// Sorts a change by the property's name. A name not listed here ends as wbCHANGE_NOT_HANDLED, so a
// new property needs its own branch if it is to be answered here. Several branches return
// wbCHANGE_APPLIED with no live change, because the value matters only for test runs or generated
// code.
wbPropertyChange wbDialogProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    if (name == wbPROP_CLASS || name == wbPROP_BASE_CLASS)
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (name == wbPROP_WINDOW_KIND)
    {
        wxString kind = property->GetValueAsString();
        bool known = kind == wxT("wxDialog") || kind == wxT("wxPanel");
        wxString base = GetPropertyString(wbPROP_BASE_CLASS);
        // The base class follows the window kind only while it is one of the two stock names.
        // Changing wxDialog to wxPanel turns the base wxDialog into wxPanel, but a custom base
        // class stays as the user typed it.
        if (kind != VariantToString(previous) && known && HasProperty(wbPROP_BASE_CLASS) && base != kind &&
            (base == wxT("wxDialog") || base == wxT("wxPanel")))
            GetProperties().SetPropertyString(wbPROP_BASE_CLASS, kind);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_TITLE)
        return wbCHANGE_APPLIED;
    if (name == wbPROP_ICON)
    {
        ApplyLiveIcon(property->GetValueAsString(), DefaultDialogIcon());
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_WIDTH || name == wbPROP_HEIGHT || name == wbPROP_FIT_TO_CONTENT)
    {
        if (m_liveWindow)
        {
            // A fitted window must be free to shrink, so its old minimum is cleared. Otherwise the
            // stored size is applied at once.
            if (GetPropertyBool(wbPROP_FIT_TO_CONTENT))
                m_liveWindow->SetMinSize(wxSize(-1, -1));
            else
                ApplyFixedSize();
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("Background colour") || name == wxT("Foreground colour"))
    {
        if (interactive && IsShownInTree())
        {
            // The children may take their colours from this window, so the live tree is made anew.
            // MakeLiveWindow hides the new panel, hence the call to Show, and m_liveWindow is
            // tested again because it was replaced in between.
            GetContextProxy()->RecreateLiveWindows();
            if (m_liveWindow)
                m_liveWindow->Show();
            return wbCHANGE_APPLIED;
        }
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    }
    if (name == wbPROP_ID_NAME)
    {
        wbWindowProxy::OnPropertyChanged(property, previous, interactive);
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("wxDIALOG_MODAL"))
    {
        if (interactive)
            wbGetModelServices().MarkAppModifiedIfMainWindow(this);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_DIALOG_UNITS)
    {
        pmDocument* document = GetDocument();
        if (document && m_liveWindow)
        {
            bool on = property->GetValueAsBool();
            wbModelServices& services = wbGetModelServices();
            // The document remembers which unit its numbers are in, and only a real change
            // converts them. Without this test, setting the same value twice would scale the tree
            // twice. The property editor is refreshed last, when the new numbers are in place.
            if (on != services.DocumentUsesDialogUnits(document))
            {
                services.SetDocumentUsesDialogUnits(document, on);
                ConvertTreeUnits(this, on, this);
                services.RefreshPropertyEditor(this);
            }
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_TEXTURE || name == wbPROP_AUI_MANAGER)
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (name == wbPROP_IMPLEMENTATION_FILENAME || name == wbPROP_HEADER_FILENAME || name == wbPROP_XRC_FILENAME)
        return wbProxy::OnPropertyChanged(property, previous, interactive);
    // A data class name set by code is simply accepted; only an edit by the user goes through the
    // window base.
    if (name == wbPROP_DATA_CLASS_NAME)
        return interactive ? wbWindowProxy::OnPropertyChanged(property, previous, interactive) : wbCHANGE_APPLIED;
    if (name == wxT("Font"))
    {
        wbWindowProxy::OnPropertyChanged(property, previous, interactive);
        if (interactive && m_liveWindow)
            m_liveWindow->Show();
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

// An empty value leaves the present icon alone. A value that cannot be loaded gives a warning and
// the default icon, and if that is invalid too, no icon is set.
void wbDialogProxy::ApplyLiveIcon(const wxString& value, const wxIcon& defaultIcon)
{
    auto* topLevel = wxDynamicCast(m_liveWindow, wxTopLevelWindow);
    if (!topLevel || value.empty())
        return;
    wxIcon icon;
    if (!LoadIconValue(icon, value, wxEmptyString))
    {
        wxLogWarning(_("The icon \"%s\" could not be loaded; the window shows the default icon."), value);
        icon = defaultIcon;
    }
    if (icon.IsOk())
        topLevel->SetIcon(icon);
}

bool wbDialogProxy::RunPreview(bool, bool modeless)
{
    // The test runs on a copy, so that what the user does in the dialog does not touch the design.
    // The copy's live window must be a wbTestingDialog; otherwise the run ends with false.
    auto* copy = new wbStandaloneDialogProxy;
    wbFillTestRunCopy(this, copy);
    auto* document = wxDynamicCast(GetDocument(), wbDialogDocument);
    wxWindow* window = copy->GetLiveWindow();
    InvalidateBestSizeRecursively(window);
    auto* dialog = wxDynamicCast(window, wbTestingDialog);
    if (!dialog)
    {
        // Nothing to show; the copy has no one else to delete it.
        if (document)
            document->RemoveTemporaryProxy(copy);
        // The windows go before the elements they were made from, and the links to the document
        // are cleared before the copy is deleted.
        copy->DestroyLiveWindows();
        copy->ClearDocumentRecursive();
        copy->DeleteRecursively(false);
        return false;
    }
    // The tooltip text is preferred, and the help text stands in when there is none.
    wxString tip = copy->GetPropertyString(wbPROP_TOOLTIP_TEXT);
    if (tip.empty())
        tip = copy->GetPropertyString(wbPROP_HELP_TEXT);
    if (!tip.empty())
        dialog->SetToolTip(tip);
    if (copy->IsAuiManager())
        dialog->SetAdaptationLevel(0);
    // The order matters from here on: scrolled windows settle their inner size, the dialog is
    // fitted, the children are laid out, and the sashes are placed last, when the splitters have
    // their size.
    FitScrolledWindowsInside(copy);
    if (copy->GetPropertyBool(wbPROP_FIT_TO_CONTENT) && dialog->GetSizer())
        dialog->GetSizer()->SetSizeHints(dialog);
    for (wbProxy* child : copy->GetChildren())
        child->RelayoutLiveWindow();
    copy->ApplySashPositions();
    // A window too small to be seen (an empty design) is given room. Its
    // client size tells: its whole size counts the borders of the window
    // manager's frame only once the toolkit has learnt them, so that a
    // button row would make a window of a hundred pixels one time and of
    // the row's height the next.
    // The room is given as client size too: a whole size of a hundred
    // pixels would leave a client area that depends on whether the
    // toolkit knows the frame's borders yet.
    const wxSize client = dialog->GetClientSize();
    // One side below 50 is enough to raise both to at least 100. A client area of 30 by 200
    // becomes 100 by 200, and 30 by 60 becomes 100 by 100, while 60 by 60 is left alone.
    if (client.x < 50 || client.y < 50)
        dialog->SetClientSize(wxSize(wxMax(client.x, 100), wxMax(client.y, 100)));
    dialog->Centre(wxBOTH);
    // The dialog gets the copy and the original before it is shown, since ShowModal does not
    // return until it is closed.
    dialog->SetElements(copy, this);
    // The dialog is modal if the design says so or if the caller did not ask for a modeless run.
    // Ending a modal dialog only hides it, so it is destroyed here. A modeless one is still open
    // when this method returns.
    if (copy->GetPropertyBool(wxT("wxDIALOG_MODAL")) || !modeless)
    {
        dialog->ShowModal();
        dialog->Destroy();
        return true;
    }
    dialog->Show();
    return true;
}

// A top-level window is not created by a line in some parent's code, so this is empty. Its
// creation is written by GenerateConstructorDeclarations and GenerateCreateBody.
wxString wbDialogProxy::GenerateCreationCode(int)
{
    return wxString();
}

// Writes the declarations when header is true and the function bodies otherwise. Both use the same
// window kind, so a panel loses the caption in each of them.
wxString wbDialogProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString s = MakeSymbolName(c);
    const bool panel = GetWindowKind() == wxT("wxPanel");
    wxString text;
    if (header)
    {
        text += DeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n");
        text += wxT("\t") + c + DeclarationList(s, panel);
        text += DeclarationComment(this, wxT("Creation"));
        text += wxT("\tbool Create") + DeclarationList(s, panel);
        return text;
    }
    text += ImplementationComment(this, c + wxT(" constructors"));
    // The default constructor calls Init alone, for two-step creation. The full one calls Init and
    // then Create, so the members have their starting values before controls are made.
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c + DefinitionList(panel) + wxT("{\n\tInit();\n\t");
    text += panel ? wxT("Create(parent, id, pos, size, style);") : wxT("Create(parent, id, caption, pos, size, style);");
    text += wxT("\n}\n\n");
    text += ImplementationComment(this, c + wxT(" creator"));
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::Create") + DefinitionList(panel) + wxT("{\n");
    // The markers enclose the generated part of Create. The return statement is written after the
    // end marker and so lies outside it.
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("\treturn true;\n}\n\n");
    return text;
}

void wbDialogProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString target = GetTargetWxVersion();
    const bool panel = GetWindowKind() == wxT("wxPanel");
    wxString base = GetBaseClassName();
    if (base.empty())
        base = wxT("wxDialog");
    // The extra style is written ahead of the Create call, because some extra styles, such as the
    // one for context help, take effect only if they are set before the window exists.
    wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, target);
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    // Without wbGEN_CPP there is no call to the base class's Create. The parent is only recorded,
    // and the placement and client size lines are left out as well.
    if (!(flags & wbGEN_CPP))
        body += wxT("\tSetParent(parent);\n");
    else
    {
        body += wxT("\t") + base +
                (panel ? wxT("::Create( parent, id, pos, size, style );\n\n")
                       : wxT("::Create( parent, id, caption, pos, size, style );\n\n"));
        // The resource loader sets a dialog's client size, a panel's whole
        // size.
        body += wbGenerateDialogUnitPlacementCode(this, !panel);
        if (!panel)
            body += wbGenerateClientSizeCode(this);
    }
    // The controls come before the icon and fitting lines. CreateControls sets the sizer, and the
    // generated test of GetSizer below would find none if it ran earlier.
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    body += wbGenerateTopLevelIconCode(this, GetPropertyString(wbPROP_ICON));
    if (HasSizer() && (GetPropertyBool(wbPROP_FIT_TO_CONTENT) || GetPropertyBool(wxT("wxADJUST_MINSIZE"))))
    {
        body += wxT("\tif (GetSizer())\n\t{\n");
        // Fitted to nothing, the window would be a dot that cannot be seen
        // or closed: it keeps the room the design surface shows it with.
        if (!HoldsWindows(this))
            body += wxString::Format(wxT("\t\tGetSizer()->SetMinSize(wxSize(%d, %d));\n"), wbEMPTY_DESIGN_WIDTH,
                                     wbEMPTY_DESIGN_HEIGHT);
        body += wbGenerateWrapFittingCode(this);
        // A panel is no top-level window: the sizer fits it, as the
        // resource loader fits it, and leaves its minimum size alone.
        body += panel ? wxT("\t\tGetSizer()->Fit(this);\n\t}\n") : wxT("\t\tGetSizer()->SetSizeHints(this);\n\t}\n");
    }
    // Centring follows the fitting, since it works from the window's final size.
    if (GetPropertyBool(wxT("Centre")))
        body += wxT("\tCentre();\n");
    // The backslash is doubled so that the generated literal holds the escape for a new line and
    // not a real line break, which would end the string.
    if (HasAuiLayoutClash())
        body += wxT("\twxMessageBox(_(\"Please add another panel, or provide an empty OnSize handler,\\nto prevent "
                    "the default sizing behaviour interfering with wxAUI.\"));\n");
    // The sashes are placed at the very end, when the splitters have been created and the window
    // has been fitted.
    if (HasMultipleSplitterWindows())
    {
        body += wxT("\n");
        GenerateSashPositionCode(this, body, flags);
    }
}


void wbDialogProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_INIT_DIALOG, wxT("wxEVT_INIT_DIALOG"), wxT("EVT_INIT_DIALOG( %FUNCTION% )"),
                         wxT("wxInitDialogEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnInitDialog"),
                         _("This handler is called after creation to initialise the dialog. The default handler "
                           "calls TransferDataToWindow."),
                         2);
    infos.AddHandlerInfo(wxEVT_CLOSE_WINDOW, wxT("wxEVT_CLOSE_WINDOW"), wxT("EVT_CLOSE( %FUNCTION% )"),
                         wxT("wxCloseEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnCloseWindow"),
                         _("This handler is called when the user closes the dialog via the window decorations."), 2);
    infos.AddHandlerInfo(wxEVT_ICONIZE, wxT("wxEVT_ICONIZE"), wxT("EVT_ICONIZE( %FUNCTION% )"), wxT("wxIconizeEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("OnIconize"),
                         _("This handler is called when the user minimizes the dialog. Only supported on Windows "
                           "and GTK+."),
                         2);
    infos.AddHandlerInfo(wxEVT_MAXIMIZE, wxT("wxEVT_MAXIMIZE"), wxT("EVT_MAXIMIZE( %FUNCTION% )"),
                         wxT("wxMaximizeEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnMaximize"),
                         _("This handler is called when the user maximizes or restores the dialog. Only supported "
                           "on Windows and GTK+."),
                         2);
    AddCommonEventHandlers(infos);
}

// True when a window managed by wxAUI has exactly one direct child window and no size handler. The
// default size handling of dialogs and frames stretches a single child over the client area, which
// works against the manager. Two child windows, or a handler for wxEVT_SIZE, give false.
bool wbDialogProxy::HasAuiLayoutClash()
{
    if (!IsAuiManager())
        return false;
    wbProxy* owner = GetContextProxy();
    pmDocument* document = owner->GetDocument();
    if (!document)
        return false;
    int windows = 0;
    for (wbProxy* child : m_children)
        if (child->IsWindowElement())
            ++windows;
    // These strings only receive the details of the entry. The answer needs no more than whether
    // an entry was found.
    wxString function, action, parameter, rest;
    return windows == 1 && !owner->FindEventHandlerEntry(wxT("wxEVT_SIZE"), function, action, parameter, rest);
}

void wbDialogProxy::CheckIntegrity(wbIntegrityErrorInstanceArray* findings)
{
    wbWindowProxy::CheckIntegrity(findings);
    wbModelServices& services = wbGetModelServices();
    if (services.IsIntegrityCheckEnabled(PropertySheetCheck))
    {
        // Reports a design that is a notebook with nothing but buttons beside it, which could be a
        // property sheet. A notebook with OK and Cancel is reported, and so is a notebook alone;
        // one text control beside it prevents the finding. Windows on the notebook's pages are not
        // counted.
        wbProxy* notebook = FindByWxClassThroughSizers(this, wxT("wxNotebook"));
        if (notebook)
        {
            std::vector<wbProxy*> windows;
            CollectWindowsThroughSizers(this, windows);
            bool onlyButtons = true;
            for (wbProxy* window : windows)
                if (window != notebook && !window->HasTrait(wbTRAIT_BUTTON))
                    onlyButtons = false;
            if (onlyButtons)
                services.AddIntegrityFinding(findings, PropertySheetCheck, this, nullptr);
        }
    }
    if (services.IsIntegrityCheckEnabled(MissingSizerCheck) && !IsAuiManager() &&
        !HasTrait(wbTRAIT_WIZARD | wbTRAIT_PROPERTY_SHEET))
    {
        bool hasSizer = false;
        int windowChildren = 0;
        // Only direct children count. Menu, status and tool bars are left out because a frame
        // places them itself.
        for (wbProxy* child : m_children)
        {
            if (child->IsSizerElement())
                hasSizer = true;
            else if (child->IsWindowElement() && !child->HasTrait(wbTRAIT_MENU_BAR | wbTRAIT_STATUS_BAR | wbTRAIT_TOOL_BAR))
                ++windowChildren;
        }
        // A frame stretches its only child window over its client area, so it can do without a
        // sizer. An empty dialog is still reported.
        bool frameWithOneWindow = HasTrait(wbTRAIT_FRAME) && windowChildren == 1;
        if (!hasSizer && !frameWithOneWindow)
            services.AddIntegrityFinding(findings, MissingSizerCheck, this, nullptr);
    }
    if (HasAuiLayoutClash())
        services.AddIntegrityFinding(findings, AuiLayoutClashCheck, this, nullptr);
}

void wbDialogProxy::LayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    // A window with its own AUI manager is laid out by that manager alone; a sizer layout
    // afterwards would move the panes again.
    if (wxAuiManager* manager = GetOwnAuiManager())
    {
        manager->Update();
        return;
    }
    if (m_liveWindow->GetSizer() && GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        m_liveWindow->GetSizer()->Fit(m_liveWindow);
    m_liveWindow->Layout();
}

// Brings the design window up to date after a change. Cached sizes are dropped first, then the
// sizer items get their minimum sizes, and only then is the tree laid out and the window measured,
// since ComputeFitSize reads the minimum that the earlier steps produce.
void wbDialogProxy::RelayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    InvalidateBestSizeRecursively(m_liveWindow);
    ApplySizerItemMinSizes(this);
    LayoutLiveTree();
    if (m_liveWindow->GetSizer() && GetPropertyBool(wbPROP_FIT_TO_CONTENT))
    {
        wxSize size = ComputeFitSize(m_liveWindow->GetSizer(), m_liveWindow);
        // Fitted to nothing, a new design would be a dot on the surface:
        // it keeps room to see it and to drop the first elements on.
        if (!HoldsWindows(this))
            size.IncTo(wxSize(wbEMPTY_DESIGN_WIDTH, wbEMPTY_DESIGN_HEIGHT));
        m_liveWindow->SetSize(size);
    }
    else
    {
        wxSize size = GetSizeValue(true);
        // A width or height of 0 leaves the window as it is.
        if (size.x != 0 && size.y != 0)
        {
            // Setting the same size again may cause no size event and so no layout, so it is asked
            // for directly. Otherwise the new size is applied, and a side of -1 keeps its present
            // value.
            if (m_liveWindow->GetSize() == size)
                m_liveWindow->Layout();
            else
                m_liveWindow->SetSize(wxDefaultCoord, wxDefaultCoord, size.x, size.y, wxSIZE_USE_EXISTING);
        }
    }
    // Placed last, because a splitter limits its sash to the size it has at that moment.
    ApplySashPositions();
}

wxString wbDialogProxy::GetLabel()
{
    return wbProxy::GetLabel();
}

// Reports the base class the user chose, so a design based on wxPanel answers wxPanel. An empty
// name falls back to wxDialog.
wxString wbDialogProxy::GetWxClassName()
{
    wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    return base.empty() ? wxString(wxT("wxDialog")) : base;
}

void wbDialogProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    wbWindowProxy::GetImagePropertyNames(values, flags);
    if (flags & wbIMAGE_ICONS)
    {
        wxString icon = GetPropertyString(wbPROP_ICON);
        // The icon is added only if the list does not hold it yet. The comparison minds upper and
        // lower case.
        if (!icon.empty() && values.Index(icon, true) == wxNOT_FOUND)
            values.Add(icon);
    }
}

void wbDialogProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_TITLE);
}

// Writes the macros that DeclarationList uses as default arguments, so prefix and endings must
// agree with it. An empty style becomes 0, since a macro without a value would leave the default
// argument blank.
wxString wbDialogProxy::GenerateSymbolDefinitions(int)
{
    const wxString s = MakeSymbolName(GetPropertyString(wbPROP_CLASS));
    wxString style = wbGenerateWindowStyle(this);
    if (style.empty())
        style = wxT("0");
    wxString text;
    text += wxT("#define ") + s + wxT("_STYLE ") + style + wxT("\n");
    text += wxT("#define ") + s + wxT("_TITLE ") + GenerateStringLiteral(this, GetPropertyString(wbPROP_TITLE)) + wxT("\n");
    text += wxT("#define ") + s + wxT("_IDNAME ") + GetPropertyString(wbPROP_ID_NAME) + wxT("\n");
    text += wxT("#define ") + s + wxT("_SIZE ") +
            wbGenerateSizeCode(this, wxEmptyString) +
            wxT("\n");
    text += wxT("#define ") + s + wxT("_POSITION ") +
            wbGeneratePositionCode(this, wxEmptyString) +
            wxT("\n");
    return text;
}

// Puts the main settings into a sentence. A dialog titled Login with the id ID_LOGIN, a width of
// 400 and a height of -1 reads: 'Login' (ID_LOGIN) is a wxDialog with width=400, default height.
wxString wbDialogProxy::GetDescription()
{
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE)) + wxT("'");
    wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" is a ") + GetPropertyString(wbPROP_BASE_CLASS) + wxT(" with");
    long width = GetPropertyLong(wbPROP_WIDTH);
    long height = GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    if (GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        text += wxT(" It will be sized to fit its content initially.");
    else
        text += wxT(" It will not be sized to fit its content initially.");
    if (GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) & wxRESIZE_BORDER)
        text += wxT(" ") + wxString(_("The window is resizeable by the user."));
    // Escaping comes last and covers the whole text, so a title with an angle bracket is shown as
    // typed and not read as markup.
    EscapeMarkup(text, true);
    return text;
}

// Gives the constructor pattern for the window kind. The form for other kinds than wxDialog has no
// title, neither in the parameters nor in the call to the base class.
wxArrayString wbDialogProxy::GetCustomConstructorTemplate()
{
    if (GetWindowKind() == wxT("wxDialog"))
        return MakeConstructorSignatures(
            wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxString& title = %TITLE%, const wxPoint& pos "
                "= %POSITION%, const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, title, pos, "
                "size, style)"));
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxPoint& pos = %POSITION%, const wxSize& size = "
            "%SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}

void wbDialogProxy::WriteXRCTitleTags(wbXRCExporter& exporter, int level)
{
    WriteXRCPlaceAndTitle(exporter, this, level, true);
}

std::vector<wbElementKind> wbDialogProxy::GetCatalogueKinds()
{
    // Both rows make a new design of this class and allow the same base classes. Only the dialog
    // row reads XRC, and it takes both wxDialog and wxPanel, so the panel row names no XRC class.
    return {
        wbElementKind(wbKIND_DIALOG, "Managed Windows", 10, "wxDialog")
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 10)
            .MenuLabel(wxTRANSLATE("Add &Dialog"))
            .MenuHelp(wxTRANSLATE("Adds a top-level wxDialog."))
            .ReadsXRC("wxDialog|wxPanel", &ReadXRCTags, wbXRC_TOP_LEVEL | wbXRC_DIALOG_UNITS | wbXRC_FIT_TO_CONTENT)
            .Template("%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A dialog is a top-level window with a title and optional system menu. Use it to get or display information. Most dialogs are modal, which means they block program execution until they are dismissed. Check the wxDIALOG_MODAL property to tell Formwrighter that the dialog is modal."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("Add New Dialog"))
            .BaseClasses("wxDialog|wxPanel"),
        // A top-level panel is a dialog design whose base class is a panel.
        wbElementKind(wbKIND_PANEL)
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 20)
            .MenuLabel(wxTRANSLATE("Add Top-Level &Panel"))
            .PopupLabel(wxTRANSLATE("Add &Panel"))
            .MenuHelp(wxTRANSLATE("Adds a top-level wxPanel."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("Add New Panel"))
            .BaseClasses("wxDialog|wxPanel"),
    };
}

void wbDialogProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadDialog(element, node);
}
