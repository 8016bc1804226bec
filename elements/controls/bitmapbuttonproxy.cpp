/*
 * Carries a picture button through the designer: its properties, its live window on the design
 * surface, the C++ code generated for it and its XRC tags. One table row per picture state joins a
 * property name to a live setter and to pieces of generated code. Property changes, code
 * generation and the list of images walk that table, while the property definitions and the XRC
 * reader and writer spell out the same names, so a new state must be added in all of these places.
 * The live button starts with a drawn placeholder, and OnPropertyChanged then puts the chosen
 * pictures on it. A button whose kept XRC tags mark it as a close button takes a creation branch
 * of its own.
 */
#include "elements/controls/bitmapbuttonproxy.h"

#include <wx/bmpbuttn.h>
#include <wx/image.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/keptxrccode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/propertynames.h"

// The run-time class information names wbControlProxy as the base although the C++ base is
// wbButtonProxy, so a wxDynamicCast to wbButtonProxy gives null for these elements.
wxIMPLEMENT_DYNAMIC_CLASS(wbBitmapButtonProxy, wbControlProxy);

namespace
{
// Whether the button's resource object made it a close button ("close"
// given 1 for this platform), which the design keeps as a tag it has no
// property for.
bool IsKeptCloseButton(wbProxy* element)
{
    // The parsed tags stay in a local because the loop walks nodes under their root. When there is
    // nothing to parse, the walk starts at null and the answer is false.
    const auto kept = wbParseKeptXRCTags(element, wbPROP_KEPT_XRC_TAGS);
    // The first "close" element decides and later ones are not looked at. The comparison is exact,
    // so any content other than "1" means an ordinary button.
    for (const wxXmlNode* node = kept ? kept->GetRoot()->GetChildren() : nullptr; node; node = node->GetNext())
        if (node->GetType() == wxXML_ELEMENT_NODE && node->GetName() == wxT("close"))
            return node->GetNodeContent() == wxT("1");
    return false;
}

// These wrappers give the toolkit's setters one plain signature, so that the table below can hold
// them as function pointers.
void SetLabelPicture(wxBitmapButton* button, const wxBitmap& bitmap) { button->SetBitmapLabel(bitmap); }
void SetSelectedPicture(wxBitmapButton* button, const wxBitmap& bitmap) { button->SetBitmapPressed(bitmap); }
void SetFocusPicture(wxBitmapButton* button, const wxBitmap& bitmap) { button->SetBitmapFocus(bitmap); }
void SetDisabledPicture(wxBitmapButton* button, const wxBitmap& bitmap) { button->SetBitmapDisabled(bitmap); }
void SetHoverPicture(wxBitmapButton* button, const wxBitmap& bitmap) { button->SetBitmapCurrent(bitmap); }

// One picture state: how it is found by property name, shown on the live button and written into
// generated code.
struct Picture
{
    // Compared as a whole string with the name of a changed property, so it must be spelled
    // exactly as in DefineProperties.
    const wxChar* property;
    // Called only with a live button that exists; OnPropertyChanged checks that first.
    void (*apply)(wxBitmapButton*, const wxBitmap&);
    // Added to the button's variable to name the local bitmap in generated code: m_ok with
    // BitmapSel becomes m_okBitmapSel.
    const wxChar* suffix;       // empty: the picture of the constructor
    // Holds the arrow and the opening bracket; the generator puts the variable before it and the
    // bitmap's name and closing bracket after it.
    const wxChar* codeSetter;
};

// The order of the rows is the order of the generated setter calls and of the images listed by
// GetImagePropertyNames.
const Picture kPictures[] = {
    {wbPROP_BITMAP, SetLabelPicture, wxT(""), wxT("")},
    {wxT("Bitmap (selected)"), SetSelectedPicture, wxT("BitmapSel"), wxT("->SetBitmapSelected(")},
    {wxT("Bitmap (focused)"), SetFocusPicture, wxT("BitmapFocus"), wxT("->SetBitmapFocus(")},
    {wxT("Bitmap (disabled)"), SetDisabledPicture, wxT("BitmapDisabled"), wxT("->SetBitmapDisabled(")},
    {wxT("Bitmap (hover)"), SetHoverPicture, wxT("BitmapHover"), wxT("->SetBitmapHover(")},
};

// The expression of a picture in generated code: the null bitmap for an
// empty value, else the owning class's bitmap lookup.
wxString PictureExpression(wbProxy* element, const wxString& value)
{
    // The constructor takes the bitmap by position, so an empty value still has to produce an
    // argument.
    if (value.empty())
        return wxT("wxNullBitmap");
    return element->GenerateImageExpression(value, 1);
}
}  // namespace

