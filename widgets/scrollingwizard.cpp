/*
 * Runs a chain of pages in one dialog: it builds the frame and buttons once, then swaps the
 * current page in and out of a shared area. Button handlers validate the page and call ShowPage,
 * which asks the old page, switches, notifies the new one and, on the first call, sizes the
 * window. Pages either lie in the page area sizer, which measures them and gives the current one
 * its whole area, or are added to the bitmap row one at a time. Sizes and border must be set
 * before the first page is shown, because the setters do nothing afterwards.
 */
#include "widgets/scrollingwizard.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include <cmath>

#include "base/graphics/displayscale.h"

// ---------------------------------------------------------------------------
// wxScrollingWizardSizer

wxSizerItem* wxScrollingWizardSizer::Insert(size_t index, wxSizerItem* item)
{
    // The first item placed here switches the wizard to sizer mode: ShowPage then puts this sizer
    // into the window, and GetPageSize counts the pages in it.
    m_owner->m_usingSizer = true;
    // Counted by the layout, yet not shown on the screen: only the toolkit's
    // flag is set.
    if (item->IsWindow())
        item->GetWindow()->wxWindowBase::Show();
    return wxSizer::Insert(index, item);
}

// Undoes the flags that Insert set. ShowPage calls it once this sizer is in the window, before the
// first page is really shown.
void wxScrollingWizardSizer::HidePages()
{
    for (wxSizerItem* item : GetChildren())
        if (item->IsWindow())
            item->GetWindow()->wxWindowBase::Show(false);
}

// Only the current page gets the area. The others keep their old size until they become current,
// so ShowPage has to call this after each switch.
void wxScrollingWizardSizer::RecalcSizes()
{
    if (m_owner->m_page)
        m_owner->m_page->SetSize(wxRect(m_position, m_size));
}

// Asks the wizard rather than the children, so that the preset page size and the bitmap height
// count too; GetPageSize comes back to GetMaxChildSize for the pages.
wxSize wxScrollingWizardSizer::CalcMin()
{
    return m_owner->GetPageSize();
}

wxSize wxScrollingWizardSizer::GetMaxChildSize()
{
    // The -1, -1 it starts with means not yet known. Before the start the size is measured anew at
    // each call, since pages may still be added; the first measurement after the start is kept.
    if (m_childSize.IsFullySpecified())
        return m_childSize;
    wxSize maxOfMin;
    for (wxSizerItem* item : GetChildren())
    {
        maxOfMin.IncTo(item->CalcMin());
        maxOfMin.IncTo(SiblingSize(item));
    }
    if (m_owner->m_started)
        m_childSize = maxOfMin;
    return maxOfMin;
}

// Follows GetNext from the child, so adding the first page of a chain is enough to make room for
// the rest. Siblings without a sizer add nothing. The chain must end in null, or the loop would
// not stop.
wxSize wxScrollingWizardSizer::SiblingSize(wxSizerItem* child)
{
    wxSize maxSibling;
    if (child->IsWindow())
        if (auto* page = wxDynamicCast(child->GetWindow(), wxWizardPage))
            for (wxWizardPage* sibling = page->GetNext(); sibling; sibling = sibling->GetNext())
                if (wxSizer* sizer = sibling->GetSizer())
                    maxSibling.IncTo(sizer->CalcMin());
    return maxSibling;
}

int wxScrollingWizardSizer::GetBorder() const
{
    return m_owner->m_border;
}

// ---------------------------------------------------------------------------
// wxScrollingWizard

// Registered under the toolkit wizard, its real base, so that it is found
// as a wizard by the run-time type checks.
wxIMPLEMENT_DYNAMIC_CLASS(wxScrollingWizard, wxWizard);

