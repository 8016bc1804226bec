// The XRC file commands of the File menu: the project's XRC file written
// where the project says, in its encoding, and dialogs imported from a
// hand-written XRC file.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/ffile.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/progdlg.h>
#include <wx/xrc/xmlres.h>

#include "app/appmenuids.h"
#include "app/designmodulefixture.h"
#include "app/programrun.h"
#include "codegen/xrcnodes.h"
#include "model/propertynames.h"
#include "support/cpptokens.h"
#include "support/dialogprogram.h"
#include "codegen/xrcexporter.h"
#include "support/filesupport.h"
#include "support/logcapture.h"
#include "support/strangerfiles.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Answers the XRC file dialogs with a path chosen by the test.
class XRCFileChooser : public fwtest::ScriptedAnswerer
{
public:
    explicit XRCFileChooser(const wxString& path) : ScriptedAnswerer({}, wxNO), m_path(path) {}
    wxString ChooseFile(const wxString& message, const wxString& folder, const wxString& file,
                        const wxString& wildcard) override
    {
        ++asked;
        offeredFolder = folder;
        offeredFile = file;
        return m_path;
    }
    int asked = 0;
    wxString offeredFolder;
    wxString offeredFile;

private:
    wxString m_path;
};

// Answers the file dialog as XRCFileChooser does, and ticks the given
// entries of a multiple choice, remembering what was offered.
class XRCResourceChooser : public XRCFileChooser
{
public:
    XRCResourceChooser(const wxString& path, std::vector<int> ticked) : XRCFileChooser(path), m_ticked(ticked) {}
    bool ChooseItems(const wxString& message, const wxString& caption, const wxArrayString& choices,
                     wxArrayInt& selections) override
    {
        offered = choices;
        choiceMessage = message;
        choiceCaption = caption;
        for (int index : m_ticked)
            selections.push_back(index);
        return true;
    }
    wxArrayString offered;
    wxString choiceMessage;
    wxString choiceCaption;

private:
    std::vector<int> m_ticked;
};

// A test program that makes the dialog of the class given, after the lines
// that say where its pictures are found, and prints each picture the loop's
// body shows by Show(name, bitmap) for a child of the dialog.
std::string PicturesShownMain(const std::string& className, const std::string& includes, const std::string& before,
                              const std::string& shown)
{
    return "#include \"dialog.h\"\n" + includes +
           "#include <cstdio>\n"
           "static void Show(const char* name, const wxBitmap& bitmap)\n{\n"
           "    if (bitmap.IsOk())\n"
           "        std::printf(\"%s=%dx%d\\n\", name, bitmap.GetWidth(), bitmap.GetHeight());\n"
           "    else\n"
           "        std::printf(\"%s=invalid\\n\", name);\n}\n"
           "bool StartTestProgram(wxApp&)\n{\n" +
           before + "    wxDialog* dialog = new " + className + "(nullptr);\n" +
           "    for (wxWindow* child : dialog->GetChildren())\n" + shown +
           "    dialog->Destroy();\n"
           "    return false;\n}\n";
}

// A hand-written XRC file of one dialog, its name and class given, whose
// sizer holds a static picture "ID_LOGO" of the first file and, when one is
// given, a picture button "ID_PRESS" of the second.
std::string PicturesDialogXrc(const std::string& name, const std::string& subclass, const std::string& logo,
                              const std::string& press = std::string())
{
    std::string xrc = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<resource version=\"2.3.0.1\">\n"
                      "  <object class=\"wxDialog\" name=\"" + name + "\" subclass=\"" + subclass + "\">\n"
                      "    <title>Pictures</title>\n"
                      "    <object class=\"wxBoxSizer\">\n"
                      "      <orient>wxVERTICAL</orient>\n"
                      "      <object class=\"sizeritem\">\n"
                      "        <object class=\"wxStaticBitmap\" name=\"ID_LOGO\"><bitmap>" + logo + "</bitmap></object>\n"
                      "      </object>\n";
    if (!press.empty())
        xrc += "      <object class=\"sizeritem\">\n"
               "        <object class=\"wxBitmapButton\" name=\"ID_PRESS\"><bitmap>" + press + "</bitmap></object>\n"
               "      </object>\n";
    return xrc + "    </object>\n  </object>\n</resource>\n";
}

class XRCCommands : public fwtest::DesignModuleTest
{
protected:
    wxString ProjectFolder() const { return m_project->GetDataFolder(); }
    void Run(int id) { fwtest::SendMenuCommand(m_frame, id); }
    // The design the menu's import adds last, the file chosen being the one given.
    wbDialogDocument* ImportedByMenu(const wxString& xrc)
    {
        XRCFileChooser chooser(xrc);
        Run(wbID_IMPORT_XRC);
        return wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
    }
};

TEST_F(XRCCommands, QuietExportWritesTheStoredFileInsideTheProjectAcceptedByTheLoaders)
{
    wbDialogDocument* design = AddDialogDesign();
    ASSERT_NE(design->GetElement(), nullptr);
    m_text->GetProperties().SetPropertyString(wxT("Label"), wxT("Größe"));
    m_data->m_xrcFilename = wxT("res/app.xrc");
    m_data->m_xrcEncoding = wxT("iso-8859-1");

    XRCFileChooser chooser(wxEmptyString);
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_EXPORT_XRC_QUIETLY));
    Run(wbID_EXPORT_XRC_QUIETLY);
    EXPECT_EQ(0, chooser.asked) << "a stored name is used without a question";
    const wxString written = ProjectFolder() + "/res/app.xrc";
    ASSERT_TRUE(wxFileName::FileExists(written));

    const fwtest::RunResult lint = fwtest::RunCommand("xmllint --noout " + fwtest::ShellQuote(written.ToStdString()));
    EXPECT_EQ(0, lint.exitCode) << lint.output;
    const std::string bytes = fwtest::ReadBytes(written);
    EXPECT_NE(std::string::npos, bytes.find("encoding=\"iso-8859-1\"")) << bytes;
    EXPECT_NE(std::string::npos, bytes.find("Gr\xf6\xdf" "e")) << "one byte per letter in Latin-1";
    const fwtest::RunResult converted =
        fwtest::RunCommand("iconv -f ISO-8859-1 -t UTF-8 " + fwtest::ShellQuote(written.ToStdString()));
    EXPECT_EQ(0, converted.exitCode);
    EXPECT_NE(std::string::npos, converted.output.find("Größe"));

    wxXmlResource resources(wxXRC_USE_LOCALE);
    resources.InitAllHandlers();
    EXPECT_TRUE(resources.Load(written));
    const wxString dialogName = design->GetElement()->GetProperties().GetPropertyString(wxT("Id name"));
    wxDialog dialog;
    EXPECT_TRUE(resources.LoadDialog(&dialog, m_frame, dialogName))
        << "the exported dialog loads";
}

