#include "framework/projectmanager.h"

#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "framework/document.h"
#include "framework/framelayout.h"
#include "framework/fwutils.h"
#include "framework/module.h"
#include "framework/project.h"
#include "framework/rootdocuments.h"
#include "widgets/uitheme.h"

#include <wx/html/htmprint.h>
#include <wx/config.h>
#include <wx/dc.h>
#include <wx/filename.h>
#include <wx/settings.h>
#include <wx/log.h>
#include <wx/utils.h>
#include <wx/variant.h>

wxIMPLEMENT_DYNAMIC_CLASS(pmProjectManager, wxObject);

namespace
{
pmProjectManager* g_projectManager = nullptr;
}  // namespace

pmProjectManager* pmGetProjectManager()
{
    return g_projectManager;
}

pmProjectManager::pmProjectManager()
    : m_fileHistory(9, wxID_FILE1), m_highlightColour(140, 172, 179)
{
    // The global root asks the manager for the project noun while it is
    // being made, so the instance is registered first.
    g_projectManager = this;
    // Recent projects are named by their whole paths, not by bare names
    // where they share the newest one's folder.
    m_fileHistory.SetMenuPathStyle(wxFH_PATH_SHOW_ALWAYS);
    m_openProjects.CreateGlobalRoot();
}

pmProjectManager::~pmProjectManager()
{
    ClearSearchResults();
    CloseAllViews();
    m_openProjects.DestroyGlobalRoot();
    // A copy's child documents are its own: they go with it.
    ClearClipboard();
    DeleteTemplates();
    if (m_ownsConfig)
        delete m_config;
    m_config = nullptr;
    if (g_projectManager == this)
        g_projectManager = nullptr;
}

pmProject* pmProjectManager::CreateProject()
{
    return new pmProject(this, true);
}

pmRootDocument* pmProjectManager::CreateRootDocument()
{
    return new pmRootDocument(wxT("Root"), this);
}

bool pmProjectManager::Initialize(const wxString& directory)
{
    m_appDirectory = directory;
    pmModule::RegisterModules();
    pmModule::InitializeModules();
    return true;
}

bool pmProjectManager::CleanUp()
{
    pmModule::CleanUpModules();
    if (m_config)
        return m_config->Flush();
    return true;
}

void pmProjectManager::SetConfig(wxConfigBase* config, bool owns)
{
    if (m_config && m_ownsConfig && m_config != config)
        delete m_config;
    m_config = config;
    m_ownsConfig = owns;
}

bool pmProjectManager::ReadConfigBool(const wxString& key, bool& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetBool();
    return true;
}

bool pmProjectManager::ReadConfigString(const wxString& key, wxString& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetString();
    return true;
}

bool pmProjectManager::ReadConfigLong(const wxString& key, long& value)
{
    if (m_config)
        return m_config->Read(key, &value);
    wxVariant v;
    if (!GetDefaultSetting(key, v))
        return false;
    value = v.GetLong();
    return true;
}

bool pmProjectManager::ReadConfigInt(const wxString& key, int& value)
{
    long l = value;
    if (!ReadConfigLong(key, l))
        return false;
    value = int(l);
    return true;
}

bool pmProjectManager::GetConfigBool(const wxString& key, bool defaultValue)
{
    bool value = defaultValue;
    return ReadConfigBool(key, value) ? value : defaultValue;
}

wxString pmProjectManager::GetConfigString(const wxString& key, const wxString& defaultValue)
{
    wxString value;
    return ReadConfigString(key, value) ? value : defaultValue;
}

long pmProjectManager::GetConfigLong(const wxString& key, long defaultValue)
{
    long value = defaultValue;
    return ReadConfigLong(key, value) ? value : defaultValue;
}

int pmProjectManager::GetConfigInt(const wxString& key, int defaultValue)
{
    int value = defaultValue;
    return ReadConfigInt(key, value) ? value : defaultValue;
}

