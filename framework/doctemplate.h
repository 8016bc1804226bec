// Document templates: one per kind of document.
#pragma once

#include <wx/object.h>
#include <wx/string.h>

class wxMenu;
class wxWindow;
class pmDocument;
class pmView;

// Describes one kind of document: the classes that make its documents and
// views, the names shown to the user, the type name stored in the project
// file and the default extension of its files.
class pmProjectManager;

class pmDocumentTemplate : public wxObject
{
public:
    enum { MaxDescriptions = 50 };

    pmDocumentTemplate(wxClassInfo* documentClass = nullptr, wxClassInfo* viewClass = nullptr,
                       const wxString& description = wxEmptyString,
                       const wxString& typeName = wxEmptyString,
                       const wxString& defaultExtension = wxEmptyString,
                       bool userCreatable = false);
    // Releases the template's own texts; documents made from it live on.
    ~pmDocumentTemplate() override;

    virtual pmDocument* CreateDocumentFromClipboard() { return nullptr; }
    virtual bool CanCreateFromClipboard() { return false; }
    virtual pmDocument* CreateDocumentForExtension(const wxString& extension);
    virtual pmDocument* CreateDocument();
    virtual pmDocument* CreateDocumentUnder(pmDocument* parent) { return CreateDocument(); }
    virtual bool IsValidParent(pmDocument* parent, pmDocument* document, const wxString& title,
                               const wxString& extra, wxString& message) { return true; }
    virtual pmView* CreateView();
    virtual wxMenu* CreateContextMenu(pmDocument* document);
    virtual void FocusDocumentView(pmDocument* parent, pmDocument* document);
    virtual int GetDescriptionCount() const { return m_descriptionCount; }
    virtual wxString GetDescription(int index) const;
    virtual wxString GetDefaultExtension() const { return m_defaultExtension; }
    virtual wxString GetDocumentTypeName() const { return m_typeName; }
    virtual bool IsUserCreatable() const { return m_userCreatable; }
    virtual void SetFlag(bool flag) { m_flag = flag; }
    virtual bool GetFlag() const { return m_flag; }

    // Stores a description at an index from 0 to 49 and raises the count to
    // cover it; other indices are ignored.
    void SetDescription(const wxString& text, int index);

    wxClassInfo* GetDocumentClassInfo() const { return m_documentClass; }
    wxClassInfo* GetViewClassInfo() const { return m_viewClass; }

    // The manager the kind is registered with (set when it is added); the
    // documents it makes work for it until they join a project.
    void SetProjectManager(pmProjectManager* manager) { m_manager = manager; }

private:
    pmProjectManager* m_manager = nullptr;
    wxClassInfo* m_documentClass;
    wxClassInfo* m_viewClass;
    wxString m_typeName;
    int m_descriptionCount = 1;
    wxString m_descriptions[MaxDescriptions];
    wxString m_defaultExtension;
    bool m_userCreatable;
    bool m_flag = false;

    wxDECLARE_CLASS(pmDocumentTemplate);
};
