/*
 * Turns the buttons and separators of a tool bar into live tools, C++ statements and XRC objects,
 * and reads buttons back from XRC. A tool is part of its parent's live window: AddToLiveToolBar
 * adds it there and stores its id, and later property changes reach it through that id or have the
 * parent refill or recreate itself. Generated code likewise works on the parent's creation
 * variable. A menu that came with a drop-down tool's XRC stays in the kept tags, and the local
 * functions turn it into code that runs after the tool is added.
 */
#include "elements/menus/toolbarbuttonproxy.h"

#include <wx/aui/auibar.h>
#include <wx/intl.h>
#include <wx/toolbar.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "elements/containers/panelfamily.h"
#include "elements/insertionrules.h"
#include "codegen/xrcimport.h"
#include "codegen/xrcnodes.h"
#include "elements/menus/menusupport.h"
#include "elements/menus/toolbarproxy.h"
#include "elements/menus/toolbarsettings.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/identifiers.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "codegen/keptxrccode.h"
#include "model/propertynames.h"
#include "model/toolkitclasses.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbToolBarButtonProxy, wbControlProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbToolBarSeparatorProxy, wbControlProxy);

namespace
{
// Names of properties, which double as lookup keys. ReadXRCTags spells some of them out as
// literals, so a changed name has to be changed there too.
const wxChar kBitmapDisabled[] = wxT("Bitmap (disabled)");
const wxChar kTooltip[] = wxT("Tooltip");
const wxChar kKind[] = wxT("Kind");

// Any text other than Check and Radio, an empty one included, ends as a normal tool.
wxItemKind LiveKind(const wxString& kind)
{
    if (kind == wxT("Check"))
        return wxITEM_CHECK;
    if (kind == wxT("Radio"))
        return wxITEM_RADIO;
    // A drop-down tool shows as a normal one on the design surface.
    return wxITEM_NORMAL;
}

// The value of an XRC object's tag as the loader reads it, escapes undone.
wxString KeptMenuTagText(const wxXmlNode* object, const wxChar* tag, bool escaped = true)
{
    // Looks at direct children alone and takes the first element of that name, so the label of a
    // nested item is not mistaken for the menu's own.
    for (const wxXmlNode* child = object->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == tag)
        {
            wxString text = child->GetNodeContent();
            // Trimmed before the escapes are undone, so that white space an escape stands for is
            // not cut off the ends.
            text.Trim(true).Trim(false);
            return escaped ? wbUnescapeXRCText(text) : text;
        }
    // A missing tag and an empty one give the same result; callers cannot tell them apart.
    return wxString();
}

// Reads a yes-or-no tag. A missing or empty tag gives the caller's default: "enabled" is asked
// with true and "checked" with false, so an item without either tag is enabled and unchecked.
bool KeptMenuTagSays(const wxXmlNode* object, const wxChar* tag, bool otherwise)
{
    const wxString text = KeptMenuTagText(object, tag, false);
    if (text.empty())
        return otherwise;
    return wbIsXRCTrue(text);
}

// The statements that build the XRC menu object in a new menu of the
// variable's name, as the loader builds it: items with their labels,
// shortcuts, help, kinds, states and stock pictures, separators and
// submenus. False for an object the code does not make (another class, one
// for some platforms only, an item's picture from a file).
bool KeptDropdownMenuCode(wbProxy* element, const wxXmlNode* menu, const wxString& variable, wxString& code,
                          int& submenus)
{
    // Statements are appended to code while the tree is walked, so after a false return it holds a
    // half-built menu that the caller has to throw away.
    code += wxT("\twxMenu* ") + variable + wxT(" = new wxMenu;\n");
    for (const wxXmlNode* object = menu->GetChildren(); object; object = object->GetNext())
    {
        // Text and comment nodes between the tags, such as the line breaks of an indented file,
        // carry nothing to build.
        if (object->GetType() != wxXML_ELEMENT_NODE)
            continue;
        if (object->GetName() != wxT("object"))
        {
            // These tags describe the menu itself. For a submenu the level above has use for the
            // label, help and enabled state when it appends it; at the top they are passed over,
            // as is the style at any level.
            if (object->GetName() == wxT("label") || object->GetName() == wxT("style") ||
                object->GetName() == wxT("help") || object->GetName() == wxT("enabled"))
                continue;
            // An unknown tag gives up the whole menu, so that no setting is dropped without
            // notice.
            return false;
        }
        // The generated statements would run on every platform, so an object meant for some of
        // them cannot be written here.
        if (object->HasAttribute(wxT("platform")))
            return false;
        const wxString className = object->GetAttribute(wxT("class"), wxEmptyString);
        const wxString label = KeptMenuTagText(object, wxT("label"));
        // Used for submenus and items alike; separators and breaks take no help.
        const wxString help = KeptMenuTagText(object, wxT("help"));
        // The file's texts are texts, never code of their own.
        const wxString helpCode = help.empty() ? wxString(wxT("wxEmptyString"))
                                               : GenerateStringLiteral(element, wbStringLiteral::PlainText(help));
        if (className == wxT("separator"))
            code += wxT("\t") + variable + wxT("->AppendSeparator();\n");
        else if (className == wxT("break"))
            code += wxT("\t") + variable + wxT("->Break();\n");
        else if (className == wxT("wxMenu"))
        {
            const wxString submenu = variable + wxString::Format(wxT("%d"), ++submenus);
            // The recursion writes the submenu's declaration and contents first, because the
            // Append statement below names its variable. The count is passed by reference and runs
            // on through the nested levels.
            if (!KeptDropdownMenuCode(element, object, submenu, code, submenus))
                return false;
            // The statement is left without its semicolon, as the next step may chain a call to
            // it.
            const wxString item = wxT("\t") + variable + wxT("->Append(") + wbKeptXRCObjectIdCode(object) + wxT(", ") +
                                  GenerateStringLiteral(element, wbStringLiteral::PlainText(label)) + wxT(", ") + submenu + wxT(", ") +
                                  helpCode + wxT(")");
            // Append returns the new item, so a disabled submenu needs no variable: the text ends
            // in "->Enable(false);" instead of ";".
            code += KeptMenuTagSays(object, wxT("enabled"), true) ? item + wxT(";\n")
                                                                   : item + wxT("->Enable(false);\n");
        }
        else if (className == wxT("wxMenuItem"))
        {
            // A picture from stock art, in the menu's client unless it
            // names another; one from a file is the resource's alone.
            wxString picture;
            // Besides finding the picture, this pass checks the tags: one that is not listed, a
            // font for instance, makes the whole menu fail instead of being lost.
            for (const wxXmlNode* tag = object->GetChildren(); tag; tag = tag->GetNext())
            {
                if (tag->GetType() != wxXML_ELEMENT_NODE)
                    continue;
                if (tag->GetName() == wxT("bitmap"))
                {
                    // An empty answer means that no stock art expression could be made for the
                    // tag, and the menu is given up with it.
                    picture = wbKeptXRCStockArtCode(tag, wbLoaderArtClient(className, tag->GetName()));
                    if (picture.empty())
                        return false;
                }
                else if (tag->GetName() != wxT("label") && tag->GetName() != wxT("accel") &&
                         tag->GetName() != wxT("help") && tag->GetName() != wxT("checkable") &&
                         tag->GetName() != wxT("radio") && tag->GetName() != wxT("checked") &&
                         tag->GetName() != wxT("enabled"))
                    return false;
            }
            // The accelerator is read as it stands, with no escapes undone. It joins the label
            // behind a tab, the form a menu label takes: "Open" and "Ctrl+O" become one text with
            // a tab between them.
            const wxString accel = KeptMenuTagText(object, wxT("accel"), false);
            // Where a file sets both tags, checkable wins over radio.
            const wxString kind = KeptMenuTagSays(object, wxT("checkable"), false) ? wxT("wxITEM_CHECK")
                                  : KeptMenuTagSays(object, wxT("radio"), false)   ? wxT("wxITEM_RADIO")
                                                                                    : wxT("wxITEM_NORMAL");
            const bool disabled = !KeptMenuTagSays(object, wxT("enabled"), true);
            // A normal item ignores the tag, since wxMenuItem::Check accepts checkable items
            // alone.
            const bool checked = kind != wxT("wxITEM_NORMAL") && KeptMenuTagSays(object, wxT("checked"), false);
            const wxString arguments = wbKeptXRCObjectIdCode(object) + wxT(", ") +
                                       GenerateStringLiteral(element, wbStringLiteral::PlainText(accel.empty() ? label
                                                                                                : label + wxT("\t") + accel)) +
                                       wxT(", ") + helpCode + wxT(", ") + kind;
            // An item with nothing more to set is one Append statement. The others need a pointer
            // to work on, and their braces let each block declare its own "item" in the same
            // function.
            if (!disabled && !checked && picture.empty())
                code += wxT("\t") + variable + wxT("->Append(") + arguments + wxT(");\n");
            else
            {
                // The picture is given before the item joins the menu.
                if (picture.empty())
                    code += wxT("\t{\n\t\twxMenuItem* item = ") + variable + wxT("->Append(") + arguments + wxT(");\n");
                else
                    code += wxT("\t{\n\t\twxMenuItem* item = new wxMenuItem(") + variable + wxT(", ") + arguments +
                            wxT(");\n\t\titem->SetBitmap(") + picture + wxT(");\n\t\t") + variable +
                            wxT("->Append(item);\n");
                if (disabled)
                    code += wxT("\t\titem->Enable(false);\n");
                // Comes after the append in both forms: checking a radio item unchecks the rest of
                // its group, which is found through the menu.
                if (checked)
                    code += wxT("\t\titem->Check(true);\n");
                code += wxT("\t}\n");
            }
        }
        else
            return false;
    }
    return true;
}

// The statements that build the menu a drop-down tool's kept "dropdown"
// holds and give it to the tool just added; empty when it holds none or
// one the code does not make. kept tells whether the tag is there (a
// drop-down tool either way).
wxString KeptDropdownToolCode(wbProxy* tool, const wxString& toolbar, const wxString& id, bool& kept)
{
    // Set first, so that the caller has a defined answer on each early return.
    kept = false;
    auto document = wbParseKeptXRCTags(tool, wbPROP_KEPT_XRC_TAGS);
    if (!document)
        return wxString();
    for (const wxXmlNode* node = document->GetRoot()->GetChildren(); node; node = node->GetNext())
    {
        if (node->GetType() != wxXML_ELEMENT_NODE || node->GetName() != wxT("dropdown"))
            continue;
        // Set before the menu is examined. A menu that cannot be written as code therefore still
        // leaves a wxITEM_DROPDOWN tool in GenerateToolCode, just without its menu.
        kept = true;
        for (const wxXmlNode* menu = node->GetChildren(); menu; menu = menu->GetNext())
        {
            if (menu->GetType() != wxXML_ELEMENT_NODE)
                continue;
            // The first element inside the tag decides: it is either a wxMenu object or the search
            // ends with no code.
            if (menu->GetName() != wxT("object") || menu->GetAttribute(wxT("class"), wxEmptyString) != wxT("wxMenu"))
                return wxString();
            const wxString variable = tool->GetVariableName() + wxT("Menu");
            wxString code;
            int submenus = 0;
            // On failure the text gathered so far is dropped, because it may stop in the middle of
            // a menu.
            if (!KeptDropdownMenuCode(tool, menu, variable, code, submenus))
                return wxString();
            // A tool of no identifier of its own got a new one: it is the
            // last one added.
            if (id == wxT("wxID_ANY"))
                return code + wxT("\t") + toolbar + wxT("->GetToolByPos(int(") + toolbar +
                       wxT("->GetToolsCount()) - 1)->SetDropdownMenu(") + variable + wxT(");\n");
            return code + wxT("\t") + toolbar + wxT("->SetDropdownMenu(") + id + wxT(", ") + variable + wxT(");\n");
        }
    }
    // Reached with kept true for an empty "dropdown" tag, which makes a drop-down tool without a
    // menu, and with kept false when there is no such tag.
    return wxString();
}

// The constant for generated code. Unlike LiveKind it knows drop-downs, but only where the caller
// allows them: "Dropdown" with dropdown false gives wxITEM_NORMAL.
wxString KindConstant(const wxString& kind, bool dropdown)
{
    if (kind == wxT("Check"))
        return wxT("wxITEM_CHECK");
    if (kind == wxT("Radio"))
        return wxT("wxITEM_RADIO");
    if (dropdown && kind == wxT("Dropdown"))
        return wxT("wxITEM_DROPDOWN");
    return wxT("wxITEM_NORMAL");
}
}  // namespace

