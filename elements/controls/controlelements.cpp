#include "elements/elementgroups.h"

#include "elements/controls/animationctrlproxy.h"
#include "elements/controls/bitmapbuttonproxy.h"
#include "elements/controls/buttonproxy.h"
#include "elements/controls/calendarctrlproxy.h"
#include "elements/controls/checkboxproxy.h"
#include "elements/controls/collapsiblepaneproxy.h"
#include "elements/controls/colourpickerctrlproxy.h"
#include "elements/controls/checklistboxproxy.h"
#include "elements/controls/choiceproxy.h"
#include "elements/controls/comboboxproxy.h"
#include "elements/controls/contexthelpbuttonproxy.h"
#include "elements/controls/customctrlproxy.h"
#include "elements/controls/datepickerctrlproxy.h"
#include "elements/controls/dirctrlproxy.h"
#include "elements/controls/dirpickerctrlproxy.h"
#include "elements/controls/filepickerctrlproxy.h"
#include "elements/controls/fontpickerctrlproxy.h"
#include "elements/controls/foreignctrlproxy.h"
#include "elements/controls/gaugeproxy.h"
#include "elements/controls/hyperlinkctrlproxy.h"
#include "elements/controls/listctrlproxy.h"
#include "elements/controls/listboxproxy.h"
#include "elements/controls/mediactrlproxy.h"
#include "elements/controls/radioboxproxy.h"
#include "elements/controls/radiobuttonproxy.h"
#include "elements/controls/richtextctrlproxy.h"
#include "elements/controls/scrollbarproxy.h"
#include "elements/controls/searchctrlproxy.h"
#include "elements/controls/sliderproxy.h"
#include "elements/controls/spinbuttonproxy.h"
#include "elements/controls/spinctrlproxy.h"
#include "elements/controls/staticbitmapproxy.h"
#include "elements/controls/staticboxproxy.h"
#include "elements/controls/staticlineproxy.h"
#include "elements/controls/statictextproxy.h"
#include "elements/controls/textctrlproxy.h"
#include "elements/controls/togglebuttonproxy.h"
#include "elements/controls/treectrlproxy.h"
#include "elements/controls/htmllistboxproxy.h"
#include "elements/controls/simplehtmllistboxproxy.h"
#include "elements/controls/comboctrlproxy.h"
#include "elements/controls/ownerdrawncomboboxproxy.h"
#include "elements/controls/bitmapcomboboxproxy.h"
#include "codegen/xrcimport.h"
#include "model/codevalues.h"
#include "model/propertynames.h"
#include "model/toolkitnames.h"
#include "model/elementregistry.h"
#include "custom/customcontrols.h"
#include "elements/window/controlproxy.h"

void wbRegisterControlElements()
{
    wbRegisterElementKind<wbButtonProxy>();
    wbRegisterElementKind<wbBitmapButtonProxy>();
    wbRegisterElementKind<wbContextHelpButtonProxy>();
    wbRegisterElementKind<wbCheckBoxProxy>();
    wbRegisterElementKind<wbToggleButtonProxy>();
    wbRegisterElementKind<wbStaticTextProxy>();
    wbRegisterElementKind<wbStaticBoxProxy>();
    wbRegisterElementKind<wbStaticLineProxy>();
    wbRegisterElementKind<wbStaticBitmapProxy>();
    wbRegisterElementKind<wbChoiceProxy>();
    wbRegisterElementKind<wbComboBoxProxy>();
    wbRegisterElementKind<wbListBoxProxy>();
    wbRegisterElementKind<wbCheckListBoxProxy>();
    wbRegisterElementKind<wbRadioButtonProxy>();
    wbRegisterElementKind<wbRadioBoxProxy>();
    wbRegisterElementKind<wbSpinCtrlProxy>();
    wbRegisterElementKind<wbSpinButtonProxy>();
    wbRegisterElementKind<wbSliderProxy>();
    wbRegisterElementKind<wbGaugeProxy>();
    wbRegisterElementKind<wbScrollBarProxy>();
    // The item views.
    wbRegisterElementKind<wbTreeCtrlProxy>();
    wbRegisterElementKind<wbListCtrlProxy>();

    // Text and folder entry.
    wbRegisterElementKind<wbTextCtrlProxy>();
    wbRegisterElementKind<wbDirCtrlProxy>();

    // Windows of the user's own classes.
    wbRegisterElementKind<wbForeignCtrlProxy>();
    wbRegisterElementClass<wbCustomCtrlProxy>();
    {
        // It reads the objects of the classes a custom control definition names.
        wbXRCReading reading;
        reading.m_flags = wbXRC_CUSTOM_CONTROL;
        wbRegisterXRCReading(wxCLASSINFO(wbCustomCtrlProxy)->GetClassName(), reading);
    }
    wbRegisterCustomControlSeams();
    // The styles a file's custom styles may give the code: those the loader
    // takes for the element's class (a foreign window's own, else the
    // toolkit class it makes).
    wbRegisterCodeNameSet(wbCODE_SET_WINDOW_STYLES, [](const wbProxy* element, const wxString& name) {
        if (!element)
            return wbIsLoaderStyleName(wxString(), name, false);
        for (const wxString& xrcClass : {element->GetConstProperties().GetPropertyString(wbPROP_CLASS),
                                         const_cast<wbProxy*>(element)->GetWxClassName()})
            if (wbIsLoaderStyleName(xrcClass, name, false) || wbIsXRCLoaderDefaultStyleName(xrcClass, name))
                return true;
        return false;
    });

    // The setter calls of custom controls write values as the controls do.
    wbCustomControlDefinition::SetPropertyValueCoder(
        [](wbProxy* element, wbProperty* property, const wxString& kind, const wxString& cppType,
           wxString& preparation, bool noTranslation) {
            return wbControlProxy::GeneratePropertyValueCode(element, property, kind, cppType,
                                                             preparation, noTranslation);
        });

    // The calendar and the pickers.
    wbRegisterElementKind<wbCalendarCtrlProxy>();
    wbRegisterElementKind<wbDatePickerCtrlProxy>();
    wbRegisterElementKind<wbFontPickerCtrlProxy>();
    wbRegisterElementKind<wbColourPickerCtrlProxy>();
    wbRegisterElementKind<wbFilePickerCtrlProxy>();
    wbRegisterElementKind<wbDirPickerCtrlProxy>();

    // The text elements' rich and search forms.
    wbRegisterElementKind<wbRichTextCtrlProxy>();
    wbRegisterElementKind<wbSearchCtrlProxy>();

    wbRegisterElementKind<wbHyperlinkCtrlProxy>();
    wbRegisterElementKind<wbCollapsiblePaneProxy>();
    wbRegisterElementKind<wbAnimationCtrlProxy>();
    wbRegisterElementKind<wbMediaCtrlProxy>();

    // The HTML lists and the generic combo controls.
    wbRegisterElementKind<wbHtmlListBoxProxy>();
    wbRegisterElementKind<wbSimpleHtmlListBoxProxy>();
    wbRegisterElementKind<wbComboCtrlProxy>();
    wbRegisterElementKind<wbOwnerDrawnComboBoxProxy>();
    wbRegisterElementKind<wbBitmapComboBoxProxy>();
}
