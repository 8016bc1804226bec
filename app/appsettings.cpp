/*
 * Moves the application's settings between the configuration and plain structs, and fills in
 * defaults for keys not yet stored. Loading registers the defaults first, then reads the file
 * names and the project history, and last handles the running marker. That marker ties three steps
 * together: loading sets it, saving clears it, and a marker still set at the next load means the
 * save was never reached. The remaining functions read single settings that need checking or
 * repair, and the design editor's window settings.
 */
#include "app/appsettings.h"

#include <wx/config.h>
#include <wx/version.h>
#include <cmath>

#include "base/text/numbertext.h"

namespace
{
using D = wbSettingDefault;

// The type decides which column counts: Bool and Long rows use the number, Text rows use the text,
// and the other column is a filler. The last column matters for Bool rows only. A new key must
// have the type its readers expect, because registration stores it in that form.
const wbSettingDefault kGeneralDefaults[] = {
    {"General/LoadLastProject", D::Bool, 0, nullptr, false},
    {"General/ShowWelcomeDialog", D::Bool, 1, nullptr, false},
    {"General/UseToolTips", D::Bool, 1, nullptr, false},
    {"General/ShowStatusBar", D::Bool, 1, nullptr, false},
    {"General/Custom display scale", D::Text, 0, "1.0", false},
    {"General/ViewMultipleProjects", D::Bool, 0, nullptr, false},
    {"General/ExtraButtonSpace", D::Long, 0, nullptr, false},
    {"General/UseDialogUnits", D::Bool, 0, nullptr, false},
    {"General/CopyImages", D::Bool, 0, nullptr, false},
    {"General/ShowProjectOutline", D::Bool, 1, nullptr, false},
    // The output pane shows at a first start.
    {"General/ShowOutputWindow", D::Bool, 1, nullptr, false},
    {"General/PropertyEditorPosition", D::Long, 1, nullptr, false},
    {"General/SaveAsXML", D::Bool, 1, nullptr, false},
    {"General/ExpandElementsOnSelection", D::Bool, 1, nullptr, false},
    {"General/LeaveProjectBackups", D::Bool, 1, nullptr, false},
    {"General/UseWebBrowser", D::Bool, 1, nullptr, false},
    {"General/PromptToBuildFramework", D::Bool, 1, nullptr, false},
    {"General/LoadHelpOnDemand", D::Bool, 1, nullptr, false},
    {"General/UseSystemTempDir", D::Bool, 0, nullptr, false},
    {"General/PromptForReload", D::Bool, 1, nullptr, false},
    {"General/AutoReloadModifiedFiles", D::Bool, 1, nullptr, false},
    {"General/PromptForProjectProblems", D::Bool, 1, nullptr, false},
    {"General/ShowOutputWindowDuringBuild", D::Bool, 1, nullptr, false},
    {"General/HideOutputWindowAfterBuild", D::Bool, 0, nullptr, true},
    {"General/UseImagePreviews", D::Bool, 1, nullptr, false},
    {"General/ClearUndoOnSave", D::Bool, 0, nullptr, false},
    {"General/ShowSizers", D::Bool, 1, nullptr, false},
    {"General/ColourProperties", D::Bool, 1, nullptr, false},
    {"General/PreserveFilenameCase", D::Bool, 0, nullptr, false},
    {"General/UseCompactPalette", D::Bool, 0, nullptr, true},
    {"General/CustomPaletteToolCount", D::Long, 20, nullptr, false},
    {"General/UseClassicElementToolBars", D::Bool, 0, nullptr, false},
    {"General/UseTabbedPropertyEditor", D::Bool, 1, nullptr, false},
    // The toolkit is reached through wx-config here.
    {"General/FrameworkLocationMethod", D::Long, 1, nullptr, false},
    {"General/WxConfigLocation", D::Text, 0, "", false},
    {"General/UseWxConfigLocation", D::Bool, 0, nullptr, false},
    {"General/SetupWizardRunLastVersion", D::Long, 0, nullptr, false},
    // The toolkit this program is built with is the one installed here.
    {"General/DefaultFrameworkVersion", D::Text, 0,
     wxSTRINGIZE(wxMAJOR_VERSION) "." wxSTRINGIZE(wxMINOR_VERSION) "." wxSTRINGIZE(wxRELEASE_NUMBER), false},
    {"General/VCVersion", D::Text, 0, "Version 6", false},
    {"General/AutoSave", D::Bool, 1, nullptr, false},
    {"General/AutoSaveInterval", D::Long, 3, nullptr, false},
    {"Templates/TemplateFilename", D::Text, 0, "", false},
    {"Templates/UseTemplate", D::Bool, 0, nullptr, false},
    {"Templates/RecentTemplates", D::Text, 0, "", false},
    // No toolkit manual comes with the program; the user names one.
    {"Files/FrameworkHelpFile", D::Text, 0, "", false},
    {"Files/ExtraHelpFiles", D::Text, 0, "", false},
};

// Loading, saving and marking must all use the same key, or a normal exit would look like a crash.
const char* const kRunningProgram = "General/RunningProgram";
const char* const kLoadLastProject = "General/LoadLastProject";

// The configuration's path is restored however a reader leaves.
class PathScope
{
public:
    // Keys inside the scope are relative to the given path. The destructor goes to the root and
    // not to the path set before, so scopes must not be nested, and the other functions here can
    // count on keys like "General/Language" starting at the root.
    PathScope(wxConfigBase& config, const wxString& path) : m_config(config)
    {
        m_config.SetPath(path);
    }
    ~PathScope() { m_config.SetPath("/"); }

private:
    wxConfigBase& m_config;
};
}  // namespace