// Wizard events are sent to the page or the wizard and climb as command events, so OnWizEvent
// meets those the page left unhandled before the base class's table does.
wxBEGIN_EVENT_TABLE(wxScrollingWizard, wxWizard)
    EVT_BUTTON(wxID_CANCEL, wxScrollingWizard::OnCancel)
    EVT_BUTTON(wxID_BACKWARD, wxScrollingWizard::OnBackOrNext)
    EVT_BUTTON(wxID_FORWARD, wxScrollingWizard::OnBackOrNext)
    EVT_BUTTON(wxID_HELP, wxScrollingWizard::OnHelp)
    EVT_WIZARD_PAGE_CHANGED(wxID_ANY, wxScrollingWizard::OnWizEvent)
    EVT_WIZARD_PAGE_CHANGING(wxID_ANY, wxScrollingWizard::OnWizEvent)
    EVT_WIZARD_CANCEL(wxID_ANY, wxScrollingWizard::OnWizEvent)
    EVT_WIZARD_FINISHED(wxID_ANY, wxScrollingWizard::OnWizEvent)
    EVT_WIZARD_HELP(wxID_ANY, wxScrollingWizard::OnWizEvent)
wxEND_EVENT_TABLE()

namespace
{
// The toolkit orders its screen types by size, so this covers the PDA type and those below it.
bool IsSmallScreen()
{
    return wxSystemSettings::GetScreenType() <= wxSYS_SCREEN_PDA;
}
}  // namespace

// Must run before Create: the helper needs its dialog, and the scaled bitmap width replaces the
// plain 115 before the controls read it.
void wxScrollingWizard::Init()
{
    wxDialogHelper::Init();
    SetDialog(this);
    wxDialog::SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_DISABLED);
    m_bitmapMinimumWidth = ScaleByDisplay(115);
}

// The page area joins the window's sizers only in the first ShowPage, and only if something was
// put in it. Otherwise it is still the wizard's to delete; if the controls were never made the
// pointer is null and the delete does nothing.
wxScrollingWizard::~wxScrollingWizard()
{
    // The window's sizers own the page area once it was placed.
    if (!m_usingSizer || !m_started)
        delete m_sizerPage;
}

bool wxScrollingWizard::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxBitmap& bitmap,
                               const wxPoint& pos, long style)
{
    // Calls the dialog's Create directly, past the toolkit wizard's. The bitmap has to be stored
    // before the controls are made, because they include a bitmap column only for a valid one.
    const bool created = wxDialog::Create(parent, id, title, pos, wxDefaultSize, style, wxT("dialog"));
    m_posWizard = pos;
    m_bitmap = bitmap;
    DoCreateControls();
    return created;
}

