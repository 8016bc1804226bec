// Shows the path variables in a property editor, one folder row a variable.
#pragma once

#include "editor/propertyeditordata.h"

class wbPaths;

class wbPathsPropertyEditorData : public wxPropertyEditorData
{
public:
    // Sorts the table itself ("WXWIN" first), then shows one "path" row for
    // each of its variables in that order.
    void LoadFromPaths(wbPaths& paths);
    // The table becomes the rows in their order; a value loses one trailing
    // backslash, and an empty value is kept.
    void StoreToPaths(wbPaths& paths) const;

    bool ApplyChange(wbProperty*, const wxVariant&, bool) override { return true; }
    bool IsPropertyEnabled(wbProperty*) override { return true; }
    wxString GetInitialProperty() override { return wxString(); }
    void OnChangesApplied() override {}
};
