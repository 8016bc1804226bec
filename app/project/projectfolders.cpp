/*
 * Keeps the three standard folders of a project's document tree, finds documents and elements in
 * that tree, and adds source files and images to it. The folders are remembered in the project's
 * dialog-module data: creating or finding them fills those slots, and adding images reads them.
 * The element searches share one depth-first walk that stops at the first answer. Added files go
 * through the same steps: a document is created from its registered kind, placed under a folder,
 * given the project and a file name with forward slashes, and only then shown in the project tree.
 */
#include "app/project/projectfolders.h"

#include <wx/app.h>
#include <wx/config.h>
#include <wx/ctrlsub.h>
#include <wx/frame.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "app/buildandrun/configchoice.h"
#include "app/dialogmodule.h"
#include "app/importers/importexportmodule.h"
#include "base/files/fileops.h"
#include "base/text/identifiers.h"
#include "base/ui/messages.h"
#include "framework/fwutils.h"
#include "framework/images/imageimportdialog.h"
#include "base/ui/windowhelpers.h"
#include "framework/doctemplate.h"
#include "framework/document.h"
#include "framework/notes/notedocuments.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "framework/view.h"
#include "model/designdata.h"
#include "model/dialogdocument.h"
#include "model/importedfiles.h"
#include "model/proxy.h"
#include "base/files/textfile.h"
#include "build/configdocument.h"
#include "codeeditor/sourceeditor.h"

#include <algorithm>

namespace
{
const wxChar* const kWindows = wxT("Windows");
const wxChar* const kSources = wxT("Sources");
const wxChar* const kImages = wxT("Images");
const wxChar* const kSourceDocumentType = wxT("source-editor-document");
const wxChar* const kImageDocumentType = wxT("image-document");
// The image files the image chooser offers first.
// The main tool bar's configuration choice.
const int kConfigurationChoiceId = wbID_CONFIGURATION_CHOICE;

// One standard folder. The advice is kept untranslated and is looked up when the page is made, so
// it follows the language in use at that time.
struct FolderKind
{
    const wxChar* title;
    const wxChar* icon;
    const char* advice;
};

// The order matters: CreateProjectFolders and RefreshProjectFolders pick entries by position, 0
// for windows, 1 for sources and 2 for images. It is also the order in which a new project gets
// its folders.
const FolderKind kFolders[] = {
    {kWindows, wxT("dialogsfolder"), wxTRANSLATE("Add your windows under this folder.")},
    {kSources, wxT("sourcesfolder"), wxTRANSLATE("Add your other source files under this folder.")},
    {kImages, wxT("bitmapsfolder"), wxTRANSLATE("Add your image resources under this folder.")},
};

// Titles are compared exactly, and an unknown title gives null, which MakeProjectFolderPage
// accepts.
const FolderKind* FindFolderKind(const wxString& title)
{
    for (const FolderKind& kind : kFolders)
        if (title == kind.title)
            return &kind;
    return nullptr;
}

wxString AppFolder()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetAppDirectory() : wxString();
}

// Makes one standard folder as the root's last child.
// Its page is held in memory: a page written to a file of its own would
// only be orphaned.
pmHTMLDocument* MakeFolder(pmProject* project, const FolderKind& kind)
{
    // Added to the root at once, so the document tree holds the folder and callers only keep a
    // plain pointer to it.
    pmHTMLDocument* folder = new pmHTMLDocumentNonPersistent(kind.title);
    project->GetRootDocument()->AddChild(folder);
    folder->SetProject(project);
    folder->SetText(MakeProjectFolderPage(kind.title));
    folder->SetLoaded(true);
    folder->OnNewDocument();
    folder->SetLocked(true);
    folder->SetIconName(kind.icon);
    folder->SetBaseFolder(AppFolder());
    return folder;
}

