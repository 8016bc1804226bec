// The property groups that window and control element classes share: the
// identifier and class group, window styles, appearance, background texture,
// data transfer, custom constructor arguments and further event sources.
// Code generation, the property editor, the design surface and the checks
// find these properties by name.
#include "elements/window/windowproxy.h"

#include <wx/intl.h>

#include "model/codevalues.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
// Adds a definition, replacing one of the same name but keeping its value.
wbProperty* Define(wbProxy* element, const wxString& help, const wxVariant& value,
                   const wxString& editorKind = wxEmptyString, const wxString& styleGroup = wxEmptyString,
                   const wxString& exclusiveGroup = wxEmptyString, int styleBit = 0)
{
    // The property's name travels inside the wxVariant, so there is no separate name argument.
    // Callers go on with the returned pointer to add choices, version limits or a code kind.
    return element->GetProperties().AddProperty(
        new wbProperty(help, value, editorKind, styleGroup, exclusiveGroup, styleBit));
}

// One row describes one style property. offeredBy decides whether an element gets the property,
// while styleBit is the bit stored on it. They are equal in all rows but
// wxNO_FULL_REPAINT_ON_RESIZE, which is offered by 0x10000 and stores 0.
struct StyleRow
{
    const wxChar* name;
    wxUint32 offeredBy;   // bit of the style mask (or of the extra-style mask)
    // Selects which of the two masks offeredBy is tested against. Extra styles reuse low bits such
    // as 1 and 2, which mean something else in the ordinary style mask.
    bool extra;
    int styleBit;
    const wxChar* group;
    // Rows with the same text here form one group of alternatives, such as the seven border
    // styles; an empty text leaves the style independent.
    const wxChar* exclusive;
    // True only for the two scrollbar styles, so these start switched on wherever they are
    // offered.
    bool defaultValue;
    const wxChar* minVersion;
    const wxChar* maxVersion;
    // Kept untranslated in the table; the translation is looked up when the property is made.
    const char* help;
};

