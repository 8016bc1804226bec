// Property values of custom controls as C++ expressions: each kind of
// value gives the expected text, and all of them compile.
#include <gtest/gtest.h>

#include "codegen/generationstate.h"
#include "elements/window/controlproxy.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/testsupport.h"

#include "codegenelements.h"

// Feeds a table of property values to GeneratePropertyValueCode, comparing the returned expression
// and the statements it hands back with the row's text. Each row also becomes a block in one C++
// function, so a single compile at the end covers the whole table, including the row whose
// expression isn't compared.
TEST(PropertyValueCode, EveryKindCompiles)
{
    InitGlobalIdTable();
    fwtest::DesignServices services;
    wbGenerationState::Get().Reset();
    wbCgTestButtonProxy control;
    control.InitialiseElement(nullptr);
    // The list rows depend on this name: m_choice loses its prefix and gains the property's name,
    // so Choices gives the array choiceChoices.
    control.SetPropertyString(wxT("Member variable name"), wxT("m_choice"));

    // FF8000 is read as hex pairs, giving 255,128,0. March becomes 2 because wxDateTime::Month
    // counts from zero. Values that don't parse, such as F80 or "not a date", give a
    // default-constructed object.
    const struct
    {
        const char* name;
        const char* value;
        const char* kind;
        // Overrides what the kind alone would give: an image is a bitmap call as wxBitmap but a
        // plain literal as wxString. Empty leaves the choice to the kind.
        const char* type;
        const char* expression;   // empty: only compiled
        const char* statements;
        const char* declaredAs;   // the type the test program gives it
    } cases[] = {
        {"Colour", "FF8000", "colour", "", "wxColour(255,128,0)", "", "wxColour"},
        {"Colour", "F80", "colour", "wxColour", "wxColour()", "", "wxColour"},
        {"Date", "2024-03-05", "date", "", "wxDateTime(5, (wxDateTime::Month) 2, 2024)", "", "wxDateTime"},
        {"Date", "not a date", "date", "wxDateTime", "wxDateTime()", "", "wxDateTime"},
        {"Font", "12, wxSWISS, wxNORMAL, wxBOLD, false, Sans", "font", "", "", "", "wxFont"},
        {"Font", "", "font", "wxFont", "wxFont()", "", "wxFont"},
        {"Image", "logo.png", "image", "wxBitmap", "GetBitmapResource(wxT(\"logo.png\"))", "", "wxBitmap"},
        {"Image", "logo.png", "image", "wxString", "wxT(\"logo.png\")", "", "wxString"},
        {"Choices", "One|Two", "stringlist", "", "choiceChoices",
         "\twxArrayString choiceChoices;\n\tchoiceChoices.Add(_(\"One\"));\n\tchoiceChoices.Add(_(\"Two\"));\n",
         "wxArrayString"},
        {"Sizes", "1|2|3", "stringlist", "wxArrayInt", "choiceSizes",
         "\twxArrayInt choiceSizes;\n\tchoiceSizes.Add(1);\n\tchoiceSizes.Add(2);\n\tchoiceSizes.Add(3);\n",
         "wxArrayInt"},
        {"Count", "42", "long", "", "42", "", "long"},
        {"Ratio", "0.5", "string", "double", "0.5", "", "double"},
        {"Shown", "true", "bool", "", "true", "", "bool"},
        {"Label", "Hello", "string", "wxString", "_(\"Hello\")", "", "wxString"},
        {"Label", "12", "string", "long", "12", "", "long"},
        {"Style", "wxBORDER_NONE", "choice", "long", "wxBORDER_NONE", "", "long"},
    };
    wxString body;
    int n = 0;
    for (const auto& c : cases)
    {
        // The variant's own name carries the property name, which ends up in the array names.
        wbProperty property(wxT("help"), wxVariant(wxString::FromUTF8(c.value), wxString::FromUTF8(c.name)));
        wxString statements;
        const wxString expression = wbControlProxy::GeneratePropertyValueCode(
            &control, &property, wxString::FromUTF8(c.kind), wxString::FromUTF8(c.type), statements, false);
        if (*c.expression)
        {
            EXPECT_EQ(expression, wxString::FromUTF8(c.expression)) << c.kind << " " << c.type << " " << c.value;
        }
        // Compared for every row, so an empty entry here means that no statements may be produced.
        EXPECT_EQ(statements, wxString::FromUTF8(c.statements)) << c.kind << " " << c.value;
        // The braces keep a row's array local while leaving it in scope for the initialisation, as
        // in wxArrayInt value9 = choiceSizes.
        body += wxT("\t{\n") + statements +
                wxString::Format(wxT("\t%s value%d = %s;\n\tUse(&value%d);\n\t}\n"), wxString::FromUTF8(c.declaredAs),
                                 n, expression, n);
        ++n;
    }
    control.ClearDocumentRecursive();

    // The image row calls GetBitmapResource, so the program needs its own definition to compile.
    const std::string program = std::string(
        (wxT("#include <wx/wx.h>\n#include <wx/datetime.h>\n#include <wx/dynarray.h>\n"
             "static wxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }\n"
             "static void Use(const void*) {}\n"
             "void Values()\n{\n") +
         body + wxT("}\n"))
            .utf8_str());
    fwtest::RunResult result = fwtest::CompileOnly({{"values.cpp", program}});
    EXPECT_EQ(result.exitCode, 0) << result.output << "\n" << program;
}
