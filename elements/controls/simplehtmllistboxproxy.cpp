/*
 * Models an HTML list that stores its items itself, so it turns off the virtual callbacks its base
 * element deals with. It adds a list of strings and an initial selection, and leaves the live
 * update, the creation code and the XRC tags for them to the shared string list helpers. For the
 * XRC class name and the translatable properties it calls wbControlProxy directly, passing over
 * wbHtmlListBoxProxy.
 */
#include "elements/controls/simplehtmllistboxproxy.h"

#include "elements/controls/stringlistcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbSimpleHtmlListBoxProxy, wbHtmlListBoxProxy);

wbSimpleHtmlListBoxProxy::wbSimpleHtmlListBoxProxy()
{
    m_name = wxT("wxSimpleHtmlListBox");
}

void wbSimpleHtmlListBoxProxy::DefineProperties(wbProxy* parent)
{
    DefineHtmlListProperties(parent, {wxT("ID_SIMPLEHTMLLISTBOX"), -1, wxT("wxSimpleHtmlListBox")},
                             {StringsProperty(true), InitialSelectionProperty()});
}

wbPropertyChange wbSimpleHtmlListBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Only wbCHANGE_GOES_ON leaves the change open; the string list helper then gives the final
    // answer.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ApplyStringListProperty(this, property, true, true);
}

wxString wbSimpleHtmlListBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // The items stand between size and style, where the constructor of wxSimpleHtmlListBox takes
    // them.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") + a.position + wxT(", ") + a.size +
                               wxT(", ") + a.array + wxT(", ") + a.style;
    // Selected by the value as stored, as the list box is.
    return GenerateStringListControlCode(
        this, arguments, GenerateStringSelectionCode(this, GetPropertyString(wbPROP_INITIAL_VALUE)), flags);
}

wxString wbSimpleHtmlListBoxProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // The toolkit's loader has a handler for this one.
    return wbControlProxy::GetXRCClassName(settings, preview, placeholder);
}

int wbSimpleHtmlListBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter(exporter, this, level).ContentAndSelection(true);
    return 0;
}

void wbSimpleHtmlListBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    // The initial selection is stored as text and not as an index, so it holds words to translate
    // just as the items do.
    wbControlProxy::GetTranslatablePropertyNames(names);
    names.Add(wbPROP_INITIAL_VALUE);
    names.Add(wbPROP_STRINGS);
}

wxArrayString wbSimpleHtmlListBoxProxy::GetCustomConstructorTemplate()
{
    // Position and size carry no defaults because choices follows them without one: C++ allows no
    // parameter without a default after one that has it.
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxArrayString& "
            "choices, long style = wxHLB_DEFAULT_STYLE, const wxValidator& validator = "
            "wxDefaultValidator):%BASECLASS%(parent, id, pos, size, choices, style, validator)"));
}

std::vector<wbElementKind> wbSimpleHtmlListBoxProxy::GetCatalogueKinds()
{
    // ReadXRCTags is inherited, as this class declares none. The template keeps the argument order
    // of GenerateCreationCode.
    return {
        wbElementKind(wbKIND_SIMPLE_HTML_LIST_BOX, "Lists", 110, "wxSimpleHtmlListBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 110)
            .MenuHelp(wxTRANSLATE("Adds a wxSimpleHtmlListBox."))
            .ReadsXRC("wxSimpleHtmlListBox", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("A class for displaying HTML lists. Unlike wxHtmlListBox, you can use it as-is since it stores the HTML items itself.")),
    };
}
