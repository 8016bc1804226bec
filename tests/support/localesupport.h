// Puts the C library's number formatting into a locale whose decimal
// separator is a comma, for tests of texts that must not depend on it.
#pragma once

#include <memory>
#include <string>

namespace fwtest
{

class TempDir;

// Switches LC_NUMERIC for the object's lifetime. Uses an installed locale
// with a decimal comma when there is one, else compiles German from the
// system's locale sources (localedef) into a temporary folder.
class CommaDecimalLocale
{
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    // False when no such locale could be found or made.
    bool IsActive() const { return m_active; }
    const std::string& Name() const { return m_name; }

private:
    bool m_active = false;
    std::string m_name;
    std::string m_previous;
    // A locale compiled for the test lives here while it is in use.
    std::unique_ptr<TempDir> m_compiled;
};

}  // namespace fwtest
