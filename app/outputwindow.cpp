#include "app/outputwindow.h"

#include "codeeditor/codeeditorctrl.h"

#include <wx/listctrl.h>
#include <wx/panel.h>

wbOutputWindow::wbOutputWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style)
{
    m_output = new wbCodeEditorCtrl(this, wxID_ANY, wxT("Output"), wxDefaultPosition,
                                    wxDefaultSize, wxBORDER_SUNKEN);
    m_output->SetBackgroundStyle(wxBG_STYLE_CUSTOM);
    m_output->SetHelpText(_("Shows compiler output."));
    AddPage(m_output, _("Output"), true);

    m_errors = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxLC_REPORT,
                              wxDefaultValidator, wxT("listCtrl"));
    m_errors->InsertColumn(0, _("Errors and warnings"), wxLIST_FORMAT_LEFT, 2000);
    m_errors->SetHelpText(_("Shows errors and warnings from a build."));
    AddPage(m_errors, _("Errors"), false);

    // The debugger's window and the project analysis have pages of their
    // own; neither tool is part of this version, so the pages stay empty.
    wxPanel* debugger = new wxPanel(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200),
                                    wxNO_BORDER);
    debugger->SetHelpText(_("GDB debugger, for use with GCC."));
    AddPage(debugger, _("Debugger"), false);
    AddPage(new wxPanel(this, 13900, wxDefaultPosition, wxSize(400, 300)), _("Analysis"), false);

    SetSelection(PAGE_OUTPUT);
    m_errors->Bind(wxEVT_LIST_ITEM_ACTIVATED, &wbOutputWindow::OnListItemActivated, this);
}

void wbOutputWindow::AppendOutput(const wxString& text, bool addLineEnd)
{
    m_output->AppendOutputText(addLineEnd ? text + wxT("\n") : text);
}

void wbOutputWindow::ClearOutput()
{
    m_output->ClearOutputText();
    m_errors->DeleteAllItems();
}

wxString wbOutputWindow::GetCurrentLineText()
{
    return m_output->GetCurrentLineText();
}

wxString wbOutputWindow::GetLineText(int line)
{
    return m_output->GetLine(line);
}

int wbOutputWindow::GetLineCount()
{
    return m_output->GetLineCount();
}

bool wbOutputWindow::ClassifyLine(const wxString& text)
{
    // Errors and warnings are told apart by the compiler kind of the
    // build's configuration; without build configurations lines are shown
    // as they are.
    return false;
}

bool wbOutputWindow::FillErrorList(const wxArrayString& lines, int errors, int warnings,
                                   pmProject* project, const wxString& configurationName)
{
    return false;
}

void wbOutputWindow::OnListItemActivated(wxListEvent& event)
{
    // A row leads to its source line through the compiler kind of the
    // build's configuration, which this version does not have yet.
    event.Skip();
}
