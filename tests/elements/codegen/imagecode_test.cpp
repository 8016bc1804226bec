// Images of a design in generated code: each image mode gives a program
// that really gets its bitmap, converted files never overwrite the user's,
// and stock pictures compile.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/image.h>

#include <chrono>

#include "codegen/generationstate.h"
#include "codegen/imagecode.h"
#include "elements/containers/dialogproxy.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/identifiers.h"
#include "support/designservices.h"
#include "support/logcapture.h"
#include "support/pythonsupport.h"
#include "support/testsupport.h"
#include "support/timelimit.h"

namespace
{
// A dialog whose image properties the test names.
class wbImageTestDialogProxy : public wbDialogProxy
{
public:
    wbImageTestDialogProxy() = default;
    wbImageTestDialogProxy(const wbImageTestDialogProxy& other) : wbDialogProxy(other) {}
    wbProxy* Clone() const override { return new wbImageTestDialogProxy(*this); }
    void GetImagePropertyNames(wxArrayString& values, int flags) override
    {
        if (flags & wbIMAGE_BITMAPS)
            for (const wxString& image : m_bitmaps)
                values.Add(image);
        if (flags & wbIMAGE_ICONS)
            for (const wxString& image : m_icons)
                values.Add(image);
    }
    wxArrayString m_bitmaps;
    wxArrayString m_icons;
};

class ImageCodeTest : public testing::Test
{
protected:
    void SetUp() override
    {
        InitGlobalIdTable();
        m_manager = new pmProjectManager;
        m_manager->SetAppName(wxT("Formwrighter"));
        m_manager->SetProjectFileExtension(wxT("fwp"));
        m_project = m_manager->NewProject(m_dir.File(wxT("demo.fwp")), false);
        ASSERT_NE(m_project, nullptr);
        m_services.m_projectData = &m_data;
        m_document = new wbDialogDocument(wxT("MyDialog"));
        m_document->SetProject(m_project);
        m_dialog = new wbImageTestDialogProxy;
        m_dialog->InitialiseElement(nullptr);
        m_dialog->SetPropertyString(wxT("Class"), wxT("MyDialog"));
        m_document->SetElement(m_dialog);
        m_project->GetRootDocument()->AddChild(m_document);
        ASSERT_EQ(m_dialog->GetProject(), m_project);
        // A 7 x 5 picture with a few colours.
        wxImage image(7, 5);
        image.SetRGB(wxRect(0, 0, 7, 5), 200, 30, 40);
        image.SetRGB(wxRect(2, 1, 3, 2), 10, 220, 90);
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxInitAllImageHandlers();
        ASSERT_TRUE(image.SaveFile(m_dir.File(wxT("logo.png")), wxBITMAP_TYPE_PNG));
    }
    void TearDown() override
    {
        fwtest::ScriptedAnswerer discard({}, wxNO);
        m_project->SetModified(false);
        delete m_project;
        delete m_manager;
    }

    // The program around the generated pieces: the includes, the resource
    // function's branches, and a look at what it returns.
    fwtest::CompileRunResult BuildAndRun(const wxString& includes, const wxString& branches,
                                         const wxString& request, std::vector<fwtest::SourceFile> files)
    {
        const wxString program =
            wxT("#include <wx/wx.h>\n#include <wx/artprov.h>\n#include <wx/mstream.h>\n#include <cstdio>\n") +
            includes +
            wxT("\nstatic wxBitmap GetBitmapResource( const wxString& name )\n{\n\twxUnusedVar(name);\n") + branches +
            wxT("\treturn wxNullBitmap;\n}\n"
                "bool StartTestProgram(wxApp&)\n{\n"
                "\twxInitAllImageHandlers();\n"
                "\twxBitmap bitmap = GetBitmapResource(wxT(\"") +
            request +
            wxT("\"));\n"
                "\tstd::printf(\"bitmap %d %dx%d\\n\", bitmap.IsOk() ? 1 : 0, bitmap.GetWidth(), bitmap.GetHeight());\n"
                "\treturn false;\n}\n");
        files.push_back({"main.cpp", std::string(program.utf8_str())});
        files.push_back(fwtest::TestProgramMain());
        return fwtest::CompileAndRun(files);
    }

    fwtest::TempDir m_dir;
    fwtest::DesignServices m_services;
    wbDialogModuleClientData m_data;
    pmProjectManager* m_manager = nullptr;
    pmProject* m_project = nullptr;
    wbDialogDocument* m_document = nullptr;
    wbImageTestDialogProxy* m_dialog = nullptr;
};
}  // namespace

