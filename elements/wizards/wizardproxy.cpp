/*
 * Presents a wizard in three forms: an emulated window on the design surface, a real scrolling
 * wizard for test runs, and generated C++ or XRC loading code. CreateLiveWindow chooses between
 * the two windows and keeps either one in m_liveWindow, so later methods find out by a dynamic
 * cast which of them they have. The pages are child elements, and their order gives the order of
 * the steps in the test run and in the generated code. RunPreview fills a standalone copy of the
 * design, runs it as a modal wizard, and then takes the copy apart in a fixed order.
 */
#include "elements/wizards/wizardproxy.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wizard.h>
#include <wx/xml/xml.h>

#include "base/files/textfile.h"
#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "base/ui/windowhelpers.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "codegen/stylecorrection.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/dialogstyles.h"
#include "elements/containers/panelfamily.h"
#include "elements/controls/controlhelpers.h"
#include "elements/containers/testrundialog.h"
#include "elements/window/wizardemulator.h"
#include "elements/wizards/wizardpageproxy.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "widgets/scrollingwizard.h"
#include "elements/window/testruncopy.h"
#include "model/dialogdocument.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbWizardProxy, wbDialogProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbStandaloneWizardProxy, wbWizardProxy);

namespace
{

// Accepts null, so the result of GetChild(0) can be passed straight in. It asks for the trait
// rather than the class, so it works for whatever element declares itself a page.
bool IsPage(const wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_WIZARD_PAGE);
}

// Older toolkits (a particular target below 2.6.0) lack the page-area sizer
// and the compatibility iterator of window lists.
bool TargetsOlderWizard(const wxString& target)
{
    // A target of any version is settled first and counts as new. Of particular versions, 2.5.4 is
    // older, while 2.6.0 itself is not.
    return !IsAnyVersion(target) && IsVersionGreater(wxT("2.6.0"), target);
}

// Raised by both constructors of the standalone wizard and lowered by its destructor, so it
// returns to its former value once a test run has cleaned up.
int g_standaloneCopies = 0;
}  // namespace

// Walks the tree from the top down and makes each AUI manager lay out its panes; wxAuiManager
// shows pane changes only after Update. Call it when the windows of the whole tree exist.
void wbUpdateAuiManagers(wbProxy* element)
{
    // The cast needs this test: elements that are not windows, such as sizers, have no manager to
    // ask for.
    if (element->IsWindowElement())
        if (wxAuiManager* manager = static_cast<wbWindowProxy*>(element)->GetOwnAuiManager())
            manager->Update();
    for (wbProxy* child : element->GetChildren())
        wbUpdateAuiManagers(child);
}

wbWizardProxy::wbWizardProxy()
{
    m_name = wxT("wxWizard");
}

void wbWizardProxy::DefineProperties(wbProxy* parent)
{
    // Only a description at first: nothing is defined until DefineTopLevelProperties reads it, so
    // any field has to be set before that call.
    wbTopLevelDefinition definition;
    definition.idName = wxT("ID_WIZARD");
    definition.className = wxT("Wizard");
    definition.classHelp = wxTRANSLATE("The window class name. You may have a custom class you wish to use.");
    definition.baseClass = {_("The base class of the window - enter wxWizard or a custom class name, defined "
                              "separately."),
                            wxVariant(wxT("wxWizard"), wbPROP_BASE_CLASS)};
    definition.afterCaption = {{_("The wizard image file."), wxVariant(wxT("wizard.png"), wbPROP_BITMAP), wxT("image")}};
    definition.groups = {wbCommonGroup::Appearance, wbCommonGroup::DataClass, wbCommonGroup::EventSources};
    // Passed as a function so that the shared definition can add the wizard's styles at its own
    // point in the list.
    definition.styles = [this] {
        AddStyleProperties(this, wbDialogStyleFlags(true, false), 0x1f650000, 7);
        wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
        wbAddContextHelpStyle(this);
        // Stored with the extended styles, so that both window builders pick it up through
        // GetStyleValue and hand it to SetExtraStyle.
        GetProperties().AddProperty(new wbProperty(_("Show a help button on the wizard."),
                                                   wxVariant(true, wxT("wxWIZARD_EX_HELPBUTTON")), wxEmptyString,
                                                   wbSTYLES_WINDOW_STYLE_EX, wxEmptyString, wxWIZARD_EX_HELPBUTTON));
    };
    definition.sized = false;
    DefineTopLevelProperties(this, parent, definition);
    // The wizard has no size of its own: these reach only a stored design
    // that has them.
    SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(400, false, parent));
    SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(300, false, parent));
    // Blocks command events at the wizard, as dialogs do by default, so that they do not travel on
    // to its parent.
    SetPropertyBool(wxT("wxWS_EX_BLOCK_EVENTS"), true);
}

void wbWizardProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The same five events as on a page, but registered with zero flags throughout. The wizard can
    // handle them centrally for its pages, since wizard events are sent to the page first and then
    // reach the wizard.
    struct Row
    {
        wxEventType type;
        const wxChar* name;
        const wxChar* macro;
        const wxChar* handler;
        const char* help;
    };
    const Row rows[] = {
        {wxEVT_WIZARD_PAGE_CHANGED, wxT("wxEVT_WIZARD_PAGE_CHANGED"), wxT("EVT_WIZARD_PAGE_CHANGED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%PageChanged"), "This handler is called when the page has just changed."},
        {wxEVT_WIZARD_PAGE_CHANGING, wxT("wxEVT_WIZARD_PAGE_CHANGING"),
         wxT("EVT_WIZARD_PAGE_CHANGING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageChanging"),
         "This handler is called when the page is about to change. This can be vetoed with Veto()."},
        {wxEVT_WIZARD_CANCEL, wxT("wxEVT_WIZARD_CANCEL"), wxT("EVT_WIZARD_CANCEL( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Cancel"),
         "This handler is called when the user is attempting to cancel the wizard. This can be vetoed with Veto()."},
        {wxEVT_WIZARD_FINISHED, wxT("wxEVT_WIZARD_FINISHED"), wxT("EVT_WIZARD_FINISHED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Finished"), "This handler is called when the user clicked on the Finish button."},
        {wxEVT_WIZARD_HELP, wxT("wxEVT_WIZARD_HELP"), wxT("EVT_WIZARD_HELP( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Help"), "This handler is called when the clicks on the Help button."},
    };
    for (const Row& row : rows)
        infos.AddHandlerInfo(row.type, row.name, row.macro, wxT("wxWizardEvent"), wbDEFAULT_HANDLER_BODY, row.handler,
                             wxGetTranslation(row.help), 0);
    infos.AddHandlerInfo(wxEVT_INIT_DIALOG, wxT("wxEVT_INIT_DIALOG"), wxT("EVT_INIT_DIALOG( %FUNCTION% )"),
                         wxT("wxInitDialogEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnInitDialog"),
                         _("This handler is called after creation to initialise the dialog. The default handler "
                           "calls TransferDataToWindow."),
                         2);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

// --- pages on the live wizard ---------------------------------------------------------

wxWizard* wbWizardProxy::GetLiveWizard() const
{
    // Null when there is no window and also when the window is the emulated wizard, so a result
    // means that a test run's wizard is present.
    return wxDynamicCast(m_liveWindow, wxWizard);
}

// Builds the window of a child added while the wizard is live and brings a new page to the front.
// It returns true in all cases, also when the child needs no window.
bool wbWizardProxy::OnChildAdded(wbProxy* child)
{
    // Without a live wizard there is no parent yet; the child's window is then made along with the
    // wizard's.
    if (!child->IsWindowElement() || !m_liveWindow)
        return true;
    if (wxWizard* wizard = GetLiveWizard())
    {
        // The argument has to match the wizard: false for real windows here, true for the design
        // surface below.
        child->CreateLiveWindow(false);
        if (auto* page = wxDynamicCast(child->GetLiveWindow(), wxWizardPage))
            wizard->ShowPage(page, true);
        return true;
    }
    if (auto* wizard = wxDynamicCast(m_liveWindow, wbWizard))
    {
        child->CreateLiveWindow(true);
        if (auto* page = wxDynamicCast(child->GetLiveWindow(), wbWizardPage))
            wizard->ShowPage(page, true, false);
    }
    return true;
}

// Makes the emulated wizard let go of a page before it disappears, so that it is not left pointing
// to a destroyed window. Children that are not pages and real wizards are ignored.
void wbWizardProxy::OnChildRemoved(wbProxy* child, bool)
{
    auto* wizard = wxDynamicCast(m_liveWindow, wbWizard);
    if (!IsPage(child) || !wizard)
        return;
    auto* page = wxDynamicCast(child->GetLiveWindow(), wbWizardPage);
    // When the page's window is already gone it cannot be compared with the current one, so the
    // current page is cleared to be sure. With a window at hand, removing a page that is not on
    // view leaves the view alone.
    if (!page || wizard->GetCurrentPage() == page)
        wizard->SetCurrentPage(nullptr);
}

