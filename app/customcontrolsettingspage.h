// The "Custom Controls" page of the settings dialog: the user's control
// classes, edited on a private copy that reaches the application, its
// definitions file, the element catalogue and the palettes when the dialog
// is accepted.
#pragma once

#include "framework/settingsdialog.h"

#include <memory>

class wbCustomControlDefinition;
class wbCustomControlDefinitions;
class wxListBox;
class wxHtmlWindow;
class wxTextCtrl;

class wbCustomControlSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_FILENAME = 4500,
        ID_EDIT = 4501,
        ID_LOAD = 4502,
        ID_MERGE = 4503,
        ID_SAVE_AS = 4504,
        ID_LIST = 4506,
        ID_ADD = 4507,
        ID_DELETE = 4508,
        ID_RENAME = 4509,
        ID_DESCRIPTION = 4510
    };

    wbCustomControlSettingsPage();
    wbCustomControlSettingsPage(wxWindow* parent, wxWindowID id = 4505, const wxPoint& pos = wxDefaultPosition,
                                const wxSize& size = wxDefaultSize, long style = 0);
    ~wbCustomControlSettingsPage() override;
    bool Create(wxWindow* parent, wxWindowID id = 4505, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxDefaultSize, long style = 0);
    void CreateControls();

    bool TransferDataFromWindow() override;
    wbCustomControlDefinition* GetSelectedDefinition() const;
    void UpdateDefinitionList();
    static wxString MakeDescriptionHtml(const wxString& text);
    // The page's own list.
    wbCustomControlDefinitions& GetDefinitions() const { return *m_definitions; }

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
    void ShowDefinition(const wbCustomControlDefinition* definition);
    // Selects the row of the name and shows its description.
    void SelectName(const wxString& name);
    wxString ChooseFile(const wxString& title, const wxString& wildcard);

    std::unique_ptr<wbCustomControlDefinitions> m_definitions;
    wxListBox* m_list = nullptr;
    wxHtmlWindow* m_description = nullptr;
    wxTextCtrl* m_fileName = nullptr;
    // Set by Load: the chosen file is written on acceptance, so that the
    // next start finds the list shown.
    bool m_loaded = false;

    wxDECLARE_DYNAMIC_CLASS(wbCustomControlSettingsPage);
    wxDECLARE_EVENT_TABLE();
};