// A recorded folder that is an HTML page gets its page again; it has no
// file of its own, so nothing is ever written for it.
void RefreshFolderPage(pmDocument* document, const wxChar* title)
{
    // A slot may hold the project's root instead of a folder, as FindProjectFolders leaves it when
    // nothing matched. Whatever is not an HTML page is left as it is.
    auto* folder = wxDynamicCast(document, pmHTMLDocument);
    if (!folder)
        return;
    folder->SetBaseFolder(AppFolder());
    folder->SetText(MakeProjectFolderPage(title));
    folder->SetLoaded(true);
    // A recorded file name is dropped so that the page counts as held in memory, like one from
    // MakeFolder.
    if (!folder->GetFilename().empty())
        folder->SetFilename(wxEmptyString);
    // A page that is already on show has to be told of the new text.
    if (pmView* view = folder->GetView())
        view->TransferFromDocument(folder);
}

// Looks at the document itself before its children, depth-first, and answers the first exact
// match. With the same title in two branches, the one in the earlier branch wins.
pmDocument* FindByTitle(pmDocument* document, const wxString& title)
{
    if (!document)
        return nullptr;
    if (document->GetTitle() == title)
        return document;
    for (pmDocument* child : document->GetChildren())
        if (pmDocument* hit = FindByTitle(child, title))
            return hit;
    return nullptr;
}

// Null when there is no project manager or the kind is not registered. The new document is in no
// tree yet, so the caller must add it to one or delete it.
pmDocument* CreateDocumentOfType(const wxString& typeName)
{
    pmProjectManager* manager = pmGetProjectManager();
    pmDocumentTemplate* kind = manager ? manager->FindTemplateByTypeName(typeName) : nullptr;
    return kind ? kind->CreateDocument() : nullptr;
}

bool IsSourceFileDocument(const pmDocument* document)
{
    return document->GetTypeName() == kSourceDocumentType;
}

pmDocument* SelectedDocument(int kind)
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetSelectedObject(kind) : nullptr;
}

void AddToTree(pmDocument* document, pmDocument* parent)
{
    if (pmProjectManager* manager = pmGetProjectManager())
        manager->AddDocumentToTree(document, parent);
}

// The first free name for a copy: the name itself, then the name with 1,
// 2, 3 ... before the extension.
wxString FreeCopyName(const wxString& target)
{
    if (!wxFileName::Exists(target))
        return target;
    wxFileName name(target);
    const wxString base = name.GetName();
    // The number is always put after the original base name: with "pic.png" taken the tries are
    // "pic1.png", "pic2.png", "pic3.png", not "pic12.png".
    for (int n = 1;; ++n)
    {
        name.SetName(base + wxString::Format(wxT("%d"), n));
        if (!wxFileName::Exists(name.GetFullPath()))
            return name.GetFullPath();
    }
}

// The array names the XPM images under the folder declare.
void CollectImageXpmArrayNames(pmDocument* folder, wxArrayString& names)
{
    // Images may sit in folders inside the images folder, so anything that can have children is
    // searched rather than read as a picture.
    for (pmDocument* child : folder->GetChildren())
    {
        if (child->CanHaveChildren())
            CollectImageXpmArrayNames(child, names);
        else if (GetBitmapTypeFromExtension(child->GetFilename()) == wxBITMAP_TYPE_XPM)
            names.Add(GetXpmVariableName(child->GetFullPath()));
    }
}

