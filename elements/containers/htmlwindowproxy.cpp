/*
 * Makes an HTML window part of a design: it is shown on the design surface, written as C++ and
 * XRC, and read back from XRC. Its page comes from two properties, an address and an HTML text. On
 * the design surface a change of either one passes through OnPropertyChanged to the live window,
 * the address by way of GetPageURL and LoadLivePage. In generated code GenerateCreationCode writes
 * at most one of them and looks at the address first. WriteXRCTags and ReadXRCTags mirror each
 * other, so a tag added to one needs its counterpart in the other.
 */
#include "elements/containers/htmlwindowproxy.h"

#include <wx/html/htmlwin.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "codegen/stringliteral.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/containers/panelfamily.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

// The macro lets the toolkit create the element from its class name, which is why the class needs
// a constructor without arguments.
wxIMPLEMENT_DYNAMIC_CLASS(wbHtmlWindowProxy, wbWindowProxy);

wbHtmlWindowProxy::wbHtmlWindowProxy()
{
    m_name = wxT("wxHtmlWindow");
}

void wbHtmlWindowProxy::DefineProperties(wbProxy* parent)
{
    // The two scrollbar styles carry the same group name, and only the automatic one starts
    // switched on. Text can be selected at first, as wxHW_NO_SELECTION starts off.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxHW_SCROLLBAR_NEVER"), wxHW_SCROLLBAR_NEVER, false, wxT("show-vertical-scrollbar"),
         "Never show a vertical scrollbar."},
        {wxT("wxHW_SCROLLBAR_AUTO"), wxHW_SCROLLBAR_AUTO, true, wxT("show-vertical-scrollbar"),
         "Show a vertical scrollbar if necessary."},
        {wxT("wxHW_NO_SELECTION"), wxHW_NO_SELECTION, false, wxT(""), "Don't allow the user to select text."},
    };
    // The names given to the two variants, "URL" and "HTML code", are the property names. The
    // methods below look the properties up by these literals, so a rename has to be carried
    // through all of them.
    DefineControlProperties(
        this, parent, {wxT("ID_HTMLWINDOW"), -1, wxT("wxHtmlWindow")},
        {{_("Specifies a URL to load."), wxVariant(wxString(), wxT("URL")), wxT("url")},
         {_("Specifies HTML text to load."), wxVariant(wxString(), wxT("HTML code")), wxT("multiline")}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0xdfe50000, 1);
    AddEventSourcesProperty();
    // The default size is given in pixels; a design in dialog units stores
    // it converted.
    wbProperties& properties = GetProperties();
    properties.SetPropertyLong(wbPROP_WIDTH, ConvertDialogUnitsX(200, false, parent));
    properties.SetPropertyLong(wbPROP_HEIGHT, ConvertDialogUnitsY(150, false, parent));
    properties.SetPropertyBool(wxT("wxSUNKEN_BORDER"), true);
}

wxString wbHtmlWindowProxy::GetPageURL(const wxString& text)
{
    // With an empty text the stored property is used, and that may be empty too, so a caller must
    // be ready for an empty result. For example, pages\a\b.htm becomes pages/a/b.htm.
    wxString address = text.empty() ? GetPropertyString(wxT("URL")) : text;
    address.Replace(wxT("\\"), wxT("/"));
    return address;
}

bool wbHtmlWindowProxy::IsLocalAddress(const wxString& address)
{
    // A scheme is letters, digits, "+", "-" or "." before the first colon;
    // one letter is a drive ("C:/pages").
    const int colon = address.Find(wxT(':'));
    // Without a colon the address is a plain path. In "C:/pages" the colon is at position 1, too
    // early for a scheme of two letters or more, so the address is local.
    if (colon == wxNOT_FOUND || colon < 2)
        return true;
    const wxString scheme = address.Left(size_t(colon)).Lower();
    // A character that no scheme may hold shows that the colon belongs to a path. In
    // "docs/part:2.htm" the text before the colon is "docs/part", and its slash makes the address
    // local.
    for (wxUniChar c : scheme)
        if (!(wxIsalnum(c) || c == wxT('+') || c == wxT('-') || c == wxT('.')))
            return true;
    // The scheme is in lower case by now, so "FILE:" matches as well. A scheme such as "http"
    // passes the character test and ends here as not local.
    return scheme == wxT("file") || scheme == wxT("memory");
}

