// The test programs' compiler support: sources compiled with warnings on
// read the toolkit's header precompiled, and warn exactly as they do when
// they read it as text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/testsupport.h"

using namespace fwtest;

namespace
{
// Code that leans on the toolkit's macros (which warn of nothing in the
// code that uses them) and has two faults of its own.
const char kSource[] =
    "#include <wx/wx.h>\n"
    "class Probe : public wxDialog\n{\npublic:\n"
    "\tvoid OnButton(wxCommandEvent&) {}\n"
    "\tvoid OnMenu(wxCommandEvent& event) { wxASSERT(event.GetId() > 0); wxCHECK_RET(true, \"x\"); }\n"
    "\twxDECLARE_EVENT_TABLE();\n\twxDECLARE_DYNAMIC_CLASS(Probe);\n};\n"
    "wxIMPLEMENT_DYNAMIC_CLASS(Probe, wxDialog);\n"
    "wxBEGIN_EVENT_TABLE(Probe, wxDialog)\n\tEVT_BUTTON(10, Probe::OnButton)\n\tEVT_MENU(11, Probe::OnMenu)\n"
    "wxEND_EVENT_TABLE()\n"
    "int Used(int value) { wxUnusedVar(value); int unused = 0; return (int) wxString(wxT(\"x\")).size(); }\n"
    "int Compared(unsigned a, int b) { return a < b; }\n";
}  // namespace

TEST(CompileSupport, SourcesWithWarningsOnWarnAsTheyDoWithoutThePrecompiledHeader)
{
    const std::vector<SourceFile> files = {{"probe.cpp", kSource}};
    // A language standard of the caller's own reads the header as text.
    const RunResult precompiled = CompileOnly(files, "-Wall -Wextra");
    const RunResult asText = CompileOnly(files, "-Wall -Wextra -std=c++17");
    ASSERT_EQ(precompiled.exitCode, 0) << precompiled.output;
    ASSERT_EQ(asText.exitCode, 0) << asText.output;
    EXPECT_NE(precompiled.output.find("unused variable"), std::string::npos) << precompiled.output;
    EXPECT_NE(precompiled.output.find("-Wsign-compare"), std::string::npos) << precompiled.output;
    EXPECT_EQ(precompiled.output.find("pch"), std::string::npos) << precompiled.output;
    EXPECT_EQ(precompiled.output, asText.output);
}
