#include "custom/definitionstore.h"

#include "base/files/textfile.h"

#include <wx/convauto.h>
#include <wx/file.h>
#include <wx/fileconf.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/sstream.h>
#include <wx/tokenzr.h>
#include <wx/wfstream.h>

namespace
{
// A header line's name with the store's backslash escapes taken out; empty
// when the line is no header.
wxString HeaderName(const wxString& line)
{
    wxString text = line;
    text.Trim(false);
    if (!text.StartsWith(wxT("[")))
        return wxString();
    wxString name;
    for (size_t i = 1; i < text.length(); ++i)
    {
        const wxChar c = text[i];
        if (c == wxT('\\') && i + 1 < text.length())
            name += text[++i];
        else if (c == wxT(']'))
            return name;
        else
            name += c;
    }
    return wxString();
}

int FindNoCase(const wxArrayString& names, const wxString& name)
{
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i].CmpNoCase(name) == 0)
            return (int)i;
    return wxNOT_FOUND;
}
}  // namespace

wxArrayString wbReadGroupHeaders(const wxString& path)
{
    wxArrayString headers;
    if (!wxFileName::FileExists(path))
        return headers;
    wxFile file(path);
    const wxFileOffset length = file.IsOpened() ? file.Length() : -1;
    if (length < 0)
        return headers;
    std::string bytes((size_t)length, '\0');
    if (file.Read(&bytes[0], bytes.size()) != (ssize_t)bytes.size())
        return headers;
    // Decoded as the store decodes it: a byte-order mark decides, else UTF-8.
    const wxString text(bytes.data(), wxConvAuto(), bytes.size());
    wxStringTokenizer lines(text, wxT("\r\n"));
    while (lines.HasMoreTokens())
    {
        wxString name = HeaderName(lines.GetNextToken());
        if (!name.empty())
            headers.Add(name.StartsWith(wxT("/")) ? name.Mid(1) : name);
    }
    return headers;
}

wxArrayString wbOrderedGroups(wxConfigBase& store, const wxArrayString& headers)
{
    wxArrayString enumerated;
    wxString group;
    long cookie = 0;
    for (bool more = store.GetFirstGroup(group, cookie); more; more = store.GetNextGroup(group, cookie))
        enumerated.Add(group);

    wxString parent = store.GetPath();
    if (parent.StartsWith(wxT("/")))
        parent = parent.Mid(1);
    const wxString prefix = parent.empty() ? wxString() : parent + wxT("/");

    wxArrayString ordered;
    for (const wxString& header : headers)
    {
        if (header.length() <= prefix.length() || header.Left(prefix.length()).CmpNoCase(prefix) != 0)
            continue;
        const wxString child = header.Mid(prefix.length()).BeforeFirst(wxT('/'));
        const int known = FindNoCase(enumerated, child);
        if (known != wxNOT_FOUND && FindNoCase(ordered, child) == wxNOT_FOUND)
            ordered.Add(enumerated[known]);
    }
    for (const wxString& name : enumerated)
        if (FindNoCase(ordered, name) == wxNOT_FOUND)
            ordered.Add(name);
    return ordered;
}

std::unique_ptr<wxFileConfig> wbOpenDefinitionStore(const wxString& path)
{
    std::unique_ptr<wxFileConfig> store;
    if (wxFileName::FileExists(path))
    {
        wxFileInputStream input(path);
        if (input.IsOk())
            store.reset(new wxFileConfig(input, wxConvAuto()));
    }
    if (!store)
        store = wbNewDefinitionStore();
    // %FILE%, %PARENT% and $(...) are the definitions' own texts.
    store->SetExpandEnvVars(false);
    return store;
}

std::unique_ptr<wxFileConfig> wbNewDefinitionStore()
{
    wxStringInputStream empty(wxEmptyString);
    std::unique_ptr<wxFileConfig> store(new wxFileConfig(empty, wxConvUTF8));
    store->SetExpandEnvVars(false);
    return store;
}

bool wbSaveDefinitionStore(wxFileConfig& store, const wxString& path)
{
    wxStringOutputStream text(nullptr, wxConvUTF8);
    if (!store.Save(text, wxConvUTF8))
        return false;
    return SafeSaveTextFileEx(path, text.GetString(), wxT("utf-8"), 0, false);
}

bool wbCheckStoreNames(const wxArrayString& names, const wxString& kind, wxString& problem)
{
    for (size_t i = 0; i < names.size(); ++i)
    {
        const wxString& name = names[i];
        if (name.empty() || name == wxT(".") || name == wxT("..") || name.Contains(wxT("/")))
        {
            problem = wxString::Format(_("The %s name \"%s\" cannot be stored: a name must not be "
                                         "empty, \".\" or \"..\", nor hold \"/\"."),
                                       kind, name);
            return false;
        }
        for (size_t j = 0; j < i; ++j)
            if (names[j] != name && names[j].CmpNoCase(name) == 0)
            {
                problem = wxString::Format(_("The %s names \"%s\" and \"%s\" differ only in letter "
                                             "case, which the file cannot keep apart."),
                                           kind, names[j], name);
                return false;
            }
    }
    return true;
}
