// The class code of a window element that has a class of its own: its
// constructors and Create functions, the bodies of Create and
// CreateControls, the destructor, the symbols of the default constructor
// arguments, the accessor of its AUI manager and its description for the
// help pane.
#include "elements/window/windowproxy.h"

#include "base/text/codetext.h"
#include "base/text/markup.h"
#include "codegen/classcode.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stylecorrection.h"
#include "codegen/xrcexporter.h"
#include "model/codevalues.h"
#include "model/identifiers.h"
#include "model/propertynames.h"

// Returns the call as a bare expression without a semicolon, because GenerateXRCLoadingCode puts
// it inside an if that tests its result. The tests go from the special loaders to the general one:
// panel, frame, dialog, and then LoadObject for what is left.
wxString wbXRCLoaderCall(wbWindowProxy* element)
{
    // The resource's name as a literal: an imported file may name its
    // objects with any text.
    const wxString name = CppWideLiteral(wbXRCObjectName(element));
    const wxString prefix = wxT("wxXmlResource::Get()->");
    if (element->HasTrait(wbTRAIT_PLAIN_PANEL) || element->GetWindowKind() == wxT("wxPanel"))
        return prefix + wxT("LoadPanel(this, GetParent(), ") + name + wxT(")");
    // LoadFrame makes a wxFrame only; the MDI, document and AUI frames load
    // as objects of their own resource class.
    if (element->HasTrait(wbTRAIT_FRAME))
    {
        // A frame of another kind fails this test and also skips the dialog branch, which belongs
        // to the outer if. It falls through to LoadObject, which names the window kind as the
        // class to load.
        if (element->GetWindowKind() == wxT("wxFrame"))
            return prefix + wxT("LoadFrame(this, GetParent(), ") + name + wxT(")");
    }
    else if (element->HasTrait(wbTRAIT_DIALOG) && element->HasTrait(wbTRAIT_TOP_LEVEL_CLASS) &&
             !element->HasTrait(wbTRAIT_WIZARD | wbTRAIT_PROPERTY_SHEET))
        return prefix + wxT("LoadDialog(this, GetParent(), ") + name + wxT(")");
    // Any other kind (wizards, property sheets, derived windows) loads as a
    // generic object of its resource class.
    return prefix + wxT("LoadObject(this, GetParent(), ") + name + wxT(", wxT(\"") +
           element->GetWindowKind() + wxT("\"))");
}

// Leaves %CLASS% and %BASECLASS% standing, because the callers replace those differently for a
// constructor and for Create. Each Contains test avoids building code for a placeholder that the
// template does not use.
wxString wbWindowProxy::ExpandConstructorTemplate(const wxString& text)
{
    wxString result = text;
    if (result.Contains(wxT("%PARENT%")))
        result.Replace(wxT("%PARENT%"), GetParentWindowCode());
    if (result.Contains(wxT("%ID%")))
        result.Replace(wxT("%ID%"), GetIdNameCode(this));
    // Default arguments cannot refer to the other parameters, so sizes and
    // positions are written without a parent window.
    if (result.Contains(wxT("%SIZE%")))
        result.Replace(wxT("%SIZE%"), wbGenerateSizeCode(this, wxEmptyString));
    if (result.Contains(wxT("%POSITION%")))
        result.Replace(wxT("%POSITION%"), wbGeneratePositionCode(this, wxEmptyString));
    if (result.Contains(wxT("%STYLE%")))
    {
        const wxString style = wbGenerateWindowStyle(this);
        // An empty style becomes 0, so the argument keeps its place in the list instead of leaving
        // a stray comma.
        result.Replace(wxT("%STYLE%"), style.empty() ? wxString(wxT("0")) : style);
    }
    return result;
}

