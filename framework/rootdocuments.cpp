/*
 * Sets up the root documents and clones them. For a project root both constructors run: the base
 * one sets manager, title and icon, then the derived one replaces the icon and adds its type name
 * and lock.
 */
#include "framework/rootdocuments.h"

#include "framework/project.h"
#include "framework/projectmanager.h"

wxIMPLEMENT_DYNAMIC_CLASS(pmRootDocument, pmHTMLFolderDocument);
wxIMPLEMENT_DYNAMIC_CLASS(pmProjectRootNode, pmRootDocument);
wxIMPLEMENT_DYNAMIC_CLASS(pmRootView, pmHTMLFolderView);

const wxString pmProjectRootNode::sm_typeName(wxT("root-document"));

pmRootDocument::pmRootDocument(const wxString& title, pmProjectManager* manager)
    : pmHTMLFolderDocument(title)
{
    SetManagerOutsideProject(manager);
    // With a manager the title argument gives way to the manager's noun; it stays only when there
    // is no manager.
    if (manager)
    {
        wxString noun = manager->GetNoun(pmNOUN_PROJECTS, true);
        if (GetTitle() != noun)
            SetTitle(noun);
    }
    SetIconName(wxT("toplevel"));
    SetTransient(true);
}

pmView* pmRootDocument::CreateView()
{
    return new pmRootView;
}

pmDocument* pmRootDocument::Clone() const
{
    // Built without a manager, so the title is "Root" until CopyFrom runs.
    pmRootDocument* copy = new pmRootDocument;
    copy->CopyFrom(*this);
    copy->CopyFolderTexts(*this);
    return copy;
}

pmProjectRootNode::pmProjectRootNode(const wxString& title, pmProjectManager* manager)
    : pmRootDocument(title, manager)
{
    SetIconName(wxT("project"));
    SetTypeName(sm_typeName);
    SetLocked(true);
}

wxString pmProjectRootNode::GetDefaultIconName() const
{
    return GetArtImageFile(wxT("ArtProject"));
}

pmDocument* pmProjectRootNode::Clone() const
{
    pmProjectRootNode* copy = new pmProjectRootNode;
    copy->CopyFrom(*this);
    copy->CopyFolderTexts(*this);
    return copy;
}
