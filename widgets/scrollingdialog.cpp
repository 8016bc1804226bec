/*
 * Makes dialogs that are too large for the display scroll instead of running off it.
 * wxDialogHelper holds the settings of one dialog and turns to a single adapter shared by the
 * program, which a module installs at startup and deletes at exit. Just before showing, Show and
 * ShowModal ask CanDoLayoutAdaptation and, if it agrees, call DoLayoutAdaptation. The adapter then
 * moves the controls into scrolled windows, one for each book page or one for the whole dialog
 * with its buttons left outside, and limits the dialog to the display.
 */
#include "widgets/scrollingdialog.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>

#include "widgets/stddialogbuttonsizerex.h"

namespace
{
// Owned by the module below through SetLayoutAdapter. While it is null, no dialog is adapted.
wbLayout::wxDialogLayoutAdapter* g_adapter = nullptr;
bool g_adaptationEnabled = true;
}  // namespace

// ---------------------------------------------------------------------------
// wxDialogHelper

void wxDialogHelper::Init()
{
    // Level 3 permits all three searches for the buttons in DoLayoutAdaptation; level 0 turns
    // adaptation off for this dialog.
    m_level = 3;
    m_done = false;
    m_mode = 0;
}

// Mode 1 asks for adaptation even when the global switch is off, mode 2 refuses it even when the
// switch is on, and mode 0 follows the switch. The adapter is asked last, because it has to
// measure the dialog.
bool wxDialogHelper::CanDoLayoutAdaptation()
{
    const bool wanted = m_mode == 1 || (g_adaptationEnabled && m_mode != 2);
    return wanted && !m_done && m_level != 0 && g_adapter && g_adapter->CanDoLayoutAdaptation(this);
}

bool wxDialogHelper::DoLayoutAdaptation()
{
    return g_adapter ? g_adapter->DoLayoutAdaptation(this) : false;
}

// The previous adapter goes back to the caller, who has to delete it or put it back; nothing is
// deleted here.
wbLayout::wxDialogLayoutAdapter* wxDialogHelper::SetLayoutAdapter(wbLayout::wxDialogLayoutAdapter* adapter)
{
    wbLayout::wxDialogLayoutAdapter* previous = g_adapter;
    g_adapter = adapter;
    return previous;
}

wbLayout::wxDialogLayoutAdapter* wxDialogHelper::GetLayoutAdapter()
{
    return g_adapter;
}

bool wxDialogHelper::IsLayoutAdaptationEnabled()
{
    return g_adaptationEnabled;
}

void wxDialogHelper::EnableLayoutAdaptation(bool enable)
{
    g_adaptationEnabled = enable;
}

