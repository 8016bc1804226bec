/*
 * Models a top-level frame in the designer: its properties and events, the C++ class generated for
 * it, its picture on the design surface and its test run. GetWxClassName gives the chosen base
 * class, and FindFrameBase turns that name into the header and leading constructor arguments the
 * code generators use. On the design surface the live window is a wbFrameEmulator with an inner
 * client window; layout and design event handlers must deal with both. RunPreview instead copies
 * the element into a wbStandaloneFrameProxy, whose real frame is held in m_previewFrame until the
 * destructor closes it. Throughout, children are divided into bars and the one client child that
 * fills the frame.
 */
#include "elements/menus/frameproxy.h"

#include <wx/app.h>
#include <wx/aui/framemanager.h>
#include <wx/frame.h>
#include <wx/icon.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/toplevel.h>

#include "base/text/markup.h"
#include "base/ui/windowhelpers.h"
#include "codegen/imagecode.h"
#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/controls/controlhelpers.h"
#include "elements/menus/standaloneframeproxy.h"
#include "elements/window/frameemulator.h"
#include "elements/window/previewframe.h"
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

wxIMPLEMENT_DYNAMIC_CLASS(wbFrameProxy, wbDialogProxy);

namespace
{

// What a base class's constructor takes before the identifier, and what a
// main window passes there.
struct FrameBase
{
    // Compared with the base class property, and also offered as a choice in the property's list.
    const wxChar* name;
    const wxChar* header;
    // Declared parameters placed before the identifier. The text ends in a comma and a blank,
    // because the rest of the list is appended directly.
    const wxChar* parameters;
    // The names declared in `parameters`, in the same order, as passed on to the base class.
    const wxChar* arguments;
    // What stands before the parent when the application creates the frame as its main window;
    // empty where the parent is the first argument.
    const wxChar* mainWindowPrefix;
};

// In each row the arguments must repeat the parameter names exactly, since both end up in the same
// generated function. A frame with "wxDocument *doc, wxView *view, wxFrame *parent, " passes on
// "doc, view, parent, ".
const FrameBase kFrameBases[] = {
    {wxT("wxMDIParentFrame"), wxT("wx/mdi.h"), wxT("wxWindow* parent, "), wxT("parent, "), wxT("")},
    {wxT("wxMDIChildFrame"), wxT("wx/mdi.h"), wxT("wxMDIParentFrame* parent, "), wxT("parent, "), wxT("")},
    {wxT("wxDocParentFrame"), wxT("wx/docview.h"), wxT("wxDocManager *manager, wxFrame *parent, "),
     wxT("manager, parent, "), wxT("NULL, ")},
    {wxT("wxDocChildFrame"), wxT("wx/docview.h"), wxT("wxDocument *doc, wxView *view, wxFrame *parent, "),
     wxT("doc, view, parent, "), wxT("NULL, NULL, ")},
    {wxT("wxDocMDIParentFrame"), wxT("wx/docmdi.h"), wxT("wxDocManager *manager, wxFrame *parent, "),
     wxT("manager, parent, "), wxT("NULL, ")},
    {wxT("wxDocMDIChildFrame"), wxT("wx/docmdi.h"),
     wxT("wxDocument *doc, wxView *view, wxMDIParentFrame *parent, "), wxT("doc, view, parent, "),
     wxT("NULL, NULL, ")},
    {wxT("wxAuiMDIParentFrame"), wxT("wx/aui/tabmdi.h"), wxT("wxWindow* parent, "), wxT("parent, "), wxT("")},
    {wxT("wxAuiMDIChildFrame"), wxT("wx/aui/tabmdi.h"), wxT("wxAuiMDIParentFrame* parent, "), wxT("parent, "),
     wxT("")},
};

// Any class not listed, "wxFrame" and the user's own included.
const FrameBase kPlainFrame = {wxT("wxFrame"), wxT("wx/frame.h"), wxT("wxWindow* parent, "), wxT("parent, "),
                               wxT("")};

// The match is exact, including case. An unlisted or empty name gives the wxFrame row, so a result
// always exists; it refers to constant data and need not be copied.
const FrameBase& FindFrameBase(const wxString& name)
{
    for (const FrameBase& base : kFrameBases)
        if (name == base.name)
            return base;
    return kPlainFrame;
}

// The icon a test-run frame shows when its own cannot be loaded.
const char* const kDefaultFrameIcon[] = {
    "16 16 6 1",
    "  c None",
    ". c #000080",
    "X c #FFFFFF",
    "o c #C0C0C0",
    "O c #0000FF",
    "+ c #808080",
    "                ",
    " .............. ",
    " .OOOOOOOOOOOO. ",
    " .OOOOOOOOXoXO. ",
    " .............. ",
    " .XXXXXXXXXXXX. ",
    " .XooooooooooX. ",
    " .XoXXXXXXXXoX. ",
    " .XoXXXXXXXXoX. ",
    " .XoXXXXXXXXoX. ",
    " .XoXXXXXXXXoX. ",
    " .XooooooooooX. ",
    " .XXXXXXXXXXXX. ",
    " .............+ ",
    "  ++++++++++++++",
    "                ",
};

// Brings every AUI manager of the tree up to date with its panes.
void UpdateAuiManagers(wbProxy* element)
{
    // The cast is valid only for window elements, so that test comes first. The children are
    // visited in either case, because a managed window may lie below a sizer.
    if (element->IsWindowElement())
        if (wxAuiManager* manager = static_cast<wbWindowProxy*>(element)->GetOwnAuiManager())
            manager->Update();
    for (wbProxy* child : element->GetChildren())
        UpdateAuiManagers(child);
}
}  // namespace

