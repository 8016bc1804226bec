// Asks for the class an element gets of its own: the new class name, whether
// its implementation lives elsewhere, and whether it goes into files of its
// own, with their names.
#pragma once

#include <wx/dialog.h>

// Declares the dialog and the function that runs it for a caller. The dialog keeps its answers in
// plain members next to pointers to the controls that show them; setters prepare the members
// before the dialog is shown, and getters read them once OK has been accepted. The control
// identifiers link the event table, the help texts and the controls, so they must stay distinct
// within the dialog.
class wxBoxSizer;
class wxCheckBox;
class wxStaticText;
class wxTextCtrl;
class wxUpdateUIEvent;
class pmProjectManager;
struct wbDerivedClassChoice;

enum
{
    wbID_DERIVATION_BASE_CLASS = 13603,
    wbID_DERIVATION_CLASS_NAME = 13604,
    wbID_DERIVATION_EXTERNAL = 13605,
    wbID_DERIVATION_SEPARATE_FILES = 13606,
    wbID_DERIVATION_IMPLEMENTATION_FILENAME = 13607,
    wbID_DERIVATION_HEADER_FILENAME = 13608
};

// Key of the boolean project manager setting that MakeFilename reads; it counts as false when
// unset.
#define wbSETTING_PRESERVE_FILENAME_CASE wxT("General/PreserveFilenameCase")

class wbElementDerivationDialog : public wxDialog
{
public:
    // Leaves the window uncreated, so that members can be set before Create. The dynamic class
    // macro needs this constructor too.
    wbElementDerivationDialog();
    wbElementDerivationDialog(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                              const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                              long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX
                                           | wxTAB_TRAVERSAL);

    bool Create(wxWindow* parent, wxWindowID id = wxID_ANY, const wxString& caption = wxEmptyString,
                const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxSize(400, 300),
                long style = wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);

    // Changes the member alone, not a text field already on screen; call it before the dialog is
    // shown.
    void SetBaseClass(const wxString& name) { m_baseClass = name; }
    const wxString& GetBaseClass() const { return m_baseClass; }
    void SetClassName(const wxString& name) { m_className = name; }
    const wxString& GetDerivedClassName() const { return m_className; }
    void SetHeaderFilename(const wxString& name) { m_headerFilename = name; }
    const wxString& GetHeaderFilename() const { return m_headerFilename; }
    void SetImplementationFilename(const wxString& name) { m_implementationFilename = name; }
    const wxString& GetImplementationFilename() const { return m_implementationFilename; }
    bool GetExternalImplementation() const { return m_externalImplementation; }
    bool GetSeparateFiles() const { return m_separateFiles; }

    // "base.extension", lower case unless the manager's settings keep the
    // case (no manager: lower case); empty for an empty base.
    static wxString MakeFilename(const wxString& base, const wxString& extension,
                                 pmProjectManager* manager = nullptr);

    // Sets both filenames from the class name, so a derived name is ready without further typing.
    void OnClassNameUpdated(wxCommandEvent& event);
    void OnSeparateFilesUpdate(wxUpdateUIEvent& event);
    void OnFilenameUpdate(wxUpdateUIEvent& event);
    void OnOK(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);

private:
    void CreateControls();

    wxString m_baseClass;
    wxString m_className;
    // Validators hold the addresses of this member and the other value members, so their types
    // must stay ones that wxGenericValidator accepts for the control.
    bool m_externalImplementation = false;
    wxString m_headerFilename;
    wxString m_implementationFilename;
    // True at first, so both filenames are required unless the user clears the box.
    bool m_separateFiles = true;

    // Null until CreateControls has run; the window hierarchy owns the sizer and the controls.
    wxBoxSizer* m_contentSizer = nullptr;
    wxStaticText* m_laterText = nullptr;
    wxTextCtrl* m_baseClassText = nullptr;
    wxTextCtrl* m_classNameText = nullptr;
    wxCheckBox* m_externalCheck = nullptr;
    wxStaticText* m_externalText = nullptr;
    wxCheckBox* m_separateFilesCheck = nullptr;
    wxStaticText* m_separateFilesText = nullptr;
    wxTextCtrl* m_implementationText = nullptr;
    wxTextCtrl* m_headerText = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbElementDerivationDialog);
    wxDECLARE_EVENT_TABLE();
};

// Runs the dialog for a new class derived from the base class; false when
// the user cancels.
bool wbRunElementDerivationDialog(const wxString& baseClass, wxWindow* parent, const wxString& caption,
                                  wbDerivedClassChoice& choice);
