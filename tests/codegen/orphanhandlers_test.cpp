// Handlers the design no longer generates but the user's implementation
// still defines: which of them the header must go on declaring.
#include <gtest/gtest.h>

#include "codegen/orphanhandlers.h"
#include "model/sourcefile.h"

namespace
{
struct KeptCase
{
    const char* implementation;
    const char* header;
    const char* generated;
    bool kept;
};

wbSourceFile FileOf(const char* text)
{
    wbSourceFile file;
    file.SetMarkers(wxString::FromUTF8(wbCPP_BEGIN_MARKER), wxString::FromUTF8(wbCPP_END_MARKER));
    file.SetText(wxString::FromUTF8(text));
    return file;
}
}  // namespace

// A definition head of the class is kept declared unless the generated
// declarations or the header outside the section declare it already; a
// name that is only the tail of another name or of another scope's member
// declares nothing.
TEST(KeptHandlerDeclarations, ADefinedHandlerIsDeclaredOnceWhereverItIsDeclared)
{
    const char* const head = "void MyDialog::OnGoClick( wxCommandEvent& event )\n{\n}\n";
    const char* const section = "////@begin MyDialog event handler declarations\n////@end MyDialog event handler declarations\n";
    const KeptCase cases[] = {
        {head, section, "", true},
        {head, section, "\tvoid OnGoClick( wxCommandEvent& event );\n", false},
        {head, section, "\tvoid OnGoClick\t ( wxCommandEvent& event );\n", false},
        {head, section, "\tvoid MyOnGoClick( wxCommandEvent& event );\n", true},
        {head, section, "\tvoid Other::OnGoClick( wxCommandEvent& event );\n", true},
        {head, section, "\tint OnGoClicked( int );\n", true},
        {head, section, "\tint OnGoClick;\n", true},
        {head, "\tvoid OnGoClick( wxCommandEvent& );\n", "", false},
        // Inside the section it is written anew: that declaration counts
        // no more.
        {head, "////@begin MyDialog event handler declarations\n\tvoid OnGoClick( wxCommandEvent& );\n////@end MyDialog event handler declarations\n", "", true},
        {"void OtherDialog::OnGoClick( wxCommandEvent& event )\n{\n}\n", section, "", false},
        {"void MyDialog::OnGoClick( wxString& text )\n{\n}\n", section, "", false},
        {"  void  MyDialog::OnGoClick(wxCommandEvent &event)\n{\n}\n", section, "", true},
    };
    for (const KeptCase& c : cases)
    {
        const wxString kept = wbKeptHandlerDeclarations(FileOf(c.implementation), FileOf(c.header), wxT("MyDialog"),
                                                        wxString::FromUTF8(c.generated), wxT("MyDialog event handler declarations"));
        EXPECT_EQ(kept.Contains(wxT("void OnGoClick( wxCommandEvent& event );")), c.kept)
            << c.implementation << "|" << c.header << "|" << c.generated << "\n" << kept;
    }
}
