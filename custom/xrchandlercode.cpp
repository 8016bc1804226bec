/*
 * Builds the C++ source of an XRC handler class for a custom control definition, as two strings: a
 * header and an implementation. Nothing is written to disk, and the definition is only read. Both
 * texts start with the same kind of comment block and take the class name from one helper, so they
 * fit together when made from the same definition. The implementation maker passes the
 * definition's creation arguments and its properties' types and tags through the two translation
 * functions, which turn them into calls on the handler's base class.
 */
#include "custom/xrchandlercode.h"

#include "custom/customcontrols.h"

#include <wx/datetime.h>

namespace
{
const wxString kRule(77, wxT('/'));

wxString CommentBlock(const wbCustomControlDefinition& definition, const wxString& date, bool withId)
{
    wxString text;
    text << kRule << wxT("\n");
    text << wxT("// Name:        \n");
    text << wxT("// Purpose:     XML resource handler for ") << definition.m_name << wxT("\n");
    text << wxT("// Author:      \n");
    text << wxT("// Created:     ") << date << wxT("\n");
    if (withId)
        text << wxT("// RCS-ID:      $Id$\n");
    text << wxT("// Copyright:   \n");
    text << wxT("// Licence:     \n");
    text << kRule << wxT("\n");
    return text;
}

// The name goes in unchanged ("MyCtrl" gives "MyCtrlXmlHandler"), so the generated code compiles
// only if m_name is fit to be a C++ class name.
wxString HandlerName(const wbCustomControlDefinition& definition)
{
    return definition.m_name + wxT("XmlHandler");
}
}  // namespace

wxString wbXrcHandlerDate()
{
    // The form follows the current locale and the value changes daily; the makers take the date as
    // an argument, so equal arguments give equal text.
    return wxDateTime::Today().FormatDate();
}

wxString wbXrcHandlerReader(const wxString& type, const wxString& tag)
{
    // Types are matched by exact spelling, and one not listed is read as text. Type "int" with tag
    // "value" gives GetLong(wxT("value")).
    wxString reader;
    if (type == wxT("bool"))
        reader = wxT("GetBool(%NAME%)");
    else if (type == wxT("float") || type == wxT("double"))
        reader = wxT("wxAtof(GetText(%NAME%))");
    else if (type == wxT("long") || type == wxT("int"))
        reader = wxT("GetLong(%NAME%)");
    // The handler base reads these from their own tag forms; as text they
    // would not convert to the setter's type.
    else if (type == wxT("wxColour"))
        reader = wxT("GetColour(%NAME%)");
    else if (type == wxT("wxFont"))
        reader = wxT("GetFont(%NAME%)");
    else if (type == wxT("wxBitmap"))
        reader = wxT("GetBitmap(%NAME%)");
    else
        reader = wxT("GetText(%NAME%)");
    reader.Replace(wxT("%NAME%"), wxT("wxT(\"") + tag + wxT("\")"));
    return reader;
}

wxString wbXrcHandlerArguments(const wxString& customArguments)
{
    wxString arguments = customArguments;
    if (arguments.empty())
        arguments = wxT("%PARENT%, %ID%, %POSITION%, %SIZE%, %STYLE%, wxDefaultValidator, %IDNAME%");
    // Both percent signs belong to the match, so %ID% does not hit the start of %IDENTIFIER% or
    // %IDNAME%. The definition's default arguments become "m_parentAsWindow, GetID(),
    // GetPosition(), GetSize(), GetStyle()". A placeholder not listed here stays in the text.
    arguments.Replace(wxT("%PARENT%"), wxT("m_parentAsWindow"));
    arguments.Replace(wxT("%IDENTIFIER%"), wxT("GetID()"));
    arguments.Replace(wxT("%IDNAME%"), wxT("GetName()"));
    arguments.Replace(wxT("%ID%"), wxT("GetID()"));
    arguments.Replace(wxT("%POSITION%"), wxT("GetPosition()"));
    arguments.Replace(wxT("%SIZE%"), wxT("GetSize()"));
    arguments.Replace(wxT("%STYLE%"), wxT("GetStyle()"));
    return arguments;
}