// Turns the emulated wizard to the given page. A null child, a child that is no page or a page
// without a window changes nothing.
void wbWizardProxy::MakeChildVisible(wbProxy* child)
{
    auto* wizard = wxDynamicCast(m_liveWindow, wbWizard);
    auto* page = child ? wxDynamicCast(child->GetLiveWindow(), wbWizardPage) : nullptr;
    if (IsPage(child) && wizard && page)
        wizard->ShowPage(page, true, false);
}

// --- live windows ----------------------------------------------------------------------

bool wbWizardProxy::CreateLiveWindow(bool designHandlers)
{
    // True asks for the emulated wizard inside the design panel, false for a real top-level one.
    // The standalone copy overrides this method and takes the real one whatever the argument.
    return designHandlers ? CreateSurfaceWizard() : CreateRealWizard();
}

// Builds the emulated wizard inside the document's design panel. It fails without a document or a
// panel, and on failure m_liveWindow stays null, so a later call can try again.
bool wbWizardProxy::CreateSurfaceWizard()
{
    // An element has one live window at most; asking again is a success that does nothing.
    if (m_liveWindow)
        return true;
    pmDocument* document = GetDocument();
    wbModelServices& services = wbGetModelServices();
    wxWindow* canvas = document ? services.GetDesignPanel(document) : nullptr;
    if (!canvas)
        return false;
    wxBitmap bitmap;
    LoadBitmapValue(bitmap, GetPropertyString(wbPROP_BITMAP), wxEmptyString);
    auto* wizard = new wbWizard;
    wizard->SetExtraStyle(GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX));
    if (!wizard->Create(canvas, wxID_ANY, bitmap, wxDefaultPosition))
    {
        // The window has not been handed to the element or the document at this point, so it is
        // deleted right here.
        delete wizard;
        return false;
    }
    // Kept out of sight while the pages are being built.
    wizard->Hide();
    wizard->SetElement(this);
    // Must be set before the children are created: a page looks at its parent window and makes no
    // window unless it finds a wizard there.
    m_liveWindow = wizard;
    services.SetDesignContentWindow(document, wizard);
    // Other children get their windows too, but the pages are hidden, so that they do not lie over
    // one another before RunWizard picks one.
    for (wbProxy* child : m_children)
    {
        child->CreateLiveWindows(true);
        if (IsPage(child) && child->GetLiveWindow())
            child->GetLiveWindow()->Hide();
    }
    // A wizard without children is still run, with no page, so that its empty frame can be seen.
    // If the first child is something other than a page, or has no window, RunWizard is not
    // called.
    wbProxy* first = GetChild(0);
    if (!first)
        wizard->RunWizard(nullptr);
    else if (IsPage(first) && first->GetLiveWindow())
        wizard->RunWizard(wxDynamicCast(first->GetLiveWindow(), wbWizardPage));
    PushDesignHandler(true);
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

// Builds the real wizard for a test run, with no parent window. Pages are made first and chained
// in a second pass, since a link needs both of its windows to exist.
bool wbWizardProxy::CreateRealWizard()
{
    if (m_liveWindow)
        return true;
    wxBitmap bitmap;
    LoadBitmapValue(bitmap, GetPropertyString(wbPROP_BITMAP), wxEmptyString);
    const wxString title = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_TITLE));
    // Pages that do not fit the display scroll.
    auto* wizard = new wxScrollingWizard;
    // Must come before Create, because wxWizard decides there whether to make a Help button.
    wizard->SetExtraStyle(GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX));
    if (!wizard->Create(nullptr, wxID_ANY, title, bitmap, wxDefaultPosition,
                        GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE)))
    {
        delete wizard;
        return false;
    }
    // Set before the pages are made, as they take this window for their parent and test that it is
    // a wxWizard.
    m_liveWindow = wizard;
    ApplyAllProperties(false);
    for (wbProxy* child : m_children)
        if (IsPage(child))
            child->CreateLiveWindows(false);
    // Neighbouring pages are chained in child order; anything else between
    // them breaks the chain.
    wxWizardPageSimple* previous = nullptr;
    // Given pages A and B, another element and page C, the first step only remembers A, the second
    // links A with B, the third sets previous back to null, and C finds nothing to link to. The
    // run then ends at B.
    for (wbProxy* child : m_children)
    {
        auto* page = IsPage(child) ? wxDynamicCast(child->GetLiveWindow(), wxWizardPageSimple) : nullptr;
        if (page && previous)
            wxWizardPageSimple::Chain(previous, page);
        previous = page;
    }
    ApplyElementToolTip(this);
    // Left until last so that the managers lay out panes whose windows have been created and
    // filled.
    wbUpdateAuiManagers(this);
    return true;
}

