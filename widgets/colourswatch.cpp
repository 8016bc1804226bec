/*
 * Shows a plain colour or a tiled picture in a small control and ties it to the caller's
 * variables. The mode decides what a left press does: Click opens the colour dialog, or goes on to
 * a file dialog or a menu of images. Both picture routes end in LoadBackgroundImage, which stores
 * the bitmap that OnPaint tiles. The folder remembered by ChooseImageFile is the one
 * BuildImageMenu lists. One validator copies colour and picture in both directions, and the other
 * keeps a choice control and the swatch's mode in step; both work through pointers they do not
 * own.
 */
#include "widgets/colourswatch.h"

#include <wx/choice.h>
#include <wx/colordlg.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/settings.h>

#include "base/graphics/pictureclaims.h"
#include "base/text/identifiers.h"
#include "base/ui/colourdialogex.h"
#include "base/ui/menuaccelerators.h"
#include "base/ui/messages.h"

wxDEFINE_EVENT(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED, wxColourSwatchEvent);
wxIMPLEMENT_DYNAMIC_CLASS(wxColourSwatchEvent, wxCommandEvent);

namespace
{
wxColourData* g_customColours = nullptr;

// Six hexadecimal digits, red, green, blue; anything else is no colour.
bool ParseSixHexDigits(const wxString& text, wxColour& colour)
{
    if (text.length() != 6)
        return false;
    unsigned long value = 0;
    // The digits are checked one by one because ToULong is more lenient: "0x12AB" has six
    // characters and would convert in base 16, but the "x" stops it here.
    for (wxUniChar c : text)
    {
        if (!wxIsxdigit(c))
            return false;
    }
    if (!text.ToULong(&value, 16))
        return false;
    // Each byte is shifted down and masked: "FF8000" gives red 255, green 128, blue 0. Alpha is
    // fixed at 255, so a parsed colour is opaque.
    colour.Set((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF, 255);
    return true;
}

wxString ColourHex(const wxColour& colour)
{
    return wxString::Format("%02X%02X%02X", colour.Red(), colour.Green(), colour.Blue());
}

// The extension is compared in lower case and without its dot, so "Photo.JPG" is accepted.
bool IsMenuImageExtension(const wxString& name)
{
    const wxString ext = wxFileName(name).GetExt().Lower();
    return ext == "jpg" || ext == "tif" || ext == "tiff" || ext == "png" || ext == "pcx" || ext == "gif" ||
           ext == "xpm";
}
}  // namespace

// The class information is what lets Swatch() recognise this control with wxDynamicCast.
wxIMPLEMENT_CLASS(wxColourSwatch, wxControl);

// The menu range includes both ends and has to cover the identifiers that BuildImageMenu gives
// out; an item outside it would not reach OnImageMenu.
wxBEGIN_EVENT_TABLE(wxColourSwatch, wxControl)
    EVT_MOUSE_EVENTS(wxColourSwatch::OnMouse)
    EVT_PAINT(wxColourSwatch::OnPaint)
    EVT_MENU_RANGE(3000, 3200, wxColourSwatch::OnImageMenu)
wxEND_EVENT_TABLE()

wxColourSwatch::wxColourSwatch(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                               const wxValidator& validator)
{
    // The themed border is added only if the caller asked for no particular one.
    if (!(style & wxBORDER_MASK))
        style |= GetThemedBorderStyle();
    wxControl::Create(parent, id, pos, size, style, validator, wxControlNameStr);
    // Starting from the system's window colour means GetColour returns a usable colour before
    // anyone sets one.
    m_colour = wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOW);
    SetBackgroundColour(m_colour);
    SetInitialSize(size);
}

wxColourSwatch::~wxColourSwatch()
{
    // PopupMenu does not take ownership of a menu, so the control deletes the last one built; null
    // is fine here.
    delete m_imageMenu;
}

void wxColourSwatch::SetColour(const wxColour& colour)
{
    m_colour = colour;
    SetBackgroundColour(colour);
    Refresh();
}

void wxColourSwatch::SetColour(const wxString& hex)
{
    wxColour colour;
    if (ParseSixHexDigits(hex, colour))
        SetColour(colour);
}

wxString wxColourSwatch::GetColourAsHex() const
{
    return m_colour.IsOk() ? ColourHex(m_colour) : wxString();
}

// Stores the two values without a repaint. A caller that changes the picture of a visible swatch
// calls Refresh itself, as TransferToWindow does at its end.
void wxColourSwatch::SetBitmap(const wxString& filename, const wxBitmap& bitmap)
{
    m_imageFilename = filename;
    m_bitmap = bitmap;
}

