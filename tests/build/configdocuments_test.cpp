// Configurations as the project file keeps them: every kind's settings in
// their order and categories, the stored form, and reading it back.
#include "buildfixture.h"

#include <wx/regex.h>

#include <memory>

#include "framework/variantarray.h"

using namespace buildtest;
using fwtest::ReadBytes;
using fwtest::RunCommand;
using fwtest::ShellQuote;
using fwtest::WriteBytes;

namespace
{
// The categories in the order they first appear in a set.
wxString CategoryOrder(const wbProperties& properties)
{
    wxArrayString seen;
    for (size_t i = 0; i < properties.GetCount(); ++i)
        if (seen.Index(properties.GetNth(i)->GetCategory()) == wxNOT_FOUND)
            seen.Add(properties.GetNth(i)->GetCategory());
    return wxJoin(seen, wxT(','), wxT('\0'));
}

const char* const kPlainOrder = "Basic,Components,Project,wxWidgets,Tool configuration,Commands,Flags,Options";

bool XmllintAccepts(const wxString& path)
{
    return RunCommand("xmllint --noout " + ShellQuote(std::string(path.utf8_str()))).exitCode == 0;
}

// The value names of every document element that holds no other, in order.
std::vector<std::vector<std::string>> LeafDocumentNames(const std::string& text)
{
    std::vector<std::vector<std::string>> leaves;
    size_t end = 0;
    while ((end = text.find("</document>", end)) != std::string::npos)
    {
        size_t start = text.rfind("<document>", end);
        std::string block = text.substr(start, end - start);
        end += 1;
        if (block.find("<document>", 1) != std::string::npos ||
            block.find("</document>") != std::string::npos)
            continue;
        std::vector<std::string> names;
        for (size_t at = block.find("name=\""); at != std::string::npos; at = block.find("name=\"", at + 1))
            names.push_back(block.substr(at + 6, block.find('"', at + 6) - at - 6));
        leaves.push_back(names);
    }
    return leaves;
}

std::string Lower(std::string text)
{
    for (char& c : text)
        c = char(tolower(static_cast<unsigned char>(c)));
    return text;
}
}  // namespace

TEST_F(ConfigTest, KindsAreFoundByTheirExactNameInRegistrationOrder)
{
    const auto& templates = wbConfigDataTemplate::GetTemplates();
    ASSERT_EQ(templates.size(), WXSIZEOF(kKinds));
    for (size_t i = 0; i < templates.size(); ++i)
    {
        EXPECT_EQ(templates[i]->GetName(), kKinds[i].name);
        EXPECT_EQ(templates[i]->GetDocumentTypeName(), kKinds[i].typeName);
        EXPECT_FALSE(templates[i]->IsUserCreatable());
        EXPECT_EQ(m_manager->FindTemplateByTypeName(kKinds[i].typeName), templates[i]);
    }
    EXPECT_EQ(wbConfigDataTemplate::FindTemplate(wxT("vc++")), nullptr);
    EXPECT_EQ(wbConfigDataTemplate::FindTemplate(wxT("VC++"))->GetClassInfo(),
              wxCLASSINFO(wbConfigDataTemplateVC));
    EXPECT_EQ(wbConfigDataTemplate::FindTemplate(wxT(""))->GetClassInfo(),
              wxCLASSINFO(wbConfigDataTemplate));
}

