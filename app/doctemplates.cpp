#include "app/doctemplates.h"
#include "app/sourcewiring.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/config.h>
#include <wx/dcmemory.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/icon.h>
#include <wx/settings.h>
#include <wx/intl.h>

#include <memory>

#include "base/resources/appresources.h"
#include "base/ui/windowhelpers.h"
#include "build/configtemplate.h"
#include "framework/doctemplate.h"
#include "framework/folderview.h"
#include "framework/notes/imagenote.h"
#include "framework/notes/notetemplates.h"
#include "framework/projectmanager.h"
#include "app/cmdline.h"
#include "widgets/updates/updatecheck.h"
#include "model/dialogdocument.h"
#include "model/elementregistry.h"
#include "model/proxy.h"
#include "codeeditor/sourceeditor.h"

namespace
{
const wbDocumentKind kKinds[] = {
    {"wbDialogDocument", "wbDialogView", "Dialog", "dialog-document", "txt", false},
    {"wbDialogControlDocument", nullptr, "Control", "dialog-control-document", "", false},
    {"wbSourceEditorDocument", "wbSourceEditorView", "Source file", "source-editor-document", "cpp",
     true},
    {"pmTextNoteDocument", "pmTextNoteView", "Text note", "text-document", "txt", true},
    {"pmHTMLFolderDocument", "pmHTMLFolderView", "Folder", "html-folder-document", "", true},
    {"pmTextFolderDocument", "pmTextFolderView", "Text folder", "text-folder-document", "fol", true},
    {"pmImageNoteDocument", "pmImageNoteView", "Image document", "image-document", "dim", true},
    {"pmShortcutDocument", "pmShortcutView", wxTRANSLATE("Shortcut document"), "shortcut-document",
     "sct", true},
    {"pmHTMLDocument", "pmHTMLView", "HTML information document", "html-document", "htn", false},
    {"pmHTMLDocumentNonPersistent", "pmHTMLView", "HTML information document", "html-document", "",
     false},
    {"pmRootDocument", "pmRootView", "Root node", "root-document", "", false},
    {"pmProjectRootNode", "pmRootView", "Project Root node", "project-root-document", "", false},
    {"pmDataDocument", nullptr, "Data document", "data-document", "", false},
    {"wbConfigDataDocument", nullptr, "", "config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "GCC", "gcc-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "MinGW", "mingw-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "Cygwin", "cygwin-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "VC++", "vc-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "VC++ Project", "vc-project-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "BC++", "bcc-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "DMC++", "dmc-config-data-document", "", false},
    {"wbConfigDataDocument", nullptr, "Watcom C++", "openwatcom-config-data-document", "", false},
};

using TemplateMaker = pmDocumentTemplate* (*)(wxClassInfo*, wxClassInfo*, const wxString&,
                                              const wxString&, const wxString&, bool);

template <class Template>
pmDocumentTemplate* MakeTemplate(wxClassInfo* documentClass, wxClassInfo* viewClass,
                                 const wxString& description, const wxString& typeName,
                                 const wxString& extension, bool userCreatable)
{
    return new Template(documentClass, viewClass, description, typeName, extension,
                        userCreatable);
}

// The kinds whose templates do more than the base: the notes answer for the
// clipboard, the folder-like kinds carry the look of their pages.
const struct
{
    const char* documentClass;
    TemplateMaker make;
} kTemplateClasses[] = {
    {"pmTextNoteDocument", &MakeTemplate<pmTextNoteTemplate>},
    {"pmHTMLFolderDocument", &MakeTemplate<pmHTMLFolderTemplate>},
    {"pmTextFolderDocument", &MakeTemplate<pmTextFolderTemplate>},
    {"pmShortcutDocument", &MakeTemplate<pmShortcutTemplate>},
    {"pmImageNoteDocument", &MakeTemplate<pmImageNoteTemplate>},
    {"pmHTMLDocument", &MakeTemplate<pmHTMLTemplate>},
    {"pmHTMLDocumentNonPersistent", &MakeTemplate<pmHTMLTemplate>},
    {"pmRootDocument", &MakeTemplate<pmHTMLFolderTemplate>},
    {"pmProjectRootNode", &MakeTemplate<pmHTMLFolderTemplate>},
    {"wbSourceEditorDocument", &MakeTemplate<wbSourceEditorTemplate>},
};

// The pages of the folder-like kinds and how they are placed: the
// workspace's page is centred vertically, a project's and a folder's start
// at the top.
const struct
{
    const char* typeName;
    int layoutFlags;
    const char* page;
} kPageLayouts[] = {
    {"root-document", 2, "root.htm"},
    {"project-root-document", pmHTMLFolderTemplate::LAYOUT_FULL_HEIGHT, "project.htm"},
    {"html-folder-document", pmHTMLFolderTemplate::LAYOUT_FULL_HEIGHT, "folder.htm"},
};

TemplateMaker FindTemplateMaker(const char* documentClass)
{
    for (const auto& entry : kTemplateClasses)
        if (wxStrcmp(entry.documentClass, documentClass) == 0)
            return entry.make;
    return &MakeTemplate<pmDocumentTemplate>;
}

// Folder pages share the application's folder for their relative paths.
void SetPageLook(pmDocumentTemplate* documentTemplate, const wxString& appDirectory)
{
    auto* folderTemplate = wxDynamicCast(documentTemplate, pmHTMLFolderTemplate);
    if (!folderTemplate)
        return;
    folderTemplate->SetBaseFolder(appDirectory);
    for (const auto& entry : kPageLayouts)
        if (folderTemplate->GetDocumentTypeName() == entry.typeName)
            folderTemplate->SetLayoutFlags(entry.layoutFlags);
}

// The image kind whose second flag is cleared after registration.
const char* const kImageTypeName = "image-document";

// The pictures of what is no element: the workspace, projects and
// folders, notes and source files, the search and project tabs, and the
// element documents' own until their element gives its picture.
const char* const kDocumentIconNames[] = {
    "project",       "folder",        "text",          "shortcut",     "source-editor",
    "toplevel",      "searchtab",     "projecttab",    "dialog",       "dialogcontrol",
    "dialogsfolder", "bitmapsfolder", "sourcesfolder", "image"};

// The documents' pictures, then the tree picture of each registered element
// class that no name before gave.
wxArrayString NamedIcons()
{
    wxArrayString names;
    for (const char* name : kDocumentIconNames)
        names.Add(name);
    for (const wxString& className : wbGetRegisteredElementClasses())
    {
        std::unique_ptr<wbProxy> element(wbCreateElement(className));
        const wxString name = element ? element->GetIconName() : wxString();
        if (!name.empty() && names.Index(name) == wxNOT_FOUND)
            names.Add(name);
    }
    return names;
}

bool IsFolderIcon(const wxString& name)
{
    return name == "folder" || name == "toplevel" || name == "dialogsfolder" ||
           name == "bitmapsfolder" || name == "sourcesfolder";
}

bool IsPageIcon(const wxString& name)
{
    return name == "text" || name == "source-editor";
}

// A small picture of its own for a name: a tinted tile with the name's
// initial, so that kinds tell apart in the tree.
wxIcon DrawnIcon(const wxString& name)
{
    unsigned hash = 0;
    for (wxUniChar c : name)
        hash = hash * 31 + unsigned(c.GetValue());
    wxColour tint(64 + hash % 160, 64 + (hash / 160) % 160, 64 + (hash / 25600) % 160);
    wxBitmap bitmap(16, 16, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxWHITE_BRUSH);
        dc.Clear();
        dc.SetPen(wxPen(tint.ChangeLightness(60)));
        dc.SetBrush(wxBrush(tint));
        dc.DrawRoundedRectangle(1, 1, 14, 14, 3);
        dc.SetTextForeground(*wxWHITE);
        dc.SetFont(wxFont(wxFontInfo(7).Bold()));
        wxString letter = name.Left(1).Upper();
        wxSize extent = dc.GetTextExtent(letter);
        dc.DrawText(letter, (16 - extent.x) / 2, (16 - extent.y) / 2);
    }
    bitmap.SetMask(new wxMask(bitmap, *wxWHITE));
    wxIcon icon;
    icon.CopyFromBitmap(bitmap);
    return icon;
}

wxIcon ArtIcon(const wxArtID& id)
{
    wxIcon icon = wxArtProvider::GetIcon(id, wxART_OTHER, wxSize(16, 16));
    return icon.IsOk() ? icon : DrawnIcon(id);
}
}  // namespace

