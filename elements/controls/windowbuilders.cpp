/*
 * Fills a window element's property table and turns the stored values into lines of C++ source.
 * The Add functions define properties under fixed names, and the Generate functions look values up
 * by name again, so a renamed property has to be changed on both sides. Style flags also carry a
 * bit and a group name, and the group is what GenerateStyleCode asks for.
 * GenerateCreationStatement writes the construction of the window, while the help text, name and
 * toolbar functions give statements that need the window to exist already. RecreateWindow works on
 * the live window instead of on text.
 */
#include "elements/controls/windowbuilders.h"

#include <wx/intl.h>
#include <wx/window.h>

#include "codegen/layoutcode.h"
#include "elements/window/windowproxy.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/property.h"

namespace wbWindowBuilders
{
namespace
{
// Appends a definition, replacing one of the same name but keeping its value.
wbProperty* Define(wbWindowProxy* element, const wxString& help, const wxVariant& value,
                   const wxString& editor = wxEmptyString, const wxString& group = wxEmptyString,
                   const wxString& exclusive = wxEmptyString, long bit = 0)
{
    // The new property is handed to the element's table and not deleted here. Callers use the
    // returned pointer to add what the constructor doesn't take, such as choices and version
    // limits. The bit is stored as an int, so wxVSCROLL, 0x80000000, becomes a negative number
    // with the same bit pattern.
    return element->GetProperties().AddProperty(
        new wbProperty(help, value, editor, group, exclusive, int(bit)));
}

// Makes a yes/no property named after the style constant. The name is carried by the variant, as
// for the other properties here. Styles that are alternatives, such as the borders, share one
// exclusive name; independent ones pass an empty string.
wbProperty* Flag(wbWindowProxy* element, const wxChar* name, long bit, const wxString& group,
                 const wxString& exclusive, bool value, const wxString& help)
{
    return Define(element, help, wxVariant(value, name), wxEmptyString, group, exclusive, bit);
}
}  // namespace

// The bits of flags act independently, and the properties come in the order written here, whatever
// the combination. With wbID_NAME | wbID_CLASS, 0x5, only "Id name" and "Class" are added, and
// idValue and baseClassName go unused.
void AddIdentifierProperties(wbWindowProxy* element, const wxString& idName, long idValue,
                             const wxString& className, const wxString& baseClassName, int flags)
{
    // Without a base class name, Class and Base class start out equal, which means that no class
    // is derived until the user changes one of them.
    const wxString base = baseClassName.empty() ? className : baseClassName;
    if (flags & wbID_NAME)
        element->AddProperty(_("The window identifier name. Event handler function names are generated "
                               "from this, so make the name unique."),
                             wxVariant(idName, wxT("Id name")), wxT("identifier"));
    if (flags & wbID_VALUE)
        element->AddProperty(_("The window identifier value."), wxVariant(idValue, wxT("Id value")));
    if (flags & wbID_WINDOW_NAME)
        element->AddProperty(_("The window name, as accessed with SetName() and GetName(). This is not used "
                               "by wxWidgets, but can be convenient for identifying windows during "
                               "debugging, for example."),
                             wxVariant(wxString(), wxT("Name")));
    {
        // The block ends the category scope before the member variable property is added, so that
        // one stays out of the Class category.
        wbPropertyCategoryScope scope(wxT("Class"));
        if (flags & wbID_CLASS)
            element->AddProperty(_("The window class name - you may have a custom class you wish to use. If "
                                   "'Class' is different from 'Base class', a new class will be generated. To "
                                   "suppress this, check 'External implementation'."),
                                 wxVariant(className, wxT("Class")));
        if (flags & wbID_BASE_CLASS)
            element->AddProperty(_("The window base class name. If you are not deriving a class, it is "
                                   "usually the same as the Class."),
                                 wxVariant(base, wxT("Base class")));
        // wbID_EXTERNAL_BY_DEFAULT sets only the starting value and does nothing without
        // wbID_EXTERNAL_IMPLEMENTATION. 0x40 alone starts unchecked, 0xC0 starts checked, and so
        // does wbID_ALL, since 0xfff contains both bits.
        if (flags & wbID_EXTERNAL_IMPLEMENTATION)
            element->AddProperty(
                _("If the Class property is different from the Base class property, Formwrighter will derive "
                  "a separate class. Check this property if you do not want Formwrighter to generate the "
                  "declaration and implementation for this class, or clear it if you want Formwrighter to "
                  "generate a derived class."),
                wxVariant(bool(flags & wbID_EXTERNAL_BY_DEFAULT), wxT("External implementation")));
        if (flags & wbID_SEPARATE_FILES)
            element->AddSeparateFilesProperties();
    }
    if (flags & wbID_MEMBER_VARIABLE)
        element->AddProperty(_("The member variable name, such as m_theControl. Leave blank if you don't need "
                               "a member variable for this control."),
                             wxVariant(wxString(), wxT("Member variable name")));
}

// The masks choose which styles are offered, not which are switched on; the starting value is the
// bool given to Flag. A mask of 0x48000000 adds wxSUNKEN_BORDER, off, and wxHSCROLL, on. With both
// masks zero, "Custom styles" is still added.
void AddWindowStyleProperties(wbWindowProxy* element, unsigned long mask, unsigned long extra)
{
    // GenerateStyleCode asks for the group by this very string, so a flag defined under another
    // group name would be missing from the generated style.
    const wxString style = wxT("window-style");
    const wxString border = wxT("window-border-style");
    if (mask & 0x200000)
        Flag(element, wxT("wxNO_BORDER"), wxNO_BORDER, style, border, false, _("Displays no border."));
    if (mask & 0x2000000)
        Flag(element, wxT("wxSIMPLE_BORDER"), wxSIMPLE_BORDER, style, border, false,
             _("Displays a thin border around the window. wxBORDER is the old name for this style."));
    // wxWidgets gives the double and the theme border the same value, so one mask bit offers both
    // names and a caller can't ask for just one of them.
    if (mask & 0x10000000)
    {
        Flag(element, wxT("wxDOUBLE_BORDER"), wxBORDER_DOUBLE, style, border, false,
             _("Displays a double border. Windows only."));
        Flag(element, wxT("wxBORDER_THEME"), wxBORDER_THEME, style, border, false,
             _("Displays a border consistent with the current platform and theme."));
    }
    if (mask & 0x8000000)
        Flag(element, wxT("wxSUNKEN_BORDER"), wxSUNKEN_BORDER, style, border, false, _("Displays a sunken border."));
    if (mask & 0x4000000)
        Flag(element, wxT("wxRAISED_BORDER"), wxRAISED_BORDER, style, border, false, _("Displays a raised border."));
    if (mask & 0x1000000)
        Flag(element, wxT("wxSTATIC_BORDER"), wxSTATIC_BORDER, style, border, false,
             _("Displays a border suitable for a static control. Windows only."));
    if (mask & 0x40000)
        Flag(element, wxT("wxWANTS_CHARS"), wxWANTS_CHARS, style, wxEmptyString, false,
             _("Use this to indicate that the window wants to get all char events - even for keys like TAB or "
               "ENTER which are usually used for dialog navigation and which wouldn't be generated without "
               "this style."));
    // One mask bit adds both halves of the pair, and the version limits divide them without
    // overlap: the first up to 2.5.0, the second from 2.5.1. The first has bit 0 because wxWidgets
    // defines that style as 0, so the name appears in code without changing the style value.
    if (mask & 0x10000)
    {
        wbProperty* no = Flag(element, wxT("wxNO_FULL_REPAINT_ON_RESIZE"), 0, style, wxT("full-repaint-on-resize"),
                              false,
                              _("Disables repainting the window completely when its size is changed - you will "
                                "have to repaint the new window area manually if you use this style. Currently "
                                "only has an effect for Windows, and for version of wxWidgets before 2.5.1."));
        // The limits are set on the returned property, since Flag has no parameter for them.
        no->m_maxVersion = wxT("2.5.0");
        wbProperty* full = Flag(
            element, wxT("wxFULL_REPAINT_ON_RESIZE"), wxFULL_REPAINT_ON_RESIZE, style, wxT("full-repaint-on-resize"),
            false,
            _("New in 2.5.1. Use this style to force a complete redraw of the window whenever it is resized "
              "instead of redrawing just the part of the window affected by resizing. Note that this was the "
              "behaviour by default before 2.5.1 release and that if you experience redraw problems with the "
              "code which previously used to work you may want to try this."));
        full->m_minVersion = wxT("2.5.1");
    }
    if (mask & 0x400000)
        Flag(element, wxT("wxCLIP_CHILDREN"), wxCLIP_CHILDREN, style, wxEmptyString, false,
             _("Use this style to eliminate flicker caused by the background being repainted, then children "
               "being painted over them. Windows only."));
    // The two scrollbar styles are the ones here that start switched on, so an element that passes
    // these mask bits gets scrollbars unless the user clears them.
    if (mask & 0x40000000)
        Flag(element, wxT("wxHSCROLL"), wxHSCROLL, style, wxEmptyString, true,
             _("Specify whether a horizontal scrollbar is to be shown."));
    // wxVSCROLL uses the highest of 32 bits and doesn't fit a positive 32-bit long, so the
    // conversion to Flag's parameter type is spelled out.
    if (mask & 0x80000000)
        Flag(element, wxT("wxVSCROLL"), long(wxVSCROLL), style, wxEmptyString, true,
             _("Specify whether a vertical scrollbar is to be shown."));
    if (mask & 0x80000)
        Flag(element, wxT("wxTAB_TRAVERSAL"), wxTAB_TRAVERSAL, style, wxEmptyString, false,
             _("Adds automatic tab traversal to the window."));
    if (mask & 0x800000)
        Flag(element, wxT("wxALWAYS_SHOW_SB"), wxALWAYS_SHOW_SB, style, wxEmptyString, false,
             _("If a window has scrollbars, disable them instead of hiding them when they are not needed (i.e. "
               "when the size of the window is big enough to not require the scrollbars to navigate it). This "
               "style is currently implemented for wxMSW, wxGTK and wxUniversal and does nothing on the other "
               "platforms."));
    // Extra styles get a group of their own because wxWidgets takes them through SetExtraStyle.
    // Put in "window-style", they would be mixed into the style argument, where the same bits mean
    // other things.
    const wxString ex = wxT("window-style-ex");
    if (extra & 1)
        Flag(element, wxT("wxWS_EX_VALIDATE_RECURSIVELY"), wxWS_EX_VALIDATE_RECURSIVELY, ex, wxEmptyString, false,
             _("Specifies recursive validation."));
    if (extra & 2)
        Flag(element, wxT("wxWS_EX_BLOCK_EVENTS"), wxWS_EX_BLOCK_EVENTS, ex, wxEmptyString, false,
             _("wxCommandEvents and the objects of the derived classes are forwarded to the parent window and "
               "so on recursively by default. Using this flag for the given window allows to block this "
               "propagation at this window, i.e. prevent the events from being propagated further upwards. "
               "Dialogs have this flag on by default."));
    if (extra & 4)
        Flag(element, wxT("wxWS_EX_TRANSIENT"), wxWS_EX_TRANSIENT, ex, wxEmptyString, false,
             _("Don't use this window as an implicit parent for the other windows: this must be used with "
               "transient windows as otherwise there is the risk of creating a dialog/frame with this window "
               "as a parent which would lead to a crash if the parent is destroyed before the child."));
    // This is plain text with no bit or group, for style names that have no flag of their own, and
    // it doesn't depend on the masks.
    Define(element, _("Custom window styles separated by pipes, e.g. STYLE1|STYLE2."),
           wxVariant(wxString(), wxT("Custom styles")));
}

void AddAppearanceProperties(wbWindowProxy* element)
{
    Define(element, _("Specify the background colour of a window."), wxVariant(wxString(), wxT("Background colour")),
           wxT("colour"));
    Define(element, _("Specify the foreground colour of a window."), wxVariant(wxString(), wxT("Foreground colour")),
           wxT("colour"));
    Define(element,
           _("Specify the font properties of a window separated by commas: [System Font:] Point Size, Family, "
             "Style, Weight, Underlined, Facename. Clear this string to specify the default font; for each font "
             "property specify 'default' to base that property on the value of wxNORMAL_FONT (or the specified "
             "system font). You can prefix the point size with an asterisk (*) to specify a relative font size, "
             "to be multiplied by the system font size. Double-click to show a font selector.<p>For "
             "example:<p>12,wxSWISS,wxITALIC,wxBOLD,false,default<br>wxSYS_DEFAULT_GUI_FONT:*1.2,default,default,"
             "wxBOLD,false,default"),
           wxVariant(wxString(), wxT("Font")), wxT("font"));
    Define(element, _("Specify whether the control is initially invisible."), wxVariant(false, wxT("Hidden")));
    Define(element, _("Specify whether the control is initially enabled."), wxVariant(true, wxT("Enabled")));
    // The element defines its platform property itself, and it comes after the properties above.
    element->DefinePlatformProperty();
}

void AddTextureProperties(wbWindowProxy* element)
{
    Define(element, _("Supply an image for showing a texture on the window background."),
           wxVariant(wxString(), wxT("Texture")), wxT("image"));
    wbProperty* style = Define(element, _("Specify the texture style."), wxVariant(wxT("Tiled"), wxT("Texture style")),
                               wxT("choice"));
    // The choice list starts empty, so the default "Tiled" must be listed as well, spelled exactly
    // like the value above.
    style->m_choices.Add(wxT("Tiled"));
    style->m_choices.Add(wxT("Centred"));
}

void AddValidatorProperties(wbWindowProxy* element)
{
    {
        // The block closes this category scope before AddDataClassProperties opens its own one of
        // the same name, so the two don't nest.
        wbPropertyCategoryScope scope(wxT("Data Transfer"));
        Define(element, _("Specify a data variable to validate."), wxVariant(wxString(), wxT("Data variable")),
               wxT("variable"));
        wbProperty* validator = Define(element, _("Specify a validator to use with the variable you have chosen."),
                                       wxVariant(wxString(), wxT("Data validator")), wxT("editablechoice"));
        // %VARIABLE% is stored as it stands, as a placeholder for the data variable. For m_name
        // the first choice reads wxGenericValidator(& m_name). The list is editable, so the value
        // may also be something that isn't offered here.
        validator->m_choices.Add(wxT("wxGenericValidator(& %VARIABLE%)"));
        validator->m_choices.Add(wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"));
    }
    AddDataClassProperties(element);
}

void AddDataClassProperties(wbWindowProxy* element)
{
    // An element may ask for this group directly and again through AddValidatorProperties; the
    // second call then ends here. "Data class name" stands for the whole group in this test, so it
    // must remain one of the properties defined below.
    if (element->HasProperty(wxT("Data class name")))
        return;
    wbPropertyCategoryScope scope(wxT("Data Transfer"));
    Define(element,
           _("Specify the data source - the location of the data object. Often this will be GetData() if this "
             "window is the data manager window."),
           wxVariant(wxString(), wxT("Data source")));
    Define(element,
           _("Specify a data class to store the data in instead of the window class. Formwrighter will generate "
             "and maintain the data class."),
           wxVariant(wxString(), wxT("Data class name")));
    Define(element, _("Specify the implementation filename (.cpp) for the separate data class."),
           wxVariant(wxString(), wxT("Data class implementation filename")), wxT("filename"));
    Define(element, _("Specify the header filename (.h) for the separate data class."),
           wxVariant(wxString(), wxT("Data class header filename")), wxT("filename"));
    wbProperty* manager = Define(
        element,
        _("Specify the window class that is managing the data class. In the simplest case, it will be empty or "
          "<This> (this window). If you specify <None>, a manually edited data class is assumed."),
        wxVariant(wxString(), wxT("Data class manager window")), wxT("editablechoice"));
    // The property starts out empty, which by its help text means the same as <This>; the angle
    // brackets keep both entries apart from real class names.
    manager->m_choices.Add(wxT("<This>"));
    manager->m_choices.Add(wxT("<None>"));
}

// GenerateCreationStatement fills in the tokens of "Custom arguments". Besides those named in the
// help text it accepts %IDENTIFIER%, which equals %ID%, and the name of any property of the
// element between percent signs.
void AddCustomArgumentsProperties(wbWindowProxy* element)
{
    Define(element,
           _("Specify custom arguments for the constructor or Create function in place of the usual ones for "
             "this window. You may specify %PARENT% for the parent variable, %ID% for the identifier name, "
             "%POSITION% for position, %SIZE% for size, and %STYLE% for window style."),
           wxVariant(wxString(), wxT("Custom arguments")), wxT("multiline"));
    Define(element,
           _("Specify custom arguments for the window constructor, if two-step construction is being used. The "
             "constructor will be passed these arguments, while Create will be called with the usual arguments."),
           wxVariant(wxString(), wxT("Custom ctor arguments")), wxT("multiline"));
}

void AddEventSourcesProperty(wbWindowProxy* element)
{
    Define(element,
           _("A comma-separated list of identifier names of further event sources such as menus. The event "
             "handlers for these sources will be defined in this class."),
           wxVariant(wxString(), wxT("Event sources")), wxT("multiline"));
}

bool WritesDialogUnits(wbProxy* element)
{
    wbProxy* root = element->GetRootProxy(true);
    // The root is tested first because its own setting is read last. An element without a root
    // counts as not using dialog units.
    return root && element->UsesDialogUnits() && !root->UsesSizerPixelCompatibility();
}

// Dialog units are converted by a window, so an empty parent expression forces plain numbers even
// where the project uses dialog units.
wxString GenerateSizeCode(wbWindowProxy* element, const wxString& parentExpression)
{
    return wbLayoutCode::GenerateSizeCode(element->GetPropertyLong(wxT("Width")),
                                          element->GetPropertyLong(wxT("Height")), parentExpression,
                                          WritesDialogUnits(element) && !parentExpression.empty());
}

wxString GeneratePositionCode(wbWindowProxy* element, const wxString& parentExpression)
{
    // The unit is chosen by the same condition as for the size. The two must stay alike, or one
    // window would get its position and its size in different units.
    return wbLayoutCode::GeneratePositionCode(element->GetPropertyLong(wxT("X")), element->GetPropertyLong(wxT("Y")),
                                              parentExpression,
                                              WritesDialogUnits(element) && !parentExpression.empty());
}

wxString XRCIdExpression(const wxString& name)
{
    // A value of -1 counts as no value, so a name that has it is written in the XRCID form as
    // well. ID_TREE, when not in the table, gives XRCID("ID_TREE").
    if (IsGlobalId(name) && GetGlobalIdValue(name) != -1)
        return name;
    return wxT("XRCID(\"") + name + wxT("\")");
}

wxString GenerateStyleCode(wbProxy* element)
{
    // The target version is passed along because flags can carry version limits, as the
    // full-repaint pair does.
    wxString style = element->GetProperties().GetStyleString(wxT("window-style"), element->GetTargetWxVersion());
    // The result is placed between commas in an argument list, where empty text would not compile.
    return style.empty() ? wxString(wxT("0")) : style;
}

// Custom arguments replace the caller's arguments as a whole; the two are never merged. With
// parent code "this", identifier code ID_TREE and Enabled on, "%PARENT%, %ID%, %Enabled%" becomes
// "this, ID_TREE, true".
wxString GenerateCreationStatement(wbWindowProxy* element, const wxString& variable, const wxString& className,
                                   const wxString& arguments, wxArrayString* usedProperties, bool)
{
    wxString custom = element->GetPropertyString(wxT("Custom arguments"));
    if (!custom.empty())
    {
        // The parent code is fetched once and also handed to the size and position code, so a
        // dialog unit conversion there refers to the same window as %PARENT%.
        wxString parent = element->GetParentWindowCode();
        custom.Replace(wxT("%PARENT%"), parent);
        wxString id = element->GetIdNameCode(element->GetPropertyString(wxT("Id name")));
        // Both spellings give the same code. Their order doesn't matter, since %ID% with its
        // closing percent sign isn't part of %IDENTIFIER%.
        custom.Replace(wxT("%IDENTIFIER%"), id);
        custom.Replace(wxT("%ID%"), id);
        custom.Replace(wxT("%SIZE%"), GenerateSizeCode(element, parent));
        custom.Replace(wxT("%POSITION%"), GeneratePositionCode(element, parent));
        custom.Replace(wxT("%STYLE%"), GenerateStyleCode(element));
        const wbProperties& properties = element->GetProperties();
        // The fixed tokens have been replaced by now. What is left is matched against the property
        // names, spaces and case included: "%Id value%" is found, "%id value%" is not.
        for (size_t i = 0; i < properties.GetCount(); ++i)
        {
            wbProperty* property = properties.GetNth(i);
            const wxString token = wxT("%") + property->GetName() + wxT("%");
            if (!custom.Contains(token))
                continue;
            wxString code;
            // The text must be valid C++ for the type: a string becomes a quoted literal, a bool
            // the word true or false, and other types, such as numbers, go in as their own text.
            if (property->GetType() == wxT("string"))
                code = element->GenerateStringLiteral(property->GetValueAsString());
            else if (property->GetType() == wxT("bool"))
                code = property->GetValueAsBool() ? wxT("true") : wxT("false");
            else
                code = property->GetValueAsString();
            custom.Replace(token, code);
            // Reports to the caller which properties the custom arguments have taken up. The list
            // is optional, and the case-sensitive search keeps a name from being entered twice.
            // The fixed tokens, %SIZE% for example, are not reported.
            if (usedProperties && usedProperties->Index(property->GetName(), true) == wxNOT_FOUND)
                usedProperties->Add(property->GetName());
        }
    }
    // The test comes after the replacements, so custom text that expands to nothing also falls
    // back on the caller's arguments.
    const wxString& args = custom.empty() ? arguments : custom;
    wxString code = wxT("\t");
    // A member is already declared in the class, and declaring it again would create a local that
    // hides it and leave the member unset. So m_tree as the member name gives "m_tree = new
    // wxTreeCtrl( ... );", while a local itemTree gives "wxTreeCtrl* itemTree = new wxTreeCtrl(
    // ... );".
    if (variable != element->GetPropertyString(wxT("Member variable name")))
        code += className + wxT("* ");
    code += variable + wxT(" = new ") + className + wxT("( ") + args + wxT(" );\n");
    return code;
}

wxString GenerateSetNameCode(wbWindowProxy* element, const wxString& variable)
{
    wxString name = element->GetPropertyString(wxT("Name"));
    // A window without a name gets no statement at all, so wxWidgets' own default name stays in
    // force.
    if (name.empty())
        return wxString();
    wxString code = wxT("\t");
    // With an empty variable the call is written without an object, for code that runs inside the
    // window's own class.
    if (!variable.empty())
        code += variable + wxT("->");
    return code + wxT("SetName(") + element->GenerateStringLiteral(name, true) + wxT(");\n");
}

wxString GenerateHelpTextCode(wbWindowProxy* element, bool genericNames, bool useThis)
{
    // genericNames wins over useThis when both are set. GenerateAddControlCode chooses in the same
    // way, and the two must agree, as their lines refer to the same window.
    wxString variable = genericNames ? wxString(wxT("item")) : useThis ? wxString(wxT("this"))
                                                                       : element->GetVariableName();
    wxString code;
    wxString help = element->GetPropertyString(wxT("Help text"));
    wxString tip = element->GetPropertyString(wxT("Tooltip text"));
    if (!help.empty())
        code += wxT("\t") + variable + wxT("->SetHelpText(") + element->GenerateStringLiteral(help) + wxT(");\n");
    if (!tip.empty())
    {
        wbProxy* owner = nullptr;
        // Finds the nearest window element, beginning with the element itself, that is a container
        // and has a class of its own. That class is the one whose ShowToolTips is asked in the
        // generated code.
        for (wbProxy* p = element; p && !owner; p = p->GetParent())
            if (p->HasOwnClass() && p->IsContainer() && p->IsWindowElement())
                owner = p;
        wxString literal = element->GenerateStringLiteral(tip);
        if (owner)
        {
            code += wxT("\tif (");
            // The owner's own code can call the function by its bare name. For an element inside
            // it the class is written in front, as in MyDialog::ShowToolTips().
            if (owner != element)
                code += owner->GetPropertyString(wxT("Class")) + wxT("::");
            code += wxT("ShowToolTips())\n\t\t") + variable + wxT("->SetToolTip(") + literal + wxT(");\n");
        }
        else
        {
            // With no such class around the element there is nothing to ask, so the tooltip is set
            // unconditionally.
            code += wxT("\t") + variable + wxT("->SetToolTip(") + literal + wxT(");\n");
        }
    }
    // The SetName statement is included here and comes last, even when help text and tooltip are
    // empty. A caller that also used GenerateSetNameCode would write it twice.
    return code + GenerateSetNameCode(element, variable);
}

wxString GenerateAddControlCode(wbWindowProxy* element, bool genericNames, bool useThis)
{
    // A control made as a child of a toolbar must also be added to it to take part in its layout.
    // Under any other parent, or none, there is nothing to write and the result is empty.
    wbProxy* parent = element->GetParent();
    if (!parent || !parent->IsKindOfClass(wxT("wbToolBarProxy")))
        return wxString();
    wbProxy* container = element->GetParentContainer(false);
    // In generic code the toolbar goes by the fixed name "parent", the counterpart of "item" for
    // the control; otherwise it is the variable the container was created with.
    wxString toolbar = genericNames ? wxString(wxT("parent"))
                                    : (container ? container->GetCreationVariableName() : wxString());
    wxString item = genericNames ? wxString(wxT("item")) : useThis ? wxString(wxT("this")) : element->GetVariableName();
    wxString help = element->GetPropertyString(wxT("Help text"));
    // wxAuiToolBar takes a label as second argument, and the help text is passed there. This test
    // is reached only by parents that passed as wbToolBarProxy above, so an AUI toolbar has to be
    // of that kind too. With empty help text it gets the one-argument call below.
    if (parent->IsKindOfClass(wxT("wbAuiToolBarProxy")) && !help.empty())
        return wxT("\t") + toolbar + wxT("->AddControl(") + item + wxT(", ") + element->GenerateStringLiteral(help) +
               wxT(");\n");
    return wxT("\t") + toolbar + wxT("->AddControl(") + item + wxT(");\n");
}

// The order matters: the old window goes before the new one is made, and the parent is told last,
// when the new window has been created. Pointers to the old live window must not be used after
// this call. An element without a parent has nobody to tell.
void RecreateWindow(wbWindowProxy* element)
{
    element->DestroyLiveWindow();
    element->CreateLiveWindow(true);
    if (element->GetParent())
        element->GetParent()->OnChildRecreated(element);
}
}  // namespace wbWindowBuilders