// --- tool button ----------------------------------------------------------------------------

void wbToolBarButtonProxy::OnDocumentAttached()
{
    // A tool with an empty identifier name stays without one, and no value is allocated for it.
    if (!GetPropertyString(wbPROP_ID_NAME).empty())
        AllocateIdValues(7);
    UpdateDocumentName();
}

// The properties common to tools; the caller supplies the choices of Kind and their help text.
// Kind starts as Normal, so the list has to contain it.
void wbToolBarButtonProxy::DefineToolProperties(const std::vector<wxString>& kinds, const wxString& kindHelp)
{
    AddProperty(_("The tool identifier name."), wxVariant(wxT("ID_TOOL"), wbPROP_ID_NAME), wxT("identifier"));
    AddProperty(_("The tool identifier value."), wxVariant(-1L, wbPROP_ID_VALUE));
    AddProperty(_("The tool image for the normal state."), wxVariant(wxString(), wbPROP_BITMAP), wxT("image"));
    AddProperty(_("The tool image for the disabled state (optional)."), wxVariant(wxString(), kBitmapDisabled),
                wxT("image"));
    AddProperty(_("The tool label (optional)."), wxVariant(wxString(), wbPROP_LABEL), wxT("multiline"));
    // AddProperty may give no property, in which case there is nothing to hang the choices on.
    if (wbProperty* kind = AddProperty(kindHelp, wxVariant(wxT("Normal"), kKind), wxT("choice")))
        for (const wxString& choice : kinds)
            kind->AddChoice(choice);
    AddProperty(_("Specify whether the tool is initially enabled."), wxVariant(true, wbPROP_ENABLED));
    AddProperty(_("The tool tip shown when the pointer hovers over the tool."), wxVariant(wxString(), kTooltip),
                wxT("multiline"));
    AddProperty(_("The long help text. You might use this for displaying the tool description on the status bar."),
                wxVariant(wxString(), wbPROP_HELP_TEXT), wxT("multiline"));
    DefinePlatformProperty();
}

