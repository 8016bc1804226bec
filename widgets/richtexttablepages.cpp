/*
 * Builds five pages of the table properties dialog and moves their settings between the controls
 * and the data record held by the dialog. Create makes the window and then calls the page's own
 * CreateControls; the TransferData pair later fills the controls and reads them back. Plain values
 * travel through validators, while dimensions go through helpers of wxRichTextFormattingDialog,
 * with unit arrays that run parallel to the strings in the lists. The Table and Columns pages both
 * edit the table attributes, so the Table page's buttons also refresh the Columns page.
 */
#include "widgets/richtexttablepages.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/intl.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/richtext/richtextsizepage.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/graphics/displayscale.h"
#include "widgets/richtexttablepropertiesdialog.h"

// The class information set up here is what wxCLASSINFO yields, and the Table page passes it to
// FindPage to reach the Columns page. A page without its macro line could not be looked up that
// way.
wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesTablePage, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesColumnsPage, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesSpacingPage, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesBackgroundPage, wxPanel);
wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesDescriptionPage, wxPanel);

// Read while the Table page builds its controls, so a change does not affect a page that is
// already built.
bool wxRichTextTablePropertiesTablePage::sm_showHeaderFooter = true;

// The line has proportion 1 and the text 0, so the line takes all the width the text leaves. The
// margin is given in dialog units and thus follows the parent's font.
void wxRichTextTableAddHeading(wxWindow* parent, wxSizer* sizer, const wxString& text)
{
    const int border = parent->ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    sizer->Add(row, 0, wxEXPAND);
    auto* heading = new wxStaticText(parent, wxID_STATIC, text);
    wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    bold.SetWeight(wxFONTWEIGHT_BOLD);
    heading->SetFont(bold);
    row->Add(heading, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    row->Add(new wxStaticLine(parent, wxID_STATIC), 1, wxALIGN_CENTER_VERTICAL | wxALL, border);
}

// The help text is set in any case, the tooltip only if tooltips are on at the moment of the call.
// Turning them on later does not add them to controls that already exist.
void wxRichTextTableSetHelp(wxWindow* window, const wxString& help)
{
    window->SetHelpText(help);
    if (wxRichTextTablePropertiesDialog::ShowToolTips())
        window->SetToolTip(help);
}

bool wxRichTextTablePropertiesPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                           long style)
{
    // The window has to exist before CreateControls runs, since the controls are made as its
    // children and dialog units are converted with its font.
    if (!wxPanel::Create(parent, id, pos, size, style, wxT("panel")))
        return false;
    CreateControls();
    // Fitting comes after the controls are in place, because the size is worked out from them. A
    // page that sets no sizer keeps the size it was given.
    if (GetSizer())
        GetSizer()->Fit(this);
    return true;
}

// The outer sizer belongs to the window and serves only to hold the margin; pages add their rows
// to the inner one that is returned. Call it once per page and before anything uses GetSizer.
wxBoxSizer* wxRichTextTablePropertiesPage::CreateBody(int border)
{
    auto* top = new wxBoxSizer(wxVERTICAL);
    SetSizer(top);
    auto* body = new wxBoxSizer(wxVERTICAL);
    top->Add(body, 1, wxEXPAND | wxALL, border);
    return body;
}

namespace
{
wxRichTextTablePropertiesDialog* DialogOf(wxWindow* window)
{
    return wxRichTextTablePropertiesDialog::GetDialog(window);
}

// A page that finds no dialog counts as not editable, so its controls are greyed rather than left
// active with nowhere to store their values.
bool Editable(wxWindow* window)
{
    wxRichTextTablePropertiesDialog* dialog = DialogOf(window);
    return dialog && dialog->IsEditable();
}

// Expects at least one unit, as the first string is the initial value. The index of a string
// matters to callers: the dimension helpers use the same index in the matching array of unit
// constants.
wxComboBox* UnitsList(wxWindow* parent, wxWindowID id, const wxArrayString& units, int widthDialogUnits = -1)
{
    // Only the width is taken from this size. Without a width in dialog units, x is -1 and the
    // control picks its natural width.
    const wxSize size = widthDialogUnits > 0 ? parent->ConvertDialogToPixels(wxSize(widthDialogUnits, -1))
                                             : wxDefaultSize;
    auto* list = new wxComboBox(parent, id, units[0], wxDefaultPosition, wxSize(size.x, -1), units,
                                wxCB_READONLY);
    list->SetSelection(0);
    return list;
}

wxArrayString Items(std::initializer_list<const wxChar*> items)
{
    wxArrayString array;
    for (const wxChar* item : items)
        array.Add(item);
    return array;
}

wxArrayInt Units(std::initializer_list<int> units)
{
    wxArrayInt array;
    for (int unit : units)
        array.Add(unit);
    return array;
}
}  // namespace

