/*
 * Claims XRC nodes by looking their class up in the application's definitions at the time of the
 * call, so the handler keeps no list of classes itself. The resource loader asks CanHandle first
 * and then runs DoCreateResource, which finds the definition again by class name and still returns
 * a placeholder window when there is none.
 */
#include "elements/controls/customctrlxmlhandler.h"

#include "custom/customcontrols.h"
#include "elements/controls/customctrl.h"

// A handler, not an element: no element registry entry.
wxIMPLEMENT_CLASS(wbCustomCtrlXmlHandler, wxXmlResourceHandler);

wbCustomCtrlXmlHandler::wbCustomCtrlXmlHandler()
{
    AddWindowStyles();
}

bool wbCustomCtrlXmlHandler::CanHandle(wxXmlNode* node)
{
    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    if (!definitions)
        return false;
    for (const auto& definition : *definitions)
        if (IsOfClass(node, definition->m_name))
            return true;
    return false;
}

wxObject* wbCustomCtrlXmlHandler::DoCreateResource()
{
    wbCustomCtrl* placeholder = wxDynamicCast(m_instance, wbCustomCtrl);
    if (!placeholder)
        placeholder = new wbCustomCtrl;
    placeholder->Create(m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle());

    wbCustomControlDefinitions* definitions = wbGetCustomControlDefinitions();
    const wbCustomControlDefinition* definition = definitions ? definitions->FindDefinition(m_class) : nullptr;
    if (definition)
    {
        // Works on a copy because the texts read from this node overwrite the defaults, which
        // would otherwise change the shared definition for objects loaded later.
        auto* copy = new wbCustomControlDefinition(*definition);
        for (const auto& property : copy->m_properties)
            if (property->m_kind == wbCUSTOM_PROPERTY_NORMAL && !property->m_xrcTag.empty())
                property->m_defaultValue = GetText(property->m_xrcTag);
        placeholder->SetDefinition(copy, true);
    }
    SetupWindow(placeholder);
    return placeholder;
}

void AddCustomCtrlXmlHandler(wxXmlResource& resource)
{
    resource.AddHandler(new wbCustomCtrlXmlHandler);
}
