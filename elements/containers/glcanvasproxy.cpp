#include "elements/containers/glcanvasproxy.h"

#include <wx/intl.h>

#include "base/text/identifiers.h"
#include "base/text/markup.h"
#include "base/ui/messages.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/designpanels.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/kindnumbers.h"
#include "model/modelservices.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbGLCanvasProxy, wbPanelProxy);

namespace
{
// Serves as the lookup key in the definition, the change check and the code generation, so all
// three have to share this spelling.
const wxChar* const kAttributes = wxT("Attributes");
// The borders, wxWANTS_CHARS and wxCLIP_CHILDREN.
const wxUint32 kCanvasStyles = 0x1f640000;
}  // namespace

wbGLCanvasProxy::wbGLCanvasProxy()
{
    m_name = wxT("wxGLCanvas");
}

void wbGLCanvasProxy::DefineProperties(wbProxy* parent)
{
    // Has to run first: the result of FindProperty below is used at once, so the attributes
    // property must exist by then.
    DefineControlProperties(this, parent, {wxT("ID_GLCANVAS"), -1, wxT("wxGLCanvas")},
                            {{_("Optional name of an array of attributes to pass to the window constructor."),
                              wxVariant(wxString(), kAttributes)}},
                            {wbCommonGroup::Appearance}, {}, kCanvasStyles);
    // The array is a variable of the user's code.
    GetProperties().FindProperty(kAttributes)->DeclareCode(wbCodeKind::UserCode);
    AddEventSourcesProperty();
    SetPropertyBool(wxT("wxSUNKEN_BORDER"), false, false);
}

wxWindow* wbGLCanvasProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    // No OpenGL on the surface: a design panel holds the place.
    auto* panel = new wbDialogPanel(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true),
                                    GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE));
    panel->SetElement(this);
    return panel;
}

// The call names wbWindowProxy, so an override of this step in wbPanelProxy is passed over.
void wbGLCanvasProxy::ApplyNewLiveWindowProperties(bool designHandlers)
{
    // The children come with the usual recursion.
    wbWindowProxy::ApplyNewLiveWindowProperties(designHandlers);
}

// Checks the array name before the base class sees the change. Only interactive changes are
// checked; a value set by code passes through.
wbPropertyChange wbGLCanvasProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The array's name goes into generated code as it stands.
    if (property && property->GetName() == kAttributes && interactive)
    {
        const wxString name = property->GetValueAsString();
        // An empty name is allowed, since GenerateCreationCode then writes NULL. A text with a
        // space, such as "my attribs", would break the generated argument list.
        if (!name.empty() && !IsCppIdentifier(name))
        {
            AskUser(wxString::Format(_("\"%s\" is not a C++ name: the attributes are the name of a static int "
                                       "array."),
                                     name),
                    _("GL Canvas Attributes"), wxOK | wxICON_INFORMATION, wbGetModelServices().GetTopLevelFrame());
            property->SetValue(previous);
            return wbCHANGE_REFUSED;
        }
    }
    // Only applied and refused pass through; whatever else the base class answers reaches the
    // caller as wbCHANGE_NOT_HANDLED.
    const wbPropertyChange answer = wbPanelProxy::OnPropertyChanged(property, previous, interactive);
    return answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED ? answer : wbCHANGE_NOT_HANDLED;
}

// The arguments are positional: parent, identifier, attributes, position, size, style. With the
// array name "attribs" the third is attribs, with no name it is NULL.
wxString wbGLCanvasProxy::GenerateCreationCode(int flags)
{
    // The attribute array has the place the canvas class gives it: third.
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString attributes = wbUserCode(this, kAttributes);
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + (attributes.empty() ? wxString(wxT("NULL")) : attributes) + wxT(", ") +
                               wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) +
                               wxT(", ") + GenerateStyleCode(this);
    // The final false asks for construction with arguments. A default constructor followed by
    // Create would not compile, as the generated class declares no default constructor.
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, false);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