void wxScrollingWizard::DoCreateControls()
{
    if (WasCreated())
        return;
    const bool small = IsSmallScreen();
    const int gap = ScaleByDisplay(5);

    auto* windowSizer = new wxBoxSizer(wxVERTICAL);
    auto* mainColumn = new wxBoxSizer(wxVERTICAL);
    windowSizer->Add(mainColumn, 1, small ? int(wxEXPAND) : int(wxEXPAND | wxALL), gap);

    m_sizerBmpAndPage = new wxBoxSizer(wxHORIZONTAL);
    mainColumn->Add(m_sizerBmpAndPage, 1, wxEXPAND);
    mainColumn->Add(0, gap, 0, wxEXPAND);
    if (m_bitmap.IsOk())
    {
        // With a placement the column starts at the minimum width and ShowPage later fits the
        // picture to it; without one the control takes the bitmap's own size.
        wxSize size = wxDefaultSize;
        if (m_bitmapPlacement)
            size.x = m_bitmapMinimumWidth;
        m_statbmp = new wxStaticBitmap(this, wxID_ANY, m_bitmap, wxDefaultPosition, size, 0, wxT("staticBitmap"));
        m_sizerBmpAndPage->Add(m_statbmp, 0, wxALL, gap);
        m_sizerBmpAndPage->Add(gap, 0, 0, wxEXPAND);
    }
    // Not added to the layout yet: whether it is used depends on whether pages are put in it
    // before the first ShowPage.
    m_sizerPage = new wxScrollingWizardSizer(this);

    if (!small)
    {
        mainColumn->Add(new wxStaticLine(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLI_HORIZONTAL,
                                         wxT("staticLine")),
                        0, wxEXPAND | wxALL, gap);
        mainColumn->Add(0, gap, 0, wxEXPAND);
    }

    // Made in the order Next, Cancel, Help, Back: the tab order.
    const long buttonStyle = small ? wxBU_EXACTFIT : 0;
    auto* buttonRow = new wxBoxSizer(wxHORIZONTAL);
    mainColumn->Add(buttonRow, 0, wxALIGN_RIGHT);
    m_btnNext = new wxButton(this, wxID_FORWARD, _("&Next >"), wxDefaultPosition, wxDefaultSize, 0,
                             wxDefaultValidator, wxT("button"));
    wxString cancelLabel = _("&Cancel");
    cancelLabel.Replace(wxT("&"), wxEmptyString);
    auto* cancel = new wxButton(this, wxID_CANCEL, cancelLabel, wxDefaultPosition, wxDefaultSize, buttonStyle,
                                wxDefaultValidator, wxT("button"));
    // The extra style is read only here, so the help button must be asked for before Create.
    if (GetExtraStyle() & wxWIZARD_EX_HELPBUTTON)
        buttonRow->Add(new wxButton(this, wxID_HELP, _("&Help"), wxDefaultPosition, wxDefaultSize, buttonStyle,
                                    wxDefaultValidator, wxT("button")),
                       0, wxALL, gap);
    m_btnPrev = new wxButton(this, wxID_BACKWARD, _("< &Back"), wxDefaultPosition, wxDefaultSize, buttonStyle,
                             wxDefaultValidator, wxT("button"));
    // On screen the row reads Help, Back, Next, Cancel, whatever the order of creation. Back and
    // Next share a sizer so that they touch.
    auto* backNext = new wxBoxSizer(wxHORIZONTAL);
    buttonRow->Add(backNext, 0, wxALL, gap);
    backNext->Add(m_btnPrev);
    backNext->Add(0, 0, 0, wxEXPAND);
    backNext->Add(m_btnNext);
    buttonRow->Add(cancel, 0, wxALL, gap);

    SetSizer(windowSizer);
}

void wxScrollingWizard::SetPageSize(const wxSize& size)
{
    if (!m_started)
        m_sizePage = size;
}

void wxScrollingWizard::FitToPage(const wxWizardPage* firstPage)
{
    if (m_started)
        return;
    // Width and height grow separately and never shrink: pages of 300x200 and 250x400 give
    // 300x400.
    for (const wxWizardPage* page = firstPage; page; page = page->GetNext())
        m_sizePage.IncTo(page->GetBestSize());
}

void wxScrollingWizard::SetBorder(int border)
{
    if (!m_started)
        m_border = border;
}

// Each source can only enlarge the result. At scale 1, the base of 270x270 with a preset of
// 300x200 and a bitmap 314 high gives 300x314.
wxSize wxScrollingWizard::GetPageSize() const
{
    wxSize size = ScaleSizeByDisplay(wxSize(270, 270));
    if (IsSmallScreen())
        size = wxSize(wxSystemSettings::GetMetric(wxSYS_SCREEN_X) / 2, wxSystemSettings::GetMetric(wxSYS_SCREEN_Y) / 2);
    size.IncTo(m_sizePage);
    // Only the height counts, since the bitmap stands beside the page and not within its width.
    if (m_statbmp)
        size.IncTo(wxSize(0, m_bitmap.IsOk() ? m_bitmap.GetHeight() : 0));
    if (m_usingSizer)
        size.IncTo(m_sizerPage->GetMaxChildSize());
    return size;
}

wxSizer* wxScrollingWizard::GetPageAreaSizer() const
{
    return m_sizerPage;
}

void wxScrollingWizard::SetBitmap(const wxBitmap& bitmap)
{
    m_bitmap = bitmap;
    if (m_statbmp)
        m_statbmp->SetBitmap(m_bitmap);
}

bool wxScrollingWizard::RunWizard(wxWizardPage* firstPage)
{
    if (!firstPage)
        return false;
    // The page is shown and the window laid out before the modal loop starts. The flag tells
    // OnWizEvent to leave the wizard alive, as the caller still holds it.
    ShowPage(firstPage, true);
    m_wasModal = true;
    return ShowModal() == wxID_OK;
}

