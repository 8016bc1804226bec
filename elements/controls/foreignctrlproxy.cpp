#include "elements/controls/foreignctrlproxy.h"

#include <wx/dcclient.h>
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/window.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "base/text/codetext.h"
#include "base/text/fonttext.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcnodes.h"
#include "elements/controls/controlhelpers.h"
#include "model/codevalues.h"
#include "model/elementregistry.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/toolkitclasses.h"
#include "model/property.h"
#include "model/propertynames.h"
#include "model/toolkitnames.h"
#include "elements/window/xrctagwriter.h"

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

// The tags an import kept of an object, each with its text, in the order
// they came; none when the markup is not well-formed.
std::vector<std::pair<wxString, wxString>> ForeignKeptTagTexts(const wxString& markup)
{
    std::vector<std::pair<wxString, wxString>> tags;
    const auto document = wbParseKeptXRCMarkup(markup);
    if (!document)
        return tags;
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE)
            tags.emplace_back(node->GetName(), node->GetNodeContent().Strip(wxString::both));
    return tags;
}

wxString ForeignKeptTagText(const std::vector<std::pair<wxString, wxString>>& tags, const wxString& name,
                            bool* found = nullptr)
{
    for (const auto& tag : tags)
        if (tag.first == name)
        {
            if (found)
                *found = true;
            return tag.second;
        }
    if (found)
        *found = false;
    return wxString();
}

// A kept tag's text as the loader reads it (its escapes undone), for the
// code to write as a literal: the file's text is never code.
wxString ForeignKeptPlainText(const wxString& text)
{
    return wbStringLiteral::PlainText(wbUnescapeXRCText(text));
}

// The texts of the "item" tags of a kept tag ("content"), as the file has
// them: the loader takes a list's items as they stand.
wxArrayString ForeignKeptItems(const wxString& markup, const wxString& tag)
{
    wxArrayString items;
    const auto document = wbParseKeptXRCMarkup(markup);
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag)
            for (const wxXmlNode* item = node->GetChildren(); item; item = item->GetNext())
                if (item->GetType() == wxXML_ELEMENT_NODE && item->GetName() == wxT("item"))
                    items.Add(item->GetNodeContent());
    return items;
}

// A kept tag's number as the toolkit takes it (see wbReadKeptXRCNumber),
// or the loader's default when the tag gives none.
double ForeignKeptNumber(const std::vector<std::pair<wxString, wxString>>& tags, const wxString& name,
                         double fallback)
{
    double value = 0;
    return wbReadKeptXRCNumber(wxT("wxSpinCtrlDouble"), name, ForeignKeptTagText(tags, name), value) ? value
                                                                                                     : fallback;
}

// A double spin control's minimum, maximum, value and step, as its
// constructor takes them. The toolkit refuses a range whose maximum is
// below its minimum: such a range ends at its minimum.
wxString ForeignSpinRangeCode(const std::vector<std::pair<wxString, wxString>>& tags)
{
    const double least = ForeignKeptNumber(tags, wxT("min"), 0);
    const double most = std::max(least, ForeignKeptNumber(tags, wxT("max"), 100));
    return CppDoubleLiteral(least) + wxT(", ") + CppDoubleLiteral(most) + wxT(", ") +
           CppDoubleLiteral(ForeignKeptNumber(tags, wxT("value"), 0)) + wxT(", ") +
           CppDoubleLiteral(ForeignKeptNumber(tags, wxT("inc"), 1));
}

// The expression of the stock picture that a kept picture tag names, as the
// loader makes it. Empty for a picture from a file, and when there is no
// such tag.
wxString ForeignKeptStockArt(const wxString& markup, const wxString& tag)
{
    const auto document = wbParseKeptXRCMarkup(markup);
    if (!document)
        return wxString();
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag)
            return wbKeptXRCStockArtCode(node, wxT("wxART_OTHER"));
    return wxString();
}
}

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

bool wbForeignCtrlProxy::IsXRCOnlyClass(const wxString& className)
{
    // Objects the loader's handlers make inside the object that holds them
    // (a list control's columns and items, a tool bar's spaces, a standard
    // button sizer's buttons, ...), and the page objects of books of other
    // classes: no class of C++ has these names. A ribbon bar's page and
    // panel are windows the code makes, of the ribbon's classes.
    if (wbFindLoaderMadeClass(className))
        return false;
    return wbIsLoaderPseudoClass(className) || (className.Contains(wxT("page")) && !className.StartsWith(wxT("wx")));
}

