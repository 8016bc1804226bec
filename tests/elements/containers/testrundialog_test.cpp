// A test run's real dialog: it shows the design's texture and icon and
// nothing of the editor's own drawing, and its copy of the design goes with
// it.
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/button.h>
#include <wx/icon.h>
#include <wx/iconbndl.h>
#include <wx/image.h>
#include <wx/weakref.h>

#include <string>
#include <vector>

#include "base/graphics/imagehandlers.h"
#include "base/services.h"
#include "elements/containers/standalonedialogproxy.h"
#include "elements/containers/testrundialog.h"
#include "elements/controls/buttonproxy.h"
#include "model/propertynames.h"
#include "support/designfixture.h"
#include "support/logcapture.h"
#include "support/uisupport.h"

namespace
{
int g_destroyedButtonWindows = 0;
int g_deletedButtons = 0;

// A button that counts how often its live window is destroyed and how many
// of its kind are deleted; its copies are of the same kind.
class CountingButton : public wbButtonProxy
{
public:
    CountingButton() = default;
    CountingButton(const CountingButton& other) : wbButtonProxy(other) {}
    ~CountingButton() override { ++g_deletedButtons; }
    wbProxy* Clone() const override { return new CountingButton(*this); }
    bool DestroyLiveWindow() override
    {
        if (GetLiveWindow())
            ++g_destroyedButtonWindows;
        return wbButtonProxy::DestroyLiveWindow();
    }
};

// Every window counts as carrying the design surface's handler, so that a
// design panel would draw its element outlines over the texture.
class OutlineServices : public fwtest::DesignProjectServices
{
public:
    bool IsDesignEventHandler(wxEvtHandler*) override { return true; }
};

const wxColour kTexture(0, 160, 0);

class TestRunDialogTest : public fwtest::DesignProjectTest
{
protected:
    void SetUp() override
    {
        fwtest::DesignProjectTest::SetUp();
        wbSetModelServices(&m_outlineServices);
        g_destroyedButtonWindows = g_deletedButtons = 0;
        pmProject* project = MakeProject();
        ASSERT_NE(project, nullptr);
        ASSERT_NE(AddTopLevel(project, wxT("TextureDialog")), nullptr);
        m_root = m_top->GetElement();

        // A 4 x 4 texture file beside the project, tiled over the dialog.
        EnsureImageHandlers();
        wxImage texture(4, 4);
        texture.SetRGB(wxRect(0, 0, 4, 4), kTexture.Red(), kTexture.Green(), kTexture.Blue());
        ASSERT_TRUE(texture.SaveFile(m_dir.File(wxT("green.png")), wxBITMAP_TYPE_PNG));
        m_root->SetPropertyString(wbPROP_TEXTURE, wxT("green.png"));
        m_root->SetPropertyString(wxT("Texture style"), wxT("Tiled"));
        m_root->SetPropertyBool(wbPROP_FIT_TO_CONTENT, false);
        m_root->SetPropertyLong(wxT("Width"), 220);
        m_root->SetPropertyLong(wxT("Height"), 160);

        // dialog > box sizer > counting button
        wbProxy* sizer = fwtest::MakeElement(wxT("wbBoxSizerProxy"), m_root);
        ASSERT_NE(sizer, nullptr);
        m_button = new CountingButton;
        m_button->InitialiseElement(sizer);
        sizer->AddChild(m_button);
    }
    void TearDown() override
    {
        wbTestingDialog::SetShownObserver(nullptr);
        fwtest::DesignProjectTest::TearDown();
    }

    // Idle time until no test dialog is left.
    static bool NoDialogLeft()
    {
        return fwtest::RunEventsUntil(
            [] {
                wxTheApp->ProcessIdle();
                for (wxWindow* window : wxTopLevelWindows)
                    if (wxDynamicCast(window, wbTestingDialog))
                        return false;
                return true;
            },
            3000);
    }

