// The application's modules and document kinds in a real project manager:
// the designer's values go into the project file and come back equal, and
// the program opens such a project in a batch run.
#include <gtest/gtest.h>

#include <wx/fileconf.h>
#include <wx/imaglist.h>
#include <wx/variant.h>

#include "app/appmodule.h"
#include "app/dialogmodule.h"
#include "app/doctemplates.h"
#include "build/configtemplate.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/proxy.h"
#include "app/appfixture.h"
#include "app/programrun.h"
#include "base/services.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/folderdocument.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "support/testsupport.h"

using fwtest::AppProjects;


TEST_F(AppProjects, ModulesStandByPriority)
{
    const pmModuleList& modules = pmModule::GetModules();
    ASSERT_NE(nullptr, wbAppModule::Find());
    ASSERT_NE(nullptr, wbDialogModule::Find());
    auto at = [&](pmModule* module) {
        return std::find(modules.begin(), modules.end(), module) - modules.begin();
    };
    EXPECT_LT(at(wbAppModule::Find()), at(wbDialogModule::Find()));
    EXPECT_EQ(100, wbAppModule::Find()->GetPriority());
    EXPECT_EQ(50, wbDialogModule::Find()->GetPriority());
    // The application module starts the designer in single-document mode.
    EXPECT_FALSE(m_manager->GetViews().GetMultiDocumentMode());
}

TEST_F(AppProjects, DesignerValuesRoundTripThroughTheProjectFile)
{
    pmProject* project = m_manager->NewProject(m_dir.File("values.fwp"), false);
    ASSERT_NE(nullptr, project);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(1, data->m_workingMode);  // a new project starts with the defaults

    data->m_xrcFilename = "all.xrc";
    data->m_imageMode = 2;
    data->m_workingMode = 3;
    data->m_generateCppForXrc = true;   // older form; the later working_mode wins
    data->m_translateStrings = false;
    data->m_userName = "Ann <Author> & Co";
    data->m_cppHeaderComment = "";
    data->m_cppImplementationPreamble = "// first\n\n// third line\n";
    data->m_whitespaceAfterReturnType = "\t";
    data->m_indentSize = 2;
    data->m_sourceEncoding = "<System>";
    data->m_archiveXrcFiles = false;
    std::vector<wxVariant> before = DesignValues(project);
    project->SetModified(true);
    ASSERT_TRUE(project->Save());

    std::string text = fwtest::ReadBytes(m_dir.File("values.fwp"));
    for (const char* name : {"working_mode", "generate_cpp_for_xrc", "xrc_use_name_property",
                             "whitespace_after_return_type"})
        EXPECT_NE(std::string::npos, text.find(name)) << name;

    pmProject* again = Reopen(project);
    ASSERT_NE(nullptr, again);
    std::vector<wxVariant> after = DesignValues(again);
    ASSERT_EQ(before.size(), after.size());
    for (size_t i = 0; i < before.size(); ++i)
        EXPECT_TRUE(before[i] == after[i])
            << before[i].GetName() << ": " << before[i].MakeString() << " / "
            << after[i].MakeString();
}

TEST_F(AppProjects, TextFileSettingsComeFromTheProjectsValues)
{
    wbTextFileSettings settings;
    EXPECT_FALSE(wbGetProjectTextFileSettings(nullptr, settings));  // no project open
    pmProject* project = m_manager->NewProject(m_dir.File("text.fwp"), false);
    ASSERT_NE(nullptr, project);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    data->m_textFileType = 2;
    data->m_indentSize = 3;
    data->m_useTabs = true;
    ASSERT_TRUE(wbGetProjectTextFileSettings(project, settings));
    EXPECT_EQ(2, settings.m_lineEndKind);
    EXPECT_EQ(3, settings.m_indentSize);
    EXPECT_TRUE(settings.m_useTabs);
    // The only open project is the current one.
    wbTextFileSettings current;
    ASSERT_TRUE(wbGetProjectTextFileSettings(nullptr, current));
    EXPECT_EQ(2, current.m_lineEndKind);
}

