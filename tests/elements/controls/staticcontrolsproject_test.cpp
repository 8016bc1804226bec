// A dialog with static lines, a static box and a static bitmap in a real
// project: a picture chosen through the undoable property command sizes the
// bitmap in the design's units, the design survives the project file, and
// the generated program and the exported resource build the same controls
// with the real toolkit.
#include <gtest/gtest.h>

#include <string>

#include <wx/image.h>
#include <wx/statbmp.h>
#include <wx/statline.h>

#include "codegen/imagecode.h"
#include "codegen/xrcexporter.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "support/designfixture.h"
#include "support/dialogprogram.h"
#include "support/testsupport.h"

namespace
{
// Follows one design with two lines, a box and a bitmap from editing to a running program. The
// sizing and line tests make edits through the command history, look at the live windows, then
// save, reopen and look again. The last test turns the reopened design into C++ source and an XRC
// resource, compiles both into one small program and compares what it prints for each control. The
// picture is written beside the project first, because the Bitmap property holds only its file
// name.
const wxChar* const kPicture = wxT("picture.png");   // 32 by 16 pixels, beside the project
const wxSize kPictureSize(32, 16);
// This has to differ from the picture's size, since the size is how the tests tell a loaded
// picture from the placeholder.
const wxSize kPlaceholderSize(23, 13);

// MakeDesign builds the starting design that each test edits, and ExpectPictureSizing holds the
// whole sizing check, run once in pixels and once in dialog units. Elements are looked up by Id
// name, which stays the same when the project is reopened, while pointers to them do not.
class StaticControlsProjectTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        DesignProjectTest::SetUp();
        // Image handlers are registered for the whole process, so a handler left by an earlier
        // test is reused. wxImage takes ownership of the new one.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
            wxImage::AddHandler(new wxPNGHandler);
        m_png = fwtest::ReadBytes(fwtest::SourceDir() + wxT("/tests/elements/controls/fixtures/picture32x16.png"));
        ASSERT_FALSE(m_png.empty());
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(kPicture), m_png));
    }

    // dialog > box sizer > vertical-to-be line, box, bitmap, second line;
    // each with a name and value of its own.
    pmProject* MakeDesign()
    {
        // Failure is reported by a null result, because the ASSERT macros work only in functions
        // that return void. Callers must check the result before they touch Root().
        pmProject* project = MakeProject(wxT("statics.fwp"));
        if (!project || !AddTopLevel(project, wxT("StaticsDialog")))
            return nullptr;
        Root()->SetPropertyString(wxT("Id name"), wxT("ID_STATICS"));
        Root()->SetPropertyLong(wxT("Id value"), 10000);
        wbProxy* sizer = AddElement(Root(), wxT("wbBoxSizerProxy"));
        long id = 10001;
        const std::pair<const wxChar*, const wxChar*> elements[] = {
            {wxT("wbStaticLineProxy"), wxT("ID_LINE")},
            {wxT("wbStaticBoxProxy"), wxT("ID_BOX")},
            {wxT("wbStaticBitmapProxy"), wxT("ID_BITMAP")},
            {wxT("wbStaticLineProxy"), wxT("ID_RULE")},
        };
        for (const auto& e : elements)
        {
            wbProxy* element = AddElement(sizer, e.first);
            if (!element)
                return nullptr;
            element->SetPropertyString(wxT("Id name"), e.second);
            element->SetPropertyLong(wxT("Id value"), id++);
        }
        return project;
    }


    // These are the numbers kept in the design, which are dialog units when the design uses them.
    // They must be converted before they are compared with a live window's size.
    static wxSize StoredSize(wbProxy* element)
    {
        return wxSize(int(element->GetPropertyLong(wxT("Width"))), int(element->GetPropertyLong(wxT("Height"))));
    }

    // Gives null when there is no live window or it is of another class. It is called afresh after
    // each edit, since an edit may replace the window.
    static wxStaticBitmap* LivePicture(wbProxy* element)
    {
        return wxDynamicCast(element->GetLiveWindow(), wxStaticBitmap);
    }

    // A picture chosen on the surface, the design saved and opened again,
    // the picture cleared or not loading.
    void ExpectPictureSizing(bool dialogUnits)
    {
        pmProject* project = MakeDesign();
        ASSERT_NE(project, nullptr);
        if (dialogUnits)
        {
            // The unit is switched before the picture is chosen, because the size is stored at
            // that moment in whichever unit the design then uses.
            ASSERT_EQ(Change(Root(), wxT("Dialog units"), wxVariant(true)), 0);
        }
        ASSERT_TRUE(Root()->CreateLiveWindows(true));
        wbProxy* bitmap = Find(wxT("ID_BITMAP"));
        ASSERT_NE(LivePicture(bitmap), nullptr);
        EXPECT_EQ(LivePicture(bitmap)->GetBitmap().GetSize(), kPlaceholderSize);

        wxCommandProcessor* history = m_top->GetOrCreateHistory();
        // Choosing the picture changes Bitmap, Width and Height, yet the history may grow by one
        // command only, so that one undo takes all of it back.
        const size_t steps = history->GetCommands().GetCount();
        EXPECT_EQ(Change(bitmap, wxT("Bitmap"), wxVariant(kPicture)), 0);
        EXPECT_EQ(history->GetCommands().GetCount(), steps + 1);
        const wxSize stored = StoredSize(bitmap);
        // With false the conversion goes from pixels to the design's units, and with true, further
        // down, from the units back to pixels.
        const wxSize expected = dialogUnits ? bitmap->ConvertDialogUnitsSize(kPictureSize, false) : kPictureSize;
        EXPECT_EQ(stored, expected);
        if (dialogUnits)
        {
            EXPECT_NE(stored, kPictureSize) << "the dialog units must differ from pixels to show the conversion";
        }
        wxStaticBitmap* picture = LivePicture(bitmap);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->GetBitmap().GetSize(), kPictureSize);
        // The live size is worked out from the stored one and not taken as 32 by 16, since
        // rounding to whole dialog units may not lead back to the exact pixel size.
        const wxSize live = bitmap->ConvertDialogUnitsSize(stored, true);
        EXPECT_EQ(picture->GetSize(), live);

        // Reloaded, the stored size holds and the picture is shown again.
        project = SaveAndReopen(project);
        ASSERT_NE(project, nullptr);
        // The opened design is edited as the editor does: with its history.
        m_top->GetOrCreateHistory();
        // The reopened design has its own elements, so the pointer from before the save must be
        // replaced.
        bitmap = Find(wxT("ID_BITMAP"));
        ASSERT_NE(bitmap, nullptr);
        EXPECT_EQ(bitmap->GetPropertyString(wxT("Bitmap")), kPicture);
        EXPECT_EQ(StoredSize(bitmap), stored);
        ASSERT_TRUE(Root()->CreateLiveWindows(true));
        ASSERT_NE(LivePicture(bitmap), nullptr);
        EXPECT_EQ(LivePicture(bitmap)->GetBitmap().GetSize(), kPictureSize);
        EXPECT_EQ(LivePicture(bitmap)->GetSize(), live);

        // Cleared, or naming a picture that does not load: the placeholder,
        // and the size as it was.
        ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("broken.png")), "not a picture"));
        // Each value takes a different way to the placeholder: no name at all, a name with no file
        // behind it, and a file whose bytes are not an image. The property keeps the name even
        // when nothing could be loaded from it.
        for (const wxChar* value : {wxT(""), wxT("missing.png"), wxT("broken.png")})
        {
            EXPECT_EQ(Change(bitmap, wxT("Bitmap"), wxVariant(value)), 0) << value;
            EXPECT_EQ(bitmap->GetPropertyString(wxT("Bitmap")), value);
            ASSERT_NE(LivePicture(bitmap), nullptr) << value;
            EXPECT_EQ(LivePicture(bitmap)->GetBitmap().GetSize(), kPlaceholderSize) << value;
            EXPECT_EQ(StoredSize(bitmap), stored) << value;
        }
        Root()->DestroyLiveWindows();
    }

    // Holds raw PNG bytes, which may include zeros, so it must be passed on as a string with its
    // length and not as a C string. The last test writes the same bytes beside the compiled
    // program.
    std::string m_png;
};
}  // namespace

