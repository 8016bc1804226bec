// Folders of the project tree.
#pragma once

#include "framework/document.h"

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
    virtual bool IsSpecialFolder() const { return false; }

    static const wxString sm_typeName;   // "folder-document"

private:
    wxDECLARE_DYNAMIC_CLASS(pmFolderDocument);
};

// A folder whose page lists its children as HTML, with a text before and
// after the list.
class pmHTMLFolderDocument : public pmFolderDocument
{
public:
    explicit pmHTMLFolderDocument(const wxString& title = wxEmptyString);

    pmDocument* Clone() const override;

    const wxString& GetHeaderText() const { return m_headerText; }
    void SetHeaderText(const wxString& text) { m_headerText = text; }
    const wxString& GetFooterText() const { return m_footerText; }
    void SetFooterText(const wxString& text) { m_footerText = text; }

    static const wxString sm_typeName;   // "html-folder-document"

protected:
    void CopyFolderTexts(const pmHTMLFolderDocument& source);

private:
    wxString m_headerText;
    wxString m_footerText;

    wxDECLARE_DYNAMIC_CLASS(pmHTMLFolderDocument);
};

// The folder that project files store as "folder-document": a folder whose
// page is a note. New ones take a file name in the data folder.
class pmTextFolderDocument : public pmFolderDocument
{
public:
    explicit pmTextFolderDocument(const wxString& title = wxEmptyString);

    bool OnNewDocument() override;
    bool DeleteOwnedFile() override;
    pmDocument* Clone() const override;

    static const wxString sm_typeName;   // "text-folder-document"

private:
    wxDECLARE_DYNAMIC_CLASS(pmTextFolderDocument);
};
