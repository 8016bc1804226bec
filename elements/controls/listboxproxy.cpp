/*
 * Lets a wxListBox be edited in a design: it defines the properties, shows a live control, writes
 * and reads XRC and generates the C++ code. The strings, the initial selection and the styles live
 * in the element's properties, and the other methods work from those. Most of the work is handed
 * to helpers for controls and string lists, so this code mainly chooses the options and the order.
 */
#include "elements/controls/listboxproxy.h"

#include <wx/intl.h>
#include <wx/listbox.h>

#include "base/text/markup.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbListBoxProxy, wbControlProxy);

wbListBoxProxy::wbListBoxProxy()
{
    m_name = wxT("wxListBox");
}

void wbListBoxProxy::DefineProperties(wbProxy* parent)
{
    DefineControlProperties(this, parent, {wxT("ID_LISTBOX"), -1, wxT("wxListBox")},
                            {StringsProperty(true), InitialSelectionProperty()},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, ListBoxStyleFlags(false),
                            wbLIST_BOX_WINDOW_STYLES);
}

wxWindow* wbListBoxProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The box is created with an empty array, so the design's strings are not part of its
    // construction.
    return new wxListBox(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                         wxArrayString(), style, wxDefaultValidator, wxT("listBox"));
}

wbPropertyChange wbListBoxProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The window base is asked first, and any answer but wbCHANGE_GOES_ON is final. Only a change
    // it lets through reaches the string list code, so no change is applied twice.
    wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ApplyStringListProperty(this, property, true, true);
}

wxString wbListBoxProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // The order is that of the wxListBox constructor, with the strings before the style. The
    // constructor takes no selection, which is why the initial value becomes a separate piece of
    // code below.
    const wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") + a.position + wxT(", ") + a.size +
                               wxT(", ") + a.array + wxT(", ") + a.style;
    return GenerateStringListControlCode(
        this, arguments, GenerateStringSelectionCode(this, GetPropertyString(wbPROP_INITIAL_VALUE)), flags);
}

void wbListBoxProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    AddListBoxEventHandlers(infos);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbListBoxProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    // Both hold text the user sees. The initial value names one of the strings, so the two have to
    // be translated alike.
    names.Add(wbPROP_INITIAL_VALUE);
    names.Add(wbPROP_STRINGS);
}

wxString wbListBoxProxy::GetDescription()
{
    wxString text = wxT("This wxListBox");
    AppendIdAndSizeDescription(this, text, wxT("."));
    text += DescribeListBoxStyle(this);
    // Escaping comes last and covers the whole text, so the pieces joined above must be plain
    // text; markup in them would show up literally.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbListBoxProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(wbLIST_BOX_CONSTRUCTOR);
}

int wbListBoxProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter(exporter, this, level).ContentAndSelection(true);
    return 0;
}

std::vector<wbElementKind> wbListBoxProxy::GetCatalogueKinds()
{
    // The placeholders in the template stand in the same order as the arguments in
    // GenerateCreationCode; a change to one order needs the same change in the other.
    return {
        wbElementKind(wbKIND_LIST_BOX, "Lists", 10, "wxListBox")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 10)
            .MenuHelp(wxTRANSLATE("Adds a wxListBox."))
            .ReadsXRC("wxListBox", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+L")
            .Template("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("Displays a list of strings, either single or multiple selectable.")),
    };
}

void wbListBoxProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadChoice(element, node);
}
