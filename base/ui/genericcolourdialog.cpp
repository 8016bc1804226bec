/*
 * Lets the user pick a colour by clicking painted cells, moving sliders or typing decimal or
 * hexadecimal values. m_colourData holds the current colour; the handlers for cells, sliders and
 * text write it there, bring the other controls into line and repaint the sample at once. The
 * cells are not controls: CalculateMeasurements works out their areas, which serve both painting
 * and hit testing. m_updating marks changes made by the code itself, so that the slider and text
 * handlers ignore them. Help goes through a process-wide handler and topic.
 */
#include "base/ui/genericcolourdialog.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/gdicmn.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "base/graphics/displayscale.h"

namespace
{
wxColourDialogHelpHandler* g_helpHandler = nullptr;
int g_helpTopic = -1;

// The order is that of the grid, eight cells to a row although six names stand on a line here, so
// RED at index 8 starts the second row.
const char* const kBasicColourNames[48] = {
    "ORANGE",      "GOLDENROD",       "WHEAT",           "SPRING GREEN",      "SKY BLUE",     "SLATE BLUE",
    "MEDIUM VIOLET RED", "PURPLE",    "RED",             "YELLOW",            "MEDIUM SPRING GREEN", "PALE GREEN",
    "CYAN",        "LIGHT STEEL BLUE", "ORCHID",         "LIGHT MAGENTA",     "BROWN",        "YELLOW",
    "GREEN",       "CADET BLUE",      "MEDIUM BLUE",     "MAGENTA",           "MAROON",       "ORANGE RED",
    "FIREBRICK",   "CORAL",           "FOREST GREEN",    "AQUAMARINE",        "BLUE",         "NAVY",
    "THISTLE",     "MEDIUM VIOLET RED", "INDIAN RED",    "GOLD",              "MEDIUM SEA GREEN", "MEDIUM BLUE",
    "MIDNIGHT BLUE", "GREY",          "PURPLE",          "KHAKI",             "BLACK",        "MEDIUM FOREST GREEN",
    "KHAKI",       "DARK GREY",       "SEA GREEN",       "LIGHT GREY",        "MEDIUM SLATE BLUE", "WHITE"};

int Clamp255(long value)
{
    return value < 0 ? 0 : value > 255 ? 255 : static_cast<int>(value);
}

// The leading decimal number of the text; 0 when it starts with none.
long LeadingNumber(const wxString& text)
{
    long value = 0;
    bool negative = false;
    size_t i = 0;
    if (i < text.length() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    for (; i < text.length() && text[i] >= '0' && text[i] <= '9'; ++i)
    {
        value = value * 10 + (text[i] - '0');
        // Stopping early keeps long input from overflowing, and the caller clamps anyway: 1234567
        // stops at 123456, which becomes 255.
        if (value > 100000)
            break;
    }
    return negative ? -value : value;
}

unsigned char Component(const wxColour& colour, int component)
{
    return component == 0 ? colour.Red() : component == 1 ? colour.Green() : colour.Blue();
}

wxColour WithComponent(const wxColour& colour, int component, int value)
{
    unsigned char rgb[3] = {colour.Red(), colour.Green(), colour.Blue()};
    // The value must already lie within 0 to 255, as the cast would turn 256 into 0; both callers
    // clamp first.
    rgb[component] = static_cast<unsigned char>(value);
    return wxColour(rgb[0], rgb[1], rgb[2], colour.Alpha());
}
}  // namespace

void SetColourDialogHelp(wxColourDialogHelpHandler* handler, int topic)
{
    // Only the pointer is kept, so the handler must stay alive until another one or null is set.
    g_helpHandler = handler;
    g_helpTopic = topic;
}

wxIMPLEMENT_DYNAMIC_CLASS(wxGenericColourDialog2, wxDialog);

wxBEGIN_EVENT_TABLE(wxGenericColourDialog2, wxDialog)
    EVT_PAINT(wxGenericColourDialog2::OnPaint)
    EVT_MOUSE_EVENTS(wxGenericColourDialog2::OnMouse)
    EVT_CLOSE(wxGenericColourDialog2::OnClose)
    EVT_BUTTON(wxGenericColourDialog2::ID_ADD_CUSTOM, wxGenericColourDialog2::OnAddCustom)
    EVT_SLIDER(wxGenericColourDialog2::ID_RED_SLIDER, wxGenericColourDialog2::OnSlider)
    EVT_SLIDER(wxGenericColourDialog2::ID_GREEN_SLIDER, wxGenericColourDialog2::OnSlider)
    EVT_SLIDER(wxGenericColourDialog2::ID_BLUE_SLIDER, wxGenericColourDialog2::OnSlider)
    EVT_TEXT(wxGenericColourDialog2::ID_RED_TEXT, wxGenericColourDialog2::OnNumberText)
    EVT_TEXT(wxGenericColourDialog2::ID_GREEN_TEXT, wxGenericColourDialog2::OnNumberText)
    EVT_TEXT(wxGenericColourDialog2::ID_BLUE_TEXT, wxGenericColourDialog2::OnNumberText)
    EVT_TEXT(wxGenericColourDialog2::ID_HEX_TEXT, wxGenericColourDialog2::OnHexText)
    EVT_BUTTON(wxID_HELP, wxGenericColourDialog2::OnHelp)
    EVT_UPDATE_UI(wxID_HELP, wxGenericColourDialog2::OnUpdateHelp)
wxEND_EVENT_TABLE()

wxGenericColourDialog2::wxGenericColourDialog2() = default;

wxGenericColourDialog2::wxGenericColourDialog2(wxWindow* parent, wxColourData* data)
{
    // Virtual calls made during construction do not reach a derived class. Overrides of the set-up
    // steps take effect only with the default constructor followed by Create.
    Create(parent, data);
}

wxGenericColourDialog2::~wxGenericColourDialog2() = default;

bool wxGenericColourDialog2::Create(wxWindow* parent, wxColourData* data)
{
    if (!wxDialog::Create(parent ? wxGetTopLevelParent(parent) : nullptr, wxID_ANY, _("Choose colour"),
                          wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, wxDialogNameStr))
        return false;
    if (data)
        m_colourData = *data;
    // Keeps the handlers quiet while the controls are being made, when some of their pointers are
    // still null.
    m_updating = true;
    // CreateWidgets must come last: it reads the current colour, which this step leaves valid, and
    // sizes its spacer from the measured sample area.
    InitializeColours();
    CalculateMeasurements();
    CreateWidgets();
    m_updating = false;
    return true;
}

void wxGenericColourDialog2::CalculateMeasurements()
{
    const wxSize sample(ScaleByDisplay(40, this), ScaleByDisplay(40, this));
    m_cellSize = wxSize(ScaleByDisplay(18, this), ScaleByDisplay(14, this));
    m_gridSpacing = ScaleByDisplay(6, this);
    m_sectionSpacing = ScaleByDisplay(15, this);

    // Eight columns have seven gaps between them. Unscaled, the width is 8 * 18 + 7 * 6 = 186 and
    // the height 6 * 14 + 5 * 6 = 114.
    m_basicArea = wxRect(ScaleByDisplay(10, this), ScaleByDisplay(15, this),
                         8 * m_cellSize.x + 7 * m_gridSpacing, 6 * m_cellSize.y + 5 * m_gridSpacing);
    // GetBottom is the last pixel row inside the rectangle, so unscaled this area starts at 15 +
    // 114 - 1 + 20 = 148.
    m_customArea = wxRect(m_basicArea.x, m_basicArea.GetBottom() + ScaleByDisplay(20, this),
                          8 * m_cellSize.x + 7 * m_gridSpacing, 2 * m_cellSize.y + m_gridSpacing);
    m_sampleArea = wxRect(m_customArea.GetRight() + m_sectionSpacing, ScaleByDisplay(80, this), sample.x, sample.y);
}

void wxGenericColourDialog2::InitializeColours()
{
    for (int i = 0; i < 48; ++i)
    {
        wxColour colour = wxTheColourDatabase->Find(kBasicColourNames[i]);
        if (!colour.IsOk())
            colour = *wxBLACK;
        // The cells are opaque, so a current colour with another alpha matches none of them below.
        m_basicColours[i] = wxColour(colour.Red(), colour.Green(), colour.Blue(), 255);
    }
    for (int i = 0; i < 16; ++i)
    {
        const wxColour custom = m_colourData.GetCustomColour(i);
        // An unset slot is shown white, but m_colourData is not changed, so the caller does not
        // get that white back as a custom colour.
        m_customColours[i] = custom.IsOk() ? custom : *wxWHITE;
    }

    const wxColour current = m_colourData.GetColour();
    if (current.IsOk())
    {
        // Basic cells are tried before custom ones and the first match wins: yellow selects index
        // 9, not its twin at 17. Without a match m_selection stays at its initial -1 and no cell
        // is highlighted.
        for (int i = 0; i < 48; ++i)
        {
            if (m_basicColours[i] == current)
            {
                m_selectionKind = 1;
                m_selection = i;
                return;
            }
        }
        for (int i = 0; i < 16; ++i)
        {
            if (m_customColours[i] == current)
            {
                m_selectionKind = 2;
                m_selection = i;
                m_nextCustom = i;
                return;
            }
        }
    }
    else
    {
        m_selectionKind = 1;
        m_selection = 0;
        m_colourData.SetColour(*wxBLACK);
    }
}

void wxGenericColourDialog2::CreateWidgets()
{
    auto* top = new wxBoxSizer(wxVERTICAL);

    auto* sliders = new wxBoxSizer(wxHORIZONTAL);
    // This empty block reserves the room of the painted cells and sample, so that no control is
    // laid over them. Unscaled, the sample ends at 249 and the width is 249 + 1 + 15 = 265.
    sliders->Add(m_sampleArea.GetRight() + 1 + m_sectionSpacing, ScaleByDisplay(160, this));
    const wxString labels[3] = {_("Red"), _("Green"), _("Blue")};
    const wxColour current = m_colourData.GetColour();
    for (int c = 0; c < 3; ++c)
    {
        auto* column = new wxBoxSizer(wxVERTICAL);
        column->Add(new wxStaticText(this, wxID_ANY, labels[c], wxDefaultPosition, wxDefaultSize, 0,
                                     wxStaticTextNameStr),
                    0, wxALIGN_CENTER_HORIZONTAL | wxALL, ScaleByDisplay(5, this));
        // The ids run in the order red, green, blue, and the handlers subtract the first one to
        // get the component. wxSL_INVERSE puts 255 at the top of the vertical slider.
        m_sliders[c] = new wxSlider(this, ID_RED_SLIDER + c, Component(current, c), 0, 255, wxDefaultPosition,
                                    wxSize(-1, ScaleByDisplay(160, this)), wxSL_VERTICAL | wxSL_INVERSE,
                                    wxDefaultValidator, wxSliderNameStr);
        column->Add(m_sliders[c], 0, wxALIGN_CENTER_HORIZONTAL);
        m_fields[c] = new wxTextCtrl(this, ID_RED_TEXT + c, wxEmptyString, wxDefaultPosition,
                                     wxSize(ScaleByDisplay(40, this), -1), wxTE_CENTRE, wxDefaultValidator,
                                     wxTextCtrlNameStr);
        column->Add(m_fields[c], 0, wxALIGN_CENTER_HORIZONTAL);
        sliders->Add(column, 0, wxALIGN_CENTER_VERTICAL | wxALL, 2 * ScaleByDisplay(5, this));
    }
    top->Add(sliders, 0, wxCENTRE | wxALL, 10);

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(this, ID_ADD_CUSTOM, _("Add to custom colours"), wxDefaultPosition, wxDefaultSize, 0,
                          wxDefaultValidator, wxButtonNameStr),
             0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 10);
    row->AddStretchSpacer();
    row->Add(new wxStaticText(this, wxID_STATIC, "#", wxDefaultPosition, wxDefaultSize, 0, wxStaticTextNameStr), 0,
             wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 5);
    m_hexField = new wxTextCtrl(this, ID_HEX_TEXT, wxEmptyString, wxDefaultPosition,
                                wxSize(ScaleByDisplay(60, this), -1), wxTE_CENTRE, wxDefaultValidator,
                                wxTextCtrlNameStr);
    row->Add(m_hexField, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
    top->Add(row, 0, wxEXPAND);

    if (wxSizer* buttons = CreateSeparatedButtonSizer(wxOK | wxCANCEL | wxHELP))
        top->Add(buttons, 0, wxEXPAND | wxALL, 10);

    SetSizer(top);
    // Fits the dialog to its contents and makes that its minimum size, so all rows must have been
    // added by now.
    top->SetSizeHints(this);
    Centre(wxBOTH);
    FillNumberFields();
    RefreshHexField();
}

wxRect wxGenericColourDialog2::CellRect(const wxRect& area, int index) const
{
    // Cells are numbered along rows of eight. Index 10 is column 2, row 1, which unscaled lies 48
    // to the right of the area's corner and 20 below it.
    const int column = index % 8, row = index / 8;
    return wxRect(area.x + column * (m_cellSize.x + m_gridSpacing), area.y + row * (m_cellSize.y + m_gridSpacing),
                  m_cellSize.x, m_cellSize.y);
}

void wxGenericColourDialog2::PaintBasicColours(wxDC& dc)
{
    dc.SetPen(*wxBLACK_PEN);
    for (int i = 0; i < 48; ++i)
    {
        dc.SetBrush(wxBrush(m_basicColours[i]));
        dc.DrawRectangle(CellRect(m_basicArea, i));
    }
}

void wxGenericColourDialog2::PaintCustomColours(wxDC& dc, int index)
{
    dc.SetPen(*wxBLACK_PEN);
    for (int i = 0; i < 16; ++i)
    {
        if (index >= 0 && index < 16 && i != index)
            continue;
        dc.SetBrush(wxBrush(m_customColours[i]));
        dc.DrawRectangle(CellRect(m_customArea, i));
    }
}

void wxGenericColourDialog2::PaintCustomColour(wxDC& dc)
{
    dc.SetPen(*wxBLACK_PEN);
    dc.SetBrush(wxBrush(m_colourData.GetColour()));
    dc.DrawRectangle(m_sampleArea);
}

void wxGenericColourDialog2::PaintHighlight(wxDC& dc, bool draw, int index, int kind)
{
    // The index is -1 while no cell is selected.
    if (index < 0)
        return;
    // The frame lies just outside the cell, in the gap. Erasing draws the same frame again in the
    // button-face colour, so the cell itself needs no repainting.
    const wxRect cell = CellRect(kind == 2 ? m_customArea : m_basicArea, index).Inflate(2);
    dc.SetPen(wxPen(draw ? *wxBLACK : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE), 1, wxPENSTYLE_SOLID));
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.DrawRectangle(cell);
}

