/*
 * Builds C++ source text for size, position and sash arguments; no window is touched here. Sizes
 * and positions collapse to the wxWidgets default constants where possible, and the numeric sash
 * overload formats its value and passes it to the text overload.
 */
#include "codegen/layoutcode.h"

wxString wbLayoutCode::GenerateSizeCode(long width, long height, const wxString& parent,
                                        bool dialogUnits, bool forceDefaultWidth,
                                        bool forceDefaultHeight)
{
    if (forceDefaultWidth)
        width = -1;
    if (forceDefaultHeight)
        height = -1;
    // Both must be -1 for the constant: 100 by -1 still gives "wxSize(100, -1)".
    if (width == -1 && height == -1)
        return wxT("wxDefaultSize");
    const wxString size = wxString::Format(wxT("wxSize(%ld, %ld)"), width, height);
    // Without a parent expression the macro would lack its window argument, so the plain pixel
    // form is returned.
    if (dialogUnits && !parent.empty())
        return wxT("wxDLG_UNIT(") + parent + wxT(", ") + size + wxT(")");
    return size;
}

wxString wbLayoutCode::GeneratePositionCode(long x, long y, const wxString& parent,
                                            bool dialogUnits)
{
    if (x == -1 && y == -1)
        return wxT("wxDefaultPosition");
    const wxString point = wxString::Format(wxT("wxPoint(%ld, %ld)"), x, y);
    if (dialogUnits && !parent.empty())
        return wxT("wxDLG_UNIT(") + parent + wxT(", ") + point + wxT(")");
    return point;
}

wxString wbLayoutCode::GenerateSashPositionStatement(const wxString& idExpression, long position)
{
    return GenerateSashPositionStatement(idExpression, wxString::Format(wxT("%ld"), position));
}

wxString wbLayoutCode::GenerateSashPositionStatement(const wxString& idExpression, const wxString& position)
{
    // The emitted lookup is tested first, so the generated code skips a missing window instead of
    // calling through null.
    return wxT("\tif (FindWindow(") + idExpression + wxT("))\n") +
           wxT("\t\t((wxSplitterWindow*) FindWindow(") + idExpression + wxT("))->SetSashPosition(") + position +
           wxT(");\n");
}
