// Files dropped on the project tree: images become image documents of the
// current project.
#pragma once

#include <wx/dnd.h>

class wbTreeCtrlTarget : public wxFileDropTarget
{
public:
    // Offers each file to the design module's image import, asking per
    // image whether to copy or link it. Refused (false) without the module
    // or a current project; accepted otherwise, whatever was imported.
    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& filenames) override;
};