// An XPM picture copied into the project whose array another of the
// project's images already declares (a second copy of one file, or a file
// of the same array name) gets an array named after the copy: generated
// code including both then defines each array once and shows each picture.
void GiveCopiedXpmItsOwnArray(pmDocument* images, const wxString& copy)
{
    if (GetBitmapTypeFromExtension(copy) != wxBITMAP_TYPE_XPM)
        return;
    wxArrayString taken;
    CollectImageXpmArrayNames(images, taken);
    // Compared with case, as C identifiers are: "Logo" and "logo" can live side by side.
    if (taken.Index(GetXpmVariableName(copy), true) == wxNOT_FOUND)
        return;
    wxString base = MakeIdentifierFromFilename(wxFileName(copy).GetFullName());
    // An identifier may not be empty or start with a digit, so "2logo" becomes "image_2logo".
    if (base.empty() || (base[0] >= '0' && base[0] <= '9'))
        base = wxT("image_") + base;
    wxString name = base;
    // The plain name is tried first, then numbers from 2: with "star" and "star2" taken the array
    // becomes "star3".
    for (int n = 2; taken.Index(name, true) != wxNOT_FOUND; ++n)
        name = base + wxString::Format(wxT("%d"), n);
    // A failed renaming only warns; the picture still joins the project under its old array name.
    if (!RenameXpmArray(copy, name))
        wxLogWarning(_("The array of %s could not be renamed: generated code that includes it with another "
                       "picture of the same array will not compile."),
                     copy);
}
}  // namespace

// An unknown folder name still gives a page with its heading, only without advice.
wxString MakeProjectFolderPage(const wxString& folder)
{
    const FolderKind* kind = FindFolderKind(folder);
    const wxString advice = kind ? wxGetTranslation(kind->advice) : wxString();
    wxString page = wxT("<html><body><table cellspacing=3 cellpadding=4 width=\"100%\"><tr><td valign=top width=150><img src=\"formwrighter.bin#zip:formwrighterlogo.png\" align=left></td><td align=left><font size=+1><B>") +
                    folder + wxT("</B></font><P>") + advice +
                    wxT("</font></td></tr></table></body></html>");
    // The plain body tag is swapped last, once the page is put together, and must be spelled
    // exactly as in the text above to be found.
    page.Replace(wxT("<body>"), HtmlBodyTag(5, 8));
    return page;
}

// For a project that has no standard folders yet: existing ones are not looked for, so calling it
// on a project that has them would add a second set. The root document must exist, since the
// folders become its children.
bool CreateProjectFolders(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data || !project->GetRootDocument())
        return false;
    data->m_windowsFolder = MakeFolder(project, kFolders[0]);
    data->m_sourcesFolder = MakeFolder(project, kFolders[1]);
    data->m_imagesFolder = MakeFolder(project, kFolders[2]);
    return true;
}

bool FindProjectFolders(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    pmDocument* root = project ? project->GetRootDocument() : nullptr;
    if (!data || !root)
        return false;
    // The root stands in for each folder until a real one is found, so the slots are not null
    // afterwards and images still have a place to go. For the sources folder the root also serves
    // as the sign that it is missing.
    data->m_windowsFolder = data->m_imagesFolder = data->m_sourcesFolder = root;
    for (pmDocument* child : root->GetChildren())
    {
        // Only direct children of the root that are HTML pages count, so a design that happens to
        // be titled "Windows" is not taken for the folder. If two pages match, the later one is
        // kept.
        if (!wxDynamicCast(child, pmHTMLDocument))
            continue;
        const wxString& title = child->GetTitle();
        if (title == kWindows)
            data->m_windowsFolder = child;
        else if (title == wxT("Dialogs"))
        {
            // The name older versions gave the folder.
            data->m_windowsFolder = child;
            // The old title is replaced in the document and in the tree. A "Bitmaps" folder is
            // accepted too but keeps its title; only its page is headed "Images".
            child->SetTitle(kWindows);
            child->UpdateTreeIcon();
        }
        else if (title == kImages || title == wxT("Bitmaps"))
            data->m_imagesFolder = child;
        else if (title == kSources)
            data->m_sourcesFolder = child;
    }
    // Must follow the search, because it works on the slots just filled and makes the sources
    // folder if the root still stands in for it.
    RefreshProjectFolders(project);
    pmProjectManager* manager = pmGetProjectManager();
    // The item is valid only when the folder is already shown in the tree; expanding is skipped
    // otherwise.
    if (manager && data->m_windowsFolder->GetTreeItem().IsOk())
        manager->ExpandTreeItems(data->m_windowsFolder->GetTreeItem(), 1);
    return true;
}