    OutlineServices m_outlineServices;
    wbProxy* m_root = nullptr;
    CountingButton* m_button = nullptr;
};
}  // namespace

TEST_F(TestRunDialogTest, ShowsTheTextureAndNoOutlinesOrFrames)
{
    wxImage seen;
    std::vector<wxRect> controls;
    wbTestingDialog::SetShownObserver([&](wbTestingDialog* dialog) {
        seen = fwtest::RenderClientArea(dialog);
        for (wxWindow* child : dialog->GetChildren())
            if (child->IsShown())
                controls.push_back(child->GetRect());
        dialog->EndModal(wxID_OK);
    });
    EXPECT_TRUE(m_top->RunPreview());
    ASSERT_TRUE(seen.IsOk());
    ASSERT_EQ(controls.size(), 1u);

    // Around the button, every pixel is the texture's: no sizer outline and
    // no selection frame over it.
    int texture = 0, other = 0;
    for (int y = 0; y < seen.GetHeight(); ++y)
        for (int x = 0; x < seen.GetWidth(); ++x)
        {
            if (controls[0].Contains(x, y))
                continue;
            const wxColour pixel(seen.GetRed(x, y), seen.GetGreen(x, y), seen.GetBlue(x, y));
            ++(pixel == kTexture ? texture : other);
        }
    EXPECT_GT(texture, seen.GetWidth() * seen.GetHeight() / 2);
    EXPECT_EQ(other, 0);
    EXPECT_TRUE(NoDialogLeft());
}

TEST_F(TestRunDialogTest, ClosingWhileModalAnswersCancelAndDeletesTheCopy)
{
    wxWeakRef<wbTestingDialog> shown;
    wxWeakRef<wxWindow> copiedButtonWindow;
    bool listed = false;
    wbTestingDialog::SetShownObserver([&](wbTestingDialog* dialog) {
        shown = dialog;
        // The copy is one of the document's test copies while it runs.
        listed = dialog->GetElement() && m_top->GetFirstTemporaryProxy() == dialog->GetElement();
        for (wxWindow* child : dialog->GetChildren())
            if (wxDynamicCast(child, wxButton))
                copiedButtonWindow = child;
        dialog->Close();
    });
    EXPECT_TRUE(m_top->RunPreview());
    ASSERT_TRUE(shown);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(copiedButtonWindow);
    EXPECT_EQ(shown->GetReturnCode(), wxID_CANCEL);

    EXPECT_TRUE(NoDialogLeft());
    EXPECT_FALSE(copiedButtonWindow);
    EXPECT_EQ(g_destroyedButtonWindows, 1);
    EXPECT_EQ(g_deletedButtons, 1);
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 0);
    EXPECT_EQ(m_top->GetFirstTemporaryProxy(), nullptr);
    // The design itself keeps its button.
    EXPECT_EQ(m_button->GetParent()->GetChildCount(), 1u);
}

TEST_F(TestRunDialogTest, ADocumentThatGoesFirstClosesItsOpenTestDialogs)
{
    m_root->SetPropertyBool(wxT("wxDIALOG_MODAL"), false);
    EXPECT_TRUE(m_root->RunPreview(false, true));
    ASSERT_NE(m_top->GetFirstTemporaryProxy(), nullptr);
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 1);

    CloseProject(m_top->GetProject());
    m_top = nullptr;
    EXPECT_TRUE(NoDialogLeft());
    EXPECT_EQ(wbStandaloneDialogProxy::GetInstanceCount(), 0);
    // The design's button and its copy both went.
    EXPECT_EQ(g_deletedButtons, 2);
}

