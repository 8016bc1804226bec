/*
 * Holds the single process-wide list of modules and drives their lifetime through it.
 * RegisterModules finds the module classes through wxWidgets' runtime class information and
 * creates one object of each; InitializeModules then starts what is in the list, so registration
 * has to come first. Lookups and hooks walk the same list from the front, so the module nearest
 * the front answers first.
 */
#include "framework/module.h"

#include "framework/projectmanager.h"

#include <algorithm>

wxIMPLEMENT_ABSTRACT_CLASS(pmModule, wxEvtHandler);

namespace
{
pmModuleList& Modules()
{
    static pmModuleList modules;
    return modules;
}

// Climbs both recorded bases recursively; pmModule itself does not count as derived.
bool DerivesFromModule(const wxClassInfo* info)
{
    if (!info)
        return false;
    const wxClassInfo* moduleInfo = wxCLASSINFO(pmModule);
    const wxClassInfo* bases[2] = {info->GetBaseClass1(), info->GetBaseClass2()};
    for (const wxClassInfo* base : bases)
        if (base && (base == moduleInfo || DerivesFromModule(base)))
            return true;
    return false;
}
}  // namespace

const pmModuleList& pmModule::GetModules()
{
    return Modules();
}

void pmModule::RegisterModules()
{
    for (const wxClassInfo* info = wxClassInfo::GetFirst(); info; info = info->GetNext())
    {
        if (info == wxCLASSINFO(pmModule) || !DerivesFromModule(info) || !info->IsDynamic())
            continue;
        pmModule* module = wxDynamicCast(info->CreateObject(), pmModule);
        if (module)
            RegisterModule(module);
    }
}

void pmModule::RegisterModule(pmModule* module)
{
    pmModuleList& list = Modules();
    auto it = list.begin();
    // Equal priorities stop the walk: adding a 50 to 80, 50, 20 puts it before the old 50. A later
    // SetPriority does not move the module.
    while (it != list.end() && (*it)->GetPriority() > module->GetPriority())
        ++it;
    list.insert(it, module);
}

// Only takes the module out of the list; it is not deleted, so the caller keeps it.
bool pmModule::UnregisterModule(pmModule* module)
{
    pmModuleList& list = Modules();
    auto it = std::find(list.begin(), list.end(), module);
    if (it == list.end())
        return false;
    list.erase(it);
    return true;
}

bool pmModule::InitializeModules()
{
    pmModuleList& list = Modules();
    for (size_t i = 0; i < list.size(); ++i)
    {
        if (!list[i]->OnInit())
        {
            // Roll back the modules that did start, last first.
            for (size_t j = i; j-- > 0;)
                list[j]->OnExit();
            return false;
        }
    }
    return true;
}

void pmModule::CleanUpModules()
{
    for (pmModule* module : Modules())
        module->OnExit();
    // Emptied before the deletes, so a destructor that consults the list meets no dangling
    // pointers.
    pmModuleList list;
    list.swap(Modules());
    for (pmModule* module : list)
        delete module;
}

pmModule* pmModule::FindModuleByClass(wxClassInfo* classInfo)
{
    // IsKindOf also accepts classes derived from classInfo.
    for (pmModule* module : Modules())
        if (module->IsKindOf(classInfo))
            return module;
    return nullptr;
}

bool pmModule::HandleWriteToReadOnlyFile(const wxString& filename, pmProject* project)
{
    for (pmModule* module : Modules())
        if (module->OnWriteToReadOnlyFile(project, filename))
            return true;
    return false;
}