namespace wbLayout
{
// The class information is named with the namespace, apart from the
// toolkit's adapters.
wxIMPLEMENT_ABSTRACT_CLASS(wbLayout::wxDialogLayoutAdapter, wxObject);
wxIMPLEMENT_CLASS(wbLayout::wxStandardDialogLayoutAdapter, wbLayout::wxDialogLayoutAdapter);
// The dynamic class information is what lets the toolkit find the module at startup, create it and
// call OnInit.
wxIMPLEMENT_DYNAMIC_CLASS(wbLayout::wxDialogLayoutAdapterModule, wxModule);

bool wxStandardDialogLayoutAdapter::CanDoLayoutAdaptation(wxDialogHelper* helper)
{
    wxDialog* dialog = helper->GetDialog();
    if (!dialog || !dialog->GetSizer())
        return false;
    wxSize windowSize, displaySize;
    return MustScroll(dialog, windowSize, displaySize) != 0;
}

// With a book as content window, each page scrolls by itself and the dialog's own sizer stays.
// Otherwise the whole content goes into one scrolled window and the button row is taken out first,
// so that it stays in view.
bool wxStandardDialogLayoutAdapter::DoLayoutAdaptation(wxDialogHelper* helper)
{
    wxDialog* dialog = helper->GetDialog();
    if (dialog && dialog->GetSizer())
    {
        auto* book = wxDynamicCast(helper->GetContentWindow(), wxBookCtrlBase);
        if (book)
        {
            wxWindowList windows;
            for (size_t i = 0; i < book->GetPageCount(); ++i)
            {
                wxWindow* page = book->GetPage(i);
                // A page that already scrolls is used as it is, and one with neither scrolling nor
                // a sizer is left alone.
                if (auto* scrolled = wxDynamicCast(page, wxScrolledWindow))
                    windows.Append(scrolled);
                else if (wxSizer* pageSizer = page->GetSizer())
                {
                    wxScrolledWindow* scrolled = CreateScrolledWindow(page);
                    auto* newSizer = new wxBoxSizer(wxVERTICAL);
                    newSizer->Add(scrolled, 1, wxEXPAND, 0);
                    // False keeps the old sizer alive, since it still lays out the controls and is
                    // handed to the scrolled window below.
                    page->SetSizer(newSizer, false);
                    // The controls first: a sizer is handed only to the
                    // window that is its items' parent.
                    ReparentControls(page, scrolled);
                    scrolled->SetSizer(pageSizer);
                    windows.Append(scrolled);
                }
            }
            FitWithScrolling(dialog, windows);
        }
        else
        {
            wxScrolledWindow* scrolled = CreateScrolledWindow(dialog);
            wxSizer* oldSizer = dialog->GetSizer();
            int buttonBorder = 0;
            // Looks for a standard button sizer first, then at level 2 or more for a horizontal
            // row holding a standard button, and at level 3 for single buttons anywhere in the
            // layout. Each step runs only if the one before found nothing.
            wxSizer* buttonSizer = FindButtonSizer(true, helper, oldSizer, buttonBorder, 0);
            if (!buttonSizer && helper->GetLayoutAdaptationLevel() > 1)
                buttonSizer = FindButtonSizer(false, helper, oldSizer, buttonBorder, 0);
            if (!buttonSizer && helper->GetLayoutAdaptationLevel() > 2)
            {
                auto* loose = new wxStdDialogButtonSizer;
                int count = 0;
                FindLooseButtons(helper, loose, oldSizer, count);
                if (count > 0)
                {
                    loose->Realize();
                    buttonSizer = loose;
                }
                else
                    delete loose;
            }
            if (buttonBorder == 0)
                buttonBorder = 5;

            // Runs after the search, because the windows in buttonSizer must remain children of
            // the dialog, where the new outer sizer places them.
            ReparentControls(dialog, scrolled, buttonSizer);

            auto* newSizer = new wxBoxSizer(wxVERTICAL);
            dialog->SetSizer(newSizer, false);
            newSizer->Add(scrolled, 1, wxEXPAND | wxALL, 0);
            if (buttonSizer)
                newSizer->Add(buttonSizer, 0, wxEXPAND | wxALL, buttonBorder);
            scrolled->SetSizer(oldSizer);
            FitWithScrolling(dialog, scrolled);
        }
    }
    // Makes CanDoLayoutAdaptation refuse from now on, so showing the dialog again does not wrap
    // its content a second time.
    helper->SetLayoutAdaptationDone(true);
    return true;
}

wxScrolledWindow* wxStandardDialogLayoutAdapter::CreateScrolledWindow(wxWindow* parent)
{
    return new wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                wxTAB_TRAVERSAL | wxVSCROLL | wxHSCROLL | wxBORDER_NONE, wxT("panel"));
}

