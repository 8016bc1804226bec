#include "elements/controls/controlhelpers.h"

#include <wx/button.h>
#include <wx/intl.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stylecorrection.h"
#include "elements/window/controlproxy.h"
#include "elements/window/windowproxy.h"
#include "framework/project.h"
#include "model/genflags.h"
#include "model/property.h"
#include "model/propertynames.h"

void RecreateWindow(wbWindowProxy* element)
{
    element->DestroyLiveWindow();
    element->CreateLiveWindow(true);
    if (element->GetParent())
        element->GetParent()->OnChildRecreated(element);
}

wxString GenerateStyleCode(wbProxy* element)
{
    const wxString style = wbGenerateWindowStyle(element);
    return style.empty() ? wxString(wxT("0")) : style;
}

wxString GenerateLabelledControlArguments(wbProxy* element, const wxString& parentCode, int flags)
{
    wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    wxString id = wbIdentifierArgument(idName, flags);
    return parentCode + wxT(", ") + id + wxT(", ") +
           wbGenerateStringLiteral(element, element->GetPropertyString(wbPROP_LABEL)) + wxT(", ") +
           wbGeneratePositionCode(element, parentCode) + wxT(", ") + wbGenerateSizeCode(element, parentCode) + wxT(", ") +
           GenerateStyleCode(element);
}

wxString GenerateLabelledValueControlCode(wbControlProxy* element, int flags)
{
    const wxString parent = element->GetParentWindowCode();
    const wxString variable = element->GetVariableName();
    const wxString arguments = GenerateLabelledControlArguments(element, parent, flags);
    wxString code = element->GenerateCreationStatement(variable, element->GetPropertyString(wbPROP_CLASS), arguments,
                                                       nullptr, true);
    code += wxT("\t") + variable + wxT("->SetValue(") +
            (element->GetPropertyBool(wbPROP_INITIAL_VALUE) ? wxT("true") : wxT("false")) + wxT(");\n");
    code += element->GenerateCommonSettingsCode(variable, flags);
    return code;
}

wxString ResolveProjectFile(wbProxy* element, const wxString& name)
{
    wbProxy* root = element->GetRootProxy(false);
    pmProject* project = root ? root->GetProject() : nullptr;
    if (name.empty() || !project || IsAbsolutePathText(name))
        return name;
    return project->GetFullPath(name);
}

void AppendIdAndSizeDescription(wbProxy* element, wxString& text, const wxString& end)
{
    wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    long width = element->GetPropertyLong(wbPROP_WIDTH);
    long height = element->GetPropertyLong(wbPROP_HEIGHT);
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxT(" default height") + end : wxString::Format(wxT(" height=%ld"), height) + end;
}

namespace
{
// A plain call for each group: the compiler checks that every group has
// its adder, and no table of member pointers is indexed by a value.
void AddCommonGroup(wbWindowProxy* element, wbCommonGroup group)
{
    switch (group)
    {
    case wbCommonGroup::Validator:
        element->AddValidatorProperties();
        break;
    case wbCommonGroup::Appearance:
        element->AddAppearanceProperties();
        break;
    case wbCommonGroup::DataClass:
        element->AddDataClassProperties();
        break;
    case wbCommonGroup::Texture:
        element->AddTextureProperties();
        break;
    }
}
}  // namespace

void AddLeadingProperties(wbWindowProxy* element, const wbElementIdentity& identity,
                          const std::vector<wbOwnProperty>& own, std::initializer_list<wbCommonGroup> groups)
{
    element->AddIdentifierProperties(identity.idName, identity.idValue, identity.className,
                                     identity.baseClassName, 0xfff);
    wbProperties& properties = element->GetProperties();
    for (const wbOwnProperty& p : own)
    {
        wbProperty* property = properties.AddProperty(new wbProperty(p.help, p.value, p.editor));
        for (const wxString& choice : p.choices)
            property->AddChoice(choice);
    }
    element->DefineHelpProperties(true);
    for (wbCommonGroup group : groups)
        AddCommonGroup(element, group);
}

void AddStyleProperties(wbWindowProxy* element, const std::vector<wbStyleFlag>& flags, wxUint32 styleMask,
                        wxUint32 extraStyleMask)
{
    wbPropertyCategoryScope styles(wbCATEGORY_STYLES);
    const wxString group = wbSTYLES_WINDOW_STYLE;
    for (const wbStyleFlag& f : flags)
    {
        wbProperty* property = element->GetProperties().AddProperty(new wbProperty(
            wxGetTranslation(f.help), wxVariant(f.on, f.name), wxEmptyString, group, f.exclusive, int(f.bit)));
        if (*f.minVersion)
            property->SetMinVersion(f.minVersion);
        if (*f.maxVersion)
            property->SetMaxVersion(f.maxVersion);
    }
    element->AddWindowStyleProperties(styleMask, extraStyleMask);
}

void DefineControlProperties(wbWindowProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                             const std::vector<wbOwnProperty>& own, std::initializer_list<wbCommonGroup> groups,
                             const std::vector<wbStyleFlag>& flags, wxUint32 styleMask, wxUint32 extraStyleMask)
{
    AddLeadingProperties(element, identity, own, groups);
    AddStyleProperties(element, flags, styleMask, extraStyleMask);
    element->DefineLayoutProperties(parent);
    element->AddCustomArgumentsProperties();
}

std::vector<wbStyleFlag> TextButtonStyleFlags()
{
    return {
        {wxT("wxBU_LEFT"), wxBU_LEFT, false, wxT("button-alignment-horiz"), "Left-align the label."},
        {wxT("wxBU_RIGHT"), wxBU_RIGHT, false, wxT("button-alignment-horiz"), "Right-align the label."},
        {wxT("wxBU_TOP"), wxBU_TOP, false, wxT("button-alignment-vert"), "Top-align the label."},
        {wxT("wxBU_BOTTOM"), wxBU_BOTTOM, false, wxT("button-alignment-vert"), "Bottom-align the label."},
        {wxT("wxBU_EXACTFIT"), wxBU_EXACTFIT, false, wxT(""), "Make the button fit exactly around the text."},
        {wxT("wxNO_BORDER"), wxNO_BORDER, false, wxT(""), "Creates a flat button, on Windows and GTK+."},
    };
}

int PassPropertyChangeToWindowBase(wbControlProxy* element, wbProperty* property, const wxVariant& previous,
                                   bool interactive)
{
    int answer = element->wbControlProxy::OnPropertyChanged(property, previous, interactive);
    // A refused value has been put back already; the refusal goes to the
    // caller, so that no undo step is recorded for it.
    if (answer == 0 || answer == 2)
        return answer;
    if (element->OnSizePropertyChanged(property, previous, interactive) == 0)
        return 0;
    return -1;
}