// Binds one handler per identifier on the page itself; update events from child controls propagate
// up to it. wxWidgets sends them repeatedly during idle time, so the state follows a check box
// without a handler of its own, and the extra condition should be cheap. That condition is stored
// by copy in each handler and runs only when a dialog exists and is editable.
void wxRichTextTablePropertiesPage::EnableWhileEditable(std::initializer_list<int> ids, std::function<bool()> also)
{
    for (int id : ids)
        Bind(
            wxEVT_UPDATE_UI,
            [this, also](wxUpdateUIEvent& event) { event.Enable(Editable(this) && (!also || also())); }, id);
}

// ---------------------------------------------------------------------------
// Table page

void wxRichTextTablePropertiesTablePage::CreateControls()
{
    // Both texts around a spin control share one identifier, so a single update handler greys the
    // pair.
    enum
    {
        ID_SET = 11507,
        ID_CLEAR = 11508,
        ID_REPEAT_HEADER = 11529,
        ID_HEADER_ROWS = 11530,
        ID_REPEAT_FOOTER = 11531,
        ID_FOOTER_ROWS = 11532,
        ID_HEADER_LABELS = 11533,
        ID_FOOTER_LABELS = 11534,
        ID_HEADER_CELLS = 11542
    };
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* body = CreateBody(border);
    // The cast is valid because CreateBody has just set a wxBoxSizer as the sizer of the page.
    m_topSizer = static_cast<wxBoxSizer*>(GetSizer());

    wxRichTextTableAddHeading(this, body, _("Properties"));
    auto* about = new wxBoxSizer(wxHORIZONTAL);
    body->Add(about, 0, wxEXPAND);
    about->Add(new wxStaticText(this, wxID_STATIC, _("About:")), 0, wxALL, border);
    m_infoText = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    about->Add(m_infoText, 1, wxALL, border);

    auto* boxRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(boxRow, 0, wxEXPAND);
    boxRow->Add(new wxStaticText(this, wxID_STATIC, _("&Box properties:")), 0, wxALIGN_CENTER_VERTICAL | wxALL,
                border);
    auto* set = new wxButton(this, ID_SET, _("&Set"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    wxRichTextTableSetHelp(set, _("Sets the overall table attributes."));
    boxRow->Add(set, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* clear = new wxButton(this, ID_CLEAR, _("C&lear"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    wxRichTextTableSetHelp(clear, _("Clears the attributes."));
    boxRow->Add(clear, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    body->Add(new wxStaticText(this, wxID_STATIC,
                               _("Use these settings to add a further border and set other properties for the table.")),
              0, wxALL, border);

    m_headerFooterSizer = new wxBoxSizer(wxVERTICAL);
    body->Add(m_headerFooterSizer, 0, wxEXPAND);
    wxRichTextTableAddHeading(this, m_headerFooterSizer, _("Header and footer"));
    auto* grid = new wxFlexGridSizer(4, 0, 0);
    m_headerFooterSizer->Add(grid, 0, wxALL, 0);
    // 40 dialog units wide, or wider where the toolkit's spin buttons need it.
    const int spinWidth = ConvertDialogToPixels(wxSize(40, -1)).x;
    // The larger of the two widths wins: if 40 dialog units come to 70 pixels and the control asks
    // for 95, it gets 95. The height of -1 leaves that to the control.
    auto widen = [spinWidth](wxSpinCtrl* spin) {
        spin->SetInitialSize(wxSize(wxMax(spinWidth, spin->GetBestSize().x), -1));
    };
    m_repeatHeader = new wxCheckBox(this, ID_REPEAT_HEADER, _("Repeat &header:"));
    wxRichTextTableSetHelp(m_repeatHeader, _("Check for a repeating header."));
    grid->Add(m_repeatHeader, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(new wxStaticText(this, ID_HEADER_LABELS, _("The first")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* headerRows = new wxSpinCtrl(this, ID_HEADER_ROWS, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                      0, 100, 0, wxT("wxSpinCtrl"));
    widen(headerRows);
    wxRichTextTableSetHelp(headerRows, _("The number of rows to use as a header."));
    // The validator keeps the address of the page's own counter, not of the dialog's data. The
    // counter can then show 1 while the data holds 0, and the two transfer methods translate
    // between them.
    headerRows->SetValidator(wxGenericValidator(&m_headerRowCount));
    grid->Add(headerRows, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(new wxStaticText(this, ID_HEADER_LABELS, _("rows")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_repeatFooter = new wxCheckBox(this, ID_REPEAT_FOOTER, _("Repeat &footer:"));
    wxRichTextTableSetHelp(m_repeatFooter, _("Check for a repeating footer."));
    grid->Add(m_repeatFooter, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(new wxStaticText(this, ID_FOOTER_LABELS, _("The last")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* footerRows = new wxSpinCtrl(this, ID_FOOTER_ROWS, wxT("0"), wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS,
                                      0, 100, 0, wxT("wxSpinCtrl"));
    widen(footerRows);
    wxRichTextTableSetHelp(footerRows, _("The number of rows to use as a footer."));
    footerRows->SetValidator(wxGenericValidator(&m_footerRowCount));
    grid->Add(footerRows, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(new wxStaticText(this, ID_FOOTER_LABELS, _("rows")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    wxRichTextTableAddHeading(this, body, _("Cell headers"));
    // The user may pick the third state as well, so a choice made by accident can be taken back to
    // undetermined, which TransferDataFromWindow stores as 2.
    m_headerCells = new wxCheckBox(this, ID_HEADER_CELLS, _("The selected cells are hea&der cells"),
                                   wxDefaultPosition, wxDefaultSize, wxCHK_3STATE | wxCHK_ALLOW_3RD_STATE_FOR_USER);
    wxRichTextTableSetHelp(m_headerCells,
                           _("Check to specify whether the selected cells are header cells or not."));
    body->Add(m_headerCells, 0, wxALL, border);
    m_headerCellsApplyTo = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    body->Add(m_headerCellsApplyTo, 0, wxALL, border);

    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesTablePage::OnSetAttributes, this, ID_SET);
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesTablePage::OnClearAttributes, this, ID_CLEAR);
    EnableWhileEditable({ID_SET, ID_REPEAT_HEADER, ID_REPEAT_FOOTER, ID_HEADER_CELLS});
    // The dialog pointer is used without a test because this condition runs only after Editable
    // has found a dialog. Clear is offered when there is something to clear, either a text flag or
    // a box attribute that is not at its default.
    EnableWhileEditable({ID_CLEAR}, [this] {
        wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
        const wxRichTextAttr& attr = dialog->GetData().m_tableAttributes;
        return attr.GetFlags() != 0 || !attr.GetTextBoxAttr().IsDefault();
    });
    // Number and labels follow the check box, so a row count can be changed only while repeating
    // is on.
    EnableWhileEditable({ID_HEADER_ROWS, ID_HEADER_LABELS}, [this] { return m_repeatHeader->GetValue(); });
    EnableWhileEditable({ID_FOOTER_ROWS, ID_FOOTER_LABELS}, [this] { return m_repeatFooter->GetValue(); });

    // Hiding is recursive, so the nested grid disappears too. The controls still exist and take
    // part in the transfer, which carries the header and footer counts through unseen.
    if (!sm_showHeaderFooter)
        m_topSizer->Hide(m_headerFooterSizer, true);
}

bool wxRichTextTablePropertiesTablePage::TransferDataToWindow()
{
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    // The validators can still run without a dialog, but there is no record to read the other
    // fields from.
    if (!dialog)
        return wxPanel::TransferDataToWindow();
    wxRichTextTablePropertiesData& data = dialog->GetData();
    // A stored 0 means no repeating header. It is shown as a cleared box beside a 1, so that
    // checking the box gives one row at once. A stored 2 gives a checked box and a 2.
    m_headerRowCount = data.m_headerRows == 0 ? 1 : data.m_headerRows;
    m_repeatHeader->SetValue(data.m_headerRows != 0);
    m_footerRowCount = data.m_footerRows == 0 ? 1 : data.m_footerRows;
    m_repeatFooter->SetValue(data.m_footerRows != 0);
    // Three values are kept: 1 for header cells, 0 for ordinary ones, and any other value is shown
    // as undetermined.
    m_headerCells->Set3StateValue(data.m_cellHeaderState == 1   ? wxCHK_CHECKED
                                  : data.m_cellHeaderState == 0 ? wxCHK_UNCHECKED
                                                                : wxCHK_UNDETERMINED);
    m_headerCellsApplyTo->SetLabel(dialog->GetApplyToText(_("Cell header changes")));

    if (wxRichTextTable* table = dialog->GetTable())
    {
        wxString info = wxString::Format(_("This table has %d rows and %d columns."), table->GetRowCount(),
                                         table->GetColumnCount());
        info += wxT(" ") + dialog->GetApplyToText(_("Cell changes"));
        // The span is described only when first and last row and column coincide, that is, for a
        // single selected cell. A larger selection could hold cells with different spans.
        if (data.m_firstRow == data.m_lastRow && data.m_firstColumn == data.m_lastColumn)
        {
            wxRichTextCell* cell = table->GetCell(data.m_firstRow, data.m_firstColumn);
            if (cell && (cell->GetRowSpan() > 1 || cell->GetColSpan() > 1))
            {
                // Indices in the data start at 0 and the text counts from 1, so row 1, column 2 is
                // reported as row 2, column 3.
                info += wxT(" ") + wxString::Format(_("The cell at row %d, column %d spans"), data.m_firstRow + 1,
                                                    data.m_firstColumn + 1);
                info += wxT(" ");
                if (cell->GetRowSpan() > 1)
                    info += wxString::Format(_("%d rows"), cell->GetRowSpan());
                if (cell->GetColSpan() > 1)
                {
                    // The joining word is needed only if both spans exceed 1. Spans of 2 and 3
                    // give "spans 2 rows and 3 columns.", while spans of 1 and 3 give "spans 3
                    // columns."
                    if (cell->GetRowSpan() > 1)
                        info += wxT(" ") + wxString(_("and")) + wxT(" ");
                    info += wxString::Format(_("%d columns"), cell->GetColSpan());
                }
                info += wxT(".");
            }
        }
        // Both counters start at 0, and each sentence has its own test, so a table with hidden
        // rows but no hidden columns gets one sentence.
        int hiddenRows = 0, hiddenColumns = 0;
        if (wxRichTextTablePropertiesDialog::CountHiddenRowsAndColumns(table, hiddenRows, hiddenColumns))
        {
            if (hiddenRows > 0)
                info += wxT(" ") + wxString::Format(_("There are %d hidden rows."), hiddenRows);
            if (hiddenColumns > 0)
                info += wxT(" ") + wxString::Format(_("There are %d hidden columns."), hiddenColumns);
        }
        m_infoText->SetLabel(info);
        // Wrap breaks the text that is set at that moment, so it has to follow SetLabel. The
        // wrapped text can need more lines than before, and Layout then moves the controls below
        // it.
        m_infoText->Wrap(ConvertDialogToPixels(wxSize(200, -1)).x);
        Layout();
    }
    // The base call copies the two counters into the spin controls through their validators. It
    // must come after the counters are set above, or the controls would show the previous values.
    wxPanel::TransferDataToWindow();
    return true;
}

bool wxRichTextTablePropertiesTablePage::TransferDataFromWindow()
{
    // Comes first so that the validators bring the spin values into the counters that are read
    // below.
    wxPanel::TransferDataFromWindow();
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return true;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    // The inverse of the rule used when filling the page: a cleared box stores 0 whatever number
    // stands beside it. A checked box with the number 0 also stores 0, and so shows as cleared the
    // next time.
    data.m_headerRows = m_repeatHeader->GetValue() ? m_headerRowCount : 0;
    data.m_footerRows = m_repeatFooter->GetValue() ? m_footerRowCount : 0;
    switch (m_headerCells->Get3StateValue())
    {
    case wxCHK_UNCHECKED:
        data.m_cellHeaderState = 0;
        break;
    case wxCHK_CHECKED:
        data.m_cellHeaderState = 1;
        break;
    // Undetermined is written as 2, a value that TransferDataToWindow turns back into the third
    // state.
    default:
        data.m_cellHeaderState = 2;
        break;
    }
    return true;
}

void wxRichTextTablePropertiesTablePage::OnSetAttributes(wxCommandEvent& WXUNUSED(event))
{
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return;
    // The toolkit turns these back on when its size page goes.
    wxRichTextSizePage::ShowFloatingAndAlignmentControls(true);
    wxRichTextSizePage::ShowFloatingControls(true);
    wxRichTextSizePage::ShowMinMaxSizeControls(true);
    wxRichTextSizePage::ShowPositionControls(true);
    wxRichTextSizePage::ShowPositionModeControls(true);
    wxRichTextSizePage::ShowRightBottomPositionControls(false);
    wxRichTextSizePage::ShowAlignmentControls(false);
    wxRichTextSizePage::ShowMoveObjectControls(false);

    // The width of the table is part of the attributes edited here and is also a field on the
    // Columns page. Reading that page first lets the formatting dialog start from a width the user
    // has just typed. The pointer is tested because the page may not be found.
    wxWindow* columns = dialog->FindPage(wxCLASSINFO(wxRichTextTablePropertiesColumnsPage));
    if (columns)
        columns->TransferDataFromWindow();
    wxRichTextFormattingDialog formatting(wxRICHTEXT_FORMAT_SIZE | wxRICHTEXT_FORMAT_MARGINS |
                                              wxRICHTEXT_FORMAT_BORDERS | wxRICHTEXT_FORMAT_BACKGROUND,
                                          dialog, _("Formatting"));
    formatting.SetAttributes(dialog->GetData().m_tableAttributes);
    // Anything but OK leaves the table attributes as they stood when the dialog was opened. After
    // OK the Columns page is refilled, or its old width would overwrite the new one at the next
    // read.
    if (formatting.ShowModal() == wxID_OK)
    {
        dialog->GetData().m_tableAttributes = formatting.GetAttributes();
        if (columns)
            columns->TransferDataToWindow();
    }
}

void wxRichTextTablePropertiesTablePage::OnClearAttributes(wxCommandEvent& WXUNUSED(event))
{
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return;
    // A fresh attribute object has no flags and a default box, so the condition bound to the Clear
    // button turns false and the button is greyed at the next update.
    dialog->GetData().m_tableAttributes = wxRichTextAttr();
    // Clearing removes the table width too. The Columns page has to show that, since otherwise its
    // next read would put the old width back.
    if (wxWindow* columns = dialog->FindPage(wxCLASSINFO(wxRichTextTablePropertiesColumnsPage)))
        columns->TransferDataToWindow();
}

// ---------------------------------------------------------------------------
// Columns page

namespace
{
// The order is tied to the strings "px", "cm" and "%" in CreateControls: index 1 shows cm but
// stores tenths of a millimetre, so a stored 250 appears as 2.50 cm. Change both lists together.
// The array is built on first use and kept.
const wxArrayInt& ColumnUnits()
{
    static const wxArrayInt units =
        Units({wxTEXT_ATTR_UNITS_PIXELS, wxTEXT_ATTR_UNITS_TENTHS_MM, wxTEXT_ATTR_UNITS_PERCENTAGE});
    return units;
}
}  // namespace

void wxRichTextTablePropertiesColumnsPage::CreateControls()
{
    enum
    {
        ID_WIDTH_CHECK = 11504,
        ID_WIDTH = 11505,
        ID_WIDTH_UNITS = 11506,
        ID_STRIP = 11510,
        ID_CLEAR_ALL = 11543
    };
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    const wxArrayString units = Items({wxT("px"), wxT("cm"), wxT("%")});
    auto* body = CreateBody(border);

    wxRichTextTableAddHeading(this, body, _("Column widths"));
    m_strip = new wxScrolledWindow(this, ID_STRIP, wxDefaultPosition, wxDefaultSize,
                                   wxNO_BORDER | wxHSCROLL | wxVSCROLL, wxT("panel"));
    // The strip scrolls sideways in steps of one pixel; a rate of 0 switches off scrolling in the
    // vertical direction.
    m_strip->SetScrollRate(1, 0);
    m_strip->SetMinSize(ConvertDialogToPixels(wxSize(67, 49)));
    body->Add(m_strip, 1, wxEXPAND | wxALL, border);
    m_stripSizer = new wxBoxSizer(wxHORIZONTAL);
    m_strip->SetSizer(m_stripSizer);

    m_clearAll = new wxButton(this, ID_CLEAR_ALL, _("Clear &All Column Widths"));
    wxRichTextTableSetHelp(m_clearAll, _("Removes all column widths by setting them to zero."));
    body->Add(m_clearAll, 0, wxALL, border);

    wxRichTextTableAddHeading(this, body, _("Table width"));
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(widthRow, 0, wxEXPAND);
    m_widthCheck = new wxCheckBox(this, ID_WIDTH_CHECK, _("&Width:"));
    wxRichTextTableSetHelp(m_widthCheck, _("Check to specify a table width."));
    widthRow->Add(m_widthCheck, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_width = new wxTextCtrl(this, ID_WIDTH, wxEmptyString);
    wxRichTextTableSetHelp(m_width, _("The object width."));
    widthRow->Add(m_width, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_widthUnits = UnitsList(this, ID_WIDTH_UNITS, units);
    wxRichTextTableSetHelp(m_widthUnits, _("Units for the object width."));
    widthRow->Add(m_widthUnits, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    body->Add(new wxStaticText(this, wxID_STATIC,
                               _("If the table width is not set, it will be determined by the column widths.")),
              0, wxALL, border);

    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesColumnsPage::OnClearAll, this, ID_CLEAR_ALL);
    EnableWhileEditable({ID_CLEAR_ALL, ID_WIDTH_CHECK});
    EnableWhileEditable({ID_WIDTH, ID_WIDTH_UNITS}, [this] { return m_widthCheck->GetValue(); });

    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    wxRichTextTable* table = dialog ? dialog->GetTable() : nullptr;
    // Without a table there are no columns to list. The controls and handlers for the table width
    // are already set up by now, so that half of the page still works.
    if (!table)
        return;
    const int gap = ScaleByDisplay(5, this);
    for (int column = 0; column < table->GetColumnCount(); ++column)
    {
        wxRichTextTableColumnWidthData entry;
        wxRichTextCell* cell = table->GetCell(0, column);
        // The cell in the first row stands for its column: its width is taken as the width of the
        // column. The pointer stays null if there is no such cell.
        const wxTextAttrDimension* width = cell ? &cell->GetAttributes().GetTextBoxAttr().GetWidth() : nullptr;
        // A column without a width starts at 0 tenths of a millimetre. Built this way the
        // dimension is valid, and it has to be, as TransferDataToWindow passes over entries whose
        // width is not.
        entry.m_width = width && width->IsValid() ? *width : wxTextAttrDimension(0, wxTEXT_ATTR_UNITS_TENTHS_MM);

        auto* columnSizer = new wxBoxSizer(wxVERTICAL);
        m_stripSizer->Add(columnSizer, 0, wxALIGN_CENTER_VERTICAL);
        auto* number = new wxStaticText(m_strip, wxID_STATIC, wxString::Format(wxT("%d"), column + 1));
        wxFont bold = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        bold.SetWeight(wxFONTWEIGHT_BOLD);
        number->SetFont(bold);
        columnSizer->Add(number, 0, wxALIGN_CENTER_HORIZONTAL | wxALL, gap);
        auto* fields = new wxBoxSizer(wxHORIZONTAL);
        columnSizer->Add(fields, 0);
        entry.m_valueCtrl = new wxTextCtrl(m_strip, wxID_ANY, wxEmptyString, wxDefaultPosition,
                                           wxSize(m_strip->ConvertDialogToPixels(wxSize(30, -1)).x, -1));
        fields->Add(entry.m_valueCtrl, 0, wxLEFT | wxTOP | wxBOTTOM, gap);
        entry.m_unitsCtrl = UnitsList(m_strip, wxID_ANY, units, 40);
        fields->Add(entry.m_unitsCtrl, 0, wxALL, gap);
        // Entries are added in column order, so index 0 is the column labelled 1. Both control
        // pointers are filled in first, because the transfer methods skip an entry that lacks
        // either. The entries are appended, not replaced, so this must run once for each data
        // record.
        dialog->GetData().m_columnWidths.Add(entry);
        // Set directly, not through EnableWhileEditable: these controls are created with wxID_ANY
        // and have no fixed identifier to bind to.
        entry.m_valueCtrl->Enable(dialog->IsEditable());
        entry.m_unitsCtrl->Enable(dialog->IsEditable());
    }
    // Recomputes the virtual size from the finished row of columns, without which the strip would
    // not know how far it has to scroll.
    m_strip->FitInside();
    // The column entries did not exist when the dialog was given its data. Copying the record once
    // they are in gives the initial data the same columns, so a comparison of the two does not
    // start out with a difference.
    dialog->GetInitialData() = dialog->GetData();
}

bool wxRichTextTablePropertiesColumnsPage::TransferDataToWindow()
{
    wxPanel::TransferDataToWindow();
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return true;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    // A local copy, since the helpers take a pointer to an array that is not const.
    wxArrayInt units = ColumnUnits();
    for (size_t i = 0; i < data.m_columnWidths.GetCount(); ++i)
    {
        wxRichTextTableColumnWidthData& entry = data.m_columnWidths[i];
        if (entry.m_width.IsValid() && entry.m_valueCtrl && entry.m_unitsCtrl)
            wxRichTextFormattingDialog::SetDimensionValue(entry.m_width, entry.m_valueCtrl, entry.m_unitsCtrl,
                                                          nullptr, &units);
    }
    wxTextAttrDimension& width = data.m_tableAttributes.GetTextBoxAttr().GetWidth();
    // With a check box passed, the helper also shows whether a width is set at all: an invalid
    // dimension clears the box. The column fields above pass null, as they have no box.
    wxRichTextFormattingDialog::SetDimensionValue(width, m_width, m_widthUnits, m_widthCheck, &units);
    return true;
}

bool wxRichTextTablePropertiesColumnsPage::TransferDataFromWindow()
{
    wxPanel::TransferDataFromWindow();
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return true;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    wxArrayInt units = ColumnUnits();
    for (size_t i = 0; i < data.m_columnWidths.GetCount(); ++i)
    {
        wxRichTextTableColumnWidthData& entry = data.m_columnWidths[i];
        // An emptied field keeps the width it had.
        if (entry.m_valueCtrl && entry.m_unitsCtrl && !entry.m_valueCtrl->GetValue().empty())
            wxRichTextFormattingDialog::GetDimensionValue(entry.m_width, entry.m_valueCtrl, entry.m_unitsCtrl,
                                                          nullptr, &units);
    }
    wxTextAttrDimension& width = data.m_tableAttributes.GetTextBoxAttr().GetWidth();
    // A cleared box resets the table width to unset, whatever is left in the field. The reference
    // points into the dialog's attributes, so the result is stored without a further step.
    wxRichTextFormattingDialog::GetDimensionValue(width, m_width, m_widthUnits, m_widthCheck, &units);
    return true;
}

// Reads the page first because the refill at the end rewrites all its fields; a table width typed
// just before the click would otherwise be lost. The widths become a valid 0, not an unset value,
// so that the refill shows them.
void wxRichTextTablePropertiesColumnsPage::OnClearAll(wxCommandEvent& WXUNUSED(event))
{
    TransferDataFromWindow();
    wxRichTextTablePropertiesDialog* dialog = DialogOf(this);
    if (!dialog)
        return;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    for (size_t i = 0; i < data.m_columnWidths.GetCount(); ++i)
        data.m_columnWidths[i].m_width.SetValue(0, wxTEXT_ATTR_UNITS_TENTHS_MM);
    TransferDataToWindow();
}

// ---------------------------------------------------------------------------
// Spacing page

namespace
{
// Two units only, in the order of the "px" and "cm" strings of the spacing lists. Percentages are
// not offered here.
const wxArrayInt& SpacingUnits()
{
    static const wxArrayInt units = Units({wxTEXT_ATTR_UNITS_PIXELS, wxTEXT_ATTR_UNITS_TENTHS_MM});
    return units;
}

// Maps the index used in the page's control arrays to a side: 0 left, 1 right, 2 top, and anything
// else bottom. It returns a reference into the record, so the helpers can write through it.
wxTextAttrDimension& SpacingSide(wxRichTextTablePropertiesData& data, int side)
{
    wxTextAttrDimensions& spacing = data.m_cellSpacing;
    switch (side)
    {
    case 0:
        return spacing.GetLeft();
    case 1:
        return spacing.GetRight();
    case 2:
        return spacing.GetTop();
    default:
        return spacing.GetBottom();
    }
}
}  // namespace

void wxRichTextTablePropertiesSpacingPage::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* body = CreateBody(border);
    wxRichTextTableAddHeading(this, body, _("Spacing to cell contents"));
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    body->Add(grid, 0, wxALL, 0);

    struct Side
    {
        int label, value, units;
        wxString text, help, unitsHelp;
    };
    // The order of the rows is a contract with SpacingSide, as the loop index also selects the
    // side there. Swapping two rows here alone would store one side's spacing under another. The
    // table is built anew for each page, so the texts come from the translation in force at that
    // time.
    const Side sides[] = {
        {ID_LEFT_LABEL, ID_LEFT, ID_LEFT_UNITS, _("&Left:"), _("The left spacing size."),
         _("Units for the left spacing.")},
        {ID_RIGHT_LABEL, ID_RIGHT, ID_RIGHT_UNITS, _("&Right:"), _("The right spacing size."),
         _("Units for the right spacing.")},
        {ID_TOP_LABEL, ID_TOP, ID_TOP_UNITS, _("&Top:"), _("The top spacing size."), _("Units for the top spacing.")},
        {ID_BOTTOM_LABEL, ID_BOTTOM, ID_BOTTOM_UNITS, _("&Bottom:"), _("The bottom spacing size."),
         _("Units for the bottom spacing.")},
    };
    const wxArrayString units = Items({wxT("px"), wxT("cm")});
    // The 4 matches the rows above and the loops in both transfer methods. A fifth entry would
    // need all of these changed, and SpacingSide too.
    for (int i = 0; i < 4; ++i)
    {
        m_labels[i] = new wxStaticText(this, sides[i].label, sides[i].text);
        grid->Add(m_labels[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        grid->Add(row, 0);
        m_values[i] = new wxTextCtrl(this, sides[i].value, wxEmptyString);
        wxRichTextTableSetHelp(m_values[i], sides[i].help);
        row->Add(m_values[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
        m_units[i] = UnitsList(this, sides[i].units, units);
        wxRichTextTableSetHelp(m_units[i], sides[i].unitsHelp);
        row->Add(m_units[i], 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    }
    m_wrap = new wxCheckBox(this, ID_WRAP, _("&Wrap text"));
    wxRichTextTableSetHelp(m_wrap, _("Clear to keep cell content all on one line, if possible."));
    body->Add(m_wrap, 0, wxALL, border);
    m_applyTo = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    body->Add(m_applyTo, 0, wxALL, border);

    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
    {
        // The box is tied straight to the dialog's record, so the base transfer calls carry its
        // state both ways and the methods below handle only the four dimensions. A page built
        // outside the dialog has no such link.
        m_wrap->SetValidator(wxGenericValidator(&dialog->GetData().m_wrapText));
        m_applyTo->SetLabel(dialog->GetApplyToText(_("Changes")));
    }
    EnableWhileEditable({ID_LEFT, ID_LEFT_UNITS, ID_RIGHT, ID_RIGHT_UNITS, ID_TOP, ID_TOP_UNITS, ID_BOTTOM,
                               ID_BOTTOM_UNITS, ID_WRAP});
}

bool wxRichTextTablePropertiesSpacingPage::TransferDataToWindow()
{
    wxPanel::TransferDataToWindow();
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
    {
        wxArrayInt units = SpacingUnits();
        // No check box is passed, as a side has only a value and a unit.
        for (int i = 0; i < 4; ++i)
            wxRichTextFormattingDialog::SetDimensionValue(SpacingSide(dialog->GetData(), i), m_values[i], m_units[i],
                                                          nullptr, &units);
    }
    return true;
}

bool wxRichTextTablePropertiesSpacingPage::TransferDataFromWindow()
{
    wxPanel::TransferDataFromWindow();
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
    {
        wxArrayInt units = SpacingUnits();
        for (int i = 0; i < 4; ++i)
            wxRichTextFormattingDialog::GetDimensionValue(SpacingSide(dialog->GetData(), i), m_values[i], m_units[i],
                                                          nullptr, &units);
    }
    return true;
}

// ---------------------------------------------------------------------------
// Background page

void wxRichTextTablePropertiesBackgroundPage::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* body = CreateBody(border);
    wxRichTextTableAddHeading(this, body, _("Background colour"));
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    body->Add(row, 0);
    row->Add(new wxStaticText(this, wxID_STATIC, _("C&olour:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_swatch = new wxRichTextColourSwatchCtrl(this, ID_COLOUR, wxDefaultPosition,
                                              ConvertDialogToPixels(wxSize(60, 12)), wxBORDER_THEME);
    wxRichTextTableSetHelp(m_swatch, _("The background colour."));
    row->Add(m_swatch, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    // This box is not a stored setting: it starts cleared and is consulted only when the page is
    // read.
    m_clear = new wxCheckBox(this, ID_CLEAR, _("Clear &background"));
    m_clear->SetValue(false);
    wxRichTextTableSetHelp(m_clear, _("Check to clear the background colour."));
    body->Add(m_clear, 0, wxALL, border);
    m_applyTo = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    body->Add(m_applyTo, 0, wxALL, border);
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
        m_applyTo->SetLabel(dialog->GetApplyToText(_("Background colour changes")));
    EnableWhileEditable({ID_COLOUR, ID_CLEAR});
}

bool wxRichTextTablePropertiesBackgroundPage::TransferDataToWindow()
{
    wxPanel::TransferDataToWindow();
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
    {
        // The colour is set before the repaint is requested, so that the swatch is drawn with the
        // new one.
        m_swatch->SetColour(dialog->GetData().m_backgroundColour);
        m_swatch->Refresh();
    }
    return true;
}

bool wxRichTextTablePropertiesBackgroundPage::TransferDataFromWindow()
{
    wxPanel::TransferDataFromWindow();
    // The check box takes precedence over the swatch. When it is checked, an invalid wxColour is
    // stored, which stands for no background, and the colour still visible in the swatch is
    // ignored.
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
        dialog->GetData().m_backgroundColour = m_clear->GetValue() ? wxColour() : m_swatch->GetColour();
    return true;
}

// ---------------------------------------------------------------------------
// Description page

void wxRichTextTablePropertiesDescriptionPage::CreateControls()
{
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* body = CreateBody(border);

    wxRichTextTableAddHeading(this, body, _("Title"));
    m_title = new wxTextCtrl(this, ID_TITLE, wxEmptyString);
    wxRichTextTableSetHelp(m_title, _("A title to be used for accessibility purposes."));
    body->Add(m_title, 0, wxEXPAND | wxALL, border);
    wxRichTextTableAddHeading(this, body, _("Description"));
    // 60 pixels is the starting height. This field and the notes are both added with proportion 1,
    // so they share any extra height equally while the title keeps its single line.
    m_description = new wxTextCtrl(this, ID_DESCRIPTION, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                                   wxTE_MULTILINE | wxTE_RICH2);
    wxRichTextTableSetHelp(m_description, _("A description to be used for accessibility purposes."));
    body->Add(m_description, 1, wxEXPAND | wxALL, border);
    wxRichTextTableAddHeading(this, body, _("Notes"));
    m_notes = new wxTextCtrl(this, ID_NOTES, wxEmptyString, wxDefaultPosition, wxSize(-1, 60),
                             wxTE_MULTILINE | wxTE_RICH2);
    body->Add(m_notes, 1, wxEXPAND | wxALL, border);
    body->Add(new wxStaticText(this, wxID_STATIC,
                               _("The title and description are used to help readers with disabilities, and are "
                                 "not generally shown to the sighted reader.")),
              0, wxALL, border);
    body->Add(new wxStaticText(this, wxID_STATIC,
                               _("Notes are purely for reference and do not appear in the finished file.")),
              0, wxALL, border);

    // The validators hold addresses of strings inside the dialog's record, so the base transfer
    // calls move these texts with no code of their own. The record must therefore stay in place as
    // long as the controls exist. If no dialog is found, the fields can be typed in but are linked
    // to nothing.
    if (wxRichTextTablePropertiesDialog* dialog = DialogOf(this))
    {
        m_title->SetValidator(wxGenericValidator(&dialog->GetData().m_title));
        m_description->SetValidator(wxGenericValidator(&dialog->GetData().m_description));
        m_notes->SetValidator(wxGenericValidator(&dialog->GetData().m_notes));
    }
}
