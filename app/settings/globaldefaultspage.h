// The "Global Defaults" settings page: the values new projects and elements
// start with, in a property editor. It edits a copy; the application's
// defaults take it when the settings dialog is confirmed.
#pragma once

#include "framework/settingsdialog.h"
#include "model/propertystore.h"

#include <memory>

class wxPropertyEditorCtrl;
class wbGlobalDefaults;
class wbPropertyStoreData;

class wbGlobalDefaultsSettingsPage : public pmSettingsPage
{
public:
    enum
    {
        ID_EDITOR = 14201
    };

    wbGlobalDefaultsSettingsPage();
    wbGlobalDefaultsSettingsPage(wxWindow* parent, wxWindowID id = wxID_ANY,
                                 const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(200, 100),
                                 long style = 0);
    ~wbGlobalDefaultsSettingsPage() override;

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxPoint& pos = wxDefaultPosition,
                const wxSize& size = wxSize(200, 100), long style = 0);
    void CreateControls();

    bool TransferDataToWindow() override;
    bool TransferDataFromWindow() override;

    // The installed versions under "MSVCDIR" and "PLATFORMSDK" become the
    // choices of the two version defaults, a current value not among them
    // first.
    static void RefreshVersionChoices(wbGlobalDefaults& defaults);
    // The defaults the page edits: the application's, unless one is set.
    static void SetDefaults(wbGlobalDefaults* defaults);
    static wbGlobalDefaults* GetDefaults();

    // The defaults as a property store and back.
    static void ToStore(const wbGlobalDefaults& defaults, wbPropertyStore& store);
    static void FromStore(const wbPropertyStore& store, wbGlobalDefaults& defaults);

    wxPropertyEditorCtrl* GetEditor() const { return m_editor; }
    wbPropertyStoreData* GetData() const { return m_data.get(); }

private:
    wxPropertyEditorCtrl* m_editor = nullptr;
    wbPropertyStore m_store;
    std::unique_ptr<wbPropertyStoreData> m_data;

    wxDECLARE_DYNAMIC_CLASS(wbGlobalDefaultsSettingsPage);
};
