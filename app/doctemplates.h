// The kinds of documents the application knows and the small pictures the
// project tree and the document tabs show for them.
#pragma once

#include <wx/string.h>
#include <wx/arrstr.h>

#include <functional>

class pmProjectManager;

// One kind of document: the classes (by their registered names) that make
// its documents and views, what the user sees, and what the project file
// stores.
struct wbDocumentKind
{
    const char* documentClass;
    const char* viewClass;     // may be null
    const char* description;
    const char* typeName;
    const char* extension;     // may be empty
    bool userCreatable;
};

// Every kind, in registration order.
const wbDocumentKind* wbGetDocumentKinds(size_t& count);

// The names under which the project tree's pictures are registered: the
// documents' own, then the tree pictures the registered element classes
// give (see wbProxy::GetIconName), each name once.
wxArrayString wbGetNamedIconNames();

// Sets the application's name, project file extension and web site: all
// that a run without the window system needs.
void wbRegisterProjectNames(pmProjectManager& manager);
// Sets the project names and the application's icon, and adds the named
// pictures, in their order.
void wbRegisterIcons(pmProjectManager& manager);
// Adds a template for every kind whose document class is part of this
// program; kinds whose classes are not built in are left out. The two
// element document kinds get the element documents' own templates.
void wbRegisterDocumentTemplates(pmProjectManager& manager);
// Gives the workspace, project and folder kinds their pages, read by name
// from the application's files; each page's "<body>" becomes the body tag
// in the system's colours. A page that cannot be read leaves the generated
// one.
void wbSetFolderPages(pmProjectManager& manager,
                      const std::function<bool(wxString&, const wxString&)>& loadText);
// Where folder pages find the pictures of the art names: inside the
// resource archive of the application folder.
wxString wbMakeResourcePrefix(const wxString& appDirectory);