TEST_F(ImageCodeTest, EveryModeGivesTheBitmapInAProgram)
{
    const std::string png = fwtest::ReadBytes(m_dir.File(wxT("logo.png")));
    m_dialog->m_bitmaps.Add(wxT("logo.png"));
    const struct
    {
        long mode;
        const char* include;   // the line the includes gain
        const char* load;      // the branch's loading line
    } cases[] = {
        {wbIMAGE_MODE_LOAD_FILE, "", "\t\twxBitmap bitmap(wxT(\"logo.png\"), wxBITMAP_TYPE_PNG);\n"},
        {wbIMAGE_MODE_CONVERT_TO_XPM, "#include \"logo.xpm\"\n", "\t\twxBitmap bitmap(logo_xpm);\n"},
        {wbIMAGE_MODE_CONVERT_TO_C_DATA, "#include \"logo.inc\"\n",
         "\t\twxMemoryInputStream memStream(logo_png, sizeof(logo_png));\n"},
    };
    for (const auto& c : cases)
    {
        m_data.m_imageMode = c.mode;
        wxString includes;
        wxArrayString references;
        m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
        GenerateXPMInclude(m_dialog, references, includes, false, int(c.mode));
        EXPECT_EQ(includes, wxString::FromUTF8(c.include)) << c.mode;
        const wxString branches = m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS);
        EXPECT_TRUE(branches.StartsWith(wxT("\tif (name == wxT(\"logo.png\"))\n\t{\n"))) << branches;
        EXPECT_TRUE(branches.Contains(wxString::FromUTF8(c.load))) << branches;

        std::vector<fwtest::SourceFile> files = {{"logo.png", png}};
        for (const char* converted : {"logo.xpm", "logo.inc"})
            if (wxFileExists(m_dir.File(converted)))
                files.push_back({converted, fwtest::ReadBytes(m_dir.File(converted))});
        fwtest::CompileRunResult result = BuildAndRun(includes, branches, wxT("logo.png"), files);
        ASSERT_TRUE(result.Compiled()) << c.mode << "\n" << result.compile.output << "\n" << includes << branches;
        EXPECT_EQ(result.run.output, "bitmap 1 7x5\n") << c.mode << "\n" << branches;
    }
    // The converted files say who made them.
    EXPECT_TRUE(wbIsGeneratedImageFile(m_dir.File(wxT("logo.xpm"))));
    EXPECT_TRUE(wbIsGeneratedImageFile(m_dir.File(wxT("logo.inc"))));

    // XPM data written into the source itself instead of a file beside it.
    wxRemoveFile(m_dir.File(wxT("logo.xpm")));
    m_data.m_imageMode = wbIMAGE_MODE_CONVERT_TO_XPM;
    wxArrayString references;
    m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS, false, -1);
    wxString inlined;
    GenerateXPMInclude(m_dialog, references, inlined, true, wbIMAGE_MODE_CONVERT_TO_XPM);
    EXPECT_FALSE(wxFileExists(m_dir.File(wxT("logo.xpm"))));
    EXPECT_TRUE(inlined.Contains(wxT("static const char *logo_xpm[] = {"))) << inlined;
    fwtest::CompileRunResult result =
        BuildAndRun(inlined, m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS), wxT("logo.png"), {});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << inlined;
    EXPECT_EQ(result.run.output, "bitmap 1 7x5\n");
}

// A project from before keeps a linked image as its whole path: its control
// asks for the image by the name relative to the project, and the resource
// function has that branch in each mode, so the program gets its picture.
TEST_F(ImageCodeTest, AWholePathKeptByAnOlderProjectGivesTheBitmapToo)
{
    const wxString whole = m_dir.File(wxT("logo.png"));
    ASSERT_TRUE(wxIsAbsolutePath(whole));
    m_dialog->m_bitmaps.Add(whole);
    EXPECT_EQ(wbGenerateImageExpression(m_dialog, whole, wbIMAGE_BITMAPS), wxT("GetBitmapResource(wxT(\"logo.png\"))"));
    const std::string png = fwtest::ReadBytes(whole);
    for (long mode : {wbIMAGE_MODE_LOAD_FILE, wbIMAGE_MODE_CONVERT_TO_XPM, wbIMAGE_MODE_CONVERT_TO_C_DATA})
    {
        SCOPED_TRACE(mode);
        m_data.m_imageMode = mode;
        wxArrayString references;
        m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
        wxString includes;
        GenerateXPMInclude(m_dialog, references, includes, false, int(mode));
        const wxString branches = m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS);
        EXPECT_TRUE(branches.StartsWith(wxT("\tif (name == wxT(\"logo.png\"))\n\t{\n"))) << branches;
        std::vector<fwtest::SourceFile> files = {{"logo.png", png}};
        for (const char* converted : {"logo.xpm", "logo.inc"})
            if (wxFileExists(m_dir.File(converted)))
                files.push_back({converted, fwtest::ReadBytes(m_dir.File(converted))});
        fwtest::CompileRunResult result = BuildAndRun(includes, branches, wxT("logo.png"), files);
        ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << includes << branches;
        EXPECT_EQ(result.run.output, "bitmap 1 7x5\n") << branches;
    }
}

