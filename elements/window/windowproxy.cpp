/*
 * Creates, places, resizes and takes down the live wxWidgets window behind a design element, and
 * produces the matching C++ code for it. CreateLiveWindow drives the live side: a window kind's
 * MakeLiveWindow makes the window, which is then placed in its sizer or AUI manager, given an
 * event handler and its property values. DestroyLiveWindow undoes those links before the window
 * goes. The methods share m_liveWindow, which is null while no window exists. The free functions
 * build the parent and sizer expressions for generated code from the same grid, span and flag
 * settings that the live side reads.
 */
#include "elements/window/windowproxy.h"

#include "base/text/markup.h"


#include <wx/gbsizer.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/sizer.h>
#include <wx/toolbar.h>
#include <wx/aui/auibar.h>
#include <wx/window.h>
#include <wx/scrolwin.h>
#include <wx/aui/framemanager.h>

#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "codegen/imagecode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/window/sizerproxy.h"
#include "model/identifierpass.h"
#include "codegen/keptxrccode.h"
#include "model/eventhandlers.h"
#include "model/modelservices.h"
#include "elements/window/sizerhelpers.h"
#include "model/propertynames.h"
#include "model/sizerflags.h"
#include "model/toolkitclasses.h"

// wxWidgets creates objects of this class by name through its run-time type information, which
// needs the default constructor below.
wxIMPLEMENT_DYNAMIC_CLASS(wbWindowProxy, wbProxy);

namespace
{

// A frame holds its status bar and menu bar itself, so the callers do not turn them into panes
// when the frame has an AUI manager.
bool IsFrameChildBar(wbProxy* parent, wbProxy* child)
{
    return parent->HasTrait(wbTRAIT_FRAME) && child->HasTrait(wbTRAIT_STATUS_BAR | wbTRAIT_MENU_BAR);
}

wxString BorderCode(wbProxy* element)
{
    // The border is read unconverted here, because any conversion is left to the generated code. A
    // border of 5 with dialog unit spacing gives wxDLG_UNIT(parent, wxSize(5, -1)).x, and without
    // it plain 5. Zero is the same in both units and is written as it is.
    long border = element->GetBorder(false);
    if (border != 0 && element->UsesDialogUnitSpacing())
        return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), GetParentWindowCodeFor(element),
                                border);
    return wxString::Format(wxT("%ld"), border);
}
}  // namespace

wxString GetParentWindowCodeFor(wbProxy* element)
{
    // The search has two stages. The first climbs through the sizers to see whether a static box
    // has to be the parent; if not, the second takes the nearest container that is a real window.
    wbProxy* answer = nullptr;
    for (wbProxy* p = element->GetParent(); p; p = p->GetParent())
    {
        // The nearest static box sizer settles the question, even when it does not parent its
        // children; boxes further out are not examined.
        if (p->HasTrait(wbTRAIT_STATIC_BOX_SIZER))
        {
            wxString parenting = p->GetPropertyString(wxT("Parenting"));
            wxString target = element->GetTargetWxVersion();
            // Without a particular target the code is built against the
            // installed toolkit, where the box parents its children.
            if (IsAnyVersion(target))
                target = InstalledToolkitVersion();
            // Under "Use wxWidgets version" a target of 3.0 makes the box the parent, while 2.8
            // falls through to the container, since boxes parent their children from 2.9.0 on.
            if (parenting == wxT("True children") ||
                (parenting == wxT("Use wxWidgets version") && IsVersionAtLeast(target, wxT("2.9.0"))))
                answer = p;
            break;
        }
        // A window between the element and an outer box is the nearer parent, so the climb stops
        // there.
        if (p->IsWindowElement())
            break;
    }
    if (answer)
        return answer->GetCreationVariableName() + wxT("->GetStaticBox()");
    wbProxy* container = element->GetParentContainer(false);
    // An AUI manager and its panes read from XRC are no windows: the
    // window they manage parents the panes' windows, as the loader makes
    // them.
    while (container && container->IsWindowlessLayout())
        container = container->GetParentContainer(false);
    // With no container there is no parent to name, and callers get an empty string.
    if (!container)
        return wxString();
    // Controls inside a wxCollapsiblePane must be children of its inner pane and not of the
    // control itself, or they would not fold away with it.
    if (container->HasTrait(wbTRAIT_COLLAPSIBLE_PANE))
        return container->GetCreationVariableName() + wxT("->GetPane()");
    return container->GetCreationVariableName();
}

