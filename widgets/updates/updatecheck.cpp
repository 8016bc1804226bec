/*
 * Finds, offers and downloads a newer package from the update site. CheckForUpdates takes the
 * site's data and calls SelectAndDownloadUpdate, which makes a private folder, has
 * FetchDistributions fill it briefly with the index and information files, filters the records,
 * asks the user and downloads the choice. The site and the limits live in two function-local
 * statics, so SetUpdateSite has to run before the first check. ConfirmQuitForUpgrade comes last
 * and expects the record as a successful download left it.
 */
#include "widgets/updates/updatecheck.h"

#include "base/files/appfolders.h"
#include "base/files/fileops.h"
#include "base/text/numbertext.h"
#include "base/ui/launch.h"
#include "base/ui/messages.h"
#include "widgets/updates/distribution.h"
#include "widgets/updates/downloaddialog.h"
#include "widgets/updates/downloadquietly.h"
#include "widgets/updates/downloadselectiondialog.h"
#include "widgets/updates/downloadthread.h"
#include "widgets/updates/installation.h"

#include <wx/app.h>
#include <wx/busyinfo.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/tokenzr.h>
#include <wx/time.h>
#include <wx/wfstream.h>

#include <algorithm>

const wxChar* const wxUPDATE_EXTENSIONS = wxT("exe;tar.gz;dmg;deb;rpm");

namespace
{

// Built at its first use, so code that runs during static initialisation can set it too.
wxUpdateSite& Site()
{
    static wxUpdateSite site;
    return site;
}

wxUpdateCheckLimits& CheckLimits()
{
    static wxUpdateCheckLimits limits;
    return limits;
}

// The bounds of one of the check's small downloads: its bytes, and what is
// left of the check's time (nothing: no request at all).
bool SmallFileLimits(unsigned long bytes, wxLongLong deadline, wxDownloadLimits& limits)
{
    const wxLongLong left = deadline - wxGetLocalTimeMillis();
    // Under a second the division below would give a limit of 0 seconds, so the request is refused
    // instead. With 2500 ms left the total is 2 seconds, and the connect and slow limits are cut
    // to at most 2. The caller passes the same object for file after file, so these two can only
    // shrink.
    if (left < 1000)
        return false;
    limits.maxBytes = bytes;
    limits.totalSeconds = int((left / 1000).GetValue());
    limits.connectSeconds = std::min(limits.connectSeconds, limits.totalSeconds);
    limits.slowSeconds = std::min(limits.slowSeconds, limits.totalSeconds);
    return true;
}

wxString AppName()
{
    return wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(wxT("Formwrighter"));
}

void Tell(const wxString& message, wxWindow* window)
{
    AskUser(message, AppName(), wxOK | wxICON_EXCLAMATION, window);
}

// A plain file name: something that lands inside the folder it is put in.
bool IsPlainFileName(const wxString& name)
{
    // ".." is refused anywhere in the name, so a..b.deb is turned down as well.
    return !name.empty() && name != wxT(".") && !name.Contains(wxT("/")) && !name.Contains(wxT("\\")) &&
           !name.Contains(wxT(".."));
}

}  // namespace

wxUpdateCheckLimits SetUpdateCheckLimits(const wxUpdateCheckLimits& limits)
{
    // A copy, not a reference: the next line overwrites the stored limits.
    const wxUpdateCheckLimits previous = CheckLimits();
    CheckLimits() = limits;
    return previous;
}

void SetUpdateSite(const wxUpdateSite& site)
{
    Site() = site;
}

const wxUpdateSite& GetUpdateSite()
{
    return Site();
}

wxString GetUpdateIndexName()
{
    return wxString::Format(wxT("distributions_v%d.inf"), 5);
}

