/*
 * Moves the text of a field to and from a path variable found by name. Each transfer asks for the
 * table again and keeps only the name in between; the field's text goes straight into that table,
 * with no copy to confirm.
 */
#include "app/settings/pathvariablevalidator.h"

#include <wx/textentry.h>
#include <wx/window.h>

#include "app/appmodule.h"
#include "build/configtemplate.h"
#include "model/propertystore.h"

wbPaths& wbGetApplicationPaths()
{
    if (wbPaths* paths = wbGetBuildPathVariables())
        return *paths;
    if (wbAppModule* module = wbAppModule::Find())
        return module->GetPaths();
    static wbPaths s_paths;
    return s_paths;
}

wxIMPLEMENT_DYNAMIC_CLASS(wbPathVariableValidator, wxValidator);

wbPathVariableValidator::wbPathVariableValidator(const wxString& name) : m_name(name)
{
    // Called for its effect of creating the variable; the returned reference is dropped.
    if (!m_name.empty())
        wbGetApplicationPaths().GetPathRef(m_name);
}

wbPathVariableValidator::wbPathVariableValidator(const wbPathVariableValidator& other)
    : wxValidator(), m_name(other.m_name)
{
    Copy(other);
}

bool wbPathVariableValidator::TransferToWindow()
{
    auto* entry = dynamic_cast<wxTextEntry*>(GetWindow());
    if (!entry || m_name.empty())
        return false;
    // Unlike SetValue, ChangeValue sends no text event, so loading doesn't look like typing.
    entry->ChangeValue(wbGetApplicationPaths().GetPath(m_name));
    return true;
}

bool wbPathVariableValidator::TransferFromWindow()
{
    auto* entry = dynamic_cast<wxTextEntry*>(GetWindow());
    if (!entry || m_name.empty())
        return false;
    wbGetApplicationPaths().SetPath(m_name, entry->GetValue());
    return true;
}
