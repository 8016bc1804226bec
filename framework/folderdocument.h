// Folders of the project tree.
#pragma once

#include "framework/document.h"
#include "framework/notes/notedocuments.h"

class pmHTMLFolderTemplate;

// A document whose only content is its title and its children.
class pmFolderDocument : public pmDocument
{
public:
    explicit pmFolderDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    pmDocument* Clone() const override;
    bool WriteHTMLTitle(wxTextOutputStream& stream) override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    bool CanHaveChildren() const override { return true; }
    wxString GetDefaultIconName() const override;

    static const wxString sm_typeName;   // "folder-document"

private:
    wxDECLARE_DYNAMIC_CLASS(pmFolderDocument);
};

// A folder whose page lists its children as HTML. Its base folder, when it
// names an existing folder, is where the page's relative links and images
// are looked up.
class pmHTMLFolderDocument : public pmFolderDocument
{
public:
    explicit pmHTMLFolderDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    // A folder has no file of its own: saving and loading only switch the
    // flags (and take the open view's state back).
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    int FindText(const wxString& text, int start, int flags) override { return -1; }

    // The folder's page: the template's page with its placeholders filled,
    // else a heading and the list of children. Titles are escaped.
    virtual wxString GenerateFolderPage(bool withPreviews);
    virtual wxString GetHeadingHTML();
    // One link per child ("$0", "$1", ...), then, when asked and the user
    // wants them, a table of the children's previews.
    virtual wxString GetChildrenHTML(bool withPreviews);

    // The registered template of this folder's class when it is an HTML
    // folder template, else null.
    pmHTMLFolderTemplate* GetFolderTemplate() const;
    // The folder in which the page's relative paths resolve: the folder's
    // own base folder, else its template's, when it exists; else empty.
    wxString GetPageFolder() const;

    const wxString& GetBaseFolder() const { return m_baseFolder; }
    void SetBaseFolder(const wxString& folder) { m_baseFolder = folder; }

    static const wxString sm_typeName;   // "html-folder-document"

protected:
    void CopyFolderTexts(const pmHTMLFolderDocument& source);

private:
    wxString m_unfilledText;
    wxString m_baseFolder;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLFolderDocument);
};

// A folder that also carries a plain text of its own, kept in a UTF-8 file
// "doc-NNNN.fol" in the data folder. Project files of older versions store
// it as "folder-document".
class pmTextFolderDocument : public pmFolderDocument
{
public:
    explicit pmTextFolderDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    bool Save() override;
    bool Load() override;
    pmDocument* Clone() const override;
    bool WriteProperties(pmVariantArray& values) override;
    bool ReadProperties(const wxVariant& value) override;
    int FindText(const wxString& text, int start, int flags) override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override;
    wxString GetDefaultIconName() const override;
    virtual bool WriteFile(const wxString& path);

    const wxString& GetText() const { return m_text; }
    void SetText(const wxString& text) { m_text = text; }
    pmNoteFont& GetFont() { return m_font; }

    static const wxString sm_typeName;   // "text-folder-document"

private:
    wxString m_text;
    pmNoteFont m_font;

    wxDECLARE_DYNAMIC_CLASS(pmTextFolderDocument);
};