wxString wbForeignCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString variable = GetVariableName();
    const wxString className = GetPropertyString(wbPROP_CLASS);
    // Only the resource loader makes such an object: the code has nothing
    // to fetch.
    if (IsXRCOnlyClass(className))
    {
        // A tool bar's space is a stretchable one, as the loader makes it.
        if (className == wxT("space") && m_parent && m_parent->HasTrait(wbTRAIT_TOOL_BAR))
            return wxT("\t") + m_parent->GetCreationVariableName() + wxT("->AddStretchableSpace();\n");
        // A report list's columns and items, and an info bar's buttons, as
        // the loader adds them.
        const wxString item = GenerateLoaderItemCode(className, flags);
        if (!item.empty())
            return item;
        return wxT("\t// ") + className + wxT(" ") + GetPropertyString(wbPROP_ID_NAME) +
               wxT(": made by the XRC loader only\n");
    }
    if (GetPropertyBool(kCreateInSitu) && className == wxT("wxAuiManager"))
        return GenerateAuiManagerCode(variable);
    // A pane's window adds itself to the manager once made.
    if (className == wxT("wxAuiPaneInfo") && m_parent && IsAuiManagerObject(m_parent))
        return wxString();
    wxString code;
    const wbToolkitClass* loaderMade = wbFindLoaderMadeClass(className);
    const wxString codeClass = wbCodeClassOf(className);
    // A window without a name has no identifier to be fetched by: one of a
    // toolkit class whose header is known is made here.
    const bool madeHere = GetPropertyBool(kCreateInSitu) ||
                          (GetPropertyString(wbPROP_ID_NAME).empty() && !ToolkitHeaderOf(className).empty());
    if (GetPropertyBool(kCreateInSitu) && className == wbXRC_PLACEHOLDER_CLASS)
        code = GeneratePlaceholderCode(variable, flags);
    else if (GetPropertyBool(kCreateInSitu) && loaderMade)
        code = GenerateLoaderMadeCode(*loaderMade, variable, flags);
    else if (madeHere)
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
    }
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

wxString wbForeignCtrlProxy::GeneratePlaceholderCode(const wxString& variable, int flags)
{
    // The loader's panel for a window attached by name, with the styles and
    // the window name it gives it.
    const wxString parent = GetParentWindowCode();
    const wxString style = GenerateStyleCode(this);
    const wxString arguments =
        parent + wxT(", ") + GetIdNameCode(this, wxEmptyString, flags) + wxT(", ") +
        wbGeneratePositionCode(this, parent) + wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") +
        (style == wxT("0") ? wxString() : style + wxT("|")) + wxT("wxTAB_TRAVERSAL|wxNO_BORDER, ") +
        GenerateStringLiteral(this, GetPropertyString(wbPROP_ID_NAME) + wxT("_container"), true);
    return GenerateCreationStatement(variable, wbCodeClassOf(wbXRC_PLACEHOLDER_CLASS), arguments);
}

