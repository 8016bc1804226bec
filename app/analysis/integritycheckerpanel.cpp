/*
 * Builds the analysis page and passes the user's actions on to the one shared integrity checker,
 * which gets a pointer to the page while it exists. A button press starts an analysis, and
 * selecting or activating a row sends that row's item data to the checker. Progress calls come as
 * one start, a number of steps and one end. Once findings or a description are in place, the page
 * brings its layout up to date, measures what doesn't fit and asks the output pane to grow by that
 * many pixels.
 */
#include "app/analysis/integritycheckerpanel.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/html/htmlcell.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckeroptions.h"
#include "app/commands/panemodule.h"
#include "framework/projectmanager.h"

wbIntegrityCheckerHtmlWindow::wbIntegrityCheckerHtmlWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                           const wxSize& size, long style)
    : wbHtmlWindow(parent, id, pos, size, style)
{
    SetBorders(5);
    SetStandardFonts(10);
}

void wbIntegrityCheckerHtmlWindow::OnLinkClicked(const wxHtmlLinkInfo& link)
{
    wbGetIntegrityChecker().HandleLink(link.GetHref());
}

wbIntegrityCheckerPanel::wbIntegrityCheckerPanel(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                 const wxSize& size, long style)
    : wxPanel(parent, id, pos, size, style, wxT("panel"))
{
    CreateControls();
    // The minimum size is taken while the gauge and the progress text are still shown. A sizer
    // leaves hidden items out of its count, so hiding them first would reserve no room for them.
    GetSizer()->SetSizeHints(this);
    m_gauge->Hide();
    m_progressText->Hide();
    // Registered last, when every control exists, so that the checker never reaches a half-built
    // page.
    wbGetIntegrityChecker().SetPanel(this);
}

wbIntegrityCheckerPanel::~wbIntegrityCheckerPanel()
{
    // Another panel may have registered since; its pointer must stay when this one goes.
    if (wbGetIntegrityChecker().GetPanel() == this)
        wbGetIntegrityChecker().SetPanel(nullptr);
}

void wbIntegrityCheckerPanel::CreateControls()
{
    SetHelpText(_("The Analyzer identifies possible problems with your project."));
    // The buttons and the progress stand in a column beside the list, which
    // has the page's whole height for its rows.
    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    auto* column = new wxBoxSizer(wxVERTICAL);
    outer->Add(column, 0, wxEXPAND | wxALL, 2);
    auto* analyze = new wxButton(this, ID_ANALYZE, _("&Analyze Now"));
    analyze->SetHelpText(_("Click to check your project for possible problems."));
    column->Add(analyze, 0, wxEXPAND | wxALL, 3);
    auto* options = new wxButton(this, ID_OPTIONS, _("&Options..."));
    options->SetHelpText(_("Click to restrict what the Analyzer checks."));
    column->Add(options, 0, wxEXPAND | wxALL, 3);
    m_progressText = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                                      wxST_NO_AUTORESIZE | wxST_ELLIPSIZE_END);
    column->Add(m_progressText, 0, wxEXPAND | wxALL, 3);
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 16), wxGA_HORIZONTAL);
    column->Add(m_gauge, 0, wxEXPAND | wxALL, 3);

    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SORT_ASCENDING);
    m_list->SetHelpText(_("Lists problems with your project."));
    m_list->InsertColumn(0, wxT("Error"), wxLIST_FORMAT_LEFT, 1000);
    // The order of the pictures fixes their indexes: 0 error, 1 warning, 2 information. Rows name
    // their picture by index, so a new one belongs at the end.
    auto* images = new wxImageList(16, 16, true, 3);
    for (const char* art : {wxART_ERROR, wxART_WARNING, wxART_INFORMATION})
        images->Add(wxArtProvider::GetBitmap(art, wxART_LIST, wxSize(16, 16)));
    // Assigning, unlike setting, hands the image list over to the control, which deletes it.
    m_list->AssignImageList(images, wxIMAGE_LIST_SMALL);
    // The list and the report both have proportion 1 and the column 0, so 300 extra pixels of
    // width give each of the two 150 and the column none.
    outer->Add(m_list, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
    m_report = new wbIntegrityCheckerHtmlWindow(this, wxID_ANY);
    m_report->SetHelpText(_("Displays a description of the selected problem."));
    outer->Add(m_report, 1, wxEXPAND | wxTOP | wxBOTTOM | wxRIGHT, 5);
    SetSizer(outer);

    Bind(wxEVT_BUTTON, &wbIntegrityCheckerPanel::OnAnalyze, this, ID_ANALYZE);
    Bind(wxEVT_UPDATE_UI, &wbIntegrityCheckerPanel::OnUpdateAnalyze, this, ID_ANALYZE);
    Bind(wxEVT_BUTTON, &wbIntegrityCheckerPanel::OnOptions, this, ID_OPTIONS);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &wbIntegrityCheckerPanel::OnErrorSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &wbIntegrityCheckerPanel::OnErrorActivated, this);
}

