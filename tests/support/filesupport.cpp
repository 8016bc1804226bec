#include "support/filesupport.h"

#include <set>

namespace fwtest
{

namespace
{
std::set<wxString> g_readOnly;

bool InReadOnlySet(const wxString& path)
{
    return g_readOnly.count(path) != 0;
}
}  // namespace

ReadOnlyFiles::ReadOnlyFiles()
{
    g_readOnly.clear();
    m_previous = SetFileReadOnlyProbe(&InReadOnlySet);
}

ReadOnlyFiles::~ReadOnlyFiles()
{
    SetFileReadOnlyProbe(m_previous);
    g_readOnly.clear();
}

void ReadOnlyFiles::MarkReadOnly(const wxString& path)
{
    g_readOnly.insert(path);
}

void ReadOnlyFiles::MarkWritable(const wxString& path)
{
    g_readOnly.erase(path);
}

}  // namespace fwtest