wxString wbGLCanvasProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    // Both the constructor and Create take the attributes and a name; the
    // base makes the window, so there is no default constructor.
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const wxString s = MakeSymbolName(c);
    if (header)
    {
        // One string ends both declarations, so the constructor and Create cannot drift apart. The
        // defaults refer to symbols built from the class name, which have to be defined before the
        // class in the generated code.
        const wxString parameters = wxT("( wxWindow* parent, wxWindowID id = ") + s + wxT("_IDNAME") +
                                    wxT(", const int *attribs = NULL, const wxPoint& pos = ") + s + wxT("_POSITION") +
                                    wxT(", const wxSize& size = ") + s + wxT("_SIZE") + wxT(", long style = ") + s +
                                    wxT("_STYLE") + wxT(", const wxString& name = wxT(\"GLCanvas\") );\n\n");
        return GetFunctionDeclarationComment(this, wxT("Constructors")) + wxT("\t") + c + parameters +
               GetFunctionDeclarationComment(this, wxT("Creation")) + wxT("\tbool Create") + parameters;
    }
    // Repeats the header's list without the defaults, which C++ accepts only once. Order and types
    // must stay the same as in the header's list.
    const wxString parameters = wxT("( wxWindow* parent, wxWindowID id, const int *attribs, const wxPoint& pos, const "
                                    "wxSize& size, long style, const wxString& name )");
    wxString text = GetFunctionImplementationComment(this, c + wxT(" constructors"));
    // The base initializer makes the window first, then Init runs, and Create comes last because
    // it calls CreateControls.
    text += c + wxT("::") + c + parameters + wxT(":\n  ") + GetBaseClassName() +
            wxT("(parent, id, attribs, pos, size, style, name)\n{\n\tInit();\n\tCreate(parent, id, attribs, pos, "
                "size, style, name);\n}\n\n");
    text += GetFunctionImplementationComment(this, c + wxT(" creator"));
    text += wxT("bool ") + c + wxT("::Create") + parameters + wxT("\n{\n");
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n\treturn true;\n}\n\n");
    return text;
}

// The order of the written steps matters: the fit comes last, as it measures the sizer and the
// children that CreateControls sets up.
void wbGLCanvasProxy::GenerateCreateBody(wxString& body, int flags)
{
    // No base Create: the base constructor has made the window.
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    if (flags & wbGEN_XRC)
        body += wxT("\tSetParent(parent);\n");
    body += wxT("\tCreateControls();\n");
    if (HasSizer() && (GetPropertyBool(wbPROP_FIT_TO_CONTENT) || GetPropertyBool(wxT("wxADJUST_MINSIZE"))))
        body += wxT("\tif (GetSizer())\n\t\tGetSizer()->Fit(this);\n");
}

// Sets placeholder only for a preview; for an export the base class decides on both the name and
// the flag.
wxString wbGLCanvasProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // The preview's loader has no handler for a canvas: it shows a
    // placeholder.
    if (preview)
    {
        placeholder = true;
        // In XRC an object of class "unknown" reserves a place that a program can fill with a
        // control of its own.
        return wxT("unknown");
    }
    return wbPanelProxy::GetXRCClassName(settings, preview, placeholder);
}

// Only reports the class name to the exporter. The base class's writer is not called, so no
// position, size or style is written here.
int wbGLCanvasProxy::WriteXRCTags(wbXRCExporter& exporter, int&)
{
    // The attributes have no tag.
    exporter.NoteClassWithoutHandler(GetWxClassName());
    return 0;
}

wxString wbGLCanvasProxy::GetWindowKind()
{
    // The property wins where the element has one; the check keeps elements without it on the
    // fixed class name.
    return HasProperty(wxT("Window kind")) ? GetPropertyString(wxT("Window kind")) : GetWxClassName();
}

void wbGLCanvasProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    // The canvas header is not part of wx/wx.h, so generated code needs it by name. Adding it
    // uniquely keeps one line for several canvases.
    AddUniqueString(includes, wxT("wx/glcanvas.h"));
}

wxString wbGLCanvasProxy::GetDescription()
{
    return wbWindowProxy::GetDescription();
}

std::vector<wbElementKind> wbGLCanvasProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_GL_CANVAS, "Advanced", 50, "wxGLCanvas")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 70)
            .MenuHelp(wxTRANSLATE("Adds a wxGLCanvas."))
            .Description(wxTRANSLATE("A control for displaying OpenGL graphics.")),
    };
}