// Gives the folders their pages again and makes a missing sources folder. Missing windows or
// images folders are not made; the root goes on standing in for them.
bool RefreshProjectFolders(pmProject* project)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    pmDocument* root = project ? project->GetRootDocument() : nullptr;
    if (!data || !root)
        return false;
    RefreshFolderPage(data->m_windowsFolder, kWindows);
    RefreshFolderPage(data->m_imagesFolder, kImages);
    if (!data->m_sourcesFolder || data->m_sourcesFolder == root)
    {
        data->m_sourcesFolder = MakeFolder(project, kFolders[1]);
        // A folder made this late has to be put into a tree that is already built. Without a root
        // item there is nothing to hang it under.
        if (root->GetTreeItem().IsOk())
            if (pmProjectManager* manager = pmGetProjectManager())
                manager->AddTreeItems(data->m_sourcesFolder, root->GetTreeItem());
    }
    RefreshFolderPage(data->m_sourcesFolder, kSources);
    return true;
}

namespace
{
// An explicit start wins; otherwise the search begins at the project's root. Null when neither is
// there, which the walk and CollectDesignRoots take as nothing to search.
pmDocument* StartOf(pmProject* project, pmDocument* start)
{
    return start ? start : project ? project->GetRootDocument() : nullptr;
}

// Walks the element documents that hold an element, depth-first, until the
// visitor answers something.
template <class Result, class Visit>
Result* WalkElementDocuments(pmDocument* document, Visit visit)
{
    // Also covers the null that StartOf gives when there is no project, so the searches need no
    // check of their own.
    if (!document)
        return nullptr;
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
        if (wbProxy* element = elementDocument->GetElement())
            if (Result* hit = visit(elementDocument, element))
                return hit;
    // Result stands only in the return type, so it cannot be deduced and is passed on by hand.
    for (pmDocument* child : document->GetChildren())
        if (Result* hit = WalkElementDocuments<Result>(child, visit))
            return hit;
    return nullptr;
}
}  // namespace

// Finds the class first and then looks for the identifier from that element on, not in the whole
// design. Without an identifier the class alone decides. The answer is the document of the element
// found, which can differ from the document being visited.
pmDocument* FindElementDocument(pmProject* project, const wxString& className,
                                const wxString& idName, pmDocument* start)
{
    return WalkElementDocuments<pmDocument>(
        StartOf(project, start), [&](wbDialogDocument*, wbProxy* element) -> pmDocument* {
            wbProxy* found = element->FindProxyByClass(className);
            if (found && !idName.empty())
                found = found->FindProxyByIdName(idName);
            // Null lets the walk go on to the next element document.
            return found ? found->GetDocument() : nullptr;
        });
}

wbProxy* FindProxyByIdValueInDocuments(pmProject* project, long value, wbProxy* excluded,
                                       pmDocument* start)
{
    return WalkElementDocuments<wbProxy>(StartOf(project, start),
                                         [&](wbDialogDocument*, wbProxy* element) {
                                             // The excluded element is passed through to the
                                             // search, so a caller can ask whether an element
                                             // other than its own has the value.
                                             return element->FindProxyByIdValue(value, excluded);
                                         });
}

wbProxy* FindProxyByIdNameInDocuments(pmProject* project, const wxString& name, pmDocument* start)
{
    return WalkElementDocuments<wbProxy>(
        StartOf(project, start),
        [&](wbDialogDocument*, wbProxy* element) { return element->FindProxyByIdName(name); });
}

wbProxy* FindProxyByClassInDocuments(pmProject* project, const wxString& className,
                                     pmDocument* start)
{
    return WalkElementDocuments<wbProxy>(
        StartOf(project, start),
        [&](wbDialogDocument*, wbProxy* element) { return element->FindProxyByClass(className); });
}

