// The files an element's class writes its code into: their names from the
// element's properties, paths relative to and absolute in the project's
// document folder, and noticing files that another program changed.
#include "model/proxy.h"

#include <wx/app.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include "base/services.h"
#include "base/ui/messages.h"
#include "framework/project.h"
#include "model/dialogdocument.h"
#include "model/modelservices.h"
#include "model/propertynames.h"

// Turns the file name properties of an element into the paths its code is written to, and checks
// those files for changes on disk. The getters return an empty string when no usable property is
// set, otherwise the name as stored or, with relative false, joined to the project's data folder.
// CheckForModifiedFiles takes the absolute header and implementation names, compares each file's
// time with the one remembered in the element, and has the code tab reloaded where needed. Path
// tests here are purely textual, so both Windows and Unix forms are recognised on either platform.
bool IsAbsolutePathText(const wxString& path)
{
    if (path.empty())
        return false;
    if (path[0] == wxT('/') || path[0] == wxT('\\'))
        return true;
    // A drive letter with a colon is enough: "C:name" counts as absolute even without a slash.
    return path.length() >= 2 && wxIsalpha(path[0]) && path[1] == wxT(':');
}

namespace
{
// A name given without an extension gets the default one.
wxString WithDefaultExtension(const wxString& name, const wxString& extension)
{
    wxString folder = name.BeforeLast(wxT('/'));
    wxString file = name.Find(wxT('/')) == wxNOT_FOUND ? name : name.AfterLast(wxT('/'));
    // A trailing dot does not count as an extension: "main." loses the dot below and becomes
    // "main.cpp", while "main.cc" is returned unchanged.
    if (file.Find(wxT('.')) != wxNOT_FOUND && !file.AfterLast(wxT('.')).empty())
        return name;
    wxString result = name;
    if (result.EndsWith(wxT(".")))
        result.RemoveLast();
    return result + extension;
}

wxString WithoutExtension(const wxString& name)
{
    size_t slash = name.find_last_of(wxT("/\\"));
    size_t dot = name.find_last_of(wxT('.'));
    // A dot before the last slash belongs to a folder: "lib.v2/main" stays whole,
    // "lib.v2/main.cpp" becomes "lib.v2/main".
    if (dot == wxString::npos || (slash != wxString::npos && dot < slash))
        return name;
    return name.Left(dot);
}

// GetProject gives null when the tree's root is not a window element; the project is then taken
// from the element's own document. Empty when neither leads to a project.
wxString DataFolderOf(wbProxy* element)
{
    pmProject* project = element->GetProject();
    if (!project)
    {
        wbDialogDocument* document = GetElementDocument(element);
        project = document ? document->GetProject() : nullptr;
    }
    return project ? project->GetDataFolder() : wxString();
}
}  // namespace

// Without a project folder the path comes back still relative, so callers cannot count on an
// absolute result.
wxString wbProxy::MakeAbsolutePath(const wxString& path)
{
    if (path.empty() || IsAbsolutePathText(path))
        return path;
    wxString folder = DataFolderOf(this);
    if (folder.empty())
        return path;
    if (folder.EndsWith(wxT("/")))
        return folder + path;
    return folder + wxT("/") + path;
}

wxString wbProxy::GetHeaderFilename(bool relative)
{
    wxString name = GetPropertyString(wbPROP_HEADER_FILENAME);
    if (name.empty())
        name = GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME);
    if (name.empty())
        return name;
    if (!relative)
        name = MakeAbsolutePath(name);
    // The implementation's name with the header's extension.
    if (GetPropertyString(wbPROP_HEADER_FILENAME).empty())
        return WithoutExtension(name) + wxT(".h");
    return WithDefaultExtension(name, wxT(".h"));
}

wxString wbProxy::GetImplementationFilename(bool relative)
{
    wxString name = GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME);
    if (name.empty())
        return name;
    if (!relative)
        name = MakeAbsolutePath(name);
    return WithDefaultExtension(name, wxT(".cpp"));
}

