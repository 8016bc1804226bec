/*
 * Lets a design hold a list whose rows are HTML made by the program's own OnGetItem. As
 * wxHtmlListBox is abstract, the surface shows an empty wxSimpleHtmlListBox in its place, and
 * creation code is written only once the element names a class of its own. The kCallbacks table
 * supplies both the declaration and the definition of OnGetItem for that class. OnPropertyChanged
 * and GenerateCreationCode share m_abstractReported, which holds the warning about the abstract
 * class to one until the class property changes.
 */
#include "elements/controls/htmllistboxproxy.h"

#include <wx/htmllbox.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "base/text/markup.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/controls/virtualcallbacks.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbHtmlListBoxProxy, wbControlProxy);

namespace
{
// The toolkit declares OnGetItem const: a declaration without it would
// hide the function instead of overriding it and leave the class abstract.
// The item number is passed as an int, which "%d" expects.
const std::vector<wbVirtualCallback> kCallbacks = {
    {wxT("Returns the HTML for the given item"), wxT("\tvirtual wxString OnGetItem(size_t n) const;\n\n"),
     wxT("wxString"), wxT("::OnGetItem(size_t n) const\n"),
     wxT("{\n\t// TODO: implement me\n\treturn wxString::Format(wxT(\"Item %d\"), (int)n);\n}\n")},
};

// An empty name counts as the abstract class too. The comparison is by name alone: a name such as
// MyHtmlList passes as a derived class, with no check that it implements OnGetItem.
bool IsAbstractClass(const wxString& className)
{
    return className.empty() || className == wxT("wxHtmlListBox");
}
}  // namespace

wbHtmlListBoxProxy::wbHtmlListBoxProxy()
{
    m_name = wxT("wxHtmlListBox");
}

// The caller supplies what differs between the lists, the identity and the own properties; flags,
// property groups and style mask are the same for each caller.
void wbHtmlListBoxProxy::DefineHtmlListProperties(wbProxy* parent, const wbElementIdentity& identity,
                                                  const std::vector<wbOwnProperty>& own)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxHLB_DEFAULT_STYLE"), wxHLB_DEFAULT_STYLE, true, wxT("listbox-style"),
         "The default style: wxSUNKEN_BORDER."},
        {wxT("wxHLB_MULTIPLE"), wxHLB_MULTIPLE, false, wxT("listbox-style"),
         "Specifies a multiple-selection listbox. The user can toggle multiple items on and off."},
    };
    DefineControlProperties(this, parent, identity, own, {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags,
                            0x1f250000);
    AddEventSourcesProperty();
}

void wbHtmlListBoxProxy::DefineProperties(wbProxy* parent)
{
    // The list of own properties is empty because the items come from OnGetItem at run time, which
    // leaves nothing to store in the design.
    DefineHtmlListProperties(parent, {wxT("ID_HTMLLISTBOX"), -1, wxT("wxHtmlListBox")}, {});
}

// The element's class property plays no part here: the surface shows the same control before and
// after the element gets a class of its own.
wxWindow* wbHtmlListBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The abstract list shows as an empty simple one; the simple list gets
    // its items with the properties.
    return new wxSimpleHtmlListBox(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true), 0,
                                   nullptr, GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                                   wxDefaultValidator, wxT("simpleHtmlListBox"));
}

wbPropertyChange wbHtmlListBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Cleared before the base sees the change, since the base may answer it and the method then
    // returns that answer. An element set back to the abstract class is thus warned about again.
    if (property->GetName() == wbPROP_CLASS)
        m_abstractReported = false;
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    // The list has no property of its own to apply to the live window, so whatever the base passes
    // on is reported as not handled.
    return answer == wbCHANGE_GOES_ON ? wbCHANGE_NOT_HANDLED : answer;
}

wxString wbHtmlListBoxProxy::GenerateCreationCode(int flags)
{
    // The toolkit's class cannot be made: a list still of that class is
    // told about and left out, so that the rest of the code compiles.
    const wxString className = GetPropertyString(wbPROP_CLASS);
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    if (IsAbstractClass(className))
    {
        // Code can be generated many times for one design. The flag silences only the log; the
        // comment in the generated code is written each time.
        if (!m_abstractReported)
            wxLogWarning(_("%s is of the abstract class wxHtmlListBox and is left out of the generated code: give it "
                           "a class of its own that implements OnGetItem."),
                         idName);
        m_abstractReported = true;
        // The result is a single C++ comment line, such as one starting with ID_HTMLLISTBOX, in
        // place of the creation statement. The early return also skips the common settings, which
        // would use a variable that was never given a window.
        return wxT("\t// ") + idName +
               wxT(" is not created: wxHtmlListBox is abstract; give it a class of its own that implements "
                   "OnGetItem.\n");
    }
    // Only parent, identifier, position, size and style are taken from the helper's result: the
    // constructor of an HTML list box has no parameter for items.
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    const wxString variable = GetVariableName();
    return GenerateCreationStatement(variable, className,
                                     a.parent + wxT(", ") + a.identifier + wxT(", ") + a.position + wxT(", ") +
                                         a.size + wxT(", ") + a.style,
                                     nullptr, true) +
           GenerateCommonSettingsCode(variable, flags);
}

