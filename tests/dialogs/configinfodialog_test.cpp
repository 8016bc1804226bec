// The compiler information page: what the kind says, and for a
// configuration its commands and settings, shown as they stand.
#include "build/buildfixture.h"

#include <wx/html/htmlwin.h>
#include <wx/stattext.h>

#include "dialogs/configinfodialog.h"

using namespace buildtest;

namespace
{
// Builds the dialog for a kind, with or without a configuration, and turns its HTML page back into
// plain text that a test can search. Both tests go through PageText and check the heading apart
// from the body. The dialog is not shown and lives only for that one call, so what a test needs is
// copied out before PageText returns.
class ConfigInfoTest : public ConfigTest
{
protected:
    std::string PageText(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration, wxString* heading = nullptr)
    {
        wbConfigInfoDialog dialog(kind, configuration, nullptr);
        // GetLabelText strips mnemonic markers, so the & of "Debug & <Test>" comes back only if
        // the label carries it escaped.
        if (heading)
            *heading = dialog.GetHeading()->GetLabelText();
        // ToText gives the text left after the markup is parsed: a value put into the page
        // unescaped would lose its <b> tags here and the literal searches would fail.
        return std::string(dialog.GetHtmlWindow()->ToText().utf8_str());
    }
};
}  // namespace

TEST_F(ConfigInfoTest, WithoutAConfigurationOnlyTheDescription)
{
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
    wxString heading;
    const std::string text = PageText(kind, nullptr, &heading);
    EXPECT_EQ(heading, wxT("Information about MinGW"));
    EXPECT_NE(text.find("Compiles with MinGW without using configure."), std::string::npos) << text;
    EXPECT_EQ(text.find("Summary:"), std::string::npos) << text;
    EXPECT_EQ(text.find("Details:"), std::string::npos) << text;
}

TEST_F(ConfigInfoTest, ValuesShowLiterally)
{
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
    pmProject* project = new pmProject(pmGetProjectManager(), true);
    project->SetFilename(m_dir.File(wxT("hello.fwp")));
    wbConfigDataDocument* configuration = NewConfiguration(wxT("MinGW"), wxT("Debug & <Test>"));
    EnsureConfigurationsRoot(project)->AddChild(configuration);
    configuration->SetProject(project);
    configuration->SetPropertyValue(wxT("Extra compile flags"), wxT("-DA=\"<b>x</b>\" -DB=1&2 -DMY_NAME"));
    configuration->SetPropertyValue(wxT("Make command"), wxT("my_make<&>"));
    wxString heading;
    const std::string text = PageText(kind, configuration, &heading);
    EXPECT_EQ(heading, wxT("Information about Debug & <Test>"));
    EXPECT_NE(text.find("Summary:"), std::string::npos) << text;
    EXPECT_NE(text.find("-DA=\"<b>x</b>\" -DB=1&2 -DMY_NAME"), std::string::npos) << text;
    EXPECT_NE(text.find("my_make<&>"), std::string::npos) << text;
    EXPECT_EQ(text.find("MY__NAME"), std::string::npos) << text;
    // An automatic value shows the kind's default.
    EXPECT_NE(text.find("-Wall -Wno-write-strings"), std::string::npos) << text;
}
