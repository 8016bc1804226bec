// The "Configurations" settings page: the project's build configurations in
// a list, the selected one's settings in a property editor, and the buttons
// that add, delete, rename, import and describe them. In list-only mode
// (the new-project wizard) only the list and its buttons show.
#pragma once

#include "framework/settingsdialog.h"

#include <memory>

class wxBoxSizer;
class wxButton;
class wxControlWithItems;
class wxPropertyGridEvent;
class wxStaticBoxSizer;
class wxStaticText;
class wxUpdateUIEvent;
class wxPropertyEditorCtrl;
class pmProject;
class wbConfigDataDocument;
class wbConfigPropertyEditorData;

class wbConfigurationSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        // The mode is set at construction and decides two things: whether the list has check boxes
        // and whether the settings part is visible.
        MODE_FULL = 1,
        MODE_LIST_ONLY = 2
    };
    enum
    {
        // Shared by the static labels, so it cannot be used to find one of them.
        ID_TEXT = 4001,
        ID_LIST = 4002,
        ID_ADD = 4003,
        ID_STANDARD = 4004,
        ID_DELETE = 4005,
        ID_RENAME = 4006,
        ID_IMPORT = 4007,
        ID_ABOUT = 4008,
        ID_EDITOR = 4010,
        ID_DESCRIPTION = 4011,
        ID_VALUE = 4012,
        ID_EXPAND = 4013
    };

    // Leaves m_list and m_editor null. CreateControls has to run before methods such as
    // SelectConfiguration, which use the editor without testing it.
    wbConfigurationSettingsPage();
    wbConfigurationSettingsPage(int mode, pmProject* project, wxWindow* parent, wxWindowID id = wxID_ANY,
                                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(200, 100),
                                long style = wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    ~wbConfigurationSettingsPage() override;

    void CreateControls();
    void RefreshConfigurationList();
    // The argument must be a document of the project or null. It is not taken over: the page keeps
    // a plain pointer and edits a copy.
    void SelectConfiguration(wbConfigDataDocument* configuration);
    bool TransferDataFromWindow() override;
    static bool ShowToolTips();

    void OnConfigurationSelected(wxCommandEvent& event);
    void OnConfigurationChecked(wxCommandEvent& event);
    void OnAddConfiguration(wxCommandEvent& event);
    void OnStandardConfigurations(wxCommandEvent& event);
    void OnDeleteConfiguration(wxCommandEvent& event);
    void OnRenameConfiguration(wxCommandEvent& event);
    void OnImportConfigurations(wxCommandEvent& event);
    void OnAboutConfiguration(wxCommandEvent& event);
    void OnExpandSetting(wxCommandEvent& event);
    void OnPropertySelected(wxPropertyGridEvent& event);

    wxControlWithItems* GetList() const { return m_list; }
    wxPropertyEditorCtrl* GetEditor() const { return m_editor; }
    wbConfigPropertyEditorData* GetData() const { return m_data.get(); }
    // Returns the project's own document, which lacks edits not yet saved; null if nothing is
    // selected.
    wbConfigDataDocument* GetSelectedConfiguration() const { return m_selected; }
    // Once set it stays set for the life of the page. Edits in the editor count only after
    // SelectConfiguration has found a difference and saved them.
    bool IsModified() const { return m_modified; }
    pmProject* GetProject() const { return m_project; }
    int GetMode() const { return m_mode; }

private:
    void BindEvents();
    void DeleteWorkingCopy();
    wbConfigDataDocument* ConfigurationsRoot();
    wxWindow* TopLevel();
    void Warn(const wxString& message, const wxString& caption);

    wxStaticBoxSizer* m_groupSizer = nullptr;
    wxBoxSizer* m_rowSizer = nullptr;
    wxBoxSizer* m_buttonSizer = nullptr;
    wxButton* m_importButton = nullptr;
    wxBoxSizer* m_settingsSizer = nullptr;
    wxStaticText* m_description = nullptr;
    wxStaticText* m_value = nullptr;
    // Shown by m_editor through a plain pointer, so the editor must be detached before this is
    // destroyed.
    std::unique_ptr<wbConfigPropertyEditorData> m_data;
    // Owned by the page, outside the project's tree. It is non-null exactly while m_selected is.
    wbConfigDataDocument* m_workingCopy = nullptr;
    wbConfigDataDocument* m_selected = nullptr;  // not owned
    bool m_modified = false;
    pmProject* m_project = nullptr;  // not owned
    int m_mode = MODE_FULL;
    wxControlWithItems* m_list = nullptr;
    // Created in both modes and owned by the page as its parent window, as is m_list.
    wxPropertyEditorCtrl* m_editor = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbConfigurationSettingsPage);
};
