// The "Paths" settings page: the path variables in a property editor, with
// Add, Delete and Edit. It edits a copy of the application's table, which
// takes the copy when the settings dialog is confirmed.
#pragma once

#include "framework/settingsdialog.h"

#include <memory>

class wxPropertyEditorCtrl;
class wxUpdateUIEvent;
class wbPaths;
class wbPathsPropertyEditorData;

class wbPathSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_EDITOR = 4707,
        ID_ADD = 4708,
        ID_DELETE = 4709,
        ID_EDIT = 4710
    };

    wbPathSettingsPage();
    wbPathSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxSize(200, 100), long style = 0);
    ~wbPathSettingsPage() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(200, 100), long style = 0);
    void CreateControls();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    void OnAdd(wxCommandEvent& event);
    void OnDelete(wxCommandEvent& event);
    void OnEdit(wxCommandEvent& event);
    void OnUpdateNeedsSelection(wxUpdateUIEvent& event);

    wxPropertyEditorCtrl* GetEditor() const { return m_editor; }
    wbPathsPropertyEditorData* GetData() const { return m_data.get(); }

private:
    void Reload();

    std::unique_ptr<wbPathsPropertyEditorData> m_data;
    std::unique_ptr<wbPaths> m_paths;
    wxPropertyEditorCtrl* m_editor = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbPathSettingsPage);
};