TEST_F(ConfigTest, EachKindDefinesItsSettingsInOrderAndCategories)
{
    const struct
    {
        const char* kind;
        size_t count;
        const char* categories;
        const char* last;
        const char* lastCategory;
    } cases[] = {
        {"", 59, kPlainOrder, "Enable makefile generation", "Options"},
        {"MinGW", 59, kPlainOrder, "Enable makefile generation", "Options"},
        {"BC++", 59, kPlainOrder, "Enable makefile generation", "Options"},
        {"DMC++", 59, kPlainOrder, "Enable makefile generation", "Options"},
        {"Watcom C++", 59, kPlainOrder, "Enable makefile generation", "Options"},
        {"VC++", 60, kPlainOrder, "Ignore libraries", "Flags"},
        {"GCC", 67, "Basic,Components,wxWidgets,Project,Tool configuration,Commands,Flags,Options",
         "Icns location", "Project"},
        {"Cygwin", 67, "Basic,Components,wxWidgets,Project,Tool configuration,Commands,Flags,Options",
         "Icns location", "Project"},
        {"VC++ Project", 71, "Basic,Components,Tool configuration,Project,wxWidgets,Commands,Flags,Options",
         "Generate manifest", "Options"},
    };
    wbPropertyCategoryScope outer(wxT("Outer"));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(c.kind));
        ASSERT_TRUE(configuration);
        const wbProperties& properties = configuration->GetProperties();
        ASSERT_EQ(properties.GetCount(), c.count);
        EXPECT_EQ(CategoryOrder(properties), c.categories);
        EXPECT_EQ(properties.GetNth(0)->GetName(), wxT("Compiler name"));
        EXPECT_EQ(properties.GetNth(0)->GetValueAsString(), c.kind);
        EXPECT_EQ(properties.GetNth(0)->GetEditorKind(), wxT("readonly"));
        EXPECT_EQ(properties.GetNth(21)->GetName(), wxT("Use wxRibbonControl"));
        EXPECT_EQ(properties.GetNth(c.count - 1)->GetName(), c.last);
        EXPECT_EQ(properties.GetNth(c.count - 1)->GetCategory(), c.lastCategory);
        EXPECT_EQ(configuration->GetTemplateName(), c.kind);
        EXPECT_TRUE(configuration->IsMakefileGenerationEnabled());
    }
    // Definitions restore whatever category was current.
    EXPECT_EQ(wbPropertyCategoryScope::GetCurrentCategory(), wxT("Outer"));

    std::unique_ptr<wbConfigDataDocument> gcc(NewConfiguration(wxT("GCC")));
    EXPECT_EQ(gcc->GetProperties().GetNth(22)->GetName(), wxT("Use wx-config"));
    EXPECT_EQ(gcc->GetProperties().GetNth(24)->GetName(), wxT("Executable name"));
    // This system builds with the installed toolkit.
    EXPECT_EQ(gcc->GetPropertyValue(wxT("Toolkit")), wxT("wxGTK+3"));
    EXPECT_EQ(gcc->GetPropertyValue(wxT("Use installed wxWidgets")), wxT("Yes"));
    std::unique_ptr<wbConfigDataDocument> cygwin(NewConfiguration(wxT("Cygwin")));
    EXPECT_EQ(cygwin->GetPropertyValue(wxT("Toolkit")), wxT("wxMSW"));
    std::unique_ptr<wbConfigDataDocument> project(NewConfiguration(wxT("VC++ Project")));
    EXPECT_EQ(project->GetProperties().FindProperty(wxT("Ignore libraries"))->GetCategory(), wxT("Project"));
    const wxArrayString& versions = project->GetProperties().FindProperty(wxT("Compiler version"))->GetChoices();
    EXPECT_EQ(wxJoin(versions, wxT(','), wxT('\0')),
              wxT("%AUTO%,6,7,7.1,8,8 (Express),9,9 (Express),10,11,12,14,15,16,17,18"));
}

TEST_F(ConfigTest, TheModeChoosesTheBuildModeAndRedefiningRestoresDefaults)
{
    std::unique_ptr<wbConfigDataDocument> configuration(NewConfiguration(wxT("MinGW")));
    wbConfigDataTemplate* kind = wbConfigDataTemplate::FindTemplate(wxT("MinGW"));
    const char* const modes[] = {"Release", "Debug", "Release", "Debug"};
    for (int mode = 0; mode < 4; ++mode)
    {
        configuration->SetPropertyValue(wxT("Shared mode"), wxT("Shared"));
        kind->DefineProperties(configuration.get(), mode);
        EXPECT_EQ(configuration->GetPropertyValue(wxT("Build mode")), modes[mode]) << mode;
        EXPECT_EQ(configuration->GetPropertyValue(wxT("Shared mode")), wxT("Static"));
    }
    // Settings are never created by assignment.
    configuration->SetPropertyValue(wxT("No such setting"), wxT("x"));
    EXPECT_EQ(configuration->GetProperties().FindProperty(wxT("No such setting")), nullptr);
    EXPECT_EQ(configuration->GetPropertyValue(wxT("No such setting")), wxT(""));
}