// The match is exact and case-sensitive; any other name, the empty one included, means colour
// mode.
int wxColourSwatch::ModeFromName(const wxString& name)
{
    return name == "Bitmap" ? MODE_BITMAP : MODE_COLOUR;
}

wxString wxColourSwatch::NameFromMode(int mode)
{
    return mode == MODE_BITMAP ? "Bitmap" : "Colour";
}

// Reports the current size as the best one, so a layout keeps the size the control was given, as
// there is no content to measure.
wxSize wxColourSwatch::DoGetBestSize() const
{
    return GetSize();
}

// Walks up from the parent to the nearest dialog or frame, so that a pop-up dialog belongs to a
// top-level window rather than to a panel in between. Null if there is none.
wxWindow* wxColourSwatch::DialogParent() const
{
    for (wxWindow* w = GetParent(); w; w = w->GetParent())
    {
        if (wxDynamicCast(w, wxDialog) || wxDynamicCast(w, wxFrame))
            return w;
    }
    return nullptr;
}

void wxColourSwatch::OnMouse(wxMouseEvent& event)
{
    if (event.LeftDown())
        Click();
}

void wxColourSwatch::Click()
{
    wxWindow* parent = DialogParent();
    if (m_mode != MODE_BITMAP)
    {
        wxColourData data;
        if (g_customColours)
            data = *g_customColours;
        data.SetChooseFull(true);
        data.SetColour(m_colour);
        bool accepted = false;
        {
            // The inner block destroys the dialog before the repaint and the change event, so
            // handlers of the event run with it gone.
            wxColourDialogEx dialog(parent, &data);
            dialog.SetTitle(_("Colour"));
            if (dialog.ShowModal() == wxID_OK)
            {
                accepted = true;
                m_colour = dialog.GetColourData().GetColour();
                SetBackgroundColour(m_colour);
                if (g_customColours)
                    *g_customColours = dialog.GetColourData();
            }
        }
        Refresh();
        // Cancelling the colour dialog ends here, with the colour as it was and no event.
        if (!accepted)
            return;
    }
    else if (HasFlag(wxCOLOURSWATCH_IMAGE_MENU))
        ShowImageMenu();
    else
    {
        const wxString path = ChooseImageFile(parent);
        if (!path.empty())
            LoadBackgroundImage(path);
    }
    wxColourSwatchEvent changed(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED, GetId());
    changed.SetEventObject(this);
    GetEventHandler()->ProcessEvent(changed);
}

wxString wxColourSwatch::ChooseImageFile(wxWindow* parent)
{
    // The dialog opens where the current image lies, or in the remembered folder if its name has
    // no path. With "/pics/a.png" it starts in "/pics" with "a.png" proposed. Cancelling returns
    // an empty path and keeps the remembered folder.
    wxFileName current(m_imageFilename);
    const wxString folder = current.GetPath().empty() ? m_imagesFolder : current.GetPath();
    const wxString path = ChooseFileToOpen(
        _("Please choose an image."), folder, current.GetFullName(),
        "JPEG files (*.jpg)|*.jp*|PNG files (*.png)|*.png|GIF files (*.gif)|*.gif|BMP files (*.bmp)|*.bmp|All files (*.*)|*.*",
        parent);
    if (!path.empty())
        m_imagesFolder = wxFileName(path).GetPath();
    return path;
}

// Replaces the picture only after the file has been decoded, so each false return leaves the old
// bitmap and file name in place. An extension with no known type (-1) and a file refused by the
// check are turned away before any decoding.
bool wxColourSwatch::LoadBackgroundImage(const wxString& path)
{
    if (path.empty() || !wxFileExists(path))
        return false;
    const int type = GetImageTypeFromExtension(path);
    if (type == -1 || !gaCheckPictureBeforeDecoding(path, this))
        return false;
    wxImage image;
    if (!image.LoadFile(path, static_cast<wxBitmapType>(type)))
    {
        AskUser(wxString::Format(_("Sorry, could not load background image %s."), path), _("Message"), wxOK,
                this);
        return false;
    }
    if (HasFlag(wxCOLOURSWATCH_KEEP_IMAGE_DATA))
    {
        // The picture is already decoded above, so the image passed here only satisfies the call
        // and is not read.
        wxImage ignored;
        m_imageData.LoadFile(path, type, ignored, false);
    }
    m_bitmap = wxBitmap(image);
    m_imageFilename = path;
    Refresh();
    return true;
}

// Rebuilds the bitmap from the kept bytes, without the file. Data that cannot be decoded leaves an
// invalid bitmap, which OnPaint shows as plain background.
bool wxColourSwatch::RestoreBitmapFromImageData()
{
    if (!HasFlag(wxCOLOURSWATCH_KEEP_IMAGE_DATA) || m_imageData.GetImageType() == -1)
        return false;
    wxImage image;
    m_bitmap = m_imageData.Load(image) ? wxBitmap(image) : wxBitmap();
    Refresh();
    return true;
}

