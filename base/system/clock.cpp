/*
 * Gives the program's current time, which a valid fixed moment replaces until an invalid one is
 * set, and formats moments as day-first stamps.
 */
#include "base/system/clock.h"

namespace
{
wxDateTime& FixedNow()
{
    static wxDateTime fixed;
    return fixed;
}
}  // namespace

wxDateTime wbNow()
{
    const wxDateTime& fixed = FixedNow();
    return fixed.IsValid() ? fixed : wxDateTime::Now();
}

void wbSetFixedNow(const wxDateTime& moment)
{
    FixedNow() = moment;
}

wxString wbFormatFileStamp(const wxDateTime& moment)
{
    return moment.Format(wxT("%d/%m/%Y %H:%M:%S"));
}

wxString wbFileStampNow()
{
    return wbFormatFileStamp(wbNow());
}
