/*
 * Models one page of a wizard: its properties and events, its window in the designer or a test
 * run, and its C++ and XRC output. The window kind property steers much of this, because a
 * wxWizardPageSimple is chained by the wizard while a wxWizardPage gets GetPrev and GetNext
 * functions of its own. A live page needs a wizard as parent, and the class of the parent window
 * decides whether a toolkit page or an emulated one is made. For code,
 * GenerateConstructorDeclarations wraps the text of GenerateCreateBody, which in turn calls the
 * CreateControls function of the generated class.
 */
#include "elements/wizards/wizardpageproxy.h"

#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/wizard.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/treecollectors.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/window/wizardemulator.h"
#include "elements/window/xrctagwriter.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"
#include "model/sourcefile.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbWizardPageProxy, wbPanelProxy);

namespace
{
// These two strings serve as property values, as choices and as class names in the generated code,
// so they must stay spelled like the toolkit's classes.
const wxChar kSimplePage[] = wxT("wxWizardPageSimple");
const wxChar kPage[] = wxT("wxWizardPage");

// Matches the exact names of the two toolkit classes. A base class such as MyPageBase gives false,
// and that is how OnPropertyChanged knows to leave it alone.
bool IsPageKind(const wxString& kind)
{
    return kind == kSimplePage || kind == kPage;
}
}  // namespace

wbWizardPageProxy::wbWizardPageProxy()
{
    // The element name is wxWizardPage even though the window kind defaults to the simple page;
    // code that needs the kind has to ask GetWindowKind or read the property.
    m_name = kPage;
}

void wbWizardPageProxy::OnDocumentAttached()
{
    AllocateIdValues(3);
    // The property starts out as WizardPage for any new page, so two pages would otherwise
    // generate the same class.
    SetUniqueClassName(wxT("WizardPage"));
    UpdateDocumentName();
}

void wbWizardPageProxy::DefineProperties(wbProxy*)
{
    wbProperties& properties = GetProperties();
    // Returns the new property so that the caller can go on to add choices or declare its kind of
    // code. It captures the property list by reference and serves this method alone.
    auto add = [&](const wxString& help, const wxVariant& value, const wxString& editor = wxEmptyString) {
        return properties.AddProperty(new wbProperty(help, value, editor));
    };
    add(_("The window identifier name. Event handler function names are generated from this, so make the name "
          "unique."),
        wxVariant(wxT("ID_WIZARDPAGE"), wbPROP_ID_NAME), wxT("identifier"));
    add(_("The window identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    {
        wbPropertyCategoryScope scope(wbCATEGORY_CLASS);
        add(_("The window class name. You may have a custom class you wish to use."),
            wxVariant(wxT("WizardPage"), wbPROP_CLASS))
            ->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_CLASS);
        // An editable choice: the user may type a class of their own. The value can therefore be
        // something other than the two choices, and GenerateCreateBody then turns to the window
        // kind for the argument list.
        wbProperty* base = add(_("The base class of the window. If wxWizardPageSimple, you can use "
                                 "wxWizardPageSimple::Chain() to order the pages. If wxWizardPage, you must override "
                                 "GetPrev() and GetNext()."),
                               wxVariant(kSimplePage, wbPROP_BASE_CLASS), wxT("editablechoice"));
        base->AddChoice(kSimplePage);
        base->AddChoice(kPage);
        base->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_BASE_CLASS);
        // A plain choice, unlike the base class, with the same two names. OnPropertyChanged
        // carries a change made here over to the base class.
        wbProperty* kind = add(_("The type of window - wxWizardPageSimple or wxWizardPage. Formwrighter determines "
                                 "the appropriate parameter list from this setting."),
                               wxVariant(kSimplePage, wbPROP_WINDOW_KIND), wxT("choice"));
        kind->AddChoice(kSimplePage);
        kind->AddChoice(kPage);
        AddSeparateFilesProperties();
    }
    add(_("The member variable name, such as m_thePage. Leave blank if you don't need a member variable for this "
          "control."),
        wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME))
        ->DeclareCode(wbCodeKind::CppName);
    // An empty value means no picture: MakeLiveWindow then skips loading, and
    // GetImagePropertyNames does not list it.
    add(_("The page image file."), wxVariant(wxString(), wbPROP_BITMAP), wxT("image"));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddDataClassProperties();
    {
        wbPropertyCategoryScope scope(wbCATEGORY_STYLES);
        AddWindowStyleProperties(0x1f6d0000, 1);
    }
    properties.SetPropertyBool(wxT("wxWS_EX_VALIDATE_RECURSIVELY"), true);
    {
        wbPropertyCategoryScope scope(wbCATEGORY_SIZER);
        // Read in two places: GenerateCreateBody writes a Fit call for a page with a sizer, and
        // the wizard's own code adds the page to its page area.
        add(_("If true, the page will fit to its contents, otherwise it will use the specified dialog size."),
            wxVariant(true, wbPROP_FIT_TO_CONTENT));
    }
    add(_("The item width. Set this to -1 to use the default width."), wxVariant(-1L, wbPROP_WIDTH));
    add(_("The item height. Set this to -1 to use the default height."), wxVariant(-1L, wbPROP_HEIGHT));
    DefineAuiManagerProperty();
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    properties.SetPropertyBool(wxT("wxTAB_TRAVERSAL"), true);
}

void wbWizardPageProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    AddCommonEventHandlers(infos);
    // The five wizard events share one event class and one default body, so a row holds just what
    // differs between them.
    struct Row
    {
        wxEventType type;
        const wxChar* name;
        const wxChar* macro;
        const wxChar* handler;
        int flags;
        // Kept untranslated in the table; the loop below looks up the translation when it
        // registers the row.
        const char* help;
    };
    const Row rows[] = {
        {wxEVT_WIZARD_PAGE_CHANGED, wxT("wxEVT_WIZARD_PAGE_CHANGED"), wxT("EVT_WIZARD_PAGE_CHANGED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%PageChanged"), 1, "This handler is called when the page has just changed."},
        {wxEVT_WIZARD_PAGE_CHANGING, wxT("wxEVT_WIZARD_PAGE_CHANGING"),
         wxT("EVT_WIZARD_PAGE_CHANGING( %ID%, %FUNCTION% )"), wxT("On%IDNAME%PageChanging"), 1,
         "This handler is called when the page is about to changed. This can be vetoed with Veto()."},
        {wxEVT_WIZARD_CANCEL, wxT("wxEVT_WIZARD_CANCEL"), wxT("EVT_WIZARD_CANCEL( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Cancel"), 1,
         "This handler is called when the user is attempting to cancel the wizard. This can be vetoed with Veto()."},
        {wxEVT_WIZARD_FINISHED, wxT("wxEVT_WIZARD_FINISHED"), wxT("EVT_WIZARD_FINISHED( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Finished"), 0, "This handler is called when the user clicked on the Finish button."},
        {wxEVT_WIZARD_HELP, wxT("wxEVT_WIZARD_HELP"), wxT("EVT_WIZARD_HELP( %ID%, %FUNCTION% )"),
         wxT("On%IDNAME%Help"), 1, "This handler is called when the clicks on the Help button."},
    };
    for (const Row& row : rows)
        infos.AddHandlerInfo(row.type, row.name, row.macro, wxT("wxWizardEvent"), wbDEFAULT_HANDLER_BODY, row.handler,
                             wxGetTranslation(row.help), row.flags);
    // Stands outside the table because its macro takes no identifier and its event class is
    // wxInitDialogEvent.
    infos.AddHandlerInfo(wxEVT_INIT_DIALOG, wxT("wxEVT_INIT_DIALOG"), wxT("EVT_INIT_DIALOG( %FUNCTION% )"),
                         wxT("wxInitDialogEvent"), wbDEFAULT_HANDLER_BODY, wxT("OnInitDialog"),
                         _("This handler is called when the application calls wxPanel::InitDialog(). The default "
                           "handler calls TransferDataToWindow."),
                         2);
    CreateUpdateUIHandlerInfo(infos);
}