TEST_F(AppProjects, OlderProjectFilesGiveTheirValuesTheNewMeaning)
{
    pmProject* project = m_manager->NewProject(m_dir.File("old.fwp"), false);
    ASSERT_NE(nullptr, project);
    project->SetModified(true);
    ASSERT_TRUE(project->Save());
    project->SetModified(false);
    delete project;

    // An older file: "convert_images_to_xpm" instead of "image_mode", and
    // "generate_cpp_for_xrc" set with no "working_mode" after it.
    std::string text = fwtest::ReadBytes(m_dir.File("old.fwp"));
    auto rename = [&](const std::string& from, const std::string& to) {
        size_t at = text.find(from);
        ASSERT_NE(std::string::npos, at) << from;
        text.replace(at, from.size(), to);
    };
    size_t at = text.find("\"image_mode\"");
    ASSERT_NE(std::string::npos, at) << text;
    size_t start = text.rfind('<', at);
    size_t end = text.find('>', text.find("</", at)) + 1;
    std::string imageMode = text.substr(start, end - start);
    std::string converted = imageMode;
    converted.replace(converted.find("\"image_mode\""), 12, "\"convert_images_to_xpm\"");
    size_t type = converted.find("long");
    ASSERT_NE(std::string::npos, type) << converted;
    converted.replace(type, 4, "bool");
    size_t close = converted.rfind("long");
    if (close != std::string::npos && close > type)
        converted.replace(close, 4, "bool");
    size_t valueAt = converted.find('>') + 1;
    converted.replace(valueAt, converted.find('<', valueAt) - valueAt, "1");
    rename(imageMode, converted);
    size_t cpp = text.find("\"generate_cpp_for_xrc\"");
    ASSERT_NE(std::string::npos, cpp);
    size_t cppValue = text.find('>', cpp) + 1;
    text.replace(cppValue, text.find('<', cppValue) - cppValue, "1");
    rename("\"working_mode\"", "\"no_longer_known\"");
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("old.fwp"), text));

    pmProject* old = m_manager->OpenProject(m_dir.File("old.fwp"), false);
    ASSERT_NE(nullptr, old) << text;
    wbDialogModuleClientData* data = FindDialogModuleClientData(old);
    ASSERT_NE(nullptr, data);
    EXPECT_EQ(1, data->m_imageMode);
    EXPECT_TRUE(data->m_generateCppForXrc);
    EXPECT_EQ(2, data->m_workingMode);
}

