/*
 * Keeps the six numeric toolbar settings as properties of an element and turns them, and the tools
 * the toolbar holds, into C++ code and resource tags. wbDefineToolBarSettings creates the
 * properties, wbToolBarSettings::Of copies them into a plain struct, and the struct's methods
 * write only what differs from the defaults. The same defaults therefore stand both where the
 * properties are defined and where output is left out, and the two must agree. The remaining
 * functions build text from an element's properties and leave the element unchanged.
 */
#include "elements/menus/toolbarsettings.h"

#include <wx/intl.h>

#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "elements/menus/toolbarbuttonproxy.h"
#include "elements/window/windowproxy.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "model/propertynames.h"

namespace
{
// These names are the keys the properties are stored under. Defining, reading and recognising a
// setting all go through them, so a further setting needs its place in Of, wbDefineToolBarSettings
// and wbIsToolBarSetting alike.
const wxChar kBitmapWidth[] = wxT("Bitmap width");
const wxChar kBitmapHeight[] = wxT("Bitmap height");
const wxChar kMarginWidth[] = wxT("Margin width");
const wxChar kMarginHeight[] = wxT("Margin height");
const wxChar kToolPacking[] = wxT("Tool packing");
const wxChar kToolSeparation[] = wxT("Tool separation");
}  // namespace

// The result is a snapshot: a property changed afterwards does not reach a struct already taken.
wbToolBarSettings wbToolBarSettings::Of(wbProxy* element)
{
    wbToolBarSettings settings;
    settings.bitmapWidth = element->GetPropertyLong(kBitmapWidth);
    settings.bitmapHeight = element->GetPropertyLong(kBitmapHeight);
    settings.marginWidth = element->GetPropertyLong(kMarginWidth);
    settings.marginHeight = element->GetPropertyLong(kMarginHeight);
    settings.packing = element->GetPropertyLong(kToolPacking);
    settings.separation = element->GetPropertyLong(kToolSeparation);
    return settings;
}

// The default size gives an empty string, so a caller can append the result without a test. One
// differing side is enough for the statement: 24 by 15 on "bar" gives
// "bar->SetToolBitmapSize(wxSize(24, 15));".
wxString wbToolBarSettings::BitmapSizeCode(const wxString& variable) const
{
    if (bitmapWidth == 16 && bitmapHeight == 15)
        return wxString();
    return wxString::Format(wxT("\t%s->SetToolBitmapSize(wxSize(%ld, %ld));\n"), variable, bitmapWidth, bitmapHeight);
}

// A pair is written whole as soon as one half differs: margins 0 and 3 against a default of 0 give
// a "margins" tag with both numbers. The default passed here has to be the margin the properties
// were defined with, or a changed margin could go unwritten.
void wbToolBarSettings::WriteXRCTags(wbXRCExporter& exporter, int level, long defaultMargin) const
{
    if (separation != 5)
        exporter.WriteIntTag(wxT("separation"), int(separation), level);
    if (packing != 1)
        exporter.WriteIntTag(wxT("packing"), int(packing), level);
    if (marginWidth != defaultMargin || marginHeight != defaultMargin)
        exporter.WritePairTag(wxT("margins"), marginWidth, marginHeight, level);
    if (bitmapWidth != 16 || bitmapHeight != 15)
        exporter.WritePairTag(wxT("bitmapsize"), bitmapWidth, bitmapHeight, level);
}

void wbDefineToolBarSettings(wbWindowProxy* element, const wxString& toolbarClass, long margin, const wxString& note)
{
    wbProperties& properties = element->GetProperties();
    // The name travels inside the variant, which is where the property gets it from; the order of
    // the calls below is the order in which the settings are added.
    auto add = [&](const wxString& help, long value, const wxChar* name) {
        properties.AddProperty(new wbProperty(help, wxVariant(value, name)));
    };
    add(wxString::Format(_("The tool bitmap width. Note that this is the size of the bitmap you pass to "
                           "%s::AddTool, and not the eventual size of the tool button."),
                         toolbarClass),
        16, kBitmapWidth);
    add(wxString::Format(_("The tool bitmap height. Note that this is the size of the bitmap you pass to "
                           "%s::AddTool, and not the eventual size of the tool button."),
                         toolbarClass),
        15, kBitmapHeight);
    add(wxString::Format(_("Left margin, right margin and inter-tool separation value. The default value is %ld."),
                         margin),
        margin, kMarginWidth);
    add(wxString::Format(_("Top margin, bottom margin and inter-tool separation value. The default value is %ld."),
                         margin),
        margin, kMarginHeight);
    add(_("The value used for spacing tools. The default value is 1."), 1, kToolPacking);
    wxString separation = _("The default separator size. The default value is 5.");
    // The joining space comes with the note, so an empty note leaves no trailing blank.
    if (!note.empty())
        separation += wxT(" ") + note;
    add(separation, 5, kToolSeparation);
}

// The comparison is exact and case-sensitive, so "bitmap width" is no setting.
bool wbIsToolBarSetting(const wxString& name)
{
    for (const wxChar* setting : {kBitmapWidth, kBitmapHeight, kMarginWidth, kMarginHeight, kToolPacking,
                                  kToolSeparation})
        if (name == setting)
            return true;
    return false;
}

