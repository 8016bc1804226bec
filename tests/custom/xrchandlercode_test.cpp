// The XRC handler written for a custom control class: its exact texts for
// the shapes a definition takes, and the handler built with the real toolkit
// into a program that loads a control from an XRC file with it.
#include "custom/customcontrols.h"
#include "custom/xrchandlercode.h"

#include "support/testsupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace fwtest;

namespace
{
// The parentheses matter: with braces the two values would be taken as a list of two characters
// instead of 77 slashes. Being a std::string, it also lets the texts below be joined with "+".
const std::string kRule(77, '/');

// Builds the whole expected header from the class name alone. The date is the fixed text that the
// test hands to the generator.
std::string ExpectedHeader(const std::string& name)
{
    const std::string handler = name + "XmlHandler";
    std::string guard = "_" + handler + "_H_";
    // Changes the guard in place: "_MyCtrlXmlHandler_H_" becomes "_MYCTRLXMLHANDLER_H_". The cast
    // is there because toupper returns an int.
    for (char& c : guard)
        c = char(toupper(c));
    // Neighbouring literals are joined by the compiler before any "+" applies, so a "+" is needed
    // only next to a std::string.
    return kRule + "\n"
           "// Name:        \n"
           "// Purpose:     XML resource handler for " + name + "\n"
           "// Author:      \n"
           "// Created:     1/2/03\n"
           "// RCS-ID:      $Id$\n"
           "// Copyright:   \n"
           "// Licence:     \n" +
           kRule + "\n"
           "\n"
           "#ifndef " + guard + "\n"
           "#define " + guard + "\n"
           "\n"
           "#include \"wx/xrc/xmlres.h\"\n"
           "\n"
           "class " + handler + ": public wxXmlResourceHandler\n"
           "{\n"
           "DECLARE_DYNAMIC_CLASS(" + handler + ")\n"
           "public:\n"
           "    " + handler + "();\n"
           "    virtual wxObject *DoCreateResource();\n"
           "    virtual bool CanHandle(wxXmlNode *node);\n"
           "};\n"
           "\n"
           "#endif // " + guard + "\n";
}

// The implementation of MyCtrl, with its variable parts given.
std::string ExpectedImplementation(const std::string& includeLine, const std::string& styleLines,
                                   const std::string& arguments, const std::string& setterLines)
{
    // The include, style and setter parts bring their own line ends, so an empty one leaves no
    // blank line behind. The arguments stand inside a line and must have no line end.
    return kRule + "\n"
           "// Name:        \n"
           "// Purpose:     XML resource handler for MyCtrl\n"
           "// Author:      \n"
           "// Created:     1/2/03\n"
           "// Copyright:   \n"
           "// Licence:     \n" +
           kRule + "\n"
           "\n"
           "// For compilers that support precompilation, includes \"wx.h\".\n"
           "#include \"wx/wxprec.h\"\n"
           "\n"
           "#ifdef __BORLANDC__\n"
           "    #pragma hdrstop\n"
           "#endif\n"
           "\n"
           "// TODO: add the correct header for this handler\n"
           "#include \"xh_???.h\"\n" +
           includeLine +
           "\n"
           "IMPLEMENT_DYNAMIC_CLASS(MyCtrlXmlHandler, wxXmlResourceHandler)\n"
           "\n"
           "MyCtrlXmlHandler::MyCtrlXmlHandler()\n"
           ": wxXmlResourceHandler()\n"
           "{\n" +
           styleLines +
           "    AddWindowStyles();\n"
           "}\n"
           "\n"
           "wxObject *MyCtrlXmlHandler::DoCreateResource()\n"
           "{\n"
           "    XRC_MAKE_INSTANCE(control, MyCtrl)\n"
           "\n"
           "    control->Create(" + arguments + ");\n" +
           setterLines +
           "\n"
           "    SetupWindow(control);\n"
           "\n"
           "    return control;\n"
           "}\n"
           "\n"
           "bool MyCtrlXmlHandler::CanHandle(wxXmlNode *node)\n"
           "{\n"
           "    return IsOfClass(node, wxT(\"MyCtrl\"));\n"
           "}\n";
}

// The definition's property list takes the new object, and the returned pointer is only for
// further changes to it. A property is of the normal kind unless the caller names another.
wbCustomControlProperty* AddProperty(wbCustomControlDefinition& definition, const wxString& name,
                                     const wxString& type, const wxString& tag, const wxString& setter,
                                     int kind = wbCUSTOM_PROPERTY_NORMAL)
{
    auto* property = new wbCustomControlProperty(name);
    property->m_type = type;
    property->m_xrcTag = tag;
    property->m_setter = setter;
    property->m_kind = kind;
    definition.m_properties.Add(property);
    return property;
}

// What the placeholders of an untouched definition turn into. A definition whose arguments were
// cleared gets a longer list, ending in a validator and the name.
const char* kDefaultArguments = "m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle()";

// One shape of a definition and the parts of the text it changes. setUp alters a new MyCtrl
// definition, and the four texts go to ExpectedImplementation in this order; an empty text means
// that nothing is written at that place.
struct GeneratorCase
{
    const char* what;
    std::function<void(wbCustomControlDefinition&)> setUp;
    const char* includeLine;
    const char* styleLines;
    const char* arguments;
    const char* setterLines;
};
}  // namespace