// Sizes the wizard to its pages again after a change. The loop covers hidden pages too, so that
// turning a page does not meet one that has not been fitted.
void wbWizardProxy::RelayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    // Drops cached best sizes first; otherwise FitToPage would measure the pages by their old
    // contents.
    InvalidateBestSizeRecursively(m_liveWindow);
    auto* surface = wxDynamicCast(m_liveWindow, wbWizard);
    wxWizard* real = GetLiveWizard();
    for (wbProxy* child : m_children)
    {
        wxWindow* window = IsPage(child) ? child->GetLiveWindow() : nullptr;
        if (!window)
            continue;
        // On the design surface the elements below a page are laid out again one by one, while for
        // a real page the window's own Layout is enough.
        if (surface)
        {
            if (auto* page = wxDynamicCast(window, wbWizardPage))
                surface->FitToPage(page);
            window->Layout();
            for (wbProxy* grandChild : child->GetChildren())
                grandChild->RelayoutLiveWindow();
        }
        else if (real)
        {
            // FitToPage makes the wizard at least as large as this page needs, so after the loop
            // it suits the largest one.
            if (auto* page = wxDynamicCast(window, wxWizardPage))
                real->FitToPage(page);
            window->Layout();
        }
    }
    ApplySashPositions();
}

// Changes that the emulated wizard must show at once are handled first; the rest goes to the
// window element and then to the size handling. The dialog class in between is used for dialog
// units alone, on the surface and off it.
wbPropertyChange wbWizardProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    auto* surface = wxDynamicCast(m_liveWindow, wbWizard);
    if (surface)
    {
        // The call is made for its effects on the element and its result is dropped: names do not
        // alter the emulated window, so the change counts as applied.
        if (name == wbPROP_CLASS || name == wbPROP_BASE_CLASS || name == wbPROP_ID_NAME)
        {
            wbWindowProxy::OnPropertyChanged(property, previous, interactive);
            return wbCHANGE_APPLIED;
        }
        if (name == wxT("wxWIZARD_EX_HELPBUTTON"))
        {
            // Changes just the help button's bit and keeps the other extra styles. If the bit
            // already has the wanted value, the controls are not rebuilt.
            long extra = surface->GetExtraStyle();
            long wanted = property->GetValueAsBool() ? (extra | wxWIZARD_EX_HELPBUTTON)
                                                     : (extra & ~long(wxWIZARD_EX_HELPBUTTON));
            if (wanted != extra)
            {
                // The new style has to be in place before the controls are rebuilt, as they are
                // made according to it. Rebuilding leaves the page area without its page, hence
                // the ShowPage that follows.
                surface->SetExtraStyle(wanted);
                surface->DestroyControls();
                surface->DoCreateControls();
                if (wbWizardPage* page = surface->GetCurrentPage())
                    surface->ShowPage(page, true, true);
            }
            return wbCHANGE_APPLIED;
        }
        if (name == wbPROP_BITMAP)
        {
            // The picture is part of the controls, so a new one means building them again. A
            // change that is not interactive, an element that is not shown or a picture that fails
            // to load leaves the window as it is, and the change is still reported as applied.
            wxBitmap bitmap;
            if (interactive && IsShownInTree() &&
                LoadBitmapValue(bitmap, property->GetValueAsString(), wxEmptyString))
            {
                surface->SetBitmap(bitmap);
                surface->DestroyControls();
                surface->DoCreateControls();
                if (wbWizardPage* page = surface->GetCurrentPage())
                    surface->ShowPage(page, true, true);
            }
            return wbCHANGE_APPLIED;
        }
        // Taken as done without touching the emulated window; the icon matters to the generated
        // code.
        if (name == wbPROP_ICON)
            return wbCHANGE_APPLIED;
        if (name == wbPROP_DIALOG_UNITS)
            return wbDialogProxy::OnPropertyChanged(property, previous, interactive);
    }
    else if (name == wbPROP_DIALOG_UNITS)
    {
        return wbDialogProxy::OnPropertyChanged(property, previous, interactive);
    }
    wbPropertyChange result = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    // Width and height have their own handler, which is asked only about properties the window
    // element did not recognise.
    if (result == wbCHANGE_NOT_HANDLED)
        result = OnSizePropertyChanged(property, previous, interactive);
    return result;
}