wxString wbFrameToolBarCreation(wbProxy* element, const wxString& variable, const wxString& className,
                                const wxString& style, const wxString& id)
{
    wxString code = wxT("\t");
    // A variable that is the element's member is only assigned, since a declaration here would
    // hide the member. With the member "m_bar", the variable "bar" gives "wxToolBar* bar =
    // CreateToolBar( ... );", while "m_bar" gives the bare assignment.
    if (variable != element->GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME))
        code += className + wxT("* ");
    return code + variable + wxT(" = CreateToolBar( ") + style + wxT(", ") + id + wxT(" );\n");
}

wxString wbGenerateToolCode(wbProxy* toolbar, int flags)
{
    wxString code;
    for (wbProxy* child : toolbar->GetChildren())
    {
        // Children that are no window elements add no code. For the others the opening and closing
        // platform calls get the same argument and must stay paired around the creation code.
        if (!child->IsWindowElement())
            continue;
        code += child->GeneratePlatformIf(true);
        code += child->GenerateCreationCode(flags);
        code += child->GeneratePlatformEndif(true);
    }
    return code;
}

int wbGetLiveToolId(wbProxy* element)
{
    // The cast gives null for a null element as well, which then also answers -1.
    auto* tool = dynamic_cast<wbToolBarButtonProxy*>(element);
    return tool ? tool->GetLiveToolId() : -1;
}

wxString wbToolTreeLabel(wbProxy* element)
{
    wxString label = element->GetPropertyString(wbPROP_LABEL);
    if (label.empty())
        label = wxT("Tool");
    // "&&" keeps one ampersand; the accelerator starts at the tab, which a
    // stored label may hold as its C escape.
    wxString text;
    // With the identifier name ID_OPEN, the label "&Open", a tab and "Ctrl+O" becomes "Open:
    // ID_OPEN": the ampersand goes, the "O" after it stays, and the tab ends the loop.
    for (size_t i = 0; i < label.length(); ++i)
    {
        const wxUniChar c = label[i];
        if (c == wxT('\t') || (c == wxT('\\') && i + 1 < label.length() && label[i + 1] == wxT('t')))
            break;
        if (c == wxT('&'))
        {
            // Stepping over the next character here keeps the second half of "&&" from being read
            // as another mnemonic, so "Cut && Paste" shows as "Cut & Paste". A lone ampersand at
            // the end is dropped.
            if (i + 1 < label.length())
                text += label[++i];
            continue;
        }
        text += c;
    }
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(": ") + idName;
    return text;
}

void wbWriteToolXRCTags(wbProxy* tool, wbXRCExporter& exporter, int level)
{
    const wxString label = wbStringLiteral::GetDisplayString(tool->GetPropertyString(wbPROP_LABEL));
    if (!label.empty())
        exporter.WriteTextTag(wxT("label"), label, level);
    // A tool read from a file without a picture has none there either.
    const wxString bitmap = tool->GetPropertyString(wbPROP_BITMAP);
    if (bitmap.empty())
    {
        // Without this test, a tool read without a picture would gain the default one when it is
        // written again.
        if (!wbIsXRCTagLeftOut(tool, wxT("bitmap")))
            exporter.WriteSuppliedImageTagOf(tool, wxT("blanktool.xpm"), wbDefaultToolPictureText(),
                                             wxT("bitmap"), level);
    }
    else
        exporter.WriteImageTagOf(tool, bitmap, wxT("bitmap"), level);
    // The disabled picture has no default to fall back on; an empty one just leaves out "bitmap2".
    const wxString disabled = tool->GetPropertyString(wxT("Bitmap (disabled)"));
    if (!disabled.empty())
        exporter.WriteImageTagOf(tool, disabled, wxT("bitmap2"), level);
    const wxString tooltip = wbStringLiteral::GetDisplayString(tool->GetPropertyString(wxT("Tooltip")));
    if (!tooltip.empty())
        exporter.WriteTextTag(wxT("tooltip"), tooltip, level);
    const wxString help = wbStringLiteral::GetDisplayString(tool->GetPropertyString(wbPROP_HELP_TEXT));
    if (!help.empty())
        exporter.WriteTextTag(wxT("longhelp"), help, level);
    // At most one of the three tags is written. A tool of another kind gets none, so a plain tool
    // is marked by their absence.
    const wxString kind = tool->GetPropertyString(wxT("Kind"));
    if (kind == wxT("Check"))
        exporter.WriteIntTag(wxT("toggle"), 1, level);
    else if (kind == wxT("Radio"))
        exporter.WriteIntTag(wxT("radio"), 1, level);
    else if (kind == wxT("Dropdown"))
        exporter.WriteRaw(wxT("<dropdown/>"), level);
    // A tool without the property writes neither tag, just like an enabled one.
    if (tool->HasProperty(wbPROP_ENABLED) && !tool->GetPropertyBool(wbPROP_ENABLED))
    {
        // The toolkit's loaders read "disabled"; "enabled" is kept for the
        // readers of older resources.
        exporter.WriteIntTag(wxT("enabled"), 0, level);
        exporter.WriteIntTag(wxT("disabled"), 1, level);
    }
}

// Every event gets the same starting body, in which event.Skip() lets the event travel on to
// further handlers.
void wbAddAuiToolBarEvents(wbEventHandlerInfos& infos, const std::vector<wbAuiToolBarEvent>& events)
{
    for (const wbAuiToolBarEvent& e : events)
        infos.AddHandlerInfo(int(e.type), e.name, e.macro, wxT("wxAuiToolBarEvent"),
                             wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                             e.handler, wxGetTranslation(e.description), 0);
}