void wxGenericColourDialog2::PaintHighlight(wxDC& dc, bool draw)
{
    PaintHighlight(dc, draw, m_selection, m_selectionKind);
}

void wxGenericColourDialog2::EraseHighlight(wxDC& dc, int index, int kind)
{
    PaintHighlight(dc, false, index, kind);
}

// Call this before changing m_selection or m_selectionKind, since they tell it which frame to
// erase.
void wxGenericColourDialog2::ClearHighlight()
{
    if (!IsShownOnScreen())
        return;
    wxClientDC dc(this);
    EraseHighlight(dc, m_selection, m_selectionKind);
}

void wxGenericColourDialog2::PaintAll(int flags)
{
    // Drawing goes straight to the window without waiting for a paint event. A hidden dialog needs
    // none, as OnPaint draws everything once it appears.
    if (!IsShownOnScreen())
        return;
    wxClientDC dc(this);
    if (flags & PAINT_BASIC)
        PaintBasicColours(dc);
    if (flags & PAINT_CUSTOM)
        PaintCustomColours(dc, -1);
    if (flags & PAINT_SAMPLE)
        PaintCustomColour(dc);
    PaintHighlight(dc, true);
}

void wxGenericColourDialog2::OnPaint(wxPaintEvent&)
{
    // A paint handler has to create a wxPaintDC; on some platforms the area otherwise stays marked
    // as unpainted and the event keeps coming.
    wxPaintDC dc(this);
    PaintBasicColours(dc);
    PaintCustomColours(dc, -1);
    PaintCustomColour(dc);
    PaintHighlight(dc, true);
}