// Properties are made in the order of the rows. One bit may offer two rows: 0x10000000 brings both
// wxDOUBLE_BORDER and wxBORDER_THEME, and 0x10000 brings both repaint styles, each pair being held
// apart by its exclusive group. The wxVSCROLL bit does not fit a signed int, hence the explicit
// cast that braced initialisation needs there.
const StyleRow kStyleRows[] = {
    {wxT("wxNO_BORDER"), 0x200000, false, 0x200000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"), false,
     wxT(""), wxT(""), "Displays no border."},
    {wxT("wxSIMPLE_BORDER"), 0x2000000, false, 0x2000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"), false,
     wxT(""), wxT(""), "Displays a thin border around the window. wxBORDER is the old name for this style."},
    {wxT("wxDOUBLE_BORDER"), 0x10000000, false, 0x10000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"),
     false, wxT(""), wxT(""), "Displays a double border. Windows only."},
    {wxT("wxBORDER_THEME"), 0x10000000, false, 0x10000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"),
     false, wxT(""), wxT(""), "Displays a border consistent with the current platform and theme."},
    {wxT("wxSUNKEN_BORDER"), 0x8000000, false, 0x8000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"), false,
     wxT(""), wxT(""), "Displays a sunken border."},
    {wxT("wxRAISED_BORDER"), 0x4000000, false, 0x4000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"), false,
     wxT(""), wxT(""), "Displays a raised border."},
    {wxT("wxSTATIC_BORDER"), 0x1000000, false, 0x1000000, wbSTYLES_WINDOW_STYLE, wxT("window-border-style"), false,
     wxT(""), wxT(""), "Displays a border suitable for a static control. Windows only."},
    {wxT("wxWANTS_CHARS"), 0x40000, false, 0x40000, wbSTYLES_WINDOW_STYLE, wxT(""), false, wxT(""), wxT(""),
     "Use this to indicate that the window wants to get all char events - even for keys like TAB or ENTER "
     "which are usually used for dialog navigation and which wouldn't be generated without this style."},
    {wxT("wxNO_FULL_REPAINT_ON_RESIZE"), 0x10000, false, 0, wbSTYLES_WINDOW_STYLE, wxT("full-repaint-on-resize"),
     false, wxT(""), wxT("2.5.0"),
     "Disables repainting the window completely when its size is changed - you will have to repaint the new "
     "window area manually if you use this style. Currently only has an effect for Windows, and for version "
     "of wxWidgets before 2.5.1."},
    {wxT("wxFULL_REPAINT_ON_RESIZE"), 0x10000, false, 0x10000, wbSTYLES_WINDOW_STYLE, wxT("full-repaint-on-resize"),
     false, wxT("2.5.1"), wxT(""),
     "New in 2.5.1. Use this style to force a complete redraw of the window whenever it is resized instead of "
     "redrawing just the part of the window affected by resizing. Note that this was the behaviour by default "
     "before 2.5.1 release and that if you experience redraw problems with the code which previously used to "
     "work you may want to try this."},
    {wxT("wxCLIP_CHILDREN"), 0x400000, false, 0x400000, wbSTYLES_WINDOW_STYLE, wxT(""), false, wxT(""), wxT(""),
     "Use this style to eliminate flicker caused by the background being repainted, then children being "
     "painted over them. Windows only."},
    {wxT("wxHSCROLL"), 0x40000000, false, 0x40000000, wbSTYLES_WINDOW_STYLE, wxT(""), true, wxT(""), wxT(""),
     "Specify whether a horizontal scrollbar is to be shown."},
    {wxT("wxVSCROLL"), 0x80000000, false, int(0x80000000u), wbSTYLES_WINDOW_STYLE, wxT(""), true, wxT(""), wxT(""),
     "Specify whether a vertical scrollbar is to be shown."},
    {wxT("wxTAB_TRAVERSAL"), 0x80000, false, 0x80000, wbSTYLES_WINDOW_STYLE, wxT(""), false, wxT(""), wxT(""),
     "Adds automatic tab traversal to the window."},
    {wxT("wxALWAYS_SHOW_SB"), 0x800000, false, 0x800000, wbSTYLES_WINDOW_STYLE, wxT(""), false, wxT(""), wxT(""),
     "If a window has scrollbars, disable them instead of hiding them when they are not needed (i.e. when the "
     "size of the window is big enough to not require the scrollbars to navigate it). This style is currently "
     "implemented for wxMSW, wxGTK and wxUniversal and does nothing on the other platforms."},
    {wxT("wxWS_EX_VALIDATE_RECURSIVELY"), 1, true, 1, wbSTYLES_WINDOW_STYLE_EX, wxT(""), false, wxT(""), wxT(""),
     "Specifies recursive validation."},
    {wxT("wxWS_EX_BLOCK_EVENTS"), 2, true, 2, wbSTYLES_WINDOW_STYLE_EX, wxT(""), false, wxT(""), wxT(""),
     "wxCommandEvents and the objects of the derived classes are forwarded to the parent window and so on "
     "recursively by default. Using this flag for the given window allows to block this propagation at this "
     "window, i.e. prevent the events from being propagated further upwards. Dialogs have this flag on by "
     "default."},
    {wxT("wxWS_EX_TRANSIENT"), 4, true, 4, wbSTYLES_WINDOW_STYLE_EX, wxT(""), false, wxT(""), wxT(""),
     "Don't use this window as an implicit parent for the other windows: this must be used with transient "
     "windows as otherwise there is the risk of creating a dialog/frame with this window as a parent which "
     "would lead to a crash if the parent is destroyed before the child."},
};
}  // namespace

