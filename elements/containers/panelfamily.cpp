/*
 * Holds the text builders and tables that related container elements share for their code,
 * descriptions and handlers. The functions keep no state: the results come from the arguments and
 * from constant tables. The sash table links a property name to its toolkit edge, and serves both
 * to list the sash properties and to find the edge of a changed one.
 */
#include "elements/containers/panelfamily.h"

#include <wx/sashwin.h>

#include "base/text/markup.h"
#include "codegen/elementcode.h"
#include "codegen/proxycodesupport.h"
#include "codegen/xrcexporter.h"
#include "model/property.h"
#include "model/propertynames.h"

// The header's extern declaration gives this const array external linkage; without it the array
// would be local to this file. The Skip call lets the toolkit go on handling the event.
const wxChar wbDEFAULT_HANDLER_BODY[] = wxT("\t// Before editing this code, remove the block markers.\n\tevent.Skip();\n");

wxString ContainerIdCode(wbProxy* element, int flags)
{
    if (flags & wbGEN_XRC)
        return GetXRCIdExpression(wbXRCObjectName(element));
    return GetIdNameCode(element);
}

wxString DialogUnitLengthX(const wxString& parent, long value, bool dialogUnits)
{
    if (!dialogUnits)
        return wxString::Format(wxT("%ld"), value);
    // Only the x side of the result is read, so the height is passed as -1.
    return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(%ld, -1)).x"), parent, value);
}

wxString DialogUnitLengthY(const wxString& parent, long value, bool dialogUnits)
{
    if (!dialogUnits)
        return wxString::Format(wxT("%ld"), value);
    return wxString::Format(wxT("wxDLG_UNIT(%s, wxSize(-1, %ld)).y"), parent, value);
}

wxString DescribeContainerSize(wbProxy* element, const wxString& lead)
{
    wxString text = lead;
    const wxString idName = element->GetPropertyString(wbPROP_ID_NAME);
    if (!idName.empty())
        text += wxT(" (") + idName + wxT(")");
    text += wxT(" has");
    const long width = element->GetPropertyLong(wbPROP_WIDTH);
    const long height = element->GetPropertyLong(wbPROP_HEIGHT);
    // A length of -1 stands for the default. With 100 and -1 a text reads "This wxSashWindow
    // (ID_SASH) has width=100, default height."
    text += width == -1 ? wxString(wxT(" default width,")) : wxString::Format(wxT(" width=%ld,"), width);
    text += height == -1 ? wxString(wxT(" default height.")) : wxString::Format(wxT(" height=%ld."), height);
    EscapeMarkup(text, true);
    return text;
}

std::vector<wbStyleFlag> SashStyleFlags()
{
    return {
        {wxT("wxSW_3DBORDER"), wxSW_3DBORDER, true, wxT("splitter-border"), "Draws a 3D effect border."},
        {wxT("wxSW_BORDER"), wxSW_BORDER, false, wxT("splitter-border"), "Draws a thin black border."},
        {wxT("wxSW_3DSASH"), wxSW_3DSASH, true, wxT("splitter-sash"), "Draws a 3D effect sash."},
    };
}

const wbSashEdge wbSashEdges[4] = {
    {wxT("Sash left"), wxSASH_LEFT, wxT("wxSASH_LEFT"), "Draws a sash on the left edge."},
    {wxT("Sash right"), wxSASH_RIGHT, wxT("wxSASH_RIGHT"), "Draws a sash on the right edge."},
    {wxT("Sash top"), wxSASH_TOP, wxT("wxSASH_TOP"), "Draws a sash on the top edge."},
    {wxT("Sash bottom"), wxSASH_BOTTOM, wxT("wxSASH_BOTTOM"), "Draws a sash on the bottom edge."},
};

const wbSashEdge* wbFindSashEdge(const wxString& property)
{
    // The result points into the constant table, so it stays valid and must not be deleted.
    for (const wbSashEdge& edge : wbSashEdges)
        if (property == edge.property)
            return &edge;
    return nullptr;
}
