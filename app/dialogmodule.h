// The design module: the designer's settings and its data in every project.
#pragma once

#include "app/appsettings.h"
#include "model/designdata.h"
#include "framework/module.h"

class pmProject;
class pmDocument;

class wbDialogModule : public pmModule
{
public:
    wbDialogModule() = default;

    bool OnInit() override { return true; }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }
    bool LoadSettings(wxConfigBase& config) override;
    bool SaveSettings(wxConfigBase& config) override;
    bool AddTools(wxToolBar* toolBar, int frameKind) override { return true; }
    bool WriteProjectData(pmProject* project, pmVariantArray& values) override;
    bool ReadProjectData(pmProject* project, const wxVariant& value) override;
    bool CreateProjectData(pmProject* project) override;
    bool OnProjectClosed(pmProject* project) override { return true; }
    // A new project gets its standard folders; a loaded one has them found
    // (and a missing "Sources" made).
    bool OnProjectCreated(pmProject* project, const wxString& filename) override;
    bool CreateDefaultDocuments(pmProject* project, const wxString& filename) override;

    wbEditorWindowSettings& GetWindowSettings() { return m_windowSettings; }
    void SetSmallDisplay(bool small) { m_smallDisplay = small; }

    static wbDialogModule* Find();

    // "Export XRC Resource As": writes the XRC of a document (an element's,
    // or the project's root document for the whole project) to the chosen
    // file; false when it was not written.
    bool ExportXRC(pmDocument* document, const wxString& filename);

private:
    wbEditorWindowSettings m_windowSettings;
    bool m_smallDisplay = false;

    wxDECLARE_DYNAMIC_CLASS(wbDialogModule);
};

// The designer's data of the project, or null when it has none.
wbDialogModuleClientData* FindDialogModuleClientData(pmProject* project);
// As FindDialogModuleClientData; with no project, that of the document
// selected in the project tree.
wbDialogModuleClientData* GetDialogModuleClientData(pmProject* project = nullptr);

struct wbTextFileSettings;
// The line ends and indentation of generated files that the project (the
// current one when none is given) asks for; false without such a project.
bool wbGetProjectTextFileSettings(pmProject* project, wbTextFileSettings& settings);
