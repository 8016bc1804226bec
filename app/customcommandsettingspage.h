// The "Custom Commands" page of the settings dialog: the user's tool
// command definitions, edited on a private copy that reaches the
// application, its definitions file and the Tools menu when the dialog is
// accepted.
#pragma once

#include "framework/settingsdialog.h"

#include <memory>

class wbCustomCommandDefinition;
class wbCustomCommandDefinitions;
class wxListBox;
class wxHtmlWindow;
class wxTextCtrl;

class wbCustomCommandSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_LIST = 6001,
        ID_ADD = 6002,
        ID_EDIT = 6003,
        ID_DELETE = 6004,
        ID_RENAME = 6005,
        ID_DESCRIPTION = 6006,
        ID_FILENAME = 6007,
        ID_LOAD = 6008,
        ID_MERGE = 6009,
        ID_SAVE_AS = 6010
    };

    wbCustomCommandSettingsPage();
    wbCustomCommandSettingsPage(wxWindow* parent, wxWindowID id = 6000, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = 0);
    ~wbCustomCommandSettingsPage() override;
    bool Create(wxWindow* parent, wxWindowID id = 6000, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataFromWindow() override;
    wbCustomCommandDefinition* GetSelectedDefinition() const;
    void UpdateDefinitionList();
    static wxString MakeDescriptionHtml(const wxString& text);
    // The page's own list.
    wbCustomCommandDefinitions& GetDefinitions() const { return *m_definitions; }

private:
    void OnSelectDefinition(wxCommandEvent& event);
    void OnAdd(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnRename(wxCommandEvent& event);
    void OnLoad(wxCommandEvent& event);
    void OnMerge(wxCommandEvent& event);
    void OnSaveAs(wxCommandEvent& event);
    void OnUpdateNeedsSelection(wxUpdateUIEvent& event);
    void ShowDefinition(const wbCustomCommandDefinition* definition);
    // Selects the row of the name and shows its description.
    void SelectName(const wxString& name);
    wxString ChooseFile(const wxString& title, const wxString& wildcard);

    std::unique_ptr<wbCustomCommandDefinitions> m_definitions;
    wxListBox* m_list = nullptr;
    wxHtmlWindow* m_description = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    // Set by Load: the chosen file is written on acceptance, so that the
    // next start finds the list shown.
    bool m_loaded = false;

    wxDECLARE_DYNAMIC_CLASS(wbCustomCommandSettingsPage);
    wxDECLARE_EVENT_TABLE();
};
