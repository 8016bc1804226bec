/*
 * Models a wxStaticBitmap for the designer, with the picture held as a text value in one property.
 * The live control starts with a placeholder; OnPropertyChanged swaps in the real picture when it
 * loads and returns to the placeholder when it does not. A picture chosen interactively also sets
 * the element's size through TakePictureSize, which calls back into OnPropertyChanged for the
 * width and the height. Code generation and XRC work from the stored value, not from the live
 * bitmap.
 */
#include "elements/controls/staticbitmapproxy.h"

#include <wx/intl.h>
#include <wx/statbmp.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "codegen/xrcimport.h"
#include "elements/controls/bitmapbuttonproxy.h"
#include "elements/controls/controlhelpers.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/genflags.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbStaticBitmapProxy, wbControlProxy);

wbStaticBitmapProxy::wbStaticBitmapProxy()
{
    m_name = wxT("wxStaticBitmap");
}

void wbStaticBitmapProxy::DefineProperties(wbProxy* parent)
{
    // The picture starts as an empty text, which the rest of the class takes as "none": a
    // placeholder on the design surface and wxNullBitmap in the generated code. There are no
    // styles of its own to offer, so the list of flags is empty.
    DefineControlProperties(this, parent, {wxT("wxID_STATIC"), wxID_STATIC, wxT("wxStaticBitmap"), wxT("wxStaticBitmap")},
                            {{_("The image file"), wxVariant(wxString(), wbPROP_BITMAP), wxT("image")}},
                            {wbCommonGroup::Validator, wbCommonGroup::Appearance}, {}, 0x1f250000);
}

wxWindow* wbStaticBitmapProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The placeholder first: applying the properties afterwards puts the
    // designed picture in when it loads.
    const long style = GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE);
    return new wxStaticBitmap(parent, GetIdValue(designHandlers), wbBitmapButtonProxy::GetPlaceholderBitmap(),
                              GetPositionValue(true), GetSizeValue(true), style, wxT("staticBitmap"));
}

void wbStaticBitmapProxy::TakePictureSize(const wxSize& pixels)
{
    // The picture is measured in pixels, while the design stores its sizes in its own units, so
    // both sides are converted before they are stored.
    const std::pair<const wxChar*, int> sides[] = {{wbPROP_WIDTH, ConvertDialogUnitsX(pixels.x, false)},
                                                   {wbPROP_HEIGHT, ConvertDialogUnitsY(pixels.y, false)}};
    for (const auto& side : sides)
    {
        // An element without this property is passed over, and the other side is still set.
        wbProperty* property = GetProperties().FindProperty(side.first);
        if (!property)
            continue;
        // The old value has to be read before the next line overwrites it, because the change
        // handler is given it as the previous value.
        const wxVariant previous = property->GetVariant();
        SetPropertyLong(side.first, side.second);
        // As a stored value is applied: it resizes the live control.
        OnPropertyChanged(property, previous, false);
    }
}

wbPropertyChange wbStaticBitmapProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    // Width and height changes, including those sent by TakePictureSize, are offered to the shared
    // window handling here, before the picture is considered.
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    // This test also ends the calls made by TakePictureSize: they carry a size property and are
    // not interactive, so they cannot reach the picture code and start another round.
    if (property->GetName() != wbPROP_BITMAP)
        return wbCHANGE_NOT_HANDLED;
    // Without a live control the new picture is only kept.
    auto* picture = wxDynamicCast(m_liveWindow, wxStaticBitmap);
    if (!picture)
        return wbCHANGE_APPLIED;
    const wxString value = property->GetValueAsString();
    wxBitmap bitmap;
    // An empty value is caught before a load is tried, and a load that reports success must still
    // yield a valid bitmap. All three failures lead to the placeholder, and the change counts as
    // applied because the property keeps its value.
    if (value.empty() || !LoadBitmapValue(bitmap, value, wxEmptyString) || !bitmap.IsOk())
    {
        // The stored size stays: the user chose it, or the last picture gave it.
        picture->SetBitmap(wbBitmapButtonProxy::GetPlaceholderBitmap());
        return wbCHANGE_APPLIED;
    }
    picture->SetBitmap(bitmap);
    // Only a picture the user picks sizes the control; a reloaded design
    // keeps the size it stored.
    if (interactive)
        TakePictureSize(bitmap.GetSize());
    // Repaints once the new picture, and for an interactive choice the new size, are in place.
    picture->Refresh();
    return wbCHANGE_APPLIED;
}

