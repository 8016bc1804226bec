// How an element sits in its parent sizer: the sizer flags as bits, as code
// and as a sentence for the description pane, the window style bits, and the
// spacing conversion of sizers that are not pixel-compatible.
#include "model/proxy.h"

#include "model/propertynames.h"
#include "model/sizerflags.h"

namespace
{
// Gathers what the flag number, the flag code and the description are computed from, so that all
// three start from the same reading of the element. Bits and names are both taken for the same
// target version, which keeps the number and the code in step.
wbSizerItemSettings SizerItemSettings(wbProxy* element, const wxString& targetVersion)
{
    wbSizerItemSettings settings;
    wbProxy* parent = element->GetParent();
    settings.m_hasParent = parent != nullptr;
    // Without a parent both switches stay false, and the alignment strings read below then have no
    // effect on the flags or the code.
    settings.m_parentAlignsHorizontally = parent && parent->CanAlignChildren(wbALIGN_HORIZONTALLY);
    settings.m_parentAlignsVertically = parent && parent->CanAlignChildren(wbALIGN_VERTICALLY);
    settings.m_alignH = element->GetPropertyString(wxT("AlignH"));
    settings.m_alignV = element->GetPropertyString(wxT("AlignV"));
    const wbProperties& properties = element->GetConstProperties();
    settings.m_borderBits = properties.GetStyleValueForVersion(wxT("border-style"), targetVersion);
    settings.m_flagBits = properties.GetStyleValueForVersion(wxT("sizer-flag"), targetVersion);
    settings.m_borderNames = properties.GetStyleString(wxT("border-style"), targetVersion);
    settings.m_flagNames = properties.GetStyleString(wxT("sizer-flag"), targetVersion);
    settings.m_targetVersion = targetVersion;
    settings.m_adjustMinSize = element->GetPropertyBool(wxT("wxADJUST_MINSIZE"));
    return settings;
}
}  // namespace

wxSize wbProxy::ConvertSpacingSize(const wxSize& size, bool toPixels)
{
    // With pixel compatibility the size goes back unchanged whichever direction is asked for; only
    // otherwise does toPixels matter.
    if (UsesSizerPixelCompatibility())
        return size;
    return ConvertDialogUnitsSize(size, toPixels);
}

int wbProxy::ConvertSpacingX(int value, bool toPixels)
{
    if (UsesSizerPixelCompatibility())
        return value;
    return ConvertDialogUnitsX(value, toPixels);
}

int wbProxy::ConvertSpacingY(int value, bool toPixels)
{
    if (UsesSizerPixelCompatibility())
        return value;
    return ConvertDialogUnitsY(value, toPixels);
}

bool wbProxy::UsesDialogUnitSpacing()
{
    // The compatibility setting is asked of the root, the use of dialog units of this element.
    // With no root the answer is false.
    wbProxy* root = GetRootProxy(true);
    return root && UsesDialogUnits() && !root->UsesSizerPixelCompatibility();
}

int wbProxy::GetSizerFlags()
{
    return GetSizerFlagsFor(GetTargetWxVersion());
}

int wbProxy::GetSizerFlagsFor(const wxString& targetVersion)
{
    return int(wbSizerItemFlags::GetFlags(SizerItemSettings(this, targetVersion)));
}

wxString wbProxy::GetSizerFlagsCode()
{
    return GetSizerFlagsCodeFor(GetTargetWxVersion());
}

wxString wbProxy::GetSizerFlagsCodeFor(const wxString& targetVersion)
{
    return wbSizerItemFlags::GetCode(SizerItemSettings(this, targetVersion));
}

long wbProxy::GetWindowStyle()
{
    return GetConstProperties().GetStyleValueForVersion(wbSTYLES_WINDOW_STYLE, GetTargetWxVersion());
}

wxString wbProxy::DescribeSizerFlags()
{
    // Describe gives an empty text for a missing parent too, but its arguments are evaluated
    // before it is entered. Returning here keeps GenerateAddToSizerCode from running for an
    // element that has no parent.
    if (!m_parent)
        return wxString();
    return wbSizerItemFlags::Describe(SizerItemSettings(this, GetTargetWxVersion()), int(GetStretchFactor()),
                                      int(GetBorder(true)), GenerateAddToSizerCode(wxEmptyString, true));
}