// Searches depth first and adds up the borders on the way down, so the row keeps its distance from
// the edge once it is moved out. A row with border 10 inside a sizer with border 5 reports 15. An
// item with no side flag from wxALL adds nothing.
wxSizer* wxStandardDialogLayoutAdapter::FindButtonSizer(bool stdButtonSizer, wxDialogHelper* helper,
                                                        wxSizer* sizer, int& buttonBorder,
                                                        int accumlatedBorder)
{
    for (wxSizerItem* item : sizer->GetChildren())
    {
        wxSizer* child = item->GetSizer();
        if (!child)
            continue;
        const int border = (item->GetFlag() & wxALL) ? accumlatedBorder + item->GetBorder() : accumlatedBorder;
        bool match = false;
        if (stdButtonSizer)
            match = wxDynamicCast(child, wxStdDialogButtonSizer) != nullptr;
        else if (auto* box = wxDynamicCast(child, wxBoxSizer))
            match = IsOrdinaryButtonSizer(helper, box);
        if (match)
        {
            // Detach leaves the sizer itself alive for the caller to place. It also changes the
            // list being walked, so the method has to return straight away.
            sizer->Detach(child);
            buttonBorder = border;
            return child;
        }
        if (wxSizer* found = FindButtonSizer(stdButtonSizer, helper, child, buttonBorder, border))
            return found;
    }
    return nullptr;
}

// One standard button is enough to qualify a horizontal row, whatever else it holds.
bool wxStandardDialogLayoutAdapter::IsOrdinaryButtonSizer(wxDialogHelper* helper, wxBoxSizer* sizer)
{
    if (sizer->GetOrientation() != wxHORIZONTAL)
        return false;
    for (wxSizerItem* item : sizer->GetChildren())
        if (auto* button = wxDynamicCast(item->GetWindow(), wxButton))
            if (IsStandardButton(helper, button))
                return true;
    return false;
}

bool wxStandardDialogLayoutAdapter::IsStandardButton(wxDialogHelper* helper, wxButton* button)
{
    switch (button->GetId())
    {
    case wxID_OK:
    case wxID_CANCEL:
    case wxID_APPLY:
    case wxID_YES:
    case wxID_NO:
    case wxID_SAVE:
    case wxID_HELP:
    case wxID_CONTEXT_HELP:
        return true;
    default:
        // Lets a dialog name further identifiers of its own as main buttons.
        return helper->IsMainButtonId(button->GetId());
    }
}

// Moves standard buttons from the whole sizer tree into buttonSizer. The caller must start count
// at zero and read it afterwards, because the return value is true even when no button was found.
bool wxStandardDialogLayoutAdapter::FindLooseButtons(wxDialogHelper* helper, wxStdDialogButtonSizer* buttonSizer,
                                                     wxSizer* sizer, int& count)
{
    wxSizerItemList::compatibility_iterator node = sizer->GetChildren().GetFirst();
    while (node)
    {
        // Taken before Detach, which removes the current node from the list.
        wxSizerItemList::compatibility_iterator next = node->GetNext();
        wxSizerItem* item = node->GetData();
        auto* button = wxDynamicCast(item->GetWindow(), wxButton);
        if (button && IsStandardButton(helper, button))
        {
            sizer->Detach(button);
            buttonSizer->AddButton(button);
            ++count;
        }
        else if (wxSizer* child = item->GetSizer())
            FindLooseButtons(helper, buttonSizer, child, count);
        node = next;
    }
    return true;
}

void wxStandardDialogLayoutAdapter::ReparentControls(wxWindow* parent, wxWindow* reparentTo, wxSizer* buttonSizer)
{
    DoReparentControls(parent, reparentTo, buttonSizer);
}

bool wxStandardDialogLayoutAdapter::FitWithScrolling(wxDialog* dialog, wxWindowList& windows)
{
    return DoFitWithScrolling(dialog, windows);
}

bool wxStandardDialogLayoutAdapter::FitWithScrolling(wxDialog* dialog, wxScrolledWindow* scrolledWindow)
{
    return DoFitWithScrolling(dialog, scrolledWindow);
}

int wxStandardDialogLayoutAdapter::MustScroll(wxDialog* dialog, wxSize& windowSize, wxSize& displaySize)
{
    return DoMustScroll(dialog, windowSize, displaySize);
}