// --- the test run ----------------------------------------------------------------------

bool wbWizardProxy::RunPreview(bool, bool)
{
    // Serves as parent for the message below; the wizard itself is made without one.
    wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
    // The test run starts at the first page; without one there is nothing
    // to show, and an unseen wizard would only wait for a user.
    if (!IsPage(GetChild(0)))
    {
        AskUser(_("You need to add some pages before previewing the wizard."), _("Wizard Preview"),
                wxOK | wxICON_INFORMATION, parent);
        return false;
    }
    auto* copy = new wbStandaloneWizardProxy;
    // From here on the run works with the copy and its windows, and the design and its emulated
    // wizard stay as they are.
    wbFillTestRunCopy(this, copy);
    auto* document = wxDynamicCast(GetDocument(), wbDialogDocument);
    wxWizard* wizard = copy->GetLiveWizard();
    wxWizardPage* first = copy->GetChild(0) ? wxDynamicCast(copy->GetChild(0)->GetLiveWindow(), wxWizardPage)
                                            : nullptr;
    // Both are needed to start: the wizard may have failed to create, and its first page may have
    // no window. In either case the run is skipped, but the cleanup below still takes place.
    if (wizard && first)
    {
        // Has to come before RunWizard, which is modal and returns only when the user finishes or
        // cancels.
        wbTestingDialog::NotifyWindowShown(wizard);
        wizard->RunWizard(first);
    }
    // The copy goes with its windows; nothing it destroys may reach the
    // document's views.
    if (document)
        document->RemoveTemporaryProxy(copy);
    // The order counts: the links to the document are cut first, then the windows are destroyed
    // while their elements still exist, and the elements go last.
    copy->ClearDocumentRecursive();
    copy->DestroyLiveWindows();
    copy->DeleteRecursively(false);
    // Says that a test run was attempted, not how it ended; a cancelled wizard gives true as well.
    return true;
}

// --- generated code --------------------------------------------------------------------

wxString wbWizardProxy::GenerateSymbolDefinitions(int)
{
    // Defines the symbol that GenerateConstructorDeclarations uses as the default identifier. Both
    // build it from the class name plus _IDNAME and have to stay alike, or the generated header
    // would name an undefined symbol.
    return wxT("#define ") + MakeSymbolName(GetPropertyString(wbPROP_CLASS)) + wxT("_IDNAME ") +
           GetPropertyString(wbPROP_ID_NAME) + wxT("\n");
}

wxString wbWizardProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString symbol = MakeSymbolName(c) + wxT("_IDNAME");
    wxString text;
    // Default arguments are written in the header alone, because C++ does not allow them to be
    // repeated in the definitions below.
    if (header)
    {
        text += GetFunctionDeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n");
        text += wxT("\t") + c + wxT("( wxWindow* parent, wxWindowID id = ") + symbol +
                wxT(", const wxPoint& pos = wxDefaultPosition );\n\n");
        text += GetFunctionDeclarationComment(this, wxT("Creation"));
        text += wxT("\tbool Create( wxWindow* parent, wxWindowID id = ") + symbol +
                wxT(", const wxPoint& pos = wxDefaultPosition );\n\n");
        return text;
    }
    text += GetFunctionImplementationComment(this, c + wxT(" constructors"));
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c + wxT("( wxWindow* parent, wxWindowID id, const wxPoint& pos )\n{\n\tInit();\n")
            wxT("\tCreate(parent, id, pos);\n}\n\n");
    text += GetFunctionImplementationComment(this, c + wxT(" creator"));
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c +
            wxT("::Create( wxWindow* parent, wxWindowID id, const wxPoint& pos )\n{\n");
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("\treturn true;\n}\n\n");
    return text;
}