wxString wbProxy::GetXRCFilename(bool relative)
{
    wxString name = GetPropertyString(wbPROP_XRC_FILENAME);
    if (name.empty())
        return name;
    if (!relative)
        name = MakeAbsolutePath(name);
    // Unlike the header and implementation names, any extension given is replaced: "ui.xml"
    // becomes "ui.xrc".
    return WithoutExtension(name) + wxT(".xrc");
}

wxString wbProxy::GetSymbolsFilename(bool relative)
{
    wxString name = GetPropertyString(wxT("Symbols filename"));
    if (name.empty())
    {
        name = GetPropertyString(wbPROP_IMPLEMENTATION_FILENAME);
        if (name.empty())
            return name;
        // "src/main.cpp" gives "src/main_symbols.h". A name set explicitly is used as it stands,
        // with no extension added.
        name = WithoutExtension(name) + wxT("_symbols.h");
    }
    if (!relative)
        name = MakeAbsolutePath(name);
    return name;
}

wxString wbProxy::MakeRelativePath(const wxString& path, const wxString& baseFolder)
{
    wxString full = IsAbsolutePathText(path) ? path : MakeAbsolutePath(path);
    full.Replace(wxT("\\"), wxT("/"));
    wxFileName file(full);
    // Both sides are made absolute and freed of dots before they are compared:
    // "/p/src/../gen/a.cpp" against "/p/out" gives "../gen/a.cpp".
    file.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    wxFileName base = wxFileName::DirName(baseFolder);
    base.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    file.MakeRelativeTo(base.GetPath());
    wxString result = file.GetFullPath();
    result.Replace(wxT("\\"), wxT("/"));
    return result;
}

// A path that cannot be expressed relative to the folder, such as one on another drive, is
// returned unchanged.
wxString MakePathRelativeTo(const wxString& path, const wxString& folder)
{
    if (!IsAbsolutePathText(path))
        return path;
    wxFileName file(path);
    if (!file.MakeRelativeTo(folder))
        return path;
    return file.GetFullPath();
}

bool CheckFileModifiedExternally(wxDateTime& remembered, const wxString& file, bool silent)
{
    if (file.empty() || !wxFileExists(file))
        return false;
    wxDateTime modified = wxFileName(file).GetModificationTime();
    // The first look only records the time, so a file never counts as modified before it has a
    // time to compare with.
    if (!remembered.IsValid())
    {
        if (modified.IsValid())
            remembered = modified;
        return false;
    }
    if (!modified.IsValid() || !modified.IsLaterThan(remembered))
        return false;
    // A silent check leaves the remembered time alone, so the same change is still found by a
    // later call.
    if (silent)
        return true;
    // Stored before the question, so that answering No does not bring it up again until the file
    // changes once more.
    remembered = modified;
    if (!wbGetModelServices().GetConfigBool(wxT("General/PromptForReload"), true))
        return true;
    wxWindow* parent = wbGetModelServices().GetTopLevelFrame();
    wxString message =
        wxString::Format(_("%s has been modified externally. Reload?"), wxFileName(file).GetFullName());
    return AskUser(message, _("Updated file"), wxYES_NO | wxICON_QUESTION, parent) == wxYES;
}

// Children are visited even when this element's own files are not checked. The result is true
// whether or not anything changed.
bool wbProxy::CheckForModifiedFiles(bool silent)
{
    wxString header = GetHeaderFilename(false);
    wxString implementation = GetImplementationFilename(false);
    pmDocument* document = GetDocument();
    wbModelServices& services = wbGetModelServices();
    if (document && HasSeparateFiles() && services.IsShowingElementCode(document))
    {
        if (CheckFileModifiedExternally(m_headerFileTime, header, silent))
            services.ReloadCodeTab(document, true, header);
        if (CheckFileModifiedExternally(m_implementationFileTime, implementation, silent))
            services.ReloadCodeTab(document, false, implementation);
    }
    for (wbProxy* child : m_children)
        child->CheckForModifiedFiles(silent);
    return true;
}

bool wbProxy::RefreshEditorCodeTabs(int mode)
{
    pmDocument* document = GetDocument();
    return document && wbGetModelServices().RefreshElementCodeTabs(document, mode);
}
