#include "elements/controls/foreignctrlproxy.h"

#include <wx/dcclient.h>
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/window.h>
#include <wx/xml/xml.h>

#include <vector>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/keptxrccode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/loadermaker.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbForeignCtrlProxy, wbPanelProxy);

namespace
{
const wxChar kCreateInSitu[] = wxT("Create in situ");

// The design surface's stand-in for a window of a class the designer cannot
// make. Left to fit a content it does not have (as an imported object often
// is), a plain window would be a pixel: this one is as large as the class
// name it shows needs.
class wbForeignStandInWindow : public wxWindow
{
public:
    using wxWindow::wxWindow;

protected:
    wxSize DoGetBestSize() const override
    {
        return GetChildren().empty() ? FromDIP(wxSize(120, 40)) : wxWindow::DoGetBestSize();
    }
};
}  // namespace

wbForeignCtrlProxy::wbForeignCtrlProxy()
{
    m_name = wxT("Foreign");
}

void wbForeignCtrlProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_FOREIGN"), -1, wxT("wxWindow"), wxEmptyString, 0xFFF);
    GetProperties().AddProperty(new wbProperty(
        _("Check to generate constructor inside control creation block, leave unchecked to retrieve a "
          "manually created window. Your custom window class must have the same arguments as a wxPanel."),
        wxVariant(true, kCreateInSitu)));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        AddWindowStyleProperties(0xDF650000, 1);
    }
    DefineLayoutProperties(parent);
    SetPixelSize(100, 100);
    GetProperties().SetPropertyBool(wxT("wxSIMPLE_BORDER"), true);
    SetForeignDefaults();
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
}

void wbForeignCtrlProxy::SetPixelSize(int width, int height)
{
    if (UsesDialogUnits())
    {
        width = width == -1 ? -1 : ConvertDialogUnitsX(width, false);
        height = height == -1 ? -1 : ConvertDialogUnitsY(height, false);
    }
    GetProperties().SetPropertyLong(wbPROP_WIDTH, width);
    GetProperties().SetPropertyLong(wbPROP_HEIGHT, height);
}

void wbForeignCtrlProxy::SetForeignDefaults()
{
    GetProperties().SetPropertyBool(wbPROP_EXTERNAL_IMPLEMENTATION, true);
    for (const wxChar* scroll : {wxT("wxHSCROLL"), wxT("wxVSCROLL")})
        if (HasProperty(scroll))
            SetPropertyBool(scroll, false, true);
}

wxWindow* wbForeignCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* window = new wbForeignStandInWindow(parent, GetIdValue(designHandlers), GetPositionValue(true),
                                              GetSizeValue(true), style, wxT("panel"));
    window->SetExtraStyle(window->GetExtraStyle() | GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE_EX));
    window->SetBackgroundColour(*wxWHITE);
    // The window stands in for one of a class the designer cannot make: it
    // names the class.
    const wxString className = GetPropertyString(wbPROP_CLASS);
    window->Bind(wxEVT_PAINT, [window, className](wxPaintEvent&) {
        wxPaintDC dc(window);
        dc.SetPen(*wxLIGHT_GREY_PEN);
        dc.SetBrush(*wxTRANSPARENT_BRUSH);
        dc.DrawRectangle(wxPoint(0, 0), window->GetClientSize());
        dc.SetFont(window->GetFont());
        dc.SetTextForeground(*wxLIGHT_GREY);
        dc.DrawText(className, window->FromDIP(4), window->FromDIP(4));
    });
    return window;
}

wbPropertyChange wbForeignCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return wbPanelProxy::OnPropertyChanged(property, previous, interactive) == wbCHANGE_APPLIED ? wbCHANGE_APPLIED : wbCHANGE_NOT_HANDLED;
}

wxString wbForeignCtrlProxy::GenerateWindowArguments(int flags)
{
    const wxString parent = GetParentWindowCode();
    return parent + wxT(", ") + GetIdNameCode(this, wxEmptyString, flags) + wxT(", ") +
           wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
           GenerateStyleCode(this);
}

bool wbForeignCtrlProxy::IsMadeInSitu()
{
    return GetPropertyBool(kCreateInSitu);
}

const wbLoaderMaker* wbForeignCtrlProxy::FindMaker()
{
    return wbFindLoaderMaker(GetPropertyString(wbPROP_CLASS));
}