// Writes the inside of the generated Create function. In C++ it calls the base class Create
// itself; with XRC it just sets the parent and leaves the creation to the resource loading code.
void wbWizardProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString target = GetTargetWxVersion();
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, target);
    // Written ahead of Create because the toolkit reads the help button's style while it creates
    // the wizard.
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    if (flags & wbGEN_CPP)
    {
        body += wxT("\twxBitmap wizardBitmap(") +
                GenerateImageExpression(GetPropertyString(wbPROP_BITMAP), wbIMAGE_BITMAPS) + wxT(");\n");
        wxString style = wbCorrectWindowStyle(this, wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE, target));
        // A style without flags still needs something to stand in the argument list, and a zero
        // keeps it different from the default style.
        if (style.empty())
            style = wxT("0");
        // The default dialog style is left out, as wxWizard::Create assumes it anyway. For
        // instance, a style of wxCAPTION is written as a last argument for target 2.8.0 but
        // dropped for target 2.4.2, whose Create has no such parameter.
        body += wxT("\t") + GetPropertyString(wbPROP_BASE_CLASS) + wxT("::Create( parent, id, ") +
                GenerateStringLiteral(this, GetPropertyString(wbPROP_TITLE)) + wxT(", wizardBitmap, pos");
        // The style argument came with 2.5.0; with no particular target the
        // installed toolkit counts, so the user's style is kept.
        if (style == wxT("wxDEFAULT_DIALOG_STYLE"))
            body += wxT(" );\n\n");
        else if (IsAnyVersion(target) || IsVersionAtLeast(target, wxT("2.5.0")))
            body += wxT(", ") + style + wxT(" );\n\n");
        else
            body += wxT(");\n\n");
    }
    else
    {
        // The parent is stored now because the loading code written by GenerateXRCLoadingCode
        // passes GetParent() to LoadObject.
        body += wxT("\tSetParent(parent);\n");
    }
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    body += wbGenerateTopLevelIconCode(this, GetPropertyString(wbPROP_ICON));
    // Comes after CreateControls, since the splitter windows must exist before their sashes can be
    // placed.
    if (HasMultipleSplitterWindows())
    {
        body += wxT("\n");
        GenerateSashPositionCode(this, body, flags);
    }
}

