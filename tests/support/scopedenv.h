// Sets (or unsets) an environment variable for the life of the object and
// puts the old value back afterwards.
#pragma once

#include <wx/string.h>
#include <wx/utils.h>

namespace fwtest
{

class ScopedEnv
{
public:
    // Sets the variable to the value.
    ScopedEnv(const wxString& name, const wxString& value) : m_name(name)
    {
        m_had = wxGetEnv(name, &m_old);
        wxSetEnv(name, value);
    }
    // Removes the variable.
    explicit ScopedEnv(const wxString& name) : m_name(name)
    {
        m_had = wxGetEnv(name, &m_old);
        wxUnsetEnv(name);
    }
    ~ScopedEnv()
    {
        if (m_had)
            wxSetEnv(m_name, m_old);
        else
            wxUnsetEnv(m_name);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    wxString m_name;
    wxString m_old;
    bool m_had;
};

}  // namespace fwtest
