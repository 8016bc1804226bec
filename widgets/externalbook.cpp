/*
 * Keeps pages and their names in two parallel lists, together with the index of the shown page, or
 * -1. Selection changes by index go through DoSetSelection, which asks by a page changing event,
 * swaps the visible page and then reports the change; ChangeSelection takes the same path without
 * events. Adding and removing pages shift the index so that it stays with its page. Pages are
 * sized to the whole client area, and help requests made on the book itself are handed to a page.
 */
#include "widgets/externalbook.h"

#include <wx/bookctrl.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/sizer.h>

#include <memory>

wxIMPLEMENT_ABSTRACT_CLASS(wxExternalControllerBook, wxControl);

wxBEGIN_EVENT_TABLE(wxExternalControllerBook, wxControl)
    EVT_SIZE(wxExternalControllerBook::OnSize)
    EVT_PAINT(wxExternalControllerBook::OnPaint)
    EVT_ERASE_BACKGROUND(wxExternalControllerBook::OnEraseBackground)
    EVT_HELP(wxID_ANY, wxExternalControllerBook::OnHelp)
wxEND_EVENT_TABLE()

bool wxExternalControllerBook::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                      const wxSize& size, long style, const wxString& name)
{
    if (!wxControl::Create(parent, id, pos, size, style, wxDefaultValidator, name))
        return false;
    // The pages cover the area; the book paints only when it has none.
    SetBackgroundStyle(wxBG_STYLE_CUSTOM);
    return true;
}

size_t wxExternalControllerBook::GetPageCount() const
{
    return m_pages.size();
}

int wxExternalControllerBook::FindPageByName(const wxString& name) const
{
    return m_names.Index(name, true);
}

int wxExternalControllerBook::FindPage(const wxWindow* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == page)
            return int(i);
    return wxNOT_FOUND;
}

int wxExternalControllerBook::GetSelection() const
{
    return m_selection;
}

bool wxExternalControllerBook::SetPageText(size_t n, const wxString& text)
{
    if (n >= m_names.size())
        return false;
    m_names[n] = text;
    return true;
}

wxString wxExternalControllerBook::GetPageText(size_t n) const
{
    return n < m_names.size() ? m_names[n] : wxString();
}

void wxExternalControllerBook::SetPageSize(const wxSize& size)
{
    SetClientSize(CalcSizeFromPage(size));
}

wxSize wxExternalControllerBook::CalcSizeFromPage(const wxSize& sizePage) const
{
    return sizePage;
}

// The page leaves the lists before it is deleted, so no stale pointer stays behind. A bad index
// gives null and so the answer of AllowNullPage, false unless a derived class overrides it.
bool wxExternalControllerBook::DeletePage(size_t n)
{
    wxWindow* page = DoRemovePage(n);
    if (!page)
        return AllowNullPage();
    delete page;
    return true;
}

// The caller takes over the page; its parent window and visibility are not changed here.
bool wxExternalControllerBook::RemovePage(size_t n)
{
    InvalidateBestSize();
    return DoRemovePage(n) != nullptr;
}

bool wxExternalControllerBook::DeleteAllPages()
{
    InvalidateBestSize();
    // Emptied first, so that nothing reaches a page while it goes.
    std::vector<wxWindow*> pages;
    pages.swap(m_pages);
    m_names.clear();
    m_selection = -1;
    for (wxWindow* page : pages)
        delete page;
    return true;
}

bool wxExternalControllerBook::AddPage(wxWindow* page, const wxString& name, bool select,
                                       int imageId)
{
    InvalidateBestSize();
    return InsertPage(GetPageCount(), page, name, select, imageId);
}

// An index equal to the page count appends. With page 2 selected, inserting at 2 moves the
// selection to 3, while inserting at 3 leaves it at 2. A page that is not selected is hidden, even
// the first one.
bool wxExternalControllerBook::InsertPage(size_t n, wxWindow* page, const wxString& name,
                                          bool select, int imageId)
{
    if (!page && !AllowNullPage())
        return false;
    if (n > m_pages.size())
        return false;

    m_names.Insert(name, n);
    m_pages.insert(m_pages.begin() + n, page);
    // The selection stays with the page it named.
    if (m_selection != -1 && int(n) <= m_selection)
        ++m_selection;

    page->SetSize(GetPageRect());
    if (select)
        SetSelection(n);
    else
        page->Hide();
    InvalidateBestSize();
    return true;
}

int wxExternalControllerBook::SetSelection(size_t n)
{
    return DoSetSelection(n, SetSelection_SendEvent);
}

int wxExternalControllerBook::ChangeSelection(size_t n)
{
    return DoSetSelection(n);
}

int wxExternalControllerBook::HitTest(const wxPoint& pt, long* flags) const
{
    if (flags)
        *flags = wxBK_HITTEST_NOWHERE;
    return wxNOT_FOUND;
}

wxWindow* wxExternalControllerBook::GetPage(size_t n) const
{
    return n < m_pages.size() ? m_pages[n] : nullptr;
}

wxWindow* wxExternalControllerBook::GetCurrentPage() const
{
    return m_selection == -1 ? nullptr : m_pages[m_selection];
}

