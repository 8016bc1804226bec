// Plain text files as documents of a project: sources, headers, makefiles,
// resource scripts, each shown in a code editor.
#pragma once

#include <wx/datetime.h>
#include <wx/variant.h>

#include <vector>

#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/view.h"

class pmProject;
class wbSourceEditorCodeWindow;
class wxStyledTextEvent;

// What source documents need of the designer: the project's encoding of
// source files, marking its build configurations for writing again, and
// telling the other open editors that a file was written. The application
// registers its own; until then the answers are those of a project without
// designer data.
class wbSourceEditorServices
{
public:
    virtual ~wbSourceEditorServices() = default;
    virtual wxString GetSourceEncoding(pmProject* project) { return wxString(); }
    // Marks every configuration of the project dirty and the project
    // modified.
    virtual void SetConfigurationsDirty(pmProject* project);
    virtual void NotifyFileSaved(pmDocument* origin) {}
};

wbSourceEditorServices& wbGetSourceEditorServices();
// Not owned; null goes back to the defaults. Returns the previous one.
wbSourceEditorServices* wbSetSourceEditorServices(wbSourceEditorServices* services);

// The document of one text file. It refers to the file by name and never
// owns it: deleting the document leaves the file on disk.
class wbSourceEditorDocument : public pmDocument
{
public:
    explicit wbSourceEditorDocument(const wxString& title = wxEmptyString);

    static const wxChar* const sm_typeName;   // "source-editor-document"

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override { return true; }
    bool DestroyDocument(int flags) override;
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    int FindText(const wxString& text, int start, int flags) override;
    bool Cut() override;
    bool Delete() override;
    bool PasteAt(pmDocument* newParent, pmDocument* sibling) override;
    pmView* CreateView() override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    wxString GetDefaultIconName() const override { return wxT("text.gif"); }

    // Binds the document to a file (relative names are in the project's
    // data folder) and creates it, empty, when it is missing; then loads it.
    bool AttachFile(const wxString& path);
    // True when the file changed on disk since last read or written and is
    // to be read into the editor: unasked when the document has no unsaved
    // edits, else as the user answers.
    bool CheckExternalModification();
    // After another editor wrote files: reloads the open editor when its
    // file changed on disk; true when it did.
    bool ReloadIfChangedOnDisk();

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    const wxString& GetLanguage() const { return m_language; }
    void SetLanguage(const wxString& language) { m_language = language; }
    int GetFirstVisibleLine() const { return m_firstVisibleLine; }
    int GetCaretPosition() const { return m_caretPosition; }
    void SetEditorPlace(int firstVisibleLine, int caretPosition)
    {
        m_firstVisibleLine = firstVisibleLine;
        m_caretPosition = caretPosition;
    }
    const wxDateTime& GetFileTime() const { return m_fileTime; }
    // Takes the file's modification time, when it can be read.
    void RecordFileTime();
    // The project's encoding of source files.
    wxString GetSourceEncoding() const;
    void SetHeldEncoding(const wxString& encoding) { m_heldEncoding = encoding; }

private:
    void MarkConfigurationsDirty(pmProject* project);

    int m_firstVisibleLine = 0;
    int m_caretPosition = 0;
    wxString m_text;
    wxDateTime m_fileTime;
    wxString m_language;
    wxString m_heldEncoding;
    // Values of the project file this version does not know, written back
    // as they were read.
    std::vector<wxVariant> m_otherValues;

    wxDECLARE_DYNAMIC_CLASS(wbSourceEditorDocument);
};

// Shows a source document in a code window inside the view's container.
class wbSourceEditorView : public pmView
{
public:
    wbSourceEditorView() : pmView(wxT("Dialog")) {}

    bool Activate() override;
    bool Close(bool hide) override;
    bool TransferToDocument(pmDocument* document) override;
    bool TransferFromDocument(pmDocument* document) override;
    bool CreateWindows(wxWindow* parent) override;
    bool DestroyWindows(wxWindow* parent) override;
    void SetFocus() override;
    bool CanImport() override { return true; }
    bool Import(wxWindow* parent) override { return false; }
    bool ShowProperties(wxWindow* parent) override;
    bool HasProperties() override { return true; }

    // Fills the editor from the document's file.
    bool ReloadFromFile(pmDocument* document);
    wbSourceEditorCodeWindow* GetCodeWindow() const { return m_codeWindow; }

private:
    // The language for the editor: the one chosen for the document, else
    // the one its file name gives.
    wxString ChooseLanguage(wbSourceEditorDocument* document) const;
    void ShowDocumentPlace(wbSourceEditorDocument* document);

    void OnUndo(wxCommandEvent& event);
    void OnRedo(wxCommandEvent& event);
    void OnUpdateUndo(wxUpdateUIEvent& event);
    void OnUpdateRedo(wxUpdateUIEvent& event);
    void OnEditorModified(wxStyledTextEvent& event) {}

    wbSourceEditorCodeWindow* m_codeWindow = nullptr;

    wxDECLARE_DYNAMIC_CLASS(wbSourceEditorView);
    wxDECLARE_EVENT_TABLE();
};

class wbSourceEditorTemplate : public pmDocumentTemplate
{
public:
    wbSourceEditorTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                           const wxString& description, const wxString& typeName,
                           const wxString& extension, bool userCreatable = true)
        : pmDocumentTemplate(documentClass, viewClass, description, typeName, extension,
                             userCreatable)
    {
    }

    pmDocument* CreateDocumentFromClipboard() override { return nullptr; }
    bool CanCreateFromClipboard() override { return false; }
};
