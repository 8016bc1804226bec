/*
 * Registers document templates and uses them to make documents, which it places in the project
 * tree. NewDocument turns the tree's selection into a parent and hands over to CreateNewDocument,
 * which makes, checks, titles, attaches and shows the document. PasteNewDocument takes a shorter
 * route of its own, trying the templates in turn until one can build a document from the system
 * clipboard. The lookups and the clipboard path share the template list, where registration order
 * settles ties. Failure is reported as null, so callers must test the result.
 */
#include "framework/fwutils.h"
#include "framework/documentfactory.h"

#include "base/ui/messages.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/newdocumentdialog.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/rootdocuments.h"

#include <wx/app.h>
#include <wx/frame.h>

#include <algorithm>

namespace
{
// Compares for the very class, so an object of a derived class does not match; IsKindOf would
// accept it. A null document never matches.
bool IsExactlyClass(const pmDocument* document, wxClassInfo* info)
{
    return document && document->GetClassInfo() == info;
}

// The first template, in registration order, that matches; null for none.
template <typename Matches>
pmDocumentTemplate* FindTemplate(const std::vector<pmDocumentTemplate*>& templates,
                                 Matches matches)
{
    auto found = std::find_if(templates.begin(), templates.end(), matches);
    return found == templates.end() ? nullptr : *found;
}
}  // namespace

pmDocumentFactory::pmDocumentFactory(pmProjectManager& manager) : m_manager(manager) {}

pmDocumentFactory::~pmDocumentFactory() = default;

// Takes over the template and gives it the manager. Duplicates are not looked for: of two
// templates with the same class or type name, the lookups find the one added first.
void pmDocumentFactory::AddTemplate(pmDocumentTemplate* documentTemplate)
{
    documentTemplate->SetProjectManager(&m_manager);
    m_templates.push_back(documentTemplate);
}

// The class must be the template's own: a template for a base class is not found for a class
// derived from it.
pmDocumentTemplate* pmDocumentFactory::FindTemplateByClass(wxClassInfo* classInfo) const
{
    return FindTemplate(m_templates, [classInfo](const pmDocumentTemplate* t) {
        return t->GetDocumentClassInfo() == classInfo;
    });
}

pmDocumentTemplate* pmDocumentFactory::FindTemplateByTypeName(const wxString& typeName) const
{
    return FindTemplate(m_templates, [&typeName](const pmDocumentTemplate* t) {
        return t->GetDocumentTypeName() == typeName;
    });
}

// The comparison is exact and case counts: a template registered with "txt" is found neither by
// "TXT" nor by ".txt".
pmDocumentTemplate* pmDocumentFactory::FindTemplateByExtension(const wxString& extension) const
{
    return FindTemplate(m_templates, [&extension](const pmDocumentTemplate* t) {
        return t->GetDefaultExtension() == extension;
    });
}

pmDocumentTemplate* pmDocumentFactory::FindTemplateByDescription(const wxString& description) const
{
    return FindTemplate(m_templates, [&description](const pmDocumentTemplate* t) {
        return t->GetDescription(0) == description;
    });
}

// The list holds raw pointers, so the templates are freed by this call and not by the vector.
// Clearing it afterwards keeps later lookups from reaching deleted templates; pointers that
// callers got from the Find methods are dead from here on.
void pmDocumentFactory::DeleteTemplates()
{
    for (pmDocumentTemplate* t : m_templates)
        delete t;
    m_templates.clear();
}

// Returns the new document, already a child of the parent, or null when a step refuses. The
// template's check gets the document itself, so it has to be made before the parent is known to be
// acceptable.
pmDocument* pmDocumentFactory::CreateNewDocument(const wxString& title,
                                                 pmDocumentTemplate* documentTemplate,
                                                 pmDocument* parent, wxWindow* clientArea,
                                                 const wxString& extra)
{
    if (!documentTemplate || !parent)
        return nullptr;
    pmDocument* document = documentTemplate->CreateDocumentUnder(parent);
    wxString message;
    if (!documentTemplate->IsValidParent(parent, document, title, extra, message))
    {
        // The text shown is the one IsValidParent put into message, so the template words its own
        // refusal.
        AskUser(message, _("Document Creation Problem"), wxOK | wxICON_INFORMATION,
                pmAppTopWindow());
        delete document;
        return nullptr;
    }
    if (!document)
        return nullptr;
    if (document->GetTitle() != title)
        document->SetTitle(title);
    // The project is set before OnNewDocument, so that the document can reach it while it sets
    // itself up.
    document->SetProject(parent->GetProject());
    // AddChild comes after this test: a document that refuses to start is deleted without having
    // been added to the parent here.
    if (!document->OnNewDocument())
    {
        delete document;
        return nullptr;
    }
    parent->AddChild(document, nullptr);
    // Without a client area the document still joins its parent, but gets neither a tree item nor
    // a view from this method.
    if (clientArea)
    {
        m_manager.AddDocumentToTree(document, parent);
        m_manager.ShowDocument(document, clientArea, true);
    }
    documentTemplate->FocusDocumentView(parent, document);
    if (parent->GetProject())
        parent->GetProject()->SetModified(true);
    return document;
}

