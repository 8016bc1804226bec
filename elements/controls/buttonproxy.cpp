/*
 * Models a push button in the designer: declares its properties, shows a real wxButton for them,
 * and turns them into C++ code and XRC tags. The properties set up by DefineProperties are the
 * shared state: MakeLiveWindow, GenerateCreationCode, WriteXRCTags and GetDescription read label,
 * default flag or style from them, and ReadXRCTags fills them from a resource. A button whose
 * parent is a standard button sizer takes its own path for the live identifier, the placement and
 * the generated sizer call.
 */
#include "elements/controls/buttonproxy.h"

#include <wx/button.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/layoutcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "codegen/keptxrccode.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbButtonProxy, wbControlProxy);

namespace
{
// The parent is judged by its trait, not by its class. An element without a parent gives false,
// because the null test comes first.
bool InStdDialogButtonSizer(wbProxy* element)
{
    return element->GetParent() && element->GetParent()->HasTrait(wbTRAIT_STD_BUTTON_SIZER);
}
}  // namespace

wbButtonProxy::wbButtonProxy()
{
    m_name = wxT("wxButton");
}

void wbButtonProxy::DefineProperties(wbProxy* parent)
{
    DefineControlProperties(this, parent, {wxT("ID_BUTTON"), -1, wxT("wxButton")},
                            {{_("The window label."), wxVariant(wxT("Button"), wbPROP_LABEL), wxT("multiline")},
                             {_("Make this button the default."), wxVariant(false, wbPROP_DEFAULT)}},
                            {wbCommonGroup::Validator, wbCommonGroup::Appearance}, TextButtonStyleFlags(), 0x50000);
}

wxWindow* wbButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    // A standard button sizer recognises its buttons by identifiers such as wxID_OK, so in such a
    // row the live button gets the stored numeric identifier whatever designHandlers says.
    // Elsewhere GetIdValue chooses according to designHandlers.
    int id = InStdDialogButtonSizer(this) ? int(GetPropertyLong(wbPROP_ID_VALUE)) : GetIdValue(designHandlers);
    auto* button = new wxButton(parent, id, label, GetPositionValue(true), GetSizeValue(true), style,
                                wxDefaultValidator, wxT("button"));
    // SetDefault changes the default item of the enclosing top-level window, so a button built
    // with design handlers must not call it.
    if (!designHandlers && GetPropertyBool(wbPROP_DEFAULT))
        button->SetDefault();
    return button;
}

void wbButtonProxy::PlaceLiveWindow()
{
    // A standard button row places its buttons itself, by their identifiers.
    if (!InStdDialogButtonSizer(this))
        wbControlProxy::PlaceLiveWindow();
}

// The base class sees the change first, and only wbCHANGE_GOES_ON lets the code below look at it.
// The default flag is accepted without touching the live button, and a property that matches no
// case is reported as not handled.
wbPropertyChange wbButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    if (name == wbPROP_LABEL)
    {
        // The label can change while there is no live window; the new text then simply waits in
        // the property until MakeLiveWindow reads it.
        if (m_liveWindow)
            m_liveWindow->SetLabel(wbStringLiteral::GetDisplayString(property->GetValueAsString()));
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_DEFAULT)
        return wbCHANGE_APPLIED;
    if (property->GetStyleGroup() == wbSTYLES_WINDOW_STYLE)
    {
        // The style is handed over in the wxButton constructor, so a new style needs a new window.
        // A change that is not interactive, or on an element not shown in the tree, is accepted
        // and leaves any existing window as it is.
        if (interactive && IsShownInTree())
            RecreateWindow(this);
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_NOT_HANDLED;
}

