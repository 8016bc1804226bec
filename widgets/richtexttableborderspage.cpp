/*
 * Lets the user choose border lines for table cells, either by a ready arrangement or line by line
 * in a preview. The dialog's data holds the borders being edited, the preview works on a copy of
 * them, and m_currentLine holds the width, style and colour that newly drawn lines receive.
 * Arrangement buttons write to the data and then refresh the preview; clicks in the preview go the
 * other way and are copied back into the data. The property controls change only m_currentLine
 * until a button or a click applies it. Handlers that need the dialog do nothing when the page is
 * not inside one.
 */
#include "widgets/richtexttableborderspage.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/intl.h>
#include <wx/richtext/richtextformatdlg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/valgen.h>

#include "base/graphics/htmlmessage.h"
#include "base/graphics/multisizebitmap.h"
#include "base/ui/messages.h"
#include "widgets/richtexttableborderpreview.h"
#include "widgets/richtexttablepages.h"
#include "widgets/richtexttablepropertiesdialog.h"

wxIMPLEMENT_DYNAMIC_CLASS(wxRichTextTablePropertiesBordersPage, wxPanel);

// Read only while the controls are being created, so a change has no effect on a page that already
// exists.
bool wxRichTextTablePropertiesBordersPage::sm_showTipsButton = true;

namespace
{
// These ids link GetBitmapResource, which asks for a picture, with the art provider below, which
// compares against the same strings.
const wxChar* const ArtNone = wxT("wxART_RICHTEXT_BORDERS_NONE");
const wxChar* const ArtOutline = wxT("wxART_RICHTEXT_BORDERS_OUTLINE");
const wxChar* const ArtOutlineHorizontal = wxT("wxART_RICHTEXT_BORDERS_OUTLINE_HORIZONTAL");
const wxChar* const ArtAll = wxT("wxART_RICHTEXT_BORDERS_ALL");

// The toolkit has no pictures for the four arrangements; this draws them: a
// two-by-two grid with the arrangement's lines black and the others faint.
class BorderArrangementArt : public wxArtProvider
{
protected:
    wxBitmap CreateBitmap(const wxArtID& id, const wxArtClient& client, const wxSize& requested) override
    {
        // The numbers are ordered by how many lines are black, which the comparisons below rely
        // on: 1 and above have the outline, 2 and above the horizontal divider, and only 3 the
        // vertical one.
        int arrangement = -1;
        if (id == ArtNone)
            arrangement = 0;
        else if (id == ArtOutline)
            arrangement = 1;
        else if (id == ArtOutlineHorizontal)
            arrangement = 2;
        else if (id == ArtAll)
            arrangement = 3;
        // An empty bitmap tells wxArtProvider that this provider does not know the id.
        if (arrangement < 0)
            return wxNullBitmap;
        // Pictures are square and follow the requested width; without one they are 16 pixels.
        const int size = requested.x > 0 ? requested.x : 16;
        wxBitmap bitmap(size, size, 24);
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        const int last = size - 1, middle = size / 2;
        // The pen grows with the picture: 1 pixel at 16, 2 at 32 and 8 at 128.
        const int pen = wxMax(1, size / 16);
        const wxPen faint(wxColour(200, 200, 200), pen, wxPENSTYLE_SOLID);
        const wxPen strong(*wxBLACK, pen, wxPENSTYLE_SOLID);
        auto line = [&](bool drawn, int x1, int y1, int x2, int y2) {
            dc.SetPen(drawn ? strong : faint);
            dc.DrawLine(x1, y1, x2, y2);
        };
        // The vertical divider comes first so that a black horizontal one crosses over it unbroken
        // when the vertical is faint. The outline follows and covers the ends of both.
        line(arrangement == 3, middle, 0, middle, last);
        line(arrangement >= 2, 0, middle, last, middle);
        const bool outline = arrangement >= 1;
        line(outline, 0, 0, last, 0);
        line(outline, 0, last, last, last);
        line(outline, 0, 0, 0, last);
        // DrawLine leaves out its end point, so this line runs one pixel further to fill the
        // bottom right corner: in a 16 pixel picture it ends at y = 16 and paints down to row 15.
        line(outline, last, 0, last, last + 1);
        // The bitmap must be released from the DC before others can use it.
        dc.SelectObject(wxNullBitmap);
        return bitmap;
    }
};

// Runs its body once per process, since a second call would push another provider. wxArtProvider
// takes ownership of the object, and PushBack places it behind the existing providers, so one of
// those can supply its own picture for the same id.
void RegisterArrangementArt()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wxArtProvider::PushBack(new BorderArrangementArt);
}

