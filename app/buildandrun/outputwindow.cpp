/*
 * Builds the notebook of output, error, debugger and analysis pages and turns printed build lines
 * into coloured error rows. While a process runs, the runner passes each line to AppendOutput and
 * then to ClassifyLine; after a build with problems it empties the error list and has
 * FillErrorList write it anew under a summary. Both find the compiler kind through the build's
 * configuration and add no rows without one. Activating a row hands its text to the code module.
 */
#include "app/buildandrun/outputwindow.h"

#include "app/debug/debuggerwindow.h"
#include "app/buildandrun/codemodule.h"
#include "app/analysis/integritycheckerpanel.h"
#include "app/buildandrun/processes.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "codeeditor/codeeditorctrl.h"

#include <wx/listctrl.h>
#include <wx/panel.h>
#include <wx/toplevel.h>

wbOutputWindow::wbOutputWindow(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                               const wxSize& size, long style)
    : wxAuiNotebook(parent, id, pos, size, style)
{
    // Pages are added in the order of the PAGE_ constants, because SetSelection takes those
    // constants as page indices.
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

    m_debugger = new wbDebuggerWindow(this, wxID_ANY, wxDefaultPosition, wxSize(200, 200), wxNO_BORDER);
    m_debugger->SetHelpText(_("GDB debugger, for use with GCC."));
    AddPage(m_debugger, _("Debugger"), false);
    AddPage(new wbIntegrityCheckerPanel(this, 13900, wxDefaultPosition, wxSize(400, 300)), _("Analysis"), false);

    SetSelection(PAGE_OUTPUT);
    m_errors->Bind(wxEVT_LIST_ITEM_ACTIVATED, &wbOutputWindow::OnListItemActivated, this);
}

namespace
{
// The toolkit gives a page chosen on the screen the keyboard, and brings
// the window the pane is in to the front to give it: a build, run or
// analysis asked for in a design's undocked frame would put the main window
// over that frame and take its keys. The window that held the keyboard
// takes it back, in front, when the choice is made.
class KeyboardKeeper
{
public:
    // Looks for the active window before the page changes. The holder stays null when the pane's
    // own window is active or none is, and then nothing is raised.
    explicit KeyboardKeeper(wxWindow* pane)
    {
        wxWindow* own = wxGetTopLevelParent(pane);
        for (wxWindow* window : wxTopLevelWindows)
            if (auto* top = wxDynamicCast(window, wxTopLevelWindow))
                if (top != own && top->IsActive())
                    m_holder = top;
    }
    ~KeyboardKeeper()
    {
        if (m_holder && !m_holder->IsBeingDeleted())
            m_holder->Raise();
    }
    KeyboardKeeper(const KeyboardKeeper&) = delete;
    KeyboardKeeper& operator=(const KeyboardKeeper&) = delete;

private:
    wxTopLevelWindow* m_holder = nullptr;
};
}  // namespace

int wbOutputWindow::SetSelection(size_t page)
{
    // The keeper has to be a named local: it is destroyed after the base call returns, whereas an
    // unnamed temporary would be gone before the page changed.
    KeyboardKeeper keeper(this);
    return wxAuiNotebook::SetSelection(page);
}

int wbOutputWindow::ChangeSelection(size_t page)
{
    KeyboardKeeper keeper(this);
    return wxAuiNotebook::ChangeSelection(page);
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

namespace
{
// The compiler kind of the running (or last) build's configuration; null
// without one.
wbConfigDataTemplate* BuildKind(pmProject* project, const wxString& configurationName)
{
    wbConfigDataDocument* configuration =
        project ? FindConfigDataDocument(project, configurationName) : nullptr;
    return configuration ? wbConfigDataTemplate::FindTemplate(configuration->GetTemplateName()) : nullptr;
}

wxString FirstLine(const wxString& text)
{
    // BeforeFirst returns the whole text when the character is absent, so "a\r\nb" gives "a" and
    // "a" stays "a".
    return text.BeforeFirst(wxT('\n')).BeforeFirst(wxT('\r'));
}
}  // namespace

void wbOutputWindow::AppendErrorRow(const wxString& text, const wxColour& colour)
{
    // Inserting at the item count appends. An invalid colour, such as the summary row's
    // wxNullColour, leaves the list's own background.
    const long row = m_errors->InsertItem(m_errors->GetItemCount(), text);
    if (colour.IsOk())
        m_errors->SetItemBackgroundColour(row, colour);
}

bool wbOutputWindow::ClassifyLine(const wxString& text)
{
    wbProcessRunner* runner = wbGetProcessRunner();
    wbConfigDataTemplate* kind =
        runner ? BuildKind(runner->GetProcessProject(), runner->GetProcessConfigurationName()) : nullptr;
    if (!kind)
        return false;
    // The 0 turns off wxSplit's escape character, so a backslash at the end of a line is kept and
    // the line end after it still splits.
    for (const wxString& piece : wxSplit(text, wxT('\n'), 0))
    {
        const wbOutputLineKind found = ClassifyOutputLine(kind, piece);
        if (found != wbOUTPUT_PLAIN)
        {
            // The first match ends the search: when the second and third of three pieces are
            // errors, one row is added, for the second.
            AppendErrorRow(FirstLine(piece), found == wbOUTPUT_WARNING ? m_warningColour : m_errorColour);
            return true;
        }
    }
    return false;
}

// Rows go below those already there, so the caller empties the list first; otherwise the rows
// ClassifyLine added during the build would appear twice.
bool wbOutputWindow::FillErrorList(const wxArrayString& lines, int errors, int warnings,
                                   pmProject* project, const wxString& configurationName)
{
    wbConfigDataTemplate* kind = BuildKind(project, configurationName);
    if (!kind)
        return false;
    const wbOutputProblems problems = CollectOutputProblems(kind, lines);
    // The counts are the caller's, not the sizes of the collected lists: 2 and 1 give "2 errors, 1
    // warning".
    AppendErrorRow(wbFormatBuildSummary(errors, warnings), wxNullColour);
    for (const wxString& line : problems.errors)
        AppendErrorRow(FirstLine(line), m_errorColour);
    for (const wxString& line : problems.warnings)
        AppendErrorRow(FirstLine(line), m_warningColour);
    return true;
}

void wbOutputWindow::OnListItemActivated(wxListEvent& event)
{
    // A row leads to its source line through the compiler kind of the
    // build's configuration.
    wbProcessRunner* runner = wbGetProcessRunner();
    wbCodeModule* module = wbCodeModule::Find();
    if (!runner || !module || !runner->GetProcessProject() || event.GetIndex() < 0)
        return event.Skip();
    // The runner keeps its project and configuration name after the process ends, so rows of a
    // finished build can still be followed until another process replaces them.
    module->GoToErrorLocation(m_errors->GetItemText(event.GetIndex()), runner->GetProcessProject(),
                              runner->GetProcessConfigurationName());
}