wxString GenerateSizerAddStatement(wbProxy* element, const wxString& item, bool placeholders)
{
    // Only an element directly inside a sizer has an Add statement; in other cases the result is
    // empty. With placeholders the fixed names parentSizer and item replace the real variables,
    // and without them a given item expression takes precedence over the element's variable name.
    wbProxy* parent = element->GetParent();
    if (!parent || !parent->IsSizerElement())
        return wxString();
    wxString sizerName = placeholders ? wxString(wxT("parentSizer")) : parent->GetVariableName();
    wxString itemName = placeholders ? wxString(wxT("item")) : (item.empty() ? element->GetVariableName() : item);
    wxString flags = element->GetSizerFlagsCode();
    wxString border = BorderCode(element);
    // The ratio a resource gave the item, which the loader sets on it.
    const wxString ratio = placeholders ? wxString() : wbKeptXRCItemRatioArguments(element);
    // Add returns the new wxSizerItem, so a ratio is chained onto the same statement in place of
    // the plain semicolon.
    const wxString end = ratio.empty() ? wxString(wxT(";\n")) : wxT("->SetRatio(") + ratio + wxT(");\n");
    if (parent->HasTrait(wbTRAIT_GRID_BAG_SIZER))
    {
        const wxString test = placeholders ? wxString() : GridBagCellTakenTest(element, sizerName);
        // When there is a test, it comes first and the Add gets one more tab to sit beneath it.
        // wxGBPosition takes the row before the column and wxGBSpan the row span before the column
        // span, so Y precedes X in both pairs.
        return test + (test.empty() ? wxT("") : wxT("\t")) +
               wxString::Format(wxT("\t%s->Add(%s, wxGBPosition(%ld, %ld), wxGBSpan(%ld, %ld), %s, %s)%s"),
                                sizerName, itemName, wbGridBagCell(element->GetPropertyLong(wbPROP_GRID_Y)),
                                wbGridBagCell(element->GetPropertyLong(wbPROP_GRID_X)),
                                wbGridBagSpan(element->GetPropertyLong(wbPROP_SPAN_Y)),
                                wbGridBagSpan(element->GetPropertyLong(wbPROP_SPAN_X)), flags, border, end);
    }
    return wxString::Format(wxT("\t%s->Add(%s, %ld, %s, %s)%s"), sizerName, itemName,
                            element->GetStretchFactor(), flags, border, end);
}

// Copies the text and leaves out each stretch from an equals sign to the end of that default
// value, then tidies the blanks. For example "wxWindowID id = wxID_ANY, long style = 0)" becomes
// "wxWindowID id, long style)". The string is changed in place.
void StripDefaultArguments(wxString& parameters)
{
    wxString result;
    size_t i = 0;
    const size_t n = parameters.length();
    while (i < n)
    {
        wxUniChar c = parameters[i];
        if (c != wxT('='))
        {
            result += c;
            ++i;
            continue;
        }
        ++i;
        while (i < n)
        {
            wxUniChar d = parameters[i];
            if (d == wxT(','))
                break;
            // A closing bracket directly followed by a comma still belongs to the value: in "int a
            // = f(1), int b" the bracket is skipped and the comma ends the value.
            if (d == wxT(')') && !(i + 1 < n && parameters[i + 1] == wxT(',')))
                break;
            ++i;
        }
    }
    // The blank that stood before the equals sign was already copied and now sits before a comma
    // or bracket.
    result.Replace(wxT(" ,"), wxT(","));
    result.Replace(wxT(" )"), wxT(")"));
    parameters = result;
}

// The two arrays run in parallel, so name and value must match at the same index. With names a, b
// and values 1, 2 the pair a, 2 is not found. Surplus entries in the longer array are ignored.
bool ContainsStringPair(const wxArrayString& names, const wxArrayString& values, const wxString& name,
                        const wxString& value)
{
    for (size_t i = 0; i < names.size() && i < values.size(); ++i)
        if (names[i] == name && values[i] == value)
            return true;
    return false;
}

wbWindowProxy::wbWindowProxy() = default;

// A copy starts without a live window. Sharing the pointer would let the copy and the original
// both destroy the same window.
wbWindowProxy::wbWindowProxy(const wbWindowProxy& other) : wbProxy(other), m_liveWindow(nullptr)
{
}

// The destructor does not touch the live window; Detach with destroyLive or DestroyLiveWindow has
// to take it down beforehand.
wbWindowProxy::~wbWindowProxy() = default;

// Returns false only when the user leaves the derived class dialog without confirming, which tells
// the caller that the element was not set up.
bool wbWindowProxy::InitialiseElement(wbProxy* parent)
{
    // The properties must exist first, since the pane set-up and the class dialog below add to
    // them or write into them.
    DefineProperties(parent);
    if (parent && parent->IsWindowElement())
    {
        auto* parentWindow = static_cast<wbWindowProxy*>(parent);
        if (parentWindow->IsAuiManager() && !IsFrameChildBar(parent, this))
        {
            DefineAuiPaneProperties();
            AssignAuiName(parent);
        }
    }
    if (HasVirtualCallbacks())
        return InitClassProperties(wbGetModelServices().GetTopLevelFrame());
    return true;
}

void wbWindowProxy::OnDocumentAttached()
{
    // A paste that preserves identifiers (and a move in the project tree)
    // keeps the names and values the element came with.
    if (!wbGetModelServices().KeepsDocumentIdentity())
        AllocateIdValues(wbID_UNIQUE_NAMES | wbID_ASSIGN_VALUES);
    UpdateDocumentName();
}

// Unlinks the element from its document and from its parent. With destroyLive false an existing
// live window and the pointer to it are left as they are.
void wbWindowProxy::Detach(bool destroyLive)
{
    if (m_document)
    {
        // The document's link back to this element is cleared first, while the document pointer is
        // still known.
        wbGetModelServices().SetDocumentElement(m_document, nullptr);
        m_document = nullptr;
    }
    if (destroyLive && m_liveWindow)
    {
        m_liveWindow->Destroy();
        m_liveWindow = nullptr;
    }
    if (m_parent)
        m_parent->RemoveChild(this);
}