// --- construction ----------------------------------------------------------------

wbFrameProxy::wbFrameProxy()
{
    m_name = wxT("wxFrame");
}

wbFrameProxy::~wbFrameProxy()
{
    // The test run's frame goes first. It is deleted later, from idle time:
    // by then this element is gone, so it must neither come back here nor
    // reach this element's document.
    if (auto* frame = wxDynamicCast(m_previewFrame.get(), wbPreviewFrame))
    {
        // The frame's element is the temporary copy made by RunPreview, not this element.
        if (auto* document = wxDynamicCast(GetOwnDocument(), wbDialogDocument))
            document->RemoveTemporaryProxy(frame->GetElement());
        frame->SetOriginElement(nullptr);
        // Closing takes the test-run handlers off its windows first.
        frame->Close(true);
        // For a top-level window Destroy puts off the deletion, which is why the links to this
        // element had to be cut above.
        frame->Destroy();
    }
    // Drops the reference, so that nothing here points to a frame waiting to be deleted.
    m_previewFrame.Release();
}

// --- properties and events ---------------------------------------------------------

void wbFrameProxy::DefineProperties(wbProxy* parent)
{
    wbTopLevelDefinition definition;
    definition.idName = wxT("ID_FRAME");
    definition.className = wxT("Frame");
    // An editable choice: the user may type a class of their own, which FindFrameBase then treats
    // as a plain wxFrame.
    definition.baseClass = {_("The base class of the window, normally wxFrame."),
                            wxVariant(wxT("wxFrame"), wbPROP_BASE_CLASS), wxT("editablechoice"), {kPlainFrame.name}};
    // wxFrame is already the first choice, as it has no row in the table.
    for (const FrameBase& frameBase : kFrameBases)
        definition.baseClass.choices.push_back(frameBase.name);
    definition.fileStem = wxT("myframe");
    definition.noun = wbTopLevelDefinition::Noun::Frame;
    definition.groups = {wbCommonGroup::Appearance, wbCommonGroup::DataClass};
    // Stored as a function that keeps `this`, so it must not be called after the element is gone.
    definition.styles = [this] {
        const std::vector<wbStyleFlag> flags = {
            {wxT("wxDEFAULT_FRAME_STYLE"), wxDEFAULT_FRAME_STYLE, false, wxT(""),
             "Specifies the default frame style, which may be different on different platforms."},
            {wxT("wxCAPTION"), wxCAPTION, true, wxT(""), "Puts a caption on the frame."},
            {wxT("wxRESIZE_BORDER"), wxRESIZE_BORDER, true, wxT(""), "Displays a resizeable border around the window."},
            {wxT("wxSYSTEM_MENU"), wxSYSTEM_MENU, true, wxT(""), "Displays a system menu."},
            {wxT("wxMINIMIZE"), wxMINIMIZE, false, wxT("minimizemaximize"),
             "Display the frame iconized (minimized). Windows only."},
            {wxT("wxMAXIMIZE"), wxMAXIMIZE, false, wxT("minimizemaximize"),
             "Displays the frame maximized. Windows only."},
            {wxT("wxMINIMIZE_BOX"), wxMINIMIZE_BOX, false, wxT(""), "Displays a minimize box on the frame."},
            {wxT("wxMAXIMIZE_BOX"), wxMAXIMIZE_BOX, false, wxT(""), "Displays a maximize box on the frame."},
            {wxT("wxCLOSE_BOX"), wxCLOSE_BOX, true, wxT(""),
             "Displays a close box on the frame. wxWidgets 2.5.0 and above.", wxT("2.5.0")},
            {wxT("wxFRAME_TOOL_WINDOW"), wxFRAME_TOOL_WINDOW, false, wxT(""),
             "Causes a frame with a small title bar to be created; the frame does not appear in the Windows "
             "taskbar."},
            {wxT("wxFRAME_FLOAT_ON_PARENT"), wxFRAME_FLOAT_ON_PARENT, false, wxT(""),
             "The frame will always be on top of its parent. A frame created with this style must have a non-NULL "
             "parent."},
            {wxT("wxFRAME_NO_TASKBAR"), wxFRAME_NO_TASKBAR, false, wxT(""),
             "Creates a frame that does not appear in the taskbar; no effect outside Windows."},
            {wxT("wxSTAY_ON_TOP"), wxSTAY_ON_TOP, false, wxT(""), "Stays on top of other windows (Windows only)."},
        };
        AddStyleProperties(this, flags, 0x1f6d0000, 7);
        wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
        // This flag goes to the extended style property and not to the ordinary style, so that
        // GenerateCreateBody can write it as a SetExtraStyle call of its own.
        GetProperties().AddProperty(new wbProperty(
            _("Under Windows, puts a query button on the caption. When pressed, Windows will go into a "
              "context-sensitive help mode and wxWidgets will send a wxEVT_HELP event if the user clicked on an "
              "application window. Note that this is an extended style and must be set by calling SetExtraStyle "
              "before Create is called (two-step construction)."),
            wxVariant(false, wxT("wxFRAME_EX_CONTEXTHELP")), wxEmptyString, wbSTYLES_WINDOW_STYLE_EX, wxEmptyString,
            wxFRAME_EX_CONTEXTHELP));
    };
    definition.fitToContent = false;
    definition.auiManager = true;
    DefineTopLevelProperties(this, parent, definition);
}

void wbFrameProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // EVT_CLOSE takes no identifier, so the handler has a fixed name. EVT_MENU_HIGHLIGHT further
    // down takes one, and its handler name is built from the identifier's name.
    infos.AddHandlerInfo(wxEVT_CLOSE_WINDOW, wxT("wxEVT_CLOSE_WINDOW"), wxT("EVT_CLOSE( %FUNCTION% )"),
                         wxT("wxCloseEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnCloseWindow"),
                         _("This handler is called when the user closes the frame via the window decorations."), 2);
    infos.AddHandlerInfo(wxEVT_ICONIZE, wxT("wxEVT_ICONIZE"), wxT("EVT_ICONIZE( %FUNCTION% )"), wxT("wxIconizeEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("OnIconize"),
                         _("This handler is called when the user minimizes the frame. Only supported on Windows "
                           "and GTK+."),
                         2);
    infos.AddHandlerInfo(wxEVT_MAXIMIZE, wxT("wxEVT_MAXIMIZE"), wxT("EVT_MAXIMIZE( %FUNCTION% )"),
                         wxT("wxMaximizeEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnMaximize"),
                         _("This handler is called when the user maximizes or restores the frame. Only supported "
                           "on Windows and GTK+."),
                         2);
    infos.AddHandlerInfo(wxEVT_MENU_OPEN, wxT("wxEVT_MENU_OPEN"), wxT("EVT_MENU_OPEN( %FUNCTION% )"),
                         wxT("wxMenuEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnMenuOpen"),
                         _("This handler is called when a menu is about to be opened."), 2);
    infos.AddHandlerInfo(wxEVT_MENU_CLOSE, wxT("wxEVT_MENU_CLOSE"), wxT("EVT_MENU_CLOSE( %FUNCTION% )"),
                         wxT("wxMenuEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnMenuClose"),
                         _("This handler is called when a menu has been closed."), 2);
    infos.AddHandlerInfo(wxEVT_MENU_HIGHLIGHT, wxT("wxEVT_MENU_HIGHLIGHT"),
                         wxT("EVT_MENU_HIGHLIGHT( %ID%, %FUNCTION% )"), wxT("wxMenuEvent"), wbDEFAULT_HANDLER_BODY,
                         wxT("On%IDNAME%Highlight"),
                         _("This handler is called when the menu item with the specified id has been highlighted. "
                           "Used to show help prompts in a frame's status bar."),
                         2);
    // The event type is 0 because EVT_MENU_HIGHLIGHT_ALL has none of its own: it catches
    // wxEVT_MENU_HIGHLIGHT for any identifier. That real type is named in the last argument.
    infos.AddHandlerInfo(0, wxT("All menu highlight events"), wxT("EVT_MENU_HIGHLIGHT_ALL( %FUNCTION% )"),
                         wxT("wxMenuEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnHighlightAll"),
                         _("This handler is called when a menu item has been highlighted. Used to show help prompts "
                           "in a frame's status bar."),
                         2, wxT("wxEVT_MENU_HIGHLIGHT"));
    AddCommonEventHandlers(infos);
}

