// The main toolbar: its item list, building it on a frame, showing and
// hiding it and customising it.
#include "app/window/maintoolbar.h"

#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/display.h>
#include <wx/frame.h>
#include <wx/intl.h>

#include "app/app.h"
#include "app/window/appframe.h"
#include "app/buildandrun/configchoice.h"
#include "app/window/maintoolbarpictures.h"
#include "base/ui/windowhelpers.h"
#include "framework/projectmanager.h"
#include "widgets/customisabletoolbar.h"
#include "widgets/toolbarcustomisation.h"
#include "widgets/toolbarcustomisationdialog.h"

namespace
{
// Set through wbSetToolBarCustomisationManager and null until then. Nothing here deletes it.
wxToolBarCustomisationManager* g_manager = nullptr;

// Null without a manager, or when the manager has no entry under the main toolbar's name, so
// callers must test the result.
wxToolBarCustomisationInfo* FindMainToolbarInfo()
{
    return g_manager ? g_manager->FindInfo(wbMAIN_TOOLBAR_NAME) : nullptr;
}

// A tool's picture at the sizes a toolbar or the customisation dialog may
// ask for; drawn when first needed.
wxMultiSizeBitmap ToolPicture(int commandId)
{
    return wxMultiSizeBitmap(wbMainToolbarPictureId(commandId), wbMainToolbarPictureId(commandId),
                             wxMSB_SOURCE_ART, 16, 24, 32, 48, -1, -1);
}

// With enabled false the item still joins the list, but switched off, so the entry exists for the
// user to turn on later.
void AddTool(wxToolBarCustomisationInfo& info, int id, const wxString& name,
             const wxString& label, const wxString& shortHelp, bool enabled = true)
{
    info.AddToolItem(id, name, label, ToolPicture(id), shortHelp)->SetEnabled(enabled);
}

// The toolbar's two controls; other control entries get none.
wxControl* CreateToolBarControl(wxToolBar* toolBar, int id)
{
    if (id == wbID_CONFIGURATION_CHOICE)
    {
        auto* choice = new wxChoice(toolBar, wbID_CONFIGURATION_CHOICE, wxDefaultPosition,
                                    wxSize(180, -1), wxArrayString(), 0, wxDefaultValidator,
                                    wxT("choice"));
        const wxString help = _("Select the current build configuration.");
        choice->SetToolTip(help);
        choice->SetHelpText(help);
        choice->Append(wbNO_CONFIGURATION);
        // Shown, not just listed, until a project's configurations refill it.
        choice->SetSelection(0);
        return choice;
    }
    if (id == wbID_PLATFORM_COMBO)
    {
        auto* combo = new wxComboBox(toolBar, wbID_PLATFORM_COMBO, wxEmptyString,
                                     wxDefaultPosition, wxSize(130, -1), wxArrayString(), 0,
                                     wxDefaultValidator, wxT("comboBox"));
        const wxString help = _("Select the platform(s) to show.");
        combo->SetToolTip(help);
        combo->SetHelpText(help);
        // Only the list is filled; the text field starts empty.
        combo->Append(wbGetToolBarPlatforms());
        return combo;
    }
    return nullptr;
}

// Shows the frame's toolbar, building it when the frame has none.
void ShowMainToolBar(wxFrame* frame)
{
    // A bar that was only hidden is shown again as it was. Building a new one depends on the shown
    // flag in the toolbar's info, so a caller must set that flag first or no bar appears.
    if (wxToolBar* toolBar = frame->GetToolBar())
        toolBar->Show();
    else
        wbCreateMainToolBar(frame);
}

void HideMainToolBar(wxFrame* frame)
{
    // The bar is hidden, not destroyed, so its tools and the state of its controls survive until
    // it is shown again.
    if (wxToolBar* toolBar = frame->GetToolBar())
        toolBar->Hide();
}
}  // namespace

wxToolBarCustomisationManager* wbGetToolBarCustomisationManager()
{
    return g_manager;
}

// Replaces the pointer without freeing the manager held before; the caller keeps charge of both
// lifetimes.
void wbSetToolBarCustomisationManager(wxToolBarCustomisationManager* manager)
{
    g_manager = manager;
}

wxArrayString wbGetToolBarPlatforms()
{
    static const wxChar* platforms[] = {
        wxT("<All platforms>"), wxT("__WXMSW__"),   wxT("__WXGTK__"),   wxT("__WXMAC__"),
        wxT("__WXMAC_OSX__"),   wxT("__WXMAC_CLASSIC__"), wxT("__WXCOCOA__"), wxT("__WXMOTIF__"),
        wxT("__WXX11__"),       wxT("__UNIX__")};
    // The count comes from the array itself, so a platform added above needs no other change here.
    return wxArrayString(WXSIZEOF(platforms), platforms);
}

