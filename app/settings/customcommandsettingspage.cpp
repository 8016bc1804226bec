/*
 * Supplies what the shared definitions page needs in order to edit custom commands: a record of
 * control ids, sizes and texts, a way to merge a file, and a step that carries the accepted
 * definitions into the Tools menu. The traits functions are static and keep no state, so the page
 * template can call them without an object. The page class adds little more than construction, and
 * its Create hands straight over to the template base.
 */
#include "app/settings/customcommandsettingspage.h"

#include "app/custom/customcommanddialog.h"
#include "custom/customcommands.h"

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/intl.h>
#include <wx/menu.h>

// The class record names pmSettingsPage as base, so the template in between does not show up in
// wxWidgets' run-time class tree. Creation by class name goes through the default constructor,
// which therefore has to stay.
wxIMPLEMENT_DYNAMIC_CLASS(wbCustomCommandSettingsPage, pmSettingsPage);

using CmdPage = wbCustomCommandSettingsPage;
using CmdTraits = wbCustomCommandPageTraits;

wbCustomDefinitionsPageLayout CmdTraits::Layout()
{
    wbCustomDefinitionsPageLayout layout;
    layout.list = CmdPage::ID_LIST;
    layout.add = CmdPage::ID_ADD;
    layout.edit = CmdPage::ID_EDIT;
    layout.remove = CmdPage::ID_DELETE;
    layout.rename = CmdPage::ID_RENAME;
    layout.description = CmdPage::ID_DESCRIPTION;
    layout.fileName = CmdPage::ID_FILENAME;
    layout.load = CmdPage::ID_LOAD;
    layout.merge = CmdPage::ID_MERGE;
    layout.saveAs = CmdPage::ID_SAVE_AS;
    layout.descriptionHeight = 60;
    // With the gap bordered, the 5 by 5 spacer below the description gets 5 pixels on each side
    // and so takes 5 + 5 + 5 = 15 pixels of height.
    layout.bordersGap = true;
    layout.boxLabel = _("Custom command definitions");
    layout.listLabel = _("&Command definitions:");
    layout.pageHelp = _("Edit your custom command definitions here.");
    layout.listHelp = _("The currently defined custom command definitions.");
    layout.addHelp = _("Click to add a new custom command definition.");
    layout.editHelp = _("Click to edit the selected custom command definition.");
    layout.deleteHelp = _("Click to delete the selected custom command definition.");
    layout.renameHelp = _("Click to rename the selected custom command definition.");
    layout.descriptionHelp = _("The description of the selected custom command definition.");
    layout.fileNameHelp = _("The current custom command definitions filename.");
    layout.loadHelp = _("Click to load a custom command definitions file.");
    layout.mergeHelp = _("Click to merge a different custom command definitions file with the current one.");
    layout.saveAsHelp = _("Click to save this custom command definitions file under a new name.");
    layout.dialogTitle = _("Custom Command Definition");
    layout.loadTitle = _("Choose a custom command definitions file");
    layout.mergeTitle = _("Choose a custom command definitions file to merge");
    // Descriptions and patterns alternate between the bars, so a translation must keep the bars
    // and the patterns unchanged.
    layout.wildcard = _("CCM file (*.ccm)|*.ccm|All files (*)|*");
    layout.saveWildcard = _("CCM file (*.ccm)|*.ccm");
    // The %s takes the file's name and has to survive translation.
    layout.saveFailed = _("Sorry, could not save the custom command definitions to %s.");
    layout.messageTitle = _("Custom Commands");
    layout.needsFileName = _("Please type a filename for the custom command definitions.");
    return layout;
}

bool CmdTraits::MergeFromFile(Definitions& merged, const wxString& path)
{
    return merged.LoadFile(path);
}

// Does nothing when there is no application object, the top window is not a wxFrame, it has no
// menu bar, or no menu carries the title; each step falls through to wxNOT_FOUND.
void CmdTraits::Publish(Definitions& application)
{
    auto* frame = wxDynamicCast(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, wxFrame);
    wxMenuBar* menuBar = frame ? frame->GetMenuBar() : nullptr;
    // The menu is looked up by its translated title, so this string must translate to the same
    // text as the title the menu bar was built with.
    const int index = menuBar ? menuBar->FindMenu(_("Tools")) : wxNOT_FOUND;
    if (index != wxNOT_FOUND)
        application.AppendToolsMenu(menuBar->GetMenu(size_t(index)));
}

// Leaves the window uncreated; Create has to follow before the page can be used.
wbCustomCommandSettingsPage::wbCustomCommandSettingsPage() = default;

wbCustomCommandSettingsPage::wbCustomCommandSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

wbCustomCommandSettingsPage::~wbCustomCommandSettingsPage() = default;

bool wbCustomCommandSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    return wbCustomDefinitionsPageOf::Create(parent, id, pos, size, style);
}