// --- the children's roles ------------------------------------------------------------

bool wbFrameProxy::IsBarChild(const wbProxy* child)
{
    return child && child->HasTrait(wbTRAIT_MENU_BAR | wbTRAIT_TOOL_BAR | wbTRAIT_STATUS_BAR);
}

// Returns the first menu bar among the direct children, or null. The child order does not matter
// to callers, which treat the menu bar apart from the rest.
wbProxy* wbFrameProxy::FindMenuBarProxy() const
{
    for (wbProxy* child : m_children)
        if (child->HasTrait(wbTRAIT_MENU_BAR))
            return child;
    return nullptr;
}

// The client is the first child that is not a bar: for the children status bar, panel, menu bar it
// is the panel. Null when the frame has nothing but bars or no children.
wbProxy* wbFrameProxy::GetClientChild() const
{
    for (wbProxy* child : m_children)
        if (!IsBarChild(child))
            return child;
    return nullptr;
}

// Looks past the bars, so a frame whose toolbar comes before its sizer still counts as having one.
bool wbFrameProxy::HasSizer()
{
    wbProxy* client = GetClientChild();
    return client && client->IsSizerElement();
}

// --- descriptors ------------------------------------------------------------------

wxString wbFrameProxy::GetWxClassName()
{
    // An emptied property counts as wxFrame, so callers can write the result into code without
    // testing for an empty name.
    const wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    return base.empty() ? wxString(kPlainFrame.name) : base;
}

wxString wbFrameProxy::GetBaseClassHeader(const wxString& baseClass)
{
    return FindFrameBase(baseClass).header;
}

void wbFrameProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    // A user's own base class also brings in wx/frame.h, through the fallback row.
    const wxString header = GetBaseClassHeader(GetWxClassName());
    // The second argument of Index makes the comparison case-sensitive; a header the base class
    // has already listed is not added twice.
    if (includes.Index(header, true) == wxNOT_FOUND)
        includes.Add(header);
}

void wbFrameProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbWindowProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_TITLE);
}

void wbFrameProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // The icon is the one image this class adds, so a request without wbIMAGE_ICONS leaves the
    // list untouched.
    if (!(flags & wbIMAGE_ICONS))
        return;
    const wxString icon = GetPropertyString(wbPROP_ICON);
    if (!icon.empty() && values.Index(icon, true) == wxNOT_FOUND)
        values.Add(icon);
}

wxString wbFrameProxy::GetDescription()
{
    // The dialog's words; the frame's resize sentence follows the sizing
    // one without a blank.
    wxString text = wbDialogProxy::GetDescription();
    // The last argument limits the change to the first occurrence.
    text.Replace(wxT("initially. "), wxT("initially."), false);
    return text;
}

wxArrayString wbFrameProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = %ID%, const wxString& title = %TITLE%, const wxPoint& pos = "
            "%POSITION%, const wxSize& size = %SIZE%, long style = %STYLE%):%BASECLASS%(parent, id, title, pos, size, "
            "style)"));
}

// --- code -----------------------------------------------------------------------

bool wbFrameProxy::UsesDirectBaseConstruction()
{
    // True means that the base is constructed in the initialiser list of the generated
    // constructor, and the generated Create then leaves out the base's own Create.
    const wxString base = GetWxClassName();
    if (base == wxT("wxDocParentFrame") || base == wxT("wxDocChildFrame"))
        return true;
    if (base != wxT("wxDocMDIParentFrame") && base != wxT("wxDocMDIChildFrame"))
        return false;
    // Only the oldest toolkits lack the two-step creation of these.
    const wxString target = GetTargetWxVersion();
    // Asks whether 2.5.0 is at least the target version: a target of 2.4.2 gives true, one of
    // 3.0.0 gives false. An empty target or one meaning any version counts as recent.
    return !target.empty() && !IsAnyVersion(target) && IsVersionAtLeast(wxT("2.5.0"), target);
}

