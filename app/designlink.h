// What the rest of the application asks of the design module without
// reaching for the module itself: each call does nothing, or answers false
// or null, while the module is not registered.
#pragma once

class pmDocument;
class wxWindow;
struct wbEditorWindowSettings;

// True while the design module is registered; the configuration pages and
// dialogs, and the commands that show elements, do nothing without it.
bool wbHasDesignModule();
// The modes the application starts the module in: a small display, and a
// run that asks the user nothing.
void wbSetDesignModuleModes(bool smallDisplay, bool unattended);
// After a file was written (by the origin, or by another program when
// none): every open element document checks the files its code pages show.
void wbNotifyDesignFileSaved(pmDocument* origin);
// The design editor's window settings the module keeps.
wbEditorWindowSettings* wbGetDesignWindowSettings();
// The setup wizard over the parent, the design module answering for the
// settings; false when it was not finished.
bool wbRunSetupWizardForDesign(wxWindow* parent);