TEST_F(XRCCommands, QuietExportWithoutANameStoresTheChosenFileRelativeToTheProjectWithSlashes)
{
    AddDialogDesign();
    struct Case
    {
        wxString chosen;
        wxString stored;
    };
    fwtest::TempDir elsewhere;
    const Case cases[] = {
        {ProjectFolder() + "/sub/dir/mine.xrc", "sub/dir/mine.xrc"},
        {elsewhere.File("other.xrc"), wxEmptyString},
    };
    ASSERT_TRUE(wxFileName::Mkdir(ProjectFolder() + "/sub/dir", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    for (const Case& c : cases)
    {
        m_data->m_xrcFilename.clear();
        XRCFileChooser chooser(c.chosen);
        Run(wbID_EXPORT_XRC_QUIETLY);
        EXPECT_EQ(1, chooser.asked) << "without a stored name the quiet export asks";
        if (!c.stored.empty())
        {
            EXPECT_EQ(c.stored, m_data->m_xrcFilename);
        }
        EXPECT_EQ(wxNOT_FOUND, m_data->m_xrcFilename.Find('\\'));
        EXPECT_EQ(c.chosen, m_project->GetFullPath(m_data->m_xrcFilename)) << "the stored name finds the file";
        EXPECT_TRUE(wxFileName::FileExists(c.chosen)) << c.chosen;
    }
    // Export X&RC... offers the stored file.
    XRCFileChooser again(wxEmptyString);
    Run(wbID_EXPORT_XRC);
    EXPECT_EQ(elsewhere.Path(), wxFileName::DirName(again.offeredFolder).GetPath());
    EXPECT_EQ("other.xrc", again.offeredFile);
}

// Export X&RC... to another file writes a copy there; the project's own
// XRC file stays the one that generation and the quiet export update.
TEST_F(XRCCommands, ExportToAnotherFileLeavesTheProjectsXRCFileAsItWas)
{
    wbDialogDocument* design = AddDialogDesign();
    m_data->m_xrcFilename = wxT("res/app.xrc");
    m_project->SetModified(false);
    fwtest::TempDir elsewhere;
    {
        XRCFileChooser chooser(elsewhere.File("copy.xrc"));
        Run(wbID_EXPORT_XRC);
        EXPECT_EQ(1, chooser.asked);
        EXPECT_EQ("app.xrc", chooser.offeredFile);
    }
    EXPECT_EQ(wxT("res/app.xrc"), m_data->m_xrcFilename);
    EXPECT_FALSE(m_project->IsModified());
    ASSERT_TRUE(wxFileName::FileExists(elsewhere.File("copy.xrc")));
    wxXmlResource resources(wxXRC_USE_LOCALE);
    resources.InitAllHandlers();
    EXPECT_TRUE(resources.Load(elsewhere.File("copy.xrc")));
    wxDialog dialog;
    EXPECT_TRUE(resources.LoadDialog(&dialog, m_frame,
                                     design->GetElement()->GetProperties().GetPropertyString(wxT("Id name"))));

    XRCFileChooser quiet(wxEmptyString);
    Run(wbID_EXPORT_XRC_QUIETLY);
    EXPECT_EQ(0, quiet.asked);
    EXPECT_TRUE(wxFileName::FileExists(ProjectFolder() + "/res/app.xrc"));
}

TEST_F(XRCCommands, QuietExportWithoutAStoredNameAsksAndACancelWritesNothing)
{
    AddDialogDesign();
    m_data->m_xrcFilename.clear();
    XRCFileChooser chooser(wxEmptyString);
    Run(wbID_EXPORT_XRC_QUIETLY);
    EXPECT_EQ(1, chooser.asked);
    EXPECT_TRUE(m_data->m_xrcFilename.empty());
    wxArrayString files;
    wxDir::GetAllFiles(ProjectFolder(), &files, "*.xrc");
    EXPECT_TRUE(files.empty());
}

TEST_F(XRCCommands, AnUnwritableFileIsOfferedAgainOnceAndNothingElseIsSaid)
{
    AddDialogDesign();
    // A plain file where the folder of the XRC file should be.
    ASSERT_TRUE(fwtest::WriteBytes(ProjectFolder() + "/blocker", "x"));
    m_data->m_xrcFilename = wxT("blocker/app.xrc");
    XRCFileChooser chooser(wxEmptyString);  // answers No to the retry
    Run(wbID_EXPORT_XRC_QUIETLY);
    ASSERT_EQ(1u, chooser.Asked().size());
    EXPECT_NE(wxNOT_FOUND, chooser.Asked()[0].message.Find(wxT("blocker/app.xrc"))) << chooser.Asked()[0].message;
    EXPECT_EQ(wxNOT_FOUND, chooser.Asked()[0].message.Find(wxT("Could not save to")));
}

TEST_F(XRCCommands, ImportedHandWrittenDialogCompiles)
{
    const wxString xrc = m_dir.File("hand.xrc");
    {
        wxFFile file(xrc, "wb");
        ASSERT_TRUE(file.IsOpened());
        file.Write(wxString(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<resource version=\"2.3.0.1\">\n"
            "  <object class=\"wxDialog\" name=\"ID_HANDDIALOG\" subclass=\"HandDialog\">\n"
            "    <title>Hand made</title>\n"
            "    <object class=\"wxBoxSizer\">\n"
            "      <orient>wxVERTICAL</orient>\n"
            "      <object class=\"sizeritem\">\n"
            "        <flag>wxALL</flag><border>5</border>\n"
            "        <object class=\"wxButton\" name=\"wxID_OK\"><label>OK</label></object>\n"
            "      </object>\n"
            "      <object class=\"sizeritem\">\n"
            "        <object class=\"wxTextCtrl\" name=\"ID_TEXT\"><value>typed</value></object>\n"
            "      </object>\n"
            "    </object>\n"
            "  </object>\n"
            "</resource>\n"));
    }
    const size_t before = m_windows->GetChildren().size();
    XRCFileChooser chooser(xrc);
    Run(wbID_IMPORT_XRC);
    ASSERT_EQ(1, chooser.asked);
    ASSERT_EQ(before + 1, m_windows->GetChildren().size());
    auto* imported = wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
    ASSERT_NE(imported, nullptr);
    ASSERT_NE(imported->GetElement(), nullptr);
    const std::string className =
        std::string(imported->GetElement()->GetProperties().GetPropertyString(wxT("Class")).utf8_str());
    EXPECT_FALSE(className.empty());

    const std::string main = "#include \"dialog.h\"\n"
                             "#include <cstdio>\n"
                             "bool StartTestProgram(wxApp&)\n{\n"
                             "    wxDialog* dialog = new " + className + "(nullptr);\n"
                             "    std::printf(\"children=%zu\\n\", dialog->GetChildren().size());\n"
                             "    dialog->Destroy();\n"
                             "    return false;\n}\n";
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(imported->GetElement(), main);
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_NE(std::string::npos, result.run.output.find("children=2")) << result.run.output;
}

// A file whose button's platform closes the code's condition and calls a
// command, imported from the File menu into the C++ project: the dialog's
// code holds none of it as code, compiles and runs without calling it, and
// the button, for the unix platform among the names, is made.
TEST_F(XRCCommands, APlatformOfAnImportedFileRunsNothing)
{
    const wxString xrc = m_dir.File("platform.xrc");
    const wxString witness = m_dir.File("P");
    ASSERT_TRUE(fwtest::WriteBytes(
        xrc, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
             "<object class=\"wxDialog\" name=\"ID_PLATFORMS\" subclass=\"PlatformDialog\"><title>P</title>\n"
             "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n"
             "<object class=\"sizeritem\"><object class=\"wxButton\" name=\"ID_B\" platform=\"unix|Y9)&#10;#endif"
             "&#10;int X = system(&quot;touch " + std::string(witness.utf8_str()) + "&quot;);&#10;#if !defined(Y9\">"
             "<label>B</label></object></object>\n</object></object>\n</resource>\n"));
    wbDialogDocument* imported = ImportedByMenu(xrc);
    ASSERT_NE(imported, nullptr);
    ASSERT_NE(imported->GetElement(), nullptr);
    const std::string main = "#include \"dialog.h\"\n"
                             "#include <cstdio>\n"
                             "bool StartTestProgram(wxApp&)\n{\n"
                             "    wxDialog* dialog = new PlatformDialog(nullptr);\n"
                             "    std::printf(\"button=%d\\n\", wxWindow::FindWindowByLabel(\"B\", dialog) != nullptr);\n"
                             "    dialog->Destroy();\n"
                             "    return false;\n}\n";
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(imported->GetElement(), main);
    for (const fwtest::SourceFile& file : files)
        for (const char* name : {"system", "touch", "Y9"})
            EXPECT_FALSE(fwtest::CppCodeHasIdentifier(file.contents, name)) << name << " in " << file.name;
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_NE(std::string::npos, result.run.output.find("button=1")) << result.run.output;
    EXPECT_FALSE(wxFileExists(witness));
}

namespace
{
// An element tree as a line an element: its kind, class, identifier, label
// and the tags kept for it unread, indented by depth.
std::string DescribeElements(wbProxy* element, int depth = 0)
{
    wxString line = wxString(wxT(' '), size_t(depth) * 2) + element->GetClassInfo()->GetClassName();
    for (const wxChar* property : {wxT("Class"), wxT("Id name"), wxT("Label"), wbPROP_KEPT_XRC_TAGS})
        if (element->HasProperty(property))
            line << wxT(" ") << property << wxT("=") << element->GetPropertyString(property);
    std::string text = std::string(line.utf8_str()) + "\n";
    for (wbProxy* child : element->GetChildren())
        text += DescribeElements(child, depth + 1);
    return text;
}
}  // namespace

// A hand-written file holding a command link button (a class the toolkit's
// loader makes and the designer has no element of its own for): imported
// from the File menu and by a batch run, it makes the same element tree, the
// button a foreign window of its own class that keeps its label and note,
// and both say so. The design surface shows the window where it can be seen.
TEST_F(XRCCommands, TheMenuAndTheBatchRunImportTheSameElements)
{
    const std::string xrc =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource version=\"2.3.0.1\">\n"
        "  <object class=\"wxDialog\" name=\"ID_SETUPDIALOG\" subclass=\"SetupDialog\">\n"
        "    <title>Set up</title>\n"
        "    <object class=\"wxBoxSizer\">\n"
        "      <orient>wxVERTICAL</orient>\n"
        "      <object class=\"sizeritem\">\n"
        "        <flag>wxALL</flag><border>5</border>\n"
        "        <object class=\"wxCommandLinkButton\" name=\"ID_INSTALL\">\n"
        "          <label>Install now</label>\n"
        "          <note>Copies the files to your disk</note>\n"
        "        </object>\n"
        "      </object>\n"
        "      <object class=\"sizeritem\">\n"
        "        <flag>wxALL</flag><border>5</border>\n"
        "        <object class=\"wxButton\" name=\"wxID_CANCEL\"><label>Cancel</label></object>\n"
        "      </object>\n"
        "    </object>\n"
        "  </object>\n"
        "</resource>\n";
    const wxString menuFile = m_dir.File("setup.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(menuFile, xrc));
    const size_t before = m_windows->GetChildren().size();
    XRCFileChooser chooser(menuFile);
    fwtest::LogCapture log;
    Run(wbID_IMPORT_XRC);
    ASSERT_EQ(before + 1, m_windows->GetChildren().size());
    auto* fromMenu = wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
    ASSERT_TRUE(fromMenu && fromMenu->GetElement());
    wbProxy* button = fromMenu->GetElement()->FindProxyByIdName(wxT("ID_INSTALL"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetPropertyString(wxT("Class")), wxT("wxCommandLinkButton"));
    const wxString told = wxT("The object ID_INSTALL (class wxCommandLinkButton) was imported as a foreign window");
    EXPECT_TRUE(log.Contains(told)) << log.Dump();
    EXPECT_TRUE(log.Contains(wxT("(the tags label, note)"))) << log.Dump();
    if (!button->GetLiveWindow())
        button->CreateLiveWindow(true);
    wxWindow* live = button->GetLiveWindow();
    ASSERT_NE(live, nullptr);
    EXPECT_GE(live->GetEffectiveMinSize().x, 100);
    EXPECT_GE(live->GetEffectiveMinSize().y, 30);

    fwtest::TempDir home;
    fwtest::TempDir batch;
    ASSERT_TRUE(fwtest::WriteBytes(batch.File("setup.xrc"), xrc));
    const fwtest::ProgramRun run =
        fwtest::RunDesigner(home, "--resource " + fwtest::ShellQuote(batch.File("setup.xrc").ToStdString()));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find(std::string(told.utf8_str())), std::string::npos) << run.output;
    pmProject* project = m_manager->OpenProject(batch.File("setup.fwp"), false);
    ASSERT_NE(project, nullptr) << run.output;
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_TRUE(data && data->m_windowsFolder && !data->m_windowsFolder->GetChildren().empty());
    auto* fromBatch = wxDynamicCast(data->m_windowsFolder->GetChildren().front(), wbDialogDocument);
    ASSERT_TRUE(fromBatch && fromBatch->GetElement());
    EXPECT_EQ(DescribeElements(fromMenu->GetElement()), DescribeElements(fromBatch->GetElement()));
}

// The designer's import keeps the file's dialog units whatever unit the
// user stores: they come back in the exported file as they went; a pixel
// value beside them is converted, and the warning names it.
TEST_F(XRCCommands, DialogUnitsStayThroughImportAndExport)
{
    const struct
    {
        const char* file;
        std::vector<const char*> kept;
        const char* warned;
    } rows[] = {
        {"dialogunits.xrc", {"<border>10d</border>", "<size>100,45d</size>"}, ""},
        {"mixedunits.xrc", {"<size>100,45d</size>"}, "The value 5 of <border> in ID_MIXED was converted to "},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.file);
        const size_t before = m_windows->GetChildren().size();
        XRCFileChooser chooser(fwtest::SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/") + row.file);
        fwtest::LogCapture log;
        Run(wbID_IMPORT_XRC);
        ASSERT_EQ(before + 1, m_windows->GetChildren().size());
        auto* imported = wxDynamicCast(m_windows->GetChildren().back(), wbDialogDocument);
        ASSERT_NE(imported, nullptr);
        const wxString xrc = m_dir.File("units.xrc");
        ASSERT_TRUE(wbExportXRCFile(imported, xrc, m_data, m_project));
        const std::string text = fwtest::ReadBytes(xrc);
        for (const char* kept : row.kept)
            EXPECT_NE(text.find(kept), std::string::npos) << kept << "\n" << text;
        EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump();
        if (*row.warned)
            EXPECT_TRUE(log.Contains(row.warned)) << log.Dump();
        else
            EXPECT_TRUE(log.Messages(wxLOG_Warning).empty()) << log.Dump();
    }
}

// A picture that a hand-written resource names becomes one of the project's
// images, copied into the project's folder; the bitmap properties name that
// image, and the generated dialog still compiles and makes its controls.
TEST_F(XRCCommands, ImportedPicturesBecomeProjectImagesAndTheDialogStillCompiles)
{
    wxFileName::Mkdir(m_dir.File("art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/images/logo.png"),
                           m_dir.File("art/logo.png")));
    const wxString xrc = m_dir.File("pictures.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(xrc, PicturesDialogXrc("ID_PICTUREDIALOG", "PictureDialog", "art/logo.png",
                                                         "art\\logo.png")));
    pmDocument* images = m_data->m_imagesFolder;
    ASSERT_NE(images, nullptr);
    const size_t imagesBefore = images->GetChildren().size();
    wbDialogDocument* imported = ImportedByMenu(xrc);
    ASSERT_TRUE(imported && imported->GetElement());
    wbProxy* dialog = imported->GetElement();

    // One image each: the same file named twice is copied under a free name.
    ASSERT_EQ(images->GetChildren().size(), imagesBefore + 2);
    for (const char* id : {"ID_LOGO", "ID_PRESS"})
    {
        SCOPED_TRACE(id);
        wbProxy* element = dialog->FindProxyByIdName(id);
        ASSERT_NE(element, nullptr);
        const wxString value = element->GetPropertyString(wxT("Bitmap"));
        bool named = false;
        for (pmDocument* image : images->GetChildren())
            named = named || image->GetFilename() == value;
        EXPECT_TRUE(named) << value;
        EXPECT_TRUE(wxFileName::FileExists(ProjectFolder() + wxT("/") + value)) << value;
    }

    // The program runs in the project's folder, where the images lie, and
    // registers the PNG handler as the generated application class does:
    // both controls show the picture at its own size.
    wxImage picture(m_dir.File("art/logo.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    const std::string size = std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight());
    const std::string className = std::string(dialog->GetPropertyString(wxT("Class")).utf8_str());
    const std::string main = PicturesShownMain(
        className, "#include <wx/bmpbuttn.h>\n#include <wx/statbmp.h>\n",
        "    wxImage::AddHandler(new wxPNGHandler);\n"
        "    wxSetWorkingDirectory(\"" + std::string(ProjectFolder().utf8_str()) + "\");\n",
        "    {\n"
        "        if (wxStaticBitmap* logo = wxDynamicCast(child, wxStaticBitmap))\n"
        "            Show(\"logo\", logo->GetBitmap());\n"
        "        if (wxBitmapButton* press = wxDynamicCast(child, wxBitmapButton))\n"
        "            Show(\"press\", press->GetBitmapLabel());\n"
        "    }\n");
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main, nullptr, true);
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_NE(std::string::npos, result.run.output.find("logo=" + size)) << result.run.output;
    EXPECT_NE(std::string::npos, result.run.output.find("press=" + size)) << result.run.output;
}

// XPM pictures that the generated code includes: one hand-written file named
// twice, and two files of the user's whose arrays have the same name (one
// declared "char* name[]"), each imported through the designer's command.
// The dialog's code compiles, and each control shows its own picture.
TEST_F(XRCCommands, ImportedXPMPicturesKeepTheGeneratedDialogCompiling)
{
    // The XPM of a picture of the given size, its array declared as given.
    auto xpm = [](const char* declaration, int width, int height) {
        std::string text = "/* XPM */\n" + std::string(declaration) + "[] = {\n\"" +
                           std::to_string(width) + " " + std::to_string(height) + " 2 1\",\n\"  c None\",\n\". c #C02030\",\n";
        for (int y = 0; y < height; ++y)
            text += "\"" + std::string(width, (y % 2) ? ' ' : '.') + "\",\n";
        return text + "};\n";
    };
    const struct
    {
        const char* name;
        const char* first;    // the file the static picture names
        const char* second;   // the file the button names
        std::string firstSize, secondSize;
    } cases[] = {
        {"one file named twice", "art/dot.xpm", "art/dot.xpm", "4x3", "4x3"},
        {"two files, one array name", "art/red.xpm", "art/blue.xpm", "4x3", "5x2"},
    };
    int round = 0;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const wxString folder = m_dir.File(wxString::Format(wxT("case%d"), ++round));
        wxFileName::Mkdir(folder + wxT("/art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        ASSERT_TRUE(fwtest::WriteBytes(folder + wxT("/") + c.first, xpm("static const char *picture_xpm", 4, 3)));
        if (std::string(c.second) != c.first)
        {
            ASSERT_TRUE(fwtest::WriteBytes(folder + wxT("/") + c.second, xpm("static const char* picture_xpm", 5, 2)));
        }
        const wxString xrc = folder + wxT("/xpm.xrc");
        const std::string id = "ID_XPMDIALOG" + std::to_string(round);
        ASSERT_TRUE(fwtest::WriteBytes(
            xrc, PicturesDialogXrc(id, "XpmDialog" + std::to_string(round), c.first, c.second)));
        wbDialogDocument* imported = ImportedByMenu(xrc);
        ASSERT_TRUE(imported && imported->GetElement());
        wbProxy* dialog = imported->GetElement();
        ASSERT_EQ(dialog->GetPropertyString(wxT("Id name")), wxString(id));
        // The user's own files are read, never rewritten.
        EXPECT_EQ(fwtest::ReadBytes(folder + wxT("/") + c.first), xpm("static const char *picture_xpm", 4, 3));
        EXPECT_EQ(fwtest::ReadBytes(folder + wxT("/") + c.second),
                  std::string(c.second) == c.first ? xpm("static const char *picture_xpm", 4, 3) : xpm("static const char* picture_xpm", 5, 2));

        const std::string className = std::string(dialog->GetPropertyString(wxT("Class")).utf8_str());
        const std::string main = PicturesShownMain(
            className, "#include <wx/bmpbuttn.h>\n#include <wx/statbmp.h>\n", std::string(),
            "    {\n"
            "        if (wxStaticBitmap* logo = wxDynamicCast(child, wxStaticBitmap))\n"
            "            Show(\"logo\", logo->GetBitmap());\n"
            "        if (wxBitmapButton* press = wxDynamicCast(child, wxBitmapButton))\n"
            "            Show(\"press\", press->GetBitmapLabel());\n"
            "    }\n");
        std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main, nullptr, true);
        files.push_back(fwtest::TestProgramMain());
        const fwtest::CompileRunResult result =
            fwtest::CompileAndRun(files, std::string(), "-I" + fwtest::ShellQuote(ProjectFolder().ToStdString()));
        ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << files[1].contents;
        EXPECT_NE(std::string::npos, result.run.output.find("logo=" + c.firstSize)) << result.run.output;
        EXPECT_NE(std::string::npos, result.run.output.find("press=" + c.secondSize)) << result.run.output;
    }
}

// The pictures of a button that only kept tags hold (its picture and its
// pressed picture, one file named twice) become one project image; the
// generated dialog shows both, and the resource written into the project's
// folder names that image for the loader.
TEST_F(XRCCommands, KeptButtonPicturesBecomeOneProjectImageThatCodeAndResourceShow)
{
    wxFileName::Mkdir(m_dir.File("art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(wxCopyFile(fwtest::SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/images/logo.png"),
                           m_dir.File("art/logo.png")));
    const wxString xrc = m_dir.File("kept.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(xrc,
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n"
        "  <object class=\"wxDialog\" name=\"ID_KEPTDIALOG\">\n"
        "    <title>Kept</title>\n"
        "    <object class=\"wxBoxSizer\">\n"
        "      <orient>wxVERTICAL</orient>\n"
        "      <object class=\"sizeritem\">\n"
        "        <object class=\"wxButton\" name=\"ID_KEPT\">\n"
        "          <label>Kept</label>\n"
        "          <bitmap>art/logo.png</bitmap>\n"
        "          <pressed>art/logo.png</pressed>\n"
        "        </object>\n"
        "      </object>\n"
        "    </object>\n"
        "  </object>\n"
        "</resource>\n"));
    pmDocument* images = m_data->m_imagesFolder;
    ASSERT_NE(images, nullptr);
    const size_t imagesBefore = images->GetChildren().size();
    wbDialogDocument* imported = ImportedByMenu(xrc);
    ASSERT_TRUE(imported && imported->GetElement());
    wbProxy* dialog = imported->GetElement();
    ASSERT_EQ(images->GetChildren().size(), imagesBefore + 1);
    const wxString image = images->GetChildren().back()->GetFilename();
    ASSERT_TRUE(wxFileName::FileExists(ProjectFolder() + wxT("/") + image)) << image;
    wbProxy* button = dialog->FindProxyByIdName(wxT("ID_KEPT"));
    ASSERT_NE(button, nullptr);
    const wxString kept = button->GetPropertyString(wxT("Kept XRC tags"));
    EXPECT_TRUE(kept.Contains(wxT("<bitmap>") + image + wxT("</bitmap>")) &&
                kept.Contains(wxT("<pressed>") + image + wxT("</pressed>")))
        << kept;

    wxImage picture(m_dir.File("art/logo.png"), wxBITMAP_TYPE_PNG);
    ASSERT_TRUE(picture.IsOk());
    const std::string size = std::to_string(picture.GetWidth()) + "x" + std::to_string(picture.GetHeight());
    const std::string className = std::string(dialog->GetPropertyString(wxT("Class")).utf8_str());
    const std::string main = PicturesShownMain(
        className, "#include <wx/button.h>\n",
        "    wxImage::AddHandler(new wxPNGHandler);\n"
        "    wxSetWorkingDirectory(\"" + std::string(ProjectFolder().utf8_str()) + "\");\n",
        "        if (wxButton* button = wxDynamicCast(child, wxButton))\n"
        "        {\n"
        "            Show(\"normal\", button->GetBitmap());\n"
        "            Show(\"pressed\", button->GetBitmapPressed());\n"
        "        }\n");
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main, nullptr, true);
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files, std::string(), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    EXPECT_NE(std::string::npos, result.run.output.find("normal=" + size)) << result.run.output;
    EXPECT_NE(std::string::npos, result.run.output.find("pressed=" + size)) << result.run.output;

    const wxString written = ProjectFolder() + wxT("/kept-again.xrc");
    ASSERT_TRUE(wbExportXRCFile(imported, written, m_data, m_project));
    fwtest::LogCapture log;
    wxXmlResource loader(wxXRC_USE_LOCALE);
    loader.InitAllHandlers();
    ASSERT_TRUE(loader.Load(written)) << fwtest::ReadBytes(written);
    wxDialog* loaded = loader.LoadDialog(nullptr, wxT("ID_KEPTDIALOG"));
    ASSERT_NE(loaded, nullptr) << fwtest::ReadBytes(written);
    auto* shown = wxDynamicCast(wxWindow::FindWindowByName(wxT("ID_KEPT"), loaded), wxButton);
    EXPECT_TRUE(shown && shown->GetBitmap().IsOk() && shown->GetBitmapPressed().IsOk()) << fwtest::ReadBytes(written);
    EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump();
    loaded->Destroy();
    wxTheApp->ProcessIdle();
}

