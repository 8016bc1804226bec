// What the shell's commands ask of the application's project manager most:
// its current project and its selection.
#pragma once

class pmDocument;
class pmProject;

// The manager's current project; null without a manager or project.
pmProject* pmGetCurrentProjectOfManager();
// The manager's selected document of the kind (0: any); null without a
// manager or selection.
pmDocument* pmGetManagerSelection(int kind = 0);
