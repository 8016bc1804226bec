/*
 * Lets a user edit a rich-text table, or a rectangle of its cells, in a tabbed dialog and submits
 * the result as one undoable action. wxRichTextEditTableProperties runs a session: it works out
 * the cell range, passes it to SetTable, builds the window with Create and, after OK, calls
 * HasChanges and then ApplyToTable. SetTable keeps two records of the table's values, so the
 * working one can be compared with the starting one. The index of the last open tab is static, so
 * a later dialog opens on the same tab.
 */
#include "widgets/richtexttablepropertiesdialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/notebook.h>
#include <wx/richtext/richtextctrl.h>
#include <wx/sizer.h>

#include "widgets/richtexttableborderspage.h"
#include "widgets/richtexttablepages.h"
#include "widgets/stddialogbuttonsizerex.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesDialog, wxDialog);

IMPLEMENT_HELP_PROVISION(wxRichTextTablePropertiesDialog)

bool wxRichTextTablePropertiesDialog::sm_showToolTips = false;
int wxRichTextTablePropertiesDialog::sm_lastPage = 0;
wxRichTextTablePropertiesCustomization* wxRichTextTablePropertiesDialog::sm_customization = nullptr;

wxBEGIN_EVENT_TABLE(wxRichTextTablePropertiesDialog, wxDialog)
    EVT_NOTEBOOK_PAGE_CHANGED(ID_RICHTEXTTABLEPROPERTIES_NOTEBOOK, wxRichTextTablePropertiesDialog::OnPageChanged)
    EVT_BUTTON(wxID_HELP, wxRichTextTablePropertiesDialog::OnHelp)
    EVT_UPDATE_UI(wxID_HELP, wxRichTextTablePropertiesDialog::OnUpdateHelp)
wxEND_EVENT_TABLE()

namespace
{
// The dialog's button row: OK, Cancel and Help in the program's standard
// button sizer.
wxSizer* MakeButtonRow(wxWindow* parent, wxButton* ok, wxButton* cancel, wxButton* help)
{
    auto* row = new wxStdDialogButtonSizerEx;
    row->AddButton(ok);
    row->AddButton(cancel);
    row->AddButton(help);
    row->Realize();
    return row;
}

// The help text doubles as the tooltip when tooltips are switched on. That switch is read while
// the button is built, so changing it later leaves an existing dialog as it is.
wxButton* MakeButton(wxWindow* parent, wxWindowID id, const wxString& label, const wxString& help)
{
    auto* button = new wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, 0, wxDefaultValidator,
                                wxT("button"));
    button->SetHelpText(help);
    if (wxRichTextTablePropertiesDialog::ShowToolTips())
        button->SetToolTip(help);
    return button;
}
}  // namespace

// Builds the window at once, before SetTable can run, so CreateControls sees a null m_table. A
// derived class's CreateControls is not reached from here either, as virtual calls in a
// constructor stop at this class.
wxRichTextTablePropertiesDialog::wxRichTextTablePropertiesDialog(wxWindow* parent, wxWindowID id,
                                                                 const wxString& caption, const wxPoint& pos,
                                                                 const wxSize& size, long style)
{
    Create(parent, id, caption, pos, size, style);
}

wxRichTextTablePropertiesDialog::~wxRichTextTablePropertiesDialog() = default;

bool wxRichTextTablePropertiesDialog::Create(wxWindow* parent, wxWindowID id, const wxString& caption,
                                             const wxPoint& pos, const wxSize& size, long style)
{
    // While this is set, OnPageChanged ignores tab changes. Events raised while the notebook is
    // filled would otherwise overwrite sm_lastPage before it is read below.
    m_creating = true;
    // Extra styles are set before the native window exists because the context help button has to
    // be asked for by then. The recursive flag is there for the controls on the pages, which are
    // not direct children of the dialog.
    SetExtraStyle(wxWS_EX_VALIDATE_RECURSIVELY | wxWS_EX_BLOCK_EVENTS | wxDIALOG_EX_CONTEXTHELP);
    if (!wxDialog::Create(parent, id, caption, pos, size, style, wxT("dialog")))
    {
        m_creating = false;
        return false;
    }
    CreateControls();
    // Fits the dialog to its contents and makes that the minimum, so the size passed in is just a
    // starting value. Centring comes after, as it depends on the final size.
    if (GetSizer())
        GetSizer()->SetSizeHints(this);
    Centre(wxBOTH);
    // The page count is taken now because a customization may have added or removed pages. With
    // the six built here, indexes 0 to 5 pass.
    if (sm_lastPage >= 0 && sm_lastPage < int(m_notebook->GetPageCount()))
        m_notebook->SetSelection(sm_lastPage);
    m_creating = false;
    return true;
}

