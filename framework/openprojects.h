// The open projects under the global root, their life (new, open, save,
// close) and the project tree that shows them.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>
#include <wx/treebase.h>

#include <map>
#include <vector>

class pmDocument;
class pmProject;
class pmProjectManager;
class pmRootDocument;
class wxIcon;
class wxImageList;
class wxTreeCtrl;

typedef std::vector<pmProject*> pmProjectList;

// Owned by the project manager (GetOpenProjects()). Its operations do the
// work of the manager's operations of the same names; where one of them
// needs another operation of the manager, it asks the manager, so that an
// application's override is the one that runs.
class pmOpenProjects
{
public:
    explicit pmOpenProjects(pmProjectManager& manager);
    ~pmOpenProjects();
    pmOpenProjects(const pmOpenProjects&) = delete;
    pmOpenProjects& operator=(const pmOpenProjects&) = delete;

    // Made by the manager's CreateRootDocument once the manager is whole.
    void CreateGlobalRoot();
    // Takes the open projects off the global root and deletes it with
    // whatever documents are still under it.
    void DestroyGlobalRoot();
    pmRootDocument* GetGlobalRoot() const { return m_globalRoot; }
    const pmProjectList& GetProjects() const { return m_projects; }

    pmDocument* GetSelectedObject(int kind);
    pmProject* GetCurrentProject();
    bool IsProjectOpen(const wxString& filename) const;
    void AttachProjectRoot(pmProject* project);
    bool DetachProject(pmProject* project);
    bool HasProject(const pmProject* project) const;
    void RememberOpenProjects();
    bool ReopenProjects();
    const wxArrayString& GetRememberedProjects() const { return m_rememberedProjects; }
    bool OpenLastProject();
    void DestroyAllDocuments();
    pmProject* NewProject(const wxString& filename, bool closeOthers);
    bool ChooseAndCreateProject();
    pmProject* OpenProject(const wxString& filename, bool closeOthers);
    pmProject* ChooseAndOpenProject(bool closeOthers);
    bool SaveAllProjects(bool withoutQuestions);
    bool SaveCurrentProjectAs();
    bool CloseCurrentProject();
    bool CloseAllProjects();
    int ReportDocumentSaveFailure(pmDocument* document, const wxString& filename);
    int ReportProjectSaveFailure(const wxString& filename);
    wxString MakeNewProjectName();

    // The format new projects are written in: pmPROJECT_FORMAT_XML or
    // pmPROJECT_FORMAT_RECORDS.
    int GetPreferredFileFormat() const { return m_preferredFileFormat; }
    void SetPreferredFileFormat(int format) { m_preferredFileFormat = format; }
    bool GetSeparateDataFolder() const { return m_separateDataFolder; }
    // Projects opened only to be read (batch runs): nothing saves them, so a
    // read-only project file opens without a question.
    bool GetOpenProjectsForReading() const { return m_openProjectsForReading; }
    void SetOpenProjectsForReading(bool reading) { m_openProjectsForReading = reading; }

    // The project tree: set by the workspace pane when it makes the tree.
    wxTreeCtrl* GetProjectTree() const { return m_projectTree; }
    void SetProjectTree(wxTreeCtrl* tree) { m_projectTree = tree; }
    bool AddDocumentToTree(pmDocument* document, pmDocument* parent);
    bool AddTreeItems(pmDocument* document, const wxTreeItemId& parentItem,
                      const wxTreeItemId& previous);
    wxTreeItemId AddTreeItem(pmDocument* document, const wxTreeItemId& parentItem,
                             const wxTreeItemId& previous);
    void ExpandTreeItems(const wxTreeItemId& item, int depth);
    void RebuildTree();
    void UpdateTreeItemIcon(pmDocument* document);
    // The tree's images, found by icon name.
    wxImageList* GetTreeImageList() const { return m_treeImages; }
    void AddIcon(const wxString& name, const wxIcon& icon);
    int FindIcon(const wxString& name) const;

private:
    pmProjectManager& m_manager;
    pmRootDocument* m_globalRoot = nullptr;
    int m_nextProjectNumber = 1;
    pmProjectList m_projects;
    wxImageList* m_treeImages = nullptr;
    std::map<wxString, int> m_icons;
    wxTreeCtrl* m_projectTree = nullptr;
    wxArrayString m_rememberedProjects;
    int m_preferredFileFormat = 2;
    bool m_separateDataFolder = false;
    bool m_openProjectsForReading = false;
};