void wbHtmlWindowProxy::LoadLivePage(const wxString& address)
{
    // The cast gives null when there is no live window and also when the window is of another
    // class, so one test covers both.
    auto* html = wxDynamicCast(m_liveWindow, wxHtmlWindow);
    if (!html || address.empty())
        return;
    if (!IsLocalAddress(address))
    {
        wxString shown = address;
        // The address becomes part of an HTML page, where "<" or "&" would be read as markup
        // unless escaped. A copy is escaped, since the parameter is const.
        EscapeMarkup(shown, false);
        // The address goes to Format as an argument and is not joined to the format string, so a
        // "%20" in it is not taken for a format item. A translation of the sentence must keep its
        // single "%s".
        html->SetPage(wxT("<html><body><p>") +
                      wxString::Format(_("The page %s is loaded when the program runs."),
                                       wxT("<i>") + shown + wxT("</i>")) +
                      wxT("</p></body></html>"));
        return;
    }
    // A page that cannot be read is the toolkit's affair; the design
    // surface does not interrupt the user with it.
    wxLogNull quiet;
    // The wxLogNull object silences log messages until the function returns, so it has to exist
    // before this call. The result of LoadPage is not used.
    html->LoadPage(address);
}

// Only builds the window and loads nothing into it. The parent window owns the new one and deletes
// it along with its other children.
wxWindow* wbHtmlWindowProxy::MakeLiveWindow(wxWindow* parent, bool)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The page comes with the properties, in their order: the page of the
    // address first, then the HTML code, which is what shows when both are
    // set.
    return new wxHtmlWindow(parent, wxID_ANY, GetPositionValue(true), GetSizeValue(true), style, wxT("htmlWindow"));
}

