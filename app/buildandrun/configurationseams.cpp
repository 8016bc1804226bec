/*
 * Holds three dialog functions in file-wide variables: each setter overwrites its variable and
 * each getter returns a reference to it, so a later set shows through a reference taken earlier.
 */
#include "app/buildandrun/configurationseams.h"

namespace
{
// Calling one while it is empty throws std::bad_function_call.
wbConfigInfoShower g_configInfo;
wbExpandVariablesShower g_expandVariables;
wbImportConfigurationsShower g_importConfigurations;
}  // namespace

void wbSetConfigInfoShower(const wbConfigInfoShower& shower)
{
    g_configInfo = shower;
}

const wbConfigInfoShower& wbGetConfigInfoShower()
{
    return g_configInfo;
}

void wbSetExpandVariablesShower(const wbExpandVariablesShower& shower)
{
    g_expandVariables = shower;
}

const wbExpandVariablesShower& wbGetExpandVariablesShower()
{
    return g_expandVariables;
}

void wbSetImportConfigurationsShower(const wbImportConfigurationsShower& shower)
{
    g_importConfigurations = shower;
}

const wbImportConfigurationsShower& wbGetImportConfigurationsShower()
{
    return g_importConfigurations;
}
