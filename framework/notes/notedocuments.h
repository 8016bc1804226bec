// The note documents of a project: HTML information pages, text notes and
// shortcuts. A note whose content lives in a file of its own (in the
// project's data folder) holds that content only while it is loaded; a
// save writes the file and lets the content go.
#pragma once

#include "framework/document.h"

#include <functional>
#include <string>

class pmVariantArray;

// The steps a note file goes through when written: read-only check, a
// temporary file beside the target with the retry question, and the
// replacement. False when the file was not written.
bool pmWriteNoteFile(const wxString& path, const std::string& bytes, bool logFailure,
                     const wxString& title);

// Steps the file-backed notes share. A new note gets the file
// "doc-NNNN.<extension>" in the project's data folder, recorded as a new
// file of the project (false without a project).
bool pmPrepareNewNoteFile(pmDocument& note, const wxString& extension);
// Saves a loaded note that has a file: takes the open view's content, then
// writes through the kind's writer, asking the project manager what to do
// after each failure (false when the user cancelled). Once written, the
// content leaves memory; when the user chose to go on without the file, it
// stays, still modified.
bool pmSaveNote(pmDocument& note, const std::function<bool(const wxString&)>& write,
                wxString& content);
// A note that owns its file gives it to the project's list of files deleted
// at the next save.
bool pmDeleteNoteFile(pmDocument& note);
// Whether the manager of the document being copied is moving documents
// inside the tree: the copy then takes over the original's file.
bool pmIsMovingDocuments(const pmDocument& original);
// A note's text as its file holds it: UTF-8 without a byte-order mark.
std::string pmNoteFileBytes(const wxString& text);
// Reads a plain-text note file (UTF-8, else quietly through the fallback
// list) into the content; a note without a file keeps what it holds, a
// missing file reads as empty. False when the file could not be read.
bool pmLoadPlainNote(pmDocument& note, wxString& content);
// Searches a note's content, loading it first, and lets it go again when
// nothing needs it.
int pmFindInNote(pmDocument& note, wxString& content, const wxString& pattern, int flags);
// Whether a note's content may leave memory after a search or an export:
// not while a view shows it, and not when there is no file to bring it back.
bool pmCanReleaseNote(const pmDocument& note);
// Lets a note's content go when nothing needs it.
void pmReleaseNote(pmDocument& note, wxString& content);
// The position of the pattern in a note's text, or -1; pmSEARCH_IGNORE_CASE
// in the flags ignores case (the other search bits do not matter here).
int pmFindInNoteText(const wxString& text, const wxString& pattern, int flags);

// Text for a place in an HTML page, in an element or in a quoted
// attribute: "&", "<", ">" and '"' become entities.
wxString pmEscapeHTML(const wxString& text);

// The view class of each kind of this file and of the folders, by which the
// application's templates make their views; null for another class.
wxClassInfo* pmGetNoteViewClass(const wxClassInfo* documentClass);

// A page of HTML shown read-only; it can hold child documents like a
// folder. Its file is a stream of named values ("doc-NNNN.htn").
class pmHTMLDocument : public pmDocument
{
public:
    explicit pmHTMLDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    int FindText(const wxString& text, int start, int flags) override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    bool CanHaveChildren() const override { return true; }
    wxString GetDefaultIconName() const override;
    virtual bool WriteFile(const wxString& path);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    const wxString& GetBaseFolder() const { return m_baseFolder; }
    void SetBaseFolder(const wxString& folder) { m_baseFolder = folder; }

    static const wxString sm_typeName;   // "html-document"

protected:
    void CopyPage(const pmHTMLDocument& source);

private:
    wxString m_text;
    wxString m_baseFolder;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLDocument);
};

// An HTML page held in memory only: the standard folders of a design
// project, whose pages the designer builds each time.
class pmHTMLDocumentNonPersistent : public pmHTMLDocument
{
public:
    explicit pmHTMLDocumentNonPersistent(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    pmDocument* Clone() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(pmHTMLDocumentNonPersistent);
};

// Font attributes that text notes and text folders keep in the project file.
struct pmNoteFont
{
    wxString m_faceName = wxT("Arial");
    long m_pointSize = 10;
    long m_family = 74;   // the toolkit's Swiss family

    void Write(pmVariantArray& values) const;
    bool Read(const wxVariant& value);
};

// Plain text that the user types, in a UTF-8 file of its own
// ("doc-NNNN.txt").
class pmTextNoteDocument : public pmDocument
{
public:
    explicit pmTextNoteDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    int FindText(const wxString& text, int start, int flags) override;
    int GetPasteOptions(pmDocument* toPaste) const override { return 0; }
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    wxString GetDefaultIconName() const override;
    virtual bool WriteFile(const wxString& path);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    pmNoteFont& GetFont() { return m_font; }
    long GetInsertionPoint() const { return m_insertionPoint; }
    void SetInsertionPoint(long position) { m_insertionPoint = position; }

    static const wxString sm_typeName;   // "text-document"

private:
    wxString m_text;
    pmNoteFont m_font;
    long m_insertionPoint = 0;

    wxDECLARE_DYNAMIC_CLASS(pmTextNoteDocument);
};

// A link to a program, document or folder outside the project, with a
// description. The target is the document's file name: relative to the
// data folder where it could be put so, else absolute. It owns no file.
class pmShortcutDocument : public pmDocument
{
public:
    explicit pmShortcutDocument(const wxString& title = wxEmptyString,
                                const wxString& description = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override { return true; }
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    int FindText(const wxString& text, int start, int flags) override;
    int GetPasteOptions(pmDocument* toPaste) const override { return 0; }
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    wxString GetDefaultIconName() const override;
    virtual bool SetTarget(const wxString& path);

    const wxString& GetDescription() const { return m_description; }
    void SetDescription(const wxString& description) { m_description = description; }
    // The target as a full path: a name without a folder or a leading
    // slash lies in the project's data folder.
    wxString GetTargetPath() const { return GetTargetPath(GetFilename()); }
    // The same for a target text (the one being edited, say).
    wxString GetTargetPath(const wxString& target) const;
    // Opens the target with its associated program; the target is handed
    // over as one path, never as a command line.
    bool Launch() { return Launch(GetFilename()); }
    bool Launch(const wxString& target);
    // A chosen file as the shortcut stores it: relative to the data folder
    // where possible, with forward slashes.
    wxString MakeStoredTarget(const wxString& chosenPath) const;

    static const wxString sm_typeName;   // "shortcut-document"

private:
    wxString m_description;

    wxDECLARE_DYNAMIC_CLASS(pmShortcutDocument);
};