bool IsUpdatePackageName(const wxString& name, const wxString& extensions)
{
    const wxString lower = name.Lower();
    wxStringTokenizer tokens(extensions, wxT(";"));
    while (tokens.HasMoreTokens())
    {
        const wxString extension = tokens.GetNextToken().Lower();
        // At least one character must stand before the dot: a.deb passes, .deb alone does not. An
        // extension may hold a dot itself, so a.tar.gz fits "tar.gz" while a.gz does not.
        if (!extension.empty() && lower.length() > extension.length() + 1 &&
            lower.EndsWith(wxT(".") + extension))
            return true;
    }
    return false;
}

bool CheckForUpdates(wxDistribution& distribution, wxWindow* window)
{
    const wxUpdateSite& site = GetUpdateSite();
    int current = site.currentVersion;
    // The function may be unset, so it is tested before the call. A current version of 0 lets any
    // positive version count as newer; the platform and Unicode conditions still apply.
    if (site.testingUpdate && site.testingUpdate() != 0)
        current = 0;
    return SelectAndDownloadUpdate(current, site.url, GetUpdateIndexName(), wxUPDATE_EXTENSIONS, distribution,
                                   window);
}

// False means that the index could not be had. Once it has been fetched the result is true, even
// with no records added, so the caller can tell a failed check from one that found nothing.
bool FetchDistributions(const wxString& site, const wxString& indexName, const wxString& extensions,
                        wxDistributionArray& distributions, wxWindow* window, const wxString& folder)
{
    if (!window && wxTheApp)
        window = wxTheApp->GetTopWindow();
    wxBusyInfo busy(_("Checking web site for updates..."), window);
    const wxUpdateCheckLimits bounds = CheckLimits();
    // One deadline for the index and all information files together. The product is formed in
    // wxLongLong so that a large number of seconds cannot overflow an int.
    const wxLongLong deadline = wxGetLocalTimeMillis() + wxLongLong(bounds.totalSeconds) * 1000;
    wxDownloadLimits limits;

    const wxString localIndex = JoinPath(folder, wxT("index.inf"));
    if (!SmallFileLimits(bounds.indexBytes, deadline, limits) ||
        !DownloadFileQuietly(site + wxT("/") + indexName, localIndex, limits) ||
        !wxFileName::FileExists(localIndex))
    {
        // A failed download may have left part of the file or none; the log is silenced for the
        // second case. The caller's Rmdir needs the folder empty.
        wxLogNull quiet;
        wxRemoveFile(localIndex);
        return false;
    }

    wxArrayString packages;
    {
        wxLogNull quiet;
        wxFileInputStream input(localIndex);
        if (input.IsOk())
        {
            wxFileConfig index(input, wxConvAuto());
            // Names are taken literally; otherwise $HOME in a value would be replaced by this
            // user's setting.
            index.SetExpandEnvVars(false);
            index.SetPath(wxT("/Distributions"));
            wxString entry;
            long cookie = 0;
            // The limit counts accepted names, not entries, so skipped ones use up no place.
            for (bool more = index.GetFirstEntry(entry, cookie); more && packages.size() < bounds.packages;
                 more = index.GetNextEntry(entry, cookie))
            {
                const wxString name = index.Read(entry, wxString());
                if (IsPlainFileName(name) && IsUpdatePackageName(name, extensions))
                    packages.Add(name);
            }
        }
        wxRemoveFile(localIndex);
    }

    for (const wxString& package : packages)
    {
        const wxString packageUrl = site + wxT("/") + package;
        const wxString localInfo = JoinPath(folder, wxT("package.inf"));
        // When the time is up the records gathered so far are kept and still offered.
        if (!SmallFileLimits(bounds.infoBytes, deadline, limits))
            break;
        bool fetched;
        {
            // A package whose information cannot be had (past its bound too)
            // is only left out.
            wxLogNull quiet;
            fetched = DownloadFileQuietly(packageUrl + wxT(".inf"), localInfo, limits);
        }
        if (fetched && wxFileName::FileExists(localInfo))
        {
            wxDistribution distribution;
            if (distribution.ReadFromFile(localInfo, wxT("Info")))
            {
                // Set after reading, so the download address comes from the site and the checked
                // index name, not from the information file.
                distribution.m_location = packageUrl;
                distributions.Add(distribution);
            }
        }
        wxLogNull quiet;
        // The next package uses the same local name, so a leftover must not be taken for its
        // information.
        wxRemoveFile(localInfo);
    }
    return true;
}

