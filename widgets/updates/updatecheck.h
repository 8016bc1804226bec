// The update check: asks the maker's update site which packages exist, keeps
// those newer than the running version that fit this system, lets the user
// choose one and downloads it into a private folder under the temporary
// folder. Nothing downloaded is ever started: the user is told where the
// package lies.
#pragma once

#include <wx/string.h>

#include <functional>

class wxDistribution;
class wxDistributionArray;
class wxWindow;

// Where the update site is and what is running, set once by the program.
struct wxUpdateSite
{
    // The site's root address, without a trailing "/".
    wxString url;
    // The running version in hundredths (5.21 is 521).
    int currentVersion = 0;
    // The platform name the site's packages carry for this build.
    wxString platform = wxT("Linux");
    // The setting "General/TestingUpdate": not 0 offers every package.
    std::function<long()> testingUpdate;
};

void SetUpdateSite(const wxUpdateSite& site);
const wxUpdateSite& GetUpdateSite();

// The bounds of one update check, so that a site that names endless
// packages, or sends endless files, costs a bounded number of requests,
// bytes and seconds: at most 1 + packages requests (the index and one
// information file for each of the first packages it names), at most
// indexBytes + packages x infoBytes bytes, and no request after
// totalSeconds. A file past its bound is left out as one that failed.
// The package the user then chooses has the downloads' own bounds.
struct wxUpdateCheckLimits
{
    unsigned long indexBytes = 256 * 1024;
    size_t packages = 100;
    unsigned long infoBytes = 64 * 1024;
    int totalSeconds = 120;
};

// The bounds of the checks from now on; the previous ones come back (tests
// make them small).
wxUpdateCheckLimits SetUpdateCheckLimits(const wxUpdateCheckLimits& limits);

// The index's name on the site, and the package kinds looked for.
wxString GetUpdateIndexName();
extern const wxChar* const wxUPDATE_EXTENSIONS;

// True when the user chose a package and it was downloaded; its record then
// holds the local path in Location.
bool CheckForUpdates(wxDistribution& distribution, wxWindow* window);

// Reads the site's index and each package's information file into records
// whose Location is the package's address. The files are fetched into the
// given folder and removed again. A package name that is no plain file name,
// or whose ending is none of the extensions, is skipped; only the first
// packages the limits allow are asked for.
bool FetchDistributions(const wxString& site, const wxString& indexName, const wxString& extensions,
                        wxDistributionArray& distributions, wxWindow* window, const wxString& folder);

// True when the name ends in "." and one of the ";"-separated extensions.
bool IsUpdatePackageName(const wxString& name, const wxString& extensions);

bool SelectAndDownloadUpdate(int currentVersion, const wxString& site, const wxString& indexName,
                             const wxString& extensions, wxDistribution& distribution, wxWindow* window);

// Tells the user where the downloaded package lies and opens its folder,
// so that it can be installed by hand once the program has ended. Always
// false: the program itself never starts a downloaded file.
bool ConfirmQuitForUpgrade(const wxDistribution& distribution, wxWindow* window);
