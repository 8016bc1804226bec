// The design module's commands on the selected element's design: the main
// frame's platform box, which activation of the element view fills with the
// project's platform filter and whose choice builds the design surface again,
// and the test run of the design as a real window.
#include "designmodulefixture.h"

#include <wx/combobox.h>
#include <wx/statbmp.h>
#include <wx/fileconf.h>
#include <wx/weakref.h>

#include <vector>

#include "app/appmenuids.h"
#include "app/designlink.h"
#include "app/modelwiring.h"
#include "base/resources/appresources.h"
#include "codegen/classmanager.h"
#include "dialogs/addfunctiondialog.h"
#include "editor/codetabs.h"
#include "editor/designcanvas.h"
#include "editor/dialogview.h"
#include "elements/containers/testrundialog.h"
#include "framework/view.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"
#include "tools/dataexchangewizard.h"
#include "support/designfixture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
class DesignSurfaceCommands : public fwtest::DesignModuleTest
{
protected:
    void SetUp() override
    {
        DesignModuleTest::SetUp();
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        m_document = new wbDialogDocument(wxT("Dialog"));
        m_windows->AddChild(m_document);
        m_document->SetProject(m_project);
        ASSERT_TRUE(m_document->OnNewDocument());
        m_manager->AddTreeItem(m_document, m_windows->GetTreeItem());

        // dialog > box sizer > a GTK-only static text and a button for all
        wbProxy* sizer = AddElement(m_document->GetElement(), wxT("wbBoxSizerProxy"));
        ASSERT_NE(sizer, nullptr);
        m_gtkOnly = AddElement(sizer, wxT("wbStaticTextProxy"));
        ASSERT_NE(m_gtkOnly, nullptr);
        m_gtkOnly->SetPropertyString(wxT("Platform"), wxT("__WXGTK__"));
        m_everywhere = AddElement(sizer, wxT("wbButtonProxy"));
        ASSERT_NE(m_everywhere, nullptr);

        // The main toolbar comes later; its platform box stands alone here.
        const wxString platforms[] = {wxT("<All platforms>"), wxT("__WXMSW__"), wxT("__WXGTK__")};
        m_box = new wxComboBox(m_frame, 1447, wxEmptyString, wxDefaultPosition, wxSize(130, -1),
                               WXSIZEOF(platforms), platforms);
        Select(m_document);
    }
    void TearDown() override
    {
        wbTestingDialog::SetShownObserver(nullptr);
        // Before the frame's client area, which routes the frame's events.
        if (m_box)
            m_box->Destroy();
        DesignModuleTest::TearDown();
    }
    wbDialogView* Show()
    {
        EXPECT_TRUE(m_manager->ShowDocument(m_document, m_frame->GetClientArea()));
        return wxDynamicCast(m_document->GetView(), wbDialogView);
    }
    // The view goes through activation again, as when it is reused.
    static void Reactivate(wbDialogView* view)
    {
        view->Close(true);
        view->Activate();
    }
    void Choose(const wxString& platform)
    {
        m_box->SetValue(platform);
        wxCommandEvent event(wxEVT_COMBOBOX, 1447);
        event.SetEventObject(m_box);
        m_documents->OnPlatformSelected(event);
    }

    wbDialogDocument* m_document = nullptr;
    wbProxy* m_gtkOnly = nullptr;
    wbProxy* m_everywhere = nullptr;
    wxComboBox* m_box = nullptr;
};
TEST_F(DesignSurfaceCommands, AddFunctionPutsTheChosenFunctionIntoTheClassFilesOrNothing)
{
    wbProxy* dialog = m_document->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxT("dialog.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("dialog.cpp"));
    m_document->SetModified(true);
    ASSERT_TRUE(m_document->RegenerateCode(false, true, false));
    wbElementClassManager files(dialog);
    const std::string header = fwtest::ReadBytes(files.GetHeaderFile());
    ASSERT_FALSE(header.empty()) << files.GetHeaderFile();
    wxCommandEvent event(wxEVT_MENU);
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        fwtest::ModalDialogAnswerer dialogs([answer](wxDialog* shown) -> int {
            auto* names = wxDynamicCast(shown->FindWindow(wbAddFunctionDialog::ID_FUNCTION_NAME), wxComboBox);
            names->SetSelection(2);
            wxCommandEvent chosen(wxEVT_COMBOBOX, names->GetId());
            chosen.SetInt(2);
            names->ProcessWindowEvent(chosen);
            if (answer == wxID_OK)
            {
                wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
                shown->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
                return shown->GetReturnCode();
            }
            return answer;
        });
        m_code->OnAddFunction(event);
        EXPECT_EQ(dialogs.Count(), 1);
    }
    const std::string changed = fwtest::ReadBytes(files.GetHeaderFile());
    EXPECT_NE(changed.find("bool TransferDataFromWindow();"), std::string::npos) << changed;
    EXPECT_EQ(header.find("TransferDataFromWindow"), std::string::npos);
}