wbBitmapButtonProxy::wbBitmapButtonProxy()
{
    m_name = wxT("wxBitmapButton");
}

// The width is three squares of 7 with two gaps of 1, 3 * 7 + 2 = 23; the height is one square
// with 3 clear rows above and below, 3 + 7 + 3 = 13.
wxBitmap wbBitmapButtonProxy::GetPlaceholderBitmap()
{
    // Three black-framed squares in teal, red and yellow, lit at the top and
    // the left, on a transparent ground.
    const int width = 23, height = 13, side = 7, top = 3;
    wxImage image(width, height, true);
    // The alpha channel must exist before SetAlpha may be used. It starts out opaque, which is why
    // the loop then clears every pixel.
    image.InitAlpha();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetAlpha(x, y, wxIMAGE_ALPHA_TRANSPARENT);
    const unsigned char fills[3][3] = {{0, 128, 128}, {255, 0, 0}, {255, 255, 0}};
    for (int square = 0; square < 3; ++square)
    {
        // The left edges fall at 0, 8 and 16, so the last square ends at column 22, the last one
        // of the image.
        const int left = square * (side + 1);
        for (int y = top; y < top + side; ++y)
        {
            for (int x = left; x < left + side; ++x)
            {
                // The outermost ring of the square is its frame. Inside it, the first row and
                // column are lit, which leaves 4 by 4 pixels of the 7 by 7 for the fill colour.
                const bool frame = x == left || x == left + side - 1 || y == top || y == top + side - 1;
                const bool light = !frame && (x == left + 1 || y == top + 1);
                if (frame)
                    image.SetRGB(x, y, 0, 0, 0);
                else if (light)
                    image.SetRGB(x, y, 255, 255, 255);
                else
                    image.SetRGB(x, y, fills[square][0], fills[square][1], fills[square][2]);
                // Only pixels of a square become opaque again; the gaps and the rows above and
                // below stay transparent.
                image.SetAlpha(x, y, wxIMAGE_ALPHA_OPAQUE);
            }
        }
    }
    return wxBitmap(image);
}

std::vector<wbStyleFlag> wbBitmapButtonProxy::GetBitmapStyleFlags()
{
    // Unlike a text button's, the alignments exclude nothing: left and
    // right (or top and bottom) may both be set.
    return {
        {wxT("wxBU_AUTODRAW"), wxBU_AUTODRAW, true, wxT(""),
         "If this is specified, the button will be drawn automatically using the label bitmap only, "
         "providing a 3D-look border. If this style is not specified, the button will be drawn without "
         "borders and using all provided bitmaps. WIN32 only."},
        {wxT("wxBU_LEFT"), wxBU_LEFT, false, wxT(""), "Left-justifies the bitmap label. WIN32 only."},
        {wxT("wxBU_RIGHT"), wxBU_RIGHT, false, wxT(""), "Right-justifies the bitmap label. WIN32 only."},
        {wxT("wxBU_TOP"), wxBU_TOP, false, wxT(""), "Aligns the bitmap label to the top of the button. WIN32 only."},
        {wxT("wxBU_BOTTOM"), wxBU_BOTTOM, false, wxT(""),
         "Aligns the bitmap label to the bottom of the button. WIN32 only."},
        {wxT("wxNO_BORDER"), wxNO_BORDER, false, wxT(""), "Creates a flat button, on Windows and GTK+."},
    };
}

// The picture properties all start empty. Their names tie this list to kPictures, WriteXRCTags and
// ReadXRCTags, so renaming one here alone would cut it off from the others.
void wbBitmapButtonProxy::DefineProperties(wbProxy* parent)
{
    const wxString image = wxT("image");
    DefineControlProperties(
        this, parent, {wxT("ID_BITMAPBUTTON"), -1, wxT("wxBitmapButton")},
        {{_("The image file for the normal state."), wxVariant(wxString(), wbPROP_BITMAP), image},
         {_("The image file for the selected state."), wxVariant(wxString(), wxT("Bitmap (selected)")), image},
         {_("The image file for the focused state."), wxVariant(wxString(), wxT("Bitmap (focused)")), image},
         {_("The image file for the disabled state."), wxVariant(wxString(), wxT("Bitmap (disabled)")), image},
         {_("The image file for the hover state. This is new to wxWidgets 2.8.0."),
          wxVariant(wxString(), wxT("Bitmap (hover)")), image},
         {_("Make this button the default."), wxVariant(false, wbPROP_DEFAULT)}},
        {wbCommonGroup::Validator, wbCommonGroup::Appearance}, GetBitmapStyleFlags(), 0x50000);
}

