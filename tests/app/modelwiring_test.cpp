// What start-up gives the design-element model: the element documents'
// own templates, the document-backed services, and new elements made and
// preset from the element catalogue.
#include <gtest/gtest.h>

#include <wx/dialog.h>
#include <wx/textctrl.h>

#include <memory>

#include "app/dialogmodule.h"
#include "app/doctemplates.h"
#include "app/modelwiring.h"
#include "app/buildandrun/outputwindow.h"
#include "app/buildandrun/processes.h"
#include "codeeditor/codeeditorctrl.h"
#include "codegen/stylecorrection.h"
#include "editor/editorservices.h"
#include "elements/window/windowproxy.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/documentservices.h"
#include "model/modelservices.h"
#include "model/newelement.h"
#include "model/elementregistry.h"
#include "toolkit/elementdescription.h"
#include "toolkit/elementdescriptions.h"
#include "support/logcapture.h"
#include "support/testsupport.h"
#include "support/uisupport.h"

namespace
{
class ModelWiring : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_manager = new pmProjectManager;
        wbRegisterIcons(*m_manager);
        wbRegisterDocumentTemplates(*m_manager);
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbRegisterModelWiring(&m_catalogue);
        ASSERT_TRUE(m_manager->Initialize(m_dir.Path()));
    }
    void TearDown() override
    {
        wbSetNewElementAsker(nullptr);
        fwtest::ScriptedAnswerer discard({}, wxNO);
        for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        {
            project->SetModified(false);
            delete project;
        }
        pmModule::CleanUpModules();
        delete m_manager;
        wbUnregisterModelWiring();
    }

    // Turns the kind's defaults on with one value changed.
    void SetDefault(wbElementDescription* kind, const wxString& name, long value)
    {
        ASSERT_NE(kind, nullptr);
        kind->DefineDefaultProperties();
        ASSERT_NE(kind->GetDefaultProperties().FindProperty(name), nullptr) << name;
        kind->GetDefaultProperties().SetPropertyLong(name, value);
        kind->SetUseDefaults(true);
    }

    fwtest::TempDir m_dir;
    pmProjectManager* m_manager = nullptr;
    wbElementDescriptions m_catalogue;
};

wxString g_baseClass;

bool AnsweringAsker(int, const wxString&, const wxString&, wxWindow*, wbNewElementAnswers& answers)
{
    answers.m_title = wxT("Strip");
    answers.m_className = wxT("ToolStrip");
    answers.m_implementationFilename = wxT("toolstrip.cpp");
    answers.m_baseClass = g_baseClass;
    return true;
}
}  // namespace

TEST_F(ModelWiring, ElementDocumentsGetTheirOwnTemplatesOnceAndTheModelAnswersThroughThem)
{
    struct Case
    {
        const char* typeName;
        wxClassInfo* templateClass;
        wxClassInfo* documentClass;
    };
    const Case cases[] = {
        {"dialog-document", wxCLASSINFO(wbDialogTemplate), wxCLASSINFO(wbDialogDocument)},
        {"dialog-control-document", wxCLASSINFO(wbDialogControlTemplate),
         wxCLASSINFO(wbDialogControlDocument)},
    };
    for (const Case& c : cases)
    {
        int registered = 0;
        for (pmDocumentTemplate* found : m_manager->GetTemplates())
            if (found->GetDocumentTypeName() == c.typeName)
                ++registered;
        EXPECT_EQ(registered, 1) << c.typeName;
        pmDocumentTemplate* found = m_manager->FindTemplateByTypeName(c.typeName);
        ASSERT_NE(found, nullptr) << c.typeName;
        EXPECT_TRUE(found->IsKindOf(c.templateClass)) << c.typeName;
        EXPECT_EQ(found->GetDocumentClassInfo(), c.documentClass) << c.typeName;
        EXPECT_FALSE(found->CanCreateFromClipboard()) << c.typeName;
        EXPECT_EQ(found->CreateDocumentFromClipboard(), nullptr) << c.typeName;
    }

    EXPECT_NE(dynamic_cast<wbDocumentModelServices*>(&wbGetModelServices()), nullptr);
    EXPECT_EQ(wbGetWiredElementCatalogue(), &m_catalogue);
    wbUnregisterModelWiring();
    EXPECT_EQ(dynamic_cast<wbDocumentModelServices*>(&wbGetModelServices()), nullptr);
    EXPECT_EQ(wbGetWiredElementCatalogue(), nullptr);
    EXPECT_EQ(wbMakeCatalogueElement(wxT("wxGridSizer")), nullptr);
}