void wxGenericColourDialog2::OnMouse(wxMouseEvent& event)
{
    // The event table sends every kind of mouse event here, so those other than a left press are
    // left to default handling.
    if (!event.LeftDown())
    {
        event.Skip();
        return;
    }
    const wxPoint p = event.GetPosition();
    auto inside = [&](const wxRect& area) {
        // The far edges count as inside, yet the index stays in range: unscaled, offset 186 gives
        // column 186 / 24 = 7.
        return p.x >= area.x && p.x <= area.x + area.width && p.y >= area.y && p.y <= area.y + area.height;
    };
    auto index = [&](const wxRect& area) {
        // Integer division gives a gap to the cell on its left or above it: offset 20 is past an
        // 18-pixel cell, but 20 / 24 is still 0.
        return (p.x - area.x) / (m_cellSize.x + m_gridSpacing) + 8 * ((p.y - area.y) / (m_cellSize.y + m_gridSpacing));
    };
    if (inside(m_basicArea))
        OnBasicColourClick(index(m_basicArea));
    else if (inside(m_customArea))
        OnCustomColourClick(index(m_customArea));
    else
        event.Skip();
}

void wxGenericColourDialog2::OnClose(wxCloseEvent&)
{
    // EndModal may be called only during a modal run. Otherwise the dialog is hidden, not
    // destroyed, so its colour data can still be read.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

void wxGenericColourDialog2::OnBasicColourClick(int index)
{
    if (index < 0 || index >= 48)
        return;
    ClearHighlight();
    m_selectionKind = 1;
    m_selection = index;
    const wxColour colour = m_basicColours[index];
    // FillNumberFields reads the sliders and RefreshHexField reads m_colourData, so both must be
    // set before those calls.
    for (int c = 0; c < 3; ++c)
        m_sliders[c]->SetValue(Component(colour, c));
    m_colourData.SetColour(colour);
    FillNumberFields();
    RefreshHexField();
    PaintAll(PAINT_BASIC | PAINT_CUSTOM | PAINT_SAMPLE);
}

void wxGenericColourDialog2::OnCustomColourClick(int index)
{
    if (index < 0 || index >= 16)
        return;
    ClearHighlight();
    m_selectionKind = 2;
    m_selection = index;
    // The next "Add to custom colours" overwrites the clicked cell: after a click on cell 5 it
    // fills 5, and the one after that fills 6.
    m_nextCustom = index;
    const wxColour colour = m_customColours[index];
    for (int c = 0; c < 3; ++c)
        m_sliders[c]->SetValue(Component(colour, c));
    m_colourData.SetColour(colour);
    FillNumberFields();
    RefreshHexField();
    PaintAll(PAINT_BASIC | PAINT_CUSTOM | PAINT_SAMPLE);
}

void wxGenericColourDialog2::OnAddCustom(wxCommandEvent&)
{
    ClearHighlight();
    if (m_nextCustom == -1)
        m_nextCustom = 0;
    m_selectionKind = 2;
    m_selection = m_nextCustom;
    // The slots are filled in turn and wrap round, so after slot 15 the next colour replaces slot
    // 0.
    m_nextCustom = m_nextCustom == 15 ? 0 : m_nextCustom + 1;
    m_customColours[m_selection] = m_colourData.GetColour();
    // The array serves painting; the copy in m_colourData is what the dialog's caller can read.
    m_colourData.SetCustomColour(m_selection, m_customColours[m_selection]);
    PaintAll(PAINT_BASIC | PAINT_CUSTOM);
}

void wxGenericColourDialog2::SetNumberField(int component, int value)
{
    // The old value is restored, not simply cleared, because OnHexText and Create call this while
    // holding the flag themselves.
    const bool was = m_updating;
    m_updating = true;
    m_fields[component]->ChangeValue(wxString::Format("%d", Clamp255(value)));
    m_updating = was;
}

void wxGenericColourDialog2::FillNumberFields()
{
    for (int c = 0; c < 3; ++c)
    {
        if (m_sliders[c] && m_fields[c])
            SetNumberField(c, m_sliders[c]->GetValue());
    }
}

void wxGenericColourDialog2::RefreshHexField()
{
    if (!m_hexField)
        return;
    const bool was = m_updating;
    m_updating = true;
    const wxColour colour = m_colourData.GetColour();
    // The HTML form starts with "#", which the label beside the field already shows, so red 255,
    // green 128, blue 0 appears as FF8000.
    m_hexField->ChangeValue(colour.IsOk() ? colour.GetAsString(wxC2S_HTML_SYNTAX).Mid(1).Upper() : wxString());
    m_updating = was;
}

void wxGenericColourDialog2::OnSlider(wxCommandEvent& event)
{
    const int component = event.GetId() - ID_RED_SLIDER;
    if (m_updating || component < 0 || component > 2 || !m_sliders[component])
        return;
    const int value = m_sliders[component]->GetValue();
    // Only the moved component changes; the other two and the alpha come from the current colour.
    m_colourData.SetColour(WithComponent(m_colourData.GetColour(), component, Clamp255(value)));
    SetNumberField(component, value);
    RefreshHexField();
    PaintAll(PAINT_SAMPLE);
}

void wxGenericColourDialog2::OnNumberText(wxCommandEvent& event)
{
    const int component = event.GetId() - ID_RED_TEXT;
    if (m_updating || component < 0 || component > 2 || !m_fields[component])
        return;
    // Empty text or text without a leading number counts as 0, and 300 counts as 255. The field is
    // not rewritten, so the user's typing is not disturbed.
    const int value = Clamp255(LeadingNumber(m_fields[component]->GetValue()));
    m_colourData.SetColour(WithComponent(m_colourData.GetColour(), component, value));
    m_updating = true;
    m_sliders[component]->SetValue(value);
    m_updating = false;
    RefreshHexField();
    PaintAll(PAINT_SAMPLE);
}

void wxGenericColourDialog2::OnHexText(wxCommandEvent&)
{
    if (m_updating || !m_hexField)
        return;
    // Held until the end so that updating the sliders and number fields cannot start their
    // handlers, which would rewrite the hex field during typing.
    m_updating = true;
    wxString text = m_hexField->GetValue();
    if (!text.empty())
    {
        if (!text.StartsWith("#"))
            text = "#" + text;
        wxColour colour;
        // Text that cannot be parsed leaves the colour and the other controls as they were.
        if (colour.Set(text))
        {
            m_colourData.SetColour(colour);
            for (int c = 0; c < 3; ++c)
            {
                m_sliders[c]->SetValue(Component(colour, c));
                SetNumberField(c, Component(colour, c));
            }
            PaintAll(PAINT_SAMPLE);
        }
    }
    m_updating = false;
}

void wxGenericColourDialog2::OnHelp(wxCommandEvent&)
{
    // Without a handler the click does nothing.
    if (g_helpHandler)
        g_helpHandler->ShowHelpTopic(g_helpTopic, this);
}

void wxGenericColourDialog2::OnUpdateHelp(wxUpdateUIEvent& event)
{
    event.Enable(g_helpTopic != -1);
}
