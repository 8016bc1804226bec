/*
 * Registers the wizard, wizard page and property sheet dialog as element kinds, and the two
 * standalone classes that test runs use through the separate class call.
 */
#include "elements/elementgroups.h"

#include "elements/wizards/propertysheetproxy.h"
#include "elements/wizards/propertysheettestdialog.h"
#include "elements/wizards/wizardpageproxy.h"
#include "elements/wizards/wizardproxy.h"
#include "model/elementregistry.h"

void wbRegisterWizardElements()
{
    wbRegisterElementKind<wbWizardProxy>();
    wbRegisterElementClass<wbStandaloneWizardProxy>();
    wbRegisterElementKind<wbWizardPageProxy>();
    wbRegisterElementKind<wbPropertySheetDialogProxy>();
    wbRegisterElementClass<wbStandalonePropertySheetDialogProxy>();
}