// Adds to the list without clearing it, and each root goes in once. In contrast to the shared
// walk, it does not descend below a document that holds an element.
void CollectDesignRoots(pmProject* project, std::vector<wbProxy*>& roots, pmDocument* start)
{
    pmDocument* document = StartOf(project, start);
    if (!document)
        return;
    // A design's own elements have documents below the design's: its root
    // stands for them all.
    if (auto* elementDocument = wxDynamicCast(document, wbDialogDocument))
        if (wbProxy* element = elementDocument->GetElement())
        {
            // Asking for the root means that a start somewhere inside a design still yields the
            // whole design.
            wbProxy* root = element->GetRootProxy(false);
            if (root && std::find(roots.begin(), roots.end(), root) == roots.end())
                roots.push_back(root);
            return;
        }
    for (pmDocument* child : document->GetChildren())
        CollectDesignRoots(project, roots, child);
}

// The visitor answers null every time, so the walk never stops early and reaches every element
// document, including those of elements inside a design. The list is added to, and a document
// already in it is not repeated.
void CollectOwnClassElementDocuments(pmProject* project, std::vector<pmDocument*>& documents,
                                     pmDocument* start)
{
    WalkElementDocuments<pmDocument>(
        StartOf(project, start), [&](wbDialogDocument* document, wbProxy* element) -> pmDocument* {
            if (element->HasOwnClass() &&
                std::find(documents.begin(), documents.end(), document) == documents.end())
                documents.push_back(document);
            return nullptr;
        });
}

wxString GetProjectRcFilename(pmProject* project, const wxString& projectFile)
{
    wxFileName name(projectFile);
    // Replaces the extension: "demo.xyz" gives "demo.rc". The folder part of the name stays.
    name.SetExt(wxT("rc"));
    return project ? project->GetFullPath(name.GetFullPath()) : name.GetFullPath();
}

bool CreateDefaultRcFile(pmProject* project, const wxString& path)
{
    // An existing script counts as success and is left untouched, so changes made to it by hand
    // survive.
    if (wxFileName::FileExists(path))
        return true;
    // A resource script for the Windows compilers keeps its own line ends.
    return SaveTextFileWithRetryEx(path, wxT("#include \"wx/msw/wx.rc\"\r\n"), nullptr,
                                   wxEmptyString, 0, false);
}

// The starting document is itself a candidate, and the search covers everything below it. With
// neither a document nor a project the answer is null.
pmDocument* FindDocumentByTitle(pmProject* project, const wxString& title, pmDocument* document)
{
    if (!document)
        document = project ? project->GetRootDocument() : nullptr;
    return FindByTitle(document, title);
}

pmDocument* FindDocumentByFilename(pmProject* project, const wxString& filename,
                                   pmDocument* document)
{
    if (!project)
        return nullptr;
    return project->FindDocumentByFilename(document ? document : project->GetRootDocument(),
                                           filename);
}

bool IsBuildFileName(const wxString& path)
{
    wxString slashed = path;
    // In the Unix format only "/" separates folders; without the change "build\makefile" would be
    // read as one long name and not be recognised.
    slashed.Replace(wxT("\\"), wxT("/"));
    wxFileName name(slashed, wxPATH_UNIX);
    // Case is ignored, and for makefiles the extension is too: "Makefile", "makefile.gcc" and
    // "App.DSP" are all build files.
    const wxString extension = name.GetExt().Lower();
    return name.GetName().Lower() == wxT("makefile") || extension == wxT("vcproj") ||
           extension == wxT("dsp");
}

wxString MakeProjectRelativeName(pmProject* project, const wxString& path)
{
    // A file outside the project's folder keeps its full path, as one on
    // another drive would: a name climbing out with ".." breaks as soon as
    // the project moves.
    wxFileName name(path);
    const wxString folder = project ? project->GetDataFolder() : wxString();
    wxFileName relative(path);
    // The relative form is worked out on a copy, so the full path is still there to fall back on.
    // With the data folder "/p/demo", "/p/demo/src/a.cpp" becomes "src/a.cpp", while
    // "/p/other/b.cpp" would become "../other/b.cpp" and so keeps its full path. A path that came
    // in relative only has its slashes changed.
    if (!folder.empty() && name.IsAbsolute() && relative.MakeRelativeTo(folder) &&
        !relative.GetFullPath().StartsWith(wxT("..")))
        name = relative;
    wxString result = name.GetFullPath();
    result.Replace(wxT("\\"), wxT("/"));
    return result;
}