// The order of the AddPage calls gives each tab its index, from Table at 0 to Description at 5,
// and sm_lastPage stores that index. The windows are destroyed along with their parents, so the
// member pointers own nothing.
void wxRichTextTablePropertiesDialog::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, border);

    m_notebook = new wxNotebook(this, ID_RICHTEXTTABLEPROPERTIES_NOTEBOOK, wxDefaultPosition, wxDefaultSize, 0,
                                wxT("notebook"));
    m_tablePage = new wxRichTextTablePropertiesTablePage(m_notebook, ID_RICHTEXTTABLEPROPERTIES_TABLE_PAGE,
                                                         wxDefaultPosition, wxDefaultSize,
                                                         wxNO_BORDER | wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_tablePage, _("Table"));
    m_columnsPage = new wxRichTextTablePropertiesColumnsPage(m_notebook, ID_RICHTEXTTABLEPROPERTIES_COLUMNS_PAGE,
                                                             wxDefaultPosition, wxDefaultSize,
                                                             wxNO_BORDER | wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_columnsPage, _("Columns"));
    m_bordersPage = new wxRichTextTablePropertiesBordersPage(m_notebook, ID_RICHTEXTTABLEPROPERTIES_BORDERS_PAGE,
                                                             wxDefaultPosition, wxDefaultSize,
                                                             wxNO_BORDER | wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_bordersPage, _("Borders"));
    m_spacingPage = new wxRichTextTablePropertiesSpacingPage(m_notebook, ID_RICHTEXTTABLEPROPERTIES_SPACING_PAGE,
                                                             wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_spacingPage, _("Spacing"));
    m_backgroundPage = new wxRichTextTablePropertiesBackgroundPage(
        m_notebook, ID_RICHTEXTTABLEPROPERTIES_BACKGROUND_PAGE, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_backgroundPage, _("Background"));
    m_descriptionPage = new wxRichTextTablePropertiesDescriptionPage(
        m_notebook, ID_RICHTEXTTABLEPROPERTIES_DESCRIPTION_PAGE, wxDefaultPosition, wxDefaultSize,
        wxNO_BORDER | wxTAB_TRAVERSAL);
    m_notebook->AddPage(m_descriptionPage, _("Description"));
    body->Add(m_notebook, 1, wxEXPAND | wxALL, border);

    body->Add(MakeButtonRow(this, MakeButton(this, wxID_OK, _("OK"), _("Confirms your choices.")),
                            MakeButton(this, wxID_CANCEL, _("Cancel"), _("Cancels this operation.")),
                            MakeButton(this, wxID_HELP, _("&Help"), _("Shows help on this dialog."))),
              0, wxEXPAND);

    // The hooks run when the pages and buttons exist but before Create restores the last tab, so a
    // page added here is counted. The table passed on is null if SetTable has not been called.
    if (sm_customization)
    {
        sm_customization->OnControlsCreated(this, m_notebook);
        sm_customization->OnTableSet(this, m_table, m_data.m_firstColumn, m_data.m_lastColumn, m_data.m_firstRow,
                                     m_data.m_lastRow);
    }
}

// Both records start out equal, so their comparison in HasChanges finds nothing until the working
// one is edited. A second call discards the edits made so far.
void wxRichTextTablePropertiesDialog::SetTable(wxRichTextTable* table, int firstColumn, int lastColumn,
                                               int firstRow, int lastRow)
{
    m_table = table;
    m_initialData.InitFromTable(table, firstColumn, lastColumn, firstRow, lastRow);
    m_data = m_initialData;
}

// A yes from the customization is enough, which lets it report changes that the two records do not
// hold.
bool wxRichTextTablePropertiesDialog::HasChanges()
{
    if (sm_customization && sm_customization->HasChanges(this, m_table))
        return true;
    return !(m_data == m_initialData);
}

// Edits go into the clone and leave the original as it was, so undo can bring it back. After a
// submitted action m_table is null, and another call returns false until SetTable supplies a table
// again.
bool wxRichTextTablePropertiesDialog::ApplyToTable(wxRichTextCtrl* ctrl)
{
    if (!m_table || !ctrl)
        return false;
    wxRichTextObject* cloned = m_table->Clone();
    // If the copy is not a table, no action has taken it over yet, so it has to be deleted here.
    auto* clone = wxDynamicCast(cloned, wxRichTextTable);
    if (!clone)
    {
        delete cloned;
        return false;
    }
    m_data.ApplyTo(clone, m_initialData);
    if (sm_customization)
        sm_customization->OnApplied(this, clone);

    wxRichTextBuffer& buffer = ctrl->GetBuffer();
    // With no parent command, the action is an undo step of its own under this name. The last
    // argument, false, means its first run is not skipped, so SubmitAction itself puts the clone
    // in place.
    auto* action = new wxRichTextAction(nullptr, _("Change Table Properties"), wxRICHTEXT_CHANGE_OBJECT, &buffer,
                                        m_table->GetParentContainer(), ctrl, false);
    action->SetOldAndNewObjects(m_table, clone);
    // Position and range are read from the old table before submission, while it is still the one
    // in the buffer.
    action->SetPosition(m_table->GetRange().GetStart());
    action->SetRange(m_table->GetRange());
    buffer.SubmitAction(action);
    // The table given to the dialog has been replaced by the clone.
    m_table = nullptr;
    return true;
}