wxString wbForeignCtrlProxy::GenerateLoaderMadeCode(const wbToolkitClass& made, const wxString& variable,
                                                   int flags)
{
    const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    const wxString parent = GetParentWindowCode();
    wxString direction = ForeignKeptTagText(kept, wxT("direction"));
    if (direction != wxT("wxLEFT") && direction != wxT("wxRIGHT") && direction != wxT("wxTOP") &&
        direction != wxT("wxBOTTOM"))
        direction = wxT("wxLEFT");
    wxString arguments = made.m_arguments;
    arguments.Replace(wxT("{parent}"), parent);
    arguments.Replace(wxT("{id}"), GetIdNameCode(this, wxEmptyString, flags));
    arguments.Replace(wxT("{pos}"), wbGeneratePositionCode(this, parent));
    arguments.Replace(wxT("{size}"), wbGenerateSizeCode(this, parent));
    arguments.Replace(wxT("{style}"), GenerateStyleCode(this));
    arguments.Replace(wxT("{direction}"), direction);
    arguments.Replace(wxT("{range}"), ForeignSpinRangeCode(kept));
    // The wildcard is taken as the file has it, not as a label.
    const wxString wildcard = ForeignKeptTagText(kept, wxT("wildcard"));
    arguments.Replace(wxT("{wildcard}"),
                      wildcard.empty() || !wbIsToolkitWildcard(wildcard)
                          ? wxString(wxT("wxEmptyString"))
                          : GenerateStringLiteral(this, wbStringLiteral::PlainText(wildcard), true));
    // "{text:TAG}": the text of a kept tag, as the loader reads it;
    // "{picture:TAG}": the kept picture, as the loader makes it.
    auto replaceTagged = [&arguments](const wxString& opening, const std::function<wxString(const wxString&)>& code) {
        for (size_t at = arguments.find(opening); at != wxString::npos; at = arguments.find(opening))
        {
            const size_t end = arguments.find(wxT('}'), at);
            if (end == wxString::npos)
                break;
            const size_t from = at + opening.length();
            arguments.replace(at, end - at + 1, code(arguments.substr(from, end - from)));
        }
    };
    replaceTagged(wxT("{text:"), [&](const wxString& tag) {
        return GenerateStringLiteral(this, ForeignKeptPlainText(ForeignKeptTagText(kept, tag)));
    });
    replaceTagged(wxT("{picture:"), [this](const wxString& tag) { return KeptPictureCode(tag); });
    wxString code = GenerateCreationStatement(variable, wbCodeClassOf(made.m_className), arguments);
    if (made.m_extras == wbLoaderMadeExtras::BannerText)
    {
        bool hasTitle = false, hasMessage = false;
        const wxString title = ForeignKeptTagText(kept, wxT("title"), &hasTitle);
        const wxString message = ForeignKeptTagText(kept, wxT("message"), &hasMessage);
        // Both colours or none, as the loader takes them; then a picture,
        // stock art or one of the project's images, which the banner shows
        // in their place.
        const wxString start = wbReadXRCColour(ForeignKeptTagText(kept, wxT("gradient-start")));
        const wxString end = wbReadXRCColour(ForeignKeptTagText(kept, wxT("gradient-end")));
        auto isHex = [](const wxString& colour) {
            return colour.length() == 6 && colour.find_first_not_of(wxT("0123456789abcdefABCDEF")) == wxString::npos;
        };
        if (isHex(start) && isHex(end))
            code += wxT("\t") + variable + wxT("->SetGradient(wxColour(wxT(\"#") + start +
                    wxT("\")), wxColour(wxT(\"#") + end + wxT("\")));\n");
        wxString picture = ForeignKeptStockArt(GetPropertyString(wbPROP_KEPT_XRC_TAGS), wxT("bitmap"));
        if (picture.empty())
            picture = wbKeptXRCPictureFileCode(this, wxT("bitmap"));
        if (!picture.empty())
            code += wxT("\t") + variable + wxT("->SetBitmap(") + picture + wxT(");\n");
        if (hasTitle || hasMessage)
            code += wxT("\t") + variable + wxT("->SetText(") + GenerateStringLiteral(this, ForeignKeptPlainText(title)) +
                    wxT(", ") + GenerateStringLiteral(this, ForeignKeptPlainText(message)) + wxT(");\n");
    }
    else if (made.m_extras == wbLoaderMadeExtras::InfoBarEffects)
    {
        wxString show = ForeignKeptTagText(kept, wxT("showeffect"));
        wxString hide = ForeignKeptTagText(kept, wxT("hideeffect"));
        // One effect the loader knows, or none.
        if (show.Contains(wxT("|")) || !wbIsKeptXRCValueForCode(made.m_className, wxT("showeffect"), show))
            show = wxT("wxSHOW_EFFECT_NONE");
        if (hide.Contains(wxT("|")) || !wbIsKeptXRCValueForCode(made.m_className, wxT("hideeffect"), hide))
            hide = wxT("wxSHOW_EFFECT_NONE");
        if (show != wxT("wxSHOW_EFFECT_NONE") || hide != wxT("wxSHOW_EFFECT_NONE"))
            code += wxT("\t") + variable + wxT("->SetShowHideEffects(") + show + wxT(", ") + hide + wxT(");\n");
        long duration = 0;
        if (wbParseXRCLong(ForeignKeptTagText(kept, wxT("effectduration")), duration) && duration >= 0)
            code += wxString::Format(wxT("\t%s->SetEffectDuration(%ld);\n"), variable, duration);
    }
    else if (made.m_extras == wbLoaderMadeExtras::AuiTools)
    {
        // Pairs of plain numbers and numbers, as the loader takes them.
        auto numbers = [&kept](const wxChar* tag, size_t count, long* values) {
            const wxArrayString pieces = wxSplit(ForeignKeptTagText(kept, tag), wxT(','), 0);
            if (pieces.size() != count)
                return false;
            for (size_t i = 0; i < count; ++i)
                if (!wbParseXRCLong(pieces[i].Strip(wxString::both), values[i]))
                    return false;
            return true;
        };
        long pair[2] = {0, 0}, number = 0;
        if (numbers(wxT("bitmapsize"), 2, pair))
            code += wxString::Format(wxT("\t%s->SetToolBitmapSize(wxSize(%ld, %ld));\n"), variable, pair[0], pair[1]);
        if (numbers(wxT("margins"), 2, pair))
            code += wxString::Format(wxT("\t%s->SetMargins(%ld, %ld);\n"), variable, pair[0], pair[1]);
        if (numbers(wxT("packing"), 1, &number))
            code += wxString::Format(wxT("\t%s->SetToolPacking(%ld);\n"), variable, number);
        if (numbers(wxT("separation"), 1, &number))
            code += wxString::Format(wxT("\t%s->SetToolSeparation(%ld);\n"), variable, number);
    }
    else if (made.m_extras == wbLoaderMadeExtras::Digits)
    {
        const double digits = ForeignKeptNumber(kept, wxT("digits"), -1);
        if (digits >= 0)
            code += wxString::Format(wxT("\t%s->SetDigits(%ld);\n"), variable, long(digits));
    }
    else if (made.m_extras == wbLoaderMadeExtras::Strings)
    {
        const wxArrayString items = ForeignKeptItems(GetPropertyString(wbPROP_KEPT_XRC_TAGS), wxT("content"));
        if (!items.empty())
        {
            code += wxT("\t{\n\t\twxArrayString strings;\n");
            for (const wxString& item : items)
                code += wxT("\t\tstrings.Add(") + GenerateStringLiteral(this, wbStringLiteral::PlainText(item)) +
                        wxT(");\n");
            code += wxT("\t\t") + variable + wxT("->SetStrings(strings);\n\t}\n");
        }
    }
    else if (made.m_extras == wbLoaderMadeExtras::Ribbon)
    {
        // The art the loader gives for each name it knows; the bar's own
        // without the tag.
        static const struct
        {
            const wxChar* name;
            const wxChar* art;
        } kRibbonArt[] = {{wxT("default"), wxT("wxRibbonDefaultArtProvider")},
                          {wxT("aui"), wxT("wxRibbonAUIArtProvider")},
                          {wxT("msw"), wxT("wxRibbonMSWArtProvider")}};
        const wxString chosen = ForeignKeptTagText(kept, wxT("art-provider"));
        for (const auto& art : kRibbonArt)
            if (chosen == art.name)
                code += wxT("\t") + variable + wxT("->SetArtProvider(new ") + art.art + wxT(");\n");
    }
    else if (made.m_extras == wbLoaderMadeExtras::Running)
    {
        // The loader's yes is "1" alone.
        if (ForeignKeptTagText(kept, wxT("running")) == wxT("1"))
            code += wxT("\t") + variable + wxT("->Start();\n");
    }
    return code;
}

