// The resource functions class: its header and implementation written new,
// compiled, and merged into again with the user's lines kept.
#include <gtest/gtest.h>

#include <wx/filename.h>

#include <string>

#include "codegen/resourcefunctions.h"
#include "model/designdata.h"
#include "model/modelservices.h"
#include "model/proxy.h"
#include "support/testsupport.h"

namespace
{
// A stand-alone element that writes a menu function whose body tells the
// generation mode it was given.
class FakeStandaloneMenu : public wbProxy
{
public:
    // The default suits the tests that look for CreatePopup in the output; passing false gives an
    // element whose functions must stay out of the files.
    explicit FakeStandaloneMenu(bool standalone = true) : m_standalone(standalone) {}
    // The copy constructor carries m_standalone along, so a clone answers IsStandalone as its
    // source does. The caller gets a new heap object.
    wbProxy* Clone() const override { return new FakeStandaloneMenu(*this); }
    void Detach(bool) override {}
    void GetLiveRect(wxRect& rect) override { rect = wxRect(); }
    bool IsStandalone() override { return m_standalone; }
    void GetTranslatableStrings(wxArrayString& strings) override { strings.Add(wxT("&Open")); }
    wxString GenerateResourceFunctionDeclaration(int) override
    {
        // The tests search the header for this declaration with its leading tab and line end, so a
        // change of spacing here breaks them.
        return wxT("\t/// Menu creation function for ID_POPUP\n\tstatic wxMenu* CreatePopup();\n\n");
    }
    // The flags are printed as the id in the Append call, which lets a test read from the
    // generated text what mode reached the element: "Append(1, " for XRC and "Append(2, " for C++.
    wxString GenerateResourceFunctionDefinition(int flags) override
    {
        // ExpectCompiles hands this text to a real compiler, so it has to stay valid C++. The
        // class name Res is spelled out and must agree with m_resourceClassName from SetUp.
        return wxString::Format(wxT("\n/*\n * Menu creation function for ID_POPUP\n */\n\nwxMenu* Res::CreatePopup()\n"
                                    "{\n\twxMenu* menu = new wxMenu;\n\tmenu->Append(%d, wxT(\"Mode\"));\n"
                                    "\treturn menu;\n}\n\n"),
                                flags);
    }

private:
    bool m_standalone;
};

// Installs itself as the model services for as long as it lives and clears the pointer when
// destroyed, so two of these must not overlap.
class SettingsServices : public wbModelServices
{
public:
    SettingsServices() { wbSetModelServices(this); }
    ~SettingsServices() override { wbSetModelServices(nullptr); }
    // The element is ignored: whichever one asks gets the settings built from m_data. They are
    // filled in anew on each call, so a test can change m_data between two generations and the
    // next one sees it.
    bool GetProjectSettings(const wbProxy*, wbProjectDesignSettings& settings) override
    {
        wbFillProjectDesignSettings(m_data, settings);
        return true;
    }
    wbDialogModuleClientData m_data;
};

// Points the generators at two files in a temporary directory and reads back what they wrote.
// Tests adjust m_services.m_data first, then call Generate, then look at Header and
// Implementation.
class ResourceFunctionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.m_data.m_resourceClassName = wxT("Res");
        m_services.m_data.m_resourceFileHeader = m_dir.File(wxT("menus.h"));
        m_services.m_data.m_resourceFileImplementation = m_dir.File(wxT("menus.cpp"));
        m_services.m_data.m_cppImplementationPreamble = wbDialogModuleClientData::DefaultImplementationPreamble();
    }
    // Both generators must report a write even when the output equals what is on disk, since
    // RegenerationKeepsTheUsersLines calls this twice in a row with the same element.
    void Generate(wbProxy* element)
    {
        bool written = false;
        GenerateResourceImplementation(element, &written);
        EXPECT_TRUE(written);
        GenerateResourceHeader(element, &written);
        EXPECT_TRUE(written);
    }
    // Generation merges into files that exist. Tests that loop over settings call this first, so
    // that nothing from the previous pass is left to be found in the new output.
    void RemoveFiles() const
    {
        for (const wxChar* name : {wxT("menus.h"), wxT("menus.cpp")})
            if (wxFileExists(m_dir.File(name)))
                wxRemoveFile(m_dir.File(name));
    }
    std::string Header() const { return fwtest::ReadBytes(m_dir.File(wxT("menus.h"))); }
    std::string Implementation() const { return fwtest::ReadBytes(m_dir.File(wxT("menus.cpp"))); }
    static size_t Count(const std::string& text, const std::string& part)
    {
        size_t count = 0;
        // The search resumes one character after the start of the last match, so overlapping
        // matches count too: "aa" is found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
            ++count;
        return count;
    }
    // Both files compile, and the implementation with a use of the class.
    void ExpectCompiles()
    {
        // The third source calls an accessor from outside the implementation, which shows that the
        // generated header declares the class well enough for another source that includes wx/wx.h
        // before it.
        const fwtest::RunResult result =
            fwtest::CompileOnly({{"menus.h", Header()},
                                 {"menus.cpp", Implementation()},
                                 {"use.cpp", "#include <wx/wx.h>\n#include \"menus.h\"\n"
                                             "wxBitmap Use() { return Res::GetBitmapResource(wxT(\"x\")); }\n"}});
        EXPECT_EQ(result.exitCode, 0) << result.output << Header() << Implementation();
    }

    // Declared before m_services and so destroyed after it: the services are withdrawn while the
    // directory object still exists.
    fwtest::TempDir m_dir;
    SettingsServices m_services;
};

