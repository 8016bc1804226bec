// Shows a crash's debug report to the user before it is sent.
#pragma once

#include <wx/debugrpt.h>

class BrackwellDebugReportPreview : public wxDebugReportPreview
{
public:
    // True when the user chose OK and the report still holds a file.
    bool Show(wxDebugReport& report) const override;
};
