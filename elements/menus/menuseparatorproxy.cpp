#include "elements/menus/menuseparatorproxy.h"

wxIMPLEMENT_DYNAMIC_CLASS(wbMenuSeparatorProxy, wbMenuItemProxy);

int wbMenuSeparatorProxy::OnPropertyChanged(wbProperty* property, const wxVariant& previous, bool interactive)
{
    const int answer = wbProxy::OnPropertyChanged(property, previous, interactive);
    if (answer == 2)
        return 2;
    return answer != 0 ? 1 : 0;
}
