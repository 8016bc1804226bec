// Makes one build configuration: by compiler kind (debug or release) or as
// a copy of one the project has. The caller puts it into the project.
#pragma once

#include <wx/dialog.h>

class pmProject;
class wbConfigDataDocument;

class wbAddConfigurationDialog : public wxDialog
{
public:
    enum
    {
        ID_NAME = 4101,
        ID_BY_COMPILER = 4102,
        ID_COMPILER = 4103,
        ID_BASED_ON = 4104,
        ID_BASE = 4105,
        ID_DEBUG = 4106,
        ID_ABOUT = 4107
    };

    wbAddConfigurationDialog() = default;
    wbAddConfigurationDialog(pmProject* project, wxWindow* parent, wxWindowID id = wxID_ANY,
                             const wxString& caption = wxGetTranslation(wxT("Add Configuration")),
                             const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                             long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);

    wbConfigDataDocument* GetConfiguration() const { return m_configuration; }

    void CreateControls();
    void FillChoices();
    void SuggestName(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnAboutCompiler(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    bool ByCompiler() const;
    void Refuse(const wxString& message);

    pmProject* m_project = nullptr;
    wbConfigDataDocument* m_configuration = nullptr;
};