void wbFrameProxy::GetParentParameters(wxString& parameters, wxString& arguments)
{
    // Both texts come from the same row, so the names passed on are the names declared.
    const FrameBase& base = FindFrameBase(GetWxClassName());
    parameters = base.parameters;
    arguments = base.arguments;
}

wxString wbFrameProxy::GenerateCreationCode(int)
{
    // Empty because a frame is a class of its own, not an item created inside another window's
    // code; GenerateConstructorDeclarations writes that class's constructors and Create.
    return wxString();
}

wxString wbFrameProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString base = GetWxClassName();
    // With direct construction the default constructor is left out in both header and source,
    // since the base needs its arguments at once.
    const bool direct = UsesDirectBaseConstruction();
    wxString parameters, arguments;
    GetParentParameters(parameters, arguments);
    wxString text;
    if (header)
    {
        const wxString s = MakeSymbolName(c);
        // The default values stand in the header's list alone. C++ allows a default argument to be
        // given once, so the implementation's list below repeats the parameters without them.
        const wxString list = wxT("( ") + parameters + wxT("wxWindowID id = ") + s + wxT("_IDNAME") +
                              wxT(", const wxString& caption = ") + s + wxT("_TITLE") +
                              wxT(", const wxPoint& pos = ") + s + wxT("_POSITION") +
                              wxT(", const wxSize& size = ") + s + wxT("_SIZE") + wxT(", long style = ") + s +
                              wxT("_STYLE") + wxT(" );\n\n");
        text += GetFunctionDeclarationComment(this, wxT("Constructors"));
        if (!direct)
            text += wxT("\t") + c + wxT("();\n");
        text += wxT("\t") + c + list;
        text += wxT("\tbool Create") + list;
        return text;
    }
    const wxString list = wxT("( ") + parameters +
                          wxT("wxWindowID id, const wxString& caption, const wxPoint& pos, const wxSize& size, "
                              "long style )\n");
    // Holds its own closing parenthesis, because it completes both the base initialiser and the
    // Create call.
    const wxString call = arguments + wxT("id, caption, pos, size, style )");
    text += GetFunctionImplementationComment(this, c + wxT(" constructors"));
    if (!direct)
        text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c + list;
    // For wxDocParentFrame this gives ": wxDocParentFrame( manager, parent, id, caption, pos,
    // size, style )".
    if (direct)
        text += wxT("\t: ") + base + wxT("( ") + call + wxT("\n");
    // Both kinds of constructor run Init and then Create; with direct construction Create still
    // makes the controls, though not the window.
    text += wxT("{\n\tInit();\n\tCreate( ") + call + wxT(";\n}\n\n");
    text += GetFunctionImplementationComment(this, c + wxT(" creator"));
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::Create") + list + wxT("{\n");
    // The begin and end markers must carry the same class name, as they enclose the part that
    // GenerateCreateBody writes.
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("\treturn true;\n}\n\n");
    return text;
}

void wbFrameProxy::GenerateCreateBody(wxString& body, int flags)
{
    // The extra style has to be set before the base's Create, which is when wxWidgets needs
    // wxFRAME_EX_CONTEXTHELP, so this line must stay first.
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    const bool cpp = (flags & wbGEN_CPP) != 0;
    // A base already built in the initialiser list must not be created a second time, and a frame
    // from a resource is made by the loader. Both cases take the other branch.
    if (cpp && !UsesDirectBaseConstruction())
    {
        wxString parameters, arguments;
        GetParentParameters(parameters, arguments);
        body += wxT("\t") + GetWxClassName() + wxT("::Create( ") + arguments + wxT("id, caption, pos, size, style );\n\n");
        // Placement and client size act on an existing window, so they follow the Create call.
        body += wbGenerateDialogUnitPlacementCode(this, true);
        body += wbGenerateClientSizeCode(this);
    }
    else
        body += wxT("\tSetParent(parent);\n");
    // A frame loaded from a resource exists only once CreateControls has
    // loaded it: its help text and tooltip follow the loader there, and its
    // font and colours come with the resource.
    if (cpp)
    {
        body += GenerateHelpTextCode(false, true);
        body += GenerateFontColourCode(wxT("this"));
    }
    // The children and the sizer exist only after this call, so the fitting and centring code must
    // stay below it.
    body += wxT("\tCreateControls();\n");
    body += wbGenerateTopLevelIconCode(this, GetPropertyString(wbPROP_ICON));
    // Fitting needs a sizer as client child and one of the two properties. The generated code
    // tests GetSizer() once more when it runs.
    if (HasSizer() && (GetPropertyBool(wbPROP_FIT_TO_CONTENT) || GetPropertyBool(wxT("wxADJUST_MINSIZE"))))
        body += wxT("\tif (GetSizer())\n\t{\n") + wbGenerateWrapFittingCode(this) +
                wxT("\t\tGetSizer()->SetSizeHints(this);\n\t}\n");
    // The message becomes part of the generated program, which shows it each time the frame is
    // created.
    if (HasAuiLayoutClash())
        body += wxT("\twxMessageBox(_(\"Please add another panel, or provide an empty OnSize handler,\\nto prevent "
                    "the default sizing behaviour interfering with wxAUI.\"));\n");
    // Centring follows the fitting code, because it depends on the final size of the frame.
    if (GetPropertyBool(wxT("Centre")))
        body += wxT("\tCentre();\n");
    // Sash positions are written after all code that changes the frame's size.
    if (HasMultipleSplitterWindows())
    {
        body += wxT("\n");
        GenerateSashPositionCode(this, body, flags);
    }
}