// Describes the toolbar without creating a window: bars are built later from this list, in the
// order the items are added. The names stay untranslated, unlike the labels and help texts, so
// they are the same in each language.
void wbRegisterMainToolbar(wxToolBarCustomisationManager& manager, bool smallDisplay)
{
    // Comes before the first AddTool, because each tool's picture refers to its art by identifier.
    wbInstallMainToolbarPictures();
    auto* info = new wxToolBarCustomisationInfo(wbMAIN_TOOLBAR_NAME);
    info->SetLabelsAllowed(true);
    // A small display starts without labels, though the user may still turn them on.
    info->SetUsingLabels(!smallDisplay);

    AddTool(*info, wxID_NEW, wxT("New project"), _("New"), _("Create a new project"));
    AddTool(*info, wxID_OPEN, wxT("Open project"), _("Open"), _("Open a project"));
    AddTool(*info, wxID_SAVE, wxT("Save project"), _("Save"), _("Save the project"));
    info->AddSeparatorItem();
    AddTool(*info, wxID_UNDO, wxT("Undo"), _("Undo"), _("Undo"));
    AddTool(*info, wxID_REDO, wxT("Redo"), _("Redo"), _("Redo"));
    info->AddSeparatorItem();
    AddTool(*info, wxID_COPY, wxT("Copy"), _("Copy"), _("Copy"));
    AddTool(*info, wxID_CUT, wxT("Cut"), _("Cut"), _("Cut"));
    AddTool(*info, wxID_PASTE, wxT("Paste"), _("Paste"), _("Paste"));
    info->AddSeparatorItem();
    // Document navigation stays off the toolbar until the user wants it.
    AddTool(*info, pmID_DELETE_DOCUMENT, wxT("Delete document"), _("Delete"), _("Delete the active document"),
            false);
    AddTool(*info, pmID_PREVIOUS_DOCUMENT, wxT("Previous document"), _("Left"), _("Previous document"), false);
    AddTool(*info, pmID_NEXT_DOCUMENT, wxT("Next document"), _("Right"), _("Next document"), false);
    info->AddSeparatorItem();
    AddTool(*info, wbID_SHOW_ADD_TOP_LEVEL_MENU, wxT("New element"), _("Element"), _("New top-level element"));
    info->AddSeparatorItem();
    // Builds and runs, whatever its name says.
    AddTool(*info, wbID_BUILD_AND_RUN_PROJECT, wxT("Build project"), _("Build"), _("Build and run the project"));
    AddTool(*info, wbID_SETTINGS, wxT("Settings"), _("Settings"), _("Edit project and global settings"));
    info->AddSeparatorItem();
    info->AddControlItem(wbID_PLATFORM_COMBO, wxT("Platform"), _("Platform"),
                         _("Select a platform"));
    info->AddSeparatorItem();
    info->AddControlItem(wbID_CONFIGURATION_CHOICE, wxT("Configuration"), _("Config"),
                         _("Select a configuration"));
    info->AddSeparatorItem();
    AddTool(*info, wxID_CONTEXT_HELP, wxT("Describe"), _("Describe"),
            _("Describes the window under the pointer"));
    manager.AddInfo(info);
}

bool wbCreateMainToolBar(wxFrame* frame)
{
    return wbCreateMainToolBar(frame, true);
}

