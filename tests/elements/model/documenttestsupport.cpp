#include "documenttestsupport.h"

#include <wx/file.h>

#include "framework/module.h"
#include "model/modelservices.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbDocTestDialogProxy, wbWindowProxy);
wxIMPLEMENT_DYNAMIC_CLASS(wbDocTestControlProxy, wbWindowProxy);

int wbDocTestDialogProxy::s_sourceWrites = 0;
bool wbDocTestDialogProxy::s_failHeader = false;

void wbDocTestDialogProxy::DefineProperties(wbProxy*)
{
    wbProperties& p = GetProperties();
    p.AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_DIALOG"), wxT("Id name"))));
    p.AddProperty(new wbProperty(wxT("id"), wxVariant(10000L, wxT("Id value"))));
    p.AddProperty(new wbProperty(wxT("class"), wxVariant(wxT("MyDialog"), wxT("Class"))));
    p.AddProperty(new wbProperty(wxT("base"), wxVariant(wxT("wxDialog"), wxT("Base class"))));
    p.AddProperty(new wbProperty(wxT("kind"), wxVariant(wxT("wxDialog"), wxT("Window kind"))));
    p.AddProperty(new wbProperty(wxT("title"), wxVariant(wxT("My dialog"), wxT("Title"))));
    p.AddProperty(new wbProperty(wxT("source"), wxVariant(wxString(), wxT("Implementation filename"))));
    p.AddProperty(new wbProperty(wxT("header"), wxVariant(wxString(), wxT("Header filename"))));
    p.AddProperty(new wbProperty(wxT("units"), wxVariant(false, wxT("Dialog units"))));
    p.AddProperty(new wbProperty(wxT("size"), wxVariant(-1L, wxT("Width"))));
    DefinePlatformProperty();
}

namespace
{
bool WriteGenerated(const wxString& path, const wxString& text)
{
    wxFile file;
    if (path.empty() || !file.Create(path, true))
        return false;
    return file.Write(text) && file.Close();
}
}  // namespace

bool wbDocTestDialogProxy::GenerateSourceFile(wxString& text, int)
{
    ++s_sourceWrites;
    text = wxT("// ") + GetPropertyString(wxT("Class")) + wxT(" implementation\n");
    return WriteGenerated(GetImplementationFilename(false), text);
}

bool wbDocTestDialogProxy::GenerateHeaderFile(wxString& text, int)
{
    text = wxT("// ") + GetPropertyString(wxT("Class")) + wxT(" header\n");
    if (s_failHeader)
        return false;
    return WriteGenerated(GetHeaderFilename(false), text);
}

void wbDocTestControlProxy::DefineProperties(wbProxy* parent)
{
    GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(wxT("ID_CONTROL"), wxT("Id name"))));
    GetProperties().AddProperty(new wbProperty(wxT("id"), wxVariant(10001L, wxT("Id value"))));
    GetProperties().AddProperty(new wbProperty(wxT("label"), wxVariant(wxT("Label"), wxT("Label"))));
    DefineLayoutProperties(parent);
    DefinePlatformProperty();
}

void DocumentTest::SetUp()
{
    m_manager = new pmProjectManager;
    m_manager->SetAppName(wxT("Formwrighter"));
    m_manager->SetProjectFileExtension(wxT("fwp"));
    wbRegisterDialogTemplates();
    wbSetModelServices(&m_services);
}

void DocumentTest::TearDown()
{
    fwtest::ScriptedAnswerer discard({}, wxNO);
    for (pmProject* project : pmProjectList(m_manager->GetProjects()))
        CloseProject(project);
    pmModule::CleanUpModules();
    delete m_manager;
    wbSetModelServices(nullptr);
}

pmProject* DocumentTest::MakeProject(const wxString& name)
{
    pmProject* project = m_manager->NewProject(m_dir.File(name), false);
    EXPECT_NE(project, nullptr);
    return project;
}

wbDialogDocument* DocumentTest::AddDialog(pmProject* project, const wxString& className)
{
    auto* document = new wbDialogDocument(className);
    document->SetProject(project);
    auto* element = new wbDocTestDialogProxy;
    element->InitialiseElement(nullptr);
    element->SetPropertyString(wxT("Class"), className);
    document->SetElement(element);
    document->InitialiseDocument();
    project->GetRootDocument()->AddChild(document);
    return document;
}

wbProxy* DocumentTest::AddElement(wbDialogDocument* parentDocument, const wxString& className)
{
    auto* element = dynamic_cast<wbProxy*>(wxCreateDynamicObject(className));
    EXPECT_NE(element, nullptr) << className;
    wbProxy* parent = parentDocument->GetElement();
    element->InitialiseElement(parent);
    parent->AddChild(element);
    wbDialogDocument* top = parentDocument->GetTopDialogDocument();
    wbDialogControlDocument* document = top->CreateElementDocument(element);
    parentDocument->AddChild(document);
    return element;
}

std::string DocumentTest::SaveBytes(pmProject* project)
{
    project->SetModified(true);
    EXPECT_TRUE(project->SaveWithRetry(project->GetFilename()));
    return fwtest::ReadBytes(project->GetFilename());
}

void DocumentTest::CloseProject(pmProject* project)
{
    project->SetModified(false);
    delete project;
}