// Returns the stored kind, or the element name when the property does not exist at all. A property
// that exists but is empty gives an empty string. The wizard compares the result with
// wxWizardPageSimple to decide whether to chain the page in generated code.
wxString wbWizardPageProxy::GetWindowKind()
{
    const wxString kind = GetPropertyString(wbPROP_WINDOW_KIND);
    return HasProperty(wbPROP_WINDOW_KIND) ? kind : GetName();
}

// --- live windows ------------------------------------------------------------------------

wxWindow* wbWizardPageProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    // A page has no window outside a wizard. Callers must expect a null live window, as the
    // wizard's methods do before they show or hide a page.
    if (!m_parent || !m_parent->HasTrait(wbTRAIT_WIZARD))
        return nullptr;
    wxBitmap bitmap;
    const wxString value = GetPropertyString(wbPROP_BITMAP);
    // The result of loading is not looked at: a picture that cannot be loaded does not keep the
    // page from being made.
    if (!value.empty())
        LoadBitmapValue(bitmap, value, wxEmptyString);
    // A test run's wizard chains every page in child order, whatever its
    // kind: the user's GetPrev and GetNext exist only in the generated code.
    if (auto* wizard = wxDynamicCast(parent, wxWizard))
        return new wxWizardPageSimple(wizard, nullptr, nullptr, bitmap);
    // The design surface uses an emulated wizard, whose pages are of a different class and are
    // given this element as well.
    if (auto* surface = wxDynamicCast(parent, wbWizard))
        return new wbWizardPageSimple(this, surface, nullptr, nullptr, bitmap);
    return nullptr;
}

// Adds the page to the sizer of the page area, from which a real wxWizard takes the size its pages
// need. On the design surface the parent is no wxWizard, so the cast gives null and nothing
// happens; there the wizard fits itself to its pages in RelayoutLiveWindow.
void wbWizardPageProxy::PlaceLiveWindow()
{
    auto* wizard = m_liveWindow ? wxDynamicCast(m_liveWindow->GetParent(), wxWizard) : nullptr;
    if (wizard)
        wizard->GetPageAreaSizer()->Add(m_liveWindow, 0, 0, 0);
}

// Handles the window kind and the picture here and passes the rest to the panel. The result tells
// the caller whether the change has been dealt with, and a null property counts as not handled.
wbPropertyChange wbWizardPageProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    // Keeps the base class in step with the kind. With both at wxWizardPageSimple, choosing
    // wxWizardPage changes the base class too; with base class MyPageBase the same choice changes
    // nothing else. An unchanged kind is also left alone, so applying stored values again does not
    // overwrite a base class that was chosen separately.
    if (name == wbPROP_WINDOW_KIND)
    {
        const wxString kind = property->GetValueAsString();
        const wxString base = GetPropertyString(wbPROP_BASE_CLASS);
        // A custom base class is the user's own and stays.
        if (kind != VariantToString(previous) && IsPageKind(kind) && HasProperty(wbPROP_BASE_CLASS) &&
            base != kind && IsPageKind(base))
            GetProperties().SetPropertyString(wbPROP_BASE_CLASS, kind);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_BITMAP)
    {
        // Just an emulated page can change its picture in place. Without one, as in a test run or
        // before the window exists, the stored value is enough and the change still counts as
        // applied.
        auto* page = wxDynamicCast(m_liveWindow, wbWizardPage);
        if (!page)
            return wbCHANGE_APPLIED;
        const wxString value = property->GetValueAsString();
        bool replaced = false;
        // Clearing the value takes effect at once, since there is nothing to load. A new picture
        // is loaded only for an interactive change to an element shown in the tree.
        if (value.empty())
        {
            page->SetBitmap(wxNullBitmap);
            replaced = true;
        }
        else if (interactive && IsShownInTree())
        {
            wxBitmap bitmap;
            // When loading fails the old picture stays, and the wizard is not asked to show the
            // page again.
            if (LoadBitmapValue(bitmap, value, wxEmptyString))
            {
                page->SetBitmap(bitmap);
                replaced = true;
            }
        }
        // The wizard has to show the page again for the new picture to appear. This also makes the
        // changed page the one on view.
        auto* wizard = m_parent ? wxDynamicCast(m_parent->GetLiveWindow(), wbWizard) : nullptr;
        if (replaced && wizard)
            wizard->ShowPage(page, true, true);
        return wbCHANGE_APPLIED;
    }
    return wbPanelProxy::OnPropertyChanged(property, previous, interactive);
}