TEST_F(ResourceFunctionsTest, AProjectWithoutStandaloneElementsGetsTheAccessors)
{
    FakeStandaloneMenu element(false);
    Generate(&element);
    const std::string header = Header();
    // The guard comes from the file name alone, without the directory: menus.h gives _MENUS_H_.
    EXPECT_NE(header.find("#ifndef _MENUS_H_\n#define _MENUS_H_\n"), std::string::npos) << header;
    EXPECT_NE(header.find("////@begin control identifiers\n////@end control identifiers\n"), std::string::npos);
    EXPECT_NE(header.find("\tstatic wxBitmap GetBitmapResource( const wxString& name );\n"), std::string::npos);
    EXPECT_NE(header.find("\tstatic wxIcon GetIconResource( const wxString& name );\n"), std::string::npos);
    EXPECT_EQ(header.find("CreatePopup"), std::string::npos);
    EXPECT_NE(header.find("#endif\n\t// _MENUS_H_\n"), std::string::npos) << header;
    const std::string implementation = Implementation();
    // With no bitmaps to look up, the section still needs a body that compiles without a warning
    // for the unused parameter.
    EXPECT_NE(implementation.find("////@begin Res bitmap retrieval\n\twxUnusedVar(name);\n\treturn wxNullBitmap;\n"
                                  "////@end Res bitmap retrieval\n"),
              std::string::npos)
        << implementation;
    EXPECT_NE(implementation.find("\treturn wxNullIcon;\n"), std::string::npos);
    EXPECT_NE(implementation.find("#include \"menus.h\"\n"), std::string::npos);
    ExpectCompiles();
}

TEST_F(ResourceFunctionsTest, TheGuardIsANameWhateverTheFileName)
{
    // In "my menus.v2.h" the space and the inner dot vanish and the last dot becomes an
    // underscore, giving _MYMENUSV2_H_. In "my-menus+.h" the minus and the plus each become an
    // underscore, and the one for the dot follows, hence the two before H.
    const struct
    {
        const char* file;
        const char* guard;
    } cases[] = {{"menus.h", "_MENUS_H_"}, {"my menus.v2.h", "_MYMENUSV2_H_"}, {"my-menus+.h", "_MY_MENUS__H_"}};
    for (const auto& c : cases)
    {
        // A different file for each case means each header is written new, with no guard from an
        // earlier case to be kept.
        m_services.m_data.m_resourceFileHeader = m_dir.File(wxString(c.file));
        FakeStandaloneMenu element;
        bool written = false;
        GenerateResourceHeader(&element, &written);
        EXPECT_TRUE(written);
        const std::string header = fwtest::ReadBytes(m_dir.File(wxString(c.file)));
        EXPECT_NE(header.find(std::string("#ifndef ") + c.guard + "\n"), std::string::npos) << header;
    }
}