wxString wbStaticBitmapProxy::GenerateCreationCode(int flags)
{
    const wxString parent = GetParentWindowCode();
    const wxString variable = GetVariableName();
    const wxString value = GetPropertyString(wbPROP_BITMAP);
    // Worked out once and used in two places: as the size of the control and, for some stock art,
    // as the size asked of the art provider.
    const wxString size = wbGenerateSizeCode(this, parent);
    // Stock art of no size of its own is asked at the bitmap's size, as the
    // loader asks it.
    wxString artId, artClient;
    wxSize artSize;
    // Despite its name, this is true for art whose value gives no size, which shows as -1 by -1.
    // The size is compared only after the value has parsed as art, so a file name never gets that
    // far.
    const bool sizedArt = ParseArtProviderSpec(value, artId, artClient, &artSize) && artSize == wxSize(-1, -1);
    // There are three cases: no picture gives wxNullBitmap, art without a size is requested at the
    // control's size, and other values, including art that names its own size such as 16 by 16, go
    // through the general image code.
    const wxString picture = value.empty() ? wxString(wxT("wxNullBitmap"))
                             : sizedArt    ? wbStockArtCode(value, wxT("GetBitmap"), size)
                                           : GenerateImageExpression(value, 1);
    // The picture takes the third place, between identifier and position, as the wxStaticBitmap
    // constructor expects.
    const wxString arguments = parent + wxT(", ") + wbIdentifierArgument(GetPropertyString(wbPROP_ID_NAME), flags) +
                               wxT(", ") + picture + wxT(", ") + wbGeneratePositionCode(this, parent) + wxT(", ") +
                               size + wxT(", ") + GenerateStyleCode(this);
    wxString code = GenerateCreationStatement(variable, GetPropertyString(wbPROP_CLASS), arguments, nullptr, true);
    code += GenerateCommonSettingsCode(variable, flags);
    return code;
}

void wbStaticBitmapProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    // The control adds no event of its own, so only the shared ones are registered.
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbStaticBitmapProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // The base class adds its images whatever the flags say about bitmaps; the test below guards
    // this control's picture alone.
    wbControlProxy::GetImagePropertyNames(values, flags);
    if (!(flags & wbIMAGE_BITMAPS))
        return;
    // What goes into the list is the property's value, which names the picture, and not the name
    // of the property.
    AddUniqueString(values, GetPropertyString(wbPROP_BITMAP));
}

wxString wbStaticBitmapProxy::GetDescription()
{
    wxString text = wxT("This wxStaticBitmap");
    AppendIdAndSizeDescription(this, text, wxT("."));
    const wxString image = GetPropertyString(wbPROP_BITMAP);
    if (image.empty())
        text += wxT(" There is no image assigned to this control.");
    else
        text += wxT(" The image used for this control is ") + image + wxT(".");
    // Escaping comes last so that it also covers the image value, which may be a path holding a
    // character such as &.
    EscapeMarkup(text, true);
    return text;
}

wxArrayString wbStaticBitmapProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxBitmap& label, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = 0):%BASECLASS%(parent, id, label, "
            "pos, size, style)"));
}

int wbStaticBitmapProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // The tag name must stay the same as the one ReadXRCTags looks for, or an exported picture
    // would not come back on import.
    wbXRCTagWriter(exporter, this, level).Image(wxT("bitmap"), wbPROP_BITMAP);
    return 0;
}

std::vector<wbElementKind> wbStaticBitmapProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_STATIC_BITMAP, "Static", 20, "wxStaticBitmap")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 20)
            .MenuHelp(wxTRANSLATE("Adds a wxStaticBitmap."))
            .ReadsXRC("wxStaticBitmap", &ReadXRCTags)
            .Accelerator("Ctrl+Alt+Q")
            .Template("%PARENT%, %IDENTIFIER%, %Bitmap%, %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays a small bitmap.")),
    };
}

void wbStaticBitmapProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The common control settings are read first, then the one tag that belongs to this class.
    importer.ReadControlBase(element, node);
    importer.ReadBitmapProperty(element, node, wxT("bitmap"), wbPROP_BITMAP);
}
