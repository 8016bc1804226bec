// The animation and media controls: their properties, the files they open
// on the surface from the project's data folder, creation code, events,
// and a dialog holding both, saved, written as a resource and built from
// its code and from the resource.
#include <gtest/gtest.h>

#include <wx/animate.h>
#include <wx/bmpbuttn.h>
#include <wx/cmdproc.h>
#include <wx/image.h>
#include <wx/statbmp.h>

#include "controlfixture.h"
#include "controlprojects.h"
#include "elements/controls/animationctrlproxy.h"
#include "elements/controls/controlhelpers.h"
#include "elements/controls/mediactrlproxy.h"
#include "framework/project.h"
#include "model/eventhandlers.h"
#include "support/dialogprogram.h"
#include "support/hugepictures.h"
#include "support/logcapture.h"
#include "support/testsupport.h"

using namespace fwtest;

namespace
{
class PlayerControlsTest : public ControlInDialogTest<wbAnimationCtrlProxy>
{
protected:
    PlayerControlsTest() : ControlInDialogTest(wxT("wbAnimationCtrlProxy"), wxT("itemAnimationCtrl3")) {}

    void SetUp() override
    {
        ControlInDialogTest::SetUp();
        m_media = Make<wbMediaCtrlProxy>(wxT("wbMediaCtrlProxy"), m_sizer, wxT("itemMediaCtrl4"));
    }

    wbAnimationCtrlProxy*& m_animation = m_control;
    wbMediaCtrlProxy* m_media = nullptr;
};

// A one-frame GIF, as the format's rules lay it out.
const unsigned char kGif[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00, 0x00, 0xff,
                              0xff, 0xff, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00, 0x2c,
                              0x00, 0x00, 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00,
                              0x3b};

// A quarter second of 8 kHz mono silence as a WAV file.
std::string Wave()
{
    const unsigned samples = 2000;
    auto le = [](unsigned value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i)
            out += char((value >> (8 * i)) & 0xff);
        return out;
    };
    return "RIFF" + le(36 + samples, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(8000, 4) +
           le(8000, 4) + le(1, 2) + le(8, 2) + "data" + le(samples, 4) + std::string(samples, char(0x80));
}
}  // namespace