// --- generated code ------------------------------------------------------------------------

wxString wbWizardPageProxy::GenerateConstructorDeclarations(bool header, int flags)
{
    const wxString c = GetPropertyString(wbPROP_CLASS);
    wxString text;
    // The header gets declarations alone. The flags matter only for the source text below, where
    // they are passed on to GenerateCreateBody.
    if (header)
    {
        text += GetFunctionDeclarationComment(this, wxT("Constructors"));
        text += wxT("\t") + c + wxT("();\n\n");
        text += wxT("\t") + c + wxT("( wxWizard* parent );\n\n");
        text += GetFunctionDeclarationComment(this, wxT("Creation"));
        text += wxT("\tbool Create( wxWizard* parent );\n\n");
        return text;
    }
    // Both generated constructors call Init first, so members have their starting values before
    // Create runs. With the default constructor the user calls Create later.
    text += GetFunctionImplementationComment(this, c + wxT(" constructors"));
    text += c + wxT("::") + c + wxT("()\n{\n\tInit();\n}\n\n");
    text += c + wxT("::") + c + wxT("( wxWizard* parent )\n{\n\tInit();\n\tCreate( parent );\n}\n\n");
    text += GetFunctionImplementationComment(this, c + wxT(" creator"));
    // The creation steps go between the begin and end comments that carry the class name, while
    // the return statement stands outside them.
    text += wxT("bool") + GetWhitespaceAfterReturnType() + c + wxT("::Create( wxWizard* parent )\n{\n");
    text += wxT("////@begin ") + c + wxT(" creation\n");
    GenerateCreateBody(text, flags);
    text += wxT("////@end ") + c + wxT(" creation\n");
    text += wxT("\treturn true;\n}\n\n");
    return text;
}

// Writes the statements inside the generated Create function. Their order matters: extra style,
// base class Create, CreateControls, then the name and the fit to the sizer.
void wbWizardPageProxy::GenerateCreateBody(wxString& body, int flags)
{
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (!extra.empty())
        body += wxT("\tSetExtraStyle(") + extra + wxT(");\n");
    // Without the C++ flag the body ends here: no bitmap, no call to the base class Create and no
    // Fit are written.
    if (!(flags & wbGEN_CPP))
    {
        body += wxT("\tCreateControls();\n");
        return;
    }
    const wxString base = GetPropertyString(wbPROP_BASE_CLASS);
    // Written even for a page without a picture, since both forms of Create below name this
    // variable.
    body += wxT("\twxBitmap wizardBitmap(") +
            GenerateImageExpression(GetPropertyString(wbPROP_BITMAP), wbIMAGE_BITMAPS) + wxT(");\n");
    // The toolkit's page classes are created each their own way; a class of
    // the user's is created as its kind of page.
    const bool simple = base == kSimplePage || (base != wxT("wxWizardPage") &&
                                                GetPropertyString(wbPROP_WINDOW_KIND) == kSimplePage);
    // The simple form passes NULL for the previous and next page, because the wizard's code chains
    // the pages later. For example, base class MyPageBase with kind wxWizardPageSimple gives
    // MyPageBase::Create( parent, NULL, NULL, wizardBitmap ), and with kind wxWizardPage it gives
    // MyPageBase::Create( parent, wizardBitmap ).
    if (simple)
        body += wxT("\t") + base + wxT("::Create( parent, NULL, NULL, wizardBitmap );\n\n");
    else
        body += wxT("\t") + base + wxT("::Create( parent, wizardBitmap );\n\n");
    // Must follow Create, as the controls need an existing window for a parent, and precede the
    // Fit below, which needs the sizer and its contents.
    body += wxT("\tCreateControls();\n");
    body += GenerateSetNameCode(wxEmptyString);
    // Either condition is enough. The generated code asks GetSizer itself, so a page with
    // wxADJUST_MINSIZE but no sizer skips the call at run time.
    if ((HasSizer() && GetPropertyBool(wbPROP_FIT_TO_CONTENT)) || GetPropertyBool(wxT("wxADJUST_MINSIZE")))
        body += wxT("\tif (GetSizer())\n\t\tGetSizer()->Fit(this);\n");
}