void wxStandardDialogLayoutAdapter::DoReparentControls(wxWindow* parent, wxWindow* reparentTo, wxSizer* buttonSizer)
{
    // The target cannot be moved into itself, and the items of the button sizer stay with the old
    // parent.
    auto moves = [&](wxWindow* child) {
        return child != reparentTo && !(buttonSizer && buttonSizer->GetItem(child));
    };
    // The target takes the place of the first window it receives, so that
    // Tab reaches the content where it was, before the buttons that stay.
    if (reparentTo->GetParent() == parent)
        for (wxWindow* child : parent->GetChildren())
            if (moves(child))
            {
                reparentTo->MoveBeforeInTabOrder(child);
                break;
            }
    wxWindow* last = nullptr;
    wxWindowList::compatibility_iterator node = parent->GetChildren().GetFirst();
    while (node)
    {
        // Reparent takes the child out of this list, so the next node has to be read beforehand.
        wxWindowList::compatibility_iterator next = node->GetNext();
        wxWindow* child = node->GetData();
        if (moves(child))
        {
            child->Reparent(reparentTo);
            // Each moved window after the one moved before it: Tab keeps the
            // order it had.
            if (last)
                child->MoveAfterInTabOrder(last);
            last = child;
        }
        node = next;
    }
}

bool wxStandardDialogLayoutAdapter::DoFitWithScrolling(wxDialog* dialog, wxScrolledWindow* scrolledWindow)
{
    wxWindowList windows;
    windows.Append(scrolledWindow);
    return DoFitWithScrolling(dialog, windows);
}

bool wxStandardDialogLayoutAdapter::DoFitWithScrolling(wxDialog* dialog, wxWindowList& windows)
{
    wxSizer* sizer = dialog->GetSizer();
    if (!sizer)
        return false;
    // Fits the dialog to its full content first, so the measurement below works with the size it
    // really needs.
    sizer->SetSizeHints(dialog);

    wxSize windowSize, displaySize;
    const int flags = DoMustScroll(dialog, windowSize, displaySize);
    if (flags == 0)
        return true;

    int extraWidth = 0, extraHeight = 0;
    if (!windows.IsEmpty())
    {
        // A scroll bar for one direction takes room from the other, so that side grows by 20 if
        // the display allows. On a 1000 by 700 display a 600 by 900 dialog scrolls vertically, 600
        // is below 980, and the limit becomes 620 by 700. When both directions scroll, the limit
        // is the display size.
        if (flags == wxVERTICAL && windowSize.x < displaySize.x - 20)
            extraWidth = 20;
        else if (flags == wxHORIZONTAL && windowSize.y < displaySize.y - 20)
            extraHeight = 20;
    }
    for (wxWindow* window : windows)
        if (auto* scrolled = wxDynamicCast(window, wxScrolledWindow))
        {
            // A rate of 0 switches scrolling off in that direction, so scrolling is limited to the
            // side that does not fit.
            scrolled->SetScrollRate((flags & wxHORIZONTAL) ? 10 : 0, (flags & wxVERTICAL) ? 10 : 0);
            if (scrolled->GetSizer())
                scrolled->GetSizer()->Fit(scrolled);
        }

    wxSize limit(windowSize.x + extraWidth, windowSize.y + extraHeight);
    if (flags & wxVERTICAL)
        limit.y = displaySize.y;
    if (flags & wxHORIZONTAL)
        limit.x = displaySize.x;
    // The minimum set by SetSizeHints above is the full content size. It has to come down before
    // SetSize, or it could hold the dialog at a size larger than the display.
    dialog->SetMinSize(limit);
    dialog->SetSize(limit);
    dialog->SetSizeHints(limit.x, limit.y, dialog->GetMaxSize().x, dialog->GetMaxSize().y);
    return true;
}

