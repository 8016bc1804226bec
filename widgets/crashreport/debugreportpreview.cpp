/*
 * Skips the dialog for an empty report, and counts the files again afterwards because the dialog
 * can drop some.
 */
#include "widgets/crashreport/debugreportpreview.h"

#include "widgets/crashreport/debugreportdialog.h"

bool BrackwellDebugReportPreview::Show(wxDebugReport& report) const
{
    if (report.GetFilesCount() == 0)
        return false;
    BrackwellDebugReportDialog dialog(report);
    return dialog.ShowModal() == wxID_OK && report.GetFilesCount() > 0;
}
