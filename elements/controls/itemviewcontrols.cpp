/*
 * Builds what the tree and list controls have in common: their properties, their event entries and
 * their C++ creation code. The functions keep no state and work on the element they are given.
 * What differs between the controls comes in through the identity, the style flags, the event
 * class and the event table.
 */
#include "elements/controls/itemviewcontrols.h"

#include <wx/intl.h>

#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "elements/window/controlproxy.h"
#include "model/eventhandlers.h"
#include "model/property.h"
#include "model/propertynames.h"

void DefineItemViewProperties(wbControlProxy* element, wbProxy* parent, const wbElementIdentity& identity,
                              const std::vector<wbStyleFlag>& flags)
{
    DefineControlProperties(element, parent, identity, {}, {wbCommonGroup::Appearance, wbCommonGroup::Validator},
                            flags, 0x1f650000);
    element->AddEventSourcesProperty();
    // An empty view at its best size is a sliver; the starting size is
    // given in pixels and stored as the design measures.
    wbProperties& properties = element->GetProperties();
    // A dialog unit is a quarter of the average character width across but an eighth of the
    // character height down, so each axis is converted by itself: with characters of 6 by 16
    // pixels, 100 pixels are about 67 units across and 50 down.
    properties.SetPropertyLong(wbPROP_WIDTH, element->ConvertDialogUnitsX(100, false, parent));
    properties.SetPropertyLong(wbPROP_HEIGHT, element->ConvertDialogUnitsY(100, false, parent));
}

void AddItemViewEventHandlers(wbControlProxy* element, wbEventHandlerInfos& infos, const wxString& eventClass,
                              const std::vector<wbItemViewEvent>& events)
{
    const wxChar* const body = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");
    // The tables hold untranslated descriptions. Looking each one up here lets a table that is
    // built only once follow the current language.
    for (const wbItemViewEvent& e : events)
        infos.AddHandlerInfo(e.type, e.typeName, e.macro, eventClass, body, e.handlerName,
                             wxGetTranslation(e.description), 0);
    element->CreateUpdateUIHandlerInfo(infos);
    element->AddCommonEventHandlers(infos);
}

wxString GenerateItemViewCreationCode(wbControlProxy* element, int flags)
{
    const wxString parent = element->GetParentWindowCode();
    const wxString variable = element->GetVariableName();
    const wxString arguments = parent + wxT(", ") +
                               wbIdentifierArgument(element->GetPropertyString(wbPROP_ID_NAME), flags) + wxT(", ") +
                               wbGeneratePositionCode(element, parent) + wxT(", ") +
                               wbGenerateSizeCode(element, parent) + wxT(", ") + GenerateStyleCode(element);
    // The settings are appended after this statement because they work on the variable it creates.
    wxString code = element->GenerateCreationStatement(variable, element->GetPropertyString(wbPROP_CLASS), arguments,
                                                       nullptr, true);
    code += element->GenerateCommonSettingsCode(variable, flags);
    return code;
}
