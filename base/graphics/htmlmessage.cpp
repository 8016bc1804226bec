/*
 * Builds HTML text and file-dialog wildcards, and implements small helpers for dialogs. A message
 * page is put together as one string in display order: title row, body, then links. The stepper
 * keeps an index into its entries and hands the current one to a virtual method, so derived
 * classes decide how it is shown. The timer owner pairs a timer with a reserved control id, and
 * both are released together.
 */
#include "base/graphics/htmlmessage.h"

#include "base/graphics/colours.h"
#include "base/text/texthelpers.h"
#include "base/ui/menubuilding.h"

#include <wx/colour.h>
#include <wx/menu.h>
#include <wx/timer.h>
#include <wx/intl.h>

wxString wxHtmlMessage::GetHtml() const
{
    // The pale yellow of tooltips, with black text.
    const wxString background = wxColour(255, 255, 225).GetAsString(wxC2S_HTML_SYNTAX);
    const wxString text = wxBLACK->GetAsString(wxC2S_HTML_SYNTAX);
    const wxString size = m_fontSize == 0 ? wxString(wxT("+0")) : wxString::Format(wxT("%d"), m_fontSize);

    wxString html = wxT("<html><body bgcolor=\"") + background + wxT("\" text=\"") + text +
                    wxT("\"><font size=") + size + wxT(">\n");
    // The close link is part of the title row, so a message without a title has none even when the
    // flag is set.
    if (!m_title.empty())
    {
        wxString title = m_title;
        // Works on a copy because the title is plain text that has to be escaped, while m_title
        // itself must stay as it was for the next call. The body is added unescaped, since it is
        // HTML already.
        EscapeHtmlText(title);
        if (m_flags & wxHTML_MESSAGE_CLOSE_LINK)
            html += wxT("<table border=0 cellpadding=0 cellspacing=0 width=100%><tr><td><b>") +
                    title +
                    wxT("</b></td><td align=right><a href=\"cancel\"><b>X</b></a></td></tr>"
                        "</table><p>\n");
        else
            html += wxT("<b>") + title + wxT("</b><p>");
    }
    html += m_message + wxT("\n");
    if (!m_linkLabels.empty())
    {
        html += wxT("<p><b>") + wxString(_("See also:")) + wxT("</b><p>");
        for (size_t i = 0; i < m_linkLabels.size(); ++i)
        {
            // The two link arrays are matched by index; a label beyond the end of the targets gets
            // an empty target instead of reading past the array.
            const wxString target = i < m_linkTargets.size() ? m_linkTargets[i] : wxString();
            html += wxT("<a href=\"") + target + wxT("\">") + m_linkLabels[i] + wxT("</a>");
            if (i + 1 < m_linkLabels.size())
                html += wxT("<br>");
            html += wxT("\n");
        }
    }
    html += wxT("</font></body></html>");
    return html;
}

wxString HtmlBodyColourAttributes()
{
    return wxT("bgcolor=\"") + GetWindowColourHtml() + wxT("\" text=\"") +
           GetWindowTextColourHtml() + wxT("\"");
}

wxString MakeWildcard(const wxString& description, const wxArrayString& extensions)
{
    wxString list;
    for (size_t i = 0; i < extensions.size(); ++i)
    {
        if (i > 0)
            list += wxT(";");
        list += wxT("*.") + extensions[i];
    }
    return description + wxT(" (") + list + wxT(")|") + list;
}

void SetMenuBarFont(wxMenuBar* menuBar, const wxFont& font)
{
    if (!menuBar)
        return;
    for (size_t i = 0; i < menuBar->GetMenuCount(); ++i)
        SetMenuFont(menuBar->GetMenu(i), font);
}

void SequenceStepper::Next()
{
    if (!m_target)
        return;
    // The size is cast before 1 is subtracted, so an empty list gives -1 and nothing happens;
    // unsigned arithmetic would wrap to a huge number. As the index starts at -1, the first call
    // shows entry 0.
    if (m_index < static_cast<int>(m_entries.size()) - 1)
    {
        ++m_index;
        ShowEntry(m_target, m_entries[m_index]);
    }
}

void SequenceStepper::NextWrapping(wxCommandEvent& WXUNUSED(event))
{
    NextWrapping();
}

// With three entries the index runs 0, 1, 2, 0. A list of one entry shows that entry again at each
// call.
void SequenceStepper::NextWrapping()
{
    if (m_entries.empty() || !m_target)
        return;
    if (m_index == static_cast<int>(m_entries.size()) - 1)
    {
        m_index = 0;
        ShowEntry(m_target, m_entries[0]);
        return;
    }
    Next();
}

namespace
{
void DeleteOwnedTimer(wxTimer*& timer)
{
    if (!timer)
        return;
    // The id has to be read before the timer is deleted. This returns the reservation made by
    // NewControlId in Init, so repeated Init calls do not use up ids.
    wxWindow::UnreserveControlId(timer->GetId());
    delete timer;
    timer = nullptr;
}
}  // namespace

TimerOwner::~TimerOwner()
{
    DeleteOwnedTimer(m_timer);
}

// Must run before GetTimer gives a timer. Calling it again deletes the old timer, so pointers
// obtained earlier become invalid. The new timer is not started here.
void TimerOwner::Init()
{
    m_count = 0;
    m_secondCount = 0;
    m_value = 10;
    DeleteOwnedTimer(m_timer);
    m_timer = new wxTimer(this, wxWindow::NewControlId());
}

wxBitmapButtonEx::wxBitmapButtonEx(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap,
                                   const wxPoint& pos, const wxSize& size, long style,
                                   const wxValidator& validator, const wxString& name)
    : wxBitmapButton(parent, id, bitmap, pos, size, style, validator, name)
{
}

wxBitmapButtonEx::~wxBitmapButtonEx() = default;