// Writes the inside of CreateControls. With XRC the resource brings the pages, and the code is
// finished after they have been added to the page area; in C++ the pages are created, measured and
// chained here.
wxString wbWizardProxy::GenerateXRCLoadingCode(int flags)
{
    const wxString target = GetTargetWxVersion();
    const bool older = TargetsOlderWizard(target);
    wxString code;
    if (flags & wbGEN_XRC)
    {
        code += wxT("\tif (!wxXmlResource::Get()->LoadObject(this, GetParent(), ") +
                CppWideLiteral(wbXRCObjectName(this)) +
                wxT(", wxT(\"wxWizard\")))\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in "
                    "OnInit()?\"));\n");
        // Pages from a resource have no variables, so the generated loop finds them among the
        // child windows by their class. Targets before 2.6.0 have no page-area sizer to add them
        // to. Chaining is not written here, as the toolkit's loader links simple pages itself.
        if (!older)
            code += wxT("\n")
                    wxT("\tfor (wxWindowList::compatibility_iterator node = GetChildren().GetFirst(); node; node = "
                        "node->GetNext())\n")
                    wxT("\t{\n")
                    wxT("\t\twxWizardPage* page = wxDynamicCast(node->GetData(), wxWizardPage);\n")
                    wxT("\t\tif (page)\n")
                    wxT("\t\t\tGetPageAreaSizer()->Add(page);\n")
                    wxT("\t}\n\n");
        return code;
    }
    const wxString variable = GetCodeVariable();
    code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + variable + wxT(" = this;\n\n");
    // Pages are created in child order. Other children get no code from this method.
    for (wbProxy* child : m_children)
    {
        if (!IsPage(child))
            continue;
        code += child->GenerateCreationCodeTree(flags);
        // A page that is to fit its contents has to influence the wizard's size: through the
        // page-area sizer, or through FitToPage for older targets.
        if (child->GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        {
            // The same platform guard as the page's own creation needs, since on other platforms
            // its variable does not exist.
            code += child->GeneratePlatformIf(true);
            if (older)
                code += wxT("\t") + variable + wxT("->FitToPage(") + child->GetVariableName() + wxT(");\n");
            else
                code += wxT("\t") + variable + wxT("->GetPageAreaSizer()->Add(") + child->GetVariableName() +
                        wxT(");\n");
            code += child->GeneratePlatformEndif(true);
        }
        EnsureTrailingBlankLine(code);
    }
    // The simple pages are chained in their order; a wizard without one
    // declares no variable it would never read.
    wxString chain;
    // Becomes true as soon as one simple page is written without a platform guard. That page's
    // test of lastPage then reads the variable on every platform, and no wxUnusedVar is needed.
    bool unguarded = false;
    // For simple pages A and B the generated code first finds lastPage NULL and sets it to A, then
    // chains A with B and sets it to B. A page of the other kind between them writes nothing and
    // leaves lastPage as it was. The test is made at run time because a guard may remove earlier
    // pages on some platforms.
    for (wbProxy* child : m_children)
    {
        if (!IsPage(child) || child->GetWindowKind() != wxT("wxWizardPageSimple"))
            continue;
        const wxString page = child->GetVariableName();
        const wxString guard = child->GeneratePlatformIf(true);
        unguarded = unguarded || guard.empty();
        chain += guard + wxT("\tif (lastPage)\n\t\twxWizardPageSimple::Chain(lastPage, ") + page + wxT(");\n") +
                 wxT("\tlastPage = ") + page + wxT(";\n") + child->GeneratePlatformEndif(true);
    }
    if (!chain.empty())
    {
        code += wxT("\twxWizardPageSimple* lastPage = NULL;\n") + chain;
        // Pages only for other platforms leave it unread here.
        if (!unguarded)
            code += wxT("\twxUnusedVar(lastPage);\n");
    }
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    // What an XRC import kept of the wizard that the code makes (its border).
    code += wbKeptXRCTagsCode(this, wxT("this"));
    return code;
}

// Turns a border tag with a readable number into a call: a border of 5 on variable itemWizard1
// gives itemWizard1->SetBorder(5). Other tags, and a border whose text is no number, go on to the
// dialog class.
wxString wbWizardProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    long number = 0;
    if (tag->GetName() == wxT("border") && wbKeptXRCNumber(tag, number))
        return wxString::Format(wxT("\t%s->SetBorder(%ld);\n"), variable, number);
    return wbDialogProxy::GenerateKeptXRCTagCode(tag, variable);
}

wxString wbWizardProxy::GenerateMemberFunctionDeclarations(int flags)
{
    // Builds on the window element's declarations rather than the dialog's. The bool result must
    // match the body written by GenerateMemberFunctionDefinitions.
    return wbWindowProxy::GenerateMemberFunctionDeclarations(flags) +
           GetFunctionDeclarationComment(this, wxT("Runs the wizard")) + wxT("\tbool Run();\n\n");
}

// Writes the Run function, which starts the wizard at its first page, unless only missing
// functions are wanted and the user's file already has one.
wxString wbWizardProxy::GenerateMemberFunctionDefinitions(bool onlyIfMissing, wbSourceFile* userFile)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    int index = 0;
    // A Run that returns void counts as present as well; a second one with a bool result would
    // clash with it, since functions cannot differ by return type alone.
    if (onlyIfMissing && userFile &&
        (userFile->FindLine(wxT("void*") + c + wxT("::Run()*"), index, 0) ||
         userFile->FindLine(wxT("bool*") + c + wxT("::Run()*"), index, 0)))
        return wxString();
    wxString text = GetFunctionImplementationComment(this, wxT("Runs the wizard."));
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::Run()\n{\n");
    // The loop is the same for both kinds of target; only the type of its variable differs.
    text += TargetsOlderWizard(GetTargetWxVersion()) ? wxT("\twxWindowListNode* node ")
                                                     : wxT("\twxWindowList::compatibility_iterator node ");
    // A wizard's child windows include its buttons and other controls, so the generated loop
    // passes over whatever is not a page. Without any page, Run returns false.
    text += wxT("= GetChildren().GetFirst();\n")
            wxT("\twhile (node)\n")
            wxT("\t{\n")
            wxT("\t\twxWizardPage* startPage = wxDynamicCast(node->GetData(), wxWizardPage);\n")
            wxT("\t\tif (startPage) return RunWizard(startPage);\n")
            wxT("\t\tnode = node->GetNext();\n")
            wxT("\t}\n")
            wxT("\treturn false;\n")
            wxT("}\n\n");
    return text;
}