void wbToolBarButtonProxy::DefineProperties(wbProxy*)
{
    DefineToolProperties({wxT("Normal"), wxT("Check"), wxT("Radio"), wxT("Dropdown")},
                         _("Specify whether the tool item is normal, checked or radio style. If radio, other buttons "
                           "in the group will be unchecked when this is checked. If dropdown (2.9+ only), a menu can "
                           "be associated with the tool via wxToolBar::SetDropdownMenu and will be shown when the "
                           "button is clicked."));
}

// Tells the design surface from a test window by the class of the bar: wbToolBar is the
// designer's. Any other bar, and a null pointer, gives false.
bool wbToolBarButtonProxy::IsDesignToolBar(wxWindow* toolbar) const
{
    return wxDynamicCast(toolbar, wbToolBar) != nullptr;
}

// Null when the parent is not a tool bar or has no live window yet, so callers test the result.
wxWindow* wbToolBarButtonProxy::GetParentLiveToolBar()
{
    if (!m_parent || !m_parent->HasTrait(wbTRAIT_TOOL_BAR))
        return nullptr;
    return m_parent->GetLiveWindow();
}

// Handles the properties that tools share and answers wbCHANGE_GOES_ON for the rest, which the
// caller then has to deal with. The style bits for shown labels and hidden pictures are
// parameters, so that a bar with other flags can use the same steps.
wbPropertyChange wbToolBarButtonProxy::ChangeToolProperty(wbProperty* property, const wxVariant& previous, bool interactive,
                                             long textStyle, long noIconsStyle)
{
    if (!property)
        return wbCHANGE_NOT_HANDLED;
    const wxString name = property->GetName();
    auto* toolbar = dynamic_cast<wbToolBarProxy*>(m_parent);
    // The live bar is touched only for a change made interactively, while it exists and the
    // element is shown; otherwise the new value just stays in the property.
    const bool live = toolbar && toolbar->GetLiveWindow() && interactive && IsShownInTree();
    const long style =
        toolbar ? toolbar->GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion()) : 0;
    if (name == wbPROP_LABEL)
    {
        UpdateDocumentName();
        // A bar without the text style shows no labels, so there is nothing to redraw.
        if (live && (style & textStyle))
            toolbar->RefillLiveToolBar(true, true);
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_BITMAP || name == kBitmapDisabled)
    {
        // The reverse of the label's test: pictures show unless the style hides them.
        if (live && !(style & noIconsStyle))
            toolbar->RefillLiveToolBar(true, true);
        return wbCHANGE_APPLIED;
    }
    if (name == kKind)
    {
        // The kind is an argument of AddTool, so the change is shown by making the parent's
        // windows anew rather than by altering the tool in place.
        if (interactive && IsShownInTree() && m_parent)
            m_parent->RecreateLiveWindows();
        return wbCHANGE_APPLIED;
    }
    if (name == wbPROP_ENABLED)
    {
        // Tools stay usable on the design surface, where a click selects
        // them; only a test window shows the state.
        wxWindow* window = GetParentLiveToolBar();
        const bool enable = property->GetValueAsBool();
        // A live id of -1 does not single out a tool, so no state is set through it.
        if (interactive && window && GetLiveToolId() != -1 && !IsDesignToolBar(window))
        {
            if (auto* plain = wxDynamicCast(window, wxToolBar))
                plain->EnableTool(GetLiveToolId(), enable);
            else if (auto* aui = wxDynamicCast(window, wxAuiToolBar))
                aui->EnableTool(GetLiveToolId(), enable);
        }
        return wbCHANGE_APPLIED;
    }
    return wbCHANGE_GOES_ON;
}

