// Modules: the plug-ins of the application.
#pragma once

#include <wx/event.h>
#include <wx/string.h>
#include <vector>

class wxConfigBase;
class wxMenuBar;
class wxToolBar;
class wxVariant;
class wxWindow;
class pmProject;
class pmProjectManager;
class pmVariantArray;

typedef std::vector<class pmModule*> pmModuleList;

// A module is created by the framework at start-up (every class derived
// from pmModule with a default constructor), kept in one list ordered by
// priority, highest first, and consulted at fixed points of the life of the
// application and of each project.
class pmModule : public wxEvtHandler
{
public:
    pmModule() = default;

    virtual bool OnInit() = 0;
    virtual bool OnPostInit() = 0;
    virtual bool OnExit() = 0;
    virtual bool AddSettingsPages(wxWindow* dialog, wxWindow* parent) { return true; }
    virtual bool LoadSettings(wxConfigBase& config) { return true; }
    virtual bool SaveSettings(wxConfigBase& config) { return true; }
    virtual bool AddMenus(wxMenuBar* menuBar, int frameKind) { return true; }
    virtual bool AddTools(wxToolBar* toolBar, int frameKind) { return true; }
    virtual bool WriteProjectData(pmProject* project, pmVariantArray& values) { return true; }
    virtual bool ReadProjectData(pmProject* project, const wxVariant& value) { return false; }
    virtual bool CreateProjectData(pmProject* project) { return true; }
    virtual bool OnProjectCreated(pmProject* project, const wxString& filename) { return true; }
    virtual bool AfterProjectCreated(pmProject* project, const wxString& filename) { return true; }
    virtual bool BeforeProjectLoad(pmProject* project, const wxString& filename) { return true; }
    virtual bool AfterProjectLoad(pmProject* project, const wxString& filename) { return true; }
    virtual bool CreateDefaultDocuments(pmProject* project, const wxString& filename) { return true; }
    virtual bool BeforeProjectSave(pmProject* project, const wxString& filename) { return true; }
    virtual bool AfterProjectSave(pmProject* project, const wxString& filename) { return true; }
    virtual bool OnProjectClosing(pmProject* project) { return true; }
    virtual bool OnProjectClosed(pmProject* project) { return true; }
    // The close was refused after the closing hooks ran (a module, or the
    // user asked to save, said no): the project stays open.
    virtual void OnProjectCloseCancelled(pmProject* project) {}
    virtual bool OnProjectDestroyed(pmProject* project) { return true; }
    virtual bool OnMainFrameClosing() { return true; }
    virtual bool OnSearch(const wxString& text, int flags, pmProjectManager* manager) { return false; }
    // A search result chosen by the user; true when the module took it.
    virtual bool OnActivateItem(class pmSearchData* record) { return false; }
    virtual bool OnWriteToReadOnlyFile(pmProject* project, const wxString& filename) { return false; }
    // Whether the module's part of the project writes or names the file
    // (a name in the project's data folder): such a file is no orphan.
    virtual bool UsesProjectFile(pmProject* project, const wxString& name) { return false; }

    int GetPriority() const { return m_priority; }
    void SetPriority(int priority) { m_priority = priority; }

    // The module list.
    static void RegisterModules();
    static void RegisterModule(pmModule* module);
    static bool UnregisterModule(pmModule* module);
    static bool InitializeModules();
    static void CleanUpModules();
    static pmModule* FindModuleByClass(wxClassInfo* classInfo);
    static const pmModuleList& GetModules();
    // Offers a read-only file that is about to be written to each module in
    // turn; true as soon as one handled it.
    static bool HandleWriteToReadOnlyFile(const wxString& filename, pmProject* project);

private:
    int m_priority = 50;

    wxDECLARE_ABSTRACT_CLASS(pmModule);
};
