#include "framework/folderdocument.h"

#include "framework/fwutils.h"
#include "framework/project.h"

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
    m_headerText = source.m_headerText;
    m_footerText = source.m_footerText;
}