wbPropertyChange wbToolBarButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Passes the flags of a plain wxToolBar. Every answer but wbCHANGE_GOES_ON is final, the one
    // for a null property included, so the menu entry's handler below does not see null.
    const wbPropertyChange answer = ChangeToolProperty(property, previous, interactive, wxTB_TEXT, wxTB_NOICONS);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

// Writes the tool's statements in the order they must run: both bitmaps, AddTool, the enabled and
// checked states, then the drop-down menu. The text in extra goes straight behind the last
// argument, so it has to bring its own comma, as ", NULL" does.
wxString wbToolBarButtonProxy::GenerateToolCode(int flags, const wxString& extra, bool dropdown)
{
    const wxString toolbar = m_parent ? m_parent->GetCreationVariableName() : wxString();
    const wxString variable = GetVariableName();
    const wxString id = wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags);
    const wxString disabled = GetPropertyString(kBitmapDisabled);
    const wxString help = GetPropertyString(wbPROP_HELP_TEXT);
    // A drop-down tool whose XRC object gave it a menu has it in the code too.
    bool keptDropdown = false;
    // Worked out before the AddTool text, because keptDropdown decides the kind written there, but
    // appended at the very end, because SetDropdownMenu needs the tool to exist.
    const wxString menu = dropdown ? KeptDropdownToolCode(this, toolbar, id, keptDropdown) : wxString();
    const wxString bitmap = GetPropertyString(wbPROP_BITMAP);
    wxString code;
    // A tool without a picture of its own shows the one the design surface
    // and the XRC give it, the red question mark; one read from a file
    // without a picture has none, as the loader makes it.
    if (bitmap.empty() && !wbIsXRCTagLeftOut(this, wxT("bitmap")))
        code = wbDefaultToolPictureCode(variable + wxT("Picture")) + wxT("\twxBitmap ") + variable + wxT("Bitmap(") +
               variable + wxT("Picture);\n");
    else
        code = wxT("\twxBitmap ") + variable + wxT("Bitmap(") + GenerateImageExpression(bitmap, wbIMAGE_BITMAPS) +
               wxT(");\n");
    // The variable is declared even without a disabled picture, since the AddTool text names it in
    // either case. For a tool variable "open" the two are openBitmap and openBitmapDisabled; a
    // default wxBitmap is invalid and counts as no picture.
    if (!disabled.empty())
        code += wxT("\twxBitmap ") + variable + wxT("BitmapDisabled(") +
                GenerateImageExpression(disabled, wbIMAGE_BITMAPS) + wxT(");\n");
    else
        code += wxT("\twxBitmap ") + variable + wxT("BitmapDisabled;\n");
    // A kept "dropdown" tag overrides the Kind property: the tool becomes wxITEM_DROPDOWN even
    // where Kind says Normal.
    code += wxT("\t") + toolbar + wxT("->AddTool(") + id + wxT(", ") +
            GenerateStringLiteral(this, GetPropertyString(wbPROP_LABEL)) + wxT(", ") + variable + wxT("Bitmap, ") +
            variable + wxT("BitmapDisabled, ") +
            (keptDropdown ? wxString(wxT("wxITEM_DROPDOWN")) : KindConstant(GetPropertyString(kKind), dropdown)) +
            wxT(", ") +
            GenerateStringLiteral(this, GetPropertyString(kTooltip)) + wxT(", ") +
            (help.empty() ? wxString(wxT("wxEmptyString")) : GenerateStringLiteral(this, help)) + extra +
            wxT(");\n");
    // An element without the property counts as enabled, the same rule AddToLiveToolBar follows.
    if (HasProperty(wbPROP_ENABLED) && !GetPropertyBool(wbPROP_ENABLED))
        code += wxT("\t") + toolbar + wxT("->EnableTool(") + id + wxT(", false);\n");
    // A toggle tool an XRC file checks starts checked.
    if (GetPropertyString(kKind) != wxT("Normal") && wbKeptXRCFlag(this, wxT("checked")))
        code += wxT("\t") + toolbar + wxT("->ToggleTool(") + id + wxT(", true);\n");
    return code + menu;
}