// A design never saved has no class files yet: the command saves it first,
// so that the chosen function lands in the files the design generates.
TEST_F(DesignSurfaceCommands, AddFunctionSavesAnUnsavedDesignBeforeAddingTheFunction)
{
    wbProxy* dialog = m_document->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxT("unsaved.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("unsaved.cpp"));
    m_document->SetModified(true);
    wbElementClassManager files(dialog);
    ASSERT_FALSE(wxFileExists(files.GetHeaderFile()));
    ASSERT_EQ(fwtest::CommandState(m_frame, wbID_ADD_FUNCTION), "enabled");
    fwtest::ModalDialogAnswerer dialogs([](wxDialog* shown) -> int {
        auto* names = wxDynamicCast(shown->FindWindow(wbAddFunctionDialog::ID_FUNCTION_NAME), wxComboBox);
        names->SetSelection(2);
        wxCommandEvent chosen(wxEVT_COMBOBOX, names->GetId());
        chosen.SetInt(2);
        names->ProcessWindowEvent(chosen);
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        shown->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
        return shown->GetReturnCode();
    });
    fwtest::SendMenuCommand(m_frame, wbID_ADD_FUNCTION);
    ASSERT_EQ(dialogs.Count(), 1);
    EXPECT_FALSE(m_document->IsModified());
    const std::string header = fwtest::ReadBytes(files.GetHeaderFile());
    const std::string source = fwtest::ReadBytes(files.GetImplementationFile());
    EXPECT_NE(header.find("bool TransferDataFromWindow();"), std::string::npos) << header;
    EXPECT_NE(source.find("::TransferDataFromWindow()"), std::string::npos) << source;
}

// A design without class files (an imported one) has nowhere to put a
// function: the command says so before the dialog, and the design keeps
// its changes unsaved.
TEST_F(DesignSurfaceCommands, AddFunctionOnADesignWithoutFilesSaysSoAndKeepsItModified)
{
    wbProxy* dialog = m_document->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxEmptyString);
    dialog->SetPropertyString(wxT("Implementation filename"), wxEmptyString);
    m_document->SetModified(true);
    fwtest::ModalDialogAnswerer dialogs([](wxDialog*) -> int { return wxID_CANCEL; });
    fwtest::ScriptedAnswerer answers({wxOK});
    fwtest::SendMenuCommand(m_frame, wbID_ADD_FUNCTION);
    EXPECT_EQ(dialogs.Count(), 0);
    ASSERT_EQ(answers.Asked().size(), 1u);
    EXPECT_TRUE(answers.Asked()[0].message.Contains(wxT("has no header and implementation file")))
        << answers.Asked()[0].message;
    EXPECT_EQ(answers.Asked()[0].caption, wxT("Add Function"));
    EXPECT_TRUE(m_document->IsModified());
}

