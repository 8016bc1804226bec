// The document command module: new, deleted and refreshed documents, notes
// and folders, the selected element described, and the design views'
// commands (document properties, sizers shown, the platform box, sorting),
// bound by the module itself.
#pragma once

#include "framework/module.h"

class wxCommandEvent;
class wxUpdateUIEvent;

class wbDocumentCommandModule : public pmModule
{
public:
    wbDocumentCommandModule() = default;

    bool OnInit() override
    {
        BindDocumentCommands();
        BindViewCommands();
        return true;
    }
    bool OnPostInit() override { return true; }
    bool OnExit() override { return true; }

    static wbDocumentCommandModule* Find();

    void OnNewDocument(wxCommandEvent& event);                   // New (pmID_NEW_DOCUMENT)
    // Delete (pmID_DELETE_DOCUMENT) of an element inside a design; other
    // documents are left to the framework's delete.
    void OnDeleteDocument(wxCommandEvent& event);
    void OnUpdateDeleteDocument(wxUpdateUIEvent& event);
    void OnAddTextDocument(wxCommandEvent& event);  // wbID_ADD_TEXT_DOCUMENT
    void OnAddFolder(wxCommandEvent& event);  // wbID_ADD_FOLDER
    // Refresh (wbID_REFRESH_WINDOW): the selected design's view is made
    // again, with the selected element selected again.
    void OnRefreshWindow(wxCommandEvent& event);
    void OnUpdateRefreshWindow(wxUpdateUIEvent& event);
    // "Describe the selected item." (wbID_DESCRIBE_ELEMENT): the property
    // editor's description pane describes the selected element while it is
    // on.
    void OnDescribeElement(wxCommandEvent& event);
    void OnUpdateDescribeElement(wxUpdateUIEvent& event);

    // --- the design views' commands -------------------------------------------
    void OnDocumentProperties(wxCommandEvent& event);            // Document Properties
    void OnUpdateDocumentProperties(wxUpdateUIEvent& event);
    void OnToggleShowSizers(wxCommandEvent& event);              // General/ShowSizers
    void OnUpdateToggleShowSizers(wxUpdateUIEvent& event);
    void OnUpdatePlatformCombo(wxUpdateUIEvent& event);          // an element selected
    // The platform box's choice becomes the selected project's platform
    // filter; the selected element's design surface is built again for it.
    void OnPlatformSelected(wxCommandEvent& event);
    void OnSortChildren(wxCommandEvent& event);                  // Sort Children
    void OnUpdateSortChildren(wxUpdateUIEvent& event);

private:
    void BindDocumentCommands();
    void BindViewCommands();

    wxDECLARE_DYNAMIC_CLASS(wbDocumentCommandModule);
};