// The AUI form passes false for drop-downs: no kept menu is written and the kind Dropdown falls
// back to wxITEM_NORMAL. Its extra NULL fills the client data parameter that wxAuiToolBar::AddTool
// has at the end.
wxString wbToolBarButtonProxy::GenerateCreationCode(int flags)
{
    // A tool of an AUI tool bar the designer holds as a foreign window is
    // added with that bar's own signature.
    if (m_parent && m_parent->TakesAuiToolBarItems())
        return GenerateToolCode(flags, wxT(", NULL"), false);
    return GenerateToolCode(flags, wxEmptyString, true);
}

void wbToolBarButtonProxy::LoadToolBitmaps(wxBitmap& normal, wxBitmap& disabled)
{
    const wxString bitmap = GetPropertyString(wbPROP_BITMAP);
    // Falls back to the default picture when there is no value, when loading fails, and when
    // loading succeeds but leaves an invalid bitmap.
    if (bitmap.empty() || !LoadBitmapValue(normal, bitmap, wxEmptyString) || !normal.IsOk())
        normal = wbDefaultToolBitmap();
    const wxString disabledValue = GetPropertyString(kBitmapDisabled);
    // No IsOk test is needed here: an invalid bitmap says the same as wxNullBitmap, that the tool
    // has no disabled picture.
    if (disabledValue.empty() || !LoadBitmapValue(disabled, disabledValue, wxEmptyString))
        disabled = wxNullBitmap;
}