// The "Icon" names a picture of the project: the test dialog shows it, in
// either format; a file that is not there gives the default icon and one
// message naming it.
TEST_F(TestRunDialogTest, ShowsTheIconTheProjectNamesOrTheDefaultWithOneMessage)
{
    const unsigned char red[3] = {192, 0, 0};
    const unsigned char blue[3] = {0, 0, 255};
    std::string xpm = "/* XPM */\nstatic const char* icon[] = {\n\"16 16 1 1\",\n\". c #C00000\",\n";
    for (int row = 0; row < 16; ++row)
        xpm += std::string("\"................\"") + (row < 15 ? ",\n" : "};\n");
    ASSERT_TRUE(fwtest::WriteBytes(m_dir.File(wxT("red.xpm")), xpm));
    wxImage png(16, 16);
    png.SetRGB(wxRect(0, 0, 16, 16), blue[0], blue[1], blue[2]);
    ASSERT_TRUE(png.SaveFile(m_dir.File(wxT("blue.png")), wxBITMAP_TYPE_PNG));

    struct Case
    {
        const wxChar* icon;
        const unsigned char* colour;  // null: the default icon
    };
    const Case cases[] = {{wxT("red.xpm"), red}, {wxT("blue.png"), blue}, {wxT("gone.png"), nullptr}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(wxString(c.icon).ToStdString());
        m_root->SetPropertyString(wbPROP_ICON, c.icon);
        wxImage shown;
        wbTestingDialog::SetShownObserver([&](wbTestingDialog* dialog) {
            const wxIconBundle& icons = dialog->GetIcons();
            const wxIcon icon = icons.IsEmpty() ? wxIcon() : icons.GetIconByIndex(0);
            if (icon.IsOk())
            {
                wxBitmap bitmap;
                bitmap.CopyFromIcon(icon);
                shown = bitmap.ConvertToImage();
            }
            dialog->EndModal(wxID_OK);
        });
        fwtest::LogCapture log;
        EXPECT_TRUE(m_top->RunPreview());
        ASSERT_TRUE(shown.IsOk());
        const int x = shown.GetWidth() / 2, y = shown.GetHeight() / 2;
        const bool same = c.colour && shown.GetRed(x, y) == c.colour[0] && shown.GetGreen(x, y) == c.colour[1] &&
                          shown.GetBlue(x, y) == c.colour[2];
        const std::vector<wxString> messages = log.Messages();
        if (c.colour)
        {
            EXPECT_TRUE(same) << int(shown.GetRed(x, y)) << " " << int(shown.GetGreen(x, y)) << " "
                              << int(shown.GetBlue(x, y));
            EXPECT_TRUE(messages.empty()) << log.Dump();
        }
        else
        {
            ASSERT_EQ(messages.size(), 1u) << log.Dump();
            EXPECT_NE(messages[0].Find(c.icon), wxNOT_FOUND) << messages[0];
        }
        EXPECT_TRUE(NoDialogLeft());
    }
}

namespace
{
// The application folder is the test's own.
class FolderServices : public wbLibraryServices
{
public:
    explicit FolderServices(const wxString& folder) : m_folder(folder) { wbSetLibraryServices(this); }
    ~FolderServices() override { wbSetLibraryServices(nullptr); }
    wxString GetAppDir() const override { return m_folder; }

private:
    wxString m_folder;
};
}  // namespace

// An icon that cannot be loaded from the project takes the application's
// picture of the fallback name; without one the answer is false.
TEST_F(TestRunDialogTest, AnIconThatIsNotThereTakesTheApplicationsFallbackPicture)
{
    wxImage picture(16, 16);
    picture.SetRGB(wxRect(0, 0, 16, 16), 0, 200, 0);
    ASSERT_TRUE(picture.SaveFile(m_dir.File(wxT("fallback.png")), wxBITMAP_TYPE_PNG));
    FolderServices services(m_dir.Path());
    wxIcon icon;
    EXPECT_TRUE(m_root->LoadIconValue(icon, wxT("gone.png"), wxT("fallback.png")));
    ASSERT_TRUE(icon.IsOk());
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const wxImage shown = bitmap.ConvertToImage();
    EXPECT_EQ(shown.GetGreen(8, 8), 200);
    wxIcon none;
    EXPECT_FALSE(m_root->LoadIconValue(none, wxT("gone.png"), wxEmptyString));
}
