// Test XRC Window: the design's XRC loaded by the toolkit's loader and
// shown, its images served from memory, for each kind of top-level design.
#include <gtest/gtest.h>

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fs_mem.h>
#include <wx/image.h>
#include <wx/panel.h>
#include <wx/statbmp.h>
#include <wx/stc/stc.h>
#include <wx/stattext.h>
#include <wx/wizard.h>

#include <memory>

#include "app/appmenuids.h"
#include "app/importers/xrcpreview.h"
#include "app/designmodulefixture.h"
#include "editor/dialogview.h"
#include "model/newelement.h"
#include "model/propertynames.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
// Searches depth first and tests a child before going into it, so the first match on the way wins.
// The window passed in is not tested itself, and null means nothing below it matches. Classes
// derived from T match too.
template <typename T>
T* FindChild(wxWindow* window)
{
    for (wxWindow* child : window->GetChildren())
    {
        if (auto* found = wxDynamicCast(child, T))
            return found;
        if (T* inner = FindChild<T>(child))
            return inner;
    }
    return nullptr;
}

// Answers only whether the name can be opened: OpenFile hands over a new wxFSFile, and the
// temporary pointer deletes it at the end of the statement.
bool InMemory(const wxString& name)
{
    wxFileSystem files;
    return std::unique_ptr<wxFSFile>(files.OpenFile(wxT("memory:") + name)) != nullptr;
}

class XRCPreview : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        // Handlers sit in one list for the whole process, which owns them, so one is added only if
        // there is none yet. Without it InMemory would be false for every name, and the checks
        // that a picture has left memory would pass for nothing.
        if (!wxFileSystem::HasHandlerForPath(wxT("memory:a")))
            wxFileSystem::AddHandler(new wxMemoryFSHandler);
    }
    // A new top-level design of the kind, selected and shown in its editor.
    wbDialogDocument* AddDesign(int kind, const wxString& title)
    {
        // The constructor gets the title alone, so the kind travels through this request, which
        // has to be made before OnNewDocument runs.
        wbSetNewElementRequest(kind, false);
        auto* document = new wbDialogDocument(title);
        m_windows->AddChild(document);
        document->SetProject(m_project);
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. A failure
        // here does not stop the test, so callers check GetElement themselves.
        EXPECT_TRUE(document->OnNewDocument());
        m_manager->AddTreeItem(document, m_windows->GetTreeItem());
        Select(document);
        EXPECT_TRUE(m_manager->ShowDocument(document, m_frame->GetClientArea()));
        EXPECT_NE(nullptr, wxDynamicCast(document->GetView(), wbDialogView));
        return document;
    }
};

TEST_F(XRCPreview, ADialogLoadsFromItsXRCWithItsPictureFromMemoryThroughTheCommand)
{
    // A picture 7 x 5 in the project's folder, named relative to it.
    const wxString folder = m_project->GetDataFolder();
    ASSERT_TRUE(wxFileName::Mkdir(folder + "/res", wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL));
    // Unequal sides let the size check below notice swapped dimensions as well as a substitute
    // image.
    wxImage picture(7, 5);
    ASSERT_TRUE(picture.SaveFile(folder + "/res/logo.png", wxBITMAP_TYPE_PNG));

    wbDialogDocument* design = AddDialogDesign(wxT("Shown"));
    ASSERT_NE(nullptr, design);
    m_text->SetPropertyString(wbPROP_LABEL, wxT("From the XRC"));
    wbProxy* bitmap = AddElement(m_sizer, wxT("wbStaticBitmapProxy"));
    ASSERT_NE(nullptr, bitmap);
    bitmap->SetPropertyString(wbPROP_BITMAP, wxT("res/logo.png"));
    Select(m_windows);
    EXPECT_EQ("disabled", fwtest::CommandState(m_frame, wbID_TEST_WITH_XRC)) << "a folder is no design";
    Select(design);
    ASSERT_TRUE(m_manager->ShowDocument(design, m_frame->GetClientArea()));
    EXPECT_EQ("enabled", fwtest::CommandState(m_frame, wbID_TEST_WITH_XRC));

    // The XRC names the picture as its project's settings say: as it is,
    // or as the XPM file the generation converts it to.
    for (const long mode : {long(wbIMAGE_MODE_LOAD_FILE), long(wbIMAGE_MODE_CONVERT_TO_XPM)})
    {
        const wxString served = mode == wbIMAGE_MODE_LOAD_FILE ? wxT("res/logo.png") : wxT("res/logo.xpm");
        SCOPED_TRACE(served.ToStdString());
        m_data->m_imageMode = mode;
        wxString label;
        wxSize pictureSize;
        bool pictureServed = false;
        // The controls and the served picture can only be looked at while the dialog is open, so
        // the findings are copied out here and judged after the command returns. The answerer is
        // set up before the command because the modal dialog would otherwise hold the test.
        fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
            EXPECT_NE(nullptr, wxDynamicCast(dialog, wbXRCTestDialog));
            if (auto* text = FindChild<wxStaticText>(dialog))
                label = text->GetLabel();
            if (auto* shown = FindChild<wxStaticBitmap>(dialog))
                pictureSize = shown->GetBitmap().GetSize();
            pictureServed = InMemory(served);
            return wxID_OK;
        });
        fwtest::SendMenuCommand(m_frame, wbID_TEST_WITH_XRC);
        EXPECT_EQ(1, answer.Count());
        EXPECT_EQ(wxT("From the XRC"), label);
        EXPECT_TRUE(pictureServed);
        EXPECT_EQ(wxSize(7, 5), pictureSize);
        EXPECT_FALSE(InMemory(served)) << "the picture leaves memory after the test";
        EXPECT_FALSE(InMemory(wxT("blanktool.xpm")));
    }
}

