/*
 * Adapts the framework's project manager to the designer: it builds window titles and the project
 * tree's context menu, rewords help topics, and hands launching, help and saving to other parts of
 * the program. Titles and menus are computed afresh at each call from the document passed in, its
 * project and its place in the tree. The menu also depends on the client data the dialog module
 * attaches to a project, which says which folder the document lies under. The constructor replaces
 * the layout of the views, so frames follow the designer's arrangement.
 */
#include "app/appprojectmanager.h"

#include "app/app.h"
#include "app/window/appframelayout.h"
#include "app/appmenuids.h"
#include "app/appmenus.h"
#include "app/dialogmodule.h"
#include "app/commands/elementcommands.h"
#include "base/files/documents.h"
#include "custom/customcommands.h"
#include "elements/books/appproxy.h"
#include "elements/containers/dialogproxy.h"
#include "elements/menus/frameproxy.h"
#include "elements/wizards/wizardproxy.h"
#include "framework/commandids.h"
#include "framework/document.h"
#include "framework/project.h"
#include "model/dialogdocument.h"

#include <wx/menu.h>

wxIMPLEMENT_DYNAMIC_CLASS(wbProjectManager, pmProjectManager);

namespace
{
// Compares the class info itself instead of asking for a kind, so an element of a class derived
// from the given one does not match. A null element gives false.
bool IsExactly(const wbProxy* element, wxClassInfo* classInfo)
{
    return element && element->GetClassInfo() == classInfo;
}
}  // namespace

wbProjectManager::wbProjectManager()
{
    GetViews().SetLayout(new wbFrameLayout(*this));
}

wxString wbProjectManager::GetFrameTitle(pmDocument* document)
{
    // A changed project "Shop" with an unchanged document titled "Main" gives "Shop* - ", the
    // application name, then " - [Main]".
    wxString title;
    if (document && document->GetProject())
    {
        // The project's own settings are saved with it as well.
        title = document->GetProject()->GetName();
        // The star needs a name to follow. With an empty name nothing goes in front, and the title
        // starts with the application name.
        if (!title.empty() && document->GetProject()->IsModified())
            title += wxT("*");
    }
    if (!title.empty())
        title += wxT(" - ");
    title += GetAppName();
    // Neither the global root nor a project root: the document itself.
    if (document && document->GetParent() && document->GetParent()->GetParent())
    {
        title += wxT(" - [") + document->GetDisplayTitle();
        if (document->IsModified())
            title += wxT("*");
        title += wxT("]");
    }
    return title;
}

