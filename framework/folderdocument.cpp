#include "framework/folderdocument.h"

#include "framework/fwutils.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "base/files/textfile.h"

#include <wx/filename.h>

#include <wx/txtstrm.h>

wxIMPLEMENT_DYNAMIC_CLASS(pmFolderDocument, pmDocument);

wxIMPLEMENT_DYNAMIC_CLASS(pmHTMLFolderDocument, pmFolderDocument);

const wxString pmFolderDocument::sm_typeName(wxT("folder-document"));
const wxString pmHTMLFolderDocument::sm_typeName(wxT("html-folder-document"));

pmFolderDocument::pmFolderDocument(const wxString& title) : pmDocument(title)
{
    SetTypeName(sm_typeName);
    SetIconName(wxT("folder"));
}

bool pmFolderDocument::OnNewDocument()
{
    SetCreated(wxDateTime::Now());
    if (GetProject())
        GetProject()->SetModified(true);
    if (!IsModified())
        SetModified(true);
    SetLoaded(true);
    return true;
}

pmDocument* pmFolderDocument::Clone() const
{
    pmFolderDocument* copy = new pmFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    return copy;
}

bool pmFolderDocument::WriteHTMLTitle(wxTextOutputStream& stream)
{
    stream << wxT("<H2>");
    pmWriteTextAsHTML(stream, GetTitle());
    stream << wxT("</H2>\n");
    return true;
}

bool pmFolderDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    WriteHTMLTitle(stream);
    return true;
}

wxString pmFolderDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtFolder"));
}

pmHTMLFolderDocument::pmHTMLFolderDocument(const wxString& title) : pmFolderDocument(title)
{
    SetTypeName(sm_typeName);
}

pmDocument* pmHTMLFolderDocument::Clone() const
{
    pmHTMLFolderDocument* copy = new pmHTMLFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->CopyFolderTexts(*this);
    return copy;
}

void pmHTMLFolderDocument::CopyFolderTexts(const pmHTMLFolderDocument& source)
{
    m_unfilledText = source.m_unfilledText;
    m_baseFolder = source.m_baseFolder;
}

wxIMPLEMENT_DYNAMIC_CLASS(pmTextFolderDocument, pmFolderDocument);

const wxString pmTextFolderDocument::sm_typeName(wxT("text-folder-document"));


pmTextFolderDocument::pmTextFolderDocument(const wxString& title) : pmFolderDocument(title)
{
    SetTypeName(sm_typeName);
}

bool pmTextFolderDocument::OnNewDocument()
{
    if (!pmPrepareNewNoteFile(*this, wxT("fol")))
        return false;
    // A folder's file is written at once, never imported.
    Save();
    return true;
}

bool pmTextFolderDocument::DeleteOwnedFile()
{
    return pmDeleteNoteFile(*this);
}

bool pmTextFolderDocument::Save()
{
    return pmSaveNote(*this, [this](const wxString& path) { return WriteFile(path); }, m_text);
}

bool pmTextFolderDocument::WriteFile(const wxString& path)
{
    return pmWriteNoteFile(path, pmNoteFileBytes(m_text), false, GetTitle());
}

bool pmTextFolderDocument::Load()
{
    return pmLoadPlainNote(*this, m_text);
}

pmDocument* pmTextFolderDocument::Clone() const
{
    if (!IsLoaded())
        const_cast<pmTextFolderDocument*>(this)->Load();
    auto* copy = new pmTextFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    copy->m_text = m_text;
    copy->m_font = m_font;
    if (pmIsMovingDocuments())
    {
        copy->SetFilename(GetFilename());
        copy->SetPendingImportFile(wxEmptyString);
    }
    return copy;
}

bool pmTextFolderDocument::WriteProperties(pmVariantArray& values)
{
    pmFolderDocument::WriteProperties(values);
    m_font.Write(values);
    return true;
}

bool pmTextFolderDocument::ReadProperties(const wxVariant& value)
{
    return pmFolderDocument::ReadProperties(value) || m_font.Read(value);
}

int pmTextFolderDocument::FindText(const wxString& text, int start, int flags)
{
    return pmFindInNote(*this, m_text, text, flags);
}

bool pmTextFolderDocument::WriteHTMLBody(wxTextOutputStream& stream, bool flag)
{
    pmFolderDocument::WriteHTMLTitle(stream);
    if (!IsLoaded())
        Load();
    pmWriteTextAsHTML(stream, m_text);
    pmReleaseNote(*this, m_text);
    return true;
}

wxString pmTextFolderDocument::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtFolder"));
}