TEST_F(PlayerControlsTest, PropertiesPaletteEventsAndCode)
{
    ExpectPropertiesInOrder(m_animation->GetProperties(),
                            {{"Id name", "ID_ANIMATIONCTRL", "", "", "", 0, ""},
                             {"Animation", "", "", "", "", 0, ""},
                             {"Inactive bitmap", "", "", "", "", 0, ""},
                             {"Play immediately", "1", "", "", "", 0, ""},
                             {"Tooltip text", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxAC_DEFAULT_STYLE", "1", kStyles, kWindowStyle, "", wxBORDER_NONE, ""},
                             {"wxAC_NO_AUTORESIZE", "0", kStyles, kWindowStyle, "", 0x10, ""},
                             {"Custom ctor arguments", "", "", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    ExpectPropertiesInOrder(m_media->GetProperties(),
                            {{"Id name", "ID_MEDIACTRL", "", "", "", 0, ""},
                             {"Filename", "", "", "", "", 0, ""},
                             {"Data variable", "", "Data Transfer", "", "", 0, ""},
                             {"wxNO_BORDER", "1", kStyles, kWindowStyle, "window-border-style", wxNO_BORDER, ""},
                             {"wxCLIP_CHILDREN", "0", kStyles, kWindowStyle, "", wxCLIP_CHILDREN, ""},
                             {"Width", "100", "Size", "", "", 0, ""},
                             {"Height", "100", "Size", "", "", 0, ""},
                             {"Event sources", "", "", "", "", 0, ""}});
    wbElementDescriptions catalogue;
    ASSERT_TRUE(catalogue.LoadStandardToolkit());
    for (const PaletteKindRow& row :
         {PaletteKindRow{1708, "wbAnimationCtrlProxy", "wxAnimationCtrl", "dialogcontrol", "", "wxCommandEvent"},
          PaletteKindRow{1344, "wbMediaCtrlProxy", "wxMediaCtrl", "window", "", "wxCommandEvent"}})
    {
        wbWindowProxy* element = ExpectPaletteMakes(catalogue, row);
        ASSERT_NE(element, nullptr);
        element->DeleteRecursively(false);
    }

    // No events of the animation's own; the media's six.
    wbEventHandlerInfos animation, media;
    m_animation->DefineEventHandlers(animation);
    EXPECT_EQ(animation.Item(0)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));
    m_media->DefineEventHandlers(media);
    const char* const macros[] = {"EVT_MEDIA_LOADED",       "EVT_MEDIA_STOP", "EVT_MEDIA_FINISHED",
                                  "EVT_MEDIA_STATECHANGED", "EVT_MEDIA_PLAY", "EVT_MEDIA_PAUSE"};
    for (size_t i = 0; i < 6; ++i)
    {
        EXPECT_EQ(media.Item(i)->m_tableMacro, wxString(macros[i]) + wxT("( %ID%, %FUNCTION% )"));
        EXPECT_EQ(media.Item(i)->m_eventClass, wxT("wxMediaEvent"));
    }
    EXPECT_EQ(media.Item(6)->m_eventTypeName, wxT("wxEVT_UPDATE_UI"));

    m_services.m_hasProject = true;
    m_services.m_target = wxT("3.2.0");
    EXPECT_EQ(m_animation->GenerateCreationCode(2),
              wxT("\twxAnimationCtrl* itemAnimationCtrl3 = new wxAnimationCtrl( itemDialog1, ID_ANIMATIONCTRL, "
                  "wxAnimation(), wxDefaultPosition, wxDefaultSize, wxAC_DEFAULT_STYLE );\n"));
    EXPECT_EQ(m_media->GenerateCreationCode(2),
              wxT("\twxMediaCtrl* itemMediaCtrl4 = new wxMediaCtrl( itemDialog1, ID_MEDIACTRL, wxEmptyString, "
                  "wxDefaultPosition, wxSize(100, 100), wxNO_BORDER );\n"));
    m_animation->SetPropertyString(wxT("Animation"), wxT("spin_1.gif"));
    m_animation->SetPropertyBool(wxT("Play immediately"), false);
    m_animation->SetPropertyString(wxT("Inactive bitmap"), wxT("still.png"));
    const wxString code = m_animation->GenerateCreationCode(2);
    EXPECT_TRUE(code.Contains(wxT("\twxBitmap itemAnimationCtrl3Bitmap(")));
    EXPECT_TRUE(code.Contains(wxT("\titemAnimationCtrl3->SetInactiveBitmap(itemAnimationCtrl3Bitmap);\n"
                                  "\titemAnimationCtrl3->LoadFile(wxT(\"spin_1.gif\"));\n")))
        << code;
    EXPECT_FALSE(code.Contains(wxT("Play()")));
    // The still image has its branch in the class's bitmap function.
    wxArrayString images;
    m_animation->GetImagePropertyNames(images, 1);
    EXPECT_NE(images.Index(wxT("still.png")), wxNOT_FOUND);
    m_media->SetPropertyString(wxT("Filename"), wxT("clip_1.wav"));
    EXPECT_TRUE(m_media->GenerateCreationCode(2).Contains(wxT("ID_MEDIACTRL, wxT(\"clip_1.wav\"), ")));
}

namespace
{
const char* const kPlayerReport = R"(
static void Report(const char* side, wxWindow* top, wxWindow* (*find)(wxWindow*, const char*, int))
{
    if (wxAnimationCtrl* animation = wxDynamicCast(find(top, "ID_ANIM", 10901), wxAnimationCtrl))
        std::printf("%s animation loaded=%d playing=%d\n", side, animation->GetAnimation().IsOk() ? 1 : 0,
                    animation->IsPlaying() ? 1 : 0);
}
)";

std::vector<std::string> ExpectedReport(const std::string& side)
{
    return {side + " animation loaded=1 playing=0\n"};
}

class PlayerControlsProjectTest : public ControlProjectTest
{
protected:
    // The design's files in its data folder: a GIF, a still image and a
    // WAV sound.
    void WriteFiles(pmProject* project)
    {
        m_gif = project->GetFullPath(wxT("spin.gif"));
        m_still = project->GetFullPath(wxT("still.png"));
        m_wave = project->GetFullPath(wxT("clip.wav"));
        ASSERT_TRUE(WriteBytes(m_gif, std::string(reinterpret_cast<const char*>(kGif), sizeof kGif)));
        ASSERT_TRUE(WriteBytes(m_wave, Wave()));
        wxImage picture(4, 4);
        ASSERT_TRUE(picture.SaveFile(m_still, wxBITMAP_TYPE_PNG));
    }

    wxString m_gif, m_still, m_wave;
};
}  // namespace

TEST_F(PlayerControlsProjectTest, AnAnimationOpensFromTheDataFolderAndBothSidesLoadIt)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("AnimationDialog"), wxT("ID_ANIMATIONS"), 10900,
                      {{"wbAnimationCtrlProxy", "ID_ANIM", 10901}});
    WriteFiles(project);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));

    // Relative names open from the project's data folder, not the working
    // folder; the surface plays what it loads.
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Animation"), wxVariant(wxT("spin.gif"))), 0);
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Inactive bitmap"), wxVariant(wxT("still.png"))), 0);
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Play immediately"), wxVariant(false)), 1);
    auto* animation = wxDynamicCast(Find(wxT("ID_ANIM"))->GetLiveWindow(), wxAnimationCtrl);
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->GetAnimation().IsOk());
    EXPECT_TRUE(animation->IsPlaying());
    EXPECT_TRUE(animation->GetInactiveBitmap().IsOk());
    // A file that is not there leaves what plays.
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Animation"), wxVariant(wxT("gone.gif"))), 0);
    EXPECT_TRUE(animation->GetAnimation().IsOk());
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Animation"), wxVariant(wxT("spin.gif"))), 0);

    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Find(wxT("ID_ANIM"))->GetPropertyString(wxT("Inactive bitmap")), wxT("still.png"));
    EXPECT_FALSE(Find(wxT("ID_ANIM"))->GetPropertyBool(wxT("Play immediately")));

    EXPECT_NE(ExportResource().Find(wxT("<inactive-bitmap>still.png</inactive-bitmap>")), wxNOT_FOUND);
    // The program runs in a folder of its own: it gets the animation by its
    // full name, and no still image, which it would look for there and
    // report in a box that waits at its end.
    Find(wxT("ID_ANIM"))->SetPropertyString(wxT("Animation"), m_gif);
    Find(wxT("ID_ANIM"))->SetPropertyString(wxT("Inactive bitmap"), wxT(""));
    const wxString text = ExportResource();
    EXPECT_NE(text.Find(wxT("<animation>")), wxNOT_FOUND) << text;
    const wxString path = m_dir.File(wxT("animation.xrc"));
    ExpectResourceLoads(text, path, wxT("ID_ANIMATIONS"), wxT("wxAnimationCtrl "));
    ExpectCodeAndResourceReport("#include <wx/wx.h>\n#include <wx/animate.h>\n", kPlayerReport, wxT("ID_ANIMATIONS"), path,
                                BothSides(ExpectedReport));
}