TEST_F(ModelWiring, NewElementsTakeTheirCatalogueKindsDefaults)
{
    // The kind identifier of a new top-level element picks the defaults.
    SetDefault(m_catalogue.FindById(wbKIND_DIALOG), wxT("Width"), 321);
    wbWindowProxy window;
    window.InitialiseElement(nullptr);
    window.GetProperties().SetPropertyLong(wxT("Width"), -1);
    ASSERT_TRUE(window.HasProperty(wxT("Width")));
    wbApplyCatalogueDefaults(wbKIND_FRAME, &window);
    EXPECT_EQ(window.GetPropertyLong(wxT("Width")), -1);
    wbApplyCatalogueDefaults(wbKIND_DIALOG, &window);
    EXPECT_EQ(window.GetPropertyLong(wxT("Width")), 321);
    wbApplyCatalogueDefaults(99999, &window);  // no such kind: nothing happens
    EXPECT_EQ(window.GetPropertyLong(wxT("Width")), 321);

    // A top-level class is made from the kind named by the user's base
    // class, with that kind's defaults.
    wbElementDescription* sizerKind = m_catalogue.FindByName(wxT("wxGridSizer"));
    SetDefault(sizerKind, wxT("Border"), 77);
    std::unique_ptr<wbProxy> made(wbMakeCatalogueElement(wxT("wxGridSizer")));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsKindOfClass(wxT("wbGridSizerProxy")));
    EXPECT_EQ(made->GetPropertyLong(wxT("Border")), 77);
    EXPECT_EQ(wbMakeCatalogueElement(wxT("wxNoSuchWindow")), nullptr);
    EXPECT_EQ(wbMakeCatalogueElement(wxEmptyString), nullptr);

    // The model reaches the registered maker when a new document asks for
    // a top-level class.
    pmProject* project = m_manager->NewProject(m_dir.File(wxT("wired.fwp")), false);
    ASSERT_NE(project, nullptr);
    wbSetNewElementAsker(AnsweringAsker);
    g_baseClass = wxT("wxGridSizer");
    wbSetNewElementRequest(wbKIND_TOP_LEVEL_CLASS, true);
    auto* document = new wbDialogDocument(wxT("New"));
    document->SetProject(project);
    ASSERT_TRUE(document->OnNewDocument());
    project->GetRootDocument()->AddChild(document);
    ASSERT_NE(document->GetElement(), nullptr);
    EXPECT_TRUE(document->GetElement()->IsKindOfClass(wxT("wbGridSizerProxy")));
    EXPECT_EQ(document->GetElement()->GetPropertyLong(wxT("Border")), 77);
}

TEST_F(ModelWiring, ElementsReadTheDesignSettingsOfTheirDocumentsProject)
{
    pmProject* project = m_manager->NewProject(m_dir.File(wxT("settings.fwp")), false);
    ASSERT_NE(project, nullptr);
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    ASSERT_NE(data, nullptr);
    data->m_targetWxVersion = wxT("3.2.0");
    data->m_workingMode = wbWORKING_MODE_XRC;
    data->m_imageMode = wbIMAGE_MODE_CONVERT_TO_C_DATA;

    wbSetNewElementRequest(wbKIND_DIALOG, false);
    auto* document = new wbDialogDocument(wxT("Settings"));
    document->SetProject(project);
    ASSERT_TRUE(document->OnNewDocument());
    project->GetRootDocument()->AddChild(document);
    wbProxy* element = document->GetElement();
    ASSERT_NE(element, nullptr);

    wbProjectDesignSettings settings;
    ASSERT_TRUE(element->GetProjectSettings(settings));
    EXPECT_EQ(settings.m_targetWxVersion, wxT("3.2.0"));
    EXPECT_EQ(settings.m_workingMode, wbWORKING_MODE_XRC);
    ASSERT_EQ(settings.m_data, data);
    EXPECT_EQ(settings.m_data->m_imageMode, wbIMAGE_MODE_CONVERT_TO_C_DATA);

    // An element outside any document has no project settings.
    wbWindowProxy loose;
    loose.InitialiseElement(nullptr);
    EXPECT_FALSE(loose.GetProjectSettings(settings));
}