// Functions of the user's own, their bodies typed on one line, added to a
// shown design (first not saved yet): the function lands in the design's
// files laid out as the rest (the closing brace on a line of its own), the
// code pages show it, and the files the command wrote itself are no news
// when the designer next looks for files changed on disk (as the frame's
// activation does once the dialog has closed).
TEST_F(DesignSurfaceCommands, AddFunctionLaysOutTheTypedBodyAndAsksNothingAboutItsOwnWrites)
{
    wbProxy* dialog = m_document->GetElement();
    dialog->SetPropertyString(wxT("Header filename"), wxT("typed.h"));
    dialog->SetPropertyString(wxT("Implementation filename"), wxT("typed.cpp"));
    m_document->SetModified(true);
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_EQ(view->GetCurrentCodeDocument(), m_document);
    wbElementClassManager files(dialog);
    wxString name = wxT("Ring");
    fwtest::ModalDialogAnswerer dialogs([&name](wxDialog* shown) -> int {
        auto* names = wxDynamicCast(shown->FindWindow(wbAddFunctionDialog::ID_FUNCTION_NAME), wxComboBox);
        auto* type = wxDynamicCast(shown->FindWindow(wbAddFunctionDialog::ID_RETURN_TYPE), wxTextCtrl);
        auto* body = wxDynamicCast(shown->FindWindow(wbAddFunctionDialog::ID_BODY), wxTextCtrl);
        names->SetValue(name);
        type->SetValue(wxT("void"));
        body->SetValue(wxT("wxBell();"));
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        shown->FindWindow(wxID_OK)->ProcessWindowEvent(ok);
        return shown->GetReturnCode();
    });
    fwtest::ScriptedAnswerer answers({}, wxNO);
    fwtest::SendMenuCommand(m_frame, wbID_ADD_FUNCTION);
    ASSERT_EQ(dialogs.Count(), 1);
    std::string source = fwtest::ReadBytes(files.GetImplementationFile());
    EXPECT_NE(source.find("::Ring()\n{\n\twxBell();\n}\n"), std::string::npos) << source;
    EXPECT_EQ(source.find("wxBell();}"), std::string::npos) << source;
    EXPECT_TRUE(view->GetImplementationTab()->GetEditor()->GetText().Contains(wxT("Ring()\n{\n\twxBell();\n}")));

    // The design's files as they were written a while ago, as the designer
    // noted them; the next function is written now.
    const wxDateTime past = wxDateTime::Now() - wxTimeSpan::Hours(2);
    for (const wxString& file : {files.GetHeaderFile(), files.GetImplementationFile()})
        ASSERT_TRUE(wxFileName(file).SetTimes(&past, &past, nullptr));
    dialog->m_headerFileTime = wxFileName(files.GetHeaderFile()).GetModificationTime();
    dialog->m_implementationFileTime = wxFileName(files.GetImplementationFile()).GetModificationTime();
    name = wxT("Chime");
    fwtest::SendMenuCommand(m_frame, wbID_ADD_FUNCTION);
    ASSERT_EQ(dialogs.Count(), 2);
    wbNotifyDesignFileSaved(nullptr);
    EXPECT_TRUE(answers.Asked().empty()) << answers.Asked().front().message;
    source = fwtest::ReadBytes(files.GetImplementationFile());
    EXPECT_TRUE(view->GetImplementationTab()->GetEditor()->GetText().Contains(wxT("Chime()\n{\n\twxBell();\n}")));

    fwtest::RunResult compiled =
        fwtest::CompileOnly({{"typed.h", fwtest::ReadBytes(files.GetHeaderFile())}, {"typed.cpp", source}});
    EXPECT_EQ(compiled.exitCode, 0) << compiled.output;
}

TEST_F(DesignSurfaceCommands, DataTransferStoresTheWizardsAnswersOnlyOnFinish)
{
    wbProxy* dialog = m_document->GetElement();
    wxCommandEvent event(wxEVT_MENU);
    event.SetString(wxT("CustomerData"));
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        fwtest::ModalDialogAnswerer dialogs([answer](wxDialog* shown) -> int {
            auto* wizard = wxDynamicCast(shown, wbDataExchangeWizard);
            if (!wizard)
                return wxID_CANCEL;
            // The pages the user passes on the way to Finish.
            wizard->GetDataSourcePage()->TransferDataToWindow();
            wizard->GetFilenamePage()->TransferDataToWindow();
            return answer;
        });
        m_code->OnSetUpDataTransfer(event);
        EXPECT_EQ(dialogs.Count(), 1);
        if (answer == wxID_CANCEL)
        {
            EXPECT_EQ(dialog->GetPropertyString(wxT("Data class name")), wxEmptyString);
        }
    }
    EXPECT_EQ(dialog->GetPropertyString(wxT("Data class name")), wxT("CustomerData"));
    EXPECT_EQ(dialog->GetPropertyString(wxT("Data class manager window")), wxT("<This>"));
    EXPECT_EQ(dialog->GetPropertyString(wxT("Data source")), wxT("GetData()"));
    EXPECT_EQ(dialog->GetPropertyString(wxT("Data class header filename")), wxT("customerdata.h"));
    EXPECT_TRUE(wxFileExists(m_project->GetDataFolder() + wxT("/customerdata.h")));
}