// Each template entry is split at its first colon and adds one string to each array, so one index
// means the same constructor in all three. "%CLASS%(wxWindowID id = %ID%):%BASECLASS%(id)" gives a
// declaration with the default value, a definition without it and the initializer
// "%BASECLASS%(id)". The arrays are appended to and not cleared, so callers pass empty ones.
void wbWindowProxy::GetConstructorLists(wxArrayString& declarations, wxArrayString& definitions,
                                        wxArrayString& initializers)
{
    for (const wxString& entry : GetCustomConstructorTemplate())
    {
        const wxString parameters = entry.BeforeFirst(wxT(':'));
        declarations.Add(ExpandConstructorTemplate(parameters));
        wxString plain = parameters;
        // C++ accepts a default argument only once, and the declaration already has it. Stripping
        // comes before the expansion, so the code put in for a placeholder does not pass through
        // it.
        StripDefaultArguments(plain);
        definitions.Add(ExpandConstructorTemplate(plain));
        initializers.Add(ExpandConstructorTemplate(entry.Find(wxT(':')) == wxNOT_FOUND ? wxString()
                                                                                       : entry.AfterFirst(wxT(':'))));
    }
}

// Writes a constructor and a Create function from each template, in the form of declarations for
// the header or of definitions for the source file. The flags matter only for the definitions,
// where they reach GenerateCreateBody.
wxString wbWindowProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    wxArrayString declarations, definitions, initializers;
    GetConstructorLists(declarations, definitions, initializers);
    wxString text;
    if (header)
    {
        text += GetFunctionDeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n");
        // The loop works on copies, so the list still holds %CLASS% when the second loop turns the
        // same entries into Create functions.
        for (wxString declaration : declarations)
        {
            declaration.Replace(wxT("%CLASS%"), c);
            text += wxT("\t") + declaration + wxT(";\n\n");
        }
        text += GetFunctionDeclarationComment(this, wxT("Creation"));
        for (wxString declaration : declarations)
        {
            declaration.Replace(wxT("%CLASS%"), wxT("Create"));
            text += wxT("\tbool ") + declaration + wxT(";\n\n");
        }
        return text;
    }
    text += GetFunctionImplementationComment(this, c + wxT(" constructors"));
    // The default constructor only calls Init and leaves the window to be made by a later Create.
    // The other constructors also call Init before Create, so it cannot reset what CreateControls
    // has set.
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    for (size_t i = 0; i < definitions.size(); ++i)
    {
        wxString definition = definitions[i];
        definition.Replace(wxT("%CLASS%"), c);
        wxString initializer = initializers[i];
        // Here "%BASECLASS%(parent, id)" becomes "Create(parent, id)", the class's own function.
        // GenerateCreateBody turns the same text into a call of the base class's Create, which
        // avoids a recursion.
        initializer.Replace(wxT("%BASECLASS%"), wxT("Create"));
        text += c + wxT("::") + definition + wxT("\n{\n\tInit();\n\t") + initializer + wxT(";\n}\n\n");
    }
    text += GetFunctionImplementationComment(this, c + wxT(" creator"));
    for (wxString definition : definitions)
    {
        definition.Replace(wxT("%CLASS%"), wxT("Create"));
        text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::") + definition + wxT("\n{\n");
        text += wxT("////@begin ") + c + wxT(" creation\n");
        GenerateCreateBody(text, flags);
        text += wxT("////@end ") + c + wxT(" creation\n");
        text += wxT("\treturn true;\n}\n\n");
    }
    return text;
}