// An animation is held to its own bound, all its frames at its whole size:
// a GIF of one 16000 x 16000 frame (under 200 KB, its frame compressed as
// encoders do), which a picture may be, is not played on the surface; the
// user hears of it once with its size and the bound, and what played
// before plays on.
TEST_F(PlayerControlsProjectTest, AnAnimationPastItsBoundIsNeverDecodedOnTheSurface)
{
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("LargeDialog"), wxT("ID_LARGE"), 10920, {{"wbAnimationCtrlProxy", "ID_ANIM", 10921}});
    WriteFiles(project);
    ASSERT_TRUE(WriteBytes(project->GetFullPath(wxT("large.gif")), UniformGif(16000, 16000, 1)));
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    ScriptedAnswerer answers({}, wxOK);
    EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Animation"), wxVariant(wxT("spin.gif"))), 0);
    auto* animation = wxDynamicCast(Find(wxT("ID_ANIM"))->GetLiveWindow(), wxAnimationCtrl);
    ASSERT_NE(animation, nullptr);
    const wxSize playing = animation->GetAnimation().GetSize();
    EXPECT_EQ(0u, answers.Asked().size());
    for (int redraw = 0; redraw < 2; ++redraw)
        EXPECT_EQ(Change(Find(wxT("ID_ANIM")), wxT("Animation"), wxVariant(wxT("large.gif"))), 0);
    ASSERT_EQ(1u, answers.Asked().size());
    EXPECT_TRUE(answers.Asked()[0].message.Contains(
        "16000 x 16000 pixels, more than the 16777216 pixels an animation may have"))
        << answers.Asked()[0].message;
    EXPECT_EQ(playing, animation->GetAnimation().GetSize());
}

