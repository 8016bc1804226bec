#include "app/doctemplates.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/icon.h>
#include <wx/intl.h>

#include "framework/doctemplate.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"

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

// The image kind whose second flag is cleared after registration.
const char* const kImageTypeName = "image-document";

const char* const kIconNames[] = {
    "project",       "folder",        "text",          "shortcut",     "source-editor",
    "toplevel",      "searchtab",     "projecttab",    "dialog",       "wizarddialog",
    "dialogcontrol", "sizer",         "dialogsfolder", "bitmapsfolder", "sourcesfolder",
    "image",         "menu",          "menubar",       "menuitem",     "frame",
    "panel",         "scrolledwindow", "splitter",     "toolbar",      "auitoolbar",
    "statusbar",     "bitmapbutton",  "calendar",      "checkbox",     "choice",
    "combobox",      "contexthelpbutton", "foreign",   "gauge",        "grid",
    "htmlwindow",    "listbox",       "listctrl",      "notebook",     "radiobox",
    "radiobutton",   "scrollbar",     "slider",        "spacer",       "spinctrl",
    "staticbitmap",  "staticbox",     "staticline",    "statictext",   "textctrl",
    "togglebutton",  "treectrl",      "app"};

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
    wxArrayString names;
    for (const char* name : kIconNames)
        names.Add(name);
    return names;
}

void wbRegisterProjectNames(pmProjectManager& manager)
{
    manager.SetAppName("Formwrighter");
    manager.SetProjectFileExtension("fwp");
    manager.SetWebSiteURL("https://formwrighter.example.org/");
}

void wbRegisterIcons(pmProjectManager& manager)
{
    wbRegisterProjectNames(manager);
    manager.SetAppIcon(DrawnIcon("app"));

    const wxIcon folder = ArtIcon(wxART_FOLDER);
    const wxIcon page = ArtIcon(wxART_HELP_PAGE);
    for (const char* name : kIconNames)
    {
        if (IsFolderIcon(name))
            manager.AddIcon(name, folder);
        else if (IsPageIcon(name))
            manager.AddIcon(name, page);
        else
            manager.AddIcon(name, DrawnIcon(name));
    }
}

void wbRegisterDocumentTemplates(pmProjectManager& manager)
{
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
            if (pmGetProjectManager() == &manager)
                wbRegisterDialogTemplates();
            else
            {
                manager.AddTemplate(new wbDialogTemplate(wxCLASSINFO(wbDialogDocument),
                                                         wxClassInfo::FindClass("wbDialogView"),
                                                         "Dialog", "dialog-document", "txt"));
                manager.AddTemplate(new wbDialogControlTemplate(
                    wxCLASSINFO(wbDialogControlDocument), nullptr, "Control",
                    "dialog-control-document", wxEmptyString));
            }
            continue;
        }
        wxClassInfo* documentClass = wxClassInfo::FindClass(kind.documentClass);
        if (!documentClass)
            continue;
        wxClassInfo* viewClass = kind.viewClass ? wxClassInfo::FindClass(kind.viewClass) : nullptr;
        wxString description = kind.description;
        if (description == "Shortcut document")
            description = wxGetTranslation(description);
        auto* documentTemplate = new pmDocumentTemplate(documentClass, viewClass, description,
                                                        kind.typeName, kind.extension,
                                                        kind.userCreatable);
        manager.AddTemplate(documentTemplate);
        if (wxString(kind.typeName) == kImageTypeName)
            documentTemplate->SetFlag(false);
    }
}
