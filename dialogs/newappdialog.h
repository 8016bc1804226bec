// The dialog that names a project's application class and its two files
// before the application element is made.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include "dialogs/newwindowdialog.h"

class pmProjectManager;

class wbNewAppDialog : public wxDialog
{
public:
    enum
    {
        ID_CLASS_NAME = 3407,
        ID_HEADER = 3408,
        ID_IMPLEMENTATION = 3409
    };

    wbNewAppDialog() = default;
    wbNewAppDialog(wxWindow* parent, wxWindowID id = 3406, const wxString& caption = _("New Application"),
                   const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                   long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    bool Create(wxWindow* parent, wxWindowID id = 3406, const wxString& caption = _("New Application"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Proposes the class and file names made from the project's name
    // ("My Project": MyProjectApp, myprojectapp.cpp, myprojectapp.h).
    void SetDefaultNames(const wxString& baseName);

    const wxString& GetClassName() const { return m_className; }
    const wxString& GetImplementationFilename() const { return m_implementationFilename; }
    const wxString& GetHeaderFilename() const { return m_headerFilename; }

    void SetFilenameInUseCheck(const wbFilenameInUseCheck& check) { m_inUse = check; }
    static bool ShowToolTips();

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);

    wxString m_headerFilename;
    wxString m_implementationFilename;
    wxString m_className;
    wbFilenameInUseCheck m_inUse;

    wxDECLARE_DYNAMIC_CLASS(wbNewAppDialog);
    wxDECLARE_EVENT_TABLE();
};

// The application class for a project name: the name without blanks and
// the characters no file name takes, "App" appended, the first letter in
// upper case; its files are the class name with ".cpp" and ".h", in lower
// case unless the manager's settings keep the case.
void MakeAppClassNames(const wxString& projectName, wxString& className, wxString& implementationFile,
                       wxString& headerFile, pmProjectManager* manager);
