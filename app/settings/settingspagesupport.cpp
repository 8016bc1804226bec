/*
 * Finds the objects the settings pages edit, converts the file names they show, and detects what a
 * transfer changed. The lookups start at the project manager and give null when any step is
 * missing, so pages can be built with no project open. wbProjectSettingsChange writes the settings
 * out as text before the transfer and again in Finish, and marks as modified only what differs.
 */
#include "app/settings/settingspagesupport.h"

#include "app/dialogmodule.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "codegen/xrcimport.h"
#include "framework/variantarray.h"
#include "model/designdata.h"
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
    // The cast gives null both for no selection and for an object of another class.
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
    // Comes before wxFileName parses the text, since outside Windows a backslash would count as
    // part of a name. With folder "/home/p", "img\a.png" becomes "/home/p/img/a.png".
    path.Replace(wxT("\\"), wxT("/"));
    wxFileName name(path);
    if (!name.IsAbsolute() && !folder.empty())
        name.MakeAbsolute(folder);
    // Removes "." and ".." parts. If the folder was empty, a relative name is completed here from
    // the working directory.
    name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE);
    return name.GetFullPath();
}

wxString wbSettingsRelativePath(const wxString& path, const wxString& folder)
{
    wxString result = path;
    result.Replace(wxT("\\"), wxT("/"));
    wxString base = folder;
    base.Replace(wxT("\\"), wxT("/"));
    // Trailing slashes go, so that the separator test below looks at the right character; a lone
    // "/" is kept.
    while (base.length() > 1 && base.EndsWith(wxT("/")))
        base.RemoveLast();
    // Folder "C:\work\app\" becomes "C:/work/app", 11 characters; in "C:/work/app/src/x.cpp"
    // character 11 is "/", so "src/x.cpp" is left. The folder itself is returned whole, and letter
    // case must match.
    if (!base.empty() && result.length() > base.length() + 1 && result.StartsWith(base) &&
        result[base.length()] == '/')
        result = result.Mid(base.length() + 1);
    return result;
}

namespace
{
// The values as one text: name and value of each, in their order.
template <class Values>
wxString ValuesText(const Values& values)
{
    // The type is written too, so a long 5 named "n" gives "n=long:5" and a change of type alone
    // shows as a difference.
    wxString text;
    for (const wxVariant& value : values)
        text << value.GetName() << wxT('=') << value.GetType() << wxT(':') << value.MakeString() << wxT('\n');
    return text;
}

wxString GenerationText(const wbDialogModuleClientData* data)
{
    if (!data)
        return wxString();
    std::vector<wxVariant> values;
    data->AppendValues(values);
    return ValuesText(values);
}

wxString DesignSettingsText(wbDialogDocument* design)
{
    if (!design)
        return wxString();
    pmVariantArray values;
    design->m_settings.Write(values);
    return ValuesText(values);
}
}  // namespace

// Construct this before the transfer. The project and design are kept as plain pointers and must
// still exist at Finish. m_design is initialised from m_project, so m_project has to stay declared
// first.
wbProjectSettingsChange::wbProjectSettingsChange()
    : m_project(wbGetSettingsProject()), m_design(m_project ? GetCurrentElementDocument() : nullptr)
{
    m_generation = GenerationText(wbGetSettingsProjectData());
    m_designSettings = DesignSettingsText(m_design);
    m_fileFormat = m_project ? m_project->GetFileFormat() : 0;
}

bool wbProjectSettingsChange::Finish()
{
    if (!m_project)
        return false;
    // Only start and end are compared: a setting changed and then changed back counts as
    // unchanged.
    const bool generation = GenerationText(wbGetSettingsProjectData()) != m_generation;
    const bool design = DesignSettingsText(m_design) != m_designSettings;
    const bool format = m_project->GetFileFormat() != m_fileFormat;
    if (generation)
        for (const auto& each : wbDesignWorkingModes(m_project->GetRootDocument()))
            each.first->SetModified(true);
    // m_design can't be null here, because a null design gives empty text both times and so no
    // difference.
    if (design)
        m_design->SetModified(true);
    if (generation || design || format)
        m_project->SetModified(true);
    return generation || design || format;
}
