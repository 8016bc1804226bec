/*
 * Compares the settings of a build configuration with the wxWidgets tree it uses, and can bring
 * the two into line. Both checkers read a header through ReadLines and pick out its definitions
 * with ParseDefinition. The switch checker keeps the lines in memory: Open fills them, CheckSetup
 * compares and may correct them, and Save writes them back, so the calls belong in that order. The
 * version checker takes only numbers from its header and never writes to it; a mismatch is settled
 * by changing the configuration or the project data instead. The dialog for that question is
 * shared by all version checkers.
 */
#include "build/setupcheck.h"

#include <wx/ffile.h>
#include <wx/filefn.h>

#include <cstdlib>
#include <cstring>

#include <wx/app.h>
#include <wx/intl.h>

#include "base/ui/messages.h"
#include "build/configdocument.h"
#include "build/configtemplate.h"
#include "framework/project.h"
#include "framework/projectmanager.h"
#include "model/designdata.h"
#include "model/property.h"

wxIMPLEMENT_CLASS(wbSetupChecker, wxObject);
wxIMPLEMENT_CLASS(wbVersionChecker, wxObject);

namespace
{
// A definition read from one line: where its value starts and ends, so
// that a correction replaces the value and nothing else.
struct Definition
{
    std::string name;
    int value = 0;
    size_t valueBegin = std::string::npos;
    size_t valueEnd = std::string::npos;
};

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A line counts when it holds "#define" and, from its first non-blank
// character on, names a switch in its second word; the third word is the
// value as the C library reads a number (a macro name reads as 0). A
// commented-out definition has "#define" as its second word and so is no
// definition.
bool ParseDefinition(const std::string& line, Definition& definition)
{
    if (line.find("#define") == std::string::npos)
        return false;
    // The line end is left out of the scan. Otherwise a value that closes the line would include
    // it, and a correction would join this line to the next.
    size_t end = line.size();
    while (end > 0 && (line[end - 1] == '\n' || line[end - 1] == '\r'))
        --end;
    std::vector<std::pair<size_t, size_t>> words;
    // Scanning stops after three words, so a comment behind the value has no influence. In
    // "#define wxUSE_XRC 0 // note" the words cover 0-7, 8-17 and 18-19, and the value is the
    // range 18-19.
    for (size_t i = 0; i < end && words.size() < 3;)
    {
        while (i < end && IsBlank(line[i]))
            ++i;
        if (i >= end)
            break;
        const size_t begin = i;
        while (i < end && !IsBlank(line[i]))
            ++i;
        words.emplace_back(begin, i);
    }
    if (words.size() < 2)
        return false;
    definition.name = line.substr(words[1].first, words[1].second - words[1].first);
    if (words.size() >= 3)
    {
        definition.valueBegin = words[2].first;
        definition.valueEnd = words[2].second;
        const std::string value = line.substr(definition.valueBegin, definition.valueEnd - definition.valueBegin);
        definition.value = std::atoi(value.c_str());
    }
    else
    {
        definition.value = 0;
        // A definition without a value gets an empty range right behind its name. CheckDefine
        // recognises it by the equal ends and inserts there instead of replacing.
        definition.valueBegin = definition.valueEnd = words[1].second;
    }
    return true;
}

// The file's lines, each with its own line end.
bool ReadLines(const wxString& path, std::vector<std::string>& lines)
{
    lines.clear();
    if (!wxFileExists(path))
        return false;
    // Binary mode keeps the line ends as they are on disk, so that writing the lines back changes
    // nothing but the corrected values.
    wxFFile file(path, wxT("rb"));
    if (!file.IsOpened())
        return false;
    // The whole file is gathered before it is split, so a "\r\n" that falls across two reads still
    // counts as one line end.
    std::string bytes;
    char buffer[65536];
    for (size_t count; (count = file.Read(buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, count);
    // Read gives 0 both at the end of the file and on a failure; only this test tells a complete
    // header from a truncated one.
    if (file.Error())
        return false;
    // Splits after "\r\n", a lone "\r" or a lone "\n". "a\r\nb" gives "a\r\n" and "b": a last line
    // without an end is kept, and joining the lines restores the bytes exactly. An empty file
    // succeeds with no lines.
    size_t start = 0;
    while (start < bytes.size())
    {
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = bytes.size();
        else if (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n')
            end += 2;
        else
            end += 1;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return true;
}
}  // namespace

// --- setup.h -------------------------------------------------------------------

wbSetupChecker::wbSetupChecker()
{
    Init();
}

wbSetupChecker::~wbSetupChecker() = default;

// Runs once, from the constructor: the rows are appended to the three arrays without clearing them
// first.
void wbSetupChecker::Init()
{
    m_lines.clear();
    m_open = false;
    m_modified = false;
    // Each row pairs a switch in the header with the configuration property that controls it. The
    // arrays filled from it are parallel, and CheckSetup reads them with one index, so an entry
    // must go into all three.
    static const struct
    {
        const wxChar* define;
        const wxChar* property;
    } rows[] = {
        {wxT("wxUSE_EXCEPTIONS"), wxT("Use exceptions")},
        {wxT("wxUSE_ODBC"), wxT("Use ODBC")},
        {wxT("wxUSE_XRC"), wxT("Use XRC")},
        {wxT("wxUSE_GLCANVAS"), wxT("Use OpenGL")},
        {wxT("wxUSE_MEDIACTRL"), wxT("Use wxMediaCtrl")},
        {wxT("wxUSE_RICHTEXT"), wxT("Use wxRichTextCtrl")},
        {wxT("wxUSE_HTML"), wxT("Use wxHTML")},
        {wxT("wxUSE_PROPGRID"), wxT("Use wxPropertyGrid")},
        {wxT("wxUSE_STC"), wxT("Use wxSTC")},
        {wxT("wxUSE_AUI"), wxT("Use wxAUI")},
        {wxT("wxUSE_RIBBON"), wxT("Use wxRibbonControl")},
    };
    for (const auto& row : rows)
    {
        m_defineNames.Add(row.define);
        m_propertyNames.Add(row.property);
        m_expectedValues.Add(wxT("Yes"));
    }
}

bool wbSetupChecker::Open(const wxString& path)
{
    m_path = path;
    m_modified = false;
    m_open = ReadLines(path, m_lines);
    if (!m_open)
        m_lines.clear();
    // The copy is what Save writes to the backup, so it must be taken before any correction
    // touches m_lines.
    m_originalLines = m_lines;
    return m_open;
}

bool wbSetupChecker::CheckDefine(const wxString&, const wxString& defineName, int expected, bool fix)
{
    // With no header read there is nothing to contradict the configuration, so CheckSetup reports
    // no difference.
    if (!m_open)
        return true;
    const std::string name(defineName.utf8_str());
    const std::string wanted = std::to_string(expected);
    bool consistent = true;
    for (std::string& line : m_lines)
    {
        Definition definition;
        if (!ParseDefinition(line, definition) || definition.name != name || definition.value == expected)
            continue;
        // The result describes the header as it was found: a difference that is corrected below
        // still returns false, which is how CheckSetup gets to report it.
        consistent = false;
        // Without fix, one wrong definition already settles the answer.
        if (!fix)
            break;
        // Every wrong definition is corrected: the compiler takes the last
        // one, so leaving one behind would keep the difference.
        std::string value = wanted;
        // An empty range needs its own separator: "#define wxUSE_XRC" with 1 expected becomes
        // "#define wxUSE_XRC 1". With 0 expected it is not reached, as a missing value already
        // reads as 0.
        if (definition.valueBegin == definition.valueEnd)
            value = " " + value;
        line.replace(definition.valueBegin, definition.valueEnd - definition.valueBegin, value);
    }
    return consistent;
}

// A null configuration leaves the loop at once and counts as no difference.
bool wbSetupChecker::CheckSetup(wbConfigDataDocument* configuration, wxString& report, bool fix)
{
    int count = 0;
    for (size_t row = 0; configuration && row < m_defineNames.size(); ++row)
    {
        wbProperty* property = configuration->GetProperties().FindProperty(m_propertyNames[row]);
        // A property the configuration lacks states no wish, so its switch is neither compared nor
        // changed.
        if (!property)
            continue;
        // Only "Yes" expects 1; any other text, an empty one included, expects 0.
        const int expected = property->GetValueAsString() == m_expectedValues[row] ? 1 : 0;
        if (!CheckDefine(m_propertyNames[row], m_defineNames[row], expected, fix))
        {
            report += wxString::Format(wxT("%s = %d\n"), m_defineNames[row], expected);
            ++count;
        }
    }
    // The flag is set here and not in CheckDefine, and it reflects this call alone. Save therefore
    // has to follow the correcting call before another check is made.
    m_modified = fix && count > 0;
    return count > 0;
}

namespace
{
bool WriteLines(const wxString& path, const std::vector<std::string>& lines)
{
    wxFFile file(path, wxT("wb"));
    if (!file.IsOpened())
        return false;
    // Once a write fails the remaining lines are skipped, but the file is still closed. Close
    // counts towards the result because buffered data may fail to reach the disk only then.
    bool written = true;
    for (const std::string& line : lines)
        written = written && file.Write(line.data(), line.size()) == line.size();
    return file.Close() && written;
}
}  // namespace

bool wbSetupChecker::Save()
{
    if (!m_open || !m_modified)
        return false;
    // The header as it was read stays beside the corrected one.
    if (!WriteLines(m_path + wxT(".bak"), m_originalLines) || !WriteLines(m_path, m_lines))
        return false;
    m_modified = false;
    // The saved lines become the new starting point, so a later correction backs up this state,
    // replacing the earlier ".bak".
    m_originalLines = m_lines;
    return true;
}

// --- version.h -----------------------------------------------------------------

wbVersionChecker::wbVersionChecker(const wxString& path)
{
    Init();
    if (!path.empty())
        ReadVersionHeader(path);
}

void wbVersionChecker::Init()
{
    m_version.clear();
    m_found = false;
    m_major = m_minor = m_release = m_subrelease = 0;
}

bool wbVersionChecker::ReadVersionHeader(const wxString& path)
{
    std::vector<std::string> lines;
    // An unreadable header changes nothing; the answer is whatever an earlier read had
    // established.
    if (!ReadLines(path, lines))
        return m_found;
    // When a name is defined more than once, the last definition in the file wins.
    for (const std::string& line : lines)
    {
        Definition definition;
        if (!ParseDefinition(line, definition))
            continue;
        if (definition.name == "wxMAJOR_VERSION")
            m_major = definition.value;
        else if (definition.name == "wxMINOR_VERSION")
            m_minor = definition.value;
        else if (definition.name == "wxRELEASE_NUMBER")
            m_release = definition.value;
        else if (definition.name == "wxSUBRELEASE_NUMBER")
            m_subrelease = definition.value;
    }
    // A major number above 0 is the sign that a version was found. The text leaves out the
    // subrelease: 3, 2 and 4 give "3.2.4".
    if (m_major > 0)
    {
        m_found = true;
        m_version = wxString::Format(wxT("%d.%d.%d"), m_major, m_minor, m_release);
    }
    return m_found;
}

namespace
{
wbVersionConflictAsker g_conflictAsker;
}

void wbVersionChecker::SetConflictAsker(const wbVersionConflictAsker& asker)
{
    g_conflictAsker = asker;
}

// The return value says whether the build may go on, and matched whether the versions agreed. A
// conflict the user has settled therefore returns true with matched still false. Without a
// detected version, kind or configuration no comparison is possible, and the build goes on.
bool wbVersionChecker::CheckConfigurationVersion(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                                                 wbDialogModuleClientData* projectData, bool& matched)
{
    matched = false;
    if (!m_found || !kind || !configuration)
        return true;
    const wbProperty* setting = configuration->GetProperties().FindProperty(wxT("wxWidgets version"));
    const wxString raw = setting ? setting->GetValueAsString() : wxString();
    // Taken from the unexpanded setting, because expansion hides whether the configuration names
    // its own version. It only selects the recommendation in the message.
    const bool followsProject = raw == wxT("%AUTO%") || raw == wxT("%WXVERSION%");
    wxString version = kind->GetExpandedProperty(configuration, wxT("wxWidgets version"), true);
    version.Replace(wxT("%WXVERSION%"), projectData ? projectData->m_targetWxVersion : wxString(wxT("<Any>")));
    // Any version of the installed toolkit is the one installed.
    if ((version.empty() || version == wxT("<Any>")) &&
        configuration->GetPropertyValue(wxT("Use installed wxWidgets")) == wxT("Yes"))
    {
        matched = true;
        return true;
    }
    // This comes after the test for the installed toolkit: once a default replaces "<Any>", an
    // open choice would look like a definite version and could raise a conflict.
    if (version.empty() || version == wxT("<Any>"))
    {
        pmProjectManager* manager = pmManagerOf(configuration);
        version = manager ? manager->GetConfigString(wxT("General/DefaultFrameworkVersion"), wxEmptyString)
                          : wxString();
        if (version.empty() || version == wxT("<Any>"))
            version = wxT("2.8.10");
    }
    int major = 0, minor = 0, release = 0;
    // The release is parsed but not compared: 2.8.10 agrees with a header of 2.8.12, while 3.0 and
    // 3.2 conflict.
    ParseVersionString(version, major, minor, release);
    if (major == m_major && minor == m_minor)
    {
        matched = true;
        return true;
    }
    wxString message = wxString::Format(
        _("A wxWidgets version mismatch has been detected between project settings and actual distribution.\n\n"
          "Project: %s      wxWidgets: %s\n\nFormwrighter can change the settings to match the wxWidgets "
          "distribution you're using.\nWould you like to change the global wxWidgets version, as defined in the "
          "C++ Generation\nsettings panel, or the current configuration setting?"),
        version, m_version);
    message += wxT("\n\n");
    message += followsProject
                   ? _("Recommendation: change the global wxWidgets version setting so all projects and\n"
                       "configurations use this version.")
                   : _("Recommendation: the configuration has overridden the global version, which means you "
                       "probably want\nto change this configuration only.");
    wxWindow* parent = wxTheApp ? wxTheApp->GetTopWindow() : nullptr;
    if (g_conflictAsker && !GetMessageAnswerer())
    {
        // Starts as false, so an asker that returns wxID_OK without setting it changes the global
        // version.
        bool currentOnly = false;
        if (g_conflictAsker(parent, message, currentOnly) != wxID_OK)
            return false;
        ApplyDetectedVersion(kind, configuration, projectData, currentOnly);
        return true;
    }
    // Answered for a user, the question's buttons stand for the choices.
    message += wxT("\n\n") + wxString(_("Press Yes to change the global version, No to change the current "
                                        "configuration only.")) +
               wxT("\n") + _("Press Cancel to stop the build.");
    const int answer =
        AskUser(message, _("wxWidgets Version Conflict"), wxYES_NO | wxCANCEL | wxICON_QUESTION, parent);
    if (answer == wxCANCEL)
        return false;
    // Yes and No both continue the build; No limits the change to this configuration.
    ApplyDetectedVersion(kind, configuration, projectData, answer == wxNO);
    return true;
}

// Writes m_version, which stays empty until ReadVersionHeader has found a version. Without a
// configuration the choice of this configuration only cannot apply, and the project data is
// changed instead.
bool wbVersionChecker::ApplyDetectedVersion(wbConfigDataTemplate*, wbConfigDataDocument* configuration,
                                            wbDialogModuleClientData* projectData,
                                            bool thisConfigurationOnly)
{
    pmProject* project = configuration ? configuration->GetProject() : nullptr;
    if (thisConfigurationOnly && configuration)
    {
        if (wbProperty* property = configuration->GetProperties().FindProperty(wxT("wxWidgets version")))
            property->SetValue(m_version);
        if (!configuration->IsModified())
            configuration->SetModified(true);
    }
    else if (projectData)
        projectData->m_targetWxVersion = m_version;
    // The project is reached through the configuration, so without one nothing is marked as
    // modified or dirty, even when projectData was changed.
    if (project)
    {
        project->SetModified(true);
        SetConfigurationsDirty(project, thisConfigurationOnly ? configuration : nullptr, true, false);
    }
    return true;
}