// The order of the statements matters in the generated program: the variable must be created
// before SetDefault, the window settings and the sizer call can use it. Without wbGEN_PLACEMENT in
// flags, no sizer call is written.
wxString wbButtonProxy::GenerateCreationCode(int flags)
{
    wxString parent = GetParentWindowCode();
    wxString variable = GetVariableName();
    wxString arguments = GenerateLabelledControlArguments(this, parent, flags);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    if (GetPropertyBool(wbPROP_DEFAULT))
        code += wxT("\t") + variable + wxT("->SetDefault();\n");
    code += GenerateWindowSettingsCode(variable);
    if (flags & wbGEN_PLACEMENT)
    {
        // A button named okButton in a row named buttonRow gives buttonRow->AddButton(okButton);
        // instead of the usual sizer code. InStdDialogButtonSizer has already found a parent, so
        // its name can be asked for here.
        if (InStdDialogButtonSizer(this))
            code += wxT("\t") + m_parent->GetVariableName() + wxT("->AddButton(") + variable + wxT(");\n");
        else
            code += GenerateAddToSizerCode();
    }
    code += GenerateAddControlCode(false, false);
    return code;
}

void wbButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_BUTTON, wxT("wxEVT_COMMAND_BUTTON_CLICKED"), wxT("EVT_BUTTON( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Click"), _("This handler is called when the user clicks on the button."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbButtonProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_LABEL);
}

// Builds one sentence from label, identifier, size and style. With wxBU_LEFT and wxBU_TOP set it
// says that the label will be left-aligned and top-aligned; with no alignment bits it says
// centred. Right is tested before left and top before bottom, so the first one wins if both are
// set.
wxString wbButtonProxy::GetDescription()
{
    wxString text = wxT("'") + wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL)) + wxT("'");
    AppendIdAndSizeDescription(this, text, wxT(","));
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    text += wxT(" and the label will be");
    if (style & wxBU_RIGHT)
        text += wxT(" right-aligned");
    else if (style & wxBU_LEFT)
        text += wxT(" left-aligned");
    else
        text += wxT(" centred");
    if (style & wxBU_TOP)
        text += wxT(" and top-aligned");
    else if (style & wxBU_BOTTOM)
        text += wxT(" and bottom-aligned");
    text += wxT(".");
    if (style & wxBU_EXACTFIT)
        text += wxT(" The button will be sized exactly around the text.");
    // Escaping comes last and covers the whole sentence, so special characters typed into the
    // label are covered too.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbButtonProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& label = wxEmptyString, "
            "const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0, "
            "const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, label, pos, size, style, "
            "validator)"));
}

int wbButtonProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Label(false);
    // The tag is written only for a default button; ReadXRCTags leaves the property alone when the
    // tag is missing, so the two agree.
    if (GetPropertyBool(wbPROP_DEFAULT))
        exporter.WriteIntTag(wxT("default"), 1, level);
    return 0;
}

std::vector<wbElementKind> wbButtonProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_BUTTON, "Buttons", 10, "wxButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxButton."))
            .ReadsXRC("wxButton", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+B")
            .Template("%PARENT%, %IDENTIFIER%, %Label%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays a text string, and can be pushed.")),
    };
}

// The label is set whether or not the node has one, while the default flag is touched only if its
// tag exists and otherwise keeps the value it had.
void wbButtonProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    if (importer.FindParamNode(node, wxT("default")))
        element->SetPropertyBool(wbPROP_DEFAULT, importer.GetBool(node, wxT("default")));
}

// The text must equal one of the four direction names, and it is the name from this list that goes
// into the code, not the text of the file. A bitmapposition tag holding wxTOP gives a
// SetBitmapPosition(wxTOP) call; other texts and other tags go to the base class.
wxString wbButtonProxy::GenerateKeptXRCTagCode(const wxXmlNode* tag, const wxString& variable)
{
    if (tag->GetName() == wxT("bitmapposition"))
    {
        const wxString direction = wbKeptXRCText(tag);
        for (const wxChar* name : {wxT("wxLEFT"), wxT("wxRIGHT"), wxT("wxTOP"), wxT("wxBOTTOM")})
            if (direction == name)
                return wxT("\t") + variable + wxT("->SetBitmapPosition(") + name + wxT(");\n");
    }
    return wbControlProxy::GenerateKeptXRCTagCode(tag, variable);
}