// Files of the user's at the names of the converted files are neither
// written nor included: the converted files take the names tagged with the
// picture's path, and the program shows the picture. Where the user's file
// holds the tagged name too, the run names it and the code loads the
// picture from its file.
TEST_F(ImageCodeTest, UsersOwnFilesBesideTheImageSurvive)
{
    m_dialog->m_bitmaps.Add(wxT("logo.png"));
    const std::string mineXpm = "/* XPM */\nstatic const char *my_logo[] = {\n\"1 1 1 1\",\n\"a c #FF0000\",\n\"a\"};\n";
    const std::string mineInc = "static unsigned char logo_png[] = { 0x00 };\n";
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("logo.xpm")), mineXpm));
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("logo.inc")), mineInc));
    wxArrayString references;
    m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS, false, -1);
    const std::string png = fwtest::ReadBytes(m_dir.File(wxT("logo.png")));
    for (int mode : {wbIMAGE_MODE_CONVERT_TO_XPM, wbIMAGE_MODE_CONVERT_TO_C_DATA})
    {
        SCOPED_TRACE(mode);
        m_data.m_imageMode = mode;
        const wxString extension = mode == wbIMAGE_MODE_CONVERT_TO_XPM ? wxT("xpm") : wxT("inc");
        // Then the user's file takes the tagged name too: the picture is
        // named and loaded from its file.
        wxString tagged;
        for (bool taken : {false, true})
        {
            SCOPED_TRACE(taken ? "the tagged name taken" : "the tagged name free");
            wbGenerationState::Get().Reset();
            wxString includes;
            GenerateXPMInclude(m_dialog, references, includes, false, mode);
            const wxString branches = m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS);
            EXPECT_FALSE(branches.Contains(wxT("my_logo"))) << branches;
            std::vector<fwtest::SourceFile> files = {{"logo.png", png}};
            if (!taken)
            {
                EXPECT_TRUE(includes.Matches(wxT("#include \"logo_????????.") + extension + wxT("\"\n"))) << includes;
                tagged = includes.AfterFirst('"').BeforeLast('"');
                files.push_back({std::string(tagged.utf8_str()), fwtest::ReadBytes(m_dir.File(tagged))});
                EXPECT_TRUE(wbGenerationState::Get().m_problems.empty());
            }
            else
            {
                EXPECT_FALSE(includes.Contains(wxT("#include"))) << includes;
                EXPECT_TRUE(branches.Contains(wxT("wxBitmap bitmap(wxT(\"logo.png\"), wxBITMAP_TYPE_PNG);"))) << branches;
                ASSERT_EQ(wbGenerationState::Get().m_problems.size(), 1u);
                EXPECT_TRUE(wbGenerationState::Get().m_problems[0].StartsWith(
                    m_dir.File(tagged) + wxT(" is not a file this program wrote")))
                    << wbGenerationState::Get().m_problems[0];
                EXPECT_EQ(fwtest::ReadBytes(m_dir.File(tagged)), mineXpm);
            }
            fwtest::CompileRunResult result = BuildAndRun(includes, branches, wxT("logo.png"), files);
            ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << includes << branches;
            EXPECT_EQ(result.run.output, "bitmap 1 7x5\n") << branches;
            if (!taken)
            {
                ASSERT_TRUE(wxRemoveFile(m_dir.File(tagged)));
                ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(tagged), mineXpm));
            }
        }
        wbGenerationState::Get().Reset();
    }
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("logo.xpm"))), mineXpm);
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("logo.inc"))), mineInc);

    // A converted file of ours is brought up to date.
    wxRemoveFile(m_dir.File(wxT("logo.xpm")));
    wxString includes;
    GenerateXPMInclude(m_dialog, references, includes, false, wbIMAGE_MODE_CONVERT_TO_XPM);
    const std::string ours = fwtest::ReadBytes(m_dir.File(wxT("logo.xpm")));
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("logo.xpm")), ours + "/* stale */\n"));
    GenerateXPMInclude(m_dialog, references, includes, false, wbIMAGE_MODE_CONVERT_TO_XPM);
    EXPECT_EQ(fwtest::ReadBytes(m_dir.File(wxT("logo.xpm"))), ours);
}

