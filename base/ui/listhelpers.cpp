#include "base/ui/listhelpers.h"

#include <wx/aui/auibook.h>
#include <wx/listctrl.h>
#include <wx/utils.h>

namespace
{
// The toolkit's family bits for the two Windows families are the codes
// callers know (4 and 8); every other system answers 0.
int ToolkitOsVersion(int* major, int* minor, int* micro)
{
    const int family = wxGetOsVersion(major, minor, micro);
    if (family == wxOS_WINDOWS_9X || family == wxOS_WINDOWS_NT)
        return family;
    return 0;
}

struct OsVersionCache
{
    wbOsVersionQuery query = ToolkitOsVersion;
    int major = -1;
    int minor = -1;
    int family = 0;
};

OsVersionCache& Cache()
{
    static OsVersionCache cache;
    return cache;
}
}  // namespace

int GetOsVersionCached(int* major, int* minor)
{
    OsVersionCache& cache = Cache();
    if (cache.major == -1)
        cache.family = cache.query(&cache.major, &cache.minor, nullptr);
    if (major)
        *major = cache.major;
    if (minor)
        *minor = cache.minor;
    return cache.family;
}

wbOsVersionQuery SetOsVersionQuery(wbOsVersionQuery query)
{
    OsVersionCache& cache = Cache();
    wbOsVersionQuery previous = cache.query;
    cache = OsVersionCache();
    cache.query = query ? query : ToolkitOsVersion;
    return previous;
}