bool wxRichTextTablePropertiesDialog::TransferDataToWindow()
{
    wxDialog::TransferDataToWindow();
    return true;
}

bool wxRichTextTablePropertiesDialog::TransferDataFromWindow()
{
    wxDialog::TransferDataFromWindow();
    return true;
}

// Class information pointers are compared, so a page of a derived class does not match, as it
// would with wxDynamicCast.
wxWindow* wxRichTextTablePropertiesDialog::FindPage(wxClassInfo* info) const
{
    if (!m_notebook)
        return nullptr;
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
    {
        wxWindow* page = m_notebook->GetPage(i);
        if (page && page->GetClassInfo() == info)
            return page;
    }
    return nullptr;
}

wxRichTextTablePropertiesDialog* wxRichTextTablePropertiesDialog::GetDialog(wxWindow* window)
{
    for (wxWindow* w = window; w; w = w->GetParent())
        if (auto* dialog = wxDynamicCast(w, wxRichTextTablePropertiesDialog))
            return dialog;
    return nullptr;
}

// Indexes are stored from 0 and shown from 1. For "Width" with row 0 and columns 1 to 3 of a
// larger table, the text is "Width will apply to row 1, columns 2 to 4."
wxString wxRichTextTablePropertiesDialog::GetApplyToText(const wxString& what) const
{
    const wxRichTextTablePropertiesData& data = m_data;
    wxString text = wxString::Format(_("%s will apply to"), what) + wxT(" ");
    if (data.IsWholeTable(m_table))
        text += _("the whole table");
    else
    {
        if (data.m_firstRow == data.m_lastRow)
            text += wxString::Format(_("row %d"), data.m_firstRow + 1);
        else
            text += wxString::Format(_("rows %d to %d"), data.m_firstRow + 1, data.m_lastRow + 1);
        text += wxT(", ");
        if (data.m_firstColumn == data.m_lastColumn)
            text += wxString::Format(_("column %d"), data.m_firstColumn + 1);
        else
            text += wxString::Format(_("columns %d to %d"), data.m_firstColumn + 1, data.m_lastColumn + 1);
    }
    return text + wxT(".");
}

bool wxRichTextTablePropertiesDialog::CountHiddenRowsAndColumns(wxRichTextTable* table, int& hiddenRows,
                                                                int& hiddenColumns)
{
    hiddenRows = 0;
    hiddenColumns = 0;
    if (!table)
        return false;
    const int rows = table->GetRowCount();
    const int columns = table->GetColumnCount();
    // A column adds span - 1 hidden columns when its cells share one column span of at least 2. If
    // both cells of a column span 3, the count grows by 2; spans of 3 and 1 clear the same flag
    // and add nothing. Missing cells are passed over.
    for (int column = 0; column < columns; ++column)
    {
        int span = 0;
        bool same = true;
        for (int row = 0; row < rows; ++row)
        {
            wxRichTextCell* cell = table->GetCell(row, column);
            if (!cell)
                continue;
            if (span == 0)
            {
                span = cell->GetColSpan();
                if (span < 2)
                    break;
            }
            else if (cell->GetColSpan() != span)
            {
                same = false;
                break;
            }
        }
        if (span >= 2 && same)
            hiddenColumns += span - 1;
    }
    for (int row = 0; row < rows; ++row)
    {
        int span = 0;
        for (int column = 0; column < columns; ++column)
        {
            wxRichTextCell* cell = table->GetCell(row, column);
            if (!cell)
                continue;
            if (span == 0)
            {
                span = cell->GetRowSpan();
                if (span < 2)
                    break;
            }
            else if (cell->GetRowSpan() != span)
                break;
        }
        if (span >= 2)
            hiddenRows += span - 1;
    }
    return hiddenRows > 0 || hiddenColumns > 0;
}

void wxRichTextTablePropertiesDialog::ShowDialogHelp()
{
    if (sm_helpInfo.HasHelpId() && sm_helpInfo.HasUICustomization())
        ShowHelp(this);
}