// The side picture of the data-transfer wizard comes from the program's
// resource archive, as start-up hands it over, and shows beside the pages.
TEST_F(DesignSurfaceCommands, TheDataTransferWizardShowsItsSidePicture)
{
    wxAppResources resources;
    resources.Init(fwtest::BinaryDir(), wxT("formwrighter.bin"));
    struct Case
    {
        wxAppResources* resources;
        bool picture;
    };
    for (const Case& c : {Case{nullptr, false}, Case{&resources, true}})
    {
        wbDataExchangeWizard::SetResources(c.resources);
        wxSize shownSize;
        bool hasPicture = false;
        fwtest::ModalDialogAnswerer dialogs([&shownSize, &hasPicture](wxDialog* shown) -> int {
            if (auto* wizard = wxDynamicCast(shown, wbDataExchangeWizard))
            {
                hasPicture = wizard->GetBitmap().IsOk();
                for (wxWindow* child : wizard->GetChildren())
                    if (auto* picture = wxDynamicCast(child, wxStaticBitmap))
                        shownSize = picture->GetBitmap().GetSize();
            }
            return wxID_CANCEL;
        });
        wxCommandEvent event(wxEVT_MENU);
        m_code->OnSetUpDataTransfer(event);
        EXPECT_EQ(dialogs.Count(), 1);
        EXPECT_EQ(hasPicture, c.picture);
        if (c.picture)
            EXPECT_EQ(shownSize, wxSize(150, 300));
        else
            EXPECT_FALSE(shownSize.IsFullySpecified() && shownSize.x > 0) << "no picture shown";
    }
    EXPECT_FALSE(wbDataExchangeWizard::GetBitmapResource(wxT("dataexchangewizard.png")).IsOk());
    wbDataExchangeWizard::SetResources(nullptr);
}

// Typing a data class name where there was none runs the same wizard: a
// cancel takes the name back, Finish keeps it and makes the class's files.
TEST_F(DesignSurfaceCommands, NamingTheDataClassRunsTheWizardWhoseCancelTakesTheNameBack)
{
    wbProxy* dialog = m_document->GetElement();
    wbProperty* property = dialog->GetProperties().FindProperty(wxT("Data class name"));
    ASSERT_NE(property, nullptr);
    for (int answer : {wxID_CANCEL, wxID_OK})
    {
        SCOPED_TRACE(answer);
        fwtest::ModalDialogAnswerer dialogs([answer](wxDialog* shown) -> int {
            auto* wizard = wxDynamicCast(shown, wbDataExchangeWizard);
            if (!wizard)
                return wxID_CANCEL;
            EXPECT_EQ(wizard->GetDataClassName(), wxT("OrderData"));
            wizard->GetDataSourcePage()->TransferDataToWindow();
            wizard->GetFilenamePage()->TransferDataToWindow();
            return answer;
        });
        const wxVariant previous = property->GetVariant();
        property->SetValue(wxVariant(wxString(wxT("OrderData"))));
        const wbPropertyChange change = dialog->OnPropertyChanged(property, previous, true);
        EXPECT_EQ(dialogs.Count(), 1);
        EXPECT_EQ(change, answer == wxID_OK ? wbCHANGE_APPLIED : wbCHANGE_REFUSED);
        EXPECT_EQ(dialog->GetPropertyString(wxT("Data class name")),
                  answer == wxID_OK ? wxString(wxT("OrderData")) : wxString());
    }
    EXPECT_TRUE(wxFileExists(m_project->GetDataFolder() + wxT("/orderdata.h")));
}
}  // namespace

TEST_F(DesignSurfaceCommands, ActivationShowsTheProjectsPlatformInTheBox)
{
    EXPECT_EQ(m_data->m_currentPlatform, wxT("<All platforms>"));
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(m_box->GetSelection(), 0);
    EXPECT_EQ(m_box->GetValue(), wxT("<All platforms>"));
    EXPECT_FALSE(view->IsUpdatingPlatformChoice());

    struct Case
    {
        const wxChar* platform;
        int selection;  // a listed entry is selected, any other text written
    };
    for (const Case& c : {Case{wxT("__WXGTK__"), 2}, Case{wxT("__WXMAC__"), wxNOT_FOUND},
                          Case{wxT("<All platforms>"), 0}})
    {
        SCOPED_TRACE(c.platform);
        m_data->m_currentPlatform = c.platform;
        Reactivate(view);
        EXPECT_EQ(m_box->GetValue(), c.platform);
        EXPECT_EQ(m_box->GetSelection(), c.selection);
        EXPECT_FALSE(view->IsUpdatingPlatformChoice());
    }
}