bool wbWindowProxy::OnChildAdded(wbProxy* child)
{
    // A child of an AUI-managed window needs pane properties and a live pane, whichever way it was
    // added. The result is true in every case, so no child is turned away here.
    if (child->IsWindowElement() && IsAuiManager() && !IsFrameChildBar(this, child))
    {
        auto* window = static_cast<wbWindowProxy*>(child);
        window->DefineAuiPaneProperties();
        window->AddLiveAuiPane();
    }
    return true;
}

void wbWindowProxy::OnChildRemoved(wbProxy* child, bool liveOnly)
{
    if (child->IsWindowElement() && static_cast<wbWindowProxy*>(child)->IsAuiManaged())
    {
        // With liveOnly just the live side is going, so the child keeps its pane properties for
        // the next time it is shown.
        if (!liveOnly)
            static_cast<wbWindowProxy*>(child)->RemoveAuiPaneProperties();
        wxAuiManager* manager = GetOwnAuiManager(false);
        // wxAuiManager arranges its panes inside the managed window, so Update is called only
        // while there is one.
        if (manager && manager->GetManagedWindow())
            manager->Update();
    }
    if (child->IsSizerElement() && m_liveWindow)
    {
        // If the window has another top sizer with a live counterpart, the first such sizer takes
        // over the layout. Passing false keeps SetSizer from deleting the old sizer, which is not
        // this method's to free.
        for (wbProxy* other : m_children)
        {
            if (other != child && other->IsSizerElement() && other->GetLiveSizer())
            {
                if (GetLiveClientWindow())
                    GetLiveClientWindow()->SetSizer(other->GetLiveSizer(), false);
                break;
            }
        }
    }
}

// Undoes the links made when the window was placed, and only then lets the window go. It returns
// true even when there was no window, so it can be called at any time.
bool wbWindowProxy::DestroyLiveWindow()
{
    if (!m_liveWindow)
        return true;
    wbModelServices& services = wbGetModelServices();
    pmDocument* document = GetDocument();
    // The design canvas must forget the window first, or it would keep a pointer to a destroyed
    // one.
    if (document && services.GetDesignContentWindow(document) == m_liveWindow)
        services.SetDesignContentWindow(document, nullptr);
    if (IsAuiManaged())
        RemoveLiveAuiPane();
    // The parent's sizer lets go of the window without deleting it.
    if (m_parent && m_parent->IsSizerElement() && m_parent->GetLiveSizer())
        m_parent->GetLiveSizer()->Detach(m_liveWindow);
    // wxWidgets requires pushed event handlers to be taken off a window before it is destroyed.
    PopDesignHandler();
    // The parent may destroy the window itself and says so by returning true; a second Destroy
    // would then act on a window already gone.
    bool destroyedByParent = m_parent && m_parent->RemoveLiveChild(GetContextProxy());
    wxWindow* window = m_liveWindow;
    // The member is cleared before Destroy, so code that runs during the destruction finds no live
    // window here.
    m_liveWindow = nullptr;
    if (!destroyedByParent)
        window->Destroy();
    return true;
}

bool wbWindowProxy::ClearLiveWindow()
{
    // Only the pointer is dropped. The window itself lives on, so something else must own it and
    // destroy it.
    m_liveWindow = nullptr;
    return true;
}

void wbWindowProxy::GetLiveRect(wxRect& rect)
{
    // The sizer item is preferred because its size includes the border around the window. The
    // window's own rectangle serves when there is no item, and an empty one when there is no
    // window either.
    wxSizerItem* item = GetLiveSizerItem();
    if (item)
        rect = wxRect(item->GetPosition(), item->GetSize());
    else if (m_liveWindow)
        rect = m_liveWindow->GetRect();
    else
        rect = wxRect(0, 0, 0, 0);
}

void wbWindowProxy::AddStandardFunctions(wbFunctionInfos& functions)
{
    // The first function stands for the pair: if it is already listed, neither is added again.
    if (functions.FindByName(wxT("TransferDataToWindow")))
        return;
    functions.AddFunctionInfo(wxT("TransferDataToWindow"), wxT("bool"), wxEmptyString, wxEmptyString,
                              wxEmptyString, wxT("\treturn %BASECLASS%::TransferDataToWindow();\n"),
                              _("Transfers data to the window"));
    functions.AddFunctionInfo(wxT("TransferDataFromWindow"), wxT("bool"), wxEmptyString, wxEmptyString,
                              wxEmptyString, wxT("\treturn %BASECLASS%::TransferDataFromWindow();\n"),
                              _("Transfers data from the window"));
}

