// A control showing a sample text in a chosen font and colour; a click
// opens the font dialog and then sends wxEVT_COMMAND_FONT_SELECTOR_CHANGED.
// Its validator moves the font data, a font and colour, or a font's six
// parts, and also serves a spin control that edits a point size.
#pragma once

#include <wx/control.h>
#include <wx/event.h>
#include <wx/fontdata.h>
#include <wx/validate.h>

class wxFontSelectorCtrlEvent : public wxCommandEvent
{
public:
    wxFontSelectorCtrlEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new wxFontSelectorCtrlEvent(*this); }

private:
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxFontSelectorCtrlEvent);
};

wxDECLARE_EVENT(wxEVT_COMMAND_FONT_SELECTOR_CHANGED, wxFontSelectorCtrlEvent);

class wxFontSelectorCtrl : public wxControl
{
public:
    wxFontSelectorCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                       const wxSize& size = wxDefaultSize, long style = 0,
                       const wxValidator& validator = wxDefaultValidator);
    ~wxFontSelectorCtrl() override;

    wxFontData& GetFontData() { return m_fontData; }

    // What a left press does.
    void Click();
    // Where the sample text is drawn.
    wxPoint GetTextPosition(wxDC& dc) const;

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnMouse(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);

    wxFontData m_fontData;
    wxString m_sampleText;

    wxDECLARE_CLASS(wxFontSelectorCtrl);
    wxDECLARE_EVENT_TABLE();
};

class wxFontSelectorValidator : public wxValidator
{
public:
    explicit wxFontSelectorValidator(wxFontData* fontData = nullptr);
    wxFontSelectorValidator(wxFont* font, wxColour* colour);
    wxFontSelectorValidator(int* pointSize, int* family, int* weight, int* style, bool* underlined,
                            wxString* faceName);
    wxFontSelectorValidator(const wxFontSelectorValidator& other);

    wxObject* Clone() const override { return new wxFontSelectorValidator(*this); }
    bool CheckValidator() const;
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    wxFontData* m_fontData = nullptr;
    int* m_pointSize = nullptr;
    int* m_family = nullptr;
    int* m_weight = nullptr;
    int* m_style = nullptr;
    bool* m_underlined = nullptr;
    wxString* m_faceName = nullptr;
    wxFont* m_font = nullptr;
    wxColour* m_colour = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxFontSelectorValidator);
};
