// What happens after a crash: the debug report is built, shown to the user
// for review, packed into a zip file and handed to the mail program; when
// no mail program takes it, the folder holding the zip file is shown.
#pragma once

#include <wx/string.h>

// The address crash reports are mailed to, and their subject.
#define wbBUG_REPORT_ADDRESS wxT("bugs@formwrighter.example.org")
#define wbBUG_REPORT_SUBJECT wxT("Formwrighter Bug Report")

// The text of the report's "info.txt".
wxString wbGetCrashInformation();

// Builds, shows and sends the report. Runs inside the crash handling; the
// process ends when it returns.
void GenerateBugReport();
