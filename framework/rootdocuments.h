// The fixed documents at the top of the document trees.
#pragma once

#include "framework/folderdocument.h"
#include "framework/folderview.h"

class pmProjectManager;

// The one document above all open projects, owned by the project manager.
class pmRootDocument : public pmHTMLFolderDocument
{
public:
    // The global root has no project to ask for its manager: its maker
    // hands it over, and the root takes the manager's project noun.
    explicit pmRootDocument(const wxString& title = wxT("Root"),
                            pmProjectManager* manager = nullptr);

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
    explicit pmProjectRootNode(const wxString& title = wxT("Root"),
                               pmProjectManager* manager = nullptr);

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