// XPM files whose arrays have one name (the user's own, included as they
// are) are each included inside a namespace of their own, or written there
// when the images are held in the source, and the resource function names
// each array through it: the program gets both pictures.
TEST_F(ImageCodeTest, XpmArraysOfOneNameStayTwo)
{
    const struct
    {
        const char* file;
        int width, height;
    } pictures[] = {{"one/pic.xpm", 4, 3}, {"two/pic.xpm", 5, 2}, {"other.xpm", 2, 2}};
    std::vector<fwtest::SourceFile> files;
    for (const auto& p : pictures)
    {
        wxFileName::Mkdir(wxPathOnly(m_dir.File(p.file)), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        // The last picture's array has a name of its own.
        std::string text = "/* XPM */\nstatic const char *" +
                           std::string(p.width == 2 ? "other_xpm" : "pic_xpm") + "[] = {\n\"" +
                           std::to_string(p.width) + " " + std::to_string(p.height) + " 1 1\",\n\". c #102030\",\n";
        for (int y = 0; y < p.height; ++y)
            text += "\"" + std::string(p.width, '.') + "\",\n";
        text += "};\n";
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(p.file), text));
        files.push_back({p.file, text});
        m_dialog->m_bitmaps.Add(wxString::FromUTF8(p.file));
    }
    wxArrayString references;
    m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS | wbIMAGE_ICONS, false, -1);
    const wxString branches = m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS);
    EXPECT_TRUE(branches.Contains(wxT("wxBitmap bitmap(other_xpm);"))) << branches;
    for (bool inlineImages : {false, true})
    {
        SCOPED_TRACE(inlineImages ? "held in the source" : "included");
        wxString includes;
        GenerateXPMInclude(m_dialog, references, includes, inlineImages, wbIMAGE_MODE_LOAD_FILE);
        EXPECT_EQ(includes.Freq('{') - (inlineImages ? 3 : 0), 2) << includes;
        for (const auto& p : pictures)
        {
            fwtest::CompileRunResult result = BuildAndRun(includes, branches, wxString::FromUTF8(p.file), files);
            ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << includes << branches;
            EXPECT_EQ(result.run.output, "bitmap 1 " + std::to_string(p.width) + "x" + std::to_string(p.height) + "\n")
                << p.file << "\n" << includes << branches;
        }
    }
    // The user's files are as they were.
    for (const fwtest::SourceFile& file : files)
        EXPECT_EQ(fwtest::ReadBytes(m_dir.File(file.name)), file.contents);
}