TEST_F(ModelWiring, AClassOfItsOwnIsAskedForInTheDerivationDialog)
{
    std::unique_ptr<wbProxy> made(wbMakeCatalogueElement(wxT("wxPanel")));
    auto* panel = wxDynamicCast(made.get(), wbWindowProxy);
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->GetPropertyString(wxT("Base class")), wxT("wxPanel"));
    const struct
    {
        int ending;
        bool accepted;
        const char* className;
    } cases[] = {{wxID_CANCEL, false, "wxPanel"}, {wxID_OK, true, "MyPanel"}};
    for (const auto& c : cases)
    {
        wxString caption, base;
        fwtest::ModalDialogAnswerer answerer([&](wxDialog* dialog) {
            dialog->InitDialog();
            caption = dialog->GetTitle();
            base = wxDynamicCast(dialog->FindWindow(13603), wxTextCtrl)->GetValue();
            wxDynamicCast(dialog->FindWindow(13604), wxTextCtrl)->SetValue(wxT("MyPanel"));
            dialog->TransferDataFromWindow();
            return c.ending;
        });
        EXPECT_EQ(panel->InitClassProperties(nullptr), c.accepted);
        EXPECT_EQ(answerer.Count(), 1);
        EXPECT_EQ(caption, wxT("New wxPanel"));
        EXPECT_EQ(base, wxT("wxPanel"));
        EXPECT_EQ(panel->GetPropertyString(wxT("Class")), c.className);
    }
    EXPECT_EQ(panel->GetPropertyString(wxT("Implementation filename")), wxT("mypanel.cpp"));
    EXPECT_EQ(panel->GetPropertyString(wxT("Header filename")), wxT("mypanel.h"));
    EXPECT_TRUE(panel->GetPropertyBool(wxT("Separate files")));
    EXPECT_FALSE(panel->GetPropertyBool(wxT("External implementation")));
    // The editor's palettes offer the same catalogue.
    EXPECT_EQ(wbGetElementCatalogue(), &m_catalogue);
}

// A style the generator had to correct is said in the Output pane of the
// designer, once however often the code is generated; without an Output
// pane (a batch run) it is logged.
TEST_F(ModelWiring, StyleCorrectionsAreSaidOnceInTheOutputPane)
{
    fwtest::TestFrame shown(wxSize(400, 300));
    auto* output = new wbOutputWindow(shown.frame);
    std::unique_ptr<wbProcessRunner> runner(new wbProcessRunner);
    runner->SetOutputWindow(output);

    std::unique_ptr<wbProxy> text(wbCreateElement(wxT("wbTextCtrlProxy")));
    ASSERT_NE(text, nullptr);
    text->InitialiseElement(nullptr);
    text->SetPropertyBool(wxT("wxTE_MULTILINE"), true);
    text->SetPropertyBool(wxT("wxTE_PASSWORD"), true);
    fwtest::LogCapture log;
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(wbGenerateWindowStyle(text.get()).Find(wxT("wxTE_PASSWORD")), wxNOT_FOUND);
    const wxString said = output->GetOutputCtrl()->GetAllText();
    EXPECT_EQ(said.Freq(wxT('\n')), 1u) << said;
    EXPECT_NE(said.Find(wxT("wxTE_PASSWORD")), wxNOT_FOUND) << said;
    EXPECT_TRUE(log.Messages().empty()) << log.Dump();

    // Without the pane the note goes to the log.
    runner->SetOutputWindow(nullptr);
    std::unique_ptr<wbProxy> list(wbCreateElement(wxT("wbListCtrlProxy")));
    ASSERT_NE(list, nullptr);
    list->InitialiseElement(nullptr);
    list->SetPropertyBool(wxT("wxLC_REPORT"), true);
    list->SetPropertyBool(wxT("wxLC_ICON"), true);
    EXPECT_EQ(wbGenerateWindowStyle(list.get()), wxT("wxLC_REPORT"));
    ASSERT_EQ(log.Messages(wxLOG_Warning).size(), 1u) << log.Dump();
    EXPECT_NE(log.Messages(wxLOG_Warning)[0].Find(wxT("wxLC_ICON")), wxNOT_FOUND);
}
