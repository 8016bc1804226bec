// The library's own colour dialog, drawn by itself: 48 basic colours, 16
// custom colours, a sample, red/green/blue sliders with number fields and a
// hexadecimal field. It works on a copy of the caller's wxColourData.
#pragma once

#include <wx/colourdata.h>
#include <wx/dialog.h>

class wxDC;
class wxMouseEvent;
class wxPaintEvent;
class wxSlider;
class wxTextCtrl;
class wxCloseEvent;
class wxCommandEvent;
class wxUpdateUIEvent;

// Shows help for a topic over a window; set with SetColourDialogHelp.
class wxColourDialogHelpHandler
{
public:
    virtual ~wxColourDialogHelpHandler() = default;
    virtual void ShowHelpTopic(int topic, wxWindow* window) = 0;
};

// The dialog's Help button is enabled only while a topic other than -1 is set.
void SetColourDialogHelp(wxColourDialogHelpHandler* handler, int topic);

class wxGenericColourDialog2 : public wxDialog
{
public:
    enum
    {
        ID_ADD_CUSTOM = 3000,
        ID_RED_SLIDER = 3001,
        ID_GREEN_SLIDER = 3002,
        ID_BLUE_SLIDER = 3003,
        ID_RED_TEXT = 3004,
        ID_GREEN_TEXT = 3005,
        ID_BLUE_TEXT = 3006,
        ID_HEX_TEXT = 3008
    };
    // The parts PaintAll draws; the highlight is drawn every time.
    enum
    {
        PAINT_BASIC = 1,
        PAINT_CUSTOM = 2,
        PAINT_SAMPLE = 4
    };

    wxGenericColourDialog2();
    wxGenericColourDialog2(wxWindow* parent, wxColourData* data);
    ~wxGenericColourDialog2() override;

    bool Create(wxWindow* parent, wxColourData* data);

    wxColourData& GetColourData() { return m_colourData; }

    virtual void CalculateMeasurements();
    virtual void CreateWidgets();
    virtual void InitializeColours();
    virtual void PaintBasicColours(wxDC& dc);
    // An index 0-15 draws that cell only, any other all of them.
    virtual void PaintCustomColours(wxDC& dc, int index);
    virtual void PaintCustomColour(wxDC& dc);
    virtual void PaintHighlight(wxDC& dc, bool draw, int index, int kind);
    virtual void PaintHighlight(wxDC& dc, bool draw);
    virtual void EraseHighlight(wxDC& dc, int index, int kind);
    virtual void ClearHighlight();
    virtual void OnBasicColourClick(int index);
    virtual void OnCustomColourClick(int index);
    virtual void PaintAll(int flags);

    // For tests and the grid's readers: what the dialog shows.
    wxColour GetCurrentColour() const { return m_colourData.GetColour(); }
    int GetSelection() const { return m_selection; }
    int GetSelectionKind() const { return m_selectionKind; }
    const wxColour& GetCustomColour(int index) const { return m_customColours[index]; }
    const wxRect& GetBasicArea() const { return m_basicArea; }
    const wxRect& GetCustomArea() const { return m_customArea; }

private:
    void OnPaint(wxPaintEvent& event);
    void OnMouse(wxMouseEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnAddCustom(wxCommandEvent& event);
    void OnSlider(wxCommandEvent& event);
    void OnNumberText(wxCommandEvent& event);
    void OnHexText(wxCommandEvent& event);
    void OnHelp(wxCommandEvent& event);
    void OnUpdateHelp(wxUpdateUIEvent& event);

    wxRect CellRect(const wxRect& area, int index) const;
    void FillNumberFields();
    void RefreshHexField();
    void SetNumberField(int component, int value);

    wxColourData m_colourData;
    wxRect m_basicArea;
    wxRect m_customArea;
    wxRect m_sampleArea;
    wxSize m_cellSize;
    int m_gridSpacing = 0;
    int m_sectionSpacing = 0;
    wxColour m_basicColours[48];
    wxColour m_customColours[16];
    int m_selection = -1;
    int m_nextCustom = -1;
    int m_selectionKind = 1;
    bool m_updating = false;
    wxSlider* m_sliders[3] = {nullptr, nullptr, nullptr};
    wxTextCtrl* m_fields[3] = {nullptr, nullptr, nullptr};
    wxTextCtrl* m_hexField = nullptr;

    wxDECLARE_DYNAMIC_CLASS_NO_COPY(wxGenericColourDialog2);
    wxDECLARE_EVENT_TABLE();
};
