// The small pieces of generated code that every element writes: string
// literals, sizes, positions and the identifiers as a class's code names them.
#include "codegen/elementcode.h"

#include "base/text/codetext.h"
#include "codegen/generationstate.h"
#include "codegen/layoutcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/stringliteral.h"
#include "codegen/xrcexporter.h"
#include "model/identifiernaming.h"
#include "model/identifiers.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"

// Turns an element's stored properties into short pieces of C++ text, returned as strings or
// appended to an output. Sizes and positions are worded by wbLayoutCode, and the placement
// fragments put those same texts into run-time comparisons. Identifiers go through GetIdNameCode,
// which may qualify them for a class, or through GetXRCIdExpression when the window comes from a
// resource. The functions that walk the tree handle an element before its children.
bool wbGlobalIdentifierLookup::FindIdentifier(const wxString& name, long& value) const
{
    // Membership is tested first, so value stays untouched when the name is unknown.
    if (!IsGlobalId(name))
        return false;
    value = GetGlobalIdValue(name);
    return true;
}

const wbGlobalIdentifierLookup& wbGlobalIdentifiers()
{
    // Built on the first call and kept until the program ends, so the address handed to the naming
    // rules stays valid.
    static wbGlobalIdentifierLookup lookup;
    return lookup;
}

// --- strings ------------------------------------------------------------------

wxString GenerateStringLiteral(wbProxy* element, const wxString& value, bool noTranslation)
{
    // Extracted literals are named after the element whose files they go to.
    wxString owner;
    // The search starts at the element itself and the nearest one with separate files wins; with
    // none up to the root, owner stays empty.
    for (wbProxy* p = element; p; p = p->GetParent())
        if (p->HasSeparateFiles())
        {
            owner = p->GetPropertyString(wbPROP_ID_NAME);
            break;
        }
    return wbStringLiteral::Generate(value, noTranslation, owner);
}

// Run for its side effect: the returned literal is dropped. Children with separate files are
// visited too, and their titles get their own owner inside GenerateStringLiteral.
void RecordTitleStrings(wbProxy* element)
{
    if (wbIsTopLevelWindowElement(element))
        GenerateStringLiteral(element, element->GetPropertyString(wbPROP_TITLE), false);
    for (wbProxy* child : element->GetChildren())
        RecordTitleStrings(child);
}

// --- sizes and positions --------------------------------------------------------

wxString wbGenerateSizeCode(wbProxy* element, const wxString& parentExpression, bool forceDefaultWidth,
                            bool forceDefaultHeight)
{
    return wbLayoutCode::GenerateSizeCode(element->GetPropertyLong(wbPROP_WIDTH), element->GetPropertyLong(wbPROP_HEIGHT),
                                          parentExpression, element->UsesDialogUnits(), forceDefaultWidth,
                                          forceDefaultHeight);
}

wxString wbGeneratePositionCode(wbProxy* element, const wxString& parentExpression)
{
    return wbLayoutCode::GeneratePositionCode(element->GetPropertyLong(wbPROP_X), element->GetPropertyLong(wbPROP_Y),
                                              parentExpression, element->UsesDialogUnits());
}

// The statements are meant for the window's own code, where size and pos are in scope. For a 200
// by 100 element with clientSize set, the size goes through SetClientSize; with a height of -1 it
// goes through SetSize instead.
wxString wbGenerateDialogUnitPlacementCode(wbProxy* element, bool clientSize, bool withPosition)
{
    if (!element->UsesDialogUnits())
        return wxString();
    wxString code;
    const long width = element->GetPropertyLong(wbPROP_WIDTH);
    const long height = element->GetPropertyLong(wbPROP_HEIGHT);
    const wxString size = wbGenerateSizeCode(element, wxEmptyString);
    if (size != wxT("wxDefaultSize"))
    {
        // A size with one default side keeps that side as it is.
        const bool client = clientSize && width > 0 && height > 0;
        code += wxT("	// The design's size is in dialog units, which only the window can convert.\n");
        // The written test compares at run time, so a different size passed by the window's
        // creator is not converted.
        code += wxT("	if (size == ") + size + wxT(")\n\t\t") + (client ? wxT("SetClientSize") : wxT("SetSize")) +
                wxT("(ConvertDialogToPixels(size));\n");
    }
    const wxString position = wbGeneratePositionCode(element, wxEmptyString);
    if (withPosition && position != wxT("wxDefaultPosition"))
        code += wxT("	if (pos == ") + position + wxT(")\n\t\tMove(ConvertDialogToPixels(pos));\n");
    // The closing blank line is added only when a statement was written, so an empty result stays
    // empty.
    return code.empty() ? code : code + wxT("\n");
}

