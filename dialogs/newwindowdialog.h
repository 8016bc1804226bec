// The dialog that names a new top-level window before it is made: its
// title, its C++ class and files, its XRC file and the class it derives
// from.
#pragma once

#include <wx/dialog.h>
#include <wx/intl.h>

#include <functional>

class wxChoice;
class wxSizer;
class wxTextCtrl;
class pmProjectManager;

// Whether another element of the project already generates into the file;
// the message then says which.
typedef std::function<bool(const wxString& filename, wxString& message)> wbFilenameInUseCheck;

// The checks of a class name the user typed for generated code; empty when
// the name is fine, else the message to show.
wxString CheckNewClassName(const wxString& className);

class wbNewDialog : public wxDialog
{
public:
    enum
    {
        ID_TITLE = 10001,
        ID_CLASS_NAME = 10002,
        ID_IMPLEMENTATION = 10003,
        ID_HEADER = 10004,
        ID_BASE_CLASS_LABEL = 10005,
        ID_BASE_CLASS = 10006,
        ID_XRC = 10007
    };

    wbNewDialog();
    wbNewDialog(const wxString& appKind, int elementKind, int workingMode, wxWindow* parent,
                wxWindowID id = wxID_ANY, const wxString& caption = _("Add New Dialog"),
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX);

    // The entered title, not the caption.
    wxString GetTitle() const override { return m_title; }
    wxString GetClassName() const { return m_className; }
    wxString GetImplementationFilename() const { return m_implementationFilename; }
    wxString GetHeaderFilename() const { return m_headerFilename; }
    wxString GetXRCFilename() const { return m_xrcFilename; }
    wxString GetBaseClass() const { return m_baseClass; }

    // How OK learns that a file name is taken; without one nothing is
    // looked up. The project's global XRC file may be shared by every
    // window, so it is never refused.
    void SetFilenameInUseCheck(const wbFilenameInUseCheck& check) { m_inUse = check; }
    void SetGlobalXRCFilename(const wxString& filename) { m_globalXrcFilename = filename; }

    // The name with the characters no file name takes (blanks too)
    // removed, lower-cased unless the manager's settings keep the case (no
    // manager: lower-cased), then "." and the extension; empty for an empty
    // name.
    static wxString MakeFilename(const wxString& name, const wxString& extension,
                                 pmProjectManager* manager = nullptr);
    static bool ShowToolTips();

private:
    void CreateControls();
    void OnOkClick(wxCommandEvent& event);
    void OnHelpClick(wxCommandEvent& event);
    void OnTitleUpdated(wxCommandEvent& event);
    void OnClassNameUpdated(wxCommandEvent& event);
    bool IsFilenameInUse(const wxString& filename);

    wxSizer* m_mainSizer = nullptr;
    wxTextCtrl* m_titleCtrl = nullptr;
    wxSizer* m_cppSizer = nullptr;
    wxTextCtrl* m_classNameCtrl = nullptr;
    wxTextCtrl* m_implementationCtrl = nullptr;
    wxTextCtrl* m_headerCtrl = nullptr;
    wxSizer* m_xrcSizer = nullptr;
    wxTextCtrl* m_xrcCtrl = nullptr;
    wxChoice* m_baseClassCtrl = nullptr;

    wxString m_title;
    wxString m_className;
    wxString m_implementationFilename;
    wxString m_headerFilename;
    wxString m_baseClass;
    wxString m_xrcFilename;
    int m_elementKind = 0;
    int m_workingMode = 1;
    wxString m_appKind;

    wbFilenameInUseCheck m_inUse;
    wxString m_globalXrcFilename;

    wxDECLARE_DYNAMIC_CLASS(wbNewDialog);
    wxDECLARE_EVENT_TABLE();
};
