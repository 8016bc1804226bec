/*
 * Makes documents and views from the run-time class information given to the constructor, so the
 * caller needs to know neither class. A missing class, or one that cannot be created dynamically,
 * gives null instead of an object. CreateDocument also hands over the type name and the manager,
 * through which the document later finds its template.
 */
#include "framework/doctemplate.h"

#include "framework/document.h"
#include "framework/frame.h"
#include "framework/projectmanager.h"
#include "framework/view.h"

#include <wx/window.h>

wxIMPLEMENT_CLASS(pmDocumentTemplate, wxObject);

pmDocumentTemplate::pmDocumentTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                       const wxString& description, const wxString& typeName,
                                       const wxString& defaultExtension, bool userCreatable)
    : m_documentClass(documentClass),
      m_viewClass(viewClass),
      m_typeName(typeName),
      m_defaultExtension(defaultExtension),
      m_userCreatable(userCreatable)
{
    // The description count starts at 1 to match this entry.
    m_descriptions[0] = description;
}

pmDocumentTemplate::~pmDocumentTemplate() = default;

pmDocument* pmDocumentTemplate::CreateDocumentForExtension(const wxString& extension)
{
    // Case does not matter but a dot does: "TXT" matches "txt", ".txt" does not.
    if (!m_documentClass || !m_documentClass->IsDynamic() ||
        extension.CmpNoCase(m_defaultExtension) != 0)
        return nullptr;
    return wxDynamicCast(m_documentClass->CreateObject(), pmDocument);
}

pmDocument* pmDocumentTemplate::CreateDocument()
{
    if (!m_documentClass || !m_documentClass->IsDynamic())
        return nullptr;
    pmDocument* document = wxDynamicCast(m_documentClass->CreateObject(), pmDocument);
    if (document)
    {
        // The document looks its template up by this name when it creates a view.
        document->SetTypeName(GetDocumentTypeName());
        // Until it joins a project, the new document works for the manager
        // this kind is registered with (its title follows the kind's flag).
        document->SetManagerOutsideProject(pmIsProjectManagerAlive(m_manager) ? m_manager : nullptr);
    }
    return document;
}

pmView* pmDocumentTemplate::CreateView()
{
    if (!m_viewClass || !m_viewClass->IsDynamic())
        return nullptr;
    return wxDynamicCast(m_viewClass->CreateObject(), pmView);
}

wxMenu* pmDocumentTemplate::CreateContextMenu(pmDocument* document)
{
    return document ? document->CreateContextMenu() : nullptr;
}

void pmDocumentTemplate::FocusDocumentView(pmDocument* parent, pmDocument* document)
{
    // Without an open view nothing happens; none is created here.
    if (document && document->GetView() && document->GetView()->GetViewWindow())
        document->GetView()->GetViewWindow()->SetFocus();
}

wxString pmDocumentTemplate::GetDescription(int index) const
{
    if (index < 0 || index >= m_descriptionCount)
        return wxString();
    return m_descriptions[index];
}

void pmDocumentTemplate::SetDescription(const wxString& text, int index)
{
    if (index < 0 || index >= MaxDescriptions)
        return;
    m_descriptions[index] = text;
    // Setting index 4 while the count is 1 raises it to 5; indices 1 to 3 then read as empty texts
    // until they are set.
    if (index >= m_descriptionCount)
        m_descriptionCount = index + 1;
}