TEST_F(StaticControlsProjectTest, ChosenPictureSizesTheBitmapInPixels)
{
    // The stored size here must be the picture's own 32 by 16.
    ExpectPictureSizing(false);
}

TEST_F(StaticControlsProjectTest, ChosenPictureSizesTheBitmapInDialogUnits)
{
    // The stored size here must differ from 32 by 16, or the conversion would go unnoticed.
    ExpectPictureSizing(true);
}

TEST_F(StaticControlsProjectTest, VerticalLineSurvivesTheProjectFile)
{
    pmProject* project = MakeDesign();
    ASSERT_NE(project, nullptr);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    wbProxy* line = Find(wxT("ID_LINE"));
    wxCommandProcessor* history = m_top->GetOrCreateHistory();
    const size_t steps = history->GetCommands().GetCount();
    EXPECT_EQ(Change(line, wxT("wxLI_VERTICAL"), wxVariant(true)), 0);
    // Turning vertical on also turns horizontal off, and both changes must share one undo step.
    EXPECT_EQ(history->GetCommands().GetCount(), steps + 1);
    EXPECT_FALSE(line->GetPropertyBool(wxT("wxLI_HORIZONTAL")));
    auto* live = wxDynamicCast(line->GetLiveWindow(), wxStaticLine);
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->IsVertical());

    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    line = Find(wxT("ID_LINE"));
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->GetPropertyBool(wxT("wxLI_VERTICAL")));
    EXPECT_FALSE(line->GetPropertyBool(wxT("wxLI_HORIZONTAL")));
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    live = wxDynamicCast(line->GetLiveWindow(), wxStaticLine);
    ASSERT_NE(live, nullptr);
    EXPECT_TRUE(live->IsVertical());
    // The second line was never edited, so it must still be horizontal; this shows that the change
    // stayed with one element.
    auto* rule = wxDynamicCast(Find(wxT("ID_RULE"))->GetLiveWindow(), wxStaticLine);
    ASSERT_NE(rule, nullptr);
    EXPECT_FALSE(rule->IsVertical());
    Root()->DestroyLiveWindows();
}