// The units behind the entries of the units box, in the same order: px, cm, pt. Position 1
// therefore stands for tenths of a millimetre and position 2 for hundredths of a point; a change
// to one list needs the same change in the other.
const wxArrayInt& LineUnits()
{
    static wxArrayInt units;
    if (units.empty())
    {
        units.Add(wxTEXT_ATTR_UNITS_PIXELS);
        units.Add(wxTEXT_ATTR_UNITS_TENTHS_MM);
        units.Add(wxTEXT_ATTR_UNITS_HUNDREDTHS_POINT);
    }
    return units;
}
}  // namespace

bool wxRichTextTablePropertiesBordersPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                  const wxSize& size, long style)
{
    // Set before the base class creates the window, so that the current line is already a solid
    // black one of 1 pixel and not an empty border.
    m_currentLine = wxRichTextTableBorderPreviewCtrl::DefaultLine();
    return wxRichTextTablePropertiesPage::Create(parent, id, pos, size, style);
}

// Translates the file-like names used for the buttons into art ids; an unknown name gives an
// invalid bitmap. The names say 15x15, but the pictures are requested at a nominal 16 by 16.
wxBitmap wxRichTextTablePropertiesBordersPage::GetBitmapResource(const wxString& name)
{
    const wxChar* art = nullptr;
    if (name == wxT("borders_none15x15.xpm"))
        art = ArtNone;
    else if (name == wxT("borders_outline15x15.xpm"))
        art = ArtOutline;
    else if (name == wxT("borders_outline_horizontal15x15.xpm"))
        art = ArtOutlineHorizontal;
    else if (name == wxT("borders_all15x15.xpm"))
        art = ArtAll;
    if (!art)
        return wxNullBitmap;
    // The provider has to be in place before the multi-size bitmap asks for its art.
    RegisterArrangementArt();
    wxMultiSizeBitmap bitmaps(art, wxMSB_SOURCE_ART, 16, 24, 32, 48, 64, 128);
    return bitmaps.GetBitmapForWindow(wxSize(16, 16), this);
}