// The order of the statements matters: extra styles first, as some wxWidgets styles must be set
// before creation, then the window itself, its controls, and last the fitting.
void wbWindowProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    // With XRC the window is made by the loader that runs in CreateControls, so the base class's
    // Create is not called. The parent is stored first because the loader call asks for it with
    // GetParent().
    if (flags & wbGEN_XRC)
        body += wxT("\tSetParent(parent);\n");
    else
    {
        wxArrayString declarations, definitions, initializers;
        GetConstructorLists(declarations, definitions, initializers);
        if (!initializers.empty() && !initializers[0].empty())
        {
            wxString initializer = initializers[0];
            initializer.Replace(wxT("%BASECLASS%"), wxT("Create"));
            body += wxT("\t") + GetBaseClassName() + wxT("::") + initializer + wxT(";\n");
            // Only a window made with the usual parameters can be placed
            // again.
            if (!declarations.empty() && declarations[0].Contains(wxT("wxSize& size")))
                body += wbGenerateDialogUnitPlacementCode(this, false, declarations[0].Contains(wxT("wxPoint& pos")));
        }
    }
    body += wxT("\tCreateControls();\n");
    // Either property asks for the fit. It follows CreateControls because the sizer and its
    // contents do not exist earlier, and the generated code tests GetSizer() again at run time.
    if (HasSizer() && (GetPropertyBool(wbPROP_FIT_TO_CONTENT) || GetPropertyBool(wxT("wxADJUST_MINSIZE"))))
        body += wxT("\tif (GetSizer())\n\t\tGetSizer()->Fit(this);\n");
}

// Produces the statements that make the contents of the class's window. With XRC one loader call
// does this; otherwise the code of each child is generated in turn, and the settings of the window
// itself are applied to "this".
wxString wbWindowProxy::GenerateXRCLoadingCode(int flags)
{
    wxString code = GetGeneratedByComment(2);
    if (flags & wbGEN_XRC)
    {
        // The window exists only once the resource is loaded, so the help
        // text and tooltip follow the loader.
        if (!m_parent)
            code += wxT("\tif (!") + wbXRCLoaderCall(this) +
                    wxT(")\n\t\twxLogError(wxT(\"Missing wxXmlResource::Get()->Load() in OnInit()?\"));\n");
        code += GenerateHelpTextCode(false, true);
        return code;
    }
    // The children's code refers to this window by its variable name, so the name is declared as
    // another name for "this". Without children it would be an unused variable.
    if (!m_children.empty())
        code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    // The AUI manager is set up before the children and updated after them, since wxAuiManager
    // shows added panes only once Update is called.
    code += GenerateAuiManagerInitCode();
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    for (wbProxy* child : m_children)
        code += GenerateTreeCreationCode(child);
    code += GenerateAuiManagerUpdateCode();
    return code;
}

// The header flag selects the declaration; otherwise the definition is written, with the generated
// statements between markers and room for other code after them.
wxString wbWindowProxy::GenerateDestructor(int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    if (flags & wbCODE_HEADER_FORM)
        return GetFunctionDeclarationComment(this, wxT("Destructor")) + wxT("\t~") + c + wxT("();\n\n");
    wxString text = GetFunctionImplementationComment(this, c + wxT(" destructor"));
    text += c + wxT("::~") + c + wxT("()\n{\n");
    text += wxT("////@begin ") + c + wxT(" destruction\n");
    GenerateDestructorBody(text, flags);
    text += wxT("////@end ") + c + wxT(" destruction\n");
    text += wxT("}\n\n");
    return text;
}

void wbWindowProxy::GenerateDestructorBody(wxString& body, int)
{
    // An AUI manager has to be detached from its window before the window is gone, so this belongs
    // in the destructor of the class.
    body += GenerateAuiManagerUninitCode();
}

wxString wbWindowProxy::GenerateSymbolDefinitions(int)
{
    // The symbols serve the constructors of a generated class, so an element without its own class
    // gets none.
    if (!HasOwnClass())
        return wxString();
    const wxString s = MakeSymbolName(GetPropertyString(wbPROP_CLASS));
    wxString style = wbGenerateWindowStyle(this);
    if (style.empty())
        style = wxT("0");
    wxString text;
    text += wxT("#define ") + s + wxT("_STYLE ") + style + wxT("\n");
    text += wxT("#define ") + s + wxT("_IDNAME ") + GetPropertyString(wbPROP_ID_NAME) + wxT("\n");
    text += wxT("#define ") + s + wxT("_SIZE ") + wbGenerateSizeCode(this, wxEmptyString) + wxT("\n");
    text += wxT("#define ") + s + wxT("_POSITION ") + wbGeneratePositionCode(this, wxEmptyString) + wxT("\n");
    return text;
}