bool wxColourSwatch::BuildImageMenu()
{
    if (m_imagesFolder.empty() || !wxDirExists(m_imagesFolder))
        return false;
    wxArrayString names;
    wxDir dir(m_imagesFolder);
    wxString name;
    for (bool more = dir.GetFirst(&name, "*", wxDIR_FILES); more; more = dir.GetNext(&name))
    {
        if (IsMenuImageExtension(name))
            names.Add(name);
    }
    if (names.empty())
        return false;
    // Sorting comes before the identifiers are given out, as a directory lists its files in no
    // dependable order. The old menu is deleted only now, so the early returns above leave it
    // intact.
    names.Sort();
    delete m_imageMenu;
    m_imageMenu = new wxMenu;
    // Index 0 gets 3000 and index 200 gets 3200, the last identifier in the event table's range.
    // That makes 201 entries at most; later names are left out.
    for (size_t i = 0; i < names.size() && i <= 200; ++i)
        m_imageMenu->Append(kFirstImageMenuId + static_cast<int>(i), names[i]);
    return true;
}

void wxColourSwatch::ShowImageMenu()
{
    // The menu opens at the middle of the client area: at (30, 20) in one of 60 by 40.
    if (BuildImageMenu())
        PopupMenu(m_imageMenu, GetClientSize().x / 2, GetClientSize().y / 2);
}

void wxColourSwatch::OnImageMenu(wxCommandEvent& event)
{
    if (!HasFlag(wxCOLOURSWATCH_IMAGE_MENU) || !m_imageMenu)
        return;
    // The identifier leads back to the menu item, whose label is the bare file name; the folder is
    // put in front to make the path.
    if (wxMenuItem* item = m_imageMenu->FindItem(event.GetId()))
        LoadBackgroundImage(m_imagesFolder + "/" + item->GetItemLabelText());
}

void wxColourSwatch::OnPaint(wxPaintEvent&)
{
    // A paint handler must create its wxPaintDC even when it draws nothing, or the window stays
    // marked for repainting. In colour mode the background colour alone is the display.
    wxPaintDC dc(this);
    if (m_mode != MODE_BITMAP)
        return;
    const wxSize size = GetClientSize();
    dc.SetBackground(wxBrush(GetBackgroundColour()));
    dc.Clear();
    // A width or height of zero would keep the loops below from ever advancing.
    if (!m_bitmap.IsOk() || m_bitmap.GetWidth() < 1 || m_bitmap.GetHeight() < 1)
        return;
    // Tiles start at the top left and are clipped at the far edges: a 40 by 30 bitmap in a 100 by
    // 50 area is drawn at x 0, 40, 80 and y 0, 30, six times.
    for (int y = 0; y < size.y; y += m_bitmap.GetHeight())
        for (int x = 0; x < size.x; x += m_bitmap.GetWidth())
            dc.DrawBitmap(m_bitmap, x, y, true);
}

// --- The value validator -----------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxColourSwatchValidator, wxValidator);

wxColourSwatchValidator::wxColourSwatchValidator() = default;

wxColourSwatchValidator::wxColourSwatchValidator(wxColour* colour, wxBitmap* bitmap, wxString* filename)
    : m_colour(colour), m_filename(filename), m_bitmap(bitmap)
{
}

wxColourSwatchValidator::wxColourSwatchValidator(wxColour* colour, wxImageBlock* imageData)
    : m_colour(colour), m_imageData(imageData)
{
}

wxColourSwatchValidator::wxColourSwatchValidator(wxString* hexColour) : m_hexColour(hexColour) {}

// Copies the pointers, not the values behind them. A window keeps a clone of its validator, so the
// variables must outlive the window.
wxColourSwatchValidator::wxColourSwatchValidator(const wxColourSwatchValidator& other)
    : wxValidator(other),
      m_colour(other.m_colour),
      m_filename(other.m_filename),
      m_bitmap(other.m_bitmap),
      m_imageData(other.m_imageData),
      m_hexColour(other.m_hexColour)
{
    Copy(other);
}

// Null if the validator has no variable to serve or sits on another kind of window; validation and
// both transfers then fail.
wxColourSwatch* wxColourSwatchValidator::Swatch() const
{
    if (!m_colour && !m_filename && !m_bitmap && !m_imageData && !m_hexColour)
        return nullptr;
    return wxDynamicCast(GetWindow(), wxColourSwatch);
}

bool wxColourSwatchValidator::Validate(wxWindow*)
{
    return Swatch() != nullptr;
}