// Keeps source files sorted by title if they already are; other documents in the folder are passed
// over. Among "a.cpp" and "c.cpp", "b.cpp" gets index 1. The order goes by character code, so
// "B.cpp" comes before "a.cpp", and an equal title goes after the existing one.
size_t FindSourceFileInsertIndex(pmDocument* folder, const wxString& title)
{
    const pmDocumentList& children = folder->GetChildren();
    for (size_t i = 0; i < children.size(); ++i)
        if (IsSourceFileDocument(children[i]) && children[i]->GetTitle().compare(title) > 0)
            return i;
    return children.size();
}

// A missing project is replaced by the current one and a missing folder by the tree's selection.
// False means that nothing was added.
bool AddSourceFileDocument(pmProject* project, const wxString& path, pmDocument* folder,
                           bool open, bool skipIfPresent)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!project && manager)
        project = manager->GetCurrentProject();
    if (!project)
        return false;
    if (!folder)
        folder = SelectedDocument(0);
    // The selection may be a file; the climb ends at the nearest ancestor that can hold children.
    while (folder && !folder->CanHaveChildren())
        folder = folder->GetParent();
    if (!folder)
        return false;

    const wxString relative = MakeProjectRelativeName(project, path);
    const wxString title = wxFileName(relative, wxPATH_UNIX).GetFullName();
    // The subtrees of the folder's children are searched as well, and by title alone, so a file of
    // the same name in a folder further down also counts as present.
    if (skipIfPresent)
        for (pmDocument* child : folder->GetChildren())
            if (FindByTitle(child, title))
                return false;

    pmDocument* document = CreateDocumentOfType(kSourceDocumentType);
    if (!document)
        return false;
    document->SetTitle(title);
    const size_t index = FindSourceFileInsertIndex(folder, title);
    // Null stands for the end of the list, when no source file sorts after the new one.
    pmDocument* before = index < folder->GetChildren().size() ? folder->GetChildren()[index]
                                                              : nullptr;
    folder->AddChild(document, before);
    document->SetProject(project);
    document->SetFilename(relative);
    project->SetModified(true);
    // A source document binds its file, making a missing one empty.
    if (auto* source = wxDynamicCast(document, wbSourceEditorDocument))
        source->AttachFile(relative);
    AddToTree(document, folder);
    // The makefiles list the project's sources: they are written again
    // before the next build.
    if (!IsBuildFileName(relative))
        SetConfigurationsDirty(project, nullptr, true, false);
    if (open && manager)
        if (wxFrame* frame = manager->GetCurrentFrame())
            manager->ShowDocument(document, manager->GetClientArea(frame), true);
    return true;
}

