// Viewer helpers: a history of visited addresses, forwarding of the standard
// edit commands to a chosen handler, and help links gathered under a title.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <wx/arrstr.h>

class wxWindow;
class wxTextCtrl;
class wxUpdateUIEvent;

// Addresses visited in a viewer with an address text control. Derived
// classes know how their viewer shows an address.
class wxNavigationHistory
{
public:
    virtual ~wxNavigationHistory() = default;

    void SetTarget(wxWindow* target) { m_target = target; }
    wxWindow* GetTarget() const { return m_target; }
    void SetAddressControl(wxTextCtrl* control) { m_addressControl = control; }
    int GetIndex() const { return m_index; }
    void SetIndex(int index) { m_index = index; }
    const wxArrayString& GetEntries() const { return m_entries; }

    // Opens the address typed into the address control.
    void GoToAddress();
    void GoToAddress(wxCommandEvent& event);

    void SetHistory(const wxArrayString& entries, bool show);
    void GoBack();
    void GoFirst();

    bool CanGoBack() const;
    bool CanGoForward() const;
    bool IsAtLast() const;

    void OnUpdateBack(wxUpdateUIEvent& event);
    void OnUpdateForward(wxUpdateUIEvent& event);

protected:
    virtual void OpenAddress(wxWindow* target, const wxString& address) = 0;
    virtual void ShowEntry(wxWindow* target, const wxString& entry) = 0;

private:
    int m_index = -1;
    wxArrayString m_entries;
    wxWindow* m_target = nullptr;
    wxTextCtrl* m_addressControl = nullptr;
};

// Passes undo, redo, cut, copy, paste, clear and select-all (and their
// update-UI events) to a target handler; what it does not take goes on.
class wxEditCommandForwarder : public wxEvtHandler
{
public:
    explicit wxEditCommandForwarder(wxEvtHandler* target = nullptr) : m_target(target) {}

    void SetTarget(wxEvtHandler* target) { m_target = target; }
    wxEvtHandler* GetTarget() const { return m_target; }

    void OnEditCommand(wxCommandEvent& event);
    void OnUpdateEditCommand(wxUpdateUIEvent& event);

private:
    wxEvtHandler* m_target;

    wxDECLARE_EVENT_TABLE();
};

// Help links under a title: each a label and a target ("help:topic" or
// "helpid:N").
class wxHelpLinks
{
public:
    wxHelpLinks(const wxString& title, int id);

    void AddTopicLink(const wxString& topic, const wxString& label = wxEmptyString);
    void AddHelpIdLink(int helpId, const wxString& label = wxEmptyString);

    const wxString& GetTitle() const { return m_title; }
    const wxArrayString& GetLabels() const { return m_labels; }
    const wxArrayString& GetTargets() const { return m_targets; }
    int GetId() const { return m_id; }
    int GetSelection() const { return m_selection; }
    void SetSelection(int selection) { m_selection = selection; }

private:
    wxString m_text;
    wxString m_title;
    wxString m_secondText;
    wxArrayString m_labels;
    wxArrayString m_targets;
    int m_id;
    int m_selection;
};