TEST(XrcHandlerCode, TextsByteForByte)
{
    // Most rows change one thing, so a failure points at one part of the generator. In the row
    // with its own arguments, %PARENT% and %IDNAME% become calls while the unknown %LABEL% stays
    // as typed. The int setter is wrapped in a HasParam test, so a tag absent from the XRC file
    // leaves the control's value alone.
    const GeneratorCase cases[] = {
        {"no properties, empty include file, default arguments", [](wbCustomControlDefinition&) {}, "", "",
         kDefaultArguments, ""},
        {"include file", [](wbCustomControlDefinition& d) { d.m_includeFilename = wxT("myctrl.h"); },
         "#include \"myctrl.h\"\n", "", kDefaultArguments, ""},
        {"empty arguments", [](wbCustomControlDefinition& d) { d.m_customArguments.clear(); }, "", "",
         "m_parentAsWindow, GetID(), GetPosition(), GetSize(), GetStyle(), wxDefaultValidator, GetName()", ""},
        {"own arguments, unknown placeholder kept",
         [](wbCustomControlDefinition& d) { d.m_customArguments = wxT("%PARENT%, %IDNAME%, %LABEL%"); }, "", "",
         "m_parentAsWindow, GetName(), %LABEL%", ""},
        {"int setter",
         [](wbCustomControlDefinition& d) { AddProperty(d, wxT("Value"), wxT("int"), wxT("value"), wxT("SetValue")); },
         "", "", kDefaultArguments,
         "    if (HasParam(wxT(\"value\")))\n        control->SetValue(GetLong(wxT(\"value\")));\n"},
        {"styles",
         [](wbCustomControlDefinition& d) {
             // This property has a tag and a setter as well, yet only the style line is expected:
             // for a style, the kind decides and no setter call is written.
             AddProperty(d, wxT("wxMY_FLAG"), wxT("bool"), wxT("x"), wxT("SetX"), wbCUSTOM_PROPERTY_STYLE);
             // An extra style is added with the same macro as a plain one, and needs neither tag
             // nor setter.
             AddProperty(d, wxT("wxMY_EXTRA"), wxT("bool"), wxT(""), wxT(""), wbCUSTOM_PROPERTY_EXTRA_STYLE);
         },
         "", "    XRC_ADD_STYLE(wxMY_FLAG);\n    XRC_ADD_STYLE(wxMY_EXTRA);\n", kDefaultArguments, ""},
        {"setter without tag, tag without setter",
         [](wbCustomControlDefinition& d) {
             // A setter call needs both the tag to read and the method to call. A lacks the first
             // and B the second, so neither adds a line.
             AddProperty(d, wxT("A"), wxT("int"), wxT(""), wxT("SetA"));
             AddProperty(d, wxT("B"), wxT("int"), wxT("b"), wxT(""));
         },
         "", "", kDefaultArguments, ""},
    };
    for (const GeneratorCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        // A new definition for each row, so that no property or argument carries over from the row
        // before.
        wbCustomControlDefinition definition(wxT("MyCtrl"));
        c.setUp(definition);
        // The date is passed in, so the expected text does not depend on the day the test runs.
        // Both sides are compared as std::string, line ends included.
        EXPECT_EQ(wbMakeXrcHandlerImplementation(definition, wxT("1/2/03")).ToStdString(),
                  ExpectedImplementation(c.includeLine, c.styleLines, c.arguments, c.setterLines));
        // The header is the same for every row, because properties, arguments and the include file
        // affect only the implementation.
        EXPECT_EQ(wbMakeXrcHandlerHeader(definition, wxT("1/2/03")).ToStdString(), ExpectedHeader("MyCtrl"));
    }
}

