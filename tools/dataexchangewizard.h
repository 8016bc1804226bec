// The wizard that sets up the data class of a window: its name and base
// class, where it lives (made for this window, another window's, or kept
// by hand), the expression that reaches it and, for a new class, its files.
#pragma once

#include <wx/wizard.h>

#include "widgets/scrollingwizard.h"

class pmProjectManager;
class wbProxy;
class wxAppResources;
class wbDataExchangeWizardClassPage;
class wbDataExchangeWizardClassLocationPage;
class wbDataExchangeWizardDataSourcePage;
class wbDataExchangeWizardFilenamePage;
class wbDataExchangeWizardFinishPage;

// The manager-window values of a window's "Data class manager window".
extern const wxChar wbDATA_CLASS_EXTERNAL[];   // "<None>": kept outside the designer
extern const wxChar wbDATA_CLASS_THIS[];       // "<This>": made for this window

class wbDataExchangeWizard : public wxScrollingWizard
{
public:
    enum
    {
        ID_WIZARD = 14100,
        ID_DATA_CLASS_NAME = 14102,
        ID_BASE_CLASS_NAME = 14103,
        ID_HEADER_FILENAME = 14105,
        ID_IMPLEMENTATION_FILENAME = 14106,
        ID_NEW_CLASS = 14109,
        ID_OTHER_WINDOW = 14110,
        ID_EXTERNAL = 14111,
        ID_WINDOW_CLASS = 14112,
        ID_DATA_SOURCE = 14114
    };

    explicit wbDataExchangeWizard(wxWindow* parent, wxWindowID id = ID_WIZARD,
                                  const wxPoint& pos = wxDefaultPosition);
    ~wbDataExchangeWizard() override;

    // The wizard that exists now, for its pages; null when none does.
    static wbDataExchangeWizard* GetCurrent();

    // The archive the side picture comes from (the application's, set at
    // start-up); without one the wizard has no picture.
    static void SetResources(wxAppResources* resources);
    // The picture of that name: "../resources/dataexchangewizard.png" is
    // the side picture; any other name gives none.
    static wxBitmap GetBitmapResource(const wxString& name);

    // What the caller presets before Run and reads after it.
    wbProxy* m_element = nullptr;
    void SetDataClassName(const wxString& name);
    wxString GetDataClassName() const;
    void SetBaseClassName(const wxString& name);
    wxString GetBaseClassName() const;
    void SetHeaderFilename(const wxString& name);
    wxString GetHeaderFilename() const;
    void SetImplementationFilename(const wxString& name);
    wxString GetImplementationFilename() const;
    void SetDataSource(const wxString& source);
    wxString GetDataSource() const;
    // As stored: the window-class field's text.
    void SetManagerWindow(const wxString& window);
    // What the window stores follows the chosen option: "<None>" for an
    // external class, "<This>" for a new one, the window-class field's text
    // for another window's class.
    wxString GetManagerWindow() const;
    bool IsNewDataClass() const;
    bool IsOtherWindowDataClass() const;
    bool IsExternalDataClass() const;

    // Presets the location from the manager window and runs the wizard;
    // true when the user clicked Finish.
    bool Run();
    // The location options as the manager window names them.
    void PresetLocation();

    wbDataExchangeWizardClassLocationPage* GetClassLocationPage() const { return m_locationPage; }
    wbDataExchangeWizardDataSourcePage* GetDataSourcePage() const { return m_dataSourcePage; }
    wbDataExchangeWizardFilenamePage* GetFilenamePage() const { return m_filenamePage; }
    wbDataExchangeWizardFinishPage* GetFinishPage() const { return m_finishPage; }

private:
    void OnHelp(wxWizardEvent& event);

    wbDataExchangeWizardClassPage* m_classPage = nullptr;
    wbDataExchangeWizardClassLocationPage* m_locationPage = nullptr;
    wbDataExchangeWizardDataSourcePage* m_dataSourcePage = nullptr;
    wbDataExchangeWizardFilenamePage* m_filenamePage = nullptr;
    wbDataExchangeWizardFinishPage* m_finishPage = nullptr;

    wxDECLARE_EVENT_TABLE();
};

class wbDataExchangeWizardClassPage : public wxWizardPageSimple
{
public:
    explicit wbDataExchangeWizardClassPage(wxWizard* parent);

    wxString m_baseClassName;
    wxString m_dataClassName;
};

class wbDataExchangeWizardClassLocationPage : public wxWizardPageSimple
{
public:
    explicit wbDataExchangeWizardClassLocationPage(wxWizard* parent);
    // Offers the own-class windows around the element and chooses the one
    // whose data class this is.
    bool TransferDataToWindow() override;

    bool m_newClass = true;
    bool m_otherWindow = false;
    bool m_external = false;
    wxString m_managerWindow;

private:
    void OnWindowClassUpdate(wxUpdateUIEvent& event);

    wxDECLARE_EVENT_TABLE();
};

class wbDataExchangeWizardDataSourcePage : public wxWizardPageSimple
{
public:
    explicit wbDataExchangeWizardDataSourcePage(wxWizard* parent);
    // The source suggested for the chosen location.
    bool TransferDataToWindow() override;
    // Only a new data class asks for its files.
    wxWizardPage* GetNext() const override;

    wxString m_dataSource;
};

class wbDataExchangeWizardFilenamePage : public wxWizardPageSimple
{
public:
    explicit wbDataExchangeWizardFilenamePage(wxWizard* parent);
    // Empty names are proposed from the data class name.
    bool TransferDataToWindow() override;

    wxString m_headerFilename;
    wxString m_implementationFilename;
};

class wbDataExchangeWizardFinishPage : public wxWizardPageSimple
{
public:
    explicit wbDataExchangeWizardFinishPage(wxWizard* parent);
    wxWizardPage* GetPrev() const override;
};

// The class's name made a file name: safe characters, lower case unless
// "General/PreserveFilenameCase" is on in the manager's settings, then "."
// and the extension; empty for an empty class name.
wxString MakeClassFilename(const wxString& className, const wxString& extension,
                           pmProjectManager* manager);

// The data-transfer command's work after Finish: the wizard's values become
// the window's data class properties and, for a class this window manages,
// the data class's files are brought up to date, added to the project,
// renamed with the class, and the window's class gets its transfer
// functions. False when a file could not be written.
bool ApplyDataExchangeWizard(wbProxy* window, const wbDataExchangeWizard& wizard);