void wbWindowProxy::ApplyHiddenEnabled(bool designHandlers, wxWindow* window)
{
    // On the design surface hidden and disabled windows stay visible and
    // usable; only test windows follow the settings.
    if (designHandlers || !window)
        return;
    if (HasProperty(wbPROP_HIDDEN) && GetPropertyBool(wbPROP_HIDDEN))
        window->Show(false);
    // The HasProperty test keeps a window kind without this property from being read as disabled.
    if (HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        window->Enable(false);
}

void wbWindowProxy::LayoutLiveWindow()
{
    // A window with its own AUI manager is arranged by that manager, so the sizer steps below are
    // skipped.
    if (wxAuiManager* manager = GetOwnAuiManager())
    {
        manager->Update();
        return;
    }
    wxWindow* client = GetLiveClientWindow();
    if (!client || !client->GetSizer())
        return;
    // FitInside adapts the scrollable area to the content and keeps the window's outer size,
    // whereas Fit would resize the window itself.
    if (HasTrait(wbTRAIT_SCROLLED_WINDOW) && GetPropertyBool(wbPROP_FIT_TO_CONTENT))
    {
        client->FitInside();
        return;
    }
    client->Layout();
    if (!GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        return;
    // Books, splitters and property sheets size their pages themselves, so fitting the page would
    // work against them.
    if (m_parent && m_parent->HasTrait(wbTRAIT_BOOK | wbTRAIT_SPLITTER | wbTRAIT_PROPERTY_SHEET))
        return;
    // A frame that does not fit its content keeps its own size, and its child must not shrink away
    // from it.
    if (m_parent && m_parent->HasTrait(wbTRAIT_FRAME) && !m_parent->GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        return;
    client->Fit();
}

wbPropertyChange wbWindowProxy::OnSizePropertyChanged(wbProperty* property, const wxVariant&, bool)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    const long value = property->GetValueAsLong();
    if (name == wbPROP_X || name == wbPROP_Y)
    {
        if (m_liveWindow)
        {
            // The property that changed supplies its new value and the other coordinate is read
            // from its own property. Both are needed because SetSize takes the position as a pair.
            int x = ConvertDialogUnitsX(int(name == wbPROP_X ? value : GetPropertyLong(wbPROP_X)), true);
            int y = ConvertDialogUnitsY(int(name == wbPROP_Y ? value : GetPropertyLong(wbPROP_Y)), true);
            m_liveWindow->SetSize(x, y, -1, -1, wxSIZE_USE_EXISTING);
        }
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_WIDTH || name == wbPROP_HEIGHT)
    {
        if (m_liveWindow)
        {
            int w = ConvertDialogUnitsX(int(name == wbPROP_WIDTH ? value : GetPropertyLong(wbPROP_WIDTH)), true);
            int h = ConvertDialogUnitsY(int(name == wbPROP_HEIGHT ? value : GetPropertyLong(wbPROP_HEIGHT)), true);
            wxSize minSize = m_liveWindow->GetMinSize();
            // A side of -1 means no explicit size, so that side of the minimum stays. With a
            // minimum of 50 by 20, a converted width of 100 and height of -1 give 100 by 20.
            if (w != -1)
                minSize.x = w;
            if (h != -1)
                minSize.y = h;
            // A scrolled window that fits its content is sized through its scrollable area in
            // LayoutLiveWindow, so the width and height are not forced on it.
            if (!(wxDynamicCast(m_liveWindow, wxScrolledWindow) && GetPropertyBool(wbPROP_FIT_TO_CONTENT)))
            {
                m_liveWindow->SetSize(-1, -1, w, h, wxSIZE_USE_EXISTING);
                // Toolbars and windows with a sizer work out their minimum from their content; a
                // fixed one would override that.
                if (!wxDynamicCast(m_liveWindow, wxToolBar) && !m_liveWindow->GetSizer())
                    m_liveWindow->SetMinSize(minSize);
            }
        }
        return wbCHANGE_APPLIED;
    }
    // The answer tells the caller that this was no position or size property and is still open for
    // other handling.
    return wbCHANGE_NOT_HANDLED;
}

wxString wbWindowProxy::GenerateAddToSizerCode(const wxString& itemExpression, bool placeholders)
{
    // A pane is registered with the AUI manager and has no sizer, so its code takes a different
    // form.
    if (IsAuiManaged())
        return GenerateAuiPaneCode(itemExpression, placeholders);
    return GenerateSizerAddStatement(this, itemExpression, placeholders);
}

wxString wbWindowProxy::GetLabel()
{
    // The class part comes from the user's class, then the kind's label name, then the wxWidgets
    // class name, whichever is first not empty. Class MyPanel with identifier ID_PANEL gives
    // "MyPanel: ID_PANEL"; with no class part at all the identifier stands alone.
    wxString classPart = GetPropertyString(wbPROP_CLASS);
    if (classPart.empty())
        classPart = GetLabelClassName();
    if (classPart.empty())
        classPart = GetWxClassName();
    wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (classPart.empty())
        return idName;
    return classPart + wxT(": ") + idName;
}

void wbWindowProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // Names are added to what the caller already collected, and one that is present with the same
    // letter case is not repeated.
    if (flags & wbIMAGE_BITMAPS)
    {
        wxString texture = GetPropertyString(wbPROP_TEXTURE);
        if (!texture.empty() && values.Index(texture, true) == wxNOT_FOUND)
            values.Add(texture);
    }
}

void wbWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbProxy::GetHeaderIncludes(includes);
    // The base class may already have listed this header, so it is added only when missing.
    if (GetPropertyBool(wbPROP_AUI_MANAGER) && includes.Index(wxT("wx/aui/framemanager.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/aui/framemanager.h"));
    // The header the record of the kind's toolkit class names, where the
    // toolkit's common header leaves the class out.
    wbAddToolkitHeaders(GetName(), includes);
}

void wbWindowProxy::GetImplementationIncludes(wxArrayString& includes)
{
    wbProxy::GetImplementationIncludes(includes);
}

void wbWindowProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // The tab label is listed only when it has text, while the help and tooltip names are listed
    // regardless.
    if (!GetPropertyString(wxT("Tab label")).empty())
        names.Add(wxT("Tab label"));
    names.Add(wbPROP_HELP_TEXT);
    names.Add(wbPROP_TOOLTIP_TEXT);
}

