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
           GenerateStringLiteral(element, element->GetPropertyString(wbPROP_LABEL)) + wxT(", ") +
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
wbProperty* AddOwnProperty(wbProperties& properties, const wbOwnProperty& p)
{
    wbProperty* property = properties.AddProperty(new wbProperty(p.help, p.value, p.editor));
    for (const wxString& choice : p.choices)
        property->AddChoice(choice);
    return property;
}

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
    case wbCommonGroup::EventSources:
        element->AddEventSourcesProperty();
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
        AddOwnProperty(properties, p);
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

namespace
{
// The help texts that name the window.
struct TopLevelTexts
{
    const char* caption;
    const char* centre;
    const char* icon;
    const char* fitToContent;
    const char* x;
    const char* y;
    const char* width;
    const char* height;
};

const TopLevelTexts kDialogTexts = {
    wxTRANSLATE("The dialog caption."),
    wxTRANSLATE("Check to centre the dialog."),
    wxTRANSLATE("The dialog icon. On Windows, this should contain 16x16 and/or 32x32 icons."),
    wxTRANSLATE("If true, the dialog will fit to its contents, otherwise it will use the specified dialog size."),
    wxTRANSLATE("The dialog x position. Set this to -1 to use the default position."),
    wxTRANSLATE("The dialog y position. Set this to -1 to use the default position."),
    wxTRANSLATE("The dialog width. Set this to -1 to use the default width."),
    wxTRANSLATE("The dialog height. Set this to -1 to use the default height."),
};

const TopLevelTexts kFrameTexts = {
    wxTRANSLATE("The frame caption."),
    wxTRANSLATE("Check to centre the frame."),
    wxTRANSLATE("The frame icon. On Windows, this should contain 16x16 and/or 32x32 icons."),
    wxTRANSLATE("If true, the frame will fit to its contents, otherwise it will use the specified frame size."),
    wxTRANSLATE("The frame x position. Set this to -1 to use the default position."),
    wxTRANSLATE("The frame y position. Set this to -1 to use the default position."),
    wxTRANSLATE("The frame width. Set this to -1 to use the default width."),
    wxTRANSLATE("The frame height. Set this to -1 to use the default height."),
};
}  // namespace

void DefineTopLevelProperties(wbWindowProxy* element, wbProxy* parent, const wbTopLevelDefinition& definition)
{
    const TopLevelTexts& texts = definition.noun == wbTopLevelDefinition::Noun::Frame ? kFrameTexts : kDialogTexts;
    wbProperties& properties = element->GetProperties();
    auto add = [&](const char* help, const wxVariant& value, const wxString& editor = wxEmptyString) {
        return properties.AddProperty(new wbProperty(wxGetTranslation(help), value, editor));
    };
    add(wxTRANSLATE("The window identifier name. Event handler function names are generated from this, so make the "
                    "name unique."),
        wxVariant(definition.idName, wbPROP_ID_NAME), wxT("identifier"));
    add(wxTRANSLATE("The window identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    {
        wbPropertyCategoryScope scope(wbCATEGORY_CLASS);
        add(definition.classHelp ? definition.classHelp : wxTRANSLATE("The window class name."),
            wxVariant(definition.className, wbPROP_CLASS))
            ->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_CLASS);
        AddOwnProperty(properties, definition.baseClass)->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_BASE_CLASS);
        for (const wbOwnProperty& p : definition.classProperties)
            AddOwnProperty(properties, p);
        element->AddClassFileProperties(definition.fileStem);
    }
    add(texts.caption, wxVariant(wxT("Dialog"), wbPROP_TITLE), wxT("multiline"));
    for (const wbOwnProperty& p : definition.afterCaption)
        AddOwnProperty(properties, p);
    add(texts.centre, wxVariant(true, wxT("Centre")));
    add(texts.icon, wxVariant(wxString(), wbPROP_ICON), wxT("image"));
    add(wxTRANSLATE("Check to use dialog units (based on the default font) for size and position values."),
        wxVariant(false, wbPROP_DIALOG_UNITS));
    for (const wbOwnProperty& p : definition.afterDialogUnits)
        AddOwnProperty(properties, p);

    element->DefineHelpProperties(true);
    bool eventSourcesListed = false;
    for (wbCommonGroup group : definition.groups)
    {
        AddCommonGroup(element, group);
        eventSourcesListed = eventSourcesListed || group == wbCommonGroup::EventSources;
    }
    if (definition.styles)
        definition.styles();
    if (definition.sized)
    {
        {
            wbPropertyCategoryScope scope(wbCATEGORY_SIZER);
            add(texts.fitToContent, wxVariant(definition.fitToContent, wbPROP_FIT_TO_CONTENT));
        }
        wbPropertyCategoryScope scope(wbCATEGORY_SIZE);
        add(texts.x, wxVariant(-1L, wbPROP_X));
        add(texts.y, wxVariant(-1L, wbPROP_Y));
        // The default size is given in pixels; a design in dialog units
        // stores it converted.
        add(texts.width, wxVariant(long(element->ConvertDialogUnitsX(400, false, parent)), wbPROP_WIDTH));
        add(texts.height, wxVariant(long(element->ConvertDialogUnitsY(300, false, parent)), wbPROP_HEIGHT));
    }
    if (definition.auiManager)
        element->DefineAuiManagerProperty();
    if (!eventSourcesListed)
        element->AddEventSourcesProperty();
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

wbPropertyChange PassPropertyChangeToWindowBase(wbControlProxy* element, wbProperty* property, const wxVariant& previous,
                                   bool interactive)
{
    wbPropertyChange answer = element->wbControlProxy::OnPropertyChanged(property, previous, interactive);
    // A refused value has been put back already; the refusal goes to the
    // caller, so that no undo step is recorded for it.
    if (answer == wbCHANGE_APPLIED || answer == wbCHANGE_REFUSED)
        return answer;
    if (element->OnSizePropertyChanged(property, previous, interactive) == wbCHANGE_APPLIED)
        return wbCHANGE_APPLIED;
    return wbCHANGE_GOES_ON;
}