// Adds the properties that idFlags selects: 0x1 identifier name, 0x2 identifier value, 0x100
// window name, 0x4 class, 0x8 base class, 0x40 external implementation, 0x20 separate files and
// 0x10 member variable. 0x80 adds nothing and only sets a default. With 0x13, for example, an
// element gets the identifier name, its value and the member variable, but nothing in the class
// category.
void wbWindowProxy::AddIdentifierProperties(const wxString& idName, long idValue, const wxString& className,
                                            const wxString& baseClassName, int idFlags)
{
    // An empty base class name falls back to the class name. The two properties then start out
    // equal, which stands for a window that derives no class of its own.
    const wxString base = baseClassName.empty() ? className : baseClassName;
    if (idFlags & 0x1)
        AddProperty(_("The window identifier name. Event handler function names are generated from this, so "
                      "make the name unique."),
                    wxVariant(idName, wbPROP_ID_NAME), wxT("identifier"));
    if (idFlags & 0x2)
        AddProperty(_("The window identifier value."), wxVariant(idValue, wbPROP_ID_VALUE));
    if (idFlags & 0x100)
        AddProperty(_("The window name, as accessed with SetName() and GetName(). This is not used by wxWidgets, "
                      "but can be convenient for identifying windows during debugging, for example."),
                    wxVariant(wxString(), wxT("Name")));
    {
        // The braces bound the lifetime of this category object. It must be gone before the member
        // variable is added below, or that property would be made while the class category is
        // still in force.
        wbPropertyCategoryScope category(wbCATEGORY_CLASS);
        // The class name is declared as a C++ name with a purpose of its own, separate from that
        // of the base class, so that code generation can tell the two apart.
        if (idFlags & 0x4)
            wbDeclareCode(AddProperty(_("The window class name - you may have a custom class you wish to use. If 'Class' is "
                          "different from 'Base class', a new class will be generated. To suppress this, check "
                          "'External implementation'."),
                        wxVariant(className, wbPROP_CLASS)),
                          wbCodeKind::CppName, wbCPP_NAME_CLASS);
        if (idFlags & 0x8)
            wbDeclareCode(AddProperty(_("The window base class name. If you are not deriving a class, it is usually the same as "
                          "the Class."),
                        wxVariant(base, wbPROP_BASE_CLASS)),
                          wbCodeKind::CppName, wbCPP_NAME_BASE_CLASS);
        // 0x40 adds the property and 0x80 gives its initial state: 0xC0 adds it ticked, 0x40 adds
        // it cleared, and 0x80 alone has no effect.
        if (idFlags & 0x40)
            AddProperty(_("If the Class property is different from the Base class property, Formwrighter will "
                          "derive a separate class. Check this property if you do not want Formwrighter to "
                          "generate the declaration and implementation for this class, or clear it if you want "
                          "Formwrighter to generate a derived class."),
                        wxVariant((idFlags & 0x80) != 0, wbPROP_EXTERNAL_IMPLEMENTATION));
        if (idFlags & 0x20)
            AddSeparateFilesProperties();
    }
    // Declared as a C++ name like the class names, but without a special purpose. It starts empty,
    // which stands for no member variable.
    if (idFlags & 0x10)
        wbDeclareCode(AddProperty(_("The member variable name, such as m_theControl. Leave blank if you don't need a member "
                      "variable for this control."),
                    wxVariant(wxString(), wbPROP_MEMBER_VARIABLE_NAME)),
                      wbCodeKind::CppName);
}

// Walks the style table and adds a property for each row whose bit is in the matching mask, then
// adds the custom styles whatever the masks hold. A styleMask of 0xC0000000 with no extra styles
// gives wxHSCROLL and wxVSCROLL, both switched on, and the custom styles property.
void wbWindowProxy::AddWindowStyleProperties(wxUint32 styleMask, wxUint32 extraStyleMask)
{
    for (const StyleRow& row : kStyleRows)
    {
        const wxUint32 mask = row.extra ? extraStyleMask : styleMask;
        // The row's bit is tested against the one mask chosen for it, so a mask of 0 offers none
        // of the rows it governs.
        if (!(mask & row.offeredBy))
            continue;
        // The default from the table matters only for a property that is new to the element. If
        // one of this name exists already, Define keeps its value, so adding the styles again does
        // not undo a choice made before.
        wbProperty* property = Define(this, wxGetTranslation(row.help), wxVariant(row.defaultValue, row.name),
                                      wxEmptyString, row.group, row.exclusive, row.styleBit);
        property->SetMinVersion(row.minVersion);
        property->SetMaxVersion(row.maxVersion);
    }
    // The user's own style names; those a file gave are the loader's.
    Define(this, _("Custom window styles separated by pipes, e.g. STYLE1|STYLE2."),
           wxVariant(wxString(), wxT("Custom styles")))
        ->DeclareCode(wbCodeKind::UserCode, wbCODE_SET_WINDOW_STYLES);
}