wbPropertyChange wbHtmlWindowProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base class is asked first, and its answer is final once it has applied or refused the
    // change. Otherwise a refused value could still reach the live page.
    wbPropertyChange answer = wbWindowProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    if (OnSizePropertyChanged(property, previous, interactive) == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    const wxString name = property->GetName();
    if (name == wxT("URL"))
    {
        // The address is taken from the display form of the value, not from the form in which it
        // is stored. Without a live window there is nothing to load, yet the change counts as
        // applied, because the property already holds the new value.
        if (m_liveWindow)
            LoadLivePage(GetPageURL(wbStringLiteral::GetDisplayString(property->GetValueAsString())));
        return wbCHANGE_APPLIED;
    }
    if (name == wxT("HTML code"))
    {
        const wxString page = property->GetValueAsString();
        auto* html = wxDynamicCast(m_liveWindow, wxHtmlWindow);
        // An empty text must not reach SetPage: when the properties are applied to a new window in
        // their order, it would wipe the page that "URL" has just loaded.
        if (html && !page.empty())
            html->SetPage(page);
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbHtmlWindowProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    // With the XRC flag the identifier is looked up by the object's XRC name; otherwise the
    // element's own identifier is written.
    const wxString identifier =
        (flags & wbGEN_XRC) ? GetXRCIdExpression(wbXRCObjectName(this)) : GetIdNameCode(this, wxEmptyString, flags);
    // The order is that of the wxHtmlWindow constructor: parent, identifier, position, size,
    // style.
    const wxString arguments = parent + wxT(", ") + identifier + wxT(", ") + wbGeneratePositionCode(this, parent) +
                               wxT(", ") + wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    const wxString url = GetPropertyString(wxT("URL"));
    const wxString address = url.empty() ? wxString() : GetPageURL(url);
    // Only one page call is written. With "URL" set to pages\a.htm and an HTML text set as well,
    // the code gets LoadPage with pages/a.htm and no SetPage. With both empty it gets neither.
    const wxString page = GetPropertyString(wxT("HTML code"));
    // The address is code's data, not the user's text: it is quoted and
    // escaped like every string, but never translated.
    if (!address.empty())
        code += wxT("\t") + variable + wxT("->LoadPage(") + GenerateStringLiteral(this, address, true) + wxT(");\n");
    else if (!page.empty())
        code += wxT("\t") + variable + wxT("->SetPage(") + GenerateStringLiteral(this, page) + wxT(");\n");
    // The pieces are joined in the order in which the generated statements run: the variable must
    // be created before the page, settings and sizer lines can use it.
    code += GenerateWindowSettingsCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    return code;
}

void wbHtmlWindowProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The macro and the event class must fit together, or the generated event table does not
    // compile: the two cell events use wxHtmlCellEvent, the link event wxHtmlLinkEvent.
    infos.AddHandlerInfo(wxEVT_HTML_CELL_CLICKED, wxT("wxEVT_COMMAND_HTML_CELL_CLICKED"),
                         wxT("EVT_HTML_CELL_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%CellClicked"),
                         _("This handler is called when a cell is clicked."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_CELL_HOVER, wxT("wxEVT_COMMAND_HTML_CELL_HOVER"),
                         wxT("EVT_HTML_CELL_HOVER( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"), wbDEFAULT_HANDLER_BODY,
                         wxT("On%IDNAME%CellHover"),
                         _("This handler is called when the user moves the mouse over a cell."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_LINK_CLICKED, wxT("wxEVT_COMMAND_HTML_LINK_CLICKED"),
                         wxT("EVT_HTML_LINK_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlLinkEvent"),
                         wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%LinkClicked"),
                         _("This handler is called when a link is clicked."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbHtmlWindowProxy::GetHeaderIncludes(wxArrayString& includes)
{
    // The class's header comes with the window element's, from the class's
    // record.
    wbWindowProxy::GetHeaderIncludes(includes);
}

void wbHtmlWindowProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbWindowProxy::GetTranslatablePropertyNames(names);
    // Goes with GenerateCreationCode, which writes the HTML text as a translatable string but the
    // address as a fixed one. "URL" is therefore not added here.
    names.Add(wxT("HTML code"));
}

wxString wbHtmlWindowProxy::GetDescription()
{
    wxString text = wxT("This wxHtmlWindow");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // Escaping comes last, so that the identifier put into the text is covered too.
    EscapeMarkup(text, true);
    return text;
}

int wbHtmlWindowProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    // Both tags are written when both properties are set; unlike the C++ code, no choice is made
    // here. The toolkit's loader makes it instead: it looks at "htmlcode" only when there is no
    // "url".
    tags.StringWhenSet(wxT("url"), tags.Display(wxT("URL")));
    tags.TextWhenSet(wxT("htmlcode"), tags.Display(wxT("HTML code")));
    return 0;
}

std::vector<wbElementKind> wbHtmlWindowProxy::GetCatalogueKinds()
{
    // wxTRANSLATE only marks the texts for the message catalogue and returns them unchanged, so
    // they still have to be translated where they are shown.
    return {
        wbElementKind(wbKIND_HTML_WINDOW, "Advanced", 60, "wxHtmlWindow")
            .MenuPlace(wbELEMENT_SUBMENU_ADVANCED, 60)
            .MenuHelp(wxTRANSLATE("Adds a wxHtmlWindow."))
            .ReadsXRC("wxHtmlWindow", &ReadXRCTags)
            .Description(wxTRANSLATE("Displays simple HTML.")),
    };
}

void wbHtmlWindowProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The tags common to controls are read first, then the page. A property is set only when its
    // tag is found, and otherwise keeps the value it has.
    importer.ReadControlBase(element, node);
    if (importer.FindParamNode(node, wxT("url")))
        // An address read from a file is a text, never a symbol or code.
        element->SetPropertyString(wxT("URL"), importer.GetParamValue(node, wxT("url")));
    if (importer.FindParamNode(node, wxT("htmlcode")))
        element->SetPropertyString(wxT("HTML code"), importer.GetText(node, wxT("htmlcode")));
}

wxString wbHtmlWindowProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    // The loader reads the borders as a length, in dialog units of the
    // window's parent when the file gives them so.
    wxString borders =
        tag->GetName() == wxT("borders") ? wbKeptXRCLengthCode(tag, variable + wxT("->GetParent()")) : wxString();
    // An empty length is read as 0, where the window starts with borders
    // of its own.
    if (tag->GetName() == wxT("borders") && tag->GetNodeContent().Strip(wxString::both).empty())
        borders = wxT("0");
    // Only a "borders" tag can have filled this text. With a blank tag and the variable m_page the
    // result is "m_page->SetBorders(0);". A tag that gave no length goes on to the base class.
    if (!borders.empty())
        return wxString::Format(wxT("\t%s->SetBorders(%s);\n"), variable, borders);
    return wbWindowProxy::GenerateKeptXRCTagCode(tag, variable);
}