// Answers the new image document, or null when nothing was added. With copy the file ends up in
// the project's folder or the given subfolder; without it the document names the file where it
// lies. When an import is given, it does the checking and copying instead of the checks for a file
// chosen by the user.
pmDocument* AddImageToProject(const wxString& path, pmProject* project, bool copy,
                              const wxString& subFolder, wbImportedFiles* imported)
{
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data || !data->m_imagesFolder)
        return nullptr;
    pmDocument* parent = data->m_imagesFolder;
    pmDocument* selected = SelectedDocument(2);
    // The selected folder is used only if it is the images folder or lies below it; any other
    // selection would put pictures outside the images branch.
    if (selected && selected->CanHaveChildren() &&
        (selected == parent || selected->IsDescendantOf(parent)))
        parent = selected;

    // Without the image kind nothing is added, so nothing is copied.
    pmDocument* image = CreateDocumentOfType(kImageDocumentType);
    // Until AddChild below, nothing else holds this document, so each later way out that refuses
    // the picture must delete it.
    if (!image)
        return nullptr;
    const wxString projectFolder = project->GetDataFolder();
    // A picture the user chose (an import's has its own check) comes in as
    // it is, looked at in its own folder: no symbolic link is followed to
    // it, and its headers claim no more than a picture may have (see
    // wbImportedFiles::Examine). Where the project links to it, it is not
    // read now.
    wxArrayString ownFolder;
    ownFolder.Add(wxPathOnly(path));
    // Answers true when the picture was refused, having told the user why.
    auto refusedWhereItLies = [&]() {
        const wxString why = wbImportedFiles::Examine(path, ownFolder, wbImportedFileKind::kPicture, nullptr,
                                                      nullptr, wbImportedFileOrigin::kChosenByUser);
        if (why.empty())
            return false;
        wxLogError(_("%s was not added to the project: %s."), path, why);
        return true;
    };
    wxString filename;
    if (!copy)
    {
        if (!imported && refusedWhereItLies())
        {
            delete image;
            return nullptr;
        }
        filename = MakeProjectRelativeName(project, path);
    }
    else
    {
        wxString folder = projectFolder;
        if (!subFolder.empty())
        {
            // The subfolder is made with its missing parents, so a nested name such as "res/icons"
            // works.
            folder = projectFolder + wxFILE_SEP_PATH + subFolder;
            if (!wxFileName::DirExists(folder))
                wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
        }
        wxString target = folder + wxFILE_SEP_PATH + wxFileName(path).GetFullName();
        // An XPM picture that an import names where its copy would go is
        // the stranger's text all the same: it comes in as the program
        // writes it, beside the file under a free name.
        const bool inPlace = target.CmpNoCase(path) == 0;
        // A picture already lying at the target is taken as it is. Without this test, copying
        // "logo.png" from the project folder would find its own name in use and leave a needless
        // "logo1.png".
        if (!inPlace || (imported && GetBitmapTypeFromExtension(path) == wxBITMAP_TYPE_XPM))
        {
            // Nothing already in the folder is overwritten: the copy takes the first free name,
            // and from here on the target is that name.
            target = FreeCopyName(target);
            if (imported)
            {
                // The import's check said why, if it refused.
                if (!imported->Copy(path, target, wbImportedFileKind::kPicture))
                {
                    delete image;
                    return nullptr;
                }
            }
            else
            {
                const wxString why =
                    wbImportedFiles::CopyChecked(path, ownFolder, target, wbImportedFileKind::kPicture,
                                                 wbImportedFileOrigin::kChosenByUser);
                if (!why.empty())
                {
                    wxLogError(_("%s was not added to the project: %s."), path, why);
                    wxLogError(_("Could not copy %s to %s"), path, target);
                    delete image;
                    return nullptr;
                }
            }
            // Must run before the image joins the tree: otherwise the copy's own array would be
            // among the names taken and it would be renamed every time.
            GiveCopiedXpmItsOwnArray(data->m_imagesFolder, target);
        }
        else if (imported ? !imported->Check(path, wbImportedFileKind::kPicture) : refusedWhereItLies())
        {
            delete image;
            return nullptr;
        }
        // A picture directly in the data folder is recorded by its bare name, which moves with the
        // project. One in a subfolder is recorded with the whole target path.
        filename = subFolder.empty() ? wxFileName(target).GetFullName() : target;
    }
    filename.Replace(wxT("\\"), wxT("/"));

    image->SetTitle(wxFileName(filename, wxPATH_UNIX).GetFullName());
    // Set for a copy, including a picture that already lay in place, but not for a linked file,
    // which stays the user's own.
    image->SetOwnsFile(copy);
    parent->AddChild(image);
    image->SetProject(project);
    image->SetFilename(filename);
    // Follows the setters above, so the new image does not start out as changed; the project is
    // what needs saving.
    image->SetModified(false);
    image->SetTemplateFlag(false);
    project->SetModified(true);
    if (copy)
        project->RememberNewFile(image->GetFullPath());
    // The path may be on the project's discarded list from an earlier image. It is in use again,
    // so it comes off, for copies and links alike.
    project->RemoveDiscardedFile(image->GetFullPath());
    AddToTree(image, parent);
    return image;
}