TEST_F(ImageCodeTest, ReferencesAndExpressions)
{
    m_dialog->m_bitmaps.Add(wxT("wxART_FILE_OPEN,wxART_TOOLBAR,16,16"));
    m_dialog->m_bitmaps.Add(wxT("logo.png$Logo"));
    m_dialog->m_bitmaps.Add(wxT("noextension"));
    m_dialog->m_bitmaps.Add(wxT("app.ico"));
    const wxString branches = m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS);
    // Named images are asked for by their name, loaded from their path.
    EXPECT_TRUE(branches.Contains(wxT("if (name == wxT(\"Logo\"))\n\t{\n\t\twxBitmap bitmap(wxT(\"logo.png\"), "
                                      "wxBITMAP_TYPE_PNG);\n")))
        << branches;
    EXPECT_TRUE(branches.Contains(wxT("wxBitmap bitmap(wxT(\"noextension\"), wxBITMAP_TYPE_BMP_RESOURCE);"))) << branches;
    EXPECT_TRUE(branches.Contains(wxT("\t\twxIcon icon(wxT(\"app.ico\"), wxBITMAP_TYPE_ICO);\n\t\twxBitmap bitmap;\n"
                                      "\t\tbitmap.CopyFromIcon(icon);\n")))
        << branches;
    EXPECT_TRUE(branches.Contains(wxT("wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR, wxSize(16, 16));")))
        << branches;
    EXPECT_TRUE(branches.StartsWith(wxT("\tif (name == wxT(\"app.ico\"))"))) << branches;
    EXPECT_EQ(branches.Freq(wxT('{')), 4) << branches;
    EXPECT_TRUE(branches.Contains(wxT("\t}\n\telse if (name == "))) << branches;

    // A shared written list gives each reference once.
    wxArrayString written;
    wxString first, second;
    wbGenerateImageResourceBranches(m_dialog, first, false, &written);
    wbGenerateImageResourceBranches(m_dialog, second, false, &written);
    EXPECT_EQ(first, branches);
    EXPECT_TRUE(second.empty()) << second;

    // The stock picture compiles and is there at run time.
    fwtest::CompileRunResult result =
        BuildAndRun(wxEmptyString, branches, wxT("wxART_FILE_OPEN,wxART_TOOLBAR,16,16"), {});
    ASSERT_TRUE(result.Compiled()) << result.compile.output << "\n" << branches;
    EXPECT_EQ(result.run.output, "bitmap 1 16x16\n");

    // Expressions: the owner's resource function, or null images.
    const struct
    {
        const char* value;
        int flags;
        const char* expression;
    } cases[] = {
        {"logo.png", wbIMAGE_BITMAPS, "GetBitmapResource(wxT(\"logo.png\"))"},
        {"logo.png#logo$Big logo", wbIMAGE_ICONS, "GetIconResource(wxT(\"Big logo\"))"},
        {"", wbIMAGE_BITMAPS, "wxNullBitmap"},
        {"", wbIMAGE_ICONS, "wxNullIcon"},
        {"wxART_HELP,wxART_MENU", wbIMAGE_BITMAPS, "GetBitmapResource(wxT(\"wxART_HELP,wxART_MENU\"))"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_dialog->GenerateImageExpression(wxString::FromUTF8(c.value), c.flags),
                  wxString::FromUTF8(c.expression))
            << c.value;
    // Resource mode writes no branches at all.
    m_data.m_workingMode = wbWORKING_MODE_XRC;
    EXPECT_TRUE(m_dialog->GenerateImageResourceCode(wbIMAGE_BITMAPS).empty());
}

TEST_F(ImageCodeTest, DesignSurfaceAndContextHelpPicture)
{
    wxBitmap bitmap;
    EXPECT_TRUE(m_dialog->LoadBitmapValue(bitmap, wxT("logo.png"), wxEmptyString));
    EXPECT_EQ(bitmap.GetSize(), wxSize(7, 5));
    wxBitmap missing;
    EXPECT_FALSE(m_dialog->LoadBitmapValue(missing, wxT("nothere.png"), wxEmptyString));

    const wxString csquery = m_dir.File(wxT("csquery.xpm"));
    WriteContextHelpBitmap(m_dialog);
    EXPECT_FALSE(wxFileExists(csquery));
    m_dialog->SetPropertyLong(wxT("Id value"), 5112);
    WriteContextHelpBitmap(m_dialog);
    ASSERT_TRUE(wxFileExists(csquery));
    wxImage picture;
    ASSERT_TRUE(picture.LoadFile(csquery, wxBITMAP_TYPE_XPM));
    EXPECT_EQ(picture.GetSize(), wxSize(12, 11));
    EXPECT_FALSE(picture.IsTransparent(4, 2));   // the top of the question mark
    EXPECT_TRUE(picture.IsTransparent(0, 0));
}