void wxRichTextTablePropertiesDialog::OnPageChanged(wxBookCtrlEvent& event)
{
    // The source is checked because page events travel up from nested book controls, whose
    // selection is no tab index of this dialog.
    if (!m_creating && event.GetEventObject() == m_notebook)
        sm_lastPage = event.GetSelection();
    event.Skip();
}

void wxRichTextTablePropertiesDialog::OnHelp(wxCommandEvent& WXUNUSED(event))
{
    ShowDialogHelp();
}

// Uses the same condition as ShowDialogHelp, so the two have to change together or an enabled
// button could do nothing.
void wxRichTextTablePropertiesDialog::OnUpdateHelp(wxUpdateUIEvent& event)
{
    event.Enable(sm_helpInfo.HasHelpId() && sm_helpInfo.HasUICustomization());
}

bool wxRichTextEditTableProperties(wxRichTextTable* table, wxWindow* parent, wxRichTextBuffer* buffer)
{
    if (!table || !buffer)
        return false;
    wxRichTextCtrl* ctrl = buffer->GetRichTextCtrl();
    if (!ctrl)
        return false;

    // The selected cells of this table, else the whole table.
    int firstColumn = -1, lastColumn = -1, firstRow = -1, lastRow = -1;
    const wxRichTextSelection& selection = ctrl->GetSelection();
    // The range becomes the smallest rectangle around the selected cells. If row 1, column 2 and
    // row 3, column 0 are selected, it is rows 1 to 3 and columns 0 to 2, unselected cells
    // included. A cell counts when the first position of its range is selected.
    if (selection.IsValid() && selection.GetContainer() == table)
        for (int row = 0; row < table->GetRowCount(); ++row)
            for (int column = 0; column < table->GetColumnCount(); ++column)
            {
                wxRichTextCell* cell = table->GetCell(row, column);
                if (!cell || !selection.WithinSelection(cell->GetRange().GetStart(), table))
                    continue;
                if (firstRow < 0)
                {
                    firstColumn = lastColumn = column;
                    firstRow = lastRow = row;
                }
                firstColumn = wxMin(firstColumn, column);
                lastColumn = wxMax(lastColumn, column);
                firstRow = wxMin(firstRow, row);
                lastRow = wxMax(lastRow, row);
            }
    if (firstRow < 0)
    {
        firstColumn = 0;
        lastColumn = table->GetColumnCount() - 1;
        firstRow = 0;
        lastRow = table->GetRowCount() - 1;
    }

    // Constructed without arguments so that the table and the editable flag are in place before
    // Create builds the pages.
    wxRichTextTablePropertiesDialog dialog;
    dialog.SetTable(table, firstColumn, lastColumn, firstRow, lastRow);
    dialog.SetEditable(ctrl->IsEditable());
    dialog.Create(wxGetTopLevelParent(parent), ID_RICHTEXTTABLEPROPERTIESDIALOG, _("Table Properties"),
                  wxDefaultPosition, wxSize(400, 300),
                  wxCAPTION | wxRESIZE_BORDER | wxSYSTEM_MENU | wxCLOSE_BOX | wxTAB_TRAVERSAL);
    // Asking HasChanges first keeps an OK without edits from adding an empty undo step.
    if (dialog.ShowModal() == wxID_OK && ctrl->IsEditable() && dialog.HasChanges())
        return dialog.ApplyToTable(ctrl);
    return false;
}

void wxRichTextBindTableProperties(wxRichTextCtrl* ctrl)
{
    ctrl->Bind(
        wxEVT_MENU,
        [ctrl](wxCommandEvent& event) {
            wxRichTextContextMenuPropertiesInfo& info = ctrl->GetContextMenuPropertiesInfo();
            // The command identifiers are consecutive, so the difference is the object's place in
            // the menu's list: the third command gives 2. An index outside the list yields a null
            // object, which takes the skip path below.
            const int index = event.GetId() - wxID_RICHTEXT_PROPERTIES1;
            wxRichTextObject* object = index >= 0 && index < info.GetCount() ? info.GetObject(index) : nullptr;
            auto* table = wxDynamicCast(object, wxRichTextTable);
            if (!table)
            {
                // Other objects keep the toolkit's own dialogs.
                event.Skip();
                return;
            }
            // Done once the object is known to be a table, since a skipped event leaves the list
            // for the toolkit's handler. The list must not keep pointing to a table that the edit
            // may replace.
            info.Clear();
            wxRichTextEditTableProperties(table, ctrl, &ctrl->GetBuffer());
        },
        wxID_RICHTEXT_PROPERTIES1, wxID_RICHTEXT_PROPERTIES3);
}