const wbSettingDefault* wbGetGeneralSettingDefaults(size_t& count)
{
    // The array is static, so the pointer stays valid for the whole run and must not be freed.
    count = WXSIZEOF(kGeneralDefaults);
    return kGeneralDefaults;
}

void wbRegisterGeneralDefaults(wxConfigBase& config, bool smallDisplay)
{
    for (const wbSettingDefault& entry : kGeneralDefaults)
    {
        // A stored false or empty text counts as existing too. Changing a default in the table
        // therefore reaches only configurations that lack the key.
        if (config.Exists(entry.key))
            continue;
        switch (entry.type)
        {
        case wbSettingDefault::Bool:
            // For a flagged row the number is ignored: "General/UseCompactPalette" becomes true on
            // a small display and false otherwise. An unflagged row such as "General/ShowSizers",
            // with number 1, is true on both.
            config.Write(entry.key, entry.smallDisplayTrue ? smallDisplay : entry.number != 0);
            break;
        case wbSettingDefault::Long:
            config.Write(entry.key, entry.number);
            break;
        case wbSettingDefault::Text:
            config.Write(entry.key, wxString(entry.text));
            break;
        }
    }
}

bool wbLoadAppSettings(wxConfigBase& config, wbAppSettingsState& state, bool smallDisplay,
                       bool markRunning)
{
    wbRegisterGeneralDefaults(config, smallDisplay);

    wxString path;
    // These two keys are not in the defaults table, so they can be absent. Read then returns false
    // and the state keeps what it held.
    if (config.Read("General/CustomControlDefinitions", &path))
        state.customControlFile = path;
    if (config.Read("General/CustomCommandDefinitions", &path))
        state.customCommandFile = path;

    {
        PathScope scope(config, "/ProjectFileHistory");
        // Emptied first, so loading twice does not double the list.
        state.rememberedProjects.Clear();
        // A count of 2 reads "project0" and "project1". A zero or negative count reads nothing,
        // and a missing entry within the count is added as an empty string.
        long count = config.ReadLong("noProjects", 0);
        for (long n = 0; n < count; ++n)
            state.rememberedProjects.Add(config.Read(wxString::Format("project%ld", n), wxString()));
    }

    // Path variables and toolbar customisation are read by their own owners
    // under "Paths" and "Toolbars".

    if (markRunning)
    {
        // The old marker must be read before it is overwritten, as it is the only trace of how the
        // last run ended. The flush is needed because a crash would lose a value still held in
        // memory, and the next start would take this run for a normal one.
        bool running = false;
        config.Read(kRunningProgram, &running, false);
        state.previousRunCrashed = running;
        config.Write(kRunningProgram, true);
        config.Flush();
    }
    return true;
}

bool wbSaveAppSettings(wxConfigBase& config, const wbAppSettingsState& state)
{
    config.Write("General/CustomControlDefinitions", state.customControlFile);
    config.Write("General/CustomCommandDefinitions", state.customCommandFile);
    {
        PathScope scope(config, "/ProjectFileHistory");
        // Entries left from a longer list are not deleted here. Loading does not see them, because
        // it stops at this count.
        config.Write("noProjects", long(state.rememberedProjects.size()));
        for (size_t n = 0; n < state.rememberedProjects.size(); ++n)
            config.Write(wxString::Format("project%zu", n), state.rememberedProjects[n]);
    }
    // No flush follows, so a caller that needs the values on disk at once must flush.
    config.Write(kRunningProgram, false);
    return true;
}

void wbMarkProgramRunning(wxConfigBase& config)
{
    config.Write(kRunningProgram, true);
}