// An unknown class gives a null template, which CreateNewDocument answers with null. With no
// current frame the client area is null, and the document is made without being shown.
pmDocument* pmDocumentFactory::CreateNewDocumentOfClass(const wxString& title,
                                                        wxClassInfo* documentClass,
                                                        pmDocument* parent,
                                                        const wxString& argument)
{
    wxFrame* frame = m_manager.GetCurrentFrame();
    return m_manager.CreateNewDocument(title, m_manager.FindTemplateByClass(documentClass), parent,
                                       frame ? m_manager.GetClientArea(frame) : nullptr, argument);
}

// The dialog both asks for the kind and makes the document; anything but OK leaves with null
// before a document is made.
pmDocument* pmDocumentFactory::ChooseNewDocumentKind(wxWindow* parent, const wxString& argument)
{
    pmNewDocumentDialog dialog(parent, &m_manager);
    if (dialog.ShowModal() != wxID_OK)
        return nullptr;
    return dialog.CreateDocument(argument);
}

pmDocument* pmDocumentFactory::NewDocument(pmDocumentTemplate* documentTemplate,
                                           wxWindow* clientArea, const wxString& extra,
                                           bool askTitle)
{
    if (!m_manager.CanCreateDocument())
        return nullptr;
    wxString title = _("Untitled");
    pmDocument* selection = m_manager.GetSelectedObject(2);
    if (!selection)
        return nullptr;
    if (askTitle)
    {
        wxString answer =
            AskUserForText(_("Please enter a title for this document."), _("New document"), title);
        // An empty answer does not stop the creation: the document is then called "Untitled".
        if (!answer.empty() && answer != title)
            title = answer;
    }
    // A selection that can't hold children passes the new document on to its own parent. With a
    // leaf selected inside a folder, the folder becomes the parent and the new document a sibling
    // of the leaf. A project root is taken as it is, without asking CanHaveChildren.
    pmDocument* parent = selection;
    if (!IsExactlyClass(selection, wxCLASSINFO(pmProjectRootNode)) && !selection->CanHaveChildren())
        parent = selection->GetParent();
    return m_manager.CreateNewDocument(title, documentTemplate, parent, clientArea, extra);
}

pmDocument* pmDocumentFactory::NewDocumentOfClass(wxClassInfo* documentClass,
                                                  wxWindow* clientArea, const wxString& extra,
                                                  bool askTitle)
{
    pmDocumentTemplate* documentTemplate = m_manager.FindTemplateByClass(documentClass);
    return documentTemplate ? m_manager.NewDocument(documentTemplate, clientArea, extra, askTitle)
                            : nullptr;
}

// Because the class is compared exactly, only a plain pmRootDocument is refused here; a project
// root still allows a new document.
bool pmDocumentFactory::CanCreateDocument()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    return !m_manager.GetOpenProjects().GetProjects().empty() && selection &&
           !IsExactlyClass(selection, wxCLASSINFO(pmRootDocument));
}

pmDocument* pmDocumentFactory::GetNewDocumentParent()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    if (m_manager.GetOpenProjects().GetProjects().empty() || !selection)
        return nullptr;
    if (selection->CanHaveChildren() || IsExactlyClass(selection, wxCLASSINFO(pmProjectRootNode)))
        return selection;
    // Reached by a selection that can't have children: an ordinary document offers its parent,
    // while a plain root has none to offer and gives null.
    if (!IsExactlyClass(selection, wxCLASSINFO(pmRootDocument)))
        return selection->GetParent();
    return nullptr;
}

// Asks more than CanCreateDocument does: the selection must belong to a project, and at least one
// template must accept what the clipboard holds now.
bool pmDocumentFactory::CanPasteNewDocument()
{
    pmDocument* selection = m_manager.GetSelectedObject(2);
    if (m_manager.GetOpenProjects().GetProjects().empty() || !selection ||
        !selection->GetProject())
        return false;
    for (pmDocumentTemplate* t : m_templates)
        if (t->CanCreateFromClipboard())
            return true;
    return false;
}

pmDocument* pmDocumentFactory::PasteNewDocument(wxWindow* clientArea)
{
    pmDocument* parent = m_manager.GetNewDocumentParent();
    if (!parent)
    {
        AskUser(
            _("Please select a document that will be the parent or sibling of the new document."),
            m_manager.GetAppName(), wxOK | wxCENTRE);
        return nullptr;
    }
    for (pmDocumentTemplate* t : m_templates)
    {
        if (!t->CanCreateFromClipboard())
            continue;
        pmDocument* document = t->CreateDocumentFromClipboard();
        // A template may accept the clipboard and still produce nothing; the next one is then
        // tried. The first that delivers a document ends the loop, so registration order decides
        // between several that could.
        if (!document)
            continue;
        parent->AddChild(document, nullptr);
        document->SetProject(parent->GetProject());
        document->OnNewDocument();
        m_manager.AddDocumentToTree(document, parent);
        m_manager.ShowDocument(document, clientArea, true);
        if (parent->GetProject())
            parent->GetProject()->SetModified(true);
        // Saved last, when the document has its parent, project and view.
        document->Save();
        return document;
    }
    return nullptr;
}
