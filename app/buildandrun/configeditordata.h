// What the configurations page's property editor edits: a copy of one
// build configuration's settings, each change also made in the other
// configurations checked on the page.
#pragma once

#include "editor/propertyeditordata.h"

#include <wx/arrstr.h>
#include <vector>

class wbConfigDataDocument;

class wbConfigPropertyEditorData : public wxPropertyEditorData
{
public:
    wbConfigPropertyEditorData() = default;

    // The adapter's settings become deep copies of the configuration's.
    void SetFromConfiguration(wbConfigDataDocument* configuration);
    // The configuration's settings become deep copies of the adapter's.
    void ApplyToConfiguration(wbConfigDataDocument* configuration);
    // The checked configurations of the current project other than the
    // edited one, in the order of the names; the list is left alone without
    // a current project or checked names.
    void CollectOtherSelectedConfigurations(std::vector<wbConfigDataDocument*>& list);

    void SetEditedConfiguration(wbConfigDataDocument* configuration) { m_edited = configuration; }
    void SetCheckedConfigurationNames(const wxArrayString& names) { m_checkedNames = names; }

    // The value goes to the same setting of every other checked
    // configuration (those without it are skipped); their project's
    // configurations become dirty and the project modified.
    bool ApplyChange(wbProperty* property, const wxVariant& oldValue, bool edited) override;
    // A "readonly" setting is shown but not edited.
    bool IsPropertyEnabled(wbProperty* property) override;
    wxString GetInitialProperty() override { return wxString(); }
    // The same answer as the configuration editor asks it: no row is
    // selected when the data is shown.
    wxString GetInitialSelection() { return GetInitialProperty(); }
    void OnChangesApplied() override {}
    // Every row keeps the control's own background.
    wxColour GetPropertyColour(const wxString& name) override { return wxColour(); }

private:
    wbConfigDataDocument* m_edited = nullptr;  // not owned
    wxArrayString m_checkedNames;
};