TEST_F(AppProjects, DocumentKindsAreRegisteredByTheirTypeNames)
{
    size_t count = 0;
    const wbDocumentKind* kinds = wbGetDocumentKinds(count);
    ASSERT_EQ(22u, count);
    for (size_t i = 0; i < count; ++i)
    {
        const wbDocumentKind& kind = kinds[i];
        pmDocumentTemplate* found = m_manager->FindTemplateByTypeName(kind.typeName);
        if (!wxClassInfo::FindClass(kind.documentClass))
            continue;   // that kind's subsystem is not part of this program yet
        ASSERT_NE(nullptr, found) << kind.typeName;
        EXPECT_EQ(kind.userCreatable, found->IsUserCreatable()) << kind.typeName;
        // The note and folder views are in the program with their documents.
        if (kind.viewClass && wxString(kind.viewClass).StartsWith("pm"))
        {
            EXPECT_NE(nullptr, wxClassInfo::FindClass(kind.viewClass)) << kind.viewClass;
        }
        // The compiler kinds are the build configurations' own templates.
        if (std::string(kind.documentClass) == "wbConfigDataDocument")
        {
            EXPECT_EQ(wbConfigDataTemplate::FindTemplate(kind.description), found) << kind.typeName;
        }
        if (std::string(kind.typeName) != "html-document")
        {
            EXPECT_EQ(wxString(kind.description), found->GetDescription(0)) << kind.typeName;
        }
    }
    // The framework's own kinds are there in any case.
    for (const char* typeName :
         {"html-folder-document", "root-document", "project-root-document", "data-document"})
        EXPECT_NE(nullptr, m_manager->FindTemplateByTypeName(typeName)) << typeName;
    EXPECT_EQ("fwp", m_manager->GetProjectFileExtension());
    EXPECT_EQ("Formwrighter", m_manager->GetAppName());
    // Folder kinds share a picture, page kinds another; the rest have their own.
    auto pixels = [&](const char* name) {
        wxImage image = m_manager->GetOpenProjects().GetTreeImageList()->GetBitmap(m_manager->FindIcon(name))
                            .ConvertToImage();
        EXPECT_EQ(wxSize(16, 16), image.GetSize()) << name;
        return std::string(reinterpret_cast<const char*>(image.GetData()),
                           image.GetWidth() * image.GetHeight() * 3);
    };
    EXPECT_EQ(pixels("folder"), pixels("sourcesfolder"));
    EXPECT_EQ(pixels("folder"), pixels("toplevel"));
    EXPECT_EQ(pixels("text"), pixels("source-editor"));
    EXPECT_NE(pixels("folder"), pixels("text"));
    EXPECT_NE(pixels("dialog"), pixels("frame"));
    // The documented pictures are all there; so is the tree picture of
    // every registered element class, the media control's among them, and
    // each name once.
    const wxArrayString names = wbGetNamedIconNames();
    for (const char* name :
         {"project", "folder", "text", "shortcut", "source-editor", "toplevel", "searchtab", "projecttab", "dialog",
          "wizarddialog", "dialogcontrol", "sizer", "dialogsfolder", "bitmapsfolder", "sourcesfolder", "image",
          "menu", "menubar", "menuitem", "frame", "panel", "scrolledwindow", "splitter", "toolbar", "auitoolbar",
          "statusbar", "bitmapbutton", "calendar", "checkbox", "choice", "combobox", "contexthelpbutton", "foreign",
          "gauge", "grid", "htmlwindow", "listbox", "listctrl", "notebook", "radiobox", "radiobutton", "scrollbar",
          "slider", "spacer", "spinctrl", "staticbitmap", "staticbox", "staticline", "statictext", "textctrl",
          "togglebutton", "treectrl", "app"})
    {
        EXPECT_NE(wxNOT_FOUND, names.Index(name)) << name;
        EXPECT_NE(-1, m_manager->FindIcon(name)) << name;
    }
    for (const wxString& className : wbGetRegisteredElementClasses())
    {
        std::unique_ptr<wbProxy> element(wbCreateElement(className));
        ASSERT_NE(nullptr, element) << className;
        EXPECT_NE(-1, m_manager->FindIcon(element->GetIconName())) << className << " " << element->GetIconName();
    }
    EXPECT_NE(-1, m_manager->FindIcon("window"));
    for (const wxString& name : names)
        EXPECT_EQ(names.Index(name), names.Index(name, true, true)) << name;
}

TEST_F(AppProjects, ProjectWithEveryBuiltKindReloadsTheSameKinds)
{
    pmProject* project = m_manager->NewProject(m_dir.File("kinds.fwp"), false);
    ASSERT_NE(nullptr, project);
    pmDocumentTemplate* folderKind = m_manager->FindTemplateByTypeName("html-folder-document");
    ASSERT_NE(nullptr, folderKind);
    pmDocument* folder = folderKind->CreateDocument();
    ASSERT_NE(nullptr, folder);
    folder->SetTitle("Notes");
    folder->SetTypeName("html-folder-document");
    folder->SetProject(project);
    project->GetRootDocument()->AddChild(folder);
    project->SetModified(true);
    ASSERT_TRUE(project->Save());

    pmProject* again = Reopen(project);
    ASSERT_NE(nullptr, again);
    pmDocument* found = again->FindDocument("Notes", true);
    ASSERT_NE(nullptr, found);
    EXPECT_EQ("html-folder-document", found->GetTypeName());
    EXPECT_TRUE(found->IsKindOf(wxCLASSINFO(pmHTMLFolderDocument)));
}