// The stock loader cannot make a media control and says so in a box that
// a program shows at its end: the program builds the code's side only.
TEST_F(PlayerControlsProjectTest, AMediaControlOnTheSurfaceInItsResourceAndItsCode)
{
    ScriptedAnswerer answers({}, wxOK);
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("MediaDialog"), wxT("ID_MEDIAS"), 10910, {{"wbMediaCtrlProxy", "ID_MEDIA", 10911}});
    WriteFiles(project);
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    // The toolkit's media library is loaded when the first media control
    // is met; this program does not link it.
    wxWindow* live = Find(wxT("ID_MEDIA"))->GetLiveWindow();
    ASSERT_NE(live, nullptr);
    ASSERT_STREQ(live->GetClassInfo()->GetClassName(), wxT("wxMediaCtrl")) << "the media back end did not start";
    // A relative name is opened in the data folder.
    EXPECT_EQ(ResolveProjectFile(Find(wxT("ID_MEDIA")), wxT("clip.wav")), m_wave);
    EXPECT_EQ(ResolveProjectFile(Find(wxT("ID_MEDIA")), m_wave), m_wave);
    Find(wxT("ID_MEDIA"))->SetPropertyString(wxT("Filename"), wxT("clip.wav"));
    project = SaveAndReopen(project);
    ASSERT_NE(project, nullptr);
    EXPECT_EQ(Find(wxT("ID_MEDIA"))->GetPropertyString(wxT("Filename")), wxT("clip.wav"));

    wxString text;
    {
        LogCapture log;
        text = ExportResource();
        const std::vector<wxString> warnings = log.Messages(wxLOG_Warning);
        ASSERT_EQ(warnings.size(), 1u) << text;
        EXPECT_EQ(warnings[0], wxT("wxWidgets 3.2 has no XRC handler for wxMediaCtrl: register one before loading "
                                   "this resource, or generate the window as C++."));
    }
    EXPECT_NE(text.Find(wxT("<object class=\"wxMediaCtrl\" name=\"ID_MEDIA\">")), wxNOT_FOUND) << text;
    EXPECT_NE(text.Find(wxT("<filename>clip.wav</filename>")), wxNOT_FOUND) << text;

    int counter = 1;
    Root()->AssignCodeVariableNames(counter, true, wxArrayString());
    const std::string main = std::string("#include <wx/wx.h>\n#include <wx/mediactrl.h>\n#include <cstdio>\n"
                                         "#include \"dialog.h\"\n") +
                             kCountAssertions + R"(