int wbWindowProxy::GetLiveSizerIndex()
{
    return LiveSizerIndexOf(GetContextProxy());
}

wxArrayString wbWindowProxy::GetCustomConstructorTemplate()
{
    // The signature passes parent, id, position, size and style on to the base class in the usual
    // wxWidgets order. A kind whose base constructor takes other arguments needs its own template.
    // The names between percent signs are placeholders to be replaced.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = %POSITION%, "
            "const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, pos, size, style)"));
}

wxPoint wbWindowProxy::GetPositionValue(bool toPixels)
{
    wxPoint point(int(GetPropertyLong(wbPROP_X)), int(GetPropertyLong(wbPROP_Y)));
    return toPixels ? ConvertDialogUnitsPoint(point, true) : point;
}

wxSize wbWindowProxy::GetSizeValue(bool toPixels)
{
    wxSize size(int(GetPropertyLong(wbPROP_WIDTH)), int(GetPropertyLong(wbPROP_HEIGHT)));
    return toPixels ? ConvertDialogUnitsSize(size, true) : size;
}

bool wbWindowProxy::AddToLiveToolBar(wxWindow* toolbar)
{
    if (!m_parent || !m_parent->IsWindowElement() || !m_liveWindow)
        return false;
    // Both toolbar classes accept only controls, so the live window must be a wxControl.
    // wxAuiToolBar does not derive from wxToolBar and needs its own branch.
    if (auto* bar = wxDynamicCast(toolbar, wxToolBar))
    {
        bar->AddControl(wxStaticCast(m_liveWindow, wxControl));
        return true;
    }
    if (auto* aui = wxDynamicCast(toolbar, wxAuiToolBar))
    {
        aui->AddControl(wxStaticCast(m_liveWindow, wxControl), wxEmptyString);
        return true;
    }
    return false;
}

void wbWindowProxy::PushDesignHandler(bool designHandlers)
{
    if (!m_liveWindow)
        return;
    wbModelServices& services = wbGetModelServices();
    // With nothing pushed, GetEventHandler returns the window itself, so a different handler on
    // top means that one was pushed. If that handler is already of the wanted kind the method
    // returns, which keeps repeated calls from stacking handlers.
    wxEvtHandler* top = m_liveWindow->GetEventHandler();
    wxEvtHandler* handler = nullptr;
    if (designHandlers)
    {
        if (top != m_liveWindow && services.IsDesignEventHandler(top))
            return;
        handler = services.CreateDesignEventHandler(this);
    }
    else
    {
        if (top != m_liveWindow && services.IsPrototypeEventHandler(top))
            return;
        handler = services.CreatePrototypeEventHandler(this);
    }
    if (handler)
        m_liveWindow->PushEventHandler(handler);
}

void wbWindowProxy::PopDesignHandler()
{
    if (!m_liveWindow)
        return;
    wbModelServices& services = wbGetModelServices();
    wxEvtHandler* top = m_liveWindow->GetEventHandler();
    // Only a handler of the two kinds pushed here is removed, and only from the top, so handlers
    // that others pushed stay. Passing true also deletes the popped handler.
    if (top != m_liveWindow && (services.IsDesignEventHandler(top) || services.IsPrototypeEventHandler(top)))
        m_liveWindow->PopEventHandler(true);
}

// Gives the inner windows of a composite control handlers that report to this element. Each child
// gets a handler object of its own, because one wxEvtHandler can sit in only one window's chain.
// There is no test for a handler already present, so each call should be paired with one
// PopChildDesignHandlers.
void wbWindowProxy::PushChildDesignHandlers(bool designHandlers)
{
    if (!m_liveWindow)
        return;
    wbModelServices& services = wbGetModelServices();
    for (wxWindow* child : m_liveWindow->GetChildren())
    {
        wxEvtHandler* handler = designHandlers ? services.CreateDesignEventHandler(this)
                                               : services.CreatePrototypeEventHandler(this);
        if (handler)
            child->PushEventHandler(handler);
    }
}

void wbWindowProxy::PopChildDesignHandlers()
{
    if (!m_liveWindow)
        return;
    // One handler is popped and deleted per child, whatever its kind; a child whose handler is the
    // window itself has nothing pushed and is passed over.
    for (wxWindow* child : m_liveWindow->GetChildren())
        if (child->GetEventHandler() != child)
            child->PopEventHandler(true);
}

bool wbWindowProxy::InitClassProperties(wxWindow* parentForQuestions)
{
    wbDerivedClassChoice choice;
    const wxString title = wxString::Format(_("New %s"), GetPropertyString(wbPROP_BASE_CLASS));
    // The properties are written only after the dialog is confirmed, so a cancelled one leaves
    // them untouched.
    if (!wbGetModelServices().RunDerivedClassDialog(this, parentForQuestions, title, choice))
        return false;
    SetPropertyString(wbPROP_CLASS, choice.m_className, true);
    SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, choice.m_externalImplementation, true);
    SetPropertyBool(wbPROP_SEPARATE_FILES, choice.m_separateFiles, true);
    SetPropertyString(wbPROP_IMPLEMENTATION_FILENAME, choice.m_implementationFilename, true);
    SetPropertyString(wbPROP_HEADER_FILENAME, choice.m_headerFilename, true);
    return true;
}

