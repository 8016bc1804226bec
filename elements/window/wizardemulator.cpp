/*
 * Emulates a running wizard as a panel on the design surface, so that a designer can step through
 * its pages without a modal dialog. RunWizard builds the bitmap, separator and buttons on first
 * need and hands the first page to ShowPage, which swaps pages and sends the page-changing and
 * page-changed events. The Back and Next buttons lead to ShowPage too, with the neighbour that the
 * current page names. The back button pointer doubles as the sign that the controls exist, and
 * ShowPage refuses to work without them. A page that is destroyed clears itself from the wizard's
 * current page.
 */
#include "elements/window/wizardemulator.h"

#include <wx/button.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/wizard.h>

#include "elements/wizards/wizardpageproxy.h"
#include "model/proxy.h"

// The class information registered here is what the wxDynamicCast calls on wbWizard and
// wbWizardPage below rely on.
wxIMPLEMENT_ABSTRACT_CLASS(wbWizardBase, wbDialogPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wbWizard, wbWizardBase);
wxIMPLEMENT_ABSTRACT_CLASS(wbWizardPage, wbDialogPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wbWizardPageSimple, wbWizardPage);

namespace
{
// The generic wizard's margins: around the page area, between the bitmap
// and the page, and the smallest page area.
const int Margin = 10;
// Also the vertical step from the page area to the separator line, and from that line to the
// button row.
const int BitmapGap = 15;
const int MinPageWidth = 270;
const int DefaultPageHeight = 290;
} // namespace

bool wbWizardBase::HasNextPage(wbWizardPage* page)
{
    return page && page->GetNext();
}

bool wbWizardBase::HasPrevPage(wbWizardPage* page)
{
    return page && page->GetPrev();
}

// --- wizard ----------------------------------------------------------------

wxBEGIN_EVENT_TABLE(wbWizard, wbWizardBase)
    EVT_BUTTON(wxID_CANCEL, wbWizard::OnCancel)
    EVT_BUTTON(wxID_BACKWARD, wbWizard::OnBackOrNext)
    EVT_BUTTON(wxID_FORWARD, wbWizard::OnBackOrNext)
    EVT_BUTTON(wxID_HELP, wbWizard::OnHelp)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, wbWizard::OnWizardEvent)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, wbWizard::OnWizardEvent)
    EVT_WIZARD_CANCEL(wxID_ANY, wbWizard::OnWizardEvent)
    EVT_WIZARD_HELP(wxID_ANY, wbWizard::OnWizardEvent)
    EVT_WIZARD_FINISHED(wxID_ANY, wbWizard::OnWizardEvent)
wxEND_EVENT_TABLE()

bool wbWizard::Create(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos)
{
    // No controls are made here: the bitmap and the extra style are read when DoCreateControls
    // runs, so both can still influence the first layout.
    m_position = pos;
    m_bitmap = bitmap;
    if (!wbDialogPanel::Create(parent, id, pos, wxDefaultSize, wxCAPTION | wxRAISED_BORDER, wxT("panel")))
        return false;
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE));
    return true;
}

// Does nothing while the controls exist, so callers may ask for them freely; a new layout needs
// DestroyControls first. Without a bitmap or a larger page size, the page area is 270 by 290 at
// (10, 10), the line lies at y = 315 and the buttons at y = 330.
void wbWizard::DoCreateControls()
{
    if (m_backButton)
        return;
    const wxSize button = wxButton::GetDefaultSize(this);
    m_pageArea.x = Margin;
    m_pageArea.y = Margin;
    int defaultHeight = DefaultPageHeight;
    if (m_bitmap.IsOk())
    {
        m_staticBitmap = new wxStaticBitmap(this, wxID_ANY, m_bitmap, wxPoint(Margin, Margin), wxDefaultSize, 0,
                                            wxT("staticBitmap"));
        m_pageArea.x += m_bitmap.GetWidth() + BitmapGap;
        defaultHeight = m_bitmap.GetHeight();
    }
    // A requested page size can enlarge the area but not shrink it: a width of 200 gives 270, a
    // width of 400 stays 400. With a bitmap, its height is the minimum instead of
    // DefaultPageHeight.
    m_pageArea.height = wxMax(m_pageSize.y == -1 ? defaultHeight : m_pageSize.y, defaultHeight);
    m_pageArea.width = wxMax(m_pageSize.x == -1 ? MinPageWidth : m_pageSize.x, MinPageWidth);

    const int lineY = Margin + m_pageArea.height + BitmapGap;
    new wxStaticLine(this, SeparatorId, wxPoint(Margin, lineY), wxSize(m_pageArea.GetRight() + 1 - Margin, 2),
                     wxLI_HORIZONTAL, wxT("staticLine"));

    const int rowY = lineY + BitmapGap;
    // Back and Next touch, then a margin, then Cancel, which ends at the page area's right edge:
    // with that edge at 280 and buttons 80 wide, they start at 30, 110 and 200.
    int x = m_pageArea.GetRight() + 1 - 3 * button.x - Margin;
    auto addButton = [&](wxWindowID id, const wxString& label)
    {
        return new wxButton(this, id, label, wxPoint(x, rowY), button, 0, wxDefaultValidator, wxT("button"));
    };
    if (HasExtraStyle(wxWIZARD_EX_HELPBUTTON))
    {
        x -= button.x + Margin;
        addButton(wxID_HELP, _("&Help"));
        x += button.x + Margin;
    }
    m_backButton = addButton(wxID_BACKWARD, _("< &Back"));
    x += button.x;
    m_nextButton = addButton(wxID_FORWARD, _("&Next >"));
    x += button.x + Margin;
    addButton(wxID_CANCEL, _("&Cancel"));

    SetClientSize(m_pageArea.GetRight() + 1 + Margin, Margin + m_pageArea.height + button.y + 40);
}