TEST(XrcHandlerCode, EachValueTypeHasItsReader)
{
    // "Int" shows that types match by exact case: it is not int, so it is read as plain text like
    // a wxString. The two floating types have their text converted with wxAtof, and int and long
    // share GetLong.
    const struct
    {
        const char* type;
        const char* reader;
    } readers[] = {
        {"bool", "GetBool(wxT(\"t\"))"},       {"float", "wxAtof(GetText(wxT(\"t\")))"},
        {"double", "wxAtof(GetText(wxT(\"t\")))"}, {"long", "GetLong(wxT(\"t\"))"},
        {"int", "GetLong(wxT(\"t\"))"},         {"wxString", "GetText(wxT(\"t\"))"},
        {"Int", "GetText(wxT(\"t\"))"},         {"wxColour", "GetColour(wxT(\"t\"))"},
        {"wxFont", "GetFont(wxT(\"t\"))"},      {"wxBitmap", "GetBitmap(wxT(\"t\"))"},
    };
    for (const auto& r : readers)
        EXPECT_EQ(wbXrcHandlerReader(wxString::FromUTF8(r.type), wxT("t")).ToStdString(), r.reader) << r.type;
}

// The handler as a user takes it: saved beside their class, the TODO
// include set to the header's name, built and registered; the control
// comes out of the XRC file with its values.
TEST(XrcHandlerCode, GeneratedHandlerLoadsTheControlWithTheRealToolkit)
{
    wbCustomControlDefinition definition(wxT("NeedleGauge"));
    definition.m_includeFilename = wxT("needlegauge.h");
    // The tag given here must be the element's name in the XRC text below, and the setter a method
    // of the class below. With an int and a colour, two different readers run in the built
    // program.
    AddProperty(definition, wxT("Value"), wxT("int"), wxT("value"), wxT("SetValue"));
    AddProperty(definition, wxT("Needle"), wxT("wxColour"), wxT("needle"), wxT("SetNeedleColour"));
    wxString implementation = wbMakeXrcHandlerImplementation(definition, wbXrcHandlerDate());
    // Replace returns the number of places it changed. Exactly one is required: with none, the
    // implementation would still include a header of that placeholder name, which is not among the
    // files built.
    ASSERT_TRUE(implementation.Replace(wxT("xh_???.h"), wxT("xh_needlegauge.h")) == 1);
    const std::string header = wbMakeXrcHandlerHeader(definition, wbXrcHandlerDate()).ToStdString();

    // The generated code makes the object first and calls Create afterwards, so the class needs a
    // default constructor and a Create taking the five default arguments. The value starts at 0
    // and the colour unset, so what is printed later must have come through the setters. The
    // header goes into two source files, which is why the class's dynamic implementation macro
    // stands in main.cpp.
    const SourceFile gauge{"needlegauge.h",
                           "#pragma once\n#include <wx/control.h>\n"
                           "class NeedleGauge : public wxControl {\n"
                           "public:\n"
                           "    NeedleGauge() = default;\n"
                           "    bool Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,\n"
                           "                long style) { return wxControl::Create(parent, id, pos, size, style); }\n"
                           "    void SetValue(int value) { m_value = value; }\n"
                           "    int GetValue() const { return m_value; }\n"
                           "    void SetNeedleColour(const wxColour& colour) { m_needle = colour; }\n"
                           "    wxColour GetNeedleColour() const { return m_needle; }\n"
                           "private:\n"
                           "    int m_value = 0;\n"
                           "    wxColour m_needle;\n"
                           "    wxDECLARE_DYNAMIC_CLASS(NeedleGauge);\n"
                           "};\n"};
    // The gauge is nested in a frame, so the toolkit's own frame handler creates the parent and
    // reaches the generated handler through the child object. No position, size or style is given,
    // so the handler's calls for them yield defaults.
    const SourceFile xrc{"gauge.xrc",
                         "<?xml version=\"1.0\"?>\n"
                         "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
                         "  <object class=\"wxFrame\" name=\"Frame\">\n"
                         "    <title>Gauge</title>\n"
                         "    <object class=\"NeedleGauge\" name=\"Gauge\">\n"
                         "      <value>42</value>\n"
                         "      <needle>#FF0000</needle>\n"
                         "    </object>\n"
                         "  </object>\n"
                         "</resource>\n"};
    // The handlers are registered before the frame is loaded, since the gauge can be created only
    // once one of them accepts its class. The new handler passes to wxXmlResource, which deletes
    // it. A frame that fails to load or a gauge that is not found prints "no gauge" instead of
    // using a null pointer.
    const SourceFile main{"main.cpp",
                          "#include <wx/wx.h>\n#include <wx/xrc/xmlres.h>\n#include <cstdio>\n"
                          "#include \"needlegauge.h\"\n#include \"xh_needlegauge.h\"\n"
                          "wxIMPLEMENT_DYNAMIC_CLASS(NeedleGauge, wxControl);\n"
                          "bool StartTestProgram(wxApp&) {\n"
                          "    wxXmlResource::Get()->InitAllHandlers();\n"
                          "    wxXmlResource::Get()->AddHandler(new NeedleGaugeXmlHandler);\n"
                          "    if (!wxXmlResource::Get()->Load(\"gauge.xrc\")) return false;\n"
                          "    wxFrame* frame = wxXmlResource::Get()->LoadFrame(nullptr, \"Frame\");\n"
                          "    NeedleGauge* gauge = frame ? wxDynamicCast(frame->FindWindow(XRCID(\"Gauge\")), NeedleGauge)"
                          " : nullptr;\n"
                          "    if (gauge) std::printf(\"value=%d needle=%s\\n\", gauge->GetValue(),\n"
                          "        (const char*)gauge->GetNeedleColour().GetAsString(wxC2S_HTML_SYNTAX).utf8_str());\n"
                          "    else std::printf(\"no gauge\\n\");\n"
                          "    if (frame) frame->Destroy();\n"
                          "    return false;\n"
                          "}\n"};
    // The XRC file goes along with the sources because the program opens it by its bare name.
    // main.cpp defines StartTestProgram but no entry point, so TestProgramMain() is added to the
    // build.
    CompileRunResult result = CompileAndRun({gauge,
                                             {"xh_needlegauge.h", header},
                                             {"xh_needlegauge.cpp", implementation.ToStdString()},
                                             xrc, main, TestProgramMain()});
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    // Searches for the line instead of comparing the whole output, so other messages from the
    // toolkit do no harm. 42 and #FF0000 are the values in the XRC text, read, set and printed
    // back.
    EXPECT_NE(result.run.output.find("value=42 needle=#FF0000"), std::string::npos) << result.run.output;
}