wxString wbFrameProxy::GenerateXRCLoadingCode(int flags)
{
    wxString code = GetGeneratedByComment(2);
    // With a resource the loader makes the children, so no creation code is written for them; a
    // failed load is logged when the generated program runs.
    if (flags & wbGEN_XRC)
    {
        code += wxT("\tif (!") + wbXRCLoaderCall(this) +
                wxT(")\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in OnInit()?\"));\n");
        code += GenerateHelpTextCode(false, true);
        return code;
    }
    // Gives the frame a variable equal to `this`, so that the children's code can name its parent
    // by variable, as it does for any other window.
    code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    // The manager must be set up before the children's code adds panes to it, and its update
    // follows once all of them are there.
    code += GenerateAuiManagerInitCode();
    // The menu bar comes first, wherever it stands among the children.
    wbProxy* menuBar = FindMenuBarProxy();
    if (menuBar)
        code += GenerateTreeCreationCode(menuBar);
    // The menu bar is skipped here, as its code has been written already. When there is none,
    // menuBar is null and no child is skipped.
    for (wbProxy* child : m_children)
        if (child != menuBar)
            code += GenerateTreeCreationCode(child);
    code += GenerateAuiManagerUpdateCode();
    return code;
}

void wbFrameProxy::WriteXRCTitleTags(wbXRCExporter& exporter, int level)
{
    WriteXRCPlaceAndTitle(exporter, this, level, true);
}

wxString wbFrameProxy::GenerateMainWindowCreation(const wxString& variable, const wxString& parent)
{
    // For wxDocChildFrame the arguments begin "NULL, NULL, " before the parent, standing for
    // document and view. For wxFrame the prefix is empty and the parent comes first.
    const wxString arguments = FindFrameBase(GetWxClassName()).mainWindowPrefix + parent;
    return GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
}

// --- the design surface ------------------------------------------------------------

wxWindow* wbFrameProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // Outside the design surface a frame element shows nothing of its own:
    // its test run makes the real frame.
    if (!designHandlers)
        return nullptr;
    // The frame is imitated by a child window of the design surface, placed at its origin; no
    // top-level window is opened.
    auto* emulator = new wbFrameEmulator(parent, wxID_ANY, wxEmptyString, wxPoint(0, 0), GetSizeValue(true),
                                         wxBORDER_DOUBLE);
    emulator->Hide();
    emulator->SetElement(this);
    // The inner client window covers the area where the children stand, so it has to know the
    // element as well as the outer window does.
    emulator->GetClientWindow()->SetElement(this);
    return emulator;
}

bool wbFrameProxy::DestroyLiveWindow()
{
    return wbDialogProxy::DestroyLiveWindow();
}

wxWindow* wbFrameProxy::GetLiveClientWindow() const
{
    // Gives the window that holds the children: a real wxFrame is its own client, while the
    // emulator has a separate one inside its imitated border. Without a live window, or with one
    // of another class, the result is null.
    if (!m_liveWindow)
        return nullptr;
    if (wxDynamicCast(m_liveWindow, wxFrame))
        return m_liveWindow;
    if (auto* emulator = wxDynamicCast(m_liveWindow, wbFrameEmulator))
        return emulator->GetClientWindow();
    return nullptr;
}