const wbDocumentKind* wbGetDocumentKinds(size_t& count)
{
    count = WXSIZEOF(kKinds);
    return kKinds;
}

wxArrayString wbGetNamedIconNames()
{
    return NamedIcons();
}

void wbRegisterProjectNames(pmProjectManager& manager)
{
    manager.SetAppName("Formwrighter");
    manager.SetProjectFileExtension("fwp");
    manager.SetWebSiteURL("https://formwrighter.example.org/");

    // The update site, the running version and the name the site's packages
    // carry for this build.
    wxUpdateSite updates;
    updates.url = "https://formwrighter.example.org/updates";
    updates.currentVersion = int(wbVERSION_NUMBER * 100 + 0.5);
    updates.platform = "Linux";
    updates.testingUpdate = [] {
        long testing = 0;
        if (pmProjectManager* current = pmGetProjectManager())
            if (wxConfigBase* config = current->GetConfig())
                config->Read("General/TestingUpdate", &testing);
        return testing;
    };
    SetUpdateSite(updates);
}

void wbRegisterIcons(pmProjectManager& manager)
{
    wbRegisterProjectNames(manager);
    manager.SetAppIcon(DrawnIcon("app"));

    const wxIcon folder = ArtIcon(wxART_FOLDER);
    const wxIcon page = ArtIcon(wxART_HELP_PAGE);
    for (const wxString& name : NamedIcons())
    {
        if (IsFolderIcon(name))
            manager.AddIcon(name, folder);
        else if (IsPageIcon(name))
            manager.AddIcon(name, page);
        else
            manager.AddIcon(name, DrawnIcon(name));
    }
}

