/*
 * Shows a sample text in a font and colour that the user picks in the font dialog, and moves that
 * choice between the control and the program's variables. The control keeps its state in one
 * wxFontData, which painting reads and a click replaces. The validator holds bare pointers to the
 * caller's variables and reaches the same data through GetFontData. Its transfers begin with
 * CheckValidator, which decides whether the window and the pointers can be used at all.
 */
#include "widgets/fontselector.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/fontdlg.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/settings.h>
#include <wx/spinctrl.h>

#include "base/ui/menuaccelerators.h"
#include "base/ui/messages.h"

wxDEFINE_EVENT(wxEVT_COMMAND_FONT_SELECTOR_CHANGED, wxFontSelectorCtrlEvent);
wxIMPLEMENT_DYNAMIC_CLASS(wxFontSelectorCtrlEvent, wxCommandEvent);

wxIMPLEMENT_CLASS(wxFontSelectorCtrl, wxControl);

wxBEGIN_EVENT_TABLE(wxFontSelectorCtrl, wxControl)
    EVT_MOUSE_EVENTS(wxFontSelectorCtrl::OnMouse)
    EVT_PAINT(wxFontSelectorCtrl::OnPaint)
wxEND_EVENT_TABLE()

wxFontSelectorCtrl::wxFontSelectorCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                       long style, const wxValidator& validator)
    : m_sampleText("abcdeABCDE")
{
    // The themed border is added only when the caller asked for no border style of its own.
    if (!(style & wxBORDER_MASK))
        style |= GetThemedBorderStyle();
    wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr);
    SetBackgroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW));
    SetForegroundColour(wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT));
    // Initial and chosen font both start as the control's own font, so there is something to draw
    // and to offer in the dialog before the first choice.
    m_fontData.SetInitialFont(GetFont());
    m_fontData.SetChosenFont(GetFont());
    m_fontData.SetColour(GetForegroundColour());
    SetInitialSize(size);
}

wxFontSelectorCtrl::~wxFontSelectorCtrl() = default;

// The current size counts as the best size, so the control does not grow or shrink to fit the
// sample text.
wxSize wxFontSelectorCtrl::DoGetBestSize() const
{
    return GetSize();
}

void wxFontSelectorCtrl::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown())
        Click();
}

// Runs the dialog modally on the current font data, then repaints and sends the change event. The
// event goes out after a cancelled dialog too, with the data as it was, so a handler cannot take
// it as proof of a new font.
void wxFontSelectorCtrl::Click()
{
    wxWindow* parent = nullptr;
    // Climbs to the nearest enclosing dialog or frame, which becomes the dialog's owner; parent
    // stays null when there is none.
    for (wxWindow* w = GetParent(); w && !parent; w = w->GetParent())
    {
        if (wxDynamicCast(w, wxDialog) || wxDynamicCast(w, wxFrame))
            parent = w;
    }
    {
        wxFontDialog dialog(parent, m_fontData);
        dialog.SetTitle(_("Please choose a font"));
        if (dialog.ShowModal() == wxID_OK)
        {
            m_fontData = dialog.GetFontData();
            // The next dialog opens on the font just chosen.
            m_fontData.SetInitialFont(m_fontData.GetChosenFont());
        }
    }
    Refresh();
    wxFontSelectorCtrlEvent changed(wxEVT_COMMAND_FONT_SELECTOR_CHANGED, GetId());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

// Centres the text but keeps it at least 2 pixels from the left and top. In a client area 200
// wide, a text of 80 starts at 60; a text of 210 would start at -5 and is moved to 2. The chosen
// font is passed for measuring, so the result does not depend on the font selected into the DC
// unless the chosen one is invalid.
wxPoint wxFontSelectorCtrl::GetTextPosition(wxDC& dc) const
{
    wxCoord width = 0, height = 0;
    const wxFont font = m_fontData.GetChosenFont();
    dc.GetTextExtent(m_sampleText, &width, &height, nullptr, nullptr, font.IsOk() ? &font : nullptr);
    const wxSize client = GetClientSize();
    return wxPoint(std::max(2, (client.x - width) / 2), std::max(2, (client.y - height) / 2));
}

void wxFontSelectorCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    if (m_fontData.GetChosenFont().IsOk())
        dc.SetFont(m_fontData.GetChosenFont());
    const wxPoint at = GetTextPosition(dc);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(m_fontData.GetColour().IsOk() ? m_fontData.GetColour() : GetForegroundColour());
    dc.DrawText(m_sampleText, at);
    dc.SetFont(wxNullFont);
}

// --- The validator -----------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxFontSelectorValidator, wxValidator);

wxFontSelectorValidator::wxFontSelectorValidator(wxFontData* fontData) : m_fontData(fontData) {}

// Either pointer may be null, but a colour without a font does not pass CheckValidator.
wxFontSelectorValidator::wxFontSelectorValidator(wxFont* font, wxColour* colour) : m_font(font), m_colour(colour) {}

