// Small pieces the dialog and control elements share.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include <wx/string.h>
#include <wx/variant.h>

class wbControlProxy;
class wbProperty;
class wbProxy;
class wbWindowProxy;
enum wbPropertyChange : int;

// Replaces the element's live window by a new one made in design mode and
// tells the parent, so that what depends on the window is refreshed.
void RecreateWindow(wbWindowProxy* element);
// The "window-style" expression for the project's target, "0" when empty.
wxString GenerateStyleCode(wbProxy* element);
// The constructor arguments of a control with a label: "parent, id, label,
// position, size, style". With bit 1 of `flags` the identifier is written as
// an XRC lookup.
wxString GenerateLabelledControlArguments(wbProxy* element, const wxString& parentCode, int flags);
// The creation code of a control with a label and an on/off value: the
// statement, the SetValue call (written also for false, so that the state is
// plain to read), the help, font, colour, hidden and enabled statements, the
// sizer statement with flag 4 and the tool bar statement.
wxString GenerateLabelledValueControlCode(wbControlProxy* element, int flags);
// A file a design names, as the design surface opens it: a relative name
// lies in the project's data folder (as stored without a project).
wxString ResolveProjectFile(wbProxy* element, const wxString& name);
// Appends the identifier name in brackets and the width and height to a
// description; `end` closes the height clause ("," or ".").
void AppendIdAndSizeDescription(wbProxy* element, wxString& text, const wxString& end);

// --- the property groups that window elements define alike ---------------
// The identifier properties an element starts with.
struct wbElementIdentity
{
    wbElementIdentity(const wxChar* idName, long idValue, const wxChar* className,
                      const wxChar* baseClassName = wxT(""))
        : idName(idName), idValue(idValue), className(className), baseClassName(baseClassName)
    {
    }
    const wxChar* idName;
    long idValue;
    const wxChar* className;
    const wxChar* baseClassName;
};

// A property an element defines of its own, after its identifier; a
// "choice" editor offers the choices.
struct wbOwnProperty
{
    wbOwnProperty(const wxString& help, const wxVariant& value, const wxString& editor = wxEmptyString,
                  const std::vector<wxString>& choices = {})
        : help(help), value(value), editor(editor), choices(choices)
    {
    }
    wxString help;
    wxVariant value;
    wxString editor;
    std::vector<wxString> choices;
};

// A style flag of the element's own, in the "window-style" group, offered
// from `minVersion` and before `maxVersion` (empty: no limit). The help is
// translated when the flag is defined.
struct wbStyleFlag
{
    wbStyleFlag(const wxChar* name, long bit, bool on, const wxChar* exclusive, const char* help,
                const wxChar* minVersion = wxT(""), const wxChar* maxVersion = wxT(""))
        : name(name), bit(bit), on(on), exclusive(exclusive), help(help), minVersion(minVersion),
          maxVersion(maxVersion)
    {
    }
    const wxChar* name;
    long bit;
    bool on;
    const wxChar* exclusive;
    const char* help;
    const wxChar* minVersion;
    const wxChar* maxVersion;
};

// The groups of properties that window elements share.
enum class wbCommonGroup
{
    Validator,
    Appearance,
    DataClass,
    Texture,
    EventSources
};

// The properties an element defines first: the identifier, its own, the
// help properties with the tooltip, then the common groups in the order
// given. Stored files keep the properties in their order, so each kind keeps
// its own.
void AddLeadingProperties(wbWindowProxy* element, const wbElementIdentity& identity,
                          const std::vector<wbOwnProperty>& own, std::initializer_list<wbCommonGroup> groups);
// Under "Styles": the element's own flags, then the common window styles of
// the masks.
void AddStyleProperties(wbWindowProxy* element, const std::vector<wbStyleFlag>& flags, wxUint32 styleMask,
                        wxUint32 extraStyleMask = 0);
// Every property of a control, in the order every control defines them: the
// leading properties, the styles, the layout and the custom arguments.
void DefineControlProperties(wbWindowProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                             const std::vector<wbOwnProperty>& own, std::initializer_list<wbCommonGroup> groups,
                             const std::vector<wbStyleFlag>& flags, wxUint32 styleMask,
                             wxUint32 extraStyleMask = 0);
// What a top-level window (dialog, frame, wizard, property sheet) adds to the
// properties that all of them define alike, and in which order. The help
// texts call the window a dialog or a frame.
struct wbTopLevelDefinition
{
    enum class Noun
    {
        Dialog,
        Frame
    };
    const wxChar* idName = wxT("ID_DIALOG");
    // The default class name and its help; null: the plain help.
    const wxChar* className = wxT("Dialog");
    const char* classHelp = nullptr;
    // The base class property, then the kind's own under "Class" before the
    // class files, named after `fileStem`.
    wbOwnProperty baseClass{wxEmptyString, wxVariant()};
    std::vector<wbOwnProperty> classProperties;
    const wxChar* fileStem = wxT("mydialog");
    Noun noun = Noun::Dialog;
    // The kind's own after the caption and after the dialog units.
    std::vector<wbOwnProperty> afterCaption;
    std::vector<wbOwnProperty> afterDialogUnits;
    // The common groups after the help properties. "Event sources" come
    // last unless they are listed here.
    std::vector<wbCommonGroup> groups;
    // Defines the style properties.
    std::function<void()> styles;
    // Whether the window has a size of its own (the "Sizer" and "Size"
    // properties), and whether "Fit to content" starts on.
    bool sized = true;
    bool fitToContent = true;
    bool auiManager = false;
};
// Every property of a top-level window in the order stored files keep: the
// identifier, the class and its files, the caption, centring, icon and
// dialog units, the help properties and the groups, the styles, "Fit to
// content", position and size (400 by 300 pixels), the AUI manager and the
// event sources.
void DefineTopLevelProperties(wbWindowProxy* element, wbProxy* parent, const wbTopLevelDefinition& definition);
// The text button's style flags: label alignment, exact fit, no border.
std::vector<wbStyleFlag> TextButtonStyleFlags();
// The handling every control passes a changed property through first:
// the window base, then position and size. Answers the answer to give
// (applied, or refused: the previous value is back and no undo step may be
// recorded), or wbCHANGE_GOES_ON when the control's own handling goes on.
wbPropertyChange PassPropertyChangeToWindowBase(wbControlProxy* element, wbProperty* property,
                                                const wxVariant& previous, bool interactive);