void wbSetFolderPages(pmProjectManager& manager,
                      const std::function<bool(wxString&, const wxString&)>& loadText)
{
    const wxString bodyTag = HtmlBodyTag(wxSYS_COLOUR_WINDOW, wxSYS_COLOUR_WINDOWTEXT);
    for (const auto& entry : kPageLayouts)
    {
        auto* folderTemplate =
            wxDynamicCast(manager.FindTemplateByTypeName(entry.typeName), pmHTMLFolderTemplate);
        wxString page;
        if (!folderTemplate || !loadText(page, entry.page))
            continue;
        page.Replace(wxT("<body>"), bodyTag);
        folderTemplate->SetPageTemplate(page);
    }
}

wxString wbMakeResourcePrefix(const wxString& appDirectory)
{
    // Folder pages name their pictures by this prefix. The program never
    // changes its working folder, so the archive is named by its full URL
    // wherever the application folder is known.
    if (appDirectory.empty())
        return wxString(wbRESOURCE_ARCHIVE_NAME) + wxT("#zip:");
    return wxFileSystem::FileNameToURL(wxFileName(appDirectory, wbRESOURCE_ARCHIVE_NAME)) +
           wxT("#zip:");
}

void wbRegisterDocumentTemplates(pmProjectManager& manager)
{
    manager.SetResourcePrefix(wbMakeResourcePrefix(manager.GetAppDirectory()));
    // Source documents read the designer's encoding and tell it of saves.
    wbRegisterSourceEditorWiring();
    for (const wbDocumentKind& kind : kKinds)
    {
        // The element documents get templates of their own, which keep a
        // top-level element from being placed under another element and
        // refuse creation from the clipboard; both come in one step.
        const wxString typeName = kind.typeName;
        if (typeName == "dialog-control-document")
            continue;
        if (typeName == "dialog-document")
        {
            wbRegisterDialogTemplates(manager);
            continue;
        }
        // Each compiler kind is a template of its own class; the project
        // file knows them by their type names.
        if (pmDocumentTemplate* configTemplate = wbMakeConfigTemplate(typeName, kind.description, &manager))
        {
            manager.AddTemplate(configTemplate);
            continue;
        }
        wxClassInfo* documentClass = wxClassInfo::FindClass(kind.documentClass);
        if (!documentClass)
            continue;
        wxClassInfo* viewClass = kind.viewClass ? wxClassInfo::FindClass(kind.viewClass) : nullptr;
        wxString description = kind.description;
        if (description == "Shortcut document")
            description = wxGetTranslation(description);
        pmDocumentTemplate* documentTemplate = FindTemplateMaker(kind.documentClass)(
            documentClass, viewClass, description, kind.typeName, kind.extension,
            kind.userCreatable);
        SetPageLook(documentTemplate, manager.GetAppDirectory());
        manager.AddTemplate(documentTemplate);
        if (wxString(kind.typeName) == kImageTypeName)
            documentTemplate->SetFlag(false);
    }
}
