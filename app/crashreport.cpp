/*
 * Runs as a chain in which each step needs the one before. The user's consent in the preview gates
 * the packing, the packing yields the zip's name, and that name serves both the mail attachment
 * and the fallback folder.
 */
#include "app/crashreport.h"

#include "app/cmdline.h"
#include "base/ui/launch.h"
#include "widgets/crashreport/debugreportpreview.h"
#include "widgets/crashreport/mapimailer.h"

#include <wx/debugrpt.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

wxString wbGetCrashInformation()
{
    // __DATE__ is the day this source was last compiled; a version of 2.5 reads "2.50".
    return wxString::Format(wxT("Formwrighter Version %.2f"), wbVERSION_NUMBER) + wxT(" (Unicode)") +
           wxT(" built ") + wxString(__DATE__);
}

void GenerateBugReport()
{
    wxDebugReportCompress report;
    report.AddExceptionContext();
    report.AddText(wxT("info.txt"), wbGetCrashInformation(), _("further information"));

    BrackwellDebugReportPreview preview;
    if (!preview.Show(report))
        return;
    if (!report.Process())
        return;

    const wxString zip = report.GetCompressedFileName();
    const wxString body = _("This is an automatically generated bug report, for Formwrighter version ") +
                          wxString::Format(wxT("%.2f.%d"), wbVERSION_NUMBER, 0) + wxT(" (Unicode)") +
                          wxT(".\n");
    MailMessage message(wbBUG_REPORT_SUBJECT, wbBUG_REPORT_ADDRESS, body, zip, wxFileName(zip).GetFullName());

    // Stays false when no mailer is available, the logon fails or the send fails; each of these
    // opens the folder.
    bool sent = false;
    MapiMailer mailer;
    if (mailer.IsAvailable())
    {
        wxString user = wxGetUserName();
        if (user.empty())
            user = wxT("Unknown User");
        if (mailer.Logon(user, wxEmptyString))
            sent = mailer.Send(message);
    }
    // The user can still send the file by hand.
    if (!sent)
        GetLaunchHandler().OpenDocument(wxFileName(zip).GetPath());
}
