// The main toolbar of the designer's frames: its description (registered
// once at start-up with the application's toolbar customisation manager)
// and the toolbar built from it on a frame.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

class wxFrame;
class wxToolBarCustomisationManager;

// The description's name, also the toolbar window's name and the settings
// group under "Toolbars".
#define wbMAIN_TOOLBAR_NAME wxT("Main Toolbar")
// The settings group of the toolbar customisation.
#define wbTOOLBARS_SETTINGS_PATH wxT("Toolbars")

// The main toolbar's commands and its platform box (wbID_PLATFORM_COMBO)
// and configuration choice.
#include "app/appmenuids.h"

// The customisation manager the designer's frames build their toolbars
// from: the application's, or one a test put in place; null when none.
wxToolBarCustomisationManager* wbGetToolBarCustomisationManager();
void wbSetToolBarCustomisationManager(wxToolBarCustomisationManager* manager);

// Adds the main toolbar's description to the manager. Its labels start off
// on a small display.
void wbRegisterMainToolbar(wxToolBarCustomisationManager& manager, bool smallDisplay);

// Builds (or rebuilds) the frame's main toolbar from the description in the
// current manager; false when there is no such description.
bool wbCreateMainToolBar(wxFrame* frame);
// With labelsIfTheyFit false the bar is made without labels whatever the
// settings say (they stay as they are).
bool wbCreateMainToolBar(wxFrame* frame, bool labelsIfTheyFit);

// The platform combo box's entries, in order.
wxArrayString wbGetToolBarPlatforms();