// The configuration is recorded even when there is no frame or tool bar to show it. A null project
// means the current one.
void SetCurrentConfiguration(pmProject* project, const wxString& configuration)
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!project && manager)
        project = manager->GetCurrentProject();
    wbDialogModuleClientData* data = FindDialogModuleClientData(project);
    if (!data)
        return;
    data->m_configuration = configuration;
    wxFrame* frame = manager ? manager->GetCurrentFrame() : nullptr;
    wxWindow* box = frame ? wxWindow::FindWindowById(kConfigurationChoiceId, frame) : nullptr;
    // Any control with a list of items will do, so the tool bar may use a choice or a combo box.
    if (auto* items = dynamic_cast<wxItemContainer*>(box))
    {
        const int index = items->FindString(configuration, true);
        // SetSelection sends no selection event, so changing the control here does not come back
        // as a choice by the user.
        if (index != wxNOT_FOUND)
            items->SetSelection(index);
    }
}

void ShowNoConfigurationMessage(const wxString& caption)
{
    AskUser(_("Sorry, a suitable configuration was not selected.\n\nPlease add configurations "
              "via the Settings dialog, and then select a configuration\nfrom the drop-down "
              "list on the toolbar."),
            caption, wxOK | wxICON_INFORMATION, wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
}

bool wbImportExportModule::ImportImages()
{
    pmProjectManager* manager = pmGetProjectManager();
    pmProject* project = manager ? manager->GetCurrentProject() : nullptr;
    // Images need their document kind; without it nothing could be added.
    if (!project || !manager->FindTemplateByTypeName(kImageDocumentType))
        return false;
    const wxString folder = manager->GetConfigString(wxT("General/LastImageDir"), wxEmptyString);
    ixImportImageDialog dialog;
    dialog.SetTakeCopies(manager->GetConfigBool(wxT("General/CopyImages"), true));
    dialog.Create(folder, project, false, true,
                  _("Please choose one or more images to import into the project."), manager->FindTopLevelFrame(),
                  _("Image Chooser"), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const bool copy = dialog.GetTakeCopies();
    // Written only after OK, so a cancelled dialog leaves the remembered settings alone.
    // Confirming without a picture still remembers the folder and the copy setting.
    if (wxConfigBase* config = manager->GetConfig())
    {
        config->Write(wxT("General/CopyImages"), copy);
        config->Write(wxT("General/LastImageDir"), dialog.GetBrowserFolder());
    }
    const wxArrayString files = dialog.GetChosenFiles();
    if (files.empty())
        return false;
    pmDocument* last = nullptr;
    // A refused picture does not stop the others. Each pass replaces the previous answer, so the
    // document opened below belongs to the final file, if that one was added.
    for (const wxString& file : files)
        last = AddImageToProject(file, project, copy);
    if (last)
        manager->OpenDocument(last);
    return true;
}

// Null when the file is no known image type, the user cancelled, or the picture was refused.
pmDocument* wbImportExportModule::ImportDroppedFile(const wxString& path, pmProject* project)
{
    if (pmGetBitmapTypeForExtension(path) == -1)
        return nullptr;
    const int answer = AskUser(
        wxString::Format(_("Importing %s.\nTake a copy of this image (Yes), or link to it (No)?\n"
                           "If you link, the original file will be preserved\neven if you "
                           "delete this document."),
                         path),
        _("Image Import"), wxYES_NO | wxCANCEL | wxICON_QUESTION);
    if (answer == wxCANCEL)
        return nullptr;
    // Cancel has been dealt with, so anything but Yes means linking.
    return AddImageToProject(path, project, answer == wxYES);
}

// MakeAppClassNames lives with the new-application dialog, which proposes
// its names.