// --- descriptors -----------------------------------------------------------------------

void wbWizardProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // Skips empty values and exact duplicates, so a file used both as picture and as icon is
    // listed once when both kinds are asked for.
    auto addValue = [&values](const wxString& value) {
        if (!value.empty() && values.Index(value, true) == wxNOT_FOUND)
            values.Add(value);
    };
    if (flags & wbIMAGE_BITMAPS)
        addValue(GetPropertyString(wbPROP_BITMAP));
    if (flags & wbIMAGE_ICONS)
        addValue(GetPropertyString(wbPROP_ICON));
}

void wbWizardProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // Taken from the window element directly; the wizard header is then added unless it is there
    // already.
    wbWindowProxy::GetHeaderIncludes(includes);
    if (includes.Index(wxT("wx/wizard.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/wizard.h"));
}

void wbWizardProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // Unlike the image list, this one holds property names, so the title is added whether or not
    // it has a value.
    wbWindowProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_TITLE);
}

// Composes a sentence such as "This wxWizard (ID_WIZARD) has width=600, height=450." A value of -1
// becomes "default width" or "default height" instead of a number.
wxString wbWizardProxy::GetDescription()
{
    wxString text = wxT("This wxWizard");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbWizardProxy::GetCustomConstructorTemplate()
{
    // No size is offered, in keeping with the generated Create, which takes a parent, an
    // identifier and a position.
    return MakeConstructorSignatures(wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxPoint& pos = "
                                         "%POSITION%):%BASECLASS%(parent, id, pos)"));
}

// --- the test-run copy -----------------------------------------------------------------

wbStandaloneWizardProxy::wbStandaloneWizardProxy()
{
    ++g_standaloneCopies;
}

wbStandaloneWizardProxy::wbStandaloneWizardProxy(const wbStandaloneWizardProxy& other) : wbWizardProxy(other)
{
    // Copies have to be counted as well, since the destructor lowers the count however the object
    // was made.
    ++g_standaloneCopies;
}

wbStandaloneWizardProxy::~wbStandaloneWizardProxy()
{
    --g_standaloneCopies;
}

int wbStandaloneWizardProxy::GetInstanceCount()
{
    return g_standaloneCopies;
}

// Ignores the argument: a copy has no place on the design surface, so a request for design
// handlers gets a real wizard too.
bool wbStandaloneWizardProxy::CreateLiveWindow(bool)
{
    return CreateRealWizard();
}

// Goes straight to the window element's way of destroying a window and reports success whatever
// that returns.
bool wbStandaloneWizardProxy::DestroyLiveWindow()
{
    wbWindowProxy::DestroyLiveWindow();
    return true;
}

// Passes every change on as not interactive, whatever the caller says.
wbPropertyChange wbStandaloneWizardProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool)
{
    return wbWizardProxy::OnPropertyChanged(property, previous, false);
}

// Writes the picture's tag for the resource. Without a picture there is no tag at all, rather than
// an empty one.
void wbWizardProxy::WriteXRCTopLevelTags(wbXRCExporter& exporter, int level)
{
    const wxString bitmap = GetPropertyString(wbPROP_BITMAP);
    if (!bitmap.empty())
        exporter.WriteImageTagOf(this, bitmap, wxT("bitmap"), level);
}

std::vector<wbElementKind> wbWizardProxy::GetCatalogueKinds()
{
    // The single catalogue entry for wizards. It makes a new design with the wizard at its root,
    // while pages are added from an entry of their own.
    return {
        wbElementKind(wbKIND_WIZARD, "Managed Windows", 40, "wxWizard")
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 30)
            .MenuLabel(wxTRANSLATE("Add &Wizard"))
            .MenuHelp(wxTRANSLATE("Adds a wxWizard."))
            .ReadsXRC("wxWizard", &ReadXRCTags, wbXRC_TOP_LEVEL | wbXRC_DIALOG_UNITS)
            .Template("%PARENT%, %IDENTIFIER%, %Title%, wxNullBitmap, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A wizard is a sequence of pages to guide the user through a number of steps. Add one or more wxWizardPage elements as children of the wxWizard."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .HowToTopic("How to work with wxWizard dialogs")
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("Add New Wizard"))
            .BaseClasses("wxWizard"),
    };
}

void wbWizardProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadWizard(element, node);
}
