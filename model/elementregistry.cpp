#include "model/elementregistry.h"

#include <map>

#include "model/proxy.h"

namespace
{
std::map<wxString, wbElementFactory>& Factories()
{
    static std::map<wxString, wbElementFactory> factories;
    return factories;
}
}  // namespace

void wbRegisterElementClass(const wxString& className, wbElementFactory factory)
{
    if (!className.empty() && factory)
        Factories()[className] = factory;
}

wbProxy* wbCreateElement(const wxString& className)
{
    auto it = Factories().find(className);
    return it == Factories().end() ? nullptr : it->second();
}

bool wbIsElementClassRegistered(const wxString& className)
{
    return Factories().count(className) != 0;
}

wxArrayString wbGetRegisteredElementClasses()
{
    wxArrayString names;
    for (const auto& entry : Factories())
        names.Add(entry.first);
    return names;
}
