/*
 * Keeps a position in a list of visited addresses, forwards edit commands to another handler, and
 * collects help links. The history leaves the actual display to the derived class through
 * OpenAddress and ShowEntry, and its update handlers enable commands from the current index. The
 * three classes share no state.
 */
#include "base/ui/navigationhistory.h"

#include <wx/textctrl.h>
#include <wx/intl.h>

void wxNavigationHistory::GoToAddress()
{
    // Opening a typed address changes neither the entries nor the index here; a derived class that
    // wants it recorded must do so itself.
    if (m_addressControl && m_target)
        OpenAddress(m_target, m_addressControl->GetValue());
}

void wxNavigationHistory::GoToAddress(wxCommandEvent& WXUNUSED(event))
{
    GoToAddress();
}

void wxNavigationHistory::SetHistory(const wxArrayString& entries, bool show)
{
    m_entries = entries;
    if (m_entries.empty())
    {
        // An index of -1 stands for an empty history.
        m_index = -1;
        return;
    }
    m_index = 0;
    if (show)
        ShowEntry(m_target, m_entries[0]);
}

void wxNavigationHistory::GoBack()
{
    if (m_target && m_index > 0)
    {
        --m_index;
        ShowEntry(m_target, m_entries[m_index]);
    }
}

void wxNavigationHistory::GoFirst()
{
    if (m_entries.empty())
        return;
    m_index = 0;
    ShowEntry(m_target, m_entries[0]);
}

bool wxNavigationHistory::CanGoBack() const
{
    return m_target && m_index > 0;
}

bool wxNavigationHistory::CanGoForward() const
{
    // The cast keeps the sum signed: an empty history compares -1 < -1, which is false, where an
    // unsigned size would wrap around. With three entries, index 1 can go forward and index 2
    // cannot.
    return m_target && m_index < static_cast<int>(m_entries.size()) - 1;
}

bool wxNavigationHistory::IsAtLast() const
{
    return m_target && m_index != -1 && m_index == static_cast<int>(m_entries.size()) - 1;
}

void wxNavigationHistory::OnUpdateBack(wxUpdateUIEvent& event)
{
    event.Enable(CanGoBack());
}

void wxNavigationHistory::OnUpdateForward(wxUpdateUIEvent& event)
{
    event.Enable(m_target && m_index != -1 && m_index < static_cast<int>(m_entries.size()) - 1);
}

// Commands without a row here bypass the target, so a new one needs both a menu row and an update
// row.
wxBEGIN_EVENT_TABLE(wxEditCommandForwarder, wxEvtHandler)
    EVT_MENU(wxID_CUT, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_COPY, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_PASTE, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_CLEAR, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_SELECTALL, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_UNDO, wxEditCommandForwarder::OnEditCommand)
    EVT_MENU(wxID_REDO, wxEditCommandForwarder::OnEditCommand)
    EVT_UPDATE_UI(wxID_CUT, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_COPY, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_PASTE, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_CLEAR, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_SELECTALL, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_UNDO, wxEditCommandForwarder::OnUpdateEditCommand)
    EVT_UPDATE_UI(wxID_REDO, wxEditCommandForwarder::OnUpdateEditCommand)
wxEND_EVENT_TABLE()

void wxEditCommandForwarder::OnEditCommand(wxCommandEvent& event)
{
    // Skipping lets the event travel on to the next handler when there is no target or it
    // declines.
    if (!m_target || !m_target->ProcessEvent(event))
        event.Skip();
}

void wxEditCommandForwarder::OnUpdateEditCommand(wxUpdateUIEvent& event)
{
    if (!m_target || !m_target->ProcessEvent(event))
        event.Skip();
}

wxHelpLinks::wxHelpLinks(const wxString& title, int id)
    : m_title(title), m_id(id), m_selection(-1)
{
}

void wxHelpLinks::AddTopicLink(const wxString& topic, const wxString& label)
{
    // Targets and labels are parallel arrays, so each link must add to both. Topic "printing"
    // without a label gives "help:printing" and, untranslated, "More on printing".
    m_targets.Add(wxT("help:") + topic);
    m_labels.Add(label.empty() ? wxString(_("More on")) + wxT(" ") + topic : label);
}

void wxHelpLinks::AddHelpIdLink(int helpId, const wxString& label)
{
    m_targets.Add(wxString::Format(wxT("helpid:%d"), helpId));
    // A numeric id says nothing to a reader, so the default label uses the title instead.
    m_labels.Add(label.empty() ? wxString(_("More on")) + wxT(" ") + m_title : label);
}
