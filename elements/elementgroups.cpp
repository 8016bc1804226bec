#include "elements/elementgroups.h"

#include "toolkit/toolkit.h"

void wbRegisterAllElements()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    wbRegisterWindowElements();
    wbRegisterControlElements();
    wbRegisterContainerElements();
    wbRegisterFrameElements();
    wbRegisterMenuElements();
    wbRegisterApplicationElements();
    wbRegisterWizardElements();
    wbRegisterToolBarElements();
    wbRegisterBookElements();
    wbStandardToolkit::RegisterCatalogueKinds();
}
