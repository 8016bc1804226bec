// A small control showing a colour or a tiled image; a click changes it
// through the colour dialog, a file dialog or a menu of a folder's images,
// then sends wxEVT_COMMAND_COLOUR_SWATCH_CHANGED. Validators move its
// values to and from the caller's variables and tie a Colour/Bitmap choice
// to its mode.
#pragma once

#include <wx/arrstr.h>
#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/control.h>
#include <wx/event.h>
#include <wx/validate.h>

#include "base/graphics/imageblock.h"

class wxChoice;
class wxColourData;
class wxMenu;

// In image mode a click shows the menu of the images folder.
#define wxCOLOURSWATCH_IMAGE_MENU 0x0100
// Loading an image file also keeps its bytes in the image data.
#define wxCOLOURSWATCH_KEEP_IMAGE_DATA 0x1000

class wxColourSwatchEvent : public wxCommandEvent
{
public:
    wxColourSwatchEvent(wxEventType type = wxEVT_NULL, int id = 0) : wxCommandEvent(type, id) {}
    wxEvent* Clone() const override { return new wxColourSwatchEvent(*this); }

private:
    wxDECLARE_DYNAMIC_CLASS_NO_ASSIGN(wxColourSwatchEvent);
};

wxDECLARE_EVENT(wxEVT_COMMAND_COLOUR_SWATCH_CHANGED, wxColourSwatchEvent);

class wxColourSwatch : public wxControl
{
public:
    enum
    {
        MODE_COLOUR = 1,
        MODE_BITMAP = 2
    };
    // The first identifier of the images menu's items.
    static const int kFirstImageMenuId = 3000;

    wxColourSwatch(wxWindow* parent, wxWindowID id, const wxPoint& pos = wxDefaultPosition,
                   const wxSize& size = wxDefaultSize, long style = 0,
                   const wxValidator& validator = wxDefaultValidator);
    ~wxColourSwatch() override;

    void SetColour(const wxColour& colour);
    // Six hexadecimal digits; a text that is no colour changes nothing.
    void SetColour(const wxString& hex);
    const wxColour& GetColour() const { return m_colour; }
    wxString GetColourAsHex() const;

    void SetBitmap(const wxString& filename, const wxBitmap& bitmap);
    const wxBitmap& GetBitmap() const { return m_bitmap; }
    const wxString& GetBitmapFilename() const { return m_imageFilename; }

    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }
    static int ModeFromName(const wxString& name);
    static wxString NameFromMode(int mode);

    const wxString& GetImagesFolder() const { return m_imagesFolder; }
    wxMenu* GetImageMenu() const { return m_imageMenu; }
    wxImageBlock& GetImageData() { return m_imageData; }

    virtual void ShowImageMenu();
    virtual bool LoadBackgroundImage(const wxString& path);
    virtual bool RestoreBitmapFromImageData();
    virtual wxString ChooseImageFile(wxWindow* parent);


    // What a left press does.
    void Click();

    // The images menu as it would pop up (made and kept, not shown): the
    // image files of the folder, sorted, from kFirstImageMenuId upwards.
    bool BuildImageMenu();

protected:
    wxSize DoGetBestSize() const override;

private:
    void OnMouse(wxMouseEvent& event);
    void OnPaint(wxPaintEvent& event);
    void OnImageMenu(wxCommandEvent& event);
    wxWindow* DialogParent() const;

    int m_mode = MODE_COLOUR;
    wxBitmap m_bitmap;
    wxString m_imageFilename;
    wxColour m_colour;
    wxString m_imagesFolder;
    wxMenu* m_imageMenu = nullptr;
    wxImageBlock m_imageData;

    wxDECLARE_CLASS(wxColourSwatch);
    wxDECLARE_EVENT_TABLE();
};

class wxColourSwatchValidator : public wxValidator
{
public:
    wxColourSwatchValidator();
    wxColourSwatchValidator(wxColour* colour, wxBitmap* bitmap, wxString* filename);
    wxColourSwatchValidator(wxColour* colour, wxImageBlock* imageData);
    explicit wxColourSwatchValidator(wxString* hexColour);
    wxColourSwatchValidator(const wxColourSwatchValidator& other);

    wxObject* Clone() const override { return new wxColourSwatchValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    wxColourSwatch* Swatch() const;

    wxColour* m_colour = nullptr;
    wxString* m_filename = nullptr;
    wxBitmap* m_bitmap = nullptr;
    wxImageBlock* m_imageData = nullptr;
    wxString* m_hexColour = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wxColourSwatchValidator);
};

class wxColourSwatchTypeValidator : public wxValidator
{
public:
    wxColourSwatchTypeValidator(wxString* modeName = nullptr, wxColourSwatch* swatch = nullptr);
    wxColourSwatchTypeValidator(const wxColourSwatchTypeValidator& other);

    wxObject* Clone() const override { return new wxColourSwatchTypeValidator(*this); }
    bool Validate(wxWindow* parent) override;
    bool TransferToWindow() override;
    bool TransferFromWindow() override;

private:
    wxChoice* Choice() const;
    wxString SelectedName() const;
    void OnChoice(wxCommandEvent& event);

    wxString* m_modeName;
    wxColourSwatch* m_swatch;
    wxArrayString m_modeNames;

    wxDECLARE_DYNAMIC_CLASS(wxColourSwatchTypeValidator);
    wxDECLARE_EVENT_TABLE();
};