// Builds the controls from top to bottom, which also sets the tab order, and binds the handlers at
// the end, when the controls they use exist.
void wxRichTextTablePropertiesBordersPage::CreateControls()
{
    // Spacing is given in dialog units, so it grows with the dialog font.
    const int border = ConvertDialogToPixels(wxSize(3, -1)).x;
    auto* body = CreateBody(border);

    wxRichTextTableAddHeading(this, body, _("Line arrangement"));
    auto* arrangementRow = new wxBoxSizer(wxHORIZONTAL);
    body->Add(arrangementRow, 0, wxEXPAND);
    m_preview = new wxRichTextTableBorderPreviewCtrl(this, ID_PREVIEW, wxDefaultPosition,
                                                     ConvertDialogToPixels(wxSize(120, 100)));
    arrangementRow->Add(m_preview, 0, wxALL, border);
    auto* buttons = new wxBoxSizer(wxVERTICAL);
    arrangementRow->Add(buttons, 0, wxALIGN_TOP);
    struct Arrangement
    {
        int id;
        const wxChar* resource;
        wxString help;
    };
    const Arrangement arrangements[] = {
        {ID_NONE, wxT("borders_none15x15.xpm"), _("No borders.")},
        {ID_OUTLINE, wxT("borders_outline15x15.xpm"), _("Outline borders.")},
        {ID_OUTLINE_HORIZONTAL, wxT("borders_outline_horizontal15x15.xpm"),
         _("Outline borders and horizontal dividers.")},
        {ID_ALL, wxT("borders_all15x15.xpm"), _("All borders.")},
    };
    auto* pictureRow = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(pictureRow, 0);
    for (const Arrangement& a : arrangements)
    {
        auto* button = new wxBitmapButtonEx(this, a.id, GetBitmapResource(a.resource), wxDefaultPosition,
                                            wxDefaultSize, wxBU_AUTODRAW, wxDefaultValidator,
                                            wxT("wxBitmapButtonEx"));
        wxRichTextTableSetHelp(button, a.help);
        pictureRow->Add(button, 0, wxALL, border);
        // The id is captured by value, because the arrangements array is gone by the time a button
        // is clicked.
        Bind(wxEVT_BUTTON, [this, id = a.id](wxCommandEvent&) { Arrange(id); }, a.id);
    }
    auto* restore = new wxButton(this, ID_RESTORE, _("&Restore Original Arrangement"));
    wxRichTextTableSetHelp(restore, _("Restores the original border arrangement."));
    buttons->Add(restore, 0, wxALL, border);

    wxRichTextTableAddHeading(this, body, _("Line properties"));
    auto* grid = new wxFlexGridSizer(2, 0, 0);
    body->Add(grid, 0);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Width:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    auto* widthRow = new wxBoxSizer(wxHORIZONTAL);
    grid->Add(widthRow, 0);
    m_width = new wxTextCtrl(this, ID_WIDTH, wxEmptyString);
    wxRichTextTableSetHelp(m_width, _("The line width."));
    widthRow->Add(m_width, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    // The order must match LineUnits, which turns the selected position into a unit.
    wxArrayString units;
    units.Add(wxT("px"));
    units.Add(wxT("cm"));
    units.Add(wxT("pt"));
    m_units = new wxComboBox(this, ID_UNITS, units[0], wxDefaultPosition, wxDefaultSize, units, wxCB_READONLY);
    m_units->SetSelection(0);
    wxRichTextTableSetHelp(m_units, _("Units for the line width."));
    widthRow->Add(m_units, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    // Listed in the order of the toolkit's border style constants, which run from none at 0 to
    // outset at 8. The loop below can therefore store the position as the style value: "Dashed" is
    // entry 3 and gets the value 3.
    const wxString names[] = {_("None"),   _("Solid"), _("Dotted"), _("Dashed"), _("Double"),
                              _("Groove"), _("Ridge"), _("Inset"),  _("Outset")};
    for (int i = 0; i < 9; ++i)
    {
        m_styleNames.Add(names[i]);
        m_styleValues.Add(i);
    }
    grid->Add(new wxStaticText(this, wxID_STATIC, _("&Style:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_style = new wxComboBox(this, ID_STYLE, m_styleNames[1], wxDefaultPosition, wxDefaultSize, m_styleNames,
                             wxCB_READONLY);
    m_style->SetSelection(1);
    wxRichTextTableSetHelp(m_style, _("The line style."));
    grid->Add(m_style, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    grid->Add(new wxStaticText(this, wxID_STATIC, _("C&olour:")), 0, wxALIGN_CENTER_VERTICAL | wxALL, border);
    m_colour = new wxRichTextColourSwatchCtrl(this, ID_COLOUR, wxDefaultPosition,
                                              ConvertDialogToPixels(wxSize(40, 12)), wxBORDER_THEME);
    wxRichTextTableSetHelp(m_colour, _("The line colour."));
    grid->Add(m_colour, 0, wxALIGN_CENTER_VERTICAL | wxALL, border);

    m_tipsSizer = new wxBoxSizer(wxHORIZONTAL);
    body->Add(m_tipsSizer, 0);
    auto* setAll = new wxButton(this, ID_SET_ALL, _("Set Properties for &All"));
    wxRichTextTableSetHelp(setAll, _("Sets all active borders to these values."));
    m_tipsSizer->Add(setAll, 0, wxALL, border);
    m_tips = new wxButton(this, ID_TIPS, wxT("?"), wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    wxRichTextTableSetHelp(m_tips, _("Shows tips on using this dialog."));
    m_tipsSizer->Add(m_tips, 0, wxALL, border);
    // The button is still created and bound; hiding it through the sizer also gives up its space
    // in the row.
    if (!sm_showTipsButton)
        m_tipsSizer->Hide(m_tips);

    wxRichTextTableAddHeading(this, body, _("Border mode"));
    auto* collapse = new wxCheckBox(this, ID_COLLAPSE, _("Collapse &borders"));
    wxRichTextTableSetHelp(collapse, _("Check to merge cell and table borders."));
    body->Add(collapse, 0, wxALL, border);
    m_applyTo = new wxStaticText(this, wxID_STATIC, wxEmptyString);
    body->Add(m_applyTo, 0, wxALL, border);

    // The validator keeps a pointer into the dialog's data, so that data must live as long as the
    // check box. The value moves only when the panel transfers its data, which is why the box has
    // no handler of its own.
    if (wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this))
        collapse->SetValidator(wxGenericValidator(&dialog->GetData().m_collapseBorders));

    // Names each control made above that has an id of its own, so a new one belongs here as well.
    EnableWhileEditable({ID_PREVIEW, ID_RESTORE, ID_WIDTH, ID_UNITS, ID_STYLE, ID_COLOUR, ID_SET_ALL, ID_TIPS, ID_NONE,
                         ID_OUTLINE, ID_OUTLINE_HORIZONTAL, ID_ALL, ID_COLLAPSE});
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesBordersPage::OnRestore, this, ID_RESTORE);
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesBordersPage::OnSetAll, this, ID_SET_ALL);
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesBordersPage::OnTips, this, ID_TIPS);
    Bind(wxEVT_TEXT, &wxRichTextTablePropertiesBordersPage::OnLinePropertiesChanged, this, ID_WIDTH);
    Bind(wxEVT_COMBOBOX, &wxRichTextTablePropertiesBordersPage::OnLinePropertiesChanged, this, ID_UNITS);
    Bind(wxEVT_COMBOBOX, &wxRichTextTablePropertiesBordersPage::OnLinePropertiesChanged, this, ID_STYLE);
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesBordersPage::OnLinePropertiesChanged, this, ID_COLOUR);
    // The preview reports its clicks as button events, with the picked line or -1 in the event's
    // integer.
    Bind(wxEVT_BUTTON, &wxRichTextTablePropertiesBordersPage::OnPreviewClicked, this, ID_PREVIEW);
}

// Copies from the dialog's data to the preview and replaces what the preview held. Code that
// changes the borders in the data calls this afterwards, or the next preview click would copy the
// old borders back.
void wxRichTextTablePropertiesBordersPage::RefreshPreview()
{
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return;
    m_preview->SetAttributes(dialog->GetData().m_edgeAttributes);
    m_preview->SetInnerAttributes(dialog->GetData().m_innerAttributes);
    m_preview->UpdateAndRefresh();
}

// Sets all six lines, including those that were marked as unchanged. ID_OUTLINE, for example,
// gives the four edges the current line and both inner lines "no line"; ID_OUTLINE_HORIZONTAL
// differs only in the inner horizontal one.
void wxRichTextTablePropertiesBordersPage::Arrange(int id)
{
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    // An explicit "no line" is needed here: a border left without a style would mean "no change"
    // and leave existing lines in the table.
    wxTextAttrBorder noLine;
    noLine.SetColour(0);
    wxRichTextTablePropertiesData::MakeNoLine(noLine, wxTEXT_ATTR_UNITS_TENTHS_MM);
    const wxTextAttrBorder& edges = id == ID_NONE ? noLine : m_currentLine;
    for (wxTextAttrBorder* edge : {&data.EdgeLeft(), &data.EdgeRight(), &data.EdgeTop(), &data.EdgeBottom()})
        *edge = edges;
    data.InnerHorizontal() = id == ID_OUTLINE_HORIZONTAL || id == ID_ALL ? m_currentLine : noLine;
    data.InnerVertical() = id == ID_ALL ? m_currentLine : noLine;
    RefreshPreview();
}

void wxRichTextTablePropertiesBordersPage::OnRestore(wxCommandEvent& WXUNUSED(event))
{
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return;
    // Only the border attributes go back to their initial values; the collapse setting and the
    // current line properties stay as they are.
    dialog->GetData().m_edgeAttributes = dialog->GetInitialData().m_edgeAttributes;
    dialog->GetData().m_innerAttributes = dialog->GetInitialData().m_innerAttributes;
    RefreshPreview();
}

void wxRichTextTablePropertiesBordersPage::OnSetAll(wxCommandEvent& WXUNUSED(event))
{
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    for (wxTextAttrBorder* line : {&data.EdgeLeft(), &data.EdgeRight(), &data.EdgeTop(), &data.EdgeBottom(),
                                   &data.InnerVertical(), &data.InnerHorizontal()})
        if (wxRichTextTablePropertiesData::IsLine(*line))
            *line = m_currentLine;
    RefreshPreview();
}

void wxRichTextTablePropertiesBordersPage::OnTips(wxCommandEvent& WXUNUSED(event))
{
    const wxString tips = wxString(_("Click on a line to cycle through line/no line/no change.\n\n")) +
                          _("The line will take on the new line properties when it is clicked.\n\n") +
                          _("Right-click or control-click to update a line to the current line properties, or "
                            "click Set Properties for All to change the style for all lines.\n\n") +
                          _("Shift-click over a line to transfer that line's properties to the width, style and "
                            "colour controls.\n\n") +
                          _("Lines that won't be changed are shown as thick grey lines.");
    // With only an OK button there is no answer to act on, so the result is ignored.
    AskUser(tips, _("Borders"), wxOK | wxICON_INFORMATION, wxGetTopLevelParent(this));
}

void wxRichTextTablePropertiesBordersPage::OnLinePropertiesChanged(wxCommandEvent& WXUNUSED(event))
{
    // Set while ShowLineProperties fills the controls, when the events come from the page itself
    // and not from the user.
    if (m_updating)
        return;
    ReadLineProperties();
    // Lines already in the preview keep their look; the new properties apply from the next click
    // on.
    m_preview->SetCurrentBorder(m_currentLine);
}

void wxRichTextTablePropertiesBordersPage::OnPreviewClicked(wxCommandEvent& event)
{
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return;
    // A negative number means no line was picked, so both attribute sets are copied back. After a
    // shift-click on a line that is not drawn this copies equal values and changes nothing.
    if (event.GetInt() < 0)
    {
        dialog->GetData().m_edgeAttributes = m_preview->GetAttributes();
        dialog->GetData().m_innerAttributes = m_preview->GetInnerAttributes();
        return;
    }
    if (wxTextAttrBorder* line = m_preview->GetLine(event.GetInt()))
    {
        // Takes over the whole border of the picked line, then shows it in the controls and hands
        // it to the preview, so that the next click draws with it. The dialog's data is not
        // touched.
        m_currentLine = *line;
        ShowLineProperties();
        m_preview->SetCurrentBorder(m_currentLine);
    }
}

bool wxRichTextTablePropertiesBordersPage::TransferDataToWindow()
{
    // Runs the validators, which loads the collapse check box.
    wxPanel::TransferDataToWindow();
    wxRichTextTablePropertiesDialog* dialog = wxRichTextTablePropertiesDialog::GetDialog(this);
    if (!dialog)
        return true;
    wxRichTextTablePropertiesData& data = dialog->GetData();
    // The first drawn line in this order supplies the shown properties: if the left edge is "none"
    // and the top edge is dashed, the controls show the top edge. With no drawn line the current
    // line keeps its earlier value.
    for (const wxTextAttrBorder* line : {&data.EdgeLeft(), &data.EdgeTop(), &data.EdgeRight(), &data.EdgeBottom(),
                                         &data.InnerVertical(), &data.InnerHorizontal()})
        if (wxRichTextTablePropertiesData::IsLine(*line))
        {
            m_currentLine = *line;
            break;
        }
    m_preview->SetCurrentBorder(m_currentLine);
    RefreshPreview();
    ShowLineProperties();
    m_applyTo->SetLabel(dialog->GetApplyToText(_("Border changes")));
    return true;
}

// The borders need no copying here, because the buttons and preview clicks have already written
// them to the dialog's data. The validators store the collapse setting, and the controls are read
// once more into the current line.
bool wxRichTextTablePropertiesBordersPage::TransferDataFromWindow()
{
    wxPanel::TransferDataFromWindow();
    ReadLineProperties();
    return true;
}

void wxRichTextTablePropertiesBordersPage::ShowLineProperties()
{
    // Filling the width field sends a text event at once, before the style and colour controls are
    // up to date. Without the flag the handler would read their old values into m_currentLine, the
    // very border being shown, and the rest of SetBorderValue would then display those.
    m_updating = true;
    SetBorderValue(m_currentLine, m_width, m_units, nullptr, m_style, m_colour, m_styleValues);
    m_updating = false;
}

void wxRichTextTablePropertiesBordersPage::ReadLineProperties()
{
    GetBorderValue(m_currentLine, m_width, m_units, nullptr, m_style, m_colour, m_styleValues);
}

// Shows a border in the given controls. The position in borderStyles is the position in the style
// box, and the units box must list px, cm and pt in the order of LineUnits. The check box may be
// null, as it is for this page.
void wxRichTextTablePropertiesBordersPage::SetBorderValue(wxTextAttrBorder& border, wxTextCtrl* widthCtrl,
                                                          wxComboBox* unitsCtrl, wxCheckBox* checkBox,
                                                          wxComboBox* styleCtrl,
                                                          wxRichTextColourSwatchCtrl* colourCtrl,
                                                          const wxArrayInt& borderStyles)
{
    // A copy, because the toolkit function takes a pointer to a non-const array.
    wxArrayInt units = LineUnits();
    if (border.GetWidth().IsValid())
    {
        // No check box is passed on, since its state is set below from the style and not from the
        // width.
        wxRichTextFormattingDialog::SetDimensionValue(border.GetWidth(), widthCtrl, unitsCtrl, nullptr, &units);
        int position = borderStyles.Index(border.GetStyle());
        // A style missing from the list is shown as entry 1, which is "Solid" in this page's list.
        if (position == wxNOT_FOUND)
            position = 1;
        styleCtrl->SetSelection(position);
        colourCtrl->SetColour(border.GetColour());
        colourCtrl->Refresh();
        // Ticked for every style but the first entry: with this page's list a dashed line at
        // position 3 ticks it, and "None" at position 0 clears it.
        if (checkBox)
            checkBox->SetValue(position != 0);
    }
    else
    {
        // A border without a valid width shows as undetermined if the box has a third state, and
        // otherwise as unticked. The other controls fall back to 0 px, black and the first style.
        if (checkBox)
        {
            if (checkBox->Is3State())
                checkBox->Set3StateValue(wxCHK_UNDETERMINED);
            else
                checkBox->SetValue(false);
        }
        widthCtrl->SetValue(wxT("0"));
        unitsCtrl->SetSelection(0);
        colourCtrl->SetColour(*wxBLACK);
        colourCtrl->Refresh();
        styleCtrl->SetSelection(0);
    }
}

// The reverse of SetBorderValue: reads the controls into the border, changing it in place.
void wxRichTextTablePropertiesBordersPage::GetBorderValue(wxTextAttrBorder& border, wxTextCtrl* widthCtrl,
                                                          wxComboBox* unitsCtrl, wxCheckBox* checkBox,
                                                          wxComboBox* styleCtrl,
                                                          wxRichTextColourSwatchCtrl* colourCtrl,
                                                          const wxArrayInt& borderStyles)
{
    wxArrayInt units = LineUnits();
    wxRichTextFormattingDialog::GetDimensionValue(border.GetWidth(), widthCtrl, unitsCtrl, checkBox, &units);
    border.SetColour(colourCtrl->GetColour());
    // The check box outranks the style box. The undetermined state is handled after the width and
    // colour are read, because Reset must clear those too and leave the border meaning "no
    // change". Unticked keeps them but sets the style to none.
    if (checkBox && checkBox->Is3State() && checkBox->Get3StateValue() == wxCHK_UNDETERMINED)
        border.Reset();
    else if (checkBox && !checkBox->GetValue())
        border.SetStyle(wxTEXT_BOX_ATTR_BORDER_NONE);
    else if (styleCtrl->GetSelection() != wxNOT_FOUND && styleCtrl->GetSelection() < int(borderStyles.size()))
        border.SetStyle(borderStyles[styleCtrl->GetSelection()]);
}
