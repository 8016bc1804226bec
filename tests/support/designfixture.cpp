/*
 * Builds designs for tests at two levels: a single dialog's element tree on plain design services,
 * and a project whose documents mirror its element trees. MakeElement serves both, and AddElement
 * adds the matching document to what it makes. In the project fixture m_top holds the current
 * top-level document, from which Root and Find start, so it has to be renewed whenever a project
 * is reopened. Both fixtures destroy live windows before they delete the elements or the project
 * behind them.
 */
#include "support/designfixture.h"

#include "elements/containers/dialogproxy.h"
#include "elements/window/boxsizerproxy.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogcommand.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/identifiers.h"
#include "model/proxy.h"

namespace fwtest
{
wbProxy* MakeElement(const wxString& className, wbProxy* parent, const wxString& variable)
{
    wbProxy* element = wbCreateElement(className);
    EXPECT_NE(element, nullptr) << className << " is not registered";
    if (!element)
        return nullptr;
    element->InitialiseElement(parent);
    // Set after InitialiseElement, so a name given by the caller has the last word. An empty one
    // leaves the element's own name in place.
    if (!variable.empty())
        element->SetCodeVariable(variable);
    // Without a parent the new element hangs nowhere, and the caller has to keep track of it.
    if (parent)
        parent->AddChild(element);
    return element;
}

// --- a dialog on the design services -----------------------------------------

void DialogDesignTest::SetUp()
{
    InitGlobalIdTable();
    m_dialog = MakeElement<wbDialogProxy>(wxT("wbDialogProxy"), nullptr);
    ASSERT_NE(m_dialog, nullptr);
    // The document is a member of m_services and not the dialog's own, which is why TearDown
    // clears the reference before it deletes the elements.
    m_dialog->SetDocument(&m_services.m_document);
}

void DialogDesignTest::TearDown()
{
    if (!m_dialog)
        return;
    // The order matters: windows go first, then the references to the document, then the elements.
    // The sizer is part of the dialog's tree, so its pointer is only reset and never deleted
    // separately.
    m_dialog->DestroyLiveWindows();
    m_dialog->ClearDocumentRecursive();
    m_dialog->DeleteRecursively(false);
    m_dialog = nullptr;
    m_sizer = nullptr;
}

wbBoxSizerProxy* DialogDesignTest::AddSizer()
{
    m_dialog->SetCodeVariable(wxT("itemDialog1"));
    m_sizer = Add<wbBoxSizerProxy>(m_dialog, wxT("itemBoxSizer2"));
    return m_sizer;
}

// --- a project of element documents --------------------------------------------

DesignProjectServices::DesignProjectServices()
{
    m_frame = new wxFrame(nullptr, wxID_ANY, wxT("design"), wxDefaultPosition, wxSize(800, 600));
    m_canvas = new wxPanel(m_frame, wxID_ANY);
}

DesignProjectServices::~DesignProjectServices()
{
    // Destroy also takes down the canvas, a child of the frame. wxWidgets may put off deleting a
    // top-level window until pending events are handled, so a frame is not deleted directly.
    m_frame->Destroy();
}

void DesignProjectTest::SetUp()
{
    InitGlobalIdTable();
    m_manager = new pmProjectManager;
    m_manager->SetAppName(wxT("Formwrighter"));
    m_manager->SetProjectFileExtension(wxT("fwp"));
    wbRegisterDialogTemplates(*m_manager);
    wbSetModelServices(&m_services);
}

void DesignProjectTest::TearDown()
{
    ScriptedAnswerer discard({}, wxNO);
    // Walks a pmProjectList of its own, since CloseProject deletes the projects while the loop
    // runs. The manager goes only after its projects, and the model services are withdrawn last,
    // so they are still set during the closing.
    for (pmProject* project : pmProjectList(m_manager->GetOpenProjects().GetProjects()))
        CloseProject(project);
    pmModule::CleanUpModules();
    delete m_manager;
    wbSetModelServices(nullptr);
}

pmProject* DesignProjectTest::MakeProject(const wxString& name)
{
    pmProject* project = m_manager->NewProject(m_dir.File(name), false);
    EXPECT_NE(project, nullptr);
    return project;
}

pmProject* DesignProjectTest::MakeCppProject(const wxString& name, wbDialogModuleClientData** data)
{
    pmProject* project = MakeProject(name);
    auto* made = new wbDialogModuleClientData;
    made->m_workingMode = wbWORKING_MODE_CPP;
    // The project takes the design data when there is one; otherwise it is deleted here and the
    // caller's pointer becomes null.
    if (project)
        wbAttachProjectDesignData(project, made);
    else
        delete made;
    if (data)
        *data = project ? made : nullptr;
    return project;
}

wbDialogDocument* DesignProjectTest::AddTopLevel(pmProject* project, const wxString& className,
                                                 const wxString& elementClass)
{
    wbProxy* element = wbCreateElement(elementClass);
    EXPECT_NE(element, nullptr) << elementClass << " is not registered";
    if (!element)
        return nullptr;
    // Made only once the element exists, so an unregistered class returns null with nothing left
    // over. The document gets its project and its element, with "Class" already set, before
    // InitialiseDocument runs.
    auto* document = new wbDialogDocument(className);
    document->SetProject(project);
    element->InitialiseElement(nullptr);
    element->SetPropertyString(wxT("Class"), className);
    document->SetElement(element);
    document->InitialiseDocument();
    project->GetRootDocument()->AddChild(document);
    // The latest call wins: after a second top-level document, Root and Find look in that one.
    m_top = document;
    return document;
}

wbProxy* DesignProjectTest::AddElement(wbProxy* parent, const wxString& className)
{
    return AddElement(GetElementDocument(parent), className);
}

wbProxy* DesignProjectTest::AddElement(wbDialogDocument* parentDocument, const wxString& className)
{
    wbProxy* element = MakeElement(className, parentDocument->GetElement());
    if (!element)
        return nullptr;
    // The top dialog document creates the new document, but it is added under parentDocument, so
    // the documents nest as the elements do.
    wbDialogControlDocument* document = parentDocument->GetTopDialogDocument()->CreateElementDocument(element);
    parentDocument->AddChild(document);
    return element;
}

wbProxy* DesignProjectTest::Root() const
{
    return m_top ? m_top->GetElement() : nullptr;
}

wbProxy* DesignProjectTest::Find(const wxString& idName) const
{
    return Root() ? Root()->FindProxyByIdName(idName) : nullptr;
}

bool DesignProjectTest::Save(pmProject* project)
{
    project->SetModified(true);
    return project->SaveWithRetry(project->GetFilename());
}

std::string DesignProjectTest::SaveBytes(pmProject* project)
{
    EXPECT_TRUE(Save(project));
    return ReadBytes(project->GetFilename());
}

pmProject* DesignProjectTest::Reopen(pmProject* project)
{
    // A copy, taken before CloseProject deletes the project that holds the name.
    const wxString path = project->GetFilename();
    CloseProject(project);
    return m_manager->OpenProject(path, false);
}

pmProject* DesignProjectTest::SaveAndReopen(pmProject* project)
{
    if (Root())
        Root()->DestroyLiveWindows();
    EXPECT_TRUE(Save(project));
    // The old document goes with its project, so the pointer is dropped before Reopen and looked
    // up afresh afterwards. Callers must go on with the returned project, as the one passed in no
    // longer exists.
    m_top = nullptr;
    project = Reopen(project);
    EXPECT_NE(project, nullptr);
    if (!project)
        return nullptr;
    m_top = FirstTopLevel(project);
    EXPECT_NE(m_top, nullptr);
    return m_top ? project : nullptr;
}

wbDialogDocument* DesignProjectTest::FirstTopLevel(pmProject* project)
{
    for (pmDocument* d : project->GetRootDocument()->GetChildren())
        if (auto* document = wxDynamicCast(d, wbDialogDocument))
            return document;
    return nullptr;
}

void DesignProjectTest::CloseProject(pmProject* project)
{
    // Windows are taken down while the documents and elements still exist. After this function the
    // caller's project pointer is invalid.
    for (pmDocument* d : project->GetRootDocument()->GetChildren())
        if (auto* document = wxDynamicCast(d, wbDialogDocument))
            if (document->GetElement())
                document->GetElement()->DestroyLiveWindows();
    project->SetModified(false);
    delete project;
}
int DesignProjectTest::Change(wbProxy* element, const wxString& name, const wxVariant& value)
{
    // A result of -1 means that ChangeElementPropertyValue left the answer untouched.
    int answer = -1;
    ChangeElementPropertyValue(element, name, value, &answer);
    return answer;
}

}  // namespace fwtest
