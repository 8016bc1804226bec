#include "app/settings/settingspagesupport.h"

#include "app/dialogmodule.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/dialogdocument.h"

#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/stattext.h>

pmProject* wbGetSettingsProject()
{
    pmProjectManager* manager = pmGetProjectManager();
    return manager ? manager->GetCurrentProject() : nullptr;
}

wbDialogModuleClientData* wbGetSettingsProjectData()
{
    pmProject* project = wbGetSettingsProject();
    return project ? FindDialogModuleClientData(project) : nullptr;
}

wbDialogDocument* GetCurrentElementDocument()
{
    pmProjectManager* manager = pmGetProjectManager();
    if (!manager)
        return nullptr;
    return wxDynamicCast(manager->GetSelectedObject(1), wbDialogDocument);
}

void wbSetSettingsHelp(wxWindow* control, const wxString& help, bool tooltips)
{
    if (!control)
        return;
    control->SetHelpText(help);
    if (tooltips)
        control->SetToolTip(help);
}

wxStaticText* wbCreateBoldHeading(wxWindow* parent, const wxString& label)
{
    auto* heading = new wxStaticText(parent, wxID_STATIC, label);
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetWeight(wxFONTWEIGHT_BOLD);
    heading->SetFont(font);
    return heading;
}

wxString wbSettingsAbsolutePath(const wxString& text, const wxString& folder)
{
    if (text.empty())
        return text;
    wxString path = text;
    path.Replace(wxT("\\"), wxT("/"));
    wxFileName name(path);
    if (!name.IsAbsolute() && !folder.empty())
        name.MakeAbsolute(folder);
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

wxString wbSettingsRelativePath(const wxString& path, const wxString& folder)
{
    wxString result = path;
    result.Replace(wxT("\\"), wxT("/"));
    wxString base = folder;
    base.Replace(wxT("\\"), wxT("/"));
    while (base.length() > 1 && base.EndsWith(wxT("/")))
        base.RemoveLast();
    if (!base.empty() && result.length() > base.length() + 1 && result.StartsWith(base) &&
        result[base.length()] == '/')
        result = result.Mid(base.length() + 1);
    return result;
}
