#include "toolkit/elementimages.h"

#include <wx/dcmemory.h>
#include <wx/module.h>
#include <wx/image.h>
#include <wx/settings.h>

#include <map>

namespace
{

// A window with a title bar and two control rows, in five colours.
const char* const genericElementXpm[] = {
    "24 24 5 1",
    "  c None",
    ". c #000000",
    "+ c #808080",
    "@ c #FFFFFF",
    "# c #0000C0",
    "                        ",
    "                        ",
    " ...................... ",
    " .####################. ",
    " .####################. ",
    " .####################. ",
    " ...................... ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@..........@@@@@@@@+ ",
    " .@@.++++++++.@@@@@@@@+ ",
    " .@@..........@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@..........@@@@@@@@+ ",
    " .@@.++++++++.@@@@@@@@+ ",
    " .@@..........@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .@@@@@@@@@@@@@@@@@@@@+ ",
    " .++++++++++++++++++++. ",
    " ...................... ",
    "                        ",
    "                        ",
};

// Each palette category has its own tile colour.
wxColour CategoryColour(const wxString& category)
{
    static const struct { const wxChar* category; unsigned char r, g, b; } colours[] = {
        { wxT("Sizers"), 0x40, 0x80, 0x40 },     { wxT("Static"), 0x60, 0x60, 0xA0 },
        { wxT("Buttons"), 0x30, 0x60, 0xC0 },    { wxT("Lists"), 0x90, 0x50, 0x20 },
        { wxT("Text"), 0x20, 0x80, 0x90 },       { wxT("Range"), 0xA0, 0x40, 0x70 },
        { wxT("Pickers"), 0x70, 0x70, 0x20 },    { wxT("Custom"), 0x50, 0x50, 0x50 },
        { wxT("Containers"), 0x30, 0x70, 0x70 }, { wxT("Books"), 0x80, 0x30, 0x30 },
        { wxT("Managed Windows"), 0x20, 0x40, 0x90 }, { wxT("Advanced"), 0x60, 0x30, 0x90 },
        { wxT("Toolbar"), 0x50, 0x70, 0x30 },    { wxT("Menubar"), 0x30, 0x50, 0x60 },
        { wxT("Tasks"), 0xB0, 0x70, 0x00 },
    };
    for (const auto& entry : colours)
        if (category == entry.category)
            return wxColour(entry.r, entry.g, entry.b);
    return wxColour(0x60, 0x60, 0x60);
}

// Two or three letters that tell the kind apart on its tile: the capitals
// of the name after the "wx" prefix ("wxStaticBoxSizer" gives "SBS"), else
// the first letters.
wxString KindMark(const wxString& key)
{
    wxString name = key.BeforeFirst(wxT(' '));
    if (name.StartsWith(wxT("wx")))
        name = name.Mid(2);
    wxString mark;
    for (wxUniChar c : name)
        if (wxIsupper(c) && mark.length() < 3)
            mark += c;
    if (mark.length() < 2)
        mark = name.Left(2);
    // The variant in parentheses ("horizontal", "vertical", "multiline")
    // adds its first letter in lower case.
    wxString variant = key.AfterFirst(wxT('(')).Left(1).Lower();
    if (!variant.empty() && mark.length() < 3)
        mark += variant;
    return mark;
}

wxBitmap DrawTile(const wxString& key, const wxString& category)
{
    const int size = wbELEMENT_IMAGE_SIZE;
    wxBitmap bitmap(size, size, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(wxBrush(wxColour(255, 0, 255)));
        dc.Clear();
        wxColour colour = CategoryColour(category);
        dc.SetPen(wxPen(colour.ChangeLightness(60)));
        dc.SetBrush(wxBrush(colour));
        dc.DrawRoundedRectangle(1, 1, size - 2, size - 2, 3);
        wxString mark = KindMark(key);
        wxFont font(wxFontInfo(mark.length() > 2 ? 6 : 8).Bold().Family(wxFONTFAMILY_SWISS));
        dc.SetFont(font);
        dc.SetTextForeground(*wxWHITE);
        wxSize extent = dc.GetTextExtent(mark);
        dc.DrawText(mark, (size - extent.x) / 2, (size - extent.y) / 2);
    }
    // The corners outside the rounded tile are see-through.
    wxImage image = bitmap.ConvertToImage();
    image.SetMaskColour(255, 0, 255);
    return wxBitmap(image);
}

// The images made so far, by image key; the generic one under an empty key.
std::map<wxString, wxBitmap>& ImageCache()
{
    static std::map<wxString, wxBitmap> cache;
    return cache;
}

// Bitmaps must go while the toolkit still runs, not with the static
// objects after it has shut down.
class wbElementImagesModule : public wxModule
{
public:
    bool OnInit() override { return true; }
    void OnExit() override { ImageCache().clear(); }

private:
    wxDECLARE_DYNAMIC_CLASS(wbElementImagesModule);
};

wxIMPLEMENT_DYNAMIC_CLASS(wbElementImagesModule, wxModule);

} // namespace

wxBitmap wbGetGenericElementBitmap()
{
    std::map<wxString, wxBitmap>& cache = ImageCache();
    auto found = cache.find(wxEmptyString);
    if (found != cache.end())
        return found->second;
    wxBitmap bitmap(genericElementXpm);
    cache[wxEmptyString] = bitmap;
    return bitmap;
}

wxBitmap wbGetElementBitmap(const wxString& imageKey, const wxString& category)
{
    std::map<wxString, wxBitmap>& cache = ImageCache();
    auto found = cache.find(imageKey);
    if (found != cache.end())
        return found->second;
    wxBitmap bitmap = DrawTile(imageKey, category);
    cache[imageKey] = bitmap;
    return bitmap;
}
