/*
 * Fills package records from configuration groups, turns them into one line of text and keeps
 * lists of them. ReadFromFile opens an INI file and hands it to ReadFromConfig, which needs only a
 * name to succeed. GetDescription then joins the pieces its flags select, taking the package kind
 * from the end of the location. The array copies records on the way in, so a later change to the
 * caller's record does not reach the list.
 */
#include "widgets/updates/distribution.h"

#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wfstream.h>

#include <algorithm>

void wxDistribution::Init()
{
    m_product.clear();
    m_name.clear();
    m_version.clear();
    m_platform.clear();
    m_variant.clear();
    m_description.clear();
    m_buildDate.clear();
    m_releaseNotesUrl.clear();
    m_bits = 32;
    m_unicode = true;
    m_location.clear();
}

// The copy constructor and operator= both go through here, so a field added to the class must be
// added here too or copies lose it.
void wxDistribution::Copy(const wxDistribution& other)
{
    m_product = other.m_product;
    m_name = other.m_name;
    m_version = other.m_version;
    m_platform = other.m_platform;
    m_variant = other.m_variant;
    m_description = other.m_description;
    m_buildDate = other.m_buildDate;
    m_releaseNotesUrl = other.m_releaseNotesUrl;
    m_bits = other.m_bits;
    m_unicode = other.m_unicode;
    m_location = other.m_location;
}

bool wxDistribution::ReadFromConfig(wxConfigBase& config, const wxString& group)
{
    if (!config.Read(group + wxT("/Name"), &m_name))
        return false;
    // A missing key leaves a string field or m_bits as it was, so a reused record keeps old values
    // unless Init is called first; m_unicode is set either way.
    config.Read(group + wxT("/Product"), &m_product);
    config.Read(group + wxT("/Version"), &m_version);
    config.Read(group + wxT("/Platform"), &m_platform);
    config.Read(group + wxT("/Variant"), &m_variant);
    // A file that does not say is an ANSI build: only Unicode builds name it.
    long unicode = 0;
    config.Read(group + wxT("/Unicode"), &unicode);
    m_unicode = unicode != 0;
    config.Read(group + wxT("/BuildDate"), &m_buildDate);
    config.Read(group + wxT("/Description"), &m_description);
    long bits = m_bits;
    if (config.Read(group + wxT("/Bits"), &bits))
        m_bits = int(bits);
    config.Read(group + wxT("/Location"), &m_location);
    config.Read(group + wxT("/ReleaseNotesUrl"), &m_releaseNotesUrl);
    return true;
}

bool wxDistribution::ReadFromFile(const wxString& path, const wxString& group)
{
    if (!wxFileName::FileExists(path))
        return false;
    wxLogNull quiet;
    wxFileInputStream input(path);
    if (!input.IsOk())
        return false;
    wxFileConfig config(input, wxConvAuto());
    // Values stay as written: text such as $NAME in an address must not be replaced by an
    // environment variable.
    config.SetExpandEnvVars(false);
    return ReadFromConfig(config, group);
}

namespace
{

wxString PackageKind(const wxString& location)
{
    // AfterLast gives the whole string when there is no dot, which the next test catches. Lower
    // case lets Setup.EXE match, and app.tar.gz gives gz, a tarball.
    const wxString extension = location.AfterLast(wxT('.')).Lower();
    if (extension == location.Lower())
        return wxString();
    if (extension == wxT("exe"))
        return _("Setup");
    if (extension == wxT("zip"))
        return _("Zip");
    if (extension == wxT("gz"))
        return _("Tarball");
    if (extension == wxT("rpm"))
        return _("RPM Package");
    if (extension == wxT("deb"))
        return _("Debian Package");
    if (extension == wxT("dmg"))
        return _("Disk Image");
    return wxString();
}

void AddPiece(wxString& text, const wxString& piece)
{
    if (piece.empty())
        return;
    if (!text.empty())
        text += wxT(' ');
    text += piece;
}

}  // namespace

wxString wxDistribution::GetDescription(int flags) const
{
    // The pieces come in the order of these tests, not of the flag values. With
    // wxDISTRIBUTION_SELECTION, name App, location app.zip, platform Linux, 64 bits and no variant
    // give "App Zip for Linux 64-bit".
    wxString text;
    if (flags & wxDISTRIBUTION_NAME)
        AddPiece(text, m_name);
    if (flags & wxDISTRIBUTION_KIND)
        AddPiece(text, PackageKind(m_location));
    if ((flags & wxDISTRIBUTION_PLATFORM) && !m_platform.empty())
        AddPiece(text, _("for") + wxT(" ") + m_platform);
    if (flags & wxDISTRIBUTION_BITS)
    {
        if (m_bits == 32)
            AddPiece(text, _("32-bit"));
        else if (m_bits == 64)
            AddPiece(text, _("64-bit"));
    }
    if (flags & wxDISTRIBUTION_CHARSET)
        AddPiece(text, m_unicode ? _("Unicode") : _("Ansi"));
    if (flags & wxDISTRIBUTION_VARIANT)
        AddPiece(text, m_variant);
    if ((flags & wxDISTRIBUTION_BUILD_DATE) && !m_buildDate.empty())
        AddPiece(text, _("built") + wxT(" ") + m_buildDate);
    return text;
}

wxDistributionArray& wxDistributionArray::operator=(const wxDistributionArray& other)
{
    // In a self-assignment the clear below would destroy the records to be copied.
    if (this == &other)
        return *this;
    m_items.clear();
    for (const auto& item : other.m_items)
        Add(*item);
    return *this;
}

void wxDistributionArray::Add(const wxDistribution& distribution)
{
    m_items.emplace_back(new wxDistribution(distribution));
}

void wxDistributionArray::Insert(const wxDistribution& distribution, size_t index)
{
    // An index past the end appends: 9 in a list of 2 becomes 2.
    m_items.emplace(m_items.begin() + std::min(index, m_items.size()), new wxDistribution(distribution));
}

void wxDistributionArray::RemoveAt(size_t index)
{
    // An index out of range is ignored. Otherwise the record is destroyed, references to it from
    // Item become invalid, and later records move down by one.
    if (index < m_items.size())
        m_items.erase(m_items.begin() + index);
}