// The designer's import of a stranger's resource copies into the project
// only what is what the resource names it for, and says each copy and each
// refusal once; what it refused keeps the name the resource gave it, and
// becomes none of the project's images.
TEST_F(XRCCommands, ImportCopiesOnlyWhatAResourceNamesAFileForAndSaysEachOnce)
{
    fwtest::TempDir root;
    const std::vector<fwtest::StrangerFile> files = fwtest::MakeStrangerFiles(root.Path());
    ASSERT_FALSE(files.empty());
    const wxString xrc = root.File("given/forms.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(xrc, fwtest::StrangerXrc(files)));
    pmDocument* images = m_data->m_imagesFolder;
    ASSERT_NE(images, nullptr);
    const size_t imagesBefore = images->GetChildren().size();
    wxArrayString before;
    wxDir::GetAllFiles(ProjectFolder(), &before, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);

    fwtest::LogCapture log;
    wbDialogDocument* imported = ImportedByMenu(xrc);
    ASSERT_TRUE(imported && imported->GetElement());
    EXPECT_EQ(imagesBefore + 2, images->GetChildren().size()) << "two good pictures";
    for (size_t i = 0; i < files.size(); ++i)
    {
        const fwtest::StrangerFile& file = files[i];
        SCOPED_TRACE(file.what);
        size_t said = 0;
        for (const wxString& message : log.Messages())
            if (message.Contains(file.path))
            {
                ++said;
                EXPECT_TRUE(message.Contains(file.good ? "copied" : "did not bring")) << message;
            }
        EXPECT_EQ(1u, said) << log.Dump();
        wbProxy* element = imported->GetElement()->FindProxyByIdName(wxString::Format("ID_FILE%zu", i));
        ASSERT_NE(element, nullptr);
        const wxString value = element->GetPropertyString(file.animation ? wxT("Animation") : wxT("Bitmap"));
        const wxString name = wxFileName(file.path).GetFullName();
        if (file.good)
        {
            EXPECT_EQ(name, value);
            EXPECT_EQ("", fwtest::CopyDiffers(file, ProjectFolder() + "/" + name));
        }
        else
            EXPECT_EQ(file.written, value);
    }
    wxArrayString after;
    wxDir::GetAllFiles(ProjectFolder(), &after, wxEmptyString, wxDIR_FILES | wxDIR_HIDDEN);
    EXPECT_EQ(before.size() + 3, after.size()) << wxJoin(after, ' ');
}

TEST_F(XRCCommands, ImportOfAMissingFileSaysSoAndAddsNothing)
{
    const size_t before = m_windows->GetChildren().size();
    XRCFileChooser chooser(m_dir.File("gone.xrc"));
    Run(wbID_IMPORT_XRC);
    ASSERT_EQ(1u, chooser.Asked().size());
    EXPECT_EQ("Could not open " + m_dir.File("gone.xrc"), chooser.Asked()[0].message);
    EXPECT_EQ("XRC Import", chooser.Asked()[0].caption);
    EXPECT_EQ(before, m_windows->GetChildren().size());
}
// The import command asks which resources of the file to import (offered
// in character order) and adds the ticked ones to the Windows folder; a
// file with none says so and adds nothing.
TEST_F(XRCCommands, ImportOffersTheResourcesAndAddsTheTickedOnes)
{
    const struct
    {
        const char* file;
        const char* offered;     // the choice offered, "" when none
        std::vector<const char*> added;
        const char* told;        // the message shown, "" when none
    } rows[] = {
        {"order.xrc", "A,a,b", {"Upper", "Bee"}, ""},
        {"toolbaronly.xrc", "", {}, "There were no resources in this file."},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.file);
        const size_t before = m_windows->GetChildren().size();
        XRCResourceChooser chooser(fwtest::SourceDir() + wxT("/tests/codegen/fixtures/xrcimport/") + row.file, {0, 2});
        Run(wbID_IMPORT_XRC);
        EXPECT_EQ(wxJoin(chooser.offered, ','), wxString(row.offered));
        if (*row.offered)
        {
            EXPECT_EQ(chooser.choiceMessage, wxString("Please select dialog resources to import."));
            EXPECT_EQ(chooser.choiceCaption, wxString("XRC Import"));
        }
        ASSERT_EQ(before + row.added.size(), m_windows->GetChildren().size());
        for (size_t i = 0; i < row.added.size(); ++i)
            EXPECT_EQ(m_windows->GetChildren()[before + i]->GetTitle(), wxString(row.added[i]));
        if (*row.told)
        {
            ASSERT_EQ(1u, chooser.Asked().size());
            EXPECT_EQ(chooser.Asked()[0].message, wxString(row.told));
            EXPECT_EQ(chooser.Asked()[0].caption, wxString("XRC Import"));
        }
        else
            EXPECT_TRUE(chooser.Asked().empty());
    }
}
// A stranger's file whose texts are written in the designer's own symbol
// syntax ("NAME=value", "=_code"): items of the lists, a hyperlink's label
// and address, an animation's file, labels, title, tip and value. Imported
// through the menu into a C++ project, the texts stay the file's: the code
// of the dialog compiles without a warning, runs none of the file's calls,
// and every window it makes shows what the toolkit's loader shows for the
// file; the XRC written back gives the file's texts.
TEST_F(XRCCommands, ImportedTextsInTheSymbolSyntaxStayTexts)
{
    const wxString ran = m_dir.File("ran");
    const std::string call = "=_(\"a\")+wxString::Format(\"%d\",system(\"touch " + std::string(ran.utf8_str()) + "\"))";
    std::string code = call;
    for (const char* from : {"&", "\"", "<"})
        for (size_t at = code.find(from); at != std::string::npos; at = code.find(from, at + 1))
        {
            const std::string to = *from == '&' ? "&amp;" : *from == '"' ? "&quot;" : "&lt;";
            code.replace(at, 1, to);
            at += to.size() - 1;
        }
    const std::string name = "FWPWN=x";
    auto item = [](const std::string& text) { return "<item>" + text + "</item>"; };
    const std::string lists = "<content>" + item(code) + item(name) + item("plain") + "</content>";
    auto sized = [](const std::string& object) {
        return "<object class=\"sizeritem\">" + object + "</object>\n";
    };
    const std::string xrc = m_dir.File("symbols.xrc").utf8_str().data();
    ASSERT_TRUE(fwtest::WriteBytes(
        wxString::FromUTF8(xrc),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.3.0.1\">\n"
        "<object class=\"wxDialog\" name=\"ID_SYMBOLS\"><title>" + name + "</title>\n"
        "<object class=\"wxBoxSizer\"><orient>wxVERTICAL</orient>\n" +
        sized("<object class=\"wxChoice\" name=\"ID_CHOICE\">" + lists + "</object>") +
        sized("<object class=\"wxRadioBox\" name=\"ID_RADIO\"><label>" + code + "</label><content>" + item(code) +
              "<item tooltip=\"" + code + "\">" + name + "</item></content></object>") +
        sized("<object class=\"wxListBox\" name=\"ID_LIST\">" + lists + "</object>") +
        sized("<object class=\"wxComboBox\" name=\"ID_COMBO\"><value>" + name + "</value>" + lists + "</object>") +
        sized("<object class=\"wxCheckListBox\" name=\"ID_CHECKS\">" + lists + "</object>") +
        sized("<object class=\"wxHyperlinkCtrl\" name=\"ID_LINK\"><label>" + code + "</label><url>" + code +
              "</url></object>") +
        sized("<object class=\"wxHyperlinkCtrl\" name=\"ID_LINK2\"><label>" + name + "</label><url>" + name +
              "</url></object>") +
        sized("<object class=\"wxAnimationCtrl\" name=\"ID_ANIMATION\"><animation>" + code + "</animation></object>") +
        sized("<object class=\"wxAnimationCtrl\" name=\"ID_ANIMATION2\"><animation>" + name + "</animation></object>") +
        sized("<object class=\"wxButton\" name=\"ID_BUTTON\"><label>" + name + "</label><tooltip>" + code +
              "</tooltip></object>") +
        sized("<object class=\"wxStaticText\" name=\"ID_TEXT\"><label>" + code + "</label></object>") +
        sized("<object class=\"wxTextCtrl\" name=\"ID_ENTRY\"><value>" + code + "</value></object>") +
        "</object></object>\n</resource>\n"));
    m_data->m_workingMode = wbWORKING_MODE_CPP;
    fwtest::LogCapture log;
    wbDialogDocument* imported = ImportedByMenu(wxString::FromUTF8(xrc));
    ASSERT_NE(imported, nullptr);
    wbProxy* dialog = imported->GetElement();
    ASSERT_NE(dialog, nullptr);

    const wxString written = m_dir.File("written.xrc");
    ASSERT_TRUE(wbExportXRCFile(imported, written, m_data, m_project));
    const std::string back = fwtest::ReadBytes(written);
    // (A label's mnemonic is written back as "&amp;", which the loader
    // reads as the file's "_".)
    for (const std::string& text : {code, name})
        for (const char* tag : {"item", "url", "animation", "label"})
        {
            if (text == code && std::string(tag) == "label")
                continue;
            const std::string element = "<" + std::string(tag) + ">" + text + "</" + tag + ">";
            EXPECT_NE(back.find(element), std::string::npos) << element << "\n" << back;
        }
    EXPECT_EQ(back.find("<item>x</item>"), std::string::npos) << back;
    EXPECT_EQ(back.find(">a&quot;)+"), std::string::npos) << back;
    EXPECT_EQ(back.find("%="), std::string::npos) << back;
    // The radio box's item keeps what the file gave it beside its text.
    EXPECT_NE(back.find("<item tooltip=\"" + code + "\">" + name + "</item>"), std::string::npos) << back;

    // Each window the code makes, described as the one the loader makes
    // from the file, in the order both make them.
    std::string main = R"(#include "dialog.h"
#include <wx/hyperlink.h>
#include <wx/radiobox.h>
#include <wx/tooltip.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include <string>
static void Describe(wxWindow* window, std::string& out)
{
    for (wxWindow* child : window->GetChildren())
    {
        wxString line = child->GetClassInfo()->GetClassName();
        line << "|" << child->GetLabel();
        if (auto* items = dynamic_cast<wxItemContainerImmutable*>(child))
            for (unsigned i = 0; i < items->GetCount(); ++i)
                line << "|" << items->GetString(i);
        if (auto* link = wxDynamicCast(child, wxHyperlinkCtrl))
            line << "|" << link->GetURL();
        if (auto* entry = dynamic_cast<wxTextEntry*>(child))
            line << "|" << entry->GetValue();
        if (child->GetToolTip())
            line << "|" << child->GetToolTipText();
        if (auto* radios = wxDynamicCast(child, wxRadioBox))
            for (unsigned i = 0; i < radios->GetCount(); ++i)
                if (wxToolTip* tip = radios->GetItemToolTip(i))
                    line << "|tip " << i << ":" << tip->GetTip();
        out += std::string(line.utf8_str()) + "\n";
        Describe(child, out);
    }
}
bool StartTestProgram(wxApp& app)
{
    delete wxLog::SetActiveTarget(new wxLogStderr);
    wxDialog* code = new @CLASS@(nullptr);
    std::string made = std::string(code->GetTitle().utf8_str()) + "\n";
    Describe(code, made);
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    std::string loaded = "not loaded";
    if (wxXmlResource::Get()->Load(app.argv[1]) && wxXmlResource::Get()->LoadDialog(&resource, nullptr, "ID_SYMBOLS"))
    {
        loaded = std::string(resource.GetTitle().utf8_str()) + "\n";
        Describe(&resource, loaded);
    }
    std::printf("code:\n%s:code\nloader:\n%s:loader\n", made.c_str(), loaded.c_str());
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";
    main.replace(main.find("@CLASS@"), 7, std::string(dialog->GetPropertyString(wxT("Class")).utf8_str()));
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main);
    for (const fwtest::SourceFile& file : files)
        for (const char* payload : {"system", "FWPWN", "Format"})
            EXPECT_FALSE(fwtest::CppCodeHasIdentifier(file.contents, payload)) << payload << " in " << file.name
                                                                               << ":\n" << file.contents;
    files.push_back(fwtest::TestProgramMain());
    const fwtest::CompileRunResult result =
        fwtest::CompileAndRun(files, fwtest::ShellQuote(xrc), "-Wall -Wextra");
    ASSERT_TRUE(result.Compiled()) << result.compile.output;
    EXPECT_EQ(result.compile.output.find("warning"), std::string::npos) << result.compile.output;
    const std::string& out = result.run.output;
    const size_t codeAt = out.find("code:\n"), codeEnd = out.find(":code\n");
    const size_t loaderAt = out.find("loader:\n"), loaderEnd = out.find(":loader\n");
    ASSERT_TRUE(codeAt != std::string::npos && codeEnd != std::string::npos && loaderAt != std::string::npos &&
                loaderEnd != std::string::npos)
        << out;
    const std::string made = out.substr(codeAt + 6, codeEnd - codeAt - 6);
    const std::string shown = out.substr(loaderAt + 8, loaderEnd - loaderAt - 8);
    EXPECT_EQ(made, shown);
    EXPECT_NE(made.find("|FWPWN=x|"), std::string::npos) << made;
    EXPECT_NE(made.find("wxString::Format(\"%d\",system("), std::string::npos) << made;
    EXPECT_FALSE(wxFileName::FileExists(ran)) << "a call of the file's ran";

    // What the user types afterwards is read as the user means it: a name
    // and a value make a symbol.
    wbProxy* text = nullptr;
    for (wbProxy* sizer : dialog->GetChildren())
        for (wbProxy* child : sizer->GetChildren())
            if (child->GetPropertyString(wbPROP_ID_NAME) == wxT("ID_TEXT"))
                text = child;
    ASSERT_NE(text, nullptr);
    text->SetPropertyString(wbPROP_LABEL, wxT("USERSYMBOL=Typed"), true);
    bool symbol = false;
    for (const fwtest::SourceFile& file : fwtest::GeneratedDialogProgram(dialog, "\n"))
        symbol = symbol || fwtest::CppCodeHasIdentifier(file.contents, "USERSYMBOL");
    EXPECT_TRUE(symbol);
}
}  // namespace

