// The build configuration the user picked on the main tool bar, and what
// the design module asks of a project's configurations.
#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

// The main tool bar's configuration choice (wbID_CONFIGURATION_CHOICE).
#include "app/appmenuids.h"

class pmProject;
class wbConfigDataDocument;

// The configuration choice's first item.
#define wbNO_CONFIGURATION wxT("<None>")

// Appends the name of every registered compiler kind that has one, in
// registration order; true.
bool GetConfigTemplateNames(wxArrayString& names);

// Refills the configuration choice for the project (the current one when
// none is given): "<None>" first, then the configuration names in
// ascending order, the project's configuration selected. A stored name
// matches regardless of case and is then stored as the item reads, so that
// builds find the configuration shown; when the stored name names no
// configuration ("<None>", none yet, or one that went) the project's first
// configuration is taken, and "<None>" only when it has none. Nothing
// happens without the choice.
void UpdateConfigurationChoice(pmProject* project = nullptr);

// The configuration the build commands use: the one the project names,
// else its first configuration, which then becomes its current one (so
// that a new project builds with its standard configurations whether or
// not the tool bar shows the choice); null when it has none.
wbConfigDataDocument* FindCurrentConfiguration(pmProject* project);

// The title of the project's current configuration (the current project's
// when none is given); empty when it names none or no such configuration
// exists.
wxString GetCurrentConfigurationName(pmProject* project = nullptr);

// Whether the configuration's makefile must be written before a build: it
// is marked dirty, or its makefile is missing. With no configuration given,
// the current configuration of the current project; false when there is
// none, or when its compiler kind is not registered.
bool MakefileNeedsUpdate(wbConfigDataDocument* configuration = nullptr);