// Adds colours, font, visibility and the platform property. The colours and the font start as
// empty strings, so a new element carries no setting of its own for them.
void wbWindowProxy::AddAppearanceProperties()
{
    Define(this, _("Specify the background colour of a window."), wxVariant(wxString(), wxT("Background colour")),
           wxT("colour"));
    Define(this, _("Specify the foreground colour of a window."), wxVariant(wxString(), wxT("Foreground colour")),
           wxT("colour"));
    // The value is one string, with its parts separated by commas and an optional system font
    // before a colon. The help text documents this format for the user, so change the two
    // together.
    Define(this,
           _("Specify the font properties of a window separated by commas: [System Font:] Point Size, Family, "
             "Style, Weight, Underlined, Facename. Clear this string to specify the default font; for each font "
             "property specify 'default' to base that property on the value of wxNORMAL_FONT (or the specified "
             "system font). You can prefix the point size with an asterisk (*) to specify a relative font size, "
             "to be multiplied by the system font size. Double-click to show a font selector.<p>For "
             "example:<p>12,wxSWISS,wxITALIC,wxBOLD,false,default<br>wxSYS_DEFAULT_GUI_FONT:*1.2,default,default,"
             "wxBOLD,false,default"),
           wxVariant(wxString(), wxT("Font")), wxT("font"));
    // The two flags have opposite senses: Hidden starts false and Enabled starts true, so a new
    // control is both visible and usable.
    Define(this, _("Specify whether the control is initially invisible."), wxVariant(false, wbPROP_HIDDEN));
    Define(this, _("Specify whether the control is initially enabled."), wxVariant(true, wbPROP_ENABLED));
    DefinePlatformProperty();
}

void wbWindowProxy::AddTextureProperties()
{
    Define(this, _("Supply an image for showing a texture on the window background."),
           wxVariant(wxString(), wbPROP_TEXTURE), wxT("image"));
    // The default must be spelled exactly like one of the choices added below. The choices are
    // stored values, not display texts, which is why they are not passed through translation as
    // the help is.
    wbProperty* style =
        Define(this, _("Specify the texture style."), wxVariant(wxT("Tiled"), wxT("Texture style")), wxT("choice"));
    style->AddChoice(wxT("Tiled"));
    style->AddChoice(wxT("Centred"));
}

// Adds the variable and its validator, then the data class group. The inner braces end the
// category object before AddDataClassProperties opens one of its own.
void wbWindowProxy::AddValidatorProperties()
{
    {
        wbPropertyCategoryScope category(wbCATEGORY_DATA_TRANSFER);
        // CheckIntegrity looks this property up by the same literal name, so a change of spelling
        // here would silently switch off its test for a variable without a validator.
        Define(this, _("Specify a data variable to validate."), wxVariant(wxString(), wxT("Data variable")),
               wxT("variable"))
            ->DeclareCode(wbCodeKind::UserCode);
        // The value can be typed freely or picked from the choices. It starts empty, which
        // CheckIntegrity takes as no validator.
        wbProperty* validator = Define(this, _("Specify a validator to use with the variable you have chosen."),
                                       wxVariant(wxString(), wbPROP_DATA_VALIDATOR), wxT("editablechoice"));
        validator->DeclareCode(wbCodeKind::UserCode);
        // %VARIABLE% stands for the data variable given above, and the ampersand makes the
        // validator receive its address. Picking such a choice while the variable is empty is the
        // case that CheckIntegrity reports through ValidatorLacksVariable.
        validator->AddChoice(wxT("wxGenericValidator(& %VARIABLE%)"));
        validator->AddChoice(wxT("wxTextValidator(wxFILTER_NONE, & %VARIABLE%)"));
    }
    AddDataClassProperties();
}