// The program makes the dialog from the generated code, with the class's
// generated picture lookup, and loads it from the exported resource; it
// reports each named control from both.
TEST_F(StaticControlsProjectTest, GeneratedProgramAndResourceBuildTheSameControls)
{
    pmProject* project = MakeDesign();
    ASSERT_NE(project, nullptr);
    ASSERT_EQ(Change(Find(wxT("ID_LINE")), wxT("wxLI_VERTICAL"), wxVariant(true)), 0);
    // The ampersand marks a mnemonic in wxWidgets labels and is a special character in XML, so
    // this label has to pass through both writers and still come out as "&Group".
    ASSERT_EQ(Change(Find(wxT("ID_BOX")), wxT("Label"), wxVariant(wxT("&Group"))), 0);
    ASSERT_EQ(Change(Find(wxT("ID_BITMAP")), wxT("Bitmap"), wxVariant(kPicture)), 0);
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);

    fwtest::ScriptedAnswerer answers({}, wxOK);
    wbXRCExporter exporter;
    wxString resource;
    ASSERT_TRUE(exporter.ExportToString(m_top, wxT("UTF-8"), resource));

    int counter = 1;
    // The variable names are handed out, counting from 1, before the program's source is generated
    // below.
    Root()->AssignCodeVariableNames(counter, true, wxArrayString());
    wxArrayString includes;
    Root()->CollectHeaderIncludes(includes);
    // The design has two static lines, but their shared header may be collected only once.
    EXPECT_EQ(std::count(includes.begin(), includes.end(), wxString(wxT("wx/statline.h"))), 1);

    // The mark @LOOKUP@ is replaced below by the generated lookup code. Assertions are printed to
    // standard output, where the test can search for them. Styles are cut to their low 16 bits, so
    // flags above those take no part in the comparison between code and resource.
    const std::string main = R"(#include <wx/wx.h>
#include <wx/statline.h>
#include <wx/xrc/xmlres.h>
#include <cstdio>
#include "dialog.h"

wxBitmap StaticsDialog::GetBitmapResource(const wxString& name)
{
@LOOKUP@    return wxNullBitmap;
}

static void Report(const char* side, const char* name, wxWindow* w)
{
    std::printf("%s %s ", side, name);
    if (!w)
    {
        std::printf("missing\n");
        return;
    }
    std::printf("class=%s label=%s style=%lx size=%dx%d", (const char*) wxString(w->GetClassInfo()->GetClassName()).utf8_str(),
                (const char*) w->GetLabel().utf8_str(), w->GetWindowStyleFlag() & 0xffff, w->GetSize().x, w->GetSize().y);
    if (wxStaticLine* line = wxDynamicCast(w, wxStaticLine))
        std::printf(" vertical=%d", line->IsVertical() ? 1 : 0);
    if (wxStaticBitmap* picture = wxDynamicCast(w, wxStaticBitmap))
        std::printf(" bitmap=%d,%dx%d", picture->GetBitmap().IsOk() ? 1 : 0, picture->GetBitmap().GetWidth(),
                    picture->GetBitmap().GetHeight());
    std::printf("\n");
}

