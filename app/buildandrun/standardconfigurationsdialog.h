// Adds the standard configurations of one compiler kind at once, named
// "<compiler> <configuration>", skipping those the project has.
#pragma once

#include <wx/dialog.h>

#include <memory>

class wxList;
class pmProject;
class wbConfigPermutations;

class wbStandardConfigurationsDialog : public wxDialog
{
public:
    // The constructor's default window id and the ids by which FindWindow gets the choice and the
    // list back when OK is pressed.
    enum
    {
        ID_DIALOG = 5102,
        ID_COMPILER = 5103,
        ID_LIST = 5104
    };

    // Pass a project to add to it directly, or a null project with a list to collect the
    // documents. If both are given, the project is used. The default caption is translated at each
    // call, in the language then active.
    wbStandardConfigurationsDialog(pmProject* project, wxList* created, wxWindow* parent,
                                   wxWindowID id = ID_DIALOG,
                                   const wxString& caption = wxGetTranslation(wxT("Standard Configurations")),
                                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                                   long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~wbStandardConfigurationsDialog() override;

    void CreateControls();
    void AddStandardConfigurations();
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    // Null means that results go to m_created.
    pmProject* m_project;
    std::unique_ptr<wbConfigPermutations> m_permutations;
    wxList* m_created;
};
