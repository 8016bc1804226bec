// The creation code that every window element writes from the same pieces:
// the "new" statement with custom arguments and two-step construction, the
// help text, tooltip and name statements, and the statement that adds a
// control to its tool bar.
#include "elements/window/windowproxy.h"

#include "codegen/elementcode.h"
#include "codegen/stylecorrection.h"
#include "elements/window/controlproxy.h"
#include "model/codevalues.h"
#include "model/modelservices.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"

namespace
{
wbProjectDesignSettings ProjectSettings(wbProxy* element)
{
    wbProjectDesignSettings settings;
    if (!element->GetProjectSettings(settings))
        settings = wbProjectDesignSettings();
    return settings;
}

// The C++ type a placeholder's value has.
wxString CppTypeOf(wbProperty* property)
{
    if (property->GetEditorKind() == wxT("stringlist"))
        return wxT("wxArrayString");
    return property->GetType();
}

// The pieces of a "|"-separated list: every piece before a bar counts,
// even an empty one; only the bar at the very end adds none.
wxArrayString SplitList(const wxString& value)
{
    wxArrayString pieces = wxSplit(value, wxT('|'), wxT('\0'));
    if (!pieces.empty() && pieces.back().empty())
        pieces.pop_back();
    return pieces;
}
}  // namespace

wxString wbControlProxy::GenerateStringArrayCode(const wxString& variable, const wxString& listValue)
{
    return GenerateStringListCode(this, variable, SplitList(listValue));
}

wxString wbWindowProxy::GenerateCreationStatement(const wxString& variable, const wxString& givenClassName,
                                                  const wxString& defaultArguments, wxArrayString* usedProperties,
                                                  bool allowTwoStep)
{
    // A resource's subclass that no header the code knows declares is made
    // as its base class.
    const wxString className = wbCodeClassForSubclass(this, givenClassName);
    wxString custom = wbUserCode(this, wxT("Custom arguments"));
    wxString ctorArguments = wbUserCode(this, wxT("Custom ctor arguments"));
    wxString preparation;

    auto expand = [&](wxString& text) {
        if (text.empty())
            return;
        wxString style = wbGenerateWindowStyle(this);
        if (style.empty())
            style = wxT("0");
        const wxString parent = GetParentWindowCode();
        text.Replace(wxT("%PARENT%"), parent);
        const wxString size = wbGenerateSizeCode(this, parent);
        const wxString position = wbGeneratePositionCode(this, parent);
        const wxString identifier = GetIdNameCode(this, GetPropertyString(wbPROP_ID_NAME));
        text.Replace(wxT("%IDENTIFIER%"), identifier);
        text.Replace(wxT("%ID%"), identifier);
        text.Replace(wxT("%SIZE%"), size);
        text.Replace(wxT("%POSITION%"), position);
        text.Replace(wxT("%STYLE%"), style);
        const wbProperties& properties = GetProperties();
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* property = properties.GetNth(i);
            const wxString placeholder = wxT("%") + property->GetName() + wxT("%");
            if (!text.Contains(placeholder))
                continue;
            const wxString valueCode =
                wbControlProxy::GeneratePropertyValueCode(this, property, CppTypeOf(property), preparation, false);
            text.Replace(placeholder, valueCode);
            if (usedProperties && usedProperties->Index(property->GetName(), true) == wxNOT_FOUND)
                usedProperties->Add(property->GetName());
        }
    };
    // Custom arguments are code the user wrote: they are expanded, never
    // escaped.
    expand(custom);
    expand(ctorArguments);

    const wxString arguments = custom.empty() ? defaultArguments : custom;
    wxString code = preparation + wxT("\t");
    if (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += className + wxT("* ");
    code += variable + wxT(" = new ") + className;
    if (allowTwoStep && ProjectSettings(this).m_twoStepConstruction)
    {
        if (!ctorArguments.empty())
            code += wxT("( ") + ctorArguments + wxT(" )");
        code += wxT(";\n\t") + variable + wxT("->Create( ") + arguments + wxT(" );\n");
    }
    else
    {
        code += wxT("( ") + arguments + wxT(" );\n");
    }
    return code;
}

wxString wbWindowProxy::GenerateSetNameCode(const wxString& variable)
{
    wxString name = GetPropertyString(wxT("Name"));
    if (name.empty() && ProjectSettings(this).m_idNameForName)
        name = GetPropertyString(wbPROP_ID_NAME);
    if (name.empty())
        return wxString();
    wxString code = wxT("\t");
    if (!variable.empty())
        code += variable + wxT("->");
    return code + wxT("SetName(") + GenerateStringLiteral(this, name, true) + wxT(");\n");
}