void wxScrollingWizard::EndWizard(int code)
{
    if (IsModal())
        EndModal(code);
    else
    {
        SetReturnCode(code);
        Hide();
    }
}

bool wxScrollingWizard::ShowPage(wxWizardPage* page, bool goingForward)
{
    const wxSizerFlags flags = wxSizerFlags(1).Expand().Border(wxALL, m_border);
    // Done once, before the start. Insert marked the pages as shown so that they would be
    // measured; now they are marked hidden again.
    if (!m_started && m_usingSizer)
    {
        m_sizerBmpAndPage->Add(m_sizerPage, flags);
        m_sizerPage->HidePages();
    }

    // Tracks what the Next button reads now, so that its label changes only when needed. It is
    // made as Next, so a chain of a single page differs at once and gets Finish.
    bool nextLabelHasNext = true;
    wxBitmap previousBitmap;
    if (m_page)
    {
        // Asked before anything is touched, so a veto leaves the old page as it was. The answer
        // counts only if some handler processed the event.
        wxWizardEvent changing(wxEVT_WIZARD_PAGE_CHANGING, GetId(), goingForward, m_page);
        if (m_page->GetEventHandler()->ProcessEvent(changing) && !changing.IsAllowed())
            return false;
        m_page->Hide();
        nextLabelHasNext = HasNextPage(m_page);
        previousBitmap = m_page->GetBitmap();
        if (!m_usingSizer)
            m_sizerBmpAndPage->Detach(m_page);
    }

    m_page = page;
    if (!m_page)
    {
        // The dialog is ended before the event goes out: without a modal loop the event leads
        // OnWizEvent to destroy the wizard, so nothing but the return may follow it. The current
        // page is already null for handlers.
        EndWizard(wxID_OK);
        wxWizardEvent finished(wxEVT_WIZARD_FINISHED, GetId(), false, nullptr);
        GetEventHandler()->ProcessEvent(finished);
        return true;
    }

    m_page->TransferDataToWindow();
    if (m_usingSizer)
        m_sizerPage->RecalcSizes();
    else
    {
        wxSizerItem* item = m_sizerBmpAndPage->Add(m_page, flags);
        // The page must fill at least the common page size, or the row would follow each page's
        // own minimum.
        item->SetMinSize(GetPageSize());
    }

    wxBitmap bitmap;
    if (m_statbmp)
    {
        bitmap = m_page->GetBitmap();
        if (!bitmap.IsOk())
            bitmap = m_bitmap;
        // A page without a bitmap shows the wizard's, so both sides fall back to it; two such
        // pages in a row compare as the same and the picture is not set again. With a placement
        // the change waits until the layout has given the page area its height.
        if (!previousBitmap.IsOk())
            previousBitmap = m_bitmap;
        if (!m_bitmapPlacement && !bitmap.IsSameAs(previousBitmap))
            m_statbmp->SetBitmap(bitmap);
    }

    m_btnPrev->Enable(HasPrevPage(m_page));
    const bool hasNext = HasNextPage(m_page);
    if (hasNext != nextLabelHasNext)
        m_btnNext->SetLabel(hasNext ? _("&Next >") : _("&Finish"));
    m_btnNext->SetDefault();

    // Sent while the page is still hidden, so a handler can change it before it appears.
    wxWizardEvent changed(wxEVT_WIZARD_PAGE_CHANGED, GetId(), goingForward, m_page);
    m_page->GetEventHandler()->ProcessEvent(changed);

    m_page->Show();
    m_page->SetFocus();

    if (!m_usingSizer)
        m_sizerBmpAndPage->Layout();

    if (!m_started)
    {
        // Set before the layout: from here the size setters are ignored and the measured page size
        // is kept, so the window is sized from settled numbers.
        m_started = true;
        DoWizardLayout();
    }

    if (m_bitmapPlacement && m_statbmp)
    {
        ResizeBitmap(bitmap);
        if (!bitmap.IsSameAs(previousBitmap))
            m_statbmp->SetBitmap(bitmap);
        if (m_usingSizer)
            m_sizerPage->RecalcSizes();
    }

    wxWizardEvent shown(wxEVT_WIZARD_PAGE_SHOWN, GetId(), goingForward, m_page);
    m_page->GetEventHandler()->ProcessEvent(shown);
    return true;
}