wxString wbGenerateClientSizeCode(wbProxy* element)
{
    // Dialog-unit elements are left to wbGenerateDialogUnitPlacementCode, so the two never both
    // set the size. Both sides must be positive: 300 by -1 gives no code.
    if (element->UsesDialogUnits() || element->GetPropertyLong(wbPROP_WIDTH) <= 0 ||
        element->GetPropertyLong(wbPROP_HEIGHT) <= 0)
        return wxString();
    return wxT("\t// The design's size is the client area, as the resource loader gives it.\n\tif (size == ") +
           wbGenerateSizeCode(element, wxEmptyString) + wxT(")\n\t\tSetClientSize(size);\n\n");
}

namespace
{
// Looks at descendants only, at any depth, and stops at the first match; the element itself is not
// tested.
bool HoldsWrapSizerForFitting(wbProxy* element)
{
    for (wbProxy* child : element->GetChildren())
        if (child->GetWxClassName() == wxT("wxWrapSizer") || HoldsWrapSizerForFitting(child))
            return true;
    return false;
}
}  // namespace

// The written line calls through GetSizer(), so it belongs after the window's sizer has been set.
wxString wbGenerateWrapFittingCode(wbProxy* element)
{
    if (!HoldsWrapSizerForFitting(element))
        return wxString();
    return wxT("\t\t// A wrap sizer counts its lines once laid out at its width: the hints come after a first fit.\n"
               "\t\tGetSizer()->Fit(this);\n");
}

void GenerateSashPositionCode(wbProxy* element, wxString& output, int flags)
{
    // A loaded splitter is found by the name the resource gives it; one
    // without a name cannot be found again and keeps the toolkit's sash.
    const wxString name = !element->HasTrait(wbTRAIT_SPLITTER) ? wxString()
                          : (flags & wbGEN_XRC)                ? wbXRCObjectName(element)
                                                               : element->GetPropertyString(wbPROP_ID_NAME);
    if (!name.empty())
    {
        const wxString id = (flags & wbGEN_XRC) ? GetXRCIdExpression(name) : name;
        const long position = element->GetPropertyLong(wbPROP_SASH_POSITION);
        // Measured on the splitter's parent, as its creation code measures it.
        if (element->UsesDialogUnitSpacing())
            output += wbLayoutCode::GenerateSashPositionStatement(
                id, wxString::Format(wxT("wxDLG_UNIT(FindWindow(%s)->GetParent(), wxSize(%ld, -1)).x"), id, position));
        else
            output += wbLayoutCode::GenerateSashPositionStatement(id, position);
    }
    // Children are visited even when this element wrote nothing, so nested splitters are reached,
    // the outer one's statement coming before the inner one's.
    for (wbProxy* child : element->GetChildren())
        GenerateSashPositionCode(child, output, flags);
}

// --- identifiers ----------------------------------------------------------------------

wxString wbQualifyIdName(wbProxy* element, const wxString& name, int flags, bool force)
{
    wbProjectDesignSettings settings;
    // The settings are read only once GetProjectSettings succeeds; without a project, enums count
    // as off.
    bool useEnums = element->GetProjectSettings(settings) && settings.m_useEnums;
    return wbIdentifierNaming::QualifyIdName(name, element->GetPropertyString(wbPROP_CLASS), useEnums, flags, force,
                                             &wbGlobalIdentifiers());
}

wxString GetIdNameCode(wbProxy* element, const wxString& name, int flags)
{
    wxString idName = name.empty() ? element->GetPropertyString(wbPROP_ID_NAME) : name;
    // Flags of 0 make this wxID_ANY in resource mode as well.
    if (idName.empty())
        return wbIdentifierArgument(idName, 0);
    // Without a class of its own the element has no class scope to qualify the name with, so it is
    // returned bare.
    if (!element->HasOwnClass())
        return idName;
    return wbQualifyIdName(element, idName, flags, false);
}

wxString GetXRCIdExpression(const wxString& name)
{
    if (name.empty())
        return wxT("wxID_ANY");
    // A value of -1 counts as not defined, and the name then goes on to the resource lookup.
    if (GetGlobalIdValue(name) != -1)
        return name;
    // Plain text can stand between quotes unescaped: ID_PANEL, when not in the table, becomes
    // XRCID("ID_PANEL").
    if (IsPlainLiteralText(name))
        return wxT("XRCID(\"") + name + wxT("\")");
    // Any other name a resource gives (an imported file's "café"): the
    // loader's number for exactly that text.
    return wxT("wxXmlResource::GetXRCID(") + CppWideLiteral(name) + wxT(")");
}

wxString wbIdentifierArgument(const wxString& name, int flags)
{
    // An empty name may be passed on, since GetXRCIdExpression also answers wxID_ANY for it.
    if (flags & wbGEN_XRC)
        return GetXRCIdExpression(name);
    return name.empty() ? wxString(wxT("wxID_ANY")) : name;
}