bool pmProjectManager::WriteConfigBool(const wxString& key, bool value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigString(const wxString& key, const wxString& value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigLong(const wxString& key, long value)
{
    return m_config && m_config->Write(key, value);
}

bool pmProjectManager::WriteConfigInt(const wxString& key, int value)
{
    return m_config && m_config->Write(key, long(value));
}

void pmProjectManager::AddToFileHistory(const wxString& path)
{
    // One form for every entry: the whole path, whatever folder the program
    // was started in.
    wxFileName file(path);
    file.MakeAbsolute();
    m_fileHistory.AddFileToHistory(file.GetFullPath());
    OnFileHistoryChanged();
}

void pmProjectManager::ClearFileHistory()
{
    while (m_fileHistory.GetCount() > 0)
        m_fileHistory.RemoveFileFromHistory(0);
    OnFileHistoryChanged();
}

wxString pmProjectManager::GetImageFileForArt(const wxString& artName) const
{
    if (artName == wxT("ArtFolder"))
        return wxT("folder.gif");
    if (artName == wxT("ArtImage"))
        return wxT("image.gif");
    if (artName == wxT("ArtText"))
        return wxT("text.gif");
    if (artName == wxT("ArtURL"))
        return wxT("url.gif");
    if (artName == wxT("ArtProject"))
        return wxT("project.gif");
    if (artName == wxT("ArtShortcut"))
        return wxT("shortcut.gif");
    return wxT("none.gif");
}

wxString pmProjectManager::GetNoun(int kind, bool capitalise) const
{
    wxString noun;
    switch (kind)
    {
    case pmNOUN_PROJECTS: noun = _("projects"); break;
    case pmNOUN_PROJECT: noun = _("project"); break;
    case pmNOUN_DOCUMENTS: noun = _("documents"); break;
    case pmNOUN_DOCUMENT: noun = _("document"); break;
    default: break;
    }
    if (capitalise && !noun.empty())
        noun[0] = wxToupper(noun[0]);
    return noun;
}

wxColour pmProjectManager::GetColour(int kind) const
{
    if (kind == 3)
        return m_highlightColour;
    if (kind == 4)
        return wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
    return wxColour();
}

wxFont pmProjectManager::GetDefaultFont() const
{
    return wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

int pmProjectManager::ShowMessage(const wxString& text, const wxString& caption, long style,
                                  wxWindow* parent)
{
    return AskUser(text, caption, style, parent);
}

int pmProjectManager::OpenExternally(const wxString& path)
{
    // What a document names (a shortcut's target, say) comes from the
    // project file: it is opened with its default application, never run
    // as a command line.
    if (path.empty())
        return -1;
    return pmShellOpenDocument(path) ? 0 : -1;
}

bool pmProjectManager::OpenFileExternally(const wxString& path, pmDocument*)
{
    return OpenExternally(path) == 0;
}

bool pmProjectManager::RunProgram(const wxString& path)
{
    return pmShellOpenDocument(path);
}

bool pmProjectManager::ExploreProjectFolder()
{
    pmProject* project = GetCurrentProject();
    if (!project)
        return false;
    if (!project->GetFilename().empty())
        ShellOpenFile(wxFileName(project->GetFilename()).GetPath());
    return true;
}

bool pmProjectManager::ShowProjectProperties(wxWindow* parent)
{
    pmProject* project = GetCurrentProject();
    if (!project)
        return false;
    wxString text = _("Project name: ") + project->GetName() + wxT("\n") + _("Filename: ") +
                    project->GetFilename();
    AskUser(text, _("Project Properties"), wxOK | wxICON_INFORMATION, parent);
    return true;
}

void pmProjectManager::DeleteTemporaryFiles()
{
    wxLogNull noLog;
    for (const wxString& file : m_temporaryFiles)
        wxRemoveFile(file);
    m_temporaryFiles.Clear();
}

// ---------------------------------------------------------------------------
// Window and find settings

bool pmProjectManager::LoadSettings(wxConfigBase& config)
{
    GetLayout().LoadSettings(config);
    bool multiDocumentMode = m_views.GetMultiDocumentMode();
    config.Read(wxT("View/MultiDocumentMode"), &multiDocumentMode);
    m_views.StoreMultiDocumentMode(multiDocumentMode);

    wxFindReplaceData& find = m_search.GetFindReplaceData();
    find.SetFindString(config.Read(wxT("FindReplace/FindText"), wxEmptyString));
    find.SetReplaceString(config.Read(wxT("FindReplace/ReplaceText"), wxEmptyString));
    find.SetFlags(int(config.Read(wxT("FindReplace/FindReplaceFlags"), 1L)));

    bool wrap;
    if (!ReadConfigBool(wxT("FindReplace/WrapFind"), wrap))
    {
        WriteConfigInt(wxT("FindReplace/WrapFind"), 1);
        WriteConfigInt(wxT("FindReplace/DocWrapFind"), 0);
        WriteConfigInt(wxT("FindReplace/DocWrapReplace"), 0);
    }
    for (pmModule* module : pmModule::GetModules())
        module->LoadSettings(config);
    return true;
}

bool pmProjectManager::SaveSettings(wxConfigBase& config)
{
    GetLayout().SaveSettings(config);
    config.Write(wxT("View/MultiDocumentMode"), m_views.GetMultiDocumentMode());
    const wxFindReplaceData& find = m_search.GetFindReplaceData();
    config.Write(wxT("FindReplace/FindText"), find.GetFindString());
    config.Write(wxT("FindReplace/ReplaceText"), find.GetReplaceString());
    config.Write(wxT("FindReplace/FindReplaceFlags"), long(find.GetFlags()));
    for (pmModule* module : pmModule::GetModules())
        module->SaveSettings(config);
    return true;
}

bool pmProjectManager::TileBitmap(const wxRect& rect, wxDC& dc, const wxBitmap& bitmap)
{
    if (!bitmap.IsOk())
        return true;
    int w = bitmap.GetWidth(), h = bitmap.GetHeight();
    if (w <= 0 || h <= 0)
        return true;
    for (int x = rect.x; x < rect.x + rect.width; x += w)
        for (int y = rect.y; y < rect.y + rect.height; y += h)
            dc.DrawBitmap(bitmap, x, y, false);
    return true;
}

wxUITheme* pmProjectManager::GetEnabledUITheme() const
{
    return m_uiTheme && m_uiTheme->IsEnabled() ? m_uiTheme : nullptr;
}

wxUITheme* pmGetEnabledUITheme(const pmProjectManager* manager)
{
    return manager ? manager->GetEnabledUITheme() : nullptr;
}

wxColour pmGetPaneBackgroundColour(const pmProjectManager* manager)
{
    wxUITheme* theme = pmGetEnabledUITheme(manager);
    return theme ? theme->GetColour(wxSYS_COLOUR_BTNFACE)
                 : wxSystemSettings::GetColour(wxSYS_COLOUR_BTNFACE);
}
