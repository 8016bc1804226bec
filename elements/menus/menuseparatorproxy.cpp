#include "elements/menus/menuseparatorproxy.h"

#include "elements/menus/menusupport.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuSeparatorProxy, wbMenuItemProxy);

wbPropertyChange wbMenuSeparatorProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    return ChangeMenuEntryProperty(this, property, previous, interactive);
}
