// The element classes of each group, registered by name in one place per
// group, as the toolkit registers its resource handlers. The program calls
// wbRegisterAllElements() once at start; calling it again does no harm.
// Naming the classes here is also what links them into a program.
#pragma once

void wbRegisterWindowElements();
void wbRegisterControlElements();
void wbRegisterContainerElements();
void wbRegisterFrameElements();
void wbRegisterMenuElements();
void wbRegisterApplicationElements();
void wbRegisterWizardElements();
void wbRegisterToolBarElements();
void wbRegisterBookElements();
// The makers of the classes the XRC loader makes that the designer holds
// as foreign windows (elements/loadermaker.h), a room of them for each of
// the toolkit's libraries of handlers.
void wbRegisterAuiMakers();
void wbRegisterRibbonMakers();
void wbRegisterBookMakers();
void wbRegisterControlMakers();
void wbRegisterAllElements();