// With three pages, forward from 2 goes to 0 and backward from 0 goes to 2. Without a selection,
// forward picks page 0 and backward does nothing.
void wxExternalControllerBook::AdvanceSelection(bool forward)
{
    const int count = int(GetPageCount());
    if (count == 0)
        return;
    int n;
    if (m_selection == -1)
    {
        if (!forward)
            return;
        n = 0;
    }
    else if (forward)
        n = m_selection + 1 == count ? 0 : m_selection + 1;
    else
        n = m_selection == 0 ? count - 1 : m_selection - 1;
    SetSelection(n);
}

int wxExternalControllerBook::DoSetSelection(size_t n, int flags)
{
    if (n >= m_pages.size())
        return wxNOT_FOUND;
    const int old = m_selection;
    if (int(n) == old)
        return old;

    std::unique_ptr<wxBookCtrlEvent> event(CreatePageChangingEvent());
    const bool sendEvents = (flags & SetSelection_SendEvent) != 0;
    if (sendEvents)
    {
        event->SetSelection(int(n));
        event->SetOldSelection(old);
        event->SetEventObject(this);
        // A veto counts only if a handler processed the event. The result is the old index, as
        // after a successful change, so callers need GetSelection to tell the two apart.
        if (GetEventHandler()->ProcessEvent(*event) && !event->IsAllowed())
            return old;
    }

    if (old != -1)
        m_pages[old]->Hide();
    wxWindow* page = m_pages[n];
    page->SetSize(GetPageRect());
    page->Show();
    // Recorded before the changed event, so that its handlers already find the new page through
    // GetSelection.
    UpdateSelectedPage(n);
    if (sendEvents)
    {
        // The same event object is sent again under its new type, with both indices kept.
        MakeChangedEvent(*event);
        GetEventHandler()->ProcessEvent(*event);
    }
    return old;
}

void wxExternalControllerBook::UpdateSelectedPage(size_t n)
{
    m_selection = int(n);
}

wxBookCtrlEvent* wxExternalControllerBook::CreatePageChangingEvent() const
{
    return new wxNotebookEvent(wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGING, GetId(), -1, -1);
}

void wxExternalControllerBook::MakeChangedEvent(wxBookCtrlEvent& event)
{
    event.SetEventType(wxEVT_COMMAND_NOTEBOOK_PAGE_CHANGED);
}

wxWindow* wxExternalControllerBook::DoRemovePage(size_t n)
{
    if (n >= m_pages.size())
        return nullptr;
    wxWindow* page = m_pages[n];
    m_pages.erase(m_pages.begin() + n);
    m_names.RemoveAt(n);
    InvalidateBestSize();

    // The selection stays with its page, and never names one that is gone.
    if (int(n) == m_selection)
    {
        // Cleared before a new page is chosen: the old index would otherwise make DoSetSelection
        // hide a page that has moved into that place, or do nothing when page 0 was removed.
        // SetSelection sends events, and a veto leaves the book without a selection.
        m_selection = -1;
        if (!m_pages.empty())
            SetSelection(0);
    }
    else if (int(n) < m_selection)
        --m_selection;
    return page;
}

wxSize wxExternalControllerBook::DoGetBestSize() const
{
    // Largest width and largest height, not necessarily from the same page: 300 x 100 and 200 x
    // 250 give 300 x 250.
    wxSize best(0, 0);
    for (const wxWindow* page : m_pages)
        best.IncTo(page->GetBestSize());
    best = CalcSizeFromPage(best);
    // Kept until InvalidateBestSize, hence the calls to it wherever pages come or go.
    CacheBestSize(best);
    return best;
}

wxRect wxExternalControllerBook::GetPageRect() const
{
    return wxRect(wxPoint(0, 0), GetClientSize());
}

void wxExternalControllerBook::OnSize(wxSizeEvent& event)
{
    if (GetSizer())
        Layout();
    const wxRect area = GetPageRect();
    for (wxWindow* page : m_pages)
        page->SetSize(area);
}

void wxExternalControllerBook::OnPaint(wxPaintEvent& event)
{
    // Must be created even when nothing is drawn: on Windows the area would otherwise stay invalid
    // and paint events keep coming.
    wxPaintDC dc(this);
    if (!m_pages.empty())
        return;
    dc.SetBrush(wxBrush(GetBackgroundColour()));
    dc.SetPen(*wxTRANSPARENT_PEN);
    const wxSize size = GetClientSize();
    dc.DrawRectangle(0, 0, size.x, size.y);
}

void wxExternalControllerBook::OnEraseBackground(wxEraseEvent& event)
{
}

void wxExternalControllerBook::OnHelp(wxHelpEvent& event)
{
    // From inside a page the event has passed that page already: sending it
    // back would go round for ever.
    wxWindow* source = wxDynamicCast(event.GetEventObject(), wxWindow);
    // Climbs to the book itself or to its direct child holding the source; null if the source is
    // not inside the book.
    while (source && source != this && source->GetParent() != this)
        source = source->GetParent();

    if (source && FindPage(source) == wxNOT_FOUND)
    {
        wxWindow* page = nullptr;
        if (event.GetOrigin() == wxHelpEvent::Origin_HelpButton)
        {
            const int n = HitTest(ScreenToClient(event.GetPosition()));
            if (n != wxNOT_FOUND)
                page = GetPage(n);
        }
        else
            page = GetCurrentPage();

        if (page)
        {
            // Naming the page as source makes OnHelp recognise the event when it travels up from
            // the page again.
            event.SetEventObject(page);
            if (page->GetEventHandler()->ProcessEvent(event))
                return;
        }
    }
    event.Skip();
}
