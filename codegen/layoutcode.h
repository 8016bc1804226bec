// Size and position arguments of generated constructors.
#pragma once

#include <wx/string.h>

class wbLayoutCode
{
public:
    // "wxDefaultSize", "wxSize(w, h)" or, with dialog units and a parent
    // window expression, "wxDLG_UNIT(parent, wxSize(w, h))". The force flags
    // make the width or the height the default (-1).
    static wxString GenerateSizeCode(long width, long height, const wxString& parent,
                                     bool dialogUnits, bool forceDefaultWidth = false,
                                     bool forceDefaultHeight = false);
    // "wxDefaultPosition", "wxPoint(x, y)" or its dialog-unit form.
    static wxString GeneratePositionCode(long x, long y, const wxString& parent, bool dialogUnits);
    // The statements that restore a splitter window's sash position after
    // creation; idExpression is the identifier as the class's code writes it.
    static wxString GenerateSashPositionStatement(const wxString& idExpression, long position);
    // The same with the position as an expression.
    static wxString GenerateSashPositionStatement(const wxString& idExpression, const wxString& position);
};