int wbWindowProxy::GetIdValue(bool anyId)
{
    if (anyId)
        return wxID_ANY;
    long value = GetPropertyLong(wbPROP_ID_VALUE);
    // A stored 0 stands for no value and becomes wxID_ANY, while 10001 is returned as 10001.
    return value == 0 ? wxID_ANY : int(value);
}

void wbWindowProxy::AddCommonEventHandlers(wbEventHandlerInfos& infos)
{
    // The help text is a plain string and is translated only when the entry is handed over.
    struct CommonEvent
    {
        wxEventType type;
        const wxChar* name;
        const wxChar* macro;
        const wxChar* eventClass;
        const wxChar* handler;
        const char* help;
    };
    // A local static is filled on the first call, when the event type variables of wxWidgets have
    // their values; a table at file level could be initialised before them. The row with type 0 is
    // no single event but the macro that catches all mouse events.
    static const CommonEvent events[] = {
        {wxEVT_CREATE, wxT("wxEVT_CREATE"), wxT("EVT_WINDOW_CREATE( %FUNCTION% )"), wxT("wxWindowCreateEvent"), wxT("OnCreate"), "This handler is called just after the window associated with the wxWindow object has been created."},
        {wxEVT_DESTROY, wxT("wxEVT_DESTROY"), wxT("EVT_WINDOW_DESTROY( %FUNCTION% )"), wxT("wxWindowDestroyEvent"), wxT("OnDestroy"), "This handler is called just before the window associated with the wxWindow object is destroyed."},
        {wxEVT_SIZE, wxT("wxEVT_SIZE"), wxT("EVT_SIZE( %FUNCTION% )"), wxT("wxSizeEvent"), wxT("OnSize"), "This handler is called when the window's size is changed."},
        {wxEVT_PAINT, wxT("wxEVT_PAINT"), wxT("EVT_PAINT( %FUNCTION% )"), wxT("wxPaintEvent"), wxT("OnPaint"), "This handler is called when the window needs to be repainted."},
        {wxEVT_IDLE, wxT("wxEVT_IDLE"), wxT("EVT_IDLE( %FUNCTION% )"), wxT("wxIdleEvent"), wxT("OnIdle"), "This handler is called in idle time, after other events have been processed."},
        {wxEVT_ERASE_BACKGROUND, wxT("wxEVT_ERASE_BACKGROUND"), wxT("EVT_ERASE_BACKGROUND( %FUNCTION% )"), wxT("wxEraseEvent"), wxT("OnEraseBackground"), "This handler is called when the window background needs to be repainted."},
        {wxEVT_LEFT_DOWN, wxT("wxEVT_LEFT_DOWN"), wxT("EVT_LEFT_DOWN( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnLeftDown"), "This handler is called when the left mouse button is pressed down."},
        {wxEVT_LEFT_UP, wxT("wxEVT_LEFT_UP"), wxT("EVT_LEFT_UP( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnLeftUp"), "This handler is called when the left mouse button is released."},
        {wxEVT_LEFT_DCLICK, wxT("wxEVT_LEFT_DCLICK"), wxT("EVT_LEFT_DCLICK( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnLeftDClick"), "This handler is called when the left mouse button is double-clicked."},
        {wxEVT_MIDDLE_DOWN, wxT("wxEVT_MIDDLE_DOWN"), wxT("EVT_MIDDLE_DOWN( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMiddleDown"), "This handler is called when the middle mouse button is pressed down."},
        {wxEVT_MIDDLE_UP, wxT("wxEVT_MIDDLE_UP"), wxT("EVT_MIDDLE_UP( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMiddleUp"), "This handler is called when the middle mouse button is released."},
        {wxEVT_MIDDLE_DCLICK, wxT("wxEVT_MIDDLE_DCLICK"), wxT("EVT_MIDDLE_DCLICK( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMiddleDClick"), "This handler is called when the middle mouse button is double-clicked."},
        {wxEVT_RIGHT_DOWN, wxT("wxEVT_RIGHT_DOWN"), wxT("EVT_RIGHT_DOWN( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnRightDown"), "This handler is called when the right mouse button is pressed down."},
        {wxEVT_RIGHT_UP, wxT("wxEVT_RIGHT_UP"), wxT("EVT_RIGHT_UP( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnRightUp"), "This handler is called when the right mouse button is released."},
        {wxEVT_RIGHT_DCLICK, wxT("wxEVT_RIGHT_DCLICK"), wxT("EVT_RIGHT_DCLICK( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnRightDClick"), "This handler is called when the right mouse button is double-clicked."},
        {wxEVT_MOTION, wxT("wxEVT_MOTION"), wxT("EVT_MOTION( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMotion"), "This handler is called when the mouse is in motion."},
        {wxEVT_ENTER_WINDOW, wxT("wxEVT_ENTER_WINDOW"), wxT("EVT_ENTER_WINDOW( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnEnterWindow"), "This handler is called when the mouse enters the window."},
        {wxEVT_LEAVE_WINDOW, wxT("wxEVT_LEAVE_WINDOW"), wxT("EVT_LEAVE_WINDOW( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnLeaveWindow"), "This handler is called when the mouse leaves the window."},
        {wxEVT_MOUSEWHEEL, wxT("wxEVT_MOUSEWHEEL"), wxT("EVT_MOUSEWHEEL( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMouseWheel"), "This handler is called when a mousewheel event is generated."},
        {0, wxT("All mouse events"), wxT("EVT_MOUSE_EVENTS( %FUNCTION% )"), wxT("wxMouseEvent"), wxT("OnMouse"), "This handler is called when any mouse event is generated."},
        {wxEVT_CONTEXT_MENU, wxT("wxEVT_CONTEXT_MENU"), wxT("EVT_CONTEXT_MENU( %FUNCTION% )"), wxT("wxContextMenuEvent"), wxT("OnContextMenu"), "This handler is called when when the user right clicks on a window or presses Shift-F10."},
        {wxEVT_CHAR, wxT("wxEVT_CHAR"), wxT("EVT_CHAR( %FUNCTION% )"), wxT("wxKeyEvent"), wxT("OnChar"), "This handler is called when a character event is generated."},
        {wxEVT_KEY_DOWN, wxT("wxEVT_KEY_DOWN"), wxT("EVT_KEY_DOWN( %FUNCTION% )"), wxT("wxKeyEvent"), wxT("OnKeyDown"), "This handler is called when a key is pressed."},
        {wxEVT_KEY_UP, wxT("wxEVT_KEY_UP"), wxT("EVT_KEY_UP( %FUNCTION% )"), wxT("wxKeyEvent"), wxT("OnKeyUp"), "This handler is called when a key is released."},
        {wxEVT_SET_FOCUS, wxT("wxEVT_SET_FOCUS"), wxT("EVT_SET_FOCUS( %FUNCTION% )"), wxT("wxFocusEvent"), wxT("OnSetFocus"), "This handler is called when the window receives the keyboard focus."},
        {wxEVT_KILL_FOCUS, wxT("wxEVT_KILL_FOCUS"), wxT("EVT_KILL_FOCUS( %FUNCTION% )"), wxT("wxFocusEvent"), wxT("OnKillFocus"), "This handler is called when the window loses the keyboard focus."},
    };
    for (const CommonEvent& e : events)
    {
        // A paint handler must create a wxPaintDC even if it draws nothing; on Windows the area
        // otherwise stays invalid and paint events keep coming. The paint body therefore starts
        // with one, and the other events get the default body.
        wxString body = e.type == wxEVT_PAINT
                            ? wxString(wxT("\t// Before editing this code, remove the block markers.\n\twxPaintDC dc(%WINDOW%);\n"))
                            : wxString(wbDEFAULT_HANDLER_BODY);
        int flags = e.type == wxEVT_DESTROY ? 6 : 2;
        wxString typeList;
        // The combined mouse row has no event type of its own, so the types it covers are listed
        // by name.
        if (e.type == 0)
            typeList = wxT("wxEVT_LEFT_DOWN|wxEVT_LEFT_UP|wxEVT_LEFT_DCLICK|wxEVT_RIGHT_DOWN|wxEVT_RIGHT_UP|"
                           "wxEVT_RIGHT_DCLICK|wxEVT_MIDDLE_DOWN|wxEVT_MIDDLE_UP|wxEVT_MIDDLE_DCLICK|"
                           "wxEVT_MOTION|wxEVT_ENTER_WINDOW|wxEVT_LEAVE_WINDOW|wxEVT_MOUSEWHEEL");
        // Translating here and not in the table makes the help text follow the language in use at
        // the time of the call.
        infos.AddHandlerInfo(int(e.type), e.name, e.macro, e.eventClass, body, e.handler,
                             wxGetTranslation(e.help), flags, typeList);
    }
}