// Declaration and definition are drawn from the same kCallbacks entry. A change to the signature
// in one of its texts has to be made in the other, or the generated class no longer compiles.
wxString wbHtmlListBoxProxy::GenerateVirtualCallbackDeclarations(int)
{
    return GenerateCallbackDeclarations(this, kCallbacks);
}

// The table keeps the return type apart from the text that begins with the scope operator, so that
// the class name can stand between them, as in wxString MyHtmlList::OnGetItem(size_t n) const.
wxString wbHtmlListBoxProxy::GenerateVirtualCallbackDefinitions(const wxString& className, int)
{
    return GenerateCallbackDefinitions(this, className, kCallbacks);
}

// Only the preview sets the placeholder here; for other output the base class decides on both the
// name and the flag.
wxString wbHtmlListBoxProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // The preview's loader has no handler for it: a placeholder.
    if (preview)
    {
        placeholder = true;
        return wxT("unknown");
    }
    return wbControlProxy::GetXRCClassName(settings, preview, placeholder);
}

// The exporter is given the toolkit's class name, not the class property of the element. The level
// goes unused because no tag is written here.
int wbHtmlListBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int&)
{
    // The items are the program's: nothing but the common tags.
    exporter.NoteClassWithoutHandler(GetWxClassName());
    return 0;
}

void wbHtmlListBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    AddListBoxEventHandlers(infos);
    // The three HTML handlers below share this body. Its event.Skip() lets the event go on to
    // further handlers, so an untouched handler does not swallow a click on a link.
    const wxString body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    infos.AddHandlerInfo(wxEVT_HTML_CELL_CLICKED, wxT("wxEVT_COMMAND_HTML_CELL_CLICKED"),
                         wxT("EVT_HTML_CELL_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"), body,
                         wxT("On%IDNAME%CellClicked"), _("This handler is called when a wxHtmlCell was clicked."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_CELL_HOVER, wxT("wxEVT_COMMAND_HTML_CELL_HOVER"),
                         wxT("EVT_HTML_CELL_HOVER( %ID%, %FUNCTION% )"), wxT("wxHtmlCellEvent"), body,
                         wxT("On%IDNAME%CellHover"),
                         _("This handler is called when the mouse passed over a wxHtmlCell."), 0);
    infos.AddHandlerInfo(wxEVT_HTML_LINK_CLICKED, wxT("wxEVT_COMMAND_HTML_LINK_CLICKED"),
                         wxT("EVT_HTML_LINK_CLICKED( %ID%, %FUNCTION% )"), wxT("wxHtmlLinkEvent"), body,
                         wxT("On%IDNAME%LinkClicked"),
                         _("This handler is called when a wxHtmlCell containing a hyperlink was clicked."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

wxString wbHtmlListBoxProxy::GetDescription()
{
    wxString text = wbControlProxy::GetDescription();
    if (GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE) & wxHLB_MULTIPLE)
        text += wxT(" It's a multiple-selection listbox.");
    return text;
}

wxArrayString wbHtmlListBoxProxy::GetCustomConstructorTemplate()
{
    // These five parameters are the ones GenerateCreationCode passes, in the same order; a change
    // to one has to be followed in the other.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition, const "
            "wxSize& size = wxDefaultSize, long style = wxHLB_DEFAULT_STYLE):%BASECLASS%(parent, id, pos, size, "
            "style)"));
}

std::vector<wbElementKind> wbHtmlListBoxProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_HTML_LIST_BOX, "Lists", 100, "wxHtmlListBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 100)
            .MenuHelp(wxTRANSLATE("Adds a wxHtmlListBox."))
            .ReadsXRC("wxHtmlListBox", &ReadXRCTags)
            .Description(wxTRANSLATE("An abstract class for displaying HTML lists. To use, derive a new class, override OnGetItem, and call SetItemCount.")),
    };
}

void wbHtmlListBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadChoice(element, node);
}