// The menu is made with new and never deleted here, so it passes to the caller, who must also
// expect null for a null document. Items appear in the order they are appended.
wxMenu* wbProjectManager::CreateContextMenu(pmDocument* document)
{
    if (!document)
        return nullptr;
    auto* menu = new wxMenu;
    wbDialogModuleClientData* data = FindDialogModuleClientData(document->GetProject());
    // A document whose project has no client data gets only these two items. Everything after this
    // return may use data without a further check.
    if (!data)
    {
        // Without the toolkit's stock help ("Create new document") in the
        // status bar, and its stock key, for these standard identifiers.
        wbAppendMenuItem(menu, wxID_NEW, _("&New Project..."));
        wbAppendMenuItem(menu, wxID_OPEN, _("&Open Project..."));
        return menu;
    }
    if (data->m_sourcesFolder && document->IsDescendantOf(data->m_sourcesFolder))
        menu->Append(wbID_ADD_SOURCE_FILES, _("&Add Source Files..."), wxEmptyString);
    if (data->m_imagesFolder && document->IsDescendantOf(data->m_imagesFolder))
        menu->Append(wbID_ADD_IMAGE_FILES, _("&Add Image Files..."), wxEmptyString);

    // The cast gives null for a document of another kind. The element is then null too, and the
    // class checks below all fail.
    auto* elementDocument = wxDynamicCast(document, wbDialogDocument);
    wbProxy* element = elementDocument ? elementDocument->GetElement() : nullptr;
    const bool application = IsExactly(element, wxCLASSINFO(wbAppProxy));
    if (application || IsExactly(element, wxCLASSINFO(wbDialogProxy)) ||
        IsExactly(element, wxCLASSINFO(wbWizardProxy)) || IsExactly(element, wxCLASSINFO(wbFrameProxy)))
    {
        menu->Append(wbID_TEST_WINDOW, _("&Test"), wxEmptyString);
        if (!application)
        {
            menu->Append(wbID_TEST_WITH_XRC, _("Test with &XRC"), wxEmptyString);
            menu->Append(wbID_REFRESH_WINDOW, _("&Refresh"), wxEmptyString);
        }
        menu->AppendSeparator();
    }

    // The user's commands carry their names, by which a pick finds them.
    if (wbCustomCommandDefinitions* commands = wbGetMenuCustomCommands())
        commands->AppendContextMenu(menu, elementDocument ? wbCUSTOM_EVENT_ELEMENT_CONTEXT_MENU
                                                          : wbCUSTOM_EVENT_FILE_CONTEXT_MENU);

    // Replace needs an element with a parent, so a top-level element in the windows folder is
    // offered Add alone.
    if (elementDocument && data->m_windowsFolder && document->IsDescendantOf(data->m_windowsFolder))
    {
        menu->Append(wbID_ADD_ELEMENT, _("&Add Element..."), wxEmptyString);
        if (element && element->GetParent())
            menu->Append(wbID_REPLACE_ELEMENT, _("&Replace Element..."), wxEmptyString);
    }
    menu->Append(pmID_NEW_DOCUMENT, _("&New") + wxT(" ") + GetNoun(pmNOUN_DOCUMENT, true) + wxT("..."),
                 wxEmptyString);
    // Closing is offered only on the root document, since it acts on the whole project and not on
    // one branch.
    if (document->GetProject() && document == document->GetProject()->GetRootDocument())
        wbAppendMenuItem(menu, wxID_CLOSE, wxT("Close &Project"));
    menu->Append(pmID_CUT_SELECTION, _("Cu&t"), wxEmptyString);
    menu->Append(pmID_COPY_SELECTION, _("C&opy"), wxEmptyString);
    menu->Append(pmID_PASTE_BEFORE, _("Paste &Before This Document"), wxEmptyString);
    menu->Append(pmID_PASTE_AFTER, _("Paste &After This Document"), wxEmptyString);
    menu->Append(pmID_PASTE_AS_CHILD, _("Paste As &Child of This Document"), wxEmptyString);
    menu->Append(pmID_DELETE_SELECTION, _("&Delete"), wxEmptyString);
    menu->Append(pmID_RENAME_SELECTION, _("&Rename Document..."), wxEmptyString);
    if (document->CanHaveChildren())
        menu->Append(wbID_SORT_CHILDREN, _("&Sort Children"), wxEmptyString);
    menu->AppendSeparator();
    menu->Append(pmID_DOCUMENT_PROPERTIES, _("&Properties..."), wxEmptyString);
    return menu;
}

wxString wbProjectManager::NormaliseHelpTopic(const wxString& topic)
{
    if (topic == wxT("/ Settings") || topic == wxT("Settings"))
        return wxT("Settings dialog");
    wxString normalised = topic;
    // Starts at the second character, so the first keeps its case and an empty topic is never
    // indexed: "Dialog Editor" becomes "Dialog editor".
    for (size_t i = 1; i < normalised.length(); ++i)
        if (normalised[i - 1] == wxT(' '))
            normalised[i] = wxTolower(normalised[i]);
    return normalised;
}

int wbProjectManager::OpenExternally(const wxString& path)
{
    if (path.empty())
        return -1;
    return LaunchFile(path) ? 0 : -1;
}

bool wbProjectManager::ShowHelp(const wxString& topic, wxWindow* window)
{
    // The result is true whatever comes of the topic.
    wbShowHelp(NormaliseHelpTopic(topic), window);
    return true;
}

void wbProjectManager::OnFileHistoryChanged()
{
    // Without an application object there is nothing to save through, and the change stays in
    // memory.
    if (wbApp* app = wbFindApp())
        app->SaveSettingsNow();
}
