/*
 * Switches the process's LC_NUMERIC to a locale with a decimal comma and back. The constructor
 * keeps the first candidate that TrySetCommaLocale accepts and compiles a German locale only when
 * none fits. The setting is shared by the whole process, so nested objects have to end in reverse
 * order.
 */
#include "support/localesupport.h"

#include "support/testsupport.h"

#include <clocale>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <vector>

namespace fwtest
{
namespace
{
bool TrySetCommaLocale(const std::string& name)
{
    if (!std::setlocale(LC_NUMERIC, name.c_str()))
        return false;
    const lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && std::string(conv->decimal_point) == ",")
        return true;
    std::setlocale(LC_NUMERIC, "C");
    return false;
}

std::vector<std::string> InstalledLocales()
{
    std::vector<std::string> names = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8",
                                      "fr_FR.utf8"};
    std::istringstream listed(RunCommand("locale -a 2>/dev/null").output);
    std::string line;
    while (std::getline(listed, line))
        if (!line.empty())
            names.push_back(line);
    return names;
}

bool CompileGermanLocale(const TempDir& dir, std::string& name)
{
    const std::string target = dir.File("de_DE.UTF-8").ToStdString();
    // localedef answers 1 when it warned but still wrote the locale, so only higher codes count as
    // failure.
    if (RunCommand("localedef -i de_DE -f UTF-8 " + ShellQuote(target) + " 2>&1").exitCode > 1)
        return false;
    // The C library looks for locales in this folder, by the name the target was given above.
    setenv("LOCPATH", dir.Path().ToStdString().c_str(), 1);
    name = "de_DE.UTF-8";
    return TrySetCommaLocale(name);
}
}  // namespace

CommaDecimalLocale::CommaDecimalLocale()
{
    const char* current = std::setlocale(LC_NUMERIC, nullptr);
    // Copied at once, because later setlocale calls may overwrite the returned text.
    m_previous = current ? current : "C";
    for (const std::string& name : InstalledLocales())
    {
        if (TrySetCommaLocale(name))
        {
            m_name = name;
            m_active = true;
            return;
        }
    }
    m_compiled.reset(new TempDir);
    m_active = CompileGermanLocale(*m_compiled, m_name);
}

CommaDecimalLocale::~CommaDecimalLocale()
{
    std::setlocale(LC_NUMERIC, m_previous.c_str());
    if (m_compiled)
        unsetenv("LOCPATH");
}

}  // namespace fwtest