// The option starts unchecked and both filenames start empty. When the user checks the option,
// OnSeparateFilesChanged offers to make missing names from the class name.
void wbWindowProxy::AddSeparateFilesProperties()
{
    AddProperty(_("Check if you wish the code for this window to be in separate files."),
                wxVariant(false, wbPROP_SEPARATE_FILES));
    wbDeclareCode(AddProperty(_("The C++ implementation filename for the class, for example mypanel.cpp."),
                              wxVariant(wxString(), wbPROP_IMPLEMENTATION_FILENAME), wxT("filename")),
                  wbCodeKind::FileName);
    wbDeclareCode(AddProperty(_("The C++ header filename for the class, for example mypanel.h."),
                              wxVariant(wxString(), wbPROP_HEADER_FILENAME), wxT("filename")),
                  wbCodeKind::FileName);
}

void wbWindowProxy::AddClassFileProperties(const wxString& exampleStem)
{
    // The stem appears only in the descriptions: mypanel gives mypanel.cpp, mypanel.h and
    // mypanel.xrc as examples. The values themselves start empty.
    wbProperties& properties = GetProperties();
    properties.AddProperty(new wbProperty(
        wxString::Format(_("The C++ implementation filename for the class, for example %s.cpp."), exampleStem),
        wxVariant(wxString(), wbPROP_IMPLEMENTATION_FILENAME), wxT("filename")))
        ->DeclareCode(wbCodeKind::FileName);
    properties.AddProperty(new wbProperty(
        wxString::Format(_("The C++ header filename for the class, for example %s.h."), exampleStem),
        wxVariant(wxString(), wbPROP_HEADER_FILENAME), wxT("filename")))
        ->DeclareCode(wbCodeKind::FileName);
    properties.AddProperty(new wbProperty(
        wxString::Format(_("The XRC filename for the class, for example %s.xrc."), exampleStem),
        wxVariant(wxString(), wbPROP_XRC_FILENAME), wxT("filename")))
        ->DeclareCode(wbCodeKind::FileName);
}

