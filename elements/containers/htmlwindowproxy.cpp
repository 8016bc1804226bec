#include "elements/containers/htmlwindowproxy.h"

#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "elements/controls/controlhelpers.h"
#include "codegen/proxycodesupport.h"
#include "model/eventhandlers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbHtmlWindowProxy, wbWindowProxy);

namespace
{
const wxChar kDefaultHandlerBody[] =
    wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
const wxChar kHtmlHeader[] = wxT("wx/html/htmlwin.h");
}  // namespace

wbHtmlWindowProxy::wbHtmlWindowProxy()
{
    m_name = wxT("wxHtmlWindow");
}

void wbHtmlWindowProxy::DefineProperties(wbProxy* parent)
{
    AddIdentifierProperties(wxT("ID_HTMLWINDOW"), -1, wxT("wxHtmlWindow"), wxEmptyString, 0xfff);
    wbProperties& properties = GetProperties();
    properties.AddProperty(new wbProperty(_("Specifies a URL to load."), wxVariant(wxString(), wxT("URL")), wxT("url")));
    properties.AddProperty(
        new wbProperty(_("Specifies HTML text to load."), wxVariant(wxString(), wxT("HTML code")), wxT("multiline")));
    DefineHelpProperties(true);
    AddAppearanceProperties();
    AddValidatorProperties();
    {
        wbPropertyCategoryScope styles(wxT("Styles"));
        const wxString group = wxT("window-style");
        properties.AddProperty(new wbProperty(_("Never show a vertical scrollbar."),
                                              wxVariant(false, wxT("wxHW_SCROLLBAR_NEVER")), wxEmptyString, group,
                                              wxT("show-vertical-scrollbar"), wxHW_SCROLLBAR_NEVER));
        properties.AddProperty(new wbProperty(_("Show a vertical scrollbar if necessary."),
                                              wxVariant(true, wxT("wxHW_SCROLLBAR_AUTO")), wxEmptyString, group,
                                              wxT("show-vertical-scrollbar"), wxHW_SCROLLBAR_AUTO));
        properties.AddProperty(new wbProperty(_("Don't allow the user to select text."),
                                              wxVariant(false, wxT("wxHW_NO_SELECTION")), wxEmptyString, group,
                                              wxEmptyString, wxHW_NO_SELECTION));
        AddWindowStyleProperties(0xdfe50000, 1);
    }
    DefineLayoutProperties(parent);
    AddCustomArgumentsProperties();
    AddEventSourcesProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    properties.SetPropertyLong(wxT("Width"), ConvertDialogUnitsX(200, false, parent));
    properties.SetPropertyLong(wxT("Height"), ConvertDialogUnitsY(150, false, parent));
    properties.SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
}

wxString wbHtmlWindowProxy::GetPageURL(const wxString& text)
{
    wxString address = text.empty() ? GetPropertyString(wxT("URL")) : text;
    address.Replace(wxT("\\"), wxT("/"));
    return address;
}

bool wbHtmlWindowProxy::IsLocalAddress(const wxString& address)
{
    // A scheme is letters, digits, "+", "-" or "." before the first colon;
    // one letter is a drive ("C:/pages").
    const int colon = address.Find(wxT(':'));
    if (colon == wxNOT_FOUND || colon < 2)
        return true;
    const wxString scheme = address.Left(size_t(colon)).Lower();
    for (wxUniChar c : scheme)
        if (!(wxIsalnum(c) || c == wxT('+') || c == wxT('-') || c == wxT('.')))
            return true;
    return scheme == wxT("file") || scheme == wxT("memory");
}

void wbHtmlWindowProxy::LoadLivePage(const wxString& address)
{
    auto* html = wxDynamicCast(m_liveWindow, wxHtmlWindow);
    if (!html || address.empty())
        return;
    if (!IsLocalAddress(address))
    {
        wxString shown = address;
        EscapeMarkup(shown, false);
        html->SetPage(wxT("<html><body><p>") +
                      wxString::Format(_("The page %s is loaded when the program runs."),
                                       wxT("<i>") + shown + wxT("</i>")) +
                      wxT("</p></body></html>"));
        return;
    }
    // A page that cannot be read is the toolkit's affair; the design
    // surface does not interrupt the user with it.
    wxLogNull quiet;
    html->LoadPage(address);
}