bool StartTestProgram(wxApp&)
{
    wxInitAllImageHandlers();
    wxSetAssertHandler([](const wxString& file, int line, const wxString&, const wxString& condition,
                          const wxString& message) {
        std::printf("assertion %s:%d %s %s\n", (const char*) file.utf8_str(), line,
                    (const char*) condition.utf8_str(), (const char*) message.utf8_str());
    });
    wxDialog* code = new StaticsDialog(nullptr);
    wxXmlResource::Get()->InitAllHandlers();
    wxDialog resource;
    if (!wxXmlResource::Get()->Load("statics.xrc") ||
        !wxXmlResource::Get()->LoadDialog(&resource, nullptr, "ID_STATICS"))
        std::printf("resource not loaded\n");
    const struct { const char* name; int id; } named[] = {
        {"ID_LINE", ID_LINE}, {"ID_BOX", ID_BOX}, {"ID_BITMAP", ID_BITMAP}, {"ID_RULE", ID_RULE}};
    for (const auto& n : named)
    {
        Report("code", n.name, code->FindWindow(n.id));
        Report("resource", n.name, resource.FindWindow(wxXmlResource::GetXRCID(n.name)));
    }
    std::fflush(stdout);
    code->Destroy();
    if (resource.GetHandle())
        resource.Destroy();
    return false;
}
)";
    // The edits below rely on the order of this list: entry 0 holds the class declaration and
    // entry 2 the program text above.
    std::vector<fwtest::SourceFile> files = fwtest::GeneratedDialogProgram(Root(), main);
    // The class's own picture lookup, as generated, in place of the
    // program's empty one.
    const std::string empty = "\twxBitmap GetBitmapResource(const wxString&) { return wxNullBitmap; }\n";
    const size_t at = files[0].contents.find(empty);
    ASSERT_NE(at, std::string::npos) << files[0].contents;
    // The inline body becomes a mere declaration, because the program text defines the function
    // itself and two definitions would not compile.
    files[0].contents.replace(at, empty.size(), "\twxBitmap GetBitmapResource(const wxString& name);\n");
    const std::string lookup(wbGenerateImageResourceCode(Root(), 0).utf8_str());
    EXPECT_NE(lookup.find("picture.png"), std::string::npos) << lookup;
    // The 8 is the length of the mark @LOOKUP@.
    files[2].contents.replace(files[2].contents.find("@LOOKUP@"), 8, lookup);
    // The picture and the resource beside the program, which runs there.
    files.push_back({"statics.xrc", std::string(resource.utf8_str())});
    files.push_back({"picture.png", m_png});
    files.push_back(fwtest::TestProgramMain());
    size_t headers = 0;
    // Each search starts one character after the last hit. With a single include the first search
    // counts it, the second finds nothing, and the loop ends at 1.
    for (size_t from = files[0].contents.find("\"wx/statline.h\""); from != std::string::npos;
         from = files[0].contents.find("\"wx/statline.h\"", from + 1))
        ++headers;
    EXPECT_EQ(headers, 1u) << files[0].contents;

    const fwtest::CompileRunResult result = fwtest::CompileAndRun(files);
    ASSERT_TRUE(result.Compiled()) << result.compile.output << files[1].contents;
    const std::string& out = result.run.output;
    EXPECT_EQ(out.find("assertion"), std::string::npos) << out;
    EXPECT_EQ(out.find("resource not loaded"), std::string::npos) << out;
    EXPECT_EQ(out.find("missing"), std::string::npos) << out;
    // The fragments may match anywhere in the output: vertical=1 is what ID_LINE should print and
    // vertical=0 what ID_RULE should. The text bitmap=1,32x16 means that the picture was really
    // loaded.
    for (const char* expected : {"code ID_LINE class=wxStaticLine ", " vertical=1\n", "code ID_BOX class=wxStaticBox label=&Group",
                                 "code ID_BITMAP class=wxStaticBitmap ", " bitmap=1,32x16\n", " vertical=0\n"})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
    // Each control the same from the code and from the resource.
    for (const char* name : {"ID_LINE", "ID_BOX", "ID_BITMAP", "ID_RULE"})
    {
        // The trailing space ends the name, so the prefix cannot match a longer name that begins
        // the same way.
        const std::string codeStart = std::string("code ") + name + " ";
        const std::string resourceStart = std::string("resource ") + name + " ";
        const size_t c = out.find(codeStart), r = out.find(resourceStart);
        ASSERT_NE(c, std::string::npos) << out;
        ASSERT_NE(r, std::string::npos) << out;
        // Only the text after the prefix, up to the line's end, is compared, as the prefixes
        // differ. "code ID_RULE " has 13 characters, so a line starting at 100 and ending at 160
        // gives 160 - 100 - 13 = 47 characters from 113.
        EXPECT_EQ(out.substr(c + codeStart.size(), out.find('\n', c) - c - codeStart.size()),
                  out.substr(r + resourceStart.size(), out.find('\n', r) - r - resourceStart.size()))
            << name << "\n" << resource;
    }
}