TEST_F(ResourceFunctionsTest, TheFunctionsAreWrittenForTheModeOfTheElement)
{
    for (long mode : {long(wbWORKING_MODE_CPP), long(wbWORKING_MODE_XRC)})
    {
        RemoveFiles();
        m_services.m_data.m_workingMode = mode;
        FakeStandaloneMenu element;
        Generate(&element);
        const std::string implementation = Implementation();
        const bool xrc = mode == wbWORKING_MODE_XRC;
        EXPECT_EQ(implementation.find("#include \"wx/xrc/xmlres.h\"\n") != std::string::npos, xrc) << implementation;
        // The digit is the flags value the fake element printed, so this checks the argument
        // passed to it, while the include above checks the generator's own choice.
        EXPECT_NE(implementation.find(xrc ? "Append(1, " : "Append(2, "), std::string::npos) << implementation;
        EXPECT_NE(Header().find("\tstatic wxMenu* CreatePopup();\n"), std::string::npos) << Header();
        ExpectCompiles();
    }
}

// Generated for XRC with strings extracted, the menus' texts go into the
// strings symbols file beside the resource header.
TEST_F(ResourceFunctionsTest, ExtractedStringsGoBesideTheResourceHeader)
{
    const wxString symbols = m_dir.File(wxT("menus_symbols.h"));
    // The pass with extraction on has to come last: the checks after the loop read the file it
    // leaves behind.
    for (bool extract : {false, true})
    {
        if (wxFileExists(symbols))
            wxRemoveFile(symbols);
        m_services.m_data.m_workingMode = wbWORKING_MODE_XRC;
        m_services.m_data.m_extractStrings = extract;
        FakeStandaloneMenu element;
        Generate(&element);
        EXPECT_EQ(wxFileExists(symbols), extract);
    }
    const std::string text = fwtest::ReadBytes(symbols);
    // The name of the symbol is left open here; the next line checks its value, a translated
    // literal of the text from GetTranslatableStrings.
    EXPECT_NE(text.find("\n#define "), std::string::npos) << text;
    EXPECT_NE(text.find(" _(\"&Open\")\n"), std::string::npos) << text;
}

TEST_F(ResourceFunctionsTest, OlderTargetsGetNoUnusedVariableLine)
{
    // "<Any>" and the empty string name no particular version and are expected to get the line,
    // once in each of the two accessors, hence 2.
    for (const char* target : {"2.4.2", "<Any>", ""})
    {
        RemoveFiles();
        m_services.m_data.m_targetWxVersion = wxString(target);
        FakeStandaloneMenu element;
        bool written = false;
        GenerateResourceImplementation(&element, &written);
        EXPECT_EQ(Count(Implementation(), "\twxUnusedVar(name);\n"), std::string(target) == "2.4.2" ? 0u : 2u)
            << target;
    }
}

TEST_F(ResourceFunctionsTest, RegenerationKeepsTheUsersLines)
{
    FakeStandaloneMenu element;
    Generate(&element);
    const std::string header = Header();
    const std::string implementation = Implementation();
    Generate(&element);
    EXPECT_EQ(Header(), header);
    EXPECT_EQ(Implementation(), implementation);

    // The user's code outside the sections stays; a class declaration the
    // user removed comes back before the guard's end; accessors removed are
    // written again.
    std::string ownHeader = header;
    const size_t classStart = ownHeader.find("class Res");
    // The 3 is the length of "};\n", so the cut takes the closing line of the class as well.
    const size_t classEnd = ownHeader.find("};\n", classStart) + 3;
    ownHeader.replace(classStart, classEnd - classStart, "// The user's declarations.\n");
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("menus.h")), ownHeader));
    // Everything from the comment of the bitmap accessor to the end of the file is dropped, and
    // the user's function takes its place.
    std::string ownImplementation = implementation.substr(0, implementation.find("\n/*!\n * Get bitmap resources"));
    ownImplementation += "\nint UserHelper() { return 1; }\n";
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("menus.cpp")), ownImplementation));
    Generate(&element);
    const std::string merged = Header();
    EXPECT_NE(merged.find("// The user's declarations.\n"), std::string::npos) << merged;
    EXPECT_NE(merged.find("\tstatic wxMenu* CreatePopup();\n"), std::string::npos) << merged;
    // If the class were missing, find would give npos, the largest size_t, and the comparison
    // would fail as well.
    EXPECT_LT(merged.find("class Res"), merged.find("#endif")) << merged;
    EXPECT_NE(Implementation().find("int UserHelper() { return 1; }\n"), std::string::npos) << Implementation();
    // Exactly one: the accessor has come back and has not been written twice.
    EXPECT_EQ(Count(Implementation(), "::GetBitmapResource("), 1u) << Implementation();
    EXPECT_EQ(Count(Implementation(), "::GetIconResource("), 1u) << Implementation();
    ExpectCompiles();
}
}  // namespace