wxString wbForeignCtrlProxy::GeneratePostCreationCode(int flags)
{
    if (IsAuiManagerObject(this))
        return GetPropertyString(wbPROP_CLASS) == wxT("wxAuiManager") ? GenerateAuiManagerUpdateCode()
                                                                       : GenerateAuiPaneCode();
    wxString code = wbPanelProxy::GeneratePostCreationCode(flags);
    const wbToolkitClass* made = wbFindLoaderMadeClass(GetPropertyString(wbPROP_CLASS));
    // An AUI tool bar shows the tools added to it once realised, as the
    // loader realises it; it realises none without tools (which then keeps
    // no minimum size of its own).
    if (made && made->m_extras == wbLoaderMadeExtras::AuiTools && !HasOwnClass())
        return m_children.empty() ? code : code + wxT("\t") + GetVariableName() + wxT("->Realize();\n");
    // A ribbon bar lays out its pages once realised, as the loader
    // realises it.
    if (made && made->m_extras == wbLoaderMadeExtras::Ribbon && GetPropertyBool(kCreateInSitu) && !HasOwnClass())
        return code + wxT("\t") + GetVariableName() + wxT("->Realize();\n");
    // The loader fits a ribbon panel's sizer to the panel, which gives the
    // panel the least size it lays its windows out in.
    if (made && wbCodeClassOf(made->m_className) == wxT("wxRibbonPanel") && HasSizer() &&
        GetPropertyBool(kCreateInSitu) && !HasOwnClass())
        return code + wxT("\t") + GetVariableName() + wxT("->GetSizer()->SetSizeHints(") + GetVariableName() +
               wxT(");\n");
    if (!made || made->m_extras != wbLoaderMadeExtras::Pages || !GetPropertyBool(kCreateInSitu) || HasOwnClass())
        return code;
    // Each page with the label and selection of the page object it came in.
    const wxString book = GetVariableName();
    for (wbProxy* child : GetChildren())
    {
        if (!child->IsWindowElement())
            continue;
        // The kept wrapper is the page object's opening, then its tags.
        const wxString wrapper = child->GetPropertyString(wbPROP_KEPT_XRC_WRAPPER);
        const auto page =
            ForeignKeptTagTexts(wrapper.StartsWith(wxT("<object")) ? wrapper.AfterFirst(wxT('>')) : wxString());
        const wxString label = GenerateStringLiteral(child, ForeignKeptPlainText(ForeignKeptTagText(page, wxT("label"))));
        code += child->GeneratePlatformIf(false) + wxT("\t") + book + wxT("->AddPage(") + child->GetVariableName() +
                wxT(", ") + label +
                (ForeignKeptTagText(page, wxT("selected")) == wxT("1") ? wxString(wxT(", true")) : wxString()) +
                wxT(");\n") + child->GeneratePlatformEndif(false);
    }
    return code;
}

wxString wbForeignCtrlProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    if (GetPropertyString(wbPROP_CLASS) == wxT("wxListView") && wbIsKeptXRCImageListTag(tag))
        return wbKeptXRCListImagesCode(this, tag, variable);
    // A data view tree's image list, as the loader gives it.
    if (GetPropertyString(wbPROP_CLASS) == wxT("wxDataViewTreeCtrl") && tag->GetName() == wxT("imagelist"))
        return wbKeptXRCImageListTagCode(this, tag, variable + wxT("Kept"),
                                         wxT("\t") + variable + wxT("->AssignImageList(%s);\n"));
    if (GetPropertyString(wbPROP_CLASS) == wxT("wxBitmapToggleButton") && tag->GetName() == wxT("checked") &&
        GetPropertyBool(kCreateInSitu))
        return wbIsXRCTrue(tag->GetNodeContent().Strip(wxString::both)) ? wxT("\t") + variable + wxT("->SetValue(true);\n")
                                                                         : wxString();
    return wbPanelProxy::GenerateKeptXRCTagCode(tag, variable);
}

bool wbForeignCtrlProxy::IsAuiManagerObject(wbProxy* element)
{
    if (!wxDynamicCast(element, wbForeignCtrlProxy) || !element->GetPropertyBool(kCreateInSitu))
        return false;
    const wxString className = element->GetPropertyString(wbPROP_CLASS);
    if (className == wxT("wxAuiManager"))
        return element->GetParent() != nullptr;
    return className == wxT("wxAuiPaneInfo") && IsAuiManagerObject(element->GetParent());
}