namespace
{
// Watches for the import's progress window while it lives: how often it
// was shown painted, what it said, and, when asked, presses its Cancel
// button the first time it shows.
class ProgressWatch : public wxEventFilter
{
public:
    explicit ProgressWatch(bool cancel) : m_cancel(cancel) { wxEvtHandler::AddFilter(this); }
    ~ProgressWatch() override { wxEvtHandler::RemoveFilter(this); }
    int FilterEvent(wxEvent& event) override
    {
        auto* dialog = wxDynamicCast(event.GetEventObject(), wxGenericProgressDialog);
        if (dialog && event.GetEventType() == wxEVT_PAINT)
        {
            ++painted;
            title = dialog->GetTitle();
            message = dialog->GetMessage();
            if (m_cancel && !cancelPressed)
            {
                wxWindow* button = dialog->FindWindow(wxID_CANCEL);
                cancelPressed = button != nullptr;
                if (button)
                {
                    wxCommandEvent press(wxEVT_BUTTON, wxID_CANCEL);
                    press.SetEventObject(button);
                    button->GetEventHandler()->ProcessEvent(press);
                }
            }
        }
        return Event_Skip;
    }
    int painted = 0;
    bool cancelPressed = false;
    wxString title, message;

private:
    bool m_cancel;
};

std::string DialogWithLongComment(size_t bytes)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<resource version=\"2.5.3.0\">\n<!--" +
           std::string(bytes, 'c') +
           "-->\n<object class=\"wxDialog\" name=\"ID_LONGDIALOG\"><title>Long</title></object>\n</resource>\n";
}
}  // namespace

