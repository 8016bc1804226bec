// The shared property groups and creation-code pieces of window elements,
// for the element classes that describe dialogs and controls.
//
// These stand in for the window base's own builders until it offers them:
// each takes the element it works on as its first argument and otherwise
// behaves as the window base's builder of the same name.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

class wbWindowProxy;
class wbProxy;

namespace wbWindowBuilders
{
// Bits of the identifier flags of AddIdentifierProperties.
enum
{
    wbID_NAME = 0x1,
    wbID_VALUE = 0x2,
    wbID_CLASS = 0x4,
    wbID_BASE_CLASS = 0x8,
    wbID_MEMBER_VARIABLE = 0x10,
    wbID_SEPARATE_FILES = 0x20,
    wbID_EXTERNAL_IMPLEMENTATION = 0x40,
    wbID_EXTERNAL_BY_DEFAULT = 0x80,
    wbID_WINDOW_NAME = 0x100,
    wbID_ALL = 0xfff
};

void AddIdentifierProperties(wbWindowProxy* element, const wxString& idName, long idValue,
                             const wxString& className, const wxString& baseClassName, int flags);
void AddWindowStyleProperties(wbWindowProxy* element, unsigned long styleMask, unsigned long extraMask);
void AddAppearanceProperties(wbWindowProxy* element);
void AddTextureProperties(wbWindowProxy* element);
void AddValidatorProperties(wbWindowProxy* element);
void AddDataClassProperties(wbWindowProxy* element);
void AddCustomArgumentsProperties(wbWindowProxy* element);
void AddEventSourcesProperty(wbWindowProxy* element);

// Whether sizes, positions and lengths of the element's code are written in
// dialog units: the root window element's document uses them and sizer
// pixel compatibility is off.
bool WritesDialogUnits(wbProxy* element);
wxString GenerateSizeCode(wbWindowProxy* element, const wxString& parentExpression);
wxString GeneratePositionCode(wbWindowProxy* element, const wxString& parentExpression);
// The identifier in resource form: a name with a value in the identifier
// table stays, any other becomes XRCID("name").
wxString XRCIdExpression(const wxString& name);
// The "window-style" expression for the project's target, "0" when empty.
wxString GenerateStyleCode(wbProxy* element);

// The statement that creates the window: "new" with the arguments (or the
// custom ones), declaring the variable unless it is the member variable.
wxString GenerateCreationStatement(wbWindowProxy* element, const wxString& variable,
                                   const wxString& className, const wxString& arguments,
                                   wxArrayString* usedProperties, bool twoStepAllowed);
wxString GenerateSetNameCode(wbWindowProxy* element, const wxString& variable);
wxString GenerateHelpTextCode(wbWindowProxy* element, bool genericNames, bool useThis);
wxString GenerateAddControlCode(wbWindowProxy* element, bool genericNames, bool useThis);

// Replaces the element's live window by a new one made in design mode and
// tells the parent.
void RecreateWindow(wbWindowProxy* element);
}  // namespace wbWindowBuilders