// The pointers must be nulled, because DoCreateControls takes a set back button to mean that
// nothing needs building. The pages are children too and are left alive.
void wbWizard::DestroyControls()
{
    delete m_staticBitmap;
    delete m_backButton;
    delete m_nextButton;
    m_staticBitmap = nullptr;
    m_backButton = nullptr;
    m_nextButton = nullptr;
    // Direct children only: a page may hold its own Help or Cancel button.
    const wxWindowList children = GetChildren();
    // The loop walks a copy, since deleting a child takes it out of the window's own child list.
    for (wxWindow* child : children)
    {
        const wxWindowID id = child->GetId();
        if (id == wxID_HELP || id == wxID_CANCEL || id == SeparatorId)
            delete child;
    }
}

// Returns at once instead of running a modal loop, and returns true even if a handler vetoes the
// page. A first page that is already shown is left as it is.
bool wbWizard::RunWizard(wbWizardPage* firstPage)
{
    DoCreateControls();
    if (firstPage != m_currentPage)
        ShowPage(firstPage, true, false);
    return true;
}

wxSize wbWizard::GetPageSize()
{
    // The page area has no computed size until the controls are laid out, so asking for it builds
    // them.
    DoCreateControls();
    return m_pageArea.GetSize();
}

// Returns false only when the controls are missing or the current page's handler vetoes the
// change, and then nothing has been altered. A null page, or the current page without force,
// counts as success and sends no events.
bool wbWizard::ShowPage(wbWizardPage* page, bool forward, bool force)
{
    if (!m_backButton)
        return false;
    if (!page || (page == m_currentPage && !force))
        return true;

    // The toolkit's wizard event carries a toolkit page: the emulated page
    // travels as the event's object.
    bool hadNext = true;
    // Stays invalid when the old page has no bitmap of its own.
    wxBitmap previousBitmap;
    if (m_currentPage)
    {
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, GetId(), forward);
        changing.SetEventObject(m_currentPage);
        if (m_currentPage->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return false;
        m_currentPage->Hide();
        hadNext = HasNextPage(m_currentPage);
        if (m_currentPage->GetBitmap().IsOk())
            previousBitmap = m_currentPage->GetBitmap();
    }

    m_currentPage = page;
    page->TransferDataToWindow();
    page->SetSize(m_pageArea);

    const wxBitmap pageBitmap = page->GetBitmap();
    // A page's own bitmap takes precedence over the wizard's, but it is seen only if the wizard
    // has one too, as the static bitmap is not created otherwise.
    const wxBitmap& shown = pageBitmap.IsOk() ? pageBitmap : m_bitmap;
    if (m_staticBitmap && (force || !shown.IsSameAs(previousBitmap)))
        m_staticBitmap->SetBitmap(shown);

    m_backButton->Enable(HasPrevPage(page));
    const bool hasNext = HasNextPage(page);
    // A new button reads "Next >", which is why hadNext starts as true: a first page without a
    // successor then still changes the label to "Finish".
    if (hasNext != hadNext)
        m_nextButton->SetLabel(hasNext ? _("&Next >") : _("&Finish"));

    // Sent while the page is still hidden, so a handler can adjust it before it appears.
    wxWizardEvent changed(wxEVT_WIZARD_PAGE_CHANGED, GetId(), forward);
    changed.SetEventObject(page);
    page->GetEventHandler()->ProcessEvent(changed);
    page->Show();
    return true;
}