void wbFrameProxy::PushDesignHandler(bool designHandlers)
{
    wbDialogProxy::PushDesignHandler(designHandlers);
    auto* emulator = wxDynamicCast(m_liveWindow, wbFrameEmulator);
    if (!designHandlers || !emulator || !emulator->GetClientWindow())
        return;
    // Clicks on the empty client area select the frame.
    wxWindow* client = emulator->GetClientWindow();
    wbModelServices& services = wbGetModelServices();
    wxEvtHandler* top = client->GetEventHandler();
    // A window without pushed handlers is its own event handler, hence the first test. If a design
    // handler is already on top, another must not be added, because PopDesignHandler removes just
    // one.
    if (top != client && services.IsDesignEventHandler(top))
        return;
    // The service may give no handler; the client window is then left as it is.
    if (wxEvtHandler* handler = services.CreateDesignEventHandler(this))
        client->PushEventHandler(handler);
}

void wbFrameProxy::PopDesignHandler()
{
    wbDialogProxy::PopDesignHandler();
    auto* emulator = wxDynamicCast(m_liveWindow, wbFrameEmulator);
    wxWindow* client = emulator ? emulator->GetClientWindow() : nullptr;
    if (!client)
        return;
    wxEvtHandler* top = client->GetEventHandler();
    // Only a design handler is taken off; one of another kind on top stays. The argument true
    // makes wxWidgets delete the removed handler.
    if (top != client && wbGetModelServices().IsDesignEventHandler(top))
        client->PopEventHandler(true);
}

// Does nothing for a frame; the layout work is done in RelayoutLiveWindow.
void wbFrameProxy::LayoutLiveWindow()
{
}

void wbFrameProxy::RelayoutLiveWindow()
{
    if (!m_liveWindow)
        return;
    // Drops the cached best sizes first, since the sizer calculations below would otherwise work
    // with old values.
    InvalidateBestSizeRecursively(m_liveWindow);
    auto* emulator = wxDynamicCast(m_liveWindow, wbFrameEmulator);
    if (emulator && emulator->GetClientWindow())
    {
        // Places the emulator's parts first, so that the size event below carries the client
        // window's new size.
        emulator->LayoutChildren();
        wxWindow* clientWindow = emulator->GetClientWindow();
        wxSizeEvent event(clientWindow->GetSize(), clientWindow->GetId());
        event.SetEventObject(clientWindow);
        // ProcessEvent handles the event before it returns, so the steps below find the client
        // window already updated.
        clientWindow->GetEventHandler()->ProcessEvent(event);
    }
    wxWindow* client = GetLiveClientWindow();
    if (!client)
        return;
    // The client child arranges its own content before the frame's manager or sizer places it.
    if (wbProxy* clientChild = GetClientChild())
        clientChild->RelayoutLiveWindow();
    // The AUI manager takes precedence and the sizer is then left out, since both would set the
    // positions of the same windows.
    if (wxAuiManager* manager = GetOwnAuiManager())
        manager->Update();
    else if (client->GetAutoLayout() && client->GetSizer())
    {
        if (GetPropertyBool(wbPROP_FIT_TO_CONTENT))
        {
            // The emulator is sized through its client area, using a size computed from the sizer.
            // A real frame lets the sizer fit it and set its minimum size.
            if (emulator)
                emulator->SetClientSize(ComputeFitSize(client->GetSizer(), client));
            else
            {
                client->GetSizer()->Fit(m_liveWindow);
                client->GetSizer()->SetSizeHints(m_liveWindow);
            }
        }
        // Runs whether or not the frame was fitted, and after the fitting, so that the sizer
        // spreads over the final size.
        client->Layout();
    }
    // Comes last, because a sash position holds only once the splitter has its size.
    ApplySashPositions();
}

wbPropertyChange wbFrameProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    if (name == wbPROP_ID_NAME)
    {
        // A refusal stands: no undo step may be recorded for it.
        const wbPropertyChange answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
        // Any answer other than a refusal is reported as applied, even when the base class did not
        // handle the change.
        return answer == wbCHANGE_REFUSED ? wbCHANGE_REFUSED : wbCHANGE_APPLIED;
    }
    if (name == wbPROP_ICON)
    {
        ApplyLiveIcon(property->GetValueAsString(), wxIcon(kDefaultFrameIcon));
        return wbCHANGE_APPLIED;
    }
    // Goes straight to the window's handling and passes over the dialog's.
    if (name == wbPROP_AUI_MANAGER)
        return wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    return wbDialogProxy::OnPropertyChanged(property, previous, interactive);
}

// --- the test run -----------------------------------------------------------------