TEST_F(DesignSurfaceCommands, ChoosingAPlatformStoresItAndRebuildsTheSurface)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    ASSERT_NE(m_gtkOnly->GetLiveWindow(), nullptr);

    Choose(wxT("__WXMSW__"));
    EXPECT_EQ(m_data->m_currentPlatform, wxT("__WXMSW__"));
    // Elements of other platforms have no live windows; the others do, on a
    // shown content window.
    EXPECT_EQ(m_gtkOnly->GetLiveWindow(), nullptr);
    ASSERT_NE(m_everywhere->GetLiveWindow(), nullptr);
    wxWindow* content = view->GetDesignSurface()->GetContentWindow();
    ASSERT_NE(content, nullptr);
    EXPECT_TRUE(content->IsShown());
    EXPECT_EQ(content, m_document->GetElement()->GetLiveWindow());

    Choose(wxT("__WXGTK__"));
    EXPECT_EQ(m_data->m_currentPlatform, wxT("__WXGTK__"));
    EXPECT_NE(m_gtkOnly->GetLiveWindow(), nullptr);

    // A platform typed in, not chosen from the list, counts as well.
    Choose(wxT("__WXMOTIF__"));
    EXPECT_EQ(m_data->m_currentPlatform, wxT("__WXMOTIF__"));
    EXPECT_EQ(m_gtkOnly->GetLiveWindow(), nullptr);
}

TEST_F(DesignSurfaceCommands, TheBoxWrittenByActivationRebuildsNothing)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    // The box tells of its new text while activation writes it; the module
    // stores the value but keeps the live windows activation has just made.
    int told = 0;
    bool rebuilt = false;
    m_box->Bind(wxEVT_TEXT, [&](wxCommandEvent& event) {
        ++told;
        EXPECT_TRUE(view->IsUpdatingPlatformChoice());
        // A rebuilt surface has destroyed the window.
        wxWeakRef<wxWindow> before = m_everywhere->GetLiveWindow();
        m_documents->OnPlatformSelected(event);
        rebuilt = rebuilt || !before;
    });
    m_data->m_currentPlatform = wxT("__WXMAC__");
    Reactivate(view);
    ASSERT_GT(told, 0);
    EXPECT_FALSE(rebuilt);
    EXPECT_EQ(m_data->m_currentPlatform, wxT("__WXMAC__"));
}

TEST_F(DesignSurfaceCommands, TestWindowRunsTheSelectedElementsDesign)
{
    wxCommandEvent event(wxEVT_MENU, 1370);
    std::vector<wbProxy*> sources;
    wbTestingDialog::SetShownObserver([&](wbTestingDialog* dialog) {
        sources.push_back(dialog->GetSourceElement());
        dialog->Close();
    });
    m_tools->OnTestWindow(event);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0], m_document->GetElement());
    // The dialog goes at idle time, with its copy of the design.
    EXPECT_TRUE(fwtest::RunEventsUntil(
        [] {
            wxTheApp->ProcessIdle();
            for (wxWindow* window : wxTopLevelWindows)
                if (wxDynamicCast(window, wbTestingDialog))
                    return false;
            return true;
        },
        3000));
    EXPECT_EQ(m_document->GetFirstTemporaryProxy(), nullptr);

    // A folder is no design: nothing runs.
    Select(FolderOf(m_project, wxT("Windows")));
    m_tools->OnTestWindow(event);
    EXPECT_EQ(sources.size(), 1u);
}

// What the user reaches from the window: the Tasks menu's two class tasks and
// the main tool bar's platform box, dispatched by the toolkit through the frame.
TEST_F(DesignSurfaceCommands, TheClassTasksAndThePlatformBoxReachTheModuleFromTheFrame)
{
    wbDialogView* view = Show();
    ASSERT_NE(view, nullptr);
    // Class files to add a function to.
    m_document->GetElement()->SetPropertyString(wxT("Header filename"), wxT("tasks.h"));
    m_document->GetElement()->SetPropertyString(wxT("Implementation filename"), wxT("tasks.cpp"));
    for (int id : {1650, 1652})
    {
        SCOPED_TRACE(id);
        EXPECT_EQ(fwtest::CommandState(m_frame, id), "enabled");
        std::vector<bool> expected;
        fwtest::ModalDialogAnswerer dialogs([&expected, id](wxDialog* dialog) -> int {
            expected.push_back(id == 1650 ? dynamic_cast<wbDataExchangeWizard*>(dialog) != nullptr
                                          : dynamic_cast<wbAddFunctionDialog*>(dialog) != nullptr);
            return wxID_CANCEL;
        });
        fwtest::SendMenuCommand(m_frame, id);
        EXPECT_EQ(expected, std::vector<bool>{true});
    }
    m_box->SetValue(wxT("__WXMSW__"));
    wxCommandEvent chosen(wxEVT_COMBOBOX, 1447);
    chosen.SetEventObject(m_box);
    m_box->ProcessWindowEvent(chosen);
    EXPECT_EQ(m_data->m_currentPlatform, wxT("__WXMSW__"));
    EXPECT_EQ(m_gtkOnly->GetLiveWindow(), nullptr);
}