// Rebuilds the frame's bar from the registered list, dropping the old one first. False means there
// is no frame or no registered toolbar; a toolbar marked as hidden still gives true, with no bar
// on the frame.
bool wbCreateMainToolBar(wxFrame* frame, bool labelsIfTheyFit)
{
    wxToolBarCustomisationInfo* info = FindMainToolbarInfo();
    if (!info || !frame)
        return false;

    // The user's label setting is only read here. When labels do not fit, the setting stays on,
    // and the next rebuild tries them again.
    long style = wxNO_BORDER | wxTB_FLAT | wxTB_HORIZONTAL;
    if (info->IsUsingLabels() && labelsIfTheyFit)
        style |= wxTB_TEXT;

    if (wxToolBar* old = frame->GetToolBar())
    {
        // The frame must forget the bar before it is destroyed, or it would keep a dangling
        // pointer. This also makes the later GetToolBar return null when the toolbar is marked as
        // hidden.
        frame->SetToolBar(nullptr);
        old->Destroy();
    }

    if (info->IsShown())
    {
        auto* toolBar = new wxCustomisableToolBar(frame, wxID_ANY, wxDefaultPosition,
                                                  wxDefaultSize, style);
        toolBar->SetToolBarName(wbMAIN_TOOLBAR_NAME);
        frame->SetToolBar(toolBar);
        toolBar->SetHelpText(_("The toolbar gives you easy access to commonly used commands."));
    }

    if (wxToolBar* toolBar = frame->GetToolBar())
    {
        // The bitmap size is set before any tool is added, and Realize follows the last one, since
        // the toolkit lays out only what was added by then.
        toolBar->SetToolBitmapSize(wxSize(24, 24));
        info->BeginAdding(toolBar);
        // NextItem moves to an entry before GetCurrentItem reads it, the first entry included.
        while (info->NextItem())
        {
            wxToolBarCustomisationInfoItem* item = info->GetCurrentItem();
            if (item->IsTool())
                info->AddToolToToolBar();
            else if (item->IsControl())
            {
                // An identifier that has no control here gives null and is skipped, and the rest
                // of the bar is still built.
                if (wxControl* control = CreateToolBarControl(toolBar, item->GetId()))
                    info->AddControlToToolBar(control);
            }
        }
        toolBar->Realize();
        toolBar->Show(info->IsShown());
        // Labels make the bar wider than a display of 1366 pixels: the
        // last tools, and the configuration choice, which the toolkit's
        // overflow menu cannot list, would fall off it. Where the labelled
        // bar does not fit the display it is made without labels, and the
        // choice stays for a display where they fit.
        if ((style & wxTB_TEXT) && toolBar->GetBestSize().x > wxDisplay(frame).GetClientArea().width)
            return wbCreateMainToolBar(frame, false);
    }

    // The rebuilt configuration choice holds only its placeholder, so the current project's
    // configurations are put back. Without a project the placeholder stays.
    pmProjectManager* manager = pmGetProjectManager();
    if (pmProject* project = manager ? manager->GetCurrentProject() : nullptr)
        UpdateConfigurationChoice(project);
    return true;
}

// ---------------------------------------------------------------------------
// The application's part

void wbApp::RegisterMainToolbar()
{
    // The toolbar is registered with the application's own manager, while building looks it up
    // through the global pointer. Both must be the same object for the toolbar to be found.
    wbRegisterMainToolbar(*m_toolBarCustomisation, IsSmallDisplay(600));
}

bool wbApp::CreateMainToolBar(wxFrame* frame)
{
    return wbCreateMainToolBar(frame);
}

// ---------------------------------------------------------------------------
// The frame's toolbar commands

void wbFrame::OnToggleToolbar(wxCommandEvent&)
{
    wxToolBarCustomisationInfo* info = FindMainToolbarInfo();
    if (!info)
        return;
    const bool wasShown = info->IsShown();
    // The flag changes before the bar does, because ShowMainToolBar may have to build one and a
    // build obeys the flag.
    info->SetShown(!wasShown);
    if (wasShown)
        HideMainToolBar(this);
    else
        ShowMainToolBar(this);
    // Lays the frame out again, so that its contents take up or give back the bar's room.
    SendSizeEvent();
}

void wbFrame::OnUpdateToggleToolbar(wxUpdateUIEvent& event)
{
    event.Enable(true);
    // The check mark follows this frame's actual bar and not the shared flag; a frame without a
    // bar shows it unticked.
    event.Check(GetToolBar() && GetToolBar()->IsShown());
}

void wbFrame::OnCustomiseToolbars(wxCommandEvent&)
{
    CustomiseToolbars(wxEmptyString, nullptr);
}

void wbFrame::OnCustomiseToolbar(wxCommandEvent& event)
{
    // The command's string carries the name of the toolbar to show first.
    CustomiseToolbars(event.GetString(), nullptr);
}

void wbFrame::CustomiseToolbars(const wxString& toolBarName, wxWindow* parent)
{
    if (!g_manager)
        return;
    wxToolBarCustomisationDialog dialog;
    // The name is set between the default constructor and Create, so it is already known when the
    // dialog's window is made.
    dialog.SetInitialToolBar(toolBarName);
    dialog.Create(g_manager, parent ? parent : this, wxID_TOOLBAR_CUSTOMISATION_DIALOG,
                  _("Customise Toolbars"), wxDefaultPosition, wxSize(400, 300),
                  wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
    dialog.ShowModal();

    // What ShowModal returned is not looked at: the dialog's own list of changes decides what is
    // applied.
    for (const wxString& name : dialog.GetChangedToolBars())
    {
        if (name != wbMAIN_TOOLBAR_NAME)
            continue;
        // A rebuild also obeys the shown flag, so it covers a change of tools and visibility
        // together. The cheaper show or hide below serves a change of visibility alone.
        if (dialog.WereToolsChanged(name) || dialog.WereLabelsChanged(name))
            wbCreateMainToolBar(this);
        else if (dialog.WasShownStateChanged(name))
        {
            wxToolBarCustomisationInfo* info = FindMainToolbarInfo();
            if (info && info->IsShown())
                ShowMainToolBar(this);
            else
                HideMainToolBar(this);
        }
        SendSizeEvent();
    }
}