// Pictures whose headers claim more than can be held are neither handed to
// the toolkit's decoders nor converted in memory: a 20,000 x 20,000 PNG and
// a GIF whose frame claims 65,535 x 65,535 pixels are named with their size
// and the limit, and the files that would hold them are not written (and
// listed as not written, so that a batch run fails); a file shown as a C
// array is not read whole when it is larger than the limit.
TEST_F(ImageCodeTest, PicturesTooLargeAreNamedInsteadOfDecodedOrConverted)
{
    fwtest::RunResult made = fwtest::RunPython(R"PY(
import os, struct, sys, zlib
def chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data) & 0xFFFFFFFF)
# 20,000 x 20,000 pixels of one bit, grey: each row a filter byte and 2,500 bytes.
rows = (b'\0' + b'\0' * 2500) * 20000
png = b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', 20000, 20000, 1, 0, 0, 0, 0))
png += chunk(b'IDAT', zlib.compress(rows, 1)) + chunk(b'IEND', b'')
open(os.path.join(sys.argv[1], 'big.png'), 'wb').write(png)
# A GIF of a 4 x 4 screen whose one frame claims 65,535 x 65,535 pixels.
gif = b'GIF89a' + struct.pack('<HHBBB', 4, 4, 0x80, 0, 0) + b'\0\0\0\xff\xff\xff'
gif += b'\x2c' + struct.pack('<HHHHB', 0, 0, 65535, 65535, 0) + b'\x02\x02\x4c\x01\x00\x3b'
open(os.path.join(sys.argv[1], 'huge.gif'), 'wb').write(gif)
# Two gigabytes of nothing, as a sparse file.
with open(os.path.join(sys.argv[1], 'sparse.png'), 'wb') as f:
    f.truncate(2 << 30)
)PY",
                                               fwtest::ShellQuote(m_dir.Path().ToStdString()));
    ASSERT_EQ(0, made.exitCode) << made.output;

    m_dialog->m_bitmaps.Add(wxT("big.png"));
    m_dialog->m_bitmaps.Add(wxT("huge.gif"));
    wxArrayString references;
    m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS, false, -1);
    ASSERT_EQ(references.size(), 2u);
    for (bool inlineImages : {false, true})
    {
        SCOPED_TRACE(inlineImages ? "inline" : "files");
        wbGenerationState::Get().Reset();
        fwtest::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        wxString includes;
        GenerateXPMInclude(m_dialog, references, includes, inlineImages, wbIMAGE_MODE_CONVERT_TO_XPM);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), fwtest::TimeLimit(5.0));
        EXPECT_FALSE(wxFileExists(m_dir.File(wxT("big.xpm"))));
        EXPECT_FALSE(wxFileExists(m_dir.File(wxT("huge.xpm"))));
        EXPECT_FALSE(includes.Contains(wxT("static const char"))) << includes;
        // Each picture named once, as what the run could not do (the code
        // itself was written).
        EXPECT_TRUE(log.Messages(wxLOG_Error).empty()) << log.Dump();
        const std::vector<wxString> errors(wbGenerationState::Get().m_problems.begin(),
                                           wbGenerationState::Get().m_problems.end());
        ASSERT_EQ(errors.size(), 2u) << log.Dump();
        EXPECT_TRUE(errors[0].Contains(m_dir.File(wxT("big.png")))) << errors[0];
        EXPECT_TRUE(errors[0].Contains(wxT("20000 x 20000 pixels"))) << errors[0];
        EXPECT_TRUE(errors[0].Contains(wxT("4194304 pixels"))) << errors[0];
        EXPECT_TRUE(errors[1].Contains(wxT("65535 x 65535 pixels"))) << errors[1];
        EXPECT_EQ(wbGenerationState::Get().m_unconvertedImages.size(), 2u);
        EXPECT_TRUE(wbGenerationState::Get().m_unwrittenFiles.empty());
    }
    wbGenerationState::Get().Reset();

    // Loaded alone, the GIF does not reach the toolkit's decoder.
    {
        fwtest::LogCapture log;
        wxImage image;
        EXPECT_FALSE(wbLoadImageFile(m_dir.File(wxT("huge.gif")), wxBITMAP_TYPE_GIF, image));
        EXPECT_TRUE(log.Contains(wxT("268435456 pixels"))) << log.Dump();
    }

    // The sparse file is not read into a C array.
    m_dialog->m_bitmaps.clear();
    m_dialog->m_bitmaps.Add(wxT("sparse.png"));
    references.clear();
    m_dialog->CollectImageFiles(references, wbIMAGE_BITMAPS, false, -1);
    {
        fwtest::LogCapture log;
        const auto start = std::chrono::steady_clock::now();
        wxString includes;
        GenerateXPMInclude(m_dialog, references, includes, false, wbIMAGE_MODE_CONVERT_TO_C_DATA);
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), fwtest::TimeLimit(5.0));
        EXPECT_FALSE(wxFileExists(m_dir.File(wxT("sparse.inc"))));
        EXPECT_TRUE(log.Contains(wxT("2147483648 bytes, more than the 16777216 bytes"))) << log.Dump();
        EXPECT_EQ(wbGenerationState::Get().m_unwrittenFiles.size(), 1u);
    }
    wbGenerationState::Get().m_unwrittenFiles.Clear();
    wxRemoveFile(m_dir.File(wxT("sparse.png")));
}
