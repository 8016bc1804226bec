// The small pieces of generated code that every element writes: string
// literals, sizes, positions, sizer flags, window styles and the identifiers
// as a class's code names them. The element model declares them; they live
// here, beside the generators whose rules they apply.
#include "model/proxy.h"

#include "codegen/generationstate.h"
#include "codegen/identifiernaming.h"
#include "codegen/layoutcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/sizerflags.h"
#include "codegen/stringliteral.h"
#include "model/identifiers.h"
#include "model/modelservices.h"

namespace
{
wbSizerItemSettings SizerItemSettings(wbProxy* element, const wxString& targetVersion)
{
    wbSizerItemSettings settings;
    wbProxy* parent = element->GetParent();
    settings.m_hasParent = parent != nullptr;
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

bool wbGlobalIdentifierLookup::FindIdentifier(const wxString& name, long& value) const
{
    if (!IsGlobalId(name))
        return false;
    value = GetGlobalIdValue(name);
    return true;
}

const wbGlobalIdentifierLookup& wbGlobalIdentifiers()
{
    static wbGlobalIdentifierLookup lookup;
    return lookup;
}

// --- strings ------------------------------------------------------------------

wxString wbProxy::GetDisplayString(const wxString& value)
{
    return wbStringLiteral::GetDisplayString(value);
}

wxString wbProxy::GenerateStringLiteral(const wxString& value, bool noTranslation)
{
    // Extracted literals are named after the element whose files they go to.
    wxString owner;
    for (wbProxy* p = this; p; p = p->GetParent())
        if (p->HasSeparateFiles())
        {
            owner = p->GetPropertyString(wxT("Id name"));
            break;
        }
    return wbStringLiteral::Generate(value, noTranslation, owner);
}

bool wbProxy::EncodeNonAsciiLiteral(wxString& text)
{
    return wbStringLiteral::EncodeNonAscii(text);
}

void wbProxy::RecordTitleStrings()
{
    if (wbIsTopLevelWindowElement(this))
        GenerateStringLiteral(GetPropertyString(wxT("Title")), false);
    for (wbProxy* child : m_children)
        child->RecordTitleStrings();
}

// --- sizes and positions --------------------------------------------------------

wxString wbProxy::GenerateSizeCode(const wxString& parentExpression, bool forceDefaultWidth,
                                   bool forceDefaultHeight)
{
    return wbLayoutCode::GenerateSizeCode(GetPropertyLong(wxT("Width")), GetPropertyLong(wxT("Height")),
                                          parentExpression, UsesDialogUnits(), forceDefaultWidth,
                                          forceDefaultHeight);
}

wxString wbProxy::GeneratePositionCode(const wxString& parentExpression)
{
    return wbLayoutCode::GeneratePositionCode(GetPropertyLong(wxT("X")), GetPropertyLong(wxT("Y")),
                                              parentExpression, UsesDialogUnits());
}

wxSize wbProxy::ConvertSpacingSize(const wxSize& size, bool toPixels)
{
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

void wbProxy::GenerateSashPositionCode(wxString& output, int flags)
{
    if (IsKindOfClass(wxT("wbSplitterWindowProxy")))
    {
        wxString id = GetPropertyString(wxT("Id name"));
        if (flags & wbGEN_XRC)
            id = GetXRCIdExpression(id);
        output += wbLayoutCode::GenerateSashPositionStatement(id, GetPropertyLong(wxT("Sash position")));
    }
    for (wbProxy* child : m_children)
        child->GenerateSashPositionCode(output, flags);
}

// --- sizer flags and styles ---------------------------------------------------------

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
    return GetConstProperties().GetStyleValueForVersion(wxT("window-style"), GetTargetWxVersion());
}

wxString wbProxy::DescribeSizerFlags()
{
    if (!m_parent)
        return wxString();
    return wbSizerItemFlags::Describe(SizerItemSettings(this, GetTargetWxVersion()), int(GetStretchFactor()),
                                      int(GetBorder(true)), GenerateAddToSizerCode(wxEmptyString, true));
}

// --- identifiers ----------------------------------------------------------------------

wxString wbProxy::QualifyIdName(const wxString& name, int flags, bool force)
{
    wbProjectDesignSettings settings;
    bool useEnums = GetProjectSettings(settings) && settings.m_useEnums;
    return wbIdentifierNaming::QualifyIdName(name, GetPropertyString(wxT("Class")), useEnums, flags, force,
                                             &wbGlobalIdentifiers());
}

wxString wbProxy::GetIdNameCode(const wxString& name, int flags)
{
    wxString idName = name.empty() ? GetPropertyString(wxT("Id name")) : name;
    if (!HasOwnClass())
        return idName;
    return QualifyIdName(idName, flags, false);
}

wxString GetXRCIdExpression(const wxString& name)
{
    if (GetGlobalIdValue(name) != -1)
        return name;
    return wxT("XRCID(\"") + name + wxT("\")");
}
