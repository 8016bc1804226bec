// Asks for the root folder of a compiler that a build needs, checks it with
// the compiler kind, and lets the user keep a folder the check rejects.
#pragma once

#include <wx/dialog.h>

class wxStaticText;
class wbConfigDataTemplate;

// An object comes either from the full constructor or from the default one followed by Create. The
// class macro at the end makes objects through the default constructor, so that one has to stay.
// Until Create has run, the pointers are null and the strings empty.
class wbCompilerPathDialog : public wxDialog
{
public:
    enum
    {
        ID_DIALOG = 4900,
        ID_COMPILER_NAME = 4901,
        ID_PATH = 4902,
        ID_BROWSE = 4903,
        ID_INTRODUCTION = 4904
    };

    wbCompilerPathDialog() = default;
    wbCompilerPathDialog(wbConfigDataTemplate* kind, const wxString& path, const wxString& message,
                         wxWindow* parent, wxWindowID id = ID_DIALOG,
                         const wxString& caption = wxGetTranslation(wxT("Specify Compiler Path")),
                         const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                         long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    bool Create(wbConfigDataTemplate* kind, const wxString& path, const wxString& message, wxWindow* parent,
                wxWindowID id = ID_DIALOG,
                const wxString& caption = wxGetTranslation(wxT("Specify Compiler Path")),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    void CreateControls();

    // Both strings are handed out by reference to the dialog's own members, so a caller copies
    // them before the dialog is destroyed.
    const wxString& GetPath() const { return m_path; }
    const wxString& GetCompilerName() const { return m_compilerName; }
    wxStaticText* GetIntroduction() const { return m_introduction; }

    void OnBrowse(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    // Starts out null, so GetIntroduction can return null before the controls are made.
    wxStaticText* m_introduction = nullptr;
    wxString m_compilerName;
    wxString m_path;
    // The caller keeps the kind alive for as long as the dialog uses it.
    wbConfigDataTemplate* m_kind = nullptr;  // not owned
    wxString m_message;

    wxDECLARE_DYNAMIC_CLASS(wbCompilerPathDialog);
};