bool wbHtmlWindowProxy::CreateLiveWindow(bool designHandlers)
{
    if (m_liveWindow)
        return true;
    wxWindow* parent = GetParentWindow(true);
    if (!parent)
        return false;
    long style = GetProperties().GetStyleValue(wxT("window-style"));
    wxSize size = GetSizeValue(true);
    wxPoint position = GetPositionValue(true);
    m_liveWindow = new wxHtmlWindow(parent, wxID_ANY, position, size, style, wxT("htmlWindow"));
    ApplyHiddenEnabled(designHandlers, m_liveWindow);
    AddLiveWindowToSizer();
    PushDesignHandler(designHandlers);
    // In property order: the page of the address first, then the HTML code,
    // which is what shows when both are set.
    ApplyAllProperties(false);
    return m_liveWindow != nullptr;
}

int wbHtmlWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    int answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 0 || answer == 2)
        return answer;
    if (OnSizePropertyChanged(property, previous, interactive) == 0)
        return 0;
    const wxString name = property->GetName();
    if (name == wxT("URL"))
    {
        if (m_liveWindow)
            LoadLivePage(GetPageURL(property->GetValueAsString()));
        return 0;
    }
    if (name == wxT("HTML code"))
    {
        const wxString page = property->GetValueAsString();
        auto* html = wxDynamicCast(m_liveWindow, wxHtmlWindow);
        if (html && !page.empty())
            html->SetPage(page);
        return 0;
    }
    return 1;
}

wxString wbHtmlWindowProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString identifier =
        (flags & wbGEN_XRC) ? GetXRCIdExpression(GetPropertyString(wxT("Id name"))) : wbGetIdNameCode(this, wxEmptyString, flags);
    const wxString arguments = parent + wxT(", ") + identifier + wxT(", ") + wbGeneratePositionCode(this, parent) +
                               wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wxT("Class")), arguments, nullptr, true);
    const wxString url = GetPropertyString(wxT("URL"));
    const wxString address = url.empty() ? wxString() : GetPageURL(url);
    const wxString page = GetPropertyString(wxT("HTML code"));
    // The address is code's data, not the user's text: it is quoted and
    // escaped like every string, but never translated.
    if (!address.empty())
        code += wxT("\t") + variable + wxT("->LoadPage(") + wbGenerateStringLiteral(this, address, true) + wxT(");\n");
    else if (!page.empty())
        code += wxT("\t") + variable + wxT("->SetPage(") + wbGenerateStringLiteral(this, page) + wxT(");\n");
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

void wbHtmlWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_HTML_CELL_CLICKED, wxT("wxEVT_COMMAND_HTML_CELL_CLICKED"),
                         wxT("EVT_HTML_CELL_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"),
                         kDefaultHandlerBody, wxT("On%IDNAME%CellClicked"),
                         _("This handler is called when a cell is clicked."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_CELL_HOVER, wxT("wxEVT_COMMAND_HTML_CELL_HOVER"),
                         wxT("EVT_HTML_CELL_HOVER( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"), kDefaultHandlerBody,
                         wxT("On%IDNAME%CellHover"),
                         _("This handler is called when the user moves the mouse over a cell."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_LINK_CLICKED, wxT("wxEVT_COMMAND_HTML_LINK_CLICKED"),
                         wxT("EVT_HTML_LINK_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlLinkEvent"),
                         kDefaultHandlerBody, wxT("On%IDNAME%LinkClicked"),
                         _("This handler is called when a link is clicked."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbHtmlWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    wbWindowProxy::GetHeaderIncludes(includes);
    if (includes.Index(kHtmlHeader, true) == wxNOT_FOUND)
        includes.Add(kHtmlHeader);
}

void wbHtmlWindowProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbWindowProxy::GetTranslatablePropertyNames(names);
    names.Add(wxT("HTML code"));
}

wxString wbHtmlWindowProxy::GetDescription()
{
    wxString text = wxT("This wxHtmlWindow");
    AppendIdAndSizeDescription(this, text, wxT("."));
    EscapeMarkup(text, true);
    return text;
}