// Adds five properties that place the data in a class apart from the window: the source, the class
// name, its two files and the managing window. It can be called by itself or through
// AddValidatorProperties.
void wbWindowProxy::AddDataClassProperties()
{
    // The data class name stands for the whole group. Since the properties are added together,
    // finding this one means that the group is there, and a second call does nothing.
    if (HasProperty(wbPROP_DATA_CLASS_NAME))
        return;
    wbPropertyCategoryScope category(wbCATEGORY_DATA_TRANSFER);
    // The source is an expression such as GetData(), so it is declared as user code, while the
    // class name below must be a C++ name.
    Define(this,
           _("Specify the data source - the location of the data object. Often this will be GetData() if this "
             "window is the data manager window."),
           wxVariant(wxString(), wxT("Data source")))
        ->DeclareCode(wbCodeKind::UserCode);
    Define(this,
           _("Specify a data class to store the data in instead of the window class. Formwrighter will generate "
             "and maintain the data class."),
           wxVariant(wxString(), wbPROP_DATA_CLASS_NAME))
        ->DeclareCode(wbCodeKind::CppName);
    // The two file properties are declared as file names rather than code. They belong to the data
    // class and are separate from the implementation and header file names of the window class.
    Define(this, _("Specify the implementation filename (.cpp) for the separate data class."),
           wxVariant(wxString(), wxT("Data class implementation filename")), wxT("filename"))
        ->DeclareCode(wbCodeKind::FileName);
    Define(this, _("Specify the header filename (.h) for the separate data class."),
           wxVariant(wxString(), wxT("Data class header filename")), wxT("filename"))
        ->DeclareCode(wbCodeKind::FileName);
    // An editable choice, because the value may be the name of another window class as well as one
    // of the two fixed entries. It starts empty, which the help text treats like <This>.
    wbProperty* manager =
        Define(this,
               _("Specify the window class that is managing the data class. In the simplest case, it will be "
                 "empty or <This> (this window). If you specify <None>, a manually edited data class is "
                 "assumed."),
               wxVariant(wxString(), wxT("Data class manager window")), wxT("editablechoice"));
    manager->AddChoice(wxT("<This>"));
    manager->AddChoice(wxT("<None>"));
    // The fixed entries <This> and <None> are not C++ names themselves. The property therefore
    // carries a purpose of its own beside the kind, unlike the data class name above.
    manager->DeclareCode(wbCodeKind::CppName, wbCPP_NAME_DATA_MANAGER);
}

// Adds two separate argument lists. The first replaces the usual arguments of the constructor or
// of Create; the second goes to the constructor alone in two-step construction, with Create
// keeping its usual arguments.
void wbWindowProxy::AddCustomArgumentsProperties()
{
    // The placeholders in the help text are what the user must type, so a translation has to leave
    // them unchanged. The text is not a format string, so the percent signs are written singly.
    Define(this,
           _("Specify custom arguments for the constructor or Create function in place of the usual ones for this "
             "window. You may specify %PARENT% for the parent variable, %ID% for the identifier name, %POSITION% "
             "for position, %SIZE% for size, and %STYLE% for window style."),
           wxVariant(wxString(), wxT("Custom arguments")), wxT("multiline"))
        ->DeclareCode(wbCodeKind::UserCode);
    // Both lists are declared as user code, since they hold source text typed by the user,
    // possibly over several lines.
    Define(this,
           _("Specify custom arguments for the window constructor, if two-step construction is being used. The "
             "constructor will be passed these arguments, while Create will be called with the usual "
             "arguments."),
           wxVariant(wxString(), wxT("Custom ctor arguments")), wxT("multiline"))
        ->DeclareCode(wbCodeKind::UserCode);
}

void wbWindowProxy::AddEventSourcesProperty()
{
    // Declared as a lookup rather than user code: the value is a list of identifier names that
    // point to other elements, such as ID_OPEN,ID_SAVE, and not source text like the constructor
    // arguments.
    Define(this,
           _("A comma-separated list of identifier names of further event sources such as menus. The event "
             "handlers for these sources will be defined in this class."),
           wxVariant(wxString(), wxT("Event sources")), wxT("multiline"))
        ->DeclareCode(wbCodeKind::Lookup);
}
