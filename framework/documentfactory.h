// The registered document templates and the making of new documents from
// them: under the selection, of a class, or from the system clipboard.
#pragma once

#include <vector>

class pmDocument;
class pmDocumentTemplate;
class pmProjectManager;
class wxClassInfo;
class wxString;
class wxWindow;

// Owned by the project manager (GetDocumentFactory()). Its operations do
// the work of the manager's operations of the same names; where one of them
// needs another operation of the manager, it asks the manager, so that an
// application's override is the one that runs.
class pmDocumentFactory
{
public:
    explicit pmDocumentFactory(pmProjectManager& manager);
    ~pmDocumentFactory();
    pmDocumentFactory(const pmDocumentFactory&) = delete;
    pmDocumentFactory& operator=(const pmDocumentFactory&) = delete;

    // Templates, in registration order; owned.
    void AddTemplate(pmDocumentTemplate* documentTemplate);
    pmDocumentTemplate* FindTemplateByClass(wxClassInfo* classInfo) const;
    pmDocumentTemplate* FindTemplateByTypeName(const wxString& typeName) const;
    pmDocumentTemplate* FindTemplateByExtension(const wxString& extension) const;
    pmDocumentTemplate* FindTemplateByDescription(const wxString& description) const;
    void DeleteTemplates();
    const std::vector<pmDocumentTemplate*>& GetTemplates() const { return m_templates; }

    // New documents.
    pmDocument* CreateNewDocument(const wxString& title, pmDocumentTemplate* documentTemplate,
                                  pmDocument* parent, wxWindow* clientArea, const wxString& extra);
    pmDocument* CreateNewDocumentOfClass(const wxString& title, wxClassInfo* documentClass,
                                         pmDocument* parent, const wxString& argument);
    pmDocument* ChooseNewDocumentKind(wxWindow* parent, const wxString& argument);
    pmDocument* NewDocument(pmDocumentTemplate* documentTemplate, wxWindow* clientArea,
                            const wxString& extra, bool askTitle);
    pmDocument* NewDocumentOfClass(wxClassInfo* documentClass, wxWindow* clientArea,
                                   const wxString& extra, bool askTitle);
    bool CanCreateDocument();
    pmDocument* GetNewDocumentParent();
    bool CanPasteNewDocument();
    pmDocument* PasteNewDocument(wxWindow* clientArea);

private:
    pmProjectManager& m_manager;
    std::vector<pmDocumentTemplate*> m_templates;
};