bool StartTestProgram(wxApp&)
{
    CountAssertions();
    wxDialog* dialog = new MediaDialog(nullptr);
    std::printf("media=%d\n", wxDynamicCast(dialog->FindWindow(10911), wxMediaCtrl) ? 1 : 0);
    std::printf("assertions=%d\n", assertions);
    std::fflush(stdout);
    dialog->Destroy();
    return false;
}
)";
    std::vector<SourceFile> files = GeneratedDialogProgram(Root(), main);
    files.push_back(TestProgramMain());
    ExpectProgramPrinted(CompileAndRun(files), {"media=1\n"}, text.ToStdString());
}

// A picture whose header claims more pixels than the decoders are given
// (a few dozen bytes, written by hand) is decoded on no road of the design
// surface: the user hears of the file once, with its size and the limit,
// however often the design is drawn again; the property keeps its value and
// the control shows none of it.
TEST_F(PlayerControlsProjectTest, PicturesClaimingHugeSizesAreToldOfOnceAndNeverDecoded)
{
    pmProject* project = MakeProject();
    MakeControlDesign(project, wxT("PictureDialog"), wxT("ID_PICTURES"), 10900,
                      {{"wbAnimationCtrlProxy", "ID_ANIM", 10901},
                       {"wbStaticBitmapProxy", "ID_BITMAP", 10902},
                       {"wbBitmapButtonProxy", "ID_BUTTON", 10903}});
    ASSERT_TRUE(Root()->CreateLiveWindows(true));
    const struct
    {
        const char* element;
        const char* property;
    } roads[] = {
        {"ID_ANIM", "Animation"},
        {"ID_ANIM", "Inactive bitmap"},
        {"ID_BITMAP", "Bitmap"},
        {"ID_BUTTON", "Bitmap"},
        {"ID_PICTURES", "Icon"},
    };
    int road = 0;
    for (const auto& r : roads)
    {
        ++road;
        for (const HugePicture& picture : HugePictures())
        {
            SCOPED_TRACE(std::string(r.element) + " " + r.property + " " + picture.name);
            const wxString name = wxString::Format("road%d-%s", road, picture.name);
            ASSERT_TRUE(WriteBytes(project->GetFullPath(name), picture.bytes));
            ScriptedAnswerer answers({}, wxOK);
            wbProxy* element = Find(wxString(r.element));
            ASSERT_NE(element, nullptr);
            if (road == 5)
            {
                // The top-level window's icon is read as an icon.
                element->SetPropertyString(r.property, name);
                wxIcon icon;
                EXPECT_FALSE(element->LoadIconValue(icon, name, wxEmptyString));
                EXPECT_FALSE(element->LoadIconValue(icon, name, wxEmptyString));
            }
            else
            {
                EXPECT_EQ(Change(element, r.property, wxVariant(name)), 0);
                Root()->DestroyLiveWindows();
                ASSERT_TRUE(Root()->CreateLiveWindows(true));
            }
            EXPECT_EQ(name, element->GetPropertyString(r.property));
            ASSERT_EQ(1u, answers.Asked().size());
            EXPECT_TRUE(NamesHugePicture(answers.Asked()[0].message, name, picture,
                                         std::string(r.property) == "Animation"))
                << answers.Asked()[0].message;
        }
    }
    auto* animation = wxDynamicCast(Find(wxT("ID_ANIM"))->GetLiveWindow(), wxAnimationCtrl);
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->GetAnimation().IsOk());
    EXPECT_FALSE(animation->GetInactiveBitmap().IsOk());
    auto* bitmap = wxDynamicCast(Find(wxT("ID_BITMAP"))->GetLiveWindow(), wxStaticBitmap);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_LT(bitmap->GetBitmap().GetWidth(), 64) << "the placeholder at most";
    auto* button = wxDynamicCast(Find(wxT("ID_BUTTON"))->GetLiveWindow(), wxBitmapButton);
    ASSERT_NE(button, nullptr);
    EXPECT_LT(button->GetBitmapLabel().GetWidth(), 64);
}