wxString wbWizardPageProxy::GenerateCreationCode(int)
{
    wxString c = GetPropertyString(wbPROP_CLASS);
    if (c.empty())
        c = kPage;
    wxString code = GenerateCreationStatement(GetVariableName(), c, GetParentWindowCode(), nullptr, true);
    code += GenerateAddToSizerCode(wxEmptyString, false);
    return code;
}

wxString wbWizardPageProxy::GenerateXRCLoadingCode(int flags)
{
    wxString code;
    // In pure C++ the page is also reached through a local variable, so that code written for the
    // children can name it like any other parent.
    if (!(flags & wbGEN_XRC))
        code += wxT("\t") + GetPropertyString(wbPROP_CLASS) + wxT("* ") + GetCodeVariable() + wxT(" = this;\n\n");
    code += GenerateHelpTextCode(false, true);
    code += GenerateFontColourCode(wxT("this"));
    // With XRC the controls come from the resource, so no creation code is written for the
    // children.
    if (flags & wbGEN_XRC)
        return code;
    for (wbProxy* child : m_children)
        code += GenerateTreeCreationCode(child);
    return code;
}

// Adds GetPrev and GetNext for the wxWizardPage kind. GenerateMemberFunctionDefinitions makes the
// same test on the same property; if the two came to differ, the class would declare functions
// without bodies or the reverse.
wxString wbWizardPageProxy::GenerateMemberFunctionDeclarations(int flags)
{
    wxString text = wbPanelProxy::GenerateMemberFunctionDeclarations(flags);
    if (GetPropertyString(wbPROP_WINDOW_KIND) != kPage)
        return text;
    text += GetFunctionDeclarationComment(this, wxT("Gets the previous page")) +
            wxT("\tvirtual wxWizardPage* GetPrev() const;\n\n");
    text += GetFunctionDeclarationComment(this, wxT("Gets the next page")) +
            wxT("\tvirtual wxWizardPage* GetNext() const;\n\n");
    return text;
}

wxString wbWizardPageProxy::GenerateEventHandlerDeclarationPlain(wbProxy* classElement)
{
    return GenerateEventHandlerDeclaration(classElement, false);
}

// Writes bodies for GetPrev and GetNext, or an empty string for a simple page, which inherits
// both. When asked for missing functions only, it looks for each one separately: a user's file
// that has GetPrev but lacks GetNext gets GetNext alone. Without a user file both are written.
wxString wbWizardPageProxy::GenerateMemberFunctionDefinitions(bool onlyIfMissing, wbSourceFile* userFile)
{
    if (GetPropertyString(wbPROP_WINDOW_KIND) != kPage)
        return wxString();
    const wxString c = GetPropertyString(wbPROP_CLASS);
    const struct
    {
        const wxChar* function;
        const wxChar* comment;
        const wxChar* todo;
    } functions[] = {{wxT("GetPrev"), wxT("Gets the previous page."), wxT("return the previous page")},
                     {wxT("GetNext"), wxT("Gets the next page."), wxT("return the next page")}};
    wxString text;
    for (const auto& f : functions)
    {
        // Declared inside the loop so that the search for GetNext starts afresh, whatever the
        // search for GetPrev left here.
        int index = 0;
        // The "*" after the return type also matches whatever white space
        // the user put there.
        if (onlyIfMissing && userFile &&
            userFile->FindLine(wxT("wxWizardPage*") + c + wxT("::") + f.function + wxT("() const*"), index, 0))
            continue;
        text += GetFunctionImplementationComment(this, f.comment);
        // The stub compiles as it stands. Until the user fills it in, its NULL tells the wizard
        // that there is no page in that direction.
        text += wxT("wxWizardPage*") + GetWhitespaceAfterReturnType() + c + wxT("::") + f.function +
                wxT("() const\n{\n\t// TODO: ") + f.todo + wxT("\n\treturn NULL;\n}\n\n");
    }
    return text;
}

