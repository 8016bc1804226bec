/*
 * Keeps a static text consistent between the design surface, the generated C++ and XRC. The label
 * and "Wrapping width" are the two properties of its own, and each output reads them afresh from
 * the element. A width of -1 means no wrapping everywhere: no live Wrap call, no Wrap statement
 * and no wrap tag. Where there is a width, wrapping follows the label and comes before the text is
 * added to a sizer, both live and in generated code.
 */
#include "elements/controls/statictextproxy.h"

#include <wx/intl.h>
#include <wx/stattext.h>

#include "base/text/markup.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticTextProxy, wbControlProxy);

wbStaticTextProxy::wbStaticTextProxy()
{
    m_name = wxT("wxStaticText");
}

void wbStaticTextProxy::DefineProperties(wbProxy* parent)
{
    // The three alignment flags share a group and none is preset. wxALIGN_LEFT has the value 0 in
    // wxWidgets, so a text without an alignment flag is left-aligned anyway.
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxALIGN_LEFT"), wxALIGN_LEFT, false, wxT("alignment"), "Align the text to the left."},
        {wxT("wxALIGN_RIGHT"), wxALIGN_RIGHT, false, wxT("alignment"), "Align the text to the right."},
        {wxT("wxALIGN_CENTRE"), wxALIGN_CENTRE, false, wxT("alignment"), "Centre the text horizontally."},
        {wxT("wxST_NO_AUTORESIZE"), wxST_NO_AUTORESIZE, false, wxT(""),
         "By default, the control will adjust its size to exactly fit to the size of the text when SetLabel "
         "is called. If this style flag is given, the control will not change its size (this style is "
         "especially useful with controls which also have wxALIGN_RIGHT or CENTER style because otherwise "
         "they won't make sense any longer after a call to SetLabel)."},
    };
    // "Wrapping width" is looked up by this literal name in the live, code and XRC methods below,
    // so renaming it means changing them all. Its default of -1 switches wrapping off.
    DefineControlProperties(
        this, parent, {wxT("wxID_STATIC"), wxID_STATIC, wxT("wxStaticText"), wxT("wxStaticText")},
        {{_("The text label."), wxVariant(wxT("Static text"), wbPROP_LABEL), wxT("multiline")},
         {_("The wrapping width in pixels; specify -1 for no wrapping."), wxVariant(-1L, wxT("Wrapping width"))}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f250000);
}

void wbStaticTextProxy::WrapLiveText(wxWindow* window)
{
    // The cast gives null for a null window or one of another class, and the method then does
    // nothing, so callers need not check first.
    auto* text = wxDynamicCast(window, wxStaticText);
    long width = GetPropertyLong(wxT("Wrapping width"));
    if (!text || width == -1)
        return;
    // Only the x of the converted size is used; the height of -1 is there because the conversion
    // takes a whole size.
    text->Wrap(ConvertDialogUnitsSize(wxSize(int(width), -1), true).x);
}

wxWindow* wbStaticTextProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The property holds the label in its stored form; the live control needs the form that is
    // displayed. OnPropertyChanged makes the same conversion, so a new and an updated control show
    // the same text.
    wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* text = new wxStaticText(parent, GetIdValue(designHandlers), label, GetPositionValue(true),
                                  GetSizeValue(true), style, wxT("staticText"));
    // Before the text is placed: the sizer keeps the size it has then.
    WrapLiveText(text);
    return text;
}

wbPropertyChange wbStaticTextProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base sees the change first. Only when it answers wbCHANGE_GOES_ON are the
    // properties of this class looked at; any other answer is final.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    if (name == wbPROP_LABEL || name == wxT("Wrapping width"))
    {
        // Setting the label again undoes an earlier wrap.
        if (m_liveWindow)
        {
            // Wrap puts line breaks into the label itself, so the order matters. When the width
            // goes from 80 to -1, SetLabel brings back the unbroken text and WrapLiveText returns
            // at once; without the first call the old breaks would stay.
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)));
            WrapLiveText(m_liveWindow);
        }
        // Counts as applied even without a live window, since MakeLiveWindow reads both properties
        // when it creates one.
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

wxString wbStaticTextProxy::GenerateCreationCode(int flags)
{
    wxString parent = GetParentWindowCode();
    wxString variable = GetVariableName();
    wxString arguments = GenerateLabelledControlArguments(this, parent, flags);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    // Wrap measures the text in the control's current font, so its statement follows the font
    // code. It also precedes the sizer statement, so that the sizer meets the text at its wrapped
    // size.
    long wrap = GetPropertyLong(wxT("Wrapping width"));
    if (wrap != -1)
    {
        // A width of 150 gives Wrap(150) in pixels, or with dialog units Wrap(wxDLG_UNIT(parent,
        // wxSize(150, -1)).x), where the conversion happens when the program runs.
        if (UsesDialogUnitSpacing())
            code += wxString::Format(wxT("\t%s->Wrap(wxDLG_UNIT(%s, wxSize(%ld, -1)).x);\n"), variable, parent, wrap);
        else
            code += wxString::Format(wxT("\t%s->Wrap(%ld);\n"), variable, wrap);
    }
    code += GenerateHiddenEnabledCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbStaticTextProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbStaticTextProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // The base adds its names first; the label is appended to them.
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_LABEL);
}

wxString wbStaticTextProxy::GetDescription()
{
    wxString text = wxT("This wxStaticText");
    AppendIdAndSizeDescription(this, text, wxT("."));
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // Left is the fallback because wxALIGN_LEFT has no bit to test. wxALIGN_CENTRE combines a
    // horizontal and a vertical bit, so either of them reads as centred.
    if (style & wxALIGN_RIGHT)
        text += wxT(" The text will be right-aligned.");
    else if (style & wxALIGN_CENTRE)
        text += wxT(" The text will be centred.");
    else
        text += wxT(" The text will be left-aligned.");
    if (style & wxST_NO_AUTORESIZE)
        text += wxT(" The control will retain its original size whenever SetLabel is called.");
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStaticTextProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxString& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0):%BASECLASS%(parent, id, label, "
            "pos, size, style)"));
}

int wbStaticTextProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter(exporter, this, level).Label(true);
    const long wrap = GetPropertyLong(wxT("Wrapping width"));
    // The tag is left out for -1. ReadXRCTags takes a missing tag to mean that the property keeps
    // its value, so an unwrapped text comes back unwrapped.
    if (wrap != -1)
        exporter.WriteLengthTag(wxT("wrap"), wrap, UsesDialogUnitSpacing(), level);
    return 0;
}

std::vector<wbElementKind> wbStaticTextProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_STATIC_TEXT, "Static", 10, "wxStaticText")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxStaticText."))
            .ReadsXRC("wxStaticText", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+A")
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays one or more lines of read-only text."))
            .Parent(wbPARENT_AUI_ALTERNATIVE, "wbAuiToolBarLabelProxy"),
    };
}

void wbStaticTextProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // Set only when the tag exists, so the default from DefineProperties survives otherwise. The
    // -1 passed to GetLength is the same "no wrapping" value.
    if (importer.FindParamNode(node, wxT("wrap")))
        element->SetPropertyLong(wxT("Wrapping width"), importer.Units().GetLength(node, wxT("wrap"), -1));
}
