// The main frame's idle work: keeping the output of running processes
// flowing and writing auto-save copies of modified projects; and, at
// start-up, putting the copies a crashed run left in place of their
// projects.
#pragma once

#include <wx/string.h>

class wxAutoSaveManager;
class wxConfigBase;
class wxFrame;
class wxIdleEvent;
class wxWindow;
class pmProjectManager;

// The idle handler of the main frame: polls the running processes and,
// with "General/AutoSave" on, runs an auto-save pass when one is due. The
// event is left for other handlers.
void wbMainFrameIdle(wxFrame* frame, wxIdleEvent& event, wxAutoSaveManager& autoSave);

// Writes every modified project of the manager beside itself as
// "<name>-autosave.<ext>" and records the pair; a project that is not
// modified loses its record. Does nothing while a pass runs.
void wbAutoSaveProjects(pmProjectManager& manager, wxConfigBase& config,
                        wxAutoSaveManager& autoSave);

// Offers every recorded auto-save copy in place of its project (the old
// file kept as ".bak") and to open the restored project. True when a
// restored project was opened.
bool wbRecoverAutoSavedFiles(pmProjectManager& manager, wxConfigBase& config,
                             bool anotherCopyRunning, wxWindow* parent);