// The button is made with the placeholder even if a picture is already set, since the pictures are
// applied by OnPropertyChanged.
wxWindow* wbBitmapButtonProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    auto* button = new wxBitmapButton(parent, GetIdValue(designHandlers), GetPlaceholderBitmap(),
                                      GetPositionValue(true), GetSizeValue(true), style, wxDefaultValidator,
                                      wxT("button"));
    // On the design surface the property is left without effect on the live button; only a window
    // made without design handlers becomes the default.
    if (!designHandlers && GetPropertyBool(wbPROP_DEFAULT))
        button->SetDefault();
    return button;
}

void wbBitmapButtonProxy::PlaceLiveWindow()
{
    // Also inside a standard button row the button keeps the design
    // surface's identifier and is placed by this element.
    AddLiveWindowToSizer();
}

wbPropertyChange wbBitmapButtonProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // The base handles the properties common to windows first, and any answer other than
    // wbCHANGE_GOES_ON is final.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    for (const Picture& picture : kPictures)
    {
        if (name != picture.property)
            continue;
        // Without a live button the new picture is simply kept: it shows
        // when the button is next made, and the edit is an ordinary one.
        auto* button = wxDynamicCast(m_liveWindow, wxBitmapButton);
        if (!button)
            return wbCHANGE_APPLIED;
        const wxString value = property->GetValueAsString();
        wxBitmap bitmap;
        // An empty value is never passed to the loader, and a load that succeeds must still leave
        // a valid bitmap. Failing any of the three tests leads to the placeholder.
        if (!value.empty() && LoadBitmapValue(bitmap, value, wxEmptyString) && bitmap.IsOk())
        {
            picture.apply(button, bitmap);
            button->Refresh(true);
        }
        else
        {
            // Clearing a picture therefore does not leave the old one on the button: emptying
            // "Bitmap (hover)" gives the hover state the placeholder.
            picture.apply(button, GetPlaceholderBitmap());
        }
        return wbCHANGE_APPLIED;
    }
    // The name matched no row of the table, so the caller learns that nothing was done here.
    return wbCHANGE_NOT_HANDLED;
}

// Builds the statements in the order they must run: creation first, then the pictures of the other
// states, the default mark and the common settings, which all use the created variable.
wxString wbBitmapButtonProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString idName = GetPropertyString(wbPROP_ID_NAME);
    const wxString id = wbIdentifierArgument(idName, flags);
    wxString code;
    if (IsKeptCloseButton(this))
    {
        // A resource's close button is the toolkit's own, made with its
        // picture and border whatever else the object says, as the loader
        // makes it.
        const wxString className = wbCodeClassForSubclass(this, GetPropertyString(wbPROP_CLASS));
        // A variable that differs from the member's name is a local and needs its type in front.
        // For a local item3 of class wxBitmapButton this gives "wxBitmapButton* item3 = new
        // wxBitmapButton;" and then the CreateCloseButton call. The default constructor is needed
        // because that call does the actual creation.
        code = wxT("\t") +
               (variable != GetPropertyString(wbPROP_MEMBER_VARIABLE_NAME) ? className + wxT("* ") : wxString()) +
               variable + wxT(" = new ") + className + wxT(";\n\t") + variable + wxT("->CreateCloseButton(") +
               parent + wxT(", ") + id + wxT(");\n");
    }
    else
    {
        // The arguments follow the constructor's order: parent, identifier, bitmap, position,
        // size, style. The validator comes after these and is left to its default.
        const wxString arguments = parent + wxT(", ") + id + wxT(", ") +
                                   PictureExpression(this, GetPropertyString(wbPROP_BITMAP)) + wxT(", ") +
                                   wbGeneratePositionCode(this, parent) + wxT(", ") +
                                   wbGenerateSizeCode(this, parent) + wxT(", ") + GenerateStyleCode(this);
        code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    }
    // This runs for a close button too, so pictures set for its other states are still generated.
    for (const Picture& picture : kPictures)
    {
        const wxString value = GetPropertyString(picture.property);
        // The empty suffix marks the normal picture, which the ordinary constructor has already
        // received; an empty value needs no call, as the toolkit has its own fallback for that
        // state.
        if (*picture.suffix == 0 || value.empty())
            continue;
        const wxString picVariable = variable + picture.suffix;
        // For m_ok with a selected picture this writes "wxBitmap m_okBitmapSel(...);" followed by
        // "m_ok->SetBitmapSelected(m_okBitmapSel);".
        code += wxT("\twxBitmap ") + picVariable + wxT("(") + PictureExpression(this, value) + wxT(");\n");
        code += wxT("\t") + variable + picture.codeSetter + picVariable + wxT(");\n");
    }
    if (GetPropertyBool(wbPROP_DEFAULT))
        code += wxT("\t") + variable + wxT("->SetDefault();\n");
    // Inside a standard button row too the button is added as any item.
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

