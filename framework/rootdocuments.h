// The fixed documents at the top of the document trees.
#pragma once

#include "framework/folderdocument.h"
#include "framework/folderview.h"

// The one document above all open projects, owned by the project manager.
class pmRootDocument : public pmHTMLFolderDocument
{
public:
    explicit pmRootDocument(const wxString& title = wxT("Root"));

    pmView* CreateView() override;
    bool WriteHTMLBody(wxTextOutputStream& stream, bool flag) override { return true; }
    pmDocument* Clone() const override;

private:
    wxDECLARE_DYNAMIC_CLASS(pmRootDocument);
};

// The top of a project's document tree; the project tree shows the
// project's name in its place.
class pmProjectRootNode : public pmRootDocument
{
public:
    explicit pmProjectRootNode(const wxString& title = wxT("Root"));

    wxString GetDefaultIconName() const override;
    pmDocument* Clone() const override;

    static const wxString sm_typeName;   // "root-document"

private:
    wxDECLARE_DYNAMIC_CLASS(pmProjectRootNode);
};

// The page of a root document: the list of its children.
class pmRootView : public pmHTMLFolderView
{
private:
    wxDECLARE_DYNAMIC_CLASS(pmRootView);
};
