// The analyser's options: the kinds of check and each check in one tree,
// configurations, auto-checking and the scope of an analysis.
#pragma once

#include <wx/dialog.h>

#include <vector>

#include "widgets/checktreectrl.h"

class wxCheckBox;
struct wbIntegrityErrorDefinition;
class wbIntegrityChecker;

// Each entry in the tree carries one of these, and the constructor chosen decides its sort. Built
// from a definition it keeps the kind at 0; built from a kind it keeps the definition null, so
// test m_definition before using it. The definition is only pointed to and is not deleted here.
class wbAnalysisOptionsTreeItemData : public wxCheckTreeItemData
{
public:
    explicit wbAnalysisOptionsTreeItemData(wbIntegrityErrorDefinition* definition) : m_definition(definition) {}
    explicit wbAnalysisOptionsTreeItemData(int kind) : m_kind(kind) {}

    wbIntegrityErrorDefinition* m_definition = nullptr;
    int m_kind = 0;
};

class wbIntegrityCheckerOptionsDialog : public wxDialog
{
public:
    wbIntegrityCheckerOptionsDialog(wxWindow* parent, wbIntegrityChecker& checker, wxWindowID id = 13950,
                                    const wxString& caption = _("Project Analysis Options"),
                                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                    long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX |
                                                 wxTAB_TRAVERSAL);

    // The toolkit calls this as the dialog opens and TransferDataFromWindow when OK is pressed.
    // Cancel skips the second call.
    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    wxCheckTreeCtrl* GetTree() const { return m_tree; }
    wxCheckBox* GetConfigurationsCheck() const { return m_configurations; }
    wxCheckBox* GetAutoCheck() const { return m_autoCheck; }
    wxCheckBox* GetWholeProjectCheck() const { return m_wholeProject; }

private:
    void CreateControls();
    void OnHelp(wxCommandEvent& event);

    // Held by reference, so the checker must outlive the dialog.
    wbIntegrityChecker& m_checker;
    wxCheckTreeCtrl* m_tree = nullptr;
    wxCheckBox* m_configurations = nullptr;
    wxCheckBox* m_autoCheck = nullptr;
    wxCheckBox* m_wholeProject = nullptr;
    bool m_errors = false;
    bool m_warnings = false;
    bool m_suggestions = false;
    bool m_wholeProjectOn = false;
    bool m_autoCheckOn = false;
    bool m_checkConfigurations = false;
    // Plain pointers: destroying the vector deletes none of the items, and an entry is usable only
    // while its item data exists.
    std::vector<wbAnalysisOptionsTreeItemData*> m_items;
};