wxString wbMakeXrcHandlerHeader(const wbCustomControlDefinition& definition, const wxString& date)
{
    const wxString handler = HandlerName(definition);
    // "MyCtrl" gives _MYCTRLXMLHANDLER_H_.
    const wxString guard = wxT("_") + handler.Upper() + wxT("_H_");
    wxString text = CommentBlock(definition, date, true);
    text << wxT("\n");
    text << wxT("#ifndef ") << guard << wxT("\n");
    text << wxT("#define ") << guard << wxT("\n\n");
    text << wxT("#include \"wx/xrc/xmlres.h\"\n\n");
    // No WXDLLIMPEXP_XRC: the class belongs to the user's program, not to
    // the toolkit's library.
    text << wxT("class ") << handler << wxT(": public wxXmlResourceHandler\n");
    text << wxT("{\n");
    // Pairs with the IMPLEMENT_DYNAMIC_CLASS line of the implementation text; the two must change
    // together.
    text << wxT("DECLARE_DYNAMIC_CLASS(") << handler << wxT(")\n");
    text << wxT("public:\n");
    text << wxT("    ") << handler << wxT("();\n");
    text << wxT("    virtual wxObject *DoCreateResource();\n");
    text << wxT("    virtual bool CanHandle(wxXmlNode *node);\n");
    text << wxT("};\n\n");
    text << wxT("#endif // ") << guard << wxT("\n");
    return text;
}

wxString wbMakeXrcHandlerImplementation(const wbCustomControlDefinition& definition, const wxString& date)
{
    const wxString handler = HandlerName(definition);
    wxString text = CommentBlock(definition, date, false);
    text << wxT("\n");
    text << wxT("// For compilers that support precompilation, includes \"wx.h\".\n");
    text << wxT("#include \"wx/wxprec.h\"\n\n");
    text << wxT("#ifdef __BORLANDC__\n");
    text << wxT("    #pragma hdrstop\n");
    text << wxT("#endif\n\n");
    text << wxT("// TODO: add the correct header for this handler\n");
    text << wxT("#include \"xh_???.h\"\n");
    if (!definition.m_includeFilename.empty())
        text << wxT("#include \"") << definition.m_includeFilename << wxT("\"\n");
    text << wxT("\n");
    text << wxT("IMPLEMENT_DYNAMIC_CLASS(") << handler << wxT(", wxXmlResourceHandler)\n\n");
    text << handler << wxT("::") << handler << wxT("()\n");
    text << wxT(": wxXmlResourceHandler()\n");
    text << wxT("{\n");
    // GetStyle() in the generated class recognises style names registered in its constructor. The
    // macro takes the name as a C++ constant, hence no quotes.
    for (const auto& property : definition.m_properties)
        if (property->m_kind == wbCUSTOM_PROPERTY_STYLE || property->m_kind == wbCUSTOM_PROPERTY_EXTRA_STYLE)
            text << wxT("    XRC_ADD_STYLE(") << property->m_name << wxT(");\n");
    text << wxT("    AddWindowStyles();\n");
    text << wxT("}\n\n");
    text << wxT("wxObject *") << handler << wxT("::DoCreateResource()\n");
    text << wxT("{\n");
    // The macro uses an instance handed to the handler or else default-constructs one, so the
    // control class needs a default constructor and a matching Create().
    text << wxT("    XRC_MAKE_INSTANCE(control, ") << definition.m_name << wxT(")\n\n");
    text << wxT("    control->Create(") << wbXrcHandlerArguments(definition.m_customArguments) << wxT(");\n");
    for (const auto& property : definition.m_properties)
    {
        // Style kinds were dealt with in the constructor; a normal property without a tag or a
        // setter has nothing to read or to call.
        if (property->m_kind != wbCUSTOM_PROPERTY_NORMAL || property->m_xrcTag.empty() || property->m_setter.empty())
            continue;
        // The generated test keeps the control's own default when the tag is absent, where an
        // unconditional call would set zero or empty text.
        text << wxT("    if (HasParam(wxT(\"") << property->m_xrcTag << wxT("\")))\n");
        text << wxT("        control->") << property->m_setter << wxT("(")
             << wbXrcHandlerReader(property->m_type, property->m_xrcTag) << wxT(");\n");
    }
    text << wxT("\n");
    // Comes after the setters, so common window attributes given in the resource, such as colours
    // and font, are applied last.
    text << wxT("    SetupWindow(control);\n\n");
    text << wxT("    return control;\n");
    text << wxT("}\n\n");
    text << wxT("bool ") << handler << wxT("::CanHandle(wxXmlNode *node)\n");
    text << wxT("{\n");
    text << wxT("    return IsOfClass(node, wxT(\"") << definition.m_name << wxT("\"));\n");
    text << wxT("}\n");
    return text;
}