TEST_F(XRCPreview, AStyledTextControlHeldAsAForeignWindowLoadsAsOne)
{
    // The toolkit's loader has no handler of its own for the class: the
    // control's library has it.
    wbDialogDocument* design = AddDialogDesign(wxT("Styled"));
    ASSERT_NE(nullptr, design);
    wbProxy* foreign = AddElement(m_sizer, wxT("wbForeignCtrlProxy"));
    ASSERT_NE(nullptr, foreign);
    foreign->SetPropertyString(wbPROP_CLASS, wxT("wxStyledTextCtrl"));
    foreign->SetPropertyString(wbPROP_ID_NAME, wxT("ID_SOURCE"));
    Select(design);
    ASSERT_TRUE(m_manager->ShowDocument(design, m_frame->GetClientArea()));
    bool made = false;
    fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
        made = FindChild<wxStyledTextCtrl>(dialog) != nullptr;
        return wxID_OK;
    });
    // Records the messages the command brings up. The control being there is not enough: this list
    // must also stay empty to the end.
    fwtest::ScriptedAnswerer questions({}, wxOK);
    fwtest::SendMenuCommand(m_frame, wbID_TEST_WITH_XRC);
    EXPECT_EQ(1, answer.Count());
    EXPECT_TRUE(made);
    EXPECT_TRUE(questions.Asked().empty());
}

TEST_F(XRCPreview, EachKindOfTopLevelDesignShowsAsItsXRCLoads)
{
    struct Case
    {
        int kind;
        const char* expected;   // what is shown
    };
    // A panel is a dialog design whose window is a panel.
    const Case cases[] = {
        {wbKIND_PANEL, "panel in test dialog"},
        {wbKIND_FRAME, "frame"},
        {wbKIND_WIZARD, "no first page"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.expected);
        wbDialogDocument* design = AddDesign(c.kind == wbKIND_PANEL ? wbKIND_DIALOG : c.kind, wxT("Kind"));
        ASSERT_NE(nullptr, design->GetElement());
        if (c.kind == wbKIND_PANEL)
            design->GetElement()->SetPropertyString(wbPROP_WINDOW_KIND, wxT("wxPanel"));
        // Read from the element, not taken from the text passed to AddDesign, because the shown
        // window has to carry the element's title.
        const wxString title = design->GetElement()->GetPropertyString(wbPROP_TITLE);
        fwtest::ScriptedAnswerer questions({}, wxOK);
        std::string shown;
        fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
            auto* panel = FindChild<wxPanel>(dialog);
            // If one condition fails, the result stays empty and the comparison below fails: it
            // takes the program's own test dialog, a panel in its top left corner and the design's
            // title.
            if (wxDynamicCast(dialog, wbXRCTestDialog) && panel && panel->GetPosition() == wxPoint(0, 0) &&
                dialog->GetTitle() == title)
                shown = "panel in test dialog";
            return wxID_OK;
        });
        // A copy, since wxTopLevelWindows is the toolkit's live list. Comparing against it picks
        // out the frame this call opened and leaves the main frame alone.
        const wxWindowList before = wxTopLevelWindows;
        const bool result = PreviewXRC(design);
        for (wxWindow* window : wxTopLevelWindows)
            if (before.Find(window) == nullptr && wxDynamicCast(window, wxFrame))
            {
                if (window->IsShown() && window->GetLabel() == title)
                    shown = "frame";
                // A frame has no modal loop, so no answerer closes it. Destroy on a top-level
                // window only queues the deletion, which is why the list can still be walked here;
                // ProcessIdle at the end of the round carries it out.
                window->Destroy();
            }
        for (const auto& question : questions.Asked())
            if (question.message == _("No first page for this wizard.") && question.caption == _("Wizard Preview"))
                shown = "no first page";
        std::string asked;
        for (const auto& question : questions.Asked())
            asked += std::string(question.message.utf8_str()) + "\n";
        EXPECT_EQ(c.expected, shown) << asked;
        EXPECT_EQ(c.kind != wbKIND_WIZARD, result);
        wxTheApp->ProcessIdle();
    }
}

TEST_F(XRCPreview, AWizardRunsFromItsFirstLoadedPage)
{
    wbDialogDocument* design = AddDesign(wbKIND_WIZARD, wxT("Wizard"));
    ASSERT_NE(nullptr, design->GetElement());
    wbProxy* page = AddElement(design->GetElement(), wxT("wbWizardPageProxy"));
    ASSERT_NE(nullptr, page);
    // Starts at -1 so that no wizard at all (-1) differs from a wizard without pages (0).
    int pages = -1;
    bool started = false;
    fwtest::ModalDialogAnswerer answer([&](wxDialog* dialog) {
        if (auto* wizard = wxDynamicCast(dialog, wxWizard))
        {
            pages = 0;
            for (wxWindow* child : wizard->GetChildren())
                pages += wxDynamicCast(child, wxWizardPage) ? 1 : 0;
            // The toolkit returns a current page only while the wizard is running, so this shows
            // that it was started and not just loaded.
            started = wizard->GetCurrentPage() != nullptr;
        }
        return wxID_CANCEL;
    });
    // Answering with cancel must not make the result false: it tells that the wizard could be run,
    // not how it ended.
    EXPECT_TRUE(PreviewXRC(design));
    EXPECT_EQ(1, answer.Count());
    EXPECT_EQ(1, pages);
    EXPECT_TRUE(started);
}
}  // namespace