// Collects the values of the picture properties, not the names of the properties. It calls
// wbControlProxy directly and so passes over wbButtonProxy.
void wbBitmapButtonProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    wbControlProxy::GetImagePropertyNames(values, flags);
    // The flag limits only this class's pictures; whatever the base added stays in the list.
    if (!(flags & wbIMAGE_BITMAPS))
        return;
    for (const Picture& picture : kPictures)
    {
        if (!HasProperty(picture.property))
            continue;
        const wxString value = GetPropertyString(picture.property);
        // The search is case-sensitive and covers the base's entries too, so a picture shared by
        // two states is listed once.
        if (!value.empty() && values.Index(value, true) == wxNOT_FOUND)
            values.Add(value);
    }
}

// Opposite alignments may both be set, so the order of the tests decides: right wins over left,
// and top over bottom. Left, right and bottom together read " and the label will be right-aligned
// and bottom-aligned."
void wbBitmapButtonProxy::AppendAlignmentDescription(wxString& text, bool withVertical)
{
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    text += wxT(" and the label will be");
    if (style & wxBU_RIGHT)
        text += wxT(" right-aligned");
    else if (style & wxBU_LEFT)
        text += wxT(" left-aligned");
    else
        text += wxT(" centred");
    // With neither vertical flag set nothing is added, whereas the horizontal part falls back to "
    // centred".
    if (withVertical)
    {
        if (style & wxBU_TOP)
            text += wxT(" and top-aligned");
        else if (style & wxBU_BOTTOM)
            text += wxT(" and bottom-aligned");
    }
    text += wxT(".");
    if (style & wxBU_AUTODRAW)
        text += wxT(" The 3D look will be drawn automatically.");
}

// The sentence is put together from pieces that bring their own leading space, so their order
// matters.
wxString wbBitmapButtonProxy::GetDescription()
{
    wxString text = wxT("This bitmap button");
    AppendIdAndSizeDescription(this, text, wxT(","));
    AppendAlignmentDescription(text, true);
    const wxString image = GetPropertyString(wbPROP_BITMAP);
    if (image.empty())
        text += wxT(" There is no image assigned to this button.");
    else
        text += wxT(" The image used for this button is ") + image + wxT(".");
    // Escaping comes last so that it also covers the image name, which may hold characters special
    // to markup.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbBitmapButtonProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxBitmap& bitmap, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxBU_AUTODRAW, const wxValidator& "
            "validator = wxDefaultValidator):%BASECLASS%(parent, id, bitmap, pos, size, style, validator)"));
}

// Each tag and property pair must match its counterpart in ReadXRCTags, or a picture would be lost
// between writing and reading.
int wbBitmapButtonProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    const wbXRCTagWriter tags(exporter, this, level);
    tags.Image(wxT("bitmap"), wbPROP_BITMAP);
    tags.Image(wxT("selected"), wxT("Bitmap (selected)"));
    tags.Image(wxT("focus"), wxT("Bitmap (focused)"));
    tags.Image(wxT("disabled"), wxT("Bitmap (disabled)"));
    tags.Image(wxT("hover"), wxT("Bitmap (hover)"));
    // Written only when set; the reader leaves the property alone when the tag is absent.
    if (GetPropertyBool(wbPROP_DEFAULT))
        exporter.WriteIntTag(wxT("default"), 1, level);
    return 0;
}

// The registration links the XRC class name to ReadXRCTags, and the template lists its arguments
// in the order GenerateCreationCode writes them.
std::vector<wbElementKind> wbBitmapButtonProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_BITMAP_BUTTON, "Buttons", 20, "wxBitmapButton")
            .MenuPlace(wbELEMENT_SUBMENU_BUTTONS, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxBitmapButton."))
            .ReadsXRC("wxBitmapButton", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+P")
            .Template("%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays a bitmap, and can be pushed.")),
    };
}

// Being static, it works on the element passed in. The settings common to controls are read first,
// then the five pictures.
void wbBitmapButtonProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    importer.ReadControlBase(element, node);
    importer.ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
    importer.ReadBitmapProperty(element, node, wxT("selected"), wxT("Bitmap (selected)"));
    importer.ReadBitmapProperty(element, node, wxT("focus"), wxT("Bitmap (focused)"));
    importer.ReadBitmapProperty(element, node, wxT("disabled"), wxT("Bitmap (disabled)"));
    importer.ReadBitmapProperty(element, node, wxT("hover"), wxT("Bitmap (hover)"));
    // The presence test keeps a missing tag from overwriting the element's present value with
    // false.
    if (importer.FindParamNode(node, wxT("default")))
        element->SetPropertyBool(wbPROP_DEFAULT, importer.GetBool(node, wxT("default")));
}
