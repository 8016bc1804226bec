// The design module in a main frame with the element catalogue wired in, and
// a project whose Windows folder holds a dialog design:
// dialog > box sizer > [choice, static text], every element with a document
// of its own in the project tree.
#pragma once

#include <wx/cmdproc.h>
#include <wx/choice.h>
#include <wx/fileconf.h>
#include <wx/toolbar.h>

#include "appframefixture.h"
#include "app/buildandrun/buildmodule.h"
#include "app/buildandrun/codemodule.h"
#include "app/commands/documentcommandmodule.h"
#include "app/commands/elementcommandmodule.h"
#include "app/commands/panemodule.h"
#include "app/commands/toolsmodule.h"
#include "app/importers/importexportmodule.h"
#include "app/buildandrun/configchoice.h"
#include "app/modelwiring.h"
#include "model/dialogdocument.h"
#include "model/newelement.h"
#include "model/proxy.h"
#include "toolkit/elementdescriptions.h"
#include "support/designfixture.h"

namespace fwtest
{
// The main tool bar's configuration choice, on the frame's tool bar.
inline wxChoice* AddConfigurationChoice(wxFrame* frame)
{
    wxToolBar* toolBar = frame->GetToolBar() ? frame->GetToolBar() : frame->CreateToolBar();
    auto* choice = new wxChoice(toolBar, wbID_CONFIGURATION_CHOICE);
    toolBar->AddControl(choice);
    toolBar->Realize();
    return choice;
}

class DesignModuleTest : public AppFrameProjects
{
protected:
    void SetUp() override
    {
        AppFrameProjects::SetUp();
        m_manager->SetConfig(m_dir.SettingsFile(wxT("s.cnf")), true);
        ASSERT_TRUE(m_catalogue.LoadStandardToolkit());
        wbRegisterModelWiring(&m_catalogue);
        m_module = wbDialogModule::Find();
        ASSERT_NE(m_module, nullptr);
        m_build = wbBuildModule::Find();
        ASSERT_NE(m_build, nullptr);
        m_documents = wbDocumentCommandModule::Find();
        m_elements = wbElementCommandModule::Find();
        m_panes = wbPaneModule::Find();
        m_transfer = wbImportExportModule::Find();
        m_code = wbCodeModule::Find();
        m_tools = wbToolsModule::Find();
        ASSERT_TRUE(m_documents && m_elements && m_panes && m_transfer && m_code && m_tools);
        m_project = m_manager->NewProject(m_dir.File(wxT("p/p.fwp")), false);
        ASSERT_NE(m_project, nullptr);
        m_data = FindDialogModuleClientData(m_project);
        ASSERT_NE(m_data, nullptr);
        m_windows = FolderOf(m_project, wxT("Windows"));
        ASSERT_NE(m_windows, nullptr);
    }
    void TearDown() override
    {
        wbSetNewElementAsker(nullptr);
        AppFrameProjects::TearDown();
        wbUnregisterModelWiring();
    }

    // A dialog design under the Windows folder, in the project tree.
    wbDialogDocument* AddDialogDesign(const wxString& title = wxT("Dialog"))
    {
        wbSetNewElementRequest(wbKIND_DIALOG, false);
        auto* document = new wbDialogDocument(title);
        m_windows->AddChild(document);
        document->SetProject(m_project);
        EXPECT_TRUE(document->OnNewDocument());
        if (!document->GetElement())
            return document;
        m_sizer = AddElement(document->GetElement(), wxT("wbBoxSizerProxy"));
        m_choice = AddElement(m_sizer, wxT("wbChoiceProxy"));
        m_text = AddElement(m_sizer, wxT("wbStaticTextProxy"));
        m_manager->AddDocumentToTree(document, m_windows);
        return document;
    }
    // An element under the parent with a document of its own.
    static wbProxy* AddElement(wbProxy* parent, const wxString& className)
    {
        auto* parentDocument = wxDynamicCast(parent->GetDocument(), wbDialogDocument);
        wbProxy* element = parentDocument ? MakeElement(className, parent) : nullptr;
        if (element)
            parentDocument->AddChild(parentDocument->GetTopDialogDocument()->CreateElementDocument(element));
        return element;
    }
    // The name of the last step of the design's history, empty when none.
    static wxString LastStep(wbDialogDocument* document)
    {
        wxCommandProcessor* history = document->GetHistory();
        wxCommand* last = history ? history->GetCurrentCommand() : nullptr;
        return last ? last->GetName() : wxString();
    }

    wbElementDescriptions m_catalogue;
    wbDialogModule* m_module = nullptr;
    wbBuildModule* m_build = nullptr;
    // The modules that bind the document, element, pane, import and
    // export, code and tools commands.
    wbDocumentCommandModule* m_documents = nullptr;
    wbElementCommandModule* m_elements = nullptr;
    wbPaneModule* m_panes = nullptr;
    wbImportExportModule* m_transfer = nullptr;
    wbCodeModule* m_code = nullptr;
    wbToolsModule* m_tools = nullptr;
    pmProject* m_project = nullptr;
    wbDialogModuleClientData* m_data = nullptr;
    pmDocument* m_windows = nullptr;
    wbProxy* m_sizer = nullptr;
    wbProxy* m_choice = nullptr;
    wbProxy* m_text = nullptr;
};
}  // namespace fwtest