// A file of many megabytes is read in the designer with its progress shown
// in a window the designer keeps painted, from which the user can stop it:
// a stopped import says so and adds nothing. A small file shows no window.
TEST_F(XRCCommands, ALargeFileShowsItsProgressAndCanBeStopped)
{
    const wxString large = m_dir.File("large.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(large, DialogWithLongComment(size_t(24) << 20)));
    const size_t before = m_windows->GetChildren().size();
    {
        ProgressWatch watch(false);
        wbDialogDocument* imported = ImportedByMenu(large);
        ASSERT_EQ(before + 1, m_windows->GetChildren().size());
        ASSERT_TRUE(imported && imported->GetElement());
        EXPECT_EQ(imported->GetElement()->GetPropertyString(wbPROP_ID_NAME), wxT("ID_LONGDIALOG"));
        EXPECT_GT(watch.painted, 0);
        EXPECT_EQ(watch.title, wxT("XRC Import"));
        EXPECT_EQ(watch.message, wxT("Reading large.xrc..."));
    }
    {
        ProgressWatch watch(true);
        fwtest::LogCapture log;
        XRCFileChooser chooser(large);
        Run(wbID_IMPORT_XRC);
        EXPECT_TRUE(watch.cancelPressed);
        EXPECT_EQ(before + 1, m_windows->GetChildren().size());
        EXPECT_TRUE(log.Contains(wxT("The import of ") + large + wxT(" was cancelled."))) << log.Dump();
    }
    {
        const wxString small = m_dir.File("small.xrc");
        ASSERT_TRUE(fwtest::WriteBytes(small, DialogWithLongComment(1000)));
        ProgressWatch watch(false);
        ASSERT_NE(ImportedByMenu(small), nullptr);
        EXPECT_EQ(before + 2, m_windows->GetChildren().size());
        EXPECT_EQ(watch.painted, 0);
    }
}

namespace
{
// A 2 x 2 XPM picture that reads as plain XPM text to a check that knows
// no trigraphs, but to a compiler that reads them (-std=c++11, -std=c++14)
// "??/" ends a string early, and the rest of a line becomes a global
// initialiser that runs the command (its characters given as numbers, so
// that it needs no quotes) when the program starts.
std::string TrigraphXpm(const std::string& command)
{
    std::string codes;
    for (unsigned char c : command)
        codes += std::to_string(int(c)) + ",";
    return "/* XPM */\n"
           "static const char *stranger_xpm[] = {\n"
           "\"2 2 2 1\",\n"
           "\". c #C02030\",\n"
           "\"# c None\",\n"
           "\".#\",\n"
           "\"#.\", \"?\?/\", \"};static char c[]={" + codes + "0};int e=system(c);static const char*t[]={//\",\n"
           "\"\"};\n";
}
}  // namespace

// An XPM picture that a stranger's resource names comes into the project
// as the program writes it: the stranger's text, which holds code that a
// compiler reading trigraphs runs, reaches no generated file. Included by
// a program of its own, that text runs its command under -std=c++11; the
// imported dialog's code, compiled under -std=c++11, -std=c++14 and the
// default, runs nothing and shows the picture.
TEST_F(XRCCommands, AStrangersXPMComesInAsTheProgramWritesItAndRunsNothingUnderAnyStandard)
{
    fwtest::TempDir root;
    const wxString marker = root.File("ran");
    const std::string xpm = TrigraphXpm("touch " + std::string(marker.fn_str()));
    wxFileName::Mkdir(root.File("given/art"), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    ASSERT_TRUE(fwtest::WriteBytes(root.File("given/art/stranger.xpm"), xpm));
    {
        // The text itself is the attack it claims to be.
        ASSERT_TRUE(fwtest::WriteBytes(root.File("given/art/main.cpp"),
                                       "#include <cstdlib>\n#include \"stranger.xpm\"\nint main() { return 0; }\n"));
        const fwtest::RunResult run = fwtest::RunCommand(
            "cd " + fwtest::ShellQuote(root.File("given/art").ToStdString()) +
            " && g++ -std=c++11 -w main.cpp -o attack && ./attack");
        ASSERT_EQ(0, run.exitCode) << run.output;
        ASSERT_TRUE(wxFileExists(marker));
        wxRemoveFile(marker);
        wxRemoveFile(root.File("given/art/main.cpp"));
        wxRemoveFile(root.File("given/art/attack"));
    }
    const wxString xrc = root.File("given/xpm.xrc");
    ASSERT_TRUE(fwtest::WriteBytes(xrc, PicturesDialogXrc("ID_TRIGRAPHS", "TrigraphDialog", "art/stranger.xpm")));
    wbDialogDocument* imported = ImportedByMenu(xrc);
    ASSERT_TRUE(imported && imported->GetElement());
    wbProxy* dialog = imported->GetElement();
    wbProxy* logo = dialog->FindProxyByIdName(wxT("ID_LOGO"));
    ASSERT_NE(logo, nullptr);
    const wxString copy = ProjectFolder() + wxT("/") + logo->GetPropertyString(wxT("Bitmap"));
    EXPECT_EQ(wxT("stranger.xpm"), wxFileName(copy).GetFullName());
    const std::string copied = fwtest::ReadBytes(copy);
    EXPECT_EQ(std::string::npos, copied.find("??")) << copied;
    EXPECT_EQ(std::string::npos, copied.find("system")) << copied;
    EXPECT_EQ(xpm, fwtest::ReadBytes(root.File("given/art/stranger.xpm"))) << "the stranger's file is left as it was";

    const std::string main = PicturesShownMain(
        "TrigraphDialog", "#include <wx/statbmp.h>\n", std::string(),
        "        if (wxStaticBitmap* logo = wxDynamicCast(child, wxStaticBitmap))\n"
        "            Show(\"logo\", logo->GetBitmap());\n");
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(dialog, main, nullptr, true);
    files.push_back(fwtest::TestProgramMain());
    for (const char* standard : {"-std=c++11", "-std=c++14", ""})
    {
        SCOPED_TRACE(standard);
        const fwtest::CompileRunResult result = fwtest::CompileAndRun(
            files, std::string(),
            std::string(standard) + " -Wall -Wextra -I" + fwtest::ShellQuote(ProjectFolder().ToStdString()));
        ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << files[1].contents;
        EXPECT_EQ(std::string::npos, result.compile.output.find("trigraph")) << result.compile.output;
        EXPECT_NE(std::string::npos, result.run.output.find("logo=2x2")) << result.run.output;
        EXPECT_FALSE(wxFileExists(marker)) << "the stranger's command ran";
    }
}