wxString wbForeignCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString variable = GetVariableName();
    const wxString className = GetPropertyString(wbPROP_CLASS);
    // Only the resource loader makes such an object: the code has nothing
    // to fetch. What holds it adds it as the loader does (a report list's
    // columns and items, an info bar's buttons), where the code can.
    if (wbIsXRCOnlyClass(className))
    {
        const wxString item = m_parent ? m_parent->GenerateLoaderItemCode(this, className, flags) : wxString();
        if (!item.empty())
            return item;
        return wxT("\t// ") + className + wxT(" ") + GetPropertyString(wbPROP_ID_NAME) +
               wxT(": made by the XRC loader only\n");
    }
    const wbLoaderMaker* maker = FindMaker();
    if (maker && maker->Makes(*this))
        return maker->GenerateCreationCode(*this, variable, flags);
    wxString code;
    const wxString codeClass = wbCodeClassOf(wbCodeClassForSubclass(this, className));
    // A window without a name has no identifier to be fetched by: one of a
    // toolkit class whose header is known is made here.
    if (IsMadeInSitu() || (GetPropertyString(wbPROP_ID_NAME).empty() && !wbToolkitHeaderOf(className).empty()))
        code = GenerateCreationStatement(variable, className, GenerateWindowArguments(flags));
    else
    {
        // The user's code made the window: it is fetched by its identifier.
        code = wxT("\t");
        if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
            code += codeClass + wxT("* ");
        code += variable + wxT(" = (") + codeClass + wxT("*) FindWindow(") +
                GetIdNameCode(this, wxEmptyString, flags) + wxT(");\n");
        code += wxT("\twxASSERT( ") + variable + wxT(" != NULL );\n");
        // A window the program has not made yet is neither set up nor put
        // into a sizer: the toolkit would assert on the null window or the
        // program crash on it.
        wxString settings = GenerateCommonSettingsCode(variable, flags);
        if (settings.empty())
            return code;
        if (settings.EndsWith(wxT("\n")))
            settings.RemoveLast();
        code += wxT("\tif (") + variable + wxT(")\n\t{\n");
        for (const wxString& line : wxSplit(settings, wxT('\n'), wxT('\0')))
            code += (line.empty() ? wxString() : wxT("\t") + line) + wxT("\n");
        return code + wxT("\t}\n");
    }
    return code + GenerateCommonSettingsCode(variable, flags);
}

wxString wbForeignCtrlProxy::GeneratePostCreationCode(int flags)
{
    const wbLoaderMaker* maker = FindMaker();
    // A manager and its panes add no panel's code.
    if (maker && maker->IsWindowless(*this))
        return maker->GeneratePostCreationCode(*this, flags);
    const wxString code = wbPanelProxy::GeneratePostCreationCode(flags);
    return maker ? code + maker->GeneratePostCreationCode(*this, flags) : code;
}

wxString wbForeignCtrlProxy::GenerateLoaderItemCode(wbProxy* item, const wxString& itemClass, int flags)
{
    const wbLoaderMaker* maker = FindMaker();
    auto* foreign = wxDynamicCast(item, wbForeignCtrlProxy);
    return maker && foreign ? maker->GenerateItemCode(*this, *foreign, itemClass, flags) : wxString();
}

wxString wbForeignCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    wxString code;
    if (const wbLoaderMaker* maker = FindMaker())
        if (maker->GenerateKeptTagCode(*this, tag, variable, code))
            return code;
    return wbPanelProxy::GenerateKeptXRCTagCode(tag, variable);
}

bool wbForeignCtrlProxy::IsWindowlessLayout()
{
    const wbLoaderMaker* maker = FindMaker();
    return maker && maker->IsWindowless(*this);
}

bool wbForeignCtrlProxy::TakesAuiToolBarItems()
{
    const wbLoaderMaker* maker = FindMaker();
    return maker && maker->TakesAuiToolBarItems();
}

void wbForeignCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbPanelProxy::GetHeaderIncludes(includes);
    const wxString className = GetPropertyString(wbPROP_CLASS);
    wbAddToolkitHeaders(className, includes);
    const wbLoaderMaker* maker = FindMaker();
    if (maker)
        maker->AddHeaderIncludes(*this, includes);
    // The pictures the loader makes of the object's tags (a ribbon page's,
    // panel's, button's or gallery item's), and one the constructor of a
    // class the code makes takes, may be stock ones.
    const wbToolkitClass* made = wbFindLoaderMadeClass(className);
    const wxString holder = m_parent ? m_parent->GetPropertyString(wbPROP_CLASS) : wxString();
    const wbKeptTags kept(this);
    for (const auto& tag : kept.All())
        if ((wbIsLoaderMadePictureTag(className, holder, tag.first) ||
             (made && IsMadeInSitu() && wxString(made->m_arguments).Contains(wxT("{picture:") + tag.first + wxT("}")))) &&
            wbKeptPictureCode(this, tag.first).Contains(wxT("wxArtProvider")))
            AddUniqueString(includes, wxT("wx/artprov.h"));
}

wxString wbForeignCtrlProxy::DescribeAs(const wxString& opening)
{
    wxString text = opening;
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

bool wbForeignCtrlProxy::TakesNewChildren()
{
    if (wbFindLoaderMadeClass(GetPropertyString(wbPROP_CLASS)))
    {
        const wbLoaderMaker* maker = FindMaker();
        return maker && maker->HoldsWindows();
    }
    return IsContainer();
}

wxString wbForeignCtrlProxy::GetDescription()
{
    return DescribeAs(wxT("This foreign control"));
}

wxString wbForeignCtrlProxy::GetXRCClassName(const wbXRCSettings&, bool, bool& placeholder)
{
    // A window the loader makes itself (a time picker, a ribbon bar, ...)
    // is loaded under its own class and fetched by its name; only the
    // loader's placeholder and a class the loader cannot make are windows
    // the program attaches.
    const wxString className = GetXRCPlaceholderClassName(this);
    placeholder = !wbLoaderMakesClass(className);
    return className;
}

std::vector<wbElementKind> wbForeignCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_FOREIGN_WINDOW, "Custom", 10, "Foreign Window")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 10)
            .MenuHelp(wxTRANSLATE("Adds a foreign window."))
            .ReadsXRC("unknown", &ReadXRCTags, wbXRC_ANY_CLASS | wbXRC_FIT_TO_CONTENT)
            .Accelerator("Ctrl+Alt+F")
            .Description(wxTRANSLATE("Allows insertion of a control class not directly supported by Formwrighter."))
            .AlternativeName("wxWindow")
            .EveryAppKind(),
    };
}

void wbForeignCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadForeignCtrl(element, node);
}