// Picks the id of the live tool and remembers it for later EnableTool calls: the number handed in
// on the design surface, the element's own identifier value in a test window.
int wbToolBarButtonProxy::TakeLiveId(int next, bool designHandlers)
{
    m_liveToolId = designHandlers ? next : GetIdValue(false);
    return m_liveToolId;
}

bool wbToolBarButtonProxy::AddToLiveToolBar(wxWindow* toolbar)
{
    // False means nothing was added: the parent is no tool bar, or the window is neither of the
    // two bar classes the code can fill.
    if (!m_parent || !m_parent->HasTrait(wbTRAIT_TOOL_BAR))
        return false;
    auto* plain = wxDynamicCast(toolbar, wxToolBar);
    auto* aui = wxDynamicCast(toolbar, wxAuiToolBar);
    if (!plain && !aui)
        return false;
    const bool design = IsDesignToolBar(toolbar);
    const long style = m_parent->GetProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
    wxBitmap normal, disabled;
    // With pictures hidden both bitmaps stay invalid and no image is loaded.
    if (!(style & wxTB_NOICONS))
        LoadToolBitmaps(normal, disabled);
    const wxString label = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_LABEL));
    const wxString tooltip = wbStringLiteral::GetDisplayString(GetPropertyString(kTooltip));
    const wxString help = wbStringLiteral::GetDisplayString(GetPropertyString(wbPROP_HELP_TEXT));
    const wxItemKind kind = LiveKind(GetPropertyString(kKind));
    // Has to come before the tool is added, since the same id goes to AddTool and EnableTool and
    // is what ChangeToolProperty finds the tool by.
    const int id = TakeLiveId(wbNextDesignToolId(), design);
    const bool enabled = !HasProperty(wbPROP_ENABLED) || GetPropertyBool(wbPROP_ENABLED);
    if (plain)
    {
        plain->AddTool(id, label, normal, disabled, kind, tooltip, help, nullptr);
        // Skipped on the design surface for the reason given in ChangeToolProperty: a tool there
        // must still take the click that selects it.
        if (!enabled && !design)
            plain->EnableTool(id, false);
    }
    else
    {
        // Same arguments as for the plain bar; the closing nullptr is the tool's client data in
        // both classes.
        aui->AddTool(id, label, normal, disabled, kind, tooltip, help, nullptr);
        if (!enabled && !design)
            aui->EnableTool(id, false);
    }
    return true;
}