// Small screens get neither sizing nor centring. Elsewhere the dialog is adapted if it is too
// large, or else fitted to its sizer, which also sets its minimum size. It is marked as done in
// any case, so that a later show does not adapt it again.
void wxScrollingWizard::DoWizardLayout()
{
    if (!IsSmallScreen())
    {
        if (CanDoLayoutAdaptation())
            DoLayoutAdaptation();
        else
            GetSizer()->SetSizeHints(this);
        if (m_posWizard == wxDefaultPosition)
            CentreOnScreen(wxBOTH);
    }
    SetLayoutAdaptationDone(true);
}

// Puts a scrolled window between each page and its controls: the page gets a new sizer holding
// only that window, and the old sizer moves inside with the controls.
bool wxScrollingWizard::DoLayoutAdaptation()
{
    wxWindowList windows;
    wxWindowList pages;
    for (wxSizerItem* item : m_sizerPage->GetChildren())
    {
        auto* first = item->IsWindow() ? wxDynamicCast(item->GetWindow(), wxWizardPage) : nullptr;
        for (wxWizardPage* page = first; page; page = page->GetNext())
        {
            wxSizer* oldSizer = page->GetSizer();
            // A page can be met twice: if A and B are both in the area and A leads to B, B turns
            // up in A's chain and again as an item. A second pass would wrap the scrolled window
            // itself.
            if (pages.Find(page) || !oldSizer)
                continue;
            auto* scrolled = new wxScrolledWindow(page, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                                  wxTAB_TRAVERSAL | wxVSCROLL | wxHSCROLL | wxBORDER_NONE,
                                                  wxT("panel"));
            auto* newSizer = new wxBoxSizer(wxVERTICAL);
            newSizer->Add(scrolled, 1, wxEXPAND, 0);
            // False keeps the old sizer alive; the scrolled window takes it over below.
            page->SetSizer(newSizer, false);
            // The controls first: a sizer is handed only to the window that
            // is its items' parent.
            wbLayout::wxStandardDialogLayoutAdapter::DoReparentControls(page, scrolled);
            scrolled->SetSizer(oldSizer);
            pages.Append(page);
            windows.Append(scrolled);
        }
    }
    wbLayout::wxStandardDialogLayoutAdapter::DoFitWithScrolling(this, windows);
    Layout();
    SetLayoutAdaptationDone(true);
    return true;
}