// Grows the page size to hold the largest best size in the chain, each dimension by itself: 300 by
// 200 with a page of 280 by 250 becomes 300 by 250. It never shrinks. The chain from firstPage
// must end in null for the loops to stop.
void wbWizard::FitToPage(wbWizardPage* firstPage)
{
    wxSize largest(0, 0);
    for (wbWizardPage* page = firstPage; page; page = page->GetNext())
        largest.IncTo(page->GetBestSize());
    wxSize requested = m_pageSize;
    requested.IncTo(largest);
    if (requested != m_pageSize)
    {
        m_pageSize = requested;
        if (m_backButton)
        {
            DestroyControls();
            DoCreateControls();
            // The new buttons and bitmap start afresh: give them the shown
            // page's state back.
            if (m_currentPage)
            {
                m_backButton->Enable(HasPrevPage(m_currentPage));
                if (!HasNextPage(m_currentPage))
                    m_nextButton->SetLabel(_("&Finish"));
                if (m_staticBitmap && m_currentPage->GetBitmap().IsOk())
                    m_staticBitmap->SetBitmap(m_currentPage->GetBitmap());
            }
        }
    }
    for (wbWizardPage* page = firstPage; page; page = page->GetNext())
        page->SetSize(m_pageArea);
}

void wbWizard::OnCancel(wxCommandEvent&)
{
    // Only announces the cancelling; the emulator stays open. Without a current page the wizard
    // itself is the sender.
    wxWizardEvent cancel(wxEVT_WIZARD_CANCEL, GetId(), false);
    cancel.SetEventObject(m_currentPage ? static_cast<wxWindow*>(m_currentPage) : this);
    (m_currentPage ? m_currentPage->GetEventHandler() : GetEventHandler())->ProcessEvent(cancel);
}

void wbWizard::OnBackOrNext(wxCommandEvent& event)
{
    // Going back also validates and transfers the data, so invalid input keeps the page in either
    // direction.
    if (!m_currentPage || !m_currentPage->Validate() || !m_currentPage->TransferDataFromWindow())
        return;
    const bool forward = event.GetEventObject() == m_nextButton;
    wbWizardPage* target = forward ? m_currentPage->GetNext() : m_currentPage->GetPrev();
    // On the last page, "Finish" has no target and ends here.
    if (!m_backButton || !target || target == m_currentPage)
        return;
    // The designer's document follows the page only after a change that was not vetoed.
    if (ShowPage(target, forward, false))
        wbShowElementDocument(target->GetElement());
}

void wbWizard::OnHelp(wxCommandEvent&)
{
    if (!m_currentPage)
        return;
    wxWizardEvent help(wxEVT_WIZARD_HELP, GetId(), true);
    help.SetEventObject(m_currentPage);
    m_currentPage->GetEventHandler()->ProcessEvent(help);
}

void wbWizard::OnWizardEvent(wxWizardEvent& event)
{
    // Only a wizard that blocks events hands them on to its parent: the
    // emulator sits on the design surface, not in a program's dialog.
    if (HasExtraStyle(wxWS_EX_BLOCK_EVENTS) && GetParent() &&
        !GetParent()->GetEventHandler()->ProcessEvent(event))
        event.Skip();
}

// --- pages -----------------------------------------------------------------

wbWizardPage::~wbWizardPage()
{
    // Keeps ShowPage and the button handlers from using a deleted page.
    auto* wizard = wxDynamicCast(GetParent(), wbWizard);
    if (wizard && wizard->GetCurrentPage() == this)
        wizard->SetCurrentPage(nullptr);
}

bool wbWizardPage::Create(wbProxy* pageElement, wbWizard* parent, const wxBitmap& bitmap)
{
    SetElement(pageElement);
    if (!wbDialogPanel::Create(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 0))
        return false;
    m_bitmap = bitmap;
    // Pages start hidden; ShowPage reveals the one it makes current.
    Hide();
    return true;
}

wbWizardPageSimple::wbWizardPageSimple(wbProxy* pageElement, wbWizard* parent, wbWizardPage* previous,
                                       wbWizardPage* next, const wxBitmap& bitmap)
    : m_previous(previous), m_next(next)
{
    Create(pageElement, parent, bitmap);
}

// Finds the neighbour through the element tree, so the result follows the present order of the
// elements: for child 2, a step of -1 gives the live window of child 1.
wbWizardPage* wbWizardPageSimple::SiblingPage(int step) const
{
    wbProxy* element = GetElement();
    wbProxy* parent = element ? element->GetParent() : nullptr;
    if (!parent)
        return nullptr;
    for (size_t i = 0; i < parent->GetChildCount(); ++i)
    {
        if (parent->GetChild(i) != element)
            continue;
        // The index is unsigned, so stepping back from 0 would wrap round to a huge value.
        if (step < 0 && i == 0)
            return nullptr;
        wbProxy* sibling = parent->GetChild(i + step);
        // A neighbour of another kind ends the search; it is not stepped over to find a page
        // beyond it.
        if (!sibling || !wxDynamicCast(sibling, wbWizardPageProxy))
            return nullptr;
        return wxDynamicCast(sibling->GetLiveWindow(), wbWizardPage);
    }
    return nullptr;
}