bool wbShouldReopenLastProjects(wxConfigBase& config, const wbAppSettingsState& state)
{
    // The state must have been loaded with marking on beforehand. Otherwise the crash flag keeps
    // its initial false and only the user's setting counts.
    bool load = false;
    config.Read(kLoadLastProject, &load, false);
    return load && !state.previousRunCrashed;
}

bool wbParseDisplayScale(const wxString& textIn, int& percent)
{
    wxString text = textIn;
    text.Trim(true).Trim(false);
    if (text.empty() || text == "auto")
        return false;
    // The form with a decimal point is tried first, whatever the locale, and the project's own
    // number reader gets the rest. The test below is written as a negation so that a value that is
    // not a number fails it as well.
    double value = 0;
    if (!text.ToCDouble(&value))
        value = StringToDouble(text);
    // A scale of 0 or below would make every length vanish or turn over.
    if (!(value > 0) || value == 1.0 || value > 10.0)
        return false;
    // Rounds instead of cutting off, since 1.15 times 100 can come out just under 115 in floating
    // point and would give 114. A tiny scale such as 0.004 rounds to 0 and returns false with
    // percent already overwritten, so callers must use percent only after true.
    percent = int(std::lround(value * 100.0));
    return percent > 0;
}

wxString wbReadLanguageSetting(wxConfigBase& config)
{
    wxString language = config.Read("General/Language", wxString());
    // Absent and empty look the same here, because the read falls back to an empty string.
    if (language.empty())
    {
        language = "English";
        config.Write("General/Language", language);
    }
    return language;
}

wxString wbReadUsablePerspective(wxConfigBase& config)
{
    wxString perspective = config.Read("Windows/Perspective", wxString());
    if (perspective.empty())
        return perspective;
    // The semicolon ends a field in the layout string, so "Output;" is not satisfied by a longer
    // name that merely begins with Output. One missing pane is enough to reject the whole layout.
    bool usable = perspective.Find("Main Toolbar;") == wxNOT_FOUND;
    for (const char* pane : {"Output;", "Workspace;", "Client Area;", "Bookshelf;"})
        usable = usable && perspective.Find(pane) != wxNOT_FOUND;
    if (!usable)
    {
        // Storing an empty text makes the next call leave at the early return, and the frame falls
        // back to its built-in arrangement.
        config.Write("Windows/Perspective", wxString());
        perspective.clear();
    }
    return perspective;
}

bool wbLoadEditorWindowSettings(wxConfigBase& config, wbEditorWindowSettings& settings,
                                bool smallDisplay)
{
    // Only registered here: the value is not read into the settings struct, nor written by the
    // matching save.
    if (!config.Exists("CodeGeneration/TranslateStrings"))
        config.Write("CodeGeneration/TranslateStrings", true);
    if (!config.Exists("Windows/DialogEditor/ShowDescriptionWindow"))
        config.Write("Windows/DialogEditor/ShowDescriptionWindow", true);
    if (!config.Exists("Windows/DialogEditor/DescribeElement"))
        config.Write("Windows/DialogEditor/DescribeElement", false);

    // The current field value doubles as the default, so a size that was never stored leaves the
    // field as the caller set it.
    config.Read("Windows/DialogEditor/EditorSplitterSize", &settings.editorSplitterSize,
                settings.editorSplitterSize);
    config.Read("Windows/DialogEditor/PropertyEditorSplitterSize",
                &settings.propertyEditorSplitterSize, settings.propertyEditorSplitterSize);
    config.Read("Windows/DialogEditor/PropertyEditorWindowSize",
                &settings.propertyEditorWindowSize, settings.propertyEditorWindowSize);
    config.Read("Windows/DialogEditor/ShowDescriptionWindow", &settings.showDescriptionWindow,
                true);
    // Must follow the read, so that a small display wins over a stored true. The stored value
    // itself is not changed here.
    if (smallDisplay)
        settings.showDescriptionWindow = false;
    config.Read("Windows/DialogEditor/DescribeElement", &settings.describeElement, false);
    return true;
}

bool wbSaveEditorWindowSettings(wxConfigBase& config, const wbEditorWindowSettings& settings)
{
    // The sizes are widened to long to select that overload of Write.
    config.Write("Windows/DialogEditor/EditorSplitterSize", long(settings.editorSplitterSize));
    config.Write("Windows/DialogEditor/PropertyEditorSplitterSize",
                 long(settings.propertyEditorSplitterSize));
    config.Write("Windows/DialogEditor/PropertyEditorWindowSize",
                 long(settings.propertyEditorWindowSize));
    config.Write("Windows/DialogEditor/ShowDescriptionWindow", settings.showDescriptionWindow);
    config.Write("Windows/DialogEditor/DescribeElement", settings.describeElement);
    return true;
}