bool wxColourSwatchValidator::TransferToWindow()
{
    wxColourSwatch* swatch = Swatch();
    if (!swatch)
        return false;
    if (m_colour && m_colour->IsOk())
        swatch->SetColour(*m_colour);
    // SetBitmap takes name and picture together, so each of these steps passes the swatch's
    // present value for the other half. Image data comes after and, if it decodes, replaces the
    // bitmap set here.
    if (m_bitmap && m_bitmap->IsOk())
        swatch->SetBitmap(swatch->GetBitmapFilename(), *m_bitmap);
    if (m_filename)
        swatch->SetBitmap(*m_filename, swatch->GetBitmap());
    if (m_imageData)
    {
        swatch->GetImageData() = *m_imageData;
        wxImage image;
        if (m_imageData->Load(image))
            swatch->SetBitmap(swatch->GetBitmapFilename(), wxBitmap(image));
    }
    if (m_hexColour && !m_hexColour->empty())
        swatch->SetColour(*m_hexColour);
    swatch->Refresh();
    return true;
}

bool wxColourSwatchValidator::TransferFromWindow()
{
    wxColourSwatch* swatch = Swatch();
    if (!swatch)
        return false;
    if (m_colour)
        *m_colour = swatch->GetColour();
    if (m_bitmap)
        *m_bitmap = swatch->GetBitmap();
    if (m_filename)
        *m_filename = swatch->GetBitmapFilename();
    if (m_imageData)
        *m_imageData = swatch->GetImageData();
    if (m_hexColour)
        *m_hexColour = swatch->GetColourAsHex();
    return true;
}

// --- The mode validator ------------------------------------------------------------

wxIMPLEMENT_DYNAMIC_CLASS(wxColourSwatchTypeValidator, wxValidator);

// wxWidgets offers a window's events to its validator first, which is how this object hears the
// choice change.
wxBEGIN_EVENT_TABLE(wxColourSwatchTypeValidator, wxValidator)
    EVT_CHOICE(wxID_ANY, wxColourSwatchTypeValidator::OnChoice)
wxEND_EVENT_TABLE()

wxColourSwatchTypeValidator::wxColourSwatchTypeValidator(wxString* modeName, wxColourSwatch* swatch)
    : m_modeName(modeName), m_swatch(swatch)
{
    // The order must match the rows of the choice control, because positions are used in both
    // directions; the rows' texts may then differ, for instance when translated.
    m_modeNames.Add("Colour");
    m_modeNames.Add("Bitmap");
}

wxColourSwatchTypeValidator::wxColourSwatchTypeValidator(const wxColourSwatchTypeValidator& other)
    : wxValidator(other), m_modeName(other.m_modeName), m_swatch(other.m_swatch), m_modeNames(other.m_modeNames)
{
    Copy(other);
}

wxChoice* wxColourSwatchTypeValidator::Choice() const
{
    if (!m_modeName || !m_swatch)
        return nullptr;
    return wxDynamicCast(GetWindow(), wxChoice);
}

bool wxColourSwatchTypeValidator::Validate(wxWindow*)
{
    return Choice() != nullptr;
}

bool wxColourSwatchTypeValidator::TransferToWindow()
{
    wxChoice* choice = Choice();
    if (!choice)
        return false;
    // "Bitmap" is found at 1 and selects row 1. A name not in the list, or a position beyond the
    // control's rows, is tried as the row's text instead.
    const int at = m_modeNames.Index(*m_modeName, true);
    if (at == wxNOT_FOUND || at >= static_cast<int>(choice->GetCount()))
        choice->SetStringSelection(*m_modeName);
    else
        choice->SetSelection(at);
    m_swatch->SetMode(wxColourSwatch::ModeFromName(*m_modeName));
    return true;
}

// Uses the choice control without a null check, so callers test Choice() first.
wxString wxColourSwatchTypeValidator::SelectedName() const
{
    wxChoice* choice = Choice();
    const int selection = choice->GetSelection();
    if (selection >= 0 && selection < static_cast<int>(m_modeNames.size()))
        return m_modeNames[selection];
    return choice->GetStringSelection();
}

bool wxColourSwatchTypeValidator::TransferFromWindow()
{
    if (!Choice())
        return false;
    *m_modeName = SelectedName();
    return true;
}

// Switches the swatch at once, while the caller's variable waits for TransferFromWindow. SetMode
// does not repaint, hence the Refresh.
void wxColourSwatchTypeValidator::OnChoice(wxCommandEvent&)
{
    if (!Choice())
        return;
    m_swatch->SetMode(wxColourSwatch::ModeFromName(SelectedName()));
    m_swatch->Refresh();
}