// The program itself opens a saved project in a batch run; without the
// generators it says so and fails instead of pretending success.
TEST_F(AppProjects, BatchRunOpensTheProjectAndReportsWhatItCouldNotDo)
{
    pmProject* project = m_manager->NewProject(m_dir.File("batch.fwp"), false);
    ASSERT_NE(nullptr, project);
    project->SetModified(true);
    ASSERT_TRUE(project->Save());
    fwtest::WriteBytes(m_dir.File("other.fwp"), "<?xml version=\"1.0\"?>\n<something-else/>\n");

    fwtest::TempDir home;
    // A project without elements opens, but has no code to write: the run
    // asked for code says so and fails.
    fwtest::ProgramRun run = fwtest::RunDesigner(
        home, "--generate " + fwtest::ShellQuote(m_dir.File("batch.fwp").ToStdString()));
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_EQ(std::string::npos, run.output.find("could not be opened")) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("The project holds no design")) << run.output;

    // Nor has a project without configurations any makefile to write.
    run = fwtest::RunDesigner(
        home, "--makefiles " + fwtest::ShellQuote(m_dir.File("batch.fwp").ToStdString()));
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("No configuration of this project generates a makefile"))
        << run.output;
    EXPECT_FALSE(wxFileExists(m_dir.File("Makefile")));

    run = fwtest::RunDesigner(
        home, "-g " + fwtest::ShellQuote(m_dir.File("other.fwp").ToStdString()));
    EXPECT_EQ(1, run.exitCode) << run.output;
    EXPECT_NE(std::string::npos, run.output.find("could not be opened")) << run.output;
}

namespace
{
// The sample project with the kind of one of its elements replaced by one
// this version does not know; occurrence counts the "proxy-type" values
// holding the kind from 1.
std::string SampleWithUnknownKind(const std::string& kind, int occurrence,
                                  const std::string& unknown)
{
    std::string text =
        fwtest::ReadBytes(wxString(fwtest::SourceDir()) + wxT("/samples/hello/hello.fwp"));
    const std::string value = "<string name=\"proxy-type\">\"" + kind + "\"</string>";
    size_t at = text.find(value);
    for (int i = 1; i < occurrence && at != std::string::npos; ++i)
        at = text.find(value, at + 1);
    if (at == std::string::npos)
        return std::string();
    text.replace(at, value.size(), "<string name=\"proxy-type\">\"" + unknown + "\"</string>");
    return text;
}
}  // namespace

// The user is asked before unrecognised elements are deleted: Cancel opens
// nothing and touches nothing; OK keeps a copy of the project file beside it
// (never over an earlier copy), then deletes them and leaves the project
// to be saved.
TEST_F(AppProjects, UnrecognisedElementsAreDeletedOnlyAfterACopyIsKept)
{
    const std::string original = SampleWithUnknownKind("wbBoxSizerProxy", 2, "wbHoloSizerProxy");
    ASSERT_FALSE(original.empty());
    const wxString path = m_dir.File("hello.fwp");
    fwtest::WriteBytes(path, original);
    {
        fwtest::ScriptedAnswerer answers({wxCANCEL});
        EXPECT_EQ(nullptr, m_manager->OpenProject(path, false));
        ASSERT_EQ(1u, answers.Asked().size());
        EXPECT_EQ("Formwrighter Project Problem", answers.Asked()[0].caption);
        EXPECT_TRUE(answers.Asked()[0].message.Contains("delete the unrecognised elements (OK)"));
        EXPECT_EQ(long(wxOK | wxCANCEL | wxICON_QUESTION), answers.Asked()[0].style);
    }
    EXPECT_FALSE(wxFileExists(m_dir.File("hello-backup.fwp")));
    EXPECT_EQ(original, fwtest::ReadBytes(path));

    for (const char* copy : {"hello-backup.fwp", "hello-backup2.fwp"})
    {
        SCOPED_TRACE(copy);
        fwtest::ScriptedAnswerer answers({wxOK, wxOK});
        pmProject* project = m_manager->OpenProject(path, false);
        ASSERT_NE(nullptr, project);
        ASSERT_EQ(2u, answers.Asked().size());
        EXPECT_TRUE(answers.Asked()[1].message.Contains(m_dir.File(copy)));
        EXPECT_EQ(original, fwtest::ReadBytes(m_dir.File(copy)));
        EXPECT_TRUE(wbDialogModule::AllElementDocumentsResolved(project, nullptr));
        EXPECT_TRUE(project->IsModified());
        // The unrecognised sizer went with the buttons inside it; the rest
        // of the dialog stayed.
        EXPECT_EQ(nullptr, project->FindDocument("wxButton: wxID_OK", true));
        EXPECT_NE(nullptr, project->FindDocument("wxStaticText: ID_GREETING", true));
        project->SetModified(false);
        delete project;
    }
    EXPECT_EQ(original, fwtest::ReadBytes(path));
}

