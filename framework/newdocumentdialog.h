// Asks for the kind and the title of a new document, and whether it goes
// under the document selected in the project tree or beside it.
#pragma once

#include <wx/dialog.h>

#include <vector>

class wxCheckBox;
class wxListBox;
class wxStaticText;
class wxTextCtrl;
class pmDocument;
class pmDocumentTemplate;
class pmProjectManager;

class pmNewDocumentDialog : public wxDialog
{
public:
    enum
    {
        ID_KINDS = 650,
        ID_TITLE = 651,
        ID_PARENT_MESSAGE = 652,
        ID_AS_CHILD = 653
    };

    // The kinds and the selection are the given manager's; without one, the
    // manager of the frame the dialog opens over.
    explicit pmNewDocumentDialog(wxWindow* parent, pmProjectManager* manager = nullptr);

    // The document the new one goes under, or null when there is none.
    pmDocument* GetParentDocument();
    void UpdateParentMessage();
    // Creates the chosen kind of document once the dialog ended with OK;
    // without a parent it says so and creates nothing.
    pmDocument* CreateDocument(const wxString& argument);

    // The template of each list entry, in list order.
    const std::vector<pmDocumentTemplate*>& GetKinds() const { return m_kinds; }
    pmDocumentTemplate* GetChosenTemplate() const { return m_chosenTemplate; }
    wxListBox* GetKindList() const { return m_kindList; }
    wxTextCtrl* GetTitleCtrl() const { return m_title; }
    wxStaticText* GetParentMessage() const { return m_parentMessage; }
    wxCheckBox* GetAsChildCheckBox() const { return m_asChild; }

private:
    void CreateControls();
    void FillKinds();
    void OnOK(wxCommandEvent& event);
    void OnCancel(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnAsChild(wxCommandEvent& event);

    // Every user-creatable description of every template: no fixed limit.
    pmProjectManager* m_manager;
    std::vector<pmDocumentTemplate*> m_kinds;
    pmDocumentTemplate* m_chosenTemplate = nullptr;
    wxListBox* m_kindList = nullptr;
    wxTextCtrl* m_title = nullptr;
    wxStaticText* m_parentMessage = nullptr;
    wxCheckBox* m_asChild = nullptr;
};