TEST_F(ConfigTest, ClonesMustWriteTheirBuildFileAndCopiesKeepTheirState)
{
    std::unique_ptr<wbConfigDataDocument> source(NewConfiguration(wxT("VC++"), wxT("VC++ Debug")));
    source->SetDirty(false);
    source->SetMakefileLastWritten(wxDateTime(1700000000L));
    source->SetPropertyValue(wxT("CFG"), wxT("x"));

    std::unique_ptr<wbConfigDataDocument> clone(wxDynamicCast(source->Clone(), wbConfigDataDocument));
    EXPECT_TRUE(clone->IsDirty());
    EXPECT_FALSE(clone->GetMakefileLastWritten().IsValid());
    EXPECT_TRUE(clone->GetProperties().IsEqual(source->GetProperties()));
    EXPECT_EQ(clone->GetTypeName(), wxT("vc-config-data-document"));

    wbConfigDataDocument copy(*source);
    EXPECT_FALSE(copy.IsDirty());
    EXPECT_EQ(copy.GetMakefileLastWritten(), source->GetMakefileLastWritten());

    std::unique_ptr<wbConfigDataDocument> target(NewConfiguration(wxT("GCC")));
    target->CopyFrom(*source);
    EXPECT_TRUE(target->IsDirty());
    EXPECT_EQ(target->GetTemplateName(), wxT("VC++"));
    EXPECT_EQ(target->GetPropertyValue(wxT("CFG")), wxT("x"));
}

