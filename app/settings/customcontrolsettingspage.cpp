/*
 * Adapts the shared definitions page to custom controls. The traits provide the layout record, a
 * merge that carries on after a load error, a refresh of the fields after merging, and a
 * publishing step that updates the element browser and the palettes. The page class passes
 * creation on to the template base and keeps no data of its own here.
 */
#include "app/settings/customcontrolsettingspage.h"

#include "app/custom/customcontroldialog.h"
#include "custom/customcontrols.h"
#include "editor/elementbrowser.h"
#include "editor/editorwindow.h"

#include <wx/intl.h>

// Gives wxWidgets the run-time class data that wxDynamicCast and creation by name rely on; the
// base named must itself have such data.
wxIMPLEMENT_DYNAMIC_CLASS(wbCustomControlSettingsPage, pmSettingsPage);

using CtrlPage = wbCustomControlSettingsPage;
using CtrlTraits = wbCustomControlPageTraits;

// Every id the shared page creates or binds must be filled in from this page's enum, since the
// handlers are attached by these numbers.
wbCustomDefinitionsPageLayout CtrlTraits::Layout()
{
    wbCustomDefinitionsPageLayout layout;
    layout.list = CtrlPage::ID_LIST;
    layout.add = CtrlPage::ID_ADD;
    layout.edit = CtrlPage::ID_EDIT;
    layout.remove = CtrlPage::ID_DELETE;
    layout.rename = CtrlPage::ID_RENAME;
    layout.description = CtrlPage::ID_DESCRIPTION;
    layout.fileName = CtrlPage::ID_FILENAME;
    layout.load = CtrlPage::ID_LOAD;
    layout.merge = CtrlPage::ID_MERGE;
    layout.saveAs = CtrlPage::ID_SAVE_AS;
    layout.descriptionHeight = 50;
    // Without the border the spacer below the description is a plain 5 pixels high.
    layout.bordersGap = false;
    layout.boxLabel = _("Custom control definitions");
    layout.listLabel = _("&Control definitions:");
    layout.pageHelp = _("Edit your custom control definitions here.");
    layout.listHelp = _("The currently defined custom control definitions.");
    layout.addHelp = _("Click to add a new custom control definition.");
    layout.editHelp = _("Click to edit the selected custom control definition.");
    layout.deleteHelp = _("Click to delete the selected custom control definition.");
    layout.renameHelp = _("Click to rename the selected custom control definition.");
    layout.descriptionHelp = _("The description of the selected custom control definition.");
    layout.fileNameHelp = _("The current definitions filename.");
    layout.loadHelp = _("Click to load a definitions file.");
    layout.mergeHelp = _("Click to merge a different definitions file with the current one.");
    layout.saveAsHelp = _("Click to save this definitions file under a new name.");
    layout.dialogTitle = _("Custom Control Definition");
    layout.loadTitle = _("Choose a custom control definitions file");
    layout.mergeTitle = _("Choose a custom control definitions file to merge");
    layout.wildcard = _("CST file (*.cst)|*.cst|All files (*)|*");
    // Saving offers the one file type only, while loading and merging also list all files.
    layout.saveWildcard = _("CST file (*.cst)|*.cst");
    layout.saveFailed = _("Sorry, could not save the custom control definitions to %s.");
    layout.messageTitle = _("Custom Controls");
    layout.needsFileName = _("Please type a filename for the custom control definitions.");
    return layout;
}

// LoadFile's result is dropped and true returned in each case, so a caller cannot tell from the
// return value that a file was damaged or missing.
bool CtrlTraits::MergeFromFile(Definitions& merged, const wxString& path)
{
    merged.LoadFile(path);
    return true;
}

void CtrlTraits::AfterMerge(pmSettingsPage& page)
{
    // The qualified name switches off virtual dispatch: the pmSettingsPage version runs even if
    // the page overrides TransferDataToWindow. Text typed into the filename field but not yet
    // stored is replaced.
    page.pmSettingsPage::TransferDataToWindow();
}

// The definitions parameter is unnamed because nothing here reads it; the browser and the palettes
// are told to refresh without being handed the list.
void CtrlTraits::Publish(Definitions&)
{
    // The browser panel may not exist, in which case only the palettes are rebuilt.
    if (wbElementSelectionPanel* browser = wbElementSelectionPanel::Get())
        browser->UpdateElementTree(wxEmptyString, true);
    RebuildAllPalettes();
}

wbCustomControlSettingsPage::wbCustomControlSettingsPage() = default;

wbCustomControlSettingsPage::wbCustomControlSettingsPage(wxWindow* parent, wxWindowID id, const wxPoint& pos,
                                                         const wxSize& size, long style)
{
    Create(parent, id, pos, size, style);
}

// Defined here, where the included headers complete the types that the page's header only
// forward-declares.
wbCustomControlSettingsPage::~wbCustomControlSettingsPage() = default;

bool wbCustomControlSettingsPage::Create(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                                         long style)
{
    return wbCustomDefinitionsPageOf::Create(parent, id, pos, size, style);
}
