// The model's services answered by the element documents: which element a
// document holds, its dialog units, identifier settings, handler entries and
// pending code changes, and the undo history that records property changes.
// The application registers it (wbSetModelServices) or derives its own from
// it to add the editor's and the project's answers.
#pragma once

#include "framework/frameworkservices.h"
#include "model/modelservices.h"

class wbDocumentModelServices : public wbModelServices
{
public:
    wbProxy* GetDocumentElement(pmDocument* document) override;
    void SetDocumentElement(pmDocument* document, wbProxy* element) override;
    bool DocumentUsesDialogUnits(pmDocument* document) override;
    void SetDocumentUsesDialogUnits(pmDocument* document, bool on) override;
    int GetDocumentWorkingMode(pmDocument* document) override;
    bool IsDocumentLocked(pmDocument* document) override;
    wxString GetDocumentTitle(pmDocument* document) override;
    void SetDocumentTitle(pmDocument* document, const wxString& title, bool onlyIfChanged) override;
    // The document's project-tree item shows its icon and title again.
    void UpdateDocumentTreeIcon(pmDocument* document) override;
    void MarkDocumentModified(pmDocument* document) override;
    bool SubmitPropertyChange(wbProxy* element, const wbProperties& properties,
                              const wxString& commandName) override;
    bool GetDocumentIdSettings(pmDocument* document, wbDocumentIdSettings& settings) override;
    bool GetHandlerRecords(pmDocument* document, wxArrayString& records) override;
    void SetHandlerRecords(pmDocument* document, const wxArrayString& records) override;
    std::vector<wbCodeChange*>* GetPendingCodeChanges(pmDocument* document) override;
    // The generation settings of the project the element's document
    // belongs to, from the designer data the project holds.
    bool GetProjectSettings(const wbProxy* element, wbProjectDesignSettings& settings) override;
};

// The utility library's services as the framework answers them, with the
// line ends and indentation of the project's designer data for the text
// files written for a project (the current one when none is given). The
// application derives its own from this one.
class wbDocumentLibraryServices : public pmLibraryServices
{
public:
    using pmLibraryServices::pmLibraryServices;

    bool GetTextFileSettings(const pmProject* project, wbTextFileSettings& settings) const override;
};