wxString wbWindowProxy::GenerateExtraStyleCode(const wxString& variable)
{
    const wxString extra = wbCodeStyleString(this, wbSTYLES_WINDOW_STYLE_EX, GetTargetWxVersion());
    if (extra.empty() || HasOwnClass())
        return wxString();
    // Added to those the window gives itself as it is made (an AUI tool
    // bar's idle events), as the loader adds them.
    return wxT("\t") + variable + wxT("->SetExtraStyle(") + variable + wxT("->GetExtraStyle() | ") + extra +
           wxT(");\n");
}

wxString wbWindowProxy::GenerateWindowSettingsCode(const wxString& variable)
{
    // Every window takes the extra styles its resource gives it.
    wxString code = GenerateExtraStyleCode(variable);
    code += GenerateHelpTextCode(false, false);
    code += GenerateFontColourCode(variable);
    code += GenerateHiddenEnabledCode(variable);
    return code;
}

wxString wbWindowProxy::GenerateCommonSettingsCode(const wxString& variable, int flags)
{
    wxString code = GenerateWindowSettingsCode(variable);
    if (flags & wbGEN_PLACEMENT)
        code += GenerateAddToSizerCode();
    code += GenerateAddControlCode(false, false);
    return code;
}

wxString wbWindowProxy::GenerateAddControlCode(bool genericNames, bool useThis)
{
    // A tool bar of the designer's, or an AUI tool bar read from XRC, which
    // the code makes as the loader does.
    if (!m_parent || (!m_parent->HasTrait(wbTRAIT_TOOL_BAR) && !m_parent->TakesAuiToolBarItems()))
        return wxString();
    wbProxy* container = GetParentContainer(false);
    wxString toolbar = container ? container->GetCreationVariableName() : wxString();
    wxString item = GetVariableName();
    if (genericNames)
    {
        item = wxT("item");
        toolbar = wxT("parent");
    }
    else if (useThis)
        item = wxT("this");
    const wxString help = GetPropertyString(wbPROP_HELP_TEXT);
    if (m_parent->HasTrait(wbTRAIT_AUI_TOOL_BAR) && !help.empty())
        return wxT("\t") + toolbar + wxT("->AddControl(") + item + wxT(", ") + GenerateStringLiteral(this, help, false) +
               wxT(");\n");
    return wxT("\t") + toolbar + wxT("->AddControl(") + item + wxT(");\n");
}

wxString wbWindowProxy::GenerateHelpTextCode(bool genericNames, bool useThis)
{
    wxString variable = GetVariableName();
    if (genericNames)
        variable = wxT("item");
    else if (useThis)
        variable = wxT("this");
    wxString code;
    const wxString help = GetPropertyString(wbPROP_HELP_TEXT);
    wxString tooltip = GetPropertyString(wbPROP_TOOLTIP_TEXT);
    if (!help.empty())
    {
        code += wxT("\t") + variable + wxT("->SetHelpText(") + GenerateStringLiteral(this, help, false) + wxT(");\n");
        if (tooltip.empty() && ProjectSettings(this).m_helpTextForTooltips &&
            GetPropertyString(wbPROP_HELP_WITHOUT_TOOLTIP) != wxT("1"))
            tooltip = help;
    }
    // A resource's empty tooltip is a tip without text, as the loader sets
    // it.
    const bool emptyTip = tooltip.empty() && GetPropertyString(wbPROP_EMPTY_TOOLTIP) == wxT("1");
    if (!tooltip.empty() || emptyTip)
    {
        wbProxy* guard = nullptr;
        for (wbProxy* p = this; p && !guard; p = p->GetParent())
            if (p->HasOwnClass() && p->IsContainer() && p->IsWindowElement())
                guard = p;
        const wxString call = variable + wxT("->SetToolTip(") +
                              (emptyTip ? wxString(wxT("wxEmptyString")) : GenerateStringLiteral(this, tooltip, false)) +
                              wxT(");\n");
        if (guard)
        {
            code += wxT("\tif (");
            if (guard != this)
                code += guard->GetPropertyString(wbPROP_CLASS) + wxT("::");
            code += wxT("ShowToolTips())\n\t\t") + call;
        }
        else
            code += wxT("\t") + call;
    }
    return code + GenerateSetNameCode(variable);
}