wxString wbForeignCtrlProxy::GenerateAuiManagerCode(const wxString& variable)
{
    // The managed window is the one the object stands in; its manager goes
    // with it, as the loader's handler removes its managers when their
    // windows are destroyed. The manager is deleted once the destruction's
    // event has passed it: it handles that event first.
    wbProxy* managed = GetParentContainer(false);
    if (!managed)
        return wxString();
    const wxString window = managed->GetCreationVariableName();
    const wxString custom = wbUserCode(this, wxT("Custom styles"));
    const wxString style = custom.empty() ? wxString(wxT("wxAUI_MGR_DEFAULT")) : custom;
    wxString code = wxT("\t");
    if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += wxT("wxAuiManager* ");
    code += variable + wxT(" = new wxAuiManager(") + window + wxT(", ") + style + wxT(");\n");
    code += wxT("\t") + window + wxT("->Bind(wxEVT_DESTROY, [") + window + wxT(", ") + variable +
            wxT("](wxWindowDestroyEvent& event) {\n\t\tif (event.GetEventObject() == ") + window +
            wxT(")\n\t\t{\n\t\t\t") + variable + wxT("->UnInit();\n\t\t\twxTheApp->ScheduleForDestruction(") + variable +
            wxT(");\n\t\t}\n\t\tevent.Skip();\n\t});\n");
    return code;
}

