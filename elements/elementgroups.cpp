/*
 * Switches on the kept-XRC code, then runs the registration of the elements, the makers and the
 * catalogue kinds in a fixed order, at most once per program run.
 */
#include "elements/elementgroups.h"

#include "codegen/keptxrccode.h"
#include "toolkit/toolkit.h"

void wbRegisterAllElements()
{
    static bool registered = false;
    if (registered)
        return;
    // Set before the calls below, so a nested call made while they run returns at once.
    registered = true;
    // What an import kept is made in C++ by the code generator.
    wbUseKeptXRCCode();
    wbRegisterWindowElements();
    wbRegisterControlElements();
    wbRegisterContainerElements();
    wbRegisterFrameElements();
    wbRegisterMenuElements();
    wbRegisterApplicationElements();
    wbRegisterWizardElements();
    wbRegisterToolBarElements();
    wbRegisterBookElements();
    wbRegisterAuiMakers();
    wbRegisterRibbonMakers();
    wbRegisterBookMakers();
    wbRegisterControlMakers();
    wbStandardToolkit::RegisterCatalogueKinds();
}