bool wbFrameProxy::RunPreview(bool, bool)
{
    // Allows one visible test run at a time. A frame that is hidden or already being deleted does
    // not hold back a new one.
    if (m_previewFrame && m_previewFrame->IsShown() && !m_previewFrame->IsBeingDeleted())
        return false;
    // The copy is allocated here, and on failure this method must delete it, as the branch below
    // does.
    auto* copy = new wbStandaloneFrameProxy;
    wbFillTestRunCopy(this, copy);
    auto* document = wxDynamicCast(GetDocument(), wbDialogDocument);
    wbProxy* clientChild = GetClientChild();
    const bool sizerClient = clientChild && clientChild->IsSizerElement();
    // False asks for the handlers of a running window, not those of the design surface, so the
    // copy behaves like a real frame.
    copy->PushDesignHandler(false);
    ApplyElementToolTip(copy);
    auto* frame = wxDynamicCast(copy->GetLiveWindow(), wbPreviewFrame);
    if (!frame)
    {
        // Nothing to show; the copy has no one else to delete it.
        if (document)
            document->RemoveTemporaryProxy(copy);
        // The order matters: the windows go while their elements still exist, then the links to
        // the document are cut, and only then are the elements deleted.
        copy->DestroyLiveWindows();
        copy->ClearDocumentRecursive();
        copy->DeleteRecursively(false);
        return false;
    }
    // Links the frame back to this element; the destructor clears the link before it closes the
    // frame.
    frame->SetOriginElement(this);
    m_previewFrame = frame;
    if (sizerClient)
    {
        // SetSizeHints fits the frame to its sizer and makes that size the minimum.
        if (copy->GetPropertyBool(wbPROP_FIT_TO_CONTENT) && frame->GetSizer())
            frame->GetSizer()->SetSizeHints(frame);
    }
    else
    {
        // The single client window fills the client area.
        wxSizeEvent event(frame->GetSize(), frame->GetId());
        event.SetEventObject(frame);
        frame->GetEventHandler()->ProcessEvent(event);
    }
    // Sash positions are applied once the client has been laid out by one of the branches above.
    copy->ApplySashPositions();
    frame->Centre(wxBOTH);
    const wxSize size = frame->GetSize();
    // One short side is enough: a frame of 200 by 30 becomes 100 by 100. The default coordinates
    // with wxSIZE_USE_EXISTING keep its position.
    if (size.x < 50 || size.y < 50)
        frame->SetSize(wxDefaultCoord, wxDefaultCoord, 100, 100, wxSIZE_USE_EXISTING);
    // Runs after the last change of size and before Show, so that the panes are in place when the
    // frame appears.
    UpdateAuiManagers(copy);
    frame->Show();
    return true;
}

std::vector<wbElementKind> wbFrameProxy::GetCatalogueKinds()
{
    // The BaseClasses text repeats wxFrame and the names of kFrameBases, so a new row in that
    // table needs its name added here too. The first kind alone reads XRC and has a menu entry;
    // the second just asks for a new document.
    return {
        wbElementKind(wbKIND_FRAME, "Managed Windows", 20, "wxFrame")
            .MenuPlace(wbELEMENT_MENU_TOP_ROWS, 40)
            .MenuLabel(wxTRANSLATE("Add &Frame"))
            .MenuHelp(wxTRANSLATE("Adds a wxFrame."))
            .ReadsXRC(IsFrameClassName, &ReadXRCTags, wbXRC_TOP_LEVEL | wbXRC_DIALOG_UNITS | wbXRC_FIT_TO_CONTENT)
            .Template("%PARENT%, %IDENTIFIER%, %Title%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("A frame is a top-level window with a title and optional system menu. A frame may have a menubar, toolbar and status bar."))
            .Parent(wbPARENT_NEW_DOCUMENT)
            .HowToTopic("How to work with wxFrame windows")
            .MakesNewDesign()
            .NewDesignCaption(wxTRANSLATE("Add New Frame"))
            .BaseClasses("wxFrame|wxMDIParentFrame|wxMDIChildFrame|wxDocParentFrame|wxDocChildFrame|"
                         "wxDocMDIParentFrame|wxDocMDIChildFrame|wxAuiMDIParentFrame|wxAuiMDIChildFrame"),
        // The frame command of the in-place editing toolkits: it asks as a
        // frame does and names no class of its own.
        wbElementKind(wbKIND_FRAME_IP)
            .Parent(wbPARENT_NEW_DOCUMENT)
            .NewDesignCaption(wxTRANSLATE("Add New Frame")),
    };
}

void wbFrameProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadFrame(element, node);
}
