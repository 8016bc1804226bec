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

wxIMPLEMENT_DYNAMIC_CLASS(pmTextFolderDocument, pmFolderDocument);

const wxString pmTextFolderDocument::sm_typeName(wxT("text-folder-document"));

pmTextFolderDocument::pmTextFolderDocument(const wxString& title) : pmFolderDocument(title)
{
    SetTypeName(sm_typeName);
}

bool pmTextFolderDocument::OnNewDocument()
{
    pmProject* project = GetProject();
    if (project)
    {
        wxString name = project->MakeUniqueFilePath(wxT("folder"), wxT("htm"));
        if (name != GetFilename())
            SetFilename(name);
        SetCreated(wxDateTime::Now());
        project->SetModified(true);
        project->AddCreatedFile(GetFullPath());
        project->RemoveDiscardedFile(GetFullPath());
    }
    SetModified(true);
    return true;
}

bool pmTextFolderDocument::DeleteOwnedFile()
{
    if (OwnsFile() && GetProject() && !GetFilename().empty())
        GetProject()->AddDiscardedFile(GetFullPath());
    return true;
}

pmDocument* pmTextFolderDocument::Clone() const
{
    pmTextFolderDocument* copy = new pmTextFolderDocument(GetTitle());
    copy->CopyFrom(*this);
    return copy;
}
