// The import and export module: the project's resources written to XRC,
// dialogs read from XRC files and resource scripts, and image files taken
// into the project, bound by the module itself.
#pragma once

#include "framework/module.h"

class pmDocument;
class pmProject;
class wxCommandEvent;
class wxString;
class wxUpdateUIEvent;

class wbImportExportModule : public pmModule
{
public:
    wbImportExportModule() = default;

    bool OnInit() override
    {
        BindImportExportCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }

    static wbImportExportModule* Find();

    // "Export XRC Resource As": writes the XRC of a document (an element's,
    // or the project's root document for the whole project) to the chosen
    // file; false when it was not written.
    bool ExportXRC(pmDocument* document, const wxString& filename);
    // The project's resources (the current project when none) written to
    // its XRC file ("xrc_filename", relative to the project's folder when
    // not absolute). With ask, or with no file name stored, the user
    // chooses the file first and the choice is stored. False when nothing
    // was written.
    bool ExportProjectXRC(pmProject* project, bool ask);
    // "Import Dialog from XRC": the dialogs the user chooses from an XRC
    // file go into the Windows folder of the current project.
    bool ImportXRC();
    // Im&port Dialog from RC...: the chosen scripts in order into the
    // Windows folder, read in the project's source encoding; a missing
    // file stops the run.
    bool ImportRC();
    void OnImportRC(wxCommandEvent& event);  // wbID_IMPORT_RC
    void OnExportXRC(wxCommandEvent& event);  // wbID_EXPORT_XRC, wbID_EXPORT_XRC_QUIETLY
    void OnImportXRC(wxCommandEvent& event);  // wbID_IMPORT_XRC

    // Lets the user choose image files and adds each to the current project
    // (copied or linked as "General/CopyImages" says), opening the last one.
    // False when nothing was chosen or there is no current project.
    bool ImportImages();
    // A file dropped on the project tree: an image is copied or linked as
    // the user answers; null for other files, Cancel, or no image kind.
    pmDocument* ImportDroppedFile(const wxString& path, pmProject* project);
    void OnImportImages(wxCommandEvent& event);                  // Import Images...
    void OnAddImageFiles(wxCommandEvent& event);                 // Add Image Files...
    void OnUpdateAddImageFiles(wxUpdateUIEvent& event);          // inside the Images folder
    void OnPasteNewImage(wxCommandEvent& event);                 // Paste New Image
    void OnUpdatePasteNewImage(wxUpdateUIEvent& event);
    void OnAddImage(wxCommandEvent& event);                      // Add Image

private:
    void BindImportExportCommands();

    wxDECLARE_DYNAMIC_CLASS(wbImportExportModule);
};
