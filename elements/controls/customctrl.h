// The placeholder drawn for a custom control wherever its own class cannot
// be made: the definition's picture and label on its colour.
#pragma once

#include "elements/window/designpanels.h"

class wbCustomControlDefinition;

class wbCustomCtrl : public wbDialogPanel
{
public:
    wbCustomCtrl();
    wbCustomCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                 const wxSize& size = wxDefaultSize, long style = 0);
    ~wbCustomCtrl() override;

    // The definition drawn; owned when owns is set.
    void SetDefinition(wbCustomControlDefinition* definition, bool owns);
    wbCustomControlDefinition* GetDefinition() const { return m_definition; }
    // The label with each %property% replaced by the element's value, or
    // by the definition's default where no element is attached.
    wxString GetLabelText() const;
    // The definition's colour when the element has no background colour.
    void ApplyDefinitionColour();

private:
    void Init();
    void OnPaint(wxPaintEvent& event);

    wbCustomControlDefinition* m_definition = nullptr;
    bool m_ownsDefinition = false;

    wxDECLARE_CLASS(wbCustomCtrl);
};