// Where nobody is asked, an unrecognised element stays in the project with
// everything it holds, and a save writes it back exactly as it came.
TEST_F(AppProjects, UnrecognisedElementsAreWrittenBackAsTheyCame)
{
    wbDialogModule* module = wbDialogModule::Find();
    ASSERT_NE(nullptr, module);
    module->SetUnattended(true);
    struct Case
    {
        const char* kind;
        int occurrence;
        const char* unknown;
    };
    const Case cases[] = {
        {"wbBoxSizerProxy", 2, "wbHoloSizerProxy"},   // with two buttons inside
        {"wbDialogProxy", 1, "wbHoloDialogProxy"},    // the whole design
        {"wbStaticTextProxy", 1, ""},                 // an empty kind
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.unknown);
        const std::string known = SampleWithUnknownKind(c.kind, 1, c.kind);
        const std::string unknown = SampleWithUnknownKind(c.kind, c.occurrence, c.unknown);
        ASSERT_FALSE(unknown.empty());
        std::string written[2];
        int i = 0;
        for (const std::string& text : {known, unknown})
        {
            const wxString path = m_dir.File(wxString::Format("in%d.fwp", i));
            fwtest::WriteBytes(path, text);
            fwtest::ScriptedAnswerer answers;
            pmProject* project = m_manager->OpenProject(path, false);
            ASSERT_NE(nullptr, project);
            EXPECT_TRUE(answers.Asked().empty());
            EXPECT_EQ(i == 1 ? false : true,
                      wbDialogModule::AllElementDocumentsResolved(project, nullptr));
            const wxString out = m_dir.File(wxString::Format("out%d.fwp", i));
            ASSERT_TRUE(project->SaveFile(out, true, true));
            written[i++] = fwtest::ReadBytes(out);
            project->SetModified(false);
            delete project;
        }
        // Byte for byte what the known kind gives, with the other kind.
        const std::string knownValue = "\"" + std::string(c.kind) + "\"</string>";
        const std::string unknownValue = "\"" + std::string(c.unknown) + "\"</string>";
        std::string expected = written[0];
        size_t at = expected.find(knownValue);
        for (int n = 1; n < c.occurrence && at != std::string::npos; ++n)
            at = expected.find(knownValue, at + 1);
        ASSERT_NE(std::string::npos, at);
        expected.replace(at, knownValue.size(), unknownValue);
        EXPECT_EQ(expected, written[1]);
    }
    module->SetUnattended(false);
}

TEST_F(AppProjects, ExternalSymbolsAreReadWhenTheProjectOpens)
{
    pmProject* project = m_manager->NewProject(m_dir.File("symbols.fwp"), false);
    ASSERT_NE(nullptr, project);
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File("ids.h"), "#define ID_FROM_THE_USER 7077\n"));
    FindDialogModuleClientData(project)->m_externalSymbolFilenames = "ids.h";
    ASSERT_TRUE(project->Save());
    InitGlobalIdTable();
    ASSERT_NE(nullptr, Reopen(project));
    EXPECT_EQ(7077, GetGlobalIdValue("ID_FROM_THE_USER"));
    InitGlobalIdTable();
}
