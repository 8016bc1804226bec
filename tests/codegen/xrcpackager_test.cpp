// XRC files and their images packed into one C++ source: the package must
// compile against the toolkit, load the same dialogs from memory as the
// toolkit's own resource compiler does, keep same-named images of different
// folders apart, and leave nothing behind when a file does not parse.
#include <gtest/gtest.h>

#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "base/files/filereplace.h"
#include "codegen/xrcpackager.h"
#include "support/linkswapper.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

namespace
{
const char kXrcHead[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<resource xmlns=\"http://www.wxwidgets.org/wxxrc\" version=\"2.5.3.0\">\n";

// A dialog named name whose static bitmap "logo" shows the image file.
std::string DialogXrc(const std::string& name, const std::string& image)
{
    return std::string(kXrcHead) + "  <object class=\"wxDialog\" name=\"" + name +
           "\">\n"
           "    <title>Packaged</title>\n"
           "    <object class=\"wxBoxSizer\">\n"
           "      <orient>wxVERTICAL</orient>\n"
           "      <object class=\"sizeritem\">\n"
           "        <object class=\"wxStaticBitmap\" name=\"logo\">\n"
           "          <bitmap>" +
           image +
           "</bitmap>\n"
           "        </object>\n"
           "      </object>\n"
           "    </object>\n"
           "  </object>\n"
           "</resource>\n";
}

void WritePng(const wxString& path, int width, int height)
{
    wxFileName::Mkdir(wxFileName(path).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxImage image(width, height);
    image.SetRGB(wxRect(0, 0, width, height), 200, 40, 10);
    ASSERT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
}

size_t CountOf(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

// Loads both dialogs through the packaged function and, with a fresh
// resource object, through the toolkit's resource compiler's, printing
// whether each dialog loaded and the size of its bitmap.
const char kMain[] =
    "#include <wx/wx.h>\n"
    "#include <wx/xrc/xmlres.h>\n"
    "#include <cstdio>\n"
    "extern void InitXmlResource();\n"
    "extern void InitWxrc();\n"
    "static void Report(const char* who)\n"
    "{\n"
    "    for (const char* name : {\"FirstDialog\", \"SecondDialog\"})\n"
    "    {\n"
    "        wxDialog dialog;\n"
    "        bool ok = wxXmlResource::Get()->LoadDialog(&dialog, nullptr, name);\n"
    "        wxStaticBitmap* logo = ok ? XRCCTRL(dialog, \"logo\", wxStaticBitmap) : nullptr;\n"
    "        wxBitmap bitmap = logo ? logo->GetBitmap() : wxNullBitmap;\n"
    "        std::printf(\"%s %s %d %d %d\\n\", who, name, int(ok), bitmap.IsOk() ? bitmap.GetWidth() : 0,\n"
    "                    bitmap.IsOk() ? bitmap.GetHeight() : 0);\n"
    "    }\n"
    "}\n"
    "bool StartTestProgram(wxApp&)\n"
    "{\n"
    "    delete wxLog::SetActiveTarget(new wxLogStderr);\n"
    "    wxInitAllImageHandlers();\n"
    "    wxXmlResource::Get()->InitAllHandlers();\n"
    "    InitXmlResource();\n"
    "    Report(\"packaged\");\n"
    "    delete wxXmlResource::Set(new wxXmlResource);\n"
    "    wxXmlResource::Get()->InitAllHandlers();\n"
    "    InitWxrc();\n"
    "    Report(\"wxrc\");\n"
    "    std::fflush(stdout);\n"
    "    return false;\n"
    "}\n";
}  // namespace

TEST(XrcPackager, ArraysBreakTheirLinesAfterSeventyCharacters)
{
    fwtest::TempDir dir;
    const wxString file = dir.File(wxT("bytes.bin"));
    ASSERT_TRUE(fwtest::WriteBytes(file, std::string(36, char(200))));
    const wxString text = XmlResApp::FileToCppArray(file, 3);

    wxString expected = wxT("static size_t xml_res_size_3 = 36;\nstatic unsigned char xml_res_file_3[] = {\n");
    for (int i = 0; i < 36; ++i)
    {
        if (i)
            expected += wxT(",");
        if (i == 18)
            expected += wxT("\n");
        expected += wxT("200");
    }
    expected += wxT("};\n\n");
    EXPECT_EQ(text, expected);

    const wxString empty = dir.File(wxT("empty.bin"));
    ASSERT_TRUE(fwtest::WriteBytes(empty, std::string()));
    EXPECT_EQ(XmlResApp::FileToCppArray(empty, 0),
              wxT("static size_t xml_res_size_0 = 0;\nstatic unsigned char xml_res_file_0[] = {\n};\n\n"));
}

TEST(XrcPackager, PackagedDialogsLoadFromMemoryWithTheirOwnImages)
{
    fwtest::TempDir dir;
    const wxString first = dir.File(wxT("first/dialogs.xrc"));
    const wxString second = dir.File(wxT("second/more.xrc"));
    wxMkdir(dir.File(wxT("first")));
    wxMkdir(dir.File(wxT("second")));
    wxMkdir(dir.File(wxT("out")));
    ASSERT_TRUE(fwtest::WriteBytes(first, DialogXrc("FirstDialog", "logo.png")));
    ASSERT_TRUE(fwtest::WriteBytes(second, DialogXrc("SecondDialog", "logo.png")));
    // Two images of one name, one beside each file.
    WritePng(dir.File(wxT("first/logo.png")), 3, 5);
    WritePng(dir.File(wxT("second/logo.png")), 7, 2);

    wxArrayString inputs;
    inputs.Add(first);
    inputs.Add(second);
    const wxString output = dir.File(wxT("out/resources.cpp.tmp"));
    wbXmlResCompiler compiler;
    ASSERT_TRUE(compiler.Compile(inputs, output, wxT("InitXmlResource"), dir.Path()));

    const std::string package = fwtest::ReadBytes(output);
    EXPECT_EQ(package.rfind("//\n// This file was automatically generated by wxrc, do not edit by hand.\n", 0), 0u);
    // Each file's image before the file itself: four arrays.
    EXPECT_EQ(CountOf(package, "static unsigned char xml_res_file_"), 4u);
    EXPECT_NE(package.find("first_logo.png\"), xml_res_file_0, xml_res_size_0);"), std::string::npos) << package;
    EXPECT_NE(package.find("first_dialogs.xrc\"), xml_res_file_1, xml_res_size_1);"), std::string::npos);
    EXPECT_NE(package.find("second_logo.png\"), xml_res_file_2, xml_res_size_2);"), std::string::npos);
    EXPECT_NE(package.find("wxXmlResource::Get()->Load(wxT(\"memory:XRC_resource/resources.cpp.tmp$"),
              std::string::npos);
    // The temporary copies are gone again.
    wxArrayString left;
    wxDir::GetAllFiles(dir.File(wxT("out")), &left);
    EXPECT_EQ(left.size(), 1u);

    // The toolkit's resource compiler, over the same files, for comparison.
    const fwtest::RunResult wxrc = fwtest::RunCommand(
        "cd " + fwtest::ShellQuote(std::string(dir.Path().utf8_str())) +
        " && wxrc -c --function=InitWxrc -o wxrc.cpp first/dialogs.xrc second/more.xrc");
    ASSERT_EQ(wxrc.exitCode, 0) << wxrc.output;

    const fwtest::CompileRunResult run =
        fwtest::CompileAndRun({{"resources.cpp", package},
                               {"wxrc.cpp", fwtest::ReadBytes(dir.File(wxT("wxrc.cpp")))},
                               {"main.cpp", kMain},
                               fwtest::TestProgramMain()});
    ASSERT_TRUE(run.Compiled()) << run.compile.output;
    EXPECT_NE(run.run.output.find("packaged FirstDialog 1 3 5\npackaged SecondDialog 1 7 2\n"), std::string::npos)
        << run.run.output;
    EXPECT_EQ(CountOf(run.run.output, "wxrc "), 2u) << run.run.output;
    EXPECT_EQ(CountOf(run.run.output, "Dialog 1 "), 4u) << run.run.output;
}

TEST(XrcPackager, AFileThatDoesNotParseLeavesNoPackageAndNoCopies)
{
    fwtest::TempDir dir;
    const wxString good = dir.File(wxT("good.xrc"));
    const wxString bad = dir.File(wxT("bad.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(good, DialogXrc("GoodDialog", "logo.png")));
    ASSERT_TRUE(fwtest::WriteBytes(bad, "<resource><object class=\"wxDialog\">"));
    WritePng(dir.File(wxT("logo.png")), 2, 2);
    const wxString output = dir.File(wxT("package.cpp"));
    ASSERT_TRUE(fwtest::WriteBytes(output, "// an older package\n"));

    wxArrayString inputs;
    inputs.Add(good);
    inputs.Add(bad);
    wbXmlResCompiler compiler;
    {
        wxLogNull quiet;
        EXPECT_FALSE(compiler.Compile(inputs, output, wxT("InitXmlResource"), wxString()));
    }
    EXPECT_FALSE(wxFileExists(output));
    wxArrayString left;
    wxDir::GetAllFiles(dir.Path(), &left);
    EXPECT_EQ(left.size(), 3u);  // the two XRC files and the image, as they were
}

TEST(XrcPackager, InternalNamesComeFromTheResolvedPathAndSpareTheUsersFiles)
{
    fwtest::TempDir dir;
    XmlResApp app;
    app.m_outputFile = dir.File(wxT("app_resources.cpp.tmp"));
    app.m_outputFolder = dir.Path();
    wxArrayString list;
    EXPECT_EQ(app.GetInternalFileName(wxT("C:\\proj/images/a?b*.png"), list),
              wxT("app_resources.cpp.tmp$C__proj_images_a_b_.png"));

    // A file of the user's already bears the name: the copy takes a
    // numbered one, and the user's file survives the run.
    const wxString taken = wxT("app_resources.cpp.tmp$logo.png");
    ASSERT_TRUE(fwtest::WriteBytes(dir.File(taken), "mine"));
    EXPECT_EQ(app.GetInternalFileName(wxT("logo.png"), list), wxT("app_resources.cpp.tmp$000-logo.png"));
    list.Add(taken);
    EXPECT_EQ(app.GetInternalFileName(wxT("logo.png"), list), taken);

    // One image reached by two spellings is packaged once.
    const wxString xrc = dir.File(wxT("forms/one.xrc"));
    wxMkdir(dir.File(wxT("forms")));
    ASSERT_TRUE(fwtest::WriteBytes(
        xrc, std::string(kXrcHead) +
                 "<object class=\"wxBitmap\" name=\"a\">pics/x.png</object>\n"
                 "<object class=\"wxIcon\" name=\"b\">../forms/pics/x.png</object>\n"
                 "<object class=\"wxBitmapButton\" name=\"c\"><bitmap>pics/x.png</bitmap>"
                 "<hover>pics/y.png</hover></object>\n"
                 "<object class=\"wxButton\" name=\"d\"><hover>pics/z.png</hover></object>\n</resource>\n"));
    WritePng(dir.File(wxT("forms/pics/x.png")), 1, 1);
    WritePng(dir.File(wxT("forms/pics/y.png")), 1, 1);
    wbXmlResCompiler compiler;
    wxArrayString inputs;
    inputs.Add(xrc);
    ASSERT_TRUE(compiler.Compile(inputs, dir.File(wxT("p.cpp")), wxT("InitXmlResource"), wxString()));
    const std::string package = fwtest::ReadBytes(dir.File(wxT("p.cpp")));
    EXPECT_EQ(CountOf(package, "static unsigned char xml_res_file_"), 3u) << package;
    EXPECT_EQ(CountOf(package, "z.png"), 0u);
    EXPECT_TRUE(wxFileExists(dir.File(taken)));
}

// The package is made under a fresh name beside the target: a file of the
// user's that happens to bear the target's name and ".tmp" is never
// touched, and no temporary file stays behind.
TEST(XrcPackager, TheBuildStepKeepsAnUnchangedPackage)
{
    fwtest::TempDir dir;
    const wxString xrc = dir.File(wxT("forms.xrc"));
    const wxString target = dir.File(wxT("resources.cpp"));
    ASSERT_TRUE(fwtest::WriteBytes(target + wxT(".tmp"), "mine"));
    auto leftBehind = [&] {
        wxArrayString files;
        wxDir::GetAllFiles(dir.Path(), &files, wxString(wxT("*")) + wbTEMPORARY_MARK + wxT("*"), wxDIR_FILES);
        return files.size();
    };
    wxArrayString inputs;
    inputs.Add(xrc);
    ASSERT_TRUE(fwtest::WriteBytes(xrc, DialogXrc("FirstDialog", "missing.png")));
    ASSERT_TRUE(wbUpdateXrcPackage(inputs, target, wxT("InitXmlResource"), dir.Path()));
    EXPECT_TRUE(wxFileExists(target));
    EXPECT_EQ(leftBehind(), 0u);

    // The same package again: the file is not written.
    const wxDateTime past = wxDateTime::Now() - wxTimeSpan::Hours(3);
    wxFileName(target).SetTimes(&past, &past, nullptr);
    const wxDateTime before = wxFileName(target).GetModificationTime();
    ASSERT_TRUE(wbUpdateXrcPackage(inputs, target, wxT("InitXmlResource"), dir.Path()));
    EXPECT_EQ(wxFileName(target).GetModificationTime(), before);

    // A changed resource replaces it; one that does not parse fails and
    // leaves the last good package.
    ASSERT_TRUE(fwtest::WriteBytes(xrc, DialogXrc("OtherDialog", "missing.png")));
    ASSERT_TRUE(wbUpdateXrcPackage(inputs, target, wxT("InitXmlResource"), dir.Path()));
    const std::string changed = fwtest::ReadBytes(target);
    EXPECT_NE(wxFileName(target).GetModificationTime(), before);
    ASSERT_TRUE(fwtest::WriteBytes(xrc, "<resource>"));
    {
        wxLogNull quiet;
        EXPECT_FALSE(wbUpdateXrcPackage(inputs, target, wxT("InitXmlResource"), dir.Path()));
    }
    EXPECT_EQ(fwtest::ReadBytes(target), changed);
    EXPECT_EQ(leftBehind(), 0u);
    EXPECT_EQ(fwtest::ReadBytes(target + wxT(".tmp")), "mine");
}

// In a folder another user may write in, the copies the packaging makes
// beside its package, and the package itself, are never written through
// a link that user swapped in, nor through one left at a name it uses.
TEST(XrcPackager, TheBuildStepInASharedFolderNeverWritesThroughALink)
{
    fwtest::TempDir sources;
    fwtest::TempDir shared;
    const wxString xrc = sources.File(wxT("forms.xrc"));
    ASSERT_TRUE(fwtest::WriteBytes(xrc, DialogXrc("FirstDialog", "logo.png")));
    ASSERT_TRUE(fwtest::WriteBytes(sources.File(wxT("logo.png")), "not really a picture"));
    wxArrayString inputs;
    inputs.Add(xrc);
    const wxString target = shared.File(wxT("resources.cpp"));
    fwtest::LogCapture log;   // a package the neighbour spoiled fails, and says so
    const fwtest::SwapOutcome outcome = fwtest::WriteUnderLinkSwaps(
        target, "// the old package\n", [&] { wbUpdateXrcPackage(inputs, target, wxT("InitXmlResource"), sources.Path()); });
    EXPECT_GT(outcome.swapped, 0);
    EXPECT_TRUE(outcome.victimKept);
}