TEST_F(ConfigTest, AHandWrittenProjectLoadsAndSavesItsConfigurations)
{
    // One configuration of each kind, written from the file format's rules:
    // values in any order, a few settings, one the kinds do not know.
    const struct
    {
        const char* kind;
        const char* typeName;
        const char* extra;   // further stored values
    } stored[] = {
        {"GCC", "gcc-config-data-document",
         "<string name=\"Use installed wxWidgets\">\"No\"</string><bool name=\"Suppress source rules\">1</bool>"},
        {"MinGW", "mingw-config-data-document", "<string name=\"Enable universal binaries\">\"Yes\"</string>"},
        {"Cygwin", "cygwin-config-data-document", "<string name=\"Enable universal binaries\">\"yes\"</string>"},
        {"VC++", "vc-config-data-document", "<string name=\"Ignore libraries\">\"libcmt.lib\"</string>"},
        {"VC++ Project", "vc-project-config-data-document",
         "<string name=\"Compiler version\">\"9 (Express)\"</string><bool name=\"Generate manifest\">0</bool>"},
        {"BC++", "bcc-config-data-document", ""},
        {"DMC++", "dmc-config-data-document", ""},
        {"Watcom C++", "openwatcom-config-data-document", ""},
    };
    std::string configurations;
    for (const auto& s : stored)
        configurations += std::string("<document><string name=\"Shared mode\">\"Shared\"</string>") +
                          "<string name=\"title\">\"" + s.kind + " Debug\"</string>"
                          "<string name=\"type\">\"" + s.typeName + "\"</string>"
                          "<string name=\"template-name\">\"" + s.kind + "\"</string>"
                          "<bool name=\"dirty\">0</bool>"
                          "<long name=\"makefile-last-written\">" +
                          (s.extra[0] ? "1700000000" : "0") + "</long>"
                          "<string name=\"No such setting\">\"kept?\"</string>" + s.extra + "</document>\n";
    const wxString path = m_dir.File(wxT("configs.fwp"));
    ASSERT_TRUE(WriteBytes(path,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<brackwell-project version=\"1.0.0.0\" xmlns=\"http://www.brackwell.com/formwrighter\">\n"
        "<header><string name=\"title\">\"Configs\"</string></header>\n"
        "<data><document><string name=\"type\">\"data-document\"</string>\n"
        "<document><string name=\"title\">\"Configurations\"</string>"
        "<string name=\"type\">\"config-data-document\"</string>\n" +
        configurations + "</document></document></data>\n"
        "<documents><document><string name=\"type\">\"root-document\"</string></document></documents>\n"
        "</brackwell-project>\n"));

    auto* project = new pmProject(pmGetProjectManager(), true);
    ASSERT_TRUE(project->ReadXML(path));
    wbConfigDataDocument* root = FindConfigurationsRoot(project);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetTitle(), wxT("Configurations"));
    std::vector<wbConfigDataDocument*> loaded;
    ASSERT_TRUE(GetConfigDataDocuments(project, loaded));
    ASSERT_EQ(loaded.size(), WXSIZEOF(stored));
    for (size_t i = 0; i < loaded.size(); ++i)
    {
        SCOPED_TRACE(stored[i].kind);
        wbConfigDataDocument* configuration = loaded[i];
        EXPECT_EQ(configuration->GetTemplateName(), stored[i].kind);
        EXPECT_FALSE(configuration->IsDirty());
        // An unwritten makefile (time 0) stays unwritten.
        EXPECT_EQ(configuration->GetMakefileLastWritten().IsValid(), stored[i].extra[0] != 0);
        EXPECT_EQ(FindConfigDataDocument(project, wxString(stored[i].kind) + wxT(" Debug")), configuration);

        // The kind's whole set, with the stored values over its defaults.
        std::unique_ptr<wbConfigDataDocument> expected(NewConfiguration(stored[i].kind));
        expected->SetPropertyValue(wxT("Shared mode"), wxT("Shared"));
        EXPECT_EQ(configuration->GetProperties().FindProperty(wxT("No such setting")), nullptr);
        if (i == 0)
        {
            expected->SetPropertyValue(wxT("Use installed wxWidgets"), wxT("No"));
            expected->GetProperties().FindProperty(wxT("Suppress source rules"))->SetValue(true);
        }
        if (i == 1)
            expected->SetPropertyValue(wxT("Processor type"), wxT("Mac Universal Binary"));
        if (i == 3)
            expected->SetPropertyValue(wxT("Ignore libraries"), wxT("libcmt.lib"));
        if (i == 4)
        {
            expected->SetPropertyValue(wxT("Compiler version"), wxT("9 (Express)"));
            expected->GetProperties().FindProperty(wxT("Generate manifest"))->SetValue(false);
        }
        EXPECT_TRUE(configuration->GetProperties().IsEqual(expected->GetProperties()));
    }
    EXPECT_EQ(loaded[0]->GetMakefileLastWritten().GetTicks(), 1700000000);
    EXPECT_EQ(loaded[2]->GetPropertyValue(wxT("Processor type")), wxT("Default"));

    const wxString first = m_dir.File(wxT("first.fwp")), second = m_dir.File(wxT("second.fwp"));
    ASSERT_TRUE(project->WriteXML(first));
    EXPECT_TRUE(XmllintAccepts(first));
    auto* again = new pmProject(pmGetProjectManager(), true);
    ASSERT_TRUE(again->ReadXML(first));
    ASSERT_TRUE(again->WriteXML(second));
    EXPECT_EQ(ReadBytes(first), ReadBytes(second));

    const std::string text = ReadBytes(first);
    EXPECT_NE(text.find("<string name=\"template-name\">\"VC++ Project\"</string>"), std::string::npos);
    EXPECT_EQ(text.find("No such setting"), std::string::npos);
    size_t configurationsSeen = 0;
    for (const auto& names : LeafDocumentNames(text))
    {
        if (std::find(names.begin(), names.end(), "template-name") == names.end())
            continue;
        ++configurationsSeen;
        EXPECT_NE(std::find(names.begin(), names.end(), "dirty"), names.end());
        EXPECT_NE(std::find(names.begin(), names.end(), "makefile-last-written"), names.end());
        EXPECT_TRUE(std::is_sorted(names.begin(), names.end(),
                                   [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); }));
    }
    EXPECT_EQ(configurationsSeen, WXSIZEOF(stored));
}

TEST_F(ConfigTest, DirtyMarksFollowTheKindAndMarkTheProject)
{
    auto* project = new pmProject(pmGetProjectManager(), true);
    wbConfigDataDocument* root = EnsureConfigurationsRoot(project);
    ASSERT_EQ(EnsureConfigurationsRoot(project), root);
    const char* const kinds[] = {"GCC", "GCC", "MinGW"};
    std::vector<wbConfigDataDocument*> made;
    for (const char* kind : kinds)
    {
        made.push_back(NewConfiguration(kind, wxString::Format(wxT("C%zu"), made.size())));
        made.back()->SetDirty(false);
        root->AddChild(made.back());
    }
    project->SetModified(false);
    SetConfigurationsDirty(project, made[0], true, true);
    EXPECT_TRUE(made[0]->IsDirty());
    EXPECT_TRUE(made[1]->IsDirty());
    EXPECT_FALSE(made[2]->IsDirty());
    EXPECT_TRUE(project->IsModified());
    SetConfigurationsDirty(project, nullptr, false, false);
    for (wbConfigDataDocument* each : made)
        EXPECT_FALSE(each->IsDirty());
}