// A range below 1 is raised to 1, so an analysis of no steps still has a valid gauge. The Update
// calls paint at once, since a caller busy with the analysis may not return to the event loop.
void wbIntegrityCheckerPanel::StartProgress(int steps)
{
    m_counter = 0;
    m_gauge->SetRange(steps > 0 ? steps : 1);
    m_gauge->SetValue(0);
    m_gauge->Show();
    m_progressText->Show();
    Layout();
    m_gauge->Update();
    m_progressText->Update();
}

// The gauge shows the steps finished before the one the text names, as the counter rises last.
// With a range of 3, the first three calls show 0, 1 and 2, the fourth shows 3, and later calls
// stay at 3.
void wbIntegrityCheckerPanel::StepProgress(const wxString& text)
{
    m_gauge->SetValue(std::min(m_counter, m_gauge->GetRange()));
    m_progressText->SetLabel(text);
    m_gauge->Update();
    m_progressText->Update();
    ++m_counter;
}

void wbIntegrityCheckerPanel::EndProgress()
{
    m_progressText->SetLabel(wxEmptyString);
    m_gauge->Hide();
    m_progressText->Hide();
    Layout();
}

void wbIntegrityCheckerPanel::SetReportPage(const wxString& page)
{
    // The text is kept apart because the HTML window holds parsed cells. The page must be set
    // before room is made, as the height measured is that of the new content.
    m_page = page;
    m_report->SetPage(page);
    m_report->Refresh();
    MakeRoomForDescription();
}

void wbIntegrityCheckerPanel::MakeRoomForDescription()
{
    // The description and its link show whole where the frame has room.
    if (!m_report->IsShownOnScreen())
        return;
    // Both heights below are right only after this: the text wraps to the report's width, so a
    // stale width gives a wrong content height.
    LayOutAtThePanesSize();
    if (const wxHtmlContainerCell* content = m_report->GetInternalRepresentation())
        wbPaneModule::GrowOutputWindow(content->GetHeight() - m_report->GetClientSize().y);
}

void wbIntegrityCheckerPanel::LayOutAtThePanesSize()
{
    // The toolkit lays out the pages of a pane shown or sized a moment ago
    // (Tasks > Analyze Project shows it) only when it comes round to it:
    // until then this page keeps the size it had, on a first show the
    // size it was made with, and would measure rows and a description
    // the user never sees. The notebook lays out its pages now, the page
    // its list and report, and those their rows and text.
    if (wxWindow* book = GetParent())
        book->SendSizeEvent();
    // The order runs from the outside in, because the list and the report get their new sizes from
    // this call.
    Layout();
    m_list->SendSizeEvent();
    m_report->SendSizeEvent();
}

void wbIntegrityCheckerPanel::MakeRoomForFindings()
{
    // Rows enough to read a few findings and see that there are more.
    const int kRoomRows = 6;
    const int count = m_list->GetItemCount();
    wxRect row;
    if (count == 0 || !m_list->IsShownOnScreen())
        return;
    LayOutAtThePanesSize();
    // Row 0 stands for the height of every row. Without a usable height the missing room can't be
    // worked out, so the pane is left as it is.
    if (!m_list->GetItemRect(0, row) || row.height <= 0)
        return;
    const int shown = m_list->GetCountPerPage();
    // With 10 findings, 2 rows visible and rows 20 pixels high, 6 are wanted and the pane is asked
    // for 4 * 20 = 80 pixels. With 3 findings only 3 are wanted.
    const int wanted = std::min(count, kRoomRows);
    if (shown < wanted)
        wbPaneModule::GrowOutputWindow((wanted - shown) * row.height);
}

// The project is tested again here because the button's state is refreshed only in idle time and
// may lag behind. Room is made after Analyze returns, when the rows can be counted.
void wbIntegrityCheckerPanel::OnAnalyze(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager || !manager->GetCurrentProject())
        return;
    wbGetIntegrityChecker().Analyze();
    MakeRoomForFindings();
}

void wbIntegrityCheckerPanel::OnUpdateAnalyze(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    event.Enable(manager && manager->GetCurrentProject());
}

void wbIntegrityCheckerPanel::OnOptions(wxCommandEvent&)
{
    // The dialog lives on the stack for the length of the modal loop. Its result is not read:
    // taking over the choices is left to the dialog's own data transfer.
    wbIntegrityCheckerOptionsDialog dialog(wxGetTopLevelParent(this), wbGetIntegrityChecker());
    dialog.ShowModal();
}

void wbIntegrityCheckerPanel::OnErrorSelected(wxListEvent& event)
{
    // The checker gets the number stored with the row, not the row's position, so the order of the
    // rows doesn't matter. The number has to fit a long.
    wbGetIntegrityChecker().ShowErrorDetails(static_cast<long>(event.GetData()));
}

// Activation is a double click or Enter, and asks for the element behind the finding where
// selection asks for its description.
void wbIntegrityCheckerPanel::OnErrorActivated(wxListEvent& event)
{
    wbGetIntegrityChecker().ShowErrorElement(static_cast<long>(event.GetData()));
}