// The accessor is written for a class that holds an AUI manager. The statement from
// GeneratePostCreationCode reaches the manager through it when it changes a pane.
wxString wbWindowProxy::GenerateMemberFunctionDeclarations(int)
{
    if (!IsAuiManager() || !HasOwnClass())
        return wxString();
    return GetFunctionDeclarationComment(this, wxT("Returns the AUI manager object")) +
           wxT("\twxAuiManager& GetAuiManager() { return m_auiManager; }\n\n");
}

// Gives the pane of an AUI-managed window its best and minimum size from the window's sizer. The
// sizer can only measure controls that it already holds, hence a step after creation. All three
// conditions must be met, or nothing is written.
wxString wbWindowProxy::GeneratePostCreationCode(int)
{
    if (!IsAuiManaged() || !GetPropertyBool(wbPROP_FIT_TO_CONTENT) || !HasSizer())
        return wxString();
    wbProxy* container = GetParentContainer();
    // Without a parent container the statement is addressed to "this".
    const wxString manager = container ? container->GetCreationVariableName() : wxString(wxT("this"));
    const wxString v = GetVariableName();
    return wxT("\t// Fit to content\n\t") + manager + wxT("->GetAuiManager().GetPane(") +
           GenerateStringLiteral(this, GetPropertyString(wxT("AUI name")), true) + wxT(")") + wxT(".BestSize(") + v +
           wxT("->GetSizer()->Fit(") + v + wxT("))") + wxT(".MinSize(") + v + wxT("->GetSizer()->GetMinSize())") +
           wxT(";\n");
}

// A size of -1 is described as default. A class MyPanel with the identifier ID_PANEL, width 400
// and height -1 gives "This MyPanel (ID_PANEL) has width=400, default height."
wxString wbWindowProxy::GetDescription()
{
    wxString text = wxT("This ") + GetPropertyString(wbPROP_CLASS);
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = GetPropertyLong(wbPROP_WIDTH);
    const long height = GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    // Escaping is left to the end, when the text holds the class and identifier names but no
    // markup of its own that could be damaged.
    EscapeMarkup(text, true);
    return text;
}

// --- the files, images and show-window handlers of the class --------------------

wxString wbWindowProxy::GenerateShowWindowCode(const wxString& action, const wxString& parameter, int flags)
{
    // From here on the members only pass the element and their arguments to a free function of the
    // same name with the prefix wb, so a change to the generated text belongs in that function.
    return wbGenerateShowWindowCode(this, action, parameter, flags);
}

wxString wbWindowProxy::GenerateImageResourceCode(int flags)
{
    return wbGenerateImageResourceCode(this, flags);
}

// GenerateTextureHandler calls this on the class element to get the expression for its background
// bitmap.
wxString wbWindowProxy::GenerateImageExpression(const wxString& value, int flags)
{
    return wbGenerateImageExpression(this, value, flags);
}

bool wbWindowProxy::GenerateSourceFile(wxString& text, int flags)
{
    return wbGenerateSourceFile(this, text, flags);
}

wxString wbWindowProxy::GenerateClassImplementation(int flags)
{
    return wbGenerateClassImplementation(this, flags);
}

bool wbWindowProxy::GenerateHeaderFile(wxString& text, int flags)
{
    return wbGenerateHeaderFile(this, text, flags);
}

wxString wbWindowProxy::GenerateClassDeclaration(int flags)
{
    return wbGenerateClassDeclaration(this, flags);
}

wxString wbWindowProxy::GenerateXRC(bool preview, bool* written)
{
    return wbGenerateXRC(this, preview, written);
}