bool SelectAndDownloadUpdate(int currentVersion, const wxString& site, const wxString& indexName,
                             const wxString& extensions, wxDistribution& distribution, wxWindow* window)
{
    // The site's files are fetched into a folder of their own, never to
    // names in the shared temporary folder that another user could hold.
    const wxString folder = MakePrivateTempFolder(wxT("fwupdate"));
    if (folder.empty())
    {
        Tell(_("Sorry, could not download the index of distributions."), window);
        return false;
    }
    wxDistributionArray all;
    if (!FetchDistributions(site, indexName, extensions, all, window, folder))
    {
        // Rmdir without flags removes only an empty folder, which works here because
        // FetchDistributions has deleted its files.
        wxFileName::Rmdir(folder);
        Tell(_("Sorry, could not download the index of distributions."), window);
        return false;
    }
    if (all.IsEmpty())
    {
        wxFileName::Rmdir(folder);
        Tell(_("Sorry, could not find any updates to download."), window);
        return false;
    }

    const wxString platform = GetUpdateSite().platform;
    wxDistributionArray offered;
    for (size_t i = 0; i < all.GetCount(); ++i)
    {
        const wxDistribution& candidate = all[i];
        // Turns "5.21" into 521. The added 0.5 rounds to the nearest whole number, as the product
        // may come out slightly below 521 and would be cut to 520.
        const int version = int(StringToDouble(candidate.m_version) * 100 + 0.5);
        // The running version itself is not offered, and the platform name must match exactly,
        // including case.
        if (version > currentVersion && candidate.m_platform == platform && candidate.m_unicode)
            offered.Add(candidate);
    }
    if (offered.IsEmpty())
    {
        wxFileName::Rmdir(folder);
        Tell(_("There are currently no upgrades available."), window);
        return false;
    }

    int selection = wxNOT_FOUND;
    {
        wxDownloadSelectionDialog dialog(offered, window, wxDownloadSelectionDialog::ID_DIALOG, _("Updates"),
                                         wxDefaultPosition, wxSize(400, 300),
                                         wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER | wxTAB_TRAVERSAL);
        if (dialog.ShowModal() == wxID_OK)
            selection = dialog.GetSelection();
    }
    if (selection == wxNOT_FOUND)
    {
        wxFileName::Rmdir(folder);
        return false;
    }

    // The selection indexes the filtered array that the dialog was given, not the full list.
    distribution = offered[selection];
    // The part after the last "/" is the package name that IsPlainFileName accepted, so the target
    // stays inside the folder.
    const wxString target = JoinPath(folder, distribution.m_location.AfterLast(wxT('/')));
    if (!DownloadFileWithDialog(distribution.m_location, target, window, _("Downloading File")))
        return false;
    // Changed only after success: from here on the record holds a local path, on which
    // ConfirmQuitForUpgrade relies.
    distribution.m_location = target;
    return true;
}

bool ConfirmQuitForUpgrade(const wxDistribution& distribution, wxWindow* window)
{
    const wxString folder = wxFileName(distribution.m_location).GetPath();
    AskUser(distribution.m_name + _(" was downloaded to ") + distribution.m_location + wxT(".\n") +
                _("Please install it from there once you have closed the application.\n\n"
                  "Its folder will now be shown."),
            AppName(), wxOK | wxICON_INFORMATION, window);
    if (!folder.empty())
        GetLaunchHandler().OpenDocument(folder);
    return false;
}
