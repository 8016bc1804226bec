// The comparisons a build makes between a configuration and the wxWidgets
// tree it builds against: the component switches of the tree's setup.h and
// the version its version.h names.
#pragma once

#include <wx/arrstr.h>
#include <wx/object.h>
#include <wx/string.h>

#include <functional>
#include <string>
#include <vector>

class wxWindow;
class wbConfigDataDocument;
class wbConfigDataTemplate;
class wbDialogModuleClientData;

class wbSetupChecker : public wxObject
{
public:
    wbSetupChecker();
    ~wbSetupChecker() override;

    // Reads the header's lines; false (nothing held) when it is missing or
    // cannot be read.
    bool Open(const wxString& path);
    // True when no definition of the switch gives it another value. With
    // fix, every definition with another value gets the expected one (only
    // its value changes: indentation, comment and line end stay).
    bool CheckDefine(const wxString& propertyName, const wxString& defineName, int expected, bool fix);
    // Compares every switch the configuration has and appends "NAME = n\n"
    // to the report for each that differs; true when any differs.
    bool CheckSetup(wbConfigDataDocument* configuration, wxString& report, bool fix);
    // Writes the corrected lines back, the previous file kept beside it as
    // ".bak"; false when nothing needed writing or a write failed.
    bool Save();

    bool IsModified() const { return m_modified; }
    const wxString& GetPath() const { return m_path; }

private:
    void Init();

    // The header's lines as read, each with its own line end; kept as bytes
    // so that its encoding passes through untouched.
    std::vector<std::string> m_lines;
    std::vector<std::string> m_originalLines;
    bool m_open = false;
    wxString m_path;
    bool m_modified = false;
    wxArrayString m_defineNames;
    wxArrayString m_propertyNames;
    wxArrayString m_expectedValues;

    wxDECLARE_CLASS(wbSetupChecker);
};

// The version conflict's own dialog: shows the message and returns wxID_OK
// with the choice in currentConfigurationOnly, or wxID_CANCEL.
typedef std::function<int(wxWindow* parent, const wxString& message, bool& currentConfigurationOnly)>
    wbVersionConflictAsker;

class wbVersionChecker : public wxObject
{
public:
    explicit wbVersionChecker(const wxString& path = wxEmptyString);

    // The dialog that settles a conflict while a user is there; where an
    // answerer stands in (tests, batch runs) or none is set, the conflict is
    // a Yes/No/Cancel question through the message seam.
    static void SetConflictAsker(const wbVersionConflictAsker& asker);

    bool ReadVersionHeader(const wxString& path);
    // Compares the configuration's version with the header's in major and
    // minor numbers; on a difference asks whether the global version, the
    // configuration's or nothing (Cancel: false) changes.
    bool CheckConfigurationVersion(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                                   wbDialogModuleClientData* projectData, bool& matched);
    // The same check, as the build driver names it.
    bool CheckConfiguration(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                            wbDialogModuleClientData* projectData, bool& matched)
    {
        return CheckConfigurationVersion(kind, configuration, projectData, matched);
    }
    // The detected version into the configuration's "wxWidgets version"
    // (thisConfigurationOnly) or the project's target version; the
    // project's makefiles are then out of date.
    bool ApplyDetectedVersion(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                              wbDialogModuleClientData* projectData, bool thisConfigurationOnly);
    // The same, as the version comparison names it.
    bool ApplyVersion(wbConfigDataTemplate* kind, wbConfigDataDocument* configuration,
                      wbDialogModuleClientData* projectData, bool thisConfigurationOnly)
    {
        return ApplyDetectedVersion(kind, configuration, projectData, thisConfigurationOnly);
    }

    bool IsFound() const { return m_found; }
    // "major.minor.release", empty when no version was read.
    const wxString& GetVersionText() const { return m_version; }
    int GetMajor() const { return m_major; }
    int GetMinor() const { return m_minor; }

private:
    void Init();

    wxString m_version;
    bool m_found = false;
    int m_major = 0;
    int m_minor = 0;
    int m_release = 0;
    int m_subrelease = 0;

    wxDECLARE_CLASS(wbVersionChecker);
};
