// Shows a property store (a set of settings belonging to no element) in a
// property editor: the editor edits copies, which go back on request.
#pragma once

#include "editor/propertyeditordata.h"

class wbPropertyStore;

class wbPropertyStoreData : public wxPropertyEditorData
{
public:
    // The data's properties become deep copies of the store's.
    void LoadFromStore(const wbPropertyStore& store);
    // The store's properties become deep copies of the data's.
    void SaveToStore(wbPropertyStore& store) const;

    // Every change is taken as it is; every row is enabled.
    bool ApplyChange(wbProperty*, const wxVariant&, bool) override { return true; }
    bool IsPropertyEnabled(wbProperty*) override { return true; }
    wxString GetInitialProperty() override { return wxString(); }
    void OnChangesApplied() override {}
};
