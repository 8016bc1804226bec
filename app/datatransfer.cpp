/*
 * Prefills a data exchange wizard from an element's properties, runs it, and applies the answers
 * to the element only when it was finished. An empty result means no element or a wizard that was
 * not finished. The registration at the end hands the same function over as a callback, so the
 * element code can start the wizard without calling it by name.
 */
#include "app/datatransfer.h"

#include <wx/app.h>
#include <wx/intl.h>
#include <wx/log.h>

#include "elements/window/windowpropertychange.h"
#include "model/modelservices.h"
#include "model/propertynames.h"
#include "model/proxy.h"
#include "tools/dataexchangewizard.h"

wxString RunDataTransferWizard(wbProxy* element, const wxString& dataClassName, bool refresh)
{
    if (!element)
        return wxString();
    wbDataExchangeWizard wizard(wxTheApp ? wxTheApp->GetTopWindow() : nullptr);
    wizard.m_element = element;
    // A name given by the caller wins; the stored property is read only when that name is empty.
    wizard.SetDataClassName(dataClassName.empty() ? element->GetPropertyString(wbPROP_DATA_CLASS_NAME)
                                                  : dataClassName);
    wizard.SetBaseClassName(wxT("wxObject"));
    wizard.SetHeaderFilename(element->GetPropertyString(wxT("Data class header filename")));
    wizard.SetImplementationFilename(element->GetPropertyString(wxT("Data class implementation filename")));
    wizard.SetManagerWindow(element->GetPropertyString(wxT("Data class manager window")));
    wizard.SetDataSource(element->GetPropertyString(wxT("Data source")));
    if (!wizard.Run())
        return wxString();
    // A failed write is logged but does not end the run: the chosen name is still returned, so a
    // caller cannot tell the failure from the result.
    if (!ApplyDataExchangeWizard(element, wizard))
        wxLogError(_("The data class files of %s could not all be written."), wizard.GetDataClassName());
    // A window that holds the data itself got the transfer functions.
    const wxString manager = wizard.GetManagerWindow();
    if (manager.empty() || manager == wbDATA_CLASS_THIS || manager == element->GetPropertyString(wbPROP_CLASS))
        element->SelectInEditor(5);
    if (refresh)
        wbGetModelServices().RefreshPropertyEditor(element);
    return wizard.GetDataClassName();
}

void wbRegisterDataTransferWizard()
{
    // The property change itself shows the new values: no refresh there.
    wbSetDataTransferWizardRunner(
        [](wbProxy* element, const wxString& className) { return RunDataTransferWizard(element, className, false); });
}
