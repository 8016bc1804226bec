// The project analyser: its table of checks, the options that say which
// kinds run and over what, the findings of the last analysis, the settings
// file that keeps the options across runs, and the report of a finding.
#pragma once

#include <wx/string.h>

#include <memory>
#include <vector>

#include "model/integrityfindings.h"

class pmDocument;
class pmProject;
class wbProxy;
class wbIntegrityCheckerPanel;

struct wbIntegrityErrorDefinition
{
    int m_id = 0;
    int m_kind = 0;  // 1 error, 2 warning, 4 suggestion
    wxString m_name;
    wxString m_description;
    wxString m_helpTopic;
    bool m_enabled = true;
};

enum wbIntegrityOptions
{
    wbINTEGRITY_ERRORS = 0x1,
    wbINTEGRITY_WARNINGS = 0x2,
    wbINTEGRITY_SUGGESTIONS = 0x4,
    wbINTEGRITY_WHOLE_PROJECT = 0x8,
    wbINTEGRITY_CURRENT_ELEMENT = 0x10,
    wbINTEGRITY_AUTO_CHECK = 0x20,
    wbINTEGRITY_CONFIGURATIONS = 0x40,
    wbINTEGRITY_DEFAULT_OPTIONS = 79
};

class wbIntegrityChecker
{
public:
    wbIntegrityChecker();

    void CreateDefinitions();
    // The lookup of definitions by check number, made afresh from the list.
    void IndexDefinitions();
    const std::vector<wbIntegrityErrorDefinition>& GetDefinitions() const { return m_definitions; }
    wbIntegrityErrorDefinition* GetDefinition(int id);
    bool IsCheckEnabled(int id);

    int GetOptions() const { return m_options; }
    void SetOptions(int options) { m_options = options; }
    bool IsSettingsModified() const { return m_settingsModified; }
    void SetSettingsModified(bool modified) { m_settingsModified = modified; }

    // The settings file ("CheckerSettings.dat" in the documents folder).
    wxString GetSettingsPath() const;
    // Another file than the one in the documents folder (tests, tools).
    void SetSettingsPath(const wxString& path) { m_settingsPath = path; }
    bool LoadSettings();
    bool SaveSettings();
    // False when there is no file (nothing changes).
    bool ReadSettings(const wxString& path);
    // False when the file could not be written.
    bool WriteSettings(const wxString& path);

    // The panel the checker fills; null in a run without windows.
    void SetPanel(wbIntegrityCheckerPanel* panel) { m_panel = panel; }
    wbIntegrityCheckerPanel* GetPanel() const { return m_panel; }

    bool Analyze();
    // Analyze, when the user has the checker look while editing; false
    // (nothing done) otherwise, and while the checker itself edits. A
    // project given is the one analysed (one being opened is not yet the
    // current project), else the current one.
    bool AutoAnalyze(pmProject* project = nullptr);
    // Each compiler kind of the project's configurations checks its own
    // configurations, once, in the order of each kind's first one.
    bool CheckConfigurations(wbIntegrityErrorInstanceArray& findings);
    bool CheckElementTree(wbProxy* element, wbIntegrityErrorInstanceArray& findings);
    // The descendants of the root's children (and those children) that are
    // windows; windows are walked further when descend is set.
    static void CollectWindowElements(wbProxy* root, std::vector<wbProxy*>& list, bool descendIntoWindows);
    static wbProxy* FindElementByClassName(wbProxy* root, const wxString& className, bool descendIntoWindows);
    static pmDocument* GetProjectElementsFolder();

    wbIntegrityErrorInstanceArray& GetFindings() { return m_findings; }
    void AddFinding(const wbIntegrityErrorInstance& finding) { m_findings.Add(finding, 1); }

    // The findings the list shows: valid ones of the kinds in the mask.
    size_t CountShownFindings();
    void RemoveErrorsForElement(wbProxy* element);
    void RemoveErrorsForCheck(int id);
    void ClearErrors();

    // The list and report.
    bool ShowErrors(bool cleared);
    wxString GetErrorTitle(const wbIntegrityErrorInstance& finding);
    wxString GetErrorHtml(const wbIntegrityErrorInstance& finding);
    void ShowErrorDetails(long index);
    bool ShowErrorElement(long index);
    bool RemoveStyle(int checkId, const wxString& styleName);
    // The element a "proxy:" number names among the elements of the
    // current findings; null once that element went away.
    wbProxy* FindLinkedElement(long number);
    // Acts on a report link; true when the link was one of the checker's.
    bool HandleLink(const wxString& target);

private:
    void InvalidateFinding(size_t index);

    std::vector<wbIntegrityErrorDefinition> m_definitions;
    // For each check number below the slot count, its place in the list; -1 when none.
    std::vector<int> m_index;
    int m_options = wbINTEGRITY_DEFAULT_OPTIONS;
    bool m_settingsModified = false;
    wbIntegrityErrorInstanceArray m_findings;
    wbIntegrityCheckerPanel* m_panel = nullptr;
    wxString m_settingsPath;
    // Set while the checker changes designs itself: the changes start no
    // analysis that would replace the findings being worked through.
    bool m_editing = false;
};

// The application's checker; lives as long as the program.
wbIntegrityChecker& wbGetIntegrityChecker();

// Keeps the analyser from running while a project closes.
void SuspendIntegrityAutoCheck();
void RestoreIntegrityAutoCheck();
