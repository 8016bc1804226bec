// Test helpers for file work: marking files read-only for the program (tests
// run as the system administrator, whom the platform lets write anywhere, so
// chmod cannot). What the program logs is caught by LogCapture and its
// services are stood in for by FakeLibraryServices, both reachable here too.
#pragma once

#include <wx/string.h>

#include "base/files/fileops.h"
#include "support/fakeservices.h"
#include "support/logcapture.h"

namespace fwtest
{

// While it lives, the files named by MarkReadOnly count as read-only for
// IsFileReadOnly.
class ReadOnlyFiles
{
public:
    ReadOnlyFiles();
    ~ReadOnlyFiles();
    void MarkReadOnly(const wxString& path);
    void MarkWritable(const wxString& path);

private:
    wbReadOnlyProbe m_previous;
};

}  // namespace fwtest
