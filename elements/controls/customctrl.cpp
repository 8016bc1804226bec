/*
 * Paints a panel from a custom control definition: the background colour first, then the picture,
 * tiled or aligned, then the centred label on top. The definition pointer set by SetDefinition
 * drives it all; without one only the background is cleared. Painting asks UpdateImage for the
 * bitmap cached in m_image, which is made again only when the wanted size changes. The label is
 * put together anew at each paint, so a repaint is enough to show changed property values.
 */
#include "elements/controls/customctrl.h"

#include "custom/customcontrols.h"
#include "model/proxy.h"

#include <wx/dcbuffer.h>
#include <wx/dcclient.h>

wxIMPLEMENT_CLASS(wbCustomCtrl, wbDialogPanel);

wbCustomCtrl::wbCustomCtrl()
{
    Init();
}

wbCustomCtrl::wbCustomCtrl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style)
    : wbDialogPanel(parent, id, pos, size, style)
{
    Init();
}

void wbCustomCtrl::Init()
{
    Bind(wxEVT_PAINT, &wbCustomCtrl::OnPaint, this);
}

wbCustomCtrl::~wbCustomCtrl()
{
    if (m_ownsDefinition)
        delete m_definition;
}

void wbCustomCtrl::SetDefinition(wbCustomControlDefinition* definition, bool owns)
{
    // Setting the same pointer again, perhaps with another ownership flag, must not delete the
    // definition that stays in use.
    if (m_ownsDefinition && definition != m_definition)
        delete m_definition;
    m_definition = definition;
    m_ownsDefinition = owns;
    // A picture made from another definition is not this one's.
    m_image = wxBitmap();
}

wxString wbCustomCtrl::GetLabelText() const
{
    if (!m_definition)
        return wxString();
    wxString label = m_definition->m_label;
    wbProxy* element = GetElement();
    for (const auto& property : m_definition->m_properties)
    {
        // With a property "Caption" of value "Go", the label "%Caption%!" becomes "Go!".
        const wxString token = wxT("%") + property->m_name + wxT("%");
        if (label.Contains(token))
            label.Replace(token, element ? element->GetPropertyString(property->m_name) : property->m_defaultValue);
    }
    return label;
}

void wbCustomCtrl::ApplyDefinitionColour()
{
    wbProxy* element = GetElement();
    if (!m_definition || m_definition->m_colour.empty())
        return;
    if (element && !element->GetPropertyString(wxT("Background colour")).empty())
        return;
    // The colour is six hexadecimal digits, red first: "FF8000" gives 255, 128, 0. Text that does
    // not parse leaves the background as it was.
    unsigned long rgb = 0;
    if (m_definition->m_colour.ToULong(&rgb, 16))
        SetBackgroundColour(wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF));
}

bool wbCustomCtrl::UpdateImage()
{
    if (!m_definition || !m_definition->LoadImage() || !m_definition->m_image.IsOk())
        return false;
    const wxImage& image = m_definition->m_image;
    const wxSize area = GetClientSize();
    wxSize target(image.GetWidth(), image.GetHeight());
    if (!m_definition->m_tileImage)
    {
        // Alignment 3 stretches that side only: a 32 by 16 image in a 100 by 40 area with
        // horizontal alignment 3 becomes 100 by 16.
        if (m_definition->m_imageHAlignment == 3)
            target.x = area.x;
        if (m_definition->m_imageVAlignment == 3)
            target.y = area.y;
    }
    if (m_image.IsOk() && m_image.GetSize() == target)
        return true;
    // A stretched side is zero while the client area is empty. Scaling needs positive sizes, so
    // the cache is emptied and the caller draws no picture.
    if (target.x <= 0 || target.y <= 0)
        m_image = wxBitmap();
    else if (target == wxSize(image.GetWidth(), image.GetHeight()))
        m_image = wxBitmap(image);
    else
        m_image = wxBitmap(image.Scale(target.x, target.y));
    return m_image.IsOk();
}

void wbCustomCtrl::OnPaint(wxPaintEvent&)
{
    wxPaintDC dc(this);
    const wxSize area = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    if (!m_definition)
        return;
    if (UpdateImage())
    {
        const int width = m_image.GetWidth(), height = m_image.GetHeight();
        if (m_definition->m_tileImage)
        {
            for (int y = 0; y < area.y; y += height)
                for (int x = 0; x < area.x; x += width)
                    dc.DrawBitmap(m_image, x, y, true);
        }
        else
        {
            // Alignment 1 is the far edge, 2 the centre, others the near edge: a length of 30 in a
            // room of 100 starts at 70, 35 or 0. In a room of 20 the far edge gives -10, cutting
            // the near side, while the centre stops at 0.
            auto place = [](int alignment, int room, int length) {
                if (alignment == 1)
                    return room - length;
                if (alignment == 2)
                    return std::max(0, (room - length) / 2);
                return 0;
            };
            dc.DrawBitmap(m_image, place(m_definition->m_imageHAlignment, area.x, width),
                          place(m_definition->m_imageVAlignment, area.y, height), true);
        }
    }
    const wxString label = GetLabelText();
    if (!label.empty())
    {
        const wxSize extent = dc.GetTextExtent(label);
        dc.SetTextForeground(GetForegroundColour());
        dc.DrawText(label, (area.x - extent.x) / 2, (area.y - extent.y) / 2);
    }
}