bool wxScrollingWizard::ResizeBitmap(wxBitmap& bitmap)
{
    if (!m_bitmapPlacement)
        return false;
    if (!bitmap.IsOk())
        return true;

    // The area has no size before the first layout, nor when pages are not placed in it, so the
    // computed page size stands in.
    wxSize pageSize = m_sizerPage->GetSize();
    if (pageSize == wxSize(0, 0))
        pageSize = GetPageSize();
    // The column is never narrower than the picture: with a minimum of 115, a bitmap 50 wide gives
    // 115 and one 150 wide gives 150.
    const int width = std::max(bitmap.GetWidth(), m_bitmapMinimumWidth);
    const int height = pageSize.y;
    if (m_statbmp->GetBitmap().IsOk() && m_statbmp->GetBitmap().GetHeight() == height)
        return true;

    wxBitmap result(width, height);
    {
        // The inner block ends the drawing context, and so releases the result, before the bitmap
        // is handed out.
        wxMemoryDC dc(result);
        dc.SetBackground(wxBrush(m_bitmapBackgroundColour));
        dc.Clear();
        if (m_bitmapPlacement & PlaceTile)
        {
            wxMemoryDC source;
            source.SelectObjectAsSource(bitmap);
            // Tiles start at the top left and are cut at the far edges: a bitmap 50 wide in a
            // column of 115 is drawn at 0, 50 and 100, the last showing 15 pixels.
            for (int y = 0; y < height; y += bitmap.GetHeight())
                for (int x = 0; x < width; x += bitmap.GetWidth())
                    dc.Blit(x, y, bitmap.GetWidth(), bitmap.GetHeight(), &source, 0, 0);
        }
        else
        {
            wxBitmap source = bitmap;
            // A narrow picture is enlarged to the full width in proportion: 50x100 in a column of
            // 115 becomes 115x230. Its height is not limited to the column's.
            if (source.GetWidth() < width)
            {
                const int scaledHeight =
                    int(std::lround(double(width) / source.GetWidth() * source.GetHeight()));
                source = wxBitmap(source.ConvertToImage().Scale(width, scaledHeight, wxIMAGE_QUALITY_HIGH));
            }
            int x = (width - source.GetWidth()) / 2;
            if (m_bitmapPlacement & PlaceLeft)
                x = 0;
            else if (m_bitmapPlacement & PlaceRight)
                x = width - source.GetWidth();
            // Centred unless told otherwise, and top wins over bottom. A taller picture gets a
            // negative offset: 400 in a height of 300 starts at -50, losing 50 rows at either end.
            int y = (height - source.GetHeight()) / 2;
            if (m_bitmapPlacement & PlaceTop)
                y = 0;
            else if (m_bitmapPlacement & PlaceBottom)
                y = height - source.GetHeight();
            dc.DrawBitmap(source, x, y, true);
        }
    }
    bitmap = result;
    return true;
}

void wxScrollingWizard::OnBackOrNext(wxCommandEvent& event)
{
    if (!m_page)
        return;
    // Applies to Back as well as Next: a page with invalid input cannot be left either way.
    if (!m_page->Validate() || !m_page->TransferDataFromWindow())
        return;
    const bool forward = event.GetEventObject() == m_btnNext;
    wxWizardEvent before(wxEVT_WIZARD_BEFORE_PAGE_CHANGED, GetId(), forward, m_page);
    m_page->GetEventHandler()->ProcessEvent(before);
    if (!before.IsAllowed())
        return;
    // The neighbour is asked for only after the data was stored and the event handled, so both can
    // still decide which page follows. A null next page makes ShowPage finish the wizard.
    ShowPage(forward ? m_page->GetNext() : m_page->GetPrev(), forward);
}

void wxScrollingWizard::OnCancel(wxCommandEvent&)
{
    wxWizardEvent cancel(wxEVT_WIZARD_CANCEL, GetId(), false, m_page);
    wxEvtHandler* handler = m_page ? m_page->GetEventHandler() : GetEventHandler();
    // An event that nobody handled counts as consent; only a handler's veto keeps the wizard open.
    if (!handler->ProcessEvent(cancel) || cancel.IsAllowed())
        EndWizard(wxID_CANCEL);
}

void wxScrollingWizard::OnHelp(wxCommandEvent&)
{
    if (!m_page)
        return;
    wxWizardEvent help(wxEVT_WIZARD_HELP, GetId(), true, m_page);
    m_page->GetEventHandler()->ProcessEvent(help);
}

void wxScrollingWizard::OnWizEvent(wxWizardEvent& event)
{
    // The event goes on to the parent even where dialogs block events. It
    // is handed over here rather than skipped: a skipped event would reach
    // the toolkit wizard's own handler, which knows nothing of this
    // wizard's state.
    if (wxWindow* parent = GetParent())
        parent->GetEventHandler()->ProcessEvent(event);
    // A handler of the parent may have skipped it; it must still end here.
    event.Skip(false);
    const wxEventType type = event.GetEventType();
    // A wizard not started by RunWizard destroys itself when it ends. The check comes after the
    // parent's turn, so a parent that vetoes the cancel keeps it alive.
    if (!m_wasModal && event.IsAllowed() && (type == wxEVT_WIZARD_FINISHED || type == wxEVT_WIZARD_CANCEL))
        Destroy();
}