// Opens the object and writes its tags but does not close it; raising open tells the caller that
// one more object is waiting to be closed.
bool wbToolBarButtonProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level, int& open)
{
    exporter.OpenObject(platform, GetWxClassName(), wbXRCObjectName(this), level);
    ++open;
    wbWriteToolXRCTags(this, exporter, level);
    return true;
}

void wbToolBarButtonProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // A click on a tool arrives as wxEVT_MENU, which wxEVT_TOOL is another name for, so a menu
    // item with the same identifier reaches the same handler.
    infos.AddHandlerInfo(wxEVT_MENU, wxT("wxEVT_COMMAND_MENU_SELECTED"), wxT("EVT_MENU( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"), wbDEFAULT_HANDLER_BODY, wxT("On%IDNAME%Click"),
                         _("This handler is called when the user clicks on the menu item."), 0);
    CreateUpdateUIHandlerInfo(infos);
}

wxString wbToolBarButtonProxy::GetLabel()
{
    return wbToolTreeLabel(this);
}

// Despite the method's name, the values of the image properties are gathered, not their names.
// Empty ones are left out, and a picture used for both states is listed once.
void wbToolBarButtonProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    if (!(flags & wbIMAGE_BITMAPS))
        return;
    for (const wxChar* name : {wbPROP_BITMAP, kBitmapDisabled})
    {
        const wxString value = GetPropertyString(name);
        if (!value.empty())
            AddUniqueString(values, value);
    }
}

// The texts a user gets to read; the names must be those DefineToolProperties gave the properties.
void wbToolBarButtonProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    names.Add(wbPROP_LABEL);
    names.Add(wbPROP_HELP_TEXT);
    names.Add(kTooltip);
}

wxString wbToolBarButtonProxy::GetDescription()
{
    wxString text = wxT("Tool button");
    EscapeMarkup(text, true);
    return text;
}

// --- separator --------------------------------------------------------------------------------

wbPropertyChange wbToolBarSeparatorProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Goes straight to the handler menu entries share, without the tool steps of
    // ChangeToolProperty.
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}

wxString wbToolBarSeparatorProxy::GenerateCreationCode(int)
{
    const wxString toolbar = m_parent ? m_parent->GetCreationVariableName() : wxString();
    return wxT("\t") + toolbar + wxT("->AddSeparator();\n");
}

bool wbToolBarSeparatorProxy::WriteXRCObject(wbXRCExporter& exporter, const wxString& platform, int& level,
                                             int& open)
{
    // A separator has no tags to write, so the object is opened, counted for the caller to close,
    // and left empty.
    exporter.OpenObject(platform, GetWxClassName(), wxEmptyString, level);
    ++open;
    return true;
}

