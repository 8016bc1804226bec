#include "elements/controls/animationctrlproxy.h"

#include <wx/animate.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/xml/xml.h>

#include "base/graphics/pictureclaims.h"
#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/imagecode.h"
#include "codegen/stringliteral.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/pickerctrlproxy.h"
#include "codegen/xrcimport.h"
#include "elements/window/xrctagwriter.h"
#include "model/elementregistry.h"
#include "model/kindnumbers.h"
#include "model/property.h"
#include "model/propertynames.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbAnimationCtrlProxy, wbControlProxy);

namespace
{
const wxChar* const kAnimation = wxT("Animation");
const wxChar* const kInactiveBitmap = wxT("Inactive bitmap");
const wxChar* const kPlayImmediately = wxT("Play immediately");
// The toolkit's own drawing of an animation, which the loader makes under
// this name.
const wxChar* const kGenericClass = wxT("wxGenericAnimationCtrl");
}  // namespace

wbAnimationCtrlProxy::wbAnimationCtrlProxy()
{
    m_name = wxT("wxAnimationCtrl");
}

void wbAnimationCtrlProxy::DefineProperties(wbProxy* parent)
{
    const std::vector<wbStyleFlag> flags = {
        {wxT("wxAC_DEFAULT_STYLE"), wxAC_DEFAULT_STYLE, true, wxT(""), "The default style: wxNO_BORDER."},
        {wxT("wxAC_NO_AUTORESIZE"), wxAC_NO_AUTORESIZE, false, wxT(""),
         "By default, the control will adjust its size to exactly fit to the size of the animation when "
         "SetAnimation is called. If this style flag is given, the control will not change its size."},
    };
    DefineControlProperties(
        this, parent, {wxT("ID_ANIMATIONCTRL"), -1, wxT("wxAnimationCtrl")},
        {{_("The animation filename."), wxVariant(wxString(), kAnimation), wxT("filename")},
         {_("The image to be used when the animation is not playing."), wxVariant(wxString(), kInactiveBitmap),
          wxT("image")},
         {_("Whether to play the animation immediately"), wxVariant(true, kPlayImmediately)}},
        {wbCommonGroup::Appearance, wbCommonGroup::Validator}, flags, 0x1f250000);
    AddEventSourcesProperty();
}

wxWindow* wbAnimationCtrlProxy::MakeLiveWindow(wxWindow* parent, bool designHandlers)
{
    // The file and the image arrive with the properties.
    return new wxAnimationCtrl(parent, GetIdValue(designHandlers), wxAnimation(), GetPositionValue(true),
                               GetSizeValue(true), GetProperties().GetStyleValue(wbSTYLES_WINDOW_STYLE),
                               wxT("animationctrl"));
}

wbPropertyChange wbAnimationCtrlProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const wbPropertyChange answer = PassPropertyChangeToWindowBase(this, property, previous, interactive);
    if (answer != wbCHANGE_GOES_ON)
        return answer;
    const wxString name = property->GetName();
    if (name != kAnimation && name != kInactiveBitmap)
        return wbCHANGE_NOT_HANDLED;
    // What cannot be loaded leaves the control as it was.
    auto* control = wxDynamicCast(m_liveWindow, wxAnimationCtrl);
    const wxString value = property->GetValueAsString();
    if (!control || value.empty())
        return wbCHANGE_APPLIED;
    if (name == kAnimation)
    {
        // The surface always plays what it loads; the file lies where the
        // project's files do.
        const wxString file = ResolveProjectFile(this, wbStringLiteral::GetDisplayString(value));
        if (wxFileName::FileExists(file) &&
            gaCheckPictureBeforeDecoding(file, nullptr, true, gaDecoding::kAnimation) &&
            control->LoadFile(file, wxANIMATION_TYPE_ANY))
            control->Play();
        return wbCHANGE_APPLIED;
    }
    wxBitmap bitmap;
    if (LoadBitmapValue(bitmap, value, wxEmptyString) && bitmap.IsOk())
        control->SetInactiveBitmap(bitmap);
    return wbCHANGE_APPLIED;
}