wxArrayString wbWindowProxy::MakeConstructorSignatures(const wxString& signature)
{
    wxArrayString result;
    result.Add(signature);
    return result;
}

// Returns true only when the window went into a sizer. A top-level window or an AUI pane is
// handled on the way but still yields false, so false does not always mean failure.
bool wbWindowProxy::AddLiveWindowToSizer()
{
    // A top-level window becomes the content of its document's design canvas.
    if (!m_parent && m_liveWindow && GetDocument())
    {
        wbModelServices& services = wbGetModelServices();
        wxWindow* canvas = services.GetDesignPanel(GetDocument());
        // Only a window made directly on the design canvas becomes its content; one created under
        // another parent is left out.
        if (canvas && m_liveWindow->GetParent() == canvas)
            services.SetDesignContentWindow(GetDocument(), m_liveWindow);
    }
    // This comes before the sizer test because a pane's parent is a window, and the test would
    // return first.
    AddLiveAuiPane();
    if (!m_liveWindow || !m_parent || !m_parent->IsSizerElement())
        return false;
    wxSizer* sizer = m_parent->GetLiveSizer();
    if (!sizer)
        return false;
    int flags = GetSizerFlags();
    // The live sizer needs the border ready for use, whereas BorderCode reads it unconverted.
    int border = int(GetBorder(true));
    int index = GetLiveSizerIndex();
    if (auto* gridBag = wxDynamicCast(sizer, wxGridBagSizer))
    {
        int column = int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_X)));
        int row = int(wbGridBagCell(GetPropertyLong(wbPROP_GRID_Y)));
        // Row comes before column here, the reverse of the X and Y order used elsewhere.
        wxGBPosition position(row, column);
        wxGBSpan span(int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_Y))), int(wbGridBagSpan(GetPropertyLong(wbPROP_SPAN_X))));
        // The toolkit refuses a taken cell with an assertion; ask first and
        // report it the way the sizers do.
        if (gridBag->CheckForIntersection(position, span))
        {
            wxLogError(_("An item is already at that position (%d, %d)."), column, row);
            return false;
        }
        // An index within the present items keeps the order of the element tree; others append.
        // With three items, index 1 inserts before the second, while 3 or -1 adds at the end.
        if (index >= 0 && size_t(index) < gridBag->GetItemCount())
        {
            auto* item = new wxGBSizerItem(m_liveWindow, position, span, flags, border, nullptr);
            if (!InsertGridBagItem(size_t(index), gridBag, item))
            {
                // A refused item was not taken over by the sizer and must be freed here. Deleting
                // it does not delete the window it refers to.
                delete item;
                return false;
            }
            return true;
        }
        return gridBag->Add(m_liveWindow, position, span, flags, border) != nullptr;
    }
    int proportion = int(GetStretchFactor());
    if (index >= 0 && size_t(index) < sizer->GetItemCount())
        sizer->Insert(size_t(index), m_liveWindow, proportion, flags, border);
    else
        sizer->Add(m_liveWindow, proportion, flags, border);
    return true;
}

wxString wbWindowProxy::GetParentWindowCode()
{
    return GetParentWindowCodeFor(this);
}

bool wbWindowProxy::CreateLiveWindow(bool designHandlers)
{
    // An existing window counts as success and is not made again, so callers may ask repeatedly.
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    // The window kind decides what is made; a null result ends the method before anything is
    // placed or given a handler.
    m_liveWindow = MakeLiveWindow(parent, designHandlers);
    if (!m_liveWindow)
        return false;
    ApplyHiddenEnabled(designHandlers, m_liveWindow);
    PlaceLiveWindow();
    // The window is placed before it gets its handler, and the properties come last, so they meet
    // a window that is already in its layout.
    PushDesignHandler(designHandlers);
    ApplyNewLiveWindowProperties(designHandlers);
    // The member is read again, so a window given up during the steps above is reported as a
    // failure.
    return m_liveWindow != nullptr;
}

wxBookCtrlBase* wbWindowProxy::GetLiveBookCtrl() const { return AsBookCtrl(GetLiveClientWindow()); }

wxWindow* wbWindowProxy::MakeLiveWindow(wxWindow*, bool)
{
    // The base makes no window, so CreateLiveWindow fails for a kind that does not override this.
    return nullptr;
}

void wbWindowProxy::PlaceLiveWindow()
{
    // The result is ignored on purpose of the sequence: a window outside a sizer is still a valid
    // live window.
    AddLiveWindowToSizer();
}

void wbWindowProxy::ApplyNewLiveWindowProperties(bool)
{
    ApplyAllProperties(false);
}

// --- the XRC object -----------------------------------------------------------

// A window kind that writes tags of its own says so by overriding this.
int wbWindowProxy::WriteXRCTags(wbXRCExporter& exporter, int&)
{
    // The base writes no tags; it reports the element to the exporter and returns 0.
    exporter.ReportUnrecognisedKind(this);
    return 0;
}

void wbWindowProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // Layout, window attributes and styles: all a plain control has.
    importer.ReadControlBase(element, node);
}