// Unlike a button, a separator takes no live id, because nothing addresses it later. False is
// returned for a window that is neither kind of bar.
bool wbToolBarSeparatorProxy::AddToLiveToolBar(wxWindow* toolbar)
{
    if (auto* plain = wxDynamicCast(toolbar, wxToolBar))
    {
        plain->AddSeparator();
        return true;
    }
    if (auto* aui = wxDynamicCast(toolbar, wxAuiToolBar))
    {
        aui->AddSeparator();
        return true;
    }
    return false;
}

std::vector<wbElementKind> wbToolBarButtonProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_TOOL_BUTTON, "Toolbar", 30, "wxToolBar button")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 30, true)
            .Insertion(wbToolInsertion())
            .MenuLabel(wxTRANSLATE("Add button tool"))
            .ReadsXRC("tool", &ReadXRCTags)
            .Description(wxTRANSLATE("A press or toggle button for a toolbar."))
            .Parent(wbPARENT_TOOLBAR, "wbAuiToolBarButtonProxy"),
    };
}

std::vector<wbElementKind> wbToolBarSeparatorProxy::GetCatalogueKinds()
{
    // Menus use the XRC class "separator" as well, so reading is limited to parents that are tool
    // bars, plain or AUI. No reader function is given, as there are no tags of its own to read.
    return {
        wbElementKind(wbKIND_TOOL_SEPARATOR, "Toolbar", 40, "wxToolBar separator")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 80, true)
            .Insertion(wbToolBarToolInsertion())
            .MenuLabel(wxTRANSLATE("Add separator"))
            .ReadsXRC("separator", nullptr)
            .ReadsXRCUnder(wbTRAIT_TOOL_BAR | wbTRAIT_AUI_TOOL_BAR)
            .Description(wxTRANSLATE("A separator for a toolbar."))
            .Parent(wbPARENT_TOOLBAR_DOCUMENT, "wbAuiToolBarSeparatorProxy"),
    };
}

// The order of the steps settles conflicts, since a later one overwrites an earlier one: radio
// beats toggle, a true "disabled" beats "enabled", and an empty "dropdown" tag beats both kinds. A
// "dropdown" with content leaves Kind alone; KeptDropdownToolCode finds it among the kept tags.
void wbToolBarButtonProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadWindowAttributes(element, node);
    // The loader draws a tool's stock art at its bar's bitmap size and asks
    // the art of a tool bar where the file names no client.
    importer.ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
    importer.ReadBitmapProperty(element, node, wxT("bitmap2"), wxT("Bitmap (disabled)"));
    element->SetPropertyString(wbPROP_LABEL, importer.GetText(node, wxT("label")));
    // Optional tags are looked for first, so that a missing one leaves the property at its preset
    // value.
    if (importer.FindParamNode(node, wxT("tooltip")))
        element->SetPropertyString(wxT("Tooltip"), importer.GetText(node, wxT("tooltip")));
    if (importer.FindParamNode(node, wxT("longhelp")))
        element->SetPropertyString(wbPROP_HELP_TEXT, importer.GetText(node, wxT("longhelp")));
    if (importer.GetBool(node, wxT("toggle")))
        element->SetPropertyString(wxT("Kind"), wxT("Check"));
    // With both toggle and radio set, Kind is first Check and then Radio, and Radio stays.
    if (importer.GetBool(node, wxT("radio")))
        element->SetPropertyString(wxT("Kind"), wxT("Radio"));
    // The test for the tag matters here: the property starts as true, and a file that says nothing
    // about it must not switch the tool off.
    if (importer.FindParamNode(node, wxT("enabled")))
        element->SetPropertyBool(wbPROP_ENABLED, importer.GetBool(node, wxT("enabled")));
    // The tag the toolkit's loaders read.
    if (importer.FindParamNode(node, wxT("disabled")) && importer.GetBool(node, wxT("disabled")))
        element->SetPropertyBool(wbPROP_ENABLED, false);
    // A drop-down tool; one whose "dropdown" holds its menu keeps the tag
    // as it came, menu and all.
    for (wxXmlNode* child = node->GetChildren(); child; child = child->GetNext())
        if (child->GetType() == wxXML_ELEMENT_NODE && child->GetName() == wxT("dropdown") &&
            !child->GetChildren() && importer.FindParamNode(node, wxT("dropdown")))
            element->SetPropertyString(kKind, wxT("Dropdown"));
}