wxString wbAnimationCtrlProxy::GenerateCreationCode(int flags)
{
    const wxString variable = GetVariableName();
    wxString extra;
    const wxString bitmap = GetPropertyString(kInactiveBitmap);
    if (!bitmap.empty())
        extra += wxT("\twxBitmap ") + variable + wxT("Bitmap(") + GenerateImageExpression(bitmap, wbIMAGE_BITMAPS) +
                 wxT(");\n\t") + variable + wxT("->SetInactiveBitmap(") + variable + wxT("Bitmap);\n");
    const wxString file = GetPropertyString(kAnimation);
    if (!file.empty())
    {
        extra += wxT("\t") + variable + wxT("->LoadFile(") + GenerateStringLiteral(this, file, true) + wxT(");\n");
        if (GetPropertyBool(kPlayImmediately))
            extra += wxT("\t") + variable + wxT("->Play();\n");
    }
    return GenerateCreationWithValues(this, wxT("wxAnimation()"), flags, extra);
}

wxString wbAnimationCtrlProxy::GetXRCClassName(const wbXRCSettings& settings, bool preview, bool& placeholder)
{
    // The loader's handler makes a subclass without creating it: the
    // generic control is written under its own class name.
    if (GetPropertyString(wbPROP_CLASS) == kGenericClass)
    {
        placeholder = false;
        return kGenericClass;
    }
    return wbControlProxy::GetXRCClassName(settings, preview, placeholder);
}

int wbAnimationCtrlProxy::WriteXRCTags(wbXRCExporter& exporter, int& level)
{
    // Whether it plays at once has no tag.
    const wbXRCTagWriter tags(exporter, this, level);
    tags.File(wxT("animation"), kAnimation);
    tags.Image(wxT("inactive-bitmap"), kInactiveBitmap);
    return 0;
}

void wbAnimationCtrlProxy::ReadXRCTags(wbXRCImporter& importer, wbProxy* element, wxXmlNode* node)
{
    // The loader makes the generic control by its own class name: the code
    // makes it and the file names it so again.
    if (node->GetAttribute(wxT("class")) == kGenericClass)
        element->SetPropertyString(wbPROP_CLASS, kGenericClass);
    importer.ReadControlBase(element, node);
    // The loader finds the file beside the resource; the program runs where
    // the project's files are, into whose folder the file is copied.
    if (importer.FindParamNode(node, wxT("animation")))
    {
        const wxString file = importer.GetParamValue(node, wxT("animation"));
        const wxString copied = importer.FileInProject(file, false);
        element->SetPropertyString(kAnimation, copied.empty() ? file : copied);
    }
    // The loader shows the still picture until the program plays.
    element->SetPropertyBool(kPlayImmediately, false);
    importer.ReadBitmapProperty(element, node, wxT("inactive-bitmap"), kInactiveBitmap);
}

void wbAnimationCtrlProxy::DefineEventHandlers(wbEventHandlerInfos& infos)
{
    CreateUpdateUIHandlerInfo(infos);
    AddCommonEventHandlers(infos);
}

void wbAnimationCtrlProxy::GetImagePropertyNames(wxArrayString& values, int flags)
{
    // The still image is one of the class's bitmaps: its creation code asks
    // the bitmap function for it.
    wbControlProxy::GetImagePropertyNames(values, flags);
    if (flags & wbIMAGE_BITMAPS)
        AddUniqueString(values, GetPropertyString(kInactiveBitmap));
}

wxString wbAnimationCtrlProxy::GetMainPropertyName()
{
    return kAnimation;
}

wxArrayString wbAnimationCtrlProxy::GetCustomConstructorTemplate()
{
    return MakeConstructorSignatures(
        wxT("%CLASS%(wxWindow* parent, wxWindowID id, const wxAnimation& animation, const wxPoint& pos = "
            "wxDefaultPosition, const wxSize& size = wxDefaultSize, long style = wxAC_DEFAULT_STYLE):%BASECLASS%("
            "parent, id, animation, pos, size, style)"));
}

std::vector<wbElementKind> wbAnimationCtrlProxy::GetCatalogueKinds()
{
    return {
        wbElementKind(wbKIND_ANIMATION_CTRL, "Static", 70, "wxAnimationCtrl")
            .MenuPlace(wbELEMENT_SUBMENU_STATIC, 70)
            .MenuHelp(wxTRANSLATE("Adds a wxAnimationCtrl."))
            .ReadsXRC("wxAnimationCtrl|wxGenericAnimationCtrl", &ReadXRCTags)
            .Template("%PARENT%, %IDENTIFIER%, wxAnimation(), %POSITION%, %SIZE%, %STYLE%")
            .Description(wxTRANSLATE("Displays simple animations, in particular animated GIFs.")),
    };
}
