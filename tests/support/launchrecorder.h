// Records what the program would have started (documents, addresses,
// programs) instead of starting it, for the life of the object.
#pragma once

#include <wx/arrstr.h>
#include <vector>

#include "base/ui/launch.h"

namespace fwtest
{

// Records what would have been started instead of starting it.
class RecordingLauncher : public wbLaunchHandler
{
public:
    RecordingLauncher() { m_previous = SetLaunchHandler(this); }
    ~RecordingLauncher() override { SetLaunchHandler(m_previous); }

    bool OpenDocument(const wxString& path) override
    {
        m_documents.Add(path);
        return false;   // as if no program were registered
    }
    bool OpenURL(const wxString& url) override
    {
        m_urls.Add(url);
        return false;
    }
    long Execute(const wxArrayString& argv) override
    {
        m_commands.push_back(argv);
        return 4242;
    }

    wxArrayString m_documents, m_urls;
    std::vector<wxArrayString> m_commands;

private:
    wbLaunchHandler* m_previous;
};

}  // namespace fwtest
