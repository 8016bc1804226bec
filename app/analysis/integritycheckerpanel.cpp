#include "app/analysis/integritycheckerpanel.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/gauge.h>
#include <wx/imaglist.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "app/analysis/integritychecker.h"
#include "app/analysis/integritycheckeroptions.h"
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
    GetSizer()->SetSizeHints(this);
    m_gauge->Hide();
    m_progressText->Hide();
    wbGetIntegrityChecker().SetPanel(this);
}

wbIntegrityCheckerPanel::~wbIntegrityCheckerPanel()
{
    if (wbGetIntegrityChecker().GetPanel() == this)
        wbGetIntegrityChecker().SetPanel(nullptr);
}

void wbIntegrityCheckerPanel::CreateControls()
{
    SetHelpText(_("The Analyzer identifies possible problems with your project."));
    auto* outer = new wxBoxSizer(wxVERTICAL);
    auto* inner = new wxBoxSizer(wxVERTICAL);
    outer->Add(inner, 1, wxEXPAND | wxALL, 2);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(row, 0, wxEXPAND);
    auto* analyze = new wxButton(this, ID_ANALYZE, _("&Analyze Now"));
    analyze->SetHelpText(_("Click to check your project for possible problems."));
    row->Add(analyze, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    auto* options = new wxButton(this, ID_OPTIONS, _("&Options..."));
    options->SetHelpText(_("Click to restrict what the Analyzer checks."));
    row->Add(options, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_progressText = new wxStaticText(this, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(200, -1));
    row->Add(m_progressText, 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    m_gauge = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(-1, 24), wxGA_HORIZONTAL);
    row->Add(m_gauge, 1, wxALIGN_CENTER_VERTICAL | wxALL, 5);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    inner->Add(lower, 1, wxEXPAND);
    m_list = new wxListCtrl(this, ID_LIST, wxDefaultPosition, wxDefaultSize,
                            wxLC_REPORT | wxLC_NO_HEADER | wxLC_SORT_ASCENDING);
    m_list->SetHelpText(_("Lists problems with your project."));
    m_list->InsertColumn(0, wxT("Error"), wxLIST_FORMAT_LEFT, 1000);
    auto* images = new wxImageList(16, 16, true, 3);
    for (const char* art : {wxART_ERROR, wxART_WARNING, wxART_INFORMATION})
        images->Add(wxArtProvider::GetBitmap(art, wxART_LIST, wxSize(16, 16)));
    m_list->AssignImageList(images, wxIMAGE_LIST_SMALL);
    lower->Add(m_list, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    m_report = new wbIntegrityCheckerHtmlWindow(this, wxID_ANY);
    m_report->SetHelpText(_("Displays a description of the selected problem."));
    lower->Add(m_report, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    SetSizer(outer);

    Bind(wxEVT_BUTTON, &wbIntegrityCheckerPanel::OnAnalyze, this, ID_ANALYZE);
    Bind(wxEVT_UPDATE_UI, &wbIntegrityCheckerPanel::OnUpdateAnalyze, this, ID_ANALYZE);
    Bind(wxEVT_BUTTON, &wbIntegrityCheckerPanel::OnOptions, this, ID_OPTIONS);
    m_list->Bind(wxEVT_LIST_ITEM_SELECTED, &wbIntegrityCheckerPanel::OnErrorSelected, this);
    m_list->Bind(wxEVT_LIST_ITEM_ACTIVATED, &wbIntegrityCheckerPanel::OnErrorActivated, this);
}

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
}

void wbIntegrityCheckerPanel::SetReportPage(const wxString& page)
{
    m_page = page;
    m_report->SetPage(page);
    m_report->Refresh();
}

void wbIntegrityCheckerPanel::OnAnalyze(wxCommandEvent&)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (manager && manager->GetCurrentProject())
        wbGetIntegrityChecker().Analyze();
}

void wbIntegrityCheckerPanel::OnUpdateAnalyze(wxUpdateUIEvent& event)
{
    pmProjectManager* manager = pmGetProjectManager();
    event.Enable(manager && manager->GetCurrentProject());
}

void wbIntegrityCheckerPanel::OnOptions(wxCommandEvent&)
{
    wbIntegrityCheckerOptionsDialog dialog(wxGetTopLevelParent(this), wbGetIntegrityChecker());
    dialog.ShowModal();
}

void wbIntegrityCheckerPanel::OnErrorSelected(wxListEvent& event)
{
    wbGetIntegrityChecker().ShowErrorDetails(static_cast<long>(event.GetData()));
}

void wbIntegrityCheckerPanel::OnErrorActivated(wxListEvent& event)
{
    wbGetIntegrityChecker().ShowErrorElement(static_cast<long>(event.GetData()));
}
