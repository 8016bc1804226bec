/*
 * Gives the designer a drop-down choice: an element with editable properties, a live window,
 * generated C++ and XRC in both directions. Control starts at the catalogue, whose kinds name the
 * menu places and the XRC reader, and then runs through the properties set up in DefineProperties.
 * The live window takes its id, geometry and style from those properties, while the strings and
 * the initial selection go through the shared string list helpers. The same properties feed the
 * code generator and the XRC writer, so the outputs describe one state.
 */
#include "elements/controls/choiceproxy.h"

#include <wx/choice.h>
#include <wx/intl.h>

#include "base/text/markup.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/stringlistcontrols.h"
#include "elements/insertionrules.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/eventhandlers.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbChoiceProxy, wbControlProxy);

wbChoiceProxy::wbChoiceProxy()
{
    m_name = wxT("wxChoice");
}

void wbChoiceProxy::DefineProperties(wbProxy* parent)
{
    DefineControlProperties(this, parent, {wxT("ID_CHOICE"), -1, wxT("wxChoice")},
                            {StringsProperty(false), InitialSelectionProperty()},
                            {wbCommonGroup::Appearance, wbCommonGroup::Validator}, {}, 0x50000);
}

wxWindow* wbChoiceProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    // The list is made empty and the strings are not passed here. In this class they reach a live
    // control through ApplyStringListProperty, called from OnPropertyChanged.
    return new wxChoice(parent, GetIdValue(designHandlers), GetPositionValue(true), GetSizeValue(true),
                        wxArrayString(), style, wxDefaultValidator, wxT("choice"));
}

wbPropertyChange wbChoiceProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The shared window properties get the first try. wbCHANGE_GOES_ON means they left the change
    // to this class; another answer is final and is handed straight back.
    wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    return ApplyStringListProperty(this, property, true, true);
}

wxString wbChoiceProxy::GenerateCreationCode(int flags)
{
    const wbStringListArguments a = MakeStringListArguments(this, flags);
    // For a target of 2.4.2 and an array named items, the arguments hold "items.Count(),
    // items.GetStringArray(), "; for 2.8.0 they hold just "items, ".
    const wxString target = GetTargetWxVersion();
    wxString arguments = a.parent + wxT(", ") + a.identifier + wxT(", ") + a.position + wxT(", ") + a.size +
                         wxT(", ");
    // Toolkits before 2.5.0 took a count and a plain array.
    if (!IsAnyVersion(target) && IsVersionGreater(wxT("2.5.0"), target))
        arguments += a.array + wxT(".Count(), ") + a.array + wxT(".GetStringArray(), ");
    else
        arguments += a.array + wxT(", ");
    // The style comes last in both forms, as the arguments are matched by position; the validator
    // is left to its default.
    arguments += a.style;
    // The selection travels apart from the arguments because the wxChoice constructor has no
    // parameter for it. It has to become a statement of its own, run once the control exists.
    return GenerateStringListControlCode(
        this, arguments, GenerateStringSelectionCode(this, GetPropertyString(wbPROP_INITIAL_VALUE)), flags);
}

void wbChoiceProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    infos.AddHandlerInfo(wxEVT_CHOICE, wxT("wxEVT_COMMAND_CHOICE_SELECTED"), wxT("EVT_CHOICE( %ID%, %FUNCTION% )"),
                         wxT("wxCommandEvent"),
                         wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n"),
                         wxT("On%IDNAME%Selected"),
                         _("This handler is called when the user selects an item in the choice control."), 0);
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbChoiceProxy::GetTranslatablePropertyNames(wxArrayString& names)
{
    wbControlProxy::GetTranslatablePropertyNames(names);
    // The selection is kept as an item's text, so it is listed along with the strings. If only the
    // strings were translated, the selection would no longer match an item.
    names.Add(wbPROP_STRINGS);
    names.Add(wbPROP_INITIAL_VALUE);
}

wxString wbChoiceProxy::GetDescription()
{
    wxString text = wxT("This wxChoice");
    AppendIdAndSizeDescription(this, text, wxT("."));
    // Escaping comes last so that it also covers the text AppendIdAndSizeDescription has added.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbChoiceProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, const wxArrayString& "
            "choices, long style = 0, const wxValidator& validator = wxDefaultValidator):%BASECLASS%(parent, id, "
            "pos, size, choices, style, validator)"));
}

int wbChoiceProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    wbXRCTagWriter(exporter, this, level).ContentAndSelection(true);
    // Zero means that no nested object is left open for children.
    return 0;
}

std::vector<wbElementKind> wbChoiceProxy::GetCatalogueKinds()
{
    // Both kinds make the same class. Only the first names an XRC reader; the tool differs in its
    // toolbar parent, its insertion rule and its menu place.
    return {
        wbElementKind(wbKIND_CHOICE, "Lists", 40, "wxChoice")
            .MenuPlace(wbELEMENT_SUBMENU_LISTS, 30)
            .MenuHelp(wxTRANSLATE("Adds a wxChoice."))
            .ReadsXRC("wxChoice", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+U")
            .Template("%PARENT%, %IDENTIFIER%, %POSITION%, %SIZE%, %Strings%, %STYLE%")
            .Description(wxTRANSLATE("Lets the user choose from a drop-down list of strings. Essentially it is a read-only combobox, but may be implemented differently from a combobox on some platforms.")),
        wbElementKind(wbKIND_CHOICE_TOOL, "Toolbar", 50, "wxChoice tool")
            .MenuPlace(wbELEMENT_SUBMENU_TOOLBAR, 40)
            .Insertion(wbToolBarToolInsertion())
            .Description(wxTRANSLATE("A wxChoice tool."))
            .Parent(wbPARENT_TOOLBAR)
            .Image("wxChoice"),
    };
}

void wbChoiceProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadChoice(element, node);
}