// --- descriptors ---------------------------------------------------------------------------

void wbWizardPageProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // Calls the window element directly, passing over the panel class in between.
    wbWindowProxy::GetHeaderIncludes(includes);
    // The list may already hold this header, for instance from the wizard or another page, and it
    // must appear once.
    if (includes.Index(wxT("wx/wizard.h")) == wxNOT_FOUND)
        includes.Add(wxT("wx/wizard.h"));
}

// Adds the picture's value to the list, not the name of the property. Empty values and exact,
// case-sensitive duplicates are left out, and nothing is added unless bitmaps are asked for.
void wbWizardPageProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    const wxString bitmap = GetPropertyString(wbPROP_BITMAP);
    if ((flags & wbIMAGE_BITMAPS) && !bitmap.empty() && values.Index(bitmap, true) == wxNOT_FOUND)
        values.Add(bitmap);
}

// Gives, for a new page, "This wxWizardPage (ID_WIZARDPAGE) is a kind of wxWizardPageSimple." The
// brackets are dropped along with an empty identifier.
wxString wbWizardPageProxy::GetDescription()
{
    wxString text = wxT("This wxWizardPage");
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" is a kind of ") + GetPropertyString(wbPROP_BASE_CLASS) + wxT(".");
    // Done last, over the whole sentence, because the names in it are the user's and may hold
    // characters that mean something in markup.
    EscapeMarkup(text, true);
    return text;
}

// A page's constructor takes just its parent: it has no identifier, position or size of its own to
// pass on.
wxArrayString wbWizardPageProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(wxT("%CLASS%(wxWizard* parent):%BASECLASS%(parent)"));
}

int wbWizardPageProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter(exporter, this, level).Image(wxT("bitmap"), wbPROP_BITMAP);
    return 0;
}

wxString wbWizardPageProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // Only a preview departs from the panel's answer. wxWizardPage is abstract, so a loader cannot
    // make one without a derived class, which a preview does not have; a simple page stands in for
    // either kind.
    if (!preview)
        return wbPanelProxy::GetXRCClassName(settings, preview, placeholder);
    placeholder = false;
    return wxT("wxWizardPageSimple");
}

std::vector<wbElementKind> wbWizardPageProxy::GetCatalogueKinds()
{
    // Both class names of the resource format lead to this one kind and share a reader, which then
    // tells them apart by the class attribute.
    return {
        wbElementKind(wbKIND_WIZARD_PAGE, "Containers", 70, "wxWizardPage")
            .MenuPlace(wbELEMENT_SUBMENU_CONTAINERS, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxWizardPage."))
            .ReadsXRC("wxWizardPage|wxWizardPageSimple", &ReadXRCTags)
            // The loader makes a page only inside a wizard; elsewhere it is
            // a window of a class the loader does not make there.
            .ReadsXRCUnder(wbTRAIT_WIZARD)
            .Description(wxTRANSLATE("A page to be placed within a wizard. Normally you would add a top-level sizer, and then controls."))
            .HowToTopic("How to work with wxWizard dialogs"),
    };
}

void wbWizardPageProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The common window settings are read first; the picture, the kind and the class name are the
    // page's own additions.
    importer.ReadControlBase(element, node, false, wxT("wxSUNKEN_BORDER"));
    importer.ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
    // The page is written as the kind of page it is.
    if (element->HasProperty(wbPROP_WINDOW_KIND))
        element->SetPropertyString(wbPROP_WINDOW_KIND, node->GetAttribute(wxT("class"), wxEmptyString));
    // A page the file gives no class of its own gets a class name no other
    // page has, since the generated code declares a class for each; the
    // resource is written back without it, as it came.
    if (node->GetAttribute(wxT("subclass"), wxEmptyString).empty())
    {
        element->SetUniqueClassName(wxT("ImportedWizardPage"));
        // Must come after the unique name is set, because it stores that very name: the value kept
        // has to match the class property.
        wbSetKeptValue(element, wbPROP_IMPORTED_CLASS, element->GetPropertyString(wbPROP_CLASS));
    }
}
