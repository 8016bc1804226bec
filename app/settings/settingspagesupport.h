// What the designer's settings pages share: the objects a page binds to
// (the current project, its designer data, the element document selected in
// the project tree), help texts with their tooltips, bold headings, and the
// file names a Browse button stores.
#pragma once

#include <wx/string.h>

class pmProject;
class wbDialogDocument;
class wbDialogModuleClientData;
class wxStaticText;
class wxWindow;

// The project the pages edit: the one of the tree's selection, else the
// only open one; null otherwise.
pmProject* wbGetSettingsProject();
// That project's designer data, or null.
wbDialogModuleClientData* wbGetSettingsProjectData();
// The top-level document of the tree's selection when it is an element
// document, else null.
wbDialogDocument* GetCurrentElementDocument();

// A page's transfer into the project's settings, watched from before to
// after: the project counts as changed only when the transfer changed what
// its file keeps, and the designs whose files a changed setting writes
// otherwise (the working mode, the image mode, any generation setting; a
// design's own settings) count as changed too, so that the next save
// writes their files again.
class wbProjectSettingsChange
{
public:
    wbProjectSettingsChange();
    // Marks what changed; true when anything did.
    bool Finish();

private:
    pmProject* m_project = nullptr;
    wbDialogDocument* m_design = nullptr;
    wxString m_generation;
    wxString m_designSettings;
    int m_fileFormat = 0;
};

// Sets the control's help text and, when tooltips is true, the same text as
// its tooltip.
void wbSetSettingsHelp(wxWindow* control, const wxString& help, bool tooltips);

// A label in the GUI font's size, family and style, bold.
wxStaticText* wbCreateBoldHeading(wxWindow* parent, const wxString& label);

// A file name typed on a page as a full path: a relative one is taken
// against the folder. Empty stays empty.
wxString wbSettingsAbsolutePath(const wxString& text, const wxString& folder);
// A chosen file as a page stores it: relative to the folder when it lies
// inside it (at a separator: "app2/x" beside "app" stays absolute), always
// with "/" between the parts.
wxString wbSettingsRelativePath(const wxString& path, const wxString& folder);