wxString wbForeignCtrlProxy::GenerateAuiPaneCode()
{
    // The pane's window: the first window inside it, as the loader takes it.
    wbProxy* window = nullptr;
    for (wbProxy* child : GetChildren())
        if (child->IsWindowElement())
        {
            window = child;
            break;
        }
    if (!window)
        return wxString();
    const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    bool found = false;
    auto has = [&](const wxChar* tag) {
        ForeignKeptTagText(kept, tag, &found);
        return found;
    };
    wxString info = wxT("wxAuiPaneInfo().Name(") + GenerateStringLiteral(this, wbXRCObjectName(this), true) + wxT(")");
    // In the loader's order: a caption before whether it shows, then the
    // buttons and borders, docking, sizes, place and kind, the direction
    // last.
    if (has(wxT("caption")))
        info += wxT(".Caption(") + GenerateStringLiteral(this, ForeignKeptPlainText(ForeignKeptTagText(kept, wxT("caption")))) +
                wxT(")");
    static const struct
    {
        const wxChar* tag;
        const wxChar* call;
    } kSwitches[] = {
        {wxT("caption_visible"), wxT("CaptionVisible")}, {wxT("close_button"), wxT("CloseButton")},
        {wxT("minimize_button"), wxT("MinimizeButton")}, {wxT("maximize_button"), wxT("MaximizeButton")},
        {wxT("pin_button"), wxT("PinButton")},           {wxT("gripper"), wxT("Gripper")},
        {wxT("pane_border"), wxT("PaneBorder")},
    };
    static const struct
    {
        const wxChar* tag;
        const wxChar* call;
    } kDocking[] = {
        {wxT("top_dockable"), wxT("TopDockable")},     {wxT("bottom_dockable"), wxT("BottomDockable")},
        {wxT("left_dockable"), wxT("LeftDockable")},   {wxT("right_dockable"), wxT("RightDockable")},
        {wxT("dock_fixed"), wxT("DockFixed")},         {wxT("resizable"), wxT("Resizable")},
        {wxT("movable"), wxT("Movable")},              {wxT("floatable"), wxT("Floatable")},
    };
    auto flag = [&](const wxChar* tag, const wxChar* call) {
        if (has(tag))
            info += wxString(wxT(".")) + call + (wbIsXRCTrue(ForeignKeptTagText(kept, tag).Lower()) ? wxT("(true)")
                                                                                                   : wxT("(false)"));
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
        const wxArrayString pieces = wxSplit(ForeignKeptTagText(kept, size.first), wxT(','), 0);
        long width = 0, height = 0;
        if (pieces.size() == 2 && wbParseXRCLong(pieces[0].Strip(wxString::both), width) &&
            wbParseXRCLong(pieces[1].Strip(wxString::both), height))
            info += wxString::Format(wxT(".%s(wxSize(%ld, %ld))"), size.second, width, height);
    }
    for (const auto& number : {std::make_pair(wxT("row"), wxT("Row")), std::make_pair(wxT("layer"), wxT("Layer"))})
    {
        long value = 0;
        if (wbParseXRCLong(ForeignKeptTagText(kept, number.first), value))
            info += wxString::Format(wxT(".%s(%ld)"), number.second, value);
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
        if (wbParseXRCLong(ForeignKeptTagText(kept, wxT("direction")), direction))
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
    return window->GeneratePlatformIf(false) + wxT("\t") + m_parent->GetVariableName() + wxT("->AddPane(") +
           window->GetVariableName() + wxT(", ") + info + wxT(");\n") + window->GeneratePlatformEndif(false);
}

wxString wbForeignCtrlProxy::GenerateAuiManagerUpdateCode()
{
    const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    bool perspective = false;
    const wxString text = ForeignKeptTagText(kept, wxT("perspective"), &perspective);
    wxString code;
    // The perspective is the toolkit's own text, taken as the file has it.
    if (perspective)
        code += wxT("\t") + GetVariableName() + wxT("->LoadPerspective(") +
                GenerateStringLiteral(this, wbStringLiteral::PlainText(text), true) + wxT(");\n");
    return code + wxT("\t") + GetVariableName() + wxT("->Update();\n");
}

bool wbForeignCtrlProxy::IsAuiToolBar(wbProxy* element)
{
    return element && element->HasTrait(wbTRAIT_FOREIGN_CONTROL) &&
           element->GetPropertyString(wbPROP_CLASS) == wxT("wxAuiToolBar");
}

namespace
{
// The expression of a list item's colour as a design holds colours (see
// wbReadXRCColour): six hexadecimal digits or a system colour; empty for
// anything else.
wxString ListItemColourCode(const wxString& colour)
{
    unsigned long value = 0;
    if (colour.length() == 6 && colour.ToULong(&value, 16))
        return wxString::Format(wxT("wxColour(%lu, %lu, %lu)"), (value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
    if (wbIsToolkitName(colour, wxT("wxSYS_COLOUR_")))
        return wxT("wxSystemSettings::GetColour(") + colour + wxT(")");
    return wxString();
}

// The statements that give a list control's item its image as the loader
// gives it: an icon view's items take theirs from the normal image list
// ("image", an index, or "bitmap", a picture added to that list), the
// other views' from the small one ("image-small", "bitmap-small"). The
// loader makes the list for a picture when the control has none yet.
wxString ListItemImageCode(wbForeignCtrlProxy* item, bool icons)
{
    auto document = wbParseKeptXRCTags(item, wbPROP_KEPT_XRC_TAGS);
    const wxString index = icons ? wxT("image") : wxT("image-small");
    const wxString bitmap = icons ? wxT("bitmap") : wxT("bitmap-small");
    const wxXmlNode* picture = nullptr;
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
    {
        long number = 0;
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == index)
            return wbKeptXRCNumber(node, number) ? wxString::Format(wxT("\t\titem.SetImage(%ld);\n"), number)
                                                 : wxString();
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == bitmap && !picture)
            picture = node;
    }
    const wxString image = picture ? wbKeptXRCPictureCode(item, picture, wxT("wxART_LIST")) : wxString();
    if (image.empty())
        return wxString();
    const wxString list = item->GetParent()->GetVariableName();
    const wxString which = icons ? wxT("wxIMAGE_LIST_NORMAL") : wxT("wxIMAGE_LIST_SMALL");
    return wxT("\t\twxBitmap picture(") + image + wxT(");\n\t\twxImageList* images = ") + list +
           wxT("->GetImageList(") + which + wxT(");\n\t\tif (!images && picture.IsOk())\n\t\t{\n") +
           wxT("\t\t\timages = new wxImageList(picture.GetWidth(), picture.GetHeight());\n\t\t\t") + list +
           wxT("->AssignImageList(images, ") + which + wxT(");\n\t\t}\n\t\tif (images)\n") +
           wxT("\t\t\titem.SetImage(images->Add(picture));\n");
}
}  // namespace

wxString wbForeignCtrlProxy::GenerateLoaderItemCode(const wxString& className, int flags)
{
    // An AUI tool bar's separators, spaces and labels, with its own calls.
    if ((className == wxT("separator") || className == wxT("space") || className == wxT("label")) &&
        IsAuiToolBar(m_parent))
    {
        const wxString bar = wxT("\t") + m_parent->GetCreationVariableName();
        if (className == wxT("separator"))
            return bar + wxT("->AddSeparator();\n");
        const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
        long number = 0;
        if (className == wxT("label"))
        {
            // The loader's width is the label's own when the file gives none.
            if (!wbParseXRCLong(ForeignKeptTagText(kept, wxT("width")), number))
                number = -1;
            return bar + wxT("->AddLabel(") + GetIdNameCode(this, wxEmptyString, flags) + wxT(", ") +
                   GenerateStringLiteral(this, ForeignKeptPlainText(ForeignKeptTagText(kept, wxT("label")))) +
                   wxString::Format(wxT(", %ld);\n"), number);
        }
        if (wbParseXRCLong(ForeignKeptTagText(kept, wxT("width")), number))
            return bar + wxString::Format(wxT("->AddSpacer(%ld);\n"), number);
        if (!wbParseXRCLong(ForeignKeptTagText(kept, wxT("proportion")), number))
            number = 1;
        return bar + wxString::Format(wxT("->AddStretchSpacer(%ld);\n"), number);
    }
    const wxString holder = m_parent ? m_parent->GetPropertyString(wbPROP_CLASS) : wxString();
    if ((className == wxT("button") && holder == wxT("wxRibbonButtonBar")) ||
        (className == wxT("item") && holder == wxT("wxRibbonGallery")))
        return m_parent->GetPropertyBool(kCreateInSitu) ? GenerateRibbonItemCode(className, flags) : wxString();
    if (className == wxT("button") && m_parent && m_parent->GetPropertyString(wbPROP_CLASS) == wxT("wxInfoBar") &&
        m_parent->GetPropertyBool(kCreateInSitu))
    {
        const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
        bool hasLabel = false;
        const wxString label = ForeignKeptTagText(kept, wxT("label"), &hasLabel);
        // Without a label a stock button's own label shows.
        return wxT("\t") + m_parent->GetVariableName() + wxT("->AddButton(") +
               GetIdNameCode(this, wxEmptyString, flags) +
               (hasLabel ? wxT(", ") + GenerateStringLiteral(this, ForeignKeptPlainText(label)) : wxString()) +
               wxT(");\n");
    }
    // A list view held as a foreign window is one by its class.
    if ((className != wxT("listcol") && className != wxT("listitem")) || !m_parent ||
        (m_parent->GetBaseClassName() != wxT("wxListCtrl") && m_parent->GetBaseClassName() != wxT("wxListView") &&
         m_parent->GetPropertyString(wbPROP_CLASS) != wxT("wxListView")))
        return wxString();
    const bool column = className == wxT("listcol");
    // Only a report list has columns, and a virtual one has no items of its
    // own: the loader refuses those, and the toolkit asserts on them.
    auto has = [this](const wxChar* flag) { return m_parent->HasProperty(flag) && m_parent->GetPropertyBool(flag); };
    const bool report = has(wxT("wxLC_REPORT")) ||
                        !(has(wxT("wxLC_LIST")) || has(wxT("wxLC_ICON")) || has(wxT("wxLC_SMALL_ICON")));
    if (column ? !report : has(wxT("wxLC_VIRTUAL")))
        return wxString();
    const wxString list = m_parent->GetVariableName();
    const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    wxString settings;
    for (const auto& tag : kept)
    {
        long number = 0;
        if (tag.first == wxT("text"))
            settings += wxT("\t\titem.SetText(") + GenerateStringLiteral(this, ForeignKeptPlainText(tag.second)) +
                        wxT(");\n");
        else if (tag.first == wxT("align") && wbIsToolkitName(tag.second, wxT("wxLIST_FORMAT_")))
            settings += wxT("\t\titem.SetAlign(") + tag.second + wxT(");\n");
        else if (column && tag.first == wxT("width") && wbParseXRCLong(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetWidth(%ld);\n"), number);
        else if (!column && tag.first == wxT("col") && wbParseXRCLong(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetColumn(%ld);\n"), number);
        else if (!column && tag.first == wxT("data") && wbParseXRCLong(tag.second, number))
            settings += wxString::Format(wxT("\t\titem.SetData(%ld);\n"), number);
        else if (!column && tag.first == wxT("state") && wbIsToolkitName(tag.second, wxT("wxLIST_STATE_")))
            settings += wxT("\t\titem.SetState(") + tag.second + wxT(");\n");
        else if (!column && tag.first == wxT("textcolour") &&
                 !ListItemColourCode(wbReadXRCColour(tag.second)).empty())
            settings += wxT("\t\titem.SetTextColour(") + ListItemColourCode(wbReadXRCColour(tag.second)) +
                        wxT(");\n");
    }
    if (!column)
        settings += ListItemImageCode(this, has(wxT("wxLC_ICON")));
    // The item's "bg" and "font" are read as the background colour and the
    // font every window has.
    const wxString background = column ? wxString() : ListItemColourCode(GetPropertyString(wxT("Background colour")));
    if (!background.empty())
        settings += wxT("\t\titem.SetBackgroundColour(") + background + wxT(");\n");
    const wxString font = column ? wxString() : GetPropertyString(wxT("Font"));
    if (!font.empty())
        settings += wxT("\t\titem.SetFont(") + FontSpecToCppCode(font) + wxT(");\n");
    wxString code = wxT("\t{\n\t\twxListItem item;\n") + settings;
    if (column)
        code += wxT("\t\t") + list + wxT("->InsertColumn(") + list + wxT("->GetColumnCount(), item);\n");
    else
        code += wxT("\t\titem.SetId(") + list + wxT("->GetItemCount());\n\t\t") + list + wxT("->InsertItem(item);\n");
    return code + wxT("\t}\n");
}

wxString wbForeignCtrlProxy::KeptPictureCode(const wxString& tag)
{
    const auto document = wbParseKeptXRCMarkup(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    for (const wxXmlNode* node = document ? document->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == tag)
        {
            const wxString picture = wbKeptXRCPictureCode(this, node, wxT("wxART_OTHER"));
            if (!picture.empty())
                return picture;
        }
    return wxT("wxNullBitmap");
}

wxString wbForeignCtrlProxy::FirstGalleryPicture()
{
    for (wbProxy* item : m_parent->GetChildren())
    {
        auto* foreign = wxDynamicCast(item, wbForeignCtrlProxy);
        const wxString picture = foreign && foreign->GetPropertyString(wbPROP_CLASS) == wxT("item")
                                     ? foreign->KeptPictureCode(wxT("bitmap"))
                                     : wxString(wxT("wxNullBitmap"));
        if (picture != wxT("wxNullBitmap"))
            return picture;
    }
    return wxString();
}

wxString wbForeignCtrlProxy::GenerateRibbonItemCode(const wxString& className, int flags)
{
    const wxString holder = wxT("\t") + m_parent->GetVariableName();
    const wxString bitmap = KeptPictureCode(wxT("bitmap"));
    if (className == wxT("item"))
    {
        // A gallery takes no item without a picture, nor one whose picture
        // differs in size from its first item's: the toolkit asserts on
        // them. Stock art of one client comes in one size; another picture
        // is measured when the program runs.
        if (bitmap == wxT("wxNullBitmap"))
            return wxT("\t// A gallery item without a picture is left out.\n");
        const wxString first = FirstGalleryPicture();
        const wxString stock = wxT("wxArtProvider::GetBitmap(");
        if (first == bitmap || (first.StartsWith(stock) && bitmap.StartsWith(stock) &&
                                first.AfterFirst(wxT(',')) == bitmap.AfterFirst(wxT(','))))
            return holder + wxT("->Append(") + bitmap + wxT(", ") + GetIdNameCode(this, wxEmptyString, flags) +
                   wxT(");\n");
        return wxT("\t{\n\t\twxBitmap picture(") + bitmap + wxT(");\n") +
               wxT("\t\tif (picture.IsOk() && picture.GetSize() == wxBitmap(") + first + wxT(").GetSize())\n\t\t") +
               holder + wxT("->Append(picture, ") + GetIdNameCode(this, wxEmptyString, flags) + wxT(");\n\t}\n");
    }
    const wxString small = KeptPictureCode(wxT("small-bitmap"));
    // Nor a button without either picture.
    if (bitmap == wxT("wxNullBitmap") && small == wxT("wxNullBitmap"))
        return wxT("\t// A ribbon button without a picture is left out.\n");
    const auto kept = ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS));
    // The loader's yes is "1" alone; it makes no other kind.
    const wxString id = GetIdNameCode(this, wxEmptyString, flags);
    wxString code = holder + wxT("->AddButton(") + id + wxT(", ") +
                    GenerateStringLiteral(this, ForeignKeptPlainText(ForeignKeptTagText(kept, wxT("label")))) +
                    wxT(", ") + bitmap + wxT(", ") + small + wxT(", ") + KeptPictureCode(wxT("disabled-bitmap")) +
                    wxT(", ") + KeptPictureCode(wxT("small-disabled-bitmap")) + wxT(", ") +
                    (ForeignKeptTagText(kept, wxT("hybrid")) == wxT("1") ? wxT("wxRIBBON_BUTTON_HYBRID")
                                                                          : wxT("wxRIBBON_BUTTON_NORMAL")) +
                    wxT(", ") +
                    GenerateStringLiteral(this, ForeignKeptPlainText(ForeignKeptTagText(kept, wxT("help")))) +
                    wxT(");\n");
    if (ForeignKeptTagText(kept, wxT("disabled")) == wxT("1"))
        code += holder + wxT("->EnableButton(") + id + wxT(", false);\n");
    return code;
}

wxString wbForeignCtrlProxy::ToolkitHeaderOf(const wxString& className)
{
    return wbToolkitHeaderOf(className);
}

void wbForeignCtrlProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbPanelProxy::GetHeaderIncludes(includes);
    const wxString className = GetPropertyString(wbPROP_CLASS);
    const wxString header = ToolkitHeaderOf(className);
    if (!header.empty() && includes.Index(header, true) == wxNOT_FOUND)
        includes.Add(header);
    // The ribbon's art.
    const wbToolkitClass* made = wbFindLoaderMadeClass(className);
    if (made && made->m_extras == wbLoaderMadeExtras::Ribbon && includes.Index(wxT("wx/ribbon/art.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/ribbon/art.h"));
    // The pictures of a ribbon's page, panel, button or gallery item, and
    // one the constructor of a class the code makes takes, may be stock
    // ones.
    const wxString holder = m_parent ? m_parent->GetPropertyString(wbPROP_CLASS) : wxString();
    for (const auto& tag : ForeignKeptTagTexts(GetPropertyString(wbPROP_KEPT_XRC_TAGS)))
        if ((wbIsLoaderMadePictureTag(className, holder, tag.first) ||
             (made && GetPropertyBool(kCreateInSitu) &&
              wxString(made->m_arguments).Contains(wxT("{picture:") + tag.first + wxT("}")))) &&
            KeptPictureCode(tag.first).Contains(wxT("wxArtProvider")) &&
            includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
            includes.Add(wxT("wx/artprov.h"));
    // A banner the code makes may show a stock picture.
    if (made && made->m_extras == wbLoaderMadeExtras::BannerText && GetPropertyBool(kCreateInSitu) &&
        !ForeignKeptStockArt(GetPropertyString(wbPROP_KEPT_XRC_TAGS), wxT("bitmap")).empty() &&
        includes.Index(wxT("wx/artprov.h"), true) == wxNOT_FOUND)
        includes.Add(wxT("wx/artprov.h"));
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
    const wxString className = GetPropertyString(wbPROP_CLASS);
    if (wbFindLoaderMadeClass(className))
        return wbLoaderMadeClassHoldsWindows(className);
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