wxFontSelectorValidator::wxFontSelectorValidator(int* pointSize, int* family, int* weight, int* style,
                                                 bool* underlined, wxString* faceName)
    : m_pointSize(pointSize),
      m_family(family),
      m_weight(weight),
      m_style(style),
      m_underlined(underlined),
      m_faceName(faceName)
{
}

// Copies the pointers, not the values: a clone reads and writes the same caller's variables, which
// must outlive each copy.
wxFontSelectorValidator::wxFontSelectorValidator(const wxFontSelectorValidator& other)
    : wxValidator(other),
      m_fontData(other.m_fontData),
      m_pointSize(other.m_pointSize),
      m_family(other.m_family),
      m_weight(other.m_weight),
      m_style(other.m_style),
      m_underlined(other.m_underlined),
      m_faceName(other.m_faceName),
      m_font(other.m_font),
      m_colour(other.m_colour)
{
    Copy(other);
}

// Accepts a font selector or a spin control, and needs font data, a font or a point size. Of the
// six parts the point size is therefore required, while the other five may be null.
bool wxFontSelectorValidator::CheckValidator() const
{
    wxWindow* window = GetWindow();
    if (!window || !(wxDynamicCast(window, wxFontSelectorCtrl) || wxDynamicCast(window, wxSpinCtrl)))
        return false;
    return m_fontData || m_font || m_pointSize;
}

bool wxFontSelectorValidator::Validate(wxWindow* parent)
{
    if (!CheckValidator())
        return false;
    wxWindow* window = GetWindow();
    // A spin control or a disabled window passes without a look at the font or colour.
    if (wxDynamicCast(window, wxSpinCtrl) || !window->IsEnabled())
        return true;
    if ((m_fontData && !m_fontData->GetChosenFont().IsOk()) || (m_font && !m_font->IsOk()))
    {
        AskUser(_("The font is invalid."), _("Validation conflict"), wxOK | wxICON_EXCLAMATION, parent);
        return false;
    }
    if (m_colour && !m_colour->IsOk())
    {
        AskUser(_("The colour is invalid."), _("Validation conflict"), wxOK | wxICON_EXCLAMATION, parent);
        return false;
    }
    return true;
}

bool wxFontSelectorValidator::TransferToWindow()
{
    if (!CheckValidator())
        return false;
    // With a spin control just the size of m_font is used; the other pointers are ignored and the
    // transfer still succeeds.
    if (auto* spin = wxDynamicCast(GetWindow(), wxSpinCtrl))
    {
        if (m_font && m_font->IsOk())
            spin->SetValue(m_font->GetPointSize());
        return true;
    }
    // The cast holds because CheckValidator admits two classes and the spin control has been dealt
    // with above.
    auto* control = static_cast<wxFontSelectorCtrl*>(GetWindow());
    wxFontData& data = control->GetFontData();
    if (m_fontData)
        data = *m_fontData;
    if (m_font)
    {
        data.SetInitialFont(*m_font);
        data.SetChosenFont(*m_font);
    }
    // Sources are applied in turn, so a later one overrides an earlier one. Parts without a
    // pointer get defaults: a size of 14 alone gives a normal, default-family font of 14 points.
    if (m_pointSize || m_family || m_weight || m_style || m_underlined || m_faceName)
    {
        wxFont font(m_pointSize ? *m_pointSize : 12,
                    static_cast<wxFontFamily>(m_family ? *m_family : static_cast<int>(wxFONTFAMILY_DEFAULT)),
                    static_cast<wxFontStyle>(m_style ? *m_style : static_cast<int>(wxFONTSTYLE_NORMAL)),
                    static_cast<wxFontWeight>(m_weight ? *m_weight : static_cast<int>(wxFONTWEIGHT_NORMAL)),
                    m_underlined ? *m_underlined : false, m_faceName ? *m_faceName : wxString());
        data.SetInitialFont(font);
        data.SetChosenFont(font);
    }
    if (m_colour)
        data.SetColour(*m_colour);
    control->Refresh();
    return true;
}

bool wxFontSelectorValidator::TransferFromWindow()
{
    if (!CheckValidator())
        return false;
    if (auto* spin = wxDynamicCast(GetWindow(), wxSpinCtrl))
    {
        // Changes the size alone; face, weight and the rest of the caller's font stay.
        if (m_font && m_font->IsOk())
            m_font->SetPointSize(spin->GetValue());
        return true;
    }
    auto* control = static_cast<wxFontSelectorCtrl*>(GetWindow());
    const wxFontData& data = control->GetFontData();
    const wxFont font = data.GetChosenFont();
    if (m_fontData)
        *m_fontData = data;
    if (m_font)
        *m_font = font;
    // An invalid font has no parts to read, so the caller's six values then keep what they had.
    if (font.IsOk())
    {
        if (m_pointSize)
            *m_pointSize = font.GetPointSize();
        if (m_family)
            *m_family = font.GetFamily();
        if (m_style)
            *m_style = font.GetStyle();
        if (m_weight)
            *m_weight = font.GetWeight();
        if (m_underlined)
            *m_underlined = font.GetUnderlined();
        if (m_faceName)
            *m_faceName = font.GetFaceName();
    }
    if (m_colour)
        *m_colour = data.GetColour();
    return true;
}