// Returns wxVERTICAL, wxHORIZONTAL, both or 0. Each side of windowSize is the larger of the
// current size and the sizer's minimum, so 400 by 300 with a minimum of 350 by 900 gives 400 by
// 900. A dialog exactly as large as the display already counts as too large.
int wxStandardDialogLayoutAdapter::DoMustScroll(wxDialog* dialog, wxSize& windowSize, wxSize& displaySize)
{
    windowSize = dialog->GetSize();
    if (wxSizer* sizer = dialog->GetSizer())
    {
        const wxSize minSize = sizer->GetMinSize();
        windowSize.IncTo(minSize);
    }
    const int index = wxDisplay::GetFromWindow(dialog);
    // Without a known display the size stays zero and the method returns 0, so the dialog is left
    // as it is.
    displaySize = index == wxNOT_FOUND ? wxSize() : wxDisplay(dialog).GetClientArea().GetSize();
    if (displaySize.x <= 0 || displaySize.y <= 0)
        return 0;
    int flags = 0;
    if (windowSize.y >= displaySize.y)
        flags |= wxVERTICAL;
    if (windowSize.x >= displaySize.x)
        flags |= wxHORIZONTAL;
    return flags;
}

bool wxDialogLayoutAdapterModule::OnInit()
{
    delete wxDialogHelper::SetLayoutAdapter(new wxStandardDialogLayoutAdapter);
    return true;
}

void wxDialogLayoutAdapterModule::OnExit()
{
    // Clears the shared pointer and deletes the adapter it held, so a dialog shown after this
    // finds none.
    delete wxDialogHelper::SetLayoutAdapter(nullptr);
}
}  // namespace wbLayout

// ---------------------------------------------------------------------------
// wxScrollingDialog

wxIMPLEMENT_CLASS(wxScrollingDialog, wxDialog);

void wxScrollingDialog::Init()
{
    wxDialogHelper::Init();
    // The adapter reaches the window through the helper's GetDialog and declines to adapt when
    // that is null.
    SetDialog(this);
    // The toolkit's own adaptation stays off: ours runs instead.
    wxDialog::SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_DISABLED);
}

bool wxScrollingDialog::Create(wxWindow* parent, wxWindowID id, const wxString& title, const wxPoint& pos,
                               const wxSize& size, long style)
{
    return wxDialog::Create(parent, id, title, pos, size, style, wxT("dialog"));
}

bool wxScrollingDialog::Show(bool show)
{
    // Adaptation waits until the dialog is about to appear, when its controls are in place and can
    // be measured. Hiding it skips this.
    if (show && CanDoLayoutAdaptation())
        DoLayoutAdaptation();
    return wxDialog::Show(show);
}

// The toolkit's ShowModal may call Show in turn; the done flag then prevents a second adaptation.
int wxScrollingDialog::ShowModal()
{
    if (CanDoLayoutAdaptation())
        DoLayoutAdaptation();
    return wxDialog::ShowModal();
}

// ---------------------------------------------------------------------------
// wxScrollingPropertySheetDialog

wxIMPLEMENT_DYNAMIC_CLASS(wxScrollingPropertySheetDialog, wxPropertySheetDialog);

void wxScrollingPropertySheetDialog::Init()
{
    wxDialogHelper::Init();
    SetDialog(this);
    wxDialog::SetLayoutAdaptationMode(wxDIALOG_ADAPTATION_MODE_DISABLED);
}

// Returning the book makes the adapter scroll each page separately. The buttons lie outside the
// book and stay in view without any search.
wxWindow* wxScrollingPropertySheetDialog::GetContentWindow() const
{
    return GetBookCtrl();
}

bool wxScrollingPropertySheetDialog::Show(bool show)
{
    if (show && CanDoLayoutAdaptation())
        DoLayoutAdaptation();
    return wxPropertySheetDialog::Show(show);
}

int wxScrollingPropertySheetDialog::ShowModal()
{
    if (CanDoLayoutAdaptation())
        DoLayoutAdaptation();
    return wxPropertySheetDialog::ShowModal();
}

void wxScrollingPropertySheetDialog::CreateButtons(int flags)
{
    wxStdDialogButtonSizerEx* row = wxCreateStdDialogButtonSizerEx(this, flags);
    // The side and bottom margins are one horizontal dialog unit in pixels, so they follow the
    // dialog's font. The top gets none.
    GetInnerSizer()->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM,
                         ConvertDialogToPixels(wxPoint(1, 0)).x);
}
