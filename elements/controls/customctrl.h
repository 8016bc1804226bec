// The placeholder drawn for a custom control wherever its own class cannot
// be made: the definition's picture and label on its colour.
#pragma once

#include "elements/window/designpanels.h"

#include <wx/bitmap.h>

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
    // Makes the picture drawn at the present size: the definition's image,
    // stretched to the client width or height where its alignment says so
    // (unless tiled). False without a definition or a loadable image.
    bool UpdateImage();
    const wxBitmap& GetCachedImage() const { return m_image; }

private:
    void Init();
    void OnPaint(wxPaintEvent& event);

    wbCustomControlDefinition* m_definition = nullptr;
    bool m_ownsDefinition = false;
    wxBitmap m_image;

    wxDECLARE_CLASS(wbCustomCtrl);
};
