#include "platform/settingsstore.h"

#include "base/files/textconfig.h"

#include <wx/confbase.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

namespace
{
// Holds back what is logged while it lives, to be told or forgotten.
class SettingsReaderLog : public wxLog
{
public:
    SettingsReaderLog() : m_previous(wxLog::SetActiveTarget(this)) {}
    ~SettingsReaderLog() override { Tell(); }

    void Forget() { m_records.clear(); }
    // Puts the previous target back and tells it what was held.
    void Tell()
    {
        if (!m_told)
        {
            m_told = true;
            wxLog::SetActiveTarget(m_previous);
        }
        std::vector<Record> records;
        records.swap(m_records);
        for (const Record& record : records)
            wxLog::OnLog(record.level, record.message, record.info);
    }

protected:
    void DoLogRecord(wxLogLevel level, const wxString& message, const wxLogRecordInfo& info) override
    {
        m_records.push_back(Record{level, message, info});
    }

private:
    struct Record
    {
        wxLogLevel level;
        wxString message;
        wxLogRecordInfo info;
    };
    wxLog* m_previous;
    bool m_told = false;
    std::vector<Record> m_records;
};

wxString ConfigHome()
{
    wxString xdg;
    if (wxGetEnv("XDG_CONFIG_HOME", &xdg) && wxIsAbsolutePath(xdg))
        return xdg;
    return wxGetHomeDir() + "/.config";
}
}  // namespace

wxString wbGetUserSettingsFolder(const wxString& vendor, const wxString& appName)
{
    return ConfigHome() + "/" + vendor + "/" + appName;
}

wxString wbGetMachineSettingsFolder(const wxString& vendor, const wxString& appName)
{
    return "/etc/xdg/" + vendor + "/" + appName;
}

wxConfigBase* wbCreateUserSettingsStore(const wxString& vendor, const wxString& appName, wxString* problem)
{
    wxString folder = wbGetUserSettingsFolder(vendor, appName);
    if (!wxDirExists(folder))
        wxFileName::Mkdir(folder, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    wxString local = folder + "/" + wbUSER_SETTINGS_FILE;
    wxString global = wbGetMachineSettingsFolder(vendor, appName) + "/" + wbUSER_SETTINGS_FILE;
    wxConfigBase* config =
        wbOpenSettingsFile(local, global, wxCONFIG_USE_LOCAL_FILE | wxCONFIG_USE_GLOBAL_FILE, problem);
    config->SetExpandEnvVars(false);
    return config;
}

bool wbCheckSettingsFile(const wxString& path, wxString& problem)
{
    if (path.empty() || !wxFileName::FileExists(path))
        return true;
    const wxULongLong size = wxFileName::GetSize(path);
    if (size == wxInvalidSize || size > wxULongLong(wbSETTINGS_FILE_LIMIT))
    {
        problem = wxString::Format(_("The settings file %s holds %s bytes, more than the %lld bytes it may hold; it is not read and is left as it is."),
                                   path, size.ToString(), (long long)wbSETTINGS_FILE_LIMIT);
        return false;
    }
    return true;
}

wxConfigBase* wbOpenSettingsFile(const wxString& local, const wxString& global, long style, wxString* told)
{
    // Relative names are taken from the home folder, as the toolkit's
    // store takes them.
    auto absolute = [style](const wxString& path) {
        wxFileName name(path);
        if (!path.empty() && !(style & wxCONFIG_USE_RELATIVE_PATH))
            name.MakeAbsolute(wxGetHomeDir());
        return name.GetFullPath();
    };
    const wxString localFile = (style & wxCONFIG_USE_LOCAL_FILE) ? absolute(local) : wxString();
    const wxString globalFile = (style & wxCONFIG_USE_GLOBAL_FILE) ? absolute(global) : wxString();
    const long textStyle = style & wxCONFIG_USE_NO_ESCAPE_CHARACTERS;
    wxString problem;
    const bool localOk = wbCheckSettingsFile(localFile, problem);
    const bool globalOk = localOk && wbCheckSettingsFile(globalFile, problem);
    std::unique_ptr<wbTextConfig> store;
    // The reader takes lines and group headers as it reads them: a header
    // it would not read makes the whole file one the store does not read,
    // and then does not write. What else it says of a file is said only
    // when the file is read.
    SettingsReaderLog said;
    if (localOk)
        store.reset(new wbTextConfig(localFile, globalOk ? globalFile : wxString(), textStyle));
    // The file the store could not read as it must be read, if any, with
    // what is said of it.
    auto unread = [&problem](const wbTextConfig& read) {
        if (read.GetDeepHeaderLine())
        {
            problem = wxString::Format(_("The settings file %s, line %lu: the group header nests more than %d levels; the file is not read and is left as it is."),
                                       read.GetDeepHeaderFile(), (unsigned long)read.GetDeepHeaderLine(),
                                       (int)wbCONFIG_GROUP_DEPTH_LIMIT);
            return read.GetDeepHeaderFile();
        }
        if (!read.GetUndecodableFile().empty())
        {
            problem = wxString::Format(_("The settings file %s begins with the byte-order mark of UTF-16 or UTF-32 but does not decode whole in that form; the file is not read and is left as it is."),
                                       read.GetUndecodableFile());
            return read.GetUndecodableFile();
        }
        return wxString();
    };
    const wxString unreadFile = store ? unread(*store) : wxString();
    if (!unreadFile.empty())
    {
        const bool local = unreadFile == localFile;
        store.reset();
        said.Forget();
        if (!local)
        {
            // The user's file alone.
            store.reset(new wbTextConfig(localFile, wxString(), textStyle));
            if (!unread(*store).empty())
            {
                store.reset();
                said.Forget();
            }
        }
    }
    said.Tell();
    if (!problem.empty())
    {
        if (told)
            *told = problem;
        else
            wxLogError("%s", problem);
    }
    if (store)
        return store.release();
    // A store of no file: it reads nothing and writes nothing.
    return wbTextConfig::FromText(wxString(), textStyle).release();
}
